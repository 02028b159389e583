/*
 * Checks that recordings made in memory come out of ReportTable as the right texts, colours and
 * cell positions. A test sets header fields on a CDataFileBuilder, adds it with its readings to an
 * OpenLoggers, and builds a ReportTable from that object's settings, its records and a list of
 * record indices. The entry methods give labelled rows with one text per selected logger, and
 * AlarmSheet and SummarySheet lay such rows out from a given start row. Header fields are set
 * before the builder is added, while settings and record fields can still change until the table
 * is built. Each test has its own OpenLoggers, so no state passes between tests.
 */
#include "presentation/reporttable.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "tests/fixtures/handfile.h"
#include "tests/fixtures/openloggers.h"

#include <QtTest>

using Model = CDataFileBuilder::Model;

// The Alarms and Summary sections and the statistics table of the report table, without a
// widget: their entries (what the exports read) and their sheets (what the widget shows).
namespace {
// Used here only to compute header stop times. The expected start "05/03/24 10:00:00" relies on
// the builder's default start being this same moment, so the two must change together.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));

// Takes the first row with the label. The result refers into the list passed: with a temporary, as
// in Entry(Summary(l, l.All()), ...), it is good only to the end of that full expression. Tests
// that read several rows therefore keep the list in a variable.
const SectionEntry& Entry(const QList<SectionEntry>& entries, const QString& label)
{
    for (const SectionEntry& entry : entries)
        if (entry.label == label)
            return entry;
    // A wrong label ends the whole test program, not just the current test, because qFatal aborts.
    qFatal("no entry %s", qPrintable(label));
    return entries.first();
}

// A template because it serves both ReportSheet and StatisticsSheet, which each have a list of
// cells. Null means that no text cell was laid at the position, which differs from a cell whose
// text is empty; tests check for both.
template <typename Sheet>
const ReportSheet::Cell* CellAt(const Sheet& sheet, int row, int column)
{
    // The loop runs to the end instead of stopping at a match, so when several text cells share a
    // position the one added last is checked.
    const ReportSheet::Cell* found = nullptr;
    for (const ReportSheet::Cell& cell : sheet.cells)
        if (cell.row == row && cell.column == column && cell.led < 0)
            found = &cell;
    return found;
}

// A cell is an LED when its led is 0 or more, and the value is the mask of reached levels. An LED
// of 0x00 is present with nothing reached, so it must not be confused with a null result, which
// means no LED at all.
const ReportSheet::Cell* LedAt(const ReportSheet& sheet, int row, int column)
{
    for (const ReportSheet::Cell& cell : sheet.cells)
        if (cell.row == row && cell.column == column && cell.led >= 0)
            return &cell;
    return nullptr;
}

// Builds a new table on each call, so a test can change settings or records and call again to see
// the effect. The selection holds indices into l.records in display order, which need not be the
// order of adding.
QList<SectionEntry> Alarms(const OpenLoggers& l, const QList<int>& selection)
{
    return ReportTable(l.settings, l.records, selection).AlarmEntries();
}

QList<SectionEntry> Summary(const OpenLoggers& l, const QList<int>& selection)
{
    return ReportTable(l.settings, l.records, selection).SummaryEntries();
}

// Gives the first channel's block whatever the model, since each model keeps it in its own header
// type. The block is returned by value, yet summaryDurations sets counts through it and then adds
// the builder, so its setters have to write through to the builder.
ChannelConfigBlock FirstChannel(CDataFileBuilder& b)
{
    // P1Lcd leaves the switch for the return below it, so a path with a return value remains after
    // the switch.
    switch (b.GetModel()) {
    case Model::P1LcdRi: return b.P1LcdRi().Channel();
    case Model::P1Ri: return b.P1Ri().Channel();
    case Model::Tuvo: return b.Tuvo().Channel();
    case Model::P1Lcd: break;
    }
    return b.P1Lcd().Channel();
}

// A humidity p1Ri: temperature and humidity levels on, nothing reached.
CDataFileBuilder HumidityP1Ri()
{
    // The limits stay at the builder's defaults, and tests read them back: +90.00, +80.00, +20.00
    // and +10.00 % for humidity from extra high to extra low, and +32.00 °C for the extra high
    // temperature. Changing those defaults changes the expected texts.
    CDataFileBuilder b(Model::P1Ri, "p1RiH");
    b.P1Ri().Channel().SetAlarmConfig(0x8F);
    b.P1Ri().IntHum().SetAlarmConfig(0x8F);
    return b;
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row with the columns read by
// QFETCH.
class TestReportSections : public QObject
{
    Q_OBJECT

private slots:
    // ---- Alarms ----

    void alarmLabelsAndColourBits()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0 } });
        const QList<SectionEntry> entries = Alarms(l, l.All());
        // Four levels of four rows. Row 4 * level + kind is the limit, the consecutive delay, the
        // total delay or the time out of specification for kinds 0 to 3. The other alarm tests
        // index by this rule: e.at(7) is High (level 1), kind 3.
        QCOMPARE(entries.size(), 16);
        const QStringList words { "Extra High", "High", "Low", "Extra Low" };
        for (int level = 0; level < 4; ++level) {
            QCOMPARE(entries.at(4 * level).label, words.at(level) + " Alarm:");
            QCOMPARE(entries.at(4 * level + 1).label, words.at(level) + " Consecutive delay before alarm:");
            QCOMPARE(entries.at(4 * level + 2).label, words.at(level) + " Total delay before alarm:");
            QCOMPARE(entries.at(4 * level + 3).label, words.at(level) + " Out of Specification:");
            // Only the out of specification rows carry a level bit: 1, 2, 4 and 8 from Extra High
            // to Extra Low. Limit and delay rows have 0, so they take no alarm colour.
            for (int kind = 0; kind < 4; ++kind)
                QCOMPARE(entries.at(4 * level + kind).colourBits, kind == 3 ? quint64(1u << level) : quint64(0));
        }
    }

    void alarmLevelOff()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Lcd);
        // Bits 0 to 3 of the config switch on Extra High, High, Low and Extra Low in that order,
        // and the status byte uses the same order for levels reached. 0x8E has bit 0 clear and
        // bits 1 to 3 set.
        b.P1Lcd().Channel().SetAlarmConfig(0x8E); // HH off
        b.P1Lcd().Channel().SetAlarmStatus(0x02); // H reached
        b.P1Lcd().Channel().SetNbOut(1, 5);
        // Six samples: five readings above H last five minutes.
        l.Add(b, { Ramp(6, 20.0) });
        const QList<SectionEntry> e = Alarms(l, l.All());
        // With the level off in the only logger, the limit and both delays say "not set", but the
        // time out of specification is an empty text.
        QCOMPARE(e.at(0).values, QStringList({ "not set" }));
        QCOMPARE(e.at(1).values, QStringList({ "not set" }));
        QCOMPARE(e.at(2).values, QStringList({ "not set" }));
        QCOMPARE(e.at(3).values, QStringList({ "" }));
        QCOMPARE(e.at(4).values, QStringList({ "+30.00\u00b0C" }));
        // The builder's defaults are a delay of one reading and an interval of one minute, which
        // together give this text.
        QCOMPARE(e.at(5).values, QStringList({ "00:01:00" }));
        QCOMPARE(e.at(7).values, QStringList({ "00:05:00" }));
        QCOMPARE(e.at(11).values, QStringList({ "" })); // L on but not reached
        QVERIFY(e.at(0).values2.isEmpty());              // a p1Lcd has no second channel
    }

    void alarmHumidityLevelOff()
    {
        OpenLoggers l;
        CDataFileBuilder b = HumidityP1Ri();
        // 0x8B keeps bits 0, 1 and 3 and clears bit 2. Only the second channel changes; the
        // temperature channel still has all four levels from HumidityP1Ri.
        b.P1Ri().IntHum().SetAlarmConfig(0x8B); // humidity L off
        l.Add(b, { { 20.0 }, { 50.0 } });
        const QList<SectionEntry> e = Alarms(l, l.All());
        QCOMPARE(e.at(8).values, QStringList({ "+20.00\u00b0C" }));
        // One channel has the level on and the other has it off. Only the humidity limit says "not
        // set"; the humidity delays below are empty, unlike the "not set" delays of a lone channel
        // in alarmLevelOff.
        QCOMPARE(e.at(8).values2, QStringList({ "not set" }));
        QCOMPARE(e.at(9).values, QStringList({ "00:01:00" }));
        QCOMPARE(e.at(9).values2, QStringList({ "" }));
        QCOMPARE(e.at(10).values, QStringList({ "00:01:00" }));
        QCOMPARE(e.at(10).values2, QStringList({ "" }));
        // Humidity extra low on: its delay is shown.
        QCOMPARE(e.at(13).values2, QStringList({ "00:01:00" }));
        QCOMPARE(e.at(12).values2, QStringList({ "+10.00%" }));
    }

    void alarmDelaysEmptyWhenALoggerLeavesTheLevelOff()
    {
        OpenLoggers l;
        CDataFileBuilder on(Model::P1Ri);
        on.P1Ri().Channel().SetAlarmConfig(0x8F);
        CDataFileBuilder off(Model::P1Ri);
        // 0x8D clears bit 1 and leaves the other three levels on, so High is the only level where
        // the two loggers differ.
        off.P1Ri().Channel().SetAlarmConfig(0x8D); // H off
        l.Add(on, { { 20.0 } });
        l.Add(off, { { 20.0 } });
        const QList<SectionEntry> e = Alarms(l, l.All());
        QCOMPARE(e.at(4).values, QStringList({ "+30.00\u00b0C", "not set" }));
        // The delay of the first logger is blank too, although its level is on: one logger without
        // the level empties the delay rows for the whole selection. Extra High, on in both, keeps
        // its delays.
        QCOMPARE(e.at(5).values, QStringList({ "", "" }));
        QCOMPARE(e.at(6).values, QStringList({ "", "" }));
        QCOMPARE(e.at(1).values, QStringList({ "00:01:00", "00:01:00" }));
    }

    // Delays of count readings and count readings above the level, in a recording of values
    // samples: a delay is the count's time; the time above never exceeds the recording's time
    // from its first to its last sample, save that a recording of one sample counts its reading.
    void alarmDurations_data()
    {
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("out");
        // 2880 intervals of 60 seconds make 172800 seconds, or two days. The recording needs 2881
        // samples to last that long, because n samples span n - 1 intervals. The day part appears
        // in the text only once a full day is reached.
        QTest::newRow("two days") << 60u << 2880 << 2881 << "02d 00:00:00" << "02d 00:00:00";
        QTest::newRow("ninety minutes") << 60u << 90 << 91 << "01:30:00" << "01:30:00";
        QTest::newRow("one sample") << 10u << 1 << 1 << "00:00:10" << "00:00:10";
        QTest::newRow("hundred days") << 600u << 14400 << 14401 << "100d 00:00:00" << "100d 00:00:00";
        // 32767 days of seconds do not fit 32 bits.
        QTest::newRow("largest count at a day") << 86400u << 32767 << 32768 << "32767d 00:00:00" << "32767d 00:00:00";
        // Ten readings counted above it in five samples a minute apart: four minutes.
        QTest::newRow("more than the recording") << 60u << 10 << 5 << "00:10:00" << "00:04:00";
        // Five samples lie four intervals apart, so the fifth counted minute is cut from the time
        // above. The delay is a setting and has no such limit.
        QTest::newRow("every reading") << 60u << 5 << 5 << "00:05:00" << "00:04:00";
    }
    void alarmDurations()
    {
        QFETCH(quint32, interval);
        QFETCH(int, count);
        QFETCH(int, values);
        QFETCH(QString, delay);
        QFETCH(QString, out);
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Lcd);
        b.SetInterval(interval);
        // The block is a copy of what Channel() returns, but its setters must still reach b, since
        // b is what gets added below.
        ChannelConfigBlock c = b.P1Lcd().Channel();
        // Of the four level bits 0x81 sets only bit 0, so level 0 is the one under test: index 0
        // in the setters below and rows 1 to 3 in the entries.
        c.SetAlarmConfig(0x81);
        c.SetAlarmStatus(0x01);
        c.SetDelay(0, quint16(count));
        c.SetTotalDelay(0, quint16(count));
        // The out count goes in as a signed 16-bit number, whose largest value is the 32767 of the
        // longest row. At 86400 seconds each that makes 2831068800 seconds, more than a signed
        // 32-bit number holds, so the duration needs a wider type.
        c.SetNbOut(0, qint16(count));
        l.Add(b, { Ramp(values, 20.0) });
        const QList<SectionEntry> e = Alarms(l, l.All());
        QCOMPARE(e.at(1).values.value(0), delay);
        QCOMPARE(e.at(2).values.value(0), delay);
        QCOMPARE(e.at(3).values.value(0), out);
    }

    void alarmLimits()
    {
        OpenLoggers l;
        l.settings.modeCelsius = false;
        CDataFileBuilder t(Model::P1Lcd);
        t.P1Lcd().Channel().SetAlarmConfig(0x81);
        // Limits are stored in hundredths of a °C: 2500 is 25.00 °C, which becomes 25 * 9 / 5 + 32
        // = 77.00 °F.
        t.P1Lcd().Channel().SetAlarm(0, 2500);
        l.Add(t, { { 20.0 } });
        CDataFileBuilder h = HumidityP1Ri();
        l.Add(h, { { 20.0 }, { 50.0 } });
        CDataFileBuilder light(Model::P1LcdRi);
        // The humidity bit has to go for light to be the second channel, as humidity comes first
        // when both are on (see statisticsFromSamplesOfTheSecondChannel).
        light.P1LcdRi().SetStatus(light.P1LcdRi().Status() & ~P1LcdRiConfigBlock::kStatusIntHum);
        light.P1LcdRi().SetStatusBit(P1LcdRiConfigBlock::kStatusIntLight, true);
        light.P1LcdRi().IntLight().SetAlarmConfig(0x81);
        light.P1LcdRi().IntLight().SetAlarm(0, 1200);
        l.Add(light, { { 20.0 }, { 5.0 } });

        // Each logger is selected alone by its index, so that its text is the only one in the row
        // and the first logger's model cannot affect the others.
        QCOMPARE(Alarms(l, { 0 }).at(0).values, QStringList({ "+77.00\u00b0F" }));
        // Humidity and light limits are never converted.
        QCOMPARE(Alarms(l, { 1 }).at(4).values2, QStringList({ "+80.00%" }));
        QCOMPARE(Alarms(l, { 2 }).at(0).values2, QStringList({ "+12.00Lux" }));
    }

    void alarmSecondSensorOfAHighTemperatureLogger()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Ri, "p1RiHT");
        // This model's second sensor measures temperature, yet its alarm settings sit in the same
        // IntHum block as humidity. The limits therefore have to come out in °C here and not in %.
        b.P1Ri().IntHum().SetAlarmConfig(0x8F);
        b.P1Ri().IntHum().SetAlarmStatus(0x08);
        // Two counted readings in three samples give two minutes, which is just the full span of
        // the recording, so nothing is cut.
        b.P1Ri().IntHum().SetNbOut(3, 2);
        l.Add(b, { Ramp(3, 200.0), Ramp(3, 20.0) });
        const QList<SectionEntry> e = Alarms(l, l.All());
        QCOMPARE(e.at(0).values2, QStringList({ "+32.00\u00b0C" }));
        QCOMPARE(e.at(1).values2, QStringList({ "00:01:00" }));
        QCOMPARE(e.at(15).values2, QStringList({ "00:02:00" }));
        // An alarm word has the levels reached in its high byte and the config in its low byte:
        // 0x08 and 0x8F make 0x088F.
        QCOMPARE(e.at(0).alarmWords1, QList<qint32>({ 0x088F }));
    }

    void alarmMixedSelection()
    {
        OpenLoggers l;
        CDataFileBuilder lcd(Model::P1Lcd);
        lcd.P1Lcd().Channel().SetAlarmConfig(0x81);
        lcd.P1Lcd().Channel().SetAlarmStatus(0x01);
        l.Add(lcd, { { 20.0 } });
        l.AddP2();
        l.Add(HumidityP1Ri(), { { 20.0 }, { 50.0 } });
        const QList<SectionEntry> e = Alarms(l, l.All());
        QCOMPARE(e.size(), 16);
        for (const SectionEntry& entry : e) {
            // One text per logger in every list, the p2 record's empty and never read.
            QCOMPARE(entry.values.size(), 3);
            QCOMPARE(entry.values2.size(), 3);
            QCOMPARE(entry.values.at(1), QString());
            QCOMPARE(entry.values2.at(1), QString());
            QCOMPARE(entry.values2.at(0), QString()); // a p1Lcd has no second channel
            // The words belong to the logger and not to the row, so all sixteen entries carry the
            // same lists. 0x0181 is status 0x01 over config 0x81. The p2 record and the missing
            // second channel count as 0, which keeps the positions in step with the selection.
            QCOMPARE(entry.alarmWords0, QList<qint32>({ 0x0181, 0, 0x008F }));
            QCOMPARE(entry.alarmWords1, QList<qint32>({ 0, 0, 0x008F }));
        }
        QCOMPARE(e.at(0).values, QStringList({ "+32.00\u00b0C", "", "+32.00\u00b0C" }));
        QCOMPARE(e.at(8).values2.at(2), QStringLiteral("+20.00%"));

        // A p2 record first: no entries.
        QVERIFY(Alarms(l, { 1, 0 }).isEmpty());
    }

    void alarmSheet()
    {
        OpenLoggers l;
        l.settings.dataStatus = 0x40; // text in the level's colour
        CDataFileBuilder b(Model::P1Ri, "p1RiH");
        b.P1Ri().Channel().SetAlarmConfig(0x8F);
        b.P1Ri().Channel().SetAlarmStatus(0x01);
        b.P1Ri().Channel().SetNbOut(0, 3);
        b.P1Ri().IntHum().SetAlarmConfig(0x8F);
        b.P1Ri().IntHum().SetAlarmStatus(0x0C);
        b.P1Ri().IntHum().SetNbOut(2, 4);
        b.P1Ri().IntHum().SetNbOut(3, 1);
        l.Add(b.SetSerial("A"), { Ramp(5, 20.0), Ramp(5, 50.0) });
        l.Add(HumidityP1Ri().SetSerial("B"), { { 20.0 }, { 50.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const QList<SectionEntry> entries = report.AlarmEntries();
        // Starting at row 5, the title takes row 5, the sixteen entries rows 6 to 21 and the
        // closing row row 22, so the next free row is 23.
        const ReportSheet sheet = report.AlarmSheet(entries, 5);
        QCOMPARE(sheet.nextRow, 5 + 18);
        QCOMPARE(sheet.rowCount, 5 + 18);

        // The label area is columns 0 to 2. Logger A then has columns 3 and 4 for temperature and
        // humidity, and logger B has columns 5 and 6.
        const ReportSheet::Cell* title = CellAt(sheet, 5, 0);
        QCOMPARE(title->text, QStringLiteral("Alarms (Time above / below Alarms)"));
        QCOMPARE(title->columnSpan, 3);
        QCOMPARE(title->font, ReportSheet::TitleFont);
        // LEDs of both channels of both loggers in the title row.
        QCOMPARE(LedAt(sheet, 5, 3)->led, 0x01);
        QCOMPARE(LedAt(sheet, 5, 4)->led, 0x0C);
        QCOMPARE(LedAt(sheet, 5, 5)->led, 0x00);
        QCOMPARE(LedAt(sheet, 5, 6)->led, 0x00);

        const ReportSheet::Cell* label = CellAt(sheet, 6, 0);
        QCOMPARE(label->text, QStringLiteral("Extra High Alarm:"));
        QCOMPARE(label->columnSpan, 3);
        QCOMPARE(label->font, ReportSheet::LabelFont);
        QCOMPARE(CellAt(sheet, 6, 4)->text, QStringLiteral("+90.00%"));
        QCOMPARE(CellAt(sheet, 6, 5)->text, QStringLiteral("+32.00\u00b0C"));

        // Out of specification: coloured where there is a time, never where the cell is empty.
        const ReportSheet::Cell* hh = CellAt(sheet, 6 + 3, 3);
        // Row 6 + 3 is the out of specification row of Extra High. Three counted readings stay
        // under the four minutes that five samples span, so all three show.
        QCOMPARE(hh->text, QStringLiteral("00:03:00"));
        QCOMPARE(hh->foreground, l.settings.alarmHHColor);
        QCOMPARE(hh->background, QColor(Qt::white));
        // Logger B reached no level. Its cell is still laid out, with an empty text and no colour
        // of its own, so reading through the pointer is fine here.
        QCOMPARE(CellAt(sheet, 6 + 3, 5)->text, QString());
        QVERIFY(!CellAt(sheet, 6 + 3, 5)->foreground.isValid());
        // Row 6 + 15 is Extra Low, and column 4 is logger A's humidity, where bit 3 of 0x0C is set
        // and one reading was counted.
        QCOMPARE(CellAt(sheet, 6 + 15, 4)->foreground, l.settings.alarmLLColor);
        QVERIFY(!CellAt(sheet, 6, 3)->foreground.isValid()); // limit rows never

        // The closing row spans the label and a two-column logger.
        QCOMPARE(CellAt(sheet, 5 + 17, 0)->columnSpan, 5);
    }

    void alarmColourModes_data()
    {
        QTest::addColumn<quint16>("dataStatus");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        // Bit 0x40 puts the level's colour on the text and bit 0x80 puts it behind the text, with
        // white for the other part. 0x0F has neither bit, so both colours stay invalid.
        QTest::newRow("text") << quint16(0x40) << QColor(255, 128, 0) << QColor(Qt::white);
        QTest::newRow("background") << quint16(0x80) << QColor(Qt::white) << QColor(255, 128, 0);
        QTest::newRow("text wins") << quint16(0xC0) << QColor(255, 128, 0) << QColor(Qt::white);
        QTest::newRow("none") << quint16(0x0F) << QColor() << QColor();
    }
    void alarmColourModes()
    {
        QFETCH(quint16, dataStatus);
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        OpenLoggers l;
        l.settings.dataStatus = dataStatus;
        l.settings.alarmHColor = QColor(255, 128, 0);
        CDataFileBuilder b(Model::P1Lcd);
        b.P1Lcd().Channel().SetAlarmConfig(0x8F);
        b.P1Lcd().Channel().SetAlarmStatus(0x02);
        b.P1Lcd().Channel().SetNbOut(1, 1);
        l.Add(b, { { 20.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const ReportSheet sheet = report.AlarmSheet(report.AlarmEntries(), 0);
        // The sheet starts at row 0 with its title, so entry 7, the High out of specification row,
        // lands in row 8.
        const ReportSheet::Cell* cell = CellAt(sheet, 8, 3);
        QCOMPARE(cell->text, QStringLiteral("00:01:00"));
        QCOMPARE(cell->foreground, foreground);
        QCOMPARE(cell->background, background);
        // One column per p1Lcd, no second LED; the closing row spans four columns.
        QCOMPARE(LedAt(sheet, 0, 3)->led, 0x02);
        QVERIFY(!LedAt(sheet, 0, 4));
        // Three label columns and one value column make four, but the span may not pass the
        // table's own column count.
        QCOMPARE(CellAt(sheet, 17, 0)->columnSpan, qMin(4, report.ColumnCount()));
    }

    void alarmSheetWithoutSamplesOrModel()
    {
        OpenLoggers l;
        // Record 0 is a p1Lcd without samples, record 1 the p2 and record 2 the box logger. The
        // selections below use these indices.
        l.Add(CDataFileBuilder(Model::P1Lcd), {});
        l.AddP2();
        l.Add(CDataFileBuilder(Model::Tuvo), { { 20.0 }, { 21.0 } });
        {
            // The last logger recorded nothing: no LEDs.
            const ReportTable report(l.settings, l.records, { 2, 0 });
            const ReportSheet sheet = report.AlarmSheet(report.AlarmEntries(), 0);
            // Columns 3 and 4 belong to the box logger and column 5 to the p1Lcd. The box logger
            // has samples but gets no LED either: the last logger of the selection decides for the
            // whole title row.
            QVERIFY(!LedAt(sheet, 0, 3));
            QVERIFY(!LedAt(sheet, 0, 5));
            // A box logger's value fills its two columns.
            QCOMPARE(CellAt(sheet, 1, 3)->columnSpan, 2);
            QCOMPARE(sheet.nextRow, 18);
        }
        {
            const ReportTable report(l.settings, l.records, { 1, 0 });
            const QList<SectionEntry> entries = report.AlarmEntries();
            const ReportSheet sheet = report.AlarmSheet(entries, 4);
            // Without entries the closing row follows the title directly: rows 4 and 5 are used
            // and row 6 is next.
            QCOMPARE(sheet.nextRow, 6);
            QCOMPARE(sheet.rowCount, 6);
            QCOMPARE(sheet.cells.size(), 2); // title and closing row
            QCOMPARE(CellAt(sheet, 5, 0)->columnSpan, 1);
        }
    }

    // ---- Summary ----

    void summaryRows_data()
    {
        // The model travels through the table as an int and is cast back to Model in the test.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<int>("count");
        // The fourteen common rows end with the download time. F0 makes fifteen, and the box
        // logger's sensor serial, two calibration dates and odometer make eighteen.
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "" << "Downloaded at:" << 14;
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi) << "" << "F0:" << 15;
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "" << "F0:" << 15;
        QTest::newRow("box logger") << int(Model::Tuvo) << "" << "Odometer:" << 18;
    }
    void summaryRows()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QString, lastLabel);
        QFETCH(int, count);
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model(model), name), { { 20.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const QList<SectionEntry> entries = report.SummaryEntries();
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.first().label, QStringLiteral("Maximum Temperature:"));
        QCOMPARE(entries.last().label, lastLabel);
        const ReportSheet sheet = report.SummarySheet(entries, 20);
        // One title row and then the entries: the next row follows the last entry at once, unlike
        // in the alarm sheet.
        QCOMPARE(sheet.nextRow, 20 + 1 + count); // no closing row
        QCOMPARE(CellAt(sheet, 20, 0)->text, QStringLiteral("Summary / Statistics"));
    }

    void summaryTexts()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Lcd);
        P1LcdConfigBlock& h = b.P1Lcd();
        // The header's maximum of 21.37 and MKT of 12.34 differ on purpose from what the readings
        // give, 25.10 and 10.07, so the expected texts show which source was used.
        h.Channel().SetMaxValue(2137);
        h.Channel().SetMinValue(-510);
        h.Channel().SetAvgValue(1000);
        h.Channel().SetMktValue(1234);
        h.SetNbBookmarks(2);
        // The low byte holds the state and the third byte the causes. Both are cleared first, so
        // that the builder's default bits cannot mix with the new ones; the other two bytes are
        // kept.
        h.SetStatus((h.Status() & ~0x00FF00FFu) | 0x40 | (0x03u << 16) | (0x60u << 16)); // stopped
        h.SetNbRecordsMax(16000);
        h.Channel().SetNbOut(1, 10);
        h.Channel().SetNbOut(2, 20);
        b.SetRecStop(kStart.addDays(1));
        b.SetValueCount(500);
        // 500 readings: -5.10, 25.10 and 498 of 10.00; the statistics are those of the readings,
        // not the header's (MKT -10000 / ln(mean of exp(-10000 / T)) - 273.15 = 10.066).
        QList<double> readings { -5.10, 25.10 };
        readings += Ramp(498, 10.0);
        // 83.144 divided by the gas constant 0.0083144 gives the 10000 used in the formula above.
        l.settings.mktActivationEvergy = 83.144;
        l.Add(b, { readings });
        // The download time is a field of the record's model object, so it can only be set once
        // the builder has been added.
        l.records[0].ModelAs<Cp1Lcd>()->m_downloadTime = QDateTime(QDate(2024, 3, 7), QTime(8, 30, 15));

        const QList<SectionEntry> e = Summary(l, l.All());
        QCOMPARE(Entry(e, "Maximum Temperature:").values, QStringList({ "+25.10\u00b0C" }));
        QCOMPARE(Entry(e, "Minimum Temperature:").values, QStringList({ "-5.10\u00b0C" }));
        // (-5.10 + 25.10 + 498 * 10.00) / 500 is exactly 10.00.
        QCOMPARE(Entry(e, "Average Temperature:").values, QStringList({ "+10.00\u00b0C" }));
        QCOMPARE(Entry(e, "Mean Kinetic Temperature:").values, QStringList({ "+10.07\u00b0C" }));
        QCOMPARE(Entry(e, "Active Bookmarks:").values, QStringList({ "2" }));
        QCOMPARE(Entry(e, "Started by:").values, QStringList({ "Manual" }));   // bits 5 and 6
        QCOMPARE(Entry(e, "Stopped by:").values, QStringList({ "Low batt." })); // bits 0 and 1
        QCOMPARE(Entry(e, "Status:").values, QStringList({ "Stopped" }));
        // 500 samples a minute apart last 499 minutes; 30 of them are out of specification.
        QCOMPARE(Entry(e, "Trip Duration:").values, QStringList({ "08:19:00" }));
        // The 10 readings above High and the 20 below Low are taken off the 499 minutes: 469
        // minutes are left, or 07:49:00.
        QCOMPARE(Entry(e, "Time within Specifications:").values, QStringList({ "07:49:00" }));
        // The first and the last sample (start + trip duration), not the stop the header keeps.
        QCOMPARE(Entry(e, "Started Time:").values, QStringList({ "05/03/24 10:00:00" }));
        QCOMPARE(Entry(e, "Stopped Time:").values, QStringList({ "05/03/24 18:19:00" }));
        // 500 of 16000 is 3.125 percent, shown as a whole number.
        QCOMPARE(Entry(e, "Memory Used:").values, QStringList({ "3% 500/16000" }));
        QCOMPARE(Entry(e, "Downloaded at:").values, QStringList({ "07/03/24 08:30:15" }));
        QVERIFY(Entry(e, "Maximum Temperature:").values2.isEmpty());

        // In °F the lists hold °F, and the statistics are theirs.
        l.settings.modeCelsius = false;
        // The table prints readings as they are held, so the test must convert them along with the
        // setting. With the setting alone, 25.10 would be printed as °F.
        for (double& v : l.records[0].m_values[0])
            v = v * 9 / 5 + 32;
        QCOMPARE(Entry(Summary(l, l.All()), "Maximum Temperature:").values, QStringList({ "+77.18\u00b0F" }));
        // The unrounded 10.066 °C gives 50.12 °F. Converting the rounded 10.07 would give 50.13,
        // so this also checks that rounding comes last.
        QCOMPARE(Entry(Summary(l, l.All()), "Mean Kinetic Temperature:").values, QStringList({ "+50.12\u00b0F" }));
    }

    void summaryCauses_data()
    {
        QTest::addColumn<quint8>("causes");
        QTest::addColumn<quint8>("state");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QString>("status");
        // The low five bits of the causes are read together as the stop cause and the top three as
        // the start cause. 0x63 is 0x03, low battery, with 0x60, manual start; 0x01 and 0x02 alone
        // mean other stops, as the rows below show.
        QTest::newRow("low battery, manual start") << quint8(0x63) << quint8(0x40) << "Manual" << "Low batt." << "Stopped";
        QTest::newRow("manual stop, timer start") << quint8(0x41) << quint8(0x01) << "Start timer" << "Manual" << "Recording";
        // 0x8A splits into 0x80, temperature, and 0x0A, memory full. State 0x41 has both the
        // recording bit 0x01 and the stopped bit 0x40, and recording wins.
        QTest::newRow("memory full, temperature") << quint8(0x8A) << quint8(0x41) << "Temperature" << "Memory full" << "Recording";
        QTest::newRow("records reached") << quint8(0x02) << quint8(0x80) << "" << "#Records reached" << "In start delay";
        // Both bytes here extend a value that means something else alone: state 0x80 is a start
        // delay but 0xA0 is ready, and cause 0x04 is the stop timer but 0x14 is a reset. The
        // combined values must be told apart from the single bits.
        QTest::newRow("reset") << quint8(0x14) << quint8(0xA0) << "" << "Reset" << "Ready";
        QTest::newRow("stop timer") << quint8(0x04) << quint8(0x00) << "" << "Stop  timer" << "";
    }
    void summaryCauses()
    {
        QFETCH(quint8, causes);
        QFETCH(quint8, state);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        QFETCH(QString, status);
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Lcd);
        // The mask keeps the second and fourth bytes and clears the state and the causes, so each
        // row sets both bytes completely, including to zero.
        b.P1Lcd().SetStatus((b.P1Lcd().Status() & 0xFF00FF00u) | state | (quint32(causes) << 16));
        l.Add(b, { { 20.0 } });
        const QList<SectionEntry> e = Summary(l, l.All());
        QCOMPARE(Entry(e, "Started by:").values.value(0), started);
        QCOMPARE(Entry(e, "Stopped by:").values.value(0), stopped);
        QCOMPARE(Entry(e, "Status:").values.value(0), status);
    }

    void summaryDurations_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("recNb");
        QTest::addColumn<int>("outH");
        QTest::addColumn<int>("outL");
        // The two texts write days differently: for 1441 samples, or 1440 minutes, the trip
        // duration reads "1d" and the time within specifications "01d".
        QTest::addColumn<QString>("trip");
        QTest::addColumn<QString>("within");
        // From the first to the last sample, as the summary report prints them: n samples last
        // n - 1 intervals, whatever the model.
        QTest::newRow("p1Lcd a day") << int(Model::P1Lcd) << false << 1441 << 0 << 0 << "1d 00:00:00" << "01d 00:00:00";
        QTest::newRow("p1Lcd 30 values") << int(Model::P1Lcd) << false << 30 << 0 << 0 << "00:29:00" << "00:29:00";
        // 30 readings above and 80 below make 110 minutes, more than the 99 the trip lasts. The
        // time within stops at zero instead of going negative.
        QTest::newRow("p1Lcd more out than in") << int(Model::P1Lcd) << false << 100 << 30 << 80 << "01:39:00" << "00:00:00";
        QTest::newRow("p1Lcd no values") << int(Model::P1Lcd) << false << 0 << 0 << 0 << "" << "";
        // The value count covers both channels: 2880 values are 1440 samples, which last 1439
        // minutes. The next row takes 40 from that and gets 1399 minutes, or 23:19:00.
        QTest::newRow("p1LcdRi humidity") << int(Model::P1LcdRi) << true << 2880 << 0 << 0 << "23:59:00" << "23:59:00";
        QTest::newRow("p1LcdRi humidity out") << int(Model::P1LcdRi) << true << 2880 << 40 << 0 << "23:59:00" << "23:19:00";
        QTest::newRow("p1LcdRi temperature only") << int(Model::P1LcdRi) << false << 1440 << 0 << 0 << "23:59:00" << "23:59:00";
        // Fewer values than channels make no sample: nothing to show, never a negative time.
        QTest::newRow("p1LcdRi one value of two channels") << int(Model::P1LcdRi) << true << 1 << 0 << 0 << "" << "";
        QTest::newRow("box logger") << int(Model::Tuvo) << false << 1441 << 0 << 0 << "1d 00:00:00" << "01d 00:00:00";
    }
    void summaryDurations()
    {
        QFETCH(int, model);
        QFETCH(bool, humidity);
        QFETCH(int, recNb);
        QFETCH(int, outH);
        QFETCH(int, outL);
        QFETCH(QString, trip);
        QFETCH(QString, within);
        OpenLoggers l;
        // The extra parentheses matter: with a single pair, this line would declare a function b
        // that takes a Model.
        CDataFileBuilder b((Model(model)));
        if (model == int(Model::P1LcdRi)) {
            const quint32 channels = humidity ? P1LcdRiConfigBlock::kStatusIntHum : P1LcdRiConfigBlock::kStatusIntTemp;
            // The channel bits are in the top byte, which is cleared first so that the builder's
            // default channels do not add to the count.
            b.P1LcdRi().SetStatus((b.P1LcdRi().Status() & 0x00FFFFFFu) | channels);
        }
        b.SetValueCount(quint16(recNb));
        FirstChannel(b).SetNbOut(1, qint16(outH));
        FirstChannel(b).SetNbOut(2, qint16(outL));
        // A reading at every sample time: the time within limits counts the readings.
        const int samples = humidity ? recNb / 2 : recNb;
        QList<QList<double>> channels { Ramp(samples) };
        // The box logger needs a second list although its value count is per sample. That is why
        // samples equals recNb for it and is halved only for humidity.
        if (humidity || model == int(Model::Tuvo))
            channels.append(Ramp(samples, 50.0));
        const int i = l.Add(b, channels);
        // The humidity bit alone gives two channels, temperature and humidity. The durations above
        // depend on this count, so it is checked before the texts.
        QCOMPARE(l.records[i].m_channelCount, quint32(model == int(Model::P1LcdRi) && humidity ? 2 : 1));
        const QList<SectionEntry> e = Summary(l, l.All());
        QCOMPARE(Entry(e, "Trip Duration:").values.value(0), trip);
        QCOMPARE(Entry(e, "Time within Specifications:").values.value(0), within);
    }

    void summaryStopTime()
    {
        OpenLoggers l;
        CDataFileBuilder box(Model::Tuvo);
        box.Tuvo().SetStatus(box.Tuvo().Status() & ~0xFFu); // running
        box.SetRecStop(kStart.addDays(1));
        l.Add(box, { { 20.0 }, { 20.0 } });
        CDataFileBuilder lcd(Model::P1Lcd);
        // State 0x01 is recording. The header has a stop time a day later, but for a p1Lcd in this
        // state the cell has to stay empty.
        lcd.P1Lcd().SetStatus((lcd.P1Lcd().Status() & ~0xFFu) | 0x01);
        lcd.SetRecStop(kStart.addDays(1));
        l.Add(lcd, { { 20.0 } });
        // One entry per row, one cell per logger; the box logger's is its last sample's time.
        QCOMPARE(Entry(Summary(l, l.All()), "Stopped Time:").values, QStringList({ "05/03/24 10:00:00", "" }));
        // The reversed selection shows that the texts follow the order of the selection and not
        // that of the records.
        QCOMPARE(Entry(Summary(l, { 1, 0 }), "Stopped Time:").values, QStringList({ "", "05/03/24 10:00:00" }));
    }

    void summaryBoxLogger()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::Tuvo);
        TuvoConfigBlock& h = b.Tuvo();
        h.SetSensorSerialLow(0xDEADBEEF);
        h.SetSensorSerialHigh(0x00001A2B);
        // The three bytes are day, month and year within the century: 5, 11 and 24 read
        // 05/11/2024.
        h.SetU8<TuvoConfigBlock::kCalDate>(5);
        h.SetU8<TuvoConfigBlock::kCalDate + 1>(11);
        h.SetU8<TuvoConfigBlock::kCalDate + 2>(24);
        h.SetU8<TuvoConfigBlock::kCalDue>(5);
        h.SetU8<TuvoConfigBlock::kCalDue + 1>(11);
        h.SetU8<TuvoConfigBlock::kCalDue + 2>(25);
        // The odometer counts minutes: 1500 are 25 hours, shown as one day and one hour.
        h.SetOdometer(1500);
        l.Add(b, { { 20.0 }, { 20.0 } });
        const QList<SectionEntry> e = Summary(l, l.All());
        // The high word first, as the logger's own report and the summary PDF print it.
        QCOMPARE(Entry(e, "Sensor Serial:").values, QStringList({ "00001A2BDEADBEEF" }));
        QCOMPARE(Entry(e, "Calibration Date:").values, QStringList({ "05/11/2024" }));
        QCOMPARE(Entry(e, "Calibration Due:").values, QStringList({ "05/11/2025" }));
        QCOMPARE(Entry(e, "Odometer:").values, QStringList({ "01d 01:00:00" }));

        // Dates never set (all zero), or no date at all, read as not set.
        CDataFileBuilder unset(Model::Tuvo);
        for (int i = 0; i < 3; ++i) {
            unset.SetU8(TuvoConfigBlock::kCalDate + i, 0);
            // The due date gets day 1 and month 13, which is not zero but is still no date. The
            // loop passes the offset as an argument, because a template argument has to be a
            // constant.
            unset.SetU8(TuvoConfigBlock::kCalDue + i, quint8(i == 1 ? 13 : 1));
        }
        OpenLoggers m;
        m.Add(unset, { { 20.0 }, { 20.0 } });
        const QList<SectionEntry> f = Summary(m, m.All());
        QCOMPARE(Entry(f, "Calibration Date:").values, QStringList({ "not set" }));
        QCOMPARE(Entry(f, "Calibration Due:").values, QStringList({ "not set" }));
    }

    void summaryF0IsNeverConverted()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Ri), { { 121.0 } });
        // The value is held in seconds: 720 / 60 gives 12.0000 minutes. The number looks like a
        // temperature text with its sign, so the same result is asked for again in °F.
        l.records[0].ModelAs<Cp1Ri>()->m_f0Value = 720;
        QCOMPARE(Entry(Summary(l, l.All()), "F0:").values, QStringList({ "+12.0000 min" }));
        l.settings.modeCelsius = false;
        QCOMPARE(Entry(Summary(l, l.All()), "F0:").values, QStringList({ "+12.0000 min" }));
    }

    void summaryDownloadTime_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        // The rows stand on both sides of the accepted range: the last second of 2049 is shown,
        // while the first moment of 2050 and the last day of 2000 give an empty text.
        QTest::newRow("valid") << QDateTime(QDate(2049, 12, 31), QTime(23, 59, 59)) << "31/12/49 23:59:59";
        QTest::newRow("unknown") << QDateTime() << "";
        QTest::newRow("before 2001") << QDateTime(QDate(2000, 12, 31), QTime(12, 0)) << "";
        QTest::newRow("after 2049") << QDateTime(QDate(2050, 1, 1), QTime(0, 0)) << "";
    }
    void summaryDownloadTime()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0 } });
        l.records[0].ModelAs<Cp1Lcd>()->m_downloadTime = time;
        QCOMPARE(Entry(Summary(l, l.All()), "Downloaded at:").values, QStringList({ text }));
    }

    void summarySecondValues()
    {
        OpenLoggers l;
        // The second channels' readings: ambient temperature, humidity, light.
        l.Add(CDataFileBuilder(Model::P1Ri, "p1RiHT").SetSerial("HT"), { { 150.0, 151.0 }, { 18.5, 21.5 } });
        l.Add(CDataFileBuilder(Model::P1Ri, "p1RiH").SetSerial("H"), { { 20.0 }, { 45.2 } });
        l.Add(CDataFileBuilder(Model::P1Ri).SetSerial("T"), { { 20.0 } });
        CDataFileBuilder light(Model::P1LcdRi);
        // Clearing the top byte and setting the light bit alone still leaves temperature as the
        // first channel, so the logger takes two lists.
        light.P1LcdRi().SetStatus((light.P1LcdRi().Status() & 0x00FFFFFFu) | P1LcdRiConfigBlock::kStatusIntLight);
        l.Add(light.SetSerial("L"), { { 20.0, 21.0 }, { 250.0, 300.0 } });
        l.AddP2();

        const QList<SectionEntry> e = Summary(l, l.All());
        // Each text has the unit of its own logger's second channel. The temperature-only logger
        // and the p2 record keep an empty place, so the positions match the selection.
        QCOMPARE(Entry(e, "Minimum Temperature:").values2,
                 QStringList({ "+18.50\u00b0C", "+45.20%", "", "+250.00Lux", "" }));
        // The ambient sensor's MKT, as the first logger has one: -10000.84 / ln(mean of
        // exp(-10000.84 / T)) - 273.15 of 18.50 and 21.50 (the default activation energy).
        QCOMPARE(Entry(e, "Mean Kinetic Temperature:").values2, QStringList({ "+20.12\u00b0C", "", "", "", "" }));
        QVERIFY(Entry(e, "Mean Kinetic Temperature:").values2.size() == 5);
        QVERIFY(Entry(e, "Active Bookmarks:").values2.isEmpty());
        QCOMPARE(Entry(e, "Status:").values.size(), 5);
        QCOMPARE(Entry(e, "Status:").values.last(), QString());
        // With a humidity logger first there is no second list for the MKT at all, rather than a
        // list of empty texts.
        QVERIFY(Entry(Summary(l, { 1 }), "Mean Kinetic Temperature:").values2.isEmpty());
    }

    void summarySheet()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Ri, "p1RiH").SetSerial("A"), { { 20.0 }, { 50.0 } });
        CDataFileBuilder idle(Model::P1Ri, "p1RiH");
        // Clearing the low byte removes the state, so the Status text is empty while the logger
        // keeps its two channels and its place.
        idle.P1Ri().SetStatus(idle.P1Ri().Status() & ~0xFFu); // no state
        l.Add(idle.SetSerial("B"), { { 20.0 }, { 50.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const QList<SectionEntry> entries = report.SummaryEntries();
        const ReportSheet sheet = report.SummarySheet(entries, 3);
        // Two loggers of two columns each, plus four, limited to the columns that the table has.
        QCOMPARE(CellAt(sheet, 3, 0)->columnSpan, qMin(2 * 2 + 4, report.ColumnCount()));
        // Statistics rows: a value and a second value per logger, of its readings.
        QCOMPARE(CellAt(sheet, 4, 3)->text, QStringLiteral("+20.00\u00b0C"));
        QCOMPARE(CellAt(sheet, 4, 4)->text, QStringLiteral("+50.00%"));
        QCOMPARE(CellAt(sheet, 4, 3)->columnSpan, 1);
        // From the bookmarks on, each value spans its logger's two columns.
        const int status = 3 + 1 + 7;
        // The title is in row 3 and the first entry in row 4. Status is entry 7, after four
        // statistics, the bookmarks and the two causes.
        QCOMPARE(CellAt(sheet, status, 0)->text, QStringLiteral("Status:"));
        QCOMPARE(CellAt(sheet, status, 3)->text, QStringLiteral("Stopped"));
        QCOMPARE(CellAt(sheet, status, 3)->columnSpan, 2);
        QCOMPARE(CellAt(sheet, status, 5)->text, QString());
        // The empty status still gets its cell across columns 5 and 6, so logger B's place in the
        // row is filled.
        QCOMPARE(CellAt(sheet, status, 5)->columnSpan, 2);
        // The title and fifteen entries take rows 3 to 18, so the next row is 19. The row count of
        // 20 keeps one row more than that.
        QCOMPARE(sheet.rowCount, 3 + 15 + 2);
        QCOMPARE(sheet.nextRow, 3 + 15 + 1);

        // Another model first: the title alone.
        l.AddP2();
        const ReportTable other(l.settings, l.records, { 2, 0 });
        const ReportSheet alone = other.SummarySheet(other.SummaryEntries(), 0);
        QCOMPARE(alone.nextRow, 1);
        QCOMPARE(alone.cells.size(), 1);
        QCOMPARE(alone.cells.first().columnSpan, 1);
    }

    // ---- The hand file ----

    // Its figures in the report table, read from the decoded file (no list or statistic set by
    // hand): the statistics table beside the graph, the Summary section, the battery of the
    // specification section and the bookmark's data row, in both units.
    void handFileTable_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    void handFileTable()
    {
        QFETCH(bool, celsius);
        OpenLoggers l;
        l.settings.modeCelsius = celsius;
        l.settings.mktActivationEvergy = HandFile::kActivationEnergy;
        // AddDecoded takes the place of Add and of the values other tests write into the record.
        // The unit and the activation energy are set before it, so that they are in force while
        // the file is decoded.
        const int i = l.AddDecoded(HandFile::Builder());
        const HandFile::Figures f = HandFile::Expected(celsius);
        const QString unit = celsius ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
        const ReportTable table(l.settings, l.records, { i });

        const ReportTable::StatisticsSheet statistics = table.Statistics();
        QVERIFY(statistics.rebuilt);
        QStringList shown;
        // Column 0 is the one captioned "#". Columns 1 to 4 hold the bare numbers, with the unit
        // in the caption instead.
        for (int column = 1; column <= 4; ++column)
            shown << CellAt(statistics, 0, column)->text;
        QCOMPARE(shown, (QStringList { f.maximum, f.minimum, f.average, f.mkt }));

        const QList<SectionEntry> summary = table.SummaryEntries();
        // The Summary shows the same figures with a sign and a unit. The "+" is put on by hand,
        // which fits only as long as the hand file's figures are not negative in either unit.
        QCOMPARE(Entry(summary, "Maximum Temperature:").values, QStringList { "+" + f.maximum + unit });
        QCOMPARE(Entry(summary, "Minimum Temperature:").values, QStringList { "+" + f.minimum + unit });
        QCOMPARE(Entry(summary, "Average Temperature:").values, QStringList { "+" + f.average + unit });
        QCOMPARE(Entry(summary, "Mean Kinetic Temperature:").values, QStringList { "+" + f.mkt + unit });
        QCOMPARE(Entry(summary, "Active Bookmarks:").values, QStringList { "1" });
        QCOMPARE(Entry(summary, "Trip Duration:").values, QStringList { HandFile::TripDuration() });
        // The same first-to-last rule in the specification section: ten samples last nine minutes.
        QCOMPARE(Entry(table.ConfigEntries(), "Recording Duration:").values, QStringList { "000d 00h09m00s" });
        QCOMPARE(Entry(table.ConfigEntries(), "Battery:").values, QStringList { HandFile::Battery() });

        // Series() gives the list that CollectCells then fills with texts, so the two calls have
        // to come in this order.
        QList<DataSeries> series = table.Series();
        table.CollectCells(series);
        QStringList values;
        // value(0) yields an empty series if there is none, so the size check below fails cleanly
        // instead of reading past the list.
        for (const DataCell& cell : series.value(0).channel0)
            values << cell.texts.value(0);
        QCOMPARE(values.size(), 10);
        QCOMPARE(values.at(HandFile::kBookmark), "--> " + f.bookmark + " <--");
        QCOMPARE(values.last(), f.minimum);
    }

    // ---- Statistics table ----

    void statisticsOneLogger()
    {
        OpenLoggers l;
        const int i = l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("S1"), { { 20.0, 23.45, -5.1 } });
        LoggerEntry& r = l.records[i];
        // The pair holds the positions of the highest and the lowest reading: index 1 is 23.45 and
        // index 2 is -5.1. The extremes are looked up in the readings through it, whereas average
        // and MKT come from m_stats.
        r.m_extremeIndex[0] = { 1, 2 };
        r.m_stats[0].average = 12.783;
        r.m_stats[0].mkt = 15.0; // in the unit of the values
        const ReportTable::StatisticsSheet sheet = ReportTable(l.settings, l.records, l.All()).Statistics();
        QVERIFY(sheet.rebuilt);
        QCOMPARE(sheet.entries.size(), 4);
        QCOMPARE(sheet.entries.at(0).label, QStringLiteral("Maximum Temperature:"));
        QCOMPARE(sheet.entries.at(3).label, QStringLiteral("Mean Kinetic Temperature:"));
        QCOMPARE(sheet.entries.at(0).values, QStringList({ "23.45\u00b0C" }));
        QCOMPARE(sheet.entries.at(1).values, QStringList({ "-5.10\u00b0C" }));
        QCOMPARE(sheet.entries.at(2).values, QStringList({ "12.78\u00b0C" }));
        QCOMPARE(sheet.entries.at(3).values, QStringList({ "15.00\u00b0C" }));
        // The captions for the second channel are there even when no logger has one, and then name
        // humidity.
        QCOMPARE(sheet.captions, QStringList({ "#", "Max.T.\u00b0C", "Min.T.\u00b0C", "Avg.T.\u00b0C", "MKT\u00b0C",
                                               "Max.H.%", "Min.H.%", "Avg.H.%" }));
        QCOMPARE(sheet.serials, QStringList({ "S1" }));
        // Only the four figures of the first channel become cells; the three columns of the
        // missing second channel get none. Entry texts carry the unit, and cell texts do not.
        QCOMPARE(sheet.cells.size(), 4);
        QCOMPARE(CellAt(sheet, 0, 1)->text, QStringLiteral("23.45"));
        QCOMPARE(CellAt(sheet, 0, 1)->foreground, QColor(Qt::red));
        QCOMPARE(CellAt(sheet, 0, 2)->foreground, QColor(Qt::blue));
        QVERIFY(!CellAt(sheet, 0, 3)->foreground.isValid());
        // first and second keep the place of the extremes for the two channel groups. A row of -1
        // means that the group has no value.
        QCOMPARE(sheet.first.highestRow, 0);
        QCOMPARE(sheet.first.lowestSerial, QStringLiteral("S1"));
        QCOMPARE(sheet.second.highestRow, -1);

        // In °F the record holds its statistics in °F, as its values: shown as they are, never
        // converted a second time.
        l.settings.modeCelsius = false;
        // 59.0 is 15.0 °C in °F. A second conversion would show 138.20.
        r.m_stats[0].mkt = 59.0;
        QCOMPARE(ReportTable(l.settings, l.records, l.All()).Statistics().entries.at(3).values,
                 QStringList({ "59.00\u00b0F" }));
    }

    // Several loggers: each row its own logger's figures of the samples in view, as one logger's
    // (no longer the headers' figures of the whole recording beside a zoomed graph).
    void statisticsSeveralLoggersFromTheirReadings()
    {
        OpenLoggers l;
        // The values make ties: A and B share the maximum 23.45, A and C the minimum -5.1. A comes
        // first, so it should take both colours.
        for (const auto& [serial, max, min] : { std::tuple { "A", 23.45, -5.1 }, std::tuple { "B", 23.45, -1.0 },
                                                std::tuple { "C", 10.0, -5.1 } }) {
            const int i = l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial(serial), { { max, min } });
            l.records[i].m_extremeIndex[0] = { 0, 1 };
            l.records[i].m_stats[0].average = (max + min) / 2;
        }
        const ReportTable::StatisticsSheet sheet = ReportTable(l.settings, l.records, l.All()).Statistics();
        QVERIFY(sheet.rebuilt);
        QCOMPARE(sheet.entries.at(0).values, QStringList({ "23.45\u00b0C", "23.45\u00b0C", "10.00\u00b0C" }));
        QCOMPARE(CellAt(sheet, 0, 1)->text, QStringLiteral("23.45"));
        QCOMPARE(CellAt(sheet, 0, 2)->text, QStringLiteral("-5.10"));
        // Equal extremes: the earlier row keeps the colour.
        QCOMPARE(sheet.first.highestRow, 0);
        QCOMPARE(sheet.first.lowestRow, 0);
        QCOMPARE(CellAt(sheet, 0, 1)->foreground, QColor(Qt::red));
        QVERIFY(!CellAt(sheet, 1, 1)->foreground.isValid());
        QVERIFY(!CellAt(sheet, 2, 2)->foreground.isValid());
    }

    void statisticsSecondChannel()
    {
        OpenLoggers l;
        const int h = l.Add(CDataFileBuilder(Model::P1Ri, "p1RiH").SetSerial("H"), { { 20.0, 21.0 }, { 30.0, 80.0 } });
        l.Add(CDataFileBuilder(Model::P1Ri).SetSerial("T"), { { 20.0 } });
        const int t = l.Add(CDataFileBuilder(Model::P1Ri, "p1RiHT").SetSerial("HT"), { { 150.0, 151.0 }, { 40.0, 15.0 } });
        // The literal 1 is the temperature-only logger added between the two. Its first channel
        // needs valid positions too, or its row would be empty for another reason than the one
        // tested.
        for (int i : { h, 1, t })
            l.records[i].m_extremeIndex[0] = { 0, 0 };
        // Here index 1 (80.0) is the highest humidity and index 0 (30.0) the lowest, while the
        // high temperature logger below has them the other way round.
        l.records[h].m_extremeIndex[1] = { 1, 0 };
        l.records[h].m_stats[1].average = 55.0;
        l.records[t].m_extremeIndex[1] = { 0, 1 };
        l.records[t].m_stats[1].average = 27.5;

        const ReportTable::StatisticsSheet sheet = ReportTable(l.settings, l.records, l.All()).Statistics();
        QCOMPARE(sheet.entries.at(0).values2, QStringList({ "80.00%", "", "40.00\u00b0C" }));
        QCOMPARE(sheet.entries.at(2).values2, QStringList({ "55.00%", "", "27.50\u00b0C" }));
        // This table has just three columns for the second channel, so a second temperature gets
        // no MKT here, unlike in the Summary.
        QCOMPARE(sheet.entries.at(3).values2, QStringList({ "", "", "" }));
        // Texts sit in their logger's row: the logger without a second channel leaves a gap.
        QCOMPARE(CellAt(sheet, 0, 5)->text, QStringLiteral("80.00"));
        QVERIFY(!CellAt(sheet, 1, 5));
        QCOMPARE(CellAt(sheet, 2, 5)->text, QStringLiteral("40.00"));
        // The extremes of the second channel are compared as plain numbers across units: 80.00 %
        // is above 40.00 °C, and 15.00 °C is below 30.00 %. So red and blue fall in different
        // loggers' rows.
        QCOMPARE(CellAt(sheet, 0, 5)->foreground, QColor(Qt::red));
        QCOMPARE(CellAt(sheet, 2, 6)->foreground, QColor(Qt::blue));
        // The last logger measures a second temperature.
        QCOMPARE(sheet.captions.mid(5), QStringList({ "Max.T.\u00b0C", "Min.T.\u00b0C", "Avg.T.\u00b0C" }));
    }

    void statisticsFromSamplesOfTheSecondChannel()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1LcdRi);
        b.P1LcdRi().SetStatus((b.P1LcdRi().Status() & 0x00FFFFFFu) | P1LcdRiConfigBlock::kStatusIntHum
                              | P1LcdRiConfigBlock::kStatusIntLight);
        // Three lists: temperature, humidity and light. The positions and statistics at index 1
        // belong to the second list, which is humidity here but light in the logger below.
        const int h = l.Add(b.SetSerial("HL"), { { 20.0, 21.0 }, { 40.0, 60.0 }, { 3.0, 9.0 } });
        l.records[h].m_extremeIndex[0] = { 1, 0 };
        l.records[h].m_extremeIndex[1] = { 1, 0 };
        l.records[h].m_stats[1].average = 50.0;
        CDataFileBuilder light(Model::P1LcdRi);
        light.P1LcdRi().SetStatus((light.P1LcdRi().Status() & 0x00FFFFFFu) | P1LcdRiConfigBlock::kStatusIntLight);
        const int k = l.Add(light.SetSerial("L"), { { 20.0, 21.0 }, { 3.0, 9.0 } });
        l.records[k].m_extremeIndex[0] = { 1, 0 };
        l.records[k].m_extremeIndex[1] = { 1, 0 };
        l.records[k].m_stats[1].average = 6.0;

        const ReportTable::StatisticsSheet sheet = ReportTable(l.settings, l.records, l.All()).Statistics();
        QVERIFY(sheet.rebuilt);
        // Humidity wins over light; a light logger lists its light.
        QCOMPARE(sheet.entries.at(0).values2, QStringList({ "60.00%", "9.00Lux" }));
        QCOMPARE(sheet.entries.at(1).values2, QStringList({ "40.00%", "3.00Lux" }));
        QCOMPARE(sheet.entries.at(2).values2, QStringList({ "50.00%", "6.00Lux" }));
        QCOMPARE(CellAt(sheet, 1, 7)->text, QStringLiteral("6.00"));
    }

    // A logger without a reading in view (a zoom between two samples, a record without samples)
    // has a row of its own with empty cells: never the figures shown before.
    void statisticsWithoutSamplesInViewShowsAnEmptyRow()
    {
        OpenLoggers l;
        const int i = l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("S"), { { 20.0 } });
        // -1 stands for no reading in view. The record does hold a reading of 20.0, so an empty
        // row proves that the positions decide and not the list.
        l.records[i].m_extremeIndex[0] = { -1, -1 };
        const ReportTable::StatisticsSheet sheet = ReportTable(l.settings, l.records, l.All()).Statistics();
        QVERIFY(sheet.rebuilt);
        QCOMPARE(sheet.serials, QStringList({ "S" }));
        QCOMPARE(sheet.entries.at(0).values, QStringList({ "" }));
        // The logger keeps its serial and an empty text in the entries, but no cells are laid out
        // for it.
        QVERIFY(sheet.cells.isEmpty());
    }

    void statisticsOtherModelFirst()
    {
        OpenLoggers l;
        l.AddP2("P2-9");
        const int i = l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("S"), { { 20.0 } });
        l.records[i].m_extremeIndex[0] = { 0, 0 };
        const ReportTable::StatisticsSheet first = ReportTable(l.settings, l.records, { 0, 1 }).Statistics();
        QVERIFY(first.rebuilt);
        QVERIFY(first.entries.isEmpty());
        QVERIFY(first.cells.isEmpty());
        // The captions and serials do not depend on the first logger's model, so the table keeps
        // its eight columns and both row names while entries and cells are empty.
        QCOMPARE(first.captions.size(), 8);
        QCOMPARE(first.serials, QStringList({ "P2-9", "S" }));
        // Second: its row stays empty, the listed logger's texts stay in their own row.
        const ReportTable::StatisticsSheet second = ReportTable(l.settings, l.records, { 1, 0 }).Statistics();
        QCOMPARE(second.entries.at(0).values.at(1), QString());
        QVERIFY(!CellAt(second, 1, 1));
        QVERIFY(CellAt(second, 0, 1));
    }
};

// Starts the tests with a QCoreApplication, so no test here may create a widget. The moc output is
// included after the class because Q_OBJECT is used in a .cpp file and the generated code needs
// the full class definition.
QTEST_GUILESS_MAIN(TestReportSections)
#include "tst_reportsections.moc"
