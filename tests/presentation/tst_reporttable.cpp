/*
 * Builds logger records in memory and checks the texts, colours, row order and cell positions that
 * ReportTable makes from them. A CDataFileBuilder holds one logger's configuration,
 * OpenLoggers::Add takes it together with the decoded readings per channel, and a ReportTable is
 * made from the settings, the records and a list of selected indexes. From there CollectCells
 * fills one DataSeries per logger, MergeRows lines these up into rows, and DataSheet or
 * ConfigSheet places the texts in cells. The tests share no loggers: each builds its own
 * OpenLoggers, and the settings are changed on that object before the table that depends on them
 * is made.
 */
#include "presentation/reporttable.h"
#include "tests/fixtures/openloggers.h"

#include <QtTest>

using Model = CDataFileBuilder::Model;

namespace {
// Stands for the start time that a builder has unless SetRecStart changes it. Expected times are
// counted from here, so the two must stay equal: mergeByTime sets no start on its first logger and
// expects its first row at kStart.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));
// Setting this on a p1LcdRi gives it a light channel. On a kind that also measures humidity, the
// humidity keeps the second column.
constexpr quint32 kLightBit = P1LcdRiConfigBlock::kStatusIntLight;

// The first match wins. The pointer refers into the list passed in, so with a temporary list it
// may be used within the same expression but not stored. An absent label gives null.
const SectionEntry* Find(const QList<SectionEntry>& entries, const QString& label)
{
    for (const SectionEntry& entry : entries)
        if (entry.label == label)
            return &entry;
    return nullptr;
}

QStringList Labels(const QList<SectionEntry>& entries)
{
    QStringList labels;
    for (const SectionEntry& entry : entries)
        labels << entry.label;
    return labels;
}

// Reduces each cell to its first text so that a whole channel can be compared in one go. A cell
// without texts yields an empty string, because value(0) does not assert on an empty list as at(0)
// would.
QStringList FirstTexts(const QList<DataCell>& cells)
{
    QStringList texts;
    for (const DataCell& cell : cells)
        texts << cell.texts.value(0);
    return texts;
}

// Cells are kept as a flat list with their positions, so this searches by position. Null means
// that nothing was placed there, which is different from a cell with an empty text; tests use the
// first to show that a column does not exist and the second to show that it is blank.
const ReportSheet::Cell* CellAt(const ReportSheet& sheet, int row, int column)
{
    for (const ReportSheet::Cell& cell : sheet.cells)
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

// The result comes back by value, yet valueTexts sets the raw-data status through it and expects
// the builder to change. It therefore has to act as a handle onto the builder's data, not as a
// detached copy.
ChannelConfigBlock FirstChannel(CDataFileBuilder& b)
{
    switch (b.GetModel()) {
    case Model::P1LcdRi: return b.P1LcdRi().Channel();
    case Model::P1Ri: return b.P1Ri().Channel();
    case Model::Tuvo: return b.Tuvo().Channel();
    case Model::P1Lcd: break;
    }
    // The P1Lcd case breaks to here so that the function returns on every path without a default
    // label, which leaves the compiler able to warn about a model that the switch does not name.
    return b.P1Lcd().Channel();
}

// A p1Lcd whose four alarm levels are on: HH 32, H 30, L 20, LL 18 (°C).
CDataFileBuilder AlarmedP1Lcd()
{
    CDataFileBuilder b(Model::P1Lcd);
    // The low four bits switch the levels on. Elsewhere in these tests 0x81 turns on extra high,
    // 0x88 extra low, and 0x80 leaves the four off. The limits themselves are the builder's
    // defaults.
    b.P1Lcd().Channel().SetAlarmConfig(0x8F);
    return b;
}

// Both stages of one listing: the cells per logger in selection order, and the rows after merging.
// Within a row, the text lists have one entry per selected logger, at the logger's place in the
// selection.
struct Listed
{
    QList<DataSeries> series;
    QList<DataRow> rows;
};

// Runs the two listing steps in the order they need. The results are held by value, so they
// outlive the local ReportTable.
Listed List(const OpenLoggers& l, const QList<int>& selection)
{
    const ReportTable report(l.settings, l.records, selection);
    Listed listed;
    // MergeRows works on what this call puts into the series, so it has to come first.
    report.CollectCells(listed.series);
    listed.rows = report.MergeRows(listed.series);
    return listed;
}
} // namespace

// Qt Test finds the tests through the private slots. A slot whose name ends in _data is not a test
// itself: it runs before the slot it is named after and supplies the rows that QFETCH reads. The
// column names and types there must match those in the QFETCH lines.
class TestReportTable : public QObject
{
    Q_OBJECT

private slots:
    void durationTexts_data()
    {
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<qint32>("factor");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("tripDuration");
        // 3725 s is 3600 + 120 + 5, so one hour, two minutes and five seconds. Below a day no day
        // part is printed in either form.
        QTest::newRow("below a day") << 3725 << 1 << "01:02:05" << "01:02:05";
        // 90061 s is 86400 + 3661. The two forms differ in the day part alone: one pads it to two
        // digits and the trip form does not.
        QTest::newRow("a day and more") << 90061 << 1 << "01d 01:01:01" << "1d 01:01:01";
        // 90 samples at 60 s are 5400 s, or an hour and a half. The trip text is left empty
        // because it is not compared for a factor other than 1.
        QTest::newRow("samples at an interval") << 90 << 60 << "01:30:00" << "";
        // 32767 x 86400 is 2831068800, above the signed 32-bit limit of 2147483647. The product
        // has to be formed in 64 bits, although both arguments are 32-bit values.
        QTest::newRow("product beyond 32 bits") << 32767 << 86400 << "32767d 00:00:00" << "";
        QTest::newRow("zero") << 0 << 1 << "00:00:00" << "00:00:00";
    }
    void durationTexts()
    {
        QFETCH(qint32, seconds);
        QFETCH(qint32, factor);
        QFETCH(QString, duration);
        QFETCH(QString, tripDuration);
        QCOMPARE(ReportTable::Sec2DurationText(seconds, factor), duration);
        // The trip form takes plain seconds and no factor, so it can be compared just where the
        // factor leaves the seconds unchanged.
        if (factor == 1)
            QCOMPARE(ReportTable::Sec2TripDurationText(seconds), tripDuration);
    }

    void zoneAndBatteryTexts_data()
    {
        // The code 0 is no logger here but selects the time-zone check; the other codes are passed
        // on to BatteryText as the logger model.
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Model 0: the time-zone byte.
        QTest::newRow("zone west, half hour") << 0 << 0x56 << "-5:30";
        // The zone rows agree on one layout: whole hours in the high four bits, quarter hours in
        // the low two, 0x04 for west and 0x08 for daylight saving. So 0x58 is five hours plus
        // daylight, 0x56 is minus five hours and two quarters, and 0x13 is one hour and three
        // quarters.
        QTest::newRow("zone daylight") << 0 << 0x58 << "+5:00 Daylight";
        QTest::newRow("zone quarter") << 0 << 0x13 << "+1:45";
        // The battery as the summary reports print it: the p1 families in the steps of their
        // battery picture, the reading as it is; the box loggers linear up to 3.00 V.
        QTest::newRow("p1Lcd 270") << 17 << 270 << "2.70V - 50%";
        QTest::newRow("p1Lcd 290") << 17 << 290 << "2.90V - 100%";
        // Above full charge the percentage stops at 100 while the voltage is still printed as
        // measured.
        QTest::newRow("p1Lcd 320") << 17 << 320 << "3.20V - 100%";
        // For the box logger, 150 of 300 hundredths of a volt gives 50%. In the next row the
        // voltage is capped too: a reading of 320 prints as 3.00V, unlike the p1Lcd just above.
        QTest::newRow("Tuvo 150") << 33 << 150 << "1.50V - 50%";
        QTest::newRow("Tuvo 320") << 33 << 320 << "3.00V - 100%";
        QTest::newRow("p1LcdRi 265") << 18 << 265 << "2.65V - 50%";
        QTest::newRow("p1LcdRi 229") << 18 << 229 << "2.29V - 0%";
        QTest::newRow("p1LcdRi 310") << 18 << 310 << "3.10V - 100%";
        QTest::newRow("p1Ri 250") << 16 << 250 << "2.50V - 0%";
        QTest::newRow("p1Ri 280") << 16 << 280 << "2.80V - 75%";
        QTest::newRow("p1Ri 320") << 16 << 320 << "3.20V - 100%";
    }
    void zoneAndBatteryTexts()
    {
        QFETCH(int, modelCode);
        QFETCH(int, value);
        QFETCH(QString, text);
        // One int column feeds both functions, so the value is narrowed here to the width each
        // takes: a byte for the zone, 16 bits for the battery.
        if (modelCode == 0)
            QCOMPARE(ReportTable::ZoneText(quint8(value)), text);
        else
            QCOMPARE(ReportTable::BatteryText(modelCode, quint16(value)), text);
    }

    // The headings depend on how many loggers are selected. One logger alone shows where its
    // sensor sits; with several, the serial number takes that place, except where both channels of
    // a logger measure temperature and would otherwise read the same.
    void headerLabels()
    {
        struct Case
        {
            const char* name;
            QList<CDataFileBuilder> loggers;
            bool celsius;
            QStringList channels;
        };
        CDataFileBuilder lightOnly(Model::P1LcdRi);
        lightOnly.P1LcdRi().SetStatusBit(kLightBit, true);
        CDataFileBuilder humidityAndLight(Model::P1LcdRi, "p1LcdRiH");
        humidityAndLight.P1LcdRi().SetStatusBit(kLightBit, true);
        // The labels of a multi-logger table start with the serial number, so each logger needs
        // its own for the headings to be told apart.
        const auto serial = [](Model m, const char* name, const char* s) {
            CDataFileBuilder b(m, QLatin1String(name));
            b.SetSerial(QLatin1String(s));
            return b;
        };
        const QList<Case> cases = {
            { "one p1Lcd", { CDataFileBuilder(Model::P1Lcd) }, true, { "Internal T.\u00b0C" } },
            { "one p1Lcd in F", { CDataFileBuilder(Model::P1Lcd) }, false, { "Internal T.\u00b0F" } },
            // With several loggers every column names its logger and its channel with the unit.
            { "two p1Lcd", { serial(Model::P1Lcd, "p1Lcd", "A1"), serial(Model::P1Lcd, "p1Lcd", "B2") }, true,
              { "A1 T.\u00b0C", "B2 T.\u00b0C" } },
            { "two probe loggers in F", { serial(Model::P1LcdRi, "p1LcdRiE", "E1"), serial(Model::P1Ri, "p1Ri", "R2") },
              false, { "E1 T.\u00b0F", "R2 T.\u00b0F" } },
            { "external probe", { CDataFileBuilder(Model::P1LcdRi, "p1LcdRiE") }, true, { "External T.\u00b0C" } },
            { "humidity", { CDataFileBuilder(Model::P1LcdRi, "p1LcdRiH") }, true,
              { "Internal T.\u00b0C", "Internal R.H.%" } },
            // Humidity and light: the humidity is listed, as the other sections do.
            { "humidity and light", { humidityAndLight }, true,
              { "Internal T.\u00b0C", "Internal R.H.%" } },
            { "light", { lightOnly }, true, { "Internal T.\u00b0C", "Internal Lux" } },
            { "two humidity", { serial(Model::P1LcdRi, "p1LcdRiH", "H1"), serial(Model::P1Ri, "p1RiH", "H2") },
              false, { "H1 T.\u00b0F", "H1 R.H.%", "H2 T.\u00b0F", "H2 R.H.%" } },
            { "high temperature", { CDataFileBuilder(Model::P1Ri, "p1HT") }, true,
              { "External T.\u00b0C", "Ambient T.\u00b0C" } },
            // Two cells per logger, so two labels per logger.
            { "two high temperature", { serial(Model::P1Ri, "p1HT", "T1"), serial(Model::P1Ri, "p1HT", "T2") },
              true, { "T1 T.\u00b0C", "T1 Ambient T.\u00b0C", "T2 T.\u00b0C", "T2 Ambient T.\u00b0C" } },
            { "one box logger", { CDataFileBuilder(Model::Tuvo) }, true, { "Internal T.\u00b0C", "External T.\u00b0C" } },
            { "two box loggers", { serial(Model::Tuvo, "Tuvo", "X1"), serial(Model::Tuvo, "Rilo", "X2") }, true,
              { "X1 Internal T.\u00b0C", "X1 External T.\u00b0C", "X2 Internal T.\u00b0C", "X2 External T.\u00b0C" } },
        };
        // A fresh OpenLoggers per case keeps the earlier cases' loggers out of All(), which would
        // otherwise switch a one-logger case to the multi-logger headings.
        for (const Case& c : cases) {
            OpenLoggers l;
            l.settings.modeCelsius = c.celsius;
            // No readings are added, so the headings and the column count must come from the
            // configuration alone.
            for (const CDataFileBuilder& b : c.loggers)
                l.Add(b);
            const ReportTable report(l.settings, l.records, l.All());
            const QList<DataSeries> series = report.Series();
            // The first series carries the headings of the whole table, not just those of its own
            // logger. Three fixed columns stand before the channels, which is also where the 3 in
            // the column count comes from.
            QCOMPARE(series.first().labels, QStringList({ "#", "Elapsed", "Time" }) + c.channels);
            QCOMPARE(report.ColumnCount(), 3 + int(c.channels.size()));
        }
    }

    void valueTexts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second");
        QTest::addColumn<QStringList>("firstTexts");
        QTest::addColumn<QStringList>("secondTexts");
        // A typed empty list, because the stream operator needs a QList<double> to match the
        // column type. In this table an empty second list means a logger with one channel.
        const QList<double> none;
        // Two decimals with rounding: 123.456 becomes 123.46, and -5.5 is filled up to -5.50.
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << false << QList<double> { 20.0, -5.5, 123.456 } << none
                               << QStringList { "20.00", "-5.50", "123.46" } << QStringList();
        // Raw-data mode lists the word the logger stored, every bit of it (20000 is 0x4E20, whose
        // low 14 bits would read 3616).
        QTest::newRow("p1Lcd raw: every bit") << 17 << "p1Lcd" << true << QList<double> { 1234.0, 20000.0 }
                                              << none << QStringList { "1234", "20000" } << QStringList();
        // The probe writes exactly -50.00 where it has no reading (it decodes nothing colder).
        QTest::newRow("probe marker") << 18 << "p1LcdRiE" << false << QList<double> { -49.99, -50.0, -300.0 } << none
                                      << QStringList { "-49.99", "-----", "-----" } << QStringList();
        // Every logger's marks read "-----", not only the p1LcdRi's.
        QTest::newRow("p1Lcd marker") << 17 << "p1LcdC" << false << QList<double> { 20.0, -300.0 } << none
                                      << QStringList { "20.00", "-----" } << QStringList();
        // -300 is the mark for no reading. -50.00 is an ordinary temperature for the internal
        // sensor, although the same value is a mark on the external probe, so the check has to
        // look at the kind of logger.
        QTest::newRow("marker") << 18 << "p1LcdRi" << false << QList<double> { -299.99, -300.0, -50.0 } << none
                                << QStringList { "-299.99", "-----", "-50.00" } << QStringList();
        // Raw values print as unsigned 16-bit words: -1 wraps to 65536 - 1, which is 65535.
        QTest::newRow("p1LcdRi raw: 16 bits") << 18 << "p1LcdRiH" << true << QList<double> { -1.0 }
                                              << QList<double> { 20000.0 } << QStringList { "65535" }
                                              << QStringList { "20000" };
        // Converted readings are padded on the left to five characters, so 5.25 gets one leading
        // space. The raw rows show no such padding, as with 123.
        QTest::newRow("humidity") << 18 << "p1LcdRiH" << false << QList<double> { 21.0 } << QList<double> { 5.25 }
                                  << QStringList { "21.00" } << QStringList { " 5.25" };
        // The name "light" is not a logger kind; the test replaces it with a p1LcdRi that has the
        // light bit set. Light is reduced to 16 bits: 98765 - 65536 is 33229. It is padded to five
        // characters like the other readings, but has no decimals.
        QTest::newRow("light") << 18 << "light" << false << QList<double> { 21.0, 21.0 }
                               << QList<double> { 1234.0, 98765.0 } << QStringList { "21.00", "21.00" }
                               << QStringList { " 1234", "33229" };
        QTest::newRow("ambient sensor") << 16 << "p1HT" << false << QList<double> { 150.0 } << QList<double> { 35.5 }
                                        << QStringList { "150.00" } << QStringList { "35.50" };
        QTest::newRow("box logger") << 33 << "Tuvo" << false << QList<double> { -18.0 } << QList<double> { 4.0 }
                                    << QStringList { "-18.00" } << QStringList { " 4.00" };
        QTest::newRow("box logger raw") << 33 << "Tuvo" << true << QList<double> { 40000.0 }
                                        << QList<double> { 123.0 } << QStringList { "40000" }
                                        << QStringList { "123" };
    }
    void valueTexts()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(bool, raw);
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        QFETCH(QStringList, firstTexts);
        QFETCH(QStringList, secondTexts);

        const bool light = name == QLatin1String("light");
        CDataFileBuilder b(Model(model), light ? QStringLiteral("p1LcdRi") : name);
        if (light)
            b.P1LcdRi().SetStatusBit(kLightBit, true);
        // The raw status and the light bit are part of the configuration, so both are set before
        // the builder is handed to Add.
        if (raw)
            FirstChannel(b).SetAlarmStatus(ChannelConfigBlock::kStatusRawData);
        QList<QList<double>> channels { first };
        // Appended just when there are values, so that a one-channel logger is added with one list
        // and not with an additional empty one.
        if (!second.isEmpty())
            channels << second;
        OpenLoggers l;
        l.Add(b, channels);
        const Listed listed = List(l, l.All());
        QCOMPARE(FirstTexts(listed.series.first().channel0), firstTexts);
        const DataSeries& s = listed.series.first();
        // Second-sensor cells are stored in a different list depending on the logger: channel2
        // when the series says group 2, channel3 for the box logger, otherwise channel1. With one
        // channel, the list picked here is expected to be empty.
        const QList<DataCell>& other = s.secondGroup == 2 ? s.channel2 : model == 33 ? s.channel3 : s.channel1;
        QCOMPARE(FirstTexts(other), secondTexts);
    }

    void alarmColours_data()
    {
        // The values are in the display unit while the limits are stored in °C. A reading equal to
        // a limit already counts as an alarm, on the high and the low side alike.
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("level");
        QTest::newRow("at high") << true << 30.0 << "H";
        QTest::newRow("between high and extra high") << true << 31.99 << "H";
        // At 32.0 both high limits are reached and the outer one decides; at 31.99 it is still the
        // inner one. The low side works the same way at 18.0.
        QTest::newRow("at extra high") << true << 32.0 << "HH";
        QTest::newRow("above extra high") << true << 40.0 << "HH";
        QTest::newRow("inside") << true << 25.0 << "";
        QTest::newRow("at low") << true << 20.0 << "L";
        QTest::newRow("at extra low") << true << 18.0 << "LL";
        QTest::newRow("below extra low") << true << -5.0 << "LL";
        // The limit of 30 °C is 86 °F. A reading of 86 is coloured and 85.9 in the next row is
        // not, so the limit has to be converted before the comparison; against a plain 30 both
        // would be far above it.
        QTest::newRow("F at high") << false << 30.0 * 9 / 5 + 32 << "H";
        QTest::newRow("F just below high") << false << 30.0 * 9 / 5 + 32 - 0.1 << "";
        QTest::newRow("F at extra low") << false << 18.0 * 9 / 5 + 32 << "LL";
    }
    void alarmColours()
    {
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(QString, level);
        OpenLoggers l;
        l.settings.modeCelsius = celsius;
        l.Add(AlarmedP1Lcd(), { { value } });
        // The colours are taken from the settings, so the test follows the configured values. The
        // empty name stands for a reading within the limits, which is black.
        const QMap<QString, QColor> colours { { "HH", l.settings.alarmHHColor }, { "H", l.settings.alarmHColor },
                                              { "L", l.settings.alarmLColor }, { "LL", l.settings.alarmLLColor },
                                              { "", QColor(Qt::black) } };
        QCOMPARE(List(l, l.All()).series.first().channel0.first().colours.value(0), colours.value(level));
    }

    void alarmColoursOnlyWhereTheyApply()
    {
        // Five loggers are opened together and then listed one at a time. Add returns the index
        // that selects a logger in the table.
        OpenLoggers l;
        // Extra-low on at 18 °C, and so on the humidity and light blocks.
        CDataFileBuilder probe(Model::P1LcdRi, "p1LcdRiE");
        probe.P1LcdRi().Channel().SetAlarmConfig(0x88);
        // Both values lie below the extra-low limit of 18. -49.99 is a real reading and gets the
        // colour; -50.00 is the probe's mark for no reading and stays black, so the mark has to be
        // recognised before the limits are applied.
        const int e = l.Add(probe, { { -49.99, -50.0 } });
        CDataFileBuilder off = AlarmedP1Lcd();
        // Replaces the 0x8F that AlarmedP1Lcd set. 100.0 is far above the extra-high limit of 32,
        // so black here shows that the switched-off levels are ignored.
        off.P1Lcd().Channel().SetAlarmConfig(0x80);
        const int o = l.Add(off, { { 100.0 } });
        CDataFileBuilder box(Model::Tuvo);
        // Both channels get 40.0, above the extra-high limit, yet just the first is expected in
        // colour.
        box.Tuvo().Channel().SetAlarmConfig(0x8F);
        const int t = l.Add(box, { { 40.0 }, { 40.0 } });
        CDataFileBuilder raw = AlarmedP1Lcd();
        // The four levels stay on and 40.0 would exceed the highest, but a raw word is not a
        // temperature and must not be compared with a limit in °C.
        raw.P1Lcd().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusRawData);
        const int r = l.Add(raw, { { 40.0 } });
        CDataFileBuilder humidity(Model::P1Ri, "p1RiH");
        humidity.P1Ri().IntHum().SetAlarmConfig(0x81); // extra high 90 %
        const int h = l.Add(humidity, { { 20.0 }, { 90.0 } });

        for (int index : { e, o, t, r, h }) {
            const Listed listed = List(l, { index });
            const DataSeries& s = listed.series.first();
            const QColor black(Qt::black);
            if (index == e) {
                QCOMPARE(s.channel0.at(0).colours.value(0), l.settings.alarmLLColor); // valid, coloured
                QCOMPARE(s.channel0.at(1).colours.value(0), black);                   // marker, never
            } else if (index == t) {
                QCOMPARE(s.channel0.at(0).colours.value(0), l.settings.alarmHHColor);
                QCOMPARE(s.channel3.at(0).colours.value(0), black); // external probe: no colour
            } else if (index == h) {
                // Humidity limits are used as they are, in %.
                QCOMPARE(s.channel1.at(0).colours.value(0), l.settings.alarmHHColor);
            } else {
                QCOMPARE(s.channel0.at(0).colours.value(0), black); // levels off; raw readings
            }
        }
    }

    void bookmarks()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1LcdRi, "p1LcdRiH");
        b.P1LcdRi().SetNbBookmarks(2);
        // The first argument is the bookmark's slot and the second the sample it marks, counted
        // from zero. Slots 0 and 1 therefore mark the second and third samples.
        b.P1LcdRi().SetBookmark(0, 1);
        b.P1LcdRi().SetBookmark(1, 2);
        l.Add(b, { { 20.0, 21.0, -300.0 }, { 50.0, 51.0, 52.0 } });
        const Listed listed = List(l, l.All());
        // A bookmark belongs to the record and not to a channel, so both channels show the arrows
        // at the same rows. They are put around the finished text, which is why a missing reading
        // keeps its dashes inside them.
        QCOMPARE(FirstTexts(listed.series.first().channel0),
                 QStringList({ "20.00", "--> 21.00 <--", "--> ----- <--" }));
        QCOMPARE(FirstTexts(listed.series.first().channel1),
                 QStringList({ "50.00", "--> 51.00 <--", "--> 52.00 <--" }));

        // Raw readings carry no marks.
        OpenLoggers rawLoggers;
        CDataFileBuilder raw(Model::P1Lcd);
        raw.P1Lcd().SetNbBookmarks(1);
        // The first sample is bookmarked, so the plain "123" below comes from the raw mode and not
        // from a missing bookmark.
        raw.P1Lcd().SetBookmark(0, 0);
        raw.P1Lcd().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusRawData);
        rawLoggers.Add(raw, { { 123.0 } });
        QCOMPARE(FirstTexts(List(rawLoggers, rawLoggers.All()).series.first().channel0), QStringList({ "123" }));
    }

    void mergeByTime()
    {
        OpenLoggers l;
        // The default spacing is one minute. With the second logger starting 30 s later, the
        // samples fall at 0 and 60 s and at 30 and 90 s, so no two share a time and four rows
        // result.
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.0 } });
        CDataFileBuilder later(Model::P1Lcd);
        later.SetRecStart(kStart.addSecs(30));
        l.Add(later, { { 30.0, 31.0 } });
        const Listed listed = List(l, l.All());
        QCOMPARE(listed.rows.size(), 4);
        // Stands in a row for a logger that has no sample at that time.
        const QString dash = ReportTable::Placeholder();
        const QList<QStringList> expected { { "20.00", dash }, { dash, "30.00" }, { "21.00", dash }, { dash, "31.00" } };
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(listed.rows.at(r).texts0, expected.at(r));
            QCOMPARE(listed.rows.at(r).time, kStart.addSecs(30 * r));
            // Elapsed time is kept as a date and time counted from a fixed base, so the difference
            // from that base gives the seconds since the earliest start.
            QCOMPARE(ReportTime::ElapsedBase().secsTo(listed.rows.at(r).elapsed), 30 * r);
        }
        // The first row alone carries the headings; they are left empty on the row after it.
        QCOMPARE(listed.rows.first().labels, listed.series.first().labels);
        QVERIFY(listed.rows.at(1).labels.isEmpty());
    }

    void mergeByRecordNumber()
    {
        OpenLoggers l;
        // Added with an OR so that the other display options in the same word stay as they are.
        l.settings.dataStatus |= ReportTable::ByRecordNumber;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.0, 22.0 } });
        CDataFileBuilder other(Model::P1Lcd);
        // An earlier start and a longer interval than the first logger's make it visible below
        // which logger supplies the time and which the step.
        other.SetInterval(120).SetRecStart(kStart.addSecs(-3600));
        l.Add(other, { { 30.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const Listed listed = List(l, l.All());
        // The longest logger sets the number of rows. Where the shorter one has run out, its place
        // holds the placeholder.
        QCOMPARE(listed.rows.size(), 3);
        QCOMPARE(listed.rows.at(0).texts0, QStringList({ "20.00", "30.00" }));
        QCOMPARE(listed.rows.at(2).texts0, QStringList({ "22.00", ReportTable::Placeholder() }));
        // The earliest time of the row; elapsed steps by the last logger's interval.
        QCOMPARE(listed.rows.at(0).time, kStart.addSecs(-3600));
        // Two steps of 120 s from the second logger. The first logger's default minute would give
        // 120.
        QCOMPARE(ReportTime::ElapsedBase().secsTo(listed.rows.at(2).elapsed), 240);
        // Lined up by record number, several loggers have no common time column.
        const ReportSheet sheet = report.DataSheet(listed.rows, 0);
        // Row 0 of the sheet holds the headings, so the three records are in rows 1 to 3. The time
        // cells exist but are blank, although the merged rows do hold a time.
        for (int row = 1; row <= 3; ++row)
            QCOMPARE(CellAt(sheet, row, 2)->text, QString());
    }

    // Lined up by record number, the elapsed time steps by the last logger's record spacing: a
    // light logger's records lie two intervals apart.
    void mergeByRecordNumberAtTheRecordSpacing()
    {
        OpenLoggers l;
        l.settings.dataStatus |= ReportTable::ByRecordNumber;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.0, 22.0 } });
        CDataFileBuilder light(Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        // Temperature and light alternate in this list, so six values make three records.
        light.SetInterval(60).SetValues({ 30.0, 300, 31.0, 310, 32.0, 320 });
        // The readings come from the values stored in the builder rather than from channel lists
        // passed in, so this takes the path that splits the words into channels.
        l.AddDecoded(light);
        const Listed listed = List(l, l.All());
        QCOMPARE(listed.rows.size(), 3);
        // One record is two intervals of 60 s, so the elapsed time is 120 s at the second row and
        // 240 s at the third. Stepping by the bare interval would halve both.
        QCOMPARE(ReportTime::ElapsedBase().secsTo(listed.rows.at(1).elapsed), 120);
        QCOMPARE(ReportTime::ElapsedBase().secsTo(listed.rows.at(2).elapsed), 240);
    }

    // Each logger keeps its own column whatever the others have: a p2 record in between, a
    // logger without a second channel next to one with it.
    void oneTextPerLoggerInMixedSelections()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("A"), { { 20.0, 21.0 } });
        // This kind of record is not listed in the table. It gets no heading, but it keeps its
        // place in the lists of texts so that the indexes of the loggers after it still fit.
        l.AddP2();
        l.Add(CDataFileBuilder(Model::P1Ri, "p1RiH").SetSerial("C"), { { 22.0, 23.0 }, { 55.0, 56.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const Listed listed = List(l, l.All());
        QCOMPARE(listed.series.first().labels,
                 QStringList({ "#", "Elapsed", "Time", "A T.\u00b0C", "C T.\u00b0C", "C R.H.%" }));
        QCOMPARE(listed.rows.size(), 2);
        // The middle entry is an empty string and not the placeholder: the placeholder is for a
        // listed logger without a sample in this row.
        QCOMPARE(listed.rows.at(1).texts0, QStringList({ "21.00", "", "23.00" }));
        QCOMPARE(listed.rows.at(1).texts1, QStringList({ "", "", "56.00" }));
        QCOMPARE(listed.rows.at(1).texts2, QStringList({ "", "", "" }));
        // The colours run parallel to the texts and must have the same length, including the
        // places of loggers that have nothing in that channel.
        QCOMPARE(listed.rows.at(1).colours1.size(), 3);
        QVERIFY(listed.series.at(1).channel0.isEmpty());

        const ReportSheet sheet = report.DataSheet(listed.rows, 0);
        // Columns 0 to 2 are the fixed ones. The unlisted record takes up none, so logger C's
        // temperature follows A's directly in column 4 although C is third in the selection.
        QCOMPARE(CellAt(sheet, 2, 3)->text, QStringLiteral("21.00"));
        QCOMPARE(CellAt(sheet, 2, 4)->text, QStringLiteral("23.00"));
        QCOMPARE(CellAt(sheet, 2, 5)->text, QStringLiteral("56.00"));
        // The six columns end at 5. A cell here would mean that an empty entry had been given a
        // column of its own.
        QVERIFY(!CellAt(sheet, 2, 6));

        const QList<SectionEntry> entries = report.ConfigEntries();
        QCOMPARE(entries.size(), 15); // rows of the first logger's model
        for (const SectionEntry& entry : entries) {
            QCOMPARE(entry.values.size(), 3);
            QCOMPARE(entry.values.at(1), QString());
        }
        QCOMPARE(Find(entries, "Serial Number:")->values, QStringList({ "A", "", "C" }));
        // The second list holds the unit of the second channel, again with one entry per logger.
        // It is empty for a logger that has no such channel.
        QCOMPARE(Find(entries, "Temp. Unit:")->values2, QStringList({ "", "", "%R.H." }));
    }

    // A logger without samples neither hides the others' rows nor moves their texts.
    void loggerWithoutSamples()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("EMPTY"));
        l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("FULL"), { { 20.0, 21.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        const Listed listed = List(l, l.All());
        QCOMPARE(listed.rows.size(), 2);
        // A logger of a listed kind without samples shows the placeholder in each row. Being first
        // in the selection, it would empty the table if the rows were driven by the first logger.
        QCOMPARE(listed.rows.at(0).texts0, QStringList({ ReportTable::Placeholder(), "20.00" }));
        // Two samples a minute apart: one minute from the first to the last.
        QCOMPARE(Find(report.ConfigEntries(), "Recording Duration:")->values,
                 QStringList({ "", "000d 00h01m00s" }));

        // Alone, it lists nothing.
        const Listed alone = List(l, { 0 });
        QVERIFY(alone.rows.isEmpty());
        QVERIFY(alone.series.first().channel0.isEmpty());
    }

    void elapsedCountsDaysFromSeconds_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("lastElapsed");
        QTest::newRow("minutes") << 60 << 3 << "000 00:02:00";
        // 26 samples span 25 intervals of one hour, which makes one day and one hour.
        QTest::newRow("past a day") << 3600 << 26 << "001 01:00:00";
        // 401 daily samples span 400 days. A day count taken from a calendar day of the year would
        // start over within that range, so the days must be worked out from the seconds.
        QTest::newRow("past a year") << 86400 << 401 << "400 00:00:00";
    }
    void elapsedCountsDaysFromSeconds()
    {
        QFETCH(int, interval);
        QFETCH(int, samples);
        QFETCH(QString, lastElapsed);
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd).SetInterval(quint32(interval)), { Ramp(samples) });
        const ReportTable report(l.settings, l.records, l.All());
        const Listed listed = List(l, l.All());
        const ReportSheet sheet = report.DataSheet(listed.rows, 0);
        // The headings take row 0, so the nth sample is in row n, and the number printed there
        // also starts at 1.
        QCOMPARE(CellAt(sheet, samples, 0)->text, QString::number(samples));
        QCOMPARE(CellAt(sheet, samples, 1)->text, lastElapsed);
        // The first sample is taken at the start itself, so the last one lies samples - 1
        // intervals later. The product is formed in 64 bits, as addSecs takes it.
        QCOMPARE(CellAt(sheet, samples, 2)->text,
                 kStart.addSecs(qint64(interval) * (samples - 1)).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    }

    // The time column is the local wall clock, across the zone's daylight-saving changes.
    void timesFollowTheLocalClock_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QStringList>("times");
        // These rows need a local time zone that goes from 02:00 to 03:00 on this date. An hour of
        // real time after 01:30 then reads 03:30, and 02:30 does not occur.
        QTest::newRow("spring") << QDateTime(QDate(2024, 3, 31), QTime(0, 30))
                                << QStringList { "31/03/2024 00:30:00", "31/03/2024 01:30:00",
                                                 "31/03/2024 03:30:00", "31/03/2024 04:30:00" };
        // The clock is set back from 03:00 to 02:00, so 02:30 comes up twice, an hour of real time
        // apart. Adding hours to the printed time instead of to the instant would miss this.
        QTest::newRow("autumn") << QDateTime(QDate(2024, 10, 27), QTime(1, 30))
                                << QStringList { "27/10/2024 01:30:00", "27/10/2024 02:30:00",
                                                 "27/10/2024 02:30:00", "27/10/2024 03:30:00" };
    }
    void timesFollowTheLocalClock()
    {
        QFETCH(QDateTime, start);
        QFETCH(QStringList, times);
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd).SetInterval(3600).SetRecStart(start), { Ramp(4) });
        const ReportTable report(l.settings, l.records, l.All());
        const Listed listed = List(l, l.All());
        const ReportSheet sheet = report.DataSheet(listed.rows, 0);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(CellAt(sheet, r + 1, 2)->text, times.at(r));
            // Compared as instants, which tells apart the two autumn rows that have the same text.
            QCOMPARE(listed.rows.at(r).time, start.addSecs(3600 * r));
        }
    }

    void configRows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("calibrationOption"); // -1: no due date; else the option byte bit 5
        QTest::addColumn<int>("rows");
        // Fifteen rows are common to the models tested here. The p1Ri and p1LcdRi add a
        // description, which makes 16, and a due date that is set and not hidden makes 17.
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << -1 << 15;
        QTest::newRow("box logger") << 33 << "Tuvo" << -1 << 15;
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << -1 << 16;
        QTest::newRow("p1LcdRi, due date") << 18 << "p1LcdRi" << 0 << 17;
        QTest::newRow("p1Ri, due date") << 16 << "p1Ri" << 0 << 17;
        QTest::newRow("p1Ri, due date hidden") << 16 << "p1Ri" << 1 << 16;
    }
    void configRows()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, calibrationOption);
        QFETCH(int, rows);
        CDataFileBuilder b { Model(model), name };
        // With -1 no due date is set at all, and the row must then be left out rather than shown
        // blank.
        if (calibrationOption >= 0) {
            const QDate due(2025, 11, 5);
            if (model == 18)
                b.P1LcdRi().SetCalDue(due);
            else
                b.P1Ri().SetCalDue(due);
            // 0xA0 is 0x80 with bit 5 added. That bit hides the due date although one has been
            // set, so the count drops back to 16.
            if (calibrationOption)
                (model == 18 ? b.P1LcdRi().Channel() : b.P1Ri().Channel()).SetAlarmConfig(0xA0);
        }
        OpenLoggers l;
        l.Add(b);
        const ReportTable report(l.settings, l.records, l.All());
        const QList<SectionEntry> entries = report.ConfigEntries();
        QCOMPARE(entries.size(), rows);
        QStringList labels { "Device Name:", "Serial Number:", "Time Zone:", "Firmware Version:" };
        if (model == 16 || model == 18)
            labels << "Description:";
        labels << "Trip Number:" << "Trips Remaining:" << "Temp. Unit:" << "Temp. Range:" << "Battery:"
               << "Total Records:" << "Sampling Rate:" << "Start Delay:" << "Start Time:" << "Stop Time:"
               << "Recording Duration:";
        if (rows == 17)
            labels << "Calibration Due:";
        QCOMPARE(Labels(entries), labels);
        // The due date comes last, after the recording duration, and is printed with a four-digit
        // year.
        if (rows == 17)
            QCOMPARE(entries.last().values, QStringList({ "05/11/2025" }));
        const ReportSheet sheet = report.ConfigSheet(entries, 0);
        // A title above and a closing row below add two to the entries. The sheet starts at row 0
        // here, so the next free row equals the row count.
        QCOMPARE(sheet.rowCount, rows + 2);
        QCOMPARE(sheet.nextRow, rows + 2);
    }

    void configValues()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Lcd);
        // A reference into the builder, so the settings made through it are in place when b is
        // passed to Add below.
        P1LcdConfigBlock& h = b.P1Lcd();
        h.SetGmtCode(0x56);
        h.SetCurrentTrip(3);
        // The trips remaining are the difference of these two: 10 - 3 gives 7.
        h.SetMaxTrip(10);
        h.Channel().SetRangeMin(-40);
        h.Channel().SetRangeMax(85);
        h.SetVBatt(270);
        h.SetStartDelay(5400);
        // The stop time is shown just when its mode bit is set. The first logger has this bit and
        // the second has the one for the start time, so each of the two rows shows one date and
        // one "Parameter not set".
        h.SetStatusBit(P1LcdConfigBlock::kStatusStopTimeMode, true);
        h.SetRecStopTime(CBcdDateTime::DateTime2Bcd(kStart.addDays(2)));
        l.Add(b.SetSerial("S-1"), { Ramp(100) });
        CDataFileBuilder ri(Model::P1Ri, "p1RiH");
        ri.P1Ri().SetGmtCode(0x58);
        // This value means no fixed number of trips and prints as "Multiple"; no subtraction is
        // made with it.
        ri.P1Ri().SetMaxTrip(0xFFFF);
        ri.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusFahrenheit, true);
        ri.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusStartTimeMode, true);
        // Two channels of three readings each are six values but three records. The record count
        // and the duration of two minutes are both based on the records.
        l.Add(ri.SetSerial("S-2"), { Ramp(3), Ramp(3) });

        const QList<SectionEntry> entries = ReportTable(l.settings, l.records, l.All()).ConfigEntries();
        // Each list holds one text per logger in selection order, so a pair also shows that the
        // two loggers' values are not mixed up.
        const QList<QPair<QString, QStringList>> expected {
            { "Serial Number:", { "S-1", "S-2" } },
            { "Time Zone:", { "GMT:-5:30 ", "GMT:+5:00 Daylight " } },
            { "Firmware Version:", { "4.03", "5.10A" } },
            { "Trip Number:", { "3", "0" } },
            { "Trips Remaining:", { "7", "Multiple" } },
            // The second logger shows Fahrenheit itself; the table's values are in Celsius.
            { "Temp. Unit:", { "Celsius", "Fahrenheit (logger's setting)" } },
            { "Temp. Range:", { "-40 to +85\u00b0C", "-40 to +80\u00b0C" } },
            { "Battery:", { "2.70V - 50%", "3.00V - 100%" } },
            // Records: the second logger's six values are three records of two.
            { "Total Records:", { "100", "3" } },
            { "Start Delay:", { "01:30:00", "0 sec" } },
            { "Start Time:", { "Parameter not set", "05/03/24 10:00" } },
            { "Stop Time:", { "07/03/24 10:00", "Parameter not set" } },
            { "Recording Duration:", { "000d 01h39m00s", "000d 00h02m00s" } },
        };
        for (const auto& row : expected) {
            const SectionEntry* entry = Find(entries, row.first);
            // Stops with the missing label's name before the pointer is used.
            QVERIFY2(entry, qPrintable(row.first));
            QCOMPARE(entry->values, row.second);
        }

        // In °F the range follows the display unit.
        l.settings.modeCelsius = false;
        // A new table is built after the unit has changed. 85 °C becomes 185 °F, while -40 is the
        // same on both scales and so stays as it is.
        QCOMPARE(Find(ReportTable(l.settings, l.records, { 0 }).ConfigEntries(), "Temp. Range:")->values,
                 QStringList({ "-40 to +185\u00b0F" }));
    }

    void samplingRate_data()
    {
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<QString>("text");
        // Below a minute the rate is given in seconds. From 60 s on it takes the clock form, with
        // a day part once a day is passed: 90000 s is 86400 + 3600.
        QTest::newRow("seconds") << 30u << "30 sec";
        QTest::newRow("a minute") << 60u << "00:01:00";
        QTest::newRow("more than a day") << 90000u << "01d 01:00:00";
    }
    void samplingRate()
    {
        QFETCH(quint32, interval);
        QFETCH(QString, text);
        OpenLoggers l;
        // No samples are added: the rate comes from the configuration and is shown for an empty
        // recording too.
        l.Add(CDataFileBuilder(Model::Tuvo).SetInterval(interval));
        QCOMPARE(Find(ReportTable(l.settings, l.records, l.All()).ConfigEntries(), "Sampling Rate:")->values,
                 QStringList({ text }));
    }

    void recordingDuration_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("text");
        // From the first to the last sample decoded, as the trip duration: 100 samples last 99
        // intervals; a value short of one record is no sample.
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << 100 << "000d 01h39m00s";
        // 200 values in records of two are 100 samples. These span 99 minutes, the same as the 100
        // single values in the row above.
        QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << 200 << "000d 01h39m00s";
        // A single value does not fill a record of two, so there is no first or last sample and
        // the text is empty rather than zero.
        QTest::newRow("shorter than one record") << 18 << "p1LcdRiH" << 1 << "";
        // A temperature and a light word a record, records two intervals apart.
        QTest::newRow("p1LcdRi light") << 18 << "p1LcdRiL" << 200 << "000d 03h18m00s";
        QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << 200 << "000d 01h39m00s";
        QTest::newRow("p1Ri, both sensors") << 16 << "p1HT" << 200 << "000d 01h39m00s";
        // With an hourly interval, 8784 samples span 8783 hours. That is 365 days, or 8760 hours,
        // plus 23.
        QTest::newRow("a year") << 17 << "p1Lcd" << 8784 << "365d 23h00m00s";
    }
    void recordingDuration()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, values);
        QFETCH(QString, text);
        CDataFileBuilder b { Model(model), name };
        // The values are stored as one flat list and not yet divided into channels. How many make
        // up a record follows from the configuration when AddDecoded reads them.
        b.SetValues(QList<double>(values, 20.0));
        // The high-temperature kind's records of two temperatures (not the one-channel layout).
        if (name == QLatin1String("p1HT"))
            b.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
        // The value count singles out the "a year" row, the one that needs an hourly interval; the
        // others keep the default of a minute.
        if (values == 8784)
            b.SetInterval(3600);
        OpenLoggers l;
        l.AddDecoded(b);
        QCOMPARE(Find(ReportTable(l.settings, l.records, l.All()).ConfigEntries(), "Recording Duration:")->values,
                 QStringList({ text }));
    }

    void secondChannelEntries_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<QStringList>("unit");
        QTest::addColumn<QStringList>("range");
        // When the second channel measures something other than temperature, the unit label names
        // both quantities. The first channel's text goes to values and the second's to values2.
        QTest::newRow("humidity") << 18 << "p1LcdRiH" << "Temp. Unit: / Hum. Unit:"
                                  << QStringList { "Celsius", "%R.H." }
                                  << QStringList { "-40 to +80\u00b0C", "0 to 100%R.H." };
        QTest::newRow("humidity and light") << 18 << "p1LcdRiH+light" << "Temp. Unit: / Hum. Unit:"
                                            << QStringList { "Celsius", "%R.H." }
                                            << QStringList { "-40 to +80\u00b0C", "0 to 100%R.H." };
        // The upper end of the light range is the 10000 that the test sets itself. With humidity
        // on as well, in the row above, that limit is set but the humidity range is the one shown.
        QTest::newRow("light") << 18 << "light" << "Temp. Unit: / Lux Unit:" << QStringList { "Celsius", "Lux" }
                               << QStringList { "-40 to +80\u00b0C", "0 to 10000Lux" };
        // Both sensors measure temperature, so the label stays the short one although there are
        // two units and two ranges.
        QTest::newRow("ambient sensor") << 16 << "p1HT" << "Temp. Unit:" << QStringList { "Celsius", "Celsius" }
                                        << QStringList { "-40 to +80\u00b0C", "-40 to +80\u00b0C" };
        QTest::newRow("temperature only") << 16 << "p1Ri" << "Temp. Unit:" << QStringList { "Celsius", "" }
                                          << QStringList { "-40 to +80\u00b0C", "" };
    }
    void secondChannelEntries()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QString, unitLabel);
        QFETCH(QStringList, unit);
        QFETCH(QStringList, range);
        const bool light = name == QLatin1String("light");
        const bool humidityAndLight = name == QLatin1String("p1LcdRiH+light");
        // "light" and "p1LcdRiH+light" are names made up for this table. They are turned back into
        // real kinds here, and the light bit below makes the difference.
        CDataFileBuilder b(Model(model), light ? QStringLiteral("p1LcdRi") : humidityAndLight ? QStringLiteral("p1LcdRiH") : name);
        if (light || humidityAndLight) {
            b.P1LcdRi().SetStatusBit(kLightBit, true);
            b.P1LcdRi().IntLight().SetRangeMax(10000);
        }
        OpenLoggers l;
        l.Add(b);
        const QList<SectionEntry> entries = ReportTable(l.settings, l.records, l.All()).ConfigEntries();
        // Four device rows, the description and two trip rows come before it. The index holds for
        // the p1Ri and p1LcdRi alone; models without a description have the unit one row higher.
        const int unitRow = 7; // after the description
        QCOMPARE(entries.at(unitRow).label, unitLabel);
        // value(0) gives an empty string when there is no second list, which is what the
        // temperature-only row expects.
        QCOMPARE(QStringList({ entries.at(unitRow).values.value(0), entries.at(unitRow).values2.value(0) }), unit);
        QCOMPARE(QStringList({ entries.at(unitRow + 1).values.value(0), entries.at(unitRow + 1).values2.value(0) }),
                 range);
        // Rows that describe the device and not a channel have no second part.
        QVERIFY(entries.at(0).values2.isEmpty());
    }

    void otherModelFirst()
    {
        OpenLoggers l;
        // Added first on purpose: the configuration rows follow the first selected logger's model,
        // and this kind has none, so the p1Lcd after it does not bring them back.
        l.AddP2();
        l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("B"), { { 20.0 } });
        const ReportTable report(l.settings, l.records, l.All());
        QVERIFY(report.ConfigEntries().isEmpty());
        const ReportSheet config = report.ConfigSheet({}, 0);
        QCOMPARE(config.nextRow, 2);
        QCOMPARE(config.cells.size(), 2); // title and closing row
        // With no value columns to stretch across, the title and closing rows must still span one
        // column and not zero.
        QCOMPARE(config.cells.first().columnSpan, 1);
        QCOMPARE(config.cells.last().columnSpan, 1);
        // The other loggers are still listed, in their own columns.
        const Listed listed = List(l, l.All());
        QCOMPARE(listed.rows.size(), 1);
        const ReportSheet data = report.DataSheet(listed.rows, 0);
        // The data part does not depend on the first logger. The p1Lcd's values begin in column 3,
        // directly after the fixed columns.
        QCOMPARE(CellAt(data, 1, 3)->text, QStringLiteral("20.00"));
        QCOMPARE(CellAt(data, 0, 0)->columnSpan, 1);
    }

    void invalidSelection()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd));
        QVERIFY(ReportTable(l.settings, l.records, {}).IsEmpty());
        // An invalid first index empties the whole table, even with a valid one after it. Invalid
        // indexes further on are dropped one by one, so { 0, 7, -3 } leaves one logger.
        QVERIFY(ReportTable(l.settings, l.records, { -1, 0 }).IsEmpty());
        QCOMPARE(ReportTable(l.settings, l.records, { 0, 7, -3 }).LoggerCount(), 1);
    }

};

// Creates an application object without a GUI, which is enough here because the colours are
// compared as plain values and nothing is drawn. The class is declared in a source file, so the
// generated moc code has to be included below it.
QTEST_GUILESS_MAIN(TestReportTable)
#include "tst_reporttable.moc"
