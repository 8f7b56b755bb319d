// Windows and the keyboard, and the screen kept awake: each window takes the focus when it
// opens, keeps Tab inside, closes on Escape and gives the focus back to the control that opened
// it; in a game the screen's wake lock is held, and it is released at home.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, tap, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 180_000 };

/** The scene object's name holding the focus, and whether it is inside the named window. */
async function focusIn(page, windowName) {
  return page.evaluate((name) => {
    const window = document.querySelector(`[data-name="${name}"]`);
    const active = document.activeElement;
    return { inside: !!window && !!active && window.contains(active), at: active?.dataset?.name ?? active?.tagName };
  }, windowName);
}

async function expectFocusStaysInside(page, windowName) {
  await page.waitForFunction((name) => document.querySelector(`[data-name="${name}"]`)?.contains(document.activeElement), windowName);
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press(i % 3 === 2 ? 'Shift+Tab' : 'Tab');
    const focus = await focusIn(page, windowName);
    assert.ok(focus.inside, `Tab ${i + 1} left ${windowName} for ${focus.at}`);
  }
}

test('The first visit: the consent dialog, then the first-launch window, each holds the focus and Tab', HANG_GUARD, () =>
  withPhone(
    'windows-first-visit',
    async ({ page, app, watch }) => {
      await page.goto(app.url);
      await waitVisible(page, 'panelGDPR');
      await expectFocusStaysInside(page, 'panelGDPR');
      await page.keyboard.press('Escape');
      await waitHidden(page, 'panelGDPR');
      await waitVisible(page, 'panelToShowWindow');
      await expectFocusStaysInside(page, 'panelToShowWindow');
      watch.assertClean();
    },
    { firstVisit: true },
  ),
);

// Each window opened by a control: [the control, the window, where the control lives].
const OPENED = [
  ['ShowWarning', 'panelWarningWindow', 'home'],
  ['ShowFirstMessage', 'panelToShowWindow', 'home'],
  ['SoundMenu', 'soundPanel', 'home'],
  ['ChooseGame5', 'PlayersMenuWindow', 'home'],
  ['ShowTutorial', 'panelTutorialWindow', 'game'],
  ['SoundMenu', 'soundPanel', 'game'],
];

for (const [control, window, where] of OPENED) {
  test(`${window} (${where}): takes the focus, keeps Tab inside, closes on Escape, gives the focus back to ${control}`, HANG_GUARD, () =>
    withPhone(`windows-${window}-${where}`, async ({ page, app, watch }) => {
      await page.goto(app.url);
      await waitVisible(page, 'ChooseGame5');
      if (where === 'game') {
        await tap(page, 'ChooseGame5');
        await tap(page, 'Launch');
        await waitVisible(page, 'GoHome');
      }
      await byName(page, control).focus();
      await tap(page, control);
      await waitVisible(page, window);
      await expectFocusStaysInside(page, window);
      await page.keyboard.press('Escape');
      await waitHidden(page, window);
      await page.waitForFunction((name) => document.activeElement?.dataset?.name === name, control);
      if (where === 'game') await waitVisible(page, 'GoHome');
      watch.assertClean();
    }),
  );
}

test('The screen stays awake in a game and sleeps again at home', HANG_GUARD, () =>
  withPhone(
    'windows-wake-lock',
    async ({ page, app, watch }) => {
      await page.goto(app.url);
      await tap(page, 'ChooseGame5');
      await tap(page, 'Launch');
      await waitVisible(page, 'GoHome');
      await page.waitForFunction(() => window.wakeLocks.held === 1);
      await tap(page, 'GoHome');
      await waitVisible(page, 'ChooseGame5');
      await page.waitForFunction(() => window.wakeLocks.held === 0 && window.wakeLocks.requested >= 1);
      watch.assertClean();
    },
    {
      // The lock as a phone grants it: counted, so the test sees it held and released.
      init: (context) =>
        context.addInitScript(() => {
          window.wakeLocks = { requested: 0, held: 0 };
          const grant = () => {
            window.wakeLocks.requested += 1;
            window.wakeLocks.held += 1;
            const lock = new EventTarget();
            let released = false;
            lock.release = () => {
              if (!released) {
                released = true;
                window.wakeLocks.held -= 1;
                lock.dispatchEvent(new Event('release'));
              }
              return Promise.resolve();
            };
            return Promise.resolve(lock);
          };
          Object.defineProperty(navigator, 'wakeLock', { value: { request: grant }, configurable: true });
        }),
    },
  ),
);
