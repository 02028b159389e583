/*
 * Ties the model to code 32 and defines its destructor out of line.
 */
#include "loggers/models/cp2.h"

#include "settings/cappstate.h"

CP2::CP2(CAppState* app)
    : CLoggerModel(app, kModelCode)
{
}

CP2::~CP2() = default;
