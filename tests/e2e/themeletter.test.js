// Theme and letter (game 2) played from its home tile on a phone by four named players: the
// arrow spins and stops, the challenge window opens with a theme and a letter, and a found
// word gives the player the arrow points at a point. The frame rule of the spin, the wait and
// the designation are the native tests' to prove; here the page shows them.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, tap, textOf, waitForText, waitHidden, waitVisible, withPhone } from './harness.js';
import { expectTexts, launchFromHome } from './games.js';
import { LONG_NAMES, shootAtPhoneWidths } from './timed-games.js';

const HANG_GUARD = { timeout: 180_000 };

/** The needle's angle as the page draws it, in degrees. */
async function needleAngle(page) {
  const transform = await byName(page, 'aiguille').evaluate((el) => el.style.transform);
  const match = /rotate\((-?[\d.e+-]+)deg\)/.exec(transform);
  return match ? Number(match[1]) : 0;
}

for (const english of [false, true]) {
  const suffix = english ? 'EN' : 'FR';
  test(`Theme and letter, ${suffix}: spin, the challenge, a found word scores the designated player`, HANG_GUARD, () =>
    withPhone(`themeletter-${suffix}`, async ({ page, app, watch }) => {
      const names = ['Alice', 'Bob', 'Chloé', 'Dan'];
      await launchFromHome(page, app.url, { game: 2, english, names });
      await waitForText(page, 'nameOfActualPlayer', names[0]);
      await expectTexts(page, suffix, english ? { title: 'Theme and letter', StartRotationCaption: 'Spin the arrow' } : { title: 'Thème et lettre', StartRotationCaption: 'Lancer la flèche' });
      await waitVisible(page, 'blockPlayers4');
      await waitHidden(page, 'blockPlayers3');
      await waitHidden(page, 'buttonYes');

      await tap(page, 'StartRotation');
      // While the arrow turns, no answer can be given.
      await page.waitForFunction(() => /rotate\((?!0deg)/.test(document.querySelector('[data-name="aiguille"]').style.transform));
      assert.equal(await byName(page, 'buttonYes').isVisible(), false);
      await waitVisible(page, 'panelGageWindow');
      await waitVisible(page, 'buttonYes');
      await waitForText(page, 'themeTexte', /\S/);
      await waitForText(page, 'lettreTexte', /^[A-Z]$/);
      await waitForText(page, 'chronoText', /^(30|2\d)$/);

      // The player the arrow points at: places run clockwise from the top.
      const angle = await needleAngle(page);
      const place = Math.round((((angle % 360) + 360) % 360) / 90) % 4;
      const designated = names[place];
      assert.equal(await textOf(page, 'nameOfActualPlayer'), designated);
      await shootAtPhoneWidths(page, `themeletter-${suffix}-challenge`);

      await tap(page, 'buttonYes');
      await waitHidden(page, 'panelGageWindow');
      await waitForText(page, `scoresText${place + 1}`, '1');
      for (let i = 1; i <= 4; i++) if (i !== place + 1) assert.equal(await textOf(page, `scoresText${i}`), '0');
      watch.assertClean();
    }),
  );

  test(`Theme and letter, ${suffix}: eight long names fit the board`, HANG_GUARD, () =>
    withPhone(`themeletter-fit-${suffix}`, async ({ page, app, watch }) => {
      await launchFromHome(page, app.url, { game: 2, english, names: LONG_NAMES });
      await waitForText(page, 'nameOfActualPlayer', LONG_NAMES[0]);
      await waitVisible(page, 'blockPlayers8');
      await shootAtPhoneWidths(page, `themeletter-${suffix}`);
      watch.assertClean();
    }),
  );
}
