#pragma once

#include "base/version.h"

#include <QLatin1String>
#include <QString>

// The title of the program's dialogs and message boxes: "PemtoManager 1.26.02"; an edition
// passes its own program name.
inline QString ProgramTitle(const QString& programName = QLatin1String(PemtoProgramName))
{
    return QStringLiteral("%1 %2").arg(programName, QLatin1String(PemtoVersion));
}
