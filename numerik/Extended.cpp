// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extended.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ostream>

namespace numerik {

using breit::U128;

namespace {

// The top bit of a 64-bit significand. It is stored explicitly here, so every normal result must
// have it set and a subnormal must not.
constexpr std::uint64_t Oberstes = std::uint64_t{1} << 63;
constexpr std::uint16_t VorzeichenBit = 0x8000;
// Biased exponent field of m * 2^e when m's top bit is bit 63: e + 63 + Bias.
constexpr std::int64_t Versatz = 63 + Extended::Bias;

using Art = Zerlegung::Art;

// Zero keeps its sign, because the callers carry the sign rules of sums, products and quotients
// into it.
Extended Null(bool negativ) {
    return Extended::AusBits(negativ ? VorzeichenBit : 0, 0);
}

// m * 2^e (with m's top bit at bit 127) rounded to nearest, ties to even; lost bits beyond m in kleben.
Extended RundenNormiert(bool negativ, std::int64_t e, U128 m, bool kleben) {
    const std::uint16_t vz = negativ ? VorzeichenBit : 0;
    // For 1.0, m is 2^127 and e is -127, so the field comes out as Bias.
    std::int64_t feld = e + 64 + Versatz; // of the top 64 bits
    if (feld >= Extended::MaxExponentFeld)
        return Extended::Unendlich(negativ);
    if (feld > 0) {
        // The common case: a normal result, the lower half decides.
        std::uint64_t q = breit::Hoch(m);
        const std::uint64_t t = breit::Tief(m);
        // The top bit of t is worth half a unit of q; the bits under it and kleben only tell an
        // exact tie from more than half.
        if (RundetAuf(q, (t & Oberstes) != 0, (t & ~Oberstes) != 0 || kleben)) {
            // An all-ones q wraps to 0, which stands for 2^64: the same value is 2^63 with the
            // exponent one higher, and that step can still overflow to infinity.
            if (++q == 0) {
                q = Oberstes;
                if (++feld >= Extended::MaxExponentFeld)
                    return Extended::Unendlich(negativ);
            }
        }
        return Extended::AusBits(static_cast<std::uint16_t>(vz | feld), q);
    }
    std::int64_t schieben = 64;
    if (feld <= 0) {
        // Field 0 has the same scale as field 1, hence the extra 1: feld = 0 shifts by 65 and
        // leaves 63 bits with the leading bit clear, while feld = -63 shifts by 128 and leaves
        // only the rounding bit.
        schieben += 1 - feld;
        feld = 0;
    }
    std::uint64_t q = 0;
    bool halb = false;
    bool rest = kleben;
    // The cases are split because shifting a 128-bit value by 128 or more is undefined. At exactly
    // 128, q is 0 and the top bit of m is the half; beyond that the value is below half a unit and
    // rounds to zero.
    if (schieben < 128) {
        q = breit::Tief(m >> schieben);
        halb = ((m >> (schieben - 1)) & 1) != 0;
        rest = rest || (m & ((static_cast<U128>(1) << (schieben - 1)) - 1)) != 0;
    } else if (schieben == 128) {
        halb = (m >> 127) != 0;
        rest = rest || (m & ((static_cast<U128>(1) << 127) - 1)) != 0;
    } else {
        rest = true; // m is nonzero
    }
    if (RundetAuf(q, halb, rest)) {
        if (q == ~std::uint64_t{0}) {
            q = Oberstes;
            ++feld;
            if (feld >= Extended::MaxExponentFeld)
                return Extended::Unendlich(negativ);
        } else {
            ++q;
            if (feld == 0 && q == Oberstes)
                feld = 1; // a subnormal rounded up into the normal range
        }
    }
    return Extended::AusBits(static_cast<std::uint16_t>(vz | feld), q);
}

// Ordering key of the magnitude: exponent field, then significand (subnormals have no leading bit).
U128 Betrag(Extended x) {
    // Plain integer comparison of these keys orders magnitudes, with zero lowest and infinity
    // above all finite values. NaN has to be excluded by the caller.
    return breit::Aus(x.ExponentFeld(), x.Signifikand());
}

} // namespace

// Handles infinities, NaNs, zeros and finite doubles without rounding, since 53 bits fit into 64.
// Every NaN becomes the one pattern of NaN(), so its sign and payload are lost.
Extended Extended::AusDoubleSonderfall(double d) {
    const DoubleZerlegung z = ZerlegeDouble(d);
    if (z.feld == 0x7FF)
        return z.m == (std::uint64_t{1} << 52) ? Unendlich(z.negativ) : NaN();
    if (z.m == 0)
        return Null(z.negativ);
    // Shifting the leading bit up to bit 63 lowers the exponent by lz. For 1.0, m = 2^52 and e =
    // -52 give lz = 11 and a field of Bias; a subnormal double just has a larger lz.
    const int lz = std::countl_zero(z.m);
    return AusBits(static_cast<std::uint16_t>((z.negativ ? VorzeichenBit : 0) | (z.e - lz + Versatz)),
                   z.m << lz);
}

Extended::Extended(std::int64_t n) {
    const bool negativ = n < 0;
    // Negating in unsigned arithmetic keeps INT64_MIN defined: its magnitude 2^63 does not fit the
    // signed type.
    const std::uint64_t betrag = negativ ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
    *this = Runden(negativ, 0, betrag, false);
}

// The one way to a rounded result: the exact m * 2^exponent is normalised and then rounded once.
// kleben reports nonzero bits below m and counts only when m itself is nonzero.
Extended Extended::Runden(bool negativ, std::int64_t exponent, U128 m, bool kleben) {
    if (m == 0)
        return Null(negativ);
    const int lz = breit::FuehrendeNullen(m);
    return RundenNormiert(negativ, exponent - lz, m << lz, kleben);
}

Extended Extended::Unendlich(bool negativ) {
    return AusBits(static_cast<std::uint16_t>((negativ ? VorzeichenBit : 0) | MaxExponentFeld), Oberstes);
}

Extended Extended::NaN() {
    return AusBits(MaxExponentFeld, Oberstes | (Oberstes >> 1));
}

double Extended::ZuDoubleSonderfall() const {
    const Zerlegung z = Zerlege(*this);
    const std::uint64_t vz = z.negativ ? Oberstes : 0;
    switch (z.art) {
    case Art::NaN:
        return std::bit_cast<double>(std::uint64_t{0x7FF8'0000'0000'0000});
    case Art::Unendlich:
        return std::bit_cast<double>(vz | std::uint64_t{0x7FF0'0000'0000'0000});
    case Art::Null:
        return std::bit_cast<double>(vz);
    case Art::Endlich:
        break;
    }
    const std::int64_t oben = z.e; // exponent of the top bit
    if (oben > 1023)
        return std::bit_cast<double>(vz | std::uint64_t{0x7FF0'0000'0000'0000});
    // Bits of m below 2^-1074, or beyond 53 significant ones, are rounded off.
    const std::int64_t weg = oben >= -1022 ? 11 : -1074 - (oben - 63);
    std::uint64_t q = 0;
    bool halb = false;
    bool rest = false;
    // With more than 64 bits to drop the value is under half of 2^-1074, so q, halb and rest stay
    // zero and a signed zero results.
    if (weg <= 64) {
        q = weg == 64 ? 0 : z.m >> weg;
        halb = ((z.m >> (weg - 1)) & 1) != 0;
        rest = (z.m & ((std::uint64_t{1} << (weg - 1)) - 1)) != 0;
    }
    if (RundetAuf(q, halb, rest))
        ++q;
    if (oben < -1022) // subnormal; q == 2^52 is the smallest normal, with the same bits
        return std::bit_cast<double>(vz | q);
    std::int64_t exp = oben;
    // Rounding carried into a 54th bit. Halving loses nothing, but a value just below 2^1024
    // becomes infinity here.
    if (q == std::uint64_t{1} << 53) {
        q >>= 1;
        ++exp;
        if (exp > 1023)
            return std::bit_cast<double>(vz | std::uint64_t{0x7FF0'0000'0000'0000});
    }
    return std::bit_cast<double>(vz | (static_cast<std::uint64_t>(exp + 1023) << 52) |
                                 (q & ((std::uint64_t{1} << 52) - 1)));
}

Extended Extended::SummeAllgemein(Extended a, Extended b) {
    const Zerlegung x = Zerlege(a);
    const Zerlegung y = Zerlege(b);
    if (x.art == Art::NaN || y.art == Art::NaN)
        return Extended::NaN();
    if (x.art == Art::Unendlich || y.art == Art::Unendlich) {
        if (x.art == Art::Unendlich && y.art == Art::Unendlich && x.negativ != y.negativ)
            return Extended::NaN();
        return x.art == Art::Unendlich ? a : b;
    }
    // Two zeros give -0 only when both are negative; a single zero returns the other operand
    // unchanged.
    if (y.art == Art::Null)
        return x.art == Art::Null ? Null(x.negativ && y.negativ) : a;
    if (x.art == Art::Null)
        return b;
    // Ordering by magnitude keeps G - K from going negative and gives the result the sign of g.
    const bool aGroesser = x.e > y.e || (x.e == y.e && x.m >= y.m);
    const Zerlegung& g = aGroesser ? x : y;
    const Zerlegung& k = aGroesser ? y : x;
    // One bit of headroom for the carry; 63 guard bits below and a sticky bit make one rounding exact.
    const U128 G = static_cast<U128>(g.m) << 63;
    // The low 63 bits start out empty, so exponent gaps up to 63 lose nothing and deep
    // cancellation stays exact. The cap of 200 keeps the gap within int; from 128 on, only the
    // sticky bit is left anyway.
    const U128 K = breit::RechtsKlebend(static_cast<U128>(k.m) << 63,
                                        static_cast<int>(std::min<std::int64_t>(g.e - k.e, 200)));
    // G and K are the significands times 2^63, and those are m * 2^(e - 63).
    if (g.negativ == k.negativ)
        return Extended::Runden(g.negativ, g.e - 126, G + K);
    const U128 d = G - K;
    // Exact cancellation gives +0, whatever the signs of the operands were.
    if (d == 0)
        return Null(false);
    return Extended::Runden(g.negativ, g.e - 126, d);
}

Extended Extended::ProduktAllgemein(Extended a, Extended b) {
    const Zerlegung x = Zerlege(a);
    const Zerlegung y = Zerlege(b);
    const bool negativ = x.negativ != y.negativ;
    if (x.art == Art::NaN || y.art == Art::NaN)
        return Extended::NaN();
    if (x.art == Art::Unendlich || y.art == Art::Unendlich) {
        if (x.art == Art::Null || y.art == Art::Null)
            return Extended::NaN();
        return Extended::Unendlich(negativ);
    }
    if (x.art == Art::Null || y.art == Art::Null)
        return Null(negativ);
    // The 128-bit product is exact, so no sticky bit is needed. For 1 * 1 it is 2^126 with
    // exponent -126.
    return Extended::Runden(negativ, (x.e - 63) + (y.e - 63), breit::Mal(x.m, y.m));
}

Extended operator/(Extended a, Extended b) {
    const Zerlegung x = Zerlege(a);
    const Zerlegung y = Zerlege(b);
    const bool negativ = x.negativ != y.negativ;
    if (x.art == Art::NaN || y.art == Art::NaN)
        return Extended::NaN();
    if (x.art == Art::Unendlich)
        return y.art == Art::Unendlich ? Extended::NaN() : Extended::Unendlich(negativ);
    if (y.art == Art::Unendlich)
        return Null(negativ);
    if (y.art == Art::Null)
        return x.art == Art::Null ? Extended::NaN() : Extended::Unendlich(negativ);
    if (x.art == Art::Null)
        return Null(negativ);
    // x.m / y.m lies in (1/2, 2): a leading quotient bit, 64 more, and the remainder for rounding.
    const bool eins = x.m >= y.m;
    std::uint64_t rest = 0;
    // breit::Teile needs its high word below the divisor. When x.m >= y.m, one y.m is taken off
    // first and its quotient bit is put back as the leading bit below.
    const std::uint64_t q = breit::Teile(eins ? x.m - y.m : x.m, 0, y.m, rest);
    if (eins)
        return Extended::Runden(negativ, x.e - y.e - 127,
                                breit::Aus(std::uint64_t{1} << 63 | q >> 1, q << 63), rest != 0);
    // The next quotient bit from the remainder: set when at least half the divisor remains.
    const bool halb = rest >= y.m - rest;
    const std::uint64_t uebrig = halb ? rest - (y.m - rest) : rest;
    return Extended::Runden(negativ, x.e - y.e - 128, breit::Aus(q, halb ? std::uint64_t{1} << 63 : 0),
                            uebrig != 0);
}

// NaN is unequal even to itself, and +0 equals -0 although their bits differ.
bool operator==(Extended a, Extended b) {
    if (a.IstNaN() || b.IstNaN())
        return false;
    if (a.IstNull() && b.IstNull())
        return true;
    return GleicheBits(a, b);
}

bool operator<(Extended a, Extended b) {
    if (a.IstNaN() || b.IstNaN() || (a.IstNull() && b.IstNull()))
        return false;
    if (a.Negativ() != b.Negativ())
        return a.Negativ();
    // With equal signs, the negative number of larger magnitude is the smaller one, so the keys
    // swap sides.
    return a.Negativ() ? Betrag(b) < Betrag(a) : Betrag(a) < Betrag(b);
}

Extended Abs(Extended x) {
    return Extended::AusBits(static_cast<std::uint16_t>(x.VorzeichenExponent() & 0x7FFF), x.Signifikand());
}

// Ties go to the even integer: 2.5 gives 2 and 3.5 gives 4. The sign survives a zero result, so
// -0.3 gives -0.
Extended NaechsteGanzzahl(Extended x) {
    const Zerlegung z = Zerlege(x);
    const std::int64_t e = z.e - 63; // of m's lowest bit
    if (z.art != Art::Endlich || e >= 0)
        return x;
    if (e < -64)
        return Null(z.negativ); // below one half
    const int s = static_cast<int>(-e);
    // s = 64 means a value in [1/2, 1), where shifting a 64-bit word by 64 would be undefined: 0.5
    // is a tie and goes to 0, 0.75 goes to 1.
    std::uint64_t q = s == 64 ? 0 : z.m >> s;
    const bool halb = ((z.m >> (s - 1)) & 1) != 0;
    const bool rest = (z.m & ((std::uint64_t{1} << (s - 1)) - 1)) != 0;
    if (RundetAuf(q, halb, rest))
        ++q;
    return Extended::Runden(z.negativ, 0, q);
}

Extended MalZweihoch(Extended x, int n) {
    const Zerlegung z = Zerlege(x);
    if (z.art != Art::Endlich)
        return x;
    // Exact unless the result leaves the normal range, where Runden rounds to a subnormal or
    // returns infinity.
    return Extended::Runden(z.negativ, z.e - 63 + n, z.m);
}

// A NaN gives way to the other operand, so the result is NaN only if both are. Equal operands
// return a.
Extended Min(Extended a, Extended b) {
    if (a.IstNaN())
        return b;
    if (b.IstNaN())
        return a;
    return b < a ? b : a;
}

// Cuts towards zero, so -2.75 gives -2. NaN gives 0, and values out of range stop at INT64_MIN or
// INT64_MAX.
std::int64_t GanzzahlTeil(Extended x) {
    const Zerlegung z = Zerlege(x);
    const std::int64_t e = z.e - 63; // of m's lowest bit
    if (z.art == Art::NaN || z.art == Art::Null || (z.art == Art::Endlich && e <= -64))
        return 0;
    // The earlier test and e >= 0 leave shifts of 1 to 63. A value of -2^63 also takes this
    // branch, and INT64_MIN is then its exact result.
    if (z.art == Art::Unendlich || e >= 0 || (z.m >> -e) > static_cast<std::uint64_t>(INT64_MAX))
        return z.negativ ? INT64_MIN : INT64_MAX;
    const auto betrag = static_cast<std::int64_t>(z.m >> -e);
    return z.negativ ? -betrag : betrag;
}

// Exact hexadecimal text, so finite values that differ in the last bit print differently. NaN is
// printed without its sign.
std::string Extended::Text() const {
    const Zerlegung z = Zerlege(*this);
    std::string t = z.negativ ? "-" : "";
    switch (z.art) {
    case Art::NaN:
        return "nan";
    case Art::Unendlich:
        return t + "inf";
    case Art::Null:
        return t + "0";
    case Art::Endlich:
        break;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string ziffern;
    for (int i = 60; i >= 0; i -= 4)
        ziffern += Hex[(z.m >> i) & 0xF];
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    t += "0x";
    t += ziffern[0];
    if (ziffern.size() > 1)
        t += "." + ziffern.substr(1);
    // The first hex digit holds the top four bits, so its unit is 2^(z.e - 3): 1.0 prints as
    // 0x8p-3.
    return t + "p" + std::to_string(z.e - 3);
}

void PrintTo(Extended x, std::ostream* os) {
    *os << x.Text();
}

} // namespace numerik
