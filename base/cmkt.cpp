/*
 * Sets up and reads out the mean kinetic temperature, working dH/R out again at each reset.
 */
#include "base/cmkt.h"

namespace {
double EnergyOverGasConstant(double kiloJoulePerMol)
{
    return kiloJoulePerMol * 1000.0 / CMkt::GasConstant;
}
} // namespace

void CMkt::Init(double activationEnergy)
{
    // NaN fails the comparison and infinity the finite test, so both take the default too.
    m_activationEnergy = (activationEnergy > 0 && std::isfinite(activationEnergy))
        ? activationEnergy : DefaultActivationEnergy;
    Reset();
}

std::optional<double> CMkt::Result()
{
    if (m_count <= 0)
        return std::nullopt;
    m_result = -m_energyOverR / std::log(m_sum / double(float(m_count))) - KelvinOffset;
    return m_result;
}

void CMkt::Reset()
{
    m_result = 0;
    m_sum = 0;
    m_count = 0;
    m_energyOverR = EnergyOverGasConstant(m_activationEnergy);
}
