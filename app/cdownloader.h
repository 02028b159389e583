#pragma once

#include <QByteArray>
#include <QObject>

// Downloads files from the maker's server.
class CDownloader : public QObject
{
    Q_OBJECT
public:
    explicit CDownloader(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void DataReadyRead(QByteArray* data);
};
