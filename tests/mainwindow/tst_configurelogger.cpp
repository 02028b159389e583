#include "app/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cclock.h"
#include "app/widgets/cmainapp.h"
#include "mainwindow/loggerstate.h"
#include "dialogs/widgets/clcdmenu.h"
#include "dialogs/widgets/cpass.h"
#include "loggers/files/cconfigwriter.h"
#include "loggers/configconversions.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/files/pdftemplatelookups.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/cp2.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "platform/cfolderlock.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/pluggedlogger.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/machinemounts.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/templatechecker.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/smalltemplate.h"
#include "useradmin/widgets/cuseradmin.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <optional>

#include <memory>

using Model = CDataFileBuilder::Model;
using Firmware = CSimLoggerDrive::Firmware;

namespace {
const QByteArray& kTemplate = SmallTemplate::kBytes;
constexpr auto WriteSmallTemplate = SmallTemplate::Write;

constexpr quint32 kRecording = LoggerState::Recording;
constexpr quint32 kReady = LoggerState::Ready;
constexpr quint32 kStopped = LoggerState::Stopped;

// A window with one logger plugged in: its drive plays the firmware, the record is current and
// the configuration tab shows it.
struct Bench
{
    explicit Bench(const CDataFileBuilder& builder, bool connected = true)
        : drive(std::make_unique<CSimLoggerDrive>(PluggedLogger::Label(builder.ModelCode())))
    {
        drive->SetDataFile(builder.Build());
        if (builder.GetModel() == Model::Tuvo)
            QDir().mkpath(drive->FilePath(QStringLiteral("SYSTEM")));
        drive->PlayFirmware(builder.GetModel() == Model::Tuvo ? Firmware::Tuvo : Firmware::P1);
        CMainApp* app = window.App();
        LoggerEntry entry;
        auto load = [&](auto* model) {
            model->m_dataFilePath = drive->DataFilePath();
            read = model->ReadLoggerFile(model->m_dataFilePath);
            model->FillLoggerEntry(entry);
            return model;
        };
        switch (builder.GetModel()) {
        case Model::P1Lcd: entry.m_p1Lcd = load(new Cp1Lcd(app)); break;
        case Model::P1LcdRi: entry.m_p1LcdRi = load(new Cp1LcdRi(app)); break;
        case Model::P1Ri: entry.m_p1Ri = load(new Cp1Ri(app)); break;
        case Model::Tuvo: entry.m_Tuvo = load(new CTuvo(app)); break;
        }
        entry.m_connected = connected;
        app->m_loggers.append(entry);
        app->m_currentIndex = 0;
        app->m_selection = { 0 };
        window.UpdateWindow();
        ui = window.Form();
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        dataBefore = drive->DataFile();
        QVERIFY(read);
    }

    LoggerEntry& Record() { return window.App()->m_loggers[0]; }
    // The user administration on, with a user of these rights logged in; false when the login
    // was refused.
    bool LogIn(quint16 rights)
    {
        window.App()->m_settings.modeUAEnable = 1;
        CUserAdmin* users = window.App()->m_userAdmin;
        users->m_enabled = true;
        UserEntry user;
        user.userName = QStringLiteral("user");
        user.firstName = QStringLiteral("Una");
        user.lastName = QStringLiteral("User");
        user.password = QStringLiteral("stored");
        user.flags = rights | UserEntry::Active;
        users->m_users.append(user);
        return users->SetCurrentUser(int(users->m_users.size()) - 1);
    }
    CLoggerModel* ModelObject() { return CConfigWriter::ModelOf(Record()); }
    QProgressBar* Bar() { return window.ProgressBar(); }
    // The countdown as the one-second timer would run it out.
    void RunOutCountdown()
    {
        for (int i = 0; i < 10 && window.ConfigDoneCountdown() > 0; ++i)
            window.ConfigurationDone(false);
    }
    void Filling(const std::function<void()>& f)
    {
        window.m_filling = true;
        f();
        window.m_filling = false;
    }

    CFakeDialogService dialogs;
    MainWindow window;
    std::unique_ptr<CSimLoggerDrive> drive;
    Ui_MainWindow* ui = nullptr;
    QByteArray dataBefore;
    bool read = false; // the record was read from the drive
};

bool IsGreen(QProgressBar* bar)
{
    return bar->styleSheet().contains(QLatin1String("rgb(0,200,0)"));
}
bool IsDarkRed(QProgressBar* bar)
{
    return bar->styleSheet().contains(QLatin1String("rgb(200,0,0)"));
}

CDataFileBuilder Logger(Model model, const QString& name = QString())
{
    CDataFileBuilder builder(model, name);
    builder.SetSerial(QStringLiteral("SN-42"));
    builder.SetValues({ 21.0, 21.5, 22.0 });
    return builder;
}

// The logger's header as it now lies on the drive, read by a model of its own: f gets the
// header and the record filled from it.
template <class F>
void ReadWritten(Bench& bench, F&& f)
{
    const AppSettings settings = bench.window.App()->m_settings;
    const QString path = bench.drive->DataFilePath();
    auto read = [&](auto& model) {
        model.SetSettings(&settings);
        QVERIFY(model.ReadLoggerFile(path));
        LoggerEntry entry;
        model.FillLoggerEntry(entry);
        f(model.Pemto, entry);
    };
    switch (bench.Record().m_modelCode) {
    case Cp1Lcd::kModelCode: { Cp1Lcd m(nullptr); read(m); break; }
    case Cp1LcdRi::kModelCode: { Cp1LcdRi m(nullptr); read(m); break; }
    case Cp1Ri::kModelCode: { Cp1Ri m(nullptr); read(m); break; }
    default: { CTuvo m(nullptr); read(m); break; }
    }
}

QString ModelName(int code)
{
    switch (code) {
    case 17: return QStringLiteral("p1Lcd");
    case 18: return QStringLiteral("p1LcdRi");
    case 16: return QStringLiteral("p1Ri");
    case 32: return QStringLiteral("p2");
    case 0: return QStringLiteral("no record");
    default: return QStringLiteral("Tuvo");
    }
}

// The actions that show the Configure page again from the header, each as the user or the
// program starts it.
enum class PageAction {
    None, StartTime, StartAtTime, CurrentTrip, MaxTrip, Password, Refresh, Reload, Selection, Language, Unit
};

// Every editor of the Configure page with what it holds, whether it is hidden and enabled.
QMap<QString, QString> PageState(Ui_MainWindow* ui)
{
    QMap<QString, QString> state;
    for (QWidget* w : ui->m_configure->findChildren<QWidget*>()) {
        QString value;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            value = edit->text();
        else if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
            value = box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            value = QString::number(combo->currentIndex());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            value = spin->text();
        else if (auto* slider = qobject_cast<QAbstractSlider*>(w); slider && !qobject_cast<QScrollBar*>(w))
            value = QString::number(slider->value());
        else if (auto* bar = qobject_cast<QProgressBar*>(w))
            value = QString::number(bar->value()) + QLatin1Char(' ') + bar->format();
        else if (auto* label = qobject_cast<QLabel*>(w); label && !w->objectName().isEmpty())
            value = label->text() + label->styleSheet();
        else
            continue;
        if (w->objectName().isEmpty())
            continue;
        state.insert(w->objectName(), value + (w->isHidden() ? QStringLiteral(" hidden") : QString())
                                          + (w->isEnabled() ? QString() : QStringLiteral(" disabled")));
    }
    for (int i = 0; i < ui->m_tabWidgetAlarm->count(); ++i)
        state.insert(QStringLiteral("alarm page ") + ui->m_tabWidgetAlarm->widget(i)->objectName(),
                     ui->m_tabWidgetAlarm->tabText(i) + (ui->m_tabWidgetAlarm->isTabEnabled(i) ? QString() : QStringLiteral(" disabled")));
    return state;
}

// The record kinds the Configure page shows: each model's, the p2 configuration's, and none.
constexpr int kNoRecord = 0;
constexpr int kP2 = 32;
} // namespace

class TestConfigureLogger : public QObject
{
    Q_OBJECT

    std::unique_ptr<MachineMounts> m_mounts;

private slots:
    void initTestCase() { MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate); }
    void cleanupTestCase() { MainWindow::SetLoggerTemplateWriter(nullptr); }

    void init()
    {
        TestEnv::StartDeskTest(QDateTime(QDate(2026, 3, 2), QTime(12, 0, 10), QTimeZone::utc()));
        // As on a user's computer: "/", "/boot" and the other system mounts stay listed beside
        // the logger's drive.
        m_mounts = std::make_unique<MachineMounts>();
    }
    void cleanup()
    {
        CClock::Reset();
        m_mounts.reset();
    }

    // A start time ten seconds before now is past; nine seconds before is not.
    void pastStartTime_data()
    {
        QTest::addColumn<int>("nowSecond");
        QTest::addColumn<bool>("stopTime");
        QTest::addColumn<bool>("past");
        QTest::newRow("start 10 s before now") << 10 << false << true;
        QTest::newRow("start 9 s before now") << 9 << false << false;
        QTest::newRow("stop 10 s before now") << 10 << true << true;
    }
    void pastStartTime()
    {
        QFETCH(int, nowSecond);
        QFETCH(bool, stopTime);
        QFETCH(bool, past);
        CClock::SetNow(QDateTime(QDate(2026, 3, 2), QTime(12, 0, nowSecond), QTimeZone::utc()));
        Bench bench(Logger(Model::P1Lcd));
        const QDateTime time(QDate(2026, 3, 2), QTime(12, 0, 0), QTimeZone::utc());
        bench.Filling([&] {
            QCheckBox* box = stopTime ? bench.ui->m_checkBoxConfStopTime : bench.ui->m_checkBoxConfStartTime;
            QDateTimeEdit* edit = stopTime ? bench.ui->m_dateTimeEditConfStopTime : bench.ui->m_dateTimeEditConfStartTime;
            bench.ui->m_checkBoxConfStartTime->setChecked(false);
            bench.ui->m_checkBoxConfStopTime->setChecked(false);
            box->setChecked(true);
            edit->setDateTime(time.toLocalTime());
        });
        bench.window.ConfigureLogger(true);
        if (past) {
            QCOMPARE(bench.dialogs.MessageTexts(),
                     QStringList { stopTime ? QStringLiteral("The autostop timer is past.")
                                            : QStringLiteral("The autostart timer is past.") });
            QCOMPARE(bench.drive->ConfigWrites(), 0);
            QVERIFY(bench.drive->CommandHistory().isEmpty());
        } else {
            QVERIFY(bench.dialogs.MessageTexts().isEmpty());
            QCOMPARE(bench.drive->ConfigWrites(), 1);
        }
    }

    // The user is asked before the logger's memory is erased; Cancel writes nothing.
    void eraseQuestion()
    {
        Bench bench(Logger(Model::P1Lcd));
        bench.ui->m_checkBoxTemplateNoPrompt->setChecked(false);
        bench.dialogs.answers << CDialogService::Cancel;
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("This will configure the logger.\nAll data in the logger's memory will be erased. Do you want to proceed?") });
        QCOMPARE(bench.dialogs.messages.first().defaultButton, int(CDialogService::Cancel));
        QCOMPARE(bench.drive->ConfigWrites(), 0);
    }

    void accepted_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
    }
    // Verified at once: green, the ready text, the memory shown empty.
    void accepted()
    {
        QFETCH(int, model);
        Bench bench(Logger(Model(model)));
        QVERIFY(bench.Record().m_recordCount > 0);
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.Bar()->value(), 100);
        QVERIFY(IsGreen(bench.Bar()));
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        QCOMPARE(bench.Record().m_recordCount, 0u);
        QCOMPARE(bench.drive->ConfigWrites(), 1);
        QVERIFY(bench.drive->Pdf().startsWith(kTemplate));
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
        QVERIFY(!bench.ModelObject()->m_busy);
    }

    // The drive goes while the logger is configured: a message that stays until it is read names
    // the drive and says the configuration was not verified; it outlasts the record, which the
    // loop drops with its drive. Its text stands on the progress bar, never under it.
    void driveGoneLeavesALastingMessage_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("whole");
        QTest::newRow("p1Lcd, gone before the read-back") << int(Model::P1Lcd) << true;
        QTest::newRow("p1Lcd, gone while its data file is written") << int(Model::P1Lcd) << false;
        QTest::newRow("Tuvo, gone before the read-back") << int(Model::Tuvo) << true;
    }
    void driveGoneLeavesALastingMessage()
    {
        QFETCH(int, model);
        QFETCH(bool, whole);
        Bench bench(Logger(Model(model)));
        CSimLoggerDrive::Behaviour b;
        (whole ? b.goneAfterWriteOf : b.goneDuringWriteOf) = bench.drive->DataFileName();
        bench.drive->PlayFirmware(Model(model) == Model::Tuvo ? Firmware::Tuvo : Firmware::P1, b);

        QVERIFY(!bench.window.ConfigureLogger(true));

        const QString text = QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) went away "
                                            "during the configuration)")
                                 .arg(bench.drive->Label(), bench.drive->RootPath());
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList { text });
        QCOMPARE(bench.Bar()->format(), text);
        QVERIFY(!bench.Bar()->format().contains(QLatin1String("differs")));
        QVERIFY(bench.window.statusBar()->currentMessage().isEmpty());
        bench.window.App()->Timer1Sec();
        bench.window.Timer();
        QVERIFY(bench.window.App()->m_loggers.isEmpty());
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList { text });
    }

    void verificationFails_data()
    {
        QTest::addColumn<bool>("reject");
        QTest::addColumn<int>("clockError");
        QTest::addColumn<QString>("why");
        // The refused header comes back as the logger held it: stopped, where the header written
        // is ready for its mission, so the state word's first byte is the first to differ.
        QTest::newRow("header rejected") << true << 0 << QStringLiteral("header byte %1 differs from what was written").arg(P1LcdConfigBlock::kStatus);
        QTest::newRow("wrong clock") << false << 5 << QStringLiteral("the logger clock is 5 s ahead");
    }
    // The failure stays on the bar after the countdown; the logger is not turned off; what was
    // downloaded is still there to be saved.
    void verificationFails()
    {
        QFETCH(bool, reject);
        QFETCH(int, clockError);
        QFETCH(QString, why);
        Bench bench(Logger(Model::P1Lcd));
        CSimLoggerDrive::Behaviour b;
        b.configReply = reject ? CSimLoggerDrive::ConfigReply::Reject : CSimLoggerDrive::ConfigReply::Accept;
        b.clockErrorSecs = clockError;
        bench.drive->PlayFirmware(Firmware::P1, b);
        bench.ui->m_checkBoxConfTurnOff->setChecked(true);
        const quint32 count = bench.Record().m_recordCount;
        const QByteArray downloaded = bench.ModelObject()->m_raw;

        bench.window.ConfigureLogger(true);
        bench.RunOutCountdown();

        // What failed is named; the narrow bar carries the whole text in its tool tip too.
        const QString text = QStringLiteral("Verification Failed, Logger: SN-42 (%1)").arg(why);
        QCOMPARE(bench.Bar()->format(), text);
        QCOMPARE(bench.Bar()->toolTip(), text);
        QVERIFY(IsDarkRed(bench.Bar()));
        QCOMPARE(bench.Bar()->value(), 100);
        QVERIFY(bench.drive->WaitForFirmware());
        QVERIFY(!bench.drive->CommandHistory().contains(QStringLiteral(".04")));
        QCOMPARE(bench.Record().m_recordCount, count);
        QCOMPARE(bench.ModelObject()->m_raw, downloaded);
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
    }

    // Without the read-back the bar waits at 75 % in red and turns green when the countdown
    // ends, but only when every write reached the logger.
    void doubleCheckOff_data()
    {
        QTest::addColumn<QString>("goneDuring");
        QTest::newRow("all written") << QString();
        QTest::newRow("drive gone while the data file is written") << QStringLiteral("LOGGER.PMD");
    }
    void doubleCheckOff()
    {
        QFETCH(QString, goneDuring);
        Bench bench(Logger(Model::P1Ri));
        bench.window.App()->m_settings.automtion |= CConfigWriter::kSkipVerification;
        CSimLoggerDrive::Behaviour b;
        b.goneDuringWriteOf = goneDuring;
        bench.drive->PlayFirmware(Firmware::P1, b);
        const quint32 count = bench.Record().m_recordCount;

        bench.window.ConfigureLogger(true);
        if (goneDuring.isEmpty()) {
            QCOMPARE(bench.Bar()->value(), 75);
            QVERIFY(bench.Bar()->styleSheet().contains(QLatin1String("red")));
            QVERIFY(bench.window.ConfigDoneCountdown() > 0);
            bench.RunOutCountdown();
            QVERIFY(IsGreen(bench.Bar()));
            QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
            QCOMPARE(bench.Record().m_recordCount, 0u);
        } else {
            bench.RunOutCountdown();
            QVERIFY(IsDarkRed(bench.Bar()));
            QCOMPARE(bench.Bar()->format(), QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) "
                                                            "went away during the configuration)")
                                                 .arg(bench.drive->Label(), bench.drive->RootPath()));
            QCOMPARE(bench.window.App()->m_loggers.size(), 1);
            QCOMPARE(bench.Record().m_recordCount, count);
        }
    }

    // Records that are not a connected logger's: nothing goes beside their file.
    void fileRecordIsRefused()
    {
        Bench bench(Logger(Model::P1Lcd), false);
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.messages.size(), 1);
        QCOMPARE(bench.dialogs.MessageTexts().first(),
                 QStringLiteral("The record of serial number SN-42 is not a connected logger: nothing is written."));
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QVERIFY(!QFile::exists(bench.drive->FilePath(QStringLiteral("CMD.TXT"))));
        QVERIFY(bench.drive->Pdf().isEmpty());
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Configure Logger")));

        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(!QFile::exists(bench.drive->FilePath(QStringLiteral("CMD.TXT"))));
    }

    // Under user administration a logger is programmed only once the trail holds its entry: on
    // a full disk (room for the folder's lock, not for the day's chain) nothing is written to the logger,
    // and the user is told why. With the trail writable the same configuration goes through.
    void configureRefusedUnaudited_data()
    {
        QTest::addColumn<bool>("trailWritable");
        QTest::newRow("trail on a full disk") << false;
        QTest::newRow("trail writable") << true;
    }
    void configureRefusedUnaudited()
    {
        QFETCH(bool, trailWritable);
        Bench bench(Logger(Model::P1Lcd));
        QVERIFY(bench.LogIn(UserEntry::Configure));
        CUserAdmin* users = bench.window.App()->m_userAdmin;
        const QString day = users->AuditFilePath(CClock::Today());
        QFile::remove(day);
        bench.window.UpdateWindow();
        std::optional<FileSizeLimit> disk;
        if (!trailWritable) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(FileSizeLimit::Reason()));
            disk.emplace(CFolderLock::Contents().size() + 8);
        }
        QCOMPARE(bench.window.ConfigureLogger(true), trailWritable);
        disk.reset();
        if (trailWritable) {
            QCOMPARE(bench.drive->ConfigWrites(), 1);
            QVERIFY(users->ReadAuditTrail(CClock::Today()).contains(QStringLiteral("Una User\nConfigure: SN-42\n")));
            QVERIFY(bench.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(bench.dialogs.messages.size(), 1);
        const QString text = bench.dialogs.MessageTexts().first();
        QVERIFY2(text.startsWith(QStringLiteral("The audit trail could not be written, so this was not done:\nConfigure: SN-42\n\n")), qPrintable(text));
        QVERIFY2(text.contains(FileSizeLimit::Reason()), qPrintable(text));
        QCOMPARE(bench.drive->ConfigWrites(), 0);
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QVERIFY(!QFile::exists(bench.drive->FilePath(QStringLiteral("CMD.TXT"))));
        QVERIFY(bench.drive->Pdf().isEmpty());
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Configure Logger")));
        QVERIFY(bench.Record().m_recordCount > 0);
        // The day made for the entry went again with it.
        QVERIFY(!QFileInfo::exists(day));
    }

    // A logger pulled out while its record is still shown: the message names the missing drive,
    // and nothing is written.
    void missingDriveIsNamed()
    {
        Bench bench(Logger(Model::P1Lcd));
        bench.drive->Unplug();
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("Nothing is written to the logger SN-42: the logger's drive is not there (%1).")
                                   .arg(bench.drive->DataFilePath()) });
        QVERIFY(bench.drive->CommandHistory().isEmpty());
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
    }

    // The bar of a failed configuration tells of that attempt only: it goes when another record
    // is shown, and when the logger comes back after being pulled out.
    void failureBarBelongsToItsAttempt_data()
    {
        QTest::addColumn<bool>("replug");
        QTest::newRow("another record shown") << false;
        QTest::newRow("logger plugged in again") << true;
    }
    void failureBarBelongsToItsAttempt()
    {
        QFETCH(bool, replug);
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        app->m_timer1Sec->stop();
        app->m_settings.automtion = 0;
        // Found by the window's own detection loop, as a user plugs it in.
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(Model::P1Lcd).Build());
        CSimLoggerDrive::Behaviour refuse;
        refuse.configReply = CSimLoggerDrive::ConfigReply::Reject;
        drive.PlayFirmware(Firmware::P1, refuse);
        app->Timer1Sec();
        window.Timer();
        QCOMPARE(app->m_loggers.size(), 1);
        window.Form()->m_checkBoxTemplateNoPrompt->setChecked(true);
        QProgressBar* bar = window.ProgressBar();

        window.ConfigureLogger(true);
        QVERIFY(bar->format().startsWith(QLatin1String("Verification Failed, Logger: SN-42 (")));
        window.UpdateWindow();
        QVERIFY(IsDarkRed(bar));
        QVERIFY(bar->format().startsWith(QLatin1String("Verification Failed")));

        if (replug) {
            drive.Unplug();
            app->Timer1Sec();
            QVERIFY(app->m_loggers.isEmpty());
            drive.PlayFirmware(Firmware::P1);
            drive.Plug();
            app->Timer1Sec();
        } else {
            QTemporaryDir folder;
            const QString file = TestEnv::WriteFile(folder.filePath(QStringLiteral("b.pmd")), Logger(Model::P1Lcd).Build());
            window.LoadFiles({ file });
        }
        window.Timer();
        QCOMPARE(app->m_loggers.size(), replug ? 1 : 2);
        QCOMPARE(bar->format(), QString());
        QCOMPARE(bar->toolTip(), QString());
        QCOMPARE(bar->value(), 0);
        QVERIFY(!IsDarkRed(bar));
    }

    // A user who edits the tab and meets a failure keeps the edits: neither the refresh nor the
    // reload that a restart asks for brings back what the logger held.
    void editsSurviveAFailure_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("start time past") << false;
        QTest::newRow("logger refuses the configuration") << true;
    }
    void editsSurviveAFailure()
    {
        QFETCH(bool, refused);
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetStatus(kStopped | P1LcdConfigBlock::kStatusStartDelayMode);
        builder.SetDescription(QStringLiteral("Cold room"));
        Bench bench(builder);
        QCOMPARE(bench.ui->m_pushButtonStartStopLogger->text(), QStringLiteral("Restart"));
        if (refused) {
            CSimLoggerDrive::Behaviour b;
            b.configReply = CSimLoggerDrive::ConfigReply::Reject;
            bench.drive->PlayFirmware(Firmware::P1, b);
        }
        const QDateTime start = CClock::Now().addSecs(refused ? 3600 : -60);
        // Typed, as a user does: the widgets change, nothing is stored yet.
        bench.Filling([&] {
            bench.ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Truck 12"));
            bench.ui->m_checkBoxConfStartTime->setChecked(true);
            bench.ui->m_dateTimeEditConfStartTime->setDateTime(start);
        });

        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonConfigureLogger_clicked");
        QCOMPARE(bench.dialogs.MessageTexts(),
                 refused ? QStringList() : QStringList { QStringLiteral("The autostart timer is past.") });
        // Time passes: the one-second loop runs, the window refreshes.
        for (int i = 0; i < 6; ++i)
            bench.window.App()->Timer1Sec();
        bench.window.Timer();
        bench.window.UpdateWindow();

        QCOMPARE(bench.ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Truck 12"));
        QVERIFY(bench.ui->m_checkBoxConfStartTime->isChecked());
        QCOMPARE(bench.ui->m_dateTimeEditConfStartTime->dateTime(), start);
        // What was downloaded is still there to be saved.
        QVERIFY(bench.Record().m_recordCount > 0);
    }

    // A disabled Configure button (and the Start/Stop button beside it) says why in its tool
    // tip; an enabled one has none.
    void disabledConfigureButtonsSayWhy_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("battery");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("startModes");
        const quint32 startDelay = P1LcdConfigBlock::kStatusStartDelayMode;
        QTest::newRow("no start mode chosen") << kStopped << 300 << true << "logger"
                                              << "Choose how the logger starts first: \"Auto Start Time\", "
                                                 "\"Manual Start with delay\" or \"Auto Start with Temp.\"."
                                              << true;
        QTest::newRow("start mode chosen") << (kStopped | startDelay) << 300 << true << "logger" << "" << true;
        QTest::newRow("battery low") << (kStopped | startDelay) << 260 << true << "logger"
                                     << "The logger's battery is too low to configure it." << true;
        QTest::newRow("user may not configure") << (kStopped | startDelay) << 300 << false << "logger"
                                                << "You are not allowed to configure loggers." << false;
        // Opened from a folder, the file keeps the start modes it recorded with.
        QTest::newRow("data file") << (kStopped | startDelay) << 300 << true << "file"
                                   << "This record is a data file, not a logger: only a connected logger can be configured."
                                   << false;
        QTest::newRow("data file, user may not configure") << (kStopped | startDelay) << 300 << false << "file"
                                   << "This record is a data file, not a logger: only a connected logger can be configured."
                                   << false;
        // A New record prepares a configuration: its start modes may be chosen.
        QTest::newRow("new record") << (kStopped | startDelay) << 300 << true << "new"
                                    << "This new record is not a logger: only a connected logger can be configured."
                                    << true;
    }
    void disabledConfigureButtonsSayWhy()
    {
        QFETCH(quint32, status);
        QFETCH(int, battery);
        QFETCH(bool, allowed);
        QFETCH(QString, record);
        QFETCH(QString, tip);
        QFETCH(bool, startModes);
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetStatus(status);
        builder.SetU16LE(P1LcdConfigBlock::kVBatt, quint16(battery));
        Bench bench(builder, record == QLatin1String("logger"));
        bench.Record().m_filePath = record == QLatin1String("new") ? QString() : bench.drive->DataFilePath();
        if (!allowed)
            QVERIFY(bench.LogIn(UserEntry::Viewer));
        bench.window.UpdateWindow();
        for (QPushButton* button : { bench.ui->m_pushButtonConfigureLogger, bench.ui->m_pushButtonStartStopLogger }) {
            QCOMPARE(button->isEnabled(), tip.isEmpty());
            QCOMPARE(button->toolTip(), tip);
        }
        QCOMPARE(bench.ui->m_actionProgramLogger->isEnabled(), tip.isEmpty());
        for (QCheckBox* box : { bench.ui->m_checkBoxConfStartTime, bench.ui->m_checkBoxConfStartDelay,
                                bench.ui->m_checkBoxConfStartTemp }) {
            QCOMPARE(box->isEnabled(), startModes);
            QCOMPARE(box->toolTip().isEmpty(), startModes);
            if (!startModes)
                QCOMPARE(box->toolTip(), tip);
        }
    }

    // A data file whose suffix is not the logger's own case has no PDF beside it that could be
    // told apart from the data file: nothing is written over it.
    void lowerCaseDataFileIsNotWrittenOver()
    {
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        Bench bench(builder);
        const QByteArray data = builder.Build();
        QVERIFY(bench.drive->SetDataFile(data, QStringLiteral("logger.pmd")));
        bench.ModelObject()->m_dataFilePath = bench.drive->DataFilePath();
        bench.Record().m_filePath = bench.drive->DataFilePath();
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.drive->DataFile(), data);
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Ready")));
        bench.RunOutCountdown();
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Ready")));
    }

    // A p2 record keeps the tab in its configuration record and is never called ready.
    void p2NothingWritten()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        LoggerEntry p2;
        p2.m_modelCode = 32;
        p2.m_serial = QStringLiteral("P2-7");
        app->m_loggers.append(p2);
        app->m_currentIndex = 0;
        window.Form()->m_checkBoxTemplateNoPrompt->setChecked(true);
        window.ConfigureLogger(true);
        for (int i = 0; i < 10 && window.ConfigDoneCountdown() > 0; ++i)
            window.ConfigurationDone(false);
        QCOMPARE(window.ProgressBar()->format(), QStringLiteral("Configuration stored, nothing written to a logger: P2-7"));
        QVERIFY(!window.ProgressBar()->format().contains(QLatin1String("Ready")));
    }

    // A logger PDF template that cannot be written: the procedure stops before any write.
    void noTemplateStopsBeforeWriting()
    {
        MainWindow::SetLoggerTemplateWriter([](CMainApp*, LoggerEntry&, const QString&, QString*) { return false; });
        Bench bench(Logger(Model::Tuvo));
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QVERIFY(bench.drive->CommandHistory().isEmpty());
        QVERIFY(IsDarkRed(bench.Bar()));
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Configuration Failed, Logger: SN-42"));
        QCOMPARE(bench.dialogs.messages.size(), 1);
        bench.RunOutCountdown();
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Ready")));
    }

    // The real template of a p1Lcd: drawn by the PDF engine, post-processed by the model and
    // copied onto the logger, whose header tells the firmware where each of its fields lies.
    void realP1LcdTemplate()
    {
        MainWindow::SetLoggerTemplateWriter(nullptr);
        Bench bench(Logger(Model::P1Lcd));
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        QVERIFY(bench.dialogs.messages.isEmpty());

        const QByteArray pdf = bench.drive->Pdf();
        P1LcdConfigBlock header;
        header.FromByteArray(bench.drive->DataFile().left(Cp1Lcd::kHeaderSize));
        const PdfFieldRecord record(header.Pdf(), P1LcdConfigBlock::kPdfSize, PdfFieldRecord::Layout::Standard);
        const QStringList faults = TemplateChecker::CheckProcessed(
            pdf, record, Cp1Lcd::PdfTemplateLookUps(header.MaxTrip() != P1LcdConfigBlock::kUnlimitedTrips),
            { "404", { "403", "402", "401", "400" }, "-60", "130 399" });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QTemporaryDir dir;
        const QString copy = TestEnv::WriteFile(dir.filePath(QStringLiteral("logger.pdf")), pdf);
        const PdfProbe::Info info = PdfProbe::ReadInfo(copy);
        QVERIFY(info.ok);
        QCOMPARE(info.producer, (ProgramTitle() + QStringLiteral("       ")));
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
    }

    void realTwoChannelTemplate_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::newRow("p1LcdRi humidity") << int(Model::P1LcdRi) << "p1LcdRiH" << 2;
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri" << 1;
        QTest::newRow("p1Ri humidity") << int(Model::P1Ri) << "p1RiH" << 2;
    }

    // The two-channel templates go through Configure Logger too: on the drive, each page's fields
    // where the header that reached the logger says.
    void realTwoChannelTemplate()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, pages);
        MainWindow::SetLoggerTemplateWriter(nullptr);
        Bench bench(Logger(Model(model), name));
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        QVERIFY(bench.dialogs.messages.isEmpty());

        const QByteArray pdf = bench.drive->Pdf();
        const QList<TemplateChecker::Span> spans = TemplateChecker::PageSpans(pdf);
        QCOMPARE(spans.size(), pages);
        const QByteArray data = bench.drive->DataFile();
        QList<QByteArray> records;
        QList<QList<CPdfTemplate::LookUp>> lookUps;
        QStringList curves;
        const LoggerEntry& record = bench.Record();
        if (Model(model) == Model::P1LcdRi) {
            P1LcdRiConfigBlock header {};
            header.FromByteArray(data.left(Cp1LcdRi::kHeaderSize));
            const bool limit = header.MaxTrip() != P1LcdRiConfigBlock::kUnlimitedTrips;
            records << data.mid(P1LcdRiConfigBlock::kPdf, 202) << data.mid(P1LcdRiConfigBlock::kPdf2, 202);
            lookUps << PdfTemplateLookUps::P1LcdRi(limit, false) << PdfTemplateLookUps::P1LcdRi(limit, true);
            curves << record.m_p1LcdRi->graphCurveText << record.m_p1LcdRi->graphCurve2Text;
        } else {
            P1RiConfigBlock header {};
            header.FromByteArray(data.left(Cp1Ri::kHeaderSize));
            const bool limit = header.MaxTrip() != P1RiConfigBlock::kUnlimitedTrips;
            records << data.mid(P1RiConfigBlock::kPdf, 202) << data.mid(P1RiConfigBlock::kPdf2, 202);
            lookUps << PdfTemplateLookUps::P1Ri(limit, false, true) << PdfTemplateLookUps::P1Ri(limit, true, true);
            curves << record.m_p1Ri->graphCurveText << record.m_p1Ri->graphCurve2Text;
        }
        for (int page = 0; page < pages; ++page) {
            const int y = CPdfTemplate::PartValue(CPdfTemplate::Parts(curves.at(page)), 1);
            TemplateChecker::Graph graph { QByteArray::number(y), {}, "-60", "130 " + QByteArray::number(y - 5) };
            for (int k = 1; k <= 4; ++k)
                graph.alarmY << QByteArray::number(y - k);
            const PdfFieldRecord fields(reinterpret_cast<quint8*>(records[page].data()), 202,
                                        PdfFieldRecord::Layout::Standard);
            const QStringList faults = TemplateChecker::CheckProcessed(pdf, fields, lookUps.at(page), graph, spans.at(page));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
    }

    // A device name that the firmware would take for one of its labels: the template is refused,
    // the field named, and nothing reaches the logger.
    void templateRefusalStopsConfiguration()
    {
        MainWindow::SetLoggerTemplateWriter(nullptr);
        Bench bench(Logger(Model::P1Lcd));
        bench.Filling([&] { bench.ui->m_lineEditConfDeviceName->setText(QStringLiteral("TH:1")); });
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Configuration Failed, Logger: SN-42"));
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QCOMPARE(bench.drive->ConfigWrites(), 0);
        QCOMPARE(bench.dialogs.messages.size(), 1);
        QVERIFY(bench.dialogs.MessageTexts().first().contains(QLatin1String("Device Name:")));
    }

    // The raw-data switch reaches bit 7 of byte 119 only on firmware before 1.19.
    void p1RiFirmwareRule_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("bit7");
        QTest::newRow("1.18") << 0x12 << false;
        QTest::newRow("1.19") << 0x13 << true;
    }
    void p1RiFirmwareRule()
    {
        QFETCH(int, firmware);
        QFETCH(bool, bit7);
        CDataFileBuilder builder = Logger(Model::P1Ri);
        builder.SetVersion(1, quint8(firmware));
        builder.P1Ri().SetU8<119>(0x80);
        Bench bench(builder);
        bench.window.App()->m_settings.rawDataMode = true;
        bench.window.App()->m_settings.automtion |= CConfigWriter::kSkipVerification;
        bench.window.ConfigureLogger(true);
        const quint8 written = quint8(bench.drive->DataFile().at(119));
        QVERIFY(written & 0x40);
        QCOMPARE(bool(written & 0x80), bit7);
    }

    void startStop_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("command");
        QTest::newRow("recording") << (kRecording | kReady) << ".0E00";
        QTest::newRow("ready") << kReady << ".0E01";
        QTest::newRow("stopped") << kStopped << ".0E01";
    }
    void startStop()
    {
        QFETCH(quint32, status);
        QFETCH(QString, command);
        CDataFileBuilder builder = Logger(Model::P1LcdRi);
        builder.SetStatus(status);
        Bench bench(builder);
        bench.window.App()->m_reloadCountdown = 0;
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QCOMPARE(bench.drive->CommandHistory(), QStringList { command });
        QCOMPARE(bench.window.App()->m_reloadCountdown, 1);
    }

    // The box logger takes no command from the button but is read again all the same.
    void startStopOnTuvoReloadsOnly()
    {
        Bench bench(Logger(Model::Tuvo));
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(bench.drive->CommandHistory().isEmpty());
        QCOMPARE(bench.window.App()->m_reloadCountdown, 1);
    }

    void configureRefusedWithoutPassword()
    {
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetPassword(QStringLiteral("secret"));
        Bench bench(builder);
        bench.Filling([&] { bench.ui->m_lineEditConfPassword->setText(QStringLiteral("wrong")); });
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList { QStringLiteral("Enter the logger's password first.") });
        QCOMPARE(bench.drive->ConfigWrites(), 0);
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(bench.drive->CommandHistory().isEmpty());
    }

    // ---- The tab

    void durationsFollowTheInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("expectedDelay");
        QTest::addColumn<int>("expectedTotal");
        QTest::newRow("1m29s at 60 s") << 60 << 89 << 120 << 60 << 120;
        QTest::newRow("1m30s at 60 s") << 60 << 90 << 120 << 120 << 120;
        QTest::newRow("both zero at 60 s") << 60 << 0 << 0 << 0 << 60;
        QTest::newRow("zero delay, total kept") << 60 << 0 << 180 << 0 << 180;
        QTest::newRow("both zero at 1 s") << 1 << 0 << 0 << 1 << 1;
    }
    void durationsFollowTheInterval()
    {
        QFETCH(int, interval);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(int, expectedDelay);
        QFETCH(int, expectedTotal);
        Bench bench(Logger(Model::P1LcdRi));
        const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
        bench.Filling([&] {
            bench.ui->m_dateTimeEditConfInterval->setDateTime(zero.addSecs(interval));
            bench.ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(zero.addSecs(delay));
            bench.ui->m_timeEditConfAlarmTotalIntTempH->setDateTime(zero.addSecs(total));
        });
        bench.window.CheckConfDateTimes();
        QCOMPARE(zero.secsTo(bench.ui->m_timeEditConfAlarmDelayIntTempH->dateTime()), qint64(expectedDelay));
        QCOMPARE(zero.secsTo(bench.ui->m_timeEditConfAlarmTotalIntTempH->dateTime()), qint64(expectedTotal));
    }

    void slidersKeepTheOrder()
    {
        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            ui->m_checkBoxConfAlarm_IT_HH->setChecked(true);
            ui->m_checkBoxConfAlarm_IT_H->setChecked(true);
            ui->m_spinBoxConfAlarm_IT_H->setValue(25.4);
            ui->m_spinBoxConfAlarm_IT_HH->setValue(35);
            ui->m_horizontalSlider_IT_HH->setValue(35);
        });
        ui->m_horizontalSlider_IT_HH->setValue(25);
        QCOMPARE(ui->m_horizontalSlider_IT_HH->value(), 26);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->value(), 26.0);

        bench.Filling([&] {
            ui->m_spinBoxConfAlarm_IT_HH->setValue(30);
            ui->m_horizontalSlider_IT_H->setValue(20);
        });
        ui->m_horizontalSlider_IT_H->setValue(30);
        QCOMPARE(ui->m_horizontalSlider_IT_H->value(), 29);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 29.0);

        // With HH off, H may pass it.
        bench.Filling([&] { ui->m_checkBoxConfAlarm_IT_HH->setChecked(false); });
        ui->m_horizontalSlider_IT_H->setValue(31);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 31.0);
    }

    // A typed external value goes through the slider's ordering; an internal one is kept as
    // typed, with its slider at the whole part, and stored.
    void typedLevels()
    {
        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            for (QCheckBox* box : { ui->m_checkBoxConfAlarm_ET_HH, ui->m_checkBoxConfAlarm_ET_H,
                                    ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H }) {
                box->setChecked(true);
            }
            ui->m_spinBoxConfAlarm_ET_H->setRange(-100, 200);
            ui->m_horizontalSlider_ET_H->setRange(-100, 200);
            ui->m_spinBoxConfAlarm_ET_HH->setValue(40);
            ui->m_horizontalSlider_ET_H->setValue(25);
            ui->m_spinBoxConfAlarm_IT_HH->setValue(40);
            ui->m_horizontalSlider_IT_H->setValue(25);
        });
        ui->m_spinBoxConfAlarm_ET_H->setValue(27.5);
        QMetaObject::invokeMethod(&bench.window, "on_m_spinBoxConfAlarm_ET_H_editingFinished");
        QCOMPARE(ui->m_spinBoxConfAlarm_ET_H->value(), 27.0);
        QCOMPARE(ui->m_horizontalSlider_ET_H->value(), 27);

        ui->m_spinBoxConfAlarm_IT_H->setValue(27.5);
        QMetaObject::invokeMethod(&bench.window, "on_m_spinBoxConfAlarm_IT_H_editingFinished");
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 27.5);
        QCOMPARE(ui->m_horizontalSlider_IT_H->value(), 27);
        QCOMPARE(bench.Record().m_p1LcdRi->Pemto.Channel().Alarm(1), qint16(2750));
    }

    // The outer level of a pair cannot stay on without the inner one.
    void levelPairs()
    {
        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            ui->m_checkBoxConfAlarm_IT_H->setChecked(false);
            ui->m_checkBoxConfAlarm_IT_L->setChecked(true);
            ui->m_checkBoxConfAlarm_IT_LL->setChecked(true);
        });
        ui->m_checkBoxConfAlarm_IT_HH->setChecked(true);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfAlarm_IT_HH_clicked");
        QVERIFY(!ui->m_checkBoxConfAlarm_IT_HH->isChecked());
        ui->m_checkBoxConfAlarm_IT_L->setChecked(false);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfAlarm_IT_L_clicked");
        QVERIFY(!ui->m_checkBoxConfAlarm_IT_LL->isChecked());
    }

    // One start option always stays; exactly one stop option is chosen.
    void startAndStopOptions()
    {
        Bench bench(Logger(Model::P1Lcd));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            ui->m_checkBoxConfStartDelay->setChecked(true);
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStartTemp->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(false);
            ui->m_checkBoxConfStopDelay->setChecked(true);
        });
        ui->m_checkBoxConfStartDelay->setChecked(false);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfStartDelay_clicked");
        QVERIFY(ui->m_checkBoxConfStartDelay->isChecked());

        ui->m_checkBoxConfStopDelay->setChecked(false);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfStopDelay_clicked");
        QVERIFY(ui->m_checkBoxConfStopTime->isChecked());
        QVERIFY(!ui->m_checkBoxConfStopDelay->isChecked());
    }

    // Configure while the button offers a restart reads the logger again five seconds later.
    void restartReloadsLater()
    {
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetStatus(kStopped);
        Bench bench(builder);
        QCOMPARE(bench.ui->m_pushButtonStartStopLogger->text(), QStringLiteral("Restart"));
        bench.window.App()->m_reloadCountdown = 0;
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonConfigureLogger_clicked");
        QCOMPARE(bench.window.App()->m_reloadCountdown, 5);
    }

    void interval_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("typed");
        QTest::addColumn<qint64>("kept");
        const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
        QTest::newRow("zero") << 18 << QString() << zero << qint64(5);
        QTest::newRow("one day and one second") << 18 << QString() << QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1)) << qint64(86400);
        QTest::newRow("30 s p1Lcd") << 17 << QString() << zero.addSecs(30) << qint64(60);
        QTest::newRow("30 s p1LcdRi") << 18 << QString() << zero.addSecs(30) << qint64(30);
        QTest::newRow("30 s p1Ri HT") << 16 << QStringLiteral("p1HT") << zero.addSecs(30) << qint64(30);
        QTest::newRow("30 s p1Ri") << 16 << QString() << zero.addSecs(30) << qint64(60);
    }
    void interval()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QDateTime, typed);
        QFETCH(qint64, kept);
        Bench bench(Logger(Model(model), name));
        bench.Filling([&] { bench.ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2))); });
        bench.ui->m_dateTimeEditConfInterval->setDateTime(typed);
        const QDateTime shown = bench.ui->m_dateTimeEditConfInterval->dateTime();
        QCOMPARE((shown.date().year() - 2000) * 86400LL + shown.time().msecsSinceStartOfDay() / 1000, kept);
    }

    void maxDuration_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("text");
        QTest::newRow("60 s x 16,000 / 2") << 60 << "005d 13h20m00s";
        QTest::newRow("above 365 days") << 86400 << "365d 00h00m00s";
    }
    void maxDuration()
    {
        QFETCH(int, interval);
        QFETCH(QString, text);
        CDataFileBuilder builder = Logger(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        builder.P1LcdRi().SetNbRecordsMax(16000);
        Bench bench(builder);
        QCOMPARE(bench.Record().m_channelCount, 2u);
        bench.Filling([&] {
            bench.ui->m_dateTimeEditConfInterval->setDateTime(ConfigConversions::DurationDateTime(interval));
        });
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonConfMax_clicked");
        QCOMPARE(bench.ui->m_dateTimeEditConfStopDelay->text(), text);
    }

    void identityTexts()
    {
        Bench bench(Logger(Model::P1Lcd));
        Ui_MainWindow* ui = bench.ui;
        ui->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(ui->m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(bench.Record().m_p1Lcd->Pemto.MaxTrip(), quint16(65535));

        ui->m_lineEditConfDeviceDescription->setText(QString(40, QLatin1Char('d')));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text().size(), 32);
        QCOMPARE(bench.Record().m_p1Lcd->Pemto.Description(), QString(32, QLatin1Char('d')));

        ui->m_lineEditConfDeviceName->setText(QString(20, QLatin1Char('n')));
        QMetaObject::invokeMethod(&bench.window, "on_m_lineEditConfDeviceName_editingFinished");
        QCOMPARE(bench.Record().m_p1Lcd->Pemto.DeviceName(), QString(16, QLatin1Char('n')));
        QCOMPARE(ui->m_lineEditConfPassword->maxLength(), 16);

        // Letters that Latin-1 lacks are kept whole, as many as the field's bytes hold (three
        // each for these ideographs, two for the Polish letters), and the tab shows what is kept.
        ui->m_lineEditConfDeviceDescription->setText(QString::fromUtf8("冷库三号仓冷库三号仓冷库三号仓"));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString::fromUtf8("冷库三号仓冷库三号仓"));
        QCOMPARE(bench.Record().m_p1Lcd->Pemto.Description(), QString::fromUtf8("冷库三号仓冷库三号仓"));
        ui->m_lineEditConfDeviceName->setText(QString::fromUtf8("Mroźnia Łódź 12"));
        QMetaObject::invokeMethod(&bench.window, "on_m_lineEditConfDeviceName_editingFinished");
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString::fromUtf8("Mroźnia Łódź"));
        QCOMPARE(bench.Record().m_p1Lcd->Pemto.DeviceName(), QString::fromUtf8("Mroźnia Łódź"));
        QCOMPARE(bench.Record().m_deviceName, QString::fromUtf8("Mroźnia Łódź"));
    }


    // Every field of every model's page as typed reaches the logger, whatever refreshed the page
    // between typing and Configure: the header written is compared with hand figures.
    void typedFieldsReachTheLogger_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("action");
        const QList<QPair<const char*, PageAction>> actions {
            { "typed last", PageAction::None },           { "start time", PageAction::StartTime },
            { "start at time", PageAction::StartAtTime }, { "current trip", PageAction::CurrentTrip },
            { "maximum trip", PageAction::MaxTrip },      { "password dialog", PageAction::Password },
            { "refresh", PageAction::Refresh },           { "logger read again", PageAction::Reload },
            { "another record shown", PageAction::Selection }, { "language", PageAction::Language },
            { "unit", PageAction::Unit },
        };
        for (const int model : { 17, 18, 16, 33 })
            for (const auto& [name, action] : actions)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(ModelName(model), QLatin1String(name))))
                    << model << int(action);
    }
    void typedFieldsReachTheLogger()
    {
        QFETCH(int, model);
        QFETCH(int, action);
        // Five seconds past a whole minute: a start "now" that a Tuvo keeps without its seconds
        // is not past yet.
        CClock::SetNow(QDateTime(QDate(2026, 3, 2), QTime(12, 0, 5), QTimeZone::utc()));
        Bench bench(Logger(Model(model)));
        Ui_MainWindow* ui = bench.ui;
        MainWindow& window = bench.window;

        // Typed as the user types: the interval first (it sets the longest trip), then the rest.
        ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2)));
        ui->m_checkBoxConfStopDelay->setChecked(true);
        ui->m_dateTimeEditConfStopDelay->setDateTime(ConfigConversions::TripEditorDateTime(2 * 86400));
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(1, 30)));
        ui->m_spinBoxConfStartTemp->setValue(12.5);
        ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(1, 15));
        // The other direction than the logger's: ">=" (index 0) is the header's bit.
        const bool above = ui->m_comboBoxConfStartTemp->currentIndex() != 0;
        ui->m_comboBoxConfStartTemp->setCurrentIndex(above ? 0 : 1);
        ui->m_spinBoxConfAlarm_IT_H->setValue(7.5);
        ui->m_timeEditConfAlarmDelayIntTempHH->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold room 4"));
        // The calibration dates come from the server into their (hidden) editors.
        ui->m_dateEditConfCalDate->setDate(QDate(2026, 2, 1));
        ui->m_dateEditConfCalDue->setDate(QDate(2027, 2, 1));

        const QDateTime start(QDate(2026, 3, 3), QTime(9, 30), QTimeZone::utc());
        switch (PageAction(action)) {
        case PageAction::None: break;
        case PageAction::StartTime:
            ui->m_dateTimeEditConfStartTime->setDateTime(start);
            break;
        case PageAction::StartAtTime:
            ui->m_checkBoxConfStartTime->click();
            break;
        case PageAction::CurrentTrip: ui->m_lineEditConfCurrentTrip->setText(QStringLiteral("3")); break;
        case PageAction::MaxTrip: ui->m_lineEditConfMaxTrip->setText(QStringLiteral("5")); break;
        case PageAction::Password:
            bench.dialogs.dialogUser = [](QObject* dialog) {
                dialog->findChild<QRadioButton*>(QStringLiteral("m_radioButtonPass"))->click();
                dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPass1"))->setText(QStringLiteral("pw1"));
                dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPass2"))->setText(QStringLiteral("pw1"));
                QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                ok->click();
            };
            ui->m_pushButtonConfPassword->click();
            QCOMPARE(bench.dialogs.dialogs, QStringList { QStringLiteral("CPass") });
            QCOMPARE(ui->m_lineEditConfPassword->text(), QStringLiteral("pw1"));
            break;
        case PageAction::Refresh:
            window.m_requestRefresh = true;
            window.Timer();
            break;
        case PageAction::Reload:
            window.App()->ReloadLogger();
            window.Timer();
            break;
        case PageAction::Selection: {
            // Another logger's file, opened beside it, is shown and then this one again.
            CDataFileBuilder other = Logger(model == 33 ? Model::P1Ri : Model::Tuvo);
            other.SetInterval(600);
            const QByteArray bytes = other.Build();
            LoggerEntry entry;
            bool read = true;
            auto load = [&](auto* m) {
                read = m->ReadLoggerFile(bytes) && read;
                m->FillLoggerEntry(entry);
                return m;
            };
            if (model == 33)
                entry.m_p1Ri = load(new Cp1Ri(window.App()));
            else
                entry.m_Tuvo = load(new CTuvo(window.App()));
            QVERIFY(read);
            entry.m_connected = false;
            window.App()->m_loggers.append(entry);
            window.UpdateWindow();
            QTreeWidget* tree = ui->m_treeWidgetLogger;
            tree->setCurrentItem(tree->topLevelItem(1));
            QCOMPARE(window.App()->m_currentIndex, 1);
            tree->setCurrentItem(tree->topLevelItem(0));
            QCOMPARE(window.App()->m_currentIndex, 0);
            break;
        }
        case PageAction::Language:
        case PageAction::Unit: {
            const bool unit = PageAction(action) == PageAction::Unit;
            CMainApp* app = window.App();
            bench.dialogs.dialogHandler = [app, unit](QObject*) {
                if (unit)
                    app->m_settings.modeCelsius = false;
                else
                    app->m_settings.language = 2;
                return int(QDialog::Accepted);
            };
            ui->m_actionPreferences->trigger();
            // The one-second loop runs before Configure, as it does for a user: a plugged-in
            // logger is read again in the new unit, and stays the record the page shows.
            for (int tick = 0; tick < 3; ++tick) {
                app->Timer1Sec();
                window.Timer();
            }
            QCOMPARE(app->m_loggers.size(), 1);
            QCOMPARE(app->m_currentIndex, 0);
            break;
        }
        }

        QVERIFY(window.ConfigureLogger(true));
        QCOMPARE(bench.drive->ConfigWrites(), 1);
        ReadWritten(bench, [&](const auto& h, const LoggerEntry& written) {
            QCOMPARE(h.Interval(), 120u);
            QCOMPARE(h.StopDelay(), 2u * 86400 / 120);
            QCOMPARE(h.StartDelay(), 5400u);
            QCOMPARE(h.StartTemp(), qint16(1250));
            QCOMPARE(h.StartTempDelay(), quint16(75));
            QCOMPARE(h.StatusBit(std::decay_t<decltype(h)>::kStatusStartTempAbove), above);
            QCOMPARE(h.Channel().Alarm(1), qint16(750));
            QCOMPARE(h.Channel().Delay(0), quint16(600 / 120));
            QCOMPARE(h.Description(), QStringLiteral("Cold room 4"));
            if constexpr (!std::is_same_v<std::decay_t<decltype(h)>, TuvoConfigBlock>) {
                QCOMPARE(h.CalDate(), QDate(2026, 2, 1));
                QCOMPARE(h.CalDue(), QDate(2027, 2, 1));
            }
            const QDateTime writtenStart = CBcdDateTime::Bcd2DateTime(h.StartTime());
            if (PageAction(action) == PageAction::StartTime)
                QCOMPARE(writtenStart, QDateTime(start.date(), start.time()));
            if (PageAction(action) == PageAction::StartAtTime) {
                QVERIFY(h.StatusBit(std::decay_t<decltype(h)>::kStatusStartTimeMode));
                QCOMPARE(writtenStart.date(), QDate(2026, 3, 2));
                QCOMPARE(writtenStart.time().hour(), 12);
            }
            QCOMPARE(written.m_password, PageAction(action) == PageAction::Password ? QStringLiteral("pw1") : QString());
        });
    }

    // A logger runs on the stored zone, here Paris on a computer in New York: the clock it is
    // set to, the start time written, the check that the start is not past and the zone code
    // are all taken in Paris at the moment of configuring, whatever the preferences copied when
    // they were last opened.
    void oneZoneForALogger_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("copiedCode"); // the zone code the preferences stored
        QTest::addColumn<QTime>("start");    // on the logger's clock, the day of now in Paris
        QTest::addColumn<int>("waited");     // minutes between typing and Configure
        QTest::addColumn<bool>("past");
        QTest::addColumn<int>("zoneCode");   // +1 h, 0x08 with daylight saving
        QTest::addColumn<QString>("clockHour");
        const auto utc = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
        };
        // 12:00 in Paris, 06:00 in New York.
        // The start is typed at now; Configure runs waited minutes later.
        QTest::newRow("summer, start ahead") << utc(4, 15, 10, 0) << 0x10 << QTime(12, 30) << 0 << false << 0x18 << "0C";
        QTest::newRow("summer, start past in Paris") << utc(4, 15, 10, 0) << 0x10 << QTime(12, 30) << 40 << true << 0x18 << "0C";
        // 11:00 in Paris: no daylight saving, though the preferences were opened in summer.
        QTest::newRow("winter") << utc(1, 15, 10, 0) << 0x18 << QTime(11, 30) << 0 << false << 0x10 << "0B";
        // 03:10 in Paris, just after the clocks went forward (21:10 the day before in New York).
        QTest::newRow("after the spring change, ahead") << utc(3, 29, 1, 10) << 0x10 << QTime(3, 30) << 0 << false << 0x18 << "03";
        QTest::newRow("after the spring change, past") << utc(3, 29, 1, 10) << 0x10 << QTime(3, 30) << 25 << true << 0x18 << "03";
    }
    void oneZoneForALogger()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, copiedCode);
        QFETCH(QTime, start);
        QFETCH(int, waited);
        QFETCH(bool, past);
        QFETCH(int, zoneCode);
        QFETCH(QString, clockHour);
        const QTimeZone paris("Europe/Paris");
        CClock::SetLocalZone(QTimeZone("America/New_York"));
        CClock::SetNow(now);
        Bench bench(Logger(Model::P1Lcd));
        AppSettings& settings = bench.window.App()->m_settings;
        settings.timeZone = QStringLiteral("Europe/Paris");
        settings.GMT = copiedCode;
        const QDate day = now.toTimeZone(paris).date();
        bench.ui->m_checkBoxConfStartTime->click();
        bench.ui->m_dateTimeEditConfStartTime->setDateTime(QDateTime(day, start, Qt::UTC));
        QCOMPARE(bench.ui->m_dateTimeEditConfStartTime->time(), start);
        CClock::Advance(qint64(waited) * 60000);

        const bool configured = bench.window.ConfigureLogger(true);
        if (past) {
            QVERIFY(!configured);
            QCOMPARE(bench.dialogs.MessageTexts(), QStringList { QStringLiteral("The autostart timer is past.") });
            QCOMPARE(bench.drive->ConfigWrites(), 0);
            return;
        }
        QVERIFY(configured);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        const QStringList clock = bench.drive->CommandHistory().filter(QRegularExpression(QStringLiteral("^\\.31")));
        QCOMPARE(clock.size(), 1);
        QCOMPARE(clock.first().mid(3, 2), clockHour);
        ReadWritten(bench, [&](const auto& h, const LoggerEntry&) {
            using Block = std::decay_t<decltype(h)>;
            QCOMPARE(int(h.template U8<Block::kGmtCode>()), zoneCode);
            QCOMPARE(CBcdDateTime::Bcd2DateTime(h.StartTime()), QDateTime(day, start));
        });
    }

    // A template loaded or a profile chosen after typing replaces what it holds: the page as
    // typed never goes over it. The description typed is the template's too.
    void templateWinsOverTheTypedPage_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::newRow("template") << false;
        QTest::newRow("profile") << true;
    }
    void templateWinsOverTheTypedPage()
    {
        QFETCH(bool, profile);
        QTemporaryDir dir;
        CDataFileBuilder templateBuilder = Logger(Model::P1LcdRi);
        templateBuilder.SetInterval(600);
        templateBuilder.SetDescription(QStringLiteral("From the template"));
        const QString templatePath = TestEnv::WriteFile(dir.filePath(QStringLiteral("t.pmd")), templateBuilder.Build());

        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2)));
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Typed"));
        if (profile) {
            ProfileEntry entry;
            entry.name = QStringLiteral("Fridge");
            entry.id = QStringLiteral("FR01");
            entry.templateFile = templatePath;
            bench.window.App()->m_settings.profiles = { entry };
            bench.window.App()->m_settings.modeProfilesEnable = 1;
            bench.window.FillProfileCombo();
            ui->m_comboBoxConfProfile->setCurrentIndex(1);
        } else {
            bench.dialogs.fileAnswers << templatePath;
            ui->m_actionLoadTemplate->trigger();
        }
        bench.window.Timer();
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("From the template"));
        QVERIFY(bench.window.ConfigureLogger(true));
        ReadWritten(bench, [&](const auto& h, const LoggerEntry&) {
            QCOMPARE(h.Interval(), 600u);
            QCOMPARE(h.Description(), QStringLiteral("From the template"));
        });
    }

    // Whatever record the page showed before, it shows only the selected record's values.
    void pageShowsOnlyItsRecord_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("shown");
        for (const int before : { 17, 18, 16, 33, kP2 })
            for (const int shown : { 17, 18, 16, 33, kP2, kNoRecord })
                QTest::newRow(qPrintable(ModelName(before) + QStringLiteral(" then ") + ModelName(shown)))
                    << before << shown;
    }
    // Every field of the Configure page shows the record it shows and nothing of the record shown
    // before, whatever kind either is: the page of a record opened alone, and with no record the
    // page of a window that never showed one.
    void pageShowsOnlyItsRecord()
    {
        QFETCH(int, before);
        QFETCH(int, shown);
        // The record shown before holds values of its own everywhere the page has a field.
        CDataFileBuilder first = before == kP2 ? CDataFileBuilder(Model::P1Lcd) : Logger(Model(before));
        first.SetInterval(300);
        first.SetStatus(0xFFFFFFFFu & ~0x40u);
        LoggerInternalStruct firstP2;
        firstP2.SetDeviceName(QStringLiteral("Before"));
        firstP2.SetSerial(QStringLiteral("B-1"));
        firstP2.SetDescription(QStringLiteral("Shown before"));
        firstP2.SetInterval(300);
        firstP2.SetStatus(LoggerInternalStruct::kStatusIntTemp | LoggerInternalStruct::kStatusStartDelayMode);
        firstP2.SetAlarmConfig(0x8F);
        for (int level = 0; level < 4; ++level) {
            firstP2.SetAlarm(level, 2500.0 - 500 * level);
            firstP2.SetDelay(level, 600);
            firstP2.SetTotalDelay(level, 1200);
        }
        LoggerInternalStruct shownP2;
        shownP2.SetDeviceName(QStringLiteral("Shown"));
        shownP2.SetSerial(QStringLiteral("S-2"));
        shownP2.SetStatus(LoggerInternalStruct::kStatusIntTemp);
        shownP2.SetInterval(60);
        shownP2.SetAlarmConfig(0x80);

        auto open = [](MainWindow& window, int code, const CDataFileBuilder& builder, const LoggerInternalStruct& p2) {
            LoggerEntry entry;
            CMainApp* app = window.App();
            if (code == kP2) {
                // As a p2 configuration file is opened: its block in the record.
                std::memcpy(entry.m_loggerInternalStruct.raw, p2.raw, LoggerInternalStruct::kSize);
                entry.m_loggerInternalStruct.SetMarker(LoggerInternalStruct::kMarkerValue);
                entry.m_loggerInternalStruct.SetDeviceCode(LoggerInternalStruct::kModelCode);
                entry.m_P2 = new CP2(app);
                entry.m_modelCode = CP2::kModelCode;
                app->m_loggers.append(entry);
                return;
            }
            const QByteArray bytes = builder.Build();
            bool read = true;
            auto load = [&](auto* m) {
                read = m->ReadLoggerFile(bytes) && read;
                m->FillLoggerEntry(entry);
                return m;
            };
            switch (code) {
            case 17: entry.m_p1Lcd = load(new Cp1Lcd(app)); break;
            case 18: entry.m_p1LcdRi = load(new Cp1LcdRi(app)); break;
            case 16: entry.m_p1Ri = load(new Cp1Ri(app)); break;
            default: entry.m_Tuvo = load(new CTuvo(app)); break;
            }
            QVERIFY(read);
            app->m_loggers.append(entry);
        };
        CFakeDialogService dialogs;
        const CDataFileBuilder shownFile = shown == kNoRecord || shown == kP2 ? Logger(Model::P1Lcd) : Logger(Model(shown));
        // The page of the shown kind opened alone, once per kind.
        static QMap<int, QMap<QString, QString>> alonePages;
        if (!alonePages.contains(shown)) {
            MainWindow alone;
            if (shown != kNoRecord) {
                open(alone, shown, shownFile, shownP2);
                alone.App()->m_currentIndex = 0;
            }
            alone.UpdateWindow();
            alonePages.insert(shown, PageState(alone.Form()));
        }

        MainWindow after;
        open(after, before, first, firstP2);
        after.App()->m_currentIndex = 0;
        after.UpdateWindow();
        QTreeWidget* tree = after.Form()->m_treeWidgetLogger;
        if (shown == kNoRecord) {
            // The last record leaves.
            after.Form()->m_actionCloseAllFiles->trigger();
            after.Timer();
            QCOMPARE(after.App()->m_loggers.size(), 0);
        } else {
            open(after, shown, shownFile, shownP2);
            after.UpdateWindow();
            tree->setCurrentItem(tree->topLevelItem(1));
            QCOMPARE(after.App()->m_currentIndex, 1);
        }

        const QMap<QString, QString> expected = alonePages.value(shown);
        const QMap<QString, QString> seen = PageState(after.Form());
        QStringList differences;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (seen.value(it.key()) != it.value())
                differences << QStringLiteral("%1: %2 instead of %3").arg(it.key(), seen.value(it.key()), it.value());
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
        if (shown == kP2) {
            // Configure stores the page into the p2's block: what it showed, nothing of before.
            QVERIFY(!after.ConfigureLogger(true));
            const LoggerInternalStruct& block = after.App()->m_loggers[1].m_loggerInternalStruct;
            QCOMPARE(block.DeviceName(), QStringLiteral("Shown"));
            QCOMPARE(block.Serial(), QStringLiteral("S-2"));
            QCOMPARE(block.Description(), QString());
            QCOMPARE(block.Interval(), 60);
            QCOMPARE(int(block.AlarmConfig()), 0x80);
        }
    }

    void lettersTheLoggersPdfCannotDraw_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");        // in the logger's header
        QTest::addColumn<QString>("description"); // typed on the page
        QTest::addColumn<QString>("said");        // the lines of the question, empty for none
        QTest::addColumn<bool>("configureAnyway");
        const QString turkish = QStringLiteral("So\u011fuk Depo \u0130zmir");
        const QString greek = QStringLiteral("\u03a8\u03c5\u03b3\u03b5\u03af\u03bf");
        QTest::newRow("Turkish description, kept back") << int(Model::P1Lcd) << QString() << turkish
            << QStringLiteral("Description \"So\u011fuk Depo \u0130zmir\": \u011f, \u0130") << false;
        QTest::newRow("Turkish description, configured") << int(Model::P1Lcd) << QString() << turkish
            << QStringLiteral("Description \"So\u011fuk Depo \u0130zmir\": \u011f, \u0130") << true;
        QTest::newRow("Romanian name") << int(Model::P1LcdRi) << QStringLiteral("Frigider \u0218t") << QStringLiteral("Rafturi")
            << QStringLiteral("Device Name \"Frigider \u0218t\": \u0218") << true;
        QTest::newRow("Greek description") << int(Model::P1Ri) << QString() << greek
            << QStringLiteral("Description \"\u03a8\u03c5\u03b3\u03b5\u03af\u03bf\": \u03af") << false;
        QTest::newRow("Greek name and Turkish description") << int(Model::Tuvo) << greek << turkish
            << QStringLiteral("Device Name \"\u03a8\u03c5\u03b3\u03b5\u03af\u03bf\": \u03af\n"
                              "Description \"So\u011fuk Depo \u0130zmir\": \u011f, \u0130") << true;
        // Letters a face of the template holds are drawn: nothing to say.
        QTest::newRow("Polish, Cyrillic, Chinese") << int(Model::P1Lcd) << QStringLiteral("\u0141\u00f3d\u017a")
            << QStringLiteral("\u0421\u043a\u043b\u0430\u0434 \u51b7\u5e93") << QString() << true;
    }
    // A letter of the logger's own texts that its PDF template cannot draw is said at Configure,
    // with the field and its letters, before anything is written; the user keeps the logger as
    // it was, or configures it with the texts as typed (the PDF prints "?" for those letters).
    void lettersTheLoggersPdfCannotDraw()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, said);
        QFETCH(bool, configureAnyway);
        CDataFileBuilder builder = Logger(Model(model));
        if (!name.isEmpty())
            builder.SetDeviceName(name);
        Bench bench(builder);
        bench.ui->m_lineEditConfDeviceDescription->setText(description);
        bench.dialogs.answers << (configureAnyway ? CDialogService::Yes : CDialogService::No);
        const bool configured = bench.window.ConfigureLogger(true);
        if (said.isEmpty()) {
            QVERIFY(configured);
            QCOMPARE(bench.dialogs.MessageTexts(), QStringList());
        } else {
            QCOMPARE(bench.dialogs.MessageTexts().size(), 1);
            const QString question = bench.dialogs.MessageTexts().first();
            QVERIFY2(question.contains(QLatin1String("\n\n") + said + QLatin1String("\n\n")), qPrintable(question));
            QCOMPARE(configured, configureAnyway);
        }
        if (!configured) {
            // Nothing written; the page keeps what was typed.
            QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
            QCOMPARE(bench.drive->ConfigWrites(), 0);
            QCOMPARE(bench.ui->m_lineEditConfDeviceDescription->text(), description);
            return;
        }
        // The texts went onto the logger as typed, not as "?".
        ReadWritten(bench, [&](const auto& h, const LoggerEntry&) {
            QCOMPARE(h.Description(), description);
            if (!name.isEmpty())
                QCOMPARE(h.DeviceName(), name);
        });
    }

    // A p2 configuration's start time is the logger's clock in the stored zone: the page shows
    // it in that zone, and Configure checks it there. Paris is six hours ahead of the computer.
    void p2TimesInOneZone()
    {
        CClock::SetLocalZone(QTimeZone("America/New_York"));
        CClock::SetNow(QDateTime(QDate(2026, 4, 15), QTime(10, 0), QTimeZone::utc())); // 12:00 in Paris
        CFakeDialogService dialogs;
        MainWindow window;
        window.App()->m_settings.timeZone = QStringLiteral("Europe/Paris");
        LoggerEntry entry;
        LoggerInternalStruct& block = entry.m_loggerInternalStruct;
        block.SetMarker(LoggerInternalStruct::kMarkerValue);
        block.SetDeviceCode(LoggerInternalStruct::kModelCode);
        block.SetStatus(LoggerInternalStruct::kStatusIntTemp | LoggerInternalStruct::kStatusStartTimeMode);
        block.SetInterval(60);
        entry.m_P2 = new CP2(window.App());
        entry.m_modelCode = CP2::kModelCode;
        window.App()->m_loggers.append(entry);
        window.App()->m_currentIndex = 0;
        window.UpdateWindow();
        Ui_MainWindow* ui = window.Form();
        // No start time stored yet: the logger's clock now.
        QCOMPARE(ui->m_dateTimeEditConfStartTime->time(), QTime(12, 0));
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        const QDateTime start(QDate(2026, 4, 15), QTime(14, 0), Qt::UTC);
        ui->m_dateTimeEditConfStartTime->setDateTime(start);
        window.ConfigureLogger(true);
        QCOMPARE(dialogs.MessageTexts(), QStringList());
        QCOMPARE(window.App()->m_loggers[0].m_loggerInternalStruct.StartDateTime().time(), QTime(14, 0));
    }

    void profileOfAnotherModel()
    {
        QTemporaryDir dir;
        const QString templatePath = dir.filePath(QStringLiteral("ri.pmd"));
        QFile file(templatePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Logger(Model::P1Ri).Build());
        file.close();

        Bench bench(Logger(Model::P1Lcd));
        ProfileEntry profile;
        profile.name = QStringLiteral("Fridge");
        profile.id = QStringLiteral("FR01");
        profile.templateFile = templatePath;
        bench.window.App()->m_settings.profiles = { profile };
        bench.window.App()->m_settings.modeProfilesEnable = 1;
        bench.window.FillProfileCombo();
        const QByteArray header = bench.Record().m_p1Lcd->Pemto.ToByteArray();
        bench.ui->m_comboBoxConfProfile->setCurrentIndex(1);
        QCOMPARE(bench.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("The selected template doesn't match the curent device: 11 - 10") });
        QCOMPARE(bench.Record().m_p1Lcd->Pemto.ToByteArray(), header);
    }

    // The header stores the profile's identifier in 7 bytes of UTF-8: identifiers with letters
    // of two bytes are stored whole, and the list names the profile the logger was configured
    // with, not the first one whose identifier begins the same.
    void profileIdWithMultiByteLetters()
    {
        Bench bench(Logger(Model::P1LcdRi));
        QList<ProfileEntry> profiles;
        for (const char* id : { "K\u00fchlr1", "K\u00fchlr2" }) {
            ProfileEntry profile;
            profile.id = QString::fromUtf8(id);
            profile.name = QStringLiteral("Room ") + profile.id.right(1);
            profiles << profile;
        }
        bench.window.App()->m_settings.profiles = profiles;
        bench.window.App()->m_settings.modeProfilesEnable = 1;
        bench.window.FillProfileCombo();
        bench.ui->m_comboBoxConfProfile->setCurrentIndex(2);
        const P1LcdRiConfigBlock& h = bench.Record().m_p1LcdRi->Pemto;
        QCOMPARE((h.TextBytes<P1LcdRiConfigBlock::kProfileId, P1LcdRiConfigBlock::kProfileIdWidth>()),
                 QByteArray("K\xc3\xbchlr2"));
        bench.window.FillProfileCombo();
        QCOMPARE(bench.ui->m_comboBoxConfProfile->currentIndex(), 2);
        QCOMPARE(bench.ui->m_comboBoxConfProfile->currentText(), QStringLiteral("Room 2"));
    }
};

QTEST_MAIN(TestConfigureLogger)
#include "tst_configurelogger.moc"
