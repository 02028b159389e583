/*
 * Drives the configuration write and the model classes' compare and PDF-copy methods against a
 * simulated logger drive, then checks the result code, what was reported and what lies on the
 * drive. A typical sequence test plugs a PluggedLogger, picks a Behaviour for its firmware, calls
 * CConfigWriter::Run with callbacks from Record, and compares the collected Reports with the
 * drive's contents. PlayFirmware comes before Run, because the simulated firmware has to react
 * while the sequence is running. The clock and the list of simulated drives are shared by all
 * tests, so init sets them anew for each row. The last test uses a real small volume, where
 * TroubleMaker causes the failure just before a chosen file is written.
 */
#include "base/cclock.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/files/cfirmwareupload.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/machinemounts.h"
#include "tests/fixtures/pluggedlogger.h"

#include <QDir>
#include <QtTest>

using Firmware = CSimLoggerDrive::Firmware;
using Result = CConfigWriter::Result;
using Model = CDataFileBuilder::Model;

// Test data travels through QVariant, so this type must be registered before addColumn<Result> and
// QFETCH(Result, ...) can carry it.
Q_DECLARE_METATYPE(CConfigWriter::Result)

// What happens to a write on its way to the logger's drive.
enum class Trouble { ChangedOnTheWay, FullDrive, ReadOnlyDrive, GoneBefore, GoneDuring };
// Registered for the trouble column of the last data table, for the same reason as Result above.
Q_DECLARE_METATYPE(Trouble)

namespace {
// Several tests rely on fixed positions in this text: index 10 is the space after the second '%',
// index 20 the 'm' of "template", and byte 0 is '%' (0x25), which the last data table quotes in an
// expected message. Changing the first line or two means checking those tests too.
const QByteArray kTemplate = "%PDF-1.4\n% logger template\n1 0 obj << >> endobj\nxx       012\n%%EOF\n";

// What the sequence reports, in order.
struct Reports
{
    // Runs 25, 50, 75 as the steps pass. For the p1 loggers a verified run ends with 99, and a
    // failed run ends with 100, so the last value tells the two apart.
    QList<int> progress;
    QStringList status;
    QStringList colours;
    // Counts the pauses before the read-back. The box logger's sequence makes none, nor does a run
    // with verification skipped.
    int waits = 0;
    // Holds what m_busy was at the latest wait; it stays false if the sequence never waited, so
    // check it together with waits.
    bool busyWhileWaiting = false;
};

// Builds callbacks that write into r by reference, so r and model must outlive the Run call they
// are passed to. The interrupted callback is left unset; tests that expect a lost drive add their
// own to the returned object.
CConfigWriter::Callbacks Record(Reports& r, CLoggerModel* model, std::function<bool()> prepare = {})
{
    CConfigWriter::Callbacks c;
    c.progress = [&r](int p) { r.progress << p; };
    c.status = [&r](const QString& s) { r.status << s; };
    c.colour = [&r](const QString& s) { r.colours << s; };
    // An empty prepare is allowed: the tests that need no change to the configuration leave it out
    // and the sequence still runs through.
    c.prepare = std::move(prepare);
    c.wait = [&r, model](int msecs) {
        ++r.waits;
        r.busyWhileWaiting = model->m_busy;
        // Waits for the real time asked for while Qt events keep being processed, so that work
        // that depends on the event loop can go on during the pause.
        QTest::qWait(msecs);
    };
    return c;
}

// A change that lies in the compared part of every header, as the configuration tab makes.
bool NewMission(LoggerEntry& e)
{
    // Any code other than 16, 17 and 18 is taken as the box logger, which the tables give as 33. A
    // new model needs its own case here and in WriteConfig.
    switch (e.m_modelCode) {
    case 16: e.ModelAs<Cp1Ri>()->Pemto.SetInterval(300); e.ModelAs<Cp1Ri>()->Pemto.SetDescription(QStringLiteral("Mission 7")); break;
    case 17: e.ModelAs<Cp1Lcd>()->Pemto.SetInterval(300); e.ModelAs<Cp1Lcd>()->Pemto.SetDescription(QStringLiteral("Mission 7")); break;
    case 18: e.ModelAs<Cp1LcdRi>()->Pemto.SetInterval(300); e.ModelAs<Cp1LcdRi>()->Pemto.SetDescription(QStringLiteral("Mission 7")); break;
    default: e.ModelAs<CTuvo>()->Pemto.SetInterval(300); e.ModelAs<CTuvo>()->Pemto.SetDescription(QStringLiteral("Mission 7")); break;
    }
    // The value matters when this serves as the prepare callback: false would end the sequence
    // with NothingWritten, as preparationStops shows.
    return true;
}

// Tells whether a single byte belongs to the compared part of a model's header. Both copies start
// equal and one live byte is then altered, so a true result means that the comparison does not
// look at that offset.
template <typename M>
bool CompareAfterChange(M& m, int offset)
{
    m.PemtoMem = m.Pemto;
    // XOR with a non-zero value changes the byte whatever it held, so the outcome does not depend
    // on the header's contents: 0x00 becomes 0x5A and 0x5A becomes 0x00.
    m.Pemto.raw[offset] ^= 0x5A;
    return m.Compare_Pemto2PemtoMem();
}

// Takes the snapshot through the model's own copy method, unlike CompareAfterChange, which assigns
// the header directly and so avoids the copy method's side effect on the live header.
template <typename M>
bool CompareAfterSnapshot(M& m)
{
    // Byte 28 is the start hour. It needs a non-zero value here, or clearing it would leave both
    // copies equal and the side effect would not show.
    m.Pemto.raw[28] = 0x10;
    m.Copy_Pemto2PemtoMem();
    return m.PemtoMem.raw[28] == 0x10 && m.Compare_Pemto2PemtoMem();
}

// Calls the model's own writer directly, without CConfigWriter, so that writeSizes sees the plain
// file and no clock command, PDF or read-back is involved.
bool WriteConfig(LoggerEntry& e, const QString& path)
{
    switch (e.m_modelCode) {
    case 16: return e.ModelAs<Cp1Ri>()->WriteConfig2Logger(path);
    case 17: return e.ModelAs<Cp1Lcd>()->WriteConfig2Logger(path);
    case 18: return e.ModelAs<Cp1LcdRi>()->WriteConfig2Logger(path);
    default: return e.ModelAs<CTuvo>()->WriteConfig2Logger(path);
    }
}

// Opening with WriteOnly truncates, so an existing file is replaced and not patched. A short write
// counts as failure, and the file is closed when the function returns.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened and an empty file both give an empty array, so compare the result
// with expected bytes that are not empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Brings a trouble onto a real volume right before the named file is written there: fills
// it, makes it read-only or unmounts it (after writing half of the file, for a drive pulled
// during the write).
struct TroubleMaker : CDriveWriter::Observer
{
    // Registers with CDriveWriter for the lifetime of the object. It keeps a reference to the
    // volume, so the volume must be declared first and outlive it.
    TroubleMaker(TmpfsVolume& volume, const QString& file, Trouble trouble)
        : volume(volume)
        , file(file)
        , trouble(trouble)
    {
        CDriveWriter::AddObserver(this);
    }
    // Without this, CDriveWriter would keep a pointer to a destroyed object and call it at the
    // next write, possibly in the next row.
    ~TroubleMaker() override { CDriveWriter::RemoveObserver(this); }
    void BeforeWrite(const QString& path, const QByteArray& data) override
    {
        // Paths are compared after cleaning, so a doubled separator or a "./" does not hide the
        // match. The file name may include a folder, as in "SYSTEM/CMD.TXT". Once done is set,
        // later writes of the same file pass untouched.
        if (done || QDir::cleanPath(path) != QDir(volume.Root()).filePath(file))
            return;
        done = true;
        switch (trouble) {
        case Trouble::FullDrive: volume.Fill(); break;
        case Trouble::ReadOnlyDrive: volume.MakeReadOnly(); break;
        // Leaves the first half of the data in the named file, for example 512 of 1024 bytes, and
        // then takes the volume away, so the write that follows finds no drive.
        case Trouble::GoneDuring: {
            QFile half(path);
            if (half.open(QIODevice::WriteOnly))
                half.write(data.left(data.size() / 2));
            // The file has to be closed before the unmount, since an open file keeps a volume
            // busy.
            half.close();
            volume.Unmount();
            break;
        }
        case Trouble::GoneBefore: volume.Unmount(); break;
        // Nothing to do here: the simulated drive changes the byte itself, through
        // changedOnTheWayOf in its Behaviour.
        case Trouble::ChangedOnTheWay: break;
        }
        // Taken after the trouble, so the filling of a full drive is part of the picture and does
        // not look like a leftover of the failed write. After an unmount it shows the bare mount
        // folder.
        before = FolderSnapshot(volume.Root());
    }
    void AfterWrite(const QString&, const QByteArray&) override {}

    TmpfsVolume& volume;
    QString file;
    Trouble trouble;
    // Makes the trouble happen once, and lets the test prove that the named file was really about
    // to be written.
    bool done = false;
    QMap<QString, QByteArray> before; // the drive once the trouble came
};
} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the slot of the
// same name. Qt calls init and cleanup around every row, while the object and its m_home folder
// last for the whole run, so files left in m_home by one row are still there for the next.
class TestConfigWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The machine's own mounts stay in the drive list, as on a user's computer.
    std::unique_ptr<MachineMounts> m_mounts;
    // The sequence may delete this file and comparePdf overwrites it, which is why init writes it
    // again for each row.
    QString Reference() const { return m_home.filePath(QStringLiteral("temp.pdf")); }

    // Leaves deleteReference at its default, with which the reference PDF is gone after a run,
    // whether the run succeeded or failed. Tests that need the file afterwards set it to false
    // themselves.
    CConfigWriter::Options Options(bool turnOff = false) const
    {
        CConfigWriter::Options o;
        o.referencePdf = Reference();
        o.turnOff = turnOff;
        return o;
    }

private slots:
    void init()
    {
        m_mounts = std::make_unique<MachineMounts>();
        // Drives registered by an earlier row, such as the one in copyLoggerPdf, must not be found
        // in this one.
        CDriveProvider::ClearSimulatedDrives();
        // 14:05:09 on the computer's clock, an hour behind Paris in March.
        CClock::SetLocalZone(QTimeZone::utc());
        // On this date Paris is still on winter time, UTC+1. A date after the end of March would
        // shift the expected clock command of configures by one more hour.
        CClock::SetNow(QDateTime(QDate(2024, 3, 13), QTime(14, 5, 9), QTimeZone::utc()));
        QVERIFY(WriteFile(Reference(), kTemplate));
    }
    // Runs after a failed row as well, so the fixed time and the zone do not reach whatever runs
    // next.
    void cleanup()
    {
        CClock::Reset();
        m_mounts.reset();
    }

    void writeSizes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("size");

        QTest::newRow("p1Lcd") << 17 << 1 << 65520;
        QTest::newRow("p1LcdRi") << 18 << 5 << 65520;
        // The p1Ri size depends on the hardware number: 4 gives 65520 bytes, while 5 and 6 give
        // 135168.
        QTest::newRow("p1Ri hardware 4") << 16 << 4 << 65520;
        QTest::newRow("p1Ri hardware 5") << 16 << 5 << 135168;
        QTest::newRow("p1Ri hardware 6") << 16 << 6 << 135168;
        QTest::newRow("Tuvo") << 33 << 1 << 1024;
    }

    void writeSizes()
    {
        QFETCH(int, model);
        QFETCH(int, hardware);
        QFETCH(int, size);

        CDataFileBuilder builder { Model(model) };
        builder.SetVersion(quint8(hardware), 30).SetValues({ 20.0, 21.0, 22.0 });
        PluggedLogger logger(builder);
        QVERIFY(logger.found);
        // Changes the live header before the write, so the file can match logger.model.header()
        // only if the new values were written.
        NewMission(logger.entry);
        QVERIFY(WriteConfig(logger.entry, logger.DataPath()));
        const QByteArray written = logger.drive->DataFile();
        const QByteArray header = logger.model.header();
        QCOMPARE(written.size(), size);
        QCOMPARE(written.left(header.size()), header);
        // The file is the header followed by 0xFF up to the fixed size. The box logger's header
        // takes 796 bytes, so the remaining 228 of its 1024 are filler.
        QCOMPARE(written.mid(header.size()), QByteArray(size - header.size(), char(0xFF)));
    }

    // Nothing is written over a file that is not this logger's data file, nor beside a
    // relative path.
    void writeRefusesOtherFiles()
    {
        PluggedLogger logger(17);
        // A valid file of another model, so it is refused for belonging to the wrong model and not
        // for being damaged.
        const QByteArray foreign = CDataFileBuilder(Model::P1Ri).Build();
        logger.drive->SetDataFile(foreign);
        QVERIFY(!logger.entry.ModelAs<Cp1Lcd>()->WriteConfig2Logger(logger.DataPath()));
        QCOMPARE(logger.drive->DataFile(), foreign);

        QTemporaryDir work;
        const QString before = QDir::currentPath();
        // Makes the bare name point at an existing file of the right model, which leaves the
        // relative path as the reason for the refusal.
        QDir::setCurrent(work.path());
        WriteFile(QStringLiteral("LOGGER.PMD"), CDataFileBuilder(Model::P1Lcd).Build());
        const bool relative = logger.entry.ModelAs<Cp1Lcd>()->WriteConfig2Logger(QStringLiteral("LOGGER.PMD"));
        // Restored before the check on purpose: a failing QVERIFY leaves the function at once, and
        // the following tests would then run in a folder that is about to be removed.
        QDir::setCurrent(before);
        QVERIFY(!relative);
        QCOMPARE(QFileInfo(work.filePath(QStringLiteral("LOGGER.PMD"))).size(),
                 qint64(CDataFileBuilder(Model::P1Lcd).Build().size()));
    }

    void comparedBytes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("same");

        // The rows sit on both sides of each border. For p1Lcd, byte 69 is compared and byte 70 is
        // not. For p1LcdRi, bytes 67 and 511 are compared while the sensor byte 68 and everything
        // tried from 512 on are left out. For p1Ri, both byte 0 and byte 783 count.
        QTest::newRow("p1Lcd first byte") << 17 << 0 << false;
        QTest::newRow("p1Lcd byte 69") << 17 << 69 << false;
        QTest::newRow("p1Lcd byte 70") << 17 << 70 << true;
        QTest::newRow("p1Lcd byte 511") << 17 << 511 << true;
        QTest::newRow("p1LcdRi byte 67") << 18 << 67 << false;
        QTest::newRow("p1LcdRi sensor byte 68") << 18 << 68 << true;
        QTest::newRow("p1LcdRi byte 511") << 18 << 511 << false;
        QTest::newRow("p1LcdRi byte 512") << 18 << 512 << true;
        QTest::newRow("p1LcdRi byte 927") << 18 << 927 << true;
        QTest::newRow("p1Ri byte 0") << 16 << 0 << false;
        QTest::newRow("p1Ri byte 783") << 16 << 783 << false;
    }

    void comparedBytes()
    {
        QFETCH(int, model);
        QFETCH(int, offset);
        QFETCH(bool, same);

        PluggedLogger logger(model);
        LoggerEntry& e = logger.entry;
        // The template needs the concrete model type at compile time, hence the choice by code.
        // Anything but 17 and 18 is taken as p1Ri.
        const bool result = model == 17 ? CompareAfterChange(*e.ModelAs<Cp1Lcd>(), offset)
                          : model == 18 ? CompareAfterChange(*e.ModelAs<Cp1LcdRi>(), offset)
                                        : CompareAfterChange(*e.ModelAs<Cp1Ri>(), offset);
        QCOMPARE(result, same);
    }

    // The snapshot clears the live start hour of p1Lcd and p1Ri, so a comparison without the
    // header read back in between fails there.
    void snapshotWithoutReadBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("same");
        QTest::newRow("p1Lcd") << 17 << false;
        QTest::newRow("p1Ri") << 16 << false;
        // Here the snapshot leaves the live header alone, so the two stay equal without a
        // read-back. failedReadBackFails picks this model for that reason.
        QTest::newRow("p1LcdRi") << 18 << true;
    }

    void snapshotWithoutReadBack()
    {
        QFETCH(int, model);
        QFETCH(bool, same);

        PluggedLogger logger(model);
        LoggerEntry& e = logger.entry;
        const bool result = model == 17 ? CompareAfterSnapshot(*e.ModelAs<Cp1Lcd>())
                          : model == 18 ? CompareAfterSnapshot(*e.ModelAs<Cp1LcdRi>())
                                        : CompareAfterSnapshot(*e.ModelAs<Cp1Ri>());
        QCOMPARE(result, same);
    }

    void comparePdf_data()
    {
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<QString>("pdfName");
        QTest::addColumn<QByteArray>("onLogger");
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<bool>("same");

        QByteArray changed = kTemplate;
        // Replaces the space at index 10, well inside the template, so the length stays the same
        // and only the content differs.
        changed[10] = 'X';
        QTest::newRow("same bytes") << "LOGGER.PMD" << "LOGGER.PDF" << kTemplate << kTemplate << true;
        // The logger's file may be longer than the reference: only as many bytes as the reference
        // holds are compared, so the 8 bytes of the tail do not matter. The reverse, a logger file
        // one byte shorter, is a difference.
        QTest::newRow("older tail kept") << "LOGGER.PMD" << "LOGGER.PDF" << kTemplate + "old tail" << kTemplate << true;
        QTest::newRow("one byte short") << "LOGGER.PMD" << "LOGGER.PDF" << kTemplate.chopped(1) << kTemplate << false;
        QTest::newRow("one byte differs") << "LOGGER.PMD" << "LOGGER.PDF" << changed << kTemplate << false;
        // An empty pdfName makes the test write no PDF at all, which is not the same as writing an
        // empty one.
        QTest::newRow("no logger PDF") << "LOGGER.PMD" << "" << QByteArray() << kTemplate << false;
        QTest::newRow("second brand") << "LOGGER.RMD" << "LOGGER.PDF" << kTemplate << kTemplate << true;
        // The bytes are equal and a PDF lies beside the data file, yet the answer is false,
        // because the PDF's path is worked out from an upper-case suffix.
        QTest::newRow("lower-case suffix") << "logger.pmd" << "logger.PDF" << kTemplate << kTemplate << false;
        // An empty reference would match the start of any file, so it must count as different.
        QTest::newRow("empty reference") << "LOGGER.PMD" << "LOGGER.PDF" << kTemplate << QByteArray() << false;
    }

    void comparePdf()
    {
        QFETCH(QString, dataName);
        QFETCH(QString, pdfName);
        QFETCH(QByteArray, onLogger);
        QFETCH(QByteArray, reference);
        QFETCH(bool, same);

        QTemporaryDir drive;
        const QString dataPath = drive.filePath(dataName);
        QVERIFY(WriteFile(dataPath, CDataFileBuilder(Model::P1Lcd).Build()));
        if (!pdfName.isEmpty())
            QVERIFY(WriteFile(drive.filePath(pdfName), onLogger));
        QVERIFY(WriteFile(Reference(), reference));
        // Both classes are asked about the same p1Lcd data file and must agree: the answer depends
        // on the paths and the PDF bytes, not on the model that the data file belongs to.
        QCOMPARE(Cp1Lcd::ComparePdfFiles(dataPath, Reference()), same);
        QCOMPARE(Cp1LcdRi::ComparePdfFiles(dataPath, Reference()), same);
        // Checked in each row, so a missing reference gives false even where the logger's PDF is
        // in order.
        QVERIFY(!Cp1Lcd::ComparePdfFiles(dataPath, m_home.filePath(QStringLiteral("missing.pdf"))));
    }

    // The template goes over the start of the logger's PDF; the bytes after it stay. A data file
    // whose PDF path cannot be told is never itself written over. A PDF the drive lacks is made
    // while the drive is mounted.
    void copyLoggerPdf()
    {
        QTemporaryDir drive;
        // Registers the temporary folder as a drive, so that the copy sees a mounted drive under
        // the data path.
        CDriveProvider::AddSimulatedDrive(drive.path(), QStringLiteral("p1Lcd"));
        const QString dataPath = drive.filePath(QStringLiteral("LOGGER.PMD"));
        const QByteArray data = CDataFileBuilder(Model::P1Lcd).Build();
        QVERIFY(WriteFile(dataPath, data));
        // 40 bytes longer than the template, so that a tail of 40 'o' must remain after the copy.
        const QByteArray old = QByteArray(kTemplate.size() + 40, 'o');
        QVERIFY(WriteFile(drive.filePath(QStringLiteral("LOGGER.PDF")), old));

        QVERIFY(Cp1Lcd::CopyLoggerPdf(Reference(), dataPath, Cp1Lcd::kModelCode));
        QCOMPARE(ReadFile(drive.filePath(QStringLiteral("LOGGER.PDF"))), kTemplate + old.mid(kTemplate.size()));
        // The old tail is still in the file, yet the comparison passes, since it stops at the end
        // of the reference.
        QVERIFY(Cp1Lcd::ComparePdfFiles(dataPath, Reference()));

        const QString lower = drive.filePath(QStringLiteral("lower.pmd"));
        QVERIFY(WriteFile(lower, data));
        // A lower-case suffix gives no PDF path. Had the path come out unchanged, the template
        // would have gone over the data file itself, so the next check looks at the data file's
        // bytes.
        QVERIFY(!Cp1Lcd::CopyLoggerPdf(Reference(), lower, Cp1Lcd::kModelCode));
        QCOMPARE(ReadFile(lower), data);
        // Neither BOX.RMD nor WD.RMD exists on the drive. The box logger's copy refuses this
        // suffix, while p1Lcd accepts it and creates the missing PDF.
        QVERIFY(!CTuvo::CopyLoggerPdf(Reference(), drive.filePath(QStringLiteral("BOX.RMD"))));
        QVERIFY(Cp1Lcd::CopyLoggerPdf(Reference(), drive.filePath(QStringLiteral("WD.RMD")), Cp1Lcd::kModelCode));
        QVERIFY(!Cp1Lcd::CopyLoggerPdf(m_home.filePath(QStringLiteral("missing.pdf")), dataPath, Cp1Lcd::kModelCode));
    }

    void configures_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
    }

    // The whole sequence against a logger that takes the configuration: the clock, the PDF and
    // the header reach the drive, are read back and found equal, and the record shows the new
    // configuration.
    void configures()
    {
        QFETCH(int, model);

        PluggedLogger logger(model);
        // The stored zone, not the computer's, decides the time sent to the logger. The computer
        // runs on UTC here, so the two would give different commands.
        logger.settings.timeZone = QStringLiteral("Europe/Paris");
        logger.drive->PlayFirmware(Firmware::P1);
        logger.entry.m_messageName = QStringLiteral("Freezer 3");
        Reports r;
        // These lines are checks, not just silencers: Qt Test fails the test if an announced
        // message does not come. They prove that all three comparisons ran and gave true.
        QTest::ignoreMessage(QtDebugMsg, "Compare_Pemto2PemtoMem: true");
        QTest::ignoreMessage(QtDebugMsg, "ComparePdfFiles: true");
        QTest::ignoreMessage(QtDebugMsg, "CheckLoggerRTC: true");

        // The prepare callback changes the header inside the sequence. The options ask for no
        // turning off, so the clock command is the one command in the history.
        const Result result = CConfigWriter::Run(logger.entry, Options(),
                                                 Record(r, logger.model.object.get(),
                                                        [&] { return NewMission(logger.entry); }));

        QCOMPARE(result, Result::Configured);
        QCOMPARE(r.progress, (QList<int> { 25, 50, 75, 99 }));
        QCOMPARE(r.status, QStringList { QStringLiteral("Verifying Logger: Freezer 3") });
        QCOMPARE(r.colours, QStringList { QStringLiteral("rgb(200,165,0)") });
        QCOMPARE(r.waits, 1);
        // The model is marked busy during the wait and released by the end, so other code can tell
        // that the logger is in use.
        QVERIFY(r.busyWhileWaiting);
        QVERIFY(!logger.model->m_busy);
        // The fields after ".31" are hexadecimal: 0F is 15 h, one hour ahead of the 14 h on the
        // computer's clock, then 05 minutes and 09 seconds. At the end 0D is the 13th, 03 is March
        // and 18 is 24 for the year 2024.
        QCOMPARE(logger.drive->CommandHistory(), QStringList { QStringLiteral(".310F0509030D0318") });
        QCOMPARE(logger.drive->DataFile().left(logger.model.header().size()), logger.model.header());
        QVERIFY(logger.drive->Pdf().startsWith(kTemplate));
        QVERIFY(!QFile::exists(Reference()));
        // The record takes the new values from the header that was read back. After a failed
        // verification it keeps the old ones, as verificationFails checks.
        QCOMPARE(logger.entry.m_description, QStringLiteral("Mission 7"));
        QCOMPARE(logger.entry.m_interval, 300u);
    }

    void verificationFails_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("reject");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("clockError");
        QTest::addColumn<int>("patchOffset");
        QTest::addColumn<Result>("expected");
        QTest::addColumn<QString>("failedCheck");
        QTest::addColumn<QString>("why");

        // The refused header comes back as it was: the first byte to differ is the interval's low
        // byte (NewMission writes 300 s, 2C 01 00 00 little-endian, where the logger held 60 s,
        // 3C 00 00 00).
        const QString interval = QStringLiteral("header byte %1 differs from what was written");
        QTest::newRow("p1Lcd refuses") << 17 << true << false << 0 << -1 << Result::VerificationFailed << "Compare_Pemto2PemtoMem"
                                       << interval.arg(P1LcdConfigBlock::kInterval);
        QTest::newRow("p1LcdRi refuses") << 18 << true << false << 0 << -1 << Result::VerificationFailed << "Compare_Pemto2PemtoMem"
                                         << interval.arg(P1LcdRiConfigBlock::kInterval);
        QTest::newRow("p1Ri refuses") << 16 << true << false << 0 << -1 << Result::VerificationFailed << "Compare_Pemto2PemtoMem"
                                      << interval.arg(P1RiConfigBlock::kInterval);
        // A positive clockError puts the logger's clock ahead, a negative one behind, and the
        // message gives the distance without a sign.
        QTest::newRow("clock 5 s off") << 16 << false << false << 5 << -1 << Result::VerificationFailed << "CheckLoggerRTC"
                                       << "the logger clock is 5 s ahead";
        QTest::newRow("clock 3 s behind") << 17 << false << false << -3 << -1 << Result::VerificationFailed << "CheckLoggerRTC"
                                          << "the logger clock is 3 s behind";
        QTest::newRow("silent logger") << 18 << false << true << 0 << -1 << Result::VerificationFailed << "CheckLoggerRTC"
                                       << "the logger did not answer the clock command in time";
        QTest::newRow("p1Lcd rewrites byte 69") << 17 << false << false << 0 << 69 << Result::VerificationFailed << "Compare_Pemto2PemtoMem"
                                                << "header byte 69 differs from what was written";
        // This row and the next two succeed: the firmware alters bytes 100, 68 and 600, which lie
        // outside the compared part of their models. With p1Ri, byte 700 still counts, so the last
        // row fails.
        QTest::newRow("p1Lcd rewrites byte 100") << 17 << false << false << 0 << 100 << Result::Configured << "" << "";
        QTest::newRow("p1LcdRi rewrites its sensor byte") << 18 << false << false << 0 << 68 << Result::Configured << "" << "";
        QTest::newRow("p1LcdRi rewrites byte 600") << 18 << false << false << 0 << 600 << Result::Configured << "" << "";
        QTest::newRow("p1Ri rewrites byte 700") << 16 << false << false << 0 << 700 << Result::VerificationFailed << "Compare_Pemto2PemtoMem"
                                                << "header byte 700 differs from what was written";
    }

    void verificationFails()
    {
        QFETCH(int, model);
        QFETCH(bool, reject);
        QFETCH(bool, silent);
        QFETCH(int, clockError);
        QFETCH(int, patchOffset);
        QFETCH(Result, expected);
        QFETCH(QString, failedCheck);
        QFETCH(QString, why);

        PluggedLogger logger(model);
        CSimLoggerDrive::Behaviour b;
        b.configReply = reject ? CSimLoggerDrive::ConfigReply::Reject : CSimLoggerDrive::ConfigReply::Accept;
        b.silent = silent;
        b.clockErrorSecs = clockError;
        // A patchOffset of -1 means that the firmware leaves the header alone; from 0 on it puts
        // 0xA5 at that offset after taking the configuration.
        if (patchOffset >= 0)
            b.headerPatch << qMakePair(patchOffset, quint8(0xA5));
        logger.drive->PlayFirmware(Firmware::P1, b);
        // Demands the debug line of the check that is meant to fail, so a row cannot pass because
        // some other check failed instead.
        if (!failedCheck.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(failedCheck + QStringLiteral(": false")));
        Reports r;

        const Result result = CConfigWriter::Run(logger.entry, Options(),
                                                 Record(r, logger.model.object.get(),
                                                        [&] { return NewMission(logger.entry); }));

        QCOMPARE(result, expected);
        // Rows that expect success are finished here; everything below holds for failures.
        if (expected == Result::Configured) {
            QCOMPARE(r.progress.last(), 99);
            return;
        }
        // 100 closes a failed run. Finding 99 anywhere in the list would mean that the sequence
        // had reported success first.
        QCOMPARE(r.progress.last(), 100);
        QVERIFY(!r.progress.contains(99));
        // The status names what failed.
        QCOMPARE(r.status.last(), QStringLiteral("Verification Failed, Logger: SN-42 (%1)").arg(why));
        QCOMPARE(r.colours.last(), QStringLiteral("rgb(200,0,0)"));
        QVERIFY(!QFile::exists(Reference()));
        QCOMPARE(logger.entry.m_interval, 60u); // the record still shows what the logger held
    }

    // A drive pulled while the sequence writes to it, or right after its last write: the user is
    // told that the drive went and the configuration was not verified (not what could not be
    // read on a drive that is not there), with or without the read-back, and nothing after the
    // failed write is sent.
    void driveGoneMidWrite_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("skipVerification");
        QTest::addColumn<bool>("mountPointStays");

        // With whole false the drive goes in the middle of writing the named file, with whole true
        // right after that file is complete.
        QTest::newRow("p1Lcd data file") << 17 << "LOGGER.PMD" << false << false << false;
        QTest::newRow("p1Ri data file, no read-back") << 16 << "LOGGER.PMD" << false << true << false;
        QTest::newRow("p1LcdRi PDF") << 18 << "LOGGER.PDF" << false << false << false;
        QTest::newRow("Tuvo data file") << 33 << "LOGGER.PMD" << false << false << false;
        QTest::newRow("Tuvo PDF, before its data file") << 33 << "LOGGER.PDF" << false << false << false;
        // The folder the drive was mounted on stays: nothing may be created in it.
        QTest::newRow("p1LcdRi data file, mount point left") << 18 << "LOGGER.PMD" << false << false << true;
        QTest::newRow("p1Lcd PDF, mount point left") << 17 << "LOGGER.PDF" << false << false << true;
        QTest::newRow("Tuvo data file, mount point left") << 33 << "LOGGER.PMD" << false << true << true;
        // Gone once everything is written, before the read-back.
        QTest::newRow("p1Lcd gone before the read-back") << 17 << "LOGGER.PMD" << true << false << false;
        QTest::newRow("Tuvo gone before the read-back") << 33 << "LOGGER.PMD" << true << false << false;
    }

    void driveGoneMidWrite()
    {
        QFETCH(int, model);
        QFETCH(QString, file);
        QFETCH(bool, whole);
        QFETCH(bool, skipVerification);
        QFETCH(bool, mountPointStays);

        PluggedLogger logger(model);
        // Without a read-back the sequence has no later step that would notice the missing drive,
        // so the write itself has to report the loss.
        logger.settings.automtion = skipVerification ? CConfigWriter::kSkipVerification : 0;
        // The logger's own report lies beside its data file.
        logger.drive->SetPdf("%PDF-1.4 the logger's report");
        const QByteArray before = logger.drive->DataFile();
        CSimLoggerDrive::Behaviour b;
        (whole ? b.goneAfterWriteOf : b.goneDuringWriteOf) = file;
        b.mountPointStays = mountPointStays;
        logger.drive->PlayFirmware(model == 33 ? Firmware::Tuvo : Firmware::P1, b);
        Reports r;
        QStringList interrupted;
        CConfigWriter::Callbacks callbacks = Record(r, logger.model.object.get(), [&] { return NewMission(logger.entry); });
        // Record leaves this callback unset, and the test needs it to see that the user is told
        // exactly once.
        callbacks.interrupted = [&interrupted](const QString& text) { interrupted << text; };

        // Turning off is asked for, so the missing ".04" further down shows that the sequence
        // stopped, not that nobody wanted it.
        const Result result = CConfigWriter::Run(logger.entry, Options(true), callbacks);

        QCOMPARE(result, Result::Interrupted);
        QCOMPARE(r.progress.last(), 100);
        const QString text = QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) went away during "
                                            "the configuration)")
                                 .arg(logger.drive->Label(), logger.drive->RootPath());
        QCOMPARE(r.status.last(), text);
        QCOMPARE(interrupted, QStringList { text });
        QCOMPARE(r.colours.last(), QStringLiteral("rgb(200,0,0)"));
        // Read back only once everything was written.
        QCOMPARE(r.waits, whole && model != 33 ? 1 : 0);
        QCOMPARE(logger.drive->CommandHistory().size(), 1); // the clock only: no .0C, no .04
        // Hidden entries are listed too, so that a temporary file with a leading dot would be
        // found. Anything here would have been written to the computer's own disk and not to the
        // logger.
        if (mountPointStays)
            QCOMPARE(QDir(logger.drive->RootPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
        // Plugs the drive in again to see what reached it before it went.
        logger.drive->Plug();
        // The PDF is written before the data file. If the drive went during the PDF, the data file
        // must be untouched; otherwise some or all of the new data file is there.
        if (file == QLatin1String("LOGGER.PDF"))
            QCOMPARE(logger.drive->DataFile(), before); // the configuration never followed
        else
            QVERIFY(logger.drive->DataFile() != before);
        QVERIFY(!logger.model->m_busy);
    }

    // A header that cannot be read back proves nothing, even where the comparison alone would
    // see the header as written.
    void failedReadBackFails()
    {
        // p1LcdRi is the model whose live header still equals the snapshot when nothing is read
        // back, so the comparison alone would pass here.
        PluggedLogger logger(18);
        logger.drive->PlayFirmware(Firmware::P1);
        Reports r;
        CConfigWriter::Callbacks callbacks = Record(r, logger.model.object.get());
        // Replaces the recording wait. After the pause it swaps the data file for 100 bytes, too
        // few for the header, just before the sequence reads it back.
        callbacks.wait = [&](int msecs) {
            QTest::qWait(msecs);
            logger.drive->WriteFile(logger.drive->DataFileName(), QByteArray(100, char(0xAA)));
        };
        QTest::ignoreMessage(QtDebugMsg, "Compare_Pemto2PemtoMem: false");
        QCOMPARE(CConfigWriter::Run(logger.entry, Options(), callbacks), Result::VerificationFailed);
    }

    // The production procedure checks a configured logger again with the kept reference.
    void checkedAgainLater()
    {
        PluggedLogger logger(16);
        logger.drive->PlayFirmware(Firmware::P1);
        Reports r;
        CConfigWriter::Options options = Options();
        // VerifyP1 needs the reference PDF after the run, so the sequence must leave it in place.
        options.deleteReference = false;
        QCOMPARE(CConfigWriter::Run(logger.entry, options, Record(r, logger.model.object.get())),
                 Result::Configured);
        QStringList failures;
        QVERIFY(CConfigWriter::VerifyP1(logger.entry, Reference(), &failures));
        QVERIFY(failures.isEmpty());
        QByteArray pdf = logger.drive->Pdf();
        // Turns the 'm' of "template" into '!'. The header and the clock are still right, so
        // exactly one failure is listed.
        pdf[20] = '!';
        logger.drive->SetPdf(pdf);
        QVERIFY(!CConfigWriter::VerifyP1(logger.entry, Reference(), &failures));
        QCOMPARE(failures, QStringList { QStringLiteral("the logger PDF differs from the one written") });
    }

    void skipVerification()
    {
        PluggedLogger logger(17);
        // Sets the raw bit as it is stored in the settings instead of using the named constant, so
        // a change to the stored value shows up here.
        logger.settings.automtion = 0x4000;
        logger.drive->PlayFirmware(Firmware::P1);
        Reports r;
        const Result result = CConfigWriter::Run(logger.entry, Options(),
                                                 Record(r, logger.model.object.get()));
        QCOMPARE(result, Result::Configured);
        // Without verification the run ends at 75. It still counts as Configured, although nothing
        // was compared.
        QCOMPARE(r.progress, (QList<int> { 25, 50, 75 }));
        QCOMPARE(r.waits, 0);
        QVERIFY(r.status.isEmpty());
        QCOMPARE(logger.drive->ConfigWrites(), 1);
    }

    // The box logger: clock, configuration and PDF, then the two commands that make it take
    // them, each once the one before was taken; the configuration is read back before them.
    void tuvoSequence()
    {
        PluggedLogger logger(33);
        logger.drive->PlayFirmware(Firmware::Tuvo);
        // A box logger runs on the stored zone too: 14:05:09 in UTC is 23:05:09 in Tokyo.
        logger.settings.timeZone = QStringLiteral("Asia/Tokyo");
        Reports r;
        CConfigWriter::Options options = Options();
        // Has no effect on the box logger's sequence: the last check finds the reference gone all
        // the same.
        options.deleteReference = false;

        const Result result = CConfigWriter::Run(logger.entry, options,
                                                 Record(r, logger.model.object.get(),
                                                        [&] { return NewMission(logger.entry); }));
        // The firmware takes the commands in its own time, so the test lets it finish before
        // looking at what was taken.
        QVERIFY(logger.drive->WaitForFirmware());

        QCOMPARE(result, Result::Configured);
        QCOMPARE(r.progress, (QList<int> { 25, 50, 75 }));
        QCOMPARE(r.waits, 0);
        // The hour field 17 is hexadecimal for 23, which is 14 h UTC plus the nine hours of Tokyo.
        // The order matters as well: ".0C" and ".0B00" follow the clock command.
        QCOMPARE(logger.drive->TakenCommands(),
                 (QStringList { QStringLiteral(".31170509030D0318"), QStringLiteral(".0C"),
                                QStringLiteral(".0B00") }));
        QCOMPARE(logger.drive->DataFile().size(), 1024);
        QCOMPARE(logger.drive->DataFile().left(796), logger.model.header());
        QCOMPARE(logger.drive->Pdf(), kTemplate);
        QVERIFY(!QFile::exists(Reference()));
    }

    // A configuration that does not arrive on the box logger as written is never taken: no
    // ".0C" follows, and the failure reads as a verification failure, as for the p1 loggers.
    void tuvoConfigurationReadBack()
    {
        PluggedLogger logger(33);
        CSimLoggerDrive::Behaviour b;
        b.damagedWriteOf = QStringLiteral("LOGGER.PMD");
        // Offset 40 lies within the 796-byte header, and the status message must name this very
        // byte.
        b.damagedByte = 40;
        logger.drive->PlayFirmware(Firmware::Tuvo, b);
        Reports r;
        const Result result = CConfigWriter::Run(logger.entry, Options(),
                                                 Record(r, logger.model.object.get(),
                                                        [&] { return NewMission(logger.entry); }));
        QVERIFY(logger.drive->WaitForFirmware());

        QCOMPARE(result, Result::VerificationFailed);
        QCOMPARE(r.status, (QStringList { QStringLiteral("Verifying Logger: SN-42"),
                                          QStringLiteral("Verification Failed, Logger: SN-42 (header byte 40 differs from what was written)") }));
        QCOMPARE(r.colours.last(), QStringLiteral("rgb(200,0,0)"));
        QCOMPARE(r.progress.last(), 100);
        // No zone was set in this test, so the hour stays at 0E, that is 14 h as on the computer's
        // UTC clock.
        QCOMPARE(logger.drive->CommandHistory(), QStringList { QStringLiteral(".310E0509030D0318") });
        QCOMPARE(logger.drive->TakenConfigurations().size(), 0);
    }

    void refusesAnotherModelsFile()
    {
        PluggedLogger logger(18);
        logger.drive->PlayFirmware(Firmware::P1);
        const QByteArray foreign = CDataFileBuilder(Model::P1Lcd).Build();
        logger.drive->SetDataFile(foreign);
        Reports r;
        const Result result = CConfigWriter::Run(logger.entry, Options(),
                                                 Record(r, logger.model.object.get()));
        // The data file is checked before anything is sent, so neither the clock command nor the
        // PDF reaches the drive. The reference is deleted even so.
        QCOMPARE(result, Result::WriteFailed);
        QCOMPARE(r.status, QStringList { QStringLiteral("Configuration Failed, Logger: SN-42 (the data file on the drive is not this logger's: %1)").arg(logger.DataPath()) });
        QVERIFY(logger.drive->CommandHistory().isEmpty());
        QCOMPARE(logger.drive->DataFile(), foreign);
        QVERIFY(logger.drive->Pdf().isEmpty());
        QVERIFY(!QFile::exists(Reference()));
    }

    void preparationStops()
    {
        PluggedLogger logger(16);
        Reports r;
        CConfigWriter::Options options = Options();
        options.deleteReference = false;
        const Result result = CConfigWriter::Run(logger.entry, options,
                                                 Record(r, logger.model.object.get(), [] { return false; }));
        QCOMPARE(result, Result::NothingWritten);
        // Preparation comes after the first progress report and before the clock command, so a
        // refusal leaves the drive as it was.
        QCOMPARE(r.progress, QList<int> { 25 });
        QVERIFY(!QFile::exists(logger.drive->FilePath(QStringLiteral("CMD.TXT"))));
        QVERIFY(logger.drive->Pdf().isEmpty());
        QVERIFY(QFile::exists(Reference()));
        QVERIFY(!logger.model->m_busy);

        LoggerEntry p2;
        p2.m_modelCode = 32;
        // Model code 32 writes nothing either. The callbacks are all empty here, so Run must not
        // rely on their being set.
        QCOMPARE(CConfigWriter::Run(p2, options, {}), Result::NothingWritten);
    }

    // A logger that did not take the configuration stays on, so the failure shows at once.
    void staysOnAfterFailedVerification()
    {
        PluggedLogger logger(17);
        CSimLoggerDrive::Behaviour b;
        b.configReply = CSimLoggerDrive::ConfigReply::Reject;
        logger.drive->PlayFirmware(Firmware::P1, b);
        QTest::ignoreMessage(QtDebugMsg, "Compare_Pemto2PemtoMem: false");
        Reports r;
        QCOMPARE(CConfigWriter::Run(logger.entry, Options(true),
                                    Record(r, logger.model.object.get(), [&] { return NewMission(logger.entry); })),
                 Result::VerificationFailed);
        // A ".04" sent late would otherwise be missed by the two checks that follow.
        QVERIFY(logger.drive->WaitForFirmware());
        QVERIFY(!logger.drive->CommandHistory().contains(QStringLiteral(".04")));
        QVERIFY(!logger.drive->IsTurnedOff());
    }

    void turnsOffAndKeepsTheReference()
    {
        PluggedLogger logger(17);
        logger.drive->PlayFirmware(Firmware::P1);
        Reports r;
        CConfigWriter::Options options = Options(true);
        options.deleteReference = false;
        QCOMPARE(CConfigWriter::Run(logger.entry, options, Record(r, logger.model.object.get())),
                 Result::Configured);
        QVERIFY(logger.drive->WaitForFirmware());
        // Turning off has to be the last command, since the logger must still be there for the
        // read-back.
        QCOMPARE(logger.drive->CommandHistory().last(), QStringLiteral(".04"));
        QVERIFY(logger.drive->IsTurnedOff());
        QVERIFY(QFile::exists(Reference()));
    }

    // Every file written to a logger, on a real volume of a machine with its own mounts, meets
    // each trouble a write can meet: the logger never counts as configured, the user reads what
    // went wrong (which byte reads back otherwise, the system's reason, or that the drive went
    // away), nothing after the failed write is sent, a failed write leaves the drive as it was
    // and a drive that went leaves its mount folder empty.
    void everyDriveWriteSaysWhatWentWrong_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<QString>("why"); // what the user reads (empty: configured), but for the drive that went

        const struct
        {
            const char* name;
            int model;
            const char* file;
            const char* step;
            // In each pair the changed value is the written one XOR 0x5A: 0x2e, the '.' that
            // starts a p1 command, becomes 0x74, and 0x25, the '%' of the PDF, becomes 0x7f.
            const char* changed; // byte 0 as written and as changed on the way
        } files[] = {
            { "clock command", 17, "CMD.TXT", "the clock command could not be written", "as 0x74 where 0x2e" },
            { "logger PDF", 18, "LOGGER.PDF", "the logger PDF could not be written", "as 0x7f where 0x25" },
            { "data file", 16, "LOGGER.PMD", "the data file could not be written", "as 0xf0 where 0xaa" },
            { "box logger's command", 33, "SYSTEM/CMD.TXT", "the clock command could not be written", "as 0x19 where 0x43" },
            { "box logger's data file", 33, "LOGGER.PMD", "the data file could not be written", "as 0xf0 where 0xaa" },
            { "firmware image", 17, "LOGGER.TXT", "Writing the firmware to the logger failed", "as 0x5a where 0x00" },
        };
        for (const auto& f : files) {
            const QString name = QFileInfo(QString::fromLatin1(f.file)).fileName();
            // The firmware row goes through CFirmwareUpload and not CConfigWriter, so its messages
            // lack the "Configuration Failed" part and the serial number.
            const bool firmware = QLatin1String(f.file) == QLatin1String("LOGGER.TXT");
            const QString failed = QString::fromLatin1(firmware ? "%1: %2" : "Configuration Failed, Logger: SN-42 (%1: %2)");
            // For the clock command this gives "CMD.TXT reads back byte 0 as 0x74 where 0x2e was
            // written". The name comes without its folder, so the box logger's command reads
            // "CMD.TXT" too.
            const QString differs = QStringLiteral("%1 reads back byte 0 %2 was written").arg(name, QLatin1String(f.changed));
            QTest::addRow("%s, a byte changed on the way", f.name)
                << f.model << f.file << Trouble::ChangedOnTheWay
                << (firmware ? QStringLiteral("%1: %2").arg(QLatin1String(f.step), differs)
                             : QStringLiteral("Verification Failed, Logger: SN-42 (%1)").arg(differs));
            // The box logger's configuration fits in the room its file takes (a cluster of any
            // drive), and the logger makes room for its commands as it takes them: configured.
            const bool fits = f.model == 33 && name == QLatin1String("LOGGER.PMD");
            QTest::addRow("%s, full drive", f.name)
                << f.model << f.file << Trouble::FullDrive
                << (fits ? QString() : failed.arg(QLatin1String(f.step), qt_error_string(ENOSPC)));
            QTest::addRow("%s, read-only drive", f.name) << f.model << f.file << Trouble::ReadOnlyDrive
                                                         << failed.arg(QLatin1String(f.step), qt_error_string(EROFS));
            // The empty text does not mean configured in these two rows; the test looks at the
            // trouble first and builds the expected message from the drive's label and path.
            QTest::addRow("%s, drive gone before the write", f.name) << f.model << f.file << Trouble::GoneBefore << "";
            QTest::addRow("%s, drive gone during the write", f.name) << f.model << f.file << Trouble::GoneDuring << "";
        }
    }

    void everyDriveWriteSaysWhatWentWrong()
    {
        QFETCH(int, model);
        QFETCH(QString, file);
        QFETCH(Trouble, trouble);
        QFETCH(QString, why);

        // The order of the locals matters: they are destroyed in reverse, so the observer goes
        // before the logger and the volume, and the folder holding the mount point goes last.
        QTemporaryDir media;
        const QString root = media.filePath(QStringLiteral("LOGGER"));
        TmpfsVolume volume(root, 1024 * 1024);
        // Mounting may not be permitted on the machine that runs the tests, so the row is skipped
        // there and not failed.
        if (!volume.IsMounted())
            QSKIP("no small file system can be mounted here");
        const bool firmware = file == QLatin1String("LOGGER.TXT");
        CDataFileBuilder builder { Model(model) };
        // The firmware row uses hardware number 4, the same number that is given to the image and
        // to UploadP1 below.
        builder.SetSerial(QStringLiteral("SN-42")).SetVersion(firmware ? 4 : 5, 30).SetValues({ 20.0, 21.0, 22.0 });
        const QString label = PluggedLogger::Label(model);
        // The volume gets its label before the PluggedLogger is built, since the logger is looked
        // for during construction and the expected messages quote the label.
        MachineMounts::Label(root, label);
        PluggedLogger logger(builder, std::make_unique<CSimLoggerDrive>(label, root, false));
        QVERIFY(logger.found);
        // Makes sure that the data path is resolved to this volume and not to one of the machine's
        // own mounts, whose drive would meet none of the troubles.
        QCOMPARE(CDriveProvider::DriveOf(logger.DataPath()).rootPath, root);
        logger.drive->SetPdf("%PDF-1.4 the logger's report");
        CSimLoggerDrive::Behaviour b;
        if (trouble == Trouble::ChangedOnTheWay) {
            b.changedOnTheWayOf = file;
            b.changedByte = 0;
        }
        logger.drive->PlayFirmware(model == 33 ? Firmware::Tuvo : Firmware::P1, b);
        // What is written needs more room than it takes now: a template larger than the
        // logger's PDF, a data file longer than the logger's (here cut short).
        QVERIFY(WriteFile(Reference(), kTemplate + QByteArray(10000, ' ')));
        if (trouble == Trouble::FullDrive && file == QLatin1String("LOGGER.PMD") && model != 33)
            QVERIFY(QFile::resize(logger.DataPath(), 900));
        // Created after the setup, so that only writes made from here on can set off the trouble.
        TroubleMaker maker(volume, file, trouble);
        const QString image = m_home.filePath(QStringLiteral("image.pmf"));
        QVERIFY(CHexBuilder::WriteFile(image, CHexBuilder::MakeImage(CFirmwareImage::Layout::Small, 4, 7, 'c')));

        Reports r;
        QStringList interrupted;
        Result result = Result::NothingWritten;
        QString error;
        if (firmware) {
            // The upload has to fail in all rows, including the one with the changed byte; the
            // error text is compared further down.
            QVERIFY(!CFirmwareUpload::UploadP1(logger.DataPath(), quint16(model), image, 4, &error));
        } else {
            CConfigWriter::Callbacks callbacks = Record(r, logger.model.object.get(), [&] { return NewMission(logger.entry); });
            callbacks.interrupted = [&interrupted](const QString& text) { interrupted << text; };
            result = CConfigWriter::Run(logger.entry, Options(true), callbacks);
        }
        // Without this check a misspelt file name would cause no trouble at all, and the row would
        // not test what its name says.
        QVERIFY(maker.done);
        // Has to be settled before why is looked at, because the rows with a lost drive have an
        // empty why as well.
        const bool gone = trouble == Trouble::GoneBefore || trouble == Trouble::GoneDuring;
        if (gone) {
            // The folder the drive was mounted on holds nothing new.
            QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
            if (firmware) {
                // Said as the configuration says it: the drive went away.
                QCOMPARE(error, QStringLiteral("Writing the firmware to the logger failed: its drive \"%1\" (%2) went away")
                                    .arg(label, root));
                return;
            }
            QCOMPARE(result, Result::Interrupted);
            const QString text = QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) went away during "
                                                "the configuration)").arg(label, root);
            QCOMPARE(r.status.last(), text);
            QCOMPARE(interrupted, QStringList { text });
        } else if (why.isEmpty()) {
            QCOMPARE(result, Result::Configured);
            QCOMPARE(logger.drive->DataFile().left(logger.model.header().size()), logger.model.header());
            return;
        } else if (firmware) {
            QCOMPARE(error, why);
        } else {
            // A byte that reads back differently is a verification failure, while an error from
            // the system is a failed write.
            QCOMPARE(result, trouble == Trouble::ChangedOnTheWay ? Result::VerificationFailed : Result::WriteFailed);
            QCOMPARE(r.status.last(), why);
            QCOMPARE(r.colours.last(), QStringLiteral("rgb(200,0,0)"));
            QCOMPARE(r.progress.last(), 100);
            QVERIFY(interrupted.isEmpty());
        }
        // A changed PDF or data file is already in its place when the difference is found, so the
        // drive may differ from the snapshot. A changed command file is held back, so for it the
        // snapshot must match.
        if (trouble != Trouble::ChangedOnTheWay || file.endsWith(QLatin1String("CMD.TXT"))) {
            // Nothing half-made: every file as it was when the trouble came, no stage file
            // beside them (a command that reads back otherwise is never put in place).
            if (!gone)
                QCOMPARE(FolderSnapshot(root), maker.before);
        }
        QVERIFY(logger.drive->WaitForFirmware());
        // Nothing follows the failed write: no configuration after a failed command or PDF,
        // no ".0C" or ".04", no image after a failed announcement.
        const QStringList sent = logger.drive->CommandHistory();
        // At most one and not exactly one: when the clock command is the file that failed, nothing
        // has been sent at all.
        QVERIFY2(sent.size() <= 1, qPrintable(sent.join(QLatin1Char(' '))));
        // Left out for the data file rows, where the failing write is the configuration itself.
        if (file != QLatin1String("LOGGER.PMD"))
            QCOMPARE(logger.drive->ConfigWrites(), 0);
    }
};

// Runs the tests with a core application and no display. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConfigWriter)
#include "tst_configwriter.moc"
