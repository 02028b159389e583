// The p1Lcd configuration tab: the form's side of Cp1Lcd.
#include "loggers/cp1lcd.h"

// The p1Lcd configuration tab comes with its display; until then the tab is left as it is.
void Cp1Lcd::Config2Ui(Ui_MainWindow&, LoggerEntry&)
{
}
