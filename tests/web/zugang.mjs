// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility check of the page: axe-core run in the page as it is at that moment, for a
// playwright-core page (chromium) or a puppeteer-core page (Firefox) alike.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { gezeichnet } from './seite.mjs';

const axeQuelle = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Findings that come from the program's own fixed look, which the page keeps on purpose: by rule and by
// axe's CSS target of the element, each with its reason. Where given, the finding's own words must match
// too, so that another cause at the same place is still reported.
export const ausnahmen = [
  { regel: 'color-contrast', ziel: '#Label2', wenn: /foreground color: #808000, background color: #c0dcc0/,
    grund: 'the caption "Lastwiderstand" keeps the desktop window\'s olive text on its light green' },
  { regel: 'color-contrast', ziel: 'label[for="LabeledEdit_R"]', wenn: /foreground color: #808000, background color: #c0dcc0/,
    grund: 'the label "R in Ohm" keeps the desktop window\'s olive text on its light green' },
];

// The states a user meets, reached through the page's own controls; the third item tells whether the
// page is in that state, the fourth whether it takes the tests' page (solarzelle_test.html), as no user
// action makes an error in a handler. Only driver calls that playwright-core and puppeteer-core share
// are used.
export const zustaende = [
  ['at the start', async () => {}, () => document.activeElement.id === 'TrackBar_Last', false],
  ['with the help open', async (page) => {
    await page.click('#BitBtn_Hilfe');
    await gezeichnet(page);
  }, () => !document.getElementById('TabControl_Hilfe').hidden, false],
  ['with the error box open', async (page) => {
    await page.evaluate(() => window.solarModul.solarTestFehler());
  }, () => document.getElementById('fehler').open, true],
];

const ernst = new Set(['serious', 'critical']);

// Every serious or critical violation axe finds, one entry per rule and element, less the exceptions;
// without the rules named in ohne.
export async function pruefeZugang(page, { erlaubt = ausnahmen, ohne = [] } = {}) {
  // The page's CSP forbids eval, but a driver's evaluation of a source text is not subject to it.
  if (await page.evaluate('typeof window.axe') !== 'object')
    await page.evaluate(`${axeQuelle}\n;void 0`);
  const gefunden = await page.evaluate(async (ohne) => {
    const rules = Object.fromEntries(ohne.map((r) => [r, { enabled: false }]));
    const ergebnis = await window.axe.run(document, { resultTypes: ['violations'], rules });
    return ergebnis.violations.flatMap((v) => v.nodes.map((n) => ({
      regel: v.id, wirkung: n.impact ?? v.impact, ziel: n.target.map(String).join(' '), hilfe: v.help,
      warum: (n.failureSummary ?? '').replace(/\s+/g, ' ').trim(), html: n.html.slice(0, 160),
    })));
  }, ohne);
  return gefunden.filter((v) => ernst.has(v.wirkung) &&
    !erlaubt.some((a) => a.regel === v.regel && a.ziel === v.ziel && (!a.wenn || a.wenn.test(v.warum))));
}

// One line per finding, for assertion messages and reports.
export function zeilen(befunde) {
  return befunde.map((v) => `${v.regel} [${v.wirkung}] ${v.ziel}: ${v.hilfe}; ${v.warum}`);
}

// ---- What the controls tell screen readers beyond their names: the toggles' state, the live region's
// announcements, where the focus goes. Only driver calls that playwright-core and puppeteer-core share.

// A click at a point of the diagram, in its own pixels: on the circuit picture while it is shown.
export async function klickInsDiagramm(page, x = 330, y = 95) {
  const r = await page.evaluate(() => {
    const b = document.querySelector('#Panel_Graph > canvas').getBoundingClientRect();
    return { links: b.left, oben: b.top };
  });
  await page.mouse.click(r.links + x, r.oben + y);
}

async function altUnd(page, taste) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(taste);
  await page.keyboard.up('Alt');
}

async function aufKnopf(page, selektor, taste) {
  await page.focus(selektor);
  await page.keyboard.press(taste);
}

async function fAufDemSchieber(page) {
  await page.focus('#TrackBar_Last');
  await page.keyboard.press('f');
}

// Each step from the state the one before left, and the state of both toggles ("Schaltplan" and the
// page's own "Vollbild") that screen readers are told afterwards.
export const umschaltungen = [
  ['at the start', async () => {}, { schaltplan: 'false', vollbild: 'false' }],
  ['a click on "Schaltplan"', (page) => page.click('#BitBtn_Schaltplan'), { schaltplan: 'true', vollbild: 'false' }],
  ['a click on the circuit picture', (page) => klickInsDiagramm(page), { schaltplan: 'false', vollbild: 'false' }],
  ['Space on "Schaltplan"', (page) => aufKnopf(page, '#BitBtn_Schaltplan', ' '), { schaltplan: 'true', vollbild: 'false' }],
  ['F', fAufDemSchieber, { schaltplan: 'true', vollbild: 'true' }],
  ['Space on "Schaltplan" in the projector mode', (page) => aufKnopf(page, '#BitBtn_Schaltplan', ' '),
   { schaltplan: 'false', vollbild: 'true' }],
  ['F again', fAufDemSchieber, { schaltplan: 'false', vollbild: 'false' }],
  ['a click on "Vollbild"', (page) => page.click('#vollbild'), { schaltplan: 'false', vollbild: 'true' }],
  ['Esc', (page) => page.keyboard.press('Escape'), { schaltplan: 'false', vollbild: 'false' }],
];

export const gedrueckt = () => ({
  schaltplan: document.getElementById('BitBtn_Schaltplan').getAttribute('aria-pressed'),
  vollbild: document.getElementById('vollbild').getAttribute('aria-pressed'),
});

// Each step from the state the one before left, and what the live region says afterwards, once.
export const meldungen = [
  ['Alt+D', (page) => altUnd(page, 'd'), 'Diagramm geleert'],
  ['a click on "Hilfe"', (page) => page.click('#BitBtn_Hilfe'), 'Hilfe geöffnet: Generatortyp'],
  ['a click on "Diagramm", the help\'s way back', (page) => page.click('#BitBtn_Hilfe'), 'Hilfe geschlossen, Diagramm geleert'],
  ['Space on "Hilfe"', (page) => aufKnopf(page, '#BitBtn_Hilfe', ' '), 'Hilfe geöffnet: Generatortyp'],
  ['Esc in the help', (page) => page.keyboard.press('Escape'), 'Hilfe geschlossen, Diagramm geleert'],
  ['a click on "Schaltplan"', (page) => page.click('#BitBtn_Schaltplan'), 'Schaltplan eingeblendet'],
  ['a click on the circuit picture', (page) => klickInsDiagramm(page), 'Schaltplan ausgeblendet'],
  ['Space on "Schaltplan"', (page) => aufKnopf(page, '#BitBtn_Schaltplan', ' '), 'Schaltplan eingeblendet'],
  ['Space on "Schaltplan" again', (page) => aufKnopf(page, '#BitBtn_Schaltplan', ' '), 'Schaltplan ausgeblendet'],
  ['F', fAufDemSchieber, 'Vollbild ein'],
  ['a click on "Vollbild"', (page) => page.click('#vollbild'), 'Vollbild aus'],
  ['a click on "Vollbild" again', (page) => page.click('#vollbild'), 'Vollbild ein'],
  ['Esc in the projector mode', (page) => page.keyboard.press('Escape'), 'Vollbild aus'],
  ['Alt+D once more', (page) => altUnd(page, 'd'), 'Diagramm geleert'],
];

// Every text the live region took while the action ran and until it had been still for longer than
// the page waits before it speaks; nothing if nothing came within a generous while.
export async function ansagenNach(page, aktion) {
  await page.evaluate(() => {
    const region = document.getElementById('ansage');
    window.solarAnsagen = [];
    window.solarAnsagenZeuge?.disconnect();
    window.solarAnsagenZeuge = new MutationObserver(() => window.solarAnsagen.push(region.textContent));
    window.solarAnsagenZeuge.observe(region, { childList: true, characterData: true, subtree: true });
  });
  await aktion(page);
  return page.evaluate(() => new Promise((fertig) => {
    const anfang = performance.now();
    let zahl = -1, seit = anfang;
    const schau = () => {
      const jetzt = performance.now(), n = window.solarAnsagen.length;
      if (n !== zahl) {
        zahl = n;
        seit = jetzt;
      }
      if ((n > 0 && jetzt - seit > 700) || (n === 0 && jetzt - anfang > 10_000))
        fertig(window.solarAnsagen.filter((t) => t.trim() !== ''));
      else
        setTimeout(schau, 50);
    };
    schau();
  }));
}

// Where Esc is pressed with the focus inside the help, reached by the mouse or by the keyboard.
export const imHilfeFokus = [
  ['the second tab, clicked', async (page) => {
    await page.click('#BitBtn_Hilfe');
    await page.click('#TabControl_Hilfe [role="tab"]:nth-child(2)');
  }],
  ['the first tab, the help opened by Space', async (page) => {
    await aufKnopf(page, '#BitBtn_Hilfe', ' ');
    await page.focus('#TabControl_Hilfe [aria-selected="true"]');
  }],
  ['the last tab, reached by the arrow keys', async (page) => {
    await page.click('#BitBtn_Hilfe');
    await page.focus('#TabControl_Hilfe [aria-selected="true"]');
    await page.keyboard.press('End');
  }],
];

// Every element the focus entered from now on, by id (a tab by its text).
export function fokusProtokoll() {
  window.solarFokus = [];
  document.addEventListener('focusin', (ev) => {
    const z = ev.target;
    window.solarFokus.push(z.getAttribute('role') === 'tab' ? `tab ${z.textContent}` : z.id || z.tagName);
  });
}

// ---- Colours where the user asks for more contrast or for the system's colours

// The olive captions' colour in the window, and whether the media queries match.
export const farbzustand = () => ({
  mehrKontrast: matchMedia('(prefers-contrast: more)').matches,
  systemfarben: matchMedia('(forced-colors: active)').matches,
  oliv: ['#Label2', 'label[for="LabeledEdit_R"]'].map((s) => getComputedStyle(document.querySelector(s)).color),
});

// The colours of every element of the window and the page around it, by a path of its place.
export function alleFarben() {
  const farben = {};
  const pfad = (e) => (e.id ? '#' + e.id : e.htmlFor ? `label[for="${e.htmlFor}"]` : e.tagName === 'MAIN' ? 'main'
    : pfad(e.parentElement) + '>' + [...e.parentElement.children].indexOf(e));
  for (const e of document.querySelectorAll('main *, main')) {
    const s = getComputedStyle(e);
    farben[pfad(e)] = [s.color, s.backgroundColor, s.borderTopColor, s.outlineColor].join(' ');
  }
  return farben;
}

// Text of the window that the system's colours would leave on a canvas's pixels, which no system colour
// replaces: each visible element with text of its own must lie on a background of its own or of an
// ancestor above the canvas, and have 4.5:1 against it. Returns the offenders.
export function textAufLeinwand() {
  const rgb = (t) => (t.match(/[\d.]+/g) ?? []).map(Number);
  const hell = ([r, g, b]) => {
    const l = (c) => (c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    return 0.2126 * l(r) + 0.7152 * l(g) + 0.0722 * l(b);
  };
  const fehler = [];
  for (const e of document.querySelectorAll('#fenster *')) {
    const eigen = [...e.childNodes].some((k) => k.nodeType === Node.TEXT_NODE && k.textContent.trim());
    if (!eigen || !e.getClientRects().length)
      continue;
    let grund = null;
    for (let x = e; x && x.id !== 'fenster'; x = x.parentElement) {
      const f = rgb(getComputedStyle(x).backgroundColor);
      if (f.length === 3 || (f.length === 4 && f[3] === 1)) {
        grund = f;
        break;
      }
      if (x.querySelector(':scope > canvas') && x !== e)
        break;
    }
    const text = rgb(getComputedStyle(e).color);
    const was = (e.id || e.className || e.tagName) + ' "' + e.textContent.trim().slice(0, 20) + '"';
    if (!grund) {
      fehler.push(`${was}: on a canvas`);
      continue;
    }
    const [a, b] = [hell(text), hell(grund)].sort((p, q) => q - p);
    const verhaeltnis = (a + 0.05) / (b + 0.05);
    if (verhaeltnis < 4.5)
      fehler.push(`${was}: ${verhaeltnis.toFixed(2)}:1`);
  }
  return fehler;
}
