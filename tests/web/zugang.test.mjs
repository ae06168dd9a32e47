// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility of the page in chromium, checked by axe-core in the states a user meets: the start, the
// help open, the error box open. Only serious and critical findings count, less the documented exceptions.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { starteBrowser, oeffne, schliesse } from './seite.mjs';
import { pruefeZugang, zeilen, ausnahmen, zustaende, farbzustand, alleFarben, textAufLeinwand } from './zugang.mjs';
import { starteServer } from './webserver.mjs';

let web, adresse, browser;
const seite = () => adresse + 'solarzelle.html';
const testSeite = () => adresse + 'solarzelle_test.html';

before(async () => {
  web = await starteServer();
  adresse = web.adresse;
  browser = await starteBrowser();
});

after(async () => {
  await browser?.close();
  await web?.stopp();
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

// The narrow layout of a phone held upright: each state, and every page of the help, whose text scrolls
// there.
for (const [name, hin, istDa, mitHaken] of zustaende) {
  test(`no serious or critical accessibility finding on a phone, ${name}`, async () => {
    const page = await oeffne(browser, mitHaken ? testSeite() : seite(),
                              { breite: 390, hoehe: 844, skalierung: 3, touch: true });
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('schmal')));
    await hin(page);
    assert.ok(await page.evaluate(istDa), `the page is not ${name}`);
    assert.deepEqual(zeilen(await pruefeZugang(page)), []);
    if (await page.evaluate(() => !document.getElementById('TabControl_Hilfe').hidden)) {
      for (let i = 2; i <= 5; ++i) {
        await page.click(`#TabControl_Hilfe [role="tab"]:nth-child(${i})`);
        assert.deepEqual(zeilen(await pruefeZugang(page)), [], `help page ${i}`);
      }
    }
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

// Where the user asks for more contrast the olive captions reach 4.5:1 too: no exception applies then.
for (const [name, hin, istDa, mitHaken] of zustaende) {
  test(`with more contrast asked for, no serious or critical finding ${name}, colour contrast included`, async () => {
    const page = await oeffne(browser, mitHaken ? testSeite() : seite());
    await page.emulateMedia({ contrast: 'more' });
    await hin(page);
    assert.ok(await page.evaluate(istDa), `the page is not ${name}`);
    assert.deepEqual(await page.evaluate(farbzustand),
                     { mehrKontrast: true, systemfarben: false, oliv: ['rgb(88, 88, 0)', 'rgb(88, 88, 0)'] });
    assert.deepEqual(zeilen(await pruefeZugang(page, { erlaubt: [] })), []);
    await schliesse(page);
  });
}

test('more contrast darkens the two olive captions and changes no other colour', async () => {
  const page = await oeffne(browser, seite());
  const normal = await page.evaluate(alleFarben);
  assert.deepEqual(await page.evaluate(farbzustand),
                   { mehrKontrast: false, systemfarben: false, oliv: ['rgb(128, 128, 0)', 'rgb(128, 128, 0)'] });
  await page.emulateMedia({ contrast: 'more' });
  const mehr = await page.evaluate(alleFarben);
  assert.deepEqual(Object.keys(mehr), Object.keys(normal));
  const anders = Object.fromEntries(Object.keys(normal).filter((k) => mehr[k] !== normal[k])
    .map((k) => [k, [normal[k], mehr[k]]]));
  // Their text, and the border and outline colours that follow it.
  const wechsel = (k) => [normal[k], normal[k].replaceAll('rgb(128, 128, 0)', 'rgb(88, 88, 0)')];
  assert.deepEqual(anders, { '#Label2': wechsel('#Label2'), 'label[for="LabeledEdit_R"]': wechsel('label[for="LabeledEdit_R"]') });
  await schliesse(page);
});

// The system's colours replace the page's but not the canvases' pixels, in a light scheme and a dark one.
// axe's contrast rule is left to textAufLeinwand here: it takes the text colour from -webkit-text-fill-color,
// which chromium leaves at the page's colour, not the system colour it paints.
for (const schema of ['light', 'dark']) {
  for (const [name, hin, istDa, mitHaken] of zustaende) {
    test(`with the system's colours (${schema}) ${name}: no text on a canvas's pixels, no serious or critical finding`, async () => {
      const page = await oeffne(browser, mitHaken ? testSeite() : seite());
      await page.emulateMedia({ forcedColors: 'active', colorScheme: schema });
      await hin(page);
      assert.ok(await page.evaluate(istDa), `the page is not ${name}`);
      assert.equal((await page.evaluate(farbzustand)).systemfarben, true);
      assert.deepEqual(await page.evaluate(textAufLeinwand), []);
      assert.deepEqual(zeilen(await pruefeZugang(page, { erlaubt: [], ohne: ['color-contrast'] })), []);
      await schliesse(page);
    });
  }
}
