#pragma once

struct LoggerEntry;
class Ui_MainWindow;

// The configuration tab's side of a logger model, one for each model class. The models' own
// Config2Ui and Ui2Config are built into the widget library with the form, so the model
// interface cannot hold them; the window shows and stores the tab through this form, whatever
// the record's model, and asks it what differs between the models' tabs.
class CModelForm
{
public:
    virtual ~CModelForm() = default;

    // Whether the record has a configuration the tab shows (false for a record without a model).
    virtual bool HasTab() const { return true; }
    // Whether each edit of the tab goes into the record's configuration as it is made (a
    // logger's header). False for the p2's block, which takes the tab only when the user
    // configures: until then its tab keeps what is typed.
    virtual bool TakesEachEdit() const { return true; }

    // The record's configuration onto the tab.
    virtual void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry) const = 0;
    // The tab into the record's configuration. A logger's password is taken from the tab only
    // once the password edit holds the record's own (entered or set for this record): until
    // then the header keeps its own, so that saving an opened file never blanks it.
    virtual void Ui2Config(Ui_MainWindow& form, LoggerEntry& entry) const = 0;
    // The tab shown again for the record it already shows: a header that took every edit is
    // shown anew; the p2's tab keeps what is typed, its block following the alarm check boxes.
    virtual void ShowAgain(Ui_MainWindow& form, LoggerEntry& entry) const { Config2Ui(form, entry); }
    // The links to the record's documents (calibration certificate, quality report) by its
    // serial, where the model has them.
    virtual void ShowDocumentLinks(Ui_MainWindow&, LoggerEntry&) const {}
};

// The form of the record's model object; one that shows and stores nothing for a record
// without one.
const CModelForm& ModelFormOf(const LoggerEntry& entry);
