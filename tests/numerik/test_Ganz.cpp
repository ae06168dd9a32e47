// SPDX-License-Identifier: GPL-3.0-or-later
// The big integers against GMP: across the edge between the inline limbs and the heap, and the long
// division with the digit lengths and divisor shapes where its estimates are tightest.
#include "Ganz.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace numerik {
namespace {

class Mpz {
public:
    Mpz() { mpz_init(w_); }
    ~Mpz() { mpz_clear(w_); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr operator*() { return w_; }

private:
    mpz_t w_;
};

void NachMpz(const Ganz& g, mpz_ptr z) {
    std::vector<std::uint64_t> glieder(g.Glieder());
    for (std::size_t i = 0; i < glieder.size(); ++i)
        glieder[i] = g.Glied(i);
    mpz_import(z, glieder.size(), -1, sizeof(std::uint64_t), 0, 0, glieder.data());
    if (g.Negativ())
        mpz_neg(z, z);
}

std::string Text(mpz_ptr z) {
    std::string text(mpz_sizeinbase(z, 16) + 2, '\0');
    mpz_get_str(text.data(), 16, z);
    text.resize(text.find('\0'));
    return text;
}

std::string Text(const Ganz& g) {
    Mpz z;
    NachMpz(g, *z);
    return Text(*z);
}

// A value of at most the given bits, never zero: random limbs, or a run of ones, or a single bit.
Ganz Zufallswert(std::mt19937_64& zufall, std::int64_t bits, int art) {
    if (art == 1)
        return Ganz::Zweihoch(bits) - Ganz(1);
    if (art == 2)
        return Ganz::Zweihoch(bits - 1);
    Ganz g;
    for (std::int64_t b = 0; b < bits; b += 64)
        g = (g << 64) + Ganz(zufall());
    g = g >> ((bits + 63) / 64 * 64 - bits);
    return g.IstNull() ? Ganz(1) : g;
}

TEST(Ganz, WaechstUeberDenEingebautenSpeicherUndSchrumpftZurueck) {
    // Up by factors and shifts to twice the inline size, then back down to nothing, checked each step.
    Ganz g(1);
    Mpz z;
    mpz_set_ui(*z, 1);
    bool warAufDemHeap = false;
    for (int i = 0; g.Bitlaenge() < 2 * 64 * static_cast<std::int64_t>(Ganz::InlineGlieder); ++i) {
        if (i % 3 == 0) {
            g.LinksSchieben(37 + i);
            mpz_mul_2exp(*z, *z, static_cast<mp_bitcnt_t>(37 + i));
        } else if (i % 3 == 1) {
            g.MalPlus(0xFFFF'FFFF'FFFF'FFC5u, 0xFEDC'BA98'7654'3210u); // the largest prime below 2^64
            mpz_mul_ui(*z, *z, 0xFFFF'FFFF'FFFF'FFC5u);
            mpz_add_ui(*z, *z, 0xFEDC'BA98'7654'3210u);
        } else {
            g.MalZehnHoch(i);
            Mpz p;
            mpz_ui_pow_ui(*p, 10, static_cast<unsigned long>(i));
            mpz_mul(*z, *z, *p);
        }
        warAufDemHeap = warAufDemHeap || g.AufDemHeap();
        ASSERT_EQ(Text(g), Text(*z)) << "step " << i;
    }
    EXPECT_TRUE(warAufDemHeap);
    const Ganz gross = g;
    for (int i = 0; !g.IstNull(); ++i) {
        if (i % 2 == 0) {
            const std::uint64_t rest = g.DurchKlein(1'000'000'000);
            EXPECT_EQ(rest, mpz_fdiv_q_ui(*z, *z, 1'000'000'000)) << "step " << i;
        } else {
            g.RechtsSchieben(53);
            mpz_fdiv_q_2exp(*z, *z, 53);
        }
        ASSERT_EQ(Text(g), Text(*z)) << "step " << i;
    }
    // Whatever capacity it grew to, it still holds and copies the large value.
    g = gross;
    EXPECT_EQ(Text(g), Text(gross));
}

TEST(Ganz, KopienUndVerschiebungenUeberDieGrenze) {
    std::mt19937_64 zufall(4711);
    const std::int64_t grenze = 64 * static_cast<std::int64_t>(Ganz::InlineGlieder);
    const std::int64_t groessen[] = {1, 64, grenze - 1, grenze, grenze + 1, 3 * grenze};
    for (const std::int64_t von : groessen) {
        for (const std::int64_t nach : groessen) {
            const Ganz a = -Zufallswert(zufall, von, 0);
            const Ganz b = Zufallswert(zufall, nach, 0);
            const std::string textA = Text(a);
            const std::string textB = Text(b);
            Ganz kopie = b;
            kopie = a; // copy onto whatever storage b needed
            EXPECT_EQ(Text(kopie), textA) << von << " onto " << nach;
            Ganz ziel = b;
            Ganz quelle = a;
            ziel = std::move(quelle);
            EXPECT_EQ(Text(ziel), textA) << von << " moved onto " << nach;
            Ganz neu(std::move(ziel));
            EXPECT_EQ(Text(neu), textA) << von << " moved into a new one";
            // A fresh copy of a value that fits takes no heap, wherever it came from.
            EXPECT_EQ(Ganz(neu).AufDemHeap(), a.Glieder() > Ganz::InlineGlieder) << von;
            Ganz selbst = b;
            selbst = *&selbst;
            EXPECT_EQ(Text(selbst), textB);
        }
    }
}

TEST(Ganz, RechnetWieGmp) {
    // Signs, and lengths on both sides of the inline limit, through every operator.
    std::mt19937_64 zufall(1234);
    const std::int64_t grenze = 64 * static_cast<std::int64_t>(Ganz::InlineGlieder);
    const std::int64_t groessen[] = {1, 63, 64, 65, 200, grenze - 3, grenze + 70, 2 * grenze + 5};
    for (const std::int64_t na : groessen) {
        for (const std::int64_t nb : groessen) {
            for (int vorzeichen = 0; vorzeichen < 4; ++vorzeichen) {
                Ganz a = Zufallswert(zufall, na, static_cast<int>(zufall() % 3));
                Ganz b = Zufallswert(zufall, nb, static_cast<int>(zufall() % 3));
                if (vorzeichen & 1)
                    a = -a;
                if (vorzeichen & 2)
                    b = -b;
                Mpz x, y, r;
                NachMpz(a, *x);
                NachMpz(b, *y);
                const std::string fall =
                    std::to_string(na) + " " + std::to_string(nb) + " " + std::to_string(vorzeichen);
                mpz_add(*r, *x, *y);
                EXPECT_EQ(Text(a + b), Text(*r)) << fall;
                mpz_sub(*r, *x, *y);
                EXPECT_EQ(Text(a - b), Text(*r)) << fall;
                EXPECT_TRUE((a - a).IstNull()) << fall;
                mpz_mul(*r, *x, *y);
                EXPECT_EQ(Text(a * b), Text(*r)) << fall;
                mpz_tdiv_q(*r, *x, *y);
                EXPECT_EQ(Text(Teile(a, b)), Text(*r)) << fall;
                EXPECT_EQ(a < b, mpz_cmp(*x, *y) < 0) << fall;
                const std::uint64_t f = zufall() >> 1;
                mpz_mul_ui(*r, *x, f);
                EXPECT_EQ(Text(MalKlein(a, f)), Text(*r)) << fall;
                const std::uint64_t d = (zufall() >> 32) | 1;
                mpz_tdiv_q_ui(*r, *x, d);
                EXPECT_EQ(Text(TeileKlein(a, d)), Text(*r)) << fall;
                const std::int64_t s = static_cast<std::int64_t>(zufall() % 300);
                mpz_mul_2exp(*r, *x, static_cast<mp_bitcnt_t>(s));
                EXPECT_EQ(Text(a << s), Text(*r)) << fall;
                mpz_tdiv_q_2exp(*r, *x, static_cast<mp_bitcnt_t>(s));
                EXPECT_EQ(Text(a >> s), Text(*r)) << fall;
            }
        }
    }
}

TEST(Ganz, LangeDivisionMitRest) {
    // Quotients from one bit to many digits of 63 bits, and divisors whose top 64 bits are exact, all
    // ones (rounded up they carry into a 65th bit) or short of 64 bits.
    std::mt19937_64 zufall(99);
    const std::int64_t teilerBits[] = {1, 2, 63, 64, 65, 127, 128, 129, 1000, 3000, 5000};
    const std::int64_t quotientBits[] = {0, 1, 2, 62, 63, 64, 125, 126, 127, 190, 1000, 4500};
    for (const std::int64_t nb : teilerBits) {
        for (const std::int64_t nq : quotientBits) {
            for (int art = 0; art < 3; ++art) {
                const Ganz b = Zufallswert(zufall, nb, art);
                const Ganz a = Zufallswert(zufall, nb + nq, static_cast<int>(zufall() % 3));
                Ganz rest = a;
                const Ganz q = TeileMitRest(rest, b);
                Mpz x, y, mq, mr;
                NachMpz(a, *x);
                NachMpz(b, *y);
                mpz_tdiv_qr(*mq, *mr, *x, *y);
                const std::string fall =
                    std::to_string(nb) + " " + std::to_string(nq) + " " + std::to_string(art);
                EXPECT_EQ(Text(q), Text(*mq)) << fall;
                EXPECT_EQ(Text(rest), Text(*mr)) << fall;
            }
        }
    }
}

} // namespace
} // namespace numerik
