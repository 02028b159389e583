#pragma once

#include <QString>

// The identity texts that every logger header holds (device name, serial, description), written
// once for all layouts. Block is the layout deriving from this; it names the fields by its
// kDeviceName/kSerial/kDescription offsets and their ...Width constants. No data members, so the
// layout keeps its standard layout and its size.
template <class Block>
struct HeaderTextFields
{
    QString DeviceName() const
    {
        return Self().template Text<Block::kDeviceName, Block::kDeviceNameWidth>();
    }
    void SetDeviceName(const QString& s)
    {
        Self().template SetText<Block::kDeviceName, Block::kDeviceNameWidth>(s);
    }
    QString Serial() const { return Self().template Text<Block::kSerial, Block::kSerialWidth>(); }
    void SetSerial(const QString& s) { Self().template SetText<Block::kSerial, Block::kSerialWidth>(s); }
    QString Description() const
    {
        return Self().template Text<Block::kDescription, Block::kDescriptionWidth>();
    }
    void SetDescription(const QString& s)
    {
        Self().template SetText<Block::kDescription, Block::kDescriptionWidth>(s);
    }

protected:
    const Block& Self() const { return static_cast<const Block&>(*this); }
    Block& Self() { return static_cast<Block&>(*this); }
};
