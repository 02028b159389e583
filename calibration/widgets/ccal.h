#pragma once

#include <QObject>

class CAppState;

// Calibration holder of the application: it starts the temperature calibration with no points.
class CCal : public QObject
{
    Q_OBJECT
public:
    explicit CCal(CAppState* parent);

    CAppState* m_app = nullptr;
};
