#pragma once

// What the tests of the Configure page share: a window with one logger plugged in, whose drive
// plays the firmware, and readers of what the page shows and what reached the logger. Included
// by one test source each.
#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "mainwindow/loggerstate.h"
#include "dialogs/widgets/clcdmenu.h"
#include "dialogs/widgets/cpass.h"
#include "loggers/operations/cconfigwriter.h"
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
#include "app/cuseradmin.h"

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

namespace ConfigureBench {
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
        case Model::P1Lcd: entry.SetModel(load(new Cp1Lcd(app))); break;
        case Model::P1LcdRi: entry.SetModel(load(new Cp1LcdRi(app))); break;
        case Model::P1Ri: entry.SetModel(load(new Cp1Ri(app))); break;
        case Model::Tuvo: entry.SetModel(load(new CTuvo(app))); break;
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
// What every test of the Configure page starts and ends with.
struct ConfigureTestCase
{
    void InitCase() { MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate); }
    void CleanupCase() { MainWindow::SetLoggerTemplateWriter(nullptr); }

    void Init()
    {
        TestEnv::StartDeskTest(QDateTime(QDate(2026, 3, 2), QTime(12, 0, 10), QTimeZone::utc()));
        // As on a user's computer: "/", "/boot" and the other system mounts stay listed beside
        // the logger's drive.
        m_mounts = std::make_unique<MachineMounts>();
    }
    void Cleanup()
    {
        CClock::Reset();
        m_mounts.reset();
    }

    std::unique_ptr<MachineMounts> m_mounts;
};

} // namespace ConfigureBench

using namespace ConfigureBench;
