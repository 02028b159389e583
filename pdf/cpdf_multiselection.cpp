// CPdf: the validation report over several loggers of the two-channel display family (cycle,
// hot and cold spots, envelope graphs, a statistics row per logger, the merged data pages) and
// the raw-data file beside it.
#include "pdf/cpdf.h"

#include "base/temperatureunit.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "base/cfilenamesanitizer.h"
#include "loggers/headers/loggerentry.h"
#include "calibration/productionlog.h"
#include "presentation/reporttable.h"
#include "presentation/valueformat.h"
#include "presentation/reportlogger.h"
#include "base/version.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/graphscaling.h"
#include "loggers/channelstatistics.h"
#include "loggers/recordtimes.h"
#include "pdf/multiselection.h"
#include "pdf/pdfmarkup.h"
#include "pdf/pdftextobject.h"
#include "pdf/reportgraphframe.h"
#include "pdf/reportrows.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using Block = P1LcdRiConfigBlock;
using MultiSelection::Column;
using MultiSelection::Set;

constexpr int kChinese = 0;
constexpr int kJapanese = 9;
// Rows of one statistics table and of one block of the data pages.
constexpr int kBlockRows = 67;
// What the graph copies hold where no logger has a value: the missing-reading mark in the unit of
// the list (-300.00 degrees Celsius, -508.00 in Fahrenheit), which the models take for no reading
// and leave a gap (a NaN has no place in their integer scaling).
double NoReading(const LoggerEntry& record, int channel, bool celsius)
{
    return ChannelStatistics::FromCelsius(ChannelStatistics::kMissingCelsius, ReportLogger(record).ListUnit(channel, celsius));
}
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QString kMissingCell = QStringLiteral("  -  ");

// Equal as the statistics compare extremes: the same double, or equal to 12 significant digits.
bool SameValue(double a, double b)
{
    return a == b || std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

// "+21.50", "-3.25": rounded to two decimals as the statistics beside it are. Cutting the
// hundredths would print 16.06 (16.0599... in binary) as 16.05.
QString SignedHundredths(double value)
{
    const QString text = QString::number(value, 'f', 2);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

struct Spot
{
    QString serial;
    double value = 0;
    // Where it was recorded; its time is worked out only for the rows shown (an extreme a
    // cycle keeps reaching gives thousands of spots).
    const LoggerEntry* record = nullptr;
    qsizetype sample = 0;
    QDateTime Time() const { return RecordTimes::At(*record, sample); }
};

// The extremes over one list of every record, and the samples that reach them.
struct Spots
{
    double maximum = -1e9;
    double minimum = 1e9;
    QList<Spot> hot;
    QList<Spot> cold;
};

// What makes a value of a record's temperature (0) or humidity (1) list a reading (a
// missing-reading mark is none).
ChannelStatistics::ReadingRule ListRule(const LoggerEntry& record, int channel, bool celsius)
{
    return ReportLogger(record).Rule(channel, celsius);
}

Spots FindSpots(const Set& set, int channel, bool celsius)
{
    // One walk over the readings: a new extreme drops the samples gathered for the one it beats,
    // and what stays is checked against the final extremes (the comparison allows a hair).
    const auto list = channel == 0 ? &MultiSelection::Temperatures : &MultiSelection::Humidities;
    Spots spots;
    bool any = false;
    for (const LoggerEntry* record : set.records) {
        const ChannelStatistics::ReadingRule rule = ListRule(*record, channel, celsius);
        const QList<double>& values = list(*record);
        const double* data = values.constData();
        for (qsizetype i = 0; i < values.size(); ++i) {
            const double v = data[i];
            if (!rule.IsReading(v))
                continue;
            if (!any) {
                any = true;
                spots.maximum = spots.minimum = v;
            }
            if (v >= spots.maximum || SameValue(v, spots.maximum)) {
                if (!SameValue(v, spots.maximum))
                    spots.hot.clear();
                spots.maximum = std::max(spots.maximum, v);
                spots.hot.append(Spot { record->m_serial, v, record, i });
            }
            if (v <= spots.minimum || SameValue(v, spots.minimum)) {
                if (!SameValue(v, spots.minimum))
                    spots.cold.clear();
                spots.minimum = std::min(spots.minimum, v);
                spots.cold.append(Spot { record->m_serial, v, record, i });
            }
        }
    }
    const auto stale = [](double extreme) { return [extreme](const Spot& s) { return !SameValue(s.value, extreme); }; };
    spots.hot.removeIf(stale(spots.maximum));
    spots.cold.removeIf(stale(spots.minimum));
    return spots;
}

bool HasSpot(const QList<Spot>& spots, const QString& serial, double value)
{
    return std::any_of(spots.cbegin(), spots.cend(),
                       [&](const Spot& s) { return s.serial == serial && SameValue(s.value, value); });
}

// The cycle's step times, as the graph copies' time lists hold them.
QList<double> StepTimes(const Set& set)
{
    QList<double> times(set.steps);
    const double first = double(set.start.toSecsSinceEpoch());
    double* time = times.data();
    for (qint64 k = 0; k < set.steps; ++k)
        time[k] = first + double(set.Offset(k));
    return times;
}

// A working copy of a record whose channel list holds the envelope values (taken over, with the
// missing-reading mark where they are no number) and whose time list the cycle's steps; the
// record itself is not touched (the lists are copied on write). Each list is as long as the
// cycle, hundreds of thousands of steps: none is made twice.
LoggerEntry EnvelopeCopy(const LoggerEntry& source, int channel, QList<double> values, const QList<double>& times,
                         bool celsius)
{
    LoggerEntry copy = source;
    const double none = NoReading(source, channel, celsius);
    double* value = values.data();
    for (qsizetype i = 0; i < values.size(); ++i)
        if (std::isnan(value[i]))
            value[i] = none;
    while (copy.m_values.size() <= channel)
        copy.m_values.append(QList<double>());
    while (copy.m_times.size() <= channel)
        copy.m_times.append(QList<double>());
    copy.m_values[channel] = std::move(values);
    copy.m_times[channel] = times;
    return copy;
}

struct LoggerStatistics
{
    QString serial;
    double tMax = -1e9;
    double tMin = 1e9;
    double tAvg = 0;
    double mkt = 0;
    bool humidity = false;
    double hMax = -1e9;
    double hMin = 1e9;
    double hAvg = 0;
    qint64 count = 0;
    bool hotT = false;
    bool coldT = false;
    bool hotH = false;
    bool coldH = false;
};

QString Cell(double v)
{
    return QStringLiteral("%1").arg(v, 7, 'f', 2);
}

// A value with two decimals and '.' as the mark (the rounding of QString::number(v, 'f', 2)),
// appended as it is formatted: the listing and the raw data write millions of them.
void AppendFixed2(QString& out, double v)
{
    char buffer[48];
    out.append(QLatin1String(buffer, ValueFormat::WriteFixed2(buffer, v)));
}

// The readings of one record at a listing's steps: the reading of a list at offset seconds
// after its first sample (the sample nearest to that time), not a number where it has none there
// (a missing-reading mark included). The steps rise, so the samples are found walking the
// recording once, and what makes a value a reading is decided once per list.
class Readings
{
public:
    Readings(const LoggerEntry& record, bool celsius)
        : m_record(&record)
        , m_cursor(record)
        , m_rules { ListRule(record, 0, celsius), ListRule(record, 1, celsius) }
    {
    }
    // Channel 0 and, with humidity, channel 1 at the same offset: one search for both.
    double At(int channel, qint64 offset)
    {
        if (offset != m_offset) {
            m_offset = offset;
            m_sample = m_cursor.At(double(offset));
        }
        if (channel < 0 || channel > 1 || channel >= m_record->m_values.size())
            return kNaN;
        const QList<double>& values = m_record->m_values.at(channel);
        const double v = m_sample >= 0 && m_sample < values.size() ? values.at(m_sample) : kNaN;
        return m_rules[channel].IsReading(v) ? v : kNaN;
    }

private:
    const LoggerEntry* m_record;
    RecordTimes::SampleCursor m_cursor;
    ChannelStatistics::ReadingRule m_rules[2];
    qint64 m_offset = std::numeric_limits<qint64>::min();
    qsizetype m_sample = -1;
};

// The per-step lowest and highest reading of a channel over the records (NaN where none has
// one).
void Envelope(const Set& set, int channel, bool celsius, QList<double>* low, QList<double>* high)
{
    // The steps rise: each record's samples are walked once.
    std::vector<qint64> differences;
    std::vector<Readings> readings;
    for (const LoggerEntry* record : set.records) {
        if (channel == 1 && !MultiSelection::HasHumidity(*record))
            continue;
        readings.emplace_back(*record, celsius);
        differences.push_back(MultiSelection::StartDifference(set, *record));
    }
    low->resize(set.steps);
    high->resize(set.steps);
    double* lows = low->data();
    double* highs = high->data();
    for (qint64 k = 0; k < set.steps; ++k) {
        double lo = kNaN;
        double hi = kNaN;
        for (size_t r = 0; r < readings.size(); ++r) {
            const double v = readings[r].At(channel, differences[r] + set.Offset(k));
            if (std::isnan(v))
                continue;
            lo = std::isnan(lo) ? v : std::min(lo, v);
            hi = std::isnan(hi) ? v : std::max(hi, v);
        }
        lows[k] = lo;
        highs[k] = hi;
    }
}

// A value cell of the data pages; a step without a value shows the missing mark.

void AddValueCell(CPdf::ListingCells& cells, double v)
{
    if (std::isnan(v)) {
        cells.Add("-", 1);
        return;
    }
    char buffer[48];
    cells.Add(buffer, ValueFormat::WriteFixed2(buffer, v));
}

} // namespace

QString CPdf::MultiSelectionCsvPath(const QString& pdfPath)
{
    // Only the file's own suffix changes: a folder named "a.pdf" keeps its name, and "X.PDF"
    // never gives back the report's own path.
    const QFileInfo info(pdfPath);
    return CFileNameSanitizer::InFolder(info.path(), info.completeBaseName() + QStringLiteral(".csv"));
}

namespace {

QString RefusalText(const Set& set)
{
    switch (set.refusal) {
    case MultiSelection::Refusal::None:
        return QString();
    case MultiSelection::Refusal::NoLogger:
        return CPdf::tr("No selected logger is a p1LcdRi logger with a recording.");
    case MultiSelection::Refusal::ZeroInterval:
        return CPdf::tr("The reference logger's interval is 0 s, so the cycle has no steps.");
    case MultiSelection::Refusal::TooManySteps:
        return CPdf::tr("The cycle holds more than %1 steps at the reference logger's interval: the "
                        "recordings lie too far apart.")
            .arg(MultiSelection::kMaxSteps);
    }
    return QString();
}

} // namespace

void CPdf::DrawGraphMultiSelection(const LoggerEntry& low, const LoggerEntry& high, int x, int y, int width,
                                   int height, const QString& caption, int columns, int mode,
                                   const QDateTime& windowStart, const QDateTime& windowEnd, double lowest,
                                   double highest)
{
    Cp1LcdRi* model = low.ModelAs<Cp1LcdRi>();
    if (!model || (mode != 0 && mode != 1))
        return;
    const AppSettings& s = *m_settings;
    // The axis spans every logger's values, not the reference logger's own extremes, so that a
    // spike of any logger stays on the graph. Temperatures go back to degrees Celsius, as the
    // header keeps them.
    const auto hundredths = [&](double v) {
        if (mode == 0 && !s.modeCelsius)
            v = TemperatureUnit::ToCelsius(v);
        return int(qBound(qint64(-2000000000), GraphScaling::Hundredths(v), qint64(2000000000)));
    };
    if (std::isfinite(lowest) && std::isfinite(highest) && lowest <= highest)
        model->SetGraphTempRange(mode, hundredths(lowest), hundredths(highest));
    else
        model->SetGraphTempRange(mode);
    const Block& header = model->Pemto;
    const bool humidity = mode == 1;
    const bool light = header.StatusBit(Block::kStatusIntLight);

    ReportGraphFrame g(x, y, width, height, caption, *model);
    g.axisOffset = 50;
    g.plotWidth = 650;
    g.timeTickPitch = 54;
    g.captionOffset = 30;
    g.showHistogram = false;
    g.axisDivisions = humidity ? 10 : 12;
    g.tickSpacing = humidity ? 36 : 30;
    g.axisLineHeight = humidity ? 360 : 362;
    g.captionCentre = humidity ? 180 : 181;
    g.labelOffset = humidity ? 30 : 26;
    SetDualChannelAxisTexts(g, humidity, header.StatusBit(Block::kStatusIntHum), light);
    // The reference model's own graph window where the user narrowed it, else the cycle's.
    const bool narrowed = humidity ? model->m_humGraphRangeOn : model->m_graphRangeOn;
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = narrowed ? model->GetGraphTimeTick(k, mode) : GraphScaling::TimeTick(windowStart, windowEnd, k);

    g.hasData = header.NbRecords() != 0;
    if (g.hasData) {
        using Style = ReportGraphFrame::Curve::Style;
        if (!humidity && light) {
            // The light band under the envelope: the model lays the light list over 600 columns,
            // so each of this graph's columns reads the one it falls on (never past the list).
            g.curves.append(ReportGraphFrame::BandCurve(
                PdfColor(s.curveLog2PdfColor), LineWidth(s.curveLog2PdfWidth), Style::BandGapsBelowZero, columns,
                [&](int i, qint32& lo, qint32& hi) {
                    model->GetGraphPointYAll(low, columns > 0 ? i * 600 / columns : 0, 1, lo, hi);
                }));
        }
        g.curves.append(ReportGraphFrame::BandCurve(
            PdfColor(humidity ? s.curveLog2PdfColor : s.curveLogPdfColor),
            LineWidth(humidity ? s.curveLog2PdfWidth : s.curveLogPdfWidth), Style::BandGapsAtZero, columns,
            [&](int i, qint32& lo, qint32& hi) {
                qint32 c = 0, d = 0, e = 0, f = 0;
                model->GetGraphPointYWide(low, i, mode, c, d);
                model->GetGraphPointYWide(high, i, mode, e, f);
                lo = std::min(c, e);
                hi = std::max(d, f);
            }));
    }
    DrawGraphFrame(g);
}

QString CPdf::MultiSelectionHeader(const QList<Column>& group)
{
    // "##": the heads in the regular face; each head stands over its own column.
    QStringList heads { QStringLiteral("##"), tr("Date Time") };
    for (const Column& column : group) {
        heads << PdfMarkup::Literal(column.record->m_serial);
        if (column.humidity)
            heads << tr("R.H.%");
    }
    return heads.join(QLatin1Char('|'));
}

bool CPdf::AddMultiSelectionDataPages(const QList<int>& selection, const QList<LoggerEntry>& loggers,
                                      const ProgressCallback& progress)
{
    if (!m_pdf)
        return false;
    const Set set = MultiSelection::Collect(selection, loggers);
    if (!set.Usable())
        return false;
    const QList<QList<Column>> groups = MultiSelection::Groups(set);
    if (groups.isEmpty())
        return false;

    int widths[32];
    widths[0] = 25;
    widths[1] = 100;
    std::fill(std::begin(widths) + 2, std::end(widths), 35);
    struct GroupLayout
    {
        QString head;
        int columns = 0;
        int width = 0;
    };
    QList<GroupLayout> layouts;
    for (const QList<Column>& group : groups) {
        GroupLayout layout;
        layout.head = MultiSelectionHeader(group);
        layout.columns = 2;
        for (const Column& column : group)
            layout.columns += column.Units();
        layout.columns = std::min(layout.columns, 32);
        layout.width = std::accumulate(widths, widths + layout.columns, 0);
        layouts.append(layout);
    }
    // Each group's cells: the record, where the cycle starts in it, and whether it has humidity.
    struct Source
    {
        Readings readings;
        qint64 difference;
        bool humidity;
    };
    std::vector<std::vector<Source>> sources;
    for (const QList<Column>& group : groups) {
        sources.emplace_back();
        for (const Column& column : group)
            sources.back().push_back({ Readings(*column.record, m_settings->modeCelsius),
                                       MultiSelection::StartDifference(set, *column.record), column.humidity });
    }

    if (!AddPage())
        return false;
    int x = 35;
    const int limit = m_pageWidth - 35;
    // A block's step numbers and times are shared by every group; the cells go to the library as
    // they are written.
    ListingCells stamps;
    ListingCells cells;
    MultiSelection::StepStamps stepStamps(set);
    for (qint64 first = 0; first < set.steps; first += kBlockRows) {
        const qint64 count = std::min<qint64>(kBlockRows, set.steps - first);
        stamps.Clear();
        for (qint64 i = 0; i < count; ++i) {
            char number[24];
            stamps.Add(number, int(std::to_chars(number, number + sizeof number, first + i + 1).ptr - number));
            const MultiSelection::StepStamp stamp = stepStamps.At(first + i);
            char text[40];
            const int length = int(std::snprintf(text, sizeof text, "%s %s", stamp.date, stamp.time));
            stamps.Add(text, qBound(0, length, int(sizeof text) - 1));
        }
        for (int g = 0; g < groups.size(); ++g) {
            const GroupLayout& layout = layouts.at(g);
            cells.Clear();
            cells.columns = layout.columns;
            for (qint64 i = 0; i < count; ++i) {
                for (size_t c = 2 * size_t(i); c < 2 * size_t(i) + 2; ++c) {
                    const char* stamp = stamps.bytes.data() + stamps.starts[c];
                    cells.Add(stamp, int(qstrlen(stamp)));
                }
                const qint64 step = set.Offset(first + i);
                for (Source& source : sources[size_t(g)]) {
                    AddValueCell(cells, source.readings.At(0, source.difference + step));
                    if (source.humidity)
                        AddValueCell(cells, source.readings.At(1, source.difference + step));
                }
            }
            if (x + layout.width > limit) {
                if (!AddPage())
                    return false;
                x = 35;
            }
            DrawDataListingCells(x, m_pageHeight - 40, 550, layout.head, cells, widths);
            x += layout.width + 10;
        }
        if (progress && !progress(int(first + count), int(set.steps)))
            return false;
    }
    return true;
}

CPdf::MultiSelectionOutcome CPdf::CreateMultiSelectionReport(const QList<int>& selection,
                                                             const QList<LoggerEntry>& loggers, const QString& path,
                                                             const ProgressCallback& progress)
{
    MultiSelectionOutcome outcome;
    const Set set = MultiSelection::Collect(selection, loggers);
    outcome.leftOut = set.leftOut;
    if (!set.Usable()) {
        outcome.reason = RefusalText(set);
        return outcome;
    }
    if (!BeginDocument(FontSet::Latin)) {
        outcome.reason = tr("The PDF library could not begin the report.");
        return outcome;
    }
    const LoggerEntry& reference = set.Reference();
    const Block& h = reference.ModelAs<Cp1LcdRi>()->Pemto;
    const AppSettings& s = *m_settings;
    const int language = s.language;
    const bool humidity = h.StatusBit(Block::kStatusIntHum);
    const QString deviceName = h.DeviceName();
    const QString caption = tr("This report was generated using the following raw dataset:")
        + QFileInfo(MultiSelectionCsvPath(path)).fileName();

    // The graphs' time axis: from the earliest first sample to the latest last sample, at the
    // times the decoding gave them.
    QDateTime windowStart;
    QDateTime windowEnd;
    for (const LoggerEntry* record : set.records) {
        const QDateTime start = RecordTimes::First(*record);
        if (!start.isValid())
            continue;
        const QDateTime end = RecordTimes::Last(*record);
        if (!windowStart.isValid() || start < windowStart)
            windowStart = start;
        if (!windowEnd.isValid() || end > windowEnd)
            windowEnd = end;
    }

    const auto specificationRows = [&](const QString& dateFormat) {
        return QStringList {
            tr("Device Name:") + QStringLiteral("\t\t|\t") + PdfMarkup::Literal(deviceName),
            tr("Software Version:") + QStringLiteral("\t|\t") + QLatin1String(PemtoVersion),
            tr("Sampling Rate:") + QStringLiteral("\t\t|\t") + ValueFormat::FormatElapsedSeconds(h.Interval()),
            tr("Cycle start:") + QStringLiteral("\t\t\t|\t") + set.start.toString(dateFormat),
            tr("Cycle end:") + QStringLiteral("\t\t\t|\t") + set.end.toString(dateFormat),
            tr("Duration cycle:") + QStringLiteral(" | ") + MultiSelection::CycleDurationText(set.CycleSeconds()),
            tr("# Loggers:") + QStringLiteral("\t\t\t|\t") + QString::number(set.records.size()),
        };
    };
    // At most nine rows, the hottest first.
    const auto spotRows = [&](const Spots& spots, const QString& valueText) {
        const QString red = QStringLiteral(" | [RGB1.0,0.0,0.0]");
        const QString blue = QStringLiteral(" | [RGB0.0,0.0,1.0]");
        const QString timeFormat = QStringLiteral("dd-MMM-yyyy hh:mm:ss");
        QStringList rows;
        for (const Spot& spot : spots.hot) {
            if (rows.size() >= 9)
                break;
            rows << tr("[RGB1.0,0.0,0.0]Highest:") + red + PdfMarkup::Literal(spot.serial) + red + valueText.arg(SignedHundredths(spots.maximum))
                    + red + spot.Time().toString(timeFormat);
        }
        for (const Spot& spot : spots.cold) {
            if (rows.size() >= 9)
                break;
            rows << tr("[RGB0.0,0.0,1.0]Lowest:") + blue + PdfMarkup::Literal(spot.serial) + blue
                    + valueText.arg(SignedHundredths(spots.minimum)) + blue + spot.Time().toString(timeFormat);
        }
        return rows;
    };
    // The accuracy sentence and the reference line under the graph, in the regular face in use.
    const auto closingLines = [&](const char* sentence, bool createdBy) {
        ClosingLines closing;
        closing.kind = ClosingLines::Link::None;
        closing.accuracy = ReportRows::AccuracySentence(sentence, deviceName, createdBy, true);
        closing.accuracyEnglish = ReportRows::AccuracySentence(sentence, deviceName, createdBy, false);
        closing.sentenceY = 40 - m_tableTextSize;
        DrawClosingLines(closing);
        const char* reference
            = QT_TR_NOOP("The reference equipment used is traceable to National Institute of Standards and Technology.");
        PdfTextObject text(m_page, 39, (20 - m_tableTextSize) * 2);
        SetFont(m_fontRegular, 7);
        ShowText(m_page, tr(reference), QString::fromUtf8(reference));
    };
    const quint8 accuracy = h.SensorType();
    const char* wideRange = QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.");

    // First page: temperature.
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    const QString longDate = language == kJapanese ? QStringLiteral("yyyy-MMM-dd hh:mm:ss")
                                                   : QStringLiteral("dd-MMM-yyyy hh:mm:ss");
    // The two boxes and the envelope graph of a channel's page (0 temperature, 1 humidity).
    const QList<double> stepTimes = StepTimes(set);
    const auto drawEnvelopePage = [&](int channel, const QString& dateFormat, const QString& spotsTitle,
                                      const Spots& spots, const QString& valueText) {
        QList<double> low;
        QList<double> high;
        Envelope(set, channel, s.modeCelsius, &low, &high);
        const LoggerEntry* second = set.records.size() > 1 ? set.records.at(1) : set.records.first();
        const LoggerEntry lowCopy = EnvelopeCopy(reference, channel, std::move(low), stepTimes, s.modeCelsius);
        const LoggerEntry highCopy = EnvelopeCopy(*second, channel, std::move(high), stepTimes, s.modeCelsius);
        DrawTextTable(135, H - 40, 215, 90, tr("Specification & Configuration"), specificationRows(dateFormat), 100,
                      0, 0, 0, 18);
        DrawTextTable(W - 285, H - 40, 250, 90, spotsTitle, spotRows(spots, valueText), 50, 45, 50, 0, 18);
        DrawGraphMultiSelection(lowCopy, highCopy, 35, H - 140, W - 70, 430, caption, 650, channel, windowStart,
                                windowEnd, spots.minimum, spots.maximum);
    };
    // Temperatures at the missing-reading mark are no reading (ChannelStatistics); humidity has
    // no such mark.
    const Spots temperature = FindSpots(set, 0, s.modeCelsius);
    drawEnvelopePage(0, longDate, tr("Hot & Cold spots"), temperature, QStringLiteral("%1") + m_unit);
    if (language != kChinese && language != kJapanese)
        m_fontRegular = HPDF_GetFont(m_pdf, "Times-Italic", "WinAnsiEncoding");
    if (accuracy & 0x0C)
        closingLines(QT_TR_NOOP("This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a "
                                "resolution of 0.01°C (°F)."),
                     false);
    else if (accuracy & 0x02)
        closingLines(QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C."), true);
    else
        closingLines(wideRange, true);

    const FontSet languageSet = language == kChinese ? FontSet::Chinese
        : language == kJapanese                      ? FontSet::Japanese
                                                     : FontSet::Latin;
    Spots humiditySpots;
    if (humidity) {
        humiditySpots = FindSpots(set, 1, s.modeCelsius);
        m_secondPage = UseFontSet(languageSet) ? AddPage() : nullptr;
        if (m_secondPage) {
            const QString shortDate = language == kJapanese ? QStringLiteral("yyyy-MMM-dd hh:mm:ss")
                                                            : QStringLiteral("dd-MMM-yy hh:mm:ss");
            drawEnvelopePage(1, shortDate, tr("High & Low spots"), humiditySpots, QStringLiteral("%1%"));
            if (language != kChinese)
                m_fontRegular = HPDF_GetFont(m_pdf, "Times-Italic", "WinAnsiEncoding");
            if (accuracy & 0x0C)
                closingLines(QT_TR_NOOP("This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH."), false);
            else
                closingLines(wideRange, true);
        }
    }

    // Statistics pages: a row per logger with values, in tables of 67 rows.
    if (UseFontSet(languageSet) && AddPage()) {
        const bool withMkt = s.pdfstatus & 0x04;
        // The heads name the unit the values are in, each over its column.
        using W = ReportTable::StatisticsWord;
        QStringList heads { QStringLiteral("#"), tr("Serial"), ReportTable::StatisticsHead(W::Maximum, m_unit),
                            ReportTable::StatisticsHead(W::Minimum, m_unit), ReportTable::StatisticsHead(W::Average, m_unit) };
        if (withMkt)
            heads << ReportTable::StatisticsHead(W::Mkt, m_unit);
        if (humidity)
            heads << ReportTable::StatisticsHead(W::MaximumHumidity, QStringLiteral("%"))
                  << ReportTable::StatisticsHead(W::MinimumHumidity, QStringLiteral("%"))
                  << ReportTable::StatisticsHead(W::AverageHumidity, QStringLiteral("%"));
        const QString head = heads.join(QLatin1Char('|'));
        const int widths[9] = { 25, 45, 35, 35, 35, 35, 35, 35, 35 };
        const int columns = (humidity ? 8 : 5) + (withMkt ? 1 : 0);
        const int tableStep = humidity ? 400 : 255;
        const int tablesPerPage = humidity ? 2 : 3;

        QList<LoggerStatistics> statistics;
        for (const LoggerEntry* record : set.records) {
            LoggerStatistics st;
            st.serial = record->m_serial;
            ChannelStatistics::Counting counting = ChannelStatistics::Counting::Of(ListRule(*record, 0, s.modeCelsius));
            counting.mkt = withMkt;
            counting.activationEnergy = s.mktActivationEvergy;
            const ChannelStatistics::Result t = ChannelStatistics::Compute(MultiSelection::Temperatures(*record), counting);
            if (t.readings == 0)
                continue;
            st.tMax = t.maximum;
            st.tMin = t.minimum;
            st.tAvg = t.average;
            st.count = t.readings;
            // Shown in the unit of its column head.
            st.mkt = t.Mkt(counting.unit);
            if (humidity) {
                counting = ChannelStatistics::Counting::Of(ListRule(*record, 1, s.modeCelsius));
                counting.mkt = false;
                const ChannelStatistics::Result h = ChannelStatistics::Compute(MultiSelection::Humidities(*record), counting);
                st.humidity = h.readings > 0;
                st.hMax = h.maximum;
                st.hMin = h.minimum;
                st.hAvg = h.average;
            }
            st.hotT = HasSpot(temperature.hot, st.serial, st.tMax);
            st.coldT = HasSpot(temperature.cold, st.serial, st.tMin);
            st.hotH = st.humidity && HasSpot(humiditySpots.hot, st.serial, st.hMax);
            st.coldH = st.humidity && HasSpot(humiditySpots.cold, st.serial, st.hMin);
            statistics.append(st);
        }
        const QString hotMark = QStringLiteral("[B][RGB1.0,0.0,0.0]");
        const QString coldMark = QStringLiteral("[B][RGB0.0,0.0,1.0]");
        QStringList rows;
        int k = 0;
        for (int i = 0; i < statistics.size(); ++i) {
            const LoggerStatistics& st = statistics.at(i);
            QString row = QString::number(i + 1) + QLatin1Char('|') + PdfMarkup::Literal(st.serial) + QLatin1Char('|')
                + (st.hotT ? hotMark : QString()) + Cell(st.tMax) + QLatin1Char('|') + (st.coldT ? coldMark : QString())
                + Cell(st.tMin) + QLatin1Char('|') + Cell(st.tAvg);
            if (withMkt)
                row += QLatin1Char('|') + Cell(st.mkt);
            if (humidity) {
                // A logger without humidity has no humidity cells to show.
                row += QLatin1Char('|')
                    + (st.humidity ? (st.hotH ? hotMark : QString()) + Cell(st.hMax) : kMissingCell)
                    + QLatin1Char('|')
                    + (st.humidity ? (st.coldH ? coldMark : QString()) + Cell(st.hMin) : kMissingCell)
                    + QLatin1Char('|') + (st.humidity ? Cell(st.hAvg) : kMissingCell);
            }
            rows.append(row);
            const bool last = i + 1 == statistics.size();
            if (rows.size() < kBlockRows && !last)
                continue;
            DrawDataListingRgb(35 + tableStep * k, H - 40, 550, head, rows, widths, columns, 18);
            rows.clear();
            if (++k == tablesPerPage && !last) {
                if (!AddPage())
                    break;
                k = 0;
            }
        }
    }

    bool stopped = false;
    if (s.pdfstatus & 0x01) {
        ProgressCallback watched;
        if (progress)
            watched = [&](int done, int total) { return !(stopped = !progress(done, total)); };
        AddMultiSelectionDataPages(selection, loggers, watched);
    }
    if (stopped) {
        DiscardDocument();
        outcome.stopped = true;
        outcome.reason = tr("Cancelled: no report was written, and the files already there were kept.");
        return outcome;
    }

    if (!FinishReport(path, 35, H - 40, 85, 60)) {
        outcome.reason = tr("The report could not be saved as %1.").arg(QDir::toNativeSeparators(path))
            + (SaveError().isEmpty() ? QString() : QLatin1Char('\n') + SaveError());
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}

bool CPdf::SaveMultiSelectionCsv(const QList<int>& selection, const QList<LoggerEntry>& loggers, const QString& path,
                                 int sepIndex, int decIndex, QString* reason, const ProgressCallback& progress)
{
    const Set set = MultiSelection::Collect(selection, loggers);
    CFileWriter::Staged file(path);
    if (!WriteMultiSelectionCsv(set, file, path, sepIndex, decIndex, reason, progress))
        return false;
    if (file.Commit())
        return true;
    if (reason)
        *reason = tr("The raw-data file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.ErrorString());
    return false;
}

CPdf::MultiSelectionFiles CPdf::CreateMultiSelectionFiles(const QList<int>& selection, const QList<LoggerEntry>& loggers,
                                                          const QString& path, int sepIndex, int decIndex,
                                                          const ProgressCallback& progress)
{
    MultiSelectionFiles files;
    files.csvPath = MultiSelectionCsvPath(path);
    const Set set = MultiSelection::Collect(selection, loggers);
    // The raw data is the first half of the way, the report the second.
    bool stopped = false;
    const auto half = [&](int offset) -> ProgressCallback {
        if (!progress)
            return {};
        return [&, offset](int done, int total) {
            stopped = !progress(offset + done, 2 * total);
            return !stopped;
        };
    };
    CFileWriter::Staged csv(files.csvPath);
    const bool written = WriteMultiSelectionCsv(set, csv, files.csvPath, sepIndex, decIndex, &files.csvReason, half(0));
    if (stopped) {
        files.report.leftOut = set.leftOut;
        files.report.stopped = true;
        files.report.reason = tr("Cancelled: no report was written, and the files already there were kept.");
        return files;
    }
    files.report = CreateMultiSelectionReport(selection, loggers, path, half(int(set.steps)));
    if (!files.report.saved) {
        csv.Cancel();
        files.csvReason.clear();
        return files;
    }
    if (written) {
        files.csvSaved = csv.Commit();
        if (!files.csvSaved)
            files.csvReason = tr("The raw-data file %1 could not be written: %2")
                                  .arg(QDir::toNativeSeparators(files.csvPath), csv.ErrorString());
    }
    return files;
}

bool CPdf::WriteMultiSelectionCsv(const MultiSelection::Set& set, CFileWriter::Staged& file, const QString& path,
                                  int sepIndex, int decIndex, QString* reason, const ProgressCallback& progress)
{
    const auto fail = [&](const QString& why) {
        file.Cancel();
        if (reason)
            *reason = why;
        return false;
    };
    if (!set.Usable())
        return fail(RefusalText(set));

    const QString sep = ProductionLog::Separator(sepIndex);
    const bool commaDecimal = decIndex == 1;
    // With "," as both separator and decimal mark the values are quoted.
    const bool quoteValues = commaDecimal && sep == QLatin1String(",");
    const QString missing = ProductionLog::Field(QStringLiteral(" - "), sep, false);
    const QString unit = ValueFormat::UnitText(m_settings->modeCelsius);

    if (!file.IsOpen())
        return fail(tr("The raw-data file %1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(path), file.ErrorString()));

    const QList<QList<Column>> groups = MultiSelection::Groups(set, std::numeric_limits<int>::max());
    const QList<Column> columns = groups.value(0);
    std::vector<qint64> differences;
    std::vector<Readings> readings;
    for (const Column& column : columns) {
        differences.push_back(MultiSelection::StartDifference(set, *column.record));
        readings.emplace_back(*column.record, m_settings->modeCelsius);
    }

    QString text = ProductionLog::Field(QStringLiteral("File Created at: ")
                                            + CClock::Now().toString(QStringLiteral("dd-MMM-yy hh:mm:ss")),
                                        sep, false)
        + QLatin1Char('\n');
    text += QLatin1Char('#') + sep + QStringLiteral("Elapsed") + sep + QStringLiteral("Date") + sep
        + QStringLiteral("Time");
    for (const Column& column : columns) {
        // Serials come from the loggers: quoted and kept from being read as formulas.
        text += sep + ProductionLog::Field(column.record->m_serial + QStringLiteral(" T.") + unit, sep, true);
        if (column.humidity)
            text += sep + ProductionLog::Field(column.record->m_serial + QStringLiteral(" R.H.%"), sep, true);
    }
    text += QLatin1Char('\n');

    const auto value = [&](double v) {
        text += sep;
        if (std::isnan(v)) {
            text += missing;
            return;
        }
        if (quoteValues)
            text += QLatin1Char('"');
        const qsizetype at = text.size();
        AppendFixed2(text, v);
        if (commaDecimal)
            for (qsizetype i = at; i < text.size(); ++i)
                if (text.at(i) == QLatin1Char('.'))
                    text[i] = QLatin1Char(',');
        if (quoteValues)
            text += QLatin1Char('"');
    };
    bool ok = true;
    MultiSelection::StepStamps stepStamps(set);
    for (qint64 k = 0; ok && k < set.steps; ++k) {
        const MultiSelection::StepStamp stamp = stepStamps.At(k);
        text += QString::number(k + 1) + sep + ProductionLog::Field(MultiSelection::ElapsedText(set.Offset(k)), sep, false)
            + sep + QLatin1String(stamp.date) + sep + QLatin1String(stamp.time);
        for (int c = 0; c < columns.size(); ++c) {
            Readings& record = readings[size_t(c)];
            const qint64 offset = differences[size_t(c)] + set.Offset(k);
            value(record.At(0, offset));
            if (columns.at(c).humidity)
                value(record.At(1, offset));
        }
        text += QLatin1Char('\n');
        if (text.size() > (1 << 16)) {
            ok = file.Write(text.toUtf8());
            text.clear();
            if (ok && progress && !progress(int(k + 1), int(set.steps)))
                return fail(tr("The raw-data file was cancelled; %1 was left as it was.").arg(QDir::toNativeSeparators(path)));
        }
    }
    if (ok)
        ok = file.Write(text.toUtf8());
    if (ok)
        return true;
    return fail(tr("The raw-data file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.ErrorString()));
}
