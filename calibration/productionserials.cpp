/*
 * Maps device types to serial prefixes through one table and works out serials and description
 * numbers from text alone, keeping no state of its own. LastSerial finds the highest serial among
 * the names given, and Next turns a serial into the one after it. YearDigit and YearDigitValue
 * share kDigits, so the digit written and the order LastSerial compares by agree.
 */
#include "calibration/productionserials.h"

#include "settings/appsettings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ProductionSerials {

namespace {
struct PrefixRule
{
    const char* type;
    const char* prefix;
    QString AppSettings::*latest;
};
const PrefixRule kPrefixes[] = {
    { "p1", "1S", &AppSettings::latestProdSerial1S },
    { "p1Ri", "1M", &AppSettings::latestProdSerial1M },
    { "p1LcdKi", "LS", &AppSettings::latestProdSerialLS },
    { "p1LcdRi", "LM", &AppSettings::latestProdSerialLM },
    { "p2", "2L", &AppSettings::latestProdSerial2L },
    { "Rilo", "RL", nullptr },
};
constexpr int kFirstYear = 2010;
const QString kDigits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
} // namespace

QString Prefix(const QString& deviceType)
{
    for (const PrefixRule& rule : kPrefixes)
        if (deviceType == QLatin1String(rule.type))
            return QLatin1String(rule.prefix);
    return {};
}

// The pointer goes into settings itself: writing through it changes the setting, and it must not
// outlive that object. "RL" and an unknown prefix both give null, so test it before use.
QString* LatestSerialField(AppSettings& settings, const QString& prefix)
{
    for (const PrefixRule& rule : kPrefixes)
        if (prefix == QLatin1String(rule.prefix))
            return rule.latest ? &(settings.*rule.latest) : nullptr;
    return nullptr;
}

QChar YearDigit(int year)
{
    const int value = year - kFirstYear;
    // 2025 gives 15 and so 'F'; 2046 gives 36, one past the last digit, and so the null character.
    return value >= 0 && value < kDigits.size() ? kDigits.at(value) : QChar();
}

int YearDigitValue(QChar digit)
{
    return int(kDigits.indexOf(digit));
}

QString Next(const QString& serial)
{
    bool ok = false;
    const int number = serial.size() > 4 ? serial.mid(4, 4).toInt(&ok, 10) : 0;
    // "1SF10041" gives 41, then 42, and returns "1SF10042". Text that is no number counts as 0, so
    // the result ends in 0001.
    const int next = (ok && number >= 0 ? number : 0) + 1;
    if (next > 9999)
        return {};
    return serial.left(4) + QString::asprintf("%04d", next);
}

QString SearchRoot(const QString& prodPath)
{
    QString path = QFileInfo(prodPath).absoluteFilePath();
    if (prodPath.isEmpty() || path.isEmpty())
        return {};
    const int year = int(path.indexOf(QLatin1String("/20")));
    if (year >= 0) {
        // The search starts after the slash that was found. "/data/2024/05" is cut to
        // "/data/2024"; with no further slash the path stays whole.
        const int end = int(path.indexOf(QLatin1Char('/'), year + 1));
        if (end > 0)
            path = path.left(end);
    }
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path == QLatin1String("/") ? QString() : path;
}

QString LastSerial(const QString& prefix, const QStringList& paths)
{
    QString best;
    qint64 bestValue = -1;
    for (const QString& path : paths) {
        // The two prefix letters are dropped unread, so paths must hold names of this prefix only.
        const QString code = QFileInfo(path).fileName().mid(2, 6);
        if (code.size() < 6)
            continue;
        const int year = YearDigitValue(code.at(0));
        bool ok = false;
        const qint64 rest = code.mid(1).toLongLong(&ok, 16);
        // The five characters after the year fill 20 bits as hex, so the year goes above them:
        // "F10041" becomes 0xF10041. Hex keeps the order of decimal digits and also takes a letter
        // as the month digit.
        const qint64 value = year >= 0 && ok ? (qint64(year) << 20) | rest : 0;
        if (value > bestValue) {
            best = code;
            bestValue = value;
        }
    }
    return prefix + best;
}

QString IncrementDescriptionNumber(const QString& text, bool* overflow)
{
    if (overflow)
        *overflow = false;
    static const QRegularExpression pattern(QStringLiteral("^(.*?)(\\d{1,10})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return text;
    const QString digits = match.captured(2);
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    if (!ok)
        return text;
    // Adding in 64 bits keeps 2147483647 plus one from overflowing.
    const QString next = QString::number(qint64(number) + 1);
    if (next.size() > digits.size()) {
        if (overflow)
            *overflow = true;
        return match.captured(1) + next;
    }
    return match.captured(1) + next.rightJustified(int(digits.size()), QLatin1Char('0'));
}

} // namespace ProductionSerials
