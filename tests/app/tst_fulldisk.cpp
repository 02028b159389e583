// Every writer of our own files on a disk that is full: each one says that it failed and why,
// and the file that stood before is there byte for byte, with no stage file beside it.
#include "app/cclock.h"
#include "app/loggerentry.h"
#include "app/settings/appsettings.h"
#include "app/settings/cfile.h"
#include "calibration/productionlog.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/recordmodel.h"
#include "platform/csecretstore.h"
#include "presentation/reporttablerecords.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/handfile.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/cuserstore.h"
#include "useradmin/userentry.h"
#include "useradmin/passwordhash.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct Outcome
{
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
    void Settle() { before = FolderSnapshot(dir); }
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
    record->m_p1Lcd = model.get();
    const QString path = disk.Path(QStringLiteral("H0000010.pmd"));
    if (!RecordModel::SaveCopy(*record, path))
        return {};
    disk.Settle();
    return Disk::Full(200, [&](QString* reason) { return RecordModel::SaveCopy(*record, path, reason); });
}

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
    store->m_users.first().lastName = QStringLiteral("Admin with a longer name");
    return Disk::Full(120, [&](QString* reason) {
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
    if (!store->SaveUsers(store->m_usersFile) || !store->AddAuditTrail(QStringLiteral("Login"))
        || !QDir().mkpath(backup) || !store->Backup(backup))
        return {};
    store->m_users.first().lastName = QStringLiteral("Admin with a longer name");
    if (!store->SaveUsers(store->m_usersFile))
        return {};
    disk.Settle();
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
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 0));
    if (!ProductionLog::Append(disk.dir, row, now, QStringLiteral("1.26.02"), 1))
        return {};
    disk.Settle();
    const qint64 log = QFileInfo(ProductionLog::FileName(disk.dir, 2024)).size();
    row.results = QStringLiteral("OK with a result text long enough to pass the room left");
    return Disk::Full(log + 20, [&](QString* reason) {
        return ProductionLog::Append(disk.dir, row, now.addSecs(60), QStringLiteral("1.26.02"), 1, reason);
    });
}

// The preferences: the settings store, and in shared mode the shared file as well.
Outcome SettingsStore(Disk& disk)
{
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
    settings.calibrationData.temperature.nbPoint = 2;
    return Disk::Full(100, [&](QString* reason) { return file.SaveCalibrationFile(settings, false, nullptr, reason); });
}

Outcome SecretStore(Disk& disk)
{
    disk.dir = CSecretStore::Folder();
    if (!CSecretStore::Store(QStringLiteral("calCertFtpPass"), QStringLiteral("first secret")))
        return {};
    disk.Settle();
    const qint64 secrets = QFileInfo(disk.Path(QStringLiteral("PemtoSecrets.ini"))).size();
    return Disk::Full(secrets + 10, [&](QString* reason) {
        return CSecretStore::Store(QStringLiteral("calCertFtpUser"), QStringLiteral("a second secret"), reason);
    });
}

Writer TableExport(const QString& name)
{
    return [name](Disk& disk) {
        const QString path = disk.Path(name);
        TestEnv::WriteFile(path, "the earlier export");
        disk.Settle();
        return Disk::Full(30, [&](QString* reason) {
            return CFile::ExportText(path, { 0 }, {}, {}, {}, 1, 0, reason);
        });
    };
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnv::ResetSettings(); }

    void writerKeepsTheEarlierFile_data()
    {
        QTest::addColumn<Writer>("writer");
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
    }

    void writerKeepsTheEarlierFile()
    {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        Disk disk { dir.path(), {} };
        const Outcome outcome = writer(disk);
        QVERIFY2(!disk.before.isEmpty(), "the earlier file was not written");
        QVERIFY(!outcome.written);
        QVERIFY2(outcome.reason.contains(FileSizeLimit::Reason()), qPrintable(outcome.reason));
        QCOMPARE(FolderSnapshot(disk.dir), disk.before);
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
