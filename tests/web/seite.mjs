// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: Debian's chromium driven by playwright-core, the desktop's reference
// (written by build/tests/app/browservergleich), the measuring script put into every page, and helpers
// that act through the page's real controls. The page comes from the server in webserver.mjs.
import { chromium } from 'playwright-core';
import { readFileSync, existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import assert from 'node:assert/strict';
import { wurzel } from './webserver.mjs';

export const referenzOrdner = resolve(process.env.SOLAR_REFERENZ_DIR ?? join(wurzel, 'build', 'browservergleich'));

export function referenz(name) {
  const datei = join(referenzOrdner, name);
  assert.ok(existsSync(datei), `${datei} is missing: run build/tests/app/browservergleich first`);
  return name.endsWith('.json') ? JSON.parse(readFileSync(datei, 'utf8')) : readFileSync(datei);
}

export async function starteBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// Put into each page before its own scripts run, as the page has no measuring of its own: counts the
// draws onto canvases of the document and notes the first onto the diagram, the canvas the program
// names for screen readers (role=img), also as the mark 'solar-erstes-diagramm'. Glyphs and icons are
// drawn onto canvases not yet in the document and do not count.
export function messung() {
  const m = { zeichnungen: 0, letzteZeichnung: 0, erstesDiagramm: 0 };
  window.solarMessung = m;
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...argumente) {
    const ergebnis = putImageData.apply(this, argumente);
    if (this.canvas.isConnected) {
      const jetzt = performance.now();
      m.zeichnungen += 1;
      m.letzteZeichnung = jetzt;
      if (!m.erstesDiagramm && this.canvas.getAttribute('role') === 'img') {
        m.erstesDiagramm = jetzt;
        performance.mark('solar-erstes-diagramm');
      }
    }
    return ergebnis;
  };
}

// A new tab with the page, ready when the first diagram is painted. Records every console error or
// warning, every uncaught error and every request that leaves the page's own address.
export async function oeffne(browser, adresse,
                             { sprache = 'de-DE', skalierung = 1, breite = 800, hoehe = 720, touch = false } = {}) {
  const kontext = await browser.newContext({ locale: sprache, viewport: { width: breite, height: hoehe },
                                             deviceScaleFactor: skalierung, isMobile: touch, hasTouch: touch });
  await kontext.addInitScript(messung);
  const page = await kontext.newPage();
  page.meldungen = [];
  page.fremdeAnfragen = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning')
      page.meldungen.push(`${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.meldungen.push(`pageerror: ${e.message}`));
  page.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith(adresse.replace(/[^/]*$/, '')) && !url.startsWith('data:'))
      page.fremdeAnfragen.push(url);
  });
  await page.goto(adresse);
  await page.waitForFunction(() => window.solarMessung && window.solarMessung.erstesDiagramm > 0);
  return page;
}

export async function schliesse(page) {
  assert.deepEqual(page.meldungen, [], 'console errors or warnings');
  assert.deepEqual(page.fremdeAnfragen, [], 'requests beyond the page');
  await page.context().close();
}

export const feldNamen = { UL: 'LabeledEdit_UL', Ik: 'LabeledEdit_Ik', MPP: 'LabeledEdit_MPP', U: 'LabeledEdit_U',
                           I: 'LabeledEdit_I', P: 'LabeledEdit_P', R: 'LabeledEdit_R' };

export async function felder(page) {
  return page.evaluate((namen) => Object.fromEntries(
    Object.entries(namen).map(([k, id]) => [k, document.getElementById(id).value])), feldNamen);
}

// Waits until every paint the last action asked for has reached the canvas.
export async function gezeichnet(page) {
  await page.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig))));
}

export async function taste(page, name, mal = 1) {
  await page.focus('#TrackBar_Last');
  for (let i = 0; i < mal; ++i)
    await page.keyboard.press(name);
  await gezeichnet(page);
}

export async function stufe(page, n) {
  await page.check(`#RadioGroup_Beleuchtung input[value="${n - 1}"]`);
  await gezeichnet(page);
}

export async function tippe(page, text) {
  await page.fill('#LabeledEdit_R', text);
  await page.dblclick('#LabeledEdit_R');
  await gezeichnet(page);
}

// The canvas of a panel as RGBA bytes.
export async function leinwand(page, id = 'Panel_Graph') {
  const b64 = await page.evaluate((id) => {
    const c = document.querySelector(`#${id} > canvas`);
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000)
      s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  }, id);
  return Buffer.from(b64, 'base64');
}

export function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

// The focus ring of whatever has the focus, along the window's Tab chain from the track bar: the outline
// of the control, or of the label a radio button sits in. `drueckeTab` presses Tab in the page's driver.
export async function fokusRinge(page, drueckeTab, anzahl) {
  const ringe = [];
  await page.focus('#TrackBar_Last');
  for (let i = 0; i < anzahl; ++i) {
    if (i > 0)
      await drueckeTab();
    ringe.push(await page.evaluate(() => {
      const a = document.activeElement;
      const s = getComputedStyle(a.type === 'radio' ? a.closest('label') : a);
      return { wo: a.id || a.closest('[id]')?.id, stil: s.outlineStyle, breite: parseFloat(s.outlineWidth) };
    }));
  }
  return ringe.filter((r) => r.stil === 'none' || r.stil === 'hidden' || !(r.breite >= 2));
}

// Run in the page, in either browser: what a hand on a small screen meets. Every visible control (the
// target a finger hits: a radio button's label, not its dot) with its size, every visible text with the
// size it is drawn at (its font size times the window's scale), the page's width against the screen's,
// and the diagram's width. Sizes in CSS pixels.
export function inDerHand() {
  const sichtbar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden' &&
                          !e.closest('.vorgelesen');
  const fenster = document.getElementById('fenster');
  const massstab = fenster.getBoundingClientRect().width / fenster.offsetWidth;
  const ziele = [...document.querySelectorAll('#mitte input:not([type="radio"]), #mitte button, #mitte a, ' +
                                              '#mitte label.radio')]
    .filter(sichtbar).map((e) => {
      const r = e.getBoundingClientRect();
      return { was: e.id || e.textContent.trim(), breite: Math.round(r.width * 10) / 10,
               hoehe: Math.round(r.height * 10) / 10 };
    });
  const texte = [];
  const gang = document.createTreeWalker(document.getElementById('mitte'), NodeFilter.SHOW_TEXT);
  const bereich = document.createRange();
  for (let n = gang.nextNode(); n; n = gang.nextNode()) {
    bereich.selectNodeContents(n);
    if (!n.textContent.trim() || !sichtbar(n.parentElement) || bereich.getClientRects().length === 0)
      continue;
    const gross = parseFloat(getComputedStyle(n.parentElement).fontSize) * (fenster.contains(n) ? massstab : 1);
    texte.push({ text: n.textContent.trim().slice(0, 30), groesse: Math.round(gross * 10) / 10 });
  }
  for (const e of document.querySelectorAll('#mitte input[type="text"]')) {
    if (sichtbar(e) && e.value)
      texte.push({ text: e.value, groesse: parseFloat(getComputedStyle(e).fontSize) * massstab });
  }
  const diagramm = document.querySelector('#Panel_Graph > canvas').getBoundingClientRect();
  return {
    schmal: document.documentElement.classList.contains('schmal'), massstab, ziele, texte,
    seitenBreite: document.documentElement.scrollWidth, sichtBreite: document.documentElement.clientWidth,
    seitenHoehe: document.documentElement.scrollHeight, sichtHoehe: document.documentElement.clientHeight,
    diagrammBreite: diagramm.width,
  };
}

// Checks what inDerHand() found: targets of 24 CSS pixels each way at least (the window's own controls 44
// high in the narrow layout), texts of 12 CSS pixels at least, nothing to scroll sideways.
export function pruefeHand(m, was) {
  const klein = m.ziele.filter((z) => z.breite < 24 || z.hoehe < 24);
  assert.deepEqual(klein, [], `${was}: targets under 24 CSS pixels`);
  if (m.schmal) {
    const niedrig = m.ziele.filter((z) => z.hoehe < 44);
    assert.deepEqual(niedrig, [], `${was}: targets under 44 CSS pixels high in the narrow layout`);
  }
  const winzig = m.texte.filter((t) => t.groesse < 12);
  assert.deepEqual(winzig, [], `${was}: texts under 12 CSS pixels`);
  assert.ok(m.texte.length > 20, `${was}: only ${m.texte.length} texts found`);
  assert.ok(m.seitenBreite <= m.sichtBreite, `${was}: the page is ${m.seitenBreite} wide in ${m.sichtBreite}`);
}
