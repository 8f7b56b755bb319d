// Faults that only the browser shows: a tap or a back press in a game's first frame, back
// during a launch with a page before the app in the tab's history, and names that cross
// between the page and the module with a NUL or a lone surrogate in them.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, siteFile, tap, waitForText, waitForValue, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 120_000 };

/** Opens the players menu of the adjective game with the given names. */
async function openMenuWith(page, url, names) {
  await page.goto(url);
  await tap(page, 'ChooseGame5');
  await waitVisible(page, 'PlayersMenu');
  for (const [i, name] of names.entries()) await byName(page, String(i + 1)).fill(name);
}

/**
 * Arms the page to act the moment the game's next-player control first appears, inside the
 * same task as the frame that drew it, and to record what that first frame shows.
 */
async function onGamesFirstFrame(page, action) {
  await page.evaluate((what) => {
    const visible = (name) => {
      const element = document.querySelector(`[data-name="${name}"]`);
      return !!element && element.getClientRects().length > 0;
    };
    const observer = new MutationObserver(() => {
      const next = document.querySelector('[data-name="NextPlayer"]');
      if (!next) return;
      observer.disconnect();
      window.firstFrame = {
        name: document.querySelector('[data-name="textNamePlayer"]')?.textContent ?? null,
        card: document.querySelector('[data-name="textAdverbe"]')?.textContent ?? null,
        french: visible('titleFR'),
        english: visible('titleEN'),
      };
      if (what === 'tap') next.click();
      if (what === 'back') history.back();
    });
    observer.observe(document.getElementById('app'), { childList: true, subtree: true });
  }, action);
}

test('A double tap on Launch lands in the game, whose first frame shows the name, the card and one language, and the second tap does not pass the turn', HANG_GUARD, () =>
  withPhone('hardening-double-tap', async ({ page, app, watch }) => {
    await openMenuWith(page, app.url, ['Alice', 'Bob']);
    await onGamesFirstFrame(page, 'tap');
    await tap(page, 'Launch');
    await waitForText(page, 'textAdverbe', /\S/);
    const first = await page.evaluate(() => window.firstFrame);
    // The second tap met the next-player control as it appeared: it is ignored.
    await byName(page, 'NextPlayer').evaluate((element) => new Promise((resolve) => {
      const settled = () => (element.closest('.settling') ? requestAnimationFrame(settled) : resolve());
      settled();
    }));
    await waitForText(page, 'textNamePlayer', 'Alice');
    await waitForText(page, 'textAdverbe', first.card);
    await tap(page, 'NextPlayer');
    await waitForText(page, 'textNamePlayer', 'Bob');
    assert.equal(first.name, 'Alice');
    assert.match(first.card, /\S/);
    assert.deepEqual([first.french, first.english], [true, false]);
    assert.equal(await page.evaluate(() => document.getElementById('crash').hidden), true);
    watch.assertClean();
  }),
);

test('Back during a launch, or in the game\'s first frame, stays in the app one step at a time', HANG_GUARD, () =>
  withPhone('hardening-back-during-launch', async ({ page, app, watch }) => {
    // A page before the app in the tab's history, and a game whose files arrive slowly (no
    // service worker, which would answer from its cache before the route could hold them).
    await page.goto('about:blank');
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await page.route(siteFile('content/adjectifsFR.txt'), async (route) => {
      await held;
      await route.continue().catch(() => {});
    });
    await openMenuWith(page, app.url, ['Alice', 'Bob']);
    await tap(page, 'Launch');
    await waitVisible(page, 'loadingWindows');

    await page.evaluate(() => history.back());
    await waitHidden(page, 'loadingWindows');
    await waitVisible(page, 'PlayersMenu');
    release();

    // The next press closes the menu; the app is still on screen.
    await page.evaluate(() => history.back());
    await waitHidden(page, 'PlayersMenu');
    assert.equal(new URL(page.url()).pathname, '/');
    await waitVisible(page, 'ChooseGame5');

    // Back in the game's first frame goes home, not out of the app.
    await tap(page, 'ChooseGame5');
    await waitVisible(page, 'PlayersMenu');
    await onGamesFirstFrame(page, 'back');
    await tap(page, 'Launch');
    await page.waitForFunction(() => window.firstFrame !== undefined);
    await waitVisible(page, 'ChooseGame5');
    await waitHidden(page, 'PlayersMenu');
    assert.equal(new URL(page.url()).pathname, '/');

    // On the bare home screen, back leaves the app as usual.
    await page.goBack();
    assert.equal(page.url(), 'about:blank');
    watch.assertClean();
  }, { contextOptions: { serviceWorkers: 'block' } }),
);

test('Names with a NUL or a lone surrogate cross whole and well-formed', HANG_GUARD, () =>
  withPhone(
    'hardening-strings',
    async ({ page, app, watch }) => {
      await openMenuWith(page, app.url, []);
      await waitForValue(page, '1', 'a\uFFFDb');
      await byName(page, '2').fill('a\u0000b');
      await page.waitForFunction(() => localStorage.getItem('tdt:Player2') === 's:a\u0000b');
      await tap(page, 'Launch');
      await waitForText(page, 'textNamePlayer', 'a\uFFFDb');
      await tap(page, 'NextPlayer');
      await waitForText(page, 'textNamePlayer', 'a\u0000b');
      watch.assertClean();
    },
    { init: (context) => context.addInitScript(() => localStorage.setItem('tdt:Player1', 's:a\uD800b')) },
  ),
);
