#include "useradmin/widgets/cuseradmin.h"

#include "app/widgets/cmainapp.h"

#include <QComboBox>
#include <QSignalBlocker>

CUserAdmin::CUserAdmin(CMainApp* app)
    : CUserStore(app)
    , m_app(app)
{
    if (m_app)
        Open(m_app->m_settings);
}

void CUserAdmin::FillEmployeeNumbers(int index, QComboBox* box) const
{
    // The page's change handler must not take the filling for a choice of the user.
    const QSignalBlocker blocker(box);
    box->addItems(EmployeeNumberItems());
    box->setCurrentIndex(EmployeeNumberItem(index));
}
