// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page and what belongs to it, so that the program starts without the network after its first
// visit. The cache is named after the build's fingerprint and answers first: the start never waits for a
// slow school network, and a new build is a new worker, which fetches all of its build's files at once
// and then drops the old cache, so a page never meets a manifest or icon of another build.
const ABLAGE = 'solarzelle-@VERSION@';
const DATEIEN = [@DATEIEN@];

self.addEventListener('install', (ereignis) => {
  ereignis.waitUntil(caches.open(ABLAGE)
    .then((ablage) => ablage.addAll(DATEIEN.map((datei) => new Request(datei, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil(caches.keys()
    .then((namen) => Promise.all(namen.filter((n) => n.startsWith('solarzelle-') && n !== ABLAGE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET' || new URL(anfrage.url).origin !== self.location.origin)
    return;
  // The folder's own address is its index.html, as on the web server.
  const ziel = anfrage.mode === 'navigate' && new URL(anfrage.url).pathname === new URL(self.registration.scope).pathname
    ? 'index.html' : anfrage;
  ereignis.respondWith(caches.open(ABLAGE)
    .then((ablage) => ablage.match(ziel, { ignoreSearch: true }))
    .then((antwort) => antwort || fetch(anfrage)));
});
