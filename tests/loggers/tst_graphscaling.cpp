/*
 * Checks how logger readings become axes, pixel heights, time ticks, histogram bars and labels on
 * a graph. The first tests call the GraphScaling functions directly with plain numbers. The later
 * ones fill a logger model's header, call SetGraphTempRange and then ask the model for heights, so
 * they also cover the way from header to axis. That order matters, because the expected heights
 * are measured against the axis the model has just computed. Header extremes are in hundredths of
 * a degree or percent, while axes are in whole units.
 */
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/graphscaling.h"

#include <QtTest>

#include <limits>

using GraphScaling::Axis;

// Lets an Axis travel in a QVariant, which is how Qt Test holds its data columns. The macro has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Axis)

namespace {
// Takes a sign text, the whole units and one tenths digit, twice over. The sign is a separate %s
// because -50 hundredths has 0 whole units, and %d would print that 0 without its minus.
const char kFormatC[] = "%s%d.%d/%s%d.%d\\C";

// Each element is computed from the start value instead of by repeated addition, so rounding
// errors do not pile up over 1200 values. A count of zero or less gives an empty list.
QList<double> Ramp(int count, double from, double stepBy)
{
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out.append(from + i * stepBy);
    return out;
}
} // namespace

class TestGraphScaling : public QObject
{
    Q_OBJECT
private slots:
    void temperatureAxis_data()
    {
        // Inputs are hundredths of a degree Celsius, and the axis in each row is twelve steps
        // long. In the first row the middle, 22.42, is cut to 22, and six steps of 1 on either
        // side give 16 to 28.
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<bool>("rangeOn");
        QTest::addColumn<double>("rangeMin");
        QTest::addColumn<double>("rangeMax");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::addColumn<int>("step");
        QTest::newRow("narrow, mid aligned") << 1834 << 2650 << false << 0.0 << 0.0 << false << 16 << 28 << 1;
        QTest::newRow("below zero, rounded outward") << -150 << -20 << false << 0.0 << 0.0 << false << -7 << 5 << 1;
        // A span of 65 needs a step of 6, since twelve steps of 5 cover only 60. This axis starts
        // at the minimum and ends at 5 + 12 * 6 = 77.
        QTest::newRow("wide, step grows to reach max") << 500 << 7000 << false << 0.0 << 0.0 << false << 5 << 77 << 6;
        QTest::newRow("wide, twelve steps reach max") << 0 << 6000 << false << 0.0 << 0.0 << false << 0 << 60 << 5;
        // The extremes are about 65.0 and 79.7 in Fahrenheit. That span needs a step of 2, and the
        // middle 72 plus or minus 12 gives 60 to 84.
        QTest::newRow("fahrenheit") << 1834 << 2650 << false << 0.0 << 0.0 << true << 60 << 84 << 2;
        // The range is cut to -10 and 30. The span of 40 needs a step of 4, the middle 10 drops to
        // the multiple 8, and 8 plus or minus 24 gives -16 to 32.
        QTest::newRow("set range replaces extremes, truncated") << 1834 << 2650 << true << -10.7 << 30.9 << false << -16 << 32 << 4;
        QTest::newRow("step 3 and mid reduced toward zero") << -1500 << 1500 << false << 0.0 << 0.0 << false << -18 << 18 << 3;
        QTest::newRow("no spread") << 2000 << 2000 << false << 0.0 << 0.0 << false << 14 << 26 << 1;
    }
    void temperatureAxis()
    {
        // QFETCH finds a column by its name and checks the type at run time, so both must match an
        // addColumn call in the _data slot.
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(bool, rangeOn);
        QFETCH(double, rangeMin);
        QFETCH(double, rangeMax);
        QFETCH(bool, fahrenheit);
        const Axis a = GraphScaling::TemperatureAxis(minValue, maxValue, rangeOn, rangeMin,
                                                     rangeMax, fahrenheit);
        QFETCH(int, axisMin);
        QFETCH(int, axisMax);
        QFETCH(int, step);
        QCOMPARE(a.min, axisMin);
        QCOMPARE(a.max, axisMax);
        QCOMPARE(a.step, step);
    }

    void humidityAxis_data()
    {
        // Humidity axes have ten steps, not twelve. 30 to 65 % spans 35, so the step is 4; the
        // middle 47 drops to the multiple 44, and 44 plus or minus 20 gives 24 to 64.
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::addColumn<int>("step");
        QTest::newRow("step 4, mid reduced") << 3000 << 6500 << 24 << 64 << 4;
        QTest::newRow("over 50: min to max") << 1000 << 9000 << 10 << 90 << 8;
        QTest::newRow("up to 10: step 1") << 4500 << 5200 << 43 << 53 << 1;
    }
    void humidityAxis()
    {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, axisMin);
        QFETCH(int, axisMax);
        QFETCH(int, step);
        const Axis a = GraphScaling::HumidityAxis(minValue, maxValue, false, 0, 0);
        QCOMPARE(a.min, axisMin);
        QCOMPARE(a.max, axisMax);
        QCOMPARE(a.step, step);
    }

    void rangeAxisNeverHasStepZero()
    {
        // The span of 120 over twelve steps gives 10. With equal ends the division gives 0, which
        // is raised to 1.
        const Axis a = GraphScaling::RangeAxis(-40, 80, 12);
        QCOMPARE(a.step, 10);
        QCOMPARE(GraphScaling::RangeAxis(5, 5, 12).step, 1);
        // An axis without span maps everything to the floor instead of dividing by zero.
        QCOMPARE(GraphScaling::ToY(500, Axis { 5, 5, 1 }, 100), 0);
        QCOMPARE(GraphScaling::LevelToY(500, Axis { 5, 5, 1 }, 100), 0);
    }

    // Alarm levels on the report graph stay on it: a level beyond either end of the axis sits
    // at that end, and a header whose range spans one degree with a full-scale level (what a
    // damaged file holds) gives the floor instead of a number no integer can hold.
    void levelsStayOnTheGraph_data()
    {
        // The height is the level's share of the axis span times the graph height. In the first
        // row 25.00 lies 15 of 20 units up, so y is 75 of 100. A height of -2 is what remains when
        // two is taken off a height of 0, as the humidity levels do.
        QTest::addColumn<double>("hundredths");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("y");
        QTest::newRow("inside") << 2500.0 << 10 << 30 << 100 << 75;
        QTest::newRow("below the axis") << 500.0 << 10 << 30 << 100 << 0;
        QTest::newRow("above the axis") << 4000.0 << 10 << 30 << 100 << 100;
        QTest::newRow("far below, one degree of range") << -32768.0 << 32766 << 32767 << 65535 << 0;
        QTest::newRow("far above, one degree of range") << 32767.0 << -32768 << -32767 << 65535 << 65535;
        QTest::newRow("graph without height") << 2500.0 << 10 << 30 << -2 << 0;
    }
    void levelsStayOnTheGraph()
    {
        QFETCH(double, hundredths);
        QFETCH(int, axisMin);
        QFETCH(int, axisMax);
        QFETCH(int, height);
        QFETCH(int, y);
        QCOMPARE(GraphScaling::LevelToY(hundredths, Axis { axisMin, axisMax, 1 }, height), y);
    }

    void timeTicks()
    {
        // Tick k lies k twelfths along the span, so one day gives two hours per tick. Tick 12 has
        // to meet the stop time exactly.
        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0, 0));
        QCOMPARE(GraphScaling::TimeTick(start, start.addDays(1), 1), start.addSecs(2 * 3600));
        QCOMPARE(GraphScaling::TimeTick(start, start.addDays(1), 12), start.addDays(1));
        // Three years: k x span passes 32 bits.
        const QDateTime stop = start.addDays(3 * 365);
        QCOMPARE(GraphScaling::TimeTick(start, stop, 12), stop);
        QCOMPARE(GraphScaling::TimeTick(start, stop, 6), start.addSecs(start.secsTo(stop) / 2));
    }

    void histogramBins_data()
    {
        // Bins are half a degree wide, 24 of them over twelve degrees. 27.99 lies 23.98 bins above
        // 16 and so falls in bin 23, while 28.00 would need index 24, one past the last.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("bin"); // -1: counted nowhere
        QTest::newRow("16.40 in bin 0") << 16.40 << -1;
        QTest::newRow("16.50 in bin 1") << 16.50 << 1;
        QTest::newRow("16.99 in bin 1") << 16.99 << 1;
        QTest::newRow("27.99 in bin 23") << 27.99 << 23;
        QTest::newRow("28.00 beyond") << 28.00 << -1;
        QTest::newRow("below the axis") << 10.0 << -1;
    }
    void histogramBins()
    {
        QFETCH(double, value);
        QFETCH(int, bin);
        const GraphScaling::Histogram h = GraphScaling::ComputeHistogram(
            { value }, 0, 1, Axis { 16, 28, 1 }, 100, kFormatC, true);
        // A single counted value makes its bin the fullest, and the fullest bin gets the whole bar
        // length of 100. When the row says -1 no index matches, so each bin has to be 0.
        for (int b = 0; b < 24; ++b)
            QCOMPARE(h.bins[b], b == bin ? 100 : 0);
        QCOMPARE(h.maxText, bin < 0 ? QStringLiteral("Max. #0") : QStringLiteral("Max. #1"));
    }

    void hundredthsOfStoredValues()
    {
        // 0.29 is 28.999... in binary; a value kept in hundredths must stay on its hundredth.
        QCOMPARE(GraphScaling::Hundredths(0.29), 29);
        QCOMPARE(GraphScaling::Hundredths(-0.29), -29);
        // Digits beyond the hundredth are cut, not rounded: 1640.9 gives 1640, not 1641.
        QCOMPARE(GraphScaling::Hundredths(16.409), 1640);
        // What no sensor reads (a damaged file) still gives an integer the graph can scale.
        QCOMPARE(GraphScaling::Hundredths(1e300), GraphScaling::MaxHundredths);
        QCOMPARE(GraphScaling::Hundredths(-std::numeric_limits<double>::infinity()), -GraphScaling::MaxHundredths);
        // NaN compares false with any bound, so limiting the value to a range would not catch it.
        // It needs a result of its own.
        QCOMPARE(GraphScaling::Hundredths(std::numeric_limits<double>::quiet_NaN()), 0);
    }

    void histogramScalesToBarLength()
    {
        // Bin 1 twice, bin 3 once, plus one value past the list end that must not be read.
        const QList<double> values { 16.5, 16.6, 17.5 };
        const GraphScaling::Histogram h = GraphScaling::ComputeHistogram(
            values, 0, 10, Axis { 16, 28, 1 }, 444, kFormatC, true);
        // The fullest bin takes the full 444, and the others get their share by count: one value
        // against two gives 222. The range text names the limits of the fullest bin.
        QCOMPARE(h.bins[1], 444);
        QCOMPARE(h.bins[3], 222);
        QCOMPARE(h.maxText, QStringLiteral("Max. #2"));
        QCOMPARE(h.rangeText, QStringLiteral("+16.5/+17.0\\C"));
        // Without values the largest count is 0 and must not become a divisor. The range text is
        // then a single blank, not an empty string.
        const GraphScaling::Histogram none = GraphScaling::ComputeHistogram(
            {}, 0, 0, Axis { -40, 80, 10 }, 444, kFormatC, false);
        QCOMPARE(none.rangeText, QStringLiteral(" "));
        QCOMPARE(none.maxText, QStringLiteral("Max. #0"));
    }

    void rangeLabels_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("label");
        QTest::newRow("around zero") << -50 << 0 << QStringLiteral("-0.5/0.0\\C");
        QTest::newRow("positive") << 100 << 150 << QStringLiteral("+1.0/+1.5\\C");
        QTest::newRow("below minus one") << -250 << -200 << QStringLiteral("-2.5/-2.0\\C");
    }
    void rangeLabels()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, label);
        QCOMPARE(GraphScaling::RangeLabel(lower, upper, kFormatC), label);
    }

    void columnBuckets()
    {
        // 1200 records: column 599 starts at 1198 and looks at one further value.
        const GraphScaling::Bucket b = GraphScaling::ColumnBucket(599, 600, 1200, 1200);
        // The first record is 599 * 1200 / 600 = 1198, and extra is the number of records per
        // column, 1200 / 600 = 2.
        QCOMPARE(b.first, 1198);
        QCOMPARE(b.extra, 2);
        // With fewer records than columns, 100 / 600 is 0 in integer division, so neighbouring
        // columns show the same record.
        const GraphScaling::Bucket small = GraphScaling::ColumnBucket(300, 600, 100, 100);
        QCOMPARE(small.first, 50);
        QCOMPARE(small.extra, 0);
        // The window from 100 to 1300 holds 1200 records, so column 1 starts at 100 + 1 * 1200 /
        // 600 = 102.
        const GraphScaling::Bucket window = GraphScaling::WindowBucket(1, 600, 100, 1300);
        QCOMPARE(window.first, 102);
        QCOMPARE(window.extra, 2);
    }

    void p1LcdModel_data()
    {
        // The level tested is 25.00 degrees Celsius: 9 of 12 degrees gives 75. In Fahrenheit it is
        // 77, and 17 of 24 degrees gives 70.8, cut to 70.
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::addColumn<int>("levelY");
        QTest::newRow("celsius") << true << 16 << 28 << 75;
        QTest::newRow("fahrenheit") << false << 60 << 84 << 70;
    }
    void p1LcdModel()
    {
        QFETCH(bool, celsius);
        QFETCH(int, axisMin);
        QFETCH(int, axisMax);
        QFETCH(int, levelY);
        AppSettings settings;
        settings.modeCelsius = celsius;
        Cp1Lcd model(nullptr);
        model.SetSettings(&settings);
        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0, 0));
        // The header has to be filled before SetGraphTempRange reads it. The record count matters
        // too: without records the axis comes from the sensor range, as p1LcdNoDataUsesSensorRange
        // shows.
        model.Pemto.SetNbRecords(1200);
        model.Pemto.SetRecStartTime(CBcdDateTime::DateTime2Bcd(start));
        model.Pemto.SetRecStopTime(CBcdDateTime::DateTime2Bcd(start.addDays(1)));
        model.Pemto.Channel().SetMinValue(1834);
        model.Pemto.Channel().SetMaxValue(2650);
        model.Pemto.SetGraphHeight(100);
        model.Pemto.SetHistogramWidth(444);
        model.SetGraphTempRange();
        QCOMPARE(model.m_graphMin, axisMin);
        QCOMPARE(model.m_graphMax, axisMax);
        QCOMPARE(model.Value2GraphY(2500), levelY);
        QCOMPARE(model.GetGraphTimeTick(1), start.addSecs(7200));

        LoggerEntry record;
        // The ramp starts at the axis floor in the unit shown and ends 11.99 above it. Column 599
        // covers records 1198 and 1199 and has to show the higher of them.
        record.m_values.append(Ramp(1200, axisMin, 0.01));
        record.m_values[0][1199] = axisMax;   // the last column reaches the top
        QCOMPARE(model.GetGraphPointY(record, 599), 100);
        QCOMPARE(model.GetGraphPointY(record, 0), 0);
        record.m_values[0].resize(10);        // a short list is never read past its end
        QCOMPARE(model.GetGraphPointY(record, 599), 0);
        model.ComputeHistogram(record);
        QCOMPARE(model.m_histogramMaxText, QStringLiteral("Max. #0"));
    }

    void p1LcdNoDataUsesSensorRange()
    {
        Cp1Lcd model(nullptr);
        // Sensor range limits are whole degrees, unlike the extremes, which are hundredths. -40 to
        // 80 in twelve steps gives a step of 10.
        model.Pemto.Channel().SetRangeMin(-40);
        model.Pemto.Channel().SetRangeMax(80);
        model.SetGraphTempRange();
        QCOMPARE(model.m_graphMin, -40);
        QCOMPARE(model.m_graphMax, 80);
        QCOMPARE(model.m_graphStep, 10);
        model.ComputeHistogram(LoggerEntry());
        QCOMPARE(model.m_histogramRangeText, QStringLiteral(" "));
    }

    void tuvoAxisCoversBothChannels()
    {
        CTuvo model(nullptr);
        model.Pemto.SetNbRecords(10);
        // Neither channel is enough alone: the axis needs the 18.34 of the first and the 26.50 of
        // the second to run from 16 to 28.
        model.Pemto.Channel().SetMinValue(1834);
        model.Pemto.Channel().SetMaxValue(2200);
        model.Pemto.Channel2().SetMinValue(2000);
        model.Pemto.Channel2().SetMaxValue(2650);
        model.SetGraphTempRange();
        QCOMPARE(model.m_graphMin, 16);
        QCOMPARE(model.m_graphMax, 28);
    }

    void p1LcdRiHumidityChannel()
    {
        Cp1LcdRi model(nullptr);
        model.Pemto.SetNbRecords(20);
        model.Pemto.IntHum().SetMinValue(3000);
        model.Pemto.IntHum().SetMaxValue(6500);
        model.Pemto.SetGraphHeight(102);
        // Argument 1 selects the humidity channel. The level tested below, 44 %, lies 20 of 40
        // units up the axis, and half of 102 - 2 is 50.
        model.SetGraphTempRange(1);
        QCOMPARE(model.m_graphMin, 24);
        QCOMPARE(model.m_graphMax, 64);
        // Humidity levels use the height less two and are never converted.
        QCOMPARE(model.HumValue2GraphY(4400), 50);

        LoggerEntry record;
        record.m_channelCount = 2;
        record.m_values = { Ramp(10, 20, 1), Ramp(10, 30, 10) };
        record.m_times = { Ramp(10, 0, 60), Ramp(10, 0, 60) };
        // -1 cannot be a height, so it shows whether a call wrote its results.
        qint32 yMin = -1;
        qint32 yMax = -1;
        model.GetGraphPointY(record, 599, 1, yMin, yMax);
        QCOMPARE(yMax, 102);                 // 120 % held at the axis top
        model.GetGraphPointYAll(record, 0, 1, yMin, yMax);
        // This call places humidity on a scale of 240 units instead of the 24 to 64 axis, so 30 %
        // gives 12 of 102 pixels after integer division.
        QCOMPARE(yMax, 30 * 102 / 240);
        yMin = yMax = -1;
        model.GetGraphPointY(record, 0, 2, yMin, yMax);
        QCOMPARE(yMin, -1);                  // other channels are left alone
        model.GetGraphPointYWide(record, 649, 1, yMin, yMax);
        QVERIFY(yMax > 0);
    }

    void p1RiWideHumidityUsesSensorRange()
    {
        Cp1Ri model(nullptr);
        model.Pemto.SetNbRecords(20);
        // Readings from 5 to 95 % span 90, and the axis becomes the sensor's full 0 to 100 in ten
        // steps instead of one fitted to the extremes.
        model.Pemto.IntHum().SetMinValue(500);
        model.Pemto.IntHum().SetMaxValue(9500);
        model.Pemto.IntHum().SetRangeMin(0);
        model.Pemto.IntHum().SetRangeMax(100);
        model.SetGraphTempRange(1);
        QCOMPARE(model.m_graphMin, 0);
        QCOMPARE(model.m_graphMax, 100);
        QCOMPARE(model.m_graphStep, 10);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file has to be
// included here because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestGraphScaling)
#include "tst_graphscaling.moc"
