#pragma once

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "base/codecs.h"
#include "loggers/headers/channelconfigblock.h"
#include "loggers/configconversions.h"

#include <QDebug>
#include <QString>

// Header work that every p1 and Tuvo model does the same way when it makes a new record or
// prepares a header for programming. Block is a model's header layout (LoggerConfigBlock with
// the header fields); each function names the fields it writes.
namespace ConfigHeader {

// Status bytes 8 to 11 of a new p1 record: start-delay and stop-delay modes, byte 9 bit 5, the
// internal temperature channel and the stop button.
constexpr quint32 kNewStatus = 0x06u | 0x20u << 8 | 0x21u << 24;
// Levels HH, H, L, LL of a new temperature channel: 32, 30, 20 and 18 degrees Celsius.
constexpr qint16 kNewTemperatureLevels[4] = { 3200, 3000, 2000, 1800 };

// A new record's identity and timing on a cleared header: marker, model code, version 1.01,
// no trip recorded, the status word (byte 9 bit 0 set in Fahrenheit), 60-s interval, the
// activation energy of the settings, the capacity, serial "00000000", the translated
// description "New file..." and a full battery.
template <class Block>
void NewCommon(Block& h, const AppSettings& settings, quint16 maxTrip, quint32 status, quint16 capacity)
{
    h.Clear();
    h.SetMarker(Block::kMarkerValue);
    h.SetDeviceCode(Block::kModelCode);
    h.SetHardwareVersion(1);
    h.SetFirmwareVersion(1);
    h.SetCurrentTrip(0);
    h.SetMaxTrip(maxTrip);
    h.SetStatus(status);
    h.SetStatusBit(Block::kStatusFahrenheit, !settings.modeCelsius);
    h.SetInterval(60);
    h.SetMktActivationEnergy(float(settings.mktActivationEvergy));
    h.SetNbRecordsMax(capacity);
    h.SetSerial(QStringLiteral("00000000"));
    h.SetDescription(ConfigConversions::ConfigTexts::tr("New file..."));
    h.SetVBatt(290);
}

// A new record's channel: range, the four levels, every delay one interval, nothing enabled.
inline void NewChannel(const ChannelConfigBlock& channel, qint16 rangeMin, qint16 rangeMax,
                       const qint16 (&levels)[4])
{
    channel.SetRangeMin(rangeMin);
    channel.SetRangeMax(rangeMax);
    for (int level = 0; level < 4; ++level) {
        channel.SetAlarm(level, levels[level]);
        channel.SetDelay(level, 1);
        channel.SetTotalDelay(level, 1);
    }
    channel.SetAlarmConfig(ChannelConfigBlock::kConfigAlways);
}

// A channel's results of the last recording, cleared before programming: the alarms triggered
// and the minimum, average and maximum.
inline void ClearStatistics(const ChannelConfigBlock& channel)
{
    channel.SetStatusFlags(ChannelConfigBlock::kStatusTriggeredBits, false);
    channel.SetMaxValue(0);
    channel.SetAvgValue(0);
    channel.SetMinValue(0);
}

// Right before programming: ready to start (recording, stopped, in-delay and the start and stop
// causes cleared), no values, no bookmarks, the size of the PDF template written with it, the
// unit, the export characters and the activation energy of the settings.
template <class Block>
void PrepareCommon(Block& h, const AppSettings& settings, qint32 pdfTemplateSize)
{
    h.SetStatus((h.Status() | Block::kStatusReady)
                & ~(Block::kStatusRecording | Block::kStatusStopped | Block::kStatusInStartDelay
                    | Block::kStatusCauseMask));
    h.SetNbRecords(0);
    h.SetNbBookmarks(0);
    h.SetPdfFileSize(quint32(pdfTemplateSize));
    h.SetStatusBit(Block::kStatusFahrenheit, !settings.modeCelsius);
    h.SetSeparatorChar(ConfigConversions::SeparatorChar(settings.csvSepIndex));
    h.SetDecimalChar(ConfigConversions::DecimalChar(settings.csvDecIndex));
    h.SetMktActivationEnergy(float(settings.mktActivationEvergy));
}

// The p1 headers also take the language and the start-button delay (low bytes).
template <class Block>
void PrepareP1Settings(Block& h, const AppSettings& settings)
{
    h.SetLanguage(quint8(settings.language));
    h.SetStartButtonDelay(quint8(settings.startButtonDelay));
}

// Under user administration the header records who configured it and when: the initials cut
// to the field, and today's date.
template <class Block>
void RecordUser(Block& h, const AppSettings& settings, const QString& initials)
{
    if (!settings.modeUAEnable)
        return;
    h.SetName1(initials.left(Block::kName1Width - 1));
    h.SetConfigDate(CClock::Today());
}

// The first channel's calibration removed: its size code and in-use flag cleared, its
// coefficients zero.
template <class Block>
void ClearFirstChannelCalibration(Block& h)
{
    const ChannelConfigBlock channel = h.Channel();
    channel.SetConfigFlags(ChannelConfigBlock::kConfigCalSizeBit2, false);
    channel.SetStatusFlags(ChannelConfigBlock::kStatusCalSizeBits01 | ChannelConfigBlock::kStatusCalibrated,
                           false);
    for (int i = 0; i < Block::kCalibCoefCount; ++i)
        h.SetCalibCoef(i, 0.0f);
}

// The password typed for the logger, stored in its scrambled form; an empty text stores none.
// A password the field cannot hold is refused: the stored one stays and false is returned. The
// password the header holds already leaves the field as it is (an erased field stays erased).
template <class Block>
bool StorePassword(Block& h, const QString& password)
{
    const QString held = h.HasPassword() ? Codecs::UnscramblePassword(h.PasswordBytes()) : QString();
    if (password == held)
        return true;
    QByteArray scrambled;
    if (!ConfigConversions::ScrambledPassword(password, Block::kPasswordWidth, &scrambled)) {
        qWarning() << "Ui2Config: the password does not fit the logger; the stored one is kept";
        return false;
    }
    h.SetPasswordBytes(scrambled);
    return true;
}

} // namespace ConfigHeader
