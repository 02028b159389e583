#pragma once

#include <QList>
#include <QString>

#include <functional>

// One mounted volume as the logger models see it: where it is mounted and its volume label.
struct DriveInfo
{
    QString rootPath;
    QString label;
    bool simulated = false; // a folder that plays a drive, not a mounted volume
};

// Lists the volumes on which a logger may be mounted. On Linux the mounted volumes come from
// QStorageInfo (its name() is the volume label), read again only after the system's mount table
// changed. Simulated drives (a folder with a label) can be
// added for tests and demonstrations; none exists unless someone adds it.
class CDriveProvider
{
public:
    // All drives, sorted by root path, so that detection always prefers the same drive.
    static QList<DriveInfo> Drives();

    // The drive that holds a path: of the drives whose root holds it, the one mounted deepest
    // (a logger's volume under /media lies inside "/", "/media" and maybe "/run" too), never
    // the root of the file system, which holds every path and is no logger's drive. An empty
    // rootPath when no drive holds it.
    static DriveInfo DriveOf(const QString& path);

    static void AddSimulatedDrive(const QString& rootPath, const QString& label);
    static void RemoveSimulatedDrive(const QString& rootPath);
    static void ClearSimulatedDrives();

    // The machine's own mounted volumes are listed unless switched off.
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
    // How often the system's mount table was read into the list so far.
    static int MountTableReads();
};
