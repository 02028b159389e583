// Rows and value texts of the summary reports, checked as the strings the text tables receive.
#include "presentation/reporttable.h"
#include "presentation/reporttablerecords.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "pdf/reportrows.h"

#include <QtTest>

// Qt Test runs the private slots in declaration order and pairs each test with the slot of the
// same name plus _data, which fills its table. The tested functions are called directly with
// hand-made values, so no logger, file or clock is needed.
class TestReportRows : public QObject
{
    Q_OBJECT

private slots:
    void zoneText_data();
    void zoneText();
    void batteryText_data();
    void batteryText();
    void statusAndCauses_data();
    void statusAndCauses();
    void calibrationDue_data();
    void calibrationDue();
    void calibrationDocument_data();
    void calibrationDocument();
    void alarmRows();
    void alarmDurationsIn64Bits();
    void withinSpecNeverNegative_data();
    void withinSpecNeverNegative();
    void smallTexts();
    void listingLine();
    void plainListingCells_data();
    void plainListingCells();
    void humidityAlarmRows();
    void f0Text_data();
    void f0Text();
    void monthDatesInEnglish();
};

// The zone byte holds hours in the high nibble, quarter hours in bits 0-1, the minus sign in bit 2
// and daylight saving in bit 3. 0x37 is 3 hours, 3 quarters and minus, so "-345". Minutes follow
// the hours without a colon and are left out when zero; the trailing space is part of the text.
void TestReportRows::zoneText_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("text");
    QTest::newRow("+5:30") << 0x52 << "GMT:+530 ";
    QTest::newRow("-9") << 0x94 << "GMT:-9 ";
    // 0x5A is 0x52 with bit 3 added, so only the DST suffix differs from the first row.
    QTest::newRow("+5:30 DST") << 0x5A << "GMT:+530 DST ";
    QTest::newRow("UTC") << 0x00 << "GMT:+0 ";
    QTest::newRow("-3:45") << 0x37 << "GMT:-345 ";
}

void TestReportRows::zoneText()
{
    QFETCH(int, zone);
    QFETCH(QString, text);
    QCOMPARE(ReportRows::ZoneText(quint8(zone)), text);
}

// Voltages are in hundredths of a volt. The rows sit on both sides of the steps: 259 gives 0% and
// 260 gives 25%, 289 gives 75% and 290 gives 100%. The percentage moves in quarters and is not
// interpolated, so 260 and 265 read the same.
void TestReportRows::batteryText_data()
{
    QTest::addColumn<int>("volts");
    QTest::addColumn<QString>("text");
    QTest::newRow("259") << 259 << "2.59V - 0%";
    QTest::newRow("260") << 260 << "2.60V - 25%";
    QTest::newRow("265") << 265 << "2.65V - 25%";
    QTest::newRow("270") << 270 << "2.70V - 50%";
    QTest::newRow("289") << 289 << "2.89V - 75%";
    QTest::newRow("290") << 290 << "2.90V - 100%";
    QTest::newRow("300") << 300 << "3.00V - 100%";
    // Zero volts still yields a full text with two decimals, not an empty cell.
    QTest::newRow("0") << 0 << "0.00V - 0%";
}

void TestReportRows::batteryText()
{
    QFETCH(int, volts);
    QFETCH(QString, text);
    QCOMPARE(ReportTable::BatteryText(ReportLogger::P1Lcd, quint16(volts)), text);
}

// One causes byte serves both texts: the upper three bits name what started the recording, the
// lower bits what stopped it. The status byte picks the state and also decides whether a stop
// cause is shown.
void TestReportRows::statusAndCauses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("causes");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("stopped");
    // Later bits win: ready < in start delay < recording < stopped; manual < timer < temperature.
    QTest::newRow("ready") << 0x20 << 0x00 << "Ready" << "" << "";
    QTest::newRow("ready and recording") << 0x21 << 0x20 << "Recording" << "Manual" << "";
    // Status 0xC0 sets both 0x80 (start delay) and 0x40 (stopped), and stopped wins. Causes 0x60
    // sets manual and timer, and the timer wins.
    QTest::newRow("delay and stopped") << 0xC0 << 0x60 << "Stopped" << "Start timer" << "";
    // 0xE3 splits into 0xE0, where temperature beats the other two start bits, and 0x03, which
    // reads as low battery.
    QTest::newRow("low battery") << 0x40 << 0xE3 << "Stopped" << "Temperature" << "Low batt.";
    QTest::newRow("manual stop") << 0x40 << 0x01 << "Stopped" << "" << "Manual";
    QTest::newRow("memory before count") << 0x40 << 0x0A << "Stopped" << "" << "Memory full";
    QTest::newRow("records reached") << 0x40 << 0x12 << "Stopped" << "" << "#Records reached";
    QTest::newRow("reset") << 0x40 << 0x14 << "Stopped" << "" << "Reset";
    QTest::newRow("stop timer") << 0x40 << 0x04 << "Stopped" << "" << "Stop  timer";
    // The lower bits are the same 0x03 as in the low battery row, but the status is recording, so
    // no stop cause may appear.
    QTest::newRow("recording hides the stop") << 0x01 << 0x03 << "Recording" << "" << "";
}

void TestReportRows::statusAndCauses()
{
    QFETCH(int, status);
    QFETCH(int, causes);
    QFETCH(QString, state);
    QFETCH(QString, started);
    QFETCH(QString, stopped);
    QCOMPARE(ReportRows::StatusText(quint8(status)), state);
    QCOMPARE(ReportRows::StartCauseText(quint8(causes)), started);
    QCOMPARE(ReportRows::StopCauseText(quint8(status), quint8(causes)), stopped);
}

// The language number selects the date order: 3 gives day/month/year and 9 gives year/month/day.
// The year byte counts from 2000. A date that has been reached puts [R][B] before both the label
// and the value.
void TestReportRows::calibrationDue_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("row");
    // Today is 2025-06-15.
    QTest::newRow("today") << 15 << 6 << 25 << 3 << "Stopped by:\t|\tManual\t|\t[R][B]Calibration due:\t|\t[R][B]15/06/2025";
    QTest::newRow("earlier") << 1 << 1 << 24 << 3 << "Stopped by:\t|\tManual\t|\t[R][B]Calibration due:\t|\t[R][B]01/01/2024";
    // One day after the fixed today is the first date that carries no marks, so the due day itself
    // already counts as due.
    QTest::newRow("tomorrow") << 16 << 6 << 25 << 3 << "Stopped by:\t|\tManual\t|\tCalibration due:\t|\t16/06/2025";
    QTest::newRow("japanese") << 16 << 6 << 25 << 9 << "Stopped by:\t|\tManual\t|\tCalibration due:\t|\t2025/06/16";
    // 31 February cannot form a date. The value stays empty but the marks remain, so an unusable
    // date is presented like an overdue one instead of passing as valid.
    QTest::newRow("not a date") << 31 << 2 << 26 << 3 << "Stopped by:\t|\tManual\t|\t[R][B]Calibration due:\t|\t[R][B]";
    QTest::newRow("erased") << 0xFF << 0xFF << 0xFF << 3 << "Stopped by:\t|\tManual\t|\t[R][B]Calibration due:\t|\t[R][B]";
}

void TestReportRows::calibrationDue()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, language);
    QFETCH(QString, row);
    // Today is passed in rather than read from the clock, which keeps the expected rows true on
    // whatever day the test runs.
    const ReportRows::DueDate due
        = ReportRows::CalibrationDue(quint8(day), quint8(month), quint8(year), language, QDate(2025, 6, 15));
    QCOMPARE(ReportRows::CalibrationDueRow(QStringLiteral("Stopped by:"), QStringLiteral("Manual"), due), row);
}

// The result is a list of path segments. Without the statement flag it names the certificate of
// the one serial; with it, a yearly statement if the serial and device name qualify, and otherwise
// the general document.
void TestReportRows::calibrationDocument_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("statement");
    QTest::addColumn<QStringList>("path");
    const QString general = QStringLiteral("PemtoStatementOfAccuracy_p1Lcd.pdf");
    QTest::newRow("certificate") << "A1234567" << "p1Lcd" << false
                                 << QStringList { "Pemto", "calCert", "CalCert_A1234567_Latest.pdf" };
    // Outside data stays one segment here; the link builder encodes it.
    QTest::newRow("certificate, odd serial") << "A?1#/" << "p1Lcd" << false
                                             << QStringList { "Pemto", "calCert", "CalCert_A?1#/_Latest.pdf" };
    // The two characters after LS are read as a hex byte. In the yearly rows the folder equals
    // 2010 plus its high digit: 0x8A gives 2018, 0xA3 gives 2020 and 0xB3 gives 2021.
    QTest::newRow("2018") << "LS8A0001" << "p1Lcd" << true
                          << QStringList { "Pemto", "2018", "PemtoStatementOfAccuracy_LS8A0001.pdf" };
    QTest::newRow("2020") << "LSA30001" << "p1Lcd" << true
                          << QStringList { "Pemto", "2020", "PemtoStatementOfAccuracy_LSA30001.pdf" };
    QTest::newRow("2021 Ki") << "LSB30001" << "p1LcdKi" << true
                             << QStringList { "Pemto", "2021", "PemtoStatementOfAccuracy_LSB30001.pdf" };
    // 0x86 has the same high digit as 0x8A yet gets the general document, so the high digit alone
    // does not decide; the lower limit lies between these two values.
    QTest::newRow("0x86 general") << "LS860001" << "p1Lcd" << true << QStringList { "Pemto", "calCert", general };
    // The serial would qualify for 2018, but the device name is not in the list passed by the
    // test. The name must match a whole entry; starting with p1Lcd is not enough.
    QTest::newRow("other name general") << "LS8A0001" << "p1Lcd X" << true
                                        << QStringList { "Pemto", "calCert", general };
    QTest::newRow("not LS general") << "XS8A0001" << "p1Lcd" << true << QStringList { "Pemto", "calCert", general };
    QTest::newRow("not hex general") << "LSZZ0001" << "p1Lcd" << true << QStringList { "Pemto", "calCert", general };
}

void TestReportRows::calibrationDocument()
{
    QFETCH(QString, serial);
    QFETCH(QString, device);
    QFETCH(bool, statement);
    QFETCH(QStringList, path);
    QCOMPARE(ReportRows::CalibrationDocument(serial, device, statement,
                                             QStringLiteral("PemtoStatementOfAccuracy_p1Lcd.pdf"),
                                             { QStringLiteral("p1Lcd"), QStringLiteral("p1LcdKi") }),
             path);
}

// Levels are stored in hundredths of a degree Celsius and delays as sample counts, which the row
// builder multiplies by the interval, here 60 seconds. The result is a heading followed by EH, H,
// L and EL in that order.
void TestReportRows::alarmRows()
{
    // The braces zero the whole block, so fields that are not set below read as 0. The zero
    // durations of the L row depend on this.
    P1LcdConfigBlock header {};
    const auto c = header.Channel();
    c.SetAlarm(ChannelConfigBlock::HH, 3050);
    c.SetDelay(ChannelConfigBlock::HH, 2);
    c.SetTotalDelay(ChannelConfigBlock::HH, 90);
    // 1500 samples of 60 s are 90000 s, or 25 hours, shown as "01d 01:00:00". Likewise 90 samples
    // give 5400 s, "01:30:00". Durations below one day get four spaces in place of the day part,
    // which keeps the column width.
    c.SetNbOut(ChannelConfigBlock::HH, 1500);
    c.SetAlarm(ChannelConfigBlock::L, -500);
    c.SetAlarmConfig(0x05); // EH and L
    const QStringList rows = ReportRows::AlarmRows(c, 60, true);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0), QStringLiteral("[B]Type:\t|\tTemp.\t|\tConsecutive\t|\tTotal\t|\tOut of Spec."));
    QCOMPARE(rows.at(1), QStringLiteral("EH:\t|\t+30.50\u00b0C\t|\t    00:02:00\t|\t    01:30:00\t|\t01d 01:00:00"));
    // A level whose enable bit is clear keeps its row and its separators, so the table has the
    // same shape whichever alarms are on.
    QCOMPARE(rows.at(2), QStringLiteral("H:\t|\tnot set\t|\t\t|\t\t|\t"));
    QCOMPARE(rows.at(3), QStringLiteral("L:\t|\t-5.00\u00b0C\t|\t    00:00:00\t|\t    00:00:00\t|\t    00:00:00"));
    QCOMPARE(rows.at(4), QStringLiteral("EL:\t|\tnot set\t|\t\t|\t\t|\t"));
    // Levels in the unit shown.
    QCOMPARE(ReportRows::AlarmRows(c, 60, false).at(3).section(QLatin1Char('|'), 1, 1).trimmed(),
             QStringLiteral("+23.00\u00b0F"));
}

// With a one-day interval the products leave the 32-bit range: 32767 x 86400 is 2831068800, above
// the signed limit, and 65535 x 86400 is 5662224000, above the unsigned one. A narrower
// multiplication would show wrong day counts.
void TestReportRows::alarmDurationsIn64Bits()
{
    P1LcdConfigBlock header {};
    const auto c = header.Channel();
    c.SetAlarmConfig(0x01);
    c.SetDelay(ChannelConfigBlock::HH, 32767);
    c.SetTotalDelay(ChannelConfigBlock::HH, 65535);
    c.SetNbOut(ChannelConfigBlock::HH, -3); // a count no logger writes: no duration
    // Row 1 is EH. After the split, cells 2, 3 and 4 are the consecutive, total and out-of-spec
    // durations.
    const QStringList cells = ReportRows::AlarmRows(c, 86400, true).at(1).split(QLatin1Char('|'));
    QCOMPARE(cells.at(2).trimmed(), QStringLiteral("32767d 00:00:00"));
    QCOMPARE(cells.at(3).trimmed(), QStringLiteral("65535d 00:00:00"));
    QCOMPARE(cells.at(4).trimmed(), QString());
}

// The result is count - 1 - above - below, with a floor of zero. For the first row that is 100 - 1
// - 10 - 5 = 84.
void TestReportRows::withinSpecNeverNegative_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("above");
    QTest::addColumn<qint64>("below");
    QTest::addColumn<qint64>("within");
    // The casts are required: Qt Test checks that each streamed value has exactly the type of its
    // column, and a plain literal is an int.
    QTest::newRow("plain") << qint64(100) << qint64(10) << qint64(5) << qint64(84);
    // Here the formula gives 10 - 1 - 6 - 4 = -1, which the floor turns into 0.
    QTest::newRow("all out") << qint64(10) << qint64(6) << qint64(4) << qint64(0);
    QTest::newRow("counts above N") << qint64(10) << qint64(8) << qint64(30000) << qint64(0);
    QTest::newRow("one sample") << qint64(1) << qint64(0) << qint64(0) << qint64(0);
}

void TestReportRows::withinSpecNeverNegative()
{
    QFETCH(qint64, count);
    QFETCH(qint64, above);
    QFETCH(qint64, below);
    QFETCH(qint64, within);
    QCOMPARE(ReportTable::WithinSpecSamples(count, above, below), within);
}

void TestReportRows::smallTexts()
{
    QCOMPARE(ReportRows::Row(QStringLiteral("Device Name:"), QStringLiteral("p1Lcd")),
             QStringLiteral("Device Name:\t\t|\tp1Lcd"));
    QCOMPARE(ReportRows::Row4(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()),
             QStringLiteral("a\t|\tb\t|\tc\t|\t"));
    // Above the limit the logger has made more trips than allowed: negative, not wrapped.
    QCOMPARE(ReportTable::TripsRemainingText(3, 5), QStringLiteral("-2"));
    QCOMPARE(ReportTable::TripsRemainingText(65534, 0), QStringLiteral("65534"));
    // 0xFFFF is not a number of trips but the mark for no fixed limit, so the trips already made
    // are ignored. 65534 above is the largest value still counted.
    QCOMPARE(ReportTable::TripsRemainingText(0xFFFF, 7), QStringLiteral("Multiple"));
    QCOMPARE(ReportRows::ConfigDateText(12, 5, 24), QStringLiteral("12/05/24"));
    // A month that cannot be part of a date gives an empty text rather than a partly formatted
    // one.
    QVERIFY(ReportRows::ConfigDateText(12, -1, 24).isEmpty());
    QCOMPARE(ReportRows::ListingHeading(true), QStringLiteral(" #    Elapsed         Time      T\u00b0C"));
    QCOMPARE(ReportRows::ListingHeading(false), QStringLiteral(" #    Elapsed         Time      T\u00b0F"));
}

// A line consists of the row number, elapsed time, clock time and then a text and colour pair for
// each channel. The index starts at 0 but the printed number at 1, padded to at least five digits.
void TestReportRows::listingLine()
{
    DataCell first;
    first.time = QDateTime(QDate(2023, 5, 24), QTime(14, 30), Qt::OffsetFromUTC, 7200);
    // Elapsed time is carried as a date counted from 1 January 2000, so 2 January 02:00 means one
    // day and two hours, "001 02:00:00".
    first.elapsed = QDateTime(QDate(2000, 1, 2), QTime(2, 0), Qt::UTC);
    first.texts = QStringList { QStringLiteral("--> 21.50 <--") };
    first.colours = { QColor(255, 0, 0) };
    QCOMPARE(ReportRows::ListingLine(0, first),
             QStringLiteral("00001\t|\t001 02:00:00\t|\t24/05/2023 14:30:00\t|\t--> 21.50 <--\t|\tFF0000"));

    DataCell second;
    second.texts = QStringList { QStringLiteral("45.0") };
    second.colours = { QColor(0, 128, 255) };
    // Index 99999 prints as 100000: the number grows to six digits instead of being cut. The
    // optional second cell appends its own pair, and the given format replaces the default date
    // layout.
    QCOMPARE(ReportRows::ListingLine(99999, first, &second, QStringLiteral("yy-MM-dd")),
             QStringLiteral("100000\t|\t001 02:00:00\t|\t23-05-24\t|\t--> 21.50 <--\t|\tFF0000\t|\t45.0\t|\t0080FF"));

    // A row without texts or colours still gives every part (black, empty value).
    QCOMPARE(ReportRows::ListingLine(4, DataCell()), QStringLiteral("00005\t|\t000 00:00:00\t|\t\t|\t\t|\t000000"));
}

// Five cells are expected per row and colours are not among them. The elapsed time is fixed in the
// test body, which is why it is the same in each row here.
void TestReportRows::plainListingCells_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QStringList>("internal");
    QTest::addColumn<QStringList>("external");
    QTest::addColumn<QStringList>("cells");
    const QDateTime may(QDate(2023, 5, 24), QTime(14, 30), Qt::OffsetFromUTC, 7200);
    QTest::newRow("two values") << 0 << may << QStringList { QStringLiteral(" 5.25") } << QStringList { QStringLiteral("-3.00") }
                                << QStringList { "00001", "001 02:00:00", "24/05/2023 14:30:00", "5.25", "-3.00" };
    // A missing second value still produces an empty fifth cell, so later cells or columns cannot
    // shift.
    QTest::newRow("bookmark, no second") << 99999 << may << QStringList { QStringLiteral("--> 21.50 <--") } << QStringList {}
                                         << QStringList { "100000", "001 02:00:00", "24/05/2023 14:30:00", "--> 21.50 <--", "" };
    QTest::newRow("no time") << 4 << QDateTime() << QStringList { QStringLiteral("1.00") } << QStringList { QStringLiteral("2.00") }
                             << QStringList { "00005", "001 02:00:00", "", "1.00", "2.00" };
    // The year may need more than four digits and must not be truncated. The degree sign exists in
    // Latin-1 and survives; the euro sign does not and becomes a question mark.
    QTest::newRow("five-digit year") << 1 << QDateTime(QDate(12024, 1, 2), QTime(3, 4, 5), Qt::UTC)
                                     << QStringList { QStringLiteral("\u00b0") } << QStringList { QStringLiteral("\u20ac") }
                                     << QStringList { "00002", "001 02:00:00", "02/01/12024 03:04:05", QStringLiteral("\u00b0"), "?" };
}

// The cells the box loggers' listing draws are the line's parts, trimmed, in Latin-1.
void TestReportRows::plainListingCells()
{
    QFETCH(int, index);
    QFETCH(QDateTime, time);
    QFETCH(QStringList, internal);
    QFETCH(QStringList, external);
    QFETCH(QStringList, cells);
    DataCell row;
    row.time = time;
    row.elapsed = QDateTime(QDate(2000, 1, 2), QTime(2, 0), Qt::UTC);
    row.texts = internal;
    DataCell second;
    second.texts = external;
    QList<QByteArray> drawn;
    // The callback receives a pointer and a length. Building a QByteArray from them copies the
    // bytes, so the collected cells do not depend on the buffer after the callback returns.
    ReportRows::PlainListingCells(index, row, second, [&](const char* bytes, int length) { drawn << QByteArray(bytes, length); });
    QList<QByteArray> expected;
    for (const QString& cell : cells)
        expected << cell.toLatin1();
    QCOMPARE(drawn, expected);
    // The second comparison ties the cell output to PlainListingLine, so a change to one of the
    // two formats alone fails here even if the literal cells still match.
    QList<QByteArray> parts;
    for (const QString& part : ReportRows::PlainListingLine(index, row, second).split(QLatin1Char('|')))
        parts << part.trimmed().toLatin1();
    QCOMPARE(drawn, parts);
}

void TestReportRows::humidityAlarmRows()
{
    P1LcdConfigBlock header {};
    const auto c = header.Channel();
    c.SetAlarm(ChannelConfigBlock::H, 7550);
    c.SetDelay(ChannelConfigBlock::H, 3);
    c.SetAlarmConfig(0x02);
    // The false asks for Fahrenheit, which must not affect the percent value. The two further
    // flags bring the Hum. heading and its wider tab spacing. Bit 0x02 enables H, found at index 2
    // after the heading and EH.
    const QStringList rows = ReportRows::AlarmRows(c, 60, false, true, true);
    QCOMPARE(rows.at(0), QStringLiteral("[B]Type:\t|\tHum.\t|\tConsecutive\t\t|\tTotal\t\t\t|\tOut of Spec."));
    // A humidity level is no temperature: "%" whatever the unit of the temperatures.
    QCOMPARE(rows.at(2), QStringLiteral("H:\t|\t+75.50%\t|\t    00:03:00\t|\t    00:00:00\t|\t    00:00:00"));
}

// Seconds are divided by 60 and printed with an explicit sign and four decimals; zero gets a plus.
// -30 s gives -0.5000 min.
void TestReportRows::f0Text_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("ten minutes") << 600.0 << "+10.0000 min";
    QTest::newRow("none") << 0.0 << "+0.0000 min";
    QTest::newRow("negative") << -30.0 << "-0.5000 min";
    // A large value must stay in plain decimal notation, without an exponent or group separators.
    QTest::newRow("long") << 6000000.0 << "+100000.0000 min";
}

void TestReportRows::f0Text()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(ReportRows::F0Text(seconds), text);
}

// Month names must not follow the default locale. With German set, a localised December would
// begin with "Dez", so the expected "Dec" shows that the format ignores it.
void TestReportRows::monthDatesInEnglish()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DataCell row;
    row.time = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    row.elapsed = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    const QString line = ReportRows::ListingLine(0, row, nullptr, ReportRows::MonthListingFormat());
    const QString time = ReportRows::ListingTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)),
                                                 ReportRows::MonthListingFormat());
    // The locale is restored before the comparisons because a failing QCOMPARE returns from the
    // function at once, which would leave German active for whatever runs next.
    QLocale::setDefault(before);
    QCOMPARE(line, QStringLiteral("00001\t|\t000 00:00:00\t|\t05-Mar-2024 10:00:00\t|\t\t|\t000000"));
    QCOMPARE(time, QStringLiteral("31-Dec-2024 23:59:59"));
}

// The guiless main creates only a core application; QColor is a plain value type and works without
// a GUI. The moc include below is needed because the Q_OBJECT class is defined in a source file,
// and it must come after that class.
QTEST_GUILESS_MAIN(TestReportRows)
#include "tst_reportrows.moc"
