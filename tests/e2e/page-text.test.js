// The page reads the module's short ASCII texts by hand instead of through TextDecoder. This
// runs library.js's reader in node, on the module's memory as a byte array, against the
// TextDecoder it stands in for.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { REPO_ROOT } from './harness.js';

/** The page side's TDT object, as the build makes it (a global), with its compile-time codes stubbed. */
function pageSide(heap) {
  const source = fs.readFileSync(path.join(REPO_ROOT, 'platform', 'web', 'library.js'), 'utf8').replace(/\{\{\{[^}]*\}\}\}/g, '0');
  const prologue = 'var TDT; var LibraryManager = { library: {} }; function mergeInto(_, entries) { TDT = entries.$TDT; }\n';
  return new Function('HEAPU8', `${prologue}${source}\nreturn TDT;`)(heap);
}

test('Texts read from the module match TextDecoder, short or long, ASCII or not', () => {
  const heap = new Uint8Array(256);
  const TDT = pageSide(heap);
  const encode = (text) => new TextEncoder().encode(text);
  const cases = {
    empty: new Uint8Array(0),
    'a tag': encode('button'),
    'a NUL in a name': encode('a\u0000b'),
    'every ASCII byte': Uint8Array.from({ length: 128 }, (_, i) => i),
    'ASCII as long as a short text may be': encode('x'.repeat(TDT.shortText)),
    'ASCII a byte longer': encode('x'.repeat(TDT.shortText + 1)),
    accents: encode('Joueur ü, élève'),
    emoji: encode('🎲 Zoé'),
    'an accent as the last byte of a short text': encode('x'.repeat(TDT.shortText - 2) + 'é'),
    'an invalid byte': Uint8Array.of(0x61, 0xff, 0x62),
    'a character cut short': encode('é').subarray(0, 1),
  };
  const decoder = new TextDecoder();
  for (const [name, bytes] of Object.entries(cases)) {
    const at = 7; // not at the start of the memory
    heap.fill(0x7a);
    heap.set(bytes, at);
    assert.equal(TDT.read(at, bytes.length), decoder.decode(bytes), name);
  }
});
