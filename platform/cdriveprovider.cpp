#include "platform/cdriveprovider.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace {
QList<DriveInfo>& Simulated()
{
    static QList<DriveInfo> drives;
    return drives;
}
bool g_systemDrives = true;
std::function<QList<CDriveProvider::SystemVolume>()> g_volumeSource;

QList<CDriveProvider::SystemVolume> MountedVolumes()
{
    QList<CDriveProvider::SystemVolume> result;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes)
        result.append({ volume.rootPath(), volume.name(), volume.isValid() && volume.isReady() });
    return result;
}

QString CleanRoot(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Whether root holds path: path lies below it (not the root itself).
bool Holds(const QString& root, const QString& path)
{
    if (root == path)
        return false;
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}
} // namespace

QList<DriveInfo> CDriveProvider::Drives()
{
    QList<DriveInfo> drives;
    if (g_systemDrives) {
        const QList<SystemVolume> volumes = g_volumeSource ? g_volumeSource() : MountedVolumes();
        for (const SystemVolume& volume : volumes) {
            if (volume.ready)
                drives.append({ volume.rootPath, volume.label });
        }
    }
    drives.append(Simulated());
    std::stable_sort(drives.begin(), drives.end(), [](const DriveInfo& a, const DriveInfo& b) {
        return a.rootPath < b.rootPath;
    });
    return drives;
}

DriveInfo CDriveProvider::DriveOf(const QString& path)
{
    if (path.isEmpty())
        return DriveInfo();
    const QString target = CleanRoot(path);
    DriveInfo found;
    qsizetype longest = -1;
    const QList<DriveInfo> drives = Drives();
    for (const DriveInfo& drive : drives) {
        const QString root = CleanRoot(drive.rootPath);
        if (root.size() > longest && Holds(root, target)) {
            found = drive;
            longest = root.size();
        }
    }
    if (CleanRoot(found.rootPath) == QLatin1String("/"))
        return DriveInfo();
    return found;
}

void CDriveProvider::AddSimulatedDrive(const QString& rootPath, const QString& label)
{
    RemoveSimulatedDrive(rootPath);
    Simulated().append({ CleanRoot(rootPath), label, true });
}

void CDriveProvider::RemoveSimulatedDrive(const QString& rootPath)
{
    const QString root = CleanRoot(rootPath);
    Simulated().removeIf([&](const DriveInfo& d) { return d.rootPath == root; });
}

void CDriveProvider::ClearSimulatedDrives()
{
    Simulated().clear();
}

void CDriveProvider::SetSystemDrivesEnabled(bool enabled)
{
    g_systemDrives = enabled;
}

bool CDriveProvider::SystemDrivesEnabled()
{
    return g_systemDrives;
}

void CDriveProvider::SetSystemVolumeSource(std::function<QList<SystemVolume>()> source)
{
    g_volumeSource = std::move(source);
}
