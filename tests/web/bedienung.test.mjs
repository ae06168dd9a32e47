// SPDX-License-Identifier: GPL-3.0-or-later
// The page for everyone at the controls, in chromium: a typed load by Enter, what a screen reader hears,
// Esc, names and roles, the loading page, and every screen size from a phone to a projector.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  starteBrowser, oeffne, schliesse, referenz, felder, taste, stufe, tippe, leinwand, gezeichnet,
  fokusRinge, inDerHand, pruefeHand,
} from './seite.mjs';
import {
  umschaltungen, gedrueckt, meldungen, ansagenNach, imHilfeFokus, fokusProtokoll, klickInsDiagramm,
} from './zugang.mjs';
import { starteServer } from './webserver.mjs';

let web, adresse, browser;
const seite = () => adresse + 'solarzelle.html';

before(async () => {
  web = await starteServer();
  adresse = web.adresse;
  browser = await starteBrowser();
});

after(async () => {
  await browser?.close();
  await web?.stopp();
});

// What the live region says once it has settled after the last action: unchanged for longer than the
// page waits before it speaks.
async function ansage(page) {
  await page.evaluate(() => {
    window.__letzteAnsage = document.getElementById('ansage').textContent;
    window.__seit = performance.now();
  });
  await page.waitForFunction(() => {
    const r = document.getElementById('ansage');
    const jetzt = r.textContent;
    if (window.__letzteAnsage !== jetzt) {
      window.__letzteAnsage = jetzt;
      window.__seit = performance.now();
      return false;
    }
    return performance.now() - window.__seit > 700;
  }, null, { polling: 100 });
  return page.textContent('#ansage');
}

// The operating point in words, from what the fields show.
function inWorten(f) {
  const mitEinheit = (t, einheit) => (/^-?[0-9]/.test(t) ? `${t} ${einheit}` : t);
  return `R ${mitEinheit(f.R, 'Ohm')}: U ${mitEinheit(f.U, 'Volt')}, I ${mitEinheit(f.I, 'Ampere')}, ` +
         `P ${mitEinheit(f.P, 'Watt')}`;
}

test('Enter and the keypad\'s Enter compute a typed load exactly as the double-click does', async () => {
  const folge = async (page, rechne) => {
    await taste(page, 'ArrowLeft', 4);
    for (const text of ['0,123', '-1', 'zwei', '0,6', '2']) {
      await page.fill('#LabeledEdit_R', text);
      await rechne(page);
      await gezeichnet(page);
    }
    return { felder: await felder(page), bild: await leinwand(page) };
  };
  const wege = [
    ['double-click', (page) => page.dblclick('#LabeledEdit_R')],
    ['Enter', (page) => page.press('#LabeledEdit_R', 'Enter')],
    ['keypad Enter', (page) => page.press('#LabeledEdit_R', 'NumpadEnter')],
  ];
  const ergebnisse = [];
  for (const [, rechne] of wege) {
    const page = await oeffne(browser, seite());
    ergebnisse.push(await folge(page, rechne));
    await schliesse(page);
  }
  assert.deepEqual(ergebnisse[0].felder, { UL: '0,77', Ik: '1,3', MPP: '0', U: '0,76', I: '0,38', P: '0,29', R: '2' });
  for (let i = 1; i < wege.length; ++i) {
    assert.deepEqual(ergebnisse[i].felder, ergebnisse[0].felder, wege[i][0]);
    assert.ok(ergebnisse[i].bild.equals(ergebnisse[0].bild), `${wege[i][0]}: the panel differs`);
  }
  // Enter in the other fields computes nothing.
  const page = await oeffne(browser, seite());
  await page.fill('#LabeledEdit_U', '2');
  await page.press('#LabeledEdit_U', 'Enter');
  assert.deepEqual(await felder(page), { ...referenz('felder.json').start, U: '2' });
  // The field says how it computes; nothing is shown for it.
  assert.deepEqual(await page.evaluate(() => {
    const r = document.getElementById('LabeledEdit_R');
    return [r.getAttribute('aria-description'), r.title];
  }), ['Doppelklick oder Eingabetaste berechnet den Arbeitspunkt', '']);
  await schliesse(page);
});

test('a screen reader hears each new operating point, the last of a quick run only', async () => {
  const ref = referenz('felder.json');
  const page = await oeffne(browser, seite());
  assert.equal(await page.getAttribute('#ansage', 'aria-live'), 'polite');
  assert.equal(await page.getAttribute('#Panel_Graph > canvas', 'aria-description'), 'Noch kein Arbeitspunkt');
  await page.evaluate(() => {
    window.__ansagen = [];
    window.__tasten = [];
    new MutationObserver(() => window.__ansagen.push(document.getElementById('ansage').textContent))
      .observe(document.getElementById('ansage'), { childList: true, subtree: true, characterData: true });
    document.addEventListener('keydown', () => window.__tasten.push(performance.now()), true);
  });

  // Six quick steps: one announcement, of the point where the keys stop.
  await taste(page, 'ArrowLeft', 6);
  const f = await felder(page);
  assert.deepEqual(f, ref.stufe1[5].felder);
  assert.equal(await ansage(page), inWorten(f));
  // Only where the keys came well within the page's pause (400 ms) between them: on a machine too busy
  // for that, a point the keys rested at is said as well, rightly.
  const [ansagen, tasten] = await page.evaluate(() => [window.__ansagen, window.__tasten]);
  const luecke = Math.max(...tasten.slice(1).map((t, i) => t - tasten[i]));
  assert.equal(tasten.length, 6);
  if (luecke < 250)
    assert.deepEqual(ansagen, [inWorten(f)]);
  else
    assert.equal(ansagen.at(-1), inWorten(f), `keys up to ${Math.round(luecke)} ms apart`);
  assert.equal(await page.getAttribute('#TrackBar_Last', 'aria-valuetext'), `${f.R} Ohm`);

  // Where the step reaches the level's maximum power, the announcement says so.
  const mppAb = ref.stufen[0].mpp.findIndex((m) => m !== '0');
  await taste(page, 'End');
  await taste(page, 'ArrowLeft', mppAb + 1);
  assert.equal(await ansage(page), inWorten(await felder(page)) + ', Maximale Leistung');

  const faelle = [
    ['typed 2 Ohm', () => tippe(page, '2'), 'R 2 Ohm: U 0,76 Volt, I 0,38 Ampere, P 0,29 Watt'],
    ['typed 1000 Ohm', () => tippe(page, '1000'), 'R unendlich: U 0,77 Volt, I 0 Ampere, P 0 Watt'],
    ['unreadable', () => tippe(page, 'zwei'), 'R Fehler !'],
    ['negative', () => tippe(page, '-1'), 'Du Idiot ! Keine Lösung Möglich !'],
    ['level 2, the bar elsewhere', () => stufe(page, 2),
     `Beleuchtungsstärke 2: UL ${ref.stufen[1].start.UL} Volt, Ik ${ref.stufen[1].start.Ik} Ampere. ` +
     inWorten(ref.stufen[1].start)],
    ['level 3, the bar at 30', () => stufe(page, 3),
     `Beleuchtungsstärke 3: UL ${ref.stufen[2].start.UL} Volt, Ik ${ref.stufen[2].start.Ik} Ampere`],
  ];
  for (const [was, tue, soll] of faelle) {
    await tue();
    assert.equal(await ansage(page), soll, was);
  }
  assert.equal(await page.getAttribute('#TrackBar_Last', 'aria-valuetext'), 'unendlich');
  await schliesse(page);
});

test('Esc closes the help as its button does, and does nothing else', async () => {
  const page = await oeffne(browser, seite());
  const zustand = () => page.evaluate(() => [!document.getElementById('TabControl_Hilfe').hidden,
                                             document.getElementById('BitBtn_Hilfe').textContent]);
  await taste(page, 'ArrowLeft', 3);
  const vorher = await felder(page);
  await page.keyboard.press('Escape');
  assert.deepEqual(await zustand(), [false, 'Hilfe']);
  for (const wo of ['#TabControl_Hilfe [aria-selected="true"]', '#LabeledEdit_R', '#TrackBar_Last']) {
    await page.click('#BitBtn_Hilfe');
    assert.deepEqual(await zustand(), [true, 'Diagramm']);
    await page.focus(wo);
    await page.keyboard.press('Escape');
    assert.deepEqual(await zustand(), [false, 'Hilfe'], wo);
  }
  assert.deepEqual(await felder(page), vorher);
  await schliesse(page);
});

test('every control shows a focus ring when it has the focus', async () => {
  const page = await oeffne(browser, seite());
  assert.deepEqual(await fokusRinge(page, () => page.keyboard.press('Tab'), 13), []);
  await schliesse(page);
});

test('names and roles: one heading, named pictures, the help page a tab panel, large radio targets', async () => {
  const page = await oeffne(browser, seite());
  const lies = () => page.evaluate(() => {
    const graph = document.querySelector('#Panel_Graph > canvas');
    const hilfe = document.querySelector('#TabControl_Hilfe [role="tabpanel"]');
    const gewaehlt = document.querySelector('#TabControl_Hilfe [aria-selected="true"]');
    return {
      ueberschriften: [...document.querySelectorAll('h1, h2, h3, [role="heading"]')]
        .filter((h) => h.getClientRects().length).map((h) => h.tagName + ' ' + h.textContent),
      eingabe: [document.querySelector('#Panel_Eingabe > canvas').getAttribute('aria-hidden'),
                document.querySelector('#Panel_Eingabe > canvas').getAttribute('role')],
      graph: [graph.getAttribute('role'), graph.getAttribute('aria-label'), graph.getAttribute('aria-description')],
      hilfe: hilfe && [hilfe.getAttribute('role'), hilfe.getAttribute('aria-labelledby') === gewaehlt?.id,
              gewaehlt?.getAttribute('aria-controls') === hilfe.id, hilfe.textContent,
              document.querySelector('#TabControl_Hilfe > canvas').getAttribute('aria-hidden')],
      radios: [...document.querySelectorAll('#RadioGroup_Beleuchtung label')].map((l) => {
        const r = l.getBoundingClientRect();
        return l.contains(l.querySelector('input')) && r.width >= 24 && r.height >= 24;
      }),
    };
  });
  let z = await lies();
  assert.deepEqual(z.ueberschriften, ['H1 Kennlinien einer Solarzelle']);
  assert.deepEqual(z.eingabe, ['true', null]);
  assert.deepEqual(z.graph, ['img', 'Diagramm', 'Noch kein Arbeitspunkt']);
  assert.deepEqual(z.radios, [true, true, true, true, true, true]);
  // The circuit picture is described in words while it is shown.
  await page.click('#BitBtn_Schaltplan');
  z = await lies();
  assert.match(z.graph[2], /^Noch kein Arbeitspunkt Schaltplan: Die Solarzelle.*Strommesser.*Lastwiderstand.*Spannungsmesser/);
  await page.click('#BitBtn_Schaltplan');
  assert.equal((await lies()).graph[2], 'Noch kein Arbeitspunkt');
  await page.click('#BitBtn_Hilfe');
  z = await lies();
  // The page's text is the tab panel; the canvas beneath is only its background.
  assert.deepEqual([...z.hilfe.slice(0, 3), z.hilfe[4]], ['tabpanel', true, true, 'true']);
  assert.match(z.hilfe[3], /^Die Solarzelle als Generator/);
  await page.click('#TabControl_Hilfe [role="tab"]:nth-child(3)');
  z = await lies();
  assert.equal(z.hilfe[0], 'tabpanel');
  assert.deepEqual(z.hilfe.slice(1, 3), [true, true]);
  assert.match(z.hilfe[3], /^Schaltplan: Ein Generator/);
  await schliesse(page);
});

test('while it loads the page shows the title; its icon is inline, so nothing asks for /favicon.ico', async () => {
  // Without scripts the page stays as it is until the program starts.
  const kontext = await browser.newContext({ javaScriptEnabled: false });
  const leer = await kontext.newPage();
  await leer.goto(seite());
  assert.deepEqual(await leer.evaluate(() => ({
    laden: document.getElementById('laden').innerText.split('\n').filter(Boolean),
    sichtbar: document.getElementById('laden').getClientRects().length > 0,
    fenster: document.getElementById('fenster').hidden,
  })), { laden: ['Kennlinien einer Solarzelle', 'Programm wird geladen …'], sichtbar: true, fenster: true });
  await kontext.close();

  const anfragen = [];
  const page = await oeffne(browser, seite());
  page.on('request', (r) => anfragen.push(new URL(r.url()).pathname));
  await page.reload();
  await page.waitForFunction(() => window.solarMessung && window.solarMessung.erstesDiagramm > 0);
  assert.deepEqual(await page.evaluate(() => ({
    laden: document.getElementById('laden').hidden,
    symbole: [...document.querySelectorAll('link[rel~="icon"]')].map((l) => l.href.slice(0, 19)),
  })), { laden: true, symbole: ['data:image/svg+xml,'] });
  await page.waitForTimeout(300);
  assert.deepEqual(anfragen, ['/solarzelle.html']);
  await schliesse(page);
});

// Viewports: CSS size and pixel ratio; touch where a phone or tablet has it.
const bildschirme = [
  { was: 'phone 390 × 844', breite: 390, hoehe: 844, skalierung: 3, touch: true },
  { was: 'phone sideways 844 × 390', breite: 844, hoehe: 390, skalierung: 3, touch: true },
  { was: 'tablet 768 × 1024', breite: 768, hoehe: 1024, skalierung: 2, touch: true },
  { was: 'laptop 1366 × 768', breite: 1366, hoehe: 768, skalierung: 1 },
  { was: 'projector 1920 × 1080', breite: 1920, hoehe: 1080, skalierung: 1 },
  { was: '1920 × 1080 at zoom 150 %', breite: 1280, hoehe: 720, skalierung: 1.5 },
];

function oeffneAuf(b) {
  return oeffne(browser, seite(), { breite: b.breite, hoehe: b.hoehe, skalierung: b.skalierung, touch: !!b.touch });
}

// Every control's box in document coordinates, and the size of the page that can be scrolled to.
const boxen = (page) => page.evaluate(() => {
  const el = [...document.querySelectorAll('#fenster input, #fenster button, #fenster label, #fenster canvas, ' +
                                           '#fenster .text, #fenster [role="radiogroup"], #vollbild')]
    .filter((e) => e.getClientRects().length);
  const fenster = document.getElementById('fenster').getBoundingClientRect();
  return {
    seite: { breite: document.documentElement.scrollWidth, hoehe: document.documentElement.scrollHeight },
    sicht: { breite: document.documentElement.clientWidth, hoehe: document.documentElement.clientHeight },
    fensterBreite: fenster.width * devicePixelRatio,
    fenster: { links: fenster.left, oben: fenster.top, breite: fenster.width, hoehe: fenster.height },
    boxen: el.map((e) => {
      const r = e.getBoundingClientRect();
      return { was: e.id || e.className || e.tagName, links: r.left + scrollX, oben: r.top + scrollY,
               rechts: r.right + scrollX, unten: r.bottom + scrollY };
    }),
  };
});

test('every screen size: no control cut off or out of reach, zoom enlarges the window', async () => {
  const breiten = {};
  for (const b of bildschirme) {
    const page = await oeffneAuf(b);
    const m = await boxen(page);
    assert.ok(m.boxen.length > 30, `${b.was}: only ${m.boxen.length} controls found`);
    const draussen = m.boxen.filter((x) => x.links < -0.5 || x.oben < -0.5 || x.rechts > m.seite.breite + 0.5 ||
                                           x.unten > m.seite.hoehe + 0.5);
    assert.deepEqual(draussen, [], `${b.was}: controls outside the page`);
    // Never wider than the screen: nothing to reach sideways.
    assert.ok(m.seite.breite <= m.sicht.breite, `${b.was}: the page is ${m.seite.breite} wide in ${m.sicht.breite}`);
    // Held sideways the window keeps its size, and the page scrolls up and down.
    if (b.touch && b.breite > b.hoehe)
      assert.equal(m.fenster.breite, 644, `${b.was}: the window is shrunk`);
    breiten[b.was] = m.fensterBreite;
    // The controls still work at that size.
    await taste(page, 'ArrowLeft');
    assert.equal(await page.inputValue('#LabeledEdit_R'), '330', b.was);
    await schliesse(page);
  }
  const zoom = breiten['1920 × 1080 at zoom 150 %'] / breiten['projector 1920 × 1080'];
  assert.ok(zoom >= 1.4, `zoom 150 % makes the window ${zoom.toFixed(2)} times as wide`);
  console.log('window width in device pixels: ' +
              Object.entries(breiten).map(([k, v]) => `${k}: ${Math.round(v)}`).join(', '));
});

// Phones, a narrow window and a tablet, each with the help's five pages too: the narrow layout wherever the
// window does not fit the width, the window's layout at its own size elsewhere.
test('in the hand: no target under 24 CSS pixels, no text under 12, the diagram as wide as a phone', async () => {
  for (const b of [{ was: 'phone 390 × 844', breite: 390, hoehe: 844, skalierung: 3, touch: true, schmal: true },
                   { was: 'small phone 320 × 640', breite: 320, hoehe: 640, skalierung: 2, touch: true, schmal: true },
                   { was: 'narrow window 600 × 800', breite: 600, hoehe: 800, skalierung: 1, schmal: true },
                   { was: 'phone sideways 844 × 390', breite: 844, hoehe: 390, skalierung: 3, touch: true, schmal: false },
                   { was: 'tablet 768 × 1024', breite: 768, hoehe: 1024, skalierung: 2, touch: true, schmal: false }]) {
    const page = await oeffneAuf(b);
    const m = await page.evaluate(inDerHand);
    assert.equal(m.schmal, b.schmal, `${b.was}: the layout`);
    assert.equal(m.massstab, 1, `${b.was}: the window is scaled`);
    pruefeHand(m, b.was);
    if (b.schmal)
      assert.ok(m.diagrammBreite >= 0.8 * b.breite, `${b.was}: the diagram is ${m.diagrammBreite} wide`);
    await page.click('#BitBtn_Hilfe');
    for (let i = 1; i <= 5; ++i) {
      await page.click(`#TabControl_Hilfe [role="tab"]:nth-child(${i})`);
      pruefeHand(await page.evaluate(inDerHand), `${b.was}, help page ${i}`);
    }
    await page.click('#BitBtn_Hilfe');
    await schliesse(page);
  }
});

// The narrow layout moves the controls, not their order, and the diagram's mouse still finds its picture.
test('the narrow layout: the same Tab order (the scrolling help page a stop after its tab), the keys, a typed load and a click on the circuit picture work', async () => {
  const tabFolge = async (page) => {
    await page.focus('#TrackBar_Last');
    const folge = [];
    // Once round the page, and on to the track bar again.
    for (let i = 0; i < 20; ++i) {
      folge.push(await page.evaluate(() => document.activeElement.id || document.activeElement.name ||
                                            document.activeElement.tagName));
      await page.keyboard.press('Tab');
    }
    return folge;
  };
  // The order with the help shown too, where the track bar under it stays a stop, as in the window.
  const folgen = async (page) => {
    const ohne = await tabFolge(page);
    await page.click('#BitBtn_Hilfe');
    const mit = await tabFolge(page);
    await page.click('#BitBtn_Hilfe');
    return { ohne, mit };
  };
  const breit = await oeffne(browser, seite());
  const erwartet = await folgen(breit);
  await schliesse(breit);
  const page = await oeffneAuf({ breite: 390, hoehe: 844, skalierung: 3, touch: true });
  assert.ok(await page.evaluate(() => document.documentElement.classList.contains('schmal')));
  // The help's page of text, which scrolls in both layouts, is a stop right after its tab.
  const schmal = await folgen(page);
  assert.deepEqual(schmal.ohne, erwartet.ohne);
  for (const folge of [schmal.mit, erwartet.mit]) {
    const blatt = folge.findIndex((id) => id.startsWith('solar-blatt-'));
    assert.ok(blatt > 0 && folge[blatt - 1].startsWith('solar-reiter-'), folge.join(' '));
  }
  assert.deepEqual(schmal.mit, erwartet.mit);
  await taste(page, 'ArrowLeft');
  assert.equal(await page.inputValue('#LabeledEdit_R'), '330');
  await tippe(page, '4,7');
  const f = await felder(page);
  assert.equal(f.R, '4,7');
  assert.match(f.U, /^0,/);
  await page.click('#BitBtn_Schaltplan');
  await gezeichnet(page);
  assert.equal(await page.getAttribute('#BitBtn_Schaltplan', 'aria-pressed'), 'true');
  // The picture's middle, at the scale the panel is shown at: the picture lies at 230, 20, 200 × 150 in
  // the panel of 451 pixels' width.
  const punkt = await page.evaluate(() => {
    const r = document.querySelector('#Panel_Graph > canvas').getBoundingClientRect();
    const je = r.width / 451;
    return { x: r.left + 330 * je, y: r.top + 95 * je };
  });
  await page.mouse.click(punkt.x, punkt.y);
  await gezeichnet(page);
  assert.equal(await page.getAttribute('#BitBtn_Schaltplan', 'aria-pressed'), 'false');
  await schliesse(page);
});

// The diagram's canvas holds as many pixels as the screen shows it with, on every screen and in the
// projector mode, so that nothing is enlarged by the browser; its CSS size follows the layout.
test('every screen size and the projector mode: the diagram drawn at the density it is shown at', async () => {
  const dichte = (page) => page.evaluate(() => {
    const c = document.querySelector('#Panel_Graph > canvas');
    const r = c.getBoundingClientRect();
    return { pixel: c.width, noetig: r.width * devicePixelRatio, hoehe: c.height / c.width };
  });
  const gesehen = [];
  for (const b of bildschirme) {
    const page = await oeffneAuf(b);
    const faelle = [[b.was, null]];
    if (b.was.startsWith('projector'))
      faelle.push([`${b.was} in the projector mode`, () => page.click('#vollbild')]);
    for (const [was, tue] of faelle) {
      if (tue)
        await tue(page);
      await page.waitForFunction(() => {
        const c = document.querySelector('#Panel_Graph > canvas');
        return c.width >= 0.9 * c.getBoundingClientRect().width * devicePixelRatio;
      }, null, { timeout: 5000 }).catch(() => {});
      await gezeichnet(page);
      const d = await dichte(page);
      assert.ok(d.pixel >= 0.9 * d.noetig, `${was}: ${d.pixel} canvas pixels shown on ${d.noetig.toFixed(0)}`);
      assert.equal(d.pixel % 451, 0, `${was}: not whole pixels per pixel of the panel`);
      assert.equal(d.hoehe, 441 / 451, was);
      gesehen.push(`${was}: ${d.pixel} on ${d.noetig.toFixed(0)}`);
    }
    // Drawn at that density, the keys still work and the canvas is painted.
    await taste(page, 'ArrowLeft');
    assert.equal(await page.inputValue('#LabeledEdit_R'), '330', b.was);
    await schliesse(page);
  }
  console.log(`diagram canvas pixels on device pixels: ${gesehen.join('; ')}`);
});

// A laptop's 1366 × 768 at page zoom 150 % and 200 %: the window is taller than the screen, and the track
// bar, which takes the first focus, lies below its bottom edge.
test('at any zoom the page opens at its top, the focus on the track bar all the same', async () => {
  for (const b of [{ was: 'zoom 150 %', breite: 911, hoehe: 512, skalierung: 1.5 },
                   { was: 'zoom 200 %', breite: 683, hoehe: 384, skalierung: 2 }]) {
    const page = await oeffneAuf(b);
    await page.waitForTimeout(200);
    const stand = await page.evaluate(() => {
      const titel = document.querySelector('#fenster .titelleiste').getBoundingClientRect();
      const schieber = document.getElementById('TrackBar_Last').getBoundingClientRect();
      return { oben: scrollY, titel: titel.top, schieberUnten: schieber.top > innerHeight,
               fokus: document.activeElement.id };
    });
    assert.equal(stand.oben, 0, `${b.was}: scrolled down`);
    assert.ok(stand.titel >= 0, `${b.was}: the title is out of view`);
    assert.ok(stand.schieberUnten, `${b.was}: the case it checks, the track bar below the screen, did not arise`);
    assert.equal(stand.fokus, 'TrackBar_Last', b.was);
    // The keys work on the bar still.
    await taste(page, 'ArrowLeft');
    assert.equal(await page.inputValue('#LabeledEdit_R'), '330', b.was);
    await schliesse(page);
  }
});

// Swipes sideways across the page, from its edges and across the window: the page stays, with what was
// done on it; overscrolling neither goes back in the history nor reloads.
test('a swipe to either side or past an edge never leaves the page', async () => {
  const b = bildschirme.find((x) => x.was === 'phone 390 × 844');
  const kontext = await browser.newContext({ viewport: { width: b.breite, height: b.hoehe },
                                             deviceScaleFactor: b.skalierung, isMobile: true, hasTouch: true });
  const page = await kontext.newPage();
  // A page before it in the history, where a swipe back would go: a plain one, since the start page
  // moves on to the program by itself once its worker is in.
  web.ersetzt.set('vorher.html', '<!doctype html><title>vorher</title><p>vorher</p>');
  await page.goto(adresse + 'vorher.html');
  await page.goto(seite());
  await page.waitForFunction(() => document.getElementById('TrackBar_Last')?.offsetParent);
  await page.focus('#TrackBar_Last');
  await page.keyboard.press('ArrowLeft');
  const stil = await page.evaluate(() => [document.documentElement, document.body].map((e) => {
    const s = getComputedStyle(e);
    return [s.overscrollBehaviorX, s.overscrollBehaviorY];
  }));
  assert.deepEqual(stil, [['none', 'none'], ['none', 'none']]);
  const cdp = await kontext.newCDPSession(page);
  for (const [x, y, dx, dy] of [[5, 400, 300, 0], [385, 400, -300, 0], [195, 150, 250, 0], [195, 300, 0, 600],
                                [195, 700, 0, -600]])
    await cdp.send('Input.synthesizeScrollGesture', { x, y, xDistance: dx, yDistance: dy, gestureSourceType: 'touch',
                                                      speed: 2000 });
  await cdp.detach();
  await page.waitForTimeout(300);
  assert.equal(page.url(), seite());
  assert.equal(await page.inputValue('#LabeledEdit_R'), '330', 'the load typed before the swipes is gone');
  await kontext.close();
});

test('projector mode: the button or F fills the screen, Esc or the button leaves it', async () => {
  const b = bildschirme.find((x) => x.breite === 1920);
  const page = await oeffneAuf(b);
  const normal = await boxen(page);
  const anteil = (m) => Math.max(m.fenster.breite / m.sicht.breite, m.fenster.hoehe / m.sicht.hoehe);
  for (const [was, an, aus] of [
    ['button', () => page.click('#vollbild'), () => page.click('#vollbild')],
    ['key F', () => page.keyboard.press('f'), () => page.keyboard.press('Escape')],
  ]) {
    await page.focus('#TrackBar_Last');
    await an();
    await page.waitForFunction(() => document.getElementById('vollbild').getAttribute('aria-pressed') === 'true');
    await gezeichnet(page);
    const gross = await boxen(page);
    assert.ok(anteil(gross) >= 0.9, `${was}: the window fills ${(anteil(gross) * 100).toFixed(0)} % of the screen`);
    assert.deepEqual(gross.boxen.filter((x) => x.links < -0.5 || x.oben < -0.5), [], was);
    // The controls go on working in it.
    await taste(page, 'ArrowLeft');
    await aus();
    await page.waitForFunction(() => document.getElementById('vollbild').getAttribute('aria-pressed') === 'false');
    await gezeichnet(page);
    assert.deepEqual((await boxen(page)).fenster, normal.fenster, `${was}: back to the normal size`);
  }
  // F typed into a text field is just a letter.
  await page.fill('#LabeledEdit_R', '');
  await page.focus('#LabeledEdit_R');
  await page.keyboard.press('f');
  assert.equal(await page.inputValue('#LabeledEdit_R'), 'f');
  assert.equal(await page.getAttribute('#vollbild', 'aria-pressed'), 'false');
  await schliesse(page);
});

// The accessibility tree as chromium hands it to screen readers: ignored nodes leave their children to
// their parent. Each node with its role, name, pressed state and DOM node.
async function zugangsbaum(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const nach = new Map(nodes.map((n) => [n.nodeId, n]));
  const knoten = (n) => ({
    rolle: n.role?.value, name: n.name?.value ?? '', dom: n.backendDOMNodeId,
    gedrueckt: n.properties?.find((p) => p.name === 'pressed')?.value.value,
    kinder: (n.childIds ?? []).map((id) => nach.get(id)).filter(Boolean)
      .flatMap((k) => (k.ignored ? knoten(k).kinder : [knoten(k)])),
  });
  return knoten(nodes[0]);
}

const unter = (k) => [k, ...k.kinder.flatMap(unter)];

// What a reader stops at below a node: controls and texts.
const stationen = (k) => unter(k).slice(1).filter((x) => x.rolle !== 'InlineTextBox' && x.rolle !== 'generic' &&
                                                       x.rolle !== 'LabelText' && x.rolle !== 'none');

test('the accessibility tree: one radio per level, each button\'s caption one text, a level checked by Space', async () => {
  const ref = referenz('felder.json');
  const page = await oeffne(browser, seite());
  const baum = await zugangsbaum(page);
  const gruppe = unter(baum).find((k) => k.rolle === 'radiogroup');
  assert.equal(gruppe.name, 'Beleuchtungsstärke');
  assert.deepEqual(stationen(gruppe).map((k) => `${k.rolle} ${k.name}`),
                   ['StaticText Beleuchtungsstärke', ...[1, 2, 3, 4, 5, 6].map((n) => `radio Beleuchtungsstärke ${n}`)]);
  // Each button a name and at most that one text beneath it.
  const knoepfe = unter(baum).filter((k) => k.rolle === 'button')
    .map((k) => [k.name, stationen(k).map((x) => `${x.rolle} ${x.name}`)]);
  assert.deepEqual(knoepfe.map(([name, texte]) => [name, texte.length <= 1 && texte.every((t) => t === `StaticText ${name}`)]),
                   ['Vollbild', 'Beenden', 'Diagramm Neu', 'Schaltplan', 'Hilfe'].map((n) => [n, true]), JSON.stringify(knoepfe));

  // Level 3 reached in the tree, as a screen reader's browse mode reaches it, and checked by Space.
  const drei = unter(baum).find((k) => k.rolle === 'radio' && k.name === 'Beleuchtungsstärke 3');
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.getDocument');
  await cdp.send('DOM.focus', { backendNodeId: drei.dom });
  await cdp.detach();
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Beleuchtungsstärke 3');
  await page.keyboard.press(' ');
  await gezeichnet(page);
  assert.equal(await page.evaluate(() => document.querySelector('#RadioGroup_Beleuchtung input:checked').value), '2');
  const kenn = (f) => ({ UL: f.UL, Ik: f.Ik });
  assert.deepEqual(kenn(await felder(page)), kenn(ref.stufen[2].start));
  // By Tab and the arrow keys from the track bar.
  await page.focus('#TrackBar_Last');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Beleuchtungsstärke 3');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press(' ');
  await gezeichnet(page);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Beleuchtungsstärke 4');
  assert.deepEqual(kenn(await felder(page)), kenn(ref.stufen[3].start));
  await schliesse(page);
});

test('the two toggles tell screen readers whether they are on, after clicks and keys', async () => {
  const page = await oeffne(browser, seite(), { breite: 1920, hoehe: 1080 });
  for (const [was, tue, soll] of umschaltungen) {
    await tue(page);
    await gezeichnet(page);
    const baum = unter(await zugangsbaum(page));
    const imBaum = (name) => baum.find((k) => k.rolle === 'button' && k.name === name)?.gedrueckt;
    assert.deepEqual({ ...(await page.evaluate(gedrueckt)), baum: [imBaum('Schaltplan'), imBaum('Vollbild')] },
                     { ...soll, baum: [soll.schaltplan, soll.vollbild] }, was);
  }
  await schliesse(page);
});

test('the live region says the status after Alt+D, the help, the circuit picture and the projector mode, once each', async () => {
  const page = await oeffne(browser, seite(), { breite: 1920, hoehe: 1080 });
  await taste(page, 'ArrowLeft', 3);
  for (const [was, tue, soll] of meldungen)
    assert.deepEqual(await ansagenNach(page, tue), [soll], was);
  await schliesse(page);
});

test('Esc with the focus inside the help gives it back to "Hilfe", passing nowhere else', async () => {
  const page = await oeffne(browser, seite(), { breite: 1920, hoehe: 1080 });
  await page.evaluate(fokusProtokoll);
  const fokus = () => page.evaluate(() => {
    const a = document.activeElement;
    return a.getAttribute('role') === 'tab' ? `tab ${a.textContent}` : a.id;
  });
  for (const [wo, hin] of imHilfeFokus) {
    await hin(page);
    const drinnen = await fokus();
    assert.match(drinnen, /^tab /, wo);
    await page.evaluate(() => { window.solarFokus = []; });
    await page.keyboard.press('Escape');
    await gezeichnet(page);
    assert.deepEqual([await fokus(), await page.evaluate(() => window.solarFokus)], ['BitBtn_Hilfe', ['BitBtn_Hilfe']], wo);
    assert.equal(await page.evaluate(() => document.getElementById('TabControl_Hilfe').hidden), true, wo);
  }
  // In the projector mode Esc first leaves it; the help and the focus stay until the second.
  await page.click('#BitBtn_Hilfe');
  await page.focus('#TabControl_Hilfe [aria-selected="true"]');
  await page.keyboard.press('f');
  await page.waitForFunction(() => document.getElementById('vollbild').getAttribute('aria-pressed') === 'true');
  await page.keyboard.press('Escape');
  await gezeichnet(page);
  assert.deepEqual([await page.getAttribute('#vollbild', 'aria-pressed'), await fokus(),
                    await page.evaluate(() => document.getElementById('TabControl_Hilfe').hidden)],
                   ['false', 'tab Generatortyp', false]);
  await page.keyboard.press('Escape');
  await gezeichnet(page);
  assert.deepEqual([await fokus(), await page.evaluate(() => document.getElementById('TabControl_Hilfe').hidden)],
                   ['BitBtn_Hilfe', true]);
  await schliesse(page);
});
