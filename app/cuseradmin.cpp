/*
 * Opens the user store during construction, so the application's m_settings must be ready by then.
 */
#include "app/cuseradmin.h"

#include "app/cmainapp.h"

CUserAdmin::CUserAdmin(CMainApp* app)
    : CUserStore(app)
    , m_app(app)
{
    if (m_app)
        Open(m_app->m_settings);
}
