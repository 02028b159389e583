#include "loggers/cp1ri.h"

#include "app/loggerentry.h"
#include "loggers/loggerentryfill.h"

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
    return FindLoggerByLabel(kLabels);
}

bool Cp1Ri::ReadLoggerFile(const QString& path)
{
    if (!LoadDataFile(path, true, Pemto.raw, kHeaderSize))
        return false;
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
    const bool second = Pemto.HasSecondChannel();
    if (second)
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
    entry.m_channelPresent[1] = second;
}

void Cp1Ri::SetGraphTempRange(int)
{
    // Filled with the PDF graph helpers; until then the axis members keep their values.
}
