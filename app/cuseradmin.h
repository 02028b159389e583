#pragma once

#include "useradmin/cuserstore.h"

#include <QStringList>

class CMainApp;
class QComboBox;

// The user administration of the running program: the user store opened on the folder the
// settings choose, plus what needs widgets.
class CUserAdmin : public CUserStore
{
    Q_OBJECT
public:
    // Opens the store from the application's settings; without an application object (tests)
    // the caller opens a folder itself.
    explicit CUserAdmin(CMainApp* app);

    // Fills the emptied employee-number box of the User / Admin page with "0" to "99" and
    // selects the number of the entry at index, without the box reporting a change.
    void FillEmployeeNumbers(int index, QComboBox* box) const;

    CMainApp* m_app = nullptr;
    // What was to be audited before the trail existed (a settings file not used, said at the
    // start of a first start): written once the first login opens the trail.
    QStringList m_auditAtFirstLogin;
};
