#pragma once

#include "presentation/reporttable.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/channelconfigblock.h"
#include "pdf/pdfmarkup.h"
#include "pdf/reportrows.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The boxes of the two-channel p1 reports (p1LcdRi, p1Ri): their headers share the fields and
// their boxes the layout, so one routine reads both; the families hand in what differs (device
// type, battery steps, date forms, the values' texts).
class DualChannelRows
{
    Q_DECLARE_TR_FUNCTIONS(CPdf)

public:
    static QString ClockText(BcdDateTime bcd, const QString& format)
    {
        return CBcdDateTime::Bcd2DateTime(bcd).toString(format);
    }

    // A p1Ri-family logger calibrated in the maker's chamber (the record's device name): not a
    // nanoK, a VintorRi or the bare "p1", and no statement-of-accuracy mode.
    template <class Block>
    static bool P1RiChamberCalibrated(const QString& deviceName, const Block& h)
    {
        return !deviceName.startsWith(QLatin1String("nano")) && !deviceName.startsWith(QLatin1String("VintorRi"))
            && deviceName != QLatin1String("p1")
            && !(h.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement);
    }

    // What "Specification & Configuration" takes besides the header.
    struct Specification
    {
        bool userAdmin = false;
        bool celsius = true;
        bool secondPage = false; // an unlimited trip count reads "Multiple" there
        QString deviceType;
        QString tripDurationText;
        int modelCode = 0; // the battery's level rule
        QString minutesFormat = QStringLiteral("dd/MM/yy hh:mm");
        QString samplesText; // "Total Records:"
    };

    template <class Block>
    static QStringList SpecificationRows(const Block& h, const Specification& s)
    {
        const auto SpacedRow = &ReportRows::SpacedRow;
        const auto c = h.Channel();
        const QString notSet = tr("Parameter not set");
        QStringList rows;
        rows << SpacedRow(tr("Device Name:"), 2, PdfMarkup::Literal(h.DeviceName()));
        if (!s.userAdmin)
            rows << SpacedRow(tr("Device Type:"), 2, s.deviceType);
        rows << SpacedRow(tr("Serial Number:"), 2, PdfMarkup::Literal(h.Serial()));
        rows << SpacedRow(tr("Time Zone"), 3, ReportRows::ZoneText(h.GmtCode()));
        rows << SpacedRow(tr("Firmware Version:"), 1,
                          ReportRows::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision()));
        rows << SpacedRow(tr("Software Version:"), 1, QString::fromLatin1(PemtoVersion));
        rows << SpacedRow(tr("Trip Number:"), 2, QString::number(h.CurrentTrip()));
        if (h.MaxTrip() != Block::kUnlimitedTrips || s.secondPage)
            rows << SpacedRow(tr("Trips Remaining:"), 2, ReportTable::TripsRemainingText(h.MaxTrip(), h.CurrentTrip()));
        else
            rows << SpacedRow(tr("Conf. Trip Dur.:"), 2, s.tripDurationText);
        rows << SpacedRow(tr("Temp. Unit:"), 3, s.celsius ? tr("Celsius") : tr("Fahrenheit"));
        if (!s.userAdmin)
            rows << SpacedRow(tr("Temp. Range:"), 2, ReportRows::RangeText(c.RangeMin(), c.RangeMax(), s.celsius));
        rows << SpacedRow(tr("Battery:"), 3, ReportTable::BatteryText(s.modelCode, h.VBatt()));
        rows << SpacedRow(tr("Total Records:"), 2, s.samplesText);
        rows << SpacedRow(tr("Sampling Rate:"), 2, ValueFormat::FormatElapsedSeconds(h.Interval()));
        rows << SpacedRow(tr("Start Delay:"), 2, ValueFormat::FormatElapsedSeconds(h.StartDelay()));
        rows << SpacedRow(tr("Start Time:"), 3,
                          h.StatusBit(Block::kStatusStartTimeMode) ? ClockText(h.StartTime(), s.minutesFormat) : notSet);
        rows << SpacedRow(tr("Stop Time:"), 3,
                          h.StatusBit(Block::kStatusStopTimeMode) ? ClockText(h.StopTime(), s.minutesFormat) : notSet);
        if (s.userAdmin) {
            const QString date = ReportRows::ConfigDateText(qint8(h.template U8<Block::kConfigDate>()),
                                                            qint8(h.template U8<Block::kConfigDate + 1>()),
                                                            qint8(h.template U8<Block::kConfigDate + 2>()));
            if (!date.isEmpty()) {
                rows << SpacedRow(tr("Configured by:"), 1, PdfMarkup::Literal(h.Name1()));
                rows << SpacedRow(tr("Configured on:"), 1, date);
            }
        }
        return rows;
    }

    // The texts of the statistics box that do not depend on the channel's unit.
    struct Statistics
    {
        QString status;
        QString tripDuration;
        QString withinSpec;
        QString started;
        QString stopped;
        QString memory;
        QString startCause;
        QString stopCause;
        QString bookmarks;
    };

    // span: the recording's times; readings: the channel's real readings (the time within spec
    // counts no missing reading); bookmarks: those of the recording as decoded; clock: the format
    // of the first and last sample.
    template <class Block>
    static Statistics StatisticsTexts(const Block& h, ConstChannelConfigBlock c, const ReportLogger::Span& span,
                                      qint64 readings, int bookmarks, const QString& clock)
    {
        Statistics t;
        t.tripDuration = ReportRows::TripDurationText(span);
        t.withinSpec = ReportRows::WithinSpecText(span, readings, c);
        if (h.NbRecords() != 0) {
            t.started = ReportRows::SampleTimeText(span.started, clock);
            t.stopped = ReportRows::SampleTimeText(span.stopped, clock);
        }
        t.memory = ReportRows::MemoryText(h.NbRecords(), h.NbRecordsMax());
        const quint8 status = h.StatusByte(0);
        const quint8 causes = h.StatusByte(2);
        t.status = ReportRows::StatusText(status);
        t.startCause = ReportRows::StartCauseText(causes);
        t.stopCause = ReportRows::StopCauseText(status, causes);
        t.bookmarks = QString::number(bookmarks);
        return t;
    }

    // The first four rows of a temperature channel: maximum, minimum, average and mean kinetic
    // temperature beside status, trip duration, time within spec and the started time.
    static QStringList TemperatureRows(const Statistics& t, const QString& max, const QString& min,
                                       const QString& avg, const QString& mkt)
    {
        const auto SpacedRow4 = &ReportRows::SpacedRow4;
        return {
            SpacedRow4(tr("Maximum Temperature:"), 1, max, tr("Status:"), 5, t.status),
            SpacedRow4(tr("Minimum Temperature:"), 1, min, tr("Trip Duration:"), 3, t.tripDuration),
            SpacedRow4(tr("Average Temperature:"), 1, avg, tr("Time within Spec:"), 2, t.withinSpec),
            SpacedRow4(tr("Mean Kinetic Temp:"), 2, mkt, tr("Started Time:"), 3, t.started),
        };
    }

    // The six rows of a temperature channel with bookmarks (the calibration row follows).
    static QStringList TemperatureRowsWithBookmarks(const Statistics& t, const QString& max, const QString& min,
                                                    const QString& avg, const QString& mkt)
    {
        const auto SpacedRow4 = &ReportRows::SpacedRow4;
        return TemperatureRows(t, max, min, avg, mkt)
            << SpacedRow4(tr("Active Bookmarks:"), 2, t.bookmarks, tr("Stopped Time:"), 3, t.stopped)
            << SpacedRow4(tr("Started by:"), 4, t.startCause, tr("Memory Used:"), 3, t.memory);
    }

    // The six rows of a humidity channel (values with "%").
    static QStringList HumidityRows(const Statistics& t, const QString& max, const QString& min, const QString& avg)
    {
        const auto SpacedRow4 = &ReportRows::SpacedRow4;
        return {
            SpacedRow4(tr("Maximum Humidity:"), 1, max, tr("Status:"), 5, t.status),
            SpacedRow4(tr("Minimum Humidity:"), 1, min, tr("Trip Duration:"), 3, t.tripDuration),
            SpacedRow4(tr("Average Humidity:"), 1, avg, tr("Time within Spec:"), 2, t.withinSpec),
            SpacedRow4(tr("Active Bookmarks:"), 1, t.bookmarks, tr("Started Time:"), 3, t.started),
            SpacedRow4(tr("Started by:"), 2, t.startCause, tr("Stopped Time:"), 3, t.stopped),
            SpacedRow4(tr("Stopped by:"), 4, t.stopCause, tr("Memory Used:"), 3, t.memory),
        };
    }
};
