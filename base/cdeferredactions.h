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
//
// The timer runs only while something is due: raising a request wakes it (Wake), and a tick
// after which nothing is pending lets it sleep, so an idle window takes no time at all.
class CDeferredActions
{
public:
    CDeferredActions() = default;
    CDeferredActions(const CDeferredActions&) = delete;
    CDeferredActions& operator=(const CDeferredActions&) = delete;
    virtual ~CDeferredActions() = default;

    // One tick of the fast timer.
    void RunDeferredActions();
    // Whether a request is still waiting for a later tick.
    bool AnyPending() const;
    // Something is due: the window's fast timer runs at its next interval. Called by every
    // request that is raised; a caller that makes something due elsewhere (the graph's view,
    // the logout countdown) calls it too.
    virtual void Wake() {}

    // A request flag (or step) that wakes the timer when it is raised.
    template <typename T>
    class Due
    {
    public:
        explicit Due(CDeferredActions* owner)
            : m_owner(owner)
        {
        }
        Due(const Due&) = delete;
        Due& operator=(T value)
        {
            m_value = value;
            if (value)
                m_owner->Wake();
            return *this;
        }
        Due& operator=(const Due& other) { return *this = T(other); }
        operator T() const { return m_value; }

    private:
        CDeferredActions* m_owner;
        T m_value {};
    };

    Due<bool> m_requestPasswordPrompt { this };  // ask the logger password of the current record
    Due<bool> m_requestRefresh { this };         // central refresh, then the tree selection
    Due<bool> m_requestDurationCheck { this };   // check the configured start and stop times
    Due<bool> m_requestAutoSave { this };        // automatic saving after a download
    Due<bool> m_requestMaxDuration { this };     // set the longest recording the memory holds
    Due<bool> m_requestTracerClear { this };     // remove the graph's tracer once the mouse has left
    Due<bool> m_requestAnnotationCheck { this }; // see whether a graph annotation is still selected
    Due<bool> m_requestNotesCopy { this };       // copy the graph's annotations into the record
    Due<int> m_calStep { this };                 // calibration from the server: 0 idle, 10 fetch, 20 apply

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
    // Work due outside the requests above that a tick waits for (a logout held back while a
    // logger is written, a file to open once the loggers are read).
    virtual bool DeferredOtherPending() const { return false; }
};
