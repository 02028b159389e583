#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Every link that a report or a template puts into a document points at the maker's server and
// is built here, on the configured server base (https only, CAppConfig::ServerBase). Without a
// configured server there is no link: every function returns an empty result.
class CReportLink
{
public:
    // The server's home page (the configured base address).
    static QUrl Home();

    // The base address followed by the given path segments. Each segment is percent-encoded as a
    // whole, so outside data inside it (a serial, a model word) can add no segment, query or
    // fragment: a "/" in a serial stays "%2F". Empty when a segment is empty, "." or "..".
    static QUrl Document(const QStringList& segments);
    // The same below another configured https base (the document base of the configuration
    // tab's links); empty when base is empty.
    static QUrl Document(const QUrl& base, const QStringList& segments);
    // The base address followed by the "/"-separated segments of path (empty ones skipped).
    static QUrl DocumentAt(const QString& path);

    // The text shown under the maker's logo: the configured host name.
    static QString HostText();
};
