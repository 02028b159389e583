#pragma once

#include "server/serverlinkstate.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QUrl>

class CDownloader;
class CServerLinkHost;
class CStringCipher;
class QNetworkReply;
struct CalibrationData;

// Talks to the maker's server: requests by kind, replies dispatched by the pending flags, file
// downloads, the calibration queries and the update check. Each reply is handled together with
// the request that asked for it (its kind and the logger it was for), so an error page, a
// time-out or a late answer about another logger is never taken as data.
class CServerLink : public QObject
{
    Q_OBJECT
public:
    // Request kinds of ServerRequest that are used by name.
    enum Kind {
        KindClear = 0,
        KindCalibrationInfo = 2,
        KindCalibrationDates = 3,
        KindDescription = 4,
        KindFirmwareList = 5,
        KindFirmwareImage = 6,
        KindCoefficients = 7,
        KindCalibrationFile = 8,
        KindUpgradeProgram = 9,
        KindUpdateCheck = -1, // CheckForUpdate's own request
    };

    static constexpr char UpdateTextPath[] = "/app/Dorwanth/WinUser/PemtoUpdate.txt";
    static constexpr char UpgradeProgramPath[] = "/app/Dorwanth/WinAdmin/PemtoUpgrade.exe";
    static constexpr char UpdatePhpPath[] = "/update.php";
    static constexpr char CalCertFolder[] = "PATH=/var/www/html/Pemto/calCert/";

    CServerLink(ServerLinkState& state, CServerLinkHost& host, CStringCipher& cipher,
                QObject* parent = nullptr);

    // --- requests
    // Sets the flags and the download kind of the kind and fetches the address, which must lie
    // on the configured server. Kind 0 only clears the flags and the kept text.
    void ServerRequest(int kind, const QUrl& address);
    // The plain calibration-information query " SERIAL=%1 GET" (flag 0x01).
    void RequestCalibrationInfo(const QString& serial);
    // The same for the current record, as the window's "Get Calibration Dates" action does.
    void GetCalibrationDates();
    // Loads the update text; the reply is read by ParseUpdateInfo.
    void CheckForUpdate();
    // Sends today minus daysBack as calibration date and one year later as due date (both
    // returned), enciphered, for the current record.
    void SendCalibrationDates(int daysBack, QDate& calDate, QDate& dueDate);
    // Sends a logger's description (blanks as "~"), enciphered.
    void SendDescription(const QString& serial, const QString& description);
    // A logger was plugged in and detected: its description may be sent back once more.
    void LoggerDetected(const QString& serial);

    // --- replies
    // A text reply handled by the pending flags, in their order, one case per reply.
    void ReadFromServer(const QString& text);
    // A downloaded file handled by the pending flags.
    void ReceivedData(const QByteArray& data);
    void ParseUpdateInfo(const QString& text);

    // While one lives, the requests made are the user's own (a menu action, a button): the
    // bound on the requests made by themselves about a logger neither holds them back nor
    // counts them, nor the requests that follow from their answers.
    class UserRequest
    {
    public:
        explicit UserRequest(CServerLink& link) : m_link(link), m_was(link.m_byUser) { link.m_byUser = true; }
        ~UserRequest() { m_link.m_byUser = m_was; }
        UserRequest(const UserRequest&) = delete;
        UserRequest& operator=(const UserRequest&) = delete;

    private:
        CServerLink& m_link;
        bool m_was;
    };

    // --- bounds
    // How much an answer of a request kind may hold.
    static qint64 MaxReplyBytes(int kind);
    // Requests about one logger in any minute that the program makes by itself: past it such a
    // request is refused (and said), so that no exchange repeats without bound, whatever the
    // server answers. The user's own requests are not held to it.
    static constexpr int kMaxRequestsPerLoggerPerMinute = 10;
    // Whether a calibration-information reply is one: fields "Desc=", "CalDate=" or "CalDue="
    // joined by " %&% " on one line, a description among them; a page that merely contains
    // "Desc=" is not.
    static bool IsCalibrationInfoReply(const QString& text);
    // The update text as a user may be shown it: without markup, a few short lines.
    static constexpr int kUpdateTextLines = 6;
    static constexpr int kUpdateLineChars = 100;
    static QString UpdateTextForUser(const QString& text);
    // --- addresses and helpers
    // True when the server base and the cipher key are configured.
    bool IsConfigured() const;
    // Why no server is known, in words: no server configured, or the configuration file refused.
    static QString NotConfiguredText();
    // The configured server's address of a path ("/a/b"); empty when no server is configured.
    static QUrl ServerUrl(const QString& path);
    // "/Pemto/calCert/<serial>.ini" on the server; empty for a serial that is not a plain
    // identifier (it becomes part of a path on the server).
    static QUrl CalibrationFileUrl(const QString& serial);
    // x × 65536 + y × 256 + z of a text starting "x.y.z"; *ok false when it does not.
    static int VersionNumber(const QString& text, bool* ok = nullptr);
    // The folder of our own that downloads are saved in.
    static QString DownloadFolder();

    // "/Pemto/calCert/CalCert_<serial>_Latest.pdf" on the server; empty for a serial that is not
    // a plain identifier.
    static QUrl CalibrationCertificateUrl(const QString& serial);

    // The firmware dialog's claim on firmware replies: opening starts clean (no kept list text,
    // no downloaded image left from an earlier dialog); closing drops what arrives later and
    // removes an image nobody took.
    int OpenFirmwareSession();
    void CloseFirmwareSession(int session);
    static bool IsFirmwareKind(int kind);

    CDownloader* Downloader() const { return m_downloader; }
    // Serial of the logger whose calibration file arrived last; empty before one did.
    QString ReceivedCalibrationSerial() const { return m_calibrationSerial; }

    // How the last calibration-file request ended. A failed or timed-out request counts as
    // "not found" for everyone who waits on it, never as a calibration.
    enum class CalibrationOutcome { None, Pending, Found, NotFound, Failed, Refused };
    struct CalibrationResult
    {
        QString serial;
        CalibrationOutcome outcome = CalibrationOutcome::None;
        bool Found(const QString& forSerial) const
        {
            return outcome == CalibrationOutcome::Found && !forSerial.isEmpty() && serial == forSerial;
        }
    };
    CalibrationResult LastCalibrationResult() const { return m_calibrationResult; }

signals:
    // A request made here has ended: handled (ok) or failed, refused or dropped as stale.
    void RequestFinished(int kind, bool ok);
    // A request failed or its answer was refused, with the sentence the user is shown.
    void RequestRefused(int kind, const QString& text);

private:
    enum class ReplyCase { Coefficients, CalibrationInfo, AskDatesAgain, CalibrationFile, Text, File,
                           Untagged, UpdateText, Upgrade };
    struct Pending
    {
        int kind = 0;
        ReplyCase replyCase = ReplyCase::Untagged;
        quint32 flags = 0;       // the flags this request set
        bool forLogger = false;  // the answer is about the logger named by serial
        QString serial;
        int firmwareSession = 0; // the firmware dialog that asked
        QUrl address;
        bool byUser = false;     // asked for by the user (UserRequest)
    };

    bool Send(int kind, const QUrl& address, ReplyCase replyCase, quint32 flags, bool forLogger,
              const QString& serial);
    void SendEnciphered(int kind, const QString& query, const QString& serial);
    static QUrl UpdatePhpUrl(const QString& setValue);
    QString CurrentSerial() const;
    bool IsOnServer(const QUrl& address) const;
    // Which request it is, in words, for the messages.
    QString RequestName(int kind, const QString& serial) const;
    void ReportFailure(int kind, const QString& error, const QString& serial = QString(), bool sent = false);
    // Whether one more request about the logger fits in its minute; counts it when it does.
    bool WithinBudget(const QString& serial);
    // A calibration-file request that ended without a file: nobody waits, nothing is written.
    void EndCalibrationRequest(CalibrationOutcome outcome);

    void OnData(QByteArray* data);
    void OnFailed(int httpStatus, const QString& error);
    void Deliver(const Pending& pending, const QByteArray& data);
    void HandleText(const Pending& pending, const QString& text);

    void CaseCoefficients(const QByteArray& data);
    void CaseCalibrationInfo(const QString& text);
    void CaseAskDatesAgain(const Pending& pending, const QString& text);
    void CaseCalibrationFile(const QByteArray& data, const QUrl& source);
    // Reads a calibration reply for the current logger; false, said on the status line, when
    // it is no whole calibration file of that logger.
    bool ReadCalibrationReply(const QByteArray& data, CalibrationData* received, QString* reason);
    void CaseText(const QString& text);
    void CaseFile(const QByteArray& data);
    void CaseUpgrade();
    void SaveDownload(const QByteArray& data);
    void DiscardFirmwareDownload();

    ServerLinkState& m_state;
    CServerLinkHost& m_host;
    CStringCipher& m_cipher;
    CDownloader* m_downloader = nullptr;
    QHash<QNetworkReply*, Pending> m_pending;
    QString m_calibrationSerial;
    CalibrationResult m_calibrationResult;
    // The loggers whose description was sent since they were detected.
    QSet<QString> m_descriptionSent;
    // When the requests of the last minute about each logger were made (monotonic ms).
    QHash<QString, QList<qint64>> m_requestTimes;
    QElapsedTimer m_monotonic;
    bool m_byUser = false; // a UserRequest lives
};
