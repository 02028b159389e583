#include "dialogs/widgets/cmessage.h"

#include "base/programtitle.h"

#include "ui_cmessage.h"

#include <QTimer>

#include <limits>

CMessage::CMessage(QWidget*, QString text, int seconds)
    : QDialog(nullptr)
    , ui(new Ui::CMessage)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(ProgramTitle());

    // A negative time means no automatic closing, as 0 does; a huge one is capped rather than
    // overflowing into a negative count.
    constexpr int ticksPerSecond = 1000 / TickMs;
    constexpr int maxSeconds = std::numeric_limits<int>::max() / ticksPerSecond;
    m_countdown = seconds > 0 ? qMin(seconds, maxSeconds) * ticksPerSecond : 0;
    ui->m_labelMessage->setText(text);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMessage::Timer);
    m_timer->start(TickMs);
}

CMessage::~CMessage()
{
    delete ui;
}

void CMessage::Timer()
{
    if (m_countdown == 0)
        return;
    if (--m_countdown == 0)
        close();
}
