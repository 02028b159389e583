/*
 * Works out the report table's columns, channel labels and export lists without a widget, and
 * formats values for its sections. The constructor wraps each valid selected record in a
 * ReportLogger, and columns, labels and series are derived from that list and the display unit.
 * Lists() builds the series first, since cell collection and row merging take them, then fills the
 * sections chosen by the data status bits. Settings and records are held by pointer and must
 * outlive the table.
 */
#include "presentation/reporttable.h"

#include "base/temperatureunit.h"
#include "presentation/valueformat.h"


#include <cstdlib>

const QString& ReportTable::Placeholder()
{
    static const QString text = QStringLiteral("  -  ");
    return text;
}

ReportTable::ReportTable(const AppSettings& settings, const QList<LoggerEntry>& records,
                         const QList<int>& selection)
    : m_settings(&settings)
{
    // A first index of -1 is no selection at all.
    if (selection.isEmpty() || selection.first() < 0)
        return;
    m_loggers.reserve(selection.size());
    // Indexes outside the records are dropped, so a logger's position here can differ from its
    // position in selection: with five records, 4, 9, 2 leaves record 2 as logger 1.
    for (int index : selection)
        if (index >= 0 && index < records.size())
            m_loggers.append(ReportLogger(records.at(index)));
}

QString ReportTable::TempUnit() const
{
    return ValueFormat::UnitText(m_settings->modeCelsius);
}

double ReportTable::ToDisplayTemp(double celsius) const
{
    return TemperatureUnit::Shown(celsius, m_settings->modeCelsius);
}

// A translated label whose "°C" follows the display unit.
QString ReportTable::UnitLabel(QString label) const
{
    // Replacing after translation lets one translated text serve both units; a label without the
    // sign passes unchanged.
    if (!m_settings->modeCelsius)
        label.replace(QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F"));
    return label;
}

int ReportTable::ColumnCount() const
{
    return FirstColumn(LoggerCount());
}

int ReportTable::FirstColumn(int logger) const
{
    // Three fixed columns come first: number, elapsed and time. After a logger with two value
    // columns, logger 1 starts at 3 + 2 = 5. An index past the end gives the total, which
    // ColumnCount() uses.
    int column = 3;
    for (int j = 0; j < logger && j < LoggerCount(); ++j)
        column += m_loggers.at(j).Columns();
    return column;
}

// The list must hold as many labels as the logger's Columns(), because Series() pairs the two. The
// index is not checked and has to be valid.
QStringList ReportTable::ChannelLabels(int logger) const
{
    const ReportLogger& l = m_loggers.at(logger);
    const bool one = LoggerCount() == 1;
    const QString serial = l.Serial();
    const QString unit = TempUnit();
    const QString name = l.DeviceName();
    // With several loggers every column names its logger and its channel with the unit.
    const QString temperature = serial + QStringLiteral(" T.") + unit;
    switch (l.ModelCode()) {
    case ReportLogger::P1Lcd:
        return { one ? UnitLabel(tr("Internal T.°C")) : temperature };
    case ReportLogger::P1LcdRi: {
        if (!one) {
            if (l.SecondGroup() == 1)
                return { temperature, serial + QStringLiteral(" R.H.%") };
            if (l.SecondGroup() == 2)
                return { temperature, serial + QStringLiteral(" Lux") };
            return { temperature };
        }
        // For a single p1LcdRi the device name's ending decides whether its temperature is called
        // external; the match is case-sensitive.
        static const char* const externalEndings[] = { "E", "ET", "T1", "EL", "EC" };
        bool external = false;
        for (const char* ending : externalEndings)
            external = external || name.endsWith(QLatin1String(ending));
        QStringList labels { UnitLabel(external ? tr("External T.°C") : tr("Internal T.°C")) };
        if (l.SecondGroup() == 1)
            labels << tr("Internal R.H.%");
        else if (l.SecondGroup() == 2)
            labels << tr("Internal Lux");
        return labels;
    }
    case ReportLogger::P1Ri:
        if (!one) {
            if (l.HasHumidity())
                return { temperature, serial + QStringLiteral(" R.H.%") };
            // Both sensors of a high-temperature logger are named, as one logger's are.
            if (l.SecondSensorOn())
                return { temperature, serial + QStringLiteral(" Ambient T.") + unit };
            return { temperature };
        }
        // SecondGroup() is 1 for humidity and for a second sensor alike, so the two are told apart
        // by their own tests, humidity first.
        if (l.HasHumidity())
            return { UnitLabel(tr("Internal T.°C")), tr("Internal R.H.%") };
        if (l.SecondSensorOn())
            return { UnitLabel(tr("External T.°C")), UnitLabel(tr("Ambient T.°C")) };
        return { UnitLabel(tr("Internal T.°C")) };
    case ReportLogger::Tuvo:
        if (!one)
            return { serial + QLatin1Char(' ') + UnitLabel(tr("Internal T.°C")),
                     serial + QLatin1Char(' ') + UnitLabel(tr("External T.°C")) };
        return { UnitLabel(tr("Internal T.°C")), UnitLabel(tr("External T.°C")) };
    default:
        return {};
    }
}

QList<DataSeries> ReportTable::Series() const
{
    QList<DataSeries> series;
    series.reserve(LoggerCount());
    for (int j = 0; j < LoggerCount(); ++j) {
        DataSeries s;
        const QStringList channels = ChannelLabels(j);
        s.labels = QStringList { QStringLiteral("#"), tr("Elapsed"), tr("Time") } + channels;
        s.columns = m_loggers.at(j).Columns();
        s.secondGroup = s.columns == 2 ? m_loggers.at(j).SecondGroup() : 0;
        // Group 1 also covers second temperature sensors, which must not get a percent sign.
        if (s.secondGroup == 1 && m_loggers.at(j).HasHumidity())
            s.secondUnit = QStringLiteral("%");
        // The first series collects every logger's channel labels and so can head the whole table,
        // while later ones keep just their own.
        if (j > 0)
            series.first().labels += channels;
        series.append(s);
    }
    return series;
}

ReportTable::ExportLists ReportTable::Lists() const
{
    ExportLists lists;
    if (IsEmpty())
        return lists;
    const quint16 status = m_settings->dataStatus;
    lists.series = Series();
    if (status & ListConfig)
        lists.configEntries = ConfigEntries();
    if (status & ListAlarms)
        lists.summaryEntries = AlarmEntries();
    // Both sections share one list, so with both bits set the summary entries replace the alarm
    // entries.
    if (status & ListSummary)
        lists.summaryEntries = SummaryEntries();
    // Runs whether or not the Data section is chosen; MergeRows then works on the same series.
    CollectCells(lists.series);
    if (status & ListData)
        lists.dataRows = MergeRows(lists.series);
    return lists;
}

namespace {
// "01d 01:01:01" or "01:02:05" of a signed count of seconds; dayFormat prints the day count.
QString DurationText(qint64 total, const char* dayFormat)
{
    // The sign is split off so that it appears once, in front: -90061 becomes "-01d 01:01:01" with
    // a two-digit day format. Below one day the day part is left out.
    const qint64 s = std::llabs(total);
    const QString sign = total < 0 ? QStringLiteral("-") : QString();
    const qint64 days = s / 86400;
    const int rest = int(s % 86400);
    const QString time = QString::asprintf("%02d:%02d:%02d", rest / 3600, rest % 3600 / 60, rest % 60);
    if (days != 0)
        return sign + QString::asprintf(dayFormat, days) + time;
    return sign + time;
}
} // namespace

QString ReportTable::Sec2DurationText(qint32 seconds, qint32 factor)
{
    // 32767 samples of a day overflow 32 bits.
    return DurationText(qint64(seconds) * qint64(factor), "%02lldd ");
}

// Days are not padded: 90061 gives "1d 01:01:01", where Sec2DurationText gives "01d 01:01:01" for
// the same total.
QString ReportTable::Sec2TripDurationText(qint64 seconds)
{
    return DurationText(seconds, "%lldd ");
}

QString ReportTable::RecordingDurationText(qint64 seconds)
{
    // A negative span prints as zero. The day part is always there: 90061 gives "001d 01h01m01s".
    const qint64 s = qMax<qint64>(seconds, 0);
    const int rest = int(s % 86400);
    return QString::asprintf("%03lldd %02dh%02dm%02ds", s / 86400, rest / 3600, rest % 3600 / 60, rest % 60);
}

QString ReportTable::ZoneText(quint8 zone)
{
    // The high four bits are hours, bit 2 the minus sign, bits 0 and 1 quarter hours, bit 3
    // daylight time. 0x5E gives "-5:30 Daylight".
    QString text = QString::asprintf((zone & 0x04) ? "-%d:%02d" : "+%d:%02d", zone >> 4, (zone & 3) * 15);
    if (zone & 0x08)
        text += QLatin1Char(' ') + tr("Daylight");
    return text;
}

qint64 ReportTable::TripSeconds(qint64 samples, qint64 interval)
{
    return ChannelStatistics::FirstToLastSeconds(samples, interval);
}

qint64 ReportTable::WithinSpecSamples(qint64 readings, qint64 aboveH, qint64 belowL)
{
    return ChannelStatistics::WithinLimitsReadings(readings, aboveH, belowL);
}

QString ReportTable::TripsRemainingText(quint16 tripLimit, quint16 tripNumber)
{
    // The limit 0xFFFF means no fixed number of trips, so no difference is worked out for it.
    if (tripLimit == 0xFFFF)
        return tr("Multiple");
    return QString::number(int(tripLimit) - int(tripNumber));
}

QString ReportTable::BatteryText(int modelCode, quint16 v)
{
    // The level of the p1 families in the steps their battery picture shows (a reading at or
    // above the first step is full); the box loggers' level is linear up to 3.00 V.
    struct Step
    {
        quint16 from;
        int percent;
    };
    // The steps must run from high to low, as the first one reached wins. A reading of 275 is 50
    // percent here but 75 in the p1LcdRi steps; below the last step it is 0.
    static const Step p1Lcd[] = { { 290, 100 }, { 280, 75 }, { 270, 50 }, { 260, 25 } };
    static const Step p1LcdRi[] = { { 290, 100 }, { 270, 75 }, { 250, 50 }, { 230, 25 } };
    int volts = v;
    int percent = 0;
    switch (modelCode) {
    case ReportLogger::P1Lcd:
    case ReportLogger::P1Ri:
    case ReportLogger::P1LcdRi:
        for (const Step& step : modelCode == ReportLogger::P1LcdRi ? p1LcdRi : p1Lcd) {
            if (v >= step.from) {
                percent = step.percent;
                break;
            }
        }
        break;
    default: // the box loggers
        // The cap keeps the level at 100 percent or less and also limits the voltage shown: 330 is
        // shown as 300, while 250 gives 83 percent.
        volts = qMin<int>(v, 300);
        percent = volts / 3;
        break;
    }
    return ValueFormat::BatteryText(volts, percent);
}
