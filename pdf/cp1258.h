#pragma once

#include <QByteArray>
#include <QString>

// Vietnamese text in Windows code page 1258, the encoding of the Vietnamese report fonts. The code
// page has precomposed forms for the base letters and their circumflex, breve and horn, but the
// five tone marks only as combining marks after the letter: "ấ" becomes "â" + acute. A character
// with no form in the code page becomes "?".
namespace Cp1258 {

QByteArray Encode(const QString& text);

} // namespace Cp1258
