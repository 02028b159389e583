#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>

// One trip of a trip-mode recording: where it lies in the whole recording, its values and,
// once it has been selected, its statistics and alarm result.
struct TripRecord
{
    qint32 startIndex = 0;  // first value of the trip in the recording
    qint32 stopIndex = 0;   // first value after the trip
    double startSecs = 0;   // time of the value at startIndex, seconds since the epoch
    double stopSecs = 0;    // time of the value at stopIndex
    QDateTime startTime;
    QDateTime stopTime;
    QList<double> times;
    QList<double> values;   // display units
    double mkt = 0;         // degrees Celsius
    qint32 count = 0;       // set when the trip is selected
    qint32 alarmState = 0;  // alarm configuration (low byte) and status (high byte) after the trip
    double maxValue = 0;
    double avgValue = 0;
    double minValue = 0;
    qint32 maxIndex = 0;
    qint32 minIndex = 0;
};
