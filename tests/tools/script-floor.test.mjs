// The check that keeps syntax the oldest supported engine refuses out of the shipped scripts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { floorFaults } from '../../tools/check_script_floor.mjs';

const CASES = [
  { script: "'\\uD800'.replace(/(?<![\\uD800-\\uDBFF])[\\uDC00-\\uDFFF]/g, '');", fault: /lookbehind/ },
  { script: "var r = /(?<=a)b/;", fault: /lookbehind/ },
  { script: "var r = new RegExp('(?<!x)y', 'g');", fault: /lookbehind/ },
  { script: "class A { static { this.x = 1; } }", fault: /static block/ },
  { script: "var a = ;", fault: /not ES2022/ },
  // What Safari 16.0 parses: named groups, lookahead, class fields, optional chaining, ??=.
  { script: "var m = /(?<year>\\d{4})(?!x)/.exec('2027')?.groups; class B { #p = 1; static q = 2; } var o = {}; o.k ??= 3;", fault: null },
];

test('The shipped scripts hold only syntax Safari 16.0, Firefox ESR 115 and Chrome 100 parse', () => {
  for (const { script, fault } of CASES) {
    const faults = floorFaults(script, 'case.js');
    if (fault) assert.match(faults.join('\n'), fault, script);
    else assert.deepEqual(faults, [], script);
  }
});
