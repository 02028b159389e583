/*
 * Takes a new password typed twice and works out what the caller is to apply. Each change of an
 * entry or a radio button runs UpdateState, which asks Match and from that sets the check label
 * and the OK button. With hideChoice the radio buttons are gone and the only way to OK is a
 * matching pair; otherwise choosing no password is accepted too. OK puts the result in
 * m_newPassword, and Cancel puts the current password back there.
 */
#include "dialogs/widgets/cpass.h"

#include "base/cdialogservice.h"
#include "base/codecs.h"
#include "base/programtitle.h"

#include "ui_cpass.h"

#include <QPushButton>

CPass::CPass(QWidget* parent, QString password, bool hideChoice, Target target)
    : QDialog(parent)
    , ui(new Ui::CPass)
    , m_target(target)
{
    ui->setupUi(this);
    setWindowTitle(ProgramTitle());

    m_password = password;
    m_newPassword = m_password;
    m_valid = false;
    m_hideChoice = hideChoice;

    ui->m_labelPass->setText(QString());
    ui->m_labelPass->hide();
    if (m_password.isEmpty())
        ui->m_radioButtonNoPass->setChecked(true);
    else
        ui->m_radioButtonPass->setChecked(true);
    if (m_hideChoice) {
        ui->m_radioButtonNoPass->hide();
        ui->m_radioButtonPass->hide();
    }
    UpdateState();
}

CPass::~CPass()
{
    delete ui;
}

bool CPass::Match() const
{
    const QString first = ui->m_lineEditPass1->text();
    if (first.isEmpty() || first != ui->m_lineEditPass2->text())
        return false;
    // The storage test applies only to the logger's header; for a hashed password two equal,
    // non-empty entries are enough.
    return m_target != Target::LoggerHeader || Codecs::IsStorablePassword(first);
}

void CPass::UpdateState()
{
    const bool match = Match();
    QPushButton* ok = ui->m_buttonBox->button(QDialogButtonBox::Ok);
    ui->m_labelPass->setVisible(match);
    if (m_hideChoice) {
        ui->m_groupBoxPass->setEnabled(true);
        ok->setEnabled(match);
    } else {
        const bool noPassword = ui->m_radioButtonNoPass->isChecked();
        ui->m_groupBoxPass->setEnabled(ui->m_radioButtonPass->isChecked());
        ok->setEnabled(match || noPassword);
        m_valid = noPassword || match;
    }

    // OK stays off for a text the logger cannot keep; say why rather than leave it unexplained.
    const QString first = ui->m_lineEditPass1->text();
    const bool refused = m_target == Target::LoggerHeader && !first.isEmpty()
        && !Codecs::IsStorablePassword(first);
    ui->m_lineEditPass1->setToolTip(
        refused ? tr("The logger cannot store this password: use Latin-1 characters other than \u00ff")
                : QString());
}

void CPass::on_m_radioButtonNoPass_clicked()
{
    UpdateState();
}

void CPass::on_m_radioButtonPass_clicked()
{
    UpdateState();
}

void CPass::on_m_lineEditPass1_textChanged(const QString& text)
{
    // Clearing the field raises this signal again with an empty text, so the nested call has
    // already updated the state when the message appears.
    if (text.size() > MaxLength) {
        // The whole entry goes, not only the surplus, so a pasted text is never half kept.
        ui->m_lineEditPass1->clear();
        CDialogService::WarningBox(ProgramTitle(), tr("Maximum password length: 16 characters"));
    }
    UpdateState();
}

void CPass::on_m_lineEditPass2_textChanged(const QString&)
{
    UpdateState();
}

void CPass::on_m_buttonBox_accepted()
{
    const bool match = Match();
    if (m_hideChoice) {
        m_newPassword = match ? ui->m_lineEditPass1->text() : m_password;
    } else {
        // The typed text counts only while the password choice is selected; choosing no password
        // overrides it with an empty text below.
        m_newPassword = match && ui->m_radioButtonPass->isChecked() ? ui->m_lineEditPass1->text() : m_password;
        if (ui->m_radioButtonNoPass->isChecked())
            m_newPassword = QString();
    }
    accept();
}

void CPass::on_m_buttonBox_rejected()
{
    m_newPassword = m_password;
    reject();
}
