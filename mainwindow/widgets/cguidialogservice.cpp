/*
 * Turns the dialog service's requests into Qt boxes, choosers and status bar texts. Messages and
 * choosers take their parent from Parent(), which prefers the active modal widget and otherwise
 * falls back on Window(). The file requests all run through Choose(), whose list is empty after a
 * cancel. CloseOpen() ends waiting dialogs by rejecting them, so their callers see an ordinary
 * cancel.
 */
#include "mainwindow/widgets/cguidialogservice.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

QMainWindow* CGuiDialogService::Window() const
{
    // The QPointer turns null when the window is destroyed, and the search below then takes over.
    if (m_window)
        return m_window;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    }
    return nullptr;
}

QWidget* CGuiDialogService::Parent() const
{
    // A box opened from a modal dialog belongs to that dialog; with the main window as parent it
    // could end up behind it.
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    return Window();
}

int CGuiDialogService::DoShowMessage(const Message& message)
{
    // The icon and button values are cast straight to Qt's enums, so the service's numbers must
    // equal Qt's.
    QMessageBox box(QMessageBox::Icon(message.icon), message.title, message.text,
                    QMessageBox::StandardButtons(message.buttons), Parent());
    if (message.defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(message.defaultButton));
    return box.exec();
}

void CGuiDialogService::DoShowStatus(const QString& text, int seconds)
{
    // Qt counts in milliseconds: 5 seconds become 5000, while zero or less gives 0, which leaves
    // the text until it is replaced or cleared.
    if (QMainWindow* window = Window())
        window->statusBar()->showMessage(text, seconds > 0 ? seconds * 1000 : 0);
}

int CGuiDialogService::DoExecDialog(QObject* dialog)
{
    // A null pointer or an object that is no dialog returns 0, the same value as
    // QDialog::Rejected.
    auto* modal = qobject_cast<QDialog*>(dialog);
    return modal ? modal->exec() : 0;
}

namespace {
// A chooser as the toolkit's static functions make it (the desktop's own where there is one).
QStringList Choose(QWidget* parent, const CDialogService::FileRequest& request, QFileDialog::FileMode mode,
                   QFileDialog::AcceptMode accept, QFileDialog::Options options = {})
{
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    dialog.setOptions(options);
    // The directory field may also carry a suggested file: "/data/run.csv" is preselected unless a
    // folder of that name exists.
    if (!request.directory.isEmpty() && !QFileInfo(request.directory).isDir())
        dialog.selectFile(request.directory);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}
} // namespace

QString CGuiDialogService::DoChooseOpenFile(const FileRequest& request)
{
    // value(0) on the empty list of a cancelled chooser gives an empty string, where at(0) would
    // be out of range.
    return Choose(Parent(), request, QFileDialog::ExistingFile, QFileDialog::AcceptOpen).value(0);
}

QStringList CGuiDialogService::DoChooseOpenFiles(const FileRequest& request)
{
    return Choose(Parent(), request, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
}

QString CGuiDialogService::DoChooseSaveFile(const FileRequest& request)
{
    return Choose(Parent(), request, QFileDialog::AnyFile, QFileDialog::AcceptSave).value(0);
}

QString CGuiDialogService::DoChooseFolder(const FileRequest& request)
{
    // A linked folder stays as the user chose it (backups go where the link points today).
    return Choose(Parent(), request, QFileDialog::Directory, QFileDialog::AcceptOpen,
                  QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks)
        .value(0);
}

void CGuiDialogService::CloseOpen()
{
    CDialogService::CloseOpen();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Boxes and choosers, and any dialog a dialog opened of its own (a colour chooser).
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Hidden dialogs are skipped; reject() on a shown one ends its exec().
    for (QWidget* widget : windows)
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialog->reject();
}
