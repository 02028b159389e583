/*
 * Checks CDialogService through its static calls and directly on the service objects, in three
 * set-ups: no service installed, CFakeDialogService answering from queues, and CGuiDialogService
 * with real Qt widgets. The installed service is shared by the whole process, so the order in
 * which services are installed and put back matters to the cases that follow. The GUI cases block
 * in a nested event loop, so whatever presses a button, accepts a dialog or ends the session is
 * put on a timer before the blocking call. Cancelling has one value for each kind of call: 0 for a
 * dialog, NoButton for a message and an empty path for a chooser.
 */
#include "base/programtitle.h"
#include "base/cdialogservice.h"
#include "mainwindow/widgets/cguidialogservice.h"
#include "tests/fixtures/fakedialogservice.h"

#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {
// Presses a button of the next modal message box as soon as the event loop runs it.
void PressWhenShown(QMessageBox::StandardButton button, QString* seenText, int* seenDefault)
{
    // The timer fires once an event loop runs, so this must be called before the call that shows
    // the box. The lambda copies the two pointers, so the variables behind them must live until
    // the box has closed.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed check leaves only the lambda, with the failure recorded and the caller's
        // variables untouched.
        QVERIFY(box);
        *seenText = box->text();
        *seenDefault = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
        // The click closes the box, so its text and default button are read before it.
        box->button(button)->click();
    });
}
} // namespace

class TestDialogService : public QObject
{
    Q_OBJECT
private slots:
    void withoutServiceNothingIsConsented()
    {
        CDialogService::Install(nullptr);
        // The default button is Yes, yet the answer must be NoButton: with nobody to ask, a
        // default does not count as consent. The fake differs here, as its empty queue answers
        // with the default.
        QCOMPARE(CDialogService::QuestionBox(QStringLiteral("t"), QStringLiteral("Delete?"),
                                             CDialogService::Yes | CDialogService::No, CDialogService::Yes),
                 int(CDialogService::NoButton));
        QDialog dialog;
        QCOMPARE(CDialogService::Exec(&dialog), 0);
        QVERIFY(CDialogService::Get().ChooseOpenFile({}).isEmpty());
        CDialogService::Status(QStringLiteral("nothing to show it in"), 5); // must not crash
    }

    void fakeRecordsAnswersAndRestoresThePreviousService()
    {
        // Constructing a fake is enough to receive the static calls. The inner one takes over from
        // this one, and its destruction at the end of the block gives the calls back.
        CFakeDialogService outer;
        {
            CFakeDialogService inner;
            // One answer is queued for two questions: the first takes Cancel although its default
            // is Ok, and the second finds the queue empty.
            inner.answers = { CDialogService::Cancel };
            QCOMPARE(CDialogService::QuestionBox(QStringLiteral("T"), QStringLiteral("first"),
                                                 CDialogService::Ok | CDialogService::Cancel, CDialogService::Ok),
                     int(CDialogService::Cancel));
            // Queue empty: the default button answers, as Enter would.
            QCOMPARE(CDialogService::QuestionBox(QStringLiteral("T"), QStringLiteral("second"),
                                                 CDialogService::Ok | CDialogService::Cancel, CDialogService::Ok),
                     int(CDialogService::Ok));
            CDialogService::Status(QStringLiteral("Saved"), 10);
            QCOMPARE(inner.MessageTexts(), QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
            QCOMPARE(inner.messages.first().icon, CDialogService::Question);
            QCOMPARE(inner.statuses, (QList<QPair<QString, int>>{ { QStringLiteral("Saved"), 10 } }));
        }
        CDialogService::WarningBox(QStringLiteral("T"), QStringLiteral("to the outer one"));
        // The list holds the warning alone, so the two questions put to the inner fake were not
        // recorded here as well.
        QCOMPARE(outer.MessageTexts(), QStringList { QStringLiteral("to the outer one") });
        QCOMPARE(&CDialogService::Get(), static_cast<CDialogService*>(&outer));

        QDialog dialog;
        QCOMPARE(CDialogService::Exec(&dialog), 0);
        // The handler plays the user: it may change the dialog, and what it returns becomes the
        // result of Exec.
        outer.dialogHandler = [](QObject* d) { d->setObjectName(QStringLiteral("filled")); return 1; };
        QCOMPARE(CDialogService::Exec(&dialog), 1);
        QCOMPARE(dialog.objectName(), QStringLiteral("filled"));
        QCOMPARE(outer.dialogs, QStringList({ QStringLiteral("QDialog"), QStringLiteral("QDialog") }));

        // One queued answer can carry several paths joined by ';', which come back from
        // ChooseOpenFiles as two entries. It is used up by that call, so the save chooser below
        // answers as cancelled.
        outer.fileAnswers = { QStringLiteral("/a.pmd;/b.pmd") };
        QCOMPARE(CDialogService::Get().ChooseOpenFiles({ QStringLiteral("Open"), QString(), QString() }),
                 QStringList({ QStringLiteral("/a.pmd"), QStringLiteral("/b.pmd") }));
        QVERIFY(CDialogService::Get().ChooseSaveFile({}).isEmpty());
        QCOMPARE(outer.fileRequests.first().caption, QStringLiteral("Open"));
    }

    void guiMessageBoxReturnsThePressedButton_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("press");
        QTest::newRow("ok of ok/cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok)
                                         << int(QMessageBox::Ok);
        // The button pressed differs from the default here, so a service that merely returned the
        // default would fail this row.
        QTest::newRow("cancel of ok/cancel") << int(QMessageBox::Ok | QMessageBox::Cancel)
                                             << int(QMessageBox::Ok) << int(QMessageBox::Cancel);
        QTest::newRow("no of yes/no, default no") << int(QMessageBox::Yes | QMessageBox::No)
                                                  << int(QMessageBox::No) << int(QMessageBox::No);
    }

    void guiMessageBoxReturnsThePressedButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, press);
        CGuiDialogService gui;
        QString seenText;
        // Neither a button nor the 0 stored for a box without a default, so a lambda that never
        // got that far shows up in the comparison.
        int seenDefault = -1;
        PressWhenShown(QMessageBox::StandardButton(press), &seenText, &seenDefault);
        CDialogService::Message message;
        message.icon = CDialogService::Question;
        message.title = ProgramTitle();
        message.text = QStringLiteral("Do you want this upgrade ?");
        message.buttons = buttons;
        message.defaultButton = defaultButton;
        QCOMPARE(gui.ShowMessage(message), press);
        QCOMPARE(seenText, message.text);
        QCOMPARE(seenDefault, defaultButton);
    }

    void guiStatusGoesToTheMainWindowsStatusBar()
    {
        QMainWindow window;
        CGuiDialogService gui;
        gui.SetWindow(&window);
        gui.ShowStatus(QStringLiteral("Calibration file not found on the server."), 10);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Calibration file not found on the server."));
    }

    void guiRunsModalDialogs()
    {
        CGuiDialogService gui;
        QDialog dialog;
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        QCOMPARE(gui.ExecDialog(&dialog), int(QDialog::Accepted));
        // ExecDialog takes any QObject; one that is no dialog answers 0, the same as a rejected
        // dialog.
        QObject notADialog;
        QCOMPARE(gui.ExecDialog(&notADialog), 0);
    }

    // The end of a session closes whatever is open, a dialog, a box, a chooser or one inside
    // another, and each answers as cancelled; a dialog answered after the session ended answers
    // so too, whatever its answer was.
    void sessionEndClosesWhatIsOpen_data()
    {
        QTest::addColumn<QString>("kind");
        // The test picks its branch by these names, and its last branch takes whatever is left
        // over, so a new kind needs a branch of its own.
        for (const char* kind : { "dialog", "message box", "folder chooser", "save chooser", "box in a dialog" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void sessionEndClosesWhatIsOpen()
    {
        QFETCH(QString, kind);
        CGuiDialogService gui;
        CDialogService* previous = CDialogService::Install(&gui);
        // Runs even when a failed check returns early, and before gui is destroyed, so the
        // installed pointer does not outlive its object.
        const auto restore = qScopeGuard([previous] { CDialogService::Install(previous); });
        const quint64 session = CDialogService::Session();
        QStringList openThen;
        QObject context;
        // The delay leaves time for the box or dialog to open. The context is declared after
        // openThen and so dies first, taking an unfired timer with it before the list is gone.
        QTimer::singleShot(200, &context, [&openThen] {
            openThen = CDialogService::OpenNames();
            CDialogService::EndSession();
        });
        QDialog dialog;
        bool cancelled = false;
        if (kind == QLatin1String("dialog")) {
            cancelled = CDialogService::Exec(&dialog) == 0;
        } else if (kind == QLatin1String("message box")) {
            cancelled = CDialogService::QuestionBox(ProgramTitle(), QStringLiteral("Restore?"), CDialogService::Yes | CDialogService::No,
                                                    CDialogService::Yes)
                == CDialogService::NoButton;
        } else if (kind == QLatin1String("folder chooser")) {
            cancelled = CDialogService::Get().ChooseFolder({ QStringLiteral("Restore Path"), QDir::tempPath(), QString() }).isEmpty();
        } else if (kind == QLatin1String("save chooser")) {
            cancelled = CDialogService::Get().ChooseSaveFile({ QStringLiteral("Save As"), QDir::tempPath() + QStringLiteral("/a.pmd"), QString() })
                            .isEmpty();
        } else {
            int inner = -1;
            // Runs inside the dialog's own event loop, so the question is open on top of the
            // dialog when the session ends and both have to close.
            QTimer::singleShot(0, &dialog, [&inner] {
                inner = CDialogService::QuestionBox(ProgramTitle(), QStringLiteral("Overwrite?"));
            });
            cancelled = CDialogService::Exec(&dialog) == 0;
            QCOMPARE(inner, int(CDialogService::NoButton));
        }
        QVERIFY(cancelled);
        QCOMPARE(CDialogService::Session(), session + 1);
        QCOMPARE(CDialogService::OpenCount(), 0);
        // A message box may be missing from the open names, but the other kinds must have been
        // listed.
        QVERIFY(!openThen.isEmpty() || kind == QLatin1String("message box"));
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QDialog*>(widget) || !widget->isVisible(), widget->metaObject()->className());

        // Answered all the same after the end: still cancelled.
        CFakeDialogService fake;
        // The session ends while the dialog is still running, so its Accepted must come out as 0.
        // The next handler ends nothing, and its answer passes: an ended session does not spoil
        // later dialogs.
        fake.dialogHandler = [](QObject*) {
            CDialogService::EndSession();
            return int(QDialog::Accepted);
        };
        QCOMPARE(CDialogService::Exec(&dialog), 0);
        fake.dialogHandler = [](QObject*) { return int(QDialog::Accepted); };
        QCOMPARE(CDialogService::Exec(&dialog), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestDialogService)
#include "tst_dialogservice.moc"
