#pragma once

#include <QString>
#include <QVariant>

// Conversions of values read from a settings store or an INI file. Values come back from a file
// as text (from a store just written in this process they may still carry their own type), so
// every conversion accepts both; what does not convert reads as 0 or empty.
namespace SettingsValue {
bool IsText(const QVariant& v);
QString ToText(const QVariant& v);
qint64 ToInt64(const QVariant& v, bool* ok = nullptr);
// Integers keep their low 32 bits, so a value written as unsigned reads back unchanged.
int ToInt(const QVariant& v, bool* ok = nullptr);
double ToReal(const QVariant& v, bool* ok = nullptr);
// The same of a value read as text (what the ones above do with a text).
qint64 TextToInt64(QStringView text, bool* ok = nullptr);
double TextToReal(QStringView text, bool* ok = nullptr);
// key followed by n in decimal ("calRef" 3 gives "calRef3").
QString Numbered(const char* key, int n);
// The same into a text kept by the caller, which a reader of many keys reuses.
const QString& NumberedInto(QString& into, const char* key, int n);
} // namespace SettingsValue
