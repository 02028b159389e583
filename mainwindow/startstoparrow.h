#pragma once

#include <QString>

#include <optional>

// The picture beside the start and stop options of the configuration tab: an arrow from the
// chosen start modes to the chosen stop mode, for example "confArrow_H_M.png" for a start at a
// time and a stop after a delay.
class StartStopArrow
{
public:
    struct Options
    {
        bool startTime = false;
        bool startDelay = false;
        bool startTemp = false;
        bool stopTime = false;
        bool stopDelay = false;
    };

    // The picture's file name under ":/Pictures/", or empty when the options make none:
    // start part H (time), M (delay), T (temperature) in this order, stop part H or M when
    // exactly one stop option is chosen.
    static QString PictureName(const Options& options);

    // The style sheet the label takes: the picture; the empty sheet when neither a start time
    // nor a start delay is chosen and no picture applies; nothing (the label keeps its picture)
    // otherwise.
    static std::optional<QString> StyleSheet(const Options& options);
};
