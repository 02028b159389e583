#include "calibration/ccal.h"

#include "app/cmainapp.h"

CCal::CCal(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
    if (m_app)
        m_app->m_settings.calibrationData.temperature.nbPoint = 0;
}
