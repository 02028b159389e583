#pragma once

#include "base/vectorstate.h"

#include <QtGlobal>

#include <cmath>

// F0 lethality: the trapezoid sum of the lethal rates 10^((T - Tref) / z) over the samples,
// in the unit of the sampling interval (seconds): each pair of neighbouring samples adds the
// mean of their two rates times the interval. Runs in constant memory.
class CF0Calculator
{
public:
    // Reference temperature and z value of steam sterilisation, in degrees Celsius.
    static constexpr double ReferenceTemperature = 121.0;
    static constexpr double ZValue = 10.0;

    explicit CF0Calculator(quint32 intervalSeconds, double tref = ReferenceTemperature,
                           double z = ZValue);

    // Adds one temperature in degrees Celsius.
    void AddTemperature(double celsius)
    {
        VectorState::ClearUpperHalves();
        AddRate(Rate(celsius));
    }
    // The lethal rate of one temperature, 10^x as e^(x ln 10) (the same rate to the last digits
    // at a fraction of pow's cost), and adding a rate worked out before: a caller that meets the
    // same reading many times works its rate out once, and the F0 is the same to the last digit.
    double Rate(double celsius) const { return std::exp((celsius - m_tref) * m_lnTenOverZ); }
    void AddRate(double rate)
    {
        if (m_joined)
            m_f0 += (m_previousRate + rate) * 0.5 * m_interval;
        m_previousRate = rate;
        m_joined = true;
        ++m_count;
    }
    // A sample without a temperature: the next one starts a new run, and the time between the
    // two runs adds nothing.
    void Break() { m_joined = false; }
    // F0 over the samples so far; 0 with fewer than two. Also written to the debug output.
    double ComputeF0() const;
    int Count() const { return m_count; }

private:
    double m_interval;
    double m_tref;
    double m_z;
    double m_lnTenOverZ;
    double m_f0 = 0;
    double m_previousRate = 0;
    bool m_joined = false; // a previous sample to join the next one to
    int m_count = 0;
};
