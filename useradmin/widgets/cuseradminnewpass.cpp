/*
 * Each edit of a password field runs UpdateState, which works out the dialog's whole state from
 * the field texts, so the order of typing does not matter.
 */
#include "useradmin/widgets/cuseradminnewpass.h"

#include "base/programtitle.h"
#include "app/cuseradmin.h"

#include "ui_cuseradminnewpass.h"

CUserAdminNewPass::CUserAdminNewPass(QWidget* parent, const QString& userName, const QString& currentPassword)
    : QDialog(parent)
    , ui(new Ui::CUserAdminNewPass)
{
    ui->setupUi(this);
    setWindowTitle(ProgramTitle());
    m_userName = userName;
    m_currentPassword = currentPassword;
    UpdateState();
}

CUserAdminNewPass::~CUserAdminNewPass()
{
    delete ui;
}

void CUserAdminNewPass::UpdateState()
{
    ui->m_lineEditUserName->setText(m_userName);
    const QString old = ui->m_lineEditOldPassword->text();
    // m_checkedOld starts out empty, so without m_oldChecked a first run on an empty field would
    // skip the check and leave m_oldMatches false.
    if (!m_oldChecked || old != m_checkedOld) {
        m_oldMatches = CUserAdmin::CheckPassword(old, m_currentPassword);
        m_checkedOld = old;
        m_oldChecked = true;
    }
    const QString first = ui->m_lineEditNewPassword->text();
    // New entries typed while the old one matched do not count once it no longer does.
    const bool valid = m_oldMatches && !first.isEmpty() && first == ui->m_lineEditNewPassword_2->text();
    ui->m_lineEditNewPassword->setEnabled(m_oldMatches);
    ui->m_lineEditNewPassword_2->setEnabled(m_oldMatches);
    // Disabled fields keep their text: once the old password matches again, two equal entries
    // count without retyping. Entries "abc" and "abd" give an empty result.
    m_newPassword = valid ? first : QString();
}

void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged(const QString&)
{
    UpdateState();
}

void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged(const QString&)
{
    UpdateState();
}

void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged(const QString&)
{
    UpdateState();
}
