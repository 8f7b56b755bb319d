// A double touch lands twice on the same spot: the first touch acts, and the second must not act
// on what the first revealed under the finger (the game's first control after "C'est parti !",
// the next player after the tutorial's "C'est compris !", the tile under the first-launch
// window's "Compris !"). Each case is played at 40, 80 and 120 ms between the touches.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, tap, waitForText, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 180_000 };
const GAPS_MS = [40, 80, 120];

/** Waits until the control takes taps (a control that has just appeared is marked settling). */
async function settled(page, name) {
  await byName(page, name).evaluate((element) => new Promise((resolve) => {
    const check = () => (element.closest('.settling') ? requestAnimationFrame(check) : resolve());
    check();
  }));
}

/**
 * Touches the middle of the control once it takes taps, as a player's deliberate touch, then
 * the same spot again after gap milliseconds.
 */
async function doubleTouch(page, name, gap) {
  await settled(page, name);
  const box = await byName(page, name).boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.touchscreen.tap(x, y);
  // The gap between the two touches is what this test is about: it is the input, not a wait.
  await page.waitForTimeout(gap);
  await page.touchscreen.tap(x, y);
}

/** Opens the players menu of the adjectives with two named players. */
async function openMenu(page, url) {
  await page.goto(url);
  await tap(page, 'ChooseGame5');
  await waitVisible(page, 'PlayersMenuWindow');
  await byName(page, 'slider').fill('2');
  await byName(page, '1').fill('Alice');
  await byName(page, '2').fill('Bob');
}

for (const gap of GAPS_MS) {
  test(`${gap} ms: "C'est parti !" opens the game, which stays on player 1`, HANG_GUARD, () =>
    withPhone(`double-touch-launch-${gap}`, async ({ page, app, watch }) => {
      await openMenu(page, app.url);
      await doubleTouch(page, 'Launch', gap);
      await waitForText(page, 'textNamePlayer', 'Alice');
      const card = await byName(page, 'textAdverbe').textContent();
      // Once the controls have settled, the turn is still player 1's with the same card.
      await settled(page, 'NextPlayer');
      await waitForText(page, 'textNamePlayer', 'Alice');
      assert.equal(await byName(page, 'textAdverbe').textContent(), card);
      watch.assertClean();
    }),
  );

  test(`${gap} ms: the tutorial's "C'est compris !" closes it, and the turn stays on player 1`, HANG_GUARD, () =>
    withPhone(
      `double-touch-tutorial-${gap}`,
      async ({ page, app, watch }) => {
        await openMenu(page, app.url);
        await tap(page, 'Launch');
        await waitVisible(page, 'panelTutorialWindow');
        await doubleTouch(page, 'CloseTutorial', gap);
        await waitHidden(page, 'panelTutorialWindow');
        await page.waitForFunction(() => !document.querySelector('.settling'));
        await waitForText(page, 'textNamePlayer', 'Alice');
        watch.assertClean();
      },
      {
        // A returning player who has not seen this game's tutorial yet.
        init: (context) => context.addInitScript(() => localStorage.removeItem('tdt:Tutorial5')),
      },
    ),
  );

  test(`${gap} ms: the first-launch window's "Compris !" closes it and opens no tile under it`, HANG_GUARD, () =>
    withPhone(
      `double-touch-welcome-${gap}`,
      async ({ page, app, watch }) => {
        await page.goto(app.url);
        await waitVisible(page, 'panelToShowWindow');
        await doubleTouch(page, 'FirstOpeningDone', gap);
        await waitHidden(page, 'panelToShowWindow');
        await page.waitForFunction(() => !document.querySelector('.settling'));
        await waitHidden(page, 'PlayersMenuWindow');
        await waitHidden(page, 'popupDescription');
        watch.assertClean();
      },
      {
        // Consent answered, the first-launch window still to dismiss.
        init: (context) => context.addInitScript(() => localStorage.removeItem('tdt:FirstLaunch')),
      },
    ),
  );
}
