#include "presentation/reporttable.h"

#include "presentation/valueformat.h"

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

QString ReportTable::SummaryValue(int row, const ReportLogger& l) const
{
    if (!l.IsListed())
        return QString();
    const int code = l.ModelCode();
    const bool twoChannelModel = code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri;
    const ConstChannelConfigBlock temp = l.TempChannel();
    const qint64 n = l.RecNb();
    const qint64 channels = l.Entry().m_channelCount;
    const qint64 interval = l.Interval();
    // Samples of the recording: the count holds every channel's values of the two-channel
    // families.
    const qint64 samples = !twoChannelModel ? n : channels > 0 ? n / channels : 0;
    // Alarm counts are read as the unsigned counters the loggers keep.
    const qint64 outH = quint16(temp.NbOut(1));
    const qint64 outL = quint16(temp.NbOut(2));
    switch (row) {
    case Maximum: return TempText(temp.MaxValue());
    case Minimum: return TempText(temp.MinValue());
    case Average: return TempText(temp.AvgValue());
    case Mkt: return MktText(l);
    case Bookmarks: return QString::number(l.Bookmarks());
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
    // Both as the summary report prints them, from the first to the last sample: a recording
    // of n samples lasts n - 1 intervals, whatever the model and its channels.
    case TripDuration:
        return samples > 0 ? Sec2TripDurationText(TripSeconds(samples, interval)) : QString();
    case WithinSpec:
        return samples > 0 ? Sec2DurationText(qint32(qMin<qint64>(WithinSpecSamples(samples, outH, outL), 0x7FFFFFFF)),
                                              ClampedInterval(l.Interval()))
                           : QString();
    case StartedTime: return n > 0 ? DateTimeText(l.RecordingStart()) : QString();
    case StoppedTime:
        // The box logger keeps its stop time while it records.
        return n > 0 && (code == ReportLogger::Tuvo || (l.RecState() & 0x40)) ? DateTimeText(l.RecordingStop())
                                                                                : QString();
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
        return code == ReportLogger::Tuvo
            ? QString::asprintf("%08X%08X", l.SensorSerialWord(0), l.SensorSerialWord(1))
            : QString();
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
QString ReportTable::SummaryValue2(int row, const ReportLogger& l) const
{
    if (row > Mkt)
        return QString();
    const auto field = [row](const ConstChannelConfigBlock& c) {
        switch (row) {
        case Maximum: return c.MaxValue();
        case Minimum: return c.MinValue();
        case Average: return c.AvgValue();
        default: return c.MktValue();
        }
    };
    const QString humidityUnit = QStringLiteral("%");
    switch (l.ModelCode()) {
    case ReportLogger::P1LcdRi:
        if (row == Mkt)
            return QString();
        if (l.HasHumidity())
            return ValueFormat::FormatHundredths(field(l.HumChannel())) + humidityUnit;
        if (l.HasLight())
            return ValueFormat::FormatCount(quint16(field(l.LightChannel()))) + QStringLiteral("Lux");
        return QString();
    case ReportLogger::P1Ri:
        if (l.SecondSensorOn())
            return TempText(field(l.HumChannel()));
        if (row != Mkt && l.HasHumidity())
            return ValueFormat::FormatHundredths(field(l.HumChannel())) + humidityUnit;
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
    for (int row : rows) {
        SectionEntry entry;
        entry.label = tr(kSummaryLabels[row]);
        const bool second = secondValues && (row < Mkt || (row == Mkt && secondMkt));
        for (const ReportLogger& l : m_loggers) {
            entry.values << SummaryValue(row, l);
            if (second)
                entry.values2 << SummaryValue2(row, l);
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
