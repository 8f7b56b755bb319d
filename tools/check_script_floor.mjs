// Fails the build when a shipped script holds syntax the oldest engine the app supports cannot
// parse: Safari 16.0 (iOS 16), Firefox ESR 115, Chrome 100. Safari 16.0 is the floor in every
// case: it parses ES2022 but for class static blocks (16.4), and refuses a regular expression
// with a lookbehind (16.4) or the v flag (17) when it parses the script, dropping the whole file.
//
// node tools/check_script_floor.mjs FILE...   (Debian's acorn, found through NODE_PATH)
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const acorn = require('acorn');
const walk = require('acorn-walk');

const LOOKBEHIND = /\(\?<[=!]/;

/** Faults of one script's text, one line each, with its line number. */
export function floorFaults(text, file = 'script') {
  let tree;
  try {
    tree = acorn.parse(text, { ecmaVersion: 2022, sourceType: 'script', locations: true });
  } catch (error) {
    return [`${file}:${error.loc ? error.loc.line : '?'}: not ES2022 a Safari 16.0 parses: ${error.message}`];
  }
  const faults = [];
  const at = (node, what) => faults.push(`${file}:${node.loc.start.line}: ${what}`);
  const checkPattern = (node, pattern, flags) => {
    if (LOOKBEHIND.test(pattern)) at(node, `a regular expression with a lookbehind (Safari 16.4): /${pattern}/`);
    if (flags.includes('v')) at(node, `a regular expression with the v flag (Safari 17): /${pattern}/${flags}`);
  };
  walk.full(tree, (node) => {
    if (node.type === 'StaticBlock') at(node, 'a class static block (Safari 16.4)');
    if (node.type === 'Literal' && node.regex) checkPattern(node, node.regex.pattern, node.regex.flags);
    // new RegExp('…') and RegExp('…') with a literal pattern
    if ((node.type === 'NewExpression' || node.type === 'CallExpression') && node.callee.type === 'Identifier' &&
        node.callee.name === 'RegExp' && node.arguments[0]?.type === 'Literal' && typeof node.arguments[0].value === 'string') {
      const flags = node.arguments[1]?.type === 'Literal' ? String(node.arguments[1].value) : '';
      checkPattern(node, node.arguments[0].value, flags);
    }
  });
  return faults;
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split('/').pop())) {
  const faults = process.argv.slice(2).flatMap((file) => floorFaults(fs.readFileSync(file, 'utf8'), file));
  for (const fault of faults) console.error(fault);
  if (faults.length > 0) {
    console.error('A shipped script holds syntax an engine the app supports cannot parse (see above).');
    process.exit(1);
  }
}
