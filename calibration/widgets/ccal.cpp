/*
 * Resets the temperature point count in the parent's settings; a null parent skips this.
 */
#include "calibration/widgets/ccal.h"

#include "settings/cappstate.h"

CCal::CCal(CAppState* parent)
    : QObject(parent)
    , m_app(parent)
{
    if (m_app)
        m_app->m_settings.calibrationData.temperature.nbPoint = 0;
}
