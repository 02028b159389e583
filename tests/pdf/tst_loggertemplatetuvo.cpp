// The box loggers' (Tuvo, Rilo) logger PDF template: records opened from builder files through
// their model, the template written by the PDF engine, read back with the poppler tools and from
// its uncompressed contents, then post-processed by the model and checked field by field.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/models/ctuvo.h"
#include "loggers/files/pdftemplatelookups.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/templatechecker.h"
#include "tests/fixtures/openloggers.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

using PdfProbe::TextRun;
using Model = CDataFileBuilder::Model;

namespace {

const QString ServerBase = QStringLiteral("https://docs.example:8443");

// A box logger being configured: range -40 to 80 °C, trip limit 5, EH and EL set.
CDataFileBuilder Logger(const QString& name = QStringLiteral("Tuvo"))
{
    CDataFileBuilder builder(Model::Tuvo, name);
    builder.SetSerial(QStringLiteral("T1234567"));
    builder.SetDescription(QStringLiteral("Truck 7"));
    TuvoConfigBlock& h = builder.Tuvo();
    h.SetMaxTrip(5);
    const auto c = h.Channel();
    c.SetRangeMin(-40);
    c.SetRangeMax(80);
    c.SetAlarm(0, 3000);
    c.SetAlarm(3, -1000);
    for (int level = 0; level < 4; ++level) {
        c.SetDelay(level, 2);
        c.SetTotalDelay(level, 10);
    }
    c.SetAlarmConfig(0x09);
    return builder;
}

// A translation of every text, as an installed language gives it.
class TestTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("NL ") + QString::fromUtf8(source);
    }
};

// The stream bytes of the first image of a file.
QByteArray ImageStream(const QByteArray& file)
{
    const qsizetype image = file.indexOf("/Subtype /Image");
    const qsizetype begin = image < 0 ? -1 : file.indexOf("stream", image);
    const qsizetype end = begin < 0 ? -1 : file.indexOf("endstream", begin);
    return end < 0 ? QByteArray() : file.mid(begin, end - begin);
}

} // namespace

class TestLoggerTemplateTuvo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void graph();
    void boxes_data();
    void boxes();
    void translatedTitleKeepsLegend();
    void secondCallReplacesTexts();
    void failures_data();
    void failures();

private:
    struct Written
    {
        QStringList keys;
        QString reason;
        QString path;
        int index = -1;
    };
    Written Write(OpenLoggers& loggers, const CDataFileBuilder& builder, const QString& name = QStringLiteral("t.pdf"))
    {
        Written w;
        w.index = loggers.Add(builder);
        w.path = m_dir->filePath(name);
        CPdf pdf(&loggers.settings, nullptr);
        w.keys = pdf.CreateLoggerPdfTuvo(loggers.records[w.index], w.path, &w.reason);
        return w;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTranslator> m_translator;
};

void TestLoggerTemplateTuvo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_dir->setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF"));
    QVERIFY(m_dir->isValid());
    CClock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    TestEnv::WriteServerConfig(ServerBase);
}

void TestLoggerTemplateTuvo::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    CClock::Reset();
    TestEnv::ResetSettings();
}

void TestLoggerTemplateTuvo::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tripLimit");
    QTest::addColumn<int>("calibrationPoints");
    QTest::newRow("Tuvo") << "Tuvo" << 5 << 0;
    QTest::newRow("Rilo, no limit, calibrated") << "Rilo" << 0xFFFF << 1;
}

// Through the real post-processing: every look-up in its own row (the sensor serial too), both
// curves (the record holds where each one's text starts) and the graph fields on their numbers, the logo's bytes and the size kept, the producer
// the program's.
void TestLoggerTemplateTuvo::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, tripLimit);
    QFETCH(int, calibrationPoints);
    OpenLoggers loggers;
    CDataFileBuilder builder = Logger(name);
    builder.Tuvo().SetMaxTrip(quint16(tripLimit));
    builder.Tuvo().SetCalNbPoint(quint8(calibrationPoints));
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    QCOMPARE(w.keys.size(), 3);

    const QByteArray written = PdfProbe::Raw(w.path);
    CTuvo* model = loggers.records[w.index].ModelAs<CTuvo>();
    QString error;
    QVERIFY2(model->CreatePdfTemplate(w.path, &error), qPrintable(error));
    const QByteArray processed = PdfProbe::Raw(w.path);
    const PdfFieldRecord record(model->Pemto.Pdf(), TuvoConfigBlock::kPdfSize, PdfFieldRecord::Layout::Tuvo);
    const QStringList faults = TemplateChecker::Check(written, processed, record, PdfTemplateLookUps::Tuvo(),
                                                      { "135 404", { "403", "402", "401", "400" }, "-60", "130 399" });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The end field holds the second curve's start, which begins with the same text.
    const qsizetype second = written.indexOf("135 404 m\n136 404 l\n", written.indexOf("135 404 m\n136 404 l\n") + 1);
    QCOMPARE(int(record.U16(PdfFieldRecord::kGraphEndPos)), int(second));
    QVERIFY(!ImageStream(written).isEmpty());
    QCOMPARE(ImageStream(processed), ImageStream(written));
    const PdfProbe::Info info = PdfProbe::ReadInfo(w.path);
    QVERIFY(info.ok);
    QCOMPARE(info.producer, (ProgramTitle() + QStringLiteral("       ")));
}

// Two flat curves with the same start, alarm lines in the logger's own colours and width under
// them, 24 bars, eight squares, the markers of every tick.
void TestLoggerTemplateTuvo::graph()
{
    OpenLoggers loggers;
    loggers.settings.curveLogPdfColor = QColor(255, 0, 0);
    loggers.settings.curveLog2PdfColor = QColor(0, 0, 255);
    loggers.settings.logPdfAlarmWidthHH = 0;
    const Written w = Write(loggers, Logger());
    QCOMPARE(w.reason, QString());
    const QStringList keys { "135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10" };
    QCOMPARE(w.keys, keys);
    const CTuvo* model = loggers.records[w.index].ModelAs<CTuvo>();
    QCOMPARE((QStringList { model->graphCurveText, model->graphHistText, model->graphMarkerText }), keys);

    const QByteArray raw = PdfProbe::Raw(w.path);
    QCOMPARE(raw.count(keys.at(0).toLatin1()), 2);
    QVERIFY(raw.indexOf("1 0 0 RG") < raw.indexOf(keys.at(0).toLatin1()));
    QVERIFY(raw.indexOf("0 0 1 RG", raw.indexOf(keys.at(0).toLatin1())) < raw.lastIndexOf(keys.at(0).toLatin1()));
    const char* colours[4] = { "0.9 0 0 RG", "0.6 0 0 RG", "0 0 0.6 RG", "0 0 0.9 RG" };
    for (int k = 0; k < 4; ++k) {
        const QByteArray line = "1.5 w\n" + QByteArray(colours[k]) + "\n" + QByteArray::number(135) + " "
            + QByteArray::number(403 - k) + " m\n735 " + QByteArray::number(403 - k) + " l\n";
        QVERIFY2(raw.contains(line), line.constData());
    }
    QCOMPARE(raw.count(" -60 10 re\n"), 24);
    QCOMPARE(raw.count(keys.at(2).toLatin1() + " re\n"), 8);
    for (int k = 0; k < 13; ++k) {
        const QByteArray digit = QByteArray::number(k, 16).toUpper();
        QCOMPARE(raw.count("(GY" + digit + ")"), 1);
        QCOMPARE(raw.count("(GT" + digit + "xx008)"), 1);
        QCOMPARE(raw.count("(GD" + digit + "xx008)"), 1);
    }
    const QList<TextRun> label = PdfProbe::FindRuns(w.path, QStringLiteral("GY0"));
    QCOMPARE(label.size(), 1);
    QCOMPARE(label.first().x, 115.0);
    QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("HMax.000011")).first().y, 77.0);
    QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("HRange......00017")).first().y, 69.0);
}

void TestLoggerTemplateTuvo::boxes_data()
{
    QTest::addColumn<int>("tripLimit");
    QTest::addColumn<int>("calibrationPoints");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("limit 5, no calibration date")
        << 5 << 0
        << QStringList { "Multi-use Smart Logger", "Alarm Status/Statistics", "Sensor Serial: xx             018",
                         "Battery: xx       012", "Total Records: xx005" }
        << QStringList { "Calibration Date:", "PemtoManager:", "(p.1)" };
    QTest::newRow("no limit, calibration date") << 0xFFFF << 1
                                                << QStringList { "Trips Remaining: Multiple", "Calibration Date: 05/03/26" }
                                                << QStringList();
}

// The report's boxes with placeholders: the configuration box, the alarms with a placeholder in
// every row, the status box from x 375 with the sensor serial and the calibration date.
void TestLoggerTemplateTuvo::boxes()
{
    QFETCH(int, tripLimit);
    QFETCH(int, calibrationPoints);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    OpenLoggers loggers;
    CDataFileBuilder builder = Logger();
    builder.Tuvo().SetMaxTrip(quint16(tripLimit));
    builder.Tuvo().SetCalNbPoint(quint8(calibrationPoints));
    builder.SetU8(TuvoConfigBlock::kCalDate, 5);
    builder.SetU8(TuvoConfigBlock::kCalDate + 1, 3);
    builder.SetU8(TuvoConfigBlock::kCalDate + 2, 26);
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());

    const PdfProbe::Info info = PdfProbe::ReadInfo(w.path);
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.pageSize, QSizeF(792, 612));
    QVERIFY(!PdfProbe::ContainsRaw(w.path, "/Filter /FlateDecode"));
    const QList<PdfProbe::Image> images = PdfProbe::Images(w.path);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().encoding, QStringLiteral("jpeg"));
    const QString text = PdfProbe::Text(w.path);
    for (const QString& phrase : shown)
        QVERIFY2(PdfProbe::ContainsPhrase(text, phrase), qPrintable(phrase));
    for (const QString& phrase : absent)
        QVERIFY2(!text.contains(phrase), qPrintable(phrase));
    // Every alarm row ends in its placeholder, "not set" ones too.
    QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("xx       012")).size(), 5);
    QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("not set")).size(), 2);
    QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("Maximum Temperature:")).first().x, 379.0);
    // The LED row at W - 430: the inner discs, and the alarm text centred under the middle one.
    const QByteArray raw = PdfProbe::Raw(w.path);
    QVERIFY(raw.contains("0.99 0.99 0.991 rg\n460 564 m"));
    QVERIFY(raw.contains("0.99 0.99 0.995 rg\n376 564 m"));
}

// A translated interface: the graph's title stays "Description: " + description, so the box keeps
// the legend of both sensors.
void TestLoggerTemplateTuvo::translatedTitleKeepsLegend()
{
    m_translator = std::make_unique<TestTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
    OpenLoggers loggers;
    const Written w = Write(loggers, Logger());
    QCOMPARE(w.reason, QString());
    QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("Description: Truck 7")).size(), 1);
    const QString text = PdfProbe::Text(w.path);
    QVERIFY(text.contains(QStringLiteral("Internal")));
    QVERIFY(text.contains(QStringLiteral("External")));
}

// The model keeps the texts of the last template written.
void TestLoggerTemplateTuvo::secondCallReplacesTexts()
{
    OpenLoggers loggers;
    const int index = loggers.Add(Logger());
    LoggerEntry& record = loggers.records[index];
    const QString path = m_dir->filePath(QStringLiteral("t.pdf"));
    CPdf first(&loggers.settings, nullptr);
    QVERIFY(!first.CreateLoggerPdfTuvo(record, path).isEmpty());
    record.ModelAs<CTuvo>()->Pemto.Channel().SetRangeMax(40);
    CPdf second(&loggers.settings, nullptr);
    const QStringList keys = second.CreateLoggerPdfTuvo(record, path);
    QCOMPARE(keys.first(), QStringLiteral("135 560 m\n136 560 l\n"));
    QCOMPARE(record.ModelAs<CTuvo>()->graphCurveText, keys.first());
    QCOMPARE(record.ModelAs<CTuvo>()->graphMarkerText, QStringLiteral("130 555 10 10"));
}

void TestLoggerTemplateTuvo::failures_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("named");
    QTest::newRow("sensor serial label in the name") << "Sensor Serial:" << "Truck 7" << false << "Device Name:";
    QTest::newRow("marker in the description") << "Tuvo" << "GD3 truck" << false << "Description:";
    QTest::newRow("missing folder") << "Tuvo" << "Truck 7" << true << "";
}

// Refused texts and unwritable paths: a reason, no marker texts, and no file at the path.
void TestLoggerTemplateTuvo::failures()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, description);
    QFETCH(bool, missingFolder);
    QFETCH(QString, named);
    OpenLoggers loggers;
    CDataFileBuilder builder = Logger();
    builder.SetDeviceName(deviceName);
    builder.SetDescription(description);
    const QString name = missingFolder ? QStringLiteral("missing/t.pdf") : QStringLiteral("t.pdf");
    if (!missingFolder)
        TestEnv::WriteFile(m_dir->filePath(name), "%PDF-1.4 another logger's template");
    const Written w = Write(loggers, builder, name);
    QVERIFY(w.keys.isEmpty());
    QVERIFY2(!w.reason.isEmpty() && w.reason.contains(named), qPrintable(w.reason));
    QVERIFY(!QFile::exists(w.path));
}

QTEST_GUILESS_MAIN(TestLoggerTemplateTuvo)
#include "tst_loggertemplatetuvo.moc"
