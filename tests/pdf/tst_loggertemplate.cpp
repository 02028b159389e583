// The p1Lcd logger PDF template: records opened from builder files through their model, the
// template written by the PDF engine, read back with the poppler tools and from its uncompressed
// contents, then post-processed by the model and checked field by field.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/templatechecker.h"
#include "tests/fixtures/openloggers.h"

#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using PdfProbe::TextRun;

namespace {

// Root of every expected link in links_data(). init() writes the same value into the server
// configuration, so the links drawn in the PDF and the expected ones share one source.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
// init() sets the clock to this day at 10:00. The expected dates depend on it: "05/03/26" for
// "Configured on:" and "05/03/2026" for a calibration due today, so changing it means changing
// those texts as well.
const QDate Today(2026, 3, 5);

// A p1Lcd being configured: range -40 to 80 °C, 60 s interval, trip limit 5, every alarm set.
CDataFileBuilder P1Lcd()
{
    CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd);
    builder.SetSerial(QStringLiteral("A1234567"));
    builder.SetDescription(QStringLiteral("Cold room 4"));
    P1LcdConfigBlock& h = builder.P1Lcd();
    h.SetMaxTrip(5);
    h.SetCalDue(QDate(2027, 1, 1));
    h.SetFirmwareRevision('A');
    const auto c = h.Channel();
    c.SetRangeMin(-40);
    c.SetRangeMax(80);
    // Levels in hundredths of a degree, in the order EH, H, L, EL: 3000 is the "+30.00" that
    // alarmRows() expects on the EH row.
    const qint16 levels[4] = { 3000, 2500, 200, -1000 };
    for (int level = 0; level < 4; ++level) {
        c.SetAlarm(level, levels[level]);
        c.SetDelay(level, 2);
        c.SetTotalDelay(level, 10);
    }
    // The low four bits enable the four levels, bit 0 being EH. Tests replace this byte to switch
    // levels off (0x01) or to add the statement-of-accuracy bit (0x2F) while the levels themselves
    // stay in the block.
    c.SetAlarmConfig(0x0F);
    return builder;
}

// A translation of every text in every context, as an installed language gives it.
class TestTranslator : public QTranslator
{
public:
    explicit TestTranslator(std::function<QString(const QString&)> translate)
        : m_translate(std::move(translate))
    {
    }
    // A QTranslator with no loaded file reports itself empty, and installTranslator() then returns
    // false and sends no language change event. Answering false makes this one count as a loaded
    // language.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // Context, disambiguation and plural number are ignored, so the function sees just the
        // source text and its result stands wherever that text is translated.
        return m_translate(QString::fromUtf8(source));
    }

private:
    std::function<QString(const QString&)> m_translate;
};

// The runs on the base line of the first run of the text, left to right.
QList<TextRun> LineOf(const QList<TextRun>& runs, const QString& text)
{
    QList<TextRun> line;
    for (const TextRun& run : runs) {
        // The whole run has to match, so "H:" does not find the "EH:" row. When the text occurs
        // more than once on the page, the first run in the list decides the line.
        if (run.Text() == text) {
            for (const TextRun& other : runs) {
                // The base line is compared exactly, and runs to the left are left out. The found
                // run passes its own test, so it opens the sorted result and the cells follow it
                // from index 1.
                if (other.y == run.y && other.x >= run.x)
                    line << other;
            }
            std::sort(line.begin(), line.end(), [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
            return line;
        }
    }
    // Without a match the list is empty, so callers check the size before they index into it.
    return line;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row starts with its own folder,
// the fixed clock and no translator. The tests follow one path: configure a builder and the
// settings, draw the template, inspect its runs and raw bytes, and in several cases finish with
// the model's own processing of the same file.
class TestLoggerTemplate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void alarmRows();
    void calibrationDue_data();
    void calibrationDue();
    void links_data();
    void links();
    void graph_data();
    void graph();
    void emptyAlarmLine();
    void ledRow_data();
    void ledRow();
    void refused_data();
    void refused();
    void usersTextsAsTyped_data();
    void usersTextsAsTyped();

private:
    // Outcome of one drawing. An empty reason means success; the index finds the record, and
    // through it the model, in the OpenLoggers that was passed to Write().
    struct Written
    {
        QString reason;
        QString path;
        int index = -1;
    };
    // Writes the template of the builder's logger under the settings of loggers.
    Written Write(OpenLoggers& loggers, const CDataFileBuilder& builder, const QString& name = QStringLiteral("t.pdf"))
    {
        Written w;
        // The logger is read in through its model before anything is drawn, because the engine
        // works from the record. Both the model and the engine point to loggers.settings, so a
        // test has to set its settings before calling Write().
        w.index = loggers.Add(builder);
        w.path = m_dir->filePath(name);
        CPdf pdf(&loggers.settings, nullptr);
        // The reason is handed back unchecked, since refused() needs a failure here and the other
        // callers need an empty text.
        w.reason = pdf.CreateLoggerPdfP1Lcd(loggers.records[w.index], w.path);
        return w;
    }
    // Post-processes the written template through the model and checks it.
    void CheckRoundTrip(OpenLoggers& loggers, const Written& w)
    {
        // Taken before the model runs, because CreatePdfTemplate() works on the file at this same
        // path and the checker needs the bytes from before and after.
        const QByteArray written = PdfProbe::Raw(w.path);
        Cp1Lcd* model = loggers.records[w.index].ModelAs<Cp1Lcd>();
        QString error;
        QVERIFY2(model->CreatePdfTemplate(w.path, &error), qPrintable(error));
        const QByteArray processed = PdfProbe::Raw(w.path);
        const PdfFieldRecord record(model->Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, PdfFieldRecord::Layout::Standard);
        // A logger without a trip limit has no "Trips Remaining:" row, so its list of look-ups
        // differs and must be chosen to match.
        const bool tripLimit = model->Pemto.MaxTrip() != P1LcdConfigBlock::kUnlimitedTrips;
        // The literals are the graph positions for a curve at height 404: the alarm lines at 403
        // down to 400, the bar's -60, and the bookmark corner at 130 and 404 - 5 = 399. A logger
        // whose range puts the curve elsewhere cannot be checked with them.
        const QStringList faults = TemplateChecker::Check(written, processed, record,
                                                          Cp1Lcd::PdfTemplateLookUps(tripLimit),
                                                          { "404", { "403", "402", "401", "400" }, "-60", "130 399" });
        // A failed check in a helper leaves only the helper, and the calling test would carry on.
        // For that reason the tests call CheckRoundTrip() as their last step.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const PdfProbe::Info info = PdfProbe::ReadInfo(w.path);
        QVERIFY(info.ok);
        // The trailing spaces belong to the expected producer text; trimming either side would
        // break the comparison.
        QCOMPARE(info.producer, (ProgramTitle() + QStringLiteral("       ")));
    }

    // Replaced by init() for each row, which removes the previous folder and its files unless
    // KEEP_PDF is set.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTranslator> m_translator;
};

void TestLoggerTemplate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // With KEEP_PDF set to a non-empty value the folder outlives the test, so the PDFs can be
    // opened and looked at.
    m_dir->setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF"));
    QVERIFY(m_dir->isValid());
    CClock::SetNow(QDateTime(Today, QTime(10, 0)));
    TestEnv::WriteServerConfig(ServerBase);
}

void TestLoggerTemplate::cleanup()
{
    // cleanup() also runs after a failed test, so whatever is global to the process is undone here
    // rather than in the tests: translator, initials source, clock and settings. The translator
    // leaves the application before its object is deleted. Most tests install none, hence the
    // check.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    CLoggerModel::SetUserInitialsSource(nullptr);
    CClock::Reset();
    TestEnv::ResetSettings();
}

void TestLoggerTemplate::roundTrip_data()
{
    // The columns must stay in the order in which the rows stream their values, and the types must
    // agree with the QFETCH calls in roundTrip().
    QTest::addColumn<bool>("userAdmin");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("tripLimit");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("translation"); // 0 none, 1 accented, 2 Chinese
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");

    // shown: "label|value" rows of the configuration box; absent: texts nowhere on the page.
    QTest::newRow("user administration off, limit 5")
        << false << true << 5 << 0x00 << 0
        << QStringList { "Device Type:|Single use Int.Temp.", "Temp. Range:|-40 to +80\u00b0C",
                         "Trip Number:|xx005", "Trips Remaining:|xx005", "Time Zone|GMT:+0",
                         "Firmware Version:|4.03A", "Temp. Unit:|Celsius", "Battery:|xx       012" }
        << QStringList { "Configured by:", "Configured on:", "(p.1)", "Conf. Trip Dur.:" };
    // With user administration on, the two "Configured" rows appear and the device type and
    // temperature range rows go. This exchange is what keeps the row count at sixteen.
    QTest::newRow("user administration on")
        << true << true << 5 << 0x00 << 0
        << QStringList { "Configured by:|J.Smith", "Configured on:|05/03/26" }
        << QStringList { "Device Type:", "Temp. Range:" };
    // 0xFFFF is the value for no limit, which brings the trip duration row in place of the
    // remaining trips. The upper range end converts as 80 * 9 / 5 + 32 = 176, while -40 is the
    // same on both scales.
    QTest::newRow("no trip limit, Fahrenheit")
        << false << false << 0xFFFF << 0x00 << 0
        << QStringList { "Conf. Trip Dur.:|3d 04:00", "Temp. Range:|-40 to +176\u00b0F", "Temp. Unit:|Fahrenheit" }
        << QStringList { "Trips Remaining:" };
    QTest::newRow("zone +5:30 DST") << false << true << 5 << 0x5A << 0 << QStringList { "Time Zone|GMT:+530 DST" }
                                    << QStringList();
    QTest::newRow("zone -2:30") << false << true << 5 << 0x26 << 0 << QStringList { "Time Zone|GMT:-230" }
                                << QStringList { "DST" };
    QTest::newRow("accented translation") << false << true << 5 << 0x00 << 1
                                          << QStringList { "Batt\u00e9ry:|xx       012" } << QStringList { "Battery:" };
    // The label is expected untranslated: the translator puts Chinese characters before each text,
    // yet the row must still begin with a run that is exactly "Battery:".
    QTest::newRow("Chinese translation") << false << true << 5 << 0x00 << 2
                                         << QStringList { "Battery:|xx       012" } << QStringList();
}

// Every case through the model's post-processing: each look-up at its own placeholder.
void TestLoggerTemplate::roundTrip()
{
    QFETCH(bool, userAdmin);
    QFETCH(bool, celsius);
    QFETCH(int, tripLimit);
    QFETCH(int, zone);
    QFETCH(int, translation);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);

    if (translation == 1) {
        // Accents, which the library writes as octal escapes.
        m_translator = std::make_unique<TestTranslator>([](const QString& s) {
            // Only the small letter is replaced, so "Battery:" gains its accent while labels in
            // capitals, such as "EH:", can still be looked up as they are.
            return QString(s).replace(QLatin1Char('e'), QChar(0xE9));
        });
    } else if (translation == 2) {
        // A translation the Latin font cannot show.
        m_translator = std::make_unique<TestTranslator>([](const QString& s) { return QStringLiteral("温度") + s; });
    }
    // Installed before the logger is read and the template drawn, so that both happen under the
    // translation. cleanup() takes it out again.
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
    // Set in every row, but the name is expected on the page only where user administration is on.
    CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("J.Smith"); });

    OpenLoggers loggers;
    loggers.settings.modeUAEnable = userAdmin;
    loggers.settings.modeCelsius = celsius;
    loggers.settings.language = translation == 2 ? 0 : 3;
    CDataFileBuilder builder = P1Lcd();
    builder.P1Lcd().SetMaxTrip(quint16(tripLimit));
    builder.P1Lcd().SetGmtCode(quint8(zone));
    const int index = loggers.Add(builder);
    // The duration has to be put on the model after the file is read and before the page is drawn.
    // Write() does both in one call, so this test spells out the steps itself.
    loggers.records[index].ModelAs<Cp1Lcd>()->m_tripDurationText = QStringLiteral("3d 04:00");
    const QString path = m_dir->filePath(QStringLiteral("t.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QCOMPARE(pdf.CreateLoggerPdfP1Lcd(loggers.records[index], path), QString());

    const PdfProbe::Info info = PdfProbe::ReadInfo(path);
    QVERIFY(info.ok);
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.pageSize, QSizeF(792, 612));
    // Page contents without a filter are plain text, and that is what lets the other tests search
    // the raw bytes for drawing operators and placeholders.
    QVERIFY(!PdfProbe::ContainsRaw(path, "/Filter"));
    const QList<TextRun> runs = PdfProbe::TextRuns(path);
    for (const QString& cells : shown) {
        const QStringList pair = cells.split(QLatin1Char('|'));
        const QList<TextRun> row = LineOf(runs, pair.first());
        // The value must be the very next run to the right of its label. The size is tested first,
        // so a missing label fails the check instead of indexing past the end.
        QVERIFY2(row.size() >= 2 && row.at(1).Text() == pair.last(), qPrintable(cells));
    }
    const QString text = PdfProbe::Text(path);
    for (const QString& phrase : absent)
        QVERIFY2(!text.contains(phrase), qPrintable(phrase));
    // Sixteen rows in the configuration box either way (below its title band).
    int labels = 0;
    // PDF heights count up from the bottom of the 612 point page, so the lower bound is 612 - 40 -
    // 142 = 430. Labels are recognised by their left edge at 139 alone, and moving that column
    // would bring the count to 0.
    for (const TextRun& run : runs)
        labels += run.x == 139.0 && run.y > 612 - 40 - 142 && run.y < 560 ? 1 : 0;
    QCOMPARE(labels, 16);
    if (!celsius) {
        const QList<TextRun> eh = LineOf(runs, QStringLiteral("EH:"));
        QVERIFY(eh.size() >= 2);
        // The literal is split because F is a hexadecimal digit: written in one piece, the escape
        // would swallow it. The same holds for the C in alarmRows().
        QVERIFY(eh.at(1).Text().endsWith(QString::fromLatin1("\xb0" "F")));
    }

    Written w { QString(), path, index };
    CheckRoundTrip(loggers, w);
}

// Only EH enabled: its level, delays and placeholder; the other levels "not set", two empty
// cells and the placeholder.
void TestLoggerTemplate::alarmRows()
{
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd();
    // The other three levels keep their temperatures and delays in the block, so "not set" has to
    // come from the cleared bits and not from missing values.
    builder.P1Lcd().Channel().SetAlarmConfig(0x01);
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    const QList<TextRun> runs = PdfProbe::TextRuns(w.path);
    const QList<TextRun> eh = LineOf(runs, QStringLiteral("EH:"));
    // Label, level, two delays and placeholder. A disabled level draws no run for its delay cells
    // and so has three.
    QCOMPARE(eh.size(), 5);
    QCOMPARE(eh.at(1).Text(), QString::fromLatin1("+30.00\xb0" "C"));
    QVERIFY(!eh.at(2).bytes.isEmpty());
    QVERIFY(!eh.at(3).bytes.isEmpty());
    QCOMPARE(eh.at(4).Text(), QStringLiteral("xx       012"));
    // The two empty delay cells show nothing.
    for (const QString& label : { QStringLiteral("H:"), QStringLiteral("L:"), QStringLiteral("EL:") }) {
        const QList<TextRun> row = LineOf(runs, label);
        QCOMPARE(row.size(), 3);
        QCOMPARE(row.at(1).Text(), QStringLiteral("not set"));
        // With the delay runs gone, the position in the list no longer tells the column. Comparing
        // the left edges with those of the EH row shows that the text and the placeholder kept
        // their places.
        QCOMPARE(row.at(1).x, eh.at(1).x);
        QCOMPARE(row.at(2).Text(), QStringLiteral("xx       012"));
        QCOMPARE(row.at(2).x, eh.at(4).x);
    }
    CheckRoundTrip(loggers, w);
}

void TestLoggerTemplate::calibrationDue_data()
{
    QTest::addColumn<QDate>("due");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("date");
    QTest::newRow("today") << Today << false << true << "05/03/2026";
    QTest::newRow("tomorrow") << Today.addDays(1) << false << false << "06/03/2026";
    QTest::newRow("no date") << QDate() << true << true << "";
}

// Due today or earlier, or no date at all: the label and the date red and bold.
void TestLoggerTemplate::calibrationDue()
{
    QFETCH(QDate, due);
    QFETCH(bool, invalid);
    QFETCH(bool, marked);
    QFETCH(QString, date);
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd();
    if (invalid) {
        // The bytes go straight into the block over the 1 January 2027 that P1Lcd() set, because
        // the case needs contents that do not read as a date.
        builder.SetU8(P1LcdConfigBlock::kCalDue, 0);
        builder.SetU8(P1LcdConfigBlock::kCalDue + 1, 13);
        builder.SetU8(P1LcdConfigBlock::kCalDue + 2, 26);
    } else {
        builder.P1Lcd().SetCalDue(due);
    }
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    const QList<TextRun> row = LineOf(PdfProbe::TextRuns(w.path), QStringLiteral("Calibration due:"));
    // An empty date shows nothing.
    QCOMPARE(row.size(), date.isEmpty() ? 1 : 2);
    // With no date the label is the only run and therefore also the last one, so the same line
    // covers both cases.
    QCOMPARE(row.last().Text(), date.isEmpty() ? QStringLiteral("Calibration due:") : date);
    for (const TextRun& cell : row) {
        QCOMPARE(cell.font, marked ? QStringLiteral("Courier-Bold") : QStringLiteral("Courier"));
        QCOMPARE(cell.red, marked ? 1.0 : 0.0);
    }
}

void TestLoggerTemplate::links_data()
{
    QTest::addColumn<bool>("statement");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("link");
    // In statement mode the serial chooses the target: a folder of its year or the general
    // statement of the model. The certificate row reuses the serial of the first row, so there the
    // mode alone changes the link.
    QTest::newRow("own statement 2018") << true << "LS8A0001"
                                        << ServerBase + "/Pemto/2018/PemtoStatementOfAccuracy_LS8A0001.pdf";
    QTest::newRow("own statement 2020") << true << "LSA30001"
                                        << ServerBase + "/Pemto/2020/PemtoStatementOfAccuracy_LSA30001.pdf";
    QTest::newRow("general statement") << true << "LS860001"
                                       << ServerBase + "/Pemto/calCert/PemtoStatementOfAccuracy_p1Lcd.pdf";
    QTest::newRow("calibration certificate") << false << "LS8A0001"
                                             << ServerBase + "/Pemto/calCert/CalCert_LS8A0001_Latest.pdf";
}

// Statement-of-accuracy mode links with no width and no reference line; otherwise the blue
// "#serial" of the reference line carries the certificate's link.
void TestLoggerTemplate::links()
{
    QFETCH(bool, statement);
    QFETCH(QString, serial);
    QFETCH(QString, link);
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd();
    builder.SetSerial(serial);
    // Bit 0x20 selects statement mode; the low four bits are the same in both, so the alarms stay
    // enabled either way.
    builder.P1Lcd().Channel().SetAlarmConfig(statement ? 0x2F : 0x0F);
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    QVERIFY(PdfProbe::Links(w.path).contains(link));
    const QByteArray raw = PdfProbe::Raw(w.path);
    const QString text = PdfProbe::Text(w.path);
    QCOMPARE(text.contains(QStringLiteral("has been calibrated")), !statement);
    QCOMPARE(text.contains(QStringLiteral("The reference equipment")), !statement);
    if (statement) {
        // Left and right edge are both 39, which gives the link area a height of 8 and no width.
        QVERIFY(raw.contains("/Rect [ 39 22 39 30 ]"));
        QVERIFY(text.contains(QStringLiteral("Stopped by:")));
        QVERIFY(!text.contains(QStringLiteral("Calibration due:")));
    } else {
        const QList<TextRun> number = PdfProbe::FindRuns(w.path, QStringLiteral("#") + serial);
        QCOMPARE(number.size(), 1);
        QCOMPARE(number.first().blue, 1.0);
        QCOMPARE(number.first().red, 0.0);
    }
}

void TestLoggerTemplate::graph_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("curveY");
    // The expected heights fit 92 + 312 * (80 - low) / (high - low). For -40 to 80 that is 92 +
    // 312 * 120 / 120 = 404, and for 0 to 40 it is 92 + 312 * 80 / 40 = 716. A range with no span
    // would divide by zero, and 92, the base, is expected.
    QTest::newRow("-40 to 80") << -40 << 80 << 404;
    QTest::newRow("0 to 80") << 0 << 80 << 404;
    QTest::newRow("0 to 40, above the plot") << 0 << 40 << 716;
    QTest::newRow("80 to 80, no span") << 80 << 80 << 92;
}

// The curve, the alarm lines under it, the first bar and the bookmark squares where the texts
// handed to the post-processing say, and those texts kept by the model.
void TestLoggerTemplate::graph()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, curveY);
    OpenLoggers loggers;
    // The widths must not be 0, or the alarm lines would shrink to a point, as emptyAlarmLine()
    // shows for EH, and the search for lines across the plot would fail.
    loggers.settings.logPdfAlarmWidthHH = loggers.settings.logPdfAlarmWidthH = 1;
    loggers.settings.logPdfAlarmWidthL = loggers.settings.logPdfAlarmWidthLL = 1;
    CDataFileBuilder builder = P1Lcd();
    builder.P1Lcd().Channel().SetRangeMin(qint16(low));
    builder.P1Lcd().Channel().SetRangeMax(qint16(high));
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    const Cp1Lcd* model = loggers.records[w.index].ModelAs<Cp1Lcd>();
    const QString curve = QStringLiteral("135 %1 m\n136 %1 l\n").arg(curveY);
    QCOMPARE(model->graphCurveText, curve);
    // This text is the same for every range. The negative width makes the rectangle run to the
    // left, from 110 to 50.
    QCOMPARE(model->graphHistText, QStringLiteral("110 95 -60 10 re\n"));
    // A square of 10 by 10 centred on the start of the curve: 130 is 135 - 5, and for a curve at
    // 404 the lower edge is 399.
    QCOMPARE(model->graphMarkerText, QStringLiteral("130 %1 10 10").arg(curveY - 5));

    const QByteArray raw = PdfProbe::Raw(w.path);
    QVERIFY(raw.contains(curve.toLatin1()));
    QVERIFY(raw.contains(model->graphHistText.toLatin1()));
    QCOMPARE(raw.count(model->graphMarkerText.toLatin1() + " re\n"), 8);
    // The four lines lie one point apart below the curve, so a curve at 404 has them at 403, 402,
    // 401 and 400.
    for (int k = 1; k <= 4; ++k)
        QVERIFY(raw.contains(QStringLiteral("135 %1 m\n735 %1 l\n").arg(curveY - k).toLatin1()));
    // The markers are numbered with one upper-case hexadecimal digit, 0 to C. Each must occur
    // exactly once, since a second copy would leave it open which one a look-up means.
    for (int k = 0; k < 13; ++k) {
        const QByteArray digit = QByteArray::number(k, 16).toUpper();
        QCOMPARE(raw.count("(GY" + digit + ")"), 1);
        QCOMPARE(raw.count("(GT" + digit + "xx008)"), 1);
        QCOMPARE(raw.count("(GD" + digit + "xx008)"), 1);
    }
    QVERIFY(raw.contains("(HMax.000011)"));
    QVERIFY(raw.contains("(HRange......00017)"));
    // CheckRoundTrip() carries fixed positions for a curve at 404, so the rows that move the curve
    // cannot go through it.
    if (low == -40)
        CheckRoundTrip(loggers, w);
}

// An EH line of width 0 is a line of no length; the others cross the plot.
void TestLoggerTemplate::emptyAlarmLine()
{
    OpenLoggers loggers;
    loggers.settings.logPdfAlarmWidthHH = 0;
    loggers.settings.logPdfAlarmWidthH = loggers.settings.logPdfAlarmWidthL = loggers.settings.logPdfAlarmWidthLL = 1;
    const Written w = Write(loggers, P1Lcd());
    QCOMPARE(w.reason, QString());
    const QByteArray raw = PdfProbe::Raw(w.path);
    // Start and end are both at 135, yet the line is still written at its height of 403, where
    // CheckRoundTrip() expects to find it.
    QVERIFY(raw.contains("135 403 m\n135 403 l\n"));
    QVERIFY(raw.contains("135 402 m\n735 402 l\n"));
    CheckRoundTrip(loggers, w);
}

void TestLoggerTemplate::ledRow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("baseLine");
    QTest::addColumn<double>("shift");
    QTest::newRow("English") << 3 << 32.0 << 521.0 << 0.0;
    QTest::newRow("language 0") << 0 << 28.0 << 520.0 << 13.0;
}

// Each LED's near-white centre is set once, right before its disc; the alarm text is centred
// under the row in its own near-white.
void TestLoggerTemplate::ledRow()
{
    QFETCH(int, language);
    QFETCH(double, size);
    QFETCH(double, baseLine);
    QFETCH(double, shift);
    OpenLoggers loggers;
    loggers.settings.language = language;
    const Written w = Write(loggers, P1Lcd());
    QCOMPARE(w.reason, QString());
    const QByteArray raw = PdfProbe::Raw(w.path);
    const int centres[5] = { 461, 440, 419, 398, 377 }; // EH, H, N, L, EL
    for (int i = 0; i < 5; ++i) {
        // The last digit tells the colours apart: 0.991 for EH up to 0.995 for EL, with 0.996 left
        // for the alarm text. They look alike on paper but each can be found on its own in the
        // contents.
        const QByteArray fill = "0.99 0.99 0.99" + QByteArray::number(i + 1) + " rg\n";
        QCOMPARE(raw.count(fill), 1);
        // The disc's path starts 6 to the left of its centre, at 455 for EH. Searching for colour
        // and path as one text proves that nothing stands between them.
        const QByteArray disc = QByteArray::number(centres[i] - 6) + " 564 m";
        QVERIFY2(raw.indexOf(fill + disc) >= 0, disc.constData());
    }
    QCOMPARE(raw.count("0.99 0.99 0.996 rg"), 1);
    QVERIFY(raw.indexOf("0.99 0.99 0.996 rg") < raw.indexOf("(ALR05)"));

    const QList<TextRun> runs = PdfProbe::FindRuns(w.path, QStringLiteral("ALR05"));
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().size, size);
    QCOMPARE(runs.first().y, baseLine);
    // Five characters of 0.6 times the size, centred on the N LED at 419. At size 32 the text is
    // 96 wide and starts at 419 - 48 = 371; at size 28 it is 84 wide and starts at 419 - 42 + 13 =
    // 390.
    QCOMPARE(runs.first().x, double(int(419 - 5 * 0.6 * size / 2 + shift)));
    const QList<TextRun> labels = PdfProbe::FindRuns(w.path, QStringLiteral("EH"));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().y, 546.0);
    QCOMPARE(labels.first().x, double(int(461 - 2 * 0.6 * 10 / 2 + (language == 0 ? 5 : 0))));
}

void TestLoggerTemplate::refused_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("named");
    // "TH:1" contains the label "H:". The next two rows use the starts of placeholders, GY from
    // the graph axis and ALR from the alarm text. The last column is the field that the reason has
    // to name.
    QTest::newRow("device name with a label") << "TH:1" << "Cold room 4" << false << "Device Name:";
    QTest::newRow("serial-like marker in the name") << "p1 GY3" << "Cold room 4" << false << "Device Name:";
    QTest::newRow("description with a marker") << "p1Lcd" << "ALR test" << false << "Description:";
    QTest::newRow("missing folder") << "p1Lcd" << "Cold room 4" << true << "";
}

// A text the logger would take for one of its fields, or a path that cannot be written: a reason,
// and no file at the path, not even the one that stood there before.
void TestLoggerTemplate::refused()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, description);
    QFETCH(bool, missingFolder);
    QFETCH(QString, named);
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd();
    builder.SetDeviceName(deviceName);
    builder.SetDescription(description);
    const QString name = missingFolder ? QStringLiteral("missing/t.pdf") : QStringLiteral("t.pdf");
    // An older file is put at the path first; without it, the final check would pass even if a
    // refusal left existing files in place.
    if (!missingFolder)
        TestEnv::WriteFile(m_dir->filePath(name), "%PDF-1.4 another logger's template");
    const Written w = Write(loggers, builder, name);
    QVERIFY(!w.reason.isEmpty());
    QVERIFY2(w.reason.contains(named), qPrintable(w.reason));
    QVERIFY(!QFile::exists(w.path));
}

void TestLoggerTemplate::usersTextsAsTyped_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("p1Lcd") << int(CDataFileBuilder::Model::P1Lcd);
    QTest::newRow("p1LcdRi") << int(CDataFileBuilder::Model::P1LcdRi);
    QTest::newRow("p1Ri") << int(CDataFileBuilder::Model::P1Ri);
    QTest::newRow("Tuvo") << int(CDataFileBuilder::Model::Tuvo);
}

// The texts a user typed print on the logger's own PDF as typed, once its model has processed
// the template as the configuration does: a backslash stays a backslash (the p1Lcd's template
// turns its own escaped backslashes into degree signs), "|" and "[B]" stand for themselves, and
// letters of several scripts are drawn; a letter no face of the template has prints "?" (the
// Configure page names it before it writes).
void TestLoggerTemplate::usersTextsAsTyped()
{
    QFETCH(int, model);
    const auto kind = CDataFileBuilder::Model(model);
    // The source literal is J, one backslash and S. The doubled backslashes below likewise stand
    // for one typed character.
    CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("J\\S"); });
    OpenLoggers loggers;
    loggers.settings.language = 3;
    // The Tuvo runs without user administration, so its initials are not looked for on the page;
    // the other three models must show them.
    loggers.settings.modeUAEnable = kind != CDataFileBuilder::Model::Tuvo;
    CDataFileBuilder builder(kind);
    builder.SetDeviceName(QStringLiteral("Fr\u00fc\\Ost|[B]"));
    // A backslash followed by digits is also how a PDF string writes an octal escape, so this
    // serial shows whether the typed backslash is kept as a character.
    builder.SetSerial(QStringLiteral("SN\\12"));
    builder.SetDescription(QStringLiteral("Rack|7 [B] \\ \u00e9 \u0141\u00f3d\u017a Bra\u0219ov"));
    const int index = loggers.Add(builder);
    LoggerEntry& record = loggers.records[index];
    const QString path = m_dir->filePath(QStringLiteral("typed.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QString reason;
    switch (kind) {
    case CDataFileBuilder::Model::P1Lcd: reason = pdf.CreateLoggerPdfP1Lcd(record, path); break;
    case CDataFileBuilder::Model::P1LcdRi: reason = pdf.CreateLoggerPdfP1LcdRi(record, path); break;
    case CDataFileBuilder::Model::P1Ri: reason = pdf.CreateLoggerPdfP1Ri(record, path); break;
    // The Tuvo's function reports its reason through a pointer, unlike the other three, which
    // return it.
    default: pdf.CreateLoggerPdfTuvo(record, path, &reason); break;
    }
    QCOMPARE(reason, QString());
    // Generic because each model class has its own CreatePdfTemplate(). A failed check inside
    // leaves just the lambda, and the text comparisons below still run.
    const auto process = [&](auto* m) {
        QVERIFY(m);
        QString error;
        QVERIFY2(m->CreatePdfTemplate(path, &error), qPrintable(error));
    };
    switch (kind) {
    case CDataFileBuilder::Model::P1Lcd: process(record.ModelAs<Cp1Lcd>()); break;
    case CDataFileBuilder::Model::P1LcdRi: process(record.ModelAs<Cp1LcdRi>()); break;
    case CDataFileBuilder::Model::P1Ri: process(record.ModelAs<Cp1Ri>()); break;
    default: process(record.ModelAs<CTuvo>()); break;
    }
    const QString text = PdfProbe::Text(path);
    // All letters are expected back except the s with comma below in the last word, which prints
    // as "?".
    QStringList expected { QStringLiteral("Rack|7 [B] \\ \u00e9 \u0141\u00f3d\u017a Bra?ov"),
                           QStringLiteral("Fr\u00fc\\Ost|[B]"), QStringLiteral("SN\\12") };
    if (loggers.settings.modeUAEnable)
        expected << QStringLiteral("J\\S");
    for (const QString& typed : expected)
        QVERIFY2(text.contains(typed), qPrintable(typed + QStringLiteral(" is not in:\n") + text));
    // These are the traces a typed backslash would leave if it were turned into a degree sign: one
    // before the 12 of the serial, or one before the "Ost" of the device name.
    QVERIFY2(!text.contains(QChar(0xB0) + QStringLiteral("12")) && !text.contains(QChar(0xB0) + QStringLiteral("Ost")),
             qPrintable(text));
}

// The guiless main creates a QCoreApplication, which is enough for the translators and needs no
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestLoggerTemplate)
#include "tst_loggertemplate.moc"
