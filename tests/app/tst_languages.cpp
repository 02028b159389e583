// The program in its other languages: the main window started with a language's translation
// shows that language in its menus, tabs and dialogs, the texts fit their widgets, Chinese and
// Japanese are drawn with a font that has their glyphs, accelerators stay unique within a menu,
// and a language chosen in the preferences takes effect at the next start.

#include "dialogs/widgets/ui_csettings.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "settings/language.h"
#include "mainwindow/loggerstate.h"
#include "settings/settingsrules.h"
#include "presentation/valueformat.h"
#include "dialogs/widgets/cpass.h"
#include "dialogs/widgets/cpassask.h"
#include "dialogs/widgets/csettings.h"
#include "loggers/configconversions.h"
#include "loggers/documentlinks.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/settingshost.h"
#include "mainwindow/widgets/statusprogressbar.h"
#include "pdf/reportrows.h"
#include "presentation/reporttable.h"
#include "presentation/widgets/ctable.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/laptopscreen.h"
#include "tests/fixtures/startlanguage.h"
#include "useradmin/cuserstore.h"
#include "useradmin/usersfile.h"
#include "useradmin/widgets/cuseradminnewpass.h"
#include "useradmin/widgets/cuseradminpass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
constexpr int kChinese = 0;
constexpr int kGerman = 2;
constexpr int kEnglish = 3;
constexpr int kFrench = 4;
constexpr int kJapanese = 9;

using StartLanguageFixture::StartLanguage;
using StartLanguageFixture::StoreLanguage;

// A row for each interface language, its code in the column "code".
void EveryLanguageRows()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code <= 11; ++code)
        QTest::newRow(qPrintable(Language::ResourceFor(code).isEmpty() ? QStringLiteral("English")
                                                                       : Language::ResourceFor(code)))
            << code;
}

QString MainText(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

QString TabText(QTabWidget* tabs, QWidget* page)
{
    return tabs->tabText(tabs->indexOf(page));
}

// A text's room on one line in a font, mnemonic markers not counted.
int TextWidth(const QFontMetrics& fm, const QString& text)
{
    return fm.size(Qt::TextShowMnemonic, text).width();
}

QString Where(const QWidget* w)
{
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        name = p->objectName().isEmpty() ? QString() : p->objectName() + QStringLiteral(">") + w->metaObject()->className();
    return name;
}

QString Cut(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("%1 \"%2\" (needs %3, has %4)").arg(Where(w), text).arg(need).arg(room);
}

// The texts under root that do not fit the room their widget gives them, as the widget draws
// them: a label's text (a word-wrapped one by its wrapped height), a button's text with its
// indicator or icon, a group box's title, each tab title of a tab bar, each header text of a
// table or tree, and each text of a table's cells (a spanned cell by the span's width).
QStringList CutTexts(QWidget* root)
{
    QStringList cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const int need = label->heightForWidth(label->width());
                if (need > label->height() + 1)
                    cut << Cut(w, label->text(), need, label->height()) + QStringLiteral(" high");
            } else {
                const QSize need = label->sizeHint();
                if (need.width() > label->width() + 1 || need.height() > label->height() + 1)
                    cut << Cut(w, label->text(), need.width(), room.width());
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width() + 1)
                cut << Cut(w, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // The text and icon within the button's frame and margin, as the style sizes a
            // button for its contents (its least width of a push button is no part of the
            // text's room).
            int need = TextWidth(button->fontMetrics(), button->text())
                + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            if (button->autoDefault() || button->isDefault())
                need += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            if (need > button->width() + 1)
                cut << Cut(w, button->text(), need, button->width());
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (!tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly
                && tool->sizeHint().width() > tool->width() + 1)
                cut << Cut(w, tool->text(), tool->sizeHint().width(), tool->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            // The title's room as the style lays it: the box less its margins, with the check
            // box of a checkable one.
            const int margins = group->isFlat() ? 0 : 16;
            int need = TextWidth(group->fontMetrics(), group->title() + QLatin1Char(' ')) + margins;
            if (group->isCheckable())
                need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, group);
            if (need > group->width() + 1)
                cut << Cut(w, group->title(), need, group->width());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                int need = TextWidth(bar->fontMetrics(), bar->tabText(i)) + space;
                if (!bar->tabIcon(i).isNull())
                    need += bar->iconSize().width() + 4;
                if (need > bar->tabRect(i).width() + 1)
                    cut << Cut(w, bar->tabText(i), need, bar->tabRect(i).width());
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                if (text.isEmpty())
                    continue;
                QFont font = header->font();
                const QVariant own = header->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
                if (own.isValid())
                    font = own.value<QFont>();
                const int need = TextWidth(QFontMetrics(font), text) + 2 * margin;
                if (need > header->sectionSize(i) + 1)
                    cut << Cut(w, text, need, header->sectionSize(i)) + QStringLiteral(" header");
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    if (!item || item->text().isEmpty())
                        continue;
                    const QRect rect = table->visualItemRect(item);
                    const QFontMetrics fm(item->data(Qt::FontRole).isValid() ? item->font() : table->font());
                    int need = 0;
                    for (const QString& line : item->text().split(QLatin1Char('\n')))
                        need = qMax(need, TextWidth(fm, line));
                    need += margin;
                    if (need > rect.width() + 1)
                        cut << Cut(w, item->text(), need, rect.width()) + QStringLiteral(" cell %1,%2").arg(r).arg(c);
                }
            }
        }
    }
    cut.removeDuplicates();
    cut.sort();
    return cut;
}

// Every page of every tab widget under root shown in turn; the texts cut on any of them.
QStringList CutOnEveryPage(QWidget* root)
{
    QStringList cut = CutTexts(root);
    const auto tabWidgets = root->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : tabWidgets) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            cut << CutTexts(tabs->widget(i));
        }
        tabs->setCurrentIndex(current);
    }
    cut.removeDuplicates();
    cut.sort();
    return cut;
}

// Texts of the shown labels, buttons, group boxes and tabs under root.
QString ShownTexts(QWidget* root)
{
    QString all;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            all += label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            all += button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            all += box->title();
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                all += tabs->tabText(i);
    }
    return all;
}

// Characters of text that the font, with the system's fall-back for the writing system, cannot
// draw: those would show as boxes.
QString Undrawable(const QFont& font, QFontDatabase::WritingSystem system, const QString& text)
{
    const QRawFont raw = QRawFont::fromFont(font, system);
    QString missing;
    for (const QChar c : text) {
        if (c.unicode() < 0x2E80 || missing.contains(c))
            continue;
        if (!raw.isValid() || !raw.supportsCharacter(c))
            missing += c;
    }
    return missing;
}

QString ScreenshotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder;
}

// The settings dialog as the main window opens it, laid out at its own size.
std::unique_ptr<CSettings> ShownSettings(MainWindow& window)
{
    auto dialog = std::make_unique<CSettings>(std::make_unique<CWindowSettingsHost>(window), &window.App()->m_settings);
    dialog->show();
    QCoreApplication::processEvents();
    return dialog;
}

// Accelerator letters used twice within one menu (or the menu bar).
QStringList DuplicateAccelerators(const QString& where, const QList<QAction*>& actions)
{
    QStringList problems;
    QHash<QChar, QString> seen;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
             i = text.indexOf(QLatin1Char('&'), i + 2)) {
            const QChar letter = text.at(i + 1);
            if (letter == QLatin1Char('&'))
                continue;
            const QChar key = letter.toLower();
            if (seen.contains(key))
                problems << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, seen.value(key), text);
            seen.insert(key, text);
            break;
        }
        if (QMenu* sub = action->menu())
            problems << DuplicateAccelerators(where + QStringLiteral(" > ") + sub->title(), sub->actions());
    }
    return problems;
}
} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private:
    CFakeDialogService m_dialogs;

private slots:
    void init() { TestEnv::ResetSettings(); }

    void windowInItsLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("German") << kGerman;
        QTest::newRow("Japanese") << kJapanese;
        QTest::newRow("Chinese") << kChinese;
    }

    // Menus, actions, tabs, the dock and the preferences dialog read the language's texts.
    void windowInItsLanguage()
    {
        QFETCH(int, code);
        StartLanguage language(code);
        QVERIFY(language.Installed());
        MainWindow window;
        Ui_MainWindow& ui = *window.Form();

        const QList<QPair<QString, const char*>> shown {
            { ui.menuFile->title(), "File" },
            { ui.menuHelp->title(), "Help" },
            { ui.m_actionOpen->text(), "Open" },
            { ui.m_actionPreferences->text(), "Preferences..." },
            { ui.m_actionCloseAllFiles->text(), "Close All Files" },
            { TabText(ui.m_tabWidget, ui.m_configure), "Configure" },
            { TabText(ui.m_tabWidget, ui.m_graph), "Graph" },
            { TabText(ui.m_tabWidget, ui.m_table), "Data" },
            { ui.m_dockWidgetFile->windowTitle(), "Data Loggers / Files" },
            { ui.m_actionSave_As->text(), "Save As..." },
        };
        for (const auto& [text, english] : shown) {
            QVERIFY2(text != QLatin1String(english), english);
            QCOMPARE(text, MainText(english));
        }

        const auto dialog = ShownSettings(window);
        Ui_CSettings& s = *dialog->Form();
        QVERIFY(!s.m_tabWidgetSettings->tabText(0).isEmpty());
        QCOMPARE(s.m_tabWidgetSettings->tabText(0), QCoreApplication::translate("CSettings", "General"));
        QVERIFY(s.m_tabWidgetSettings->tabText(0) != QLatin1String("General"));
        QCOMPARE(s.m_checkBoxSoundEnable->text(), QCoreApplication::translate("CSettings", "Sound Enable"));
        QVERIFY(s.m_checkBoxSoundEnable->text() != QLatin1String("Sound Enable"));
        // The language names stay each in its own language.
        QCOMPARE(s.m_comboBoxLanguage->itemText(kGerman), QStringLiteral("Deutsch"));
    }

    void qtDialogsInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("folder"); // a folder's type in the chooser
        QTest::newRow("Chinese") << kChinese << QString::fromUtf8("取消") << QString::fromUtf8("关闭")
                                 << QString::fromUtf8("查找范围：") << QString::fromUtf8("文件夹");
        QTest::newRow("Danish") << 1 << "Annuller" << "Luk" << "Kig i:" << "Mappe";
        QTest::newRow("German") << kGerman << "Abbrechen" << QString::fromUtf8("Schließen") << "Suchen in:" << "Verzeichnis";
        QTest::newRow("English") << kEnglish << "Cancel" << "Close" << "Look in:" << "Folder";
        QTest::newRow("French") << kFrench << "Annuler" << "Fermer" << QStringLiteral("Voir dans :") << "Dossier";
        QTest::newRow("Dutch") << 5 << "Annuleren" << "Sluiten" << "Zoeken in:" << "Map";
        QTest::newRow("Italian") << 6 << "Annulla" << "Chiudi" << "Cerca in:" << "Cartella";
        QTest::newRow("Polish") << 7 << "Anuluj" << "Zamknij" << "Szukaj w:" << "Katalog";
        QTest::newRow("Portuguese") << 8 << "Cancelar" << "Fechar" << "Procurar em:" << "Pasta";
        QTest::newRow("Japanese") << kJapanese << QString::fromUtf8("キャンセル") << QString::fromUtf8("閉じる")
                                  << QString::fromUtf8("アドレス:") << QString::fromUtf8("フォルダ");
        QTest::newRow("Spanish") << 10 << "Cancelar" << "Cerrar" << "Ver en:" << "Carpeta";
        // Qt has no Vietnamese catalogue: the program's own gives its texts.
        QTest::newRow("Vietnamese") << 11 << QString::fromUtf8("Hủy") << QString::fromUtf8("Đóng")
                                    << QString::fromUtf8("Tìm trong:") << QString::fromUtf8("Thư mục");
    }

    // Qt's own buttons and file chooser speak the language chosen, as the program starts it: the
    // standard buttons of its dialogs (the login's Close, the others' Cancel), the chooser's
    // labels, and the type the chooser gives a folder.
    void qtDialogsInTheLanguage()
    {
        QFETCH(int, code);
        StartLanguage language(code);
        QCOMPARE(language.QtInstalled(), code != kEnglish && code != 11);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
        QTEST(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), "cancel");
        QTEST(buttons.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')), "close");
        QTemporaryDir files;
        QVERIFY(QDir(files.path()).mkdir(QStringLiteral("Data")));
        QFileDialog dialog(nullptr, QString(), files.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QTEST(lookIn->text(), "lookIn");
        auto* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_VERIFY(model->index(files.filePath(QStringLiteral("Data"))).isValid());
        QTEST(model->type(model->index(files.filePath(QStringLiteral("Data")))), "folder");
    }

    void textsFitTheirWidgets_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("page");
        const QStringList pages { "Configure", "Configure p1Lcd", "Configure p1LcdRi", "Configure p1Ri", "Configure Tuvo",
                                  "Configure p2", "Graph", "Graph statistics", "Data", "Template", "User / Admin",
                                  "Production", "Calibration", "Debug", "preferences", "login", "login notice",
                                  "key notice", "password", "new password", "logger password" };
        const char* languages[] = { "Chinese", "Danish", "German", "English", "French", "Dutch",
                                    "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese" };
        for (int code = 0; code < int(std::size(languages)); ++code) {
            for (const QString& page : pages)
                QTest::addRow("%s %s", languages[code], qPrintable(page)) << code << page;
        }
    }

    // Every page of the window and every dialog a user meets, in every language, the window at the
    // size it starts with: no label, button, group title, tab title, header or report cell text
    // is wider than its room. The Configure page as each model's record fills it.
    void textsFitTheirWidgets()
    {
        QFETCH(int, code);
        QFETCH(QString, page);
        StartLanguage language(code);
        QCOMPARE(language.Installed(), code != kEnglish);
        MainWindow window;
        Ui_MainWindow& ui = *window.Form();
        // The template and user administration pages are taken off the bar unless switched on;
        // the production, calibration and debug pages are kept built but off the bar, for the
        // maker's own procedures. Only the page looked at is put on the bar, so the window has
        // the size it starts with.
        const QList<QPair<QWidget*, const char*>> optional {
            { ui.m_tabTemplate, "Template" }, { ui.m_tabUserAdmin, "User / Admin" },
            { ui.m_tabProduction, "Production" }, { ui.m_tabCalibration, "Calibration" }, { ui.m_tabDebug, "Debug" }
        };
        for (const auto& [widget, title] : optional)
            if (page == QLatin1String(title) && ui.m_tabWidget->indexOf(widget) < 0)
                ui.m_tabWidget->addTab(widget, MainText(title));
        window.ShowAtStart(QString());
        QCoreApplication::processEvents();

        std::unique_ptr<QDialog> dialog;
        std::unique_ptr<CSimLoggerDrive> drive;
        OpenLoggers loggers;
        QTemporaryDir files;
        std::unique_ptr<CTable> table;
        QWidget* shown = nullptr;
        if (page == QLatin1String("preferences")) {
            dialog = ShownSettings(window);
        } else if (page == QLatin1String("login")) {
            dialog = std::make_unique<CUserAdminPass>(&window);
        } else if (page == QLatin1String("login notice")) {
            // The longest refusal the login shows, with its remedy: a users file changed outside
            // the program, in a folder whose path is long.
            const QString folder = files.filePath(QStringLiteral("a-shared-folder-of-the-laboratory/user-administration"));
            QVERIFY(QDir().mkpath(folder));
            {
                CUserStore writer;
                writer.OpenFolder(folder, true);
                writer.m_users[0].password = QStringLiteral("Secret1");
                QVERIFY(writer.SaveUsers(writer.m_usersFile));
            }
            QByteArray changed = TestEnv::ReadFile(folder + QStringLiteral("/.ua.bin"));
            changed[20] = char(changed.at(20) ^ 1);
            TestEnv::WriteFile(folder + QStringLiteral("/.ua.bin"), changed);
            CUserStore store;
            store.OpenFolder(folder, true);
            QVERIFY2(store.RestoreOffered(), qPrintable(store.StoreError()));
            auto login = std::make_unique<CUserAdminPass>(&window);
            login->SetNotice(store.StoreError());
            login->SetRestoreOffered(true);
            dialog = std::move(login);
        } else if (page == QLatin1String("key notice")) {
            // The refusal of a computer whose key is not the shared folder's: a users file sealed
            // under another key, read-only, without a restore to offer.
            const QString folder = files.filePath(QStringLiteral("a-shared-folder-of-the-laboratory/user-administration"));
            QVERIFY(QDir().mkpath(folder));
            UserEntry admin;
            admin.userName = QStringLiteral("admin");
            admin.flags = UserEntry::Administrator | UserEntry::Active;
            TestEnv::WriteFile(folder + QStringLiteral("/.ua.bin"), UsersFile::EncodeSealed({ admin }, {}, QByteArray(32, 'k'), 1));
            CUserStore store;
            store.OpenFolder(folder, true);
            QVERIFY(store.ReadOnly() && !store.RestoreOffered());
            auto login = std::make_unique<CUserAdminPass>(&window);
            login->SetNotice(store.StoreError());
            dialog = std::move(login);
        } else if (page == QLatin1String("password")) {
            dialog = std::make_unique<CPassAsk>(&window, QStringLiteral("secret"), false);
        } else if (page == QLatin1String("new password")) {
            dialog = std::make_unique<CUserAdminNewPass>(&window, QStringLiteral("jsmith"), QStringLiteral("Secret1"));
        } else if (page == QLatin1String("logger password")) {
            dialog = std::make_unique<CPass>(&window, QStringLiteral("secret"), false);
        } else {
            if (page.startsWith(QLatin1String("Configure "))) {
                // A record of the model, opened as a user opens a file, shown on the page.
                const QString model = page.mid(10);
                if (model == QLatin1String("p2")) {
                    LoggerEntry p2;
                    p2.m_modelCode = 32;
                    p2.m_serial = QStringLiteral("P2-7");
                    p2.m_loggerInternalStruct.SetDeviceName(QStringLiteral("p2"));
                    window.App()->m_loggers.append(p2);
                    window.App()->m_currentIndex = 0;
                } else {
                    // A logger plugged in, found by the window's own detection loop.
                    using M = CDataFileBuilder::Model;
                    const QHash<QString, QPair<M, QString>> models {
                        { "p1Lcd", { M::P1Lcd, QString() } }, { "p1LcdRi", { M::P1LcdRi, QStringLiteral("p1LcdRiH") } },
                        { "p1Ri", { M::P1Ri, QStringLiteral("p1RiH") } }, { "Tuvo", { M::Tuvo, QString() } } };
                    CDataFileBuilder builder(models.value(model).first, models.value(model).second);
                    builder.SetSerial(QStringLiteral("1K000001"));
                    window.App()->m_settings.HomePath = files.path();
                    drive = std::make_unique<CSimLoggerDrive>(model);
                    drive->SetDataFile(builder.Build());
                    if (model == QLatin1String("Tuvo"))
                        QDir().mkpath(drive->FilePath(QStringLiteral("SYSTEM")));
                    window.App()->Timer1Sec();
                    window.Timer();
                }
                window.UpdateWindow();
                QCOMPARE(window.App()->m_loggers.size(), 1);
            }
            const QHash<QString, QWidget*> pages { { "Configure", ui.m_configure }, { "Graph", ui.m_graph },
                                                   { "Graph statistics", ui.m_graph },
                                                   { "Data", ui.m_table }, { "Template", ui.m_tabTemplate },
                                                   { "User / Admin", ui.m_tabUserAdmin },
                                                   { "Production", ui.m_tabProduction },
                                                   { "Calibration", ui.m_tabCalibration }, { "Debug", ui.m_tabDebug } };
            shown = page.startsWith(QLatin1String("Configure")) ? ui.m_configure : pages.value(page);
            QVERIFY(shown);
            if (page == QLatin1String("Graph statistics")) {
                // The statistics table beside the graph, as the window fills it for a p1Lcd and
                // a humidity p1LcdRi opened and selected together.
                AppSettings& settings = window.App()->m_settings;
                settings.HomePath = files.path();
                settings.showStatisticsTable = true;
                CDataFileBuilder lcd(CDataFileBuilder::Model::P1Lcd);
                lcd.SetSerial(QStringLiteral("1K000001"));
                lcd.SetValues({ 20.0, 21.5, 23.0 });
                CDataFileBuilder ri(CDataFileBuilder::Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
                ri.SetSerial(QStringLiteral("1R000002"));
                ri.SetValues({ 20.0, 40.0, 21.0, 45.0 });
                window.LoadFiles({ TestEnv::WriteFile(files.filePath(QStringLiteral("a.pmd")), lcd.Build()),
                                   TestEnv::WriteFile(files.filePath(QStringLiteral("b.pmd")), ri.Build()) });
                window.UpdateWindow();
                ui.m_treeWidgetLogger->selectAll();
                window.TreeSelectionChanged();
                window.ShowSelection(window.App()->m_selection, true);
                QCOMPARE(ui.m_tableWidgetMultiStat->rowCount(), 2);
                // Both channels listed: the humidity logger's maximum humidity too.
                QVERIFY(ui.m_tableWidgetMultiStat->item(1, 5));
            }
            ui.m_tabWidget->setCurrentWidget(shown);
            if (page == QLatin1String("Graph statistics"))
                QVERIFY(ui.m_tableWidgetMultiStat->isVisible());
            if (shown == ui.m_table) {
                // The report as the Data page lists it: configuration, alarms and summary of a
                // p1Lcd without start time and of a humidity p1LcdRi.
                loggers.settings.dataStatus = ReportTable::ListConfig | ReportTable::ListAlarms | ReportTable::ListSummary;
                loggers.settings.language = code;
                loggers.Add(CDataFileBuilder(CDataFileBuilder::Model::P1Lcd), { { 20.0, 21.5, 23.0 } });
                CDataFileBuilder ri(CDataFileBuilder::Model::P1LcdRi);
                ri.P1LcdRi().SetStatusBit(P1LcdRiConfigBlock::kStatusIntHum, true);
                loggers.Add(ri, { { 20.0, 21.0 }, { 40.0, 45.0 } });
                table = std::make_unique<CTable>(&loggers.settings, &loggers.records);
                table->PrepareTable(ui.m_tableWidgetTable, loggers.All());
                table->FillTable(ui.m_tableWidgetTable, loggers.All());
            }
        }
        if (dialog) {
            dialog->show();
            shown = dialog.get();
        }
        QCoreApplication::processEvents();
        QStringList cut = CutOnEveryPage(shown);
        if (page == QLatin1String("login notice") || page == QLatin1String("key notice")) {
            // The whole notice within the dialog: the height its lines need at its width, and no
            // piece between two places where a line may break wider than the label.
            const auto* notice = dialog->findChild<QLabel*>(QStringLiteral("m_labelNotice"));
            QVERIFY(notice && notice->isVisible());
            QVERIFY(dialog->rect().contains(QRect(notice->mapTo(dialog.get(), QPoint(0, 0)), notice->size())));
            QVERIFY2(notice->heightForWidth(notice->width()) <= notice->height(),
                     qPrintable(QStringLiteral("needs %1, has %2").arg(notice->heightForWidth(notice->width())).arg(notice->height())));
            const QString text = notice->text();
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            qsizetype start = 0;
            for (qsizetype end = breaks.toNextBoundary(); end != -1; end = breaks.toNextBoundary()) {
                const QString piece = text.mid(start, end - start).trimmed();
                const int need = notice->fontMetrics().horizontalAdvance(piece);
                if (need > notice->contentsRect().width())
                    cut << Cut(notice, piece, need, notice->contentsRect().width());
                start = end;
            }
        }
        // Beside every page: the tab bar and the loggers' dock.
        if (!dialog)
            cut << CutTexts(ui.m_tabWidget->tabBar()) << CutTexts(ui.m_dockWidgetFile);
        cut.removeDuplicates();

        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('-'));
        (dialog ? static_cast<QWidget*>(dialog.get()) : &window)
            ->grab()
            .save(ScreenshotFolder() + QStringLiteral("/fit-%1.png").arg(name));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void progressTextsWhole_data()
    {
        EveryLanguageRows();
    }

    // The texts of the status bar's progress bar in every language, a logger's name as long as
    // its field holds, the window at the size it starts with: a text longer than the bar may grow
    // wraps, and the bar is as high as its lines, so nothing of it is cut.
    void progressTextsWhole()
    {
        QFETCH(int, code);
        StartLanguage language(code);
        MainWindow window;
        window.PlaceAtFirstSize();
        window.show();
        QCoreApplication::processEvents();
        CStatusProgressBar* bar = window.ProgressBar();
        bar->setValue(50);
        const QString name = QStringLiteral("Réfrigérateur N1");
        const auto writer = [](const char* text) { return QCoreApplication::translate("CConfigWriter", text); };
        // A failure names the logger and then what failed, as the configuration writes it.
        const auto failure = [&](const char* head, const QStringList& reasons) {
            return writer(head) + name + QStringLiteral(" (%1)").arg(reasons.join(QStringLiteral("; ")));
        };
        const QStringList texts {
            MainText("Configure Logger: ") + name,
            writer("Verifying Logger: ") + name,
            MainText("Configuration Failed, Logger: ") + name,
            MainText("Configuration stored, nothing written to a logger: ") + name,
            MainText("Ready, please disconnect logger: ") + name,
            MainText("Reassessment: %1/%2").arg(12).arg(40),
            failure("Verification Failed, Logger: ",
                    { writer("header byte %1 differs from what was written").arg(123),
                      writer("the logger PDF differs from the one written"),
                      writer("the logger clock is %1 s ahead").arg(12) }),
            failure("Configuration not verified, Logger: ",
                    { writer("its drive \"%1\" (%2) went away during the configuration")
                          .arg(QStringLiteral("LOGGER"), QStringLiteral("/media/user/LOGGER")) }),
            failure("Configuration Failed, Logger: ",
                    { writer("the commands that start the configuration could not be written") }),
        };
        for (const QString& text : texts) {
            window.ShowOnProgressBar(text);
            // The status bar grows with the bar once the layouts have run.
            QTRY_VERIFY(window.statusBar()->rect().contains(QRect(bar->mapTo(window.statusBar(), QPoint(0, 0)), bar->size())));
            QVERIFY(bar->isVisible());
            const QRect room = bar->TextRect();
            const QRect needed = bar->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
            QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1: needs %2x%3, has %4x%5")
                                                           .arg(text).arg(needed.width()).arg(needed.height())
                                                           .arg(room.width()).arg(room.height())));
        }
    }

    void glyphsForChineseAndJapanese_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("system");
        QTest::newRow("Chinese") << kChinese << int(QFontDatabase::SimplifiedChinese);
        QTest::newRow("Japanese") << kJapanese << int(QFontDatabase::Japanese);
    }

    // fontconfig finds a font with every glyph the window and the preferences show, so no
    // character is drawn as a box.
    void glyphsForChineseAndJapanese()
    {
        QFETCH(int, code);
        QFETCH(int, system);
        const auto writingSystem = QFontDatabase::WritingSystem(system);
        QVERIFY2(!QFontDatabase::families(writingSystem).isEmpty(),
                 "no font for the writing system: scripts/setup.sh installs fonts-noto-cjk");
        StartLanguage language(code);
        QVERIFY(language.Installed());
        MainWindow window;
        window.show();
        QCoreApplication::processEvents();
        const auto dialog = ShownSettings(window);
        const QString texts = ShownTexts(&window) + ShownTexts(dialog.get());
        QVERIFY(texts.contains(QRegularExpression(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"))));
        QCOMPARE(Undrawable(window.font(), writingSystem, texts), QString());
        const QString name = QTest::currentDataTag();
        QVERIFY(window.grab().save(ScreenshotFolder() + QStringLiteral("/window-%1.png").arg(name)));
    }

    void acceleratorsUniqueInEveryMenu_data()
    {
        EveryLanguageRows();
    }

    void acceleratorsUniqueInEveryMenu()
    {
        QFETCH(int, code);
        StartLanguage language(code);
        QCOMPARE(language.Installed(), code != kEnglish);
        MainWindow window;
        const QStringList problems = DuplicateAccelerators(QStringLiteral("menu bar"),
                                                           window.Form()->menuBar->actions());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void durationTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("English") << kEnglish << "005d 03h04m05s" << "(=005d 03h04m05s max.)";
        QTest::newRow("French") << kFrench << "005d 03h04m05s" << "(=005d 03h04m05s max.)";
        // German writes Tage, Stunden, Minuten, Sekunden; the trip duration maps them back, the
        // maximum keeps them.
        QTest::newRow("German") << kGerman << "005d 03h04m05s" << "(=005T 03S04M05s max.)";
    }

    void durationTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, duration);
        QFETCH(QString, maximum);
        StartLanguage language(code);
        const qint64 seconds = 5 * 86400 + 3 * 3600 + 4 * 60 + 5;
        QCOMPARE(ConfigConversions::DurationText(seconds, code), duration);
        QCOMPARE(ConfigConversions::MaxDurationText(quint32(seconds), 1, 1, code), maximum);
    }

    void wordsOnceLeftInEnglish_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("expected");
        // Start button, status, range, short delay, maximum duration, document link, trips left
        // without a limit, a statistics head, the country of a time zone
        QTest::newRow("English") << kEnglish
                                 << QStringList { "Start", "Stopped, Ready to Restart (file)", "-40 to +80\u00b0C",
                                                  "0 sec", "(=000d 00h00m59s max.)", "Calibration Report", "Multiple",
                                                  "Max.T.\u00b0C", "Germany" };
        QTest::newRow("German") << kGerman
                                << QStringList { "Start", "Gestoppt, bereit zum Neustart (Datei)", "-40 bis +80\u00b0C",
                                                 "0 Sek.", "(=000T 00S00M59s max.)", "Kalibrierbericht", "Mehrfach",
                                                 "Max.T.\u00b0C", "Deutschland" };
        QTest::newRow("Japanese") << kJapanese
                                  << QStringList { QString::fromUtf8("開始"), QString::fromUtf8("停止済み、再起動可能 (ファイル)"),
                                                   QString::fromUtf8("-40 ～ +80\u00b0C"), QString::fromUtf8("0 秒"),
                                                   QString::fromUtf8("(=000d 00h00m59s 最大)"), QString::fromUtf8("校正レポート"),
                                                   QString::fromUtf8("マルチユース"), QString::fromUtf8("最高温度\u00b0C"),
                                                   QString::fromUtf8("ドイツ") };
    }

    // Words the window and the reports used to show in English whatever the language.
    void wordsOnceLeftInEnglish()
    {
        QFETCH(int, code);
        QFETCH(QStringList, expected);
        StartLanguage language(code);
        const QStringList shown {
            LoggerState::StartStopText(LoggerState::StartStop::Start),
            LoggerState::Text(LoggerState::Ready | LoggerState::Stopped, false),
            ReportRows::RangeText(-40, 80, true),
            ValueFormat::FormatElapsedSeconds(0),
            ConfigConversions::MaxDurationText(59, 1, 1, code),
            DocumentLinks::CalibrationReport(QStringLiteral("A1234567")).text,
            ReportTable::TripsRemainingText(0xFFFF, 3),
            ReportTable::StatisticsHead(ReportTable::StatisticsWord::Maximum, QStringLiteral("\u00b0C")),
            SettingsRules::TerritoryName(QTimeZone("Europe/Berlin").territory(), code),
        };
        QCOMPARE(shown, expected);
    }

    // Picking a language in the preferences leaves the running window as it is; the next start
    // shows the new language.
    void languageChoiceTakesEffectAtNextStart()
    {
        m_dialogs.Clear();
        {
            StartLanguage english(kEnglish);
            MainWindow window;
            // The user picks "Deutsch" in the dialog the window runs, then closes it.
            m_dialogs.dialogHandler = [](QObject* shown) {
                auto* dialog = qobject_cast<CSettings*>(shown);
                if (!dialog)
                    return 0;
                QComboBox* combo = dialog->Form()->m_comboBoxLanguage;
                combo->setCurrentIndex(combo->findText(QStringLiteral("Deutsch")));
                return 1;
            };
            window.Form()->m_actionPreferences->trigger();
            QCOMPARE(m_dialogs.MessageTexts().value(0), QStringLiteral("Please, restart the application."));
            QCOMPARE(window.Form()->menuFile->title(), QStringLiteral("File"));
            QCOMPARE(window.App()->m_settings.language, kGerman);
            m_dialogs.dialogHandler = nullptr;
        }
        QCOMPARE(Language::ReadLanguageSetting(), kGerman);
        QTranslator translator;
        QVERIFY(Language::InstallTranslation(translator, Language::ReadLanguageSetting()));
        MainWindow next;
        QCOMPARE(next.Form()->menuFile->title(), MainText("File"));
        QVERIFY(next.Form()->menuFile->title() != QLatin1String("File"));
        QCoreApplication::removeTranslator(&translator);
    }
};

PEMTO_LAPTOP_SCREEN_MAIN(TestLanguages)
#include "tst_languages.moc"
