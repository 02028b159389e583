#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CUserAdminPass;
}

// Asks for a user name and a password. It decides nothing: the caller runs it modally and
// hands m_userName and m_password to the user store.
class CUserAdminPass : public QDialog
{
    Q_OBJECT
public:
    explicit CUserAdminPass(QWidget* parent = nullptr);
    ~CUserAdminPass() override;

    // A line under the fields that says why the last try was not taken (a pause after failed
    // logins, a users file that cannot be read); empty hides it.
    void SetNotice(const QString& text);
    QString Notice() const;

    QString m_userName;
    QString m_password;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();

private:
    Ui::CUserAdminPass* ui = nullptr;
};
