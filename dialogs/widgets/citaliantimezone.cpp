/*
 * Decides from the stored settings whether the reminder is due, and ends the dialog as accepted
 * when its button is clicked.
 */
#include "dialogs/widgets/citaliantimezone.h"

#include "settings/appsettings.h"

#include "ui_citaliantimezone.h"

namespace {
constexpr int ItalianLanguage = 6;
constexpr int GmtHoursMask = 0xF0;
constexpr int OneHourZone = 0x10;
} // namespace

CItalianTimeZone::CItalianTimeZone(QWidget*)
    : QDialog(nullptr)
    , ui(new Ui::CItalianTimeZone)
{
    ui->setupUi(this);
}

CItalianTimeZone::~CItalianTimeZone()
{
    delete ui;
}

bool CItalianTimeZone::IsDue(const AppSettings& settings)
{
    // With language 6, a GMT of 0x20 is due, while 0x10 is not.
    return !settings.flagItalianTimeZone && settings.language == ItalianLanguage
        && (settings.GMT & GmtHoursMask) != OneHourZone;
}

void CItalianTimeZone::on_m_pushButtonSettings_clicked()
{
    accept();
}
