#pragma once

#include "app/appsettings.h"
#include "app/loggerentry.h"
#include "app/reportlogger.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/testenv.h"
#include "tests/loggermodels.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <deque>

// Loggers opened from builder files through their own models, as the application holds them:
// the records in one list, each with its model object, and a settings record of the test's own.
struct OpenLoggers
{
    OpenLoggers()
    {
        settings.modeCelsius = true;
        settings.dataStatus = 0x08;
        settings.alarmHHColor = QColor(255, 0, 0);
        settings.alarmHColor = QColor(255, 128, 0);
        settings.alarmLColor = QColor(0, 128, 255);
        settings.alarmLLColor = QColor(0, 0, 255);
    }

    // Writes the builder's file with the channels' values (the values of one record together),
    // reads it through a model of its code and appends the record, with the value lists and the
    // recording start that decoding gives. Returns the record's index.
    int Add(CDataFileBuilder builder, const QList<QList<double>>& channels = {})
    {
        QList<double> values;
        const qsizetype count = channels.isEmpty() ? 0 : channels.first().size();
        for (qsizetype i = 0; i < count; ++i)
            for (const QList<double>& channel : channels)
                values.append(i < channel.size() ? channel.at(i) : 0.0);
        bool fits = true;
        for (double v : values)
            fits = fits && std::fabs(v * 100.0) < 32767.0;
        if (fits)
            builder.SetValues(values);
        else
            builder.SetWords(QList<qint16>(values.size(), 0));

        LoggerEntry entry;
        Read(builder, entry);
        entry.m_values = channels;
        entry.m_startTime = ReportLogger(entry).RecordingStart();
        records.append(entry);
        return int(records.size()) - 1;
    }

    // Writes the builder's file and reads it through a model of its code as the application
    // reads a logger: the record filled and decoded, its lists and statistics as decoding gives
    // them (nothing set by hand). Returns the record's index.
    int AddDecoded(const CDataFileBuilder& builder)
    {
        LoggerEntry entry;
        Read(builder, entry).decodeSamples(entry, false);
        records.append(entry);
        return int(records.size()) - 1;
    }

    // A record of a model the report table does not list.
    int AddP2(const QString& serial = QStringLiteral("P2-0001"))
    {
        LoggerEntry entry;
        entry.m_modelCode = 32;
        entry.m_serial = serial;
        entry.m_channelCount = 1;
        entry.m_recordCount = 10;
        entry.m_values = { QList<double>(10, 20.0) };
        records.append(entry);
        return int(records.size()) - 1;
    }

    // The builder's file written and read through a new model of its code into entry, filled
    // and given its model object, as a record opened from a file (not connected).
    AnyModel& Read(const CDataFileBuilder& builder, LoggerEntry& entry)
    {
        const QString path = dir.filePath(QStringLiteral("logger%1.pmd").arg(models.size()));
        TestEnv::WriteFile(path, builder.Build());
        models.push_back(AnyModel::Make(builder.ModelCode()));
        AnyModel& model = models.back();
        model->SetSettings(&settings);
        if (!model.readLoggerFile(path))
            qFatal("cannot read %s", qPrintable(path));
        model.fillLoggerEntry(entry);
        model.attach(entry);
        entry.m_connected = false;
        return model;
    }

    QList<int> All() const
    {
        QList<int> selection;
        for (int i = 0; i < records.size(); ++i)
            selection.append(i);
        return selection;
    }

    AppSettings settings;
    QList<LoggerEntry> records;
    std::deque<AnyModel> models;
    QTemporaryDir dir;
};

// Values start, start + step, ... (count of them).
inline QList<double> Ramp(int count, double start = 20.0, double step = 0.0)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(start + i * step);
    return values;
}
