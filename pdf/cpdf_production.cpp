// CPdf: the production documents handed out with loggers: heat-treatment protocol, quality
// report and the statements of accuracy of one logger or a series.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "loggers/creportlink.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "pdf/pdftextobject.h"
#include "pdf/productionrows.h"
#include "pdf/reportrows.h"

namespace {

// Doubles as the length of the point buffer handed to DrawGraphP1Lcd, so the array and the count
// passed beside it stay equal when this changes.
constexpr int kGraphColumns = 600;
// The text table draws every box of these documents as the p1LcdRi's.
constexpr int kTableModel = P1LcdRiConfigBlock::kModelCode;

// Qt reads MM as the month and mm as minutes; hh runs from 00 to 23 because the pattern has no
// AM/PM mark.
const QString kCreatedFormat = QStringLiteral("yy/MM/dd hh:mm:ss");

// A link without a border over a rectangle; nothing without an address.
void AddLink(HPDF_Page page, const HPDF_Rect& rect, const QUrl& url)
{
    if (url.isEmpty())
        return;
    HPDF_Annotation annotation = HPDF_Page_CreateURILinkAnnot(page, rect, url.toEncoded().constData());
    // libharu returns null when it cannot create the annotation. Width 0 has to be set because a
    // PDF link has a border one unit wide by default.
    if (annotation)
        HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}

} // namespace

// Shared page of the heat-treatment protocol and the quality report, which differ in the right
// box, its column widths and the link. Returns false when the document cannot be begun, otherwise
// the result of SaveDocument.
bool CPdf::WriteProductionPage(const LoggerEntry& record, const QString& boxTitle, const QStringList& boxRows,
                               const int (&widths)[4], bool cleaningLink, const QString& path)
{
    if (!BeginDocument(FontSet::Latin, true, true))
        return false;
    // The page and its size are read from the members after BeginDocument has succeeded, not
    // before.
    HPDF_Page page = m_page;
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    DrawTextTable(135, H - 40, 215, 142, tr("Specification & Configuration"),
                  ProductionRows::ConfigurationRows(record, m_settings->modeCelsius, m_settings->language), 100, 0,
                  0, 0, kTableModel);
    // The box spans W - 435 to W - 35, leaving the same 35 point margin on the right as the graph
    // and logo have on the left. The link rectangle below repeats these edges and must move with
    // them.
    DrawTextTable(W - 435, H - 40, 400, 142, boxTitle, boxRows, widths[0], widths[1], widths[2], widths[3],
                  kTableModel);

    if (cleaningLink) {
        // In the box's empty seventh row.
        SetFill(page, 0.0f, 0.0f, 1.0f);
        {
            // The text starts 4 points inside the box edge, while the clickable area covers the
            // full box width, from 2 points below this baseline to 6 above it.
            PdfTextObject text(page, W - 431, H - 106);
            SetFont(m_fontRegular, m_tableTextSize);
            ShowText(page, QStringLiteral("Cleaning to Prevent the Flu"));
        }
        AddLink(page, { float(W - 435), float(H - 108), float(W - 35), float(H - 100) },
                CAppConfig::CleaningDocument());
    }

    const QString caption = tr("Description:") + QLatin1Char(' ') + record.m_description;
    // The model code picks the drawing routine. An unknown model gets no graph, but the rest of
    // the page is still drawn and saved.
    switch (record.m_modelCode) {
    case P1LcdConfigBlock::kModelCode: {
        // This routine takes a buffer from its caller, zeroed here; the other two get just the
        // column count.
        qint32 points[kGraphColumns] = {};
        DrawGraphP1Lcd(record, 35, H - 190, W - 70, 380, caption, points, kGraphColumns);
        break;
    }
    case P1LcdRiConfigBlock::kModelCode:
        DrawGraphP1LcdRi(record, 35, H - 190, W - 70, 380, caption, kGraphColumns, 0);
        break;
    case P1RiConfigBlock::kModelCode:
        DrawGraphP1Ri(record, 35, H - 190, W - 70, 380, caption, kGraphColumns, 0);
        break;
    default:
        break;
    }

    // The closing sentence in italics; its English form where the face cannot show the translation.
    if (m_fontThird)
        m_fontRegular = m_fontThird;
    // QT_TR_NOOP marks the text for translation but leaves the English literal unchanged, so
    // AccuracySentence receives the source text in both calls below.
    const char* sentence = QT_TR_NOOP("This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                                      "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                      "(°F) has been tested in the environmental chamber of Pemto.");
    // A fill colour stays in force until it is changed, and the cleaning link leaves it blue, so
    // black is set again.
    SetFill(m_page, 0.0f, 0.0f, 0.0f);
    {
        PdfTextObject text(m_page, 39, 40 - m_tableTextSize);
        SetFont(m_fontRegular, 7);
        ShowText(m_page, ReportRows::AccuracySentence(sentence, record.m_deviceName, false, true),
                 ReportRows::AccuracySentence(sentence, record.m_deviceName, false, false));
    }
    DrawMakerLogo(35, H - 40, 85, 60, false);
    return SaveDocument(path, false);
}

bool CPdf::CreateHeatTreatProtocol(const LoggerEntry& record, const QString&, const QString& path)
{
    const QString title = tr("Pemto Virus Heat Treat Protocol    File Created:") + QLatin1Char(' ')
        + CClock::Now().toString(kCreatedFormat);
    // The empty seventh row keeps the place where WriteProductionPage draws the cleaning link at a
    // fixed height. Adding or removing a row above it would put the link over other text.
    const QStringList rows {
        QStringLiteral("We are conscious of the global hardships this pandemic has caused and so we have"),
        QStringLiteral("taken initiative to further improve our quality standards and practices by"),
        QStringLiteral("proactively implementing a Virus Heat Treat Protocol for every batch of product we"),
        QStringLiteral("release to our customers. Since data regarding how temperature affects COVID-19"),
        QStringLiteral("transmission is not known by the experts, we will be using the data from the CDC's"),
        QStringLiteral("Influenza Cleaning protocol as an introductory prevention framework."),
        QString(),
        QStringLiteral("Because existing data shows viruses are not able to withstand temperatures above"),
        QStringLiteral("167\u00b0F [75\u00b0C] we will be implementing a heat treatment to every batch of loggers"),
        QStringLiteral("before shipment. This heat treatment process will be facilitated using thermal"),
        QStringLiteral("chambers that will run for 4 hours at the above-mentioned temperature. All loggers"),
        QStringLiteral("will continue to be handled with disposable protective gloves and face coverings"),
        QStringLiteral("where they will be prepared for shipment. Within each shipment, the customer will"),
        QStringLiteral("receive with their shipping documentation a PEmto Test Report that validates the"),
        QStringLiteral("Heat Treatment has been performed for the affirmed batch of loggers."),
    };
    return WriteProductionPage(record, title, rows, { 0, 0, 0, 0 }, true, path);
}

bool CPdf::CreateQualityReport(const LoggerEntry& record, const QString& productionRecord, const QString& path)
{
    const QString title = tr("Quality Report                 File Created at:") + QLatin1Char(' ')
        + CClock::Now().toString(kCreatedFormat);
    // The four column widths add up to 400, the width of the box: 110 + 110 + 90 + 90.
    return WriteProductionPage(record, title, ProductionRows::QualityRows(productionRecord, record.m_channelCount),
                               { 110, 110, 90, 90 }, false, path);
}

// Draws one string in a text object of its own, which ends on return. Text that must continue from
// where the last string stopped needs the end position read inside an open object, as
// DrawStatementSentences does.
void CPdf::ShowTextAt(HPDF_Font font, float size, float x, float y, const QString& text)
{
    PdfTextObject object(m_page, x, y);
    SetFont(font, size);
    ShowText(m_page, text);
}

// Begins a statement page with its title and three heading lines. Returns the baseline of the
// third line, not the next free one, so that a caller can continue on that line; -1 means the
// document could not be begun.
int CPdf::BeginStatement(const QString& deviceName, const QString& second, const QString& third)
{
    if (!BeginDocument(FontSet::Statements, true, false))
        return -1;
    // DrawStatementSentences and FinishStatement take their text size and line steps from these
    // members, so BeginStatement has to run before them. The line pitch also serves as the font
    // size of the title.
    m_linePitch = 48;
    m_tableTextSize = 12;
    m_headingSize = 24;
    SetFill(m_page, 0.0f, 0.0f, 0.0f);
    ShowTextAt(m_fontBold, m_linePitch, 205, 530, QStringLiteral("Statement of Accuracy"));
    int y = 430;
    int last = y;
    for (const QString& line : { QStringLiteral("Device Name: %1").arg(deviceName), second, third }) {
        last = y;
        ShowTextAt(m_fontFixed, m_headingSize, 35, y, line);
        // A step is 24 * 1.2 = 28.8, cut to whole points: the baselines are 430, 401 and 372, and
        // 372 is returned.
        y = int(y - m_headingSize * 1.2f);
    }
    return last;
}

// Takes the baseline of the first sentence and returns that of the last, from which the callers
// place the table. With size 12 a step is 14.4 before truncation, so a start at 343 gives 343,
// 328, 313 and 298.
int CPdf::DrawStatementSentences(const QString& deviceName, const QString& serial, int y)
{
    HPDF_Page page = m_page;
    const float size = m_tableTextSize;
    HPDF_Point end {};
    {
        PdfTextObject text(page, 35, y);
        SetFont(m_fontBold, size);
        ShowText(page, deviceName);
        // The position must be read while the text object is open, since libharu reports 0, 0
        // outside one. It lets the regular text follow a bold name of any length.
        end = HPDF_Page_GetCurrentTextPos(page);
    }
    ShowTextAt(m_fontRegular, size, end.x + 5, y,
               QStringLiteral("data loggers are calibrated for temperature in Pemto's Calibration Chamber."));
    y = int(y - size * 1.2);
    ShowTextAt(m_fontRegular, size, 35, y,
               QStringLiteral("The reference equipment used is traceable to National Institute of Standards and "
                              "Technology (NIST)."));
    y = int(y - size * 1.2);
    {
        // Sentence and link word share one text object, so the word follows without a computed
        // position. The positions before and after it give the left and right edges of the
        // clickable area.
        PdfTextObject text(page, 35, y);
        SetFont(m_fontRegular, size);
        ShowText(page, QStringLiteral("Temperature Reference Meter: Herrveld P655 Digital Thermometer and can be "
                                      "downloaded "));
        SetFill(page, 0.0f, 0.0f, 1.0f);
        const HPDF_Point from = HPDF_Page_GetCurrentTextPos(page);
        ShowText(page, QStringLiteral("here."));
        const HPDF_Point to = HPDF_Page_GetCurrentTextPos(page);
        // If the document has no address, AddLink does nothing and the word stays as plain blue
        // text.
        AddLink(page, { float(int(from.x)), float(y - 2), float(int(to.x)), float(y + 6) },
                CReportLink::Document(ProductionRows::CertificateDocument(serial)));
    }
    SetFill(page, 0.0f, 0.0f, 0.0f);
    y = int(y - size * 1.2);
    ShowTextAt(m_fontRegular, size, 35, y, QStringLiteral("This certificate is valid for 2 years from the date of purchase."));
    return y;
}

// Draws the part below the sentences and saves the document. The widths array must hold at least
// three entries, as the table is drawn with three columns; top is the table's upper edge.
bool CPdf::FinishStatement(const QStringList& rows, const int* widths, int x, int height, bool withoutProbe,
                           int top, const QString& path)
{
    HPDF_Page page = m_page;
    const float size = m_tableTextSize;
    DrawStatementTable(x, top, height, rows, widths, 3, 18);
    SetFill(page, 0.0f, 0.0f, 0.0f);
    // Writes into a rectangle one text line high that ends 35 points from the right page edge. The
    // text object starts at 0, 0 because HPDF_Page_TextRect sets the position itself.
    const auto textRect = [&](float left, float y, const QString& text, HPDF_TextAlignment align) {
        PdfTextObject object(page, 0, 0);
        SetFont(m_fontRegular, size);
        HPDF_Page_TextRect(page, left, y, m_pageWidth - 35, y - size, EncodeText(text).constData(), align, nullptr);
    };
    // The note sits nine text lines below the table's top: for a top of 263, 263 - 129.6 is cut to
    // 133. It does not follow the table's height.
    if (withoutProbe)
        textRect(135, int(top - size * 1.2 * 9), QStringLiteral("* without probe"), HPDF_TALIGN_LEFT);
    const QString footer = CAppConfig::StatementFooter();
    if (!footer.isEmpty())
        textRect(35, 40, footer, HPDF_TALIGN_CENTER);
    DrawMakerLogo(35, m_pageHeight - 40, 85, 60, false);
    return SaveDocument(path, false);
}

bool CPdf::CreateStatementOfAccuracy(const QString& deviceName, const QString& serial, const QString& date,
                                     const QString& path, quint16 version)
{
    // The labels are padded to 13 characters, as long as "Device Name: ", so the values line up in
    // the fixed font.
    const int y = BeginStatement(deviceName, QStringLiteral("Serial:      %1").arg(serial),
                                 QStringLiteral("Date:        %1").arg(date));
    if (y < 0)
        return false;
    // Leaves one heading line below the date: 372 - 28.8 is cut to 343.
    const int last = DrawStatementSentences(deviceName, serial, int(y - m_headingSize * 1.2f));

    const ProductionRows::StatementTable table = ProductionRows::SingleStatementTable(deviceName, version);
    // One text line and 20 points separate the last sentence from the table: from 298, 283 after
    // truncation, then 263.
    return FinishStatement(table.rows, table.widths, table.x, table.height, table.withoutProbe,
                           int(last - m_tableTextSize * 1.2) - 20, path);
}

bool CPdf::CreateStatementOfAccuracyForSeries(const QString& deviceName, const QString& serials, const QString& date,
                                              const QString& path)
{
    const QString serialLabel = QStringLiteral("Serial:      ");
    // The serial label comes last here, unlike in the single statement, so that the list can grow
    // downwards. HPDF_Page_TextWidth below measures with the page's current font and size, which
    // are still those of this label, so no other text may be drawn in between.
    int y = BeginStatement(deviceName, QStringLiteral("Date:        %1").arg(date), serialLabel);
    if (y < 0)
        return false;
    // The first serials follow the label on its line.
    const float labelEnd = 35 + HPDF_Page_TextWidth(m_page, serialLabel.toLatin1().constData());
    constexpr float serialSize = 8;
    float x = labelEnd;
    for (const QString& line : ProductionRows::SerialLines(serials)) {
        ShowTextAt(m_fontFixed, serialSize, x, y, line);
        // Later lines return to the left margin. With a step of 9.6 the baselines run 372, 362,
        // 352, and a longer list pushes the sentences and the table down.
        x = 35;
        y = int(y - serialSize * 1.2f);
    }
    y = DrawStatementSentences(deviceName, serials, int(y - m_headingSize * 1.2f));

    const ProductionRows::StatementTable table = ProductionRows::SeriesStatementTable(deviceName);
    return FinishStatement(table.rows, table.widths, table.x, table.height, table.withoutProbe,
                           int(y - m_tableTextSize * 1.2) - 20, path);
}

// Draws a grid whose upper left corner is x, y. Each string in rows is one table row with its
// cells separated by '|', the first being the heading; widths must hold count entries.
void CPdf::DrawStatementTable(int x, int y, int height, const QStringList& rows, const int* widths, int count,
                              int size)
{
    HPDF_Page page = m_page;
    // The check for empty rows also protects the division by their number below.
    if (!m_pdf || !page || rows.isEmpty() || !widths || count <= 0)
        return;
    HPDF_Font regular = HPDF_GetFont(m_pdf, "Courier", "WinAnsiEncoding");
    HPDF_Font bold = HPDF_GetFont(m_pdf, "Courier-Bold", "WinAnsiEncoding");
    // Column edges relative to x, one more than there are columns: widths 100, 80, 60 give 0, 100,
    // 180, 240. The last edge is the table width, and cell i lies between edges i and i + 1.
    QList<int> starts { 0 };
    for (int i = 0; i < count; ++i)
        starts << starts.last() + widths[i];
    // Whole-number division may leave the table slightly shorter than height: 100 over 3 rows
    // gives 33 each, 99 in total.
    const int rowHeight = height / int(rows.size());

    // The heading band is filled before the cells so that their borders and text lie on top. The
    // negative height extends the rectangle downwards from y.
    HPDF_Page_SetRGBFill(page, 0.0f, 0.07f, 0.5f);
    HPDF_Page_Rectangle(page, x, y, starts.last(), -rowHeight);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetLineWidth(page, 1);

    for (int k = 0; k < rows.size(); ++k) {
        const float shade = k == 0 ? 1.0f : 0.0f;
        SetFill(page, shade, shade, shade);
        const int top = y - k * rowHeight;
        const int bottom = top - rowHeight;
        // Reset per row, not per cell: once a cell starts with [B], it and the cells to its right
        // are bold. In "a|[B]b|c", b and c are bold and a is not.
        bool boldCell = false;
        const QStringList cells = rows.at(k).split(QLatin1Char('|'));
        // Cells beyond count are dropped, and a row with fewer cells gets no borders in the
        // columns it lacks.
        for (int i = 0; i < cells.size() && i < count; ++i) {
            QString cell = cells.at(i).trimmed();
            if (cell.startsWith(QLatin1String("[B]")))
                boldCell = true;
            if (boldCell)
                cell.remove(QLatin1String("[B]"));
            // libharu accepts paths only outside a text object, so the border is stroked before
            // the cell's text object is made; that object ends with the loop pass, ahead of the
            // next border.
            HPDF_Page_Rectangle(page, x + starts.at(i), bottom, widths[i], rowHeight);
            HPDF_Page_Stroke(page);
            PdfTextObject text(page, 0, 0);
            SetFont(boldCell ? bold : regular, size);
            // Starting half the font size below the row's top, 9 points for size 18, moves the
            // text down from the border, as the alignment centres it only horizontally.
            HPDF_Page_TextRect(page, x + starts.at(i), top - size / 2.0f, x + starts.at(i + 1), bottom,
                               EncodeText(cell).constData(), HPDF_TALIGN_CENTER, nullptr);
        }
    }
}
