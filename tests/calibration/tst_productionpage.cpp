/*
 * Checks the production page of the main window through its real widgets: check boxes, serial
 * field, calibration position, status line and limit buttons. Each test builds its own Bench,
 * which holds a fake dialog service and a main window with stopped timers. A test typically writes
 * the live settings, calls UpdateWindow() to carry them into the widgets, acts on a widget, then
 * compares settings and widgets. init() resets the stored settings and turns system drives off
 * first, so one test's saved state does not reach the next.
 */
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "calibration/productionoptions.h"
#include "calibration/widgets/cproduction.h"
#include "loggers/models/cp1lcdri.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using PO = ProductionOptions;

namespace {
// A main window with its timers stopped, so only what the test does happens.
struct Bench
{
    Bench()
    {
        // A timer left running could fire while a test spins the event loop and change the state
        // under test.
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        window.UpdateWindow();
        ui = window.Form();
    }
    // Returns the live settings by reference. Writing to them neither saves them nor moves a
    // widget, so tests that set fields here call UpdateWindow() before they click.
    AppSettings& Settings() { return window.App()->m_settings; }
    bool IsOn(int bit) { return PO::IsSet(Settings().prodStatus, bit); }
    QCheckBox* Box(int bit)
    {
        // The option table gives the object name of the check box for a bit. A bit without an
        // entry yields null, so callers pass only bits that have a box.
        for (const PO::Option& option : PO::Options())
            if (option.bit == bit)
                return window.findChild<QCheckBox*>(QLatin1String(option.checkBox));
        return nullptr;
    }
    // A p1LcdRi record as the current one, with a record count and battery level of its own.
    void AddLogger()
    {
        auto* model = new Cp1LcdRi(window.App());
        model->Pemto.SetNbRecords(1234);
        model->Pemto.SetBattLevel(87);
        LoggerEntry entry;
        entry.m_modelCode = Cp1LcdRi::kModelCode;
        entry.SetModel(model);
        window.App()->m_loggers.append(entry);
        // Index 0 is the new record only because the list is empty when this is called.
        window.App()->m_currentIndex = 0;
    }

    // Declared before the window so that it is constructed first and destroyed last; the window
    // never exists without it.
    CFakeDialogService dialogs;
    MainWindow window;
    Ui_MainWindow* ui = nullptr;
};
} // namespace

class TestProductionPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and every data row, so rows that save
        // settings stay independent of each other.
        TestEnv::ResetSettings();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    // Production mode is never left on from an earlier session; the other options stay.
    void modeOffAtStart()
    {
        {
            // The inner scope destroys this window before the second one is built, so the second
            // Bench starts from what was saved, as a new session would.
            Bench bench;
            bench.Settings().prodStatus = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::Configure);
            bench.window.App()->m_file->SaveSettings(bench.Settings());
        }
        Bench bench;
        QVERIFY(!bench.IsOn(PO::StressTestEnable));
        QVERIFY(bench.IsOn(PO::Configure));
        QVERIFY(!bench.ui->m_checkBoxProdStressTestEnable->isChecked());
    }

    void calibrationOptionsExclude_data()
    {
        // "before" and "after" are whole status masks, while "clicked" is a bit number that Box()
        // looks up.
        QTest::addColumn<quint32>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<quint32>("after");
        const quint32 clean = PO::Mask(PO::CleanCalibration), soa = PO::Mask(PO::StatementOfAccuracy),
                      get = PO::Mask(PO::GetCalibration);
        QTest::newRow("get clears both") << (clean | soa) << int(PO::GetCalibration) << get;
        QTest::newRow("clean clears get") << get << int(PO::CleanCalibration) << clean;
        QTest::newRow("statement clears get") << get << int(PO::StatementOfAccuracy) << soa;
        // Clicking cannot leave this pair set, since each of the two clears the other, so the test
        // writes it directly. The click then unchecks the calibration box and only the clean bit
        // remains.
        QTest::newRow("unchecking clears nothing else") << (get | clean) << int(PO::GetCalibration) << clean;
    }
    void calibrationOptionsExclude()
    {
        QFETCH(quint32, before);
        QFETCH(int, clicked);
        QFETCH(quint32, after);
        Bench bench;
        bench.Settings().prodStatus = before;
        // click() toggles whatever the box shows. Without this refresh a box whose bit is set
        // would still be unchecked, and the click would switch it on instead of off.
        bench.window.UpdateWindow();
        bench.Box(clicked)->click();
        QCOMPARE(bench.Settings().prodStatus, after);
        QCOMPARE(bench.ui->m_checkBoxProdGetCalibration->isChecked(), bool(after & PO::Mask(PO::GetCalibration)));
        QCOMPARE(bench.ui->m_checkBoxProdCleanCalibration->isChecked(), bool(after & PO::Mask(PO::CleanCalibration)));
        // Each change is stored at once.
        AppSettings stored;
        // Reads into a separate structure, so the comparison sees the stored value and not the one
        // in memory.
        CFile().LoadSettings(stored);
        QCOMPARE(stored.prodStatus, after);
    }

    void checkVersionTakesUpgradeAlong()
    {
        Bench bench;
        bench.Settings().prodStatus = PO::Mask(PO::CheckVersion) | PO::Mask(PO::UpgradeFirmware);
        bench.window.UpdateWindow();
        // Confirms the box starts enabled, so that finding it disabled below is the effect of the
        // click.
        QVERIFY(bench.ui->m_checkBoxProdUpgradeFirmware->isEnabled());
        bench.ui->m_checkBoxProdCheckVersion->click();
        QVERIFY(!bench.IsOn(PO::UpgradeFirmware));
        QVERIFY(!bench.ui->m_checkBoxProdUpgradeFirmware->isChecked());
        QVERIFY(!bench.ui->m_checkBoxProdUpgradeFirmware->isEnabled());
        QVERIFY(!bench.ui->m_lineEditProdFirmwareFile->isEnabled());
    }

    // Without the configure right nothing changes and the user is told.
    void optionsNeedConfigureRight()
    {
        Bench bench;
        bench.Settings().modeUAEnable = 1; // nobody is logged in
        bench.window.UpdateWindow();
        bench.ui->m_checkBoxProdStopLogger->click();
        bench.ui->m_checkBoxProdStressTestEnable->click();
        QCOMPARE(bench.Settings().prodStatus, 0u);
        QVERIFY(!bench.ui->m_checkBoxProdStopLogger->isChecked());
        // One message for each of the two refused clicks.
        QCOMPARE(bench.dialogs.messages.size(), 2);
    }

    // "Enable" fills an empty serial from the series of the production folder and keeps one
    // that is there.
    void enableGeneratesSerial()
    {
        QTemporaryDir dir;
        // The folder's highest serial, 30041, is ahead of the stored latest, 30001, so the next
        // one is LSE30042.
        TestEnv::WriteFile(dir.filePath(QStringLiteral("LSE30041.pmd")), "x");
        Bench bench;
        bench.Settings().prodPath = dir.path();
        bench.Settings().prodDeviceName = QStringLiteral("p1LcdKi");
        bench.Settings().latestProdSerialLS = QStringLiteral("LSE30001");
        bench.window.UpdateWindow();
        bench.ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(bench.IsOn(PO::StressTestEnable));
        QCOMPARE(bench.Settings().prodSerial, QStringLiteral("LSE30042"));
        QCOMPARE(bench.ui->m_lineEditProdSerial->text(), QStringLiteral("LSE30042"));

        // The first click switches the mode off and the second on again, this time with a serial
        // already in place.
        bench.ui->m_checkBoxProdStressTestEnable->click();
        bench.ui->m_checkBoxProdStressTestEnable->click();
        QCOMPARE(bench.Settings().prodSerial, QStringLiteral("LSE30042"));
    }

    void serialField_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("latest1M");
        QTest::newRow("1M") << "1MG30001" << "1MG30001";
        QTest::newRow("RL") << "RLG30001" << "";
        // The field keeps the text as typed, but the series prefix is matched by case, so the
        // latest 1M serial stays empty.
        QTest::newRow("lower case") << "1mG30001" << "";
    }
    void serialField()
    {
        QFETCH(QString, serial);
        QFETCH(QString, latest1M);
        Bench bench;
        bench.ui->m_lineEditProdSerial->setText(serial);
        // setText() does not emit editingFinished(), so the signal that ends an edit is sent by
        // hand.
        emit bench.ui->m_lineEditProdSerial->editingFinished();
        QCOMPARE(bench.Settings().prodSerial, serial);
        QCOMPARE(bench.Settings().latestProdSerial1M, latest1M);
        QVERIFY(bench.Settings().latestProdSerialLS.isEmpty());
    }

    void nextCalPosition()
    {
        Bench bench;
        // The last row used is maximum - 1. From maximum - 2 the first step reaches it; the second
        // wraps to row 1 and moves column 4 to 5.
        bench.ui->m_spinBoxProdCalRow->setValue(bench.ui->m_spinBoxProdCalRow->maximum() - 2);
        bench.ui->m_spinBoxProdCalCol->setValue(4);
        bench.window.NextProdCalPosition();
        QCOMPARE(bench.ui->m_spinBoxProdCalRow->value(), bench.ui->m_spinBoxProdCalRow->maximum() - 1);
        bench.window.NextProdCalPosition();
        QCOMPARE(bench.ui->m_spinBoxProdCalRow->value(), 1);
        QCOMPARE(bench.ui->m_spinBoxProdCalCol->value(), 5);
        // From the last row of the last column, also maximum - 1, the column wraps to 1.
        bench.ui->m_spinBoxProdCalRow->setValue(bench.ui->m_spinBoxProdCalRow->maximum() - 1);
        bench.ui->m_spinBoxProdCalCol->setValue(bench.ui->m_spinBoxProdCalCol->maximum() - 1);
        bench.window.NextProdCalPosition();
        QCOMPARE(bench.ui->m_spinBoxProdCalCol->value(), 1);
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        // The text holds both words; the error colour must win over the one for "Done".
        QTest::newRow("error") << "ERROR... Done" << "color: rgb(200, 0, 0);";
        QTest::newRow("done") << "Done... T=21" << "color: rgb(0, 160, 0);";
        QTest::newRow("other") << "Save PMD" << "color: rgb(0, 0, 0);";
    }
    void statusLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        Bench bench;
        // The page is shown only where production is set up by hand.
        bench.ui->m_tabWidget->addTab(bench.ui->m_tabProduction, QStringLiteral("Production"));
        // addTab() does not select the new page when others are present, so it is made current
        // before the text is set.
        bench.ui->m_tabWidget->setCurrentWidget(bench.ui->m_tabProduction);
        bench.window.SetProdInfo(text);
        QCOMPARE(bench.ui->m_labelProdInfo->styleSheet(), sheet);
        QCOMPARE(bench.ui->m_labelProdInfo->text(), text);
    }

    // The two limits come from the current logger's own counters; without a logger nothing.
    void getLimits()
    {
        Bench bench;
        bench.Settings().prodStatus = PO::Mask(PO::CheckNbRecMin) | PO::Mask(PO::CheckBattMin);
        // A value unlike the logger's 1234, so both the untouched and the replaced limit can be
        // told apart.
        bench.Settings().prodNbRecMin = QStringLiteral("5");
        bench.window.UpdateWindow();
        bench.ui->m_pushButtonProdGetNbRec->click();
        QCOMPARE(bench.Settings().prodNbRecMin, QStringLiteral("5"));

        bench.AddLogger();
        bench.ui->m_pushButtonProdGetNbRec->click();
        bench.ui->m_pushButtonProdGetBatt->click();
        QCOMPARE(bench.Settings().prodNbRecMin, QStringLiteral("1234"));
        QCOMPARE(bench.Settings().prodBattMin, QStringLiteral("87"));
    }

    // A run started for a logger just found clears the one-run options and asks for the
    // page to show it.
    void runStartClearsOneRunOptions()
    {
        Bench bench;
        bench.Settings().prodStatus = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::SaveJpg);
        bench.AddLogger();
        // Runs step 1 directly, as no window timer is there to drive it; the state then points to
        // step 2.
        bench.window.m_production->Process(1);
        QCOMPARE(bench.window.m_production->m_state, 2);
        QVERIFY(!bench.IsOn(PO::SaveJpg));
        QVERIFY(bench.window.m_requestRefresh);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestProductionPage)
#include "tst_productionpage.moc"
