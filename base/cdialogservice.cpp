/*
 * Gives the program one place to show messages, dialogs and file choosers through whichever
 * service is installed. The public calls that wait for an answer go through InSession, which lists
 * the open item, runs the matching Do... method and drops the answer if the session ended
 * meanwhile. EndSession raises the session number and then has the open dialogs rejected, so their
 * callers unwind with a cancelled answer. The Do... methods here show nothing: they log or return
 * an empty answer.
 */
#include "base/cdialogservice.h"

#include <QDebug>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace {
// While this is null, Get falls back to its silent service.
CDialogService* installed = nullptr;
quint64 session = 0;

// One dialog, box or chooser that is open, for as long as it is.
struct OpenEntry
{
    // Becomes null by itself if the dialog is destroyed while still listed, and OpenDialogs then
    // skips the entry.
    QPointer<QObject> dialog; // a dialog run through ExecDialog
    QString name;             // empty for a message box
};
QList<OpenEntry>& OpenList()
{
    static QList<OpenEntry> open;
    return open;
}

// Runs one modal thing as part of the session it opens in: a cancelled answer when the session
// ended before it closed.
template <typename Result, typename Run>
Result InSession(QObject* dialog, const QString& name, Result cancelled, Run run)
{
    // The number is kept from before the run: a dialog opened in session 4 that returns in session
    // 5 gives the cancelled answer, even if the user had accepted it.
    const quint64 opened = session;
    OpenList().append({ dialog, name });
    const qsizetype place = OpenList().size() - 1;
    Result result = run();
    // Open items nest, so an entry's place is its depth. Removing from there to the end also takes
    // off whatever is still listed above it; with three open, the second one closing leaves one.
    OpenList().remove(place, OpenList().size() - place);
    return opened == session ? result : cancelled;
}

int Box(CDialogService::Icon icon, const QString& title, const QString& text, int buttons, int defaultButton)
{
    CDialogService::Message message;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    return CDialogService::Get().ShowMessage(message);
}
} // namespace

int CDialogService::ShowMessage(const Message& message)
{
    // This entry has neither dialog nor name, so OpenCount includes it while OpenNames and
    // OpenDialogs pass it over.
    return InSession(nullptr, QString(), int(NoButton), [&] { return DoShowMessage(message); });
}

void CDialogService::ShowStatus(const QString& text, int seconds)
{
    DoShowStatus(text, seconds);
}

int CDialogService::ExecDialog(QObject* dialog)
{
    const QString name = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
    return InSession(dialog, name, 0, [&] { return DoExecDialog(dialog); });
}

QString CDialogService::ChooseOpenFile(const FileRequest& request)
{
    return InSession(nullptr, request.caption, QString(), [&] { return DoChooseOpenFile(request); });
}

QStringList CDialogService::ChooseOpenFiles(const FileRequest& request)
{
    return InSession(nullptr, request.caption, QStringList(), [&] { return DoChooseOpenFiles(request); });
}

QString CDialogService::ChooseSaveFile(const FileRequest& request)
{
    return InSession(nullptr, request.caption, QString(), [&] { return DoChooseSaveFile(request); });
}

QString CDialogService::ChooseFolder(const FileRequest& request)
{
    return InSession(nullptr, request.caption, QString(), [&] { return DoChooseFolder(request); });
}

quint64 CDialogService::Session()
{
    return session;
}

void CDialogService::EndSession()
{
    // The number has to change before anything is closed, because a run that returns compares
    // against it in InSession.
    ++session;
    if (!OpenList().isEmpty())
        Get().CloseOpen();
}

int CDialogService::OpenCount()
{
    return int(OpenList().size());
}

QStringList CDialogService::OpenNames()
{
    QStringList names;
    for (const OpenEntry& entry : OpenList())
        if (!entry.name.isEmpty())
            names.append(entry.name);
    return names;
}

QList<QObject*> CDialogService::OpenDialogs()
{
    QList<QObject*> dialogs;
    for (const OpenEntry& entry : OpenList())
        if (entry.dialog)
            dialogs.append(entry.dialog.data());
    return dialogs;
}

void CDialogService::CloseOpen()
{
    // Innermost first, as a user would close them.
    const QList<QObject*> dialogs = OpenDialogs();
    // The reject slot is called by name, so a plain QObject pointer is enough and no widget class
    // is needed here; the direct connection runs it before the next dialog's turn.
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it)
        QMetaObject::invokeMethod(*it, "reject", Qt::DirectConnection);
}

// Answers NoButton, the same value ShowMessage gives when the session ended, so callers need to
// handle only one "no answer" case.
int CDialogService::DoShowMessage(const Message& message)
{
    qInfo().noquote() << QStringLiteral("Message [%1]: %2").arg(message.title, message.text);
    return NoButton;
}

void CDialogService::DoShowStatus(const QString& text, int seconds)
{
    qInfo().noquote() << QStringLiteral("Status (%1 s): %2").arg(seconds).arg(text);
}

int CDialogService::DoExecDialog(QObject* dialog)
{
    qInfo().noquote() << "Dialog not shown:" << (dialog ? dialog->metaObject()->className() : "none");
    return 0;
}

// An empty path or list is also what InSession returns for a cancelled chooser.
QString CDialogService::DoChooseOpenFile(const FileRequest&)
{
    return {};
}

QStringList CDialogService::DoChooseOpenFiles(const FileRequest&)
{
    return {};
}

QString CDialogService::DoChooseSaveFile(const FileRequest&)
{
    return {};
}

QString CDialogService::DoChooseFolder(const FileRequest&)
{
    return {};
}

CDialogService& CDialogService::Get()
{
    static CDialogService silent;
    return installed ? *installed : silent;
}

// Hands back the service that was installed before, so a caller can put it back later; null brings
// back the silent one. Neither service is deleted here, so the installed one must outlive its use.
CDialogService* CDialogService::Install(CDialogService* service)
{
    CDialogService* previous = installed;
    installed = service;
    return previous;
}

int CDialogService::InformationBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Information, title, text, buttons, defaultButton);
}

int CDialogService::WarningBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Warning, title, text, buttons, defaultButton);
}

int CDialogService::CriticalBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Critical, title, text, buttons, defaultButton);
}

int CDialogService::QuestionBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Question, title, text, buttons, defaultButton);
}

void CDialogService::Status(const QString& text, int seconds)
{
    Get().ShowStatus(text, seconds);
}

int CDialogService::Exec(QObject* dialog)
{
    return Get().ExecDialog(dialog);
}
