/*
 * Filters addresses by validity and scheme, then passes them to one process-wide handler, or to
 * xdg-open while none is set.
 */
#include "platform/curlopener.h"

#include <QProcess>

namespace {
CUrlOpener::Handler& CurrentHandler()
{
    // Built on first use, so SetHandler works even during another file's static initialization.
    static CUrlOpener::Handler handler;
    return handler;
}

bool DefaultOpen(const QUrl& url)
{
    // The address goes as one argument, never through a shell.
    return QProcess::startDetached(QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
}
} // namespace

bool CUrlOpener::Open(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file"))
        return false;
    const Handler& handler = CurrentHandler();
    // By default, true means only that xdg-open started, not that it opened anything.
    return handler ? handler(url) : DefaultOpen(url);
}

void CUrlOpener::SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}
