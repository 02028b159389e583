/*
 * Pins down the rules behind a logger configuration form: time checks, slider ordering, rounding
 * and limits of durations, text-to-byte conversions and the bit switches of configuration bytes.
 * Most checks are table driven: a slot ending in _data fills rows, and Qt Test then runs the slot
 * of the same name once per row, which fetches the columns by name and compares one result. The
 * remaining slots run a short sequence on local variables or a temporary file, where later steps
 * build on earlier ones. No state passes from one test to another.
 */
#include "settings/calibrationdata.h"
#include "loggers/configurerules.h"
#include "mainwindow/loggerstate.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ConfigureRules;

namespace {
// A duration as the tab's editors hold it: the year minus 2000 counts the days.
QDateTime Duration(int days, int h, int m, int s)
{
    // Month and day stay at 1, so only the year carries the day count: Duration(1, 0, 0, 1) is
    // 2001-01-01 00:00:01.
    return QDateTime(QDate(2000 + days, 1, 1), QTime(h, m, s));
}
} // namespace

class TestConfigureRules : public QObject
{
    Q_OBJECT

private slots:
    void pastTime_data()
    {
        QTest::addColumn<int>("secondsBefore");
        QTest::addColumn<bool>("past");
        // The limit is inclusive: exactly 10 s back already counts as past, while 9 s back is
        // still accepted as current.
        QTest::newRow("10 s before now") << 10 << true;
        QTest::newRow("9 s before now") << 9 << false;
        QTest::newRow("an hour ago") << 3600 << true;
        QTest::newRow("later") << -60 << false;
    }
    void pastTime()
    {
        QFETCH(int, secondsBefore);
        QFETCH(bool, past);
        // A fixed clock keeps the rows independent of the real time. The offset is negated, so
        // 3600 means 11:00:00 and the row with -60 means 12:01:00.
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0, 0));
        QCOMPARE(IsTimePast(now.addSecs(-secondsBefore), now), past);
    }

    void startStopLine_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("line");
        // Both bits are set here, and the line expected is not the one for Ready alone: Recording
        // takes precedence.
        QTest::newRow("recording") << quint32(LoggerState::Recording | LoggerState::Ready) << ".0E00\r\n";
        QTest::newRow("ready") << quint32(LoggerState::Ready) << ".0E01\r\n";
        QTest::newRow("stopped") << quint32(LoggerState::Stopped) << ".0E01\r\n";
        QTest::newRow("restart offered") << quint32(LoggerState::RestartOffered) << ".0E01\r\n";
        // A status without a known bit must give an empty line, not one of the two commands.
        QTest::newRow("nothing") << quint32(0) << "";
    }
    void startStopLine()
    {
        QFETCH(quint32, status);
        QFETCH(QString, line);
        QCOMPARE(LoggerState::StartStopLine(status), line);
    }

    // Whole values of HH, H, L, LL; which are on; the slider moved and where; the outcome.
    void sliderOrdering_data()
    {
        // The level travels as an int and is cast back to Level in the test. QFETCH needs the same
        // type as the column was declared with, so change both together.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("x");
        QTest::addColumn<QList<int>>("whole");
        QTest::addColumn<QList<bool>>("on");
        QTest::addColumn<int>("spin");
        QTest::addColumn<int>("slider"); // kStays: the slider stays

        // Marks rows where the slider must not be moved. It has to lie outside the positions used
        // in the rows, and sliderOrdering() compares with the same number as a literal, so the two
        // must change together.
        const int kStays = 999;
        const QList<bool> all = { true, true, true, true };
        const QList<bool> hhOff = { false, true, true, true };
        const QList<bool> lOff = { true, true, false, true };
        // Only the whole part 25 of H reaches the function. A slider at 25 would touch it, so HH
        // is pushed to 25 + 1 = 26.
        QTest::newRow("HH down onto H 25.4") << int(HH) << 25 << QList<int> { 30, 25, 10, 5 } << all << 26 << 26;
        QTest::newRow("HH above H") << int(HH) << 27 << QList<int> { 30, 25, 10, 5 } << all << 27 << kStays;
        // HH is held above H even while H is off: 20 still becomes 25 + 1 = 26. The opposite
        // direction differs, as H may pass an HH that is off.
        QTest::newRow("HH follows an H that is off") << int(HH) << 20 << QList<int> { 30, 25, 10, 5 }
                                                     << QList<bool> { true, false, true, true } << 26 << 26;
        QTest::newRow("H up onto HH 30") << int(H) << 30 << QList<int> { 30, 25, 10, 5 } << all << 29 << 29;
        QTest::newRow("H above HH that is off") << int(H) << 31 << QList<int> { 30, 25, 10, 5 } << hhOff << 31 << kStays;
        QTest::newRow("H down onto L") << int(H) << 10 << QList<int> { 30, 25, 10, 5 } << all << 11 << 11;
        // With L off, its value 10 no longer holds H back, so 9 is taken as it is and the slider
        // stays.
        QTest::newRow("H down onto L that is off") << int(H) << 9 << QList<int> { 30, 25, 10, 5 } << lOff << 9 << kStays;
        QTest::newRow("L up onto H") << int(L) << 26 << QList<int> { 30, 25, 10, 5 } << all << 24 << 24;
        QTest::newRow("L down onto LL") << int(L) << 4 << QList<int> { 30, 25, 10, 5 } << all << 6 << 6;
        QTest::newRow("LL up onto L") << int(LL) << 10 << QList<int> { 30, 25, 10, 5 } << all << 9 << 9;
        QTest::newRow("LL below L") << int(LL) << 3 << QList<int> { 30, 25, 10, 5 } << all << 3 << kStays;
        // Equality also counts as touching below zero: LL at -20 meets L at -20 and goes one
        // lower, to -21, not towards zero.
        QTest::newRow("negative levels") << int(LL) << -20 << QList<int> { 0, -5, -20, -30 } << all << -21 << -21;
    }
    void sliderOrdering()
    {
        QFETCH(int, level);
        QFETCH(int, x);
        QFETCH(QList<int>, whole);
        QFETCH(QList<bool>, on);
        QFETCH(int, spin);
        QFETCH(int, slider);
        const SliderOutcome out = OrderSlider(Level(level), x, { whole[0], whole[1], whole[2], whole[3] },
                                              { on[0], on[1], on[2], on[3] });
        QCOMPARE(out.spinValue, spin);
        // The position is compared only when a move is reported, because rows with the marker
        // value expect no particular sliderValue.
        QCOMPARE(out.moveSlider, slider != 999);
        if (out.moveSlider)
            QCOMPARE(out.sliderValue, slider);
    }

    void rounding_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("changed");
        // 89 s is 60 + 29, and 29 is less than half of 60, so it goes down to 60. One second more
        // reaches the half and goes up to 120.
        QTest::newRow("1m29s at 60 s") << qint64(89) << qint64(60) << qint64(60) << true;
        QTest::newRow("1m30s at 60 s: halves go up") << qint64(90) << qint64(60) << qint64(120) << true;
        QTest::newRow("a multiple stays") << qint64(120) << qint64(60) << qint64(120) << false;
        // The flag is not a plain comparison of input and result: a zero duration reports true
        // even where it stays zero. Only the 1 s interval lifts it, to 1.
        QTest::newRow("zero at 60 s stays zero") << qint64(0) << qint64(60) << qint64(0) << true;
        QTest::newRow("zero at 1 s becomes 1 s") << qint64(0) << qint64(1) << qint64(1) << true;
        QTest::newRow("zero at 2 s stays zero") << qint64(0) << qint64(2) << qint64(0) << true;
        // An interval of 0 must leave the duration alone and report no change, as there is nothing
        // to divide by.
        QTest::newRow("no interval") << qint64(77) << qint64(0) << qint64(77) << false;
        QTest::newRow("below half of one interval") << qint64(29) << qint64(60) << qint64(0) << true;
        // 99 days and 3 s are 8553603 s, which leaves 2 when divided by 7. That is below half of
        // 7, so the result drops by 2 to 99 days and 1 s.
        QTest::newRow("99 days at 7 s") << qint64(99 * 86400 + 3) << qint64(7) << qint64(99 * 86400 + 1) << true;
    }
    void rounding()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, interval);
        QFETCH(qint64, expected);
        QFETCH(bool, changed);
        // No row expects -1, so a call that fails to write its result cannot pass by accident.
        qint64 rounded = -1;
        QCOMPARE(RoundDurationToInterval(seconds, interval, &rounded), changed);
        QCOMPARE(rounded, expected);
    }

    void intervalBounds_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QDateTime>("kept");
        // Zero and dates before 2000 fall back to 5 s, yet 5 s is not a lower limit: the last row
        // keeps 1 s. The upper limit is one day, inclusive.
        QTest::newRow("zero") << Duration(0, 0, 0, 0) << Duration(0, 0, 0, 5);
        QTest::newRow("before 2000") << QDateTime(QDate(1999, 12, 31), QTime(23, 0)) << Duration(0, 0, 0, 5);
        QTest::newRow("one day and one second") << Duration(1, 0, 0, 1) << Duration(1, 0, 0, 0);
        QTest::newRow("one day") << Duration(1, 0, 0, 0) << Duration(1, 0, 0, 0);
        QTest::newRow("one second") << Duration(0, 0, 0, 1) << Duration(0, 0, 0, 1);
    }
    void intervalBounds()
    {
        QFETCH(QDateTime, value);
        QFETCH(QDateTime, kept);
        QCOMPARE(BoundInterval(value), kept);
    }

    void minimumInterval_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("minimum");
        QTest::newRow("p1Lcd") << 17 << "p1LcdKi" << qint64(60);
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << qint64(0);
        QTest::newRow("p1Ri") << 16 << "p1Ri" << qint64(60);
        // For model 16 the name can lift the 60 s minimum: both "HT" and "High T" do so. The match
        // is case sensitive, so "p1ht" keeps 60.
        QTest::newRow("p1Ri HT") << 16 << "p1HT" << qint64(0);
        QTest::newRow("p1Ri KR High T") << 16 << "Wd1 KR High T" << qint64(0);
        QTest::newRow("p1Ri ht is not HT") << 16 << "p1ht" << qint64(60);
        QTest::newRow("Tuvo") << 33 << "Tuvo" << qint64(0);
    }
    void minimumInterval()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(qint64, minimum);
        QCOMPARE(MinimumInterval(model, name), minimum);
    }

    void maxDuration_data()
    {
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<quint32>("capacity");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("box");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // 60 x 16000 = 960000 s, shared by two channels gives 480000 s: 5 days (432000), 13 hours
        // (46800) and 20 minutes (1200).
        QTest::newRow("60 s x 16000 / 2") << qint64(60) << 16000u << 2 << false << qint64(480000) << "005d 13h20m00s";
        QTest::newRow("above 365 days") << qint64(86400) << 16000u << 1 << false << kLongestRecording << "365d 00h00m00s";
        // 86400 x 65535 exceeds 32 bits; the result must still be held at 365 days.
        QTest::newRow("beyond 32 bits") << qint64(86400) << 65535u << 1 << true << kLongestRecording << "365d 00h00m00s";
        // Two channels are given but the capacity is not shared between them: 60 x 1000 = 60000 s,
        // which is 16 h 40 min.
        QTest::newRow("box logger: no division") << qint64(60) << 1000u << 2 << true << qint64(60000) << "000d 16h40m00s";
        // Zero channels must yield a duration of 0 instead of a division by zero.
        QTest::newRow("no channel") << qint64(60) << 16000u << 0 << false << qint64(0) << "000d 00h00m00s";
    }
    void maxDuration()
    {
        QFETCH(qint64, interval);
        QFETCH(quint32, capacity);
        QFETCH(int, channels);
        QFETCH(bool, box);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const qint64 d = MaxDurationSeconds(interval, capacity, channels, box);
        QCOMPARE(d, seconds);
        QCOMPARE(TripDurationText(d, 0), text);
    }

    void germanDurationLetters()
    {
        QCOMPARE(TripDurationText(480000, 2), QStringLiteral("005T 13S20M00s"));
        // The quotes make the unit letters literal text; unquoted, letters such as h, m and s
        // would be read by Qt as time fields.
        QCOMPARE(TripDurationFormat(2), QStringLiteral("zzz'T' hh'S'mm'M'ss's'"));
        QCOMPARE(TripDurationFormat(0), QStringLiteral("zzz'd' hh'h'mm'm'ss's'"));
    }

    void tripNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("number");
        // 70000 is above 65535, so this row fails if the number is ever narrowed to 16 bits.
        QTest::newRow("number") << "70000" << 70000u;
        QTest::newRow("not a number") << "12a" << 0u;
        QTest::newRow("empty") << "" << 0u;
        QTest::newRow("negative") << "-3" << 0u;
    }
    void tripNumbers()
    {
        QFETCH(QString, text);
        QFETCH(quint32, number);
        QCOMPARE(TripNumber(text), number);
    }

    // Seven bytes of UTF-8, never half a character.
    void profileId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("short") << "FR01" << QByteArray("FR01");
        QTest::newRow("cut at seven") << "ABCDEFGHI" << QByteArray("ABCDEFG");
        // Each letter takes two bytes, so three fill six, and a fourth would end at eight. The
        // result is therefore six bytes long, not seven.
        QTest::newRow("two-byte letters") << QStringLiteral("\u00e9\u00e9\u00e9\u00e9") << QByteArray("\xc3\xa9\xc3\xa9\xc3\xa9");
        // Four plain letters plus a four-byte character make eight bytes, so the whole character
        // is dropped, although three bytes were still free.
        QTest::newRow("four-byte letter") << QStringLiteral("abcd\U0001F600") << QByteArray("abcd");
    }
    void profileId()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ProfileIdBytes(id), bytes);
    }

    void fileTypeByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.pmd"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit length keeps the trailing zero byte, which would otherwise end the string.
        // The type is the second byte, 0x10 = 16.
        file.write(QByteArray("\xAA\x10\x00", 3));
        file.close();
        QCOMPARE(ReadFileTypeByte(path), qint8(16));
        QCOMPARE(ReadFileTypeByte(dir.filePath(QStringLiteral("missing.pmd"))), qint8(0));
        // Opening with WriteOnly alone truncates the file, so the three earlier bytes are gone and
        // just one remains. A missing file and one that is too short both read as 0.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xAA", 1)); // too short for a type byte
        file.close();
        QCOMPARE(ReadFileTypeByte(path), qint8(0));
        QCOMPARE(CodePairText(17, 16), QStringLiteral("11 - 10"));
        // A negative code must print as its own byte, not sign extended: -86 is 256 - 86 = 170, or
        // AA.
        QCOMPARE(CodePairText(18, qint8(-86)), QStringLiteral("12 - AA"));
    }

    void calibrationForThisSerial()
    {
        CalibrationData calibration;
        QVERIFY(!HasCalibrationFor(calibration, QStringLiteral("SN-42")));
        calibration.calFileName = QStringLiteral("SN-42.cal");
        calibration.sensorId = QStringLiteral("SN-41");
        // The file name already matches SN-42 here, but the sensor id does not, and that is enough
        // to reject the calibration.
        QVERIFY(!HasCalibrationFor(calibration, QStringLiteral("SN-42")));
        calibration.sensorId = QStringLiteral("SN-42");
        QVERIFY(HasCalibrationFor(calibration, QStringLiteral("SN-42")));
        QVERIFY(!HasCalibrationFor(calibration, QString()));
    }

    void p1RiSwitches_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<quint8>("byte119");
        // The version holds the major number in the high byte and the minor in the low one, so
        // 0x0112 is 1.18. Up to this version raw clears bit 7 and sets bit 6, turning 0x80 into
        // 0x40; from 1.19 on bit 7 survives, giving 0xC0.
        QTest::newRow("1.18 raw") << quint16(0x0112) << true << quint8(0x40);
        QTest::newRow("1.18 adjusted") << quint16(0x0112) << false << quint8(0x80);
        QTest::newRow("1.19 raw: bit 7 untouched") << quint16(0x0113) << true << quint8(0xC0);
        QTest::newRow("1.19 adjusted: bit 7 untouched") << quint16(0x0113) << false << quint8(0x80);
        QTest::newRow("2.00") << quint16(0x0200) << true << quint8(0xC0);
    }
    void p1RiSwitches()
    {
        QFETCH(quint16, version);
        QFETCH(bool, raw);
        QFETCH(quint8, byte119);
        quint8 b119 = 0x80; // as the preparation left it
        quint8 b11 = 0x01;
        ApplyP1RiSwitches(&b119, &b11, version, raw, true);
        QCOMPARE(b119, byte119);
        QCOMPARE(b11, quint8(0x81));
        // Runs on the bytes left by the first call, to show that the last flag also clears bit 7
        // of b11 (0x81 back to 0x01) and leaves bit 0 alone.
        ApplyP1RiSwitches(&b119, &b11, version, raw, false);
        QCOMPARE(b11, quint8(0x01));
    }

    void tuvoSwitches()
    {
        quint8 b119 = 0x80;
        quint8 b299 = 0x81;
        ApplyTuvoSwitches(&b119, &b299, false, true);
        QCOMPARE(b119, quint8(0xC0));
        QCOMPARE(b299, quint8(0x81));
        // Starts from 0xC0 and 0x81, so it proves that bits are cleared as well as set: b119 loses
        // bits 7 and 6, and b299 loses bit 7 but keeps bit 0.
        ApplyTuvoSwitches(&b119, &b299, true, false);
        QCOMPARE(b119, quint8(0x00));
        QCOMPARE(b299, quint8(0x01));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed; a test that creates widgets
// could not run here.
QTEST_GUILESS_MAIN(TestConfigureRules)
#include "tst_configurerules.moc"
