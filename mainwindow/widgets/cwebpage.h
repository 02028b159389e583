#pragma once

#include <QWebEnginePage>

// The page of the Home view: links the user clicks, and pages that ask for a new window, open
// in the system's browser, so the view keeps the program's page. Only web addresses leave the
// program; other schemes are ignored.
class CWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit CWebPage(QObject* parent);

    // Called by the web engine; public so that the routing can be exercised directly.
    QWebEnginePage* createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
