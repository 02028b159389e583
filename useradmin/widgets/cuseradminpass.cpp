#include "useradmin/widgets/cuseradminpass.h"

#include "app/programtitle.h"

#include "ui_cuseradminpass.h"

CUserAdminPass::CUserAdminPass(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CUserAdminPass)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(ProgramTitle());
    SetNotice(QString());
}

CUserAdminPass::~CUserAdminPass()
{
    delete ui;
}

void CUserAdminPass::SetNotice(const QString& text)
{
    ui->m_labelNotice->setText(text);
    ui->m_labelNotice->setVisible(!text.isEmpty());
}

QString CUserAdminPass::Notice() const
{
    return ui->m_labelNotice->text();
}

void CUserAdminPass::on_m_lineEditUserName_editingFinished()
{
    m_userName = ui->m_lineEditUserName->text();
}

void CUserAdminPass::on_m_lineEditPassword_editingFinished()
{
    m_password = ui->m_lineEditPassword->text();
}
