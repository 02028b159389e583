/*
 * Lets the settings tests write a store, load it as a new start would, and compare records.
 * StoreKeys writes raw keys through OpenStore; Load ages the platform file through Reparse and
 * then reads it with CFile into a fresh AppSettings. FullRecord supplies a record to save, and
 * CompareStored checks it against what came back. The functions are not inline, so two sources of
 * one test program cannot both include them. A failing QVERIFY or QCOMPARE in a helper returns
 * from that helper only, and its caller runs on.
 */
#pragma once

// What the tests of the settings share: the two stores (the platform's and an INI file) written
// and read as the program does, and a record whose every stored member differs from its default.
// Included by one test source each.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "settings/cfile.h"
#include "settings/language.h"
#include "base/passwordhash.h"
#include "settings/settingsvalue.h"
#include "dialogs/widgets/csettings.h"
#include "platform/cfilekind.h"
#include "platform/csecretstore.h"
#include "platform/settingsformat.h"
#include "mainwindow/profileexchange.h"
#include "mainwindow/widgets/mainwindow.h"
#include "app/cmainapp.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/settingsfilebuilder.h"
#include "tests/fixtures/testenv.h"
#include "app/cuseradmin.h"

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

namespace SettingsStore {

// These two names select the platform store. They have to be the ones the program uses, or the
// tests would prepare a file it does not read.
const QString Org = QStringLiteral("Pemto");
const QString App = QStringLiteral("PemtoManager");

// Asks QSettings for the file name instead of composing it, so the path follows the platform's own
// rules and the environment of the test.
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
    // A store that was not written yet has no text to parse again.
    if (!file.exists())
        return;
    // setFileTime works on an open file only. ReadWrite does not truncate, so the stored text
    // stays as it is.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // An hour is far more than the resolution of file times, so the change is noticed even when
    // the file was written a moment ago. Each call moves the time back by another hour.
    const QDateTime earlier = QFileInfo(path).lastModified().addSecs(-3600);
    QVERIFY(file.setFileTime(earlier, QFileDevice::FileModificationTime));
}

// A missing or unreadable file gives the same empty array as an empty one, so a caller that needs
// the difference has to check for the file itself.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The caller owns the returned store. With platform set, path is ignored.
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
    // Only the keys given are replaced; others already in the group stay, so several calls add up.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        store->setValue(it.key(), it.value());
    store->endGroup();
    store->sync();
}

// A workstation in shared mode with the shared folder given, its own curve width 2.
void StoreSharedMode(const QString& folder)
{
    // The path may be empty because platform defaults to true. The version written is the one of
    // this build, so the store does not look like one left by an earlier version.
    StoreKeys({}, { { QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion) },
                    { QStringLiteral("modeUAEnable"), 1 },
                    { QStringLiteral("modeRemoteFilePathUA"), 1 },
                    { QStringLiteral("filePathUA"), folder },
                    { QStringLiteral("curveWidth"), 2 } });
}

// Reads the platform store into a new record. The file is aged first, so CFile gets the values as
// text even when this process has just written them.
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
    // Unquoted in an INI file, the comma would split this path into a list of two texts;
    // SettingsValue::ToText joins such a list with a comma and a space, which gives this spelling
    // again.
    s.HomePath = QStringLiteral("/data/Mess daten, 2024");
    s.language = 6;
    s.modeCelsius = false;
    s.timeZone = QStringLiteral("Europe/Rome");
    // Packed as hours << 4 with the daylight bit: 1 << 4 | 0x8 = 0x18, one hour east of UTC with
    // daylight time.
    s.GMT = 0x18;
    // The date folder (0x01), the name-after-separator flag (0x10) and 0x80, a bit that
    // SubFolderBit does not name and that has to survive as well.
    s.subFolder = 0x91;
    // Every bit AutomationBit names: the eight low ones (0xFF), NoDoubleCheck (0x4000) and
    // AutoReload (0x8000). As a signed 16-bit number it would be negative.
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
    // With bit 31 set this is 2147484417, too large for an int. SettingsValue::ToInt reads it as
    // -2147482879, which has the same 32 bits and gives the value back when assigned to an
    // unsigned member.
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
    // Quotes delimit values in an INI file and a semicolon can start a comment, so both have to be
    // escaped or quoted to come back.
    s.prodDescription = QStringLiteral("Lot \"A\"; line 2");
    s.pdfstatus = 0x8005;
    // All four sections (0x0F), the first-record alignment (0x10), one colouring (0x40) and the
    // unnamed bit 0x8000.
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
    // -0.0 == 0.0 holds in C++, so CompareStored accepts either sign; what counts is that the
    // written form still parses as a zero.
    s.calRepStabilityHum = -0.0;
    s.calHumTmin = -40.125;
    // Needs an exponent in the file: written with a fixed number of decimals it would come back as
    // 0.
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
    // The index goes into each text and path, so buttons stored under a wrong number show up in
    // the comparison; the enabled flag alternates, starting with 0.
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
    // QRectF's == allows a small tolerance, so these long fractions check that enough digits are
    // stored, not that the last bit is kept.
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
    // All 32 bits set, which reads as -1 when taken as signed.
    s.loggerStatus = 0xFFFFFFFFu;
    // The second profile has a comma in its name and no template file, and another follows it, so
    // a reader that stopped at an empty field would lose the third.
    s.profiles = { { QStringLiteral("Cold"), QStringLiteral("C-1"), QColor(0, 0, 255), QStringLiteral("/p/cold.pmd") },
                   { QStringLiteral("Warm, dry"), QStringLiteral("W-2"), QColor(255, 128, 0), QString() },
                   { QStringLiteral("Frozen"), QStringLiteral("F-3"), QColor(255, 255, 255), QStringLiteral("/p/f.pmd") } };
    return s;
}

// Compares every member that carries a key. The credentials and the access-control keys are
// compared only when asked, since the shared file does not carry them.
void CompareStored(const AppSettings& a, const AppSettings& b, bool personal = true)
{
// The stringized member name appears in the failure message. QVERIFY2 returns at the first
// difference, so members further down are not compared in that run.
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
    // Pass false for a record that went through the shared file; the members in this block are
    // then left out.
    if (personal) {
        SAME(calCertFtpUser); SAME(calCertFtpPass); SAME(templateButtonPass);
        SAME(modeUAEnable); SAME(filePathUA); SAME(modeRemoteFilePathUA); SAME(UserAdminLogoutTime);
    }
#undef SAME
    // The sizes are compared first because the loop indexes both lists by the length of a; a
    // difference returns here, before b could be read past its end.
    QCOMPARE(a.templateButtons.size(), b.templateButtons.size());
    for (int i = 0; i < a.templateButtons.size(); ++i) {
        QCOMPARE(a.templateButtons[i].enabled, b.templateButtons[i].enabled);
        QCOMPARE(a.templateButtons[i].text, b.templateButtons[i].text);
        QCOMPARE(a.templateButtons[i].picture, b.templateButtons[i].picture);
        QCOMPARE(a.templateButtons[i].file, b.templateButtons[i].file);
    }
    // The same guard for the profiles, whose number is not fixed. Their order counts too.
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
    // The narrow bit sets are widened to int, so that a table can give its expected values as
    // plain integers.
    if (name == QLatin1String("dataStatus")) return int(s.dataStatus);
    if (name == QLatin1String("modeUAEnable")) return s.modeUAEnable;
    if (name == QLatin1String("modeTemplateEnable")) return s.modeTemplateEnable;
    if (name == QLatin1String("subFolder")) return int(s.subFolder);
    if (name == QLatin1String("automtion")) return int(s.automtion);
    // Returned without a cast to int, which would make a value with bit 31 set negative.
    if (name == QLatin1String("prodStatus")) return s.prodStatus;
    if (name == QLatin1String("loggerStatus")) return s.loggerStatus;
    // A colour is returned as its 32-bit alpha, red, green and blue number: QColor(1, 2, 3) gives
    // 0xFF010203.
    if (name == QLatin1String("curveColor")) return s.curveColor.rgba();
    if (name == QLatin1String("calRepAutoSync")) return s.calRepAutoSync;
    if (name == QLatin1String("modeCelsius")) return s.modeCelsius;
    if (name == QLatin1String("UserAdminLogoutTime")) return s.UserAdminLogoutTime;
    // Under this name the live position is returned, not s.plotLegendPosition.
    if (name == QLatin1String("plotLegendPosition")) return s.plotLegendPositionLive;
    // Stands for the number of profiles, not for their contents.
    if (name == QLatin1String("profiles")) return int(s.profiles.size());
    // A name not listed above gives an invalid QVariant, so a rule table that uses another field
    // needs a line here first.
    return {};
}

// Never the user's own settings: CTest gives every test a settings folder of its own.
void CheckOwnSettingsFolder()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Call this before anything is stored: StoreKeys and Load work on the platform path, which
    // without the variable is the folder of the user running the test.
    if (config.isEmpty())
        QSKIP("Needs a settings folder of its own (XDG_CONFIG_HOME); run it through CTest.");
    // The variable being set is not enough; the path QSettings really resolves has to lie below
    // it.
    QVERIFY(PlatformPath().startsWith(config));
}

} // namespace SettingsStore

using namespace SettingsStore;
