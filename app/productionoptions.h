#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct AppSettings;

// The production options: one bit of "prodStatus" per option, each shown by a check box of the
// production page that may enable further widgets. The production procedure and the template
// tab read the same bits.
class ProductionOptions
{
public:
    static constexpr int TurnOffLoggerBit = 12;
    static constexpr int BarcodeReaderBit = 14;

    struct Option
    {
        int bit;
        const char* checkBox;     // object name of the check box that shows the bit
        QStringList enables;      // object names of the widgets the bit enables
    };
    // Bits 0 to 25 and 27, in bit order; the other bits drive no widget.
    static const QList<Option>& Options();

    // The device types of the production page, in the order of its combo box.
    static QStringList DeviceTypes();
    // Index of name among DeviceTypes() (exact), -1 when none matches.
    static int DeviceTypeIndex(const QString& name);

    // A second-brand device name is produced as the first brand's: every "Wd" becomes "p".
    static QString NormaliseDeviceName(const QString& name);
    // Whether the logger can be turned off at the end of production: "p1", "p1Ri" or a name
    // that begins with "p1Lcd".
    static bool CanTurnOff(const QString& normalisedName);
    // Applies the device-type rule to the record: the name is normalised in place, and a device
    // that cannot be turned off loses the turn-off option. Returns whether it can be turned off.
    static bool ApplyDeviceTypeRule(AppSettings& settings);
};
