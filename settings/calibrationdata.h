#pragma once

#include <QDate>
#include <QString>

// Calibration points of one channel: the reference and logger values of each point, the
// polynomial coefficients the logger applies and the result of the adjustment per point.
// Calibration files carry entries 0 to 6 only.
struct CalPointSet
{
    static constexpr int Size = 32;

    qint32 nbPoint = 0;
    double ref[Size] = {};
    double logg[Size] = {};
    double coeff[Size] = {};
    double adj[Size] = {};
    double newErr[Size] = {};
    double newVal[Size] = {};
};

// Humidity points: a straight-line correction with the two coefficients C0 and C1.
struct CalHumSet
{
    static constexpr int Size = 32;

    qint32 nbPoint = 0;
    double ref[Size] = {};
    double logg[Size] = {};
    double coeff[2] = {};
    double adj[Size] = {};
    double newErr[Size] = {};
    double newVal[Size] = {};
};

// Reference table of the RTD model; nbPoint is the count as read and may exceed Size.
struct CalTable
{
    static constexpr int Size = 32;

    qint32 nbPoint = 0;
    double ref[Size] = {};
    double logg[Size] = {};
};

// The calibration of the current sensor. Held in memory only: it is never kept in the
// settings store and starts empty at each run.
struct CalibrationData
{
    QString calFileName; // where the record came from; empty: nothing to set into a logger
    QString sensorId;
    QDate calDate;       // invalid when not set
    QDate calDue;        // invalid when not set
    CalPointSet temperature;
    CalTable calTable;
    CalPointSet temperatureHT;
    CalPointSet ambient;
    CalHumSet humidity;
};
