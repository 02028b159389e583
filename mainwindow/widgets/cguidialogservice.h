#pragma once

#include "base/cdialogservice.h"

#include <QPointer>

class QMainWindow;
class QWidget;

// The dialog service of the running program: real message boxes, the main window's status bar,
// modal dialogs and the toolkit's file choosers (run as dialogs of their own, so that the end of
// a session closes them as it closes every other). main() installs one for the whole run.
class CGuiDialogService : public CDialogService
{
public:
    // The window that parents the boxes and carries the status bar; without one the first
    // top-level main window is used.
    void SetWindow(QMainWindow* window) { m_window = window; }
    QMainWindow* Window() const;

protected:
    int DoShowMessage(const Message& message) override;
    void DoShowStatus(const QString& text, int seconds) override;
    int DoExecDialog(QObject* dialog) override;
    QString DoChooseOpenFile(const FileRequest& request) override;
    QStringList DoChooseOpenFiles(const FileRequest& request) override;
    QString DoChooseSaveFile(const FileRequest& request) override;
    QString DoChooseFolder(const FileRequest& request) override;
    // Rejects every dialog, box and chooser that is shown, and closes an open menu.
    void CloseOpen() override;

private:
    QWidget* Parent() const;

    QPointer<QMainWindow> m_window;
};
