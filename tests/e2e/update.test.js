// A new version of the app, published while a player has it open: the home screen offers it
// ("Nouvelle version disponible"), a game in progress is never interrupted, and taking the offer
// reloads into the new version, whose service worker removes the old version's cache.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SITE_DIR, launchPhone, returningUser, tap, waitHidden, waitVisible, watchPage } from './harness.js';
import { startServer } from '../../tools/serve.mjs';

test('A new version is offered on the home screen, not in a game, and taking it reloads into it', { timeout: 180_000 }, async () => {
  // A copy of the site, so that a new version can be published beside the running one.
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tdt-update-'));
  fs.cpSync(SITE_DIR, root, { recursive: true });
  const { server, url } = await startServer({ root, port: 0, host: '127.0.0.1' });
  const { browser, context } = await launchPhone();
  try {
    await context.addInitScript(returningUser);
    const page = await context.newPage();
    const watch = watchPage(page, url);
    await page.goto(url);
    await waitVisible(page, 'ChooseGame5');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30_000 });
    const before = await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('tour-de-table-')));
    assert.equal(before.length, 1);

    // The new version: its service worker keeps its files in a cache of another name.
    const sw = path.join(root, 'sw.js');
    fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(before[0], `${before[0]}-next`));

    // In a game, the new version arrives and waits: nothing is offered there.
    await tap(page, 'ChooseGame5');
    await tap(page, 'Launch');
    await waitVisible(page, 'GoHome');
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting, null, { timeout: 30_000 });
    assert.equal(await page.locator('[data-name="updateBanner"]').count(), 0);

    // Back home, it is offered; taking it reloads into it and the old cache is gone.
    await tap(page, 'GoHome');
    await waitVisible(page, 'updateBanner');
    await tap(page, 'InstallUpdate');
    await page.waitForFunction(async (next) => (await caches.keys()).includes(next) && navigator.serviceWorker.controller !== null, `${before[0]}-next`, { timeout: 30_000 });
    await waitVisible(page, 'ChooseGame5');
    await page.waitForFunction(async (old) => !(await caches.keys()).includes(old), before[0], { timeout: 30_000 });
    await waitHidden(page, 'updateBanner');
    watch.assertClean();
  } finally {
    await browser.close();
    server.close();
    server.closeAllConnections?.();
    fs.rmSync(root, { recursive: true, force: true });
  }
});
