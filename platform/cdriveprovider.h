#pragma once

#include <QList>
#include <QString>

#include <functional>

// One mounted volume as the logger models see it: where it is mounted and its volume label.
struct DriveInfo
{
    QString rootPath;
    QString label;
};

// Lists the volumes on which a logger may be mounted. On Linux the mounted volumes come from
// QStorageInfo (its name() is the volume label). Simulated drives (a folder with a label) can be
// added for tests and demonstrations; none exists unless someone adds it.
class CDriveProvider
{
public:
    // All drives, sorted by root path, so that detection always prefers the same drive.
    static QList<DriveInfo> Drives();

    static void AddSimulatedDrive(const QString& rootPath, const QString& label);
    static void RemoveSimulatedDrive(const QString& rootPath);
    static void ClearSimulatedDrives();

    // Tests switch the real mounts off so that the machine's own volumes cannot interfere.
    static void SetSystemDrivesEnabled(bool enabled);
    static bool SystemDrivesEnabled();

    // What the system reports of one mounted volume.
    struct SystemVolume
    {
        QString rootPath;
        QString label;
        bool ready = true; // mounted and readable
    };
    // Where the mounted volumes come from: QStorageInfo, unless a test sets a fixed list. An
    // empty function restores QStorageInfo.
    static void SetSystemVolumeSource(std::function<QList<SystemVolume>()> source);
};
