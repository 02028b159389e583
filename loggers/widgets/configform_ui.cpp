/*
 * Fills the configuration form from a logger's header or record, reads edits back, and sets which
 * controls may be used. What must be remembered between calls is kept as dynamic properties on the
 * widgets themselves: the value last shown, a removed page's title, the form's tool tip and the
 * marks of a lock. The Show functions note what an editor holds after filling, and the Edited
 * functions compare with that, so an editor has to be filled before its edits can be told apart.
 * Likewise ReleasePage undoes only what LockPage marked, and ShowConfigureButtons reads the
 * refusal that SetConfigureRefusal left.
 */
#include "loggers/widgets/configform_ui.h"

#include "base/cclock.h"
#include "base/codecs.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/configurerules.h"
#include "loggers/documentlinks.h"
#include "loggers/recordtimes.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <cmath>
#include <iterator>

namespace ConfigForm {

using namespace ConfigConversions;

namespace {
const char kShownValue[] = "pemtoShownValue";

// A level as shown: the spin box's value in its scale (the same number means another level in
// another unit).
QVariant ShownLevel(const QDoubleSpinBox* editor, Scale scale)
{
    // The variant lists compare item by item, so a change of either the number or the scale makes
    // TakeEdit report an edit.
    return QVariantList { editor->value(), int(scale) };
}
} // namespace

void MarkShown(QObject* editor, const QVariant& shown)
{
    editor->setProperty(kShownValue, shown);
}

void ForgetShown(QObject* editor)
{
    // Setting an invalid variant removes the dynamic property, so the next TakeEdit finds nothing
    // to compare with and reports a change.
    editor->setProperty(kShownValue, QVariant());
}

bool TakeEdit(QObject* editor, const QVariant& now)
{
    const QVariant shown = editor->property(kShownValue);
    if (shown.isValid() && shown == now)
        return false;
    // The new value is remembered at once, so a change is reported a single time: the caller has
    // to store it when this returns true.
    editor->setProperty(kShownValue, now);
    return true;
}

void ShowLevel(QDoubleSpinBox* editor, int hundredths, Scale scale)
{
    editor->setValue(FromHeader(hundredths, scale));
    // The value is read back from the spin box because setValue rounds to its decimals and clamps
    // to its range. A level of 25.34 in an editor with one decimal is remembered as 25.3, so
    // leaving it alone is no edit. The range has to be set before this call, since a later change
    // of range could move the value and make it look edited.
    MarkShown(editor, ShownLevel(editor, scale));
}

bool EditedLevel(QDoubleSpinBox* editor, Scale scale, qint16* hundredths)
{
    // On false, hundredths is left as the caller set it.
    if (!TakeEdit(editor, ShownLevel(editor, scale)))
        return false;
    *hundredths = ToHeader(editor->value(), scale);
    return true;
}

// The position in each array is the level number passed to the channel block, 0 for HH to 3 for
// LL, and the five groups follow the member order of AlarmWidgets. A widget out of place would
// show and store another level's setting without any error.
AlarmWidgets InternalTemperature(Ui_MainWindow& f)
{
    return { { f.m_checkBoxConfAlarm_IT_HH, f.m_checkBoxConfAlarm_IT_H, f.m_checkBoxConfAlarm_IT_L,
               f.m_checkBoxConfAlarm_IT_LL },
             { f.m_spinBoxConfAlarm_IT_HH, f.m_spinBoxConfAlarm_IT_H, f.m_spinBoxConfAlarm_IT_L,
               f.m_spinBoxConfAlarm_IT_LL },
             { f.m_horizontalSlider_IT_HH, f.m_horizontalSlider_IT_H, f.m_horizontalSlider_IT_L,
               f.m_horizontalSlider_IT_LL },
             { f.m_timeEditConfAlarmDelayIntTempHH, f.m_timeEditConfAlarmDelayIntTempH,
               f.m_timeEditConfAlarmDelayIntTempL, f.m_timeEditConfAlarmDelayIntTempLL },
             { f.m_timeEditConfAlarmTotalIntTempHH, f.m_timeEditConfAlarmTotalIntTempH,
               f.m_timeEditConfAlarmTotalIntTempL, f.m_timeEditConfAlarmTotalIntTempLL } };
}

// Same level order as InternalTemperature. ClearModelFields empties this page, so a model that has
// humidity must fill it afterwards.
AlarmWidgets Humidity(Ui_MainWindow& f)
{
    return { { f.m_checkBoxConfAlarm_IH_HH, f.m_checkBoxConfAlarm_IH_H, f.m_checkBoxConfAlarm_IH_L,
               f.m_checkBoxConfAlarm_IH_LL },
             { f.m_spinBoxConfAlarm_IH_HH, f.m_spinBoxConfAlarm_IH_H, f.m_spinBoxConfAlarm_IH_L,
               f.m_spinBoxConfAlarm_IH_LL },
             { f.m_horizontalSlider_IH_HH, f.m_horizontalSlider_IH_H, f.m_horizontalSlider_IH_L,
               f.m_horizontalSlider_IH_LL },
             { f.m_timeEditConfAlarmDelayHumHH, f.m_timeEditConfAlarmDelayHumH,
               f.m_timeEditConfAlarmDelayHumL, f.m_timeEditConfAlarmDelayHumLL },
             { f.m_timeEditConfAlarmTotalHumHH, f.m_timeEditConfAlarmTotalHumH,
               f.m_timeEditConfAlarmTotalHumL, f.m_timeEditConfAlarmTotalHumLL } };
}

// Same level order again. These widgets can still be filled and read while RemoveAlarmPage has
// their page out of the tab widget, because the page is not deleted.
AlarmWidgets ExternalTemperature(Ui_MainWindow& f)
{
    return { { f.m_checkBoxConfAlarm_ET_HH, f.m_checkBoxConfAlarm_ET_H, f.m_checkBoxConfAlarm_ET_L,
               f.m_checkBoxConfAlarm_ET_LL },
             { f.m_spinBoxConfAlarm_ET_HH, f.m_spinBoxConfAlarm_ET_H, f.m_spinBoxConfAlarm_ET_L,
               f.m_spinBoxConfAlarm_ET_LL },
             { f.m_horizontalSlider_ET_HH, f.m_horizontalSlider_ET_H, f.m_horizontalSlider_ET_L,
               f.m_horizontalSlider_ET_LL },
             { f.m_timeEditConfAlarmDelayExtTempHH, f.m_timeEditConfAlarmDelayExtTempH,
               f.m_timeEditConfAlarmDelayExtTempL, f.m_timeEditConfAlarmDelayExtTempLL },
             { f.m_timeEditConfAlarmTotalExtTempHH, f.m_timeEditConfAlarmTotalExtTempH,
               f.m_timeEditConfAlarmTotalExtTempL, f.m_timeEditConfAlarmTotalExtTempLL } };
}

void SetLevelRange(const AlarmWidgets& page, const LevelRange& range)
{
    for (int level = 0; level < 4; ++level) {
        page.level[level]->setRange(range.minimum, range.maximum);
        // The sliders hold whole numbers, so a limit loses its fraction towards zero: -29.5
        // becomes -29.
        page.slider[level]->setRange(int(range.minimum), int(range.maximum));
    }
}

void ShowAlarms(const AlarmWidgets& page, const ConstChannelConfigBlock& channel, Scale scale,
                quint32 interval)
{
    for (int level = 0; level < 4; ++level) {
        page.enabled[level]->setChecked(channel.AlarmEnabled(level));
        ShowLevel(page.level[level], channel.Alarm(level), scale);
        // Taken from the spin box and not from the header, so a level clamped by the range moves
        // the slider to the clamped value. A level of 25.7 puts it at 25.
        page.slider[level]->setValue(int(page.level[level]->value()));
        // The header counts delays in intervals: a count of 3 at an interval of 600 s shows as
        // 1800 s.
        ShowDuration(page.delay[level], IntervalsToSeconds(channel.Delay(level), interval));
        ShowDuration(page.total[level], IntervalsToSeconds(channel.TotalDelay(level), interval));
    }
}

void StoreLevels(const AlarmWidgets& page, const ChannelConfigBlock& channel, Scale scale)
{
    for (int level = 0; level < 4; ++level) {
        channel.SetAlarmEnabled(level, page.enabled[level]->isChecked());
        qint16 hundredths = 0;
        // The enabled flag is written each time, the level only after an edit. An untouched level
        // thus keeps hundredths that the editor could not show.
        if (EditedLevel(page.level[level], scale, &hundredths))
            channel.SetAlarm(level, hundredths);
    }
}

void StoreDelays(const AlarmWidgets& page, const ChannelConfigBlock& channel, quint32 interval)
{
    // Without an interval a duration cannot be counted in intervals, so the header keeps the
    // delays it has. StoreFirstChannel writes the new interval before it calls this, so that the
    // counts fit it: 1800 s at 600 s is a count of 3.
    if (interval == 0)
        return;
    for (int level = 0; level < 4; ++level)
        channel.SetDelay(level, SecondsToIntervals(ReadDuration(page.delay[level]), interval));
    for (int level = 0; level < 4; ++level)
        channel.SetTotalDelay(level, SecondsToIntervals(ReadDuration(page.total[level]), interval));
}

void ShowDateTime(QDateTimeEdit* editor, const QDateTime& value, const QString& zoneId)
{
    // The fields as they are, in the editor's own time kind, so it shows them unmoved.
    const QDateTime fields = value.isValid() ? value : ConfigureRules::LoggerNow(zoneId);
    editor->setDateTime(QDateTime(fields.date(), fields.time(), editor->timeSpec()));
    // The fallback time is marked as shown too, so a time missing from the header is not stored
    // unless the user changes it.
    MarkShown(editor, editor->dateTime());
}

// Unlike EditedLevel, this fills value even when it returns false, so the caller must go by the
// result and not by the value.
bool EditedDateTime(QDateTimeEdit* editor, QDateTime* value)
{
    *value = editor->dateTime();
    return TakeEdit(editor, *value);
}

// Durations are not marked as shown: there is no edit test for them, and StoreDelays writes them
// whenever the interval is not 0.
void ShowDuration(QDateTimeEdit* editor, qint64 seconds)
{
    editor->setDateTime(DurationDateTime(seconds));
}

qint64 ReadDuration(const QDateTimeEdit* editor)
{
    return DurationSeconds(editor->dateTime());
}

// The days sit in another field than in ShowDuration's editors, so an editor filled here must be
// read with ReadTripDuration, not with ReadDuration.
void ShowTripDuration(QDateTimeEdit* editor, qint64 seconds)
{
    editor->setDateTime(TripEditorDateTime(seconds));
}

qint64 ReadTripDuration(const QDateTimeEdit* editor)
{
    return TripEditorSeconds(editor->dateTime());
}

void ShowStartTempDelay(QDateTimeEdit* editor, int minutes)
{
    // The remainder keeps the time within one day: 1500 minutes are 90000 s, which leaves 3600 s
    // and shows 01:00.
    editor->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(minutes * 60 % 86400)));
}

quint16 ReadStartTempDelay(QDateTimeEdit* editor)
{
    editor->setDate(QDate(2000, 1, 1));
    const QTime time = editor->time();
    // Seconds are dropped, and the result lies between 0 and 1439.
    return quint16(time.hour() * 60 + time.minute());
}

void ShowCalibrationDates(Ui_MainWindow& form, const QDate& calDate, const QDate& calDue)
{
    for (const auto& [editor, date] : { std::pair { form.m_dateEditConfCalDate, calDate },
                                        std::pair { form.m_dateEditConfCalDue, calDue } }) {
        editor->setDate(date.isValid() ? date : QDate(2000, 1, 1));
        // Marked after the fallback date is in, so an unset date that the user leaves alone is not
        // written to the header as 2000-01-01.
        MarkShown(editor, editor->date());
    }
}

// As in EditedDateTime, value is filled in both cases, and a true result is given once for each
// change.
bool EditedDate(QDateEdit* editor, QDate* value)
{
    *value = editor->date();
    return TakeEdit(editor, *value);
}

// Must run before the model fills its own fields, because it would wipe them. The internal
// temperature page is not cleared here.
void ClearModelFields(Ui_MainWindow& form)
{
    for (const AlarmWidgets& page : { Humidity(form), ExternalTemperature(form) }) {
        for (int level = 0; level < 4; ++level) {
            page.enabled[level]->setChecked(false);
            // ShowLevel also replaces the remembered value, so a later edit test cannot compare
            // with the level of the record shown before.
            ShowLevel(page.level[level], 0, Scale::Plain);
            page.slider[level]->setValue(0);
            ShowDuration(page.delay[level], 0);
            ShowDuration(page.total[level], 0);
        }
    }
    form.m_labelConfDurationMax->clear();
    // The status panel's picture and links are a model's to show.
    form.m_labelBatt->setStyleSheet(QString());
    form.m_labelBatt->hide();
    // ShowDocumentLink replaces this text with an anchor, so the plain title is put back before
    // the label is hidden.
    form.m_labelCalCert->setText(QCoreApplication::translate("MainWindow", "Calibration Certificate"));
    form.m_labelCalCert->hide();
    form.m_labelQualityReport->setText(QCoreApplication::translate("MainWindow", "Quality Report"));
    form.m_labelQualityReport->hide();
    for (QCheckBox* option : { form.m_checkBoxConfLoopMode, form.m_checkBoxConfManualRestartEnable,
                               form.m_checkBoxConfManualResetAlarms, form.m_checkBoxConfLedOnDemand,
                               form.m_checkBoxConfLcdAlwaysOn, form.m_checkBoxConfWYNEnable }) {
        // Hiding alone is not enough: a hidden check box still reports its state to code that
        // reads it.
        option->setChecked(false);
        option->hide();
    }
}

void EnableAlarmPage(Ui_MainWindow& form, QWidget* page, bool enabled)
{
    // The index is -1 while the page is out of the tab widget, and the call then does nothing.
    const int index = form.m_tabWidgetAlarm->indexOf(page);
    if (index >= 0)
        form.m_tabWidgetAlarm->setTabEnabled(index, enabled);
}

namespace {
const char kPageTitle[] = "pemtoAlarmPageTitle";
} // namespace

void RemoveAlarmPage(Ui_MainWindow& form, QWidget* page)
{
    // A second call finds no index and returns, so the title saved by the first one stays.
    const int index = form.m_tabWidgetAlarm->indexOf(page);
    if (index < 0)
        return;
    // The title goes with the page, so that putting it back shows it as before.
    page->setProperty(kPageTitle, form.m_tabWidgetAlarm->tabText(index));
    // removeTab takes the page out without deleting it, which lets RestoreExternalPage insert the
    // same widget again.
    form.m_tabWidgetAlarm->removeTab(index);
}

void RestoreExternalPage(Ui_MainWindow& form)
{
    QWidget* page = form.m_tabExtTemp;
    if (form.m_tabWidgetAlarm->indexOf(page) >= 0)
        return;
    const QVariant title = page->property(kPageTitle);
    // Index 2 is the third place. With fewer than two pages left, the page goes to the end.
    const int index = std::min(2, form.m_tabWidgetAlarm->count());
    // The saved title exists only if RemoveAlarmPage took the page out; otherwise the default one
    // is used.
    form.m_tabWidgetAlarm->insertTab(index, page, title.isValid() ? title.toString() : ConfigTexts::tr("Ext. Temp."));
}

void SetAlarmPageTitle(Ui_MainWindow& form, QWidget* page, const QString& title)
{
    // A title given while the page is out is dropped, and the page comes back with the one it left
    // with.
    const int index = form.m_tabWidgetAlarm->indexOf(page);
    if (index >= 0)
        form.m_tabWidgetAlarm->setTabText(index, title);
}

void ShowAlarmPage(Ui_MainWindow& form, QWidget* page, bool visible)
{
    // A hidden tab keeps its place and index, unlike a page taken out by RemoveAlarmPage.
    const int index = form.m_tabWidgetAlarm->indexOf(page);
    if (index >= 0)
        form.m_tabWidgetAlarm->setTabVisible(index, visible);
}

void ResetAlarmPages(Ui_MainWindow& form)
{
    // The external page has to be back first, because the three calls in the loop skip a page that
    // is not in the tab widget.
    RestoreExternalPage(form);
    const std::pair<QWidget*, const char*> pages[] = { { form.m_tabIntTemp, "Int. Temp." },
                                                       { form.m_tabIntHum, "Int. Hum." },
                                                       { form.m_tabExtTemp, "Ext. Temp." } };
    for (const auto& [page, title] : pages) {
        ShowAlarmPage(form, page, true);
        EnableAlarmPage(form, page, true);
        // The array holds the untranslated titles, so each reset looks them up in the language
        // then in use.
        SetAlarmPageTitle(form, page, QCoreApplication::translate("MainWindow", title));
    }
}

void ShowMemory(QProgressBar* bar, quint32 used, quint32 capacity, bool figuresWithoutCapacity)
{
    // The maximum goes first: QProgressBar ignores a value outside its range, so 500 would be lost
    // while the maximum was still 100.
    bar->setMaximum(int(capacity));
    bar->setValue(int(used));
    bar->setFormat(MemoryText(used, capacity, figuresWithoutCapacity));
}

void ShowBattery(QLabel* label, const QString& styleSheet)
{
    // ClearModelFields hides this label, so showing a style means showing the label again.
    label->show();
    label->setStyleSheet(styleSheet);
}

void ShowDocumentLink(QLabel* label, const DocumentLink& link)
{
    label->show();
    label->setTextFormat(Qt::RichText);
    label->setText(DocumentLinks::Anchor(link));
    // Selectable by mouse, links reachable by mouse and keyboard.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // Activated links are checked and opened here, never handed to the desktop as they are.
    label->setOpenExternalLinks(false);
    static const char kConnected[] = "pemtoDocumentLinkConnected";
    // The same label is filled for one record after another. Without this mark each filling would
    // add a connection, and one click would open the link several times.
    if (!label->property(kConnected).toBool()) {
        label->setProperty(kConnected, true);
        QObject::connect(label, &QLabel::linkActivated, label,
                         [](const QString& url) { DocumentLinks::Open(url); });
    }
}

void ApplyPasswordMatch(Ui_MainWindow& form, const LoggerEntry& entry, bool loggerOpen,
                        bool programAllowed)
{
    // With no logger open the controls keep the state they have.
    if (!loggerOpen)
        return;
    const bool match = form.m_lineEditConfPassword->text() == entry.m_password;
    form.m_groupBoxConfAlarm->setEnabled(match);
    form.m_pushButtonConfPassword->setEnabled(match);
    // ShowConfigureButtons sets this action too, without looking at the password, so whichever of
    // the two runs last decides its state.
    form.m_actionProgramLogger->setEnabled(match && programAllowed);
    // The field follows the logger's password and not the match, so a wrong entry can still be
    // corrected.
    form.m_lineEditConfPassword->setEnabled(!entry.m_password.isEmpty());
}

namespace {
const char kConfigureRefusal[] = "pemtoConfigureRefusal";
} // namespace

// Only keeps the text; the buttons change at the next ShowConfigureButtons.
void SetConfigureRefusal(Ui_MainWindow& form, const QString& refusal)
{
    form.m_pushButtonConfigureLogger->setProperty(kConfigureRefusal, refusal);
}

bool ShowConfigureButtons(Ui_MainWindow& form, const LoggerEntry& entry, bool batteryAllows, bool tripsLeft,
                          bool startDelay)
{
    QCheckBox* const startModes[] = { form.m_checkBoxConfStartTime, form.m_checkBoxConfStartDelay,
                                      form.m_checkBoxConfStartTemp };
    ConfigureFacts facts;
    facts.connected = entry.m_connected;
    facts.fromFile = !entry.m_filePath.isEmpty();
    // A refusal that was never set reads as an empty text, the same as none.
    facts.refusal = form.m_pushButtonConfigureLogger->property(kConfigureRefusal).toString();
    facts.batteryAllows = batteryAllows;
    facts.tripsLeft = tripsLeft;
    // One ticked start mode is enough, whichever it is.
    facts.startModeChosen = std::any_of(std::begin(startModes), std::end(startModes),
                                        [](const QCheckBox* box) { return box->isChecked(); });
    for (const QCheckBox* box : startModes)
        facts.startModeNames << box->text();
    const ConfigureAccess access = AccessOf(facts);

    // The text depends on battery and trips alone; a reason such as a refusal can show only in the
    // tool tip.
    form.m_pushButtonConfigureLogger->setText(ConfigureText(ConfigureStateOf(batteryAllows, tripsLeft)));
    SetEnabledOrSayWhy(form.m_pushButtonConfigureLogger, access.configure, access.why);
    SetEnabledOrSayWhy(form.m_pushButtonStartStopLogger, access.configure, access.why);
    form.m_actionProgramLogger->setEnabled(access.configure);
    for (QCheckBox* box : startModes) {
        const bool offered = box != form.m_checkBoxConfStartDelay || startDelay;
        // A start delay the model lacks is disabled with an empty tip while the start modes are
        // allowed. When all modes are barred, it gives the same reason as the others.
        SetEnabledOrSayWhy(box, access.startModes && offered, access.startModes ? QString() : access.why);
    }
    return access.configure;
}

void SetEnabledOrSayWhy(QWidget* widget, bool enabled, const QString& whyNot)
{
    static const char kFormTip[] = "pemtoFormToolTip";
    // The form's own tip is saved at the first call, before any reason can overwrite it. An empty
    // tip counts as saved too, so a reason is not taken for the form's tip later.
    if (!widget->property(kFormTip).isValid())
        widget->setProperty(kFormTip, widget->toolTip());
    widget->setEnabled(enabled);
    widget->setToolTip(enabled ? widget->property(kFormTip).toString() : whyNot);
}

namespace {
// These marks tell what LockPage changed from what the page's own rules had already set.
const char kLockedReadOnly[] = "pemtoPageLockedReadOnly";
const char kLockedDisabled[] = "pemtoPageLockedDisabled";

// QAbstractSpinBox covers the date and time editors as well. Other widgets are left alone, and
// IsReadOnly answers false for them.
void SetReadOnly(QWidget* widget, bool readOnly)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setReadOnly(readOnly);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        spin->setReadOnly(readOnly);
}

bool IsReadOnly(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->isReadOnly();
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget);
    return spin && spin->isReadOnly();
}
} // namespace

void LockPage(QWidget* page, const QString& whyNot, const QList<QWidget*>& keep)
{
    // Climbs from the widget through its parents up to the page, so naming a group box in keep
    // spares everything inside it.
    const auto kept = [&keep, page](QWidget* widget) {
        for (QWidget* w = widget; w && w != page; w = w->parentWidget())
            if (keep.contains(w))
                return true;
        return false;
    };
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (kept(widget))
            continue;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) {
            // An editor made read-only by its own rule stays that rule's.
            if (!IsReadOnly(widget)) {
                // Read-only rather than disabled, so the text can still be selected and copied. A
                // second LockPage finds the editor read-only and leaves its mark alone.
                SetReadOnly(widget, true);
                widget->setProperty(kLockedReadOnly, true);
            }
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)
                   || qobject_cast<QAbstractSlider*>(widget)) {
            // One its own rule disabled stays that rule's.
            if (!widget->testAttribute(Qt::WA_ForceDisabled)) {
                // WA_ForceDisabled is set on a widget disabled by itself, not on one that is
                // disabled only through its parent. The latter is locked as well, so it stays
                // disabled when its group is enabled again.
                SetEnabledOrSayWhy(widget, false, whyNot);
                widget->setProperty(kLockedDisabled, true);
            }
        }
    }
}

void ReleasePage(QWidget* page)
{
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->property(kLockedReadOnly).toBool()) {
            SetReadOnly(widget, false);
            // The mark is cleared so that another release does not undo a read-only state set by
            // the page's rules in the meantime.
            widget->setProperty(kLockedReadOnly, false);
        }
        if (widget->property(kLockedDisabled).toBool()) {
            // Enabling through SetEnabledOrSayWhy also brings back the form's own tool tip in
            // place of the lock's reason.
            SetEnabledOrSayWhy(widget, true, QString());
            widget->setProperty(kLockedDisabled, false);
        }
    }
}

void ShowCalibrationActions(Ui_MainWindow& form, bool awaitsCalibration)
{
    form.m_actionGetCalibrationFromCloud->setVisible(awaitsCalibration);
    form.m_actionOpenCalibrationFile->setVisible(awaitsCalibration);
}

void ShowReassessment(Ui_MainWindow& form, const LoggerEntry& entry, bool windowOn, quint16 start,
                      quint16 stop)
{
    // An index of 0 counts as no limit on that side: the box stays unticked, though the editor
    // below is still filled, with the record's start time.
    form.m_checkBoxReassessmentStart->setChecked(windowOn && start != 0);
    form.m_checkBoxReassessmentStop->setChecked(windowOn && stop != 0);
    // With the window off the editors keep their earlier times.
    if (!windowOn)
        return;
    // Filling the editors is no edit by the user: their change slots must not write back.
    const QSignalBlocker blockStart(form.m_dateTimeEditReassessmentStart);
    const QSignalBlocker blockStop(form.m_dateTimeEditReassessmentStop);
    // Index 12 at a spacing of 300 s shows one hour after the record's start.
    form.m_dateTimeEditReassessmentStart->setDateTime(RecordTimes::OfRecordIndex(entry, start));
    form.m_dateTimeEditReassessmentStop->setDateTime(RecordTimes::OfRecordIndex(entry, stop));
}

} // namespace ConfigForm
