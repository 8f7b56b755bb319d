// Chooses which functions of the module move to the games' module (app.games.wasm), which the
// page fetches once a game is on its way. Reads the module's text form (wasm-dis of a build
// that kept function names) and the headers of the code that only runs in a game, and writes
// the names of the functions to move, one a line, for wasm-split's --split-funcs.
//
// A function runs only in a game when its name holds a type or namespace declared in those
// headers (a controller's method, a game's screen builder, a lambda inside them) or when only
// such functions call it. Everything the start-up code, the home screen or the players menu can
// call directly stays, and so do the functions the optimiser shared between code of both kinds:
// those it merged (their names start with "byn$") and the tiny ones, where one identical copy
// under a game's name also serves a home component (a constant getter, an empty step).
//
// Usage: node games_split_list.mjs MODULE.wat OUTPUT.txt ENTRY HEADER...
// ENTRY, a regular expression, names the functions through which the app enters a game's code
// (the builder of a game's scene, wherever the optimiser inlined it): they move, and the first
// module calls them through their placeholders.
import fs from 'node:fs';

const [watFile, outputFile, entry, ...headers] = process.argv.slice(2);

const types = new Set();
for (const header of headers) {
  for (const match of fs.readFileSync(header, 'utf8').matchAll(/^(?:class|struct|namespace) (\w+)(?![\w ]*;)/gm)) types.add(match[1]);
}
const entryName = new RegExp(entry);
const gameName = new RegExp(`(?<![\\w:])(?:${[...types].join('|')})(?![\\w])`);

// wasm-dis writes a name's bytes outside [A-Za-z0-9_$.:<>*&~-] as \hh; the list keeps that
// form, which is how wasm-split knows the names.
const unescape = (name) => name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));

// Bodies this short, in lines of text form, stay in the first module.
const SHARED_COPY_LINES = 4;

const text = fs.readFileSync(watFile, 'utf8');
const calls = new Map(); // function -> the functions it calls directly
const size = new Map();
const roots = new Set(); // exported, the start function, or reachable through the table
let current = null;
for (const line of text.split('\n')) {
  let match;
  if ((match = /^ \(func \$(\S+)/.exec(line))) {
    current = match[1];
    calls.set(current, new Set());
    size.set(current, 0);
  } else if (line.startsWith(' (')) {
    current = null;
    if ((match = /^ \(export "[^"]*" \(func \$(\S+)\)\)/.exec(line))) roots.add(match[1]);
    else if ((match = /^ \(start \$(\S+)\)/.exec(line))) roots.add(match[1]);
    else if (line.startsWith(' (elem ')) for (const ref of line.matchAll(/\$(\S+?)(?=[ )]|$)/g)) roots.add(ref[1]);
  } else if (current) {
    size.set(current, size.get(current) + 1);
    for (const call of line.matchAll(/\((?:call|return_call|ref\.func) \$(\S+?)(?=[ )]|$)/g)) calls.get(current).add(call[1]);
  }
}

const isEntry = (name) => entryName.test(unescape(name));
const runsOnlyInAGame = (name) =>
  isEntry(name) || (!name.startsWith('byn$') && size.get(name) > SHARED_COPY_LINES && gameName.test(unescape(name)));

// What stays: every root that is not a game's own function, and all they call directly.
const stays = new Set();
const pending = [...roots].filter((name) => calls.has(name) && !runsOnlyInAGame(name));
while (pending.length) {
  const name = pending.pop();
  if (stays.has(name)) continue;
  stays.add(name);
  for (const callee of calls.get(name)) {
    if (calls.has(callee) && !stays.has(callee) && !isEntry(callee)) pending.push(callee);
  }
}
const moves = [...calls.keys()].filter((name) => !stays.has(name));
fs.writeFileSync(outputFile, moves.join('\n') + '\n');
console.log(`games' module: ${moves.length} of ${calls.size} functions`);
