/*
 * Reads chamber lookup tables from a JSON file or a finished download and keeps them for the
 * application. A download is checked for size and JSON form, saved in the home folder and then
 * read back through LoadLookupTables, so both sources meet the same checks. Refusals go through
 * Refuse and leave m_tables as it was. An accepted file replaces m_tables, and its path is stored
 * in the host's settings, where the constructor finds it at the next start.
 */
#include "calibration/widgets/cchamber.h"

#include "base/cdialogservice.h"
#include "settings/appsettings.h"
#include "calibration/chamberhost.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
const QSize TableSize(10, 24); // columns × rows
constexpr int TransferTimeoutMs = 30000;
const QString InvalidJson = QStringLiteral("Invalid JSON format in downloaded data");
} // namespace

CChamber::CChamber(CChamberHost& host, QObject* parent)
    : CChamber(&host, nullptr, parent)
{
}

// m_ownHost is declared before m_host and so is set first, which lets m_host point to it; keep
// that order in the class. A given ownHost wins over host, and with neither the object works
// without settings.
CChamber::CChamber(CChamberHost* host, std::unique_ptr<CChamberHost> ownHost, QObject* parent)
    : QObject(parent)
    , m_size(TableSize)
    , m_ownHost(std::move(ownHost))
    , m_host(m_ownHost ? m_ownHost.get() : host)
{
    m_network = new QNetworkAccessManager(this);
    // A chamber server that stops answering must not leave a download open for ever.
    m_network->setTransferTimeout(TransferTimeoutMs);
    // Replies of this manager arrive in the one handler, whichever request they belong to.
    connect(m_network, &QNetworkAccessManager::finished, this, &CChamber::onDownloadFinished);

    if (m_host)
        m_file = m_host->Settings().chamberLookupTableFile;
    if (m_file.isEmpty() || !QFile::exists(m_file))
        return;
    // Nothing outside can be connected to downloadFinished yet, so a refusal here shows only in
    // the debug output and the status line.
    LoadLookupTables(m_file);
    // With no table read the expected size stays, so that a later file can still be accepted.
    if (m_tables.isEmpty())
        return;
    int columns = 0;
    int rows = 0;
    // The largest row count and the largest first-row width become m_size, the size that later
    // files are parsed against. first() needs a table with at least one row.
    for (const ChamberLevelTables& level : std::as_const(m_tables)) {
        for (const ChamberTable& table : level) {
            rows = qMax(rows, int(table.size()));
            columns = qMax(columns, int(table.first().size()));
        }
    }
    m_size = QSize(columns, rows);
    m_levelCount = int(m_tables.size());
}

CChamber::~CChamber() = default;

QString CChamber::HomeFilePath()
{
    return QDir::homePath() + QStringLiteral("/Pemto_lookup_tables.json");
}

void CChamber::LoadLookupTables(const QString& path)
{
    QByteArray content;
    QString reason;
    switch (CFileKind::ReadBounded(path, CChamberTables::MaxBytes, &content, &reason, CFileKind::Links::Follow)) {
    case CFileKind::ReadProblem::None:
        break;
    case CFileKind::ReadProblem::TooLarge:
        Refuse(path, QStringLiteral("Lookup table file too large (over %1 bytes)").arg(CChamberTables::MaxBytes));
        return;
    default:
        Refuse(path, QStringLiteral("Lookup table file cannot be read: ") + reason);
        return;
    }

    // The result separates text that is not JSON from JSON without a usable table, and the two are
    // refused with different reasons.
    const CChamberTables::Result result = CChamberTables::Parse(content, m_size);
    if (!result.isJson) {
        Refuse(path, InvalidJson);
        return;
    }
    for (const QString& message : result.messages)
        qDebug().noquote() << message;
    // A file without a single valid table leaves the tables read before.
    if (result.tables.isEmpty()) {
        Refuse(path, QStringLiteral("No valid data parsed from JSON"), result.messages);
        return;
    }
    // The valid tables are taken; the ones left out are said.
    if (!result.messages.isEmpty())
        CDialogService::Status(tr("Chamber lookup tables left out of %1: %2")
                                   .arg(QDir::toNativeSeparators(path), result.messages.join(QStringLiteral("; "))),
                               10);
    // Tables and path are set before the host is told, so a refresh finds the new values. The path
    // enters the settings before SaveSettings, or the old one would be saved.
    m_tables = result.tables;
    m_file = path;
    if (!m_host)
        return;
    m_host->RequestRefresh();
    m_host->Settings().chamberLookupTableFile = m_file;
    m_host->SaveSettings();
}

void CChamber::Refuse(const QString& source, const QString& reason, const QStringList& details)
{
    qDebug().noquote() << reason;
    const QString why = details.isEmpty() ? reason : reason + QStringLiteral(": ") + details.join(QStringLiteral("; "));
    CDialogService::Status(tr("The chamber lookup tables %1 are refused: %2").arg(QDir::toNativeSeparators(source), why), 10);
    // Listeners get the short reason only; the details go to the status line.
    emit downloadFinished(false, reason);
}

void CChamber::onDownloadFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    // The reply is released on every path, after this handler.
    reply->deleteLater();
    const QString source = reply->url().toString();
    if (reply->error() != QNetworkReply::NoError) {
        Refuse(source, QStringLiteral("Download failed: ") + reply->errorString());
        return;
    }
    // One byte more than the limit is asked for, so a download of exactly MaxBytes passes and a
    // longer one shows itself without being read whole.
    const QByteArray content = reply->read(CChamberTables::MaxBytes + 1);
    if (content.size() > CChamberTables::MaxBytes) {
        Refuse(source, QStringLiteral("Download refused: larger than %1 bytes").arg(CChamberTables::MaxBytes));
        return;
    }
    // This check comes before the file is replaced, so a download that is not JSON cannot
    // overwrite the saved tables.
    if (!CChamberTables::IsJson(content)) {
        Refuse(source, InvalidJson);
        return;
    }

    // The earlier file stays whole until the new one is complete.
    m_file = HomeFilePath();
    QString reason;
    if (!CFileWriter::Replace(m_file, content, &reason)) {
        Refuse(m_file, QStringLiteral("Failed to save JSON: ") + reason);
        return;
    }
    LoadLookupTables(m_file);
    qDebug().noquote() << QStringLiteral("Saved downloaded JSON to") << m_file;
}
