// The two-word game (game 14), played from its home tile on a phone-sized headless chromium:
// no turns, two words on the card for the group to link in a story, a drawing or a mime, and a
// new pair on demand. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  byName,
  screenshot,
  tap,
  waitForText,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';
import { readList, assertDrawnFrom, assertNoSidewaysOverflow, launchFromHome, expectTexts, wordsTooWide } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

/** The pair on the card, once both words show. */
async function pairShown(page) {
  return [await waitForText(page, 'textTOP', /\S/), await waitForText(page, 'textBOT', /\S/)];
}

/**
 * Taps for two new words and waits until the card shows another pair (both words change in the
 * same frame; the draw checks below catch a word that stays).
 */
async function nextPair(page, previous) {
  await tap(page, 'Generate2Words');
  await page.waitForFunction(
    ([top, bottom]) => {
      const text = (name) => document.querySelector(`[data-name="${name}"]`)?.textContent ?? '';
      const [t, b] = [text('textTOP'), text('textBOT')];
      return t !== '' && b !== '' && (t !== top || b !== bottom);
    },
    previous,
    { polling: 'raf' },
  );
  return pairShown(page);
}

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    list: 'words_FR',
    names: ['Alice', 'Bob', 'Chloé'],
    texts: { title: 'Deux mots', cardCaption: 'Vos deux mots', Generate2WordsCaption: 'Deux autres mots' },
    leave: (page) => page.goBack(),
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    list: 'words_EN',
    names: ['Ann', 'Ben'],
    texts: { title: 'Two words', cardCaption: 'Your two words', Generate2WordsCaption: 'Two new words' },
    leave: (page) => page.keyboard.press('Escape'),
  },
];

const PAIRS = 6;

for (const c of CASES) {
  test(`${c.language}: two capitalised words from the ${c.language} list, a new pair on each tap, none back before the pile is spent`, HANG_GUARD, () =>
    withPhone(`twowords-${c.suffix}`, async ({ page, app, watch }) => {
      const list = readList(c.list);
      await launchFromHome(page, app.url, { game: 14, english: c.english, names: c.names });

      let pair = await pairShown(page);
      await expectTexts(page, c.suffix, c.texts);
      // Nobody has the turn: the whole group links the words.
      await waitHidden(page, 'turn');
      await waitHidden(page, 'textNamePlayer');
      await screenshot(page, `twowords-${c.suffix}`);

      const pairs = [pair];
      for (let i = 1; i < PAIRS; i++) {
        pair = await nextPair(page, pair);
        pairs.push(pair);
      }
      for (const [top, bottom] of pairs) {
        for (const word of [top, bottom]) assert.match(word, /^\p{Lu}/u, `not capitalised: ${JSON.stringify(word)}`);
      }
      // Drawn without putting back: the two words of a pair, and the pairs, are all different
      // draws (a word shows twice only if the list holds it twice).
      assertDrawnFrom(list, pairs.flat(), 'word');
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `twowords-${c.suffix}-later`);

      await c.leave(page);
      await waitVisible(page, 'ChooseGame14');
      watch.assertClean();
    }),
  );
}

test('Every word of both lists fits the card at phone width without being cut in two', HANG_GUARD, () =>
  withPhone('twowords-fit', async ({ page, app, watch }) => {
    await launchFromHome(page, app.url, { game: 14, english: false, names: ['Alice', 'Bob'] });
    await pairShown(page);
    const tooWide = await wordsTooWide(page, 'textTOP', ['words_FR', 'words_EN']);
    assert.deepEqual(tooWide, [], `these words are broken in the middle on a 390px phone: ${tooWide.join(', ')}`);
    watch.assertClean();
  }),
);
