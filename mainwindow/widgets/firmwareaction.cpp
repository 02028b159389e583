// The Firmware action: the firmware dialog for the current logger.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "base/programtitle.h"
#include "dialogs/widgets/cfirmware.h"
#include "mainwindow/widgets/firmwarehost.h"

void MainWindow::on_m_actionFirmware_triggered()
{
    LoggerEntry* record = CurrentRecord();
    if (!record || m_app->m_loggers.isEmpty())
        return;
    // An upgrade rewrites the logger: the same right as configuring it.
    if (!RequireRight(UserRights::Operation::Configure, QStringLiteral("Firmware")))
        return;
    if (!record->m_connected) {
        CDialogService::WarningBox(ProgramTitle(), tr("The firmware can only be upgraded on a connected logger."));
        return;
    }
    m_app->m_fileName.clear();
    CFirmware dialog(std::make_unique<CWindowFirmwareHost>(*this), *record, m_app->m_savedFilePath);
    CDialogService::Exec(&dialog);
}
