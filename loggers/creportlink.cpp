/*
 * Builds document links by appending encoded path segments to a base address; the other Document
 * overload and DocumentAt both end in the overload that takes a base.
 */
#include "loggers/creportlink.h"

#include "settings/cappconfig.h"

QUrl CReportLink::Home()
{
    return CAppConfig::ServerBase();
}

QUrl CReportLink::Document(const QStringList& segments)
{
    return Document(CAppConfig::ServerBase(), segments);
}

QUrl CReportLink::DocumentAt(const QString& path)
{
    return Document(path.split(QLatin1Char('/'), Qt::SkipEmptyParts));
}

QUrl CReportLink::Document(const QUrl& base, const QStringList& segments)
{
    QUrl url = base;
    if (url.isEmpty())
        return {};
    QString path = url.path(QUrl::FullyEncoded);
    // Each segment brings its own slash, so a base path "/docs/" must become "/docs" to give
    // "/docs/a" and not "/docs//a".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return {};
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    // The path is already encoded; QUrl::DecodedMode would turn its "%2F" into "%252F".
    url.setPath(path, QUrl::StrictMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url.isValid() ? url : QUrl();
}

QString CReportLink::HostText()
{
    return CAppConfig::ServerBase().host();
}
