#pragma once

#include <QObject>

// Report table and statistics table of the selected loggers.
class CTable : public QObject
{
    Q_OBJECT
public:
    explicit CTable(QObject* parent = nullptr) : QObject(parent) {}
};
