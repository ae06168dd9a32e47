#pragma once
// The 128-bit integer arithmetic the extended type is built on, in one place: GCC and Clang have
// unsigned __int128 on x86-64, aarch64 and wasm32; another compiler needs only this file replaced.

#include <bit>
#include <cstdint>

namespace solar::breit {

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

} // namespace solar::breit
