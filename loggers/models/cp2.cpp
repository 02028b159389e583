#include "loggers/models/cp2.h"

#include "app/cappstate.h"

CP2::CP2(CAppState* app)
    : QObject(app)
    , m_app(app)
{
}

CP2::~CP2() = default;
