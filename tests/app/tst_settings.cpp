#include "app/programtitle.h"
#include "app/settings/appsettings.h"
#include "app/settings/cappconfig.h"
#include "app/settings/cfile.h"
#include "app/settings/language.h"
#include "useradmin/passwordhash.h"
#include "app/settings/settingsvalue.h"
#include "dialogs/widgets/csettings.h"
#include "platform/cfilekind.h"
#include "platform/csecretstore.h"
#include "platform/settingsformat.h"
#include "mainwindow/profileexchange.h"
#include "mainwindow/widgets/mainwindow.h"
#include "app/widgets/cmainapp.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/settingsfilebuilder.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/widgets/cuseradmin.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

const QString Org = QStringLiteral("Pemto");
const QString App = QStringLiteral("PemtoManager");

QString PlatformPath()
{
    return QSettings(Org, App).fileName();
}

// QSettings keeps a parsed copy of each file for the process, with the values still carrying
// the types they were written with. Moving the file's time makes the next store parse the text,
// as a new start of the program would.
void Reparse(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return;
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime earlier = QFileInfo(path).lastModified().addSecs(-3600);
    QVERIFY(file.setFileTime(earlier, QFileDevice::FileModificationTime));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSettings* OpenStore(const QString& path, bool platform)
{
    return platform ? new QSettings(Org, App) : new QSettings(path, QSettings::IniFormat);
}

// Writes keys of group "Settings" straight into a store, as another program or an earlier
// version would have left them.
void StoreKeys(const QString& path, const QVariantMap& keys, bool platform = true)
{
    const std::unique_ptr<QSettings> store(OpenStore(path, platform));
    store->beginGroup(QStringLiteral("Settings"));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        store->setValue(it.key(), it.value());
    store->endGroup();
    store->sync();
}

// A workstation in shared mode with the shared folder given, its own curve width 2.
void StoreSharedMode(const QString& folder)
{
    StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                    { QStringLiteral("modeUAEnable"), 1 },
                    { QStringLiteral("modeRemoteFilePathUA"), 1 },
                    { QStringLiteral("filePathUA"), folder },
                    { QStringLiteral("curveWidth"), 2 } });
}

AppSettings Load()
{
    Reparse(PlatformPath());
    AppSettings s;
    CFile file;
    file.LoadSettings(s);
    return s;
}

// A record in which every stored member differs from its initial value, with the values that
// an INI file easily gets wrong: bit 31 set, fractions, booleans, texts with commas and '@'.
AppSettings FullRecord()
{
    AppSettings s;
    s.HomePath = QStringLiteral("/data/Mess daten, 2024");
    s.language = 6;
    s.modeCelsius = false;
    s.timeZone = QStringLiteral("Europe/Rome");
    s.GMT = 0x18;
    s.subFolder = 0x91;
    s.automtion = 0xC0FF;
    s.autoSetTab = 2;
    s.curveWidth = 4;
    s.curveWidth2 = 5;
    s.curveColor = QColor(1, 2, 3);
    s.curveColor2 = QColor(250, 251, 252);
    s.alarmHHColor = QColor(255, 0, 1);
    s.alarmHColor = QColor(200, 100, 50);
    s.alarmLColor = QColor(10, 20, 30);
    s.alarmLLColor = QColor(0, 0, 254);
    s.alarmWidthHH = 7;
    s.alarmWidthH = 6;
    s.alarmWidthL = 5;
    s.alarmWidthLL = 4;
    s.alarmStyle = 2;
    s.backgroundColor = QColor(255, 255, 255);
    s.zoomFitToScreen = true;
    s.showTitle = true;
    s.showStatistics = true;
    s.showLegends = true;
    s.showStatisticsTable = true;
    s.showLegendSerial = false;
    s.showLegendDescription = true;
    s.textColor = QColor(9, 8, 7);
    s.textSize = 14;
    s.gridColor = QColor(76, 76, 76);
    s.gridWidth = 2;
    s.currentGraphTheme = 3;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.curveLogPdfWidth = 3;
    s.curveLog2PdfWidth = 4;
    s.logPdfAlarmColorHH = QColor(11, 12, 13);
    s.logPdfAlarmColorH = QColor(14, 15, 16);
    s.logPdfAlarmColorL = QColor(17, 18, 19);
    s.logPdfAlarmColorLL = QColor(20, 21, 22);
    s.logPdfAlarmWidthHH = 8;
    s.logPdfAlarmWidthH = 9;
    s.logPdfAlarmWidthL = 10;
    s.logPdfAlarmWidthLL = 11;
    s.prodPath = QStringLiteral("/prod");
    s.prodFirmwarePath = QStringLiteral("/prod/fw.pmf");
    s.prodDeviceName = QStringLiteral("p1LcdRi");
    s.prodStatus = 0x80000301u;
    s.prodDescriptionNumber = QStringLiteral("0042");
    s.prodVersion = QStringLiteral("1.23");
    s.prodNbRecMin = QStringLiteral("100");
    s.prodBattMin = QStringLiteral("2.9");
    s.prodNbReset = QStringLiteral("3");
    s.prodTempMin = QStringLiteral("-20.5");
    s.prodTempMax = QStringLiteral("40");
    s.prodHumMin = QStringLiteral("10");
    s.prodHumMax = QStringLiteral("90");
    s.prodTemplate = QStringLiteral("@template.pmd"); // '@' starts typed values in INI files
    s.prodDescription = QStringLiteral("Lot \"A\"; line 2");
    s.pdfstatus = 0x8005;
    s.dataStatus = 0x805F;
    s.csvSepIndex = 3;
    s.csvDecIndex = 1;
    s.mktActivationEvergy = 0.1 + 0.2 + 83; // no short decimal form
    s.startButtonDelay = 0;
    s.CalHomePath = QStringLiteral("/cal");
    s.calRepLoggerPath = QStringLiteral("/cal/loggers");
    s.calRepPdfPath = QStringLiteral("/cal/pdf");
    s.calRepRefFile = QStringLiteral("/cal/ref.txt");
    s.calRepRefFileHum = QStringLiteral("/cal/refhum.txt");
    s.calRepStability = 0.015;
    s.calRepNbPoints = 5;
    s.calRepAccuracy = 1.0 / 3.0;
    s.calRepStabilityHum = -0.0;
    s.calHumTmin = -40.125;
    s.calHumTmax = 1e-300;
    s.calRepNbPointsHum = 3;
    s.calRepAccuracyHum = 2.5;
    s.calRepAutoSync = true;
    s.calMergePathTemp = QStringLiteral("/m/t.ini");
    s.calMergePathHum = QStringLiteral("/m/h.ini");
    s.calMergePathFinal = QStringLiteral("/m/f.ini");
    s.flagSoundEnable = true;
    s.calCertServerAddress = QStringLiteral("ftp.example.invalid");
    s.calCertFtpUser = QStringLiteral("certuser");
    s.calCertFtpPass = QStringLiteral("S3cr3t-FTP-pass");
    s.flagAutoUpgradeDisable = true;
    s.flagItalianTimeZone = true;
    s.modeTemplateEnable = 1;
    s.templateButtonPass = PasswordHash::Make(QStringLiteral("tmpl-admin"));
    for (int i = 0; i < AppSettings::TemplateButtonCount; ++i) {
        s.templateButtons[i].enabled = i % 2;
        s.templateButtons[i].text = QStringLiteral("Button %1").arg(i);
        s.templateButtons[i].picture = QStringLiteral("/pict/%1.png").arg(i);
        s.templateButtons[i].file = QStringLiteral("/tmpl/%1.pmd").arg(i);
    }
    s.modeCalUpdateEnable = 1;
    s.modeCalDateUpdateEnable = 1;
    s.modeUserOffsetEnable = 1;
    s.modeUAEnable = 0;
    s.filePathUA = QStringLiteral("/ua");
    s.modeRemoteFilePathUA = 0;
    s.modeWYNEnable = 1;
    s.modeProfilesEnable = 1;
    s.plotLegendPosition = QRectF(0.123456789012345, 0.1, 1.1, 0.3333333333333333);
    s.plotLegendPositionLive = s.plotLegendPosition;
    s.UserAdminLogoutTime = 15;
    s.latestProdSerial1S = QStringLiteral("1S000123");
    s.latestProdSerial1M = QStringLiteral("1M000124");
    s.latestProdSerialLS = QStringLiteral("LS000125");
    s.latestProdSerialLM = QStringLiteral("LM000126");
    s.latestProdSerial2L = QStringLiteral("2L000127");
    s.flagCalAsFound = true;
    s.apparenceConfFrame = 2;
    s.loggerStatus = 0xFFFFFFFFu;
    s.profiles = { { QStringLiteral("Cold"), QStringLiteral("C-1"), QColor(0, 0, 255), QStringLiteral("/p/cold.pmd") },
                   { QStringLiteral("Warm, dry"), QStringLiteral("W-2"), QColor(255, 128, 0), QString() },
                   { QStringLiteral("Frozen"), QStringLiteral("F-3"), QColor(255, 255, 255), QStringLiteral("/p/f.pmd") } };
    return s;
}

// Compares every member that carries a key. The credentials and the access-control keys are
// compared only when asked, since the shared file does not carry them.
void CompareStored(const AppSettings& a, const AppSettings& b, bool personal = true)
{
#define SAME(m) QVERIFY2(a.m == b.m, #m)
    SAME(appVersion); SAME(HomePath); SAME(language); SAME(modeCelsius); SAME(timeZone); SAME(GMT);
    SAME(subFolder); SAME(automtion); SAME(autoSetTab); SAME(curveWidth); SAME(curveWidth2);
    SAME(curveColor); SAME(curveColor2); SAME(alarmHHColor); SAME(alarmHColor); SAME(alarmLColor);
    SAME(alarmLLColor); SAME(alarmWidthHH); SAME(alarmWidthH); SAME(alarmWidthL); SAME(alarmWidthLL);
    SAME(alarmStyle); SAME(backgroundColor); SAME(zoomFitToScreen); SAME(showTitle); SAME(showStatistics);
    SAME(showLegends); SAME(showStatisticsTable); SAME(showLegendSerial); SAME(showLegendDescription);
    SAME(textColor); SAME(textSize); SAME(gridColor); SAME(gridWidth); SAME(currentGraphTheme);
    SAME(curveLogPdfColor); SAME(curveLog2PdfColor); SAME(curveLogPdfWidth); SAME(curveLog2PdfWidth);
    SAME(logPdfAlarmColorHH); SAME(logPdfAlarmColorH); SAME(logPdfAlarmColorL); SAME(logPdfAlarmColorLL);
    SAME(logPdfAlarmWidthHH); SAME(logPdfAlarmWidthH); SAME(logPdfAlarmWidthL); SAME(logPdfAlarmWidthLL);
    SAME(prodPath); SAME(prodFirmwarePath); SAME(prodDeviceName); SAME(prodStatus); SAME(prodDescriptionNumber);
    SAME(prodVersion); SAME(prodNbRecMin); SAME(prodBattMin); SAME(prodNbReset); SAME(prodTempMin);
    SAME(prodTempMax); SAME(prodHumMin); SAME(prodHumMax); SAME(prodTemplate); SAME(prodDescription);
    SAME(pdfstatus); SAME(dataStatus); SAME(csvSepIndex); SAME(csvDecIndex); SAME(mktActivationEvergy);
    SAME(startButtonDelay); SAME(CalHomePath); SAME(calRepLoggerPath); SAME(calRepPdfPath);
    SAME(calRepRefFile); SAME(calRepRefFileHum); SAME(calRepStability); SAME(calRepNbPoints);
    SAME(calRepAccuracy); SAME(calRepStabilityHum); SAME(calHumTmin); SAME(calHumTmax);
    SAME(calRepNbPointsHum); SAME(calRepAccuracyHum); SAME(calRepAutoSync); SAME(calMergePathTemp);
    SAME(calMergePathHum); SAME(calMergePathFinal); SAME(flagSoundEnable); SAME(calCertServerAddress);
    SAME(flagAutoUpgradeDisable); SAME(flagItalianTimeZone); SAME(modeTemplateEnable);
    SAME(modeCalUpdateEnable); SAME(modeCalDateUpdateEnable); SAME(modeUserOffsetEnable);
    SAME(modeWYNEnable); SAME(modeProfilesEnable); SAME(plotLegendPosition); SAME(plotLegendPositionLive);
    SAME(latestProdSerial1S); SAME(latestProdSerial1M); SAME(latestProdSerialLS); SAME(latestProdSerialLM);
    SAME(latestProdSerial2L); SAME(flagCalAsFound); SAME(apparenceConfFrame); SAME(loggerStatus);
    if (personal) {
        SAME(calCertFtpUser); SAME(calCertFtpPass); SAME(templateButtonPass);
        SAME(modeUAEnable); SAME(filePathUA); SAME(modeRemoteFilePathUA); SAME(UserAdminLogoutTime);
    }
#undef SAME
    QCOMPARE(a.templateButtons.size(), b.templateButtons.size());
    for (int i = 0; i < a.templateButtons.size(); ++i) {
        QCOMPARE(a.templateButtons[i].enabled, b.templateButtons[i].enabled);
        QCOMPARE(a.templateButtons[i].text, b.templateButtons[i].text);
        QCOMPARE(a.templateButtons[i].picture, b.templateButtons[i].picture);
        QCOMPARE(a.templateButtons[i].file, b.templateButtons[i].file);
    }
    QCOMPARE(a.profiles.size(), b.profiles.size());
    for (int i = 0; i < a.profiles.size(); ++i) {
        QCOMPARE(a.profiles[i].name, b.profiles[i].name);
        QCOMPARE(a.profiles[i].id, b.profiles[i].id);
        QCOMPARE(a.profiles[i].color, b.profiles[i].color);
        QCOMPARE(a.profiles[i].templateFile, b.profiles[i].templateFile);
    }
}

// A record's field by name, for the rule tables.
QVariant Field(const AppSettings& s, const QString& name)
{
    if (name == QLatin1String("startButtonDelay")) return s.startButtonDelay;
    if (name == QLatin1String("mktActivationEvergy")) return s.mktActivationEvergy;
    if (name == QLatin1String("dataStatus")) return int(s.dataStatus);
    if (name == QLatin1String("modeUAEnable")) return s.modeUAEnable;
    if (name == QLatin1String("modeTemplateEnable")) return s.modeTemplateEnable;
    if (name == QLatin1String("subFolder")) return int(s.subFolder);
    if (name == QLatin1String("automtion")) return int(s.automtion);
    if (name == QLatin1String("prodStatus")) return s.prodStatus;
    if (name == QLatin1String("loggerStatus")) return s.loggerStatus;
    if (name == QLatin1String("curveColor")) return s.curveColor.rgba();
    if (name == QLatin1String("calRepAutoSync")) return s.calRepAutoSync;
    if (name == QLatin1String("modeCelsius")) return s.modeCelsius;
    if (name == QLatin1String("UserAdminLogoutTime")) return s.UserAdminLogoutTime;
    if (name == QLatin1String("plotLegendPosition")) return s.plotLegendPositionLive;
    if (name == QLatin1String("profiles")) return int(s.profiles.size());
    return {};
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Never the user's own settings: CTest gives every test a settings folder of its own.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty())
            QSKIP("Needs a settings folder of its own (XDG_CONFIG_HOME); run it through CTest.");
        QVERIFY(PlatformPath().startsWith(config));
    }

    void init() { TestEnv::ResetSettings(); }

    void roundTripThroughBothStores()
    {
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        AppSettings written = FullRecord();
        written.modeUAEnable = 1;
        written.modeRemoteFilePathUA = 1;
        written.filePathUA = shared.path();
        CFile file;
        file.SaveSettings(written);
        QCOMPARE(written.appVersion, QString::fromLatin1(PemtoVersion));

        const QString sharedPath = CFile::SharedSettingsPath(written);
        QVERIFY(QFileInfo::exists(sharedPath));
        Reparse(sharedPath);

        // The files hold text: what comes back is parsed, not the values just written.
        {
            QSettings platform(Org, App);
            QCOMPARE(platform.value(QStringLiteral("Settings/prodStatus")).typeId(), int(QMetaType::QString));
            QCOMPARE(platform.value(QStringLiteral("Settings/loggerStatus")).toString(), QStringLiteral("4294967295"));
        }

        const AppSettings platform = Load();
        CompareStored(platform, written);

        // The shared file alone, read over an empty record, gives the same values except the
        // credentials and the access-control keys, which it never hands out.
        AppSettings fromShared;
        QSettings sharedStore(sharedPath, QSettings::IniFormat);
        file.ReadSettings(sharedStore, fromShared);
        CompareStored(fromShared, written, false);
        QVERIFY(fromShared.calCertFtpPass.isEmpty());
        QCOMPARE(fromShared.modeUAEnable, 0);
        QVERIFY(fromShared.filePathUA.isEmpty());

        // A second save of what was read changes nothing.
        AppSettings again = platform;
        file.SaveSettings(again);
        CompareStored(Load(), written);
    }

    void typesSurviveTheIniStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("bit 31 in prodStatus") << "prodStatus" << QVariant(0x80000000u) << "prodStatus" << QVariant(0x80000000u);
        QTest::newRow("all bits in loggerStatus") << "loggerStatus" << QVariant(0xFFFFFFFFu) << "loggerStatus" << QVariant(0xFFFFFFFFu);
        QTest::newRow("unsigned word once written as int") << "loggerStatus" << QVariant(-1) << "loggerStatus" << QVariant(0xFFFFFFFFu);
        QTest::newRow("colour comes back opaque") << "curveColor" << QVariant(0x12345678u) << "curveColor" << QVariant(0xFF345678u);
        QTest::newRow("colour with bit 31") << "curveColor" << QVariant(0xFFFF0080u) << "curveColor" << QVariant(0xFFFF0080u);
        QTest::newRow("true") << "calRepAutoSync" << QVariant(true) << "calRepAutoSync" << QVariant(true);
        QTest::newRow("false") << "modeCelsius" << QVariant(false) << "modeCelsius" << QVariant(false);
        QTest::newRow("narrow member keeps low bits") << "subFolder" << QVariant(0x1FF) << "subFolder" << QVariant(0xFF);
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
        if (key == QLatin1String("plotLegendPosition") && stored.typeId() == QMetaType::QString)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("legend position")));
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) }, { key, stored } });
        const AppSettings s = Load();
        QCOMPARE(Field(s, field).toString(), expected.toString());
    }

    void readRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key is missing
        QTest::addColumn<QVariant>("expected");
        const QVariant missing;
        QTest::newRow("startButtonDelay missing") << "startButtonDelay" << missing << QVariant(12);
        QTest::newRow("startButtonDelay -1") << "startButtonDelay" << QVariant(-1) << QVariant(12);
        QTest::newRow("startButtonDelay 13") << "startButtonDelay" << QVariant(13) << QVariant(12);
        QTest::newRow("startButtonDelay text") << "startButtonDelay" << QVariant(QStringLiteral("soon")) << QVariant(12);
        QTest::newRow("startButtonDelay 0") << "startButtonDelay" << QVariant(0) << QVariant(0);
        QTest::newRow("startButtonDelay 12") << "startButtonDelay" << QVariant(12) << QVariant(12);
        QTest::newRow("activation energy 0") << "mktActivationEvergy" << QVariant(0.0) << QVariant(83.1447);
        QTest::newRow("activation energy negative") << "mktActivationEvergy" << QVariant(-4.5) << QVariant(83.1447);
        QTest::newRow("activation energy missing") << "mktActivationEvergy" << missing << QVariant(83.1447);
        QTest::newRow("activation energy not a number") << "mktActivationEvergy" << QVariant(QStringLiteral("nan")) << QVariant(83.1447);
        QTest::newRow("activation energy 80") << "mktActivationEvergy" << QVariant(80.0) << QVariant(80.0);
        QTest::newRow("modeTemplateEnable 2") << "modeTemplateEnable" << QVariant(2) << QVariant(0);
        QTest::newRow("modeTemplateEnable 1") << "modeTemplateEnable" << QVariant(1) << QVariant(1);
        QTest::newRow("modeUAEnable 7") << "modeUAEnable" << QVariant(7) << QVariant(0);
        QTest::newRow("modeUAEnable 1") << "modeUAEnable" << QVariant(1) << QVariant(1);
        QTest::newRow("dataStatus 15") << "dataStatus" << QVariant(15) << QVariant(143);
        QTest::newRow("dataStatus 47") << "dataStatus" << QVariant(47) << QVariant(47);
        QTest::newRow("dataStatus missing") << "dataStatus" << missing << QVariant(128);
        QTest::newRow("logout time 0") << "UserAdminLogoutTime" << QVariant(0) << QVariant(3);
        QTest::newRow("logout time missing") << "UserAdminLogoutTime" << missing << QVariant(3);
        QTest::newRow("logout time 10") << "UserAdminLogoutTime" << QVariant(10) << QVariant(10);
        QTest::newRow("profilesCount 0") << "profiles" << QVariant(0) << QVariant(0);
        QTest::newRow("profilesCount -2") << "profiles" << QVariant(-2) << QVariant(0);
        QTest::newRow("profilesCount 3") << "profiles" << QVariant(3) << QVariant(3);
        QTest::newRow("profilesCount far beyond the keys") << "profiles" << QVariant(qint64(1) << 40) << QVariant(-1);
    }

    void readRules()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QVariantMap keys { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) } };
        const QString storedKey = key == QLatin1String("profiles") ? QStringLiteral("profilesCount") : key;
        if (stored.isValid())
            keys.insert(storedKey, stored);
        for (int i = 0; i < 3; ++i)
            keys.insert(QStringLiteral("profileName%1").arg(i), QStringLiteral("P%1").arg(i));
        StoreKeys({}, keys);
        const AppSettings s = Load();
        if (expected.toInt() == -1) {
            // A damaged count is bounded (1000 profiles), and read quickly.
            QCOMPARE(s.profiles.size(), 1000);
            QCOMPARE(s.profiles[2].name, QStringLiteral("P2"));
            QVERIFY(s.profiles[999].name.isEmpty());
            return;
        }
        QCOMPARE(Field(s, key).toString(), expected.toString());
        if (key == QLatin1String("profiles") && expected.toInt() == 3) {
            QCOMPARE(s.profiles[0].name, QStringLiteral("P0"));
            QCOMPARE(s.profiles[2].name, QStringLiteral("P2"));
            QVERIFY(s.profiles[1].id.isEmpty());
            QCOMPARE(s.profiles[1].color, QColor(0, 0, 0));
        }
    }

    // The count alone decides how many profiles are read, however few keys the store holds.
    void profileCountIsNotBoundedByTheKeys()
    {
        StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                        { QStringLiteral("profilesCount"), 3 } });
        const AppSettings s = Load();
        QCOMPARE(s.profiles.size(), 3);
        QVERIFY(s.profiles[2].name.isEmpty());
    }

    void firstRunReadsNothingElse()
    {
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
        QVERIFY(!s.showLegendSerial);
        QVERIFY(s.modeCelsius);
        QCOMPARE(s.plotLegendPosition, initial.plotLegendPosition);
        QCOMPARE(s.templateButtons.size(), 30);
    }

    void legendNameRule_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("expectedSerial");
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

    void templateKeysWrittenOnlyWhenOn()
    {
        AppSettings s = FullRecord();
        s.modeTemplateEnable = 0;
        CFile file;
        file.SaveSettings(s);
        {
            QSettings store(Org, App);
            QVERIFY(!store.contains(QStringLiteral("Settings/templateButtonText0")));
            QVERIFY(store.contains(QStringLiteral("Settings/modeTemplateEnable")));
        }
        s.modeTemplateEnable = 1;
        file.SaveSettings(s);
        QSettings store(Org, App);
        QCOMPARE(store.value(QStringLiteral("Settings/templateButtonText0")).toString(), QStringLiteral("Button 0"));
        QCOMPARE(store.value(QStringLiteral("Settings/templateButtonFile29")).toString(), QStringLiteral("/tmpl/29.pmd"));
        QVERIFY(!store.contains(QStringLiteral("Settings/templateButtonText30")));
    }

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
        const QVariantMap old { { QStringLiteral("appVersion"), QStringLiteral("1.04.79") },
                                { QStringLiteral("language"), stored },
                                { QStringLiteral("curveWidth"), 7 } };
        QString sharedPath;
        if (sharedFile) {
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
        QCOMPARE(store->value(QStringLiteral("Settings/appVersion")).toString(), QString::fromLatin1(PemtoVersion));
        QCOMPARE(store->value(QStringLiteral("Settings/language")).toInt(), expected);
        // A second start does not renumber again.
        QCOMPARE(Load().language, expected);
    }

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
        MainWindow::SetLoginExitHandler([](int) {});
        QTemporaryDir folder;
        StoreSharedMode(folder.path());
        const QString target = folder.filePath(QStringLiteral(".settings.ini"));
        TestEnv::WriteFile(target, "[Settings]\nappVersion=1.26.02\n" + QByteArray(1024 * 1024, ';'));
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
        MainWindow::SetLoginExitHandler(nullptr);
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
        const QByteArray bytes = "Settings\\curveWidth=5\nSettings\\textSize=7\nSettings\\a\\b=1\n[Settings]\n"
                                 "appVersion=" + QByteArray(PemtoVersion) + "\ntextSize=8\nmodeUAEnable=1\n"
                                 "modeRemoteFilePathUA=1\nfilePathUA=" + folder.path().toUtf8() + "\n";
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

    void deepValuesOnEveryPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, depth);
        using SettingsFileBuilder::NestedLists;
        const bool read = depth == QLatin1String("to the limit") || depth.contains(QLatin1String("doubled"));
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
        CFile::TakeNotices();

        if (path == QLatin1String("shared file")) {
            StoreSharedMode(folder.path());
            const QString shared = folder.filePath(QStringLiteral(".settings.ini"));
            TestEnv::WriteFile(shared, "[Settings]\n" + version + "curveWidth=9\n" + SettingsFileBuilder::Line(looked, deep));
            const AppSettings s = Load();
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
            const QByteArray bytes = "[Settings]\n" + version + "curveWidth=9\nlanguage=4\n"
                + SettingsFileBuilder::Line(atStart ? looked : "anything", deep);
            AppSettings s;
            if (atStart) {
                TestEnv::WriteFile(PlatformPath(), bytes);
                // As the program starts: the file looked at, the language read, the settings loaded.
                CFile::GuardSettingsStore();
                QCOMPARE(Language::ReadLanguageSetting(), read ? 4 : 3);
                CFile().LoadSettings(s);
                QCOMPARE(s.curveWidth, read ? 9 : 0);
                QCOMPARE(s.appVersion.isEmpty(), !read);
            } else {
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
                QCOMPARE(FileBytes(asidePath), bytes);
                QCOMPARE(notices.size(), 1);
                QCOMPARE(notices[0].text, QStringLiteral("The settings file %1 was not read and was set aside as %2: %3 The "
                                                         "program starts with its default settings.")
                                              .arg(PlatformPath(), asidePath, why));
                QFile::remove(asidePath);
            }
        } else if (path.startsWith(QLatin1String("calibration file"))) {
            AppSettings s;
            s.CalHomePath = folder.path();
            s.appVersion = QString::fromLatin1(PemtoVersion);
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
                QCOMPARE(FileBytes(file).contains("calRef0=7"), read);
                QCOMPARE(FileBytes(file).contains("anything="), true);
            } else {
                QCOMPARE(cfile.ReadCalibrationFile(file, s, &error), read);
                QCOMPARE(s.calibrationData.sensorId, read ? QStringLiteral("1M00042") : QString());
                QCOMPARE(error, read ? QString() : QStringLiteral("The calibration file %1 is refused: %2").arg(file, why));
            }
        } else if (path == QLatin1String("configuration file")) {
            TestEnv::WriteFile(CAppConfig::FilePath(), "[Server]\nbaseUrl=https://127.0.0.1:4443/\n" + SettingsFileBuilder::Line("anything", deep));
            QCOMPARE(CAppConfig::ServerBase(), read ? QUrl(QStringLiteral("https://127.0.0.1:4443/")) : QUrl());
        } else if (path == QLatin1String("secrets file")) {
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
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("plain") << QByteArray("abc");
        QTest::newRow("named escapes") << QByteArray("\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\");
        QTest::newRow("hex, long and wrapping") << QByteArray("\\x41\\x0042\\x10043\\xZ\\x");
        QTest::newRow("octal") << QByteArray("\\101\\0\\7\\400\\1777777");
        QTest::newRow("unknown escape skipped") << QByteArray("a\\qb\\");
        QTest::newRow("UTF-8 and Latin-1") << QByteArray("\xc3\xa9\xe2\x82\xac\xff\x80x");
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
        const QByteArray file = "[G]\none=@ByteArray(" + value + ")\ntwo=x, @ByteArray(" + value + ")\n";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        QSettings store(path, QSettings::IniFormat);
        SettingsFormat::Values values;
        QVERIFY(SettingsFormat::Parse(file, &values).isEmpty());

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
        std::sort(expected.begin(), expected.end());
        QCOMPARE(profileKeys, expected);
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
        QVERIFY(!settingsBytes.contains("templateButtonPass"));
        QVERIFY(!settingsBytes.contains("pbkdf2"));
        const QDir folder(CSecretStore::Folder());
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
        QCOMPARE(Load().calCertFtpPass, QStringLiteral("typed-by-hand"));

        // A password put into the record in clear is hashed before it is stored; clearing the
        // credentials removes them.
        hand.templateButtonPass = QStringLiteral("new-admin");
        hand.calCertFtpPass.clear();
        file.SaveSettings(hand);
        QVERIFY(PasswordHash::IsHash(hand.templateButtonPass));
        const AppSettings cleared = Load();
        QVERIFY(cleared.calCertFtpPass.isEmpty());
        QVERIFY(PasswordHash::Check(QStringLiteral("new-admin"), cleared.templateButtonPass));
        QVERIFY(!CSecretStore::Contains(QStringLiteral("calCertFtpPass")));
    }

    void passwordHash()
    {
        const QString a = PasswordHash::Make(QStringLiteral("pässwörd"));
        const QString b = PasswordHash::Make(QStringLiteral("pässwörd"));
        QVERIFY(a != b); // salted
        QVERIFY(PasswordHash::Check(QStringLiteral("pässwörd"), a));
        QVERIFY(PasswordHash::Check(QStringLiteral("pässwörd"), b));
        QVERIFY(!PasswordHash::Check(QStringLiteral("passwörd"), a));
        QVERIFY(!PasswordHash::Check(QString(), a));
        QVERIFY(PasswordHash::Make(QString()).isEmpty());
        QVERIFY(!a.contains(QStringLiteral("pässwörd")));
        for (const QString& bad : { QString(), QStringLiteral("pässwörd"), QStringLiteral("pbkdf2-sha256$1$AA==$AA=="),
                                    QStringLiteral("pbkdf2-sha256$999999999$c2FsdHNhbHQ=$") + a.section(QLatin1Char('$'), 3),
                                    a.left(a.size() - 4) }) {
            QVERIFY2(!PasswordHash::IsHash(bad), qPrintable(bad));
            QVERIFY(!PasswordHash::Check(QStringLiteral("pässwörd"), bad));
        }
    }

    // --- defaults and themes

    void defaultsOnAnUnseenDialog()
    {
        AppSettings s = FullRecord();
        s.timeZone = QStringLiteral("Asia/Kolkata");
        s.GMT = 0;
        s.automtion = 0xFFFF;
        s.pdfstatus = 0x100A;
        s.dataStatus = 0x0010;
        s.calibrationData.temperature.nbPoint = 4;
        s.calibrationData.temperature.ref[31] = 5.0;
        s.calibrationData.temperature.coeff[0] = 1.5;
        s.calibrationData.humidity.nbPoint = 2;
        s.rawDataMode = s.extBrute = s.forceLcdOn = true;
        const AppSettings before = s;

        CSettings dialog(nullptr, &s);
        QVERIFY(!dialog.isVisible());
        dialog.SetDefaults();

        QCOMPARE(s.automtion, quint16(0x0001));
        QCOMPARE(s.dataStatus, quint16(0x009F));
        QCOMPARE(s.pdfstatus, quint16(0x100D));
        QCOMPARE(s.language, 3);
        QCOMPARE(s.csvSepIndex, 1);
        QCOMPARE(s.csvDecIndex, 0);
        QVERIFY(s.modeCelsius);
        QCOMPARE(s.autoSetTab, 1);
        QCOMPARE(s.alarmStyle, 1);
        QVERIFY(!s.zoomFitToScreen && !s.showStatistics && s.showLegends);
        QCOMPARE(s.currentGraphTheme, 1);
        QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(s.curveColor, QColor(0, 0, 0));
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.curveLog2PdfColor, QColor(0, 180, 0));
        QCOMPARE(s.logPdfAlarmColorH, QColor(255, 102, 102));
        QCOMPARE(s.logPdfAlarmWidthLL, 1);
        QCOMPARE(s.curveLogPdfWidth, 2);
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(s.subFolder, quint8(0));
        QCOMPARE(s.calibrationData.temperature.nbPoint, 0);
        QCOMPARE(s.calibrationData.temperature.ref[31], 0.0);
        QCOMPARE(s.calibrationData.temperature.coeff[0], 1.5);
        QCOMPARE(s.calibrationData.humidity.nbPoint, 2);
        QVERIFY(!s.rawDataMode && !s.extBrute && !s.forceLcdOn && !s.flagSoundEnable && !s.flagCalAsFound);
        QVERIFY(s.calRepLoggerPath.isEmpty() && s.calRepPdfPath.isEmpty());
        QVERIFY(s.calMergePathTemp.isEmpty() && s.calMergePathHum.isEmpty() && s.calMergePathFinal.isEmpty());
        // The zone the record names is committed with its offset code.
        QCOMPARE(s.timeZone, QStringLiteral("Asia/Kolkata"));
        QCOMPARE(s.GMT, 0x52);

        // What the defaults leave alone.
        QCOMPARE(s.HomePath, before.HomePath);
        QCOMPARE(s.startButtonDelay, before.startButtonDelay);
        QCOMPARE(s.showTitle, before.showTitle);
        QCOMPARE(s.showLegendDescription, before.showLegendDescription);
        QCOMPARE(s.loggerStatus, before.loggerStatus);
        QCOMPARE(s.prodStatus, before.prodStatus);
        QCOMPARE(s.prodPath, before.prodPath);
        QCOMPARE(s.CalHomePath, before.CalHomePath);
        QCOMPARE(s.modeTemplateEnable, before.modeTemplateEnable);
        QCOMPARE(s.modeProfilesEnable, before.modeProfilesEnable);
        QCOMPARE(s.modeUAEnable, before.modeUAEnable);
        QCOMPARE(s.profiles.size(), before.profiles.size());
        QCOMPARE(s.profiles[1].name, before.profiles[1].name);
        QCOMPARE(s.templateButtons[3].text, before.templateButtons[3].text);
    }

    void graphThemes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("grid");
        const QColor own(10, 20, 30);
        QTest::newRow("White") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(230, 230, 230);
        QTest::newRow("Grey") << 2 << QColor(230, 230, 230) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(204, 204, 204);
        QTest::newRow("Dark") << 3 << QColor(0, 0, 0) << QColor(255, 255, 0) << QColor(200, 200, 200) << QColor(76, 76, 76);
        QTest::newRow("-") << 0 << own << own << own << own;
        QTest::newRow("out of range") << 7 << own << own << own << own;
    }

    void graphThemes()
    {
        QFETCH(int, theme);
        QFETCH(QColor, background);
        QFETCH(QColor, curve);
        QFETCH(QColor, text);
        QFETCH(QColor, grid);
        AppSettings s;
        const QColor own(10, 20, 30);
        s.backgroundColor = s.curveColor = s.curveColor2 = s.textColor = s.gridColor = own;
        s.alarmHHColor = own;
        s.alarmWidthH = 9;
        s.curveWidth = 9;
        s.textSize = 30;
        CSettings dialog(nullptr, &s);
        dialog.SetGraphTheme(theme);
        QCOMPARE(s.currentGraphTheme, theme);
        QCOMPARE(s.backgroundColor, background);
        QCOMPARE(s.curveColor, curve);
        QCOMPARE(s.textColor, text);
        QCOMPARE(s.gridColor, grid);
        QCOMPARE(s.curveColor2, theme >= 1 && theme <= 3 ? QColor(0, 180, 0) : own);
        // Every theme, "-" included, resets the alarm look and the widths.
        QCOMPARE(s.alarmHHColor, QColor(255, 0, 0));
        QCOMPARE(s.alarmHColor, QColor(255, 102, 102));
        QCOMPARE(s.alarmLColor, QColor(102, 102, 255));
        QCOMPARE(s.alarmLLColor, QColor(0, 0, 255));
        QCOMPARE(QList<int>({ s.alarmWidthHH, s.alarmWidthH, s.alarmWidthL, s.alarmWidthLL }), QList<int>({ 3, 2, 2, 3 }));
        QCOMPARE(s.curveWidth, 3);
        QCOMPARE(s.curveWidth2, 3);
        QCOMPARE(s.gridWidth, 1);
        QCOMPARE(s.textSize, 12);
    }

    void colorToRgbText()
    {
        QCOMPARE(CSettings::ColorToRgbText(QColor(102, 102, 255)), QStringLiteral("102,102,255"));
        QCOMPARE(CSettings::ColorToRgbText(QColor(0, 180, 0)), QStringLiteral("0,180,0"));
        QCOMPARE(QStringLiteral("background-color: rgb(%1);").arg(CSettings::ColorToRgbText(QColor(102, 102, 255))),
                 QStringLiteral("background-color: rgb(102,102,255);"));
    }

    void gmtCode_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("code");
        const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("Rome, winter") << QByteArray("Europe/Rome") << winter << 0x10;
        QTest::newRow("Rome, summer") << QByteArray("Europe/Rome") << summer << 0x18;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << summer << 0x52;
        QTest::newRow("New York, summer") << QByteArray("America/New_York") << summer << 0x5C;
        QTest::newRow("New York, winter") << QByteArray("America/New_York") << winter << 0x54;
        QTest::newRow("St Johns, winter (UTC-3:30)") << QByteArray("America/St_Johns") << winter << 0x36;
        QTest::newRow("UTC") << QByteArray("UTC") << summer << 0x00;
    }

    void gmtCode()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, at);
        QFETCH(int, code);
        const QTimeZone tz(zone);
        QVERIFY(tz.isValid());
        QCOMPARE(CSettings::GmtCode(tz, at), code);
    }

    void unknownZoneTakesTheFirstOfTheList()
    {
        AppSettings s;
        s.timeZone = QStringLiteral("Nowhere/Atlantis");
        CSettings dialog(nullptr, &s);
        QCOMPARE(s.timeZone.toUtf8(), QTimeZone::availableTimeZoneIds().first());
    }

    void firstRunStoresTheDefaults()
    {
        CFile file;
        AppSettings s = Load();
        s.HomePath = QStringLiteral("/home/someone");
        s.timeZone = QStringLiteral("America/New_York");
        QVERIFY(CSettings::StoreDefaultsOnFirstRun(nullptr, s, file));
        QCOMPARE(s.appVersion, QString::fromLatin1(PemtoVersion));

        const AppSettings back = Load();
        QVERIFY(!CSettings::IsFirstRun(back));
        QCOMPARE(back.currentGraphTheme, 1);
        QCOMPARE(back.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(back.automtion, quint16(0x0001));
        QCOMPARE(back.timeZone, QStringLiteral("America/New_York"));
        QCOMPARE(back.HomePath, QStringLiteral("/home/someone"));

        // Once stored, a later start is no first run, even with black curve and background.
        AppSettings later = back;
        later.curveColor = later.backgroundColor = QColor(0, 0, 0);
        file.SaveSettings(later);
        AppSettings loaded = Load();
        QVERIFY(!CSettings::StoreDefaultsOnFirstRun(nullptr, loaded, file));
        QCOMPARE(loaded.backgroundColor, QColor(0, 0, 0));
        QCOMPARE(Load().backgroundColor, QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
