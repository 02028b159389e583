// The multi-selection report of ten humidity loggers of 65,535 samples each, with its merged data
// pages (65,535 rows of 22 cells in tables of 67 rows, two column groups), saved and
// post-processed, against the PDF library drawing the same cell strings, ready-made, in place, in
// the same frames and heads on numbered pages, and saving; the report's own pages alone; and the raw-data file of the same loggers (values
// written per second). The report at the cycle's step limit gives the largest report's time and
// peak memory.
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "benchmarks/benchmarkmain.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcdri.h"
#include "pdf/cpdf.h"
#include "pdf/multiselection.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int Loggers = 10;
constexpr int Samples = 65535;
constexpr int BlockRows = 67;
constexpr int Pitch = 10;
constexpr int TextSize = 8;

// Ten humidity loggers started a minute apart, one sample a minute.
struct Fleet
{
    Fleet()
    {
        settings.pdfstatus = 0x05;
        settings.language = 3; // Latin faces, as the bare drawing uses
        const QDateTime start(QDate(2024, 3, 1), QTime(12, 0));
        for (int n = 0; n < Loggers; ++n) {
            auto model = std::make_unique<Cp1LcdRi>(nullptr);
            model->SetSettings(&settings);
            P1LcdRiConfigBlock& h = model->Pemto;
            h.SetDeviceName(QStringLiteral("p1LcdRiH"));
            h.SetStatusBit(P1LcdRiConfigBlock::kStatusIntHum, true);
            h.SetInterval(60);
            h.SetNbRecords(65535);
            const QDateTime first = start.addSecs(60LL * n);
            h.SetRecStartTime(CBcdDateTime::DateTime2Bcd(first));
            LoggerEntry record;
            record.SetModel(model.get());
            record.m_modelCode = Cp1LcdRi::kModelCode;
            record.m_serial = QStringLiteral("A%1").arg(1000000 + n);
            record.m_interval = 60;
            record.m_channelCount = 2;
            record.m_startTime = first;
            QList<double> temperature;
            QList<double> humidity;
            QList<double> times;
            for (int i = 0; i < Samples; ++i) {
                temperature.append(21.0 + ((i + n * 7) % 400) / 100.0);
                humidity.append(45.0 + ((i + n * 3) % 300) / 100.0);
                times.append(double(first.toSecsSinceEpoch() + 60LL * i));
            }
            record.m_values = { temperature, humidity };
            record.m_times = { times, times };
            records.append(record);
            selection.append(n);
            models.push_back(std::move(model));
        }
    }

    AppSettings settings;
    std::deque<std::unique_ptr<Cp1LcdRi>> models;
    QList<LoggerEntry> records;
    QList<int> selection;
};

// The process's peak resident memory so far.
double PeakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

Fleet& TheFleet()
{
    static Fleet fleet;
    return fleet;
}

void Report(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("multi.pdf"));
    Fleet& fleet = TheFleet();
    for (auto _ : state) {
        CPdf pdf(&fleet.settings, nullptr);
        if (!pdf.CreateMultiSelectionReport(fleet.selection, fleet.records, path).saved)
            state.SkipWithError("not saved");
    }
    state.counters["peak_MiB"] = PeakMiB();
}

// The report without its data pages: its own pages (the two envelope graphs with their spots
// and the statistics page), saved and post-processed. The bare drawing leaves these out, so
// this is the part of the report that the comparison with it does not cover.
void ReportOwnPages(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("multi.pdf"));
    Fleet& fleet = TheFleet();
    const int status = fleet.settings.pdfstatus;
    fleet.settings.pdfstatus = status & ~0x01;
    for (auto _ : state) {
        CPdf pdf(&fleet.settings, nullptr);
        if (!pdf.CreateMultiSelectionReport(fleet.selection, fleet.records, path).saved)
            state.SkipWithError("not saved");
    }
    fleet.settings.pdfstatus = status;
}

// The data pages' strings as the library receives them: per step the row number and time, then
// each logger's two values; the heads of the groups.
struct Cells
{
    Cells()
    {
        Fleet& fleet = TheFleet();
        const MultiSelection::Set set = MultiSelection::Collect(fleet.selection, fleet.records);
        steps = set.steps;
        for (const auto& group : MultiSelection::Groups(set)) {
            heads.append(CPdf::MultiSelectionHeader(group).mid(2).toLatin1().split('|'));
            units.append(0);
            for (const auto& column : group)
                units.last() += column.Units();
        }
        perRow = 2 + 2 * Loggers;
        cells.reserve(size_t(steps) * size_t(perRow));
        for (qint64 k = 0; k < steps; ++k) {
            const QDateTime t = set.StepTime(k);
            cells.push_back(QByteArray::number(k + 1));
            cells.push_back(t.toString(QStringLiteral("dd-MMM-yyyy hh:mm:ss")).toLatin1());
            for (const LoggerEntry* record : set.records) {
                const qint64 offset = MultiSelection::StartDifference(set, *record) + set.Offset(k);
                for (int channel = 0; channel < 2; ++channel) {
                    const qint64 i = offset / 60;
                    const QList<double>& values = record->m_values.at(channel);
                    cells.push_back(offset >= 0 && i < values.size() ? QByteArray::number(values.at(i), 'f', 2)
                                                                     : QByteArray("-"));
                }
            }
        }
    }
    qint64 steps = 0;
    int perRow = 0;
    QList<QList<QByteArray>> heads; // each group's, one a column
    QList<int> units;
    std::vector<QByteArray> cells;
};

void ReportBare(benchmark::State& state)
{
    static const Cells data;
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("bare.pdf")).toLocal8Bit();
    int widths[32];
    widths[0] = 25;
    widths[1] = 100;
    std::fill(std::begin(widths) + 2, std::end(widths), 35);
    for (auto _ : state) {
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_Font regular = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
        // The report's own three pages are left out (ReportOwnPages times them); the listing is
        // what is compared, each page with its number and each block with its grey band, frame,
        // column separators and a head over each column, as the report draws them.
        HPDF_Page page = nullptr;
        int x = 0;
        int limit = 0;
        int top = 0;
        int pageNumber = 0;
        const auto newPage = [&] {
            page = HPDF_AddPage(pdf);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
            limit = int(HPDF_Page_GetWidth(page)) - 35;
            top = int(HPDF_Page_GetHeight(page)) - 40;
            x = 35;
            const QByteArray number = "(p." + QByteArray::number(++pageNumber) + ")";
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, regular, 7);
            HPDF_Page_TextOut(page, 735, 12, number.constData());
            HPDF_Page_EndText(page);
        };
        newPage();
        for (qint64 first = 0; first < data.steps; first += BlockRows) {
            const qint64 count = std::min<qint64>(BlockRows, data.steps - first);
            int firstCell = 2;
            for (int g = 0; g < data.heads.size(); ++g) {
                const int columns = data.units.at(g) + 2;
                int width = 0;
                for (int c = 0; c < columns; ++c)
                    width += widths[c];
                if (x + width > limit)
                    newPage();
                HPDF_Page_SetRGBFill(page, 0.9f, 0.9f, 0.9f);
                HPDF_Page_Rectangle(page, x, top, width, -9);
                HPDF_Page_Fill(page);
                HPDF_Page_SetRGBFill(page, 0, 0, 0);
                HPDF_Page_SetLineWidth(page, 0.1f);
                HPDF_Page_Rectangle(page, x, top, width, -550);
                HPDF_Page_Stroke(page);
                for (int c = 0, stop = 0; c < columns; ++c) {
                    stop += widths[c];
                    HPDF_Page_MoveTo(page, x + stop, top - Pitch - 1);
                    HPDF_Page_LineTo(page, x + stop, top - 550);
                    HPDF_Page_Stroke(page);
                }
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, regular, 8);
                for (int c = 0, stop = 0; c < columns && c < data.heads.at(g).size(); stop += widths[c++])
                    HPDF_Page_TextOut(page, x + stop + 4, top - 7, data.heads.at(g).at(c).constData());
                HPDF_Page_SetFontAndSize(page, regular, TextSize);
                for (qint64 r = 0; r < count; ++r) {
                    const size_t row = size_t(first + r) * size_t(data.perRow);
                    const float y = float(top - 2 * Pitch - r * Pitch);
                    int cx = x + 2;
                    for (int c = 0; c < columns; ++c) {
                        const size_t cell = c < 2 ? row + size_t(c) : row + size_t(firstCell + c - 2);
                        HPDF_Page_TextOut(page, cx, y, data.cells[cell].constData());
                        cx += widths[c];
                    }
                }
                HPDF_Page_EndText(page);
                firstCell += data.units.at(g);
                x += width + 10;
            }
        }
        if (HPDF_SaveToFile(pdf, path.constData()) != HPDF_OK)
            state.SkipWithError("not saved");
        HPDF_Free(pdf);
    }
}

// The largest report the window writes: two loggers whose recordings lie as far apart as the
// cycle's step limit allows (2,000,000 steps a minute apart), with the merged data pages. The
// peak memory counter is the process's own peak: run this benchmark alone for the report's.
void ReportAtTheStepLimit(benchmark::State& state)
{
    static const AppSettings settings = [] {
        AppSettings s;
        s.pdfstatus = 0x01;
        s.language = 3;
        return s;
    }();
    const QDateTime start(QDate(2024, 3, 1), QTime(12, 0));
    std::deque<std::unique_ptr<Cp1LcdRi>> models;
    QList<LoggerEntry> records;
    for (int n = 0; n < 2; ++n) {
        auto model = std::make_unique<Cp1LcdRi>(nullptr);
        model->SetSettings(&settings);
        P1LcdRiConfigBlock& h = model->Pemto;
        h.SetDeviceName(QStringLiteral("p1LcdRi"));
        h.SetInterval(60);
        h.SetNbRecords(Samples);
        // The second logger's last sample is the cycle's last step.
        const QDateTime first = start.addSecs(60LL * n * (MultiSelection::kMaxSteps - Samples));
        h.SetRecStartTime(CBcdDateTime::DateTime2Bcd(first));
        LoggerEntry record;
        record.SetModel(model.get());
        record.m_modelCode = Cp1LcdRi::kModelCode;
        record.m_serial = QStringLiteral("A%1").arg(2000000 + n);
        record.m_interval = 60;
        record.m_channelCount = 1;
        record.m_startTime = first;
        QList<double> temperature;
        QList<double> times;
        for (int i = 0; i < Samples; ++i) {
            temperature.append(21.0 + ((i + n * 7) % 400) / 100.0);
            times.append(double(first.toSecsSinceEpoch() + 60LL * i));
        }
        record.m_values = { temperature };
        record.m_times = { times };
        records.append(record);
        models.push_back(std::move(model));
    }
    const QList<int> selection { 0, 1 };
    if (MultiSelection::Collect(selection, records).steps != MultiSelection::kMaxSteps)
        state.SkipWithError("not at the step limit");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limit.pdf"));
    for (auto _ : state) {
        CPdf pdf(&settings, nullptr);
        if (!pdf.CreateMultiSelectionReport(selection, records, path).saved)
            state.SkipWithError("not saved");
    }
    state.counters["peak_MiB"] = PeakMiB();
}

void RawDataFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("multi.csv"));
    Fleet& fleet = TheFleet();
    const MultiSelection::Set set = MultiSelection::Collect(fleet.selection, fleet.records);
    for (auto _ : state) {
        CPdf pdf(&fleet.settings, nullptr);
        if (!pdf.SaveMultiSelectionCsv(fleet.selection, fleet.records, path, 1, 0))
            state.SkipWithError("not saved");
    }
    // Two values a logger a step.
    state.SetItemsProcessed(state.iterations() * set.steps * 2 * Loggers);
}

} // namespace

BENCHMARK(ReportBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Report)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ReportOwnPages)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RawDataFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ReportAtTheStepLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
