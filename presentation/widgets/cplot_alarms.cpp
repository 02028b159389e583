// Alarm lines and zones and the bookmark lines of the graph.
#include "presentation/widgets/cplot.h"

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/loggerentryfill.h"

using namespace GraphData;

namespace {

// Colour and width settings of the levels, in the order HH, H, L, LL.
struct LevelStyle
{
    QColor color;
    int width;
};

// What the alarm lines and zones of a record share: the span of its first time list, which they
// reach across, and the level styles. Empty when the record has no time to draw at.
struct AlarmSpan
{
    // Stays false when there is no time to draw at. The style widths have no defined value until
    // then, so both callers return on it before they read styles.
    bool valid = false;
    double first = 0;
    double last = 0;
    LevelStyle styles[4];
};

// Takes the ends from the first and last entry of the time list, so the list has to be in
// ascending order for the lines to cover the whole record. value(0) gives an empty list when the
// record holds no time list at all, which ends in the same early return as a list without entries.
AlarmSpan SpanOf(const LoggerEntry& record, const AppSettings& settings)
{
    AlarmSpan span;
    const QList<double> times = record.m_times.value(0);
    if (times.isEmpty())
        return span;
    span.valid = true;
    span.first = times.first();
    span.last = times.last();
    span.styles[0] = { settings.alarmHHColor, settings.alarmWidthHH };
    span.styles[1] = { settings.alarmHColor, settings.alarmWidthH };
    span.styles[2] = { settings.alarmLColor, settings.alarmWidthL };
    span.styles[3] = { settings.alarmLLColor, settings.alarmWidthLL };
    return span;
}

// Bit 0 stands for HH, bit 1 for H, bit 2 for L and bit 3 for LL, matching the order of the styles
// and limits. An enable of 5 (binary 0101) therefore switches on HH and L.
bool LevelOn(quint8 enable, int level)
{
    return (enable >> level) & 1;
}

} // namespace

// Draws a horizontal line for each enabled level with a non-zero width: solid for the first
// channel, dotted for the second. Both channels share the colours and widths, so only the line
// pattern and thickness tell them apart.
void CPlot::AddAlarmLines(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings)
{
    const AlarmSpan span = SpanOf(record, settings);
    if (!plot || !span.valid)
        return;
    const LevelStyle(&styles)[4] = span.styles;

    // The slot is taken by reference, so the member itself ends up pointing to the new line. The
    // line of an earlier call leaves the plot first; otherwise it would stay drawn with no pointer
    // left to remove it by.
    const auto addLine = [&](QCPItemLine*& slot, double y, const QPen& pen) {
        RemoveItem(plot, slot);
        slot = new QCPItemLine(plot);
        slot->setPen(pen);
        slot->start->setCoords(span.first, y);
        slot->end->setCoords(span.last, y);
    };

    if (record.m_channelPresent[0]) {
        const AlarmChannel& alarm = record.m_alarm[0];
        for (int level = 0; level < 4; ++level) {
            if (!LevelOn(quint8(alarm.levelFlags), level) || styles[level].width == 0)
                continue;
            addLine(m_alarmLines[level], ToDisplayUnit(alarm.limits[level]),
                    QPen(QBrush(styles[level].color), styles[level].width, Qt::SolidLine));
        }
    }

    const quint16 model = record.m_modelCode;
    if ((model != P1LcdRi && model != P1Ri) || !record.m_channelPresent[1])
        return;
    // The second channel's switches come from the graph header, not from the levelFlags of its
    // alarm entry as for the first channel. The bit order is the same.
    const quint8 enable = ReadGraphHeader(record).secondAlarmEnable;
    // Humidity and light levels stay in their own unit; the high-temperature kind's second
    // channel is a temperature and follows the display unit like its curve.
    const bool temperature = IsHighTemperatureRecord(record);
    const AlarmChannel& alarm = record.m_alarm[LoggerEntryFill::SecondChannel];
    for (int level = 0; level < 4; ++level) {
        if (!LevelOn(enable, level) || styles[level].width == 0)
            continue;
        const double limit = alarm.limits[level];
        // Half as thick again as the first channel's line: a width of 2 gives a dotted line of 3.
        addLine(m_alarmLines2[level], temperature ? ToDisplayUnit(limit) : limit,
                QPen(QBrush(styles[level].color), 1.5 * styles[level].width, Qt::DotLine));
    }
}

// Fills a band for each enabled level of the first channel. The width setting plays no part here,
// so a level of width 0 has no line but still gets its zone.
void CPlot::AddAlarmZones(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings)
{
    const AlarmSpan span = SpanOf(record, settings);
    if (!plot || !span.valid)
        return;

    const AlarmChannel& alarm = record.m_alarm[0];
    const quint8 enable = quint8(alarm.levelFlags);
    const double rangeHigh = ToDisplayUnit(record.m_rangeHigh);
    const double rangeLow = ToDisplayUnit(record.m_rangeLow);
    const double hh = ToDisplayUnit(alarm.limits[0]);
    const double h = ToDisplayUnit(alarm.limits[1]);
    const double l = ToDisplayUnit(alarm.limits[2]);
    const double ll = ToDisplayUnit(alarm.limits[3]);
    // Each band reaches from its level to the next level switched on, or to the range end.
    const double from[4] = { rangeHigh, LevelOn(enable, 0) ? hh : rangeHigh, l, ll };
    // With all levels on, H fills from hh down to h and L from l down to ll. With HH and LL off, H
    // reaches up to rangeHigh and L down to rangeLow, so no strip stays unfilled beyond the
    // outermost enabled level.
    const double to[4] = { hh, h, LevelOn(enable, 3) ? ll : rangeLow, rangeLow };

    for (int level = 0; level < 4; ++level) {
        if (!LevelOn(enable, level))
            continue;
        RemoveItem(plot, m_alarmZones[level]);
        auto* zone = new QCPItemRect(plot);
        zone->setPen(QPen(span.styles[level].color));
        zone->setBrush(QBrush(span.styles[level].color));
        zone->topLeft->setCoords(span.first, from[level]);
        zone->bottomRight->setCoords(span.last, to[level]);
        m_alarmZones[level] = zone;
    }
}

// Draws a vertical red line at each bookmark's time, as tall as the first channel's range, or as
// both channels' ranges together when widened.
void CPlot::AddEventMarkers(const LoggerEntry& record, QCustomPlot* plot)
{
    if (!plot || !record.m_channelPresent[0])
        return;
    const quint16 model = record.m_modelCode;
    // The header is read only once the model and the second channel have passed, as the conditions
    // are evaluated from left to right.
    const bool widen = (model == P1LcdRi || model == P1Ri) && record.m_channelPresent[1]
        && ReadGraphHeader(record).detectIntHum;
    // Keeps k at 7 or below whatever count the record carries, since k also indexes
    // m_bookmarkLines.
    const int count = std::min<int>(record.m_markerCount, 8);
    for (int k = 0; k < count; ++k) {
        const double x = double(BookmarkTime(record, k));
        int yLow = TruncateToInt(ToDisplayUnit(record.m_alarm[0].rangeLow));
        int yHigh = TruncateToInt(ToDisplayUnit(record.m_alarm[0].rangeHigh));
        if (widen) {
            const AlarmChannel& second = record.m_alarm[LoggerEntryFill::SecondChannel];
            const double low2 = ToDisplayUnit(second.rangeLow);
            const double high2 = ToDisplayUnit(second.rangeHigh);
            // The second range can only extend the line, never shorten it: with a first range of
            // -40 to 85 and a second of 0 to 100, the line runs from -40 to 100.
            if (low2 < yLow)
                yLow = TruncateToInt(low2);
            if (high2 > yHigh)
                yHigh = TruncateToInt(high2);
        }
        RemoveItem(plot, m_bookmarkLines[k]);
        auto* line = new QCPItemLine(plot);
        line->setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine));
        line->start->setCoords(x, yLow);
        line->end->setCoords(x, yHigh);
        m_bookmarkLines[k] = line;
    }
}
