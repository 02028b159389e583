#pragma once

#include "app/cclock.h"
#include "app/reporttable.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/openloggers.h"

#include <QImage>
#include <QProcess>
#include <QtDebug>

// Read-back helpers shared by the summary report tests.
namespace SummaryReportProbe {

// The text run of the exact text; an empty run (and a warning) when there is not exactly one.
inline PdfProbe::TextRun OneRun(const QString& path, const QString& text)
{
    const QList<PdfProbe::TextRun> runs = PdfProbe::FindRuns(path, text);
    if (runs.size() != 1) {
        qWarning() << "runs of" << text << ":" << runs.size();
        return {};
    }
    return runs.first();
}

// A page rendered at 72 dpi: one pixel per point, row 612 - y.
inline QImage Render(const QString& path, int page = 1)
{
    const QString stem = path + QStringLiteral(".p%1").arg(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QString::number(page),
                        QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), path, stem });
    return QImage(stem + QStringLiteral(".png"));
}

inline bool Near(QRgb pixel, int r, int g, int b)
{
    return qAbs(qRed(pixel) - r) <= 2 && qAbs(qGreen(pixel) - g) <= 2 && qAbs(qBlue(pixel) - b) <= 2;
}

// Filled rectangles drawn right after the first setting of the fill colour.
inline int RectanglesInFill(const QByteArray& raw, const QByteArray& fill)
{
    const int at = raw.indexOf(fill);
    if (at < 0)
        return 0;
    const int end = raw.indexOf(" rg", at + fill.size());
    return int(raw.mid(at, end < 0 ? -1 : end - at).count(" re\n"));
}

// A report test's pinned clock and configured server, and their reset.
inline void BeginReportTest(const QDateTime& now, const QString& server)
{
    CClock::SetNow(now);
    TestEnv::WriteServerConfig(server);
}

inline void EndReportTest()
{
    CClock::Reset();
    TestEnv::ResetSettings();
}

// Writes the summary report of loggers' record index to path through the model-code dispatch, with
// the report table's first series; the path, or empty when it was not saved.
inline QString WriteReport(OpenLoggers& loggers, int index, const QString& path)
{
    ReportTable table(loggers.settings, loggers.records, { index });
    QList<DataSeries> series = table.Series();
    table.CollectCells(series);
    CPdf pdf(&loggers.settings, nullptr);
    return pdf.CreateSummaryReport(loggers.records.at(index), series.value(0), path) ? path : QString();
}

// The sample times decoding gives each channel's list, a minute apart from first (the graph's
// columns are laid over them).
inline void SetSampleTimes(LoggerEntry& record, const QDateTime& first)
{
    record.m_times.clear();
    for (const QList<double>& values : record.m_values) {
        QList<double> times;
        for (int i = 0; i < values.size(); ++i)
            times.append(double(first.toSecsSinceEpoch() + 60LL * i));
        record.m_times.append(times);
    }
}

// Left edges of the listing blocks on a page, by their headings (" #...").
inline QList<int> BlockHeadings(const QString& path, int page)
{
    QList<int> headings;
    for (const PdfProbe::TextRun& run : PdfProbe::TextRuns(path))
        if (run.page == page && run.Text().startsWith(QStringLiteral(" #")))
            headings.append(int(run.x) - 4);
    return headings;
}

} // namespace SummaryReportProbe
