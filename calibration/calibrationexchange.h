#pragma once

#include "settings/calibrationdata.h"
#include "loggers/headers/channelconfigblock.h"

#include <QDate>
#include <QString>

#include <algorithm>

struct P1LcdConfigBlock;
struct P1LcdRiConfigBlock;
struct P1RiConfigBlock;
struct TuvoConfigBlock;

// Moving a calibration between CalibrationData and a logger header held in memory, and reading
// what the server sends about a calibration. Nothing here touches a drive: the next
// configuration writes the header onto the logger.
namespace CalibrationExchange {

// The header keeps seven coefficients per channel; the eighth float would land on the
// neighbouring field.
constexpr int kMaxCoefficients = 7;
// A calibration file from the server is a few kilobytes; anything larger is not one.
constexpr int kMaxReplyBytes = 64 * 1024;

// x rounded to that many decimals, halves away from zero.
double Round(double x, int decimals);

// The number of coefficients a point count stands for in a header: 0 to 7.
inline int CoefficientCount(int nbPoint)
{
    return std::clamp(nbPoint, 0, kMaxCoefficients);
}

// Writes n coefficients of c into a channel: the polynomial flag (on from 3 coefficients), the
// count code (n - 3) in its three bits, the accuracy-statement mark cleared, and the seven
// floats with the coefficients in reverse order (the logger's order), the rest 0.
template <class SetCoefficient>
void EncodeChannel(const ChannelConfigBlock& channel, int nbPoint, const double* c, SetCoefficient setCoefficient)
{
    const int n = CoefficientCount(nbPoint);
    channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, n >= 3);
    channel.SetConfigFlags(ChannelConfigBlock::kConfigCalSizeBit2 | ChannelConfigBlock::kConfigAccuracyStatement, false);
    channel.SetStatusFlags(ChannelConfigBlock::kStatusCalSizeBits01, false);
    if (n >= 3)
        channel.SetCalibrationSizeCode(n - 3);
    for (int i = 0; i < kMaxCoefficients; ++i)
        setCoefficient(i, 0.0f);
    for (int i = 0; i < n; ++i)
        setCoefficient(i, float(c[n - 1 - i]));
}

// True for the high-temperature models, whose second channel holds the ambient calibration.
bool IsHighTemperatureName(const QString& deviceName);

// The calibration set into each model's header. A refused set changes nothing and says why.
void SetP1Lcd(P1LcdConfigBlock& h, const CalibrationData& cal);
bool SetP1LcdRi(P1LcdRiConfigBlock& h, const CalibrationData& cal, QString* error);
void SetP1Ri(P1RiConfigBlock& h, const CalibrationData& cal, bool highTemperature);
bool SetTuvo(TuvoConfigBlock& h, const CalibrationData& cal, QString* error);

// The box-type logger carries its whole calibration in its header.
void ReadTuvo(const TuvoConfigBlock& h, CalibrationData& cal);
void ClearTuvo(TuvoConfigBlock& h);


// One field of a calibration-dates reply: "CalDate=d-m-y" or "CalDue=d-m-y". False when the
// field is neither, or (with the reason in error, naming the key) does not give a real date or
// gives one that a logger's header cannot hold.
bool ParseDatesField(const QString& field, QDate* date, bool* isDue, QString* error = nullptr);
// That a date given as key = text lies outside the years a logger's header holds, in words.
QString NotHeldText(const QString& key, const QString& text);

// The calibration tab's edits of the point sets. The point count: 1 or 2 count as 3; a new
// highest point starts at 0. A table cell: column 0 the reference, any other the reading; rows
// outside the sets are ignored (false).
void SetPointCount(CalibrationData& cal, bool temperature, int value);
bool SetPointValue(CalibrationData& cal, bool temperature, int row, int column, double value);

} // namespace CalibrationExchange
