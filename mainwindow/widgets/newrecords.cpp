// The New menu: offline records of a model's default header, for preparing configurations
// and templates without a logger.
#include "mainwindow/widgets/mainwindow.h"

#include "app/cmainapp.h"
#include "loggers/models/recordmodel.h"

void MainWindow::AddNewRecord(CLoggerModel* model, const QString& modelName)
{
    const bool tuvo = model->ModelCode() == CTuvo::kModelCode;
    LoggerEntry entry;
    RecordModel::Attach(entry, model);
    model->NewConfig(modelName);
    // The Tuvo record keeps its default texts; the refresh fills its tab from the header.
    if (!tuvo)
        model->FillLoggerEntry(entry);
    entry.m_filePath.clear();
    entry.m_modelCode = quint8(model->HeaderBytes().at(1));
    // No logger behind it: never read from or written to a drive as such.
    entry.m_connected = false;

    m_app->m_loggers.append(entry);
    m_app->m_currentIndex = int(m_app->m_loggers.size()) - 1;
    m_requestPasswordPrompt = false;
    m_requestRefresh = true;
    if (!tuvo)
        m_requestMaxDuration = true;
}

void MainWindow::on_m_actionNew_p1Lcd_triggered()
{
    AddNewRecord(new Cp1Lcd(m_app), QString());
}

void MainWindow::on_m_actionNew_p1LcdRi_triggered()
{
    AddNewRecord(new Cp1LcdRi(m_app), QStringLiteral("p1LcdRi"));
}

void MainWindow::on_m_actionNew_p1LcdRiH_triggered()
{
    AddNewRecord(new Cp1LcdRi(m_app), QStringLiteral("p1LcdRiH"));
}

void MainWindow::on_m_actionNew_p1LcdRiE_triggered()
{
    AddNewRecord(new Cp1LcdRi(m_app), QStringLiteral("p1LcdRiE"));
}

void MainWindow::on_m_actionNew_p1LcdRiEL_triggered()
{
    AddNewRecord(new Cp1LcdRi(m_app), QStringLiteral("p1LcdRiEL"));
}

void MainWindow::on_m_actionNew_p1LcdRiC_triggered()
{
    AddNewRecord(new Cp1LcdRi(m_app), QStringLiteral("p1LcdRiC"));
}

void MainWindow::on_m_actionNew_p1_triggered()
{
    AddNewRecord(new Cp1Ri(m_app), QStringLiteral("p1"));
}

void MainWindow::on_m_actionNew_p1Ri_triggered()
{
    AddNewRecord(new Cp1Ri(m_app), QStringLiteral("p1Ri"));
}

void MainWindow::on_m_actionNew_p1RiH_triggered()
{
    AddNewRecord(new Cp1Ri(m_app), QStringLiteral("p1RiH"));
}

void MainWindow::on_m_actionNew_p1RiV5_triggered()
{
    AddNewRecord(new Cp1Ri(m_app), QStringLiteral("p1RiV5"));
}

void MainWindow::on_m_actionNew_p1RiHV5_triggered()
{
    AddNewRecord(new Cp1Ri(m_app), QStringLiteral("p1RiHV5"));
}

void MainWindow::on_m_actionNew_Tuvo_triggered()
{
    AddNewRecord(new CTuvo(m_app), QString());
}
