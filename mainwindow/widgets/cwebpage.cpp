#include "mainwindow/widgets/cwebpage.h"

#include "mainwindow/homepage.h"
#include "platform/curlopener.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
void OpenInBrowser(const QUrl& url)
{
    if (HomePage::OpensInBrowser(url))
        CUrlOpener::Open(url);
}
} // namespace

CWebPage::CWebPage(QObject* parent)
    : QWebEnginePage(parent)
{
}

QWebEnginePage* CWebPage::createWindow(WebWindowType)
{
    // The new page only catches the address the link asks for: it goes to the browser and the
    // page is dropped at its first address change.
    auto* page = new CWebPage(this);
    connect(page, &QWebEnginePage::urlChanged, this, [page](const QUrl& url) {
        OpenInBrowser(url);
        page->deleteLater();
    });
    return page;
}

bool CWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    qDebug() << "Navigation requested:" << url << "type:"
             << QMetaEnum::fromType<NavigationType>().valueToKey(type);
    if (type == NavigationTypeLinkClicked) {
        OpenInBrowser(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
