#pragma once

#include <QByteArray>
#include <QString>

// Calibration files as the maker's server keeps them, for the test server.
namespace CalibrationServer {

// Three points, coefficients c0..c2 = 1, 2, 3.
inline QByteArray Ini(const QString& id)
{
    return QStringLiteral("[Settings]\nsensorId=%1\ncalDate=03/15/2025\ncalDue=03/15/2026\ncalNbPoint=3\n"
                          "calCoeff0=1\ncalCoeff1=2\ncalCoeff2=3\n")
        .arg(id)
        .toUtf8();
}

// Where the server keeps the calibration file of a serial.
inline QString Path(const QString& serial)
{
    return QStringLiteral("/Pemto/calCert/%1.ini").arg(serial);
}

} // namespace CalibrationServer
