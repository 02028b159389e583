#pragma once

#include "app/cdialogservice.h"

#include <QPointer>

class QMainWindow;
class QWidget;

// The dialog service of the running program: real message boxes, the main window's status bar,
// modal dialogs and the toolkit's file choosers. main() installs one for the whole run.
class CGuiDialogService : public CDialogService
{
public:
    // The window that parents the boxes and carries the status bar; without one the first
    // top-level main window is used.
    void SetWindow(QMainWindow* window) { m_window = window; }
    QMainWindow* Window() const;

    int ShowMessage(const Message& message) override;
    void ShowStatus(const QString& text, int seconds) override;
    int ExecDialog(QObject* dialog) override;
    QString ChooseOpenFile(const FileRequest& request) override;
    QStringList ChooseOpenFiles(const FileRequest& request) override;
    QString ChooseSaveFile(const FileRequest& request) override;
    QString ChooseFolder(const FileRequest& request) override;

private:
    QWidget* Parent() const;

    QPointer<QMainWindow> m_window;
};
