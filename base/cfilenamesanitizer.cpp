/*
 * Turns names from outside into single path components and tests whether a path lies within a
 * folder. Sanitize repairs a name, while IsSafeIdentifier only accepts or refuses it. InFolder
 * joins a name as it stands and checks nothing.
 */
#include "base/cfilenamesanitizer.h"

#include <QDir>
#include <QFileInfo>

QString CFileNameSanitizer::Sanitize(const QString& name, int maxLength)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool bad = u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || c == u'/' || c == u'\\'
            || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|'
            || c.isNonCharacter() || c.category() == QChar::Other_Format;
        out.append(bad ? QChar(u'_') : c);
    }
    int start = 0;
    while (start < out.size() && (out[start] == u'.' || out[start].isSpace()))
        ++start;
    out = out.mid(start);
    // A maxLength of zero or less means no limit.
    if (maxLength > 0 && out.size() > maxLength) {
        // Never cut a surrogate pair in half.
        int cut = maxLength;
        if (out[cut - 1].isHighSurrogate())
            --cut;
        out.truncate(cut);
    }
    // Trimmed after the cut, which can expose a new last dot or blank: "ab. cd" cut to 4 is "ab. "
    // and ends as "ab".
    while (!out.isEmpty() && (out.endsWith(u'.') || out.back().isSpace()))
        out.chop(1);
    return out;
}

bool CFileNameSanitizer::IsSafeIdentifier(const QString& text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || u == u'_' || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

QString CFileNameSanitizer::InFolder(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool CFileNameSanitizer::IsInside(const QString& folder, const QString& path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The folder itself does not count as inside.
    if (target == base)
        return false;
    // The closing slash keeps "/data" from taking in "/database/x"; a root such as "/" already
    // ends in one.
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    return target.startsWith(prefix);
}
