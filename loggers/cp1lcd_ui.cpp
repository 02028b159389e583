// The p1Lcd configuration tab: the form's side of Cp1Lcd.
#include "loggers/cp1lcd.h"

#include "app/appsettings.h"
#include "app/cmainapp.h"
#include "app/loggerentry.h"
#include "loggers/configform_ui.h"
#include "ui_mainwindow.h"

#include <QDebug>

using namespace ConfigConversions;

namespace {
using Block = P1LcdConfigBlock;
} // namespace

void Cp1Lcd::Ui2Config(Ui_MainWindow& form)
{
    const AppSettings& settings = Settings();
    const Scale scale = TemperatureScale(settings.modeCelsius);

    Pemto.SetDeviceName(form.m_lineEditConfDeviceName->text());
    Pemto.SetSerial(form.m_lineEditConfDeviceSerial->text());
    Pemto.SetDescription(form.m_lineEditConfDeviceDescription->text());
    Pemto.SetConfig290(0);
    // One internal temperature channel; the cryogenic variants say so in byte 11.
    Pemto.SetStatus((Pemto.Status() & ~Block::kStatusChannelBits) | Block::kStatusIntTemp);
    if (Pemto.IsCryogenic())
        Pemto.SetStatusBit(Block::kStatusCryogenic, true);
    Pemto.SetU16<Block::kConfig68>(1);

    ChannelConfigBlock channel = Pemto.Channel();
    channel.SetConfigFlags(ChannelConfigBlock::kConfigAlways, true);
    const ConfigForm::AlarmWidgets temperature = ConfigForm::InternalTemperature(form);
    ConfigForm::StoreLevels(temperature, channel, scale);
    Pemto.SetInterval(quint32(ConfigForm::ReadDuration(form.m_dateTimeEditConfInterval)));
    ConfigForm::StoreDelays(temperature, channel, Pemto.Interval());
    Pemto.SetStartDelay(quint32(ConfigForm::ReadDuration(form.m_dateTimeEditConfStartDelay)));
    // The editor's value, not its translated text, so that every language reads the same.
    SetTripDuration(ConfigForm::ReadTripDuration(form.m_dateTimeEditConfStopDelay));
    Pemto.SetStartTime(DateTime2Bcd(form.m_dateTimeEditConfStartTime->dateTime()));
    Pemto.SetStopTime(DateTime2Bcd(form.m_dateTimeEditConfStopTime->dateTime()));

    Pemto.SetStatusBit(Block::kStatusStartDelayMode, form.m_checkBoxConfStartDelay->isChecked());
    Pemto.SetStatusBit(Block::kStatusStartTempMode, form.m_checkBoxConfStartTemp->isChecked());
    Pemto.SetStatusBit(Block::kStatusStopDelayMode, form.m_checkBoxConfStopDelay->isChecked());
    Pemto.SetStatusBit(Block::kStatusStartTimeMode, form.m_checkBoxConfStartTime->isChecked());
    Pemto.SetStatusBit(Block::kStatusStopTimeMode, form.m_checkBoxConfStopTime->isChecked());
    Pemto.SetStatusBit(Block::kStatusStopButton, form.m_checkBoxConfStopButtonEnable->isChecked());

    Pemto.SetStartTempDelay(ConfigForm::ReadStartTempDelay(form.m_dateTimeEditConfStartTempDelay));
    Pemto.SetStartTemp(ToHeader(form.m_spinBoxConfStartTemp->value(), scale));
    Pemto.SetStatusBit(Block::kStatusStartTempAbove, form.m_comboBoxConfStartTemp->currentIndex() == 0);
    Pemto.SetCalDate(form.m_dateEditConfCalDate->date());
    Pemto.SetCalDue(form.m_dateEditConfCalDue->date());

    QByteArray scrambled;
    if (ConfigConversions::ScrambledPassword(form.m_lineEditConfPassword->text(), Block::kPasswordWidth,
                                             &scrambled))
        Pemto.SetPasswordBytes(scrambled);
    else
        qWarning() << "Ui2Config: the password does not fit the logger; the stored one is kept";

    channel.SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                           form.m_checkBoxConfStatementOfAccuracy->isChecked());
}

void Cp1Lcd::Config2Ui(Ui_MainWindow& form, LoggerEntry& entry)
{
    const AppSettings& settings = Settings();
    const bool celsius = settings.modeCelsius;
    const Scale scale = TemperatureScale(celsius);
    const ConfigForm::AlarmWidgets temperature = ConfigForm::InternalTemperature(form);

    form.m_actionProgramLogger->setEnabled(Pemto.TripsLeft());
    ConfigForm::SetLevelRange(temperature, AlarmEditorRange(celsius));

    // A p1LcdRi shown before may have taken the external page out.
    ConfigForm::RestoreExternalPage(form);
    ConfigForm::EnableAlarmPage(form, form.m_tabIntTemp, Pemto.StatusBit(Block::kStatusIntTemp));
    ConfigForm::EnableAlarmPage(form, form.m_tabIntHum, Pemto.StatusBit(Block::kStatusIntHum));
    ConfigForm::EnableAlarmPage(form, form.m_tabExtTemp, Pemto.StatusBit(Block::kStatusExtTemp));
    form.m_labelConfDurationMax->setText(GetMaxDurationText(Pemto.Interval(), int(entry.m_channelCount)));
    ConfigForm::SetAlarmPageTitle(form, form.m_tabIntTemp, Tr("Int. Temp."));

    form.m_checkBoxConfStartDelay->setEnabled(true);
    form.m_dateTimeEditConfStartDelay->setEnabled(true);
    form.m_checkBoxConfManualRestartEnable->setEnabled(true);
    form.m_checkBoxConfStopButtonEnable->setEnabled(true);
    form.m_checkBoxConfLedOnDemand->setEnabled(true);
    form.m_checkBoxConfLoopMode->hide();

    ApplyMeasuringRange();

    form.m_lineEditConfDeviceName->setText(Pemto.DeviceName());
    form.m_lineEditConfDeviceSerial->setText(Pemto.Serial());
    form.m_lineEditConfDeviceDescription->setText(Pemto.Description());
    form.m_lineEditConfFirmwareVersion->setText(
        FirmwareVersionText(Pemto.HardwareVersion(), Pemto.FirmwareVersion(), Pemto.FirmwareRevision()));
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();

    ConfigForm::ShowAlarms(temperature, Pemto.Channel(), scale, Pemto.Interval());

    form.m_checkBoxConfStartTime->setChecked(Pemto.StatusBit(Block::kStatusStartTimeMode));
    form.m_checkBoxConfStartDelay->setChecked(Pemto.StatusBit(Block::kStatusStartDelayMode));
    form.m_checkBoxConfStartTemp->setChecked(Pemto.StatusBit(Block::kStatusStartTempMode));
    form.m_checkBoxConfStopTime->setChecked(Pemto.StatusBit(Block::kStatusStopTimeMode));
    form.m_checkBoxConfStopDelay->setChecked(Pemto.StatusBit(Block::kStatusStopDelayMode));
    form.m_checkBoxConfStopButtonEnable->setChecked(Pemto.StatusBit(Block::kStatusStopButton));
    form.m_checkBoxConfManualRestartEnable->hide();
    form.m_checkBoxConfStatementOfAccuracy->setChecked(
        Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement);
    form.m_checkBoxConfManualResetAlarms->hide();

    if (Pemto.StartDelay() >= Block::kStartDelayLimit)
        Pemto.SetStartDelay(0);
    ConfigForm::ShowDuration(form.m_dateTimeEditConfStartDelay, Pemto.StartDelay());

    const qint64 tripSeconds = IntervalsToSeconds(Pemto.StopDelay(), Pemto.Interval());
    m_tripDurationText = DurationText(tripSeconds, settings.language);
    ConfigForm::ShowTripDuration(form.m_dateTimeEditConfStopDelay, tripSeconds);

    ConfigForm::ShowDuration(form.m_dateTimeEditConfInterval, Pemto.Interval());
    ConfigForm::ShowDateTime(form.m_dateTimeEditConfStartTime, Bcd2DateTime(Pemto.StartTime()));
    ConfigForm::ShowDateTime(form.m_dateTimeEditConfStopTime, Bcd2DateTime(Pemto.StopTime()));
    ConfigForm::ShowStartTempDelay(form.m_dateTimeEditConfStartTempDelay, Pemto.StartTempDelay());
    const LevelRange startRange = TemperatureRange(Block::kRangeMin, Block::kRangeMax, celsius);
    form.m_spinBoxConfStartTemp->setRange(startRange.minimum, startRange.maximum);
    form.m_spinBoxConfStartTemp->setValue(FromHeader(Pemto.StartTemp(), scale));
    form.m_comboBoxConfStartTemp->setCurrentIndex(Pemto.StatusBit(Block::kStatusStartTempAbove) ? 0 : 1);

    ConfigForm::ShowMemory(form.m_progressBarMem, Pemto.NbRecords(), Pemto.NbRecordsMax());
    ConfigForm::ShowCalibrationDates(form, Pemto.CalDate(), Pemto.CalDue());
    ConfigForm::ShowBattery(form.m_labelBatt, BatteryStyleSheet(Pemto.VBatt(), Block::kBatterySteps));

    const bool startMode = form.m_checkBoxConfStartTime->isChecked()
        || form.m_checkBoxConfStartDelay->isChecked() || form.m_checkBoxConfStartTemp->isChecked();
    const ConfigureState state = ConfigureStateOf(Pemto.BatteryAllowsConfigure(), Pemto.TripsLeft());
    const bool configurable = startMode && state == ConfigureState::Configure;
    form.m_pushButtonConfigureLogger->setText(ConfigureText(state));
    form.m_pushButtonConfigureLogger->setEnabled(configurable);
    form.m_pushButtonStartStopLogger->setEnabled(configurable);
    form.m_actionProgramLogger->setEnabled(configurable);

    if (settings.userMaintenance) {
        form.m_lineEditConfCurrentTrip->setText(QString::number(Pemto.CurrentTrip()));
        form.m_lineEditConfMaxTrip->setText(QString::number(Pemto.MaxTrip()));
    }

    GetCalCertLinks(form, entry);

    ConfigForm::ApplyPasswordMatch(form, entry, !m_app || !m_app->m_loggers.isEmpty(), configurable);

    form.m_actionGetCalibrationFromCloud->setVisible(Pemto.AwaitsCalibration());
    form.m_actionOpenCalibrationFile->setVisible(Pemto.AwaitsCalibration());

    ConfigForm::ShowReassessment(form, entry, Pemto.Status2() & Block::kStatus2Reassessment,
                                 Pemto.ReassessmentStart(), Pemto.ReassessmentStop());
    form.m_lineEditAddEditText2Graph->setText(m_note);
    form.m_pushButtonConfLcdMenu->setVisible(Pemto.HasLcdMenu());
}

void Cp1Lcd::GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();
    Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                                   form.m_checkBoxConfStatementOfAccuracy->isChecked());
    ConfigForm::ShowDocumentLink(form.m_labelCalCert, CalCertLink());
}

void Cp1Lcd::GetQualityReportLink(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();
    ConfigForm::ShowDocumentLink(form.m_labelQualityReport, QualityReportLink());
}
