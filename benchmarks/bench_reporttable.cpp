// The Data section of a full p1Ri humidity recording (135,168-byte file, 32,700 records of two
// values: 32,700 rows of 5 cells): (a) collecting the cells and lining up the rows; (b) the
// table prepared and filled into a QTableWidget, beside a bare loop that puts the same texts
// into one.
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reporttable.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1ri.h"
#include "presentation/widgets/ctable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One record is a temperature and a humidity word, four bytes together, so the readings take
// 130,800 bytes. With the 1024 bytes before them they end at 131,824, inside the file size below.
constexpr int kRecords = 32700;
constexpr int kFileSize = 135168;

// Writes a synthetic recording to disk, reads it back through the model and keeps one logger entry
// for the benchmarks. The entry holds a plain pointer to the model, which the unique_ptr owns, and
// the model was given the address of the settings. Members are destroyed in reverse order, so
// settings, model and records must stay declared in this order.
struct Recording
{
    Recording()
    {
        P1RiConfigBlock h {};
        h.SetMarker(0xAA);
        h.SetDeviceCode(P1RiConfigBlock::kModelCode);
        h.SetHardwareVersion(5);
        h.SetFirmwareVersion(10);
        h.SetInterval(60);
        h.SetStatus(0x40u | P1RiConfigBlock::kStatusIntHum);
        // The count is in words, not pairs: 65,400 here, just under the 65,535 a quint16 can hold.
        // A larger kRecords could wrap.
        h.SetNbRecords(quint16(2 * kRecords));
        h.SetRecStartTime(CBcdDateTime::DateTime2Bcd(QDateTime(QDate(2024, 3, 5), QTime(10, 0))));
        h.SetDeviceName(QStringLiteral("p1RiH"));
        h.SetSerial(QStringLiteral("BENCH001"));
        h.SetNbBookmarks(2);
        h.SetBookmark(0, 100);
        h.SetBookmark(1, 20000);
        h.Channel().SetAlarm(1, 3000);
        h.Channel().SetAlarm(2, 2000);
        h.Channel().SetAlarmConfig(0x86);
        h.IntHum().SetAlarm(0, 9000);
        h.IntHum().SetAlarmConfig(0x81);

        QByteArray file = h.ToByteArray();
        // Pads the header with 0xFF so that the readings begin at offset 1024. This relies on the
        // header being no longer than that.
        file.append(QByteArray(1024 - file.size(), char(0xFF)));
        QList<double> temperature;
        QList<double> humidity;
        for (int i = 0; i < kRecords; ++i) {
            // Temperature climbs from 15.00 to 34.99 and starts again every 2000 records; humidity
            // climbs from 40.00 to 94.99 every 5500. The highest word is about 9499, well within a
            // qint16.
            temperature.append(15.0 + (i % 2000) * 0.01);
            humidity.append(40.0 + (i % 5500) * 0.01);
            for (double v : { temperature.last(), humidity.last() }) {
                const qint16 word = qint16(v * 100);
                // High byte first: 15.00 becomes 1500, or 0x05DC, and is written as 05 DC.
                file.append(char(quint16(word) >> 8)).append(char(word & 0xFF));
            }
        }
        file.append(QByteArray(kFileSize - file.size(), char(0xFF)));
        const QString path = dir.filePath(QStringLiteral("bench.pmd"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            qFatal("cannot write %s", qPrintable(path));
        // Closing flushes the buffered bytes, so the model below reads the complete file.
        out.close();

        settings.dataStatus = 0x48;
        settings.alarmHColor = QColor(255, 128, 0);
        settings.alarmHHColor = QColor(255, 0, 0);
        settings.alarmLColor = QColor(0, 128, 255);
        model = std::make_unique<Cp1Ri>(nullptr);
        model->SetSettings(&settings);
        if (!model->ReadLoggerFile(path))
            qFatal("cannot read %s", qPrintable(path));
        LoggerEntry entry;
        model->FillLoggerEntry(entry);
        entry.SetModel(model.get());
        // The values come straight from the lists, not from the words read back, so they keep the
        // fractions that the cast to qint16 cut off. The start time does come from the header that
        // was read.
        entry.m_values = { temperature, humidity };
        entry.m_startTime = CBcdDateTime::Bcd2DateTime(model->Pemto.RecStartTime());
        records.append(entry);
    }

    QTemporaryDir dir;
    AppSettings settings;
    std::unique_ptr<Cp1Ri> model;
    QList<LoggerEntry> records;
    const QList<int> selection { 0 };
};

// Built at the first call and then reused. Each benchmark calls it before its timed loop, so
// making the file is not measured.
Recording& Shared()
{
    static Recording recording;
    return recording;
}

// Each iteration starts from a new report and empty lists. Freeing the cells and rows at the end
// of the loop body is part of the measured time.
void CollectAndMerge(benchmark::State& state)
{
    Recording& r = Shared();
    for (auto _ : state) {
        const ReportTable report(r.settings, r.records, r.selection);
        QList<DataSeries> series;
        report.CollectCells(series);
        QList<DataRow> rows = report.MergeRows(series);
        benchmark::DoNotOptimize(rows.data());
    }
}

void FillTable(benchmark::State& state)
{
    Recording& r = Shared();
    CTable table(&r.settings, &r.records);
    for (auto _ : state) {
        // The last fill's records and items are freed outside the measurement, as the bare
        // loop's are.
        state.PauseTiming();
        table.m_series.clear();
        table.m_dataRows.clear();
        auto widget = std::make_unique<QTableWidget>();
        state.ResumeTiming();
        table.PrepareTable(widget.get(), r.selection);
        table.FillTable(widget.get(), r.selection);
        state.PauseTiming();
        // The filled table has one row more than there are records, 32,701; any other count marks
        // the run as failed.
        if (widget->rowCount() != kRecords + 1)
            state.SkipWithError("wrong row count");
        widget.reset();
        state.ResumeTiming();
    }
}

// The same texts as a fill, read back from a filled table, for the bare loop.
struct BareTexts
{
    BareTexts()
    {
        Recording& r = Shared();
        CTable table(&r.settings, &r.records);
        QTableWidget source;
        table.PrepareTable(&source, r.selection);
        table.FillTable(&source, r.selection);
        for (int column = 0; column < source.columnCount(); ++column)
            labels << source.horizontalHeaderItem(column)->text();
        for (int row = 0; row < source.rowCount(); ++row) {
            QStringList line;
            // A cell without an item gives an empty string, so every line has as many texts as
            // there are columns. Put() indexes by column and depends on that.
            for (int column = 0; column < source.columnCount(); ++column)
                line << (source.item(row, column) ? source.item(row, column)->text() : QString());
            texts << line;
        }
    }

    // Plain items with the texts, one row count, updates off.
    void Put(QTableWidget& widget) const
    {
        widget.setUpdatesEnabled(false);
        widget.setColumnCount(int(labels.size()));
        widget.setHorizontalHeaderLabels(labels);
        // The rows must exist before the items are set, because setItem() does not grow the table.
        // The widget then owns the items.
        widget.setRowCount(int(texts.size()));
        for (int row = 0; row < texts.size(); ++row)
            for (int column = 0; column < labels.size(); ++column)
                widget.setItem(row, column, new QTableWidgetItem(texts.at(row).at(column)));
        widget.setUpdatesEnabled(true);
    }

    QStringList labels;
    QList<QStringList> texts;
};

void BareLoop(benchmark::State& state)
{
    const BareTexts bare;
    for (auto _ : state) {
        state.PauseTiming();
        auto widget = std::make_unique<QTableWidget>();
        state.ResumeTiming();
        bare.Put(*widget);
        state.PauseTiming();
        widget.reset();
        state.ResumeTiming();
    }
}

// The fill and the bare loop in turn, each in a fresh widget, so that both meet the same load
// on a shared machine: the counters give each one's mean time and their ratio.
void FillAgainstBareLoop(benchmark::State& state)
{
    Recording& r = Shared();
    const BareTexts bare;
    CTable table(&r.settings, &r.records);
    double fillSeconds = 0;
    double bareSeconds = 0;
    // Runs the work once and returns its wall time in seconds.
    const auto timed = [](auto&& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1e9;
    };
    for (auto _ : state) {
        table.m_series.clear();
        table.m_dataRows.clear();
        auto widget = std::make_unique<QTableWidget>();
        fillSeconds += timed([&] {
            table.PrepareTable(widget.get(), r.selection);
            table.FillTable(widget.get(), r.selection);
        });
        // The filled table is freed here, between the two timings, so its destruction counts in
        // neither sum.
        widget = std::make_unique<QTableWidget>();
        bareSeconds += timed([&] { bare.Put(*widget); });
        widget.reset();
    }
    // The sums cover all iterations: 3 seconds over 10 iterations give 300 ms. The ratio needs no
    // division by the count, and above 1 the fill is the slower one.
    const double n = double(state.iterations());
    state.counters["fill_ms"] = fillSeconds / n * 1000;
    state.counters["bare_ms"] = bareSeconds / n * 1000;
    state.counters["ratio"] = bareSeconds > 0 ? fillSeconds / bareSeconds : 0;
}

} // namespace

BENCHMARK(CollectAndMerge)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FillTable)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(FillAgainstBareLoop)->Unit(benchmark::kMillisecond)->MinTime(6.0);

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
