#pragma once
// One-diode solar cell: the six illumination levels and the cell state derived from them.

#include <array>

namespace solar {

// Voltage scale of the diode exponential and the solvers' tolerance, as extended-precision values.
inline constexpr long double UT = 0.04L;
inline constexpr long double Toleranz = 0.001L;

struct Beleuchtungsstufe {
    double UL;   // open-circuit voltage [V]
    double Ik;   // short-circuit current [A]
    double PMpp; // power at the maximum power point, two decimals [W]
};

inline constexpr std::array<Beleuchtungsstufe, 6> Beleuchtungsstufen{{
    {0.77, 1.3, 0.8},
    {0.75, 1.2, 0.72},
    {0.7, 0.9, 0.5},
    {0.65, 0.79, 0.4},
    {0.5, 0.3, 0.11},
    {0.4, 0.1, 0.03},
}};

struct Zellzustand {
    double UL = 0;
    double Ik = 0;
    double I0 = 0;
    double PMpp = 0;
};

// I0 = Ik / (exp(UL/UT) - 1), evaluated in extended precision and stored as a double.
double BerechneI0(double UL, double Ik);

// The cell state of level index 0..5 ("1".."6"); I0 derived as above.
Zellzustand ZustandDerStufe(int index);

} // namespace solar
