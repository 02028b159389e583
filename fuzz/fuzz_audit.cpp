// An audit day file and its chain, as a shared user-administration folder may hold them:
// verified, tampered with, and appended to by the store. Input: the day file, then (after the
// separator line) the chain file; with the last byte odd the chain is made valid over the day
// file's entries first, so that the checks reach what an intact day must keep; a share of the
// inputs is also appended to by the store in its folder.
#include "useradmin/auditchain.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "useradmin/cuserstore.h"
#include "fuzz/fuzztarget.h"

#include <QSettings>

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
const QDate kDay(2024, 3, 12);
QString g_folder;

void Initialize()
{
    g_folder = Fuzz::Folder(QStringLiteral("audit"));
    // The key each machine of a shared folder holds in its configuration.
    QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
    config.setValue(QStringLiteral("UserAdmin/key"), QString::fromLatin1(kKey.toHex()));
}

// A valid chain over the day file's entries as the writer ends them (two line feeds).
QByteArray ChainOver(const QByteArray& day)
{
    QByteArray chain;
    QByteArray previous = AuditChain::Seed(kDay);
    qint64 at = 0;
    while (at < day.size()) {
        const qsizetype end = day.indexOf("\n\n", at);
        const qint64 next = end < 0 ? day.size() : end + 2;
        const QByteArray entry = day.mid(at, next - at);
        previous = AuditChain::Link(kKey, previous, entry);
        chain += AuditChain::Line(at, entry.size(), previous);
        at = next;
    }
    return chain;
}

int Lines(const QByteArray& chain)
{
    QList<QByteArray> lines = chain.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return int(lines.size());
}

void CheckResult(const AuditChain::Result& r, const QByteArray& chain)
{
    using State = AuditChain::Result;
    if (r.state == State::Intact && (r.firstBroken != -1 || r.entries != Lines(chain)))
        Fuzz::Fail("an intact day whose links do not count its chain");
    if (r.state == State::Broken && (r.firstBroken < 0 || r.firstBroken > r.entries))
        Fuzz::Fail("a broken day that names no entry");
    if (r.state != State::Intact && r.state != State::Broken)
        Fuzz::Fail("a verification that is neither intact nor broken");
}

// Every byte of an intact day is covered: any change, or a cut, breaks it.
void CheckTamperEvidence(const QByteArray& day, const QByteArray& chain, quint8 choice)
{
    using State = AuditChain::Result;
    QByteArray changed = day;
    const qsizetype at = (qsizetype(choice) * 131) % day.size();
    changed[at] = char(changed.at(at) ^ 0x20);
    if (AuditChain::Verify(kKey, kDay, changed, chain).state != State::Broken)
        Fuzz::Fail("a changed byte of an intact day goes unnoticed");
    if (AuditChain::Verify(kKey, kDay, day.left(day.size() - 1), chain).state != State::Broken)
        Fuzz::Fail("a day cut short goes unnoticed");
}

// The store appends one entry and its link: an intact (or new) day stays intact with one more
// entry; an entry that could not be written leaves both files as they were.
void CheckAppend(const QByteArray& day, const QByteArray& chain, bool withChain)
{
    using State = AuditChain::Result;
    Fuzz::EmptyFolder(g_folder);
    // One store for the run, as the program keeps one: it reads its key once.
    static CUserStore store;
    store.m_dir = g_folder;
    const QString dayPath = store.AuditFilePath(kDay);
    const QString chainPath = store.AuditChainPath(kDay);
    if (!day.isEmpty() || withChain)
        Fuzz::WriteFile(dayPath, day);
    if (withChain)
        Fuzz::WriteFile(chainPath, chain);
    CClock::SetNow(QDateTime(kDay, QTime(10, 11, 12)));
    const AuditChain::Result before = store.VerifyAuditTrail(kDay);
    const bool written = store.AddAuditTrail(QStringLiteral("Download: 1M00042"));
    const AuditChain::Result after = store.VerifyAuditTrail(kDay);
    CClock::Reset();
    if (!written) {
        if (Fuzz::ReadFile(dayPath) != day || (withChain && Fuzz::ReadFile(chainPath) != chain))
            Fuzz::Fail("an audit entry not written changed the files");
        return;
    }
    if ((before.state == State::Intact || before.state == State::Missing)
        && (after.state != State::Intact || after.entries != before.entries + 1))
        Fuzz::Fail("an entry appended to an intact day breaks it");
    if (!Fuzz::ReadFile(dayPath).startsWith(day))
        Fuzz::Fail("an appended entry changed what the day held");
}

template <bool checked>
void Read(const QByteArray& input)
{
    const QList<QByteArray> parts = Fuzz::Split(input, 2);
    const quint8 choice = Fuzz::Choice(input);
    const QByteArray& day = parts.at(0);
    const bool made = choice & 1;
    const QByteArray chain = made ? ChainOver(day) : parts.value(1);
    const AuditChain::Result r = AuditChain::Verify(kKey, kDay, day, chain);
    AuditChain::LastLink(chain, kDay);
    if (!checked)
        return;
    CheckResult(r, chain);
    if (made && r.state != AuditChain::Result::Intact)
        Fuzz::Fail("a day with the chain its writer makes does not verify");
    // The tamper check verifies the day twice more, and the store's folder costs some twenty
    // verifications: one intact day in 32 is changed and cut, one input in 256 goes through the
    // folder, so that the checks add no more than a fifth to the reading.
    if (r.state == AuditChain::Result::Intact && !day.isEmpty() && Fuzz::Sampled(input, 32))
        CheckTamperEvidence(day, chain, choice);
    if (Fuzz::Sampled(input, 256))
        CheckAppend(day, chain, made || parts.size() > 1);
}

} // namespace

PEMTO_FUZZ_TARGET(audit, &Initialize, &Read<true>, &Read<false>, { ParseReach::Reader::AuditChain },
                  Fuzz::InputFor(CUserStore::SizeLimit(QStringLiteral("PemtoManagerAudit-")), 2))
