/*
 * Holds the logger's header in Pemto and derives from it what the program shows and writes.
 * ReadLoggerFile fills that header from a data file and completes its stop time and battery level;
 * NewConfig fills it with defaults instead, and PrepareConfig readies it for programming. The
 * query methods read the same header, so their answers follow whatever was loaded or set last.
 * Status bits, sensor bytes and the hardware version together decide how many values one record
 * holds, and the trip duration depends on that count.
 */
#include "loggers/models/cp1ri.h"

#include "settings/appsettings.h"
#include "loggers/configurerules.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/loggervolumes.h"
#include "loggers/models/configheader.h"
#include "loggers/models/loggerentryfill.h"

#include <algorithm>

namespace {
using Block = P1RiConfigBlock;
} // namespace

Cp1Ri::Cp1Ri(CAppState* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1Ri::~Cp1Ri() = default;

bool Cp1Ri::FindLogger()
{
    return FindLoggerByLabel(LoggerVolumes::kP1Ri);
}

QStringList Cp1Ri::DriveLabels()
{
    return LoggerVolumes::Labels(kModelCode);
}

bool Cp1Ri::ReadLoggerFile(const QString& path)
{
    QByteArray bytes;
    // The bytes are parsed only if the file could be read; either failure gives false.
    return ReadDataFile(path, true, &bytes) && ReadLoggerFile(bytes);
}

bool Cp1Ri::ReadLoggerFile(const QByteArray& bytes)
{
    // This must come first: every step below reads or changes the header it fills. On failure none
    // of them runs.
    if (!LoadData(bytes, Pemto.raw, kHeaderSize))
        return false;
    DefaultGraphHeight(Pemto);
    ComputeStopTime();
    // Early loggers were serialised "LS..."; the same loggers are known as "1M..." today.
    if (Pemto.U8<Block::kSerial>() == 'L' && Pemto.U8<Block::kSerial + 1>() == 'S') {
        // Both letters must match, and only the header in memory changes: "LS12" becomes "1M12".
        // CalCertLink depends on this prefix when it picks a document.
        Pemto.SetU8<Block::kSerial>('1');
        Pemto.SetU8<Block::kSerial + 1>('M');
    }
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.ClearReassessment();
    // The computer's local time at parsing, not a time taken from the file.
    m_downloadTime = QDateTime::currentDateTime();
    ComputeBatteryLevel();
    return true;
}

void Cp1Ri::ComputeStopTime()
{
    // Either temperature bit outranks the humidity bit. Only humidity without them means two
    // values per record, so 100 stored values then make 50 records instead of 100.
    const bool temperatureOnly =
        Pemto.StatusBit(Block::kStatusIntTemp) || Pemto.StatusBit(Block::kStatusExtTemp);
    const int perRecord = !temperatureOnly && Pemto.StatusBit(Block::kStatusIntHum) ? 2 : 1;
    CompleteRecStopTime(Pemto, perRecord);
}

void Cp1Ri::ComputeBatteryLevel()
{
    Pemto.SetBattLevel(
        quint16(BatteryPercent(Pemto.VBatt(), Pemto.BattConsumption(), Block::kBattUsedUp)));
}

// Values per record: from the channel bits, and for the high-temperature kind and the
// hardware-6 generation from the sensor bytes. Never 0.
int Cp1Ri::ChannelCount() const
{
    // The first matching bit wins, so a header with both the temperature and the humidity bit
    // counts 1.
    int count = Pemto.StatusBit(Block::kStatusIntTemp) ? 1
        : Pemto.StatusBit(Block::kStatusIntHum)        ? 2
        : Pemto.StatusBit(Block::kStatusSingleValue)   ? 1
                                                       : 0;
    if (Pemto.IsHighTemperature()) {
        // Here a fitted first sensor replaces the count from the status bits and the second one
        // adds to it: with both STS40 bits set the result is 1 + 1 = 2.
        if (Pemto.SensorType() & Block::kSensorSts40)
            count = 1;
        if (Pemto.IntHumSensorType() & Block::kSensorSts40)
            ++count;
    } else if (Pemto.HardwareVersion() >= 6
               && (Pemto.SensorType() & (Block::kSensorSts40 | Block::kSensorSht40))) {
        // Reached only if the first sensor byte names a known sensor; otherwise the count from the
        // status bits stands.
        count = (Pemto.IntHumSensorType() & Block::kSensorSht40) ? 2 : 1;
    }
    return count == 0 ? 1 : count;
}

void Cp1Ri::FillLoggerEntry(LoggerEntry& entry)
{
    using namespace LoggerEntryFill;
    FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    FillP1(Pemto, entry);
    entry.m_channelCount = quint32(ChannelCount());
    const Block& header = Pemto;
    // The second range is copied even when there is no second channel; m_channelPresent[1] tells
    // whether it counts. Alarms are filled only for a channel that exists.
    FillRange(header.IntHum(), entry.m_rangeLow2, entry.m_rangeHigh2, entry.m_alarm[SecondChannel]);
    const bool second = Pemto.HasSecondChannel();
    if (second)
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
    entry.m_channelPresent[1] = second;
}

namespace {
using namespace ConfigConversions;

// Status bytes 8 to 11 of a new record: start-delay and stop-delay modes; the internal
// temperature sensor (humidity and temperature for the "H" models) and the stop button.
constexpr quint32 kNewStatus = 0x06u | 0x21u << 24;
// Differs from kNewStatus only in the top byte, 0x24 against 0x21.
constexpr quint32 kNewHumidityStatus = 0x06u | 0x24u << 24;
constexpr quint16 kNewCapacity = 0x31F8;
// 45568 fits only an unsigned 16-bit field; a signed one would turn it negative.
constexpr quint16 kNewLargeCapacity = 0xB200;
// Highest level first, in hundredths: 9000 is 90 on the 0 to 100 range.
constexpr qint16 kNewHumidityAlarms[4] = { 9000, 8000, 2000, 1000 };
} // namespace

void Cp1Ri::NewConfig(const QString& modelName)
{
    const bool large = modelName.contains(QLatin1String("V5"));
    // "V5" has to go before the test for a final 'H'. "p1RiHV5" gives the large capacity, the name
    // "p1RiH", unlimited trips and the humidity status; "p1" gives the small capacity and one
    // trip.
    const QString name = QString(modelName).remove(QLatin1String("V5"));
    const quint16 maxTrip = modelName.contains(QLatin1String("Ri")) ? Block::kUnlimitedTrips : quint16(1);
    const quint32 status = name.endsWith(QLatin1Char('H')) ? kNewHumidityStatus : kNewStatus;
    ConfigHeader::NewCommon(Pemto, Settings(), maxTrip, status, large ? kNewLargeCapacity : kNewCapacity);
    Pemto.SetHardwareVersion(large ? 5 : 1);
    Pemto.SetFirmwareRevision('A');
    Pemto.SetSensorType(Block::kSensorNew);
    ConfigHeader::NewChannel(Pemto.Channel(), -40, 80, ConfigHeader::kNewTemperatureLevels);
    // Written for every model, with or without humidity; the status bits decide whether the
    // channel is used.
    ConfigHeader::NewChannel(Pemto.IntHum(), 0, 100, kNewHumidityAlarms);
    // Header texts are Latin-1, as everything that reads them expects.
    Pemto.SetDeviceName(name);
}

void Cp1Ri::PrepareConfig(LoggerEntry& entry)
{
    Q_UNUSED(entry);
    const AppSettings& settings = Settings();
    ConfigHeader::PrepareCommon(Pemto, settings, pdfTemplateSize);
    ConfigHeader::ClearStatistics(Pemto.Channel());
    ConfigHeader::ClearStatistics(Pemto.IntHum());
    ConfigHeader::PrepareP1Settings(Pemto, settings);
    // Old firmware carries no polynomial of its own.
    if (Pemto.NeedsDefaultPolynomial()) {
        // The coefficients and the calibrated flag are set together, so the header marks the
        // default polynomial as in use.
        Pemto.SetCalibCoefBits(Block::kDefaultPolynomialBits);
        Pemto.Channel().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, true);
    }
    ConfigHeader::RecordUser(Pemto, settings, UserInitials());
    Pemto.SetNbReset(0);
}

// The second channel keeps its coefficients and size code: only its in-use flag goes.
void Cp1Ri::ClearCalibration()
{
    ConfigHeader::ClearFirstChannelCalibration(Pemto);
    Pemto.IntHum().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, false);
}

QString Cp1Ri::GetMaxDurationText(quint32 interval, int channels) const
{
    // Only the capacity comes from the header. Interval and channel count are the caller's, so a
    // choice not yet written to the header can be tried.
    return MaxDurationText(Pemto.NbRecordsMax(), interval, channels, Settings().language);
}

qint64 Cp1Ri::LongestRecordingSeconds(qint64 interval, int channels) const
{
    return ConfigureRules::MaxDurationSeconds(interval, Pemto.NbRecordsMax(), channels, false);
}

QString Cp1Ri::GetSensorText() const
{
    // Not translated: sensor names and figures read the same in every language.
    QString text = Pemto.DeviceName();
    const bool firstSts40 = Pemto.SensorType() & Block::kSensorSts40;
    if (Pemto.IsHighTemperature()) {
        // The high-temperature kind has its own labels and a range up to 125 degrees, and returns
        // before the lines for the other models.
        if (firstSts40)
            text += QString::fromUtf8("\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C");
        if (Pemto.IntHumSensorType() & Block::kSensorSts40)
            text += QString::fromUtf8(
                "\r\nTemperature Ambient.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C");
        return text;
    }
    // With both bits set, STS40 is the sensor named.
    if (firstSts40)
        text += QString::fromUtf8("\r\nTemperature Int.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +80\u00b0C");
    else if (Pemto.SensorType() & Block::kSensorSht40)
        text += QString::fromUtf8("\r\nTemperature Int.:\tSHT40 - Accuracy:\u00b10.2\u00b0C Range:-40 +80\u00b0C");
    if (Pemto.IntHumSensorType() & Block::kSensorSht40)
        text += QString::fromUtf8("\r\nHumidity Int.:\tSHT40 - Accuracy:\u00b11.8%R.H. Range:0 +100%");
    return text;
}

// Unlike the channel count of the record, this follows the header alone. A header that names
// no value at all counts one, as the record does: a trip duration is never written as 0 for
// whatever the page shows.
int Cp1Ri::TripValuesPerRecord() const
{
    // The header count can be 0, for instance on hardware 6 when neither tested sensor bit is set.
    return std::max(HeaderValuesPerRecord(), 1);
}

int Cp1Ri::HeaderValuesPerRecord() const
{
    const int base = Pemto.StatusBit(Block::kStatusIntTemp) || Pemto.StatusBit(Block::kStatusExtTemp) ? 1
        : Pemto.StatusBit(Block::kStatusIntHum)                                                       ? 2
        : Pemto.StatusBit(Block::kStatusSingleValue)                                                  ? 1
                                                                                                      : 0;
    const bool firstSts40 = Pemto.SensorType() & Block::kSensorSts40;
    if (Pemto.IsHighTemperature())
        return (firstSts40 ? 1 : base) + ((Pemto.IntHumSensorType() & Block::kSensorSts40) ? 1 : 0);
    // From hardware 6 on the status bits are ignored. A lone SHT40 bit in the first sensor byte
    // gives 0 here, while ChannelCount gives 1.
    if (Pemto.HardwareVersion() >= 6)
        return (Pemto.IntHumSensorType() & Block::kSensorSht40) ? 2 : firstSts40 ? 1 : 0;
    return base;
}

void Cp1Ri::SetTripDuration(qint64 seconds)
{
    // Guards the division below.
    if (Pemto.Interval() == 0)
        return;
    // The stop delay counts stored values: every interval stores one value per channel.
    const qint64 values = std::max<qint64>(seconds, 0) * TripValuesPerRecord();
    // With an interval of 300 and two values per record, 3600 seconds give 7200 / 300 = 24 values.
    // A remainder is dropped, while the text below keeps the seconds as asked.
    Pemto.SetStopDelay(quint32(values / Pemto.Interval()));
    m_tripDurationText = DurationText(seconds, Settings().language);
}

void Cp1Ri::ApplyMeasuringRange()
{
    const bool temperature = Pemto.StatusBit(Block::kStatusIntTemp);
    const bool humidity = !temperature && Pemto.StatusBit(Block::kStatusIntHum);
    if (humidity) {
        Pemto.IntHum().SetRangeMin(0);
        Pemto.IntHum().SetRangeMax(100);
    }
    // Humidity records carry a temperature too, so the first channel gets its range in that case
    // as well. Without any of these conditions the stored range stays as it is.
    if (temperature || humidity || Pemto.IsHardware6()) {
        Pemto.Channel().SetRangeMin(-40);
        Pemto.Channel().SetRangeMax(80);
    }
}

LevelRange Cp1Ri::AlarmEditorRange(bool highTemperature, bool celsius) const
{
    if (highTemperature)
        return TemperatureRange(Pemto.Channel().RangeMin(), Pemto.Channel().RangeMax(), celsius);
    // The same limits that ApplyMeasuringRange writes.
    return TemperatureRange(-40, 80, celsius);
}

DocumentLink Cp1Ri::CalCertLink() const
{
    const QString serial = Pemto.Serial();
    const QString name = Pemto.DeviceName();
    const bool statement = Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;
    // Loggers serialised "1M" from production run 133 on have a statement of their own.
    const bool oneM = serial.startsWith(QLatin1String("1M"));
    // The checks below run from special names to general ones, and the first match decides.
    const int run = DocumentLinks::SerialNumberCode(serial);
    const bool ownFrom133 = oneM && run >= 133;
    if (name == QLatin1String("nano 1 way")) {
        // A "1M" serial of run 111 or 133 gets its own statement; run 120, or another prefix, gets
        // the general one.
        if (oneM && (run < 112 || run > 132))
            return DocumentLinks::OwnStatement(serial);
        return DocumentLinks::GeneralStatement(QStringLiteral("PemtoStatementOfAccuracyNano1Way.pdf"));
    }
    // "p1RiH" needs no statement flag, "p1Ri" does; without it "p1Ri" falls through to the
    // calibration report at the end.
    if ((name == QLatin1String("p1Ri") && statement) || name == QLatin1String("p1RiH"))
        return ownFrom133 ? DocumentLinks::OwnStatement(serial) : DocumentLinks::CalibrationReport(serial);
    // Here the flag alone decides, whatever the serial's prefix or run.
    if ((name.endsWith(QLatin1String("HT")) || name == QLatin1String("KR High T")) && statement)
        return DocumentLinks::OwnStatement(serial);
    if ((name == QLatin1String("p1") || statement) && ownFrom133)
        return DocumentLinks::OwnStatement(serial);
    return DocumentLinks::CalibrationReport(serial);
}

DocumentLink Cp1Ri::QualityReportLink() const
{
    return DocumentLinks::QualityReport(Pemto.Serial());
}
