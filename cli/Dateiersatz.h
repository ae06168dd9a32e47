// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written whole or not at all, for the calculator's figures.

#include <string>
#include <string_view>

namespace solar {

// Writes `inhalt` to a new file beside `pfad` and gives it that name only once it is complete and on the
// disk: an old file is kept or replaced whole, and a failure leaves nothing behind. The old file's
// permissions are kept; a read-only file is not replaced. Where `pfad` is a symbolic link, the file it
// points to is replaced. A device or a pipe (/dev/stdout) cannot be replaced and is written directly.
// Returns the system's reason of the failure, empty on success.
std::string ErsetzeDatei(const std::string& pfad, std::string_view inhalt);

} // namespace solar
