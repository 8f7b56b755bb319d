// The application shell as a new user meets it: the consent dialog and the welcome window on
// the first visit, the tiles and their descriptions, the language switch, the adjective game's
// tutorial and tip, and the music controls, all in a phone-sized Chromium.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, screenshot, tap, waitForText, waitForValue, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 120_000 };

function stored(page, key) {
  return page.evaluate((k) => localStorage.getItem(k), key);
}

async function waitStored(page, key, value) {
  await page.waitForFunction(({ k, v }) => localStorage.getItem(k) === v, { k: key, v: value });
}

for (const answer of ['RefuseConsent', 'AcceptConsent', null]) {
  test(`First visit, consent ${answer ?? 'left unanswered'}: asked in French, then never again`, HANG_GUARD, () =>
    withPhone(
      `shell-first-visit-${answer ?? 'unanswered'}`,
      async ({ page, app, watch }) => {
        await page.goto(app.url);
        // One window at a time: the consent dialog, then the first-launch window.
        await waitVisible(page, 'panelGDPR');
        await waitForText(page, 'consentTitle', 'Votre choix');
        await waitHidden(page, 'panelToShowWindow');
        if (answer === null) {
          // Refusing is as easy as accepting: the two answers have one size, one look and one row.
          for (const theme of ['dark', 'light']) {
            await page.emulateMedia({ colorScheme: theme });
            // Both read in one go: the dialog may still be sliding in, and two reads a frame
            // apart would see the row at two heights.
            const [refuse, accept] = await page.evaluate((names) => names.map((name) => {
              const el = document.querySelector(`[data-name="${name}"]`);
              const box = el.getBoundingClientRect();
              const style = getComputedStyle(el);
              const look = ['color', 'backgroundColor', 'borderColor', 'borderWidth', 'fontSize', 'fontWeight', 'boxShadow'].map((p) => style[p]);
              return { size: [Math.round(box.width), Math.round(box.height)], top: Math.round(box.top), look };
            }), ['RefuseConsent', 'AcceptConsent']);
            assert.deepEqual(refuse, accept, `${theme} theme`);
          }
          await page.reload();
          await waitVisible(page, 'panelGDPR');
          assert.equal(await stored(page, 'tdt:GDPR'), null);
          watch.assertClean();
          return;
        }
        await screenshot(page, 'shell-first-visit');
        await tap(page, answer);
        await waitHidden(page, 'panelGDPR');
        await waitStored(page, 'tdt:GDPR', answer === 'AcceptConsent' ? 'i:1' : 'i:0');
        await waitVisible(page, 'panelToShowWindow');
        await waitForText(page, 'panelToShowTitle', 'Comment ça marche\u202f?');
        await tap(page, 'FirstOpeningDone');
        await waitHidden(page, 'panelToShowWindow');
        await waitStored(page, 'tdt:FirstLaunch', 'i:1');

        await page.reload();
        await waitVisible(page, 'ChooseGame5');
        await waitHidden(page, 'panelGDPR');
        await waitHidden(page, 'panelToShowWindow');
        watch.assertClean();
      },
      { firstVisit: true },
    ),
  );
}

test('Tiles describe their game on touch; English shows English texts and The Schrink', HANG_GUARD, () =>
  withPhone('shell-tiles', async ({ page, app, watch }) => {
    await page.goto(app.url);
    // A game still coming soon shows its description and opens no players menu.
    const soon = await page.evaluate(() => {
      const badge = [...document.querySelectorAll('[data-name^="soon"][data-name$="FR"]')].find((el) => !el.closest('[hidden]'));
      return badge ? badge.dataset.name.slice(4, -2) : null;
    });
    if (soon) {
      await tap(page, `ChooseGame${soon}`);
      await waitForText(page, 'textPopup', /\S/);
      await waitVisible(page, `soon${soon}FR`);
      await waitHidden(page, 'PlayersMenu');
    }

    await tap(page, 'SetEnglish');
    await waitVisible(page, 'title9EN');
    await waitForText(page, 'title9EN', 'The Schrink');
    await waitHidden(page, 'title9FR');
    await waitForText(page, 'intro' + 'EN', 'Pick a game, pass the phone.');
    await byName(page, 'ChooseGame9').scrollIntoViewIfNeeded();
    await tap(page, 'ChooseGame9');
    await waitForText(page, 'textPopup', 'A game where you have to find the disease of your patients.');
    assert.equal(await byName(page, 'SoundMenu').getAttribute('aria-label'), 'Sound and music');
    await screenshot(page, 'shell-home-english');
    watch.assertClean();
  }),
);

test('The adjective game\'s tutorial opens on the first visit only; the tip comes on a later visit', HANG_GUARD, () =>
  withPhone(
    'shell-tutorial',
    async ({ page, app, watch }) => {
      await page.goto(app.url);
      await tap(page, 'ChooseGame5');
      await tap(page, 'Launch');
      await waitVisible(page, 'panelTutorialWindow');
      await waitStored(page, 'tdt:Tutorial5', 'i:1');
      await screenshot(page, 'shell-tutorial');
      await tap(page, 'CloseTutorial');
      await waitHidden(page, 'panelTutorialWindow');
      await waitVisible(page, 'popupConseil');

      await tap(page, 'GoHome');
      await tap(page, 'ChooseGame5');
      await tap(page, 'Launch');
      await waitVisible(page, 'NextPlayer');
      await waitVisible(page, 'popupConseil');
      await waitForText(page, 'textConseil', /^Astuce/);
      await waitHidden(page, 'panelTutorialWindow');
      watch.assertClean();
    },
    {
      init: (context) =>
        context.addInitScript(() => {
          localStorage.setItem('tdt:FirstLaunch', 'i:1');
          localStorage.setItem('tdt:GDPR', 'i:0');
        }),
      firstVisit: true,
    },
  ),
);

test('The music switch and the volume survive a reload and reach the game', HANG_GUARD, () =>
  withPhone('shell-music', async ({ page, app, watch }) => {
    await page.goto(app.url);
    await tap(page, 'SoundMenu');
    await waitVisible(page, 'buttonOn');
    await byName(page, 'sliderVolume').fill('30');
    await waitStored(page, 'tdt:SliderVolume', 'f:30');
    await tap(page, 'buttonOn');
    await waitVisible(page, 'buttonOff');
    await waitVisible(page, 'textOff');
    await waitStored(page, 'tdt:Music', 'i:0');
    await screenshot(page, 'shell-sound-panel');

    await page.reload();
    await tap(page, 'SoundMenu');
    await waitVisible(page, 'buttonOff');
    await waitForValue(page, 'sliderVolume', '30');

    await tap(page, 'SoundMenu');
    await tap(page, 'ChooseGame5');
    await tap(page, 'Launch');
    await waitVisible(page, 'GoHome');
    await tap(page, 'SoundMenu');
    await waitVisible(page, 'buttonOff');
    await waitForValue(page, 'sliderVolume', '30');
    await tap(page, 'buttonOff');
    await waitStored(page, 'tdt:Music', 'i:1');
    watch.assertClean();
  }),
);
