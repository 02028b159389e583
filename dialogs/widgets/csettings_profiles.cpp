/*
 * Edits the list of profiles in the settings and moves it to and from JSON files. A slot changes
 * m_settings->profiles first and then calls UpdateProfiles, which rebuilds the list widget and the
 * editing fields from it. Rows of the widget and indexes of the profile list must therefore stay
 * the same, since CurrentProfile uses one as the other. m_profileFilling is set during the
 * rebuild, so that the signals it causes do not start another one.
 */
#include "dialogs/widgets/csettings.h"

#include "loggers/configurerules.h"
#include "base/programtitle.h"
#include "mainwindow/profileexchange.h"
#include "settings/appsettings.h"
#include "ui_csettings.h"

#include <QIcon>
#include <QListWidget>
#include <QPixmap>

// The Profiles page: the configuration profiles, edited one at a time, exported and imported
// whole. UpdateProfiles is the page's load.

namespace {
// Not passed through tr, so the search for an unrenamed profile works the same in every language.
const QString NewProfileName = QStringLiteral("New profile");
} // namespace

QJsonObject CSettings::ProfileToJson(const ProfileEntry& profile)
{
    return ProfileExchange::ToJson(profile);
}

ProfileEntry CSettings::ProfileFromJson(const QJsonObject& object)
{
    return ProfileExchange::FromJson(object);
}

// A row outside the list selects the last profile. Callers use this on purpose: -1 shows a profile
// just appended, and after removing row 2 of three profiles the selection falls back to row 1.
void CSettings::UpdateProfiles(int row)
{
    // clear and setCurrentRow emit currentRowChanged, whose slot calls this method again unless
    // the flag is set.
    m_profileFilling = true;
    QListWidget* list = ui->m_listWidgetProfiles;
    list->clear();
    const QList<ProfileEntry>& profiles = m_settings->profiles;
    bool hasNew = false;
    for (const ProfileEntry& profile : profiles) {
        QPixmap square(32, 32);
        square.fill(Qt::transparent);
        square.fill(profile.color);
        list->addItem(new QListWidgetItem(QIcon(square), profile.name));
        // A partial match counts, so a profile named "New profile 2" also keeps the Add button
        // disabled.
        hasNew = hasNew || profile.name.contains(NewProfileName);
    }
    ui->m_pushButtonProfilesAdd->setEnabled(!hasNew);
    ui->m_pushButtonProfilesRemove->setEnabled(!profiles.isEmpty());

    if (!profiles.isEmpty()) {
        const int last = int(profiles.size()) - 1;
        const int current = (row < 0 || row > last) ? last : row;
        list->setCurrentRow(current);
        const ProfileEntry& profile = profiles.at(current);
        ui->m_lineEditProfilesName->setText(profile.name);
        ui->m_lineEditProfilesID->setText(profile.id);
        ui->m_lineEditProfilesTemplateFile->setText(profile.templateFile);
        PaintColourButtons({ { ui->m_pushButtonProfileColor, &profile.color } });
    }
    m_profileFilling = false;
}

// Returns a pointer into the settings list, or null without a valid selection. Adding, removing or
// importing profiles can invalidate it, so fetch it anew after such a change.
ProfileEntry* CSettings::CurrentProfile()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return nullptr;
    return &m_settings->profiles[row];
}

void CSettings::on_m_listWidgetProfiles_currentRowChanged(int row)
{
    if (!m_filling && !m_profileFilling)
        UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesName_editingFinished()
{
    if (m_filling || m_profileFilling)
        return;
    if (ProfileEntry* profile = CurrentProfile())
        profile->name = ui->m_lineEditProfilesName->text();
    // The rebuild brings the new name into the list and decides again whether Add is allowed, as
    // renaming the new profile frees it.
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_lineEditProfilesID_editingFinished()
{
    if (m_filling || m_profileFilling)
        return;
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (ProfileEntry* profile = CurrentProfile()) {
        // The identifier is what the logger's header stores: whole characters within its bytes.
        const QString id = QString::fromUtf8(ConfigureRules::ProfileIdBytes(ui->m_lineEditProfilesID->text()));
        // The comparison uses the shortened identifier, because two long entries may differ just
        // in the part that is cut off. The row goes along since the edited profile is itself in
        // the list.
        const int same = ProfileExchange::ProfileWithSameId(m_settings->profiles, id, row);
        if (same >= 0)
            ShowMessage(tr("The profile \"%1\" has the ID \"%2\" already: a logger could not tell the two apart. "
                           "The ID is kept as it was.")
                            .arg(m_settings->profiles.at(same).name, id),
                        true);
        else
            profile->id = id;
    }
    // This also runs after a refused duplicate and then puts the stored ID back into the field.
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesTemplateFile_editingFinished()
{
    if (m_filling || m_profileFilling)
        return;
    ProfileEntry* profile = CurrentProfile();
    if (!profile)
        return;
    profile->templateFile = ui->m_lineEditProfilesTemplateFile->text();
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfileColor_clicked()
{
    if (m_filling || m_profileFilling || m_settings->profiles.isEmpty())
        return;
    if (ProfileEntry* profile = CurrentProfile()) {
        const QColor chosen = ChooseColour(profile->color);
        if (chosen.isValid())
            profile->color = chosen;
    }
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfilePath_clicked()
{
    if (m_filling || m_profileFilling || m_settings->profiles.isEmpty())
        return;
    const QString program = QLatin1String(PemtoProgramName);
    // The filter becomes the program name followed by "(*.pmd);;". The dialog starts in the home
    // folder.
    const QString path = ChooseOpenFile(tr("%1 Template File Open").arg(program), m_settings->HomePath,
                                        QStringLiteral("%1 (*%2);;").arg(program, QStringLiteral(".pmd")));
    if (path.isEmpty())
        return;
    if (ProfileEntry* profile = CurrentProfile())
        profile->templateFile = path;
    // setText does not emit editingFinished, so the path is stored in the profile first and the
    // field merely shows it.
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfilesAdd_clicked()
{
    if (m_filling)
        return;
    // The same test that disables the button in UpdateProfiles, repeated on the data so that a
    // second unnamed profile is not added by another route.
    for (const ProfileEntry& profile : m_settings->profiles) {
        if (profile.name.contains(NewProfileName))
            return; // rename the new one first
    }
    ProfileEntry profile;
    profile.name = NewProfileName;
    profile.color = QColor(255, 255, 255);
    m_settings->profiles.append(profile);
    UpdateProfiles(-1);
}

void CSettings::on_m_pushButtonProfilesRemove_clicked()
{
    if (m_filling)
        return;
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return;
    m_settings->profiles.removeAt(row);
    // The next profile has moved up into the removed row and becomes the selected one.
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileExportAll_clicked()
{
    if (m_filling)
        return;
    const QString path = ChooseSaveFile(tr("Save Profiles"), tr("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    // On failure the reason comes back through the error string and is shown with the path;
    // success is silent.
    if (!ProfileExchange::WriteFile(path, m_settings->profiles, &error))
        ShowMessage(tr("The profiles were not exported to %1.\n%2").arg(path, error), true);
}

void CSettings::on_m_pushButtonProfileImportAll_clicked()
{
    if (m_filling)
        return;
    const QString path = ChooseOpenFile(tr("Open Profiles"), QString(), tr("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    // The list is replaced only by a file that was read and checked whole.
    QList<ProfileEntry> imported;
    QString error;
    if (!ProfileExchange::ReadFile(path, &imported, &error)) {
        ShowMessage(tr("The profiles of %1 were not imported; the list is unchanged.\n%2").arg(path, error), true);
        return;
    }
    // Replaces the whole list, with no merging: profiles that are not in the file are gone from
    // the settings afterwards.
    m_settings->profiles = imported;
    UpdateProfiles(-1);
}
