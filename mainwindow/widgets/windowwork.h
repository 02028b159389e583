#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CPlot;
class MainWindow;
class WorkProgress;

// Work of the window that is long by nature, done so that the window's loop keeps turning and
// the window shows how far it has got:
// - the check over all days of the audit trail at the start, at a login and on the User / Admin
//   page, which the window waits for: it runs on a thread of its own; user input waits until it
//   is done, and so does the one-second loop, which would otherwise write into the folder that
//   the check is reading;
// - the graph of a selection of many curves, drawn a stage at a time between two turns of the
//   loop, its progress on the status bar's progress bar.
class CWindowWork : public QObject
{
    Q_OBJECT
public:
    explicit CWindowWork(MainWindow& window);
    ~CWindowWork() override;

    // Runs work and returns once it is done. A window of progress with text shows once the wait
    // passes a moment. A wait inside a wait runs its work at once, on this thread.
    void Wait(const QString& text, const std::function<void(WorkProgress&)>& work);
    bool Waiting() const { return m_waiting; }

    // Draws the stages of the window's graph that are still hidden, one a turn of the loop.
    void DrawGraphStages();

private:
    void DrawStage();
    void ShowGraphProgress(int percent);

    MainWindow& m_window;
    bool m_waiting = false;
    QPointer<CPlot> m_stagedPlot; // the graph whose stages are being drawn
};
