#pragma once

#include "platform/cfilewriter.h"

#include <hpdf.h>

#include "presentation/reportlogger.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CAppState;
class CjkLabelTable;
class QColor;
struct AppSettings;
struct DataCell;
struct DataListingLayout;
struct DataSeries;
struct LoggerEntry;
struct ReportGraphFrame;
namespace MultiSelection {
struct Column;
struct Set;
}

// Writes every PDF document of the program with the PDF library: one object per document. A
// report function sets the document up (BeginDocument), draws its pages with the shared services
// below, and saves (FinishReport or SaveDocument); nothing is carried from one report to the next.
// The report table borrows the formatters only.
class CPdf : public QObject
{
    Q_OBJECT
public:
    // The faces and encoding of a document. Text is converted for the encoding of the set in use.
    enum class FontSet
    {
        Latin,      // Courier-Bold, Courier, Times-Italic; WinAnsiEncoding
        Chinese,    // SimHei, SimSun; GBK-EUC-H
        Japanese,   // MS-Mincho,Bold, MS-Mincho; 90ms-RKSJ-H
        Vietnamese, // Liberation Mono Bold and Regular, Liberation Serif Italic embedded, UTF-8;
                    // without those files Courier-Bold, Courier, Times-Italic in CP1258
        Statements, // Helvetica-Bold, Helvetica, fixed-pitch Courier; WinAnsiEncoding
    };

    // The callers' form: the settings record and the CJK label table of the application's
    // shared state, which becomes the parent.
    explicit CPdf(CAppState* app);
    // The same from the core types (tests, tools); null pointers stand for defaults and no labels.
    CPdf(const AppSettings* settings, const CjkLabelTable* cjkLabels, QObject* parent = nullptr);
    ~CPdf() override;

    CPdf(const CPdf&) = delete;
    CPdf& operator=(const CPdf&) = delete;

    // The font set of a report that follows the interface language: 0 Chinese, 9 Japanese,
    // 11 Vietnamese, any other a Latin script.
    static FontSet FontSetForLanguage(int language);
    FontSet LanguageFontSet() const;

    // Document set-up: pitch 10, text size 8, a new document, the fonts of the set, the first page
    // (Letter landscape, measured, with its page-number footer unless footer is false). Compression
    // of the page contents only where asked. False when the library or a font cannot be had.
    bool BeginDocument(FontSet set, bool compress = false, bool footer = true);
    // Fetches the faces of another set into the bold, regular and third members (a report that
    // changes faces on a later page). False when a face is missing.
    bool UseFontSet(FontSet set);
    // Adds a page, sizes and measures it, makes it current and gives it its footer.
    HPDF_Page AddPage(bool footer = true);
    // Saves the document (post-processed as FixPdfFile does when asked) and frees it. The file is
    // written whole or not at all: a failed save leaves the previous file as it was. An existing
    // file that is marked read-only is not replaced.
    bool SaveDocument(const QString& path, bool postProcess);
    // Finishing of the summary reports: the maker's logo on the first page (and on the second
    // page when the report kept one in m_secondPage), save, post-process.
    bool FinishReport(const QString& path, int logoX, int logoY, int logoWidth, int logoHeight);
    // Frees a document without saving it.
    void DiscardDocument();

    // Shows the text at the current text position of an open text object, at the current size, in
    // the current face where that face can draw it, else in another face of the document (see
    // PlaceText); the current face is in effect again afterwards. english, when given, stands in
    // for a text with a character that no face of the document has.
    void ShowText(HPDF_Page page, QStringView text, QStringView english = {});
    // ShowText, the text narrowed where it is wider than room (points, 0: any), so it ends within it.
    void ShowFitted(HPDF_Page page, QStringView text, float room, QStringView english = {});
    // The width ShowText gives the text at the page's current face and size.
    float TextWidth(HPDF_Page page, QStringView text, QStringView english = {});
    // A text as the faces of this document draw it: whole in the preferred face when its code page
    // holds every character; else whole in another face (the same family in another code page
    // first, then the same weight); else each word it cannot draw whole in the first face that has
    // all its letters, else character by character in the first face that has each. Faces beyond
    // the document's own are fetched as a text first needs them: the interface language's, then
    // those of every script a user's own text may be in (Latin, Central European, Cyrillic,
    // Chinese, Japanese, Vietnamese), the embedded TrueType faces last. A character no face has
    // makes the text english when given and drawable, else "?".
    struct TextPiece
    {
        HPDF_Font face = nullptr;
        QByteArray bytes;
    };
    using TextPieces = QVarLengthArray<TextPiece, 2>;
    TextPieces PlaceText(HPDF_Font preferred, QStringView text, QStringView english = {});
    // The width of placed pieces at a size.
    float WidthOf(const TextPieces& pieces, float size);
    // Whether a text that the other faces cannot draw may take an embedded TrueType face. On for
    // every document BeginDocument starts; the logger templates turn it off: the logger keeps the
    // positions of its fields in 16 bits, and a font program embedded before a page would move
    // that page's fields past them.
    void AllowEmbeddedFaces(bool allow) { m_embeddedFaces = allow; }
    // The characters of a text that a document without embedded faces (a logger's own template)
    // cannot draw in any face it may fetch, each once in the order of the text; they come out as
    // "?" there. Empty when every character can be drawn.
    static QString UndrawableWithoutEmbedding(QStringView text);
    // The bytes of the text in the regular face's code page, "?" for a character it lacks.
    QByteArray EncodeText(QStringView text) const;

    // Framed box with a grey title band and up to five columns of marked-up cells: rows split at
    // "|"; "[R]" red cell, "[B]" bold from this cell on, "[RGBr,g,b]" fill colour (0..1). The box
    // loggers' "Description:" title band, or any band whose caller asks for it, carries the
    // legend of the internal and external curves.
    void DrawTextTable(int x, int y, int width, int height, QString title, QStringList rows,
                       int c1, int c2, int c3, int c4, int modelCode, bool channelLegend = false);
    // "(p.N)" with the number of pages so far, at the bottom right of the current page.
    void DrawPageNumber();
    // The maker's vector logo, the server's host under it and a link to the server's home page.
    void DrawMakerLogo(int x, int y, int width, int height, bool framed);
    // The customer's picture with a link to the server's home page (top left at x, y).
    void DrawCustomerLogo(int x, int y);
    // Opens a saved file in the desktop's document viewer.
    void OpenPdf(const QString& path);
    // Post-processes a saved report: "Elapsed" becomes "ELAPSED" and the library's producer text
    // the program's, both of the same length, so every offset stays valid. The file is replaced
    // whole (a temporary file renamed over it). False when it cannot be read or replaced.
    bool FixPdfFile(const QString& path);
    // The same replacements on bytes in memory.
    static void FixPdfBytes(QByteArray* bytes);

    // Value formatters in this object's display unit (see ValueFormat).
    QString FormatElapsed(QDateTime duration) const;
    QString FormatDuration(QDateTime duration) const;
    QString FormatValue4Dec(double celsius) const;
    QString FormatHundredths(qint16 hundredths) const;
    QString FormatCount(quint16 count) const;
    QString FormatTemperature(qint16 hundredthsCelsius) const;
    // A channel's statistics as the summary boxes show them (ReportLogger::ChannelFigures), its
    // mean kinetic temperature with the unit text (empty without one), and the bookmarks of the
    // recording as decoded (a cut keeps those inside it).
    ReportLogger::Figures Figures(const LoggerEntry& record, int channel) const;
    QString MktText(const ReportLogger::Figures& figures) const;
    static QString BookmarksText(const LoggerEntry& record);

    // A colour setting as a PDF colour component: (c * 100 / 255 in integers) / 100.
    static float ColorComponent(int component);
    static HPDF_RGBColor PdfColor(const QColor& color);
    // A setting's line width within what the library accepts.
    static float LineWidth(int width);

    // The PDF templates that the loggers keep on their drive and fill in themselves: labels and
    // fixed-width value markers, written to path. Any file at path is removed first, so after a
    // failure no file is there (never an older template of another logger). The result is empty
    // when the template was saved, else the reason it was not (a text that the logger would take
    // for one of its fields, with that field named; a file that cannot be written).
    QString CreateLoggerPdfP1Lcd(LoggerEntry& record, const QString& path);
    QString CreateLoggerPdfP1LcdRi(LoggerEntry& record, const QString& path);
    QString CreateLoggerPdfP1Ri(LoggerEntry& record, const QString& path);
    // The box loggers' template returns the graph's three marker texts (none when no file was
    // saved); reason, when given, receives why not.
    QStringList CreateLoggerPdfTuvo(LoggerEntry& record, const QString& path, QString* reason = nullptr);

    // Logger template pieces -----------------------------------------------------------------
    // The template graph of the p1Lcd family: the box of the report graph with markers for the
    // axis labels, ticks and histogram captions, a flat curve at 80 degrees, the four alarm lines
    // under it, 24 bars and eight bookmark squares at fixed places. Writes 80 into the first count
    // entries of buffer. Returns the curve's first move and line, the first bar and the bookmark
    // squares' operands as they stand in the file, by which the post-processing finds them.
    QStringList DrawGraphTemplateP1Lcd(int x, int y, int w, int h, const QString& caption, int* buffer,
                                       int count, int low, int high);
    // The template graph of the two-channel p1 families (p1LcdRi, p1Ri) for channel 0 (temperature)
    // or 1 (humidity; the ambient temperature of a high-temperature logger): as the p1Lcd one, on a
    // 312-point axis of 13 labels (310 and 11 for humidity), the flat curve at the range's high end
    // (humidity: 100), the alarm lines right under it, and on channel 0 of a p1LcdRi recording
    // light a right-hand light axis and light curve. Returns the curve, first-bar and bookmark
    // texts, and the light curve's as a fourth.
    QStringList DrawGraphTemplateP1Ri(const LoggerEntry& record, int x, int y, int w, int h, const QString& caption,
                                      int* buffer, int count, int low, int high, int channel,
                                      const QString& deviceName);
    // The template graph of the box loggers: the p1Lcd one with its legend, "GY0".."GYC" labels,
    // the alarm lines in fixed colours, two flat curves (internal and external sensor) starting
    // with the same text, 24 bars and eight squares. Returns curve, first-bar and square texts.
    QStringList DrawGraphTemplateTuvo(int x, int y, int w, int h, const QString& title, int* buffer, int count,
                                      int low, int high);
    // The LED row of the templates: five rings with near-white centres and the alarm-text marker,
    // all of which the logger recolours or overwrites (top left at x, y).
    void DrawAlarmLedsTemplate(int x, int y, int width, int height);

    // Summary reports ------------------------------------------------------------------------
    // The one-page "Summary / Statistics" report of a p1Lcd record, with the data listing pages
    // when the settings ask for them (rows: the report table's first-channel cells, one per
    // sample). True when the file was saved; the report writes only the path it is given.
    bool CreateSummaryReportP1Lcd(const LoggerEntry& record, QList<DataCell> rows, const QString& path);
    // Rows of the p1Lcd report's boxes (Specification & Configuration, statistics).
    QStringList SpecificationRowsP1Lcd(const LoggerEntry& record) const;
    QStringList StatisticsRowsP1Lcd(const LoggerEntry& record) const;
    // The row of five alarm LEDs (EL, L, N, H, EH) and the status word, top left at x, y.
    void DrawAlarmLeds(int x, int y, int width, int height, bool eh, bool hi, bool lo, bool el);
    // The closing lines under the graph, in the regular face in use: the accuracy sentence, then
    // "#serial" linked to the document (no link when the address is empty) after the reference
    // sentence on the next line, or after "Statement of accuracy: " on the sentence's line, or
    // not at all. Each text comes translated and in English: the translation is shown where the
    // document's faces draw every letter of it (see PlaceText), else the English text, so no
    // letter becomes "?".
    struct ClosingLines
    {
        enum class Link
        {
            Reference,
            Statement,
            None,
            // The link alone, with no text and no width, where the reference line begins.
            Bare,
        };
        QString accuracy;
        QString accuracyEnglish;
        Link kind = Link::Reference;
        QString serial;
        QByteArray link;
        // A reference line with its own link after a statement (drawn in the fill the statement
        // leaves: blue).
        bool referenceAfterStatement = false;
        QByteArray referenceLink;
        // Base lines of the sentence and of the reference line.
        int sentenceY = 33;
        int referenceY = 26;
    };
    void DrawClosingLines(const ClosingLines& lines);
    // The box loggers' accuracy sentence and calibration reference (report and template).
    void DrawTuvoClosingLines(const QString& serial);
    // The bytes of a text in the face's code page; false when it cannot encode all of it.
    bool EncodeForFace(HPDF_Font face, const QString& text, QByteArray* bytes) const;
    // The report graph of a p1Lcd record; points receives the curve's column heights (at least
    // columns of them).
    void DrawGraphP1Lcd(const LoggerEntry& record, int x, int y, int width, int height,
                        const QString& title, qint32* points, int columns);
    // Draws a graph gathered by one of the families.
    void DrawGraphFrame(const ReportGraphFrame& graph);
    // Data listing pages of a p1Lcd record and one of its lines.
    void AddDataPagesP1Lcd(const LoggerEntry& record, QList<DataCell> rows);
    QString FormatDataRowP1Lcd(const LoggerEntry& record, const DataCell& row, int index) const;
    // Listing pages of count lines laid out by layout, each with pageLine at its foot; line(i)
    // is asked for when its block is drawn, so one block of texts is held at a time.
    void AddDataPages(const DataListingLayout& layout, const QString& pageLine, int count,
                      const std::function<QString(int)>& line);
    // The same pages from cells that line(i, cells) appends for line i (layout.columnCount of
    // them), drawn plain as DrawDataListingCells draws them.
    struct ListingCells;
    void AddDataPageCells(const DataListingLayout& layout, const QString& pageLine, int count,
                          const std::function<void(int, ListingCells&)>& line);
    // A block of listing lines with four fixed column stops; the colour parts of a line
    // ("RRGGBB") colour its value cells, a bookmarked line ("--> v <--") is bold.
    void DrawDataListing(int x, int y, int width, int height, const QString& title,
                         const QStringList& rows, int c1, int c2, int c3, int c4, int modelCode);
    // A block of n columns whose cells carry their own "[RGBr,g,b]" and "[B]" marks; a title that
    // starts with "##" is drawn regular without its first "#".
    void DrawDataListingRgb(int x, int y, int height, const QString& title, const QStringList& rows,
                            const int* widths, int n, int modelCode);
    // Plain cells, ready for the library: each NUL-terminated in bytes, row after row, columns
    // to a row. Long listings build these directly instead of joining and splitting rows.
    struct ListingCells
    {
        std::string bytes;
        std::vector<int> starts;
        int columns = 0;
        void Add(const char* text, int length)
        {
            starts.push_back(int(bytes.size()));
            bytes.append(text, size_t(length));
            bytes.push_back('\0');
        }
        void Clear()
        {
            bytes.clear();
            starts.clear();
        }
    };
    // The same block as DrawDataListingRgb, every cell regular and black; widths holds one width per
    // column of cells.
    void DrawDataListingCells(int x, int y, int height, const QString& title, const ListingCells& cells,
                              const int* widths);
    // One listing cell at (x, y) in the open text object, in the current face where it can; bytes
    // is a buffer kept across cells.
    void CellOut(HPDF_Page page, float x, float y, QStringView cell, QByteArray* bytes);
    // A listing block's frame, separators and title; the columns' left offsets (n + 1 of them).
    std::vector<int> DrawListingFrame(int x, int y, int height, const QString& title, const int* widths, int n);

    // Summary report of the two-channel display loggers (p1LcdRi family) -------------------------
    // Page 1 the temperature, page 2 the humidity when the logger has it; fonts by the interface
    // language; the data listing of both channels when the settings ask for it. series: the
    // report table's first series (its channel0 and channel1 rows). True when the file was saved.
    bool CreateSummaryReportP1LcdRi(const LoggerEntry& record, const DataSeries& series, const QString& path);
    // The boxes' rows of page 1 (humidityPage false) or of the humidity page.
    QStringList SpecificationRowsP1LcdRi(const LoggerEntry& record, bool humidityPage) const;
    QStringList StatisticsRowsP1LcdRi(const LoggerEntry& record, bool humidityPage) const;
    // Report graph of channel 0 (temperature, with the light band and axis when the logger
    // records light) or channel 1 (humidity).
    void DrawGraphP1LcdRi(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                          int columns, int channel);
    // Listing pages of both channels, and one of their lines (index from 0).
    void AddDataPagesP1LcdRi(const LoggerEntry& record, const DataSeries& series);
    QString FormatDataRowP1LcdRi(const LoggerEntry& record, const DataSeries& series, int index) const;
    // The value labels, light axis, tick dates and value caption of the family's graphs: the
    // temperature axis (with light) or the humidity axis, labelled when the logger has humidity.
    void SetDualChannelAxisTexts(ReportGraphFrame& graph, bool humidityAxis, bool humidityChannel, bool light) const;

    // Summary report of the p1Ri family ------------------------------------------------------
    // Page 1 the first channel; page 2 the second (humidity, or the ambient temperature of a
    // high-temperature logger) for those variants; Chinese or Latin faces by the interface
    // language; the listing of one or two values when the settings ask for it. series: the
    // report table's first series. True when the file was saved.
    bool CreateSummaryReportP1Ri(const LoggerEntry& record, const DataSeries& series, const QString& path);
    QStringList SpecificationRowsP1Ri(const LoggerEntry& record, bool secondPage) const;
    QStringList StatisticsRowsP1Ri(const LoggerEntry& record, bool secondPage) const;
    // Report graph of channel 0 or 1 as a band of each column's lowest and highest value.
    void DrawGraphP1Ri(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                       int columns, int channel);
    void AddDataPagesP1Ri(const LoggerEntry& record, const DataSeries& series);
    QString FormatDataRowP1Ri(const LoggerEntry& record, const DataSeries& series, int index) const;

    // Summary report of the box loggers (Tuvo, Rilo: internal and external sensor) ------------
    // One page with both curves on the graph, the customer's logo, and the listing of both
    // sensors when the settings ask for it. internalRows, externalRows: the report table's first
    // series' internal and external temperature cells. True when the file was saved.
    bool CreateSummaryReportTuvo(const LoggerEntry& record, QList<DataCell> internalRows,
                                 QList<DataCell> externalRows, const QString& path);
    QStringList SpecificationRowsTuvo(const LoggerEntry& record) const;
    QStringList StatisticsRowsTuvo(const LoggerEntry& record) const;
    // The graph of both sensors with their legend; points receives the last curve's column
    // heights (at least columns of them).
    void DrawGraphTuvo(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                       qint32* points, int columns);
    // Listing pages of both sensors, and one of their lines (index from 0).
    void AddDataPagesTuvo(const LoggerEntry& record, QList<DataCell> internalRows, QList<DataCell> externalRows);
    QString FormatDataRowTuvo(const LoggerEntry& record, const DataCell& internalRow, const DataCell& externalRow,
                              int index) const;

    // The summary report of a record by its model code (p1Lcd, p1LcdRi, p1Ri, box loggers); false
    // for a model that has none here.
    bool CreateSummaryReport(const LoggerEntry& record, const DataSeries& series, const QString& path);
    static bool HasSummaryReport(int modelCode);
    // The summary report of records[index] with its listing from the report table's cells of
    // that record alone, worked out without the table's widget (so it may run on a thread of its
    // own); None when the file was saved, else why not.
    enum class SummaryRefusal
    {
        None,
        NotOpen,  // no record at index
        NoReport, // a model without a summary report
        NoData,   // nothing for the report table to list
        NotSaved, // the file could not be written
    };
    SummaryRefusal WriteSummaryReport(const QList<LoggerEntry>& records, int index, const QString& path);

    // Multi-selection validation report ------------------------------------------------------
    // One report over the p1LcdRi loggers of the selection (indexes into loggers, in selection
    // order; the first valid one is the reference). Records of other models are left out and
    // counted. progress, when set, is told (done, total) as the data pages grow; when it answers
    // false the report stops and nothing is written.
    struct MultiSelectionOutcome
    {
        bool saved = false;
        bool stopped = false; // the progress callback asked to stop
        int leftOut = 0;      // selected records of another model
        QString reason;       // why nothing was saved
    };
    using ProgressCallback = std::function<bool(int done, int total)>;
    MultiSelectionOutcome CreateMultiSelectionReport(const QList<int>& selection, const QList<LoggerEntry>& loggers,
                                                     const QString& path, const ProgressCallback& progress = {});
    // The raw data behind that report; false with reason when the file could not be written, or
    // when progress asked to stop (then any earlier file at path stays as it was).
    bool SaveMultiSelectionCsv(const QList<int>& selection, const QList<LoggerEntry>& loggers, const QString& path,
                               int sepIndex, int decIndex, QString* reason = nullptr,
                               const ProgressCallback& progress = {});
    // The report and its raw data, as "Save PDF" writes them: the raw data is written first but
    // takes its place beside the report only once the report is saved, so a stop or a failure
    // leaves both earlier files as they were. progress runs over both.
    struct MultiSelectionFiles
    {
        MultiSelectionOutcome report;
        QString csvPath;
        bool csvSaved = false;
        QString csvReason; // why the raw data was not written beside a saved report
    };
    MultiSelectionFiles CreateMultiSelectionFiles(const QList<int>& selection, const QList<LoggerEntry>& loggers,
                                                  const QString& path, int sepIndex, int decIndex,
                                                  const ProgressCallback& progress = {});
    // Where the CSV of a report saved at pdfPath goes: its folder, its complete base name, ".csv".
    static QString MultiSelectionCsvPath(const QString& pdfPath);
    // Its graph: the band between the low and the high envelope copy (mode 0 temperature, with
    // the light band of a light logger; 1 humidity), on a time axis over windowStart..windowEnd
    // unless the reference model narrows it, and a value axis over lowest..highest, the extremes
    // of every selected logger in the unit of the copies' values.
    void DrawGraphMultiSelection(const LoggerEntry& low, const LoggerEntry& high, int x, int y, int width, int height,
                                 const QString& caption, int columns, int mode, const QDateTime& windowStart,
                                 const QDateTime& windowEnd, double lowest, double highest);
    // Its merged data pages, into the open document; false when no logger takes part.
    bool AddMultiSelectionDataPages(const QList<int>& selection, const QList<LoggerEntry>& loggers,
                                    const ProgressCallback& progress = {});
    // The head line of one column group of those pages.
    static QString MultiSelectionHeader(const QList<MultiSelection::Column>& group);

    // Production documents ------------------------------------------------------------------
    // Each returns whether the document was saved at path.
    bool CreateHeatTreatProtocol(const LoggerEntry& record, const QString& productionRecord, const QString& path);
    bool CreateQualityReport(const LoggerEntry& record, const QString& productionRecord, const QString& path);
    bool CreateStatementOfAccuracy(const QString& deviceName, const QString& serial, const QString& date,
                                   const QString& path, quint16 version);
    bool CreateStatementOfAccuracyForSeries(const QString& deviceName, const QString& serials, const QString& date,
                                            const QString& path);
    // The accuracy table of the statements: a dark head band with white bold text, framed cells of
    // the given widths (count of them), each text centred; rows split at "|", "[B]" bold from that
    // cell on.
    void DrawStatementTable(int x, int y, int height, const QStringList& rows, const int* widths, int count, int size);

    const AppSettings& Settings() const { return *m_settings; }
    // Calls into the library that failed during this object's documents (reported to the debug
    // output; the document stays savable).
    int LibraryErrors() const { return m_libraryErrors; }
    // Why the last save or FixPdfFile wrote nothing, in the system's words ("No space left on
    // device"); empty after one that wrote.
    QString SaveError() const { return m_saveError; }
    int PageCount() const;

    // Picture drawn by DrawCustomerLogo.
    static constexpr char CustomerLogoResource[] = ":/Pictures/CalvirexLogoSquare_2024.jpg";

    const AppSettings* m_settings = nullptr;
    const CjkLabelTable* m_cjkLabels = nullptr;
    HPDF_Doc m_pdf = nullptr;
    HPDF_Page m_page = nullptr;
    HPDF_Page m_firstPage = nullptr;
    HPDF_Page m_secondPage = nullptr;
    HPDF_Font m_fontBold = nullptr;
    HPDF_Font m_fontRegular = nullptr;
    HPDF_Font m_fontFixed = nullptr;
    HPDF_Font m_fontThird = nullptr;
    FontSet m_fontSet = FontSet::Latin;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_linePitch = 10;
    int m_tableTextSize = 8;
    int m_headingSize = 24;
    QStringList m_textList;
    QString m_unit;
    QString m_saveError;

private:
    // The raw data of the set into file (staged for path) and left uncommitted; false with
    // reason, and the writing cancelled, on a refusal, a write error or a stop asked by progress.
    bool WriteMultiSelectionCsv(const MultiSelection::Set& set, CFileWriter::Staged& file, const QString& path,
                                int sepIndex, int decIndex, QString* reason, const ProgressCallback& progress);
    // The page of the heat-treatment protocol and the quality report around the box on the right:
    // configuration table, graph, closing sentence, logo; saved to path. cleaningLink adds the
    // line that leads to the cleaning document.
    bool WriteProductionPage(const LoggerEntry& record, const QString& boxTitle, const QStringList& boxRows,
                             const int (&widths)[4], bool cleaningLink, const QString& path);
    // The statements' frame: set-up, title and the three heading lines ("Device Name: ..." and the
    // two given), returning the third line's base line (-1 without a document); then the
    // device-name line and the sentences from base line y with the certificate link of serial
    // (returns the last base line); then table, footer, logo and saving.
    int BeginStatement(const QString& deviceName, const QString& second, const QString& third);
    int DrawStatementSentences(const QString& deviceName, const QString& serial, int y);
    bool FinishStatement(const QStringList& rows, const int* widths, int x, int height, bool withoutProbe, int top,
                         const QString& path);
    void ShowTextAt(HPDF_Font font, float size, float x, float y, const QString& text);
    // The listing pages' pitch (8), text size (6) and Latin faces, whatever the report's language.
    bool BeginListingPages();
    // The listing's paging: count rows in blocks of the layout's rows, a new page (page line and
    // number) before each page's first block; drawBlock(first row, block on the page) draws one.
    // Stops when a page cannot be added.
    void ForEachListingBlock(const DataListingLayout& layout, const QString& pageLine, int count,
                             const std::function<void(int, int)>& drawBlock);
    static void HPDF_STDCALL OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user);
    // The faces a text may take when the preferred one cannot draw it, best first.
    std::vector<HPDF_Font> OtherFaces(HPDF_Font preferred);
    void AddFace(HPDF_Font face);
    // Fetches the next group of faces a text may take (see PlaceText); false when none is left.
    bool FetchMoreFaces();
    // A text in the preferred face and the others given; complete is false when a character had
    // no face and stands as "?".
    TextPieces PlaceWith(HPDF_Font preferred, const std::vector<HPDF_Font>& others, QStringView text,
                         bool* complete);
    void RegisterChineseFaces();
    void RegisterJapaneseFaces();
    // The Vietnamese faces in the order bold, regular, italic, fetched once per document.
    HPDF_Font VietnameseFace(int which);
    void SetFont(HPDF_Font font, float size);
    void SetFill(HPDF_Page page, float red, float green, float blue);
    // The five LED rings with their centres (EL, L, N, H, EH) and labels; template labels stand
    // on whole points.
    void DrawLedRings(int x, int y, int width, const HPDF_RGBColor (&centres)[5], bool wholeLabels);

    int m_libraryErrors = 0;
    // The library refuses a second registration of the CJK faces in one document.
    bool m_chineseRegistered = false;
    bool m_japaneseRegistered = false;
    bool m_utfEncodings = false;
    HPDF_Font m_vietnameseFaces[3] = {};
    // Every face the document fetched, in that order; the language's faces once fetched.
    std::vector<HPDF_Font> m_faces;
    // OtherFaces' last answer: for which face, and how many faces the document had then.
    std::vector<HPDF_Font> m_others;
    HPDF_Font m_othersOf = nullptr;
    size_t m_othersFrom = 0;
    // Glyph widths (thousandths of the size) of each byte in the single-byte faces measured so far;
    // the Chinese and Japanese faces are measured text by text.
    struct ByteWidths
    {
        HPDF_Font face = nullptr;
        bool multiByte = false;
        std::array<quint16, 256> units {};
    };
    std::vector<ByteWidths> m_byteWidths;
    bool m_embeddedFaces = true;
    // The faces fetched beyond the document's own so far.
    enum class Reach
    {
        Document,
        Language,
        Scripts,
        Embedded,
    };
    Reach m_reach = Reach::Document;
};
