// The window and every dialog on a laptop's screen of 1366 x 768, in every language and with the
// faces a user of that language has: each asks at most 700 rows (room for a panel and a title
// bar) and 1366 columns, lies within the screen, shows its status line, and no two of its
// widgets lie on one another, on every page, with a record shown or not. The window opens using
// the whole screen, and at that size no page of it needs to scroll sideways; no widget of a page
// or dialog is cut by the view that shows it. The window never grows past the screen by itself,
// after a long progress text or a message box either.
#include "mainwindow/widgets/firmwarehost.h"
#include "settings/appsettings.h"
#include "app/cmainapp.h"
#include "base/widgets/screenfit.h"
#include "tests/fixtures/laptopscreen.h"
#include "dialogs/widgets/cabout.h"
#include "dialogs/widgets/cfirmware.h"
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
#include <QTableView>
#include <QHeaderView>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <climits>
#include <memory>

using StartLanguageFixture::StartLanguage;
using Model = CDataFileBuilder::Model;

namespace {

const QRect kScreen(0, 0, 1366, 768);
constexpr int kLeastHeight = 700;
// What a window leaves of a screen's height that reserves no room for a panel: a panel's height
// and a title bar's.
constexpr int kPanelAndTitleBar = 768 - kLeastHeight;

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

// The scroll area whose viewport w is, or null.
const QAbstractScrollArea* AreaOfViewport(const QWidget* w)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area : nullptr;
}

// The controls on show under root that something holding them cuts: each lies within every
// widget it is in up to root, the viewport that shows it included, unless that viewport scrolls
// that way to it. A control within its parent may still lie past the viewport of a page that does
// not scroll sideways, cut at its edge.
QStringList Clipped(QWidget* root, const QString& where)
{
    QStringList problems;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->size().isEmpty() || !IsControl(w))
            continue;
        // The control's rect in each holder's coordinates in turn; past a viewport, the part of it
        // the viewport shows.
        QRect shown = w->geometry();
        for (const QWidget* p = w->parentWidget(); p && p != root->parentWidget(); p = p->parentWidget()) {
            QRect room = p->rect();
            const QAbstractScrollArea* area = AreaOfViewport(p);
            if (area) {
                if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    room.setLeft(INT_MIN / 2), room.setRight(INT_MAX / 2);
                if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    room.setTop(INT_MIN / 2), room.setBottom(INT_MAX / 2);
            }
            if (!room.contains(shown)) {
                problems << QStringLiteral("%1: %2 is cut by %3 (%4 px wide)")
                                .arg(where, NameOf(w),
                                     p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                               : p->objectName())
                                .arg(p->width());
                break;
            }
            if (area)
                shown = shown.intersected(p->rect());
            if (shown.isEmpty())
                break;
            shown.translate(p->pos());
        }
    }
    return problems;
}

// The pages under root that need a scroll bar to be seen across (their contents are wider than
// the view that shows them), and the tables whose columns reach past a view that does not scroll
// sideways.
QStringList Sideways(QWidget* root, const QString& where)
{
    QStringList problems;
    for (QAbstractScrollArea* area : root->findChildren<QAbstractScrollArea*>()) {
        if (!area->isVisible())
            continue;
        if (auto* page = qobject_cast<QScrollArea*>(area); page && page->widget() && area->horizontalScrollBar()->maximum() > 0)
            problems << QStringLiteral("%1: %2 scrolls sideways: %3 px of contents in a view of %4 px")
                            .arg(where, area->objectName())
                            .arg(page->widget()->width())
                            .arg(area->viewport()->width());
        auto* table = qobject_cast<QTableView*>(area);
        if (table && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            && table->horizontalHeader()->length() > area->viewport()->width())
            problems << QStringLiteral("%1: the columns of %2 are cut: %3 px in a view of %4 px")
                            .arg(where, area->objectName())
                            .arg(table->horizontalHeader()->length())
                            .arg(area->viewport()->width());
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

    // The window opens to use the screen: on a laptop's and on screens up to 1920 x 1080 its frame
    // fills the room the screen has (all its width; its height less a panel's and a title bar's,
    // where the screen reserves none); on a larger one it opens at 1920 x 1080, on the screen.
    void theWindowUsesTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("filled");
        QTest::newRow("1366 x 768") << QSize(1366, 768) << true;
        QTest::newRow("1600 x 900") << QSize(1600, 900) << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << false;
    }
    void theWindowUsesTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, filled);
        if (LaptopScreen::RanOnScreen(screen, "theWindowUsesTheScreen"))
            return;
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), screen);
        MainWindow window;
        window.ShowAtStart(QString());
        Settle();
        const QRect frame = window.frameGeometry();
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                                               .arg(frame.x())
                                                                               .arg(frame.y())
                                                                               .arg(frame.width())
                                                                               .arg(frame.height())));
        if (filled) {
            QCOMPARE(frame.width(), screen.width());
            QVERIFY2(frame.height() >= screen.height() - kPanelAndTitleBar, qPrintable(QString::number(frame.height())));
        } else {
            QCOMPARE(window.size(), QSize(1920, 1080));
        }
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
                     << Overlaps(ui.m_tabWidget->currentWidget(), where) << Overlaps(ui.m_dockWidgetFile, where)
                     << Clipped(ui.m_tabWidget->currentWidget(), where) << Clipped(ui.m_dockWidgetFile, where)
                     << Sideways(ui.m_tabWidget->currentWidget(), where);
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
                WalkPages(pages, where, [&](const QString& page) { problems << Overlaps(dialog, page) << Clipped(dialog, page); });
            else
                problems << Overlaps(dialog, where) << Clipped(dialog, where);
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
        {
            CFirmware dialog(std::make_unique<CWindowFirmwareHost>(window), lcd, QString());
            checkDialog(&dialog, QStringLiteral("firmware"));
        }

        problems.removeDuplicates();
        // Each on a line of its own: the failure's text holds only so much.
        for (const QString& problem : std::as_const(problems))
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, the first: %2").arg(problems.size()).arg(problems.value(0))));
    }
};

PEMTO_LAPTOP_SCREEN_MAIN(TestScreenFit)

#include "tst_screenfit.moc"
