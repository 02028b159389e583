// The p1LcdRi configuration tab: the form's side of Cp1LcdRi.
#include "loggers/cp1lcdri.h"

// The p1LcdRi configuration tab comes with its display; until then the tab is left as it is.
void Cp1LcdRi::Config2Ui(Ui_MainWindow&, LoggerEntry&)
{
}
