#include "presentation/reporttable.h"

#include "presentation/valueformat.h"

#include <cmath>

namespace {

const QString kLightUnit = QStringLiteral("Lux");

QString Fixed(double value, const QString& unit)
{
    return QString::number(value, 'f', 2) + unit;
}

// The number of a statistics text without its unit.
QString WithoutUnits(QString text, const QStringList& units)
{
    for (const QString& unit : units)
        text.remove(unit);
    return text;
}

} // namespace

// The statistics texts of one logger: first channel maximum, minimum, average and MKT, second
// channel maximum, minimum and average; empty where the logger has none. They are the figures
// of the samples in view, as the graph's labels show them: the record's statistics, which the
// decoding and the statistics of the view (ChannelStatistics) keep in the unit of their value
// list, so nothing is converted here. A logger with no reading in view has empty texts.
void ReportTable::StatisticsTexts(int j, QString texts[4], QString texts2[3]) const
{
    const ReportLogger& l = Logger(j);
    const LoggerEntry& record = l.Entry();
    const QString unit = TempUnit();
    const QString humidityUnit = QStringLiteral("%");

    const auto computed = [&](int channel, QString* out, const QString& textUnit) {
        const QList<double> values = record.m_values.value(channel);
        const ExtremeIndex& index = record.m_extremeIndex[channel];
        if (index.maximum >= 0 && index.maximum < values.size())
            out[0] = Fixed(values.at(index.maximum), textUnit);
        if (index.minimum >= 0 && index.minimum < values.size())
            out[1] = Fixed(values.at(index.minimum), textUnit);
        if (index.maximum >= 0)
            out[2] = Fixed(record.m_stats[channel].average, textUnit);
    };
    if (!l.IsListed()) // a model the table does not list: nothing is read
        return;
    computed(0, texts, unit);
    // Raw counts make no mean kinetic temperature: the cell stays empty, as for no reading.
    if (record.m_extremeIndex[0].maximum >= 0 && !l.RawValues())
        texts[3] = Fixed(record.m_stats[0].mkt, unit);

    switch (l.ModelCode()) {
    case ReportLogger::P1LcdRi:
        if (l.HasHumidity())
            computed(1, texts2, humidityUnit);
        else if (l.HasLight())
            computed(1, texts2, kLightUnit);
        break;
    case ReportLogger::P1Ri:
        if (l.SecondSensorOn())
            computed(1, texts2, unit);
        else if (l.HasHumidity())
            computed(1, texts2, humidityUnit);
        break;
    default: // the box logger's external sensor has no column here
        break;
    }
}

QString ReportTable::StatisticsHead(StatisticsWord word, const QString& unit)
{
    switch (word) {
    case StatisticsWord::Maximum: return tr("Max.T.") + unit;
    case StatisticsWord::Minimum: return tr("Min.T.") + unit;
    case StatisticsWord::Average: return tr("Avg.T.") + unit;
    case StatisticsWord::Mkt: return tr("MKT") + unit;
    case StatisticsWord::MaximumHumidity: return tr("Max.H.") + unit;
    case StatisticsWord::MinimumHumidity: return tr("Min.H.") + unit;
    case StatisticsWord::AverageHumidity: return tr("Avg.H.") + unit;
    }
    return unit;
}

ReportTable::StatisticsSheet ReportTable::Statistics() const
{
    StatisticsSheet sheet;
    if (IsEmpty())
        return sheet;
    const int n = LoggerCount();
    const bool listed = First().IsListed();

    if (listed) {
        static const char* const labels[4] = {
            QT_TRANSLATE_NOOP("CTable", "Maximum Temperature:"),
            QT_TRANSLATE_NOOP("CTable", "Minimum Temperature:"),
            QT_TRANSLATE_NOOP("CTable", "Average Temperature:"),
            QT_TRANSLATE_NOOP("CTable", "Mean Kinetic Temperature:"),
        };
        for (const char* label : labels) {
            SectionEntry entry;
            entry.label = tr(label);
            sheet.entries.append(entry);
        }
        for (int j = 0; j < n; ++j) {
            QString texts[4];
            QString texts2[3];
            StatisticsTexts(j, texts, texts2);
            for (int i = 0; i < 4; ++i) {
                sheet.entries[i].values << texts[i];
                sheet.entries[i].values2 << (i < 3 ? texts2[i] : QString());
            }
        }
    }
    sheet.rebuilt = true;

    const QString unit = TempUnit();
    const QString humidityUnit = QStringLiteral("%");
    using W = StatisticsWord;
    sheet.captions << QStringLiteral("#") << StatisticsHead(W::Maximum, unit) << StatisticsHead(W::Minimum, unit)
                   << StatisticsHead(W::Average, unit) << StatisticsHead(W::Mkt, unit);
    if (Last().SecondSensorOn())
        sheet.captions << StatisticsHead(W::Maximum, unit) << StatisticsHead(W::Minimum, unit)
                       << StatisticsHead(W::Average, unit);
    else
        sheet.captions << StatisticsHead(W::MaximumHumidity, humidityUnit)
                       << StatisticsHead(W::MinimumHumidity, humidityUnit)
                       << StatisticsHead(W::AverageHumidity, humidityUnit);

    for (const ReportLogger& l : m_loggers)
        sheet.serials << (l.IsListed() ? l.Serial() : l.Entry().m_serial);
    if (sheet.entries.isEmpty())
        return sheet;

    // Highest maximum and lowest minimum over the rows; a tie keeps the earlier row.
    const QStringList units { QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F"), humidityUnit, kLightUnit };
    const auto extremes = [&](const QStringList& maxima, const QStringList& minima, StatisticsExtremes& out) {
        for (int r = 0; r < n; ++r) {
            if (maxima.value(r).isEmpty())
                continue;
            const double maximum = WithoutUnits(maxima.value(r), units).toDouble();
            if (maximum > out.highest) {
                out.highest = maximum;
                out.highestRow = r;
                out.highestSerial = sheet.serials.value(r);
            }
            if (minima.value(r).isEmpty())
                continue;
            const double minimum = WithoutUnits(minima.value(r), units).toDouble();
            if (minimum < out.lowest) {
                out.lowest = minimum;
                out.lowestRow = r;
                out.lowestSerial = sheet.serials.value(r);
            }
        }
    };
    extremes(sheet.entries.at(0).values, sheet.entries.at(1).values, sheet.first);
    extremes(sheet.entries.at(0).values2, sheet.entries.at(1).values2, sheet.second);

    for (int r = 0; r < n; ++r) {
        for (int i = 0; i < 4; ++i) {
            const SectionEntry& entry = sheet.entries.at(i);
            const auto add = [&](const QString& text, int column, const StatisticsExtremes& group) {
                if (text.isEmpty())
                    return;
                ReportSheet::Cell cell;
                cell.row = r;
                cell.column = column;
                cell.text = WithoutUnits(text, units);
                cell.alignment = ReportSheet::AlignCentre;
                if (i == 0 && r == group.highestRow)
                    cell.foreground = Qt::red;
                else if (i == 1 && r == group.lowestRow)
                    cell.foreground = Qt::blue;
                sheet.cells.append(cell);
            };
            add(entry.values.value(r), 1 + i, sheet.first);
            if (i < 3)
                add(entry.values2.value(r), 5 + i, sheet.second);
        }
    }
    return sheet;
}
