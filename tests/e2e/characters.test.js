// The famous characters game (game 6), played from its home tile on a phone-sized headless
// chromium: whose turn it is, the character to make them guess, and the score board whose +1
// buttons give a point at any time. Every wait is a condition, never a fixed delay.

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
import { readList, assertDrawnFrom, assertNoSidewaysOverflow, launchFromHome, expectTexts, expectBoard, wordsTooWide } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    list: 'personnagesFR',
    names: ['Alice', 'Bob', 'Chloé'],
    texts: { title: 'Personnages célèbres', turnCaption: 'Au tour de', cardCaption: 'À faire deviner', NextPlayerCaption: 'Joueur suivant' },
    pointLabel: 'Un point au joueur 1',
    leave: (page) => page.keyboard.press('Escape'),
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    list: 'personnagesEN',
    names: ['Ann', 'Ben', 'Cleo', 'Dev', 'Éloïse', 'Finn', 'Gus', 'Hana'],
    texts: { title: 'Famous characters', turnCaption: 'Now guessing', cardCaption: 'Make them guess', NextPlayerCaption: 'Next player' },
    pointLabel: 'A point to player 1',
    leave: (page) => page.goBack(),
  },
];

for (const c of CASES) {
  test(`${c.language}, ${c.names.length} players: turns go round with a new character each, +1 scores any player at any time, a new visit starts at zero`, HANG_GUARD, () =>
    withPhone(`characters-${c.suffix}`, async ({ page, app, watch }) => {
      const list = readList(c.list);
      const n = c.names.length;
      await launchFromHome(page, app.url, { game: 6, english: c.english, names: c.names });

      await waitForText(page, 'textNamePlayer', c.names[0]);
      let character = await waitForText(page, 'textPersonnage', /\S/);
      await expectTexts(page, c.suffix, c.texts);
      assert.equal(await byName(page, 'buttonScores1').getAttribute('aria-label'), c.pointLabel);
      const zero = c.names.map(() => 0);
      await expectBoard(page, c.names, zero);
      await screenshot(page, `characters-${c.suffix}`);

      // A full round, back to player 1: each player in order, each with a new character.
      const shown = [character];
      for (let turn = 1; turn <= n; turn++) {
        await tap(page, 'NextPlayer');
        await waitForText(page, 'textNamePlayer', c.names[turn % n]);
        character = await waitForTextChange(page, 'textPersonnage', character);
        shown.push(character);
      }
      assertDrawnFrom(list, shown, 'character');

      // Points go to whoever tapped, whatever the turn, and neither pass the turn nor draw.
      const scores = [...zero];
      for (const player of [n, 2, 2]) {
        await tap(page, `buttonScores${player}`);
        scores[player - 1] += 1;
        await waitForText(page, `textScores${player}`, String(scores[player - 1]));
      }
      await expectBoard(page, c.names, scores);
      assert.equal(await textOf(page, 'textNamePlayer'), c.names[0]);
      assert.equal(await textOf(page, 'textPersonnage'), character);

      // The scores stay when the turn passes.
      await tap(page, 'NextPlayer');
      await waitForText(page, 'textNamePlayer', c.names[1]);
      await waitForTextChange(page, 'textPersonnage', character);
      await expectBoard(page, c.names, scores);
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `characters-${c.suffix}-scored`);

      // Home, then the same tile again: a new game, player 1's turn, every score at zero.
      await c.leave(page);
      await waitVisible(page, 'ChooseGame6');
      await tap(page, 'ChooseGame6');
      await waitVisible(page, 'PlayersMenuWindow');
      await tap(page, 'Launch');
      await waitForText(page, 'textNamePlayer', c.names[0]);
      await expectBoard(page, c.names, zero);

      watch.assertClean();
    }),
  );
}

test('Every character of both lists fits the card at phone width without a word cut in two', HANG_GUARD, () =>
  withPhone('characters-fit', async ({ page, app, watch }) => {
    await launchFromHome(page, app.url, { game: 6, english: false, names: ['Alice', 'Bob'] });
    await waitForText(page, 'textPersonnage', /\S/);
    const tooWide = await wordsTooWide(page, 'textPersonnage', ['personnagesFR', 'personnagesEN']);
    assert.deepEqual(tooWide, [], `these names are broken in the middle of a word on a 390px phone: ${tooWide.join(', ')}`);
    watch.assertClean();
  }),
);
