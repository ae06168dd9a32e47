// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding a double to decimals, as the data fields and the maximum-power check need it.

namespace numerik {

// round(x * 10^k) / 10^k: the product in extended precision, rounded straight to an integer (ties to
// even), the quotient stored as a double. So the double just below 0.615 gives 0.61.
double Runde(double x, int k);

} // namespace numerik
