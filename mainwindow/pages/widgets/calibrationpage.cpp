// Calibration from the maker's server and the calibration page: fetching, editing, opening,
// saving and setting a calibration into the current logger's header, the report settings, the
// RTD commands and the merge of two calibration runs.
#include "mainwindow/widgets/mainwindow.h"

#include "calibration/calibrationexchange.h"
#include "calibration/calibrationmerge.h"
#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "base/cfilenamesanitizer.h"
#include "app/cmainapp.h"
#include "server/cserverlink.h"
#include "base/programtitle.h"
#include "server/serverlinkstate.h"
#include "calibration/widgets/ccalreport.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/models/recordmodel.h"
#include "mainwindow/widgets/programcaption.h"
#include "platform/cdrivewriter.h"
#include "platform/curlopener.h"
#include "platform/cfilekind.h"
#include "ui_mainwindow.h"

#include <QScopedValueRollback>

#include <QTableWidgetItem>

#include <type_traits>

using RecordModel::With;
namespace Cal = CalibrationExchange;

namespace {
// Used by both dialogs that open a calibration file. Its ending is the one CalibrationName takes
// off.
const QString CalibrationFilter = QStringLiteral("*.ini");


// The name a calibration is known by: the file name without its folder and without ".ini".
QString CalibrationName(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the part starts at 0 and the whole text is kept.
    // For "C:/cal/1234.ini" the last slash is at index 6, the part from index 7 is "1234.ini", and
    // the name becomes "1234".
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Removes the text wherever it occurs and respects upper and lower case. A file called just
    // ".ini" ends up with an empty name, which callers treat as no calibration.
    name.remove(QStringLiteral(".ini"));
    return name;
}
} // namespace

// ---- the deferred "Get, Set & Configure"

void MainWindow::DeferredFetchCalibration()
{
    // A calibration left from an earlier request must not be set into this logger.
    m_app->m_settings.calibrationData.calFileName.clear();
    // The name is emptied beforehand because this call does so only for some models; for a model
    // it passes over, an old name would survive and be taken for a fresh result. The reply of the
    // server comes later, so the outcome is judged in DeferredApplyCalibration.
    CloudGetCalibration();
}

bool MainWindow::DeferredCalibrationPending() const
{
    // Tests one bit of the word and ignores the others, which track different requests.
    return (m_app->m_serverFlags & ServerCalFilePending) != 0;
}

void MainWindow::DeferredApplyCalibration()
{
    // Nothing arrived (not found, failed, timed out): the fetch emptied the name and only a
    // received file (or a box-type logger's own header) fills it again, so the logger is left
    // as it is.
    if (m_app->m_settings.calibrationData.calFileName.isEmpty())
        return;
    // Marks the calibration as set on the page, as a click on the button would.
    ui->m_pushButtonCalSet->setChecked(true);
    // Has to come before ConfigureLogger: this call changes only the header held in memory, and
    // the configuration is what carries it to the logger.
    CloudSetCalibration();
    ConfigureLogger(true);
}

// ---- operations on the current logger's header

void MainWindow::ClearCalibration()
{
    // Done before the record is looked up, so the button is released even when no logger is
    // selected.
    ui->m_pushButtonCalSet->setChecked(false);
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    // A reference into the settings, so the two counts below are changed in place. Only the number
    // of points is zeroed; dates, sensor and file name stay.
    CalibrationData& cal = m_app->m_settings.calibrationData;
    cal.temperature.nbPoint = 0;
    cal.calTable.nbPoint = 0;
    // The lambda is generic, so it is compiled once for each model type and the type test is
    // settled at compile time. That lets a branch use members that the other models do not have.
    With(*record, [this](auto& model) {
        using Model = std::decay_t<decltype(model)>;
        if constexpr (std::is_same_v<Model, CTuvo>) {
            Cal::ClearTuvo(model.Pemto);
            // clear() removes the contents but keeps the dimensions of the table, so both counts
            // are set to zero as well.
            ui->m_tableWidgetCal->clear();
            ui->m_tableWidgetCal->setRowCount(0);
            ui->m_tableWidgetCal->setColumnCount(0);
            m_app->m_file->SaveSettings(m_app->m_settings);
        } else {
            model.ClearCalibration();
        }
    });
    CDialogService::Status(tr("Clear Calibration from the logger: ") + record->m_serial, 10);
}

// Starts from the model of the current logger. A box-type logger is read at once from its own
// header, three other models lead to a request to the server, and the rest are left alone. A
// request only goes out here; the data arrives later through OnSensorCalibrationReply.
void MainWindow::CloudGetCalibration()
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    CalibrationData& cal = m_app->m_settings.calibrationData;
    const QString serial = record->m_serial;
    switch (record->m_modelCode) {
    case CTuvo::kModelCode:
        // The model code alone is not relied on: when the record holds no model object of this
        // type, nothing is read.
        if (const CTuvo* model = record->ModelAs<CTuvo>()) {
            // The box-type logger carries its calibration itself: nothing to ask.
            Cal::ReadTuvo(model->Pemto, cal);
            // The page has to show these values because CloudSetCalibration takes the two dates
            // from the page and not from the stored calibration.
            ui->m_lineEditCalId->setText(cal.sensorId);
            ui->m_dateEditCalDate->setDate(cal.calDate);
            ui->m_dateEditCalDue->setDate(cal.calDue);
            // There is no file in this case, but a name that is not empty is what tells
            // DeferredApplyCalibration that a calibration is present.
            cal.calFileName = tr("Data Logger");
            CDialogService::Status(tr("Get Calibration file from the server: ") + cal.sensorId + QStringLiteral(".ini"), 10);
        }
        break;
    case Cp1Lcd::kModelCode:
    case Cp1LcdRi::kModelCode:
    case Cp1Ri::kModelCode: {
        // Shows the serial number before the reply is there. Setting the text from the program
        // does not emit editingFinished, so the stored sensor is not changed through that slot.
        ui->m_lineEditCalId->setText(serial);
        if (record->m_modelCode == Cp1LcdRi::kModelCode)
            cal.sensorId = serial;
        // Until a whole file for this logger arrives, the calibration open is none of its own:
        // a refused or missing reply must not leave the earlier one to be set into it.
        cal.calFileName.clear();
        // With an empty address no request goes out. The name cleared just above then stays empty,
        // and the check after the switch withdraws the wish to set the calibration.
        const QUrl address = CServerLink::CalibrationFileUrl(serial);
        if (!address.isEmpty())
            m_app->ServerRequest(CServerLink::KindCalibrationFile, address);
        CDialogService::Status(tr("Get Calibration file from the server: ") + serial + QStringLiteral(".ini"), 10);
        break;
    }
    default:
        break;
    }
    // Setting on arrival was asked for a request that went out; without one nothing arrives.
    if (!(m_app->m_serverFlags & ServerCalFilePending))
        m_app->m_serverFlags &= ~quint32(ServerWriteCalibration);
    // Reached for each model, including those without a calibration to fetch; only a missing
    // record returns earlier.
    UpdateWindow();
}

void MainWindow::OnSensorCalibrationReply(const CalibrationData& received)
{
    // The server link read the reply and checked it whole for the current logger.
    AppSettings& settings = m_app->m_settings;
    // Replaces the whole structure, including calFileName, so the name that later decides whether
    // there is something to set is the one that came with the reply.
    settings.calibrationData = received;
    // These are the date fields of the Configure page. The calibration page has a pair of its own,
    // m_dateEditCalDate and m_dateEditCalDue.
    ui->m_dateEditConfCalDate->setDate(received.calDate);
    ui->m_dateEditConfCalDue->setDate(received.calDue);
}

// Writes the open calibration into the header of the current logger in memory. It returns true
// only when that happened, and false without a record, without a model or when the values were
// refused, so callers can promise a transfer only on true.
bool MainWindow::CloudSetCalibration()
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return false;
    CalibrationData& cal = m_app->m_settings.calibrationData;
    // The dates on the page win over those that came with the calibration, so a correction by the
    // user takes effect. They are stored before the values are checked and therefore remain even
    // after a refusal.
    cal.calDate = ui->m_dateEditCalDate->date();
    cal.calDue = ui->m_dateEditCalDue->date();
    QString error;
    // Becomes true only inside the lambda, so it tells whether the record had a model to work on
    // at all.
    bool set = false;
    bool refused = false;
    // Derived from the device name and worked out here because the lambda sees only the model.
    // Just one branch, the one for Cp1Ri, uses it.
    const bool highTemperature = Cal::IsHighTemperatureName(record->m_deviceName);
    // Only the first two branches can refuse and fill the error text. The last branch takes each
    // remaining type, so a model added later is handled like a p1Lcd until it gets a branch of its
    // own.
    With(*record, [&](auto& model) {
        using Model = std::decay_t<decltype(model)>;
        set = true;
        if constexpr (std::is_same_v<Model, CTuvo>)
            refused = !Cal::SetTuvo(model.Pemto, cal, &error);
        else if constexpr (std::is_same_v<Model, Cp1LcdRi>)
            refused = !Cal::SetP1LcdRi(model.Pemto, cal, &error);
        else if constexpr (std::is_same_v<Model, Cp1Ri>)
            Cal::SetP1Ri(model.Pemto, cal, highTemperature);
        else
            Cal::SetP1Lcd(model.Pemto, cal);
    });
    if (!set)
        return false;
    // Tested after the model check, since the error text has a meaning only when one of the
    // refusing branches has run.
    if (refused) {
        CDialogService::Status(tr("Calibration not set: ") + error, 10);
        return false;
    }
    CDialogService::Status(tr("Set Calibration to the logger: ") + record->m_serial, 10);
    return true;
}

// Called with one part of the reply at a time, and each part yields one date. The calibration date
// is only shown; the due date counts as the end of the pair and triggers what was waiting for
// both, so the calibration date has to come first.
void MainWindow::OnCalibrationDatesReply(const QString& part)
{
    QDate date;
    bool isDue = false;
    // A part that is not a date field is passed over without a message and changes nothing.
    if (!Cal::ParseDatesField(part, &date, &isDue))
        return;
    if (!isDue) {
        ui->m_dateEditConfCalDate->setDate(date);
        return;
    }
    ui->m_dateEditConfCalDue->setDate(date);
    CDialogService::Status(tr("Get Calibration Dates: ") + ui->m_dateEditConfCalDue->text(), 4);
    if (m_calDatesPending) {
        // Reset before the call so that another due date, even one arriving during the
        // configuration, does not start a second one.
        m_calDatesPending = false;
        ConfigureLogger(true);
    }
}

void MainWindow::SendCalibrationDatesRequest(const QString& serial)
{
    m_app->RequestCalibrationInfo(serial);
}

// ---- Logger menu

void MainWindow::on_m_actionCalibrationReport_triggered()
{
    const LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    // When no address can be formed for the serial number it is empty, and nothing is opened.
    const QUrl address = CServerLink::CalibrationCertificateUrl(record->m_serial);
    if (!address.isEmpty())
        CUrlOpener::Open(address);
}

void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Get Calibration From Cloud")))
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    // Asks for the calibration to be set as soon as it arrives, which is why it is raised before
    // the request goes out. The match button fetches without this flag, so there the result is
    // only shown.
    m_app->m_serverFlags |= ServerWriteCalibration;
    // Never read again: the object marks the request as coming from the user for as long as it
    // exists. It needs a name, since an unnamed temporary would be gone before the next line.
    const CServerLink::UserRequest asked(*m_app->m_serverLink);
    // Without a current record this returns before its own check of the flag, so the same check is
    // repeated below to keep the wish from lasting until some later request.
    CloudGetCalibration();
    // Only a request that went out can bring a calibration to set.
    if (!(m_app->m_serverFlags & ServerCalFilePending))
        m_app->m_serverFlags &= ~quint32(ServerWriteCalibration);
}

namespace {
// A calibration file goes into a logger's header: a named pipe, a device or a folder chosen in
// its place is refused with the reason, not read as a file without values.
bool CalibrationFileReadable(const QString& path)
{
    // An empty reason means the path is a regular file.
    const QString problem = CFileKind::NotRegularReason(path);
    if (problem.isEmpty())
        return true;
    // This is a free function and has no tr() of its own; naming the class keeps the text in the
    // translations of the window.
    CDialogService::WarningBox(ProgramTitle(), MainWindow::tr("This file could not be opened:") + QLatin1Char('\n') + path
                                                   + QLatin1Char('\n') + problem);
    return false;
}
} // namespace

bool MainWindow::ReadCalibrationFile(const QString& path)
{
    // A refused file leaves the calibration that was open as it was, and says why.
    QString error;
    if (!m_app->m_file->ReadCalibrationFile(path, m_app->m_settings, &error)) {
        CDialogService::WarningBox(ProgramTitle(), error);
        return false;
    }
    // Assigned only after the file was read, so a failure leaves the earlier name together with
    // the earlier values.
    m_app->m_settings.calibrationData.calFileName = CalibrationName(path);
    return true;
}

void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Open Calibration File")))
        return;
    // Starts in the general home folder, while the open button of the calibration page starts in
    // the calibration folder. QT_TR_NOOP only marks the caption for the translators and leaves the
    // text as it is.
    const QString path = CDialogService::Get().ChooseOpenFile(
        { ProgramCaption(QT_TR_NOOP("%1 Calibration Files Open")), m_app->m_settings.HomePath, CalibrationFilter });
    // The order counts: a cancelled dialog gives an empty path and ends silently, then the kind of
    // file is tested, and only a regular file is read. The last two steps show their own message
    // when they fail.
    if (path.isEmpty() || !CalibrationFileReadable(path) || !ReadCalibrationFile(path))
        return;
    AppSettings& settings = m_app->m_settings;
    // Reading can succeed and still leave no name, as with a file called ".ini"; such a
    // calibration is not set.
    if (settings.calibrationData.calFileName.isEmpty())
        return;
    // The promise of the box holds only when the calibration went into a logger's header.
    if (CloudSetCalibration())
        CDialogService::InformationBox(ProgramTitle(),
                                       tr("New calibration coeficient will be transfered into the logger during the next configuration."));
}

// ---- Active Adj. page

void MainWindow::on_m_pushButtonCalClear_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Clear")))
        return;
    ClearCalibration();
}

void MainWindow::on_m_pushButtonCalMatch_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Match")))
        return;
    const CServerLink::UserRequest asked(*m_app->m_serverLink);
    // Fetches for viewing only: the calibration goes into the header when the user presses the set
    // button.
    CloudGetCalibration();
}

void MainWindow::on_m_pushButtonCalSet_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Set"))) {
        // A click has already switched the checkable button before this slot runs, so a refusal
        // has to switch it back.
        ui->m_pushButtonCalSet->setChecked(false);
        return;
    }
    // A second click would have released the button; it is pressed again because the calibration
    // is being set once more.
    ui->m_pushButtonCalSet->setChecked(true);
    CloudSetCalibration();
}

void MainWindow::on_m_pushButtonCalGetSetConf_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Get, Set & Configure")))
        return;
    // Only starts the sequence. Nothing is fetched inside the click; the Deferred methods above
    // carry out the steps.
    m_calStep = 10;
}

void MainWindow::on_m_pushButtonCalOpen_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Open")))
        return;
    // The file about to be opened has not been set into a logger yet, so the button must not claim
    // it. Unlike the menu action, this slot stops after reading.
    ui->m_pushButtonCalSet->setChecked(false);
    const QString path = CDialogService::Get().ChooseOpenFile(
        { ProgramCaption(QT_TR_NOOP("%1 Calibration Files Open")), m_app->m_settings.CalHomePath, CalibrationFilter });
    if (!path.isEmpty() && CalibrationFileReadable(path))
        ReadCalibrationFile(path);
}

void MainWindow::on_m_pushButtonCalSave_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Save")))
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    AppSettings& settings = m_app->m_settings;
    // Taken from the page at the moment of saving, so the file holds the dates the user sees.
    settings.calibrationData.calDate = ui->m_dateEditCalDate->date();
    settings.calibrationData.calDue = ui->m_dateEditCalDue->date();
    // The folder typed for the PDF reports also becomes the calibration folder, in which the open
    // button starts next time.
    settings.CalHomePath = ui->m_lineEditCalReportPdfPath->text();
    QString written;
    // May stay empty after a failure; the message then names only the folder.
    QString reason;
    if (m_app->m_file->SaveCalibrationFile(settings, true, &written, &reason))
        CDialogService::Status(tr("Calibration saved: ") + written, 10);
    else
        CDialogService::WarningBox(ProgramTitle(), tr("The calibration file could not be written into \"%1\".")
                                                           .arg(settings.CalHomePath)
                                                       + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
}

void MainWindow::on_m_lineEditCalId_editingFinished()
{
    m_app->m_settings.calibrationData.sensorId = ui->m_lineEditCalId->text();
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::on_m_spinBoxCalNbPoints_valueChanged(int value)
{
    // The radio button decides which of the two point tables is meant, here and when a cell is
    // edited, so it has to match the table on display.
    Cal::SetPointCount(m_app->m_settings.calibrationData, ui->m_radioButtonCalTemp->isChecked(), value);
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::on_m_tableWidgetCal_itemChanged(QTableWidgetItem* item)
{
    // The table can report a change without an item, and then there is nothing to store.
    if (!item)
        return;
    bool ok = false;
    // Reads the number with a decimal point whatever the system language is: "12.5" gives 12.5,
    // while "12,5" is no number and counts as 0.
    double value = item->text().toDouble(&ok);
    if (!ok)
        value = 0;
    // Returns false when the cell does not stand for a value of the calibration; the settings file
    // is then not written.
    if (!Cal::SetPointValue(m_app->m_settings.calibrationData, ui->m_radioButtonCalTemp->isChecked(), item->row(),
                            item->column(), value))
        return;
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::on_m_tabWidgetCalibration_currentChanged(int)
{
    // Signals are connected while the form is being built, so a tab change can arrive before the
    // application object exists.
    if (!m_app)
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    UpdateWindow();
}

// ---- PDF Report page

namespace {
// Text that is not a number, and an empty field, give 0.
double Number(const QLineEdit* edit)
{
    return edit->text().toDouble();
}
// Accepts whole numbers only: "12" gives 12, but "12.5" fails as a whole and gives 0.
int Integer(const QLineEdit* edit)
{
    return edit->text().toInt();
}
} // namespace

// The report settings are the calibration's, which only a user who may configure changes; a
// refused edit shows the stored value again.
bool MainWindow::MayChangeCalReport()
{
    if (RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration report settings")))
        return true;
    // Raises the flag for the refill and restores its former value when the function is left.
    // Without it the refilled fields could be taken for new edits and ask for the right again.
    const QScopedValueRollback<bool> filling(m_filling, true);
    ShowCalibrationReportFields();
    return false;
}

// The field is passed as a pointer to a member, so one body serves several settings. Its type
// selects the overload: a double field is read with Number, an int field with Integer.
void MainWindow::StoreCalReportNumber(double AppSettings::*field, const QLineEdit* edit)
{
    // The program's own filling of the page is no edit.
    if (m_filling || !MayChangeCalReport())
        return;
    m_app->m_settings.*field = Number(edit);
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::StoreCalReportNumber(int AppSettings::*field, const QLineEdit* edit)
{
    // The flag is tested first, so filling the page never brings up the question about the user's
    // rights.
    if (m_filling || !MayChangeCalReport())
        return;
    m_app->m_settings.*field = Integer(edit);
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::StoreCalReportPath(QString AppSettings::*field, const QLineEdit* edit)
{
    if (m_filling || !MayChangeCalReport())
        return;
    m_app->m_settings.*field = edit->text();
    m_app->m_file->SaveSettings(m_app->m_settings);
    // A new path also refreshes the window, which the number fields do not need.
    UpdateWindow();
}

void MainWindow::on_m_lineEditCalReportStability_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calRepStability, ui->m_lineEditCalReportStability);
}

void MainWindow::on_m_lineEditCalReportAccuracy_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calRepAccuracy, ui->m_lineEditCalReportAccuracy);
}

void MainWindow::on_m_lineEditCalReportNbPoints_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calRepNbPoints, ui->m_lineEditCalReportNbPoints);
}

void MainWindow::on_m_lineEditCalReportStabilityHum_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calRepStabilityHum, ui->m_lineEditCalReportStabilityHum);
}

void MainWindow::on_m_lineEditCalReportAccuracyHum_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calRepAccuracyHum, ui->m_lineEditCalReportAccuracyHum);
}

void MainWindow::on_m_lineEditCalReportNbPointsHum_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calRepNbPointsHum, ui->m_lineEditCalReportNbPointsHum);
}

void MainWindow::on_m_lineEditCalReportHumTMin_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calHumTmin, ui->m_lineEditCalReportHumTMin);
}

void MainWindow::on_m_lineEditCalReportHumTMax_editingFinished()
{
    StoreCalReportNumber(&AppSettings::calHumTmax, ui->m_lineEditCalReportHumTMax);
}

void MainWindow::on_m_lineEditCalReportLoggerPath_editingFinished()
{
    StoreCalReportPath(&AppSettings::calRepLoggerPath, ui->m_lineEditCalReportLoggerPath);
}

void MainWindow::on_m_lineEditCalReportPdfPath_editingFinished()
{
    StoreCalReportPath(&AppSettings::calRepPdfPath, ui->m_lineEditCalReportPdfPath);
}

void MainWindow::on_m_lineEditCalReportRefFile_editingFinished()
{
    StoreCalReportPath(&AppSettings::calRepRefFile, ui->m_lineEditCalReportRefFile);
}

void MainWindow::on_m_lineEditCalReportRefFileHum_editingFinished()
{
    StoreCalReportPath(&AppSettings::calRepRefFileHum, ui->m_lineEditCalReportRefFileHum);
}

void MainWindow::ChooseCalReportPath(QString AppSettings::*field, bool folder, const char* caption, const QString& filter)
{
    // Asked before the dialog opens, so a user without the right does not choose a path in vain.
    if (!MayChangeCalReport())
        return;
    AppSettings& settings = m_app->m_settings;
    // The stored path is where the dialog starts. Cancelling returns an empty text and keeps that
    // path.
    const CDialogService::FileRequest request { ProgramCaption(caption), settings.*field, filter };
    const QString chosen = folder ? CDialogService::Get().ChooseFolder(request) : CDialogService::Get().ChooseOpenFile(request);
    if (chosen.isEmpty())
        return;
    settings.*field = chosen;
    m_app->m_file->SaveSettings(settings);
    UpdateWindow();
}

void MainWindow::on_m_pushButtonCalReportLoggerPath_clicked()
{
    ChooseCalReportPath(&AppSettings::calRepLoggerPath, true, QT_TR_NOOP("%1 Logger Calibration Path"), QString());
}

void MainWindow::on_m_pushButtonCalReportPdfPath_clicked()
{
    ChooseCalReportPath(&AppSettings::calRepPdfPath, true, QT_TR_NOOP("%1 Calibration Report Pdf Path"), QString());
}

void MainWindow::on_m_pushButtonCalReportRefFile_clicked()
{
    ChooseCalReportPath(&AppSettings::calRepRefFile, false, QT_TR_NOOP("%1 Reference Calibration File Open"),
                        QStringLiteral("*%1;;*.txt").arg(QStringLiteral(".txt")));
}

void MainWindow::on_m_pushButtonCalReportRefFileHum_clicked()
{
    ChooseCalReportPath(&AppSettings::calRepRefFileHum, false, QT_TR_NOOP("%1 Reference Calibration File Open"),
                        QStringLiteral("*.txt"));
}

void MainWindow::on_m_pushButtonCalRepCalculate_clicked()
{
    // The record is tested first, so without a logger the user is not asked for the right.
    if (!CurrentRecord() || !MayChangeCalReport())
        return;
    AppSettings& settings = m_app->m_settings;
    // Read again from the page so that the calculation uses what is shown now. Only these three
    // values are taken over, and they have to be stored before the graph is rebuilt.
    settings.calRepStability = Number(ui->m_lineEditCalReportStability);
    settings.calRepNbPoints = Integer(ui->m_lineEditCalReportNbPoints);
    settings.calRepAccuracy = Number(ui->m_lineEditCalReportAccuracy);
    m_app->m_file->SaveSettings(settings);
    RebuildGraph();
}

void MainWindow::on_m_pushButtonCalRepAuto_clicked()
{
    // A reference to the member, so the next line switches the report itself: 0 becomes 1, and any
    // other value becomes 0.
    int& automatic = m_calReport->m_autoReport;
    automatic = automatic == 0 ? 1 : 0;
    if (automatic == 0)
        CDialogService::Status(tr("CalReport Auto: Stoped !"), 30);
}

// ---- Offset page: the RTD commands of the p1LcdRi logger

void MainWindow::SendRtdCommand(const std::function<bool(Cp1LcdRi&, const LoggerEntry&)>& command)
{
    // The shared path of the buttons on this page: it checks the right and the model, runs the
    // given command and reports a failed write. The slots below supply only the command itself,
    // which returns false on failure.
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration logger command")))
        return;
    const LoggerEntry* record = CurrentRecord();
    // Both the model code and the model object are checked, because the object is dereferenced
    // below. Any other logger is passed over without a message.
    if (!record || record->m_modelCode != Cp1LcdRi::kModelCode || !record->ModelAs<Cp1LcdRi>())
        return;
    const CLoggerDrive drive(record->m_filePath, Cp1LcdRi::kModelCode);
    // Forgets an older failure, so that the text built after the command can only speak of this
    // one.
    CDriveWriter::ClearLastFailure();
    if (!command(*record->ModelAs<Cp1LcdRi>(), *record))
        CDialogService::Status(drive.WriteFailure(tr("The command could not be written to the logger %1").arg(record->m_serial)),
                               10);
}

void MainWindow::on_m_pushButtonCalRtdCurCalc_clicked()
{
    // The last argument selects the side: 0 for the Cur buttons and 1 for the Ref buttons, for
    // calculating and for clearing alike.
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.CalcRtdCal(e, 0); });
}

void MainWindow::on_m_pushButtonCalRtdRefCalc_clicked()
{
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.CalcRtdCal(e, 1); });
}

void MainWindow::on_m_pushButtonCalRtdCurClear_clicked()
{
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.ClearRtdCal(e, 0); });
}

void MainWindow::on_m_pushButtonCalRtdRefClear_clicked()
{
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.ClearRtdCal(e, 1); });
}

void MainWindow::on_m_pushButtonRefresh_clicked()
{
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.SendCmd39(e); });
}

void MainWindow::on_m_pushButtonSetAdminMode_clicked()
{
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.SetAdminMode(e, true); });
}

void MainWindow::on_m_pushButtonResetAdminMode_clicked()
{
    SendRtdCommand([](Cp1LcdRi& m, const LoggerEntry& e) { return m.SetAdminMode(e, false); });
}

// ---- Merge page

void MainWindow::on_m_pushButtonCalMerge_clicked()
{
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Calibration Merge")))
        return;
    const AppSettings& settings = m_app->m_settings;
    // A merged file that cannot be written (a full disk) is said with its reason.
    QStringList unwritten;
    QString error;
    // Extra files in the longer list stay unpaired: with 5 temperature files and 3 humidity files,
    // 3 pairs are tried.
    const int pairs = int(std::min(m_calMergeTempFiles.size(), m_calMergeHumFiles.size()));
    for (int i = 0; i < pairs; ++i) {
        const QString& temp = m_calMergeTempFiles.at(i);
        const QString& hum = m_calMergeHumFiles.at(i);
        // Paired by position; a pair of two different loggers is skipped.
        if (CalibrationMerge::RunPrefix(temp) != CalibrationMerge::RunPrefix(hum))
            continue;
        // Emptied for each pair, so that the reason of an earlier failure is not reported again
        // for a later one.
        error.clear();
        // An empty result without a reason is passed over silently; only a failure with a text is
        // collected. The loop goes on in both cases, so one bad pair does not stop the rest.
        if (m_app->MergeCalibrationDataFiles(settings.calMergePathTemp + QLatin1Char('/') + temp,
                                             settings.calMergePathHum + QLatin1Char('/') + hum,
                                             settings.calMergePathFinal, &error).isEmpty()
            && !error.isEmpty())
            unwritten << error;
    }
    error.clear();
    // The text files are merged once, after all pairs and whatever became of them.
    if (!m_app->MergeCalibrationTextFiles(settings.calMergePathTemp + QLatin1Char('/') + m_calMergeTempText,
                                          settings.calMergePathHum + QLatin1Char('/') + m_calMergeHumText,
                                          settings.calMergePathFinal, &error)
        && !error.isEmpty())
        unwritten << error;
    // The failures are gathered into one box with a line for each, so the user is interrupted once
    // at most.
    if (!unwritten.isEmpty())
        CDialogService::WarningBox(ProgramTitle(), tr("Merged calibration files not written:") + QLatin1Char('\n')
                                                       + unwritten.join(QLatin1Char('\n')));
}
