#pragma once

#include "base/version.h"

#include <QCoreApplication>
#include <QString>

// Caption of a file or folder dialog of the main window: its translated text with the program
// name for %1. Callers mark the text with QT_TR_NOOP (inside MainWindow) so that it reaches the
// translation files.
inline QString ProgramCaption(const char* text)
{
    return QCoreApplication::translate("MainWindow", text).arg(QLatin1String(PemtoProgramName));
}
