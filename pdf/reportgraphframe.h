#pragma once

#include <hpdf.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What a report graph shows, gathered from a logger model before it is drawn: the box, the value
// axis, the time ticks, the level lines, the curves over the columns, the histogram and the
// bookmark squares. Every family's graph fills one of these and CPdf::DrawGraphFrame draws it, so
// the families differ in what they put in, not in how it is drawn.
struct ReportGraphFrame
{
    // Box: top left corner, size, title band text and the model code handed to the text table.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString title;
    int modelCode = 17;

    // Value axis in whole units shown: 12 divisions from axisMin by axisStep; the caption is
    // written upwards beside it ("Temperature °C").
    int axisMin = 0;
    int axisMax = 0;
    int axisStep = 1;
    QString valueCaption;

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

    // Curves: one point per column (height above the time axis), a line through them.
    struct Curve
    {
        QList<qint32> points;
        HPDF_RGBColor colour { 0, 0, 0 };
        float width = 0;
    };
    QList<Curve> curves;

    // Histogram bars 0-23 (bottom up) left of the axis, with the texts of its tallest bar; drawn
    // only with data.
    bool hasData = false;
    qint32 histogram[24] = {};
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

    // Geometry the drawing shares with the model's graph helpers.
    static constexpr int kAxisOffset = 100; // time axis starts this far right of the box
    static constexpr int kBaseOffset = 50;  // time axis lies this far above the box bottom
    static constexpr int kPlotWidth = 600;
    static constexpr int kPlotHeight = 312;
    int AxisX() const { return x + kAxisOffset; }
    int BaseY() const { return y - height + kBaseOffset; }
};
