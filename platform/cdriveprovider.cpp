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

QString CleanRoot(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}
} // namespace

QList<DriveInfo> CDriveProvider::Drives()
{
    QList<DriveInfo> drives;
    if (g_systemDrives) {
        const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
        for (const QStorageInfo& volume : volumes) {
            if (!volume.isValid() || !volume.isReady())
                continue;
            drives.append({ volume.rootPath(), volume.name() });
        }
    }
    drives.append(Simulated());
    std::stable_sort(drives.begin(), drives.end(), [](const DriveInfo& a, const DriveInfo& b) {
        return a.rootPath < b.rootPath;
    });
    return drives;
}

void CDriveProvider::AddSimulatedDrive(const QString& rootPath, const QString& label)
{
    RemoveSimulatedDrive(rootPath);
    Simulated().append({ CleanRoot(rootPath), label });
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
