// The users file of a (shared) user-administration folder, as the store loads it. A file that
// loads keeps every user's rights within the rights table: a user logged in holds exactly the
// rights its flags give, "admin" is an administrator, a removed user is never among the active
// ones; and the file the store writes back, with or without seal, reads back to the same file.
#include "useradmin/cuserstore.h"
#include "useradmin/usersfile.h"
#include "fuzz/fuzztarget.h"

#include <QCryptographicHash>

namespace {

QString g_folder;

void Initialize()
{
    g_folder = Fuzz::Folder(QStringLiteral("users"));
}

void CheckRights(CUserStore& store)
{
    for (int i = 0; i < store.m_users.size(); ++i) {
        const UserEntry& e = store.m_users.at(i);
        if (e.flags & UserEntry::Removed)
            Fuzz::Fail("a removed user among the active ones", e.userName);
        if (e.userName == QLatin1String("admin") && !(e.flags & UserEntry::Administrator))
            Fuzz::Fail("\"admin\" without the administrator right");
        if (!store.SetCurrentUser(i))
            continue; // no password yet: never logged in
        const bool admin = e.flags & UserEntry::Administrator;
        if (store.IsAdministrator() != admin || store.CanConfigure() != (admin || (e.flags & UserEntry::Configure))
            || store.CanDownload() != (admin || (e.flags & UserEntry::Download))
            || store.CanView() != (admin || (e.flags & UserEntry::Viewer)))
            Fuzz::Fail("a user holds other rights than its flags give", e.userName);
        store.SetCurrentUser(-1);
    }
    for (const UserEntry& e : store.m_removedUsers) {
        if (!(e.flags & UserEntry::Removed))
            Fuzz::Fail("a user among the removed ones that is not removed", e.userName);
    }
}

template <bool checked>
void Read(const QByteArray& input)
{
    const QString path = g_folder + QStringLiteral("/.ua.bin");
    if (!Fuzz::WriteFile(path, input))
        return;
    CUserStore store;
    store.m_enabled = true;
    if (!store.LoadUsers(path) || !checked)
        return;
    CheckRights(store);

    // The round trips cost more than the load: the plain one for one input in 16, the sealed
    // one (a subset of those) for one in 64.
    if (!Fuzz::Sampled(input, 16))
        return;
    const QByteArray once = UsersFile::Encode(store.m_users, store.m_removedUsers);
    const UsersFile::Decoded decoded = UsersFile::Decode(once);
    if (decoded.damaged)
        Fuzz::Fail("a users file written by the store reads as damaged");
    if (UsersFile::EncodeEntries(decoded.entries) != once)
        Fuzz::Fail("a users file written, read back and written again differs");

    // What the store itself writes: the same entries sealed, vouched for by the key.
    if (!Fuzz::Sampled(input, 64))
        return;
    static const QByteArray key(32, 'k');
    const quint64 generation = quint64(input.size()) << 24 | 7;
    const QByteArray folder = QCryptographicHash::hash(input, QCryptographicHash::Md5); // 16 bytes
    const QByteArray sealed = UsersFile::EncodeSealed(store.m_users, store.m_removedUsers, key, generation, folder);
    const UsersFile::Decoded back = UsersFile::Decode(sealed, key);
    if (back.damaged || !back.sealed || UsersFile::CheckSeal(sealed, key) != UsersFile::Seal::Valid)
        Fuzz::Fail("a sealed users file written by the store does not read back sealed");
    if (back.generation != generation || back.folder != folder)
        Fuzz::Fail("a sealed users file reads back with another generation or folder");
    if (UsersFile::EncodeEntries(back.entries) != once)
        Fuzz::Fail("a sealed users file read back holds other entries");
}

} // namespace

PEMTO_FUZZ_TARGET(usersfile, &Initialize, &Read<true>, &Read<false>, { ParseReach::Reader::UsersFile },
                  CUserStore::SizeLimit(QStringLiteral("ua.bin")))
