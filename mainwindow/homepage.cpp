/*
 * Works out where the home page and the help documents are, from a local text file or the report
 * links, and which addresses may go to the browser. An override that fails a check comes back as
 * an empty QUrl, not as an error.
 */
#include "mainwindow/homepage.h"

#include "settings/cappconfig.h"
#include "settings/cfile.h"
#include "loggers/creportlink.h"

#include <QFileInfo>

namespace HomePage {

QString OverrideFilePath()
{
    return QFileInfo(CAppConfig::FilePath()).absolutePath() + QStringLiteral("/url.txt");
}

QUrl OverrideAddress()
{
    const QString path = OverrideFilePath();
    if (!QFileInfo::exists(path))
        return {};
    const QUrl url(CFile::ReadTextFile(path).trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url;
}

QUrl DefaultAddress()
{
    return CReportLink::Document({ QStringLiteral("pemtomanager-hp-dorwanth") });
}

QUrl DocumentAddress(const QString& fileName)
{
    return CReportLink::Document({ QStringLiteral("doc"), fileName });
}

bool OpensInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace HomePage
