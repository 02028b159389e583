#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"

#include <QtTest>

class TestPdfCreationTime : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<QString>("pdfName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QDateTime>("expected");
        const QByteArray filled = "BT (File Created at: 31/12/24 23:59:59) Tj ET";
        const QDateTime newYearsEve(QDate(2024, 12, 31), QTime(23, 59, 59));
        QTest::newRow("PMD beside its PDF") << "LOG.PMD" << "LOG.PDF" << filled << newYearsEve;
        QTest::newRow("RMD beside its PDF") << "LOG.RMD" << "LOG.PDF" << filled << newYearsEve;
        QTest::newRow("field still blank")
            << "LOG.PMD" << "LOG.PDF" << QByteArray("(File Created at:                  )")
            << QDateTime();
        QTest::newRow("lower-case extension is not a logger file")
            << "LOG.pmd" << "LOG.pdf" << filled << QDateTime();
        QTest::newRow("no label") << "LOG.PMD" << "LOG.PDF" << QByteArray("(Created 31/12/24)")
                                  << QDateTime();
        QTest::newRow("no closing bracket")
            << "LOG.PMD" << "LOG.PDF" << QByteArray("File Created at: 31/12/24 23:59:59")
            << QDateTime();
        QTest::newRow("no PDF") << "LOG.PMD" << "OTHER.PDF" << filled << QDateTime();
        QTest::newRow("impossible date")
            << "LOG.PMD" << "LOG.PDF" << QByteArray("(File Created at: 31/02/24 10:00:00)")
            << QDateTime();
    }
    void read()
    {
        QFETCH(QString, dataName);
        QFETCH(QString, pdfName);
        QFETCH(QByteArray, content);
        QFETCH(QDateTime, expected);
        QTemporaryDir drive;
        QFile pdf(drive.filePath(pdfName));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n" + content + "\n%%EOF\n");
        pdf.close();
        const QString dataPath = drive.filePath(dataName);
        QCOMPARE(Cp1Lcd::GetPdfCreationTime(dataPath), expected);
        QCOMPARE(Cp1LcdRi::GetPdfCreationTime(dataPath), expected);
        if (expected.isValid())
            QCOMPARE(Cp1LcdRi::GetPdfCreationTime(dataPath).timeSpec(), Qt::LocalTime);
    }
};

QTEST_GUILESS_MAIN(TestPdfCreationTime)
#include "tst_pdfcreationtime.moc"
