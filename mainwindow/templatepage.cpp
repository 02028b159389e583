// The Template page: configuration templates on buttons.
#include "mainwindow/mainwindow.h"

// The template buttons come with the Template page; until then this does nothing.
void MainWindow::UpdateTemplateTab(int)
{
}
