// Post-processing of the logger PDF template for every model: the look-up lists of the value
// fields, the graph fields, and reading and writing the template file.
#include "settings/appsettings.h"
#include "base/cjklabeltable.h"
#include "settings/cappstate.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/files/cpdftemplate.h"
#include "loggers/models/ctuvo.h"
#include "loggers/files/pdftemplatelookups.h"
#include "platform/cfilewriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <functional>
#include <limits>

using Rec = PdfFieldRecord;

const CjkLabelTable& CLoggerModel::CjkLabels() const
{
    if (m_cjkLabelsOverride)
        return *m_cjkLabelsOverride;
    if (m_app)
        return m_app->m_cjkLabels;
    static const CjkLabelTable none;
    return none;
}

qint32 CLoggerModel::SetPdfTemplateFile(const QString& path)
{
    const QFileInfo info(path);
    const qint64 size = info.isFile() ? info.size() : 0;
    pdfTemplatePath = path;
    pdfTemplateSize = qint32(qMin<qint64>(size, std::numeric_limits<qint32>::max()));
    return pdfTemplateSize;
}

namespace {

// Heights of the template graphs: the first page's, and the second channel's.
constexpr int kGraphHeight = 312;
constexpr int kSecondGraphHeight = 310;
constexpr int kHistogramWidth = 60;
// Where the searches for a second marker square and for the alarm lines begin, from the first
// marker square and the curve.
constexpr int kSecondMarkerDistance = 300;
constexpr int kAlarmLinesBefore = 200;
constexpr int kHumidityAxisLabels = 11;

// Rows with a value label. The labels are the English source texts, translated in the model
// class's own context.
enum class Row {
    TotalRecords, Battery, LimitEH, LimitH, LimitL, LimitEL, Status, TripNumber, TripsRemaining,
    Maximum, Minimum, Average, Mkt, Bookmarks, TripDuration, TimeInSpec, StartedTime,
    StoppedTime, StartedBy, StoppedBy, MemoryUsed, FileCreated, SensorSerial,
};

struct RowField
{
    Row row;
    const char* label;
    int position;
    int length;
};

constexpr RowField kRowFields[] = {
    { Row::TotalRecords, "Total Records:", Rec::kTotalRecordsPos, Rec::kTotalRecordsLen },
    { Row::Battery, "Battery:", Rec::kBatteryPos, Rec::kBatteryLen },
    { Row::LimitEH, "EH:", Rec::kLimitEHPos, Rec::kLimitEHLen },
    { Row::LimitH, "H:", Rec::kLimitHPos, Rec::kLimitHLen },
    { Row::LimitL, "L:", Rec::kLimitLPos, Rec::kLimitLLen },
    { Row::LimitEL, "EL:", Rec::kLimitELPos, Rec::kLimitELLen },
    { Row::Status, "Status:", Rec::kStatusPos, Rec::kStatusLen },
    { Row::TripNumber, "Trip Number:", Rec::kTripNumberPos, Rec::kTripNumberLen },
    { Row::TripsRemaining, "Trips Remaining:", Rec::kTripsRemainingPos, Rec::kTripsRemainingLen },
    { Row::Maximum, "Maximum Temperature:", Rec::kMaximumPos, Rec::kMaximumLen },
    { Row::Minimum, "Minimum Temperature:", Rec::kMinimumPos, Rec::kMinimumLen },
    { Row::Average, "Average Temperature:", Rec::kAveragePos, Rec::kAverageLen },
    { Row::Mkt, "Mean Kinetic Temp:", Rec::kMktPos, Rec::kMktLen },
    { Row::Bookmarks, "Active Bookmarks:", Rec::kBookmarksPos, Rec::kBookmarksLen },
    { Row::TripDuration, "Trip Duration:", Rec::kTripDurationPos, Rec::kTripDurationLen },
    { Row::TimeInSpec, "Time within Spec:", Rec::kTimeInSpecPos, Rec::kTimeInSpecLen },
    { Row::StartedTime, "Started Time:", Rec::kStartedTimePos, Rec::kStartedTimeLen },
    { Row::StoppedTime, "Stopped Time:", Rec::kStoppedTimePos, Rec::kStoppedTimeLen },
    { Row::StartedBy, "Started by:", Rec::kStartedByPos, Rec::kStartedByLen },
    { Row::StoppedBy, "Stopped by:", Rec::kStoppedByPos, Rec::kStoppedByLen },
    { Row::MemoryUsed, "Memory Used:", Rec::kMemoryUsedPos, Rec::kMemoryUsedLen },
    { Row::FileCreated, "File Created at:", Rec::kFileCreatedPos, Rec::kFileCreatedLen },
    { Row::SensorSerial, "Sensor Serial:", Rec::kSensorSerialPos, Rec::kSensorSerialLen },
};

constexpr bool RowsInOrder()
{
    for (int i = 0; i < int(std::size(kRowFields)); ++i) {
        if (int(kRowFields[i].row) != i)
            return false;
    }
    return true;
}
static_assert(RowsInOrder(), "kRowFields is indexed by Row");

// The look-up orders. The p1Lcd order also serves the p1Ri first page and every second page.
constexpr Row kP1Rows[] = {
    Row::TotalRecords, Row::Battery, Row::LimitEH, Row::LimitH, Row::LimitL, Row::LimitEL,
    Row::Status, Row::TripNumber, Row::TripsRemaining, Row::Maximum, Row::Minimum, Row::Average,
    Row::Mkt, Row::Bookmarks, Row::TripDuration, Row::TimeInSpec, Row::StartedTime,
    Row::StoppedTime, Row::StartedBy, Row::StoppedBy, Row::MemoryUsed, Row::FileCreated,
};
constexpr Row kTuvoRows[] = {
    Row::TotalRecords, Row::Battery, Row::LimitEH, Row::LimitH, Row::LimitL, Row::LimitEL,
    Row::Status, Row::Maximum, Row::Minimum, Row::Average, Row::Mkt, Row::Bookmarks,
    Row::TripDuration, Row::TimeInSpec, Row::StartedTime, Row::StoppedTime, Row::StartedBy,
    Row::StoppedBy, Row::MemoryUsed, Row::FileCreated, Row::SensorSerial,
};
constexpr Row kP1LcdRiRows[] = {
    Row::Battery, Row::TotalRecords, Row::LimitEH, Row::LimitH, Row::LimitL, Row::LimitEL,
    Row::TripNumber, Row::TripsRemaining, Row::Maximum, Row::Status, Row::Minimum,
    Row::TripDuration, Row::Average, Row::TimeInSpec, Row::Mkt, Row::StartedTime, Row::Bookmarks,
    Row::StoppedTime, Row::StartedBy, Row::MemoryUsed, Row::StoppedBy, Row::FileCreated,
};

QString Tick(const char* prefix, int i)
{
    return QLatin1String(prefix) + QString::number(i, 16).toUpper();
}

// The graph and LED markers of a page in their look-up order; ticks, axis labels and LED fills
// share one length each.
struct Mark
{
    QString text;
    int position;
    int length;
    bool shared;
};

QList<Mark> Marks(int axisLabels)
{
    QList<Mark> marks {
        { QStringLiteral("HMax"), Rec::kHMaxPos, Rec::kHMaxLen, false },
        { QStringLiteral("HRange"), Rec::kHRangePos, Rec::kHRangeLen, false },
    };
    for (int i = 0; i < Rec::kTickCount; ++i)
        marks.append({ Tick("GD", i), Rec::kDateTickPos + 2 * i, Rec::kDateTickLen, true });
    for (int i = 0; i < Rec::kTickCount; ++i)
        marks.append({ Tick("GT", i), Rec::kTimeTickPos + 2 * i, Rec::kTimeTickLen, true });
    for (int i = 0; i < qMin(axisLabels, int(Rec::kTickCount)); ++i)
        marks.append({ Tick("GY", i), Rec::kAxisLabelPos + 2 * i, Rec::kAxisLabelLen, true });
    static const struct { const char* fill; int position; } lights[] = {
        { "0.99 0.99 0.991 rg", Rec::kLedEHFillPos }, { "0.99 0.99 0.992 rg", Rec::kLedHFillPos },
        { "0.99 0.99 0.993 rg", Rec::kLedNFillPos }, { "0.99 0.99 0.994 rg", Rec::kLedLFillPos },
        { "0.99 0.99 0.995 rg", Rec::kLedELFillPos },
    };
    for (const auto& light : lights)
        marks.append({ QLatin1String(light.fill), light.position, Rec::kLedFillLen, true });
    marks.append({ QStringLiteral("0.99 0.99 0.996 rg"), Rec::kAlrFillPos, Rec::kAlrFillLen, false });
    marks.append({ QStringLiteral("ALR"), Rec::kAlrPos, Rec::kAlrLen, false });
    return marks;
}

// Looks up the value fields and markers of one page into one record.
class FieldLookUp
{
public:
    struct Page
    {
        bool tripsRemaining = true;  // the header's maxTrip is not 0xFFFF
        bool humidity = false;       // second page of the humidity channel
        int axisLabels = Rec::kTickCount;
        const Rec* startsFrom = nullptr; // second page: each search starts at the first page's field
    };

    FieldLookUp(CPdfTemplate& text, const char* context)
        : m_text(text)
        , m_context(context)
    {
    }

    template <std::size_t N>
    void LookUp(Rec& record, const Row (&rows)[N], const Page& page)
    {
        for (const Row row : rows)
            Value(record, row, page);
        Markers(record, page);
    }

private:
    void Value(Rec& record, Row row, const Page& page)
    {
        const RowField& field = kRowFields[int(row)];
        if (row == Row::TripsRemaining && !page.tripsRemaining)
            return;
        if (page.humidity && row == Row::Mkt)
            return;
        if (page.humidity && row == Row::MemoryUsed && page.startsFrom) {
            // The humidity page shows the memory of the whole logger, as the first page does.
            record.SetU16(field.position, page.startsFrom->U16(field.position));
            record.SetU8(field.length, page.startsFrom->U8(field.length));
            return;
        }
        const char* label = field.label;
        if (page.humidity && row == Row::Maximum)
            label = "Maximum Humidity:";
        else if (page.humidity && row == Row::Minimum)
            label = "Minimum Humidity:";
        else if (page.humidity && row == Row::Average)
            label = "Average Humidity:";
        // The four limits of the second page lie after the first page's last one.
        const bool limit = row == Row::LimitEH || row == Row::LimitH || row == Row::LimitL
            || row == Row::LimitEL;
        const qsizetype from = StartOf(page, limit ? Rec::kLimitELPos : field.position);
        // The Chinese heading holds the title and the creation time's label in one text.
        const bool heading = row == Row::FileCreated && m_text.TextForm() == CPdfTemplate::Form::Hex;
        One(record, heading ? CPdfTemplate::ChineseHeading() : Label(label), field.position, field.length, false,
            from);
    }

    void Markers(Rec& record, const Page& page)
    {
        for (const Mark& mark : Marks(page.axisLabels))
            Marker(record, mark.text, mark.position, mark.length, mark.shared, page);
    }

    void Marker(Rec& record, const QString& marker, int position, int length, bool shared,
                const Page& page)
    {
        One(record, marker, position, length, shared, StartOf(page, position));
    }

    // Where a search starts: 0 on a first page; on a second page the first page's field, and
    // nowhere when that one was not found.
    static qsizetype StartOf(const Page& page, int position)
    {
        if (!page.startsFrom)
            return 0;
        const quint16 start = page.startsFrom->U16(position);
        return start == Rec::kNotFound ? -1 : start;
    }

    QString Label(const char* english) const
    {
        return m_text.TextForm() == CPdfTemplate::Form::Hex
            ? QCoreApplication::translate(m_context, english)
            : CPdfTemplate::SearchedLabel(m_context, english);
    }

    void One(Rec& record, const QString& label, int position, int length, bool shared,
             qsizetype from)
    {
        CPdfTemplate::Field field;
        const bool found = from >= 0 && m_text.FindPdfField(label, from, &field);
        m_text.Store(record, position, length, found ? &field : nullptr, shared);
    }

    CPdfTemplate& m_text;
    const char* m_context;
};

// The first point of a recorded curve text; false when it has too few parts or no numbers.
bool ReadPoint(const QString& curve, int* x, int* y)
{
    const QList<QByteArray> parts = CPdfTemplate::Parts(curve);
    bool okX = false;
    bool okY = false;
    *x = parts.value(0).toInt(&okX);
    *y = parts.value(1).toInt(&okY);
    return parts.size() >= 2 && okX && okY;
}

qsizetype StoredPosition(const Rec& record, int offset)
{
    const quint16 position = record.U16(offset);
    return position == Rec::kNotFound ? -1 : position;
}

// Position of the curve's first y number: the recorded text found at or after from, stepped
// over a three-digit x and its blank. -1 when the text is unusable or not there.
qsizetype CurveStart(const CPdfTemplate& text, const QString& curve, qsizetype from)
{
    int x = 0;
    int y = 0;
    if (!ReadPoint(curve, &x, &y))
        return -1;
    const qsizetype at = text.Find(curve.toLatin1(), from);
    return at < 0 ? -1 : at + 4;
}

// Curve fields of a p1 record: the first y number, the end of the path (its last number, just
// before the stroke), the first point and the height. Returns the stored start, or -1.
qsizetype FillCurve(CPdfTemplate& text, Rec& record, const QString& curve, qsizetype from, int height)
{
    const qsizetype start = CurveStart(text, curve, from);
    const qsizetype stroke = start < 0 ? -1 : text.Find(QByteArrayLiteral("S"), start);
    text.StorePosition(record, Rec::kGraphStartPos, start);
    text.StorePosition(record, Rec::kGraphEndPos, stroke < 4 ? -1 : stroke - 4);
    text.StoreU16(record, Rec::kGraphHeight, height);
    int x = 0;
    int y = 0;
    if (start >= 0 && ReadPoint(curve, &x, &y)) {
        text.StoreU16(record, Rec::kGraphX, x);
        text.StoreI16(record, Rec::kGraphY, qint64(y) - height);
    }
    return start;
}

// Tuvo draws two curves with the same start text: the record holds where each begins.
void FillTuvoCurves(CPdfTemplate& text, Rec& record, const QString& curve)
{
    int x = 0;
    int y = 0;
    const bool usable = ReadPoint(curve, &x, &y);
    const qsizetype first = usable ? text.Find(curve.toLatin1(), 0) : -1;
    const qsizetype second = first < 0 ? -1 : text.Find(curve.toLatin1(), first + 1);
    text.StorePosition(record, Rec::kGraphStartPos, first);
    text.StorePosition(record, Rec::kGraphEndPos, second);
    text.StoreU16(record, Rec::kGraphHeight, kGraphHeight);
    if (first >= 0) {
        text.StoreU16(record, Rec::kGraphX, x);
        text.StoreI16(record, Rec::kGraphY, qint64(y) - kGraphHeight);
    }
}

// The first histogram bar: its width operand (7 characters into "x y -60 10 re") and length.
void FillHistogram(CPdfTemplate& text, Rec& record, const QString& bar, qsizetype from)
{
    const QList<QByteArray> parts = CPdfTemplate::Parts(bar);
    const qsizetype at = parts.size() >= 3 ? text.Find(bar.toLatin1(), from) : -1;
    text.StoreU16(record, Rec::kHistogramWidth, kHistogramWidth);
    text.StorePosition(record, Rec::kHistogramPos, at < 0 ? -1 : at + 7);
    text.StoreLength(record, Rec::kHistogramBarLen, at < 0 ? 0 : parts.at(2).size());
}

// The first marker square: where its text lies, its length and the square's size.
void FillMarker(CPdfTemplate& text, Rec& record, const QString& square, qsizetype from)
{
    const QList<QByteArray> parts = CPdfTemplate::Parts(square);
    const qsizetype at = parts.size() >= 3 ? text.Find(square.toLatin1(), from) : -1;
    text.StorePosition(record, Rec::kMarkerPos, at);
    text.StoreLength(record, Rec::kMarkerTextLen, at < 0 ? 0 : square.toLatin1().size());
    if (at >= 0)
        text.StoreLength(record, Rec::kMarkerSize, CPdfTemplate::PartValue(parts, 2));
}

// The four alarm limit lines start one to four units below the curve's first point; the record
// holds the y number of each move-to. Chained searches start where the line before was found.
void FillAlarmLines(CPdfTemplate& text, Rec& record, const QString& curve, qsizetype from, bool chained)
{
    static const int positions[] = { Rec::kAlarmLineHHPos, Rec::kAlarmLineHPos, Rec::kAlarmLineLPos,
                                     Rec::kAlarmLineLLPos };
    static const int lengths[] = { Rec::kAlarmLineHHLen, Rec::kAlarmLineHLen, Rec::kAlarmLineLLen,
                                   Rec::kAlarmLineLLLen };
    int x = 0;
    int y = 0;
    const bool usable = ReadPoint(curve, &x, &y);
    for (int k = 1; k <= 4; ++k) {
        const QByteArray line = QString::asprintf("%3d %3d m", x, y - k).toLatin1();
        const qsizetype at = usable ? text.Find(line, from) : -1;
        const qsizetype p = at < 0 ? -1 : at + 4;
        const qsizetype blank = p < 0 ? -1 : text.Find(QByteArrayLiteral(" "), p);
        if (blank < 0) {
            text.StorePosition(record, positions[k - 1], -1);
            text.StoreLength(record, lengths[k - 1], 0);
            continue;
        }
        text.StorePosition(record, positions[k - 1], p);
        text.StoreLength(record, lengths[k - 1], blank - p);
        if (chained)
            from = p;
    }
}

void LogGraph(const char* record, const Rec& fields)
{
    qDebug().noquote() << QStringLiteral("Pemto.%1.graphStartPos-End=%2 - %3")
                              .arg(QLatin1String(record))
                              .arg(fields.U16(Rec::kGraphStartPos))
                              .arg(fields.U16(Rec::kGraphEndPos));
}

// A copy of a header's field record that a run fills; the header gets it only once the
// template was written, so a refused template leaves the header as it was.
class RecordCopy
{
public:
    RecordCopy(quint8* header, int size, Rec::Layout layout)
        : m_header(header)
        , m_bytes(reinterpret_cast<const char*>(header), size)
        , m_record(reinterpret_cast<quint8*>(m_bytes.data()), size, layout)
    {
    }
    RecordCopy(const RecordCopy&) = delete;
    RecordCopy& operator=(const RecordCopy&) = delete;

    Rec& operator*() { return m_record; }
    void Commit() { std::memcpy(m_header, m_bytes.constData(), size_t(m_bytes.size())); }

private:
    quint8* m_header;
    QByteArray m_bytes;
    Rec m_record;
};

bool Fail(QString* error, const QString& text)
{
    qDebug().noquote() << "CreatePdfTemplate:" << text;
    if (error)
        *error = text;
    return false;
}

// The template file, read whole.
bool ReadTemplate(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Fail(error, CLoggerModel::tr("Cannot read the logger PDF template %1: %2")
                               .arg(path, file.errorString()));
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Fail(error, CLoggerModel::tr("Cannot read the logger PDF template %1: %2")
                               .arg(path, file.errorString()));
    }
    return true;
}

// The processed template, written back whole: the old file stays until the new one is complete.
bool WriteTemplate(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (!CFileWriter::Replace(path, bytes, &reason))
        return Fail(error, CLoggerModel::tr("Cannot write the logger PDF template %1: %2").arg(path, reason));
    return true;
}

// The steps every model runs on the template's bytes: rewrite them (the p1Lcd firmware prints
// the escaped backslash as the degree sign), let the model's steps fill its record copies, and
// put the result in place of the bytes read, with their size. The caller commits the copies
// only when this returns true; name names the template in the messages.
bool PostProcess(const QString& name, QByteArray* bytes, QString* error, CPdfTemplate::Form form,
                 const CjkLabelTable* labels, bool degreeSign,
                 const std::function<void(CPdfTemplate&)>& steps)
{
    if (!bytes->startsWith("%PDF-"))
        return Fail(error, CLoggerModel::tr("%1 is not a PDF file.").arg(name));
    CPdfTemplate text(*bytes, form, labels);
    if (degreeSign)
        text.ReplaceEscapedBackslash();
    text.EscapeLetters();
    text.ReplaceProducer();
    steps(text);
    if (text.Overflowed()) {
        return Fail(error, CLoggerModel::tr("The logger PDF template %1 is too large: the "
                                            "logger cannot address all of its fields.")
                               .arg(name));
    }
    // Only letters written raw (not escaped) can lengthen the text; the logger would get a file
    // cut short.
    const QByteArray& processed = text.Text();
    if (processed.size() != bytes->size()) {
        return Fail(error, CLoggerModel::tr("The logger PDF template %1 holds letters that "
                                            "are not escaped; it cannot keep its size.")
                               .arg(name));
    }
    // The end of the trailer is left as it was read.
    std::memcpy(bytes->data(), processed.constData(), size_t(processed.size() - 4));
    return true;
}

// The template file of a model processed in place; a template that cannot be written back
// leaves the model's header as it was.
template <class Model>
bool PostProcessFile(Model& model, const QString& path, QString* error)
{
    QByteArray bytes;
    if (!ReadTemplate(path, &bytes, error))
        return false;
    const auto header = model.Pemto;
    if (!model.CreatePdfTemplate(path, &bytes, error))
        return false;
    if (WriteTemplate(path, bytes, error))
        return true;
    model.Pemto = header;
    return false;
}

// The two-channel templates use the Chinese font for Chinese; every other template, and every
// other language, a Latin font.
CPdfTemplate::Form FormFor(const CLoggerModel& model)
{
    return model.Settings().language == 0 ? CPdfTemplate::Form::Hex : CPdfTemplate::Form::Latin;
}

// The look-ups of a second page (humidity, or a second temperature channel), each search
// starting at the first page's field.
void LookUpSecondPage(FieldLookUp& lookUp, Rec& pdf2, const Rec& pdf, FieldLookUp::Page page,
                      bool humidity)
{
    page.humidity = humidity;
    page.axisLabels = humidity ? kHumidityAxisLabels : Rec::kTickCount;
    page.startsFrom = &pdf;
    lookUp.LookUp(pdf2, kP1Rows, page);
}

// Histogram, marker square and alarm lines of a second page, searched after the first page's.
void FillSecondGraph(CPdfTemplate& text, Rec& pdf2, const Rec& pdf, const QString& curve,
                     const QString& bar, const QString& square, int markerDistance)
{
    FillHistogram(text, pdf2, bar, StoredPosition(pdf, Rec::kHistogramPos));
    const qsizetype marker = StoredPosition(pdf, Rec::kMarkerPos);
    FillMarker(text, pdf2, square, marker < 0 ? -1 : marker + markerDistance);
    const qsizetype start = StoredPosition(pdf2, Rec::kGraphStartPos);
    FillAlarmLines(text, pdf2, curve, start < 0 ? -1 : start - kAlarmLinesBefore, true);
}

// Histogram, marker square and alarm lines of a first page, each searched from the start.
void FillFirstGraph(CPdfTemplate& text, Rec& pdf, const CLoggerModel& model)
{
    FillHistogram(text, pdf, model.graphHistText, 0);
    FillMarker(text, pdf, model.graphMarkerText, 0);
    FillAlarmLines(text, pdf, model.graphCurveText, 0, false);
}

FieldLookUp::Page FirstPage(quint16 maxTrip)
{
    FieldLookUp::Page page;
    // Unlimited trips: the template prints no "Trips Remaining:" row.
    page.tripsRemaining = maxTrip != P1LcdConfigBlock::kUnlimitedTrips;
    return page;
}

} // namespace

bool Cp1Lcd::CreatePdfTemplate(const QString& path, QString* error)
{
    return PostProcessFile(*this, path, error);
}

bool Cp1Lcd::CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error)
{
    RecordCopy pdf(Pemto.Pdf(), P1LcdConfigBlock::kPdfSize, Rec::Layout::Standard);
    const bool written = PostProcess(name, bytes, error, CPdfTemplate::Form::Latin, nullptr, true,
                                     [&](CPdfTemplate& text) {
        FieldLookUp(text, metaObject()->className()).LookUp(*pdf, kP1Rows, FirstPage(Pemto.MaxTrip()));
        FillCurve(text, *pdf, graphCurveText, 0, kGraphHeight);
        FillFirstGraph(text, *pdf, *this);
    });
    if (written)
        pdf.Commit();
    return written;
}

namespace {

// What one page's look-ups search, as FieldLookUp runs them: the labels as searched in a Latin
// template, then the markers. A humidity page has its own statistics labels, no mean kinetic
// temperature, its memory from the first page and eleven axis labels; a page without bookmarks
// row (the high-temperature p1Ri) has none to find.
template <std::size_t N>
QList<CPdfTemplate::LookUp> PageLookUps(const char* context, const Row (&rows)[N], bool tripLimit, bool humidity,
                                        bool bookmarks)
{
    QList<CPdfTemplate::LookUp> lookUps;
    for (const Row row : rows) {
        if ((row == Row::TripsRemaining && !tripLimit) || (row == Row::Bookmarks && !bookmarks)
            || (humidity && (row == Row::Mkt || row == Row::MemoryUsed)))
            continue;
        const RowField& field = kRowFields[int(row)];
        const char* label = field.label;
        if (humidity && row == Row::Maximum)
            label = "Maximum Humidity:";
        else if (humidity && row == Row::Minimum)
            label = "Minimum Humidity:";
        else if (humidity && row == Row::Average)
            label = "Average Humidity:";
        lookUps.append({ CPdfTemplate::SearchedLabel(context, label), field.position, field.length, true });
    }
    for (const Mark& mark : Marks(humidity ? kHumidityAxisLabels : Rec::kTickCount))
        lookUps.append({ mark.text, mark.position, mark.length, false });
    return lookUps;
}

} // namespace

QList<CPdfTemplate::LookUp> Cp1Lcd::PdfTemplateLookUps(bool tripLimit)
{
    return PageLookUps(staticMetaObject.className(), kP1Rows, tripLimit, false, true);
}

QList<CPdfTemplate::LookUp> PdfTemplateLookUps::P1LcdRi(bool tripLimit, bool humidityPage)
{
    return PageLookUps(Cp1LcdRi::staticMetaObject.className(), kP1LcdRiRows, tripLimit, humidityPage, true);
}

QList<CPdfTemplate::LookUp> PdfTemplateLookUps::Tuvo()
{
    return PageLookUps(CTuvo::staticMetaObject.className(), kTuvoRows, false, false, true);
}

QList<CPdfTemplate::LookUp> PdfTemplateLookUps::P1Ri(bool tripLimit, bool humidityPage, bool bookmarks)
{
    return PageLookUps(Cp1Ri::staticMetaObject.className(), kP1Rows, tripLimit, humidityPage, bookmarks);
}

bool CTuvo::CreatePdfTemplate(const QString& path, QString* error)
{
    return PostProcessFile(*this, path, error);
}

bool CTuvo::CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error)
{
    RecordCopy pdf(Pemto.Pdf(), TuvoConfigBlock::kPdfSize, Rec::Layout::Tuvo);
    const bool written = PostProcess(name, bytes, error, CPdfTemplate::Form::Latin, nullptr, false,
                                     [&](CPdfTemplate& text) {
        FieldLookUp::Page page;
        page.tripsRemaining = false;
        FieldLookUp(text, metaObject()->className()).LookUp(*pdf, kTuvoRows, page);
        FillTuvoCurves(text, *pdf, graphCurveText);
        FillFirstGraph(text, *pdf, *this);
    });
    if (written)
        pdf.Commit();
    return written;
}

bool Cp1LcdRi::CreatePdfTemplate(const QString& path, QString* error)
{
    return PostProcessFile(*this, path, error);
}

bool Cp1LcdRi::CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error)
{
    using Block = P1LcdRiConfigBlock;
    RecordCopy pdf(Pemto.Pdf(), Block::kPdfSize, Rec::Layout::Standard);
    RecordCopy pdf2(Pemto.Pdf2(), Block::kPdf2Size, Rec::Layout::Standard);
    const bool light = Pemto.StatusBit(Block::kStatusIntLight);
    const bool humidity = Pemto.StatusBit(Block::kStatusIntHum);
    // An RTD-probe logger keeps its correction table where the second record would lie.
    const bool second = !Pemto.HasRtdTable();

    const bool written = PostProcess(name, bytes, error, FormFor(*this), &CjkLabels(), false,
                                     [&](CPdfTemplate& text) {
        FieldLookUp lookUp(text, metaObject()->className());
        const FieldLookUp::Page page = FirstPage(Pemto.MaxTrip());
        lookUp.LookUp(*pdf, kP1LcdRiRows, page);
        if (humidity && second)
            LookUpSecondPage(lookUp, *pdf2, *pdf, page, true);

        // The light curve is drawn before the temperature curve, possibly with the same start
        // text: the temperature curve is searched after it.
        qsizetype lightStart = -1;
        if (light) {
            const QString& lightCurve = graphLightCurveText.isEmpty() && !humidity
                ? graphCurve2Text
                : graphLightCurveText;
            lightStart = CurveStart(text, lightCurve, 0);
            if (second) {
                FillCurve(text, *pdf2, lightCurve, 0, kSecondGraphHeight);
                LogGraph("pdf2", *pdf2);
            }
        }
        const qsizetype curveStart = FillCurve(text, *pdf, graphCurveText,
                                               qMax<qsizetype>(lightStart, 0), kGraphHeight);
        LogGraph("pdf", *pdf);
        if (humidity && second)
            FillCurve(text, *pdf2, graphCurve2Text, curveStart, kSecondGraphHeight);

        FillHistogram(text, *pdf, graphHistText, 0);
        FillMarker(text, *pdf, graphMarkerText, 0);
        // The alarm lines precede the first curve drawn on the first page.
        const qsizetype firstCurve = lightStart >= 0 ? lightStart : curveStart;
        FillAlarmLines(text, *pdf, graphCurveText,
                       firstCurve < 0 ? -1 : firstCurve - kAlarmLinesBefore, true);
        if (humidity && second)
            FillSecondGraph(text, *pdf2, *pdf, graphCurve2Text, graphHist2Text, graphMarker2Text, 0);
    });
    if (!written)
        return false;
    pdf.Commit();
    if (second && (light || humidity))
        pdf2.Commit();
    return true;
}

bool Cp1Ri::CreatePdfTemplate(const QString& path, QString* error)
{
    return PostProcessFile(*this, path, error);
}

bool Cp1Ri::CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error)
{
    using Block = P1RiConfigBlock;
    RecordCopy pdf(Pemto.Pdf(), Block::kPdfSize, Rec::Layout::Standard);
    RecordCopy pdf2(Pemto.Pdf2(), Block::kPdf2Size, Rec::Layout::Standard);
    // The humidity channel wins over the high-temperature kind's second probe.
    const bool humidity = Pemto.StatusBit(Block::kStatusIntHum);
    const bool second = Pemto.HasSecondChannel();

    const bool written = PostProcess(name, bytes, error, FormFor(*this), &CjkLabels(), false,
                                     [&](CPdfTemplate& text) {
        FieldLookUp lookUp(text, metaObject()->className());
        const FieldLookUp::Page page = FirstPage(Pemto.MaxTrip());
        lookUp.LookUp(*pdf, kP1Rows, page);
        if (second)
            LookUpSecondPage(lookUp, *pdf2, *pdf, page, humidity);

        const qsizetype curveStart = FillCurve(text, *pdf, graphCurveText, 0, kGraphHeight);
        FillFirstGraph(text, *pdf, *this);
        if (second) {
            FillCurve(text, *pdf2, graphCurve2Text, curveStart,
                      humidity ? kSecondGraphHeight : kGraphHeight);
            FillSecondGraph(text, *pdf2, *pdf, graphCurve2Text, graphHist2Text, graphMarker2Text,
                            kSecondMarkerDistance);
        }
    });
    if (!written)
        return false;
    pdf.Commit();
    if (second)
        pdf2.Commit();
    return true;
}
