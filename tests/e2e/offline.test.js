// The app installs its files for offline use: after one visit, the adjective game opens and
// plays with the network cut off.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tap, textOf, waitForText, waitVisible, withPhone } from './harness.js';
import { landedGames } from './games.js';

test('After one visit the app opens and plays offline', { timeout: 120_000 }, async () => {
  await withPhone('offline', async ({ page, context, app, watch }) => {
    await page.goto(app.url);
    await waitVisible(page, 'ChooseGame5');
    // Wait until the service worker controls the page, so every file is in its cache.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30_000 });
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.display, 'standalone');
    // Every game's content is kept for offline play, though only the chosen game fetches it.
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((name) => name.startsWith('tour-de-table-')));
      return (await cache.keys()).map((request) => new URL(request.url).pathname);
    });
    for (const list of ['adjectifsFR', 'adjectifsEN', 'jokesFR', 'jokesEN', 'words_FR', 'defautsDeBaseEN']) {
      assert.ok(cached.includes(`/content/${list}.txt`), `${list} is not kept offline`);
    }
    // So are each game's own texts, which come with it.
    for (const game of await landedGames(page)) {
      assert.ok(cached.includes(`/texts/game${game}.txt`), `game ${game}'s texts are not kept offline`);
    }

    await context.setOffline(true);
    await page.reload();
    await waitVisible(page, 'ChooseGame5');
    await tap(page, 'ChooseGame5');
    await waitVisible(page, 'PlayersMenu');
    await page.locator('[data-name="1"]').fill('Alice');
    await tap(page, 'Launch');
    await waitForText(page, 'textNamePlayer', /^Alice$/);
    assert.notEqual(await textOf(page, 'textAdverbe'), '');
    // A game never opened while online plays too: its lists came with the first visit.
    await tap(page, 'GoHome');
    await tap(page, 'ChooseGame8');
    await tap(page, 'Launch');
    const joke = await waitForText(page, 'textJoke', /\S/);
    assert.doesNotMatch(joke, /pas pu être chargées/);
    watch.assertClean();
  });
});
