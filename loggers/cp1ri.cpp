#include "loggers/cp1ri.h"

#include "app/loggerentry.h"
#include "loggers/cbcddatetime.h"
#include "loggers/loggerentryfill.h"

#include <algorithm>
#include <iterator>

namespace {
const CLoggerModel::LabelRule kLabels[] = {
    { "p1Ri", "*.pmd", ".PMD" },
    { "wd1Ri", "*.rmd", ".RMD" },
    { "Wd1Ri", "*.rmd", ".RMD" },
    { "VintorRi", "*.pmd", ".PMD" },
    { "p1HT", "*.pmd", ".PMD" },
    { "wd1HT", "*.rmd", ".RMD" },
    { "Wd1HT", "*.rmd", ".RMD" },
    { "VintorHT", "*.pmd", ".PMD" },
};

using Block = P1RiConfigBlock;
} // namespace

Cp1Ri::Cp1Ri(CMainApp* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1Ri::~Cp1Ri() = default;

bool Cp1Ri::FindLogger()
{
    return FindLoggerByLabel(kLabels, int(std::size(kLabels)));
}

bool Cp1Ri::ReadLoggerFile(const QString& path)
{
    QByteArray raw;
    if (!ReadDataFile(path, true, kHeaderSize, &raw))
        return false;
    m_raw = raw;
    CopyHeader(m_raw, Pemto.raw, kHeaderSize);
    ComputeStopTime();
    // Early loggers were serialised "LS..."; the same loggers are known as "1M..." today.
    if (Pemto.U8<Block::kSerial>() == 'L' && Pemto.U8<Block::kSerial + 1>() == 'S') {
        Pemto.SetU8<Block::kSerial>('1');
        Pemto.SetU8<Block::kSerial + 1>('M');
    }
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.ClearReassessment();
    m_downloadTime = QDateTime::currentDateTime();
    ComputeBatteryLevel();
    return true;
}

void Cp1Ri::ComputeStopTime()
{
    if (Pemto.NbRecords() == 0)
        return;
    // A stopped logger keeps the stop time it wrote, if it wrote one.
    if (Pemto.StatusBit(Block::kStatusStopped)
        && CBcdDateTime::Bcd2DateTime(Pemto.RecStopTime()).isValid())
        return;
    const bool temperatureOnly =
        Pemto.StatusBit(Block::kStatusIntTemp) || Pemto.StatusBit(Block::kStatusExtTemp);
    const int perRecord = !temperatureOnly && Pemto.StatusBit(Block::kStatusIntHum) ? 2 : 1;
    // Fewer values than one record still make no negative duration.
    const qint64 records = Pemto.NbRecords() / perRecord;
    const qint64 seconds = std::max<qint64>(records - 1, 0) * qint64(Pemto.Interval());
    const QDateTime start = CBcdDateTime::Bcd2DateTime(Pemto.RecStartTime());
    Pemto.SetRecStopTime(CBcdDateTime::DateTime2Bcd(start.addSecs(seconds)));
}

void Cp1Ri::ComputeBatteryLevel()
{
    const int vBatt = Pemto.VBatt();
    const int consumption = Pemto.BattConsumption();
    const int voltagePart = vBatt > 250 ? 2 * vBatt - 500 : 0;
    const int consumptionPart = consumption < Block::kBattUsedUp
        ? (Block::kBattUsedUp - consumption) * 100 / 6411
        : 0;
    // A fresh battery with a high voltage would give more than 100 %.
    Pemto.SetBattLevel(quint16(std::clamp((voltagePart + consumptionPart) / 2, 0, 100)));
}

// The high-temperature kind measures the ambient temperature in its second channel when its
// second sensor byte names the STS40 sensor.
bool Cp1Ri::HighTemperatureAmbient() const
{
    return Pemto.IsHighTemperature() && (Pemto.IntHumSensorType() & Block::kSensorSts40);
}

// Values per record: from the channel bits, and for the high-temperature kind and the
// hardware-6 generation from the sensor bytes. Never 0.
int Cp1Ri::ChannelCount() const
{
    int count = Pemto.StatusBit(Block::kStatusIntTemp) ? 1
        : Pemto.StatusBit(Block::kStatusIntHum)        ? 2
        : Pemto.StatusBit(Block::kStatusSingleValue)   ? 1
                                                       : 0;
    if (Pemto.IsHighTemperature()) {
        if (Pemto.SensorType() & Block::kSensorSts40)
            count = 1;
        if (Pemto.IntHumSensorType() & Block::kSensorSts40)
            ++count;
    } else if (Pemto.HardwareVersion() >= 6
               && (Pemto.SensorType() & (Block::kSensorSts40 | Block::kSensorSht40))) {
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
    FillRange(header.IntHum(), entry.m_rangeLow2, entry.m_rangeHigh2, entry.m_alarm[SecondChannel]);
    const bool second = Pemto.StatusBit(Block::kStatusIntHum) || HighTemperatureAmbient();
    if (second)
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
    entry.m_channelPresent[1] = second;
}
