// The User / Admin page and the login.
#include "mainwindow/mainwindow.h"

// The login and the page come with the user administration's window; until then these do
// nothing.
void MainWindow::UserAdminFillUserList()
{
}

void MainWindow::UserAdminUpdatePage()
{
}

void MainWindow::UserAdminLogin()
{
}
