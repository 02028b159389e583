#pragma once

#include "settings/cappstate.h"
#include "app/cappwindow.h"
#include "settings/appsettings.h"
#include "base/cjklabeltable.h"
#include "base/codecs.h"
#include "loggers/configurerules.h"
#include "presentation/ledpicture.h"
#include "loggers/headers/loggerentry.h"
#include "server/serverlinkstate.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class CDownloader;
class CLoggerModel;
class CLoopHost;
class CFile;
class CServerLink;
class CStringCipher;
class CUserAdmin;
class QTimer;
namespace SavedFile {
enum class Refusal;
}

// The application object: owns the settings record, the open loggers, the service objects and
// the timers. It never draws; it reaches the window through CAppWindow and CLoopHost.
// It carries the server link's state (m_serverFlags, m_downloadKind, m_fileName, ...), on
// which its CServerLink works.
class CMainApp : public CAppState, public ServerLinkState
{
    Q_OBJECT
public:
    // Without a window (null) the application runs on its own: the loop, the server link and
    // the user administration; the window's parts (table, production, calibration report) are
    // the window's.
    explicit CMainApp(std::unique_ptr<CAppWindow> window, QObject* parent = nullptr);
    ~CMainApp() override;

    // One network interface as the identity choice sees it.
    struct NetworkInterfaceInfo
    {
        QString name;
        QString hardwareAddress; // six colon-separated hexadecimal pairs
        bool running = false;
        QStringList addresses;   // IP addresses as text
    };

    // Keeps the name, hardware address and IPv4 address of the first running interface that has
    // a hardware address and an IPv4 address; false (texts unchanged) when none qualifies.
    bool GetNetworkIdentity();
    bool GetNetworkIdentity(const QList<NetworkInterfaceInfo>& interfaces);

    // The server link (CServerLink does the work).
    void ServerRequest(int kind, const QUrl& address);
    void CheckForUpdate();
    void ParseUpdateInfo(const QString& text);
    void SendCalibrationDates(int daysBack, QDate& calDate, QDate& dueDate);
    void SendDescription(const QString& serial, const QString& description);
    // The calibration-information request " SERIAL=%1 GET" for a serial (server flag 0x01).
    void RequestCalibrationInfo(const QString& serial);

    // The calibration merge of a temperature run and a humidity run (CalibrationMerge does the
    // work): the merged data file's path (empty when nothing was written), and whether the
    // merged text export was written; error receives the file and the reason of a failed write.
    QString MergeCalibrationDataFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder,
                                      QString* error = nullptr);
    bool MergeCalibrationTextFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder,
                                   QString* error = nullptr);

    // Folder of our own where a downloaded upgrade program would lie (never the shared /tmp).
    static QString PrivateDownloadFolder();

    // Code-page labels of the Chinese and Japanese reports, hexadecimal text and the logger
    // password scramble; the work is done in the core (CjkLabelTable, Codecs).
    void LoadChineseLabels() { m_cjkLabels.LoadChineseLabels(); }
    void LoadJapaneseLabels() { m_cjkLabels.LoadJapaneseLabels(); }
    void AddCjkLabel(const QString& text, const QString& hexBytes)
    { m_cjkLabels.AddCjkLabel(text, hexBytes); }
    QString GetCjkLabelBytes(const QString& text, QByteArray* buffer) const
    { return m_cjkLabels.GetCjkLabelBytes(text, buffer); }
    QString GetCjkLabelHex(const QString& text) const { return m_cjkLabels.GetCjkLabelHex(text); }
    static int CjkLabelLength(const QByteArray& bytes)
    { return CjkLabelTable::CjkLabelLength(bytes); }
    static QString TextToHex(const QString& text) { return Codecs::TextToHex(text); }
    static QString TextToSpacedHex(const QString& text, QByteArray* buffer)
    { return Codecs::TextToSpacedHex(text, buffer); }
    static QString SpacedHexToBytes(const QString& text, QByteArray* buffer)
    { return Codecs::SpacedHexToBytes(text, buffer); }
    static QString HexToText(const QString& hex) { return Codecs::HexToText(hex); }
    static QByteArray ScramblePassword(const QString& password)
    { return Codecs::ScramblePassword(password); }
    static QString UnscramblePassword(const QByteArray& scrambled)
    { return Codecs::UnscramblePassword(scrambled); }
    // The type byte (model code) of a data or template file; 0 when it cannot be read.
    static qint8 ReadFileTypeByte(const QString& path) { return ConfigureRules::ReadFileTypeByte(path); }

    // The five alarm LEDs of an alarm-state byte, side by side (750 x 150) or stacked
    // (150 x 750; allOff for a channel without state).
    static QPixmap LedStatusPixmap(int state)
    { return QPixmap::fromImage(LedPicture::Horizontal(quint8(state))); }
    static QPixmap LedStatusPixmapVertical(int state, bool allOff)
    { return QPixmap::fromImage(LedPicture::Vertical(quint8(state), allOff)); }

    // The one-second loop (cmainapp_loop.cpp). Timer1Sec is its tick.
    // True when a connected record of the model code is open (records of opened files do not
    // count).
    bool IsModelOpen(int modelCode) const;
    // Removes the connected records whose data file vanished or that carry the drop mark; a
    // record whose logger is being configured (its model is busy) stays until that ends.
    void DropRemovedLoggers();
    // One second of the one-shot and of the periodic reload of the current logger.
    void ReloadCountdown();
    // Reads the current logger again from its drive; a failed read changes and says nothing.
    void ReloadLogger();
    // Reads a record's data file again from where it was read and decodes it in the present
    // settings, keeping what was typed for it; false when it could not be read (or is busy).
    bool ReadRecordAgain(int index);
    // Why a data file is not read, as the user reads it, whichever way it came: found on a
    // logger's drive or opened as a file.
    static QString RefusalText(SavedFile::Refusal refusal);
    // Waits that long with the events processed meanwhile.
    static void Delay(int msecs);
    // Durations travel as a date-time: (2000 + days)-01-01 and the rest as the time of day.
    static int DurationToSeconds(const QDateTime& duration);
    // Rounds the duration to the nearest multiple of the interval (a tie goes up); false, with
    // the duration unchanged, when there is nothing to round.
    static bool RoundDurationToInterval(QDateTime& duration, int interval);
    // Plays one of the program's sounds when sounds are switched on; silent otherwise.
    void PlaySound(const QString& resourcePath);

    // Where the loop reaches the window; the main window's own unless a test sets another.
    // Not owned.
    void SetLoopHost(CLoopHost* host) { m_loopHost = host; }
    CLoopHost* LoopHost() const { return m_loopHost; }

    // The data folder of the current record (loggers/files/datafilenames.h), created when missing; a
    // folder that could not be created is returned all the same, with the reason in error.
    QString GetDataFolder(QString* error = nullptr) const;
    // Writes the copies of the current logger that the automation bits ask for into its data
    // folder: ".pmd", ".txt", ".csv", ".pdf", ".jpg" in this order, each as far as the user's
    // rights allow. A copy that could not be written is reported in the status bar.
    void AutoSave();
    // A save of the current record in its data folder: the folder + "/" + baseName (or the
    // description's file name) + extension. Empty, with the reason, when no safe path inside
    // the home path can be formed.
    QString SavePath(const QString& baseName, const QString& extension, QString* reason = nullptr) const;
    // Where Save and the automatic saving put the data copy of the current record: its serial
    // and trip number (and the time, when withTime), or the description's name; a copy holding
    // one trip alone has that trip's number in its name as well, so that it never replaces the
    // whole recording's copy. Empty, with the reason, when there is no such path.
    QString CopyPath(bool withTime, QString* reason = nullptr) const;

    // Deletes those of the model objects that no open record refers to any more. One that is
    // busy with a configuration stays (with the application object) for the work that holds it.
    void ReleaseModels(const QList<QObject*>& models);

    QTimer* m_timer = nullptr;
    QTimer* m_timer1Sec = nullptr;
    CFile* m_file = nullptr;
    CDownloader* m_downloader = nullptr;
    CStringCipher* m_cipher = nullptr;
    // The user administration holds from the start of the run while it was on then, and from
    // the moment its setting is switched on; switching it off takes effect at the next start.
    bool UserAdminInForce() const;
    CUserAdmin* m_userAdmin = nullptr;
    CServerLink* m_serverLink = nullptr;
    int m_currentIndex = -1;
    int m_childIndex = -1;
    QList<int> m_selection;
    int m_templateIndex = -1;
    QString m_networkName;
    QString m_networkAddress;
    QString m_networkMac;
    int m_reloadInterval = 0;
    int m_reloadCountdown = 0;
    int m_reloadOnce = 0;
    int m_refreshInterval = 0;
    int m_refreshCountdown = 0;
    int m_refreshAfterDetection = 0;
    int m_updateCountdown = 0;
    // A tick of the one-second loop has found no new logger: those plugged in at the start
    // have all been read.
    bool m_startupScanDone = false;

signals:
    void GetText(QString text);

private:
    class ServerHost;
    ServerHost* m_serverHost = nullptr;
    std::unique_ptr<CAppWindow> m_window;
    CLoopHost* m_loopHost = nullptr;
    // A data file found on a logger drive and refused (unreadable, too large, not a file): it
    // is said once and not read again until it changes (its size or time) or its drive goes.
    struct RefusedFile
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const RefusedFile& other) const
        {
            return path == other.path && size == other.size && modified == other.modified;
        }
    };
    QHash<int, RefusedFile> m_refusedFiles; // by model code

    // One detection attempt of a model code: the found and read model object, or null.
    CLoggerModel* DetectLogger(int modelCode);
    void TakeFoundLogger(CLoggerModel* model);
    void CalibrationStep(const LoggerEntry& record, const CLoggerModel* model);
    void StatusRefreshCountdown();

public slots:
    void Timer();
    void Timer1Sec();
    void ReceivedData(QByteArray* data);
    void ReceivedFromServer(bool ok);
    void ReadFromServer(QString text);
};
