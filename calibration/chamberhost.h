#pragma once

struct AppSettings;

// What the chamber's lookup tables ask of the application: the settings record that names the
// tables' file, storing it once a file was taken, and the window's refresh. The application
// supplies the real one (mainwindow/hosts/widgets/chamberhost.cpp).
class CChamberHost
{
public:
    virtual ~CChamberHost() = default;

    virtual AppSettings& Settings() = 0;
    virtual void SaveSettings() = 0;
    virtual void RequestRefresh() = 0;
};
