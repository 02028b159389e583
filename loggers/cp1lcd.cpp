/*
 * Loads, creates and prepares the header of a single-channel temperature logger, and derives
 * texts, limits and document links from it. The shared state is Pemto: ReadLoggerFile fills it
 * from a data file or NewConfig from defaults, and the other methods read or change it in place,
 * so one of these two has to run first. PrepareConfig then turns a header that may describe a
 * finished recording into one ready for the next, applying the application settings. Channel
 * blocks taken from Pemto are not copied back, so the code relies on their setters writing
 * straight into the header.
 */
#include "loggers/cp1lcd.h"

#include "app/appsettings.h"
#include "app/cclock.h"
#include "app/loggerentry.h"
#include "loggers/loggerentryfill.h"

#include <algorithm>

namespace {
const CLoggerModel::LabelRule kLabels[] = {
    { "p1Lcd", "*.pmd", ".PMD" },
    { "wd1Lcd", "*.rmd", ".RMD" },
    { "Wd1Lcd", "*.rmd", ".RMD" },
    { "Wd1LcdKi", "*.rmd", ".RMD" },
    { "Vintor", "*.pmd", ".PMD" },
};
} // namespace

Cp1Lcd::Cp1Lcd(CMainApp* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1Lcd::~Cp1Lcd() = default;

bool Cp1Lcd::FindLogger()
{
    return FindLoggerByLabel(kLabels);
}

bool Cp1Lcd::ReadLoggerFile(const QString& path)
{
    if (!LoadDataFile(path, true, Pemto.raw, kHeaderSize))
        return false;
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.ClearReassessment();
    // Set only after a successful load; a failed one returns before the window and this time are
    // touched.
    m_downloadTime = QDateTime::currentDateTime();
    return true;
}

void Cp1Lcd::FillLoggerEntry(LoggerEntry& entry)
{
    LoggerEntryFill::FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    LoggerEntryFill::FillP1(Pemto, entry);
    // Set after both helpers, so the single channel stands whatever they filled in.
    entry.m_channelCount = 1;
    entry.m_channelPresent[1] = false;
}

namespace {
using Block = P1LcdConfigBlock;
using namespace ConfigConversions;

// Status bytes 8 to 11 of a new record: start-delay and stop-delay modes, byte 9 bit 5, the
// internal temperature channel and the stop button.
constexpr quint32 kNewStatus = 0x06u | 0x20u << 8 | 0x21u << 24;
// At one record a minute this memory lasts 20216 x 60 = 1212960 s, about 14 days.
constexpr quint16 kNewCapacity = 20216;
constexpr quint32 kNewInterval = 60;
// Hundredths of a degree Celsius in the order HH, H, L, LL: 32, 30, 20 and 18 degrees.
constexpr qint16 kNewAlarms[4] = { 3200, 3000, 2000, 1800 };
} // namespace

void Cp1Lcd::NewConfig()
{
    const AppSettings& settings = Settings();
    // Clearing has to come first, as it would wipe the values set below.
    Pemto.Clear();
    Pemto.SetMarker(Block::kMarkerValue);
    Pemto.SetDeviceCode(kModelCode);
    Pemto.SetHardwareVersion(1);
    Pemto.SetFirmwareVersion(1);
    Pemto.SetCurrentTrip(0);
    Pemto.SetMaxTrip(1);
    Pemto.SetStatus(kNewStatus);
    // SetStatus replaces the whole status word, so the unit bit has to follow it.
    Pemto.SetStatusBit(Block::kStatusFahrenheit, !settings.modeCelsius);
    Pemto.SetInterval(kNewInterval);
    Pemto.SetMktActivationEnergy(float(settings.mktActivationEvergy));
    Pemto.SetNbRecordsMax(kNewCapacity);
    Pemto.SetConfig68(1);

    ChannelConfigBlock channel = Pemto.Channel();
    channel.SetRangeMin(Block::kRangeMin);
    channel.SetRangeMax(Block::kRangeMax);
    for (int level = 0; level < 4; ++level) {
        channel.SetAlarm(level, kNewAlarms[level]);
        // Delays count sampling intervals: 1 means 60 s at the new record's interval.
        channel.SetDelay(level, 1);
        channel.SetTotalDelay(level, 1);
    }
    channel.SetAlarmConfig(ChannelConfigBlock::kConfigAlways);

    Pemto.SetDeviceName(QStringLiteral("p1LcdKi"));
    Pemto.SetSerial(QStringLiteral("00000000"));
    Pemto.SetDescription(Tr("New file..."));
    Pemto.SetVBatt(290);
    Pemto.SetConfig308(0);
}

void Cp1Lcd::PrepareConfig(LoggerEntry& entry)
{
    Q_UNUSED(entry);
    const AppSettings& settings = Settings();
    // Marks the logger ready and clears the state of the last run. Bits outside these masks
    // survive, so choices already made in the status word are kept.
    Pemto.SetStatus((Pemto.Status() | Block::kStatusReady)
                    & ~(Block::kStatusRecording | Block::kStatusStopped | Block::kStatusInStartDelay
                        | Block::kStatusCauseMask));
    Pemto.SetNbRecords(0);
    ChannelConfigBlock channel = Pemto.Channel();
    channel.SetStatusFlags(ChannelConfigBlock::kStatusTriggeredBits, false);
    Pemto.SetNbBookmarks(0);
    channel.SetMaxValue(0);
    channel.SetAvgValue(0);
    channel.SetMinValue(0);
    Pemto.SetPdfFileSize(quint32(pdfTemplateSize));
    Pemto.SetStatusBit(Block::kStatusFahrenheit, !settings.modeCelsius);
    Pemto.SetSeparatorChar(SeparatorChar(settings.csvSepIndex));
    Pemto.SetDecimalChar(DecimalChar(settings.csvDecIndex));
    Pemto.SetMktActivationEnergy(float(settings.mktActivationEvergy));
    Pemto.SetStartButtonDelay(quint8(settings.startButtonDelay));
    Pemto.SetLanguage(quint8(settings.language));

    // Old firmware carries no polynomial of its own; newer firmware that still holds ours
    // computes with its own and must not apply ours on top.
    const bool oldFirmware = Pemto.NeedsDefaultPolynomial();
    if (oldFirmware) {
        Pemto.SetCalibCoefBits(Block::kDefaultPolynomialBits);
        channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, true);
    } else if ((channel.AlarmStatus() & ChannelConfigBlock::kStatusCalibrated)
               && Pemto.CalibCoefBits(0) == Block::kDefaultPolynomialBits[0]) {
        // The match is on the exact bit pattern of coefficient 0. A logger holding a different
        // value there keeps its calibrated flag and its own coefficients.
        channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, false);
    }
    channel.SetStatusFlags(ChannelConfigBlock::kStatusRawData, settings.rawDataMode);
    // Replaces the flag set above for old firmware: raw data on leaves it uncalibrated even though
    // the default polynomial is stored, raw data off leaves it calibrated. Moving this before that
    // block would lose the raw-data choice.
    if (oldFirmware)
        channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, !settings.rawDataMode);
    Pemto.SetStatusBit(Block::kStatusForceLcdOn, settings.forceLcdOn);
    Pemto.SetConfig308(0);
    if (settings.modeUAEnable) {
        // One character less than the field width leaves room for the terminating zero. With
        // modeUAEnable off, the name and date already in the header stay.
        Pemto.SetName1(UserInitials().left(Block::kName1Width - 1));
        Pemto.SetConfigDate(CClock::Today());
    }
}

void Cp1Lcd::ClearCalibration()
{
    ChannelConfigBlock channel = Pemto.Channel();
    // The calibration size is spread over a configuration flag and two status bits, so both places
    // are cleared along with the calibrated flag and the coefficients.
    channel.SetConfigFlags(ChannelConfigBlock::kConfigCalSizeBit2, false);
    channel.SetStatusFlags(ChannelConfigBlock::kStatusCalSizeBits01 | ChannelConfigBlock::kStatusCalibrated,
                           false);
    for (int i = 0; i < Block::kCalibCoefCount; ++i)
        Pemto.SetCalibCoef(i, 0.0f);
}

QString Cp1Lcd::GetMaxDurationText(quint32 interval, int channels) const
{
    return MaxDurationText(Pemto.NbRecordsMax(), interval, channels, Settings().language);
}

void Cp1Lcd::SetTripDuration(qint64 seconds)
{
    if (Pemto.Interval() == 0)
        return;
    // The check above prevents a division by zero and leaves delay and text as they were. 3600 s
    // at an interval of 60 is stored as 60; a negative duration is stored as 0.
    Pemto.SetStopDelay(quint32(std::max<qint64>(seconds, 0) / Pemto.Interval()));
    m_tripDurationText = DurationText(seconds, Settings().language);
}

void Cp1Lcd::ApplyMeasuringRange()
{
    // Without the internal temperature channel the stored range is left alone.
    if (!Pemto.StatusBit(Block::kStatusIntTemp))
        return;
    ChannelConfigBlock channel = Pemto.Channel();
    channel.SetRangeMax(Block::kRangeMax);
    channel.SetRangeMin(Pemto.IsCryogenic() ? Block::kCryogenicRangeMin : Block::kRangeMin);
}

LevelRange Cp1Lcd::AlarmEditorRange(bool celsius) const
{
    // Uses the same cryogenic choice as ApplyMeasuringRange, so the editor limits match the range
    // written to the header. Change both together.
    return TemperatureRange(Pemto.IsCryogenic() ? Block::kCryogenicRangeMin : Block::kRangeMin,
                            Block::kRangeMax, celsius);
}

DocumentLink Cp1Lcd::CalCertLink() const
{
    const QString serial = Pemto.Serial();
    if (!(Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement))
        return DocumentLinks::CalibrationReport(serial);
    // Loggers of the plain names from the production run 0x87 on have a statement of their own.
    const QString name = Pemto.DeviceName();
    const bool ownName = name == QLatin1String("p1Lcd") || name == QLatin1String("p1LcdKi")
        || name == QLatin1String("Vintor");
    if (ownName && serial.startsWith(QLatin1String("LS"))
        && DocumentLinks::SerialNumberCode(serial) >= 0x87)
        return DocumentLinks::OwnStatement(serial);
    // Reached by the other device names, and by the plain names when the serial lacks the "LS"
    // prefix or its code is below 0x87.
    return DocumentLinks::GeneralStatement(QStringLiteral("PemtoStatementOfAccuracy_p1Lcd.pdf"));
}

DocumentLink Cp1Lcd::QualityReportLink() const
{
    return DocumentLinks::QualityReport(Pemto.Serial());
}
