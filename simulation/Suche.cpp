#include "Suche.h"

namespace solar {

double BerechneStrom(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return BerechneStromStufen(z, R, stat, maxN);
}

double BerechneSpannung(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return BerechneSpannungStufen(z, R, stat, maxN);
}

} // namespace solar
