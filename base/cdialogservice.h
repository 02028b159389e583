#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;

// Every message box, status-bar text and modal dialog of the program goes through the one
// installed dialog service, so that core code can ask the user without knowing any widget and
// tests can record and answer instead of blocking on a window.
//
// The base class is the service used when none is installed (a run without a window): it shows
// nothing, writes the text to the log and answers "no button", "rejected" or "no file", so an
// unattended question is never taken as consent. The GUI installs CGuiDialogService
// (mainwindow/widgets/); tests install CFakeDialogService (tests/fixtures/).
//
// New kinds of dialog are added as a public function here that runs a protected virtual one
// with such a safe default, a real implementation in CGuiDialogService and a recording one in
// CFakeDialogService.
//
// Every dialog belongs to the session in which it was opened: a logout ends the session
// (EndSession), which closes whatever is still open, and a dialog of an ended session answers
// as one that was cancelled ("rejected", "no button", "no file"), whatever happened to it
// meanwhile. No action started by one user is then completed by the next one.
class CDialogService
{
public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

    // The values of the toolkit's standard message-box buttons, so the GUI passes them through.
    enum Button : int {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        Open = 0x00002000,
        Yes = 0x00004000,
        No = 0x00010000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
    };

    struct Message
    {
        Icon icon = NoIcon;
        QString title;
        QString text;
        int buttons = Ok;               // an OR of Button values
        int defaultButton = NoButton;   // the button Enter presses; NoButton: the toolkit's choice
    };

    // A file or folder chooser: the caption, the folder (or file) to start in and the name
    // filter ("PDF files (*.pdf)"; several separated by ";;").
    struct FileRequest
    {
        QString caption;
        QString directory;
        QString filter;
    };

    virtual ~CDialogService() = default;

    // Shows a message box and returns the button that closed it (NoButton when none did).
    int ShowMessage(const Message& message);
    // Shows a text in the main window's status bar for that many seconds (0: until replaced).
    void ShowStatus(const QString& text, int seconds);
    // Runs a modal dialog (a QDialog in the GUI) and returns its result code (0 = rejected).
    int ExecDialog(QObject* dialog);
    // File and folder choosers; an empty result (or list) when the user cancelled.
    QString ChooseOpenFile(const FileRequest& request);
    QStringList ChooseOpenFiles(const FileRequest& request);
    QString ChooseSaveFile(const FileRequest& request);
    QString ChooseFolder(const FileRequest& request);

    // The session that dialogs opened now belong to.
    static quint64 Session();
    // Ends the session: closes every dialog, box and chooser still open (they then answer as
    // cancelled) and starts the next session.
    static void EndSession();
    // How many dialogs, boxes and choosers are open now (nested in one another).
    static int OpenCount();
    // What is open now, outermost first: the class name of each dialog, the caption of each
    // chooser (message boxes are left out).
    static QStringList OpenNames();

    // The installed service, or the silent base service when none is installed.
    static CDialogService& Get();
    // Installs a service (not owned) and returns the one installed before; nullptr restores the
    // silent base service.
    static CDialogService* Install(CDialogService* service);

    // Shorthands in the shape of the toolkit's static message boxes.
    static int InformationBox(const QString& title, const QString& text, int buttons = Ok,
                              int defaultButton = NoButton);
    static int WarningBox(const QString& title, const QString& text, int buttons = Ok,
                          int defaultButton = NoButton);
    static int CriticalBox(const QString& title, const QString& text, int buttons = Ok,
                           int defaultButton = NoButton);
    static int QuestionBox(const QString& title, const QString& text, int buttons = Yes | No,
                           int defaultButton = NoButton);
    static void Status(const QString& text, int seconds);
    static int Exec(QObject* dialog);

protected:
    // What each kind does in this service; the public functions above hold the session.
    virtual int DoShowMessage(const Message& message);
    virtual void DoShowStatus(const QString& text, int seconds);
    virtual int DoExecDialog(QObject* dialog);
    virtual QString DoChooseOpenFile(const FileRequest& request);
    virtual QStringList DoChooseOpenFiles(const FileRequest& request);
    virtual QString DoChooseSaveFile(const FileRequest& request);
    virtual QString DoChooseFolder(const FileRequest& request);
    // Closes what is open at the end of a session: here each dialog run through ExecDialog is
    // rejected (its "reject" slot); the GUI closes its boxes and choosers too.
    virtual void CloseOpen();
    // The dialogs run through ExecDialog that are open now.
    static QList<QObject*> OpenDialogs();
};
