// SPDX-License-Identifier: GPL-3.0-or-later
// The page as an app to install: its manifest and icons, the service worker that keeps it, a start with
// the server gone, a new build replacing the old, and the folder opened from disk as before.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { starteBrowser, oeffne, schliesse, messung } from './seite.mjs';
import { starteServer, seitenOrdner } from './webserver.mjs';

let browser;
before(async () => { browser = await starteBrowser(); });
after(async () => { await browser?.close(); });

// A tab of its own profile that records console errors and warnings as oeffne does.
async function neuerKontext() {
  const kontext = await browser.newContext({ locale: 'de-DE', viewport: { width: 800, height: 720 } });
  await kontext.addInitScript(messung);
  kontext.meldungen = [];
  kontext.beobachte = (page) => {
    page.on('console', (m) => {
      if (m.type() === 'error' || m.type() === 'warning')
        kontext.meldungen.push(`${page.url()}: ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => kontext.meldungen.push(`${page.url()}: pageerror: ${e.message}`));
    return page;
  };
  return kontext;
}

// A server of build-web/ alone, as published, and a tab of their own for the body, both gone afterwards,
// whether it passed or not.
async function mitWebUndKontext(rumpf) {
  const web = await starteServer([seitenOrdner]);
  const kontext = await neuerKontext();
  try {
    await rumpf(web, kontext);
  } finally {
    await kontext.close();
    await web.stopp();
  }
}

const erstesDiagramm = (page) =>
  page.waitForFunction(() => window.solarMessung && window.solarMessung.erstesDiagramm > 0);

// Width and height from a PNG's header, or null where the bytes are no PNG.
function pngMasse(bytes) {
  const signatur = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (!bytes.subarray(0, 8).equals(signatur) || bytes.toString('latin1', 12, 16) !== 'IHDR')
    return null;
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the page and its start page link a valid manifest: name, start, standalone, colours, icons as PNG', () => mitWebUndKontext(async (web, kontext) => {
  const page = kontext.beobachte(await kontext.newPage());
  await page.goto(web.adresse + 'solarzelle.html');
  await erstesDiagramm(page);
  const seite = await page.evaluate(() => ({
    manifest: document.querySelector('link[rel="manifest"]')?.href,
    titel: document.title,
    hintergrund: getComputedStyle(document.documentElement).backgroundColor,
  }));
  assert.equal(seite.manifest, web.adresse + 'solarzelle.webmanifest');

  // Chromium's own reading of it, as for installing.
  const cdp = await kontext.newCDPSession(page);
  const gelesen = await cdp.send('Page.getAppManifest');
  await cdp.detach();
  assert.equal(gelesen.url, seite.manifest);
  assert.deepEqual(gelesen.errors, []);
  const manifest = JSON.parse(gelesen.data);
  assert.equal(manifest.name, seite.titel);
  assert.equal(manifest.name, 'Kennlinien einer Solarzelle');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12 && manifest.name.includes(manifest.short_name),
            `short name "${manifest.short_name}"`);
  const start = new URL(manifest.start_url, seite.manifest);
  assert.equal(start.origin + start.pathname, web.adresse + 'solarzelle.html');
  assert.equal(manifest.display, 'standalone');
  const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;
  assert.equal(rgb(manifest.background_color), seite.hintergrund);
  assert.equal(rgb(manifest.theme_color), seite.hintergrund);

  const icons = [];
  for (const icon of manifest.icons) {
    const antwort = await fetch(new URL(icon.src, seite.manifest));
    icons.push({ sizes: icon.sizes, type: icon.type, status: antwort.status, geliefert: antwort.headers.get('content-type'),
                 masse: pngMasse(Buffer.from(await antwort.arrayBuffer())) });
  }
  assert.deepEqual(icons, ['192x192', '512x512'].map((g) => (
    { sizes: g, type: 'image/png', status: 200, geliefert: 'image/png', masse: g })));

  const index = await (await fetch(web.adresse)).text();
  assert.equal(new URL(index.match(/<link rel="manifest" href="([^"]+)">/)?.[1] ?? '', web.adresse).href, seite.manifest,
               'the start page links another manifest or none');
  assert.deepEqual(kontext.meldungen, []);
}));

// The registration's active worker once it has finished activating: ready comes as soon as there is an
// active worker, which may still be activating.
const aktiverWorker = (page) => page.evaluate(async () => {
  const r = await navigator.serviceWorker.ready;
  const w = r.active;
  if (w.state !== 'activated')
    await new Promise((fertig) => w.addEventListener('statechange', () => w.state === 'activated' && fertig()));
  return { zustand: w.state, skript: w.scriptURL, bereich: r.scope };
});

// What the worker keeps, by cache name: the paths of its entries.
const ablage = (page) => page.evaluate(async () => Object.fromEntries(await Promise.all((await caches.keys()).map(
  async (n) => [n, (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname).sort()]))));

test('from the start page the worker becomes active, keeps the build, and the program starts with the server gone', () => mitWebUndKontext(async (web, kontext) => {
  const page = kontext.beobachte(await kontext.newPage());
  await page.goto(web.adresse);
  await erstesDiagramm(page);
  assert.deepEqual(await aktiverWorker(page), { zustand: 'activated', skript: web.adresse + 'sw.js', bereich: web.adresse });
  const version = readFileSync(join(seitenOrdner, 'sw.js'), 'utf8').match(/'(solarzelle-[0-9a-f]+)'/)[1];
  assert.deepEqual(await ablage(page), { [version]: ['/index.html', '/solarzelle.html', '/solarzelle.webmanifest',
                                                     '/symbol-192.png', '/symbol-512.png'] });

  // Controlled from here on: the page comes from the cache even while the server is there.
  await page.reload();
  await erstesDiagramm(page);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller?.state), 'activated');

  await web.stopp();
  const vorher = web.anfragen.length;
  for (const adresse of [web.adresse + 'solarzelle.html', web.adresse]) {
    const offline = kontext.beobachte(await kontext.newPage());
    await offline.goto(adresse);
    await erstesDiagramm(offline);
    assert.equal(offline.url(), web.adresse + 'solarzelle.html', adresse);
    await offline.focus('#TrackBar_Last');
    await offline.keyboard.press('ArrowLeft');
    assert.notEqual(await offline.inputValue('#LabeledEdit_R'), '', `${adresse}: the program does not run`);
    await offline.close();
  }
  await page.reload();
  await erstesDiagramm(page);
  assert.equal(web.anfragen.length, vorher, 'a request reached the stopped server');
  assert.deepEqual(kontext.meldungen, []);
}));

test('a new build replaces the old one: its worker takes over, its page comes, the old cache goes', () => mitWebUndKontext(async (web, kontext) => {
  const page = kontext.beobachte(await kontext.newPage());
  await page.goto(web.adresse);
  await erstesDiagramm(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const alt = Object.keys(await ablage(page));
  assert.equal(alt.length, 1);

  // The next build: another page, and a worker with another fingerprint.
  const seite = readFileSync(join(seitenOrdner, 'solarzelle.html'), 'utf8');
  web.ersetzt.set('solarzelle.html', seite.replace('<title>', '<meta name="neuer-bau" content="ja">\n<title>'));
  web.ersetzt.set('sw.js', readFileSync(join(seitenOrdner, 'sw.js'), 'utf8').replace(alt[0], 'solarzelle-0123456789abcdef'));
  await page.reload();
  await erstesDiagramm(page);
  // The browser looks for a new worker on each navigation; here it is waited for.
  await page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    await r.update();
    const neu = r.installing ?? r.waiting;
    if (neu)
      await new Promise((fertig) => { neu.onstatechange = () => neu.state === 'activated' && fertig(); });
  });
  assert.deepEqual(Object.keys(await ablage(page)), ['solarzelle-0123456789abcdef']);
  await page.reload();
  await erstesDiagramm(page);
  assert.equal(await page.evaluate(() => document.querySelector('meta[name="neuer-bau"]')?.content), 'ja');
  assert.deepEqual(kontext.meldungen, []);
}));

test('started as the installed app, at the start address of its manifest, the page itself puts the worker in', () => mitWebUndKontext(async (web, kontext) => {
  const manifest = JSON.parse(readFileSync(join(seitenOrdner, 'solarzelle.webmanifest'), 'utf8'));
  const page = kontext.beobachte(await kontext.newPage());
  // Before: the page opened by its own address in a browser tab keeps nothing.
  await page.goto(web.adresse + 'solarzelle.html');
  await erstesDiagramm(page);
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
  await page.goto(new URL(manifest.start_url, web.adresse).href);
  await erstesDiagramm(page);
  assert.equal((await aktiverWorker(page)).zustand, 'activated');
  assert.equal((await ablage(page))[readFileSync(join(seitenOrdner, 'sw.js'), 'utf8').match(/'(solarzelle-[0-9a-f]+)'/)[1]]
    ?.length, 5);
  await web.stopp();
  await page.reload();
  await erstesDiagramm(page);
  assert.deepEqual(kontext.meldungen, []);
}));

test('opened from disk, the start page and the page work as before: no worker, no console error', async () => {
  for (const name of ['index.html', 'solarzelle.html']) {
    const page = await oeffne(browser, pathToFileURL(join(seitenOrdner, name)).href);
    assert.match(page.url(), /^file:.*\/solarzelle\.html$/, name);
    assert.equal(await page.evaluate(() => !!navigator.serviceWorker?.controller), false, name);
    await schliesse(page);
  }
});
