/*
 * Compares the typed password with the expected one on each change of the text and lets OK be
 * pressed only while they match. UpdateState does the comparing and keeps the result in m_match,
 * which the constructor sets through it as well.
 */
#include "dialogs/widgets/cpassask.h"

#include "base/programtitle.h"

#include "ui_cpassask.h"

// Passes on an empty Checker, which makes UpdateState compare the entry with the password as plain
// text.
CPassAsk::CPassAsk(QWidget* parent, QString password, bool hideTitle)
    : CPassAsk(parent, password, Checker(), hideTitle)
{
}

CPassAsk::CPassAsk(QWidget* parent, QString stored, Checker check, bool hideTitle)
    : QDialog(parent)
    , ui(new Ui::CPassAsk)
    , m_check(std::move(check))
{
    ui->setupUi(this);
    setWindowTitle(ProgramTitle());
    m_password = stored;
    m_match = false;
    m_hideTitle = hideTitle;
    UpdateState();
}

CPassAsk::~CPassAsk()
{
    delete ui;
}

void CPassAsk::UpdateState()
{
    const QString entry = ui->m_lineEditPassword->text();
    // An empty entry or an empty expected value never matches, in either form.
    if (entry.isEmpty() || m_password.isEmpty())
        m_match = false;
    else
        m_match = m_check ? m_check(entry, m_password) : entry == m_password;
    ui->m_labelPass->setVisible(m_match);
    ui->m_pushButtonOk->setEnabled(m_match);
    ui->m_labelTitle->setVisible(!m_hideTitle);
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString&)
{
    UpdateState();
}

void CPassAsk::on_m_pushButtonOk_clicked()
{
    accept();
}
