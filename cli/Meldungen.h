// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run of the calculator writes to standard error: its messages, made safe to show, the first
// hundred unreadable texts one by one and then only their count, and, on a terminal, a line that shows
// how far a long run has come.

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string_view>

namespace solar {

using Uhr = std::function<std::chrono::steady_clock::time_point()>;

class Meldungen {
public:
    // How many unreadable texts are reported one by one.
    static constexpr std::size_t Einzeln = 100;

    // Without an uhr, the steady clock.
    Meldungen(std::ostream& fehler, Uhr uhr);

    // One line, "solarzelle-cli: " and the message as Lesbar shows it.
    void Melde(std::string_view meldung);

    // A message about an unreadable text: one of the first Einzeln, or counted for Schluss.
    void Unlesbar(std::string_view meldung);

    // Whether the progress line may be shown; it is only once the run has taken a second.
    void ZeigeFortschritt(bool an) { fortschritt_ = an; }

    // One more row computed.
    void Zeile();

    // Clears the progress line, so that other text can go where it stood. Allocates nothing.
    void Still();

    // Clears the progress line and says how many unreadable texts were not reported.
    void Schluss();

private:
    std::ostream& fehler_;
    Uhr uhr_;
    std::chrono::steady_clock::time_point beginn_;
    std::chrono::steady_clock::time_point gezeigt_;
    bool fortschritt_ = false;
    std::size_t zeilen_ = 0;
    std::size_t unlesbar_ = 0;
    std::size_t breite_ = 0; // of the progress line on the terminal; 0: none shown
};

} // namespace solar
