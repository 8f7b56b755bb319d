// The definitions game (game 12), played from its home tile on a phone-sized headless chromium
// by three named players, two rounds in each language, one in each mode: every voter taps an
// option, the hand-over panel names the next voter, and after the third vote the right option
// shows in yellow (its text in the dark theme, its fill in the light one) with its label and the
// right voters score. Every wait is a condition.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, screenshot, tap, textOf, waitForText, waitHidden, waitVisible, withPhone } from './harness.js';
import { readList, assertNoSidewaysOverflow, launchFromHome, expectTexts } from './games.js';

const HANG_GUARD = { timeout: 180_000 };
const SLOTS = 6;
const YELLOW = 'rgb(255, 235, 4)';

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    names: ['Alice', 'Bob', 'Chloé'],
    words: 'motsFR',
    definitions: 'definitionsFR',
    texts: { title: 'Définitions', turnCaption: 'Au vote', modePutVrai: 'Mode\u00a0: trouver le mot', captionPutVrai: 'Passer à «\u202ftrouver la définition\u202f»' },
    switched: { modePutFalse: 'Mode\u00a0: trouver la définition', captionPutFalse: 'Passer à «\u202ftrouver le mot\u202f»' },
    next: 'Manche suivante',
    mark: '✓ Bonne réponse',
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    names: ['Ann', 'Ben', 'Cleo'],
    words: 'motsEN',
    definitions: 'definitionsEN',
    texts: { title: 'Definitions', turnCaption: 'Now voting', modePutVrai: 'Mode: find the word', captionPutVrai: 'Switch to "find the definition"' },
    switched: { modePutFalse: 'Mode: find the definition', captionPutFalse: 'Switch to "find the word"' },
    next: 'Next round',
    mark: '✓ Right answer',
  },
];

/** The slot (0 to 5) whose option answers the clue on screen, read against the lists. */
async function rightSlot(page, clues, answers) {
  const clue = await textOf(page, 'definitionText');
  const at = clues.indexOf(clue);
  assert.ok(at >= 0, `the clue is not in the list: ${JSON.stringify(clue)}`);
  const shown = [];
  for (let slot = 1; slot <= SLOTS; slot++) shown.push(await textOf(page, `motsText${slot}`));
  for (const option of shown) assert.ok(answers.includes(option), `an option is not in the list: ${JSON.stringify(option)}`);
  const right = shown.map((option, slot) => (option === answers[at] ? slot : -1)).filter((slot) => slot >= 0);
  assert.equal(right.length, 1, `the answer should show once: ${JSON.stringify(shown)}`);
  return right[0];
}

/** One round: the first and third players vote right, the second wrong. */
async function playRound(page, c, shot) {
  const words = readList(c.words);
  const definitions = readList(c.definitions);
  const findDefinition = await byName(page, 'buttonPutFalse').isVisible();
  const right = await rightSlot(page, findDefinition ? words : definitions, findDefinition ? definitions : words);
  const wrong = (right + 1) % SLOTS;
  const picks = [right, wrong, right];
  for (const [i, slot] of picks.entries()) {
    await waitForText(page, 'namePlayer1', c.names[i]);
    await tap(page, `buttonOption${slot + 1}`);
    if (i < picks.length - 1) {
      await waitVisible(page, 'panelPlayerWindow');
      await waitForText(page, 'namePlayer2', c.names[i + 1]);
      if (i === 0) await screenshot(page, `${shot}-hand-over`);
      await tap(page, 'ReadyToVote');
      await waitHidden(page, 'panelPlayerWindow');
    }
  }
  await waitVisible(page, 'buttonNext');
  await waitHidden(page, 'namePlayer1');
  await waitHidden(page, 'panelPlayerWindow');
  // The right option shows in yellow in either theme: its text on the dark scene, its fill on
  // the light one, where yellow text would not read.
  for (const theme of ['dark', 'light']) {
    await page.emulateMedia({ colorScheme: theme });
    for (let slot = 0; slot < SLOTS; slot++) {
      const { text, fill } = await byName(page, `motsText${slot + 1}`).evaluate((e) => ({
        text: getComputedStyle(e).color,
        fill: getComputedStyle(e.closest('button')).backgroundColor,
      }));
      if (slot === right) assert.ok(text === YELLOW || fill === YELLOW, `${theme} theme: the right option shows ${text} on ${fill}`);
      else assert.ok(text !== YELLOW && fill !== YELLOW, `${theme} theme: a wrong option shows ${text} on ${fill}`);
    }
  }
  for (let slot = 0; slot < SLOTS; slot++) {
    if (slot === right) {
      await waitForText(page, `correctOption${slot + 1}`, c.mark);
      await waitVisible(page, `correctOption${slot + 1}`);
    } else {
      await waitHidden(page, `correctOption${slot + 1}`);
    }
  }
  // The options take no vote under the result.
  assert.equal(await byName(page, `buttonOption${right + 1}`).getAttribute('aria-disabled'), 'true');
  await screenshot(page, `${shot}-result`);
  await assertNoSidewaysOverflow(page);
}

async function expectScores(page, names, scores) {
  for (let i = 1; i <= 8; i++) {
    if (i <= names.length) {
      await waitForText(page, `textPlayers${i}`, names[i - 1]);
      await waitForText(page, `textScores${i}`, String(scores[i - 1]));
    } else {
      await waitHidden(page, `textPlayers${i}`);
      await waitHidden(page, `textScores${i}`);
    }
  }
}

for (const c of CASES) {
  test(`${c.language}, three players: two rounds, one to find the word and one to find the definition`, HANG_GUARD, () =>
    withPhone(`definitions-${c.suffix}`, async ({ page, app, watch }) => {
      await launchFromHome(page, app.url, { game: 12, english: c.english, names: c.names });
      await waitVisible(page, 'definitionText');
      await expectTexts(page, c.suffix, c.texts);
      await waitHidden(page, 'buttonNext');
      await waitHidden(page, 'buttonPutFalse');
      await expectScores(page, c.names, [0, 0, 0]);
      await screenshot(page, `definitions-${c.suffix}-word`);

      await playRound(page, c, `definitions-${c.suffix}-word`);
      await expectScores(page, c.names, [1, 0, 1]);
      await expectTexts(page, c.suffix, { buttonNextCaption: c.next });

      // The other mode, chosen before anyone votes, deals its round at once.
      await tap(page, 'buttonNext');
      await waitHidden(page, 'buttonNext');
      await tap(page, 'buttonPutVrai');
      await waitVisible(page, 'buttonPutFalse');
      await waitHidden(page, 'buttonPutVrai');
      await expectTexts(page, c.suffix, c.switched);
      await waitHidden(page, 'nextRoundPutFalse');
      assert.ok(readList(c.words).includes(await textOf(page, 'definitionText')), 'the clue should be a word');
      await screenshot(page, `definitions-${c.suffix}-definition`);
      await playRound(page, c, `definitions-${c.suffix}-definition`);
      await expectScores(page, c.names, [2, 0, 2]);
      watch.assertClean();
    }),
  );
}

test('Eight long names on a 320 px screen: the options, the board and the hand-over stay on screen', HANG_GUARD, () =>
  withPhone('definitions-long-names', async ({ page, app, watch }) => {
    await page.setViewportSize({ width: 320, height: 640 });
    const names = ['Marie-Antoinette', 'Maximilien Robespierre', 'Bartholomew', 'Guillaume-Alexandre', 'Christopher', 'Anastasia Romanova', 'Wilhelmina', 'Konstantinos'];
    await launchFromHome(page, app.url, { game: 12, english: true, names });
    await waitVisible(page, 'definitionText');
    await tap(page, 'buttonPutVrai');
    await waitVisible(page, 'buttonPutFalse');
    await assertNoSidewaysOverflow(page);
    await screenshot(page, 'definitions-320-long-names');
    await tap(page, 'buttonOption1');
    await waitVisible(page, 'panelPlayerWindow');
    await waitForText(page, 'namePlayer2', names[1]);
    await screenshot(page, 'definitions-320-hand-over');
    await assertNoSidewaysOverflow(page);
    watch.assertClean();
  }),
);
