// The PDF writer's frame: pages and footers, the text table's markup, text in the report fonts
// (Chinese, Japanese, Vietnamese), logos and links, saving and post-processing. Every document is
// read back with the poppler tools or from its uncompressed page contents.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cjklabeltable.h"
#include "settings/pdfproducer.h"
#include "pdf/cp1258.h"
#include "pdf/cpdf.h"
#include "pdf/pdfpatches.h"
#include "pdf/pdftextobject.h"
#include "platform/curlopener.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>

using PdfProbe::TextRun;

// Lets a font set be a column of the data tables below and be fetched with QFETCH.
Q_DECLARE_METATYPE(CPdf::FontSet)

namespace {

// Written to the server configuration before each test. The port belongs to the link but not to
// the host name shown under the logo, as makerLogo() checks.
const QString ServerBase = QStringLiteral("https://docs.example:8443");

// Spells out code page bytes. fromHex() skips characters that are not hexadecimal digits, so a
// typing slip gives a shorter array and no error.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The one run of the text; fails the test when there is none or several.
TextRun OneRun(const QString& path, const QString& text)
{
    const QList<TextRun> runs = PdfProbe::FindRuns(path, text);
    // QVERIFY contains a bare return, which does not suit a function returning a value. A warning
    // and a default run go back instead, and the caller's comparisons have to turn that into a
    // failure.
    if (runs.size() != 1) {
        qWarning() << "runs of" << text << ":" << runs.size();
        return {};
    }
    return runs.first();
}

} // namespace

class TestPdfFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesAndFooters();
    void cellMarkup_data();
    void cellMarkup();
    void emptyTitleHasNoBand();
    void fahrenheitUnit();
    void boxLegend_data();
    void boxLegend();
    void faultyValuesKeepTheReport();
    void colorComponents_data();
    void colorComponents();
    void cjkText_data();
    void cjkText();
    void longCjkTextIsWhole_data();
    void longCjkTextIsWhole();
    void cjkDocuments_data();
    void cjkDocuments();
    void vietnameseBytes_data();
    void vietnameseBytes();
    void vietnameseDocument();
    void faceForEachText_data();
    void faceForEachText();
    void longCellsStayInTheirColumn();
    void fixKeepsEverythingElse();
    void patchesAcrossWindows_data();
    void patchesAcrossWindows();
    void savedBytesAreTheLibrarys_data();
    void savedBytesAreTheLibrarys();
    void patchesPassOverNearMisses_data();
    void patchesPassOverNearMisses();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void makerLogo_data();
    void makerLogo();
    void customerLogoAndOpen();

private:
    // Usable once init() has made the folder of the current row.
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Any set other than Chinese loads the Japanese labels, so this is meant for the two CJK sets.
    // The table must be empty beforehand, which init() sees to.
    void LoadLabels(CPdf::FontSet set)
    {
        if (set == CPdf::FontSet::Chinese)
            m_labels.LoadChineseLabels();
        else
            m_labels.LoadJapaneseLabels();
    }

    // Each CPdf gets a pointer to this object, so tests change it before they construct the CPdf.
    AppSettings m_settings;
    CjkLabelTable m_labels;
    // Replaced for each row; dropping the old object deletes its folder together with the files in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and before each row of a data-driven one, so no row
// sees the settings, labels or files of another.
void TestPdfFrame::init()
{
    m_settings = AppSettings();
    // English. Tests about another language set their own number afterwards.
    m_settings.language = 3;
    m_labels.Clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Gives the maker's logo a host to show and link to; makerLogo() overwrites this with its own
    // server.
    TestEnv::WriteServerConfig(ServerBase);
}

void TestPdfFrame::cleanup()
{
    TestEnv::ResetSettings();
    // customerLogoAndOpen() installs a handler that holds a reference to a local list, so it must
    // not outlive that test.
    CUrlOpener::SetHandler({});
}

void TestPdfFrame::pagesAndFooters()
{
    const QString path = Path(QStringLiteral("pages.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    // BeginDocument already adds the first page: the two AddPage calls below bring the count to
    // three.
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    // US Letter in landscape, in points: 11 by 8.5 inches at 72 points each.
    QCOMPARE(pdf.m_pageWidth, 792);
    QCOMPARE(pdf.m_pageHeight, 612);
    QVERIFY(pdf.AddPage());
    QVERIFY(pdf.AddPage());
    QCOMPARE(pdf.PageCount(), 3);
    QVERIFY(pdf.FinishReport(path, 35, 572, 85, 60));
    QCOMPARE(pdf.LibraryErrors(), 0);
    // Finishing the report also lets go of the library's document, so nothing can be drawn
    // afterwards without a new BeginDocument.
    QVERIFY(!pdf.m_pdf);

    const PdfProbe::Info info = PdfProbe::ReadInfo(path);
    QVERIFY(info.ok);
    QCOMPARE(info.pages, 3);
    QCOMPARE(info.pageSize, QSizeF(792, 612));
    // The producer text is overwritten in place in the finished file. The program's title is
    // shorter than the library's text, and the blanks fill up the difference.
    QCOMPARE(info.producer, (ProgramTitle() + QStringLiteral("       ")));

    for (int page = 1; page <= 3; ++page) {
        // OneRun also proves that the footer of a page is drawn once and not repeated on the
        // others.
        const TextRun footer = OneRun(path, QStringLiteral("(p.%1)").arg(page));
        QCOMPARE(footer.page, page);
        QCOMPARE(QPointF(footer.x, footer.y), QPointF(735, 12));
        QCOMPARE(footer.font, QStringLiteral("Courier"));
        QCOMPARE(footer.size, 7.0);
    }
    const QList<PdfProbe::Word> third = PdfProbe::FindWords(path, QStringLiteral("(p.3)"));
    QCOMPARE(third.size(), 1);
    QCOMPARE(third.first().page, 3);
    QVERIFY(qAbs(third.first().left - 735) < 0.5);
    // The bottom edge of 7 point letters lies a little below the base line at 12, by the descent
    // of the face.
    QVERIFY(third.first().bottom > 8 && third.first().bottom <= 12);
}

// A row is split into cells at '|', and the tabs around the cells are not shown. Prefixes in
// square brackets choose the colour and the bold face.
void TestPdfFrame::cellMarkup_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("column"); // 0..4
    QTest::addColumn<int>("row");

    const QColor black(0, 0, 0), red(255, 0, 0), blue(0, 0, 255);
    // [B] lasts to the end of the row but [R] holds for its own cell, which is why the second cell
    // repeats it and the unmarked third one is bold and black.
    const QStringList due { QStringLiteral("[R][B]Calibration due:\t|\t[R][B]05/06/2024|\tx") };
    QTest::newRow("red bold cell") << due << "Calibration due:" << "Courier-Bold" << red << 0 << 0;
    QTest::newRow("red bold value") << due << "05/06/2024" << "Courier-Bold" << red << 1 << 0;
    QTest::newRow("bold stays, black again") << due << "x" << "Courier-Bold" << black << 2 << 0;

    // In a regular row the colour ends with its cell.
    const QStringList highest { QStringLiteral("[RGB1.0,0.0,0.0]Highest:\t\t|\t+25.00") };
    QTest::newRow("colour prefix") << highest << "Highest:" << "Courier" << red << 0 << 0;
    QTest::newRow("next regular cell black") << highest << "+25.00" << "Courier" << black << 1 << 0;

    // In a bold row an [RGB] colour carries on into the next cell, unlike [R] above: "Total" has
    // no prefix and is still blue.
    const QStringList boldColour { QStringLiteral("[B]Type:|[RGB0,0,1]Temp.|Total") };
    QTest::newRow("colour stays in a bold row") << boldColour << "Total" << "Courier-Bold" << blue << 2 << 0;

    // There are five column positions; a sixth cell is drawn at the fifth one, over the cell
    // already there.
    const QStringList six { QStringLiteral("a|b|c|d|e|f") };
    QTest::newRow("fifth column") << six << "e" << "Courier" << black << 4 << 0;
    QTest::newRow("sixth cell at the fifth column") << six << "f" << "Courier" << black << 4 << 0;

    // Components are limited to 0..1: 2 becomes 1 and -1 becomes 0, which is plain red.
    QTest::newRow("colour clamped") << QStringList { "[RGB2,0,-1]x" } << "x" << "Courier" << red << 0 << 0;
    // A closed prefix with unreadable numbers is still removed from the text.
    QTest::newRow("unreadable colour is black") << QStringList { "[RGBred]Bad" } << "Bad" << "Courier" << black << 0 << 0;
    QTest::newRow("unclosed colour is text") << QStringList { "[RGB1,0" } << "[RGB1,0" << "Courier" << black << 0 << 0;
    QTest::newRow("third row") << QStringList { "a", "b", "Device Name:\t\t|\tLS8A0001" }
                               << "LS8A0001" << "Courier" << black << 1 << 2;
}

void TestPdfFrame::cellMarkup()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, cell);
    QFETCH(QString, font);
    QFETCH(QColor, fill);
    QFETCH(int, column);
    QFETCH(int, row);

    const QString path = Path(QStringLiteral("markup.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    // 60, 70, 80 and 90 are column widths, not positions; the offsets below are their running
    // sums.
    pdf.DrawTextTable(40, 500, 400, 100, QStringLiteral("Alarms"), rows, 60, 70, 80, 90, 17);
    QVERIFY(pdf.SaveDocument(path, false));
    QCOMPARE(pdf.LibraryErrors(), 0);

    const TextRun run = OneRun(path, cell);
    QCOMPARE(run.font, font);
    QCOMPARE(run.size, 8.0);
    // An exact comparison works because the expected colours use just 0 and 255, which convert to
    // 0.0 and 1.0 without rounding.
    QCOMPARE(QColor::fromRgbF(run.red, run.green, run.blue), fill);
    // 0, then 60, 60 + 70 = 130, 130 + 80 = 210 and 210 + 90 = 300.
    const int offsets[5] = { 0, 60, 130, 210, 300 };
    // Text starts 4 points to the right of its column's edge.
    QCOMPARE(run.x, 40.0 + offsets[column] + 4);
    // The first base line lies 18 points below the top of the frame and rows follow 8 points
    // apart: the third row stands at 500 - 18 - 16 = 466.
    QCOMPARE(run.y, 500.0 - 18 - 8 * row);
}

void TestPdfFrame::emptyTitleHasNoBand()
{
    const QString path = Path(QStringLiteral("titles.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    pdf.DrawTextTable(40, 500, 300, 60, QStringLiteral("Titled"), { QStringLiteral("first") }, 100, 0, 0, 0, 17);
    pdf.DrawTextTable(40, 300, 300, 60, QString(), { QStringLiteral("second") }, 100, 0, 0, 0, 17);
    QVERIFY(pdf.SaveDocument(path, false));

    const QByteArray raw = PdfProbe::Raw(path);
    // The grey band behind a title is 11 points high. The negative height makes the rectangle hang
    // down from the table's top edge.
    QVERIFY(raw.contains("0.9 0.9 0.9 rg\n40 500 300 -11 re"));
    QVERIFY(!raw.contains("40 300 300 -11 re"));
    // One grey fill in the whole file, so the table without a title did not draw its band anywhere
    // else either.
    QCOMPARE(raw.count("0.9 0.9 0.9 rg"), 1);
    // The frames and the one column line of each box.
    QVERIFY(raw.contains("40 500 300 -60 re"));
    QVERIFY(raw.contains("40 300 300 -60 re"));
    // The column line starts at 300 - 11 = 289 although this table has no band: the room for the
    // title is kept, and so the first row stays 18 points below the top in both tables.
    QVERIFY(raw.contains("140 289 m\n140 240 l"));
    QCOMPARE(OneRun(path, QStringLiteral("first")).y, 482.0);
    QCOMPARE(OneRun(path, QStringLiteral("second")).y, 282.0);
    const TextRun title = OneRun(path, QStringLiteral("Titled"));
    // 4 points in from the left edge and 9 below the top.
    QCOMPARE(QPointF(title.x, title.y), QPointF(44, 491));
    QCOMPARE(title.font, QStringLiteral("Courier-Bold"));
    QCOMPARE(title.size, 10.0);
}

void TestPdfFrame::fahrenheitUnit()
{
    // Must be set before the CPdf is constructed, since the unit is already expected right after
    // construction.
    m_settings.modeCelsius = false;
    const QString path = Path(QStringLiteral("fahrenheit.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QCOMPARE(pdf.m_unit, QString::fromUtf8("°F"));
    // Temperatures are passed in hundredths of a degree Celsius: 2550 is 25.50, and 25.50 * 1.8 +
    // 32 = 77.90.
    QCOMPARE(pdf.FormatTemperature(2550), QStringLiteral("+77.90"));
    // -40 is the same on both scales, so this checks the sign and the four decimals but says
    // nothing about conversion.
    QCOMPARE(pdf.FormatValue4Dec(-40), QStringLiteral("-40.0000"));
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    pdf.DrawTextTable(40, 500, 300, 60, QStringLiteral("Stats"),
                      { QStringLiteral("Highest:\t|\t") + pdf.FormatTemperature(2550) + pdf.m_unit }, 100, 0, 0, 0, 17);
    QVERIFY(pdf.SaveDocument(path, false));
    // In the page contents the degree sign is the byte B0, written as the octal escape 260.
    QVERIFY(PdfProbe::ContainsRaw(path, "(+77.90\\260F) Tj"));
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path), QString::fromUtf8("Highest: +77.90°F")));

    m_settings.modeCelsius = true;
    QCOMPARE(CPdf(&m_settings, &m_labels).m_unit, QString::fromUtf8("°C"));
}

// The legend needs both the "Description:" title and model code 33; the second and third rows each
// change one of the two.
void TestPdfFrame::boxLegend_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<bool>("legend");

    QTest::newRow("box logger") << "Description: cold room" << 33 << true;
    QTest::newRow("other model") << "Description: cold room" << 17 << false;
    QTest::newRow("other title") << "Graph" << 33 << false;
}

void TestPdfFrame::boxLegend()
{
    QFETCH(QString, title);
    QFETCH(int, modelCode);
    QFETCH(bool, legend);

    m_settings.curveLogPdfColor = QColor(255, 0, 0);
    m_settings.curveLogPdfWidth = 2;
    // 128 of 255 is about 0.502, which reaches the page as 0.5.
    m_settings.curveLog2PdfColor = QColor(0, 128, 0);
    m_settings.curveLog2PdfWidth = 3;
    const QString path = Path(QStringLiteral("legend.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    pdf.DrawTextTable(35, 400, 722, 200, title, {}, 0, 0, 0, 0, modelCode);
    QVERIFY(pdf.SaveDocument(path, false));

    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("Internal:")).size(), legend ? 1 : 0);
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("External:")).size(), legend ? 1 : 0);
    // The line samples are checked only where a legend is expected.
    if (!legend)
        return;
    // The legend stands on the title's base line, 9 points below the top: 400 - 9 = 391.
    QCOMPARE(QPointF(OneRun(path, QStringLiteral("Internal:")).x, OneRun(path, QStringLiteral("Internal:")).y),
             QPointF(485, 391));
    const QByteArray raw = PdfProbe::Raw(path);
    // y - (pitch + 1) / 2 in integers: 400 - 5.
    QVERIFY(raw.contains("1 0 0 RG\n2 w\n545 395 m\n585 395 l\nS\n[] 0 d"));
    // Each sample is 40 points long and has its own curve's colour and width. The empty dash
    // pattern after it brings back solid lines for whatever is drawn next.
    QVERIFY(raw.contains("0 0.5 0 RG\n3 w\n695 395 m\n735 395 l\nS\n[] 0 d"));
}

void TestPdfFrame::faultyValuesKeepTheReport()
{
    // Values the library refuses would otherwise fail the whole save.
    m_settings.curveLogPdfWidth = -3;
    // Line widths are limited to 0..100: this one is written as 100 and the -3 above as 0, see the
    // raw contents below.
    m_settings.curveLog2PdfWidth = 1000;
    const QString path = Path(QStringLiteral("faulty.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    // Model code 33 and the title bring in the legend, which is what uses the two faulty widths.
    pdf.DrawTextTable(35, 400, 722, 200, QStringLiteral("Description: x"), { QStringLiteral("[RGB2,0,-1]x") },
                      0, 0, 0, 0, 33);
    // No text object is open here. ShowText must drop the text itself, because the library would
    // refuse the call and record an error.
    pdf.ShowText(pdf.m_page, QStringLiteral("outside a text object"));
    // None of the values so far got as far as a refusal by the library; they were corrected or
    // dropped before the call.
    QCOMPARE(pdf.LibraryErrors(), 0);

    // A refused call of a later drawing costs that drawing only.
    HPDF_Page_SetLineWidth(pdf.m_page, -5);
    // This call bypasses CPdf, so the library does refuse it. The error is counted, and saving
    // must work all the same.
    QCOMPARE(pdf.LibraryErrors(), 1);
    QVERIFY(pdf.SaveDocument(path, true));

    const QByteArray raw = PdfProbe::Raw(path);
    QVERIFY(raw.contains("0 w\n545 395 m"));
    QVERIFY(raw.contains("100 w\n695 395 m"));
    QVERIFY(!raw.contains("(outside a text object)"));
    QCOMPARE(OneRun(path, QStringLiteral("x")).red, 1.0);
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 1);
}

// Components of 0..255 become fractions with two decimals: 3 / 255 = 0.0118 gives 0.01 and 1 / 255
// = 0.0039 gives 0. Values outside the range are limited first, so 300 counts as 255.
void TestPdfFrame::colorComponents_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<float>("expected");

    QTest::newRow("255") << 255 << 1.0f;
    QTest::newRow("128") << 128 << 0.5f;
    QTest::newRow("1") << 1 << 0.0f;
    QTest::newRow("3") << 3 << 0.01f;
    QTest::newRow("above range") << 300 << 1.0f;
    QTest::newRow("below range") << -4 << 0.0f;
}

void TestPdfFrame::colorComponents()
{
    QFETCH(int, component);
    QFETCH(float, expected);
    QCOMPARE(CPdf::ColorComponent(component), expected);
}

void TestPdfFrame::cjkText_data()
{
    QTest::addColumn<CPdf::FontSet>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The whole text in the code page: a label keeps its value, a value its blanks.
    const CPdf::FontSet cn = CPdf::FontSet::Chinese, jp = CPdf::FontSet::Japanese;
    // Three characters give six bytes. The traditional forms are encoded as they stand and not
    // turned into simplified ones.
    QTest::newRow("cn label") << cn << QString::fromUtf8("序列號") << Hex("D0F2C1D0CC96");
    QTest::newRow("cn label with value") << cn << QString::fromUtf8("序列號: 123") << Hex("D0F2C1D0CC963A20") + "123";
    QTest::newRow("cn value line") << cn << QString::fromUtf8("描述: Cold room") << Hex("C3E8CAF63A20") + "Cold room";
    QTest::newRow("cn simplified label") << cn << QString::fromUtf8("设备名称:") << Hex("C9E8B1B8C3FBB3C63A");
    // The degree sign takes two bytes in this code page, A1E3, while the C after it stays a single
    // ASCII byte.
    QTest::newRow("cn unlabelled celsius") << cn << QString::fromUtf8("-12.50°C") << "-12.50" + Hex("A1E343");
    QTest::newRow("cn unlabelled fahrenheit") << cn << QString::fromUtf8("+77.90°F") << "+77.90" + Hex("A1E346");
    // The run of blanks must survive unshortened.
    QTest::newRow("cn placeholder") << cn << QStringLiteral("xx          012") << QByteArray("xx          012");
    // Single bytes and two-byte characters alternate here, so a mistake in stepping from one
    // character to the next would show in what follows.
    QTest::newRow("cn latin letters") << cn << QString::fromUtf8("xx0\u00e912漢x") << "xx0" + Hex("A8A6") + "12" + Hex("9D68") + "x";
    QTest::newRow("cn other text") << cn << QStringLiteral("(p.3)") << QByteArray("(p.3)");
    // A character missing from the code page becomes one question mark, and the text after it is
    // kept.
    QTest::newRow("cn not in the code page") << cn << QString::fromUtf8("ก1") << QByteArray("?1");
    QTest::newRow("jp serial") << jp << QStringLiteral("LS8A0001") << QByteArray("LS8A0001");
    QTest::newRow("jp label L") << jp << QStringLiteral("L:") << Hex("4C3A");
    // The same degree sign is 818B in the Japanese code page.
    QTest::newRow("jp celsius") << jp << QString::fromUtf8("21.00°C") << "21.00" + Hex("818B43");
    QTest::newRow("jp value line") << jp << QString::fromUtf8("概要: Lab 2") << Hex("8A5497763A20") + "Lab 2";
    QTest::newRow("jp summer time") << jp << QString::fromUtf8("GMT:+09:00 サマータイム")
                                    << "GMT:+09:00 " + Hex("8354837D815B835E83438380");
}

void TestPdfFrame::cjkText()
{
    QFETCH(CPdf::FontSet, set);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    LoadLabels(set);
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(set));
    // Compared as spaced hexadecimal digits so that a failure shows readable bytes.
    QCOMPARE(pdf.EncodeText(text).toHex(' '), bytes.toHex(' '));
}

void TestPdfFrame::longCjkTextIsWhole_data()
{
    QTest::addColumn<CPdf::FontSet>("set");
    QTest::addColumn<QString>("text");
    // Bytes in the code page, not characters: the first row has 204 characters and 206 bytes.
    QTest::addColumn<int>("length");

    // Label (4 bytes), ": " and a long value: nothing is cut.
    QTest::newRow("cn long value") << CPdf::FontSet::Chinese
                                   << QString::fromUtf8("描述: ") + QString(200, QLatin1Char('a')) << 206;
    // 6 + 120 bytes, then "é" (two bytes in the code page) and "b".
    QTest::newRow("cn pair past 128") << CPdf::FontSet::Chinese
                                      << QString::fromUtf8("描述: ") + QString(120, QLatin1Char('a'))
                                             + QString::fromUtf8("éb")
                                      << 129;
    // 122 bytes of the first word and its blank, then six two-byte characters.
    QTest::newRow("jp label past 128") << CPdf::FontSet::Japanese
                                       << QStringLiteral("GMT:") + QString(117, QLatin1Char('0'))
                                              + QString::fromUtf8(" サマータイム")
                                       << 134;
}

void TestPdfFrame::longCjkTextIsWhole()
{
    QFETCH(CPdf::FontSet, set);
    QFETCH(QString, text);
    QFETCH(int, length);

    LoadLabels(set);
    const QString path = Path(QStringLiteral("long.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(set));
    const QByteArray bytes = pdf.EncodeText(text);
    // In the second row the two bytes of "é" are the 127th and 128th and "b" is the 129th, so a
    // cut at 128 bytes would lose a letter there and far more in the other two rows.
    QCOMPARE(bytes.size(), length);
    {
        // The braces end the text object before the document is saved. The text must be shown
        // while it is open, since ShowText drops text outside one.
        PdfTextObject object(pdf.m_page, 40, 300);
        HPDF_Page_SetFontAndSize(pdf.m_page, pdf.m_fontRegular, 8);
        pdf.ShowText(pdf.m_page, text);
    }
    QVERIFY(pdf.SaveDocument(path, false));
    QCOMPARE(pdf.LibraryErrors(), 0);
    // Looks for the complete byte string in the page, so a text that was encoded whole but shown
    // in part would fail.
    QVERIFY(PdfProbe::ContainsRaw(path, PdfProbe::HexText(bytes)));
}

void TestPdfFrame::cjkDocuments_data()
{
    QTest::addColumn<CPdf::FontSet>("set");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("hex");

    // 90ms-RKSJ-H and GBK-EUC-H are the PDF standard's predefined horizontal encodings for
    // Shift-JIS and GBK. The hexadecimal digits are the cell's bytes: 4C 53 38 41 is "LS8A".
    QTest::newRow("japanese") << CPdf::FontSet::Japanese << "LS8A0001" << "MS-Mincho" << "90ms-RKSJ-H"
                              << QByteArray("<4C53384130303031>");
    QTest::newRow("chinese") << CPdf::FontSet::Chinese << QString::fromUtf8("-12.50°C") << "SimSun"
                             << "GBK-EUC-H" << QByteArray("<2D31322E3530A1E343>");
}

void TestPdfFrame::cjkDocuments()
{
    QFETCH(CPdf::FontSet, set);
    QFETCH(QString, cell);
    QFETCH(QString, font);
    QFETCH(QString, encoding);
    QFETCH(QByteArray, hex);

    LoadLabels(set);
    const QString path = Path(QStringLiteral("cjk.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(set));
    // The "x" fills the first column, so the cell under test is drawn in the second.
    pdf.DrawTextTable(40, 500, 300, 60, QString(), { QStringLiteral("x|") + cell }, 100, 0, 0, 0, 17);
    QVERIFY(pdf.FinishReport(path, 35, 572, 85, 60));
    QCOMPARE(pdf.LibraryErrors(), 0);

    bool found = false;
    // Only the start of the name is compared, so a style added to it does not matter; the encoding
    // has to match exactly.
    for (const PdfProbe::Font& f : PdfProbe::Fonts(path))
        found = found || (f.name.startsWith(font) && f.encoding == encoding);
    QVERIFY2(found, qPrintable(font + QLatin1Char('/') + encoding));
    QVERIFY(PdfProbe::ContainsRaw(path, hex + " Tj"));
    // Trimmed because the title is padded with blanks in the file.
    QCOMPARE(PdfProbe::ReadInfo(path).producer.trimmed(), ProgramTitle());
}

// Windows-1258 has single bytes for letters with a circumflex, breve or horn, but the tone marks
// are separate bytes that follow the letter. A letter with both therefore becomes two bytes.
void TestPdfFrame::vietnameseBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << "Max:" << QByteArray("Max:");
    QTest::newRow("precomposed in the code page") << QString::fromUtf8("đâ") << Hex("F0E2");
    // The letter with circumflex is E2 and the acute tone EC.
    QTest::newRow("circumflex and acute") << QString::fromUtf8("ấ") << Hex("E2EC");
    // The circumflex stays with the letter (EA) and the dot below follows as the tone (F2),
    // whichever order Unicode takes the marks apart in.
    QTest::newRow("dot below after circumflex") << QString::fromUtf8("ệ") << Hex("EAF2");
    QTest::newRow("horn and hook") << QString::fromUtf8("Ử") << Hex("DDD2");
    // The same letter as two rows above, typed as "a" and two combining marks, must give the same
    // bytes.
    QTest::newRow("typed decomposed") << QString::fromUtf8("a\u0302\u0301") << Hex("E2EC");
    QTest::newRow("dong sign") << QString::fromUtf8("₫") << Hex("FE");
    QTest::newRow("degree") << QString::fromUtf8("°C") << Hex("B043");
    // Each character missing from the code page gives one question mark.
    QTest::newRow("not in the code page") << QString::fromUtf8("漢ř") << QByteArray("??");
}

void TestPdfFrame::vietnameseBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1258::Encode(text).toHex(' '), bytes.toHex(' '));
}

void TestPdfFrame::vietnameseDocument()
{
    // LanguageFontSet() goes by this number, so it is set before the call.
    m_settings.language = 11;
    const QString path = Path(QStringLiteral("vietnamese.pdf"));
    const QString label = QString::fromUtf8("Nhiệt độ tối đa:");
    CPdf pdf(&m_settings, &m_labels);
    QCOMPARE(pdf.LanguageFontSet(), CPdf::FontSet::Vietnamese);
    QVERIFY(pdf.BeginDocument(pdf.LanguageFontSet()));
    pdf.DrawTextTable(40, 500, 300, 60, QString(), { label + QStringLiteral("\t|\t+25.00") }, 150, 0, 0, 0, 17);
    QVERIFY(pdf.FinishReport(path, 35, 572, 85, 60));
    QCOMPARE(pdf.LibraryErrors(), 0);

    // The label above is composed, while text taken from a PDF may carry the tone marks as
    // separate characters. Bringing it to the composed form makes the two comparable.
    const QString text = PdfProbe::Text(path).normalized(QString::NormalizationForm_C);
    QVERIFY2(text.contains(label), qPrintable(text));
}

void TestPdfFrame::faceForEachText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<CPdf::FontSet>("set");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("runs"); // face and bytes of each run, in order

    const CPdf::FontSet latin = CPdf::FontSet::Latin;
    // Builds an expected entry in the form faceForEachText() makes from the file: face, one blank,
    // bytes in hexadecimal.
    const auto run = [](const char* face, const QByteArray& bytes) {
        return QString::fromLatin1(face) + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex());
    };
    // A Latin report keeps figures and Latin words in its own face; the rest goes to the faces of
    // the language, each stretch whole.
    QTest::newRow("Chinese label in a Latin report")
        << 0 << latin << QString::fromUtf8("设备名称: Cold room 4")
        << QStringList { run("SimSun", Hex("C9E8B1B8C3FBB3C6")), run("Courier", ": Cold room 4") };
    // The literal is split after B0 because a C++ hex escape takes in all the hexadecimal digits
    // that follow, and the C would become part of it.
    QTest::newRow("Japanese words around Latin signs")
        << 9 << latin << QString::fromUtf8("温度 -40°C")
        << QStringList { run("MS-Mincho", Hex("89B79378")), run("Courier", QByteArray(" -40\xB0" "C")) };
    // B9 is the Polish letter in Windows-1250; in Windows-1252 the same byte would be a raised 1.
    QTest::newRow("Polish in the same face, Central European code page")
        << 7 << latin << QString::fromUtf8("Nazwa urządzenia:")
        << QStringList { run("Courier", "Nazwa urz\xB9" "dzenia:") };
    // The embedded face of Courier's metrics takes the whole text, each letter with its marks one
    // glyph; its run shows glyph numbers, so the face is named and the text read back.
    QTest::newRow("Vietnamese in the embedded face of the same metrics")
        << 11 << latin << QString::fromUtf8("Tên thiết bị:") << QStringList { QStringLiteral("LiberationMono") };
    // The dash (96) and the euro sign (80) are in the range where Windows-1252 differs from
    // Latin-1.
    QTest::newRow("German in Windows-1252") << 2 << latin << QString::fromUtf8("Größe – 5 €")
                                            << QStringList { run("Courier", "Gr\xF6\xDF" "e \x96 5 \x80") };
    // Figures and the degree sign stay in the Chinese face too, so the cell is one run and not
    // three as in a Latin report.
    QTest::newRow("a Chinese report keeps its own face") << 0 << CPdf::FontSet::Chinese
                                                          << QString::fromUtf8("温度 25°C")
                                                          << QStringList { run("SimSun", Hex("CEC2B6C8203235A1E343")) };
    // A user's text in any script: beyond the language's faces, those of every script.
    QTest::newRow("Cyrillic in the same face, Cyrillic code page")
        << 4 << latin << QString::fromUtf8("Ж-1") << QStringList { run("Courier", "\xC6-1") };
    // The whole word changes face, not just its accented letter. The rest returns to the report's
    // own face and takes the blank between the words along.
    QTest::newRow("Latin accents in a Japanese report, the word whole in the Latin face")
        << 9 << CPdf::FontSet::Japanese << QString::fromUtf8("Entrepôt Nord")
        << QStringList { run("Courier", "Entrep\xF4t"), run("MS-Mincho", " Nord") };
    QTest::newRow("Simplified Chinese in a Japanese report") << 9 << CPdf::FontSet::Japanese
                                                            << QString::fromUtf8("冷库")
                                                            << QStringList { run("SimSun", Hex("C0E4BFE2")) };
    // The first two characters alone could be Chinese; the kana after them decide for the Japanese
    // face, and the text stays in one run.
    QTest::newRow("kana in a Latin report, in the Japanese face")
        << 3 << latin << QString::fromUtf8("冷蔵ロガー") << QStringList { run("MS-Mincho", Hex("97E291A0838D834B815B")) };
    // With no face to draw it, the character becomes a question mark in the report's own face and
    // the rest of the text is kept.
    QTest::newRow("a letter no face has") << 4 << latin << QString::fromUtf8("한 1")
                                          << QStringList { run("Courier", "? 1") };
}

// Each text goes to a face that can draw it, as the file shows.
void TestPdfFrame::faceForEachText()
{
    QFETCH(int, language);
    QFETCH(CPdf::FontSet, set);
    QFETCH(QString, cell);
    QFETCH(QStringList, runs);
    m_settings.language = language;
    const QString path = Path(QStringLiteral("faces.pdf"));
    // These reports are drawn without a label table, so the choice of face cannot depend on one.
    CPdf pdf(&m_settings, nullptr);
    QVERIFY(pdf.BeginDocument(set));
    pdf.DrawTextTable(40, 500, 300, 60, QString(), { QStringLiteral("x|") + cell }, 100, 0, 0, 0, 17);
    QVERIFY(pdf.SaveDocument(path, false));
    QCOMPARE(pdf.LibraryErrors(), 0);

    QStringList shown;
    for (const PdfProbe::TextRun& r : PdfProbe::TextRuns(path)) {
        // Keeps the first row's base line, 500 - 18 = 482, and drops the "x" of the first column:
        // the second column's text starts at 40 + 100 + 4 = 144.
        if (r.y != 482 || r.x < 144)
            continue;
        // An embedded subset's name has a tag and a '+' in front of the face. Without a '+' the
        // section is empty and the entry gets its bytes added.
        const QString embedded = r.font.section(QLatin1Char('+'), 1);
        shown << (embedded.isEmpty() ? r.font + QLatin1Char(' ') + QString::fromLatin1(r.bytes.toHex()) : embedded);
    }
    QCOMPARE(shown, runs);
    // An expected entry without a blank names an embedded face, whose bytes are glyph numbers; the
    // text itself is checked here instead.
    if (runs.size() == 1 && !runs.first().contains(QLatin1Char(' ')))
        QVERIFY(PdfProbe::Text(path).contains(cell));
}

// A label wider than its column is narrowed to end before the next one; a title to the frame.
void TestPdfFrame::longCellsStayInTheirColumn()
{
    const QString path = Path(QStringLiteral("long.pdf"));
    CPdf pdf(&m_settings, nullptr);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    pdf.DrawTextTable(40, 500, 215, 60, QStringLiteral("Alarme (Zeit über / unter Alarmgrenzen) und mehr"),
                      { QStringLiteral("Intervalle de mesure :\t|\t00:01:00"), QStringLiteral("Court :\t|\t5") }, 100,
                      0, 0, 0, 17);
    QVERIFY(pdf.SaveDocument(path, false));
    QCOMPARE(pdf.LibraryErrors(), 0);

    // The words standing on a base line.
    const auto line = [&](double baseLine) {
        // Takes words whose box crosses the height 2 points above the base line. Rows are 8 points
        // apart, so their neighbours stay out.
        QList<PdfProbe::Word> words;
        for (const PdfProbe::Word& w : PdfProbe::Words(path))
            if (w.bottom < baseLine + 2 && w.top > baseLine + 2)
                words << w;
        return words;
    };
    const QList<PdfProbe::Word> first = line(482);
    QStringList texts;
    for (const PdfProbe::Word& w : first)
        texts << w.text;
    // All the words are still there: the label was narrowed, not cut.
    QCOMPARE(texts, QStringList({ "Intervalle", "de", "mesure", ":", "00:01:00" }));
    // The label ends at 139 at the latest, one point before the second column begins at 140.
    QVERIFY2(first.at(3).right <= 40 + 100 - 1, qPrintable(QString::number(first.at(3).right)));
    // The value keeps its usual place, 4 points into the second column.
    QCOMPARE(first.at(4).left, 40.0 + 100 + 4);
    // A label that fits keeps its size: "Court :" is 7 Courier letters of 4.8 points.
    const QList<PdfProbe::Word> second = line(474);
    QCOMPARE(second.at(1).right - second.at(0).left, 7 * 4.8);

    // The title's base line, 500 - 9.
    const QList<PdfProbe::Word> title = line(491);
    QCOMPARE(title.first().text, QStringLiteral("Alarme"));
    QCOMPARE(title.last().text, QStringLiteral("mehr"));
    // The frame's right edge is at 255, so the title has to end by 253.
    QVERIFY2(title.last().right <= 40 + 215 - 2, qPrintable(QString::number(title.last().right)));
}

void TestPdfFrame::fixKeepsEverythingElse()
{
    const QString path = Path(QStringLiteral("fix.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    // "Elapsed" stands here twice, as title and as cell, next to an accented letter and a degree
    // sign that the fix has to leave alone.
    pdf.DrawTextTable(40, 500, 500, 60, QStringLiteral("Elapsed"),
                      { QString::fromUtf8("Elapsed|Température|+21.00°C") }, 100, 100, 0, 0, 17);
    // Puts binary image data into the file, which a careless replacement could damage.
    pdf.DrawCustomerLogo(600, 300);
    // Saved without post-processing, so that FixPdfFile() below still has all its work to do.
    QVERIFY(pdf.SaveDocument(path, false));

    const QByteArray before = PdfProbe::Raw(path);
    QVERIFY(before.contains(PdfProducer::LibraryText()));
    QVERIFY(before.contains("\\260"));
    QCOMPARE(PdfProbe::Images(path).size(), 1);

    QVERIFY(pdf.FixPdfFile(path));
    const QByteArray after = PdfProbe::Raw(path);
    // The cross-reference table holds byte offsets, so a fix that changed the length would break
    // the file.
    QCOMPARE(after.size(), before.size());

    // Every changed byte lies inside an "Elapsed" or the producer text.
    QList<QPair<qsizetype, qsizetype>> allowed;
    for (const QByteArray& text : { QByteArray("Elapsed"), PdfProducer::LibraryText() }) {
        for (qsizetype at = before.indexOf(text); at >= 0; at = before.indexOf(text, at + 1))
            allowed.append({ at, at + text.size() });
    }
    // The title, the cell and one producer text.
    QCOMPARE(allowed.size(), 3);
    int changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before.at(i) == after.at(i))
            continue;
        ++changed;
        bool inside = false;
        for (const auto& range : allowed)
            inside = inside || (i >= range.first && i < range.second);
        QVERIFY2(inside, qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
    // Without this, a fix that did nothing would pass the loop above.
    QVERIFY(changed > 0);
    QCOMPARE(PdfProbe::ReadInfo(path).producer, QString::fromLatin1(PdfProducer::ProgramText()));
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("ELAPSED")).size(), 2);
    QCOMPARE(PdfProbe::Images(path).size(), 1);
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path), QString::fromUtf8("Température +21.00°C")));
}

void TestPdfFrame::patchesAcrossWindows_data()
{
    // Window sizes in bytes. "Elapsed" has 7 letters, so windows of 1 and 3 can never hold it
    // whole.
    QTest::addColumn<qint64>("window");
    // Windows shorter than a text, ending inside one, and larger than the file.
    for (qint64 window : { 1, 3, 7, 8, 29, 4096 })
        QTest::newRow(qPrintable(QString::number(window))) << window;
}

// A saved report is looked through a window at a time: a text across two windows is patched once,
// and the patches are those of the whole file read at once.
void TestPdfFrame::patchesAcrossWindows()
{
    QFETCH(qint64, window);
    const QByteArray producer = PdfProducer::LibraryText();
    // Two words without a gap (0 and 7), five bytes of " (x) " up to the producer text at 19, an
    // incomplete word that must stay, and a last word ending with the file.
    const QByteArray bytes = "ElapsedElapsed (x) " + producer + " Elapse Elapsed";
    const QString path = Path(QStringLiteral("patches.pdf"));
    TestEnv::WriteFile(path, bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<PdfPatches::Patch> patches;
    QVERIFY(PdfPatches::Find(file, &patches, window));
    QList<qint64> offsets;
    for (const PdfPatches::Patch& patch : std::as_const(patches))
        offsets << patch.offset;
    // The order in which the patches are found is left open; only their places are compared.
    std::sort(offsets.begin(), offsets.end());
    // 19 bytes before the producer text, the text itself, and the 8 bytes of " Elapse ".
    const qint64 tail = 19 + producer.size() + 8;
    QCOMPARE(offsets, (QList<qint64> { 0, 7, 19, tail }));
    QByteArray patched = bytes;
    // A patch is as long as what it replaces, so the offsets of the others stay valid.
    for (const PdfPatches::Patch& patch : std::as_const(patches))
        patched.replace(patch.offset, patch.bytes.size(), patch.bytes);
    QCOMPARE(patched, "ELAPSEDELAPSED (x) " + PdfProducer::ProgramText() + " Elapse ELAPSED");

    // The same bytes patched as they are written, a piece of this size at a time.
    QByteArray written;
    QByteArray pending;
    // Runs up to and including the size, because a piece that ends exactly at the end is not yet
    // marked as last. With 14 bytes and pieces of 7, an empty third piece at 14 brings the mark.
    for (qsizetype at = 0; at <= bytes.size(); at += window) {
        pending += bytes.mid(at, window);
        const bool last = at + window > bytes.size();
        // Patches the buffer in place and returns how many leading bytes are finished. The
        // remainder may be the beginning of a text and waits for the next piece; with the last
        // piece nothing may stay behind.
        const qsizetype final = PdfPatches::PatchPiece(pending.data(), pending.size(), last);
        written += pending.left(final);
        pending.remove(0, final);
    }
    QCOMPARE(written, patched);
}

void TestPdfFrame::savedBytesAreTheLibrarys_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("postProcess");
    // One page, and a file of several megabytes written in parts, texts across the parts' ends.
    QTest::newRow("one page") << 1 << true;
    QTest::newRow("one page, as drawn") << 1 << false;
    QTest::newRow("long") << 60 << true;
    QTest::newRow("long, as drawn") << 60 << false;
}

// A saved report holds the bytes the library writes for the document, with the post-pass's
// patches where it is post-processed: nothing lost, doubled or moved where the bytes reach the
// file in parts.
void TestPdfFrame::savedBytesAreTheLibrarys()
{
    QFETCH(int, pages);
    QFETCH(bool, postProcess);
    // Used for both documents, so they differ only in the way they are saved.
    const auto draw = [&](CPdf& pdf) {
        QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
        QStringList rows;
        // Each row holds the word five times: once in the first cell, three times in the second,
        // once in the third.
        for (int i = 0; i < 50; ++i)
            rows << QStringLiteral("%1 Elapsed|ElapsedElapsedElapsed %1|+21.00\u00b0C Elapsed").arg(i);
        pdf.DrawTextTable(40, 560, 700, 540, QStringLiteral("Elapsed"), rows, 60, 250, 200, 0, 17);
        // Then pages with a listing's worth of cells each, in tables over one another.
        for (int p = 1; p < pages; ++p) {
            pdf.AddPage();
            for (int k = 0; k < 20; ++k)
                pdf.DrawTextTable(40, 560, 700, 540, QStringLiteral("Elapsed %1").arg(k), rows, 60, 250, 200, 0, 17);
        }
    };
    const QString path = Path(QStringLiteral("saved.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    draw(pdf);
    QVERIFY(pdf.SaveDocument(path, postProcess));

    const QString libraryPath = Path(QStringLiteral("library.pdf"));
    CPdf library(&m_settings, &m_labels);
    draw(library);
    // The reference file comes straight from the library, without CPdf's way of saving.
    QCOMPARE(HPDF_SaveToFile(library.m_pdf, QFile::encodeName(libraryPath).constData()), HPDF_STATUS(HPDF_OK));
    // SaveDocument() is not called for this one, so its document is given up explicitly.
    library.DiscardDocument();
    QByteArray expected = PdfProbe::Raw(libraryPath);
    // More than 3 MiB for the long document makes sure that it is large enough to be written in
    // parts.
    QVERIFY(expected.size() > (pages > 1 ? 3 << 20 : 1000));
    // The reference is patched in memory in one go, while the saved report was patched on its way
    // to the file.
    if (postProcess)
        CPdf::FixPdfBytes(&expected);
    QCOMPARE(PdfProbe::Raw(path), expected);
    if (pages == 1) {
        const QString text = PdfProbe::Text(path);
        // 50 rows with 5 words each and the title make 251.
        QCOMPARE(text.count(QStringLiteral("ELAPSED")), postProcess ? 251 : 0);
        QCOMPARE(text.count(QStringLiteral("Elapsed")), postProcess ? 0 : 251);
    }
}

void TestPdfFrame::patchesPassOverNearMisses_data()
{
    const QByteArray producer = PdfProducer::LibraryText();
    const QByteArray program = PdfProducer::ProgramText();
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("patched");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("a capital alone") << QByteArray("E") << QByteArray("E");
    // After the first E fails to match, the search must go on with the very next byte and not jump
    // over a word's length.
    QTest::newRow("doubled capital") << QByteArray("EElapsed") << QByteArray("EELAPSED");
    QTest::newRow("cut at the end") << QByteArray("(x) Elapse") << QByteArray("(x) Elapse");
    QTest::newRow("last bytes") << QByteArray("ET Elapsed") << QByteArray("ET ELAPSED");
    QTest::newRow("lower case") << QByteArray("elapsed Elapsed") << QByteArray("elapsed ELAPSED");
    // The producer text's opening words stand directly before the whole text; failing on them must
    // not lose the real match behind.
    QTest::newRow("producer after a partial one")
        << QByteArray("Haru Free " + producer + " H") << QByteArray("Haru Free " + program + " H");
    // One byte short of the whole text, so it stays as it is.
    QTest::newRow("producer cut") << producer.left(producer.size() - 1) << producer.left(producer.size() - 1);
}

// Each text is patched where it stands whole, and only there, wherever its first letter recurs.
void TestPdfFrame::patchesPassOverNearMisses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, patched);
    CPdf::FixPdfBytes(&bytes);
    QCOMPARE(bytes, patched);
}

void TestPdfFrame::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<bool>("fix"); // FixPdfFile, else a report save
    QTest::newRow("save") << false;
    QTest::newRow("fix") << true;
}

void TestPdfFrame::failedWritesKeepTheOldFile()
{
    QFETCH(bool, fix);
    // Contains a word that the fix would replace, so an unchanged file really shows that nothing
    // was written.
    const QByteArray old("%PDF-1.3 the report saved yesterday, Haru Free PDF Library 2.3.0 Elapsed");
    const QString path = Path(QStringLiteral("readonly.pdf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Read permission alone: the fix can still look through the file, but the old report must not
    // be replaced.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    CPdf pdf(&m_settings, &m_labels);
    if (fix) {
        QVERIFY(!pdf.FixPdfFile(path));
    } else {
        QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
        QVERIFY(!pdf.FinishReport(path, 35, 572, 85, 60));
    }
    QCOMPARE(PdfProbe::Raw(path), old);
    // Counts hidden files too, so a temporary file left behind by the failed write would show.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size() == 1);

    // A folder that does not exist: nothing written anywhere.
    const QString missing = Path(QStringLiteral("no/such/folder/report.pdf"));
    if (fix) {
        QVERIFY(!pdf.FixPdfFile(missing));
    } else {
        // The same CPdf starts a new document after its failed save, so a failure must not leave
        // it unusable.
        QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
        QVERIFY(!pdf.SaveDocument(missing, true));
    }
    QVERIFY(!QFileInfo::exists(missing));
}

void TestPdfFrame::makerLogo_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("server") << ServerBase << "docs.example" << QStringList { ServerBase };
    // 33 letters of Courier at 14 points would take 33 * 8.4 = 277 points, far more than the
    // logo's width of 80.
    QTest::newRow("long host shrinks") << "https://documents.calibration.lab.example"
                                       << "documents.calibration.lab.example"
                                       << QStringList { "https://documents.calibration.lab.example" };
    QTest::newRow("no server") << QString() << QString() << QStringList();
    // An address without https counts as no server: neither host nor link is drawn.
    QTest::newRow("plain http is no server") << "http://docs.example" << QString() << QStringList();
}

void TestPdfFrame::makerLogo()
{
    QFETCH(QString, server);
    QFETCH(QString, host);
    QFETCH(QStringList, links);

    // Replaces what init() wrote, and does so before the CPdf is made.
    TestEnv::WriteServerConfig(server);
    const QString path = Path(QStringLiteral("logo.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    // With a second page, the counts of runs and links below also show that the logo is not
    // repeated.
    pdf.AddPage();
    QVERIFY(pdf.FinishReport(path, 35, 572, 85, 60));
    QCOMPARE(pdf.LibraryErrors(), 0);

    QCOMPARE(PdfProbe::Links(path), links);
    const QList<TextRun> runs = PdfProbe::FindRuns(path, host);
    QCOMPARE(runs.size(), host.isEmpty() ? 0 : 1);
    const QByteArray raw = PdfProbe::Raw(path);
    // The logo is drawn on the first page: s = 80, line width 10.
    QVERIFY(raw.contains("10 w\n0 0 0.8 RG\n45 572 m\n75 572 l\n35 512 l\n115 512 l\nS"));
    // The logo's lines are checked in each row of the table: they are drawn even when there is no
    // server.
    QVERIFY(raw.contains("94 572 m\n64 527 l\n115 527 l\nS"));
    if (!runs.isEmpty()) {
        QCOMPARE(runs.first().page, 1);
        QCOMPARE(runs.first().font, QStringLiteral("Courier-Bold"));
        // 14 points is the upper limit; a long host gets a smaller size.
        QVERIFY(runs.first().size <= 14);
        // Inside the logo's width, under the logo.
        QVERIFY(runs.first().x >= 35 && runs.first().y < 512);
    }
}

void TestPdfFrame::customerLogoAndOpen()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // The temporary folder is redirected to an empty one so that anything left there while the
    // logo is drawn and saved can be noticed. The old value is put back before the checks on the
    // file.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());

    const QString path = Path(QStringLiteral("customer.pdf"));
    CPdf pdf(&m_settings, &m_labels);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin, false, false));
    pdf.DrawCustomerLogo(35, 572);
    QVERIFY(pdf.SaveDocument(path, true));
    qputenv("TMPDIR", oldTemp);

    const QList<PdfProbe::Image> images = PdfProbe::Images(path);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().encoding, QStringLiteral("jpeg"));
    QCOMPARE(images.first().width, 80);
    // The image is 80 points square. The given height is its top edge, and PDF places images by
    // the lower left corner: 572 - 80 = 492.
    QVERIFY(PdfProbe::ContainsRaw(path, "80 0 0 80 35 492 cm"));
    QCOMPARE(PdfProbe::Links(path), QStringList { ServerBase });
    // Whatever may have been written there on the way has been removed again by the time the save
    // is done.
    QVERIFY(QDir(temp.path()).isEmpty());
    // No footer was asked for on this page.
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("(p.1)")).isEmpty());

    QList<QUrl> opened;
    // Stands in for the desktop's opener, so the test records the address and starts no viewer.
    // True reports the address as opened.
    CUrlOpener::SetHandler([&](const QUrl& url) { opened.append(url); return true; });
    pdf.OpenPdf(path);
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(path) });
}

// Only a QCoreApplication is created, so drawing and saving a report must work without a display.
QTEST_GUILESS_MAIN(TestPdfFrame)
#include "tst_pdfframe.moc"
