/*
 * Turns a model code into a newly allocated model object, matching it against the kModelCode each
 * class declares.
 */
#include "loggers/models/loggermodelfactory.h"

#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"

CLoggerModel* LoggerModelFactory::Create(int modelCode, CAppState* app)
{
    switch (modelCode) {
    // Two classes sharing a code would not compile, since case labels must differ.
    case Cp1Lcd::kModelCode: return new Cp1Lcd(app);
    case Cp1LcdRi::kModelCode: return new Cp1LcdRi(app);
    case Cp1Ri::kModelCode: return new Cp1Ri(app);
    case CTuvo::kModelCode: return new CTuvo(app);
    case CP2::kModelCode: return new CP2(app);
    default: return nullptr;
    }
}
