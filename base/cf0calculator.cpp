/*
 * Sets up the lethality sum with ln(10)/z worked out once, and reads the sum out.
 */
#include "base/cf0calculator.h"

#include <QDebug>

CF0Calculator::CF0Calculator(quint32 intervalSeconds, double tref, double z)
    : m_interval(double(intervalSeconds))
    , m_tref(tref)
    , m_z(z)
    , m_lnTenOverZ(std::log(10.0) / z)
{
}

double CF0Calculator::ComputeF0() const
{
    qDebug() << "f0Val:" << m_f0;
    return m_f0;
}
