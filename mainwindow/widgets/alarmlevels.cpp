// The alarm levels of the configuration tab: the level switches, the sliders that keep the
// switched-on levels in order, the typed values and the durations rounded to the interval.
#include "mainwindow/widgets/mainwindow.h"

#include "loggers/configurerules.h"
#include "loggers/widgets/configform_ui.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSlider>

namespace {
// The slots below pass these values to choose a page's widgets; WidgetsOf treats any other value
// as InternalTemperature.
enum Page { InternalTemperature = 0, Humidity = 1, ExternalTemperature = 2 };

ConfigForm::AlarmWidgets WidgetsOf(Ui_MainWindow& form, int page)
{
    switch (page) {
    case Humidity: return ConfigForm::Humidity(form);
    case ExternalTemperature: return ConfigForm::ExternalTemperature(form);
    default: return ConfigForm::InternalTemperature(form);
    }
}
} // namespace

// Serves both switches of a pair, since the rule depends on their states and not on which one was
// clicked. With H off, a click that turns HH on is undone at once; turning H off takes HH with it.
void MainWindow::AlarmPairClicked(int page, bool highPair)
{
    // m_filling is set while code, not the user, changes the widgets; reacting then could store a
    // half-filled form.
    if (m_filling)
        return;
    using namespace ConfigureRules;
    const ConfigForm::AlarmWidgets w = WidgetsOf(*ui, page);
    // The outer level of a pair stays on only while the inner one is on.
    if (highPair && !w.enabled[H]->isChecked())
        w.enabled[HH]->setChecked(false);
    // Changing a box with setChecked does not emit clicked, so this correction does not run the
    // slot again.
    if (!highPair && !w.enabled[L]->isChecked())
        w.enabled[LL]->setChecked(false);
    // The corrected switches are stored before the window is updated, so the update does not work
    // on the old ones.
    Ui2CurrentLogger();
    UpdateWindow();
}

// Brings slider and spin box of one level into agreement while ConfigureRules decides which value
// the other switched-on levels allow. Nothing is stored here.
void MainWindow::AlarmSliderMoved(int page, int level, int value)
{
    if (m_filling)
        return;
    const ConfigForm::AlarmWidgets w = WidgetsOf(*ui, page);
    std::array<int, 4> whole {};
    std::array<bool, 4> on {};
    for (int i = 0; i < 4; ++i) {
        // The index i is the same level number that the slots pass as ConfigureRules::HH, H, L or
        // LL. A level of -2.5 enters the comparison as -2.
        whole[i] = int(w.level[i]->value()); // truncated toward zero
        on[i] = w.enabled[i]->isChecked();
    }
    const ConfigureRules::SliderOutcome out =
        ConfigureRules::OrderSlider(ConfigureRules::Level(level), value, whole, on);
    // Moving the slider runs this slot again with the corrected value, which then settles.
    if (out.moveSlider)
        w.slider[level]->setValue(out.sliderValue);
    // If the slider was moved above, the nested run has already set this spin box, and the outer
    // outcome is written last. Setting the value from code does not emit editingFinished, so
    // AlarmLevelEdited is not triggered.
    w.level[level]->setValue(out.spinValue);
}

// Carries a typed level over to its slider. The external temperature page takes a different path
// from the other two: there the slider's slot reacts, here it is kept silent and the form is
// stored.
void MainWindow::AlarmLevelEdited(int page, int level)
{
    if (m_filling)
        return;
    const ConfigForm::AlarmWidgets w = WidgetsOf(*ui, page);
    // The slider knows whole numbers only, so a typed 7.8 puts it at 7.
    const int whole = int(w.level[level]->value());
    if (page == ExternalTemperature) {
        // The slider's own slot keeps the order; nothing is stored yet.
        w.slider[level]->setValue(whole);
        return;
    }
    // With the flag set, AlarmSliderMoved returns at once. Otherwise it would write its own
    // outcome into the spin box and could replace the fraction just typed. The flag was false on
    // entry, so clearing it restores the former state.
    m_filling = true;
    w.slider[level]->setValue(whole);
    m_filling = false;
    Ui2Logger();
}

// Goes over the delay and total fields of all four levels on all three pages, whichever field was
// edited, because they all depend on the one interval.
void MainWindow::CheckConfDateTimes()
{
    const qint64 interval = ConfigForm::ReadDuration(ui->m_dateTimeEditConfInterval);
    const ConfigForm::AlarmWidgets pages[] = { WidgetsOf(*ui, InternalTemperature), WidgetsOf(*ui, Humidity),
                                               WidgetsOf(*ui, ExternalTemperature) };
    // Every duration becomes a multiple of the interval, and no level keeps both at zero.
    for (const bool delays : { true, false }) {
        // All delays are handled before any total, so the second pass sees delays that are already
        // rounded.
        for (const ConfigForm::AlarmWidgets& w : pages) {
            for (int level = 0; level < 4; ++level) {
                QDateTimeEdit* edit = delays ? w.delay[level] : w.total[level];
                QDateTimeEdit* other = delays ? w.total[level] : w.delay[level];
                qint64 rounded = 0;
                // The field is rewritten only when the call returns true; rounded is needed by the
                // next test.
                if (ConfigureRules::RoundDurationToInterval(ConfigForm::ReadDuration(edit), interval, &rounded))
                    ConfigForm::ShowDuration(edit, rounded);
                // In both passes it is the total that receives the interval, never the delay. With
                // a 10 minute interval and both fields at zero, the total becomes 10 minutes. The
                // test is repeated for totals because a total may itself round to zero in the
                // second pass.
                if (rounded == 0 && ConfigForm::ReadDuration(other) == 0)
                    ConfigForm::ShowDuration(delays ? other : edit, interval);
            }
        }
    }
    // Stored once, after every field has its final value.
    Ui2Logger();
}

// Qt connects these slots by name, as on_object_signal. Renaming a widget or a slot breaks the
// connection without a compile error.
void MainWindow::on_m_checkBoxConfAlarm_IT_HH_clicked()
{
    AlarmPairClicked(InternalTemperature, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IT_H_clicked()
{
    AlarmPairClicked(InternalTemperature, true);
}

// Switching L off here also clears LL.
void MainWindow::on_m_checkBoxConfAlarm_IT_L_clicked()
{
    AlarmPairClicked(InternalTemperature, false);
}

void MainWindow::on_m_checkBoxConfAlarm_IT_LL_clicked()
{
    AlarmPairClicked(InternalTemperature, false);
}

// valueChanged also fires when code moves the slider, which is why AlarmSliderMoved tests
// m_filling.
void MainWindow::on_m_horizontalSlider_IT_HH_valueChanged(int value)
{
    AlarmSliderMoved(InternalTemperature, ConfigureRules::HH, value);
}

void MainWindow::on_m_horizontalSlider_IT_H_valueChanged(int value)
{
    AlarmSliderMoved(InternalTemperature, ConfigureRules::H, value);
}

void MainWindow::on_m_horizontalSlider_IT_L_valueChanged(int value)
{
    AlarmSliderMoved(InternalTemperature, ConfigureRules::L, value);
}

void MainWindow::on_m_horizontalSlider_IT_LL_valueChanged(int value)
{
    AlarmSliderMoved(InternalTemperature, ConfigureRules::LL, value);
}

// editingFinished comes with Enter or loss of focus, not with each key, so half-typed numbers are
// not handled.
void MainWindow::on_m_spinBoxConfAlarm_IT_HH_editingFinished()
{
    AlarmLevelEdited(InternalTemperature, ConfigureRules::HH);
}

void MainWindow::on_m_spinBoxConfAlarm_IT_H_editingFinished()
{
    AlarmLevelEdited(InternalTemperature, ConfigureRules::H);
}

void MainWindow::on_m_spinBoxConfAlarm_IT_L_editingFinished()
{
    AlarmLevelEdited(InternalTemperature, ConfigureRules::L);
}

void MainWindow::on_m_spinBoxConfAlarm_IT_LL_editingFinished()
{
    AlarmLevelEdited(InternalTemperature, ConfigureRules::LL);
}

// CheckConfDateTimes does not test m_filling itself, so each duration slot must do it before
// calling.
void MainWindow::on_m_timeEditConfAlarmDelayIntTempHH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempLL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

// A total set to zero does not stay there if the level's delay is zero too: it returns as one
// interval.
void MainWindow::on_m_timeEditConfAlarmTotalIntTempHH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempLL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

// The pair rule works within one page; humidity switches leave both temperature pages alone.
void MainWindow::on_m_checkBoxConfAlarm_IH_HH_clicked()
{
    AlarmPairClicked(Humidity, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_H_clicked()
{
    AlarmPairClicked(Humidity, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_L_clicked()
{
    AlarmPairClicked(Humidity, false);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_LL_clicked()
{
    AlarmPairClicked(Humidity, false);
}

// Only the four humidity levels are compared with each other.
void MainWindow::on_m_horizontalSlider_IH_HH_valueChanged(int value)
{
    AlarmSliderMoved(Humidity, ConfigureRules::HH, value);
}

void MainWindow::on_m_horizontalSlider_IH_H_valueChanged(int value)
{
    AlarmSliderMoved(Humidity, ConfigureRules::H, value);
}

void MainWindow::on_m_horizontalSlider_IH_L_valueChanged(int value)
{
    AlarmSliderMoved(Humidity, ConfigureRules::L, value);
}

void MainWindow::on_m_horizontalSlider_IH_LL_valueChanged(int value)
{
    AlarmSliderMoved(Humidity, ConfigureRules::LL, value);
}

// A typed humidity level is stored at once, without passing through OrderSlider here.
void MainWindow::on_m_spinBoxConfAlarm_IH_HH_editingFinished()
{
    AlarmLevelEdited(Humidity, ConfigureRules::HH);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_H_editingFinished()
{
    AlarmLevelEdited(Humidity, ConfigureRules::H);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_L_editingFinished()
{
    AlarmLevelEdited(Humidity, ConfigureRules::L);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_LL_editingFinished()
{
    AlarmLevelEdited(Humidity, ConfigureRules::LL);
}

// Editing a humidity duration also rounds the durations of both temperature pages.
void MainWindow::on_m_timeEditConfAlarmDelayHumHH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumLL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

// No page or level is passed on, since the check covers all of them.
void MainWindow::on_m_timeEditConfAlarmTotalHumHH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumLL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

// These switches are stored at once, unlike a level typed on this page.
void MainWindow::on_m_checkBoxConfAlarm_ET_HH_clicked()
{
    AlarmPairClicked(ExternalTemperature, true);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_H_clicked()
{
    AlarmPairClicked(ExternalTemperature, true);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_L_clicked()
{
    AlarmPairClicked(ExternalTemperature, false);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_LL_clicked()
{
    AlarmPairClicked(ExternalTemperature, false);
}

// Runs for a dragged slider and also when AlarmLevelEdited moves it after typing; for typed
// external levels the order is kept here.
void MainWindow::on_m_horizontalSlider_ET_HH_valueChanged(int value)
{
    AlarmSliderMoved(ExternalTemperature, ConfigureRules::HH, value);
}

void MainWindow::on_m_horizontalSlider_ET_H_valueChanged(int value)
{
    AlarmSliderMoved(ExternalTemperature, ConfigureRules::H, value);
}

void MainWindow::on_m_horizontalSlider_ET_L_valueChanged(int value)
{
    AlarmSliderMoved(ExternalTemperature, ConfigureRules::L, value);
}

void MainWindow::on_m_horizontalSlider_ET_LL_valueChanged(int value)
{
    AlarmSliderMoved(ExternalTemperature, ConfigureRules::LL, value);
}

// Typing 25.6 moves the slider to 25, and AlarmSliderMoved then writes the value it settles on
// back into the spin box.
void MainWindow::on_m_spinBoxConfAlarm_ET_HH_editingFinished()
{
    AlarmLevelEdited(ExternalTemperature, ConfigureRules::HH);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_H_editingFinished()
{
    AlarmLevelEdited(ExternalTemperature, ConfigureRules::H);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_L_editingFinished()
{
    AlarmLevelEdited(ExternalTemperature, ConfigureRules::L);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_LL_editingFinished()
{
    AlarmLevelEdited(ExternalTemperature, ConfigureRules::LL);
}

// Unlike the typed levels of this page, a duration ends in Ui2Logger.
void MainWindow::on_m_timeEditConfAlarmDelayExtTempHH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempLL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

// Setting a total to zero is accepted here while the same level has a delay that is not zero.
void MainWindow::on_m_timeEditConfAlarmTotalExtTempHH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempH_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempLL_editingFinished()
{
    if (!m_filling)
        CheckConfDateTimes();
}
