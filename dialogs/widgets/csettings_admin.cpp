/*
 * Copies calibration, user administration and certificate server settings from m_settings into the
 * controls, and writes the user's edits back to the same object. The Load methods fill the
 * controls; slots that write without Store or StoreAndRefresh test m_filling themselves, so that
 * filling a control is not taken for an edit. The user administration folder takes a longer path:
 * SetUserAdminFolder checks a path on entry, and SettleUserAdminFolder weighs the settings against
 * the m_opened values and accepts them or puts the opened ones back.
 */
#include "dialogs/widgets/csettings.h"

#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "useradmin/cuserstore.h"
#include "ui_csettings.h"

// The Calibration, User / Admin and Admin pages: the calibration folder and switches, where the
// user administration keeps its files, and the calibration certificates' server.

// --- load ----------------------------------------------------------------------------------------

void CSettings::LoadCalibrationPage()
{
    const AppSettings& s = *m_settings;
    ui->m_lineEditSettingsCalHomePath->setText(s.CalHomePath);
    ui->m_checkBoxRawData->setChecked(s.rawDataMode);
    ui->m_checkBoxExtBrute->setChecked(s.extBrute);
    ui->m_checkBoxForceLcdOn->setChecked(s.forceLcdOn);
    ui->m_checkBoxCalAsFound->setChecked(s.flagCalAsFound);
}

// With user administration off the controls are left as they were. With it on, the path can be
// edited just for a remote folder, yet filePathUA is shown in either mode.
void CSettings::LoadUserAdminPage()
{
    const AppSettings& s = *m_settings;
    if (s.modeUAEnable) {
        const bool remote = s.modeRemoteFilePathUA != 0;
        ui->m_radioButtonUALocal->setChecked(!remote);
        ui->m_radioButtonUARemote->setChecked(remote);
        ui->m_labelUARemotePath->setEnabled(remote);
        ui->m_lineEditUARemotePath->setEnabled(remote);
        ui->m_pushButtonUAPath->setEnabled(remote);
        ui->m_lineEditUARemotePath->setText(s.filePathUA);
    }
}

// The stored FTP password is never shown.
void CSettings::LoadAdminPage()
{
    const AppSettings& s = *m_settings;
    ui->m_lineEditSettingsAdminCalCertServerAddress->setText(s.calCertServerAddress);
    ui->m_lineEditSettingsAdminCalCertFtpUser->setText(s.calCertFtpUser);
    ui->m_lineEditSettingsAdminCalCertFtpPass->clear();
}

// --- store: each control writes its field at once -------------------------------------------------

void CSettings::on_m_lineEditSettingsCalHomePath_editingFinished()
{
    Store(m_settings->CalHomePath, ui->m_lineEditSettingsCalHomePath->text());
}

void CSettings::on_m_pushButtonCalHomePath_clicked()
{
    PickFolder(m_settings->CalHomePath, QT_TR_NOOP("%1 Calibration Path"));
}

void CSettings::on_m_checkBoxRawData_clicked()
{
    Store(m_settings->rawDataMode, ui->m_checkBoxRawData->isChecked());
}

void CSettings::on_m_checkBoxExtBrute_clicked()
{
    Store(m_settings->extBrute, ui->m_checkBoxExtBrute->isChecked());
}

void CSettings::on_m_checkBoxForceLcdOn_clicked()
{
    Store(m_settings->forceLcdOn, ui->m_checkBoxForceLcdOn->isChecked());
}

void CSettings::on_m_checkBoxCalAsFound_clicked()
{
    Store(m_settings->flagCalAsFound, ui->m_checkBoxCalAsFound->isChecked());
}

void CSettings::on_m_radioButtonUALocal_clicked()
{
    // filePathUA keeps its text, so going local and back to remote loses no path.
    StoreAndRefresh(m_settings->modeRemoteFilePathUA, 0);
}

void CSettings::on_m_radioButtonUARemote_clicked()
{
    StoreAndRefresh(m_settings->modeRemoteFilePathUA, 1);
}

void CSettings::on_m_lineEditUARemotePath_editingFinished()
{
    if (m_filling)
        return;
    SetUserAdminFolder(ui->m_lineEditUARemotePath->text());
}

void CSettings::on_m_pushButtonUAPath_clicked()
{
    if (m_filling)
        return;
    const QString folder = ChooseFolder(tr("%1 User / Admin Path").arg(QLatin1String(PemtoProgramName)), m_settings->filePathUA);
    if (!folder.isEmpty())
        SetUserAdminFolder(folder);
}

// A shared folder that cannot hold the user administration is refused at once, with the reason.
void CSettings::SetUserAdminFolder(const QString& folder)
{
    // An empty text from FolderProblem counts as accepted. The path already stored is not checked
    // again, because editingFinished also fires when the field merely loses focus; without the
    // comparison, leaving an untouched field could raise the message.
    const QString problem = folder == m_settings->filePathUA ? QString() : CUserStore::FolderProblem(folder);
    if (!problem.isEmpty())
        ShowMessage(tr("This folder cannot hold the user administration: %1").arg(problem), true);
    else
        m_settings->filePathUA = folder;
    RefreshDialog();
}

// Returns true when the user administration settings may stand, and false after putting the opened
// ones back. Nothing is checked while the module is off, or when the folder in effect is the same
// and the module was already on at opening. Otherwise a remote folder must pass FolderProblem, and
// a changed folder must also be agreed to by UserAdminSettingChange.
bool CSettings::SettleUserAdminFolder()
{
    AppSettings& s = *m_settings;
    if (s.modeUAEnable == 0)
        return true;
    // Compares the folders in effect, not the raw fields: with remote 0 on both sides, a
    // filePathUA edited from A to B still gives LocalFolder() twice, so before equals after.
    const auto folderOf = [](int remote, const QString& path) { return remote != 0 ? path : CUserStore::LocalFolder(); };
    const QString before = folderOf(m_openedRemoteUA, m_openedPathUA);
    const QString after = folderOf(s.modeRemoteFilePathUA, s.filePathUA);
    const bool switchedOn = m_openedUAEnable == 0;
    if (before == after && !switchedOn)
        return true;
    // The local folder is not put through FolderProblem. A remote one with a problem is refused
    // before UserAdminSettingChange is called, so no change is reported for it.
    const QString problem = s.modeRemoteFilePathUA != 0 ? CUserStore::FolderProblem(s.filePathUA) : QString();
    if (problem.isEmpty() && (before == after || UserAdminSettingChange(QStringLiteral("User administration folder: %1 --> %2").arg(before, after))))
        return true;
    if (!problem.isEmpty())
        ShowMessage(tr("This folder cannot hold the user administration: %1").arg(problem), true);
    // Both fields go back together, since the folder in effect depends on the pair.
    s.modeRemoteFilePathUA = m_openedRemoteUA;
    s.filePathUA = m_openedPathUA;
    // Nobody is to be locked out at the next start by a folder that cannot be used.
    if (s.modeRemoteFilePathUA != 0 && !CUserStore::FolderProblem(s.filePathUA).isEmpty())
        s.modeRemoteFilePathUA = 0;
    return false;
}

void CSettings::on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished()
{
    Store(m_settings->calCertServerAddress, ui->m_lineEditSettingsAdminCalCertServerAddress->text());
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished()
{
    Store(m_settings->calCertFtpUser, ui->m_lineEditSettingsAdminCalCertFtpUser->text());
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished()
{
    // An empty field keeps the stored password; the settings store keeps it protected.
    if (!m_filling && !ui->m_lineEditSettingsAdminCalCertFtpPass->text().isEmpty())
        m_settings->calCertFtpPass = ui->m_lineEditSettingsAdminCalCertFtpPass->text();
}
