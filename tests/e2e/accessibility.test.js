// An accessibility audit (axe-core) of every screen and window a player meets, in French and in
// English, from the first visit on: the consent dialog, the first-launch window, the home screen,
// the sound panel, the warning, the players menu, and every game that has landed with its
// tutorial open and then closed, each in the dark and the light theme. A serious or critical
// violation anywhere fails the test, named by its screen and theme.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { REPO_ROOT, byName, tap, waitVisible, waitHidden, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 300_000 };
const AXE = fs.readFileSync(path.join(REPO_ROOT, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
const NAMES = ['Alice', 'Bob', 'Chloé'];

/** The serious and critical violations on the page as it stands, in the dark and the light theme, one line each. */
async function audit(page, screen) {
  // A window rising into place is still partly transparent: audit what the player reads.
  await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity));
  await page.evaluate(AXE);
  const found = [];
  for (const theme of ['dark', 'light']) {
    await page.emulateMedia({ colorScheme: theme });
    const violations = await page.evaluate(async () => {
      const result = await window.axe.run(document, { resultTypes: ['violations'] });
      return result.violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
    });
    found.push(...violations.map((v) => `${screen}, ${theme} theme: ${v}`));
  }
  return found;
}

/** The games whose tiles open the players menu (the others are coming soon). */
async function landedGames(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('[data-name^="ChooseGame"]')]
      .filter((tile) => !tile.classList.contains('soon'))
      .map((tile) => Number(tile.dataset.name.replace('ChooseGame', ''))),
  );
}

for (const english of [false, true]) {
  const language = english ? 'English' : 'French';
  test(`${language}: no serious or critical accessibility violation on any screen or window`, HANG_GUARD, () =>
    withPhone(
      `accessibility-${language}`,
      async ({ page, app, watch }) => {
        const found = [];
        await page.goto(app.url);
        await waitVisible(page, 'panelGDPR');
        found.push(...(await audit(page, 'consent dialog')));
        await tap(page, 'AcceptConsent');
        await waitVisible(page, 'panelToShowWindow');
        found.push(...(await audit(page, 'first-launch window')));
        await tap(page, 'FirstOpeningDone');
        await waitHidden(page, 'panelToShowWindow');
        found.push(...(await audit(page, 'home')));

        await tap(page, 'SoundMenu');
        await waitVisible(page, 'soundPanel');
        found.push(...(await audit(page, 'sound panel')));
        await tap(page, 'SoundMenu');
        await waitHidden(page, 'soundPanel');

        await tap(page, 'ShowWarning');
        await waitVisible(page, 'panelWarningWindow');
        found.push(...(await audit(page, 'warning')));
        await tap(page, 'CloseWarning');
        await waitHidden(page, 'panelWarningWindow');

        const games = await landedGames(page);
        assert.ok(games.length > 0, 'no game has landed');
        for (const [index, game] of games.entries()) {
          await tap(page, `ChooseGame${game}`);
          await waitVisible(page, 'PlayersMenuWindow');
          await byName(page, 'slider').fill(String(NAMES.length));
          for (const [i, name] of NAMES.entries()) await byName(page, String(i + 1)).fill(name);
          if (index === 0) found.push(...(await audit(page, 'players menu')));
          await tap(page, 'Launch');
          // The first visit of each game opens its tutorial.
          await waitVisible(page, 'panelTutorialWindow');
          found.push(...(await audit(page, `game ${game}, tutorial`)));
          await tap(page, 'CloseTutorial');
          await waitHidden(page, 'panelTutorialWindow');
          found.push(...(await audit(page, `game ${game}`)));
          await tap(page, 'GoHome');
          await waitVisible(page, `ChooseGame${game}`);
        }
        assert.deepEqual(found, []);
        watch.assertClean();
      },
      {
        firstVisit: true,
        // The audit script is evaluated in the page, which the app's own policy would refuse.
        contextOptions: { bypassCSP: true },
        init: english
          ? (context) => context.addInitScript(() => localStorage.getItem('tdt:Language') ?? localStorage.setItem('tdt:Language', 'i:1'))
          : undefined,
      },
    ),
  );
}
