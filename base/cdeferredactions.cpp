#include "base/cdeferredactions.h"

void CDeferredActions::RunDeferredActions()
{
    // The prompt's request is dropped whatever the answer: a refused or unanswerable prompt
    // raised again on every tick would never let the user out, and would hold the refresh back
    // for good. A logger found while the dialog is open raises it anew.
    if (m_requestPasswordPrompt) {
        m_requestPasswordPrompt = false;
        DeferredPasswordPrompt();
    }
    // A prompt raised for a newer record holds the refresh back until it has been answered.
    if (m_requestRefresh && !m_requestPasswordPrompt) {
        m_requestRefresh = false;
        DeferredRefresh();
    }
    if (m_requestMaxDuration) {
        m_requestMaxDuration = false;
        DeferredMaxDuration();
    }
    if (m_requestDurationCheck) {
        m_requestDurationCheck = false;
        DeferredDurationCheck();
    }
    if (m_requestAutoSave) {
        m_requestAutoSave = false;
        DeferredAutoSave();
    }
    if (DeferredTakeStatisticsDue())
        DeferredZoomStatistics();
    if (m_requestTracerClear && !DeferredPointerOverGraph()) {
        m_requestTracerClear = false;
        DeferredTracerClear();
    }
    if (m_requestAnnotationCheck && DeferredHasGraph()) {
        m_requestAnnotationCheck = false;
        DeferredAnnotationCheck();
        m_requestNotesCopy = true;
    }
    if (m_requestNotesCopy) {
        m_requestNotesCopy = false;
        DeferredNotesCopy();
    }
    switch (m_calStep) {
    case CalStepFetch:
        m_calStep = CalStepApply;
        DeferredFetchCalibration();
        break;
    case CalStepApply:
        if (!DeferredCalibrationPending()) {
            m_calStep = CalStepIdle;
            DeferredApplyCalibration();
        }
        break;
    default:
        break;
    }
    bool automatic = false;
    if (DeferredTakeLogoutRequest(&automatic))
        DeferredLogout(automatic);
}

bool CDeferredActions::AnyPending() const
{
    return m_requestPasswordPrompt || m_requestRefresh || m_requestMaxDuration || m_requestDurationCheck
        || m_requestAutoSave || m_requestTracerClear || m_requestAnnotationCheck || m_requestNotesCopy
        || m_calStep != CalStepIdle || DeferredOtherPending();
}
