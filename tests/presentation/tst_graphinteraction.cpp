// The graph's widget-free rules: record indices from positions and the visible range, the
// statistics of the visible range, the tracer's text and the annotation editing keys.
#include "presentation/graphinteraction.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

#include <cmath>

using namespace GraphInteraction;

namespace {
// Written as an escape, so the sign does not depend on the encoding of the source file. It is a
// QString so that a plain literal can be joined to it with +.
const QString Deg = QStringLiteral("\u00b0");
// 13/12/2026 10:15:00 local time (the tests run in Europe/Zurich).
double At1015()
{
    // A QDateTime made from a date and a time alone is in local time, so the seconds depend on the
    // zone while the expected texts can always read 10:15:00.
    return double(QDateTime(QDate(2026, 12, 13), QTime(10, 15)).toSecsSinceEpoch());
}
} // namespace

// Table-driven checks of free functions: Qt Test runs a slot once for each row of the slot with
// the same name plus _data. The class has no members, so no state passes from one slot or row to
// the next, and each can be changed or run alone.
class TestGraphInteraction : public QObject
{
    Q_OBJECT

private slots:
    void keyToRecordIndex_data()
    {
        // The column types must match both the values streamed into the rows and the types named
        // in QFETCH. That is why the rows write 60u and qint64(10): a plain int there would fail
        // Qt Test's type check.
        QTest::addColumn<double>("key");
        QTest::addColumn<uint>("interval");
        QTest::addColumn<qint64>("records");
        QTest::addColumn<int>("expected");
        // Base 1000 s, 60 s a record, 10 records.
        QTest::newRow("left of the first sample") << 400.0 << 60u << qint64(10) << 0;
        QTest::newRow("first sample") << 1000.9 << 60u << qint64(10) << 0;
        // The key is 1239. Against the base 1000.7 that is 238.3 s, or 3.97 records, so rounding
        // instead of truncating would give 4.
        QTest::newRow("inside, truncated") << 1000.0 + 60 * 3 + 59 << 60u << qint64(10) << 3;
        // 3000 s past the start would be record 50. The result is held at the last of the 10
        // records, index 9.
        QTest::newRow("right of the last sample") << 1000.0 + 60 * 50 << 60u << qint64(10) << 9;
        // An interval of 0 must be answered before the division by it.
        QTest::newRow("zero interval") << 5000.0 << 0u << qint64(10) << 0;
        // With no records the last index would be -1. The expected answer is 0, so a caller has to
        // check for an empty recording itself before it uses the index.
        QTest::newRow("empty recording") << 5000.0 << 60u << qint64(0) << 0;
        // Converting a NaN to an integer is undefined in C++, so it has to be caught while the
        // value is still a double.
        QTest::newRow("not a number") << std::nan("") << 60u << qint64(10) << 0;
    }
    void keyToRecordIndex()
    {
        QFETCH(double, key);
        QFETCH(uint, interval);
        QFETCH(qint64, records);
        QFETCH(int, expected);
        QCOMPARE(KeyToRecordIndex(key, 1000.7, interval, records), expected);
    }

    void viewToRecordRange()
    {
        QRect view;
        // The graph's y axis grows upward, so top holds the larger value, 30, and bottom the
        // smaller, 10. QRect takes such a rectangle as invalid with a negative height, so only its
        // four edges are meaningful here.
        view.setCoords(1000 - 130, 30, 1000 + 600, 10); // left, top (upper), right, bottom (lower)
        const RecordRange r = ViewToRecordRange(view, 1000.5, 60);
        // Truncated toward zero: a view starting before the recording gives a negative start.
        QCOMPARE(r.left, qint64(-2));
        // With truncation, 10 comes out only if the base 1000.5 first loses its fraction: (1600 -
        // 1000) / 60 = 10, whereas 599.5 / 60 would be cut to 9.
        QCOMPARE(r.right, qint64(10));
        QCOMPARE(r.upper, 30);
        QCOMPARE(r.lower, 10);
        // Without an interval no index can be derived, so both ends fall back to 0 instead of
        // dividing by zero.
        const RecordRange none = ViewToRecordRange(view, 1000.5, 0);
        QCOMPARE(none.left, qint64(0));
        QCOMPARE(none.right, qint64(0));
    }

    void windowIndices_data()
    {
        QTest::addColumn<uint>("samples");
        QTest::addColumn<uint>("channels");
        QTest::addColumn<int>("last");
        QTest::newRow("one channel") << 100u << 1u << 99;
        // The samples of all channels are counted together: 100 samples over 2 channels are 50
        // records, the last one at index 49.
        QTest::newRow("two channels") << 100u << 2u << 49;
        // The counts are unsigned, so 0 - 1 would wrap to a huge index; this row and the next pin
        // the result to 0.
        QTest::newRow("no samples") << 0u << 2u << 0;
        QTest::newRow("no channels") << 10u << 0u << 0;
        // 69999 does not fit in 16 bits; the expected value is what the conversion leaves, 69999 -
        // 65536 = 4463.
        QTest::newRow("beyond 16 bits stays a record index") << 70000u << 1u << int(quint16(69999));
    }
    void windowIndices()
    {
        QFETCH(uint, samples);
        QFETCH(uint, channels);
        QFETCH(int, last);
        QCOMPARE(int(LastRecordIndex(samples, channels)), last);
    }

    // A window index from the start and stop editors lies on a record of the recording: a time
    // before the start is its first record (never a wrapped 16-bit value), one after its end its
    // last record.
    void secondsToWindowIndex_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<uint>("interval");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("index");
        // 239 s at 60 s a record is 3.98 records, cut to 3.
        QTest::newRow("inside, truncated") << qint64(3 * 60 + 59) << 60u << 99 << 3;
        QTest::newRow("no interval") << qint64(1234) << 0u << 99 << 0;
        // -120 / 60 is -2. Turned into 16 bits before the lower limit is applied it would be 65534
        // and end up at the last record, 99, instead of the first.
        QTest::newRow("before the start") << qint64(-120) << 60u << 99 << 0;
        QTest::newRow("the last record") << qint64(99 * 60) << 60u << 99 << 99;
        QTest::newRow("past the end") << qint64(150 * 60) << 60u << 99 << 99;
        QTest::newRow("far past, beyond 16 bits") << qint64(70000) * 60 << 60u << 99 << 99;
        // 600 s would be record 10, but the last index is 0, so the upper limit brings it back to
        // 0.
        QTest::newRow("empty recording") << qint64(600) << 60u << 0 << 0;
    }
    void secondsToWindowIndex()
    {
        QFETCH(qint64, seconds);
        QFETCH(uint, interval);
        QFETCH(int, last);
        QFETCH(int, index);
        QCOMPARE(int(SecondsToWindowIndex(seconds, interval, quint16(last))), index);
    }

    void windowStatistics()
    {
        // Six samples a minute apart, with keys 1000 to 1300. The later cases copy this input and
        // change one thing, so a different result can only come from that change.
        WindowInput in;
        for (int i = 0; i < 6; ++i)
            in.keys.append(1000.0 + 60 * i);
        in.ownTimes = in.keys;
        in.values = { { 20, 25, 22, 30, 18, 21 }, { 40, 45, 50, 55, 60, 65 } };
        in.unit[0] = ChannelStatistics::Unit::Celsius;
        in.unit[1] = ChannelStatistics::Unit::Count;
        in.activationEnergy = 83.144;
        in.left = 1060;
        // The window holds 25, 22 and 30 in the first channel and 45, 50 and 55 in the second.
        in.right = 1180; // samples 1..3, both ends included
        const WindowStatistics s = ComputeWindowStatistics(in);
        QVERIFY(s.computed);
        QVERIFY(s.second);
        // The indices count from the start of the recording, not of the window: the maximum 30 is
        // sample 3, though it is the third value inside the window.
        QCOMPARE(s.channel[0].maxIndex, 3);
        QCOMPARE(s.channel[0].minIndex, 2);
        QCOMPARE(s.channel[0].maximum, 30.0);
        // (25 + 22 + 30) / 3, about 25.67. A sample at either edge that was wrongly left out would
        // change this value.
        QCOMPARE(s.channel[0].average, 77.0 / 3);
        QCOMPARE(s.channel[1].maxIndex, 3);
        QCOMPARE(s.channel[1].minIndex, 1);
        QCOMPARE(s.channel[1].average, 50.0);
        // A mean kinetic temperature weights warm readings more than cold ones, so it must lie
        // above the plain average of 25.67 and below the maximum of 30.
        QVERIFY(s.mkt > 25.6 && s.mkt < 30.0);

        // The same readings in Fahrenheit give the same mean kinetic temperature, in Fahrenheit.
        WindowInput f = in;
        f.unit[0] = ChannelStatistics::Unit::Fahrenheit;
        // Only the first channel is converted, since the second one is a plain count without a
        // temperature unit.
        for (double& v : f.values[0])
            v = v * 9 / 5 + 32;
        const WindowStatistics sf = ComputeWindowStatistics(f);
        // Compared with a tolerance because the conversion to Fahrenheit and back does not
        // reproduce every bit of the doubles.
        QVERIFY(qAbs(sf.mkt - (s.mkt * 9 / 5 + 32)) < 1e-9);

        // A window without samples: indices -1, nothing averaged, no value that is not a number.
        WindowInput empty = in;
        // The window begins long after the last key, 1300. It still counts as computed, which sets
        // an empty view apart from a recording that is refused altogether.
        empty.left = 5000;
        empty.right = 6000;
        const WindowStatistics e = ComputeWindowStatistics(empty);
        QVERIFY(e.computed);
        for (const ChannelWindow& c : e.channel) {
            QCOMPARE(c.maxIndex, -1);
            QCOMPARE(c.minIndex, -1);
            QCOMPARE(c.count, 0);
            // With a count of 0 a plain sum divided by count would be 0 / 0, which is not a
            // number.
            QVERIFY(!std::isnan(c.average));
        }
        QVERIFY(!std::isnan(e.mkt));

        // Sample times less than a second apart, or a single sample: not looked at.
        WindowInput close = in;
        // The keys and values keep their six samples; replacing ownTimes alone is enough to stop
        // the computation.
        close.ownTimes = { 1000.0, 1000.5, 1001.0 };
        QVERIFY(!ComputeWindowStatistics(close).computed);
        WindowInput single = in;
        single.ownTimes = { 1000.0 };
        QVERIFY(!ComputeWindowStatistics(single).computed);
    }

    void tracerTwoLoggersWithHumidity()
    {
        const double t = At1015();
        const QList<TracerSample> graphs = {
            { QStringLiteral("S1"), t, 24.10, 0, 0 },
            { QStringLiteral("Internal Humidity (%RH)"), t, 45.10, 0, 1 },
            { QStringLiteral("S2"), t, 23.45, 1, 0 },
            { QStringLiteral("Internal Humidity (%RH)"), t, 50.20, 1, 1 },
        };
        // Position 24 is 0.10 from S1's 24.10 and 0.55 from S2's 23.45, so graph 0 is nearest and
        // its logger gets the > mark. The last argument is false here, which gives the full date;
        // true in the call further down leaves only the day.
        const TracerText text = BuildTracerText(graphs, { QStringLiteral("S1"), QStringLiteral("S2") }, 24, true, false);
        QCOMPARE(text.nearest, 0);
        const QStringList lines = text.text.split(QLatin1Char('\n'));
        // One line per logger joins its temperature and humidity, the warmer logger first. The
        // last line holds the differences: 24.10 - 23.45 = 0.65 and 50.20 - 45.10 = 5.10.
        QCOMPARE(lines, QStringList({ ">S1 13/12/2026 10:15:00: 24.10" + Deg + "C 45.10%R.H.",
                                      "S2 13/12/2026 10:15:00: 23.45" + Deg + "C 50.20%R.H.",
                                      "deltaT: 0.65" + Deg + "C deltaH: 5.10%R.H." }));

        // Nearest to the second logger's humidity: sorted by humidity, the second one marked.
        const TracerText byHumidity = BuildTracerText(graphs, { QStringLiteral("S1"), QStringLiteral("S2") }, 50, false, true);
        // The index refers to the list of graphs, not to the lines of text: graph 3 is the
        // humidity of the second logger, whose line is now the first.
        QCOMPARE(byHumidity.nearest, 3);
        const QStringList hum = byHumidity.text.split(QLatin1Char('\n'));
        QCOMPARE(hum.size(), 3);
        // The number is still 23.45 although the unit is now F: the text only labels the values,
        // so they must be passed in the unit being shown.
        QVERIFY(hum.at(0).startsWith(QLatin1String(">S2 13 10:15:00: 23.45") + Deg + "F"));
        QVERIFY(hum.at(1).startsWith(QLatin1String("S1 13 10:15:00: 24.10")));
        QCOMPARE(hum.at(2), "deltaT: 0.65" + Deg + "F deltaH: 5.10%R.H.");
    }

    void tracerTiesKeepTheEarlierGraph()
    {
        const double t = At1015();
        // A at 21 and B at 23 are both exactly 1.0 away from the position 22, so only the order in
        // the list can decide.
        const QList<TracerSample> graphs = { { "A", t, 21.0, 0, 0 }, { "B", t, 23.0, 1, 0 }, { "C", t, 25.0, 2, 0 } };
        const TracerText text = BuildTracerText(graphs, { "A1", "B1", "C1" }, 22, true, false);
        QCOMPARE(text.nearest, 0);
        // The line uses the name from the separate list, C1, not the graph's own name C. It comes
        // first because 25.0 is the highest value, while the mark stays with A1.
        QVERIFY(text.text.startsWith(QLatin1String("C1 ")));
        QVERIFY(text.text.contains(QLatin1String("\n>A1 ")));
        // With three loggers the difference is the highest minus the lowest, 25.0 - 21.0.
        QVERIFY(text.text.endsWith("deltaT: 4.00" + Deg + "C"));
        QVERIFY(!text.text.contains(QLatin1String("deltaH")));
    }

    void singleTracerText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("expected");
        // The trailing space after the temperature unit is part of the expected text; the humidity
        // text ends without one.
        QTest::newRow("celsius") << "Internal Temperature(" + Deg + "C)" << 23.45 << true << "13/12/2026 10:15:00: 23.45" + Deg + "C ";
        QTest::newRow("fahrenheit") << "Internal Temperature(" + Deg + "F)" << 74.21 << false << "13/12/2026 10:15:00: 74.21" + Deg + "F ";
        // Celsius is true here and the text still ends in %R.H., so the name of the graph
        // overrides the temperature unit.
        QTest::newRow("humidity") << "Internal Humidity (%RH)" << 45.0 << true << "13/12/2026 10:15:00: 45.00%R.H.";
    }
    void singleTracerText()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(bool, celsius);
        QFETCH(QString, expected);
        QCOMPARE(SingleTracerText({ name, At1015(), value }, celsius), expected);
    }

    void annotationKeys_data()
    {
        // The shown text carries a bar at the cursor, while cursor counts positions in the text
        // without it. editText is the text the edit began with, given back on Escape; empty means
        // that no edit has begun.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("editText");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursorAfter");
        const QString p = AnnotationPlaceholder();
        const int go = int(AnnotationKeyOutcome::Continue);
        // Cursor 10 belongs to the placeholder and is dropped with it: the a lands at position 0
        // and the cursor moves to 1. The edit came in with an empty editText and must leave with
        // one that is not empty.
        QTest::newRow("first key replaces the placeholder") << p << "" << 10 << int(Qt::Key_A) << false << "a" << go << "a|" << 1;
        QTest::newRow("escape gives back the text") << "ab|" << p << 2 << int(Qt::Key_Escape) << false << "\x1b" << int(AnnotationKeyOutcome::Cancel) << p << 2;
        QTest::newRow("return keeps the text") << "ab|" << p << 2 << int(Qt::Key_Return) << false << "\r" << int(AnnotationKeyOutcome::Commit) << "ab" << 2;
        // Removing the bars leaves "a", which brings the cursor from 2 back to 1; the b is then
        // inserted there and the cursor becomes 2.
        QTest::newRow("a typed bar goes at the next key") << "a||" << p << 2 << int(Qt::Key_B) << false << "b" << go << "ab|" << 2;
        // The key also carries the text "\b", which must not be inserted as a character.
        QTest::newRow("backspace") << "ab|c" << p << 2 << int(Qt::Key_Backspace) << false << "\b" << go << "a|c" << 1;
        QTest::newRow("backspace at the start") << "|abc" << p << 0 << int(Qt::Key_Backspace) << false << "\b" << go << "|abc" << 0;
        // Delete takes the character after the cursor, b, so the cursor stays at 1, unlike with
        // Backspace.
        QTest::newRow("delete") << "a|bc" << p << 1 << int(Qt::Key_Delete) << false << "" << go << "a|c" << 1;
        QTest::newRow("delete at the end") << "abc|" << p << 3 << int(Qt::Key_Delete) << false << "" << go << "abc|" << 3;
        // Shift turns Delete into the removal of the whole annotation, wherever the cursor stands.
        QTest::newRow("shift delete removes") << "abc|" << p << 3 << int(Qt::Key_Delete) << true << "" << int(AnnotationKeyOutcome::Remove) << "" << 3;
        QTest::newRow("left stops at 0") << "|abc" << p << 0 << int(Qt::Key_Left) << false << "" << go << "|abc" << 0;
        QTest::newRow("right stops at the end") << "abc|" << p << 3 << int(Qt::Key_Right) << false << "" << go << "abc|" << 3;
        // A modifier key brings no text, so nothing is inserted and the edit goes on.
        QTest::newRow("key without text") << "ab|" << p << 2 << int(Qt::Key_Shift) << false << "" << go << "ab|" << 2;
        // Cursor 9 is first brought back to 2, the length of "ab", so the insertion stays inside
        // the text.
        QTest::newRow("cursor beyond the text is held at its end") << "ab" << p << 9 << int(Qt::Key_C) << false << "c" << go << "abc|" << 3;
    }
    void annotationKeys()
    {
        QFETCH(QString, shown);
        QFETCH(QString, editText);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QString, keyText);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        QFETCH(int, cursorAfter);
        // The edit is changed in place by the call, so its cursor and text are checked afterwards
        // along with the returned result.
        AnnotationEdit edit { editText, cursor };
        const AnnotationKeyResult result = ApplyAnnotationKey(shown, edit, key, shift, keyText);
        QCOMPARE(int(result.outcome), outcome);
        // After a removal there is no annotation to show, so the returned text is left unchecked.
        if (result.outcome != AnnotationKeyOutcome::Remove)
            QCOMPARE(result.text, text);
        QCOMPARE(edit.cursor, cursorAfter);
        // An edit that ended forgets the text it began with.
        QCOMPARE(edit.editText.isEmpty(), result.outcome != AnnotationKeyOutcome::Continue);
    }
};

// This main creates no GUI application, which is enough as long as the tested functions need
// neither widgets nor fonts.
QTEST_GUILESS_MAIN(TestGraphInteraction)
#include "tst_graphinteraction.moc"
