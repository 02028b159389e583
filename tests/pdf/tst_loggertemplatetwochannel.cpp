// The logger PDF templates of the two-channel p1 families (p1LcdRi, p1Ri): records opened from
// builder files through their models, templates written by the PDF engine, read back with the
// poppler tools and from their uncompressed contents, then post-processed by the model and
// checked page by page.
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/files/pdftemplatelookups.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/templatechecker.h"
#include "tests/fixtures/openloggers.h"

#include <QtTest>

#include <memory>

using PdfProbe::TextRun;
using Model = CDataFileBuilder::Model;

namespace {

// init() writes this address into the server configuration, and the link columns of
// statementLinks_data() and p1RiVariants_data() are built from it. An expected link can therefore
// only match if the engine took its base from that configuration.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
// init() stops the clock at this day, and expected texts depend on it: "Configured on" reads
// 05/03/26, and a calibration due one month later reads 05/04/2026. Changing it means changing
// those strings too.
const QDate Today(2026, 3, 5);
// An interface language with Latin faces (0 is Chinese).
constexpr int kEnglish = 3;

// A logger being configured: range -40 to 80 °C (humidity 0 to 100 %RH), 60 s interval, trip
// limit 5, every alarm of both channels set, calibration due next month.
CDataFileBuilder Logger(Model model, const QString& name)
{
    CDataFileBuilder builder(model, name);
    builder.SetSerial(QStringLiteral("A1234567"));
    builder.SetDescription(QStringLiteral("Cold room 4"));
    // A generic lambda because P1LcdRi() and P1Ri() return different block types that share these
    // setter names. A setter used here has to exist in both blocks.
    const auto setUp = [](auto& h) {
        h.SetMaxTrip(5);
        h.SetCalDue(Today.addMonths(1));
        // The list holds const copies of the two channel objects, so the setters must write
        // through to the builder's block and not into the copy. Both channels get the same four
        // alarms.
        for (const auto& c : { h.Channel(), h.IntHum() }) {
            // Hundredths of a unit, from the highest level down: 3000 is the "+30.00%" that the
            // humidity page shows for EH. The same numbers serve a temperature and a humidity
            // channel.
            const qint16 levels[4] = { 3000, 2500, 200, -1000 };
            for (int level = 0; level < 4; ++level) {
                c.SetAlarm(level, levels[level]);
                c.SetDelay(level, 2);
                c.SetTotalDelay(level, 10);
            }
            // One bit per level: 0x0F sets bits 0 to 3, matching the four levels filled by the
            // loop above.
            c.SetAlarmConfig(0x0F);
        }
        // The range is set on the first channel only. The second keeps what the builder gives it,
        // which the humidity rows expect to be 0 to 100 %RH; tests that need another range there
        // set it themselves.
        h.Channel().SetRangeMin(-40);
        h.Channel().SetRangeMax(80);
    };
    if (model == Model::P1LcdRi)
        setUp(builder.P1LcdRi());
    else
        setUp(builder.P1Ri());
    return builder;
}

// Sets the statement-of-accuracy bit of the first channel.
void SetStatement(CDataFileBuilder& builder, bool on)
{
    // Only the first channel carries the bit here, also for loggers with a second page. With the
    // bit on, the tests expect the calibration cell and the reference sentence to be gone.
    const auto set = [on](auto& h) { h.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, on); };
    if (builder.GetModel() == Model::P1LcdRi)
        set(builder.P1LcdRi());
    else
        set(builder.P1Ri());
}

// The runs on the base line of the first run of the text on the page, left to right.
QList<TextRun> LineOf(const QList<TextRun>& runs, const QString& text, int page = 1)
{
    // Stays empty when the text is not on the page, so callers check the size before they use an
    // element. The text must equal a whole run, not just a part of one.
    QList<TextRun> line;
    for (const TextRun& run : runs) {
        if (run.page == page && run.Text() == text) {
            for (const TextRun& other : runs) {
                // The base lines are compared exactly, without a tolerance, so a run set even
                // slightly higher or lower is not part of the row. Runs to the left of the found
                // one are left out, which makes the label the first element and its value the
                // second.
                if (other.page == page && other.y == run.y && other.x >= run.x)
                    line << other;
            }
            std::sort(line.begin(), line.end(), [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
            return line;
        }
    }
    return line;
}

// The label of the last row of the configuration box of a page (lowest base line at x 139).
QString LastConfigurationLabel(const QList<TextRun>& runs, int page)
{
    // Points into the caller's list, which stays unchanged during the search, so no run has to be
    // copied.
    const TextRun* last = nullptr;
    for (const TextRun& run : runs) {
        // PDF heights grow upwards, so the last row is the one with the smallest y. The limits
        // keep the search inside the box: 612 - 40 - 142 = 430 at the bottom and 560 at the top.
        // Other text at x 139 above or below would otherwise win.
        if (run.page == page && run.x == 139.0 && run.y > 612 - 40 - 142 && run.y < 560
            && (!last || run.y < last->y))
            last = &run;
    }
    return last ? last->Text() : QString();
}

// The graph fields a page's record must point at: the curve's height, the alarm lines under it,
// the bars' width and the bookmark squares at the curve's start.
TemplateChecker::Graph GraphAt(int curveY)
{
    // Everything hangs on the curve's height. For 404 the alarm lines are at 403, 402, 401 and 400
    // and the marker is "130 399"; for the humidity curve at 402 they are at 401 to 398 and the
    // marker is "130 397".
    TemplateChecker::Graph graph;
    graph.curveY = QByteArray::number(curveY);
    for (int k = 1; k <= 4; ++k)
        graph.alarmY << QByteArray::number(curveY - k);
    graph.barWidth = "-60";
    graph.marker = "130 " + QByteArray::number(curveY - 5);
    return graph;
}

// Takes the height out of a curve text: the numbers are counted from 0, so part 1 of "135 404
// m\n136 404 l\n" is 404.
int CurveY(const QString& curveKey)
{
    return CPdfTemplate::PartValue(CPdfTemplate::Parts(curveKey), 1);
}

} // namespace

// Each test sets up a builder with Logger(), opens it as a record, has the engine write the
// template and then reads the file back. The engine leaves its marker texts in the record's model,
// and the model needs them when CreatePdfTemplate() later looks for the graph in the same file. A
// test that post-processes must therefore use the same record that was written.
class TestLoggerTemplateTwoChannel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so rows share neither folder nor clock nor settings.
    void init();
    void cleanup();

    void graph_data();
    void graph();
    void roundTrip_data();
    void roundTrip();
    void p1LcdRiPages_data();
    void p1LcdRiPages();
    void statementLinks_data();
    void statementLinks();
    void p1RiVariants_data();
    void p1RiVariants();
    void chineseFonts_data();
    void chineseFonts();
    void refused();

private:
    // What a test needs after writing: an empty reason means success, and the index finds the
    // record again in the OpenLoggers it was added to.
    struct Written
    {
        QString reason;
        QString path;
        int index = -1;
    };
    // Opens the builder's bytes as a new record and writes its template with the engine call of
    // its model. The settings must be complete before this call, as the engine reads them through
    // the pointer it gets here. Tests that have to change the opened record before writing do
    // these steps themselves.
    Written Write(OpenLoggers& loggers, const CDataFileBuilder& builder)
    {
        Written w;
        w.index = loggers.Add(builder);
        w.path = m_dir->filePath(QStringLiteral("t.pdf"));
        CPdf pdf(&loggers.settings, nullptr);
        LoggerEntry& record = loggers.records[w.index];
        w.reason = builder.GetModel() == Model::P1LcdRi ? pdf.CreateLoggerPdfP1LcdRi(record, w.path)
                                                          : pdf.CreateLoggerPdfP1Ri(record, w.path);
        return w;
    }

    // Not released in cleanup(): the folder lives until init() puts the next one in its place, or
    // until the test object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLoggerTemplateTwoChannel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Setting KEEP_PDF to any non-empty value leaves the folders on disk, so that a template from
    // a failed row can be opened in a viewer.
    m_dir->setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF"));
    QVERIFY(m_dir->isValid());
    // Without a fixed clock the dates printed on the pages and the due or not due state of the
    // calibration would change from day to day.
    CClock::SetNow(QDateTime(Today, QTime(10, 0)));
    TestEnv::WriteServerConfig(ServerBase);
}

void TestLoggerTemplateTwoChannel::cleanup()
{
    // The source is static, so one set by roundTrip() or p1LcdRiPages() would otherwise still give
    // its initials to the rows that follow. Qt Test calls cleanup() after a failed check as well,
    // so this also happens when a test returns early.
    CLoggerModel::SetUserInitialsSource(nullptr);
    CClock::Reset();
    TestEnv::ResetSettings();
}

// "page" picks the page to examine, and "keys" holds its curve, bar and marker texts in that
// order. A fourth key is the light curve; its presence alone switches on the checks of the light
// axis.
void TestLoggerTemplateTwoChannel::graph_data()
{
    // Passed as int, so that the enum needs no registration as a meta type; graph() casts it back.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("axisLabels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("bars");

    const int lcdRi = int(Model::P1LcdRi);
    const int ri = int(Model::P1Ri);
    // Shared by the temperature rows because the start of the curve does not depend on the span:
    // -40 to 80, -40 to 60, 0 to 40, -40 to 125 and -40 to 130 all begin at height 404. The marker
    // square starts 5 lower and 5 to the left of the curve.
    const QStringList temperature { "135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10" };
    QTest::newRow("channel 0, -40..80") << lcdRi << "p1LcdRi" << -40 << 80 << 1 << 13 << "Temperature \u00b0C"
                                        << temperature << 24;
    QTest::newRow("channel 0, -40..60") << lcdRi << "p1LcdRi" << -40 << 60 << 1 << 13 << "Temperature \u00b0C"
                                        << temperature << 24;
    QTest::newRow("channel 0, 0..40") << ri << "p1Ri" << 0 << 40 << 1 << 13 << "Temperature \u00b0C" << temperature
                                      << 24;
    // Equal limits leave no span to scale by. The curve is then expected at 92 and the marker 5
    // lower at 87, while the bars and the 13 labels stay as they are.
    QTest::newRow("channel 0, no span") << ri << "p1Ri" << 80 << 80 << 1 << 13 << "Temperature \u00b0C"
                                        << QStringList { "135 92 m\n136 92 l\n", "110 95 -60 10 re\n", "130 87 10 10" }
                                        << 24;
    // The low and high values apply to the temperature channel only; page 2 shows the builder's
    // humidity range. Its 11 labels go with 20 bars of height 12, which add up to the same 240 as
    // the 24 bars of height 10 on a temperature page.
    QTest::newRow("channel 1, 0..100") << lcdRi << "p1LcdRiH" << -40 << 80 << 2 << 11 << "Humidity %R.H."
                                       << QStringList { "135 402 m\n136 402 l\n", "110 95 -60 12 re\n", "130 397 10 10" }
                                       << 20;
    // The list is copied before the light curve is appended, as the temperature texts are shared
    // with other rows. The light curve starts at 402, two below the temperature curve.
    QTest::newRow("light") << lcdRi << "p1LcdRiL" << -40 << 80 << 1 << 13 << "Temperature \u00b0C"
                           << (QStringList(temperature) << "135 402 m\n136 402 l\n") << 24;
    QTest::newRow("HT channel 0") << ri << "p1HT" << -40 << 125 << 1 << 13 << "External Temperature \u00b0C"
                                  << temperature << 24;
    // The second page of a high temperature logger shows another temperature, so it has the texts,
    // bars and labels of page 1 and differs in its caption.
    QTest::newRow("HT channel 1") << ri << "p1HT" << -40 << 125 << 2 << 13 << "Ambient Temperature \u00b0C"
                                  << temperature << 24;
    QTest::newRow("KR High T channel 0") << ri << "Wd1KR High T" << -40 << 125 << 1 << 13
                                         << "External Temperature \u00b0C" << temperature << 24;
    QTest::newRow("LcdRiC 130") << lcdRi << "p1LcdRiC" << -40 << 130 << 1 << 13 << "Temperature \u00b0C" << temperature
                                << 24;
}

// The graph of the page: its axis labels, caption, bars, alarm lines right under the curve, light
// axis, and the keys the model keeps for the post-processing.
void TestLoggerTemplateTwoChannel::graph()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, page);
    QFETCH(int, axisLabels);
    QFETCH(QString, caption);
    QFETCH(QStringList, keys);
    QFETCH(int, bars);

    OpenLoggers loggers;
    loggers.settings.language = kEnglish;
    // All four widths are set to 1 before writing, so the search for the four alarm lines below
    // does not depend on the default settings.
    loggers.settings.logPdfAlarmWidthHH = loggers.settings.logPdfAlarmWidthH = 1;
    loggers.settings.logPdfAlarmWidthL = loggers.settings.logPdfAlarmWidthLL = 1;
    CDataFileBuilder builder = Logger(Model(model), name);
    if (Model(model) == Model::P1LcdRi) {
        builder.P1LcdRi().Channel().SetRangeMin(qint16(low));
        builder.P1LcdRi().Channel().SetRangeMax(qint16(high));
    } else {
        builder.P1Ri().Channel().SetRangeMin(qint16(low));
        builder.P1Ri().Channel().SetRangeMax(qint16(high));
        // On the high temperature rows page 2 is a temperature graph and needs a range of its own.
        // The p1LcdRi branch leaves its second channel alone, because the humidity row counts on 0
        // to 100.
        builder.P1Ri().IntHum().SetRangeMin(qint16(low));
        builder.P1Ri().IntHum().SetRangeMax(qint16(high));
    }
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());

    // Both branches are cast to the base class because a conditional expression needs one common
    // type. The texts of the first page are members of that base; those of the second page belong
    // to the two derived models.
    const CLoggerModel* base = Model(model) == Model::P1LcdRi ? static_cast<CLoggerModel*>(loggers.records[w.index].ModelAs<Cp1LcdRi>())
                                                              : static_cast<CLoggerModel*>(loggers.records[w.index].ModelAs<Cp1Ri>());
    QStringList kept;
    if (page == 1) {
        kept = QStringList { base->graphCurveText, base->graphHistText, base->graphMarkerText };
        // Only the light row brings a fourth key. Its model is a Cp1LcdRi, so the pointer below
        // can be used without a test.
        if (keys.size() > 3) {
            const Cp1LcdRi* lcdRi = loggers.records[w.index].ModelAs<Cp1LcdRi>();
            QCOMPARE(lcdRi->graphLightCurveText, keys.at(3));
            QCOMPARE(lcdRi->graphCurve2Text, keys.at(3)); // no humidity page: the second slot
            kept << lcdRi->graphLightCurveText;
        }
    } else if (const Cp1LcdRi* lcdRi = loggers.records[w.index].ModelAs<Cp1LcdRi>()) {
        // Reached only for page 2 of a p1LcdRi record; a p1Ri record gives no Cp1LcdRi and falls
        // through to the branch below.
        kept = QStringList { lcdRi->graphCurve2Text, lcdRi->graphHist2Text, lcdRi->graphMarker2Text };
    } else {
        const Cp1Ri* ri = loggers.records[w.index].ModelAs<Cp1Ri>();
        kept = QStringList { ri->graphCurve2Text, ri->graphHist2Text, ri->graphMarker2Text };
    }
    // Compares the order as well as the texts, so the lists above must be filled as curve, bars,
    // marker and then light curve.
    QCOMPARE(kept, keys);

    const QByteArray raw = PdfProbe::Raw(w.path);
    const QList<TemplateChecker::Span> spans = TemplateChecker::PageSpans(raw);
    QVERIFY(spans.size() >= page);
    // The search is limited to the bytes of the page under test. Both pages of a two-channel
    // logger can hold the same texts, as on the p1HT rows, and the counts below would then come
    // out doubled.
    const QByteArray content = raw.mid(spans.at(page - 1).from, spans.at(page - 1).to - spans.at(page - 1).from);
    for (const QString& key : keys)
        QVERIFY2(content.contains(key.toLatin1()), qPrintable(key));
    // The squares are drawn on top of each other at the curve's start, so the same rectangle must
    // appear eight times.
    QCOMPARE(content.count(keys.at(2).toLatin1() + " re\n"), 8);
    // The lines run from x 135 to 735, each one unit below the one before: for a curve at 404 they
    // are at 403, 402, 401 and 400.
    const int curveY = CurveY(keys.first());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(content.contains(QStringLiteral("135 %1 m\n735 %1 l\n").arg(curveY - k).toLatin1()));
    // Bars: the first at the key, then one per pitch.
    const int barHeight = CPdfTemplate::PartValue(CPdfTemplate::Parts(keys.at(1)), 3);
    // The height is part 3 of the bar text, 10 in "110 95 -60 10 re". Only width and height are
    // searched for, as the position differs from bar to bar.
    QCOMPARE(content.count(QStringLiteral(" -60 %1 re\n").arg(barHeight).toLatin1()), bars);

    const QList<TextRun> runs = PdfProbe::TextRuns(w.path);
    int labels = 0;
    for (int k = 0; k < 13; ++k) {
        // The tick number is one hexadecimal digit, 0 to C for 13 labels and 0 to A for the 11 of
        // humidity. The trailing space belongs to the label: runs are compared as a whole, so
        // "GY0" without it would not match.
        const QString label = QStringLiteral("GY%1 ").arg(QString::number(k, 16).toUpper());
        for (const TextRun& run : runs) {
            if (run.page == page && run.Text() == label) {
                ++labels;
                QCOMPARE(run.x, 111.0);
            }
        }
    }
    QCOMPARE(labels, axisLabels);
    bool captionShown = false;
    int lightLabels = 0;
    for (const TextRun& run : runs) {
        captionShown = captionShown || (run.page == page && run.Text() == caption);
        // The labels of the light axis are recognised by their place alone, x 743 at the right of
        // the graph. Without a light curve nothing may stand there.
        lightLabels += run.page == page && run.x == 743.0 ? 1 : 0;
    }
    QVERIFY2(captionShown, qPrintable(caption));
    QCOMPARE(lightLabels, keys.size() > 3 ? 13 : 0);
    if (keys.size() > 3) {
        QVERIFY(!PdfProbe::FindRuns(w.path, QStringLiteral("240")).isEmpty());
        QCOMPARE(PdfProbe::FindRuns(w.path, QStringLiteral("240")).first().x, 743.0);
    }
}

// A trip limit of 0xFFFF stands for no limit and leads to another set of look-ups. "ambient" has
// an effect only for names that count as high temperature, where it decides between one page and
// two.
void TestLoggerTemplateTwoChannel::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("ambient"); // p1Ri high temperature: the ambient sensor's bit
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("userAdmin");
    QTest::addColumn<int>("tripLimit");

    const int lcdRi = int(Model::P1LcdRi);
    const int ri = int(Model::P1Ri);
    QTest::newRow("p1LcdRi") << lcdRi << "p1LcdRi" << -40 << 80 << false << 1 << false << 5;
    QTest::newRow("p1LcdRi -40..60") << lcdRi << "p1LcdRi" << -40 << 60 << false << 1 << false << 5;
    QTest::newRow("p1LcdRi -40..130") << lcdRi << "p1LcdRi" << -40 << 130 << false << 1 << false << 5;
    QTest::newRow("p1LcdRi 0..40") << lcdRi << "p1LcdRi" << 0 << 40 << false << 1 << false << 5;
    QTest::newRow("p1LcdRiC 130") << lcdRi << "p1LcdRiC" << -40 << 130 << false << 1 << false << 5;
    QTest::newRow("p1LcdRiH") << lcdRi << "p1LcdRiH" << -40 << 80 << false << 2 << false << 5;
    QTest::newRow("p1LcdRiH, user administration, no limit")
        << lcdRi << "p1LcdRiH" << -40 << 80 << false << 2 << true << 0xFFFF;
    QTest::newRow("p1LcdRiL") << lcdRi << "p1LcdRiL" << -40 << 80 << false << 1 << false << 5;
    QTest::newRow("p1LcdRiE") << lcdRi << "p1LcdRiE" << -40 << 80 << false << 1 << false << 5;
    QTest::newRow("p1Ri") << ri << "p1Ri" << -40 << 80 << false << 1 << false << 5;
    QTest::newRow("p1Ri no limit") << ri << "p1Ri" << -40 << 80 << false << 1 << false << 0xFFFF;
    QTest::newRow("p1RiH") << ri << "p1RiH" << -40 << 80 << false << 2 << false << 5;
    QTest::newRow("p1HT with ambient") << ri << "p1HT" << -40 << 125 << true << 2 << false << 5;
    QTest::newRow("p1HT without ambient") << ri << "p1HT" << -40 << 125 << false << 1 << false << 5;
    QTest::newRow("KR High T with ambient") << ri << "Wd1KR High T" << -40 << 125 << true << 2 << true << 0xFFFF;
    QTest::newRow("nanoK") << ri << "nanoKB" << -40 << 80 << false << 1 << false << 5;
    QTest::newRow("p1") << ri << "p1" << -40 << 80 << false << 1 << false << 5;
}

// Each variant through its model's real post-processing: every look-up of every page at its own
// placeholder, the graph, histogram, marker and alarm-line fields on their numbers, the size kept;
// a logger without second page keeps its second record untouched.
void TestLoggerTemplateTwoChannel::roundTrip()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, ambient);
    QFETCH(int, pages);
    QFETCH(bool, userAdmin);
    QFETCH(int, tripLimit);

    // Must be set before the template is written, as the rows with user administration print the
    // name. cleanup() takes it away again.
    CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("J.Smith"); });
    OpenLoggers loggers;
    loggers.settings.language = kEnglish;
    loggers.settings.modeUAEnable = userAdmin;
    CDataFileBuilder builder = Logger(Model(model), name);
    // Replaces the range and trip limit that Logger() has set; the alarms and the due date stay.
    const auto setUp = [&](auto& h) {
        h.Channel().SetRangeMin(qint16(low));
        h.Channel().SetRangeMax(qint16(high));
        h.SetMaxTrip(quint16(tripLimit));
    };
    if (Model(model) == Model::P1LcdRi) {
        setUp(builder.P1LcdRi());
    } else {
        setUp(builder.P1Ri());
        // Restricted to the high temperature names: for p1RiH the second sensor is the humidity
        // one, and changing its type or range here would no longer describe that logger.
        if (P1RiConfigBlock::IsHighTemperatureName(name)) {
            builder.P1Ri().SetIntHumSensorType(ambient ? P1RiConfigBlock::kSensorSts40 : 0);
            // The ambient sensor has its own range, -40 to 80, next to the -40 to 125 of the first
            // channel.
            builder.P1Ri().IntHum().SetRangeMin(-40);
            builder.P1Ri().IntHum().SetRangeMax(80);
        }
    }
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    QCOMPARE(PdfProbe::ReadInfo(w.path).pages, pages);

    LoggerEntry& record = loggers.records[w.index];
    quint8* pdf1 = nullptr;
    quint8* pdf2 = nullptr;
    QList<QList<CPdfTemplate::LookUp>> lookUps;
    QList<int> curves;
    QString error;
    // CreatePdfTemplate() changes the file in place, so the bytes as written have to be read
    // before it runs. The checker needs both states to compare them.
    const QByteArray written = PdfProbe::Raw(w.path);
    const bool limit = tripLimit != 0xFFFF;
    QByteArray second;
    if (Cp1LcdRi* m = record.ModelAs<Cp1LcdRi>()) {
        pdf1 = m->Pemto.Pdf();
        pdf2 = m->Pemto.Pdf2();
        // The first list belongs to page 1 and the second to page 2. The second is built for
        // one-page loggers too, but the loop below does not get that far.
        lookUps << PdfTemplateLookUps::P1LcdRi(limit, false) << PdfTemplateLookUps::P1LcdRi(limit, true);
        curves << CurveY(m->graphCurveText) << CurveY(m->graphCurve2Text);
        // A deep copy, taken before the post-processing. The pointer itself keeps showing the live
        // record, so it could not prove later that nothing was changed.
        second = QByteArray(reinterpret_cast<const char*>(pdf2), P1LcdRiConfigBlock::kPdf2Size);
        QVERIFY2(m->CreatePdfTemplate(w.path, &error), qPrintable(error));
    } else {
        Cp1Ri* r = record.ModelAs<Cp1Ri>();
        pdf1 = r->Pemto.Pdf();
        pdf2 = r->Pemto.Pdf2();
        // The second sensor decides, not the name. When it is on, page 2 is another temperature
        // page and takes the same list as page 1; when it is off, a second page can only be
        // humidity and the list is the one for that.
        const bool hot = r->Pemto.SecondSensorOn();
        lookUps << PdfTemplateLookUps::P1Ri(limit, false, !hot) << PdfTemplateLookUps::P1Ri(limit, !hot, !hot);
        curves << CurveY(r->graphCurveText) << CurveY(r->graphCurve2Text);
        second = QByteArray(reinterpret_cast<const char*>(pdf2), P1RiConfigBlock::kPdf2Size);
        QVERIFY2(r->CreatePdfTemplate(w.path, &error), qPrintable(error));
    }
    const QByteArray processed = PdfProbe::Raw(w.path);
    const QList<TemplateChecker::Span> spans = TemplateChecker::PageSpans(written);
    // The page spans come from the file before post-processing. They hold for the processed file
    // too, because its size and the places in it do not move.
    QCOMPARE(spans.size(), pages);
    for (int page = 0; page < pages; ++page) {
        // The pointers lead to the model's own records, which CreatePdfTemplate() has filled by
        // now. Building this object before that call would check the old contents.
        const PdfFieldRecord fields(page == 0 ? pdf1 : pdf2, 202, PdfFieldRecord::Layout::Standard);
        const QStringList faults = TemplateChecker::Check(written, processed, fields, lookUps.at(page),
                                                          GraphAt(curves.at(page)), spans.at(page));
        // The page number is put before the faults, as the two pages of a logger have much the
        // same fields.
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(page + 1) + faults.join(QLatin1Char('\n'))));
    }
    // The light variant's second record describes its light curve; any other logger without a
    // second page keeps the record as it was.
    if (pages == 1 && !name.endsWith(QLatin1Char('L')))
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(pdf2), second.size()), second);
}

void TestLoggerTemplateTwoChannel::p1LcdRiPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("due"); // 0 next month, 1 due bytes 0
    QTest::addColumn<bool>("userAdmin");
    QTest::addColumn<int>("tripLimit");
    QTest::addColumn<QStringList>("page1"); // "label|value" rows, or a text on the page
    QTest::addColumn<QStringList>("page2");
    QTest::addColumn<QStringList>("absent1");

    QTest::newRow("temperature, due next month")
        << "p1LcdRi" << 0 << false << 5
        << QStringList { "(p.1)", "Device Type:|Multi-use Int.Temp.", "Calibration due:|05/04/2026",
                         "Trips Remaining:|xx005", "Temp. Range:|-40 to +80\u00b0C",
                         "The reference equipment used is traceable" }
        << QStringList() << QStringList { "Conf. Trip Dur.:", "Configured by:" };
    QTest::newRow("external probe") << "p1LcdRiE" << 0 << false << 5
                                    << QStringList { "Device Type:|Multi-use Ext.Temp." } << QStringList()
                                    << QStringList();
    // With the date bytes at 0 the two pages differ: page 1 drops the calibration cell altogether,
    // while page 2 still shows its label.
    QTest::newRow("humidity, due bytes 0")
        << "p1LcdRiH" << 1 << false << 5 << QStringList { "Device Type:|Multi-use Temp/Hum", "(p.1)" }
        << QStringList { "(p.2)", "Hum. Range:|0 to +100 %RH", "Maximum Humidity:|xx0000000012", "Type:|Hum.",
                         "EH:|+30.00%", "Calibration due:" }
        << QStringList { "Calibration due:" };
    // User administration needs room in the configuration box: page 1 gives up the device type,
    // range and trips rows for the user's rows, and the trips are then looked for on page 2.
    // Without a limit they read "Multiple" in place of a placeholder.
    QTest::newRow("humidity, user administration, no trip limit")
        << "p1LcdRiH" << 0 << true << 0xFFFF << QStringList { "Conf. Trip Dur.:|3d 04:00", "Configured by:|J.Smith" }
        << QStringList { "Trips Remaining:|Multiple", "Configured on:|05/03/26" }
        << QStringList { "Device Type:", "Temp. Range:", "Trips Remaining:" };
}

// The p1LcdRi pages: device type, footer, calibration cell, ranges, trips and user rows.
void TestLoggerTemplateTwoChannel::p1LcdRiPages()
{
    QFETCH(QString, name);
    QFETCH(int, due);
    QFETCH(bool, userAdmin);
    QFETCH(int, tripLimit);
    QFETCH(QStringList, page1);
    QFETCH(QStringList, page2);
    QFETCH(QStringList, absent1);

    CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("J.Smith"); });
    OpenLoggers loggers;
    loggers.settings.language = kEnglish;
    loggers.settings.modeUAEnable = userAdmin;
    CDataFileBuilder builder = Logger(Model::P1LcdRi, name);
    builder.P1LcdRi().SetMaxTrip(quint16(tripLimit));
    if (due == 1) {
        // Overwrites the due date that Logger() has set, so it has to come after it. All three
        // bytes become 0, which is not a date.
        for (int i = 0; i < 3; ++i)
            builder.SetU8(P1LcdRiConfigBlock::kCalDue + i, 0);
    }
    const int index = loggers.Add(builder);
    // The duration is a member of the opened model and not set through the builder. It has to be
    // filled between opening and writing, which is why this test does not use Write().
    loggers.records[index].ModelAs<Cp1LcdRi>()->m_tripDurationText = QStringLiteral("3d 04:00");
    const QString path = m_dir->filePath(QStringLiteral("t.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QCOMPARE(pdf.CreateLoggerPdfP1LcdRi(loggers.records[index], path), QString());
    // An empty list for page 2 means that the row describes a logger with one page.
    QCOMPARE(PdfProbe::ReadInfo(path).pages, page2.isEmpty() ? 1 : 2);

    const QList<TextRun> runs = PdfProbe::TextRuns(path);
    // A failed check inside the lambda leaves only the lambda. The test is marked as failed but
    // goes on, so the other page is still checked.
    const auto check = [&](const QStringList& expected, int page) {
        const QString text = PdfProbe::Text(path, page, page);
        for (const QString& item : expected) {
            const QStringList pair = item.split(QLatin1Char('|'));
            if (pair.size() == 1) {
                QVERIFY2(PdfProbe::ContainsPhrase(text, item), qPrintable(item));
                continue;
            }
            const QList<TextRun> row = LineOf(runs, pair.first(), page);
            // The value must be the very next run to the right of its label. The size is tested
            // first, because a row without a value has only the label and at(1) would be out of
            // range.
            QVERIFY2(row.size() >= 2 && row.at(1).Text() == pair.last(), qPrintable(item));
        }
    };
    check(page1, 1);
    check(page2, 2);
    // Only page 1 is searched, since the same phrase can rightly stand on page 2, such as "Trips
    // Remaining:" with user administration.
    const QString text1 = PdfProbe::Text(path, 1, 1);
    for (const QString& phrase : absent1)
        QVERIFY2(!text1.contains(phrase), qPrintable(phrase));
    if (userAdmin) {
        // The user rows come last in the box of both pages. A row that slipped below them, or user
        // rows left out on one page, would give another label here.
        QCOMPARE(LastConfigurationLabel(runs, 1), QStringLiteral("Configured on:"));
        QCOMPARE(LastConfigurationLabel(runs, 2), QStringLiteral("Configured on:"));
    }
    if (due == 1) {
        // Page 2 marks the date it cannot read as due: red, bold, empty.
        const QList<TextRun> cell = LineOf(runs, QStringLiteral("Calibration due:"), 2);
        // One run means the label stands alone with no date next to it.
        QCOMPARE(cell.size(), 1);
        QCOMPARE(cell.first().font, QStringLiteral("Courier-Bold"));
        QCOMPARE(cell.first().red, 1.0);
    } else if (!userAdmin) {
        // The counterpart for a date next month: on page 1 the cell is in the regular face and
        // black. Rows with user administration are left out of this check.
        const QList<TextRun> cell = LineOf(runs, QStringLiteral("Calibration due:"), 1);
        QCOMPARE(cell.first().font, QStringLiteral("Courier"));
        QCOMPARE(cell.first().red, 0.0);
    }
}

// An empty link means that no statement may appear at all. A statementX of 0 asks for the line on
// that page without checking its place; only a positive value is compared.
void TestLoggerTemplateTwoChannel::statementLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("sensor"); // header byte 68
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("statementX"); // -1: no statement line on that page

    QTest::newRow("firmware 5") << "p1LcdRi" << 5 << 0x04 << "A1234567" << "" << 1 << -1.0;
    QTest::newRow("firmware 6") << "p1LcdRi" << 6 << 0x04 << "A1234567"
                                << ServerBase + "/Pemto/2012/PemtoStatementOfAccuracy_A1234567.pdf" << 1 << 0.0;
    // The year folder in the link changes with the serial: 2012 for A1234567, 2021 for LSB00001
    // and 2010 for LS. The last also shows that a serial of two characters still gives a link.
    QTest::newRow("serial LSB") << "p1LcdRi" << 6 << 0x04 << "LSB00001"
                                << ServerBase + "/Pemto/2021/PemtoStatementOfAccuracy_LSB00001.pdf" << 1 << 0.0;
    QTest::newRow("serial of two characters") << "p1LcdRi" << 6 << 0x04 << "LS"
                                              << ServerBase + "/Pemto/2010/PemtoStatementOfAccuracy_LS.pdf" << 1
                                              << 0.0;
    // The statement is looked for on page 2, where no sentence comes before it, so it starts at
    // the left edge of the text, x 49.
    QTest::newRow("humidity, byte 68 0") << "p1LcdRiH" << 6 << 0x00 << "A1234567"
                                         << ServerBase + "/Pemto/2012/PemtoStatementOfAccuracy_A1234567.pdf" << 2
                                         << 49.0;
}

// Statement-of-accuracy mode: no calibration cell; from firmware 6 "Statement of accuracy: " after
// the sentence and the blue serial linked to the logger's own statement; nothing before.
void TestLoggerTemplateTwoChannel::statementLinks()
{
    QFETCH(QString, name);
    QFETCH(int, firmware);
    QFETCH(int, sensor);
    QFETCH(QString, serial);
    QFETCH(QString, link);
    QFETCH(int, page);
    QFETCH(double, statementX);

    OpenLoggers loggers;
    loggers.settings.language = kEnglish;
    CDataFileBuilder builder = Logger(Model::P1LcdRi, name);
    builder.SetSerial(serial);
    builder.P1LcdRi().SetHardwareVersion(quint8(firmware));
    builder.P1LcdRi().SetSensorType(quint8(sensor));
    SetStatement(builder, true);
    const int index = loggers.Add(builder);
    // The opened entry has a serial member next to the one in the logger's bytes. Both are set to
    // the same value, so the link and the printed number must agree with the row.
    loggers.records[index].m_serial = serial;
    const QString path = m_dir->filePath(QStringLiteral("t.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QCOMPARE(pdf.CreateLoggerPdfP1LcdRi(loggers.records[index], path), QString());

    const QString text = PdfProbe::Text(path);
    QVERIFY(!text.contains(QStringLiteral("Calibration due:")));
    QVERIFY(!text.contains(QStringLiteral("The reference equipment")));
    const QList<TextRun> statements = PdfProbe::FindRuns(path, QStringLiteral("Statement of accuracy: "));
    if (link.isEmpty()) {
        QVERIFY(statements.isEmpty());
        // The text alone is not enough: a link could remain as an annotation without any visible
        // words.
        QVERIFY(PdfProbe::Links(path).filter(QStringLiteral("Statement")).isEmpty());
        return;
    }
    QVERIFY(PdfProbe::Links(path).contains(link));
    // The statement can be on more than one page, so the hits are narrowed to the page of the row
    // before they are counted.
    const QList<TextRun> onPage = [&] {
        QList<TextRun> list;
        for (const TextRun& run : statements)
            if (run.page == page)
                list << run;
        return list;
    }();
    QCOMPARE(onPage.size(), 1);
    if (statementX > 0) {
        QCOMPARE(onPage.first().x, statementX);
        // The empty sentence of page 2.
        const QList<TextRun> line = LineOf(PdfProbe::TextRuns(path), QStringLiteral("Statement of accuracy: "), page);
        QCOMPARE(line.first().x, statementX);
    }
    const QList<TextRun> number = PdfProbe::FindRuns(path, QStringLiteral("#") + serial);
    QVERIFY(!number.isEmpty());
    QCOMPARE(number.first().blue, 1.0);
    // The serial has to stand on the base line of the statement, as its continuation.
    QCOMPARE(number.first().y, onPage.first().y);
}

// "dueDays" counts from the fixed day, so 0 is due today. An entry "text|page" in "absent" forbids
// the text on that page only, any other entry forbids it in the whole file. "links" is an exact
// list in file order.
void TestLoggerTemplateTwoChannel::p1RiVariants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("statement");
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<int>("dueDays");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("page1");
    QTest::addColumn<QStringList>("page2");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("links");

    const QString statementLink = ServerBase + "/Pemto/2012/PemtoStatementOfAccuracy_A1234567.pdf";
    const QString certificate = ServerBase + "/Pemto/calCert/CalCert_A1234567_Latest.pdf";
    QTest::newRow("firmware 5, not chamber-calibrated")
        << "p1Ri" << 5 << true << false << 30 << 1
        << QStringList { "This p1Ri with an accuracy of +/-0.3", "Multi-use Int.Temp." } << QStringList()
        << QStringList { "Statement of accuracy", "The reference equipment", "Calibration due:" } << QStringList();
    QTest::newRow("firmware 6, not chamber-calibrated")
        << "p1Ri" << 6 << true << false << 30 << 1
        << QStringList { "This p1Ri with a Typ. temperature accuracy", "Statement of accuracy: #A1234567" }
        << QStringList() << QStringList { "The reference equipment" } << QStringList { statementLink };
    // Each page has its own statement, so the same link is expected twice. The memory row belongs
    // to page 1 only.
    QTest::newRow("humidity, firmware 6")
        << "p1RiH" << 6 << true << false << 30 << 2
        << QStringList { "This p1RiHH with a Typ. temperature accuracy", "Multi-use Int.Temp/Hum" }
        << QStringList { "This p1RiHH with a Typ. relative humidity accuracy", "Maximum Humidity:", "Hum.", "+30.00%",
                         "Statement of accuracy: #A1234567" }
        << QStringList { "Memory Used:|2" } << QStringList { statementLink, statementLink };
    QTest::newRow("HT without ambient sensor")
        << "p1HT" << 5 << false << false << 30 << 1
        << QStringList { "Multi-use High Temp.", "Active Bookmarks:", "has been calibrated" } << QStringList()
        << QStringList() << QStringList { certificate };
    // The only row with both links: from firmware 6 the statement comes first and the calibration
    // certificate after it. Due today already counts as due.
    QTest::newRow("chamber-calibrated, firmware 6, due today")
        << "p1Ri" << 6 << false << false << 0 << 1
        << QStringList { "has been calibrated in the calibration chamber", "Statement of accuracy: #A1234567",
                         "The reference equipment used is traceable", "Calibration due:" }
        << QStringList() << QStringList() << QStringList { statementLink, certificate };
    // Firmware 5 has no statement link on a p1Ri, but here both pages are expected to have one.
    QTest::newRow("HT with ambient sensor")
        << "p1HT" << 5 << true << true << 30 << 2
        << QStringList { "This p1HT with an accuracy of +/-0.2", "Memory Used:" }
        << QStringList { "This p1HT with an accuracy of +/-0.2", "Type: Temp.", "Memory Used:" }
        << QStringList { "Active Bookmarks:", "Hum." } << QStringList { statementLink, statementLink };
}

// The p1Ri variants: pages, sentences, status rows and links.
void TestLoggerTemplateTwoChannel::p1RiVariants()
{
    QFETCH(QString, name);
    QFETCH(int, firmware);
    QFETCH(bool, statement);
    QFETCH(bool, ambient);
    QFETCH(int, dueDays);
    QFETCH(int, pages);
    QFETCH(QStringList, page1);
    QFETCH(QStringList, page2);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, links);

    OpenLoggers loggers;
    loggers.settings.language = kEnglish;
    CDataFileBuilder builder = Logger(Model::P1Ri, name);
    builder.P1Ri().SetHardwareVersion(quint8(firmware));
    builder.P1Ri().SetCalDue(Today.addDays(dueDays));
    // For the other names the sensor type stays as the builder gives it, so that p1RiH keeps its
    // humidity page.
    if (P1RiConfigBlock::IsHighTemperatureName(name))
        builder.P1Ri().SetIntHumSensorType(ambient ? P1RiConfigBlock::kSensorSts40 : 0);
    SetStatement(builder, statement);
    const Written w = Write(loggers, builder);
    QCOMPARE(w.reason, QString());
    QCOMPARE(PdfProbe::ReadInfo(w.path).pages, pages);

    const QList<TextRun> runs = PdfProbe::TextRuns(w.path);
    const auto check = [&](const QStringList& expected, int page) {
        const QString text = PdfProbe::Text(w.path, page, page);
        for (const QString& phrase : expected)
            QVERIFY2(PdfProbe::ContainsPhrase(text, phrase), qPrintable(QStringLiteral("p.%1 %2").arg(page).arg(phrase)));
    };
    check(page1, 1);
    if (pages > 1)
        check(page2, 2);
    const QString text = PdfProbe::Text(w.path);
    for (const QString& phrase : absent) {
        if (phrase.contains(QLatin1Char('|'))) {
            // "label|page": the label must not stand on that page.
            const QStringList pair = phrase.split(QLatin1Char('|'));
            QVERIFY2(LineOf(runs, pair.first(), pair.last().toInt()).isEmpty(), qPrintable(phrase));
        } else {
            QVERIFY2(!text.contains(phrase), qPrintable(phrase));
        }
    }
    // A comparison of whole lists: a missing link, an extra one, a repeated one or another order
    // fails. Links to other places are filtered out first.
    QCOMPARE(PdfProbe::Links(w.path).filter(QStringLiteral("/Pemto/")), links);

    if (dueDays == 0) {
        // Covers the label and the date beside it, as both have to be bold and red. That the label
        // is there at all was checked with the phrases of page 1.
        for (const TextRun& cell : LineOf(runs, QStringLiteral("Calibration due:"))) {
            QCOMPARE(cell.font, QStringLiteral("Courier-Bold"));
            QCOMPARE(cell.red, 1.0);
        }
    }
    // Only the chamber-calibrated row that lists the reference sentence goes on from here.
    if (statement || !page1.contains(QStringLiteral("The reference equipment used is traceable")))
        return;
    // After a statement the reference line stays blue.
    const QList<TextRun> reference = LineOf(runs, QStringLiteral("The reference equipment used is traceable to National "
                                                                 "Institute of Standards and Technology. Device:"));
    // The text must equal the complete run up to "Device:"; the check keeps first() from being
    // called on an empty list.
    QVERIFY(!reference.isEmpty());
    QCOMPARE(reference.first().blue, 1.0);
}

void TestLoggerTemplateTwoChannel::chineseFonts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    QTest::newRow("p1LcdRiH") << int(Model::P1LcdRi) << "p1LcdRiH" << 2;
    QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri" << 1;
}

// Language 0: both pages in the Chinese faces, placeholders as hexadecimal strings that the
// post-processing finds and blanks, size kept.
void TestLoggerTemplateTwoChannel::chineseFonts()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(int, pages);
    OpenLoggers loggers;
    // Has to be set before Write(), as the language decides which faces the engine uses and how it
    // writes its strings.
    loggers.settings.language = 0;
    const Written w = Write(loggers, Logger(Model(model), name));
    QCOMPARE(w.reason, QString());
    QCOMPARE(PdfProbe::ReadInfo(w.path).pages, pages);
    for (int page = 1; page <= pages; ++page) {
        QStringList names;
        for (const PdfProbe::Font& font : PdfProbe::Fonts(w.path, page)) {
            names << font.name;
            // Only the Chinese faces need this encoding; other fonts on the page may have their
            // own.
            if (font.name.startsWith(QLatin1String("Sim")))
                QCOMPARE(font.encoding, QStringLiteral("GBK-EUC-H"));
        }
        QVERIFY2(names.contains(QStringLiteral("SimHei")) && names.contains(QStringLiteral("SimSun")),
                 qPrintable(names.join(QLatin1Char(','))));
    }
    const QByteArray written = PdfProbe::Raw(w.path);
    QVERIFY(written.contains("<7878303035>"));

    LoggerEntry& record = loggers.records[w.index];
    QString error;
    CLoggerModel* base = record.ModelAs<Cp1LcdRi>() ? static_cast<CLoggerModel*>(record.ModelAs<Cp1LcdRi>())
                                          : static_cast<CLoggerModel*>(record.ModelAs<Cp1Ri>());
    const bool done = record.ModelAs<Cp1LcdRi>() ? record.ModelAs<Cp1LcdRi>()->CreatePdfTemplate(w.path, &error)
                                       : record.ModelAs<Cp1Ri>()->CreatePdfTemplate(w.path, &error);
    QVERIFY2(done, qPrintable(error));
    Q_UNUSED(base)
    const QByteArray processed = PdfProbe::Raw(w.path);
    // A PDF finds its objects by byte offsets, so the placeholders may only be overwritten in
    // place. A file of another length would no longer fit its own cross-reference table.
    QCOMPARE(processed.size(), written.size());
    QVERIFY(!processed.contains("<7878"));
    // Every looked-up field of each page found and blanked.
    for (int page = 0; page < pages; ++page) {
        // Chosen by model and then by page, and read after the post-processing, which fills in the
        // positions and lengths used below.
        quint8* bytes = record.ModelAs<Cp1LcdRi>() ? (page ? record.ModelAs<Cp1LcdRi>()->Pemto.Pdf2() : record.ModelAs<Cp1LcdRi>()->Pemto.Pdf())
                                         : (page ? record.ModelAs<Cp1Ri>()->Pemto.Pdf2() : record.ModelAs<Cp1Ri>()->Pemto.Pdf());
        const PdfFieldRecord fields(bytes, 202, PdfFieldRecord::Layout::Standard);
        // The first argument is true because Logger() sets a limit of 5 trips. A p1Ri has one page
        // here, so its second argument stays false.
        const QList<CPdfTemplate::LookUp> lookUps = record.ModelAs<Cp1LcdRi>()
            ? PdfTemplateLookUps::P1LcdRi(true, page == 1)
            : PdfTemplateLookUps::P1Ri(true, page == 1, true);
        for (const CPdfTemplate::LookUp& lookUp : lookUps) {
            const int position = fields.U16(lookUp.position);
            const int length = fields.U8(lookUp.length);
            // Both are tested before the bytes are compared, since a look-up that was not found
            // has no position to compare at.
            QVERIFY2(position != PdfFieldRecord::kNotFound && length > 0, qPrintable(lookUp.text));
            // Look-ups that begin with 0.99 are colour operators in the page contents and not text
            // strings. They take one byte per character and are blanked with plain spaces.
            const bool fill = lookUp.text.startsWith(QLatin1String("0.99"));
            // In a hexadecimal string each character takes two digits and a space is 20. A field
            // of length 5 therefore covers ten bytes that must read 2020202020.
            QCOMPARE(processed.mid(position, fill ? length : 2 * length),
                     fill ? QByteArray(length, ' ') : QByteArray("20").repeated(length));
        }
    }
}

// A device name holding a label the logger looks up: refused, the field named, no file.
void TestLoggerTemplateTwoChannel::refused()
{
    OpenLoggers loggers;
    loggers.settings.language = kEnglish;
    CDataFileBuilder builder = Logger(Model::P1Ri, QStringLiteral("p1Ri"));
    // The label stands in the description here, so the reason has to name the description field
    // and not the device name.
    builder.SetDescription(QStringLiteral("HMax room"));
    const Written w = Write(loggers, builder);
    QVERIFY(w.reason.contains(QLatin1String("Description:")));
    // A refusal must not leave an unusable template behind at the path.
    QVERIFY(!QFile::exists(w.path));
}

// Runs with a core application and no window system, so the tests also work on a machine without a
// display.
QTEST_GUILESS_MAIN(TestLoggerTemplateTwoChannel)
#include "tst_loggertemplatetwochannel.moc"
