/*
 * Holds the decisions behind the template buttons as functions without state: bit masks for arming
 * and disarming, texts chosen by model code, and tests on a button entry.
 */
#include "mainwindow/templaterules.h"

#include "settings/appsettings.h"
#include "calibration/productionoptions.h"

#include <QCoreApplication>

namespace {
using PO = ProductionOptions;

// Both ends are included; a first above last gives an empty mask.
constexpr quint32 Range(int first, int last)
{
    quint32 mask = 0;
    for (int bit = first; bit <= last; ++bit)
        mask |= PO::Mask(bit);
    return mask;
}

// The ranges follow the numbering of the options, so an option numbered between two ends is
// cleared as well.
constexpr quint32 ClearedWhenArmed = Range(PO::StopLogger, PO::SaveJpg) | Range(PO::SerialNumber, PO::DoubleCheck);
constexpr quint32 SetWhenArmed = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::Configure);

constexpr int CodeP1Ri = 16;
constexpr int CodeP1Lcd = 17;
constexpr int CodeP1LcdRi = 18;
constexpr int CodeTuvo = 33;
} // namespace

namespace TemplateRules {

quint32 ArmedStatus(quint32 status)
{
    // Setting comes after clearing, so the two armed bits end up on even if a cleared range covers
    // them.
    return (status & ~ClearedWhenArmed) | SetWhenArmed;
}

quint32 DisarmedStatus(quint32 status)
{
    // This does not undo ArmedStatus: options cleared there stay off and Configure stays on.
    return status & ~PO::Mask(PO::StressTestEnable);
}

QString DeviceName(int modelCode)
{
    switch (modelCode) {
    case CodeP1Lcd: return QStringLiteral("p1Lcd");
    case CodeP1Ri: return QStringLiteral("p1Ri");
    case CodeTuvo: return QStringLiteral("Tuvo");
    default: return QStringLiteral("p1LcdRi");
    }
}

QString ReadyText(int modelCode)
{
    // The message names the p1Lcd by its full model name.
    const QString model = QCoreApplication::translate("TemplateRules", "Ready: Connect a %1...");
    // Codes without a case, CodeTuvo among them, get the general text.
    switch (modelCode) {
    case CodeP1Lcd: return model.arg(QStringLiteral("p1LcdKi"));
    case CodeP1LcdRi: return model.arg(QStringLiteral("p1LcdRi"));
    case CodeP1Ri: return model.arg(QStringLiteral("p1Ri"));
    default: return QCoreApplication::translate("TemplateRules", "Ready: Connect a logger...");
    }
}

QString SelectText()
{
    return QCoreApplication::translate("TemplateRules", "Select a Template");
}

bool ButtonVisible(const TemplateButtonEntry& entry, bool admin)
{
    return admin || entry.enabled != 0;
}

bool ButtonShowsPicture(const TemplateButtonEntry& entry)
{
    return entry.enabled != 0 && !entry.picture.isEmpty();
}

bool CanArm(const TemplateButtonEntry& entry)
{
    // Only the name is tested; the file is not opened here.
    return !entry.file.isEmpty();
}

} // namespace TemplateRules
