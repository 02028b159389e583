#pragma once

#include "loggers/headers/loggerentry.h"
#include "loggers/headers/channelconfigblock.h"
#include "loggers/files/pdffieldrecord.h"

#include <hpdf.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct AppSettings;
class CLoggerModel;

// What a report graph shows, gathered from a logger model before it is drawn: the box, the value
// axis, the time ticks, the level lines, the curves over the columns, the histogram and the
// bookmark squares. Every family's graph fills one of these and CPdf::DrawGraphFrame draws it, so
// the families differ in what they put in, not in how it is drawn.
struct ReportGraphFrame
{
    ReportGraphFrame() = default;
    // The box at x, y (top left) with its title, and the value axis the model scaled.
    ReportGraphFrame(int x, int y, int width, int height, const QString& title, const CLoggerModel& scaledBy);

    // Box: top left corner, size, title band text and the model code handed to the text table.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString title;
    int modelCode = 17;
    // Legend of the internal and external curves in the title band (box loggers).
    bool channelLegend = false;

    // Value axis in whole units shown: 12 divisions from axisMin by axisStep; the caption is
    // written upwards beside it ("Temperature °C").
    int axisMin = 0;
    int axisMax = 0;
    int axisStep = 1;
    QString valueCaption;
    // Divisions of the value axis and the points between its ticks (12 x 26, humidity 10 x 31).
    int axisDivisions = 12;
    int tickSpacing = 26;
    // How the value labels read: "+v" for 1 to 99 (or to 139), "+v" for every value, or none;
    // where they start (right of the box's left edge) and how far the caption's centre lies above
    // the time axis.
    enum class Labels
    {
        PlusTo99,
        PlusTo139,
        PlusAlways,
        None,
    };
    Labels labels = Labels::PlusTo99;
    int labelOffset = 80;
    int captionCentre = 156;
    // Right-hand axis of the light channel at the end of the time axis, labelled 0, 20, 40 ...
    bool lightAxis = false;
    // Date under each time tick.
    QString dateFormat = QStringLiteral("dd/MM/yy");

    // Time ticks 0-12 of the recording.
    QDateTime timeTicks[13];

    // Level lines at a height above the time axis; an invisible level draws nothing.
    struct Line
    {
        int y = 0;
        HPDF_RGBColor colour { 0, 0, 0 };
        float width = 0;
    };
    QList<Line> levels;

    // Curves: one point per column (height above the time axis), a line through them. A curve
    // with gaps leaves out the columns that hold no value (a height of 0 or less, or below 0);
    // a band draws the lines through the columns' lowest (points) and highest values (highs)
    // and a vertical stroke between them in each column.
    struct Curve
    {
        enum class Style
        {
            Line,
            GapsAtZero,
            Band,
            BandGapsBelowZero,
            // Both lines and the column's stroke leave out the columns whose lowest point is 0
            // or less (no value there).
            BandGapsAtZero,
        };
        QList<qint32> points;
        QList<qint32> highs;
        HPDF_RGBColor colour { 0, 0, 0 };
        float width = 0;
        Style style = Style::Line;
    };
    QList<Curve> curves;

    // Histogram bars 0-23 (bottom up) left of the axis, with the texts of its tallest bar; drawn
    // only with data.
    bool hasData = false;
    qint32 histogram[24] = {};
    // Bars drawn (up to 24) and their pitch in points; each bar is 3 points less than its pitch.
    int histogramBars = 24;
    double histogramPitch = 13;
    QString histogramMaxText;
    QString histogramRangeText;

    // Bookmark squares: centre and side, in page points.
    struct Square
    {
        int x = 0;
        int y = 0;
        int size = 0;
    };
    QList<Square> bookmarks;

    // Template graphs, which the logger fills in itself: marker texts in place of the value-axis
    // labels and of the tick times and dates (13 each, bottom up and left to right; empty lists
    // keep the values), tick texts placed on whole points, and level lines of width 0 drawn as a
    // line of no length, so that the logger finds every one of them.
    QStringList axisTexts;
    QStringList tickTimeTexts;
    QStringList tickDateTexts;
    bool wholeTickPositions = false;
    bool keepEmptyLevels = false;
    // Curves and bookmark squares are cut at the plot's frame. Not in a template: the logger
    // rewrites its curve in place, and the page must hold the drawing as the logger finds it.
    bool clipToPlot = true;

    // Geometry the drawing shares with the model's graph helpers.
    static constexpr int kAxisOffset = 100; // time axis starts this far right of the box
    static constexpr int kBaseOffset = 50;  // time axis lies this far above the box bottom
    static constexpr int kPlotWidth = 600;
    static constexpr int kPlotHeight = 312;
    // Where the plot lies in the box: the time axis starts axisOffset right of the box's left
    // edge and runs plotWidth points with its 13 ticks timeTickPitch apart; the value caption
    // stands captionOffset left of the axis. The multi-selection graph is wider than the rest.
    int axisOffset = kAxisOffset;
    int plotWidth = kPlotWidth;
    int timeTickPitch = 50;
    int captionOffset = 80;
    // The histogram left of the axis, with its "#Readings" caption and texts.
    bool showHistogram = true;
    int AxisX() const { return x + axisOffset; }
    int BaseY() const { return y - height + kBaseOffset; }
    int AxisHeight() const { return axisDivisions * tickSpacing; }
    // Height of the axis lines and of the time grid above the time axis; 0: the value axis's.
    int axisLineHeight = 0;
    int AxisLineHeight() const { return axisLineHeight > 0 ? axisLineHeight : AxisHeight(); }

    // Level lines of a channel's enabled alarms (EH, H, L, EL) whose level, in whole units
    // (converted to Fahrenheit when asked), lies on the axis; toY gives the height of a level in
    // hundredths. Widths and colours from the report settings.
    // The alarm lines' colours and widths (EH, H, L, EL) from the report settings, at height 0.
    static QList<Line> AlarmStyles(const AppSettings& settings);
    void AddLevels(const AppSettings& settings, ConstChannelConfigBlock channel, bool fahrenheit,
                   const std::function<qint32(qint16)>& toY);
    // Bookmark squares of side size at their samples: column index * 600 / samples plus half a
    // sample's columns from startX, height from the sample's value (of values, already in the
    // unit shown) scaled like the curve over plotHeight. None where the sample lies beyond the
    // values (unless beyondAtZero: then at the value 0) or its value is not a number, the samples
    // are none, or the axis has no span.
    void AddBookmarks(const QList<qint64>& indices, const QList<double>& values, qint64 samples,
                      int plotHeight, int startX, int size, bool beyondAtZero = false);

    // The sample indices of the record's bookmarks, as far as its count reaches: the header's
    // slots moved to the record's own values when the recording was cut to a window.
    static QList<qint64> BookmarkIndices(const LoggerEntry& record)
    {
        QList<qint64> indices;
        for (int j = 0; j < qMin<int>(record.m_markerCount, 8); ++j)
            indices.append(record.m_markers[j]);
        return indices;
    }
    // Where the squares of a two-page report go: the first page's template graph start and
    // square side; on the second page its own start, shifted by the difference of the halves of
    // the two sides (the side stays the first page's).
    struct SquarePlace
    {
        int startX = 0;
        int side = 0;
    };
    static SquarePlace TemplateSquarePlace(quint8* firstRecord, int firstSize, quint8* secondRecord, int secondSize,
                                           bool secondPage);
    // A curve through columns 0 .. columns - 1 whose lowest and highest heights point gives.
    static Curve BandCurve(HPDF_RGBColor colour, float width, Curve::Style style, int columns,
                           const std::function<void(int column, qint32& low, qint32& high)>& point);
    // The same for the up to eight bookmarks of a single-list header (p1Lcd, box loggers) on the
    // record's first value list: samples = count / values per record, start x and square size
    // from the header's template field record.
    template <typename Block>
    void AddHeaderBookmarks(const Block& header, const LoggerEntry& record, const PdfFieldRecord& fields)
    {
        const qint64 perRecord = record.m_channelCount;
        AddBookmarks(BookmarkIndices(record), record.m_values.value(0), perRecord != 0 ? qint64(header.NbRecords()) / perRecord : 0,
                     header.GraphHeight(), fields.U16(PdfFieldRecord::kGraphX), fields.U8(PdfFieldRecord::kMarkerSize));
    }
    // A curve through pointY(0) ... pointY(columns - 1), also written into buffer when given.
    static Curve LineThrough(const HPDF_RGBColor& colour, float width, int columns, qint32* buffer,
                             const std::function<qint32(int)>& pointY);
};
