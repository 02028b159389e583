/*
 * Holds the table that ties each production option bit to its check box and dependent widgets, and
 * the rules on device type names. Names are normalised to the "p" form first, since CanTurnOff and
 * DeviceTypeMatches compare with that form. ApplyDeviceTypeRule does both steps on the settings
 * record and changes it in place; the other functions have no effect on their arguments.
 */
#include "calibration/productionoptions.h"

#include "settings/appsettings.h"

const QList<ProductionOptions::Option>& ProductionOptions::Options()
{
    // Built once on the first call and handed out by reference, so callers may keep pointers to
    // its entries. An entry's bit is its position in prodStatus, so a renumbered bit would give
    // settings already stored another meaning.
    static const QList<Option> options = {
        { 0, "m_checkBoxProdStressTestEnable", {} },
        { 1, "m_checkBoxProdStopLogger", {} },
        { 2, "m_checkBoxProdSavePmd", {} },
        { 3, "m_checkBoxProdSaveTxt", {} },
        { 4, "m_checkBoxProdSaveCsv", {} },
        { 5, "m_checkBoxProdSavePdf", {} },
        { 6, "m_checkBoxProdSaveLoggerPdf", {} },
        { 7, "m_checkBoxProdSaveJpg", {} },
        { 8, "m_checkBoxProdConfigure", { "m_lineEditProdTemplate", "m_pushButtonProdTemplatePath" } },
        { 9, "m_checkBoxProdUpgradeFirmware", { "m_lineEditProdFirmwareFile", "m_pushButtonFirmwareFilePath" } },
        { 10, "m_checkBoxProdSerialNumber", { "m_lineEditProdSerial", "m_pushButtonProdGenerateSerial" } },
        { 11, "m_checkBoxProdReadSensor",
          { "m_lineEditProdTempMin", "m_lineEditProdTempMax", "m_lineEditProdHumMin", "m_lineEditProdHumMax" } },
        { TurnOffLoggerBit, "m_checkBoxProdTurnOffLogger", {} },
        { 13, "m_checkBoxProdCheckVersion", { "m_lineEditProdVersion", "m_pushButtonProdGetVersion" } },
        { BarcodeReaderBit, "m_checkBoxProdBarcodeReader", { "m_lineEditProdBarcodeSerial" } },
        { 15, "m_checkBoxProdCleanCalibration", {} },
        { 16, "m_checkBoxProdStatementOfAccuracy", {} },
        { 17, "m_checkBoxProdDoubleCheck", {} },
        { 18, "m_checkBoxProdGetCalibration", {} },
        { 19, "m_checkBoxProdCreateStatementOfAccuracy", {} },
        { 20, "m_checkBoxProdCheckTime", {} },
        { 21, "m_checkBoxProdCheckHistory", {} },
        { 22, "m_checkBoxProdIncDescriptionNumber", {} },
        { 23, "m_checkBoxProdCheckNbRecMin", { "m_lineEditProdNbRecMin", "m_pushButtonProdGetNbRec" } },
        { 24, "m_checkBoxProdCheckNbReset", { "m_lineEditNbResetMax" } },
        { 25, "m_checkBoxProdCheckBattMin", { "m_lineEditProdBatt", "m_pushButtonProdGetBatt" } },
        { CalPos, "m_checkBoxProdCalPos", {} },
        { 27, "m_checkBoxProdDescription", { "m_lineEditProdDescription" } },
    };
    return options;
}

QStringList ProductionOptions::DeviceTypes()
{
    return { QStringLiteral("p1"), QStringLiteral("p1Ri"), QStringLiteral("p1LcdKi"), QStringLiteral("p1LcdRi"),
             QStringLiteral("p2") };
}

int ProductionOptions::DeviceTypeIndex(const QString& name)
{
    // The comparison is exact and case-sensitive: "p1LcdKi" gives 2, while "p1Lcd" gives -1.
    return int(DeviceTypes().indexOf(name));
}

QString ProductionOptions::NormaliseDeviceName(const QString& name)
{
    QString normalised = name;
    // "Wd1Ri" becomes "p1Ri". A name already in the "p" form comes back unchanged, so normalising
    // twice does no harm.
    normalised.replace(QLatin1String("Wd"), QLatin1String("p"));
    return normalised;
}

bool ProductionOptions::CanTurnOff(const QString& normalisedName)
{
    // Only the Lcd names match by their beginning, so "p1LcdKi" and "p1LcdRi" pass, while "p2" and
    // "p1HT" do not.
    return normalisedName == QLatin1String("p1") || normalisedName == QLatin1String("p1Ri")
        || normalisedName.startsWith(QLatin1String("p1Lcd"));
}

bool ProductionOptions::ApplyDeviceTypeRule(AppSettings& settings)
{
    // Normalised before the test: "Wd1LcdRi" would fail it as it stands, and the turn-off option
    // would be lost.
    settings.prodDeviceName = NormaliseDeviceName(settings.prodDeviceName);
    if (CanTurnOff(settings.prodDeviceName))
        return true;
    // Only the turn-off bit (12, value 4096) is cleared. The rule never sets it, so going back to
    // a type that can be turned off does not bring the option back.
    settings.prodStatus &= ~(1u << TurnOffLoggerBit);
    return false;
}

bool ProductionOptions::DeviceTypeMatches(int modelCode, const QString& type, bool wide)
{
    // Model 16 takes any type that begins with "p1", including "p1HT"; 17 and 18 compare whole
    // names. No model code matches "p2" here.
    switch (modelCode) {
    case 17:
        return type == QLatin1String("p1LcdKi") || type == QLatin1String("Vintor")
            || (wide && type == QLatin1String("p1Lcd"));
    case 18:
        return type == QLatin1String("p1LcdRi");
    case 16:
        return type.startsWith(QLatin1String("p1")) || type == QLatin1String("VintorRi");
    default:
        return false;
    }
}
