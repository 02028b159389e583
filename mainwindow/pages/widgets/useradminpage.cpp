// The User / Admin page: the user list, the selected user's fields, the automatic-logout time,
// audit messages, the audit view, and the backup and restore actions. Every slot acts only
// for a logged-in administrator; the rules themselves are UserAdminRules.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "base/programtitle.h"
#include "base/version.h"
#include "ui_mainwindow.h"
#include "app/cuseradmin.h"

#include <algorithm>

#include <QScrollBar>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {
// The limit counts characters of the message document without its closing paragraph mark; the
// textChanged slot enforces it during typing and pasting, before the message can be added to the
// audit trail.
constexpr int MaxMessageLength = 512;

// Saves the users file. A write that fails is shown with its reason (the change then holds
// only in memory); a file kept for a restore, or a first start before any password, is not
// written on purpose.
bool SaveUsersOrSay(CUserAdmin* users)
{
    if (users->SaveUsers(users->m_usersFile))
        return true;
    // False is returned in both cases, but an empty WriteError() means no write was tried, so no
    // box appears. UserAdminApplyUser tells the two apart by the same test and then shows a status
    // line instead.
    if (!users->WriteError().isEmpty())
        CDialogService::WarningBox(ProgramTitle(), MainWindow::tr("The users file %1 could not be written.")
                                                           .arg(users->m_usersFile)
                                                       + QLatin1Char('\n') + users->WriteError());
    return false;
}
} // namespace

// The silent form of the test, used by slots that simply do nothing without the right. A missing
// application object or user administration, no logged-in user (index below 0) and a user who is
// no administrator all give false.
bool MainWindow::UserAdminByAdministrator() const
{
    const CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    return users && m_app->UserAdminInForce() && users->m_currentUser >= 0 && users->IsAdministrator();
}

// The speaking form of the same test, for actions the user asked for by name: a refusal goes
// through RequireRight with the text in "what".
bool MainWindow::UserAdminRequireAdministrator(const QString& what)
{
    if (UserAdminByAdministrator())
        return true;
    // Without the user administration in force there is no page to act on.
    if (m_app && m_app->UserAdminInForce())
        RequireRight(UserRights::Operation::UserAdministration, what);
    // The answer of RequireRight is not used: once the test above has failed, the caller is
    // refused whatever was shown.
    return false;
}

namespace {
// Goes by the selection and not by the current row, which a list can keep without anything being
// selected. Without a selection the result is -1.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}
} // namespace

// Turns the selected row into an index of m_users, or -1. The list holds the active users first
// and the removed ones after them, so with 3 active and 2 removed users rows 0 to 2 give 0 to 2
// here, while rows 3 and 4 give -1.
int MainWindow::UserAdminSelectedActive() const
{
    const CUserAdmin* users = m_app->m_userAdmin;
    const int row = SelectedRow(ui->m_listWidgetUserAdminList);
    return users && row >= 0 && row < users->m_users.size() ? row : -1;
}

// The counterpart for m_removedUsers. For one selected row at most one of the two methods gives an
// index, and callers rely on that to tell the kinds of entry apart.
int MainWindow::UserAdminSelectedRemoved() const
{
    const CUserAdmin* users = m_app->m_userAdmin;
    const int row = SelectedRow(ui->m_listWidgetUserAdminList);
    // No selection is row -1, which is below any list size, so this test covers it as well.
    if (!users || row < users->m_users.size())
        return -1;
    // Removed entries start right after the active ones: with 3 active users, row 4 is removed
    // entry 1.
    const int removed = row - users->m_users.size();
    return removed < users->m_removedUsers.size() ? removed : -1;
}

// The order of the rows is what UserAdminSelectedActive and UserAdminSelectedRemoved calculate
// with, so the active users must come first, each list in its stored order and without extra rows.
void MainWindow::UserAdminFillUserList()
{
    const CUserAdmin* users = m_app->m_userAdmin;
    QListWidget* list = ui->m_listWidgetUserAdminList;
    // Refilling is no choice of the user: the callers update the page themselves.
    const QSignalBlocker blocker(list);
    // Clearing also drops the selection, so until a row is chosen again both selection methods
    // give -1 and UserAdminUpdatePage shows an empty page.
    list->clear();
    if (!users)
        return;
    for (const UserEntry& e : users->m_users)
        list->addItem(e.userName);
    for (const UserEntry& e : users->m_removedUsers)
        list->addItem(e.userName + QStringLiteral("-Disable"));
}

// Copies the stored entry of the selected active user into the widgets; UserAdminApplyUser is the
// way back. Slots also call it after a refused audit entry, to throw away what the user had just
// changed on the page.
void MainWindow::UserAdminUpdatePage()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!users)
        return;
    // Setting the date and the spin box below emits their change signals. Their slots, and
    // UserAdminApplyUser, return while this flag is set; without it, filling the page would be
    // audited and stored as if the user had edited it.
    m_userAdminFilling = true;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!ui->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    ui->m_labelUAUnlock->hide();
    // Although hidden, the two unlock buttons still carry a state: they are set from the entry's
    // flags further down and read back by UserAdminApplyUser. Without that the unlock setting
    // would be lost at the next change of another field.
    ui->m_radioButtonUserAdminUnlockUser->hide();
    ui->m_radioButtonUserAdminUnlockAdmin->hide();
    ui->m_lineEditUserAdminTimeOut->setText(QString::number(users->m_logoutMinutes));

    // A selected removed entry gives -1 too, so the page is emptied and disabled for it; the
    // selection slot then adjusts what differs.
    const int index = UserAdminSelectedActive();
    const bool selected = index >= 0;
    QWidget* const fields[] = {
        ui->m_pushButtonUserAdminRemove, ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
        ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword, ui->m_lineEditUserAdminPassword2,
        ui->m_comboBoxUserAdminEmployeeNb, ui->m_dateTimeEditUserAdminPassExp, ui->m_spinBoxUserAdminPassDuration,
        ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
        ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
        ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo,
        ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin,
    };
    for (QWidget* widget : fields)
        widget->setEnabled(selected);
    {
        const QSignalBlocker blocker(ui->m_comboBoxUserAdminEmployeeNb);
        ui->m_comboBoxUserAdminEmployeeNb->clear();
    }

    QCheckBox* const boxes[] = { ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                                 ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure };
    QRadioButton* const radios[] = { ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo,
                                     ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin };
    // The flag set above is left on here on purpose; it is cleared at the end of the next call
    // that finds an active user selected. The button for a new user keeps its last state on this
    // path.
    if (!selected) {
        for (QLineEdit* edit : { ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                                 ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                                 ui->m_lineEditUserAdminPassword2 })
            edit->clear();
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(CClock::Now());
        ui->m_spinBoxUserAdminPassDuration->setValue(0);
        for (QCheckBox* box : boxes)
            box->setChecked(false);
        for (QRadioButton* radio : radios)
            radio->setChecked(false);
        return; // the page stays guarded while nothing is selected
    }

    // The entry is changed as well as shown: the flags of an administrator are tidied below, in
    // memory, and reach the file with the next save.
    UserEntry& entry = users->m_users[index];
    // Neither "admin" nor the logged-in user can be removed.
    ui->m_pushButtonUserAdminRemove->setEnabled(entry.userName != UserEntry::AdminName && index != users->m_currentUser);
    // A user gets a name once.
    ui->m_lineEditUserAdminUserName->setEnabled(entry.userName == UserEntry::PlaceholderName);
    ui->m_lineEditUserAdminUserName->setText(entry.userName);
    ui->m_lineEditUserAdminFirstName->setText(entry.firstName);
    ui->m_lineEditUserAdminLastName->setText(entry.lastName);
    // Administrator stands alone. An entry holding Administrator together with Viewer and Download
    // is left with Administrator, so the boxes below show one level for it.
    if (entry.flags & UserEntry::Administrator)
        entry.flags &= ~quint16(UserEntry::Viewer | UserEntry::Download | UserEntry::Configure);
    users->FillEmployeeNumbers(index, ui->m_comboBoxUserAdminEmployeeNb);
    const bool administrator = entry.flags & UserEntry::Administrator;
    // UserAdminApplyUser asks isHidden() of the date edit to decide whether to take the expiry
    // from it, so this visibility is more than looks. isHidden() reports an explicit hide, and so
    // gives the right answer even when the whole page is not on screen.
    ui->m_labelUserAdminPassExp->setVisible(!administrator);
    ui->m_dateTimeEditUserAdminPassExp->setVisible(!administrator);
    ui->m_dateTimeEditUserAdminPassExp->setDateTime(entry.expiry);
    // The box shows days and the entry holds a date. UserAdminApplyUser adds the days to today's
    // date again, so a box showing 30 is stored as today plus 30 days.
    ui->m_spinBoxUserAdminPassDuration->setValue(UserAdminRules::DaysUntilRenewal(entry.passwordRenewal, CClock::Today()));
    const UserAdminRules::AccessBoxes shown = UserAdminRules::BoxesFromFlags(entry.flags);
    ui->m_checkBoxUserAdminAccessAdmin->setChecked(shown.administrator);
    ui->m_checkBoxUserAdminAccessViewer->setChecked(shown.viewer);
    ui->m_checkBoxUserAdminAccessDownload->setChecked(shown.download);
    ui->m_checkBoxUserAdminAccessConfigure->setChecked(shown.configure);
    ui->m_radioButtonUserAdminActiveYes->setChecked(shown.active);
    ui->m_radioButtonUserAdminActiveNo->setChecked(!shown.active);
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(shown.unlockByAdministrator);
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!shown.unlockByAdministrator);
    // Another user can be added only when the one shown is complete, which keeps half-filled
    // entries from piling up.
    ui->m_pushButtonUserAdminNew->setEnabled(users->IsUserComplete(index));
    // Cleared last, after the final widget was set; from here on a change signal counts as the
    // user's own again.
    m_userAdminFilling = false;
}

// Stores the whole page in the selected entry, not just the field that changed, then saves and
// refills the page. Callers have audited their own change before; the password is the one change
// audited here, as both password edits end up in this method.
void MainWindow::UserAdminApplyUser()
{
    CUserAdmin* users = m_app->m_userAdmin;
    const int index = UserAdminSelectedActive();
    // The three refusals are silent: a page being filled, no active user selected, or no
    // administrator logged in.
    if (m_userAdminFilling || index < 0 || !UserAdminByAdministrator())
        return;
    const QString p1 = ui->m_lineEditUserAdminPassword->text();
    const QString p2 = ui->m_lineEditUserAdminPassword2->text();
    // A mismatch counts only when both edits hold text. With one still empty the user is halfway
    // through, and the other fields are stored without touching the password.
    if (!p1.isEmpty() && !p2.isEmpty() && p1 != p2) {
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        CDialogService::WarningBox(ProgramTitle(), tr("Warning!\n\nPassword incorrect, please retry..."));
        return;
    }
    // The pair stays in the edits after it was stored: only a password that differs from the
    // stored one is a change, so either typing order gives one entry in the audit trail. It is
    // stored only once the trail holds it.
    bool passwordChanged = !p1.isEmpty() && p1 == p2 && CUserAdmin::CheckPasswordRule(p1)
        && !CUserAdmin::CheckPassword(p1, users->m_users[index].password);
    // When the audit entry is refused only the password is dropped; the method goes on and stores
    // the other fields, whose changes were audited by their own slots.
    if (passwordChanged && !AuditBeforeChange(UserAdminRules::PasswordChangeText(users->m_users[index].userName))) {
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        passwordChanged = false;
    }
    // The dialog may have let the list change.
    if (index != UserAdminSelectedActive())
        return;
    // The reference is taken only now, after the dialogs. One taken earlier could point into a
    // list that was changed while a box was open.
    UserEntry& entry = users->m_users[index];
    entry.userName = ui->m_lineEditUserAdminUserName->text();
    entry.firstName = ui->m_lineEditUserAdminFirstName->text();
    entry.lastName = ui->m_lineEditUserAdminLastName->text();
    if (passwordChanged) {
        // The old password moves on in its stored, protected form; the plain text of the edits is
        // never kept in the entry.
        entry.previousPassword = entry.password;
        entry.password = CUserAdmin::ProtectPassword(p1);
    }
    // An administrator's expiry is not shown, so it is not taken from the edit either.
    if (!ui->m_dateTimeEditUserAdminPassExp->isHidden())
        entry.expiry = ui->m_dateTimeEditUserAdminPassExp->dateTime();
    // Renewal is set anew on each call from the days in the box, so the box must hold the
    // remaining days before any other field is applied; UserAdminUpdatePage sees to that.
    entry.passwordRenewal = CClock::Today().addDays(ui->m_spinBoxUserAdminPassDuration->value());
    UserAdminRules::AccessBoxes boxes;
    boxes.administrator = ui->m_checkBoxUserAdminAccessAdmin->isChecked();
    boxes.viewer = ui->m_checkBoxUserAdminAccessViewer->isChecked();
    boxes.download = ui->m_checkBoxUserAdminAccessDownload->isChecked();
    boxes.configure = ui->m_checkBoxUserAdminAccessConfigure->isChecked();
    boxes.active = ui->m_radioButtonUserAdminActiveYes->isChecked();
    boxes.unlockByAdministrator = ui->m_radioButtonUserAdminUnlockAdmin->isChecked();
    // The flags are rebuilt from the six values above and replace the old ones completely. A new
    // flag therefore needs a place in AccessBoxes, or it would be dropped at the next edit of the
    // user.
    entry.flags = UserAdminRules::FlagsFromBoxes(boxes);
    // SaveUsersOrSay has already shown a box if there was a write error. An empty one means the
    // file was left unwritten on purpose, which deserves no more than a status line.
    if (!SaveUsersOrSay(users) && users->WriteError().isEmpty())
        CDialogService::Status(tr("The users file %1 could not be written.").arg(users->m_usersFile), 10);
    // The index is looked up again because the save may have shown a warning, during which the
    // selection can change.
    const int after = UserAdminSelectedActive();
    if (after >= 0 && (users->m_users[after].flags & UserEntry::Administrator))
        users->m_users[after].flags &= ~quint16(UserEntry::Viewer | UserEntry::Download | UserEntry::Configure);
    UserAdminUpdatePage();
}

// Shows one day's entries to whoever sees the page, but checks the chain only for an
// administrator; for anyone else the state label is emptied.
void MainWindow::UserAdminFillAuditTrail(const QDate& day, bool afterEntry)
{
    const CUserAdmin* users = m_app->m_userAdmin;
    if (!users)
        return;
    QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
    view->setPlainText(users->ReadAuditTrail(day));
    view->ensureCursorVisible();
    view->setCenterOnScroll(true);
    QScrollBar* bar = view->verticalScrollBar();
    // Places the view a little above its end, so that the newest entries come with some context.
    // With a maximum of 50 the bar goes to 40; with a maximum below 10 the negative value is
    // limited by the scroll bar to its minimum.
    bar->setValue(bar->maximum() - 10);
    if (!UserAdminByAdministrator()) {
        ui->m_labelUserAdminAuditState->clear();
        return;
    }
    // An entry changes its day and the chain's end alone: the other days are checked at the
    // login and whenever this page is shown, not after every audited action.
    ui->m_labelUserAdminAuditState->setText(
        AuditStateText(day, afterEntry ? users->VerifyAfterEntry(day) : users->VerifyAuditTrail(day)));
    // VerifyAfterEntry has just run, so the totals are read from the last check and the label
    // follows the new entry without going through all days again.
    if (afterEntry) {
        const CUserStore::TrailCheck check = users->LastTrailCheck();
        ui->m_labelUserAdminTrailCheck->setText(UserAdminRules::TrailCheckText(check.days, check.broken, check.missing));
    }
}

QString MainWindow::AuditStateText(const QDate& day, const AuditChain::Result& result)
{
    const QString date = day.toString(QStringLiteral("dd/MM/yyyy"));
    // There is no default branch, so a compiler can warn when a state is added. Missing leaves the
    // switch and shares the final return, which also serves as the answer for any other value.
    switch (result.state) {
    case AuditChain::Result::Intact:
        return tr("Audit trail of %1: intact, entries: %2.").arg(date).arg(result.entries);
    case AuditChain::Result::Broken:
        // firstBroken counts from 0 and people count from 1: a value of 0 is shown as "from entry
        // 1 on".
        return tr("Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it "
                  "from a backup.").arg(date).arg(result.firstBroken + 1);
    case AuditChain::Result::Unprotected:
        return tr("Audit trail of %1: older file without tamper protection.").arg(date);
    case AuditChain::Result::Missing:
        break;
    }
    return tr("Audit trail of %1: no entries.").arg(date);
}

void MainWindow::on_m_pushButtonUserAdminNew_clicked()
{
    // The right is checked before the audit entry is written, so a refused user leaves no "Add new
    // user" entry from here. The && and || order of these tests is relied on in the other slots
    // too.
    if (!UserAdminRequireAdministrator(QStringLiteral("Add new user")) || !AuditBeforeChange(QStringLiteral("Add new user")))
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    users->AddUser(UserEntry::PlaceholderName);
    UserAdminFillUserList();
    // The new user is the last active entry: with 4 active users that is row 3, and removed ones
    // start at row 4. The list is no longer blocked here, so selecting the row also runs the
    // selection slot, which empties the password edits.
    ui->m_listWidgetUserAdminList->setCurrentRow(users->m_users.size() - 1);
    UserAdminUpdatePage();
    SaveUsersOrSay(users);
}

// Acts in two stages depending on the selected row: an active user is taken out through
// RemoveUser, while an entry of the removed list is erased from it. Either way the audit entry
// comes first, and nothing happens if it is refused.
void MainWindow::on_m_pushButtonUserAdminRemove_clicked()
{
    if (!UserAdminRequireAdministrator(QStringLiteral("Remove user")))
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    const int active = UserAdminSelectedActive();
    const int removed = UserAdminSelectedRemoved();
    if (active >= 0) {
        const UserEntry& entry = users->m_users[active];
        // The button is disabled for these two entries, but the rule is kept here as well and does
        // not depend on the state of a widget.
        if (entry.userName == UserEntry::AdminName || active == users->m_currentUser
            || !AuditBeforeChange(UserAdminRules::RemoveText(entry, false)))
            return;
        // The warning's event loop may have let the list change.
        if (active != UserAdminSelectedActive())
            return;
        // An entry that never got a name stays until it gets one.
        if (!entry.userName.contains(UserEntry::PlaceholderName))
            users->RemoveUser(active);
    } else if (removed >= 0) {
        // The selection is compared after the audit call, because the evaluation runs left to
        // right; a box shown by that call could have let the list change, and the index would then
        // name another entry.
        if (!AuditBeforeChange(UserAdminRules::RemoveText(users->m_removedUsers[removed], true))
            || removed != UserAdminSelectedRemoved())
            return;
        users->m_removedUsers.removeAt(removed);
    } else {
        return;
    }
    // Refilling drops the selection, so the page comes up empty afterwards and a second click on
    // the button cannot remove the next user by accident.
    UserAdminFillUserList();
    UserAdminUpdatePage();
    SaveUsersOrSay(users);
}

void MainWindow::on_m_listWidgetUserAdminList_itemSelectionChanged()
{
    if (!UserAdminByAdministrator())
        return;
    const int active = UserAdminSelectedActive();
    const int removed = UserAdminSelectedRemoved();
    if (active < 0 && removed < 0)
        return;
    // This comes before the special treatment of removed entries below: for those it empties and
    // disables the whole page, including the remove button that is then enabled again.
    UserAdminUpdatePage();
    if (active >= 0) {
        // A password typed for one user must not remain in the edits when another is selected, as
        // the next change there would store it for the wrong person.
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        return;
    }
    // A removed entry is only shown, and can only be deleted for good.
    ui->m_labelUserAdminPassExp->hide();
    ui->m_dateTimeEditUserAdminPassExp->hide();
    ui->m_spinBoxUserAdminPassDuration->clear();
    ui->m_pushButtonUserAdminRemove->setEnabled(true);
}

void MainWindow::on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex&)
{
}

void MainWindow::on_m_lineEditUserAdminUserName_editingFinished()
{
    const int index = UserAdminSelectedActive();
    if (!UserAdminByAdministrator() || index < 0)
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    QLineEdit* edit = ui->m_lineEditUserAdminUserName;
    const QString text = edit->text();
    const QString old = users->m_users[index].userName;
    if (text.isEmpty()) {
        // A name cannot be emptied; the list row still holds the last accepted one and gives it
        // back.
        edit->setText(ui->m_listWidgetUserAdminList->item(index)->text());
        return;
    }
    // This test must come before the search for a taken name, which would otherwise find the
    // user's own entry. Nothing is audited, but the rest of the page is still applied.
    if (text == old) {
        UserAdminApplyUser();
        return;
    }
    if (users->FindUserByName(text) != -1) {
        // The edit is emptied before the box opens. If leaving the field runs this slot again
        // meanwhile, it meets the empty text and puts the accepted name back instead of warning a
        // second time.
        edit->clear();
        CDialogService::WarningBox(ProgramTitle(), tr("This user name is taken: ") + text);
        return;
    }
    if (!AuditBeforeChange(UserAdminRules::ChangeText(old, QStringLiteral("user name"), old, text))) {
        edit->setText(old);
        return;
    }
    // The row is renamed directly because UserAdminApplyUser updates the entry and the page but
    // not the list.
    ui->m_listWidgetUserAdminList->item(index)->setText(text);
    UserAdminApplyUser();
}

// Shared by first and last name: the member pointer says which field of the entry is compared with
// the edit, and "field" is its name in the audit text.
void MainWindow::UserAdminNameEdited(QLineEdit* edit, QString UserEntry::*name, const QString& field)
{
    const int index = UserAdminSelectedActive();
    if (!UserAdminByAdministrator() || index < 0)
        return;
    const UserEntry& entry = m_app->m_userAdmin->m_users[index];
    const QString text = edit->text();
    // editingFinished also comes when the field is merely left. Without this test each visit would
    // add an audit entry saying that nothing changed.
    if (text == entry.*name)
        return;
    if (!AuditBeforeChange(UserAdminRules::ChangeText(entry.userName, field, entry.*name, text))) {
        UserAdminUpdatePage();
        return;
    }
    UserAdminApplyUser();
}

void MainWindow::on_m_lineEditUserAdminFirstName_editingFinished()
{
    UserAdminNameEdited(ui->m_lineEditUserAdminFirstName, &UserEntry::firstName, QStringLiteral("first name"));
}

void MainWindow::on_m_lineEditUserAdminLastName_editingFinished()
{
    UserAdminNameEdited(ui->m_lineEditUserAdminLastName, &UserEntry::lastName, QStringLiteral("last name"));
}

void MainWindow::on_m_lineEditUserAdminPassword_editingFinished()
{
    // If the second edit is still empty, the password stays as it is; if it was filled first, the
    // pair is complete here and is stored now.
    UserAdminApplyUser();
}

void MainWindow::on_m_lineEditUserAdminPassword2_editingFinished()
{
    if (!UserAdminByAdministrator() || UserAdminSelectedActive() < 0)
        return;
    const QString p2 = ui->m_lineEditUserAdminPassword2->text();
    // UserAdminApplyUser passes over a pair that breaks the password rule without a word, so the
    // user is told here. Pairs that differ are left to that method, which has its own warning for
    // them.
    if (ui->m_lineEditUserAdminPassword->text() == p2 && !p2.isEmpty() && !CUserAdmin::CheckPasswordRule(p2)) {
        CDialogService::InformationBox(ProgramTitle(), UserAdminRules::PasswordRuleMessage());
        // Emptied before the call below, which then sees no password and stores only the other
        // fields.
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
    }
    UserAdminApplyUser();
}

void MainWindow::on_m_lineEditUserAdminPassword_textChanged(const QString& text)
{
    // An emptied first edit starts the entry over; a leftover confirmation could not match what is
    // typed next.
    if (text.isEmpty())
        ui->m_lineEditUserAdminPassword2->clear();
}

void MainWindow::on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime& dateTime)
{
    const int index = UserAdminSelectedActive();
    if (m_userAdminFilling || !UserAdminByAdministrator() || index < 0)
        return;
    const QDateTime now = CClock::Now();
    // An expiry must lie in the future. Anything else is set to the current time in the edit
    // alone, with signals blocked so that this slot does not call itself, and nothing is audited
    // or stored.
    if (dateTime <= now) {
        const QSignalBlocker blocker(ui->m_dateTimeEditUserAdminPassExp);
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(now);
        return;
    }
    const UserEntry& entry = m_app->m_userAdmin->m_users[index];
    // An unchanged date skips the audit entry but not the apply step below.
    if (dateTime != entry.expiry
        && !AuditBeforeChange(UserAdminRules::ChangeText(entry.userName, QStringLiteral("expiration date"),
                                                         UserAdminRules::ExpiryText(entry.expiry),
                                                         UserAdminRules::ExpiryText(dateTime)))) {
        UserAdminUpdatePage();
        return;
    }
    UserAdminApplyUser();
}

// Common to the four access boxes. The click has already toggled the box when this runs, so the
// boxes show the wished state and the entry's flags the old one. Setting boxes from here does not
// come back, since the slots listen to clicked, which setChecked does not emit.
void MainWindow::UserAdminAccessClicked(QWidget* clicked, bool checked, const QString& level)
{
    const int index = UserAdminSelectedActive();
    if (!UserAdminByAdministrator() || index < 0)
        return;
    auto* box = qobject_cast<QCheckBox*>(clicked);
    const bool any = ui->m_checkBoxUserAdminAccessAdmin->isChecked() || ui->m_checkBoxUserAdminAccessViewer->isChecked()
        || ui->m_checkBoxUserAdminAccessDownload->isChecked() || ui->m_checkBoxUserAdminAccessConfigure->isChecked();
    // A user always keeps one access level.
    if (!checked && !any) {
        // With Viewer as the only level, unticking it leaves none ticked, so it is ticked again
        // and nothing is audited or saved.
        box->setChecked(true);
        return;
    }
    if (!AuditBeforeChange(UserAdminRules::AccessChangeText(m_app->m_userAdmin->m_users[index].userName, level, checked))) {
        UserAdminUpdatePage();
        return;
    }
    // Administrator excludes the other levels: ticking Viewer for an administrator leaves Viewer
    // alone. In the other direction, ticking Administrator, the remaining boxes are cleared when
    // UserAdminApplyUser tidies the flags and refills the page.
    if (box != ui->m_checkBoxUserAdminAccessAdmin)
        ui->m_checkBoxUserAdminAccessAdmin->setChecked(false);
    UserAdminApplyUser();
}

void MainWindow::on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked)
{
    UserAdminAccessClicked(ui->m_checkBoxUserAdminAccessAdmin, checked, QStringLiteral("admin"));
}

void MainWindow::on_m_checkBoxUserAdminAccessViewer_clicked(bool checked)
{
    UserAdminAccessClicked(ui->m_checkBoxUserAdminAccessViewer, checked, QStringLiteral("viewer"));
}

void MainWindow::on_m_checkBoxUserAdminAccessDownload_clicked(bool checked)
{
    UserAdminAccessClicked(ui->m_checkBoxUserAdminAccessDownload, checked, QStringLiteral("download"));
}

void MainWindow::on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked)
{
    UserAdminAccessClicked(ui->m_checkBoxUserAdminAccessConfigure, checked, QStringLiteral("configure"));
}

void MainWindow::on_m_radioButtonUserAdminActiveYes_clicked()
{
    const int index = UserAdminSelectedActive();
    if (!UserAdminByAdministrator() || index < 0)
        return;
    if (!AuditBeforeChange(UserAdminRules::ActiveChangeText(m_app->m_userAdmin->m_users[index].userName, true))) {
        UserAdminUpdatePage();
        return;
    }
    // Only the Yes button is read when the flags are built; this keeps its partner in step on the
    // page.
    ui->m_radioButtonUserAdminActiveNo->setChecked(!ui->m_radioButtonUserAdminActiveYes->isChecked());
    UserAdminApplyUser();
}

void MainWindow::on_m_radioButtonUserAdminActiveNo_clicked()
{
    const int index = UserAdminSelectedActive();
    if (!UserAdminByAdministrator() || index < 0)
        return;
    if (!AuditBeforeChange(UserAdminRules::ActiveChangeText(m_app->m_userAdmin->m_users[index].userName, false))) {
        UserAdminUpdatePage();
        return;
    }
    // Here the order matters: UserAdminApplyUser reads the Yes button, so it has to be off before
    // the call, or the user would be stored as active.
    ui->m_radioButtonUserAdminActiveYes->setChecked(!ui->m_radioButtonUserAdminActiveNo->isChecked());
    UserAdminApplyUser();
}

void MainWindow::on_m_radioButtonUserAdminUnlockUser_clicked()
{
    if (!UserAdminByAdministrator())
        return;
    // The administrator button is the one UserAdminApplyUser reads, so it is set first. No index
    // test is needed here, as that method returns by itself when no active user is selected.
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(!ui->m_radioButtonUserAdminUnlockUser->isChecked());
    UserAdminApplyUser();
}

void MainWindow::on_m_radioButtonUserAdminUnlockAdmin_clicked()
{
    if (!UserAdminByAdministrator())
        return;
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!ui->m_radioButtonUserAdminUnlockAdmin->isChecked());
    UserAdminApplyUser();
}

void MainWindow::on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged()
{
    const int index = UserAdminSelectedActive();
    if (m_filling || !UserAdminByAdministrator() || index < 0)
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    QComboBox* combo = ui->m_comboBoxUserAdminEmployeeNb;
    const int number = combo->currentIndex();
    UserEntry& entry = users->m_users[index];
    // The position in the box is itself the employee number. A position of -1 means an empty box,
    // and the number the entry already has is no change, so neither is audited. Stored text that
    // is no number counts as 0 in this comparison.
    if (number < 0 || number == entry.employeeNumber.toInt())
        return;
    // Numbers identify people in the audit trail: one per person, and "0" is the
    // administrator's.
    if (!UserAdminRules::EmployeeNumberFree(users->m_users, users->m_removedUsers, index, number)) {
        {
            // Signals are blocked while the old item is put back; otherwise this slot would run
            // again for a choice the user did not make.
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(users->EmployeeNumberItem(index));
        }
        CDialogService::WarningBox(ProgramTitle(), tr("This employee number is taken: %1").arg(number));
        return;
    }
    if (users->m_currentUser != -1 && !AuditBeforeChange(UserAdminRules::EmployeeNumberChangeText(entry.employeeNumber, number))) {
        UserAdminUpdatePage();
        return;
    }
    // Stored here because UserAdminApplyUser does not read this box; it then saves the entry and
    // refills the page.
    users->m_users[index].employeeNumber = QString::number(number);
    UserAdminApplyUser();
}

void MainWindow::on_m_spinBoxUserAdminPassDuration_valueChanged(int value)
{
    const int index = UserAdminSelectedActive();
    if (m_userAdminFilling || !UserAdminByAdministrator() || index < 0)
        return;
    if (!AuditBeforeChange(UserAdminRules::DurationChangeText(m_app->m_userAdmin->m_users[index].userName, value))) {
        UserAdminUpdatePage();
        return;
    }
    // The value counts days from today, so 0 makes the password due today. UserAdminApplyUser
    // calculates the same date from the box.
    m_app->m_userAdmin->m_users[index].passwordRenewal = CClock::Today().addDays(value);
    UserAdminApplyUser();
}

void MainWindow::on_m_plainTextEditUserAdminMessage_textChanged()
{
    QPlainTextEdit* edit = ui->m_plainTextEditUserAdminMessage;
    // characterCount() includes the closing paragraph mark, hence the 1. A text of 520 characters
    // counts as 521, which gives an excess of 8.
    const int excess = edit->document()->characterCount() - 1 - MaxMessageLength;
    if (excess > 0) {
        // What was just typed or pasted goes, all of it at once, however long it was.
        QTextCursor cursor = edit->textCursor();
        // The text to drop ends at the cursor, where the last input went. With 8 too many and the
        // cursor at 520, characters 512 to 519 go; if the cursor stands nearer to the start than
        // the excess, the cut begins at 0.
        const int start = std::max(0, cursor.position() - excess);
        cursor.setPosition(start);
        cursor.setPosition(start + excess, QTextCursor::KeepAnchor);
        // Removing text emits textChanged again, and that nested run finds no excess left, so it
        // ends there.
        cursor.removeSelectedText();
        edit->setTextCursor(cursor);
    }
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!edit->toPlainText().isEmpty());
}

void MainWindow::on_m_pushButtonUserAdminAddAuditMessage_clicked()
{
    const QString text = ui->m_plainTextEditUserAdminMessage->toPlainText();
    // A message that could not be written stays in its field, to be added again.
    if (text.isEmpty() || !UserAdminRequireAdministrator(QStringLiteral("Add message in audit trail"))
        || !AuditBeforeChange(UserAdminRules::MessageText(text)))
        return;
    // Emptying the field runs its textChanged slot, which disables the button until something is
    // typed again.
    ui->m_plainTextEditUserAdminMessage->clear();
}

void MainWindow::on_m_lineEditUserAdminTimeOut_editingFinished()
{
    if (!UserAdminRequireAdministrator(QStringLiteral("Time out before logout")))
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    int minutes = 0;
    // A time-out of 0 or less would stop the automatic logout for good: such input is not taken.
    if (!UserAdminRules::ParseTimeOut(ui->m_lineEditUserAdminTimeOut->text(), &minutes)) {
        ui->m_lineEditUserAdminTimeOut->setText(QString::number(users->m_logoutMinutes));
        return;
    }
    // On refusal the field returns to the value in force, so it does not show a time that was
    // never taken over.
    if (!AuditBeforeChange(UserAdminRules::TimeOutChangeText(minutes))) {
        ui->m_lineEditUserAdminTimeOut->setText(QString::number(users->m_logoutMinutes));
        return;
    }
    // The running value and the settings are changed together and saved, and the timer is reset
    // last, when it can already find the new time.
    users->m_logoutMinutes = minutes;
    m_app->m_settings.UserAdminLogoutTime = minutes;
    m_app->m_file->SaveSettings(m_app->m_settings);
    users->ResetLogoutTimer();
}

void MainWindow::on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime& dateTime)
{
    if (!UserAdminByAdministrator())
        return;
    UserAdminFillAuditTrail(dateTime.date());
}

void MainWindow::on_m_actionUserAdminBackup_triggered()
{
    UserAdminBackupOrRestore(false);
}

void MainWindow::on_m_actionUserAdminRestore_triggered()
{
    UserAdminBackupOrRestore(true);
}

void MainWindow::UserAdminBackupOrRestore(bool restore)
{
    if (!UserAdminRequireAdministrator(restore ? QStringLiteral("User / Admin Restore") : QStringLiteral("User / Admin Backup")))
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    // Written before the folder is chosen, so that a backup holds it.
    m_app->GetNetworkIdentity();
    // The hardware address is part of the audit text, so the network identity has to be fetched
    // before the text is put together.
    const QString auditText = (restore ? QStringLiteral("Restore Audit Trail: (MAC:") : QStringLiteral("Backup Audit Trail: (MAC:"))
        + m_app->m_networkMac + QLatin1Char(')');
    // A restore replaces the users file and is refused unaudited; a backup only copies, and is
    // most wanted when the folder can no longer be written.
    if (!restore)
        AuditTrailAdd(auditText);
    else if (!AuditBeforeChange(auditText))
        return;

    CDialogService::FileRequest request;
    request.caption = (restore ? tr("%1 Restore Path") : tr("%1 Backup Destination Path")).arg(QLatin1String(PemtoProgramName));
    const QString folder = CDialogService::Get().ChooseFolder(request);
    // Cancelling the folder choice ends the action; the audit entry written above stays as the
    // record of the request.
    if (folder.isEmpty())
        return;
    if (!restore) {
        if (users->Backup(folder))
            CDialogService::InformationBox(ProgramTitle(), tr("Backup done.\n") + folder + tr("\nSuccess"));
        else
            CDialogService::WarningBox(ProgramTitle(), tr("Backup Failed.\nError") + (users->WriteError().isEmpty() ? QString() : QStringLiteral("\n") + users->WriteError()));
        return;
    }
    if (!users->Restore(folder)) {
        const QString reason = users->RestoreError();
        CDialogService::WarningBox(ProgramTitle(), tr("Restore Failed.\nError") + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
        return;
    }
    // The report comes before close(), while the window can still show it, and tells the user to
    // start the application again.
    UserAdminReportRestore(folder, true);
    close();
}

// Builds one message from what the restore recorded. "restart" only adds the request to start the
// application again; whether it is an information or a warning depends on the days still broken.
void MainWindow::UserAdminReportRestore(const QString& folder, bool restart)
{
    const CUserAdmin* users = m_app->m_userAdmin;
    QString text = tr("Restore done.\n") + folder;
    if (users->RestoreKeptNewerUsers())
        text += QLatin1Char('\n') + tr("The users file of the backup is older than the newest one of the folder, which "
                                       "was kept; the days of the audit trail came from the backup.");
    const QList<QDate> setAside = users->RestoreSetAside();
    if (!setAside.isEmpty())
        text += QLatin1Char('\n') + tr("Broken days of the audit trail were replaced; each is kept beside under a name "
                                       "ending in \".broken-\" and the time of the restore: %1")
                                        .arg(UserAdminRules::DayList(setAside));
    const QList<QDate> leftBroken = users->RestoreLeftBroken();
    if (leftBroken.isEmpty()) {
        text += restart ? tr("\nSuccess\nRestart the Application...") : tr("\nSuccess");
        CDialogService::InformationBox(ProgramTitle(), text);
        return;
    }
    // Never "Success" while a day stays broken.
    text += QLatin1Char('\n') + tr("These days of the audit trail are still broken or missing: %1")
                                    .arg(UserAdminRules::DayList(leftBroken));
    if (restart)
        text += QLatin1Char('\n') + tr("Restart the Application...");
    CDialogService::WarningBox(ProgramTitle(), text);
}

// Every computer tells its administrators once of each restore of the users file, wherever it
// was made: a notice of an administrator's act, which a backup that went back makes plain.
void MainWindow::UserAdminShowRestoreNotices()
{
    CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    if (!users || !UserAdminByAdministrator())
        return;
    // Only restores this computer has not yet shown are returned, so in the usual case the method
    // ends without a box.
    const QList<TrailRecords::Restore> restores = users->UnnoticedRestores();
    if (restores.isEmpty())
        return;
    QStringList lines;
    for (const TrailRecords::Restore& restore : restores) {
        const QString day = restore.day.toString(QStringLiteral("dd/MM/yyyy"));
        // A restore that undid nothing newer gets the short line; the rest of the loop is for
        // those that went back.
        if (!restore.Older()) {
            lines << tr("On %1, %2 restored the user administration from a backup (users file generation %3).")
                         .arg(day, restore.administrator, QString::number(restore.from));
            continue;
        }
        // The generations it undid, as the trail or this computer knew them.
        const QString undone = restore.newest == restore.from + 1
            ? tr("generation %1 of the users file is undone, with what it changed in the users.")
                  .arg(QString::number(restore.newest))
            : tr("generations %1 to %2 of the users file are undone, with what they changed in the users.")
                  .arg(QString::number(restore.from + 1), QString::number(restore.newest));
        // With a backup of generation 5 and 8 as the newest known, the text names 6 to 8 as
        // undone; with 6 as the newest it names generation 6 alone. All arguments go into one
        // arg() call, so a percent sign in an administrator's name is not taken for a place
        // marker.
        lines << tr("On %1, %2 restored the user administration from a backup whose users file (generation %3) is "
                    "older than the newest one known (generation %4): %5")
                     .arg(day, restore.administrator, QString::number(restore.from), QString::number(restore.newest), undone);
    }
    CDialogService::InformationBox(ProgramTitle(), lines.join(QStringLiteral("\n\n")));
    // Marked only after the box was closed: a restore that was not shown yet stays due. The same
    // list is passed on, so one that arrives meanwhile is not marked unseen.
    users->MarkRestoresNoticed(restores);
}

// Checks the whole audit trail and shows the totals on the page. With "warn" set, findings are
// also shown in a box and recorded; without it only the label changes.
void MainWindow::UserAdminShowTrailCheck(bool warn)
{
    CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    if (!users || !UserAdminByAdministrator()) {
        ui->m_labelUserAdminTrailCheck->clear();
        return;
    }
    const CUserStore::TrailCheck check = users->CheckAuditTrail();
    const QString text = UserAdminRules::TrailCheckText(check.days, check.broken, check.missing);
    ui->m_labelUserAdminTrailCheck->setText(text);
    if (!warn || check.IsClean())
        return;
    CDialogService::WarningBox(ProgramTitle(), text);
    // What this computer found goes into the trail, for every other computer to show.
    QString failed;
    QString reason;
    // If the findings themselves cannot be written to the trail, that is announced with the entry
    // that failed and the reason.
    if (!users->RecordTrailFindings(check, &failed, &reason))
        AnnounceUnaudited(failed, reason);
}
