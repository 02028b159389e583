// CPdf: the graph of the logger PDF templates, drawn with markers at fixed places for the logger
// to fill in.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcdri.h"
#include "pdf/reportgraphframe.h"
#include "pdf/templateplaceholders.h"

#include <QColor>

#include <algorithm>

namespace {

// The flat curve and the alarm lines stand at this value (whole degrees).
constexpr int kCurveValue = 80;

namespace P = TemplatePlaceholders;

// The parts every template graph shares: the box, the markers in place of the axis labels, tick
// times and dates and histogram captions, the alarm lines' styles, and full bars.
ReportGraphFrame TemplateFrame(int x, int y, int w, int h, const QString& caption, const QByteArray& labelEnd,
                               int axisLabels)
{
    ReportGraphFrame g;
    g.x = x;
    g.y = y;
    g.width = w;
    g.height = h;
    g.title = caption;
    for (int k = 0; k < P::kTickCount; ++k) {
        if (k < axisLabels)
            g.axisTexts << QString::fromLatin1(P::AxisLabel(k) + labelEnd);
        g.tickTimeTexts << QString::fromLatin1(P::TimeTick(k));
        g.tickDateTexts << QString::fromLatin1(P::DateTick(k));
    }
    g.wholeTickPositions = true;
    g.keepEmptyLevels = true;
    g.clipToPlot = false;
    g.hasData = true;
    std::fill(std::begin(g.histogram), std::end(g.histogram), 60);
    g.histogramMaxText = QLatin1String(P::kHistogramMax);
    g.histogramRangeText = QLatin1String(P::kHistogramRange);
    return g;
}

// The four alarm lines (EH, H, L, EL) one to four points under the given height: the
// post-processing finds them there by the curve's first point.
void AlarmLinesUnder(ReportGraphFrame& g, const AppSettings& s, int height)
{
    const QList<ReportGraphFrame::Line> styles = ReportGraphFrame::AlarmStyles(s);
    for (int k = 0; k < 4; ++k) {
        ReportGraphFrame::Line line = styles.at(k);
        line.y = height - (k + 1);
        g.levels.append(line);
    }
}

// Height above the time axis of a value on an axis of the given height over low..high. A range
// without span would divide by zero: it is placed as if its high end were one above the low one.
int Rise(int value, int low, int high, int axisHeight)
{
    const int span = high > low ? high - low : 1;
    return int(double(value - low) * double(axisHeight) / double(span));
}

} // namespace

QStringList CPdf::DrawGraphTemplateP1Lcd(int x, int y, int w, int h, const QString& caption, int* buffer,
                                         int count, int low, int high)
{
    if (!m_pdf || !m_page)
        return {};
    const AppSettings& s = *m_settings;

    ReportGraphFrame g = TemplateFrame(x, y, w, h, caption, QByteArray(), P::kTickCount);
    g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
    const auto rise = [low, high](int value) { return Rise(value, low, high, ReportGraphFrame::kPlotHeight); };

    const int l = g.BaseY();
    const int x0 = g.AxisX();
    const int level = rise(kCurveValue);
    AlarmLinesUnder(g, s, level);

    ReportGraphFrame::Curve curve;
    curve.colour = PdfColor(s.curveLogPdfColor);
    curve.width = LineWidth(s.curveLogPdfWidth);
    for (int i = 0; i < count; ++i) {
        if (buffer)
            buffer[i] = kCurveValue;
        curve.points.append(level);
    }
    g.curves.append(curve);

    // A recording keeps at most eight bookmarks: their squares wait on the curve's end.
    const int marker = l - 5 + level;
    for (int k = 0; k < 8; ++k)
        g.bookmarks.append({ x + 95 + 5, marker + 5, 10 });

    DrawGraphFrame(g);

    const int y0 = l + level;
    return {
        QString::asprintf("%d %d m\n%d %d l\n", x0, y0, x0 + 1, y0),
        QString::asprintf("%d %d %d %d re\n", x + 75, l + 3, -60, 10),
        QString::asprintf("%d %d %d %d", x + 95, marker, 10, 10),
    };
}

QStringList CPdf::DrawGraphTemplateP1Ri(const LoggerEntry& record, int x, int y, int w, int h, const QString& caption,
                                        int* buffer, int count, int low, int high, int channel,
                                        const QString& deviceName)
{
    if (!m_pdf || !m_page)
        return {};
    const AppSettings& s = *m_settings;
    const bool hot = deviceName.endsWith(QLatin1String("HT")) || deviceName.endsWith(QLatin1String("KR High T"));
    // Humidity: ten divisions of 31 points, 20 bars; temperatures (ambient too) twelve of 26, 24 bars.
    const bool humidity = channel == 1 && !hot;
    const int t = humidity ? 310 : 312;
    const int n = humidity ? 10 : 12;

    ReportGraphFrame g = TemplateFrame(x, y, w, h, caption, QByteArrayLiteral(" "), n + 1);
    g.modelCode = 18;
    g.axisDivisions = n;
    g.tickSpacing = t / n;
    g.axisLineHeight = t;
    g.labelOffset = 76;
    g.captionCentre = t / 2;
    if (channel == 0)
        g.valueCaption = (hot ? tr("External Temperature") : tr("Temperature")) + QLatin1Char(' ') + m_unit;
    else if (hot)
        g.valueCaption = tr("Ambient Temperature") + QLatin1Char(' ') + m_unit;
    else
        g.valueCaption = tr("Humidity %R.H.");
    g.histogramBars = humidity ? 20 : 24;
    g.histogramPitch = double(t) / (humidity ? 20 : 24);

    const int u = g.BaseY();
    const int x0 = g.AxisX();
    // The flat curve stands where the firmware expects the top of its scale; the alarm lines right
    // under it, which is where the post-processing looks for them whatever the range.
    const int curveValue = humidity ? 100 : high;
    const int level = Rise(curveValue, low, high, t);
    AlarmLinesUnder(g, s, level);

    // The light channel belongs to the temperature page of a p1LcdRi; an unset light range (a
    // new header holds 0..0) takes the right-hand scale's 0..240.
    QString lightKey;
    const Cp1LcdRi* lcdRi = record.ModelAs<Cp1LcdRi>();
    if (channel == 0 && lcdRi && lcdRi->Pemto.StatusBit(P1LcdRiConfigBlock::kStatusIntLight)) {
        int lightLow = lcdRi->Pemto.IntLight().RangeMin();
        int lightHigh = lcdRi->Pemto.IntLight().RangeMax();
        if (lightHigh <= lightLow) {
            lightLow = 0;
            lightHigh = 240;
        }
        g.lightAxis = true;
        const int lightLevel = (lightHigh - 1 - lightLow) * t / (lightHigh - lightLow);
        ReportGraphFrame::Curve light;
        light.colour = PdfColor(s.curveLog2PdfColor);
        light.width = LineWidth(s.curveLog2PdfWidth);
        light.points = QList<qint32>(qMax(count, 0), lightLevel);
        g.curves.append(light);
        lightKey = QString::asprintf("%d %d m\n%d %d l\n", x0, u + lightLevel, x0 + 1, u + lightLevel);
    }

    ReportGraphFrame::Curve curve;
    curve.colour = PdfColor(channel == 0 ? s.curveLogPdfColor : s.curveLog2PdfColor);
    curve.width = LineWidth(channel == 0 ? s.curveLogPdfWidth : s.curveLog2PdfWidth);
    for (int i = 0; i < count; ++i) {
        if (buffer)
            buffer[i] = curveValue;
        curve.points.append(level);
    }
    g.curves.append(curve);

    // A recording keeps at most eight bookmarks: their squares wait on the curve's end.
    const int marker = u - 5 + level;
    for (int k = 0; k < 8; ++k)
        g.bookmarks.append({ x0, marker + 5, 10 });

    DrawGraphFrame(g);

    QStringList keys {
        QString::asprintf("%d %d m\n%d %d l\n", x0, u + level, x0 + 1, u + level),
        QString::asprintf("%d %d %d %d re\n", x + 75, u + 3, -60, int(g.histogramPitch - 3)),
        QString::asprintf("%d %d %d %d", x0 - 5, marker, 10, 10),
    };
    if (!lightKey.isEmpty())
        keys << lightKey;
    return keys;
}

QStringList CPdf::DrawGraphTemplateTuvo(int x, int y, int w, int h, const QString& title, int* buffer, int count,
                                        int low, int high)
{
    if (!m_pdf || !m_page)
        return {};
    const AppSettings& s = *m_settings;
    ReportGraphFrame g = TemplateFrame(x, y, w, h, title, QByteArray(), P::kTickCount);
    g.modelCode = 33;
    g.channelLegend = true;
    g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;

    const int u = g.BaseY();
    const int x0 = g.AxisX();
    const int level = Rise(kCurveValue, low, high, ReportGraphFrame::kPlotHeight);
    // The logger draws its own alarm lines over these: their colours and width are its own.
    static const HPDF_RGBColor colours[4] = { { 0.9f, 0, 0 }, { 0.6f, 0, 0 }, { 0, 0, 0.6f }, { 0, 0, 0.9f } };
    for (int k = 0; k < 4; ++k)
        g.levels.append({ level - (k + 1), colours[k], 1.5f });

    // Internal and external sensor: two flat curves that start with the same text.
    for (int channel = 0; channel < 2; ++channel) {
        ReportGraphFrame::Curve curve;
        curve.colour = PdfColor(channel == 0 ? s.curveLogPdfColor : s.curveLog2PdfColor);
        curve.width = LineWidth(channel == 0 ? s.curveLogPdfWidth : s.curveLog2PdfWidth);
        curve.points = QList<qint32>(qMax(count, 0), level);
        g.curves.append(curve);
    }
    for (int i = 0; buffer && i < count; ++i)
        buffer[i] = kCurveValue;

    const int marker = u - 5 + level;
    for (int k = 0; k < 8; ++k)
        g.bookmarks.append({ x0, marker + 5, 10 });

    DrawGraphFrame(g);

    return {
        QString::asprintf("%d %d m\n%d %d l\n", x0, u + level, x0 + 1, u + level),
        QString::asprintf("%d %d %d %d re\n", x + 75, u + 3, -60, 10),
        QString::asprintf("%d %d %d %d", x0 - 5, marker, 10, 10),
    };
}
