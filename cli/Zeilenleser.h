// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of a list of loads, read in blocks without ever holding more of a line than a load can need: a
// file of one endless line (a device such as /dev/zero, a binary file given by mistake) is read in
// bounded memory and given up after a bounded stretch.

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <vector>

namespace solar {

// The longest line a list may hold, without its line end; a longer one is unreadable.
inline constexpr std::size_t Zeilengrenze = 4096;

// How far into a line its end is looked for; beyond that, the source holds no list of loads and is read
// no further.
inline constexpr std::size_t Abbruchgrenze = std::size_t{64} << 20;

enum class Zeilenart {
    Zeile,    // a line up to Zeilengrenze bytes
    ZuLang,   // a longer one: its first Zeilengrenze + 1 bytes, the rest read past
    OhneEnde, // a longer one without an end within Abbruchgrenze bytes; nothing after it is read
    Ende      // no more lines
};

class Zeilenleser {
public:
    explicit Zeilenleser(std::streambuf& quelle);

    // The next line, without its LF (a CR before it stays). wartet is called before a read that may
    // wait for the writer of a pipe.
    Zeilenart Lies(std::string& zeile, const std::function<void()>& wartet);

private:
    // Takes what the source has ready, waiting only where it has nothing; false at its end.
    bool Fuelle(const std::function<void()>& wartet);

    std::streambuf& quelle_;
    std::vector<char> puffer_;
    std::size_t anfang_ = 0;
    std::size_t ende_ = 0;
    bool aufgegeben_ = false;
};

} // namespace solar
