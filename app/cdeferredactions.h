#pragma once

// Work that code anywhere wants of the main window (a refresh, a password prompt, the automatic
// saving, a graph follow-up) is not done at once: the caller raises a one-byte request and the
// window's fast timer runs every pending request on its next tick, in a fixed order. This class
// holds the requests and the order; the window supplies the actions. It knows no widget, so the
// order, the clearing and the prompt's hold on the refresh are tested without a window.
//
// A request is cleared before its action runs, so an action (or anything that runs in a dialog
// it opens) may raise it again for a later tick; raising a request many times between two
// ticks runs its action once.
class CDeferredActions
{
public:
    virtual ~CDeferredActions() = default;

    // One tick of the fast timer.
    void RunDeferredActions();

    bool m_requestPasswordPrompt = false;  // ask the logger password of the current record
    bool m_requestRefresh = false;         // central refresh, then the tree selection
    bool m_requestDurationCheck = false;   // check the configured start and stop times
    bool m_requestAutoSave = false;        // automatic saving after a download
    bool m_requestMaxDuration = false;     // set the longest recording the memory holds
    bool m_requestTracerClear = false;     // remove the graph's tracer once the mouse has left
    bool m_requestAnnotationCheck = false; // see whether a graph annotation is still selected
    bool m_requestNotesCopy = false;       // copy the graph's annotations into the record
    int m_calStep = 0;                     // calibration from the server: 0 idle, 10 fetch, 20 apply

    static constexpr int CalStepIdle = 0;
    static constexpr int CalStepFetch = 10;
    static constexpr int CalStepApply = 20;

protected:
    // The actions, in the order of the tick.
    // Asks the current record's logger password; refused: the record gets the drop mark. Nothing
    // without a current record (the request is dropped all the same).
    virtual void DeferredPasswordPrompt() = 0;
    virtual void DeferredRefresh() = 0;
    virtual void DeferredMaxDuration() = 0;
    virtual void DeferredDurationCheck() = 0;
    virtual void DeferredAutoSave() = 0;
    // Graph follow-ups. TakeStatisticsDue clears the graph's own request and tells whether it
    // was set; the tracer waits while the mouse is over the graph page.
    virtual bool DeferredTakeStatisticsDue() { return false; }
    virtual void DeferredZoomStatistics() {}
    virtual bool DeferredPointerOverGraph() const { return false; }
    virtual void DeferredTracerClear() {}
    virtual bool DeferredHasGraph() const { return false; }
    virtual void DeferredAnnotationCheck() {}
    virtual void DeferredNotesCopy() {}
    // Calibration from the server: fetch the file, then, once no request is pending, apply it.
    virtual void DeferredFetchCalibration() {}
    virtual bool DeferredCalibrationPending() const { return false; }
    virtual void DeferredApplyCalibration() {}
    // Logout asked by the user administration: TakeLogoutRequest clears the request and tells
    // whether one was due and whether the logout countdown raised it.
    virtual bool DeferredTakeLogoutRequest(bool* automatic)
    {
        *automatic = false;
        return false;
    }
    virtual void DeferredLogout(bool automatic) { (void)automatic; }
};
