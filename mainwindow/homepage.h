#pragma once

#include <QString>
#include <QUrl>

// Where the Home page and the help documents are, and which addresses leave the program for
// the browser. Widget-free, so the rules are tested without a web view.
namespace HomePage {

// The administrator's override of the home address: "url.txt" in the configuration folder
// beside the settings (never the working folder, which anyone starting the program chooses).
QString OverrideFilePath();
// The override address when that file holds an https address; empty otherwise (no file, an
// unreadable file, another scheme).
QUrl OverrideAddress();
// The program's page on the configured server; empty without a server.
QUrl DefaultAddress();
// A help document on the configured server by its file name; empty without a server.
QUrl DocumentAddress(const QString& fileName);
// Only web addresses are handed to the browser; file:, javascript:, data: and the like are not.
bool OpensInBrowser(const QUrl& url);

} // namespace HomePage
