// The settings file a shared folder gives every workstation: what it overrides, the files it
// refuses and the way back from each, its lock, and a save that fails.
#include "tests/app/settingsstore.h"
#include "tests/fixtures/loginexits.h"

class TestSharedSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CheckOwnSettingsFolder(); }
    void init() { TestEnv::ResetSettings(); }

    void sharedFileOverridesPresentKeysOnly()
    {
        QTemporaryDir folder;
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                        { QStringLiteral("modeUAEnable"), 1 },
                        { QStringLiteral("modeRemoteFilePathUA"), 1 },
                        { QStringLiteral("filePathUA"), folder.path() },
                        { QStringLiteral("UserAdminLogoutTime"), 5 },
                        { QStringLiteral("modeWYNEnable"), 1 },
                        { QStringLiteral("modeCelsius"), true },
                        { QStringLiteral("curveWidth"), 2 },
                        { QStringLiteral("HomePath"), QStringLiteral("/local") },
                        { QStringLiteral("calCertFtpPass"), QStringLiteral("local-pass") },
                        { QStringLiteral("profilesCount"), 1 },
                        { QStringLiteral("profileName0"), QStringLiteral("Local") } });
        const QString sharedPath = folder.filePath(QStringLiteral(".settings.ini"));
        // Whoever can write the shared folder tries to switch access control off and to
        // plant credentials.
        StoreKeys(sharedPath, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                                { QStringLiteral("curveWidth"), 9 },
                                { QStringLiteral("HomePath"), QStringLiteral("/shared") },
                                { QStringLiteral("modeUAEnable"), 0 },
                                { QStringLiteral("modeRemoteFilePathUA"), 0 },
                                { QStringLiteral("filePathUA"), QStringLiteral("/elsewhere") },
                                { QStringLiteral("UserAdminLogoutTime"), 999 },
                                { QStringLiteral("calCertFtpPass"), QStringLiteral("planted") } },
                  false);
        Reparse(sharedPath);
        AppSettings s = Load();
        QCOMPARE(s.curveWidth, 9);
        QCOMPARE(s.HomePath, QStringLiteral("/shared"));
        QCOMPARE(s.modeWYNEnable, 1);     // missing from the file: the local value stays
        QVERIFY(s.modeCelsius);           // likewise
        QCOMPARE(s.profiles.size(), 1);   // likewise
        QCOMPARE(s.modeUAEnable, 1);
        QCOMPARE(s.modeRemoteFilePathUA, 1);
        QCOMPARE(s.filePathUA, folder.path());
        QCOMPARE(s.UserAdminLogoutTime, 5);
        QCOMPARE(s.calCertFtpPass, QStringLiteral("local-pass"));

        // The next save writes both stores, and no credential reaches either file.
        CFile file;
        file.SaveSettings(s);
        const QByteArray sharedBytes = FileBytes(sharedPath);
        QVERIFY(sharedBytes.contains("curveWidth=9"));
        QVERIFY(!sharedBytes.contains("planted"));
        QVERIFY(!sharedBytes.contains("calCertFtpPass"));
        QVERIFY(!FileBytes(PlatformPath()).contains("local-pass"));
        QCOMPARE(Load().calCertFtpPass, QStringLiteral("local-pass"));
    }

    // A settings file that cannot be one (larger than a settings file can be, or a named pipe,
    // which would hang the reader) is never parsed, by one check for both files. This computer's
    // file is set aside and the program starts with its defaults; the shared one, which the
    // other machines keep, is left as it is and this computer's settings are used. Each is said
    // once, the shared one with its audit entry.
    void unparsableSettingsFiles_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("why");
        const QString large = QStringLiteral("It is larger than 1024 kB, far more than a settings file holds.");
        const QString pipe = QStringLiteral("It is a named pipe, not a file.");
        QTest::newRow("this computer's file too large") << false << false << large;
        QTest::newRow("this computer's file a named pipe") << false << true << pipe;
        QTest::newRow("shared file too large") << true << false << large;
        QTest::newRow("shared file a named pipe") << true << true << pipe;
    }

    void unparsableSettingsFiles()
    {
        QFETCH(bool, shared);
        QFETCH(bool, pipe);
        QFETCH(QString, why);
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        const QString platformPath = PlatformPath();
        QCOMPARE(CFile::SettingsFolder() + QStringLiteral("/PemtoManager.conf"), platformPath);
        // The configuration file is found beside the store without parsing the store.
        QCOMPARE(CAppConfig::FilePath(), QFileInfo(platformPath).absolutePath() + QStringLiteral("/PemtoManagerConfig.ini"));
        const QString target = shared ? folder.filePath(QStringLiteral(".settings.ini")) : platformPath;
        QByteArray bytes = "[Settings]\nappVersion=1.26.02\ncurveWidth=9\n";
        while (bytes.size() <= 1024 * 1024)
            bytes += "; " + QByteArray(78, 'x') + "\n";
        QFile::remove(target);
        if (pipe)
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
        else
            TestEnv::WriteFile(target, bytes);
        CFile::TakeNotices();

        AppSettings s;
        CFile().LoadSettings(s);
        const QList<CFile::Notice> notices = CFile::TakeNotices();
        QCOMPARE(notices.size(), 1);
        if (shared) {
            QCOMPARE(s.curveWidth, 2);
            QCOMPARE(s.appVersion, QStringLiteral("1.26.02"));
            QCOMPARE(notices[0].text, QStringLiteral("The shared settings file %1 is not used: %2 This computer's own settings are used.")
                                          .arg(target, why));
            QCOMPARE(notices[0].auditText, QStringLiteral("Shared settings file not used: %1 %2").arg(target, why));
            QVERIFY(pipe ? CFileKind::Of(target) == CFileKind::Kind::Pipe : FileBytes(target) == bytes);
            // Saving does not parse it either, and says nothing new.
            CFile().SaveSettings(s);
            CFile().LoadSettings(s);
            QVERIFY(CFile::TakeNotices().isEmpty());
            QVERIFY(pipe ? CFileKind::Of(target) == CFileKind::Kind::Pipe : FileBytes(target) == bytes);
            return;
        }
        // A first run: nothing of the file was read.
        QVERIFY(s.appVersion.isEmpty());
        QCOMPARE(s.curveWidth, 0);
        QVERIFY(!QFileInfo::exists(target));
        const QStringList aside = QDir(QFileInfo(target).absolutePath()).entryList({ QStringLiteral("PemtoManager.conf.refused-*") }, QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), 1);
        const QString asidePath = QFileInfo(target).absolutePath() + QLatin1Char('/') + aside.first();
        QVERIFY(pipe ? CFileKind::Of(asidePath) == CFileKind::Kind::Pipe : FileBytes(asidePath) == bytes);
        QCOMPARE(notices[0].text, QStringLiteral("The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.")
                                      .arg(target, asidePath, why));
        QVERIFY(notices[0].auditText.isEmpty());
        QFile::remove(asidePath);
    }

    // The window says once what the settings store could not use, and a refused shared file
    // goes into the audit trail; later saves that meet the same file say nothing new.
    void refusedSharedFileIsShownOnceAndAudited()
    {
        CFakeDialogService dialogs;
        LoginExits ended([](int) {});
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        const QString target = folder.filePath(QStringLiteral(".settings.ini"));
        TestEnv::WriteFile(target, "[Settings]\nappVersion=1.26.02\n" + QByteArray(1024 * 1024, ';'));
        // A folder in use: a folder without users file has no trail to write into yet.
        {
            CUserStore users;
            users.OpenFolder(folder.path(), true);
            users.m_users[0].password = CUserStore::ProtectPassword(QStringLiteral("Admin-pass1"));
            QVERIFY(users.SaveUsers(users.m_usersFile));
        }
        CFile::TakeNotices();
        const QString text = QStringLiteral("The shared settings file %1 is not used: It is larger than 1024 kB, far more than a "
                                            "settings file holds. This computer's own settings are used.").arg(target);
        {
            MainWindow window;
            QTRY_COMPARE(dialogs.MessageTexts().count(text), 1);
            window.App()->m_file->SaveSettings(window.App()->m_settings);
            QTest::qWait(20);
            QCOMPARE(dialogs.MessageTexts().count(text), 1);
            QVERIFY(window.App()->m_userAdmin->ReadAuditTrail(QDate::currentDate())
                        .contains(QStringLiteral("Shared settings file not used: %1 It is larger").arg(target)));
        }
    }

    void unusableSharedFileKeepsLocalSettings_data()
    {
        QTest::addColumn<QString>("content"); // "-": no file at all
        QTest::newRow("missing") << "-";
        QTest::newRow("empty") << "";
        QTest::newRow("no version") << "[Settings]\ncurveWidth=9\n";
    }

    void unusableSharedFileKeepsLocalSettings()
    {
        QFETCH(QString, content);
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        if (content != QLatin1String("-")) {
            QFile f(folder.filePath(QStringLiteral(".settings.ini")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shared settings file .* local settings are used")));
        const AppSettings s = Load();
        QCOMPARE(s.appVersion, QString::fromLatin1(PemtoVersion)); // not a first run
        QVERIFY(!CSettings::IsFirstRun(s));
        QCOMPARE(s.curveWidth, 2);
    }

    // Serialized values ("@Variant(...)") that claim more than they hold. The settings class
    // sizes a list for the count a value claims before it reads one entry, for every value of
    // the file wherever it stands, so such a file is refused before it is parsed.
    void sharedFileWithAnOverclaimingValueIsRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A list (kind 9) of 16,777,216 values in five bytes.
        const QByteArray list = "\\0\\0\\0\\t\\x1\\0\\0\\0";
        QTest::newRow("legend position a huge list") << "plotLegendPosition=@Variant(" + list + ")";
        QTest::newRow("unknown key of another group") << "[Other]\nanything=@Variant(" + list + ")";
        QTest::newRow("'@' written as an escape") << "plotLegendPosition=\\x40Variant(" + list + ")";
        QTest::newRow("element of a list value") << "curveWidth=7, @Variant(" + list + ")";
        QTest::newRow("quoted, over two lines") << QByteArray("anything=\"@Variant(\\0\n\\0\\0\\t\\x1\\0\\0\\0)\"");
        QTest::newRow("inside a list of one") << "anything=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1" + list + ")";
        QTest::newRow("text list") << QByteArray("anything=@Variant(\\0\\0\\0\\v\\x1\\0\\0\\0)");
        QTest::newRow("map") << QByteArray("anything=@Variant(\\0\\0\\0\\b\\x1\\0\\0\\0)");
        // A polygon (kind 71) is a list of points: no settings file holds one.
        QTest::newRow("kind no settings file holds") << QByteArray("anything=@Variant(\\0\\0\\0G\\x1\\0\\0\\0)");
        QTest::newRow("date-time form") << QByteArray("anything=@DateTime(\\0\\0\\0\\t\\0\\x1\\0\\0\\0)");
        QTest::newRow("text longer than the value") << QByteArray("anything=@Variant(\\0\\0\\0\\n\\0\\0\\x1\\0)");
        QByteArray deep = "anything=@Variant(";
        for (int i = 0; i < 40; ++i)
            deep += "\\0\\0\\0\\t\\0\\0\\0\\x1";
        QTest::newRow("lists nested 40 deep") << deep + "\\0\\0\\0\\x2\\0\\0\\0\\0)";
    }

    void sharedFileWithAnOverclaimingValueIsRefused()
    {
        QFETCH(QByteArray, line);
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        const QString sharedPath = folder.filePath(QStringLiteral(".settings.ini"));
        const QByteArray content = QByteArray("[Settings]\nappVersion=") + PemtoVersion + "\ncurveWidth=9\n" + line + "\n";
        QFile f(sharedPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shared settings file .* is refused .*; the local settings are used")));
        AppSettings s = Load();
        QCOMPARE(s.curveWidth, 2);
        QCOMPARE(s.appVersion, QString::fromLatin1(PemtoVersion));

        // Saving does not parse it either: it stays as it is.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is refused .*; the shared settings were not saved")));
        s.curveWidth = 4;
        CFile().SaveSettings(s);
        QCOMPARE(FileBytes(sharedPath), content);
    }

    // What the program and the settings class write as serialized values is read as before.
    void sharedFileWithSerializedValuesThatFit()
    {
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        const QString sharedPath = folder.filePath(QStringLiteral(".settings.ini"));
        const QRectF legend(0.25, 0.5, 1.0 / 3, 0.4);
        StoreKeys(sharedPath,
                  { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                    { QStringLiteral("curveWidth"), 9 },
                    { QStringLiteral("plotLegendPosition"), legend },
                    { QStringLiteral("aList"), QVariantList { 1, QStringLiteral("two"), QVariantList { 3.5 } } },
                    { QStringLiteral("aMap"), QVariantMap { { QStringLiteral("k"), QByteArray("v\0w", 3) } } },
                    { QStringLiteral("aTime"), QDateTime(QDate(2026, 3, 1), QTime(12, 30), QTimeZone(3600)) },
                    { QStringLiteral("aColour"), QColor(10, 20, 30) },
                    { QStringLiteral("aText"), QStringLiteral("@Variant(\\0\\0\\0\\t\\x1\\0\\0\\0)") } },
                  false);
        Reparse(sharedPath);
        const QByteArray bytes = FileBytes(sharedPath);
        QVERIFY2(bytes.contains("@Variant(") && bytes.contains("@DateTime("), bytes.constData());

        const AppSettings s = Load();
        QCOMPARE(s.curveWidth, 9);
        QCOMPARE(s.plotLegendPosition, legend);
    }

    void sharedFileUnusedWithoutUserAdministration()
    {
        QTemporaryDir folder;
        const QString sharedPath = folder.filePath(QStringLiteral(".settings.ini"));
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                        { QStringLiteral("modeUAEnable"), 0 },
                        { QStringLiteral("modeRemoteFilePathUA"), 1 },
                        { QStringLiteral("filePathUA"), folder.path() },
                        { QStringLiteral("curveWidth"), 2 } });
        StoreKeys(sharedPath, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                                { QStringLiteral("curveWidth"), 9 } },
                  false);
        const QByteArray before = FileBytes(sharedPath);
        AppSettings s = Load();
        QCOMPARE(s.curveWidth, 2);
        QCOMPARE(s.modeRemoteFilePathUA, 0);
        s.curveWidth = 4;
        s.modeRemoteFilePathUA = 1; // even when switched on again while user administration is off
        CFile().SaveSettings(s);
        QCOMPARE(FileBytes(sharedPath), before);
    }

    void unreachableSharedFolderIsNotCreated()
    {
        QTemporaryDir folder;
        const QString gone = folder.filePath(QStringLiteral("share-not-mounted"));
        AppSettings s = FullRecord();
        s.modeUAEnable = 1;
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = gone;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be reached")));
        CFile().SaveSettings(s);
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(Load().curveWidth, s.curveWidth); // the local store was still written
    }

    // A save that cannot be written (a full settings folder, a full share, a store marked
    // read-only) says so with the store's file and the reason, leaves that file as it was, and is
    // announced once until a save succeeds again.
    void failedSaveIsAnnouncedOnce_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full local folder") << false << false;
        QTest::newRow("full shared folder") << true << false;
        QTest::newRow("read-only local store") << false << true;
    }

    void failedSaveIsAnnouncedOnce()
    {
        QFETCH(bool, shared);
        QFETCH(bool, readOnly);
        QTemporaryDir folder;
        AppSettings s = FullRecord();
        QString failing = PlatformPath();
        if (shared) {
            s.modeUAEnable = 1;
            s.modeRemoteFilePathUA = 1;
            s.filePathUA = folder.path();
            failing = folder.filePath(QStringLiteral(".settings.ini"));
            // Keys of another program make the shared file the larger one.
            TestEnv::WriteFile(failing, "[Other]\npad=" + QByteArray(20000, 'x') + "\n");
        }
        CFile file;
        QSignalSpy said(&file, &CFile::SettingsNotSaved);
        QVERIFY(file.SaveSettings(s));
        const QByteArray before = FileBytes(failing);
        const QFileDevice::Permissions permissions = QFile::permissions(failing);
        const qint64 room = readOnly ? qint64(1) << 40 : shared ? FileBytes(PlatformPath()).size() + 1000 : 100;
        const QString reason = qt_error_string(readOnly ? EACCES : EFBIG);
        const auto saveOnFullDisk = [&](QString* error) {
            if (readOnly)
                QFile::setPermissions(failing, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            const FileSizeLimit disk(room);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved to")));
            const bool saved = file.SaveSettings(s, error);
            QFile::setPermissions(failing, permissions);
            return saved;
        };
        s.curveWidth = 7;
        QString error;
        QVERIFY(!saveOnFullDisk(&error));
        QVERIFY(!saveOnFullDisk(nullptr));
        QCOMPARE(error, QDir::toNativeSeparators(failing) + QStringLiteral(": ") + reason);
        QCOMPARE(FileBytes(failing), before);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first(), QVariantList({ QDir::toNativeSeparators(failing), reason }));

        QVERIFY(file.SaveSettings(s));
        QCOMPARE(Load().curveWidth, 7);
        QVERIFY(!saveOnFullDisk(nullptr));
        QCOMPARE(said.size(), 2);
    }

    // The shared settings file's lock: one another computer holds is waited for a while, never
    // for good, and named; a stale one is taken over; a folder or a link in its place is
    // refused at once. The shared file itself is never followed out of the folder.
    void sharedSettingsLock_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("said");
        QTest::newRow("lock held by another computer") << "recent lock" << false
                                                       << "is held by PemtoManager on the computer lab-pc-7 (process 4242) since";
        QTest::newRow("lock left by another computer a minute ago") << "stale lock" << true << "";
        QTest::newRow("a folder in the lock's place") << "folder lock" << false << "cannot be used: It is a folder, not a file.";
        QTest::newRow("a link in the lock's place") << "linked lock" << false << "cannot be used: It is a symbolic link, not a file.";
        QTest::newRow("the shared file a link to a file outside") << "linked file" << false << "It is a symbolic link, not a file.";
    }

    void sharedSettingsLock()
    {
        QFETCH(QString, place);
        QFETCH(bool, saved);
        QFETCH(QString, said);
        QTemporaryDir folder;
        QTemporaryDir home;
        StoreSharedMode(folder.path());
        const QString file = folder.filePath(QStringLiteral(".settings.ini"));
        const QString lock = file + QStringLiteral(".lock");
        const QString outside = home.filePath(QStringLiteral("own.ini"));
        TestEnv::WriteFile(outside, "[Settings]\ncurveWidth=5\n");
        QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QFileDevice::Permissions mode = QFile::permissions(outside);
        if (place.endsWith(QLatin1String(" lock")) && place != QLatin1String("folder lock") && place != QLatin1String("linked lock")) {
            TestEnv::WriteFile(lock, "4242\nPemtoManager\nlab-pc-7\n\n\n");
            QFile stamp(lock);
            QVERIFY(stamp.open(QIODevice::ReadWrite));
            const qint64 ago = place == QLatin1String("recent lock") ? 1000 : 60000;
            QVERIFY(stamp.setFileTime(QDateTime::currentDateTime().addMSecs(-ago), QFileDevice::FileModificationTime));
        } else if (place == QLatin1String("folder lock")) {
            QVERIFY(QDir().mkdir(lock));
        } else if (place == QLatin1String("linked lock")) {
            QVERIFY(QFile::link(outside, lock));
        } else {
            QVERIFY(QFile::link(outside, file));
        }
        CFile::TakeNotices();
        AppSettings s = Load();
        if (place == QLatin1String("linked file")) {
            QCOMPARE(s.curveWidth, 2); // this computer's own, not the linked file's
            const QList<CFile::Notice> notices = CFile::TakeNotices();
            QVERIFY(std::any_of(notices.cbegin(), notices.cend(), [&](const CFile::Notice& n) { return n.text.contains(said); }));
        }
        s.curveWidth = 7;
        QString error;
        QElapsedTimer timer;
        timer.start();
        if (!saved)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved to")));
        QCOMPARE(CFile().SaveSettings(s, &error), saved);
        QCOMPARE(FileBytes(outside), QByteArray("[Settings]\ncurveWidth=5\n"));
        QCOMPARE(QFile::permissions(outside), mode);
        if (saved) {
            QVERIFY(FileBytes(file).contains("curveWidth=7"));
            QVERIFY(!QFileInfo::exists(lock));
            return;
        }
        QVERIFY2(error.contains(said), qPrintable(error));
        // Waited for a while when another holds it, at once otherwise, and never for good.
        QVERIFY(place == QLatin1String("recent lock") ? timer.elapsed() >= 4900 : timer.elapsed() < 1000);
        QVERIFY(timer.elapsed() < 10000);
        if (place != QLatin1String("linked file"))
            QVERIFY2(error.contains(QDir::toNativeSeparators(lock)), qPrintable(error));
        // What stood there stays.
        if (place.startsWith(QLatin1String("linked")))
            QVERIFY(QFileInfo(place == QLatin1String("linked file") ? file : lock).isSymLink());
        if (place == QLatin1String("folder lock"))
            QVERIFY(QFileInfo(lock).isDir());
    }
};

QTEST_MAIN(TestSharedSettings)
#include "tst_sharedsettings.moc"
