#pragma once

#include <QObject>

class CMainApp;

// Calibration holder of the application: it starts the temperature calibration with no points.
class CCal : public QObject
{
    Q_OBJECT
public:
    explicit CCal(CMainApp* parent);

    CMainApp* m_app = nullptr;
};
