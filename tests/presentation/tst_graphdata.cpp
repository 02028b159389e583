// What the graph is made of, without a plot widget: value range, gaps, common time base,
// header fields, bookmark places, statistics texts and the tracer's sort predicate.
#include "presentation/graphdata.h"
#include "loggers/headers/loggerentry.h"
#include "tests/fixtures/loggermodels.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace GraphData;

namespace {

// Local time, as no time zone is given; expectations are derived from it by adding seconds, so
// they hold in any zone.
const QDateTime kStart(QDate(2024, 5, 1), QTime(12, 0, 0));

// A record with one or two value lists, sampled every minute from kStart, range -40..85 °C.
LoggerEntry Record(quint16 model, const QList<double>& first, const QList<double>& second = {},
                   const QString& name = QStringLiteral("p1Lcd"))
{
    LoggerEntry e;
    e.m_modelCode = model;
    e.m_deviceName = name;
    e.m_interval = 60;
    e.m_startTime = kStart;
    QList<double> times;
    // Only the first list decides how many times there are. A second list may be longer, which
    // computeYRangeSecondListStopsAtItsCount uses.
    for (int k = 0; k < first.size(); ++k)
        times.append(double(kStart.toSecsSinceEpoch() + 60 * k));
    e.m_times = { times };
    e.m_values = { first };
    e.m_channelPresent[0] = true;
    e.m_channelCount = 1;
    // An empty second list means a logger with one channel: no second time list, no presence flag
    // and a channel count of 1.
    if (!second.isEmpty()) {
        e.m_times.append(times);
        e.m_values.append(second);
        e.m_channelPresent[1] = true;
        e.m_channelCount = 2;
    }
    // Counts values over both channels, not moments: two lists of two samples give 4.
    // ComputeYRange uses this count together with the channel count to limit the second list.
    e.m_recordCount = quint32(first.size() * e.m_channelCount);
    // These limits are more than decoration, because the search for the highest value starts from
    // the low one.
    e.m_rangeLow = -40;
    e.m_rangeHigh = 85;
    return e;
}

} // namespace

// QtTest runs a slot once per row of its _data partner. The tests share no state: each one builds
// its own records, so they can be run singly or in another order.
class TestGraphData : public QObject
{
    Q_OBJECT

private slots:
    void computeYRange_data();
    void computeYRange();
    void computeYRangeSecondListStopsAtItsCount();
    void gapSegments_data();
    void gapSegments();
    void commonTimeBase();
    void commonTimeBaseWithoutStep();
    void commonTimeBaseStopsAtTheLongestList();
    void readGraphHeader_data();
    void readGraphHeader();
    void headerWithoutItsModel();
    void compareNumericField_data();
    void compareNumericField();
    void bookmarkTime();
    void statisticsUnit_data();
    void statisticsUnit();
    void statisticsTexts();
    void names();
};

// All rows use a step of 5. A positive end that is a multiple stays, as 25.0 does; otherwise the
// range widens, as 27.8 goes to 30 and 12.3 to 10. Negative values are cut towards zero first and
// then moved one step: -3.2 gives 0 and then -5, -5.0 gives -5 and then -10.
void TestGraphData::computeYRange_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QList<double>>("first");
    QTest::addColumn<QList<double>>("second");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");

    const QList<double> none;
    QTest::newRow("12.3..27.8") << 17 << "p1Lcd" << true << QList<double>{ 12.3, 20, 27.8 } << none << false << 30 << 10;
    QTest::newRow("-3.2..4.0") << 17 << "p1Lcd" << true << QList<double>{ -3.2, 0, 4.0 } << none << false << 5 << -5;
    QTest::newRow("lowest -5.0") << 17 << "p1Lcd" << true << QList<double>{ -5.0, 3 } << none << false << 5 << -10;
    QTest::newRow("highest 25.0") << 17 << "p1Lcd" << true << QList<double>{ 10, 25.0 } << none << false << 25 << 10;
    // With no value above zero the upper end still lands above it: -2.5 is cut to 0 and moved one
    // step up to 5.
    QTest::newRow("highest -2.5") << 17 << "p1Lcd" << true << QList<double>{ -10, -2.5 } << none << false << 5 << -15;
    // The values are already in the shown unit and are not converted: 77 is rounded to 80, and 50
    // is a multiple and stays.
    QTest::newRow("Fahrenheit") << 17 << "p1Lcd" << false << QList<double>{ 50, 77 } << none << false << 80 << 50;
    // Invalid markers lower nothing in the first list...
    QTest::newRow("-300 first list") << 17 << "p1Lcd" << true << QList<double>{ -300, 10, 20 } << none << false << 20 << 10;
    // The same values under two names. The trailing E marks a probe, for which -50 means "no
    // reading" and is skipped; for the other logger it is a real temperature and pulls the lower
    // end to -55.
    QTest::newRow("-50 probe") << 17 << "p1LcdE" << true << QList<double>{ -50, 10, 20 } << none << false << 20 << 10;
    QTest::newRow("-50 no probe") << 17 << "p1Lcd" << true << QList<double>{ -50, 10, 20 } << none << false << 20 << -55;
    // ... but do in a second list the model draws.
    QTest::newRow("-300 Tuvo second") << 33 << "Rilo" << true << QList<double>{ 10, 20 } << QList<double>{ -300, 15 }
                                      << false << 20 << -305;
    // The second list joins the range because the humidity flag is set: the upper end 80 comes
    // from it, the lower end 10 from the temperatures.
    QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << true << QList<double>{ 10, 20 } << QList<double>{ 30, 80 }
                                      << true << 80 << 10;
    // Same lists with the flag off, so the 80 must no longer raise the upper end.
    QTest::newRow("p1LcdRi without humidity bit") << 18 << "p1LcdRiH" << true << QList<double>{ 10, 20 }
                                                  << QList<double>{ 30, 80 } << false << 20 << 10;
    QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << true << QList<double>{ 10, 20 } << QList<double>{ 2, 80 }
                                   << true << 80 << 0;
    // This model draws a single curve, so neither the 99 nor the -300 of the second list may
    // count, even with the humidity flag set.
    QTest::newRow("p1Lcd no second pass") << 17 << "p1Lcd" << true << QList<double>{ 10, 20 } << QList<double>{ -300, 99 }
                                          << true << 20 << 10;
}

void TestGraphData::computeYRange()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(bool, celsius);
    QFETCH(QList<double>, first);
    QFETCH(QList<double>, second);
    QFETCH(bool, humidity);
    QFETCH(int, upper);
    QFETCH(int, lower);

    const LoggerEntry record = Record(quint16(model), first, second, name);
    GraphHeader header;
    header.detectIntHum = humidity;
    // The rule is worked out here from unit and name and handed over, so ComputeYRange gets the
    // meaning of the probe mark from its caller. TemperatureUnit takes the opposite of the celsius
    // flag.
    const ChannelStatistics::ReadingRule rule { ChannelStatistics::TemperatureUnit(!celsius),
                                                ChannelStatistics::HasProbeMark(name, 0) };
    const YRange range = ComputeYRange(record, header, 5, celsius, rule);
    QCOMPARE(range.upper, upper);
    QCOMPARE(range.lower, lower);
}

void TestGraphData::computeYRangeSecondListStopsAtItsCount()
{
    // Two values a record: the count of records bounds the second list, and a list shorter than
    // the count is never read past its end.
    LoggerEntry record = Record(33, { 10, 20 }, { 5, 99, 99, 99 }, QStringLiteral("Rilo"));
    // Two values over two channels leave one for each, so the second list stops before its first
    // 99. The 20 of the first list is then the highest value.
    record.m_recordCount = 2;
    record.m_channelCount = 2;
    const ChannelStatistics::ReadingRule rule;
    QCOMPARE(ComputeYRange(record, GraphHeader(), 5, true, rule).upper, 20);
    // 1000 over two channels would allow 500 values, far more than the four in the list. All four
    // are read, and 99 rounds up to 100.
    record.m_recordCount = 1000;
    QCOMPARE(ComputeYRange(record, GraphHeader(), 5, true, rule).upper, 100);
    // A zero channel count must not end in a division. The first list is skipped as well, although
    // it holds values up to 20.
    record.m_channelCount = 0;
    // No channel to read: the search is left at its starting ends (range low, rounded up).
    QCOMPARE(ComputeYRange(record, GraphHeader(), 5, true, rule).upper, -35);
}

// Marked samples vanish from keys and values alike, and a run of them makes one break. The ends
// differ: a gap at the start leaves an empty first segment, while a gap at the end adds none. Code
// that walks the segments must therefore accept an empty one.
void TestGraphData::gapSegments_data()
{
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("probe");
    QTest::addColumn<QList<QList<double>>>("segmentKeys");
    QTest::addColumn<QList<QList<double>>>("segmentValues");

    const QList<double> keys{ 0, 1, 2, 3, 4 };
    QTest::newRow("two gaps in a row") << keys << QList<double>{ 20, -300, -300, 21, 22 } << false
                                       << QList<QList<double>>{ { 0 }, { 3, 4 } }
                                       << QList<QList<double>>{ { 20 }, { 21, 22 } };
    QTest::newRow("leading gap") << keys << QList<double>{ -300, 5, 6 } << false
                                 << QList<QList<double>>{ {}, { 1, 2 } } << QList<QList<double>>{ {}, { 5, 6 } };
    QTest::newRow("trailing gap") << keys << QList<double>{ 5, 6, -300 } << false
                                  << QList<QList<double>>{ { 0, 1 } } << QList<QList<double>>{ { 5, 6 } };
    // -300 works as a threshold, not as an exact match, so the colder -400 is a gap too.
    QTest::newRow("below the marker") << keys << QList<double>{ 5, -400, 6 } << false
                                      << QList<QList<double>>{ { 0 }, { 2 } } << QList<QList<double>>{ { 5 }, { 6 } };
    // For a probe both marks count, its own -50 and the general -300; side by side they still make
    // a single break.
    QTest::newRow("probe") << keys << QList<double>{ 1, -50, -300, 2 } << true
                           << QList<QList<double>>{ { 0 }, { 3 } } << QList<QList<double>>{ { 1 }, { 2 } };
    // A probe's reading colder than its mark is a reading; another logger's -50.00 too.
    QTest::newRow("probe below its mark") << keys << QList<double>{ 1, -60, 2 } << true
                                          << QList<QList<double>>{ { 0, 1, 2 } } << QList<QList<double>>{ { 1, -60, 2 } };
    QTest::newRow("-50 of another logger") << keys << QList<double>{ 1, -50, 2 } << false
                                           << QList<QList<double>>{ { 0, 1, 2 } } << QList<QList<double>>{ { 1, -50, 2 } };
    // The shorter of the two lists sets the end. The third value has no key, so it is neither
    // drawn nor counted as a gap.
    QTest::newRow("shorter keys") << QList<double>{ 0, 1 } << QList<double>{ 1, 2, -300 } << false
                                  << QList<QList<double>>{ { 0, 1 } } << QList<QList<double>>{ { 1, 2 } };
}

void TestGraphData::gapSegments()
{
    QFETCH(QList<double>, keys);
    QFETCH(QList<double>, values);
    QFETCH(bool, probe);
    QFETCH(QList<QList<double>>, segmentKeys);
    QFETCH(QList<QList<double>>, segmentValues);

    const QList<Segment> segments = GapSegments(keys, values, { ChannelStatistics::Unit::Celsius, probe });
    // A differing count ends the test here, which keeps the indexed access in the loop within both
    // lists.
    QCOMPARE(segments.size(), segmentKeys.size());
    for (int i = 0; i < segments.size(); ++i) {
        QCOMPARE(segments.at(i).keys, segmentKeys.at(i));
        QCOMPARE(segments.at(i).values, segmentValues.at(i));
    }
}

void TestGraphData::commonTimeBase()
{
    // 60 s and 300 s loggers: the first one's spacing, from 2000-01-01 00:00:00 UTC.
    QList<double> first;
    QList<double> second;
    // The two loggers start years apart on purpose: only durations and spacing matter, not the
    // recorded dates.
    for (int k = 0; k < 5; ++k)
        first.append(1.7e9 + 60 * k);
    for (int k = 0; k < 3; ++k)
        second.append(1.6e9 + 300 * k);
    const CommonTime common = CommonTimeBase({ first, second });
    QCOMPARE(CommonBaseStart(), 946684800.0);
    // The first logger covers 4 x 60 = 240 seconds and the second 2 x 300 = 600; the longer one
    // counts.
    QCOMPARE(common.maxDuration, 600.0);
    QVERIFY(common.rebuilt);
    // 600 seconds in steps of 60 would give more keys than this, but the longest list has 5
    // values, so the keys end after five.
    QCOMPARE(common.keys.size(), 5);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(common.keys.at(k), 946684800.0 + 60 * k);
}

void TestGraphData::commonTimeBaseWithoutStep()
{
    // One sample gives no spacing: the base is left as it was.
    const CommonTime single = CommonTimeBase({ { 1.7e9 }, { 1.7e9, 1.7e9 + 60 } });
    QVERIFY(!single.rebuilt);
    QCOMPARE(single.maxDuration, 60.0);
    // A spacing below a second truncates to 0: rebuilt, but empty.
    const CommonTime fine = CommonTimeBase({ { 0.0, 0.5, 1.0 } });
    QVERIFY(fine.rebuilt);
    QVERIFY(fine.keys.isEmpty());
    QVERIFY(!CommonTimeBase({}).rebuilt);
}

void TestGraphData::commonTimeBaseStopsAtTheLongestList()
{
    // A 1 s logger beside one that spans years would ask for a key per second of the years;
    // no curve pairs a value with a key beyond the longest list, so the keys stop there.
    const CommonTime common = CommonTimeBase({ { 0, 1, 2 }, { 0, 86400.0 * 365 * 20, 86400.0 * 365 * 40 } });
    QCOMPARE(common.maxDuration, 86400.0 * 365 * 40);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(common.keys, (QList<double>{ 946684800.0, 946684801.0, 946684802.0 }));
}

void TestGraphData::readGraphHeader_data()
{
    QTest::addColumn<int>("model");
    // Header bytes set by offset, as the data file holds them.
    QTest::addColumn<QList<int>>("offsets");
    // Pairs with the offsets by position. Range limits are signed 16-bit values with the low byte
    // first: 0xFB, 0xFF at 518 and 519 is 0xFFFB, or -5, and 0x9C, 0xFF at 598 is -100. Bytes not
    // listed are expected to be 0, so a small positive limit needs only its low byte.
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<bool>("reassessment");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("tripMode");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("sensorOn");
    QTest::addColumn<int>("alarmEnable");
    QTest::addColumn<int>("secondLow");
    QTest::addColumn<int>("secondHigh");
    QTest::addColumn<int>("lightLow");
    QTest::addColumn<int>("lightHigh");

    // p1Lcd: window enable byte 276, start 280, stop 282.
    QTest::newRow("p1Lcd") << 17 << QList<int>{ 276, 280, 282 } << QList<int>{ 0x01, 5, 20 } << true << 5 << 20
                           << false << false << false << false << 0 << 0 << 0 << 0 << 0;
    // p1LcdRi: status2 248 (bit 0 window, bit 5 trips), 282/284, byte 11 bits 2 and 3, humidity
    // range 518/520, its alarm enable 562, light range 598/600.
    QTest::newRow("p1LcdRi") << 18
                             << QList<int>{ 248, 282, 284, 11, 518, 519, 520, 562, 598, 599, 600 }
                             << QList<int>{ 0x21, 7, 30, 0x0C, 0xFB, 0xFF, 100, 0x05, 0x9C, 0xFF, 200 } << true << 7
                             << 30 << true << true << true << false << 5 << -5 << 100 << -100 << 200;
    // p1Ri: 756 window, 760/762, byte 11 bit 2, sensor byte 148 bit 2, range 154/156, enable 198.
    QTest::newRow("p1Ri") << 16 << QList<int>{ 756, 760, 762, 11, 148, 154, 156, 198 }
                          << QList<int>{ 0x01, 2, 9, 0x04, 0x04, 10, 90, 0x0A } << true << 2 << 9 << false << true
                          << false << true << 0x0A << 10 << 90 << 0 << 0;
    // Start and stop are still reported when the window is switched off; a caller has to look at
    // the enable flag before using them.
    QTest::newRow("p1Ri window off") << 16 << QList<int>{ 760, 762 } << QList<int>{ 2, 9 } << false << 2 << 9 << false
                                     << false << false << false << 0 << 0 << 0 << 0 << 0;
}

void TestGraphData::readGraphHeader()
{
    QFETCH(int, model);
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, bytes);

    // Declared before the record, so the model object outlives the entry that points at it.
    AnyModel any = AnyModel::Make(model);
    LoggerEntry record;
    record.m_modelCode = quint16(model);
    // Connects the record with the model object. The bytes written below go into that same object,
    // which is how ReadGraphHeader comes to see them.
    any.attach(record);
    // The cast has to match the model code, since each layout has its own type. The last branch
    // serves code 16, the only other one in the data rows.
    quint8* raw = model == 17 ? record.ModelAs<Cp1Lcd>()->Pemto.raw
        : model == 18         ? record.ModelAs<Cp1LcdRi>()->Pemto.raw
                              : record.ModelAs<Cp1Ri>()->Pemto.raw;
    for (int i = 0; i < offsets.size(); ++i)
        raw[offsets.at(i)] = quint8(bytes.at(i));
    // The note is a member of the model object and not one of the raw header bytes, so it is set
    // separately.
    any->m_note = QStringLiteral("note");

    const GraphHeader header = ReadGraphHeader(record);
    QVERIFY(header.present);
    QCOMPARE(header.note, QStringLiteral("note"));
    QTEST(header.reassessmentEnable, "reassessment");
    // QTEST compares with the column of that name in the current row and needs the same type on
    // both sides, hence the conversions to int.
    QTEST(int(header.reassessmentStart), "start");
    QTEST(int(header.reassessmentStop), "stop");
    QTEST(header.tripMode, "tripMode");
    QTEST(header.detectIntHum, "humidity");
    QTEST(header.detectIntLight, "light");
    QTEST(header.externalSensorOn, "sensorOn");
    QTEST(int(header.secondAlarmEnable), "alarmEnable");
    QTEST(int(header.secondRangeLow), "secondLow");
    QTEST(int(header.secondRangeHigh), "secondHigh");
    QTEST(int(header.lightRangeLow), "lightLow");
    QTEST(int(header.lightRangeHigh), "lightHigh");
}

void TestGraphData::headerWithoutItsModel()
{
    // Identity texts come from the header fields of each layout; only the model object of the
    // record's own code is read.
    AnyModel tuvo = AnyModel::Make(33);
    LoggerEntry record;
    record.m_modelCode = 33;
    tuvo.attach(record);
    // The object is held through a base pointer; the cast is valid because Make was given code 33.
    static_cast<CTuvo*>(tuvo.object.get())->Pemto.SetDeviceName(QStringLiteral("Rilo"));
    static_cast<CTuvo*>(tuvo.object.get())->Pemto.SetSerial(QStringLiteral("R123"));
    static_cast<CTuvo*>(tuvo.object.get())->Pemto.SetDescription(QStringLiteral("Box"));
    GraphHeader header = ReadGraphHeader(record);
    QVERIFY(header.present);
    // One comparison covers all three texts, and swapping any two of them would fail as well.
    QCOMPARE(header.name + header.serial + header.description, QStringLiteral("RiloR123Box"));

    // The Tuvo object is still attached, but the code now names another model. A header must be
    // reported as absent then, not taken from the object that happens to be there.
    record.m_modelCode = 17; // the p1Lcd pointer is not set
    QVERIFY(!ReadGraphHeader(record).present);
    QVERIFY(!ReadGraphHeader(LoggerEntry()).present);
}

// Fields are separated by blanks and counted from 0, so in "T: 12.5 C" field 1 is 12.5.
void TestGraphData::compareNumericField_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("greater");

    QTest::newRow("greater") << 1 << "T: 12.5 C" << "T: 3 C" << true;
    // Compared as text, "3" would come after "12"; the expected false shows that numbers are
    // compared.
    QTest::newRow("smaller") << 1 << "T: 3" << "T: 12" << false;
    // Equal values must give false: a sort predicate that calls equal items greater in both
    // directions breaks the ordering sorting relies on.
    QTest::newRow("equal") << 1 << "a 4" << "b 4.0" << false;
    QTest::newRow("unit stuck on") << 1 << "a 12.5\u00b0C" << "b 9\u00b0C" << true;
    QTest::newRow("signs") << 0 << "+.5" << "-0.4" << true;
    // A field that does not start with a number reads as 0, which is greater than -1.
    QTest::newRow("no number is 0") << 1 << "a x" << "b -1" << true;
    // Several blanks act as one separator. Otherwise field 1 would be empty, read as 0 and not
    // exceed 4.
    QTest::newRow("blank runs") << 1 << "a    5" << "b 4" << true;
    // A missing field, or a negative index as in the next row, gives false instead of reading
    // outside the list.
    QTest::newRow("too few fields") << 1 << "a" << "b 1" << false;
    QTest::newRow("negative field") << -1 << "5" << "1" << false;
}

void TestGraphData::compareNumericField()
{
    QFETCH(int, n);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QTEST(CompareNumericField(n, a, b), "greater");
}

void TestGraphData::bookmarkTime()
{
    LoggerEntry record = Record(17, { 1, 2 });
    // The marker is a record number, and the time is start plus number times interval: 10 x 60 =
    // 600 seconds. The record has only two samples, so the result cannot come from the list of
    // times.
    record.m_markers[0] = 10;
    QCOMPARE(BookmarkTime(record, 0), kStart.addSecs(600).toSecsSinceEpoch());
    // 65,535 daily records reach beyond 2^32 seconds: the product is taken in 64 bits.
    record.m_interval = 86400;
    // 65535 x 86400 is 5,662,224,000, while 32 bits end at 4,294,967,295.
    record.m_markers[1] = 65535;
    QCOMPARE(BookmarkTime(record, 1), kStart.toSecsSinceEpoch() + qint64(65535) * 86400);
}

// The humidity and light flags concern channel 1 only: channel 0 of a p1LcdRi stays a temperature
// with the humidity flag set. On channel 1 these flags win over the chosen temperature unit.
void TestGraphData::statisticsUnit_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("unit");

    QTest::newRow("p1Lcd C") << 17 << "p1Lcd" << 0 << true << false << false << "\u00b0C";
    QTest::newRow("p1Lcd F") << 17 << "p1Lcd" << 0 << false << false << false << "\u00b0F";
    QTest::newRow("p1LcdRi F") << 18 << "p1LcdRiH" << 0 << false << true << false << "\u00b0F";
    QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << 1 << false << true << false << "%R.H.";
    QTest::newRow("p1LcdRi light") << 18 << "p1LcdRiL" << 1 << false << false << true << "Lux";
    QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << 1 << true << true << false << "%R.H.";
    // Without the flags, the high temperature names make channel 1 of a p1Ri a second temperature,
    // so it follows the chosen unit.
    QTest::newRow("p1Ri HT F") << 16 << "p1HT" << 1 << false << false << false << "\u00b0F";
    QTest::newRow("p1Ri HT C") << 16 << "KR High T" << 1 << true << false << false << "\u00b0C";
    QTest::newRow("Tuvo F") << 33 << "Rilo" << 1 << false << false << false << "\u00b0F";
    QTest::newRow("p2 F") << 32 << "p2" << 0 << false << false << false << "\u00b0C";
}

void TestGraphData::statisticsUnit()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(int, channel);
    QFETCH(bool, celsius);
    QFETCH(bool, humidity);
    QFETCH(bool, light);
    GraphHeader header;
    header.detectIntHum = humidity;
    header.detectIntLight = light;
    // One sample is enough, since the expected unit varies with model, name, channel and flags,
    // not with readings.
    LoggerEntry record = Record(quint16(model), { 1 }, {}, name);
    QTEST(StatisticsUnit(record, header, channel, celsius), "unit");
}

void TestGraphData::statisticsTexts()
{
    // Built from local time and formatted back to local time, so the expected 14:32:10 does not
    // depend on the zone of the machine.
    const double at = double(QDateTime(QDate(2024, 5, 1), QTime(14, 32, 10)).toSecsSinceEpoch());
    QCOMPARE(ExtremeText(QStringLiteral("Max:"), at, 23.45, QStringLiteral("\u00b0C")),
             QStringLiteral("Max:14:32:10 23.45\u00b0C"));
    // Label and time are joined without a blank, and two decimals are kept even for a whole
    // number: -5 becomes "-5.00".
    QCOMPARE(ExtremeText(QStringLiteral("Min:"), at, -5, QStringLiteral("%R.H.")), QStringLiteral("Min:14:32:10 -5.00%R.H."));
    QCOMPARE(AverageText(21.3, QStringLiteral("\u00b0F")), QStringLiteral("Avg: 21.30\u00b0F"));
}

void TestGraphData::names()
{
    // The probe's mark is on the first list of a name ending in "E" or "T1" (case-sensitive).
    QVERIFY(ChannelStatistics::HasProbeMark(QStringLiteral("p1LcdE"), 0));
    QVERIFY(ChannelStatistics::HasProbeMark(QStringLiteral("p1LcdRiT1"), 0));
    QVERIFY(!ChannelStatistics::HasProbeMark(QStringLiteral("p1Lcde"), 0));
    // The name ends in E, but the mark belongs to list 0 only; the second list of the same logger
    // has none.
    QVERIFY(!ChannelStatistics::HasProbeMark(QStringLiteral("p1LcdRiE"), 1));
    QVERIFY(IsHighTemperatureName(QStringLiteral("VintorKR High T")));
    // QVERIFY2 prints the name on failure, without which the loop would not show which ending was
    // refused.
    for (const char* name : { "xE", "xET", "xT1", "xEL", "xEC", "xHT", "xKR High T" })
        QVERIFY2(IsExternalName(QLatin1String(name)), name);
    QVERIFY(!IsExternalName(QStringLiteral("p1LcdRiH")));
    // Cuts towards zero, where rounding down would give -3. ComputeYRange's expected ends for
    // negative values follow the same direction.
    QCOMPARE(TruncateToInt(-2.9), -2);
    // Converting NaN or a value beyond the int range with a plain cast is undefined in C++, so
    // both need a fixed result: 0 for NaN and the largest int for 1e300.
    QCOMPARE(TruncateToInt(std::nan("")), 0);
    QCOMPARE(TruncateToInt(1e300), std::numeric_limits<int>::max());
}

// Creates only a QCoreApplication, so the tests run without a display. This holds as long as
// nothing they call needs a widget or a pixmap.
QTEST_GUILESS_MAIN(TestGraphData)
#include "tst_graphdata.moc"
