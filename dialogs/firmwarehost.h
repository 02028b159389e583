#pragma once

#include "calibration/cfirmwareupgrade.h"

#include <QString>

class CAppState;
class CServerLink;
class QUrl;
struct ServerLinkState;

// What the firmware dialog asks of the application around it: the open loggers and settings
// (held by the upgrade procedure), the server link and its shared state for firmware lists and
// images, and the procedure's own calls of the window (CFirmwareUpgrade::Host). The window
// supplies the real one (mainwindow/widgets/firmwarehost.cpp).
class CFirmwareHost : public CFirmwareUpgrade::Host
{
public:
    virtual CAppState& State() = 0;
    // The index of the current logger, which the procedure reads while it runs.
    virtual const int& CurrentIndex() const = 0;
    virtual ServerLinkState& ServerState() = 0;
    // Null while the program has no server link.
    virtual CServerLink* ServerLink() = 0;
    virtual void ServerRequest(int kind, const QUrl& address) = 0;
    // Whether a logger of this model is plugged in.
    virtual bool IsModelOpen(int modelCode) const = 0;
    // Where the file picker starts while no file is chosen.
    virtual QString DataFolder() const = 0;
};
