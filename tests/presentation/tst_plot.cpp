// The graph on a real plot widget: what BuildPlot leaves on it is read back from the widget
// (graphs, items, layers, ranges, labels, ticker, legend, title).
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/loggermodels.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Local time, as no zone is given. Tests that expect a clock time build it the same way, so they
// hold in any zone.
const QDateTime kStart(QDate(2024, 5, 1), QTime(12, 0, 0));
// The key at which the first sample of each logger is expected once dataStatus 0x10 puts the
// recordings on a common time base.
const double kBase = 946684800.0; // 2000-01-01 00:00:00 UTC
const QString kDegC = QStringLiteral("\u00b0C");
const QString kDegF = QStringLiteral("\u00b0F");

// Finds items by their class, in the order they were added to the plot. The plot owns them and a
// rebuild deletes them, so a list must not be used after the next build.
template <typename T>
QList<T*> ItemsOf(QCustomPlot& plot)
{
    QList<T*> found;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* item = qobject_cast<T*>(plot.item(i)))
            found.append(item);
    return found;
}

// The data container of a graph is sorted by key, so the keys come out ascending. Values walks the
// same container, so equal positions in the two lists belong to the same sample.
QList<double> Keys(const QCPGraph* graph)
{
    QList<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys.append(it->key);
    return keys;
}

QList<double> Values(const QCPGraph* graph)
{
    QList<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values.append(it->value);
    return values;
}

// The numbers are in the position's own type: axis values for plot coordinates, a fraction for an
// axis rectangle ratio, and a pixel offset when an absolute position hangs on a parent anchor.
QPointF Coords(const QCPItemPosition* position)
{
    return position->coords();
}

} // namespace

// A test fills m_loggers with Add, sets header fields through Header where the drawing depends on
// them, adjusts m_settings and calls BuildAll. It then checks the widget itself or the item
// pointers that CPlot keeps. Those pointers name items owned by the widget and are replaced by
// each build, so they are read again after every one.
class TestPlot : public QObject
{
    Q_OBJECT

private:
    // Declared before m_plot so that it is destroyed after it: CPlot keeps plain pointers to items
    // that this widget owns.
    std::unique_ptr<QCustomPlot> m_widget;
    std::unique_ptr<CPlot> m_plot;
    AppSettings m_settings;
    QList<LoggerEntry> m_loggers;
    // Holds the header objects made by Header. They must outlive the builds that read the records
    // they are attached to.
    std::vector<AnyModel> m_models;

    QCustomPlot& Widget() { return *m_widget; }

    // A record sampled every interval seconds from start, range -40..85 °C, without header.
    LoggerEntry& Add(quint16 model, const QString& name, const QList<double>& first,
                     const QList<double>& second = {}, int interval = 60, const QDateTime& start = kStart)
    {
        LoggerEntry e;
        e.m_modelCode = model;
        e.m_deviceName = name;
        // The number is taken before the record is appended, so the first logger is S0 and "Logger
        // 0" and the second one S1 and "Logger 1".
        e.m_serial = QStringLiteral("S%1").arg(m_loggers.size());
        e.m_description = QStringLiteral("Logger %1").arg(m_loggers.size());
        e.m_interval = quint32(interval);
        e.m_startTime = start;
        // The keys are seconds since 1970. The product is formed in 64 bits, so a long interval
        // times a high record number cannot overflow an int.
        QList<double> times;
        for (int k = 0; k < first.size(); ++k)
            times.append(double(start.toSecsSinceEpoch() + qint64(interval) * k));
        e.m_times = { times };
        e.m_values = { first };
        e.m_channelPresent[0] = true;
        e.m_channelCount = 1;
        e.m_channelKinds = { 1 };
        // The second channel shares the sample times of the first. Its kind is 5 unless a test
        // replaces it; the names rows pair 5 with a humidity label.
        if (!second.isEmpty()) {
            e.m_times.append(times);
            e.m_values.append(second);
            e.m_channelPresent[1] = true;
            e.m_channelCount = 2;
            e.m_channelKinds = { 1, 5 };
        }
        // Samples of all channels are counted, not rows: three readings on two channels give 6.
        e.m_recordCount = quint32(first.size()) * e.m_channelCount;
        e.m_rangeLow = -40;
        e.m_rangeHigh = 85;
        e.m_alarm[0].rangeLow = -40;
        e.m_alarm[0].rangeHigh = 85;
        // Not a number means that there is no average. A test that wants the average text, arrow
        // and line has to set a real value.
        e.m_stats[0].average = std::nan("");
        e.m_stats[1].average = std::nan("");
        m_loggers.append(e);
        // The reference points into the list, and a later Add may move the elements. A test must
        // be done with it, or fetch the record again, before it adds another logger.
        return m_loggers.last();
    }

    // Gives the last record a model object of its code, so its header can be set.
    template <typename T>
    T* Header(LoggerEntry& record)
    {
        // The model code decides which class is made, so it must be set on the record before this
        // call.
        m_models.push_back(AnyModel::Make(record.m_modelCode));
        m_models.back().attach(record);
        // The cast is not checked at run time: T has to be the class that belongs to the code,
        // such as Cp1Lcd for 17, Cp1Ri for 16 and Cp1LcdRi for 18.
        return static_cast<T*>(m_models.back().object.get());
    }

    void Build(const QList<int>& selection, bool setRanges = true, bool reassessment = false)
    {
        // The list, the selection and the widget are passed by address and the settings directly.
        // A build also writes to the settings: it sets legendPlaced there.
        m_plot->BuildPlot(&m_loggers, &selection, m_widget.get(), m_settings, setRanges, reassessment);
    }
    void BuildAll(bool reassessment = false)
    {
        // Selects the loggers in list order, so with one channel each and no gaps, graph i belongs
        // to logger i.
        QList<int> selection;
        for (int i = 0; i < m_loggers.size(); ++i)
            selection.append(i);
        Build(selection, true, reassessment);
    }

private slots:
    // Qt Test calls init before and cleanup after each test function and each row of its data, so
    // a row never sees the loggers or settings of the one before.
    void init();
    void cleanup();

    void paletteFollowsTheSelection_data();
    void paletteFollowsTheSelection();
    void severalLoggersAreNamedBySerialOrDescription();
    void invalidMarkerHidesTheCurve_data();
    void invalidMarkerHidesTheCurve();
    void gapsBecomeSegments();
    void severalLoggersHideTheInvalidP1LcdRiCurve();
    void commonTimeBase();
    void title_data();
    void title();
    void names_data();
    void names();
    void axesAndInteractions();
    void ranges_data();
    void ranges();
    void xRangeOfSeveralLoggers();
    void loggerWithoutRecordsStopsTheDrawing();
    void nullListAndEmptySelection();
    void alarmLines_data();
    void alarmLines();
    void alarmZones();
    void bookmarks();
    void statisticsItems_data();
    void statisticsItems();
    void statisticsUnits_data();
    void statisticsUnits();
    void statisticsWithoutMaximumOrAverage();
    void statisticsReplaced();
    void tripsAndMasks();
    void legendPlacedOnce();
    void layers();
    void graphNotes();
    void axisSlots();
    void rebuildLeavesTheSameCounts_data();
    void rebuildLeavesTheSameCounts();
};

void TestPlot::init()
{
    m_widget = std::make_unique<QCustomPlot>();
    // The widget is never shown, so it needs an explicit size to lay out its axes.
    m_widget->resize(1000, 600);
    m_plot = std::make_unique<CPlot>();
    m_loggers.clear();
    m_models.clear();
    // Starting from defaults also resets legendPlaced; otherwise one test's build would keep the
    // next from placing the legend.
    m_settings = AppSettings();
    m_settings.backgroundColor = Qt::white;
    m_settings.curveColor = QColor(10, 20, 200);
    // The two curves get different widths, 2 and 3, as well as different colours, so a mixed-up
    // pen shows in either check.
    m_settings.curveWidth = 2;
    m_settings.curveColor2 = QColor(10, 150, 20);
    m_settings.curveWidth2 = 3;
    m_settings.textColor = QColor(30, 30, 30);
    m_settings.textSize = 9;
    m_settings.gridColor = QColor(200, 200, 200);
    m_settings.gridWidth = 1;
    m_settings.alarmHHColor = QColor(200, 0, 0);
    m_settings.alarmHColor = QColor(255, 128, 0);
    m_settings.alarmLColor = QColor(0, 128, 255);
    m_settings.alarmLLColor = QColor(0, 0, 200);
    // The widths run from 1 for HH to 4 for LL, so that the alarm tests can expect level + 1 as
    // the width of a line.
    m_settings.alarmWidthHH = 1;
    m_settings.alarmWidthH = 2;
    m_settings.alarmWidthL = 3;
    m_settings.alarmWidthLL = 4;
    m_settings.alarmStyle = 1;
    m_settings.showLegends = true;
}

void TestPlot::cleanup()
{
    // CPlot goes first, while the widget that owns the items it points to still exists.
    m_plot.reset();
    m_widget.reset();
}

void TestPlot::paletteFollowsTheSelection_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("three") << 3;
    // One more than the 16 colours of the palette, so that the last logger shows what happens when
    // they run out.
    QTest::newRow("seventeen") << 17;
}

void TestPlot::paletteFollowsTheSelection()
{
    QFETCH(int, count);
    // This 17 is the model code and has nothing to do with the number of loggers.
    for (int i = 0; i < count; ++i)
        Add(17, QStringLiteral("p1Lcd"), { 20, 21, 22 });
    BuildAll();
    QCOMPARE(Widget().graphCount(), count);
    // With several loggers the colours come from a fixed palette and curveColor is not used; only
    // the width still follows the settings.
    QCOMPARE(Widget().graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(Widget().graph(1)->pen().color(), QColor(Qt::green));
    QCOMPARE(Widget().graph(2)->pen().color(), QColor(Qt::blue));
    if (count == 17) {
        // Black is the sixteenth colour, at index 15. Index 16 starts again at red, since 16 % 16
        // is 0.
        QCOMPARE(Widget().graph(15)->pen().color(), QColor(Qt::black));
        QCOMPARE(Widget().graph(16)->pen().color(), QColor(Qt::red));
    }
    for (int i = 0; i < count; ++i)
        QCOMPARE(Widget().graph(i)->pen().width(), 2);
}

void TestPlot::severalLoggersAreNamedBySerialOrDescription()
{
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    BuildAll();
    QCOMPARE(Widget().graph(1)->name(), QStringLiteral("Logger 1"));
    m_settings.showLegendSerial = true;
    BuildAll();
    QCOMPARE(Widget().graph(1)->name(), QStringLiteral("S1"));
    // Turning the legends off brings the description back although showLegendSerial is still true:
    // the serial is used only when both are on.
    m_settings.showLegends = false;
    BuildAll();
    QCOMPARE(Widget().graph(1)->name(), QStringLiteral("Logger 1"));
}

void TestPlot::invalidMarkerHidesTheCurve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("visible");
    // The one rule of every logger: -300.00 always, -50.00 of a probe logger.
    QTest::newRow("probe, -50") << "p1LcdE" << -50.0 << false;
    // Just above the marker: -49.9 must count as a real reading, so values near the marker are not
    // hidden with it.
    QTest::newRow("probe, no marker") << "p1LcdE" << -49.9 << true;
    QTest::newRow("probe, -300") << "p1LcdE" << -300.0 << false;
    QTest::newRow("internal, -300") << "p1Lcd" << -300.0 << false;
    // For a logger without a probe -50 is an ordinary reading, so the same value that hides the
    // curve in the first row leaves it visible here.
    QTest::newRow("internal, -50") << "p1Lcd" << -50.0 << true;
}

void TestPlot::invalidMarkerHidesTheCurve()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(bool, visible);
    Add(17, name, { 20, value, 22 });
    BuildAll();
    QTEST(Widget().graph(0)->visible(), "visible");
    // Hiding does not change the data: the full curve still holds the marker at its place, so
    // record indices continue to fit.
    QCOMPARE(Values(Widget().graph(0)), (QList<double>{ 20, value, 22 }));
    // A curve with a missing reading is drawn as its runs of readings, whatever the model.
    QCOMPARE(Widget().graphCount(), visible ? 1 : 3);
    if (!visible) {
        // The marker sits between two readings, so the curve splits into one run before it and one
        // after it, a single value each.
        QCOMPARE(Values(Widget().graph(1)), QList<double>{ 20 });
        QCOMPARE(Values(Widget().graph(2)), QList<double>{ 22 });
    }
}

void TestPlot::gapsBecomeSegments()
{
    const LoggerEntry& record = Add(18, QStringLiteral("p1LcdRi"), { 20, -300, -300, 21, 22 });
    // Copied before the build so that the keys of the segments can be compared with the original
    // sample times.
    const QList<double> times = record.m_times.at(0);
    BuildAll();
    // The hidden full curve plus the runs {20} and {21, 22}. The two markers side by side form one
    // gap and add no empty run between them.
    QCOMPARE(Widget().graphCount(), 3);
    QVERIFY(!Widget().graph(0)->visible());
    QCOMPARE(Widget().graph(0)->data()->size(), 5);
    QCOMPARE(Values(Widget().graph(1)), QList<double>{ 20 });
    QCOMPARE(Keys(Widget().graph(1)), QList<double>{ times.at(0) });
    QCOMPARE(Values(Widget().graph(2)), (QList<double>{ 21, 22 }));
    QCOMPARE(Keys(Widget().graph(2)), (QList<double>{ times.at(3), times.at(4) }));
    for (int i = 1; i < 3; ++i) {
        QVERIFY(Widget().graph(i)->visible());
        // The segments have no name, so the logger keeps its name on the full curve alone.
        QVERIFY(Widget().graph(i)->name().isEmpty());
        QCOMPARE(Widget().graph(i)->pen().color(), m_settings.curveColor);
        QCOMPARE(Widget().graph(i)->pen().width(), m_settings.curveWidth);
    }
}

void TestPlot::severalLoggersHideTheInvalidP1LcdRiCurve()
{
    // Lined up on the common time base: the segments follow the curve's own keys and colour,
    // so no -300 spike joins the valid values.
    Add(17, QStringLiteral("p1Lcd"), { 20, 21, 22, 23, 24 });
    Add(18, QStringLiteral("p1LcdRi"), { 20, -300, -300, 21, 22 }, {}, 60,
        kStart.addDays(3));
    // The value 0x10 switches on the common time base. Without it the second recording would lie
    // three days to the right of the first.
    m_settings.dataStatus = 0x10;
    BuildAll();
    // Graphs 0 and 1 are the full curves of the two loggers; 2 and 3 are the runs of the second
    // one.
    QCOMPARE(Widget().graphCount(), 4);
    QVERIFY(Widget().graph(0)->visible());
    QVERIFY(!Widget().graph(1)->visible());
    // The run keeps its place in the recording: sample 0 is at the base, and samples 3 and 4
    // follow at 3 * 60 = 180 s and 4 * 60 = 240 s.
    QCOMPARE(Keys(Widget().graph(2)), QList<double>{ kBase });
    QCOMPARE(Keys(Widget().graph(3)), (QList<double>{ kBase + 180, kBase + 240 }));
    // Green is the second palette colour, so the segments look like the hidden curve they stand
    // for.
    QCOMPARE(Widget().graph(2)->pen().color(), QColor(Qt::green));
    QCOMPARE(Widget().graph(3)->pen().color(), QColor(Qt::green));
}

void TestPlot::commonTimeBase()
{
    Add(17, QStringLiteral("p1Lcd"), { 1, 2, 3, 4, 5 }, {}, 60);
    // This recording lasts 2 * 300 = 600 s, longer than the 4 * 60 = 240 s of the first, and so it
    // sets the length of the axis. Its samples are nevertheless expected 60 s apart, not at its
    // own interval.
    Add(17, QStringLiteral("p1Lcd"), { 6, 7, 8 }, {}, 300, kStart.addDays(-10));
    m_settings.dataStatus = 0x10;
    BuildAll();
    QCOMPARE(Keys(Widget().graph(0)), (QList<double>{ kBase, kBase + 60, kBase + 120, kBase + 180, kBase + 240 }));
    QCOMPARE(Keys(Widget().graph(1)), (QList<double>{ kBase, kBase + 60, kBase + 120 }));
    QCOMPARE(Values(Widget().graph(1)), (QList<double>{ 6, 7, 8 }));
    // The cast gives null when the axis has another kind of ticker, which the next line checks
    // before the format is read.
    auto ticker = Widget().xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QVERIFY(ticker);
    // On the common base month and year would mean nothing, so the labels show only the day and
    // the time.
    QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("dd hh:mm:ss"));
    // From the base over the longest recording (600 s).
    QCOMPARE(Widget().xAxis->range().lower, kBase);
    QCOMPARE(Widget().xAxis->range().upper, kBase + 600);

    // Clearing the flag must bring back the real times and the labels with the full date, so
    // neither may stick to the widget from the earlier build.
    m_settings.dataStatus = 0;
    BuildAll();
    QCOMPARE(Keys(Widget().graph(0)).first(), double(kStart.toSecsSinceEpoch()));
    ticker = Widget().xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("hh:mm:ss\ndd/MM/yy"));
}

void TestPlot::title_data()
{
    QTest::addColumn<bool>("showTitle");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("text");
    QTest::newRow("note") << true << "Freezer 3 door" << "p1Lcd 12345 Cold room\nFreezer 3 door";
    // Without a note there is no line break either, so the title takes one line.
    QTest::newRow("no note") << true << "" << "p1Lcd 12345 Cold room";
    QTest::newRow("title off") << false << "x" << "";
}

void TestPlot::title()
{
    QFETCH(bool, showTitle);
    QFETCH(QString, note);
    QFETCH(QString, text);
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    // The title is read from the header: the expected 12345 is set here, while the record itself
    // carries the serial S0.
    Cp1Lcd* model = Header<Cp1Lcd>(record);
    model->Pemto.SetDeviceName(QStringLiteral("p1Lcd"));
    model->Pemto.SetSerial(QStringLiteral("12345"));
    model->Pemto.SetDescription(QStringLiteral("Cold room"));
    model->m_note = note;
    m_settings.showTitle = showTitle;
    BuildAll();
    QCPLayoutGrid* layout = Widget().plotLayout();
    if (!showTitle) {
        QVERIFY(!m_plot->m_title);
        // Only the row with the axis rectangle is left, so a title that is off takes up no space.
        QCOMPARE(layout->rowCount(), 1);
        return;
    }
    QCOMPARE(layout->rowCount(), 2);
    // The title has its own row above the axis rectangle, which moves down to row 1.
    auto* title = qobject_cast<QCPTextElement*>(layout->element(0, 0));
    QVERIFY(title);
    // CPlot keeps a pointer to the title, which must be the element in the layout and not one left
    // from before.
    QCOMPARE(title, m_plot->m_title);
    QCOMPARE(title->text(), text);
    QCOMPARE(title->font().family(), QStringLiteral("Helvetica"));
    QCOMPARE(title->font().pointSize(), 24);
    QCOMPARE(title->font().weight(), QFont::Bold);
    QCOMPARE(title->textColor(), m_settings.textColor);
    // A second build replaces the title instead of stacking rows.
    BuildAll();
    QCOMPARE(layout->rowCount(), 2);
}

void TestPlot::names_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("celsius");
    // The kind of the second channel, where 0 stands for a logger with one channel only.
    QTest::addColumn<int>("kind");
    // Read for model 16 alone, where it decides the sensor type written to the header.
    QTest::addColumn<bool>("sensorOn");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("label");

    QTest::newRow("p1Lcd") << 17 << "p1Lcd" << true << 0 << false << "Internal Temperature(\u00b0C)" << ""
                           << "Temperature (\u00b0C)";
    QTest::newRow("probe") << 17 << "p1LcdE" << false << 0 << false << "External Temperature(\u00b0F)" << ""
                           << "Temperature (\u00b0F)";
    // Fahrenheit changes the temperature part of the label; the humidity part keeps its own unit.
    QTest::newRow("p1Ri humidity F") << 16 << "p1RiH" << false << 5 << false << "Internal Temperature(\u00b0F)"
                                     << "Internal Humidity (%RH)" << "Temperature (\u00b0F) / Humidity (%RH)";
    // The sensor type in the header changes both names: the first channel becomes the external
    // temperature and the second the ambient one, and the axis label names both.
    QTest::newRow("p1Ri HT") << 16 << "p1HT" << false << 1 << true << "External Temperature(\u00b0F)"
                             << "Ambient Temperature(\u00b0F)"
                             << "External Temperature (\u00b0F) / Ambient Temperature (\u00b0F)";
    QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << true << 5 << false << "Internal Temperature(\u00b0C)"
                                      << "Internal Humidity (%RH)" << "Temperature (\u00b0C) / Humidity (%RH)";
    QTest::newRow("p1LcdRi light") << 18 << "p1LcdRiL" << true << 6 << false << "Internal Temperature(\u00b0C)"
                                   << "Internal Light (Lux)" << "Temperature (\u00b0C) / Light (Lux)";
    // Both channels are temperatures in the same unit, so the axis label gives the quantity once.
    QTest::newRow("Tuvo") << 33 << "Rilo" << true << 1 << false << "Internal Temperature(\u00b0C)"
                          << "External Temperature(\u00b0C)" << "Temperature (\u00b0C)";
}

void TestPlot::names()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(bool, celsius);
    QFETCH(int, kind);
    QFETCH(bool, sensorOn);
    QFETCH(QString, second);
    LoggerEntry& record = Add(quint16(model), name, { 20, 21 }, kind ? QList<double>{ 40, 41 } : QList<double>{});
    // Add has put 5 there for a second channel; the kind of the row replaces it before the build.
    if (kind)
        record.m_channelKinds = { 1, kind };
    // The rows of the other models get no header object, so their names must come from the record
    // alone.
    if (model == 16)
        Header<Cp1Ri>(record)->Pemto.SetIntHumSensorType(sensorOn ? 0x04 : 0);
    m_settings.modeCelsius = celsius;
    BuildAll();
    // QTEST compares with the column of that name in the current row, which is why "first" and
    // "label" are not fetched above.
    QTEST(Widget().graph(0)->name(), "first");
    QCOMPARE(Widget().graph(0)->pen().color(), m_settings.curveColor);
    if (kind) {
        QCOMPARE(Widget().graph(1)->name(), second);
        QCOMPARE(Widget().graph(1)->pen().color(), m_settings.curveColor2);
        QCOMPARE(Widget().graph(1)->pen().width(), m_settings.curveWidth2);
        QCOMPARE(m_plot->m_channelCount, 2);
    }
    QTEST(Widget().yAxis->label(), "label");
    QCOMPARE(Widget().xAxis->label(), QStringLiteral("Date & Time"));
}

void TestPlot::axesAndInteractions()
{
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    BuildAll();
    for (QCPAxis* axis : { Widget().xAxis, Widget().yAxis }) {
        QCOMPARE(axis->basePen().color(), m_settings.textColor);
        QCOMPARE(axis->labelColor(), m_settings.textColor);
        QCOMPARE(axis->tickLabelColor(), m_settings.textColor);
        QCOMPARE(axis->tickLabelFont().pointSize(), 9);
        QCOMPARE(axis->grid()->pen().color(), m_settings.gridColor);
        QVERIFY(axis->grid()->visible());
    }
    // The flags are compared as a whole: selecting items is not among them, as that comes only
    // with graph notes.
    QCOMPARE(Widget().interactions(),
             QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);
    // A width of 0 has to hide the grid, because a pen of width 0 would still draw a thin line.
    m_settings.gridWidth = 0;
    m_settings.backgroundColor = QColor(240, 250, 255);
    BuildAll();
    QVERIFY(!Widget().xAxis->grid()->visible());
    QVERIFY(!Widget().yAxis->grid()->visible());
    // The picture is rendered in memory. The pixel at (1, 1) lies in the margin outside the axes,
    // so it shows the bare background.
    QCOMPARE(Widget().toPixmap(200, 100).toImage().pixelColor(1, 1), QColor(240, 250, 255));
}

void TestPlot::ranges_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    // The logger's own range, -20 to 60, with 0.001 added at both ends.
    QTest::newRow("Celsius") << true << false << -20.001 << 60.001;
    // At the lower end the margin is converted with the limit, -20.001 * 9 / 5 + 32 = -4.0018; at
    // the upper end it is added afterwards, 60 * 9 / 5 + 32 + 0.001 = 140.001.
    QTest::newRow("Fahrenheit") << false << false << -4.0018 << 140.001;
    // Fitted to the values 12.3..27.8 (already in the display unit).
    QTest::newRow("fit") << true << true << 10.0 << 30.0;
    QTest::newRow("fit Fahrenheit") << false << true << 10.0 << 30.0;
}

void TestPlot::ranges()
{
    QFETCH(bool, celsius);
    QFETCH(bool, fit);
    QFETCH(double, lower);
    QFETCH(double, upper);
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 12.3, 27.8 });
    record.m_rangeLow = -20;
    record.m_rangeHigh = 60;
    m_settings.modeCelsius = celsius;
    m_settings.zoomFitToScreen = fit;
    BuildAll();
    // The limits come from floating-point arithmetic, so they are compared with a tolerance.
    QVERIFY(qAbs(Widget().yAxis->range().lower - lower) < 1e-9);
    QVERIFY(qAbs(Widget().yAxis->range().upper - upper) < 1e-9);
    // The time axis runs exactly from the first to the last sample, without the margin that the y
    // axis has.
    QCOMPARE(Widget().xAxis->range().lower, record.m_times.at(0).first());
    QCOMPARE(Widget().xAxis->range().upper, record.m_times.at(0).last());

    // Without setRanges the zoom stays as it was.
    Widget().yAxis->setRange(1, 2);
    Build({ 0 }, false);
    QCOMPARE(Widget().yAxis->range(), QCPRange(1, 2));
}

void TestPlot::xRangeOfSeveralLoggers()
{
    Add(17, QStringLiteral("p1Lcd"), { 1, 2, 3 }, {}, 60, kStart);
    // Starts 600 s before the first logger although it comes second, so the lower end must be the
    // earliest start of all loggers, not that of the first in the list.
    Add(17, QStringLiteral("p1Lcd"), { 1, 2 }, {}, 60, kStart.addSecs(-600));
    LoggerEntry& last = Add(18, QStringLiteral("p1LcdRiH"), { 1, 2 }, { 30, 70 }, 60, kStart.addSecs(60));
    // The humidity range comes from the header, so this logger needs one before the build.
    Header<Cp1LcdRi>(last)->Pemto.IntHum().SetRangeMax(100);
    BuildAll();
    QCOMPARE(Widget().xAxis->range().lower, double(kStart.toSecsSinceEpoch() - 600));
    // The first logger ends at 2 * 60 = 120 s and the last at 60 + 60 = 120 s after kStart, later
    // than the second one at -540 s.
    QCOMPARE(Widget().xAxis->range().upper, double(kStart.toSecsSinceEpoch() + 120));
    // The last logger decides y: its humidity range widens the temperature range.
    QCOMPARE(Widget().yAxis->range().upper, 100.001);
}

void TestPlot::loggerWithoutRecordsStopsTheDrawing()
{
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    // A recording without samples, placed in the middle so that a logger with data still follows
    // it.
    Add(17, QStringLiteral("p1Lcd"), {}).m_recordCount = 0;
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    BuildAll();
    // Only the first logger is drawn. The third has samples, but the drawing ends at the empty one
    // instead of passing over it.
    QCOMPARE(Widget().graphCount(), 1);
    // An index outside the list stops it the same way.
    Build({ 0, 7, 2 });
    QCOMPARE(Widget().graphCount(), 1);
}

void TestPlot::nullListAndEmptySelection()
{
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    // A bookmark gives the first build an item, in addition to the statistics and the title, so
    // there is something to clear.
    record.m_markerCount = 1;
    m_settings.showTitle = true;
    m_settings.showStatistics = true;
    BuildAll();
    QVERIFY(Widget().itemCount() > 0);
    // A null list must still clear what the last build left. The null selection next to it must
    // not be read either.
    m_plot->BuildPlot(nullptr, nullptr, m_widget.get(), m_settings, true, false);
    QCOMPARE(Widget().graphCount(), 0);
    QCOMPARE(Widget().itemCount(), 0);
    // The row of the title is gone too, so that repeated clearing cannot leave empty rows behind.
    QCOMPARE(Widget().plotLayout()->rowCount(), 1);

    BuildAll();
    // The list holds a logger but none is selected: this clears the plot just as the null list
    // does.
    Build({});
    QCOMPARE(Widget().graphCount(), 0);
    QCOMPARE(Widget().itemCount(), 0);
    BuildAll();
    // A negative index is refused before it is used to look up a record.
    Build({ -1 });
    QCOMPARE(Widget().graphCount(), 0);
}

void TestPlot::alarmLines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("firstLines");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QList<double>>("secondY");

    // Levels HH 30, H 25, L 5, LL 0 (°C), all on; second channel HH 90, H 80, L 20 (HH, H, L on).
    QTest::newRow("style 0") << 0 << 17 << "p1Lcd" << true << 0 << 0 << QList<double>{};
    // Style 1 draws a line per level, style 2 a filled zone, and style 0 draws neither for a
    // logger with one channel.
    QTest::newRow("style 1") << 1 << 17 << "p1Lcd" << true << 4 << 0 << QList<double>{};
    QTest::newRow("style 2") << 2 << 17 << "p1Lcd" << true << 0 << 4 << QList<double>{};
    // With a second channel the zones give way to lines even in style 2. The humidity limits stay
    // 90, 80 and 20 although the temperatures are shown in Fahrenheit.
    QTest::newRow("style 2 humidity F") << 2 << 16 << "p1RiH" << false << 4 << 0 << QList<double>{ 90, 80, 20 };
    // Style 0 does not suppress the lines of a logger with two channels: all four lines of the
    // first channel are expected.
    QTest::newRow("style 0 p1LcdRi humidity") << 0 << 18 << "p1LcdRiH" << true << 4 << 0 << QList<double>{ 90, 80, 20 };
    // The high-temperature kind's second channel is a temperature: shown in °F like its curve.
    QTest::newRow("HT F") << 1 << 16 << "p1HT" << false << 4 << 0 << QList<double>{ 194, 176, 68 };
}

void TestPlot::alarmLines()
{
    QFETCH(int, style);
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(bool, celsius);
    QFETCH(int, firstLines);
    QFETCH(int, zones);
    QFETCH(QList<double>, secondY);

    const bool second = model != 17;
    LoggerEntry& record = Add(quint16(model), name, { 20, 21, 22 }, second ? QList<double>{ 50, 51, 52 } : QList<double>{});
    // One bit for each level, from HH in the lowest to LL in the fourth, so 0x0F turns all four
    // on.
    record.m_alarm[0].levelFlags = 0x0F;
    const double limits[4] = { 30, 25, 5, 0 };
    std::copy(limits, limits + 4, record.m_alarm[0].limits);
    // The limits of the second channel are kept at index 2 of the alarm list, not at 1.
    record.m_alarm[2].limits[0] = 90;
    record.m_alarm[2].limits[1] = 80;
    record.m_alarm[2].limits[2] = 20;
    // Which levels of the second channel are on is read from the header. 0x07 sets the three
    // lowest bits, for HH, H and L, so no LL line is expected.
    if (model == 16)
        Header<Cp1Ri>(record)->Pemto.IntHum().SetAlarmConfig(0x07);
    if (model == 18)
        Header<Cp1LcdRi>(record)->Pemto.IntHum().SetAlarmConfig(0x07);
    record.m_markerCount = 1;
    m_settings.alarmStyle = style;
    m_settings.modeCelsius = celsius;
    BuildAll();

    const QList<QCPItemLine*> lines = ItemsOf<QCPItemLine>(Widget());
    const QList<QCPItemRect*> rects = ItemsOf<QCPItemRect>(Widget());
    QCOMPARE(rects.size(), zones);
    // The bookmark is a line item too and has to be counted with the alarm lines.
    QCOMPARE(lines.size(), firstLines + int(secondY.size()) + 1); // and the bookmark
    QVERIFY(m_plot->m_bookmarkLines[0]);
    const double first = record.m_times.at(0).first();
    const double last = record.m_times.at(0).last();
    const QColor colors[4] = { m_settings.alarmHHColor, m_settings.alarmHColor, m_settings.alarmLColor,
                               m_settings.alarmLLColor };
    for (int level = 0; level < firstLines; ++level) {
        const QCPItemLine* line = m_plot->m_alarmLines[level];
        QVERIFY(line);
        const double y = celsius ? limits[level] : limits[level] * 9 / 5 + 32;
        // The line runs from the first to the last sample, not across the whole axis. Limits are
        // stored in Celsius and converted for display: 30 becomes 86.
        QCOMPARE(Coords(line->start), QPointF(first, y));
        QCOMPARE(Coords(line->end), QPointF(last, y));
        QCOMPARE(line->pen().color(), colors[level]);
        QCOMPARE(line->pen().width(), level + 1);
        QCOMPARE(line->pen().style(), Qt::SolidLine);
    }
    for (int level = 0; level < 4; ++level) {
        const QCPItemLine* line = m_plot->m_alarmLines2[level];
        // A level that is off must leave a null pointer, so that nothing from an earlier build is
        // mistaken for its line.
        QCOMPARE(line != nullptr, level < secondY.size());
        if (!line)
            continue;
        QCOMPARE(Coords(line->start), QPointF(first, secondY.at(level)));
        QCOMPARE(line->pen().style(), Qt::DotLine);
        // Dotted and half as wide again as the line of the same level in the first channel, which
        // tells the two apart in the same colour: 1.5 for HH, 3 for H, 4.5 for L.
        QCOMPARE(line->pen().widthF(), 1.5 * (level + 1));
        QCOMPARE(line->pen().color(), colors[level]);
    }
}

void TestPlot::alarmZones()
{
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 20, 21, 22 });
    // The bits 0x02 and 0x04 stand for H and L; HH and LL have limits below but must stay undrawn.
    record.m_alarm[0].levelFlags = 0x06; // H and L only
    record.m_alarm[0].limits[0] = 30;
    record.m_alarm[0].limits[1] = 25;
    record.m_alarm[0].limits[2] = 5;
    record.m_alarm[0].limits[3] = 0;
    m_settings.alarmStyle = 2;
    m_settings.alarmWidthH = 0; // zones have no width condition
    BuildAll();
    const double first = record.m_times.at(0).first();
    const double last = record.m_times.at(0).last();
    QVERIFY(!m_plot->m_alarmZones[0]);
    QVERIFY(!m_plot->m_alarmZones[3]);
    const QCPItemRect* high = m_plot->m_alarmZones[1];
    const QCPItemRect* low = m_plot->m_alarmZones[2];
    QVERIFY(high && low);
    // With HH off nothing bounds the band from above, so it reaches the upper end of the range,
    // 85; the L band reaches down to -40 in the same way.
    QCOMPARE(Coords(high->topLeft), QPointF(first, 85));
    QCOMPARE(Coords(high->bottomRight), QPointF(last, 25));
    QCOMPARE(Coords(low->topLeft), QPointF(first, 5));
    QCOMPARE(Coords(low->bottomRight), QPointF(last, -40));
    QCOMPARE(high->brush(), QBrush(m_settings.alarmHColor));
    QCOMPARE(high->pen().color(), m_settings.alarmHColor);
    QCOMPARE(low->brush(), QBrush(m_settings.alarmLColor));

    // With HH and LL on, the H and L bands stop at them.
    m_loggers[0].m_alarm[0].levelFlags = 0x0F;
    // The second build has to replace the two bands of the first, whose edges would now overlap
    // the HH and LL zones.
    BuildAll();
    QCOMPARE(Coords(m_plot->m_alarmZones[0]->topLeft), QPointF(first, 85));
    QCOMPARE(Coords(m_plot->m_alarmZones[0]->bottomRight), QPointF(last, 30));
    QCOMPARE(Coords(m_plot->m_alarmZones[1]->topLeft), QPointF(first, 30));
    QCOMPARE(Coords(m_plot->m_alarmZones[2]->bottomRight), QPointF(last, 0));
    QCOMPARE(Coords(m_plot->m_alarmZones[3]->bottomRight), QPointF(last, -40));
}

void TestPlot::bookmarks()
{
    // Round brackets give twenty samples of 21.0; braces would make a list of the two numbers 20
    // and 21.
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), QList<double>(20, 21.0));
    record.m_markerCount = 1;
    // A bookmark is stored as a record number: 10 * 60 s = 600 s after 12:00 is 12:10.
    record.m_markers[0] = 10;
    m_settings.alarmStyle = 0;
    BuildAll();
    const QCPItemLine* line = m_plot->m_bookmarkLines[0];
    QVERIFY(line);
    const double at = double(QDateTime(QDate(2024, 5, 1), QTime(12, 10, 0)).toSecsSinceEpoch());
    // The line covers the full range of the logger, -40 to 85, whatever the readings are.
    QCOMPARE(Coords(line->start), QPointF(at, -40));
    QCOMPARE(Coords(line->end), QPointF(at, 85));
    QCOMPARE(line->pen(), QPen(QBrush(Qt::red), 3, Qt::SolidLine));

    // Ten are claimed, but at most eight are drawn, as the count of lines below shows.
    m_loggers[0].m_markerCount = 10;
    // A daily logger's last bookmarks lie beyond 2^32 seconds of records.
    m_loggers[0].m_interval = 86400;
    // The highest 16-bit record number: 65535 * 86400 s is 5662224000 s, so the product needs 64
    // bits to keep the line in place.
    m_loggers[0].m_markers[7] = 65535;
    BuildAll();
    QCOMPARE(ItemsOf<QCPItemLine>(Widget()).size(), 8);
    QCOMPARE(m_plot->m_bookmarkLines[7]->start->coords().x(),
             double(kStart.toSecsSinceEpoch() + qint64(65535) * 86400));

    // A humidity channel widens the lines to its range (converted like a temperature).
    LoggerEntry& humid = m_loggers[0];
    // The code is changed before Header is called, so that the object made there fits the cast to
    // Cp1Ri.
    humid.m_modelCode = 16;
    humid.m_markerCount = 1;
    humid.m_values.append(QList<double>(20, 50.0));
    humid.m_channelPresent[1] = true;
    humid.m_alarm[2].rangeLow = 0;
    humid.m_alarm[2].rangeHigh = 100;
    // The humidity channel has to be switched on in the header as well.
    Header<Cp1Ri>(humid)->Pemto.SetStatusBit(P1RiConfigBlock::kStatusIntHum, true);
    m_settings.modeCelsius = false;
    BuildAll();
    // -40 is the same in both units and lies below the converted lower humidity limit of 0, which
    // is 32.
    QCOMPARE(m_plot->m_bookmarkLines[0]->start->coords().y(), -40.0);
    // 100 * 9 / 5 + 32 = 212, above the temperature range's 85, which converts to 185.
    QCOMPARE(m_plot->m_bookmarkLines[0]->end->coords().y(), 212.0);
}

void TestPlot::statisticsItems_data()
{
    QTest::addColumn<bool>("legends");
    QTest::addColumn<double>("maxX");
    QTest::addColumn<double>("avgX");
    // The texts sit at fractions of the axis rectangle's width. With the legend shown the maximum
    // and the average move left, from 0.85 to 0.6 and from 0.45 to 0.35.
    QTest::newRow("legends on") << true << 0.6 << 0.35;
    QTest::newRow("legends off") << false << 0.85 << 0.45;
}

void TestPlot::statisticsItems()
{
    QFETCH(bool, legends);
    QFETCH(double, maxX);
    QFETCH(double, avgX);
    const QDateTime start(QDate(2024, 5, 1), QTime(14, 30, 10));
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 20.5, 21, 23.45, 22 }, {}, 60, start);
    // The pair holds the record of the maximum first, then that of the minimum: here 23.45 at
    // record 2 and 20.5 at record 0.
    record.m_extremeIndex[0] = { 2, 0 };
    record.m_stats[0].average = 21.75;
    m_settings.showStatistics = true;
    m_settings.showLegends = legends;
    BuildAll();

    QCPItemText* maxText = m_plot->m_maxText;
    QCPItemText* minText = m_plot->m_minText;
    QCPItemText* avgText = m_plot->m_avgText;
    QVERIFY(maxText && minText && avgText);
    // Record 2 lies 2 * 60 s after 14:30:10. The seconds of the start are not 0 so that a lost
    // part of the time would show.
    QCOMPARE(maxText->text(), QStringLiteral("Max:14:32:10 23.45\u00b0C"));
    QCOMPARE(minText->text(), QStringLiteral("Min:14:30:10 20.50\u00b0C"));
    QCOMPARE(avgText->text(), QStringLiteral("Avg: 21.75\u00b0C"));
    const QList<std::pair<QCPItemText*, double>> placed = { { maxText, maxX }, { minText, 0.0 }, { avgText, avgX } };
    for (const auto& [text, x] : placed) {
        QCOMPARE(text->position->type(), QCPItemPosition::ptAxisRectRatio);
        QCOMPARE(Coords(text->position), QPointF(x, 0.0));
        QCOMPARE(text->positionAlignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(text->font(), QFont(QStringLiteral("Helvetica"), 13));
        QCOMPARE(text->padding(), QMargins(8, 0, 0, 0));
        QCOMPARE(text->color(), m_settings.textColor);
    }

    const QCPItemCurve* arrow = m_plot->m_maxArrow;
    QVERIFY(arrow);
    // The arrow starts at an anchor of the text, so it follows when the text moves or changes its
    // size.
    QCOMPARE(arrow->start->parentAnchor(), maxText->bottom);
    // Pixels count downward, so +40 makes the curve leave the text straight down, and the -40 at
    // the other end makes it reach the sample from above.
    QCOMPARE(Coords(arrow->startDir), QPointF(0, 40));
    QCOMPARE(Coords(arrow->end), QPointF(record.m_times.at(0).at(2), 23.45));
    QCOMPARE(arrow->endDir->parentAnchor(), static_cast<QCPItemAnchor*>(arrow->end));
    QCOMPARE(Coords(arrow->endDir), QPointF(0, -40));
    QCOMPARE(arrow->head().style(), QCPLineEnding::esSpikeArrow);
    QCOMPARE(arrow->head().width(), 8.0);
    QCOMPARE(arrow->head().length(), 10.0);
    QCOMPARE(arrow->tail().style(), QCPLineEnding::esBar);
    // The tail is a bar under the text, 0.6 times as wide as the text itself, so it depends on the
    // font and the length of the text.
    QCOMPARE(arrow->tail().width(), 0.6 * QFontMetricsF(maxText->font()).horizontalAdvance(maxText->text()));
    QCOMPARE(arrow->pen(), QPen(QBrush(m_settings.textColor), 1, Qt::SolidLine));
    // The average arrow points between the extremes (index 1), at the average.
    QCOMPARE(Coords(m_plot->m_avgArrow->end), QPointF(record.m_times.at(0).at(1), 21.75));
    QVERIFY(m_plot->m_avgArrow->visible());

    const QCPItemLine* avgLine = m_plot->m_avgLine;
    // The line spans the whole recording and takes the pen of the curve, but dotted.
    QCOMPARE(Coords(avgLine->start), QPointF(record.m_times.at(0).first(), 21.75));
    QCOMPARE(Coords(avgLine->end), QPointF(record.m_times.at(0).last(), 21.75));
    QCOMPARE(avgLine->pen(), QPen(QBrush(m_settings.curveColor), m_settings.curveWidth, Qt::DotLine));
}

void TestPlot::statisticsUnits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channel");
    QTest::addColumn<quint32>("status");
    QTest::addColumn<QString>("unit");
    // The two bits in the header's status that tell a humidity channel from a light channel in the
    // p1LcdRi rows.
    const quint32 hum = 1u << 26;
    const quint32 light = 1u << 27;
    QTest::newRow("p1Lcd") << 17 << "p1Lcd" << 0 << 0u << kDegF;
    QTest::newRow("p1LcdRi channel 0") << 18 << "p1LcdRiH" << 0 << hum << kDegF;
    QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << 1 << hum << "%R.H.";
    QTest::newRow("p1LcdRi light") << 18 << "p1LcdRiL" << 1 << light << "Lux";
    // No status bit is set, so the second channel is a temperature and gets the degree unit.
    QTest::newRow("p1Ri HT") << 16 << "p1HT" << 1 << 0u << kDegF;
}

void TestPlot::statisticsUnits()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(int, channel);
    QFETCH(quint32, status);
    QFETCH(QString, unit);
    // The readings are taken as already being in the display unit: the average 42 is printed
    // unchanged with the Fahrenheit sign.
    LoggerEntry& record = Add(quint16(model), name, { 70, 72 }, model == 17 ? QList<double>{} : QList<double>{ 40, 45 });
    record.m_extremeIndex[channel] = { 1, 0 };
    record.m_stats[channel].average = 42;
    if (model == 18)
        Header<Cp1LcdRi>(record)->Pemto.SetStatus(status);
    if (model == 16)
        Header<Cp1Ri>(record)->Pemto.SetStatus(status);
    m_settings.modeCelsius = false;
    m_settings.showStatistics = true;
    // Selects the channel whose statistics are drawn, so it must be set before the build.
    m_plot->m_tracerChannel = channel;
    BuildAll();
    QVERIFY(m_plot->m_maxText->text().endsWith(unit));
    QVERIFY(m_plot->m_minText->text().endsWith(unit));
    QCOMPARE(m_plot->m_avgText->text(), QStringLiteral("Avg: 42.00") + unit);
    // The second channel's average line takes the second curve's pen.
    if (channel == 1)
        QCOMPARE(m_plot->m_avgLine->pen().color(), m_settings.curveColor2);
}

void TestPlot::statisticsWithoutMaximumOrAverage()
{
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 20, 21, 22 });
    // -1 means that there is no such record. The integer division (-1 + 0) / 2 drops the fraction
    // toward zero, so the average arrow still finds record 0.
    record.m_extremeIndex[0] = { -1, 0 };
    record.m_stats[0].average = 21;
    m_settings.showStatistics = true;
    BuildAll();
    QVERIFY(!m_plot->m_maxText);
    QVERIFY(!m_plot->m_maxArrow);
    QVERIFY(m_plot->m_minText && m_plot->m_minArrow);
    QVERIFY(m_plot->m_avgLine && m_plot->m_avgText);
    // (-1 + 0) / 2 is record 0.
    QCOMPARE(m_plot->m_avgArrow->end->coords().x(), record.m_times.at(0).first());

    // Both indexes -1: the average arrow has nothing to point at.
    m_loggers[0].m_extremeIndex[0] = { -1, -1 };
    BuildAll();
    QVERIFY(!m_plot->m_minText);
    // (-1 - 1) / 2 is -1, which names no record. The arrow is created all the same and only
    // hidden, while the average text and line do not depend on it.
    QVERIFY(m_plot->m_avgArrow && !m_plot->m_avgArrow->visible());

    // No sample in view: no average text, arrow or line.
    m_loggers[0].m_extremeIndex[0] = { 2, 0 };
    m_loggers[0].m_stats[0].average = std::nan("");
    BuildAll();
    QVERIFY(m_plot->m_maxText && m_plot->m_minText);
    QVERIFY(!m_plot->m_avgText);
    QVERIFY(!m_plot->m_avgArrow);
    QVERIFY(!m_plot->m_avgLine);
    // A null pointer alone does not prove that the item is gone, so the widget is searched as
    // well.
    for (QCPItemText* text : ItemsOf<QCPItemText>(Widget()))
        QVERIFY(!text->text().startsWith(QLatin1String("Avg")));

    // An index beyond the lists names no sample.
    m_loggers[0].m_extremeIndex[0] = { 99, 0 };
    BuildAll();
    // 99 lies beyond the three samples; the index has to be checked against the lists before a
    // value is read.
    QVERIFY(!m_plot->m_maxText);
}

void TestPlot::statisticsReplaced()
{
    LoggerEntry& record = Add(17, QStringLiteral("p1Lcd"), { 20, 21, 22 });
    record.m_extremeIndex[0] = { 2, 0 };
    record.m_stats[0].average = 21;
    m_settings.showStatistics = true;
    BuildAll();
    const int items = Widget().itemCount();
    // Three texts, three arrows and the average line. The record has neither bookmarks nor active
    // alarms, so nothing else is counted.
    QCOMPARE(items, 7);
    // Called on its own, without a build that clears the plot first, so the function has to remove
    // its earlier items itself.
    m_plot->AddStatisticsItems(m_loggers[0], m_widget.get(), m_settings, 0, true);
    QCOMPARE(Widget().itemCount(), items);
    // The test fails if this message does not arrive, so the line also checks that the statistics
    // really ran and did not return early.
    QTest::ignoreMessage(QtDebugMsg, "ShowStatistics");
    m_plot->AddStatisticsItems(m_loggers[0], m_widget.get(), m_settings, 0, true);
}

void TestPlot::tripsAndMasks()
{
    LoggerEntry& record = Add(18, QStringLiteral("p1LcdRi"), QList<double>(30, 20.0));
    record.m_rangeHigh2 = 0;
    Cp1LcdRi* model = Header<Cp1LcdRi>(record);
    // Both bits are needed: one for the trips and one for the window, whose masks cover the
    // records outside 5 to 20.
    model->Pemto.SetStatus2(P1LcdRiConfigBlock::kStatus2TripMode | P1LcdRiConfigBlock::kStatus2Reassessment);
    model->Pemto.SetReassessmentStart(5);
    model->Pemto.SetReassessmentStop(20);
    const QList<double> keys = record.m_times.at(0);
    for (int t = 0; t < 3; ++t) {
        TripRecord trip;
        // The trips cover the records 0 to 5, 10 to 15 and 20 to 25.
        trip.startSecs = keys.at(t * 10);
        trip.stopSecs = keys.at(t * 10 + 5);
        model->m_trips.append(trip);
    }
    m_settings.alarmStyle = 0;
    BuildAll(true);

    const QList<QCPItemRect*> rects = ItemsOf<QCPItemRect>(Widget());
    // Three trips and two masks. Only the trips are in m_items; the masks have pointers of their
    // own.
    QCOMPARE(rects.size(), 5);
    QCOMPARE(m_plot->m_items.size(), 3);
    for (int t = 0; t < 3; ++t) {
        auto* trip = qobject_cast<QCPItemRect*>(m_plot->m_items.at(t));
        QCOMPARE(trip->brush(), QBrush(Qt::darkGray, Qt::Dense7Pattern));
        QCOMPARE(trip->pen().style(), Qt::NoPen);
        QCOMPARE(Coords(trip->topLeft), QPointF(keys.at(t * 10), 85));
        QCOMPARE(Coords(trip->bottomRight), QPointF(keys.at(t * 10 + 5), -40));
    }
    QCPItemRect* before = m_plot->m_maskBefore;
    QCPItemRect* after = m_plot->m_maskAfter;
    QVERIFY(before && after);
    QCOMPARE(Coords(before->topLeft), QPointF(keys.first(), 85));
    QCOMPARE(Coords(before->bottomRight), QPointF(keys.at(5), -40));
    // This mask is given from its far end: topLeft has the last key and bottomRight that of record
    // 20, so left and right are swapped but the area is still records 20 to 29.
    QCOMPARE(Coords(after->topLeft), QPointF(keys.last(), 85));
    QCOMPARE(Coords(after->bottomRight), QPointF(keys.at(20), -40));
    QCOMPARE(before->brush(), QBrush(Qt::white, Qt::Dense3Pattern));
    QCOMPARE(before->pen().color(), QColor(Qt::white));
    // The curves are on this layer too. On the main layer the masks would lie beneath the curve
    // they are meant to fade.
    QCOMPARE(before->layer()->name(), QStringLiteral("abovemain"));
    QCOMPARE(after->layer()->name(), QStringLiteral("abovemain"));

    // A single trip shown, and the window switched off in the window: neither is drawn.
    m_loggers[0].m_selectedChild = 0;
    BuildAll(false);
    QCOMPARE(ItemsOf<QCPItemRect>(Widget()).size(), 0);
}

void TestPlot::legendPlacedOnce()
{
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    // Left, top, width and height as fractions of the axis rectangle, not pixels.
    m_settings.plotLegendPosition = QRectF(0.1, 0.2, 0.3, 0.25);
    BuildAll();
    QVERIFY(Widget().legend->visible());
    QCOMPARE(Widget().legend->font(), QFont(QStringLiteral("Helvetica"), 13));
    // The build notes in the settings that the position was applied, which is what stops the next
    // build from applying it again.
    QVERIFY(m_settings.legendPlaced);
    QCPLayoutInset* inset = Widget().axisRect()->insetLayout();
    // The rectangle counts only with free placement; an inset aligned to a border would ignore it.
    QCOMPARE(inset->insetPlacement(0), QCPLayoutInset::ipFree);
    QCOMPARE(inset->insetRect(0), QRectF(0.1, 0.2, 0.3, 0.25));

    // Placed once per run: a later build leaves the legend where it is.
    m_settings.plotLegendPosition = QRectF(0.5, 0.5, 0.2, 0.2);
    m_settings.showLegends = false;
    BuildAll();
    // Visibility still follows the settings on each build; only the position is left alone.
    QVERIFY(!Widget().legend->visible());
    QCOMPARE(inset->insetRect(0), QRectF(0.1, 0.2, 0.3, 0.25));
}

void TestPlot::layers()
{
    LoggerEntry& record = Add(16, QStringLiteral("p1RiH"), { 20, 21 }, { 50, 55 });
    record.m_alarm[0].levelFlags = 0x01;
    record.m_alarm[0].limits[0] = 30;
    BuildAll();
    QCPLayer* main = Widget().layer(QStringLiteral("main"));
    // The layer is looked up by its position, so this also proves that it comes directly after
    // main and is drawn over it.
    QCPLayer* above = Widget().layer(Widget().layer(QStringLiteral("main"))->index() + 1);
    QCOMPARE(above->name(), QStringLiteral("abovemain"));
    QCOMPARE(m_plot->m_graph->layer(), above);
    QCOMPARE(m_plot->m_graph2->layer(), above);
    // The alarm lines stay on main, so the curves are drawn over them and not hidden by them.
    QCOMPARE(m_plot->m_alarmLines[0]->layer(), main);
    const int layerCount = Widget().layerCount();
    BuildAll();
    // A rebuild must find the layer that exists, since layers are not removed with the graphs and
    // items.
    QCOMPARE(Widget().layerCount(), layerCount);
}

void TestPlot::graphNotes()
{
    LoggerEntry& record = Add(18, QStringLiteral("p1LcdRi"), { 20, 21 });
    Cp1LcdRi* model = Header<Cp1LcdRi>(record);
    model->m_graphNoteCount = 3; // one more than the lists hold: only the listed notes are drawn
    model->m_graphNoteTexts = { QStringLiteral("Door open"), QStringLiteral("Defrost") };
    // Text, x and y of a note are in three parallel lists, so the same index has to be filled in
    // all of them.
    model->m_graphNoteX = { record.m_times.at(0).first(), record.m_times.at(0).last() };
    model->m_graphNoteY = { 25, 18 };
    m_settings.backgroundColor = QColor(250, 250, 240);
    BuildAll();
    QCOMPARE(m_plot->m_annotations.size(), 2);
    const QCPItemText* note = m_plot->m_annotations.at(1);
    QCOMPARE(note->text(), QStringLiteral("Defrost"));
    QCOMPARE(Coords(note->position), QPointF(record.m_times.at(0).last(), 18));
    QCOMPARE(note->font(), QFont(QStringLiteral("Helvetica"), 16));
    QCOMPARE(note->selectedFont(), QFont(QStringLiteral("Helvetica"), 16));
    QCOMPARE(note->color(), m_settings.textColor);
    // Filled with the plot's background so that a curve behind the note does not run through its
    // letters.
    QCOMPARE(note->brush(), QBrush(m_settings.backgroundColor));
    QVERIFY(note->selectable());
    QVERIFY(!note->selected());
    // Notes can be clicked, so the build adds item selection to the flags that a plot without
    // notes has.
    QVERIFY(Widget().interactions().testFlag(QCP::iSelectItems));
    QCOMPARE(Widget().selectionRectMode(), QCP::srmNone);
    // Equal to the length of "Defrost", the last note drawn; "Door open" would give 9.
    QCOMPARE(m_plot->m_cursor, 7);
    QCOMPARE(m_plot->m_selectedAnnotation, -1);
}

void TestPlot::axisSlots()
{
    Add(17, QStringLiteral("p1Lcd"), { 20, 21 });
    BuildAll();
    Widget().replot();
    // Setting the ranges while building already marked them changed.
    QVERIFY(m_plot->m_statisticsDue);
    // Both flags are cleared so that the next checks can only pass through the range change made
    // here.
    m_plot->m_statisticsDue = false;
    m_plot->m_rangeChanged = false;
    const double t0 = double(kStart.toSecsSinceEpoch());
    // The axis emits its signal during this call, so the slot has already run when it returns and
    // no event loop is needed.
    Widget().xAxis->setRange(t0, t0 + 3600);
    QVERIFY(m_plot->m_rangeChanged);
    QVERIFY(m_plot->m_statisticsDue);
    // The window is the axis range itself, both ends included (whole seconds inside it), not
    // the coordinates of the edge pixels, which fall a fraction of a pixel inside.
    QCOMPARE(m_plot->m_viewRect.left(), int(t0));
    QCOMPARE(m_plot->m_viewRect.right(), int(t0) + 3600);
    Widget().xAxis->setRange(t0 + 0.5, t0 + 3599.5);
    // The lower end is rounded up and the upper end down: t0 + 0.5 gives t0 + 1, and t0 + 3599.5
    // gives t0 + 3599, so the window never reaches outside the axis.
    QCOMPARE(m_plot->m_viewRect.left(), int(t0) + 1);
    QCOMPARE(m_plot->m_viewRect.right(), int(t0) + 3599);

    Widget().yAxis->setRange(-10, 50);
    // Top holds the larger value, as the y axis grows upward; the rectangle must not be
    // normalized.
    QCOMPARE(m_plot->m_viewRect.top(), 50);
    QCOMPARE(m_plot->m_viewRect.bottom(), -10);
}

void TestPlot::rebuildLeavesTheSameCounts_data()
{
    QTest::addColumn<bool>("several");
    QTest::newRow("one logger, everything on") << false;
    QTest::newRow("several loggers with windows") << true;
}

void TestPlot::rebuildLeavesTheSameCounts()
{
    QFETCH(bool, several);
    // Returns a pointer into m_loggers that holds only until the next logger is added, so the
    // callers give the record its header at once.
    const auto addFull = [&](quint16 code, const QString& name) {
        // The -300 splits the curve, so extra segment graphs take part in the count as well.
        LoggerEntry& record = Add(code, name, { 20, -300, 21, 22, 23, 24, 25, 26 }, { 40, 41, 42, 43, 44, 45, 46, 47 });
        record.m_alarm[0].levelFlags = 0x0F;
        record.m_markerCount = 2;
        record.m_markers[1] = 3;
        record.m_extremeIndex[0] = { 7, 0 };
        record.m_stats[0].average = 22;
        return &record;
    };
    LoggerEntry* record = addFull(18, QStringLiteral("p1LcdRiH"));
    Cp1LcdRi* model = Header<Cp1LcdRi>(*record);
    model->Pemto.SetStatus2(P1LcdRiConfigBlock::kStatus2TripMode | P1LcdRiConfigBlock::kStatus2Reassessment);
    model->Pemto.SetReassessmentStart(2);
    model->Pemto.SetReassessmentStop(5);
    // An empty trip is enough: what matters is the number of items, not where they lie.
    model->m_trips.append(TripRecord());
    model->m_graphNoteCount = 1;
    model->m_graphNoteTexts = { QStringLiteral("note") };
    model->m_graphNoteX = { 0 };
    model->m_graphNoteY = { 0 };
    model->m_note = QStringLiteral("saved note");
    if (several) {
        // p1Lcd windows: each logger's masks replace the pointers of the one before.
        for (int i = 0; i < 2; ++i) {
            LoggerEntry* lcd = addFull(17, QStringLiteral("p1Lcd"));
            Cp1Lcd* lcdModel = Header<Cp1Lcd>(*lcd);
            lcdModel->Pemto.SetStatus2(P1LcdConfigBlock::kStatus2Reassessment);
            lcdModel->Pemto.SetReassessmentStart(1);
            lcdModel->Pemto.SetReassessmentStop(6);
        }
    }
    m_settings.showTitle = true;
    m_settings.showStatistics = true;
    m_settings.dataStatus = 0x10;
    BuildAll(true);
    const int items = Widget().itemCount();
    const int graphs = Widget().graphCount();
    const int rows = Widget().plotLayout()->rowCount();
    const int legendItems = Widget().legend->itemCount();
    // Without this check two empty plots would also compare as equal and the test would prove
    // nothing.
    QVERIFY(items > 0);
    // The same input is built again on the same widget. Items, graphs, title rows or legend
    // entries left from the first build would raise one of the counts.
    BuildAll(true);
    QCOMPARE(Widget().itemCount(), items);
    QCOMPARE(Widget().graphCount(), graphs);
    QCOMPARE(Widget().plotLayout()->rowCount(), rows);
    QCOMPARE(Widget().legend->itemCount(), legendItems);
    // Clearing by itself must also remove the title, so that only the row with the axis rectangle
    // remains.
    m_plot->ClearPlot(m_widget.get());
    QCOMPARE(Widget().itemCount(), 0);
    QCOMPARE(Widget().graphCount(), 0);
    QCOMPARE(Widget().plotLayout()->rowCount(), 1);
}

// The plot is a widget, so this main has to create a full application; a core application alone
// could not hold it.
QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
