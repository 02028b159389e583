#pragma once

#include <QMainWindow>
#include <QString>

class CMainApp;

// The main window: hosts the form and the application object.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the data file named on the command line.
    void OpenFileFromArgument(const QString& path);

    CMainApp* App() const { return m_app; }
    QString PendingOpenPath() const { return m_pendingOpenPath; }

private:
    CMainApp* m_app = nullptr;
    QString m_pendingOpenPath;
};
