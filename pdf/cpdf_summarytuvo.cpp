// CPdf: the summary report of the box loggers (Tuvo, Rilo), its two-curve graph and the listing
// of both sensors.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/creportlink.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reporttable.h"
#include "presentation/reporttablerecords.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/ctuvo.h"
#include "loggers/documentlinks.h"
#include "loggers/files/pdffieldrecord.h"
#include "pdf/datalistinglayout.h"
#include "pdf/pdfmarkup.h"
#include "pdf/reportgraphframe.h"
#include "pdf/reportrows.h"

#include <algorithm>

namespace {

using Block = TuvoConfigBlock;

// DrawTextTable compares this code with the literal 33: a title that starts with "Description:"
// then gets the Internal/External legend even when channelLegend is false. The two values have to
// change together.
constexpr int kModelCode = 33;

QString ClockText(BcdDateTime bcd, const QString& format)
{
    return CBcdDateTime::Bcd2DateTime(bcd).toString(format);
}

} // namespace

// Gives an empty list when the record holds no CTuvo model, so the table is drawn without rows.
// DrawTextTable splits each row at '|' and reads marks that begin with '[', so the logger's own
// name and serial pass through PdfMarkup::Literal first.
QStringList CPdf::SpecificationRowsTuvo(const LoggerEntry& record) const
{
    const CTuvo* model = record.ModelAs<CTuvo>();
    if (!model)
        return {};
    const Block& h = model->Pemto;
    const auto c = h.Channel();
    const bool celsius = m_settings->modeCelsius;
    // Stands in for a start or stop time whose mode bit is clear in the status; the stored clock
    // value is then not converted at all.
    const QString notSet = tr("Parameter not set");
    // Case matters in Qt's date formats: MM is the month and mm the minutes.
    const QString minutes = QStringLiteral("dd/MM/yy hh:mm");
    // A plain function pointer: it carries no default arguments, and auto could not deduce it if
    // ReportRows::Row were overloaded.
    const auto Row = &ReportRows::Row;

    return {
        Row(tr("Device Name:"), PdfMarkup::Literal(h.DeviceName())),
        Row(tr("Device Type:"), tr("Multi-use Smart Logger")),
        Row(tr("Serial Number:"), PdfMarkup::Literal(h.Serial())),
        Row(tr("Time Zone"), ReportRows::ZoneText(h.GmtCode())),
        Row(tr("Firmware Version:"),
            ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision())),
        Row(tr("Trip Number:"), QString::number(h.CurrentTrip())),
        Row(tr("Trips Remaining:"), ReportTable::TripsRemainingText(h.MaxTrip(), h.CurrentTrip())),
        Row(tr("Temp. Unit:"), celsius ? tr("Celsius") : tr("Fahrenheit")),
        Row(tr("Temp. Range:"), ReportRows::RangeText(c.RangeMin(), c.RangeMax(), celsius)),
        Row(tr("Battery:"), ReportTable::BatteryText(ReportLogger::Tuvo, h.VBatt())),
        Row(tr("Total Records:"), QString::number(h.NbRecords())),
        Row(tr("Sampling Rate:"), ValueFormat::FormatElapsedSeconds(h.Interval())),
        Row(tr("Start Delay:"), ValueFormat::FormatElapsedSeconds(h.StartDelay())),
        Row(tr("Start Time:"),
            h.StatusBit(Block::kStatusStartTimeMode) ? ClockText(h.StartTime(), minutes) : notSet),
        Row(tr("Stop Time:"), h.StatusBit(Block::kStatusStopTimeMode) ? ClockText(h.StopTime(), minutes) : notSet),
    };
}

// Builds rows of four cells, a figure on the left and a trip or status fact on the right. The
// caller's column widths are chosen for this shape, so a row with more cells would have no room
// left.
QStringList CPdf::StatisticsRowsTuvo(const LoggerEntry& record) const
{
    const CTuvo* model = record.ModelAs<CTuvo>();
    if (!model)
        return {};
    const Block& h = model->Pemto;
    const auto c = h.Channel();
    const qint64 n = h.NbRecords();
    const ReportLogger::Span span = ReportLogger(record).TimeSpan();
    const QString clock = QStringLiteral("dd/MM/yy hh:mm:ss");
    // The statistics of the readings, as the report table and the statistics table show them.
    const ReportLogger::Figures f = Figures(record, 0);
    const auto temperature = [&](double value) { return ReportRows::FigureText(f.present, value, f.Unit(m_unit)); };
    const auto Row4 = &ReportRows::Row4;

    // Both texts stay empty for a trip without records, which leaves their cells blank instead of
    // showing a time that no sample has.
    QString started;
    QString stopped;
    if (n > 0) {
        started = ReportRows::SampleTimeText(span.started, clock);
        stopped = ReportRows::SampleTimeText(span.stopped, clock);
    }
    // Byte 0 feeds the status text; byte 2 holds the causes of both the start and the stop and is
    // read twice below.
    const quint8 status = h.StatusByte(0);
    const quint8 causes = h.StatusByte(2);
    QStringList rows {
        Row4(tr("Maximum Temperature:"), temperature(f.maximum), tr("Status:"), ReportRows::StatusText(status)),
        Row4(tr("Minimum Temperature:"), temperature(f.minimum), tr("Trip Duration:"),
             ReportRows::TripDurationText(span)),
        Row4(tr("Average Temperature:"), temperature(f.average), tr("Time within Spec:"),
             ReportRows::WithinSpecText(span, f.readings, c)),
        Row4(tr("Mean Kinetic Temp:"), MktText(f), tr("Started Time:"), started),
        Row4(tr("Active Bookmarks:"), BookmarksText(record), tr("Stopped Time:"), stopped),
        Row4(tr("Started by:"), ReportRows::StartCauseText(causes), tr("Memory Used:"),
             ReportRows::MemoryText(n, h.NbRecordsMax())),
        // These loggers name the stop cause from its bits alone, also while recording.
        Row4(tr("Stopped by:"), ReportRows::StopCauseText(0, causes), tr("Sensor Serial:"), PdfMarkup::Literal(h.SensorSerialText())),
        ReportRows::Row(QLatin1String(PemtoProgramName) + QLatin1Char(':'), QString::fromLatin1(PemtoVersion)),
    };
    // The calibration row appears only when the header counts at least one calibration point.
    if (h.CalNbPoint() != 0) {
        // The date lies in three consecutive bytes from kCalDate. An empty result means no usable
        // date and is replaced by "not set" in the next row.
        const QString date = ValueFormat::ShortDateText(h.U8<Block::kCalDate>(), h.U8<Block::kCalDate + 1>(),
                                                        h.U8<Block::kCalDate + 2>(), false);
        // The two empty cells keep the label and date in the third and fourth columns; the table's
        // tokenizer counts empty parts too.
        rows << Row4(QString(), QString(), tr("Calibration Date:"), date.isEmpty() ? tr("not set") : date);
    }
    return rows;
}

// The model is taken non-const because the range and histogram are worked out inside it. The
// points buffer belongs to the caller and needs room for the given columns. Without records the
// frame, levels and time ticks are still drawn, but no curves, histogram or bookmarks.
void CPdf::DrawGraphTuvo(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                         qint32* points, int columns)
{
    CTuvo* model = record.ModelAs<CTuvo>();
    if (!model)
        return;
    // Range and histogram come first: the levels and curves below ask the model for graph heights,
    // and the histogram bars and their texts are copied from its members.
    model->SetGraphTempRange(&record);
    model->ComputeHistogram(record);
    Block& header = model->Pemto;
    const AppSettings& s = *m_settings;

    ReportGraphFrame g(x, y, width, height, title, *model);
    g.modelCode = kModelCode;
    g.channelLegend = true;
    g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
    // Thirteen ticks, 0 to 12, bound twelve intervals, so timeTicks needs at least thirteen
    // places.
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = model->GetGraphTimeTick(k);
    // The flag here has the opposite sense to the one RangeText takes: true means Fahrenheit.
    g.AddLevels(s, header.Channel(), !s.modeCelsius, [model](qint16 level) { return model->Value2GraphY(level); });

    const qint64 n = header.NbRecords();
    g.hasData = n > 0;
    if (g.hasData) {
        // A negative count becomes 0 and 2000 becomes 1024, while the report's 600 passes
        // unchanged. The clamp knows nothing of the buffer's real size, which stays the caller's
        // duty.
        columns = qBound(0, columns, 1024);
        // Internal sensor first, the external one over it; the buffer keeps the last curve.
        g.curves.append(ReportGraphFrame::LineThrough(PdfColor(s.curveLogPdfColor), LineWidth(s.curveLogPdfWidth),
                                                      columns, points,
                                                      [&](int i) { return model->GetGraphPointY(record, i, 0); }));
        g.curves.append(ReportGraphFrame::LineThrough(PdfColor(s.curveLog2PdfColor), LineWidth(s.curveLog2PdfWidth),
                                                      columns, points,
                                                      [&](int i) { return model->GetGraphPointY(record, i, 1); }));
        // Copies as many entries as the model's array has, without a check on the target, so
        // g.histogram must be at least that long.
        std::copy(std::begin(model->m_histogram), std::end(model->m_histogram), std::begin(g.histogram));
        g.AddHeaderBookmarks(header, record, PdfFieldRecord(header.Pdf(), Block::kPdfSize, PdfFieldRecord::Layout::Tuvo));
    }
    g.histogramMaxText = model->m_histogramMaxText;
    g.histogramRangeText = model->m_histogramRangeText;
    DrawGraphFrame(g);
}

QString CPdf::FormatDataRowTuvo(const LoggerEntry& record, const DataCell& internalRow, const DataCell& externalRow,
                                int index) const
{
    Q_UNUSED(record)
    return ReportRows::PlainListingLine(index, internalRow, externalRow);
}

// Line i pairs internalRows[i] with externalRows[i], so both lists must run in the same sample
// order. With no model, BeginListingPages is not even called.
void CPdf::AddDataPagesTuvo(const LoggerEntry& record, QList<DataCell> internalRows, QList<DataCell> externalRows)
{
    const CTuvo* model = record.ModelAs<CTuvo>();
    if (!model || !BeginListingPages())
        return;
    const Block& h = model->Pemto;

    DataListingLayout layout;
    layout.blocksPerPage = 3;
    layout.firstX = 35;
    // The widths add up to the block width: 25 + 50 + 75 + 30 + 30 = 210. Change them together
    // with blockWidth.
    const int columns[5] = { 25, 50, 75, 30, 30 };
    std::copy(std::begin(columns), std::end(columns), std::begin(layout.columns));
    layout.columnCount = 5;
    layout.blockWidth = 210;
    // With firstX 35 the blocks start at 35, 287 and 539, and the last one ends at 749.
    layout.gap = 42; // blocks 252 points apart
    layout.modelCode = kModelCode;
    layout.heading = ReportRows::SensorListingHeading(m_settings->modeCelsius);
    // The header's count is not trusted against the lists handed in: never past either sensor.
    const int count = int(std::min<qint64>({ qint64(h.NbRecords()), internalRows.size(), externalRows.size() }));
    const QString pageLine
        = ReportRows::SensorListingPageLine(h.DeviceName(), h.Serial(), h.SensorSerialText(), h.Description());
    // The lines' cells go to the library as bytes: FormatDataRowTuvo's line, never joined and split.
    AddDataPageCells(layout, pageLine, count, [&](int i, ListingCells& cells) {
        // QList::at needs a valid index, which the count guarantees: 500 records in the header but
        // 480 external rows give 480 lines.
        ReportRows::PlainListingCells(i, internalRows.at(i), externalRows.at(i),
                                      [&cells](const char* bytes, int length) { cells.Add(bytes, length); });
    });
}

// Returns false before drawing anything if the model is absent or the document cannot be begun;
// otherwise the result is that of saving.
bool CPdf::CreateSummaryReportTuvo(const LoggerEntry& record, QList<DataCell> internalRows,
                                   QList<DataCell> externalRows, const QString& path)
{
    const CTuvo* model = record.ModelAs<CTuvo>();
    // Latin faces whatever the language; page 1 has no page number.
    if (!model || !BeginDocument(FontSet::Latin, false, false))
        return false;
    const Block& h = model->Pemto;
    const auto c = h.Channel();
    const ReportLogger::Span span = ReportLogger(record).TimeSpan();
    // PDF coordinates grow upwards from the bottom edge, so H - 40 lies 40 points below the top.
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    // Zero widths collapse the later columns onto 90: the label has 90 - 6 = 84 points of room,
    // the value 200 - 90 - 6 = 104.
    DrawTextTable(170, H - 40, 200, 142, tr("Specification & Configuration"), SpecificationRowsTuvo(record), 90, 0,
                  0, 0, kModelCode);
    DrawTextTable(W - 310, H - 40, 275, 55, tr("Alarm Status/Statistics"),
                  ReportRows::AlarmRows(c, h.Interval(), m_settings->modeCelsius, &span), 30, 45, 65, 65, kModelCode);
    DrawAlarmLeds(W - 430, H - 40, 125, 55, c.AlarmTriggered(0), c.AlarmTriggered(1), c.AlarmTriggered(2),
                  c.AlarmTriggered(3));
    // The run of spaces is part of the translation key; altering it loses the translated title.
    const QString title = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
        + CClock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    // The columns start at 0, 110, 195 and 290 and the widths add up to 382, the table's width,
    // leaving the fourth cell 382 - 290 - 6 = 86 points.
    DrawTextTable(375, H - 104, 382, 78, title, StatisticsRowsTuvo(record), 110, 85, 95, 92, kModelCode);

    // The size must match the 600 columns passed to DrawGraphTuvo.
    qint32 points[600] = {};
    DrawGraphTuvo(record, 35, H - 190, W - 70, 380, tr("Description:") + QLatin1Char(' ') + h.Description(), points,
                  600);

    DrawTuvoClosingLines(h.Serial());

    HPDF_Page firstPage = m_firstPage;
    // Bit 0 of the setting switches the listing on: 3 prints it, 2 does not. The lists are moved
    // away here and must not be read afterwards.
    if (m_settings->pdfstatus & 0x01)
        AddDataPagesTuvo(record, std::move(internalRows), std::move(externalRows));
    // The customer's logo belongs to page 1 only, drawn once the listing is done.
    m_page = firstPage;
    DrawCustomerLogo(35, H - 40);
    return SaveDocument(path, true);
}

// The box loggers' closing lines, shared by their report and their template: the accuracy
// sentence and the calibration reference in the italic face.
void CPdf::DrawTuvoClosingLines(const QString& serial)
{
    // The regular face is replaced and not put back here, so whatever later draws with
    // m_fontRegular gets this one. The tables of page 1 are therefore drawn earlier.
    if (m_fontThird)
        m_fontRegular = m_fontThird;
    // QT_TR_NOOP only marks the text for translation and leaves the literal as it is, so one
    // source serves both the translated and the English sentence. It is also the lookup key, so
    // any edit needs the translations updated.
    const char* sentence = QT_TR_NOOP(
        "This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to "
        "80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a "
        "resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration "
        "Chamber.");
    ClosingLines closing;
    closing.accuracy = tr(sentence);
    closing.accuracyEnglish = QString::fromUtf8(sentence);
    closing.serial = serial;
    closing.link = CReportLink::Document(DocumentLinks::CalibrationReport(serial).path).toEncoded();
    // The lines step down from 40 by the text size: at size 8 the sentence sits at 32 and the
    // reference at 24.
    closing.sentenceY = 40 - m_tableTextSize;
    closing.referenceY = 40 - 2 * m_tableTextSize;
    DrawClosingLines(closing);
}
