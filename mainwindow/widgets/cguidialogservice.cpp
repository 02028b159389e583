#include "mainwindow/widgets/cguidialogservice.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

QMainWindow* CGuiDialogService::Window() const
{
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
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    return Window();
}

int CGuiDialogService::ShowMessage(const Message& message)
{
    QMessageBox box(QMessageBox::Icon(message.icon), message.title, message.text,
                    QMessageBox::StandardButtons(message.buttons), Parent());
    if (message.defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(message.defaultButton));
    return box.exec();
}

void CGuiDialogService::ShowStatus(const QString& text, int seconds)
{
    if (QMainWindow* window = Window())
        window->statusBar()->showMessage(text, seconds > 0 ? seconds * 1000 : 0);
}

int CGuiDialogService::ExecDialog(QObject* dialog)
{
    auto* modal = qobject_cast<QDialog*>(dialog);
    return modal ? modal->exec() : 0;
}

QString CGuiDialogService::ChooseOpenFile(const FileRequest& request)
{
    return QFileDialog::getOpenFileName(Parent(), request.caption, request.directory, request.filter);
}

QStringList CGuiDialogService::ChooseOpenFiles(const FileRequest& request)
{
    return QFileDialog::getOpenFileNames(Parent(), request.caption, request.directory, request.filter);
}

QString CGuiDialogService::ChooseSaveFile(const FileRequest& request)
{
    return QFileDialog::getSaveFileName(Parent(), request.caption, request.directory, request.filter);
}

QString CGuiDialogService::ChooseFolder(const FileRequest& request)
{
    // A linked folder stays as the user chose it (backups go where the link points today).
    return QFileDialog::getExistingDirectory(Parent(), request.caption, request.directory,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
