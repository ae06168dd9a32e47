// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: the README's screenshot of the browser edition in chromium (docs/browser.png), after the
// same actions as the desktop's docs/fenster.png, and one of each help page beside it
// (browser_hilfe_<tab>.png), and the same actions on a phone held upright (browser_telefon.png).
//   node bildschirmfoto.mjs [FILE]
import { dirname, join } from 'node:path';
import { starteBrowser, oeffne, schliesse, taste, tippe } from './seite.mjs';
import { starteServer } from './webserver.mjs';

const ziel = process.argv[2] ?? '../../docs/browser.png';
const web = await starteServer();
const adresse = web.adresse;
const browser = await starteBrowser();
const page = await oeffne(browser, adresse + 'solarzelle.html');
await page.setViewportSize({ width: 700, height: 660 });
await taste(page, 'ArrowLeft', 12);
await tippe(page, '2');
await page.evaluate(() => { document.activeElement.blur(); });
await taste(page, 'ArrowLeft', 7);
await page.evaluate(() => { document.activeElement.blur(); });
await page.screenshot({ path: ziel });
await page.click('#BitBtn_Hilfe');
const reiter = await page.$$eval('#TabControl_Hilfe [role="tab"]', (alle) => alle.map((r) => r.textContent));
for (let i = 0; i < reiter.length; ++i) {
  await page.click(`#TabControl_Hilfe [role="tab"]:nth-child(${i + 1})`);
  await page.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig))));
  await page.screenshot({ path: join(dirname(ziel), `browser_hilfe_${reiter[i].toLowerCase()}.png`) });
}
await schliesse(page);

const telefon = await oeffne(browser, adresse + 'solarzelle.html', { breite: 390, hoehe: 844, skalierung: 2, touch: true });
await taste(telefon, 'ArrowLeft', 12);
await tippe(telefon, '2');
await telefon.evaluate(() => { document.activeElement.blur(); });
await taste(telefon, 'ArrowLeft', 7);
await telefon.evaluate(() => { document.activeElement.blur(); });
await telefon.screenshot({ path: join(dirname(ziel), 'browser_telefon.png'), fullPage: true });
await schliesse(telefon);
await browser.close();
await web.stopp();
