// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 128-bit integer arithmetic the extended type is built on, in one place: GCC and Clang have
// unsigned __int128 on x86-64, aarch64 and wasm32; another compiler needs only this file replaced.

#include <bit>
#include <cstdint>

namespace numerik::breit {

__extension__ typedef unsigned __int128 U128;

inline constexpr U128 Mal(std::uint64_t a, std::uint64_t b) {
    return static_cast<U128>(a) * b;
}
inline constexpr std::uint64_t Hoch(U128 x) {
    return static_cast<std::uint64_t>(x >> 64);
}
inline constexpr std::uint64_t Tief(U128 x) {
    return static_cast<std::uint64_t>(x);
}
inline constexpr U128 Aus(std::uint64_t hoch, std::uint64_t tief) {
    return (static_cast<U128>(hoch) << 64) | tief;
}
// Leading zero bits; 128 for zero.
inline constexpr int FuehrendeNullen(U128 x) {
    return Hoch(x) != 0 ? std::countl_zero(Hoch(x)) : 64 + std::countl_zero(Tief(x));
}
// x >> s for 0 <= s, with every bit shifted out folded into the lowest bit (sticky).
inline constexpr U128 RechtsKlebend(U128 x, int s) {
    if (s <= 0)
        return x;
    if (s >= 128)
        return x != 0 ? 1 : 0;
    const U128 raus = x & ((static_cast<U128>(1) << s) - 1);
    return (x >> s) | (raus != 0 ? 1 : 0);
}

// (hoch * 2^64 + tief) / v and its remainder, for v with its top bit set and hoch < v: long division
// in 32-bit digits, so that only the processor's 64-bit division is needed (128-bit division is a
// slow library call everywhere). Knuth's Algorithm D (TAOCP vol. 2, 4.3.1) for a two-digit divisor:
// each quotient digit estimated from the top digits and corrected.
inline constexpr std::uint64_t Teile(std::uint64_t hoch, std::uint64_t tief, std::uint64_t v,
                                     std::uint64_t& rest) {
    constexpr std::uint64_t B = std::uint64_t{1} << 32;
    const std::uint64_t v1 = v >> 32;
    const std::uint64_t v0 = v & (B - 1);
    const std::uint64_t t1 = tief >> 32;
    const std::uint64_t t0 = tief & (B - 1);
    // Each digit estimated from the divisor's upper half is at most two too large.
    const auto ziffer = [&](std::uint64_t oben, std::uint64_t naechste) {
        std::uint64_t q = oben / v1;
        std::uint64_t r = oben - q * v1;
        while (q >= B || q * v0 > ((r << 32) | naechste)) {
            --q;
            r += v1;
            if (r >= B)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = ziffer(hoch, t1);
    const std::uint64_t mitte = (hoch << 32) + t1 - q1 * v; // modulo 2^64: the true value fits
    const std::uint64_t q0 = ziffer(mitte, t0);
    rest = (mitte << 32) + t0 - q0 * v;
    return (q1 << 32) | q0;
}

} // namespace numerik::breit
