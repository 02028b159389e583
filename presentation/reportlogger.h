#pragma once

#include "loggers/headers/loggerentry.h"
#include "loggers/channelstatistics.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

class CLoggerModel;
struct AppSettings;

#include <QDate>
#include <QDateTime>
#include <QString>

// One selected logger as the report table reads it: its record and the header of its own model
// object, chosen by its own model code. A record of a model the table does not list (p2), or
// whose model object is missing, has code 0 and reads as empty: nothing is ever read through a
// model object the record does not hold.
class ReportLogger
{
public:
    enum Code : int { Other = 0, P1Ri = 16, P1Lcd = 17, P1LcdRi = 18, Tuvo = 33 };

    explicit ReportLogger(const LoggerEntry& entry);

    const LoggerEntry& Entry() const { return *m_entry; }
    int ModelCode() const { return m_code; }
    bool IsListed() const { return m_code != Other; }

    // Channels. HasHumidity and HasLight are the header's channel bits (status byte 11 bits 2
    // and 3); SecondSensorOn the ambient sensor of a high-temperature p1Ri.
    bool HasHumidity() const;
    bool HasLight() const;
    bool SecondSensorOn() const;
    // The logger's second value column: 1 humidity, second sensor or external probe (value list
    // 1 into channel 1, or channel 3 for a box logger); 2 light (value list 1 into channel 2);
    // 0 none. A p1LcdRi with humidity and light lists its humidity.
    int SecondGroup() const;
    // Value columns of the logger in the table: 0 for a model the table does not list, else 1
    // or 2.
    int Columns() const;

    // Header fields (0 or empty for an unlisted record).
    QString DeviceName() const;
    QString Serial() const;
    QString Description() const; // p1LcdRi and p1Ri only
    quint8 FirmwareMajor() const;
    quint8 FirmwareMinor() const;
    char FirmwareSuffix() const;
    quint16 TripNumber() const;
    quint16 TripLimit() const;
    quint32 Status() const; // bytes 8 to 11: state, unit flags, causes, channel bits
    quint32 Interval() const;
    quint32 StartDelay() const;
    quint32 ProgrammedLength() const; // box logger only: samples to record
    QDateTime RecordingStart() const; // header byte 48, local time
    QDateTime RecordingStop() const;  // header byte 56
    quint16 RecNb() const;            // values recorded, every channel together
    quint8 SensorByte() const;        // p1Ri only
    quint8 SensorOptions() const;     // p1Ri only: the second sensor byte
    qint16 TempRangeLow() const;
    qint16 TempRangeHigh() const;
    qint16 HumRangeLow() const;   // p1LcdRi and p1Ri
    qint16 HumRangeHigh() const;
    qint16 LightRangeLow() const; // p1LcdRi
    qint16 LightRangeHigh() const;
    quint8 OptionByte() const;     // first channel's enable byte (p1LcdRi and p1Ri)
    bool RawValues() const;        // the logger stores unconverted readings
    quint8 CalDueYearByte() const; // p1LcdRi and p1Ri
    QDate CalDue() const;          // invalid when the bytes make no date
    quint8 ZoneByte() const;
    quint16 Battery() const; // hundredths of a volt

    // Channel blocks: the first channel, the second (humidity, or the ambient sensor of a
    // high-temperature p1Ri) and the light channel of a p1LcdRi. A block the logger's header
    // does not hold reads as zeros.
    ConstChannelConfigBlock TempChannel() const;
    ConstChannelConfigBlock HumChannel() const;
    ConstChannelConfigBlock LightChannel() const;
    // A p1Ri of the high-temperature family (by its device name), whatever its second sensor.
    bool IsHighTemperature() const;
    quint8 RecState() const { return quint8(Status()); }        // header byte 8
    quint8 StartStopCause() const { return quint8(Status() >> 16); } // header byte 10
    quint16 RecMax() const;
    quint8 Bookmarks() const;
    // Box logger only: the external sensor's serial ("%08X%08X" of its high word, then its low
    // word, as the logger's own report prints it), the three bytes of the calibration and due
    // dates as stored, running time in minutes.
    QString SensorSerialText() const;
    quint8 CalDateByte(int i) const;
    quint8 CalDueByte(int i) const;
    qint32 Odometer() const;
    // When the data was read from the logger (or the time a saved copy keeps), from the model.
    QDateTime DownloadTime() const;
    // F0 lethality of the recording in seconds (p1LcdRi and p1Ri; 0 for the others).
    double F0Seconds() const;

    // The unit of the record's value list channel (0 first, 1 second): a temperature in the
    // unit the lists were decoded in, or counts (humidity, light, and the raw counts of
    // raw-data mode).
    ChannelStatistics::Unit ListUnit(int channel, bool celsius) const;
    // What makes a value of that list a reading: its unit and the logger's missing-reading
    // marks (the probe's mark by the device name), as every surface counts and shows them.
    ChannelStatistics::ReadingRule Rule(int channel, bool celsius) const;
    // Sample times of the recording: the values the header counts over the values each sample
    // time stores (p1LcdRi, p1Ri); a p1Lcd or box logger stores one per sample time.
    qint64 Samples() const;
    // The statistics of the record's value list channel over its samples: the recording as it
    // was decoded (cut to its reassessment window, or the trip selected), whatever the graph
    // shows.
    ChannelStatistics::Result Statistics(int channel, const AppSettings& settings) const;

    // A channel's figures as the Summary section and the summary reports show them, in the unit
    // shown (the display unit for a temperature, percent, lux): worked out from the readings; a
    // logger that stores raw counts (raw-data mode) has them worked out from its words as it
    // stored them, every bit of each, and shown without a unit.
    struct Figures
    {
        bool present = false; // a reading
        bool counts = false;  // raw counts: no unit
        // The unit a figure is shown with.
        QString Unit(const QString& unit) const { return counts ? QString() : unit; }
        double maximum = 0;
        double minimum = 0;
        double average = 0;
        bool hasMkt = false;
        double mktCelsius = 0;
        qint64 readings = 0; // real readings of the recording
    };
    Figures ChannelFigures(int channel, const AppSettings& settings) const;
    // Readings within limits (neither above H nor below L, less one), from the first channel's
    // readings and its block's counters.
    qint64 WithinLimitsReadings(const Figures& first) const;

    // The recording's times as every surface shows them (loggers/recordtimes.h): the samples
    // decoded, the first and the last one's time (the header's start and stop where nothing was
    // decoded), the duration from the first to the last, and the seconds one reading stands for.
    struct Span
    {
        qint64 samples = 0;
        QDateTime started;
        QDateTime stopped;
        qint64 seconds = 0;
        qint64 spacing = 0;
        // The time beyond a level of the readings counted beyond it, never longer than the
        // recording (ChannelStatistics::BeyondSeconds), and the readings it stands for.
        qint64 Beyond(qint64 readings) const;
        qint64 BeyondReadings(qint64 readings) const;
    };
    Span TimeSpan() const;

private:
    template <typename R, typename F>
    R Read(F read) const;
    // The record's model object while the table lists it; null otherwise.
    const CLoggerModel* Model() const;

    const LoggerEntry* m_entry;
    int m_code = Other;
    const P1LcdConfigBlock* m_p1Lcd = nullptr;
    const P1LcdRiConfigBlock* m_p1LcdRi = nullptr;
    const P1RiConfigBlock* m_p1Ri = nullptr;
    const TuvoConfigBlock* m_tuvo = nullptr;
};
