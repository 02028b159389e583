#include "mainwindow/mainwindow.h"

#include "app/cmainapp.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("PemtoManager"));
    resize(1024, 700);
    m_app = new CMainApp(this);
}

MainWindow::~MainWindow()
{
    // The application object saves a moved legend and writes its audit entry while the window
    // still exists.
    delete m_app;
    m_app = nullptr;
}

void MainWindow::OpenFileFromArgument(const QString& path)
{
    m_pendingOpenPath = path;
}
