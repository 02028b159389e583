/*
 * Runs the firmware upgrade of one logger, from choosing or downloading an image to showing how
 * the run ended. A 100 ms timer drives everything: each tick advances the upgrade procedure by one
 * step and then collects what the server link has left in the shared server state, either the text
 * of a list reply or the flag for a saved image. Every way of choosing a file reads the image's
 * version and then repaints the dialog from its members, which also decides whether Upgrade is
 * enabled. The procedure does the programming; the dialog only starts it, steps it and mirrors its
 * state.
 */
#include "dialogs/widgets/cfirmware.h"

#include "base/cdialogservice.h"
#include "settings/cappstate.h"
#include "server/cserverlink.h"
#include "calibration/firmwarelists.h"
#include "base/programtitle.h"
#include "base/version.h"
#include "dialogs/firmwarehost.h"
#include "platform/curlopener.h"

#include "ui_cfirmware.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

namespace {
constexpr quint16 kP1Ri = 16;
constexpr quint16 kP1Lcd = 17;
constexpr quint16 kP1LcdRi = 18;
constexpr quint16 kTuvo = 33;

// Decides who gets the history link and, from major version 5, the online check. The kTuvo model
// shares the type and version fields but neither of these.
bool IsFirstSeries(quint16 code)
{
    return code == kP1Lcd || code == kP1LcdRi || code == kP1Ri;
}
} // namespace

// The host is borrowed here and must outlive the dialog, since the timer slots and the destructor
// still call it.
CFirmware::CFirmware(CFirmwareHost& host, LoggerEntry& record, const QString& firmwareFile)
    : QDialog(nullptr)
    , m_host(&host)
    , ui(new Ui::CFirmware)
{
    Init(record, firmwareFile);
}

// The dialog owns the host here. m_host is read from m_ownHost, and members are initialised in the
// order of their declaration, so m_ownHost has to stay declared ahead of m_host in the class.
CFirmware::CFirmware(std::unique_ptr<CFirmwareHost> host, LoggerEntry& record, const QString& firmwareFile)
    : QDialog(nullptr)
    , m_ownHost(std::move(host))
    , m_host(m_ownHost.get())
    , ui(new Ui::CFirmware)
{
    Init(record, firmwareFile);
}

CFirmware::~CFirmware()
{
    m_timer->stop();
    m_timer1s->stop();
    // Whatever the server sends for this dialog from now on has nobody to go to.
    if (CServerLink* link = m_host->ServerLink())
        link->CloseFirmwareSession(m_session);
    delete ui;
}

void CFirmware::Init(LoggerEntry& record, const QString& firmwareFile)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Firmware Upgrade... %1 %2").arg(QLatin1String(PemtoProgramName), QLatin1String(PemtoVersion)));

    ui->m_labelPicture->setFrameShape(QFrame::NoFrame);
    // The identity is copied and no pointer to the record is kept; Logger() searches for it again
    // at each use, so a changed logger list does not leave the dialog with a stale pointer.
    m_serial = record.m_serial;
    m_modelCode = record.m_modelCode;
    m_deviceName = record.m_deviceName;
    m_filling = false;
    m_firmwareInfo = FirmwareInfo();
    m_automatic = false;
    m_state = 0;
    m_firmwareFile = firmwareFile;
    CAppState& state = m_host->State();
    // Has to exist before the first ReadFileVersion or UpdateLoggerInfo below, because Logger()
    // falls back on it and UpdateLoggerInfo asks it whether it failed.
    m_upgrade = std::make_unique<CFirmwareUpgrade>(state.m_loggers, m_host->CurrentIndex(), state.m_settings, m_host);
    m_upgrade->SetLogger(m_serial, m_modelCode);
    if (CServerLink* link = m_host->ServerLink()) {
        m_session = link->OpenFirmwareSession();
        // Refusals of other kinds of request are passed over, as they do not concern this dialog.
        // With the dialog as context object, Qt drops the connection when it is destroyed.
        connect(link, &CServerLink::RequestRefused, this, [this](int kind, const QString& text) {
            if (CServerLink::IsFirmwareKind(kind))
                ShowServerProblem(text);
        });
    }

    ui->m_pushButtonUpgradeDebug->hide();
    ui->m_labelInfoDebug->hide();
    ui->m_progressBarUpgrade->setValue(0);
    ui->m_labelInfo->setText(QString());

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CFirmware::Timer);
    m_timer->start(100);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, &QTimer::timeout, this, &CFirmware::Timer1s);
    m_timer1s->start(1000);

    FirmwareInfo header;
    CFirmwareUpgrade::HeaderVersion(record, &header);
    // The major version is taken once, when the dialog opens, and later handed to the procedure's
    // Start.
    m_currentMajor = header.hardwareVersion;
    if (!m_firmwareFile.isEmpty() && QFileInfo::exists(m_firmwareFile))
        ReadFileVersion(false);

    ui->m_pushButtonCheckFirmware->setVisible(true);
    // Model 17 at major version 5 can be checked online, at version 4 it cannot, and model 33
    // cannot at any version.
    const bool checkable = IsFirstSeries(m_modelCode) && m_currentMajor >= 5;
    ui->m_pushButtonCheckFirmware->setEnabled(checkable);
    ui->m_labelFirmwareHis->setEnabled(checkable);
    // Links open through the program's one opener, never by the label itself.
    ui->m_labelFirmwareHis->setOpenExternalLinks(false);
    connect(ui->m_labelFirmwareHis, &QLabel::linkActivated, this,
            [](const QString& link) { CUrlOpener::Open(QUrl(link)); });

    UpdateLoggerInfo();
}

LoggerEntry* CFirmware::Logger() const
{
    // Model, serial and connection must all match, as two loggers of one model can be open
    // together. Otherwise the procedure's own record is returned, which may be null, so callers
    // test the result. Do not keep the pointer beyond the current call.
    for (LoggerEntry& record : m_host->State().m_loggers)
        if (record.m_connected && record.m_modelCode == m_modelCode && record.m_serial == m_serial)
            return &record;
    return m_upgrade->Record();
}

bool CFirmware::ReadFileVersion(bool clearOnFailure)
{
    LoggerEntry* record = Logger();
    if (!record) {
        m_fileProblem = tr("The logger is not connected.");
        return false;
    }
    if (!QFileInfo::exists(m_firmwareFile)) {
        m_fileProblem = tr("The file %1 does not exist.").arg(m_firmwareFile);
        return false;
    }
    FirmwareInfo info;
    QString error;
    if (!CFirmwareUpgrade::ReadImageVersion(*record, m_firmwareFile, &info, &error)) {
        m_fileProblem = error;
        // Only for this model, and only when the caller asks, is the last version read thrown
        // away. In the other failures it stays in m_firmwareInfo, and the text in m_fileProblem is
        // what keeps Upgrade disabled.
        if (clearOnFailure && m_modelCode == kTuvo)
            m_firmwareInfo = FirmwareInfo();
        return false;
    }
    m_firmwareInfo = info;
    // An empty problem text is the sign of a usable file, so it must be cleared on success or an
    // earlier bad file would go on blocking the upgrade.
    m_fileProblem.clear();
    return true;
}

void CFirmware::UpdateLoggerInfo()
{
    // While this is set, the file field's editingFinished handler returns at once, so text written
    // here is not taken as a user's entry.
    m_filling = true;
    const FirmwareLists::Display display = FirmwareLists::DisplayFor(m_modelCode, m_deviceName);
    if (IsFirstSeries(m_modelCode) || m_modelCode == kTuvo) {
        ui->m_lineEditLoggerType->setText(display.type);
        if (LoggerEntry* record = Logger()) {
            FirmwareInfo header;
            CFirmwareUpgrade::HeaderVersion(*record, &header);
            ui->m_lineEditCurrentFirmwareVersion->setText(header.VersionText());
        }
        ui->m_lineEditNewFirmwareFile->setText(m_firmwareFile);
        ui->m_labelPicture->setStyleSheet(display.pictureStyle);
    } else {
        ui->m_labelPicture->setPixmap(QPixmap());
    }
    if (IsFirstSeries(m_modelCode)) {
        ui->m_labelFirmwareHis->setText(FirmwareLists::HistoryLink(display.historyPath));
        ui->m_labelFirmwareHis->setTextFormat(Qt::RichText);
        ui->m_labelFirmwareHis->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                                        | Qt::TextSelectableByMouse);
    }

    const bool exists = !m_firmwareFile.isEmpty() && QFileInfo::exists(m_firmwareFile);
    // Needs an existing file with a version read and no problem, an idle procedure, and no
    // successful run with this file yet. Choosing a file again lifts the last condition.
    ui->m_pushButtonUpgrade->setEnabled(exists && m_state == 0 && m_firmwareInfo.firmwareVersion != 0
                                        && m_fileProblem.isEmpty() && !m_upgradeDone);
    ui->m_layoutNewFirmwareVersion->setEnabled(exists);
    if (exists)
        ui->m_lineEditNewFirmwareVersion->setText(m_firmwareInfo.hardwareVersion == 0 ? QString()
                                                                                     : m_firmwareInfo.VersionText());
    // Why the chosen file cannot be used, while no procedure has anything to say.
    if (m_state == 0 && !m_upgrade->Failed() && !m_upgradeDone) {
        // A problem with an existing file goes before a server message; red is used only when the
        // server message is the one shown. If no file exists, the server text is shown, even when
        // it is empty.
        const QString problem = exists && !m_fileProblem.isEmpty() ? m_fileProblem : m_serverProblem;
        ui->m_labelInfo->setStyleSheet(m_serverProblem.isEmpty() || problem != m_serverProblem
                                           ? QString()
                                           : QStringLiteral("color: rgb(200, 0, 0);"));
        ui->m_labelInfo->setText(problem);
    }
    m_filling = false;
}

void CFirmware::SetFirmwareFile(const QString& path)
{
    m_firmwareFile = path;
    // With this set, ShowProcedure closes the dialog when a run ends. A click on Upgrade clears it
    // again.
    m_automatic = true;
    m_upgradeDone = false;
    ReadFileVersion(false);
    UpdateLoggerInfo();
}

void CFirmware::ShowServerProblem(const QString& text)
{
    // The message outlives repaints and stays until a file is taken, a saved image arrives or a
    // new list is asked for.
    m_serverProblem = text;
    UpdateLoggerInfo();
}

void CFirmware::TakeFile(const QString& path, bool remember)
{
    m_serverProblem.clear();
    m_firmwareFile = path;
    // A typed or dropped path is also put into the shared server state, where Timer looks for a
    // saved image; a path from the file picker is not.
    if (remember)
        m_host->ServerState().m_savedFilePath = path;
    m_upgradeDone = false;
    ReadFileVersion(true);
    UpdateLoggerInfo();
}

// With start true this prepares and launches a run and takes its first step; with false it is the
// plain timer tick. Both end in the same Step call, so a run advances in one way only.
void CFirmware::UpgradeStep(bool start)
{
    if (start) {
        ui->m_progressBarUpgrade->setRange(0, 50);
        ui->m_progressBarUpgrade->setValue(0);
        m_upgradeDone = false;
        // The image is checked again by the procedure; an unusable one never starts it.
        if (!m_fileProblem.isEmpty() || !m_upgrade->Start(m_firmwareFile, m_currentMajor)) {
            // Reached with a file problem, in which case Start was not called at all, or when
            // Start itself declined. The Upgrade button is disabled only after this point, so it
            // stays usable.
            ui->m_labelInfo->setText(m_fileProblem.isEmpty() ? tr("The logger is not connected.") : m_fileProblem);
            return;
        }
        ui->m_pushButtonUpgrade->setEnabled(false);
    }
    // The state is read before the step so that the tick on which a run ends, going from non-zero
    // to 0, is still shown. Idle ticks go from 0 to 0 and are skipped; otherwise each would
    // overwrite the file or server message and, in automatic mode, close the dialog.
    const int before = m_upgrade->State();
    m_upgrade->Step();
    if (before != 0 || start)
        ShowProcedure();
}

void CFirmware::ShowProcedure()
{
    m_state = m_upgrade->State();
    ui->m_progressBarUpgrade->setValue(m_upgrade->Progress());
    if (m_upgrade->Failed()) {
        ui->m_labelInfo->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
        ui->m_labelInfo->setText(m_upgrade->StatusText() + QLatin1Char('\n') + m_upgrade->ErrorText());
    } else {
        ui->m_labelInfo->setStyleSheet(QString());
        ui->m_labelInfo->setText(m_upgrade->StatusText());
    }
    // State 0 means that no run is under way, so the rest happens once, at the end of a run.
    if (m_state != 0)
        return;
    // The end: a converted image is now the chosen file; the same run is not offered again.
    const bool failed = m_upgrade->Failed();
    m_firmwareFile = m_upgrade->FirmwareFile();
    // Set on success only, so a failed run can be started again with the same file.
    m_upgradeDone = !failed;
    // After a run that failed or succeeded, the repaint leaves the status label alone, so the
    // closing message set above remains readable.
    UpdateLoggerInfo();
    if (m_automatic) {
        if (failed)
            reject();
        else
            accept();
    }
}

void CFirmware::Timer()
{
    UpgradeStep(false);

    ServerLinkState& server = m_host->ServerState();
    if (!server.m_serverText.isEmpty()) {
        // Copied and cleared before use, so one reply leads to one request and not to another on
        // every tick.
        const QString text = server.m_serverText;
        server.m_serverText.clear();
        DownloadFirmwareFile(text);
    }
    if (server.m_serverFlags & ServerFileSaved) {
        // Only this bit is cleared; the other flags in the shared word are left for whoever reads
        // them.
        server.m_serverFlags &= ~quint32(ServerFileSaved);
        m_serverProblem.clear();
        m_firmwareFile = server.m_savedFilePath;
        m_automatic = true;
        m_upgradeDone = false;
        ReadFileVersion(false);
        UpdateLoggerInfo();
    }
}

void CFirmware::Timer1s()
{
    const bool known = IsFirstSeries(m_modelCode) || m_modelCode == kTuvo;
    const bool connected = known && m_host->IsModelOpen(m_modelCode);
    // Written every second although Init hides the label. The model code appears in hexadecimal:
    // an idle, unplugged model 33 reads "#0 - type:21 - Connected:0".
    ui->m_labelInfoDebug->setText(QString::asprintf("#%d - type:%02X - Connected:%d", m_upgrade->State(),
                                                    unsigned(m_modelCode), connected ? 1 : 0));
}

void CFirmware::DownloadFirmwareFile(const QString& name)
{
    FirmwareLists::Request request;
    QString reason;
    // The server's text becomes a request only if it fits this logger's model; otherwise the
    // reason is logged and shown, and nothing is downloaded.
    if (!FirmwareLists::ImageRequestFor(name, m_modelCode, &request, &reason)) {
        qInfo().noquote() << "Firmware list reply not used:" << reason;
        ShowServerProblem(reason);
        return;
    }
    // The name goes into the shared state before the request is sent, so it is in place by the
    // time a reply can come.
    m_host->ServerState().m_fileName = name;
    m_host->ServerRequest(request.kind, CServerLink::ServerUrl(request.path));
}

void CFirmware::on_m_pushButtonFirmwareFile_clicked()
{
    const QString program = QLatin1String(PemtoProgramName);
    CDialogService::FileRequest request;
    request.caption = tr("%1 File Open").arg(program);
    request.filter = tr("%1 (*.hex);;%2 (*.pmf)").arg(program, program);
    request.directory = m_firmwareFile.isEmpty() ? m_host->DataFolder() : m_firmwareFile;
    const QString path = CDialogService::Get().ChooseOpenFile(request);
    // An empty path leaves the present file and its messages as they were.
    if (path.isEmpty())
        return;
    TakeFile(path, false);
}

void CFirmware::on_m_lineEditNewFirmwareFile_editingFinished()
{
    if (m_filling)
        return;
    TakeFile(ui->m_lineEditNewFirmwareFile->text(), true);
}

void CFirmware::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CFirmware::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first of several dropped files is used, and an empty list changes nothing.
    if (urls.isEmpty())
        return;
    // A URL that is no local file gives an empty path: a file that does not exist.
    const QString path = urls.first().toLocalFile();
    // Guards the field while it is filled, so the path is taken once, by the call below.
    m_filling = true;
    ui->m_lineEditNewFirmwareFile->setText(path);
    m_filling = false;
    TakeFile(path, true);
    event->acceptProposedAction();
}

void CFirmware::on_m_pushButtonUpgrade_clicked()
{
    // A run started by hand leaves the dialog open at its end, so the user can read the result.
    m_automatic = false;
    UpgradeStep(true);
}

void CFirmware::on_m_pushButtonUpgradeDebug_clicked()
{
    // The procedure's state and the dialog's copy are reset together; with m_state left non-zero,
    // Upgrade would stay disabled.
    m_upgrade->Reset();
    m_state = 0;
    UpdateLoggerInfo();
}

void CFirmware::on_m_pushButtonCheckFirmware_clicked()
{
    LoggerEntry* record = Logger();
    if (!record)
        return;
    // The header is read afresh, so the list asked for matches the logger as it is now and not as
    // it was when the dialog opened.
    FirmwareInfo header;
    CFirmwareUpgrade::HeaderVersion(*record, &header);
    const FirmwareLists::Request request = FirmwareLists::ListFor(m_modelCode, quint8(header.hardwareVersion),
                                                                  record->m_deviceName, record->m_firmwareVersion);
    // Without a list for this logger nothing is sent and the earlier message stays. Otherwise the
    // call returns at once, and the reply is picked up later by Timer.
    if (request.IsValid()) {
        m_serverProblem.clear();
        UpdateLoggerInfo();
        m_host->ServerRequest(request.kind, CServerLink::ServerUrl(request.path));
    }
}
