#pragma once

#include <QObject>

class CMainApp;

// The p2 family (model code 32): no logger drive, only configuration files, whose 760-byte
// block lives in the open-logger record itself.
class CP2 : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = 32;

    explicit CP2(CMainApp* app);
    ~CP2() override;

    CMainApp* m_app = nullptr;
};
