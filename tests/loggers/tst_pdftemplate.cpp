/*
 * Runs the logger models' template step on small PDF files and checks what it leaves in the file
 * and in the model's header. WriteTemplate draws a template with libharu and returns the operator
 * texts of its graph; a test gives those texts to a model, calls CreatePdfTemplate and reads the
 * resulting offsets through a PdfFieldRecord laid over the header. The model rewrites the template
 * in place, so a test that compares bytes has to read the file before the call as well as after
 * it. The Check helpers then match each stored offset against the old bytes, which must hold the
 * placeholder, and the new bytes, which must hold blanks. Other tests feed hand-written byte
 * strings to the look-up functions, or files that the models must refuse unchanged.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cjklabeltable.h"
#include "settings/pdfproducer.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/files/cpdftemplate.h"
#include "loggers/models/ctuvo.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/testenv.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <hpdf.h>

#include <optional>

#include <unistd.h>

using Rec = PdfFieldRecord;

namespace {

// A value row of a template: its label and the placeholder the writer prints after it.
struct TemplateRow
{
    // Written to the page as Latin-1, so a label outside that set has to be replaced by its
    // English form before it gets here.
    QString label;
    // The digits at the end state the whole width, the "xx" included: "xx       012" is 2 + 7 + 3
    // = 12 bytes, and "xx3" is three. A row whose number and real width differ would fail
    // CheckField, which expects the stored length to equal the size of this text.
    QByteArray placeholder;
};

// What one page of a small template holds.
struct TemplatePage
{
    QList<TemplateRow> rows;
    int x = 135;              // first point of the flat curve
    int y = 200;
    // Thirteen labels fit a temperature page; the humidity pages of the tests set 11.
    int axisLabels = 13;
    int extraCurveY = -1;     // a curve drawn before the first one (light), or -1
    bool sameStartTwice = false; // Tuvo: the curve twice with the same start
    QByteArray rawText;       // a literal string shown as it is (escapes the test wants)
};

// The texts the template writer records while it draws one page's graph.
struct Recorded
{
    // The move and the first line operator of the curve. That is enough to find it in the file,
    // and the start point can be read from its first two numbers.
    QString curve;
    QString hist;
    // Four numbers without the " re" operator, unlike hist; CheckGraph relies on this when it
    // expects " re" right behind the stored marker text.
    QString marker;
    QString extraCurve;
};

// The 17-byte placeholder of the creation time stands in the same string as the heading, not in a
// string of its own as in the value rows.
const QByteArray kHeading = "Summary / Statistics         File Created at: xx            017";

// Has to match libharu's output byte for byte, because the models search for this text in the
// file: (135, 200) gives "135 200 m", a line break, then "136 200 l" and another. The second point
// is x + 1 because the curve drawn by WriteTemplate makes its first step one unit wide.
QString CurveText(int x, int y)
{
    return QString::asprintf("%d %d m\n%d %d l\n", x, y, x + 1, y);
}

// Writes a template in the logger-template form with the PDF library itself: every label and
// every placeholder its own string, ticks, axis labels, histogram and marker texts, the alarm
// lines below the curve's first point, the alarm lights. An optional raw image carries bytes
// that must pass through untouched.
QList<Recorded> WriteTemplate(const QString& path, const QList<TemplatePage>& pages,
                              const QByteArray& imageBytes = QByteArray())
{
    QList<Recorded> recorded;
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    // Without compression the page's strings and operators stand in the file as plain bytes, which
    // is what the models search and what the tests compare. A compressed stream would hide every
    // label.
    HPDF_SetCompressionMode(pdf, HPDF_COMP_NONE);
    HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    int pageIndex = 0;
    for (const TemplatePage& spec : pages) {
        HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font, 8);
        HPDF_Page_TextOut(page, 40, 810, kHeading.constData());
        int line = 0;
        for (const TemplateRow& row : spec.rows) {
            // Row n lies at 790 - 10 * n, so rows go into the content stream from top to bottom in
            // list order.
            const float y = 790 - 10 * line++;
            HPDF_Page_TextOut(page, 40, y, row.label.toLatin1().constData());
            HPDF_Page_TextOut(page, 160, y, row.placeholder.constData());
        }
        // Goes through libharu's escaping like any other text, so a backslash given here arrives
        // in the file as \134.
        if (!spec.rawText.isEmpty())
            HPDF_Page_TextOut(page, 300, 790, spec.rawText.constData());
        // The index is printed in hexadecimal so that it stays one character: tick 12 is
        // "GTCxx008", still the 8 bytes its number promises. A decimal 12 would make it 9.
        for (int i = 0; i < 13; ++i) {
            HPDF_Page_TextOut(page, 135 + 25 * i, 170, QString::asprintf("GT%Xxx008", i).toLatin1().constData());
            HPDF_Page_TextOut(page, 135 + 25 * i, 160, QString::asprintf("GD%Xxx008", i).toLatin1().constData());
        }
        // These markers carry neither "xx" nor a width; their length is that of the marker itself,
        // three bytes for "GY0" to "GYC".
        for (int i = 0; i < spec.axisLabels; ++i)
            HPDF_Page_TextOut(page, 100, 190 + 20 * i, QString::asprintf("GY%X", i).toLatin1().constData());
        // Both texts count themselves: "HMax.000011" is 4 + 1 + 6 = 11 bytes and
        // "HRange......00017" is 6 + 6 + 5 = 17.
        HPDF_Page_TextOut(page, 450, 150, "HMax.000011");
        HPDF_Page_TextOut(page, 450, 140, "HRange......00017");
        HPDF_Page_EndText(page);

        Recorded texts;
        // Four lines from the curve's own start x, one unit apart: for y = 200 they lie at 199,
        // 198, 197 and 196. CheckGraph expects them in this order as the HH, H, L and LL lines, so
        // changing the offsets here means changing them there.
        for (int k = 1; k <= 4; ++k) {
            HPDF_Page_MoveTo(page, spec.x, spec.y - k);
            HPDF_Page_LineTo(page, spec.x + 300, spec.y - k);
            HPDF_Page_Stroke(page);
        }
        // The three points share one y. Moving the first step away from x + 1 would break the
        // match with CurveText.
        auto curve = [&](int y) {
            HPDF_Page_MoveTo(page, spec.x, y);
            HPDF_Page_LineTo(page, spec.x + 1, y);
            HPDF_Page_LineTo(page, spec.x + 250, y);
            HPDF_Page_Stroke(page);
        };
        // Drawn ahead of the page's main curve, so its offset in the file is the smaller one; the
        // light tests compare the two offsets.
        if (spec.extraCurveY >= 0) {
            curve(spec.extraCurveY);
            texts.extraCurve = CurveText(spec.x, spec.extraCurveY);
        }
        curve(spec.y);
        // Repeats the very same bytes, so a search for the curve text has a second hit further on.
        if (spec.sameStartTwice)
            curve(spec.y);
        texts.curve = CurveText(spec.x, spec.y);

        // The page number goes into the bar's x, and below into the marker's y, so the texts of
        // two pages differ: the first bar starts with "520 300" on one page and "521 300" on the
        // next. With equal texts a search for the second page would stop on the first.
        const int barX = 520 + pageIndex;
        for (int i = 0; i < 24; ++i) {
            // The negative width makes the bar grow to the left from barX. The models are expected
            // to store its size, 60, as the histogram width.
            HPDF_Page_Rectangle(page, barX, 300 + 12 * i, -60, 10);
            HPDF_Page_Fill(page);
        }
        // Only the lowest of the 24 bars is recorded, "520 300 -60 10 re" on the first page.
        texts.hist = QString::asprintf("%d %d %d %d re\n", barX, 300, -60, 10);
        for (int i = 0; i < 8; ++i) {
            HPDF_Page_Rectangle(page, 300 + 20 * i, 60 + pageIndex, 10, 10);
            HPDF_Page_Stroke(page);
        }
        // The first of the eight squares, "300 60 10 10" on the first page.
        texts.marker = QString::asprintf("%d %d %d %d", 300, 60 + pageIndex, 10, 10);

        static const char* const letters[] = { "EL", "L", "N", "H", "EH" };
        for (int i = 0; i < 5; ++i) {
            // The blue part is the only thing that tells the fills apart: EL gets 0.995, L 0.994,
            // N 0.993, H 0.992 and EH 0.991. CheckMarkers looks for these exact numbers, so
            // neither the order of the letters nor the step can change alone.
            HPDF_Page_SetRGBFill(page, 0.99f, 0.99f, 0.995f - 0.001f * i);
            HPDF_Page_Circle(page, 150 + 30 * i, 120, 8);
            HPDF_Page_Fill(page);
            HPDF_Page_BeginText(page);
            HPDF_Page_TextOut(page, 146 + 30 * i, 117, letters[i]);
            HPDF_Page_EndText(page);
        }
        // One step past the EL light's 0.995, so the alarm text's fill operator cannot be taken
        // for that of a light.
        HPDF_Page_SetRGBFill(page, 0.99f, 0.99f, 0.996f);
        HPDF_Page_BeginText(page);
        HPDF_Page_TextOut(page, 320, 117, "ALR05");
        HPDF_Page_EndText(page);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);

        // One row of 8-bit grey pixels, as wide as the array is long, so the image stream holds
        // the given bytes one for one.
        if (!imageBytes.isEmpty() && pageIndex == 0) {
            HPDF_Image image = HPDF_LoadRawImageFromMem(
                pdf, reinterpret_cast<const HPDF_BYTE*>(imageBytes.constData()),
                HPDF_UINT(imageBytes.size()), 1, HPDF_CS_DEVICE_GRAY, 8);
            HPDF_Page_DrawImage(page, image, 500, 700, 20, 20);
        }
        recorded << texts;
        ++pageIndex;
    }
    HPDF_SaveToFile(pdf, QFile::encodeName(path).constData());
    HPDF_Free(pdf);
    return recorded;
}

// The value rows of a first page, in print order, with a variety of placeholder forms.
QList<TemplateRow> FirstPageRows(bool trips, bool tripsRemaining, bool sensorSerial)
{
    // "H:" is also the end of "EH:", and "L:" the end of "EL:", which makes these rows a test of
    // the look-up order. Their placeholders are all 12 bytes wide but alternate between blanks and
    // zeros, so an offset swapped between EH and H, or L and EL, shows up as a wrong text.
    QList<TemplateRow> rows = {
        { "Total Records:", "xx005" },
        { "Battery:", "xx3" },
        { "EH:", "xx       012" },
        { "H:", "xx0000000012" },
        { "L:", "xx       012" },
        { "EL:", "xx0000000012" },
        { "Status:", "xx           016" },
    };
    // Tuvo's record has no trips fields, so its tests leave these rows out.
    if (trips)
        rows << TemplateRow { "Trip Number:", "xx005" };
    if (tripsRemaining)
        rows << TemplateRow { "Trips Remaining:", "xx005" };
    rows << QList<TemplateRow> {
        { "Maximum Temperature:", "xx       012" },
        { "Minimum Temperature:", "xx       012" },
        { "Average Temperature:", "xx       012" },
        { "Mean Kinetic Temp:", "xx       012" },
        { "Active Bookmarks:", "xx3" },
        { "Trip Duration:", "xx        013" },
        { "Time within Spec:", "xx        013" },
        { "Started Time:", "xx            017" },
        { "Stopped Time:", "xx            017" },
        { "Started by:", "xx0000000012" },
        { "Stopped by:", "xx0000000012" },
        { "Memory Used:", "xx           0017" },
    };
    if (sensorSerial)
        rows << TemplateRow { "Sensor Serial:", "xx00000000000016" };
    return rows;
}

// The humidity page: the same rows with the humidity words and no kinetic temperature.
QList<TemplateRow> HumidityRows(bool tripsRemaining)
{
    // Derived from the first page's list so that both pages keep the same order and the same
    // placeholder widths.
    QList<TemplateRow> rows;
    // Taken by value, because the label is rewritten below.
    for (TemplateRow row : FirstPageRows(true, tripsRemaining, false)) {
        // "Memory Used:" is dropped as well: the humidity page does not print it, and the tests
        // expect its record to repeat the first page's offsets.
        if (row.label == QLatin1String("Mean Kinetic Temp:") || row.label == QLatin1String("Memory Used:"))
            continue;
        // Turns "Maximum Temperature:" into "Maximum Humidity:", and the minimum and average rows
        // likewise.
        row.label.replace(QLatin1String("Temperature:"), QLatin1String("Humidity:"));
        rows << row;
    }
    return rows;
}

// Field of a labelled row in the standard layout.
struct RowFields
{
    // Compared whole and in English, so it has to be spelled as in the row lists above.
    const char* label;
    // Offset inside the record of a two-byte field, which holds the placeholder's byte offset in
    // the PDF file.
    int position;
    // Offset inside the record of a one-byte field, which holds the placeholder's length; 255 is
    // therefore the longest.
    int length;
};
// The temperature and humidity labels share their fields. That is no clash, because each page is
// stored in a record of its own.
const RowFields kRowFields[] = {
    { "Total Records:", Rec::kTotalRecordsPos, Rec::kTotalRecordsLen },
    { "Battery:", Rec::kBatteryPos, Rec::kBatteryLen },
    { "EH:", Rec::kLimitEHPos, Rec::kLimitEHLen },
    { "H:", Rec::kLimitHPos, Rec::kLimitHLen },
    { "L:", Rec::kLimitLPos, Rec::kLimitLLen },
    { "EL:", Rec::kLimitELPos, Rec::kLimitELLen },
    { "Status:", Rec::kStatusPos, Rec::kStatusLen },
    { "Trip Number:", Rec::kTripNumberPos, Rec::kTripNumberLen },
    { "Trips Remaining:", Rec::kTripsRemainingPos, Rec::kTripsRemainingLen },
    { "Maximum Temperature:", Rec::kMaximumPos, Rec::kMaximumLen },
    { "Minimum Temperature:", Rec::kMinimumPos, Rec::kMinimumLen },
    { "Average Temperature:", Rec::kAveragePos, Rec::kAverageLen },
    { "Maximum Humidity:", Rec::kMaximumPos, Rec::kMaximumLen },
    { "Minimum Humidity:", Rec::kMinimumPos, Rec::kMinimumLen },
    { "Average Humidity:", Rec::kAveragePos, Rec::kAverageLen },
    { "Mean Kinetic Temp:", Rec::kMktPos, Rec::kMktLen },
    { "Active Bookmarks:", Rec::kBookmarksPos, Rec::kBookmarksLen },
    { "Trip Duration:", Rec::kTripDurationPos, Rec::kTripDurationLen },
    { "Time within Spec:", Rec::kTimeInSpecPos, Rec::kTimeInSpecLen },
    { "Started Time:", Rec::kStartedTimePos, Rec::kStartedTimeLen },
    { "Stopped Time:", Rec::kStoppedTimePos, Rec::kStoppedTimeLen },
    { "Started by:", Rec::kStartedByPos, Rec::kStartedByLen },
    { "Stopped by:", Rec::kStoppedByPos, Rec::kStoppedByLen },
    { "Memory Used:", Rec::kMemoryUsedPos, Rec::kMemoryUsedLen },
    { "Sensor Serial:", Rec::kSensorSerialPos, Rec::kSensorSerialLen },
};
// Gives nullptr for a label missing from the table. CheckRows reports that as a failure, so a row
// added to a template needs an entry above.
const RowFields* FieldsOf(const QString& label)
{
    for (const RowFields& f : kRowFields) {
        if (label == QLatin1String(f.label))
            return &f;
    }
    return nullptr;
}

// What a stored field must describe: the placeholder in the file as written, blanks afterwards.
void CheckField(const Rec& record, int position, int length, const QByteArray& before,
                const QByteArray& after, const QByteArray& expected, bool hex = false)
{
    // The offset counts bytes from the start of the file, and in a hexadecimal string it points at
    // the first digit.
    const int p = record.U16(position);
    const int n = record.U8(length);
    // A failing check returns from this helper only; the caller goes on unless it asks
    // QTest::currentTestFailed().
    QVERIFY2(p != Rec::kNotFound, qPrintable(QString::fromLatin1(expected) + " not found"));
    // The stored length counts characters, not digits: "787833" is six bytes in the file but gives
    // 3.
    QCOMPARE(n, hex ? int(expected.size() / 2) : int(expected.size()));
    QCOMPARE(before.mid(p, expected.size()), expected);
    // A hexadecimal string is blanked with the code of a space, so three characters become
    // "202020"; a plain string gets three spaces. Either way the field takes as many bytes as
    // before.
    const QByteArray blank = hex ? QByteArray("20").repeated(n) : QByteArray(n, ' ');
    QCOMPARE(after.mid(p, blank.size()), blank);
}

// Finds each row's fields by its label and compares them with that row's own placeholder, so the
// list passed in must be the one the page was drawn from.
void CheckRows(const Rec& record, const QList<TemplateRow>& rows, const QByteArray& before,
               const QByteArray& after)
{
    for (const TemplateRow& row : rows) {
        const RowFields* f = FieldsOf(row.label);
        QVERIFY2(f, qPrintable(row.label));
        CheckField(record, f->position, f->length, before, after, row.placeholder);
        // Stops at the first bad row; otherwise one wrong offset would be followed by a failure
        // for each row after it.
        if (QTest::currentTestFailed())
            return;
    }
}

// Markers of one page: ticks share their length, the axis labels too, the five lights theirs.
void CheckMarkers(const Rec& record, const QByteArray& before, const QByteArray& after, int axisLabels)
{
    CheckField(record, Rec::kHMaxPos, Rec::kHMaxLen, before, after, "HMax.000011");
    CheckField(record, Rec::kHRangePos, Rec::kHRangeLen, before, after, "HRange......00017");
    // The offsets are two bytes each and lie one after the other, so tick 12 is 24 bytes behind
    // tick 0. One length field serves all thirteen.
    for (int i = 0; i < 13; ++i) {
        CheckField(record, Rec::kDateTickPos + 2 * i, Rec::kDateTickLen, before, after,
                   QString::asprintf("GD%Xxx008", i).toLatin1());
        CheckField(record, Rec::kTimeTickPos + 2 * i, Rec::kTimeTickLen, before, after,
                   QString::asprintf("GT%Xxx008", i).toLatin1());
    }
    // Only as many labels as the page was drawn with; what the fields of the remaining ones hold
    // is left to the caller.
    for (int i = 0; i < axisLabels; ++i)
        CheckField(record, Rec::kAxisLabelPos + 2 * i, Rec::kAxisLabelLen, before, after,
                   QString::asprintf("GY%X", i).toLatin1());
    // Listed from EH to EL, the reverse of the drawing order, so that i + 1 is the last digit of
    // the fill: EH has 0.991 and EL 0.995.
    const int lights[] = { Rec::kLedEHFillPos, Rec::kLedHFillPos, Rec::kLedNFillPos,
                           Rec::kLedLFillPos, Rec::kLedELFillPos };
    for (int i = 0; i < 5; ++i)
        CheckField(record, lights[i], Rec::kLedFillLen, before, after,
                   QString::asprintf("0.99 0.99 0.99%d rg", i + 1).toLatin1());
    CheckField(record, Rec::kAlrFillPos, Rec::kAlrFillLen, before, after, "0.99 0.99 0.996 rg");
    CheckField(record, Rec::kAlrPos, Rec::kAlrLen, before, after, "ALR05");
}

// Curve, histogram, marker square and alarm lines of a record from a graph at (x, y).
void CheckGraph(const Rec& record, const QByteArray& text, int x, int y, int height)
{
    // The stored start points four bytes into the curve text, behind "135 " and so at the y of the
    // first point. The checks step back by four and therefore only work for an x of three digits.
    const int start = record.U16(Rec::kGraphStartPos);
    QVERIFY(start != Rec::kNotFound);
    const QByteArray moveTo = QString::asprintf("%d %d m", x, y).toLatin1();
    QCOMPARE(text.mid(start - 4, moveTo.size()), moveTo);
    // The end is stored with the same shift of four in the other direction: four bytes further
    // stands the S that strokes the curve.
    QCOMPARE(text.at(record.U16(Rec::kGraphEndPos) + 4), 'S');
    QCOMPARE(int(record.U16(Rec::kGraphX)), x);
    // The bottom of the graph, and negative for these pages: 200 - 312 = -112. Read as unsigned it
    // would come out as 65424.
    QCOMPARE(int(record.I16(Rec::kGraphY)), y - height);
    QCOMPARE(int(record.U16(Rec::kGraphHeight)), height);
    const int positions[] = { Rec::kAlarmLineHHPos, Rec::kAlarmLineHPos, Rec::kAlarmLineLPos,
                              Rec::kAlarmLineLLPos };
    const int lengths[] = { Rec::kAlarmLineHHLen, Rec::kAlarmLineHLen, Rec::kAlarmLineLLen,
                            Rec::kAlarmLineLLLen };
    for (int k = 1; k <= 4; ++k) {
        const int p = record.U16(positions[k - 1]);
        QVERIFY(p != Rec::kNotFound);
        // As with the curve, the stored offset points at the line's y: "135 199 m" starts four
        // bytes earlier, and the ten bytes compared include the line break.
        QCOMPARE(text.mid(p - 4, 10), QString::asprintf("%d %d m\n", x, y - k).toLatin1());
        // The three digits of the y, as in "199"; a start point below 100 would need another
        // number here.
        QCOMPARE(int(record.U8(lengths[k - 1])), 3);
    }
    QCOMPARE(int(record.U16(Rec::kHistogramWidth)), 60);
    // The offset points at the blank in front of the width, not at its minus sign.
    QCOMPARE(text.mid(record.U16(Rec::kHistogramPos), 4), QByteArray(" -60"));
    QCOMPARE(int(record.U8(Rec::kHistogramBarLen)), 3);
    // Offset plus length ends exactly where the operator begins, which shows that the length
    // covers the four numbers, 12 bytes for "300 60 10 10".
    QCOMPARE(text.mid(record.U16(Rec::kMarkerPos) + record.U8(Rec::kMarkerTextLen), 3), QByteArray(" re"));
    QCOMPARE(int(record.U8(Rec::kMarkerSize)), 10);
}

// Fields of a record that a run leaves alone, filled with a pattern first.
QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    // Gives bytes from 0x40 to 0x64, so none equals the 0 or 0xFF of an empty or not-found field.
    // Neighbouring bytes differ, which makes a shifted write visible, and the values stay positive
    // as char, which p1RiSecondPage needs when it joins two of them.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(0x40 + i % 37);
    return bytes;
}

// Translates a few labels in one class's context: one into a Latin-1 form, one into a text a
// Latin font cannot show.
class LabelTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty. This one keeps its texts in code, so it
    // has to report the opposite.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "not translated here", and Qt goes on to the source text. It is
        // returned for other contexts, so a label searched in the wrong class's context would stay
        // English and the test would notice.
        if (qstrcmp(context, "Cp1Lcd") != 0)
            return QString();
        // Holds an accent, parentheses and a percent sign, the characters the library writes as
        // octal escapes.
        if (qstrcmp(source, "Battery:") == 0)
            return QStringLiteral("Batterie \u00e9tat (%):");
        if (qstrcmp(source, "Status:") == 0)
            return QStringLiteral("\u72b6\u6001:");
        return QString();
    }
};

} // namespace

// The tests from replacePdfChar to recordLayouts work on byte strings and bare headers; those from
// p1LcdTemplate on run a whole model on a file in m_dir.
class TestPdfTemplate : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void replacePdfChar_data();
    void replacePdfChar();
    void latinLabel_data();
    void latinLabel();
    void findLatin_data();
    void findLatin();
    void findHex_data();
    void findHex();
    void recordLayouts();

    void p1LcdTemplate();
    void p1LcdTripsAndBackslash();
    void translatedLabels();
    void processingTwice();
    void tuvoCurves_data();
    void tuvoCurves();
    void p1LcdRiPages_data();
    void p1LcdRiPages();
    void p1LcdRiLightAndHumidity();
    void p1LcdRiChinese();
    void p1RiSecondPage_data();
    void p1RiSecondPage();
    void p1RiSecondMarkerDistance();

    void imageBytesPassThrough();
    void refusedTemplates_data();
    void refusedTemplates();
    void unwritableTemplate();
    void graphTextsUnusable_data();
    void graphTextsUnusable();
    void setPdfTemplateFile();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // One folder for the whole run. Data rows of a test write to the same name again, so each row
    // has to create its template afresh before it calls a model.
    QTemporaryDir m_dir;
    // Handed to the models by address, so it must live longer than they do; as a member it
    // outlives the models the tests create locally.
    AppSettings m_settings;
};

// QtTest calls this before each test function and before each data row, which undoes what the
// previous one changed in the settings.
void TestPdfTemplate::init()
{
    QVERIFY(m_dir.isValid());
    m_settings = AppSettings();
    // The templates with plain Latin strings are processed under this value; p1LcdRiChinese
    // changes it to 0 for its hexadecimal ones.
    m_settings.language = 3;
}

void TestPdfTemplate::replacePdfChar_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Matches that start at or behind this offset are left alone; -1 covers the whole text.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("expected");

    // Two bytes, C3 A9, which the four-byte escape \351 replaces, so each replacement makes the
    // text two bytes longer.
    const QByteArray e = QString(QChar(0xE9)).toUtf8();
    QTest::newRow("whole text") << "(" + e + ") x " + e << e << QByteArray("\\351") << -1
                                << QByteArray("(\\351) x \\351");
    QTest::newRow("before the limit only") << "(" + e + ") /Type /XObject " + e << e << QByteArray("\\351") << 5
                                           << "(\\351) /Type /XObject " + e;
    // The second letter starts at 4 before any replacement, under the limit of 5; the first
    // replacement pushes it to 6, past the limit, so it stays.
    QTest::newRow("pushed past the limit") << "(" + e + ")" + e + ")" << e << QByteArray("\\351") << 5
                                           << "(\\351)" + e + ")";
    // "abc" becomes "z" and two blanks in front of the closing parenthesis. The string keeps its
    // length, and so the bytes behind it keep their offsets.
    QTest::newRow("shorter pads its string") << QByteArray("(abc) (abc)") << QByteArray("abc") << QByteArray("z")
                                             << -1 << QByteArray("(z  ) (z  )");
    // Padding goes in front of a closing parenthesis; with none in the text the result simply
    // shrinks from three bytes to one.
    QTest::newRow("no string end, no padding") << QByteArray("abc") << QByteArray("abc") << QByteArray("z") << -1
                                               << QByteArray("z");
    QTest::newRow("same length") << QByteArray("(a\\134b)") << QByteArray("\\134") << QByteArray("\\260") << -1
                                 << QByteArray("(a\\260b)");
    // Ends although each replacement holds the text again; the second letter has moved to the
    // limit by then.
    QTest::newRow("replacement holds the text") << QByteArray("aXa") << QByteArray("a") << QByteArray("aa") << 3
                                                << QByteArray("aaXa");
    QTest::newRow("nothing to replace") << QByteArray("(x)") << e << QByteArray("\\351") << -1 << QByteArray("(x)");
}

void TestPdfTemplate::replacePdfChar()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, limit);
    QFETCH(QByteArray, expected);
    QCOMPARE(CPdfTemplate::ReplacePdfChar(text, from, to, limit), expected);
}

void TestPdfTemplate::latinLabel_data()
{
    // The three columns are the translator's text, the label that is really printed, and the bytes
    // under which that label is searched in the file.
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("searched");

    QTest::newRow("ascii") << QStringLiteral("Batterie:") << QStringLiteral("Batterie:") << QByteArray("Batterie:");
    // 0xE9 is 233, or 3 * 64 + 5 * 8 + 1, hence the octal 351.
    QTest::newRow("accent as octal escape") << QStringLiteral("Dur\u00e9e:") << QStringLiteral("Dur\u00e9e:")
                                            << QByteArray("Dur\\351e:");
    // The slash, parentheses and percent sign become \057, \050, \051 and \045. libharu writes
    // them this way, so a search for the bare characters would miss the label.
    QTest::newRow("delimiters escaped") << QStringLiteral("Summary / Statistics (%)")
                                        << QStringLiteral("Summary / Statistics (%)")
                                        << QByteArray("Summary \\057 Statistics \\050\\045\\051");
    QTest::newRow("Chinese falls back") << QStringLiteral("\u7535\u6c60:") << QStringLiteral("Battery:")
                                        << QByteArray("Battery:");
    // One letter beyond U+00FF is enough: the whole label turns English, not only the letter that
    // the font lacks.
    QTest::newRow("Polish falls back") << QStringLiteral("Bateria \u0142:") << QStringLiteral("Battery:")
                                       << QByteArray("Battery:");
}

void TestPdfTemplate::latinLabel()
{
    QFETCH(QString, translated);
    QFETCH(QString, shown);
    QFETCH(QByteArray, searched);
    const QString label = CPdfTemplate::LatinLabel(translated, "Battery:");
    QCOMPARE(label, shown);
    // The search form is made from the label as shown, after the fallback, so the printed and the
    // searched text cannot drift apart.
    QCOMPARE(CPdfTemplate::EscapedLatin1(label), searched);
}

void TestPdfTemplate::findLatin_data()
{
    QTest::addColumn<QByteArray>("text");
    // Looked up one after the other in the same template object, so a later look-up sees the
    // blanks that an earlier one left.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("from");
    // "position/length" per look-up, "-" when not found.
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QByteArray>("after");

    // "(Min:) Tj (" is 11 bytes long, so the value starts at 11, and its last digits, 012, give
    // the length.
    QTest::newRow("padded value") << QByteArray("(Min:) Tj (xx       012) Tj") << QStringList { "Min:" } << 0
                                  << QStringList { "11/12" } << QByteArray("(Min:) Tj (            ) Tj");
    // A marker is label and placeholder in one: the field starts at the G, not at the "xx", and
    // its 8 bytes include the name.
    QTest::newRow("time tick") << QByteArray("(GT3xx008) Tj") << QStringList { "GT3" } << 0
                               << QStringList { "1/8" } << QByteArray("(        ) Tj");
    QTest::newRow("histogram range") << QByteArray("(HRange......00017) Tj") << QStringList { "HRange" } << 0
                                     << QStringList { "1/17" } << QByteArray("(                 ) Tj");
    QTest::newRow("histogram maximum") << QByteArray("(HMax.000011)") << QStringList { "HMax" } << 0
                                       << QStringList { "1/11" } << QByteArray("(           )");
    QTest::newRow("alarm text") << QByteArray("(ALR05)") << QStringList { "ALR" } << 0
                                << QStringList { "1/5" } << QByteArray("(     )");
    // With no digits of its own to count by, the field is just the three bytes of the marker. The
    // longer "GY10" behind it stays as it was.
    QTest::newRow("axis label") << QByteArray("(GY1) Tj (GY10)") << QStringList { "GY1" } << 0
                                << QStringList { "1/3" } << QByteArray("(   ) Tj (GY10)");
    // The fill is an operator outside of any string: 4 + 1 + 4 + 1 + 5 + 1 + 2 = 18 bytes, all
    // blanked, while the line break stays.
    QTest::newRow("light fill") << QByteArray("0.99 0.99 0.993 rg\nBT (N) Tj") << QStringList { "0.99 0.99 0.993 rg" } << 0
                                << QStringList { "0/18" } << QByteArray("                  \nBT (N) Tj");
    // "H:" also occurs at offset 2, inside "EH:". Because the EH value is already blank by then,
    // the next "xx" is the one at 17 in either case, so the longer label has to be looked up
    // first.
    QTest::newRow("H after EH") << QByteArray("(EH:)(xx005)(H:)(xx3)") << QStringList { "EH:", "H:" } << 0
                                << QStringList { "6/5", "17/3" } << QByteArray("(EH:)(     )(H:)(   )");
    // The same label can be asked for again: the first value has been blanked, and the second
    // look-up moves on to the one at 16.
    QTest::newRow("label twice") << QByteArray("(T:)(xx005)(T:)(xx3)") << QStringList { "T:", "T:" } << 0
                                 << QStringList { "5/5", "16/3" } << QByteArray("(T:)(     )(T:)(   )");
    // A marker is wiped together with its field, so it can be found once only; labels, in
    // contrast, stay in the text.
    QTest::newRow("marker twice") << QByteArray("(GY1)") << QStringList { "GY1", "GY1" } << 0
                                  << QStringList { "1/3", "-" } << QByteArray("(   )");
    // The look-up does not stop at the next label: "A:" has no value of its own and takes the
    // placeholder behind "B:". A template therefore has to print a value for each label that is
    // looked up.
    QTest::newRow("placeholder in a later row") << QByteArray("(A:)(B:)(xx005)") << QStringList { "A:" } << 0
                                                << QStringList { "9/5" } << QByteArray("(A:)(B:)(     )");
    // The number asks for 99 bytes, but the string ends after 5. The length is cut there, so that
    // blanking cannot run into "(W:)".
    QTest::newRow("digits claim too much") << QByteArray("(V:)(xx099)(W:)") << QStringList { "V:" } << 0
                                           << QStringList { "5/5" } << QByteArray("(V:)(     )(W:)");
    // Found, with its offset, but with length 0, and nothing is blanked.
    QTest::newRow("no number") << QByteArray("(V:)(xxabc)") << QStringList { "V:" } << 0
                               << QStringList { "5/0" } << QByteArray("(V:)(xxabc)");
    QTest::newRow("no label") << QByteArray("(V:)(xx005)") << QStringList { "W:" } << 0
                              << QStringList { "-" } << QByteArray("(V:)(xx005)");
    QTest::newRow("no placeholder") << QByteArray("(V:)(005)") << QStringList { "V:" } << 0
                                    << QStringList { "-" } << QByteArray("(V:)(005)");
    // Without the closing parenthesis the placeholder's end is unknown; it counts as not found and
    // the text is not touched.
    QTest::newRow("no string end") << QByteArray("(V:)(xx005") << QStringList { "V:" } << 0
                                   << QStringList { "-" } << QByteArray("(V:)(xx005");
    // The label itself has to start at or behind the given offset. Here it starts at 1 and the
    // search at 2, although the value lies further on.
    QTest::newRow("label before the start") << QByteArray("(V:)(xx005)") << QStringList { "V:" } << 2
                                            << QStringList { "-" } << QByteArray("(V:)(xx005)");
    // A negative start finds nothing, even with label and value present; it is not taken as 0.
    QTest::newRow("start before the text") << QByteArray("(V:)(xx005)") << QStringList { "V:" } << -5
                                           << QStringList { "-" } << QByteArray("(V:)(xx005)");
    // The label is passed as readable text and searched as \351, which is four bytes, so the value
    // starts at 12.
    QTest::newRow("accented label") << QByteArray("(Dur\\351e:)(xx005)") << QStringList { QStringLiteral("Dur\u00e9e:") } << 0
                                    << QStringList { "12/5" } << QByteArray("(Dur\\351e:)(     )");
}

void TestPdfTemplate::findLatin()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, labels);
    QFETCH(int, from);
    QFETCH(QStringList, results);
    QFETCH(QByteArray, after);

    CPdfTemplate t(text);
    for (int i = 0; i < labels.size(); ++i) {
        CPdfTemplate::Field field;
        const bool found = t.FindPdfField(labels.at(i), from, &field);
        const QString result = found ? QStringLiteral("%1/%2").arg(field.position).arg(field.length)
                                     : QStringLiteral("-");
        QCOMPARE(result, results.at(i));
    }
    QCOMPARE(t.Text(), after);
    // Blanking must keep the size, since the offsets already stored and the PDF's own
    // cross-reference table count on it.
    QCOMPARE(t.Text().size(), text.size());
}

void TestPdfTemplate::findHex_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("after");

    // The offset counts digits, the length characters: the value's first digit is byte 15, and its
    // ten digits are 5 characters.
    QTest::newRow("Chinese label, value xx005")
        << QByteArray("<B5E7B3D8> Tj <7878303035> Tj") << QStringLiteral("Battery:") << QStringLiteral("15/5")
        << QByteArray("<B5E7B3D8> Tj <2020202020> Tj");
    // This label is not in the table and is searched by the codes of its own letters, 53 for S up
    // to 3A for the colon.
    QTest::newRow("label in Latin-1 codes") << QByteArray("<5374617475733A> Tj <787833> Tj")
                                            << QStringLiteral("Status:") << QStringLiteral("21/3")
                                            << QByteArray("<5374617475733A> Tj <202020> Tj");
    QTest::newRow("tick") << QByteArray("<4744307878303038>") << QStringLiteral("GD0") << QStringLiteral("1/8")
                          << "<" + QByteArray("20").repeated(8) + ">";
    QTest::newRow("histogram maximum") << QByteArray("<484D61782E303030303131>") << QStringLiteral("HMax")
                                       << QStringLiteral("1/11") << "<" + QByteArray("20").repeated(11) + ">";
    // Operators are not written in hexadecimal, so in this form too a fill is searched as plain
    // text and blanked with spaces.
    QTest::newRow("fill stays plain") << QByteArray("0.99 0.99 0.991 rg\n<4548>") << QStringLiteral("0.99 0.99 0.991 rg")
                                      << QStringLiteral("0/18") << QByteArray("                  \n<4548>");
    // "A7 87 80" holds 7878 between two bytes; only the whole-byte one is the placeholder.
    QTest::newRow("placeholder at a whole byte") << QByteArray("<B5E7B3D8><A78780><787833>")
                                                 << QStringLiteral("Battery:") << QStringLiteral("19/3")
                                                 << QByteArray("<B5E7B3D8><A78780><202020>");
    QTest::newRow("no string end") << QByteArray("<B5E7B3D8> <7878303035") << QStringLiteral("Battery:")
                                   << QStringLiteral("-") << QByteArray("<B5E7B3D8> <7878303035");
    // Two of the label's four bytes are not a match, so the value behind them is not taken.
    QTest::newRow("label missing") << QByteArray("<B5E7> <7878303035>") << QStringLiteral("Battery:")
                                   << QStringLiteral("-") << QByteArray("<B5E7> <7878303035>");
}

void TestPdfTemplate::findHex()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, label);
    QFETCH(QString, result);
    QFETCH(QByteArray, after);

    CjkLabelTable table;
    // The table holds the bytes separated by blanks, while the file has the digits without any.
    // The label is registered under its English text, the key used by the look-up.
    table.AddCjkLabel(QStringLiteral("Battery:"), QStringLiteral("B5 E7 B3 D8"));
    CPdfTemplate t(text, CPdfTemplate::Form::Hex, &table);
    CPdfTemplate::Field field;
    const bool found = t.FindPdfField(label, 0, &field);
    QCOMPARE(found ? QStringLiteral("%1/%2").arg(field.position).arg(field.length) : QStringLiteral("-"), result);
    QCOMPARE(t.Text(), after);
}

void TestPdfTemplate::recordLayouts()
{
    // The record lies at the named header offsets: the p1Lcd length part ends at 510 and byte
    // 511 is never written; Tuvo's lengths start two bytes earlier and it has no trips fields.
    Cp1Lcd p1Lcd(nullptr);
    // A marker value behind the record's last usable byte; it has to survive the write to
    // kReserved below.
    p1Lcd.Pemto.raw[511] = 0x5A;
    // The record is a view on the header's own bytes, so what is set through it can be read back
    // from the header by absolute offset.
    Rec lcd(p1Lcd.Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, Rec::Layout::Standard);
    lcd.SetU16(Rec::kGraphStartPos, 0x1234);
    lcd.SetU8(Rec::kTripsRemainingLen, 7);
    lcd.SetU8(Rec::kReserved, 9);
    // The record starts at header byte 310 and the length of the trips field is its byte 200,
    // hence 510.
    QCOMPARE(p1Lcd.Pemto.U16<310>(), quint16(0x1234));
    QCOMPARE(p1Lcd.Pemto.U8<510>(), quint8(7));
    QCOMPARE(p1Lcd.Pemto.U8<511>(), quint8(0x5A));

    CTuvo tuvo(nullptr);
    tuvo.Pemto.raw[794] = 0x5A;
    Rec t(tuvo.Pemto.Pdf(), TuvoConfigBlock::kPdfSize, Rec::Layout::Tuvo);
    t.SetU16(Rec::kSensorSerialPos, 0x0102);
    t.SetU8(Rec::kSensorSerialLen, 16);
    t.SetU8(Rec::kAlarmLineHHLen, 3);
    // Tuvo's layout has no place for the two trips fields: setting them must change nothing, which
    // the 0x5A in byte 794 confirms, and reading them gives 0.
    t.SetU16(Rec::kTripsRemainingPos, 0xABCD);
    t.SetU8(Rec::kTripsRemainingLen, 0xEE);
    QCOMPARE(tuvo.Pemto.U16<756>(), quint16(0x0102));
    QCOMPARE(tuvo.Pemto.U8<793>(), quint8(16));
    QCOMPARE(tuvo.Pemto.U8<758>(), quint8(3));
    QCOMPARE(tuvo.Pemto.U8<794>(), quint8(0x5A));
    QVERIFY(!t.Has(Rec::kTripsRemainingPos, 2));
    QCOMPARE(t.U16(Rec::kTripsRemainingPos), quint16(0));

    Cp1Ri p1Ri(nullptr);
    // The second record uses the same layout from byte 554 on, so its byte 200 is header byte 754.
    // The reserved byte 201 stays 0 although it was set to 1.
    Rec second(p1Ri.Pemto.Pdf2(), P1RiConfigBlock::kPdf2Size, Rec::Layout::Standard);
    second.SetU8(Rec::kReserved, 1);
    second.SetU8(Rec::kTripsRemainingLen, 4);
    QCOMPARE(p1Ri.Pemto.U8<554 + 200>(), quint8(4));
    QCOMPARE(p1Ri.Pemto.U8<554 + 201>(), quint8(0));
}

void TestPdfTemplate::p1LcdTemplate()
{
    const QString path = Path(QStringLiteral("p1lcd.pdf"));
    const QList<TemplateRow> rows = FirstPageRows(true, true, false);
    TemplatePage page;
    page.rows = rows;
    const Recorded texts = WriteTemplate(path, { page }).first();
    const QByteArray before = TestEnv::ReadFile(path);
    // Makes sure the library's own producer text is there to begin with; otherwise the check
    // further down that it has gone would prove nothing.
    QVERIFY(before.contains(PdfProducer::LibraryText()));

    Cp1Lcd model(nullptr);
    model.SetSettings(&m_settings);
    // These three texts are the only way a model learns where the graph lies; without them the
    // graph fields are stored as not found.
    model.graphCurveText = texts.curve;
    model.graphHistText = texts.hist;
    model.graphMarkerText = texts.marker;
    // With a limited number of trips the "Trips Remaining:" row is looked up; the next test shows
    // the unlimited case.
    model.Pemto.SetMaxTrip(5);
    QString error;
    QVERIFY2(model.CreatePdfTemplate(path, &error), qPrintable(error));
    const QByteArray after = TestEnv::ReadFile(path);
    // The offsets in the header and those inside the PDF hold only as long as the file keeps its
    // size.
    QCOMPARE(after.size(), before.size());

    Rec pdf(model.Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, Rec::Layout::Standard);
    CheckRows(pdf, rows, before, after);
    CheckField(pdf, Rec::kFileCreatedPos, Rec::kFileCreatedLen, before, after, "xx            017");
    CheckMarkers(pdf, before, after, 13);
    // 312 is the graph height expected for a temperature page; humidity and light curves use 310.
    CheckGraph(pdf, after, 135, 200, 312);

    // The producer keeps its length; the file still opens.
    QVERIFY(!after.contains(PdfProducer::LibraryText()));
    QVERIFY(after.contains(QByteArray("/Producer (PemtoManager ") + PemtoVersion + "       )"));
    const PdfProbe::Info info = PdfProbe::ReadInfo(path);
    QVERIFY(info.ok);
    QCOMPARE(info.producer, QString::fromLatin1(PdfProducer::ProgramText()));
}

void TestPdfTemplate::p1LcdTripsAndBackslash()
{
    // Unlimited trips: the template has no "Trips Remaining:" row and its fields keep their
    // values. The p1Lcd firmware prints "\134" as the degree sign; Tuvo keeps it.
    const QString path = Path(QStringLiteral("trips.pdf"));
    TemplatePage page;
    page.rows = FirstPageRows(true, false, false);
    page.rawText = "T\\C";
    const Recorded texts = WriteTemplate(path, { page }).first();
    QVERIFY(TestEnv::ReadFile(path).contains("(T\\134C)"));
    // Copied before the first model runs, because that run replaces the \134 in the original file.
    const QString tuvoPath = Path(QStringLiteral("tuvo-backslash.pdf"));
    QVERIFY(QFile::copy(path, tuvoPath));

    Cp1Lcd model(nullptr);
    model.SetSettings(&m_settings);
    model.graphCurveText = texts.curve;
    model.Pemto.SetMaxTrip(P1LcdConfigBlock::kUnlimitedTrips);
    // Created before the call so that known values can be put into the trips fields; they must
    // come out unchanged, not as "not found".
    Rec pdf(model.Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, Rec::Layout::Standard);
    pdf.SetU16(Rec::kTripsRemainingPos, 0x1234);
    pdf.SetU8(Rec::kTripsRemainingLen, 0x56);
    QVERIFY(model.CreatePdfTemplate(path));
    QCOMPARE(pdf.U16(Rec::kTripsRemainingPos), quint16(0x1234));
    QCOMPARE(pdf.U8(Rec::kTripsRemainingLen), quint8(0x56));
    // Octal 260 is 0xB0, the degree sign in Latin-1. The escape is four bytes before and after, so
    // nothing moves.
    QVERIFY(TestEnv::ReadFile(path).contains("(T\\260C)"));

    CTuvo tuvo(nullptr);
    tuvo.SetSettings(&m_settings);
    QVERIFY(tuvo.CreatePdfTemplate(tuvoPath));
    QVERIFY(TestEnv::ReadFile(tuvoPath).contains("(T\\134C)"));
}

void TestPdfTemplate::translatedLabels()
{
    // Labels are translated in the model's own context. A translation that Latin-1 holds is
    // printed and searched in the library's escaped form; one that the Latin font cannot show
    // falls back to English on both sides.
    LabelTranslator translator;
    // Has to be installed before the rows are built, because SearchedLabel already asks for the
    // translation.
    QCoreApplication::installTranslator(&translator);
    const QString path = Path(QStringLiteral("translated.pdf"));
    TemplatePage page;
    page.rows = {
        { CPdfTemplate::SearchedLabel("Cp1Lcd", "Battery:"), "xx3" },
        { CPdfTemplate::SearchedLabel("Cp1Lcd", "Status:"), "xx           016" },
    };
    QCOMPARE(page.rows.at(0).label, QStringLiteral("Batterie \u00e9tat (%):"));
    QCOMPARE(page.rows.at(1).label, QStringLiteral("Status:"));
    WriteTemplate(path, { page });
    const QByteArray before = TestEnv::ReadFile(path);
    // Confirms that the library's escapes are the ones EscapedLatin1 produces; with any other form
    // the label could not be found.
    QVERIFY(before.contains("(Batterie \\351tat \\050\\045\\051:)"));

    Cp1Lcd model(nullptr);
    model.SetSettings(&m_settings);
    // The result is kept in a variable so that the translator is removed before the checks that
    // follow.
    const bool done = model.CreatePdfTemplate(path);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(done);
    Rec pdf(model.Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, Rec::Layout::Standard);
    const QByteArray after = TestEnv::ReadFile(path);
    CheckField(pdf, Rec::kBatteryPos, Rec::kBatteryLen, before, after, "xx3");
    CheckField(pdf, Rec::kStatusPos, Rec::kStatusLen, before, after, "xx           016");
    // A label the template lacks is stored as not found.
    QCOMPARE(pdf.U16(Rec::kTotalRecordsPos), Rec::kNotFound);
    QCOMPARE(pdf.U8(Rec::kTotalRecordsLen), quint8(0));
}

// The first run blanks the placeholders, so the second finds labels without values. It must still
// succeed and leave the file byte for byte the same.
void TestPdfTemplate::processingTwice()
{
    const QString path = Path(QStringLiteral("twice.pdf"));
    TemplatePage page;
    page.rows = FirstPageRows(true, true, false);
    const Recorded texts = WriteTemplate(path, { page }).first();
    Cp1Lcd model(nullptr);
    model.SetSettings(&m_settings);
    model.graphCurveText = texts.curve;
    model.graphHistText = texts.hist;
    model.graphMarkerText = texts.marker;
    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray once = TestEnv::ReadFile(path);
    // A copy, not a reference: the second run writes into the model's header again.
    const P1LcdConfigBlock header = model.Pemto;
    QVERIFY(model.CreatePdfTemplate(path));
    QCOMPARE(TestEnv::ReadFile(path), once);
    // The graph fields come from the recorded texts, which no run blanks.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(model.Pemto.Pdf()), 10),
             QByteArray(reinterpret_cast<const char*>(header.Pdf()), 10));
    QCOMPARE(model.Pemto.U16<P1LcdConfigBlock::kPdf + Rec::kHistogramPos>(),
             header.U16<P1LcdConfigBlock::kPdf + Rec::kHistogramPos>());
}

void TestPdfTemplate::tuvoCurves_data()
{
    QTest::addColumn<bool>("twice");
    QTest::newRow("one curve") << false;
    QTest::newRow("two curves, same start") << true;
}

void TestPdfTemplate::tuvoCurves()
{
    QFETCH(bool, twice);
    const QString path = Path(QStringLiteral("tuvo.pdf"));
    TemplatePage page;
    // No trips rows, but the sensor serial, which the first page of the other models does not
    // have.
    page.rows = FirstPageRows(false, false, true);
    page.sameStartTwice = twice;
    const Recorded texts = WriteTemplate(path, { page }).first();
    const QByteArray before = TestEnv::ReadFile(path);

    CTuvo model(nullptr);
    model.SetSettings(&m_settings);
    model.graphCurveText = texts.curve;
    model.graphHistText = texts.hist;
    model.graphMarkerText = texts.marker;
    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray after = TestEnv::ReadFile(path);
    QCOMPARE(after.size(), before.size());

    Rec pdf(model.Pemto.Pdf(), TuvoConfigBlock::kPdfSize, Rec::Layout::Tuvo);
    CheckRows(pdf, page.rows, before, after);
    CheckMarkers(pdf, before, after, 13);
    // Tuvo stores the curve text's own offset, without the shift of four that CheckGraph expects,
    // and this is why the graph is checked by hand here.
    const int first = before.indexOf(texts.curve.toLatin1());
    QCOMPARE(int(pdf.U16(Rec::kGraphStartPos)), first);
    // For Tuvo the end field holds the start of the second curve, found by searching on from one
    // byte behind the first; with a single curve it is "not found".
    const int second = twice ? before.indexOf(texts.curve.toLatin1(), first + 1) : Rec::kNotFound;
    QCOMPARE(int(pdf.U16(Rec::kGraphEndPos)), second);
    QCOMPARE(int(pdf.I16(Rec::kGraphY)), 200 - 312);
    QCOMPARE(model.Pemto.U16<756>(), pdf.U16(Rec::kSensorSerialPos));
    QCOMPARE(model.Pemto.U8<793>(), quint8(16));
}

void TestPdfTemplate::p1LcdRiPages_data()
{
    QTest::addColumn<quint32>("channels");
    QTest::addColumn<QString>("name");
    // Whether the second record gets any field at all; if not, its bytes must stay exactly as they
    // were.
    QTest::addColumn<bool>("pdf2Written");

    QTest::newRow("temperature only") << quint32(P1LcdRiConfigBlock::kStatusIntTemp) << QStringLiteral("p1LcdRi") << false;
    QTest::newRow("light only") << quint32(P1LcdRiConfigBlock::kStatusIntLight | P1LcdRiConfigBlock::kStatusIntTemp)
                                << QStringLiteral("p1LcdRiL") << true;
    QTest::newRow("humidity") << quint32(P1LcdRiConfigBlock::kStatusIntHum) << QStringLiteral("p1LcdRiH") << true;
    // The RTD table of an external-probe logger lies where the second record would be.
    QTest::newRow("RTD probe with stray humidity bit") << quint32(P1LcdRiConfigBlock::kStatusIntHum)
                                                       << QStringLiteral("p1LcdRiEL") << false;
}

void TestPdfTemplate::p1LcdRiPages()
{
    QFETCH(quint32, channels);
    QFETCH(QString, name);
    QFETCH(bool, pdf2Written);
    const bool light = channels & P1LcdRiConfigBlock::kStatusIntLight;
    // The name overrules the status bit: an "EL" logger gets no second record even with the
    // humidity bit set.
    const bool humidity = (channels & P1LcdRiConfigBlock::kStatusIntHum) && !name.endsWith(QLatin1String("EL"));

    const QString path = Path(QStringLiteral("p1lcdri.pdf"));
    QList<TemplatePage> pages(1);
    pages[0].rows = FirstPageRows(true, false, false);
    if (light)
        pages[0].extraCurveY = 240;
    if (humidity) {
        pages << TemplatePage();
        pages[1].rows = HumidityRows(false);
        pages[1].axisLabels = 11;
        // Any height other than the first page's will do; with equal heights the curve text would
        // already match on page one.
        pages[1].y = 210;
    }
    const QList<Recorded> texts = WriteTemplate(path, pages);
    const QByteArray before = TestEnv::ReadFile(path);

    Cp1LcdRi model(nullptr);
    model.SetSettings(&m_settings);
    model.Pemto.SetDeviceName(name);
    model.Pemto.SetStatus(channels);
    model.Pemto.SetMaxTrip(P1LcdRiConfigBlock::kUnlimitedTrips);
    model.graphCurveText = texts[0].curve;
    model.graphHistText = texts[0].hist;
    model.graphMarkerText = texts[0].marker;
    // Without humidity the second record describes the light curve, so its text is given in both
    // places. With humidity graphCurve2Text is the curve of the second page.
    if (light) {
        model.graphLightCurveText = texts[0].extraCurve;
        model.graphCurve2Text = texts[0].extraCurve;
    }
    if (humidity) {
        model.graphCurve2Text = texts[1].curve;
        model.graphHist2Text = texts[1].hist;
        model.graphMarker2Text = texts[1].marker;
    }
    // Filled in before the run, so that a field the model writes can be told from one it leaves
    // alone.
    const QByteArray pattern = Pattern(P1LcdRiConfigBlock::kPdf2Size);
    std::memcpy(model.Pemto.Pdf2(), pattern.constData(), size_t(pattern.size()));

    // QtTest also fails the test if an announced message does not come, so this checks that the
    // model reports the offsets.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf\\.graphStartPos-End=\\d+ - \\d+$")));
    if (light && pdf2Written)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf2\\.graphStartPos-End=\\d+ - \\d+$")));
    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray after = TestEnv::ReadFile(path);
    QCOMPARE(after.size(), before.size());

    Rec pdf(model.Pemto.Pdf(), P1LcdRiConfigBlock::kPdfSize, Rec::Layout::Standard);
    Rec pdf2(model.Pemto.Pdf2(), P1LcdRiConfigBlock::kPdf2Size, Rec::Layout::Standard);
    CheckRows(pdf, pages[0].rows, before, after);
    CheckMarkers(pdf, before, after, 13);
    CheckGraph(pdf, after, 135, 200, 312);

    const QByteArray pdf2Bytes(reinterpret_cast<const char*>(model.Pemto.Pdf2()), P1LcdRiConfigBlock::kPdf2Size);
    // Here the area belongs to other data, or to nothing, so a single changed byte is a failure.
    if (!pdf2Written) {
        QCOMPARE(pdf2Bytes, pattern);
        return;
    }
    if (humidity) {
        CheckRows(pdf2, pages[1].rows, before, after);
        CheckMarkers(pdf2, before, after, 11);
        // The humidity graph is 310 high, which puts its bottom at 210 - 310 = -100.
        CheckGraph(pdf2, after, 135, 210, 310);
        // The humidity page has no such row, so the first page's offset and length are repeated in
        // its record.
        QCOMPARE(pdf2.U16(Rec::kMemoryUsedPos), pdf.U16(Rec::kMemoryUsedPos));
        QCOMPARE(pdf2.U8(Rec::kMemoryUsedLen), pdf.U8(Rec::kMemoryUsedLen));
        // Not looked up on the humidity page: they keep what they held.
        QCOMPARE(pdf2Bytes.mid(Rec::kMktPos, 2), pattern.mid(Rec::kMktPos, 2));
        // Eleven labels use 22 bytes; the next four belong to labels 11 and 12, which a humidity
        // page does not have.
        QCOMPARE(pdf2Bytes.mid(Rec::kAxisLabelPos + 22, 4), pattern.mid(Rec::kAxisLabelPos + 22, 4));
        QCOMPARE(pdf2Bytes.mid(Rec::kTripsRemainingPos, 2), pattern.mid(Rec::kTripsRemainingPos, 2));
        return;
    }
    // Light only: the curve fields of the light curve and nothing else.
    QCOMPARE(after.mid(pdf2.U16(Rec::kGraphStartPos) - 4, 9), QByteArray("135 240 m"));
    QCOMPARE(int(pdf2.U16(Rec::kGraphX)), 135);
    QCOMPARE(int(pdf2.I16(Rec::kGraphY)), 240 - 310);
    QCOMPARE(int(pdf2.U16(Rec::kGraphHeight)), 310);
    // The curve's fields end at byte 10; the pattern behind them has to be intact.
    QCOMPARE(pdf2Bytes.mid(10), pattern.mid(10));
    // The light curve is drawn first on the shared page, so it has the lower offset.
    QVERIFY(pdf2.U16(Rec::kGraphStartPos) < pdf.U16(Rec::kGraphStartPos));
}

void TestPdfTemplate::p1LcdRiLightAndHumidity()
{
    // A light-and-humidity logger whose light curve and humidity curve start at different
    // heights: the first page's curve and alarm lines are found after its own light curve, the
    // second record gets the humidity page.
    const QString path = Path(QStringLiteral("light-humidity.pdf"));
    QList<TemplatePage> pages(2);
    pages[0].rows = FirstPageRows(true, false, false);
    // Three curves at three heights, 250, 200 and 220, so each recorded text has one place in the
    // file.
    pages[0].extraCurveY = 250;
    pages[1].rows = HumidityRows(false);
    pages[1].axisLabels = 11;
    pages[1].y = 220;
    const QList<Recorded> texts = WriteTemplate(path, pages);
    const QByteArray before = TestEnv::ReadFile(path);

    Cp1LcdRi model(nullptr);
    model.SetSettings(&m_settings);
    model.Pemto.SetDeviceName(QStringLiteral("p1LcdRiHL"));
    model.Pemto.SetStatus(P1LcdRiConfigBlock::kStatusIntHum | P1LcdRiConfigBlock::kStatusIntLight);
    model.Pemto.SetMaxTrip(P1LcdRiConfigBlock::kUnlimitedTrips);
    model.graphCurveText = texts[0].curve;
    model.graphHistText = texts[0].hist;
    model.graphMarkerText = texts[0].marker;
    model.graphLightCurveText = texts[0].extraCurve;
    model.graphCurve2Text = texts[1].curve;
    model.graphHist2Text = texts[1].hist;
    model.graphMarker2Text = texts[1].marker;
    // Each call covers one message, and two are expected. The optional 2 in the pattern lets them
    // come in either order.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf2?\\.graphStartPos")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf2?\\.graphStartPos")));
    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray after = TestEnv::ReadFile(path);

    Rec pdf(model.Pemto.Pdf(), P1LcdRiConfigBlock::kPdfSize, Rec::Layout::Standard);
    Rec pdf2(model.Pemto.Pdf2(), P1LcdRiConfigBlock::kPdf2Size, Rec::Layout::Standard);
    CheckGraph(pdf, after, 135, 200, 312);
    CheckGraph(pdf2, after, 135, 220, 310);
    CheckRows(pdf2, pages[1].rows, before, after);
    // The second record's curve lies behind the first page's marker squares, so it was taken from
    // page two and not from the light curve on page one.
    QVERIFY(pdf2.U16(Rec::kGraphStartPos) > pdf.U16(Rec::kMarkerPos));
}

void TestPdfTemplate::p1LcdRiChinese()
{
    // Chinese: the template holds its texts as hexadecimal strings in the Chinese code page;
    // "Summary / Statistics" stands for the heading that holds the creation time.
    const QByteArray heading = "<D7DCBDE1" + QByteArray(" xx            017").toHex().toUpper() + ">";
    // The values are written in the hexadecimal form too, while the fill operator stays plain
    // text. <4E> is the letter N of the light.
    const QByteArray body = "BT\n<B5E7B3D8> Tj\n<787833> Tj\n" + heading + " Tj\nET\n"
                            "0.99 0.99 0.993 rg\n<4E> Tj\n";
    // No real page tree, only the header, a producer entry and the strings. The step works on
    // bytes and does not need a PDF that opens.
    const QByteArray file = "%PDF-1.3\n%\xB7\xBE\xAD\xAA\n1 0 obj\n<<\n/Producer (Haru Free PDF Library "
                            HPDF_VERSION_TEXT ")\n>>\nendobj\n" + body + "%%EOF\n";
    const QString path = Path(QStringLiteral("chinese.pdf"));
    TestEnv::WriteFile(path, file);

    CjkLabelTable table;
    // Gives the first label the same four bytes that stand in the body above; without the entry
    // the letters' own codes would be searched.
    table.AddCjkLabel(QStringLiteral("Battery:"), QStringLiteral("B5 E7 B3 D8"));
    table.AddCjkLabel(QStringLiteral("Summary / Statistics"), QStringLiteral("D7 DC BD E1"));
    m_settings.language = 0;
    Cp1LcdRi model(nullptr);
    model.SetSettings(&m_settings);
    model.SetCjkLabels(&table);
    model.Pemto.SetStatus(P1LcdRiConfigBlock::kStatusIntTemp);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf\\.graphStartPos")));
    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray after = TestEnv::ReadFile(path);
    QCOMPARE(after.size(), file.size());
    // The comment bytes are above 0x7F and would be altered if the file went through a text
    // conversion.
    QVERIFY(after.startsWith("%PDF-1.3\n%\xB7\xBE\xAD\xAA\n"));

    Rec pdf(model.Pemto.Pdf(), P1LcdRiConfigBlock::kPdfSize, Rec::Layout::Standard);
    // The last argument selects hexadecimal digits: the stored length is 3 for the six digits.
    CheckField(pdf, Rec::kBatteryPos, Rec::kBatteryLen, file, after, "787833", true);
    CheckField(pdf, Rec::kFileCreatedPos, Rec::kFileCreatedLen, file, after,
               QByteArray("xx            017").toHex().toUpper(), true);
    CheckField(pdf, Rec::kLedNFillPos, Rec::kLedFillLen, file, after, "0.99 0.99 0.993 rg");
}

void TestPdfTemplate::p1RiSecondPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("humidityBit");
    QTest::addColumn<bool>("ambientSensor");
    QTest::addColumn<int>("secondPage"); // 0 none, 1 humidity, 2 second temperature

    QTest::newRow("p1Ri") << QStringLiteral("p1Ri") << false << false << 0;
    QTest::newRow("p1RiH") << QStringLiteral("p1RiH") << true << false << 1;
    QTest::newRow("p1HT with its ambient sensor") << QStringLiteral("p1HT") << false << true << 2;
    QTest::newRow("KR High T with its ambient sensor") << QStringLiteral("Logger KR High T") << false << true << 2;
    QTest::newRow("p1HT without the sensor") << QStringLiteral("p1HT") << false << false << 0;
    // Both conditions for a second page hold here, and humidity wins over the second temperature.
    QTest::newRow("humidity on a high-temperature name") << QStringLiteral("p1HT") << true << true << 1;
    // The letters count only at the end of the name, and the next row shows that their case
    // matters as well.
    QTest::newRow("HT inside the name") << QStringLiteral("p1HTx") << false << true << 0;
    QTest::newRow("lower-case ending") << QStringLiteral("p1ht") << false << true << 0;
}

void TestPdfTemplate::p1RiSecondPage()
{
    QFETCH(QString, name);
    QFETCH(bool, humidityBit);
    QFETCH(bool, ambientSensor);
    QFETCH(int, secondPage);

    Cp1Ri model(nullptr);
    model.SetSettings(&m_settings);
    model.Pemto.SetDeviceName(name);
    model.Pemto.SetStatus(humidityBit ? P1RiConfigBlock::kStatusIntHum : P1RiConfigBlock::kStatusIntTemp);
    model.Pemto.SetIntHumSensorType(ambientSensor ? P1RiConfigBlock::kSensorSts40 : 0);
    model.Pemto.SetMaxTrip(4);
    // Checks the conditions in the header first, so that a failure here is not mistaken for one in
    // the template step.
    QCOMPARE(model.Pemto.HasSecondChannel(), secondPage != 0);

    const QString path = Path(QStringLiteral("p1ri.pdf"));
    QList<TemplatePage> pages(1);
    pages[0].rows = FirstPageRows(true, true, false);
    if (secondPage) {
        pages << TemplatePage();
        // A second temperature page has the full set of rows with kinetic temperature and memory,
        // and 13 axis labels; the humidity page has fewer of both.
        pages[1].rows = secondPage == 1 ? HumidityRows(true) : FirstPageRows(true, true, false);
        pages[1].axisLabels = secondPage == 1 ? 11 : 13;
        pages[1].y = 230;
    }
    const QList<Recorded> texts = WriteTemplate(path, pages);
    const QByteArray before = TestEnv::ReadFile(path);
    model.graphCurveText = texts[0].curve;
    model.graphHistText = texts[0].hist;
    model.graphMarkerText = texts[0].marker;
    // Stale second-page texts from an earlier template must not matter when there is no page 2.
    model.graphCurve2Text = secondPage ? texts[1].curve : texts[0].curve;
    model.graphHist2Text = secondPage ? texts[1].hist : texts[0].hist;
    model.graphMarker2Text = secondPage ? texts[1].marker : texts[0].marker;
    const QByteArray pattern = Pattern(P1RiConfigBlock::kPdf2Size);
    std::memcpy(model.Pemto.Pdf2(), pattern.constData(), size_t(pattern.size()));

    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray after = TestEnv::ReadFile(path);
    Rec pdf(model.Pemto.Pdf(), P1RiConfigBlock::kPdfSize, Rec::Layout::Standard);
    Rec pdf2(model.Pemto.Pdf2(), P1RiConfigBlock::kPdf2Size, Rec::Layout::Standard);
    CheckRows(pdf, pages[0].rows, before, after);
    CheckMarkers(pdf, before, after, 13);
    CheckGraph(pdf, after, 135, 200, 312);
    if (!secondPage) {
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(model.Pemto.Pdf2()), pattern.size()), pattern);
        return;
    }
    CheckRows(pdf2, pages[1].rows, before, after);
    CheckMarkers(pdf2, before, after, pages[1].axisLabels);
    // The height follows the kind of the page, not its number: a second temperature page uses 312
    // like the first.
    CheckGraph(pdf2, after, 135, 230, secondPage == 1 ? 310 : 312);
    if (secondPage == 1) {
        QCOMPARE(pdf2.U16(Rec::kMemoryUsedPos), pdf.U16(Rec::kMemoryUsedPos));
        // Puts the two pattern bytes together low byte first, as the record is read, to show that
        // the kinetic temperature field was left alone.
        QCOMPARE(pdf2.U16(Rec::kMktPos), quint16(pattern.at(Rec::kMktPos) | pattern.at(Rec::kMktPos + 1) << 8));
    }
}

void TestPdfTemplate::p1RiSecondMarkerDistance()
{
    // The second marker square counts only from 300 bytes after the first one: a text close
    // behind it is no page-2 square.
    const QByteArray body = "300 60 10 10 re\n" + QByteArray(100, '%') + "\n300 61 10 10 re\n"
                            + QByteArray(400, '%') + "\n300 61 10 10 re\n";
    // The header is 9 bytes, so the first square is at 9, its near follower at 126, which is 117
    // behind, and the last at 543, which is 534 behind. Only the last passes the distance of 300.
    const QByteArray file = "%PDF-1.3\n" + body + "%%EOF\n";
    const QString path = Path(QStringLiteral("markers.pdf"));
    TestEnv::WriteFile(path, file);
    Cp1Ri model(nullptr);
    model.SetSettings(&m_settings);
    // Without the humidity bit the model has no second page, and the second marker would not be
    // looked up.
    model.Pemto.SetStatus(P1RiConfigBlock::kStatusIntHum);
    model.graphMarkerText = QStringLiteral("300 60 10 10");
    model.graphMarker2Text = QStringLiteral("300 61 10 10");
    QVERIFY(model.CreatePdfTemplate(path));
    Rec pdf2(model.Pemto.Pdf2(), P1RiConfigBlock::kPdf2Size, Rec::Layout::Standard);
    QCOMPARE(int(pdf2.U16(Rec::kMarkerPos)), int(file.lastIndexOf("300 61 10 10")));
}

void TestPdfTemplate::imageBytesPassThrough()
{
    // The template is processed byte for byte: an image's bytes (here with a raw UTF-8 letter of
    // the escape table and bytes that are no UTF-8) and the header's binary comment come out as
    // they went in.
    QByteArray image;
    // The two bytes that would become \351 inside a page's text. In the image that replacement
    // would damage the pixels and make the file longer.
    image += QString(QChar(0xE9)).toUtf8();
    // Multiples of an odd number modulo 128 run through all 128 values, so each byte from 0x80 to
    // 0xFF occurs.
    for (int i = 0; i < 398; ++i)
        image += char(0x80 + (i * 37) % 128);
    const QString path = Path(QStringLiteral("image.pdf"));
    TemplatePage page;
    page.rows = FirstPageRows(false, false, true);
    const Recorded texts = WriteTemplate(path, { page }, image).first();
    const QByteArray before = TestEnv::ReadFile(path);
    QVERIFY(before.contains("/Type /XObject"));
    QVERIFY(before.contains(image));

    CTuvo model(nullptr);
    model.SetSettings(&m_settings);
    model.graphCurveText = texts.curve;
    QVERIFY(model.CreatePdfTemplate(path));
    const QByteArray after = TestEnv::ReadFile(path);
    QCOMPARE(after.size(), before.size());
    QVERIFY(after.contains(image));
    // The version line is 9 bytes and the binary comment with its line break 6, together 15.
    QCOMPARE(after.left(15), before.left(15));
    QVERIFY(PdfProbe::ReadInfo(path).ok);
}

void TestPdfTemplate::refusedTemplates_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");

    const QByteArray value = "BT\n(Battery:) Tj\n(xx3) Tj\nET\n";
    const QByteArray e = QString(QChar(0xE9)).toUtf8();
    // The label and its value lie behind byte 70000, while a two-byte field ends at 65535.
    QTest::newRow("field beyond 16-bit positions")
        << "%PDF-1.3\n%" + QByteArray(70000, 'p') + "\n" + value + "%%EOF\n" << QStringLiteral("too large");
    // The placeholder says 302 and its string is long enough, but the length field is a single
    // byte.
    QTest::newRow("placeholder longer than 255")
        << "%PDF-1.3\nBT\n(Battery:) Tj\n(xx" + QByteArray(300, ' ') + "302) Tj\nET\n%%EOF\n" << QStringLiteral("too large");
    // The two raw bytes would turn into a four-byte escape with no padding to make up for it, so
    // everything behind would move by two.
    QTest::newRow("raw letter makes the text grow")
        << "%PDF-1.3\nBT\n(Dur" + e + "e:) Tj\nET\n" + value + "%%EOF\n" << QStringLiteral("not escaped");
    QTest::newRow("not a PDF") << QByteArray("(Battery:)(xx3)") << QStringLiteral("not a PDF");
}

void TestPdfTemplate::refusedTemplates()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    const QString path = Path(QStringLiteral("refused.pdf"));
    TestEnv::WriteFile(path, file);

    Cp1Lcd model(nullptr);
    model.SetSettings(&m_settings);
    // Taken before the call to show that a refused template changes neither the file nor a byte of
    // the header.
    const P1LcdConfigBlock header = model.Pemto;
    QString error;
    QVERIFY(!model.CreatePdfTemplate(path, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(TestEnv::ReadFile(path), file);
    QCOMPARE(model.Pemto.ToByteArray(), header.ToByteArray());

    QVERIFY(!model.CreatePdfTemplate(Path(QStringLiteral("missing.pdf")), &error));
    QVERIFY(error.contains(QLatin1String("Cannot read")));
    QCOMPARE(model.Pemto.ToByteArray(), header.ToByteArray());
}

void TestPdfTemplate::unwritableTemplate()
{
    const QString folder = Path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/t.pdf");
    TemplatePage page;
    page.rows = FirstPageRows(true, true, false);
    WriteTemplate(path, { page });
    const QByteArray before = TestEnv::ReadFile(path);
    // The file and its folder are both locked, because a file can also be replaced through a new
    // one in the same folder, which needs only the folder's permission.
    QFile::setPermissions(path, QFile::ReadOwner);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // The superuser may write in spite of the permissions, so the refusal cannot be produced. The
    // folder is unlocked before the skip, since QSKIP leaves the function.
    if (::geteuid() == 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("file permissions do not bind the superuser");
    }
    Cp1Lcd model(nullptr);
    model.SetSettings(&m_settings);
    const P1LcdConfigBlock header = model.Pemto;
    QString error;
    QVERIFY(!model.CreatePdfTemplate(path, &error));
    QVERIFY(error.contains(QLatin1String("Cannot write")));
    // The folder must be writable again before m_dir is removed at the end of the run, or its file
    // could not be deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(TestEnv::ReadFile(path), before);
    QCOMPARE(model.Pemto.ToByteArray(), header.ToByteArray());
}

void TestPdfTemplate::graphTextsUnusable_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("hist");
    QTest::addColumn<QString>("marker");
    QTest::newRow("empty texts") << QString() << QString() << QString();
    // Texts that break off before the numbers are complete: the curve has only an x, the bar and
    // the square only a position.
    QTest::newRow("too few parts") << QStringLiteral("135") << QStringLiteral("520 300") << QStringLiteral("300 60");
    // Well-formed texts whose numbers do not occur in the drawn page, so reading them works and
    // the search fails.
    QTest::newRow("not in the template") << QStringLiteral("99 99 m\n100 99 l\n")
                                         << QStringLiteral("1 2 -60 10 re\n") << QStringLiteral("1 2 10 10");
}

void TestPdfTemplate::graphTextsUnusable()
{
    // A graph text that is missing, short or absent gives not-found fields (never the position
    // 3 that "not found + 4" would make, which points into the file's first bytes).
    QFETCH(QString, curve);
    QFETCH(QString, hist);
    QFETCH(QString, marker);
    const QString path = Path(QStringLiteral("graph.pdf"));
    TemplatePage page;
    page.rows = FirstPageRows(true, true, false);
    WriteTemplate(path, { page });

    for (int model = 0; model < 2; ++model) {
        // Set in one of the branches and used after them. Both models are declared outside the
        // branches because the record points into the header of one of them.
        std::optional<Rec> pdf;
        Cp1Lcd p1Lcd(nullptr);
        Cp1LcdRi p1LcdRi(nullptr);
        if (model == 0) {
            p1Lcd.SetSettings(&m_settings);
            p1Lcd.graphCurveText = curve;
            p1Lcd.graphHistText = hist;
            p1Lcd.graphMarkerText = marker;
            QVERIFY(p1Lcd.CreatePdfTemplate(path));
            pdf.emplace(p1Lcd.Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, Rec::Layout::Standard);
        } else {
            p1LcdRi.SetSettings(&m_settings);
            // With light and humidity the second record is looked up as well. Its own texts are
            // left unset, and it has to get the same not-found fields.
            p1LcdRi.Pemto.SetStatus(P1LcdRiConfigBlock::kStatusIntLight | P1LcdRiConfigBlock::kStatusIntHum);
            p1LcdRi.graphCurveText = curve;
            p1LcdRi.graphHistText = hist;
            p1LcdRi.graphMarkerText = marker;
            // 65535 is the not-found value as the message prints it.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf2\\.graphStartPos-End=65535 - 65535$")));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pemto\\.pdf\\.graphStartPos-End=65535 - 65535$")));
            QVERIFY(p1LcdRi.CreatePdfTemplate(path));
            pdf.emplace(p1LcdRi.Pemto.Pdf(), P1LcdRiConfigBlock::kPdfSize, Rec::Layout::Standard);
            Rec pdf2(p1LcdRi.Pemto.Pdf2(), P1LcdRiConfigBlock::kPdf2Size, Rec::Layout::Standard);
            QCOMPARE(pdf2.U16(Rec::kGraphStartPos), Rec::kNotFound);
            QCOMPARE(pdf2.U16(Rec::kAlarmLineHHPos), Rec::kNotFound);
            QCOMPARE(pdf2.U16(Rec::kHistogramPos), Rec::kNotFound);
        }
        for (const int position : { Rec::kGraphStartPos, Rec::kGraphEndPos, Rec::kAlarmLineHHPos,
                                    Rec::kAlarmLineHPos, Rec::kAlarmLineLPos, Rec::kAlarmLineLLPos,
                                    Rec::kHistogramPos, Rec::kMarkerPos })
            QCOMPARE(pdf->U16(position), Rec::kNotFound);
        // A field that was not found has length 0 beside its offset.
        QCOMPARE(pdf->U8(Rec::kAlarmLineHHLen), quint8(0));
        QCOMPARE(pdf->U8(Rec::kHistogramBarLen), quint8(0));
        QCOMPARE(pdf->U8(Rec::kMarkerTextLen), quint8(0));
        // The labels were found all the same.
        QVERIFY(pdf->U16(Rec::kBatteryPos) != Rec::kNotFound);
        // The first model has blanked the placeholders, so the second one needs a fresh template
        // for the battery check.
        WriteTemplate(path, { page });
    }
}

void TestPdfTemplate::setPdfTemplateFile()
{
    const QString path = Path(QStringLiteral("size.pdf"));
    // The content is no PDF on purpose: only the file's size is asked for here.
    TestEnv::WriteFile(path, QByteArray(1234, 'x'));
    Cp1Ri model(nullptr);
    QCOMPARE(model.SetPdfTemplateFile(path), 1234);
    QCOMPARE(model.pdfTemplatePath, path);
    QCOMPARE(model.pdfTemplateSize, 1234);
    const QString missing = Path(QStringLiteral("none.pdf"));
    // A missing file gives size 0, and the path is stored all the same, so a set path does not
    // prove that the file exists.
    QCOMPARE(model.SetPdfTemplateFile(missing), 0);
    QCOMPARE(model.pdfTemplatePath, missing);
    QCOMPARE(model.pdfTemplateSize, 0);
    CTuvo tuvo(nullptr);
    QCOMPARE(tuvo.SetPdfTemplateFile(path), 1234);
}

// Creates a QCoreApplication without a GUI. The application object is needed, because
// translatedLabels installs its translator on it.
QTEST_GUILESS_MAIN(TestPdfTemplate)
#include "tst_pdftemplate.moc"
