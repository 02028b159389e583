// The Tuvo configuration tab: the form's side of CTuvo.
#include "loggers/ctuvo.h"

// The Tuvo configuration tab comes with its display; until then the tab is left as it is.
void CTuvo::Config2Ui(Ui_MainWindow&, LoggerEntry&)
{
}
