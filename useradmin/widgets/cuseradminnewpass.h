#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CUserAdminNewPass;
}

// Asks a user whose password is due for the old password and twice the new one. It applies
// neither the password rule nor any change: the caller reads m_newPassword after the modal
// run and decides.
class CUserAdminNewPass : public QDialog
{
    Q_OBJECT
public:
    // currentPassword is the stored form the user store keeps (empty: no password yet).
    CUserAdminNewPass(QWidget* parent, const QString& userName, const QString& currentPassword);
    ~CUserAdminNewPass() override;

    // The new fields open only after the old password matched; m_newPassword holds the new
    // password while both entries agree and are not empty, else nothing.
    void UpdateState();

    QString m_userName;
    QString m_currentPassword;
    QString m_newPassword;

private slots:
    void on_m_lineEditOldPassword_textChanged(const QString& text);
    void on_m_lineEditNewPassword_textChanged(const QString& text);
    void on_m_lineEditNewPassword_2_textChanged(const QString& text);

private:
    Ui::CUserAdminNewPass* ui = nullptr;
    // The stored form is a slow hash: the old entry is checked again only when it changed.
    QString m_checkedOld;
    bool m_oldMatches = false;
    bool m_oldChecked = false;
};
