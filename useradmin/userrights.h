#pragma once

// What the logged-in user may do, from the four rights of the user administration. The main
// window enables its actions by these rules, and every slot that writes, configures or opens
// data asks them again, so a right is never held back by a disabled widget alone.
struct UserRights
{
    bool administrator = false;
    bool configure = false;
    bool download = false;
    bool view = false;

    // The kinds of work the rules tell apart.
    enum class Operation {
        Configure,   // program a logger, start or stop it, load a template
        OpenClose,   // open data files, close them
        Save,        // save a data file (Save, Save As)
        Export,      // write TXT, CSV and PDF copies
        Preferences, // change the settings
        UserAdministration, // manage users, back up and restore their folder, switch it off
    };

    // Every right: the user administration is off.
    static UserRights All() { return { true, true, true, true }; }
    // No right: the user administration is on and nobody is logged in.
    static UserRights None() { return {}; }

    bool Allows(Operation operation) const;
};
