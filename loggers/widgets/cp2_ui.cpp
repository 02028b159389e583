// The p2 configuration tab: the form's side of CP2, on the record's configuration block.
#include "loggers/models/cp2.h"

#include "settings/cappstate.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "ui_mainwindow.h"

namespace {
using Block = LoggerInternalStruct;

// Status byte 15: the internal temperature channel alone (bits 1 to 4 cleared, 5 to 7 kept).
constexpr quint32 kChannelBits = 0x1Fu << 24;
constexpr quint8 kAlarmConfigAlways = 0x80;
} // namespace

void CP2::Config2Ui(Ui_MainWindow& form, LoggerEntry& entry)
{
    Block& h = entry.m_loggerInternalStruct;
    // The pages as the form has them (another model renames and hides them), then this block's.
    ConfigForm::ResetAlarmPages(form);
    ConfigForm::EnableAlarmPage(form, form.m_tabIntTemp, h.StatusAny(Block::kStatusIntTemp));
    ConfigForm::EnableAlarmPage(form, form.m_tabIntHum, h.StatusAny(Block::kStatusIntHum));
    ConfigForm::EnableAlarmPage(form, form.m_tabExtTemp, h.StatusAny(Block::kStatusExtTemp));
    if (h.StatusAny(Block::kStatusIntTemp)) {
        h.SetRangeMin(-40);
        h.SetRangeMax(85);
    }

    form.m_lineEditConfDeviceName->setText(h.DeviceName());
    form.m_lineEditConfDeviceSerial->setText(h.Serial());
    form.m_lineEditConfDeviceDescription->setText(h.Description());
    entry.m_messageName = h.DeviceName();

    const ConfigForm::AlarmWidgets internal = ConfigForm::InternalTemperature(form);
    const ConfigForm::AlarmWidgets humidity = ConfigForm::Humidity(form);
    const ConfigForm::AlarmWidgets external = ConfigForm::ExternalTemperature(form);
    for (int level = 0; level < 4; ++level) {
        const quint8 bit = quint8(1u << level);
        internal.enabled[level]->setChecked(h.AlarmConfig() & bit);
        // Levels are hundredths of the unit shown; the spin box keeps them within its range.
        internal.level[level]->setValue(h.Alarm(level) / 100.0);
        ConfigForm::MarkShown(internal.level[level], internal.level[level]->value());
        internal.slider[level]->setValue(int(internal.level[level]->value()));
        ConfigForm::ShowDuration(internal.delay[level], h.Delay(level));
        ConfigForm::ShowDuration(internal.total[level], h.TotalDelay(level));
        humidity.enabled[level]->setChecked(h.IntHumAlarmConfig() & bit);
        external.enabled[level]->setChecked(h.ExtTempAlarmConfig() & bit);
    }

    form.m_checkBoxConfStartTime->setChecked(h.StatusAny(Block::kStatusStartTimeMode));
    form.m_checkBoxConfStartDelay->setChecked(h.StatusAny(Block::kStatusStartDelayMode));
    form.m_checkBoxConfStopTime->setChecked(h.StatusAny(Block::kStatusStopTimeMode));
    form.m_checkBoxConfStopDelay->setChecked(h.StatusAny(Block::kStatusStopDelayMode));
    ConfigForm::ShowDuration(form.m_dateTimeEditConfStartDelay, h.StartDelay());
    // The stop-delay editor shows its days in the millisecond field: they go there, so that
    // they are seen and come back.
    ConfigForm::ShowTripDuration(form.m_dateTimeEditConfStopDelay, h.StopDelay());
    ConfigForm::ShowDuration(form.m_dateTimeEditConfInterval, h.Interval());
    // The times are the logger's clock in the stored zone, as for every logger: the page shows
    // them, and the configuration checks them, in that one zone.
    const CP2* model = entry.ModelAs<CP2>();
    const QString zoneId = model && model->m_app ? model->m_app->m_settings.timeZone : QString();
    ConfigForm::ShowDateTime(form.m_dateTimeEditConfStartTime, h.StartDateTime(), zoneId);
    ConfigForm::ShowDateTime(form.m_dateTimeEditConfStopTime, h.StopDateTime(), zoneId);
}

void CP2::Ui2Config(Ui_MainWindow& form, LoggerEntry& entry)
{
    Block& h = entry.m_loggerInternalStruct;
    h.SetMarker(Block::kMarkerValue);
    h.SetDeviceCode(Block::kModelCode);
    h.SetDeviceName(form.m_lineEditConfDeviceName->text());
    h.SetSerial(form.m_lineEditConfDeviceSerial->text());
    h.SetDescription(form.m_lineEditConfDeviceDescription->text());
    h.SetStatus((h.Status() & ~kChannelBits) | Block::kStatusIntTemp);

    const ConfigForm::AlarmWidgets internal = ConfigForm::InternalTemperature(form);
    quint8 alarmConfig = kAlarmConfigAlways;
    for (int level = 0; level < 4; ++level) {
        if (internal.enabled[level]->isChecked())
            alarmConfig |= quint8(1u << level);
        // Hundredths of the unit shown, as a double: no rounding, no conversion; a level the
        // user left as shown keeps the block's own value.
        if (ConfigForm::TakeEdit(internal.level[level], internal.level[level]->value()))
            h.SetAlarm(level, internal.level[level]->value() * 100.0);
        h.SetDelay(level, Duration2Sec(internal.delay[level]->dateTime()));
        h.SetTotalDelay(level, Duration2Sec(internal.total[level]->dateTime()));
    }
    h.SetAlarmStatus(0);
    h.SetAlarmConfig(alarmConfig);

    h.SetInterval(Duration2Sec(form.m_dateTimeEditConfInterval->dateTime()));
    h.SetStartDelay(Duration2Sec(form.m_dateTimeEditConfStartDelay->dateTime()));
    h.SetStopDelay(qint32(ConfigForm::ReadTripDuration(form.m_dateTimeEditConfStopDelay)));
    QDateTime time;
    if (ConfigForm::EditedDateTime(form.m_dateTimeEditConfStartTime, &time))
        h.SetStartDateTime(time);
    if (ConfigForm::EditedDateTime(form.m_dateTimeEditConfStopTime, &time))
        h.SetStopDateTime(time);
    h.SetStatusBit(Block::kStatusStartDelayMode, form.m_checkBoxConfStartDelay->isChecked());
    h.SetStatusBit(Block::kStatusStopDelayMode, form.m_checkBoxConfStopDelay->isChecked());
    h.SetStatusBit(Block::kStatusStartTimeMode, form.m_checkBoxConfStartTime->isChecked());
    h.SetStatusBit(Block::kStatusStopTimeMode, form.m_checkBoxConfStopTime->isChecked());
}
