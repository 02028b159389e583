// The Configure page: timing, start and stop options, recording options, the logger's identity,
// the LCD / PDF menu, profiles and the reset of the whole tab.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "loggers/configurerules.h"
#include "mainwindow/loggerstate.h"
#include "base/programtitle.h"
#include "server/cserverlink.h"
#include "server/serverlinkstate.h"
#include "dialogs/widgets/clcdmenu.h"
#include "dialogs/widgets/cpass.h"
#include "loggers/configconversions.h"
#include "loggers/headers/headertext.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/widgets/modelform.h"
#include "loggers/models/configheader.h"
#include "loggers/models/recordmodel.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <type_traits>

using RecordModel::With;

namespace {
const QDateTime kZeroDuration(QDate(2000, 1, 1), QTime(0, 0));
} // namespace

void MainWindow::SetupConfigurePage()
{
    // The header fields hold no more; a longer text would be cut silently when stored.
    ui->m_lineEditConfDeviceName->setMaxLength(ConfigureRules::kNameLength);
    ui->m_lineEditConfDeviceSerial->setMaxLength(ConfigureRules::kSerialLength);
    ui->m_lineEditConfDeviceDescription->setMaxLength(ConfigureRules::kDescriptionLength);
    ui->m_lineEditConfPassword->setMaxLength(ConfigureRules::kPasswordLength);
    // The start and stop times are fields of the logger's clock, which runs in the stored
    // zone: held as plain fields, so the computer's own zone never moves them.
    ui->m_dateTimeEditConfStartTime->setTimeSpec(Qt::UTC);
    ui->m_dateTimeEditConfStopTime->setTimeSpec(Qt::UTC);

    // The Start/Stop button reads "Start", "Stop" or "Restart" by the logger's state, set after
    // the page was laid out: it keeps room for the longest of them in the language.
    QPushButton* startStop = ui->m_pushButtonStartStopLogger;
    const QString shownText = startStop->text();
    const QIcon shownIcon = startStop->icon();
    int room = startStop->maximumWidth();
    for (const auto action : { LoggerState::StartStop::Start, LoggerState::StartStop::Stop, LoggerState::StartStop::Restart }) {
        startStop->setText(LoggerState::StartStopText(action));
        startStop->setIcon(QIcon(LoggerState::StartStopIcon(action)));
        room = std::max(room, startStop->sizeHint().width());
    }
    startStop->setText(shownText);
    startStop->setIcon(shownIcon);
    startStop->setMaximumWidth(room);

    // Every field of the page is stored as it changes, so no refresh of the page from the
    // header (whatever asks for it) can take back what was typed. Not fields: the profile list
    // (choosing one applies a template), the calibration-date request, the turn-off choice of
    // the next Configure and the debug counter.
    const QList<QObject*> notFields { ui->m_comboBoxConfProfile, ui->m_comboBoxCalDateUpdate,
                                      ui->m_checkBoxConfTurnOff, ui->m_lineEditDebugNbReset,
                                      ui->m_lineEditConfFirmwareVersion };
    for (QWidget* widget : ui->m_configure->findChildren<QWidget*>()) {
        if (notFields.contains(widget))
            continue;
        const auto changed = [this, widget] { PageFieldChanged(widget); };
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            connect(edit, &QLineEdit::textChanged, this, changed);
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            connect(box, &QCheckBox::toggled, this, changed);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            connect(combo, &QComboBox::currentIndexChanged, this, changed);
        else if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
            connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
        else if (auto* whole = qobject_cast<QSpinBox*>(widget))
            connect(whole, &QSpinBox::valueChanged, this, changed);
        else if (auto* time = qobject_cast<QDateTimeEdit*>(widget))
            connect(time, &QDateTimeEdit::dateTimeChanged, this, changed);
    }
}

void MainWindow::PageFieldChanged(QObject* field)
{
    // The program's own filling, and the configuration under way, are no edit.
    if (m_filling || m_configuring)
        return;
    if (m_programEdits == 0 && !m_typedFields.contains(field))
        m_typedFields.append(field);
    StorePage();
}

void MainWindow::KeepTypedFieldsOver(const QObject* model)
{
    // The page still shows what was typed (its refresh comes later): those fields count as
    // changed against the header just read, and the page goes into it.
    if (!model || model != m_pageModel || m_typedFields.isEmpty())
        return;
    for (QObject* field : std::as_const(m_typedFields))
        ConfigForm::ForgetShown(field);
    StorePage();
}

LoggerEntry* MainWindow::EditedRecord() const
{
    // The program's own filling is no edit, and a page that may not be edited changes no record.
    return m_filling || ConfigurePageLockNow() != ConfigureRules::PageLock::None ? nullptr : CurrentRecord();
}

qint8 MainWindow::ReadFileTypeByte(const QString& path)
{
    return ConfigureRules::ReadFileTypeByte(path);
}

// ---- Sampling interval and durations

void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime& dateTime)
{
    if (!EditedRecord())
        return;
    const QDateTime bounded = ConfigureRules::BoundInterval(dateTime);
    if (bounded != dateTime) {
        // Runs this slot again with the value kept.
        ui->m_dateTimeEditConfInterval->setDateTime(bounded);
        return;
    }
    m_intervalChanged = true;
    LoggerEntry* record = CurrentRecord();
    const int code = record->m_modelCode;
    qint64 seconds = ConfigConversions::DurationSeconds(dateTime);
    const qint64 minimum = ConfigureRules::MinimumInterval(code, record->m_deviceName);
    if (seconds < minimum) {
        m_filling = true;
        ConfigForm::ShowDuration(ui->m_dateTimeEditConfInterval, minimum);
        m_filling = false;
        seconds = minimum;
    }
    // A model that shows the longest recording beside the interval also takes it as the trip's
    // duration as the interval changes.
    const CLoggerModel* model = RecordModel::ModelOf(*record);
    const QString longest = model ? model->GetMaxDurationText(quint32(seconds), int(record->m_channelCount)) : QString();
    if (longest.isEmpty())
        return;
    ui->m_labelConfDurationMax->setText(longest);
    on_m_pushButtonConfMax_clicked();
    Ui2CurrentLogger();
}

void MainWindow::on_m_dateTimeEditConfInterval_editingFinished()
{
    if (!m_intervalChanged)
        return;
    m_intervalChanged = false;
    CheckConfDateTimes();
}

void MainWindow::on_m_pushButtonConfMax_clicked()
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    const CLoggerModel* model = RecordModel::ModelOf(*record);
    const qint64 interval = ConfigForm::ReadDuration(ui->m_dateTimeEditConfInterval);
    const qint64 longest = model ? model->LongestRecordingSeconds(interval, int(record->m_channelCount)) : -1;
    if (longest < 0)
        return;
    ui->m_dateTimeEditConfStopDelay->setDisplayFormat(
        ConfigureRules::TripDurationFormat(m_app->m_settings.language));
    ConfigForm::ShowTripDuration(ui->m_dateTimeEditConfStopDelay, longest);
    m_filling = true;
    if (ui->m_checkBoxConfStartTime->isChecked())
        ui->m_dateTimeEditConfStopTime->setDateTime(ui->m_dateTimeEditConfStartTime->dateTime().addSecs(longest));
    m_filling = false;
    Ui2CurrentLogger();
}

void MainWindow::on_m_pushButtonConfMaxUnder_clicked()
{
    on_m_pushButtonConfMax_clicked();
}

void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished()
{
    const qint64 seconds = ConfigForm::ReadTripDuration(ui->m_dateTimeEditConfStopDelay);
    const qint64 interval = ConfigForm::ReadDuration(ui->m_dateTimeEditConfInterval);
    qint64 rounded = 0;
    if (ConfigureRules::RoundDurationToInterval(seconds, interval, &rounded))
        ConfigForm::ShowTripDuration(ui->m_dateTimeEditConfStopDelay, rounded);
}

// ---- Start and stop times

void MainWindow::WriteStartTime(const QDateTime& time)
{
    if (LoggerEntry* record = CurrentRecord())
        With(*record, [&time](auto& model) { model.Pemto.SetStartTime(CBcdDateTime::DateTime2Bcd(time)); });
    UpdateWindow();
}

void MainWindow::WriteStopTime(const QDateTime& time)
{
    if (LoggerEntry* record = CurrentRecord())
        With(*record, [&time](auto& model) { model.Pemto.SetStopTime(CBcdDateTime::DateTime2Bcd(time)); });
    UpdateWindow();
}

void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime& dateTime)
{
    if (!EditedRecord())
        return;
    StorePage();
    const QDateTime now = ConfigureRules::LoggerNow(m_app->m_settings.timeZone);
    const QDateTime start = dateTime < now ? now.addSecs(180) : dateTime;
    WriteStartTime(start);
    if (!(start < ui->m_dateTimeEditConfStopTime->dateTime()))
        WriteStopTime(start.addSecs(60));
}

void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime& dateTime)
{
    if (!EditedRecord())
        return;
    StorePage();
    const QDateTime now = ConfigureRules::LoggerNow(m_app->m_settings.timeZone);
    WriteStopTime(dateTime < now ? now.addSecs(180) : dateTime);
    const QDateTime start = ui->m_dateTimeEditConfStartTime->dateTime();
    if (!(dateTime > start))
        WriteStopTime(start.addSecs(60));
}

// ---- Start and stop options

void MainWindow::StartOptionClicked(int option)
{
    LoggerEntry* record = EditedRecord();
    if (!record)
        return;
    QCheckBox* const boxes[] = { ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStartTime,
                                 ui->m_checkBoxConfStartTemp };
    QCheckBox* own = boxes[option];
    // One start option always stays.
    if (!boxes[0]->isChecked() && !boxes[1]->isChecked() && !boxes[2]->isChecked()) {
        own->setChecked(true);
        return;
    }
    const bool on = own->isChecked();
    // What was typed goes into the header before the page is shown from it again.
    StorePage();
    // A tab taken only at Configure keeps the start time as shown.
    if (option == 1 && !ModelFormOf(*record).TakesEachEdit())
        return;
    const QDateTime now = ConfigureRules::LoggerNow(m_app->m_settings.timeZone);
    With(*record, [&](auto& model) {
        using Block = std::decay_t<decltype(model.Pemto)>;
        switch (option) {
        case 0: model.Pemto.SetStatusBit(Block::kStatusStartDelayMode, on); break;
        case 1:
            if (on)
                model.Pemto.SetStartTime(CBcdDateTime::DateTime2Bcd(now));
            model.Pemto.SetStatusBit(Block::kStatusStartTimeMode, on);
            break;
        default: model.Pemto.SetStatusBit(Block::kStatusStartTempMode, on); break;
        }
    });
    UpdateWindow();
}

void MainWindow::on_m_checkBoxConfStartDelay_clicked()
{
    StartOptionClicked(0);
}

void MainWindow::on_m_checkBoxConfStartTime_clicked()
{
    StartOptionClicked(1);
}

void MainWindow::on_m_checkBoxConfStartTemp_clicked()
{
    StartOptionClicked(2);
}

void MainWindow::StopOptionClicked(bool stopTime)
{
    if (!EditedRecord())
        return;
    QCheckBox* own = stopTime ? ui->m_checkBoxConfStopTime : ui->m_checkBoxConfStopDelay;
    QCheckBox* other = stopTime ? ui->m_checkBoxConfStopDelay : ui->m_checkBoxConfStopTime;
    // Exactly one way of stopping is chosen.
    if (own->isChecked())
        other->setChecked(false);
    else if (!other->isChecked())
        other->setChecked(true);
    Ui2Logger();
    UpdateWindow();
}

void MainWindow::on_m_checkBoxConfStopTime_clicked()
{
    StopOptionClicked(true);
}

void MainWindow::on_m_checkBoxConfStopDelay_clicked()
{
    StopOptionClicked(false);
}

// ---- Recording options

void MainWindow::on_m_checkBoxConfLcdAlwaysOn_clicked()
{
    Ui2CurrentLogger();
}

void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked()
{
    Ui2CurrentLogger();
}

void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked()
{
    Ui2CurrentLogger();
}

void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked()
{
    Ui2CurrentLogger();
}

void MainWindow::on_m_checkBoxConfWYNEnable_clicked()
{
    const bool on = ui->m_checkBoxConfWYNEnable->isChecked();
    ui->m_labelWYN->setVisible(on);
    if (on)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!on);
    Ui2CurrentLogger();
}

void MainWindow::on_m_checkBoxConfStatementOfAccuracy_clicked()
{
    if (m_filling || ui->m_checkBoxConfStatementOfAccuracy->isChecked())
        return;
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    With(*record, [](auto& model) {
        if constexpr (std::is_same_v<std::decay_t<decltype(model)>, CTuvo>)
            model.Pemto.template SetBit<119>(7, true);
        else
            model.Pemto.template SetBit<118>(5, false);
    });
    // The calibration file, once it arrives, is written into the logger.
    m_app->m_serverFlags |= ServerWriteCalibration;
    CloudGetCalibration();
}

// ---- LCD and PDF menu

void MainWindow::on_m_pushButtonConfLcdMenu_clicked()
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    // The dialog reads a copy: the record itself may go while the dialog is open.
    LoggerEntry copy = *record;
    const QObject* model = RecordModel::ObjectOf(*record);
    CLcdMenu dialog(this, &copy);
    if (CDialogService::Exec(&dialog) != QDialog::Accepted)
        return;
    const int index = model ? IndexOfModel(model) : -1;
    if (index < 0)
        return;
    LoggerEntry& target = m_app->m_loggers[index];
    if (target.m_modelCode == Cp1LcdRi::kModelCode && target.ModelAs<Cp1LcdRi>()) {
        P1LcdRiConfigBlock& h = target.ModelAs<Cp1LcdRi>()->Pemto;
        h.SetLcdMenu(dialog.GetMenuWord());
        h.SetStatusBit(P1LcdRiConfigBlock::kStatusPdfFullRange, dialog.m_pdfRangeFull);
        h.SetStatus2Bit(P1LcdRiConfigBlock::kStatus2PdfSetRange, dialog.m_pdfRangeSet);
        h.SetPdfRangeMax(dialog.m_pdfRangeMax);
        h.SetPdfRangeMin(dialog.m_pdfRangeMin);
    } else if (target.m_modelCode == Cp1Lcd::kModelCode && target.ModelAs<Cp1Lcd>()) {
        target.ModelAs<Cp1Lcd>()->Pemto.SetLcdMenu(dialog.GetMenuWord());
    }
}

// ---- Identity

void MainWindow::on_m_lineEditConfDeviceName_editingFinished()
{
    LoggerEntry* record = EditedRecord();
    if (!record)
        return;
    // The field holds fewer letters of a script that takes several bytes a letter.
    const QString name = HeaderText::Fitted(ui->m_lineEditConfDeviceName->text(), ConfigureRules::kNameLength);
    if (name != ui->m_lineEditConfDeviceName->text())
        ui->m_lineEditConfDeviceName->setText(name);
    if (With(*record, [&name](auto& model) { model.Pemto.SetDeviceName(name); }))
        record->m_deviceName = name;
}

void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished()
{
    LoggerEntry* record = EditedRecord();
    if (!record)
        return;
    const QString serial = HeaderText::Fitted(ui->m_lineEditConfDeviceSerial->text(), ConfigureRules::kSerialLength);
    if (serial != ui->m_lineEditConfDeviceSerial->text())
        ui->m_lineEditConfDeviceSerial->setText(serial);
    if (!With(*record, [&serial](auto& model) { model.Pemto.SetSerial(serial); }))
        return;
    record->m_serial = serial;
    // The document links follow the serial.
    ModelFormOf(*record).ShowDocumentLinks(*ui, *record);
}

void MainWindow::on_m_lineEditConfDeviceDescription_textChanged(const QString& text)
{
    LoggerEntry* record = EditedRecord();
    if (!record)
        return;
    const QString kept = HeaderText::Fitted(text, ConfigureRules::kDescriptionLength);
    if (kept != text) {
        // Runs this slot again with the text kept.
        ui->m_lineEditConfDeviceDescription->setText(kept);
        return;
    }
    With(*record, [&text](auto& model) { model.Pemto.SetDescription(text); });
}

void MainWindow::on_m_lineEditConfDeviceDescription_editingFinished()
{
    const QString text = ui->m_lineEditConfDeviceDescription->text();
    const QString kept = HeaderText::Fitted(text, ConfigureRules::kDescriptionLength);
    if (kept != text)
        ui->m_lineEditConfDeviceDescription->setText(kept);
}

void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString& text)
{
    LoggerEntry* record = EditedRecord();
    if (!record)
        return;
    StorePage();
    const quint32 trip = ConfigureRules::TripNumber(text);
    record->m_currentTrip = qint32(qMin<quint32>(trip, 0x7FFFFFFF));
    // The header's field has 16 bits: a larger count is held at its largest value.
    With(*record, [trip](auto& model) { model.Pemto.SetCurrentTrip(quint16(qMin<quint32>(trip, 0xFFFF))); });
    UpdateWindow();
}

void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString& text)
{
    LoggerEntry* record = EditedRecord();
    if (!record)
        return;
    const quint32 trip = ConfigureRules::TripNumber(text);
    if (trip > ConfigureRules::kMaxTripLimit) {
        // Runs this slot again with the text kept.
        ui->m_lineEditConfMaxTrip->setText(QString::number(ConfigureRules::kMaxTripLimit));
        return;
    }
    StorePage();
    record->m_maxTrip = qint32(trip);
    With(*record, [trip](auto& model) { model.Pemto.SetMaxTrip(quint16(trip)); });
    UpdateWindow();
}

void MainWindow::on_m_lineEditConfPassword_textChanged(const QString& text)
{
    if (text.size() > ConfigureRules::kPasswordLength) {
        ui->m_lineEditConfPassword->setText(text.left(ConfigureRules::kPasswordLength));
        return;
    }
    if (!EditedRecord())
        return;
    UpdateWindow();
}

void MainWindow::on_m_pushButtonConfPassword_clicked()
{
    const QObject* model = CurrentRecord() ? RecordModel::ObjectOf(*CurrentRecord()) : nullptr;
    CPass dialog(this, ui->m_lineEditConfPassword->text(), false);
    if (CDialogService::Exec(&dialog) != QDialog::Accepted)
        return;
    // The page as typed goes into the header first: the refresh below shows it from there.
    StorePage();
    const QString password = dialog.m_newPassword;
    m_filling = true;
    ui->m_lineEditConfPassword->setText(password);
    m_filling = false;
    const int index = model ? IndexOfModel(model) : -1;
    if (index < 0)
        return;
    LoggerEntry& record = m_app->m_loggers[index];
    bool stored = true;
    With(record, [&](auto& m) { stored = ConfigHeader::StorePassword(m.Pemto, password); });
    if (stored)
        record.m_password = password;
    UpdateWindow();
}

// ---- Profiles

void MainWindow::FillProfileCombo()
{
    const bool filling = m_filling;
    m_filling = true;
    QComboBox* combo = ui->m_comboBoxConfProfile;
    combo->clear();
    combo->addItem(QIcon(), tr("None"));
    const QList<ProfileEntry>& profiles = m_app->m_settings.profiles;
    for (const ProfileEntry& profile : profiles) {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(picture.rect(), profile.color);
        combo->addItem(QIcon(picture), profile.name);
    }
    int selected = 0;
    const LoggerEntry* record = CurrentRecord();
    if (record && record->m_modelCode == Cp1LcdRi::kModelCode && record->ModelAs<Cp1LcdRi>()) {
        const P1LcdRiConfigBlock& h = record->ModelAs<Cp1LcdRi>()->Pemto;
        const QByteArray stored = h.TextBytes<P1LcdRiConfigBlock::kProfileId, P1LcdRiConfigBlock::kProfileIdWidth>();
        for (int i = 0; i < profiles.size() && !stored.isEmpty(); ++i) {
            if (ConfigureRules::ProfileIdBytes(profiles[i].id) == stored) {
                selected = i + 1;
                break;
            }
        }
    }
    combo->setCurrentIndex(selected);
    m_filling = filling;
}

void MainWindow::on_m_comboBoxConfProfile_currentIndexChanged(int index)
{
    const QList<ProfileEntry>& profiles = m_app->m_settings.profiles;
    if (m_filling || index <= 0 || index > profiles.size())
        return;
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    // What was typed is stored first; the profile's template then replaces what it holds.
    StorePage();
    const ProfileEntry profile = profiles[index - 1];
    if (!profile.templateFile.isEmpty()) {
        if (!TemplateFileReadable(profile.templateFile))
            return;
        const qint8 type = ReadFileTypeByte(profile.templateFile);
        if (type != record->m_modelCode) {
            CDialogService::WarningBox(ProgramTitle(),
                                       tr("The selected template doesn't match the curent device: ")
                                           + ConfigureRules::CodePairText(record->m_modelCode, type));
            return;
        }
    }
    if (record->m_modelCode != Cp1LcdRi::kModelCode || !record->ModelAs<Cp1LcdRi>())
        return;
    Cp1LcdRi& model = *record->ModelAs<Cp1LcdRi>();
    QString why;
    if (!profile.templateFile.isEmpty() && !model.ReloadPmdFile(profile.templateFile, &why)) {
        CDialogService::WarningBox(ProgramTitle(),
                                   why.isEmpty() ? tr("The template could not be read: ") + profile.templateFile : why);
        return;
    }
    model.Pemto.SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
    model.Pemto.SetTextBytes<P1LcdRiConfigBlock::kProfileId, P1LcdRiConfigBlock::kProfileIdWidth>(
        ConfigureRules::ProfileIdBytes(profile.id));
    model.FillLoggerEntry(*record);
    m_typedFields.clear();
    m_requestPasswordPrompt = false;
    m_requestRefresh = true;
}

// ---- Calibration dates

void MainWindow::on_m_pushButtonCalDateUpdate_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration date update")))
        return;
    QDate calDate;
    QDate dueDate;
    const CServerLink::UserRequest asked(*m_app->m_serverLink);
    m_app->SendCalibrationDates(ui->m_comboBoxCalDateUpdate->currentIndex(), calDate, dueDate);
    m_calDatesCountdown = 2;
}

// ---- Reset of the whole tab

void MainWindow::ConfClear()
{
    ClearConfigurePage();

    if (ui->m_checkBoxProdStressTestEnable->isChecked() && !ui->m_checkBoxProdSerialNumber->isChecked())
        ui->m_lineEditProdSerial->clear();
    ui->m_lineEditProdBarcodeSerial->clear();

    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonConfigureLogger, true, QString());
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonStartStopLogger, true, QString());
    ui->m_pushButtonCalOffsetConf->setEnabled(true);

    ui->m_tableWidgetCal->clear();
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_tableWidgetCal->setColumnCount(0);

    m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(0);
    ShowOnProgressBar(QString());
}

// Every field of the Configure page at the state of a window that never showed a record: what
// only some models fill, the alarm pages a model renamed or took off, the levels with their
// sliders and delays, the options and the status panel.
void MainWindow::ClearConfigurePage()
{
    ConfigForm::ClearModelFields(*ui);
    ConfigForm::ResetAlarmPages(*ui);
    ui->m_checkBoxConfStopButtonEnable->setChecked(false);
    ui->m_lineEditConfPassword->setEnabled(true);
    for (QLineEdit* edit : { ui->m_lineEditConfDeviceName, ui->m_lineEditConfFirmwareVersion,
                             ui->m_lineEditConfDeviceSerial, ui->m_lineEditConfDeviceDescription,
                             ui->m_lineEditConfCurrentTrip, ui->m_lineEditConfMaxTrip, ui->m_lineEditConfPassword })
        edit->clear();
    const ConfigForm::AlarmWidgets pages[] = { ConfigForm::InternalTemperature(*ui), ConfigForm::Humidity(*ui),
                                               ConfigForm::ExternalTemperature(*ui) };
    for (const ConfigForm::AlarmWidgets& page : pages) {
        for (int level = 0; level < 4; ++level) {
            page.enabled[level]->setChecked(false);
            page.level[level]->setValue(0);
            page.slider[level]->setValue(0);
        }
    }
    const ConfigForm::AlarmWidgets& internal = pages[0];
    for (int level = 0; level < 4; ++level) {
        internal.delay[level]->setDateTime(kZeroDuration);
        internal.total[level]->setDateTime(kZeroDuration);
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(kZeroDuration);
    ui->m_dateTimeEditConfInterval->setDateTime(kZeroDuration);
    ui->m_dateTimeEditConfStopDelay->setDisplayFormat(ConfigureRules::TripDurationFormat(m_app->m_settings.language));
    ConfigForm::ShowTripDuration(ui->m_dateTimeEditConfStopDelay, 0);

    for (QCheckBox* box : { ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStartDelay,
                            ui->m_checkBoxConfStartTemp, ui->m_checkBoxConfStopDelay })
        box->setChecked(false);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));

    ui->m_labelConfDurationMax->clear();
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelProgressBar->clear();
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));

    ui->m_actionProgramLogger->setEnabled(false);
    ui->m_checkBoxConfStatementOfAccuracy->hide();
    ui->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    ui->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
}
