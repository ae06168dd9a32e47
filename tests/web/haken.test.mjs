// SPDX-License-Identifier: GPL-3.0-or-later
// The published page carries none of the tests' hooks and no measuring, neither in its script nor in
// its WebAssembly (embedded as base64); the tests' page, linked from the same objects, carries the hooks,
// which shows that the search finds them where they are.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { seitenOrdner, testOrdner } from './webserver.mjs';

const namen = ['solarMessung', 'solarTestFehler', 'solarOhneSchrift', 'solarModul', 'solar_testfehler',
               'solar_ohne_schrift'];
// The message of the error the test hook throws: a string of the hooks' code in the WebAssembly.
const fehlertext = 'Testfehler';

// The page's text and the WebAssembly modules it embeds, decoded.
function zerlege(datei) {
  const text = readFileSync(datei, 'utf8');
  const wasm = [...text.matchAll(/base64,([A-Za-z0-9+/=]+)/g)].map((m) => Buffer.from(m[1], 'base64'))
    .filter((b) => b.subarray(0, 4).equals(Buffer.from('\0asm', 'latin1')));
  return { text, wasm };
}

const imText = (seite, woerter) => woerter.filter((w) => seite.text.includes(w));
const imWasm = (seite, woerter) => woerter.filter((w) => seite.wasm.some((b) => b.includes(w)));

test('the published page carries no test hook and no measuring, in its script or its WebAssembly', () => {
  const dateien = readdirSync(seitenOrdner);
  assert.ok(dateien.includes('solarzelle.html'), `no solarzelle.html in ${seitenOrdner}`);
  for (const name of dateien) {
    const seite = zerlege(join(seitenOrdner, name));
    if (name === 'solarzelle.html')
      assert.equal(seite.wasm.length, 1, 'the program\'s WebAssembly not found in the page');
    assert.deepEqual(imText(seite, [...namen, fehlertext]), [], `${name}, script`);
    assert.deepEqual(imWasm(seite, [...namen, fehlertext]), [], `${name}, WebAssembly`);
  }
});

test('the tests\' page carries the hooks, in its script and its WebAssembly, but no measuring', () => {
  const seite = zerlege(join(testOrdner, 'solarzelle_test.html'));
  assert.equal(seite.wasm.length, 1, 'the program\'s WebAssembly not found in the tests\' page');
  const haken = namen.filter((n) => n !== 'solarMessung');
  assert.deepEqual(imText(seite, haken), haken);
  assert.deepEqual(imWasm(seite, [fehlertext]), [fehlertext]);
  assert.deepEqual(imText(seite, ['solarMessung']), []);
});
