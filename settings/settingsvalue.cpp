/*
 * Turns values read from a settings store into text, integers and reals, and builds numbered keys.
 * The QVariant converters send texts to the text parsers and convert typed values directly, so
 * both forms follow one rule: a failed conversion gives 0 and sets ok to false.
 */
#include "settings/settingsvalue.h"

#include <QStringList>

#include <charconv>

namespace SettingsValue {

bool IsText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

QString ToText(const QVariant& v)
{
    // An unquoted comma in a hand-edited file makes the INI reader return a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

qint64 TextToInt64(QStringView text, bool* ok)
{
    bool converted = false;
    text = text.trimmed();
    // A number above the signed range fails here; the unsigned retry keeps its 64 bits, so
    // 18446744073709551615 reads as -1.
    qint64 result = text.toLongLong(&converted);
    if (!converted) {
        const quint64 u = text.toULongLong(&converted);
        result = static_cast<qint64>(u);
    }
    if (ok)
        *ok = converted;
    return converted ? result : 0;
}

double TextToReal(QStringView text, bool* ok)
{
    bool converted = false;
    const double d = text.trimmed().toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? d : 0.0;
}

qint64 ToInt64(const QVariant& v, bool* ok)
{
    if (IsText(v))
        return TextToInt64(v.toString(), ok);
    bool converted = false;
    qint64 result = v.toLongLong(&converted);
    if (!converted && v.typeId() == QMetaType::ULongLong)
        result = static_cast<qint64>(v.toULongLong(&converted));
    if (ok)
        *ok = converted;
    return converted ? result : 0;
}

int ToInt(const QVariant& v, bool* ok)
{
    // Cutting to 32 bits first turns 4294967295 into -1; ok reports the 64-bit conversion, not
    // whether the value fitted an int.
    return static_cast<int>(static_cast<quint32>(ToInt64(v, ok)));
}

double ToReal(const QVariant& v, bool* ok)
{
    if (IsText(v))
        return TextToReal(v.toString(), ok);
    bool converted = false;
    const double d = v.toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? d : 0.0;
}

QString Numbered(const char* key, int n)
{
    // One allocation: a long profile list is written and read by thousands of these.
    QString numbered;
    NumberedInto(numbered, key, n);
    return numbered;
}

const QString& NumberedInto(QString& into, const char* key, int n)
{
    const QLatin1String name(key);
    // The longest int, -2147483648, takes 11 characters; to_chars writes no terminator, so the
    // length comes from its end pointer.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    // Emptying by resize keeps the buffer for the next key.
    into.resize(0);
    into.reserve(name.size() + (end - digits));
    into.append(name);
    into.append(QLatin1String(digits, end - digits));
    return into;
}

} // namespace SettingsValue
