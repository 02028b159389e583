// CPdf: the summary report of the p1LcdRi family (temperature page, humidity page), its graph and
// its data listing of both channels.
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
#include "loggers/models/cp1lcdri.h"
#include "loggers/documentlinks.h"
#include "pdf/datalistinglayout.h"
#include "pdf/dualchannelrows.h"
#include "pdf/reportgraphframe.h"
#include "pdf/reportrows.h"

#include <algorithm>
#include <limits>

namespace {

using Block = P1LcdRiConfigBlock;

// Compared with the language setting. It puts the year first in dates and selects the Japanese
// fonts for the humidity page.
constexpr int kJapanese = 9;
constexpr int kDutch = 5;

// One header bit decides the device type text, the humidity axis labels, the second column of the
// listing and the second page. All of them ask here, so they stay in step.
bool HasHumidity(const Block& h)
{
    return h.StatusBit(Block::kStatusIntHum);
}

bool HasLight(const Block& h)
{
    return h.StatusBit(Block::kStatusIntLight);
}

// Sample times of the recording: its stored values over the values each sample time stores;
// none when the header names no channel.
qint64 Samples(const LoggerEntry& record, const Block& h)
{
    // Whole samples only: 3001 stored values over 2 channels give 1500, and the odd value is
    // dropped. The test for zero keeps a header without channels from dividing by zero.
    return record.m_channelCount != 0 ? qint64(h.NbRecords()) / qint64(record.m_channelCount) : 0;
}

} // namespace

// Only gathers what differs for this family. DualChannelRows then builds the rows from the header
// and these choices.
QStringList CPdf::SpecificationRowsP1LcdRi(const LoggerEntry& record, bool humidityPage) const
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model)
        return {};
    const Block& h = model->Pemto;
    DualChannelRows::Specification s;
    s.userAdmin = m_settings->modeUAEnable != 0;
    s.celsius = m_settings->modeCelsius;
    s.secondPage = humidityPage;
    const QString name = h.DeviceName();
    // Humidity is tested before the name, so a logger whose name ends in "RiE" is still listed as
    // Temp/Hum when its humidity bit is set. The endings are compared with case and count only
    // without humidity.
    if (humidityPage || HasHumidity(h))
        s.deviceType = tr("Multi-use Temp/Hum");
    else if (name.endsWith(QLatin1String("RiE")) || name.endsWith(QLatin1String("KE"))
             || name.endsWith(QLatin1String("K1")))
        s.deviceType = tr("Multi-use Ext.Temp.");
    else
        s.deviceType = tr("Multi-use Int.Temp.");
    s.tripDurationText = model->m_tripDurationText;
    s.modelCode = ReportLogger::P1LcdRi;
    // Other languages keep the format that Specification starts with.
    if (m_settings->language == kJapanese)
        s.minutesFormat = QStringLiteral("yy/MM/dd hh:mm");
    // Samples() gives 0 both for an empty recording and for a header without channels. The empty
    // text here keeps the second case apart from a real count of 0.
    s.samplesText = record.m_channelCount != 0 ? QString::number(Samples(record, h)) : QString();
    return DualChannelRows::SpecificationRows(h, s);
}

// humidityPage selects the channel block, the index of the figures and the unit. The three must
// change together, or one channel's figures would be judged by the other channel's limits.
QStringList CPdf::StatisticsRowsP1LcdRi(const LoggerEntry& record, bool humidityPage) const
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model)
        return {};
    const Block& h = model->Pemto;
    const auto c = humidityPage ? h.IntHum() : h.Channel();
    const QString clock = m_settings->language == kJapanese ? QStringLiteral("yy/MM/dd hh:mm:ss")
                                                             : QStringLiteral("dd/MM/yy hh:mm:ss");
    // The statistics of the page's channel, as the report table and the statistics table show
    // them.
    const ReportLogger::Figures f = Figures(record, humidityPage ? 1 : 0);
    const DualChannelRows::Statistics t = DualChannelRows::StatisticsTexts(
        h, c, ReportLogger(record).TimeSpan(), f.readings, record.m_markerCount, clock);
    const QString unit = humidityPage ? QStringLiteral("%") : m_unit;
    const auto figure = [&](double value) { return ReportRows::FigureText(f.present, value, f.Unit(unit)); };
    // The humidity page ends here. Mean kinetic temperature, the row with the stop cause and due
    // date, and F0 are added on the temperature page only.
    if (humidityPage)
        return DualChannelRows::HumidityRows(t, figure(f.maximum), figure(f.minimum), figure(f.average));

    QStringList rows = DualChannelRows::TemperatureRowsWithBookmarks(t, figure(f.maximum), figure(f.minimum),
                                                                     figure(f.average), MktText(f));
    // Loggers with the accuracy statement flag show the stop cause alone. The others add the
    // calibration due date from three consecutive header bytes. Both forms use the same spacing of
    // 4, so the caption stays in line.
    if (c.AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement) {
        rows << ReportRows::SpacedRow(tr("Stopped by:"), 4, t.stopCause);
    } else {
        const ReportRows::DueDate dueDate
            = ReportRows::CalibrationDue(h.U8<Block::kCalDue>(), h.U8<Block::kCalDue + 1>(),
                                         h.U8<Block::kCalDue + 2>(), m_settings->language, CClock::Today());
        rows << ReportRows::CalibrationDueRow(tr("Stopped by:"), t.stopCause, dueDate, 4);
    }
    // F0 is held in seconds at 121.0 °C; it is a time, never converted to Fahrenheit.
    rows << QStringLiteral("F0\t|\t") + ReportRows::F0Text(model->m_f0Value);
    return rows;
}

// The axis decides first. A temperature axis takes PlusTo139 whatever sensors are present; a
// humidity axis takes PlusAlways with the sensor and None without it. Light is added to the
// caption of the temperature axis only, although lightAxis is set for both.
void CPdf::SetDualChannelAxisTexts(ReportGraphFrame& g, bool humidityAxis, bool humidityChannel, bool light) const
{
    g.labels = !humidityAxis      ? ReportGraphFrame::Labels::PlusTo139
        : humidityChannel         ? ReportGraphFrame::Labels::PlusAlways
                                  : ReportGraphFrame::Labels::None;
    g.lightAxis = light;
    g.dateFormat = m_settings->language == kJapanese ? QStringLiteral("yy/MM/dd") : QStringLiteral("dd/MM/yy");
    if (humidityAxis) {
        g.valueCaption = tr("Humidity %R.H.");
    } else {
        g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
        if (light)
            g.valueCaption += QStringLiteral(" / ") + tr("Light (Lux)");
    }
}

// Prepares the record's model for one channel, copies what the frame needs into g and draws g
// last. The model is changed on the way even though the record is const, so a later reader finds
// it set up for the channel drawn last. Channels other than 0 and 1 draw nothing.
void CPdf::DrawGraphP1LcdRi(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                            int columns, int channel)
{
    Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model || (channel != 0 && channel != 1))
        return;
    // These two calls come before everything read from the model below. Both pages share one
    // model, so skipping them on the second page would leave the first page's range and histogram
    // in use.
    model->SetGraphTempRange(channel, &record);
    model->ComputeHistogram(record, channel);
    Block& header = model->Pemto;
    const AppSettings& s = *m_settings;
    const bool humidity = channel == 1;
    const bool light = HasLight(header);

    ReportGraphFrame g(x, y, width, height, title, *model);
    // Ten divisions of 31 points make a humidity axis of 310, and twelve of 26 a temperature axis
    // of 312. The caption centres, 155 and 156, are half of these lengths, so the values have to
    // be changed as a set.
    g.axisDivisions = humidity ? 10 : 12;
    g.tickSpacing = humidity ? 31 : 26;
    g.captionCentre = humidity ? 155 : 156;
    g.labelOffset = humidity ? 80 : 76;
    SetDualChannelAxisTexts(g, humidity, HasHumidity(header), light);
    // Two bars for each axis division. The pitch is worked out as a double: a height of 310 over
    // 20 bars gives 15.5, where whole numbers would give 15 and the last bar would end 10 points
    // short.
    g.histogramBars = humidity ? 20 : 24;
    g.histogramPitch = double(g.AxisHeight()) / g.histogramBars;
    // Twelve intervals need thirteen marks, hence the inclusive bound.
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = model->GetGraphTimeTick(k, channel);

    // The third argument asks for Fahrenheit. It is false for humidity, as a percentage has no
    // second unit. Each channel also has its own function for turning a level into a height.
    if (humidity)
        g.AddLevels(s, header.IntHum(), false, [model](qint16 level) { return model->HumValue2GraphY(level); });
    else
        g.AddLevels(s, header.Channel(), !s.modeCelsius, [model](qint16 level) { return model->Value2GraphY(level); });

    // An empty recording still gets its frame, captions and alarm levels, but no curves, bars or
    // bookmarks.
    g.hasData = header.NbRecords() != 0;
    if (g.hasData) {
        using Style = ReportGraphFrame::Curve::Style;
        if (!humidity && light) {
            // The light band first, under the temperature; a column without light values stays
            // empty (negative offsets).
            g.curves.append(ReportGraphFrame::BandCurve(
                PdfColor(s.curveLog2PdfColor), LineWidth(s.curveLog2PdfWidth), Style::BandGapsBelowZero, columns,
                [&](int i, qint32& low, qint32& high) { model->GetGraphPointYAll(record, i, 1, low, high); }));
        }
        g.curves.append(ReportGraphFrame::BandCurve(
            PdfColor(humidity ? s.curveLog2PdfColor : s.curveLogPdfColor),
            LineWidth(humidity ? s.curveLog2PdfWidth : s.curveLogPdfWidth), humidity ? Style::Band : Style::GapsAtZero,
            columns, [&](int i, qint32& low, qint32& high) { model->GetGraphPointY(record, i, channel, low, high); }));
        std::copy(std::begin(model->m_histogram), std::end(model->m_histogram), std::begin(g.histogram));

        // Bookmarks on the channel's values, placed by the template graph of the page.
        const ReportGraphFrame::SquarePlace place = ReportGraphFrame::TemplateSquarePlace(
            header.Pdf(), Block::kPdfSize, header.Pdf2(), Block::kPdf2Size, humidity);
        // value() returns an empty list when the record has no such channel, where indexing would
        // fail. The number of samples is passed separately, so the time axis does not depend on
        // the length of that list.
        g.AddBookmarks(ReportGraphFrame::BookmarkIndices(record), record.m_values.value(channel),
                       Samples(record, header), header.GraphHeight(), place.startX, place.side);
    }
    // Outside the test for data, so the texts of an empty recording are handed over as well.
    g.histogramMaxText = model->m_histogramMaxText;
    g.histogramRangeText = model->m_histogramRangeText;
    DrawGraphFrame(g);
}

// Called for one line at a time and does not check the index itself. AddDataPagesP1LcdRi keeps it
// within the lists.
QString CPdf::FormatDataRowP1LcdRi(const LoggerEntry& record, const DataSeries& series, int index) const
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model)
        return QString();
    return ReportRows::SeriesListingLine(series, index, HasHumidity(model->Pemto));
}

void CPdf::AddDataPagesP1LcdRi(const LoggerEntry& record, const DataSeries& series)
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model || !BeginListingPages())
        return;
    const Block& h = model->Pemto;
    const bool humidity = HasHumidity(h);

    DataListingLayout layout;
    // The number of blocks follows the channel count, their width the humidity bit. One channel
    // gives 4 blocks of 178, 712 points before gaps; with humidity, 3 blocks of 200 take 600 and
    // leave room for the wider gaps. A logger with light but no humidity gets 3 narrow blocks.
    layout.blocksPerPage = record.m_channelCount == 1 ? 4 : 3;
    layout.blockWidth = humidity ? 200 : 178;
    layout.gap = humidity ? 65 : 5;
    const int columns[4] = { 25, 50, 75, 28 };
    std::copy(std::begin(columns), std::end(columns), std::begin(layout.columns));
    layout.heading = ReportRows::ListingHeading(m_settings->modeCelsius, m_settings->language == kDutch, humidity);
    layout.dateFormat = ReportRows::MonthListingFormat();
    // The header's count is not trusted against the lists handed in: never past either channel.
    qint64 count = qMin<qint64>(Samples(record, h), series.channel0.size());
    // With 1500 samples in the header, 1480 temperatures and 1490 humidity values, the listing
    // stops at 1480. Without humidity the second list is left out of the comparison, because an
    // empty one would cut the listing to nothing.
    if (humidity)
        count = qMin<qint64>(count, series.channel1.size());
    const QString pageLine = ReportRows::ListingPageLine(h.DeviceName(), h.Serial(), h.Description(),
                                                         QStringLiteral("dd-MMM-yy hh:mm:ss"));
    AddDataPages(layout, pageLine, int(count), [&](int i) { return FormatDataRowP1LcdRi(record, series, i); });
}

// Settles the link of the closing lines once, then draws one or two pages with the same lambda.
// The serial, link and line heights carry over to the second page; the accuracy sentence is
// replaced on each.
bool CPdf::CreateSummaryReportP1LcdRi(const LoggerEntry& record, const DataSeries& series, const QString& path)
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model || !BeginDocument(LanguageFontSet()))
        return false;
    const Block& h = model->Pemto;
    const int language = m_settings->language;
    const bool japanese = language == kJapanese;
    const QString clock = japanese ? QStringLiteral("yy/MM/dd hh:mm:ss") : QStringLiteral("dd/MM/yy hh:mm:ss");
    // Read from the temperature channel and used for both pages, since they share the link.
    const bool statement = h.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;

    // The closing lines' link: the certificate of the header's serial, or from firmware 6 on the
    // logger's own statement of accuracy in the folder of its production year.
    ClosingLines closing;
    closing.serial = h.Serial();
    // The two lines stand one text size apart below y 40: with a text size of 8, at 32 and 24.
    closing.sentenceY = 40 - m_tableTextSize;
    closing.referenceY = 40 - 2 * m_tableTextSize;
    if (!statement) {
        closing.kind = ClosingLines::Link::Reference;
        closing.link = CReportLink::Document(DocumentLinks::CalibrationReport(h.Serial()).path).toEncoded();
    } else if (h.HardwareVersion() >= 6) {
        closing.kind = ClosingLines::Link::Statement;
        closing.link = CReportLink::Document(DocumentLinks::OwnStatement(record.m_serial).path).toEncoded();
    } else {
        // With the flag set but a hardware version below 6 there is nothing to link, so the
        // closing lines consist of the accuracy sentence alone and no serial is printed.
        closing.kind = ClosingLines::Link::None;
    }
    // True when bit 2 or bit 3 is set: 0x04 and 0x08 count, 0x02 does not.
    const bool accurateSensor = h.SensorType() & 0x0C;

    const ReportLogger::Span span = ReportLogger(record).TimeSpan();
    // Works on closing and m_fontRegular by reference, so each call leaves its sentence and
    // possibly another face behind. Everything that needs the upright face has to be drawn before
    // the closing lines.
    const auto drawPage = [&](bool humidityPage) {
        const int W = m_pageWidth;
        const int H = m_pageHeight;
        const auto c = humidityPage ? h.IntHum() : h.Channel();
        DrawTextTable(135, H - 40, 215, 142, tr("Specification & Configuration"),
                      SpecificationRowsP1LcdRi(record, humidityPage), 100, 0, 0, 0, 18);
        DrawTextTable(W - 310, H - 40, 275, 55, tr("Alarms (Time above / below Alarms)"),
                      ReportRows::AlarmRows(c, h.Interval(), m_settings->modeCelsius, humidityPage, true, &span), 30, 45,
                      65, 65, 18);
        const QString title = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
            + CClock::Now().toString(clock);
        DrawTextTable(W - 435, H - 104, 400, 78, title, StatisticsRowsP1LcdRi(record, humidityPage), 110, 85, 110,
                      95, 18);
        DrawGraphP1LcdRi(record, 35, H - 190, W - 70, 380, tr("Description:") + QLatin1Char(' ') + h.Description(),
                         600, humidityPage ? 1 : 0);
        DrawAlarmLeds(W - 435, H - 40, 125, 55, c.AlarmTriggered(0), c.AlarmTriggered(1), c.AlarmTriggered(2),
                      c.AlarmTriggered(3));

        // Closing lines: the italic face of the page's set where the language has no CJK face of
        // its own (the humidity page's Japanese set included).
        if (language != 0 && (humidityPage || !japanese))
            m_fontRegular = m_fontThird && m_fontSet != FontSet::Japanese
                ? m_fontThird
                : HPDF_GetFont(m_pdf, "Times-Italic", "WinAnsiEncoding");
        const char* sentence = nullptr;
        // Ends up false exactly when accurateSensor is true, on either page. A new sentence should
        // keep that pairing.
        bool createdBy = true;
        if (humidityPage) {
            sentence = accurateSensor ? QT_TR_NOOP("This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.")
                                      : QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.");
            createdBy = !accurateSensor;
        } else if (accurateSensor) {
            sentence = QT_TR_NOOP("This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a "
                                  "resolution of 0.01°C (°F).");
            createdBy = false;
        } else if (h.SensorType() & 0x02) {
            // Reached only when bits 2 and 3 are both clear. A sensor type of 0x06 has already
            // taken the ±0.2°C sentence, while 0x02 gets this one with its higher upper limit.
            sentence = QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.");
        } else {
            sentence = QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.");
        }
        closing.accuracy = ReportRows::AccuracySentence(sentence, h.DeviceName(), createdBy, true);
        closing.accuracyEnglish = ReportRows::AccuracySentence(sentence, h.DeviceName(), createdBy, false);
        DrawClosingLines(closing);
    };

    drawPage(false);
    if (HasHumidity(h)) {
        // The fonts are chosen again because the closing lines of the first page may have replaced
        // the regular face. If the fonts or the page cannot be had, the report is still finished
        // with the temperature page alone.
        const FontSet set = language == 0 ? FontSet::Chinese : japanese ? FontSet::Japanese : FontSet::Latin;
        if (UseFontSet(set)) {
            m_secondPage = AddPage();
            if (m_secondPage)
                drawPage(true);
        }
    }
    if (m_settings->pdfstatus & 0x01)
        AddDataPagesP1LcdRi(record, series);
    return FinishReport(path, 35, m_pageHeight - 40, 85, 60);
}

// These codes must match the cases in CreateSummaryReport. A code added only here would end as
// NotSaved, and one added only there would be refused before it is reached.
bool CPdf::HasSummaryReport(int modelCode)
{
    return modelCode == 16 || modelCode == 17 || modelCode == 18 || modelCode == 33;
}

// Checks in order the index, the model and the data, and writes only when all three pass, so each
// refusal names the first obstacle. The path is not used before the last step.
CPdf::SummaryRefusal CPdf::WriteSummaryReport(const QList<LoggerEntry>& records, int index, const QString& path)
{
    if (index < 0 || index >= records.size())
        return SummaryRefusal::NotOpen;
    const LoggerEntry& record = records.at(index);
    if (!HasSummaryReport(record.m_modelCode))
        return SummaryRefusal::NoReport;
    // The report table's cells of this record alone, as its Data section lists them.
    const ReportTable table(*m_settings, records, { index });
    if (table.IsEmpty())
        return SummaryRefusal::NoData;
    // The list from Series() is handed to CollectCells and then read again, so the order matters.
    // It is tested for emptiness because first() on an empty list is undefined.
    QList<DataSeries> series = table.Series();
    table.CollectCells(series);
    if (series.isEmpty())
        return SummaryRefusal::NoData;
    // NotSaved covers each way the writer can fail, including a record whose model does not fit
    // its code, not just a file that could not be written.
    return CreateSummaryReport(record, series.first(), path) ? SummaryRefusal::None : SummaryRefusal::NotSaved;
}

// Passes on the values each family lists: the whole series for the two-channel families 16 and 18,
// channel 0 alone for 17, and channels 0 and 3 for 33.
bool CPdf::CreateSummaryReport(const LoggerEntry& record, const DataSeries& series, const QString& path)
{
    switch (record.m_modelCode) {
    case 16:
        return CreateSummaryReportP1Ri(record, series, path);
    case 17:
        return CreateSummaryReportP1Lcd(record, series.channel0, path);
    case 18:
        return CreateSummaryReportP1LcdRi(record, series, path);
    case 33:
        return CreateSummaryReportTuvo(record, series.channel0, series.channel3, path);
    default:
        return false;
    }
}
