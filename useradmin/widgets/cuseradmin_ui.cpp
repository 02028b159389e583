// The user administration's one widget helper, kept with the widgets.
#include "app/cuseradmin.h"

#include <QComboBox>
#include <QSignalBlocker>

void CUserAdmin::FillEmployeeNumbers(int index, QComboBox* box) const
{
    // The page's change handler must not take the filling for a choice of the user.
    const QSignalBlocker blocker(box);
    box->addItems(EmployeeNumberItems());
    box->setCurrentIndex(EmployeeNumberItem(index));
}
