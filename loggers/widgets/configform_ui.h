#pragma once

// Widget work that the models' configuration tabs share (built into the GUI layer with the
// models' *_ui.cpp halves). Conversions and texts come from the widget-free ConfigConversions;
// these functions only move values between the form and a header.

#include "loggers/headers/loggerentry.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/channelconfigblock.h"
#include "loggers/configconversions.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QSlider;
class QWidget;
class Ui_MainWindow;
struct DocumentLink;

class QObject;
class QVariant;

namespace ConfigForm {

// Editors remember the value they were last filled with from a header (or stored into one). A
// value is stored from an editor only when it holds another one: showing a header and storing
// it back leaves every byte as it was (a level that one decimal cannot show, a date or time the
// header never held), and an editor never carries the value of the record shown before into
// this one.
void MarkShown(QObject* editor, const QVariant& shown);
// Whether the editor now holds another value than it was filled with (an editor never filled
// counts as edited); when it does, what it holds becomes the value it was filled with.
bool TakeEdit(QObject* editor, const QVariant& now);
// The editor counts as changed until it is filled or stored again (its header was replaced
// under what the user typed).
void ForgetShown(QObject* editor);

// The widgets of one alarm page, in the order HH, H, L, LL.
struct AlarmWidgets
{
    std::array<QCheckBox*, 4> enabled;
    std::array<QDoubleSpinBox*, 4> level;
    std::array<QSlider*, 4> slider;
    std::array<QDateTimeEdit*, 4> delay;
    std::array<QDateTimeEdit*, 4> total;
};
AlarmWidgets InternalTemperature(Ui_MainWindow& form);
AlarmWidgets Humidity(Ui_MainWindow& form);
AlarmWidgets ExternalTemperature(Ui_MainWindow& form);

// Limits of the level spin boxes, and as whole numbers of the sliders.
void SetLevelRange(const AlarmWidgets& page, const ConfigConversions::LevelRange& range);
// Header to page: enabled levels, the levels (each slider follows its spin box, truncated) and
// the delays as whole durations (interval x count).
void ShowAlarms(const AlarmWidgets& page, const ConstChannelConfigBlock& channel,
                ConfigConversions::Scale scale, quint32 interval);
// Page to header: enabled levels (alarmConfig bits 0-3) and the levels the user changed.
void StoreLevels(const AlarmWidgets& page, const ChannelConfigBlock& channel,
                 ConfigConversions::Scale scale);
// One temperature or humidity editor: filled from a header value (hundredths), and the header
// value of what it holds when the user changed it (false: the header keeps its own).
void ShowLevel(QDoubleSpinBox* editor, int hundredths, ConfigConversions::Scale scale);
bool EditedLevel(QDoubleSpinBox* editor, ConfigConversions::Scale scale, qint16* hundredths);
// Page to header: delays and totals in sampling intervals; nothing when the interval is 0.
void StoreDelays(const AlarmWidgets& page, const ChannelConfigBlock& channel, quint32 interval);

// A clock time (start, stop) of the logger, whose clock runs in the zone zoneId: its date and
// time fields as they are. One the header does not hold (invalid) shows the logger's time now,
// never the time of the record shown before; EditedDateTime gives what the editor holds when
// the user changed it, so that an unset time stays unset.
void ShowDateTime(QDateTimeEdit* editor, const QDateTime& value, const QString& zoneId);
bool EditedDateTime(QDateTimeEdit* editor, QDateTime* value);
// A duration editor (the year counts days) set to, and read as, seconds.
void ShowDuration(QDateTimeEdit* editor, qint64 seconds);
qint64 ReadDuration(const QDateTimeEdit* editor);
// The trip-duration editor, which holds its days in the millisecond field.
void ShowTripDuration(QDateTimeEdit* editor, qint64 seconds);
qint64 ReadTripDuration(const QDateTimeEdit* editor);
// The start-on-temperature delay editor: minutes of the day on 2000-01-01.
void ShowStartTempDelay(QDateTimeEdit* editor, int minutes);
// Sets the editor's date to 2000-01-01 and returns hours x 60 + minutes of its time.
quint16 ReadStartTempDelay(QDateTimeEdit* editor);
// Calibration date and due date; a date the header does not hold (day or month 0) shows as the
// cleared tab does (2000-01-01), never as the date of the record shown before. EditedDate gives
// what a date editor holds when the user changed it.
void ShowCalibrationDates(Ui_MainWindow& form, const QDate& calDate, const QDate& calDue);
bool EditedDate(QDateEdit* editor, QDate* value);

// Before a record is shown: the fields that only some models fill (the humidity and external
// alarm pages, the options of some models, the longest-trip text) are
// emptied, unchecked and the options hidden, so the model shows what it has and nothing of the
// record shown before stays.
void ClearModelFields(Ui_MainWindow& form);

// Alarm pages of the tab widget: enabled state of a page that is in it, and the external page
// taken out and put back (as the third page, with its title) for the variants without it.
void EnableAlarmPage(Ui_MainWindow& form, QWidget* page, bool enabled);
void RemoveAlarmPage(Ui_MainWindow& form, QWidget* page);
void RestoreExternalPage(Ui_MainWindow& form);
void SetAlarmPageTitle(Ui_MainWindow& form, QWidget* page, const QString& title);
// Shows or hides the tab of a page that is in the tab widget.
void ShowAlarmPage(Ui_MainWindow& form, QWidget* page, bool visible);
// The alarm pages as the form builds them: all three on show and enabled, with the form's titles.
void ResetAlarmPages(Ui_MainWindow& form);

// Status panel.
void ShowMemory(QProgressBar* bar, quint32 used, quint32 capacity, bool figuresWithoutCapacity = false);
void ShowBattery(QLabel* label, const QString& styleSheet);
// Shows a document link as rich text; an activated link opens only through DocumentLinks.
void ShowDocumentLink(QLabel* label, const DocumentLink& link);

// With at least one logger open: the alarm group and the password button are enabled only when
// the typed password is the logger's, "Program Logger" only then and while the logger may be
// programmed (programAllowed); the password field when the logger has a password.
void ApplyPasswordMatch(Ui_MainWindow& form, const LoggerEntry& entry, bool loggerOpen,
                        bool programAllowed);
// Reassessment window of the graph page, set without its change slots reacting.
void ShowReassessment(Ui_MainWindow& form, const LoggerEntry& entry, bool windowOn, quint16 start,
                      quint16 stop);

// The configure buttons, the Program action and the start modes as ConfigConversions::AccessOf
// decides for the record shown, with the refusal the window set for the user: disabled, their
// tool tip says why. The button reads "Configure", or "Low Batt." / "No more trip available.".
// startDelay: whether the model starts after a delay at all. Returns whether the logger may be
// programmed.
bool ShowConfigureButtons(Ui_MainWindow& form, const LoggerEntry& entry, bool batteryAllows, bool tripsLeft,
                          bool startDelay = true);
// Why the user's rights refuse configuring, kept with the form for ShowConfigureButtons; empty
// when they allow it.
void SetConfigureRefusal(Ui_MainWindow& form, const QString& refusal);
// Enables or disables a control; a disabled one says in its tool tip why (whyNot), an enabled
// one shows the tip the form gave it.
void SetEnabledOrSayWhy(QWidget* widget, bool enabled, const QString& whyNot);
// A page that may not be edited: its text and number editors read-only, its switches, lists,
// sliders and buttons disabled with whyNot as tool tip; the widgets in keep, and what they
// hold, stay as they are.
// ReleasePage gives back only what LockPage took, before the page's own rules run again.
void LockPage(QWidget* page, const QString& whyNot, const QList<QWidget*>& keep);
void ReleasePage(QWidget* page);
// The calibration actions are offered while the logger awaits its calibration.
void ShowCalibrationActions(Ui_MainWindow& form, bool awaitsCalibration);

// What every p1 and Tuvo header shares with the tab. Form is Ui_MainWindow and Block a model's
// header layout; templates, so that the layouts need no widget.

// Identity texts (Latin-1, cut to their fields). A text the user left as the header holds it
// is not written again: the bytes after its end stay as they were.
template <class Form, class Block>
void StoreIdentity(Form& form, Block& h)
{
    if (form.m_lineEditConfDeviceName->text() != h.DeviceName())
        h.SetDeviceName(form.m_lineEditConfDeviceName->text());
    if (form.m_lineEditConfDeviceSerial->text() != h.Serial())
        h.SetSerial(form.m_lineEditConfDeviceSerial->text());
    if (form.m_lineEditConfDeviceDescription->text() != h.Description())
        h.SetDescription(form.m_lineEditConfDeviceDescription->text());
}

// Identity texts, trip counters and firmware version; the record's name and message text
// follow the header. The counters are shown whether or not their editors are (maintenance).
template <class Form, class Block>
void ShowIdentity(Form& form, const Block& h, LoggerEntry& entry)
{
    form.m_lineEditConfCurrentTrip->setText(QString::number(h.CurrentTrip()));
    form.m_lineEditConfMaxTrip->setText(QString::number(h.MaxTrip()));
    form.m_lineEditConfDeviceName->setText(h.DeviceName());
    form.m_lineEditConfDeviceSerial->setText(h.Serial());
    form.m_lineEditConfDeviceDescription->setText(h.Description());
    form.m_lineEditConfFirmwareVersion->setText(ConfigConversions::FirmwareVersionText(
        h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision()));
    entry.m_messageName = h.Serial();
    entry.m_deviceName = h.DeviceName();
}

// Start delay, start and stop times, the start and stop modes with the stop button and the
// start on temperature.
template <class Form, class Block>
void StoreSchedule(Form& form, Block& h, ConfigConversions::Scale scale)
{
    h.SetStartDelay(quint32(ReadDuration(form.m_dateTimeEditConfStartDelay)));
    QDateTime time;
    if (EditedDateTime(form.m_dateTimeEditConfStartTime, &time))
        h.SetStartTime(CBcdDateTime::DateTime2Bcd(time));
    if (EditedDateTime(form.m_dateTimeEditConfStopTime, &time))
        h.SetStopTime(CBcdDateTime::DateTime2Bcd(time));
    h.SetStatusBit(Block::kStatusStartDelayMode, form.m_checkBoxConfStartDelay->isChecked());
    h.SetStatusBit(Block::kStatusStartTempMode, form.m_checkBoxConfStartTemp->isChecked());
    h.SetStatusBit(Block::kStatusStopDelayMode, form.m_checkBoxConfStopDelay->isChecked());
    h.SetStatusBit(Block::kStatusStartTimeMode, form.m_checkBoxConfStartTime->isChecked());
    h.SetStatusBit(Block::kStatusStopTimeMode, form.m_checkBoxConfStopTime->isChecked());
    h.SetStatusBit(Block::kStatusStopButton, form.m_checkBoxConfStopButtonEnable->isChecked());
    h.SetStartTempDelay(ReadStartTempDelay(form.m_dateTimeEditConfStartTempDelay));
    qint16 startTemp = 0;
    if (EditedLevel(form.m_spinBoxConfStartTemp, scale, &startTemp))
        h.SetStartTemp(startTemp);
    h.SetStatusBit(Block::kStatusStartTempAbove, form.m_comboBoxConfStartTemp->currentIndex() == 0);
}

// The first channel's page and the interval: the channel marked as configured, its levels,
// the interval, then the delays counted in that interval.
template <class Form, class Block>
void StoreFirstChannel(Form& form, Block& h, ConfigConversions::Scale scale)
{
    const ChannelConfigBlock channel = h.Channel();
    channel.SetConfigFlags(ChannelConfigBlock::kConfigAlways, true);
    const AlarmWidgets page = InternalTemperature(form);
    StoreLevels(page, channel, scale);
    h.SetInterval(quint32(ReadDuration(form.m_dateTimeEditConfInterval)));
    StoreDelays(page, channel, h.Interval());
}

// Calibration date and due date (the p1 headers; the box loggers keep theirs from production).
template <class Form, class Block>
void StoreCalibrationDates(Form& form, Block& h)
{
    QDate date;
    if (EditedDate(form.m_dateEditConfCalDate, &date))
        h.SetCalDate(date);
    if (EditedDate(form.m_dateEditConfCalDue, &date))
        h.SetCalDue(date);
}

// The start and stop modes, the start delay (reset in the header when it reaches 100 days), the
// interval, the start and stop times and the start on temperature within startRange.
template <class Form, class Block>
void ShowSchedule(Form& form, Block& h, ConfigConversions::Scale scale,
                  const ConfigConversions::LevelRange& startRange, const QString& zoneId)
{
    form.m_checkBoxConfStartTime->setChecked(h.StatusBit(Block::kStatusStartTimeMode));
    form.m_checkBoxConfStartDelay->setChecked(h.StatusBit(Block::kStatusStartDelayMode));
    form.m_checkBoxConfStartTemp->setChecked(h.StatusBit(Block::kStatusStartTempMode));
    form.m_checkBoxConfStopTime->setChecked(h.StatusBit(Block::kStatusStopTimeMode));
    form.m_checkBoxConfStopDelay->setChecked(h.StatusBit(Block::kStatusStopDelayMode));
    form.m_checkBoxConfStopButtonEnable->setChecked(h.StatusBit(Block::kStatusStopButton));
    if (h.StartDelay() >= Block::kStartDelayLimit)
        h.SetStartDelay(0);
    ShowDuration(form.m_dateTimeEditConfStartDelay, h.StartDelay());
    ShowDuration(form.m_dateTimeEditConfInterval, h.Interval());
    ShowDateTime(form.m_dateTimeEditConfStartTime, CBcdDateTime::Bcd2DateTime(h.StartTime()), zoneId);
    ShowDateTime(form.m_dateTimeEditConfStopTime, CBcdDateTime::Bcd2DateTime(h.StopTime()), zoneId);
    ShowStartTempDelay(form.m_dateTimeEditConfStartTempDelay, h.StartTempDelay());
    form.m_spinBoxConfStartTemp->setRange(startRange.minimum, startRange.maximum);
    ShowLevel(form.m_spinBoxConfStartTemp, h.StartTemp(), scale);
    form.m_comboBoxConfStartTemp->setCurrentIndex(h.StatusBit(Block::kStatusStartTempAbove) ? 0 : 1);
}

} // namespace ConfigForm
