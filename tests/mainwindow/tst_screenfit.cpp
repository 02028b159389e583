// The window and every dialog on a laptop's screen of 1366 x 768, in every language and with the
// faces a user of that language has: each asks at most 700 rows (room for a panel and a title
// bar) and 1366 columns, lies within the screen, shows its status line, and no two of its
// widgets lie on one another, on every page, with a record shown or not. The window never grows
// past the screen by itself, after a long progress text or a message box either.
#include "settings/appsettings.h"
#include "app/cmainapp.h"
#include "base/widgets/screenfit.h"
#include "tests/fixtures/laptopscreen.h"
#include "dialogs/widgets/cabout.h"
#include "dialogs/widgets/citaliantimezone.h"
#include "dialogs/widgets/clcdmenu.h"
#include "dialogs/widgets/cmessage.h"
#include "dialogs/widgets/cpass.h"
#include "dialogs/widgets/cpassask.h"
#include "dialogs/widgets/csettings.h"
#include "dialogs/widgets/ctemplatebutton.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/settingshost.h"
#include "mainwindow/widgets/statusprogressbar.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/startlanguage.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/widgets/cuseradminnewpass.h"
#include "useradmin/widgets/cuseradminpass.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using StartLanguageFixture::StartLanguage;
using Model = CDataFileBuilder::Model;

namespace {

const QRect kScreen(0, 0, 1366, 768);
constexpr int kLeastHeight = 700;

const char* const kLanguages[] = { "Chinese", "Danish", "German", "English", "French", "Dutch",
                                   "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese" };

QString NameOf(const QWidget* w)
{
    const QRect g = w->geometry();
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        + QStringLiteral(" (%1,%2 %3x%4)").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// A widget a user reads or works: not a part of another one (a spin box's line edit, a tab bar's
// arrows, a list's cells) and not a scroll area's own bars.
bool IsControl(const QWidget* w)
{
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p)
            || qobject_cast<const QTextEdit*>(p) || qobject_cast<const QPlainTextEdit*>(p) || p->inherits("QCustomPlot")
            || p->inherits("QWebEngineView"))
            return false;
    }
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w)
        || w->inherits("QCustomPlot");
}

// The controls on show under root that lie on one another, or reach past the widget they are
// in, where: "page: a / b".
QStringList Overlaps(QWidget* root, const QString& where)
{
    QList<QWidget*> shown;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible() && !w->size().isEmpty() && IsControl(w))
            shown << w;
    QStringList problems;
    const auto rectOf = [root](const QWidget* w) { return QRect(w->mapTo(root, QPoint(0, 0)), w->size()); };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* a = shown.at(i);
        if (!a->parentWidget()->rect().contains(a->geometry()))
            problems << QStringLiteral("%1: %2 reaches past %3").arg(where, NameOf(a), NameOf(a->parentWidget()));
        const QRect ra = rectOf(a);
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* b = shown.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (ra.intersects(rectOf(b)))
                problems << QStringLiteral("%1: %2 / %3").arg(where, NameOf(a), NameOf(b));
        }
    }
    return problems;
}

// A top-level window within the screen, asking no more than it has.
QStringList OffTheScreen(QWidget* window, const QString& where)
{
    QStringList problems;
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.height() > kLeastHeight || least.width() > kScreen.width())
        problems << QStringLiteral("%1: asks at least %2 x %3 (hint %4 x %5)")
                        .arg(where)
                        .arg(least.width())
                        .arg(least.height())
                        .arg(window->minimumSizeHint().width())
                        .arg(window->minimumSizeHint().height());
    const QRect frame = window->frameGeometry();
    if (!kScreen.contains(frame))
        problems << QStringLiteral("%1: at %2,%3 %4 x %5, past the screen")
                        .arg(where)
                        .arg(frame.x())
                        .arg(frame.y())
                        .arg(frame.width())
                        .arg(frame.height());
    return problems;
}

void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The status line at the window's foot, on show and within it.
QStringList StatusLineShown(MainWindow& window, const QString& where)
{
    QStatusBar* bar = window.statusBar();
    const QRect line(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    if (!bar->isVisible() || !window.rect().contains(line) || line.height() <= 0)
        return { QStringLiteral("%1: the status line is not on show").arg(where) };
    return {};
}

// Every page of a tab widget in turn, its own tab pages as well; each checked by check.
void WalkPages(QTabWidget* tabs, const QString& where, const std::function<void(const QString&)>& check)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabEnabled(i))
            continue;
        tabs->setCurrentIndex(i);
        Settle();
        const QString page = where + QStringLiteral(" > ") + tabs->tabText(i);
        check(page);
        for (QTabWidget* inner : tabs->widget(i)->findChildren<QTabWidget*>())
            if (inner->isVisible())
                WalkPages(inner, page, check);
    }
}

QString P2File(const QString& path)
{
    CDataFileBuilder p2(LoggerInternalStruct::kSize);
    p2.SetU16LE(LoggerInternalStruct::kMarker, LoggerInternalStruct::kMarkerValue);
    p2.SetU16LE(LoggerInternalStruct::kDeviceCode, LoggerInternalStruct::kModelCode);
    return TestEnv::WriteFile(path, p2.Build(LoggerInternalStruct::kSize));
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

    CFakeDialogService m_dialogs;

private slots:
    void init() { TestEnv::ResetSettings(); }

    void theScreenIsALaptops()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
        // The room a window has there: a panel and a title bar less than the screen.
        QWidget window;
        QCOMPARE(ScreenFit::Room(&window).height(), kLeastHeight);
    }

    void everyPageAndDialogFits_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 0; code < int(std::size(kLanguages)); ++code)
            QTest::newRow(kLanguages[code]) << code;
    }

    // One window per language, its pages walked with no record and with a record of each model,
    // then every dialog it opens.
    void everyPageAndDialogFits()
    {
        QFETCH(int, code);
        if (StartLanguageFixture::RanWithDesktopFaces(code, "everyPageAndDialogFits"))
            return;
        StartLanguage language(code);
        QTemporaryDir files;
        MainWindow window;
        Ui_MainWindow& ui = *window.Form();
        window.App()->m_settings.HomePath = files.path();
        window.App()->m_settings.showStatisticsTable = true;
        // The pages a setting or the maker's procedures take off the bar are walked too.
        for (QWidget* page : { ui.m_tabTemplate, ui.m_tabUserAdmin, ui.m_tabProduction, ui.m_tabCalibration, ui.m_tabDebug })
            if (ui.m_tabWidget->indexOf(page) < 0)
                ui.m_tabWidget->addTab(page, page->objectName());
        window.ShowAtStart(QString());
        Settle();

        QStringList problems;
        const auto check = [&](const QString& where) {
            problems << OffTheScreen(&window, where) << StatusLineShown(window, where)
                     << Overlaps(ui.m_tabWidget->currentWidget(), where) << Overlaps(ui.m_dockWidgetFile, where);
        };
        WalkPages(ui.m_tabWidget, QStringLiteral("no record"), check);
        // A record of each model, opened as a user opens its file and chosen in the tree.
        const struct
        {
            Model model;
            const char* name;
        } models[] = { { Model::P1Lcd, "" }, { Model::P1LcdRi, "p1LcdRiH" }, { Model::P1Ri, "p1RiH" }, { Model::Tuvo, "" } };
        QStringList paths;
        for (const auto& m : models) {
            CDataFileBuilder builder(m.model, QString::fromLatin1(m.name));
            builder.SetSerial(QStringLiteral("1K00000%1").arg(paths.size()));
            builder.SetDescription(QStringLiteral("Cold room %1").arg(paths.size()));
            builder.SetValues(m.model == Model::P1Lcd ? QList<double> { 20.0, 21.5, 23.0 }
                                                      : QList<double> { 20.0, 40.0, 21.0, 45.0 });
            paths << TestEnv::WriteFile(files.filePath(QStringLiteral("logger%1.pmd").arg(paths.size())), builder.Build());
        }
        paths << P2File(files.filePath(QStringLiteral("P2CONF.PMD")));
        window.LoadFiles(paths);
        Settle();
        QCOMPARE(window.App()->m_loggers.size(), paths.size());
        for (int i = 0; i < paths.size(); ++i) {
            ui.m_treeWidgetLogger->setCurrentItem(ui.m_treeWidgetLogger->topLevelItem(i));
            Settle();
            const QString record = QStringLiteral("record %1").arg(ui.m_treeWidgetLogger->topLevelItem(i)->text(0));
            ui.m_tabWidget->setCurrentWidget(ui.m_configure);
            Settle();
            check(record + QStringLiteral(" > Configure"));
            WalkPages(ui.m_tabWidgetAlarm, record + QStringLiteral(" > Configure"), check);
        }
        // Every page again with the records open, all of them chosen.
        ui.m_treeWidgetLogger->selectAll();
        window.TreeSelectionChanged();
        Settle();
        WalkPages(ui.m_tabWidget, QStringLiteral("records"), check);

        // The longest texts the status line shows, and a message box, leave the window on the
        // screen with its status line.
        const QString name = QStringLiteral("Réfrigérateur N1");
        window.ShowOnProgressBar(QCoreApplication::translate("MainWindow", "Configuration Failed, Logger: ") + name
                                 + QStringLiteral(" (%1)").arg(QCoreApplication::translate(
                                       "CConfigWriter", "its drive \"%1\" (%2) went away during the configuration")
                                                                  .arg(QStringLiteral("LOGGER"),
                                                                       QStringLiteral("/media/user/LOGGER"))));
        Settle();
        problems << OffTheScreen(&window, QStringLiteral("progress text")) << StatusLineShown(window, QStringLiteral("progress text"));
        {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("PemtoManager"),
                            QCoreApplication::translate("MainWindow", "Configuration Failed, Logger: ") + name,
                            QMessageBox::Ok, &window);
            box.show();
            Settle();
            box.close();
        }
        Settle();
        problems << OffTheScreen(&window, QStringLiteral("message box")) << StatusLineShown(window, QStringLiteral("message box"));

        // Every dialog the window opens, as it opens them.
        window.App()->m_settings.modeUAEnable = 1;
        window.App()->m_settings.modeProfilesEnable = 1;
        const auto checkDialog = [&](QDialog* dialog, const QString& where) {
            dialog->show();
            Settle();
            problems << OffTheScreen(dialog, where);
            if (auto* pages = dialog->findChild<QTabWidget*>())
                WalkPages(pages, where, [&](const QString& page) { problems << Overlaps(dialog, page); });
            else
                problems << Overlaps(dialog, where);
            dialog->close();
        };
        LoggerEntry& lcd = window.App()->m_loggers[0];
        {
            CSettings dialog(std::make_unique<CWindowSettingsHost>(window), &window.App()->m_settings, &lcd);
            checkDialog(&dialog, QStringLiteral("Preferences"));
        }
        {
            CUserAdminPass dialog(&window);
            checkDialog(&dialog, QStringLiteral("login"));
        }
        {
            CUserAdminNewPass dialog(&window, QStringLiteral("jsmith"), QStringLiteral("Secret1"));
            checkDialog(&dialog, QStringLiteral("new password"));
        }
        {
            CPassAsk dialog(&window, QStringLiteral("secret"), false);
            checkDialog(&dialog, QStringLiteral("password"));
        }
        {
            CPass dialog(&window, QStringLiteral("secret"), false);
            checkDialog(&dialog, QStringLiteral("logger password"));
        }
        {
            CAbout dialog(&window);
            checkDialog(&dialog, QStringLiteral("About"));
        }
        {
            CItalianTimeZone dialog(&window);
            checkDialog(&dialog, QStringLiteral("time zone hint"));
        }
        {
            CLcdMenu dialog(&window, &window.App()->m_loggers[1]);
            checkDialog(&dialog, QStringLiteral("LCD menu"));
        }
        {
            CMessage dialog(&window, QCoreApplication::translate("MainWindow", "Ready, please disconnect logger: ") + name, 30);
            checkDialog(&dialog, QStringLiteral("message"));
        }
        {
            CTemplateButton dialog(&window, 0, window.App()->m_settings.templateButtons.value(0), &window.App()->m_settings);
            checkDialog(&dialog, QStringLiteral("template button"));
        }

        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

PEMTO_LAPTOP_SCREEN_MAIN(TestScreenFit)

#include "tst_screenfit.moc"
