// The p1Ri configuration tab: the form's side of Cp1Ri.
#include "loggers/models/cp1ri.h"

#include "settings/appsettings.h"
#include "app/cmainapp.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/models/configheader.h"
#include "ui_mainwindow.h"

using namespace ConfigConversions;

namespace {
using Block = P1RiConfigBlock;

bool HighTemperatureName(const QString& name)
{
    return NameEndsWithAny(name, { "HT", "KR High T" });
}
} // namespace

void Cp1Ri::Ui2Config(Ui_MainWindow& form)
{
    const Scale scale = TemperatureScale(Settings().modeCelsius);

    ConfigForm::StoreIdentity(form, Pemto);
    Pemto.SetConfig332(0);
    ConfigForm::StoreFirstChannel(form, Pemto, scale);
    // The second channel holds humidity, or the ambient temperature of the high-temperature
    // kind; any other logger keeps it as it is.
    if (Pemto.StatusBit(Block::kStatusIntHum)) {
        const ConfigForm::AlarmWidgets humidity = ConfigForm::Humidity(form);
        ConfigForm::StoreLevels(humidity, Pemto.IntHum(), Scale::Plain);
        ConfigForm::StoreDelays(humidity, Pemto.IntHum(), Pemto.Interval());
    } else if (Pemto.IsHighTemperature()) {
        const ConfigForm::AlarmWidgets ambient = ConfigForm::ExternalTemperature(form);
        ConfigForm::StoreLevels(ambient, Pemto.IntHum(), scale);
        ConfigForm::StoreDelays(ambient, Pemto.IntHum(), Pemto.Interval());
    }

    // The editor's value, not its translated text, so that every language reads the same.
    SetTripDuration(ConfigForm::ReadTripDuration(form.m_dateTimeEditConfStopDelay));
    ConfigForm::StoreSchedule(form, Pemto, scale);
    Pemto.SetStatusBit(Block::kStatusLedOnDemand, form.m_checkBoxConfLedOnDemand->isChecked());
    Pemto.SetStatusBit(Block::kStatusManualRestart, form.m_checkBoxConfManualRestartEnable->isChecked());
    Pemto.SetStatusBit(Block::kStatusManualAlarmReset, form.m_checkBoxConfManualResetAlarms->isChecked());
    Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                                   form.m_checkBoxConfStatementOfAccuracy->isChecked());
    ConfigForm::StoreCalibrationDates(form, Pemto);
    ConfigHeader::StorePassword(Pemto, form.m_lineEditConfPassword->text());
}

void Cp1Ri::Config2Ui(Ui_MainWindow& form, LoggerEntry& entry)
{
    const AppSettings& settings = Settings();
    const bool celsius = settings.modeCelsius;
    const Scale scale = TemperatureScale(celsius);
    // The kind as the record names the logger when the display starts; the pages follow the
    // header's own name.
    const bool highTemperature = HighTemperatureName(entry.m_deviceName);
    const bool hardware6 = !highTemperature && Pemto.HardwareVersion() >= 6;
    const bool headerHighTemperature = Pemto.IsHighTemperature();
    const ConfigForm::AlarmWidgets firstWidgets = ConfigForm::InternalTemperature(form);
    const ConfigForm::AlarmWidgets humidityWidgets = ConfigForm::Humidity(form);
    const ConfigForm::AlarmWidgets ambientWidgets = ConfigForm::ExternalTemperature(form);

    form.m_checkBoxConfLedOnDemand->show();
    form.m_checkBoxConfLcdAlwaysOn->hide();
    form.m_checkBoxConfLoopMode->hide();
    // Options of the LCD loggers that a logger shown before may have left on the tab.
    form.m_pushButtonConfLcdMenu->hide();
    form.m_checkBoxConfWYNEnable->hide();
    form.m_labelWYN->hide();

    const LevelRange temperatureRange = AlarmEditorRange(highTemperature, celsius);
    ConfigForm::SetLevelRange(firstWidgets, temperatureRange);
    if (highTemperature)
        ConfigForm::SetLevelRange(ambientWidgets, temperatureRange);
    ConfigForm::SetLevelRange(humidityWidgets, { 0, 100 });

    // A p1LcdRi shown before may have taken the external page out.
    ConfigForm::RestoreExternalPage(form);
    ConfigForm::EnableAlarmPage(form, form.m_tabIntTemp,
                                Pemto.StatusBit(Block::kStatusIntTemp) || Pemto.StatusBit(Block::kStatusIntHum)
                                    || headerHighTemperature || hardware6);
    ConfigForm::EnableAlarmPage(form, form.m_tabIntHum,
                                Pemto.StatusBit(Block::kStatusIntHum) && !headerHighTemperature);
    ConfigForm::EnableAlarmPage(form, form.m_tabExtTemp,
                                Pemto.StatusBit(Block::kStatusExtTemp)
                                    || Pemto.DeviceName().endsWith(QLatin1String("HT")));
    ConfigForm::ShowAlarmPage(form, form.m_tabIntHum, !headerHighTemperature);
    // The external page's title goes back for the other loggers, so no "Ambient" stays behind.
    ConfigForm::SetAlarmPageTitle(form, form.m_tabExtTemp,
                                  headerHighTemperature ? ConfigTexts::tr("Ambient Temp.") : ConfigTexts::tr("Ext. Temp."));
    ConfigForm::SetAlarmPageTitle(form, form.m_tabIntTemp,
                                  headerHighTemperature ? ConfigTexts::tr("Ext. Temp.") : ConfigTexts::tr("Int. Temp."));
    // The high-temperature kind starts on its button or at a time, never after a delay.
    if (headerHighTemperature)
        Pemto.SetStatusBit(Block::kStatusStartDelayMode, false);
    form.m_dateTimeEditConfStartDelay->setEnabled(!headerHighTemperature);
    for (QWidget* option : { static_cast<QWidget*>(form.m_checkBoxConfManualRestartEnable),
                             static_cast<QWidget*>(form.m_checkBoxConfStopButtonEnable),
                             static_cast<QWidget*>(form.m_checkBoxConfLedOnDemand),
                             static_cast<QWidget*>(form.m_checkBoxConfManualResetAlarms) })
        option->setVisible(!headerHighTemperature);

    form.m_labelConfDurationMax->setText(GetMaxDurationText(Pemto.Interval(), int(entry.m_channelCount)));
    ConfigForm::ShowIdentity(form, Pemto, entry);

    ConfigForm::ShowAlarms(firstWidgets, Pemto.Channel(), scale, Pemto.Interval());
    if (highTemperature)
        ConfigForm::ShowAlarms(ambientWidgets, Pemto.IntHum(), scale, Pemto.Interval());
    else
        ConfigForm::ShowAlarms(humidityWidgets, Pemto.IntHum(), Scale::Plain, Pemto.Interval());

    ConfigForm::ShowSchedule(form, Pemto, scale, TemperatureRange(-40, 80, celsius), Settings().timeZone);
    form.m_checkBoxConfLedOnDemand->setChecked(Pemto.StatusBit(Block::kStatusLedOnDemand));
    if (!highTemperature) {
        form.m_checkBoxConfManualRestartEnable->setVisible(Pemto.MaxTrip() > 1);
        form.m_checkBoxConfManualResetAlarms->setVisible(Pemto.HasManualAlarmResetOption());
    }
    // Checked for every logger, hidden or not, so that storing the tab keeps the bit.
    form.m_checkBoxConfManualResetAlarms->setChecked(Pemto.StatusBit(Block::kStatusManualAlarmReset));
    // A p1LcdRi in trip mode shown before leaves the box disabled.
    form.m_checkBoxConfManualRestartEnable->setEnabled(true);
    form.m_checkBoxConfManualRestartEnable->setChecked(Pemto.StatusBit(Block::kStatusManualRestart));
    form.m_checkBoxConfStatementOfAccuracy->setChecked(
        Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement);

    // The stop delay counts stored values; the editor shows the time they take, counted as
    // storing counts them.
    const qint64 tripSeconds = IntervalsToSeconds(Pemto.StopDelay(), Pemto.Interval()) / TripValuesPerRecord();
    m_tripDurationText = DurationText(tripSeconds, settings.language);
    ConfigForm::ShowTripDuration(form.m_dateTimeEditConfStopDelay, tripSeconds);

    ConfigForm::ShowMemory(form.m_progressBarMem, Pemto.NbRecords(), Pemto.NbRecordsMax());
    ConfigForm::ShowBattery(form.m_labelBatt, BatteryStyleSheet(Pemto.VBatt(), Block::kBatterySteps));
    const bool sensorButton = highTemperature || Pemto.HasSensorButton();
    form.m_pushButtonSensor->setVisible(sensorButton);
    if (sensorButton)
        form.m_pushButtonSensor->setToolTip(GetSensorText());
    // The battery alone decides; these loggers show no trip text.
    const bool configurable
        = ConfigForm::ShowConfigureButtons(form, entry, Pemto.BatteryAllowsConfigure(), true, !headerHighTemperature);
    form.m_tableWidgetCalRepLoggerList->setVisible(entry.m_channelPresent[0] || highTemperature);
    form.m_tableWidgetCalRepLoggerListHum->setVisible(entry.m_channelPresent[1] && !highTemperature);

    GetCalCertLinks(form, entry);
    ConfigForm::ApplyPasswordMatch(form, entry, !m_app || !m_app->m_loggers.isEmpty(), configurable);
    ConfigForm::ShowCalibrationActions(form, Pemto.AwaitsCalibration());
    ConfigForm::ShowReassessment(form, entry, Pemto.Status2() & Block::kStatus2Reassessment,
                                 Pemto.ReassessmentStart(), Pemto.ReassessmentStop());
    form.m_lineEditAddEditText2Graph->setText(m_note);
}

void Cp1Ri::GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();
    ConfigForm::ShowDocumentLink(form.m_labelCalCert, CalCertLink());
    ConfigForm::ShowCalibrationDates(form, Pemto.CalDate(), Pemto.CalDue());
}

void Cp1Ri::GetQualityReportLink(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();
    ConfigForm::ShowDocumentLink(form.m_labelQualityReport, QualityReportLink());
}
