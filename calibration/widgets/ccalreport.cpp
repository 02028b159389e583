#include "calibration/widgets/ccalreport.h"

#include "app/widgets/cmainapp.h"

CCalReport::CCalReport(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
    for (QList<bool>& flags : m_flagLists)
        flags = QList<bool>(32, true);
}

CCalReport::~CCalReport() = default;
