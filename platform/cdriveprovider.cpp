#include "platform/cdriveprovider.h"

#include <QDir>
#include <QMutex>
#include <QStorageInfo>

#include <atomic>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace {
QList<DriveInfo>& Simulated()
{
    static QList<DriveInfo> drives;
    return drives;
}
bool g_systemDrives = true;
std::function<QList<CDriveProvider::SystemVolume>()> g_volumeSource;

std::atomic<int> g_tableReads { 0 };

QList<CDriveProvider::SystemVolume> ReadMountedVolumes()
{
    ++g_tableReads;
    QList<CDriveProvider::SystemVolume> result;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes)
        result.append({ volume.rootPath(), volume.name(), volume.isValid() && volume.isReady() });
    return result;
}

// The mounted volumes, read again only when the system's mount table changed since they were
// read: the kernel marks the table's file when a volume comes or goes, so a look costs no read
// of it (the toolkit reads the table once for the list and once more for every volume in it).
// Where the mark cannot be watched, the table is read at every look.
class MountWatch
{
public:
    ~MountWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    QList<CDriveProvider::SystemVolume> Volumes()
    {
        const QMutexLocker lock(&m_mutex);
        if (m_fd < 0 && !m_tried) {
            m_tried = true;
            // Opened before the first read, so that no change after it is missed.
            m_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        }
        if (m_fd < 0 || !m_read || Changed()) {
            m_volumes = ReadMountedVolumes();
            m_read = true;
        }
        return m_volumes;
    }

private:
    bool Changed() const
    {
        pollfd watched { m_fd, POLLPRI, 0 };
        return ::poll(&watched, 1, 0) != 0; // a change, or a watch that fails: read again
    }

    QMutex m_mutex;
    int m_fd = -1;
    bool m_tried = false;
    bool m_read = false;
    QList<CDriveProvider::SystemVolume> m_volumes;
};

QList<CDriveProvider::SystemVolume> MountedVolumes()
{
    static MountWatch watch;
    return watch.Volumes();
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

int CDriveProvider::MountTableReads()
{
    return g_tableReads.load();
}
