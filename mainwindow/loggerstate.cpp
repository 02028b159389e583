/*
 * Turns a logger's status bits into what is shown and offered for it. Text and PictureStyleSheet
 * both go through ShownState, so they agree on the state. The start/stop side picks an action with
 * StartStopOf, from which the text, icon and command argument follow. The two sides rank the bits
 * differently: ShownState tests Ready first, StartStopOf tests Recording first.
 */
#include "mainwindow/loggerstate.h"

#include "loggers/files/ccommandfile.h"

namespace {
enum class Shown { None, StoppedReady, InDelay, Ready, Recording, Stopped };

// The order of the tests decides when several bits are set. Ready with both Stopped and
// InStartDelay gives StoppedReady, and InStartDelay counts only together with Ready.
Shown ShownState(quint32 status)
{
    if (status & LoggerState::Ready) {
        if (status & LoggerState::Stopped)
            return Shown::StoppedReady;
        if (status & LoggerState::InStartDelay)
            return Shown::InDelay;
        return Shown::Ready;
    }
    if (status & LoggerState::Recording)
        return Shown::Recording;
    if (status & LoggerState::Stopped)
        return Shown::Stopped;
    return Shown::None;
}

// Bits 8 to 11 of an alarm word: 0x0100 counts as reached, 0x00FF does not.
constexpr quint16 ReachedLevels = 0x0F00;
} // namespace

QString LoggerState::Text(quint32 status, bool connected)
{
    QString text;
    switch (ShownState(status)) {
    case Shown::StoppedReady: text = tr("Stopped, Ready to Restart"); break;
    case Shown::InDelay: text = tr("in Delay"); break;
    case Shown::Ready: text = tr("Ready"); break;
    case Shown::Recording: text = tr("Recording"); break;
    case Shown::Stopped: text = tr("Stopped"); break;
    case Shown::None: break;
    }
    if (!connected)
        text += tr(" (file)");
    return text;
}

QString LoggerState::PictureStyleSheet(quint32 status)
{
    const char* picture = nullptr;
    switch (ShownState(status)) {
    case Shown::StoppedReady: picture = "statusStopPause.png"; break;
    case Shown::InDelay:
    case Shown::Ready: picture = "statusPause.png"; break;
    case Shown::Recording: picture = "statusRecPlay.png"; break;
    case Shown::Stopped: picture = "statusStop.png"; break;
    case Shown::None: return QString();
    }
    return QStringLiteral("image: url(:/Pictures/%1)").arg(QLatin1String(picture));
}

LoggerState::StartStop LoggerState::StartStopOf(quint32 status)
{
    if (status & Recording)
        return StartStop::Stop;
    if (status & Ready)
        return StartStop::Start;
    // RestartOffered alone is enough for Restart, even where ShownState finds no state to show.
    if (status & (Stopped | RestartOffered))
        return StartStop::Restart;
    return StartStop::None;
}

QString LoggerState::StartStopText(StartStop action)
{
    switch (action) {
    case StartStop::Stop: return tr("Stop");
    case StartStop::Start: return tr("Start");
    case StartStop::Restart: return tr("Restart");
    case StartStop::None: break;
    }
    return QString();
}

QString LoggerState::StartStopIcon(StartStop action)
{
    switch (action) {
    case StartStop::Stop: return QStringLiteral(":/Pictures/statusStop.png");
    case StartStop::Start:
    case StartStop::Restart: return QStringLiteral(":/Pictures/statusPlay.png");
    case StartStop::None: break;
    }
    return QString();
}

int LoggerState::StartStopArgument(StartStop action)
{
    switch (action) {
    case StartStop::Stop: return 0;
    case StartStop::Start:
    case StartStop::Restart: return 1;
    case StartStop::None: break;
    }
    return -1;
}

QString LoggerState::StartStopLine(quint32 status)
{
    const int argument = StartStopArgument(StartStopOf(status));
    // The -1 for no action must be caught before the cast below, which would turn it into 255.
    if (argument < 0)
        return QString();
    return CCommandFile::Line(StartStopCommand, { quint8(argument) });
}

bool LoggerState::InAlarm(quint16 firstAlarmWord, quint16 secondAlarmWord, quint32 channelCount)
{
    // The second word counts only with more than one channel: words 0 and 0x0200 give no alarm for
    // one channel, but an alarm for two.
    return (firstAlarmWord & ReachedLevels) != 0
        || (channelCount > 1 && (secondAlarmWord & ReachedLevels) != 0);
}
