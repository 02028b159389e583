#pragma once

#include <QObject>

struct AppSettings;

// Settings store, text and CSV export and file helpers.
class CFile : public QObject
{
    Q_OBJECT
public:
    explicit CFile(QObject* parent = nullptr);

    void LoadSettings(AppSettings& settings);
    void SaveSettings(AppSettings& settings);
};
