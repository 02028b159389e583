/*
 * Lets the user edit the caption, picture path and template path of one button, working on copies
 * of the entry's texts. File choosers and edit slots change a member and call UpdateDisplay, which
 * writes the members to the fields; GetTemplateButton goes the other way and reads the fields.
 */
#include "dialogs/widgets/ctemplatebutton.h"

#include "base/cdialogservice.h"
#include "base/programtitle.h"

#include "ui_ctemplatebutton.h"

#include <QSignalBlocker>

// The parent argument is ignored and the dialog is created without one, so no parent widget
// deletes it; its creator has to.
CTemplateButton::CTemplateButton(QWidget*, int index, const TemplateButtonEntry& entry, AppSettings* settings)
    : QDialog(nullptr)
    , m_index(index)
    , m_text(entry.text)
    , m_picture(entry.picture)
    , m_templateFile(entry.file)
    , m_settings(settings)
    , ui(new Ui::CTemplateButton)
{
    // Must precede UpdateDisplay, which uses the widgets made here. It also connects the slots by
    // their on_object_signal names, so renaming a widget or slot on one side breaks the connection
    // without a compile error.
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());
    UpdateDisplay();
}

CTemplateButton::~CTemplateButton()
{
    delete ui;
}

TemplateButtonEntry CTemplateButton::GetTemplateButton()
{
    // Reading the fields also picks up typed text that no slot has copied to a member yet.
    m_text = ui->m_lineEditText->text();
    m_picture = ui->m_lineEditTextPicture->text();
    m_templateFile = ui->m_lineEditTextTemplate->text();
    TemplateButtonEntry entry;
    entry.text = m_text;
    entry.picture = m_picture;
    entry.file = m_templateFile;
    return entry;
}

void CTemplateButton::UpdateDisplay()
{
    ui->m_labelTemplate->setText(tr("Template #%1").arg(m_index));
    // Writing the caption back must not re-enter its own change slot (and move the cursor).
    if (ui->m_lineEditText->text() != m_text) {
        const QSignalBlocker block(ui->m_lineEditText);
        ui->m_lineEditText->setText(m_text);
    }
    ui->m_lineEditTextPicture->setText(m_picture);
    ui->m_lineEditTextTemplate->setText(m_templateFile);
}

void CTemplateButton::on_m_pushButtonPicture_clicked()
{
    CDialogService::FileRequest request;
    request.caption = tr("%1 File Open").arg(QLatin1String(PemtoProgramName));
    // Without settings the request carries an empty directory.
    request.directory = m_settings ? m_settings->HomePath : QString();
    request.filter = QStringLiteral("*.*");
    const QString path = CDialogService::Get().ChooseOpenFile(request);
    // An empty path means nothing was chosen, and the picture set before stays.
    if (path.isEmpty())
        return;
    m_picture = path;
    UpdateDisplay();
}

void CTemplateButton::on_m_lineEditText_textChanged(const QString& text)
{
    m_text = text;
    UpdateDisplay();
}

void CTemplateButton::on_m_lineEditTextPicture_editingFinished()
{
    m_picture = ui->m_lineEditTextPicture->text();
    UpdateDisplay();
}

void CTemplateButton::on_m_pushButtonTemplate_clicked()
{
    CDialogService::FileRequest request;
    request.caption = tr("%1 Template File Open").arg(QLatin1String(PemtoProgramName));
    request.directory = m_settings ? m_settings->HomePath : QString();
    request.filter = QStringLiteral("%1 (*%2);;").arg(QLatin1String(PemtoProgramName), QStringLiteral(".pmd"));
    const QString path = CDialogService::Get().ChooseOpenFile(request);
    if (path.isEmpty())
        return;
    m_templateFile = path;
    UpdateDisplay();
}
