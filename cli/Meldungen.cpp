// SPDX-License-Identifier: GPL-3.0-or-later
#include "Meldungen.h"

#include "Tabellentexte.h"

#include <algorithm>
#include <string>
#include <utility>

namespace solar {

namespace {

using namespace std::chrono_literals;

// The first progress line after this, then a new one at most this often.
constexpr auto Geduld = 1s;
constexpr auto Takt = 500ms;

// A count as German texts write it, in groups of three digits: "499 900".
std::string Gruppiert(std::size_t zahl) {
    std::string ziffern = std::to_string(zahl);
    for (std::size_t stelle = ziffern.size(); stelle > 3; stelle -= 3)
        ziffern.insert(stelle - 3, 1, ' ');
    return ziffern;
}

} // namespace

Meldungen::Meldungen(std::ostream& fehler, Uhr uhr)
    : fehler_(fehler), uhr_(uhr ? std::move(uhr) : Uhr([] { return std::chrono::steady_clock::now(); })),
      beginn_(uhr_()), gezeigt_(beginn_) {}

void Meldungen::Melde(std::string_view meldung) {
    Still();
    fehler_ << "solarzelle-cli: " << text::Lesbar(meldung) << '\n';
}

void Meldungen::Unlesbar(std::string_view meldung) {
    if (++unlesbar_ <= Einzeln)
        Melde(meldung);
}

void Meldungen::Zeile() {
    ++zeilen_;
    if (!fortschritt_)
        return;
    const auto jetzt = uhr_();
    if (jetzt - beginn_ < Geduld || jetzt - gezeigt_ < Takt)
        return;
    gezeigt_ = jetzt;
    const double sekunden = std::chrono::duration<double>(jetzt - beginn_).count();
    std::string zeile = "solarzelle-cli: " + Gruppiert(zeilen_) + " Zeilen, " +
                        Gruppiert(static_cast<std::size_t>(static_cast<double>(zeilen_) / sekunden)) +
                        " Zeilen/s";
    // A shorter line covers the end of the longer one before it.
    const std::size_t breite = zeile.size();
    if (breite < breite_)
        zeile.append(breite_ - breite, ' ');
    breite_ = std::max(breite_, breite);
    fehler_ << '\r' << zeile << std::flush;
}

void Meldungen::Still() {
    if (breite_ == 0)
        return;
    fehler_ << '\r';
    for (std::size_t i = 0; i < breite_; ++i)
        fehler_ << ' ';
    fehler_ << '\r' << std::flush;
    breite_ = 0;
}

void Meldungen::Schluss() {
    Still();
    if (const std::size_t rest = unlesbar_ - std::min(unlesbar_, Einzeln); rest > 0)
        Melde("… und " + Gruppiert(rest) +
              (rest == 1 ? " weitere unlesbare Zeile" : " weitere unlesbare Zeilen"));
}

} // namespace solar
