/*
 * Drives CServerLink against a local HTTPS server and checks what it sends, what it makes of the
 * replies and how each exchange ends. The outcome is read from ServerLinkState, from the calls
 * FakeHost records, and from the messages and status lines the fake dialog service keeps. Some
 * tests skip the network and hand a reply straight to ReadFromServer() or ReceivedData(). The
 * server lives for the whole run while the settings are rewritten before each row, so requests are
 * counted against a number taken at the start of the test. Replies arrive through the event loop,
 * and RequestFinished is the signal the tests wait for.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "server/cdownloader.h"
#include "base/cfilenamesanitizer.h"
#include "server/cserverlink.h"
#include "server/cserverlinkhost.h"
#include "base/cstringcipher.h"
#include "loggers/headers/loggerentry.h"
#include "platform/curlopener.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
// One key in two forms: a number for the ciphers built here, and hex text below for the server
// configuration. Change both together.
const quint64 Key = 0x0123456789ABCDEFull;
const char KeyHex[] = "0123456789ABCDEF";
// Start of the query values the tests compare. What is appended to it begins with a blank, and
// since whole values are compared that blank counts.
const char CalCert[] = "PATH=/var/www/html/Pemto/calCert/";

// Records what the server link asks of the window and plays the current record.
class FakeHost : public CServerLinkHost
{
public:
    // Null until SetCurrent() is called, so a test that never calls it runs with no current
    // logger.
    const LoggerEntry* CurrentLogger() const override { return current; }
    AppSettings& Settings() override { return settings; }
    void EndCalUiUpdate() override { calls << QStringLiteral("EndCalUiUpdate"); }
    void CloudSetCalibration() override { calls << QStringLiteral("CloudSetCalibration"); }
    // The prefix keeps one entry per part, so a test sees how many parts of a reply were passed on
    // and in which order.
    void OnCalibrationDatesReply(const QString& part) override { calls << QStringLiteral("Dates:") + part; }
    // Stores the record before noting the call, because tests read settings.calibrationData
    // afterwards to see which calibration is open. A reply that is refused never gets here and
    // leaves that record as the test preset it.
    void OnSensorCalibrationReply(const CalibrationData& received) override
    {
        settings.calibrationData = received;
        calls << QStringLiteral("CalFile:") + received.sensorId;
    }
    void RebuildGraphIfRequested() override { calls << QStringLiteral("RebuildGraph"); }

    // Points current at the member record, so the pointer holds as long as this host does; a
    // second call changes the same record in place.
    void SetCurrent(const QString& serial, const QString& description)
    {
        record.m_serial = serial;
        record.m_description = description;
        current = &record;
    }

    AppSettings settings;
    LoggerEntry record;
    // Null means no logger is current. A test may point it at an entry of its own to play a change
    // of logger while replies are under way.
    const LoggerEntry* current = nullptr;
    // Tests compare the whole list, so a call too many or in another order fails as well as a
    // missing one.
    QStringList calls;
};

// Decodes a query value the way the server's script does: "+" is a blank, then %XX.
QString ServerDecoded(const QUrl& url, const QString& key)
{
    // The query is split while still encoded. If it were decoded first, a "&" or "=" inside a
    // value would be taken for a separator.
    const QList<QByteArray> items = url.query(QUrl::FullyEncoded).toLatin1().split('&');
    for (const QByteArray& item : items) {
        const int eq = item.indexOf('=');
        // Items without a name before the "=" are skipped and the first match wins. Only the first
        // "=" splits, so later ones stay in the value.
        if (eq > 0 && item.left(eq) == key.toLatin1()) {
            QByteArray value = item.mid(eq + 1);
            // The blanks have to be restored before the percent-decoding. The other way round, a
            // "+" sent properly as %2B would first become "+" and then a blank.
            value.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        }
    }
    // A marker instead of an empty string, so that a missing key cannot pass for a key with an
    // empty value.
    return QStringLiteral("<missing>");
}

// The plain text of an enciphered "set" value, with the server's "%PLUS%" read back as "+".
QString ServerDeciphered(const QUrl& url)
{
    QString value = ServerDecoded(url, QStringLiteral("set"));
    value.replace(QStringLiteral("%PLUS%"), QStringLiteral("+"));
    // A cipher of its own, built from the key alone, shows that the value can be read without
    // anything from the link's cipher object.
    return CStringCipher(Key).DecryptToString(value);
}
} // namespace

// Holds what the tests share: the server and the list of opened addresses. The link and its state
// are built anew inside each test, so flags do not carry over from one row to the next.
class TestServerLink : public QObject
{
    Q_OBJECT

    CTestHttpsServer* m_server = nullptr;
    // Filled by the handler set in initTestCase() in place of a browser, and emptied by init()
    // before each row.
    QList<QUrl> m_opened;

    // The member order matters. C++ builds members from top to bottom and destroys them in
    // reverse, so state, host and cipher exist before the link that is given them and outlast it,
    // and the spy is attached before a test can make its first request.
    struct Link
    {
        ServerLinkState state;
        FakeHost host;
        CStringCipher cipher { Key };
        CServerLink link { state, host, cipher };
        // Each entry holds the request kind at 0 and whether the request succeeded at 1. Refused
        // requests are entered too, as requestsPerLoggerAreBounded() relies on.
        QSignalSpy finished { &link, &CServerLink::RequestFinished };

        // Waits until `count` requests made so far have ended.
        bool WaitFinished(int count = 1)
        {
            // The count runs from the creation of the link, or from the last finished.clear(), not
            // from this call: WaitFinished(1) followed by WaitFinished(3) waits for two more. One
            // wait() ends at the next signal, hence the loop, and the 5 seconds apply to each wait
            // and not to the sum.
            while (finished.size() < count) {
                if (!finished.wait(5000))
                    return false;
            }
            return true;
        }
    };

    // The server's list grows over the whole run, so only the difference to a size taken earlier
    // says anything about one test.
    int ServerRequestsSince(int before) const { return m_server->Requests().size() - before; }

private slots:
    void initTestCase()
    {
        m_server = new CTestHttpsServer(this);
        QVERIFY(m_server->Start());
        // Takes the place of opening a page: the address is noted and true is returned, so the
        // caller sees a success and no browser starts.
        CUrlOpener::SetHandler([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }

    // Runs before each test function and each data row. The settings are reset first, since the
    // server address, key and page written after that have to be there when the test starts. The
    // reply for /update.php is set again each time because the server is shared and an earlier
    // test may have changed it.
    void init()
    {
        TestEnv::ResetSettings();
        TestEnv::WriteServerConfig(m_server->BaseUrl().toString(), QLatin1String(KeyHex));
        // This local object writes its change to the file when it goes out of scope at the end of
        // init(), before the test body runs.
        QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
        config.setValue(QStringLiteral("Server/downloadPage"), m_server->BaseUrl().toString() + QStringLiteral("/download"));
        m_opened.clear();
        CClock::Reset();
        // The query script answers nothing useful unless a test says otherwise.
        m_server->SetText(QStringLiteral("/update.php"), "Not Found", 404);
    }

    // A failing QVERIFY or QCOMPARE leaves the test at once, so a clock set by a test is put back
    // here and not at the end of that test.
    void cleanup()
    {
        CClock::Reset();
    }

    // --- requests by kind

    void requestKindsSetFlagsAndDownloadKind_data()
    {
        QTest::addColumn<int>("kind");
        // The flags expected include the 0x1000 the test sets beforehand. Kind 3, for example,
        // adds 0x22 and gives 0x1000 | 0x22 = 0x1022.
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("downloadKind");
        QTest::addColumn<bool>("fetched");
        // Download kind 7 beforehand marks "unchanged".
        QTest::newRow("0 clears") << 0 << 0u << 7 << false;
        // Kinds 1, 7 and 15 leave the download kind at the 7 set beforehand. Kinds 1 and 15 add no
        // flag either, yet their request is sent.
        QTest::newRow("1") << 1 << 0x1000u << 7 << true;
        QTest::newRow("2") << 2 << 0x1001u << 0 << true;
        QTest::newRow("3") << 3 << 0x1022u << 0 << true;
        QTest::newRow("4") << 4 << 0x1022u << 0 << true;
        QTest::newRow("5") << 5 << 0x1008u << 0 << true;
        QTest::newRow("6") << 6 << 0x1010u << 0 << true;
        QTest::newRow("7") << 7 << 0x1080u << 7 << true;
        QTest::newRow("8") << 8 << 0x1004u << 0 << true;
        // Kind 9 adds no flag and sets the download kind to 10 instead. That is what marks its
        // reply, as the row "upgrade payload discarded" of replyCases_data() shows.
        QTest::newRow("9") << 9 << 0x1000u << 10 << true;
        QTest::newRow("10") << 10 << 0x1008u << 0 << true;
        QTest::newRow("11") << 11 << 0x1010u << 0 << true;
        QTest::newRow("12") << 12 << 0x1008u << 0 << true;
        QTest::newRow("13") << 13 << 0x1010u << 0 << true;
        QTest::newRow("14") << 14 << 0x1010u << 0 << true;
        QTest::newRow("15") << 15 << 0x1000u << 7 << true;
    }

    // Checks the state twice: what the call itself changes, and that exactly one request reaches
    // the server. Kind 0 is the exception, as it only clears and sends nothing.
    void requestKindsSetFlagsAndDownloadKind()
    {
        QFETCH(int, kind);
        QFETCH(quint32, flags);
        QFETCH(int, downloadKind);
        QFETCH(bool, fetched);
        CFakeDialogService dialogs;
        Link l;
        l.state.m_serverFlags = 0x1000; // an unknown bit: kept by every kind but 0
        // The kinds tested here set 0 or 10, so a 7 found afterwards was not touched.
        l.state.m_downloadKind = 7;
        l.state.m_serverText = QStringLiteral("kept");
        const int before = m_server->Requests().size();
        const QString path = QStringLiteral("/kind/%1").arg(kind);
        m_server->SetText(path, "nothing");

        l.link.ServerRequest(kind, CServerLink::ServerUrl(path));
        // Compared before the event loop runs again, so these are the values the request set and
        // not what its reply made of them.
        QCOMPARE(l.state.m_serverFlags, flags);
        QCOMPARE(l.state.m_downloadKind, downloadKind);
        if (!fetched) {
            QVERIFY(l.state.m_serverText.isEmpty());
            // A request sent by mistake would reach the server only through the event loop, so it
            // gets a moment to arrive before none is counted.
            QTest::qWait(50);
            QCOMPARE(ServerRequestsSince(before), 0);
            return;
        }
        QVERIFY(l.WaitFinished());
        QCOMPARE(ServerRequestsSince(before), 1);
        QCOMPARE(m_server->Requests().last().path(), path);
    }

    void queriesReachTheServerExactly_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("plain") << QStringLiteral("1S000123");
        // Each of these characters means something in a query: "+" is read as a blank, "&" and "="
        // separate, "%" starts an escape and "#" starts the fragment. Sent as they are, they would
        // cut or change the serial.
        QTest::newRow("query characters") << QStringLiteral("A+B&C=D %E#F");
    }

    // The sent address is decoded by the server's rules and compared as a whole, so a character
    // escaped too little or twice shows up.
    void queriesReachTheServerExactly()
    {
        QFETCH(QString, serial);
        Link l;
        const int before = m_server->Requests().size();
        l.link.RequestCalibrationInfo(serial);
        QCOMPARE(l.state.m_serverFlags, quint32(ServerCalInfoPending));
        QVERIFY(l.WaitFinished());
        QCOMPARE(ServerRequestsSince(before), 1);
        const QUrl sent = m_server->Requests().last();
        QCOMPARE(sent.path(), QStringLiteral("/update.php"));
        QCOMPARE(ServerDecoded(sent, QStringLiteral("set")),
                 QLatin1String(CalCert) + QStringLiteral(" SERIAL=%1 GET").arg(serial));
    }

    // A serial becomes a file name in the address. One that would lead out of the folder gives an
    // empty address, and so does an empty serial, instead of an address with the bad part removed.
    void calibrationFileAddressIsBuiltFromPlainSerialsOnly()
    {
        QCOMPARE(CServerLink::CalibrationFileUrl(QStringLiteral("1S000123")).path(),
                 QStringLiteral("/Pemto/calCert/1S000123.ini"));
        QVERIFY(CServerLink::CalibrationFileUrl(QStringLiteral("../../etc/passwd")).isEmpty());
        QVERIFY(CServerLink::CalibrationFileUrl(QString()).isEmpty());
    }

    void calibrationDatesAreSentEnciphered()
    {
        // With the clock fixed at 15 March 2025, an age of 3 days gives the calibration date 12
        // March 2025, and the due date follows one year later. In the query both are written day
        // first.
        CClock::SetNow(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
        CFakeDialogService dialogs;
        Link l;
        l.host.SetCurrent(QStringLiteral("1S000123"), QString());
        const QString expected = QLatin1String(CalCert)
            + QStringLiteral(" SERIAL=1S000123 CALDATE=12-03-2025 CALDUE=12-03-2026");

        // The cipher text starts with a random byte: send until one of them carries a "+",
        // which the server expects as "%PLUS%".
        bool sawPlus = false;
        // The number of tries is bounded, so a cipher that never yields a "+" ends in the failing
        // check after the loop and not in an endless one.
        for (int attempt = 0; attempt < 40 && !sawPlus; ++attempt) {
            QDate calDate;
            QDate dueDate;
            const int before = m_server->Requests().size();
            // Without this, WaitFinished() would count the request of the previous round and
            // return at once.
            l.finished.clear();
            l.link.SendCalibrationDates(3, calDate, dueDate);
            QCOMPARE(calDate, QDate(2025, 3, 12));
            QCOMPARE(dueDate, QDate(2026, 3, 12));
            // Only the two bits are looked at, because the same state is used in each round and
            // may hold others by then.
            QCOMPARE(l.state.m_serverFlags & 0x22u, 0x22u);
            QCOMPARE(l.state.m_downloadKind, 0);
            QVERIFY(l.WaitFinished());
            // More than one request is allowed for, and the first one after the mark is read,
            // which is the one carrying the dates.
            QVERIFY(ServerRequestsSince(before) >= 1);
            const QUrl sent = m_server->Requests().at(before);
            QCOMPARE(sent.path(), QStringLiteral("/update.php"));
            const QString value = ServerDecoded(sent, QStringLiteral("set"));
            // ServerDecoded() turns a bare "+" into a blank, so a "+" found here came as %2B. The
            // link has to write %PLUS% in both cases.
            QVERIFY(!value.contains(QLatin1Char('+')));
            sawPlus = value.contains(QLatin1String("%PLUS%"));
            QCOMPARE(ServerDeciphered(sent), expected);
        }
        // Had no cipher text held a "+", the replacement would not have been tried and the test
        // would prove nothing about it.
        QVERIFY(sawPlus);
    }

    // Without a current logger there is no serial to send for. The dates handed in are the
    // caller's variables and must stay as they were; they start at a date the call would not
    // compute, so a change is noticed.
    void calibrationDatesNeedACurrentLogger()
    {
        Link l;
        const int before = m_server->Requests().size();
        QDate calDate(2000, 1, 1);
        QDate dueDate(2000, 1, 1);
        l.link.SendCalibrationDates(0, calDate, dueDate);
        QCOMPARE(calDate, QDate(2000, 1, 1));
        QCOMPARE(l.state.m_serverFlags, 0u);
        QTest::qWait(50);
        QCOMPARE(ServerRequestsSince(before), 0);
    }

    // The fields inside the value are separated by blanks, so a blank in the description would end
    // the field early. "Cold room three" therefore goes out as "Cold~room~three".
    void descriptionBlanksTravelAsTildes()
    {
        Link l;
        const int before = m_server->Requests().size();
        l.link.SendDescription(QStringLiteral("1S000123"), QStringLiteral("Cold room three"));
        QCOMPARE(l.state.m_serverFlags, 0x22u);
        QVERIFY(l.WaitFinished());
        QCOMPARE(ServerDeciphered(m_server->Requests().at(before)),
                 QLatin1String(CalCert) + QStringLiteral(" SERIAL=1S000123 DESC=Cold~room~three"));
    }

    // --- replies by flag

    void replyCases_data()
    {
        // The flags decide how a reply is read, and one reply settles one pending request. The
        // remaining columns give the rest of the starting state and all that may be seen
        // afterwards: flags, host calls, messages, status lines and further requests.
        QTest::addColumn<quint32>("flagsBefore");
        QTest::addColumn<int>("downloadKind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("calUpdate");
        QTest::addColumn<quint32>("flagsAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("requestsSent");

        const QString coefficients = QString::fromUtf8(CalibrationServer::Ini(QStringLiteral("1S000123")));
        // The message gives the dates day first, 15/03/2025, while the calibration file holds them
        // month first, as 03/15/2025.
        QTest::newRow("coefficients")
            << 0x80u << 0 << coefficients << true << false << 0u
            << QStringList { "CalFile:1S000123", "EndCalUiUpdate", "CloudSetCalibration" }
            << QStringList { "New calibration coeficient have been downloaded and will be transfered into the Rilo "
                             "during the next configuration.\nThe new calibration date is: 15/03/2025\n"
                             "The due calibration date is: 15/03/2026" }
            << QStringList() << 0;
        // Coefficients are a calibration file too: one without its sensor is set nowhere.
        QTest::newRow("coefficients of no sensor")
            << 0x80u << 0 << QStringLiteral("[Settings]\ncalDate=03/12/2025\ncalDue=03/12/2026\n") << true << false
            << 0u << QStringList() << QStringList()
            << QStringList { "The calibration file from the server for 1S000123 is refused: sensorId is missing" } << 0;
        // Starts with 0x80 | 0x01. Only 0x80 is cleared, so the calibration information also
        // pending can still be taken from its own reply.
        QTest::newRow("coefficients: other text only clears")
            << 0x81u << 0 << QStringLiteral("<html>error</html>") << true << false << 0x01u << QStringList()
            << QStringList() << QStringList() << 0;
        // Nothing of an answer that is no calibration information is taken, and that is said.
        QTest::newRow("cal info without Desc=")
            << 0x01u << 0 << QStringLiteral("CalDate=01-01-2025") << true << true << 0u << QStringList()
            << QStringList()
            << QStringList { QStringLiteral("The calibration dates from the server for 1S000123 are refused: the answer "
                                            "is no calibration information.") }
            << 0;
        // The reply is cut at "%&%". The description equals that of the current record, so nothing
        // is sent back, and the two date parts go to the host one by one.
        QTest::newRow("cal info, same description")
            << 0x01u << 0 << QStringLiteral("Desc=Room 1 %&% CalDate=12-03-2025 %&% CalDue=12-03-2026") << true
            << true << 0u << QStringList { "Dates:CalDate=12-03-2025", "Dates:CalDue=12-03-2026" } << QStringList()
            << QStringList() << 0;
        // "Old" differs from the record's "Room 1". With updates on, the record's description is
        // sent, which leaves 0x22 set and makes one request; the date part is passed on all the
        // same.
        QTest::newRow("cal info, other description, updates on")
            << 0x01u << 0 << QStringLiteral("Desc=Old %&% CalDate=12-03-2025") << true << true << 0x22u
            << QStringList { "Dates:CalDate=12-03-2025" } << QStringList() << QStringList() << 1;
        QTest::newRow("cal info, other description, updates off")
            << 0x01u << 0 << QStringLiteral("Desc=Old") << true << false << 0u << QStringList() << QStringList()
            << QStringList() << 0;
        // The part before the separator differs here too, but without a current record there is
        // nothing to compare or send, and the dates reach no one.
        QTest::newRow("cal info without current record")
            << 0x01u << 0 << QStringLiteral("Desc=Old %&% CalDate=12-03-2025") << false << true << 0u
            << QStringList() << QStringList() << QStringList() << 0;
        // 0x62 is 0x40 | 0x22. These bits go, and asking for the dates again sets 0x01 and makes
        // the one request.
        QTest::newRow("dates sent, current record asks again")
            << 0x62u << 0 << QStringLiteral("OK") << true << false << 0x01u << QStringList() << QStringList()
            << QStringList() << 1;
        // Without a current record only 0x02 is cleared, 0x62 becoming 0x60, and no dates are
        // asked for.
        QTest::newRow("dates sent, no current record")
            << 0x62u << 0 << QStringLiteral("OK") << false << false << 0x60u << QStringList() << QStringList()
            << QStringList() << 0;
        // 0x304 is 0x200 | 0x100 | 0x04. All three are cleared once the file is taken, and 0x800
        // alone is set. The host gets the calibration before it is told to store it and to draw
        // the graph again.
        QTest::newRow("calibration file, write requested")
            << 0x304u << 0 << coefficients << true << false << 0x800u
            << QStringList { "CalFile:1S000123", "CloudSetCalibration", "RebuildGraph" }
            << QStringList() << QStringList() << 0;
        // 0x800 is set as in the row above, but together with 0x100, and the host is not called.
        // Whoever waits has to look at both bits to tell a file from none.
        QTest::newRow("calibration file not found")
            << 0x004u << 0 << QStringLiteral("<h1>Not Found</h1>") << true << false << 0x900u << QStringList()
            << QStringList() << QStringList { "Calibration file not found on the server." } << 0;
        QTest::newRow("text reply kept without line breaks")
            << 0x08u << 0 << QStringLiteral("a.pmf\r\nb.pmf\n") << false << false << 0u << QStringList()
            << QStringList() << QStringList() << 0;
        // 0x85 is 0x80 | 0x04 | 0x01. The reply is judged for 0x80 alone, and 0x05 stays for the
        // replies still to come.
        QTest::newRow("coefficients first of several flags")
            << 0x85u << 0 << QStringLiteral("x") << true << false << 0x05u << QStringList() << QStringList()
            << QStringList() << 0;
        // No flag is set here, so only the download kind 10 keeps this payload from being read as
        // update text, as in the next row.
        QTest::newRow("upgrade payload discarded")
            << 0u << 10 << QStringLiteral("MZ...") << false << false << 0u << QStringList() << QStringList()
            << QStringList() << 0;
        // With neither a flag nor a download kind the text is taken for update information. Its
        // version equals the program's own, and the check counts as made by hand, so the user is
        // told.
        QTest::newRow("no flag: update text")
            << 0u << 0 << (QStringLiteral("Ver=") + QString::fromLatin1(PemtoVersion) + QStringLiteral("\nnotes")) << false << false << 0u << QStringList()
            << QStringList { QStringLiteral("This application is up to date: ") + QString::fromLatin1(PemtoVersion) } << QStringList() << 0;
    }

    // Hands the text to ReadFromServer() directly, without a request, so a row can start from flag
    // combinations that would take several requests to reach.
    void replyCases()
    {
        QFETCH(quint32, flagsBefore);
        QFETCH(int, downloadKind);
        QFETCH(QString, text);
        QFETCH(bool, current);
        QFETCH(bool, calUpdate);
        QFETCH(quint32, flagsAfter);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, statuses);
        QFETCH(int, requestsSent);

        CFakeDialogService dialogs;
        Link l;
        if (current)
            l.host.SetCurrent(QStringLiteral("1S000123"), QStringLiteral("Room 1"));
        l.host.settings.modeCalUpdateEnable = calUpdate ? 1 : 0;
        l.state.m_serverFlags = flagsBefore;
        l.state.m_downloadKind = downloadKind;
        // Set in each row but of effect only where the text is read as update information, since
        // an automatic check with an equal version says nothing.
        l.state.m_manualUpdateCheck = true;
        const int before = m_server->Requests().size();

        l.link.ReadFromServer(text);
        QCOMPARE(l.state.m_serverFlags, flagsAfter);
        QCOMPARE(l.state.m_downloadKind, 0);
        QCOMPARE(l.host.calls, calls);
        QCOMPARE(dialogs.MessageTexts(), messages);
        QCOMPARE(dialogs.StatusTexts(), statuses);
        if (!statuses.isEmpty())
            QCOMPARE(dialogs.statuses.first().second, 10);
        // Line breaks are removed and nothing is put in their place: "a.pmf\r\nb.pmf\n" becomes
        // "a.pmfb.pmf".
        if (flagsBefore == 0x08u)
            QCOMPARE(l.state.m_serverText, QStringLiteral("a.pmfb.pmf"));
        // A follow-up request has to end before the link is destroyed. Where none is expected, the
        // short wait gives one sent by mistake the time to be seen.
        if (requestsSent > 0)
            QVERIFY(l.WaitFinished(requestsSent));
        else
            QTest::qWait(30);
        QCOMPARE(ServerRequestsSince(before), requestsSent);
    }

    // Follows one exchange through its three requests: the dates are asked for, the logger's own
    // description is sent because the server holds "Cold room 3", and on the receipt "OK" the
    // dates are asked for again. The last reply is "OK" too, which is no calibration information,
    // so nothing more is sent.
    void descriptionSentBackWhenTheServerDiffers()
    {
        Link l;
        l.host.SetCurrent(QStringLiteral("1S000123"), QStringLiteral("Cold room three"));
        l.host.settings.modeCalUpdateEnable = 1;
        m_server->SetText(QStringLiteral("/update.php"), "Desc=Cold room 3 %&% CalDate=12-03-2025");
        const int before = m_server->Requests().size();
        l.link.RequestCalibrationInfo(QStringLiteral("1S000123"));
        QVERIFY(l.WaitFinished(1));
        // The description was sent back; its reply, then the dates asked again.
        QCOMPARE(l.state.m_serverFlags, 0x22u);
        // Changed while the description is still under way, as the flags just showed. With the old
        // text left in place the server would go on reporting a differing description.
        m_server->SetText(QStringLiteral("/update.php"), "OK");
        // The count includes the request already awaited above, so this waits for two more.
        QVERIFY(l.WaitFinished(3));
        QCOMPARE(ServerRequestsSince(before), 3);
        QCOMPARE(l.state.m_serverFlags, 0u);
        // What changes data on the server goes enciphered, while the request for the dates after
        // it is plain text.
        QCOMPARE(ServerDeciphered(m_server->Requests().at(before + 1)),
                 QLatin1String(CalCert) + QStringLiteral(" SERIAL=1S000123 DESC=Cold~room~three"));
        QCOMPARE(ServerDecoded(m_server->Requests().at(before + 2), QStringLiteral("set")),
                 QLatin1String(CalCert) + QStringLiteral(" SERIAL=1S000123 GET"));
    }

    // --- replies over the network

    // A calibration reply is taken only when it is a whole calibration file of the logger asked
    // for; anything else sets nothing, leaves the calibration open before as it was, and is no
    // calibration for whoever waits (the window, the one-second loop, the production run).
    void calibrationFileOverTheNetwork_data()
    {
        using A = CalibrationServer::Answer;
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<quint32>("flagsAfter");
        QTest::addColumn<QStringList>("statuses");
        // The reason follows this opening. Comparing it in full shows which check refused the
        // file, as several could refuse the same body.
        const QString refused = QStringLiteral("The calibration file from the server for 1S000777 is refused: ");
        const QString serial = QStringLiteral("1S000777");
        QTest::newRow("found") << 200 << CalibrationServer::Body(A::Good, serial) << 0x800u << QStringList();
        // The serial in this file starts with the one asked for, so a comparison by prefix would
        // let it through; the two have to be equal.
        QTest::newRow("another serial's file")
            << 200 << CalibrationServer::Body(A::OtherSerial, serial) << 0x900u
            << QStringList { refused + QStringLiteral("it is the calibration of \"1S000777X\", not of 1S000777") };
        QTest::newRow("cut after its point count") << 200 << CalibrationServer::Body(A::Cut, serial) << 0x900u
                                                   << QStringList { refused + QStringLiteral("calRef0 is missing") };
        // Cut here, the remaining digits may still form a valid number. The missing line end is
        // what gives the cut away.
        QTest::newRow("cut inside a number") << 200 << CalibrationServer::Body(A::CutInLine, serial) << 0x900u
                                             << QStringList { refused + QStringLiteral("it ends in the middle of a line") };
        // The line end is added so that the page is refused for its content and not for ending in
        // the middle of a line.
        QTest::newRow("error page with 200") << 200 << CalibrationServer::Body(A::ErrorPage, serial) + '\n' << 0x900u
                                             << QStringList { refused + QStringLiteral("it holds no calibration") };
        QTest::newRow("empty body") << 200 << CalibrationServer::Body(A::Empty, serial) << 0x900u
                                    << QStringList { refused + QStringLiteral("it holds no calibration") };
        // A comma as decimal mark is refused rather than read up to the comma, which would give 0.
        QTest::newRow("a value that cannot be read")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calCoeff1=2\n", "calCoeff1=0,02\n") << 0x900u
            << QStringList { refused + QStringLiteral("calCoeff1 = \"0,02\" is not a number") };
        // A double holds 1e39, but the largest float is about 3.4e38, so the value is lost only
        // when it is narrowed for the logger.
        QTest::newRow("a coefficient beyond the float range")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calCoeff1=2\n", "calCoeff1=1e39\n") << 0x900u
            << QStringList { refused + QStringLiteral("calCoeff1 = \"1e39\" is too large for the logger") };
        // The smallest float above zero is about 1.4e-45, so 1e-50 would turn into 0 without any
        // error when it is narrowed.
        QTest::newRow("a coefficient flushed to zero")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calCoeff1=2\n", "calCoeff1=1e-50\n") << 0x900u
            << QStringList { refused + QStringLiteral("calCoeff1 = \"1e-50\" is too small for the logger: it would be stored as 0") };
        // A count out of range has to be caught before it is used to read points; here it would
        // mean fewer than none, in the next row more than the seven allowed.
        QTest::newRow("a count of minus four")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calNbPoint=3\n", "calNbPoint=-4\n") << 0x900u
            << QStringList { refused + QStringLiteral("calNbPoint = -4 is outside 1 to 7") };
        QTest::newRow("a count of a hundred")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calNbPoint=3\n", "calNbPoint=100\n") << 0x900u
            << QStringList { refused + QStringLiteral("calNbPoint = 100 is outside 1 to 7") };
        // A calibration to be set into the logger holds points, and dates its header can hold.
        QTest::newRow("no points")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calNbPoint=3\n", "calNbPoint=0\n") << 0x900u
            << QStringList { refused + QStringLiteral("calNbPoint = 0 is outside 1 to 7") };
        // The last year before the range; the next row takes 2256, the first year after it.
        QTest::newRow("a calibration date of 1999")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calDate=03/15/2025", "calDate=03/15/1999") << 0x900u
            << QStringList { refused + QStringLiteral("calDate = \"03/15/1999\" is outside the years a logger holds (2000 to 2255)") };
        QTest::newRow("a due date of 2256")
            << 200 << CalibrationServer::Body(A::Good, serial).replace("calDue=03/15/2026", "calDue=03/15/2256") << 0x900u
            << QStringList { refused + QStringLiteral("calDue = \"03/15/2256\" is outside the years a logger holds (2000 to 2255)") };
        QTest::newRow("Not Found with 200") << 200 << QByteArray("Not Found") << 0x900u
                                            << QStringList { "Calibration file not found on the server." };
        // The status 404 and the words "Not Found" sent with 200 lead to the same flags and the
        // same line.
        QTest::newRow("404 is the not-found answer") << 404 << QByteArray("<html>Not Found</html>") << 0x900u
                                                     << QStringList { "Calibration file not found on the server." };
        // The body is a good calibration file, so only the status can keep it out. 0x800 stays
        // unset, unlike with a file that is missing or refused: the question is still open.
        QTest::newRow("500 error page is no data") << 500 << CalibrationServer::Body(A::Good, serial) << 0x100u
                                                   << QStringList { "Server request failed: The server answered 500 "
                                                                    "Internal Server Error. (the calibration file of 1S000777)" };
    }

    // Asks for the file over the network and checks the flags, the host calls, what the link
    // remembers and the open calibration together, so that a refused file cannot leave a trace in
    // one of them.
    void calibrationFileOverTheNetwork()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(quint32, flagsAfter);
        QFETCH(QStringList, statuses);
        CFakeDialogService dialogs;
        Link l;
        // The serial has to match that of the file asked for, because a reply for a logger that is
        // not current is dropped.
        l.host.SetCurrent(QStringLiteral("1S000777"), QString());
        // The calibration the previous logger left open.
        CalibrationData& open = l.host.settings.calibrationData;
        open.calFileName = QStringLiteral("previous");
        open.sensorId = QStringLiteral("1S000666");
        open.temperature.nbPoint = 5;
        open.temperature.coeff[0] = 9;
        m_server->SetText(QStringLiteral("/Pemto/calCert/1S000777.ini"), body, status);
        // Both are set beforehand to show that a good file clears them: the flags must then be
        // exactly 0x800.
        l.state.m_serverFlags = ServerCalFileMissing | ServerWriteCalibration;
        const QUrl address = CServerLink::CalibrationFileUrl(QStringLiteral("1S000777"));
        l.link.ServerRequest(CServerLink::KindCalibrationFile, address);
        QVERIFY(l.WaitFinished());
        QCOMPARE(l.state.m_serverFlags, flagsAfter);
        QCOMPARE(dialogs.StatusTexts(), statuses);
        // Derived from the flags column. 0x900, refused or missing, and 0x100, a failed request,
        // both count as not found.
        const bool found = flagsAfter == 0x800u;
        const QStringList calls = found ? QStringList { "CalFile:1S000777", "CloudSetCalibration", "RebuildGraph" }
                                        : QStringList();
        QCOMPARE(l.host.calls, calls);
        QCOMPARE(l.link.ReceivedCalibrationSerial(), found ? QStringLiteral("1S000777") : QString());
        QCOMPARE(l.link.LastCalibrationResult().Found(QStringLiteral("1S000777")), found);
        const CalibrationData& now = l.host.settings.calibrationData;
        if (found) {
            // Read whole into a fresh record: nothing of the previous logger's calibration stays.
            QCOMPARE(now.calFileName, address.toString());
            QCOMPARE(now.sensorId, QStringLiteral("1S000777"));
            QCOMPARE(now.calDate, QDate(2025, 3, 15));
            QCOMPARE(now.temperature.nbPoint, 3);
            QCOMPARE(now.temperature.coeff[0], 1.0);
            QCOMPARE(now.temperature.coeff[2], 3.0);
            QCOMPARE(now.temperature.logg[2], 20.5);
            // The file has three points, so index 3 lies beyond them. It is 0 only because the
            // record starts fresh and does not keep old values.
            QCOMPARE(now.temperature.coeff[3], 0.0);
        } else {
            QCOMPARE(now.calFileName, QStringLiteral("previous"));
            QCOMPARE(now.sensorId, QStringLiteral("1S000666"));
            QCOMPARE(now.temperature.nbPoint, 5);
            QCOMPARE(now.temperature.coeff[0], 9.0);
        }
    }

    // Two requests are made for one logger and another becomes current before the replies are
    // handled. Both end as failed, and the pending write is dropped as well, since otherwise the
    // calibration of the first logger could be written into the second.
    void replyForALoggerNoLongerCurrentIsDropped()
    {
        CFakeDialogService dialogs;
        Link l;
        l.host.settings.modeCalUpdateEnable = 1;
        l.host.SetCurrent(QStringLiteral("1S000111"), QStringLiteral("first"));
        m_server->SetText(QStringLiteral("/update.php"), "Desc=other %&% CalDate=12-03-2025");
        m_server->SetText(QStringLiteral("/Pemto/calCert/1S000111.ini"), CalibrationServer::Ini(QStringLiteral("1S000111")));
        l.state.m_serverFlags = ServerWriteCalibration;
        const int before = m_server->Requests().size();
        l.link.RequestCalibrationInfo(QStringLiteral("1S000111"));
        l.link.ServerRequest(CServerLink::KindCalibrationFile, CServerLink::CalibrationFileUrl(QStringLiteral("1S000111")));
        // Another logger becomes current before the answers arrive.
        LoggerEntry other;
        other.m_serial = QStringLiteral("1S000222");
        l.host.current = &other;
        QVERIFY(l.WaitFinished(2));
        QCOMPARE(l.finished.at(0).at(1).toBool(), false);
        QCOMPARE(l.finished.at(1).at(1).toBool(), false);
        QCOMPARE(l.state.m_serverFlags, 0u);
        QVERIFY(l.host.calls.isEmpty());
        QVERIFY(l.link.ReceivedCalibrationSerial().isEmpty());
        QTest::qWait(30);
        // With updates on, the description "other" would have led to a third request if the reply
        // had been taken.
        QCOMPARE(ServerRequestsSince(before), 2); // no description sent back
    }

    // The status text is only a part to look for. "0.3 seconds" comes from the 300 ms the test
    // sets as its time-out.
    void failuresClearTheirFlagAndAreNoData_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<quint32>("flagsAfter");
        QTest::addColumn<QString>("status");
        QTest::newRow("firmware list 500") << 5 << false << 0u << QStringLiteral("The server answered 500");
        QTest::newRow("firmware list time-out") << 5 << true << 0u << QStringLiteral("did not answer within 0.3 seconds");
        QTest::newRow("image 500") << 6 << false << 0u << QStringLiteral("The server answered 500");
        QTest::newRow("image time-out") << 6 << true << 0u << QStringLiteral("did not answer");
        QTest::newRow("coefficients 500") << 7 << false << 0u << QStringLiteral("The server answered 500");
        QTest::newRow("upgrade program time-out") << 9 << true << 0u << QStringLiteral("did not answer");
    }

    // A failed request clears its own flag and the download kind, says so once in the status line,
    // and leaves the earlier list, the disk and the host as they were.
    void failuresClearTheirFlagAndAreNoData()
    {
        QFETCH(int, kind);
        QFETCH(bool, silent);
        QFETCH(quint32, flagsAfter);
        QFETCH(QString, status);
        CFakeDialogService dialogs;
        Link l;
        // Only the rows that expect no answer need the short wait; the others must not lose
        // their answer to the time-out on a loaded machine.
        l.link.Downloader()->SetTimeout(silent ? 300 : 20000);
        l.host.SetCurrent(QStringLiteral("1S000123"), QString());
        // Each row gets a path of its own from its tag, so a silent path on the shared server does
        // not affect another row.
        const QString path = QStringLiteral("/failing/%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        if (silent)
            m_server->SetSilent(path);
        else
            m_server->SetText(path, "[Settings]\nerror page with a body", 500);
        l.state.m_serverText = QStringLiteral("previous list");
        // The name is set and an old file removed first, so that a file found there at the end
        // could only come from the error page.
        l.state.m_fileName = QStringLiteral("image.pmf");
        QFile::remove(CServerLink::DownloadFolder() + QStringLiteral("/image.pmf"));

        l.link.ServerRequest(kind, CServerLink::ServerUrl(path));
        QVERIFY(l.WaitFinished());
        QCOMPARE(l.finished.first().at(1).toBool(), false);
        QCOMPARE(l.state.m_serverFlags, flagsAfter);
        QCOMPARE(l.state.m_downloadKind, 0);
        QCOMPARE(l.state.m_serverText, QStringLiteral("previous list"));
        QVERIFY(!QFile::exists(CServerLink::DownloadFolder() + QStringLiteral("/image.pmf")));
        QVERIFY(l.host.calls.isEmpty());
        QCOMPARE(dialogs.statuses.size(), 1);
        QVERIFY2(dialogs.statuses.first().first.contains(status), qPrintable(dialogs.statuses.first().first));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // The names are joined without a separator, so the ending ".pmf" is all that is left to tell
    // where one stops and the next begins.
    void firmwareListReplyIsKept()
    {
        Link l;
        m_server->SetText(QStringLiteral("/Pemto/firmware/p1Lcd.txt"), "p1Lcd_V2_10.pmf\r\np1Lcd_V2_09.pmf\r\n");
        l.link.ServerRequest(5, CServerLink::ServerUrl(QStringLiteral("/Pemto/firmware/p1Lcd.txt")));
        QVERIFY(l.WaitFinished());
        QCOMPARE(l.state.m_serverFlags, 0u);
        QCOMPARE(l.state.m_serverText, QStringLiteral("p1Lcd_V2_10.pmfp1Lcd_V2_09.pmf"));
    }

    // The version in the image, 5, 10 and 'a', matches the name p1Lcd_5_10a.pmf, since an image
    // whose version differs from its name is not saved.
    void fileDownloadIsSavedOnceAndWhole()
    {
        Link l;
        const QByteArray image = CHexBuilder::MakeImage(CFirmwareImage::Layout::Large, 5, 10, 'a');
        m_server->SetReply(QStringLiteral("/Pemto/firmware/p1Lcd_5_10a.pmf"), { 200, image, "application/octet-stream", false });
        l.state.m_fileName = QStringLiteral("p1Lcd_5_10a.pmf");
        l.link.ServerRequest(6, CServerLink::ServerUrl(QStringLiteral("/Pemto/firmware/p1Lcd_5_10a.pmf")));
        QVERIFY(l.WaitFinished());
        QCOMPARE(l.state.m_serverFlags, quint32(ServerFileSaved));
        QVERIFY(CFileNameSanitizer::IsInside(CServerLink::DownloadFolder(), l.state.m_savedFilePath));
        QFile saved(l.state.m_savedFilePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), image);

        // The firmware dialog takes the file; a stray payload afterwards sets nothing again.
        l.state.m_serverFlags &= ~quint32(ServerFileSaved);
        l.link.ReceivedData(QByteArray("stray"));
        QCOMPARE(l.state.m_serverFlags, 0u);
    }

    // A firmware reply replaces nothing unless it is a whole image that passes the image checks
    // and carries the version its name gives: the image saved before stays, and nothing is
    // marked saved.
    void firmwareReplyIsCheckedAsAnImage_data()
    {
        using Layout = CFirmwareImage::Layout;
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("saved");
        // Matches the name p1Lcd_4_11a.pmf that the test asks for in layout and version. The bad
        // rows are made from it or differ from it in one respect, or are no image at all.
        const QByteArray good = CHexBuilder::MakeImage(Layout::Small, 4, 11, 'a');
        QTest::newRow("whole image") << good << true;
        QTest::newRow("Not Found with 200") << QByteArray("Not Found") << false;
        QTest::newRow("empty body") << QByteArray() << false;
        QTest::newRow("cut body") << good.left(good.size() / 2) << false;
        QTest::newRow("error page with 200") << QByteArray("<html><body>maintenance</body></html>") << false;
        // One byte is changed and the length stays the same, so only a check of the content can
        // find it. The copy keeps good unchanged for the other rows.
        QTest::newRow("damaged image") << QByteArray(good).replace(100, 1, "\x01") << false;
        QTest::newRow("image of another version") << CHexBuilder::MakeImage(Layout::Small, 4, 12, 'a') << false;
        QTest::newRow("image of another size") << CHexBuilder::MakeImage(Layout::Large, 4, 11, 'a') << false;
    }

    // An earlier file lies under the same name, so a refused reply has to be judged before
    // anything is written over it.
    void firmwareReplyIsCheckedAsAnImage()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, saved);
        CFakeDialogService dialogs;
        Link l;
        const QString name = QStringLiteral("p1Lcd_4_11a.pmf");
        const QString path = CServerLink::DownloadFolder() + QLatin1Char('/') + name;
        QVERIFY(TestEnv::WriteFile(path, "the image downloaded before") == path);
        m_server->SetReply(QStringLiteral("/Pemto/firmware/") + name, { 200, body, "application/octet-stream", false });
        l.state.m_fileName = name;
        l.link.ServerRequest(13, CServerLink::ServerUrl(QStringLiteral("/Pemto/firmware/") + name));
        QVERIFY(l.WaitFinished());
        QCOMPARE(bool(l.state.m_serverFlags & ServerFileSaved), saved);
        // Whatever the outcome, no other flag may stay set, or something would go on waiting for
        // this reply.
        QCOMPARE(l.state.m_serverFlags & ~quint32(ServerFileSaved), 0u);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved ? body : QByteArray("the image downloaded before"));
        // A saved image is not mentioned in the status line; a refused one is, once, with the
        // reason in brackets.
        QCOMPARE(dialogs.statuses.size(), saved ? 0 : 1);
        if (!saved)
            QVERIFY2(dialogs.statuses.first().first.startsWith(QLatin1String("The file from the server is no firmware image: not saved (")),
                     qPrintable(dialogs.statuses.first().first));
        QFile::remove(path);
    }

    // A download the disk has no room for keeps the copy downloaded before, leaves no stage
    // file, is not offered to the firmware dialog, and the status line says why.
    void downloadOnAFullDiskKeepsTheEarlierFile()
    {
        CFakeDialogService dialogs;
        Link l;
        const QString path = CServerLink::DownloadFolder() + QStringLiteral("/p1Lcd_4_11a.pmf");
        QVERIFY(TestEnv::WriteFile(path, "the image downloaded before") == path);
        // Names and contents of the whole folder, so a stage file left behind shows as well as a
        // change to the earlier image.
        const QMap<QString, QByteArray> before = FolderSnapshot(CServerLink::DownloadFolder());
        l.state.m_fileName = QStringLiteral("p1Lcd_4_11a.pmf");
        // Set by hand because ReceivedData() is called without a request; without a pending file
        // the payload would be ignored.
        l.state.m_serverFlags = ServerFilePending;
        {
            // Qt Test fails the test if this warning does not come, so the line also checks that
            // the failure is logged.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download not saved:")));
            // The limit holds only inside this block. The snapshot, the checks and the clean-up
            // after it work without one.
            const FileSizeLimit disk(100);
            l.link.ReceivedData(CHexBuilder::MakeImage(CFirmwareImage::Layout::Small, 4, 11, 'a'));
        }
        QCOMPARE(l.state.m_serverFlags, 0u);
        QCOMPARE(FolderSnapshot(CServerLink::DownloadFolder()), before);
        QCOMPARE(dialogs.statuses.size(), 1);
        QCOMPARE(dialogs.statuses.first().first,
                 QStringLiteral("The file from the server could not be saved: ") + FileSizeLimit::Reason());
        QFile::remove(path);
    }

    // A name with a path in it is not refused but brought down to one inside the folder. It must
    // still give the version of the image, or the image check would refuse it. From ".." no name
    // is left, so nothing is saved.
    void downloadNamesStayInsideTheDownloadFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("climbing out") << QStringLiteral("../../p1Lcd_4_11a.pmf") << true;
        QTest::newRow("absolute") << QStringLiteral("/etc/p1Lcd_4_11a.pmf") << true;
        QTest::newRow("nothing usable") << QStringLiteral("..") << false;
    }

    // The pending flag goes in both cases. A name that cannot be used must not leave the firmware
    // dialog waiting for a file.
    void downloadNamesStayInsideTheDownloadFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        Link l;
        l.state.m_fileName = name;
        l.state.m_serverFlags = ServerFilePending;
        l.link.ReceivedData(CHexBuilder::MakeImage(CFirmwareImage::Layout::Small, 4, 11, 'a'));
        QCOMPARE(bool(l.state.m_serverFlags & ServerFileSaved), saved);
        QCOMPARE(l.state.m_serverFlags & ServerFilePending, 0u);
        if (saved) {
            QVERIFY(CFileNameSanitizer::IsInside(CServerLink::DownloadFolder(), l.state.m_savedFilePath));
            QVERIFY(QFile::exists(l.state.m_savedFilePath));
            QFile::remove(l.state.m_savedFilePath);
        }
    }

    // --- update check

    void updateOutcomes_data()
    {
        // The columns after the answer tell what the user sees, whether the download page opens
        // and whether the check still counts as one made by hand. The last is false in each row:
        // no outcome leaves it open.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("pageOpened");
        QTest::addColumn<bool>("manualAfter");
        // The rows for a newer version need PemtoVersion to stay below 1.27.00. Once the program
        // reaches it, this text and those rows have to move on.
        const QString offerNewer = QStringLiteral("This new version is available: 1.27.00\n Do you want this upgrade ?");
        QTest::newRow("newer, accepted") << QByteArray("Ver=1.27.00\nnotes") << false << int(CDialogService::Ok)
                                         << QStringList { offerNewer } << true << false;
        // Cancel is the user's answer: the check by hand is over.
        QTest::newRow("newer, cancelled") << QByteArray("Ver=1.27.00\r\nnotes\r\n") << true << int(CDialogService::Cancel)
                                          << QStringList { offerNewer } << false << false;
        // A version that merely differs is offered, not only a higher one.
        QTest::newRow("older offered too") << QByteArray("Ver=1.25.09\nnotes") << false << int(CDialogService::Cancel)
                                           << QStringList { QStringLiteral("This new version is available: 1.25.09\n Do "
                                                                           "you want this upgrade ?") }
                                           << false << false;
        QTest::newRow("equal, manual") << (QByteArray("Ver=") + PemtoVersion + "\nnotes") << true << 0
                                       << QStringList { (QStringLiteral("This application is up to date: ") + QString::fromLatin1(PemtoVersion)) }
                                       << false << false;
        // Without a request by hand nothing is said, whereas the row above gets a message for the
        // same reply.
        QTest::newRow("equal, automatic") << (QByteArray("Ver=") + PemtoVersion + "\nnotes") << false << 0 << QStringList() << false
                                          << false;
        QTest::newRow("no Ver=, manual") << QByteArray("Hello\nworld") << true << 0
                                         << QStringList { QStringLiteral("Upgrade information not found on the "
                                                                         "server:\n Hello\nworld") }
                                         << false << false;
        QTest::newRow("no Ver=, automatic") << QByteArray("Hello\nworld") << false << 0 << QStringList() << false
                                            << false;
        QTest::newRow("unreadable version, manual")
            << QByteArray("Ver=soon\nx") << true << 0
            << QStringList { QStringLiteral("Upgrade information not found on the server:\n Ver=soon\nx") } << false
            << false;
        // The program's own check wants the notes too; the user who asked is answered from the
        // version alone.
        QTest::newRow("one line, automatic") << QByteArray("Ver=1.27.00") << false << 0 << QStringList() << false << false;
        QTest::newRow("one line, manual") << QByteArray("Ver=1.27.00") << true << int(CDialogService::Cancel)
                                          << QStringList { QStringLiteral("This new version is available: 1.27.00\n Do you "
                                                                          "want this upgrade ?") }
                                          << false << false;
    }

    // Leaves old values in the state first, then checks that CheckForUpdate() clears them at once
    // and that the reply leads to the message, the page and the flags of the row.
    void updateOutcomes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, manual);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(bool, pageOpened);
        QFETCH(bool, manualAfter);
        CFakeDialogService dialogs;
        // The fake dialog service gives this answer when the offer is shown. Rows without a
        // question carry 0, which is not used.
        dialogs.answers = { answer };
        Link l;
        m_server->SetText(QLatin1String(CServerLink::UpdateTextPath), reply);
        l.state.m_manualUpdateCheck = manual;
        l.state.m_downloadKind = 10;
        l.state.m_updateLines = { QStringLiteral("old") };
        const int before = m_server->Requests().size();

        l.link.CheckForUpdate();
        // Checked before the reply can arrive: with the old download kind 10 in place, the update
        // text would be discarded as an upgrade payload.
        QCOMPARE(l.state.m_downloadKind, 0);
        QVERIFY(l.state.m_updateLines.isEmpty());
        QVERIFY(l.WaitFinished());
        QCOMPARE(ServerRequestsSince(before), 1); // nothing downloaded after the offer
        QCOMPARE(m_server->Requests().last().path(), QLatin1String(CServerLink::UpdateTextPath));
        QCOMPARE(dialogs.MessageTexts(), messages);
        for (const CDialogService::Message& m : std::as_const(dialogs.messages))
            QCOMPARE(m.title, ProgramTitle());
        if (!messages.isEmpty() && messages.first().startsWith(QLatin1String("This new version"))) {
            QCOMPARE(dialogs.messages.first().icon, CDialogService::Question);
            QCOMPARE(dialogs.messages.first().buttons, int(CDialogService::Ok | CDialogService::Cancel));
            QCOMPARE(dialogs.messages.first().defaultButton, int(CDialogService::Ok));
            // The number versionNumbers_data() gives for PemtoVersion; both places change with the
            // program's version.
            QCOMPARE(l.state.m_ownVersion, 72194);
        }
        // The page is the one init() wrote to the configuration, not an address taken from the
        // reply.
        QCOMPARE(m_opened, pageOpened ? QList<QUrl> { m_server->BaseUrl().resolved(QUrl(QStringLiteral("/download"))) }
                                      : QList<QUrl>());
        QCOMPARE(l.state.m_manualUpdateCheck, manualAfter);
        QCOMPARE(l.state.m_downloadKind, 0);
    }

    void updateCheckFailure_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("manual") << true;
        QTest::newRow("automatic") << false;
    }

    // The error page carries a newer version that could be read, and still nothing may be offered.
    // A check by hand is answered in a message with the reason, an automatic one only in the
    // status line, and the check by hand is over either way.
    void updateCheckFailure()
    {
        QFETCH(bool, manual);
        CFakeDialogService dialogs;
        Link l;
        m_server->SetText(QLatin1String(CServerLink::UpdateTextPath), "Ver=1.27.00\nfrom an error page", 500);
        l.state.m_manualUpdateCheck = manual;
        l.link.CheckForUpdate();
        QVERIFY(l.WaitFinished());
        QCOMPARE(l.finished.first().at(1).toBool(), false);
        QVERIFY(m_opened.isEmpty());
        QVERIFY(!l.state.m_manualUpdateCheck);
        if (manual) {
            QCOMPARE(dialogs.MessageTexts(),
                     QStringList { QStringLiteral("Upgrade information not found on the server:\n The server answered "
                                                  "500 Internal Server Error.") });
        } else {
            QVERIFY(dialogs.messages.isEmpty());
            QCOMPARE(dialogs.statuses.size(), 1);
        }
    }

    void versionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("ok");
        // The three parts make one number: 1.27.00 gives 1 * 65536 + 27 * 256 + 0 = 72448. By the
        // same count 72194 stands for 1.26.2.
        QTest::newRow("program") << QString::fromLatin1(PemtoVersion) << 72194 << true;
        // Update text cut at "\n" keeps the "\r" of a Windows line end, which must not make the
        // version unreadable.
        QTest::newRow("with a line end") << QStringLiteral("1.27.00\r") << 72448 << true;
        QTest::newRow("two parts") << QStringLiteral("1.27") << 0 << false;
        QTest::newRow("words") << QStringLiteral("soon") << 0 << false;
    }

    void versionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(bool, ok);
        // Starts as the opposite of what is expected, so a function that never sets it fails the
        // test.
        bool read = !ok;
        QCOMPARE(CServerLink::VersionNumber(text, &read), number);
        QCOMPARE(read, ok);
    }

    // --- configuration

    void withoutAServerNothingIsSent_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("key");
        QTest::newRow("no server") << QString() << QString();
        // "server" is only a marker here. The test puts the real address in its place, as the
        // server has no fixed one to write into a table.
        QTest::newRow("no key") << QStringLiteral("server") << QString();
        QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:1") << QString::fromLatin1(KeyHex);
    }

    // Tries the ways to send one after another without a usable configuration. Each has to be
    // stopped before a flag is set, since no reply would ever come to clear it.
    void withoutAServerNothingIsSent()
    {
        QFETCH(QString, base);
        QFETCH(QString, key);
        TestEnv::WriteServerConfig(QString(), QString());
        if (!base.isEmpty())
            TestEnv::WriteServerConfig(base == QLatin1String("server") ? m_server->BaseUrl().toString() : base, key);
        CFakeDialogService dialogs;
        ServerLinkState state;
        FakeHost host;
        host.SetCurrent(QStringLiteral("1S000123"), QStringLiteral("d"));
        // Link is not used in this test because it always has a cipher with a key, and two of the
        // rows need one without.
        CStringCipher cipher = key.isEmpty() ? CStringCipher() : CStringCipher(Key);
        CServerLink link(state, host, cipher);
        const int before = m_server->Requests().size();

        QVERIFY(!link.IsConfigured());
        link.ServerRequest(2, m_server->BaseUrl().resolved(QUrl(QStringLiteral("/update.php"))));
        link.RequestCalibrationInfo(QStringLiteral("1S000123"));
        QDate calDate;
        QDate dueDate;
        link.SendCalibrationDates(0, calDate, dueDate);
        link.SendDescription(QStringLiteral("1S000123"), QStringLiteral("d"));
        state.m_manualUpdateCheck = true;
        link.CheckForUpdate();
        QTest::qWait(50);
        QCOMPARE(ServerRequestsSince(before), 0);
        QCOMPARE(state.m_serverFlags, 0u);
        // Four calls end in the same status line. The update check is the fifth, and as one made
        // by hand it reports in a message instead.
        QCOMPARE(dialogs.StatusTexts(), QStringList(4, QStringLiteral("Server request failed: No server is configured.")));
        QCOMPARE(dialogs.MessageTexts(),
                 QStringList { QStringLiteral("Upgrade information not found on the server:\n No server is configured.") });
    }

    // --- every exchange is bounded

    // Every request kind, answered with a body that drips a byte at a time, headers and then
    // silence, more than its kind may hold, an error page, or its good answer: all but the good
    // one end within the deadline or at the limit, clear what waits for them, name the request
    // in the status line, and are asked once.
    void everyRequestIsBounded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");     // the request as the status line names it
        QTest::addColumn<int>("goodRequests"); // requests a good answer leads to
        // The kinds 3 and 4 lead to two requests when all goes well, because a receipt makes the
        // link ask for the dates again.
        const struct
        {
            int kind;
            const char* name;
            int goodRequests;
        } kinds[] = {
            { 2, "the calibration dates of 1S000123", 1 },
            { 3, "sending the calibration dates of 1S000123", 2 },
            { 4, "sending the description of 1S000123", 2 },
            { 5, "the firmware list", 1 },
            { 6, "the firmware image p1Lcd_4_11a.pmf", 1 },
            { 7, "the calibration coefficients of 1S000123", 1 },
            { 8, "the calibration file of 1S000123", 1 },
            { 9, "the upgrade program", 1 },
            { 10, "the firmware list", 1 },
            { 11, "the firmware image p1Lcd_4_11a.pmf", 1 },
            { 12, "the firmware list", 1 },
            { 13, "the firmware image p1Lcd_4_11a.pmf", 1 },
            { 14, "the firmware image p1Lcd_4_11a.pmf", 1 },
            { CServerLink::KindUpdateCheck, "the update information", 1 },
        };
        for (const auto& k : kinds) {
            // Five answers for each of the fourteen kinds give 70 rows.
            for (const char* answer : { "drip", "stall", "oversize", "error page", "good" })
                QTest::addRow("kind %d, %s", k.kind, answer) << k.kind << answer << k.name << k.goodRequests;
        }
    }

    // Sets up the path and the good reply of the kind, puts the answer of the row in place, sends
    // the request and waits for its end. A good answer must leave the status line empty; any other
    // must end as failed and leave nothing behind.
    void everyRequestIsBounded()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QFETCH(int, goodRequests);
        CFakeDialogService dialogs;
        Link l;
        l.host.SetCurrent(QStringLiteral("1S000123"), QStringLiteral("Room 1"));
        const QString image = QStringLiteral("p1Lcd_4_11a.pmf");
        const QString saved = CServerLink::DownloadFolder() + QLatin1Char('/') + image;
        QFile::remove(saved);
        l.state.m_fileName = image;

        QString path;
        QByteArray good;
        const QByteArray info = "Desc=Room 1 %&% CalDate=12-03-2025 %&% CalDue=12-03-2026";
        // Runs on each way out, also when a check fails and returns early. The server is shared,
        // so a reply tied to a query would otherwise answer later tests.
        const auto cleared = qScopeGuard([this] { m_server->ClearQueryReplies(); });
        if (kind >= 2 && kind <= 4) {
            path = QStringLiteral("/update.php");
            good = kind == 2 ? info : "OK";
            // What was sent is taken, and the dates asked again are the logger's.
            if (kind != 2 && answer == QLatin1String("good"))
                m_server->SetTextForQuery(path, QStringLiteral(" GET"), info);
        } else if (CServerLink::IsFirmwareKind(kind)) {
            // Among the firmware kinds these three fetch a list of names; the others fetch an
            // image, which has to pass the image check to count as good.
            const bool list = kind == 5 || kind == 10 || kind == 12;
            path = QStringLiteral("/Pemto/firmware/") + (list ? QStringLiteral("list%1.txt").arg(kind) : image);
            good = list ? image.toLatin1() : CHexBuilder::MakeImage(CFirmwareImage::Layout::Small, 4, 11, 'a');
        } else if (kind == 7 || kind == 8) {
            path = CalibrationServer::Path(QStringLiteral("1S000123"));
            good = CalibrationServer::Ini(QStringLiteral("1S000123"));
        } else if (kind == 9) {
            path = QLatin1String(CServerLink::UpgradeProgramPath);
            good = "MZ the program";
        } else {
            path = QLatin1String(CServerLink::UpdateTextPath);
            good = QByteArray("Ver=") + PemtoVersion + "\nnotes";
        }
        const bool slow = answer == QLatin1String("drip") || answer == QLatin1String("stall");
        // Short enough for the test, long enough for a good answer on a loaded machine.
        l.link.Downloader()->SetTimeout(slow ? 300 : 20000);
        // A byte comes every 50 ms, so a time-out that started anew with each byte would not run
        // out at 300 ms. Only a limit on the whole exchange ends this one.
        if (answer == QLatin1String("drip"))
            m_server->SetDrip(path, QByteArray(400, 'd'), 50); // 20 s if it were read to the end
        else if (answer == QLatin1String("stall"))
            m_server->SetStall(path, good);
        else if (answer == QLatin1String("oversize"))
            m_server->SetOversize(path, CServerLink::MaxReplyBytes(kind) + 4096);
        else if (answer == QLatin1String("error page"))
            m_server->SetText(path, "<html><body><h1>Internal Server Error</h1></body></html>", 500);
        else
            m_server->SetReply(path, { 200, good, "application/octet-stream", false });
        const int before = m_server->RequestCount(path);

        QElapsedTimer timer;
        timer.start();
        // These kinds go through the methods that build their queries. The others need only an
        // address and are sent as they are.
        if (kind == 2) {
            l.link.RequestCalibrationInfo(QStringLiteral("1S000123"));
        } else if (kind == 3) {
            QDate calDate;
            QDate dueDate;
            l.link.SendCalibrationDates(0, calDate, dueDate);
        } else if (kind == 4) {
            l.link.SendDescription(QStringLiteral("1S000123"), QStringLiteral("Room 1"));
        } else if (kind == CServerLink::KindUpdateCheck) {
            l.link.CheckForUpdate();
        } else {
            l.link.ServerRequest(kind, CServerLink::ServerUrl(path));
        }
        // This is where the bound is enforced: WaitFinished() gives up after 5 seconds, while the
        // drip would take 20 to read. The time measured below is only printed.
        QVERIFY(l.WaitFinished());
        const qint64 ended = timer.elapsed();
        qInfo().noquote() << QStringLiteral("kind %1, %2: ended after %3 ms").arg(kind).arg(answer).arg(ended);
        const bool ok = answer == QLatin1String("good");
        QCOMPARE(l.finished.first().at(0).toInt(), kind);
        QCOMPARE(l.finished.first().at(1).toBool(), ok);
        if (ok) {
            QVERIFY(l.WaitFinished(goodRequests));
            QTest::qWait(50);
            QCOMPARE(m_server->RequestCount(path) - before, goodRequests);
            // Only the low eight bits, where the pending requests are marked, must be clear. A
            // good answer may rightly leave a higher one, such as the mark of a saved file.
            QCOMPARE(l.state.m_serverFlags & 0xFFu, 0u);
            QVERIFY2(dialogs.StatusTexts().isEmpty(), qPrintable(dialogs.StatusTexts().join(QLatin1Char('\n'))));
            QFile::remove(saved);
            return;
        }
        // Nobody waits for it any more, nothing of it is kept, and it was asked once.
        QCOMPARE(l.state.m_serverFlags & 0xFFu, 0u);
        QVERIFY(!(l.state.m_serverFlags & ServerFileSaved));
        QVERIFY(!QFile::exists(saved));
        QVERIFY(l.host.calls.isEmpty());
        // Gives a repeated request the time to arrive, so that the count of one below means
        // something.
        QTest::qWait(50);
        QCOMPARE(m_server->RequestCount(path) - before, 1);
        // The ending depends only on the answer, not on the kind. The limit is given in whole kB,
        // its bytes divided by 1024.
        const QString ending = slow ? QStringLiteral("The server did not answer within 0.3 seconds.")
            : answer == QLatin1String("oversize")
            ? QStringLiteral("The answer is larger than the %1 kB such an answer may hold.")
                  .arg(CServerLink::MaxReplyBytes(kind) / 1024)
            : QStringLiteral("The server answered 500 Internal Server Error.");
        QCOMPARE(dialogs.StatusTexts(), QStringList { QStringLiteral("Server request failed: %1 (%2)").arg(ending, name) });
    }

    // The calibration-information exchange repeats nothing without bound: a server that keeps
    // another description, answers the description with an error page, or sends a page that
    // merely holds "Desc=", is sent the description once per detection at most, and the dates
    // are asked for again only on a receipt.
    void descriptionIsSentOncePerDetection_data()
    {
        QTest::addColumn<QByteArray>("dates");   // the answer to the dates request
        QTest::addColumn<QByteArray>("receipt"); // the answer to what is sent
        QTest::addColumn<int>("requests");       // requests in all, over a second
        QTest::addColumn<QString>("status");
        // The tilde makes this differ from the logger's "Room 1", as on a server that hands the
        // description back just as it was sent. Sending it again would never make the two equal.
        const QByteArray other = "Desc=Room~1 %&% CalDate=12-03-2025 %&% CalDue=12-03-2026";
        // Three requests: the dates, the description, and the dates again after "OK". The second
        // reply still differs, but the description has already gone out for this detection, so it
        // ends there.
        QTest::newRow("another spelling kept") << other << QByteArray("OK") << 3 << QString();
        QTest::newRow("the description not stored")
            << QByteArray("Desc= %&% CalDate=12-03-2025") << QByteArray("OK") << 3 << QString();
        // Without a receipt the dates are not asked for again, so it ends after two requests.
        QTest::newRow("an error page for the description")
            << other << QByteArray("<html><body>error</body></html>") << 2
            << QStringLiteral("The server did not take what was sent for 1S000123: it answered \"error\".");
        // "Desc=" stands somewhere inside a page and not at its start, so the reply is refused
        // whole and no description is sent.
        QTest::newRow("a page that holds Desc=")
            << QByteArray("<html><body>\n<p>Desc=</p>\n</body></html>") << QByteArray("OK") << 1
            << QStringLiteral("The calibration dates from the server for 1S000123 are refused: the answer is no "
                              "calibration information.");
        QTest::newRow("only Desc=") << QByteArray("Desc=") << QByteArray("OK") << 3 << QString();
    }

    // Lets the exchange run for a fixed time instead of waiting for a number of replies, because
    // the fault looked for is one request too many. LoggerDetected() comes first, since it is what
    // allows the description to be sent once.
    void descriptionIsSentOncePerDetection()
    {
        QFETCH(QByteArray, dates);
        QFETCH(QByteArray, receipt);
        QFETCH(int, requests);
        QFETCH(QString, status);
        CFakeDialogService dialogs;
        Link l;
        l.host.SetCurrent(QStringLiteral("1S000123"), QStringLiteral("Room 1"));
        l.host.settings.modeCalUpdateEnable = 1;
        // The script answers the dates request (plain "GET") and what is sent (enciphered).
        m_server->SetTextForQuery(QStringLiteral("/update.php"), QStringLiteral(" GET"), dates);
        m_server->SetText(QStringLiteral("/update.php"), receipt);
        const auto cleared = qScopeGuard([this] { m_server->ClearQueryReplies(); });
        int sent = 0;
        const auto answerSends = connect(&l.link, &CServerLink::RequestFinished, this, [&](int kind, bool) {
            if (kind == CServerLink::KindDescription)
                ++sent;
        });
        // A refused exchange has to be signalled too, not only written in the status line; the
        // test expects one signal for the one line.
        QSignalSpy refused(&l.link, &CServerLink::RequestRefused);
        const int before = m_server->RequestCount(QStringLiteral("/update.php"));
        l.link.LoggerDetected(QStringLiteral("1S000123"));
        l.link.RequestCalibrationInfo(QStringLiteral("1S000123"));
        // Long enough for several rounds of the exchange if it went round.
        QTest::qWait(600);
        // The lambda writes to the local variable sent, which is gone before the link is, so the
        // connection must not outlast the count.
        disconnect(answerSends);
        QCOMPARE(m_server->RequestCount(QStringLiteral("/update.php")) - before, requests);
        QVERIFY(sent <= 1);
        QCOMPARE(l.state.m_serverFlags & 0xFFu, 0u);
        if (status.isEmpty()) {
            QVERIFY2(dialogs.StatusTexts().isEmpty(), qPrintable(dialogs.StatusTexts().join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(dialogs.StatusTexts(), QStringList { status });
            QCOMPARE(refused.size(), 1);
        }
        // Detected again, the logger's description may go once more.
        if (requests == 3) {
            const int again = m_server->RequestCount(QStringLiteral("/update.php"));
            l.link.LoggerDetected(QStringLiteral("1S000123"));
            l.link.RequestCalibrationInfo(QStringLiteral("1S000123"));
            QTest::qWait(600);
            QCOMPARE(m_server->RequestCount(QStringLiteral("/update.php")) - again, 3);
        }
    }

    // However a caller loops, requests about one logger stop at their bound within a minute,
    // and the refusal is said; another logger is not held up by it.
    void requestsPerLoggerAreBounded()
    {
        CFakeDialogService dialogs;
        Link l;
        // No logger is current in this test, so these replies lead neither to a status line nor to
        // a follow-up request. What is counted below comes from the loop alone.
        m_server->SetText(QStringLiteral("/update.php"), "CalDate=12-03-2025");
        const int before = m_server->RequestCount(QStringLiteral("/update.php"));
        const int bound = CServerLink::kMaxRequestsPerLoggerPerMinute;
        for (int i = 0; i < bound + 5; ++i)
            l.link.RequestCalibrationInfo(QStringLiteral("1S000123"));
        // Goes out although the first logger has used up its bound, which makes bound + 1 requests
        // at the server.
        l.link.RequestCalibrationInfo(QStringLiteral("1S000124"));
        // The five refused requests end with RequestFinished as well: bound + 5 from the loop and
        // one for the other logger.
        QVERIFY(l.WaitFinished(bound + 6));
        QTest::qWait(50);
        QCOMPARE(m_server->RequestCount(QStringLiteral("/update.php")) - before, bound + 1);
        const QString refused = QStringLiteral("Server request failed: more than %1 requests about this logger within "
                                               "a minute; this one was not sent. (the calibration dates of 1S000123)")
                                    .arg(bound);
        QCOMPARE(dialogs.StatusTexts(), QStringList(5, refused));
    }

    // The second server is running and could answer, so only the comparison with the configured
    // address keeps the request from it. Its flag must not stay set, as no reply will come.
    void addressesOffTheServerAreRefused()
    {
        CFakeDialogService dialogs;
        Link l;
        CTestHttpsServer other;
        QVERIFY(other.Start());
        l.link.ServerRequest(5, other.BaseUrl().resolved(QUrl(QStringLiteral("/list"))));
        QCOMPARE(l.state.m_serverFlags, 0u);
        QTest::qWait(50);
        QVERIFY(other.Requests().isEmpty());
        QCOMPARE(dialogs.statuses.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServerLink)
#include "tst_serverlink.moc"
