// The p1LcdRi configuration tab: the form's side of Cp1LcdRi.
#include "loggers/models/cp1lcdri.h"

#include "app/settings/appsettings.h"
#include "app/widgets/cmainapp.h"
#include "app/loggerentry.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/models/configheader.h"
#include "ui_mainwindow.h"


using namespace ConfigConversions;

namespace {
using Block = P1LcdRiConfigBlock;

// User offsets in element 0 of a channel's coefficients, as the spin box holds them (no unit
// conversion); the other coefficients of the offset are cleared.
void StoreTemperatureOffset(P1LcdRiConfigBlock& header, double offset)
{
    // Starts at 1 because element 0 takes the offset itself. An offset of 0.5 gives 0.5 followed
    // by zeros, with the user offset and calibrated flags on; an offset of 0 leaves only zeros and
    // turns both flags off.
    for (int i = 1; i < Block::kCalibCoefCount; ++i)
        header.SetCalibCoef(i, 0.0f);
    // A negative zero compares equal to 0, so it is stored as plain 0.0 and its sign never reaches
    // the header.
    header.SetCalibCoef(0, offset != 0 ? float(offset) : 0.0f);
    ChannelConfigBlock channel = header.Channel();
    channel.SetConfigFlags(ChannelConfigBlock::kConfigUserOffset, offset != 0);
    channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, offset != 0);
    channel.SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, true);
}

// Humidity counterpart of StoreTemperatureOffset, writing coefficients 0 and 1 of the humidity
// channel. An offset of 2.5 gives 2.5 and 0 with both offset flags on; 0 gives two zeros with them
// off. The accuracy statement is set in either case.
void StoreHumidityOffset(P1LcdRiConfigBlock& header, double offset)
{
    header.SetIntHumCalibCoef(1, 0.0f);
    header.SetIntHumCalibCoef(0, offset != 0 ? float(offset) : 0.0f);
    ChannelConfigBlock channel = header.IntHum();
    channel.SetConfigFlags(ChannelConfigBlock::kConfigUserOffset, offset != 0);
    channel.SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, true);
    channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, offset != 0);
}
} // namespace

// Stores the tab in the header, the reverse of Config2Ui. Several boxes are read even when they
// are hidden, which works because Config2Ui has set them from the header first; calling this on a
// tab filled for another logger would store that logger's options.
void Cp1LcdRi::Ui2Config(Ui_MainWindow& form)
{
    const AppSettings& settings = Settings();
    const Scale scale = TemperatureScale(settings.modeCelsius);

    ConfigForm::StoreIdentity(form, Pemto);
    Pemto.SetConfig290(0);
    // Set for the probe names; never cleared here, so a renamed probe logger keeps it.
    if (NameEndsWithAny(Pemto.DeviceName(), { "E", "EC", "EL" }))
        Pemto.SetStatusBit(Block::kStatusExternalProbe, true);

    ConfigForm::StoreFirstChannel(form, Pemto, scale);
    // Without the humidity bit the second channel keeps its levels and delays, whatever the page
    // shows. Humidity uses the plain scale, as the temperature unit has no bearing on it.
    if (Pemto.StatusBit(Block::kStatusIntHum)) {
        const ConfigForm::AlarmWidgets humidityWidgets = ConfigForm::Humidity(form);
        ConfigForm::StoreLevels(humidityWidgets, Pemto.IntHum(), Scale::Plain);
        ConfigForm::StoreDelays(humidityWidgets, Pemto.IntHum(), Pemto.Interval());
    }

    // The editor's value, not its translated text, so that every language reads the same.
    SetTripDuration(ConfigForm::ReadTripDuration(form.m_dateTimeEditConfStopDelay));
    ConfigForm::StoreSchedule(form, Pemto, scale);
    ConfigForm::StoreCalibrationDates(form, Pemto);
    // Loop and trip mode are stored whether or not their boxes are visible. Config2Ui checks both
    // from the header, so a bit whose option is not offered survives an unchanged store.
    Pemto.SetStatus2Bit(Block::kStatus2LoopMode, form.m_checkBoxConfLoopMode->isChecked());
    Pemto.SetStatus2Bit(Block::kStatus2TripMode, form.m_checkBoxConfWYNEnable->isChecked());
    // The header holds the opposite: the display switches off.
    const quint16 lcdMenu = Pemto.LcdMenu();
    // Only the display bit changes and the rest of the menu word is kept. The casts are needed
    // because the bit operations promote to int.
    Pemto.SetLcdMenu(form.m_checkBoxConfLcdAlwaysOn->isChecked()
                         ? quint16(lcdMenu & ~Block::kLcdMenuDisplayOff)
                         : quint16(lcdMenu | Block::kLcdMenuDisplayOff));
    // Config2Ui leaves this box unchecked in trip mode, so storing such a tab as shown clears the
    // bit.
    Pemto.SetStatusBit(Block::kStatusManualRestart, form.m_checkBoxConfManualRestartEnable->isChecked());
    Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                                   form.m_checkBoxConfStatementOfAccuracy->isChecked());
    form.m_checkBoxConfManualResetAlarms->hide();
    ConfigHeader::StorePassword(Pemto, form.m_lineEditConfPassword->text());

    // Has to follow the storing of the accuracy box: StoreTemperatureOffset sets the same flag on
    // the first channel and so has the last word. With the setting off, these helpers do not run
    // and leave the coefficients alone.
    if (settings.modeUserOffsetEnable) {
        StoreTemperatureOffset(Pemto, form.m_spinBoxConfOffsetTemp->value());
        StoreHumidityOffset(Pemto, form.m_spinBoxConfOffsetHum->value());
    }
}

// Fills the tab from the header and the entry, setting again what another logger kind may have
// left. It is not a pure display step: it can replace the interval in the header, and
// GetCalCertLinks stores the accuracy flag. Ranges go in before values, and boxes before the calls
// that read them.
void Cp1LcdRi::Config2Ui(Ui_MainWindow& form, LoggerEntry& entry)
{
    const AppSettings& settings = Settings();
    const bool celsius = settings.modeCelsius;
    const Scale scale = TemperatureScale(celsius);
    const ConfigForm::AlarmWidgets temperatureWidgets = ConfigForm::InternalTemperature(form);
    const ConfigForm::AlarmWidgets humidityWidgets = ConfigForm::Humidity(form);

    form.m_labelPassword->show();
    form.m_lineEditConfPassword->show();
    form.m_pushButtonConfPassword->show();
    // Corrected in the header itself and before the maximum duration, alarms, schedule and trip
    // time are worked out, so that they all use the same interval. A value equal to the limit
    // stays; one above it becomes 300.
    if (Pemto.Interval() > Block::kIntervalLimit)
        Pemto.SetInterval(300);
    if (Pemto.HasLcdMenuButton())
        form.m_pushButtonConfLcdMenu->show();
    form.m_checkBoxConfLcdAlwaysOn->setVisible(Pemto.HasLcdAlwaysOnOption());

    // The temperature limits depend on the device name here. Both ranges are set before ShowAlarms
    // fills in the levels.
    ConfigForm::SetLevelRange(temperatureWidgets, AlarmEditorRange(Pemto.DeviceName(), celsius));
    ConfigForm::SetLevelRange(humidityWidgets, { 0, 100 });

    // A variant shown before may have taken the external page out.
    ConfigForm::RestoreExternalPage(form);
    // This sensor counts as external temperature even when the status bit for it is not set, and
    // it enables the first temperature page too.
    const bool externalSts40 = Pemto.SensorType() & Block::kSensorExtSts40;
    ConfigForm::EnableAlarmPage(form, form.m_tabIntTemp,
                                Pemto.StatusBit(Block::kStatusIntTemp)
                                    || Pemto.StatusBit(Block::kStatusIntHum) || externalSts40);
    ConfigForm::EnableAlarmPage(form, form.m_tabIntHum, Pemto.StatusBit(Block::kStatusIntHum));
    ConfigForm::EnableAlarmPage(form, form.m_tabExtTemp,
                                Pemto.StatusBit(Block::kStatusExtTemp) || externalSts40);
    // The probe variants measure with the first channel outside: one temperature page.
    if (NameEndsWithAny(entry.m_deviceName,
                        { "E", "ET", "T1", "EL", "EC", "RiC", "-D", "nano KC", "nano KB" })) {
        // The page is taken out, not just disabled, and the first channel's page gets the external
        // title. A name ending in "T1", for example, shows a single temperature page called "Ext.
        // Temp.". RestoreExternalPage above puts the page back for the next logger.
        ConfigForm::RemoveAlarmPage(form, form.m_tabExtTemp);
        ConfigForm::SetAlarmPageTitle(form, form.m_tabIntTemp, ConfigTexts::tr("Ext. Temp."));
    } else {
        ConfigForm::SetAlarmPageTitle(form, form.m_tabIntTemp, ConfigTexts::tr("Int. Temp."));
    }
    // Uses the interval after the correction above, so the text matches what storing would use.
    form.m_labelConfDurationMax->setText(GetMaxDurationText(Pemto.Interval(), int(entry.m_channelCount)));

    form.m_dateTimeEditConfStartDelay->setEnabled(true);
    // Hidden to begin with; the restart box and the WYN widgets get their final visibility further
    // down, once the header and settings have been consulted.
    form.m_checkBoxConfManualRestartEnable->hide();
    form.m_checkBoxConfLedOnDemand->hide();
    form.m_checkBoxConfWYNEnable->hide();
    form.m_labelWYN->hide();
    form.m_checkBoxConfStopButtonEnable->show();
    form.m_checkBoxConfLoopMode->setVisible(Pemto.HasLoopOption());

    ConfigForm::ShowIdentity(form, Pemto, entry);
    ConfigForm::ShowAlarms(temperatureWidgets, Pemto.Channel(), scale, Pemto.Interval());
    // Shown whatever the sensors, so the page never keeps another logger's values.
    ConfigForm::ShowAlarms(humidityWidgets, Pemto.IntHum(), Scale::Plain, Pemto.Interval());

    ConfigForm::ShowSchedule(form, Pemto, scale, TemperatureRange(-40, 80, celsius), Settings().timeZone);
    form.m_checkBoxConfLoopMode->setChecked(Pemto.Status2Bit(Block::kStatus2LoopMode));
    // Inverted as in Ui2Config: a set bit unchecks the box, so showing and storing without a
    // change leaves the bit as it was.
    form.m_checkBoxConfLcdAlwaysOn->setChecked(!(Pemto.LcdMenu() & Block::kLcdMenuDisplayOff));
    // A logger with a single trip has nothing to restart: a maximum of 1 hides the box, 2 shows
    // it.
    form.m_checkBoxConfManualRestartEnable->setVisible(Pemto.MaxTrip() > 1);
    form.m_checkBoxConfManualRestartEnable->setChecked(Pemto.StatusBit(Block::kStatusManualRestart));
    // Needed before GetCalCertLinks, which writes the state of this box back to the header.
    form.m_checkBoxConfStatementOfAccuracy->setChecked(
        Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement);

    const bool tripMode = Pemto.Status2Bit(Block::kStatus2TripMode);
    form.m_checkBoxConfWYNEnable->setVisible(settings.modeWYNEnable != 0);
    form.m_checkBoxConfWYNEnable->setChecked(tripMode);
    // The label follows the check mark and not the setting, so a logger already in trip mode shows
    // it even where the box is hidden.
    form.m_labelWYN->setVisible(form.m_checkBoxConfWYNEnable->isChecked());
    // Trips of the WYN option restart on their own; a logger shown before must not leave the
    // box disabled for one without it.
    if (tripMode)
        form.m_checkBoxConfManualRestartEnable->setChecked(false);
    form.m_checkBoxConfManualRestartEnable->setEnabled(!tripMode);

    // The stop delay counts stored values; the editor shows the time they take, counted as
    // storing counts them.
    const qint64 tripSeconds = IntervalsToSeconds(Pemto.StopDelay(), Pemto.Interval()) / TripValuesPerRecord();
    m_tripDurationText = DurationText(tripSeconds, settings.language);
    ConfigForm::ShowTripDuration(form.m_dateTimeEditConfStopDelay, tripSeconds);

    ConfigForm::ShowMemory(form.m_progressBarMem, Pemto.NbRecords(), Pemto.NbRecordsMax());
    // The calibration tables follow the channels noted in the entry, not the status bits that
    // govern the alarm pages.
    form.m_tableWidgetCalRepLoggerList->setVisible(entry.m_channelPresent[0]);
    form.m_tableWidgetCalRepLoggerListHum->setVisible(entry.m_channelPresent[1]);

    GetCalCertLinks(form, entry);

    ConfigForm::ShowBattery(form.m_labelBatt, BatteryStyleSheet(Pemto.VBatt(), Block::kBatterySteps));
    form.m_pushButtonSensor->setVisible(Pemto.HasSensorButton());
    // The sensor text is only built when the button that carries it is visible.
    if (Pemto.HasSensorButton())
        form.m_pushButtonSensor->setToolTip(GetSensorText());

    // The result is kept because ApplyPasswordMatch needs it next, so the buttons have to be
    // worked out first.
    const bool configurable =
        ConfigForm::ShowConfigureButtons(form, entry, Pemto.BatteryAllowsConfigure(), Pemto.TripsLeft());
    ConfigForm::ApplyPasswordMatch(form, entry, !m_app || !m_app->m_loggers.isEmpty(), configurable);
    ConfigForm::ShowCalibrationActions(form, Pemto.AwaitsCalibration());

    // Coefficient 0 is read as a user offset only where the channel's flag marks it as one, the
    // flag the two store helpers set for a non-zero offset. Humidity needs its sensor bit as well.
    if (settings.modeUserOffsetEnable) {
        if (Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigUserOffset)
            form.m_spinBoxConfOffsetTemp->setValue(Pemto.CalibCoef(0));
        if ((Pemto.IntHum().AlarmConfig() & ChannelConfigBlock::kConfigUserOffset)
            && Pemto.StatusBit(Block::kStatusIntHum))
            form.m_spinBoxConfOffsetHum->setValue(Pemto.IntHumCalibCoef(0));
    }

    const bool windowOn = Pemto.Status2Bit(Block::kStatus2Reassessment);
    ConfigForm::ShowReassessment(form, entry, windowOn, Pemto.ReassessmentStart(), Pemto.ReassessmentStop());
    form.m_lineEditAddEditText2Graph->setText(m_note);
}

// Unlike Cp1Lcd, this keeps the entry's device name and passes it on for the certificate link. It
// shows the calibration dates too, so Config2Ui has no separate call for them, and it stores the
// accuracy box in the header, which must therefore be set beforehand.
void Cp1LcdRi::GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                                   form.m_checkBoxConfStatementOfAccuracy->isChecked());
    ConfigForm::ShowDocumentLink(form.m_labelCalCert, CalCertLink(entry.m_deviceName));
    ConfigForm::ShowCalibrationDates(form, Pemto.CalDate(), Pemto.CalDue());
}
