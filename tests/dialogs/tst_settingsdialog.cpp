/*
 * Drives the settings dialog through its widgets and checks what reaches the AppSettings record it
 * was given by pointer, and the logger model behind an optional LoggerEntry. TestSettings answers
 * the choosers from queued lists and records messages and main-window calls, so nothing blocks or
 * opens. A test fills the record and, where time matters, sets CClock before it creates the
 * dialog, because opening already reads both; then it changes widgets and compares fields. The
 * last tests also go through MainWindow, with CFakeDialogService answering the dialogs, to check
 * that settings are stored.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "mainwindow/profileexchange.h"
#include "dialogs/widgets/csettings.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/ctuvo.h"
#include "mainwindow/widgets/mainwindow.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/testenv.h"
#include "dialogs/widgets/ui_csettings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// The dialog with its choosers, messages and main-window calls replaced by recorded answers.
class TestSettings : public CSettings
{
public:
    using CSettings::CSettings;

    // Answers are used up in the order they were queued, so a test queues them before the click
    // that asks.
    QList<QColor> colours;      // answers of the colour chooser; invalid when none is left
    QStringList openFiles;      // answers of the open-file chooser
    QStringList saveFiles;      // answers of the save-file chooser
    QStringList messages;
    int graphRebuilds = 0;
    // Counts calls since the dialog was made; tests compare the running total, so a step added in
    // the middle of a test shifts the later numbers.
    int tableRefreshes = 0;
    bool hasGraph = false;
    // Left and right are record numbers, top and bottom the lowest and highest value shown, so top
    // is the smaller one.
    QRect visible;

protected:
    QColor ChooseColour(const QColor&) override { return colours.isEmpty() ? QColor() : colours.takeFirst(); }
    // Stands for a cancelled folder chooser; the tests type folder paths into the line edit
    // instead.
    QString ChooseFolder(const QString&, const QString&) override { return QString(); }
    QString ChooseOpenFile(const QString&, const QString&, const QString&) override
    {
        return openFiles.isEmpty() ? QString() : openFiles.takeFirst();
    }
    QString ChooseSaveFile(const QString&, const QString&) override
    {
        return saveFiles.isEmpty() ? QString() : saveFiles.takeFirst();
    }
    // The second argument is dropped: tests look at the texts and at how many there are.
    void ShowMessage(const QString& text, bool) override { messages << text; }
    void RebuildGraph() override { ++graphRebuilds; }
    void RefreshDataTable() override { ++tableRefreshes; }
    // The range is written only when there is a graph; otherwise the caller's rectangle stays as
    // it was and false is returned.
    bool VisibleRecordRange(const LoggerEntry&, QRect* range) override
    {
        if (hasGraph)
            *range = visible;
        return hasGraph;
    }
};

template <class T>
T* Child(QWidget& dialog, const QString& name)
{
    T* widget = dialog.findChild<T*>(name);
    if (!widget)
        qFatal("no child %s", qPrintable(name));
    return widget;
}

void Click(QAbstractButton* button)
{
    // The slots are connected to "clicked"; click() toggles a checkable button first.
    button->click();
}

void Finish(QLineEdit* edit, const QString& text)
{
    // setText does not send editingFinished, which Qt sends when the user presses Return or leaves
    // the field. It is called by name here so that the dialog's slot runs before Finish returns.
    edit->setText(text);
    QMetaObject::invokeMethod(edit, "editingFinished");
}

QStringList TabTitles(QTabWidget* tabs)
{
    // Counts the pages present in the tab widget, so a page has to be taken out, not merely
    // disabled, to be missing from the result.
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// The recording start shared by the models and the expected times; comparing against one value
// keeps the computer's own time zone out of the results.
const QDateTime RecStart(QDate(2026, 3, 2), QTime(8, 0));

// A logger record with its model object; the model keeps a recording start and a measuring range.
struct Logger
{
    // Owns the model, while the entry is given the same address through SetModel. Moving a Logger
    // moves the pointer and not the object, so that address stays good when Make returns.
    std::unique_ptr<CLoggerModel> model;
    LoggerEntry entry;

    // The version packs the hardware number in the high byte and the firmware number in the low
    // one: 0x0603 is hardware 6, firmware 3. Version and humidity reach the model only for the
    // p1LcdRi; the other kinds ignore them.
    static Logger Make(quint16 code, quint16 version = 0x0603, bool humidity = false)
    {
        Logger l;
        l.entry.m_modelCode = code;
        l.entry.m_interval = 60;
        // The first channel spans -40 to 85 degrees Celsius, the second 0 to 100. The dialog takes
        // the bounds of its Y controls from the first pair, as the Fahrenheit test shows.
        l.entry.m_rangeLow = -40;
        l.entry.m_rangeHigh = 85;
        l.entry.m_rangeLow2 = 0;
        l.entry.m_rangeHigh2 = 100;
        const BcdDateTime start = CBcdDateTime::DateTime2Bcd(RecStart);
        // The recording lasts one day, 86400 seconds, so it ends on 3 March at 08:00.
        const BcdDateTime stop = CBcdDateTime::DateTime2Bcd(RecStart.addSecs(86400));
        if (code == Cp1Lcd::kModelCode) {
            auto* m = new Cp1Lcd(nullptr);
            m->Pemto.SetRecStartTime(start);
            m->Pemto.SetRecStopTime(stop);
            l.entry.SetModel(m);
            l.model.reset(m);
        } else if (code == Cp1LcdRi::kModelCode) {
            auto* m = new Cp1LcdRi(nullptr);
            m->Pemto.SetRecStartTime(start);
            m->Pemto.SetRecStopTime(stop);
            m->Pemto.SetHardwareVersion(quint8(version >> 8));
            m->Pemto.SetFirmwareVersion(quint8(version));
            m->Pemto.SetStatusBit(P1LcdRiConfigBlock::kStatusIntHum, humidity);
            l.entry.SetModel(m);
            l.model.reset(m);
        } else if (code == CTuvo::kModelCode) {
            auto* m = new CTuvo(nullptr);
            m->Pemto.SetRecStartTime(start);
            l.entry.SetModel(m);
            l.model.reset(m);
        }
        return l;
    }
};

// A record in which every field the dialog edits holds a value none of the form's own, with bits
// the dialog leaves alone set beside the ones it shows.
AppSettings Unusual()
{
    // A control that did not load its field would store the form's value and show up as a
    // difference. That works only while these values differ from what the form starts with.
    AppSettings s;
    s.HomePath = QStringLiteral("/data/loggers");
    s.subFolder = 0x18; // description, file name after the separator
    s.timeZone = QStringLiteral("Europe/Rome");
    // Has to agree with the zone and with the clock of the test: storing the zone again works out
    // the code afresh, and in July it would be 0x18.
    s.GMT = 0x10; // Rome in winter
    s.language = 5;
    s.modeCelsius = false;
    s.csvSepIndex = 2;
    s.csvDecIndex = 1;
    s.mktActivationEvergy = 90.5;
    s.startButtonDelay = 4;
    s.flagAutoUpgradeDisable = true;
    s.flagSoundEnable = true;
    s.automtion = 0xC1A5; // 0x0100 is not the dialog's
    s.autoSetTab = 2;
    s.loggerStatus = 0x103; // nor is 0x100
    s.modeTemplateEnable = 1;
    s.modeProfilesEnable = 1;
    s.modeCalUpdateEnable = 1;
    s.modeUserOffsetEnable = 1;
    s.modeUAEnable = 1;
    s.userMaintenance = 1;
    s.modeRemoteFilePathUA = 1;
    s.filePathUA = QStringLiteral("/srv/useradmin");
    s.curveWidth = 4;
    s.curveWidth2 = 6;
    s.gridWidth = 2;
    s.textSize = 14;
    s.alarmWidthHH = 5;
    s.alarmWidthH = 4;
    s.alarmWidthL = 3;
    s.alarmWidthLL = 2;
    s.alarmStyle = 2;
    s.zoomFitToScreen = true;
    s.showTitle = true;
    s.showStatistics = true;
    s.showStatisticsTable = true;
    s.showLegends = true;
    s.showLegendDescription = true;
    s.currentGraphTheme = 0; // a width of one's own is theme "-"
    // As a sum: 0x100 + 0x40 + 0x10 + 0x08 + 0x04 + 0x01.
    s.dataStatus = 0x15D;    // spec, statistics, data; first record; coloured text; 0x100 not the dialog's
    s.curveLogPdfWidth = 3;
    s.curveLog2PdfWidth = 4;
    s.logPdfAlarmWidthHH = 2;
    s.logPdfAlarmWidthH = 3;
    s.logPdfAlarmWidthL = 4;
    s.logPdfAlarmWidthLL = 5;
    s.pdfstatus = 0x107;
    s.CalHomePath = QStringLiteral("/data/calibration");
    s.rawDataMode = true;
    s.extBrute = true;
    s.forceLcdOn = true;
    s.flagCalAsFound = true;
    s.calCertServerAddress = QStringLiteral("certs.test");
    s.calCertFtpUser = QStringLiteral("cert-user");
    s.calCertFtpPass = QStringLiteral("cert-pass");
    for (const char* name : { "Fridge", "Truck" }) {
        ProfileEntry p;
        p.name = QString::fromLatin1(name);
        // Gives "FRI" and "TRU". The two have to differ, since the dialog refuses an id that
        // another profile has.
        p.id = p.name.left(3).toUpper();
        p.color = QColor(10, 20, 30);
        p.templateFile = QStringLiteral("/data/%1.pmd").arg(p.name);
        s.profiles << p;
    }
    return s;
}

// The fields the dialog edits, by name.
QVariantMap Edited(const AppSettings& s)
{
    // The list is flattened into one text so that it compares and prints like the other fields,
    // for example Fridge|FRI|#0a141e|/data/Fridge.pmd. The colour name leaves out alpha.
    QStringList profiles;
    for (const ProfileEntry& p : s.profiles)
        profiles << QStringList { p.name, p.id, p.color.name(), p.templateFile }.join(QLatin1Char('|'));
// Makes the key from the same word that reads the member, so name and value cannot drift apart. A
// setting missing from the list below is not seen by the round-trip test.
#define FIELD(f) { QStringLiteral(#f), QVariant::fromValue(s.f) }
    return {
        FIELD(HomePath), FIELD(subFolder), FIELD(timeZone), FIELD(GMT), FIELD(language), FIELD(modeCelsius),
        FIELD(csvSepIndex), FIELD(csvDecIndex), FIELD(mktActivationEvergy), FIELD(startButtonDelay),
        FIELD(flagAutoUpgradeDisable), FIELD(flagSoundEnable), FIELD(automtion), FIELD(autoSetTab),
        FIELD(loggerStatus), FIELD(modeTemplateEnable), FIELD(modeProfilesEnable), FIELD(modeCalUpdateEnable),
        FIELD(modeCalDateUpdateEnable), FIELD(modeUserOffsetEnable), FIELD(modeWYNEnable), FIELD(modeUAEnable),
        FIELD(userMaintenance), FIELD(modeRemoteFilePathUA), FIELD(filePathUA), FIELD(curveWidth),
        FIELD(curveWidth2), FIELD(gridWidth), FIELD(textSize), FIELD(backgroundColor), FIELD(curveColor),
        FIELD(curveColor2), FIELD(textColor), FIELD(gridColor), FIELD(alarmHHColor), FIELD(alarmHColor),
        FIELD(alarmLColor), FIELD(alarmLLColor), FIELD(alarmWidthHH), FIELD(alarmWidthH), FIELD(alarmWidthL),
        FIELD(alarmWidthLL), FIELD(alarmStyle), FIELD(zoomFitToScreen), FIELD(showTitle), FIELD(showStatistics),
        FIELD(showStatisticsTable), FIELD(showLegends), FIELD(showLegendSerial), FIELD(showLegendDescription),
        FIELD(currentGraphTheme), FIELD(dataStatus), FIELD(curveLogPdfColor), FIELD(curveLog2PdfColor),
        FIELD(logPdfAlarmColorHH), FIELD(logPdfAlarmColorH), FIELD(logPdfAlarmColorL), FIELD(logPdfAlarmColorLL),
        FIELD(curveLogPdfWidth), FIELD(curveLog2PdfWidth), FIELD(logPdfAlarmWidthHH), FIELD(logPdfAlarmWidthH),
        FIELD(logPdfAlarmWidthL), FIELD(logPdfAlarmWidthLL), FIELD(pdfstatus), FIELD(CalHomePath),
        FIELD(rawDataMode), FIELD(extBrute), FIELD(forceLcdOn), FIELD(flagCalAsFound), FIELD(calCertServerAddress),
        FIELD(calCertFtpUser), FIELD(calCertFtpPass), { QStringLiteral("profiles"), profiles.join(QLatin1String("; ")) },
    };
#undef FIELD
}

// The PDF range records of a p1LcdRi's two channels.
QVariantList Ranges(const Cp1LcdRi& m)
{
    // The order is fixed and shared by the lists taken before and after, which are compared
    // position by position.
    return { m.m_graphRangeOn, m.m_graphTimeFrom, m.m_graphTimeTo, m.m_graphRangeMax, m.m_graphRangeMin,
             m.m_humGraphRangeOn, m.m_humGraphTimeFrom, m.m_humGraphTimeTo, m.m_humGraphRangeMax,
             m.m_humGraphRangeMin };
}

QStringList Differences(const QVariantMap& got, const QVariantMap& expected)
{
    // Walks the expected keys; both maps come from Edited and so have the same ones. A wrong zone
    // code would read "GMT: 24 for 16".
    QStringList differences;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (got.value(it.key()) != it.value())
            differences << QStringLiteral("%1: %2 for %3").arg(it.key(), got.value(it.key()).toString(), it.value().toString());
    }
    return differences;
}

// Each value control of a page tells the dialog its value as the user's change would: a check
// box its state, the chosen radio button, a combo its index, a spin box, date or text its value.
// Buttons (choosers, defaults, lists) and the theme, which applies colours, are actions.
void StoreEveryControl(QWidget& page)
{
    // Widgets of the form carry the prefix; the parts Qt builds inside them, such as the line edit
    // within a spin box, do not, and sending their signals would prove nothing.
    const auto ours = [](QObject* o) { return o->objectName().startsWith(QLatin1String("m_")); };
    for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        // A check box counts in either state, a radio button only when chosen: storing an unchosen
        // one would select its value.
        const bool choice = qobject_cast<QCheckBox*>(button) || (qobject_cast<QRadioButton*>(button) && button->isChecked());
        // The signal is sent without click(), which would toggle the box first and store the
        // opposite value.
        if (ours(button) && choice)
            emit button->clicked(button->isChecked());
    }
    for (QComboBox* combo : page.findChildren<QComboBox*>()) {
        // Sending the current index again makes the dialog store a choice that has not changed,
        // which setCurrentIndex would not do, as it stays silent for the same index.
        if (ours(combo) && combo->objectName() != QLatin1String("m_comboBoxTheme"))
            emit combo->currentIndexChanged(combo->currentIndex());
    }
    for (QSpinBox* box : page.findChildren<QSpinBox*>()) {
        if (ours(box))
            emit box->valueChanged(box->value());
    }
    for (QDateTimeEdit* edit : page.findChildren<QDateTimeEdit*>()) {
        if (ours(edit))
            emit edit->dateTimeChanged(edit->dateTime());
    }
    for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
        if (ours(edit))
            emit edit->editingFinished();
    }
}
} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before each test and each data row, so a row does not start from settings or a
        // clock that another one left.
        TestEnv::ResetSettings();
        CClock::Reset();
    }
    // Runs even after a failed check has left the test early, so a clock that was set does not
    // outlive it.
    void cleanup() { CClock::Reset(); }

    // The form as the dialog's code and translations expect it.
    void form()
    {
        // The form is built on a plain dialog, so none of the dialog's own code has run: titles,
        // labels and bounds are those of the form itself.
        QDialog dialog;
        Ui_CSettings ui;
        ui.setupUi(&dialog);
        // Minimum and maximum are equal, which makes the size fixed.
        QCOMPARE(dialog.minimumSize(), QSize(673, 827));
        QCOMPARE(dialog.maximumSize(), QSize(673, 827));
        // The form holds all eight pages; the dialog takes out those whose module is off, as
        // pagesShown checks.
        QCOMPARE(TabTitles(ui.m_tabWidgetSettings),
                 QStringList({ "General", "Graph", "Data", "PDF", "Calibration", "User / Admin", "Admin", "Profiles" }));
        QVERIFY(!ui.m_tabWidgetSettings->usesScrollButtons());
        QCOMPARE(TabTitles(ui.m_tabWidgetPdfRange), QStringList({ "Internal Temperature", "Humidity" }));
        // The doubled sign is how Qt shows one ampersand; a single one would mark a shortcut key.
        QCOMPARE(ui.groupBox_8->title(), QStringLiteral("PDF X && Y ranges"));
        QCOMPARE(ui.m_labelPdfRangeMaxY1->text(), QStringLiteral("Y Max (°C)"));
        QCOMPARE(ui.m_labelPdfRangeMinY2->text(), QStringLiteral("Y Min (%R.H.)"));
        QCOMPARE(ui.m_dateTimeEditPdfRangeStartX1->displayFormat(), QStringLiteral("dd/MM/yyyy hh:mm"));
        // Shows the letters while they are typed and hides them once the field is left.
        QCOMPARE(ui.m_lineEditSettingsAdminCalCertFtpPass->echoMode(), QLineEdit::PasswordEchoOnEdit);
        // The field counts letters while the limit is in bytes, so this is only a first bound; the
        // dialog cuts the text further when letters take more than one byte.
        QCOMPARE(ui.m_lineEditProfilesID->maxLength(), ProfileExchange::MaxIdBytes);
        QCOMPARE(ui.m_pushButtonAlarmStyleLines->styleSheet(), QStringLiteral("border-image: url(:/Pictures/alarmLine.png);"));

        // Spin-box bounds: curve widths 1-99, text 8-20 at 12, the other widths 0-99, Y from 1.
        const struct { QSpinBox* box; int min, max; } bounds[] = {
            { ui.m_spinBoxCurveWidth, 1, 99 }, { ui.m_spinBoxCurveWidth2, 1, 99 }, { ui.m_spinBoxTextSize, 8, 20 },
            { ui.m_spinBoxAlarmWidthHH, 0, 99 }, { ui.m_spinBoxGridWidth, 0, 99 }, { ui.m_spinBoxPdfCurveWidth, 1, 99 },
            { ui.m_spinBoxLogPdfAlarmWidthLL, 0, 99 }, { ui.m_spinBoxPdfRangeMaxY1, 1, 99 }, { ui.m_spinBoxPdfRangeMinY2, 1, 99 },
        };
        // The Y bounds checked here are those before a record is shown; with a record, the dialog
        // sets them from its measuring range.
        for (const auto& b : bounds) {
            QCOMPARE(b.box->minimum(), b.min);
            QCOMPARE(b.box->maximum(), b.max);
        }
        QCOMPARE(ui.m_spinBoxTextSize->value(), 12);

        // Groupings: the toolkit makes radio buttons of one parent exclusive, except the two
        // alarm-style buttons, which the dialog sets itself.
        dialog.show();
        ui.m_radioButtonStyleLines->click();
        ui.m_radioButtonStyleFilled->click();
        // Both stay on, which shows that the toolkit does not exclude them from one another;
        // graphLook checks that the dialog does.
        QVERIFY(ui.m_radioButtonStyleLines->isChecked() && ui.m_radioButtonStyleFilled->isChecked());
        const QList<QList<QRadioButton*>> groups = {
            { ui.m_radioButtonShowLegendSerial, ui.m_radioButtonShowLegendDescription },
            { ui.m_radioButtonDataBlack, ui.m_radioButtonDataTextColor, ui.m_radioButtonDataBackgroundColor },
            { ui.m_radioButtonSubFolderNone, ui.m_radioButtonSubFolderDate, ui.m_radioButtonSubFolderDeviceName,
              ui.m_radioButtonSubFolderSerial, ui.m_radioButtonSubFolderDescription },
            { ui.m_radioButtonUALocal, ui.m_radioButtonUARemote },
        };
        // Clicks the buttons of a group in turn and looks at the whole group after each click, so
        // a button placed under another parent fails in at least one round.
        for (const QList<QRadioButton*>& group : groups) {
            for (QRadioButton* chosen : group) {
                chosen->click();
                for (QRadioButton* other : group)
                    QCOMPARE(other->isChecked(), other == chosen);
            }
        }
    }

    void pagesShown_data()
    {
        QTest::addColumn<int>("ua");
        QTest::addColumn<int>("wyn");
        QTest::addColumn<int>("profiles");
        QTest::addColumn<QStringList>("pages");
        const QStringList base = { "General", "Graph", "Data", "PDF" };
        // With the flags off, four pages remain. The Profiles page appears for the profiles flag
        // or for WYN, as the next two rows show.
        QTest::newRow("no modules") << 0 << 0 << 0 << base;
        QTest::newRow("user admin and profiles") << 1 << 0 << 1 << base + QStringList { "User / Admin", "Profiles" };
        QTest::newRow("WYN") << 0 << 1 << 0 << base + QStringList { "Profiles" };
    }
    void pagesShown()
    {
        QFETCH(int, ua);
        QFETCH(int, wyn);
        QFETCH(int, profiles);
        QFETCH(QStringList, pages);
        // The flags are set before the dialog is made, as the pages are checked straight after
        // construction.
        AppSettings s;
        s.modeUAEnable = ua;
        s.modeWYNEnable = wyn;
        s.modeProfilesEnable = profiles;
        TestSettings dialog(nullptr, &s);
        QCOMPARE(TabTitles(dialog.Form()->m_tabWidgetSettings), pages);
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        // isHidden tells whether the box itself was hidden. isVisible would be false for every
        // widget here, because the dialog is not shown.
        QVERIFY(dialog.Form()->m_checkBoxSettingsBeepButton->isHidden());
        QVERIFY(dialog.Form()->m_checkBoxSoundEnable->isHidden());
    }

    // Every page shows the record and each of its controls stores what it shows: a record of
    // values none of the form's own comes back unchanged, the logger's PDF ranges too.
    void pagesGiveTheRecordBack_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("messages"); // the language, chosen again, asks for a restart
        QTest::newRow("General") << "m_tabGeneral" << QStringList { QStringLiteral("Please, restart the application.") };
        // Adding 5 to the pointer steps over "m_tab", so the rows are called Graph, Data and so
        // on, while the column keeps the full object name.
        for (const char* page : { "m_tabGraph", "m_tabData", "m_tabPdf", "m_tabCalibration", "m_tabUserAdmin",
                                  "m_tabAdmin", "m_tabProfiles" })
            QTest::newRow(page + 5) << QString::fromLatin1(page) << QStringList();
    }
    void pagesGiveTheRecordBack()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, messages);
        // A winter day, so that Rome gives code 0x10 as in the record; it has to be set before the
        // dialog reads the time.
        CClock::SetNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
        const AppSettings record = Unusual();
        // The dialog works on this copy, and the untouched record is what it is compared with
        // afterwards.
        AppSettings s = record;
        Logger logger = Logger::Make(Cp1LcdRi::kModelCode, 0x0603, true);
        // The cast holds because Make builds this class for the code passed in the line above.
        auto& model = static_cast<Cp1LcdRi&>(*logger.model);
        // With the manual range on, opening the dialog keeps these times and values; an automatic
        // range would be filled from the recording instead.
        model.m_graphRangeOn = model.m_humGraphRangeOn = 1;
        model.m_graphTimeFrom = model.m_humGraphTimeFrom = RecStart.addSecs(3600);
        model.m_graphTimeTo = model.m_humGraphTimeTo = RecStart.addSecs(7200);
        // Chosen to be whole in both units, since the spin boxes hold whole numbers: 25 gives 77
        // and 77 gives 25 again. A value of 26 would show as 79 and come back as about 26.1.
        model.m_graphRangeMax = 25; // 77 °F
        model.m_graphRangeMin = -20; // -4 °F
        model.m_humGraphRangeMax = 80;
        model.m_humGraphRangeMin = 20;
        // Taken before the dialog exists, so a change made by merely opening it is caught too.
        const QVariantList ranges = Ranges(model);

        TestSettings dialog(nullptr, &s, &logger.entry);
        QWidget* shown = dialog.findChild<QWidget*>(page);
        // A page that was taken out would not be found, so this also proves that the record turns
        // on the module for it.
        QVERIFY(shown);
        // Each choice among radio buttons shows the record's one.
        for (QRadioButton* radio : shown->findChildren<QRadioButton*>()) {
            // Qt groups radio buttons by their parent, so the direct children of the same parent
            // are one choice. One without a checked button means the record's value was not shown.
            const QList<QRadioButton*> choice = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            QVERIFY2(std::any_of(choice.begin(), choice.end(), [](QRadioButton* r) { return r->isChecked(); }),
                     qPrintable(radio->objectName()));
        }
        StoreEveryControl(*shown);
        const QStringList differences = Differences(Edited(s), Edited(record));
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
        QCOMPARE(Ranges(model), ranges);
        // Just the General page expects a text; on the others, storing unchanged values must not
        // bring up a message.
        QCOMPARE(dialog.messages, messages);
    }

    void timeZoneChoice_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<QString>("offset");
        QTest::newRow("Rome") << "Europe/Rome" << 0x18 << "GMT:+1:00 Daylight ";
        QTest::newRow("New York") << "America/New_York" << 0x5C << "GMT:-5:00 Daylight ";
    }
    void timeZoneChoice()
    {
        QFETCH(QString, zone);
        QFETCH(int, gmt);
        QFETCH(QString, offset);
        // In July both zones are on daylight time, which puts 0x08 into the two expected codes.
        CClock::SetNow(QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC));
        AppSettings s;
        // Starts from another zone so that choosing the row's zone changes the index and the combo
        // box sends its signal.
        s.timeZone = QStringLiteral("UTC");
        TestSettings dialog(nullptr, &s);
        QComboBox* zones = dialog.Form()->m_comboBoxTimeZone;
        zones->setCurrentIndex(zones->findText(zone));
        QCOMPARE(s.timeZone, zone);
        QCOMPARE(s.GMT, gmt);
        const QString description = dialog.Form()->m_labelTimeZoneDescription->text();
        QVERIFY2(description.contains(offset) && description.endsWith(QStringLiteral("Daylight time")),
                 qPrintable(description));
        // Called by hand, because no timer runs while the test holds the event loop; the clock
        // label is checked after it.
        dialog.Timer1Sec();
        // The time uses the offset in force, 14:00:00 for Rome and 08:00:00 for New York, while
        // the description above names the standard offset.
        QVERIFY(dialog.Form()->m_labelTimeZoneCurrentTime->text().endsWith(
            QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC).toTimeZone(QTimeZone(zone.toUtf8())).toString("dd/MM/yyyy hh:mm:ss")));
    }

    void dataPage()
    {
        AppSettings s;
        // Spec is the only section on; 0x80 belongs to the colouring and does not count as one.
        s.dataStatus = 0x01 | 0x80;
        TestSettings dialog(nullptr, &s);
        Ui_CSettings& ui = *dialog.Form();
        QVERIFY(!ui.m_radioButtonDataTextColor->isEnabled()); // "Add Data" is off

        Click(ui.m_checkBoxDataAddSpec); // the only section
        // The click has unchecked the box, the rule keeps the bit, and the dialog checks the box
        // again so that form and record agree.
        QCOMPARE(int(s.dataStatus), 0x81);
        QVERIFY(ui.m_checkBoxDataAddSpec->isChecked());
        // The refused change refreshes the table too, so the four clicks of this test make four
        // refreshes.
        QCOMPARE(dialog.tableRefreshes, 1);

        Click(ui.m_checkBoxDataAddData);
        QVERIFY(ui.m_radioButtonDataTextColor->isEnabled());
        Click(ui.m_radioButtonDataTextColor);
        // The mask covers the three colouring bits: 0x80 has gone and only 0x40 is on.
        QCOMPARE(int(s.dataStatus & 0xE0), 0x40);
        Click(ui.m_checkBoxDataMultiLinkSyncFirstRec);
        QCOMPARE(int(s.dataStatus & 0x10), 0x10);
        QVERIFY(!ui.m_checkBoxDataMultiLinkSyncTime->isChecked());
        QCOMPARE(dialog.tableRefreshes, 4);
    }

    void generalBits()
    {
        AppSettings s;
        // 0x4000 means no double check, so its box starts unchecked although the bit is set.
        // Checking the box gives 0x0001, unchecking it 0x4001 again.
        s.automtion = 0x4001;
        s.subFolder = 0x10;
        TestSettings dialog(nullptr, &s);
        Ui_CSettings& ui = *dialog.Form();
        QVERIFY(!ui.m_checkBoxSettingsDoubleCheck->isChecked());
        Click(ui.m_checkBoxSettingsDoubleCheck);
        QCOMPARE(int(s.automtion), 0x0001);
        Click(ui.m_checkBoxSettingsDoubleCheck);
        QCOMPARE(int(s.automtion), 0x4001);
        Click(ui.m_checkBoxAutoCsv);
        Click(ui.m_checkBoxSettingsAutoReload);
        // The two boxes together add 0x8008 to 0x4001, and the double check bit stays as it was.
        QCOMPARE(int(s.automtion), 0xC009);

        // The file-name option is open only with the description sub-folder, though its flag 0x10
        // may be set before; the choice then adds 0x08 and keeps the flag.
        QVERIFY(!ui.m_checkBoxDescriptionFileName->isEnabled());
        Click(ui.m_radioButtonSubFolderDescription);
        QCOMPARE(int(s.subFolder), 0x18);
        QVERIFY(ui.m_checkBoxDescriptionFileName->isEnabled());
        Click(ui.m_checkBoxSetTab);
        QVERIFY(!ui.m_comboBoxTab->isEnabled());
        Click(ui.m_checkBoxModeWYNEnable);
        QCOMPARE(s.modeWYNEnable, 1);
    }

    void graphLook()
    {
        AppSettings s;
        TestSettings dialog(nullptr, &s);
        // Puts a known theme in place, from which the later steps count.
        dialog.SetDefaults();
        Ui_CSettings& ui = *dialog.Form();
        QCOMPARE(ui.m_comboBoxTheme->currentText(), QStringLiteral("White"));
        ui.m_spinBoxCurveWidth->setValue(5);
        QCOMPARE(s.curveWidth, 5);
        // A width of the user's own no longer fits the theme, so the combo box goes to "-". That
        // change must not apply a theme or rebuild the graph again, hence the total of 1.
        QCOMPARE(ui.m_comboBoxTheme->currentText(), QStringLiteral("-"));
        QCOMPARE(dialog.graphRebuilds, 1);

        ui.m_comboBoxTheme->setCurrentIndex(ui.m_comboBoxTheme->findText(QStringLiteral("Dark")));
        QCOMPARE(ui.m_pushButtonBackgroundColor->styleSheet(), QStringLiteral("background-color: rgb(0,0,0);"));
        QCOMPARE(ui.m_pushButtonCurveColor->styleSheet(), QStringLiteral("background-color: rgb(255,255,0);"));
        // A theme sets many colours but costs one rebuild.
        QCOMPARE(dialog.graphRebuilds, 2);

        // A cancelled colour chooser keeps the colour but leaves the theme all the same.
        Click(ui.m_pushButtonGridColor);
        // This grey comes from the Dark theme chosen above, since the list of colours is empty and
        // the chooser counts as cancelled.
        QCOMPARE(s.gridColor, QColor(76, 76, 76));
        QCOMPARE(s.currentGraphTheme, 0);
        dialog.colours << QColor(1, 2, 3);
        Click(ui.m_pushButtonPdfCurveColor);
        QCOMPARE(s.curveLogPdfColor, QColor(1, 2, 3));
        // The cancelled and the answered chooser together add one rebuild.
        QCOMPARE(dialog.graphRebuilds, 3);

        Click(ui.m_radioButtonStyleFilled);
        QCOMPARE(s.alarmStyle, 2);
        // The form does not exclude the two style buttons, so the dialog itself has to uncheck the
        // other one.
        QVERIFY(!ui.m_radioButtonStyleLines->isChecked());
    }

    void unitAndLanguage()
    {
        AppSettings s;
        s.language = 3;
        TestSettings dialog(nullptr, &s);
        Ui_CSettings& ui = *dialog.Form();
        // Index 0 is Celsius and index 1 Fahrenheit; the labels of the PDF range follow at once.
        ui.m_comboBoxTemperatureUnit->setCurrentIndex(1);
        QVERIFY(!s.modeCelsius);
        QCOMPARE(ui.m_labelPdfRangeMaxY1->text(), QStringLiteral("Y Max (°F)"));
        ui.m_comboBoxTemperatureUnit->setCurrentIndex(0);
        QCOMPARE(ui.m_labelPdfRangeMinY1->text(), QStringLiteral("Y Min (°C)"));

        ui.m_comboBoxLanguage->setCurrentIndex(ui.m_comboBoxLanguage->findText(QStringLiteral("Deutsch")));
        QCOMPARE(s.language, 2);
        // The list holds one text in total, so the two unit changes before it gave no message.
        QCOMPARE(dialog.messages, QStringList { QStringLiteral("Please, restart the application.") });
    }

    void activationEnergy()
    {
        AppSettings s;
        s.mktActivationEvergy = 83.1447;
        TestSettings dialog(nullptr, &s);
        QLineEdit* edit = dialog.Form()->m_lineEditSettingsMktActivationEnergy;
        QCOMPARE(edit->text(), QStringLiteral("83.1447"));
        // An unreadable text leaves the record alone, and the field goes back to the stored
        // number, so what is seen is what is used.
        Finish(edit, QStringLiteral("abc"));
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(edit->text(), QStringLiteral("83.1447"));
        Finish(edit, QStringLiteral("100.5"));
        QCOMPARE(s.mktActivationEvergy, 100.5);
    }

    void ftpPassword()
    {
        AppSettings s;
        s.calCertFtpPass = QStringLiteral("secret");
        TestSettings dialog(nullptr, &s);
        QLineEdit* edit = dialog.Form()->m_lineEditSettingsAdminCalCertFtpPass;
        // The stored password is not shown, so an empty field means unchanged and not erased;
        // leaving the field empty must keep the old one.
        QVERIFY(edit->text().isEmpty());
        Finish(edit, QString());
        QCOMPARE(s.calCertFtpPass, QStringLiteral("secret"));
        Finish(edit, QStringLiteral("new one"));
        QCOMPARE(s.calCertFtpPass, QStringLiteral("new one"));
        // A refresh clears the typed password from the field again while the record keeps it.
        dialog.RefreshDialog();
        QVERIFY(edit->text().isEmpty());
    }

    void beepAlarmByVersion_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("enabled");
        // One firmware step decides: hardware 6 with firmware 2 has the box disabled, with
        // firmware 3 enabled.
        QTest::newRow("p1LcdRi 0x0602") << int(Cp1LcdRi::kModelCode) << 0x0602 << false;
        QTest::newRow("p1LcdRi 0x0603") << int(Cp1LcdRi::kModelCode) << 0x0603 << true;
        // Make does not pass the version to this model, so the box is enabled whatever number
        // stands here.
        QTest::newRow("p1Lcd") << int(Cp1Lcd::kModelCode) << 0x0100 << true;
    }
    void beepAlarmByVersion()
    {
        QFETCH(int, code);
        QFETCH(int, version);
        QFETCH(bool, enabled);
        AppSettings s;
        Logger logger = Logger::Make(quint16(code), quint16(version));
        TestSettings dialog(nullptr, &s, &logger.entry);
        QCOMPARE(dialog.Form()->m_checkBoxSettingsBeepAlarm->isEnabled(), enabled);
    }

    void rangeControlsNeedARecord()
    {
        AppSettings s;
        // No entry is passed, so there is no model to hold a range.
        TestSettings dialog(nullptr, &s);
        Ui_CSettings& ui = *dialog.Form();
        QVERIFY(!ui.m_dateTimeEditPdfRangeStartX1->isEnabled());
        QVERIFY(!ui.m_checkBoxManualRange2->isEnabled());
        // This button stays enabled, so its slot has to cope without a record; the click below
        // passes if it returns.
        QVERIFY(ui.m_pushButtonPdfRangeGetFromGraph1->isEnabled());
        Click(ui.m_pushButtonPdfRangeGetFromGraph1); // only refreshes
    }

    void typedStartDateMakesTheRangeManual()
    {
        AppSettings s;
        Logger logger = Logger::Make(Cp1Lcd::kModelCode);
        TestSettings dialog(nullptr, &s, &logger.entry);
        Ui_CSettings& ui = *dialog.Form();
        // Opening fills the automatic range from the recording.
        QCOMPARE(logger.model->m_graphTimeFrom, RecStart);
        QVERIFY(!ui.m_checkBoxManualRange1->isChecked());
        const QDateTime typed(QDate(2026, 3, 3), QTime(10, 30));
        // setDateTime sends the change signal as typing would, and the dialog switches to the
        // manual range by itself.
        ui.m_dateTimeEditPdfRangeStartX1->setDateTime(typed);
        QVERIFY(ui.m_checkBoxManualRange1->isChecked());
        QCOMPARE(logger.model->m_graphRangeOn, quint8(1));
        // The typed time is two and a half hours after the recording ended and is still stored as
        // it stands.
        QCOMPARE(logger.model->m_graphTimeFrom, typed);
    }

    // Y values are kept in degrees Celsius and shown, and bounded, in the unit of the labels.
    void fahrenheitRange()
    {
        AppSettings s;
        s.modeCelsius = false;
        Logger logger = Logger::Make(Cp1Lcd::kModelCode);
        // Makes the range manual, or opening the dialog would fill it from the recording.
        logger.model->m_graphRangeOn = 1;
        logger.model->m_graphRangeMax = 25;
        logger.model->m_graphRangeMin = -20;
        TestSettings dialog(nullptr, &s, &logger.entry);
        Ui_CSettings& ui = *dialog.Form();
        for (QSpinBox* box : { ui.m_spinBoxPdfRangeMaxY1, ui.m_spinBoxPdfRangeMinY1 }) {
            // The bounds are the measuring range of -40 to 85 degrees Celsius in Fahrenheit. The
            // same -40 at the lower end is where the two scales meet.
            QCOMPARE(box->minimum(), -40);
            QCOMPARE(box->maximum(), 185);
        }
        QCOMPARE(ui.m_spinBoxPdfRangeMaxY1->value(), 77);
        QCOMPARE(ui.m_spinBoxPdfRangeMinY1->value(), -4);
        // The top of the bounds, (185 - 32) * 5 / 9 = 85. With the form's own limit of 99 the box
        // would have cut the value short.
        ui.m_spinBoxPdfRangeMaxY1->setValue(185);
        QCOMPARE(logger.model->m_graphRangeMax, 85.0);
        ui.m_spinBoxPdfRangeMinY1->setValue(-40);
        QCOMPARE(logger.model->m_graphRangeMin, -40.0);
    }

    // The visible records 100 to 400 of the graph, a minute apart, or two minutes apart where
    // each record carries a light word.
    void rangeFromGraph_data()
    {
        QTest::addColumn<bool>("hasGraph");
        QTest::addColumn<quint32>("spacing");
        QTest::newRow("graph zoomed on records 100 to 400") << true << 60u;
        // The entry's interval is still 60 seconds here, so the right times come out only if the
        // dialog counts by the sample spacing.
        QTest::newRow("light records two intervals apart") << true << 120u;
        QTest::newRow("no graph") << false << 60u;
    }
    void rangeFromGraph()
    {
        QFETCH(bool, hasGraph);
        QFETCH(quint32, spacing);
        AppSettings s;
        Logger logger = Logger::Make(Cp1LcdRi::kModelCode, 0x0603, true);
        logger.entry.m_sampleSpacing = spacing;
        TestSettings dialog(nullptr, &s, &logger.entry);
        dialog.hasGraph = hasGraph;
        // Records 100 to 400 with values from -5 to 30: setCoords takes left, top, right and
        // bottom.
        dialog.visible.setCoords(100, -5, 400, 30);
        // Read after opening, because that is when the automatic start is filled in.
        const QDateTime before = logger.model->m_graphTimeFrom;
        Click(dialog.Form()->m_pushButtonPdfRangeGetFromGraph1);
        if (hasGraph) {
            QCOMPARE(logger.model->m_graphRangeOn, quint8(1));
            // Start plus record number times spacing: at 60 seconds, record 100 is 6000 seconds
            // later, at 09:40, and record 400 at 14:40.
            QCOMPARE(logger.model->m_graphTimeFrom, RecStart.addSecs(100 * spacing));
            QCOMPARE(logger.model->m_graphTimeTo, RecStart.addSecs(400 * spacing));
            QCOMPARE(logger.model->m_graphRangeMax, 30.0);
            QCOMPARE(logger.model->m_graphRangeMin, -5.0);
            QCOMPARE(dialog.Form()->m_dateTimeEditPdfRangeEndX1->dateTime(), RecStart.addSecs(400 * spacing));
        } else {
            // Without a graph the button leaves the range automatic and the start as opening had
            // set it.
            QCOMPARE(logger.model->m_graphRangeOn, quint8(0));
            QCOMPARE(logger.model->m_graphTimeFrom, before);
        }
    }

    // The one-second loop may drop the record and its model while the dialog is open.
    void droppedRecord()
    {
        AppSettings s;
        Logger logger = Logger::Make(Cp1Lcd::kModelCode);
        // Held by pointer so that the test can destroy the dialog itself, as closing is one of the
        // steps under test.
        auto dialog = std::make_unique<TestSettings>(nullptr, &s, &logger.entry);
        // The model goes first and the entry is then emptied in place: the dialog's pointer to the
        // entry stays valid, but a model pointer kept since opening would not.
        logger.model.reset();
        logger.entry = LoggerEntry();
        dialog->hasGraph = true;
        dialog->visible.setCoords(1, 2, 3, 4);
        Ui_CSettings& ui = *dialog->Form();
        // From here on nothing is compared. The controls that work on the record are used one
        // after another, and the test passes if none of them touches the deleted model.
        ui.m_dateTimeEditPdfRangeStartX1->setDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        ui.m_spinBoxPdfRangeMaxY1->setValue(20);
        Click(ui.m_pushButtonPdfRangeGetFromGraph1);
        Click(ui.m_checkBoxManualRange1);
        dialog->RefreshDialog();
        dialog.reset();
    }

    void profilesEditing()
    {
        AppSettings s;
        s.modeProfilesEnable = 1;
        TestSettings dialog(nullptr, &s);
        Ui_CSettings& ui = *dialog.Form();
        QVERIFY(!ui.m_pushButtonProfilesRemove->isEnabled());

        Click(ui.m_pushButtonProfilesAdd);
        QCOMPARE(s.profiles.size(), 1);
        QCOMPARE(s.profiles.first().color, QColor(255, 255, 255));
        // A new profile has no name yet, and another cannot be added until it gets one, which line
        // by line keeps unnamed entries from piling up.
        QVERIFY(!ui.m_pushButtonProfilesAdd->isEnabled());
        QVERIFY(ui.m_pushButtonProfilesRemove->isEnabled());
        Click(ui.m_pushButtonProfilesAdd); // disabled: nothing happens
        QCOMPARE(s.profiles.size(), 1);

        Finish(ui.m_lineEditProfilesName, QStringLiteral("Fridge"));
        QVERIFY(ui.m_pushButtonProfilesAdd->isEnabled());
        Click(ui.m_pushButtonProfilesAdd);
        // Goes to the profile just added, which shows that adding selects the new entry.
        Finish(ui.m_lineEditProfilesName, QStringLiteral("Truck"));
        Finish(ui.m_lineEditProfilesID, QStringLiteral("TR42"));
        Click(ui.m_pushButtonProfilesAdd);
        Finish(ui.m_lineEditProfilesName, QStringLiteral("Store"));
        QCOMPARE(s.profiles.at(1).id, QStringLiteral("TR42"));

        ui.m_listWidgetProfiles->setCurrentRow(1);
        QCOMPARE(ui.m_lineEditProfilesName->text(), QStringLiteral("Truck"));
        Click(ui.m_pushButtonProfilesRemove);
        // The row number stays and the list moves up: with Truck gone, row 1 is Store.
        QCOMPARE(ui.m_listWidgetProfiles->currentRow(), 1);
        QCOMPARE(ui.m_lineEditProfilesName->text(), QStringLiteral("Store"));
        Click(ui.m_pushButtonProfilesRemove);
        // Store was the last row, so the selection steps back to row 0.
        QCOMPARE(ui.m_lineEditProfilesName->text(), QStringLiteral("Fridge"));
        Click(ui.m_pushButtonProfilesRemove);
        QVERIFY(s.profiles.isEmpty());
        QVERIFY(!ui.m_pushButtonProfilesRemove->isEnabled());
        QCOMPARE(ui.m_lineEditProfilesName->text(), QStringLiteral("Fridge")); // shows the removed one
    }

    // An identifier is what the logger's header stores: cut to whole letters within 7 bytes, and
    // refused when another profile would be stored the same.
    void profileIdsWithMultiByteLetters()
    {
        AppSettings s;
        s.modeProfilesEnable = 1;
        TestSettings dialog(nullptr, &s);
        Ui_CSettings& ui = *dialog.Form();
        Click(ui.m_pushButtonProfilesAdd);
        Finish(ui.m_lineEditProfilesName, QStringLiteral("Room 1"));
        // Seven letters pass the field's length limit but take eight bytes, so the dialog drops
        // the last letter whole.
        Finish(ui.m_lineEditProfilesID, QStringLiteral("K\u00fchlra1"));
        QCOMPARE(s.profiles.at(0).id, QStringLiteral("K\u00fchlra")); // 7 bytes, never half a letter
        QCOMPARE(ui.m_lineEditProfilesID->text(), QStringLiteral("K\u00fchlra"));

        Click(ui.m_pushButtonProfilesAdd);
        Finish(ui.m_lineEditProfilesName, QStringLiteral("Room 2"));
        // After the cut this would be the same seven bytes as the id of Room 1, so the comparison
        // has to follow the cut. The typed text alone differs.
        Finish(ui.m_lineEditProfilesID, QStringLiteral("K\u00fchlra2"));
        QCOMPARE(s.profiles.at(1).id, QString());
        QCOMPARE(ui.m_lineEditProfilesID->text(), QString());
        QCOMPARE(dialog.messages.size(), 1);
        QCOMPARE(dialog.messages.first(),
                 QStringLiteral("The profile \"Room 1\" has the ID \"K\u00fchlra\" already: a logger could not tell the "
                                "two apart. The ID is kept as it was."));

        // The umlaut takes two bytes and the other five letters one each, seven in all: it fits
        // uncut and differs, so no further message comes.
        Finish(ui.m_lineEditProfilesID, QStringLiteral("K\u00fchlr2"));
        QCOMPARE(s.profiles.at(1).id, QStringLiteral("K\u00fchlr2"));
        QCOMPARE(dialog.messages.size(), 1);
    }

    void profilesImport_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two objects and a number") << QByteArray("[{\"name\":\"A\"},7,{\"name\":\"B\",\"other\":1}]")
                                                  << QStringList { "A", "B" } << false;
        QTest::newRow("not JSON") << QByteArray("hello") << QStringList { "Kept" } << true;
        QTest::newRow("root object") << QByteArray("{\"name\":\"A\"}") << QStringList { "Kept" } << true;
        // The first object is good, so its absence from the result shows that a refused file is
        // not taken in part.
        QTest::newRow("wrong member type") << QByteArray("[{\"name\":\"A\"},{\"id\":5}]") << QStringList { "Kept" } << true;
        QTest::newRow("8-character id") << QByteArray("[{\"id\":\"ABCDEFGH\"}]") << QStringList { "Kept" } << true;
    }
    void profilesImport()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        AppSettings s;
        s.modeProfilesEnable = 1;
        ProfileEntry kept;
        kept.name = QStringLiteral("Kept");
        s.profiles << kept;
        TestSettings dialog(nullptr, &s);
        // The path has to be queued before the click, or the chooser counts as cancelled.
        dialog.openFiles << TestEnv::WriteFile(dir.filePath(QStringLiteral("in.json")), json);
        Click(dialog.Form()->m_pushButtonProfileImportAll);
        QStringList got;
        for (const ProfileEntry& p : s.profiles)
            got << p.name;
        QCOMPARE(got, names);
        QCOMPARE(dialog.messages.size(), refused ? 1 : 0);
        // A list taken from the file ends with its last entry selected, row 1 for two names; after
        // a refusal it is row 0, the kept one.
        QCOMPARE(dialog.Form()->m_listWidgetProfiles->currentRow(), int(names.size()) - 1);
    }

    // The Preferences action stores the settings; a changed unit has the record read again.
    // A shared user-administration folder is taken only when it can hold the user
    // administration; otherwise the reason is shown and the folder stays as it was.
    void userAdminFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem"); // empty: taken
        QTest::newRow("usable") << "usable" << "";
        QTest::newRow("missing") << "missing" << "cannot be found.";
        // On Linux this folder exists but takes no new files, even from an administrator, so it is
        // a dependable example of one that cannot be written.
        QTest::newRow("not writable") << "/proc" << "The folder /proc cannot be written.";
        QTest::newRow("emptied") << "" << "No folder is chosen.";
    }
    void userAdminFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QTemporaryDir share;
        const QString first = share.filePath(QStringLiteral("first"));
        QDir().mkpath(first);
        // The first two words become paths inside the temporary folder, and only the usable one is
        // created; the other two rows are used as typed.
        if (typed == QLatin1String("usable") || typed == QLatin1String("missing")) {
            typed = share.filePath(typed);
            if (problem.isEmpty())
                QDir().mkpath(typed);
        }
        AppSettings s;
        s.modeUAEnable = 1;
        s.filePathUA = first;
        TestSettings dialog(nullptr, &s);
        // The folder in the record is usable, so the switch itself brings no message and the one
        // counted below belongs to the typed path.
        Click(dialog.Form()->m_radioButtonUARemote);
        Finish(dialog.Form()->m_lineEditUARemotePath, typed);
        // A refused folder does not undo the choice of a shared one; only the path goes back, in
        // the record and in the field.
        QCOMPARE(s.modeRemoteFilePathUA, 1);
        QCOMPARE(s.filePathUA, problem.isEmpty() ? typed : first);
        QCOMPARE(dialog.Form()->m_lineEditUARemotePath->text(), s.filePathUA);
        if (problem.isEmpty())
            QVERIFY(dialog.messages.isEmpty());
        else
            QVERIFY2(dialog.messages.size() == 1 && dialog.messages[0].startsWith(QLatin1String("This folder cannot hold the user administration: "))
                         && dialog.messages[0].contains(problem),
                     qPrintable(dialog.messages.join(QLatin1Char('|'))));
        // In every row the record now holds a usable folder, either the typed one or the first, so
        // closing has nothing to change.
        QVERIFY(dialog.SettleUserAdminFolder());
    }

    // Chosen shared but left unusable when the dialog closes: the folder it had stays, and a
    // shared folder that cannot be used gives way to this computer's own.
    void userAdminFolderSettled()
    {
        AppSettings s;
        s.modeUAEnable = 1;
        s.filePathUA = QStringLiteral("/proc");
        TestSettings dialog(nullptr, &s);
        Click(dialog.Form()->m_radioButtonUARemote);
        // Returns false when it had to fall back to the local folder.
        QVERIFY(!dialog.SettleUserAdminFolder());
        QCOMPARE(s.modeRemoteFilePathUA, 0);
        QCOMPARE(s.filePathUA, QStringLiteral("/proc"));
        // The click and the settling together give a single message.
        QCOMPARE(dialog.messages, QStringList({ "This folder cannot hold the user administration: The folder /proc cannot be written." }));
    }

    void preferencesAction_data()
    {
        QTest::addColumn<bool>("toFahrenheit");
        QTest::newRow("unit unchanged") << false;
        QTest::newRow("unit changed") << true;
    }
    void preferencesAction()
    {
        QFETCH(bool, toFahrenheit);
        MainWindow window;
        CMainApp* app = window.App();
        Logger logger = Logger::Make(Cp1Lcd::kModelCode);
        logger.entry.m_connected = true; // a plugged-in logger: read again, not decoded again
        app->m_loggers.append(logger.entry);
        app->m_currentIndex = 0;
        // The dialog runs through the dialog service: the fake one answers it.
        CFakeDialogService dialogs;
        // Runs while the action waits for the dialog: it changes two controls and closes it, as a
        // user would. The cast passes over objects of other classes.
        dialogs.dialogHandler = [&](QObject* object) {
            if (auto* dialog = qobject_cast<CSettings*>(object)) {
                dialog->Form()->m_spinBoxTextSize->setValue(14);
                dialog->Form()->m_comboBoxTemperatureUnit->setCurrentIndex(toFahrenheit ? 1 : 0);
                dialog->close();
            }
            return 0;
        };
        // The slot is called by name, as the menu would reach it through its signal; the next
        // check proves that it ran and opened one dialog.
        QMetaObject::invokeMethod(&window, "on_m_actionPreferences_triggered");
        QCOMPARE(dialogs.dialogs, QStringList { QStringLiteral("CSettings") });
        // Read back from the store into a new record, so the check does not depend on what the
        // window holds in memory.
        AppSettings stored;
        CFile().LoadSettings(stored);
        QCOMPARE(stored.textSize, 14);
        QCOMPARE(stored.modeCelsius, !toFahrenheit);
        // The mark can be checked only while the record is still listed. It is set when the unit
        // has changed and stays off otherwise.
        if (!app->m_loggers.isEmpty())
            QCOMPARE(app->m_loggers.first().m_dropMark, toFahrenheit);
    }

    // Preferences that cannot be saved (a full settings folder) are said once, with the file and
    // the reason, in a message that stays until it is read; not again at every save.
    void unsavedPreferencesAreSaidOnce()
    {
        MainWindow window;
        CFakeDialogService dialogs;
        {
            // Lives to the end of the inner block, so both saves below run under the limit.
            const FileSizeLimit disk(100);
            // Accepts one matching warning, and the test fails if it does not come. It is stated
            // before each save, which proves that the second one failed as well.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved to")));
            QVERIFY(QMetaObject::invokeMethod(&window, "on_m_actionDeviceList_toggled", Q_ARG(bool, true)));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved to")));
            QVERIFY(QMetaObject::invokeMethod(&window, "on_m_actionDeviceList_toggled", Q_ARG(bool, true)));
        }
        // Lets queued events run before the messages are compared, so a text shown later than the
        // save is counted too.
        QCoreApplication::processEvents();
        // The list holds one text although two saves failed.
        QCOMPARE(dialogs.MessageTexts(),
                 QStringList { QStringLiteral("The preferences could not be saved to %1:\n%2\n"
                                              "Changes made now are lost when the program is started again.")
                                   .arg(QDir::toNativeSeparators(CFile::SettingsStorePath()), FileSizeLimit::Reason()) });
        QCOMPARE(dialogs.messages.first().icon, CDialogService::Warning);
        QCOMPARE(dialogs.messages.first().buttons, int(CDialogService::Ok));
    }

    void profilesExport()
    {
        QTemporaryDir dir;
        AppSettings s;
        s.modeProfilesEnable = 1;
        ProfileEntry p;
        p.name = QStringLiteral("Fridge");
        p.color = QColor(10, 20, 30);
        s.profiles << p;
        TestSettings dialog(nullptr, &s);
        const QString path = dir.filePath(QStringLiteral("out.json"));
        dialog.saveFiles << path << dir.path(); // the second is a folder: cannot be written
        // The first export takes the first queued path. Success brings no message, which is
        // checked before the second click.
        Click(dialog.Form()->m_pushButtonProfileExportAll);
        QList<ProfileEntry> back;
        // The error pointer may be null when the caller does not want the reason.
        QVERIFY(ProfileExchange::ReadFile(path, &back, nullptr));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().color, QColor(10, 20, 30));
        QVERIFY(dialog.messages.isEmpty());
        Click(dialog.Form()->m_pushButtonProfileExportAll);
        QCOMPARE(dialog.messages.size(), 1);
    }
};

// Widgets need a full QApplication, which this macro creates in this program.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
