// CPdf: the summary report of the p1LcdRi family (temperature page, humidity page), its graph and
// its data listing of both channels.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/cclock.h"
#include "app/creportlink.h"
#include "app/loggerentry.h"
#include "app/reporttable.h"
#include "app/reporttablerecords.h"
#include "app/valueformat.h"
#include "app/version.h"
#include "loggers/cbcddatetime.h"
#include "loggers/cp1lcdri.h"
#include "loggers/documentlinks.h"
#include "loggers/pdffieldrecord.h"
#include "pdf/datalistinglayout.h"
#include "pdf/reportgraphframe.h"
#include "pdf/reportrows.h"

#include <algorithm>
#include <limits>

namespace {

using Block = P1LcdRiConfigBlock;

constexpr int kJapanese = 9;
constexpr int kDutch = 5;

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
    return record.m_channelCount != 0 ? qint64(h.NbRecords()) / qint64(record.m_channelCount) : 0;
}

QString ClockText(BcdDateTime bcd, const QString& format)
{
    return CBcdDateTime::Bcd2DateTime(bcd).toString(format);
}

} // namespace

QStringList CPdf::SpecificationRowsP1LcdRi(const LoggerEntry& record, bool humidityPage) const
{
    const Cp1LcdRi* model = record.m_p1LcdRi;
    if (!model)
        return {};
    const auto SpacedRow = &ReportRows::SpacedRow;
    const Block& h = model->Pemto;
    const auto c = h.Channel();
    const bool userAdmin = m_settings->modeUAEnable != 0;
    const bool celsius = m_settings->modeCelsius;
    const bool japanese = m_settings->language == kJapanese;
    const QString notSet = tr("Parameter not set");

    QStringList rows;
    rows << SpacedRow(tr("Device Name:"), 2, h.DeviceName());
    if (!userAdmin) {
        const QString name = h.DeviceName();
        QString type;
        if (humidityPage || HasHumidity(h))
            type = tr("Multi-use Temp/Hum");
        else if (name.endsWith(QLatin1String("RiE")) || name.endsWith(QLatin1String("KE"))
                 || name.endsWith(QLatin1String("K1")))
            type = tr("Multi-use Ext.Temp.");
        else
            type = tr("Multi-use Int.Temp.");
        rows << SpacedRow(tr("Device Type:"), 2, type);
    }
    rows << SpacedRow(tr("Serial Number:"), 2, h.Serial());
    rows << SpacedRow(tr("Time Zone"), 3, ReportRows::ZoneText(h.GmtCode()));
    rows << SpacedRow(tr("Firmware Version:"), 1,
                      ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision()));
    rows << SpacedRow(tr("Software Version:"), 1, QString::fromLatin1(PemtoVersion));
    rows << SpacedRow(tr("Trip Number:"), 2, QString::number(h.CurrentTrip()));
    if (h.MaxTrip() != Block::kUnlimitedTrips)
        rows << SpacedRow(tr("Trips Remaining:"), 2, ReportRows::TripsRemainingText(h.MaxTrip(), h.CurrentTrip()));
    else if (humidityPage)
        rows << tr("Trips Remaining:") + QStringLiteral("\t\t|\tMultiple");
    else
        rows << SpacedRow(tr("Conf. Trip Dur.:"), 2, model->m_tripDurationText);
    rows << SpacedRow(tr("Temp. Unit:"), 3, celsius ? tr("Celsius") : tr("Fahrenheit"));
    if (!userAdmin)
        rows << SpacedRow(tr("Temp. Range:"), 2, ReportRows::RangeText(c.RangeMin(), c.RangeMax(), celsius));
    rows << SpacedRow(tr("Battery:"), 3, ReportRows::BatteryText(h.VBatt(), ReportRows::P1LcdRiBatterySteps()));
    rows << SpacedRow(tr("Total Records:"), 2,
                      record.m_channelCount != 0 ? QString::number(Samples(record, h)) : QString());
    rows << SpacedRow(tr("Sampling Rate:"), 2, ValueFormat::FormatElapsedSeconds(h.Interval()));
    rows << SpacedRow(tr("Start Delay:"), 2, ValueFormat::FormatElapsedSeconds(h.StartDelay()));
    const QString minutes = japanese ? QStringLiteral("yy/MM/dd hh:mm") : QStringLiteral("dd/MM/yy hh:mm");
    rows << SpacedRow(tr("Start Time:"), 3,
                      h.StatusBit(Block::kStatusStartTimeMode) ? ClockText(h.StartTime(), minutes) : notSet);
    rows << SpacedRow(tr("Stop Time:"), 3,
                      h.StatusBit(Block::kStatusStopTimeMode) ? ClockText(h.StopTime(), minutes) : notSet);
    if (userAdmin) {
        const QString date = ReportRows::ConfigDateText(qint8(h.U8<Block::kConfigDate>()),
                                                        qint8(h.U8<Block::kConfigDate + 1>()),
                                                        qint8(h.U8<Block::kConfigDate + 2>()));
        if (!date.isEmpty()) {
            rows << SpacedRow(tr("Configured by:"), 1, h.Name1());
            rows << SpacedRow(tr("Configured on:"), 1, date);
        }
    }
    return rows;
}

QStringList CPdf::StatisticsRowsP1LcdRi(const LoggerEntry& record, bool humidityPage) const
{
    const Cp1LcdRi* model = record.m_p1LcdRi;
    if (!model)
        return {};
    const auto SpacedRow4 = &ReportRows::SpacedRow4;
    const Block& h = model->Pemto;
    const auto c = humidityPage ? h.IntHum() : h.Channel();
    const qint64 n = h.NbRecords();
    const qint64 samples = Samples(record, h);
    const qint64 interval = h.Interval();
    const QString clock = m_settings->language == kJapanese ? QStringLiteral("yy/MM/dd hh:mm:ss")
                                                             : QStringLiteral("dd/MM/yy hh:mm:ss");

    const QString tripDuration = ReportRows::TripDurationText(samples, interval);
    const QString withinSpec = ReportRows::WithinSpecText(samples, c, interval);
    QString started;
    QString stopped;
    if (n != 0) {
        started = ClockText(h.RecStartTime(), clock);
        stopped = ClockText(h.RecStopTime(), clock);
    }
    const QString memory = ReportRows::MemoryText(n, h.NbRecordsMax());
    const quint8 status = h.StatusByte(0);
    const quint8 causes = h.StatusByte(2);
    const QString statusText = ReportRows::StatusText(status);
    const QString startCause = ReportRows::StartCauseText(causes);
    const QString stopCause = ReportRows::StopCauseText(status, causes);
    const QString bookmarks = QString::number(h.NbBookmarks());

    if (humidityPage) {
        const auto humidity = [](qint16 hundredths) { return ValueFormat::FormatHundredths(hundredths) + QLatin1Char('%'); };
        return {
            SpacedRow4(tr("Maximum Humidity:"), 1, humidity(c.MaxValue()), tr("Status:"), 5, statusText),
            SpacedRow4(tr("Minimum Humidity:"), 1, humidity(c.MinValue()), tr("Trip Duration:"), 3, tripDuration),
            SpacedRow4(tr("Average Humidity:"), 1, humidity(c.AvgValue()), tr("Time within Spec:"), 2, withinSpec),
            SpacedRow4(tr("Active Bookmarks:"), 1, bookmarks, tr("Started Time:"), 3, started),
            SpacedRow4(tr("Started by:"), 2, startCause, tr("Stopped Time:"), 3, stopped),
            SpacedRow4(tr("Stopped by:"), 4, stopCause, tr("Memory Used:"), 3, memory),
        };
    }

    const auto temperature = [this](qint16 hundredths) { return FormatTemperature(hundredths) + m_unit; };
    QStringList rows {
        SpacedRow4(tr("Maximum Temperature:"), 1, temperature(c.MaxValue()), tr("Status:"), 5, statusText),
        SpacedRow4(tr("Minimum Temperature:"), 1, temperature(c.MinValue()), tr("Trip Duration:"), 3, tripDuration),
        SpacedRow4(tr("Average Temperature:"), 1, temperature(c.AvgValue()), tr("Time within Spec:"), 2, withinSpec),
        SpacedRow4(tr("Mean Kinetic Temp:"), 2, temperature(c.MktValue()), tr("Started Time:"), 3, started),
        SpacedRow4(tr("Active Bookmarks:"), 2, bookmarks, tr("Stopped Time:"), 3, stopped),
        SpacedRow4(tr("Started by:"), 4, startCause, tr("Memory Used:"), 3, memory),
    };
    if (c.AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement) {
        rows << ReportRows::SpacedRow(tr("Stopped by:"), 4, stopCause);
    } else {
        const ReportRows::DueDate dueDate
            = ReportRows::CalibrationDue(h.U8<Block::kCalDue>(), h.U8<Block::kCalDue + 1>(),
                                         h.U8<Block::kCalDue + 2>(), m_settings->language, CClock::Today());
        rows << ReportRows::CalibrationDueRow(tr("Stopped by:"), stopCause, dueDate, 4);
    }
    // F0 is held in seconds at 121.0 °C; it is a time, never converted to Fahrenheit.
    rows << QStringLiteral("F0\t|\t") + ReportRows::F0Text(model->m_f0Value);
    return rows;
}

void CPdf::DrawGraphP1LcdRi(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                            int columns, int channel)
{
    Cp1LcdRi* model = record.m_p1LcdRi;
    if (!model || (channel != 0 && channel != 1))
        return;
    model->SetGraphTempRange(channel);
    model->ComputeHistogram(record, channel);
    Block& header = model->Pemto;
    const AppSettings& s = *m_settings;
    const bool humidity = channel == 1;
    const bool light = HasLight(header);

    ReportGraphFrame g(x, y, width, height, title, *model);
    g.axisDivisions = humidity ? 10 : 12;
    g.tickSpacing = humidity ? 31 : 26;
    g.captionCentre = humidity ? 155 : 156;
    g.labelOffset = humidity ? 80 : 76;
    g.labels = !humidity              ? ReportGraphFrame::Labels::PlusTo139
        : HasHumidity(header)         ? ReportGraphFrame::Labels::PlusAlways
                                      : ReportGraphFrame::Labels::None;
    g.lightAxis = light;
    g.dateFormat = s.language == kJapanese ? QStringLiteral("yy/MM/dd") : QStringLiteral("dd/MM/yy");
    if (humidity) {
        g.valueCaption = tr("Humidity %R.H.");
    } else {
        g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
        if (light)
            g.valueCaption += QStringLiteral(" / ") + tr("Light (Lux)");
    }
    g.histogramBars = humidity ? 20 : 24;
    g.histogramPitch = double(g.AxisHeight()) / g.histogramBars;
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = model->GetGraphTimeTick(k, channel);

    if (humidity)
        g.AddLevels(s, header.IntHum(), false, [model](qint16 level) { return model->HumValue2GraphY(level); });
    else
        g.AddLevels(s, header.Channel(), !s.modeCelsius, [model](qint16 level) { return model->Value2GraphY(level); });

    g.hasData = header.NbRecords() != 0;
    if (g.hasData) {
        columns = qBound(0, columns, 1024);
        const auto curveOf = [&](const QColor& colour, int lineWidth, ReportGraphFrame::Curve::Style style) {
            ReportGraphFrame::Curve curve;
            curve.colour = PdfColor(colour);
            curve.width = LineWidth(lineWidth);
            curve.style = style;
            curve.points.reserve(columns);
            curve.highs.reserve(columns);
            return curve;
        };
        using Style = ReportGraphFrame::Curve::Style;
        if (!humidity && light) {
            // The light band first, under the temperature; a column without light values stays
            // empty (negative offsets).
            ReportGraphFrame::Curve band = curveOf(s.curveLog2PdfColor, s.curveLog2PdfWidth, Style::BandGapsBelowZero);
            for (int i = 0; i < columns; ++i) {
                qint32 low = -1;
                qint32 high = -1;
                model->GetGraphPointYAll(record, i, 1, low, high);
                band.points.append(low);
                band.highs.append(high);
            }
            g.curves.append(band);
        }
        ReportGraphFrame::Curve curve = humidity ? curveOf(s.curveLog2PdfColor, s.curveLog2PdfWidth, Style::Band)
                                                 : curveOf(s.curveLogPdfColor, s.curveLogPdfWidth, Style::GapsAtZero);
        for (int i = 0; i < columns; ++i) {
            qint32 low = 0;
            qint32 high = 0;
            model->GetGraphPointY(record, i, channel, low, high);
            curve.points.append(low);
            curve.highs.append(high);
        }
        g.curves.append(curve);
        std::copy(std::begin(model->m_histogram), std::end(model->m_histogram), std::begin(g.histogram));

        // Bookmarks on the channel's values. The humidity page's squares are placed by the second
        // template graph, shifted by the difference of the two square sides.
        const PdfFieldRecord first(header.Pdf(), Block::kPdfSize, PdfFieldRecord::Layout::Standard);
        const PdfFieldRecord second(header.Pdf2(), Block::kPdf2Size, PdfFieldRecord::Layout::Standard);
        const int side = first.U8(PdfFieldRecord::kMarkerSize);
        const int startX = humidity ? second.U16(PdfFieldRecord::kGraphX) + side / 2
                - second.U8(PdfFieldRecord::kMarkerSize) / 2
                                    : first.U16(PdfFieldRecord::kGraphX);
        QList<qint64> indices;
        for (int j = 0; j < qMin<int>(header.NbBookmarks(), Block::kBookmarkCount); ++j)
            indices.append(header.Bookmark(j));
        g.AddBookmarks(indices, record.m_values.value(channel), Samples(record, header), header.GraphHeight(), startX,
                       side);
    }
    g.histogramMaxText = model->m_histogramMaxText;
    g.histogramRangeText = model->m_histogramRangeText;
    DrawGraphFrame(g);
}

QString CPdf::FormatDataRowP1LcdRi(const LoggerEntry& record, const DataSeries& series, int index) const
{
    const Cp1LcdRi* model = record.m_p1LcdRi;
    if (!model || index < 0 || index >= series.channel0.size())
        return QString();
    const DataCell* second = nullptr;
    if (HasHumidity(model->Pemto)) {
        if (index >= series.channel1.size())
            return QString();
        second = &series.channel1.at(index);
    }
    return ReportRows::ListingLine(index, series.channel0.at(index), second, ReportRows::MonthListingFormat());
}

void CPdf::AddDataPagesP1LcdRi(const LoggerEntry& record, const DataSeries& series)
{
    const Cp1LcdRi* model = record.m_p1LcdRi;
    if (!model || !BeginListingPages())
        return;
    const Block& h = model->Pemto;
    const bool humidity = HasHumidity(h);

    DataListingLayout layout;
    layout.blocksPerPage = record.m_channelCount == 1 ? 4 : 3;
    layout.blockWidth = humidity ? 200 : 178;
    layout.gap = humidity ? 65 : 5;
    const int columns[4] = { 25, 50, 75, 28 };
    std::copy(std::begin(columns), std::end(columns), std::begin(layout.columns));
    layout.heading = ReportRows::ListingHeading(m_settings->modeCelsius, m_settings->language == kDutch, humidity);
    layout.dateFormat = ReportRows::MonthListingFormat();
    // The header's count is not trusted against the lists handed in: never past either channel.
    qint64 count = qMin<qint64>(Samples(record, h), series.channel0.size());
    if (humidity)
        count = qMin<qint64>(count, series.channel1.size());
    const QString pageLine = ReportRows::ListingPageLine(h.DeviceName(), h.Serial(), h.Description(),
                                                         QStringLiteral("dd-MMM-yy hh:mm:ss"));
    AddDataPages(layout, pageLine, int(count), [&](int i) { return FormatDataRowP1LcdRi(record, series, i); });
}

bool CPdf::CreateSummaryReportP1LcdRi(const LoggerEntry& record, const DataSeries& series, const QString& path)
{
    const Cp1LcdRi* model = record.m_p1LcdRi;
    if (!model || !BeginDocument(LanguageFontSet()))
        return false;
    const Block& h = model->Pemto;
    const int language = m_settings->language;
    const bool japanese = language == kJapanese;
    const QString clock = japanese ? QStringLiteral("yy/MM/dd hh:mm:ss") : QStringLiteral("dd/MM/yy hh:mm:ss");
    const bool statement = h.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;

    // The closing lines' link: the certificate of the header's serial, or from firmware 6 on the
    // logger's own statement of accuracy in the folder of its production year.
    ClosingLines closing;
    closing.serial = h.Serial();
    closing.sentenceY = 40 - m_tableTextSize;
    closing.referenceY = 40 - 2 * m_tableTextSize;
    if (!statement) {
        closing.kind = ClosingLines::Link::Reference;
        closing.link = CReportLink::Document(DocumentLinks::CalibrationReport(h.Serial()).path).toEncoded();
    } else if (h.HardwareVersion() >= 6) {
        closing.kind = ClosingLines::Link::Statement;
        closing.link = CReportLink::Document(DocumentLinks::OwnStatement(record.m_serial).path).toEncoded();
    } else {
        closing.kind = ClosingLines::Link::None;
    }
    const bool accurateSensor = h.SensorType() & 0x0C;

    const auto drawPage = [&](bool humidityPage) {
        const int W = m_pageWidth;
        const int H = m_pageHeight;
        const auto c = humidityPage ? h.IntHum() : h.Channel();
        DrawTextTable(135, H - 40, 215, 142, tr("Specification & Configuration"),
                      SpecificationRowsP1LcdRi(record, humidityPage), 100, 0, 0, 0, 18);
        DrawTextTable(W - 310, H - 40, 275, 55, tr("Alarms (Time above / below Alarms)"),
                      ReportRows::AlarmRows(c, h.Interval(), m_settings->modeCelsius, humidityPage, true), 30, 45,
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
        bool createdBy = true;
        if (humidityPage) {
            sentence = accurateSensor ? QT_TR_NOOP("This p1Lcd has an accuracy of \u00b12.0%RH from 0%RH to 90%RH.")
                                      : QT_TR_NOOP("This p1Lcd has an accuracy of \u00b10.3\u00b0C from -40\u00b0C to +80\u00b0C.");
            createdBy = !accurateSensor;
        } else if (accurateSensor) {
            sentence = QT_TR_NOOP("This p1Lcd has an accuracy of \u00b10.2\u00b0C from -40\u00b0C to +80\u00b0C and a "
                                  "resolution of 0.01\u00b0C (\u00b0F).");
            createdBy = false;
        } else if (h.SensorType() & 0x02) {
            sentence = QT_TR_NOOP("This p1Lcd has an accuracy of \u00b10.3\u00b0C from -40\u00b0C to +130\u00b0C.");
        } else {
            sentence = QT_TR_NOOP("This p1Lcd has an accuracy of \u00b10.3\u00b0C from -40\u00b0C to +80\u00b0C.");
        }
        closing.accuracy = ReportRows::AccuracySentence(sentence, h.DeviceName(), createdBy, true);
        closing.accuracyEnglish = ReportRows::AccuracySentence(sentence, h.DeviceName(), createdBy, false);
        DrawClosingLines(closing);
    };

    drawPage(false);
    if (HasHumidity(h)) {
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

bool CPdf::CreateSummaryReport(const LoggerEntry& record, const DataSeries& series, const QString& path)
{
    switch (record.m_modelCode) {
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
