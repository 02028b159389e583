#pragma once

#include <QString>

// Folders of our own under the user's cache location, for files no other user may touch
// (stage files of drive writes, downloads).
class CPrivateFolder
{
public:
    // Path of the named sub-folder; nothing is created.
    static QString Path(const QString& name);
    // Creates the folder (owner-only permissions) when missing and returns its path.
    static QString Ensure(const QString& name);
};
