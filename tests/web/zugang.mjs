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

// Every serious or critical violation axe finds, one entry per rule and element, less the exceptions.
export async function pruefeZugang(page, { erlaubt = ausnahmen } = {}) {
  // The page's CSP forbids eval, but a driver's evaluation of a source text is not subject to it.
  if (await page.evaluate('typeof window.axe') !== 'object')
    await page.evaluate(`${axeQuelle}\n;void 0`);
  const gefunden = await page.evaluate(async () => {
    const ergebnis = await window.axe.run(document, { resultTypes: ['violations'] });
    return ergebnis.violations.flatMap((v) => v.nodes.map((n) => ({
      regel: v.id, wirkung: n.impact ?? v.impact, ziel: n.target.map(String).join(' '), hilfe: v.help,
      warum: (n.failureSummary ?? '').replace(/\s+/g, ' ').trim(), html: n.html.slice(0, 160),
    })));
  });
  return gefunden.filter((v) => ernst.has(v.wirkung) &&
    !erlaubt.some((a) => a.regel === v.regel && a.ziel === v.ziel && (!a.wenn || a.wenn.test(v.warum))));
}

// One line per finding, for assertion messages and reports.
export function zeilen(befunde) {
  return befunde.map((v) => `${v.regel} [${v.wirkung}] ${v.ziel}: ${v.hilfe}; ${v.warum}`);
}
