// One play-through of the app that every other engine runs the same way (firefox.test.js and
// webkit.test.js): a new player's first visit, the language switch, the players menu, every
// landed game launched from its tile and played one step, the games' module, a reload that
// keeps what was stored and an offline visit. Each step is a subtest; after a failed one the
// rest are skipped, since each builds on the state the one before left.
//
// A driver is what the engine's own automation gives, the same few calls for every engine:
//   goto(url), reload()   load the page and wait for its load event
//   evaluate(fn, arg)     runs the page function fn(arg) once and returns what it returns
//   waitFor(fn, arg)      runs fn(arg) in the page each frame until it returns something
//                         truthy, and returns that; fails after WAIT_MS (a hang guard)
//   click(selector)       the engine's own mouse click on the element's centre
//   problems()            console errors, uncaught errors, rejections and failed loads since
//                         the last call
//   screenshot(name)      saves build/screenshots/<name>.png
// Page functions run in the page: they close over nothing and take one JSON-able argument.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { SITE_DIR, WAIT_MS, selectorFor } from './harness.js';
import { landedInPage } from './games.js';

export const NAMES = ['Alice', 'Bob', 'Chloé'];

/**
 * The source of an async page function (arg) that runs fn(arg) once a frame until it returns
 * something truthy and resolves with it; it rejects after WAIT_MS, saying what it waited for.
 */
export function pageWait(fn) {
  return `(arg) => new Promise((resolve, reject) => {
    const fn = (${fn});
    const end = performance.now() + ${WAIT_MS};
    const poll = () => {
      let result;
      try {
        result = fn(arg);
      } catch (error) {
        reject(error);
        return;
      }
      if (result) resolve(result);
      else if (performance.now() > end) reject(new Error('waited ${WAIT_MS} ms for ' + (${JSON.stringify(String(fn))}).slice(0, 200) + ' with ' + JSON.stringify(arg)));
      else requestAnimationFrame(poll);
    };
    poll();
  })`;
}

// ---- In the page

/** How the scene object stands: `want` is visible, hidden (on the page, not shown: a missing
 * object is no hidden one), or a text (`text`, or `pattern` as [source, flags]). */
function look({ selector, want, text, pattern }) {
  const element = document.querySelector(selector);
  if (!element) return false;
  const box = element.getBoundingClientRect();
  const visible = box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  if (want === 'visible') return visible;
  if (want === 'hidden') return !visible;
  const content = element.textContent;
  const matches = pattern ? new RegExp(pattern[0], pattern[1]).test(content) : content === text;
  return matches ? { text: content } : false;
}

/** The element can take a tap: shown, in view, settled, not moved since the last frame, and
 * what is under its centre is the element itself (no window or tip over it). */
function readyToTap({ selector }) {
  const element = document.querySelector(selector);
  if (!element || element.closest('.settling')) return false;
  const box = element.getBoundingClientRect();
  if (box.width === 0 || box.height === 0 || getComputedStyle(element).visibility === 'hidden') return false;
  const x = box.left + box.width / 2;
  const y = box.top + box.height / 2;
  if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) {
    element.scrollIntoView({ block: 'center' });
    return false;
  }
  const boxes = (window.tdtTestBoxes = window.tdtTestBoxes || new WeakMap());
  const where = [box.left, box.top, box.width, box.height].join();
  const stable = boxes.get(element) === where;
  boxes.set(element, where);
  const hit = document.elementFromPoint(x, y);
  return stable && !!hit && element.contains(hit);
}

/** Types into a field or sets a slider as a player's input ends: the value, then input and change. */
function fill({ selector, value }) {
  const element = document.querySelector(selector);
  element.focus();
  element.value = value;
  element.dispatchEvent(new Event('input', { bubbles: true }));
  element.dispatchEvent(new Event('change', { bubbles: true }));
}

function texts(selectors) {
  return selectors.map((selector) => document.querySelector(selector)?.textContent ?? null);
}

/** The page's own fetches of the file (the service worker's are not the page's). */
function fetchesOf(file) {
  return performance.getEntriesByType('resource').filter((entry) => new URL(entry.name).pathname.endsWith(`/${file}`)).length;
}

/** What the page loaded from another origin (the app makes no such request). */
function offOrigin() {
  return performance.getEntriesByType('resource').map((entry) => entry.name).filter((url) => new URL(url).origin !== location.origin);
}

// ---- Test side

const visible = (driver, name) => driver.waitFor(look, { selector: selectorFor(name), want: 'visible' });
const hidden = (driver, name) => driver.waitFor(look, { selector: selectorFor(name), want: 'hidden' });
const textIs = (driver, name, expected) =>
  driver.waitFor(look, expected instanceof RegExp
    ? { selector: selectorFor(name), want: 'text', pattern: [expected.source, expected.flags] }
    : { selector: selectorFor(name), want: 'text', text: expected });
const storedAs = (driver, key, value) => driver.waitFor(({ key: k, value: v }) => localStorage.getItem(k) === v, { key, value });

async function tap(driver, name) {
  const selector = selectorFor(name);
  await driver.waitFor(readyToTap, { selector });
  await driver.click(selector);
}

async function type(driver, name, value) {
  await visible(driver, name);
  await driver.evaluate(fill, { selector: selectorFor(name), value: String(value) });
}

/** Taps the control and waits until one of these scene objects shows another, non-empty text. */
async function changes(driver, control, names) {
  const selectors = names.map(selectorFor);
  const before = await driver.evaluate(texts, selectors);
  await tap(driver, control);
  await driver.waitFor(
    ({ selectors: all, before: was }) =>
      all.some((selector, i) => {
        const now = document.querySelector(selector)?.textContent ?? '';
        return now.trim() !== '' && now !== was[i];
      }),
    { selectors, before },
  );
}

/** Each landed game's main control and what it changes, played once by the group of NAMES. */
const PLAYS = {
  1: (driver) => changes(driver, 'StartCountDown', ['chronoText']),
  2: async (driver) => {
    await tap(driver, 'StartRotation');
    await visible(driver, 'panelGageWindow');
    await textIs(driver, 'lettreTexte', /^[A-Z]$/);
    await tap(driver, 'buttonYes');
    await hidden(driver, 'panelGageWindow');
  },
  3: (driver) => nextPlayer(driver, 'NextPlayer'),
  4: async (driver) => {
    await hidden(driver, 'wordText2');
    await tap(driver, 'AddWord');
    await visible(driver, 'wordText2');
    await changes(driver, 'GenerateRandomWord', ['wordText1', 'wordText2']);
  },
  5: (driver) => nextPlayer(driver, 'NextPlayer'),
  6: (driver) => nextPlayer(driver, 'NextPlayer'),
  7: async (driver) => {
    await textIs(driver, 'textPlayer', NAMES[0]);
    await type(driver, 'secret1', 'Je chante sous la douche');
    await tap(driver, 'SaveSecret');
    await visible(driver, 'handOver');
    await textIs(driver, 'textHandOver', new RegExp(NAMES[1]));
    await tap(driver, 'ReadyNextPlayer');
    await textIs(driver, 'textPlayer', NAMES[1]);
    await visible(driver, 'secret2');
  },
  8: (driver) => changes(driver, 'GenerateJoke', ['textJoke']),
  9: (driver) => nextPlayer(driver, 'NextPlayer'),
  10: (driver) => reveals(driver, 'NextSeries', { shown: 'reglesText1', revealed: 'reglesText2' }),
  11: (driver) => nextPlayer(driver, 'buttonPerdu'),
  12: async (driver) => {
    await textIs(driver, 'namePlayer1', NAMES[0]);
    await tap(driver, 'buttonOption1');
    await visible(driver, 'panelPlayerWindow');
    await textIs(driver, 'namePlayer2', NAMES[1]);
    await tap(driver, 'ReadyToVote');
    await hidden(driver, 'panelPlayerWindow');
    await textIs(driver, 'namePlayer1', NAMES[1]);
  },
  13: (driver) => reveals(driver, 'ShowAnswer', { shown: 'questionText', revealed: 'reponseText' }),
  14: (driver) => changes(driver, 'Generate2Words', ['textTOP', 'textBOT']),
};

/** Beside the text shown, the control brings out a text that was hidden. */
async function reveals(driver, control, { shown, revealed }) {
  await textIs(driver, shown, /\S/);
  await hidden(driver, revealed);
  await tap(driver, control);
  await textIs(driver, revealed, /\S/);
  await visible(driver, revealed);
}

/** The first player has the turn, and after the control the second. */
async function nextPlayer(driver, control) {
  await textIs(driver, 'textNamePlayer', NAMES[0]);
  await tap(driver, control);
  await textIs(driver, 'textNamePlayer', NAMES[1]);
}

/** From the home screen: the game's tile, Launch, its tutorial on this first visit, one step, home. */
async function playGame(driver, game) {
  await tap(driver, `ChooseGame${game}`);
  await visible(driver, 'PlayersMenuWindow');
  await tap(driver, 'Launch');
  await visible(driver, 'panelTutorialWindow');
  await storedAs(driver, `tdt:Tutorial${game}`, 'i:1');
  await tap(driver, 'CloseTutorial');
  await hidden(driver, 'panelTutorialWindow');
  await PLAYS[game](driver);
  await tap(driver, 'GoHome');
  await visible(driver, `ChooseGame${game}`);
}

const split = fs.existsSync(path.join(SITE_DIR, 'app.games.wasm'));

/** The steps, in order; each starts where the one before left the app. */
export const STEPS = [
  {
    title: 'First launch: the consent dialog, then the first-launch window, each answered for good',
    async run(driver, app) {
      await driver.goto(app.url);
      await visible(driver, 'panelGDPR');
      await hidden(driver, 'panelToShowWindow');
      await tap(driver, 'AcceptConsent');
      await hidden(driver, 'panelGDPR');
      await storedAs(driver, 'tdt:GDPR', 'i:1');
      await visible(driver, 'panelToShowWindow');
      await tap(driver, 'FirstOpeningDone');
      await hidden(driver, 'panelToShowWindow');
      await storedAs(driver, 'tdt:FirstLaunch', 'i:1');
      await visible(driver, 'ChooseGame5');
      assert.equal(await driver.evaluate(() => TDT.started), true, 'the module has not taken the page over');
      assert.equal(await driver.evaluate(fetchesOf, 'app.wasm'), 1, 'app.wasm was not fetched exactly once');
    },
  },
  {
    title: 'Sound runs once the player has tapped',
    async run(driver) {
      await driver.waitFor(() => TDTSound.context !== null && TDTSound.context.state === 'running');
    },
  },
  {
    title: 'The language switch turns the home screen English',
    async run(driver) {
      await tap(driver, 'SetEnglish');
      await visible(driver, 'introEN');
      await hidden(driver, 'introFR');
      await textIs(driver, 'title9EN', 'The Schrink');
      await storedAs(driver, 'tdt:Language', 'i:1');
    },
  },
  {
    title: "The games' module: not fetched for the home screen, fetched by the first tile tapped",
    skip: !split && 'the build keeps one module',
    async run(driver) {
      assert.equal(await driver.evaluate(fetchesOf, 'app.games.wasm'), 0, 'the home screen fetched the games module');
      await tap(driver, 'ChooseGame5');
      await visible(driver, 'PlayersMenuWindow');
      await driver.waitFor(fetchesOf, 'app.games.wasm');
      await tap(driver, 'PlayersMenuClose');
      await hidden(driver, 'PlayersMenuWindow');
    },
  },
  {
    title: 'The players menu: the count and the names, stored as typed',
    async run(driver) {
      await tap(driver, 'ChooseGame5');
      await visible(driver, 'PlayersMenuWindow');
      await type(driver, 'slider', NAMES.length);
      await textIs(driver, 'textPlayers', new RegExp(`^\\s*${NAMES.length}\\s+players\\s*$`));
      for (let field = 1; field <= 8; field++) {
        if (field <= NAMES.length) await visible(driver, String(field));
        else await hidden(driver, String(field));
      }
      for (const [i, name] of NAMES.entries()) await type(driver, String(i + 1), name);
      await storedAs(driver, 'tdt:NumberOfPlayers', `i:${NAMES.length}`);
      for (const [i, name] of NAMES.entries()) await storedAs(driver, `tdt:Player${i + 1}`, `s:${name}`);
      await tap(driver, 'PlayersMenuClose');
      await hidden(driver, 'PlayersMenuWindow');
    },
  },
  {
    title: 'Every landed game opens from its tile, with its tutorial, and its main control plays a step',
    async run(driver) {
      const landed = await driver.evaluate(landedInPage);
      assert.ok(landed.length > 0, 'no game has landed');
      assert.deepEqual(landed.filter((game) => !PLAYS[game]), [], 'a landed game has no step in this play-through');
      for (const game of landed) {
        try {
          await playGame(driver, game);
        } catch (error) {
          error.message = `game ${game}: ${error.message}`;
          throw error;
        }
      }
    },
  },
  {
    title: 'A reload keeps the language, the count and the names',
    async run(driver) {
      await driver.reload();
      await visible(driver, 'introEN');
      await hidden(driver, 'introFR');
      await hidden(driver, 'panelGDPR');
      await hidden(driver, 'panelToShowWindow');
      await tap(driver, 'ChooseGame5');
      await visible(driver, 'PlayersMenuWindow');
      await textIs(driver, 'textPlayers', new RegExp(`^\\s*${NAMES.length}\\s+players\\s*$`));
      const values = await driver.evaluate((count) => Array.from({ length: count }, (_, i) => document.querySelector(`[data-name="${i + 1}"]`).value), NAMES.length);
      assert.deepEqual(values, NAMES);
      await tap(driver, 'PlayersMenuClose');
      await hidden(driver, 'PlayersMenuWindow');
    },
  },
  {
    title: 'Offline after one visit: the app reloads from its cache and a game plays',
    async run(driver, app) {
      await driver.waitFor(() => navigator.serviceWorker.controller !== null);
      await app.close();
      await driver.reload();
      await visible(driver, 'introEN');
      await tap(driver, 'ChooseGame8');
      await visible(driver, 'PlayersMenuWindow');
      await tap(driver, 'Launch');
      await PLAYS[8](driver);
      await textIs(driver, 'textJoke', /\S/);
    },
  },
];

/**
 * Runs the steps as subtests of t on the driver's page, each ending clean: no problem the page
 * reported, the module alive, nothing loaded from another origin. A screenshot after each step
 * lands in build/screenshots/<engine>-<n>.png.
 */
export async function playThrough(t, driver, app, engine) {
  let failed = null;
  for (const [index, step] of STEPS.entries()) {
    const skip = step.skip || (failed ? `it follows "${failed}", which failed` : false);
    await t.test(step.title, { skip }, async () => {
      try {
        await step.run(driver, app);
        assert.deepEqual(await driver.problems(), [], 'the page reported problems');
        assert.equal(await driver.evaluate(() => TDT.dead), false, 'the module stopped');
        await driver.waitFor(look, { selector: '#crash', want: 'hidden' });
        assert.deepEqual(await driver.evaluate(offOrigin), []);
        await driver.screenshot(`${engine}-${index + 1}`);
      } catch (error) {
        failed = step.title;
        await driver.screenshot(`${engine}-${index + 1}-failure`).catch(() => {});
        const problems = await driver.problems().catch(() => []);
        if (problems.length > 0) error.message += `\nmeanwhile the page reported:\n  ${problems.join('\n  ')}`;
        throw error;
      }
    });
  }
}
