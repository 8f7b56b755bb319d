// Chooses which functions of the module move to the games' module (app.games.wasm), which the
// page fetches once a game is on its way. Reads the module's text form (wasm-dis of a build
// that kept function names) and the headers of the code that only runs in a game, and writes
// the names of the functions to move, one a line, for wasm-split's --split-funcs.
//
// A function runs only in a game when its name holds a type, namespace or free function declared
// in those headers (a controller's method, a game's screen builder, a lambda inside them) or
// when only such functions call it. Everything the start-up code, the home screen or the players
// menu can call directly stays, and so do the functions the optimiser shared between code of
// both kinds: those it merged (their names start with "byn$") and the tiny ones, where one
// identical copy under a game's name also serves a home component (a constant getter, an empty
// step, which call nothing of a game's).
//
// The first module enters the games' code through what namespace GamesModule declares
// (scenes/GameScreen.h): the scene builder that the scene registry calls through the function
// table moves, and the first module calls it through its placeholder.
//
// The tool fails, and the build with it, when nothing of GamesModule moves, when nothing moves at
// all, or when a game's own function stays in the first module although nothing outside the
// games calls it, naming the function.
//
// Usage: node games_split_list.mjs MODULE.wat OUTPUT.txt HEADER...
import fs from 'node:fs';

const [watFile, outputFile, ...headers] = process.argv.slice(2);

const names = new Set();
for (const header of headers) {
  const text = fs.readFileSync(header, 'utf8');
  for (const match of text.matchAll(/^(?:class|struct|namespace) (\w+)(?![\w ]*;)/gm)) names.add(match[1]);
  // Free functions, declared at the start of a line: `MusicManager& songPanel(`.
  for (const match of text.matchAll(/^(?!\s|\/\/|#|return\b|using\b|template\b)[\w:<>,&* ]*?[\s&*](\w+)\(/gm)) names.add(match[1]);
}
const gameName = new RegExp(`(?<![\\w:])(?:${[...names].join('|')})(?![\\w])`);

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

const gameNamed = (name) => !name.startsWith('byn$') && gameName.test(unescape(name));
const tiny = (name) => size.get(name) <= SHARED_COPY_LINES;
const runsOnlyInAGame = (name) => gameNamed(name) && !tiny(name);

// What stays: every root that is not a game's own function, and all they call directly. A tiny
// game-named copy stays for the home code it may serve, but what it calls of a game's does not.
const stays = new Set();
const keptOutside = new Set(); // functions a staying caller outside the games calls, for the check below
const pending = [...roots].filter((name) => calls.has(name) && !runsOnlyInAGame(name));
while (pending.length) {
  const name = pending.pop();
  if (stays.has(name)) continue;
  stays.add(name);
  const sharedCopy = gameNamed(name) && tiny(name);
  for (const callee of calls.get(name)) {
    if (!calls.has(callee) || stays.has(callee)) continue;
    if (sharedCopy && gameNamed(callee)) continue;
    if (!gameNamed(name)) keptOutside.add(callee);
    pending.push(callee);
  }
}
const moves = [...calls.keys()].filter((name) => !stays.has(name));

const faults = [];
if (!moves.some((name) => unescape(name).includes('GamesModule::'))) faults.push('nothing of namespace GamesModule moves: nothing enters the games\' code');
if (moves.length === 0) faults.push('nothing moves to the games\' module');
for (const name of stays) {
  if (runsOnlyInAGame(name) && !keptOutside.has(name)) faults.push(`a game's function stays in the first module: ${unescape(name)}`);
}
if (faults.length > 0) {
  for (const fault of faults) console.error(`games_split_list: ${fault}`);
  process.exit(1);
}
fs.writeFileSync(outputFile, moves.join('\n') + '\n');
console.log(`games' module: ${moves.length} of ${calls.size} functions`);
