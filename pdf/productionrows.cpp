/*
 * Builds the text rows of the production documents as strings, the cells of a row divided by a bar
 * between tabs. Configuration rows are read from a logger's header block, chosen by the record's
 * model code; quality rows come from one line of the production log, split into columns first. The
 * statement tables start from default sizes and are shaped by the device name, whose tests run in
 * a fixed order, so moving a branch can change the accuracy stated for a logger. No state is kept
 * between calls, and an unknown model, a short log row or an empty serial list gives no rows.
 */
#include "pdf/productionrows.h"

#include "loggers/headers/loggerentry.h"
#include "presentation/reporttable.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "pdf/pdfmarkup.h"
#include "pdf/reportrows.h"

namespace {

// Compile-time constants, so that they can stand as case labels in ConfigurationRows.
constexpr quint16 kP1Ri = P1RiConfigBlock::kModelCode;
constexpr quint16 kP1Lcd = P1LcdConfigBlock::kModelCode;
constexpr quint16 kP1LcdRi = P1LcdRiConfigBlock::kModelCode;
// Interface language whose dates read year first.
constexpr int kJapanese = 9;


// For a p1LcdRi the humidity flag decides before the name does. For a p1Ri the high-temperature
// endings are tested before "Ri", since a name such as "p1RiHT" holds both and would otherwise be
// listed as an internal sensor. A name that matches nothing, like any other model, falls through
// to the single-use text.
QString DeviceType(quint16 model, const QString& name, bool humidity)
{
    if (model == kP1LcdRi) {
        if (humidity)
            return ProductionRows::tr("Multi-use Temp/Hum");
        return name.endsWith(QLatin1String("RiE")) ? ProductionRows::tr("Multi-use Ext.Temp.")
                                                   : ProductionRows::tr("Multi-use Int.Temp.");
    }
    if (model == kP1Ri) {
        if (name.endsWith(QLatin1String("HT")) || name.endsWith(QLatin1String("KR High T")))
            return ProductionRows::tr("Multi-use High Temp.");
        if (name.contains(QLatin1String("Ri")))
            return humidity ? ProductionRows::tr("Multi-use Int.Temp/Hum") : ProductionRows::tr("Multi-use Int.Temp.");
    }
    return ProductionRows::tr("Single use Int.Temp.");
}

// Block is the header type of one model; it has to offer the getters and the kStatus constants
// used here under the same names. The rows come out in the order in which the table shows them.
template <class Block>
QStringList HeaderRows(const Block& h, const LoggerEntry& record, bool celsius, int language)
{
    const quint16 model = record.m_modelCode;
    const QString name = h.DeviceName();
    // The humidity bit is not consulted for a p1Lcd, which therefore never counts as a humidity
    // logger here.
    const bool humidity = model != kP1Lcd && h.StatusBit(Block::kStatusIntHum);

    const QString remaining = ReportTable::TripsRemainingText(h.MaxTrip(), h.CurrentTrip());

    // The header counts values over all channels, so the samples are that count divided by the
    // channels: 2000 values of 2 channels give 1000. A p1Lcd shows its count as it stands. With a
    // channel count of 0 the text stays empty, which also avoids a division by zero.
    QString total;
    if (model == kP1Lcd)
        total = QString::number(h.NbRecords());
    else if (record.m_channelCount != 0)
        total = QString::number(h.NbRecords() / record.m_channelCount);

    // The year comes first only when both hold, the p1LcdRi model and the Japanese interface; the
    // other models keep day first in that language too.
    const QString minutes = model == kP1LcdRi && language == kJapanese ? QStringLiteral("yy/MM/dd hh:mm")
                                                                       : QStringLiteral("dd/MM/yy hh:mm");
    // The status bit tells whether the start or stop time was set at all. The stored BCD value is
    // converted only then, so leftover bytes do not appear as a date.
    const auto clock = [&](bool set, BcdDateTime bcd) {
        return set ? CBcdDateTime::Bcd2DateTime(bcd).toString(minutes) : ProductionRows::tr("Parameter not set");
    };
    const auto c = h.Channel();

    // The number after each label is the count of tabs ahead of the bar. It makes up for the
    // label's length, so a changed label may need another count to keep the values aligned.
    return {
        ReportRows::SpacedRow(ProductionRows::tr("Device Name:"), 2, PdfMarkup::Literal(name)),
        ReportRows::SpacedRow(ProductionRows::tr("Device Type:"), 2, DeviceType(model, name, humidity)),
        ReportRows::SpacedRow(ProductionRows::tr("Serial Number:"), 2, PdfMarkup::Literal(h.Serial())),
        ReportRows::SpacedRow(ProductionRows::tr("Time Zone"), 3, ReportRows::ZoneText(h.GmtCode())),
        ReportRows::SpacedRow(ProductionRows::tr("Firmware Version:"), 1,
                              ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(),
                                                       h.FirmwareRevision())),
        ReportRows::SpacedRow(ProductionRows::tr("Software Version:"), 1, QString::fromLatin1(PemtoVersion)),
        ReportRows::SpacedRow(ProductionRows::tr("Trip Number:"), 2, QString::number(h.CurrentTrip())),
        ReportRows::SpacedRow(ProductionRows::tr("Trips Remaining:"), 2, remaining),
        ReportRows::SpacedRow(ProductionRows::tr("Temp. Unit:"), 3, celsius ? ProductionRows::tr("Celsius") : ProductionRows::tr("Fahrenheit")),
        ReportRows::SpacedRow(ProductionRows::tr("Temp. Range:"), 2, ValueFormat::TemperatureRangeText(c.RangeMin(), c.RangeMax(), celsius)),
        ReportRows::SpacedRow(ProductionRows::tr("Battery:"), 3, ProductionRows::BatteryText(h.VBatt(), model)),
        ReportRows::SpacedRow(ProductionRows::tr("Total Records:"), 2, total),
        ReportRows::SpacedRow(ProductionRows::tr("Sampling Rate:"), 2, ValueFormat::FormatElapsedSeconds(h.Interval())),
        ReportRows::SpacedRow(ProductionRows::tr("Start Delay:"), 2, ValueFormat::FormatElapsedSeconds(h.StartDelay())),
        ReportRows::SpacedRow(ProductionRows::tr("Start Time:"), 3, clock(h.StatusBit(Block::kStatusStartTimeMode), h.StartTime())),
        ReportRows::SpacedRow(ProductionRows::tr("Stop Time:"), 3, clock(h.StatusBit(Block::kStatusStopTimeMode), h.StopTime())),
    };
}

// Ready-made table rows of three cells: full range, operating range and accuracy. The asterisk of
// the outside row refers to the note that withoutProbe puts under the table.
const QString kHumidityRow90 = QStringLiteral("0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t\u00b12.0%RH");
const QString kOutsideRow = QStringLiteral("outside\t|\t-40\u00b0C to +80\u00b0C\t|\t\u00b10.5\u00b0C *");
const QString kFullRangeHead = QStringLiteral("[B]Full Range\t|\t[B]Temp./Hum. Range\t|\t[B]Accuracy");

// Joins the three cells and adds the plus-minus sign itself, so accuracy is passed without it:
// "0.3°C" becomes "±0.3°C".
QString TemperatureRow(const QString& full, const QString& operating, const QString& accuracy)
{
    return full + QStringLiteral("\t|\t") + operating + QStringLiteral("\t|\t\u00b1") + accuracy;
}

const QString kStandard = QStringLiteral("-40\u00b0C to +80\u00b0C");

// Goes by the end of the name alone. "nanoKH 1 way" ends differently and is not recognised, which
// is why SingleStatementTable asks for that name separately.
bool HumidityName(const QString& name)
{
    return name.endsWith(QLatin1Char('H')) || name.endsWith(QLatin1String("FL"));
}

// These names get the weaker humidity figures in both statement tables, whatever the version word
// says.
bool SmallLoggerName(const QString& name)
{
    return name.startsWith(QLatin1String("nanoK")) || name.startsWith(QLatin1String("nano K"))
        || name.startsWith(QLatin1String("nano 1 way"));
}

// The "outside" row of a probe logger, whose accuracy holds without its probe.
void AddProbeRow(ProductionRows::StatementTable& table)
{
    // Position and height replace the defaults of 135 and 80: with this row the table holds three
    // rows instead of two.
    table.rows << kOutsideRow;
    table.x = 115;
    table.height = 120;
    table.withoutProbe = true;
}

} // namespace

// The voltage is in hundredths of a volt and the percentage is cut to a whole number. 265 gives
// (265 - 260) * 100 / 40 = 12 for most models and (265 - 230) * 100 / 70 = 50 for a p1LcdRi. Below
// the empty mark it is 0, from 300 up it is 100, so the result stays within 0 to 100.
QString ProductionRows::BatteryText(quint16 v, quint16 modelCode)
{
    const int empty = modelCode == kP1LcdRi ? 230 : 260;
    constexpr int full = 300;
    int percent = 100;
    if (v < empty)
        percent = 0;
    else if (v < full)
        percent = (v - empty) * 100 / (full - empty);
    return ValueFormat::BatteryText(v, percent);
}

// ModelAs is tested before its header is used, so a record whose model object is missing or of
// another type gives no rows instead of a null access.
QStringList ProductionRows::ConfigurationRows(const LoggerEntry& record, bool celsius, int language)
{
    switch (record.m_modelCode) {
    case kP1Lcd:
        return record.ModelAs<Cp1Lcd>() ? HeaderRows(record.ModelAs<Cp1Lcd>()->Pemto, record, celsius, language) : QStringList();
    case kP1LcdRi:
        return record.ModelAs<Cp1LcdRi>() ? HeaderRows(record.ModelAs<Cp1LcdRi>()->Pemto, record, celsius, language) : QStringList();
    case kP1Ri:
        return record.ModelAs<Cp1Ri>() ? HeaderRows(record.ModelAs<Cp1Ri>()->Pemto, record, celsius, language) : QStringList();
    default:
        return {};
    }
}

// Reads the record in one pass with two flags. A quote opens a quoted field only as its first
// character; inside it a comma is text and a doubled quote stands for one. So a,"b,c",d"e gives
// the columns a, then b,c and then d"e. An empty record gives one empty column, and a quote left
// open takes in the rest of the record.
QStringList ProductionRows::LogColumns(const QString& record)
{
    QStringList columns;
    QString field;
    bool quoted = false;
    // True until the current field has consumed a character; it is what tells an opening quote
    // from a quote in the middle of a text.
    bool fieldStart = true;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < record.size() && record.at(i + 1) == QLatin1Char('"'))
                field += record.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && fieldStart) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            columns << field;
            field.clear();
            fieldStart = true;
            // Skips the reset at the end of the loop, which would otherwise clear fieldStart right
            // after the comma set it.
            continue;
        } else {
            field += c;
        }
        fieldStart = false;
    }
    // The last field has no comma after it and is added here.
    columns << field;
    return columns;
}

// Works on a copy without line breaks and trailing commas. Empty columns at the end of the row are
// therefore gone before the columns are counted.
QStringList ProductionRows::QualityRows(const QString& productionRecord, quint32 channelCount)
{
    QString text = productionRecord;
    text.remove(QStringLiteral("\r\n"));
    while (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    const QStringList c = LogColumns(text);
    // The columns up to index 11 are read below without further tests, so this check has to come
    // first. Column 14 is beyond it and gets a test of its own.
    if (c.size() < 13)
        return {};

    // The log writes the run's time before its date ("hh:mm:ss dd/MM/yyyy"): each part goes
    // under its own label whichever comes first.
    QString testDate;
    QString testTime;
    for (const QString& part : c.at(0).split(QLatin1Char(' '))) {
        const QString p = part.trimmed();
        if (p.contains(QLatin1Char('/')))
            testDate = p;
        else if (p.contains(QLatin1Char(':')))
            testTime = p;
    }
    // Keeps what follows the last slash. Without a slash lastIndexOf gives -1, so the cut starts
    // at 0 and the whole text stays.
    QString templateName = c.at(5);
    templateName = templateName.mid(templateName.lastIndexOf(QLatin1Char('/')) + 1);

    // The measured values: "T=<temperature>" and "H=<humidity>" among other words of the result.
    const QString& result = c.at(11);
    QString temperature;
    QString humidity;
    // In "T=25.1 H=48.0 OK" t is 0, h is 7 and e is 13, which gives 25.1 and 48.0. Without "H=" h
    // falls back to the next blank or the end of the text, so the temperature still ends correctly
    // and the humidity stays empty. "H=" is searched from "T=" onwards; without "T=" both stay
    // empty.
    const qsizetype t = result.indexOf(QLatin1String("T="));
    if (t >= 0) {
        qsizetype h = result.indexOf(QLatin1String("H="), t);
        if (h < 0)
            h = result.indexOf(QLatin1Char(' '), t);
        if (h < 0)
            h = result.size();
        qsizetype e = result.indexOf(QLatin1Char(' '), h);
        if (e < 0)
            e = result.size();
        temperature = result.mid(t + 2, h - t - 2).trimmed();
        humidity = result.mid(h, e - h).remove(QLatin1String("H=")).trimmed();
    }

    // A check passed only when the run succeeded; otherwise the log's own word stands there.
    QString check = QStringLiteral("n/a");
    // Fifteen columns are needed to reach the run's result. With fewer, or with an empty cell, the
    // checks read "n/a".
    if (c.size() > 14 && !c.at(14).trimmed().isEmpty())
        check = c.at(14).trimmed() == QLatin1String("YES") ? QStringLiteral("Pass") : c.at(14).trimmed();

    // The log holds one result for the whole run, so the same word goes into the last cell of each
    // check row.
    const auto row = [&check](const QString& label, const QString& value, const QString& test) {
        return label + QStringLiteral("\t|\t") + value + QStringLiteral("\t|\t") + test + QStringLiteral("\t|\t") + check;
    };
    QStringList rows {
        row(QStringLiteral("Test Date:"), testDate, QStringLiteral("LCD:")),
        row(QStringLiteral("Test Time:"), testTime, QStringLiteral("PDF:")),
        row(QStringLiteral("Template:"), PdfMarkup::Literal(templateName), QStringLiteral("Buttons:")),
        row(QStringLiteral("Turn OFF:"), c.at(6), QStringLiteral("Battery:")),
        row(QStringLiteral("Clean Cal.:"), c.at(7), QStringLiteral("USB:")),
        row(QStringLiteral("Accuracy Statement.:"), c.at(8), QStringLiteral("Memory:")),
        row(QStringLiteral("Double Check:"), c.at(9), QStringLiteral("Current:")),
        row(QStringLiteral("Logger's time:"), c.at(10), QStringLiteral("RTC:")),
        QStringLiteral("\t|\t|\tTemperature:\t|\t") + temperature + QStringLiteral("\u00b0C"),
    };
    // The humidity row goes by the channel count, not by whether a humidity was found; its value
    // may be empty.
    if (channelCount > 1)
        rows << QStringLiteral("\t|\t|\tHumidity:\t|\t") + humidity + QStringLiteral("%RH");
    return rows;
}

// Gives a folder and a file name. The third character is at index 2; a serial shorter than that
// yields a null character, which like any unlisted one keeps the file set before the switch. In a
// comma-separated list the same index falls into the first serial.
QStringList ProductionRows::CertificateDocument(const QString& serial)
{
    const QChar code = serial.size() >= 3 ? serial.at(2) : QChar();
    QString file = QStringLiteral("PemotHerrveld050125.pdf");
    switch (code.unicode()) {
    case '8':
        file = QStringLiteral("PemtoHerrveld120818.pdf");
        break;
    case '9':
        file = QStringLiteral("PemtoHerrveld122719.pdf");
        break;
    case 'A':
        file = QStringLiteral("PemtoHerrveld033020.pdf");
        break;
    case 'B':
    case 'C':
        file = QStringLiteral("PemtoHerrveld032921.pdf");
        break;
    case 'D':
        file = QStringLiteral("PemtoHerrveld033023.pdf");
        break;
    case 'E':
        file = QStringLiteral("PemotHerrveld040524.pdf");
        break;
    default:
        break;
    }
    return { QStringLiteral("Pemto"), file };
}

// The first branch that matches sets the temperature row, so exact names stand ahead of the
// version test: a "nano K1" stays at 0.3°C even with version 0x0600, while a name without a branch
// of its own moves from 0.3°C to 0.2°C there.
ProductionRows::StatementTable ProductionRows::SingleStatementTable(const QString& name, quint16 version)
{
    const bool probe = name.endsWith(QLatin1String("TB")) || name.endsWith(QLatin1String("TC"));
    // The word holds the major version in its high byte, so 0x0600 is 6.0 and 0x0512 counts as
    // older.
    const bool newSensor = version >= 0x0600;
    StatementTable table;
    if (probe) {
        table.rows << QStringLiteral("[B]Range\t|\t[B]Operating condition\t|\t[B]Accuracy");
        table.widths[1] = 220;
    } else {
        table.rows << kFullRangeHead;
    }

    const QString highTemperature = QStringLiteral("-40\u00b0C to +125\u00b0C");
    if (name.endsWith(QLatin1String("RiC"))) {
        const QString range = QStringLiteral("-200\u00b0C to +130\u00b0C");
        table.rows << TemperatureRow(range, range, QStringLiteral("0.5\u00b0C"));
    } else if (name.endsWith(QLatin1String("TC"))) {
        table.rows << TemperatureRow(QStringLiteral("-200\u00b0C to +200\u00b0C"), kStandard, QStringLiteral("0.5\u00b0C"));
    } else if (name.endsWith(QLatin1String("TB"))) {
        table.rows << TemperatureRow(QStringLiteral("-10\u00b0C to +130\u00b0C"), kStandard, QStringLiteral("0.3\u00b0C *"));
    } else if (name == QLatin1String("nano K1") || name == QLatin1String("nano KE")) {
        table.rows << TemperatureRow(kStandard, kStandard, QStringLiteral("0.3\u00b0C"));
    } else if (name == QLatin1String("nano K") || name == QLatin1String("nano KH") || name == QLatin1String("p1LcdRi")) {
        table.rows << TemperatureRow(kStandard, kStandard, QStringLiteral("0.2\u00b0C"));
    } else if (name.endsWith(QLatin1String("HT")) || name == QLatin1String("KR High T")) {
        table.rows << TemperatureRow(highTemperature, highTemperature, QStringLiteral("0.2\u00b0C"));
    } else if (newSensor || name == QLatin1String("p1RiH")) {
        table.rows << TemperatureRow(kStandard, kStandard, QStringLiteral("0.2\u00b0C"));
    } else {
        table.rows << TemperatureRow(kStandard, kStandard, QStringLiteral("0.3\u00b0C"));
    }

    // The better humidity row needs both a name outside the small loggers and version 6.0 or
    // later. Either way a third row is added, hence the greater height.
    if (HumidityName(name) || name == QLatin1String("nanoKH 1 way")) {
        table.rows << (!SmallLoggerName(name) && newSensor
                           ? QStringLiteral("0%RH to 100%RH\t|\t0%RH to 100%RH\t|\t\u00b11.8%RH")
                           : kHumidityRow90);
        table.height = 120;
    } else if (name.endsWith(QLatin1String("TB"))) {
        AddProbeRow(table);
    }
    return table;
}

// Takes no version, so the temperature row is the same for every series. Small humidity loggers
// get ±3.0%RH here, not the ±2.0%RH of the single statement.
ProductionRows::StatementTable ProductionRows::SeriesStatementTable(const QString& name)
{
    StatementTable table;
    table.rows << kFullRangeHead << TemperatureRow(kStandard, kStandard, QStringLiteral("0.3\u00b0C"));
    if (HumidityName(name)) {
        table.rows << (SmallLoggerName(name) ? QStringLiteral("0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t\u00b13.0%RH")
                                             : kHumidityRow90);
        table.height = 120;
    } else if (name.endsWith(QLatin1String("TB"))) {
        AddProbeRow(table);
    } else if (name.endsWith(QLatin1String("TC"))) {
        // The probe's own range is a third row: the table grows to hold it.
        table.rows << TemperatureRow(QStringLiteral("-200\u00b0C to +200\u00b0C"), kStandard, QStringLiteral("0.5\u00b0C"));
        table.height = 120;
    }
    return table;
}

// Thirty serials give lines of 12, 17 and 1. A single trailing comma is dropped; a second one
// would leave an empty serial at the end. Each pass takes at least one serial, so the loop ends.
QStringList ProductionRows::SerialLines(const QString& serials)
{
    QString list = serials;
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    if (list.isEmpty())
        return {};
    const QStringList parts = list.split(QLatin1Char(','));
    QStringList lines;
    for (qsizetype from = 0; from < parts.size();) {
        const qsizetype count = qMin<qsizetype>(lines.isEmpty() ? 12 : 17, parts.size() - from);
        QString line = parts.mid(from, count).join(QLatin1Char(','));
        from += count;
        // The comma at a line's end shows that the list goes on; the last line has none.
        if (from < parts.size())
            line += QLatin1Char(',');
        lines << line;
    }
    return lines;
}
