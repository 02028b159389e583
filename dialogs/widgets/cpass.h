#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CPass;
}

// Sets, changes or removes a password. OK ends it as accepted, Cancel, Escape and closing as
// rejected; the caller then reads m_valid and m_newPassword. The dialog stores nothing.
class CPass : public QDialog
{
    Q_OBJECT
public:
    // Where the new password goes, which decides what it may hold besides the length limit.
    enum class Target {
        LoggerHeader, // the logger's header field: Latin-1 that its zero-terminated field keeps
        Hashed,       // stored as a salted hash: any text
    };

    static constexpr int MaxLength = 16;

    CPass(QWidget* parent, QString password, bool hideChoice, Target target = Target::LoggerHeader);
    ~CPass() override;

    // Follows the radio buttons and entries: group box, check picture, OK button and m_valid.
    void UpdateState();

    QString m_password;    // the current password, never changed
    QString m_newPassword; // what the caller is to apply; m_password until OK confirms a change
    bool m_hideChoice = false;
    bool m_valid = false;  // never set while m_hideChoice is set

private slots:
    void on_m_radioButtonNoPass_clicked();
    void on_m_radioButtonPass_clicked();
    void on_m_lineEditPass1_textChanged(const QString& text);
    void on_m_lineEditPass2_textChanged(const QString& text);
    void on_m_buttonBox_accepted();
    void on_m_buttonBox_rejected();

private:
    // Both entries hold the same non-empty password that the target can keep.
    bool Match() const;

    Ui::CPass* ui = nullptr;
    Target m_target = Target::LoggerHeader;
};
