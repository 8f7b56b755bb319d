// The joke duel (game 8), played from its home tile on a phone-sized headless chromium: no
// turns, a joke on the card (a riddle keeps an empty line before its punchline, a dialogue one
// line per speaker), the next joke on demand, and a score board whose +1 buttons give a point to
// whoever made the other laugh. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  SITE_DIR,
  byName,
  screenshot,
  tap,
  textOf,
  waitForText,
  waitForTextChange,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';

const HANG_GUARD = { timeout: 180_000 };

/** A content list as the site ships it: a count, then each entry as its byte length and its text. */
function readList(name) {
  const bytes = fs.readFileSync(path.join(SITE_DIR, 'content', `${name}.txt`));
  let at = 0;
  const line = () => {
    const end = bytes.indexOf(0x0a, at);
    const text = bytes.toString('utf8', at, end);
    at = end + 1;
    return text;
  };
  const entries = [];
  for (let count = Number(line()); entries.length < count; ) {
    const length = Number(line());
    entries.push(bytes.toString('utf8', at, at + length));
    at += length + 1;
  }
  return entries;
}

/**
 * Every card shown comes from the list, and none comes back before the pile is spent: a text
 * may show as often as the list holds it, no more.
 */
function assertDrawnFrom(list, shown, what) {
  for (const text of new Set(shown)) {
    const held = list.filter((entry) => entry === text).length;
    assert.ok(held > 0, `${what} not in the list: ${JSON.stringify(text)}`);
    const times = shown.filter((s) => s === text).length;
    assert.ok(times <= held, `${what} came back before the pile was spent: ${JSON.stringify(text)} in ${JSON.stringify(shown)}`);
  }
}

/** Nothing on the page sticks out sideways (the phone would scroll left and right). */
async function assertNoSidewaysOverflow(page) {
  const [scrollWidth, width] = await page.evaluate(() => [document.scrollingElement.scrollWidth, window.innerWidth]);
  assert.ok(scrollWidth <= width, `the page is ${scrollWidth}px wide on a ${width}px screen`);
}

/** From the home screen: the game's tile, the players menu with these names, Launch. */
async function launchFromHome(page, url, { game, english, names }) {
  await page.goto(url);
  await waitVisible(page, 'ChooseGame5');
  if (english) {
    await tap(page, 'SetEnglish');
    await waitVisible(page, 'introEN');
  }
  await tap(page, `ChooseGame${game}`);
  await waitVisible(page, 'PlayersMenuWindow');
  await byName(page, 'slider').fill(String(names.length));
  const [label, word] = english ? ['textPlayers', 'players'] : ['textJoueurs', 'joueurs'];
  await waitForText(page, label, new RegExp(`^\\s*${names.length}\\s+${word}\\s*$`));
  for (const [i, name] of names.entries()) await byName(page, String(i + 1)).fill(name);
  await tap(page, 'Launch');
}

/** The texts of one language show (object name + suffix), the other language's are hidden. */
async function expectTexts(page, suffix, texts) {
  const other = suffix === 'FR' ? 'EN' : 'FR';
  for (const [name, text] of Object.entries(texts)) {
    await waitForText(page, name + suffix, text);
    await waitVisible(page, name + suffix);
    await waitHidden(page, name + other);
  }
}

/** The score board lists the players in order with these scores; the rows past them are hidden. */
async function expectBoard(page, names, scores) {
  for (let i = 1; i <= 8; i++) {
    if (i <= names.length) {
      await waitForText(page, `textPlayers${i}`, names[i - 1]);
      await waitForText(page, `textScores${i}`, String(scores[i - 1]));
      await waitForText(page, `buttonScores${i}`, '+1');
    } else {
      for (const column of ['textPlayers', 'textScores', 'buttonScores']) await waitHidden(page, `${column}${i}`);
    }
  }
}

const isRiddle = (joke) => joke.includes('\n\n');
const isDialogue = (joke) => /^- /m.test(joke);

/** The joke's lines as the card draws them (an empty line stays an empty line). */
async function renderedLines(page) {
  return byName(page, 'textJoke').evaluate((el) => el.innerText.split('\n').map((line) => line.trim()));
}

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    list: 'jokesFR',
    names: ['Alice', 'Bob', 'Chloé'],
    scorer: 3,
    texts: { title: 'Duel de blagues', cardCaption: 'Blague', GenerateJokeCaption: 'Blague suivante' },
    leave: (page) => tap(page, 'GoHome'),
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    list: 'jokesEN',
    names: ['Ann', 'Ben'],
    scorer: 2,
    texts: { title: 'Joke duel', cardCaption: 'Joke', GenerateJokeCaption: 'Next joke' },
    leave: (page) => page.keyboard.press('Escape'),
  },
];

// Enough draws that a riddle and a dialogue turn up (each is a large share of either list).
const MOST_DRAWS = 60;

for (const c of CASES) {
  test(`${c.language}, ${c.names.length} players: jokes from the list laid out line by line, +1 scores the laugh, scores outlast the draws`, HANG_GUARD, () =>
    withPhone(`jokes-${c.suffix}`, async ({ page, app, watch }) => {
      const list = readList(c.list);
      await launchFromHome(page, app.url, { game: 8, english: c.english, names: c.names });

      let joke = await waitForText(page, 'textJoke', /\S/);
      await expectTexts(page, c.suffix, c.texts);
      // Nobody has the turn in a duel.
      await waitHidden(page, 'turn');
      await waitHidden(page, 'textNamePlayer');
      const zero = c.names.map(() => 0);
      await expectBoard(page, c.names, zero);

      // Two laughs for one player: that player has 2, the others none, the joke stays.
      await tap(page, `buttonScores${c.scorer}`);
      await waitForText(page, `textScores${c.scorer}`, '1');
      await tap(page, `buttonScores${c.scorer}`);
      const scores = zero.map((_, i) => (i + 1 === c.scorer ? 2 : 0));
      await expectBoard(page, c.names, scores);
      assert.equal(await textOf(page, 'textJoke'), joke);

      // New jokes until both a riddle and a dialogue have been seen on the card.
      const shown = [joke];
      const laidOut = { riddle: null, dialogue: null };
      for (let draw = 0; draw <= MOST_DRAWS && !(laidOut.riddle && laidOut.dialogue); draw++) {
        if (draw > 0) {
          await tap(page, 'GenerateJoke');
          joke = await waitForTextChange(page, 'textJoke', joke);
          shown.push(joke);
        }
        const kind = isRiddle(joke) ? 'riddle' : isDialogue(joke) ? 'dialogue' : null;
        if (!kind || laidOut[kind]) continue;
        laidOut[kind] = joke;
        assert.deepEqual(await renderedLines(page), joke.split('\n').map((line) => line.trim()), `the ${kind} is not drawn line by line`);
        await assertNoSidewaysOverflow(page);
        await screenshot(page, `jokes-${c.suffix}-${kind}`);
      }
      assert.ok(laidOut.riddle, `no riddle in ${shown.length} jokes`);
      assert.ok(laidOut.dialogue, `no dialogue in ${shown.length} jokes`);
      assertDrawnFrom(list, shown, 'joke');
      await expectBoard(page, c.names, scores);

      await c.leave(page);
      await waitVisible(page, 'ChooseGame8');
      watch.assertClean();
    }),
  );
}
