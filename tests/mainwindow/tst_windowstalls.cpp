// The window never holds its thread long without saying how far its work has got: for each action
// that is long by nature, a probe in the window's own event loop notes the longest stretch of
// the thread's processor time between two turns of the loop, while the action runs to its end,
// and the action's result is what the user sees afterwards.
#include "app/cmainapp.h"
#include "app/cuseradmin.h"
#include "base/cclock.h"
#include "loggers/headers/loggervolumes.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "platform/cdriveprovider.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/stallprobe.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/trailyears.h"
#include "tests/fixtures/userlogindesk.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <qcustomplot.h>

using Model = CDataFileBuilder::Model;

namespace {

// The sanitizer build runs our own code unoptimised and checked: its stretches are longer by a
// factor, the toolkit's (drawing, layout) not.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlower = 8.0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kSlower = 8.0;
#else
constexpr double kSlower = 1.0;
#endif
#else
constexpr double kSlower = 1.0;
#endif
// The longest the window may stand still, in milliseconds of its thread's processor time: the
// 100 ms the window allows itself, with room for a slow machine.
constexpr double kStallMs = 150.0 * kSlower;

// A humidity recording of the p1LcdRi: records two words each, one a minute.
QByteArray HumidityFile(int records, int serial)
{
    CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
    builder.SetSerial(QStringLiteral("F%1").arg(100000 + serial));
    QList<double> readings;
    for (int i = 0; i < records; ++i)
        readings << 18.0 + (i % 700) / 100.0 << 40.0 + (i % 300) / 10.0;
    return builder.SetValues(readings).Build();
}

// The window with its settings in the test's own folders, its one-second loop held.
struct Window
{
    Window()
    {
        window.App()->m_timer1Sec->stop();
        window.App()->m_settings.HomePath = home.path();
        window.resize(1000, 800);
        window.show();
        QCoreApplication::processEvents();
    }

    QStringList WriteFiles(int count, int records)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = files.filePath(QStringLiteral("logger%1.pmd").arg(i));
            TestEnv::WriteFile(path, HumidityFile(records, i));
            paths << path;
        }
        return paths;
    }
    bool Settled() const { return !window.FastTimerRunning() && !window.GraphBuilding() && !window.LongWorkRunning(); }

    CFakeDialogService dialogs;
    QTemporaryDir home;
    QTemporaryDir files;
    MainWindow window;
};

QString Stall(const StallProbe& probe)
{
    return QStringLiteral("%1 ms of processor time (%2 ms wall)").arg(probe.Longest(), 0, 'f', 1).arg(probe.LongestWall(), 0, 'f', 1);
}

} // namespace

class TestWindowStalls : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnv::ResetSettings();
        CClock::Reset();
        QDir(CUserStore::LocalFolder()).removeRecursively();
    }
    void cleanup()
    {
        CClock::Reset();
        QDir(CUserStore::LocalFolder()).removeRecursively();
    }

    // Ctrl+A in the logger tree over many open files: the graph of all of them, built a few
    // loggers at a time and drawn in stages, every curve and legend row there at the end.
    void selectAllFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("200 files") << 200;
        QTest::newRow("400 files") << 400;
    }
    void selectAllFiles()
    {
        QFETCH(int, count);
        Window w;
        w.window.LoadFiles(w.WriteFiles(count, 2000));
        QTRY_VERIFY(w.Settled());
        QTreeWidget* tree = w.window.Form()->m_treeWidgetLogger;
        StallProbe probe;
        probe.Start();
        tree->selectAll();
        QVERIFY(probe.RunUntil([&] { return w.Settled(); }));
        probe.Stop();
        QVERIFY2(probe.Longest() <= kStallMs, qPrintable(Stall(probe)));
        QCOMPARE(w.window.App()->m_selection.size(), count);
        QCustomPlot* plot = w.window.Form()->m_widgetGraph;
        QCOMPARE(plot->graphCount(), 2 * count);
        QCOMPARE(plot->legend->itemCount(), 2 * count);
        for (int i = 0; i < plot->graphCount(); ++i)
            QVERIFY(plot->graph(i)->realVisibility());
        // The legend lists the curves as drawn: each logger's temperature, then its humidity.
        auto* third = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(2));
        QVERIFY(third);
        QCOMPARE(third->plottable(), plot->graph(2));
    }

    // Opening many files at once: each decoded off the window's thread, the last one current.
    void openManyFiles()
    {
        Window w;
        const QStringList paths = w.WriteFiles(200, 2000);
        StallProbe probe;
        probe.Start();
        QStringList failures;
        w.window.LoadFiles(paths, &failures);
        QVERIFY(probe.RunUntil([&] { return w.Settled(); }));
        probe.Stop();
        QVERIFY2(probe.Longest() <= kStallMs, qPrintable(Stall(probe)));
        QVERIFY(failures.isEmpty());
        QCOMPARE(w.window.App()->m_loggers.size(), 200);
        QCOMPARE(w.window.App()->m_currentIndex, 199);
        const LoggerEntry& last = w.window.App()->m_loggers.last();
        QCOMPARE(last.m_values.value(0).size(), 2000);
        QCOMPARE(last.m_values.value(1).value(299), 40.0 + 299 / 10.0);
        QCOMPARE(w.window.Form()->m_treeWidgetLogger->topLevelItemCount(), 200);
    }

    // A logger with a full memory plugged in: taken by the one-second loop, read, decoded and
    // shown.
    void fullLoggerPluggedIn_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("values");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "p1Lcd" << 20216;
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi) << "p1LcdRiH" << 44542;
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1RiH" << 65534;
        QTest::newRow("Tuvo") << int(Model::Tuvo) << "Tuvo" << 2 * 65535;
    }
    void fullLoggerPluggedIn()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, values);
        Window w;
        w.window.App()->m_settings.flagAutoUpgradeDisable = true;
        CDataFileBuilder builder(Model(model), name);
        if (Model(model) == Model::P1Ri)
            builder.SetFileSize(135168).P1Ri().SetNbRecordsMax(quint16(values));
        if (Model(model) == Model::Tuvo)
            builder.Tuvo().SetNbRecordsMax(65535);
        QList<double> readings;
        for (int i = 0; i < values; ++i)
            readings << 5.0 + (i % 900) / 100.0;
        builder.SetValues(readings);
        const quint16 code = quint16(builder.Build().at(1));
        CSimLoggerDrive drive(LoggerVolumes::Labels(code).value(0));
        QVERIFY(drive.SetDataFile(builder.Build()));
        StallProbe probe;
        probe.Start();
        QTimer::singleShot(0, w.window.App(), [&] { w.window.App()->Timer1Sec(); });
        QVERIFY(probe.RunUntil([&] { return !w.window.App()->m_loggers.isEmpty() && w.Settled(); }));
        probe.Stop();
        QVERIFY2(probe.Longest() <= kStallMs, qPrintable(Stall(probe)));
        const LoggerEntry& record = w.window.App()->m_loggers.first();
        QCOMPARE(record.m_modelCode, code);
        qsizetype decoded = 0;
        for (const QList<double>& list : record.m_values)
            decoded += list.size();
        QCOMPARE(decoded, qsizetype(values));
    }

    // The multi-selection report of 200 loggers with its data pages, asked for in the window:
    // written as long work with its progress, both files there at the end.
    void multiSelectionReport()
    {
        Window w;
        w.window.LoadFiles(w.WriteFiles(200, 2000));
        QTRY_VERIFY(w.Settled());
        CMainApp* app = w.window.App();
        app->m_settings.pdfstatus = 0x01;
        app->m_selection.clear();
        for (int i = 0; i < 200; ++i)
            app->m_selection << i;
        app->m_currentIndex = 0;
        StallProbe probe;
        probe.Start();
        QVERIFY(QMetaObject::invokeMethod(&w.window, "on_m_actionSavePdfFile_triggered"));
        QVERIFY(probe.RunUntil([&] { return w.Settled(); }, 600000));
        probe.Stop();
        QVERIFY2(probe.Longest() <= kStallMs, qPrintable(Stall(probe)));
        QVERIFY(w.dialogs.messages.isEmpty());
        QStringList pdfs;
        QDirIterator it(w.home.path(), { QStringLiteral("*.pdf") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            pdfs << it.next();
        QCOMPARE(pdfs.size(), 1);
    }

    // Ten years of audit trail: opening its folder (as the start does), a login and the User /
    // Admin page each check all days off the window's thread, and find them whole.
    void tenYearTrail()
    {
        LoginDesk::Prepare(true);
        const QDate today = LoginDesk::Start.date();
        TrailYears::ConfigureKey();
        LoginDesk::WriteUsers({ LoginDesk::User(QStringLiteral("admin"), QStringLiteral("Admin1xx"),
                                                UserEntry::Administrator, QStringLiteral("1"), 3650) });
        QVERIFY(TrailYears::Write(CUserStore::LocalFolder(), today.addDays(-3650), 3650));
        LoginDesk::Desk desk;
        desk.Login(QStringLiteral("admin"), QStringLiteral("Admin1xx"));
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        QCOMPARE(users->GetCurrentUserName(), QStringLiteral("admin"));
        window.App()->m_timer1Sec->stop();
        window.show();

        StallProbe probe;
        const auto check = [&](const char* what, const std::function<void()>& action) {
            probe.Start();
            QTimer::singleShot(0, &window, action);
            QVERIFY(probe.RunUntil([&] { return desk.steps.isEmpty() && !window.FastTimerRunning(); }));
            QTest::qWait(20);
            probe.Stop();
            QVERIFY2(probe.Longest() <= kStallMs, qPrintable(QLatin1String(what) + QStringLiteral(": ") + Stall(probe)));
        };
        check("opening the folder", [&] { users->Open(window.App()->m_settings); });
        QVERIFY(users->StoreError().isEmpty());
        QCOMPARE(users->LastTrailCheck().days, 3651);
        QVERIFY(users->LastTrailCheck().IsClean());

        desk.Login(QStringLiteral("admin"), QStringLiteral("Admin1xx"));
        check("a login", [&] { window.UserAdminLogin(); });
        QCOMPARE(users->GetCurrentUserName(), QStringLiteral("admin"));
        QVERIFY(window.Form()->m_labelUserAdminTrailCheck->text().contains(QLatin1String("3651")));

        check("the User / Admin page", [&] {
            window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        });
        QVERIFY(users->LastTrailCheck().IsClean());
    }
};

QTEST_MAIN(TestWindowStalls)
#include "tst_windowstalls.moc"
