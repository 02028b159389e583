// Value texts of the reports and the report table, and a record's value at a given time.
#include "app/loggerentry.h"
#include "presentation/valueformat.h"
#include "loggers/headers/cbcddatetime.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <limits>

using namespace ValueFormat;

class TestValueFormat : public QObject
{
    Q_OBJECT

private slots:
    void durations_data();
    void durations();
    void durationsBeyond32Bits();
    void invalidDurationIsEmpty();
    void numbers_data();
    void numbers();
    void unitText();
    void fixed2MatchesToChars();
    void valueAtTime_data();
    void valueAtTime();
    void secondValueAtTime();
};

void TestValueFormat::durations_data()
{
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("duration");

    QTest::newRow("zero") << 0 << "0 sec" << "    00:00:00";
    QTest::newRow("30 s") << 30 << "30 sec" << "    00:00:30";
    QTest::newRow("90 s") << 90 << "00:01:30" << "    00:01:30";
    QTest::newRow("1 h") << 3600 << "01:00:00" << "    01:00:00";
    QTest::newRow("2 d 3 h") << 2 * 86400 + 3 * 3600 << "02d 03:00:00" << "02d 03:00:00";
    QTest::newRow("5 d") << 5 * 86400 << "05d 00:00:00" << "05d 00:00:00";
    QTest::newRow("99 d") << 99 * 86400 + 59 << "99d 00:00:59" << "99d 00:00:59";
    // Day counts are whole from 100 days on, never modulo 100 or cut to three digits.
    QTest::newRow("150 d") << 150 * 86400 << "150d 00:00:00" << "150d 00:00:00";
    QTest::newRow("1200 d") << 1200 * 86400 + 61 << "1200d 00:01:01" << "1200d 00:01:01";
}

void TestValueFormat::durations()
{
    QFETCH(qint32, seconds);
    QFETCH(QString, elapsed);
    QFETCH(QString, duration);
    const QDateTime value = CBcdDateTime::Sec2Duration(seconds);
    QCOMPARE(FormatElapsed(value), elapsed);
    QCOMPARE(FormatDuration(value), duration);
    // The same texts straight from the seconds.
    QCOMPARE(FormatElapsedSeconds(seconds), elapsed);
    QCOMPARE(FormatDurationSeconds(seconds), duration);
}

void TestValueFormat::durationsBeyond32Bits()
{
    // 32767 samples of a day: the product no longer fits 32 bits.
    QCOMPARE(FormatDurationSeconds(32767LL * 86400), QStringLiteral("32767d 00:00:00"));
    QCOMPARE(FormatElapsedSeconds(32767LL * 86400 + 3661), QStringLiteral("32767d 01:01:01"));
    QVERIFY(FormatDurationSeconds(-1).isEmpty());
    QVERIFY(FormatElapsedSeconds(-60).isEmpty());
}

void TestValueFormat::invalidDurationIsEmpty()
{
    QVERIFY(FormatElapsed(QDateTime()).isEmpty());
    QVERIFY(FormatDuration(QDateTime()).isEmpty());
}

void TestValueFormat::numbers_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("4dec 25.5") << FormatValue4Dec(25.5, true) << "+25.5000";
    QTest::newRow("4dec 5.5 padding removed") << FormatValue4Dec(5.5, true) << "+5.5000";
    QTest::newRow("4dec -5.5") << FormatValue4Dec(-5.5, true) << "-5.5000";
    QTest::newRow("4dec fahrenheit") << FormatValue4Dec(100.0, false) << "+212.0000";
    QTest::newRow("hundredths 4550") << FormatHundredths(4550) << "+45.50";
    QTest::newRow("hundredths -50") << FormatHundredths(-50) << "-0.50";
    QTest::newRow("hundredths not converted") << FormatHundredths(-32768) << "-327.68";
    QTest::newRow("count 7") << FormatCount(7) << "    7";
    QTest::newRow("count max") << FormatCount(65535) << "65535";
    QTest::newRow("temp 2550 C") << FormatTemperature(2550, true) << "+25.50";
    QTest::newRow("temp 2550 F") << FormatTemperature(2550, false) << "+77.90";
    QTest::newRow("temp -1") << FormatTemperature(-1, true) << "-0.01";
    QTest::newRow("temp 0") << FormatTemperature(0, true) << "+0.00";
    QTest::newRow("temp -4000 F") << FormatTemperature(-4000, false) << "-40.00";
}

void TestValueFormat::numbers()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestValueFormat::unitText()
{
    QCOMPARE(UnitText(true), QString::fromUtf8("°C"));
    QCOMPARE(UnitText(false), QString::fromUtf8("°F"));
}

// The fast path gives the general form's characters for hundredths, thousandths with their exact
// binary halves (0.125), tiny negatives, signed zeros, huge and non-finite values.
void TestValueFormat::fixed2MatchesToChars()
{
    QList<double> values { -0.0, 0.0, -0.001, 0.001, -0.004999, 0.005, 1e13 + 0.37, -1e15, 1e16, -1e30,
                           std::numeric_limits<double>::infinity(), std::nan(""), 21.37, -40.0, 2.675, 1.005 };
    for (int i = -200000; i <= 200000; i += 7)
        values << i / 1000.0 << i / 100.0 << i / 8.0;
    for (const double v : values) {
        char fast[48];
        char general[48];
        const int length = WriteFixed2(fast, v);
        const std::to_chars_result r = std::to_chars(general, general + sizeof general, v, std::chars_format::fixed, 2);
        QVERIFY(r.ec == std::errc());
        QCOMPARE(QByteArray(fast, length), QByteArray(general, int(r.ptr - general)));
    }
}

namespace {
const QDateTime Start(QDate(2024, 3, 1), QTime(12, 0, 0));

LoggerEntry Record(quint32 interval, const QList<QList<double>>& values)
{
    LoggerEntry record;
    record.m_startTime = Start;
    record.m_interval = interval;
    record.m_values = values;
    return record;
}
} // namespace

void TestValueFormat::valueAtTime_data()
{
    QTest::addColumn<quint32>("interval");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("offset"); // seconds after the start
    QTest::addColumn<double>("expected"); // NaN for none; values are 10 * (index + 1)

    const double none = std::nan("");
    QTest::newRow("before start") << 60u << 5 << qint64(-1) << none;
    QTest::newRow("at start") << 60u << 5 << qint64(0) << 10.0;
    QTest::newRow("just below half") << 60u << 5 << qint64(29) << 10.0;
    QTest::newRow("half rounds up") << 60u << 5 << qint64(30) << 20.0;
    QTest::newRow("last sample") << 60u << 5 << qint64(240) << 50.0;
    QTest::newRow("after last") << 60u << 5 << qint64(241) << none;
    QTest::newRow("interval 0") << 0u << 5 << qint64(0) << none;
    QTest::newRow("empty list") << 60u << 0 << qint64(0) << none;
    // interval * (n - 1) exceeds 32 bits: the last sample is still reachable.
    QTest::newRow("long recording") << 86400u << 60000 << qint64(86400) * 59999 << 600000.0;
}

void TestValueFormat::valueAtTime()
{
    QFETCH(quint32, interval);
    QFETCH(int, count);
    QFETCH(qint64, offset);
    QFETCH(double, expected);

    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(10.0 * (i + 1));
    const LoggerEntry record = Record(interval, { values });
    const double actual = ValueAtTime(record, Start.addSecs(offset));
    if (std::isnan(expected))
        QVERIFY2(std::isnan(actual), qPrintable(QString::number(actual)));
    else
        QCOMPARE(actual, expected);
}

void TestValueFormat::secondValueAtTime()
{
    const LoggerEntry one = Record(60, { { 1.0, 2.0 } });
    QVERIFY(std::isnan(SecondValueAtTime(one, Start)));

    const LoggerEntry two = Record(60, { { 1.0, 2.0 }, { 45.0, 46.0 } });
    QCOMPARE(SecondValueAtTime(two, Start.addSecs(60)), 46.0);
    QCOMPARE(ValueAtTime(two, Start.addSecs(60)), 2.0);

    // A record whose start time was never set has no time to look up.
    LoggerEntry noStart = two;
    noStart.m_startTime = QDateTime();
    QVERIFY(std::isnan(ValueAtTime(noStart, Start)));
}

QTEST_GUILESS_MAIN(TestValueFormat)
#include "tst_valueformat.moc"
