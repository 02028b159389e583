#pragma once

#include <QByteArray>
#include <QString>

// Widget-free text routines shared by the logger models, the reports and the application
// object (which offers them under the same names).
//
// Byte buffers are fixed fields: their size is never changed, and what is written into them is
// cut so that the terminating zero still fits. A null buffer pointer skips the copy.
namespace Codecs {

// Logger password scramble shared with the firmware: each byte has bits 0 and 7 exchanged and
// is then inverted; the transform is its own inverse. Latin-1 both ways (the header's text
// encoding), so every password that fits the header comes back as it was typed.
QByteArray ScramblePassword(const QString& password);
QString UnscramblePassword(const QByteArray& scrambled);
// Whether the password survives the header's zero-terminated field: Latin-1 only, and neither
// U+00FF (it scrambles to the terminating zero and would cut the password) nor U+0000 (its
// 0xFF marks "no password"). Password dialogs refuse texts that fail this.
bool IsStorablePassword(const QString& password);

// Each character's Latin-1 code as two upper-case hexadecimal digits ("A\u00e9" -> "41E9").
// Characters outside Latin-1 count as "?".
QString TextToHex(const QString& text);

// Each character's Latin-1 code as two upper-case digits followed by a blank ("A" -> "41 ").
// The buffer receives what SpacedHexToBytes makes of the result.
QString TextToSpacedHex(const QString& text, QByteArray* buffer);

// Splits the text at single blanks (empty parts kept) and reads each part as a hexadecimal
// number (an unreadable part gives 0), one byte per part; the buffer receives these bytes and
// a terminating zero. Returns the bytes read as UTF-8 text up to the first zero byte.
QString SpacedHexToBytes(const QString& text, QByteArray* buffer);

// Reads every two characters from the start as one hexadecimal number (an unreadable pair
// gives 0) and returns them as Latin-1 characters ("414243" -> "ABC").
QString HexToText(const QString& hex);

// Copies bytes and a terminating zero to the start of a fixed field, cut to the field's size.
// Returns the number of bytes copied, the zero not counted.
int CopyZeroTerminated(const QByteArray& bytes, QByteArray* field);

// Number of bytes before the first zero, counting at most maxLength and never past the array.
int ZeroTerminatedLength(const QByteArray& bytes, int maxLength);

} // namespace Codecs
