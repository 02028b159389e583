#include "loggers/models/cp2.h"

#include "app/widgets/cmainapp.h"

CP2::CP2(CMainApp* app)
    : QObject(app)
    , m_app(app)
{
}

CP2::~CP2() = default;
