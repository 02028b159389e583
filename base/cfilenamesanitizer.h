#pragma once

#include <QString>

// Every file or folder name built from outside data (serial, device name, description, sensor
// identifier, a name sent by the server) passes through here, so that such data can never
// point a write outside the folder the program chose.
class CFileNameSanitizer
{
public:
    static constexpr int kMaxLength = 120;

    // A safe single path component: separators ('/', '\\', ':'), control characters and the
    // characters Windows file systems refuse become '_', leading dots and blanks are dropped,
    // trailing dots and blanks too, the result is cut to maxLength. Empty when nothing usable
    // is left (callers then fall back to their default name or refuse).
    static QString Sanitize(const QString& name, int maxLength = kMaxLength);

    // Strict identifiers exchanged with the server and used as file names: [A-Za-z0-9_-]{1,maxLength}.
    static bool IsSafeIdentifier(const QString& text, int maxLength = 32);

    // A name read from a folder, a drive or the shared folder, joined to that folder by hand:
    // QDir::filePath takes a name that starts with a colon for a resource path and returns it
    // alone, which would point reads and writes at the working folder.
    static QString InFolder(const QString& folder, const QString& name);

    // True when path (made absolute and cleaned, without following links) lies inside folder.
    static bool IsInside(const QString& folder, const QString& path);
};
