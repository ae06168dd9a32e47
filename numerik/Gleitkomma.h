// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every floating conversion here shares: a double taken apart, and the step of rounding to nearest
// with ties to even. The extended type's own decomposition is in Extended.h: its leading bit is stored,
// its exponent field is wider, so a double's fields do not describe it.

#include <bit>
#include <cstdint>

namespace numerik {

// |x| = m * 2^e exactly for finite x, with m < 2^53 (the leading bit added where x is normal); feld is
// the biased exponent field: 0 for zero and the subnormals, 0x7FF for infinities and NaN.
struct DoubleZerlegung {
    bool negativ;
    int feld;
    std::uint64_t m;
    int e;
};

constexpr DoubleZerlegung ZerlegeDouble(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int feld = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (feld == 0)
        return {(bits >> 63) != 0, feld, bruch, -1074};
    return {(bits >> 63) != 0, feld, bruch | (std::uint64_t{1} << 52), feld - 1075};
}

// Whether rounding to nearest, ties to even, adds one to the kept bits: rundeBit is the first bit cut
// off, klebt whether any bit below it (or beyond what was computed) is nonzero.
constexpr bool RundetAuf(std::uint64_t behalten, bool rundeBit, bool klebt) {
    return rundeBit && (klebt || (behalten & 1) != 0);
}

} // namespace numerik
