#include "server/cserverlink.h"

#include "settings/appsettings.h"
#include "calibration/calibrationexchange.h"
#include "calibration/calibrationfile.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "server/cdownloader.h"
#include "base/cfilenamesanitizer.h"
#include "loggers/creportlink.h"
#include "server/cserverlinkhost.h"
#include "base/cstringcipher.h"
#include "base/parsereach.h"
#include "calibration/firmwarelists.h"
#include "loggers/files/cfirmwareimage.h"
#include "platform/cfilewriter.h"
#include "loggers/headers/loggerentry.h"
#include "base/programtitle.h"
#include "platform/cprivatefolder.h"
#include "platform/curlopener.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include <optional>
#include <utility>

CServerLink::CServerLink(ServerLinkState& state, CServerLinkHost& host, CStringCipher& cipher, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_host(host)
    , m_cipher(cipher)
    , m_downloader(new CDownloader(this))
{
    connect(m_downloader, &CDownloader::DataReadyRead, this, &CServerLink::OnData);
    connect(m_downloader, &CDownloader::Failed, this, &CServerLink::OnFailed);
    m_monotonic.start();
}

// --- addresses

bool CServerLink::IsConfigured() const
{
    return !CAppConfig::ServerBase().isEmpty() && m_cipher.HasKey();
}

QString CServerLink::NotConfiguredText()
{
    // A configuration file that names a server but is refused is not "no server configured".
    const QString refused = CAppConfig::RefusedText();
    return refused.isEmpty() ? tr("No server is configured.") : refused;
}

QUrl CServerLink::ServerUrl(const QString& path)
{
    return CReportLink::DocumentAt(path);
}

QUrl CServerLink::CalibrationFileUrl(const QString& serial)
{
    if (!CFileNameSanitizer::IsSafeIdentifier(serial))
        return {};
    return ServerUrl(QStringLiteral("/Pemto/calCert/") + serial + QStringLiteral(".ini"));
}

QUrl CServerLink::CalibrationCertificateUrl(const QString& serial)
{
    if (!CFileNameSanitizer::IsSafeIdentifier(serial))
        return {};
    return ServerUrl(QStringLiteral("/Pemto/calCert/") + QStringLiteral("CalCert_%1_Latest.pdf").arg(serial));
}

QUrl CServerLink::UpdatePhpUrl(const QString& setValue)
{
    QUrl url = ServerUrl(QLatin1String(UpdatePhpPath));
    if (url.isEmpty())
        return {};
    // Fully percent-encoded, so that the server decodes exactly the text we built ("+", "&",
    // "=", "%PLUS%" and blanks included).
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("set"), QString::fromLatin1(QUrl::toPercentEncoding(setValue)));
    url.setQuery(query);
    return url;
}

int CServerLink::VersionNumber(const QString& text, bool* ok)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (ok)
        *ok = match.hasMatch();
    if (!match.hasMatch())
        return 0;
    return match.captured(1).toInt() * 65536 + match.captured(2).toInt() * 256 + match.captured(3).toInt();
}

QString CServerLink::DownloadFolder()
{
    return CPrivateFolder::Path(QStringLiteral("downloads"));
}

qint64 CServerLink::MaxReplyBytes(int kind)
{
    switch (kind) {
    case 2: case 3: case 4:   // calibration information and the answers to what was sent
    case 5: case 10: case 12: // firmware lists: one file name
        return 16 * 1024;
    case 6: case 11: case 13: case 14: case 9:
        return FirmwareLists::kMaxImageBytes;
    case 7: case 8:
        return CalibrationExchange::kMaxReplyBytes;
    default: // the update text and kinds nobody asks for
        return CDownloader::DefaultMaxBytes;
    }
}

QString CServerLink::RequestName(int kind, const QString& serial) const
{
    switch (kind) {
    case KindCalibrationInfo: return tr("the calibration dates of %1").arg(serial);
    case KindCalibrationDates: return tr("sending the calibration dates of %1").arg(serial);
    case KindDescription: return tr("sending the description of %1").arg(serial);
    case 5: case 10: case 12: return tr("the firmware list");
    case 6: case 11: case 13: case 14: return tr("the firmware image %1").arg(m_state.m_fileName);
    case KindCoefficients: return tr("the calibration coefficients of %1").arg(serial);
    case KindCalibrationFile: return tr("the calibration file of %1").arg(serial);
    case KindUpgradeProgram: return tr("the upgrade program");
    case KindUpdateCheck: return tr("the update information");
    default: return tr("the request of kind %1").arg(kind);
    }
}

bool CServerLink::WithinBudget(const QString& serial)
{
    const qint64 now = m_monotonic.elapsed();
    QList<qint64>& times = m_requestTimes[serial];
    times.removeIf([now](qint64 t) { return now - t >= 60 * 1000; });
    if (times.size() >= kMaxRequestsPerLoggerPerMinute)
        return false;
    times.append(now);
    return true;
}

void CServerLink::LoggerDetected(const QString& serial)
{
    m_descriptionSent.remove(serial);
}

bool CServerLink::IsCalibrationInfoReply(const QString& text)
{
    const QString reply = text.trimmed();
    // A page has lines of its own; every field of a reply is one of the three.
    if (reply.isEmpty() || reply.contains(QLatin1Char('\n')))
        return false;
    bool description = false;
    const QStringList parts = reply.split(QStringLiteral(" %&% "));
    for (const QString& part : parts) {
        if (part.startsWith(QLatin1String("Desc=")))
            description = true;
        else if (!part.startsWith(QLatin1String("CalDate=")) && !part.startsWith(QLatin1String("CalDue=")))
            return false;
    }
    return description;
}

QString CServerLink::UpdateTextForUser(const QString& text)
{
    // Only the start is looked at: the few lines shown come from there.
    QString plain = text.left(kUpdateTextLines * kUpdateLineChars * 8);
    static const QRegularExpression markup(QStringLiteral("<[^<>]*>"));
    plain.remove(markup);
    QStringList lines;
    const QStringList raw = plain.split(QLatin1Char('\n'));
    for (const QString& line : raw) {
        const QString shown = line.simplified();
        if (shown.isEmpty())
            continue;
        if (lines.size() == kUpdateTextLines) {
            lines.last() += QStringLiteral(" …");
            break;
        }
        lines << (shown.size() > kUpdateLineChars ? shown.left(kUpdateLineChars - 1) + QStringLiteral("…") : shown);
    }
    return lines.join(QLatin1Char('\n'));
}

QString CServerLink::CurrentSerial() const
{
    const LoggerEntry* current = m_host.CurrentLogger();
    return current ? current->m_serial : QString();
}

bool CServerLink::IsOnServer(const QUrl& address) const
{
    const QUrl base = CAppConfig::ServerBase();
    return address.isValid() && address.scheme() == QLatin1String("https")
        && address.host().compare(base.host(), Qt::CaseInsensitive) == 0 && address.port(443) == base.port(443);
}

// --- requests

void CServerLink::ServerRequest(int kind, const QUrl& address)
{
    if (kind == KindClear) {
        m_state.m_serverFlags = 0;
        m_state.m_serverText.clear();
        return;
    }

    quint32 flags = 0;
    ReplyCase replyCase = ReplyCase::Untagged;
    bool forLogger = false;
    switch (kind) {
    case 2:
        flags = ServerCalInfoPending;
        replyCase = ReplyCase::CalibrationInfo;
        forLogger = true;
        break;
    case 3:
    case 4:
        flags = ServerAskDatesAgain | ServerDatesSent;
        replyCase = ReplyCase::AskDatesAgain;
        forLogger = true;
        break;
    case 5:
    case 10:
    case 12:
        flags = ServerTextPending;
        replyCase = ReplyCase::Text;
        break;
    case 6:
    case 11:
    case 13:
    case 14:
        flags = ServerFilePending;
        replyCase = ReplyCase::File;
        break;
    case 7:
        flags = ServerCoefficientsPending;
        replyCase = ReplyCase::Coefficients;
        forLogger = true;
        break;
    case 8:
        flags = ServerCalFilePending;
        replyCase = ReplyCase::CalibrationFile;
        forLogger = true;
        break;
    case 9:
        replyCase = ReplyCase::Upgrade;
        break;
    default:
        break;
    }

    if (replyCase == ReplyCase::CalibrationFile)
        m_calibrationResult = { CurrentSerial(), CalibrationOutcome::Pending };
    if (!IsConfigured()) {
        if (replyCase == ReplyCase::CalibrationFile)
            EndCalibrationRequest(CalibrationOutcome::Failed);
        ReportFailure(kind, NotConfiguredText());
        return;
    }
    if (!IsOnServer(address)) {
        qWarning().noquote() << "Server request refused, not an address of the server:" << address.toString();
        if (replyCase == ReplyCase::CalibrationFile)
            EndCalibrationRequest(CalibrationOutcome::Failed);
        ReportFailure(kind, tr("The address is not on the server."));
        return;
    }

    if (kind >= 2 && kind <= 14 && kind != 7)
        m_state.m_downloadKind = kind == 9 ? DownloadUpgrade : DownloadNormal;
    m_state.m_serverFlags |= flags;
    Send(kind, address, replyCase, flags, forLogger, CurrentSerial());
}

bool CServerLink::Send(int kind, const QUrl& address, ReplyCase replyCase, quint32 flags, bool forLogger,
                       const QString& serial)
{
    QString refusal;
    QNetworkReply* reply = nullptr;
    if (forLogger && !serial.isEmpty() && !m_byUser && !WithinBudget(serial))
        refusal = tr("more than %1 requests about this logger within a minute; this one was not sent.")
                      .arg(kMaxRequestsPerLoggerPerMinute);
    else if (!(reply = m_downloader->Get(address, MaxReplyBytes(kind))))
        refusal = tr("The address is not on the server.");
    if (!reply) {
        m_state.m_serverFlags &= ~flags;
        if (replyCase == ReplyCase::CalibrationFile)
            EndCalibrationRequest(CalibrationOutcome::Failed);
        ReportFailure(kind, refusal, serial, true);
        return false;
    }
    Pending pending;
    pending.kind = kind;
    pending.replyCase = replyCase;
    pending.flags = flags;
    pending.forLogger = forLogger;
    pending.serial = serial;
    pending.firmwareSession = m_state.m_firmwareSession;
    pending.address = address;
    pending.byUser = m_byUser;
    m_pending.insert(reply, pending);
    return true;
}

void CServerLink::RequestCalibrationInfo(const QString& serial)
{
    if (!IsConfigured()) {
        ReportFailure(KindCalibrationInfo, NotConfiguredText());
        return;
    }
    const QString query = QLatin1String(CalCertFolder) + QStringLiteral(" SERIAL=%1 GET").arg(serial);
    m_state.m_serverFlags |= ServerCalInfoPending;
    m_state.m_downloadKind = DownloadNormal;
    Send(KindCalibrationInfo, UpdatePhpUrl(query), ReplyCase::CalibrationInfo, ServerCalInfoPending, true, serial);
}

void CServerLink::GetCalibrationDates()
{
    const LoggerEntry* current = m_host.CurrentLogger();
    // A serial read from a logger becomes part of a query the server splits at blanks and "=".
    if (current && CFileNameSanitizer::IsSafeIdentifier(current->m_serial))
        RequestCalibrationInfo(current->m_serial);
}

void CServerLink::CheckForUpdate()
{
    m_state.m_downloadKind = DownloadNormal;
    m_state.m_updateLines.clear();
    if (!IsConfigured()) {
        ReportFailure(KindUpdateCheck, NotConfiguredText());
        return;
    }
    Send(KindUpdateCheck, ServerUrl(QLatin1String(UpdateTextPath)), ReplyCase::UpdateText, 0, false, QString());
}

void CServerLink::SendCalibrationDates(int daysBack, QDate& calDate, QDate& dueDate)
{
    const LoggerEntry* current = m_host.CurrentLogger();
    if (!current)
        return;
    calDate = CClock::Today().addDays(-daysBack);
    dueDate = calDate.addYears(1);
    const QString query = QLatin1String(CalCertFolder)
        + QStringLiteral(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
              .arg(current->m_serial, calDate.toString(QStringLiteral("dd-MM-yyyy")),
                   dueDate.toString(QStringLiteral("dd-MM-yyyy")));
    SendEnciphered(KindCalibrationDates, query, current->m_serial);
}

void CServerLink::SendDescription(const QString& serial, const QString& description)
{
    QString text = description;
    text.replace(QLatin1Char(' '), QLatin1Char('~'));
    const QString query = QLatin1String(CalCertFolder) + QStringLiteral(" SERIAL=%1 DESC=%2").arg(serial, text);
    SendEnciphered(KindDescription, query, serial);
}

void CServerLink::SendEnciphered(int kind, const QString& query, const QString& serial)
{
    if (!IsConfigured()) {
        ReportFailure(kind, NotConfiguredText());
        return;
    }
    QString value = m_cipher.EncryptToString(query);
    if (value.isEmpty()) {
        ReportFailure(kind, tr("The query could not be enciphered."));
        return;
    }
    // The server's convention for the one Base64 character a query must not carry as is.
    value.replace(QLatin1Char('+'), QStringLiteral("%PLUS%"));
    const quint32 flags = ServerAskDatesAgain | ServerDatesSent;
    m_state.m_serverFlags |= flags;
    m_state.m_downloadKind = DownloadNormal;
    Send(kind, UpdatePhpUrl(value), ReplyCase::AskDatesAgain, flags, true, serial);
}

void CServerLink::EndCalibrationRequest(CalibrationOutcome outcome)
{
    m_state.m_serverFlags &= ~quint32(ServerCalFilePending | ServerWriteCalibration);
    if (outcome != CalibrationOutcome::Found && outcome != CalibrationOutcome::Pending)
        m_state.m_serverFlags |= ServerCalFileMissing;
    m_calibrationResult.outcome = outcome;
}

void CServerLink::ReportFailure(int kind, const QString& error, const QString& serial, bool sent)
{
    qWarning().noquote() << QStringLiteral("Server request of kind %1 failed: %2").arg(kind).arg(error);
    // A request that was made is named, so the user knows which one did not come.
    const QString text = sent ? tr("Server request failed: %1 (%2)").arg(error, RequestName(kind, serial))
                              : tr("Server request failed: %1").arg(error);
    if (kind == KindUpdateCheck && m_state.m_manualUpdateCheck) {
        m_state.m_manualUpdateCheck = false;
        CDialogService::InformationBox(ProgramTitle(),
                                       tr("Upgrade information not found on the server:") + QStringLiteral("\n ") + error);
    } else {
        CDialogService::Status(text, 10);
    }
    emit RequestRefused(kind, text);
    emit RequestFinished(kind, false);
}

// --- replies from the network

void CServerLink::OnData(QByteArray* data)
{
    const auto it = m_pending.constFind(m_downloader->CurrentReply());
    if (it == m_pending.constEnd()) {
        // Fetched through our downloader by someone else: the flags decide, as for any download.
        ReceivedData(*data);
        return;
    }
    const Pending pending = *it;
    m_pending.erase(it);
    Deliver(pending, *data);
}

void CServerLink::OnFailed(int httpStatus, const QString& error)
{
    const auto it = m_pending.constFind(m_downloader->CurrentReply());
    if (it == m_pending.constEnd()) {
        CDialogService::Status(tr("Server request failed: %1").arg(error), 10);
        return;
    }
    const Pending pending = *it;
    m_pending.erase(it);

    // The server answers a calibration file it does not hold with "Not Found".
    if (pending.replyCase == ReplyCase::CalibrationFile && httpStatus == 404) {
        Deliver(pending, QByteArrayLiteral("Not Found"));
        return;
    }

    // No caller may wait for an answer that will not come; a calibration that did not come
    // counts as not found.
    m_state.m_serverFlags &= ~pending.flags;
    if (pending.replyCase == ReplyCase::CalibrationFile) {
        m_calibrationResult.serial = pending.serial;
        EndCalibrationRequest(CalibrationOutcome::Failed);
    }
    if (pending.replyCase == ReplyCase::Upgrade)
        m_state.m_downloadKind = DownloadNormal;
    ReportFailure(pending.kind, error, pending.serial, true);
}

void CServerLink::Deliver(const Pending& pending, const QByteArray& data)
{
    if (IsFirmwareKind(pending.kind) && pending.firmwareSession != 0
        && pending.firmwareSession != m_state.m_firmwareSession) {
        // Asked by a firmware dialog that has closed: nobody waits for it.
        m_state.m_serverFlags &= ~pending.flags;
        qInfo().noquote() << QStringLiteral("Firmware reply of kind %1 dropped: its dialog is closed").arg(pending.kind);
        emit RequestFinished(pending.kind, false);
        return;
    }
    if (pending.forLogger && pending.serial != CurrentSerial()) {
        // The answer is about a logger that is no longer the current one: it must not land on
        // the record that is current now.
        m_state.m_serverFlags &= ~pending.flags;
        if (pending.replyCase == ReplyCase::CalibrationFile) {
            m_state.m_serverFlags &= ~quint32(ServerWriteCalibration);
            m_calibrationResult = { pending.serial, CalibrationOutcome::Failed };
        }
        if (pending.replyCase == ReplyCase::AskDatesAgain)
            m_state.m_serverFlags &= ~quint32(ServerUnused40);
        qInfo().noquote() << QStringLiteral("Server reply of kind %1 for %2 dropped: no longer the current logger")
                                 .arg(pending.kind)
                                 .arg(pending.serial);
        emit RequestFinished(pending.kind, false);
        return;
    }

    switch (pending.replyCase) {
    case ReplyCase::File:
        CaseFile(data);
        break;
    case ReplyCase::Upgrade:
        CaseUpgrade();
        break;
    // Calibration replies are read as the bytes they are, like a file.
    case ReplyCase::Coefficients:
        CaseCoefficients(data);
        break;
    case ReplyCase::CalibrationFile:
        CaseCalibrationFile(data, pending.address);
        break;
    default:
        HandleText(pending, QString::fromUtf8(data));
        break;
    }
    emit RequestFinished(pending.kind, true);
}

void CServerLink::HandleText(const Pending& pending, const QString& text)
{
    switch (pending.replyCase) {
    case ReplyCase::CalibrationInfo:
        CaseCalibrationInfo(text);
        break;
    case ReplyCase::AskDatesAgain:
        CaseAskDatesAgain(pending, text);
        break;
    case ReplyCase::Text:
        CaseText(text);
        break;
    case ReplyCase::UpdateText:
        ParseUpdateInfo(text);
        break;
    default:
        // A reply nobody flagged: the payload of an upgrade, or else update text.
        if (m_state.m_downloadKind != DownloadNormal)
            CaseUpgrade();
        else
            ParseUpdateInfo(text);
        break;
    }
}

// --- replies by flag

void CServerLink::ReadFromServer(const QString& text)
{
    const quint32 flags = m_state.m_serverFlags;
    if (flags & ServerCoefficientsPending)
        CaseCoefficients(text.toUtf8());
    else if (flags & ServerCalInfoPending)
        CaseCalibrationInfo(text);
    else if (flags & ServerAskDatesAgain) {
        Pending pending;
        pending.kind = KindCalibrationDates;
        pending.serial = CurrentSerial();
        CaseAskDatesAgain(pending, text);
    }
    else if (flags & ServerCalFilePending)
        CaseCalibrationFile(text.toUtf8(), CalibrationFileUrl(CurrentSerial()));
    else if (flags & ServerTextPending)
        CaseText(text);
    else if (flags & ServerFilePending)
        CaseFile(text.toUtf8());
    else if (m_state.m_downloadKind != DownloadNormal)
        CaseUpgrade();
    else
        ParseUpdateInfo(text);
}

void CServerLink::ReceivedData(const QByteArray& data)
{
    if (m_state.m_serverFlags & ServerFilePending)
        CaseFile(data);
    else if (m_state.m_downloadKind == DownloadUpgrade)
        CaseUpgrade();
}

void CServerLink::CaseCoefficients(const QByteArray& data)
{
    m_state.m_serverFlags &= ~quint32(ServerCoefficientsPending);
    m_state.m_downloadKind = DownloadNormal;
    if (!data.startsWith("[Settings]"))
        return;
    CalibrationData received;
    QString reason;
    if (!ReadCalibrationReply(data, &received, &reason))
        return;
    m_host.OnSensorCalibrationReply(received);
    m_host.EndCalUiUpdate();
    m_host.CloudSetCalibration();

    const CalibrationData& cal = m_host.Settings().calibrationData;
    const QString format = QStringLiteral("dd/MM/yyyy");
    CDialogService::InformationBox(
        ProgramTitle(),
        tr("New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.\n")
            + tr("The new calibration date is: %1\n").arg(cal.calDate.toString(format))
            + tr("The due calibration date is: %1").arg(cal.calDue.toString(format)));
}

bool CServerLink::ReadCalibrationReply(const QByteArray& data, CalibrationData* received, QString* reason)
{
    const LoggerEntry* current = m_host.CurrentLogger();
    const QString serial = current ? current->m_serial : QString();
    // A calibration file is a few kilobytes; a larger answer is not one.
    if (!current) {
        *reason = tr("no logger is selected");
    } else if (data.size() > CalibrationExchange::kMaxReplyBytes) {
        *reason = tr("it is too large");
    } else {
        ParseReach::Enter(ParseReach::Reader::ServerCalibrationReply);
        if (CalibrationFile::ReadReply(data, CalibrationFile::ReaderFor(current->m_deviceName), serial, received, reason))
            return true;
    }
    // The reason may quote the reply: a line of it, never more.
    const QString shown = reason->size() > kUpdateLineChars * 2 ? reason->left(kUpdateLineChars * 2 - 1) + QStringLiteral("…")
                                                                 : *reason;
    const QString message = tr("The calibration file from the server for %1 is refused: %2").arg(serial, shown);
    qWarning().noquote() << message;
    CDialogService::Status(message, 10);
    emit RequestRefused(KindCalibrationFile, message);
    return false;
}

void CServerLink::CaseCalibrationInfo(const QString& text)
{
    m_state.m_serverFlags &= ~quint32(ServerCalInfoPending);
    const LoggerEntry* current = m_host.CurrentLogger();
    if (!current)
        return;
    const QString serial = current->m_serial;
    const QString description = current->m_description;
    // Whatever came instead of the information is said: an empty answer, a page, a "Not
    // Found", a field that gives no date a logger can hold.
    const auto refuse = [this, &serial](const QString& why) {
        const QString message = tr("The calibration dates from the server for %1 are refused: %2").arg(serial, why);
        qWarning().noquote() << message;
        CDialogService::Status(message, 10);
        emit RequestRefused(KindCalibrationInfo, message);
    };
    if (text.trimmed().isEmpty()) {
        refuse(tr("the answer is empty."));
        return;
    }
    ParseReach::Enter(ParseReach::Reader::ServerCalibrationInfo);
    // A page that merely contains "Desc=" gives no dates and no description to compare with.
    if (!IsCalibrationInfoReply(text)) {
        refuse(tr("the answer is no calibration information."));
        return;
    }
    const QStringList parts = text.trimmed().split(QStringLiteral(" %&% "));
    for (const QString& part : parts) {
        QDate date;
        bool isDue = false;
        QString why;
        if (!part.startsWith(QLatin1String("Desc=")) && !CalibrationExchange::ParseDatesField(part, &date, &isDue, &why)) {
            refuse(why);
            return;
        }
    }

    QString serverDescription;
    for (const QString& part : parts) {
        if (part.startsWith(QLatin1String("Desc=")))
            serverDescription = part.mid(5);
        else if (part.startsWith(QLatin1String("CalDate=")) || part.startsWith(QLatin1String("CalDue=")))
            m_host.OnCalibrationDatesReply(part);
    }
    // Sent once for a logger as detected: a server that keeps another spelling, or does not
    // store it, is not asked again and again.
    if (m_host.Settings().modeCalUpdateEnable && description != serverDescription
        && !m_descriptionSent.contains(serial)) {
        m_descriptionSent.insert(serial);
        SendDescription(serial, description);
    }
}

void CServerLink::CaseAskDatesAgain(const Pending& pending, const QString& text)
{
    m_state.m_serverFlags &= ~quint32(ServerAskDatesAgain);
    if (!m_host.CurrentLogger())
        return;
    m_state.m_serverFlags &= ~quint32(ServerDatesSent | ServerUnused40);
    // The answer to what was sent says whether the server took it: a page of the web server, a
    // "Not Found" or an error is no receipt, and the dates are not asked for on it.
    const QString answer = text.trimmed();
    if (answer.size() > 256 || answer.contains(QLatin1Char('<')) || answer.contains(QLatin1String("Not Found"))
        || answer.contains(QLatin1String("error"), Qt::CaseInsensitive)) {
        const QString message = tr("The server did not take what was sent for %1: it answered \"%2\".")
                                    .arg(pending.serial, UpdateTextForUser(answer).left(80));
        qWarning().noquote() << message;
        CDialogService::Status(message, 10);
        emit RequestRefused(pending.kind, message);
        return;
    }
    // Asking again is part of the request that sent: the user's stays the user's.
    std::optional<UserRequest> asked;
    if (pending.byUser)
        asked.emplace(*this);
    GetCalibrationDates();
}

void CServerLink::CaseCalibrationFile(const QByteArray& data, const QUrl& source)
{
    m_state.m_serverFlags &= ~quint32(ServerCalFilePending);
    m_calibrationResult.serial = CurrentSerial();
    if (data.contains("Not Found")) {
        CDialogService::Status(tr("Calibration file not found on the server."), 10);
        m_state.m_serverFlags |= ServerCalFileAnswered;
        // The write was asked for the file that does not exist; a later file (perhaps another
        // logger's) must not trigger it.
        EndCalibrationRequest(CalibrationOutcome::NotFound);
        return;
    }
    // Anything but a whole calibration file of this logger (an error page, another logger's
    // file, a cut or empty body) sets nothing and is no calibration for whoever waits.
    CalibrationData received;
    QString reason;
    if (!ReadCalibrationReply(data, &received, &reason)) {
        m_state.m_serverFlags |= ServerCalFileAnswered;
        EndCalibrationRequest(CalibrationOutcome::Refused);
        return;
    }
    received.calFileName = source.toString();
    m_state.m_serverFlags &= ~quint32(ServerCalFileMissing);
    m_state.m_serverFlags |= ServerCalFileAnswered;
    m_calibrationResult.outcome = CalibrationOutcome::Found;
    m_calibrationSerial = m_calibrationResult.serial;
    m_host.OnSensorCalibrationReply(received);
    if (m_state.m_serverFlags & ServerWriteCalibration) {
        m_state.m_serverFlags &= ~quint32(ServerWriteCalibration);
        m_host.CloudSetCalibration();
    }
    m_host.RebuildGraphIfRequested();
}

void CServerLink::CaseText(const QString& text)
{
    m_state.m_serverFlags &= ~quint32(ServerTextPending);
    QString kept = text;
    kept.remove(QLatin1Char('\n'));
    kept.remove(QLatin1Char('\r'));
    m_state.m_serverText = kept;
    // An empty list reaches nobody as text: it is said here.
    if (kept.trimmed().isEmpty()) {
        const QString message = FirmwareLists::tr("The server's firmware list names no firmware file.");
        CDialogService::Status(message, 10);
        emit RequestRefused(KindFirmwareList, message);
    }
}

void CServerLink::CaseFile(const QByteArray& data)
{
    m_state.m_serverFlags &= ~quint32(ServerFilePending);
    // Downloads are firmware images: a page, a "Not Found" text, an empty or cut body or an
    // oversized answer is not one, and must not replace an image saved before.
    // Said where the user looks: the firmware dialog that asked shows it too.
    const auto refuse = [this](const QString& message) {
        CDialogService::Status(message, 10);
        emit RequestRefused(KindFirmwareImage, message);
    };
    if (data.size() > FirmwareLists::kMaxImageBytes) {
        refuse(tr("The file from the server is too large: not saved."));
        return;
    }
    ParseReach::Enter(ParseReach::Reader::FirmwareDownload);
    QString reason;
    if (!CFirmwareImage::CheckNamedImage(m_state.m_fileName, data, &reason)) {
        qWarning().noquote() << "Download not saved:" << m_state.m_fileName << reason;
        refuse(tr("The file from the server is no firmware image: not saved (%1).").arg(reason));
        return;
    }
    SaveDownload(data);
}

bool CServerLink::IsFirmwareKind(int kind)
{
    switch (kind) {
    case 5: case 6: case 10: case 11: case 12: case 13: case 14:
        return true;
    default:
        return false;
    }
}

int CServerLink::OpenFirmwareSession()
{
    static int sessions = 0;
    DiscardFirmwareDownload();
    m_state.m_firmwareSession = ++sessions;
    return m_state.m_firmwareSession;
}

void CServerLink::CloseFirmwareSession(int session)
{
    if (session == 0 || session != m_state.m_firmwareSession)
        return;
    m_state.m_firmwareSession = 0;
    DiscardFirmwareDownload();
}

void CServerLink::DiscardFirmwareDownload()
{
    m_state.m_serverText.clear();
    m_state.m_fileName.clear();
    if ((m_state.m_serverFlags & ServerFileSaved) && !m_state.m_savedFilePath.isEmpty()
        && CFileNameSanitizer::IsInside(DownloadFolder(), m_state.m_savedFilePath))
        QFile::remove(m_state.m_savedFilePath);
    m_state.m_serverFlags &= ~quint32(ServerFileSaved | ServerTextPending | ServerFilePending);
}

void CServerLink::CaseUpgrade()
{
    // Downloaded programs are never run: an accepted upgrade opens the download page instead,
    // so an upgrade payload that arrives anyway is dropped unsaved.
    m_state.m_downloadKind = DownloadNormal;
    qInfo() << "Upgrade program received and discarded: upgrades are installed from the download page";
}

void CServerLink::SaveDownload(const QByteArray& data)
{
    const QString name = CFileNameSanitizer::Sanitize(m_state.m_fileName);
    if (name.isEmpty()) {
        qWarning().noquote() << "Download not saved: no usable file name in" << m_state.m_fileName;
        return;
    }
    const QString path = CPrivateFolder::Ensure(QStringLiteral("downloads")) + QLatin1Char('/') + name;
    m_state.m_savedFilePath = path;
    // Written beside and renamed at the end, so the flag never points at a half-written file.
    QString reason;
    if (!CFileWriter::Replace(path, data, &reason)) {
        qWarning().noquote() << "Download not saved:" << path << reason;
        const QString message = tr("The file from the server could not be saved: %1").arg(reason);
        CDialogService::Status(message, 10);
        emit RequestRefused(KindFirmwareImage, message);
        return;
    }
    m_state.m_serverFlags |= ServerFileSaved;
}

// --- update check

void CServerLink::ParseUpdateInfo(const QString& text)
{
    m_state.m_downloadKind = DownloadNormal;
    m_state.m_updateLines = text.split(QLatin1Char('\n'));
    // A check asked for by hand is answered once, whatever comes: the mark goes with this answer.
    const bool manual = std::exchange(m_state.m_manualUpdateCheck, false);
    if (text.trimmed().isEmpty()) {
        if (manual)
            CDialogService::InformationBox(ProgramTitle(), tr("Upgrade information not found on the server:")
                                                               + QStringLiteral("\n ") + tr("its answer is empty."));
        return;
    }
    // The check the program makes by itself wants the version and its notes; the user who
    // asked is answered from the version alone.
    if (m_state.m_updateLines.size() < 2 && !manual)
        return;
    ParseReach::Enter(ParseReach::Reader::ServerUpdate);

    const QString first = m_state.m_updateLines.first();
    bool readable = false;
    QString versionText;
    if (first.startsWith(QLatin1String("Ver="))) {
        versionText = first.mid(4).trimmed();
        m_state.m_serverVersion = VersionNumber(versionText, &readable);
    }
    if (!readable) {
        // No version line, or one without a readable version: nothing to compare with.
        if (manual)
            CDialogService::InformationBox(ProgramTitle(), tr("Upgrade information not found on the server:")
                                                               + QStringLiteral("\n ") + UpdateTextForUser(text));
        return;
    }
    versionText = UpdateTextForUser(versionText).section(QLatin1Char('\n'), 0, 0);

    m_state.m_ownVersion = VersionNumber(QLatin1String(PemtoSettingsVersion));
    if (m_state.m_serverVersion != m_state.m_ownVersion) {
        // Offered in either direction: the server may withdraw a release. Cancel is the user's
        // own answer.
        const int answer = CDialogService::QuestionBox(
            ProgramTitle(),
            tr("This new version is available: ") + versionText + QStringLiteral("\n ") + tr("Do you want this upgrade ?"),
            CDialogService::Ok | CDialogService::Cancel, CDialogService::Ok);
        if (answer == CDialogService::Ok) {
            if (m_state.m_updateLines.size() > 1)
                m_state.m_updateLines.removeFirst();
            const QUrl page = CAppConfig::DownloadPage();
            if (page.isEmpty() || !CUrlOpener::Open(page))
                CDialogService::Status(tr("The download page could not be opened."), 10);
        }
    } else if (manual) {
        CDialogService::InformationBox(ProgramTitle(), tr("This application is up to date: ") + versionText);
    }
}
