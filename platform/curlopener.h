#pragma once

#include <QUrl>

#include <functional>

// Opens a web address in the browser or a document in the desktop's viewer. Every such request
// goes through here so that tests can replace the handler and no browser ever opens.
class CUrlOpener
{
public:
    using Handler = std::function<bool(const QUrl&)>;

    // Only http, https and local file addresses are opened; anything else is refused.
    static bool Open(const QUrl& url);

    // Replaces the handler (the GUI installs the desktop service; tests install a recorder).
    // An empty handler restores the default, which hands the address to xdg-open.
    static void SetHandler(Handler handler);
};
