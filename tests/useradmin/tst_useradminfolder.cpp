// The folder's seal, its chained days and its key: what an edit of the folder's files, without
// the key, can no longer forge or roll back, and the way back from every loss.
#include "tests/useradmin/useradminfolder.h"

class TestUserAdminFolder : public QObject, UserAdminFolderCase
{
    Q_OBJECT

private slots:
    void initTestCase() { InitCase(); }
    void cleanupTestCase() { CleanupCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // A users file whose seal was stripped (bob made administrator) is refused by the computer
    // that wrote it and by one that never opened the folder: the folder proves itself sealed by
    // whatever of a sealed folder is left, keyed or not. Only when every trace has gone too does
    // a new computer take the folder for one of an older version, and even then it writes
    // nothing until an administrator seals.
    void strippedSeal_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("newRefuses");
        QTest::newRow("seal stripped") << "" << true;
        QTest::newRow("seal stripped, seal mark removed") << "mark" << true;
        QTest::newRow("seal stripped, mark, kept copy and chains removed, day texts kept") << "mark kept chains" << true;
        QTest::newRow("seal stripped, mark, kept copy and the audit trail removed") << "mark kept days" << false;
    }

    void strippedSeal()
    {
        QFETCH(QString, removed);
        QFETCH(bool, newRefuses);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        QList<UserEntry> forged = a->m_users;
        forged[2].flags = 0xC001; // carl, a viewer, made administrator
        const QByteArray bytes = UsersFile::Encode(forged, {});
        WriteBytes(UsersPath(), bytes);
        if (removed.contains(QLatin1String("mark")))
            QVERIFY(QFile::remove(m_dir + QStringLiteral("/.ua.seal")));
        if (removed.contains(QLatin1String("kept")))
            QVERIFY(QFile::remove(a->KeptCopyPath()));
        if (removed.contains(QLatin1String("chains")))
            QVERIFY(QFile::remove(a->AuditChainPath(Day1.date())));
        if (removed.contains(QLatin1String("days")))
            RemoveDay(Day1.date());

        // The new computer first: once the one that wrote the folder has opened it, what it
        // found missing is in the folder, and a second new computer refuses too.
        for (const QString& computer : { QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("new2") }) {
            const auto store = Computer(computer);
            const bool refuses = computer != QLatin1String("new") || newRefuses;
            if (refuses) {
                QVERIFY2(store->StoreError().contains(QLatin1String("no authentication code"))
                             && store->StoreError().contains(QLatin1String("Restore from backup")),
                         qPrintable(store->StoreError()));
                QVERIFY(store->RestoreOffered());
                QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), -1);
            } else {
                QVERIFY(store->StoreError().isEmpty());
                QVERIFY(store->SealPending());
                QVERIFY(!store->SaveUsers(store->m_usersFile));
            }
            // Never sealed as a side effect of being opened.
            QCOMPARE(ReadFile(UsersPath()), bytes);
        }
    }

    // An older sealed copy put back (carl's administrator right back, his failed logins gone) is
    // refused by the computer that saw the newer one and, through the audit trail, by a new one;
    // the refusal is recorded, and the message says what to do.
    void olderUsersFile_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::newRow("the computer that wrote it") << "a";
        QTest::newRow("a new computer") << "new";
    }

    void olderUsersFile()
    {
        QFETCH(QString, computer);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        a->m_users[2].flags = 0xC001;
        QVERIFY(a->SaveUsers(a->m_usersFile)); // generation 2: carl administrator
        const QByteArray older = ReadFile(UsersPath());
        a->m_users[2].flags = 0xC002;
        QVERIFY(a->SaveUsers(a->m_usersFile)); // 3: carl a viewer again
        for (int i = 0; i < 3; ++i)
            a->RecordLoginResult(QStringLiteral("carl"), false); // 4 to 6
        QCOMPARE(a->UsersGeneration(), quint64(6));
        QCOMPARE(UsersFile::Decode(older).generation, quint64(2));
        WriteBytes(UsersPath(), older);

        const auto store = Computer(computer);
        const QString error = store->StoreError();
        QVERIFY2(error.contains(QLatin1String("older copy (generation 2)")) && error.contains(QLatin1String("(generation 6)"))
                     && error.contains(QLatin1String("Restore from backup")),
                 qPrintable(error));
        QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), -1);
        QCOMPARE(Texts(*store, Day1.date()).last(), QStringLiteral("Users file refused: generation 2 is older than generation 6"));
        QCOMPARE(ReadFile(UsersPath()), older);
    }

    // Every write of the users file is the next generation under its seal and is recorded in the
    // audit trail with that generation and the SHA-256 of the bytes written.
    void usersFileRecorded()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QByteArray first = ReadFile(UsersPath());
        QVERIFY(a->AddUser(QStringLiteral("dora")));
        const QByteArray second = ReadFile(UsersPath());
        QCOMPARE(UsersFile::Decode(second).generation, quint64(2));
        QCOMPARE(Texts(*a, Day1.date()),
                 QStringList({ QStringLiteral("Users file written: generation 1, SHA-256 %1, after none").arg(Sha256(first)),
                               QStringLiteral("Users file written: generation 2, SHA-256 %1, after SHA-256 %2")
                                   .arg(Sha256(second), Sha256(first)) }));
        // Another computer writes the next generation after the newest in the folder.
        auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->AddUser(QStringLiteral("eve")));
        QCOMPARE(b->UsersGeneration(), quint64(3));
        QCOMPARE(a->LoginWaitSeconds(QStringLiteral("bob")), 0);
        QVERIFY(a->AddUser(QStringLiteral("fay")));
        QCOMPARE(a->UsersGeneration(), quint64(4));
    }

    // Days chained to each other: a removed day, a day cut short or a folder replaced by an
    // older copy shows on every computer, a new one too, once a later day exists.
    void daysChained_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("broken"); // days after Day1
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("untouched") << "" << QList<int>() << QList<int>();
        QTest::newRow("a middle day removed") << "remove 1" << QList<int>() << QList<int>({ 1 });
        QTest::newRow("the first day removed") << "remove 0" << QList<int>() << QList<int>({ 0 });
        QTest::newRow("a day cut short with its links") << "cut 0" << QList<int>({ 0 }) << QList<int>();
        QTest::newRow("folder replaced by an older copy") << "older copy" << QList<int>() << QList<int>({ 1 });
    }

    void daysChained()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, broken);
        QFETCH(QList<int>, missing);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QDate first = Day1.date();
        if (change == QLatin1String("older copy")) {
            QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
            QTemporaryDir copy;
            for (const QString& name : QDir(m_dir).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(QFile::copy(m_dir + QLatin1Char('/') + name, copy.filePath(name)));
            CClock::SetNow(Day1.addDays(1));
            QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
            QVERIFY(QDir(m_dir).removeRecursively() && QDir().mkpath(m_dir));
            for (const QString& name : QDir(copy.path()).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(QFile::copy(copy.filePath(name), m_dir + QLatin1Char('/') + name));
            // The copy is whole in itself: a computer that never saw the newer day cannot tell.
            QVERIFY(Computer(QStringLiteral("new"))->CheckAuditTrail().IsClean());
            CClock::SetNow(Day1.addDays(2));
            QVERIFY(a->AddAuditTrail(QStringLiteral("Logout")));
        } else {
            ThreeDays(*a);
            const int day = change.isEmpty() ? 0 : change.right(1).toInt();
            if (change.startsWith(QLatin1String("remove"))) {
                RemoveDay(first.addDays(day));
            } else if (change.startsWith(QLatin1String("cut"))) {
                // The last entry and its line go together: the day's own chain still holds.
                const QString dayPath = a->AuditFilePath(first.addDays(day));
                const QString chainPath = a->AuditChainPath(first.addDays(day));
                const QByteArray text = ReadFile(dayPath);
                WriteBytes(dayPath, text.left(text.lastIndexOf("\n\n", text.size() - 3) + 2));
                const QByteArray chain = ReadFile(chainPath);
                WriteBytes(chainPath, chain.left(chain.lastIndexOf('\n', chain.size() - 2) + 1));
            }
        }
        QList<QDate> brokenDays;
        QList<QDate> missingDays;
        for (const int d : broken)
            brokenDays << first.addDays(d);
        for (const int d : missing)
            missingDays << first.addDays(d);
        for (const QString& computer : { QStringLiteral("a"), QStringLiteral("new") }) {
            const CUserStore::TrailCheck check = Computer(computer)->CheckAuditTrail();
            QCOMPARE(check.broken, brokenDays);
            QCOMPARE(check.missing, missingDays);
            for (const QDate& day : brokenDays + missingDays)
                QCOMPARE(Computer(computer)->VerifyAuditTrail(day).state, AuditChain::Result::Broken);
        }
    }

    // A failed login written by a computer whose clock is a day ahead counts as now: nobody
    // waits longer than the rule says, and never more than its longest pause.
    void clockAhead_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("wait");
        QTest::newRow("three") << 3 << 2;
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("twelve") << 12 << 60;
    }

    void clockAhead()
    {
        QFETCH(int, failures);
        QFETCH(int, wait);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        CClock::SetNow(Day1.addDays(1));
        for (int i = 0; i < failures; ++i)
            a->RecordLoginResult(QStringLiteral("carl"), false);
        CClock::SetNow(Day1);
        const auto b = Computer(QStringLiteral("b"));
        QCOMPARE(b->LoginWaitSeconds(QStringLiteral("carl")), wait);
        CClock::Advance(wait * 1000);
        QCOMPARE(b->LoginWaitSeconds(QStringLiteral("carl")), 0);
    }

    // A restore from a verified backup replaces a broken day and keeps the broken one beside,
    // under a name no file has (one taken already, by an earlier restore of the same moment,
    // is passed over); a day it cannot mend is listed, never passed over.
    void restoreOverBrokenDay_data()
    {
        QTest::addColumn<int>("brokenDay"); // after Day1
        QTest::addColumn<bool>("mended");
        QTest::addColumn<bool>("asideTaken");
        QTest::newRow("a broken day the backup holds") << 0 << true << false;
        QTest::newRow("a broken day newer than the backup") << 1 << false << false;
        QTest::newRow("its name aside is taken") << 0 << true << true;
    }

    void restoreOverBrokenDay()
    {
        QFETCH(int, brokenDay);
        QFETCH(bool, mended);
        QFETCH(bool, asideTaken);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
        const QString backup = m_tmp->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(a->Backup(backup));
        const QByteArray backedUp = ReadFile(a->AuditFilePath(Day1.date()));
        CClock::SetNow(Day1.addDays(1));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 2")));
        const QDate day = Day1.date().addDays(brokenDay);
        QByteArray edited = ReadFile(a->AuditFilePath(day));
        edited.replace("Download: ", "Download: 9");
        WriteBytes(a->AuditFilePath(day), edited);
        QCOMPARE(a->CheckAuditTrail().broken, QList<QDate>({ day }));

        const QString taken = a->AuditFilePath(day) + QStringLiteral(".broken-")
            + CClock::Now().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
        if (asideTaken)
            QVERIFY(QDir().mkpath(taken));
        QVERIFY2(a->Restore(backup), qPrintable(a->RestoreError()));
        if (asideTaken) {
            QVERIFY(QFileInfo(taken).isDir());
            QCOMPARE(ReadFile(taken + QStringLiteral("-2")), edited);
        }
        QCOMPARE(a->RestoreSetAside(), mended ? QList<QDate>({ day }) : QList<QDate>());
        QCOMPARE(a->RestoreLeftBroken(), mended ? QList<QDate>() : QList<QDate>({ day }));
        if (mended) {
            QCOMPARE(ReadFile(a->AuditFilePath(day)), backedUp);
            const QStringList aside = QDir(m_dir).entryList({ AuditDays::DayFileName(day) + QStringLiteral(".broken-*") },
                                                            QDir::Files | QDir::Hidden);
            // The broken day is kept once, whatever name was taken before.
            QCOMPARE(aside.size(), 1);
            QCOMPARE(ReadFile(m_dir + QLatin1Char('/') + aside.first()), edited);
            QCOMPARE(a->VerifyAuditTrail(day).state, AuditChain::Result::Intact);
        } else {
            QVERIFY(ReadFile(a->AuditFilePath(day)).startsWith(edited));
        }
        // The users file came back under a restore's generation (the seconds of the restore in
        // its upper half): a new computer takes it.
        const auto fresh = Computer(QStringLiteral("new"));
        QVERIFY2(fresh->StoreError().isEmpty(), qPrintable(fresh->StoreError()));
        const quint64 restored = quint64(Day1.addDays(1).toSecsSinceEpoch()) << 32;
        QCOMPARE(fresh->UsersGeneration(), restored);
        const QStringList texts = Texts(*fresh, Day1.date().addDays(1));
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^Users file restored: generation %1, SHA-256 [0-9a-f]{64}, "
                                                                 "after SHA-256 [0-9a-f]{64}$").arg(restored))).size(), 1);
        // A day brought back is said so, and no longer shows broken anywhere.
        QCOMPARE(texts.contains(QStringLiteral("Audit day restored: 2026-02-02")), mended);
    }

    // While the users file is refused, an administrator of a backup restores it at the login;
    // a name and password that are not such an administrator's restore nothing.
    void restoreAtLogin()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QString backup = m_tmp->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(a->Backup(backup));
        QByteArray cut = ReadFile(UsersPath());
        cut.chop(3);
        WriteBytes(UsersPath(), cut);
        auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->RestoreOffered());
        QVERIFY(!b->RestoreAtLogin(backup, QStringLiteral("carl"), QStringLiteral("Any1xx"))); // a viewer
        QVERIFY(b->RestoreError().contains(QLatin1String("administrator")));
        QCOMPARE(ReadFile(UsersPath()), cut);
        QVERIFY(b->RestoreAtLogin(backup, QStringLiteral("bob"), QStringLiteral("Any1xx")));
        QVERIFY2(b->StoreError().isEmpty(), qPrintable(b->StoreError()));
        QCOMPARE(b->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), 2);
        QVERIFY(Computer(QStringLiteral("a"))->StoreError().isEmpty());
    }

    // A users file of an older version, in a folder that never held a sealed one: opening it
    // writes nothing; only an administrator logs in, and sealing is that one's recorded act.
    void olderVersionSealedByAdministrator()
    {
        UserEntry carl = Entry(QStringLiteral("carl"), 0xC002, QStringLiteral("2"), QStringLiteral("Carl1x"));
        const QByteArray older = UsersFile::Encode({ Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), QStringLiteral("Admin1x")), carl }, {});
        WriteBytes(UsersPath(), older);
        WriteBytes(m_dir + QStringLiteral("/.PemtoManagerAudit-260101.txt"), "01/01/26 10:00:00 - User: \nLogin\n\n");

        auto a = Computer(QStringLiteral("a"));
        QVERIFY(a->StoreError().isEmpty());
        QVERIFY(a->SealPending());
        QVERIFY(a->SealNotice().contains(QDir::toNativeSeparators(UsersPath())));
        QCOMPARE(a->Login(QStringLiteral("carl"), QStringLiteral("Carl1x")), 1);
        QVERIFY(!a->SetCurrentUser(1));
        a->RecordLoginResult(QStringLiteral("carl"), false);
        QVERIFY(!a->SaveUsers(a->m_usersFile));
        QVERIFY(!a->SealOlderUsersFile(1));
        QCOMPARE(ReadFile(UsersPath()), older);

        QVERIFY(a->SealOlderUsersFile(0));
        const QByteArray sealed = ReadFile(UsersPath());
        QCOMPARE(UsersFile::Decode(sealed).generation, quint64(1));
        QVERIFY(PasswordHash::IsHash(UsersFile::Decode(sealed).entries[1].password));
        QCOMPARE(Texts(*a, Day1.date()), QStringList({ QStringLiteral("User: admin Seal users file"),
                                                       QStringLiteral("Users file sealed: generation 1, SHA-256 %1, after none")
                                                           .arg(Sha256(sealed)) }));
        const auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->StoreError().isEmpty() && !b->SealPending());
        QCOMPARE(b->Login(QStringLiteral("carl"), QStringLiteral("Carl1x")), 1);
        // From now on a stripped seal is refused everywhere.
        WriteBytes(UsersPath(), older);
        QVERIFY(!Computer(QStringLiteral("new"))->StoreError().isEmpty());
    }

    // What one who can edit, delete, copy and link the folder's files, but holds no key, does
    // to take over the users file; each on a computer that never opened the folder and on one
    // that did (anchored). Only a folder emptied of every file fools a new computer, as the
    // README says; the anchored one refuses that too.
    void attacksWithoutTheKey_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("refusal"); // empty: the forged file is taken
        const QString noCode = QStringLiteral("carries no authentication code");
        const QString otherFolder = QStringLiteral("belongs to another user administration folder");
        for (const QString& computer : { QStringLiteral("new"), QStringLiteral("anchored") }) {
            const QByteArray on = " on a " + computer.toLatin1() + " computer";
            QTest::newRow(QByteArray("seal stripped, mark, copy and chains removed" + on).constData()) << "strip" << computer << noCode;
            QTest::newRow(QByteArray("a sealed file of another folder" + on).constData()) << "other folder" << computer << otherFolder;
            QTest::newRow(QByteArray("another folder's file, the keyed files removed" + on).constData())
                << "other folder, keyed files removed" << computer
                << (computer == QLatin1String("new") ? QStringLiteral("is not recorded in the audit trail") : otherFolder);
            QTest::newRow(QByteArray("a newer file, the chains removed" + on).constData()) << "newer, chains removed" << computer
                << (computer == QLatin1String("new") ? QStringLiteral("is not recorded in the audit trail")
                                                     : QStringLiteral("does not follow from the newest one this computer saw"));
            QTest::newRow(QByteArray("emptied, forged, sealed and raised on a new computer" + on).constData()) << "forged start" << computer
                << (computer == QLatin1String("new") ? QString() : otherFolder);
        }
    }

    void attacksWithoutTheKey()
    {
        QFETCH(QString, attack);
        QFETCH(QString, computer);
        QFETCH(QString, refusal);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        QVERIFY(a->AddUser(QStringLiteral("dora"))); // generation 2
        QList<UserEntry> forged = a->m_users;
        forged[2].flags = 0xC001; // carl, a viewer, made administrator
        if (attack == QLatin1String("strip")) {
            WriteBytes(UsersPath(), UsersFile::Encode(forged, {}));
            RemoveAllBut({ AuditDays::DayFileName(Day1.date()) });
        } else if (attack.startsWith(QLatin1String("other folder"))) {
            // The same staff in another folder, carl an administrator there, a higher generation.
            const QString other = m_tmp->filePath(QStringLiteral("other"));
            QVERIFY(QDir().mkpath(other));
            CUserStore b;
            b.SetAnchorStore(m_tmp->filePath(QStringLiteral("anchors-other")));
            b.OpenFolder(other, true);
            b.m_users = forged;
            for (int i = 0; i < 4; ++i) {
                b.m_users[1].lastName = QStringLiteral("Stone %1").arg(i);
                QVERIFY(b.SaveUsers(b.m_usersFile));
            }
            QVERIFY(QFile::remove(UsersPath()) && QFile::copy(other + QStringLiteral("/.ua.bin"), UsersPath()));
            if (attack.contains(QLatin1String("removed")))
                RemoveAllBut({ AuditDays::DayFileName(Day1.date()) });
        } else if (attack == QLatin1String("newer, chains removed")) {
            // Another computer writes generations 3 and 4; their records go with the chains.
            auto c = Computer(QStringLiteral("c"));
            QVERIFY(c->AddUser(QStringLiteral("eve")) && c->AddUser(QStringLiteral("fay")));
            QFile::remove(Path(AuditDays::ChainFileName(Day1.date())));
        } else if (attack == QLatin1String("forged start")) {
            // Every file removed; a new computer takes the forged file for one of an older
            // version, carl seals it and raises its generation past every anchor.
            WriteBytes(UsersPath(), UsersFile::Encode(forged, {}));
            RemoveAllBut({});
            auto n = Computer(QStringLiteral("forger"));
            QVERIFY(n->SealPending());
            QVERIFY(n->SealOlderUsersFile(2));
            for (int i = 0; i < 4; ++i) {
                n->m_users[1].lastName = QStringLiteral("Stone %1").arg(i);
                QVERIFY(n->SaveUsers(n->m_usersFile));
            }
            QCOMPARE(n->UsersGeneration(), quint64(5));
        }
        const QByteArray attacked = ReadFile(UsersPath());
        const auto store = Computer(computer == QLatin1String("new") ? QStringLiteral("new") : QStringLiteral("a"));
        if (refusal.isEmpty()) {
            QCOMPARE(store->StoreError(), QString());
            QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), 2);
            return;
        }
        QVERIFY2(store->StoreError().contains(refusal) && store->StoreError().contains(QLatin1String("Restore from backup")),
                 qPrintable(store->StoreError()));
        QVERIFY(store->RestoreOffered() && !store->SealPending());
        QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), -1);
        QVERIFY(!store->SaveUsers(store->m_usersFile));
        QCOMPARE(ReadFile(UsersPath()), attacked);
    }

    // A removed administrator breaks one byte of the users file and restores an old backup in
    // which he is one, from the login dialog: refused on every computer, since a restore cannot
    // go back past the newest users file recorded. The copy of that file the folder keeps
    // restores, and he stays removed.
    void restoreCannotGoBack_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::newRow("a new computer") << "new";
        QTest::newRow("the anchored computer") << "a";
    }

    void restoreCannotGoBack()
    {
        QFETCH(QString, computer);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QString old = m_tmp->filePath(QStringLiteral("old"));
        MakeBackup(*a, old); // bob an administrator, generation 1
        a->m_currentUser = 0;
        QVERIFY(a->SetCurrentUser(0));
        QVERIFY(a->RemoveUser(1)); // generation 2
        const QByteArray newest = ReadFile(UsersPath());
        QCOMPARE(ReadFile(a->KeptCopyPath()), newest);
        QByteArray broken = newest;
        broken[40] = char(broken.at(40) ^ 1);
        WriteBytes(UsersPath(), broken);

        auto store = Computer(computer);
        QVERIFY(store->RestoreOffered());
        QVERIFY(!store->RestoreAtLogin(old, QStringLiteral("bob"), QStringLiteral("Any1xx")));
        QCOMPARE(store->RestoreError(), QStringLiteral("The backup could not be restored: its users file (generation 1) is not the "
                                                       "newest one recorded (generation 2) or newer, and a restore cannot go "
                                                       "back past that one. Nothing was restored."));
        QCOMPARE(ReadFile(UsersPath()), broken);
        // The page's restore holds to the same, and the kept copy is offered instead.
        QVERIFY(!store->Restore(old));
        QCOMPARE(store->KeptCopyGeneration(), quint64(2));
        QVERIFY(!store->RestoreKeptAtLogin(QStringLiteral("bob"), QStringLiteral("Any1xx")));
        QVERIFY2(store->RestoreKeptAtLogin(QStringLiteral("admin"), QStringLiteral("Any1xx")), qPrintable(store->RestoreError()));
        QCOMPARE(store->StoreError(), QString());
        QCOMPARE(store->UsersGeneration(), quint64(Day1.toSecsSinceEpoch()) << 32);
        QCOMPARE(store->FindUserByName(QStringLiteral("bob")), 2); // in the removed list
        QCOMPARE(store->Login(QStringLiteral("bob"), QStringLiteral("Any1xx")), -1);
        QCOMPARE(Computer(computer == QLatin1String("a") ? QStringLiteral("new") : QStringLiteral("a"))->StoreError(), QString());
    }

    // Every write of the users file is recorded with the file it follows; one whose record
    // cannot be written is taken back and its caller learns why, as of every other unaudited
    // action. The copy the folder keeps is the newest file, and before a write the one it
    // replaces.
    void unrecordedWriteIsTakenBack()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QByteArray first = ReadFile(UsersPath());
        QVERIFY(a->AddUser(QStringLiteral("dora")));
        const QByteArray second = ReadFile(UsersPath());
        QCOMPARE(Texts(*a, Day1.date()),
                 QStringList({ QStringLiteral("Users file written: generation 1, SHA-256 %1, after none").arg(Sha256(first)),
                               QStringLiteral("Users file written: generation 2, SHA-256 %1, after SHA-256 %2")
                                   .arg(Sha256(second), Sha256(first)) }));
        QCOMPARE(ReadFile(a->KeptCopyPath()), second);
        // Today's chain cannot take a line: a folder stands in its place.
        const QString chain = a->AuditChainPath(Day1.date());
        QVERIFY(QFile::remove(chain) && QDir().mkdir(chain));
        QVERIFY(!a->AddUser(QStringLiteral("eve")));
        QVERIFY2(a->WriteError().startsWith(QLatin1String("The audit trail could not be written, so this was not done:\nUsers "
                                                          "file written: generation 3, SHA-256 "))
                     && a->WriteError().contains(QDir::toNativeSeparators(chain)),
                 qPrintable(a->WriteError()));
        QCOMPARE(ReadFile(UsersPath()), second);
        QCOMPARE(ReadFile(a->KeptCopyPath()), second);
        QCOMPARE(a->UsersGeneration(), quint64(2));
    }

    // A day that one computer found missing (its anchor names it) is written into the trail:
    // every other computer shows it, although the day line another computer wrote first names
    // the day before it.
    void findingsReachEveryComputer()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        auto b = Computer(QStringLiteral("b"));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        CClock::SetNow(Day1.addDays(1));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 2")));
        RemoveDay(Day1.date().addDays(1));
        CClock::SetNow(Day1.addDays(2));
        QVERIFY(b->AddAuditTrail(QStringLiteral("Login"))); // its day line names the first day
        QVERIFY(Computer(QStringLiteral("new"))->CheckAuditTrail().IsClean());
        // The computer that wrote the day opens the folder: what it finds goes into the trail.
        QCOMPARE(Computer(QStringLiteral("a"))->CheckAuditTrail().missing, QList<QDate>({ Day1.date().addDays(1) }));
        QCOMPARE(Texts(*a, Day1.date().addDays(2)).last(), QStringLiteral("Audit day missing: 2026-02-03"));
        for (const QString& computer : { QStringLiteral("b"), QStringLiteral("new") }) {
            QCOMPARE(Computer(computer)->CheckAuditTrail().missing, QList<QDate>({ Day1.date().addDays(1) }));
            QCOMPARE(Computer(computer)->VerifyAuditTrail(Day1.date().addDays(1)).state, AuditChain::Result::Broken);
        }
        // Carried on by the next day's line, should the day that records it go too.
        CClock::SetNow(Day1.addDays(3));
        QVERIFY(b->AddAuditTrail(QStringLiteral("Login")));
        RemoveDay(Day1.date().addDays(2));
        QVERIFY(Computer(QStringLiteral("new2"))->CheckAuditTrail().missing.contains(Day1.date().addDays(1)));
    }

    void keyLength_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("120 bits") << "00112233445566778899aabbccddee" << false;
        QTest::newRow("no hexadecimal number") << "0011223344556677889900112233445z" << false;
        QTest::newRow("128 bits") << "00112233445566778899aabbccddeeff" << true;
    }

    void keyLength()
    {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        SetKey(key);
        const auto store = Computer(QStringLiteral("a"));
        QCOMPARE(store->StoreError().isEmpty(), accepted);
        if (!accepted) {
            QVERIFY2(store->StoreError().contains(QLatin1String("\"[UserAdmin] key\""))
                         && store->StoreError().contains(QLatin1String("128 bits")),
                     qPrintable(store->StoreError()));
            QVERIFY(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }

    // Every loss has a way back that an administrator can take, on the computer that wrote the
    // folder (at the login, or from the page once logged in) and on one that was away; every
    // computer, one new to the folder too, then takes what came back, the restore is recorded
    // with both generations and who made it, every other computer tells its administrators
    // once, and an older users file put back without such a restore is still refused.
    void lossesHaveAWayBack_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("way");
        for (const char* loss : { "users file", "kept copy", "both", "a day", "whole folder" })
            for (const char* way : { "login", "page", "away" }) {
                // Neither loss refuses the users file: there is nothing to mend at the login.
                if ((qstrcmp(loss, "kept copy") == 0 || qstrcmp(loss, "a day") == 0) && qstrcmp(way, "login") == 0)
                    continue;
                QTest::addRow("%s lost, %s", loss, way) << QString::fromLatin1(loss) << QString::fromLatin1(way);
            }
    }

    void lossesHaveAWayBack()
    {
        QFETCH(QString, loss);
        QFETCH(QString, way);
        auto a = LabWeek();
        QVERIFY(a);
        const QByteArray backedUpUsers = ReadFile(BackupPath() + QStringLiteral("/ua.bin"));
        const QByteArray backedUpDay = ReadFile(BackupPath() + QLatin1Char('/') + AuditDays::DayFileName(Day1.date()).mid(1));
        QCOMPARE(UsersFile::Decode(backedUpUsers).generation, quint64(1));
        QCOMPARE(a->UsersGeneration(), quint64(3));
        if (loss == QLatin1String("users file") || loss == QLatin1String("both"))
            QVERIFY(QFile::remove(UsersPath()));
        if (loss == QLatin1String("kept copy") || loss == QLatin1String("both"))
            QVERIFY(QFile::remove(a->KeptCopyPath()));
        if (loss == QLatin1String("a day"))
            RemoveDay(Day1.date());
        if (loss == QLatin1String("whole folder")) {
            RemoveAllBut({});
            QVERIFY(QFile::remove(UsersPath()));
        }

        std::unique_ptr<CUserStore> restorer;
        if (way == QLatin1String("page")) {
            QCOMPARE(a->GetCurrentUserName(), QStringLiteral("admin"));
            QVERIFY2(a->Restore(BackupPath()), qPrintable(a->RestoreError()));
        } else {
            restorer = Computer(way == QLatin1String("away") ? QStringLiteral("w") : QStringLiteral("a"));
            QVERIFY2(WayBack(*restorer, QStringLiteral("admin")), qPrintable(restorer->RestoreError()));
        }
        const bool usersBack = loss == QLatin1String("users file") || loss == QLatin1String("both")
            || loss == QLatin1String("whole folder");
        // A backup older than the newest file recorded comes back only to mend the loss of both.
        const bool wentBack = loss == QLatin1String("both") || loss == QLatin1String("whole folder");
        // The computer that was away knew no newer file than the backup's when the whole folder
        // was gone.
        const quint64 recordedNewest = way == QLatin1String("away") && loss == QLatin1String("whole folder") ? 1 : 3;
        const auto restores = Starting(*Computer(QStringLiteral("a")), QStringLiteral("Users file restore: "));
        QCOMPARE(restores.size(), usersBack ? 1 : 0);
        if (wentBack) {
            QVERIFY2(QRegularExpression(QStringLiteral("^Users file restore: generation \\d+ from generation 1 of a backup, "
                                                       "the newest recorded being generation %1, by admin$").arg(recordedNewest))
                         .match(restores.value(0)).hasMatch(),
                     qPrintable(restores.value(0)));
        }
        if (loss == QLatin1String("a day")) {
            QCOMPARE(ReadFile(a->AuditFilePath(Day1.date())), backedUpDay);
            QCOMPARE(Computer(QStringLiteral("new"))->UsersGeneration(), quint64(3)); // the newer file was kept
        }

        // Every computer takes the folder as it came back; the administrators of the others are
        // told of the restore once.
        for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("w"), QStringLiteral("new") }) {
            const auto store = Computer(name);
            QVERIFY2(store->StoreError().isEmpty(), qPrintable(name + QStringLiteral(": ") + store->StoreError()));
            QVERIFY(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")) >= 0);
            // Only the backup brings bob back, an administrator then; dora came after it.
            QCOMPARE(store->Login(QStringLiteral("bob"), QStringLiteral("Any1xx")) >= 0, wentBack);
            QCOMPARE(store->FindUserByName(QStringLiteral("dora")) >= 0, !wentBack);
            const bool restoredHere = (way == QLatin1String("away") ? QStringLiteral("w") : QStringLiteral("a")) == name;
            // A computer new to the folder is told too; one that had seen generation 3 counts it
            // as the newest known, whatever the computer that restored knew.
            const QList<TrailRecords::Restore> notices = store->UnnoticedRestores();
            QCOMPARE(notices.size(), usersBack && !restoredHere ? 1 : 0);
            if (!notices.isEmpty())
                QCOMPARE(notices.first().administrator, QStringLiteral("admin"));
            if (!notices.isEmpty() && wentBack)
                QCOMPARE(notices.first().newest, name == QLatin1String("new") ? recordedNewest : quint64(3));
            store->MarkRestoresNoticed(notices);
            QVERIFY(Computer(name)->UnnoticedRestores().isEmpty());
        }
        if (loss != QLatin1String("whole folder")) // the days after the backup are gone for good
            QVERIFY(Computer(QStringLiteral("new"))->CheckAuditTrail().IsClean());

        // The kept copy comes back with the next write.
        auto after = Computer(QStringLiteral("a"));
        after->m_users[0].lastName = QStringLiteral("Rock");
        QVERIFY2(after->SaveUsers(after->m_usersFile), qPrintable(after->WriteError()));
        QCOMPARE(ReadFile(after->KeptCopyPath()), ReadFile(UsersPath()));

        // Going back without a restore stays refused, on every computer.
        WriteBytes(UsersPath(), backedUpUsers);
        for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("w"), QStringLiteral("new2") })
            QVERIFY2(!Computer(name)->StoreError().isEmpty(), qPrintable(name));
    }

    // A workstation whose key verifies nothing of the folder, or that has no key configured,
    // opens it read-only as often as it is started: nothing is written into the folder or its
    // anchors, its message names the key's place and offers no restore. Every honest computer
    // then verifies every day and finds nothing.
    void foreignKeyWritesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("another key") << "ffeeddccbbaa99887766554433221100";
        QTest::newRow("no key configured") << "";
        // The folder's own key, in a configuration file the program does not read: the message
        // says that, not that no key is configured.
        QTest::newRow("configuration file refused") << "refused";
    }

    void foreignKeyWritesNothing()
    {
        QFETCH(QString, key);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        CClock::SetNow(Day1.addDays(1));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
        const QMap<QString, QByteArray> before = FolderFiles();
        const QString backup = m_tmp->filePath(QStringLiteral("backup-x"));
        QVERIFY(QDir().mkpath(backup));

        const bool refused = key == QLatin1String("refused");
        if (refused)
            WriteBytes(CAppConfig::FilePath(), "[UserAdmin]\nkey=" + KeyHex.toLatin1() + "\n" + QByteArray(1024 * 1024, ';'));
        else
            SetKey(key);
        for (int start = 0; start < 3; ++start) {
            CClock::SetNow(Day1.addDays(1 + start));
            const auto x = Computer(QStringLiteral("x"));
            const QString error = x->StoreError();
            QVERIFY2(x->ReadOnly() && error.contains(QLatin1String("read-only"))
                         && error.contains(QLatin1String("\"[UserAdmin] key\""))
                         && error.contains(QDir::toNativeSeparators(CAppConfig::FilePath()))
                         && error.contains(refused         ? CAppConfig::RefusedText()
                                               : key.isEmpty() ? QStringLiteral("No user administration key is configured")
                                                               : QStringLiteral("is not the key of the folder"))
                         && !error.contains(QLatin1String("outside the program")),
                     qPrintable(error));
            QVERIFY(!x->RestoreOffered());
            QCOMPARE(x->Login(QStringLiteral("admin"), QStringLiteral("Any1xx")), -1);
            QVERIFY(!x->AddAuditTrail(QStringLiteral("Login failed: admin")));
            QVERIFY(!x->RecordTrailFindings(x->CheckAuditTrail()));
            QVERIFY(!x->Backup(backup));
            QVERIFY(!x->Restore(BackupPath()));
        }
        QCOMPARE(FolderFiles(), before);
        QVERIFY(QDir(backup).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(CSecretStore::Names(QString(), m_root + QStringLiteral("/anchors-x")).isEmpty());

        SetKey(KeyHex);
        for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("new") }) {
            const auto store = Computer(name);
            QVERIFY2(store->StoreError().isEmpty(), qPrintable(store->StoreError()));
            QVERIFY(store->CheckAuditTrail().IsClean());
            for (const QDate& day : AuditDays::DaysIn(m_dir))
                QCOMPARE(store->VerifyAuditTrail(day).state, AuditChain::Result::Intact);
            QVERIFY(Starting(*store, QStringLiteral("Audit day")).isEmpty());
        }
    }

    // A finding already in the trail is not written again, however often computers open the
    // folder: an older users file put back is refused once, and a day found broken once even
    // when the finding lies after the break in a day that is broken itself.
    void findingWrittenOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("an older users file put back") << "older";
        QTest::newRow("today's day broken before the finding") << "today";
    }

    void findingWrittenOnce()
    {
        QFETCH(QString, change);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QByteArray older = ReadFile(UsersPath());
        QVERIFY(a->AddUser(QStringLiteral("dora")));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
        QString finding;
        if (change == QLatin1String("older")) {
            WriteBytes(UsersPath(), older);
            finding = QStringLiteral("Users file refused: generation 1 is older than generation 2");
        } else {
            QByteArray edited = ReadFile(a->AuditFilePath(Day1.date()));
            edited.replace("Download: 1", "Download: 9");
            WriteBytes(a->AuditFilePath(Day1.date()), edited);
            finding = QStringLiteral("Audit day broken: 2026-02-02");
        }
        for (const QString& name : { QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("new"),
                                     QStringLiteral("c") })
            Computer(name);
        QCOMPARE(Count(*a, finding), 1);
    }
};

QTEST_MAIN(TestUserAdminFolder)
#include "tst_useradminfolder.moc"
