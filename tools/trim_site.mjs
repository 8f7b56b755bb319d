// Trims what the first load carries and nobody reads there: the comments and indentation of the
// page's own script and style sheet (app.js comes trimmed from emscripten already).
//
//   node tools/trim_site.mjs FILE...   (.js or .css, rewritten in place)
//
// A script is read with acorn: each comment becomes a space, or a line feed if it held one (so a
// line end that ends a statement stays), and lines lose their indentation and blank lines go,
// except where a string or template runs across lines. A style sheet loses its comments and
// runs of white space; around braces, semicolons and commas none is left (never around a
// colon, which in a selector may stand for a descendant's pseudo-class).

import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const acorn = require('acorn');

function trimScript(source) {
  const comments = [];
  const multiline = []; // [start, end] of strings and templates that hold a line feed
  const tokens = acorn.tokenizer(source, {
    ecmaVersion: 2022,
    onComment: (block, text, start, end) => comments.push({ start, end, text }),
  });
  for (const token of tokens) {
    if (source.slice(token.start, token.end).includes('\n')) multiline.push([token.start, token.end]);
  }
  let out = '';
  let at = 0;
  for (const comment of comments) {
    out += source.slice(at, comment.start) + (comment.text.includes('\n') ? '\n' : ' ');
    at = comment.end;
  }
  out += source.slice(at);
  if (multiline.length) return out; // such a file keeps its lines as they are
  return out.split('\n').map((line) => line.trim()).filter((line) => line !== '').join('\n') + '\n';
}

function trimStyles(source) {
  return source
    .replace(/\/\*[\s\S]*?\*\//g, ' ')
    .replace(/\s+/g, ' ')
    .replace(/\s*([{};,])\s*/g, '$1')
    .trim() + '\n';
}

for (const file of process.argv.slice(2)) {
  const source = fs.readFileSync(file, 'utf8');
  if (file.endsWith('.js')) fs.writeFileSync(file, trimScript(source));
  else if (file.endsWith('.css')) fs.writeFileSync(file, trimStyles(source));
  else throw new Error(`trim_site: ${file} is neither a script nor a style sheet`);
}
