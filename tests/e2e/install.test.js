// Putting the app on the home screen from its footer: where the browser has an install prompt,
// the footer's control opens it; on an iPhone's Safari, which has none, one line says how and can
// be put away for good; once the app runs installed, neither shows.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, screenshot, tap, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 120_000 };
/** Present on the page and hidden: a missing control fails. */
async function assertHidden(page, name) {
  assert.equal(await byName(page, name).count(), 1, `${name} is not on the page`);
  assert.equal(await byName(page, name).isHidden(), true, `${name} shows`);
}

const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/16.6 Mobile/15E148 Safari/604.1';

test("A browser's install prompt is offered in the footer and opened by its control", HANG_GUARD, () =>
  withPhone('install-prompt', async ({ page, app, watch }) => {
    await page.goto(app.url);
    await waitVisible(page, 'ChooseGame5');
    // The prompt a browser gives an installable app, as it would fire it.
    await page.evaluate(() => {
      const event = new Event('beforeinstallprompt', { cancelable: true });
      event.prompt = () => { window.promptOpened = true; };
      window.dispatchEvent(event);
    });
    await waitVisible(page, 'InstallApp');
    await assertHidden(page, 'installHint');
    await screenshot(page, 'install-prompt');
    await tap(page, 'InstallApp');
    await page.waitForFunction(() => window.promptOpened === true);
    await waitHidden(page, 'InstallApp');
    watch.assertClean();
  }),
);

for (const english of [false, true]) {
  test(`On an iPhone the footer says how to install (${english ? 'English' : 'French'}), and once put away it stays away`, HANG_GUARD, () =>
    withPhone(`install-hint-${english ? 'en' : 'fr'}`, async ({ page, app, watch }) => {
      await page.goto(app.url);
      if (english) await tap(page, 'SetEnglish');
      await waitVisible(page, 'installHint');
      const text = english ? 'textInstallHintEN' : 'textInstallHintFR';
      assert.match(await byName(page, text).textContent(), english ? /Add to Home Screen/ : /Sur l’écran d’accueil|Sur l'écran d'accueil/);
      await assertHidden(page, 'InstallApp');
      await screenshot(page, `install-hint-${english ? 'en' : 'fr'}`);
      await tap(page, 'DismissInstallHint');
      await waitHidden(page, 'installHint');
      await page.reload();
      await waitVisible(page, 'ChooseGame5');
      // A look a second after start-up would have shown it again.
      await page.waitForTimeout(1500);
      await assertHidden(page, 'installHint');
      watch.assertClean();
    }, {
      contextOptions: { userAgent: IPHONE },
      init: (context) => context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'standalone', { get: () => false, configurable: true })),
    }),
  );
}

test('Installed, the app offers neither', HANG_GUARD, () =>
  withPhone('install-installed', async ({ page, app, watch }) => {
    await page.goto(app.url);
    await waitVisible(page, 'ChooseGame5');
    await page.waitForTimeout(1500);
    await assertHidden(page, 'installHint');
    await assertHidden(page, 'InstallApp');
    watch.assertClean();
  }, {
    contextOptions: { userAgent: IPHONE },
    init: (context) => context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'standalone', { get: () => true, configurable: true })),
  }),
);
