#pragma once

#include "app/appsettings.h"
#include "app/loggerentry.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/loggermodels.h"

#include <QDir>
#include <QtTest>

#include <memory>

// A logger of one model plugged in as the application finds it: its drive with the data file,
// the model object that found and read it, the record filled from it, and a settings record of
// the test's own.
struct PluggedLogger
{
    static QString Label(int modelCode)
    {
        switch (modelCode) {
        case 16: return QStringLiteral("p1Ri");
        case 17: return QStringLiteral("p1Lcd");
        case 18: return QStringLiteral("p1LcdRi");
        default: return QStringLiteral("Tuvo");
        }
    }

    explicit PluggedLogger(int modelCode)
        : PluggedLogger(CDataFileBuilder(CDataFileBuilder::Model(modelCode)).SetSerial(QStringLiteral("SN-42")))
    {
    }

    explicit PluggedLogger(const CDataFileBuilder& builder)
        : drive(std::make_unique<CSimLoggerDrive>(Label(builder.ModelCode())))
        , model(AnyModel::Make(builder.ModelCode()))
    {
        drive->SetDataFile(builder.Build());
        // The box loggers keep their command file in a folder of their drive.
        if (builder.GetModel() == CDataFileBuilder::Model::Tuvo)
            QDir().mkpath(drive->FilePath(QStringLiteral("SYSTEM")));
        model->SetSettings(&settings);
        found = model.findLogger() && model.readLoggerFile(model->m_dataFilePath);
        model.fillLoggerEntry(entry);
        model.attach(entry);
    }

    QString DataPath() const { return drive->DataFilePath(); }

    AppSettings settings;
    std::unique_ptr<CSimLoggerDrive> drive;
    AnyModel model;
    LoggerEntry entry;
    bool found = false;
};
