// Value texts of the reports and the report table.
#include "presentation/valueformat.h"
#include "loggers/headers/cbcddatetime.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <limits>

using namespace ValueFormat;

// Tests paired with a _data slot run once per row of it, so one failing row does not hide the
// others. The remaining tests run once.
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
};

// Two texts are expected per length. FormatElapsed gives plain seconds below a minute, while
// FormatDuration puts four blanks where "02d " would stand, so its text keeps 12 characters up to
// 99 days.
void TestValueFormat::durations_data()
{
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("duration");

    QTest::newRow("zero") << 0 << "0 sec" << "    00:00:00";
    QTest::newRow("30 s") << 30 << "30 sec" << "    00:00:30";
    QTest::newRow("90 s") << 90 << "00:01:30" << "    00:01:30";
    QTest::newRow("1 h") << 3600 << "01:00:00" << "    01:00:00";
    // 183600 seconds: from one full day on both forms carry the day prefix and are equal.
    QTest::newRow("2 d 3 h") << 2 * 86400 + 3 * 3600 << "02d 03:00:00" << "02d 03:00:00";
    QTest::newRow("5 d") << 5 * 86400 << "05d 00:00:00" << "05d 00:00:00";
    QTest::newRow("99 d") << 99 * 86400 + 59 << "99d 00:00:59" << "99d 00:00:59";
    // Day counts are whole from 100 days on, never modulo 100 or cut to three digits.
    QTest::newRow("150 d") << 150 * 86400 << "150d 00:00:00" << "150d 00:00:00";
    // 1200 days and 61 seconds are 103680061 seconds, which still fits the qint32 column. Larger
    // values are tested apart.
    QTest::newRow("1200 d") << 1200 * 86400 + 61 << "1200d 00:01:01" << "1200d 00:01:01";
}

void TestValueFormat::durations()
{
    QFETCH(qint32, seconds);
    QFETCH(QString, elapsed);
    QFETCH(QString, duration);
    // The QDateTime overloads take a length packed by Sec2Duration, so this leg covers the packing
    // as well as the formatting.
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
    // The product is 2831068800, above the signed limit of 2147483647. The LL suffix makes the
    // multiplication 64-bit, and the added 3661 seconds give 01:01:01.
    QCOMPARE(FormatElapsedSeconds(32767LL * 86400 + 3661), QStringLiteral("32767d 01:01:01"));
    // A negative length has no text at all, rather than a signed one.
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
    // The texts are already formatted while the rows are built, so numbers() only compares strings
    // and one table can cover functions with different parameters.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("4dec 25.5") << FormatValue4Dec(25.5, true) << "+25.5000";
    QTest::newRow("4dec 5.5 padding removed") << FormatValue4Dec(5.5, true) << "+5.5000";
    QTest::newRow("4dec -5.5") << FormatValue4Dec(-5.5, true) << "-5.5000";
    // The input is in Celsius and false asks for Fahrenheit: 100 * 9 / 5 + 32 = 212.
    QTest::newRow("4dec fahrenheit") << FormatValue4Dec(100.0, false) << "+212.0000";
    QTest::newRow("hundredths 4550") << FormatHundredths(4550) << "+45.50";
    // The whole part is 0 here, so the minus sign must come from the value itself and not from -50
    // / 100.
    QTest::newRow("hundredths -50") << FormatHundredths(-50) << "-0.50";
    QTest::newRow("hundredths not converted") << FormatHundredths(-32768) << "-327.68";
    // Counts are right-aligned in five columns, the width of 65535.
    QTest::newRow("count 7") << FormatCount(7) << "    7";
    QTest::newRow("count max") << FormatCount(65535) << "65535";
    QTest::newRow("temp 2550 C") << FormatTemperature(2550, true) << "+25.50";
    // 2550 hundredths are 25.50 °C, and 25.5 * 1.8 + 32 = 77.90.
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
    // 2.675 and 1.005 are stored slightly below their decimal form and must give 2.67 and 1.00, so
    // scaling by 100 and rounding is not enough.
    QList<double> values { -0.0, 0.0, -0.001, 0.001, -0.004999, 0.005, 1e13 + 0.37, -1e15, 1e16, -1e30,
                           std::numeric_limits<double>::infinity(), std::nan(""), 21.37, -40.0, 2.675, 1.005 };
    // The step 7 shares no factor with 8 or 1000, so all remainders occur, including exact ties
    // such as 0.125.
    for (int i = -200000; i <= 200000; i += 7)
        values << i / 1000.0 << i / 100.0 << i / 8.0;
    for (const double v : values) {
        // The longest value, -1e30, takes 35 characters: sign, 31 digits and ".00".
        char fast[48];
        char general[48];
        const int length = WriteFixed2(fast, v);
        const std::to_chars_result r = std::to_chars(general, general + sizeof general, v, std::chars_format::fixed, 2);
        QVERIFY(r.ec == std::errc());
        QCOMPARE(QByteArray(fast, length), QByteArray(general, int(r.ptr - general)));
    }
}

// No GUI application is created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestValueFormat)
#include "tst_valueformat.moc"
