// Opening, closing, saving and exporting data files.
#include "mainwindow/mainwindow.h"

// Saving after a download and decoding a file record again come with the file actions; until
// then these do nothing.
void MainWindow::DeferredAutoSave()
{
}

void MainWindow::DecodeRecordAgain(int)
{
}
