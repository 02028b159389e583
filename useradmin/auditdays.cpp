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
    // Listed without a name filter, which would build a pattern for every listing: the names
    // are few and the prefix tells them apart.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(Prefix))
            continue;
        bool chain = false;
        const QDate day = AuditDays::DayOf(name, &chain);
        if (day.isValid() && name.startsWith(QLatin1Char('.')) && (chain || !chainsOnly))
            days.append(day);
    }
    // A day's text and its chain name the same day: sorted, the two stand side by side.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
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
    // Most names of a folder are no day's: the prefix says so before the pattern is matched.
    if (!QStringView(fileName).mid(fileName.startsWith(QLatin1Char('.')) ? 1 : 0).startsWith(QStringView(Prefix).mid(1)))
        return {};
    const QRegularExpressionMatch match = Name.match(fileName);
    if (!match.hasMatch())
        return {};
    if (chain)
        *chain = match.captured(2) == QLatin1String("chain");
    return DayOfText(match.capturedView(1));
}

QDate DayOfText(QStringView text)
{
    // Six plain digits are read at once (the date parser is slow), the year taken in the last
    // century first as the parser takes it, so that a 29 February is a day alike.
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const auto number = [&text](int at) { return (text[at].unicode() - u'0') * 10 + (text[at + 1].unicode() - u'0'); };
        return QDate(1900 + number(0), number(2), number(4)).addYears(100);
    }
    return QDate::fromString(text.toString(), NameFormat).addYears(100);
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
