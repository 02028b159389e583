#pragma once

#include "base/vectorstate.h"

#include <cmath>
#include <optional>

// Mean kinetic temperature accumulator: MKT = (dH/R) / -ln(mean of exp(-(dH/R) / T)), with the
// activation energy dH given in kJ/mol and T in kelvin.
class CMkt
{
public:
    // J/(mol K).
    static constexpr double GasConstant = 8.3144;
    // kJ/mol; used when the setting holds no positive value.
    static constexpr double DefaultActivationEnergy = 83.1447;

    // Keeps the activation energy (kJ/mol) and clears the samples.
    void Init(double activationEnergy);
    // Adds one temperature in degrees Celsius.
    void Add(double celsius)
    {
        VectorState::ClearUpperHalves();
        AddTerm(Term(celsius));
    }
    // The share of one temperature in the sum, and adding a share worked out before: a caller
    // that meets the same reading many times works its share out once. The sum is the same to
    // the last digit as with Add.
    double Term(double celsius) const { return std::exp(-m_energyOverR / (celsius + KelvinOffset)); }
    void AddTerm(double term)
    {
        m_sum += term;
        ++m_count;
    }
    // The mean kinetic temperature in degrees Celsius; no value before the first sample.
    std::optional<double> Result();
    bool HasValue() const { return m_count > 0; }
    int Count() const { return m_count; }
    // Clears the samples and keeps the activation energy.
    void Reset();

    double ActivationEnergy() const { return m_activationEnergy; }
    // dH/R in kelvin (10000 K for 83.144 kJ/mol).
    double EnergyOverR() const { return m_energyOverR; }

private:
    // The Celsius-to-kelvin offset as the stored results have always used it (single precision).
    static constexpr double KelvinOffset = double(273.15f);

    double m_activationEnergy = DefaultActivationEnergy;
    double m_result = 0;
    double m_sum = 0;
    double m_energyOverR = DefaultActivationEnergy * 1000.0 / GasConstant;
    int m_count = 0;
};
