#pragma once

#include "loggers/loggerheaderfields.h"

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

    QString Name1() const { return this->Self().template Text<Block::kName1, Block::kName1Width>(); }
    void SetName1(const QString& s) { this->Self().template SetText<Block::kName1, Block::kName1Width>(s); }
    QDate ConfigDate() const { return this->Self().template ShortDate<Block::kConfigDate>(); }
    void SetConfigDate(const QDate& d) { this->Self().template SetShortDate<Block::kConfigDate>(d); }
};
