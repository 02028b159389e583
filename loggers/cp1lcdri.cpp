/*
 * Loads a data file into the header Pemto, adjusts that header in memory and fills logger entries
 * from it. ReadLoggerFile drives the work: once the file is loaded it resets the reassessment
 * window, completes the stop time, drops an invalid calibration, adapts older names and sensor
 * flags and stores the battery level. FillLoggerEntry and FillAlarmInfo take their values from
 * Pemto, so a successful load must come first.
 */
#include "loggers/cp1lcdri.h"

#include "app/loggerentry.h"
#include "loggers/loggerentryfill.h"

#include <QDebug>

#include <cstring>

namespace {
const CLoggerModel::LabelRule kLabels[] = {
    { "p1LcdRi", "*.pmd", ".PMD" },
    { "duraZi", "*.pmd", ".PMD" },
    { "wd1LcdRi", "*.rmd", ".RMD" },
    { "Vintor-R", "*.pmd", ".PMD" },
};

using Block = P1LcdRiConfigBlock;
} // namespace

Cp1LcdRi::Cp1LcdRi(CMainApp* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1LcdRi::~Cp1LcdRi() = default;

bool Cp1LcdRi::FindLogger()
{
    return FindLoggerByLabel(kLabels);
}

bool Cp1LcdRi::ReadLoggerFile(const QString& path)
{
    // After a failed load the function stops here and does not reset the download time or the
    // graph notes.
    if (!LoadDataFile(path, true, Pemto.raw, kHeaderSize))
        return false;
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.SetReassessmentStart(0);
    Pemto.SetReassessmentStop(0);
    m_downloadTime = QDateTime::currentDateTime();
    ComputeStopTime();
    CheckCalibration();
    ApplySmallLoggerNames();
    DebugHeader();
    ComputeBatteryLevel();
    m_graphNoteCount = 0;
    m_graphNoteTexts.clear();
    m_graphNoteX.clear();
    m_graphNoteY.clear();
    return true;
}

// A calibration marked in use whose first coefficient is 100 or more cannot be right: it is
// dropped from the copy in memory (both channels), as clearing a calibration does.
void Cp1LcdRi::CheckCalibration()
{
    if (!Pemto.CalibrationInvalid())
        return;
    ChannelConfigBlock temperature = Pemto.Channel();
    temperature.SetAlarmConfig(
        quint8(temperature.AlarmConfig() & ~ChannelConfigBlock::kConfigCalSizeBit2));
    // The mask 0x4F clears bits 4, 5 and 7 and keeps the others: 0xB3 becomes 0x03.
    temperature.SetAlarmStatus(quint8(temperature.AlarmStatus() & 0x4F));
    for (int i = 0; i < Block::kCalibCoefCount; ++i)
        Pemto.SetCalibCoef(i, 0.0f);
    ChannelConfigBlock humidity = Pemto.IntHum();
    humidity.SetAlarmStatus(quint8(humidity.AlarmStatus() & ~ChannelConfigBlock::kStatusCalibrated));
    for (int i = 0; i < Block::kIntHumCalibCoefCount; ++i)
        Pemto.SetIntHumCalibCoef(i, 0.0f);
}

// The small loggers report their names and sensor flags in an older form.
void Cp1LcdRi::ApplySmallLoggerNames()
{
    const QString name = Pemto.DeviceName();
    const bool smallName = name == QLatin1String("nano KE") || name == QLatin1String("nano K1");
    // Below hardware version 5 the sensor type is set to 1, whatever flags it held. Otherwise only
    // the internal NTC flag is exchanged for the external one, and the other flags stay.
    if (Pemto.HardwareVersion() < 5 && smallName) {
        Pemto.SetU16<Block::kSensorType>(1);
    } else if ((Pemto.SensorType() & Block::kSensorIntNtc) && smallName) {
        const quint8 sensors = Pemto.SensorType();
        Pemto.SetSensorType(quint8((sensors & ~Block::kSensorIntNtc) | Block::kSensorExtNtc));
    }
    // The names without a space match neither case above, so such a logger keeps its internal NTC
    // flag and only has its name rewritten. If the renaming came first, the new name would match
    // and the sensor type would change too.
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
    // The array reference keeps the length, so sizeof name is 8 and not the size of a pointer: the
    // seven characters of "nano KE" plus the zero. A literal of another length does not compile.
    std::memcpy(Pemto.Region<Block::kDeviceName, sizeof name>(), name, sizeof name);
}

void Cp1LcdRi::DebugHeader() const
{
    qDebug().noquote() << QStringLiteral("strDeviceDescription: %1").arg(Pemto.Description());
    qDebug().noquote() << QStringLiteral("strName1: %1").arg(Pemto.Name1());
    // Padded to four hex digits, so 0xA3F is logged as 0A3F; the RTD values below are not padded.
    const QString vBatt = QString::number(Pemto.VBatt(), 16).toUpper();
    qDebug().noquote() << QStringLiteral("vBatt: %1").arg(vBatt.rightJustified(4, QLatin1Char('0')));
    qDebug().noquote() << QStringLiteral("RtdRef: %1").arg(QString::number(Pemto.RtdRef(), 16).toUpper());
    qDebug().noquote() << QStringLiteral("RtdCur: %1").arg(QString::number(Pemto.RtdCur(), 16).toUpper());
    qDebug().noquote() << QStringLiteral("nbReset: %1").arg(Pemto.NbReset());
    qDebug().noquote() << QStringLiteral("Pemto.status.bits.detectIntLight: %1")
                              .arg(Pemto.StatusBit(Block::kStatusIntLight) ? 1 : 0);
    qDebug().noquote() << QStringLiteral("Pemto.status2.bits.loopMode: %1")
                              .arg(Pemto.Status2Bit(Block::kStatus2LoopMode) ? 1 : 0);
    qDebug().noquote() << QStringLiteral("Pemto.status2.bits.flagLoop: %1")
                              .arg(Pemto.Status2Bit(Block::kStatus2LoopWrapped) ? 1 : 0);
    qDebug().noquote() << QStringLiteral("Pemto.recNbLoop: %1").arg(Pemto.RecNbLoop());
}

bool Cp1LcdRi::ComputeStopTime()
{
    return CompleteRecStopTime(Pemto, Pemto.ValuesPerRecord());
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
    // The second channel's range is filled whether or not humidity is recorded; its alarms need
    // the humidity status bit.
    FillRange(header.IntHum(), entry.m_rangeLow2, entry.m_rangeHigh2, entry.m_alarm[SecondChannel]);
    if (Pemto.StatusBit(Block::kStatusIntHum))
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
    // Humidity or light makes a second value list.
    entry.m_channelPresent[1] =
        Pemto.StatusBit(Block::kStatusIntHum) || Pemto.StatusBit(Block::kStatusIntLight);
}

void Cp1LcdRi::FillAlarmInfo(LoggerEntry& entry)
{
    using namespace LoggerEntryFill;
    const Block& header = Pemto;
    FillAlarms(header.Channel(), entry.m_alarm[FirstChannel]);
    // Without humidity, the second channel's alarms in the entry are left as they were.
    if (Pemto.StatusBit(Block::kStatusIntHum))
        FillAlarms(header.IntHum(), entry.m_alarm[SecondChannel]);
}
