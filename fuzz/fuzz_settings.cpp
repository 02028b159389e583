// The shared settings file (".settings.ini" of a shared user-administration folder), which any
// machine that shares the folder may have written: its bytes read over the local settings as the
// loader reads them, compared with the settings class's reading of the same file, then, for a
// share of the inputs, written and read back. The rules of the reader hold whatever the file says, and a record written and
// read back writes the same file again.
#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "fuzz/fuzztarget.h"
#include "platform/settingsformat.h"

#include <QFile>
#include <QSettings>
#include <QtNumeric>

namespace {

// The version whose files the reader rewrites as it reads them.
const char OldVersion[] = "1.04.79";

QString g_folder;
int g_serial = 0;

// A file name of its own for every store: the settings class keeps what it parsed by file name
// and would take a file of the same size and time for the one it already knows.
QString NextPath()
{
    return g_folder + QStringLiteral("/%1.ini").arg(++g_serial);
}

void Initialize()
{
    g_folder = Fuzz::Folder(QStringLiteral("settings"));
}

// The local settings a workstation in shared mode starts from, as the reader of its own store
// leaves them.
AppSettings Local()
{
    AppSettings s;
    s.appVersion = QStringLiteral(PEMTO_VERSION);
    s.modeUAEnable = 1;
    s.modeRemoteFilePathUA = 1;
    s.filePathUA = g_folder;
    s.UserAdminLogoutTime = 5;
    s.mktActivationEvergy = 83.1447;
    s.dataStatus = 0x80;
    s.showLegendSerial = true;
    return s;
}

void CheckRules(const AppSettings& s, const AppSettings& local)
{
    if (s.modeTemplateEnable != 0 && s.modeTemplateEnable != 1)
        Fuzz::Fail("template page switch neither 0 nor 1");
    if (s.startButtonDelay < 0 || s.startButtonDelay > 12)
        Fuzz::Fail("start button delay outside 0 to 12 s");
    if (!qIsFinite(s.mktActivationEvergy) || s.mktActivationEvergy <= 0)
        Fuzz::Fail("an activation energy that is no positive number");
    if (s.templateButtons.size() != AppSettings::TemplateButtonCount)
        Fuzz::Fail("template buttons not 30");
    if (s.profiles.size() > 1000)
        Fuzz::Fail("more profiles than the reader allows");
    if ((s.dataStatus & 0xE0) == 0 || (!s.showLegendSerial && !s.showLegendDescription))
        Fuzz::Fail("end-of-read rules not applied");
    // Access control is this workstation's own: the shared file never changes it.
    if (s.modeUAEnable != local.modeUAEnable || s.filePathUA != local.filePathUA
        || s.modeRemoteFilePathUA != local.modeRemoteFilePathUA
        || s.UserAdminLogoutTime != local.UserAdminLogoutTime)
        Fuzz::Fail("the shared file changed this workstation's access control");
}

QByteArray Written(CFile& file, AppSettings& s, QString* path)
{
    *path = NextPath();
    {
        QSettings store(*path, QSettings::IniFormat);
        file.WriteSettings(store, s);
    }
    return Fuzz::ReadFile(*path);
}

// The program's reading of the file, and with checked its rules and round trip.
template <bool checked>
void Read(const QByteArray& input)
{
    const QString path = NextPath();
    CFile file;
    static const AppSettings local = Local();
    AppSettings s = local;
    // A file of the old version is rewritten as it is read: a whole write, some ten times the
    // cost of the reading, which a run that keeps such files would spend most of its time on.
    // One input in 128 is read as the loader reads it, rewrite and all; the others hand the
    // rewrite to the target, which sees that only a file of the old version asks for it.
    bool rewriteAsked = false;
    bool read = false;
    if (Fuzz::Sampled(input, 128)) {
        read = file.ReadSharedSettings(input, path, s);
        QFile::remove(path);
    } else {
        read = file.ReadSharedSettings(input, path, s, [&](AppSettings&) { rewriteAsked = true; });
    }
    if (checked && rewriteAsked && s.appVersion != QLatin1String(OldVersion))
        Fuzz::Fail("a file of this version rewritten as an old one", s.appVersion);
    // The settings class's own reading of the same bytes: some fifty times the cost of ours.
    if (checked && Fuzz::Sampled(input, 512))
        Fuzz::CheckSettingsValues(input);
    if (!checked || !read)
        return;
    CheckRules(s, local);
    // Writing and reading back is some ten times slower than reading, and grows with the
    // profile list (a thousand profiles are four thousand keys): one input in 256 is written
    // back, one in 256 for every further 64 profiles of a longer list, so that the round trip
    // takes a fixed share of the run whatever the inputs the run keeps.
    if (!Fuzz::Sampled(input, Fuzz::SettingsRoundTrip * quint32(1 + s.profiles.size() / 64)))
        return;

    // What was read, written and read back over the same record, writes the same file.
    QString first;
    QString second;
    const QByteArray once = Written(file, s, &first);
    if (SettingsFormat::Values values; !SettingsFormat::Parse(once, &values).isEmpty())
        Fuzz::Fail("a settings file the program wrote is refused", QString::fromUtf8(once));
    AppSettings back = s;
    file.ReadSharedSettings(once, first, back);
    const QByteArray twice = Written(file, back, &second);
    QFile::remove(first);
    QFile::remove(second);
    if (once != twice)
        Fuzz::Fail("settings written, read back and written again differ",
                   QString::fromUtf8(once) + QStringLiteral("\n----\n") + QString::fromUtf8(twice));
}

} // namespace

PEMTO_FUZZ_TARGET(settings, &Initialize, &Read<true>, &Read<false>, { ParseReach::Reader::Settings },
                  SettingsFormat::MaxFileSize)
