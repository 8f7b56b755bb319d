// The syllable game (1) played from its home tile on a phone: a one-syllable chain in round 1
// with player 1's name, the countdown started and put back by the end of the turn, a point for
// the singer on the board, and the round label once every player has sung. The chain lengths
// and the countdown's end are the native tests' to prove.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tap, textOf, waitForText, waitHidden, withPhone } from './harness.js';
import { expectTexts, launchFromHome } from './games.js';
import { LONG_NAMES, shootAtPhoneWidths } from './timed-games.js';

const HANG_GUARD = { timeout: 180_000 };

for (const english of [false, true]) {
  const suffix = english ? 'EN' : 'FR';
  test(`Syllables, ${suffix}: a chain for each singer, the countdown, a point for a song found`, HANG_GUARD, () =>
    withPhone(`syllables-${suffix}`, async ({ page, app, watch }) => {
      const names = ['Alice', 'Bob'];
      await launchFromHome(page, app.url, { game: 1, english, names });
      await waitForText(page, 'nameOfActualPlayer', names[0]);
      const first = await waitForText(page, 'textSyllables', /^[^-\s]+$/);
      assert.ok(first.length > 0);
      await expectTexts(page, suffix, english ? { title: 'Syllables', startCountDownCaption: 'Start the timer' } : { title: 'Syllabes', startCountDownCaption: 'Lancer le chrono' });
      await waitForText(page, 'chronoText', '30');
      await waitHidden(page, 'timeUp');

      await tap(page, 'StartCountDown');
      await waitForText(page, 'chronoText', /^(2\d|1\d|\d)$/);
      await tap(page, 'buttonGagne');
      await waitForText(page, 'chronoText', '30');
      await waitForText(page, 'nameOfActualPlayer', names[1]);
      await waitForText(page, 'scoresText1', '1');
      await waitForText(page, 'scoresText2', '0');
      await waitForText(page, 'textPlayers2', names[1]);
      await waitHidden(page, 'textPlayers3');

      await tap(page, 'buttonPerdu');
      await waitForText(page, 'nameOfActualPlayer', names[0]);
      await waitForText(page, 'toursText', english ? /2/ : 'Tour\u00a0: 2');
      assert.match(await textOf(page, 'textSyllables'), /^[^-\s]+$/);
      // Rounds 3 and 4 sing with two syllables, from the first turn of round 3.
      await tap(page, 'buttonPerdu');
      await tap(page, 'buttonPerdu');
      await waitForText(page, 'toursText', /3/);
      await waitForText(page, 'textSyllables', /^[^-\s]+-[^-\s]+$/);
      watch.assertClean();
    }),
  );

  test(`Syllables, ${suffix}: eight long names fit a phone`, HANG_GUARD, () =>
    withPhone(`syllables-fit-${suffix}`, async ({ page, app, watch }) => {
      await launchFromHome(page, app.url, { game: 1, english, names: LONG_NAMES });
      await waitForText(page, 'nameOfActualPlayer', LONG_NAMES[0]);
      await waitForText(page, 'textPlayers8', LONG_NAMES[7]);
      await shootAtPhoneWidths(page, `syllables-${suffix}`);
      watch.assertClean();
    }),
  );
}

test('The song list on the syllable game: shown on demand with eight songs, renewed, hidden again', { timeout: 120_000 }, () =>
  withPhone('syllables-songs', async ({ page, app, watch }) => {
    await launchFromHome(page, app.url, { game: 1, english: false, names: ['Alice', 'Bob', 'Chloé'] });
    await waitHidden(page, 'panelMusics');
    await tap(page, 'buttonMusics');
    const read = () => page.evaluate(() => Array.from({ length: 8 }, (_, i) => document.querySelector(`[data-name="textMusics${i + 1}"]`)?.textContent ?? ''));
    await waitForText(page, 'textMusics8', /\S/);
    const first = await read();
    assert.equal(first.filter((song) => song.trim() !== '').length, 8, JSON.stringify(first));
    await tap(page, 'NewMusics');
    await page.waitForFunction((before) => Array.from({ length: 8 }, (_, i) => document.querySelector(`[data-name="textMusics${i + 1}"]`)?.textContent).join('|') !== before.join('|'), first);
    await tap(page, 'buttonMusics');
    await waitHidden(page, 'panelMusics');
    watch.assertClean();
  }),
);
