#pragma once

#include "loggers/headers/loggerinternalstruct.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

// Alarm settings and counters of one channel as the logger stores them.
struct AlarmChannel
{
    qint16 rangeLow = 0;
    qint16 rangeHigh = 0;
    double limits[4] = { 0, 0, 0, 0 };   // HH, H, L, LL (stored value / 100)
    qint32 counters[4] = { 0, 0, 0, 0 }; // same order
    quint16 levelFlags = 0;              // bit 0 HH, 1 H, 2 L, 3 LL enabled; high byte: status bits
};

// Statistics of one value channel as the logger models compute them while decoding, and the
// zoom statistics over the visible range. Every field is in the unit of the value list it
// describes: a temperature in the display unit chosen by modeCelsius when the list was filled
// (degrees Celsius or Fahrenheit, as the list holds it), humidity in percent, light and the
// readings of raw-data mode in counts. The mean kinetic temperature, worked out in degrees
// Celsius, is kept converted the same way. Nobody converts them again when showing them.
struct ChannelStats
{
    double maximum = 0;
    double average = 0;
    double minimum = 0;
    double mkt = 0;
};

// Record indexes of a channel's highest and lowest value in its value list; -1 for none (no
// value counted, or none in the visible range).
struct ExtremeIndex
{
    qint32 maximum = -1;
    qint32 minimum = -1;
};

// One open logger or opened data file. Copies share the sample lists (implicit sharing) and the
// model pointer; the record never owns the model object, the application object does.
struct LoggerEntry
{
    LoggerInternalStruct m_loggerInternalStruct {};
    // The model object of whatever model (p2 included); null when the record has none. The
    // models stand above this folder, so the record holds it untyped: CLoggerModel::Of(record)
    // gives it as a model.
    QObject* m_model = nullptr;
    QList<QList<double>> m_times;  // per channel, seconds since 1970-01-01 UTC
    QList<QList<double>> m_values; // per channel
    // Seconds between two samples as decoded (records that carry a light word lie two intervals
    // apart); 0 before a decoding. loggers/recordtimes.h reads the times.
    quint32 m_sampleSpacing = 0;
    QList<double> m_tripOfSample;
    QList<int> m_channelKinds;
    bool m_connected = false;
    // Statistics of value lists 0 to 2, in the units stated at ChannelStats.
    ChannelStats m_stats[3];
    double m_average4 = 0;
    ExtremeIndex m_extremeIndex[4];
    quint16 m_modelMarker = 0;
    quint16 m_modelCode = 0;
    QString m_messageName;
    QString m_serial;
    QString m_deviceName;
    QString m_description;
    QString m_password;
    quint16 m_firmwareVersion = 0;
    qint32 m_currentTrip = 0;
    qint32 m_maxTrip = 0;
    quint32 m_interval = 0;
    bool m_channelPresent[8] = {};
    quint8 m_markerCount = 0;
    quint16 m_markers[8] = {};
    quint32 m_optionBits = 0;
    AlarmChannel m_alarm[4];
    QDateTime m_startTime;
    qint32 m_rangeLow = 0;
    qint32 m_rangeHigh = 0;
    qint32 m_rangeLow2 = 0;
    qint32 m_rangeHigh2 = 0;
    bool m_dropMark = false;
    quint32 m_recordCount = 0;
    quint32 m_channelCount = 0;
    QString m_filePath;
    QDateTime m_downloadTime;
    qint32 m_selectedChild = -1;

    void SetModel(QObject* model) { m_model = model; }
    // The model object as its own class, for what only that model answers; null when the record
    // holds another model or none. T must be declared in full where this is used.
    template <class T>
    T* ModelAs() const
    {
        return qobject_cast<T*>(m_model);
    }
};
