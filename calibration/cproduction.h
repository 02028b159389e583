#pragma once

#include <QObject>

// The production procedure that prepares and tests new loggers.
class CProduction : public QObject
{
    Q_OBJECT
public:
    explicit CProduction(QObject* parent = nullptr) : QObject(parent) {}
};
