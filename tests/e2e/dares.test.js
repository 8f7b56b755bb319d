// The dares game (3) played from its home tile on a phone: a dare of the list with each
// player's name in turn, points given to anyone at any time, and the French dares on the
// English screen too. The draws and the scores are the native tests' to prove.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tap, textOf, waitForText, waitForTextChange, waitVisible, withPhone } from './harness.js';
import { expectBoard, expectTexts, launchFromHome, readList } from './games.js';
import { LONG_NAMES, shootAtPhoneWidths } from './timed-games.js';

const HANG_GUARD = { timeout: 180_000 };

for (const english of [false, true]) {
  const suffix = english ? 'EN' : 'FR';
  test(`Dares, ${suffix}: a dare of the list for each player in turn, +1 for anyone, dares in French`, HANG_GUARD, () =>
    withPhone(`dares-${suffix}`, async ({ page, app, watch }) => {
      const dares = new Set(readList('gages'));
      const names = ['Alice', 'Bob', 'Chloé'];
      await launchFromHome(page, app.url, { game: 3, english, names });
      await waitForText(page, 'textNamePlayer', names[0]);
      let dare = await waitForText(page, 'textGages', /\S/);
      assert.ok(dares.has(dare), `not a dare of the list: ${JSON.stringify(dare)}`);
      await expectTexts(page, suffix, english ? { title: 'Dares', NextPlayerCaption: 'Next player' } : { title: 'Gages', NextPlayerCaption: 'Joueur suivant' });

      await expectBoard(page, names, [0, 0, 0]);
      await tap(page, 'buttonScores3');
      await tap(page, 'buttonScores3');
      await waitForText(page, 'textScores3', '2');
      assert.equal(await textOf(page, 'textNamePlayer'), names[0]);

      for (let turn = 1; turn <= 4; turn++) {
        await tap(page, 'NextPlayer');
        await waitForText(page, 'textNamePlayer', names[turn % names.length]);
        dare = await textOf(page, 'textGages');
        assert.ok(dares.has(dare), `not a dare of the list: ${JSON.stringify(dare)}`);
      }
      await expectBoard(page, names, [0, 0, 2]);
      watch.assertClean();
    }),
  );

  test(`Dares, ${suffix}: eight long names and the longest dare fit a phone`, HANG_GUARD, () =>
    withPhone(`dares-fit-${suffix}`, async ({ page, app, watch }) => {
      await launchFromHome(page, app.url, { game: 3, english, names: LONG_NAMES });
      await waitForText(page, 'textNamePlayer', LONG_NAMES[0]);
      const longest = readList('gages').reduce((a, b) => (b.length > a.length ? b : a));
      // Drawing it by chance takes hundreds of taps: put the longest dare on the card in its
      // place, for the picture and the overflow check only; the next draw replaces it.
      await page.evaluate((text) => {
        document.querySelector('[data-name="textGages"]').textContent = text;
      }, longest);
      await waitVisible(page, 'NextPlayer');
      await shootAtPhoneWidths(page, `dares-${suffix}-long`);
      await tap(page, 'NextPlayer');
      await waitForTextChange(page, 'textNamePlayer', LONG_NAMES[0]);
      watch.assertClean();
    }),
  );
}
