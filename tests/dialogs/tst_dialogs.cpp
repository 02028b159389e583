/*
 * Tests the program's small dialogs (about box, time-zone reminder, setting and asking for a
 * password, LCD menu, self-closing message) by driving their real widgets, found by object name. A
 * test builds a dialog from plain values or from a display logger record made in memory, clicks or
 * types, then compares the dialog's public members and widget states with what is expected. Modal
 * dialogs are answered by a zero-delay timer queued before exec(), because exec() blocks the test
 * until the dialog ends. Settings are reset and opened links are caught before each test, so no
 * test depends on what another one left behind.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "base/passwordhash.h"
#include "dialogs/widgets/cabout.h"
#include "dialogs/widgets/citaliantimezone.h"
#include "dialogs/widgets/clcdmenu.h"
#include "dialogs/widgets/cmessage.h"
#include "dialogs/widgets/cpass.h"
#include "dialogs/widgets/cpassask.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "platform/curlopener.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Finds a widget by object name at any depth below the dialog. A wrong name or a wrong type both
// make findChild return null, and qFatal then ends the whole test program, so callers use the
// result without a null check. Renaming a widget in a form therefore has to be matched here.
template <class T>
T* Child(QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// A record of a display logger, its header built through the layout's own accessors.
struct DisplayLogger
{
    // Only the model that fits the factory used is set; the other pointer stays null. The entry is
    // declared after the models, so it is destroyed first and its plain pointer to a model never
    // outlives that model.
    std::unique_ptr<Cp1Lcd> p1Lcd;
    std::unique_ptr<Cp1LcdRi> p1LcdRi;
    LoggerEntry entry;

    // Builds a logger whose sensor range is fixed at -30 to 70. The tests compare against these
    // numbers when they check which range the dialog takes over.
    static std::unique_ptr<DisplayLogger> P1Lcd(quint16 menu)
    {
        // The record lives on the heap because the dialogs are given the address of its entry,
        // which must not move when the record is handed to the test. Tests declare the logger
        // before the dialog, so the dialog is destroyed first.
        auto l = std::make_unique<DisplayLogger>();
        l->p1Lcd = std::make_unique<Cp1Lcd>(nullptr);
        l->p1Lcd->Pemto.SetLcdMenu(menu);
        l->p1Lcd->Pemto.Channel().SetRangeMin(-30);
        l->p1Lcd->Pemto.Channel().SetRangeMax(70);
        l->entry.m_modelCode = Cp1Lcd::kModelCode;
        // The entry gets a plain pointer while the unique_ptr in the record goes on owning the
        // model.
        l->entry.SetModel(l->p1Lcd.get());
        return l;
    }
    // Builds the model that can also have a humidity sensor and a PDF range. The values low and
    // high are the sensor range, min and max the stored PDF range. With both full and set false,
    // the range mode is automatic, which is how the dialog opens for the defaults.
    static std::unique_ptr<DisplayLogger> P1LcdRi(quint16 menu, bool humidity, bool full = false, bool set = false,
                                                  qint16 low = -40, qint16 high = 85, qint16 min = 0, qint16 max = 50)
    {
        auto l = std::make_unique<DisplayLogger>();
        l->p1LcdRi = std::make_unique<Cp1LcdRi>(nullptr);
        P1LcdRiConfigBlock& h = l->p1LcdRi->Pemto;
        h.SetLcdMenu(menu);
        h.SetStatusBit(P1LcdRiConfigBlock::kStatusIntHum, humidity);
        h.SetStatusBit(P1LcdRiConfigBlock::kStatusPdfFullRange, full);
        h.SetStatus2Bit(P1LcdRiConfigBlock::kStatus2PdfSetRange, set);
        h.Channel().SetRangeMin(low);
        h.Channel().SetRangeMax(high);
        h.SetPdfRangeMin(min);
        h.SetPdfRangeMax(max);
        l->entry.m_modelCode = Cp1LcdRi::kModelCode;
        l->entry.SetModel(l->p1LcdRi.get());
        return l;
    }
};

// The order does not matter to the loop that uses the names. For the two items tested singly it
// does agree with the menu word: entry 2, MKT, is bit 2 (0x23FF becomes 0x23FB without it) and
// entry 3, the alarm, is bit 3 (0x03FF becomes 0x03F7).
const char* const MenuBoxNames[] = {
    "m_checkBoxLcdMenuCurrentValue", "m_checkBoxLcdMenuStat",    "m_checkBoxLcdMenuMkt",
    "m_checkBoxLcdMenuAlarm",        "m_checkBoxLcdMenuNbRecords", "m_checkBoxLcdMenuTime",
    "m_checkBoxLcdMenuBattery",      "m_checkBoxLcdMenuSerial",  "m_checkBoxLcdMenuConf",
};
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row, so the two names must stay in step. QFETCH looks
// columns up by name and type, so both have to match the addColumn calls.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each data row, so every row starts with
    // default settings and an empty list of opened links.
    void init()
    {
        TestEnv::ResetSettings();
        m_opened.clear();
        // Links land in m_opened instead of a browser. The handler captures this object, which is
        // why cleanup() removes it again after each test.
        CUrlOpener::SetHandler([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }
    void cleanup() { CUrlOpener::SetHandler({}); }

    // ---- About box

    void aboutShowsEditionAndVersion()
    {
        CAbout dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), (QStringLiteral("PemtoManager for Dorwanth Canada ") + QString::fromLatin1(PemtoVersion)));
        QCOMPARE(Child<QLabel>(dialog, "m_labelAppName")->text(), QStringLiteral("PemtoManager for Dorwanth Canada"));
        QCOMPARE(Child<QLabel>(dialog, "m_labelVersion")->text(), (QStringLiteral("Version: ") + QString::fromLatin1(PemtoVersion)));
        QVERIFY(!Child<QLabel>(dialog, "m_labelDevName")->text().isEmpty());
        QVERIFY(Child<QLabel>(dialog, "m_labelHistory")->text().isEmpty());
        QVERIFY(!Child<QLabel>(dialog, "m_labelLogo")->pixmap().isNull());
        QVERIFY(!Child<QLabel>(dialog, "m_labelLogo2")->pixmap().isNull());
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        // The size is compared exactly, so a change to the form's geometry needs a change here as
        // well.
        QCOMPARE(dialog.size(), QSize(1077, 654));
    }

    // Checks that the history can be read and copied but not altered.
    void aboutHistoryIsReadOnlyAndSelectable()
    {
        CAbout dialog(nullptr);
        dialog.show();
        QTextEdit* history = Child<QTextEdit>(dialog, "m_textEditUpdate");
        QVERIFY(history->isReadOnly());
        QVERIFY(history->textInteractionFlags() & Qt::TextSelectableByMouse);
        const QString before = history->toPlainText();
        const QStringList lines = before.split(QLatin1Char('\n'));
        // Adding a history entry changes this count, and the first line must start with the
        // current program version, so both checks move along with a new release.
        QCOMPARE(lines.size(), 139);
        QVERIFY(lines.first().startsWith((QString::fromLatin1(PemtoVersion) + QStringLiteral(" - 3/12/2026"))));
        QVERIFY(lines.last().startsWith(QLatin1String("1.05.24 - 10/7/2017")));

        history->setFocus();
        // The keys go to the focused text box as a user's would; read-only mode has to swallow
        // them, leaving the text as it was.
        QTest::keyClicks(history, QStringLiteral("typed"));
        QCOMPARE(history->toPlainText(), before);
        history->selectAll();
        // Only the lengths are compared, because QTextCursor::selectedText() returns U+2029
        // between paragraphs where toPlainText() has a newline. Both are one character, so the
        // sizes agree while the strings would not.
        QCOMPARE(history->textCursor().selectedText().size(), before.size());
    }

    void aboutLinkGoesThroughTheUrlService()
    {
        // The address is written before the dialog is built; without it the label is plain text,
        // as the next test shows.
        TestEnv::WriteServerConfig(QStringLiteral("https://127.0.0.1:8443"));
        CAbout dialog(nullptr);
        dialog.show();
        // Waiting for exposure lets the layout settle, so that the label's centre, used for the
        // click below, is its final one.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* company = Child<QLabel>(dialog, "m_labelCompanyName");
        // With openExternalLinks on, QLabel would open the address by itself, and the handler set
        // in init() would not see the click.
        QVERIFY(!company->openExternalLinks());
        QCOMPARE(company->textFormat(), Qt::RichText);
        const QString text = company->text();

        // The link is the whole (centred) text, so the middle of the label is on it.
        QTest::mouseClick(company, Qt::LeftButton, {}, company->rect().center());
        QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("https://127.0.0.1:8443")) });
        QCOMPARE(company->text(), text);
        QVERIFY(dialog.isVisible());
    }

    // init() has reset the settings and no server is written here, so the label falls back to the
    // bare name as plain text and a click on it opens nothing.
    void aboutWithoutServerShowsNoLink()
    {
        CAbout dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* company = Child<QLabel>(dialog, "m_labelCompanyName");
        QCOMPARE(company->text(), QStringLiteral("Pemto"));
        QCOMPARE(company->textFormat(), Qt::PlainText);
        QTest::mouseClick(company, Qt::LeftButton, {}, company->rect().center());
        QVERIFY(m_opened.isEmpty());
    }

    // ---- Time-zone reminder

    void reminderForm()
    {
        CItalianTimeZone dialog(nullptr);
        QCOMPARE(dialog.size(), QSize(392, 170));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(Child<QLabel>(dialog, "label")->text(),
                 QStringLiteral("Make sure to choose the correct local time zone."));
        QCOMPARE(Child<QLabel>(dialog, "label_2")->text(),
                 QStringLiteral("To change the time zone, go to the \"Preferences\""));
        QPushButton* settings = Child<QPushButton>(dialog, "m_pushButtonSettings");
        // Equal minimum and maximum sizes pin the button, so the layout can neither stretch nor
        // shrink it.
        QCOMPARE(settings->minimumSize(), QSize(94, 64));
        QCOMPARE(settings->maximumSize(), QSize(94, 64));
        QCOMPARE(settings->iconSize(), QSize(48, 48));
        QVERIFY(!settings->icon().isNull());
        QCOMPARE(Child<QDialogButtonBox>(dialog, "buttonBox")->standardButtons(), QDialogButtonBox::Cancel);
    }

    // Only the settings button accepts the dialog, so a caller can take Accepted to mean that the
    // user asked for the settings.
    void reminderOutcome_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("settings button") << "settings" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    }

    void reminderOutcome()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        CItalianTimeZone dialog(nullptr);
        // Queued now, it runs once exec() has started its event loop. With the dialog as context
        // object, the call is dropped if the dialog is gone by then.
        QTimer::singleShot(0, &dialog, [&] {
            if (action == QLatin1String("settings"))
                Child<QPushButton>(dialog, "m_pushButtonSettings")->click();
            else if (action == QLatin1String("cancel"))
                Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), result);
    }

    // The rows show that the reminder concerns language 6 only, and only while it has not been
    // shown yet. The time zone is a coded byte, not a number of hours: 0x10 is one hour, 0x14 one
    // hour west and 0x18 one hour with daylight time. None of these three triggers the reminder,
    // while 0x00 and 0x20 do.
    void reminderIsDue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("due");
        QTest::newRow("Italian, one hour east") << 6 << 0x10 << false << false;
        QTest::newRow("Italian, one hour west") << 6 << 0x14 << false << false;
        QTest::newRow("Italian, one hour with daylight time") << 6 << 0x18 << false << false;
        QTest::newRow("Italian, UTC") << 6 << 0x00 << false << true;
        QTest::newRow("Italian, two hours") << 6 << 0x20 << false << true;
        QTest::newRow("Italian, already shown") << 6 << 0x20 << true << false;
        QTest::newRow("English, two hours") << 3 << 0x20 << false << false;
    }

    void reminderIsDue()
    {
        QFETCH(int, language);
        QFETCH(int, gmt);
        QFETCH(bool, shown);
        QFETCH(bool, due);
        AppSettings settings;
        settings.language = language;
        settings.GMT = gmt;
        settings.flagItalianTimeZone = shown;
        QCOMPARE(CItalianTimeZone::IsDue(settings), due);
    }

    // ---- Setting a password

    void passOpensFromCurrentPassword_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("noPassChecked");
        QTest::addColumn<bool>("groupEnabled");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no password yet") << QString() << false << true << false << true << true;
        QTest::newRow("password set") << QStringLiteral("abc") << false << false << true << false << false;
        QTest::newRow("set only") << QString() << true << true << true << false << false;
    }

    void passOpensFromCurrentPassword()
    {
        QFETCH(QString, current);
        QFETCH(bool, hide);
        QFETCH(bool, noPassChecked);
        QFETCH(bool, groupEnabled);
        QFETCH(bool, okEnabled);
        QFETCH(bool, valid);
        // Declared before the dialog so that it is destroyed after it. In the other order the
        // parent's destructor would try to delete a dialog that lives on the stack.
        QWidget parent;
        CPass dialog(&parent, current, hide);
        QCOMPARE(dialog.parentWidget(), &parent);
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        QCOMPARE(dialog.size(), QSize(384, 204));
        QCOMPARE(Child<QRadioButton>(dialog, "m_radioButtonNoPass")->isChecked(), noPassChecked);
        QCOMPARE(Child<QRadioButton>(dialog, "m_radioButtonPass")->isChecked(), !noPassChecked);
        // isHidden() is used because the dialog is not shown in this test: isVisible() would be
        // false for every child, whatever its own state.
        QCOMPARE(Child<QRadioButton>(dialog, "m_radioButtonNoPass")->isHidden(), hide);
        QCOMPARE(Child<QRadioButton>(dialog, "m_radioButtonPass")->isHidden(), hide);
        QCOMPARE(Child<QGroupBox>(dialog, "m_groupBoxPass")->isEnabled(), groupEnabled);
        QCOMPARE(Child<QDialogButtonBox>(dialog, "m_buttonBox")->button(QDialogButtonBox::Ok)->isEnabled(), okEnabled);
        QVERIFY(Child<QLabel>(dialog, "m_labelPass")->isHidden());
        QCOMPARE(dialog.m_valid, valid);
        // The new password starts out equal to the current one, so leaving the dialog without OK
        // gives the caller the old value back.
        QCOMPARE(dialog.m_newPassword, current);
        QCOMPARE(Child<QLineEdit>(dialog, "m_lineEditPass1")->echoMode(), QLineEdit::Password);
        QCOMPARE(Child<QLineEdit>(dialog, "m_lineEditPass2")->echoMode(), QLineEdit::Password);
    }

    // Steps, separated by blanks: "1:text" and "2:text" enter text into the first or second
    // entry, "no" and "set" choose a radio button, "ok", "cancel", "escape" and "close" end.
    void passOutcome_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("okBeforeEnd");
        QTest::addColumn<bool>("checkBeforeEnd");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<bool>("valid");
        // The target is passed as an int because the enum would otherwise have to be registered as
        // a metatype to serve as a column.
        const int logger = int(CPass::Target::LoggerHeader);
        const int hashed = int(CPass::Target::Hashed);
        const QString sixteen = QStringLiteral("abcdefghijklmnop");
        QTest::newRow("empty, OK keeps no password") << QString() << false << logger << "ok" << true << false << QString() << true;
        QTest::newRow("equal entries, OK") << "abc" << false << logger << "1:xyz 2:xyz ok" << true << true << "xyz" << true;
        // Entries that differ leave OK off, so the click does nothing and the password stays
        // "abc". The next row shows that case counts as a difference.
        QTest::newRow("entries differ") << "abc" << false << logger << "1:xyz 2:xyw ok" << false << false << "abc" << false;
        QTest::newRow("case differs") << "abc" << false << logger << "1:xyz 2:XYZ ok" << false << false << "abc" << false;
        QTest::newRow("16 characters") << "abc" << false << logger << "1:" + sixteen + " 2:" + sixteen + " ok" << true << true
                             << sixteen << true;
        // m_valid only says that the present choice is acceptable, not that it was confirmed:
        // after Cancel, Escape or closing it is still true here, while m_newPassword keeps "abc".
        // Only the row ending in OK empties it.
        QTest::newRow("no password, Cancel") << "abc" << false << logger << "no cancel" << true << false << "abc" << true;
        QTest::newRow("no password, Escape") << "abc" << false << logger << "no escape" << true << false << "abc" << true;
        QTest::newRow("no password, closed") << "abc" << false << logger << "no close" << true << false << "abc" << true;
        QTest::newRow("no password, OK") << "abc" << false << logger << "no ok" << true << false << QString() << true;
        // The matching entries stay filled and the check picture stays on, but the radio button
        // decides: OK yields an empty password, not "xyz".
        QTest::newRow("entries, then no password, OK") << "abc" << false << logger << "1:xyz 2:xyz no ok" << true << true
                                             << QString() << true;
        QTest::newRow("equal entries, Cancel") << "abc" << false << logger << "1:xyz 2:xyz cancel" << true << true << "abc"
                                     << true;
        // With the radio buttons hidden, m_valid stays false even after a successful OK. In this
        // mode a caller has to look at m_newPassword, which is "adm" after OK and still empty
        // after Cancel.
        QTest::newRow("set only, OK") << QString() << true << hashed << "1:adm 2:adm ok" << true << true << "adm" << false;
        QTest::newRow("set only, Cancel") << QString() << true << hashed << "1:adm 2:adm cancel" << true << true << QString()
                                << false;
        QTest::newRow("set only, Escape") << QString() << true << hashed << "1:adm 2:adm escape" << true << true << QString()
                                << false;
        QTest::newRow("set only, entries differ") << QString() << true << hashed << "1:adm 2:ad ok" << false << false << QString()
                                        << false;
        // The logger keeps its password as Latin-1 in a zero-terminated field.
        QTest::newRow("logger, Latin-1 letter") << QString() << false << logger << "set 1:\u00e9t\u00e9 2:\u00e9t\u00e9 ok" << true
                                      << true << QStringLiteral("\u00e9t\u00e9") << true;
        // U+00FF exists in Latin-1 and is refused all the same, so the check for a logger is
        // stricter than a test for Latin-1. The Greek letter is refused because Latin-1 has no
        // code for it.
        QTest::newRow("logger, y diaeresis") << QString() << false << logger << "set 1:a\u00ff 2:a\u00ff ok" << false << false
                                   << QString() << false;
        QTest::newRow("logger, Greek letter") << QString() << false << logger << "set 1:\u03a9 2:\u03a9 ok" << false << false
                                    << QString() << false;
        // A hashed password is not bound to the logger's field, so the same Greek letter passes
        // with this target.
        QTest::newRow("hashed, Greek letter") << QString() << true << hashed << "1:\u03a9 2:\u03a9 ok" << true << true
                                    << QStringLiteral("\u03a9") << false;
    }

    // Plays the steps on a shown dialog, checks the button and picture right before the ending
    // step, and compares the results afterwards. Both m_password, the value the dialog was opened
    // with, and the visible outcome are covered.
    void passOutcome()
    {
        QFETCH(QString, current);
        QFETCH(bool, hide);
        QFETCH(int, target);
        QFETCH(QString, steps);
        QFETCH(bool, okBeforeEnd);
        QFETCH(bool, checkBeforeEnd);
        QFETCH(QString, newPassword);
        QFETCH(bool, valid);
        CPass dialog(nullptr, current, hide, CPass::Target(target));
        dialog.show();
        QDialogButtonBox* buttons = Child<QDialogButtonBox>(dialog, "m_buttonBox");
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        // Collects whether m_valid was true at the opening or after any entry step. The set-only
        // mode must never report true, not even for a moment, and the final value alone would not
        // show that.
        bool everValid = dialog.m_valid;
        const QStringList list = steps.split(QLatin1Char(' '));
        for (const QString& step : list) {
            if (step.startsWith(QLatin1String("1:"))) {
                // insert() puts the whole text in at once, so the dialog sees one change and not
                // one per key. mid(2) drops the "1:" or "2:" in front.
                Child<QLineEdit>(dialog, "m_lineEditPass1")->insert(step.mid(2));
            } else if (step.startsWith(QLatin1String("2:"))) {
                Child<QLineEdit>(dialog, "m_lineEditPass2")->insert(step.mid(2));
            } else if (step == QLatin1String("no")) {
                Child<QRadioButton>(dialog, "m_radioButtonNoPass")->click();
            } else if (step == QLatin1String("set")) {
                Child<QRadioButton>(dialog, "m_radioButtonPass")->click();
            } else {
                // Steps that match none of the entry or radio forms end the dialog, so a misspelt
                // step would end up as a plain close().
                QCOMPARE(ok->isEnabled(), okBeforeEnd);
                QCOMPARE(Child<QLabel>(dialog, "m_labelPass")->isVisible(), checkBeforeEnd);
                if (step == QLatin1String("ok"))
                    ok->click();
                else if (step == QLatin1String("cancel"))
                    buttons->button(QDialogButtonBox::Cancel)->click();
                else if (step == QLatin1String("escape"))
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    dialog.close();
                break;
            }
            everValid = everValid || dialog.m_valid;
        }
        // Every ending hides the dialog except a click on a disabled OK button, which Qt ignores.
        // Then the window is still open and is closed here, so the comparisons below look at a
        // finished dialog in all rows.
        if (okBeforeEnd || list.last() != QLatin1String("ok"))
            QVERIFY(dialog.isHidden());
        else
            dialog.close(); // OK was off: the user closes the window instead
        QCOMPARE(dialog.m_newPassword, newPassword);
        QCOMPARE(dialog.m_valid, valid);
        QCOMPARE(dialog.m_password, current);
        if (hide)
            QVERIFY(!everValid);
    }

    // The picture follows each keystroke: it appears when the second "pw" is complete and goes
    // away when Backspace leaves "pw" against "p".
    void passCheckPictureShowsWithMatch()
    {
        CPass dialog(nullptr, QStringLiteral("abc"), false);
        dialog.show();
        QLabel* check = Child<QLabel>(dialog, "m_labelPass");
        QVERIFY(!check->isVisible());
        QTest::keyClicks(Child<QLineEdit>(dialog, "m_lineEditPass1"), QStringLiteral("pw"));
        QTest::keyClicks(Child<QLineEdit>(dialog, "m_lineEditPass2"), QStringLiteral("pw"));
        QVERIFY(check->isVisible());
        QVERIFY(!check->pixmap().isNull());
        QTest::keyClick(Child<QLineEdit>(dialog, "m_lineEditPass2"), Qt::Key_Backspace);
        QVERIFY(!check->isVisible());
    }

    // Sixteen characters are the limit. Going beyond it is not cut to length but empties the entry
    // and warns, whether the text arrives key by key or in one piece.
    void passSeventeenthCharacterEmptiesTheEntry_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed") << true;
        QTest::newRow("pasted") << false;
    }

    void passSeventeenthCharacterEmptiesTheEntry()
    {
        QFETCH(bool, typed);
        CPass dialog(nullptr, QString(), false);
        dialog.show();
        QLineEdit* first = Child<QLineEdit>(dialog, "m_lineEditPass1");
        Child<QRadioButton>(dialog, "m_radioButtonPass")->click();
        // Created before the long text goes in, so that the warning is recorded here and no real
        // message box blocks the test.
        CFakeDialogService answerer;
        if (typed) {
            QTest::keyClicks(first, QStringLiteral("abcdefghijklmnop"));
            QCOMPARE(first->text().size(), 16);
            QVERIFY(answerer.messages.isEmpty());
            QTest::keyClicks(first, QStringLiteral("q"));
        } else {
            // Twenty characters in one change: the entry ends up empty instead of keeping the
            // first sixteen.
            first->insert(QStringLiteral("abcdefghijklmnopqrst"));
        }
        QCOMPARE(first->text(), QString());
        // The list must hold exactly one text, so emptying the entry may not raise a second
        // warning.
        QCOMPARE(answerer.MessageTexts(), QStringList { QStringLiteral("Maximum password length: 16 characters") });
        QCOMPARE(answerer.messages.first().title, ProgramTitle());
        QCOMPARE(answerer.messages.first().icon, CDialogService::Warning);
        QVERIFY(!Child<QDialogButtonBox>(dialog, "m_buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!dialog.m_valid);
    }

    // ---- Asking for a password

    void passAskMatches_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("match");
        QTest::newRow("exact") << "abc" << "abc" << true;
        QTest::newRow("case differs") << "abc" << "ABC" << false;
        QTest::newRow("trailing blank") << "abc" << "abc " << false;
        QTest::newRow("prefix") << "abc" << "ab" << false;
        QTest::newRow("empty entry") << "abc" << "" << false;
        // An empty expected password never matches, not even an empty entry. Inserting an empty
        // string changes nothing, so the rows with an empty entry check the state in which the
        // dialog opens.
        QTest::newRow("nothing expected, empty entry") << "" << "" << false;
        QTest::newRow("nothing expected, an entry") << "" << "x" << false;
    }

    void passAskMatches()
    {
        QFETCH(QString, expected);
        QFETCH(QString, entry);
        QFETCH(bool, match);
        QWidget parent;
        CPassAsk dialog(&parent, expected, false);
        QCOMPARE(dialog.parentWidget(), &parent);
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        QCOMPARE(Child<QLineEdit>(dialog, "m_lineEditPassword")->echoMode(), QLineEdit::Password);
        QVERIFY(!dialog.m_match);
        Child<QLineEdit>(dialog, "m_lineEditPassword")->insert(entry);
        QCOMPARE(dialog.m_match, match);
        QCOMPARE(Child<QPushButton>(dialog, "m_pushButtonOk")->isEnabled(), match);
        // The dialog is not shown, so isVisibleTo() asks whether the label would be visible if the
        // dialog were.
        QCOMPARE(Child<QLabel>(dialog, "m_labelPass")->isVisibleTo(&dialog), match);
    }

    // The match must survive the closing, because a caller can read m_match only after exec() has
    // returned.
    void passAskOkClosesAndKeepsTheMatch()
    {
        CPassAsk dialog(nullptr, QStringLiteral("abc"), false);
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClicks(Child<QLineEdit>(dialog, "m_lineEditPassword"), QStringLiteral("abc"));
            Child<QPushButton>(dialog, "m_pushButtonOk")->click();
        });
        dialog.exec();
        QVERIFY(dialog.m_match);
        QVERIFY(dialog.isHidden());
    }

    void passAskHidesTheTitle_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("shown") << false;
        QTest::newRow("hidden") << true;
    }

    void passAskHidesTheTitle()
    {
        QFETCH(bool, hide);
        CPassAsk dialog(nullptr, QStringLiteral("abc"), hide);
        QLabel* title = Child<QLabel>(dialog, "m_labelTitle");
        QCOMPARE(title->text(), QStringLiteral("This logger / file is password protected."));
        QCOMPARE(title->isVisibleTo(&dialog), !hide);
    }

    // Here the dialog gets a function that compares the entry with the stored value, in place of
    // the plain text comparison. The stored value is a hash, so a direct comparison with "Admin-7"
    // would fail. The wrong row differs only in the case of its first letter.
    void passAskAgainstAStoredHash_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("match");
        QTest::newRow("right") << "Admin-7" << true;
        QTest::newRow("wrong") << "admin-7" << false;
        QTest::newRow("empty") << "" << false;
    }

    void passAskAgainstAStoredHash()
    {
        QFETCH(QString, entry);
        QFETCH(bool, match);
        const QString stored = PasswordHash::Make(QStringLiteral("Admin-7"));
        CPassAsk dialog(nullptr, stored, PasswordHash::Check, true);
        Child<QLineEdit>(dialog, "m_lineEditPassword")->insert(entry);
        QCOMPARE(dialog.m_match, match);
        QCOMPARE(Child<QPushButton>(dialog, "m_pushButtonOk")->isEnabled(), match);
        QVERIFY(!Child<QLabel>(dialog, "m_labelTitle")->isVisibleTo(&dialog));
    }

    void passAskEmptyStoredValueNeverMatches()
    {
        int calls = 0;
        // This comparison function says yes to any call and counts the calls. A count of zero
        // proves that the dialog turns down an empty stored value before asking, not that the
        // function refused it.
        CPassAsk dialog(nullptr, QString(), [&](const QString&, const QString&) { return ++calls > 0; }, true);
        Child<QLineEdit>(dialog, "m_lineEditPassword")->insert(QStringLiteral("anything"));
        QVERIFY(!dialog.m_match);
        QVERIFY(!Child<QPushButton>(dialog, "m_pushButtonOk")->isEnabled());
        QCOMPARE(calls, 0);
    }

    // ---- LCD menu

    void lcdMenuP1LcdRoundTrip()
    {
        auto logger = DisplayLogger::P1Lcd(0x23FF);
        // A copy, not a reference, so that the bytes can be compared after the dialog has worked
        // with the original.
        const P1LcdConfigBlock before = logger->p1Lcd->Pemto;
        CLcdMenu dialog(nullptr, &logger->entry);
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        QCOMPARE(dialog.size(), QSize(432, 349));
        for (const char* name : MenuBoxNames)
            QVERIFY2(Child<QCheckBox>(dialog, name)->isChecked(), name);
        QVERIFY(Child<QCheckBox>(dialog, "m_checkBoxLcdOptionShowAlarm")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxLcdOptionShowTemp30s")->isChecked());
        // This model has no humidity, so the two options that concern it are greyed out.
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxLcdOptionAlternateTH")->isEnabled());
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxLcdOptionHumBig")->isEnabled());
        QCOMPARE(dialog.GetMenuWord(), quint16(0x23FF));
        QCOMPARE(dialog.m_lcdMenu, quint16(0x23FF));
        // The dialog never writes the header itself.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(logger->p1Lcd->Pemto.raw), P1LcdConfigBlock::kSize),
                 QByteArray(reinterpret_cast<const char*>(before.raw), P1LcdConfigBlock::kSize));
    }

    // This model stores no PDF range: the group is disabled, both mode flags are false, and the
    // range members take the sensor range of -30 to 70 set by the factory.
    void lcdMenuP1LcdKeepsNoPdfRange()
    {
        auto logger = DisplayLogger::P1Lcd(0x23FF);
        CLcdMenu dialog(nullptr, &logger->entry);
        QVERIFY(!Child<QGroupBox>(dialog, "groupBox_3")->isEnabled());
        QVERIFY(!dialog.m_pdfRangeFull);
        QVERIFY(!dialog.m_pdfRangeSet);
        QCOMPARE(dialog.m_rangeLow, qint16(-30));
        QCOMPARE(dialog.m_rangeHigh, qint16(70));
        QCOMPARE(dialog.m_pdfRangeMin, qint16(-30));
        QCOMPARE(dialog.m_pdfRangeMax, qint16(70));
    }

    // Bits without a check box must come back as they were read, except bit 9, which is always
    // added: 0x0C01 becomes 0x0E01, keeping 0x0C00 and gaining 0x0200. The last row also shows
    // that bits 14 and 15 survive together when the logger was read that way; they exclude each
    // other only on a click.
    void lcdMenuWordBits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("returned");
        QTest::newRow("p1Lcd, bits 10 and 11 kept") << 17 << 0x0C01 << 0x0E01;
        QTest::newRow("p1Lcd, bit 9 added") << 17 << 0x0000 << 0x0200;
        QTest::newRow("p1Lcd, bit 10 alone") << 17 << 0x2410 << 0x2610;
        QTest::newRow("p1LcdRi, bit 11 kept") << 18 << 0x0800 << 0x0A00;
        QTest::newRow("p1LcdRi, every bit") << 18 << 0xFFFF << 0xFFFF;
    }

    void lcdMenuWordBits()
    {
        QFETCH(int, model);
        QFETCH(int, read);
        QFETCH(int, returned);
        // Model 17 builds one kind of logger, any other number the second kind, with humidity on.
        auto logger = model == 17 ? DisplayLogger::P1Lcd(quint16(read)) : DisplayLogger::P1LcdRi(quint16(read), true);
        CLcdMenu dialog(nullptr, &logger->entry);
        QCOMPARE(dialog.GetMenuWord(), quint16(returned));
    }

    // Each default button touches its own part of the word. The menu default turns on the nine
    // items, so 0x9800 becomes 0x9BFF with its upper bits kept. The options default sets bit 13
    // and clears bits 14 and 15 but leaves bit 12 alone: 0xF3FF becomes 0x33FF, while 0x0005
    // becomes 0x2205 without gaining bit 12.
    void lcdMenuDefaults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("returned");
        QTest::newRow("menu default") << "m_pushButtonLcdMenu" << 0x0000 << 0x03FF;
        QTest::newRow("menu default keeps options") << "m_pushButtonLcdMenu" << 0x9800 << 0x9BFF;
        QTest::newRow("options default") << "m_pushButtonLcdOption" << 0xF3FF << 0x33FF;
        QTest::newRow("options default keeps the menu") << "m_pushButtonLcdOption" << 0x0005 << 0x2205;
    }

    void lcdMenuDefaults()
    {
        QFETCH(QString, button);
        QFETCH(int, read);
        QFETCH(int, returned);
        auto logger = DisplayLogger::P1LcdRi(quint16(read), true);
        CLcdMenu dialog(nullptr, &logger->entry);
        Child<QPushButton>(dialog, button.toLatin1().constData())->click();
        QCOMPARE(dialog.GetMenuWord(), quint16(returned));
    }

    void lcdMenuHumidityOptionsExcludeEachOther()
    {
        // Humidity is on, as both options are disabled without it. Bit 14 (0x4000) is "alternate"
        // and bit 15 (0x8000) is "humidity big", hence the mask 0xC000 below.
        auto logger = DisplayLogger::P1LcdRi(0x4000, true);
        CLcdMenu dialog(nullptr, &logger->entry);
        QCheckBox* alternate = Child<QCheckBox>(dialog, "m_checkBoxLcdOptionAlternateTH");
        QCheckBox* humBig = Child<QCheckBox>(dialog, "m_checkBoxLcdOptionHumBig");
        QVERIFY(alternate->isEnabled() && humBig->isEnabled());
        QVERIFY(alternate->isChecked());

        humBig->click();
        QVERIFY(humBig->isChecked());
        QVERIFY(!alternate->isChecked());
        QCOMPARE(dialog.GetMenuWord() & 0xC000, 0x8000);

        alternate->click();
        QVERIFY(alternate->isChecked());
        QVERIFY(!humBig->isChecked());
        QCOMPARE(dialog.GetMenuWord() & 0xC000, 0x4000);

        // Unlike radio buttons, both options may be off at once, so a second click on the checked
        // one must not turn the other one on.
        alternate->click();
        QVERIFY(!alternate->isChecked());
        QVERIFY(!humBig->isChecked());
        QCOMPARE(dialog.GetMenuWord() & 0xC000, 0);
    }

    void lcdMenuHidingAlarmsDropsTheAlarmItem()
    {
        auto logger = DisplayLogger::P1Lcd(0x23FF);
        CLcdMenu dialog(nullptr, &logger->entry);
        QCheckBox* showAlarm = Child<QCheckBox>(dialog, "m_checkBoxLcdOptionShowAlarm");
        showAlarm->click();
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxLcdMenuAlarm")->isChecked());
        // Two bits go with one click: 0x23FF loses 0x2000 for the option and 0x0008 for the menu
        // item, which leaves 0x03F7.
        QCOMPARE(dialog.GetMenuWord(), quint16(0x03F7));
        // Showing alarms again does not bring the menu item back.
        showAlarm->click();
        QVERIFY(!Child<QCheckBox>(dialog, "m_checkBoxLcdMenuAlarm")->isChecked());
        QCOMPARE(dialog.GetMenuWord(), quint16(0x23F7));
    }

    // The radio buttons map to two flags that are never both true: full, set, or neither for
    // automatic. The limits can be edited in the set mode only.
    void lcdMenuPdfRangeModes()
    {
        auto logger = DisplayLogger::P1LcdRi(0x0200, false);
        CLcdMenu dialog(nullptr, &logger->entry);
        QVERIFY(Child<QGroupBox>(dialog, "groupBox_3")->isEnabled());
        QVERIFY(Child<QRadioButton>(dialog, "m_radioButtonPdfRangeAuto")->isChecked());
        QSpinBox* max = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMax");
        QSpinBox* min = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMin");
        QVERIFY(!max->isEnabled() && !min->isEnabled());

        Child<QRadioButton>(dialog, "m_radioButtonPdfRangeSet")->click();
        QVERIFY(max->isEnabled() && min->isEnabled());
        QVERIFY(dialog.m_pdfRangeSet && !dialog.m_pdfRangeFull);

        Child<QRadioButton>(dialog, "m_radioButtonPdfRangeFull")->click();
        QVERIFY(!max->isEnabled() && !min->isEnabled());
        QVERIFY(dialog.m_pdfRangeFull && !dialog.m_pdfRangeSet);

        Child<QRadioButton>(dialog, "m_radioButtonPdfRangeAuto")->click();
        QVERIFY(!dialog.m_pdfRangeFull && !dialog.m_pdfRangeSet);
    }

    // Reads the mode back from the logger's two status bits, the counterpart of the clicks in the
    // previous test.
    void lcdMenuPdfRangeOpensAsStored_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("checked");
        QTest::newRow("auto") << false << false << "m_radioButtonPdfRangeAuto";
        QTest::newRow("full") << true << false << "m_radioButtonPdfRangeFull";
        QTest::newRow("set") << false << true << "m_radioButtonPdfRangeSet";
    }

    void lcdMenuPdfRangeOpensAsStored()
    {
        QFETCH(bool, full);
        QFETCH(bool, set);
        QFETCH(QString, checked);
        auto logger = DisplayLogger::P1LcdRi(0x0200, false, full, set);
        CLcdMenu dialog(nullptr, &logger->entry);
        QVERIFY(Child<QRadioButton>(dialog, checked.toLatin1().constData())->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMax")->isEnabled(), set);
    }

    // The two spin boxes limit each other so that the minimum stays at least one below the
    // maximum, and the sensor range limits both from outside. With 0 to 50 stored in a sensor
    // range of -40 to 85, the maximum can go from 1 to 85 and the minimum from -40 to 49.
    void lcdMenuSetRangeStaysInsideTheSensorRange()
    {
        auto logger = DisplayLogger::P1LcdRi(0x0200, false, false, true, -40, 85, 0, 50);
        CLcdMenu dialog(nullptr, &logger->entry);
        QSpinBox* max = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMax");
        QSpinBox* min = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMin");
        QCOMPARE(max->value(), 50);
        QCOMPARE(min->value(), 0);
        QCOMPARE(max->minimum(), 1);
        QCOMPARE(max->maximum(), 85);
        QCOMPARE(min->minimum(), -40);
        QCOMPARE(min->maximum(), 49);

        // Lowering the maximum to 30 pulls the upper limit of the other box down to 29; its lower
        // limit stays at the sensor's -40.
        max->setValue(30);
        QCOMPARE(dialog.m_pdfRangeMax, qint16(30));
        QCOMPARE(min->minimum(), -40);
        QCOMPARE(min->maximum(), 29);

        // With the minimum at -10, the lowest maximum allowed becomes -9, so the -50 below is held
        // there by QSpinBox.
        min->setValue(-10);
        QCOMPARE(dialog.m_pdfRangeMin, qint16(-10));
        QCOMPARE(max->minimum(), -9);
        QCOMPARE(max->maximum(), 85);
        max->setValue(-50); // held at its minimum
        QCOMPARE(dialog.m_pdfRangeMax, qint16(-9));
    }

    // A menu item the user changed survives every control that refreshes the dialog.
    void lcdMenuKeepsAChangedMenuItem_data()
    {
        // Each result starts from 0x23FF without the MKT bit, 0x23FB, and adds the bit of the
        // option clicked: 0x1000, 0x4000 or 0x8000. The range buttons add nothing, as the range is
        // not kept in the menu word.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("returned");
        QTest::newRow("options default") << "m_pushButtonLcdOption" << 0x23FB;
        QTest::newRow("show temperature") << "m_checkBoxLcdOptionShowTemp30s" << 0x33FB;
        QTest::newRow("alternate") << "m_checkBoxLcdOptionAlternateTH" << 0x63FB;
        QTest::newRow("humidity big") << "m_checkBoxLcdOptionHumBig" << 0xA3FB;
        QTest::newRow("range full") << "m_radioButtonPdfRangeFull" << 0x23FB;
        QTest::newRow("range set") << "m_radioButtonPdfRangeSet" << 0x23FB;
    }

    void lcdMenuKeepsAChangedMenuItem()
    {
        QFETCH(QString, control);
        QFETCH(int, returned);
        auto logger = DisplayLogger::P1LcdRi(0x23FF, true);
        CLcdMenu dialog(nullptr, &logger->entry);
        QCheckBox* mkt = Child<QCheckBox>(dialog, "m_checkBoxLcdMenuMkt");
        mkt->click();
        // QAbstractButton is the common base of the push buttons, check boxes and radio buttons in
        // the table, so one lookup serves them all.
        Child<QAbstractButton>(dialog, control.toLatin1().constData())->click();
        QVERIFY(!mkt->isChecked());
        QCOMPARE(dialog.GetMenuWord(), quint16(returned));
    }

    void lcdMenuOutcome_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // Even after OK the logger's header is byte for byte what it was. The dialog only offers its
    // choices through GetMenuWord() and its members, and storing them is up to the caller.
    void lcdMenuOutcome()
    {
        QFETCH(bool, ok);
        auto logger = DisplayLogger::P1LcdRi(0x23FF, true);
        const QByteArray before(reinterpret_cast<const char*>(logger->p1LcdRi->Pemto.raw), P1LcdRiConfigBlock::kSize);
        CLcdMenu dialog(nullptr, &logger->entry);
        QTimer::singleShot(0, &dialog, [&] {
            Child<QCheckBox>(dialog, "m_checkBoxLcdMenuMkt")->click();
            Child<QRadioButton>(dialog, "m_radioButtonPdfRangeFull")->click();
            Child<QDialogButtonBox>(dialog, "buttonBox")
                ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        });
        QCOMPARE(dialog.exec(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(logger->p1LcdRi->Pemto.raw), P1LcdRiConfigBlock::kSize),
                 before);
    }

    // ---- Self-closing message

    void messageClosesAfterItsTicks()
    {
        CMessage dialog(nullptr, QStringLiteral("Logger configured"), 3);
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        QCOMPARE(Child<QLabel>(dialog, "m_labelMessage")->text(), QStringLiteral("Logger configured"));
        QCOMPARE(dialog.m_timer->parent(), &dialog);
        QCOMPARE(dialog.m_timer->interval(), 100);
        QVERIFY(dialog.m_timer->isActive());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        // The real timer has to stop, or ticks of its own could be added to the counted ones and
        // close the message early.
        dialog.m_timer->stop(); // the ticks are counted by hand here
        dialog.show();
        for (int i = 0; i < 29; ++i)
            dialog.Timer();
        QVERIFY(dialog.isVisible());
        dialog.Timer();
        QVERIFY(!dialog.isVisible());
    }

    // Zero or negative seconds mean that the message stays until someone closes it. The countdown
    // is 0 from the start for both, so a tick has to tell "no time set" from "time just ran out".
    void messageWithoutTimeNeverCloses_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -2;
    }

    void messageWithoutTimeNeverCloses()
    {
        QFETCH(int, seconds);
        CMessage dialog(nullptr, QStringLiteral("x"), seconds);
        dialog.m_timer->stop();
        dialog.show();
        for (int i = 0; i < 1000; ++i)
            dialog.Timer();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.m_countdown, 0);
    }

    // One second is 10 ticks. The message is closed by hand after 5 and then gets 20 more, as can
    // happen when a tick arrives after closing. The countdown must end at 0 and not run below it.
    void messageClosedByHandIsHarmless()
    {
        CMessage dialog(nullptr, QStringLiteral("x"), 1);
        dialog.m_timer->stop();
        dialog.show();
        for (int i = 0; i < 5; ++i)
            dialog.Timer();
        dialog.close();
        for (int i = 0; i < 20; ++i)
            dialog.Timer();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.m_countdown, 0);
    }

    // Ten ticks per second times the largest int does not fit into an int. The countdown has to
    // stay positive, as a value of zero or less would make the message stay open for good.
    void messageHugeTimeStaysPositive()
    {
        CMessage dialog(nullptr, QStringLiteral("x"), std::numeric_limits<int>::max());
        QVERIFY(dialog.m_countdown > 0);
    }

    void messageRunsModallyUntilItsTimeIsUp()
    {
        CMessage dialog(nullptr, QStringLiteral("x"), 1);
        // Runs only if the message fails to close after its second. The result is then 42 instead
        // of Rejected, so the test fails with a clear value and does not block forever.
        QTimer::singleShot(10000, &dialog, [&] { dialog.done(42); }); // never hang the test
        // A message that closes itself ends as Rejected, so callers cannot read an approval out of
        // its result.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

private:
    // Filled by the handler that init() installs, in the order of opening, and emptied before each
    // test.
    QList<QUrl> m_opened;
};

// Supplies main() with an application object, which widgets need before they can be created. The
// .moc file is included below because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
