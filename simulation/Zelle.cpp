#include "Zelle.h"

#include <cmath>

namespace solar {

double BerechneI0(double UL, double Ik) {
    return static_cast<double>(static_cast<long double>(Ik) / (std::exp(static_cast<long double>(UL) / UT) - 1.0L));
}

Zellzustand ZustandDerStufe(int index) {
    const Beleuchtungsstufe& s = Beleuchtungsstufen.at(static_cast<std::size_t>(index));
    Zellzustand z;
    z.UL = s.UL;
    z.Ik = s.Ik;
    z.I0 = BerechneI0(z.UL, z.Ik);
    z.PMpp = s.PMpp;
    return z;
}

} // namespace solar
