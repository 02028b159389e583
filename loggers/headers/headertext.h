#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The text fields of a logger header (device name, serial, description, the configuring user's
// initials). Loggers and older files hold Latin-1 bytes, and a text that Latin-1 holds is stored
// so still; any other text (Polish, Cyrillic, Vietnamese, Chinese, Japanese letters) is stored as
// UTF-8, cut at a whole character, so no letter becomes "?". Bytes read back are UTF-8 when they
// form valid UTF-8 beyond ASCII, else Latin-1.
namespace HeaderText {

// The bytes of the text, at most maxBytes of them.
QByteArray Encode(const QString& text, int maxBytes);
QString Decode(const QByteArray& bytes);
// The text as a field of maxBytes bytes keeps it.
QString Fitted(const QString& text, int maxBytes);
// The UTF-8 bytes of the text's first whole characters (a surrogate pair is one) that fit in
// maxBytes, so a field never holds half a character.
QByteArray Utf8Within(QStringView text, int maxBytes);

} // namespace HeaderText
