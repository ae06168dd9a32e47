// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram saved as a picture ("Bild speichern" above the window) and the page on paper: the saved
// PNG holds the canvas's pixels, enlarged to the screen's density, in chromium and Firefox; printed, the
// window is dark on white and as wide as the paper, without the page's own controls.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { starteBrowser, oeffne, schliesse, taste, stufe, tippe, gezeichnet, leinwand } from './seite.mjs';
import { starteFirefox, mitSeiteIn, tasteFx, geduld } from './firefox.mjs';
import { starteServer } from './webserver.mjs';

let web, adresse, browser;
const seite = () => adresse + 'solarzelle.html';
const lange = { timeout: geduld };
// The diagram panel's size in the window description.
const diagramm = { breite: 451, hoehe: 441 };

before(async () => {
  web = await starteServer();
  adresse = web.adresse;
  browser = await starteBrowser();
});

after(async () => {
  await browser?.close();
  await web?.stopp();
});

// A PNG's size and its pixels as RGBA bytes (8 bits per sample, grey, RGB or RGBA, not interlaced).
function lesePng(datei) {
  assert.deepEqual([...datei.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'not a PNG');
  let kopf = null;
  const daten = [];
  for (let i = 8; i < datei.length;) {
    const laenge = datei.readUInt32BE(i), art = datei.toString('latin1', i + 4, i + 8);
    const inhalt = datei.subarray(i + 8, i + 8 + laenge);
    if (art === 'IHDR')
      kopf = { breite: inhalt.readUInt32BE(0), hoehe: inhalt.readUInt32BE(4), tiefe: inhalt[8], farbe: inhalt[9],
               zeilensprung: inhalt[12] };
    else if (art === 'IDAT')
      daten.push(inhalt);
    i += 12 + laenge;
  }
  assert.ok(kopf, 'no IHDR');
  const kanaele = { 0: 1, 2: 3, 6: 4 }[kopf.farbe];
  assert.ok(kopf.tiefe === 8 && kanaele && !kopf.zeilensprung, `PNG kind not read here: ${JSON.stringify(kopf)}`);
  const roh = inflateSync(Buffer.concat(daten));
  const { breite: b, hoehe: h } = kopf, zeile = b * kanaele;
  const bild = Buffer.alloc(zeile * h);
  const paeth = (a, o, c) => {
    const p = a + o - c, pa = Math.abs(p - a), pb = Math.abs(p - o), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? o : c;
  };
  for (let y = 0; y < h; ++y) {
    const filter = roh[y * (zeile + 1)], von = y * (zeile + 1) + 1, nach = y * zeile;
    for (let x = 0; x < zeile; ++x) {
      const a = x >= kanaele ? bild[nach + x - kanaele] : 0, o = y ? bild[nach - zeile + x] : 0;
      const c = x >= kanaele && y ? bild[nach - zeile + x - kanaele] : 0;
      const v = roh[von + x];
      bild[nach + x] = (filter === 0 ? v : filter === 1 ? v + a : filter === 2 ? v + o
        : filter === 3 ? v + ((a + o) >> 1) : v + paeth(a, o, c)) & 0xff;
    }
  }
  const rgba = Buffer.alloc(b * h * 4);
  for (let i = 0; i < b * h; ++i) {
    const q = bild.subarray(i * kanaele, (i + 1) * kanaele);
    rgba.set(kanaele === 1 ? [q[0], q[0], q[0], 255] : kanaele === 3 ? [...q, 255] : q, i * 4);
  }
  return { ...kopf, rgba };
}

// Where the saved picture first differs from the canvas, or null.
function ersterUnterschied(png, canvas) {
  const soll = canvas;
  if (png.rgba.equals(soll))
    return null;
  const i = png.rgba.findIndex((v, k) => v !== soll[k]) >> 2;
  return { x: i % png.breite, y: Math.floor(i / png.breite), png: [...png.rgba.subarray(i * 4, i * 4 + 4)],
           canvas: [...soll.subarray(i * 4, i * 4 + 4)] };
}

// A diagram with something on it: points of a sweep, another level, a typed load.
async function zeichneEtwas(page) {
  await taste(page, 'ArrowLeft', 5);
  await stufe(page, 3);
  await tippe(page, '2,2');
}

// The download link's own blob: URL is the page's own, not a request beyond it.
function ohneEigenenBlob(page) {
  const ursprung = adresse.replace(/\/$/, '');
  page.fremdeAnfragen = page.fremdeAnfragen.filter((url) => !url.startsWith(`blob:${ursprung}/`));
}

const dichten = [
  { was: '1 device pixel per pixel', skalierung: 1, n: 1 },
  { was: 'a phone at 3', breite: 390, hoehe: 844, skalierung: 3, touch: true, n: 3 },
  { was: 'page zoom 150 %, rounded up to 2', breite: 1280, hoehe: 720, skalierung: 1.5, n: 2 },
];
const wege = [
  ['a click', (page) => page.click('#bildspeichern')],
  ['Enter on the focused link', async (page) => {
    await page.focus('#bildspeichern');
    await page.keyboard.press('Enter');
  }],
];

test('"Bild speichern" saves the diagram as kennlinie.png, drawn at the screen\'s density, as the canvas holds it', async () => {
  for (const d of dichten) {
    const page = await oeffne(browser, seite(), { breite: d.breite, hoehe: d.hoehe, skalierung: d.skalierung,
                                                  touch: !!d.touch });
    await zeichneEtwas(page);
    for (const [weg, tue] of wege) {
      const was = `${d.was}, ${weg}`;
      const canvas = await leinwand(page);
      const [laden] = await Promise.all([page.waitForEvent('download'), tue(page)]);
      assert.equal(laden.suggestedFilename(), 'kennlinie.png', was);
      const png = lesePng(readFileSync(await laden.path()));
      assert.deepEqual([png.breite, png.hoehe], [diagramm.breite * d.n, diagramm.hoehe * d.n], was);
      assert.equal(ersterUnterschied(png, canvas), null, was);
      // The next picture shows what the diagram shows then.
      await taste(page, 'ArrowLeft', 2);
    }
    ohneEigenenBlob(page);
    await schliesse(page);
  }
});

test('"Bild speichern": its caption its name, reached by Tab, a focus ring, 24 × 24 at least, F unchanged', async () => {
  const page = await oeffne(browser, seite());
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const imBaum = nodes.filter((k) => !k.ignored && k.name?.value === 'Bild speichern' &&
                                   !['StaticText', 'InlineTextBox'].includes(k.role.value)).map((k) => k.role.value);
  assert.deepEqual(imBaum, ['link']);
  // The page's two controls come before the window's, in the document's order.
  await page.focus('#vollbild');
  await page.keyboard.press('Shift+Tab');
  const knopf = await page.evaluate(() => {
    const a = document.activeElement, s = getComputedStyle(a), r = a.getBoundingClientRect();
    return { id: a.id, text: a.textContent, ring: [s.outlineStyle, parseFloat(s.outlineWidth) >= 2],
             gross: r.width >= 24 && r.height >= 24, datei: a.getAttribute('download') };
  });
  assert.deepEqual(knopf, { id: 'bildspeichern', text: 'Bild speichern', ring: ['solid', true], gross: true,
                            datei: 'kennlinie.png' });
  // F on it still switches the projector mode, and leaves it by F again.
  for (const soll of ['true', 'false']) {
    await page.keyboard.press('f');
    await page.waitForFunction((soll) => document.getElementById('vollbild').getAttribute('aria-pressed') === soll,
                               soll);
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'bildspeichern');
  await schliesse(page);
});

// WCAG's contrast of two CSS colours "rgb(r, g, b)".
function kontrast(a, b) {
  const hell = (farbe) => {
    const [r, g, bl] = farbe.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [hell(a), hell(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

test('printed: the title dark on white, no shadow, the page\'s controls and boxes not printed, the window as wide as the paper', async () => {
  const page = await oeffne(browser, seite(), { breite: 800, hoehe: 1100 });
  await zeichneEtwas(page);
  const lies = () => page.evaluate(() => {
    // The colour behind an element: the first background that is not transparent, else the paper.
    const hinter = (el) => {
      for (let e = el; e; e = e.parentElement) {
        const f = getComputedStyle(e).backgroundColor;
        if (f !== 'rgba(0, 0, 0, 0)' && f !== 'transparent')
          return f;
      }
      return 'rgb(255, 255, 255)';
    };
    const titel = document.querySelector('#fenster .titelleiste h1');
    const fenster = document.getElementById('fenster');
    const r = fenster.getBoundingClientRect();
    // The boxes unhidden, as they are while the program loads or after it ended.
    const boxen = ['laden', 'beendet'].map((id) => document.getElementById(id));
    boxen.forEach((b) => { b.hidden = false; });
    const kisten = boxen.map((b) => getComputedStyle(b).display);
    boxen.forEach((b) => { b.hidden = true; });
    return {
      titel: [getComputedStyle(titel).color, hinter(titel)],
      schatten: getComputedStyle(fenster).boxShadow,
      leiste: getComputedStyle(document.getElementById('leiste')).display,
      knoepfe: ['bildspeichern', 'vollbild'].map((id) => document.getElementById(id).getClientRects().length),
      kisten,
      breite: r.width / document.documentElement.clientWidth,
      seitenverhaeltnis: r.width / r.height,
      ueberBreite: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    };
  });
  const schirm = await lies();
  await page.emulateMedia({ media: 'print' });
  const papier = await lies();
  assert.ok(kontrast(...papier.titel) >= 4.5, `title ${papier.titel.join(' on ')}`);
  assert.deepEqual([papier.schatten, papier.leiste, papier.knoepfe, papier.kisten, papier.ueberBreite],
                   ['none', 'none', [0, 0], ['none', 'none'], false]);
  assert.ok(papier.breite >= 0.9 && papier.breite <= 1, `the window ${papier.breite} of the width`);
  assert.ok(Math.abs(papier.seitenverhaeltnis - schirm.seitenverhaeltnis) < 0.01,
            `proportions ${schirm.seitenverhaeltnis} on screen, ${papier.seitenverhaeltnis} printed`);
  // On screen again as before (and the PDF below in the print style again, which an emulated screen would
  // keep from it).
  await page.emulateMedia({ media: null });
  assert.deepEqual(await lies(), schirm);

  // A4 with 10 mm margins, rendered at 96 dpi: one page, the window's frame in its proportions over at
  // least 90 % of the printable width upright, of the printable height sideways (where the width would not fit).
  const mm = 96 / 25.4, rand = '10mm';
  for (const [was, quer] of [['A4 upright', false], ['A4 sideways', true]]) {
    const ordner = mkdtempSync(join(tmpdir(), 'solar-druck-'));
    try {
      const pdf = join(ordner, 'seite.pdf');
      await page.pdf({ path: pdf, format: 'A4', landscape: quer,
                       margin: { top: rand, right: rand, bottom: rand, left: rand } });
      execFileSync('pdftoppm', ['-r', '96', '-png', pdf, join(ordner, 'seite')]);
      const seiten = readdirSync(ordner).filter((n) => n.endsWith('.png'));
      assert.equal(seiten.length, 1, `${was}: pages ${seiten}`);
      // SOLAR_DRUCK_BEHALTEN=PREFIX keeps the rendered pages to look at.
      if (process.env.SOLAR_DRUCK_BEHALTEN)
        execFileSync('cp', [join(ordner, seiten[0]), `${process.env.SOLAR_DRUCK_BEHALTEN}${quer ? 'quer' : 'hoch'}.png`]);
      const bild = lesePng(readFileSync(join(ordner, seiten[0])));
      const dunkel = { links: bild.breite, rechts: -1, oben: bild.hoehe, unten: -1 };
      for (let y = 0; y < bild.hoehe; ++y)
        for (let x = 0; x < bild.breite; ++x) {
          const i = (y * bild.breite + x) * 4;
          if (bild.rgba[i] < 128 && bild.rgba[i + 1] < 128 && bild.rgba[i + 2] < 128) {
            dunkel.links = Math.min(dunkel.links, x);
            dunkel.rechts = Math.max(dunkel.rechts, x);
            dunkel.oben = Math.min(dunkel.oben, y);
            dunkel.unten = Math.max(dunkel.unten, y);
          }
        }
      const anteil = quer ? (dunkel.unten - dunkel.oben + 1) / (bild.hoehe - 20 * mm)
        : (dunkel.rechts - dunkel.links + 1) / (bild.breite - 20 * mm);
      const verhaeltnis = (dunkel.rechts - dunkel.links + 1) / (dunkel.unten - dunkel.oben + 1);
      assert.ok(anteil >= 0.9 && Math.abs(verhaeltnis / schirm.seitenverhaeltnis - 1) < 0.02,
                `${was}: dark ${JSON.stringify(dunkel)} on ${bild.breite} × ${bild.hoehe}`);
    } finally {
      rmSync(ordner, { recursive: true, force: true });
    }
  }
  await schliesse(page);
});

// Firefox saves a download of a fresh profile into the folder its settings name, without asking.
test('in Firefox, "Bild speichern" saves kennlinie.png with the canvas\'s pixels', lange, async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'solar-laden-'));
  const firefox = await starteFirefox({ prefs: {
    'browser.download.folderList': 2, 'browser.download.dir': ordner, 'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false, 'browser.download.alwaysOpenPanel': false,
  } });
  try {
    await mitSeiteIn(firefox, seite(), async (page) => {
      await tasteFx(page, 'ArrowLeft', 5);
      await gezeichnet(page);
      const canvas = await leinwand(page);
      await page.click('#bildspeichern');
      const datei = join(ordner, 'kennlinie.png');
      // Firefox writes the file under a name of its own and renames it when complete.
      for (let i = 0; i < 600 && !(existsSync(datei) && readdirSync(ordner).every((n) => !n.endsWith('.part'))); ++i)
        await new Promise((weiter) => setTimeout(weiter, 100));
      const png = lesePng(readFileSync(datei));
      assert.deepEqual([png.breite, png.hoehe], [diagramm.breite, diagramm.hoehe]);
      assert.equal(ersterUnterschied(png, canvas), null);
      assert.match(await page.evaluate(() => document.getElementById('bildspeichern').href), /^blob:/);
      ohneEigenenBlob(page);
    });
  } finally {
    await firefox.close();
    rmSync(ordner, { recursive: true, force: true });
  }
});
