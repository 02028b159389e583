/*
 * Checks data file naming, logger model detection and text export by comparing results with fixed
 * literals. The _data slots fill tables whose rows are fed one at a time to the slot of the same
 * name, while the other tests state their cases inline. Naming checks compare paths under a home
 * folder that the tests never create; the rest work with real files in temporary folders. The
 * clock and local zone are pinned before each run, so expected texts that contain the current time
 * stay fixed. The builders at the top make the rows, series and header entries that the export
 * table combines.
 */
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "loggers/files/datafilenames.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reportexport.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Home = QStringLiteral("/home/lab/data");
// Day, month, minute and second are single digits, so a lost leading zero shows up in the expected
// names, as in the time part "140509".
const QDateTime Now(QDate(2026, 3, 2), QTime(14, 5, 9), QTimeZone::utc());

// A Data row of one or two loggers: first and second texts per logger.
DataRow Row(const QDateTime& time, qint64 elapsedSeconds, const QStringList& first, const QStringList& second = {},
            int secondGroup = 1)
{
    DataRow row;
    row.time = time;
    // Elapsed time is held as a point in time counted from ElapsedBase(): 61 seconds after it is
    // expected in the export as "000 00:01:01".
    row.elapsed = ReportTime::ElapsedBase().addSecs(elapsedSeconds);
    row.texts0 = first;
    // Keeps the three text lists the same length as the list of first texts, so one logger index
    // fits all of them even when a logger has no second value.
    QStringList none(first.size(), QString());
    row.texts1 = secondGroup == 1 && !second.isEmpty() ? second : none;
    row.texts2 = secondGroup == 2 && !second.isEmpty() ? second : none;
    return row;
}

// One series per logger with its second column: 1 a humidity ("%" after it in a TXT export),
// 2 a light count, 3 a second temperature (listed as group 1, without a unit after it).
QList<DataSeries> Groups(const QList<int>& secondGroups)
{
    QList<DataSeries> series;
    for (int group : secondGroups) {
        DataSeries s;
        // Group 3 exists only in these tests. It becomes group 1 with the unit left unset, which
        // is why its rows are built with the default secondGroup of Row(). Group 0 passes through
        // and stands for a logger without a second column.
        s.secondGroup = group == 3 ? 1 : group;
        if (group == 1)
            s.secondUnit = QStringLiteral("%");
        series.append(s);
    }
    return series;
}

QList<SectionEntry> Entries(int count)
{
    QList<SectionEntry> entries;
    for (int i = 0; i < count; ++i) {
        SectionEntry entry;
        // Label and value carry the index, so the expected text shows which entries were picked:
        // entry 4 gives "L4:" and "v4.5".
        entry.label = QStringLiteral("L%1:").arg(i);
        entry.values = QStringList { QStringLiteral("v%1.5").arg(i) };
        entries.append(entry);
    }
    return entries;
}

const QDateTime T1(QDate(2024, 3, 5), QTime(10, 0, 0), QTimeZone::utc());
// The first line expected in every export. It comes from the pinned clock, so it matches only
// after init() has run.
const QString Created = QStringLiteral("File Created at:\t02/03/26 14:05:09\r\n");
} // namespace

// Qt Test finds the private slots by name through the meta-object, so a table slot must keep the
// name of its test plus "_data". The temporary folder lives as long as the test object, so files
// written by one row are still there for the next.
class TestDataFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls this before every table row, but calls the _data slots earlier. Those slots
    // therefore pass Now explicitly instead of relying on the pinned clock.
    void init()
    {
        CClock::SetLocalZone(QTimeZone::utc());
        CClock::SetNow(Now);
    }
    void cleanup() { CClock::Reset(); }

    void dataFolder_data()
    {
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        // subFolder is a set of bits: 1 picks the date, 2 the device name, 4 the serial and 8 the
        // description; 0x10 added to 8 takes only the part before the bar. With no bit set the
        // home path itself is expected.
        QTest::newRow("none") << 0 << true << "Box" << "" << Home;
        QTest::newRow("date") << 1 << false << "" << "" << Home + "/20260302";
        // 3 is 1 + 2: the date wins and the device name "Box" is not used.
        QTest::newRow("date before the logger rules") << 3 << true << "Box" << "" << Home + "/20260302";
        QTest::newRow("device name") << 2 << true << "Box 7" << "" << Home + "/Box 7";
        QTest::newRow("device name, no logger") << 2 << false << "" << "" << Home;
        QTest::newRow("serial") << 4 << true << "" << "" << Home + "/S-1";
        // The bar is replaced by an underscore when the whole description names the folder.
        QTest::newRow("description whole") << 8 << true << "" << "A|B" << Home + "/A_B";
        QTest::newRow("description part") << 0x18 << true << "" << "Line4|Freezer2" << Home + "/Line4";
        QTest::newRow("description without bar") << 0x18 << true << "" << "Line4" << Home;
        // Separators become underscores and leading dots are dropped: "../../etc" turns into
        // ".._.._etc" and then "_.._etc", a single folder name below the home path.
        QTest::newRow("separators kept inside") << 2 << true << "../../etc" << "" << Home + "/_.._etc";
        // The part before the bar is "..", of which nothing remains, so the result falls back to
        // the home path.
        QTest::newRow("only dots") << 0x18 << true << "" << "..|x" << Home;
    }
    void dataFolder()
    {
        QFETCH(int, subFolder);
        QFETCH(bool, current);
        QFETCH(QString, deviceName);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        AppSettings settings;
        settings.HomePath = Home;
        settings.subFolder = quint8(subFolder);
        LoggerEntry record;
        record.m_deviceName = deviceName;
        record.m_serial = QStringLiteral("S-1");
        record.m_description = description;
        // A null record stands for "no logger selected"; the date rule must work without one, the
        // device name rule falls back to the home path.
        QCOMPARE(CDataFileNames::DataFolder(settings, current ? &record : nullptr, Now.date()), expected);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<QString>("expected"); // relative to the home path; empty: refused
        const QString trip3 = CDataFileNames::TripName(QStringLiteral("A1234567"), 3, false, Now);
        QTest::newRow("trip") << trip3 << "" << 0 << "A1234567_0003.pmd";
        // The trip number is padded to four digits but not cut: 3 gives "0003", while 65535 keeps
        // its five digits.
        QTest::newRow("trip and time") << CDataFileNames::TripName(QStringLiteral("A1234567"), 65535, true, Now) << ""
                                       << 0 << "A1234567_65535_20260302_140509.pmd";
        QTest::newRow("timed") << CDataFileNames::TimedName(QStringLiteral("S9"), Now) << "" << 0 << "S9_20260302_140509.pmd";
        // 24 is 0x18, the same bits that take the folder from the first part of the description.
        // Here the second part replaces the base name, and the extension is still added.
        QTest::newRow("description name") << trip3 << "Truck 12|Load 5" << 24 << "Load 5.pmd";
        QTest::newRow("no bar") << trip3 << "Truck 12" << 24 << "A1234567_0003.pmd";
        QTest::newRow("bit 4 clear") << trip3 << "Truck 12|Load 5" << 8 << "A1234567_0003.pmd";
        // An empty second part must not lead to a file called ".pmd", so the base name stays.
        QTest::newRow("empty second part") << trip3 << "Truck 12|" << 24 << "A1234567_0003.pmd";
        QTest::newRow("climbing parts") << trip3 << "../a|../../b" << 24 << "_.._b.pmd";
        QTest::newRow("separators in parts") << trip3 << "x/y|c:d" << 24 << "c_d.pmd";
        QTest::newRow("serial with separators") << "../../x_0001" << "" << 0 << "_.._x_0001.pmd";
    }
    void fileNames()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, description);
        QFETCH(int, subFolder);
        QFETCH(QString, expected);
        const QString path = CDataFileNames::FilePath(Home, baseName, QStringLiteral(".pmd"), description,
                                                      quint8(subFolder), Home);
        QCOMPARE(path, Home + "/" + expected);
    }

    void fileNameOutsideHomeIsRefused()
    {
        // An empty path is the sign of refusal. The three cases are a folder outside the home
        // path, a base name made only of dots, and an empty home path.
        QVERIFY(CDataFileNames::FilePath(QStringLiteral("/tmp"), QStringLiteral("a"), QStringLiteral(".pmd"), {}, 0, Home).isEmpty());
        QVERIFY(CDataFileNames::FilePath(Home, QStringLiteral(".."), QStringLiteral(".pmd"), {}, 0, Home).isEmpty());
        QVERIFY(CDataFileNames::FilePath(Home, QStringLiteral("a"), QStringLiteral(".pmd"), {}, 0, QString()).isEmpty());
    }

    void batchAndOpenNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<bool>("opened");
        QTest::newRow("pmd") << "/d/truck.pmd" << "/d/truck.csv" << true;
        QTest::newRow("upper case") << "/d/TRUCK.PMD" << "/d/TRUCK.csv" << true;
        // Only the last ending is replaced, so "truck.pmd.bak" becomes "truck.pmd.csv", and the
        // inner ".pmd" does not make it a data file.
        QTest::newRow("backup") << "/d/truck.pmd.bak" << "/d/truck.pmd.csv" << false;
        QTest::newRow("longer ending") << "/d/truck.pmdx" << "/d/truck.csv" << false;
        QTest::newRow("backslashes") << "C:\\data\\truck.pmd" << "C:\\data\\truck.csv" << true;
        QTest::newRow("second brand") << "/d/box.rmd" << "/d/box.csv" << false;
        // A dot in a folder name is not an ending: the new ending is appended to "truck" and the
        // folder stays as it is.
        QTest::newRow("dotted folder") << "/d.1/truck" << "/d.1/truck.csv" << false;
        QTest::newRow("folder named .pmd") << "/d/x.pmd/truck" << "/d/x.pmd/truck.csv" << false;
    }
    void batchAndOpenNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, batch);
        QFETCH(bool, opened);
        QCOMPARE(CDataFileNames::BatchPath(path, QStringLiteral(".csv")), batch);
        QCOMPARE(CDataFileNames::IsDataFileName(path), opened);
    }

    void modelCode_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("code");
        // Builds a 200-byte file start: 0x01, the given second byte, and the name at the offset.
        // The replaced span is as long as the name, so the size stays 200 and zeros follow the
        // name.
        const auto named = [](quint8 byte1, int offset, const QByteArray& name) {
            QByteArray bytes(200, '\0');
            bytes[0] = 0x01;
            bytes[1] = char(byte1);
            bytes.replace(offset, name.size(), name);
            return bytes;
        };
        // After 0xAA the second byte is the code itself: 0x21 is 33.
        QTest::newRow("marker") << QByteArray("\xAA\x21", 2) << 33;
        QTest::newRow("p1LcdRi") << named(5, 4, "p1LcdRi") << 18;
        QTest::newRow("p1Lcd") << named(5, 4, "p1Lcd") << 17;
        // Any name of a p1Lcd logger is a p1Lcd (it was taken by byte 1 unless exactly "p1Lcd").
        QTest::newRow("p1LcdX") << named(5, 4, "p1LcdX") << 17;
        QTest::newRow("p1LcdC") << named(5, 4, "p1LcdC") << 17;
        QTest::newRow("Tuvo") << named(5, 4, "Tuvo") << 33;
        QTest::newRow("p1HT") << named(5, 4, "p1HT") << 16;
        QTest::newRow("p1") << named(5, 4, "p1") << 15;
        // A name that matches no rule leaves the decision to the second byte, here 5.
        QTest::newRow("p1X") << named(5, 4, "p1X") << 5;
        QTest::newRow("p1RiH") << named(5, 4, "p1RiH") << 16;
        QTest::newRow("Rilo36") << named(5, 4, "Rilo36") << 33;
        QTest::newRow("name at 164") << named(0, 164, "p1Lcd") << 17;
        QTest::newRow("sixteen bytes, no zero") << named(7, 4, "p1LcdRi_________") << 18;
        QTest::newRow("short file") << QByteArray("\x01", 1) << 0;
        // After the two 0xA5 bytes the code 0x20 gives 32; the next row shows that another value
        // there gives 0, not the value itself.
        QTest::newRow("p2 configuration") << QByteArray("\xA5\xA5\x20\x00", 4) + QByteArray(756, '\0') << 32;
        QTest::newRow("p2 marker, other code") << QByteArray("\xA5\xA5\x21\x00", 4) + QByteArray(756, '\0') << 0;
    }
    void modelCode()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, code);
        QCOMPARE(int(CFile::GetFileModelCode(TestEnv::WriteFile(Path("m.pmd"), head))), code);
        // A file that cannot be opened gives 0, the same result as an unrecognised one.
        QCOMPARE(int(CFile::GetFileModelCode(Path("missing.pmd"))), 0);
    }

    void exportText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QList<DataRow>>("rows");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QByteArray>("expected");

        DataRow one = Row(T1, 61, { "21.5" }, { "45.0" });
        one.labels = QStringList { "#", "Elapsed", "Time", "Internal T.\u00B0C", "Hum.%" };
        DataRow two = Row(T1, 0, { "21.5", "19.0" }, { "45.0", "" });
        two.labels = QStringList { "#", "Elapsed", "Time", "T1", "H1", "T2" };
        // 400 days and 5 seconds check that the day count goes on past a year instead of wrapping:
        // "400 00:00:05".
        DataRow longRun = Row(T1, 400LL * 86400 + 5, { "1.0" });
        longRun.labels = QStringList { "#", "Elapsed", "Time", "T" };
        const QByteArray head = Created.toLatin1();

        // The single "Time" label becomes a Date and a Time column. The degree sign is one Latin-1
        // byte, and its literal is split before "C" because C is a hex digit and would be read as
        // part of the escape.
        QTest::newRow("txt, second channel") << "a.txt" << QList<int> { 0 } << QList<int> { 1 } << QList<DataRow> { one } << 0 << 0 << 0
            << head + "#\tElapsed\t\tDate\t\tTime\t\tInternal T.\xB0" "C\tHum.%\t\r\n"
                      "1\t000 00:01:01\t05/03/2024\t10:00:00\t21.5\t\t45.0%\r\n";
        // A light count and a second temperature have no "%" after them.
        DataRow lux = Row(T1, 61, { "21.5" }, { "300" }, 2);
        lux.labels = QStringList { "#", "Elapsed", "Time", "Internal T.\u00B0C", "Lux" };
        QTest::newRow("txt, light") << "a.txt" << QList<int> { 0 } << QList<int> { 2 } << QList<DataRow> { lux } << 0 << 0 << 0
            << head + "#\tElapsed\t\tDate\t\tTime\t\tInternal T.\xB0" "C\tLux\t\r\n"
                      "1\t000 00:01:01\t05/03/2024\t10:00:00\t21.5\t\t300\r\n";
        DataRow external = Row(T1, 61, { "21.5" }, { "-18.0" });
        external.labels = QStringList { "#", "Elapsed", "Time", "Internal T.\u00B0C", "External T.\u00B0C" };
        QTest::newRow("txt, external temperature") << "a.txt" << QList<int> { 0 } << QList<int> { 3 } << QList<DataRow> { external } << 0 << 0 << 0
            << head + "#\tElapsed\t\tDate\t\tTime\t\tInternal T.\xB0" "C\tExternal T.\xB0" "C\t\r\n"
                      "1\t000 00:01:01\t05/03/2024\t10:00:00\t21.5\t\t-18.0\r\n";
        // Decimal choice 1 turns dots into commas in the titles as well: "Hum.%" becomes "Hum,%".
        // Unlike the TXT rows, no "%" follows the value.
        QTest::newRow("csv ; and ,") << "a.csv" << QList<int> { 0 } << QList<int> { 1 } << QList<DataRow> { one } << 0 << 1 << 1
            << head + "#;Elapsed;Date;Time;Internal T,\xB0" "C;Hum,%;\r\n"
                      "1;000 00:01:01;05/03/2024;10:00:00;21,5;45,0;\r\n";
        // Separator 2 is the comma. With a decimal comma too, "21,5" would split into two cells,
        // so the semicolon is used instead.
        QTest::newRow("comma twice uses ;") << "a.csv" << QList<int> { 0 } << QList<int> { 1 } << QList<DataRow> { one } << 0 << 2 << 1
            << head + "#;Elapsed;Date;Time;Internal T,\xB0" "C;Hum,%;\r\n"
                      "1;000 00:01:01;05/03/2024;10:00:00;21,5;45,0;\r\n";
        // Choices outside the known range fall back to the semicolon and the decimal point.
        QTest::newRow("separator 7, decimal 2") << "a.csv" << QList<int> { 0 } << QList<int> { 0 } << QList<DataRow> { longRun } << 0 << 7 << 2
            << head + "#;Elapsed;Date;Time;T;\r\n1;400 00:00:05;05/03/2024;10:00:00;1.0;\r\n";
        // The format follows the ending of the file name, not of the folder: the doubled
        // separators between titles are those of a TXT export. Separator 3 is a space.
        QTest::newRow("csv folder, txt name") << "x.csv/a.txt" << QList<int> { 0 } << QList<int> { 0 } << QList<DataRow> { longRun } << 0 << 3 << 0
            << head + "# Elapsed  Date  Time  T \r\n1 400 00:00:05 05/03/2024 10:00:00 1.0 \r\n";
        // The second logger has group 0, so it gets no title for a second column. Five entries are
        // passed, yet no header lines are expected here.
        QTest::newRow("txt, two loggers") << "a.txt" << QList<int> { 0, 1 } << QList<int> { 1, 0 } << QList<DataRow> { two } << 5 << 0 << 0
            << head + "#\tElapsed\t\tDate\t\tTime\t\tT1\tH1\tT2\t\r\n"
                      "1\t000 00:00:00\t05/03/2024\t10:00:00\t21.5\t\t\t45.0%\t19.0\t\t\r\n";
        // Of the five entries only those at index 0, 1 and 4 are written.
        QTest::newRow("header lines") << "a.csv" << QList<int> { 0 } << QList<int> { 0 } << QList<DataRow> { longRun } << 5 << 1 << 0
            << head + "L0:;v0.5\r\nL1:;v1.5\r\nL4:;v4.5\r\n#;Elapsed;Date;Time;T;\r\n1;400 00:00:05;05/03/2024;10:00:00;1.0;\r\n";
        // Index 4 does not exist with four entries, so the whole header block is left out, not
        // just its last line.
        QTest::newRow("too few entries: no header lines") << "a.csv" << QList<int> { 0 } << QList<int> { 0 } << QList<DataRow> { longRun } << 4 << 1 << 0
            << head + "#;Elapsed;Date;Time;T;\r\n1;400 00:00:05;05/03/2024;10:00:00;1.0;\r\n";
        // Without rows the column titles are left out too.
        QTest::newRow("no data") << "a.txt" << QList<int> { 0 } << QList<int> { 0 } << QList<DataRow> {} << 0 << 0 << 0
            << head + "No data...\r\n";
    }
    void exportText()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, selection);
        QFETCH(QList<int>, groups);
        QFETCH(QList<DataRow>, rows);
        QFETCH(int, entries);
        QFETCH(int, sep);
        QFETCH(int, dec);
        QFETCH(QByteArray, expected);
        const QString path = Path(name);
        // One row puts its file in a folder "x.csv" that does not exist yet.
        QDir().mkpath(QFileInfo(path).path());
        QString error;
        QVERIFY(ReportExport::ExportText(path, selection, Groups(groups), rows, Entries(entries), sep, dec, &error));
        // Many rows reuse "a.txt" or "a.csv", so the comparison also fails if an export appends to
        // an earlier file or leaves its tail behind.
        QCOMPARE(TestEnv::ReadFile(path), expected);
    }

    void failedExportKeepsTheOldFile()
    {
        TestEnv::WriteFile(Path("blocker"), "a file, not a folder");
        QString error;
        // A plain file stands where the folder should be, so the target cannot be opened whatever
        // rights the user has.
        QVERIFY(!ReportExport::ExportText(Path("blocker/a.txt"), { 0 }, Groups({ 0 }), {}, {}, 0, 0, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestEnv::ReadFile(Path("blocker")), QByteArray("a file, not a folder"));
    }

    void textHelpers()
    {
        const QString path = Path("text.txt");
        // The text ends at the first null character, so "tail" must not reach the file; the
        // umlauts show that it is written as UTF-8.
        QVERIFY(CFile::WriteTextFile(path, QStringLiteral("Grüße") + QChar(u'\0') + QStringLiteral("tail")));
        QCOMPARE(TestEnv::ReadFile(path), QStringLiteral("Grüße").toUtf8());
        QCOMPARE(CFile::ReadTextFile(path), QStringLiteral("Grüße"));
        // Empty text counts as a failed write, and a missing folder is not created for the caller.
        QVERIFY(!CFile::WriteTextFile(path, QString()));
        QVERIFY(!CFile::WriteTextFile(Path("missing/x.txt"), QStringLiteral("x")));
        QVERIFY(CFile::ReadTextFile(Path("missing/x.txt")).isEmpty());
    }

    void listFilesRecursive()
    {
        // A folder of its own keeps the .pmd files of other tests out of the result.
        QTemporaryDir root;
        const auto file = [&](const QString& name) { TestEnv::WriteFile(root.filePath(name), "x"); };
        QDir(root.path()).mkpath(QStringLiteral("a/b"));
        file(QStringLiteral("one.pmd"));
        file(QStringLiteral("note.txt"));
        file(QStringLiteral("a/two.pmd"));
        file(QStringLiteral("a/b/three.pmd"));
        // The link points to folder "a". If it were followed, two.pmd and three.pmd would be found
        // a second time under "loop".
        QVERIFY(QFile::link(root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("loop"))));
        QStringList found = CFile::ListFilesRecursive(root.path(), QStringLiteral("*.pmd"));
        // The comparison should not depend on the order in which the file system lists entries.
        found.sort();
        QCOMPARE(found, (QStringList { root.filePath("a/b/three.pmd"), root.filePath("a/two.pmd"), root.filePath("one.pmd") }));
    }
};

// Runs the slots with a core application only, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
