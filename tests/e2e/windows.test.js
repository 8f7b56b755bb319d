// Windows and the keyboard, and the screen kept awake: each window takes the focus when it
// opens, keeps Tab inside, closes on Escape and gives the focus back to the control that opened
// it; a window or a part of the screen that closes without such a control hands the focus to the
// control the players use next; in a game the screen's wake lock is held, and it is released at
// home.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { byName, siteFile, tap, waitHidden, waitVisible, withPhone } from './harness.js';
import { launchFromHome } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

/** The French text of a key of the interface table. */
function frenchText(key) {
  const lines = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'texts', 'fr.txt'), 'utf8').split('\n');
  return lines[lines.indexOf(`[${key}]`) + 1];
}

/** How many nodes of the page's accessibility tree carry the name. */
async function spokenNamed(page, name) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored && node.name?.value === name).length;
}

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

// The loading window stands over the players menu, so it is the window on top: the focus and
// Tab stay in it, not in the menu behind; a failed download gives the focus to its retry, and
// Escape calls the launch off and gives the focus back to Launch.
test('The loading window over the players menu holds the focus; a failed download hands it to the retry', HANG_GUARD, () =>
  withPhone(
    'windows-loading',
    async ({ page, app, watch }) => {
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route(siteFile('app.games.wasm'), async (route) => {
        await held;
        await route.abort('internetdisconnected');
      });
      await page.goto(app.url);
      await tap(page, 'ChooseGame3');
      await waitVisible(page, 'PlayersMenuWindow');
      await byName(page, 'Launch').focus();
      await press(page, 'Enter');
      await waitVisible(page, 'loadingWindows');
      assert.equal(await page.getByRole('dialog', { name: frenchText('loading') }).count(), 1, 'the loading window is a dialog named by its caption');
      await expectFocusStaysInside(page, 'loadingWindows');
      release();
      await waitVisible(page, 'RetryLaunch');
      await page.waitForFunction(() => document.activeElement?.dataset?.name === 'RetryLaunch');
      await page.keyboard.press('Escape');
      await waitHidden(page, 'loadingWindows');
      await page.waitForFunction(() => document.activeElement?.dataset?.name === 'Launch');
      // The only errors are the cut-off download itself.
      assert.deepEqual(watch.problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(problem)), []);
    },
    // No service worker: it would fetch the module for its cache and answer the page from there.
    { contextOptions: { serviceWorkers: 'block' } },
  ),
);

/** Presses the key on the focused control once it takes taps, as a person would. */
async function press(page, key) {
  await page.waitForFunction(() => !document.activeElement?.closest('.settling'));
  await page.keyboard.press(key);
}

const fillSecret = (page) => byName(page, 'secret1').fill('Je ronfle');
// Where the focus lands once what had it closes, pressed from the keyboard: the game, what
// comes before, the control pressed (Escape: the back key) and the control the focus lands on.
const NEXT_FOCUS = [
  { what: 'the tutorial of a first visit, closed', game: 5, firstVisit: true, press: 'CloseTutorial', lands: 'NextPlayer' },
  { what: 'the tutorial of a first visit, put away by Escape', game: 7, firstVisit: true, press: 'Escape', lands: 'secret1' },
  { what: '"Valider mon secret"', game: 7, before: fillSecret, press: 'SaveSecret', lands: 'ReadyNextPlayer' },
  { what: '"C\'est moi !"', game: 7, before: async (page) => { await fillSecret(page); await tap(page, 'SaveSecret'); }, press: 'ReadyNextPlayer', lands: 'secret2' },
  { what: '"J\'ai le téléphone"', game: 12, before: (page) => tap(page, 'buttonOption3'), press: 'ReadyToVote', lands: 'namePlayer1' },
  { what: 'the hand-over put away by Escape', game: 12, before: (page) => tap(page, 'buttonOption3'), press: 'Escape', lands: 'namePlayer1' },
  { what: 'going home', game: 9, press: 'GoHome', lands: 'ChooseGame9' },
];

for (const c of NEXT_FOCUS) {
  test(`After ${c.what}, the focus goes to ${c.lands}`, HANG_GUARD, () =>
    withPhone(
      `windows-next-focus-${c.game}-${c.lands}`,
      async ({ page, app, watch }) => {
        await launchFromHome(page, app.url, { game: c.game, english: false, names: ['Alice', 'Bob', 'Chloé'] });
        await waitVisible(page, 'GoHome');
        if (c.firstVisit) await waitVisible(page, 'panelTutorialWindow');
        if (c.before) await c.before(page);
        if (c.press !== 'Escape') {
          await waitVisible(page, c.press);
          await byName(page, c.press).focus();
        }
        await press(page, c.press === 'Escape' ? 'Escape' : 'Enter');
        await page.waitForFunction((name) => document.activeElement?.dataset?.name === name, c.lands);
        // It stays there: nothing takes it back to the page a frame later.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.equal(await page.evaluate(() => document.activeElement?.dataset?.name), c.lands);
        watch.assertClean();
      },
      c.firstVisit ? { init: (context) => context.addInitScript((key) => localStorage.removeItem(key), `tdt:Tutorial${c.game}`) } : {},
    ),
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

test('The chosen game is built out of the page until Launch, which puts it on whole; the home screen then leaves', HANG_GUARD, () =>
  withPhone('windows-game-built-ahead', async ({ page, app, watch }) => {
    await page.goto(app.url);
    const arrived = Promise.all(
      ['img/game5.webp', 'content/adjectifsFR.txt', 'content/adjectifsEN.txt'].map((file) =>
        page.waitForResponse((response) => new URL(response.url()).pathname.endsWith(`/${file}`)),
      ),
    );
    await tap(page, 'ChooseGame5');
    await arrived;
    // A few frames for the files to reach the module and the screen to be built.
    await page.evaluate(() => new Promise((resolve) => {
      let frames = 6;
      const next = () => (--frames > 0 ? requestAnimationFrame(next) : resolve());
      requestAnimationFrame(next);
    }));
    // Out of the page: neither seen, nor focusable, nor in the accessibility tree, where its
    // home control shows once it is launched.
    const home = frenchText('game_home');
    assert.equal(await page.locator('[data-name="Game5"], [data-name="textAdverbe"]').count(), 0);
    assert.equal(await spokenNamed(page, home), 0);

    // Launch appends the game's root with all of it inside: no part of it is added on its own.
    await page.evaluate(() => {
      window.addedToGame = -1;
      new MutationObserver((records) => {
        for (const record of records)
          for (const node of record.addedNodes) {
            if (node.nodeType !== Node.ELEMENT_NODE) continue;
            if (node.dataset.name === 'Game5') window.addedToGame = Math.max(window.addedToGame, 0);
            else if (node.closest('[data-name="Game5"]')) window.addedToGame += 1;
          }
      }).observe(document.getElementById('app'), { childList: true, subtree: true });
    });
    await tap(page, 'Launch');
    await waitVisible(page, 'textAdverbe');
    assert.equal(await page.evaluate(() => window.addedToGame), 0);
    assert.ok((await spokenNamed(page, home)) > 0, `no "${home}" in the accessibility tree of the game`);
    // The home screen, out of sight at once, leaves the page after the frame.
    await page.waitForFunction(() => !document.querySelector('[data-name="ChooseGame5"]'));
    watch.assertClean();
  }),
);
