#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

struct AppSettings;
struct LoggerEntry;

// Where saved copies, exports and reports go, and under which names: the data folder of a
// logger, the names of the File menu's saves and of the automatic saving, the description
// rule, the batch names beside a data file, and which names the Open procedure takes.
//
// Every part taken from a logger (serial, device name, description) becomes one file or
// folder name through CFileNameSanitizer, so a path always stays inside the home path.
class CDataFileNames
{
public:
    // HomePath plus at most one sub-folder: today's date, the device name, the serial or the
    // description (its part before the first "|" when the description rule is on). The
    // logger rules add nothing without a current logger or when nothing usable is left of the
    // logger's text. Nothing is created here.
    static QString DataFolder(const AppSettings& settings, const LoggerEntry* current, const QDate& today);

    // "_yyyyMMdd_hhmmss" of a moment.
    static QString TimeStamp(const QDateTime& now);
    // "_%04d": at least four digits (trip 7 gives "_0007", 65535 gives "_65535").
    static QString TripText(quint16 trip);

    // The file name the description rule gives (its second "|"-part, made one safe name), or
    // empty when the rule does not apply: bits 3 and 4 of subFolder not both set, no "|", or
    // nothing usable in the part.
    static QString DescriptionFileName(const QString& description, quint8 subFolder);

    // folder + "/" + the description's file name (when the rule applies) or baseName, +
    // extension. Empty when no safe name is left or the path would not lie inside homePath.
    static QString FilePath(const QString& folder, const QString& baseName, const QString& extension,
                            const QString& description, quint8 subFolder, const QString& homePath);

    // Base names: serial + trip (+ the time stamp when withTime), for Save and the automatic
    // saving; serial + time stamp for the TXT and CSV saves and the Save As proposal.
    static QString TripName(const QString& serial, quint16 trip, bool withTime, const QDateTime& now);
    // What a copy holding one trip of a recording (trip index, from 0) adds before its
    // extension, so that it never takes the name of the whole recording's copy: "_trip" and the
    // trip's number as the logger tree shows it (index 1 gives "_trip2"); empty for -1.
    static QString SavedTripText(int trip);
    static QString TimedName(const QString& serial, const QDateTime& now);

    // Beside a data file: its path cut before the last "." of the file name (whole when the
    // name has none) + extension.
    static QString BatchPath(const QString& dataFilePath, const QString& extension);

    // The Open procedure takes a file only when the last four characters of its name (the part
    // after the last "/"), lower-cased, are ".pmd".
    static bool IsDataFileName(const QString& path);
};
