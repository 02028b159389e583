/*
 * Handles a logger that records temperature, optionally with humidity or light, and can hold
 * several trips; Pemto, its header in memory, is the state the methods share. Reading a data file
 * fills Pemto and then corrects that copy in place: stop time, calibration, small-logger names,
 * channel bits and battery level. The fill methods copy ranges and alarms from it into a record
 * entry. For programming, NewConfig builds a header from defaults and PrepareConfig resets results
 * and applies the settings. The device name decides much of this, from channel bits to measuring
 * range and documents, so a new name has to be considered in each of those places.
 */
#include "loggers/models/cp1lcdri.h"

#include "settings/appsettings.h"
#include "loggers/configurerules.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/loggervolumes.h"
#include "loggers/models/configheader.h"
#include "loggers/models/loggerentryfill.h"


#include <algorithm>
#include <cstring>

namespace {
using Block = P1LcdRiConfigBlock;
} // namespace

Cp1LcdRi::Cp1LcdRi(CAppState* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1LcdRi::~Cp1LcdRi() = default;

bool Cp1LcdRi::FindLogger()
{
    return FindLoggerByLabel(LoggerVolumes::kP1LcdRi);
}

QStringList Cp1LcdRi::DriveLabels()
{
    return LoggerVolumes::Labels(kModelCode);
}

bool Cp1LcdRi::ReadLoggerFile(const QString& path)
{
    QByteArray bytes;
    return ReadDataFile(path, true, &bytes) && ReadLoggerFile(bytes);
}

bool Cp1LcdRi::ReadLoggerFile(const QByteArray& bytes)
{
    // All steps below read or correct the header loaded here, so a failed load leaves before any
    // of them runs.
    if (!LoadData(bytes, Pemto.raw, kHeaderSize))
        return false;
    m_loopStartMoved = false;
    DefaultGraphHeight(Pemto);
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.SetReassessmentStart(0);
    Pemto.SetReassessmentStop(0);
    m_downloadTime = QDateTime::currentDateTime();
    ComputeStopTime();
    CheckCalibration();
    ApplySmallLoggerNames();
    FollowNameKind();
    ComputeBatteryLevel();
    // The graph notes belong to the recording just replaced. The count and the three lists are
    // emptied together so that they stay in step.
    m_graphNoteCount = 0;
    m_graphNoteTexts.clear();
    m_graphNoteX.clear();
    m_graphNoteY.clear();
    return true;
}

// A calibration marked in use whose first coefficient is 100 or more cannot be right: it is
// dropped from the copy in memory (both channels).
void Cp1LcdRi::CheckCalibration()
{
    if (Pemto.CalibrationInvalid())
        ClearCalibration();
}

// Makes the channel bits of byte 11, the top byte of the status word, follow the last letter of
// the device name. The test is case-sensitive, and a name with another ending leaves the byte
// unchanged.
void Cp1LcdRi::FollowNameKind()
{
    const QString name = Pemto.DeviceName();
    quint8 b11 = Pemto.raw[11];
    // Each branch replaces only some of the low four bits and keeps the high four. H turns 0x21,
    // the byte of a new temperature record, into 0x24, the one NewConfig gives a humidity logger.
    // C turns 0x24 back into 0x21, and L turns it into 0x29. Names ending in "EL" are kept out of
    // the L case because there the letters mark a temperature range, as in ApplyMeasuringRange.
    if (name.endsWith(QLatin1Char('H')))
        b11 = quint8((b11 & 0xF4) | 0x04);
    else if (name.endsWith(QLatin1Char('C')))
        b11 = quint8((b11 & 0xF1) | 0x01);
    else if (name.endsWith(QLatin1Char('L')) && !name.endsWith(QLatin1String("EL")))
        b11 = quint8((b11 & 0xF9) | 0x09);
    Pemto.raw[11] = b11;
}

// The small loggers report their names and sensor flags in an older form.
void Cp1LcdRi::ApplySmallLoggerNames()
{
    const QString name = Pemto.DeviceName();
    // Decided before the renaming further down, so a logger that reports "nanoKE" without the
    // space gets the new name only and keeps its internal NTC flag.
    const bool smallName = name == QLatin1String("nano KE") || name == QLatin1String("nano K1");
    if (Pemto.HardwareVersion() < 5 && smallName) {
        // Replaces the whole field, so no sensor flag the logger reported survives; the branch
        // below exchanges one flag and keeps the others.
        Pemto.SetU16<Block::kSensorType>(1);
    } else if ((Pemto.SensorType() & Block::kSensorIntNtc) && smallName) {
        // Moves the NTC flag from internal to external, after which GetSensorText lists the sensor
        // as an external one.
        const quint8 sensors = Pemto.SensorType();
        Pemto.SetSensorType(quint8((sensors & ~Block::kSensorIntNtc) | Block::kSensorExtNtc));
    }
    if (Pemto.SensorType() & Block::kSensorIntNtc) {
        if (Pemto.DeviceName() == QLatin1String("nanoKE"))
            WriteSmallName("nano KE");
        if ((Pemto.SensorType() & Block::kSensorIntNtc)
            && Pemto.DeviceName() == QLatin1String("nanoK1"))
            WriteSmallName("nano K1");
    }
}

// The new name and its terminating zero only (8 bytes): the rest of the name field keeps what
// the logger wrote there.
void Cp1LcdRi::WriteSmallName(const char (&name)[8])
{
    // The parameter type fixes the size at seven characters and the zero, so a literal of another
    // length does not compile.
    std::memcpy(Pemto.Region<Block::kDeviceName, sizeof name>(), name, sizeof name);
}

bool Cp1LcdRi::ComputeStopTime()
{
    // The last record's time as the decoding gives it.
    return CompleteRecStopTime(Pemto, Pemto.ValuesPerRecord(), SampleTimeWords());
}

void Cp1LcdRi::ComputeBatteryLevel()
{
    Pemto.SetBattLevel(
        quint8(BatteryPercent(Pemto.VBatt(), Pemto.BattConsumption(), Block::kBattUsedUp)));
}

void Cp1LcdRi::FillLoggerEntry(LoggerEntry& entry)
{
    using namespace LoggerEntryFill;
    FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    FillP1(Pemto, entry);
    entry.m_channelCount = quint32(Pemto.ValuesPerRecord());
    const Block& header = Pemto;
    // The humidity range is copied whether or not humidity is recorded; its alarms only when the
    // status bit is set.
    FillRange(header.IntHum(), entry.m_rangeLow2, entry.m_rangeHigh2, entry.m_alarm[SecondChannel]);
    if (Pemto.StatusBit(Block::kStatusIntHum))
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
    FillLightAlarms(entry);
    // Humidity or light makes a second value list.
    entry.m_channelPresent[1] =
        Pemto.StatusBit(Block::kStatusIntHum) || Pemto.StatusBit(Block::kStatusIntLight);
}

// Copies the alarms again without refilling the rest of the entry. A humidity or light slot whose
// status bit is clear is left as it was, not emptied.
void Cp1LcdRi::FillAlarmInfo(LoggerEntry& entry)
{
    using namespace LoggerEntryFill;
    const Block& header = Pemto;
    FillAlarms(header.Channel(), entry.m_alarm[FirstChannel]);
    if (Pemto.StatusBit(Block::kStatusIntHum))
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
    FillLightAlarms(entry);
}

void Cp1LcdRi::FillLightAlarms(LoggerEntry& entry) const
{
    using namespace LoggerEntryFill;
    if (!Pemto.StatusBit(Block::kStatusIntLight))
        return;
    const ConstChannelConfigBlock light = Pemto.IntLight();
    // The light range has no fields of its own in the entry as the humidity range has; it goes
    // into the alarm slot itself.
    AlarmChannel& slot = entry.m_alarm[LightChannel];
    slot.rangeLow = light.RangeMin();
    slot.rangeHigh = light.RangeMax();
    FillAlarms(light, slot);
}

namespace {
using namespace ConfigConversions;

// Byte 11 of a new humidity logger: temperature and humidity sensor, stop button.
constexpr quint32 kNewHumidityByte11 = 0x24u << 24;
constexpr quint16 kNewCapacity = 0xADFF;
constexpr quint16 kNewLcdMenu = 0x23FF;
// Levels HH, H, L and LL in hundredths: 90, 80, 20 and 10 % relative humidity.
constexpr qint16 kNewHumidityAlarms[4] = { 9000, 8000, 2000, 1000 };
constexpr quint16 kConfig308Default = 3600;
constexpr qint16 kLightRangeMax = 240;
} // namespace

// Returns the index of the trip selected in the record, or -1 outside trip mode or when the
// selection does not fit m_trips. With three trips 0 to 2 pass and 3 gives -1, so the result can
// be used as an index once it is not negative.
int Cp1LcdRi::SavedTrip(const LoggerEntry& record) const
{
    if (!Pemto.Status2Bit(P1LcdRiConfigBlock::kStatus2TripMode))
        return -1;
    const int trip = record.m_selectedChild;
    return trip >= 0 && trip < m_trips.size() ? trip : -1;
}

void Cp1LcdRi::NewConfig(const QString& modelName)
{
    ConfigHeader::NewCommon(Pemto, Settings(), Block::kUnlimitedTrips, ConfigHeader::kNewStatus, kNewCapacity);
    // Only the top status byte is exchanged, from 0x21 to 0x24. The mask keeps the lower three,
    // among them the Fahrenheit bit NewCommon has just set, so this must follow that call.
    if (modelName.endsWith(QLatin1Char('H')))
        Pemto.SetStatus((Pemto.Status() & 0x00FFFFFFu) | kNewHumidityByte11);
    Pemto.SetSensorType(Block::kSensorIntSts40);
    // Ranges are whole units but levels are hundredths: 80 means 80 degrees, while a level of 3200
    // means 32.
    ConfigHeader::NewChannel(Pemto.Channel(), -40, 80, ConfigHeader::kNewTemperatureLevels);
    Pemto.SetIntHumSensorType(Block::kSensorIntSts40);
    // Filled for names without the H too; byte 11 decides whether humidity is recorded, not these
    // values.
    ConfigHeader::NewChannel(Pemto.IntHum(), 0, 100, kNewHumidityAlarms);
    Pemto.SetLcdMenu(kNewLcdMenu);
    // Header texts are Latin-1, as everything that reads them expects.
    Pemto.SetDeviceName(modelName);
}

void Cp1LcdRi::PrepareConfig(LoggerEntry& entry)
{
    const AppSettings& settings = Settings();
    ConfigHeader::PrepareCommon(Pemto, settings, pdfTemplateSize);

    // The firmware starts its statistics from the measuring range: the maximum from the range's
    // lower end and the minimum from its upper end, as whole numbers.
    ChannelConfigBlock temperature = Pemto.Channel();
    ConfigHeader::ClearStatistics(temperature);
    // Must follow ClearStatistics, which sets the same fields to 0. With a range of -40 to 80 the
    // maximum starts at -40 and the minimum at 80, so a first reading of 21 replaces both.
    // Starting from 0, a recording that stays above zero would keep 0 as its minimum.
    temperature.SetMaxValue(temperature.RangeMin());
    temperature.SetMinValue(temperature.RangeMax());
    ConfigHeader::ClearStatistics(Pemto.IntHum());

    ConfigHeader::PrepareP1Settings(Pemto, settings);
    if (Pemto.Config308() == 0)
        Pemto.SetConfig308(kConfig308Default);

    // Old firmware carries no polynomial of its own; newer hardware-1 firmware that still holds
    // ours computes with its own and must not apply ours on top.
    if (Pemto.NeedsDefaultPolynomial()) {
        Pemto.SetCalibCoefBits(Block::kDefaultPolynomialBits);
        temperature.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, true);
    }
    // On hardware 1, firmware 23 is the dividing line: from 23 on the flag is cleared if the
    // default polynomial is found, while up to 22 the flag simply follows the raw-data setting
    // below.
    const bool hardware1 = Pemto.HardwareVersion() == 1;
    if (hardware1 && Pemto.FirmwareVersion() >= 23
        && (temperature.AlarmStatus() & ChannelConfigBlock::kStatusCalibrated)
        && Pemto.CalibCoefBits(0) == Block::kDefaultPolynomialBits[0])
        temperature.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, false);
    temperature.SetStatusFlags(ChannelConfigBlock::kStatusRawData, settings.rawDataMode);
    // Comes after the other changes to this flag and overrides them: raw-data mode leaves the
    // coefficients stored but not in use.
    if (hardware1 && Pemto.FirmwareVersion() < 23)
        temperature.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, !settings.rawDataMode);

    Pemto.SetStatusBit(Block::kStatusForceLcdOn, settings.forceLcdOn);
    // For these name endings the display is forced on whatever the setting says, so this must come
    // after the line that applies the setting.
    if (NameEndsWithAny(entry.m_deviceName, { "E", "ET", "T1", "C", "TB", "-D" }))
        Pemto.SetStatusBit(Block::kStatusForceLcdOn, true);

    ConfigHeader::RecordUser(Pemto, settings, UserInitials());
    // The light range in lux, which the firmware keeps.
    Pemto.IntLight().SetRangeMin(0);
    Pemto.IntLight().SetRangeMax(kLightRangeMax);

    // Only hardware 6 with firmware 3 or later knows the alarm beep.
    quint32 status2 = Pemto.Status2() & ~(Block::kStatus2Bit3 | Block::kStatus2AlarmBeep);
    // The beep bit was cleared above, so it never lingers from an earlier configuration. Both
    // versions must reach their limit: hardware 7 with firmware 2 gets no beep.
    if (Pemto.HardwareVersion() >= 6 && Pemto.FirmwareVersion() >= 3 && (settings.loggerStatus & 0x02))
        status2 |= Block::kStatus2AlarmBeep;
    Pemto.SetStatus2(status2);
}

void Cp1LcdRi::ClearCalibration()
{
    ConfigHeader::ClearFirstChannelCalibration(Pemto);
    // The shared helper covers the first channel only, so humidity needs its own pass.
    // CheckCalibration relies on both being cleared here.
    Pemto.IntHum().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, false);
    for (int i = 0; i < Block::kIntHumCalibCoefCount; ++i)
        Pemto.SetIntHumCalibCoef(i, 0.0f);
}

void Cp1LcdRi::AppendDescription(LoggerEntry& entry, const QString& text)
{
    // Keeps what stands before the first bar, so repeated calls replace the added text instead of
    // piling it up: "Cold room|old" with "new" becomes "Cold room|new". A description without a
    // bar is kept whole.
    const QString kept = entry.m_description.section(QLatin1Char('|'), 0, 0);
    entry.m_description = kept + QLatin1Char('|') + text;
    Pemto.SetDescription(entry.m_description);
}

QString Cp1LcdRi::GetMaxDurationText(quint32 interval, int channels) const
{
    return MaxDurationText(Pemto.NbRecordsMax(), interval, channels, Settings().language);
}

qint64 Cp1LcdRi::LongestRecordingSeconds(qint64 interval, int channels) const
{
    return ConfigureRules::MaxDurationSeconds(interval, Pemto.NbRecordsMax(), channels, false);
}

QString Cp1LcdRi::GetSensorText() const
{
    struct SensorLines
    {
        quint8 bit;
        const char* lines;
    };
    // Not translated: sensor names and figures read the same in every language.
    static const SensorLines kLines[] = {
        { Block::kSensorIntSts40, "\r\nTemperature Int.:\tSTS40 - Accuracy:\u00b10.2\u00b0C\tRange:-40 +80\u00b0C" },
        { Block::kSensorExtSts40, "\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C\tRange:-40 +130\u00b0C" },
        { Block::kSensorIntSht40,
          "\r\nTemperature Int.:\tSHT40 - Accuracy:\u00b10.2\u00b0C\t\tRange:-40 +80\u00b0C"
          "\r\nHumidity Int.:\tSHT40 - Accuracy:\u00b11.8%R.H.\tRange:0 +100%" },
        { Block::kSensorIntNtc, "\r\nTemperature Int.:\tNTC - Accuracy:\u00b10.3\u00b0C\tRange:-40 +80\u00b0C" },
        { Block::kSensorExtNtc, "\r\nTemperature Ext.:\tNTC - Accuracy:\u00b10.3\u00b0C\tRange:-40 +130\u00b0C" },
        { Block::kSensorExtRtd, "\r\nTemperature Ext.:\tRTD - Accuracy:\u00b10.5\u00b0C\tRange:-200 +200\u00b0C" },
    };
    QString text = Pemto.DeviceName();
    for (const SensorLines& sensor : kLines) {
        // The flags are tested independently, so a header with several sensors gets the lines of
        // each, in table order. The lines must be read as UTF-8, or the degree and plus-minus
        // signs come out wrong.
        if (Pemto.SensorType() & sensor.bit)
            text += QString::fromUtf8(sensor.lines);
    }
    return text;
}

int Cp1LcdRi::TripValuesPerRecord() const
{
    // At least 1, because a count of 0 would turn every trip duration into a stop delay of 0.
    return std::max(Pemto.ValuesPerRecord(), 1);
}

void Cp1LcdRi::SetTripDuration(qint64 seconds)
{
    if (Pemto.Interval() == 0)
        return;
    // The stop delay counts stored values: every interval stores one value per channel.
    const qint64 values = std::max<qint64>(seconds, 0) * TripValuesPerRecord();
    // One hour at 60 s with two channels gives 7200 / 60 = 120 values. Multiplying before dividing
    // keeps part intervals: 90 s gives 180 / 60 = 3, where dividing first would give 2.
    Pemto.SetStopDelay(quint32(values / Pemto.Interval()));
    m_tripDurationText = DurationText(seconds, Settings().language);
}

void Cp1LcdRi::ApplyMeasuringRange()
{
    ChannelConfigBlock temperature = Pemto.Channel();
    if (Pemto.StatusBit(Block::kStatusIntTemp) || (Pemto.SensorType() & Block::kSensorExtSts40)) {
        const QString name = Pemto.DeviceName();
        // The default range, which the name tests below override. The last of them raises only the
        // upper limit, so a name ending in "LcdRiE" gets -40 to 130.
        qint16 low = -40;
        qint16 high = 80;
        if (name.contains(QLatin1String("LcdRiEL"))) {
            low = -90;
            high = 40;
        } else if (NameContainsAny(name, { "LcdRiC", "Vintor-D" })) {
            low = -200;
            high = 130;
        } else if (NameContainsAny(name, { "nano KC", "nano KB" })) {
            low = -200;
            high = 200;
        } else if (NameEndsWithAny(name, { "LcdRiE", "RE", "TE" })) {
            high = 130;
        }
        temperature.SetRangeMin(low);
        temperature.SetRangeMax(high);
    } else if (Pemto.StatusBit(Block::kStatusIntHum)) {
        // Reached when temperature comes from neither the internal channel nor an external STS40;
        // with the humidity bit set, both channels get fixed ranges. Without that bit the header
        // keeps its ranges.
        temperature.SetRangeMin(-40);
        temperature.SetRangeMax(80);
        Pemto.IntHum().SetRangeMin(0);
        Pemto.IntHum().SetRangeMax(100);
    }
}

// Works from the name passed in and not from Pemto, so it can be asked without a loaded header.
LevelRange Cp1LcdRi::AlarmEditorRange(const QString& deviceName, bool celsius)
{
    if (NameContainsAny(deviceName, { "LcdRiEL", "LcdRiEC" }))
        return TemperatureRange(-90, 40, celsius);
    if (NameContainsAny(deviceName, { "LcdRiC", "Vintor-D" }))
        return TemperatureRange(-200, 130, celsius);
    if (NameContainsAny(deviceName, { "nano KC", "nano KB" }))
        return TemperatureRange(-200, 200, celsius);
    if (NameEndsWithAny(deviceName, { "LcdRiE", "TE" }))
        return TemperatureRange(-40, 130, celsius);
    return TemperatureRange(-40, 80, celsius);
}

DocumentLink Cp1LcdRi::CalCertLink(const QString& recordDeviceName) const
{
    struct StatementRow
    {
        const char* deviceName;
        const char* generalStatement;
        int ownFrom; // serial number code from which a logger has a statement of its own
    };
    static const StatementRow kRows[] = {
        { "nano K", "PemtoStatementOfAccuracyNanoK.pdf", 133 },
        { "nano K1", "PemtoStatementOfAccuracyNanoK1.pdf", 133 },
        { "nano KE", "PemtoStatementOfAccuracyNanoKE.pdf", 133 },
        { "nano KC", "PemtoStatementOfAccuracyNanoK.pdf", 133 },
        { "nano KB", "PemtoStatementOfAccuracyNanoK1.pdf", 133 },
        { "nano KH", "PemtoStatementOfAccuracyNanoKH.pdf", 133 },
        { "p1LcdRi", "PemtoStatementOfAccuracy_p1LcdRi.pdf", 136 },
        { "p1LcdRiH", "PemtoStatementOfAccuracy_p1LcdRiH.pdf", 136 },
        { "p1LcdRiE", "PemtoStatementOfAccuracy_p1LcdRi.pdf", 131 },
    };
    const QString serial = Pemto.Serial();
    if (Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement) {
        for (const StatementRow& row : kRows) {
            // The whole name must match, so "nano K" does not catch "nano KE". A name missing from
            // the table ends at the calibration report even when the accuracy flag is set.
            if (recordDeviceName != QLatin1String(row.deviceName))
                continue;
            // The limit differs by row: code 135 gives a "p1LcdRi" the general statement, but a
            // "p1LcdRiE", whose limit is 131, its own.
            if (DocumentLinks::SerialNumberCode(serial) >= row.ownFrom)
                return DocumentLinks::OwnStatement(serial);
            return DocumentLinks::GeneralStatement(QString::fromLatin1(row.generalStatement));
        }
    }
    return DocumentLinks::CalibrationReport(serial);
}
