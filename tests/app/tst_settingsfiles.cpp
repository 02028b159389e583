// Every file of the settings format the program writes, read, changed and saved back with
// whatever else it holds: the lines it does not own stay as they stand, a text the format cannot
// carry as typed reads back as typed, and a file the program does not use is said where the
// user looks, with what follows from it said by its true cause.
#include "app/cuseradmin.h"
#include "tests/app/settingsstore.h"
#include "tests/fixtures/userlogindesk.h"

#include "server/cserverlink.h"
#include "useradmin/cuserstore.h"

namespace {

enum class Kind { Platform, Shared, Calibration, Secrets };

// The first whole header line of the file ends where the lines of its section begin.
QByteArray WithLinesAfterHeader(const QByteArray& file, const QByteArray& lines)
{
    const qsizetype header = file.indexOf('[');
    const qsizetype end = header < 0 ? -1 : file.indexOf('\n', header);
    if (end < 0)
        return lines + file;
    return file.left(end + 1) + lines + file.mid(end + 1);
}

// The keys whose values differ between two readings of a file.
QStringList Changed(const SettingsFormat::Values& before, const SettingsFormat::Values& after)
{
    QStringList keys;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            keys << it.key();
    }
    for (auto it = before.keyBegin(); it != before.keyEnd(); ++it) {
        if (!after.contains(*it))
            keys << *it;
    }
    keys.sort();
    return keys;
}

SettingsFormat::Values Read(const QString& path)
{
    SettingsFormat::Values values;
    const QString problem = SettingsFormat::ReadFile(path, &values);
    if (!problem.isEmpty())
        qWarning().noquote() << path << problem;
    return values;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSettingsFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString SharedFolder() const { return m_dir->filePath(QStringLiteral("shared")); }
    QString CalibrationFolder() const { return m_dir->filePath(QStringLiteral("cal")); }
    QString SecretsFolder() const { return m_dir->filePath(QStringLiteral("secrets")); }

    static CalibrationData Calibration()
    {
        CalibrationData c;
        c.sensorId = QStringLiteral("1S000123");
        c.calDate = QDate(2025, 3, 15);
        c.calDue = QDate(2026, 3, 15);
        c.temperature.nbPoint = 3;
        for (int i = 0; i < 3; ++i) {
            c.temperature.ref[i] = 10 * i;
            c.temperature.logg[i] = 10 * i + 0.5;
            c.temperature.coeff[i] = i + 1;
        }
        return c;
    }

    AppSettings CalibrationSettings() const
    {
        AppSettings s;
        s.CalHomePath = CalibrationFolder();
        return s;
    }

    // The file of the kind, as the program writes it; its path.
    QString Make(Kind kind)
    {
        switch (kind) {
        case Kind::Platform: {
            AppSettings s = FullRecord();
            if (!CFile().SaveSettings(s))
                return {};
            return PlatformPath();
        }
        case Kind::Shared: {
            QDir().mkpath(SharedFolder());
            StoreSharedMode(SharedFolder());
            AppSettings s = Load();
            s.prodDescription = QStringLiteral("Lot 1");
            if (!CFile().SaveSettings(s))
                return {};
            return SharedFolder() + QStringLiteral("/.settings.ini");
        }
        case Kind::Calibration: {
            QDir().mkpath(CalibrationFolder());
            AppSettings s = CalibrationSettings();
            s.calibrationData = Calibration();
            QString path;
            if (!CFile().SaveCalibrationFile(s, false, &path))
                return {};
            return path;
        }
        case Kind::Secrets:
            if (!CSecretStore::Store(QStringLiteral("first"), QStringLiteral("one"), nullptr, SecretsFolder()))
                return {};
            return CSecretStore::FilePath(SecretsFolder());
        }
        return {};
    }

    // Reads the file as the program does, changes one value and saves it as the program does.
    bool Change(Kind kind, const QString& path, const QString& value, QString* error)
    {
        switch (kind) {
        case Kind::Platform:
        case Kind::Shared: {
            AppSettings s = Load();
            s.prodDescription = value;
            return CFile().SaveSettings(s, error);
        }
        case Kind::Calibration: {
            AppSettings s = CalibrationSettings();
            if (!CFile().ReadCalibrationFile(path, s, error))
                return false;
            s.calibrationData.temperature.coeff[1] = value.toDouble();
            return CFile().SaveCalibrationFile(s, false, nullptr, error);
        }
        case Kind::Secrets:
            return CSecretStore::Store(QStringLiteral("second"), value, error, SecretsFolder());
        }
        return false;
    }

    // The changed value as the program reads it again.
    QString Reread(Kind kind, const QString& path)
    {
        switch (kind) {
        case Kind::Platform:
        case Kind::Shared:
            return Load().prodDescription;
        case Kind::Calibration: {
            AppSettings s = CalibrationSettings();
            QString error;
            if (!CFile().ReadCalibrationFile(path, s, &error))
                return error;
            return QString::number(s.calibrationData.temperature.coeff[1]);
        }
        case Kind::Secrets:
            return CSecretStore::Load(QStringLiteral("second"), SecretsFolder());
        }
        return {};
    }

private slots:
    void initTestCase() { CheckOwnSettingsFolder(); }
    void init()
    {
        TestEnv::ResetSettings();
        m_dir = std::make_unique<QTemporaryDir>();
        CFile::TakeNotices();
    }

    // Read once, write back always: a file the reader takes is saved over with one value
    // changed, and everything else it holds stays as it stands, the lines it does not own
    // included (comments, lines without a key, a header left open, keys no program sets). A
    // text the format cannot carry as typed (a byte order mark where it begins, a surrogate
    // without its pair) is stored so that it reads back as typed.
    void savedBackWithWhatElseTheFileHolds_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("lines");  // put after the file's first header
        QTest::addColumn<QByteArray>("atEnd");  // put at its end
        QTest::addColumn<QString>("value");     // typed into the changed setting
        const struct
        {
            const char* name;
            Kind kind;
            QString value;
        } kinds[] = {
            { "this computer's settings", Kind::Platform, QStringLiteral("Lot 2") },
            { "shared settings", Kind::Shared, QStringLiteral("Lot 2") },
            { "calibration file", Kind::Calibration, QStringLiteral("2.5") },
            { "protected store", Kind::Secrets, QStringLiteral("two") },
        };
        const struct
        {
            const char* name;
            QByteArray lines;
            QByteArray atEnd;
        } additions[] = {
            { "a comment", "; set by the lab, 2025\n", {} },
            { "a '#' comment", "# set by the lab, 2025\n", {} },
            { "a line without a key", "see the lab's notes\n", {} },
            { "a header left open", {}, "[Notes\nwho=lab 2\n" },
            { "a line of only =value", "=value\n", {} },
            { "keys with odd slashes", "/leading=1\ntrailing/=2\ndoubled//slash=3\n", {} },
        };
        for (const auto& k : kinds) {
            for (const auto& a : additions)
                QTest::addRow("%s, %s", k.name, a.name) << k.kind << a.lines << a.atEnd << k.value;
        }
        for (const auto& k : { kinds[0], kinds[1] }) {
            QTest::addRow("%s, a text that begins with a byte order mark", k.name)
                << k.kind << QByteArray() << QByteArray() << QString(QChar(0xFEFF)) + QStringLiteral("Lot 7");
            QTest::addRow("%s, a text with a lone surrogate", k.name)
                << k.kind << QByteArray() << QByteArray() << QStringLiteral("Lot ") + QChar(0xD800) + QStringLiteral("7");
        }
    }

    void savedBackWithWhatElseTheFileHolds()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, atEnd);
        QFETCH(QString, value);
        const QString path = Make(kind);
        QVERIFY(!path.isEmpty());
        const QByteArray written = FileBytes(path);
        QByteArray file = WithLinesAfterHeader(written, lines) + atEnd;
        TestEnv::WriteFile(path, file);
        const SettingsFormat::Values before = Read(path);
        QVERIFY(!before.isEmpty());

        QString error;
        QVERIFY2(Change(kind, path, value, &error), qPrintable(error));
        QCOMPARE(Reread(kind, path), value);
        // One value changed, every other as it was, and the lines of the file kept.
        const QByteArray saved = FileBytes(path);
        const QString changedKey = kind == Kind::Calibration ? QStringLiteral("Settings/calCoeff1")
            : kind == Kind::Secrets                          ? QStringLiteral("second")
                                                             : QStringLiteral("Settings/prodDescription");
        QCOMPARE(Changed(before, Read(path)), QStringList { changedKey });
        if (!lines.isEmpty())
            QVERIFY2(saved.contains(lines), saved.constData());
        if (!atEnd.isEmpty())
            QVERIFY2(saved.contains(atEnd), saved.constData());
        if (kind == Kind::Secrets)
            QCOMPARE(CSecretStore::Load(QStringLiteral("first"), SecretsFolder()), QStringLiteral("one"));
        // Nothing in all this is a notice.
        QCOMPARE(CFile::TakeNotices().size(), 0);
    }

    // A file the program does not use, or does not use as it stands, is said where the user
    // looks, naming the file and why, with a line for the audit trail; what follows from it
    // says that cause: a request to the server does not say that no server is configured, and
    // user administration does not say that no key is set. A shared file whose header is left
    // open is used, as every other settings file is.
    void unusedFilesAreSaid_data()
    {
        QTest::addColumn<QString>("file"); // "config", "secrets" or "shared"
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");  // empty: the file is used
        QByteArray large = "[Server]\nbaseUrl=https://server.invalid\n";
        while (large.size() <= 1024 * 1024)
            large += "; " + QByteArray(78, 'x') + "\n";
        // A list of 16,777,216 values in five bytes.
        const QByteArray claims = "v=@Variant(\\0\\0\\0\\t\\x1\\0\\0\\0)\n";
        const QString larger = QStringLiteral("It is larger than 1024 kB, far more than a settings file holds.");
        const QString claimsMore = QStringLiteral("A serialized value in it claims more than it holds.");
        QTest::newRow("configuration file too large") << "config" << large << larger;
        QTest::newRow("configuration file with a value that claims more")
            << "config" << "[Server]\nbaseUrl=https://server.invalid\n[Other]\n" + claims << claimsMore;
        QTest::newRow("protected store with a value that claims more") << "secrets" << "[General]\n" + claims << claimsMore;
        QTest::newRow("shared file without a version")
            << "shared" << QByteArray("[Settings]\ncurveWidth=9\n")
            << QStringLiteral("It holds no settings of this program (no \"appVersion\" under [Settings]).");
        QTest::newRow("shared file with a header left open")
            << "shared" << QByteArray("[Settings\nappVersion=1.26.02\ncurveWidth=9\n") << QString();
    }

    void unusedFilesAreSaid()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QDir().mkpath(SharedFolder());
        StoreSharedMode(SharedFolder());
        const QString path = file == QLatin1String("config") ? CAppConfig::FilePath()
            : file == QLatin1String("secrets")               ? CSecretStore::FilePath()
                                                             : SharedFolder() + QStringLiteral("/.settings.ini");
        TestEnv::WriteFile(path, bytes);
        CFile::TakeNotices();
        const AppSettings s = Load();
        const QList<CFile::Notice> notices = CFile::TakeNotices();
        if (why.isEmpty()) {
            QCOMPARE(notices.size(), 0);
            QCOMPARE(s.curveWidth, 9);
            return;
        }
        QCOMPARE(notices.size(), 1);
        const QString shown = QDir::toNativeSeparators(path);
        if (file == QLatin1String("config")) {
            QCOMPARE(notices[0].text, QStringLiteral("The configuration file %1 is not used: %2 The server, the cipher key and "
                                                     "the user administration key it sets are not known until it is put right.")
                                          .arg(shown, why));
            QCOMPARE(notices[0].auditText, QStringLiteral("Configuration file not used: %1 %2").arg(path, why));
            // A server asked for is not "not configured": the file is refused.
            QCOMPARE(CServerLink::NotConfiguredText(), notices[0].text);
        } else if (file == QLatin1String("secrets")) {
            QCOMPARE(notices[0].text, QStringLiteral("The protected store %1 is not used: %2 The credentials and keys kept "
                                                     "there are not known, and none can be kept until it is put right.")
                                          .arg(shown, why));
            QCOMPARE(notices[0].auditText, QStringLiteral("Protected store not used: %1 %2").arg(path, why));
            // User administration, which keeps its key there, says so too.
            CUserStore store;
            store.OpenFolder(m_dir->filePath(QStringLiteral("ua")), false);
            QVERIFY2(store.StoreError().startsWith(notices[0].text), qPrintable(store.StoreError()));
        } else {
            QCOMPARE(notices[0].text, QStringLiteral("The shared settings file %1 is not used: %2 This computer's own "
                                                     "settings are used.").arg(shown, why));
            QCOMPARE(notices[0].auditText, QStringLiteral("Shared settings file not used: %1 %2").arg(path, why));
            QCOMPARE(s.curveWidth, 2);
        }
        // Said once in a run: a save that meets the same file says nothing new.
        AppSettings again = s;
        CFile().SaveSettings(again);
        QCOMPARE(CFile::TakeNotices().size(), 0);
    }

    // The window shows a refused configuration file once, and its line goes into the audit
    // trail where user administration is on: on a first start, once the first administrator
    // has logged in and the trail exists (nothing is written into a folder without users).
    void refusedConfigurationIsShownAndAudited()
    {
        LoginDesk::Desk desk;
        QDir().mkpath(SharedFolder());
        StoreSharedMode(SharedFolder());
        // A polygon (kind 71), which no settings file holds. (Each notice is said once in a run.)
        TestEnv::WriteFile(CAppConfig::FilePath(), "[Server]\nbaseUrl=https://server.invalid\nv=@Variant(\\0\\0\\0G\\x1\\0\\0\\0)\n");
        CFile::TakeNotices();
        const QString text = QStringLiteral("The configuration file %1 is not used: It holds a serialized value of a kind "
                                            "that no settings file holds. The server, the cipher key and the user "
                                            "administration key it sets are not known until it is put right.")
                                 .arg(QDir::toNativeSeparators(CAppConfig::FilePath()));
        const QString audited = QStringLiteral("Configuration file not used: %1 It holds a serialized value").arg(CAppConfig::FilePath());
        const auto trailHolds = [&](CUserAdmin* users) { return users->ReadAuditTrail(QDate::currentDate()).contains(audited); };
        // The first administrator is made at the start's login, whose dialog runs the window's
        // events as a modal dialog does (the notice is said while it is open): the line waits
        // for the trail.
        desk.Login(QStringLiteral("admin"), QString(), [](CUserAdminPass*) { QCoreApplication::processEvents(); });
        desk.NewPassword(QString(), QStringLiteral("Abcde1"), QStringLiteral("Abcde1"));
        {
            MainWindow window;
            QTRY_VERIFY2(desk.dialogs.MessageTexts().count(text) == 1, qPrintable(desk.dialogs.MessageTexts().join(u'|')));
            QVERIFY(window.App()->m_userAdmin->m_currentUser >= 0);
            QVERIFY(trailHolds(window.App()->m_userAdmin));
            QVERIFY(window.App()->m_userAdmin->m_auditAtFirstLogin.isEmpty());
        }
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
