// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in a real browser, through its real controls, against what the desktop window
// shows after the same actions.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { statSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  starteBrowser, oeffne, schliesse, referenz, felder, taste, stufe, tippe, leinwand,
  gezeichnet, median,
} from './seite.mjs';
import { starteServer, seitenOrdner } from './webserver.mjs';

let web, adresse, browser;
const seite = () => adresse + 'solarzelle.html';
// The same program with the tests' hooks, for what no user action does.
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

test('start state: the desktop fields, level 1, the track bar at 30 with its tooltip and the focus', async () => {
  const ref = referenz('felder.json');
  const page = await oeffne(browser, seite());
  assert.equal(await page.title(), 'Kennlinien einer Solarzelle');
  assert.deepEqual(await felder(page), ref.start);
  const zustand = await page.evaluate(() => {
    const s = document.getElementById('TrackBar_Last');
    const radios = [...document.querySelectorAll('#RadioGroup_Beleuchtung input')];
    return {
      wert: s.value, min: s.min, max: s.max, hinweis: s.title, fokus: document.activeElement.id,
      stufen: radios.map((r) => r.checked), namen: radios.map((r) => r.getAttribute('aria-label')),
      nurLesen: ['UL', 'Ik', 'MPP', 'U', 'I', 'P', 'R'].map((k) => document.getElementById('LabeledEdit_' + k).readOnly),
      hilfe: document.getElementById('TabControl_Hilfe').hidden,
      label: document.querySelector('label[for="LabeledEdit_R"]').textContent,
      feldNamen: ['UL', 'U', 'R'].map((k) => document.getElementById('LabeledEdit_' + k).getAttribute('aria-label')),
      schieber: [s.getAttribute('aria-label'), s.getAttribute('aria-description'), s.getAttribute('aria-valuetext')],
      glyphen: ['Beenden', 'Neu', 'Schaltplan', 'Hilfe'].map((k) => {
        const c = document.querySelector(`#BitBtn_${k} .glyphe canvas`);
        return c ? [c.width, c.height] : null;
      }),
    };
  });
  assert.deepEqual(zustand, {
    wert: '30', min: '1', max: '30', hinweis: 'Last verändern', fokus: 'TrackBar_Last',
    stufen: [true, false, false, false, false, false],
    namen: [1, 2, 3, 4, 5, 6].map((n) => 'Beleuchtungsstärke ' + n),
    nurLesen: [true, true, true, false, false, true, false], hilfe: true, label: 'R in Ohm',
    feldNamen: ['UL in V', 'U in V', 'R in Ohm'], schieber: ['Last', 'Last verändern', 'unendlich'],
    glyphen: [[32, 32], [32, 32], [32, 32], [32, 32]],
  });
  await schliesse(page);
});

test('level 1 by keyboard through the track bar: every field as on the desktop', async () => {
  const ref = referenz('felder.json');
  const page = await oeffne(browser, seite());
  for (const zeile of ref.stufe1) {
    await taste(page, 'ArrowLeft');
    assert.equal(await page.inputValue('#TrackBar_Last'), String(zeile.position));
    assert.deepEqual(await felder(page), zeile.felder, `position ${zeile.position}`);
  }
  // A screen reader hears the operating point from the diagram, and the track bar's load.
  const f = ref.stufe1.at(-1).felder;
  assert.equal(await page.getAttribute('#Panel_Graph > canvas', 'aria-description'),
               `R ${f.R} Ohm: U ${f.U} Volt, I ${f.I} Ampere, P ${f.P} Watt`);
  assert.equal(await page.getAttribute('#TrackBar_Last', 'aria-valuetext'), `${f.R} Ohm`);
  // The other keys step as the desktop's slider does.
  for (const [name, soll] of [['End', '30'], ['PageDown', '28'], ['ArrowDown', '27'], ['PageUp', '29'],
                              ['ArrowUp', '30'], ['ArrowRight', '30'], ['Home', '1']]) {
    await taste(page, name);
    assert.equal(await page.inputValue('#TrackBar_Last'), soll, name);
  }
  await schliesse(page);
});

test('every level: its start values and the MPP field along the whole sweep', async () => {
  const ref = referenz('felder.json');
  const page = await oeffne(browser, seite());
  for (const s of ref.stufen) {
    await stufe(page, s.stufe);
    await taste(page, 'End');
    assert.deepEqual(await felder(page), s.start, `level ${s.stufe}`);
    const mpp = [];
    for (let i = 0; i < 29; ++i) {
      await taste(page, 'ArrowLeft');
      mpp.push(await page.inputValue('#LabeledEdit_MPP'));
    }
    assert.deepEqual(mpp, s.mpp, `level ${s.stufe}`);
  }
  await schliesse(page);
});

test('typed loads, the unreadable, negative and tiniest among them, as on the desktop', async () => {
  const ref = referenz('felder.json');
  const page = await oeffne(browser, seite());
  for (const f of ref.getippt) {
    await tippe(page, f.text);
    assert.deepEqual(await felder(page), f.felder, JSON.stringify(f.text));
  }
  await schliesse(page);
});

test('the diagram panel equals the desktop panel after the same actions, pixel for pixel', async () => {
  const bild = referenz('bild.json');
  const folge = async (page) => {
    await taste(page, 'ArrowLeft', 12);
    await stufe(page, 3);
    await tippe(page, '2,5');
    await page.click('#BitBtn_Schaltplan');
    await gezeichnet(page);
    await page.click('#Panel_Graph > canvas', { position: { x: 330, y: 95 } });
    await gezeichnet(page);
    await page.keyboard.press('Alt+d');
    await gezeichnet(page);
    await tippe(page, '0,6');
    await taste(page, 'ArrowLeft', 2);
    assert.deepEqual(await felder(page), bild.felder);
  };
  const unterschiede = (ist, soll, ausser) => {
    const liste = [];
    for (let y = 0; y < bild.hoehe; ++y)
      for (let x = 0; x < bild.breite; ++x) {
        if (ausser.some(([l, t, b, h]) => x >= l && x < l + b && y >= t && y < t + h))
          continue;
        const i = 4 * (y * bild.breite + x);
        if (ist.readUInt32BE(i) !== soll.readUInt32BE(i))
          liste.push(`(${x},${y}) ${ist.readUInt32BE(i).toString(16)} != ${soll.readUInt32BE(i).toString(16)}`);
      }
    return liste;
  };

  // With glyphs: everything outside the six labels' boxes.
  let page = await oeffne(browser, seite());
  await folge(page);
  const mit = await leinwand(page);
  assert.equal(mit.length, 4 * bild.breite * bild.hoehe);
  assert.deepEqual(unterschiede(mit, referenz('panel.rgba'), bild.beschriftungen).slice(0, 20), []);
  // The labels do carry glyphs in the label colour's neighbourhood, not just their background.
  const [l, t, b, h] = bild.beschriftungen[0];
  let dunkel = 0;
  for (let y = t; y < t + h; ++y)
    for (let x = l; x < l + b; ++x)
      dunkel += mit[4 * (y * bild.breite + x) + 2] > 0x60 && mit[4 * (y * bild.breite + x)] < 0x60 ? 1 : 0;
  assert.ok(dunkel > 5, 'no glyph pixels in the label "U/V"');
  await schliesse(page);

  // Without glyphs: every pixel, the label boxes included.
  page = await oeffne(browser, testSeite());
  await page.evaluate(() => window.solarModul.solarOhneSchrift(true));
  await gezeichnet(page);
  await folge(page);
  assert.deepEqual(unterschiede(await leinwand(page), referenz('panel-ohne-schrift.rgba'), []).slice(0, 20), []);
  await schliesse(page);
});

// On a screen of 2 device pixels per pixel the program draws the panel twice as large: what has no slant
// is the picture at 1 enlarged, block for block, but the load line is drawn anew, 2 pixels wide in steps
// of one, not as blocks. The labels' glyphs are left out, as in the comparison with the desktop.
test('on a dense screen the diagram is drawn at its density: only the slanted load line differs from blocks',
     async () => {
  const nach = async (skalierung) => {
    const page = await oeffne(browser, testSeite(), { skalierung });
    await page.evaluate(() => window.solarModul.solarOhneSchrift(true));
    await gezeichnet(page);
    await tippe(page, '2,5');
    await page.waitForFunction((n) => document.querySelector('#Panel_Graph > canvas').width === 451 * n, skalierung);
    await gezeichnet(page);
    const c = await leinwand(page);
    await schliesse(page);
    return c;
  };
  const einfach = await nach(1);
  const doppelt = await nach(2);
  assert.equal(doppelt.length, 4 * 902 * 882);
  // A typed load's line is drawn with the pen the window has then, black here; the track bar's are olive.
  const linie = (b, i) => b.readUInt32BE(i) === 0x000000ff || b.readUInt32BE(i) === 0x808000ff;
  let anders = 0;
  const abseits = [];
  for (let y = 0; y < 882; ++y)
    for (let x = 0; x < 902; ++x) {
      const i = 4 * (y * 902 + x), j = 4 * ((y >> 1) * 451 + (x >> 1));
      if (doppelt.readUInt32BE(i) === einfach.readUInt32BE(j))
        continue;
      ++anders;
      if (!linie(doppelt, i) && !linie(einfach, j))
        abseits.push(`(${x},${y}) ${doppelt.readUInt32BE(i).toString(16)} ${einfach.readUInt32BE(j).toString(16)}`);
    }
  assert.deepEqual(abseits.slice(0, 20), [], 'pixels differ where neither picture has a line');
  assert.ok(anders > 100, `only ${anders} pixels differ: the load line is enlarged, not drawn anew`);
});

test('"Diagramm Neu" by its access key erases what was drawn', async () => {
  const page = await oeffne(browser, seite());
  const leer = await leinwand(page);
  const knopf = await page.evaluate(() => {
    const k = document.getElementById('BitBtn_Neu');
    return { taste: k.accessKey, text: k.textContent, unterstrichen: k.querySelector('u')?.textContent };
  });
  assert.deepEqual(knopf, { taste: 'd', text: 'Diagramm Neu', unterstrichen: 'D' });
  await taste(page, 'ArrowLeft', 5);
  assert.notDeepEqual(await leinwand(page), leer);
  await page.keyboard.press('Alt+d');
  await gezeichnet(page);
  assert.deepEqual(await leinwand(page), leer);
  await schliesse(page);
});

test('the circuit picture: shown by its button, hidden by the button or by a click on it', async () => {
  const page = await oeffne(browser, seite());
  const vorher = await leinwand(page);
  const schwarzImBild = (bytes) => {
    let n = 0;
    for (let y = 20; y < 170; ++y)
      for (let x = 230; x < 430; ++x)
        n += bytes.readUInt32BE(4 * (y * 451 + x)) === 0x000000ff ? 1 : 0;
    return n;
  };
  for (const verbergen of [() => page.click('#BitBtn_Schaltplan'),
                           () => page.click('#Panel_Graph > canvas', { position: { x: 330, y: 95 } })]) {
    await page.click('#BitBtn_Schaltplan');
    await gezeichnet(page);
    const mitBild = await leinwand(page);
    assert.ok(schwarzImBild(mitBild) > schwarzImBild(vorher) + 200, 'the picture did not appear');
    await verbergen();
    await gezeichnet(page);
    assert.deepEqual(await leinwand(page), vorher);
  }
  await schliesse(page);
});

test('the help pages: tabs with their roles, the chosen page, closing and opening again', async () => {
  const page = await oeffne(browser, seite());
  const tabs = () => page.evaluate(() => ({
    sichtbar: !document.getElementById('TabControl_Hilfe').hidden,
    knopf: document.getElementById('BitBtn_Hilfe').textContent,
    reiter: [...document.querySelectorAll('#TabControl_Hilfe [role="tab"]')].map((r) => r.textContent),
    gewaehlt: [...document.querySelectorAll('#TabControl_Hilfe [role="tab"]')]
      .findIndex((r) => r.getAttribute('aria-selected') === 'true'),
  }));
  await page.click('#BitBtn_Hilfe');
  await gezeichnet(page);
  assert.deepEqual(await tabs(), { sichtbar: true, knopf: 'Diagramm', gewaehlt: 0,
    reiter: ['Generatortyp', 'Daten', 'Schaltplan', 'Diagramm', 'Programm'] });
  const ohneBild = await leinwand(page, 'TabControl_Hilfe');
  await page.click('#TabControl_Hilfe [role="tab"]:nth-child(3)');
  await gezeichnet(page);
  assert.equal((await tabs()).gewaehlt, 2);
  const mitBild = await leinwand(page, 'TabControl_Hilfe');
  assert.notDeepEqual(mitBild, ohneBild, 'the page "Schaltplan" shows no picture');
  // Arrow keys move along the tabs, as the desktop's tab bar does.
  await page.keyboard.press('ArrowRight');
  await gezeichnet(page);
  assert.equal((await tabs()).gewaehlt, 3);
  assert.deepEqual(await leinwand(page, 'TabControl_Hilfe'), ohneBild);
  await page.click('#BitBtn_Hilfe');
  assert.deepEqual(await tabs(), { sichtbar: false, knopf: 'Hilfe', gewaehlt: 3,
    reiter: ['Generatortyp', 'Daten', 'Schaltplan', 'Diagramm', 'Programm'] });
  await page.click('#BitBtn_Hilfe');
  await gezeichnet(page);
  assert.equal((await tabs()).gewaehlt, 0);
  await schliesse(page);
});

test('the help pages are text in the tab panel, the level table as the fields show the levels', async () => {
  const page = await oeffne(browser, seite());
  // UL and Ik of each level as the window's fields show them.
  const stufen = [];
  for (let n = 1; n <= 6; ++n) {
    await stufe(page, n);
    const f = await felder(page);
    stufen.push([f.UL, f.Ik]);
  }
  await page.click('#BitBtn_Hilfe');
  const blatt = (i) => page.evaluate(async (i) => {
    document.querySelectorAll('#TabControl_Hilfe [role="tab"]')[i].click();
    const p = document.querySelector('#TabControl_Hilfe [role="tabpanel"]');
    const gewaehlt = document.querySelector('#TabControl_Hilfe [aria-selected="true"]');
    const r = p.getBoundingClientRect(), t = document.getElementById('TabControl_Hilfe').getBoundingClientRect();
    // Inside the page's width, and its height where it does not scroll; a page that scrolls is a stop of
    // the Tab order and holds its text within what it scrolls through.
    const rollt = p.scrollHeight > p.clientHeight + 1;
    const unten = rollt ? r.top + p.scrollHeight : r.bottom;
    const innen = [...p.querySelectorAll('*')].every((k) => {
      const q = k.getBoundingClientRect();
      return !q.width || (q.left >= r.left - 0.5 && q.right <= r.left + p.clientWidth + 0.5 && q.top >= r.top - 0.5 && q.bottom <= unten + 0.5);
    }) && p.scrollWidth <= p.clientWidth + 1;
    return {
      text: p.textContent.replace(/\u00a0/g, ' '), benannt: p.getAttribute('aria-labelledby') === gewaehlt.id, innen,
      rollt, stopp: p.tabIndex === 0,
      ort: [r.left - t.left, r.top - t.top, r.width, r.height],
      tabelle: [...p.querySelectorAll('tr')].map((z) => [...z.cells].map((c) => c.textContent)),
      schrift: getComputedStyle(p.firstElementChild).fontFamily,
      kopf: p.querySelector('h2') && getComputedStyle(p.querySelector('h2')).color,
    };
  }, i);
  // Each page: words it must hold, inside the page area, named by its tab.
  const woerter = [
    ['Generator', '0,04 V', 'Eindiodenmodell'],
    ['unendlich', 'Fehler !', 'Du Idiot !', 'Möglich !', 'Ω'],
    ['Schaltplan: Ein Generator', 'Spannungsmesser'],
    ['0,5 A', '0,2 V', 'U = R · I', 'Diagramm Neu'],
    ['Alt+D', 'Alt+B', 'Esc', 'Version', 'GNU General Public License'],
  ];
  const seiten = [];
  for (let i = 0; i < woerter.length; ++i) {
    const b = await blatt(i);
    seiten.push(b);
    for (const w of woerter[i])
      assert.ok(b.text.includes(w), `page ${i} without "${w}": ${b.text}`);
    assert.ok(b.benannt, `page ${i} not named by its tab`);
    assert.ok(b.innen, `page ${i} runs out of its area`);
    assert.equal(b.stopp, b.rollt, `page ${i}: a stop of the Tab order exactly where it scrolls`);
    assert.deepEqual(b.ort.map(Math.round), [10, 40, 411, 371]);
    assert.match(b.schrift, /Liberation Sans/);
  }
  assert.equal(seiten[0].kopf, 'rgb(0, 0, 128)', 'headings navy as the tabs');
  // The version the window's credit line shows.
  const version = await page.evaluate(() => document.getElementById('Label5').textContent.replace(/^.*Version /, ''));
  assert.ok(seiten[4].text.includes('Version ' + version), seiten[4].text);
  const tabelle = seiten[0].tabelle;
  assert.deepEqual(tabelle[0], ['Stufe', '1', '2', '3', '4', '5', '6']);
  assert.deepEqual(tabelle[1].slice(1), stufen.map((s) => s[0]));
  assert.deepEqual(tabelle[2].slice(1), stufen.map((s) => s[1]));
  // The page's words can be selected and copied.
  const gewaehlt = await page.evaluate(() => {
    const p = document.querySelector('#TabControl_Hilfe [role="tabpanel"]');
    getSelection().selectAllChildren(p);
    return getSelection().toString();
  });
  assert.match(gewaehlt, /GNU General Public License/);
  // A page that scrolls goes to its end and back to its top by the keys, once it has the focus.
  await page.click('#TabControl_Hilfe [role="tab"]:nth-child(1)');
  await page.focus('#TabControl_Hilfe .blatt');
  await page.keyboard.press('End');
  await page.waitForFunction(() => {
    const b = document.querySelector('#TabControl_Hilfe .blatt');
    return b.scrollTop > 0 && b.scrollTop + b.clientHeight >= b.scrollHeight - 1;
  });
  await page.keyboard.press('Home');
  await page.waitForFunction(() => document.querySelector('#TabControl_Hilfe .blatt').scrollTop === 0);
  await schliesse(page);
});

test('the tab order of the window, forwards and backwards, help shown or not, is the order of the document', async () => {
  const page = await oeffne(browser, seite());
  const fenster = ['TrackBar_Last', 'RadioGroup_Beleuchtung', 'LabeledEdit_UL', 'LabeledEdit_Ik', 'LabeledEdit_MPP',
                   'BitBtn_Beenden', 'BitBtn_Neu', 'BitBtn_Schaltplan', 'LabeledEdit_U', 'LabeledEdit_I',
                   'LabeledEdit_P', 'LabeledEdit_R', 'BitBtn_Hilfe'];
  const wo = () => page.evaluate(() => {
    const a = document.activeElement;
    return a.type === 'radio' ? a.closest('[role="radiogroup"]').id
      : a.getAttribute('role') === 'tab' ? a.closest('.tabs').id : a.classList.contains('blatt') ? 'Hilfeseite' : a.id;
  });
  // The stops the document holds, in its order, as Tab would reach them: no positive tabindex anywhere.
  const imDokument = () => page.evaluate(() => {
    const stopps = [];
    for (const el of document.querySelectorAll('#fenster input, #fenster button, #fenster .blatt')) {
      if (!el.getClientRects().length || el.tabIndex < 0 || (el.type === 'radio' && !el.checked))
        continue;
      const id = el.type === 'radio' ? el.closest('[role="radiogroup"]').id
        : el.getAttribute('role') === 'tab' ? el.closest('.tabs').id : el.classList.contains('blatt') ? 'Hilfeseite' : el.id;
      stopps.push(id);
    }
    return { stopps, positiv: [...document.querySelectorAll('[tabindex]')].filter((el) => el.tabIndex > 0).length };
  });
  const gehe = async (reihe, was) => {
    await page.focus(reihe[0] === 'TabControl_Hilfe' ? '#TabControl_Hilfe [aria-selected="true"]' : '#TrackBar_Last');
    const vor = [await wo()];
    for (let i = 1; i < reihe.length; ++i) {
      await page.keyboard.press('Tab');
      vor.push(await wo());
    }
    assert.deepEqual(vor, reihe, `${was}, forwards`);
    const zurueck = [await wo()];
    for (let i = 1; i < reihe.length; ++i) {
      await page.keyboard.press('Shift+Tab');
      zurueck.push(await wo());
    }
    assert.deepEqual(zurueck, [...reihe].reverse(), `${was}, backwards`);
    assert.deepEqual(await imDokument(), { stopps: reihe, positiv: 0 }, `${was}, in the document`);
  };
  for (const n of [1, 3, 6]) {
    await stufe(page, n);
    await gehe(fenster, `level ${n}`);
  }
  await page.click('#BitBtn_Hilfe');
  // The picture page, and a page of text that scrolls, which is a stop after its tab.
  await page.click('#TabControl_Hilfe [role="tab"]:nth-child(3)');
  await gehe(['TabControl_Hilfe', ...fenster], 'help shown, its picture');
  await page.click('#TabControl_Hilfe [role="tab"]:nth-child(4)');
  assert.ok(await page.evaluate(() => document.querySelector('#TabControl_Hilfe .blatt').scrollHeight >
                                      document.querySelector('#TabControl_Hilfe .blatt').clientHeight + 1));
  await gehe(['TabControl_Hilfe', 'Hilfeseite', ...fenster], 'help shown, a page of text');
  await schliesse(page);
});

test('an error in a handler shows the modal error box; the program goes on', async () => {
  const page = await oeffne(browser, testSeite());
  await page.evaluate(() => window.solarModul.solarTestFehler());
  const box = await page.evaluate(() => {
    const d = document.getElementById('fehler');
    return { offen: d.open, modal: d.matches(':modal'), titel: d.querySelector('h2').textContent,
             text: d.querySelector('p').textContent, fokus: document.activeElement.textContent };
  });
  assert.deepEqual(box, { offen: true, modal: true, titel: 'Kennlinien einer Solarzelle', text: 'Testfehler.',
                          fokus: 'OK' });
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.getElementById('fehler').open), false);
  await taste(page, 'ArrowLeft');
  assert.equal(await page.inputValue('#LabeledEdit_R'), '330');
  await schliesse(page);
});

test('"Beenden" ends the program; the page says so and starts it again on request', async () => {
  const page = await oeffne(browser, seite());
  await taste(page, 'ArrowLeft', 3);
  await page.keyboard.press('Alt+b');
  await page.waitForFunction(() => !document.getElementById('beendet').hidden);
  assert.equal(await page.evaluate(() => document.getElementById('fenster').hidden), true);
  await page.waitForFunction(() => !document.getElementById('TrackBar_Last'));
  await page.click('#beendet button');
  await page.waitForSelector('#TrackBar_Last');
  await gezeichnet(page);
  assert.deepEqual(await felder(page), referenz('felder.json').start);
  assert.equal(await page.inputValue('#TrackBar_Last'), '30');
  await schliesse(page);
});

test('an English browser gets the decimal point; the comma reads as unreadable there', async () => {
  const page = await oeffne(browser, seite(), { sprache: 'en-US' });
  assert.equal(await page.inputValue('#LabeledEdit_UL'), '0.77');
  await tippe(page, '0.42');
  assert.equal(await page.inputValue('#LabeledEdit_U'), '0.54');
  await tippe(page, '0,42');
  assert.equal(await page.inputValue('#LabeledEdit_R'), 'Fehler !');
  await schliesse(page);
});

test('the single file works opened from disk; the panel keeps its CSS size at every pixel ratio, drawn at it',
     async () => {
  const datei = pathToFileURL(join(seitenOrdner, 'solarzelle.html')).href;
  for (const [skalierung, faktor] of [[1, 1], [2, 2], [1.5, 1.5], [2.5, 2.5]]) {
    const page = await oeffne(browser, datei, { skalierung });
    assert.deepEqual(await felder(page), referenz('felder.json').start);
    const masse = await page.evaluate(() => {
      const c = document.querySelector('#Panel_Graph > canvas');
      const r = c.getBoundingClientRect();
      return { breite: c.width, geraetepixel: Math.round(r.width * devicePixelRatio * 1000) / 1000,
               darstellung: getComputedStyle(c).imageRendering };
    });
    // As many canvas pixels as device pixels, rounded up to whole ones per pixel of the panel; shrunk by a
    // fraction, smoothed.
    assert.deepEqual(masse, { breite: 451 * Math.ceil(skalierung), geraetepixel: 451 * faktor,
                              darstellung: Number.isInteger(skalierung) ? 'pixelated' : 'auto' },
                     `scale ${skalierung}`);
    await schliesse(page);
  }
});

test('speed and size (printed, not asserted as timings)', async () => {
  // Where the time to the first diagram goes: the page parsed, the program started (its code decoded and
  // compiled), the window made and shown, its diagram painted.
  const etappen = { geparst: [], programmstart: [], fenster: [], ersteBilder: [] };
  for (let i = 0; i < 5; ++i) {
    const page = await oeffne(browser, seite());
    const m = await page.evaluate(() => {
      const marke = (n) => performance.getEntriesByName(n)[0]?.startTime ?? NaN;
      return [performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd, marke('solar-programmstart'),
              marke('solar-fenster-gezeigt'), window.solarMessung.erstesDiagramm];
    });
    Object.values(etappen).forEach((liste, k) => liste.push(m[k]));
    await schliesse(page);
  }
  const ersteBilder = etappen.ersteBilder;
  const page = await oeffne(browser, seite());
  await page.focus('#TrackBar_Last');
  const schritte = [];
  for (let i = 0; i < 5; ++i) {
    schritte.push(await page.evaluate(() => new Promise((fertig) => {
      const vorher = window.solarMessung.zeichnungen;
      const start = performance.now();
      const s = document.getElementById('TrackBar_Last');
      s.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true, cancelable: true }));
      const warte = () => (window.solarMessung.zeichnungen > vorher
        ? fertig(window.solarMessung.letzteZeichnung - start) : requestAnimationFrame(warte));
      warte();
    })));
  }
  await schliesse(page);
  const groesse = readdirSync(seitenOrdner).reduce((n, f) => n + statSync(join(seitenOrdner, f)).size, 0);
  console.log(`browser edition: page parsed ${median(etappen.geparst).toFixed(0)} ms, program started ` +
              `${median(etappen.programmstart).toFixed(0)} ms, window shown ${median(etappen.fenster).toFixed(0)} ms, ` +
              `first diagram ${median(ersteBilder).toFixed(0)} ms after navigation, ` +
              `track bar step ${median(schritte).toFixed(1)} ms from key to painted canvas (medians of 5), ` +
              `build-web/ ${(groesse / 1e6).toFixed(2)} MB`);
  assert.ok(groesse < 1.5e6, `build-web/ holds ${groesse} bytes`);
});
