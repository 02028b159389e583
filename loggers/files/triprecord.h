#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>

// One trip of a trip-mode recording: the records between a logger's trip start and trip end. The
// trip's readings are records startIndex to stopIndex of the recording, which a record shows
// as a cut of every channel.
struct TripRecord
{
    qint32 number = 0;      // the trip's number in the recording: 1 for the first recorded
    qint32 startIndex = 0;  // record index of the trip's first value
    qint32 stopIndex = 0;   // record index after the trip's last value
    double startSecs = 0;   // time of the first value, seconds since the epoch
    double stopSecs = 0;    // time of the trip's last value
    QDateTime startTime;
    QDateTime stopTime;
    double mkt = 0;         // degrees Celsius
    qint32 count = 0;       // values of the trip, set when the trip is selected
    qint32 alarmState = 0;  // alarmConfig (low byte) and alarmStatus (high byte) after selection
    double maxValue = 0;    // maximum, average and minimum in the unit of the value list
    double avgValue = 0;
    double minValue = 0;
    qint32 maxIndex = -1;   // positions within the trip; -1 = no value
    qint32 minIndex = -1;
};
