// SPDX-License-Identifier: GPL-3.0-or-later
// The same page in Debian's Firefox ESR, driven over WebDriver BiDi by puppeteer-core: the launcher and
// the helpers the Firefox tests share. The page comes from starteServer() in webserver.mjs; felder(),
// gezeichnet() and the measuring script there serve puppeteer's pages as well.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import { gezeichnet, messung } from './seite.mjs';

// Firefox's first start in a fresh profile takes several seconds, much longer on a busy machine.
export const geduld = 180_000;

// prefs: more of Firefox's settings, such as the user's wish for more contrast.
export async function starteFirefox({ prefs = {} } = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    timeout: geduld,
    protocolTimeout: geduld,
    // The page takes its number format from the browser's first language.
    extraPrefsFirefox: { 'intl.accept_languages': 'de-DE, de', ...prefs },
  });
}

// A fresh private context with the page, ready when the first diagram is painted. Records every console
// error or warning, every uncaught error and every request that leaves the page's own address.
export async function oeffneFx(browser, adresse) {
  const kontext = await browser.createBrowserContext();
  const page = await kontext.newPage();
  page.setDefaultTimeout(60_000);
  page.meldungen = [];
  page.fremdeAnfragen = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn')
      page.meldungen.push(`${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.meldungen.push(`pageerror: ${e.message ?? e}`));
  const ursprung = adresse.replace(/[^/]*$/, '');
  page.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith(ursprung) && !url.startsWith('data:'))
      page.fremdeAnfragen.push(url);
  });
  await page.setViewport({ width: 800, height: 720 });
  await page.evaluateOnNewDocument(messung);
  await page.goto(adresse);
  await page.waitForFunction(() => window.solarMessung && window.solarMessung.erstesDiagramm > 0);
  return page;
}

export async function schliesseFx(page) {
  try {
    assert.deepEqual(page.meldungen, [], 'console errors or warnings');
    assert.deepEqual(page.fremdeAnfragen, [], 'requests beyond the page');
  } finally {
    await page.browserContext().close();
  }
}

// Opens the address in the browser, runs the body and closes the page, whether the body passed or not;
// a failed body is reported rather than what closing the page then says.
export async function mitSeiteIn(browser, adresse, rumpf) {
  const page = await oeffneFx(browser, adresse);
  let fehler = null;
  try {
    await rumpf(page);
  } catch (e) {
    fehler = e;
  }
  try {
    await schliesseFx(page);
  } catch (e) {
    fehler ??= e;
  }
  if (fehler)
    throw fehler;
}

export async function wert(page, selektor) {
  return page.$eval(selektor, (e) => e.value);
}

// Puppeteer sends "Enter" over BiDi as WebDriver's U+E007, which Firefox reports as the keypad's Enter;
// the main key is U+E006. Both are named here by the code the page sees.
const bidiTasten = { Enter: '\uE006', NumpadEnter: '\uE007' };

export async function druecke(page, name, mal = 1) {
  for (let i = 0; i < mal; ++i)
    await page.keyboard.press(bidiTasten[name] ?? name);
  await gezeichnet(page);
}

// Keys on the track bar, which gets the focus first.
export async function tasteFx(page, name, mal = 1) {
  await page.focus('#TrackBar_Last');
  await druecke(page, name, mal);
}

// Types a load into the R field (all of its old text replaced) and hands it over with a key or, without
// one, with a double click as on the desktop.
export async function tippeFx(page, text, taste = null) {
  await page.$eval('#LabeledEdit_R', (e) => { e.focus(); e.select(); });
  if (text)
    await page.keyboard.type(text);
  else
    await page.keyboard.press('Backspace');
  if (taste)
    await druecke(page, taste);
  else {
    await page.click('#LabeledEdit_R', { count: 2 });
    await gezeichnet(page);
  }
}
