/*
 * Checks the creation time that the logger models read out of the PDF lying beside a data file.
 * One test feeds both models small hand-written contents, good and bad, where an invalid QDateTime
 * means that no time was found. The other has CPdf write a real template, fills its blank field at
 * the position noted in the logger's block, and reads the time back through Cp1Lcd. The readers
 * get only the data file's path, and neither test creates that file.
 */
#include "app/language.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/pdffieldrecord.h"
#include "pdf/cpdf.h"
#include "tests/openloggers.h"

#include <QTranslator>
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
        // The PDF exists and holds a complete time, so the spelling of the names alone decides
        // this row.
        QTest::newRow("lower-case extension is not a logger file")
            << "LOG.pmd" << "LOG.pdf" << filled << QDateTime();
        QTest::newRow("no label") << "LOG.PMD" << "LOG.PDF" << QByteArray("(Created 31/12/24)")
                                  << QDateTime();
        QTest::newRow("no closing bracket")
            << "LOG.PMD" << "LOG.PDF" << QByteArray("File Created at: 31/12/24 23:59:59")
            << QDateTime();
        QTest::newRow("no PDF") << "LOG.PMD" << "OTHER.PDF" << filled << QDateTime();
        // The text has the right form, but February has no 31st day, so the result must be invalid
        // and not a shifted date.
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
        // There are no objects and no cross-reference table: the rows with a valid time pass on
        // the label and the bytes after it alone.
        pdf.write("%PDF-1.4\n" + content + "\n%%EOF\n");
        pdf.close();
        const QString dataPath = drive.filePath(dataName);
        QCOMPARE(Cp1Lcd::GetPdfCreationTime(dataPath), expected);
        QCOMPARE(Cp1LcdRi::GetPdfCreationTime(dataPath), expected);
        // QDateTime compares moments, so on a machine running in UTC a UTC value would pass the
        // checks above; the time spec needs its own.
        if (expected.isValid())
            QCOMPARE(Cp1LcdRi::GetPdfCreationTime(dataPath).timeSpec(), Qt::LocalTime);
    }

    // The template written in the interface language, the field the post-processing found for
    // the creation time filled as the logger fills it, and the time read back: the same label
    // on both sides, whatever the language.
    void readBackInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 3;
        QTest::newRow("French") << 4;
        QTest::newRow("Chinese") << 0;
        QTest::newRow("Japanese") << 9;
    }
    void readBackInEveryLanguage()
    {
        QFETCH(int, language);
        QTranslator translator;
        QCOMPARE(Language::InstallTranslation(translator, language), language != 3);

        OpenLoggers loggers;
        loggers.settings.language = language;
        const int index = loggers.Add(CDataFileBuilder(CDataFileBuilder::Model::P1Lcd));
        LoggerEntry& record = loggers.records[index];
        QTemporaryDir drive;
        const QString pdfPath = drive.filePath(QStringLiteral("LOGGER.PDF"));
        CPdf pdf(&loggers.settings, nullptr);
        QCOMPARE(pdf.CreateLoggerPdfP1Lcd(record, pdfPath), QString());
        QString error;
        QVERIFY2(record.m_p1Lcd->CreatePdfTemplate(pdfPath, &error), qPrintable(error));
        // The same translator is installed again for the reading below, so it is taken out once
        // the PDF is written.
        QCoreApplication::removeTranslator(&translator);

        const PdfFieldRecord fields(record.m_p1Lcd->Pemto.Pdf(), P1LcdConfigBlock::kPdfSize,
                                    PdfFieldRecord::Layout::Standard);
        // The position is a byte offset from the start of the file, and the length is that of
        // "31/12/24 23:59:59": 8 + 1 + 8 = 17.
        const int position = fields.U16(PdfFieldRecord::kFileCreatedPos);
        QCOMPARE(int(fields.U8(PdfFieldRecord::kFileCreatedLen)), 17);
        QFile file(pdfPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // At least one byte must follow the field, since the reader needs the closing bracket.
        QVERIFY(position > 0 && position + 17 < bytes.size());
        QCOMPARE(bytes.mid(position, 17), QByteArray(17, ' '));
        // The text is exactly as long as the blanks, so no later byte of the PDF moves.
        bytes.replace(position, 17, "31/12/24 23:59:59");
        // readAll left the position at the end; without the seek the bytes would be appended as a
        // second copy.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        // Read while the same language is chosen.
        QVERIFY(Language::InstallTranslation(translator, language) || language == 3);
        QCOMPARE(Cp1Lcd::GetPdfCreationTime(drive.filePath(QStringLiteral("LOGGER.PMD"))),
                 QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_GUILESS_MAIN(TestPdfCreationTime)
#include "tst_pdfcreationtime.moc"
