// The joke duel (game 8), played from its home tile on a phone-sized headless chromium: no
// turns, a joke on the card (a riddle keeps an empty line before its punchline, a dialogue one
// line per speaker), the next joke on demand, and a score board whose +1 buttons give a point to
// whoever made the other laugh. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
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
import { readList, assertDrawnFrom, assertNoSidewaysOverflow, launchFromHome, expectTexts, expectBoard } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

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
