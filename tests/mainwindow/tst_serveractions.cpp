/*
 * Drives the main window's calibration and update actions against an HTTPS server running inside
 * the test process, and checks both the requests that arrive and what the user is told. One server
 * serves the whole run, so its request counts keep growing and tests compare them with a count
 * taken just before the action. Each test sets the reply first, then builds a window, triggers an
 * action and waits for the pending flags, a message or a request. A fake dialog service records
 * the texts, except where the size of a real message box is measured. One test passes text
 * straight to the application object and needs no request.
 */
#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "server/cdownloader.h"
#include "server/cserverlink.h"
#include "mainwindow/widgets/cguidialogservice.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/curlopener.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QUrlQuery>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// The window's server actions reach the server link through the application object.
class TestServerActions : public QObject
{
    Q_OBJECT

    CTestHttpsServer* m_server = nullptr;

private slots:
    // Runs once before all tests. The server has to be listening before init() asks for its base
    // URL.
    void initTestCase()
    {
        // The test object is the parent, so Qt deletes the server together with it.
        m_server = new CTestHttpsServer(this);
        // A failure here makes QtTest skip the test functions, which could not work without a
        // server.
        QVERIFY(m_server->Start());
    }

    // QtTest calls this before each test function and each data row, so a calibration reply set by
    // one row is gone before the next.
    void init()
    {
        TestEnv::ResetSettings();
        TestEnv::WriteServerConfig(m_server->BaseUrl().toString(), QStringLiteral("0123456789ABCDEF"));
        m_server->ClearQueryReplies();
        // The calibration path answers 404 until a test sets something else.
        // getCalibrationDatesAsksForTheCurrentLogger relies on this: the failed answer still ends
        // its request.
        m_server->SetText(QStringLiteral("/update.php"), "Not Found", 404);
    }

    // The window with a logger of its own as the current record.
    static void MakeCurrent(MainWindow& window, const QString& serial)
    {
        // QtTest does not run this helper as a test, because it runs just the slots without
        // parameters.
        LoggerEntry record;
        record.m_serial = serial;
        window.App()->m_loggers.append(record);
        // The new record is the last one, so its index is the size less one: with no records
        // before, the size is 1 and the index 0. The append has to come first.
        window.App()->m_currentIndex = int(window.App()->m_loggers.size()) - 1;
    }

    // What "Get Calibration Dates" is answered with, and what the window says of it: the dates
    // of a whole answer (compressed or not) are shown; anything else is said on the status line
    // in words that are true, never dropped: no answer at all, a page, "Not Found" with a
    // success status, a date no logger can hold (it would be stored as none), a redirect that
    // goes round in a loop, an answer that inflates past what such an answer may hold, one that
    // does not inflate, or one in an encoding that was not asked for.
    void calibrationDatesAnswersAreSaid_data()
    {
        // With status 302 the body column holds the redirect's target instead of a body. The
        // encoding column also takes two words that are no encodings, gzip-cut and gzip-plain,
        // which the test turns into damaged answers labelled gzip.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("encoding"); // the body is compressed as it says
        QTest::addColumn<QString>("said");        // empty: the dates are shown
        // Fields are parted by %&% and dates are day-month-year, so CalDue=15-03-2026 has to show
        // as 15 March 2026.
        const QByteArray good = "Desc=Cold room %&% CalDate=15-03-2025 %&% CalDue=15-03-2026";
        const QString refused = QStringLiteral("The calibration dates from the server for 1S000123 are refused: ");
        QTest::newRow("the answer") << 200 << good << QByteArray() << QString();
        QTest::newRow("the answer, compressed") << 200 << good << QByteArray("gzip") << QString();
        QTest::newRow("the answer, deflated") << 200 << good << QByteArray("deflate") << QString();
        QTest::newRow("empty") << 200 << QByteArray() << QByteArray() << refused + QStringLiteral("the answer is empty.");
        QTest::newRow("204 no content") << 204 << QByteArray() << QByteArray() << refused + QStringLiteral("the answer is empty.");
        QTest::newRow("random bytes") << 200 << QByteArray("\x93\x01k\xfe\x7fZ", 6) << QByteArray()
                                      << refused + QStringLiteral("the answer is no calibration information.");
        QTest::newRow("Not Found with 200") << 200 << QByteArray("Not Found") << QByteArray()
                                            << refused + QStringLiteral("the answer is no calibration information.");
        // 1999 is the last year below the range. The due date beside it is within the range, so
        // the refusal can come from CalDate alone.
        QTest::newRow("a date of 1999") << 200 << QByteArray("Desc=x %&% CalDate=01-06-1999 %&% CalDue=01-06-2026")
                                        << QByteArray()
                                        << refused + QStringLiteral("CalDate = \"01-06-1999\" is outside the years a logger holds (2000 to 2255)");
        // The other edge: 2256 is the first year above the range, with a valid CalDate beside it.
        QTest::newRow("a due date of 2256") << 200 << QByteArray("Desc=x %&% CalDate=01-06-2025 %&% CalDue=01-06-2256")
                                            << QByteArray()
                                            << refused + QStringLiteral("CalDue = \"01-06-2256\" is outside the years a logger holds (2000 to 2255)");
        // CalDate is left out, so the refusal has to name CalDue without a first date to go by.
        QTest::newRow("a due date of 9999") << 200 << QByteArray("Desc=x %&% CalDue=31-12-9999") << QByteArray()
                                            << refused + QStringLiteral("CalDue = \"31-12-9999\" is outside the years a logger holds (2000 to 2255)");
        // The path redirects to itself, so no answer ever comes and the downloader's own bound has
        // to end the request. The text names the last address, hence the base URL of this run's
        // server.
        QTest::newRow("a loop of redirects") << 302 << QByteArray("/update.php") << QByteArray()
                                             << QStringLiteral("Server request failed: The server sent the request on 5 times without "
                                                               "answering it (last to %1/update.php): a loop of redirects, not followed "
                                                               "further. (the calibration dates of 1S000123)")
                                                    .arg(m_server->BaseUrl().toString());
        // 1,048,576 equal bytes are 64 times the 16 kB allowed, yet compress to very little. The
        // row passes only if the limit is applied to the inflated size, not to the bytes received.
        QTest::newRow("a megabyte compressed into a few") << 200 << QByteArray(1024 * 1024, 'x') << QByteArray("gzip")
                                                          << QStringLiteral("Server request failed: The answer is larger than the 16 kB "
                                                                            "such an answer may hold. (the calibration dates of 1S000123)");
        // The body here is a placeholder: the test sends the first half of a real gzip stream in
        // its place.
        QTest::newRow("compressed, cut") << 200 << QByteArray("cut") << QByteArray("gzip-cut")
                                         << QStringLiteral("Server request failed: The server's compressed answer cannot be read: it "
                                                           "is cut short. (the calibration dates of 1S000123)");
        // The text is sent as it is under a gzip label. The words after "cannot be read" are
        // zlib's own message for a wrong header.
        QTest::newRow("compressed, not gzip") << 200 << QByteArray("plain text") << QByteArray("gzip-plain")
                                              << QStringLiteral("Server request failed: The server's compressed answer cannot be "
                                                                "read: incorrect header check. (the calibration dates of 1S000123)");
        // The body is the valid, uncompressed answer and just its label is wrong, so the refusal
        // has to come from the label.
        QTest::newRow("an encoding not asked for") << 200 << good << QByteArray("br")
                                                   << QStringLiteral("Server request failed: The server sent its answer in an encoding "
                                                                     "that was not asked for (br). (the calibration dates of 1S000123)");
    }

    // Builds the reply the row describes, triggers the action once, then checks either the two
    // dates or the exact status text.
    void calibrationDatesAnswersAreSaid()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, encoding);
        QFETCH(QString, said);
        const QString path = QStringLiteral("/update.php");
        CTestHttpsServer::Reply reply(status, body);
        // The special words are handled before the last branch, which passes the encoding to
        // Compressed() as a real one.
        if (status == 302) {
            reply.body.clear();
            // The target moves from the body column to the reply's location, and the redirect
            // itself goes out with an empty body.
            reply.location = body;
        } else if (encoding == "gzip-cut") {
            const QByteArray whole = CTestHttpsServer::Compressed(QByteArray(4000, 'd'), "gzip");
            // Half of a valid stream begins correctly and then stops, so inflating starts well and
            // finds no end.
            reply.body = whole.left(whole.size() / 2);
            reply.contentEncoding = "gzip";
        } else if (encoding == "gzip-plain") {
            reply.contentEncoding = "gzip";
        } else if (encoding == "br") {
            reply.contentEncoding = encoding;
        } else if (!encoding.isEmpty()) {
            reply.body = CTestHttpsServer::Compressed(body, encoding);
            reply.contentEncoding = encoding;
        }
        m_server->SetReply(path, reply);
        CFakeDialogService dialogs;
        MainWindow window;
        MakeCurrent(window, QStringLiteral("1S000123"));
        QDateEdit* due = window.Form()->m_dateEditConfCalDue;
        // A date that occurs in no row: if it is still there at the end, nothing was written to
        // the field.
        due->setDate(QDate(2024, 1, 1));
        const int before = m_server->RequestCount(path);
        window.Form()->m_actionGetCalibrationDates->trigger();
        // Both conditions are needed. The flags alone could be zero before anything was sent, and
        // the count alone rises while the answer is still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(window.App()->m_serverFlags == 0u && m_server->RequestCount(path) > before, 10000);
        if (said.isEmpty()) {
            QTRY_COMPARE(due->date(), QDate(2026, 3, 15));
            QCOMPARE(window.Form()->m_dateEditConfCalDate->date(), QDate(2025, 3, 15));
            // A shown date is not enough: the status line must not report a refusal or failure as
            // well.
            const QStringList statuses = dialogs.StatusTexts();
            QVERIFY2(std::none_of(statuses.cbegin(), statuses.cend(),
                                  [](const QString& t) { return t.contains(QLatin1String("refused")) || t.contains(QLatin1String("failed")); }),
                     qPrintable(statuses.join(u'|')));
            return;
        }
        // The whole text is compared, not a part of it, so a changed wording in the program has to
        // be changed in the rows too.
        QTRY_VERIFY2(dialogs.StatusTexts().contains(said), qPrintable(dialogs.StatusTexts().join(u'|')));
        QCOMPARE(due->date(), QDate(2024, 1, 1)); // nothing shown as a date
        // A loop is followed a few steps, not some fifty.
        if (status == 302)
            QVERIFY(m_server->RequestCount(path) - before <= CDownloader::kMaxRedirects + 1);
    }

    // The bound on what the program asks by itself about a logger in a minute never refuses
    // what the user asks: every click goes out.
    void everyClickOfTheUserIsSent()
    {
        CFakeDialogService dialogs;
        // Replaces the 404 set by init(), so each click gets a complete answer.
        m_server->SetText(QStringLiteral("/update.php"), "Desc=x %&% CalDate=15-03-2025 %&% CalDue=15-03-2026");
        MainWindow window;
        MakeCurrent(window, QStringLiteral("1S000124"));
        const int before = m_server->RequestCount(QStringLiteral("/update.php"));
        // Three more than the bound, so the last three clicks would be refused if it applied to
        // the user's clicks.
        const int clicks = CServerLink::kMaxRequestsPerLoggerPerMinute + 3;
        for (int i = 0; i < clicks; ++i) {
            window.Form()->m_actionGetCalibrationDates->trigger();
            // The count has to rise by exactly one per click: after the first click (i = 0) it is
            // before + 1.
            QTRY_COMPARE(m_server->RequestCount(QStringLiteral("/update.php")), before + i + 1);
            // The next click waits until this answer is dealt with, so no click falls into a
            // request still pending.
            QTRY_COMPARE(window.App()->m_serverFlags, 0u);
        }
        // Looks for the words of the per-minute refusal, in case a click was sent and the bound
        // was reported all the same.
        for (const QString& text : dialogs.StatusTexts())
            QVERIFY2(!text.contains(QLatin1String("within a minute")), qPrintable(text));
    }

    // A check for updates asked for by hand is answered whatever the answer holds, one line
    // included, and it is over once answered: Cancel on an offered version ends it too, so the
    // debug page's check after it (not one by hand) says nothing of an equal version.
    void updateCheckByHandIsAnsweredOnce_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        // Built from the program's own version, so the rows stay right when that version changes.
        const QByteArray own = QByteArray("Ver=") + PemtoVersion;
        QTest::newRow("own version, one line") << own << QStringLiteral("This application is up to date: ") + QString::fromLatin1(PemtoVersion);
        QTest::newRow("own version, one line ended") << own + "\n" << QStringLiteral("This application is up to date: ") + QString::fromLatin1(PemtoVersion);
        QTest::newRow("another version, one line, cancelled") << QByteArray("Ver=9.0.0")
                                                              << QStringLiteral("This new version is available: 9.0.0\n Do you want this upgrade ?");
        QTest::newRow("another version, cancelled") << QByteArray("Ver=9.0.0\nnotes")
                                                    << QStringLiteral("This new version is available: 9.0.0\n Do you want this upgrade ?");
        // Without "Ver=" the text is no version, and it is passed on to the user under a heading.
        QTest::newRow("one line of something else") << QByteArray("Maintenance")
                                                    << QStringLiteral("Upgrade information not found on the server:\n Maintenance");
    }

    // Two checks in one window: the first by hand, which must give one message, the second from
    // the debug page, which must add none.
    void updateCheckByHandIsAnsweredOnce()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        CFakeDialogService dialogs;
        // The reply to the question whether to upgrade, for the rows that offer another version.
        dialogs.answers = { CDialogService::Cancel };
        const QString path = QLatin1String(CServerLink::UpdateTextPath);
        m_server->SetText(path, reply);
        MainWindow window;
        window.Form()->m_actionCheckForUpdates->trigger();
        // Compares the complete list, so a second message fails the test as much as a wrong one.
        QTRY_COMPARE(dialogs.MessageTexts(), QStringList { said });
        // If this flag stayed set, the debug page's check below would count as one by hand and
        // report the equal version.
        QVERIFY(!window.App()->m_manualUpdateCheck);

        m_server->SetText(path, QByteArray("Ver=") + PemtoVersion + "\nnotes");
        const int before = m_server->RequestCount(path);
        window.Form()->m_pushButtonDebugCheckUpgrade->click();
        QTRY_COMPARE(m_server->RequestCount(path), before + 1);
        // The count rises when the request reaches the server, before the window has the answer.
        // The pause gives an unwanted message time to appear.
        QTest::qWait(100);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // The same pair of checks for an answer of two lines, here counting the requests to all paths,
    // so the debug check may send just one request in total.
    void checkForUpdatesFromTheMenuReportsUpToDate()
    {
        CFakeDialogService dialogs;
        m_server->SetText(QLatin1String(CServerLink::UpdateTextPath), QByteArray("Ver=") + PemtoVersion + "\nnotes");
        MainWindow window;
        window.Form()->m_actionCheckForUpdates->trigger();
        QTRY_COMPARE(dialogs.MessageTexts(), QStringList { (QStringLiteral("This application is up to date: ") + QString::fromLatin1(PemtoVersion)) });
        QVERIFY(!window.App()->m_manualUpdateCheck);

        // The debug page's check is not a manual one: an equal version says nothing.
        const int before = m_server->Requests().size();
        window.Form()->m_pushButtonDebugCheckUpgrade->click();
        QTRY_COMPARE(m_server->Requests().size(), before + 1);
        QTest::qWait(100);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // Checks the request itself: none without a current logger, and one with the right contents
    // once there is one.
    void getCalibrationDatesAsksForTheCurrentLogger()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        QCOMPARE(app->m_serverFlags, 0u);
        const int before = m_server->Requests().size();
        window.Form()->m_actionGetCalibrationDates->trigger(); // no current logger: nothing
        // Nothing can be waited for when nothing should happen, so a fixed pause gives a wrong
        // request time to arrive.
        QTest::qWait(50);
        QCOMPARE(m_server->Requests().size(), before);

        LoggerEntry record;
        record.m_serial = QStringLiteral("1S000123");
        app->m_loggers.append(record);
        app->m_currentIndex = 0;
        window.Form()->m_actionGetCalibrationDates->trigger();
        // Compared without waiting: the action sets the flag before it returns, so the window
        // counts as busy from the click on.
        QCOMPARE(app->m_serverFlags, quint32(ServerCalInfoPending));
        QTRY_COMPARE(m_server->Requests().size(), before + 1);
        // The parameter is decoded before the comparison, so the escaping of spaces and slashes in
        // the address does not matter.
        QCOMPARE(QUrlQuery(m_server->Requests().last()).queryItemValue(QStringLiteral("set"), QUrl::FullyDecoded),
                 QStringLiteral("PATH=/var/www/html/Pemto/calCert/ SERIAL=1S000123 GET"));
        QTRY_COMPARE(app->m_serverFlags, 0u); // the 404 answer is reported, nobody waits
    }

    // Sets the pending flag by hand and calls ReadFromServer directly, in place of a request and
    // its answer.
    void receivedCoefficientsAreReadIntoTheSettings()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        LoggerEntry record;
        record.m_serial = QStringLiteral("1S000123");
        app->m_loggers.append(record);
        app->m_currentIndex = 0;
        // Coefficients are a calibration file: one that names no sensor is refused, one of the
        // current logger is read.
        app->m_serverFlags = ServerCoefficientsPending;
        // This text has both dates but names no sensor. It must end the pending state, yet leave
        // the stored dates invalid and show no message.
        app->ReadFromServer(QStringLiteral("[Settings]\ncalDate=03/12/2025\ncalDue=03/12/2026\n"));
        QCOMPARE(app->m_serverFlags, 0u);
        QVERIFY(!app->m_settings.calibrationData.calDate.isValid());
        QVERIFY(dialogs.messages.isEmpty());

        // The refused text cleared the flag, so it is set again before the second one is read.
        app->m_serverFlags = ServerCoefficientsPending;
        app->ReadFromServer(QString::fromUtf8(CalibrationServer::Ini(QStringLiteral("1S000123"))));
        QCOMPARE(app->m_serverFlags, 0u);
        QCOMPARE(app->m_settings.calibrationData.sensorId, QStringLiteral("1S000123"));
        QCOMPARE(app->m_settings.calibrationData.temperature.nbPoint, 3);
        QCOMPARE(app->m_settings.calibrationData.temperature.coeff[2], 3.0);
        // The dates shown are the ones the set took from the calibration page.
        const QString due = app->m_settings.calibrationData.calDue.toString(QStringLiteral("dd/MM/yyyy"));
        // One message in all: the refused text added none, and the accepted one reports its due
        // date.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.endsWith(QStringLiteral("The due calibration date is: ") + due));
    }

    // What the server sends as its update text reaches the user without markup, in a few short
    // lines, in a box that fits the screen; an answer larger than an update text may be is not
    // read, and says so.
    void updateTextFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("begins"); // how the box's text begins
        // 300 paragraphs of about 120 bytes make some 36 kB. That is below the 64 kB limit, so the
        // page is read and has to be shortened, not refused.
        QByteArray page = "<html><head><title>Maintenance</title></head><body>\n";
        for (int i = 0; i < 300; ++i)
            page += "<p>Line " + QByteArray::number(i) + " of a page the web server sends while the update "
                    "text is away for maintenance, with <b>markup</b> in it.</p>\n";
        page += "</body></html>\n";
        QTest::newRow("a page of some 30 kB")
            << page << QStringLiteral("Upgrade information not found on the server:\n Maintenance\nLine 0 of a page");
        // Line breaks become spaces, so the page's first 8000 bytes all stand on the version's own
        // line. This tests the bound on a line's length, where the row above tests the number of
        // lines.
        QTest::newRow("a version with a page after it")
            << ("Ver=1.27.00 " + page.left(8000).replace('\n', ' ') + "\nnotes")
            << QStringLiteral("This new version is available: 1.27.00 Maintenance Line 0");
        // 16 times the 64 kB allowed: the box has to give the reason and none of the contents.
        QTest::newRow("a page of 1 MB") << QByteArray(1024 * 1024, 'x')
                                        << QStringLiteral("Upgrade information not found on the server:\n The answer is "
                                                          "larger than the 64 kB such an answer may hold.");
        QTest::newRow("an empty answer") << QByteArray()
                                         << QStringLiteral("Upgrade information not found on the server:\n its answer is empty.");
    }

    // Uses the real dialog service, because the size of a real message box is what counts here.
    void updateTextFitsTheScreen()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, begins);
        // Addresses the program wants to open end in this handler, so no browser starts during the
        // test.
        CUrlOpener::SetHandler([](const QUrl&) { return true; });
        // A failed check returns from the function early. The guard removes the handler on that
        // way out too.
        const auto handler = qScopeGuard([] { CUrlOpener::SetHandler({}); });
        m_server->SetText(QLatin1String(CServerLink::UpdateTextPath), reply);
        MainWindow window;
        // Stops the window's own timers, so none of their work runs while the test waits for the
        // box.
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        window.show();
        CGuiDialogService gui;
        gui.SetWindow(&window);
        CDialogService* const previous = CDialogService::Install(&gui);
        // Declared after gui, so it runs before gui is destroyed and the installed service never
        // points to a dead object.
        const auto restore = qScopeGuard([previous] { CDialogService::Install(previous); });
        QString text;
        QRect box;
        QRect screen;
        QTimer watch;
        // A modal box holds up the code that opened it until it is answered, so a timer has to
        // find, measure and close it.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible())
                return;
            // Text and sizes are copied before the click, since the box may be gone after it.
            text = shown->text();
            box = shown->frameGeometry();
            screen = shown->screen()->availableGeometry();
            // Cancel declines an offered version. A box that just informs has no such button and
            // is closed with Ok.
            QAbstractButton* cancel = shown->button(QMessageBox::Cancel);
            (cancel ? cancel : shown->button(QMessageBox::Ok))->click();
        });
        watch.start(20);
        window.Form()->m_actionCheckForUpdates->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
        // Prints the first 300 characters at most, as the text could be a whole page when this
        // fails.
        QVERIFY2(text.startsWith(begins), qPrintable(text.left(300)));
        QVERIFY2(!text.contains(QLatin1Char('<')), qPrintable(text));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The three extra lines leave room for the program's own words around the server's text,
        // such as the heading that comes first.
        QVERIFY2(lines.size() <= CServerLink::kUpdateTextLines + 3, qPrintable(text));
        // The 40 extra characters do the same within a line, where the program's words and the
        // server's can share it.
        for (const QString& line : lines)
            QVERIFY2(line.size() <= CServerLink::kUpdateLineChars + 40, qPrintable(line));
        // Where it stands follows the window; its size is the text's: it fits the screen.
        QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                      .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                                      .arg(screen.width()).arg(screen.height())));
    }
};

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestServerActions)
#include "tst_serveractions.moc"
