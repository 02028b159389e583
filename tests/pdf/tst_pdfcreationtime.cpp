/*
 * Checks that the creation time written into a logger's PDF can be read back by way of the data
 * file's path. One test hands small hand-written PDFs to the static readers. The other builds a
 * logger, draws its template, has CreatePdfTemplate note where the time field lies, fills that
 * field in the file and reads the time back. Order matters there: the translation must be
 * installed while the template is drawn and again while the time is read, because the label being
 * looked for depends on the language.
 */
#include "settings/language.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/files/pdffieldrecord.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/openloggers.h"

#include <QTranslator>
#include <QtTest>

using Model = CDataFileBuilder::Model;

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
        // The complete case: label, blank, 17 characters of day/month/year and time, closing
        // bracket. The failing rows below each spoil one condition.
        const QByteArray filled = "BT (File Created at: 31/12/24 23:59:59) Tj ET";
        const QDateTime newYearsEve(QDate(2024, 12, 31), QTime(23, 59, 59));
        QTest::newRow("PMD beside its PDF") << "LOG.PMD" << "LOG.PDF" << filled << newYearsEve;
        QTest::newRow("RMD beside its PDF") << "LOG.RMD" << "LOG.PDF" << filled << newYearsEve;
        // The label is found but only blanks follow it, so the result is an invalid QDateTime and
        // not an error.
        QTest::newRow("field still blank")
            << "LOG.PMD" << "LOG.PDF" << QByteArray("(File Created at:                  )")
            << QDateTime();
        // The PDF does lie beside the data file and holds a time; the case of the extension alone
        // must make the reader refuse.
        QTest::newRow("lower-case extension is not a logger file")
            << "LOG.pmd" << "LOG.pdf" << filled << QDateTime();
        QTest::newRow("no label") << "LOG.PMD" << "LOG.PDF" << QByteArray("(Created 31/12/24)")
                                  << QDateTime();
        QTest::newRow("no closing bracket")
            << "LOG.PMD" << "LOG.PDF" << QByteArray("File Created at: 31/12/24 23:59:59")
            << QDateTime();
        // The PDF's name is derived from the data file's name, so another PDF in the same folder
        // must not be picked up.
        QTest::newRow("no PDF") << "LOG.PMD" << "OTHER.PDF" << filled << QDateTime();
        // 31 February has the right layout, so the calendar check has to reject it.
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
        // The data file itself is never created; the readers get by with its path.
        QFile pdf(drive.filePath(pdfName));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n" + content + "\n%%EOF\n");
        pdf.close();
        const QString dataPath = drive.filePath(dataName);
        // Rows without a time expect a default QDateTime, which equals another invalid one.
        QCOMPARE(Cp1Lcd::GetPdfCreationTime(dataPath), expected);
        QCOMPARE(Cp1LcdRi::GetPdfCreationTime(dataPath), expected);
        // QDateTime compares moments, so on a machine set to UTC a UTC result would pass the
        // comparison above; the time specification is therefore checked separately.
        if (expected.isValid())
            QCOMPARE(Cp1LcdRi::GetPdfCreationTime(dataPath).timeSpec(), Qt::LocalTime);
    }

    // The template of each model written in each interface language (unlimited trips too, whose
    // configured trip duration stands beside the logger's own trip duration), post-processed, the
    // field the post-processing found for the creation time filled as the logger fills it (two
    // hexadecimal digits a character in the Chinese faces' strings), and the time read back: the
    // same label on both sides, whatever the language.
    void readBackInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("maxTrip");
        // The position in this list is the language number handed to the settings, so the order
        // must not change.
        const char* names[] = { "Chinese", "Danish", "German", "English", "French", "Dutch",
                                "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese" };
        const struct
        {
            const char* name;
            Model model;
            int maxTrip;
        } templates[] = {
            { "p1Lcd", Model::P1Lcd, 5 },
            { "p1Lcd unlimited trips", Model::P1Lcd, P1LcdConfigBlock::kUnlimitedTrips },
            { "p1LcdRi humidity", Model::P1LcdRi, 5 },
            { "p1LcdRi unlimited trips", Model::P1LcdRi, P1LcdConfigBlock::kUnlimitedTrips },
            { "p1Ri", Model::P1Ri, P1LcdConfigBlock::kUnlimitedTrips },
            { "Tuvo", Model::Tuvo, P1LcdConfigBlock::kUnlimitedTrips },
        };
        // Twelve languages by six templates give 72 rows.
        for (int language = 0; language < int(std::size(names)); ++language)
            for (const auto& t : templates)
                QTest::addRow("%s %s", names[language], t.name) << language << int(t.model) << t.maxTrip;
    }
    void readBackInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, model);
        QFETCH(int, maxTrip);
        QTranslator translator;
        // Language 3 is English, for which no translation is installed: the call must return false
        // there and true for the other numbers.
        QCOMPARE(Language::InstallTranslation(translator, language), language != 3);

        OpenLoggers loggers;
        loggers.settings.language = language;
        CDataFileBuilder builder{ Model(model) };
        builder.SetDescription(QStringLiteral("Cold room 4"));
        switch (Model(model)) {
        case Model::P1Lcd: builder.P1Lcd().SetMaxTrip(quint16(maxTrip)); break;
        case Model::P1LcdRi:
            builder.P1LcdRi().SetMaxTrip(quint16(maxTrip));
            // The row with 5 trips sets this bit; a trip count of 0xFFFF clears it.
            builder.P1LcdRi().SetStatusBit(P1LcdRiConfigBlock::kStatusIntHum, maxTrip != 0xFFFF);
            break;
        case Model::P1Ri: builder.P1Ri().SetMaxTrip(quint16(maxTrip)); break;
        case Model::Tuvo: builder.Tuvo().SetMaxTrip(quint16(maxTrip)); break;
        }
        const int index = loggers.Add(builder);
        LoggerEntry& record = loggers.records[index];
        QTemporaryDir drive;
        const QString pdfPath = drive.filePath(QStringLiteral("LOGGER.PDF"));
        CPdf pdf(&loggers.settings, nullptr);
        QString error;
        bool processed = false;
        quint8* fieldRecord = nullptr;
        int recordSize = 0;
        switch (Model(model)) {
        case Model::P1Lcd:
            record.ModelAs<Cp1Lcd>()->m_tripDurationText = QStringLiteral("3d 04:00");
            QCOMPARE(pdf.CreateLoggerPdfP1Lcd(record, pdfPath), QString());
            // Works on the file just drawn, so it must come after the drawing; the field record
            // read further down is taken once it has run.
            processed = record.ModelAs<Cp1Lcd>()->CreatePdfTemplate(pdfPath, &error);
            fieldRecord = record.ModelAs<Cp1Lcd>()->Pemto.Pdf();
            recordSize = P1LcdConfigBlock::kPdfSize;
            break;
        case Model::P1LcdRi:
            QCOMPARE(pdf.CreateLoggerPdfP1LcdRi(record, pdfPath), QString());
            processed = record.ModelAs<Cp1LcdRi>()->CreatePdfTemplate(pdfPath, &error);
            fieldRecord = record.ModelAs<Cp1LcdRi>()->Pemto.Pdf();
            recordSize = P1LcdRiConfigBlock::kPdfSize;
            break;
        case Model::P1Ri:
            QCOMPARE(pdf.CreateLoggerPdfP1Ri(record, pdfPath), QString());
            processed = record.ModelAs<Cp1Ri>()->CreatePdfTemplate(pdfPath, &error);
            fieldRecord = record.ModelAs<Cp1Ri>()->Pemto.Pdf();
            recordSize = P1RiConfigBlock::kPdfSize;
            break;
        // Success is reported the other way round here: a non-empty string is good and the reason
        // comes back separately, while the calls above return an empty string when all went well.
        case Model::Tuvo: {
            QString reason;
            QVERIFY2(!pdf.CreateLoggerPdfTuvo(record, pdfPath, &reason).isEmpty(), qPrintable(reason));
            processed = record.ModelAs<CTuvo>()->CreatePdfTemplate(pdfPath, &error);
            fieldRecord = record.ModelAs<CTuvo>()->Pemto.Pdf();
            recordSize = TuvoConfigBlock::kPdfSize;
            break;
        }
        }
        QVERIFY2(processed, qPrintable(error));
        // Removed so that filling the field runs without a translation. If an earlier check
        // returns from the test, the translator's destructor removes it.
        QCoreApplication::removeTranslator(&translator);
        // The box logger's own report has no creation time to read back.
        if (Model(model) == Model::Tuvo)
            return;

        const PdfFieldRecord fields(fieldRecord, recordSize, PdfFieldRecord::Layout::Standard);
        // An offset in bytes from the start of the PDF file.
        const int position = fields.U16(PdfFieldRecord::kFileCreatedPos);
        // The length counts characters: it is 17 even where hexadecimal digits make the field 34
        // bytes long.
        QCOMPARE(int(fields.U8(PdfFieldRecord::kFileCreatedLen)), 17);
        QVERIFY(position != PdfFieldRecord::kNotFound);
        // The two-channel templates in Chinese stand in the Chinese faces' hexadecimal strings.
        const bool hex = language == 0 && Model(model) != Model::P1Lcd;
        const QByteArray time = "31/12/24 23:59:59";
        const QByteArray blank = hex ? QByteArray("20").repeated(17) : QByteArray(17, ' ');
        // Upper case matches the digits of PDF hex strings here: '/' becomes 2F and ':' becomes
        // 3A.
        const QByteArray filled = hex ? time.toHex().toUpper() : time;
        QFile file(pdfPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        QVERIFY(position > 0 && position + blank.size() < bytes.size());
        // Proves that the recorded position points at the blank field before anything is
        // overwritten.
        QCOMPARE(bytes.mid(position, blank.size()), blank);
        // Both texts have the same length, so no later byte moves and the PDF's cross-reference
        // offsets stay right.
        bytes.replace(position, blank.size(), filled);
        // readAll() left the position at the end; without the seek the copy would be appended.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        // Read while the same language is chosen.
        QVERIFY(Language::InstallTranslation(translator, language) || language == 3);
        const QString dataPath = drive.filePath(QStringLiteral("LOGGER.PMD"));
        // P1Ri files go through the Cp1LcdRi reader as well.
        const QDateTime read = Model(model) == Model::P1Lcd ? Cp1Lcd::GetPdfCreationTime(dataPath)
                                                            : Cp1LcdRi::GetPdfCreationTime(dataPath);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(read, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    }
};

QTEST_GUILESS_MAIN(TestPdfCreationTime)
#include "tst_pdfcreationtime.moc"
