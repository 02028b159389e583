// The program in its other languages: the main window started with a language's translation
// shows that language in its menus, tabs and dialogs, the texts fit their widgets, Chinese and
// Japanese are drawn with a font that has their glyphs, accelerators stay unique within a menu,
// and a language chosen in the preferences takes effect at the next start.

#include "../dialogs/ui_csettings.h"
#include "../mainwindow/ui_mainwindow.h"
#include "app/appsettings.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/language.h"
#include "dialogs/csettings.h"
#include "loggers/configconversions.h"
#include "mainwindow/mainwindow.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>
#include <QSettings>
#include <QTabWidget>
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

// The settings store as a user who chose a language in an earlier session leaves it.
void StoreLanguage(int code)
{
    QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
    store.beginGroup(QStringLiteral("Settings"));
    store.setValue(QStringLiteral("appVersion"), QStringLiteral(PEMTO_VERSION));
    store.setValue(QStringLiteral("language"), code);
}

// The translation installed as the program does at start, from the stored language; removed
// again when the object goes.
class StartLanguage
{
public:
    explicit StartLanguage(int code)
    {
        StoreLanguage(code);
        const int language = Language::ReadLanguageSetting();
        m_installed = Language::InstallTranslation(m_translator, language);
        m_qtInstalled = Language::InstallQtTranslation(m_qtTranslator, language);
    }
    ~StartLanguage()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        if (m_qtInstalled)
            QCoreApplication::removeTranslator(&m_qtTranslator);
    }
    bool Installed() const { return m_installed; }
    bool QtInstalled() const { return m_qtInstalled; }

private:
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    bool m_installed = false;
    bool m_qtInstalled = false;
};

QString MainText(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

QString TabText(QTabWidget* tabs, QWidget* page)
{
    return tabs->tabText(tabs->indexOf(page));
}

// Labels, buttons and check boxes under root that are shown and need more room than they have.
QStringList Cramped(QWidget* root)
{
    QStringList cramped;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (label && (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()))
            continue;
        if (!label && (!button || button->text().isEmpty()))
            continue;
        const QSize hint = w->sizeHint();
        if (hint.width() > w->width() + 1 || hint.height() > w->height() + 1)
            cramped << QStringLiteral("%1 (%2x%3 in %4x%5)")
                           .arg(w->objectName())
                           .arg(hint.width())
                           .arg(hint.height())
                           .arg(w->width())
                           .arg(w->height());
    }
    cramped.sort();
    return cramped;
}

// Every page of every tab widget under root, shown in turn; what does not fit on any of them.
QStringList CrampedOnEveryPage(QWidget* root)
{
    QStringList cramped = Cramped(root);
    const auto tabWidgets = root->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : tabWidgets) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            cramped << Cramped(tabs->widget(i));
        }
        tabs->setCurrentIndex(current);
    }
    cramped.removeDuplicates();
    cramped.sort();
    return cramped;
}

QStringList Names(const QStringList& cramped)
{
    QStringList names;
    for (const QString& c : cramped)
        names << c.section(QLatin1Char(' '), 0, 0);
    return names;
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
    auto dialog = std::make_unique<CSettings>(&window, &window.App()->m_settings);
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
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("German") << kGerman << "Abbrechen" << "Suchen in:";
        QTest::newRow("Japanese") << kJapanese << QString::fromUtf8("キャンセル") << QString::fromUtf8("アドレス:");
        QTest::newRow("Chinese") << kChinese << QString::fromUtf8("取消") << QString::fromUtf8("查找范围：");
        QTest::newRow("French") << kFrench << "Annuler" << QStringLiteral("Voir dans :");
        QTest::newRow("Polish") << 7 << "Anuluj" << "Szukaj w:";
        QTest::newRow("Portuguese") << 8 << "Cancelar" << "Procurar em:";
        // Qt has no Vietnamese catalogue: its own buttons stay English.
        QTest::newRow("Vietnamese") << 11 << "Cancel" << "Look in:";
        QTest::newRow("English") << kEnglish << "Cancel" << "Look in:";
    }

    // Qt's own buttons and file dialog speak the language chosen, as the program starts it.
    void qtDialogsInTheLanguage()
    {
        QFETCH(int, code);
        StartLanguage language(code);
        QCOMPARE(language.QtInstalled(), code != kEnglish && code != 11);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QTEST(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), "cancel");
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QTEST(lookIn->text(), "lookIn");
    }

    void textsFitTheirWidgets_data() { windowInItsLanguage_data(); }

    // The Configure page and the preferences dialog: what fits in English fits in the language.
    void textsFitTheirWidgets()
    {
        QFETCH(int, code);
        QStringList englishWindow, englishSettings;
        {
            MainWindow window;
            window.show();
            window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_configure);
            QCoreApplication::processEvents();
            englishWindow = Names(CrampedOnEveryPage(window.Form()->m_configure));
            englishSettings = Names(CrampedOnEveryPage(ShownSettings(window).get()));
        }
        StartLanguage language(code);
        QVERIFY(language.Installed());
        MainWindow window;
        window.show();
        Ui_MainWindow& ui = *window.Form();
        ui.m_tabWidget->setCurrentWidget(ui.m_configure);
        QCoreApplication::processEvents();
        QStringList cramped;
        for (const QString& c : CrampedOnEveryPage(ui.m_configure))
            if (!englishWindow.contains(c.section(QLatin1Char(' '), 0, 0)))
                cramped << c;
        const auto dialog = ShownSettings(window);
        for (const QString& c : CrampedOnEveryPage(dialog.get()))
            if (!englishSettings.contains(c.section(QLatin1Char(' '), 0, 0)))
                cramped << QStringLiteral("preferences: ") + c;

        const QString name = QTest::currentDataTag();
        window.grab().save(ScreenshotFolder() + QStringLiteral("/configure-%1.png").arg(name));
        dialog->grab().save(ScreenshotFolder() + QStringLiteral("/preferences-%1.png").arg(name));
        QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QLatin1Char('\n'))));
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
        QTest::addColumn<int>("code");
        for (int code = 0; code <= 11; ++code)
            QTest::newRow(qPrintable(Language::ResourceFor(code).isEmpty() ? QStringLiteral("English")
                                                                           : Language::ResourceFor(code)))
                << code;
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

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
