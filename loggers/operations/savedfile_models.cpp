// Saving and loading the program's own copies of each model's recording.
#include "base/parsereach.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/sampledecoding.h"
#include "loggers/files/savedfile.h"
#include "loggers/files/savedfilecheck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace {

// Puts the whole recording back into a copy of a header that shows a cut of it (a reassessment
// window, a trip) for the file written: the model's own header keeps showing the cut, so that the
// record shown (its count, times and statistics) stays the cut one. A header that shows the whole
// recording is saved as it is.
template <class Block>
void RestoreWholeRecording(Block& header, const CLoggerModel& model)
{
    if (model.m_cutShown)
        SampleDecoding::PutWhole(header, model);
}

// Narrows the header to the window when loading applies it: valuesPerRecord values a record,
// intervalsPerRecord intervals apart (records that carry a light word lie two apart), the times
// moved with it. A window reaching past the last record of the recording ends at that record:
// the count never takes in values the recording does not hold. The header then shows a cut of
// the whole recording, which the decoding reads and cuts again, every channel alike.
template <class Block>
void NarrowToWindow(Block& header, CLoggerModel& model, int valuesPerRecord, int intervalsPerRecord = 1)
{
    const quint32 start = header.ReassessmentStart();
    const qint64 records = valuesPerRecord > 0 ? header.NbRecords() / valuesPerRecord : 0;
    const qint64 stop = qMin<qint64>(header.ReassessmentStop(), records - 1);
    const qint64 count = qint64(valuesPerRecord) * qMax<qint64>(stop - start + 1, 0);
    header.SetNbRecords(quint16(qBound<qint64>(0, count, qint64(0xFFFF))));
    const qint64 interval = qint64(header.Interval()) * intervalsPerRecord;
    const QDateTime newStart =
        CBcdDateTime::Bcd2DateTime(header.RecStartTime()).addSecs(qint64(start) * interval);
    header.SetRecStartTime(CBcdDateTime::DateTime2Bcd(newStart));
    header.SetRecStopTime(
        CBcdDateTime::DateTime2Bcd(newStart.addSecs(qMax<qint64>(stop - start, 0) * interval)));
    model.m_cutShown = true;
    model.m_windowStart = qint32(start);
}

// Window check of the models whose enable bit is bit 0 of status2: fields that make no window
// are cleared; true when a window applies. The p1Lcd and Tuvo words hold nothing but the window;
// the p1LcdRi word also says how the recording was made (loop, loop wrapped, trips, the PDF
// range), and only its window bit goes.
template <class Block>
bool CheckWindow(Block& header)
{
    if (!header.ReassessmentFieldsValid()) {
        if constexpr (std::is_same_v<Block, P1LcdRiConfigBlock>)
            header.SetStatus2Bit(Block::kStatus2Reassessment, false);
        else
            header.SetStatus2(0);
        header.SetReassessmentStart(0);
        header.SetReassessmentStop(0);
        return false;
    }
    return header.Status2() & 1u;
}

// A saved copy, a template or a file the user opens: refused before it is opened when it is
// no regular file or too large (the model's m_readError says so).
bool ReadWholeFile(CLoggerModel& model, const QString& path, QByteArray* bytes)
{
    model.m_readError = CLoggerModel::FileProblem(path);
    QString error;
    bool tooLarge = false;
    if (model.m_readError.isEmpty() && !SavedFile::ReadWhole(path, bytes, &error, &tooLarge))
        model.m_readError = tooLarge ? CLoggerModel::TooLargeText() : CLoggerModel::tr("It cannot be read: %1").arg(error);
    if (!model.m_readError.isEmpty()) {
        qDebug().noquote() << "LoadPmdFile: cannot read" << path << model.m_readError;
        return false;
    }
    return true;
}

template <class Block>
QByteArray HeaderBytes(const Block& header)
{
    return QByteArray(reinterpret_cast<const char*>(header.raw), int(sizeof(Block)));
}

// The saved file of a header and the bytes read, with the values counted that the bytes hold.
template <class Block>
QByteArray BuildSaved(Block header, const QByteArray& raw, const SavedFile::Layout& layout,
                      quint32 offset, bool clearBit15, const SavedFile::Trailer& trailer)
{
    header.SetNbRecords(quint16(SavedFile::HeldCount(layout, raw, header.NbRecords(), offset)));
    return SavedFile::Build(HeaderBytes(header), raw, layout, header.NbRecords(), offset, clearBit15,
                            trailer);
}

SavedFile::Trailer TrailerOf(const CLoggerModel& model)
{
    SavedFile::Trailer t;
    t.downloadTime = model.m_downloadTime;
    t.note = model.m_note;
    return t;
}

// Whether bytes are a file of the model whose header Block is, by the one check every way of
// opening a file goes through.
template <class Block>
bool IsFileOf(const QByteArray& bytes)
{
    const SavedFile::Kind kind = SavedFile::Identify(bytes);
    if (kind.modelCode == Block::kModelCode) {
        using ParseReach::Reader;
        if constexpr (std::is_same_v<Block, P1LcdConfigBlock>)
            ParseReach::Enter(Reader::P1LcdCopy);
        else if constexpr (std::is_same_v<Block, P1LcdRiConfigBlock>)
            ParseReach::Enter(Reader::P1LcdRiCopy);
        else if constexpr (std::is_same_v<Block, P1RiConfigBlock>)
            ParseReach::Enter(Reader::P1RiCopy);
        else
            ParseReach::Enter(Reader::TuvoCopy);
        return true;
    }
    qDebug() << "LoadPmdFile: not a file of model" << Block::kModelCode << "; refused:" << int(kind.refusal);
    return false;
}

// Reads a saved file's header and trailer into a fresh header; nothing of the model changes
// when the file is damaged or of another model.
// *withTrailer tells whether the file goes on past its samples with a trailer, as the program's
// own copies do, rather than ending with them as a logger's data file does.
template <class Block>
bool ReadSaved(const QByteArray& bytes, bool graphNotes, Block* header, SavedFile::Trailer* trailer,
               bool* withTrailer = nullptr)
{
    if (!IsFileOf<Block>(bytes))
        return false;
    Block h {};
    std::memcpy(h.raw, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), sizeof(Block))));
    const SavedFile::Layout layout = SavedFile::LayoutOf(h);
    QString error;
    const qint64 at = SavedFile::TrailerPosition(layout, h.NbRecords());
    // A logger's memory image goes on with its unused bytes: it holds no trailer.
    const bool copy = SavedFile::EndsWithTrailer(bytes, at, graphNotes);
    if (copy && !SavedFile::ReadTrailer(bytes, at, graphNotes, trailer, &error)) {
        qDebug() << "LoadPmdFile:" << error;
        return false;
    }
    // A text field never written (first byte 0xFF) reads as empty and keeps its bytes, so that a
    // copy of this copy holds them as the logger did.
    *header = h;
    if (!copy)
        *trailer = SavedFile::Trailer {};
    if (withTrailer)
        *withTrailer = copy;
    return true;
}

template <class Block>
void TakeLoaded(CLoggerModel& model, Block& pemto, const Block& header, const QByteArray& bytes,
                const SavedFile::Trailer& trailer)
{
    model.m_raw = bytes;
    pemto = header;
    SampleDecoding::KeepWhole(pemto, model);
    model.m_cutShown = false;
    model.m_downloadTime = trailer.downloadTime;
    model.m_note = trailer.note;
    model.m_windowStart = -1;
}

bool Save(CLoggerModel& model, const QString& path, const QByteArray& bytes)
{
    QString error;
    if (!SavedFile::WriteFile(path, bytes, &error)) {
        qDebug() << "SaveLoggerFile:" << path << error;
        model.m_saveError = error;
        return false;
    }
    model.m_saveError.clear();
    model.m_savedFilePath = path;
    return true;
}

// A saved file of a model with one value a record and no graph notes (p1Lcd, Tuvo) taken into
// the model; its reassessment window applies unless whole (the decoding shows the window's
// records).
template <class Model>
bool LoadOneValueSaved(Model& model, const QByteArray& bytes, bool whole)
{
    decltype(model.Pemto) header {};
    SavedFile::Trailer trailer;
    if (!ReadSaved(bytes, false, &header, &trailer))
        return false;
    // A copy saved from a file without a stop time holds none either. A box logger's copy keeps
    // the stop it holds: the one the logger stamped, or the moment it was read while recording.
    if (!std::is_same_v<Model, CTuvo> || !CBcdDateTime::Bcd2DateTime(header.RecStopTime()).isValid())
        CLoggerModel::CompleteRecStopTime(header, 1);
    TakeLoaded(model, model.Pemto, header, bytes, trailer);
    CLoggerModel::DefaultGraphHeight(model.Pemto);
    if (CheckWindow(model.Pemto) && !whole)
        NarrowToWindow(model.Pemto, model, 1);
    return true;
}

} // namespace

// p1Lcd ------------------------------------------------------------------------------------

bool Cp1Lcd::SaveLoggerFile(const QString& path, int selectedTrip)
{
    Q_UNUSED(selectedTrip);
    return Save(*this, path, SavedFileBytes());
}

QByteArray Cp1Lcd::SavedFileBytes(int selectedTrip)
{
    Q_UNUSED(selectedTrip);
    P1LcdConfigBlock header = Pemto;
    RestoreWholeRecording(header, *this);
    return BuildSaved(header, m_raw, SavedFile::LayoutOf(header), 0, false, TrailerOf(*this));
}

bool Cp1Lcd::LoadPmdFile(const QString& path, bool whole)
{
    QByteArray bytes;
    return ReadWholeFile(*this, path, &bytes) && LoadPmdFile(bytes, whole);
}

bool Cp1Lcd::LoadPmdFile(const QByteArray& bytes, bool whole)
{
    return LoadOneValueSaved(*this, bytes, whole);
}

// Tuvo -------------------------------------------------------------------------------------

bool CTuvo::SaveLoggerFile(const QString& path, int selectedTrip)
{
    Q_UNUSED(selectedTrip);
    return Save(*this, path, SavedFileBytes());
}

QByteArray CTuvo::SavedFileBytes(int selectedTrip)
{
    Q_UNUSED(selectedTrip);
    TuvoConfigBlock header = Pemto;
    RestoreWholeRecording(header, *this);
    return BuildSaved(header, m_raw, SavedFile::LayoutOf(header), 0, false, TrailerOf(*this));
}

bool CTuvo::LoadPmdFile(const QString& path, bool whole)
{
    QByteArray bytes;
    return ReadWholeFile(*this, path, &bytes) && LoadPmdFile(bytes, whole);
}

bool CTuvo::LoadPmdFile(const QByteArray& bytes, bool whole)
{
    return LoadOneValueSaved(*this, bytes, whole);
}

// p1LcdRi ----------------------------------------------------------------------------------

bool Cp1LcdRi::SaveLoggerFile(const QString& path, int selectedTrip)
{
    return Save(*this, path, SavedFileBytes(selectedTrip));
}

QByteArray Cp1LcdRi::SavedFileBytes(int selectedTrip)
{
    using Block = P1LcdRiConfigBlock;
    Block header = Pemto;
    RestoreWholeRecording(header, *this);
    // The logger's own trip number with the whole recording, also while a trip is shown.
    if (m_cutShown && (Pemto.Status2() & Block::kStatus2TripMode))
        header.SetCurrentTrip(m_wholeCurrentTrip);
    SavedFile::Trailer trailer = TrailerOf(*this);
    trailer.hasGraphNotes = true;
    trailer.graphNoteTexts = m_graphNoteTexts;
    trailer.graphNoteX = m_graphNoteX;
    trailer.graphNoteY = m_graphNoteY;
    // One trip of a trip-mode recording: only its records inside the reassessment window (the
    // one shown, or the one set while the whole recording is shown: "Save and Update Data" of
    // a trip keeps its part in the window), every word of each, saved as an ordinary recording
    // of their count and times; a trip the window set leaves out is saved as it is shown. The
    // copy holds no window: its records are already the window's, and a window of the whole
    // recording counts other records. Trip indices count records.
    quint32 offset = 0;
    bool oneTrip = false;
    QByteArray raw = m_raw;
    if ((Pemto.Status2() & Block::kStatus2TripMode) && selectedTrip >= 0 && selectedTrip < m_trips.size()) {
        const TripRecord& trip = m_trips.at(selectedTrip);
        const RecordingCut::Range window = SampleDecoding::ShownRange(
            Pemto, SampleDecoding::WindowApplies(Pemto, false), m_recording.Records());
        const RecordingCut::Range shown { trip.startIndex, trip.stopIndex };
        RecordingCut::Range kept = RecordingCut::Within(shown, window);
        if (kept.Size() <= 0)
            kept = shown;
        const int recordWords = qMax(m_tripRecordWords, 1);
        oneTrip = true;
        offset = quint32(qMax<qsizetype>(kept.begin, 0)) * quint32(recordWords);
        const qint64 words = qint64(kept.Size()) * recordWords;
        const qint64 spacing = m_recording.spacing;
        const QDateTime first = m_fullStart.addSecs(qint64(kept.begin) * spacing);
        // A trip of a loop memory that wrapped: its words are written in the order recorded, and
        // the copy is no wrapped loop, which its reading would rotate once more.
        if (LoopWrapped()) {
            raw = InRecordingOrder(header.NbRecords());
            header.SetStatus2(header.Status2() & ~Block::kStatus2LoopWrapped);
            header.SetRecNbLoop(0);
            header.SetNbLoop(0);
        }
        header.SetNbRecords(quint16(qMin<qint64>(words, 0xFFFF)));
        header.SetRecStartTime(CBcdDateTime::DateTime2Bcd(first));
        header.SetRecStopTime(CBcdDateTime::DateTime2Bcd(first.addSecs(qMax<qint64>(kept.Size() - 1, 0) * spacing)));
        header.SetCurrentTrip(quint16(trip.number));
        header.SetStatus2(header.Status2() & ~(Block::kStatus2TripMode | Block::kStatus2Reassessment));
        header.SetReassessmentStart(0);
        header.SetReassessmentStop(0);
    }
    return BuildSaved(header, raw, SavedFile::LayoutOf(header), offset, oneTrip, trailer);
}

bool Cp1LcdRi::LoadPmdFile(const QString& path, bool whole)
{
    QByteArray bytes;
    return ReadWholeFile(*this, path, &bytes) && LoadPmdFile(bytes, whole);
}

bool Cp1LcdRi::LoadPmdFile(const QByteArray& bytes, bool whole)
{
    using Block = P1LcdRiConfigBlock;
    Block header {};
    SavedFile::Trailer trailer;
    bool copy = false;
    if (!ReadSaved(bytes, true, &header, &trailer, &copy))
        return false;
    TakeLoaded(*this, Pemto, header, bytes, trailer);
    // Our copies hold the header as the decoding left it: a wrapped loop's start already moved.
    m_loopStartMoved = copy;
    m_graphNoteTexts = trailer.graphNoteTexts;
    m_graphNoteX = trailer.graphNoteX;
    m_graphNoteY = trailer.graphNoteY;
    m_graphNoteCount = qint32(m_graphNoteTexts.size());
    if (ComputeStopTime())
        m_fullStop = CBcdDateTime::Bcd2DateTime(Pemto.RecStopTime());
    FollowNameKind();
    DefaultGraphHeight(Pemto);
    ApplyReassessmentWindow(whole);
    ComputeBatteryLevel();
    return true;
}

void Cp1LcdRi::ApplyReassessmentWindow(bool whole)
{
    m_windowStart = -1;
    if (CheckWindow(Pemto) && !whole)
        NarrowToWindow(Pemto, *this, Pemto.ValuesPerRecord(), SampleTimeWords());
}

// p1Ri -------------------------------------------------------------------------------------

bool Cp1Ri::SaveLoggerFile(const QString& path, int selectedTrip)
{
    Q_UNUSED(selectedTrip);
    qDebug() << QStringLiteral("SaveLoggerFile: %1").arg(path);
    const bool ok = Save(*this, path, SavedFileBytes());
    if (ok)
        qDebug() << "SaveLoggerFile: done";
    return ok;
}

QByteArray Cp1Ri::SavedFileBytes(int selectedTrip)
{
    Q_UNUSED(selectedTrip);
    P1RiConfigBlock header = Pemto;
    RestoreWholeRecording(header, *this);
    const SavedFile::Layout layout = SavedFile::LayoutOf(header);
    header.SetNbRecords(quint16(CopyCount(header.NbRecords(), SavedFile::HeldCount(layout, m_raw, header.NbRecords(), 0))));
    return SavedFile::Build(::HeaderBytes(header), m_raw, layout, header.NbRecords(), 0, false, TrailerOf(*this));
}

bool Cp1Ri::LoadPmdFile(const QString& path, bool whole)
{
    QByteArray bytes;
    return ReadWholeFile(*this, path, &bytes) && LoadPmdFile(bytes, whole);
}

bool Cp1Ri::LoadPmdFile(const QByteArray& bytes, bool whole)
{
    using Block = P1RiConfigBlock;
    if (!IsFileOf<Block>(bytes))
        return false;
    Block header {};
    std::memcpy(header.raw, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), sizeof(Block))));
    // A recording cut off before its count was written is counted from the samples first, so
    // that the trailer is looked for behind them.
    bool recount = false;
    header.SetNbRecords(SavedFile::P1RiValueCount(header, bytes, &recount));
    const qint64 at = SavedFile::TrailerPosition(SavedFile::LayoutOf(header), header.NbRecords());
    SavedFile::Trailer trailer;
    if (SavedFile::EndsWithTrailer(bytes, at, false)) {
        QString error;
        if (!SavedFile::ReadTrailer(bytes, at, false, &trailer, &error)) {
            qDebug() << "LoadPmdFile:" << error;
            return false;
        }
    }
    TakeLoaded(*this, Pemto, header, bytes, trailer);
    ComputeStopTime();
    m_fullStop = CBcdDateTime::Bcd2DateTime(Pemto.RecStopTime());
    if (recount)
        m_reassessAfterDecode = true;
    if (Pemto.Channel().MaxValue() == 0 && Pemto.VersionWord() < 0x0402)
        m_reassessAfterDecode = true;
    if (Pemto.U8<Block::kSerial>() == 'L' && Pemto.U8<Block::kSerial + 1>() == 'S') {
        Pemto.SetU8<Block::kSerial>('1');
        Pemto.SetU8<Block::kSerial + 1>('M');
    }
    DefaultGraphHeight(Pemto);
    ApplyReassessmentWindow(whole);
    ComputeBatteryLevel();
    return true;
}

void Cp1Ri::ApplyReassessmentWindow(bool whole)
{
    m_windowStart = -1;
    if (Pemto.Status2() > 1)
        Pemto.SetStatus2(0);
    const quint16 start = Pemto.ReassessmentStart();
    const quint16 stop = Pemto.ReassessmentStop();
    if (start == 0xFFFF || stop == 0xFFFF || stop == 0 || start >= stop) {
        Pemto.SetStatus2(0);
        Pemto.SetReassessmentStart(0);
        Pemto.SetReassessmentStop(0);
    }
    if (Pemto.Status2() != 1 || whole)
        return;
    const quint8 b11 = Pemto.raw[11];
    const int a = (b11 & 0x03) ? 1 : (b11 & 0x04) ? 2 : ((b11 >> 3) & 1);
    const QString name = Pemto.DeviceName();
    const int first = (Pemto.raw[68] & 0x04) ? 1 : a;
    int v = a;
    if (name.endsWith(QLatin1String("HT")) || name.endsWith(QLatin1String("KR High T")))
        v = first + ((Pemto.raw[148] >> 2) & 1);
    else if (Pemto.HardwareVersion() >= 6)
        v = first + ((Pemto.raw[148] >> 3) & 1);
    NarrowToWindow(Pemto, *this, v);
}

// Templates ---------------------------------------------------------------------------------

namespace {

// A part of the current header that applying a template keeps: length bytes from offset, or
// with a mask only those bits of one byte (the others come from the template).
struct Kept
{
    int offset;
    int length;
    quint8 mask;
};

template <class Block, std::size_t N>
void PutBack(const Block& current, Block& applied, const Kept (&parts)[N])
{
    for (const Kept& k : parts) {
        if (k.mask == 0) {
            std::memcpy(applied.raw + k.offset, current.raw + k.offset, size_t(k.length));
        } else {
            applied.raw[k.offset] =
                quint8((applied.raw[k.offset] & ~k.mask) | (current.raw[k.offset] & k.mask));
        }
    }
}

// A serial of zeros ending the field belongs to a file never read from a logger: the
// template's serial then applies.
template <class Block>
void PutBackSerial(const Block& current, Block& applied)
{
    if (current.Serial().endsWith(QLatin1String("000000")))
        return;
    std::memcpy(applied.raw + Block::kSerial, current.raw + Block::kSerial,
                size_t(Block::kSerialWidth));
}

// Bits of a header byte that tell a logger's channel layout: which sensors it has and how many
// values it records a record, from which, with its memory, the trip duration follows.
struct LayoutBits
{
    int offset;
    quint8 mask;
};

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLoggerModel)
};

// A template keeps the logger's identity: one made on another variant of the model (another
// device name, channel layout or memory size) is refused, with the reason, before anything
// changes.
template <class Block>
bool SameVariant(const Block& logger, const Block& templ, std::initializer_list<LayoutBits> layout,
                 const QString& path, QString* error)
{
    QString why;
    if (templ.DeviceName() != logger.DeviceName()) {
        why = Texts::tr("The template %1 was made for a \"%2\" logger; this logger is a \"%3\". Nothing was loaded.")
                  .arg(path, templ.DeviceName(), logger.DeviceName());
    } else {
        // The memory too: the trip duration is worked out from the records the logger holds.
        bool same = templ.NbRecordsMax() == logger.NbRecordsMax();
        for (const LayoutBits& bits : layout)
            same = same && (templ.raw[bits.offset] & bits.mask) == (logger.raw[bits.offset] & bits.mask);
        if (!same)
            why = Texts::tr("The template %1 was made for a \"%2\" logger with other sensors or another memory size "
                            "than this one. Nothing was loaded.")
                      .arg(path, logger.DeviceName());
    }
    if (why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

// Applies the template at path to the model's header: checks that it is of the logger's
// variant (where the model has variants), loads it, puts the kept parts of the header as it
// was back, then empties the recording and its window.
template <class Model, std::size_t N>
bool ApplyTemplate(Model& model, const QString& path, const Kept (&parts)[N], bool variants,
                   std::initializer_list<LayoutBits> layout, QString* error)
{
    Model probe(nullptr);
    if (!probe.LoadPmdFile(path, false)) {
        if (error)
            *error = Texts::tr("The template could not be read: %1").arg(path);
        return false;
    }
    if (variants && !SameVariant(model.Pemto, probe.Pemto, layout, path, error))
        return false;
    const auto current = model.Pemto;
    if (!model.LoadPmdFile(path, false)) {
        if (error)
            *error = Texts::tr("The template could not be read: %1").arg(path);
        return false;
    }
    PutBack(current, model.Pemto, parts);
    PutBackSerial(current, model.Pemto);
    model.Pemto.SetNbRecords(0);
    return true;
}

// The sensors of byte 11 (bits 0 to 3); the p1Ri also tells its channels by the sensor bytes of
// both channels (bits 2 and 3 of bytes 68 and 148).
constexpr LayoutBits kSensors { 11, 0x0F };

constexpr Kept kIdentity { 0, 4, 0 };

} // namespace

bool Cp1Lcd::ReloadPmdFile(const QString& path, QString* error)
{
    static const Kept parts[] = { kIdentity, { 286, 1, 0 }, { 118, 1, 0x40 }, { 119, 1, 0xB0 },
                                  { 120, 28, 0 }, { 153, 6, 0 } };
    if (!ApplyTemplate(*this, path, parts, true, { kSensors }, error))
        return false;
    Pemto.ClearReassessment();
    return true;
}

bool Cp1LcdRi::ReloadPmdFile(const QString& path, QString* error)
{
    using Block = P1LcdRiConfigBlock;
    static const Kept parts[] = { kIdentity,        { 286, 1, 0 },   { 118, 1, 0x60 },
                                  { 119, 1, 0xB0 }, { 120, 28, 0 },  { 564, 8, 0 },
                                  { 562, 1, 0x60 }, { 563, 1, 0xB0 }, { 153, 6, 0 } };
    static const Kept rtd[] = { { Block::kPdf2, 130, 0 } };
    const Block current = Pemto;
    if (!ApplyTemplate(*this, path, parts, true, { kSensors }, error))
        return false;
    // A logger with the external RTD probe keeps its own correction table.
    if (current.DeviceName().endsWith(QLatin1String("EL")))
        PutBack(current, Pemto, rtd);
    Pemto.SetStatus2(Pemto.Status2() & ~Block::kStatus2Reassessment);
    Pemto.SetReassessmentStart(0);
    Pemto.SetReassessmentStop(0);
    return true;
}

bool Cp1Ri::ReloadPmdFile(const QString& path, QString* error)
{
    static const Kept parts[] = { kIdentity,        { 328, 1, 0 },    { 118, 1, 0x40 },
                                  { 119, 1, 0xB0 }, { 120, 28, 0 },   { 200, 8, 0 },
                                  { 198, 1, 0x40 }, { 199, 1, 0xB0 }, { 233, 6, 0 } };
    if (!ApplyTemplate(*this, path, parts, true, { kSensors, { 68, 0x0C }, { 148, 0x0C } }, error))
        return false;
    Pemto.ClearReassessment();
    Pemto.raw[11] = quint8(Pemto.raw[11] & ~0x40);
    return true;
}

bool CTuvo::ReloadPmdFile(const QString& path, QString* error)
{
    using Block = TuvoConfigBlock;
    static const Kept parts[] = { kIdentity, { 566, 1, 0 }, { 4, 4, 0 }, { 119, 1, 0x80 },
                                  { 136, 28, 0 } };
    const Block current = Pemto;
    // The box logger has one variant: it keeps its own device name with its serial.
    if (!ApplyTemplate(*this, path, parts, false, {}, error))
        return false;
    if (!current.Serial().endsWith(QLatin1String("000000")))
        std::memcpy(Pemto.raw + Block::kDeviceName, current.raw + Block::kDeviceName,
                    size_t(Block::kDeviceNameWidth));
    Pemto.ClearReassessment();
    return true;
}
