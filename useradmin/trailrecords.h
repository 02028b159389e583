#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The entries the user administration writes into its own audit trail, and what the trail as a
// whole then proves.
//
// Every write of the users file is recorded with its generation, the SHA-256 of its bytes and
// the SHA-256 of the file it followed ("after none" for a file that follows none: the first one
// of a folder, or one of an older version sealed). A computer that saw one file accepts a newer
// one only when the trail connects them: every generation in between recorded, each naming the
// one before it. A day of the trail that a computer found broken or missing is recorded as well,
// so that every computer shows it, and so is a day a restore brought back.
namespace TrailRecords {

// A users file as the trail or a computer knows it: its generation and SHA-256 (hex; empty when
// not known).
struct Point
{
    quint64 generation = 0;
    QByteArray digest;
};

struct UsersRecord
{
    enum class After { Unknown, None, File };
    quint64 generation = 0;
    QByteArray digest;          // hex; empty for a refusal, which records only a generation
    After after = After::Unknown; // Unknown: a record of the version before "after"
    QByteArray afterDigest;     // hex, when After::File
    bool restored = false;      // the file a restore put in place
    quint64 refused = 0;        // for a refusal: the generation of the file refused
    int order = -1;             // place of the entry in the trail (entries counted over all days)
    bool IsClaim() const { return digest.isEmpty(); }
};

// "Users file <how>: generation N, SHA-256 <hex>, after SHA-256 <hex>" (or ", after none").
QString UsersFileText(const QString& how, quint64 generation, const QByteArray& digest, const QByteArray& afterDigest);
// "Users file refused: generation N is older than generation M": a record of M without its file.
QString UsersFileRefusedText(quint64 generation, quint64 known);
bool ParseUsersFile(const QString& text, UsersRecord* record);

// The generation a restore at that moment gives the users file: the seconds since 1970 in the
// upper half, so that it lies above every generation counted before it (a folder would need
// four thousand million writes to reach it) and a later restore lies above an earlier one,
// whichever computer made them; nextAfterKnown, the generation after the newest one known,
// when that is higher.
quint64 RestoreGeneration(const QDateTime& now, quint64 nextAfterKnown);

// A restore as the trail tells it, entered just before the record of the file it put in place:
// "Users file restore: generation N from generation G of a backup, the newest recorded being
// generation R, by <name>". older is set when G is older than R: the backup went back.
struct Restore
{
    quint64 generation = 0;  // of the file put in place
    quint64 from = 0;        // of the backup's users file, or of the copy the folder kept
    quint64 newest = 0;      // the newest generation recorded when it was made
    QString administrator;   // as the trail writes names
    QDate day;               // of the entry
    bool Older() const { return from < newest; }
};
QString RestoreText(const Restore& restore);
bool ParseRestore(const QString& text, Restore* restore);

// True when to follows from from in the records: from itself (the same file), or every
// generation after it up to to recorded, each naming the one before, or up to a restore newer
// than from. A record of the version before "after" connects to any record of the generation
// before it. from without digest (kept by that version) connects to any file of its generation.
bool Connects(const QList<UsersRecord>& records, const Point& from, const Point& to);
// The newest file that follows from from in the records (a restore newer than from follows it);
// from when none does.
Point ConnectedNewest(const QList<UsersRecord>& records, const Point& from);
// The newest generation the records name (refusals too), with its SHA-256 when a record of
// the file gives it.
Point Newest(const QList<UsersRecord>& records);
// True when a record of that very file (generation and SHA-256) exists.
bool Recorded(const QList<UsersRecord>& records, const Point& file);

// A day found broken or missing, or brought back by a restore.
enum class DayState { Broken, Missing, Restored };
QString DayText(DayState state, const QDate& day);
bool ParseDay(const QString& text, DayState* state, QDate* day);

} // namespace TrailRecords
