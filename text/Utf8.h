// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Well-formed UTF-8, for the window description's strings and the calculator's echo of typed text.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The length of the well-formed UTF-8 sequence that starts at s[i], or 0 where none does: a stray
// continuation byte, an overlong form, a surrogate, anything beyond U+10FFFF, or a cut-off sequence.
std::size_t Utf8Folge(std::string_view s, std::size_t i);

bool IstUtf8(std::string_view s);

// The text with every byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string GueltigesUtf8(std::string_view s);

// The code point of one well-formed sequence, as Utf8Folge measures it.
char32_t Utf8Wert(std::string_view folge);

// The first `zeichen` characters of s, a byte outside any well-formed sequence counting as one.
std::string_view Utf8Anfang(std::string_view s, std::size_t zeichen);

} // namespace text
