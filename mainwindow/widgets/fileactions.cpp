// Decoding an open file record again.
#include "mainwindow/widgets/mainwindow.h"

#include "app/cmainapp.h"
#include "loggers/models/recordmodel.h"
#include "ui_mainwindow.h"

// The models convert while they fill and decode: the record is filled again from the bytes its
// model holds, keeping what belongs to the record rather than to the file.
void MainWindow::DecodeRecordAgain(int index)
{
    if (index < 0 || index >= m_app->m_loggers.size())
        return;
    LoggerEntry& record = m_app->m_loggers[index];
    const bool whole = ui->m_actionReassessment->isChecked();
    const QString path = record.m_filePath;
    const bool connected = record.m_connected;
    const quint16 code = record.m_modelCode;
    const QDateTime downloadTime = record.m_downloadTime;
    RecordModel::With(record, [&](auto& model) {
        model.FillLoggerEntry(record);
        record.m_filePath = path;
        record.m_connected = connected;
        record.m_modelCode = code;
        if (!record.m_downloadTime.isValid())
            record.m_downloadTime = downloadTime;
        RecordModel::DecodeFilled(model, record, whole);
    });
}
