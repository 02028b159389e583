#pragma once

#include "loggers/headers/channelconfigblock.h"
#include "loggers/headers/p1headerfields.h"

// What the two-channel p1 headers (p1LcdRi, p1Ri) add: the second channel (sensor byte, channel
// block, coefficients), the second PDF record, the reset and battery-consumption counters, and
// the rules built on them. Block names the fields by its k... constants (kIntHumSensorType,
// kIntHumChannel, kIntHumCalibCoef/kIntHumCalibCoefCount, kPdf2/kPdf2Size, kNbReset,
// kBattConsumption, kAwaitsCalibration, kMinConfigureVBatt).
template <class Block>
struct P1DualChannelFields : P1HeaderFields<Block>
{
    quint8 IntHumSensorType() const { return this->Self().template U8<Block::kIntHumSensorType>(); }
    void SetIntHumSensorType(quint8 v) { this->Self().template SetU8<Block::kIntHumSensorType>(v); }
    ChannelConfigBlock IntHum()
    {
        return ChannelConfigBlock(this->Self().template Region<Block::kIntHumChannel, 48>());
    }
    ConstChannelConfigBlock IntHum() const
    {
        return ConstChannelConfigBlock(this->Self().template Region<Block::kIntHumChannel, 48>());
    }
    float IntHumCalibCoef(int i) const
    {
        return this->Self().template At<float, Block::kIntHumCalibCoef, Block::kIntHumCalibCoefCount>(i);
    }
    void SetIntHumCalibCoef(int i, float v)
    {
        this->Self().template SetAt<float, Block::kIntHumCalibCoef, Block::kIntHumCalibCoefCount>(i, v);
    }

    quint8* Pdf2() { return this->Self().template Region<Block::kPdf2, Block::kPdf2Size>(); }
    const quint8* Pdf2() const { return this->Self().template Region<Block::kPdf2, Block::kPdf2Size>(); }

    quint8 NbReset() const { return this->Self().template U8<Block::kNbReset>(); }
    void SetNbReset(quint8 v) { this->Self().template SetU8<Block::kNbReset>(v); }
    quint16 BattConsumption() const { return this->Self().template U16<Block::kBattConsumption>(); }
    void SetBattConsumption(quint16 v) { this->Self().template SetU16<Block::kBattConsumption>(v); }

    bool AwaitsCalibration() const { return this->Self().Channel().MinValue() == Block::kAwaitsCalibration; }
    bool BatteryAllowsConfigure() const { return this->VBatt() >= Block::kMinConfigureVBatt; }
    bool HasSensorButton() const { return this->Self().VersionWord() >= 0x0600; }
};
