// SPDX-License-Identifier: GPL-3.0-or-later
// Appended to the test page's script (--post-js), where Module is in scope: the hooks of
// WebTesthaken.cpp for the browser tests, which reach them as window.solarModul.
Module['solarTestFehler'] = function() { Module['_solar_testfehler'](); };
Module['solarOhneSchrift'] = function(ja) { Module['_solar_ohne_schrift'](ja ? 1 : 0); };
window.solarModul = Module;
