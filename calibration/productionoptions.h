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
    // The options, by bit number.
    enum Bit : int {
        StressTestEnable = 0, // production mode
        StopLogger = 1,
        SavePmd = 2,
        SaveTxt = 3,
        SaveCsv = 4,
        SavePdf = 5,
        SaveLoggerPdf = 6,
        SaveJpg = 7,
        Configure = 8,
        UpgradeFirmware = 9,
        SerialNumber = 10,
        ReadSensor = 11,
        TurnOffLogger = 12,
        CheckVersion = 13,
        BarcodeReader = 14,
        CleanCalibration = 15,
        StatementOfAccuracy = 16,
        DoubleCheck = 17,
        GetCalibration = 18,
        CreateStatementOfAccuracy = 19,
        CheckTime = 20,
        CheckHistory = 21,
        IncDescriptionNumber = 22,
        CheckNbRecMin = 23,
        CheckNbReset = 24,
        CheckBattMin = 25,
        CalPos = 26,
        Description = 27,
    };
    static constexpr int TurnOffLoggerBit = TurnOffLogger;
    static constexpr int BarcodeReaderBit = BarcodeReader;
    static constexpr quint32 Mask(int bit) { return 1u << bit; }
    static constexpr bool IsSet(quint32 status, int bit) { return (status >> bit) & 1u; }
    // The options a run uses once: every run starts with them cleared.
    static constexpr quint32 OneRunOptions = (1u << SavePmd) | (1u << SaveTxt) | (1u << SaveCsv) | (1u << SavePdf)
        | (1u << SaveLoggerPdf) | (1u << SaveJpg) | (1u << CheckVersion) | (1u << CheckTime) | (1u << CheckHistory)
        | (1u << CheckNbRecMin) | (1u << CheckNbReset) | (1u << CheckBattMin);

    struct Option
    {
        int bit;
        const char* checkBox;     // object name of the check box that shows the bit
        QStringList enables;      // object names of the widgets the bit enables
    };
    // Bits 0 to 27, in bit order; bits 28 to 31 have no check box.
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

    // Whether a logger of a model code is one of the device type being produced (the name
    // normalised). The wide form lets a p1Lcd logger match "p1Lcd" too, as a template sets it.
    static bool DeviceTypeMatches(int modelCode, const QString& normalisedType, bool wide = false);
};
