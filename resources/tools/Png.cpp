// SPDX-License-Identifier: GPL-3.0-or-later
#include "Png.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace png {

namespace {

// Deflate writes its bits least significant first; Huffman codes go in most significant bit first.
class Bitschreiber {
public:
    // Keeps a reference, so the string must outlive the writer. Zlib appends its checksum to the
    // same string afterwards.
    explicit Bitschreiber(std::string& aus) : aus_(aus) {}

    // Fewer than 8 bits wait in puffer_ between calls, so the 13 bits of the longest extra field
    // still fit. wert must have no bits set above anzahl, or they would spoil the bits that
    // follow.
    void Bits(std::uint32_t wert, int anzahl) {
        puffer_ |= wert << belegt_;
        belegt_ += anzahl;
        while (belegt_ >= 8) {
            aus_.push_back(static_cast<char>(puffer_ & 0xFFu));
            puffer_ >>= 8;
            belegt_ -= 8;
        }
    }

    // Turns the code round so that Bits sends its top bit first: 0x30 in 8 bits, 00110000, goes
    // out as 00001100.
    void Code(std::uint32_t code, int laenge) {
        std::uint32_t umgekehrt = 0;
        for (int i = 0; i < laenge; ++i)
            umgekehrt = (umgekehrt << 1) | ((code >> i) & 1u);
        Bits(umgekehrt, laenge);
    }

    void Abschliessen() {
        // Fills the last byte with zero bits, because the checksum after the block starts on a
        // byte border. Nothing is added when the bits already end there.
        if (belegt_ > 0)
            aus_.push_back(static_cast<char>(puffer_ & 0xFFu));
        puffer_ = 0;
        belegt_ = 0;
    }

private:
    std::string& aus_;
    std::uint32_t puffer_ = 0;
    int belegt_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void Symbol(Bitschreiber& bits, int s) {
    // 0 to 255 are literal bytes, 256 ends the block, and higher symbols stand for match lengths.
    // Byte 65 becomes 0x30 + 65 = 0x71 in 8 bits.
    if (s < 144)
        bits.Code(0x30u + static_cast<std::uint32_t>(s), 8);
    else if (s < 256)
        bits.Code(0x190u + static_cast<std::uint32_t>(s - 144), 9);
    else if (s < 280)
        bits.Code(static_cast<std::uint32_t>(s - 256), 7);
    else
        bits.Code(0xC0u + static_cast<std::uint32_t>(s - 280), 8);
}

// Shortest length for each symbol from 257 on; the extra bits add the rest. Index 8 starts at 11
// and has one extra bit, so it covers 11 and 12.
constexpr std::array<int, 29> laengenBasis = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> laengenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> abstandBasis = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                              33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> abstandExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs laenge from 3 to 258 and abstand from 1 to 32768; below these the searches would find no
// entry. Length 12 at distance 100 gives symbol 265 with extra bit 1, then distance code 13 with
// 100 - 97 = 3 in five extra bits.
void Verweis(Bitschreiber& bits, int laenge, int abstand) {
    std::size_t i = laengenBasis.size() - 1;
    while (laengenBasis[i] > laenge)
        --i;
    Symbol(bits, 257 + static_cast<int>(i));
    bits.Bits(static_cast<std::uint32_t>(laenge - laengenBasis[i]), laengenExtra[i]);
    std::size_t j = abstandBasis.size() - 1;
    while (abstandBasis[j] > abstand)
        --j;
    // The distance code is a Huffman code and goes through Code; the extra bits are a plain number
    // and go through Bits.
    bits.Code(static_cast<std::uint32_t>(j), 5);
    bits.Bits(static_cast<std::uint32_t>(abstand - abstandBasis[j]), abstandExtra[j]);
}

std::uint32_t Adler32(const std::string& daten) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // Read as unsigned char, since a plain char may be negative and would change the sums. Empty
    // data gives 1.
    for (unsigned char c : daten) {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::uint32_t Crc32(const std::string& daten) {
    // The table holds the effect of eight single-bit steps for each byte value, so the loop below
    // takes a whole byte at a time. It is built once, on the first call.
    static const std::array<std::uint32_t, 256> tabelle = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : daten)
        c = tabelle[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, as PNG and the zlib checksum want it: 300 becomes 00 00 01 2C.
void Gross32(std::string& aus, std::uint32_t wert) {
    for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
        aus.push_back(static_cast<char>((wert >> verschiebung) & 0xFFu));
}

void Abschnitt(std::string& datei, const std::string& art, const std::string& inhalt) {
    Gross32(datei, static_cast<std::uint32_t>(inhalt.size()));
    // The length counts the content alone, while the checksum covers the four-letter type as well.
    const std::string geprueft = art + inhalt;
    datei += geprueft;
    Gross32(datei, Crc32(geprueft));
}

} // namespace

std::string Zlib(const std::string& daten) {
    // Window 32 KiB, no preset dictionary; the check bits make the header a multiple of 31.
    std::string aus = "\x78\x01";
    Bitschreiber bits(aus);
    bits.Bits(1, 1); // the last block
    bits.Bits(1, 2); // fixed codes

    // Greedy LZ77 over chains of earlier positions with the same three bytes.
    constexpr int fenster = 32768;
    constexpr int kuerzeste = 3;
    constexpr int laengste = 258;
    constexpr int versuche = 128;
    constexpr int hashBits = 15;
    const int n = static_cast<int>(daten.size());
    // kopf holds the newest position for a hash and vorher the next older one with the same hash;
    // -1 ends a chain.
    std::vector<int> kopf(1u << hashBits, -1);
    std::vector<int> vorher(daten.size(), -1);
    auto hash = [&](int i) {
        const auto b = [&](int k) { return static_cast<unsigned>(static_cast<unsigned char>(daten[k])); };
        // Different byte triples can share a hash. That costs time but no correctness, because the
        // search compares the bytes themselves.
        return ((b(i) << 10) ^ (b(i + 1) << 5) ^ b(i + 2)) & ((1u << hashBits) - 1);
    };
    auto merke = [&](int i) {
        // The last two positions have no three bytes left to hash. Positions must be entered in
        // rising order, so that a chain leads steadily backwards.
        if (i + kuerzeste > n)
            return;
        const unsigned h = hash(i);
        vorher[static_cast<std::size_t>(i)] = kopf[h];
        kopf[h] = i;
    };

    int i = 0;
    while (i < n) {
        int besteLaenge = 0;
        int besterAbstand = 0;
        if (i + kuerzeste <= n) {
            const int grenze = std::min(laengste, n - i);
            int rest = versuche;
            // Distances grow along the chain, so the first position outside the window ends the
            // search. At most 128 candidates are tried, which bounds the time on repetitive data.
            for (int j = kopf[hash(i)]; j >= 0 && i - j <= fenster && rest-- > 0;
                 j = vorher[static_cast<std::size_t>(j)]) {
                int laenge = 0;
                // The match may run past i into the bytes it describes: 100 equal bytes become one
                // literal and a match of length 99 at distance 1.
                while (laenge < grenze && daten[static_cast<std::size_t>(j + laenge)] ==
                                              daten[static_cast<std::size_t>(i + laenge)])
                    ++laenge;
                // Strictly longer, so among equal lengths the nearest one stays, which never needs
                // more extra bits.
                if (laenge > besteLaenge) {
                    besteLaenge = laenge;
                    besterAbstand = i - j;
                    if (laenge == grenze)
                        break;
                }
            }
        }
        if (besteLaenge >= kuerzeste) {
            Verweis(bits, besteLaenge, besterAbstand);
            // Positions inside the match are entered too, so later matches can start there.
            for (int k = 0; k < besteLaenge; ++k)
                merke(i + k);
            i += besteLaenge;
        } else {
            Symbol(bits, static_cast<unsigned char>(daten[static_cast<std::size_t>(i)]));
            merke(i);
            ++i;
        }
    }
    // The end symbol must come before the padding, and the checksum after it. The checksum is
    // taken over the uncompressed data.
    Symbol(bits, 256);
    bits.Abschliessen();
    Gross32(aus, Adler32(daten));
    return aus;
}

std::string Datei(int breite, int hoehe, const std::vector<std::uint8_t>& rgba, int dpi) {
    if (breite <= 0 || hoehe <= 0 ||
        rgba.size() != static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 4)
        throw std::invalid_argument("PNG size does not match the pixels");
    std::string kopf;
    Gross32(kopf, static_cast<std::uint32_t>(breite));
    Gross32(kopf, static_cast<std::uint32_t>(hoehe));
    // The length is given because the literal contains zero bytes, at which a plain conversion
    // would stop.
    kopf += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, adaptive filters, no interlace

    // Each row takes filter "Up": rows that repeat the one above become runs of zeros.
    std::string zeilen;
    const std::size_t zeile = static_cast<std::size_t>(breite) * 4;
    for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) {
        zeilen.push_back('\x02');
        for (std::size_t x = 0; x < zeile; ++x) {
            // The difference is taken from the original row above, not the filtered one, and wraps
            // modulo 256: 10 below 20 is stored as 246. Row 0 is compared with zeros.
            const std::uint8_t oben = y == 0 ? 0 : rgba[(y - 1) * zeile + x];
            zeilen.push_back(static_cast<char>(static_cast<std::uint8_t>(rgba[y * zeile + x] - oben)));
        }
    }

    std::string datei = "\x89PNG\r\n\x1a\n";
    Abschnitt(datei, "IHDR", kopf);
    // This chunk has to stand before IDAT. At 96 dpi it holds (960000 + 127) / 254 = 3780.
    if (dpi > 0) {
        // An inch is 0.0254 m exactly: dpi * 10000 / 254, rounded to the nearest whole number.
        const auto proMeter =
            static_cast<std::uint32_t>((static_cast<std::uint64_t>(dpi) * 10000 + 127) / 254);
        std::string aufloesung;
        Gross32(aufloesung, proMeter);
        Gross32(aufloesung, proMeter);
        aufloesung.push_back('\x01'); // the unit is the metre
        Abschnitt(datei, "pHYs", aufloesung);
    }
    Abschnitt(datei, "IDAT", Zlib(zeilen));
    Abschnitt(datei, "IEND", "");
    return datei;
}

} // namespace png
