#pragma once

class CCalReport;
class CProduction;
class CTable;

// The window's parts that work on the application object's records: the report table, the
// production procedure and the calibration report (the calibration tab's Auto button acts on
// it). The window holds them; its adapter makes them while the application object is being
// made (CAppWindow::MakeWindowParts), as that object's children, so that they live as long as
// the records they read. Null until then.
struct WindowParts
{
    CTable* m_table = nullptr;
    CProduction* m_production = nullptr;
    CCalReport* m_calReport = nullptr;
};
