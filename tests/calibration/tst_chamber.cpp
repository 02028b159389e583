/*
 * Follows chamber lookup tables from raw JSON bytes to the CChamber object that holds them: first
 * the parser on its own, then loading from local files, then downloads from a test HTTPS server,
 * with a short check of the calibration holders at the end. Small builders make the JSON, and the
 * tests compare tables, debug messages, status texts and signals with what that JSON should give.
 * The tests share one temporary folder and the lookup table file in the home folder, while the
 * settings are reset before each test. An expected debug message has to be registered before the
 * call that emits it.
 */
#include "calibration/cchambertables.h"
#include "app/cmainapp.h"
#include "calibration/widgets/ccal.h"
#include "calibration/widgets/ccalreport.h"
#include "calibration/widgets/cchamber.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"
#include "mainwindow/widgets/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A table of rows × columns numbers; first is its first value, so tables can be told apart.
QJsonArray Table(int rows, int columns = 10, double first = 0)
{
    QJsonArray table;
    for (int r = 0; r < rows; ++r) {
        QJsonArray row;
        // Cells are numbered row by row without gaps: with 10 columns and first 1.5, row 23 column
        // 9 holds 1.5 + 23 * 10 + 9 = 240.5.
        for (int c = 0; c < columns; ++c)
            row.append(first + r * columns + c);
        table.append(row);
    }
    return table;
}

QByteArray Json(const QJsonObject& root)
{
    // The compact form of equal objects gives equal bytes, which lets the download tests compare a
    // saved file with a fresh ValidFile() call.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QJsonArray WithRow(QJsonArray table, int index, const QJsonValue& row)
{
    // The table came in by value, so the caller's array stays as it was. The index must already
    // exist, because this replaces a row and does not append one.
    table[index] = row;
    return table;
}

// "level/setpoint" of every table.
QStringList Names(const ChamberTableMap& tables)
{
    // The order is that of the map's own iteration, so expected lists must name levels and set
    // points in key order, as in L1/20, L1/40, L2/-10.
    QStringList names;
    for (auto level = tables.begin(); level != tables.end(); ++level)
        for (auto table = level->begin(); table != level->end(); ++table)
            names << level.key() + QLatin1Char('/') + QString::number(table.key());
    return names;
}

// Width is the column count and height the row count, the reverse of the argument order of
// Table(24, 10).
const QSize Size(10, 24);

} // namespace

// Chamber lookup tables: validation of the JSON form, the holder's file and download handling,
// and the two calibration data holders.
class TestChamber : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files of one test are still there in the next. Distinct
    // names keep the tests apart, and missing.json and none.json must not be written here, since
    // two tests rely on their absence.
    QTemporaryDir m_dir;

    QString WriteFile(const QString& name, const QByteArray& content)
    {
        return TestEnv::WriteFile(m_dir.filePath(name), content);
    }

    // Two levels with three tables, one of them at a negative set point. L1/20 starts at first and
    // L1/40 at first + 1, while L2/-10 starts at 0 whatever is passed; so the first cell of L1/20
    // tells which file is loaded.
    static QByteArray ValidFile(double first = 0)
    {
        return Json(QJsonObject { { QStringLiteral("L1"), QJsonObject { { QStringLiteral("20"), Table(24, 10, first) },
                                                                       { QStringLiteral("40"), Table(24, 10, first + 1) } } },
                                  { QStringLiteral("L2"), QJsonObject { { QStringLiteral("-10"), Table(24) } } } });
    }

    // Matches the whole text exactly and is used up by one message. An expected message that does
    // not come fails the test, so this both silences and checks.
    static void ExpectDebug(const char* text) { QTest::ignoreMessage(QtDebugMsg, text); }

private slots:
    // When this fails, Qt Test runs none of the test functions, so the others need not check the
    // folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs before each test function and each data row. Without it a table file path stored by one
    // test would be read by the next CChamber at construction.
    void init() { TestEnv::ResetSettings(); }

    void parse_data()
    {
        // Each row gives the file content, the tables that must survive as Names() lists them, and
        // the parser's messages in their exact order.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("messages");
        const QString L1 = QStringLiteral("L1");
        // Wraps set points in a file with the single level L1, for the cases where only the tables
        // matter.
        auto level = [&](const QJsonObject& setPoints) { return Json(QJsonObject { { L1, setPoints } }); };

        QTest::newRow("24 x 10") << level({ { QStringLiteral("20"), Table(24) } }) << QStringList { "L1/20" } << QStringList();
        QTest::newRow("23 rows") << level({ { QStringLiteral("20"), Table(23) } }) << QStringList()
                                 << QStringList { "Invalid table dimensions for level L1 set point 20" };
        QTest::newRow("25 rows") << level({ { QStringLiteral("20"), Table(25) } }) << QStringList()
                                 << QStringList { "Invalid table dimensions for level L1 set point 20" };
        // Row 5 has 9 cells instead of 10. One short row costs the whole table, not just that row.
        QTest::newRow("short row") << level({ { QStringLiteral("20"), WithRow(Table(24), 5, Table(1, 9).at(0)) } })
                                   << QStringList() << QStringList { "Invalid table dimensions for level L1 set point 20" };
        // A key that is no integer loses only its own table; the valid set point 20 beside it is
        // kept.
        QTest::newRow("set point abc") << level({ { QStringLiteral("abc"), Table(24) }, { QStringLiteral("20"), Table(24) } })
                                       << QStringList { "L1/20" } << QStringList { "Invalid set point abc for level L1" };
        QTest::newRow("set point 2.5") << level({ { QStringLiteral("2.5"), Table(24) } }) << QStringList()
                                       << QStringList { "Invalid set point 2.5 for level L1" };
        // The row with the text is dropped first, which leaves 23 of 24 rows, so the size check
        // then refuses the table as well. Hence two messages, in this order.
        QTest::newRow("text value drops the row")
            << level({ { QStringLiteral("20"), WithRow(Table(24), 3, QJsonArray { 1, 2, 3, 4, "x", 6, 7, 8, 9, 10 }) } })
            << QStringList()
            << QStringList { "Invalid value in table for level L1 set point 20", "Invalid table dimensions for level L1 set point 20" };
        // The counterpart of the case above: the bad row is the 25th, so dropping it leaves
        // exactly 24 and the table is accepted, though the message is still given.
        QTest::newRow("text value in an extra row")
            << level({ { QStringLiteral("20"), QJsonArray(Table(24)) << QJsonArray { "x" } } }) << QStringList { "L1/20" }
            << QStringList { "Invalid value in table for level L1 set point 20" };
        // Empty rows are passed over without a message and do not count: 26 entries, two of them
        // empty, still make 24 rows.
        QTest::newRow("empty rows are not rows")
            << level({ { QStringLiteral("20"), QJsonArray(Table(24)) << QJsonArray() << QJsonArray() } }) << QStringList { "L1/20" }
            << QStringList();
        // The last row is replaced by the number 5, so 23 real rows remain and the size message
        // follows the one about the row.
        QTest::newRow("row not an array") << level({ { QStringLiteral("20"), WithRow(Table(24), 23, 5) } }) << QStringList()
                                          << QStringList { "Row is not an array for level L1 set point 20",
                                                           "Invalid table dimensions for level L1 set point 20" };
        QTest::newRow("set point not an array")
            << level({ { QStringLiteral("30"), QJsonObject() }, { QStringLiteral("20"), Table(24) } }) << QStringList { "L1/20" }
            << QStringList { "Set point 30 is not an array for level L1" };
        // A malformed level is reported and skipped, and the levels after it are still read.
        QTest::newRow("level not an object")
            << Json(QJsonObject { { QStringLiteral("L0"), 3 }, { L1, QJsonObject { { QStringLiteral("20"), Table(24) } } } })
            << QStringList { "L1/20" } << QStringList { "Invalid format for level L0" };
        QTest::newRow("several levels") << ValidFile() << QStringList { "L1/20", "L1/40", "L2/-10" } << QStringList();
        // An array at the root is well-formed JSON, so it yields no tables and no message, yet
        // still counts as JSON in parse().
        QTest::newRow("root array") << QByteArray("[1, 2]") << QStringList() << QStringList();
        QTest::newRow("empty object") << QByteArray("{}") << QStringList() << QStringList();
    }

    void parse()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, messages);
        const CChamberTables::Result result = CChamberTables::Parse(content, Size);
        // The flag isJson tells only whether the content is well-formed; it has to be true even in
        // the rows where no table survives.
        QVERIFY(result.isJson);
        QCOMPARE(Names(result.tables), tables);
        QCOMPARE(result.messages, messages);
        // Whatever the input, a table that gets through has the full 24 x 10 shape, so code using
        // the result can index it by Size. In rows with no expected table the loops do nothing.
        for (const ChamberLevelTables& level : result.tables)
            for (const ChamberTable& table : level) {
                QCOMPARE(table.size(), 24);
                for (const QList<double>& row : table)
                    QCOMPARE(row.size(), 10);
            }
    }

    void parseKeepsValues()
    {
        // With first at 0.5 the L1/40 table starts at 0.5 + 1 = 1.5, and its last cell is 23 * 10
        // + 9 = 239 higher. The fraction shows that values are not cut to integers.
        const CChamberTables::Result result = CChamberTables::Parse(ValidFile(0.5), Size);
        const ChamberTable table = result.tables.value(QStringLiteral("L1")).value(40);
        QCOMPARE(table.at(0).at(0), 1.5);
        QCOMPARE(table.at(23).at(9), 1.5 + 239);
    }

    void parseRefusesNonJson_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("level,setpoint\n1,2\n");
        // The first 100 bytes end long before the closing brackets, as in a transfer that broke
        // off.
        QTest::newRow("cut off") << ValidFile().left(100);
    }

    void parseRefusesNonJson()
    {
        QFETCH(QByteArray, content);
        const CChamberTables::Result result = CChamberTables::Parse(content, Size);
        QVERIFY(!result.isJson);
        QVERIFY(result.tables.isEmpty());
        // IsJson() and Parse() must agree, as a caller may ask either one about the same content.
        QVERIFY(!CChamberTables::IsJson(content));
    }

    void loadStoresTablesAndAsksForRefresh()
    {
        MainWindow window;
        CMainApp* app = window.App();
        CChamber chamber(app);
        // The expected size is set and no refresh is asked for before any file has been loaded, so
        // the checks after the load show its effect alone.
        QCOMPARE(chamber.m_size, Size);
        QVERIFY(chamber.m_tables.isEmpty());
        QVERIFY(!window.m_requestRefresh);

        const QString path = WriteFile(QStringLiteral("tables.json"), ValidFile());
        chamber.LoadLookupTables(path);
        QCOMPARE(Names(chamber.m_tables), (QStringList { "L1/20", "L1/40", "L2/-10" }));
        QVERIFY(window.m_requestRefresh);
        // The path goes to the settings as well as to the object; the settings are what a later
        // CChamber reads at construction.
        QCOMPARE(app->m_settings.chamberLookupTableFile, path);
        QCOMPARE(chamber.m_file, path);

        // The same file again: still one table per set point.
        chamber.LoadLookupTables(path);
        QCOMPARE(Names(chamber.m_tables), (QStringList { "L1/20", "L1/40", "L2/-10" }));
    }

    // Whatever a later file lacks, the tables read before stay, and the refusal is said with
    // its reason: on the status line and by the signal.
    void badFileKeepsTables_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");
        QTest::newRow("not JSON") << QByteArray("not json") << "Invalid JSON format in downloaded data"
                                  << "Invalid JSON format in downloaded data";
        QTest::newRow("empty") << QByteArray() << "Invalid JSON format in downloaded data"
                               << "Invalid JSON format in downloaded data";
        QTest::newRow("root array") << QByteArray("[[1,2,3]]") << "No valid data parsed from JSON"
                                    << "No valid data parsed from JSON";
        // Here the two texts differ: the signal and the debug summary carry the bare message,
        // while the status line adds the parser's reason after a colon.
        QTest::newRow("no valid table") << Json(QJsonObject { { QStringLiteral("L1"), QJsonObject { { QStringLiteral("20"), Table(23) } } } })
                                        << "No valid data parsed from JSON"
                                        << "No valid data parsed from JSON: Invalid table dimensions for level L1 set point 20";
    }

    void badFileKeepsTables()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, status);
        MainWindow window;
        CMainApp* app = window.App();
        CChamber chamber(app);
        const QString good = WriteFile(QStringLiteral("good.json"), ValidFile());
        chamber.LoadLookupTables(good);
        // The good load has raised this flag. It must be cleared here, or the check after the bad
        // load could not tell who asked for the refresh.
        window.m_requestRefresh = false;
        const ChamberTableMap before = chamber.m_tables;

        CFakeDialogService dialogs;
        // Created after the good load, so the count of one below belongs to the refusal alone.
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        const QString bad = WriteFile(QStringLiteral("bad.json"), content);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        chamber.LoadLookupTables(bad);
        QCOMPARE(chamber.m_tables, before);
        QCOMPARE(chamber.m_size, Size);
        QCOMPARE(chamber.m_file, good);
        // The stored path must stay on the good file too, or the next start would read the refused
        // one and come up without tables.
        QCOMPARE(app->m_settings.chamberLookupTableFile, good);
        QVERIFY(!window.m_requestRefresh);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toString(), message);
        // Passing both values to one arg() call fills them in a single pass, so a percent sign in
        // the path is not taken for a placeholder.
        QCOMPARE(dialogs.StatusTexts(),
                 QStringList { QStringLiteral("The chamber lookup tables %1 are refused: %2").arg(bad, status) });
    }

    // A file with valid tables is taken; the tables it leaves out are said.
    void tablesLeftOutAreSaid()
    {
        MainWindow window;
        CChamber chamber(window.App());
        CFakeDialogService dialogs;
        QJsonObject file = QJsonDocument::fromJson(ValidFile()).object();
        // toObject() returns a copy, so the changed level has to be inserted into the file object
        // again. L2 then holds a good table at -10 and one with 23 rows at 30.
        QJsonObject level = file.value(QStringLiteral("L2")).toObject();
        level.insert(QStringLiteral("30"), Table(23));
        file.insert(QStringLiteral("L2"), level);
        const QString path = WriteFile(QStringLiteral("partly.json"), Json(file));
        chamber.LoadLookupTables(path);
        QCOMPARE(Names(chamber.m_tables), (QStringList { "L1/20", "L1/40", "L2/-10" }));
        QCOMPARE(dialogs.StatusTexts(),
                 QStringList { QStringLiteral("Chamber lookup tables left out of %1: Invalid table dimensions for level L2 "
                                              "set point 30").arg(path) });
    }

    void messagesGoToDebugOutput()
    {
        MainWindow window;
        CChamber chamber(window.App());
        const QString path = WriteFile(QStringLiteral("mixed.json"),
            Json(QJsonObject { { QStringLiteral("L1"), QJsonObject { { QStringLiteral("abc"), Table(24) },
                                                                     { QStringLiteral("20"), Table(23) } } } }));
        // Neither table is usable, so both reasons must appear in the debug output besides the
        // final summary.
        ExpectDebug("Invalid table dimensions for level L1 set point 20");
        ExpectDebug("Invalid set point abc for level L1");
        ExpectDebug("No valid data parsed from JSON");
        chamber.LoadLookupTables(path);

        // The spy starts only now, so the earlier refusal of mixed.json is not in its count.
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        ExpectDebug("Invalid JSON format in downloaded data");
        chamber.LoadLookupTables(WriteFile(QStringLiteral("text.json"), "no"));
        QCOMPARE(finished.size(), 1);
    }

    void unreadableOrOversizedFileIsRefused()
    {
        MainWindow window;
        CChamber chamber(window.App());
        chamber.LoadLookupTables(m_dir.filePath(QStringLiteral("missing.json")));
        // A folder is passed instead of a file. Like the missing file before it, it must leave the
        // tables empty.
        chamber.LoadLookupTables(m_dir.path());
        QVERIFY(chamber.m_tables.isEmpty());

        // Valid JSON padded with blanks past the cap: refused unread.
        QByteArray big = ValidFile();
        // Brings the size to MaxBytes + 1. Trailing blanks are allowed in JSON, so the size is the
        // only ground for refusal.
        big += QByteArray(CChamberTables::MaxBytes + 1 - big.size(), ' ');
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Lookup table file too large")));
        chamber.LoadLookupTables(WriteFile(QStringLiteral("big.json"), big));
        QVERIFY(chamber.m_tables.isEmpty());
        QVERIFY(!window.m_requestRefresh);

        // Exactly at the cap it is read.
        big.chop(1);
        chamber.LoadLookupTables(WriteFile(QStringLiteral("atcap.json"), big));
        // Counts levels, not tables: L1 and L2 make 2, although the file holds three tables.
        QCOMPARE(chamber.m_tables.size(), 2);
    }

    void constructionReadsTheLastFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("levels");
        QTest::newRow("valid") << ValidFile() << 2;
        // Well-formed JSON with a 1 x 1 table, so the file can be read but no level is left.
        QTest::newRow("no valid table") << QByteArray("{\"L1\": {\"20\": [[1]]}}") << 0;
        // Empty content stands for a file that does not exist: the test then stores a path it
        // never writes.
        QTest::newRow("missing") << QByteArray() << 0;
    }

    void constructionReadsTheLastFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, levels);
        MainWindow window;
        CMainApp* app = window.App();
        // Has to be set before the CChamber is made, because the constructor is what reads the
        // file.
        app->m_settings.chamberLookupTableFile =
            content.isEmpty() ? m_dir.filePath(QStringLiteral("none.json")) : WriteFile(QStringLiteral("last.json"), content);
        CChamber chamber(app);
        QCOMPARE(chamber.m_levelCount, levels);
        QCOMPARE(chamber.m_tables.size(), levels);
        // A file without tables must not shrink the expected size: a later good file is still taken.
        QCOMPARE(chamber.m_size, Size);
        chamber.LoadLookupTables(WriteFile(QStringLiteral("later.json"), ValidFile()));
        QCOMPARE(chamber.m_tables.size(), 2);
    }

    void downloads()
    {
        CTestHttpsServer server;
        QVERIFY(server.Start());
        QByteArray big = ValidFile(7);
        // Valid tables padded to 10 bytes over the cap. They start at 7, so if they were wrongly
        // accepted the check for 3.0 at the end would show it.
        big += QByteArray(CChamberTables::MaxBytes + 10 - big.size(), ' ');
        server.SetText(QStringLiteral("/tables.json"), ValidFile(3));
        server.SetText(QStringLiteral("/text.json"), "<html>maintenance</html>");
        server.SetText(QStringLiteral("/big.json"), big);
        // The body is a valid table file sent with status 500, so only the status can be the
        // reason to refuse it.
        server.SetText(QStringLiteral("/broken.json"), ValidFile(5), 500);

        MainWindow window;
        // The window's own timers would take the refresh request while the downloads wait.
        for (QTimer* timer : window.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            timer->stop();
        CMainApp* app = window.App();
        CChamber chamber(app);
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        // Sends the request through the chamber's own network manager, so the reply takes the same
        // way as a real download. The spy exists before the request starts, so the finish cannot
        // be missed; the result is false when nothing finishes within 10 seconds. The checks after
        // each call expect the chamber to have dealt with the reply by then.
        auto fetch = [&](const QString& path) {
            QNetworkRequest request(server.BaseUrl().resolved(QUrl(path)));
            request.setSslConfiguration(CTestHttpsServer::ClientConfiguration());
            QSignalSpy done(chamber.m_network, &QNetworkAccessManager::finished);
            chamber.m_network->get(request);
            return done.wait(10000);
        };
        const QString home = CChamber::HomeFilePath();
        QCOMPARE(home, QDir::homePath() + QStringLiteral("/Pemto_lookup_tables.json"));
        // A file left from an earlier run would make the checks that nothing was saved fail for
        // the wrong reason.
        QFile::remove(home);

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Download failed: ")));
        QVERIFY(fetch(QStringLiteral("/missing.json")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Download failed: ")));
        QVERIFY(fetch(QStringLiteral("/broken.json"))); // an error page is no data
        QVERIFY(!QFileInfo::exists(home));
        QVERIFY(chamber.m_tables.isEmpty());
        // Each failed download is said.
        QCOMPARE(finished.size(), 2);
        QVERIFY(finished.at(1).at(1).toString().startsWith(QLatin1String("Download failed: ")));

        ExpectDebug("Invalid JSON format in downloaded data");
        QVERIFY(fetch(QStringLiteral("/text.json")));
        QCOMPARE(finished.size(), 3);
        QCOMPARE(finished.at(2).at(0).toBool(), false);
        // Content that is not JSON must be refused before it is written, so there is still no
        // file.
        QVERIFY(!QFileInfo::exists(home));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Saved downloaded JSON to ")));
        {
            // The refresh is asked for, not yet run: the window's timers wait until it is seen.
            const auto held = TestEnv::HoldTimers({ &window, window.App() });
            QVERIFY(fetch(QStringLiteral("/tables.json")));
            QVERIFY(window.m_requestRefresh);
        }
        // After a good download the saved copy counts as the current file, in the object and in
        // the settings, just as if it had been loaded from disk.
        QCOMPARE(chamber.m_file, home);
        QCOMPARE(app->m_settings.chamberLookupTableFile, home);
        QCOMPARE(chamber.m_tables.value(QStringLiteral("L1")).value(20).at(0).at(0), 3.0);
        QFile saved(home);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file holds the served bytes unchanged, not a rewritten form of the parsed tables.
        QCOMPARE(saved.readAll(), ValidFile(3));
        saved.close();

        // Over the cap: refused before parsing; the saved file and the tables stay.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Download refused")));
        QVERIFY(fetch(QStringLiteral("/big.json")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), ValidFile(3));
        saved.close();
        QCOMPARE(chamber.m_tables.value(QStringLiteral("L1")).value(20).at(0).at(0), 3.0);
        // There were three signals before the good download, so that one and the oversized one
        // together add exactly one.
        QCOMPARE(finished.size(), 4);
    }

    void downloadThatCannotBeSavedLeavesNoHalfFile()
    {
        CTestHttpsServer server;
        QVERIFY(server.Start());
        server.SetText(QStringLiteral("/tables.json"), ValidFile());
        const QString home = CChamber::HomeFilePath();
        QFile::remove(home);
        QVERIFY(QDir().mkpath(home)); // a folder in the way: the file cannot be written

        MainWindow window;
        CChamber chamber(window.App());
        QNetworkRequest request(server.BaseUrl().resolved(QUrl(QStringLiteral("/tables.json"))));
        request.setSslConfiguration(CTestHttpsServer::ClientConfiguration());
        // Connected before the request is sent, so that even a fast reply is counted.
        QSignalSpy done(chamber.m_network, &QNetworkAccessManager::finished);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Failed to save JSON: ")));
        chamber.m_network->get(request);
        QVERIFY(done.wait(10000));
        QVERIFY(chamber.m_tables.isEmpty());
        QVERIFY(QFileInfo(home).isDir());
        // Nothing may be left inside the folder either, such as a partly written file.
        QVERIFY(QDir(home).isEmpty());
        // rmdir() removes only an empty folder. It must go, since the next test writes a file at
        // this same path.
        QVERIFY(QDir().rmdir(home));
    }

    // On a full disk the tables saved before stay as they were, with no stage file beside them,
    // and the failure gives the reason.
    void downloadOnAFullDiskKeepsTheEarlierFile()
    {
        CTestHttpsServer server;
        QVERIFY(server.Start());
        server.SetText(QStringLiteral("/tables.json"), ValidFile(3));
        const QString home = CChamber::HomeFilePath();
        // The earlier file starts at 1 and the served one at 3, so the comparison at the end can
        // tell which of them is on disk.
        TestEnv::WriteFile(home, ValidFile(1));

        MainWindow window;
        for (QTimer* timer : window.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            timer->stop();
        CChamber chamber(window.App());
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        QNetworkRequest request(server.BaseUrl().resolved(QUrl(QStringLiteral("/tables.json"))));
        request.setSslConfiguration(CTestHttpsServer::ClientConfiguration());
        QSignalSpy done(chamber.m_network, &QNetworkAccessManager::finished);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Failed to save JSON: ")));
        {
            // The limit object lives only in this block. The wait has to be inside it, because the
            // file is written when the reply arrives, not when the request is sent.
            const FileSizeLimit disk(50);
            chamber.m_network->get(request);
            QVERIFY(done.wait(10000));
        }
        QCOMPARE(finished.size(), 1);
        // Compares all the signal's arguments at once: the failure flag, then the message with the
        // system's reason at its end.
        QCOMPARE(finished.first(), QVariantList({ false, QStringLiteral("Failed to save JSON: ") + FileSizeLimit::Reason() }));
        QCOMPARE(TestEnv::ReadFile(home), ValidFile(1));
        // The pattern starts with a dot, and entryList() leaves out such names on Unix unless
        // QDir::Hidden is given; without that flag the list would be empty in any case.
        QCOMPARE(QDir(QFileInfo(home).absolutePath()).entryList({ QStringLiteral(".Pemto_lookup_tables*") }, QDir::Files | QDir::Hidden),
                 QStringList());
        QFile::remove(home);
    }

    void calibrationHolders()
    {
        MainWindow window;
        CMainApp* app = window.App();
        QVERIFY(window.m_calReport);
        // As its Qt parent, the application object deletes the report holder, so the window must
        // not do so as well.
        QCOMPARE(window.m_calReport->parent(), app);
        QCOMPARE(window.m_calReport->m_autoReport, 0);
        QCOMPARE(window.m_calReport->m_flags, quint16(1));
        QCOMPARE(window.m_calReport->m_flagLists[1], QList<bool>(32, true));

        // A value other than 0 is set first, so that the 0 found afterwards can only come from
        // constructing CCal.
        app->m_settings.calibrationData.temperature.nbPoint = 5;
        CCal cal(app);
        QCOMPARE(app->m_settings.calibrationData.temperature.nbPoint, 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code must be
// included here; without it the test would not link, and Qt Test finds the slots through that
// meta-object.
QTEST_MAIN(TestChamber)
#include "tst_chamber.moc"
