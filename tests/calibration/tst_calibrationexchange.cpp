/*
 * Checks how calibration data is written into and read out of the configuration blocks of several
 * logger types, and how its dates, point counts and values are edited. The block tests mostly
 * follow one path: a zeroed block gets telltale values, a CalibrationData is passed to the setter,
 * and the outcome is read back through accessors and raw header bytes. Where a set must be refused
 * or do nothing, a byte copy taken beforehand is compared with the block afterwards. The remaining
 * tests work on plain values or on CalibrationData alone.
 */
#include "calibration/calibrationexchange.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QtTest>

#include <cstring>

namespace Cal = CalibrationExchange;

namespace {
// Coefficients c0..c7 = 1..8, so the reversed order in the header is plain to read.
CalibrationData Coefficients(int nbPoint)
{
    CalibrationData cal;
    cal.temperature.nbPoint = nbPoint;
    // All eight are filled whatever nbPoint says, so a setter that copies beyond the count gives
    // itself away by a value that should have been zero.
    for (int i = 0; i < 8; ++i)
        cal.temperature.coeff[i] = i + 1;
    return cal;
}

// Copies the bytes, so a snapshot taken before a call does not change along with the block.
QByteArray Bytes(const quint8* raw, int size)
{
    return QByteArray(reinterpret_cast<const char*>(raw), size);
}
} // namespace

class TestCalibrationExchange : public QObject
{
    Q_OBJECT

private slots:
    // ---- encoding a channel

    void pointsIntoTheMainChannel_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("polynomial");  // bit 7 of byte 119
        QTest::addColumn<int>("code");         // coefficient-count code
        QTest::addColumn<QList<float>>("floats");
        // In the rows with the flag the code is the number of stored coefficients less three: 5
        // gives 2 and 7 gives 4. Five points store c4 down to c0, that is 5, 4, 3, 2, 1, and zeros
        // fill the two slots left.
        QTest::newRow("5") << 5 << true << 2 << QList<float> { 5, 4, 3, 2, 1, 0, 0 };
        QTest::newRow("7") << 7 << true << 4 << QList<float> { 7, 6, 5, 4, 3, 2, 1 };
        QTest::newRow("2: coefficients without the flag") << 2 << false << 0 << QList<float> { 2, 1, 0, 0, 0, 0, 0 };
        QTest::newRow("8 taken as 7") << 8 << true << 4 << QList<float> { 7, 6, 5, 4, 3, 2, 1 };
    }

    void pointsIntoTheMainChannel()
    {
        QFETCH(int, points);
        QFETCH(bool, polynomial);
        QFETCH(int, code);
        QFETCH(QList<float>, floats);
        P1LcdConfigBlock h {};
        // Sets the mark that must disappear together with a neighbouring bit that must survive, so
        // a setter that overwrites the whole byte fails.
        h.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement | 0x80, true);
        h.SetLcdMenu(0xBEEF);
        // With 99 in the seven slots, a slot the setter skips cannot be mistaken for one it has
        // set to zero.
        for (int i = 0; i < 7; ++i)
            h.SetCalibCoef(i, 99.0f);

        Cal::SetP1Lcd(h, Coefficients(points));

        QCOMPARE(bool(h.U8<119>() & 0x80), polynomial);
        QCOMPARE(h.Channel().CalibrationSizeCode(), code);
        // This bit goes with code 4 alone: set for 7 and 8 points, clear for 5 and 2.
        QCOMPARE(bool(h.U8<118>() & 0x40), code == 4);
        QVERIFY(!(h.U8<118>() & 0x20)); // the accuracy-statement mark goes
        QVERIFY(h.U8<118>() & 0x80);    // the rest of the byte stays
        QList<float> stored;
        for (int i = 0; i < 7; ++i)
            stored << h.CalibCoef(i);
        QCOMPARE(stored, floats);
        QCOMPARE(h.LcdMenu(), quint16(0xBEEF)); // an eighth coefficient never lands here
    }

    void noPointsChangesNothing()
    {
        P1LcdConfigBlock lcd {};
        lcd.SetCalibCoef(0, 3.0f);
        // 0xB0 includes bit 7, the polynomial flag, so the comparison also shows that a count of
        // zero does not clear a flag already set.
        lcd.SetU8<119>(0xB0);
        const QByteArray before = Bytes(lcd.raw, sizeof(lcd));
        Cal::SetP1Lcd(lcd, Coefficients(0));
        QCOMPARE(Bytes(lcd.raw, sizeof(lcd)), before);

        P1RiConfigBlock ri {};
        CalibrationData cal = Coefficients(0);
        // Humidity has two points here but temperature none. The block must still stay zeroed, so
        // the temperature count decides whether anything is written for this logger.
        cal.humidity.nbPoint = 2;
        cal.humidity.coeff[0] = 1.5;
        Cal::SetP1Ri(ri, cal, false);
        QCOMPARE(Bytes(ri.raw, sizeof(ri)), Bytes(P1RiConfigBlock {}.raw, sizeof(ri)));
    }

    // ---- p1LcdRi: humidity line and RTD table

    void humidityOfTheP1LcdRi_data()
    {
        QTest::addColumn<int>("humidityPoints");
        QTest::addColumn<bool>("on");
        QTest::addColumn<float>("c0");
        QTest::addColumn<float>("c1");
        QTest::newRow("with humidity points") << 2 << true << -1.25f << 1.0625f;
        QTest::newRow("without") << 0 << false << 0.0f << 0.0f;
    }

    void humidityOfTheP1LcdRi()
    {
        QFETCH(int, humidityPoints);
        QFETCH(bool, on);
        QFETCH(float, c0);
        QFETCH(float, c1);
        P1LcdRiConfigBlock h {};
        h.SetIntHumCalibCoef(0, 7.0f);
        // Starts the flag in the opposite state to the expected one, which proves that the setter
        // both sets and clears it.
        h.SetU8<563>(on ? 0x00 : 0x80);
        CalibrationData cal = Coefficients(3);
        cal.humidity.nbPoint = humidityPoints;
        // The coefficients are given in both rows, so the zeros expected without humidity points
        // must come from the count. Both numbers are exact in binary and survive the conversion to
        // float.
        cal.humidity.coeff[0] = -1.25;
        cal.humidity.coeff[1] = 1.0625;
        QString error;
        QVERIFY(Cal::SetP1LcdRi(h, cal, &error));
        QCOMPARE(bool(h.U8<563>() & 0x80), on);
        QCOMPARE(h.IntHumCalibCoef(0), c0);
        QCOMPARE(h.IntHumCalibCoef(1), c1);
        // Three temperature points put c2, which is 3, in the first slot; the humidity line above
        // keeps its own order, with c0 first.
        QCOMPARE(h.CalibCoef(0), 3.0f);
    }

    void rtdTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("ref");
        QTest::addColumn<double>("logg");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("storedCount");
        QTest::addColumn<int>("storedRef");
        QTest::addColumn<int>("storedLogg");
        // References are stored in hundredths and logger values as whole numbers with the fraction
        // cut off: 100.5 becomes 10050 and 1234.9 becomes 1234.
        QTest::newRow("100.5 / 1234.9") << 3 << 100.5 << 1234.9 << true << 3 << 10050 << 1234;
        // Both columns reach 65535, the largest value 16 bits can hold. The refused rows below go
        // past an end: 700.0 would need 70000, and negative values have no place.
        QTest::newRow("top of the range") << 1 << 655.35 << 65535.0 << true << 1 << 65535 << 65535;
        QTest::newRow("count 40 is 32") << 40 << 1.0 << 2.0 << true << 32 << 100 << 2;
        QTest::newRow("reference -1") << 3 << -1.0 << 2.0 << false << 7 << 0 << 0;
        QTest::newRow("reference 700") << 3 << 700.0 << 2.0 << false << 7 << 0 << 0;
        QTest::newRow("logger value 70000") << 3 << 1.0 << 70000.0 << false << 7 << 0 << 0;
        QTest::newRow("logger value -3") << 3 << 1.0 << -3.0 << false << 7 << 0 << 0;
    }

    void rtdTable()
    {
        QFETCH(int, count);
        QFETCH(double, ref);
        QFETCH(double, logg);
        QFETCH(bool, accepted);
        QFETCH(int, storedCount);
        QFETCH(int, storedRef);
        QFETCH(int, storedLogg);
        P1LcdRiConfigBlock h {};
        // A count of 7 occurs in no accepted row, so finding it afterwards shows that the old
        // table is still there.
        h.SetRtdCount(7);
        CalibrationData cal = Coefficients(5);
        cal.calTable.nbPoint = count;
        // Fills the table to its end with one pair, so the last stored entry can be checked as
        // well as the first, even when a count of 40 is cut to 32.
        for (int i = 0; i < CalTable::Size; ++i) {
            cal.calTable.ref[i] = ref;
            cal.calTable.logg[i] = logg;
        }
        // The data also carries five valid temperature points. Equality after a refusal therefore
        // requires the table to be checked before the temperature part is written.
        const QByteArray before = Bytes(h.raw, sizeof(h));
        QString error;
        QCOMPARE(Cal::SetP1LcdRi(h, cal, &error), accepted);
        QCOMPARE(int(h.RtdCount()), storedCount);
        // The cast to quint16 makes 65535 compare as itself even if the accessor's type is signed.
        QCOMPARE(int(quint16(h.RtdReference(0))), storedRef);
        QCOMPARE(int(quint16(h.RtdRaw(0))), storedLogg);
        if (accepted) {
            QCOMPARE(int(quint16(h.RtdReference(storedCount - 1))), storedRef);
        } else {
            QVERIFY(!error.isEmpty());
            QCOMPARE(Bytes(h.raw, sizeof(h)), before); // a refused set changes nothing at all
        }
    }

    // ---- p1Ri

    void highTemperatureTakesItsOwnSets()
    {
        P1RiConfigBlock h {};
        CalibrationData cal = Coefficients(3);
        // The three sets get separate number ranges, so a result tells where it came from: 1 to 3
        // for temperature, 10 to 12 for high temperature and 20 to 22 for ambient. The humidity
        // value 99 must not turn up.
        for (int i = 0; i < 3; ++i) {
            cal.temperatureHT.coeff[i] = 10 + i;
            cal.ambient.coeff[i] = 20 + i;
        }
        cal.humidity.nbPoint = 2;
        cal.humidity.coeff[0] = 99;
        Cal::SetP1Ri(h, cal, true);
        QCOMPARE(h.CalibCoef(0), 12.0f);
        QCOMPARE(h.CalibCoef(2), 10.0f);
        // In high-temperature mode the humidity channel carries the ambient set, reversed like the
        // main one: 22, 21, 20 and then zero.
        QCOMPARE(h.IntHumCalibCoef(0), 22.0f);
        QCOMPARE(h.IntHumCalibCoef(2), 20.0f);
        QCOMPARE(h.IntHumCalibCoef(3), 0.0f);
        QVERIFY(h.U8<199>() & 0x80);
        QCOMPARE(h.IntHum().CalibrationSizeCode(), 0);
    }

    void p1RiHumidityLine()
    {
        P1RiConfigBlock h {};
        CalibrationData cal = Coefficients(4);
        cal.humidity.nbPoint = 2;
        cal.humidity.coeff[0] = 0.5;
        cal.humidity.coeff[1] = 1.5;
        Cal::SetP1Ri(h, cal, false);
        // Outside high-temperature mode the main channel takes the ordinary set, with c3 = 4 first
        // of four.
        QCOMPARE(h.CalibCoef(0), 4.0f);
        QVERIFY(h.U8<199>() & 0x80);
        QCOMPARE(h.IntHumCalibCoef(0), 0.5f);
        QCOMPARE(h.IntHumCalibCoef(1), 1.5f);
        QCOMPARE(h.IntHum().CalibrationSizeCode(), 0); // a straight line, no count code
    }

    // ---- box-type logger

    void boxTypeReadFromItsHeader()
    {
        TuvoConfigBlock h {};
        h.SetSensorSerialLow(0x00C0FFEE);
        h.SetSensorSerialHigh(0x1A2B);
        h.SetCalDate(QDate(2025, 3, 15));
        h.SetCalDue(QDate(2026, 3, 15));
        h.SetCalNbPoint(3);
        h.SetCalCoeff(0, 0.123456f);
        h.SetCalRef(0, 21.456f);
        h.SetCalRef(1, -0.125f);
        h.SetCalLogg(0, 21.444f);
        h.SetCalNewErr(0, 0.0004f);
        h.SetCalNewErr(1, -0.0125f);
        CalibrationData cal;
        Cal::ReadTuvo(h, cal);
        // The low part comes first and both parts are padded to eight hexadecimal digits, so
        // 0x1A2B appears as 00001A2B.
        QCOMPARE(cal.sensorId, QStringLiteral("00C0FFEE00001A2B"));
        QCOMPARE(cal.calDate, QDate(2025, 3, 15));
        QCOMPARE(cal.calDue, QDate(2026, 3, 15));
        QCOMPARE(cal.temperature.nbPoint, 3);
        // The expected value is widened from the same float; the double 0.123456 is a slightly
        // different number.
        QCOMPARE(cal.temperature.coeff[0], double(0.123456f)); // coefficients unchanged
        // References and readings are rounded to two decimals and errors to three, halves going
        // away from zero: -0.125 gives -0.13 and -0.0125 gives -0.013.
        QCOMPARE(cal.temperature.ref[0], 21.46);
        QCOMPARE(cal.temperature.ref[1], -0.13);
        QCOMPARE(cal.temperature.logg[0], 21.44);
        QCOMPARE(cal.temperature.newErr[0], 0.0);
        QCOMPARE(cal.temperature.newErr[1], -0.013);
    }

    void boxTypeSet_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QDate>("calDate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("3 points") << 3 << QDate(2025, 3, 15) << true;
        QTest::newRow("0 points: dates and arrays still written") << 0 << QDate(2025, 3, 15) << true;
        // The two refused dates lie one day outside the accepted years 2000 to 2255.
        QTest::newRow("date before 2000") << 3 << QDate(1999, 12, 31) << false;
        QTest::newRow("date after 2255") << 3 << QDate(2256, 1, 1) << false;
    }

    void boxTypeSet()
    {
        QFETCH(int, points);
        QFETCH(QDate, calDate);
        QFETCH(bool, accepted);
        TuvoConfigBlock h {};
        h.SetCalNbPoint(5);
        CalibrationData cal = Coefficients(points);
        cal.calDate = calDate;
        cal.calDue = QDate(2026, 3, 15);
        // Index 6 lies beyond the three points of the first row, and the value is still expected
        // in the block: the arrays are written in full whatever the count.
        cal.temperature.ref[6] = 30.5;
        cal.temperature.newErr[2] = -0.02;
        const QByteArray before = Bytes(h.raw, sizeof(h));
        QString error;
        QCOMPARE(Cal::SetTuvo(h, cal, &error), accepted);
        if (!accepted) {
            QCOMPARE(Bytes(h.raw, sizeof(h)), before);
            return;
        }
        QCOMPARE(int(h.CalNbPoint()), points);
        // The flag here follows a count other than zero, whereas the p1Lcd header leaves it clear
        // for two points.
        QCOMPARE(bool(h.U8<119>() & 0x80), points != 0);
        QCOMPARE(h.CalDate(), calDate);
        QCOMPARE(h.CalDue(), QDate(2026, 3, 15));
        QCOMPARE(h.CalCoeff(6), 7.0f); // in the file's order, unlike the p1 headers
        QCOMPARE(h.CalRef(6), 30.5f);
        QCOMPARE(h.CalNewErr(2), -0.02f);
    }

    void boxTypeClear()
    {
        TuvoConfigBlock h {};
        // Fills the block through the setter first, so the clearing has a count, a flag and
        // coefficients to remove. Both dates must be valid or the set would be refused.
        Cal::SetTuvo(h, [] { CalibrationData c = Coefficients(3); c.calDate = c.calDue = QDate(2025, 1, 1); return c; }(), nullptr);
        Cal::ClearTuvo(h);
        QCOMPARE(int(h.CalNbPoint()), 0);
        QVERIFY(!(h.U8<119>() & 0x80));
        QCOMPARE(h.CalCoeff(0), 0.0f);
        QCOMPARE(h.CalDate(), QDate(2025, 1, 1)); // the dates stay
    }

    // ---- rounding and server texts

    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half up") << 2.345 << 2 << 2.35;
        // -0.125 is exact in binary and so a true half; it shows the direction of rounding without
        // any representation error.
        QTest::newRow("negative half away from zero") << -0.125 << 2 << -0.13;
        QTest::newRow("small to zero") << 0.0004 << 3 << 0.0;
        // Not-a-number becomes zero, so it cannot spread into later values.
        QTest::newRow("no number") << qQNaN() << 2 << 0.0;
    }

    void rounding()
    {
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        QCOMPARE(Cal::Round(x, decimals), rounded);
    }

    void datesFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("due");
        QTest::newRow("date") << "CalDate=15-03-2025" << true << QDate(2025, 3, 15) << false;
        QTest::newRow("due") << "CalDue=15-03-2026" << true << QDate(2026, 3, 15) << true;
        // The day must exist in the calendar, not just have the right shape.
        QTest::newRow("no such day") << "CalDate=31-02-2025" << false << QDate() << false;
        QTest::newRow("two numbers") << "CalDue=15-03" << false << QDate() << false;
        QTest::newRow("other field") << "Desc=15-03-2025" << false << QDate() << false;
    }

    void datesFields()
    {
        QFETCH(QString, field);
        QFETCH(bool, taken);
        QFETCH(QDate, date);
        QFETCH(bool, due);
        // Both outputs start out empty. The refused rows expect them still so afterwards,
        // including "CalDue=15-03", where the field name alone must not raise the due mark.
        QDate parsed;
        bool isDue = false;
        QCOMPARE(Cal::ParseDatesField(field, &parsed, &isDue), taken);
        QCOMPARE(parsed, date);
        QCOMPARE(isDue, due);
    }

    // ---- the tab's edits

    void pointCountSteps()
    {
        CalibrationData cal;
        for (int i = 0; i < 8; ++i) {
            cal.temperature.ref[i] = 10 + i;
            cal.temperature.logg[i] = 20 + i;
        }
        // Pairs of requested and stored count: 1 and 2 become 3, while 0, 3 and 6 are kept.
        // Raising the count clears the entry at the new last place, so 3 clears index 2 and 6
        // clears index 5. Indices 3 and 4 are jumped over and keep their old values.
        const QList<QPair<int, int>> steps { { 1, 3 }, { 2, 3 }, { 0, 0 }, { 3, 3 }, { 6, 6 } };
        for (const auto& [value, stored] : steps) {
            Cal::SetPointCount(cal, true, value);
            QCOMPARE(cal.temperature.nbPoint, stored);
        }
        QCOMPARE(cal.temperature.ref[2], 0.0);  // zeroed when 1 and then 3 raised the count
        QCOMPARE(cal.temperature.ref[3], 13.0); // skipped entries stay
        QCOMPARE(cal.temperature.logg[4], 24.0);
        QCOMPARE(cal.temperature.ref[5], 0.0);
        QCOMPARE(cal.temperature.logg[5], 0.0);
        // The second argument chose temperature, so the humidity count must not have moved.
        QCOMPARE(cal.humidity.nbPoint, 0);
    }

    void pointValues_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("taken");
        // Column 0 is the reference and column 1 the logger's reading.
        QTest::newRow("humidity reading") << false << 2 << 1 << true;
        QTest::newRow("temperature reference") << true << 0 << 0 << true;
        QTest::newRow("row 32") << true << 32 << 1 << false;
        QTest::newRow("row -1") << false << -1 << 0 << false;
    }

    void pointValues()
    {
        QFETCH(bool, temperature);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, taken);
        CalibrationData cal;
        QCOMPARE(Cal::SetPointValue(cal, temperature, row, column, 48.5), taken);
        // Leaves before the arrays are indexed, as a refused row such as -1 lies outside them.
        if (!taken)
            return;
        const auto& ref = temperature ? cal.temperature.ref : cal.humidity.ref;
        const auto& logg = temperature ? cal.temperature.logg : cal.humidity.logg;
        QCOMPARE(column == 0 ? ref[row] : logg[row], 48.5);
        // The other column of the same row must still be zero, which catches a value written to
        // both.
        QCOMPARE(column == 0 ? logg[row] : ref[row], 0.0);
    }
};

QTEST_GUILESS_MAIN(TestCalibrationExchange)
#include "tst_calibrationexchange.moc"
