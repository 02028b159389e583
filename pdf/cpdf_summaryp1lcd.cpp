// CPdf: the summary report of the p1Lcd family.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/creportlink.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reporttable.h"
#include "presentation/reporttablerecords.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/models/cp1lcd.h"
#include "pdf/pdfmarkup.h"
#include "pdf/pdftextobject.h"
#include "pdf/reportrows.h"

#include <QtDebug>

#include <limits>

namespace {

// Shared by the started and stopped times and by the creation time in the statistics title, so one
// report shows its seconds in a single style. The start and stop settings use a shorter format
// without seconds.
const QString kClock = QStringLiteral("dd/MM/yy hh:mm:ss");

QString ClockText(BcdDateTime bcd, const QString& format)
{
    return Cp1Lcd::Bcd2DateTime(bcd).toString(format);
}

} // namespace

// Builds the rows in the order they are printed. Outside user administration there are 16. With
// it, the device type and temperature range drop out and the two configuration rows may come in,
// which gives 16 again, or 14 when no configuration date is held. A record of another model gives
// an empty list, not an error.
QStringList CPdf::SpecificationRowsP1Lcd(const LoggerEntry& record) const
{
    const Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
    if (!model)
        return {};
    const P1LcdConfigBlock& h = model->Pemto;
    const auto c = h.Channel();
    const bool userAdmin = m_settings->modeUAEnable != 0;
    const bool celsius = m_settings->modeCelsius;
    const QString notSet = tr("Parameter not set");

    QStringList rows;
    // The name, the serial and the configuring user's name are read from the logger and pass
    // through PdfMarkup::Literal. The translated texts and numbers go into their rows directly.
    rows << ReportRows::Row(tr("Device Name:"), PdfMarkup::Literal(h.DeviceName()));
    if (!userAdmin)
        rows << ReportRows::Row(tr("Device Type:"), tr("Single use Int.Temp."));
    rows << ReportRows::Row(tr("Serial Number:"), PdfMarkup::Literal(h.Serial()));
    rows << ReportRows::Row(tr("Time Zone"), ReportRows::ZoneText(h.GmtCode()));
    rows << ReportRows::Row(tr("Firmware Version:"), ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(),
                                                                              h.FirmwareRevision()));
    rows << ReportRows::Row(tr("Software Version:"), QString::fromLatin1(PemtoVersion));
    rows << ReportRows::Row(tr("Trip Number:"), QString::number(h.CurrentTrip()));
    // kUnlimitedTrips is a marker, not a count, so no remainder can be worked out from it and the
    // row shows the configured trip duration instead. Both branches add exactly one row, which
    // keeps the table's length the same.
    if (h.MaxTrip() == P1LcdConfigBlock::kUnlimitedTrips)
        rows << ReportRows::Row(tr("Conf. Trip Dur.:"), model->m_tripDurationText);
    else
        rows << ReportRows::Row(tr("Trips Remaining:"), ReportTable::TripsRemainingText(h.MaxTrip(), h.CurrentTrip()));
    rows << ReportRows::Row(tr("Temp. Unit:"), celsius ? tr("Celsius") : tr("Fahrenheit"));
    if (!userAdmin)
        rows << ReportRows::Row(tr("Temp. Range:"), ReportRows::RangeText(c.RangeMin(), c.RangeMax(), celsius));
    rows << ReportRows::Row(tr("Battery:"), ReportTable::BatteryText(ReportLogger::P1Lcd, h.VBatt()));
    rows << ReportRows::Row(tr("Total Records:"), QString::number(h.NbRecords()));
    rows << ReportRows::Row(tr("Sampling Rate:"), ValueFormat::FormatElapsedSeconds(h.Interval()));
    rows << ReportRows::Row(tr("Start Delay:"), ValueFormat::FormatElapsedSeconds(h.StartDelay()));
    const QString minutes = QStringLiteral("dd/MM/yy hh:mm");
    // The status bit decides whether a start time was set at all. Without it the stored BCD value
    // is not decoded, and the row says so instead of showing a meaningless date. The stop time
    // below has a bit of its own, so either can be set without the other.
    rows << ReportRows::Row(tr("Start Time:"), h.StatusBit(P1LcdConfigBlock::kStatusStartTimeMode)
                                                   ? ClockText(h.StartTime(), minutes) : notSet);
    rows << ReportRows::Row(tr("Stop Time:"), h.StatusBit(P1LcdConfigBlock::kStatusStopTimeMode)
                                                  ? ClockText(h.StopTime(), minutes) : notSet);
    if (userAdmin) {
        // Three consecutive header bytes, made signed before they are passed on: a byte of 0xFF
        // arrives as -1, not as 255. An empty result drops both rows below, so a user name is not
        // shown without its date.
        const QString date = ReportRows::ConfigDateText(qint8(h.U8<P1LcdConfigBlock::kConfigDate>()),
                                                        qint8(h.U8<P1LcdConfigBlock::kConfigDate + 1>()),
                                                        qint8(h.U8<P1LcdConfigBlock::kConfigDate + 2>()));
        if (!date.isEmpty()) {
            rows << ReportRows::Row(tr("Configured by:"), PdfMarkup::Literal(h.Name1()));
            rows << ReportRows::Row(tr("Configured on:"), date);
        }
    }
    return rows;
}

// Returns seven rows: six with a temperature or event on the left and a status or time on the
// right, then the stop cause, with or without the calibration due date. The two halves of a row
// are independent, so a cell without a value must stay in place as an empty text.
QStringList CPdf::StatisticsRowsP1Lcd(const LoggerEntry& record) const
{
    const Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
    if (!model)
        return {};
    const P1LcdConfigBlock& h = model->Pemto;
    const auto c = h.Channel();
    const qint64 n = h.NbRecords();
    // One span feeds the trip duration, the time within the limits and the started and stopped
    // times, so these four cells cannot contradict each other.
    const ReportLogger::Span span = ReportLogger(record).TimeSpan();
    // The statistics of the readings, as the report table and the statistics table show them.
    const ReportLogger::Figures f = Figures(record, 0);
    // Passes f.present along with the value, which leaves the text for a recording without figures
    // to FigureText. Maximum, minimum and average all go through here and so share one unit.
    const auto temperature = [&](double value) { return ReportRows::FigureText(f.present, value, f.Unit(m_unit)); };

    const QString tripDuration = ReportRows::TripDurationText(span);
    const QString withinSpec = ReportRows::WithinSpecText(span, f.readings, c);
    // Both stay empty for a recording without records. The captions are still printed and the
    // columns keep their alignment.
    QString started;
    QString stopped;
    if (n > 0) {
        started = ReportRows::SampleTimeText(span.started, kClock);
        stopped = ReportRows::SampleTimeText(span.stopped, kClock);
    }
    const quint16 capacity = h.NbRecordsMax();
    const QString memory = ReportRows::MemoryText(n, capacity);
    // Byte 0 gives the status text and byte 2 the start cause. The stop cause further down needs
    // both bytes.
    const quint8 status = h.StatusByte(0);
    const quint8 causes = h.StatusByte(2);

    QStringList rows {
        ReportRows::Row4(tr("Maximum Temperature:"), temperature(f.maximum), tr("Status:"),
                         ReportRows::StatusText(status)),
        ReportRows::Row4(tr("Minimum Temperature:"), temperature(f.minimum), tr("Trip Duration:"), tripDuration),
        ReportRows::Row4(tr("Average Temperature:"), temperature(f.average), tr("Time within Spec:"), withinSpec),
        ReportRows::Row4(tr("Mean Kinetic Temp:"), MktText(f), tr("Started Time:"), started),
        ReportRows::Row4(tr("Active Bookmarks:"), BookmarksText(record), tr("Stopped Time:"), stopped),
        ReportRows::Row4(tr("Started by:"), ReportRows::StartCauseText(causes), tr("Memory Used:"), memory),
    };
    const QString stopCause = ReportRows::StopCauseText(status, causes);
    // With this flag set the last row holds the stop cause alone and the due date bytes are not
    // read. Otherwise three consecutive header bytes are turned into a due date, judged against
    // today's date and written in the order the language asks for.
    if (c.AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement) {
        rows << ReportRows::Row(tr("Stopped by:"), stopCause);
    } else {
        const ReportRows::DueDate dueDate = ReportRows::CalibrationDue(
            h.U8<P1LcdConfigBlock::kCalDue>(), h.U8<P1LcdConfigBlock::kCalDue + 1>(),
            h.U8<P1LcdConfigBlock::kCalDue + 2>(), m_settings->language, CClock::Today());
        rows << ReportRows::CalibrationDueRow(tr("Stopped by:"), stopCause, dueDate);
    }
    return rows;
}

// Draws the accuracy sentence and then whatever lines.kind asks for; the other families' reports
// end with it too. It writes in m_fontRegular at size 7, so a caller wanting another face must
// replace that member first. Without a document or page it does nothing.
void CPdf::DrawClosingLines(const ClosingLines& lines)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const int size = 7;
    HPDF_Font face = m_fontRegular;
    // Takes the translation together with its English source and hands both to ShowText. A text
    // that has no translation, such as the serial, is passed twice.
    const auto show = [&](const QString& translated, const QString& english) {
        SetFont(face, size);
        ShowText(page, translated, english);
    };
    const QString serial = QStringLiteral("#") + lines.serial;
    // "#serial" in blue with the link over it.
    const auto showSerial = [&](const QByteArray& link) {
        SetFill(page, 0.0f, 0.0f, 1.0f);
        // The pen position before and after the text gives the width of the link. This has to
        // happen inside an open text object, because the library reports 0, 0 outside one. The
        // fill stays blue afterwards, so whatever is drawn next is blue unless it sets its own
        // colour.
        const HPDF_Point from = HPDF_Page_GetCurrentTextPos(page);
        show(serial, serial);
        const HPDF_Point to = HPDF_Page_GetCurrentTextPos(page);
        if (link.isEmpty())
            return;
        // Left, bottom, right and top of the clickable area, cut to whole points: 2 below the
        // baseline and 6 above it. Text running from x 39 to 61.7 on baseline 33 gives 39, 31, 61,
        // 39.
        const HPDF_Rect rect { float(int(from.x)), float(int(from.y - 2)), float(int(to.x)), float(int(from.y + 6)) };
        // A failed annotation leaves the serial as plain text and the report goes on. A border
        // width of 0 keeps viewers from drawing a frame around the link.
        HPDF_Annotation annotation = HPDF_Page_CreateURILinkAnnot(page, rect, link.constData());
        if (annotation)
            HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
    };

    SetFill(page, 0.0f, 0.0f, 0.0f);
    // Where the sentence ends, needed by the statement that continues on the same line. It is read
    // before the block closes the text object, and the block must close before the next text
    // object opens, since PDF does not let them nest.
    HPDF_Point end { 39, float(lines.sentenceY) };
    {
        PdfTextObject text(page, 39, lines.sentenceY);
        show(lines.accuracy, lines.accuracyEnglish);
        end = HPDF_Page_GetCurrentTextPos(page);
    }
    // QT_TR_NOOP marks the text for translation but leaves the pointer on the English source. That
    // way one literal serves both as the key for tr() and as the English text handed to show.
    const char* reference = QT_TR_NOOP("The reference equipment used is traceable to National Institute of "
                                       "Standards and Technology. Device:");
    const char* statement = QT_TR_NOOP("Statement of accuracy: ");
    // The reference line in the fill in effect.
    const auto showReference = [&](const QByteArray& link) {
        PdfTextObject text(page, 39, lines.referenceY);
        show(tr(reference), QString::fromLatin1(reference));
        showSerial(link);
    };
    switch (lines.kind) {
    case ClosingLines::Link::Reference:
        showReference(lines.link);
        break;
    case ClosingLines::Link::Statement: {
        {
            // Continues on the sentence's line, 10 points after its end: a sentence ending at x
            // 300 puts the statement at 310. A longer translation therefore pushes the statement
            // and its link to the right.
            PdfTextObject text(page, end.x + 10, end.y);
            show(tr(statement), QString::fromLatin1(statement));
            showSerial(lines.link);
            if (!lines.link.isEmpty())
                qDebug().noquote() << "<<<<" << QString::fromLatin1(lines.link);
        }
        // This line follows the blue serial of the statement and takes over its colour, whereas
        // the Reference case draws the same line in black.
        if (lines.referenceAfterStatement)
            showReference(lines.referenceLink);
        break;
    }
    case ClosingLines::Link::None:
        break;
    case ClosingLines::Link::Bare: {
        PdfTextObject text(page, 39, lines.referenceY);
        SetFill(page, 0.0f, 0.0f, 1.0f);
        const HPDF_Point at = HPDF_Page_GetCurrentTextPos(page);
        if (lines.link.isEmpty())
            break;
        const HPDF_Rect rect { float(int(at.x)), float(int(at.y - 2)), float(int(at.x)), float(int(at.y + 6)) };
        HPDF_Annotation annotation = HPDF_Page_CreateURILinkAnnot(page, rect, lines.link.constData());
        if (annotation)
            HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
        break;
    }
    }
}

// Draws the tables, graph, alarm lights and closing lines on the page, then adds the optional data
// listing and finishes the file. The model is checked before BeginDocument, so a record of another
// model starts no document.
bool CPdf::CreateSummaryReportP1Lcd(const LoggerEntry& record, QList<DataCell> rows, const QString& path)
{
    const Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
    if (!model || !BeginDocument(FontSet::Latin))
        return false;
    const P1LcdConfigBlock& h = model->Pemto;
    const auto c = h.Channel();
    const ReportLogger::Span span = ReportLogger(record).TimeSpan();
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    // The y positions are measured from the bottom edge, as PDF does, so H - 40 lies 40 points
    // below the top of the page.
    DrawTextTable(135, H - 40, 215, 142, tr("Specification & Configuration"), SpecificationRowsP1Lcd(record), 100,
                  0, 0, 0, 17);
    DrawTextTable(W - 310, H - 40, 275, 55, tr("Alarms (Time above / below Alarms)"),
                  ReportRows::AlarmRows(c, h.Interval(), m_settings->modeCelsius, &span), 30, 45, 65, 65, 17);
    // The run of spaces belongs to the source text and so to the translation key. Changing it here
    // alone makes the lookup miss and the title fall back to English.
    const QString title = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
        + CClock::Now().toString(kClock);
    // The column widths 110, 85, 110 and 95 add up to the table's 400. Starting at W - 435, the
    // table ends at W - 35, level with the alarm table above and the graph below. Change a width
    // and its neighbours together.
    DrawTextTable(W - 435, H - 104, 400, 78, title, StatisticsRowsP1Lcd(record), 110, 85, 110, 95, 17);

    // The array's length and the count passed with it are both 600 and must change together.
    qint32 points[600] = {};
    DrawGraphP1Lcd(record, 35, H - 190, W - 70, 380, tr("Description:") + QLatin1Char(' ') + h.Description(),
                   points, 600);
    // Fills the gap left of the alarm table: 125 points from W - 435 reach W - 310, where that
    // table starts.
    DrawAlarmLeds(W - 435, H - 40, 125, 55, c.AlarmTriggered(0), c.AlarmTriggered(1), c.AlarmTriggered(2),
                  c.AlarmTriggered(3));

    // Closing lines in the italic face of the set.
    if (m_fontThird)
        m_fontRegular = m_fontThird;
    // Only the texts, the serial and the link are set here. The kind of link and both line heights
    // stay at the defaults of ClosingLines.
    ClosingLines closing;
    const char* sentence = QT_TR_NOOP("This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C "
                                      "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                      "(°F).");
    closing.accuracy = ReportRows::AccuracySentence(sentence, h.DeviceName(), true, true);
    closing.accuracyEnglish = ReportRows::AccuracySentence(sentence, h.DeviceName(), true, false);
    // The certificate is the header's serial's; the statement is chosen by the record's names.
    const bool statement = c.AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;
    // The serial that selects the document is the record's for a statement and the header's for a
    // certificate. The serial printed in the closing line is the header's in both cases.
    const QStringList document = ReportRows::CalibrationDocument(
        statement ? record.m_serial : h.Serial(), record.m_deviceName, statement,
        QStringLiteral("PemtoStatementOfAccuracy_p1Lcd.pdf"), { QStringLiteral("p1Lcd"), QStringLiteral("p1LcdKi") });
    closing.serial = h.Serial();
    closing.link = CReportLink::Document(document).toEncoded();
    DrawClosingLines(closing);

    // Bit 0 alone switches the data listing on: a value of 3 adds the pages, a value of 2 does
    // not. The rows can be moved because nothing reads them afterwards.
    if (m_settings->pdfstatus & 0x01)
        AddDataPagesP1Lcd(record, std::move(rows));
    // The result is that of FinishReport alone. The drawing steps before it report no failure of
    // their own.
    return FinishReport(path, 35, H - 40, 85, 60);
}
