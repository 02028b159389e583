#pragma once

#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QString>

namespace ModelNames {

// The model a logger's own device name belongs to (case-sensitive): "p1LcdRi..." the p1LcdRi
// family, any other "p1Lcd..." the p1Lcd, "p1" and "p1Ri..." and "p1HT..." the p1Ri family,
// "Tuvo..." and "Rilo..." the box logger; 0 for a name that names none of them (the second
// brand's names, which several families share, or anything else).
inline quint16 ModelOfDeviceName(const QString& name)
{
    if (name.startsWith(QLatin1String("p1LcdRi")))
        return P1LcdRiConfigBlock::kModelCode;
    if (name.startsWith(QLatin1String("p1Lcd")))
        return P1LcdConfigBlock::kModelCode;
    if (name == QLatin1String("p1") || name.startsWith(QLatin1String("p1Ri")) || name.startsWith(QLatin1String("p1HT")))
        return P1RiConfigBlock::kModelCode;
    if (name.startsWith(QLatin1String("Tuvo")) || name.startsWith(QLatin1String("Rilo")))
        return TuvoConfigBlock::kModelCode;
    return 0;
}

} // namespace ModelNames
