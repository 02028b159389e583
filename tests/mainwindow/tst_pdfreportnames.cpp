/*
 * Checks the text rules behind report file names, using made-up paths and no application object.
 * Each data function fills a table of inputs and expected results, and Qt Test runs the function
 * of the same base name once per row, fetching the columns by name. The rules cover the name of a
 * multi-record report, joining a name to a folder, the CSV path beside a PDF, and runs of
 * consecutive serial numbers.
 */
#include "mainwindow/pdfreportnames.h"
#include "pdf/cpdf.h"

#include <QtTest>

class TestPdfReportNames : public QObject
{
    Q_OBJECT

private slots:
    void multiSelectionName_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<bool>("folderGiven");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks removed") << " p1 Lcd Ri " << false << "p1LcdRi_20260305_140709";
        // The device name is dropped when a folder is given, but the underscore before the date
        // stays.
        QTest::newRow("folder given: time alone") << "p1 LcdRi" << true << "_20260305_140709";
        QTest::newRow("no device name") << "" << false << "_20260305_140709";
    }
    void multiSelectionName()
    {
        QFETCH(QString, deviceName);
        QFETCH(bool, folderGiven);
        QFETCH(QString, expected);
        const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));
        QCOMPARE(CPdfReportNames::MultiSelectionName(deviceName, now, folderGiven), expected);
    }

    void inFolder_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "A1234567_20260305_140709" << "/prod run/A1234567_20260305_140709.pdf";
        // Slashes become underscores and leading dots go, so ../../etc/x passes through
        // .._.._etc_x to _.._etc_x and cannot climb out of the folder.
        QTest::newRow("separators stay in the name") << "../../etc/x" << "/prod run/_.._etc_x.pdf";
        QTest::newRow("nothing usable") << ".." << "";
    }
    void inFolder()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, expected);
        QCOMPARE(CPdfReportNames::InFolder(QStringLiteral("/prod run"), baseName), expected);
    }

    void csvBesideTheReport_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("csv");
        QTest::newRow("plain") << "/home/d/p1LcdRi_20260305_140709.pdf" << "/home/d/p1LcdRi_20260305_140709.csv";
        QTest::newRow("folder named .pdf") << "/home/a.pdf/b.pdf/x.pdf" << "/home/a.pdf/b.pdf/x.csv";
        QTest::newRow("upper-case suffix") << "/home/d/X.PDF" << "/home/d/X.csv";
        QTest::newRow(".pdf inside the name") << "/home/d/a.pdf.pdf" << "/home/d/a.pdf.csv";
    }
    void csvBesideTheReport()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, csv);
        QCOMPARE(CPdf::MultiSelectionCsvPath(pdf), csv);
        // Equal paths would let the raw data overwrite the report.
        QVERIFY(CPdf::MultiSelectionCsvPath(pdf) != pdf);
    }

    void statementBatchSerials_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three") << "AB120007" << "3" << QStringList { "AB120007", "AB120008", "AB120009" };
        // The first four characters are kept and the last four are counted up: AB12 and 0007 give
        // 0007, 0008.
        QTest::newRow("middle characters dropped") << "AB12XY0007" << "2" << QStringList { "AB120007", "AB120008" };
        QTest::newRow("number zero") << "AB120007" << "0" << QStringList {};
        QTest::newRow("number not a number") << "AB120007" << "three" << QStringList {};
        QTest::newRow("negative number") << "AB120007" << "-2" << QStringList {};
        // Unreadable digits count from 0. Past 9999 the number grows to five digits instead of
        // wrapping round.
        QTest::newRow("last four not a number") << "AB12XXXX" << "2" << QStringList { "AB120000", "AB120001" };
        QTest::newRow("past 9999") << "AB129999" << "2" << QStringList { "AB129999", "AB1210000" };
    }
    void statementBatchSerials()
    {
        QFETCH(QString, serial);
        QFETCH(QString, count);
        QFETCH(QStringList, expected);
        QCOMPARE(CPdfReportNames::StatementBatchSerials(serial, count), expected);
    }

    void serialList()
    {
        // Every serial is followed by a comma, the last one too.
        QCOMPARE(CPdfReportNames::SerialList({ "S1", "S2" }), QStringLiteral("S1,S2,"));
        QCOMPARE(CPdfReportNames::SerialList({}), QString());
    }
};

QTEST_APPLESS_MAIN(TestPdfReportNames)
#include "tst_pdfreportnames.moc"
