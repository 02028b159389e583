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

    // A text under the fields that says why the last try was not taken (a pause after failed
    // logins, a users file that cannot be read, and what to do); empty hides it. The dialog
    // grows to show it whole.
    void SetNotice(const QString& text);
    QString Notice() const;
    // Shows "Restore from backup...", which ends the dialog with RestoreRequested and the name
    // and password typed so far.
    void SetRestoreOffered(bool offered);
    static constexpr int RestoreRequested = 2;

    QString m_userName;
    QString m_password;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();
    void on_m_pushButtonRestore_clicked();

private:
    Ui::CUserAdminPass* ui = nullptr;
};
