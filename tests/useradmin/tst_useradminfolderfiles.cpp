// The folder as a file system holds it: links, pipes and other special files in place of its
// files, its lock (held, stale, on a full disk, of another account), the files' permissions, and
// the honest flows of a lab with several computers.
#include "tests/useradmin/useradminfolder.h"

// Runs a user store against a real folder in a temporary place and judges it by what is left on
// the disk as well as by what it reports. The table-driven tests take their rows from the _data
// slot of the same name, and they share the folder, paths and helpers inherited from
// UserAdminFolderCase. A test usually prepares a folder, disturbs it, opens a store on it through
// Computer() under a computer's name, and compares results, messages, file contents and modes.
// Work that could hang, or that must run as another account or beside another writer, goes through
// Within() or a forked child.
class TestUserAdminFolderFiles : public QObject, UserAdminFolderCase
{
    Q_OBJECT

private slots:
    // Qt Test finds these four slots by name, so they must keep their names. init() and cleanup()
    // run around each data row, not just around each test function, which gives every row its own
    // setup.
    void initTestCase() { InitCase(); }
    void cleanupTestCase() { CleanupCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Every file of the folder, and of a backup, with something else in its place, through
    // every operation: refused or done, within the deadline, never through the link, and what
    // stood there stays. A refusal names the file.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inBackup");
        QTest::addColumn<int>("special");
        QTest::addColumn<QString>("operation");
        // Day1 and the day after it, so that files standing for a past day and for a following one
        // are both replaced.
        const QString day1 = AuditDays::DayFileName(Day1.date());
        const QString day2 = AuditDays::DayFileName(Day1.date().addDays(1));
        const QStringList folderFiles { QStringLiteral(".ua.bin"), QStringLiteral(".ua.bin.kept"), QStringLiteral(".ua.seal"),
                                        QStringLiteral(".ua.lock"), day1, AuditDays::ChainFileName(Day1.date()), day2,
                                        AuditDays::ChainFileName(Day1.date().addDays(1)), QStringLiteral(".settings.ini"),
                                        QStringLiteral(".settings.ini.lock") };
        // Names in a backup have no leading dot; mid(1) drops the first character of the day
        // file's name to match.
        const QStringList backupFiles { QStringLiteral("ua.bin"), QStringLiteral("check.txt"), QStringLiteral("check.sha256"),
                                        day1.mid(1) };
        // specialFiles() picks its branch by comparing these texts, some by their start or end, so
        // rewording one here changes which branch runs.
        const QStringList operations { QStringLiteral("open"), QStringLiteral("open on a new computer"), QStringLiteral("login"),
                                       QStringLiteral("save"), QStringLiteral("audit"), QStringLiteral("backup"),
                                       QStringLiteral("restore") };
        // Each kind of special file gives 10 folder files x 7 operations = 70 rows, plus 4 rows
        // for the backup's files, so 74 in all.
        for (auto it = SpecialNames().cbegin(); it != SpecialNames().cend(); ++it) {
            for (const QString& name : folderFiles)
                for (const QString& operation : operations)
                    QTest::addRow("%s as %s: %s", qPrintable(name), qPrintable(it.value()), qPrintable(operation))
                        << name << false << int(it.key()) << operation;
            // Backup files are tried with a restore alone, the operation here that reads
            // BackupPath().
            for (const QString& name : backupFiles)
                QTest::addRow("backup's %s as %s: restore", qPrintable(name), qPrintable(it.value()))
                    << name << true << int(it.key()) << QStringLiteral("restore");
        }
    }

    // Puts the special file in place, notes what stands there, runs one operation under a
    // deadline, then checks the disk from outside. Whether the operation succeeded is not
    // prescribed: success and refusal both pass, as long as nothing outside was touched and a
    // refusal says which file was the cause.
    void specialFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, inBackup);
        QFETCH(int, special);
        QFETCH(QString, operation);
        WorkdayOnce();
        const QString outside = m_root + QStringLiteral("/private.txt");
        TestEnv::WriteFile(outside, "a file of the user's own\n");
        // This is mode 0640, which differs from the 0600 and 0660 the store gives its own files. A
        // chmod that went through a link would therefore show in the mode check below, even if the
        // contents stayed the same.
        QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QString path = inBackup ? BackupPath() + QLatin1Char('/') + name : Path(name);
        // Must come after the workday and the outside file: the first makes the folder whose file
        // is replaced, the second is handed over as the target for links.
        if (!Place(path, Special(special), outside))
            QSKIP("this machine does not let such a file be made");
        // Taken before the operation and compared afterwards, to prove that the special file
        // itself was neither replaced nor removed.
        const QString standing = Standing(path);
        const QString copies = m_root + QStringLiteral("/new-backup");
        QVERIFY(QDir().mkpath(copies));

        // Opening a pipe that has no other end can block forever, so the whole operation, opening
        // the store included, gets 5 seconds. The pair returned is whether it was done and what
        // was said.
        const Outcome outcome = Within(5000, [&]() -> QPair<bool, QString> {
            auto store = Computer(operation.endsWith(QLatin1String("new computer")) ? QStringLiteral("new") : QStringLiteral("a"));
            // Kept before anything else is called, since a later refusal may have its cause in the
            // opening. Login and save report this text together with the write error.
            const QString opened = store->StoreError();
            // Both open rows end here: for them, opening without an error is the whole operation.
            if (operation.startsWith(QLatin1String("open")))
                return { opened.isEmpty(), opened };
            if (operation == QLatin1String("login")) {
                const int index = store->Login(QStringLiteral("bob"), QStringLiteral("Any1xx"));
                // The result is recorded for a failed login too. The row counts as done only if
                // the password was accepted, the record was written and bob has no waiting time
                // left.
                const bool recorded = store->RecordLoginResult(QStringLiteral("bob"), index >= 0);
                return { index >= 0 && recorded && store->LoginWaitSeconds(QStringLiteral("bob")) == 0,
                         opened + QLatin1Char(' ') + store->WriteError() };
            }
            if (operation == QLatin1String("save")) {
                // The first user is made the current one before a user is added in his name.
                store->SetCurrentUser(0);
                return { store->AddUser(QStringLiteral("dora")), opened + QLatin1Char(' ') + store->WriteError() };
            }
            if (operation == QLatin1String("audit")) {
                QString reason;
                return { store->AddAuditTrail(QStringLiteral("Download: 2"), &reason), reason };
            }
            if (operation == QLatin1String("backup"))
                return { store->Backup(copies), store->WriteError() };
            // Reached by the restore rows, both those with a special file in the folder and those
            // with one in the backup.
            return { store->Restore(BackupPath()), store->RestoreError() };
        });
        // Checked first, because an operation cut off at the deadline has no result worth judging.
        QVERIFY2(outcome.ended, qPrintable(QStringLiteral("not ended after %1 ms").arg(outcome.ms)));
        QCOMPARE(ReadFile(outside), QByteArray("a file of the user's own\n"));
        QCOMPARE(Mode(outside), 0640);
        // Nothing else of the user's was written beside the folders.
        QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList({ QStringLiteral("private.txt") }));
        // The other kinds must stand exactly as they were placed, whether the operation was done
        // or refused.
        if (Special(special) != Special::Huge) // a huge regular file may be written over or set aside
            QCOMPARE(Standing(path), standing);
        if (!outcome.done) {
            // A message about an audit file may give its day instead of its name, as in 05/03/2026
            // for the 5th of March. For a name without a valid day, the name itself is required.
            const QDate day = AuditDays::DayOf(name);
            QVERIFY2(outcome.said.contains(name) || (day.isValid() && outcome.said.contains(day.toString(QStringLiteral("dd/MM/yyyy")))),
                     qPrintable(outcome.said));
        }
    }

    // The folder's lock: one another computer holds is waited for, then refused with who holds
    // it; a stale one is taken over; one that cannot be written says why, not "locked".
    void folderLock_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("said");
        // This row must be refused after a wait. The text ends at "since" because the time that
        // follows it varies.
        QTest::newRow("held by another computer") << "recent" << false << "is held by PemtoManager on the computer lab-pc-7 (process 4242) since";
        // With an empty text the contains() check passes for whatever was said, so this row rests
        // on the entry having been written.
        QTest::newRow("left by another computer a minute ago") << "stale" << true << "";
        QTest::newRow("a folder in its place") << "folder" << false << "cannot be used: It is a folder, not a file.";
        QTest::newRow("no room for it") << "full" << false << FileSizeLimit::Reason();
    }

    // Sets up the lock after the staff was written, since that setup needs the lock too. Then it
    // tries a single audit entry and checks the result, the message, the day's file and the time
    // taken.
    void folderLock()
    {
        QFETCH(QString, lock);
        QFETCH(bool, written);
        QFETCH(QString, said);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QString lockPath = Path(QStringLiteral(".ua.lock"));
        // The second argument is the lock's age in milliseconds: 1000 is a second old and still
        // counts as held, 60000 is a minute old and counts as left behind.
        if (lock == QLatin1String("recent"))
            ForeignLock(lockPath, 1000);
        else if (lock == QLatin1String("stale"))
            ForeignLock(lockPath, 60000);
        else if (lock == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lockPath));
        // The day's bytes before the attempt; a refused entry must leave them unchanged.
        const QByteArray day = ReadFile(a->AuditFilePath(Day1.date()));
        QString reason;
        QElapsedTimer timer;
        // Started after the setup, so that only the wait for the lock is measured.
        timer.start();
        bool added = false;
        if (lock == QLatin1String("full")) {
            // The limit object lives only inside this branch, so it covers the one call and is
            // gone before the checks.
            const FileSizeLimit disk(8); // the lock's few lines do not fit
            added = a->AddAuditTrail(QStringLiteral("Download: 1"), &reason);
        } else {
            added = a->AddAuditTrail(QStringLiteral("Download: 1"), &reason);
        }
        QCOMPARE(added, written);
        // Being unable to write the lock and finding it held are different troubles for the user,
        // so the general "cannot be locked" must not appear for either.
        QVERIFY2(reason.contains(said) && !reason.contains(QLatin1String("cannot be locked")), qPrintable(reason));
        if (!written) {
            // The full path must be in the message, in the platform's own notation, so that the
            // user can find the file.
            QVERIFY2(reason.contains(QDir::toNativeSeparators(lockPath)), qPrintable(reason));
            QCOMPARE(ReadFile(a->AuditFilePath(Day1.date())), day);
            // Waited for a while when another holds it, at once otherwise.
            QVERIFY(lock == QLatin1String("recent") ? timer.elapsed() >= CFolderLock::WaitMs - 100 : timer.elapsed() < 1000);
        }
    }

    // The same lock on a real disk that is full, where this machine lets a small one be mounted.
    void folderLockOnAFullDisk()
    {
        QTemporaryDir mount;
        // Locals are destroyed in reverse order: the store goes first, then the disk, then the
        // directory it is mounted on. Declaring them in another order would take the disk away
        // under an open store.
        const SmallDisk disk(mount.path());
        if (!disk.Mounted())
            QSKIP("no small file system can be mounted here");
        // From here on the folder under test is the small disk.
        m_dir = mount.path();
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        // Filled only after the staff was written, since that needs room. The next write is then
        // the first one to meet the full disk.
        QVERIFY(disk.Fill());
        QString reason;
        QVERIFY(!a->AddAuditTrail(QStringLiteral("Download: 1"), &reason));
        QVERIFY2(reason.contains(QStringLiteral("No space left on device")) && !reason.contains(QLatin1String("cannot be locked")),
                 qPrintable(reason));
    }

    // Files of a shared folder never grant others access, and its group only where the folder
    // does; backups are their owner's alone. All are made so, whatever the creation mask.
    void permissions_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        // Write permission for the group is what counts: 0770 gives files 0660, while with 0755
        // the group can list the folder but gets no access to its files, so 0600.
        QTest::newRow("shared folder of a group") << true << 0770 << 0660;
        QTest::newRow("shared folder of its owner") << true << 0755 << 0600;
        QTest::newRow("local folder") << false << 0700 << 0600;
    }

    // Makes one file of each sort (users, audit day, chain, backup and both locks) and compares
    // their modes with the row's.
    void permissions()
    {
        QFETCH(bool, shared);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        // A mask of 0 strips nothing, so the modes seen are those the program asked for. With the
        // usual 022, a file created too openly could look right by luck.
        const mode_t mask = ::umask(0);
        QVERIFY(::chmod(QFile::encodeName(m_dir).constData(), mode_t(folderMode)) == 0);
        CUserStore store;
        store.SetAnchorStore(m_tmp->filePath(QStringLiteral("anchors")));
        // The store is opened directly here because the row decides whether the folder counts as
        // shared.
        store.OpenFolder(m_dir, shared);
        Staff(store);
        QVERIFY(store.AddAuditTrail(QStringLiteral("Login")));
        const QString backup = m_tmp->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(store.Backup(backup));
        // The lock files too, the folder's and its shared settings file's.
        QMap<QString, int> lockModes;
        // The mode is read while the lock is held, when its file is sure to exist. The modes are
        // collected first and compared once the old mask is back.
        for (const QString& name : { QStringLiteral(".ua.lock"), QStringLiteral(".settings.ini.lock") }) {
            CFolderLock lock(Path(name));
            QVERIFY(lock.TryLock(1000));
            lockModes.insert(name, Mode(Path(name)));
        }
        ::umask(mask);
        for (const QString& path : { UsersPath(), store.AuditFilePath(Day1.date()), store.AuditChainPath(Day1.date()) })
            QCOMPARE(Mode(path), fileMode);
        for (auto it = lockModes.cbegin(); it != lockModes.cend(); ++it)
            QCOMPARE(it.value(), fileMode);
        // Hidden files are listed too. The mode is 0600 in every row, even where the folder's own
        // files are open to the group.
        for (const QString& name : QDir(backup).entryList(QDir::Files | QDir::Hidden))
            QCOMPARE(Mode(backup + QLatin1Char('/') + name), 0600);
    }

    // The honest work of a lab goes on as it did: each row is one flow, checked on every
    // computer that shares the folder.
    void honestFlows_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::newRow("a brand-new folder and its first administrator") << "new folder";
        QTest::newRow("an older-version folder upgraded") << "older version";
        QTest::newRow("two workstations writing at the same moment") << "two at once";
        QTest::newRow("a backup and a restore of the newest state") << "newest restore";
        QTest::newRow("a removed administrator refused at a restore") << "removed administrator";
        QTest::newRow("a workstation offline for a week") << "offline week";
        QTest::newRow("a daylight-saving change") << "daylight saving";
    }

    // Each branch plays one flow and may add the computers that took part. The loop at the end
    // then opens the folder as each of them and requires a working login and an intact trail. That
    // login is carl's, so every flow must end with a carl whose password works.
    void honestFlows()
    {
        QFETCH(QString, flow);
        QStringList computers { QStringLiteral("a"), QStringLiteral("new") };
        if (flow == QLatin1String("new folder")) {
            auto a = Computer(QStringLiteral("a"));
            QVERIFY(a->IsFirstStart() && a->StoreError().isEmpty());
            QCOMPARE(a->Login(QStringLiteral("admin"), QString()), 0);
            a->m_users[0].password = m_hash;
            a->m_users[0].passwordRenewal = Day1.date().addYears(1);
            QVERIFY(a->SaveUsers(a->m_usersFile));
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
            QVERIFY(a->AddUser(QStringLiteral("carl")));
            // Adding carl does not give him this password. It is set on the second entry and saved
            // again, or the closing login would fail.
            a->m_users[1].password = m_hash;
            QVERIFY(a->SaveUsers(a->m_usersFile));
        } else if (flow == QLatin1String("older version")) {
            const QByteArray olderFile = UsersFile::Encode({ Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), QStringLiteral("Any1xx")),
                                                             Entry(QStringLiteral("carl"), 0xC002, QStringLiteral("2"), QStringLiteral("Any1xx")) },
                                                           {});
            // Written as raw bytes, bypassing the store, so the folder starts without a seal.
            WriteBytes(UsersPath(), olderFile);
            // An audit day with no chain file beside it; the 260101 in its name is the 01/01/26 of
            // its entry.
            WriteBytes(Path(QStringLiteral(".PemtoManagerAudit-260101.txt")), "01/01/26 10:00:00 - User: \nLogin\n\n");
            auto a = Computer(QStringLiteral("a"));
            // The seal must be pending first and then be made here, because the closing loop
            // requires that no computer still finds it pending.
            QVERIFY(a->SealPending() && a->SealOlderUsersFile(0));
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
        } else if (flow == QLatin1String("two at once")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            // Two processes, each a computer of its own, write entries and users files at once.
            constexpr int Writes = 12;
            QList<pid_t> children;
            for (const QString& name : { QStringLiteral("x"), QStringLiteral("y") }) {
                // A child opens its own store after the fork, so the two share nothing but the
                // folder. It leaves through _exit, which runs no destructors or exit handlers;
                // otherwise it would clean up the test's temporary files while the parent still
                // uses them.
                const pid_t child = ::fork();
                if (child == 0) {
                    auto store = Computer(name);
                    bool ok = store->StoreError().isEmpty();
                    for (int i = 0; i < Writes && ok; ++i) {
                        // Computer and number make every entry unique, so a lost or doubled one
                        // can be told apart in the count below.
                        ok = store->AddAuditTrail(QStringLiteral("Download: %1 %2").arg(name).arg(i));
                        store->m_users[2].lastName = QStringLiteral("%1 %2").arg(name).arg(i);
                        ok = ok && store->SaveUsers(store->m_usersFile);
                    }
                    ::_exit(ok ? 0 : 1);
                }
                children << child;
            }
            // Both children must have ended before the folder is judged; a failed write in either
            // shows as a non-zero exit status.
            for (const pid_t child : children) {
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const auto check = Computer(QStringLiteral("new"));
            for (const QString& name : { QStringLiteral("x"), QStringLiteral("y") })
                for (int i = 0; i < Writes; ++i)
                    QCOMPARE(Count(*check, QStringLiteral("Download: %1 %2").arg(name).arg(i)), 1);
            // One generation from the staff setup plus 12 saves by each of two computers makes 25.
            // A save that overwrote another's without counting it would give less. The trail must
            // hold the same number of records.
            QCOMPARE(check->UsersGeneration(), quint64(1 + 2 * Writes));
            QCOMPARE(Starting(*check, QStringLiteral("Users file written: ")).size(), 1 + 2 * Writes);
            computers << QStringLiteral("x") << QStringLiteral("y");
        } else if (flow == QLatin1String("newest restore")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
            // The store is dropped at once: b only needs to have seen the folder before the
            // restore, so that it has something to notice when it comes back.
            Computer(QStringLiteral("b"));
            MakeBackup(*a, BackupPath());
            QVERIFY2(a->Restore(BackupPath()), qPrintable(a->RestoreError()));
            QVERIFY(!a->RestoreKeptNewerUsers() && a->RestoreLeftBroken().isEmpty());
            // On its return b must be told of exactly one restore, and not of a return to an older
            // state.
            const QList<TrailRecords::Restore> notices = Computer(QStringLiteral("b"))->UnnoticedRestores();
            QCOMPARE(notices.size(), 1);
            QVERIFY(!notices.first().Older());
            computers << QStringLiteral("b");
        } else if (flow == QLatin1String("removed administrator")) {
            auto a = LabWeek();
            QVERIFY(a);
            // Both the users file and its kept copy have to go, or there would be no reason to
            // offer a restore.
            QVERIFY(QFile::remove(UsersPath()) && QFile::remove(a->KeptCopyPath()));
            // Taken after the removal, so it shows that opening the store and the refused restore
            // changed no file.
            const QMap<QString, QByteArray> before = FolderFiles();
            auto bob = Computer(QStringLiteral("bob's"));
            QVERIFY(bob->RestoreOffered());
            QVERIFY(!bob->RestoreAtLogin(BackupPath(), QStringLiteral("bob"), QStringLiteral("Any1xx")));
            QCOMPARE(bob->RestoreError(), QStringLiteral("The backup could not be restored: its users file (generation 1) is older "
                                                         "than the newest one recorded (generation 3), and the audit trail "
                                                         "records that bob was removed or lost the administrator right after "
                                                         "it. Nothing was restored."));
            QCOMPARE(FolderFiles(), before);
            // After bob's refusal, admin must still be able to bring the folder back; the closing
            // loop needs its users file again.
            QVERIFY(WayBack(*Computer(QStringLiteral("a")), QStringLiteral("admin")));
            computers << QStringLiteral("b") << QStringLiteral("w");
        } else if (flow == QLatin1String("offline week")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
            // w sees the folder once and then stays away, so at the end it meets seven days of
            // entries and seven saves it knows nothing of.
            Computer(QStringLiteral("w"));
            for (int day = 1; day <= 7; ++day) {
                CClock::SetNow(Day1.addDays(day));
                QVERIFY(a->AddAuditTrail(QStringLiteral("Download: %1").arg(day)));
                a->m_users[2].lastName = QStringLiteral("Stone %1").arg(day);
                QVERIFY(a->SaveUsers(a->m_usersFile));
            }
            computers << QStringLiteral("w");
        } else if (flow == QLatin1String("daylight saving")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            QVERIFY(a->SetCurrentUser(0));
            // Spring forward at 02:00 and fall back at 03:00, local time of the tests' zone.
            const QDateTime springForward(QDate(2026, 3, 29), QTime(1, 59, 30));
            const QDateTime fallBack(QDate(2026, 10, 25), QTime(2, 59, 30));
            for (const QDateTime& moment : { springForward, fallBack })
                for (int step = 0; step < 3; ++step) {
                    // Steps of 30 minutes are added in seconds since the epoch, so real time
                    // advances evenly while the local clock jumps. In spring the steps read
                    // 01:59:30, 03:29:30 and 03:59:30.
                    CClock::SetNow(QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch() + step * 30 * 60));
                    QVERIFY(a->AddAuditTrail(QStringLiteral("Download: %1").arg(step)));
                }
            // All three moments fall on the same local date, so none may be lost or filed under a
            // neighbouring day.
            QCOMPARE(Texts(*a, QDate(2026, 3, 29)).size(), 3);
            QCOMPARE(Texts(*a, QDate(2026, 10, 25)).size(), 3);
        }
        // Each store is opened afresh, so what is checked comes from the disk and from what that
        // computer remembers, not from objects used in the flow.
        for (const QString& name : computers) {
            const auto store = Computer(name);
            QVERIFY2(store->StoreError().isEmpty(), qPrintable(name + QStringLiteral(": ") + store->StoreError()));
            QVERIFY(!store->SealPending());
            QVERIFY(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")) >= 0);
            const CUserStore::TrailCheck check = store->CheckAuditTrail();
            QVERIFY2(check.IsClean(), qPrintable(name));
        }
    }

    // A lock left by a program of another account of the folder's group that ended (a crash)
    // is taken over at once, whoever left it; one whose program still runs is waited for, and
    // one of an older version that this account cannot read goes by its age. Every account runs
    // as a process of its own. Needs two accounts, which only root can make.
    void staleLockOfAnotherAccount_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("taken");
        // Two lock files with four states each give eight rows; both locks have to follow the same
        // rules.
        for (const char* lock : { ".ua.lock", ".settings.ini.lock" }) {
            QTest::addRow("%s of a program that ended", lock) << lock << "ended" << true;
            QTest::addRow("%s of a program that runs", lock) << lock << "running" << false;
            QTest::addRow("%s unreadable, a minute old", lock) << lock << "unreadable old" << true;
            QTest::addRow("%s unreadable, just written", lock) << lock << "unreadable new" << false;
        }
    }

    // A first child takes the lock as one account and reports through a pipe; the parent then
    // arranges the row's state, and a second process asks for the lock as the other account.
    void staleLockOfAnotherAccount()
    {
        QFETCH(QString, lock);
        QFETCH(QString, left);
        QFETCH(bool, taken);
        if (::geteuid() != 0)
            QSKIP("two accounts of one group are needed, and only root can make them here");
        // Made once and kept for the rows that follow.
        if (!m_accounts)
            m_accounts = std::make_unique<Accounts>();
        const Accounts& accounts = *m_accounts;
        if (!accounts.made)
            QSKIP(qPrintable(QStringLiteral("the accounts could not be made: ") + accounts.why));
        // A folder of the group, as a share gives it: group-writable, new files in its group.
        QVERIFY(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(m_dir).constData(), 0, accounts.group) == 0);
        // The leading 2 is the set-group-ID bit, which makes new files take the folder's group
        // instead of that of the account creating them.
        QVERIFY(::chmod(QFile::encodeName(m_dir).constData(), 02770) == 0);
        const QString path = Path(lock);

        // The first account takes the lock and ends without giving it back, or keeps running.
        int ready[2];
        // The parent waits for one byte, so it goes on only once the lock is really taken. If the
        // child dies early, the read ends with 0 bytes instead of hanging, since the parent has
        // closed its own writing end.
        QVERIFY(::pipe(ready) == 0);
        const pid_t first = ::fork();
        if (first == 0) {
            ::close(ready[0]);
            // The account is changed before the lock is taken, so that the lock file belongs to
            // the first account.
            bool ok = accounts.Become(accounts.first);
            ::umask(022);
            CFolderLock held(path);
            ok = ok && held.TryLock(1000);
            // Mode 0600 keeps the second account from reading who holds the lock.
            if (left.startsWith(QLatin1String("unreadable")))
                ok = ok && ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
            const char said = ok ? '1' : '0';
            (void)!::write(ready[1], &said, 1);
            if (left == QLatin1String("running"))
                ::pause();
            ::_exit(0); // no unlock: the program is gone
        }
        ::close(ready[1]);
        char said = '0';
        QCOMPARE(::read(ready[0], &said, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(said, '1');
        // Ends the paused child on every way out, including a failed check, which returns from the
        // function at once.
        const auto endFirst = qScopeGuard([first] {
            ::kill(first, SIGKILL);
            ::waitpid(first, nullptr, 0);
        });
        // A child that has ended but was not waited for still occupies its process number, and
        // could be taken for a running program.
        if (left != QLatin1String("running"))
            ::waitpid(first, nullptr, 0);
        if (!left.startsWith(QLatin1String("unreadable")))
            QCOMPARE(Mode(path), 0660); // the folder's file mode, whatever the umask
        if (left == QLatin1String("unreadable old")) {
            // Setting the time needs an open file; reading is enough and leaves the contents
            // alone. The age is counted from the real clock, not the test's.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }

        // The second account wants the lock.
        // (A shorter wait than the program's keeps the rows that must wait short.)
        constexpr int WaitMs = 2000;
        // The limit is 2000 + 5000 = 7000 ms: a full wait for the lock fits in, and only a real
        // hang runs over it.
        const Outcome second = Within(WaitMs + 5000, [&] {
            if (!accounts.Become(accounts.second))
                return qMakePair(false, QStringLiteral("could not become the second account"));
            ::umask(022);
            CFolderLock wanted(path);
            // Taken rows must succeed in less than the 2000 ms allowed, so without sitting out the
            // wait; the others must fail and say that the lock is held.
            const bool got = wanted.TryLock(WaitMs);
            return qMakePair(got, wanted.ErrorString());
        });
        QVERIFY(second.ended);
        QVERIFY2(second.done == taken, qPrintable(second.said));
        if (taken)
            QVERIFY2(second.ms < WaitMs, qPrintable(QString::number(second.ms)));
        else
            QVERIFY2(second.said.contains(QLatin1String("is held by")), qPrintable(second.said));
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included
// below; without it the program would not link.
QTEST_MAIN(TestUserAdminFolderFiles)
#include "tst_useradminfolderfiles.moc"
