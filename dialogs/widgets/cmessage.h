#pragma once

#include <QDialog>
#include <QString>

class QTimer;

namespace Ui {
class CMessage;
}

// One line of text in large type that closes itself after a number of seconds. The caller shows
// it modally or not; nothing is read back.
class CMessage : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TickMs = 100;

    // seconds 0 or below: the dialog never closes by itself. The dialog stays without a parent.
    CMessage(QWidget* parent, QString text, int seconds);
    ~CMessage() override;

    QTimer* m_timer = nullptr; // child of the dialog, every 100 ms until the dialog goes
    int m_countdown = 0;       // ticks left before closing; 0 for no automatic closing

public slots:
    void Timer();

private:
    Ui::CMessage* ui = nullptr;
};
