#pragma once

#include "loggers/headers/loggerheaderfields.h"

#include <cstddef>

// Default temperature polynomial of the LCD loggers (p1Lcd, p1LcdRi) whose firmware brings none
// of its own, as IEEE single-precision bit patterns, lowest order first.
inline constexpr quint32 kLcdDefaultPolynomialBits[7] = {
    0x43048438, 0xBCEE1441, 0x365051CA, 0xAE569DED, 0xA8EFB28A, 0x2232DE29, 0x9A9FE9A5,
};

// What the three p1 headers (p1Lcd, p1LcdRi, p1Ri) add to the common fields, each at its own
// offsets: start-button delay, language, the first channel's calibration coefficients, the user
// initials and the configuration date.
template <class Block>
struct P1HeaderFields : LoggerHeaderFields<Block>
{
    quint8 StartButtonDelay() const { return this->Self().template U8<Block::kStartButtonDelay>(); }
    void SetStartButtonDelay(quint8 v) { this->Self().template SetU8<Block::kStartButtonDelay>(v); }
    quint8 Language() const { return this->Self().template U8<Block::kLanguage>(); }
    void SetLanguage(quint8 v) { this->Self().template SetU8<Block::kLanguage>(v); }

    float CalibCoef(int i) const
    {
        return this->Self().template At<float, Block::kCalibCoef, Block::kCalibCoefCount>(i);
    }
    void SetCalibCoef(int i, float v)
    {
        this->Self().template SetAt<float, Block::kCalibCoef, Block::kCalibCoefCount>(i, v);
    }

    // Coefficient i as its IEEE bit pattern, for exact comparisons with a default.
    quint32 CalibCoefBits(int i) const
    {
        return this->Self().template At<quint32, Block::kCalibCoef, Block::kCalibCoefCount>(i);
    }
    // Stores a whole polynomial given as IEEE bit patterns, lowest order first.
    template <std::size_t Count>
    void SetCalibCoefBits(const quint32 (&bits)[Count])
    {
        static_assert(int(Count) <= Block::kCalibCoefCount, "more coefficients than the field holds");
        for (int i = 0; i < int(Count); ++i)
            this->Self().template SetAt<quint32, Block::kCalibCoef, Block::kCalibCoefCount>(i, bits[i]);
    }

    QString Name1() const { return this->Self().template Text<Block::kName1, Block::kName1Width>(); }
    void SetName1(const QString& s) { this->Self().template SetText<Block::kName1, Block::kName1Width>(s); }
    QDate ConfigDate() const { return this->Self().template ShortDate<Block::kConfigDate>(); }
    void SetConfigDate(const QDate& d) { this->Self().template SetShortDate<Block::kConfigDate>(d); }
};
