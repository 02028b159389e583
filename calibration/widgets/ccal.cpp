#include "calibration/widgets/ccal.h"

#include "app/widgets/cmainapp.h"

CCal::CCal(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
    if (m_app)
        m_app->m_settings.calibrationData.temperature.nbPoint = 0;
}
