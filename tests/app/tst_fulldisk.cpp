// Every writer of our own files on a disk that is full: each one says that it failed and why,
// and the file that stood before is there byte for byte, with no stage file beside it.
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "calibration/calibrationmerge.h"
#include "calibration/productionlog.h"
#include "calibration/productionsteps.h"
#include "loggers/files/cfirmwareimage.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/recordmodel.h"
#include "mainwindow/profileexchange.h"
#include "pdf/cpdf.h"
#include "platform/csecretstore.h"
#include "presentation/reportexport.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/handfile.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/smalltemplate.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/cuserstore.h"
#include "useradmin/userentry.h"
#include "base/passwordhash.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace {

struct Outcome
{
    // Starts as true so that a writer returning {} because its preparation failed cannot pass as a
    // refused write: the test requires false.
    bool written = true;
    QString reason; // what the writer gives the user
};

// The folder a writer works in: the writer puts its earlier file there, settles (what the
// folder holds then must stay), and writes again on a disk with room for limit bytes a file.
struct Disk
{
    QString dir;
    QMap<QString, QByteArray> before;

    QString Path(const QString& name) const { return dir + QLatin1Char('/') + name; }
    // To be called after the last preparing write and before Full, since the test compares the
    // folder with this snapshot at the end.
    void Settle() { before = FolderSnapshot(dir); }
    // The limit lasts as long as the local object, so it covers the write alone; the preparation
    // before it and the snapshot taken afterwards run without it. It counts for each file, not for
    // the folder as a whole.
    static Outcome Full(qint64 limit, const std::function<bool(QString*)>& write)
    {
        const FileSizeLimit disk(limit);
        Outcome outcome;
        outcome.written = write(&outcome.reason);
        return outcome;
    }
};

using Writer = std::function<Outcome(Disk&)>;

Outcome SavedCopy(Disk& disk)
{
    auto model = std::make_shared<Cp1Lcd>(nullptr);
    if (!model->ReadLoggerFile(HandFile::Builder().Build()))
        return {};
    auto record = std::make_shared<LoggerEntry>();
    model->FillLoggerEntry(*record);
    // The record gets a plain pointer, so the model has to stay alive as long as the record is
    // used.
    record->SetModel(model.get());
    const QString path = disk.Path(QStringLiteral("H0000010.pmd"));
    if (!RecordModel::SaveCopy(*record, path))
        return {};
    disk.Settle();
    // Same record and same path as the copy that succeeded: only the room has changed.
    return Disk::Full(200, [&](QString* reason) { return RecordModel::SaveCopy(*record, path, reason); });
}

// Gives a store on the folder "ua" with a single user set in memory. The callers save it
// themselves, so that they decide which state counts as the earlier file.
std::shared_ptr<CUserStore> UsersOf(Disk& disk)
{
    auto store = std::make_shared<CUserStore>();
    store->OpenFolder(disk.Path(QStringLiteral("ua")), false);
    UserEntry admin;
    admin.userName = QStringLiteral("admin");
    admin.firstName = QStringLiteral("Ada");
    admin.lastName = QStringLiteral("Admin");
    admin.flags = 0xC001;
    admin.password = PasswordHash::Make(QStringLiteral("Any1xx"));
    store->m_users = { admin };
    return store;
}

Outcome UsersFile(Disk& disk)
{
    const auto store = UsersOf(disk);
    if (!store->SaveUsers(store->m_usersFile))
        return {};
    disk.Settle();
    // Changes what is to be saved, so a new file put in place of the old one would show in the
    // comparison.
    store->m_users.first().lastName = QStringLiteral("Admin with a longer name");
    return Disk::Full(120, [&](QString* reason) {
        // SaveUsers returns only success or failure; the reason is fetched from the store straight
        // after the call.
        const bool saved = store->SaveUsers(store->m_usersFile);
        *reason = store->WriteError();
        return saved;
    });
}

Outcome AuditDay(Disk& disk)
{
    const auto store = UsersOf(disk);
    // A day long enough that the folder's lock file still fits beside it.
    if (!store->SaveUsers(store->m_usersFile) || !store->AddAuditTrail(QStringLiteral("Login ") + QString(200, QLatin1Char('.'))))
        return {};
    disk.Settle();
    const qint64 day = QFileInfo(store->AuditFilePath(CClock::Today())).size();
    // The day's file as it stands would fit, but not with the new entry: for a file of 300 bytes
    // the limit is 320, and the entry's text alone has 44 characters.
    return Disk::Full(day + 20, [&](QString* reason) {
        const bool added = store->AddAuditTrail(QStringLiteral("Configure Logger: H0000010 with a long entry"));
        *reason = store->WriteError();
        return added;
    });
}

Outcome Backup(Disk& disk)
{
    const auto store = UsersOf(disk);
    const QString backup = disk.Path(QStringLiteral("backup"));
    // The chain stops at the first step that fails, and its order counts: there must be something
    // to back up and a folder to take it. The entry added after the backup makes the store differ
    // from what was backed up.
    if (!store->SaveUsers(store->m_usersFile) || !store->AddAuditTrail(QStringLiteral("Login"))
        || !QDir().mkpath(backup) || !store->Backup(backup) || !store->AddAuditTrail(QStringLiteral("Backup")))
        return {};
    disk.Settle();
    return Disk::Full(120, [&](QString* reason) {
        const bool done = store->Backup(backup);
        *reason = store->WriteError();
        return done;
    });
}

Outcome Restore(Disk& disk)
{
    const auto store = UsersOf(disk);
    const QString backup = disk.Path(QStringLiteral("backup"));
    // A backup of the newest users file: an older one is never restored.
    if (!store->SaveUsers(store->m_usersFile) || !store->AddAuditTrail(QStringLiteral("Login")))
        return {};
    store->m_users.first().lastName = QStringLiteral("Admin with a longer name");
    // Saved again before the backup is made, so the backup holds the newest users file, with the
    // longer name.
    if (!store->SaveUsers(store->m_usersFile) || !QDir().mkpath(backup) || !store->Backup(backup))
        return {};
    disk.Settle();
    // The reason comes from RestoreError here, not from WriteError as in the writers above.
    return Disk::Full(120, [&](QString* reason) {
        const bool done = store->Restore(backup);
        *reason = store->RestoreError();
        return done;
    });
}

Outcome ProductionLogRow(Disk& disk)
{
    ProductionLog::Row row;
    row.results = QStringLiteral("OK");
    // A fixed time, so that the log written is the one for 2024, whose size is measured below.
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 0));
    if (!ProductionLog::Append(disk.dir, row, now, QStringLiteral("1.26.02"), 1))
        return {};
    disk.Settle();
    const qint64 log = QFileInfo(ProductionLog::FileName(disk.dir, 2024)).size();
    row.results = QStringLiteral("OK with a result text long enough to pass the room left");
    // Room for the log as it is and 20 bytes more, while the new result text alone has 55
    // characters.
    return Disk::Full(log + 20, [&](QString* reason) {
        return ProductionLog::Append(disk.dir, row, now.addSecs(60), QStringLiteral("1.26.02"), 1, reason);
    });
}

// The preferences: the settings store, and in shared mode the shared file as well.
Outcome SettingsStore(Disk& disk)
{
    // The store does not write to the temporary folder, so the disk is pointed at the folder it
    // does use. The test compares disk.dir, and so follows the change.
    disk.dir = TestEnv::SettingsFolder();
    AppSettings settings;
    settings.appVersion = QStringLiteral("1.26.02");
    CFile file;
    if (!file.SaveSettings(settings))
        return {};
    disk.Settle();
    settings.curveWidth = 7;
    return Disk::Full(100, [&](QString* reason) { return file.SaveSettings(settings, reason); });
}

Outcome SharedSettings(Disk& disk)
{
    AppSettings settings;
    settings.appVersion = QStringLiteral("1.26.02");
    settings.modeUAEnable = 1;
    settings.modeRemoteFilePathUA = 1;
    settings.filePathUA = disk.dir;
    // Keys of another program make the shared file the one too large for the disk.
    TestEnv::WriteFile(disk.Path(QStringLiteral(".settings.ini")), "[Other]\npad=" + QByteArray(20000, 'x') + "\n");
    CFile file;
    if (!file.SaveSettings(settings))
        return {};
    disk.Settle();
    settings.curveWidth = 7;
    // The local store is written too and must still fit, so that the shared file is the one that
    // fails. With a local store of 2000 bytes the limit is 3000, far below the 20000 bytes of
    // padding in the shared file.
    const qint64 local = QFileInfo(CFile::SettingsStorePath()).size();
    return Disk::Full(local + 1000, [&](QString* reason) { return file.SaveSettings(settings, reason); });
}

Outcome CalibrationFile(Disk& disk)
{
    AppSettings settings;
    settings.CalHomePath = disk.dir;
    settings.calibrationData.sensorId = QStringLiteral("S0012345");
    settings.calibrationData.temperature.nbPoint = 3;
    CFile file;
    if (!file.SaveCalibrationFile(settings, false))
        return {};
    disk.Settle();
    // One value differs from the file saved before, so a replaced file would not compare equal.
    settings.calibrationData.temperature.nbPoint = 2;
    return Disk::Full(100, [&](QString* reason) { return file.SaveCalibrationFile(settings, false, nullptr, reason); });
}

Outcome SecretStore(Disk& disk)
{
    // As with the settings store, the writer chooses its own folder, and the disk follows it.
    disk.dir = CSecretStore::Folder();
    if (!CSecretStore::Store(QStringLiteral("calCertFtpPass"), QStringLiteral("first secret")))
        return {};
    disk.Settle();
    const qint64 secrets = QFileInfo(disk.Path(QStringLiteral("PemtoSecrets.ini"))).size();
    // The second secret goes under another key, so the file would have to hold both. The 10 spare
    // bytes are too few for that, and the first secret must still be there afterwards.
    return Disk::Full(secrets + 10, [&](QString* reason) {
        return CSecretStore::Store(QStringLiteral("calCertFtpUser"), QStringLiteral("a second secret"), reason);
    });
}

// A summary report, as every report is saved: the library's file is staged, then published.
Outcome PdfReport(Disk& disk)
{
    AppSettings settings;
    const QString path = disk.Path(QStringLiteral("H0000010.pdf"));
    CPdf pdf(&settings, nullptr);
    if (!pdf.BeginDocument(CPdf::FontSet::Latin) || !pdf.SaveDocument(path, true))
        return {};
    disk.Settle();
    // The second save needs a document of its own. Failing here comes after Settle, so it is the
    // untouched written flag that makes the test fail, not an empty snapshot.
    if (!pdf.BeginDocument(CPdf::FontSet::Latin))
        return {};
    return Disk::Full(200, [&](QString* reason) {
        const bool saved = pdf.SaveDocument(path, true);
        *reason = pdf.SaveError();
        return saved;
    });
}

// The post-processing of a report written elsewhere.
Outcome PdfFix(Disk& disk)
{
    AppSettings settings;
    const QString path = disk.Path(QStringLiteral("H0000010.pdf"));
    CPdf pdf(&settings, nullptr);
    if (!pdf.BeginDocument(CPdf::FontSet::Latin) || !pdf.SaveDocument(path, false))
        return {};
    disk.Settle();
    // The document is already complete, so only what FixPdfFile writes meets the limit.
    return Disk::Full(200, [&](QString* reason) {
        const bool fixed = pdf.FixPdfFile(path);
        *reason = pdf.SaveError();
        return fixed;
    });
}

Outcome MultiSelectionCsv(Disk& disk)
{
    OpenLoggers loggers;
    // Two loggers, because the export below selects the records 0 and 1.
    for (const QString& serial : { QStringLiteral("R0000001"), QStringLiteral("R0000002") }) {
        CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi);
        builder.SetSerial(serial);
        builder.SetValues({ 20.0, 21.0, 22.0, 23.0 });
        loggers.AddDecoded(builder);
    }
    const QString path = disk.Path(QStringLiteral("selection.csv"));
    CPdf pdf(&loggers.settings, nullptr);
    if (!pdf.SaveMultiSelectionCsv({ 0, 1 }, loggers.records, path, 1, 0))
        return {};
    disk.Settle();
    return Disk::Full(50, [&](QString* reason) {
        return pdf.SaveMultiSelectionCsv({ 0, 1 }, loggers.records, path, 1, 0, reason);
    });
}

Outcome LoggerPdfTemplate(Disk& disk)
{
    AppSettings settings;
    // This file is both the input and the target: a run that fails must leave the template as it
    // was, so no earlier run is needed to create one.
    const QString path = TestEnv::WriteFile(disk.Path(QStringLiteral("temp.pdf")), SmallTemplate::kBytes);
    disk.Settle();
    Cp1Lcd model(nullptr);
    model.SetSettings(&settings);
    return Disk::Full(40, [&](QString* reason) { return model.CreatePdfTemplate(path, reason); });
}

Outcome FirmwareImage(Disk& disk)
{
    using Layout = CFirmwareImage::Layout;
    const QString hex = TestEnv::WriteFile(disk.Path(QStringLiteral("p1Lcd.hex")),
                                           CHexBuilder(Layout::Small).Image(0x100, "\x01\x02\x03\x04").End().Build());
    QByteArray image;
    // The first conversion runs with room enough and shows that the hex file is valid, so the
    // second can fail only for want of room.
    if (!CFirmwareImage::ConvertHexFile(Layout::Small, hex, &image))
        return {};
    disk.Settle();
    return Disk::Full(1000, [&](QString* reason) { return CFirmwareImage::ConvertHexFile(Layout::Small, hex, &image, reason); });
}

Outcome CalibrationMergeText(Disk& disk)
{
    const QString temp = TestEnv::WriteFile(disk.Path(QStringLiteral("run_T.txt")), "a\tb\tc\td\n");
    const QString hum = TestEnv::WriteFile(disk.Path(QStringLiteral("run_H.txt")), "e\tf\tg\th\n");
    if (!CalibrationMerge::MergeTextFiles(temp, hum, disk.dir))
        return {};
    // Each line is now 47 bytes, 94 in all, so the merged text cannot fit into 30. The input is
    // rewritten before Settle because it belongs to the snapshot, and outside the limit because it
    // would not fit either.
    TestEnv::WriteFile(temp, QByteArray(40, 'a') + "\tb\tc\td\n" + QByteArray(40, 'a') + "\tb\tc\td\n");
    disk.Settle();
    return Disk::Full(30, [&](QString* reason) { return CalibrationMerge::MergeTextFiles(temp, hum, disk.dir, reason); });
}

// The logger's own PDF copied into the production folder.
Outcome LoggerPdfCopy(Disk& disk)
{
    // CopyLoggerPdf is given the data file's path, and the PDF to copy lies beside it under the
    // same base name. That PDF is over 200 bytes long, twice the room allowed.
    const QString data = TestEnv::WriteFile(disk.Path(QStringLiteral("DATA.PMD")), HandFile::Builder().Build());
    TestEnv::WriteFile(disk.Path(QStringLiteral("DATA.PDF")), "%PDF-1.4 the logger's report" + QByteArray(200, ' ') + "%%EOF\n");
    const QString copy = disk.Path(QStringLiteral("H0000010_logger.pdf"));
    TestEnv::WriteFile(copy, "%PDF-1.4 the copy made before");
    disk.Settle();
    return Disk::Full(100, [&](QString* reason) { return ProductionSteps::CopyLoggerPdf(data, copy, reason); });
}

Outcome ProfileExport(Disk& disk)
{
    const QString path = disk.Path(QStringLiteral("profiles.json"));
    ProfileEntry profile;
    profile.name = QStringLiteral("Cold chain");
    profile.id = QStringLiteral("CC1");
    if (!ProfileExchange::WriteFile(path, { profile }, nullptr))
        return {};
    disk.Settle();
    profile.name = QStringLiteral("Cold chain with a longer name");
    // Two profiles with a longer name need more than the 50 bytes allowed.
    return Disk::Full(50, [&](QString* reason) { return ProfileExchange::WriteFile(path, { profile, profile }, reason); });
}

Outcome GraphJpg(Disk& disk)
{
    QCustomPlot plot;
    plot.addGraph()->setData({ 0, 1, 2 }, { 20, 21, 19 });
    const QString path = disk.Path(QStringLiteral("graph.jpg"));
    if (!CPlot::SaveJpg(&plot, path))
        return {};
    disk.Settle();
    // Other points give another picture, so an overwritten file would be noticed.
    plot.graph(0)->setData({ 0, 1, 2, 3 }, { 22, 18, 25, 19 });
    return Disk::Full(1000, [&](QString* reason) { return CPlot::SaveJpg(&plot, path, reason); });
}

// Makes a writer for a given file name, as the TXT and CSV rows differ in nothing else. The name
// is captured by copy because the writer runs long after this call has returned.
Writer TableExport(const QString& name)
{
    return [name](Disk& disk) {
        const QString path = disk.Path(name);
        TestEnv::WriteFile(path, "the earlier export");
        disk.Settle();
        return Disk::Full(30, [&](QString* reason) {
            return ReportExport::ExportText(path, { 0 }, {}, {}, {}, 1, 0, reason);
        });
    };
}

} // namespace

// Lets a Writer be stored in a test data column and fetched again. The macro has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Writer)

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, so settings saved by one writer do not carry
    // over to the next.
    void init() { TestEnv::ResetSettings(); }

    void writerKeepsTheEarlierFile_data()
    {
        QTest::addColumn<Writer>("writer");
        // The column holds a Writer, and a bare function name would be streamed as another type,
        // hence the conversion. TableExport returns a Writer already.
        QTest::newRow("saved copy") << Writer(SavedCopy);
        QTest::newRow("users file") << Writer(UsersFile);
        QTest::newRow("audit day") << Writer(AuditDay);
        QTest::newRow("backup") << Writer(Backup);
        QTest::newRow("restore") << Writer(Restore);
        QTest::newRow("production log") << Writer(ProductionLogRow);
        QTest::newRow("settings store") << Writer(SettingsStore);
        QTest::newRow("shared settings") << Writer(SharedSettings);
        QTest::newRow("calibration file") << Writer(CalibrationFile);
        QTest::newRow("secret store") << Writer(SecretStore);
        QTest::newRow("TXT export") << TableExport(QStringLiteral("H0000010.txt"));
        QTest::newRow("CSV export") << TableExport(QStringLiteral("H0000010.csv"));
        QTest::newRow("PDF report") << Writer(PdfReport);
        QTest::newRow("PDF post-processing") << Writer(PdfFix);
        QTest::newRow("multi-selection CSV") << Writer(MultiSelectionCsv);
        QTest::newRow("logger PDF template") << Writer(LoggerPdfTemplate);
        QTest::newRow("firmware image") << Writer(FirmwareImage);
        QTest::newRow("calibration merge") << Writer(CalibrationMergeText);
        QTest::newRow("logger PDF copy") << Writer(LoggerPdfCopy);
        QTest::newRow("profile export") << Writer(ProfileExport);
        QTest::newRow("graph JPG") << Writer(GraphJpg);
    }

    void writerKeepsTheEarlierFile()
    {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        // Passed by reference: the writer fills in the snapshot and may also change the folder.
        Disk disk { dir.path(), {} };
        const Outcome outcome = writer(disk);
        // Checked first, because a preparation that failed leaves no snapshot and the later checks
        // would then say nothing about the writer.
        QVERIFY2(!disk.before.isEmpty(), "the earlier file was not written");
        QVERIFY(!outcome.written);
        // The user must be told the system's own reason; the writer may put words of its own
        // around it.
        QVERIFY2(outcome.reason.contains(FileSizeLimit::Reason()), qPrintable(outcome.reason));
        QCOMPARE(FolderSnapshot(disk.dir), disk.before);
    }

    // The same on a real disk that is full, where this machine lets a small one be mounted.
    void savedCopyOnAFullFileSystem()
    {
        QTemporaryDir dir;
        // Declared after dir, so it is destroyed before the temporary folder is removed.
        const SmallDisk disk(dir.path());
        if (!disk.Mounted())
            QSKIP("no small file system can be mounted here");
        Cp1Lcd model(nullptr);
        QVERIFY(model.ReadLoggerFile(HandFile::Builder().Build()));
        LoggerEntry record;
        model.FillLoggerEntry(record);
        record.SetModel(&model);
        const QString path = dir.filePath(QStringLiteral("H0000010.pmd"));
        QVERIFY(RecordModel::SaveCopy(record, path));
        // The rest of the disk is taken.
        QVERIFY(disk.Fill());
        // Taken after the filling, so that whatever Fill left in the folder counts as there
        // before.
        const QMap<QString, QByteArray> before = FolderSnapshot(dir.path());

        QString reason;
        QVERIFY(!RecordModel::SaveCopy(record, path, &reason));
        // Here the reason must be exactly the system's text for a full disk, with nothing around
        // it.
        QCOMPARE(reason, qt_error_string(ENOSPC));
        QCOMPARE(FolderSnapshot(dir.path()), before);
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
