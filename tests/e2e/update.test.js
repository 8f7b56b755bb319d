// A new version of the app, published while a player has it open: the home screen offers it
// ("Nouvelle version disponible"), a game in progress is never interrupted, and taking the offer
// reloads into the new version, whose service worker removes the old version's cache.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SITE_DIR, launchPhone, returningUser, tap, waitForText, waitHidden, waitVisible, watchPage } from './harness.js';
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

test('Two tabs, one update: the tab that did not take it never gets the new build\'s games, and plays on after a reload', { timeout: 180_000 }, async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tdt-two-tabs-'));
  fs.cpSync(SITE_DIR, root, { recursive: true });
  const { server, url } = await startServer({ root, port: 0, host: '127.0.0.1' });
  const { browser, context } = await launchPhone();
  try {
    await context.addInitScript(returningUser);
    const [first, second] = [await context.newPage(), await context.newPage()];
    const watches = [first, second].map((page) => watchPage(page, url));
    for (const page of [first, second]) {
      await page.goto(url);
      await waitVisible(page, 'ChooseGame5');
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30_000 });
    }
    await second.evaluate(() => localStorage.setItem('tdt:Player1', 's:Alice'));
    const buildOf = (page) => page.evaluate(() => document.querySelector('meta[name="tdt-build"]').content);
    const oldBuild = await buildOf(first);

    // The next build: the same files under another identifier, in the page, its script and its
    // service worker, and a cache of another name.
    const newBuild = oldBuild.split('').reverse().join('');
    for (const file of ['index.html', 'app.js', 'sw.js']) {
      const where = path.join(root, file);
      fs.writeFileSync(where, fs.readFileSync(where, 'utf8').split(oldBuild).join(newBuild).replace(/tour-de-table-([0-9a-f]+)/, 'tour-de-table-$1-next'));
    }

    // The first tab takes it.
    await first.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await waitVisible(first, 'updateBanner');
    await tap(first, 'InstallUpdate');
    await first.waitForFunction((build) => document.querySelector('meta[name="tdt-build"]')?.content === build, newBuild, { timeout: 30_000 });
    await second.waitForFunction(async () => (await caches.keys()).every((name) => name.endsWith('-next')), null, { timeout: 30_000 });

    // The second tab, still on the old build, asks for a game's files: it is never handed the
    // new build's, and reloads into the new build instead, with its players kept.
    const handed = [];
    second.on('response', (response) => {
      if (response.url().includes(`build=${oldBuild}`) && response.status() !== 204) handed.push(response.url());
    });
    await tap(second, 'ChooseGame5');
    await second.waitForFunction((build) => document.querySelector('meta[name="tdt-build"]')?.content === build, newBuild, { timeout: 30_000 });
    assert.deepEqual(handed, []);
    await tap(second, 'ChooseGame5');
    await waitVisible(second, 'PlayersMenuWindow');
    assert.equal(await second.locator('[data-name="1"]').inputValue(), 'Alice');
    await tap(second, 'Launch');
    await waitForText(second, 'textNamePlayer', 'Alice');
    assert.equal(await second.locator('#crash').isHidden(), true);
    for (const watch of watches) watch.assertClean();
  } finally {
    await browser.close();
    server.close();
    server.closeAllConnections?.();
    fs.rmSync(root, { recursive: true, force: true });
  }
});
