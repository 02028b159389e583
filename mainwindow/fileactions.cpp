// Opening, closing, saving and exporting data files.
#include "mainwindow/mainwindow.h"

// Decoding a file or New record again (after a change of the temperature unit) comes with the
// sample decoding; until then this does nothing.
void MainWindow::DecodeRecordAgain(int)
{
}
