// The settings dialog's defaults: a dialog never seen before, the graph themes, the time zones
// and what a first run stores.
#include "tests/app/settingsstore.h"

// Drives CSettings without showing it and reads the results from the AppSettings record whose
// pointer the dialog was given. Records are first filled with values unlike the expected ones, so
// a field that was not written shows up. Offset codes and colour text are checked through static
// calls that need no dialog. The first-run test goes further, through the stored settings and
// back, and so relies on the reset that runs before each test.
class TestSettingsDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CheckOwnSettingsFolder(); }
    // Qt Test calls this before each test function and again before each data row, so settings
    // stored by one test cannot turn the first-run test into a later start.
    void init() { TestEnv::ResetSettings(); }

    void defaultsOnAnUnseenDialog()
    {
        AppSettings s = FullRecord();
        s.timeZone = QStringLiteral("Asia/Kolkata");
        s.GMT = 0;
        // All bits are set so that the expected 0x0001 proves the other fifteen were cleared, not
        // merely that bit 0 is on.
        s.automtion = 0xFFFF;
        s.pdfstatus = 0x100A;
        s.dataStatus = 0x0010;
        // Only part of the calibration data is reset. Temperature loses its point count and its
        // reference points, including entry 31, which lies beyond the count of 4. The temperature
        // coefficient 1.5 and the humidity count 2 must survive, as the checks below show.
        s.calibrationData.temperature.nbPoint = 4;
        s.calibrationData.temperature.ref[31] = 5.0;
        s.calibrationData.temperature.coeff[0] = 1.5;
        s.calibrationData.humidity.nbPoint = 2;
        s.rawDataMode = s.extBrute = s.forceLcdOn = true;
        // Copied before the dialog exists, so a change made by the constructor is caught as well
        // as one made by SetDefaults.
        const AppSettings before = s;

        CSettings dialog(nullptr, &s);
        QVERIFY(!dialog.isVisible());
        dialog.SetDefaults();

        QCOMPARE(s.automtion, quint16(0x0001));
        QCOMPARE(s.dataStatus, quint16(0x009F));
        // From 0x100A to 0x100D, bit 1 goes off and bits 0 and 2 come on, while 0x1000 and 0x0008
        // are still present.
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
        // Kolkata is at UTC+5:30 without daylight saving, so this value does not depend on the day
        // the test runs.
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
        // The size is compared first because a failed QCOMPARE leaves the function, so the indexed
        // read below is not reached with a list of another length.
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
        // Themes 0 and 7 have no palette: these rows expect the record's own colours back. This
        // colour must stay equal to the one graphThemes() puts in the record.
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
        // The widths 9 and the text size 30 differ from the expected results, so the reset is
        // visible for themes without a palette too.
        s.alarmWidthH = 9;
        s.curveWidth = 9;
        s.textSize = 30;
        CSettings dialog(nullptr, &s);
        dialog.SetGraphTheme(theme);
        // The number is stored as given, even when it matches no theme: 7 stays 7.
        QCOMPARE(s.currentGraphTheme, theme);
        QCOMPARE(s.backgroundColor, background);
        QCOMPARE(s.curveColor, curve);
        QCOMPARE(s.textColor, text);
        QCOMPARE(s.gridColor, grid);
        // The second curve has the same green in themes 1 to 3, so it is worked out here instead
        // of taking a data column.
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
        // The text has no spaces and no rgb() around it, so it can be dropped straight into a
        // style sheet rule.
        QCOMPARE(QStringLiteral("background-color: rgb(%1);").arg(CSettings::ColorToRgbText(QColor(102, 102, 255))),
                 QStringLiteral("background-color: rgb(102,102,255);"));
    }

    void gmtCode_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("code");
        // Fixed dates on either side of the daylight saving change keep the rows independent of
        // today's date.
        const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
        // In these rows the high digit is the whole hours of the standard offset, without sign. In
        // the low digit 2 marks a half hour, 4 an offset west of UTC and 8 daylight saving. New
        // York in summer is 5 hours, west, with daylight saving: 0x50 + 0x4 + 0x8 = 0x5C. Rome in
        // summer keeps the 1 of its standard offset and gives 0x18, not 0x20.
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
        // Stops here if the system's time zone data lacks the zone, instead of comparing a code
        // taken from an invalid zone.
        QVERIFY(tz.isValid());
        QCOMPARE(CSettings::GmtCode(tz, at), code);
    }

    void unknownZoneTakesTheFirstOfTheList()
    {
        AppSettings s;
        s.timeZone = QStringLiteral("Nowhere/Atlantis");
        // Constructing the dialog is enough to replace the unknown name; SetDefaults is not
        // called.
        CSettings dialog(nullptr, &s);
        // The first identifier depends on the machine's time zone data, so it is asked for and not
        // written out.
        QCOMPARE(s.timeZone.toUtf8(), QTimeZone::availableTimeZoneIds().first());
    }

    void firstRunStoresTheDefaults()
    {
        CFile file;
        AppSettings s = Load();
        // Set before the defaults are stored, to show that the path and the zone already in the
        // record are kept and saved with them.
        s.HomePath = QStringLiteral("/home/someone");
        s.timeZone = QStringLiteral("America/New_York");
        QVERIFY(CSettings::StoreDefaultsOnFirstRun(nullptr, s, file));
        QCOMPARE(s.appVersion, QString::fromLatin1(PemtoVersion));

        // Read afresh from the store, so the checks below cover what was saved and not just the
        // record in memory.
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
        // A false result must also mean nothing was overwritten: black has to remain both in this
        // record and in a fresh load, where the defaults would have given a white background.
        QVERIFY(!CSettings::StoreDefaultsOnFirstRun(nullptr, loaded, file));
        QCOMPARE(loaded.backgroundColor, QColor(0, 0, 0));
        QCOMPARE(Load().backgroundColor, QColor(0, 0, 0));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after its
// definition.
QTEST_MAIN(TestSettingsDefaults)
#include "tst_settingsdefaults.moc"
