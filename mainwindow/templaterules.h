#pragma once

#include <QString>
#include <QtGlobal>

struct TemplateButtonEntry;

// What a template button arms and shows, without any widget: the production options a selected
// template sets, the model name and ready text that follow the template file's model code, and
// which buttons a user or the tab's administrator sees.
namespace TemplateRules {

// The production options with a template armed: the run switch and "Configure the Logger" on;
// the save, check and serial options that would slow a series down off; the firmware upgrade,
// the calibration and the check options of the later steps (and the bits above them) kept.
quint32 ArmedStatus(quint32 status);
// The production options with the template disarmed: only the run switch is cleared.
quint32 DisarmedStatus(quint32 status);
// The model name the production run expects for a template of the model code; a code the
// program does not know (0 for an unreadable file) falls back to "p1LcdRi".
QString DeviceName(int modelCode);
// The template tab's information line once a template of the model code is armed.
QString ReadyText(int modelCode);
// The line while nothing is armed.
QString SelectText();
// Ordinary users see only the buttons in use; the administrator sees all of them.
bool ButtonVisible(const TemplateButtonEntry& entry, bool admin);
// A button shows its picture only while it is in use and has one.
bool ButtonShowsPicture(const TemplateButtonEntry& entry);
// Whether selecting the entry may arm production: it names a template file.
bool CanArm(const TemplateButtonEntry& entry);

} // namespace TemplateRules
