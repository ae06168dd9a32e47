// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in Firefox as well: the start, the keyboard, the help, what a screen reader is
// told, and the same field texts as the desktop window after the same keys.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  referenz, median, felder, gezeichnet, fokusRinge, inDerHand, pruefeHand,
} from './seite.mjs';
import {
  starteFirefox, mitSeiteIn, wert, tasteFx, druecke, tippeFx, geduld,
} from './firefox.mjs';
import {
  pruefeZugang, zeilen, zustaende, umschaltungen, gedrueckt, meldungen, ansagenNach, imHilfeFokus, fokusProtokoll,
} from './zugang.mjs';
import { starteServer } from './webserver.mjs';

let web, adresse, firefox;
const seite = () => adresse + 'solarzelle.html';
const testSeite = () => adresse + 'solarzelle_test.html';
const lange = { timeout: geduld };

before(async () => {
  web = await starteServer();
  adresse = web.adresse;
  const start = performance.now();
  firefox = await starteFirefox();
  console.log(`${await firefox.version()} started in ${(performance.now() - start).toFixed(0)} ms`);
}, lange);

// The browser goes even when a test failed or hung; a close that fails ends its process instead.
after(async () => {
  try {
    await firefox?.close();
  } catch (e) {
    firefox?.process()?.kill('SIGKILL');
    throw e;
  } finally {
    await web?.stopp();
  }
}, lange);

// Opens the page (or the one given), runs the body and closes the page, whether the body passed or not;
// the console must have stayed quiet.
function mitSeite(rumpf, wo = seite()) {
  return mitSeiteIn(firefox, wo, rumpf);
}

test('start: the title, the desktop fields, the track bar at 30 with the focus', lange, () => mitSeite(async (page) => {
  const ref = referenz('felder.json');
  assert.equal(await page.title(), 'Kennlinien einer Solarzelle');
  assert.deepEqual(await felder(page), ref.start);
  const zustand = await page.evaluate(() => {
    const s = document.getElementById('TrackBar_Last');
    return { wert: s.value, min: s.min, max: s.max, fokus: document.activeElement.id,
             hilfe: document.getElementById('TabControl_Hilfe').hidden };
  });
  assert.deepEqual(zustand, { wert: '30', min: '1', max: '30', fokus: 'TrackBar_Last', hilfe: true });
}));

// A window as narrow as a phone: the narrow layout, with the help's pages, and the track bar's keys.
test('narrow as a phone: the narrow layout, no target under 24 CSS pixels, no text under 12, axe content', lange,
     () => mitSeite(async (page) => {
  await page.setViewport({ width: 390, height: 844 });
  await page.waitForFunction(() => document.documentElement.classList.contains('schmal'));
  const m = await page.evaluate(inDerHand);
  pruefeHand(m, 'Firefox 390 × 844');
  assert.ok(m.diagrammBreite >= 0.8 * 390, `the diagram is ${m.diagrammBreite} wide`);
  await page.click('#BitBtn_Hilfe');
  for (let i = 1; i <= 5; ++i) {
    await page.click(`#TabControl_Hilfe [role="tab"]:nth-child(${i})`);
    pruefeHand(await page.evaluate(inDerHand), `Firefox 390 × 844, help page ${i}`);
    assert.deepEqual(zeilen(await pruefeZugang(page)), [], `Firefox 390 × 844, help page ${i}`);
  }
  await page.click('#BitBtn_Hilfe');
  await tasteFx(page, 'ArrowLeft');
  assert.equal(await wert(page, '#LabeledEdit_R'), '330');
  await page.setViewport({ width: 800, height: 720 });
  await page.waitForFunction(() => !document.documentElement.classList.contains('schmal'));
}));

// Firefox draws no ring of its own on a range input focused by the page at the start.
test('every control shows a focus ring when it has the focus, the track bar at the start too', lange,
     () => mitSeite(async (page) => {
  assert.deepEqual(await fokusRinge(page, () => druecke(page, 'Tab'), 13), []);
}));

test('level 1 by keyboard through the track bar: every field as on the desktop', lange, () => mitSeite(async (page) => {
  const ref = referenz('felder.json');
  for (const zeile of ref.stufe1) {
    await tasteFx(page, 'ArrowLeft');
    assert.equal(await wert(page, '#TrackBar_Last'), String(zeile.position));
    assert.deepEqual(await felder(page), zeile.felder, `position ${zeile.position}`);
  }
  for (const [name, soll] of [['End', '30'], ['PageDown', '28'], ['ArrowDown', '27'], ['PageUp', '29'],
                              ['ArrowUp', '30'], ['ArrowRight', '30'], ['Home', '1']]) {
    await tasteFx(page, name);
    assert.equal(await wert(page, '#TrackBar_Last'), soll, name);
  }
}));

// The help as the user sees it, and where the focus is: a tab by its text, anything else by its id, or
// null where it fell out of the window.
const hilfeZustand = (page) => page.evaluate(() => {
  const reiter = [...document.querySelectorAll('#TabControl_Hilfe [role="tab"]')];
  const a = document.activeElement;
  return {
    sichtbar: !document.getElementById('TabControl_Hilfe').hidden,
    knopf: document.getElementById('BitBtn_Hilfe').textContent,
    reiter: reiter.map((r) => r.textContent),
    gewaehlt: reiter.findIndex((r) => r.getAttribute('aria-selected') === 'true'),
    fokus: !a || !document.getElementById('fenster').contains(a) ? null
      : a.getAttribute('role') === 'tab' ? `tab ${a.textContent}` : a.id,
  };
});

test('the help: its button opens the tabs and names the way back; a second click closes it', lange,
     () => mitSeite(async (page) => {
  const namen = ['Generatortyp', 'Daten', 'Schaltplan', 'Diagramm', 'Programm'];
  await page.click('#BitBtn_Hilfe');
  await gezeichnet(page);
  assert.deepEqual(await hilfeZustand(page),
                   { sichtbar: true, knopf: 'Diagramm', reiter: namen, gewaehlt: 0, fokus: 'BitBtn_Hilfe' });
  await page.click('#TabControl_Hilfe [role="tab"]:nth-child(3)');
  await gezeichnet(page);
  const gewaehlt = await hilfeZustand(page);
  assert.deepEqual([gewaehlt.gewaehlt, gewaehlt.fokus], [2, 'tab Schaltplan']);
  await druecke(page, 'ArrowRight');
  const weiter = await hilfeZustand(page);
  assert.deepEqual([weiter.gewaehlt, weiter.fokus], [3, 'tab Diagramm']);
  await page.click('#BitBtn_Hilfe');
  await gezeichnet(page);
  assert.deepEqual(await hilfeZustand(page),
                   { sichtbar: false, knopf: 'Hilfe', reiter: namen, gewaehlt: 3, fokus: 'BitBtn_Hilfe' });
}));

// A click leaves the focus on the button it pressed; Esc, pressed where the focus was, must not drop it
// out of the window when the element that had it disappears with the help.
test('Esc closes the help as a second click on its button does, from the button and from a tab', lange,
     () => mitSeite(async (page) => {
  for (const [wo, hin] of [['the button', null], ['a tab', '#TabControl_Hilfe [role="tab"]:nth-child(2)']]) {
    const schliessen = {};
    for (const [wie, zu] of [['click', () => page.click('#BitBtn_Hilfe')], ['Esc', () => druecke(page, 'Escape')]]) {
      await page.click('#BitBtn_Hilfe');
      if (hin)
        await page.click(hin);
      await gezeichnet(page);
      assert.equal((await hilfeZustand(page)).sichtbar, true, `${wie} from ${wo}: the help did not open`);
      await zu();
      await gezeichnet(page);
      schliessen[wie] = await hilfeZustand(page);
    }
    assert.equal(schliessen.click.sichtbar, false);
    assert.deepEqual({ ...schliessen.Esc, fokus: undefined }, { ...schliessen.click, fokus: undefined }, `from ${wo}`);
    assert.notEqual(schliessen.Esc.fokus, null, `Esc from ${wo} left the focus outside the window`);
  }
}));

test('Enter and the keypad\'s Enter in the R field take the typed load as a double click does', lange, async () => {
  const ref = referenz('felder.json');
  for (const taste of ['Enter', 'NumpadEnter']) {
    await mitSeite(async (page) => {
      // Level 1 from the start, "2" by the key against "2" by a double click from the same state.
      const ergebnis = {};
      let ohneLast;
      for (const wie of [taste, null]) {
        await tasteFx(page, 'End');
        ohneLast = await felder(page);
        await tippeFx(page, '2', wie);
        ergebnis[wie ?? 'Doppelklick'] = await felder(page);
      }
      assert.notEqual(ergebnis.Doppelklick.U, ohneLast.U, 'the double click did not move the operating point');
      assert.deepEqual(ergebnis[taste], ergebnis.Doppelklick, taste);
      // The desktop's typed loads, one after the other, by the key alone.
      await tasteFx(page, 'End');
      for (const f of ref.getippt) {
        await tippeFx(page, f.text, taste);
        assert.deepEqual(await felder(page), f.felder, `${taste} after ${JSON.stringify(f.text)}`);
      }
    });
  }
});

test('the track bar tells its load as its value text: "unendlich" at 30, otherwise R in Ohm', lange,
     () => mitSeite(async (page) => {
  const textUndR = () => page.evaluate(() => [document.getElementById('TrackBar_Last').getAttribute('aria-valuetext'),
                                             document.getElementById('LabeledEdit_R').value]);
  assert.equal((await textUndR())[0], 'unendlich', 'start');
  for (let position = 29; position >= 1; --position) {
    await tasteFx(page, 'ArrowLeft');
    const [text, r] = await textUndR();
    assert.equal(text, `${r} Ohm`, `position ${position}`);
  }
  await tasteFx(page, 'End');
  assert.equal((await textUndR())[0], 'unendlich', 'End');
}));

// Waits until the live region says something other than before, and returns every text it showed on the
// way: a burst of keys must end in a single announcement.
async function ansageNach(page, aktion) {
  await page.evaluate(() => {
    const a = document.getElementById('ansage');
    window.ansagen = [];
    window.ansageVorher = a.textContent;
    new MutationObserver(() => window.ansagen.push(a.textContent))
      .observe(a, { childList: true, characterData: true, subtree: true });
  });
  await aktion();
  await page.waitForFunction(() => {
    const t = document.getElementById('ansage').textContent;
    return t !== window.ansageVorher && t.trim() !== '';
  }, { timeout: 20_000 });
  // The region may be emptied first so that the same words are read again.
  return page.evaluate(() => [document.getElementById('ansage').textContent,
                              window.ansagen.filter((t, i, alle) => t.trim() !== '' && t !== alle[i - 1])]);
}

test('a polite live region announces each new operating point once the keys have stopped', lange,
     () => mitSeite(async (page) => {
  const region = await page.evaluate(() => {
    const a = document.getElementById('ansage');
    return a && { live: a.getAttribute('aria-live'), sichtbarImBaum: !a.hidden && a.getAttribute('aria-hidden') !== 'true' };
  });
  assert.deepEqual(region, { live: 'polite', sichtbarImBaum: true });
  const punkt = (f, r = `${f.R} Ohm`) => `R ${r}: U ${f.U} Volt, I ${f.I} Ampere, P ${f.P} Watt`;
  // Five keys in one task: only the last operating point is announced.
  const salve = () => page.evaluate(() => {
    const s = document.getElementById('TrackBar_Last');
    s.focus();
    for (let i = 0; i < 5; ++i)
      s.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true, cancelable: true }));
  });
  const faelle = [
    ['five steps to the left', salve, (f) => punkt(f)],
    ['a step by the real key', () => tasteFx(page, 'ArrowLeft'), (f) => punkt(f)],
    ['End, no load', () => tasteFx(page, 'End'), (f) => punkt(f, 'unendlich')],
    ['a typed load', () => tippeFx(page, '2'), (f) => punkt(f)],
    ['an unreadable load', () => tippeFx(page, 'abc'), () => 'R Fehler !'],
    ['a negative load', () => tippeFx(page, '-3'), () => 'Du Idiot ! Keine Lösung Möglich !'],
    ['Home, 1 Ohm', () => tasteFx(page, 'Home'), (f) => punkt(f)],
  ];
  for (const [was, aktion, soll] of faelle) {
    const [text, gesagt] = await ansageNach(page, aktion);
    const erwartet = soll(await felder(page));
    assert.equal(text, erwartet, was);
    assert.deepEqual(gesagt, [erwartet], `${was}: announced on the way`);
  }
}));

for (const [name, hin, istDa, mitHaken] of zustaende) {
  test(`no serious or critical accessibility finding in Firefox ${name}`, lange, () => mitSeite(async (page) => {
    await hin(page);
    assert.ok(await page.evaluate(istDa), `the page is not ${name}`);
    assert.deepEqual(zeilen(await pruefeZugang(page)), []);
  }, mitHaken ? testSeite() : seite()));
}

test('Firefox: time from navigation to the first diagram (printed, not asserted)', lange, async () => {
  const zeiten = [];
  for (let i = 0; i < 5; ++i)
    await mitSeite(async (page) => {
      const marke = await page.evaluate(() => {
        const m = performance.getEntriesByType('mark').find((e) => e.name === 'solar-erstes-diagramm');
        return m ? m.startTime : null;
      });
      assert.notEqual(marke, null, 'no mark "solar-erstes-diagramm"');
      zeiten.push(marke);
    });
  console.log(`Firefox: first diagram ${median(zeiten).toFixed(0)} ms after navigation (median of 5: ` +
              `${zeiten.map((z) => z.toFixed(0)).join(', ')})`);
});

// Firefox's own accessibility tree, asked over WebDriver BiDi (puppeteer's aria query) in an element and
// below it: the elements of that computed name and role, each by its id, else by its tag, type and value.
async function imBaum(wo, anfrage) {
  const treffer = await wo.$$(`::-p-aria(${anfrage})`);
  return Promise.all(treffer.map((h) => h.evaluate((e) => e.id || [e.tagName.toLowerCase(), e.type, e.value]
    .filter(Boolean).join(' '))));
}

test('Firefox\'s accessibility tree: one radio per level by its name, the buttons by their captions, a level checked by Space',
     lange, () => mitSeite(async (page) => {
  const ref = referenz('felder.json');
  // In the group, the radio by its name; nothing named by the digit again beside it, nor by the digit alone.
  // (Each query walks the tree below where it starts, which takes long from the document.)
  const gruppe = await page.$('#RadioGroup_Beleuchtung');
  const stufen = [];
  for (let n = 1; n <= 6; ++n)
    stufen.push([await imBaum(gruppe, `[name="Beleuchtungsstärke ${n}"][role="radio"]`),
                 await imBaum(gruppe, `Beleuchtungsstärke ${n} ${n}`), await imBaum(gruppe, String(n))]);
  assert.deepEqual(stufen, [1, 2, 3, 4, 5, 6].map((n) => [[`input radio ${n - 1}`], [], []]));
  // Each button its caption as one name, with nothing beneath it that a reader would stop at.
  const knoepfe = {};
  for (const [name, id] of [['Vollbild', 'vollbild'], ['Beenden', 'BitBtn_Beenden'], ['Diagramm Neu', 'BitBtn_Neu'],
                            ['Schaltplan', 'BitBtn_Schaltplan'], ['Hilfe', 'BitBtn_Hilfe']]) {
    const knopf = await page.$('#' + id);
    knoepfe[name] = [await imBaum(knopf, `[name="${name}"][role="button"]`), await imBaum(knopf, '[role="generic"]')];
  }
  assert.deepEqual(knoepfe, {
    Vollbild: [['vollbild'], []], Beenden: [['BitBtn_Beenden'], []], 'Diagramm Neu': [['BitBtn_Neu'], []],
    Schaltplan: [['BitBtn_Schaltplan'], []], Hilfe: [['BitBtn_Hilfe'], []],
  });
  // Level 3 reached in the tree, as a screen reader's browse mode reaches it, and checked by Space.
  const [drei] = await page.$$('::-p-aria([name="Beleuchtungsstärke 3"][role="radio"])');
  await drei.focus();
  await druecke(page, ' ');
  const kenn = (f) => ({ UL: f.UL, Ik: f.Ik });
  assert.deepEqual([await page.evaluate(() => document.querySelector('#RadioGroup_Beleuchtung input:checked').value),
                    kenn(await felder(page))], ['2', kenn(ref.stufen[2].start)]);
}));

test('the two toggles tell screen readers whether they are on, after clicks and keys', lange, () => mitSeite(async (page) => {
  for (const [was, tue, soll] of umschaltungen) {
    await tue(page);
    await gezeichnet(page);
    assert.deepEqual(await page.evaluate(gedrueckt), soll, was);
  }
}));

test('the live region says the status after Alt+D, the help, the circuit picture and the projector mode, once each',
     lange, () => mitSeite(async (page) => {
  await tasteFx(page, 'ArrowLeft', 3);
  for (const [was, tue, soll] of meldungen)
    assert.deepEqual(await ansagenNach(page, tue), [soll], was);
}));

test('Esc with the focus inside the help gives it back to "Hilfe", passing nowhere else', lange, () => mitSeite(async (page) => {
  await page.evaluate(fokusProtokoll);
  for (const [wo, hin] of imHilfeFokus) {
    await hin(page);
    await gezeichnet(page);
    assert.match((await hilfeZustand(page)).fokus ?? '', /^tab /, wo);
    await page.evaluate(() => { window.solarFokus = []; });
    await druecke(page, 'Escape');
    const z = await hilfeZustand(page);
    assert.deepEqual([z.sichtbar, z.fokus, await page.evaluate(() => window.solarFokus)],
                     [false, 'BitBtn_Hilfe', ['BitBtn_Hilfe']], wo);
  }
}));
