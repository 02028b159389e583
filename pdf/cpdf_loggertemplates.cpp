// CPdf: the PDF templates that the loggers keep on their drive. The logger later writes what it
// measured into the template in place, byte for byte, so everything it alone knows is a marker
// of fixed width (pdf/templateplaceholders.h) and everything known now is plain text. The file is
// written uncompressed, with no page footer and no post-processing of its own (but for the p1Lcd's
// typed backslashes, KeepTypedBackslashes): the logger model's post-processing finds the markers by
// their labels and records where they lie.
#include "pdf/cpdf.h"

#include "base/temperatureunit.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/creportlink.h"
#include "loggers/headers/loggerentry.h"
#include "settings/pdfproducer.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/files/pdftemplatelookups.h"
#include "loggers/files/cpdftemplate.h"
#include "loggers/models/ctuvo.h"
#include "loggers/documentlinks.h"
#include "pdf/dualchannelrows.h"
#include "pdf/pdfcodepage.h"
#include "pdf/pdfmarkup.h"
#include "pdf/reportrows.h"
#include "pdf/templateplaceholders.h"
#include "platform/cfilewriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringTokenizer>

#include <algorithm>

namespace {

namespace P = TemplatePlaceholders;

// The p1Lcd logger's template processing takes the escaped backslash "\134" for its own degree
// sign (Cp1Lcd::CreatePdfTemplate); a backslash drawn in the template is one a user typed (a name,
// a serial, a description, initials) and is written in PDF's other form of it, "\\", followed by
// an escaped line end, which PDF leaves out: four bytes for four, so every offset the library wrote
// stays valid. Images follow the page texts and hold arbitrary bytes: nothing from the first one
// on is touched. False, with the reason, when the file cannot be read or written again.
bool KeepTypedBackslashes(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    file.close();
    const QByteArray escaped = QByteArrayLiteral("\\134");
    const QByteArray typed = QByteArrayLiteral("\\\\\\\n");
    static_assert(sizeof("\\134") == sizeof("\\\\\\\n"), "the same length");
    const qsizetype images = bytes.indexOf("/Type /XObject");
    const qsizetype end = images < 0 ? bytes.size() : images;
    bool changed = false;
    for (qsizetype at = bytes.indexOf(escaped); at >= 0 && at < end; at = bytes.indexOf(escaped, at + typed.size())) {
        bytes.replace(at, escaped.size(), typed);
        changed = true;
    }
    return !changed || CFileWriter::Replace(path, bytes, error);
}

// A cell of a table row without its markup.
QString PlainCell(QStringView cell)
{
    QString text = cell.trimmed().toString();
    text.remove(QLatin1String("[R]"));
    text.remove(QLatin1String("[B]"));
    return PdfMarkup::Shown(text);
}

// The refusal of a text, shown as the document prints it, that holds a look-up (a label or, with
// markersOnly, a marker only); empty when it holds none.
QString TextConflict(const QString& field, const QString& text,
                     const QList<CPdfTemplate::LookUp>& lookUps, bool markersOnly)
{
    // Each piece of a text drawn in several faces is a stretch of the text in that face's code page.
    QList<QByteArray> printed;
    for (const QByteArray& form : PdfCodePage::LiteralForms(text))
        printed << CPdfTemplate::EscapedLatin1(QString::fromLatin1(form));
    for (const CPdfTemplate::LookUp& lookUp : lookUps) {
        if (markersOnly && lookUp.label)
            continue;
        const QByteArray searched = CPdfTemplate::EscapedLatin1(lookUp.text);
        if (std::any_of(printed.cbegin(), printed.cend(), [&](const QByteArray& p) { return p.contains(searched); })) {
            return CPdf::tr("The logger's PDF template was not written: %1 \"%2\" holds \"%3\", which the logger "
                      "would take for one of its own fields.")
                .arg(field, text, lookUp.text);
        }
    }
    return QString();
}

// The first conflict in the cells of table rows; a row's first cell names its field.
QString RowsConflict(const QStringList& rows, const QList<CPdfTemplate::LookUp>& lookUps)
{
    for (const QString& row : rows) {
        QString field;
        int index = 0;
        for (const QStringView part : QStringTokenizer(row, u'|')) {
            const QString cell = PlainCell(part);
            // A label the logger looks up is its own field and names the cells after it; labels
            // stand in the even cells (a value that equals a label is still refused).
            const bool ownLabel = index % 2 == 0
                && std::any_of(lookUps.cbegin(), lookUps.cend(), [&](const CPdfTemplate::LookUp& l) {
                       return l.label && l.text == cell;
                   });
            if (index == 0 || ownLabel)
                field = cell;
            ++index;
            if (ownLabel)
                continue;
            // A placeholder holds no label (and a text that reads like one holds none either).
            if (cell.startsWith(QLatin1String("xx")) && P::CountsItself(cell.toLatin1().constData()))
                continue;
            const QString conflict = TextConflict(field, cell, lookUps, false);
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
    Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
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
    const auto text = [](const char* english) { return CPdfTemplate::SearchedLabel(staticMetaObject.className(), english); };
    const auto Row = &ReportRows::Row;
    const auto Row4 = &ReportRows::Row4;
    const QString count5 = QLatin1String(P::kCount5);

    QStringList specification;
    specification << Row(text(QT_TR_NOOP("Device Name:")), PdfMarkup::Literal(h.DeviceName()));
    if (!userAdmin)
        specification << Row(text(QT_TR_NOOP("Device Type:")), text(QT_TR_NOOP("Single use Int.Temp.")));
    specification << Row(text(QT_TR_NOOP("Serial Number:")), PdfMarkup::Literal(h.Serial()));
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
            low = TemperatureUnit::ToFahrenheit(low);
            high = TemperatureUnit::ToFahrenheit(high);
        }
        specification << Row(text(QT_TR_NOOP("Temp. Range:")), QStringLiteral("%1 to +%2\u00b0%3")
                                                                    .arg(int(low))
                                                                    .arg(int(high))
                                                                    .arg(QLatin1Char(celsius ? 'C' : 'F')));
    }
    specification << Row(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Battery:")), QLatin1String(P::kBlank12));
    specification << Row(label(QT_TRANSLATE_NOOP("Cp1Lcd", "Total Records:")), count5);
    specification << Row(text(QT_TR_NOOP("Sampling Rate:")), ValueFormat::FormatElapsedSeconds(h.Interval(), true));
    specification << Row(text(QT_TR_NOOP("Start Delay:")), ValueFormat::FormatElapsedSeconds(h.StartDelay(), true));
    const QString minutes = QStringLiteral("dd/MM/yy hh:mm");
    const QString notSet = text(QT_TR_NOOP("Parameter not set"));
    specification << Row(text(QT_TR_NOOP("Start Time:")),
                         h.StatusBit(P1LcdConfigBlock::kStatusStartTimeMode)
                             ? Cp1Lcd::Bcd2DateTime(h.StartTime()).toString(minutes) : notSet);
    specification << Row(text(QT_TR_NOOP("Stop Time:")),
                         h.StatusBit(P1LcdConfigBlock::kStatusStopTimeMode)
                             ? Cp1Lcd::Bcd2DateTime(h.StopTime()).toString(minutes) : notSet);
    if (userAdmin) {
        specification << Row(text(QT_TR_NOOP("Configured by:")), PdfMarkup::Literal(CLoggerModel::UserInitials()));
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
    QString conflict = RowsConflict(specification + alarms + statistics, lookUps);
    if (conflict.isEmpty())
        conflict = TextConflict(text(QT_TR_NOOP("Description:")), h.Description(), lookUps, true);
    if (!conflict.isEmpty())
        return conflict;

    if (!BeginDocument(FontSet::Latin, false, false))
        return tr("The logger's PDF template was not written: the PDF library could not start a document.");
    AllowEmbeddedFaces(false);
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
    QString reason;
    if (!KeepTypedBackslashes(path, &reason)) {
        QFile::remove(path);
        return tr("The logger's PDF template was not written: %1 could not be saved.").arg(path) + QLatin1Char(' ') + reason;
    }
    // The post-processing finds the graph by these texts; they belong to the file just written.
    if (graphTexts.size() >= 3) {
        model->graphCurveText = graphTexts.at(0);
        model->graphHistText = graphTexts.at(1);
        model->graphMarkerText = graphTexts.at(2);
    }
    return QString();
}

namespace {

// How a two-channel template prints its texts. Labels the logger looks up are the very texts its
// post-processing searches: in a Latin template the Latin form of the model's translation, in the
// Chinese one the translation the label table encodes. Other texts fall back to English where the
// Latin faces cannot show the translation.
struct TemplateTexts
{
    const char* context;
    bool chinese;

    QString Label(const char* english) const
    {
        return chinese ? QCoreApplication::translate(context, english) : CPdfTemplate::SearchedLabel(context, english);
    }
    QString Text(const char* english) const
    {
        return chinese ? CPdf::tr(english) : CPdfTemplate::SearchedLabel(CPdf::staticMetaObject.className(), english);
    }
};

// "-40 to +80°C" of whole degrees Celsius in the unit shown, each end cut toward zero.
QString TemplateRangeText(int low, int high, bool celsius)
{
    double shownLow = low;
    double shownHigh = high;
    if (!celsius) {
        shownLow = TemperatureUnit::ToFahrenheit(shownLow);
        shownHigh = TemperatureUnit::ToFahrenheit(shownHigh);
    }
    return QStringLiteral("%1 to +%2\u00b0%3").arg(int(shownLow)).arg(int(shownHigh)).arg(QLatin1Char(celsius ? 'C' : 'F'));
}

// What "Specification & Configuration" of a two-channel template takes besides the header.
struct TemplateSpecification
{
    QString deviceType;
    QString tripDurationText;
    bool secondPage = false; // an unlimited trip count reads "Multiple" there
    QString rangeLabel;      // empty: the temperature range
    QString rangeText;
};

template <class Block>
QStringList TemplateSpecificationRows(const Block& h, const AppSettings& s, const TemplateTexts& t,
                                      const TemplateSpecification& spec)
{
    namespace P = TemplatePlaceholders;
    const auto Row = &ReportRows::Row;
    const bool userAdmin = s.modeUAEnable != 0;
    const QString count5 = QLatin1String(P::kCount5);
    QStringList rows;
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Device Name:")), PdfMarkup::Literal(h.DeviceName()));
    if (!userAdmin)
        rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Device Type:")), spec.deviceType);
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Serial Number:")), PdfMarkup::Literal(h.Serial()));
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Time Zone")), ReportRows::ZoneText(h.GmtCode()));
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Firmware Version:")),
                ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision()));
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Software Version:")), QString::fromLatin1(PemtoVersion));
    rows << Row(t.Label("Trip Number:"), count5);
    if (h.MaxTrip() != Block::kUnlimitedTrips)
        rows << Row(t.Label("Trips Remaining:"), count5);
    else if (spec.secondPage)
        rows << Row(t.Label("Trips Remaining:"), t.Text(QT_TRANSLATE_NOOP("CPdf", "Multiple")));
    else
        rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Conf. Trip Dur.:")), spec.tripDurationText);
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Temp. Unit:")),
                s.modeCelsius ? t.Text(QT_TRANSLATE_NOOP("CPdf", "Celsius")) : t.Text(QT_TRANSLATE_NOOP("CPdf", "Fahrenheit")));
    if (!userAdmin) {
        rows << Row(spec.rangeLabel.isEmpty() ? t.Text(QT_TRANSLATE_NOOP("CPdf", "Temp. Range:")) : spec.rangeLabel,
                    spec.rangeLabel.isEmpty() ? TemplateRangeText(h.Channel().RangeMin(), h.Channel().RangeMax(),
                                                                  s.modeCelsius)
                                              : spec.rangeText);
    }
    rows << Row(t.Label("Battery:"), QLatin1String(P::kBlank12));
    rows << Row(t.Label("Total Records:"), count5);
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Sampling Rate:")), ValueFormat::FormatElapsedSeconds(h.Interval(), true));
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Start Delay:")), ValueFormat::FormatElapsedSeconds(h.StartDelay(), true));
    const QString minutes = QStringLiteral("dd/MM/yy hh:mm");
    const QString notSet = t.Text(QT_TRANSLATE_NOOP("CPdf", "Parameter not set"));
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Start Time:")),
                h.StatusBit(Block::kStatusStartTimeMode) ? DualChannelRows::ClockText(h.StartTime(), minutes) : notSet);
    rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Stop Time:")),
                h.StatusBit(Block::kStatusStopTimeMode) ? DualChannelRows::ClockText(h.StopTime(), minutes) : notSet);
    if (userAdmin) {
        rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Configured by:")), PdfMarkup::Literal(CLoggerModel::UserInitials()));
        rows << Row(t.Text(QT_TRANSLATE_NOOP("CPdf", "Configured on:")), CClock::Today().toString(QStringLiteral("dd/MM/yy")));
    }
    return rows;
}

// The alarm rows of a channel with the looked-up level labels and a placeholder in every row.
QStringList TemplateAlarmRows(ConstChannelConfigBlock c, quint32 interval, bool celsius, const TemplateTexts& t,
                              bool humidity)
{
    return ReportRows::AlarmRowsWith(c, interval, celsius,
                                     { t.Label("EH:"), t.Label("H:"), t.Label("L:"), t.Label("EL:") },
                                     QLatin1String(TemplatePlaceholders::kBlank12), humidity);
}

// The first statistics rows: the three values of the channel beside status, trip duration and
// time within spec, then (temperature only) the mean kinetic temperature beside the started time.
QStringList TemplateValueRows(const TemplateTexts& t, bool humidity)
{
    namespace P = TemplatePlaceholders;
    const auto Row4 = &ReportRows::Row4;
    const QString zero12 = QLatin1String(P::kZero12);
    const QString blank13 = QLatin1String(P::kBlank13);
    QStringList rows {
        Row4(t.Label(humidity ? "Maximum Humidity:" : "Maximum Temperature:"), zero12, t.Label("Status:"),
             QLatin1String(P::kZero17)),
        Row4(t.Label(humidity ? "Minimum Humidity:" : "Minimum Temperature:"), zero12, t.Label("Trip Duration:"),
             blank13),
        Row4(t.Label(humidity ? "Average Humidity:" : "Average Temperature:"), zero12, t.Label("Time within Spec:"),
             blank13),
    };
    if (!humidity)
        rows << Row4(t.Label("Mean Kinetic Temp:"), zero12, t.Label("Started Time:"), QLatin1String(P::kBlank17));
    return rows;
}

// A page of a two-channel template: its boxes' rows, its graph's range and channel, its closing
// sentence and what the logger will look up on it.
struct TemplatePage
{
    QStringList specification;
    QStringList alarms;
    QStringList statistics;
    int low = 0;
    int high = 0;
    int channel = 0;
    QString accuracy;
    QString accuracyEnglish;
    QList<CPdfTemplate::LookUp> lookUps;
    QStringList graphKeys; // filled while the page is drawn
};

struct TwoChannelTemplate
{
    CPdf::FontSet set = CPdf::FontSet::Latin;
    int tableCode = 16; // configuration and alarm boxes; the status box takes 17
    QString deviceName;
    QString description;
    QString statusTitle;
    QString caption;
    CPdf::ClosingLines closing;
    QList<TemplatePage> pages;
};

// Refuses texts that would move the logger's fields, then draws every page and saves the file
// uncompressed. Empty when saved, else the reason.
QString WriteTwoChannelTemplate(CPdf& pdf, const LoggerEntry& record, TwoChannelTemplate& t, const QString& path)
{
    for (const TemplatePage& page : t.pages) {
        QString conflict = RowsConflict(page.specification + page.alarms + page.statistics, page.lookUps);
        if (conflict.isEmpty())
            conflict = TextConflict(CPdf::tr("Description:"), t.description, page.lookUps, true);
        if (!conflict.isEmpty())
            return conflict;
    }
    if (!pdf.BeginDocument(t.set, false, true))
        return CPdf::tr("The logger's PDF template was not written: the PDF library could not start a document.");
    pdf.AllowEmbeddedFaces(false);
    // The producer entry is the text the post-processing replaces by the program's.
    HPDF_SetInfoAttr(pdf.m_pdf, HPDF_INFO_PRODUCER, PdfProducer::LibraryText().constData());

    int buffer[600] = {};
    for (int i = 0; i < t.pages.size(); ++i) {
        TemplatePage& page = t.pages[i];
        if (i > 0) {
            if (!pdf.UseFontSet(t.set) || !(pdf.m_secondPage = pdf.AddPage())) {
                pdf.DiscardDocument();
                return CPdf::tr("The logger's PDF template was not written: the PDF library could not add a page.");
            }
        }
        const int W = pdf.m_pageWidth;
        const int H = pdf.m_pageHeight;
        pdf.DrawTextTable(135, H - 40, 215, 142, CPdf::tr("Specification & Configuration"), page.specification, 100, 0,
                          0, 0, t.tableCode);
        pdf.DrawTextTable(W - 310, H - 40, 275, 55, CPdf::tr("Alarms (Time above / below Alarms)"), page.alarms, 30,
                          45, 65, 65, t.tableCode);
        pdf.DrawTextTable(W - 435, H - 104, 400, 78, t.statusTitle, page.statistics, 110, 85, 110, 95, 17);
        page.graphKeys = pdf.DrawGraphTemplateP1Ri(record, 35, H - 190, W - 70, 380, t.caption, buffer, 600, page.low,
                                                   page.high, page.channel, t.deviceName);
        pdf.DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);
        // Closing lines in the italic face; the Chinese set keeps its own (a sentence it cannot
        // encode is shown in English in Times-Italic).
        if (t.set != CPdf::FontSet::Chinese && pdf.m_fontThird)
            pdf.m_fontRegular = pdf.m_fontThird;
        CPdf::ClosingLines closing = t.closing;
        closing.accuracy = page.accuracy;
        closing.accuracyEnglish = page.accuracyEnglish;
        pdf.DrawClosingLines(closing);
        pdf.DrawMakerLogo(35, H - 40, 85, 60, false);
    }
    if (!pdf.SaveDocument(path, false))
        return CPdf::tr("The logger's PDF template was not written: %1 could not be saved.").arg(path);
    return QString();
}

} // namespace

QString CPdf::CreateLoggerPdfP1LcdRi(LoggerEntry& record, const QString& path)
{
    using Block = P1LcdRiConfigBlock;
    // Whatever happens below, no older template stays at the path to be taken for this one.
    if (QFile::exists(path) && !QFile::remove(path))
        return tr("The logger's PDF template was not written: %1 cannot be replaced.").arg(path);
    Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model)
        return tr("The logger's PDF template was not written: no p1LcdRi logger.");
    const Block& h = model->Pemto;
    const AppSettings& s = *m_settings;
    const bool chinese = s.language == 0;
    const TemplateTexts t { Cp1LcdRi::staticMetaObject.className(), chinese };
    const bool humidity = h.StatusBit(Block::kStatusIntHum);
    const bool tripLimit = h.MaxTrip() != Block::kUnlimitedTrips;
    const bool statement = h.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;
    const bool accurateSensor = h.SensorType() & (Block::kSensorIntSts40 | Block::kSensorIntSht40);
    const QString name = h.DeviceName();
    const QString blank16 = QLatin1String(TemplatePlaceholders::kBlank16);
    const QString blank17 = QLatin1String(TemplatePlaceholders::kBlank17);
    const auto Row4 = &ReportRows::Row4;

    TwoChannelTemplate doc;
    doc.set = chinese ? FontSet::Chinese : FontSet::Latin;
    doc.tableCode = 18;
    doc.deviceName = name;
    doc.description = h.Description();
    doc.caption = t.Text(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + h.Description();
    // The creation time's label ends the title, its placeholder ends the title's string.
    doc.statusTitle = chinese ? CPdfTemplate::ChineseHeading()
                              : t.Text(QT_TR_NOOP("Summary / Statistics")) + QStringLiteral("         ")
                                  + t.Label("File Created at:");
    doc.statusTitle += QLatin1Char(' ') + blank17;

    // The due date, day first; page 1 leaves the cell out when no due date was ever set.
    const ReportRows::DueDate due = ReportRows::CalibrationDue(h.U8<Block::kCalDue>(), h.U8<Block::kCalDue + 1>(),
                                                               h.U8<Block::kCalDue + 2>(), 3, CClock::Today());
    const bool dueSet = h.U8<Block::kCalDue + 2>() != 0;
    const QString stoppedBy = t.Label("Stopped by:");

    // Closing lines: the certificate of the header's serial, or in statement mode from firmware
    // 6 on the logger's own statement in the folder of its production year.
    doc.closing.serial = h.Serial();
    doc.closing.sentenceY = 40 - m_tableTextSize;
    doc.closing.referenceY = 2 * (20 - m_tableTextSize);
    if (!statement) {
        doc.closing.kind = ClosingLines::Link::Reference;
        doc.closing.link = CReportLink::Document(DocumentLinks::CalibrationReport(h.Serial()).path).toEncoded();
    } else if (h.HardwareVersion() >= 6) {
        doc.closing.kind = ClosingLines::Link::Statement;
        doc.closing.link = CReportLink::Document(DocumentLinks::OwnStatement(record.m_serial).path).toEncoded();
    } else {
        doc.closing.kind = ClosingLines::Link::None;
    }
    const auto sentence = [&](const char* source, bool translated) {
        return ReportRows::AccuracySentence(source, name, false, translated);
    };

    TemplateSpecification spec;
    spec.tripDurationText = model->m_tripDurationText;
    if (humidity)
        spec.deviceType = t.Text(QT_TR_NOOP("Multi-use Temp/Hum"));
    else if (name.endsWith(QLatin1String("RiE")) || name.endsWith(QLatin1String("KE"))
             || name.endsWith(QLatin1String("K1")))
        spec.deviceType = t.Text(QT_TR_NOOP("Multi-use Ext.Temp."));
    else
        spec.deviceType = t.Text(QT_TR_NOOP("Multi-use Int.Temp."));

    TemplatePage first;
    first.specification = TemplateSpecificationRows(h, s, t, spec);
    first.alarms = TemplateAlarmRows(h.Channel(), h.Interval(), s.modeCelsius, t, false);
    first.statistics = TemplateValueRows(t, false);
    first.statistics << Row4(t.Label("Active Bookmarks:"), QLatin1String(TemplatePlaceholders::kCount3),
                             t.Label("Stopped Time:"), blank17)
                     << Row4(t.Label("Started by:"), blank16, t.Label("Memory Used:"), blank17);
    if (statement || (due.due && !dueSet))
        first.statistics << ReportRows::Row(stoppedBy, blank16);
    else
        first.statistics << ReportRows::CalibrationDueRow(stoppedBy, blank16, due);
    first.low = h.Channel().RangeMin();
    first.high = h.Channel().RangeMax();
    first.channel = 0;
    const char* accuracy = accurateSensor
        ? QT_TR_NOOP("This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of "
                     "0.01°C (°F).")
        : (h.SensorType() & Block::kSensorExtNtc)
        ? QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.")
        : QT_TR_NOOP("This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.");
    first.accuracy = sentence(accuracy, true);
    first.accuracyEnglish = sentence(accuracy, false);
    first.lookUps = PdfTemplateLookUps::P1LcdRi(tripLimit, false);
    doc.pages << first;

    if (humidity) {
        TemplatePage second;
        TemplateSpecification humiditySpec = spec;
        humiditySpec.secondPage = true;
        humiditySpec.rangeLabel = t.Text(QT_TR_NOOP("Hum. Range:"));
        humiditySpec.rangeText = QStringLiteral("%1 to +%2 %RH").arg(h.IntHum().RangeMin()).arg(h.IntHum().RangeMax());
        second.specification = TemplateSpecificationRows(h, s, t, humiditySpec);
        second.alarms = TemplateAlarmRows(h.IntHum(), h.Interval(), s.modeCelsius, t, true);
        second.statistics = TemplateValueRows(t, true);
        second.statistics << Row4(t.Label("Active Bookmarks:"), QLatin1String(TemplatePlaceholders::kCount3),
                                  t.Label("Started Time:"), blank17)
                          << Row4(t.Label("Started by:"), blank16, t.Label("Stopped Time:"), blank17);
        if (statement)
            second.statistics << ReportRows::Row(stoppedBy, blank16);
        else
            second.statistics << ReportRows::CalibrationDueRow(stoppedBy, blank16, due);
        second.low = h.IntHum().RangeMin();
        second.high = h.IntHum().RangeMax();
        second.channel = 1;
        const char* humidityAccuracy = !statement
            ? QT_TR_NOOP("This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from "
                         "-40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in "
                         "the calibration chamber of Pemto.")
            : accurateSensor ? QT_TR_NOOP("This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.")
                             : nullptr;
        if (humidityAccuracy) {
            second.accuracy = sentence(humidityAccuracy, true);
            second.accuracyEnglish = sentence(humidityAccuracy, false);
        }
        second.lookUps = PdfTemplateLookUps::P1LcdRi(tripLimit, true);
        doc.pages << second;
    }

    const QString reason = WriteTwoChannelTemplate(*this, record, doc, path);
    if (!reason.isEmpty())
        return reason;
    // The post-processing finds the graphs by these texts; they belong to the file just written.
    const QStringList& keys = doc.pages.first().graphKeys;
    if (keys.size() > 2) {
        model->graphCurveText = keys.at(0);
        model->graphHistText = keys.at(1);
        model->graphMarkerText = keys.at(2);
    }
    // The light curve keeps its own key; without a humidity page it is the second curve too.
    model->graphLightCurveText = keys.value(3);
    if (keys.size() > 3)
        model->graphCurve2Text = keys.at(3);
    if (doc.pages.size() > 1 && doc.pages.at(1).graphKeys.size() > 2) {
        const QStringList& second = doc.pages.at(1).graphKeys;
        model->graphCurve2Text = second.at(0);
        model->graphHist2Text = second.at(1);
        model->graphMarker2Text = second.at(2);
    }
    return QString();
}

QString CPdf::CreateLoggerPdfP1Ri(LoggerEntry& record, const QString& path)
{
    using Block = P1RiConfigBlock;
    if (QFile::exists(path) && !QFile::remove(path))
        return tr("The logger's PDF template was not written: %1 cannot be replaced.").arg(path);
    Cp1Ri* model = record.ModelAs<Cp1Ri>();
    if (!model)
        return tr("The logger's PDF template was not written: no p1Ri logger.");
    const Block& h = model->Pemto;
    const AppSettings& s = *m_settings;
    const bool chinese = s.language == 0;
    const TemplateTexts t { Cp1Ri::staticMetaObject.className(), chinese };
    const bool tripLimit = h.MaxTrip() != Block::kUnlimitedTrips;
    const QString name = h.DeviceName();
    const QString blank16 = QLatin1String(TemplatePlaceholders::kBlank16);
    const QString blank17 = QLatin1String(TemplatePlaceholders::kBlank17);
    const auto Row4 = &ReportRows::Row4;

    // The variants, told apart once: the high-temperature logger with its ambient sensor (which
    // also gets the second page the post-processing fills), the newer sensor, humidity, and the
    // chamber calibration.
    const bool hot = h.SecondSensorOn();
    const bool newer = h.HardwareVersion() >= 6 && !hot;
    const bool humidity = h.StatusBit(Block::kStatusIntHum);
    const bool chamber = DualChannelRows::P1RiChamberCalibrated(record.m_deviceName, h);

    TwoChannelTemplate doc;
    doc.set = chinese ? FontSet::Chinese : FontSet::Latin;
    doc.tableCode = 16;
    doc.deviceName = name;
    doc.description = h.Description();
    doc.caption = t.Text(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + h.Description();
    doc.statusTitle = chinese ? CPdfTemplate::ChineseHeading()
                              : t.Text(QT_TR_NOOP("Summary / Statistics")) + QStringLiteral("         ")
                                  + t.Label("File Created at:");
    doc.statusTitle += QLatin1Char(' ') + blank17;

    const ReportRows::DueDate due = ReportRows::CalibrationDue(h.U8<Block::kCalDue>(), h.U8<Block::kCalDue + 1>(),
                                                               h.U8<Block::kCalDue + 2>(), 3, CClock::Today());
    const QString stoppedBy = t.Label("Stopped by:");

    doc.closing.serial = h.Serial();
    doc.closing.sentenceY = 40 - m_tableTextSize;
    doc.closing.referenceY = 2 * (20 - m_tableTextSize);
    const QByteArray certificate = CReportLink::Document(DocumentLinks::CalibrationReport(h.Serial()).path).toEncoded();
    if (hot || newer) {
        doc.closing.kind = ClosingLines::Link::Statement;
        doc.closing.link = CReportLink::Document(DocumentLinks::OwnStatement(record.m_serial).path).toEncoded();
        doc.closing.referenceAfterStatement = chamber;
        doc.closing.referenceLink = certificate;
    } else if (chamber) {
        doc.closing.kind = ClosingLines::Link::Reference;
        doc.closing.link = certificate;
    } else {
        doc.closing.kind = ClosingLines::Link::None;
    }

    TemplateSpecification spec;
    spec.tripDurationText = model->m_tripDurationText;
    if (h.IsHighTemperature())
        spec.deviceType = t.Text(QT_TR_NOOP("Multi-use High Temp."));
    else if (name.contains(QLatin1String("Ri")))
        spec.deviceType = humidity ? t.Text(QT_TR_NOOP("Multi-use Int.Temp/Hum")) : t.Text(QT_TR_NOOP("Multi-use Int.Temp."));
    else
        spec.deviceType = t.Text(QT_TR_NOOP("Single use Int.Temp."));

    // The stopped-by row; a chamber-calibrated logger shows its due date, red and bold when due.
    const auto stoppedRow = [&](const QString& label, const QString& value) {
        return chamber ? ReportRows::CalibrationDueRow(label, value, due) : ReportRows::Row(label, value);
    };
    const auto temperatureRows = [&]() {
        QStringList rows = TemplateValueRows(t, false);
        if (hot) {
            // No bookmarks row; the due date stands alone in the third and fourth columns.
            rows << Row4(t.Label("Started by:"), blank16, t.Label("Stopped Time:"), blank17)
                 << Row4(stoppedBy, blank16, t.Label("Memory Used:"), blank17);
            if (chamber)
                rows << ReportRows::CalibrationDueRow(QString(), QString(), due);
        } else {
            rows << Row4(t.Label("Active Bookmarks:"), QLatin1String(TemplatePlaceholders::kCount3),
                         t.Label("Stopped Time:"), blank17)
                 << Row4(t.Label("Started by:"), blank16, t.Label("Memory Used:"), blank17) << stoppedRow(stoppedBy, blank16);
        }
        return rows;
    };
    const char* chamberSentence = QT_TR_NOOP(
        "This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
        "+176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.");
    const char* hotSentence = QT_TR_NOOP("This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C "
                                         "(-40°F to +257°F) and a resolution of 0.01°C (°F).");
    const char* plainSentence = QT_TR_NOOP("This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C "
                                           "(+/-0.6°F from -40°F to +176°F) and a resolution of "
                                           "0.01°C (°F).");
    const auto setSentence = [&](TemplatePage& page, const char* source, bool humidityModel) {
        for (const bool translated : { true, false }) {
            QString text = translated ? tr(source) : QString::fromUtf8(source);
            if (humidityModel)
                text.replace(QLatin1String("p1Ri "), QLatin1String("p1RiH "));
            text.replace(QLatin1String("p1Ri"), name);
            (translated ? page.accuracy : page.accuracyEnglish) = text;
        }
    };

    TemplatePage first;
    first.specification = TemplateSpecificationRows(h, s, t, spec);
    first.alarms = TemplateAlarmRows(h.Channel(), h.Interval(), s.modeCelsius, t, false);
    first.statistics = temperatureRows();
    first.low = h.Channel().RangeMin();
    first.high = h.Channel().RangeMax();
    first.channel = 0;
    if (chamber)
        setSentence(first, chamberSentence, false);
    else if (hot)
        setSentence(first, hotSentence, false);
    else if (newer)
        setSentence(first,
                    QT_TR_NOOP("This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C "
                               "(-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C "
                               "(°F)."),
                    humidity);
    else
        setSentence(first, plainSentence, false);
    first.lookUps = PdfTemplateLookUps::P1Ri(tripLimit, false, !hot);
    doc.pages << first;

    // The second channel's page: humidity, or the ambient temperature of a high-temperature
    // logger whose ambient sensor is on; the very rule by which the post-processing fills the
    // header's second field record.
    if (h.HasSecondChannel()) {
        const bool humidityPage = !hot;
        TemplatePage second;
        TemplateSpecification secondSpec = spec;
        secondSpec.secondPage = true;
        second.specification = TemplateSpecificationRows(h, s, t, secondSpec);
        // The ambient temperature's levels are temperatures.
        second.alarms = TemplateAlarmRows(h.IntHum(), h.Interval(), s.modeCelsius, t, humidityPage);
        if (humidityPage) {
            second.statistics = TemplateValueRows(t, true);
            second.statistics << Row4(t.Label("Active Bookmarks:"), QLatin1String(TemplatePlaceholders::kCount3),
                                      t.Label("Started Time:"), blank17)
                              << Row4(t.Label("Started by:"), blank16, t.Label("Stopped Time:"), blank17)
                              << stoppedRow(stoppedBy, blank16);
        } else {
            second.statistics = temperatureRows();
        }
        second.low = h.IntHum().RangeMin();
        second.high = h.IntHum().RangeMax();
        second.channel = 1;
        if (chamber)
            setSentence(second, chamberSentence, false);
        else if (hot)
            setSentence(second, hotSentence, false);
        else if (newer)
            setSentence(second,
                        QT_TR_NOOP("This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, "
                                   "Response time (T63%) 4s and a resolution of 0.01 %RH."),
                        false);
        else
            setSentence(second, plainSentence, false);
        second.lookUps = PdfTemplateLookUps::P1Ri(tripLimit, humidityPage, !hot);
        doc.pages << second;
    }

    const QString reason = WriteTwoChannelTemplate(*this, record, doc, path);
    if (!reason.isEmpty())
        return reason;
    const QStringList& keys = doc.pages.first().graphKeys;
    if (keys.size() > 2) {
        model->graphCurveText = keys.at(0);
        model->graphHistText = keys.at(1);
        model->graphMarkerText = keys.at(2);
    }
    if (doc.pages.size() > 1 && doc.pages.at(1).graphKeys.size() > 2) {
        const QStringList& second = doc.pages.at(1).graphKeys;
        model->graphCurve2Text = second.at(0);
        model->graphHist2Text = second.at(1);
        model->graphMarker2Text = second.at(2);
    }
    return QString();
}

QStringList CPdf::CreateLoggerPdfTuvo(LoggerEntry& record, const QString& path, QString* reason)
{
    namespace P = TemplatePlaceholders;
    using Block = TuvoConfigBlock;
    const auto fail = [reason](const QString& text) {
        if (reason)
            *reason = text;
        return QStringList();
    };
    if (reason)
        reason->clear();
    // Whatever happens below, no older template stays at the path to be taken for this one.
    if (QFile::exists(path) && !QFile::remove(path))
        return fail(tr("The logger's PDF template was not written: %1 cannot be replaced.").arg(path));
    CTuvo* model = record.ModelAs<CTuvo>();
    if (!model)
        return fail(tr("The logger's PDF template was not written: no Tuvo logger."));
    const Block& h = model->Pemto;
    const auto c = h.Channel();
    const AppSettings& s = *m_settings;
    const bool celsius = s.modeCelsius;
    const TemplateTexts t { CTuvo::staticMetaObject.className(), false };
    const QList<CPdfTemplate::LookUp> lookUps = PdfTemplateLookUps::Tuvo();
    const auto Row = &ReportRows::Row;
    const auto Row4 = &ReportRows::Row4;
    const QString minutes = QStringLiteral("dd/MM/yy hh:mm");
    const QString notSet = t.Text(QT_TR_NOOP("Parameter not set"));

    const QStringList specification {
        Row(t.Text(QT_TR_NOOP("Device Name:")), PdfMarkup::Literal(h.DeviceName())),
        Row(t.Text(QT_TR_NOOP("Device Type:")), t.Text(QT_TR_NOOP("Multi-use Smart Logger"))),
        Row(t.Text(QT_TR_NOOP("Serial Number:")), PdfMarkup::Literal(h.Serial())),
        Row(t.Text(QT_TR_NOOP("Time Zone")), ReportRows::ZoneText(h.GmtCode())),
        Row(t.Text(QT_TR_NOOP("Firmware Version:")),
            ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision())),
        Row(t.Text(QT_TR_NOOP("Trip Number:")), QString::number(h.CurrentTrip())),
        Row(t.Text(QT_TR_NOOP("Trips Remaining:")), h.MaxTrip() == Block::kUnlimitedTrips
                                                      ? t.Text(QT_TR_NOOP("Multiple"))
                                                      : ReportTable::TripsRemainingText(h.MaxTrip(), h.CurrentTrip())),
        Row(t.Text(QT_TR_NOOP("Temp. Unit:")), celsius ? t.Text(QT_TR_NOOP("Celsius")) : t.Text(QT_TR_NOOP("Fahrenheit"))),
        Row(t.Text(QT_TR_NOOP("Temp. Range:")), TemplateRangeText(c.RangeMin(), c.RangeMax(), celsius)),
        Row(t.Label("Battery:"), QLatin1String(P::kBlank12)),
        Row(t.Label("Total Records:"), QLatin1String(P::kCount5)),
        Row(t.Text(QT_TR_NOOP("Sampling Rate:")), ValueFormat::FormatElapsedSeconds(h.Interval(), true)),
        Row(t.Text(QT_TR_NOOP("Start Delay:")), ValueFormat::FormatElapsedSeconds(h.StartDelay(), true)),
        Row(t.Text(QT_TR_NOOP("Start Time:")),
            h.StatusBit(Block::kStatusStartTimeMode) ? DualChannelRows::ClockText(h.StartTime(), minutes) : notSet),
        Row(t.Text(QT_TR_NOOP("Stop Time:")),
            h.StatusBit(Block::kStatusStopTimeMode) ? DualChannelRows::ClockText(h.StopTime(), minutes) : notSet),
    };
    const QStringList alarms = TemplateAlarmRows(c, h.Interval(), celsius, t, false);
    const QString blank16 = QLatin1String(P::kBlank16);
    const QString blank17 = QLatin1String(P::kBlank17);
    QStringList statistics = TemplateValueRows(t, false);
    statistics << Row4(t.Label("Active Bookmarks:"), QLatin1String(P::kCount3), t.Label("Stopped Time:"), blank17)
               << Row4(t.Label("Started by:"), blank16, t.Label("Memory Used:"), blank17)
               << Row4(t.Label("Stopped by:"), blank16, t.Label("Sensor Serial:"), QLatin1String(P::kBlank18));
    if (h.CalNbPoint() != 0) {
        const QString date = ValueFormat::ShortDateText(h.U8<Block::kCalDate>(), h.U8<Block::kCalDate + 1>(),
                                                        h.U8<Block::kCalDate + 2>(), false);
        statistics << Row4(QString(), QString(), t.Text(QT_TR_NOOP("Calibration Date:")),
                           date.isEmpty() ? t.Text(QT_TR_NOOP("not set")) : date);
    }
    const QString statusTitle = t.Text(QT_TR_NOOP("Summary / Statistics")) + QStringLiteral("         ")
        + t.Label("File Created at:") + QLatin1Char(' ') + blank17;
    // The title is not translated, so the box keeps its legend in every language.
    const QString title = QStringLiteral("Description: ") + h.Description();

    QString conflict = RowsConflict(specification + alarms + statistics, lookUps);
    if (conflict.isEmpty())
        conflict = TextConflict(QStringLiteral("Description:"), h.Description(), lookUps, true);
    if (!conflict.isEmpty())
        return fail(conflict);

    if (!BeginDocument(FontSet::Latin, false, false))
        return fail(tr("The logger's PDF template was not written: the PDF library could not start a document."));
    AllowEmbeddedFaces(false);
    HPDF_SetInfoAttr(m_pdf, HPDF_INFO_PRODUCER, PdfProducer::LibraryText().constData());
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    DrawTextTable(170, H - 40, 200, 142, t.Text(QT_TR_NOOP("Specification & Configuration")), specification, 90, 0, 0,
                  0, 33);
    DrawTextTable(W - 310, H - 40, 275, 55, t.Text(QT_TR_NOOP("Alarm Status/Statistics")), alarms, 30, 45, 65, 65, 33);
    DrawTextTable(375, H - 104, 382, 78, statusTitle, statistics, 110, 85, 95, 92, 33);
    int buffer[600] = {};
    const QStringList keys = DrawGraphTemplateTuvo(35, H - 190, W - 70, 380, title, buffer, 600, c.RangeMin(),
                                                   c.RangeMax());
    DrawCustomerLogo(35, H - 40);
    DrawAlarmLedsTemplate(W - 430, H - 40, 125, 55);

    DrawTuvoClosingLines(h.Serial());

    if (!SaveDocument(path, false))
        return fail(tr("The logger's PDF template was not written: %1 could not be saved.").arg(path));
    // The post-processing finds the graph by these texts; they belong to the file just written.
    if (keys.size() > 2) {
        model->graphCurveText = keys.at(0);
        model->graphHistText = keys.at(1);
        model->graphMarkerText = keys.at(2);
    }
    return keys;
}
