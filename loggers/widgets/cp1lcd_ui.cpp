// The p1Lcd configuration tab: the form's side of Cp1Lcd.
#include "loggers/models/cp1lcd.h"

#include "settings/appsettings.h"
#include "app/cmainapp.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/models/configheader.h"
#include "ui_mainwindow.h"

using namespace ConfigConversions;

namespace {
using Block = P1LcdConfigBlock;
} // namespace

// Stores the tab in the header Pemto, the reverse of Config2Ui, which fills the same widgets from
// it. Both methods take the temperature scale from the current setting, so the setting must not
// change between showing and storing without the tab being filled again; otherwise the levels
// would be read in the wrong unit.
void Cp1Lcd::Ui2Config(Ui_MainWindow& form)
{
    const Scale scale = TemperatureScale(Settings().modeCelsius);

    ConfigForm::StoreIdentity(form, Pemto);
    Pemto.SetConfig290(0);
    // One internal temperature channel; the cryogenic variants say so in byte 11.
    Pemto.SetStatus((Pemto.Status() & ~Block::kStatusChannelBits) | Block::kStatusIntTemp);
    // Done after the channel bits are rewritten, so that the mask above cannot take this bit away
    // again.
    if (Pemto.IsCryogenic())
        Pemto.SetStatusBit(Block::kStatusCryogenic, true);
    Pemto.SetU16<Block::kConfig68>(1);

    ConfigForm::StoreFirstChannel(form, Pemto, scale);
    // The editor's value, not its translated text, so that every language reads the same.
    SetTripDuration(ConfigForm::ReadTripDuration(form.m_dateTimeEditConfStopDelay));
    ConfigForm::StoreSchedule(form, Pemto, scale);
    ConfigForm::StoreCalibrationDates(form, Pemto);
    ConfigHeader::StorePassword(Pemto, form.m_lineEditConfPassword->text());
    Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                                   form.m_checkBoxConfStatementOfAccuracy->isChecked());
}

// Fills the tab from the header and the entry. The widgets are shared with the other logger kinds,
// so states they may have left are set again here. Showing also writes: m_tripDurationText is
// renewed, and GetCalCertLinks changes the entry and a header flag.
void Cp1Lcd::Config2Ui(Ui_MainWindow& form, LoggerEntry& entry)
{
    const AppSettings& settings = Settings();
    const bool celsius = settings.modeCelsius;
    const Scale scale = TemperatureScale(celsius);
    const ConfigForm::AlarmWidgets temperature = ConfigForm::InternalTemperature(form);

    // Set before ShowAlarms fills in the levels, so that they meet this logger's limits and not
    // those of the logger shown before.
    ConfigForm::SetLevelRange(temperature, AlarmEditorRange(celsius));

    // A p1LcdRi shown before may have taken the external page out.
    ConfigForm::RestoreExternalPage(form);
    ConfigForm::EnableAlarmPage(form, form.m_tabIntTemp, Pemto.StatusBit(Block::kStatusIntTemp));
    ConfigForm::EnableAlarmPage(form, form.m_tabIntHum, Pemto.StatusBit(Block::kStatusIntHum));
    ConfigForm::EnableAlarmPage(form, form.m_tabExtTemp, Pemto.StatusBit(Block::kStatusExtTemp));
    form.m_labelConfDurationMax->setText(GetMaxDurationText(Pemto.Interval(), int(entry.m_channelCount)));
    ConfigForm::SetAlarmPageTitle(form, form.m_tabIntTemp, ConfigTexts::tr("Int. Temp."));

    // Cp1Ri disables the start delay for its high-temperature kind, and Cp1LcdRi disables the
    // restart box in trip mode; both are undone here.
    form.m_dateTimeEditConfStartDelay->setEnabled(true);
    form.m_checkBoxConfManualRestartEnable->setEnabled(true);
    form.m_checkBoxConfStopButtonEnable->setEnabled(true);
    form.m_checkBoxConfLedOnDemand->setEnabled(true);
    form.m_checkBoxConfLoopMode->hide();

    ConfigForm::ShowIdentity(form, Pemto, entry);
    ConfigForm::ShowAlarms(temperature, Pemto.Channel(), scale, Pemto.Interval());
    ConfigForm::ShowSchedule(form, Pemto, scale, TemperatureRange(Block::kRangeMin, Block::kRangeMax, celsius), Settings().timeZone);
    form.m_checkBoxConfManualRestartEnable->hide();
    // Must come before GetCalCertLinks, which copies this box back into the header; a box still
    // showing another logger's state would overwrite the flag.
    form.m_checkBoxConfStatementOfAccuracy->setChecked(
        Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement);
    form.m_checkBoxConfManualResetAlarms->hide();

    // Each count of the stop delay is one interval here, so there is no division by values per
    // record as in Cp1LcdRi and Cp1Ri.
    const qint64 tripSeconds = IntervalsToSeconds(Pemto.StopDelay(), Pemto.Interval());
    m_tripDurationText = DurationText(tripSeconds, settings.language);
    ConfigForm::ShowTripDuration(form.m_dateTimeEditConfStopDelay, tripSeconds);

    ConfigForm::ShowMemory(form.m_progressBarMem, Pemto.NbRecords(), Pemto.NbRecordsMax());
    ConfigForm::ShowCalibrationDates(form, Pemto.CalDate(), Pemto.CalDue());
    ConfigForm::ShowBattery(form.m_labelBatt, BatteryStyleSheet(Pemto.VBatt(), Block::kBatterySteps));
    const bool configurable =
        ConfigForm::ShowConfigureButtons(form, entry, Pemto.BatteryAllowsConfigure(), Pemto.TripsLeft());


    GetCalCertLinks(form, entry);
    // Without an application object the condition is true, and the short circuit keeps m_app from
    // being used while it is null.
    ConfigForm::ApplyPasswordMatch(form, entry, !m_app || !m_app->m_loggers.isEmpty(), configurable);
    ConfigForm::ShowCalibrationActions(form, Pemto.AwaitsCalibration());
    ConfigForm::ShowReassessment(form, entry, Pemto.Status2() & Block::kStatus2Reassessment,
                                 Pemto.ReassessmentStart(), Pemto.ReassessmentStop());
    form.m_lineEditAddEditText2Graph->setText(m_note);
    form.m_pushButtonConfLcdMenu->setVisible(Pemto.HasLcdMenu());
}

// Copies serial and device name into the entry and shows the certificate link. It also stores the
// accuracy box in the first channel's flag, so the box must already belong to this logger.
void Cp1Lcd::GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();
    Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement,
                                   form.m_checkBoxConfStatementOfAccuracy->isChecked());
    ConfigForm::ShowDocumentLink(form.m_labelCalCert, CalCertLink());
}

// Fills the entry as GetCalCertLinks does, but leaves the header unchanged.
void Cp1Lcd::GetQualityReportLink(Ui_MainWindow& form, LoggerEntry& entry)
{
    entry.m_messageName = Pemto.Serial();
    entry.m_deviceName = Pemto.DeviceName();
    ConfigForm::ShowDocumentLink(form.m_labelQualityReport, QualityReportLink());
}
