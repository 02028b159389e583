/*
 * Opens the user store during construction, if an application is given.
 */
#include "useradmin/widgets/cuseradmin.h"

#include "app/widgets/cmainapp.h"

CUserAdmin::CUserAdmin(CMainApp* app)
    : CUserStore(app)
    , m_app(app)
{
    if (m_app)
        Open(m_app->m_settings);
}
