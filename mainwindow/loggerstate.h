#pragma once

#include <QCoreApplication>
#include <QString>

#include <QtGlobal>

// What the state word of a logger's header means to the status view and to the Start/Stop
// button: bit 0 recording, bit 5 ready (or in start delay), bit 6 stopped, bit 7 in start
// delay, bit 13 a restart is offered. The texts are in the interface language.
class LoggerState
{
    Q_DECLARE_TR_FUNCTIONS(LoggerState)

public:
    static constexpr quint32 Recording = 1u << 0;
    static constexpr quint32 Ready = 1u << 5;
    static constexpr quint32 Stopped = 1u << 6;
    static constexpr quint32 InStartDelay = 1u << 7;
    static constexpr quint32 RestartOffered = 1u << 13;

    // The state text; a record that is not a connected logger says " (file)" after it.
    static QString Text(quint32 status, bool connected);
    // The state picture as a style sheet ("image: url(:/Pictures/...)"), empty for none.
    static QString PictureStyleSheet(quint32 status);

    // What the Start/Stop button does, first match: recording stops; ready starts; stopped or
    // a restart offered restarts; otherwise the button is hidden.
    enum class StartStop { None, Stop, Start, Restart };
    static StartStop StartStopOf(quint32 status);
    static QString StartStopText(StartStop action);
    static QString StartStopIcon(StartStop action);
    // The start/stop command (0x0E) and its argument: 0 stops, 1 starts; -1 for None.
    static constexpr quint8 StartStopCommand = 0x0E;
    static int StartStopArgument(StartStop action);
    // The command line the button sends for the state word: ".0E00" to stop, ".0E01" to start
    // or restart, each with CR LF; empty when the button does nothing.
    static QString StartStopLine(quint32 status);

    // An alarm level was reached on the first channel, or on the second of a two-channel
    // record (bits 8 to 11 of a channel's alarm word).
    static bool InAlarm(quint16 firstAlarmWord, quint16 secondAlarmWord, quint32 channelCount);
};
