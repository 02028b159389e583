#pragma once

#include <QList>
#include <QObject>

class QTableWidget;

// Report table and statistics table of the selected loggers.
class CTable : public QObject
{
    Q_OBJECT
public:
    explicit CTable(QObject* parent = nullptr) : QObject(parent) {}

    // Clears the table and builds its header for the selection (indexes into the logger list).
    void PrepareTable(QTableWidget* table, const QList<int>& selection);
    // Fills the sections below the header.
    void FillTable(QTableWidget* table, const QList<int>& selection);
};
