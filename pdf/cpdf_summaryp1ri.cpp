// CPdf: the summary report of the p1Ri family (p1Ri, its humidity and hardware-6 forms, the
// high-temperature loggers), its min-max graph and its data listing of one or two values.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/creportlink.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reporttablerecords.h"
#include "loggers/models/cp1ri.h"
#include "loggers/documentlinks.h"
#include "pdf/datalistinglayout.h"
#include "pdf/dualchannelrows.h"
#include "pdf/reportgraphframe.h"
#include "pdf/reportrows.h"

#include <algorithm>

namespace {

using Block = P1RiConfigBlock;

constexpr int kDutch = 5;

// The variants, told apart once per report.
struct Variant
{
    bool highTemperature = false; // external probe on page 1, ambient temperature on page 2
    bool newerSensor = false;     // hardware 6 or later, not high-temperature
    // Can be set together with highTemperature. The second page then counts as ambient
    // temperature, because its users test highTemperature first.
    bool humidity = false;        // humidity sensor (header byte 11 bit 2)
    // Decides whether a calibration due date is printed, whether the certificate is linked and
    // which sentence stands on the second page.
    bool chamberCalibrated = false;

    bool SecondPage() const { return highTemperature || humidity; }
    // A statement of accuracy is linked after the sentence.
    bool StatementLink() const { return highTemperature || newerSensor; }
};

// Depends on the record and header alone, so the statistics and the report builder can each call
// it and get the same answer. The calibration test takes the device name from the record; the
// other three read the header.
Variant VariantOf(const LoggerEntry& record, const Block& h)
{
    Variant v;
    v.highTemperature = h.IsHighTemperature();
    v.newerSensor = h.IsHardware6();
    v.humidity = h.StatusBit(Block::kStatusIntHum);
    v.chamberCalibrated = DualChannelRows::P1RiChamberCalibrated(record.m_deviceName, h);
    return v;
}

// Sample times: stored values over the values each sample time stores; none without channels.
qint64 Samples(const LoggerEntry& record, const Block& h)
{
    // An incomplete last sample is dropped: 2001 values over 2 channels count as 1000.
    return record.m_channelCount != 0 ? qint64(h.NbRecords()) / qint64(record.m_channelCount) : 0;
}

// The listing carries a second value: humidity, or the ambient temperature of a high-temperature
// logger whose ambient sensor is on.
bool SecondTemperatureListed(const LoggerEntry& record, const Block& h)
{
    // Needs both the name in the record and the sensor bit. The second page asks only for a
    // high-temperature header, so a logger with its ambient sensor off can have that page and
    // still list a single value.
    return Block::IsHighTemperatureName(record.m_deviceName) && (h.IntHumSensorType() & Block::kSensorSts40);
}

// Both the page layout and the single lines ask here. If they used different tests, lines with two
// values could land in blocks sized for one.
bool TwoValueListing(const LoggerEntry& record, const Block& h)
{
    return h.StatusBit(Block::kStatusIntHum) || SecondTemperatureListed(record, h);
}

} // namespace

QStringList CPdf::SpecificationRowsP1Ri(const LoggerEntry& record, bool secondPage) const
{
    const Cp1Ri* model = record.ModelAs<Cp1Ri>();
    if (!model)
        return {};
    const Block& h = model->Pemto;
    const QString name = h.DeviceName();
    DualChannelRows::Specification s;
    s.userAdmin = m_settings->modeUAEnable != 0;
    s.celsius = m_settings->modeCelsius;
    s.secondPage = secondPage;
    // High temperature is tested before the name. After that any name containing "Ri", such as
    // "p1Ri", is multi-use and the humidity bit picks its text; the remaining names are single
    // use.
    if (h.IsHighTemperature())
        s.deviceType = tr("Multi-use High Temp.");
    else if (name.contains(QLatin1String("Ri")))
        s.deviceType = h.StatusBit(Block::kStatusIntHum) ? tr("Multi-use Int.Temp/Hum") : tr("Multi-use Int.Temp.");
    else
        s.deviceType = tr("Single use Int.Temp.");
    s.tripDurationText = model->m_tripDurationText;
    s.modelCode = ReportLogger::P1Ri;
    s.samplesText = record.m_channelCount != 0 ? QString::number(Samples(record, h)) : QString();
    return DualChannelRows::SpecificationRows(h, s);
}

// Page and variant together choose the rows. The second page reads the IntHum() block in either
// case, but for a high-temperature logger that block holds temperatures and gets temperature rows.
QStringList CPdf::StatisticsRowsP1Ri(const LoggerEntry& record, bool secondPage) const
{
    const Cp1Ri* model = record.ModelAs<Cp1Ri>();
    if (!model)
        return {};
    const Block& h = model->Pemto;
    const Variant variant = VariantOf(record, h);
    const auto c = secondPage ? h.IntHum() : h.Channel();
    // The statistics of the page's channel, as the report table and the statistics table show
    // them.
    const ReportLogger::Figures f = Figures(record, secondPage ? 1 : 0);
    const DualChannelRows::Statistics t = DualChannelRows::StatisticsTexts(
        h, c, ReportLogger(record).TimeSpan(), f.readings, record.m_markerCount, QStringLiteral("dd/MM/yy hh:mm:ss"));
    // False on the ambient page of a high-temperature logger, which therefore keeps the
    // temperature unit and its mean kinetic temperature.
    const bool humidity = secondPage && !variant.highTemperature;
    const QString unit = humidity ? QStringLiteral("%") : m_unit;
    const auto figure = [&](double value) { return ReportRows::FigureText(f.present, value, f.Unit(unit)); };
    if (humidity)
        return DualChannelRows::HumidityRows(t, figure(f.maximum), figure(f.minimum), figure(f.average));

    const QString max = figure(f.maximum);
    const QString min = figure(f.minimum);
    const QString avg = figure(f.average);
    const QString mkt = MktText(f);
    // "dd/MM/yyyy" in every language.
    constexpr int dayFirst = 0;
    // Worked out for each temperature page but printed only for chamber-calibrated loggers.
    const ReportRows::DueDate due = ReportRows::CalibrationDue(
        h.U8<Block::kCalDue>(), h.U8<Block::kCalDue + 1>(), h.U8<Block::kCalDue + 2>(), dayFirst, CClock::Today());
    // A pointer to the function, not a call, so default arguments are not available through it and
    // each use must spell them all out. Giving SpacedRow4 an overload would make this line
    // ambiguous.
    const auto SpacedRow4 = &ReportRows::SpacedRow4;

    if (!variant.highTemperature) {
        QStringList rows = DualChannelRows::TemperatureRowsWithBookmarks(t, max, min, avg, mkt);
        // Unlike the other families, whether the due date appears depends on the chamber
        // calibration and not on the accuracy statement flag.
        rows << (variant.chamberCalibrated ? ReportRows::CalibrationDueRow(tr("Stopped by:"), t.stopCause, due, 4)
                                           : ReportRows::SpacedRow(tr("Stopped by:"), 4, t.stopCause));
        return rows;
    }
    // High temperature: no bookmarks row; the due date stands alone in the third and fourth
    // columns.
    QStringList rows = DualChannelRows::TemperatureRows(t, max, min, avg, mkt);
    // Without a bookmarks row, the causes on the left are paired with the stopped time and the
    // memory on the right. The gaps of 4 and 3 are those for the left and right captions.
    rows << SpacedRow4(tr("Started by:"), 4, t.startCause, tr("Stopped Time:"), 3, t.stopped);
    rows << SpacedRow4(tr("Stopped by:"), 4, t.stopCause, tr("Memory Used:"), 3, t.memory);
    if (variant.chamberCalibrated)
        rows << ReportRows::CalibrationDueRow(QString(), QString(), due, 4);
    return rows;
}

// Sets up the shared model for one channel, fills the frame and draws it at the end. Channel 1 is
// humidity or, on a high-temperature logger, ambient temperature, so the axis, the caption and the
// conversion of levels depend on both the channel and the logger.
void CPdf::DrawGraphP1Ri(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                         int columns, int channel)
{
    Cp1Ri* model = record.ModelAs<Cp1Ri>();
    if (!model || (channel != 0 && channel != 1))
        return;
    // Has to run again for each page, since the histogram and its texts are read back from the
    // model below and would otherwise belong to the channel drawn before.
    model->SetGraphTempRange(channel, &record);
    model->ComputeHistogram(record, channel);
    Block& header = model->Pemto;
    const AppSettings& s = *m_settings;
    const bool hot = header.IsHighTemperature();
    const bool second = channel == 1;
    // Humidity: ten divisions of 31 points; temperatures (the ambient one too) twelve of 26.
    const bool humidityAxis = second && !hot;

    ReportGraphFrame g(x, y, width, height, title, *model);
    g.modelCode = 16;
    g.axisDivisions = humidityAxis ? 10 : 12;
    g.tickSpacing = humidityAxis ? 31 : 26;
    g.axisLineHeight = ReportGraphFrame::kPlotHeight;
    g.labelOffset = 80;
    g.captionCentre = 156;
    // Channel 0 takes PlusTo99 whatever the logger is. Channel 1 takes PlusAlways when it has
    // humidity or ambient values, and None otherwise.
    g.labels = !second                                               ? ReportGraphFrame::Labels::PlusTo99
        : header.StatusBit(Block::kStatusIntHum) || hot              ? ReportGraphFrame::Labels::PlusAlways
                                                                     : ReportGraphFrame::Labels::None;
    if (!second)
        g.valueCaption = (hot ? tr("External Temperature") : tr("Temperature")) + QLatin1Char(' ') + m_unit;
    else if (hot)
        g.valueCaption = tr("Ambient Temperature") + QLatin1Char(' ') + m_unit;
    else
        g.valueCaption = tr("Humidity %R.H.");
    // The number of bars follows the channel, not the kind of axis, so the ambient page has 20
    // bars beside twelve divisions. The pitches fit the axis lengths: 312 / 24 = 13.0, 312 / 20 =
    // 15.6 and 310 / 20 = 15.5. A change to the divisions or their spacing needs new pitches here.
    g.histogramBars = second ? 20 : 24;
    g.histogramPitch = !second ? 13.0 : hot ? 15.6 : 15.5;
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = model->GetGraphTimeTick(k);

    // The ambient temperature's levels are temperatures: shown and placed in the unit of its axis.
    if (humidityAxis)
        g.AddLevels(s, header.IntHum(), false, [model](qint16 level) { return model->HumValue2GraphY(level); });
    else
        g.AddLevels(s, second ? header.IntHum() : header.Channel(), !s.modeCelsius,
                    [model](qint16 level) { return model->Value2GraphY(level); });

    // Without records the frame, captions and levels are still drawn, and the bars and bookmarks
    // keep their initial empty state.
    g.hasData = header.NbRecords() != 0;
    if (g.hasData) {
        g.curves.append(ReportGraphFrame::BandCurve(
            PdfColor(second ? s.curveLog2PdfColor : s.curveLogPdfColor),
            LineWidth(second ? s.curveLog2PdfWidth : s.curveLogPdfWidth), ReportGraphFrame::Curve::Style::Band,
            columns, [&](int i, qint32& low, qint32& high) { model->GetGraphPointY(record, i, channel, low, high); }));
        std::copy(std::begin(model->m_histogram), std::end(model->m_histogram), std::begin(g.histogram));

        // Squares placed by the template graph of the channel's page; a sample beyond the
        // channel's list sits at the value 0.
        const ReportGraphFrame::SquarePlace place = ReportGraphFrame::TemplateSquarePlace(
            header.Pdf(), Block::kPdfSize, header.Pdf2(), Block::kPdf2Size, second);
        g.AddBookmarks(ReportGraphFrame::BookmarkIndices(record), record.m_values.value(channel),
                       Samples(record, header), header.GraphHeight(), place.startX, place.side, true);
    }
    g.histogramMaxText = model->m_histogramMaxText;
    g.histogramRangeText = model->m_histogramRangeText;
    DrawGraphFrame(g);
}

// Formats one line for AddDataPagesP1Ri, which limits the index beforehand. A record of another
// model gives an empty text.
QString CPdf::FormatDataRowP1Ri(const LoggerEntry& record, const DataSeries& series, int index) const
{
    const Cp1Ri* model = record.ModelAs<Cp1Ri>();
    if (!model)
        return QString();
    return ReportRows::SeriesListingLine(series, index, TwoValueListing(record, model->Pemto));
}

// Lists the samples in blocks after the report pages. The same test for two values sets the block
// width, the gap, the heading and the number of lines.
void CPdf::AddDataPagesP1Ri(const LoggerEntry& record, const DataSeries& series)
{
    const Cp1Ri* model = record.ModelAs<Cp1Ri>();
    if (!model || !BeginListingPages())
        return;
    const Block& h = model->Pemto;
    const bool twoValues = TwoValueListing(record, h);

    DataListingLayout layout;
    layout.blocksPerPage = 3;
    // Three blocks of 200 take 600 points and three of 175 take 525, before the gaps.
    layout.blockWidth = twoValues ? 200 : 175;
    layout.gap = twoValues ? 65 : 5;
    const int columns[4] = { 25, 50, 75, 25 };
    std::copy(std::begin(columns), std::end(columns), std::begin(layout.columns));
    layout.modelCode = 16;
    layout.heading = ReportRows::ListingHeading(m_settings->modeCelsius, m_settings->language == kDutch, twoValues,
                                                SecondTemperatureListed(record, h));
    layout.dateFormat = ReportRows::MonthListingFormat();
    // The header's count is not trusted against the lists handed in: never past either channel.
    qint64 count = qMin<qint64>(Samples(record, h), series.channel0.size());
    // The shorter list wins: 900 samples with 880 first values and 870 second values give 870
    // lines. For a listing of one value the second list may be empty and must not count.
    if (twoValues)
        count = qMin<qint64>(count, series.channel1.size());
    const QString pageLine = ReportRows::ListingPageLine(h.DeviceName(), h.Serial(), h.Description(),
                                                         QStringLiteral("dd/MM/yy hh:mm:ss"));
    AddDataPages(layout, pageLine, int(count), [&](int i) { return FormatDataRowP1Ri(record, series, i); });
}

// Opens the document, settles the links, draws one or two pages, then adds the listing and
// finishes the file. The font set is chosen before anything else because both pages ask for the
// same one.
bool CPdf::CreateSummaryReportP1Ri(const LoggerEntry& record, const DataSeries& series, const QString& path)
{
    const Cp1Ri* model = record.ModelAs<Cp1Ri>();
    const FontSet set = m_settings->language == 0 ? FontSet::Chinese : FontSet::Latin;
    if (!model || !BeginDocument(set))
        return false;
    const Block& h = model->Pemto;
    const Variant variant = VariantOf(record, h);

    ClosingLines closing;
    closing.serial = h.Serial();
    closing.sentenceY = 40 - m_tableTextSize;
    // Equal to 40 less twice the text size: with a size of 8 the sentence stands at 32 and the
    // reference line at 24.
    closing.referenceY = 2 * (20 - m_tableTextSize);
    // The logger's own statement in the folder of its production year; the certificate of the
    // header's serial on the reference line.
    const QByteArray statement = CReportLink::Document(DocumentLinks::OwnStatement(record.m_serial).path).toEncoded();
    const QByteArray certificate = CReportLink::Document(DocumentLinks::CalibrationReport(h.Serial()).path).toEncoded();
    // Four outcomes. A high-temperature or newer logger links its statement after the sentence
    // and, if chamber calibrated, the certificate on the line below. An older calibrated logger
    // has the certificate alone, and the rest have no link at all.
    if (variant.StatementLink()) {
        closing.kind = ClosingLines::Link::Statement;
        closing.link = statement;
        closing.referenceAfterStatement = variant.chamberCalibrated;
        closing.referenceLink = certificate;
    } else if (variant.chamberCalibrated) {
        closing.kind = ClosingLines::Link::Reference;
        closing.link = certificate;
    } else {
        closing.kind = ClosingLines::Link::None;
    }
    // The model name as it stands in the sentences: those of the first page begin with "This
    // p1Ri", those of the second with "This p1Lcd". A reworded sentence has to keep the name
    // passed along with it.
    const QString model1 = QStringLiteral("p1Ri");
    const QString model2 = QStringLiteral("p1Lcd");

    const ReportLogger::Span span = ReportLogger(record).TimeSpan();
    // Both calls share closing, whose links stay while the sentence is replaced. The italic face
    // put into m_fontRegular at the end also outlasts the call, so the tables must come first.
    const auto drawPage = [&](bool secondPage) {
        const int W = m_pageWidth;
        const int H = m_pageHeight;
        const auto c = secondPage ? h.IntHum() : h.Channel();
        DrawTextTable(135, H - 40, 215, 142, tr("Specification & Configuration"),
                      SpecificationRowsP1Ri(record, secondPage), 100, 0, 0, 0, 16);
        // The ambient temperature page lists temperature levels, the humidity page humidity.
        const bool humidityAlarms = secondPage && !variant.highTemperature;
        DrawTextTable(W - 310, H - 40, 275, 55, tr("Alarms (Time above / below Alarms)"),
                      ReportRows::AlarmRows(c, h.Interval(), m_settings->modeCelsius, humidityAlarms, true, &span), 30, 45,
                      65, 65, 16);
        const QString title = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
            + CClock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        DrawTextTable(W - 435, H - 104, 400, 78, title, StatisticsRowsP1Ri(record, secondPage), 110, 85, 110, 95,
                      secondPage ? 17 : 16);
        DrawGraphP1Ri(record, 35, H - 190, W - 70, 380, tr("Description:") + QLatin1Char(' ') + h.Description(), 600,
                      secondPage ? 1 : 0);
        DrawAlarmLeds(W - 435, H - 40, 125, 55, c.AlarmTriggered(0), c.AlarmTriggered(1), c.AlarmTriggered(2),
                      c.AlarmTriggered(3));

        // Closing lines in the italic face; Chinese keeps its regular face.
        if (m_settings->language != 0 && m_fontThird)
            m_fontRegular = m_fontThird;
        const char* sentence = nullptr;
        // Becomes true in one case only: the first page of a logger without the newer sensor,
        // which includes the high-temperature ones.
        bool createdBy = false;
        const QString* word = &model1;
        if (!secondPage) {
            if (variant.newerSensor) {
                sentence = QT_TR_NOOP("This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to "
                                      "+80°C (-40°F to +176°F), Response time (T63%) 2s and a "
                                      "resolution of 0.01°C (°F).");
            } else {
                sentence = QT_TR_NOOP("This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C "
                                      "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                      "(°F).");
                createdBy = true;
            }
        } else {
            word = &model2;
            // Calibration is tested first, so a newer logger that was chamber calibrated gets this
            // sentence and not the one on relative humidity.
            if (variant.chamberCalibrated)
                sentence = QT_TR_NOOP("This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                                      "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                      "(°F) has been calibrated in the calibration chamber of Pemto.");
            else if (variant.newerSensor)
                sentence = QT_TR_NOOP("This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to "
                                      "100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.");
            else
                sentence = QT_TR_NOOP("This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C "
                                      "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                      "(°F).");
        }
        closing.accuracy = ReportRows::AccuracySentence(sentence, h.DeviceName(), createdBy, true, *word);
        closing.accuracyEnglish = ReportRows::AccuracySentence(sentence, h.DeviceName(), createdBy, false, *word);
        DrawClosingLines(closing);
    };

    drawPage(false);
    // The second channel's page is written for every high-temperature logger, whatever its
    // ambient sensor byte holds, and for the humidity form.
    if (variant.SecondPage() && UseFontSet(set)) {
        // The font set has just been chosen again, since the first page may have left the italic
        // face as the regular one. When no page can be added, the report goes on with the first
        // page only.
        m_secondPage = AddPage();
        if (m_secondPage)
            drawPage(true);
    }
    // Bit 0 of the setting adds the listing, which comes after the second page if there is one.
    if (m_settings->pdfstatus & 0x01)
        AddDataPagesP1Ri(record, series);
    return FinishReport(path, 35, m_pageHeight - 40, 85, 60);
}
