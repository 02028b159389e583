// The settings file as the program writes and reads it: every member through both stores,
// the read rules, the keys of profiles and templates, credentials never in clear.
#include "tests/app/settingsstore.h"

// Runs the settings code through whole save and load cycles and checks the resulting record, the
// key names and the raw bytes of the files. Many cases put hand-made keys into a store, call Load
// and look at the record; others save a FullRecord and examine what the save left behind.
// Table-driven cases take their rows from the slot of the same name ending in _data. The platform
// store is one location used throughout, so init resets it before each row. A store meant to be
// read needs an appVersion key, since without one the load counts as a first run and ignores the
// other keys.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots and skips the test functions if it fails, so
    // a failed check here ends the run before the first case writes to a store.
    void initTestCase() { CheckOwnSettingsFolder(); }
    // Qt Test calls init before each test function and again before each data row, so a key stored
    // by one row cannot satisfy the checks of the next.
    void init() { TestEnv::ResetSettings(); }

    // One full record goes out in a single save and comes back three ways: through Load, from the
    // shared file alone, and through Load again after a second save. The three comparisons are all
    // made against the same record, written.
    void roundTripThroughBothStores()
    {
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        AppSettings written = FullRecord();
        // Both switches at 1 and a folder in filePathUA make the save write a shared file besides
        // the platform store. The test does not build the file's path itself but asks
        // SharedSettingsPath for it with the same record.
        written.modeUAEnable = 1;
        written.modeRemoteFilePathUA = 1;
        written.filePathUA = shared.path();
        CFile file;
        file.SaveSettings(written);
        QCOMPARE(written.appVersion, QString::fromLatin1(PemtoVersion));

        const QString sharedPath = CFile::SharedSettingsPath(written);
        QVERIFY(QFileInfo::exists(sharedPath));
        // QSettings keeps the parsed contents of a path in memory and shares them between objects
        // on that path. Without a fresh parse a value could come back with its original type and
        // never have passed through the text of the file.
        Reparse(sharedPath);

        // The files hold text: what comes back is parsed, not the values just written.
        {
            QSettings platform(Org, App);
            // The string type is the proof that the value was parsed: a number still held in
            // memory would report a numeric type here.
            QCOMPARE(platform.value(QStringLiteral("Settings/prodStatus")).typeId(), int(QMetaType::QString));
            // 4294967295 is 2^32 - 1, a word with all 32 bits set. It has to be written as a
            // positive decimal; a signed write would leave -1 in the file.
            QCOMPARE(platform.value(QStringLiteral("Settings/loggerStatus")).toString(), QStringLiteral("4294967295"));
        }

        const AppSettings platform = Load();
        CompareStored(platform, written);

        // The shared file alone, read over an empty record, gives the same values except the
        // credentials and the access-control keys, which it never hands out.
        AppSettings fromShared;
        QSettings sharedStore(sharedPath, QSettings::IniFormat);
        file.ReadSettings(sharedStore, fromShared);
        // The false goes with the exception named above: the credentials are left out of this
        // comparison. The three checks that follow then confirm that the password, the switch and
        // the folder still have the values of an empty record, although the save was made with all
        // three set.
        CompareStored(fromShared, written, false);
        QVERIFY(fromShared.calCertFtpPass.isEmpty());
        QCOMPARE(fromShared.modeUAEnable, 0);
        QVERIFY(fromShared.filePathUA.isEmpty());

        // A second save of what was read changes nothing.
        AppSettings again = platform;
        file.SaveSettings(again);
        CompareStored(Load(), written);
    }

    // Each row stores one value under key and names the field to look at afterwards. Where stored
    // and expected differ, the row describes a conversion that the read has to make.
    void typesSurviveTheIniStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // 0x80000000 is 2147483648, one more than the largest signed int, so reading the text with
        // toInt would fail and give 0.
        QTest::newRow("bit 31 in prodStatus") << "prodStatus" << QVariant(0x80000000u) << "prodStatus" << QVariant(0x80000000u);
        QTest::newRow("all bits in loggerStatus") << "loggerStatus" << QVariant(0xFFFFFFFFu) << "loggerStatus" << QVariant(0xFFFFFFFFu);
        // The file holds the text -1, which does not parse as an unsigned number. The read has to
        // go through a signed value and keep its 32 bits: -1 becomes 0xFFFFFFFF.
        QTest::newRow("unsigned word once written as int") << "loggerStatus" << QVariant(-1) << "loggerStatus" << QVariant(0xFFFFFFFFu);
        // The top byte is the alpha value. The stored 0x12 is replaced by 0xFF while the other
        // three bytes, 345678, stay as they were.
        QTest::newRow("colour comes back opaque") << "curveColor" << QVariant(0x12345678u) << "curveColor" << QVariant(0xFF345678u);
        QTest::newRow("colour with bit 31") << "curveColor" << QVariant(0xFFFF0080u) << "curveColor" << QVariant(0xFFFF0080u);
        QTest::newRow("true") << "calRepAutoSync" << QVariant(true) << "calRepAutoSync" << QVariant(true);
        QTest::newRow("false") << "modeCelsius" << QVariant(false) << "modeCelsius" << QVariant(false);
        // 0x1FF is 511; the member keeps the low eight bits, 0xFF or 255. The value is cut, not
        // replaced by a default.
        QTest::newRow("narrow member keeps low bits") << "subFolder" << QVariant(0x1FF) << "subFolder" << QVariant(0xFF);
        // 0x18001 is 98305; without bit 16, worth 65536, it leaves 32769, which is 0x8001. The
        // result has its own top bit set, so the member must be read as unsigned.
        QTest::newRow("16-bit member keeps low bits") << "automtion" << QVariant(0x18001) << "automtion" << QVariant(0x8001);
        QTest::newRow("rectangle") << "plotLegendPosition" << QVariant(QRectF(0.25, 0.5, 1.0 / 3, 0.4)) << "plotLegendPosition" << QVariant(QRectF(0.25, 0.5, 1.0 / 3, 0.4));
        QTest::newRow("text in place of a rectangle") << "plotLegendPosition" << QVariant(QStringLiteral("left")) << "plotLegendPosition" << QVariant(QRectF(0.8, 0.0, 1.2, 0.4));
    }

    void typesSurviveTheIniStore()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        // ignoreMessage keeps the expected warning out of the log and also fails the row if the
        // warning does not come. It has to be registered before Load, which is where the text is
        // met.
        if (key == QLatin1String("plotLegendPosition") && stored.typeId() == QMetaType::QString)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("legend position")));
        // The version goes in with the tested key, because a store without appVersion is taken for
        // a first run and the key under test would not be read.
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) }, { key, stored } });
        const AppSettings s = Load();
        // Comparing as text lets a narrow member match the wider number in the table: the 16-bit
        // row gives 32769 on both sides, whatever integer type each side holds.
        QCOMPARE(Field(s, field).toString(), expected.toString());
    }

    // The rows give, per key, the value to store and the value the record must show. They sit at
    // the edges of the accepted ranges, so moving a limit by one makes a row fail.
    void readRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key is missing
        QTest::addColumn<QVariant>("expected");
        const QVariant missing;
        // The accepted delays run from 0 to 12. A missing key, -1 and 13 all give 12, the same as
        // the upper limit, so an unusable value is not clamped to the nearer end: -1 becomes 12,
        // not 0.
        QTest::newRow("startButtonDelay missing") << "startButtonDelay" << missing << QVariant(12);
        QTest::newRow("startButtonDelay -1") << "startButtonDelay" << QVariant(-1) << QVariant(12);
        QTest::newRow("startButtonDelay 13") << "startButtonDelay" << QVariant(13) << QVariant(12);
        // Converting this text to a number gives 0, which is itself an accepted delay. The reader
        // must look at whether the conversion succeeded, or the row would yield 0 in place of 12.
        QTest::newRow("startButtonDelay text") << "startButtonDelay" << QVariant(QStringLiteral("soon")) << QVariant(12);
        QTest::newRow("startButtonDelay 0") << "startButtonDelay" << QVariant(0) << QVariant(0);
        QTest::newRow("startButtonDelay 12") << "startButtonDelay" << QVariant(12) << QVariant(12);
        QTest::newRow("activation energy 0") << "mktActivationEvergy" << QVariant(0.0) << QVariant(83.1447);
        QTest::newRow("activation energy negative") << "mktActivationEvergy" << QVariant(-4.5) << QVariant(83.1447);
        QTest::newRow("activation energy missing") << "mktActivationEvergy" << missing << QVariant(83.1447);
        // Qt parses the text nan as a valid double, so a successful conversion is not enough.
        // Comparisons with it are false as well: a rule written as "use the default if the value
        // is <= 0" would let it through, while one that demands a value above 0 refuses it.
        QTest::newRow("activation energy not a number") << "mktActivationEvergy" << QVariant(QStringLiteral("nan")) << QVariant(83.1447);
        QTest::newRow("activation energy 80") << "mktActivationEvergy" << QVariant(80.0) << QVariant(80.0);
        // These two switches accept 0 and 1. Another number, such as the 2 here or the 7 below,
        // counts as off and not as on.
        QTest::newRow("modeTemplateEnable 2") << "modeTemplateEnable" << QVariant(2) << QVariant(0);
        QTest::newRow("modeTemplateEnable 1") << "modeTemplateEnable" << QVariant(1) << QVariant(1);
        QTest::newRow("modeUAEnable 7") << "modeUAEnable" << QVariant(7) << QVariant(0);
        QTest::newRow("modeUAEnable 1") << "modeUAEnable" << QVariant(1) << QVariant(1);
        // 15 comes back as 143, which is 15 + 128. 47 is 32 + 15 and stays as it is, and a missing
        // key counts as 0 and gives 128. The added bit thus depends on what the upper bits already
        // hold, while the low four bits are kept.
        QTest::newRow("dataStatus 15") << "dataStatus" << QVariant(15) << QVariant(143);
        QTest::newRow("dataStatus 47") << "dataStatus" << QVariant(47) << QVariant(47);
        QTest::newRow("dataStatus missing") << "dataStatus" << missing << QVariant(128);
        // A stored 0 is treated like a missing key and gives 3, unlike startButtonDelay, where 0
        // is a value of its own.
        QTest::newRow("logout time 0") << "UserAdminLogoutTime" << QVariant(0) << QVariant(3);
        QTest::newRow("logout time missing") << "UserAdminLogoutTime" << missing << QVariant(3);
        QTest::newRow("logout time 10") << "UserAdminLogoutTime" << QVariant(10) << QVariant(10);
        QTest::newRow("profilesCount 0") << "profiles" << QVariant(0) << QVariant(0);
        QTest::newRow("profilesCount -2") << "profiles" << QVariant(-2) << QVariant(0);
        QTest::newRow("profilesCount 3") << "profiles" << QVariant(3) << QVariant(3);
        // 2^40 does not fit an int. The expected -1 is no field value but a mark, which sends
        // readRules to its separate check of the upper bound.
        QTest::newRow("profilesCount far beyond the keys") << "profiles" << QVariant(qint64(1) << 40) << QVariant(-1);
    }

    void readRules()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QVariantMap keys { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) } };
        // The table calls these rows by the record's field, profiles, while the store holds the
        // number under profilesCount. In the other rows the field and the key have the same name.
        const QString storedKey = key == QLatin1String("profiles") ? QStringLiteral("profilesCount") : key;
        if (stored.isValid())
            keys.insert(storedKey, stored);
        // Three names are stored in every row. A count of 0 or -2 must therefore leave out names
        // that are there, 3 fits them exactly, and the huge count runs past them.
        for (int i = 0; i < 3; ++i)
            keys.insert(QStringLiteral("profileName%1").arg(i), QStringLiteral("P%1").arg(i));
        StoreKeys({}, keys);
        const AppSettings s = Load();
        if (expected.toInt() == -1) {
            // A damaged count is bounded (1000 profiles), and read quickly.
            QCOMPARE(s.profiles.size(), 1000);
            QCOMPARE(s.profiles[2].name, QStringLiteral("P2"));
            // Index 999 is the last entry under the bound. Names are stored for 0 to 2 only, so
            // the entries after them exist but are empty.
            QVERIFY(s.profiles[999].name.isEmpty());
            return;
        }
        QCOMPARE(Field(s, key).toString(), expected.toString());
        if (key == QLatin1String("profiles") && expected.toInt() == 3) {
            QCOMPARE(s.profiles[0].name, QStringLiteral("P0"));
            QCOMPARE(s.profiles[2].name, QStringLiteral("P2"));
            // Only names were stored, so the profile's missing id must read as empty and its
            // missing colour as black.
            QVERIFY(s.profiles[1].id.isEmpty());
            QCOMPARE(s.profiles[1].color, QColor(0, 0, 0));
        }
    }

    // The count alone decides how many profiles are read, however few keys the store holds.
    void profileCountIsNotBoundedByTheKeys()
    {
        // readRules stores names next to the count; here the count stands alone, and the three
        // profiles must still be made, each without a name.
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                        { QStringLiteral("profilesCount"), 3 } });
        const AppSettings s = Load();
        QCOMPARE(s.profiles.size(), 3);
        QVERIFY(s.profiles[2].name.isEmpty());
    }

    // Stores usable keys but no appVersion, and expects a record that still has its initial
    // values. IsFirstRun must recognise that record from the outside.
    void firstRunReadsNothingElse()
    {
        // Each stored value differs from the one expected below, so a key read by mistake shows
        // up: language 5 against 0, modeUAEnable 1 against 0, startButtonDelay 4 against 12,
        // dataStatus 15 against 0.
        StoreKeys({}, { { QStringLiteral("language"), 5 }, { QStringLiteral("dataStatus"), 15 },
                        { QStringLiteral("modeUAEnable"), 1 }, { QStringLiteral("startButtonDelay"), 4 } });
        const AppSettings s = Load();
        const AppSettings initial;
        QVERIFY(s.appVersion.isEmpty());
        QVERIFY(CSettings::IsFirstRun(s));
        QCOMPARE(s.language, 0);
        QCOMPARE(s.modeUAEnable, 0);
        QCOMPARE(s.startButtonDelay, 12);
        QCOMPARE(s.dataStatus, quint16(0));   // no end-of-read rule
        // With a version stored, two legend switches that are both off would turn this one on, as
        // legendNameRule shows. Here it stays off, so that rule is skipped too.
        QVERIFY(!s.showLegendSerial);
        QVERIFY(s.modeCelsius);
        QCOMPARE(s.plotLegendPosition, initial.plotLegendPosition);
        // The thirty buttons exist even when nothing is read, so code that indexes 0 to 29 works
        // on a first run as well.
        QCOMPARE(s.templateButtons.size(), 30);
    }

    void legendNameRule_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("expectedSerial");
        // The legend must show at least one of the two names. When both are off the serial is
        // switched on; as soon as one of them is on, both are left as stored.
        QTest::newRow("both false") << false << false << true;
        QTest::newRow("description only") << false << true << false;
        QTest::newRow("serial only") << true << false << true;
    }

    void legendNameRule()
    {
        QFETCH(bool, serial);
        QFETCH(bool, description);
        QFETCH(bool, expectedSerial);
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                        { QStringLiteral("showLegendSerial"), serial },
                        { QStringLiteral("showLegendDescription"), description } });
        const AppSettings s = Load();
        QCOMPARE(s.showLegendSerial, expectedSerial);
        QCOMPARE(s.showLegendDescription, description);
    }

    // The template keys are read when the switch is stored as 0 or 1, so even an "off" reads them.
    // A missing switch and a 2 both end as 0 in the record, yet their template keys stay unread:
    // the stored value decides, not the corrected one.
    void templateKeysFollowTheSwitch_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<bool>("read");
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("1") << QVariant(1) << true;
    }

    void templateKeysFollowTheSwitch()
    {
        QFETCH(QVariant, mode);
        QFETCH(bool, read);
        // Buttons 0 and 29 are the two ends of the thirty, and 30 is the first number past them.
        // The list must keep its size of 30 although a text for button 30 is stored.
        QVariantMap keys { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                           { QStringLiteral("templateButtonPass"), QStringLiteral("in-clear") },
                           { QStringLiteral("templateButtonText0"), QStringLiteral("First") },
                           { QStringLiteral("templateButtonEnable29"), 1 },
                           { QStringLiteral("templateButtonFile29"), QStringLiteral("/t/last.pmd") },
                           { QStringLiteral("templateButtonText30"), QStringLiteral("no such button") } };
        if (mode.isValid())
            keys.insert(QStringLiteral("modeTemplateEnable"), mode);
        StoreKeys({}, keys);
        const AppSettings s = Load();
        QCOMPARE(s.templateButtons.size(), 30);
        if (read) {
            QCOMPARE(s.templateButtons[0].text, QStringLiteral("First"));
            QCOMPARE(s.templateButtons[29].enabled, 1);
            QCOMPARE(s.templateButtons[29].file, QStringLiteral("/t/last.pmd"));
            QVERIFY(s.templateButtons[1].text.isEmpty());
            // A password found in clear is taken, but only ever held as a hash.
            QVERIFY(PasswordHash::IsHash(s.templateButtonPass));
            QVERIFY(PasswordHash::Check(QStringLiteral("in-clear"), s.templateButtonPass));
        } else {
            QVERIFY(s.templateButtons[0].text.isEmpty());
            QCOMPARE(s.templateButtons[29].enabled, 0);
            QVERIFY(s.templateButtonPass.isEmpty());
        }
    }

    // Writing is stricter than reading: a switch at 0 keeps the button keys out of the store,
    // whereas a stored 0 still lets existing ones be read. The same record is saved with the
    // switch off and then on, so the switch alone makes the difference.
    void templateKeysWrittenOnlyWhenOn()
    {
        AppSettings s = FullRecord();
        s.modeTemplateEnable = 0;
        CFile file;
        file.SaveSettings(s);
        {
            QSettings store(Org, App);
            QVERIFY(!store.contains(QStringLiteral("Settings/templateButtonText0")));
            // The switch itself is written even when it is off, so the next read finds a 0 and not
            // a missing key.
            QVERIFY(store.contains(QStringLiteral("Settings/modeTemplateEnable")));
        }
        s.modeTemplateEnable = 1;
        file.SaveSettings(s);
        QSettings store(Org, App);
        QCOMPARE(store.value(QStringLiteral("Settings/templateButtonText0")).toString(), QStringLiteral("Button 0"));
        QCOMPARE(store.value(QStringLiteral("Settings/templateButtonFile29")).toString(), QStringLiteral("/tmpl/29.pmd"));
        QVERIFY(!store.contains(QStringLiteral("Settings/templateButtonText30")));
    }

    // A store from the older version numbers the languages differently: 4 becomes 1, 0 becomes 3
    // and 9 becomes 0. 10 lies outside the renumbered values and passes through. The last row
    // applies the same rule to a language that comes from the shared file.
    void oldLanguageNumbering_data()
    {
        QTest::addColumn<bool>("sharedFile");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("4 is Danish") << false << 4 << 1;
        QTest::newRow("0 is English") << false << 0 << 3;
        QTest::newRow("9 is Chinese") << false << 9 << 0;
        QTest::newRow("10 stays") << false << 10 << 10;
        QTest::newRow("shared file, 4 is Danish") << true << 4 << 1;
    }

    void oldLanguageNumbering()
    {
        QFETCH(bool, sharedFile);
        QFETCH(int, stored);
        QFETCH(int, expected);
        QTemporaryDir folder;
        // The old version number marks the old numbering. curveWidth is there to show that the
        // other keys come through the renumbering unchanged.
        const QVariantMap old { { QStringLiteral("appVersion"), QStringLiteral("1.04.79") },
                                { QStringLiteral("language"), stored },
                                { QStringLiteral("curveWidth"), 7 } };
        QString sharedPath;
        if (sharedFile) {
            // The platform store has the current version and its own language, 6. The expected 1
            // can therefore only be the 4 of the shared file, renumbered; the other keys are what
            // leads the load to that file.
            StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                            { QStringLiteral("language"), 6 },
                            { QStringLiteral("modeUAEnable"), 1 },
                            { QStringLiteral("modeRemoteFilePathUA"), 1 },
                            { QStringLiteral("filePathUA"), folder.path() } });
            sharedPath = folder.filePath(QStringLiteral(".settings.ini"));
            StoreKeys(sharedPath, old, false);
            Reparse(sharedPath);
        } else {
            StoreKeys({}, old);
        }
        const AppSettings s = Load();
        QCOMPARE(s.language, expected);
        QCOMPARE(s.curveWidth, 7);

        // The store that held the old numbering was rewritten at once.
        const QString path = sharedFile ? sharedPath : PlatformPath();
        Reparse(path);
        const std::unique_ptr<QSettings> store(OpenStore(path, !sharedFile));
        // The version has to be rewritten together with the language. If the file kept 1.04.79
        // next to the new number 1, the next start would take that 1 for an old number and convert
        // it again.
        QCOMPARE(store->value(QStringLiteral("Settings/appVersion")).toString(), QString::fromLatin1(PemtoVersion));
        QCOMPARE(store->value(QStringLiteral("Settings/language")).toInt(), expected);
        // A second start does not renumber again.
        QCOMPARE(Load().language, expected);
    }

    // A key of the group written at the top level ("Settings\\curveWidth" before any section) is
    // a key of the group, as the settings class lists it: read alike from this computer's file
    // and from the shared one, the group's own line counting over it.
    void keysOfTheGroupWrittenAtTheTopLevel_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("this computer's file") << false;
        QTest::newRow("shared file") << true;
    }

    void keysOfTheGroupWrittenAtTheTopLevel()
    {
        QFETCH(bool, shared);
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        // textSize appears twice, 7 at the top level and 8 in the section, and the section's 8
        // must win. curveWidth appears only at the top level, so its 5 counts. Settings\a\b lies
        // one level deeper and is no direct key of the group; it must not disturb the read.
        const QByteArray bytes = "Settings\\curveWidth=5\nSettings\\textSize=7\nSettings\\a\\b=1\n[Settings]\n"
                                 "appVersion=" + QByteArray(PemtoVersion) + "\ntextSize=8\nmodeUAEnable=1\n"
                                 "modeRemoteFilePathUA=1\nfilePathUA=" + folder.path().toUtf8() + "\n";
        // In the first row these bytes replace the platform file that StoreSharedMode has just set
        // up. The test puts no shared file into the folder then, so the values must come from this
        // computer's file although the shared mode is on.
        TestEnv::WriteFile(shared ? folder.filePath(QStringLiteral(".settings.ini")) : PlatformPath(), bytes);
        const AppSettings s = Load();
        QCOMPARE(s.curveWidth, 5);
        QCOMPARE(s.textSize, 8);
    }

    // A value nested deep, on every path by which a file of ours is read or merged into: read
    // when the reader takes it (nested to its limit, or behind a doubled mark, where it is a
    // text), otherwise refused with the reason and a way on (a notice, the local settings,
    // defaults with the file set aside, the file as it was); never a crash. The profile file is
    // JSON: its values nest as deep as the toolkit's JSON reader takes them.
    void deepValuesOnEveryPath_data()
    {
        // Eight paths and four depths make 32 pairs, and leaving out one for the profile file
        // gives 31 rows. The doubled mark belongs to the settings text format and has no
        // counterpart in JSON.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("depth");
        for (const char* path : { "shared file", "local file at the start", "local file at a save", "calibration file",
                                  "calibration file saved over", "configuration file", "secrets file", "profile file" }) {
            for (const char* depth : { "to the limit", "one past the limit", "far past the limit",
                                       "far past, behind a doubled mark" }) {
                if (QByteArray(path) == "profile file" && QByteArray(depth).contains("doubled"))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(path), QLatin1String(depth))))
                    << QString::fromLatin1(path) << QString::fromLatin1(depth);
            }
        }
    }

    // Each branch puts the deep value into one kind of file and runs the real call on it. The flag
    // read then picks between two complete outcomes: the value is accepted without any message, or
    // the file is refused with the reason held in why.
    void deepValuesOnEveryPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, depth);
        using SettingsFileBuilder::NestedLists;
        const bool read = depth == QLatin1String("to the limit") || depth.contains(QLatin1String("doubled"));
        // MaxDepth + 1 lists are still accepted and MaxDepth + 2 are refused, so the two rows
        // differ by a single level. Both far rows use 40000 lists; behind the doubled mark these
        // are plain text, which is why that row counts as read.
        const int lists = depth == QLatin1String("to the limit") ? SettingsFormat::MaxDepth + 1
            : depth == QLatin1String("one past the limit")        ? SettingsFormat::MaxDepth + 2
                                                                  : 40000;
        const QByteArray deep = NestedLists(lists, depth.contains(QLatin1String("doubled")));
        const QString why = QStringLiteral("It holds serialized values nested too deeply.");
        const QByteArray version = QByteArray("appVersion=") + PemtoVersion + '\n';
        // A key the reader looks up, where one is looked up: the legend's place.
        const QByteArray looked = "plotLegendPosition";
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(CFile::SettingsFolder()));
        // The result is dropped on purpose: it clears notices from before, so the exact counts
        // further down concern this row alone.
        CFile::TakeNotices();

        if (path == QLatin1String("shared file")) {
            StoreSharedMode(folder.path());
            const QString shared = folder.filePath(QStringLiteral(".settings.ini"));
            TestEnv::WriteFile(shared, "[Settings]\n" + version + "curveWidth=9\n" + SettingsFileBuilder::Line(looked, deep));
            const AppSettings s = Load();
            // 9 stands only in the shared file. When that file is refused none of it is used, not
            // even the well-formed curveWidth line before the deep value, and the local 2 remains.
            QCOMPARE(s.curveWidth, read ? 9 : 2);
            const QList<CFile::Notice> notices = CFile::TakeNotices();
            if (read) {
                QVERIFY(notices.isEmpty());
            } else {
                QCOMPARE(notices.size(), 1);
                QCOMPARE(notices[0].text, QStringLiteral("The shared settings file %1 is not used: %2 This computer's own "
                                                         "settings are used.").arg(shared, why));
            }
        } else if (path.startsWith(QLatin1String("local file"))) {
            const bool atStart = path.endsWith(QLatin1String("start"));
            // At the start the deep value sits under a key that the reader looks up. At a save it
            // sits under a key unknown to the record, one that the save has to carry over from the
            // old file.
            const QByteArray bytes = "[Settings]\n" + version + "curveWidth=9\nlanguage=4\n"
                + SettingsFileBuilder::Line(atStart ? looked : "anything", deep);
            AppSettings s;
            if (atStart) {
                TestEnv::WriteFile(PlatformPath(), bytes);
                // As the program starts: the file looked at, the language read, the settings loaded.
                CFile::GuardSettingsStore();
                // The stored 4 counts as it is, since the file has the current version. If the
                // file was refused the answer is 3, and the load after it ends with an empty
                // appVersion, just like a first run.
                QCOMPARE(Language::ReadLanguageSetting(), read ? 4 : 3);
                CFile().LoadSettings(s);
                QCOMPARE(s.curveWidth, read ? 9 : 0);
                QCOMPARE(s.appVersion.isEmpty(), !read);
            } else {
                // The good store is loaded first and only then replaced by the deep bytes, as if
                // the file had changed while the program was running. The 5 set afterwards differs
                // from both the loaded 2 and the file's 9, so reading 5 back proves that the save
                // itself went through.
                StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                                { QStringLiteral("curveWidth"), 2 } });
                s = Load();
                TestEnv::WriteFile(PlatformPath(), bytes);
                s.curveWidth = 5;
                QVERIFY(CFile().SaveSettings(s));
                QCOMPARE(Load().curveWidth, 5);
                // What the file held besides the record stays in it, or beside it.
                QCOMPARE(FileBytes(PlatformPath()).contains("anything="), read);
            }
            const QList<CFile::Notice> notices = CFile::TakeNotices();
            const QStringList aside = QDir(CFile::SettingsFolder()).entryList({ QStringLiteral("PemtoManager.conf.refused-*") });
            if (read) {
                QVERIFY(notices.isEmpty());
                QVERIFY(aside.isEmpty());
            } else {
                QCOMPARE(aside.size(), 1);
                const QString asidePath = CFile::SettingsFolder() + QLatin1Char('/') + aside.first();
                // The refused file must be kept byte for byte under its new name, so nothing that
                // it held is lost when a new settings file takes its place.
                QCOMPARE(FileBytes(asidePath), bytes);
                QCOMPARE(notices.size(), 1);
                QCOMPARE(notices[0].text, QStringLiteral("The settings file %1 was not read and was set aside as %2: %3 The "
                                                         "program starts with its default settings.")
                                              .arg(PlatformPath(), asidePath, why));
                // The next row lists the same folder and expects either no such file or exactly
                // one, so this row removes its own.
                QFile::remove(asidePath);
            }
        } else if (path.startsWith(QLatin1String("calibration file"))) {
            AppSettings s;
            s.CalHomePath = folder.path();
            s.appVersion = QString::fromLatin1(PemtoVersion);
            // SaveCalibrationFile gets no path. It has to arrive at this file from CalHomePath and
            // the sensorId, so the name here must be the sensor's number with .ini.
            const QString file = folder.filePath(QStringLiteral("1M00042.ini"));
            const bool savedOver = path.endsWith(QLatin1String("saved over"));
            const QByteArray bytes = "[Settings]\nsensorId=1M00042\ncalNbPoint=1\ncalRef0=5\n"
                + SettingsFileBuilder::Line(savedOver ? "anything" : "calDate", deep);
            TestEnv::WriteFile(file, bytes);
            CFile cfile;
            QString error;
            if (savedOver) {
                s.calibrationData.sensorId = QStringLiteral("1M00042");
                s.calibrationData.temperature.ref[0] = 7;
                QCOMPARE(cfile.SaveCalibrationFile(s, false, nullptr, &error), read);
                QCOMPARE(error, read ? QString() : why);
                // The record's 7 replaces the file's 5 only when the old contents could be read.
                // Otherwise the save returns false and the file stays as it was, which is why the
                // line starting with anything= is expected in both outcomes.
                QCOMPARE(FileBytes(file).contains("calRef0=7"), read);
                QCOMPARE(FileBytes(file).contains("anything="), true);
            } else {
                QCOMPARE(cfile.ReadCalibrationFile(file, s, &error), read);
                // The sensorId line comes before the deep value in the file, yet a refused file
                // must leave it empty: the record takes nothing from a file that is read only in
                // part.
                QCOMPARE(s.calibrationData.sensorId, read ? QStringLiteral("1M00042") : QString());
                QCOMPARE(error, read ? QString() : QStringLiteral("The calibration file %1 is refused: %2").arg(file, why));
            }
        } else if (path == QLatin1String("configuration file")) {
            TestEnv::WriteFile(CAppConfig::FilePath(), "[Server]\nbaseUrl=https://127.0.0.1:4443/\n" + SettingsFileBuilder::Line("anything", deep));
            // A refused configuration gives an empty address, even though the baseUrl line itself
            // is well formed.
            QCOMPARE(CAppConfig::ServerBase(), read ? QUrl(QStringLiteral("https://127.0.0.1:4443/")) : QUrl());
        } else if (path == QLatin1String("secrets file")) {
            // A real secret is stored first, so the deep line is added to a file that the store
            // has written itself. Once the file is refused, the lookup gives an empty text and a
            // further Store fails with the reason, so a file that could not be read is not
            // replaced.
            QVERIFY(CSecretStore::Store(QStringLiteral("kept"), QStringLiteral("secret"), nullptr, folder.path()));
            const QString secrets = folder.filePath(QStringLiteral("PemtoSecrets.ini"));
            TestEnv::WriteFile(secrets, FileBytes(secrets) + SettingsFileBuilder::Line("anything", deep));
            QCOMPARE(CSecretStore::Load(QStringLiteral("kept"), folder.path()), read ? QStringLiteral("secret") : QString());
            QString error;
            QCOMPARE(CSecretStore::Store(QStringLiteral("other"), QStringLiteral("x"), &error, folder.path()), read);
            QCOMPARE(error, read ? QString() : why);
        } else {
            // [{"name":..., "x":[[...]]}]: the list and the profile are two levels of the depth.
            const int levels = depth == QLatin1String("to the limit") ? 1024 : depth == QLatin1String("one past the limit") ? 1025 : 500000;
            const QString file = folder.filePath(QStringLiteral("profiles.json"));
            // Two levels are already used up by the list and the profile, so 1024 levels need 1022
            // brackets here and 1025 need 1023. The row one past the limit differs from the
            // accepted one by a single pair.
            TestEnv::WriteFile(file, "[{\"name\":\"Fridge\",\"id\":\"FR1\",\"x\":" + QByteArray(levels - 2, '[')
                                         + QByteArray(levels - 2, ']') + "}]");
            QList<ProfileEntry> profiles;
            QString error;
            QCOMPARE(ProfileExchange::ReadFile(file, &profiles, &error), read);
            QCOMPARE(profiles.size(), read ? 1 : 0);
            QCOMPARE(error, read ? QString() : QStringLiteral("The file holds no valid JSON: too deeply nested document."));
        }
    }

    // The reader decodes a value as the settings class does: a "@ByteArray(...)" value shows
    // both sides, the bytes the class takes and those the reader takes.
    void checkDecodesValuesAsTheStoreDoes_data()
    {
        // There is no column for the expected value: QSettings reads the same bytes and its answer
        // is the measure. A new row only needs the raw text.
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("plain") << QByteArray("abc");
        QTest::newRow("named escapes") << QByteArray("\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\");
        QTest::newRow("hex, long and wrapping") << QByteArray("\\x41\\x0042\\x10043\\xZ\\x");
        // An octal escape can exceed a byte: \101 is 65, while \400 is already 256 and \1777777
        // goes beyond 16 bits. What remains of such a number has to agree with QSettings.
        QTest::newRow("octal") << QByteArray("\\101\\0\\7\\400\\1777777");
        QTest::newRow("unknown escape skipped") << QByteArray("a\\qb\\");
        QTest::newRow("UTF-8 and Latin-1") << QByteArray("\xc3\xa9\xe2\x82\xac\xff\x80x");
        // The two bytes C3 A9 form one character when they stand together. An escape between them
        // separates the halves, so a decoder that joins them across the escape would differ.
        QTest::newRow("UTF-8 cut by an escape") << QByteArray("\xc3\\n\xa9");
        QTest::newRow("quotes with commas and spaces") << QByteArray("\"a, b\" \"c\"  ");
        QTest::newRow("trailing spaces") << QByteArray("a b \t ");
        QTest::newRow("line continued") << QByteArray("a\\\nb\\\r\nc");
        QTest::newRow("quoted over lines") << QByteArray("\"a\nb=c\"d");
        QTest::newRow("comment after") << QByteArray("ab;cd");
        QTest::newRow("equals inside") << QByteArray("a=b");
    }

    void checkDecodesValuesAsTheStoreDoes()
    {
        QFETCH(QByteArray, value);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("values.ini"));
        // The same text is tried twice, as the whole value and as the second element of a list,
        // because commas, quotes and trailing spaces play a part in splitting lists.
        const QByteArray file = "[G]\none=@ByteArray(" + value + ")\ntwo=x, @ByteArray(" + value + ")\n";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        QSettings store(path, QSettings::IniFormat);
        SettingsFormat::Values values;
        QVERIFY(SettingsFormat::Parse(file, &values).isEmpty());

        // Gathers the byte arrays in order, from a single value or from inside a list, so that a
        // mismatch shows up as bytes. A value decoded to another type adds nothing here; the
        // comparisons of the whole values at the end cover that case.
        const auto bytesOf = [](const QVariantList& read) {
            QList<QByteArray> taken;
            for (const QVariant& v : read) {
                if (v.typeId() == QMetaType::QVariantList) {
                    for (const QVariant& element : v.toList())
                        if (element.typeId() == QMetaType::QByteArray)
                            taken.append(element.toByteArray());
                } else if (v.typeId() == QMetaType::QByteArray) {
                    taken.append(v.toByteArray());
                }
            }
            return taken;
        };
        const QList<QByteArray> taken = bytesOf({ store.value(QStringLiteral("G/one")), store.value(QStringLiteral("G/two")) });
        QCOMPARE(bytesOf({ values.value(QStringLiteral("G/one")), values.value(QStringLiteral("G/two")) }), taken);
        QCOMPARE(values.value(QStringLiteral("G/one")), store.value(QStringLiteral("G/one")));
        QCOMPARE(values.value(QStringLiteral("G/two")), store.value(QStringLiteral("G/two")));
    }

    void deletedProfilesStayDeleted()
    {
        QTemporaryDir folder;
        AppSettings s = FullRecord();
        s.modeUAEnable = 1;
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = folder.path();
        CFile file;
        file.SaveSettings(s);
        const QString sharedPath = CFile::SharedSettingsPath(s);

        // Removing the last and the first of three profiles moves the middle one from number 1 to
        // number 0. The keys numbered 1 and 2 then belong to nobody and must be gone from both
        // files after the save.
        s.profiles.removeLast();
        s.profiles.removeFirst();
        file.SaveSettings(s);
        for (const QString& path : { PlatformPath(), sharedPath }) {
            Reparse(path);
            const QByteArray bytes = FileBytes(path);
            QVERIFY2(!bytes.contains("profileName1") && !bytes.contains("profileColor2"), qPrintable(path));
        }
        AppSettings one = Load();
        QCOMPARE(one.profiles.size(), 1);
        // The comma in the name matters: in this text format an unquoted comma splits a value into
        // a list, so the name must be written in a way that brings it back whole.
        QCOMPARE(one.profiles[0].name, QStringLiteral("Warm, dry"));

        one.profiles.clear();
        file.SaveSettings(one);
        for (const QString& path : { PlatformPath(), sharedPath }) {
            Reparse(path);
            QVERIFY2(!FileBytes(path).contains("profileName"), qPrintable(path));
        }
        QVERIFY(Load().profiles.isEmpty());
        // Nor does the shared file bring them back.
        AppSettings fromShared = FullRecord();
        // The record starts with the profiles of FullRecord. Reading a file without profiles has
        // to empty that list; a read that only fills in the keys it finds would leave the old ones
        // standing.
        QSettings sharedStore(sharedPath, QSettings::IniFormat);
        file.ReadSettings(sharedStore, fromShared);
        QVERIFY(fromShared.profiles.isEmpty());
    }

    // A profile is read from the keys named with its number as the program writes it; keys
    // numbered otherwise belong to no profile.
    void profileKeysAreFoundByTheirExactNumber()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("shared.ini"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // A count of 5 gives the numbers 0 to 4. Of the names only profileName1 fits exactly: 01
        // and 03 have a leading zero, the others carry a plus sign, a space or a line break (%0A),
        // and number 5 lies past the count. Profiles 2, 3 and 4 still exist through their id,
        // colour and template file.
        out.write(QByteArray("[Settings]\nappVersion=") + PemtoVersion + "\nprofilesCount=5\nprofileName1=One\nprofileName01=Leading zero\n"
                  "profileID2=Two\nprofileName03=Three\nprofileColor3=255\nprofileName+4=Plus\nprofileName4%0A=Break\n"
                  "profileName 4=Space\nprofileTemplateFile4=/t/four.pmd\nprofileName5=Beyond the count\n");
        out.close();
        AppSettings s;
        QSettings store(path, QSettings::IniFormat);
        CFile().ReadSettings(store, s);
        QCOMPARE(s.profiles.size(), 5);
        const QStringList names { s.profiles[0].name, s.profiles[1].name, s.profiles[2].name,
                                  s.profiles[3].name, s.profiles[4].name };
        QCOMPARE(names, QStringList({ QString(), QStringLiteral("One"), QString(), QString(), QString() }));
        QVERIFY(s.profiles[0].id.isEmpty());
        QCOMPARE(s.profiles[0].color, QColor(0, 0, 0));
        QCOMPARE(s.profiles[2].id, QStringLiteral("Two"));
        // The stored 255 is 0x0000FF, so only the blue part is set.
        QCOMPARE(s.profiles[3].color, QColor(0, 0, 255));
        QCOMPARE(s.profiles[4].templateFile, QStringLiteral("/t/four.pmd"));
    }

    // Writing a list of two profiles removes every key of a profile numbered two or more, in
    // whatever way the number is written, and keeps the keys that are no profile's.
    void staleProfileKeysByTheirNumber()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("shared.ini"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // With two profiles written, numbers from 2 up are stale: 5, 007, 12 and even the
        // twenty-digit one, which exceeds 64 bits and must still count as large. 01 and the names
        // with 1 and line breaks have the number 1 and stay. The keys with X, with s, without a
        // number, with a minus, with an Arabic digit or with a capital P are not taken for a
        // profile's key.
        out.write(QByteArray("[Settings]\nappVersion=") + PemtoVersion + "\nprofilesCount=9\nprofileName0=A\nprofileName5=F\n"
                  "profileName007=H\nprofileName01=B again\nprofileNameX=kept\nprofileIDs=kept\n"
                  "profileName99999999999999999999=far\nprofileColor2=1\nprofileTemplateFile12=/t\n"
                  "profileName5%0A=line\nprofileName1%0A=line\nprofileName1%0A%0A=lines\nprofileName=none\n"
                  "profileName-1=minus\nprofileName%U0663=Arabic three\nProfileName4=other case\n");
        out.close();
        AppSettings s;
        s.profiles = { { QStringLiteral("A"), QStringLiteral("a"), QColor(1, 2, 3), QString() },
                       { QStringLiteral("B"), QStringLiteral("b"), QColor(4, 5, 6), QString() } };
        QSettings store(path, QSettings::IniFormat);
        CFile().WriteSettings(store, s);
        store.beginGroup(QStringLiteral("Settings"));
        QStringList profileKeys;
        for (const QString& key : store.childKeys()) {
            // The filter ignores case so that ProfileName4 appears in the list too; otherwise its
            // survival would go unchecked.
            if (key.startsWith(QLatin1String("profile"), Qt::CaseInsensitive))
                profileKeys.append(key);
        }
        QStringList expected { QStringLiteral("ProfileName4"), QStringLiteral("profileColor0"),
                               QStringLiteral("profileColor1"), QStringLiteral("profileID0"),
                               QStringLiteral("profileID1"), QStringLiteral("profileIDs"),
                               QStringLiteral("profileName"), QStringLiteral("profileName-1"),
                               QStringLiteral("profileName0"), QStringLiteral("profileName01"),
                               QStringLiteral("profileName1"), QStringLiteral("profileName1\n"),
                               QStringLiteral("profileName1\n\n"),
                               QStringLiteral("profileNameX"), QStringLiteral("profileName") + QChar(0x663),
                               QStringLiteral("profileTemplateFile0"), QStringLiteral("profileTemplateFile1"),
                               QStringLiteral("profilesCount") };
        // The lists are compared position by position, so the expected names are put into the
        // order in which the store lists its keys, with the capital P before the small one.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(profileKeys, expected);
        // profileName01 keeps its old text while profileName1 gets the new one: the two are
        // separate keys, and the write touches only the form that the program uses itself.
        QCOMPARE(store.value(QStringLiteral("profileName01")).toString(), QStringLiteral("B again"));
        QCOMPARE(store.value(QStringLiteral("profileName1")).toString(), QStringLiteral("B"));
    }

    void numberedKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << QByteArray("profileName") << 0 << QStringLiteral("profileName0");
        QTest::newRow("29") << QByteArray("templateButtonFile") << 29 << QStringLiteral("templateButtonFile29");
        QTest::newRow("999") << QByteArray("profileColor") << 999 << QStringLiteral("profileColor999");
        QTest::newRow("negative") << QByteArray("calRef") << -12 << QStringLiteral("calRef-12");
        QTest::newRow("largest") << QByteArray("k") << 2147483647 << QStringLiteral("k2147483647");
        // Written as a subtraction because 2147483648 does not fit an int. The row also catches a
        // conversion that negates the number first, which overflows for exactly this value.
        QTest::newRow("smallest") << QByteArray("k") << int(-2147483647 - 1) << QStringLiteral("k-2147483648");
        QTest::newRow("no name") << QByteArray("") << 7 << QStringLiteral("7");
    }

    void numberedKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(SettingsValue::Numbered(key.constData(), number), expected);
    }

    // An empty list leaves out even the count. A later read then finds no count and makes no
    // profiles.
    void noProfileKeysWithoutProfiles()
    {
        AppSettings s = FullRecord();
        s.profiles.clear();
        CFile().SaveSettings(s);
        QSettings store(Org, App);
        QVERIFY(!store.contains(QStringLiteral("Settings/profilesCount")));
    }

    void credentialsNeverInClear()
    {
        AppSettings s = FullRecord();
        CFile file;
        file.SaveSettings(s);
        const QByteArray settingsBytes = FileBytes(PlatformPath());
        QVERIFY(!settingsBytes.contains("certuser"));
        QVERIFY(!settingsBytes.contains("S3cr3t-FTP-pass"));
        // Neither the key nor the start of a hash may appear: the template password is kept out of
        // the settings file even in its hashed form.
        QVERIFY(!settingsBytes.contains("templateButtonPass"));
        QVERIFY(!settingsBytes.contains("pbkdf2"));
        const QDir folder(CSecretStore::Folder());
        // Hidden files are listed as well, since a name starting with a dot would otherwise escape
        // the check. The user name counts as a credential here, just like the password.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            const QByteArray bytes = FileBytes(folder.filePath(name));
            QVERIFY2(!bytes.contains("S3cr3t-FTP-pass") && !bytes.contains("certuser"), qPrintable(name));
        }
        const AppSettings back = Load();
        QCOMPARE(back.calCertFtpUser, QStringLiteral("certuser"));
        QCOMPARE(back.calCertFtpPass, QStringLiteral("S3cr3t-FTP-pass"));
        QVERIFY(PasswordHash::Check(QStringLiteral("tmpl-admin"), back.templateButtonPass));

        // A value found in clear is accepted and leaves the file at the next save.
        StoreKeys({}, { { QStringLiteral("calCertFtpPass"), QStringLiteral("typed-by-hand") } });
        AppSettings hand = Load();
        QCOMPARE(hand.calCertFtpPass, QStringLiteral("typed-by-hand"));
        file.SaveSettings(hand);
        QVERIFY(!FileBytes(PlatformPath()).contains("typed-by-hand"));
        // The save has removed the text from the settings file, so the password now has to come
        // from the secret store.
        QCOMPARE(Load().calCertFtpPass, QStringLiteral("typed-by-hand"));

        // A password put into the record in clear is hashed before it is stored; clearing the
        // credentials removes them.
        hand.templateButtonPass = QStringLiteral("new-admin");
        hand.calCertFtpPass.clear();
        file.SaveSettings(hand);
        // The hash replaces the clear text in the caller's own record too, so the program does not
        // go on holding the password that was typed.
        QVERIFY(PasswordHash::IsHash(hand.templateButtonPass));
        const AppSettings cleared = Load();
        QVERIFY(cleared.calCertFtpPass.isEmpty());
        QVERIFY(PasswordHash::Check(QStringLiteral("new-admin"), cleared.templateButtonPass));
        // Clearing must delete the entry; an empty value left in the store would still be reported
        // as contained.
        QVERIFY(!CSecretStore::Contains(QStringLiteral("calCertFtpPass")));
    }

    // Two hashes of the same password differ, so a password cannot be checked by making a new hash
    // and comparing the texts; Check has to use the stored one.
    void passwordHash()
    {
        const QString a = PasswordHash::Make(QStringLiteral("pässwörd"));
        const QString b = PasswordHash::Make(QStringLiteral("pässwörd"));
        QVERIFY(a != b); // salted
        QVERIFY(PasswordHash::Check(QStringLiteral("pässwörd"), a));
        QVERIFY(PasswordHash::Check(QStringLiteral("pässwörd"), b));
        QVERIFY(!PasswordHash::Check(QStringLiteral("passwörd"), a));
        QVERIFY(!PasswordHash::Check(QString(), a));
        // An empty password gives an empty text and not the hash of nothing, so "no password set"
        // can still be told from a set one.
        QVERIFY(PasswordHash::Make(QString()).isEmpty());
        QVERIFY(!a.contains(QStringLiteral("pässwörd")));
        // The wrong forms are an empty text, a clear password, a hash with a count of 1, one with
        // a huge count and a real hash cut short by four characters. section with index 3 takes
        // the fourth field of a real hash, so the huge-count row does have a genuine last field.
        for (const QString& bad : { QString(), QStringLiteral("pässwörd"), QStringLiteral("pbkdf2-sha256$1$AA==$AA=="),
                                    QStringLiteral("pbkdf2-sha256$999999999$c2FsdHNhbHQ=$") + a.section(QLatin1Char('$'), 3),
                                    a.left(a.size() - 4) }) {
            QVERIFY2(!PasswordHash::IsHash(bad), qPrintable(bad));
            QVERIFY(!PasswordHash::Check(QStringLiteral("pässwörd"), bad));
        }
    }

    // --- defaults and themes
};

// Supplies main, which creates the application object and runs the slots. The .moc file has to be
// included after it because a class with Q_OBJECT that is declared in a .cpp file has its
// generated code compiled here.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
