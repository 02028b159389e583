#pragma once

// Widget work that the models' configuration tabs share (built into the GUI layer with the
// models' *_ui.cpp halves). Conversions and texts come from the widget-free ConfigConversions;
// these functions only move values between the form and a header.

#include "loggers/channelconfigblock.h"
#include "loggers/configconversions.h"

#include <QDate>
#include <QString>

#include <array>

class QCheckBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QSlider;
class QWidget;
class Ui_MainWindow;
struct DocumentLink;
struct LoggerEntry;

namespace ConfigForm {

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
// Page to header: enabled levels (alarmConfig bits 0-3) and the levels.
void StoreLevels(const AlarmWidgets& page, const ChannelConfigBlock& channel,
                 ConfigConversions::Scale scale);
// Page to header: delays and totals in sampling intervals; nothing when the interval is 0.
void StoreDelays(const AlarmWidgets& page, const ChannelConfigBlock& channel, quint32 interval);

// A clock time (start, stop); an invalid one leaves the editor as it is.
void ShowDateTime(QDateTimeEdit* editor, const QDateTime& value);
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
// Calibration date and due date; a date the header does not hold (day or month 0) leaves its
// editor as it is.
void ShowCalibrationDates(Ui_MainWindow& form, const QDate& calDate, const QDate& calDue);

// Alarm pages of the tab widget: enabled state of a page that is in it, and the external page
// taken out and put back (as the third page, with its title) for the variants without it.
void EnableAlarmPage(Ui_MainWindow& form, QWidget* page, bool enabled);
void RemoveAlarmPage(Ui_MainWindow& form, QWidget* page);
void RestoreExternalPage(Ui_MainWindow& form);
void SetAlarmPageTitle(Ui_MainWindow& form, QWidget* page, const QString& title);

// Status panel.
void ShowMemory(QProgressBar* bar, quint32 used, quint32 capacity);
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

} // namespace ConfigForm
