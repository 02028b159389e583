#pragma once

#include "loggers/headers/loggerentry.h"

#include <QList>

#include <memory>
#include <vector>

class CjkLabelTable;
class CLoggerModel;
struct AppSettings;

// Open records copied for work on another thread (a report written while the window goes on and
// its open list changes): the selected records, their sample lists shared and only read, each
// with a copy of its model object that holds what the reports and the report table read (the
// header, the graph windows, the trip and F0 texts), and the settings and CJK labels. Made and
// dropped on the window's thread; the work never reaches the window's own model objects.
class RecordSnapshot
{
public:
    RecordSnapshot(const QList<int>& selection, const QList<LoggerEntry>& loggers, const AppSettings& settings,
                   const CjkLabelTable* cjkLabels);
    ~RecordSnapshot();
    RecordSnapshot(const RecordSnapshot&) = delete;
    RecordSnapshot& operator=(const RecordSnapshot&) = delete;

    // The selection's valid records in its order (a p2 record without a model copy), and the
    // selection as indexes into them.
    QList<LoggerEntry> records;
    QList<int> selection;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<CjkLabelTable> cjkLabels;

private:
    std::vector<std::unique_ptr<CLoggerModel>> m_models;
};
