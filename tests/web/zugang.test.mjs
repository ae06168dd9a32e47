// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility of the page in chromium, checked by axe-core in the states a user meets: the start, the
// help open, the error box open. Only serious and critical findings count, less the documented exceptions.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { starteServer, starteBrowser, oeffne, schliesse } from './seite.mjs';
import { pruefeZugang, zeilen, ausnahmen, zustaende } from './zugang.mjs';

let server, adresse, browser;
const seite = () => adresse + 'solarzelle.html';
const testSeite = () => adresse + 'solarzelle_test.html';

before(async () => {
  ({ server, adresse } = await starteServer());
  browser = await starteBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

for (const [name, hin, istDa, mitHaken] of zustaende) {
  test(`no serious or critical accessibility finding ${name}`, async () => {
    const page = await oeffne(browser, mitHaken ? testSeite() : seite());
    await hin(page);
    assert.ok(await page.evaluate(istDa), `the page is not ${name}`);
    const befunde = await pruefeZugang(page);
    assert.deepEqual(zeilen(befunde), []);
    await schliesse(page);
  });
}

test('each exception still covers a finding; planted faults are found, the exception only at its own cause', async () => {
  const page = await oeffne(browser, seite());
  const alle = await pruefeZugang(page, { erlaubt: [] });
  for (const a of ausnahmen)
    assert.ok(alle.some((v) => v.regel === a.regel && v.ziel === a.ziel && (!a.wenn || a.wenn.test(v.warum))),
              `the exception ${a.regel} at ${a.ziel} covers nothing any more`);
  const ausnahme = ausnahmen.find((a) => a.regel === 'color-contrast');
  assert.ok(ausnahme, 'no colour exception to try');
  const stelle = ausnahme.ziel;
  await page.evaluate((stelle) => {
    const bild = document.createElement('img');
    bild.id = 'gepflanzt';
    bild.src = 'data:,';
    document.getElementById('fenster').appendChild(bild);
    // Paler still than the program's own colour: no longer the cause the exception names.
    document.querySelector(stelle).style.color = '#a8c8a8';
  }, stelle);
  const treffer = (await pruefeZugang(page)).map((v) => `${v.regel} ${v.ziel}`);
  assert.ok(treffer.includes('image-alt #gepflanzt'), treffer.join('\n'));
  assert.ok(treffer.includes(`color-contrast ${stelle}`), treffer.join('\n'));
  await page.context().close();
});
