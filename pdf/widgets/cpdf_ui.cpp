// CPdf's constructor from the application object. It lives on the GUI side, where the
// application object does, so the PDF layer itself links no window code.
#include "pdf/cpdf.h"

#include "app/widgets/cmainapp.h"

CPdf::CPdf(CMainApp* app)
    : CPdf(app ? &app->m_settings : nullptr, app ? &app->m_cjkLabels : nullptr, app)
{
}
