// CPdf: construction, document set-up and finishing, formatters.
#include "pdf/cpdf.h"

#include "settings/cappstate.h"
#include "settings/appsettings.h"
#include "base/cjklabeltable.h"
#include "presentation/reportlogger.h"
#include "presentation/valueformat.h"

#include <QColor>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>

namespace {

// Opens, equips and frees the one PDF document a CPdf object holds, and turns record values into
// report text. BeginDocument drops an earlier document, picks the faces through UseFontSet and
// adds the first page; drawing then goes to m_page, and FinishReport hands the result to
// SaveDocument, which discards the document whether or not the save succeeds. Pages and faces
// belong to the library's document, so DiscardDocument clears the pointers to them as well. The
// formatters need no document, only the settings, which fall back to a static default set.
const AppSettings& DefaultSettings()
{
    static const AppSettings settings;
    return settings;
}

const CjkLabelTable& NoLabels()
{
    static const CjkLabelTable table;
    return table;
}

// The faces of one font set. A null third or fixed means that the set has no such face, which
// UseFontSet accepts; a name that is given but not found fails the whole set.
struct FontNames
{
    const char* bold;
    const char* regular;
    const char* third;
    const char* fixed;
    const char* encoding;
};

// Vietnamese has no case of its own and gets the Latin names, but UseFontSet takes its faces from
// VietnameseFace instead.
FontNames NamesOf(CPdf::FontSet set)
{
    switch (set) {
    case CPdf::FontSet::Chinese:
        return { "SimHei", "SimSun", "SimSun", nullptr, "GBK-EUC-H" };
    case CPdf::FontSet::Japanese:
        // The library's Japanese faces are "MS-Mincho" and "MS-Mincho,Bold".
        return { "MS-Mincho,Bold", "MS-Mincho", "MS-Mincho", nullptr, "90ms-RKSJ-H" };
    case CPdf::FontSet::Statements:
        return { "Helvetica-Bold", "Helvetica", nullptr, "Courier", "WinAnsiEncoding" };
    case CPdf::FontSet::Latin:
        break;
    }
    return { "Courier-Bold", "Courier", "Times-Italic", nullptr, "WinAnsiEncoding" };
}

} // namespace

CPdf::CPdf(CAppState* app)
    : CPdf(app ? &app->m_settings : nullptr, app ? &app->m_cjkLabels : nullptr, app)
{
}

// Keeps pointers to the settings and labels, not copies, so both must outlive this object. The
// static defaults stand in for null, so the other methods use m_settings without a check. The
// initialiser of m_unit reads m_settings, so m_settings must stay declared before m_unit in the
// class.
CPdf::CPdf(const AppSettings* settings, const CjkLabelTable* cjkLabels, QObject* parent)
    : QObject(parent)
    , m_settings(settings ? settings : &DefaultSettings())
    , m_cjkLabels(cjkLabels ? cjkLabels : &NoLabels())
    , m_unit(ValueFormat::UnitText(m_settings->modeCelsius))
{
}

CPdf::~CPdf()
{
    DiscardDocument();
}

void HPDF_STDCALL CPdf::OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user)
{
    // One refused call (a value out of range, a call in the wrong state) costs that drawing, not
    // the whole report: the error is reported and cleared, so the document can still be saved.
    auto* self = static_cast<CPdf*>(user);
    qWarning("PDF library error 0x%04X (detail %u)", unsigned(error), unsigned(detail));
    // HPDF_New is given this handler before it returns, so an error can arrive while m_pdf is
    // still null; then there is no document to reset.
    if (!self)
        return;
    ++self->m_libraryErrors;
    if (self->m_pdf)
        HPDF_ResetError(self->m_pdf);
}

CPdf::FontSet CPdf::FontSetForLanguage(int language)
{
    switch (language) {
    case 0:
        return FontSet::Chinese;
    case 9:
        return FontSet::Japanese;
    case 11:
        return FontSet::Vietnamese;
    default:
        return FontSet::Latin;
    }
}

CPdf::FontSet CPdf::LanguageFontSet() const
{
    return FontSetForLanguage(m_settings->language);
}

// Starts a new document, giving up any unsaved one. On failure no document is left, so a caller
// that gets false has nothing to free.
bool CPdf::BeginDocument(FontSet set, bool compress, bool footer)
{
    DiscardDocument();
    m_linePitch = 10;
    m_tableTextSize = 8;
    m_embeddedFaces = true;
    m_pdf = HPDF_New(&CPdf::OnLibraryError, this);
    if (!m_pdf)
        return false;
    if (compress)
        HPDF_SetCompressionMode(m_pdf, HPDF_COMP_ALL);
    // The faces come before the page, so that they are in place when AddPage draws the footer.
    if (!UseFontSet(set)) {
        DiscardDocument();
        return false;
    }
    m_firstPage = AddPage(footer);
    if (!m_firstPage) {
        DiscardDocument();
        return false;
    }
    return true;
}

// Can also switch the faces of an open document. The members are assigned only once every needed
// face is found, so a failed switch leaves the former set in use.
bool CPdf::UseFontSet(FontSet set)
{
    if (!m_pdf)
        return false;
    if (set == FontSet::Chinese)
        RegisterChineseFaces();
    else if (set == FontSet::Japanese)
        RegisterJapaneseFaces();
    const FontNames names = NamesOf(set);
    const bool vietnamese = set == FontSet::Vietnamese;
    HPDF_Font bold = vietnamese ? VietnameseFace(0) : HPDF_GetFont(m_pdf, names.bold, names.encoding);
    HPDF_Font regular = vietnamese ? VietnameseFace(1) : HPDF_GetFont(m_pdf, names.regular, names.encoding);
    HPDF_Font third = vietnamese ? VietnameseFace(2)
        : names.third            ? HPDF_GetFont(m_pdf, names.third, names.encoding)
                                 : nullptr;
    HPDF_Font fixed = names.fixed ? HPDF_GetFont(m_pdf, names.fixed, names.encoding) : nullptr;
    // The names table does not list a third face for Vietnamese, hence the extra test that demands
    // one.
    if (!bold || !regular || ((names.third || vietnamese) && !third) || (names.fixed && !fixed)) {
        qWarning() << "PDF fonts not available:" << names.bold << names.regular << names.encoding;
        return false;
    }
    m_fontBold = bold;
    m_fontRegular = regular;
    m_fontThird = third;
    m_fontFixed = fixed;
    m_fontSet = set;
    for (HPDF_Font face : { bold, regular, third, fixed })
        AddFace(face);
    return true;
}

// Registers once for each document: the flag stops a second call from registering the same fonts
// again, and DiscardDocument clears it because a new document starts without them.
void CPdf::RegisterChineseFaces()
{
    if (m_pdf && !m_chineseRegistered) {
        HPDF_UseCNSFonts(m_pdf);
        HPDF_UseCNSEncodings(m_pdf);
        m_chineseRegistered = true;
    }
}

// Index 0 is bold, 1 regular and 2 the third face; other values give null. The result is cached
// for the life of the document, so a file is loaded and embedded once.
HPDF_Font CPdf::VietnameseFace(int which)
{
    if (!m_pdf || which < 0 || which > 2)
        return nullptr;
    HPDF_Font& face = m_vietnameseFaces[which];
    if (face)
        return face;
    // Embedded TrueType faces with UTF-8 text draw each letter with its marks as one glyph; the
    // base faces in code page 1258 put a tone mark beside its letter. The files come with the
    // system's fonts; the base faces stand in where they are missing.
    static const char* const files[3] = { "fonts/truetype/liberation2/LiberationMono-Bold.ttf",
                                          "fonts/truetype/liberation2/LiberationMono-Regular.ttf",
                                          "fonts/truetype/liberation2/LiberationSerif-Italic.ttf" };
    static const char* const baseFaces[3] = { "Courier-Bold", "Courier", "Times-Italic" };
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(files[which]));
    if (!file.isEmpty()) {
        // The "UTF-8" encoding asked for below exists only after this call, which is made at most
        // once per document.
        if (!m_utfEncodings) {
            HPDF_UseUTFEncodings(m_pdf);
            m_utfEncodings = true;
        }
        const char* name = HPDF_LoadTTFontFromFile(m_pdf, QFile::encodeName(file).constData(), HPDF_TRUE);
        face = name ? HPDF_GetFont(m_pdf, name, "UTF-8") : nullptr;
    }
    // Reached when the file is missing or was refused. OnLibraryError has already cleared a
    // refusal, otherwise the library would turn down this call too.
    if (!face)
        face = HPDF_GetFont(m_pdf, baseFaces[which], "CP1258");
    return face;
}

void CPdf::RegisterJapaneseFaces()
{
    if (m_pdf && !m_japaneseRegistered) {
        HPDF_UseJPEncodings(m_pdf);
        HPDF_UseJPFonts(m_pdf);
        m_japaneseRegistered = true;
    }
}

// The new page becomes m_page, the target of all drawing that follows. A failure returns null and
// leaves m_page as it was.
HPDF_Page CPdf::AddPage(bool footer)
{
    if (!m_pdf)
        return nullptr;
    HPDF_Page page = HPDF_AddPage(m_pdf);
    if (!page)
        return nullptr;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    m_pageWidth = int(HPDF_Page_GetWidth(page));
    m_pageHeight = int(HPDF_Page_GetHeight(page));
    // Set before the footer is drawn, because SetFont writes to m_page and would otherwise change
    // the page before.
    m_page = page;
    if (footer)
        DrawPageNumber();
    return page;
}

int CPdf::PageCount() const
{
    return m_pdf && m_pdf->page_list ? int(m_pdf->page_list->count) : 0;
}

bool CPdf::FinishReport(const QString& path, int logoX, int logoY, int logoWidth, int logoHeight)
{
    if (!m_pdf)
        return false;
    // The logo is added last by going back to pages already drawn; a report of one page has a null
    // m_secondPage. This moves m_page, so no other drawing should follow.
    for (HPDF_Page page : { m_firstPage, m_secondPage }) {
        if (!page)
            continue;
        m_page = page;
        DrawMakerLogo(logoX, logoY, logoWidth, logoHeight, false);
    }
    return SaveDocument(path, true);
}

// Can be called at any time, also twice or with no document. The pages and faces die with
// HPDF_Free, so their pointers and the registration flags must be reset with it, or the next
// document would use freed fonts or skip its registrations.
void CPdf::DiscardDocument()
{
    if (m_pdf)
        HPDF_Free(m_pdf);
    m_pdf = nullptr;
    m_page = nullptr;
    m_firstPage = nullptr;
    m_secondPage = nullptr;
    m_fontBold = m_fontRegular = m_fontFixed = m_fontThird = nullptr;
    m_chineseRegistered = m_japaneseRegistered = m_utfEncodings = false;
    std::fill(std::begin(m_vietnameseFaces), std::end(m_vietnameseFaces), nullptr);
    m_faces.clear();
    m_others.clear();
    m_othersOf = nullptr;
    m_othersFrom = 0;
    m_byteWidths.clear();
    m_reach = Reach::Document;
}

void CPdf::SetFont(HPDF_Font font, float size)
{
    // Long listings set the same face cell after cell: only a change is written.
    if (!m_page || !font)
        return;
    if (HPDF_Page_GetCurrentFont(m_page) != font || HPDF_Page_GetCurrentFontSize(m_page) != size)
        HPDF_Page_SetFontAndSize(m_page, font, size);
}

// The colour space is compared as well: after a grey or CMYK fill the stored RGB values may equal
// the wanted ones while another colour is in force.
void CPdf::SetFill(HPDF_Page page, float red, float green, float blue)
{
    const HPDF_RGBColor current = HPDF_Page_GetRGBFill(page);
    if (HPDF_Page_GetFillingColorSpace(page) != HPDF_CS_DEVICE_RGB || current.r != red || current.g != green
        || current.b != blue)
        HPDF_Page_SetRGBFill(page, red, green, blue);
}

// Maps 0 to 255 onto hundredths, rounded down, with values outside the range clamped first: 255
// gives 1.00, 128 gives 50 and so 0.50, and 127 gives 49 and so 0.49.
float CPdf::ColorComponent(int component)
{
    return float(qBound(0, component, 255) * 100 / 255) / 100.0f;
}

HPDF_RGBColor CPdf::PdfColor(const QColor& color)
{
    return { ColorComponent(color.red()), ColorComponent(color.green()), ColorComponent(color.blue()) };
}

// Clamps a width from the settings to what the library accepts, so that a bad value does not end
// in a refused call.
float CPdf::LineWidth(int width)
{
    return float(qBound(0, width, int(HPDF_MAX_LINEWIDTH)));
}

QString CPdf::FormatElapsed(QDateTime duration) const
{
    return ValueFormat::FormatElapsed(duration);
}

QString CPdf::FormatDuration(QDateTime duration) const
{
    return ValueFormat::FormatDuration(duration);
}

QString CPdf::FormatValue4Dec(double celsius) const
{
    return ValueFormat::FormatValue4Dec(celsius, m_settings->modeCelsius);
}

QString CPdf::FormatHundredths(qint16 hundredths) const
{
    return ValueFormat::FormatHundredths(hundredths);
}

QString CPdf::FormatCount(quint16 count) const
{
    return ValueFormat::FormatCount(count);
}

ReportLogger::Figures CPdf::Figures(const LoggerEntry& record, int channel) const
{
    return ReportLogger(record).ChannelFigures(channel, *m_settings);
}

// Without an MKT the text is empty, with no lone unit behind it.
QString CPdf::MktText(const ReportLogger::Figures& figures) const
{
    return figures.hasMkt ? ValueFormat::FormatTemperatureCelsius(figures.mktCelsius, m_settings->modeCelsius) + m_unit
                          : QString();
}

QString CPdf::BookmarksText(const LoggerEntry& record)
{
    return QString::number(record.m_markerCount);
}

QString CPdf::FormatTemperature(qint16 hundredthsCelsius) const
{
    return ValueFormat::FormatTemperature(hundredthsCelsius, m_settings->modeCelsius);
}

