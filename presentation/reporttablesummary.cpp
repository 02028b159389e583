#include "presentation/reporttable.h"

#include "presentation/valueformat.h"

#include <cmath>

namespace {

// Rows of the Summary / Statistics section; the model decides which of the last ones follow.
enum SummaryRow {
    Maximum,
    Minimum,
    Average,
    Mkt,
    Bookmarks,
    StartedBy,
    StoppedBy,
    State,
    TripDuration,
    WithinSpec,
    StartedTime,
    StoppedTime,
    MemoryUsed,
    DownloadedAt,
    F0,
    SensorSerial,
    CalibrationDate,
    CalibrationDue,
    Odometer,
};

const char* const kSummaryLabels[] = {
    QT_TRANSLATE_NOOP("CTable", "Maximum Temperature:"),
    QT_TRANSLATE_NOOP("CTable", "Minimum Temperature:"),
    QT_TRANSLATE_NOOP("CTable", "Average Temperature:"),
    QT_TRANSLATE_NOOP("CTable", "Mean Kinetic Temperature:"),
    QT_TRANSLATE_NOOP("CTable", "Active Bookmarks:"),
    QT_TRANSLATE_NOOP("CTable", "Started by:"),
    QT_TRANSLATE_NOOP("CTable", "Stopped by:"),
    QT_TRANSLATE_NOOP("CTable", "Status:"),
    QT_TRANSLATE_NOOP("CTable", "Trip Duration:"),
    QT_TRANSLATE_NOOP("CTable", "Time within Specifications:"),
    QT_TRANSLATE_NOOP("CTable", "Started Time:"),
    QT_TRANSLATE_NOOP("CTable", "Stopped Time:"),
    QT_TRANSLATE_NOOP("CTable", "Memory Used:"),
    QT_TRANSLATE_NOOP("CTable", "Downloaded at:"),
    QT_TRANSLATE_NOOP("CTable", "F0:"),
    QT_TRANSLATE_NOOP("CTable", "Sensor Serial:"),
    QT_TRANSLATE_NOOP("CTable", "Calibration Date:"),
    QT_TRANSLATE_NOOP("CTable", "Calibration Due:"),
    QT_TRANSLATE_NOOP("CTable", "Odometer:"),
};

QList<int> SummaryRows(int code)
{
    QList<int> rows;
    if (code == ReportLogger::Other)
        return rows;
    for (int row = Maximum; row <= DownloadedAt; ++row)
        rows << row;
    if (code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri)
        rows << F0;
    if (code == ReportLogger::Tuvo)
        rows << SensorSerial << CalibrationDate << CalibrationDue << Odometer;
    return rows;
}

QString DateTimeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
}

QString ShortDateText(quint8 day, quint8 month, quint8 year)
{
    const QString text = ValueFormat::ShortDateText(day, month, year, true);
    return text.isEmpty() ? ReportTable::tr("not set") : text;
}

qint32 ClampedInterval(quint32 interval)
{
    return qint32(qMin<quint32>(interval, 0x7FFFFFFF));
}

} // namespace

QString ReportTable::SummaryValue(int row, const ReportLogger& l, const ReportLogger::Figures& first) const
{
    if (!l.IsListed())
        return QString();
    const int code = l.ModelCode();
    const bool twoChannelModel = code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri;
    const qint64 n = l.RecNb();
    // The recording's times as the decoding gave them: every surface shows the same.
    const ReportLogger::Span span = l.TimeSpan();
    // The statistics of the readings, as the statistics table works them out.
    const auto figure = [&](double value) {
        return first.present ? ValueFormat::FormatSigned(value) + first.Unit(TempUnit()) : QString();
    };
    switch (row) {
    case Maximum: return figure(first.maximum);
    case Minimum: return figure(first.minimum);
    case Average: return figure(first.average);
    case Mkt:
        return first.hasMkt ? ValueFormat::FormatTemperatureCelsius(first.mktCelsius, m_settings->modeCelsius) + TempUnit()
                            : QString();
    // The bookmarks of the recording as decoded: a cut keeps those inside it.
    case Bookmarks: return QString::number(l.Entry().m_markerCount);
    case StartedBy: {
        const quint8 c = l.StartStopCause();
        return (c & 0x20) ? tr("Manual") : (c & 0x40) ? tr("Start timer") : (c & 0x80) ? tr("Temperature") : QString();
    }
    case StoppedBy: {
        const quint8 c = l.StartStopCause();
        if ((c & 0x03) == 0x03)
            return tr("Low batt.");
        return (c & 0x01) ? tr("Manual")
            : (c & 0x08)  ? tr("Memory full")
            : (c & 0x02)  ? tr("#Records reached")
            : (c & 0x10)  ? tr("Reset")
            : (c & 0x04)  ? tr("Stop  timer")
                          : QString();
    }
    case State: {
        const quint8 s = l.RecState();
        return (s & 0x20) ? tr("Ready") : (s & 0x80) ? tr("In start delay") : (s & 0x01) ? tr("Recording")
            : (s & 0x40) ? tr("Stopped") : QString();
    }
    // Both as the summary report prints them, from the first to the last sample at the times
    // the decoding gave them; the time within limits counts the real readings only, each for
    // the spacing of the samples.
    case TripDuration:
        return span.samples > 0 ? Sec2TripDurationText(span.seconds) : QString();
    case WithinSpec:
        return span.samples > 0 ? Sec2DurationText(qint32(qMin<qint64>(l.WithinLimitsReadings(first), 0x7FFFFFFF)),
                                                   ClampedInterval(quint32(span.spacing)))
                                : QString();
    // The first and the last sample: start + trip duration = stop.
    case StartedTime: return n > 0 ? DateTimeText(span.started) : QString();
    case StoppedTime:
        // The box logger keeps its stop time while it records.
        return n > 0 && (code == ReportLogger::Tuvo || (l.RecState() & 0x40)) ? DateTimeText(span.stopped) : QString();
    case MemoryUsed: {
        const int max = l.RecMax();
        return QString::asprintf("%d%% %d/%d", max == 0 ? 0 : int(n * 100 / max), int(n), max);
    }
    case DownloadedAt: {
        // An unknown time stays empty: the current time would pass for the download's.
        const QDateTime time = l.DownloadTime();
        if (!time.isValid() || time.date().year() < 2001 || time.date().year() > 2049)
            return QString();
        return DateTimeText(time);
    }
    case F0:
        // Minutes of lethality: not a temperature, never converted.
        return twoChannelModel ? ValueFormat::FormatValue4Dec(l.F0Seconds() / 60.0, true) + QStringLiteral(" min")
                               : QString();
    case SensorSerial:
        return code == ReportLogger::Tuvo ? l.SensorSerialText() : QString();
    case CalibrationDate:
        return code == ReportLogger::Tuvo ? ShortDateText(l.CalDateByte(0), l.CalDateByte(1), l.CalDateByte(2))
                                          : QString();
    case CalibrationDue:
        return code == ReportLogger::Tuvo ? ShortDateText(l.CalDueByte(0), l.CalDueByte(1), l.CalDueByte(2))
                                          : QString();
    case Odometer:
        return code == ReportLogger::Tuvo ? Sec2DurationText(l.Odometer(), 60) : QString();
    default:
        return QString();
    }
}

// Second values of the statistics rows: humidity or light of a p1LcdRi, humidity or the
// ambient temperature of a p1Ri; empty for any other logger.
QString ReportTable::SummaryValue2(int row, const ReportLogger& l, const ReportLogger::Figures& second) const
{
    if (row > Mkt || !second.present)
        return QString();
    const double value = row == Maximum ? second.maximum : row == Minimum ? second.minimum : second.average;
    const QString humidityUnit = QStringLiteral("%");
    switch (l.ModelCode()) {
    case ReportLogger::P1LcdRi:
        if (row == Mkt)
            return QString();
        if (l.HasHumidity())
            return ValueFormat::FormatSigned(value) + second.Unit(humidityUnit);
        // Light as the statistics table beside it shows it: an average of counts keeps its
        // hundredths (186.67, not 187).
        if (l.HasLight())
            return ValueFormat::FormatSigned(value) + second.Unit(QStringLiteral("Lux"));
        return QString();
    case ReportLogger::P1Ri:
        if (l.SecondSensorOn()) {
            if (row == Mkt)
                return second.hasMkt
                    ? ValueFormat::FormatTemperatureCelsius(second.mktCelsius, m_settings->modeCelsius) + TempUnit()
                    : QString();
            return ValueFormat::FormatSigned(value) + second.Unit(TempUnit());
        }
        if (row != Mkt && l.HasHumidity())
            return ValueFormat::FormatSigned(value) + second.Unit(humidityUnit);
        return QString();
    default:
        return QString();
    }
}

QList<SectionEntry> ReportTable::SummaryEntries() const
{
    QList<SectionEntry> entries;
    if (IsEmpty())
        return entries;
    const QList<int> rows = SummaryRows(First().ModelCode());
    bool secondValues = false;
    for (const ReportLogger& l : m_loggers)
        secondValues = secondValues || l.ModelCode() == ReportLogger::P1LcdRi || l.ModelCode() == ReportLogger::P1Ri;
    // The MKT of a second sensor is listed when the first logger has one.
    const bool secondMkt = First().SecondSensorOn();
    // Each logger's figures, worked out once for all rows.
    QList<ReportLogger::Figures> first;
    QList<ReportLogger::Figures> second;
    for (const ReportLogger& l : m_loggers) {
        first.append(l.ChannelFigures(0, *m_settings));
        second.append(l.ChannelFigures(1, *m_settings));
    }
    for (int row : rows) {
        SectionEntry entry;
        entry.label = tr(kSummaryLabels[row]);
        const bool withSecond = secondValues && (row < Mkt || (row == Mkt && secondMkt));
        for (int j = 0; j < LoggerCount(); ++j) {
            entry.values << SummaryValue(row, Logger(j), first.at(j));
            if (withSecond)
                entry.values2 << SummaryValue2(row, Logger(j), second.at(j));
        }
        entries.append(entry);
    }
    return entries;
}

ReportSheet ReportTable::SummarySheet(const QList<SectionEntry>& entries, int startRow) const
{
    ReportSheet sheet;
    if (IsEmpty())
        return sheet;
    const int n = LoggerCount();
    const int count = int(entries.size());
    const ReportLogger& first = First();
    const ReportLogger& last = Last();
    const int code = first.ModelCode();
    const int columnCount = ColumnCount();

    int titleSpan = 1;
    switch (code) {
    case ReportLogger::P1Lcd: titleSpan = n + 3; break;
    case ReportLogger::P1LcdRi: titleSpan = last.HasHumidity() || last.HasLight() ? 2 * n + 4 : n + 3; break;
    case ReportLogger::P1Ri: titleSpan = last.HasHumidity() || first.SecondSensorOn() ? 2 * n + 4 : n + 3; break;
    case ReportLogger::Tuvo: titleSpan = n + 4; break;
    default: break;
    }
    sheet.cells.append(ReportSheet::Title(startRow, tr("Summary / Statistics"), qMin(titleSpan, columnCount)));

    for (int i = 0; i < count; ++i) {
        const SectionEntry& entry = entries.at(i);
        const int row = startRow + 1 + i;
        sheet.cells.append(ReportSheet::Label(row, entry.label, 3));
        for (int j = 0; j < n; ++j) {
            const ReportLogger& l = Logger(j);
            const int columns = l.Columns();
            if (columns == 0)
                continue;
            ReportSheet::Cell value;
            value.row = row;
            value.column = FirstColumn(j);
            value.text = entry.values.value(j);
            const bool ownSecond = columns == 2 && l.ModelCode() != ReportLogger::Tuvo;
            if (ownSecond && !entry.values2.isEmpty()) {
                ReportSheet::Cell second = value;
                second.column += 1;
                second.text = entry.values2.at(j);
                sheet.cells.append(value);
                sheet.cells.append(second);
                continue;
            }
            // From the bookmarks on, a value fills both columns of its logger; a
            // high-temperature logger keeps its ambient column apart.
            if (columns == 2 && (l.ModelCode() == ReportLogger::Tuvo || (i >= 4 && !l.SecondSensorOn())))
                value.columnSpan = 2;
            sheet.cells.append(value);
        }
    }

    sheet.rowCount = startRow + count + 2;
    sheet.nextRow = startRow + 1 + count;
    return sheet;
}
