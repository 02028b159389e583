/*
 * Takes the four logger models through saving and reopening: Cp1Lcd, Cp1LcdRi, Cp1Ri and CTuvo. A
 * recording is made by filling the header block Pemto and setting m_raw by hand, or by having
 * CDataFileBuilder make a logger file that ReadLoggerFile takes in. SaveLoggerFile or
 * SavedFileBytes then yields the copy, and LoadPmdFile opens it, either whole or narrowed to the
 * window in its header. To compare readings, FillLoggerEntry must run before DecodeSamples. The
 * tests look at sample bytes, counts, times, notes and the state left behind after a refusal.
 */
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "tests/fixtures/datafilebuilder.h"

#include <QtTest>

#include <type_traits>

namespace {
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));
const QDateTime kDownload(QDate(2024, 3, 6), QTime(8, 15, 0));

// The stop time is that of the last record, count - 1 intervals after the start: 100 records at 60
// s run from 10:00 to 11:39. A count of 1 makes stop equal to start. The block must be complete
// before LoggerFile copies it into the raw bytes; later changes to Pemto do not reach m_raw.
template <class Block>
void Recording(Block& h, quint16 count, quint32 interval = 60)
{
    h.SetMarker(0xAA);
    h.SetDeviceCode(Block::kModelCode);
    h.SetNbRecords(count);
    h.SetNbRecordsMax(4000);
    h.SetInterval(interval);
    h.SetRecStartTime(CBcdDateTime::DateTime2Bcd(kStart));
    h.SetRecStopTime(CBcdDateTime::DateTime2Bcd(kStart.addSecs(qint64(count - 1) * interval)));
}

// The logger's file: header, then count words 0x0100 + i from sampleStart.
template <class Block>
QByteArray LoggerFile(const Block& h, int sampleStart, int words)
{
    QByteArray raw(reinterpret_cast<const char*>(h.raw), int(sizeof(Block)));
    // qMax keeps the padding from going negative when the block is longer than sampleStart;
    // truncate then cuts the header to size, as a 512-byte p1LcdRi header needs. In the other case
    // the gap is filled with 0xFF.
    raw.append(qMax(sampleStart - int(raw.size()), 0), char(0xFF));
    raw.truncate(sampleStart);
    // Words are big-endian. The low byte wraps after 255, so with 500 words the values stay
    // between 0x0100 and 0x01FF.
    for (int i = 0; i < words; ++i) {
        raw.append(char(0x01));
        raw.append(char(i));
    }
    // Bytes beyond the samples, which a saved copy must leave out. In the recount test they also
    // follow the last of the 500 words that are to be counted.
    raw.append(64, char(0xFF));
    return raw;
}

// A data file as read from the logger, decoded whole; then its saved copy, loaded and decoded.
template <class Model>
void CopyOfReading(const QByteArray& file, LoggerEntry* read, LoggerEntry* reloaded, quint16* copyCount)
{
    // A failing QVERIFY returns from this helper and not from the calling test, which then goes on
    // with the outputs as far as they were filled.
    Model logger(nullptr);
    QVERIFY(logger.ReadLoggerFile(file));
    logger.FillLoggerEntry(*read);
    Model copy(nullptr);
    QVERIFY(copy.LoadPmdFile(logger.SavedFileBytes(), true));
    copy.FillLoggerEntry(*reloaded);
    // CTuvo::DecodeSamples has no parameter for the whole recording, so the call has to be chosen
    // at compile time; a plain if would not compile for both kinds of model.
    if constexpr (std::is_same_v<Model, CTuvo>) {
        logger.DecodeSamples(*read);
        copy.DecodeSamples(*reloaded);
    } else {
        logger.DecodeSamples(*read, true);
        copy.DecodeSamples(*reloaded, true);
    }
    *copyCount = copy.Pemto.NbRecords();
}

// Start and stop are record indices and both ends belong to the window: 10 to 20 is 11 records.
// Status2 is written as a whole, so other bits set in it before are lost. The change is made in
// the live header; m_raw keeps the old bytes.
template <class Model>
void Window(Model& m, quint16 start, quint16 stop)
{
    m.Pemto.SetStatus2(1);
    m.Pemto.SetReassessmentStart(start);
    m.Pemto.SetReassessmentStop(stop);
}

// Opening with WriteOnly empties an existing file first. A partial write counts as a failure.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array if the file can't be opened, so a comparison with expected bytes fails
// instead of passing by accident.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A model object with its record, filled and decoded as the window does after a read.
template <class Model>
struct Shown
{
    // The model is given the address of settings. Members are destroyed in reverse order, so
    // settings, declared first, outlives the model. A copied Shown would have a model that still
    // points to the settings of the first one.
    AppSettings settings;
    Model model { nullptr };
    LoggerEntry entry;

    Shown() { model.SetSettings(&settings); }
    // Filling the entry comes first, as DecodeSamples works on that same entry. The flag whole has
    // no effect for a CTuvo.
    void Decode(bool whole = false)
    {
        model.FillLoggerEntry(entry);
        if constexpr (std::is_same_v<Model, CTuvo>)
            model.DecodeSamples(entry);
        else
            model.DecodeSamples(entry, whole);
    }
    // An index without a channel gives an empty list, not a failed assertion.
    QList<double> List(int i) const { return entry.m_values.value(i); }
    // Record times in seconds from the start given.
    QList<double> Seconds(const QDateTime& from) const
    {
        // Entry times are seconds since the epoch held as doubles. Whole seconds of that size are
        // exact in a double, so the differences can be compared with == to lists such as 0, 120,
        // 240.
        QList<double> out;
        for (double t : entry.m_times.value(0))
            out.append(t - double(from.toSecsSinceEpoch()));
        return out;
    }
};
} // namespace

// The tests share one temporary folder, which is removed with the object. They use different file
// names, so none relies on what another one left there.
class TestSavedModels : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // Reads a logger file whose header already has window bits, saves it and opens the copy. The
    // window of records 1 to 2 must neither shorten the readings nor the copy.
    template <class Model>
    void DriveRecordSaves(CDataFileBuilder::Model kind)
    {
        CDataFileBuilder builder(kind);
        builder.SetRecStart(kStart).SetInterval(60);
        builder.SetValues({ 21.5, 22.25, 23, 24.75 });
        // A window left from an earlier copy: the logger's own bits, not a window of this read.
        auto& h = [&]() -> auto& {
            // if constexpr drops the other branches, so the lambda has a single return type for
            // each Model. It returns a reference into the builder, which is why the bits set below
            // end up in the bytes that Build returns.
            if constexpr (std::is_same_v<Model, Cp1Lcd>)
                return builder.P1Lcd();
            else if constexpr (std::is_same_v<Model, Cp1LcdRi>)
                return builder.P1LcdRi();
            else if constexpr (std::is_same_v<Model, Cp1Ri>)
                return builder.P1Ri();
            else
                return builder.Tuvo();
        }();
        h.SetStatus2(1);
        h.SetReassessmentStart(1);
        h.SetReassessmentStop(2);
        const QByteArray file = builder.Build();
        QVERIFY(WriteBytes(Path("DRIVE.PMD"), file));

        Shown<Model> logger;
        QVERIFY(logger.model.ReadLoggerFile(Path("DRIVE.PMD")));
        logger.Decode();
        const quint16 count = logger.model.Pemto.NbRecords();
        const quint64 start = logger.model.Pemto.RecStartTime();
        // A box logger's record holds the internal and the external temperature.
        const QList<double> first = std::is_same_v<Model, CTuvo> ? QList<double> { 21.5, 23 }
                                                                 : QList<double> { 21.5, 22.25, 23, 24.75 };
        QCOMPARE(logger.List(0), first);
        // Where file names ignore case, as on Windows, DRIVE.pmd replaces the DRIVE.PMD that was
        // read. That is why the expected samples below come from the array in memory and not from
        // the source file.
        QVERIFY(logger.model.SaveLoggerFile(Path("DRIVE.pmd")));
        QCOMPARE(logger.model.Pemto.NbRecords(), count);
        QCOMPARE(logger.model.Pemto.RecStartTime(), start);

        const int sampleStart = builder.DataOffset();
        // A Tuvo record is two words, so its count is multiplied by 4: two records take the same 8
        // bytes as four single values of the other models.
        const int bytes = kind == CDataFileBuilder::Model::Tuvo ? 4 * count : 2 * count;
        QCOMPARE(ReadBytes(Path("DRIVE.pmd")).mid(sampleStart, bytes).toHex(),
                 file.mid(sampleStart, bytes).toHex());
        Shown<Model> reopened;
        QVERIFY(reopened.model.LoadPmdFile(Path("DRIVE.pmd"), true));
        QCOMPARE(reopened.model.Pemto.NbRecords(), count);
        // The copy still has the old window bits in its header, so loading and decoding are both
        // told to take the whole recording.
        reopened.Decode(true);
        QCOMPARE(reopened.List(0), logger.List(0));
    }

private slots:
    void p1LcdRoundTrip()
    {
        // The smallest full cycle: header, samples, time and note are set by hand, saved, and read
        // by a second object that shares nothing with the first but the file.
        Cp1Lcd saved(nullptr);
        Recording(saved.Pemto, 100);
        saved.Pemto.SetDeviceName(QStringLiteral("Freezer"));
        saved.m_raw = LoggerFile(saved.Pemto, 512, 100);
        saved.m_downloadTime = kDownload;
        saved.m_note = QStringLiteral("abc");
        QVERIFY(saved.SaveLoggerFile(Path("A.pmd")));
        QCOMPARE(saved.m_savedFilePath, Path("A.pmd"));
        QFile file(Path("A.pmd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.mid(512, 200), saved.m_raw.mid(512, 200));

        Cp1Lcd loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("A.pmd"), false));
        QCOMPARE(loaded.m_note, QStringLiteral("abc"));
        QCOMPARE(loaded.m_downloadTime, kDownload);
        QCOMPARE(loaded.Pemto.DeviceName(), QStringLiteral("Freezer"));
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(100));
        QCOMPARE(loaded.Pemto.GraphHeight(), quint16(312)); // 0 in the file
        // After loading, m_raw holds the file as it is on disk, trailer included, not just header
        // and samples.
        QCOMPARE(loaded.m_raw, bytes);
    }

    // Records 10 to 20 are 20 - 10 + 1 = 11, and the start moves by 10 * 60 = 600 s. Loading whole
    // ignores the window but leaves its bits in the header. A start after the stop is no window:
    // the bits are cleared and 100 records remain.
    void p1LcdWindow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("startShift");
        QTest::addColumn<bool>("kept");
        QTest::newRow("narrowed") << 10 << 20 << false << 11 << 600 << true;
        QTest::newRow("whole recording") << 10 << 20 << true << 100 << 0 << true;
        QTest::newRow("start after stop: cleared") << 20 << 10 << false << 100 << 0 << false;
    }
    void p1LcdWindow()
    {
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(bool, whole);
        QFETCH(int, count);
        QFETCH(int, startShift);
        QFETCH(bool, kept);
        Cp1Lcd saved(nullptr);
        Recording(saved.Pemto, 100);
        saved.m_raw = LoggerFile(saved.Pemto, 512, 100);
        QVERIFY(saved.SaveLoggerFile(Path("W.pmd")));
        // The window goes into the saved file as the main window's reassessment leaves it.
        QFile file(Path("W.pmd"));
        // ReadWrite does not empty the file, and writing starts at position 0, so the 512 bytes
        // replace the header while samples and trailer stay. Closing flushes them before the file
        // is loaded.
        QVERIFY(file.open(QIODevice::ReadWrite));
        Window(saved, quint16(start), quint16(stop));
        file.write(reinterpret_cast<const char*>(saved.Pemto.raw), 512);
        file.close();

        Cp1Lcd loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("W.pmd"), whole));
        QCOMPARE(int(loaded.Pemto.NbRecords()), count);
        const QDateTime newStart = CBcdDateTime::Bcd2DateTime(loaded.Pemto.RecStartTime());
        QCOMPARE(newStart, kStart.addSecs(startShift));
        // Eleven records span ten intervals, hence 600 s from the new start to the new stop.
        if (!whole && kept)
            QCOMPARE(CBcdDateTime::Bcd2DateTime(loaded.Pemto.RecStopTime()), newStart.addSecs(600));
        QCOMPARE(loaded.Pemto.Status2() == 1, kept);
        // m_fullCount remembers the size of the whole recording, even when NbRecords has been
        // narrowed to 11. The save below needs more than the narrowed count to write 100 values.
        QCOMPARE(loaded.m_fullCount, 100u);

        // Saving a narrowed record writes the whole recording back, while the record goes on
        // showing its window: one record, whose count and times are those of its statistics.
        if (!whole && kept) {
            QVERIFY(loaded.SaveLoggerFile(Path("W2.pmd")));
            QCOMPARE(int(loaded.Pemto.NbRecords()), count);
            QCOMPARE(CBcdDateTime::Bcd2DateTime(loaded.Pemto.RecStartTime()), newStart);
            Cp1Lcd written(nullptr);
            QVERIFY(written.LoadPmdFile(Path("W2.pmd"), true));
            QCOMPARE(written.Pemto.NbRecords(), quint16(100));
            QCOMPARE(CBcdDateTime::Bcd2DateTime(written.Pemto.RecStartTime()), kStart);
            QFile again(Path("W2.pmd"));
            QVERIFY(again.open(QIODevice::ReadOnly));
            // The expected end of the file: an invalid time and an empty byte string with its
            // closing zero. The size check shows that nothing follows the 100 samples but this
            // trailer.
            QByteArray trailer;
            QDataStream out(&trailer, QIODevice::WriteOnly);
            out << QDateTime() << "";
            QCOMPARE(again.size(), 512 + 200 + trailer.size());
        }
    }

    void tuvoTrailerAfterRecords()
    {
        CTuvo saved(nullptr);
        Recording(saved.Pemto, 3);
        // Six words are three records of two words, 12 bytes, so the trailer must start at 1024 +
        // 12 = 1036. Comparing the rest of the file from there also shows that the 64 filler bytes
        // of m_raw were not copied.
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 6);
        saved.m_note = QStringLiteral("n");
        QVERIFY(saved.SaveLoggerFile(Path("T.pmd")));
        QFile file(Path("T.pmd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.mid(1024, 12), saved.m_raw.mid(1024, 12));
        QByteArray trailer;
        QDataStream out(&trailer, QIODevice::WriteOnly);
        out << QDateTime() << "n";
        QCOMPARE(bytes.mid(1036), trailer);
        CTuvo loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("T.pmd"), false));
        QCOMPARE(loaded.m_note, QStringLiteral("n"));
        QCOMPARE(loaded.Pemto.GraphHeight(), quint16(312)); // 0 in the file, as for the p1Lcd
    }

    void p1LcdRiWindowCountsBothChannels()
    {
        Cp1LcdRi saved(nullptr);
        Recording(saved.Pemto, 200);
        // Version 1.20 has its samples at 1024. With byte 11 at 0x04 a record has two words, while
        // NbRecords counts words: window records 10 to 20 give 11 * 2 = 22.
        saved.Pemto.SetHardwareVersion(1);
        saved.Pemto.SetFirmwareVersion(0x20);
        saved.Pemto.raw[11] = 0x04;
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 200);
        saved.m_graphNoteTexts = { QStringLiteral("door") };
        saved.m_graphNoteX = { 1 };
        saved.m_graphNoteY = { 2 };
        // Set after m_raw was made, so the window can reach the file only through Pemto: the
        // header that is saved is the live one.
        Window(saved, 10, 20);
        // The extent of the whole recording is set by hand here, because this object did not get
        // it by loading a file.
        saved.m_fullCount = 200;
        saved.m_fullStart = kStart;
        saved.m_fullStop = kStart.addSecs(199 * 60);
        QVERIFY(saved.SaveLoggerFile(Path("R.pmd")));
        Cp1LcdRi loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("R.pmd"), false));
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(22));
        QCOMPARE(loaded.m_graphNoteTexts, saved.m_graphNoteTexts);
        // The count follows from the trailer that was read; the saving object was given just the
        // lists.
        QCOMPARE(loaded.m_graphNoteCount, 1);
    }

    void oldP1LcdRiKeepsSamplesAt512()
    {
        Cp1LcdRi saved(nullptr);
        Recording(saved.Pemto, 4);
        // With firmware 0x10, below 0x20, the samples follow a 512-byte header. LoggerFile cuts
        // the block to that length. The copy must keep the samples there too, or the trailer and
        // its note would be looked for in the wrong place.
        saved.Pemto.SetHardwareVersion(1);
        saved.Pemto.SetFirmwareVersion(0x10);
        saved.Pemto.raw[11] = 0x01;
        saved.m_raw = LoggerFile(saved.Pemto, 512, 4);
        saved.m_note = QStringLiteral("old");
        QVERIFY(saved.SaveLoggerFile(Path("O.pmd")));
        QFile file(Path("O.pmd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().mid(512, 8), saved.m_raw.mid(512, 8));
        Cp1LcdRi loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("O.pmd"), true));
        QCOMPARE(loaded.m_note, QStringLiteral("old"));
    }

    // Firmware before 1.20 writes a 512-byte header: what lies where a newer header keeps its
    // loop counters are samples. A loop-wrapped bit in such a header moves no sample, and the
    // saved copy shows the same readings.
    void oldP1LcdRiLoopBitReadsSamplesInOrder()
    {
        CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi);
        builder.SetVersion(1, 0x13).SetRecStart(kStart).SetInterval(60);
        // 200 values are enough to reach beyond word 186, which lies at byte 512 + 2 * 186 = 884,
        // inside the area a 1024-byte header would take up.
        QList<double> readings;
        for (int k = 0; k < 200; ++k)
            readings.append(20 + 0.05 * k); // word 186, where the loop count would stand, is 29.30
        builder.SetValues(readings);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        // Makes sure the builder really made the short header; with samples at 1024 the test would
        // not touch the case it is about.
        QCOMPARE(builder.DataOffset(), 512);
        QVERIFY(WriteBytes(Path("OLDLOOP.PMD"), builder.Build()));

        Shown<Cp1LcdRi> logger;
        QVERIFY(logger.model.ReadLoggerFile(Path("OLDLOOP.PMD")));
        logger.Decode();
        QCOMPARE(logger.List(0).size(), 200);
        // 20 + 0.05 * k is not exact in binary, while the logger's readings come from stored
        // words, so a small tolerance is needed. On failure the message names the index.
        for (int k = 0; k < 200; ++k)
            QVERIFY2(qAbs(logger.List(0).at(k) - readings.at(k)) < 1e-9, qPrintable(QString::number(k)));
        // The last record must lie 199 intervals after the start: the loop bit must not shift the
        // times either.
        QCOMPARE(logger.Seconds(kStart).value(199), 199.0 * 60);

        QVERIFY(logger.model.SaveLoggerFile(Path("OLDLOOP.pmd")));
        Shown<Cp1LcdRi> reopened;
        QVERIFY(reopened.model.LoadPmdFile(Path("OLDLOOP.pmd"), true));
        reopened.Decode(true);
        QCOMPARE(reopened.List(0), logger.List(0));
    }

    void p1RiRecountsUnfinishedRecording()
    {
        Cp1Ri saved(nullptr);
        // The header claims 2 values and byte 8 marks the recording as unfinished, while 500 words
        // are in the file. The bytes are written as they come from the logger, without a trailer,
        // and loading must replace the count by 500.
        Recording(saved.Pemto, 2);
        saved.Pemto.raw[8] = 0x40;
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 500);
        QFile file(Path("P.pmd"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved.m_raw);
        file.close();
        Cp1Ri loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("P.pmd"), true));
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(500));
        QCOMPARE(loaded.m_fullCount, 500u);
        // Statistics in the header belong to the old count, so the model notes that they have to
        // be worked out again once the samples are decoded.
        QVERIFY(loaded.m_reassessAfterDecode);
    }

    // The count of a saved copy is right: the program's own copy of a short, unfinished
    // recording is not counted again into its trailer.
    void p1RiSavedShortRecordingKeepsItsCount()
    {
        // The header is the same as in the recount test, but the bytes now come from
        // SavedFileBytes. Its trailer begins at 1024 + 2 * 2 = 1028; counting on from there would
        // take time and note for readings.
        Cp1Ri saved(nullptr);
        Recording(saved.Pemto, 2);
        saved.Pemto.raw[8] = 0x40;
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 2);
        saved.m_note = QStringLiteral("two values");
        Cp1Ri loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(saved.SavedFileBytes(), true));
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(2));
        QCOMPARE(loaded.m_note, QStringLiteral("two values"));
    }

    // The samples of 100 values end at 712. A cut at 600 loses samples, and one at 718 leaves 6
    // bytes of the download time. Both must be refused.
    void damagedFilesLeaveTheModelAlone_data()
    {
        QTest::addColumn<int>("cut");
        QTest::newRow("inside the samples") << 600;
        QTest::newRow("inside the trailer") << 712 + 6;
    }
    void damagedFilesLeaveTheModelAlone()
    {
        QFETCH(int, cut);
        Cp1Lcd saved(nullptr);
        Recording(saved.Pemto, 100);
        saved.m_raw = LoggerFile(saved.Pemto, 512, 100);
        saved.m_downloadTime = kDownload;
        QVERIFY(saved.SaveLoggerFile(Path("D.pmd")));
        QFile file(Path("D.pmd"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(cut));
        file.close();
        Cp1Lcd loaded(nullptr);
        // A value that a successful load would replace. That it survives, and that m_raw stays
        // empty, shows that the file is checked before anything is taken over.
        loaded.m_note = QStringLiteral("kept");
        QVERIFY(!loaded.LoadPmdFile(Path("D.pmd"), true));
        QCOMPARE(loaded.m_note, QStringLiteral("kept"));
        QVERIFY(loaded.m_raw.isEmpty());
        QVERIFY(!loaded.LoadPmdFile(Path("missing.pmd"), true));
    }

    // A serial of eight zeros counts as not set, so the template's serial is used; a real one
    // stays.
    void templateKeepsTheLoggersOwnParts_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expectedSerial");
        QTest::newRow("logger's serial kept") << "12345678" << "12345678";
        QTest::newRow("new file takes the template's") << "00000000" << "TPL00042";
    }
    void templateKeepsTheLoggersOwnParts()
    {
        QFETCH(QString, serial);
        QFETCH(QString, expectedSerial);
        Cp1Lcd templ(nullptr);
        Recording(templ.Pemto, 50);
        templ.Pemto.SetSerial(QStringLiteral("TPL00042"));
        templ.Pemto.SetDeviceName(QStringLiteral("Template"));
        // Bytes with different bits in template and logger, so that the result tells which side
        // each bit came from.
        templ.Pemto.raw[119] = 0x5F;
        templ.Pemto.raw[120] = 0x11;
        templ.m_raw = LoggerFile(templ.Pemto, 512, 50);
        QVERIFY(templ.SaveLoggerFile(Path("TPL.pmd")));

        Cp1Lcd logger(nullptr);
        Recording(logger.Pemto, 10);
        logger.Pemto.SetSerial(serial);
        logger.Pemto.SetDeviceName(QStringLiteral("Template")); // a template of its own variant
        logger.Pemto.SetFirmwareVersion(7);
        logger.Pemto.raw[119] = 0xA0;
        logger.Pemto.raw[120] = 0x22;
        // The logger starts with ten records and a window, so the zeros checked below show that
        // applying a template clears both.
        Window(logger, 1, 5);
        QVERIFY(logger.ReloadPmdFile(Path("TPL.pmd")));
        QCOMPARE(logger.Pemto.Serial(), expectedSerial);
        QCOMPARE(logger.Pemto.DeviceName(), QStringLiteral("Template"));
        QCOMPARE(logger.Pemto.FirmwareVersion(), quint8(7));
        // From the logger 0xA0 & 0xB0 = 0xA0, from the template 0x5F & 0x4F = 0x4F, together 0xEF.
        // Byte 120 is kept from the logger as a whole.
        QCOMPARE(logger.Pemto.raw[119], quint8(0xEF)); // bits 4, 5, 7 kept, the rest applied
        QCOMPARE(logger.Pemto.raw[120], quint8(0x22));
        QCOMPARE(logger.Pemto.NbRecords(), quint16(0));
        QCOMPARE(logger.Pemto.Status2(), 0u);
        QVERIFY(!logger.ReloadPmdFile(Path("none.pmd")));
    }

    // A template keeps the logger's identity: made on another variant of the model (device
    // name, sensors, memory), it is refused and the logger's header stays as it was; made on
    // the logger's own variant, it is applied. Every variant on every variant of each model.
    void templateOfAnotherVariantIsRefused_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("logger");
        // The key is the model code that the test later uses to pick the class. Pairing happens
        // within one model: 2 * 2 + 5 * 5 + 6 * 6 = 65 rows, of which the 13 with equal names are
        // to be accepted.
        const QMap<int, QStringList> variants {
            { 17, { "p1LcdKi", "p1LcdC" } },
            { 18, { "p1LcdRi", "p1LcdRiH", "p1LcdRiE", "p1LcdRiEL", "p1LcdRiC" } },
            { 16, { "p1", "p1Ri", "p1RiH", "p1RiV5", "p1RiHV5", "p1HT" } },
        };
        for (auto it = variants.begin(); it != variants.end(); ++it)
            for (const QString& t : it.value())
                for (const QString& l : it.value())
                    QTest::addRow("%s on %s", qPrintable(t), qPrintable(l)) << it.key() << t << l;
    }

    void templateOfAnotherVariantIsRefused()
    {
        QFETCH(int, model);
        QFETCH(QString, templ);
        QFETCH(QString, logger);
        // Every variant here differs from every other in its name, its sensors or its memory.
        const bool taken = templ == logger;
        const QString path = m_dir.filePath(QStringLiteral("variant-%1.pmd").arg(templ));
        // Saves made as the template and loads it into target. Serial and interval differ on
        // purpose: an accepted template brings its interval of 600 but leaves the serial, and a
        // refused one changes neither.
        const auto apply = [&](auto& made, auto& target) {
            made.Pemto.SetSerial(QStringLiteral("TPL00042"));
            made.Pemto.SetInterval(600);
            QVERIFY(made.SaveLoggerFile(path));
            target.Pemto.SetSerial(QStringLiteral("LOG00001"));
            target.Pemto.SetInterval(60);
            // Taken after the serial and interval are set, so a refusal is compared with the
            // header exactly as it was just before the call.
            const QByteArray before = target.Pemto.ToByteArray();
            QString error;
            QCOMPARE(target.ReloadPmdFile(path, &error), taken);
            if (!taken) {
                QCOMPARE(target.Pemto.ToByteArray(), before);
                QVERIFY(error.startsWith(QStringLiteral("The template %1 was made for a ").arg(path)));
                QVERIFY(error.endsWith(QLatin1String("Nothing was loaded.")));
                return;
            }
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(target.Pemto.Interval(), 600u);
            QCOMPARE(target.Pemto.Serial(), QStringLiteral("LOG00001"));
            // The V5 variants carry the plain device name, p1Ri for p1RiV5, so it takes more than
            // the name to tell them apart.
            QCOMPARE(target.Pemto.DeviceName(), QString(logger).remove(QStringLiteral("V5")));
        };
        // Turns an empty model into the named variant. Cp1Lcd::NewConfig takes no name, unlike
        // that of the other two, so its branch must be chosen at compile time. p1LcdC and p1HT are
        // made from a standard configuration by changing name and bits.
        const auto make = [](auto& object, const QString& name) {
            using Model = std::decay_t<decltype(object)>;
            if constexpr (std::is_same_v<Model, Cp1Lcd>) {
                object.NewConfig();
                if (name == QLatin1String("p1LcdC")) { // the cryogenic p1Lcd: its name and bit 11.3
                    object.Pemto.SetDeviceName(name);
                    object.Pemto.raw[11] |= 0x08;
                }
            } else if (name == QLatin1String("p1HT")) { // the high-temperature p1Ri: a probe channel
                object.NewConfig(QStringLiteral("p1Ri"));
                object.Pemto.SetDeviceName(name);
                object.Pemto.raw[148] |= 0x04;
            } else {
                object.NewConfig(name);
            }
        };
        // The classes are different types, so the model code is turned into one by these branches;
        // the generic lambdas do the rest. Both objects start without a file.
        if (model == 17) {
            Cp1Lcd made(nullptr), target(nullptr);
            make(made, templ);
            make(target, logger);
            apply(made, target);
        } else if (model == 18) {
            Cp1LcdRi made(nullptr), target(nullptr);
            make(made, templ);
            make(target, logger);
            apply(made, target);
        } else {
            Cp1Ri made(nullptr), target(nullptr);
            make(made, templ);
            make(target, logger);
            apply(made, target);
        }
    }

    // A data file that ends before the values its header counts: the copy holds the values the
    // file holds, as they were shown, and no made-up ones from the missing part.
    void copyOfAShortFileHoldsWhatWasRead_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("held");
        QTest::addColumn<QList<double>>("values");
        using L = QList<double>;
        QTest::newRow("p1Lcd") << 17 << 0xFFFF << 3 << L { 20.0, 21.0, 22.0 };
        QTest::newRow("p1Lcd one short") << 17 << 4 << 3 << L { 20.0, 21.0, 22.0 };
        QTest::newRow("p1LcdRi") << 18 << 0x0400 << 3 << L { 20.0, 21.0, 22.0 };
        QTest::newRow("p1Ri") << 16 << 0xFFFF << 3 << L { 20.0, 21.0, 22.0 };
        // One record: one sample (the graph draws it as a line).
        QTest::newRow("Tuvo") << 33 << 0xFFFF << 1 << L { 20.0 };
    }
    void copyOfAShortFileHoldsWhatWasRead()
    {
        QFETCH(int, modelCode);
        QFETCH(int, count);
        QFETCH(int, held);
        QFETCH(QList<double>, values);
        CDataFileBuilder builder { CDataFileBuilder::Model(modelCode) };
        // Replaces the count that fits the four values by the one from the row.
        builder.SetValues({ 20.0, 21.0, 22.0, 23.0 }).SetValueCount(quint16(count));
        QByteArray file = builder.Build();
        file.chop(2); // the last word is cut off
        LoggerEntry read;
        LoggerEntry reloaded;
        quint16 copyCount = 0;
        // Picks the template instance for the code of the row; 33, the Tuvo, falls to the default.
        switch (modelCode) {
        case 17: CopyOfReading<Cp1Lcd>(file, &read, &reloaded, &copyCount); break;
        case 18: CopyOfReading<Cp1LcdRi>(file, &read, &reloaded, &copyCount); break;
        case 16: CopyOfReading<Cp1Ri>(file, &read, &reloaded, &copyCount); break;
        default: CopyOfReading<CTuvo>(file, &read, &reloaded, &copyCount); break;
        }
        QCOMPARE(read.m_values.value(0), values);
        // The copy must decode to exactly the same values and times, and its header must give the
        // number of values held, not the one claimed.
        QCOMPARE(reloaded.m_values, read.m_values);
        QCOMPARE(reloaded.m_times, read.m_times);
        QCOMPARE(int(copyCount), held);
    }

    // One trip saved alone takes the trip's records, every word of each, whatever record the
    // window shows; reopened it shows the trip's values and times.
    void oneTripSavedAlone_data()
    {
        // Temperatures are stored in hundredths and light as whole numbers: 22.00 is 2200 =
        // 0x0898, 510 is 0x01FE. Words 2 to 4 are records 2 to 4 at 120, 180 and 240 s. With
        // light, words 2 to 5 are records 1 and 2, and a record takes two intervals, so they lie
        // at 120 and 240 s.
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("firstWord");
        QTest::addColumn<int>("lastWord");
        QTest::addColumn<QList<double>>("tripTemperatures");
        QTest::addColumn<QList<double>>("tripLight");
        QTest::addColumn<QList<double>>("tripSeconds");
        QTest::addColumn<QByteArray>("savedWords");
        QTest::newRow("temperature")
            << "p1LcdRi" << QList<double> { 10, 11, 22, 23, 24, 15 } << 2 << 4
            << QList<double> { 22, 23, 24 } << QList<double> {} << QList<double> { 120, 180, 240 }
            << QByteArray::fromHex("089808FC0960");
        QTest::newRow("temperature and light")
            << "p1LcdRiL" << QList<double> { 10, 500, 21, 510, 22, 520, 13, 530 } << 2 << 5
            << QList<double> { 21, 22 } << QList<double> { 510, 520 } << QList<double> { 120, 240 }
            << QByteArray::fromHex("083401FE08980208");
    }
    void oneTripSavedAlone()
    {
        QFETCH(QString, deviceName);
        QFETCH(QList<double>, values);
        QFETCH(int, firstWord);
        QFETCH(int, lastWord);
        QFETCH(QList<double>, tripTemperatures);
        QFETCH(QList<double>, tripLight);
        QFETCH(QList<double>, tripSeconds);
        QFETCH(QByteArray, savedWords);
        CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi, deviceName);
        builder.SetRecStart(kStart).SetInterval(60);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues(values).MarkTrip(firstWord, lastWord);
        QVERIFY(WriteBytes(Path("TRIPS.PMD"), builder.Build()));

        Shown<Cp1LcdRi> logger;
        QVERIFY(logger.model.ReadLoggerFile(Path("TRIPS.PMD")));
        logger.Decode();
        QCOMPARE(logger.model.m_trips.size(), 1);
        // The light the logger shows has its trip mark taken off, as the temperature has.
        if (!tripLight.isEmpty())
            QCOMPARE(logger.List(1).mid(1, 2), tripLight);
        // The second argument is the index of the trip. Without it, as further down, the whole
        // recording is saved.
        QVERIFY(logger.model.SaveLoggerFile(Path("TRIP.pmd"), 0));

        const QByteArray file = ReadBytes(Path("TRIP.pmd"));
        // The expected words have bit 15 clear: the trip mark is removed from temperature and
        // light words alike.
        QCOMPARE(file.mid(1024, savedWords.size()).toHex(), savedWords.toHex());
        Shown<Cp1LcdRi> reopened;
        QVERIFY(reopened.model.LoadPmdFile(Path("TRIP.pmd"), false));
        // NbRecords counts words, so two records with light give 4. The trip mode bit is off as
        // well, since the copy is now an ordinary recording.
        QCOMPARE(int(reopened.model.Pemto.NbRecords()), savedWords.size() / 2);
        QVERIFY(!reopened.model.Pemto.Status2Bit(P1LcdRiConfigBlock::kStatus2TripMode));
        reopened.Decode();
        QCOMPARE(reopened.List(0), tripTemperatures);
        if (!tripLight.isEmpty())
            QCOMPARE(reopened.List(1), tripLight);
        // Measured from the start of the whole recording, so the trip keeps its real times and
        // does not begin at 0.
        QCOMPARE(reopened.Seconds(kStart), tripSeconds);

        // While the window shows the trip, the whole recording saved is still the whole one.
        logger.model.SelectTrip(logger.entry, 0, 0);
        QCOMPARE(int(logger.model.Pemto.NbRecords()), savedWords.size() / 2);
        QVERIFY(logger.model.SaveLoggerFile(Path("WHOLE.pmd")));
        Shown<Cp1LcdRi> whole;
        QVERIFY(whole.model.LoadPmdFile(Path("WHOLE.pmd"), false));
        QCOMPARE(int(whole.model.Pemto.NbRecords()), values.size());
        // The samples must match the logger's file byte for byte, with the trip marks still in
        // them, unlike in the copy of the single trip.
        QCOMPARE(ReadBytes(Path("WHOLE.pmd")).mid(1024, 2 * values.size()), builder.Build().mid(1024, 2 * values.size()));
        whole.Decode();
        QCOMPARE(whole.entry.m_times.value(0).size(), values.size() / (tripLight.isEmpty() ? 1 : 2));
    }

    // A record read from a logger's drive holds its whole recording: saving it keeps every value,
    // and the live header its count and start, whatever the window bits it carries.
    void driveRecordSavesEveryValue_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
        QTest::newRow("Tuvo") << 33;
    }
    // Runs the shared check with the class that belongs to the model code; again 33 is covered by
    // the default.
    void driveRecordSavesEveryValue()
    {
        QFETCH(int, modelCode);
        switch (modelCode) {
        case 17: DriveRecordSaves<Cp1Lcd>(CDataFileBuilder::Model::P1Lcd); break;
        case 18: DriveRecordSaves<Cp1LcdRi>(CDataFileBuilder::Model::P1LcdRi); break;
        case 16: DriveRecordSaves<Cp1Ri>(CDataFileBuilder::Model::P1Ri); break;
        default: DriveRecordSaves<CTuvo>(CDataFileBuilder::Model::Tuvo); break;
        }
    }

    // A window reaching past the recording (a stop after the last record) ends at the last
    // record: the loaded record, its statistics and the saved copy hold no invented value.
    void windowPastTheEndEndsAtTheLastRecord()
    {
        CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd);
        builder.SetRecStart(kStart).SetInterval(60);
        QList<qint16> words;
        for (int k = 0; k < 100; ++k)
            words.append(qint16(0x0100 + k));
        builder.SetWords(words);
        Cp1Lcd saved(nullptr);
        saved.m_raw = builder.Build();
        // Setting m_raw does not fill the live header, so it is loaded separately. The window is
        // added to it afterwards and goes into the file with the save.
        saved.Pemto.FromByteArray(saved.m_raw);
        Window(saved, 90, 150);
        QVERIFY(saved.SaveLoggerFile(Path("PAST.pmd")));

        Shown<Cp1Lcd> loaded;
        QVERIFY(loaded.model.LoadPmdFile(Path("PAST.pmd"), false));
        // Of records 90 to 150 those up to 99 exist, so 10 are left, and the stop time is that of
        // record 99.
        QCOMPARE(loaded.model.Pemto.NbRecords(), quint16(10));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(loaded.model.Pemto.RecStopTime()), kStart.addSecs(99 * 60));
        loaded.Decode();
        // Word 0x0100 + k is record k: (256 + k) / 100 degrees.
        QList<double> expected;
        for (int k = 90; k < 100; ++k)
            expected.append((256 + k) / 100.0);
        QCOMPARE(loaded.List(0), expected);
        QCOMPARE(loaded.entry.m_stats[0].maximum, 3.55);
        QCOMPARE(loaded.entry.m_stats[0].minimum, 3.46);
        QCOMPARE(loaded.model.Pemto.Channel().MktValue(), qint16(351)); // 3.50505... to the nearest hundredth

        // Saved again, the copy holds the recording's 100 values and no more.
        QVERIFY(loaded.model.SaveLoggerFile(Path("PAST2.pmd")));
        // The first load was narrowed to 10 records, yet the second copy must have all 100 and end
        // right after its trailer.
        const QByteArray again = ReadBytes(Path("PAST2.pmd"));
        QCOMPARE(again.mid(512, 200), saved.m_raw.mid(512, 200));
        QByteArray trailer;
        QDataStream out(&trailer, QIODevice::WriteOnly);
        out << QDateTime() << "";
        QCOMPARE(again.size(), 512 + 200 + trailer.size());
    }

    // A light logger's window counts records of a temperature and a light word, two intervals
    // apart: the recording read off the drive, its window set to records 1 to 3 and saved, the
    // copy opens with the readings 23, 19, 17 at 10:02, 10:04 and 10:06.
    void lightLoggersWindowIsItsRecords()
    {
        CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        // Five records two intervals apart: the last one lies at 4 * 120 = 480 s.
        builder.SetRecStart(kStart).SetInterval(60).SetRecStop(kStart.addSecs(480));
        builder.SetValues({ 20, 300, 23, 310, 19, 320, 17, 330, 21, 341 });
        Shown<Cp1LcdRi> read;
        QVERIFY(read.model.ReadLoggerFile(builder.Build()));
        read.Decode();
        QCOMPARE(read.List(0), (QList<double> { 20, 23, 19, 17, 21 }));
        QCOMPARE(read.Seconds(kStart), (QList<double> { 0, 120, 240, 360, 480 }));

        // Set after reading, so this is a window of the present record and applies to its copy, in
        // contrast to the bits a logger's file brings along.
        Window(read.model, 1, 3);
        QVERIFY(read.model.SaveLoggerFile(Path("LIGHTWIN.pmd")));
        Shown<Cp1LcdRi> opened;
        QVERIFY(opened.model.LoadPmdFile(Path("LIGHTWIN.pmd"), false));
        opened.Decode();
        QCOMPARE(opened.List(0), (QList<double> { 23, 19, 17 }));
        QCOMPARE(opened.Seconds(kStart), (QList<double> { 120, 240, 360 }));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(opened.model.Pemto.RecStartTime()), kStart.addSecs(120));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(opened.model.Pemto.RecStopTime()), kStart.addSecs(360));
    }

    // A copy as earlier versions wrote it (header, samples, trailer of a time and a byte-string
    // note), with a password and levels of two decimals and no stop time: it opens with all of
    // it, and saved again it comes out byte for byte but for the stop time, now its last record's.
    void copyWrittenBeforeStillReads()
    {
        CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd);
        builder.SetSerial(QStringLiteral("A7")).SetPassword(QStringLiteral("secret"));
        builder.SetRecStart(kStart).SetInterval(60).SetValues({ 21.5, 22.25, 8.25 });
        // The loader turns a height of 0 into 312. Starting with 312 keeps that from showing up as
        // a difference in the byte comparison.
        builder.P1Lcd().SetGraphHeight(312);
        builder.P1Lcd().Channel().SetAlarm(ChannelConfigBlock::L, 820);
        // The header and 3 values of 2 bytes; whatever the builder puts after them is dropped to
        // make room for the trailer.
        QByteArray file = builder.Build().left(512 + 6);
        QByteArray trailer;
        QDataStream out(&trailer, QIODevice::WriteOnly);
        out << kDownload << "checked";
        file += trailer;
        QVERIFY(WriteBytes(Path("EARLIER.pmd"), file));

        Shown<Cp1Lcd> opened;
        QVERIFY(opened.model.LoadPmdFile(Path("EARLIER.pmd"), false));
        QVERIFY(opened.model.SaveLoggerFile(Path("AGAIN.pmd")));
        QByteArray again = file;
        // The 8 bytes from 56 on are the stop time. The third record lies 2 * 60 = 120 s after the
        // start, and the builder encodes that time to give the bytes expected in place of the
        // unset ones.
        again.replace(56, 8, builder.SetRecStop(kStart.addSecs(120)).Build().mid(56, 8));
        QCOMPARE(ReadBytes(Path("AGAIN.pmd")).toHex(), again.toHex());
        opened.Decode();
        QCOMPARE(opened.List(0), (QList<double> { 21.5, 22.25, 8.25 }));
        QCOMPARE(opened.entry.m_password, QStringLiteral("secret"));
        QCOMPARE(opened.model.Pemto.Channel().Alarm(ChannelConfigBlock::L), qint16(820));
        QCOMPARE(opened.model.m_note, QStringLiteral("checked"));
        QCOMPARE(opened.model.m_downloadTime, kDownload);
    }

    void failedSaveKeepsThePath()
    {
        Cp1Lcd saved(nullptr);
        // The path changes only with a successful save, so after a failure the model still refers
        // to the file it was last saved to.
        saved.m_savedFilePath = QStringLiteral("/earlier.pmd");
        QVERIFY(!saved.SaveLoggerFile(Path("no/such/folder.pmd")));
        QCOMPARE(saved.m_savedFilePath, QStringLiteral("/earlier.pmd"));
    }
};

// As these tests need no window, QCoreApplication is enough. The .moc include must stay after the
// class, whose meta-object code it contains.
QTEST_GUILESS_MAIN(TestSavedModels)
#include "tst_savedmodels.moc"
