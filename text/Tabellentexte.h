// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's texts: numbers that read back exactly, text from outside made safe to show, CSV fields
// a spreadsheet cannot run, and the width of a table's cells.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The shortest digits that read back to x, with the chosen decimal separator.
std::string KuerzesteZahl(double x, std::string_view trenner);

// Display width of UTF-8 text: one column per code point.
std::size_t Spaltenbreite(std::string_view text);

// Text from outside as it may be shown: well-formed UTF-8, every control character (C0, DEL and C1) as
// \xHH and every bidirectional mark, embedding, override or isolate as \uHHHH, so that nothing typed can
// move a terminal's cursor, end a CSV row or turn the order of what is shown. A backslash is doubled, so
// that a typed "\x1b" and the escape character read differently.
std::string Lesbar(std::string_view text);

// A CSV field: shown as Lesbar shows it, a formula kept as text by a leading "'" (the usual defence of
// CSV files), and quoted where RFC 4180 needs it. The escapes leave no line break to quote.
std::string CsvFeld(std::string_view roh);

} // namespace text
