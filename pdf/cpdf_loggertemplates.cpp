// The logger-resident PDF templates. Their page layouts are not drawn yet: each writer leaves
// no file, so a configuration that needs one stops before anything is written to the logger.
#include "pdf/cpdf.h"

QString CPdf::CreateLoggerPdfP1Lcd(LoggerEntry&, const QString&)
{
    return QString();
}

QString CPdf::CreateLoggerPdfP1LcdRi(LoggerEntry&, const QString&)
{
    return QString();
}

QString CPdf::CreateLoggerPdfP1Ri(LoggerEntry&, const QString&)
{
    return QString();
}

QStringList CPdf::CreateLoggerPdfTuvo(LoggerEntry&, const QString&)
{
    return QStringList();
}
