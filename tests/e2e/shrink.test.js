// The Shrink (game 9), played from its home tile on a phone-sized headless chromium: the
// patient named on screen reads a rule the Psychologist must not see, and "Next patient" hands
// the phone to the next player with a new rule. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  byName,
  screenshot,
  tap,
  waitForText,
  waitForTextChange,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';
import { readList, assertDrawnFrom, assertNoSidewaysOverflow, launchFromHome, expectTexts } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    list: 'reglesFR',
    otherList: 'reglesEN',
    names: ['Alice', 'Bob', 'Chloé', 'David'],
    texts: { title: 'Le Psy', turnCaption: 'Patient', cardCaption: 'Votre règle', NextPlayerCaption: 'Patient suivant' },
    leave: (page) => page.keyboard.press('Escape'),
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    list: 'reglesEN',
    otherList: 'reglesFR',
    names: ['Ann', 'Ben', 'Cleo'],
    // The English title is the home tile's name, whose spelling the home screen's tests pin.
    texts: { title: /\S/, turnCaption: 'Patient', cardCaption: 'Your rule', NextPlayerCaption: 'Next patient' },
    leave: (page) => tap(page, 'GoHome'),
  },
];

for (const c of CASES) {
  test(`${c.language}, ${c.names.length} patients: each in turn, round and round, with a new rule from the ${c.language} list`, HANG_GUARD, () =>
    withPhone(`shrink-${c.suffix}`, async ({ page, app, watch }) => {
      const list = readList(c.list);
      const otherLanguage = new Set(readList(c.otherList));
      const n = c.names.length;
      await launchFromHome(page, app.url, { game: 9, english: c.english, names: c.names });

      await waitForText(page, 'textNamePlayer', c.names[0]);
      let rule = await waitForText(page, 'textRegle', /\S/);
      await expectTexts(page, c.suffix, c.texts);
      await screenshot(page, `shrink-${c.suffix}`);

      // Two full rounds: players 2, 3, …, n, 1, 2, …, each with a rule not seen yet.
      const shown = [rule];
      for (let turn = 1; turn <= 2 * n; turn++) {
        await tap(page, 'NextPlayer');
        await waitForText(page, 'textNamePlayer', c.names[turn % n]);
        rule = await waitForTextChange(page, 'textRegle', rule);
        shown.push(rule);
      }
      assertDrawnFrom(list, shown, 'rule');
      for (const r of shown) assert.ok(!otherLanguage.has(r), `a rule of the other language: ${JSON.stringify(r)}`);
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `shrink-${c.suffix}-later`);

      await c.leave(page);
      await waitVisible(page, 'ChooseGame9');
      watch.assertClean();
    }),
  );
}
