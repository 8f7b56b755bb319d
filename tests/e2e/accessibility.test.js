// An accessibility audit (axe-core) of every screen and window a player meets, in French and in
// English, from the first visit on: the consent dialog, the first-launch window, the home screen,
// the sound panel, the warning, the players menu, and every game that has landed with its
// tutorial open and then closed, each in the dark and the light theme. A serious or critical
// violation anywhere fails the test, named by its screen and theme.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { REPO_ROOT, withPhone } from './harness.js';
import { visitEveryScreen } from './games.js';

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

for (const english of [false, true]) {
  const language = english ? 'English' : 'French';
  test(`${language}: no serious or critical accessibility violation on any screen or window`, HANG_GUARD, () =>
    withPhone(
      `accessibility-${language}`,
      async ({ page, app, watch }) => {
        const found = [];
        await visitEveryScreen(page, app.url, async (screen) => found.push(...(await audit(page, screen))), { names: NAMES });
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
