#pragma once

#include <QByteArray>
#include <QString>

// Widget-free text routines shared by the logger models, the reports and the application
// object (which offers them under the same names).
namespace Codecs {

// Logger password scramble shared with the firmware: each byte has bits 0 and 7 exchanged and
// is then inverted; the transform is its own inverse. Latin-1 both ways (the header's text
// encoding), so every password that fits the header comes back as it was typed.
QByteArray ScramblePassword(const QString& password);
QString UnscramblePassword(const QByteArray& scrambled);

} // namespace Codecs
