// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's decimal separator, for the window and the calculator alike: from the language the
// environment or a browser names, without the C library's generated locales.

#include <functional>
#include <string>
#include <string_view>

namespace text {

// "," or "." for a language tag: a POSIX locale name ("de_DE.UTF-8", "de_CH@euro", "C", "POSIX") or a
// language tag as browsers give it ("de-AT", "pt-BR", "zh-Hans-CN"). Unknown or empty tags give ".".
std::string DezimaltrennerFuerSprache(std::string_view tag);

// Looks an environment variable up; null when it is not set.
using Umgebungsleser = std::function<const char*(const char* name)>;

// The separator of the locale the environment names for numbers: LC_ALL, else LC_NUMERIC, else LANG,
// empty values skipped, as POSIX orders them.
std::string DezimaltrennerDerUmgebung(const Umgebungsleser& lies);
// The same for this process's environment.
std::string DezimaltrennerDerUmgebung();

} // namespace text
