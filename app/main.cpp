#include "settings/cinstancelock.h"
#include "settings/cfile.h"
#include "dialogs/widgets/cmessage.h"
#include "settings/language.h"
#include "mainwindow/widgets/cguidialogservice.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/curlopener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

namespace {
// How long a later start shows that the program runs already.
constexpr int AlreadyRunningSeconds = 4;

// The web view's sandbox refuses to run as root, and the web engine then ends the program with
// a log line of its own that does not say what to do.
bool SandboxRefusesRoot()
{
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    return !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}
} // namespace

int main(int argc, char* argv[])
{
    if (SandboxRefusesRoot()) {
        std::fputs("PemtoManager cannot start as root: the web view's sandbox does not run as root. "
                   "Start it as a normal user, or set QTWEBENGINE_DISABLE_SANDBOX=1 "
                   "(scripts/run.sh does so).\n",
                   stderr);
        return 1;
    }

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

    // One program per home folder; a later start hands its file to the running one.
    CInstanceLock instance;
    const bool first = instance.Acquire();
    // A settings file that cannot be one is set aside before anything parses it.
    if (first)
        CFile::GuardSettingsStore();

    // The program's texts and Qt's own (standard buttons, file dialog) in the chosen language.
    const int language = Language::ReadLanguageSetting();
    QTranslator translator;
    Language::InstallTranslation(translator, language);
    QTranslator qtTranslator;
    Language::InstallQtTranslation(qtTranslator, language);
    QTranslator toolkitTranslator;
    Language::InstallToolkitTranslation(toolkitTranslator, language);

    if (!first) {
        const QString path = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
        const QString text = CInstanceLock::AlreadyRunningText(path, instance.HandOver(path));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        CMessage message(nullptr, text, AlreadyRunningSeconds);
        message.exec();
        CDialogService::Install(nullptr);
        return 0;
    }

    MainWindow window;
    QObject::connect(&instance, &CInstanceLock::Activated, &window, &MainWindow::TakeLaterStart);
    dialogs.SetWindow(&window);
    window.ShowAtStart(argc > 1 ? QString::fromUtf8(argv[1]) : QString());

    const int result = app.exec();
    CDialogService::Install(nullptr);
    return result;
}
