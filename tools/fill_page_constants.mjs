// Fills the {{{ expression }}} macros of a page script with the page boundary's constants, as
// the module's compiler fills library.js, so that the page's own script reads the names and
// rules it shares with the module from the one place they are written. The constants file
// (PageCodes.js, cmake/PageCodes.cmake) answers only the names it holds, so a macro asking for
// any other name stops the build, as does a macro whose value is not a number or a text (write
// JSON.stringify(...) for a list).
//
//   node tools/fill_page_constants.mjs CONSTANTS FILE   (FILE rewritten in place)

import fs from 'node:fs';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const [constants, file] = process.argv.slice(2);
if (!constants || !file) {
  console.error('usage: node tools/fill_page_constants.mjs CONSTANTS FILE');
  process.exit(2);
}
await import(pathToFileURL(path.resolve(constants)).href);

const source = fs.readFileSync(file, 'utf8');
const filled = source.replace(/{{{([^}]|}(?!}))+}}}/g, (macro) => {
  const expression = macro.slice(3, -3).trim();
  let value;
  try {
    value = (0, eval)(expression);
  } catch (error) {
    throw new Error(`${file}: {{{ ${expression} }}}: ${error.message}`);
  }
  if (typeof value !== 'number' && typeof value !== 'string') {
    throw new Error(`${file}: {{{ ${expression} }}} is ${Array.isArray(value) ? 'a list' : typeof value}, not a number or a text`);
  }
  return String(value);
});
fs.writeFileSync(file, filled);
