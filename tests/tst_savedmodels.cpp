/*
 * Builds logger models by hand, saves them and loads the files into fresh models, checking what
 * survives and what loading changes. A file holds the header, the samples from byte 512 or 1024
 * depending on the logger, and then a QDataStream trailer that starts with the download time. A
 * reassessment window in the header narrows the loaded record unless the load asks for the whole
 * recording. The tests share one temporary folder, so each uses file names of its own. Damaged
 * files, templates and failed saves are covered too.
 */
#include "app/appsettings.h"
#include "loggers/cbcddatetime.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/ctuvo.h"

#include <QtTest>

namespace {
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));
const QDateTime kDownload(QDate(2024, 3, 6), QTime(8, 15, 0));

// Fills the header fields a recording needs. The count must be at least 1, because the stop time
// is that of the last record: 100 records at 60 s span 99 intervals, from 10:00 to 11:39.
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
    // The header is copied as it is now, so whatever the raw data must contain has to be set in
    // the block before this call.
    QByteArray raw(reinterpret_cast<const char*>(h.raw), int(sizeof(Block)));
    // A header shorter than sampleStart is filled up with 0xFF and a longer one is cut, so the
    // samples begin exactly at sampleStart.
    raw.append(qMax(sampleStart - int(raw.size()), 0), char(0xFF));
    raw.truncate(sampleStart);
    for (int i = 0; i < words; ++i) {
        raw.append(char(0x01));
        // The high byte comes first. The low byte wraps after 255, so word 300 is 0x012C, the same
        // as word 44.
        raw.append(char(i));
    }
    // Filler behind the last sample; the recount in p1RiRecountsUnfinishedRecording must stop
    // before it.
    raw.append(64, char(0xFF));
    return raw;
}

// Marks a window from record start to record stop, both included, in the header only; the samples
// stay as they are.
template <class Model>
void Window(Model& m, quint16 start, quint16 stop)
{
    m.Pemto.SetStatus2(1);
    m.Pemto.SetReassessmentStart(start);
    m.Pemto.SetReassessmentStop(stop);
}
} // namespace

class TestSavedModels : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void p1LcdRoundTrip()
    {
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
        // 100 records of one two-byte word each take 200 bytes, so the trailer starts at 712.
        QCOMPARE(bytes.mid(512, 200), saved.m_raw.mid(512, 200));

        Cp1Lcd loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("A.pmd"), false));
        QCOMPARE(loaded.m_note, QStringLiteral("abc"));
        QCOMPARE(loaded.m_downloadTime, kDownload);
        QCOMPARE(loaded.Pemto.DeviceName(), QStringLiteral("Freezer"));
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(100));
        QCOMPARE(loaded.Pemto.GraphHeight(), quint16(312)); // 0 in the file
        // After loading, m_raw holds the whole file, trailer included, and not just the header and
        // samples.
        QCOMPARE(loaded.m_raw, bytes);
    }

    void p1LcdWindow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("startShift");
        QTest::addColumn<bool>("kept");
        // Records 10 to 20 are 20 - 10 + 1 = 11 records, and the start moves by 10 * 60 = 600
        // seconds.
        QTest::newRow("narrowed") << 10 << 20 << false << 11 << 600 << true;
        QTest::newRow("whole recording") << 10 << 20 << true << 100 << 0 << true;
        // A window that ends before it starts is dropped on loading: the whole recording remains
        // and Status2 no longer reads 1.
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
        // WriteOnly alone would empty the file. Opened this way, the write starts at byte 0 and
        // replaces just the 512 header bytes, leaving samples and trailer in place.
        QVERIFY(file.open(QIODevice::ReadWrite));
        Window(saved, quint16(start), quint16(stop));
        file.write(reinterpret_cast<const char*>(saved.Pemto.raw), 512);
        file.close();

        Cp1Lcd loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("W.pmd"), whole));
        QCOMPARE(int(loaded.Pemto.NbRecords()), count);
        const QDateTime newStart = CBcdDateTime::Bcd2DateTime(loaded.Pemto.RecStartTime());
        QCOMPARE(newStart, kStart.addSecs(startShift));
        // Eleven records span ten intervals, so the narrowed recording runs from 10:10 to 10:20.
        if (!whole && kept)
            QCOMPARE(CBcdDateTime::Bcd2DateTime(loaded.Pemto.RecStopTime()), newStart.addSecs(600));
        QCOMPARE(loaded.Pemto.Status2() == 1, kept);
        // The count of the whole recording is kept whether or not the window narrows the record;
        // the save below relies on it.
        QCOMPARE(loaded.m_fullCount, 100u);

        // Saving a narrowed record writes the whole recording back.
        if (!whole && kept) {
            QVERIFY(loaded.SaveLoggerFile(Path("W2.pmd")));
            QCOMPARE(loaded.Pemto.NbRecords(), quint16(100));
            QCOMPARE(CBcdDateTime::Bcd2DateTime(loaded.Pemto.RecStartTime()), kStart);
            QFile again(Path("W2.pmd"));
            QVERIFY(again.open(QIODevice::ReadOnly));
            QByteArray trailer;
            QDataStream out(&trailer, QIODevice::WriteOnly);
            out << QDateTime() << "";
            // The size leaves no room for the 0xFF filler of m_raw: the samples end at 512 + 200
            // and the trailer follows at once.
            QCOMPARE(again.size(), 512 + 200 + trailer.size());
        }
    }

    void tuvoTrailerAfterRecords()
    {
        CTuvo saved(nullptr);
        Recording(saved.Pemto, 3);
        // This logger stores two words per record: 3 records make 6 words or 12 bytes, which puts
        // the trailer at 1024 + 12 = 1036.
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 6);
        saved.m_note = QStringLiteral("n");
        QVERIFY(saved.SaveLoggerFile(Path("T.pmd")));
        QFile file(Path("T.pmd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.mid(1024, 12), saved.m_raw.mid(1024, 12));
        QByteArray trailer;
        QDataStream out(&trailer, QIODevice::WriteOnly);
        // The download time was never set, so a null QDateTime is expected in front of the note.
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
        saved.Pemto.SetHardwareVersion(1);
        // With these version values and raw[11] the samples start at 1024;
        // oldP1LcdRiKeepsSamplesAt512 sets others and has them at 512.
        saved.Pemto.SetFirmwareVersion(0x20);
        saved.Pemto.raw[11] = 0x04;
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 200);
        // The three lists run in parallel, one entry per note. The count is not set here; loading
        // has to derive it.
        saved.m_graphNoteTexts = { QStringLiteral("door") };
        saved.m_graphNoteX = { 1 };
        saved.m_graphNoteY = { 2 };
        // m_raw was built before the window was set, so the narrowed result below shows that
        // saving takes the header from Pemto.
        Window(saved, 10, 20);
        // No load has filled in the values of the whole recording for this hand-built model, so
        // they are given before the save.
        saved.m_fullCount = 200;
        saved.m_fullStart = kStart;
        saved.m_fullStop = kStart.addSecs(199 * 60);
        QVERIFY(saved.SaveLoggerFile(Path("R.pmd")));
        Cp1LcdRi loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("R.pmd"), false));
        // The window covers 11 records and each has a word for both channels, so the count is 22.
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(22));
        QCOMPARE(loaded.m_graphNoteTexts, saved.m_graphNoteTexts);
        QCOMPARE(loaded.m_graphNoteCount, 1);
    }

    void oldP1LcdRiKeepsSamplesAt512()
    {
        Cp1LcdRi saved(nullptr);
        Recording(saved.Pemto, 4);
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
        // The note can be found only if the loader, like the save, places the 4 words at 512 and
        // the trailer at 520.
        QCOMPARE(loaded.m_note, QStringLiteral("old"));
    }

    void p1RiRecountsUnfinishedRecording()
    {
        Cp1Ri saved(nullptr);
        Recording(saved.Pemto, 2);
        // The header claims 2 records while 500 words follow; with this byte set, the load must
        // count the samples itself.
        saved.Pemto.raw[8] = 0x40;
        saved.m_raw = LoggerFile(saved.Pemto, 1024, 500);
        QFile file(Path("P.pmd"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written directly and not through SaveLoggerFile, so the file has no trailer, and the
        // load must still succeed.
        file.write(saved.m_raw);
        file.close();
        Cp1Ri loaded(nullptr);
        QVERIFY(loaded.LoadPmdFile(Path("P.pmd"), true));
        QCOMPARE(loaded.Pemto.NbRecords(), quint16(500));
        QCOMPARE(loaded.m_fullCount, 500u);
        QVERIFY(loaded.m_reassessAfterDecode);
    }

    void damagedFilesLeaveTheModelAlone_data()
    {
        QTest::addColumn<int>("cut");
        // 600 is 88 bytes into the samples, so 44 of the 100 words are left.
        QTest::newRow("inside the samples") << 600;
        // The samples end at 712, so six more bytes end within the download time.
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
        // A note set beforehand shows that a failed load changes nothing: it must survive, and
        // m_raw must stay empty.
        loaded.m_note = QStringLiteral("kept");
        QVERIFY(!loaded.LoadPmdFile(Path("D.pmd"), true));
        QCOMPARE(loaded.m_note, QStringLiteral("kept"));
        QVERIFY(loaded.m_raw.isEmpty());
        QVERIFY(!loaded.LoadPmdFile(Path("missing.pmd"), true));
    }

    void templateKeepsTheLoggersOwnParts_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expectedSerial");
        QTest::newRow("logger's serial kept") << "12345678" << "12345678";
        // A serial of all zeros counts as not yet given, so the template's is taken over.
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
        templ.Pemto.raw[119] = 0x5F;
        templ.Pemto.raw[120] = 0x11;
        templ.m_raw = LoggerFile(templ.Pemto, 512, 50);
        QVERIFY(templ.SaveLoggerFile(Path("TPL.pmd")));

        Cp1Lcd logger(nullptr);
        Recording(logger.Pemto, 10);
        logger.Pemto.SetSerial(serial);
        logger.Pemto.SetFirmwareVersion(7);
        // 0xA0 is the bitwise opposite of the template's 0x5F, so each bit of the result tells
        // which side it came from: 0xA0 from the kept bits and 0x4F from the template make 0xEF.
        logger.Pemto.raw[119] = 0xA0;
        logger.Pemto.raw[120] = 0x22;
        Window(logger, 1, 5);
        QVERIFY(logger.ReloadPmdFile(Path("TPL.pmd")));
        QCOMPARE(logger.Pemto.Serial(), expectedSerial);
        QCOMPARE(logger.Pemto.DeviceName(), QStringLiteral("Template"));
        QCOMPARE(logger.Pemto.FirmwareVersion(), quint8(7));
        QCOMPARE(logger.Pemto.raw[119], quint8(0xEF)); // bits 4, 5, 7 kept, the rest applied
        QCOMPARE(logger.Pemto.raw[120], quint8(0x22));
        // Neither the logger's 10 records nor the template's 50 remain, and the window set above
        // is cleared with them.
        QCOMPARE(logger.Pemto.NbRecords(), quint16(0));
        QCOMPARE(logger.Pemto.Status2(), 0u);
        QVERIFY(!logger.ReloadPmdFile(Path("none.pmd")));
    }

    void failedSaveKeepsThePath()
    {
        Cp1Lcd saved(nullptr);
        saved.m_savedFilePath = QStringLiteral("/earlier.pmd");
        // The folder does not exist, so the file cannot be opened; the path may change only once a
        // save succeeds.
        QVERIFY(!saved.SaveLoggerFile(Path("no/such/folder.pmd")));
        QCOMPARE(saved.m_savedFilePath, QStringLiteral("/earlier.pmd"));
    }
};

QTEST_GUILESS_MAIN(TestSavedModels)
#include "tst_savedmodels.moc"
