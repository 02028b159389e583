#include "useradmin/userrights.h"

bool UserRights::Allows(Operation operation) const
{
    const bool a = administrator;
    const bool c = configure;
    const bool d = download;
    const bool v = view;
    switch (operation) {
    case Operation::Configure:
        return c;
    case Operation::OpenClose:
        return v;
    case Operation::Save:
        // A user who may configure but neither download nor view must not take the data away.
        return !(!d && !v && c);
    case Operation::Export:
        // A viewer who may configure but not download sees the data but takes no copy away,
        // unless an administrator.
        return (a || d || v) && !(!a && v && !d && c);
    case Operation::Preferences:
    case Operation::UserAdministration:
        return a;
    }
    return false;
}
