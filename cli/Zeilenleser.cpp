// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeilenleser.h"

#include <algorithm>
#include <cstring>

namespace solar {

namespace {

constexpr std::size_t Blockgroesse = std::size_t{1} << 16;

} // namespace

Zeilenleser::Zeilenleser(std::streambuf& quelle) : quelle_(quelle), puffer_(Blockgroesse) {}

bool Zeilenleser::Fuelle(const std::function<void()>& wartet) {
    using traits = std::streambuf::traits_type;
    std::streamsize bereit = quelle_.in_avail();
    if (bereit <= 0) {
        wartet();
        if (traits::eq_int_type(quelle_.sgetc(), traits::eof()))
            return false;
        // A source that cannot say how much it holds is read a byte at a time rather than waited on.
        bereit = std::max<std::streamsize>(quelle_.in_avail(), 1);
    }
    const std::streamsize n =
        quelle_.sgetn(puffer_.data(), std::min(bereit, static_cast<std::streamsize>(puffer_.size())));
    anfang_ = 0;
    ende_ = static_cast<std::size_t>(std::max<std::streamsize>(n, 0));
    return ende_ > 0;
}

Zeilenart Zeilenleser::Lies(std::string& zeile, const std::function<void()>& wartet) {
    zeile.clear();
    if (aufgegeben_)
        return Zeilenart::Ende;
    // The line's length so far, and its last byte: a CR before the LF does not count.
    std::size_t laenge = 0;
    char letztes = '\0';
    for (;;) {
        if (anfang_ == ende_ && !Fuelle(wartet)) {
            if (laenge == 0)
                return Zeilenart::Ende;
            break;
        }
        const char* const stueck = puffer_.data() + anfang_;
        const std::size_t da = ende_ - anfang_;
        const auto* lf = static_cast<const char*>(std::memchr(stueck, '\n', da));
        const std::size_t n = lf != nullptr ? static_cast<std::size_t>(lf - stueck) : da;
        zeile.append(stueck, std::min(n, Zeilengrenze + 1 - zeile.size()));
        if (n > 0)
            letztes = stueck[n - 1];
        laenge += n;
        anfang_ += n;
        if (lf != nullptr) {
            ++anfang_;
            break;
        }
        if (laenge >= Abbruchgrenze) {
            aufgegeben_ = true;
            return Zeilenart::OhneEnde;
        }
    }
    return laenge - (letztes == '\r' ? 1 : 0) > Zeilengrenze ? Zeilenart::ZuLang : Zeilenart::Zeile;
}

} // namespace solar
