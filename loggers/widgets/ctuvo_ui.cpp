// The Tuvo and Rilo configuration tab: the form's side of CTuvo.
#include "loggers/models/ctuvo.h"

#include "settings/appsettings.h"
#include "app/cmainapp.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/models/configheader.h"
#include "ui_mainwindow.h"

using namespace ConfigConversions;

namespace {
using Block = TuvoConfigBlock;
constexpr quint32 kConfigWord = 20;
} // namespace

void CTuvo::Ui2Config(Ui_MainWindow& form)
{
    const Scale scale = TemperatureScale(Settings().modeCelsius);

    ConfigForm::StoreIdentity(form, Pemto);
    // One internal temperature channel, whatever the name: the external probe has its own block.
    Pemto.SetStatus((Pemto.Status() & ~Block::kStatusOtherChannels) | Block::kStatusIntTemp);
    Pemto.SetConfig68(kConfigWord);
    ConfigForm::StoreFirstChannel(form, Pemto, scale);
    Pemto.SetConfig248(kConfigWord);
    // The probe's levels are kept in its own unit: no conversion either way.
    const ChannelConfigBlock external = Pemto.Channel2();
    external.SetConfigFlags(ChannelConfigBlock::kConfigAlways, true);
    const ConfigForm::AlarmWidgets externalWidgets = ConfigForm::ExternalTemperature(form);
    ConfigForm::StoreLevels(externalWidgets, external, Scale::Plain);
    ConfigForm::StoreDelays(externalWidgets, external, Pemto.Interval());
    // The editor's value, not its translated text, so that every language reads the same.
    SetTripDuration(ConfigForm::ReadTripDuration(form.m_dateTimeEditConfStopDelay));
    ConfigForm::StoreSchedule(form, Pemto, scale);
    ConfigHeader::StorePassword(Pemto, form.m_lineEditConfPassword->text());
}

void CTuvo::Config2Ui(Ui_MainWindow& form, LoggerEntry& entry)
{
    const bool celsius = Settings().modeCelsius;
    const Scale scale = TemperatureScale(celsius);
    const ConfigForm::AlarmWidgets internalWidgets = ConfigForm::InternalTemperature(form);
    const ConfigForm::AlarmWidgets externalWidgets = ConfigForm::ExternalTemperature(form);

    ConfigForm::SetLevelRange(internalWidgets, TemperatureRange(-40, 80, celsius));

    // Pages and widgets that a p1 logger shown before may have changed.
    ConfigForm::RestoreExternalPage(form);
    ConfigForm::ShowAlarmPage(form, form.m_tabIntHum, true);
    ConfigForm::SetAlarmPageTitle(form, form.m_tabIntTemp, ConfigTexts::tr("Int. Temp."));
    ConfigForm::SetAlarmPageTitle(form, form.m_tabExtTemp, ConfigTexts::tr("Ext. Temp."));
    ConfigForm::EnableAlarmPage(form, form.m_tabIntTemp, Pemto.StatusBit(Block::kStatusIntTemp));
    ConfigForm::EnableAlarmPage(form, form.m_tabIntHum, Pemto.Status() & Block::kStatusHumidityBits);
    ConfigForm::EnableAlarmPage(form, form.m_tabExtTemp, false);
    // No battery reading, document links, LCD menu or sensor list on these loggers.
    form.m_labelBatt->hide();
    form.m_labelCalCert->hide();
    form.m_labelQualityReport->hide();
    form.m_pushButtonConfLcdMenu->hide();
    form.m_pushButtonSensor->hide();
    form.m_checkBoxConfWYNEnable->hide();
    form.m_labelWYN->hide();

    ConfigForm::ShowIdentity(form, Pemto, entry);
    ConfigForm::ShowAlarms(internalWidgets, Pemto.Channel(), scale, Pemto.Interval());
    // Filled, though its page is disabled, so that storing the tab keeps the probe's alarms
    // instead of taking those of the logger shown before.
    ConfigForm::SetLevelRange(externalWidgets, ExternalLevelRange());
    ConfigForm::ShowAlarms(externalWidgets, Pemto.Channel2(), Scale::Plain, Pemto.Interval());

    ConfigForm::ShowSchedule(form, Pemto, scale, TemperatureRange(-40, 80, celsius), Settings().timeZone);
    ConfigForm::ShowTripDuration(form.m_dateTimeEditConfStopDelay,
                                 IntervalsToSeconds(Pemto.StopDelay(), Pemto.Interval()));
    ConfigForm::ShowMemory(form.m_progressBarMem, Pemto.NbRecords(), Pemto.NbRecordsMax(), true);
    const bool configurable = ConfigForm::ShowConfigureButtons(form, entry, true, true);
    ConfigForm::ApplyPasswordMatch(form, entry, !m_app || !m_app->m_loggers.isEmpty(), configurable);
    ConfigForm::ShowReassessment(form, entry, Pemto.Status2() & Block::kStatus2Reassessment,
                                 Pemto.ReassessmentStart(), Pemto.ReassessmentStop());
    form.m_lineEditAddEditText2Graph->setText(m_note);
}
