#pragma once

#include <QList>
#include <QString>

struct LoggerEntry;

// What the logger tree and the status view show of one open record, without widgets: the
// record's row with its channel (or trip) rows, the LED state of each, and the alarm words the
// status view reads. The window turns these into tree items and labels.
class LoggerView
{
public:
    // One row of the tree. The LED strip shows an alarm-state byte (bit 0 HH, 1 H, 2 L, 3 LL).
    struct Row
    {
        QString text0;        // column 0: model name, trip number or "p2"
        QString text1;        // column 1: serial or channel name
        int ledColumn = -1;   // column of the LED strip, -1 for none
        quint8 ledState = 0;
        bool checkable = false;
        bool checked = false;
    };
    struct Item
    {
        Row row;
        QList<Row> children;
    };

    // The record's row and its children. In trip mode (wynMode on and the p1LcdRi header marks
    // a trip recording) the children are the trips numbered from 1; otherwise the channels.
    static Item TreeItem(const LoggerEntry& entry, bool wynMode);
    static bool IsTripView(const LoggerEntry& entry, bool wynMode);
    // A p1Ri logger measuring a high temperature with an ambient sensor beside it; its two
    // channels are shown one at a time.
    static bool IsHighTemperature(const LoggerEntry& entry);
    // The p2 record is told by the model field of its configuration block.
    static bool IsP2(const LoggerEntry& entry);

    // Alarm word (enable bits low, reached levels and state high) of the record's first and
    // second measured channel.
    static quint16 FirstAlarmWord(const LoggerEntry& entry);
    static quint16 SecondAlarmWord(const LoggerEntry& entry);

    // The current readings of a connected logger as its command file answered them; empty
    // texts where the logger gave none.
    static QString CurrentTemperatureText(const LoggerEntry& entry);
    static QString CurrentHumidityText(const LoggerEntry& entry);
};
