// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: the README's screenshot of the browser edition in chromium (docs/browser.png), after the
// same actions as the desktop's docs/fenster.png.   node bildschirmfoto.mjs [FILE]
import { starteServer, starteBrowser, oeffne, schliesse, taste, tippe } from './seite.mjs';

const ziel = process.argv[2] ?? '../../docs/browser.png';
const { server, adresse } = await starteServer();
const browser = await starteBrowser();
const page = await oeffne(browser, adresse + 'solarzelle.html');
await page.setViewportSize({ width: 700, height: 660 });
await taste(page, 'ArrowLeft', 12);
await tippe(page, '2');
await page.evaluate(() => { document.activeElement.blur(); });
await taste(page, 'ArrowLeft', 7);
await page.evaluate(() => { document.activeElement.blur(); });
await page.screenshot({ path: ziel });
await schliesse(page);
await browser.close();
server.close();
