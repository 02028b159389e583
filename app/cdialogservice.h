#pragma once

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
// New kinds of dialog are added as a virtual function with such a safe default here, a real
// implementation in CGuiDialogService and a recording one in CFakeDialogService.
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
    virtual int ShowMessage(const Message& message);
    // Shows a text in the main window's status bar for that many seconds (0: until replaced).
    virtual void ShowStatus(const QString& text, int seconds);
    // Runs a modal dialog (a QDialog in the GUI) and returns its result code (0 = rejected).
    virtual int ExecDialog(QObject* dialog);
    // File and folder choosers; an empty result (or list) when the user cancelled.
    virtual QString ChooseOpenFile(const FileRequest& request);
    virtual QStringList ChooseOpenFiles(const FileRequest& request);
    virtual QString ChooseSaveFile(const FileRequest& request);
    virtual QString ChooseFolder(const FileRequest& request);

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
};
