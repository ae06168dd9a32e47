// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Firefox for a user who asks for more contrast, and for users whose system colours replace
// the page's, a light set and a dark one: each in a Firefox of its own, set up as that user's would be,
// in every state of zustaende. No serious or critical finding, colour contrast included.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { starteFirefox, mitSeiteIn, geduld } from './firefox.mjs';
import { pruefeZugang, zeilen, zustaende, farbzustand, textAufLeinwand } from './zugang.mjs';
import { starteServer } from './webserver.mjs';

let web, adresse;
const lange = { timeout: geduld };

before(async () => {
  web = await starteServer();
  adresse = web.adresse;
});

after(() => web?.stopp());

// Firefox's settings, and what the page must see of them. ui.useAccessibilityTheme is what the desktop's
// high-contrast theme sets; document_color_use 2 has Firefox's colours replace every page's.
const systemfarben = { 'browser.display.document_color_use': 2 };
const einstellungen = [
  ['more contrast asked for', { 'ui.useAccessibilityTheme': 1 },
   { mehrKontrast: true, systemfarben: false, oliv: ['rgb(88, 88, 0)', 'rgb(88, 88, 0)'] }],
  ['the system colours, light', systemfarben, { mehrKontrast: true, systemfarben: true, oliv: ['rgb(0, 0, 0)', 'rgb(0, 0, 0)'] }],
  ['the system colours, white on black', {
    ...systemfarben, 'browser.display.use_system_colors': false,
    'browser.display.foreground_color': '#ffffff', 'browser.display.background_color': '#000000',
  }, { mehrKontrast: true, systemfarben: true, oliv: ['rgb(255, 255, 255)', 'rgb(255, 255, 255)'] }],
];

for (const [wie, prefs, soll] of einstellungen) {
  test(`Firefox with ${wie}: no serious or critical finding in any state, colour contrast included`, lange, async () => {
    const firefox = await starteFirefox({ prefs });
    try {
      for (const [name, hin, istDa, mitHaken] of zustaende) {
        await mitSeiteIn(firefox, adresse + (mitHaken ? 'solarzelle_test.html' : 'solarzelle.html'), async (page) => {
          await hin(page);
          assert.ok(await page.evaluate(istDa), `the page is not ${name}`);
          assert.deepEqual(await page.evaluate(farbzustand), soll, name);
          // The canvases keep their pixels whatever the colours: no text may rest on them then.
          if (soll.systemfarben)
            assert.deepEqual(await page.evaluate(textAufLeinwand), [], name);
          assert.deepEqual(zeilen(await pruefeZugang(page, { erlaubt: [] })), [], name);
        });
      }
    } finally {
      try {
        await firefox.close();
      } catch {
        firefox.process()?.kill('SIGKILL');
      }
    }
  });
}
