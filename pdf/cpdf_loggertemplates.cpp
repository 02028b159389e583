// CPdf: the PDF templates that the loggers keep on their drive. The logger later writes what it
// measured into the template in place, byte for byte, so everything it alone knows is a marker
// of fixed width (pdf/templateplaceholders.h) and everything known now is plain text. The file is
// written uncompressed, with no page footer and no post-processing of its own: the logger model's
// post-processing finds the markers by their labels and records where they lie.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/cclock.h"
#include "app/creportlink.h"
#include "app/loggerentry.h"
#include "app/pdfproducer.h"
#include "app/valueformat.h"
#include "app/version.h"
#include "loggers/cp1lcd.h"
#include "loggers/cpdftemplate.h"
#include "pdf/reportrows.h"
#include "pdf/templateplaceholders.h"

#include <QFile>
#include <QStringTokenizer>

#include <algorithm>

namespace {

namespace P = TemplatePlaceholders;

// A cell of a table row without its markup.
QString PlainCell(QStringView cell)
{
    QString text = cell.trimmed().toString();
    text.remove(QLatin1String("[R]"));
    text.remove(QLatin1String("[B]"));
    return text;
}

// The refusal of a text, shown as the document prints it, that holds a look-up (a label or, with
// markersOnly, a marker only); empty when it holds none.
QString TextConflict(const CPdf& pdf, const QString& field, const QString& text,
                     const QList<CPdfTemplate::LookUp>& lookUps, bool markersOnly)
{
    const QByteArray printed = CPdfTemplate::EscapedLatin1(QString::fromLatin1(pdf.EncodeText(text)));
    for (const CPdfTemplate::LookUp& lookUp : lookUps) {
        if (markersOnly && lookUp.label)
            continue;
        if (printed.contains(CPdfTemplate::EscapedLatin1(lookUp.text))) {
            return CPdf::tr("The logger's PDF template was not written: %1 \"%2\" holds \"%3\", which the logger "
                      "would take for one of its own fields.")
                .arg(field, text, lookUp.text);
        }
    }
    return QString();
}

// The first conflict in the cells of table rows; a row's first cell names its field.
QString RowsConflict(const CPdf& pdf, const QStringList& rows, const QList<CPdfTemplate::LookUp>& lookUps)
{
    for (const QString& row : rows) {
        QString field;
        bool first = true;
        for (const QStringView part : QStringTokenizer(row, u'|')) {
            const QString cell = PlainCell(part);
            // A label the logger looks up is its own field and names the cells after it.
            const bool ownLabel = std::any_of(lookUps.cbegin(), lookUps.cend(), [&](const CPdfTemplate::LookUp& l) {
                return l.label && l.text == cell;
            });
            if (first || ownLabel)
                field = cell;
            first = false;
            if (ownLabel)
                continue;
            // A placeholder holds no label (and a text that reads like one holds none either).
            if (cell.startsWith(QLatin1String("xx")) && P::CountsItself(cell.toLatin1().constData()))
                continue;
            const QString conflict = TextConflict(pdf, field, cell, lookUps, false);
            if (!conflict.isEmpty())
                return conflict;
        }
    }
    return QString();
}

} // namespace

QString CPdf::CreateLoggerPdfP1Lcd(LoggerEntry& record, const QString& path)
{
    // Whatever happens below, no older template stays at the path to be taken for this one.
    if (QFile::exists(path) && !QFile::remove(path))
        return tr("The logger's PDF template was not written: %1 cannot be replaced.").arg(path);
    Cp1Lcd* model = record.m_p1Lcd;
    if (!model)
        return tr("The logger's PDF template was not written: no p1Lcd logger.");
    const P1LcdConfigBlock& h = model->Pemto;
    const auto c = h.Channel();
    const AppSettings& s = *m_settings;
    const bool userAdmin = s.modeUAEnable != 0;
    const bool celsius = s.modeCelsius;
    const bool tripLimit = h.MaxTrip() != P1LcdConfigBlock::kUnlimitedTrips;
    const bool statement = c.AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;
    const QList<CPdfTemplate::LookUp> lookUps = Cp1Lcd::PdfTemplateLookUps(tripLimit);

    // Labels the logger looks up are the very texts its post-processing searches; every other
    // text falls back to English where the template's Latin font cannot show the translation.
    const auto label = [](const char* english) {
        return CPdfTemplate::SearchedLabel(Cp1Lcd::staticMetaObject.className(), english);
    };
    const auto text = [](const char* english) {
        return CPdfTemplate::LatinLabel(tr(english), QLatin1String(english));
    };
    const auto Row = &ReportRows::Row;
    const auto Row4 = &ReportRows::Row4;
    const QString count5 = QLatin1String(P::kCount5);

    QStringList specification;
    specification << Row(text(QT_TR_NOOP("Device Name:")), h.DeviceName());
    if (!userAdmin)
        specification << Row(text(QT_TR_NOOP("Device Type:")), text(QT_TR_NOOP("Single use Int.Temp.")));
    specification << Row(text(QT_TR_NOOP("Serial Number:")), h.Serial());
    specification << Row(text(QT_TR_NOOP("Time Zone")), ReportRows::ZoneText(h.GmtCode()));
    specification << Row(text(QT_TR_NOOP("Firmware Version:")),
                         ConfigConversions::FirmwareVersionText(h.HardwareVersion(), h.FirmwareVersion(),
                                                         h.FirmwareRevision()));
    specification << Row(text(QT_TR_NOOP("Software Version:")), QString::fromLatin1(PemtoVersion));
    specification << Row(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Trip Number:")), count5);
    if (tripLimit)
        specification << Row(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Trips Remaining:")), count5);
    else
        specification << Row(text(QT_TR_NOOP("Conf. Trip Dur.:")), model->m_tripDurationText);
    specification << Row(text(QT_TR_NOOP("Temp. Unit:")),
                         celsius ? text(QT_TR_NOOP("Celsius")) : text(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin) {
        double low = c.RangeMin();
        double high = c.RangeMax();
        if (!celsius) {
            low = low * 9 / 5 + 32;
            high = high * 9 / 5 + 32;
        }
        specification << Row(text(QT_TR_NOOP("Temp. Range:")), QStringLiteral("%1 to +%2\u00b0%3")
                                                                    .arg(int(low))
                                                                    .arg(int(high))
                                                                    .arg(QLatin1Char(celsius ? 'C' : 'F')));
    }
    specification << Row(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Battery:")), QLatin1String(P::kBlank12));
    specification << Row(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Total Records:")), count5);
    specification << Row(text(QT_TR_NOOP("Sampling Rate:")), ValueFormat::FormatElapsedSeconds(h.Interval()));
    specification << Row(text(QT_TR_NOOP("Start Delay:")), ValueFormat::FormatElapsedSeconds(h.StartDelay()));
    const QString minutes = QStringLiteral("dd/MM/yy hh:mm");
    const QString notSet = text(QT_TR_NOOP("Parameter not set"));
    specification << Row(text(QT_TR_NOOP("Start Time:")),
                         h.StatusBit(P1LcdConfigBlock::kStatusStartTimeMode)
                             ? Cp1Lcd::Bcd2DateTime(h.StartTime()).toString(minutes) : notSet);
    specification << Row(text(QT_TR_NOOP("Stop Time:")),
                         h.StatusBit(P1LcdConfigBlock::kStatusStopTimeMode)
                             ? Cp1Lcd::Bcd2DateTime(h.StopTime()).toString(minutes) : notSet);
    if (userAdmin) {
        specification << Row(text(QT_TR_NOOP("Configured by:")), CLoggerModel::UserInitials());
        specification << Row(text(QT_TR_NOOP("Configured on:")), CClock::Today().toString(QStringLiteral("dd/MM/yy")));
    }

    const QStringList alarms = ReportRows::AlarmRowsWith(
        c, h.Interval(), celsius,
        { label(QT_TRANSLATE_NOOP("Cp1Lcd", "EH:")), label(QT_TRANSLATE_NOOP("Cp1Lcd", "H:")),
          label(QT_TRANSLATE_NOOP("Cp1Lcd", "L:")), label(QT_TRANSLATE_NOOP("Cp1Lcd", "EL:")) },
        QLatin1String(P::kBlank12));

    const QString zero12 = QLatin1String(P::kZero12);
    const QString blank13 = QLatin1String(P::kBlank13);
    const QString blank16 = QLatin1String(P::kBlank16);
    const QString blank17 = QLatin1String(P::kBlank17);
    QStringList statistics {
        Row4(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Maximum Temperature:")), zero12,
             label(QT_TRANSLATE_NOOP("Cp1Lcd", "Status:")), QLatin1String(P::kZero17)),
        Row4(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Minimum Temperature:")), zero12,
             label(QT_TRANSLATE_NOOP("Cp1Lcd", "Trip Duration:")), blank13),
        Row4(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Average Temperature:")), zero12,
             label(QT_TRANSLATE_NOOP("Cp1Lcd", "Time within Spec:")), blank13),
        Row4(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Mean Kinetic Temp:")), zero12,
             label(QT_TRANSLATE_NOOP("Cp1Lcd", "Started Time:")), blank17),
        Row4(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Active Bookmarks:")), QLatin1String(P::kCount3),
             label(QT_TRANSLATE_NOOP("Cp1Lcd", "Stopped Time:")), blank17),
        Row4(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Started by:")), blank16,
             label(QT_TRANSLATE_NOOP("Cp1Lcd", "Memory Used:")), blank17),
    };
    const QString stoppedBy = label(QT_TRANSLATE_NOOP("Cp1Lcd", "Stopped by:"));
    if (statement) {
        statistics << Row(stoppedBy, blank16);
    } else {
        // The due date is printed day first whatever the language (English for the format).
        const ReportRows::DueDate due = ReportRows::CalibrationDue(
            h.U8<P1LcdConfigBlock::kCalDue>(), h.U8<P1LcdConfigBlock::kCalDue + 1>(),
            h.U8<P1LcdConfigBlock::kCalDue + 2>(), 3, CClock::Today());
        statistics << ReportRows::CalibrationDueRow(stoppedBy, blank16, due);
    }
    // The creation time's label ends the title, its placeholder ends the title's string.
    const QString statusTitle = text(QT_TR_NOOP("Summary / Statistics")) + QStringLiteral("         ")
        + label(QT_TRANSLATE_NOOP("Cp1Lcd", "File Created at:")) + QLatin1Char(' ') + blank17;
    const QString caption = text(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + h.Description();

    // A text that holds a label or marker would be found in place of the logger's own field, and
    // the logger would write over the wrong bytes: refuse the template rather than alter the text.
    QString conflict = RowsConflict(*this, specification + alarms + statistics, lookUps);
    if (conflict.isEmpty())
        conflict = TextConflict(*this, text(QT_TR_NOOP("Description:")), h.Description(), lookUps, true);
    if (!conflict.isEmpty())
        return conflict;

    if (!BeginDocument(FontSet::Latin, false, false))
        return tr("The logger's PDF template was not written: the PDF library could not start a document.");
    // The producer entry is the text the post-processing replaces by the program's.
    HPDF_SetInfoAttr(m_pdf, HPDF_INFO_PRODUCER, PdfProducer::LibraryText().constData());
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    DrawTextTable(135, H - 40, 215, 142, text(QT_TR_NOOP("Specification & Configuration")), specification, 100, 0,
                  0, 0, 17);
    DrawTextTable(W - 310, H - 40, 275, 55, text(QT_TR_NOOP("Alarms (Time above / below Alarms)")), alarms, 30, 45,
                  65, 65, 17);
    DrawTextTable(W - 435, H - 104, 400, 78, statusTitle, statistics, 110, 85, 110, 95, 17);

    int buffer[600] = {};
    const QStringList graphTexts = DrawGraphTemplateP1Lcd(35, H - 190, W - 70, 380, caption, buffer, 600,
                                                          c.RangeMin(), c.RangeMax());
    DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);

    // Closing lines in the italic face.
    if (m_fontThird)
        m_fontRegular = m_fontThird;
    QString accuracy = statement
        ? text(QT_TR_NOOP("This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                          "from -40°F to +176°F) and a resolution of 0.01°C (°F)."))
        : text(QT_TR_NOOP("This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                          "from -40°F to +176°F) and a resolution of 0.01°C (°F) has been "
                          "calibrated in the calibration chamber of Pemto."));
    accuracy.replace(QLatin1String("p1Lcd"), h.DeviceName());
    const QStringList document = ReportRows::CalibrationDocument(
        statement ? record.m_serial : h.Serial(), record.m_deviceName, statement,
        QStringLiteral("PemtoStatementOfAccuracy_p1Lcd.pdf"), { QStringLiteral("p1Lcd"), QStringLiteral("p1LcdKi") });
    ClosingLines closing;
    closing.accuracy = accuracy;
    closing.accuracyEnglish = accuracy; // already English where the face cannot show it
    closing.kind = statement ? ClosingLines::Link::Bare : ClosingLines::Link::Reference;
    closing.serial = h.Serial();
    closing.link = CReportLink::Document(document).toEncoded();
    closing.sentenceY = 40 - m_tableTextSize;
    closing.referenceY = 2 * (20 - m_tableTextSize);
    DrawClosingLines(closing);
    DrawMakerLogo(35, H - 40, 85, 60, false);

    if (!SaveDocument(path, false))
        return tr("The logger's PDF template was not written: %1 could not be saved.").arg(path);
    // The post-processing finds the graph by these texts; they belong to the file just written.
    if (graphTexts.size() >= 3) {
        model->graphCurveText = graphTexts.at(0);
        model->graphHistText = graphTexts.at(1);
        model->graphMarkerText = graphTexts.at(2);
    }
    return QString();
}

QString CPdf::CreateLoggerPdfP1LcdRi(LoggerEntry&, const QString&)
{
    return tr("The logger's PDF template of this model cannot be drawn yet.");
}

QString CPdf::CreateLoggerPdfP1Ri(LoggerEntry&, const QString&)
{
    return tr("The logger's PDF template of this model cannot be drawn yet.");
}

QStringList CPdf::CreateLoggerPdfTuvo(LoggerEntry&, const QString&)
{
    return QStringList();
}
