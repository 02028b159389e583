#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class CPassAsk;
}

// Asks for a password and tells whether the entry matches the expected one. The caller reads
// m_match after exec(). The expected password is either the plain text (the logger's) or a
// stored form with the function that checks an entry against it (a salted hash), so that no
// plain copy of a hashed password need exist. An empty expected value never matches.
class CPassAsk : public QDialog
{
    Q_OBJECT
public:
    using Checker = std::function<bool(const QString& entry, const QString& stored)>;

    CPassAsk(QWidget* parent, QString password, bool hideTitle);
    CPassAsk(QWidget* parent, QString stored, Checker check, bool hideTitle);
    ~CPassAsk() override;

    // Follows the entry: m_match, the check picture, the OK button and the title line.
    void UpdateState();

    QString m_password; // the expected password, or its stored form when a checker is given
    bool m_match = false;
    bool m_hideTitle = false;

private slots:
    void on_m_lineEditPassword_textChanged(const QString& text);
    void on_m_pushButtonOk_clicked();

private:
    Ui::CPassAsk* ui = nullptr;
    Checker m_check;
};
