#pragma once

#include <QDateTime>
#include <QString>

// Sets a file aside beside itself, under a name that no file has yet: its own name, a tag that
// says why (".broken-", ".refused-"), the moment to the millisecond and, where that name is
// taken (two in one millisecond, or a clock that stands still), a count ("-2", "-3", ...).
// Every file the program sets aside goes through it, so that a second one never fails for want
// of a name, nor replaces the first.
class CSetAside
{
public:
    // The first name of that form that names nothing yet.
    static QString FreeName(const QString& path, const QString& tag, const QDateTime& when);
    // Renames path to such a name and returns it; empty, with why, when it could not be moved.
    // The rename never replaces what stands under the new name.
    static QString Move(const QString& path, const QString& tag, const QDateTime& when, QString* why = nullptr);
};
