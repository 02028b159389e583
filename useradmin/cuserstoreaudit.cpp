#include "useradmin/cuserstore.h"

#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "useradmin/auditdays.h"
#include "useradmin/useradminanchors.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"
#include "platform/cfolderlock.h"
#include "platform/csecretstore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

const QString AuditKeyName = QStringLiteral("userAdminAuditKey");
constexpr int AuditKeySize = 32;
// A configured key shorter than this many bytes (128 bits) is refused.
constexpr int MinimumKeySize = 16;

// By the character's properties, not a list: control characters, the line and paragraph
// separators at which a text view breaks lines as well, every format character (zero-width,
// bidirectional marks, embeddings, overrides and isolates, invisible operators, tags: they hide
// text or reorder how a line reads, a name that turns "Disable" into "Enable" on screen), and a
// half of a surrogate pair without its other half.
bool NeedsEscape(char32_t u)
{
    switch (QChar::category(u)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    switch (QChar::direction(u)) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// Escaped characters become "\xHH", "\uHHHH" or "\UHHHHHHHH"; with keepLineFeeds a line feed
// stays and the line after it starts with a tab.
QString Escape(const QString& text, bool keepLineFeeds)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        char32_t u = c.unicode();
        int units = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(c, text.at(i + 1));
            units = 2;
        }
        if (u == U'\n' && keepLineFeeds)
            out += QLatin1String("\n\t");
        else if (!NeedsEscape(u))
            out += QStringView(text).mid(i, units);
        else if (u < 0x100)
            out += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else if (u < 0x10000)
            out += QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            out += QStringLiteral("\\U") + QString::number(u, 16).toUpper().rightJustified(8, QLatin1Char('0'));
        i += units - 1;
    }
    return out;
}

} // namespace

QString CUserStore::AuditFilePath(const QDate& day) const
{
    return m_dir + QLatin1Char('/') + AuditDays::DayFileName(day);
}

QString CUserStore::AuditChainPath(const QDate& day) const
{
    return m_dir + QLatin1Char('/') + AuditDays::ChainFileName(day);
}

QString CUserStore::EscapedText(const QString& text)
{
    return Escape(text, true);
}

QString CUserStore::AuditEntry(const QDateTime& when, const QString& user, const QString& text)
{
    return when.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QStringLiteral(" - User: ")
        + Escape(user, false) + QLatin1Char('\n') + Escape(text, true) + QStringLiteral("\n\n");
}

// The configured key, so that machines sharing a folder verify each other's entries; else a
// random key of this user, kept protected. A key that could not be kept would seal files that
// no later run could open, so there is none then; neither is there one when the configured
// one is too short to protect anything, or no hexadecimal number.
QByteArray CUserStore::Key() const
{
    if (!m_key.isEmpty())
        return m_key;
    bool configured = false;
    m_key = CAppConfig::UserAdminKey(&configured);
    m_keyConfigured = configured;
    if (configured) {
        if (m_key.size() >= MinimumKeySize)
            return m_key;
        m_key.clear();
        m_keyProblem = tr("The user administration key (\"[UserAdmin] key\" in %1) must be a hexadecimal number of at "
                          "least 32 digits (128 bits). Logins are refused until every computer that shares the folder "
                          "holds such a key.")
                           .arg(QDir::toNativeSeparators(CAppConfig::FilePath()));
        return m_key;
    }
    m_key = QByteArray::fromHex(CSecretStore::Load(AuditKeyName).toLatin1());
    if (m_key.size() == AuditKeySize)
        return m_key;
    QByteArray key(AuditKeySize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(key.data()),
                                         reinterpret_cast<quint32*>(key.data()) + AuditKeySize / 4);
    if (!CSecretStore::Store(AuditKeyName, QString::fromLatin1(key.toHex()))
        || QByteArray::fromHex(CSecretStore::Load(AuditKeyName).toLatin1()) != key) {
        qWarning() << "The user administration key could not be stored.";
        m_key.clear();
        return m_key;
    }
    m_key = key;
    return m_key;
}

bool CUserStore::AddAuditTrail(const QString& text, QString* reason)
{
    QString why;
    const auto lock = LockFolder(&why);
    if (!lock || !AppendAuditEntry(text, &why)) {
        qWarning().noquote() << QStringLiteral("An audit entry could not be written to %1: %2").arg(AuditFilePath(CClock::Today()), why);
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

// Under the folder's lock.
bool CUserStore::AppendAuditEntry(const QString& text, QString* reason)
{
    const QDateTime now = CClock::Now();
    const QDate day = now.date();
    const UserEntry* user = CurrentEntry();
    const QByteArray bytes = AuditEntry(now, user ? user->firstName + QLatin1Char(' ') + user->lastName : QString(), text).toUtf8();
    const QString path = AuditFilePath(day);
    const QString chainPath = AuditChainPath(day);
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    const auto unwritable = [this, &fail](const QString& file, const QString& why) {
        return fail(tr("The file %1 cannot be written: %2.").arg(QDir::toNativeSeparators(file), Clause(why)));
    };
    m_writeError.clear();
    const QByteArray key = Key();
    if (key.isEmpty())
        return fail(tr("The user administration key cannot be kept in %1.")
                        .arg(QDir::toNativeSeparators(CFile::SettingsStorePath())));
    if (m_dir.isEmpty())
        return fail(FolderProblem(m_dir));
    // The day's place is looked at for the offset its entry starts at; the append itself
    // refuses whatever is not a regular file there by what it opens.
    struct stat st {};
    const bool existed = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode))
        return unwritable(path, CFileKind::ReasonFor(S_ISLNK(st.st_mode) ? CFileKind::Kind::Link : CFileKind::OfMode(st.st_mode)));
    const qint64 offset = existed ? qint64(st.st_size) : 0;
    // A day past what a day holds is not read by anyone, so it is not written to either.
    if (offset > SizeLimit(path))
        return unwritable(path, CFileKind::TooLargeReason(SizeLimit(path)));
    bool chainMissing = false;
    QString chainProblem;
    const QByteArray chain = ReadFileBytes(chainPath, nullptr, &chainProblem, &chainMissing);
    if (!chainProblem.isEmpty())
        return unwritable(chainPath, chainProblem);
    // A new day's chain starts with its link to the day before.
    const QByteArray dayLine = chain.isEmpty() && offset == 0 ? AuditChain::DayLine(key, day, NewDayLink(day)) : QByteArray();
    const QByteArray link = AuditChain::Link(key, AuditChain::LastLink(chain.isEmpty() ? dayLine : chain, day), bytes);
    if (!AppendToFile(path, bytes))
        return unwritable(path, m_writeError);
    if (!AppendToFile(chainPath, dayLine + AuditChain::Line(offset, bytes.size(), link))) {
        const QString error = m_writeError;
        // An entry without its link would read as tampered with; take it back.
        if (existed)
            CFileWriter::CutBack(path, offset, nullptr, CFileWriter::Links::Refuse);
        else
            QFile::remove(path);
        m_writeError = error;
        return unwritable(chainPath, error);
    }
    AnchorFolder();
    // The anchor moves on only over a chain that still holds it: entries cut before this one
    // stay evident, however well the new one is linked.
    CUserAdminAnchors anchors = Anchors();
    if (AuditChain::Holds(chain, anchors.Day(day))
        && !anchors.SetDay(day, { AuditChain::LineCount(chain) + 1, link }))
        qWarning().noquote() << QStringLiteral("The audit trail of %1 could not be anchored.").arg(path);
    return true;
}

QString CUserStore::ReadAuditTrail(const QDate& day) const
{
    return QString::fromUtf8(ReadFileBytes(AuditFilePath(day)));
}
