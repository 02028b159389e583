#include "app/language.h"
#include "mainwindow/cguidialogservice.h"
#include "mainwindow/mainwindow.h"
#include "platform/curlopener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Plugin folders are taken beside the program, never from whatever folder it is started in.
    const QString programDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (!programDir.isEmpty()) {
        QCoreApplication::addLibraryPath(programDir);
        QCoreApplication::addLibraryPath(QDir(programDir).filePath(QStringLiteral("platforms")));
    }
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The web view of the Home page shares OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    CUrlOpener::SetHandler([](const QUrl& url) { return QDesktopServices::openUrl(url); });

    CGuiDialogService dialogs;
    CDialogService::Install(&dialogs);

    QTranslator translator;
    if (Language::LoadTranslation(translator, Language::ReadLanguageSetting()))
        QCoreApplication::installTranslator(&translator);

    MainWindow window;
    dialogs.SetWindow(&window);
    window.show();
    if (argc > 1)
        window.OpenFileFromArgument(QString::fromUtf8(argv[1]));

    const int result = app.exec();
    CDialogService::Install(nullptr);
    return result;
}
