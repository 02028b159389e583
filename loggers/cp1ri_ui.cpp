// The p1Ri configuration tab: the form's side of Cp1Ri.
#include "loggers/cp1ri.h"

// The p1Ri configuration tab comes with its display; until then the tab is left as it is.
void Cp1Ri::Config2Ui(Ui_MainWindow&, LoggerEntry&)
{
}
