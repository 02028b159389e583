#pragma once

#include "platform/cfilekind.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QAnyStringView>
#include <QVariant>

#include <functional>
#include <vector>

// A check of an INI settings file from outside (the shared ".settings.ini", a calibration file)
// made before the toolkit's settings class reads it. That class decodes every serialized value
// ("@Variant(...)", "@DateTime(...)") of the file while it parses it, wherever the value stands,
// and sizes a list for the count the value claims before it reads one entry: a few bytes that
// claim a billion entries make it take gigabytes, or end the program. Our own files hold such
// values (the legend's rectangle), so they are not refused as such: each is decoded as the class
// decodes it and walked within its own bytes.
namespace SettingsFileCheck {

// Our own settings files hold a few kilobytes; a file past this is no settings file of ours,
// and the settings class would read all of it into memory before anything could be checked.
constexpr qint64 MaxFileSize = 1024 * 1024;

// Why the file at path is not read as a settings file at all: it is no regular file (a named
// pipe would hang the reader), a link where links are refused (a file of a folder that others
// write), or it is larger than MaxFileSize. Empty when it may be read, and for a path that does
// not exist. Checked before the file is copied or parsed.
QString FileProblem(const QString& path, CFileKind::Links links = CFileKind::Links::Follow);

// Empty when every serialized value of the file holds what it declares and is of a kind a
// settings file may hold (numbers, texts, dates and times, rectangles, sizes, points, lines,
// colours, and lists or maps of these); otherwise the reason, in a few words.
QString Problem(const QByteArray& file);

// Every value of the file, and every element of a list value, that begins with '@', decoded as
// the settings class decodes it (lines, quotes, escapes, UTF-8), as the Latin-1 bytes the class
// takes it for.
QList<QByteArray> MarkedValues(const QByteArray& file);

// The keys of the file, each with the value the settings class gives for it once it has parsed
// the whole file (sections in the order of their names, a key's last line counting), read from
// the bytes themselves: a reader needs no file for the class to open. Empty, with values filled,
// when Problem passes the file; otherwise Problem's reason (or that it is past MaxFileSize).
// sectionsFormed, when given, says whether every section header is whole (what the class's
// status says once it opened the file).
// With a group, only the keys of that group (not of groups within it) are taken, named without
// the group's name, as the class lists them in that group.
QString Values(const QByteArray& file, QHash<QString, QVariant>* values, bool* sectionsFormed = nullptr,
               const QString& group = QString());

// The keys of a file as Values reads them, each value decoded only when it is looked up: a
// reader that looks up a few hundred keys makes no text for a name, nor for a value it does not
// ask for. The file's bytes are kept (shared, not copied) for as long as the object.
class KeyValues
{
public:
    // As Values: empty when Problem passes the file, otherwise Problem's reason (and no keys);
    // bytes past MaxFileSize are refused as FileProblem refuses such a file.
    QString Read(const QByteArray& file, bool* sectionsFormed = nullptr, const QString& group = QString());

    bool Contains(QStringView key) const;
    // The value as Values gives it; invalid for a key the file does not hold.
    QVariant Value(QStringView key) const;
    // Whether the file holds the key: a value that is one plain word (no escape, quote, comma
    // or mark: most numbers and names) comes as its bytes in word, which read as Latin-1 are the
    // text Value would give; any other comes in value.
    enum class Found { Not, Word, Value };
    Found FindWord(QStringView key, QLatin1String* word, QVariant* value) const;
    qsizetype Size() const { return qsizetype(m_entries.size()); }
    // Whether any key's name begins with prefix.
    bool AnyKeyStartsWith(QStringView prefix) const;
    // Every name (that begins with prefix), in no particular order; the text handed over is
    // reused from call to call.
    void ForEachName(const std::function<void(const QString& name)>& f, QLatin1String prefix = {}) const;
    void ForEach(const std::function<void(const QString& name, const QVariant& value)>& f) const;

private:
    struct Entry
    {
        qint32 section = 0; // its index in m_sections, whose name (with '/') begins the key
        qint32 text = -1; // the decoded name's index in m_names; -1: bytes of the file
        qint32 nameStart = 0; // the rest of the name, within the file or the decoded name
        qint32 nameLength = 0;
        qint32 valueStart = 0; // the value's raw bytes in the file
        qint32 valueLength = 0;
        size_t hash = 0;
    };
    // The name after the section's part.
    QAnyStringView Piece(const Entry& e) const;
    void AppendPiece(QString& to, const Entry& e) const;
    template <typename Prefix>
    bool StartsWith(const Entry& e, const Prefix& prefix) const;
    bool Holds(const Entry& e, char c) const;
    bool Named(const Entry& e, QStringView key) const;
    bool SameName(const Entry& a, const Entry& b) const;
    // The slot of the entry of that hash for which same holds, or the free slot that ends the
    // search.
    template <typename Same>
    size_t Probe(size_t hash, const Same& same) const;
    void Insert(Entry e);
    void Grow();
    void Clear();
    void Prepare(qsizetype expected);
    void Mark(qsizetype equals, qsizetype end, QList<QByteArray>& marked);
    qint32 AddSection(const QString& name);
    bool ReadInOrder(const QString& prefix, qsizetype expected, bool* formed, QList<QByteArray>& marked);
    void ReadBySection(const QString& prefix, qsizetype expected, bool* formed, QList<QByteArray>& marked);
    void Take(qint32 section, qsizetype start, qsizetype length, qsizetype equals, const QString& prefix,
              bool inGroupSection);
    const Entry* EntryOf(QStringView key) const;
    QVariant Decoded(const Entry& e) const;
    bool PlainWord(const Entry& e, QLatin1String* word) const;

    QByteArray m_file;
    // The values already decoded while the file was checked, by where their bytes begin.
    QHash<qint32, QStringList> m_unescaped;
    QStringList m_sections;
    // The hash of each section's name, which every hash of its keys begins with.
    std::vector<size_t> m_sectionHashes;
    QStringList m_names;
    std::vector<Entry> m_entries;
    // Open addressing over m_entries, a power of two in size; -1 is a free slot.
    std::vector<qint32> m_table;
};

// Reads the file at path (refused as FileProblem says) and checks it: empty, with the bytes
// checked in bytes, when it may be parsed; otherwise the reason (also when it cannot be read).
QString CheckedBytes(const QString& path, QByteArray* bytes, CFileKind::Links links = CFileKind::Links::Follow);

} // namespace SettingsFileCheck
