/*
 * Checks the merging of a temperature run and a humidity run into one, for binary data files and
 * for text exports. The merging is first tried on byte arrays and strings in memory, with rows
 * that pair an input with its exact expected output. The last two tests go through real files in a
 * temporary folder, where the output's name is derived from the temperature file's name. There the
 * checks cover what is written as well as what must stay unwritten or unchanged when a merge
 * fails.
 */
#include "calibration/calibrationmerge.h"
#include "tests/fixtures/testenv.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace Merge = CalibrationMerge;

namespace {
// A data file of the merged kind: a header counting `counted` records, then the records (the
// temperature word "Tk", the humidity word "hk" or "Hk"), then the trailer.
QByteArray DataFile(int counted, int records, char humidity, const QByteArray& trailer = {})
{
    // The header's filler is not zero, so a header that was lost or zeroed shows up in the
    // comparison. The count is written apart from the real number of records, so a row can make
    // the two disagree.
    QByteArray file(Merge::kHeaderSize, '\x11');
    qToLittleEndian<quint16>(quint16(counted), file.data() + Merge::kRecordCountOffset);
    for (int k = 0; k < records; ++k)
        file += QByteArray("T") + char('0' + k) + humidity + char('0' + k);
    // Each record takes four bytes: k = 1 with 'H' gives "T1H1". The number is one digit, so at
    // most ten records stay readable.
    return file + trailer;
}

QByteArray Records(const QByteArray& file)
{
    return file.mid(Merge::kHeaderSize);
}
} // namespace

class TestCalibrationMerge : public QObject
{
    Q_OBJECT

private slots:
    void dataRecords_data()
    {
        QTest::addColumn<QByteArray>("temp");
        QTest::addColumn<QByteArray>("hum");
        QTest::addColumn<QByteArray>("records"); // what follows the header in the output
        QTest::newRow("temperature words from the first, humidity from the second")
            << DataFile(2, 2, 'h') << DataFile(2, 2, 'H') << QByteArray("T0H0T1H1");
        // The second record's humidity word would lie past the end of the one-record humidity
        // file, so it becomes two zero bytes. The length 8 is given because the literal holds
        // zeros, at which a plain C string would end.
        QTest::newRow("zeros past the humidity file's end")
            << DataFile(2, 2, 'h') << DataFile(1, 1, 'H') << QByteArray("T0H0T1\0\0", 8);
        // The humidity file has a third record where the first file has its trailer. The first
        // file's count of 2 decides, so "TRAILER!" is not overwritten by "H2".
        QTest::newRow("trailer kept")
            << DataFile(2, 2, 'h', "TRAILER!") << DataFile(3, 3, 'H') << QByteArray("T0H0T1H1TRAILER!");
        // The count is 1 though two records are present, so the second keeps its own "h1" even
        // with an "H1" at hand.
        QTest::newRow("only the counted records")
            << DataFile(1, 2, 'h') << DataFile(2, 2, 'H') << QByteArray("T0H0T1h1");
        // Six bytes follow the header: one record and "xy". The merge stops where no whole record
        // is left, and the output does not grow to the nine counted records.
        QTest::newRow("a count beyond the file") << DataFile(9, 1, 'h', "xy") << DataFile(9, 2, 'H')
                                                 << QByteArray("T0H0xy");
    }

    void dataRecords()
    {
        QFETCH(QByteArray, temp);
        QFETCH(QByteArray, hum);
        QFETCH(QByteArray, records);
        const QByteArray merged = Merge::MergeData(temp, hum);
        QCOMPARE(merged.left(Merge::kHeaderSize), temp.left(Merge::kHeaderSize));
        QCOMPARE(Records(merged), records);
    }

    void shortFirstFileGivesNothing()
    {
        QVERIFY(Merge::MergeData(QByteArray(1023, 'x'), DataFile(1, 1, 'H')).isEmpty());
    }

    void textLines_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("hum");
        QTest::addColumn<QString>("merged");
        // The text after the final line end counts as an empty line. It has no fourth field, so it
        // gives the line "0".
        QTest::newRow("data row") << "a\tb\tc\td\r\n" << "e\tf\tg\th\r\n" << "a\tb\tc\th\r\n0\r\n";
        // With fewer than four fields the 0 is appended directly, without a tab: "123" turns into
        // "1230".
        QTest::newRow("two fields") << "Serial:\t123\nx" << "Serial:\t123" << "Serial:\t1230\r\nx0\r\n";
        QTest::newRow("dashes removed") << "-------\ta\tb\tc" << "1\t2\t3\t4" << "\ta\tb\t4\r\n";
        QTest::newRow("humidity line longer") << "a\tb\tc\td" << "e\tf\tg\th\ti" << "a\tb\tc\th\r\n";
        // Dashes that a line end cuts stay; line ends leave the humidity field; a humidity run
        // that is shorter gives 0.
        QTest::newRow("dashes cut, line ends, short humidity run")
            << "--\r-----\tb\tc\td\nx\ty\tz\tw" << "1\t2\t3\t\r4\r\r" << "-------\tb\tc\t4\r\nx\ty\tz\t0\r\n";
    }

    void textLines()
    {
        QFETCH(QString, temp);
        QFETCH(QString, hum);
        QFETCH(QString, merged);
        QCOMPARE(Merge::MergeText(temp, hum), merged);
    }

    void outputNames_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<QString>("textName");
        QTest::newRow("run files") << "/t/12345678_T.pmd" << "12345678_merge.pmd" << "12345678_T.pmd_merge";
        // For a .txt input the suffix goes before the extension; other names, such as the .pmd
        // above, get it at the very end.
        QTest::newRow("text export") << "/t/run_T.txt" << "run_merge.pmd" << "run_T_merge.txt";
        QTest::newRow("without .txt") << "run_T" << "run_merge.pmd" << "run_T_merge";
    }

    void outputNames()
    {
        QFETCH(QString, input);
        QFETCH(QString, dataName);
        QFETCH(QString, textName);
        QCOMPARE(Merge::MergedDataName(input), dataName);
        QCOMPARE(Merge::MergedTextName(input), textName);
    }

    void filesMergedIntoTheTargetFolder()
    {
        QTemporaryDir dir;
        const QString temp = TestEnv::WriteFile(dir.filePath("12345678_T.pmd"), DataFile(2, 2, 'h'));
        const QString hum = TestEnv::WriteFile(dir.filePath("12345678_H.pmd"), DataFile(2, 2, 'H'));
        // The target folder is made beforehand, since a merge into a folder that does not exist
        // fails.
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        const QString out = Merge::MergeDataFiles(temp, hum, dir.filePath("out"));
        QCOMPARE(out, dir.filePath("out/12345678_merge.pmd"));
        QCOMPARE(Records(TestEnv::ReadFile(out)), QByteArray("T0H0T1H1"));

        const QString tempText = TestEnv::WriteFile(dir.filePath("run_T.txt"), "a\tb\tc\td\n");
        const QString humText = TestEnv::WriteFile(dir.filePath("run_H.txt"), "e\tf\tg\th\n");
        QVERIFY(Merge::MergeTextFiles(tempText, humText, dir.filePath("out")));
        QCOMPARE(TestEnv::ReadFile(dir.filePath("out/run_T_merge.txt")), QByteArray("a\tb\tc\th\r\n0\r\n"));
    }

    void failuresWriteNothing()
    {
        QTemporaryDir dir;
        const QString temp = TestEnv::WriteFile(dir.filePath("12345678_T.pmd"), DataFile(2, 2, 'h'));
        const QString hum = TestEnv::WriteFile(dir.filePath("12345678_H.pmd"), DataFile(2, 2, 'H'));
        QVERIFY(Merge::MergeDataFiles(temp, dir.filePath("missing.pmd"), dir.path()).isEmpty());
        // Both inputs are good here, so the empty result comes from the missing folder alone.
        QVERIFY(Merge::MergeDataFiles(temp, hum, dir.filePath("no/such/folder")).isEmpty());
        QVERIFY(!Merge::MergeTextFiles(dir.filePath("missing.txt"), hum, dir.path()));
        const QString shortFile = TestEnv::WriteFile(dir.filePath("1_T.pmd"), "short");
        QVERIFY(Merge::MergeDataFiles(shortFile, hum, dir.path()).isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("1_merge.pmd")));

        // An output that is one of the inputs would destroy the run it came from.
        const QString merged = TestEnv::WriteFile(dir.filePath("5_merge.pmd"), DataFile(1, 1, 'h'));
        // The output name for "5_merge.pmd" is again "5_merge.pmd", and the target is the input's
        // own folder, so the output path equals the first input.
        QVERIFY(Merge::MergeDataFiles(merged, hum, dir.path()).isEmpty());
        QCOMPARE(TestEnv::ReadFile(merged), DataFile(1, 1, 'h'));
        const QString mergedText = TestEnv::WriteFile(dir.filePath("x_merge"), "a\tb\tc\td");
        QVERIFY(!Merge::MergeTextFiles(dir.filePath("x"), mergedText, dir.path())); // x missing anyway
        // Now that x exists, the one obstacle left is the name: x merges into "x_merge", which is
        // the humidity input.
        TestEnv::WriteFile(dir.filePath("x"), "1\t2\t3\t4");
        QVERIFY(!Merge::MergeTextFiles(dir.filePath("x"), mergedText, dir.path()));
        QCOMPARE(TestEnv::ReadFile(mergedText), QByteArray("a\tb\tc\td"));
    }
};

QTEST_GUILESS_MAIN(TestCalibrationMerge)
#include "tst_calibrationmerge.moc"
