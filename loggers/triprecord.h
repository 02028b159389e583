#pragma once

#include <QDateTime>
#include <QList>

// One trip of a p1LcdRi recording made in trip mode: the values that carry the trip bit, cut
// out of the whole recording while it is decoded.
struct TripRecord
{
    qint32 startIndex = 0; // first value of the trip in the recording
    qint32 stopIndex = 0;  // first value after the trip
    double startSecs = 0;  // seconds since the epoch
    double stopSecs = 0;
    QDateTime startTime;
    QDateTime stopTime;
    QList<double> times;
    QList<double> values;  // display units
    double mkt = 0;        // degrees Celsius
    qint32 count = 0;      // number of values of the trip
    qint32 alarmState = 0; // temperature alarmConfig (low byte) and alarmStatus (high byte)
    double maxValue = 0;
    double avgValue = 0;
    double minValue = 0;
    qint32 maxIndex = 0;
    qint32 minIndex = 0;
};
