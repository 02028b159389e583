#pragma once

class QRect;
class QString;
struct LoggerEntry;

// What the preferences dialog asks of the window: redraw the graph and the data table after a
// change, the graph's visible range for the axis fields, and the decision on a change of the
// user-administration settings. The main window supplies the real one
// (mainwindow/widgets/settingshost.cpp).
class CSettingsHost
{
public:
    virtual ~CSettingsHost() = default;

    virtual void RebuildGraph() = 0;
    // The data table of the current record.
    virtual void RefreshDataTable() = 0;
    // The graph's visible range for the record: left and right record indexes, top the lower
    // and bottom the upper value. False while there is no graph.
    virtual bool VisibleRecordRange(const LoggerEntry& record, QRect* range) = 0;
    // A change of the user-administration settings, with its audit text; true when it may be
    // made.
    virtual bool UserAdminSettingChange(const QString& auditText) = 0;
};
