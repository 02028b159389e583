#pragma once

#include "settings/appsettings.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CTemplateButton;
}

// Edits one template button: its caption, its picture and its template file. The dialog stores
// and checks nothing; after an accepted exec() the caller takes GetTemplateButton() into the
// button's entry (and decides the entry's enabled field itself).
class CTemplateButton : public QDialog
{
    Q_OBJECT
public:
    CTemplateButton(QWidget* parent, int index, const TemplateButtonEntry& entry, AppSettings* settings);
    ~CTemplateButton() override;

    // The three fields as the user left them; enabled carries no meaning.
    TemplateButtonEntry GetTemplateButton();
    // The heading and the three fields from the members.
    void UpdateDisplay();

private slots:
    void on_m_pushButtonPicture_clicked();
    void on_m_lineEditText_textChanged(const QString& text);
    void on_m_lineEditTextPicture_editingFinished();
    void on_m_pushButtonTemplate_clicked();

private:
    int m_index = 0;
    QString m_text;
    QString m_picture;
    QString m_templateFile;
    AppSettings* m_settings = nullptr; // not owned; only the home folder is read
    Ui::CTemplateButton* ui = nullptr;
};
