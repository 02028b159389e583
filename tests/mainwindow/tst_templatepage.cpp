/*
 * Drives a real main window through its template buttons, the password-guarded admin mode and the
 * Load Template action, and checks the button edit dialog by itself. Most tests build a Bench,
 * fill button entries in memory, redraw the page with UpdateTemplateTab and then click widgets as
 * a user would. Results are read from three places: the app's live settings, the widgets, and the
 * settings file loaded afresh, which tells saved changes from unsaved ones. Dialogs are answered
 * by a fake service, so its handlers and file answers must be set before the click that opens a
 * dialog.
 */
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "base/passwordhash.h"
#include "calibration/productionoptions.h"
#include "base/programtitle.h"
#include "dialogs/widgets/ctemplatebutton.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using PO = ProductionOptions;
using Model = CDataFileBuilder::Model;

namespace {
// Compared as an exact string with the caption's style sheet. A caption that loses the selection
// must go back to an empty style sheet.
const QString SelectedStyle = QStringLiteral("color: rgb(200, 0, 0);font-weight: bold;");

// A main window with its timers stopped, so only what the test does happens.
struct Bench
{
    // Runs after the window is built, so the timers exist and can be stopped. The pointer from
    // Form() stays usable as long as the window member lives.
    Bench()
    {
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        // This timer is reached through the app object, so stopping it does not depend on it being
        // a child of the window.
        window.App()->m_timer1Sec->stop();
        ui = window.Form();
        // The button entries are stored only while template mode is on.
        Settings().modeTemplateEnable = 1;
    }
    AppSettings& Settings() { return window.App()->m_settings; }
    // Takes the zero-based index used by the settings and m_templateIndex, while Button() and
    // Caption() take the one-based number in the widget names. Entry(6) therefore belongs to
    // Button(7) and Caption(7).
    TemplateButtonEntry& Entry(int index) { return Settings().templateButtons[index]; }
    // Finds the button by object name. findChild gives null for a number without a widget, and the
    // tests use the result unchecked, so they stay within 1 to 30.
    QPushButton* Button(int number) { return window.findChild<QPushButton*>(QStringLiteral("m_pushButtonTemplate_%1").arg(number)); }
    QLabel* Caption(int number) { return window.findChild<QLabel*>(QStringLiteral("m_labelTemplateButton_%1").arg(number)); }
    // A template file of a model in the test's folder; its path.
    QString TemplateFile(const QString& name, CDataFileBuilder builder)
    {
        return TestEnv::WriteFile(folder.filePath(name), builder.Build());
    }
    // Fills an entry in memory only. The page shows it after the next UpdateTemplateTab, and
    // nothing reaches the settings file here. The picture is left as it was.
    void Use(int index, const QString& text, const QString& file)
    {
        Entry(index).enabled = 1;
        Entry(index).text = text;
        Entry(index).file = file;
    }
    // Uses setChecked, which emits toggled but not clicked, and then redraws the page itself with
    // the present selection kept. The adminMode test calls click() instead, because there the
    // password dialog is what is being tested.
    void Admin(bool on)
    {
        ui->m_checkBoxTemplateButtonAdmin->setChecked(on);
        window.UpdateTemplateTab(window.App()->m_templateIndex);
    }
    // A record of the builder's logger, read as a file, made current.
    LoggerEntry& AddRecord(const CDataFileBuilder& builder)
    {
        CMainApp* app = window.App();
        const QByteArray bytes = builder.Build();
        LoggerEntry entry;
        // Generic, so each case of the switch keeps its concrete model type. The bytes must be
        // parsed before FillLoggerEntry, which copies from the model into the entry, and both
        // happen before SetModel attaches the model to that entry.
        auto load = [&](auto* model) {
            model->Pemto.FromByteArray(bytes);
            model->FillLoggerEntry(entry);
            return model;
        };
        switch (builder.GetModel()) {
        case Model::P1Lcd: entry.SetModel(load(new Cp1Lcd(app))); break;
        case Model::P1LcdRi: entry.SetModel(load(new Cp1LcdRi(app))); break;
        case Model::P1Ri: entry.SetModel(load(new Cp1Ri(app))); break;
        case Model::Tuvo: entry.SetModel(load(new CTuvo(app))); break;
        }
        // Set after the model has filled the entry, so these values win over anything it wrote
        // there. With m_connected false the record counts as an opened file and not as a device.
        entry.m_modelCode = builder.ModelCode();
        entry.m_filePath = folder.filePath(QStringLiteral("opened.pmd"));
        entry.m_connected = false;
        // The list holds its own copy of the entry, so the local one is of no use from here on.
        // The reference returned below points into the list and holds only until the list is
        // changed.
        app->m_loggers.append(entry);
        app->m_currentIndex = int(app->m_loggers.size()) - 1;
        window.UpdateWindow();
        return app->m_loggers.last();
    }
    // Reads the settings file into a new object, so a test sees what was really saved. Values
    // changed only in the running app do not show up here.
    static AppSettings Stored()
    {
        AppSettings stored;
        CFile().LoadSettings(stored);
        return stored;
    }

    // Members are destroyed in reverse order, so the window goes first, while the dialog service
    // and the folder with its files still exist. Keep the window declared after both.
    QTemporaryDir folder;
    CFakeDialogService dialogs;
    MainWindow window;
    Ui_MainWindow* ui = nullptr;
};

// Answers the password dialog of the first use with a password typed twice (empty: cancelled).
std::function<int(QObject*)> SetPassword(const QString& password)
{
    // Captures the password by value, because the handler runs later, when the dialog opens.
    // Clicking OK lets the dialog run its own acceptance code, so the result does not rest on the
    // 0 returned in both branches.
    return [password](QObject* dialog) {
        if (password.isEmpty())
            return 0;
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPass1"))->setText(password);
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPass2"))->setText(password);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return 0; // the dialog ends with close()
    };
}
} // namespace

// Each private slot is a test run by Qt Test, and a slot ending in _data supplies the rows for the
// test of the same name. The tests share no members, so each can run alone.
class TestTemplatePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row. Saved
    // settings and simulated drives from one row therefore cannot reach the next, and real drives
    // of the machine stay out of the results.
    void init()
    {
        TestEnv::ResetSettings();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    void selectingArmsAndDeselectingDisarms()
    {
        Bench bench;
        const QString file = bench.TemplateFile(QStringLiteral("seven.pmd"), CDataFileBuilder(Model::P1LcdRi));
        bench.Use(6, QStringLiteral("Seven"), file);
        bench.Use(2, QStringLiteral("Three"), bench.TemplateFile(QStringLiteral("three.pmd"), CDataFileBuilder(Model::P1Ri)));
        // Every bit but bit 0 starts set, so the bits that arming clears, sets or leaves alone can
        // be told apart in one comparison after the click.
        bench.Settings().prodStatus = 0xFFFFFFFEu;
        // Redraws the page from the entries just filled, with -1 for no selection.
        bench.window.UpdateTemplateTab(-1);
        // Taken before the click, so the later comparison shows whether arming wrote to the file.
        const AppSettings before = Bench::Stored();

        bench.Button(7)->click();
        QCOMPARE(bench.window.App()->m_templateIndex, 6);
        QVERIFY(bench.Button(7)->isChecked());
        QVERIFY(!bench.Button(3)->isChecked());
        QCOMPARE(bench.Caption(7)->styleSheet(), SelectedStyle);
        // Exactly one caption may be enabled. The loop covers all 30, so a second one left enabled
        // by mistake is caught too.
        for (int number = 1; number <= 30; ++number)
            QCOMPARE(bench.Caption(number)->isEnabled(), number == 7);
        QCOMPARE(bench.Settings().prodTemplate, file);
        QCOMPARE(bench.Settings().prodDeviceName, QStringLiteral("p1LcdRi"));
        // Bits 1-7 and 10-17 cleared, 0 and 8 set, 18-31 kept; "Upgrade Firmware" (9) is kept
        // (a run reaches it only through "Check Firm. Version", 13, which arming clears).
        QCOMPARE(bench.Settings().prodStatus, 0xFFFC0301u);
        QCOMPARE(bench.ui->m_labelTemplateButtonInfo->text(), QStringLiteral("Ready: Connect a p1LcdRi..."));
        QVERIFY(bench.ui->m_checkBoxProdStressTestEnable->isChecked()); // the production page follows
        // Arming is not saved.
        QCOMPARE(Bench::Stored().prodTemplate, before.prodTemplate);
        QCOMPARE(Bench::Stored().prodStatus, before.prodStatus);

        // Another button moves the selection.
        bench.Button(3)->click();
        QCOMPARE(bench.window.App()->m_templateIndex, 2);
        QVERIFY(!bench.Button(7)->isChecked());
        QCOMPARE(bench.Caption(7)->styleSheet(), QString());

        // A second click on the selected button takes the selection away instead of choosing it
        // again.
        bench.Button(3)->click();
        QCOMPARE(bench.window.App()->m_templateIndex, -1);
        for (int number = 1; number <= 30; ++number) {
            QVERIFY(!bench.Button(number)->isChecked());
            QVERIFY(!bench.Caption(number)->isEnabled());
        }
        QCOMPARE(bench.ui->m_labelTemplateButtonInfo->text(), QStringLiteral("Select a Template"));
        // Disarming does not restore the status from before the first click. It drops the stress
        // test bit and leaves Configure set, although arming had cleared bits 1 to 7 and 10 to 17.
        QVERIFY(!PO::IsSet(bench.Settings().prodStatus, PO::StressTestEnable));
        QVERIFY(PO::IsSet(bench.Settings().prodStatus, PO::Configure));
    }

    void templateModelDecidesTheDevice_data()
    {
        // The device name and the info text are separate columns because one does not follow from
        // the other: Tuvo is stored as the device name, yet its text only asks for "a logger".
        QTest::addColumn<int>("model"); // -1: no file
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("info");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "p1Lcd" << "Ready: Connect a p1LcdKi...";
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri" << "Ready: Connect a p1Ri...";
        QTest::newRow("Tuvo") << int(Model::Tuvo) << "Tuvo" << "Ready: Connect a logger...";
        // A file that cannot be found still arms: the device name falls back to p1LcdRi, the text
        // stays general and the path is kept as entered.
        QTest::newRow("missing file") << -1 << "p1LcdRi" << "Ready: Connect a logger...";
    }
    void templateModelDecidesTheDevice()
    {
        QFETCH(int, model);
        QFETCH(QString, deviceName);
        QFETCH(QString, info);
        Bench bench;
        // The cast to Model happens only for rows of 0 or more, since -1 is no model. For -1 the
        // path lies in the temporary folder, but no file is written there.
        const QString file = model < 0 ? bench.folder.filePath(QStringLiteral("gone.pmd"))
                                       : bench.TemplateFile(QStringLiteral("t.pmd"), CDataFileBuilder(Model(model)));
        bench.Use(0, QStringLiteral("One"), file);
        bench.window.UpdateTemplateTab(-1);
        bench.Button(1)->click();
        QCOMPARE(bench.Settings().prodDeviceName, deviceName);
        QCOMPARE(bench.ui->m_labelTemplateButtonInfo->text(), info);
        QCOMPARE(bench.Settings().prodTemplate, file);
        QVERIFY(PO::IsSet(bench.Settings().prodStatus, PO::StressTestEnable));
    }

    void disabledButtonsAndPictures()
    {
        Bench bench;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString png = bench.folder.filePath(QStringLiteral("face.png"));
        QVERIFY(picture.save(png));
        // This template file does not exist, which does not matter here because the button is only
        // drawn and never clicked.
        bench.Use(0, QStringLiteral("One"), QStringLiteral("one.pmd"));
        bench.Entry(0).picture = png;
        // Entry 4 gets a picture and a text but its enabled flag stays off. In admin mode button 5
        // must then appear without the picture, so an empty icon there comes from the flag and not
        // from a missing file.
        bench.Entry(4).picture = png; // not in use
        bench.Entry(4).text = QStringLiteral("Five");
        bench.window.UpdateTemplateTab(-1);
        // The window is never shown, so isVisible() would be false for every widget. isHidden()
        // reports whether the page itself hid the widget, which is what these checks need.
        QVERIFY(!bench.Button(1)->isHidden());
        QVERIFY(!bench.Button(1)->icon().isNull());
        QVERIFY(bench.Button(5)->isHidden());
        QVERIFY(bench.Caption(5)->isHidden());
        QVERIFY(bench.ui->m_pushButtonTemplateButtonEdit->isHidden());
        QVERIFY(!bench.ui->m_labelTemplateButtonInfo->isHidden());

        // Admin mode swaps the page over: unused buttons and the edit button appear, and the info
        // label goes away.
        bench.Admin(true);
        QVERIFY(!bench.Button(5)->isHidden());
        QVERIFY(!bench.Caption(5)->isHidden());
        QVERIFY(bench.Button(5)->icon().isNull());
        QVERIFY(!bench.ui->m_pushButtonTemplateButtonEdit->isHidden());
        QVERIFY(bench.ui->m_labelTemplateButtonInfo->isHidden());
        QVERIFY(!bench.ui->m_pushButtonTemplateButtonEdit->isEnabled()); // nothing selected
        // Disabled, the buttons say why.
        QCOMPARE(bench.ui->m_pushButtonTemplateButtonEdit->toolTip(), QStringLiteral("Click a template button first."));
        QCOMPARE(bench.ui->m_pushButtonTemplateButtonEnable->toolTip(), QStringLiteral("Click a template button first."));
    }

    void disableEmptiesAndDisarms()
    {
        Bench bench;
        bench.Use(3, QStringLiteral("Four"), bench.TemplateFile(QStringLiteral("four.pmd"), CDataFileBuilder(Model::P1Lcd)));
        bench.Entry(3).picture = QStringLiteral("four.png");
        bench.Admin(true);
        bench.Button(4)->click();
        QVERIFY(PO::IsSet(bench.Settings().prodStatus, PO::StressTestEnable));
        // The selected button is in use, so only Disable is offered. A tool tip gives the reason
        // on the button that is off and is empty on the one that is on.
        QVERIFY(bench.ui->m_pushButtonTemplateButtonDisable->isEnabled());
        QVERIFY(!bench.ui->m_pushButtonTemplateButtonEnable->isEnabled());
        QCOMPARE(bench.ui->m_pushButtonTemplateButtonEnable->toolTip(), QStringLiteral("This template button is enabled already."));
        QVERIFY(bench.ui->m_pushButtonTemplateButtonDisable->toolTip().isEmpty());

        bench.ui->m_pushButtonTemplateButtonDisable->click();
        // Read back from the file, so this shows that disabling saves at once, unlike arming. All
        // three texts are emptied along with the flag.
        const TemplateButtonEntry stored = Bench::Stored().templateButtons.at(3);
        QCOMPARE(stored.enabled, 0);
        QVERIFY(stored.text.isEmpty() && stored.picture.isEmpty() && stored.file.isEmpty());
        QCOMPARE(bench.window.App()->m_templateIndex, -1);
        QVERIFY(!PO::IsSet(bench.Settings().prodStatus, PO::StressTestEnable));
        QCOMPARE(bench.ui->m_labelTemplateButtonInfo->text(), QStringLiteral("Select a Template"));
    }

    // An unused button can be selected for editing, but arms nothing until it has a template.
    void editTakesTheDialogsTexts()
    {
        Bench bench;
        bench.Admin(true);
        // Entry 8 has not been filled, so the click selects it without setting the stress test
        // bit. The selection is what enables the edit button.
        bench.Button(9)->click();
        QCOMPARE(bench.window.App()->m_templateIndex, 8);
        QVERIFY(!PO::IsSet(bench.Settings().prodStatus, PO::StressTestEnable));
        QVERIFY(bench.ui->m_pushButtonTemplateButtonEdit->isEnabled());

        const QString file = bench.TemplateFile(QStringLiteral("nine.pmd"), CDataFileBuilder(Model::P1Ri));
        // Runs when the edit dialog opens and stands in for the user. Capturing by reference works
        // because file and bench outlive the click below.
        bench.dialogs.dialogHandler = [&](QObject* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Nine"));
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditTextPicture"))->setText(QStringLiteral("nine.png"));
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditTextTemplate"))->setText(file);
            return int(QDialog::Accepted);
        };
        bench.ui->m_pushButtonTemplateButtonEdit->click();
        QCOMPARE(bench.dialogs.dialogs, QStringList { QStringLiteral("CTemplateButton") });
        const TemplateButtonEntry stored = Bench::Stored().templateButtons.at(8);
        QCOMPARE(stored.enabled, 1);
        QCOMPARE(stored.text, QStringLiteral("Nine"));
        QCOMPARE(stored.picture, QStringLiteral("nine.png"));
        QCOMPARE(stored.file, file);
        // The page is refreshed and armed by the edit itself. There is no further click on button
        // 9 between the dialog and these checks.
        QCOMPARE(bench.Caption(9)->text(), QStringLiteral("Nine"));
        // Now it arms.
        QCOMPARE(bench.Settings().prodTemplate, file);
        QCOMPARE(bench.Settings().prodDeviceName, QStringLiteral("p1Ri"));

        // A cancelled dialog changes nothing.
        bench.dialogs.dialogHandler = [](QObject* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Other"));
            return int(QDialog::Rejected);
        };
        bench.ui->m_pushButtonTemplateButtonEdit->click();
        QCOMPARE(bench.Entry(8).text, QStringLiteral("Nine"));
    }

    void adminMode_data()
    {
        QTest::addColumn<QString>("stored");  // password already set (empty: first use)
        QTest::addColumn<QString>("entered"); // typed (first use: set twice; empty: cancelled)
        QTest::addColumn<bool>("checked");
        QTest::newRow("first use cancelled") << "" << "" << false;
        QTest::newRow("first use, password set") << "" << "s3cret" << true;
        QTest::newRow("wrong password") << "s3cret" << "guess" << false;
        QTest::newRow("right password") << "s3cret" << "s3cret" << true;
    }
    void adminMode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, entered);
        QFETCH(bool, checked);
        Bench bench;
        if (!stored.isEmpty())
            bench.Settings().templateButtonPass = PasswordHash::Make(stored);
        if (stored.isEmpty()) {
            bench.dialogs.dialogHandler = SetPassword(entered);
        } else {
            // Accepts the dialog for the wrong password as well, so the two rows differ only in
            // the text typed and the comparison alone decides the outcome.
            bench.dialogs.dialogHandler = [entered](QObject* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPassword"))->setText(entered);
                return int(QDialog::Accepted);
            };
        }
        // click() toggles the box before its handler runs. After a cancelled or wrong password the
        // box must therefore have been put back to unchecked.
        bench.ui->m_checkBoxTemplateButtonAdmin->click();
        // First use opens the dialog that sets a password, later uses the one that asks for it.
        // Comparing the whole list also shows that just one dialog was opened.
        QCOMPARE(bench.dialogs.dialogs, QStringList { stored.isEmpty() ? QStringLiteral("CPass") : QStringLiteral("CPassAsk") });
        QCOMPARE(bench.ui->m_checkBoxTemplateButtonAdmin->isChecked(), checked);
        QCOMPARE(bench.ui->m_pushButtonTemplateButtonEdit->isHidden(), !checked);
        // A first use that was cancelled must leave the stored password empty, so the next attempt
        // counts as a first use again.
        const QString pass = Bench::Stored().templateButtonPass;
        if (stored.isEmpty() && checked) {
            // Only a salted hash is kept.
            QVERIFY(PasswordHash::IsHash(pass));
            QVERIFY(!pass.contains(entered));
            QVERIFY(PasswordHash::Check(entered, pass));
        } else if (stored.isEmpty()) {
            QVERIFY(pass.isEmpty());
        }
        // Unchecking needs no password.
        if (checked) {
            // Empties the list of opened dialogs, which still holds the one from checking the box.
            // Any entry found afterwards would come from unchecking it.
            bench.dialogs.Clear();
            bench.ui->m_checkBoxTemplateButtonAdmin->click();
            QVERIFY(bench.dialogs.dialogs.isEmpty());
            QVERIFY(bench.ui->m_pushButtonTemplateButtonEdit->isHidden());
        }
    }

    void loadTemplate_data()
    {
        // The record is always a p1Lcd, so only the row with that model loads. The cancelled row
        // expects no warning, which tells it from a mismatch.
        QTest::addColumn<int>("templateModel"); // -1: dialog cancelled
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("p1Ri template on a p1Lcd") << int(Model::P1Ri)
                                                  << "The selected template doesn't match the curent device: 11 - 10" << false;
        QTest::newRow("matching") << int(Model::P1Lcd) << "" << true;
        QTest::newRow("cancelled") << -1 << "" << false;
    }
    void loadTemplate()
    {
        QFETCH(int, templateModel);
        QFETCH(QString, warning);
        QFETCH(bool, loaded);
        Bench bench;
        LoggerEntry& record = bench.AddRecord(CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("1S000001")).SetInterval(60));
        Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
        // A copy of the whole header in bytes. A refused or cancelled load must leave it
        // identical, not just the interval and serial.
        const QByteArray headerBefore = model->Pemto.ToByteArray();
        if (templateModel >= 0) {
            CDataFileBuilder builder { Model(templateModel) };
            // Both values differ from the record's: the interval is 600 against 60, and the serial
            // is another one. The checks below can then tell which came from the template and
            // which stayed.
            builder.SetSerial(QStringLiteral("9Z999999")).SetInterval(600);
            bench.dialogs.fileAnswers << bench.TemplateFile(QStringLiteral("template.pmd"), builder);
        }
        // Cleared after AddRecord has updated the window, so a true value at the end comes from
        // the load.
        bench.window.m_requestRefresh = false;
        bench.ui->m_actionLoadTemplate->trigger();
        // The file dialog is asked for once in every row. In the cancelled row no answer is
        // queued, so the request is counted but no file is chosen.
        QCOMPARE(bench.dialogs.fileRequests.size(), 1);
        QCOMPARE(bench.dialogs.fileRequests.at(0).caption, QStringLiteral("PemtoManager File Open"));
        QCOMPARE(bench.dialogs.fileRequests.at(0).filter, QStringLiteral("*.pmd"));
        QCOMPARE(bench.dialogs.MessageTexts(), warning.isEmpty() ? QStringList() : QStringList { warning });
        const LoggerEntry& after = bench.window.App()->m_loggers.at(0);
        QCOMPARE(bool(bench.window.m_requestRefresh), loaded);
        if (!loaded) {
            QCOMPARE(model->Pemto.ToByteArray(), headerBefore);
            return;
        }
        // The settings of the template are written into the same model object, so the pointer
        // taken earlier sees them. The interval must also reach the list entry's own field, while
        // the serial stays that of the logger in both places.
        QCOMPARE(model->Pemto.Interval(), 600u);
        QCOMPARE(after.m_interval, 600u);
        QCOMPARE(after.m_serial, QStringLiteral("1S000001"));
        QCOMPARE(model->Pemto.Serial(), QStringLiteral("1S000001"));
        QVERIFY(!after.m_connected); // still a file record
    }

    void templateButtonDialog_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("heading");
        // The heading shows the index as passed in, counted from 0, so button 1 reads "Template
        // #0" and button 30 reads "Template #29".
        QTest::newRow("button 1") << 0 << "Template #0";
        QTest::newRow("button 30") << 29 << "Template #29";
    }
    void templateButtonDialog()
    {
        QFETCH(int, index);
        QFETCH(QString, heading);
        // Not handed to the dialog: creating it is enough for the pickers to use it. It must exist
        // before the first picker is clicked.
        CFakeDialogService dialogs;
        AppSettings settings;
        settings.HomePath = QStringLiteral("/srv/templates");
        TemplateButtonEntry entry;
        entry.text = QStringLiteral("Fridge");
        entry.picture = QStringLiteral("fridge.png");
        entry.file = QStringLiteral("fridge.pmd");
        // The dialog gets a pointer to the settings, which are declared earlier and so outlive it.
        // A changed HomePath would show in the folder the picker opens.
        CTemplateButton dialog(nullptr, index, entry, &settings);
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        QCOMPARE(dialog.size(), QSize(319, 160));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_labelTemplate"))->text(), heading);
        QCOMPARE(dialog.GetTemplateButton().text, QStringLiteral("Fridge"));

        // The pickers: a chosen path replaces the field, a cancelled one keeps it.
        dialogs.fileAnswers << QStringLiteral("/srv/templates/cold.png") << QString() << QStringLiteral("/srv/templates/cold.pmd");
        dialog.findChild<QPushButton*>(QStringLiteral("m_pushButtonPicture"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("m_pushButtonTemplate"))->click();
        QCOMPARE(dialog.GetTemplateButton().file, QStringLiteral("fridge.pmd"));
        dialog.findChild<QPushButton*>(QStringLiteral("m_pushButtonTemplate"))->click();
        QCOMPARE(dialogs.fileRequests.size(), 3);
        QCOMPARE(dialogs.fileRequests.at(0).caption, QStringLiteral("PemtoManager File Open"));
        QCOMPARE(dialogs.fileRequests.at(0).filter, QStringLiteral("*.*"));
        // The picker starts in HomePath and not in the folder of the picture already entered.
        QCOMPARE(dialogs.fileRequests.at(0).directory, settings.HomePath);
        QCOMPARE(dialogs.fileRequests.at(2).caption, QStringLiteral("PemtoManager Template File Open"));
        QCOMPARE(dialogs.fileRequests.at(2).filter, QStringLiteral("PemtoManager (*.pmd);;"));
        // Collected from the line edits at the time of the call, so it holds both chosen paths. It
        // is a separate copy and has to be fetched again after the fields are cleared.
        TemplateButtonEntry result = dialog.GetTemplateButton();
        QCOMPARE(result.picture, QStringLiteral("/srv/templates/cold.png"));
        QCOMPARE(result.file, QStringLiteral("/srv/templates/cold.pmd"));
        QCOMPARE(entry.file, QStringLiteral("fridge.pmd")); // the entry itself is untouched

        // Emptied fields come back empty.
        for (const char* name : { "m_lineEditText", "m_lineEditTextPicture", "m_lineEditTextTemplate" })
            dialog.findChild<QLineEdit*>(QLatin1String(name))->clear();
        result = dialog.GetTemplateButton();
        QVERIFY(result.text.isEmpty() && result.picture.isEmpty() && result.file.isEmpty());
    }
};

// Creates the application object that widgets need before it runs the slots. The moc include after
// it is required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestTemplatePage)
#include "tst_templatepage.moc"
