#include "useradmin/auditdays.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString Prefix = QStringLiteral(".PemtoManagerAudit-");
const QString NameFormat = QStringLiteral("yyMMdd");

QList<QDate> Days(const QString& folder, bool chainsOnly)
{
    QList<QDate> days;
    const QStringList names = QDir(folder).entryList({ Prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        bool chain = false;
        const QDate day = AuditDays::DayOf(name, &chain);
        if (day.isValid() && name.startsWith(QLatin1Char('.')) && (chain || !chainsOnly) && !days.contains(day))
            days.append(day);
    }
    std::sort(days.begin(), days.end());
    return days;
}

} // namespace

namespace AuditDays {

QString DayFileName(const QDate& day)
{
    return Prefix + day.toString(NameFormat) + QStringLiteral(".txt");
}

QString ChainFileName(const QDate& day)
{
    return Prefix + day.toString(NameFormat) + QStringLiteral(".chain");
}

QDate DayOf(const QString& fileName, bool* chain)
{
    static const QRegularExpression Name(QStringLiteral("^\\.?PemtoManagerAudit-(\\d{6})\\.(txt|chain)$"));
    const QRegularExpressionMatch match = Name.match(fileName);
    if (!match.hasMatch())
        return {};
    if (chain)
        *chain = match.captured(2) == QLatin1String("chain");
    // Two-digit years are of this century.
    return QDate::fromString(match.captured(1), NameFormat).addYears(100);
}

QList<QDate> DaysIn(const QString& folder)
{
    return Days(folder, false);
}

QList<QDate> ChainedDaysIn(const QString& folder)
{
    return Days(folder, true);
}

} // namespace AuditDays
