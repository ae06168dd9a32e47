// SPDX-License-Identifier: GPL-3.0-or-later
// The small static web server all browser tests and the screenshot script use, and where the pages it
// serves lie: build-web/, what gets published, and build-webtest/ with the tests' page, kept apart.
import { createServer } from 'node:http';
import { readFileSync, existsSync, statSync } from 'node:fs';
import { join, resolve, dirname, extname } from 'node:path';
import { fileURLToPath } from 'node:url';

export const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const seitenOrdner = resolve(process.env.SOLAR_WEB_DIR ?? join(wurzel, 'build-web'));
// The page with the tests' hooks (solarzelle_test.html, from scripts/web.sh --test-page).
export const testOrdner = resolve(process.env.SOLAR_WEBTEST_DIR ?? join(wurzel, 'build-webtest'));

// Each file with its own type, as a web server does: a service worker is only taken as a script.
const typen = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Serves the files of the folders, the first folder that has a name winning, on a free port of the
// loopback interface; '/' is index.html, and nothing below or above the folders is served.
// `ersetzt` gives other contents for some names, as a new build would; `anfragen` lists the paths asked
// for; `stopp` takes the server away together with its open connections.
export async function starteServer(ordner = [seitenOrdner, testOrdner]) {
  const web = { ersetzt: new Map(), anfragen: [] };
  const server = createServer((anfrage, antwort) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    web.anfragen.push(pfad);
    const name = pfad === '/' ? 'index.html' : pfad.slice(1);
    const datei = /[/\\]/.test(name) ? undefined
      : ordner.map((o) => join(o, name)).find((d) => existsSync(d) && statSync(d).isFile());
    if (!web.ersetzt.has(name) && !datei) {
      antwort.writeHead(404).end();
      return;
    }
    antwort.writeHead(200, { 'Content-Type': typen[extname(name)] ?? 'application/octet-stream',
                             'Cache-Control': 'no-cache' })
      .end(web.ersetzt.get(name) ?? readFileSync(datei));
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  web.adresse = `http://127.0.0.1:${server.address().port}/`;
  web.stopp = () => new Promise((fertig) => {
    server.close(fertig);
    server.closeAllConnections();
  });
  return web;
}
