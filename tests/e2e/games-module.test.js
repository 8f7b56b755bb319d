// The games' code comes in a module of its own, app.games.wasm: the home screen and the players
// menu never need it, a tile tapped fetches it, and a game's scene waits for it however late it
// arrives, so no game function is ever called before its module is in place.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { SITE_DIR, WAIT_MS, byName, siteFile, tap, waitForText, waitVisible, withPhone } from './harness.js';

const GAMES_MODULE = 'app.games.wasm';
const HANG_GUARD = { timeout: 120_000 };
const split = fs.existsSync(path.join(SITE_DIR, GAMES_MODULE));

// emscripten's placeholder writes this line when a game function is called before its module.
const EARLY_CALL = /placeholder function called/;

function watchGamesModule(page) {
  const seen = { requests: 0, earlyCalls: 0 };
  // The service worker fetches it too, to keep it offline: only the page's own requests count.
  page.on('request', (request) => {
    if (!request.serviceWorker() && new URL(request.url()).pathname.endsWith(`/${GAMES_MODULE}`)) seen.requests++;
  });
  page.on('console', (message) => {
    if (EARLY_CALL.test(message.text())) seen.earlyCalls++;
  });
  return seen;
}

test("The games' module: not fetched for the home screen, fetched by a tile, in place before the game", { ...HANG_GUARD, skip: !split && 'the build keeps one module' }, () =>
  withPhone('games-module', async ({ page, app, watch }) => {
    const seen = watchGamesModule(page);
    await page.goto(app.url);
    await waitVisible(page, 'ChooseGame5');
    await tap(page, 'SetEnglish');
    await waitVisible(page, 'introEN');
    await tap(page, 'SetFrench');
    await waitVisible(page, 'introFR');
    assert.equal(seen.requests, 0, 'the home screen fetched the games module');

    await tap(page, 'ChooseGame3');
    await waitVisible(page, 'PlayersMenuWindow');
    await byName(page, 'slider').fill('2');
    await byName(page, '1').fill('Alice');
    await byName(page, '2').fill('Bob');
    await tap(page, 'Launch');
    await waitForText(page, 'textNamePlayer', 'Alice');
    await waitForText(page, 'textGages', /\S/);
    assert.equal(seen.requests, 1);
    assert.equal(seen.earlyCalls, 0, 'a game function ran before its module');
    watch.assertClean();
  }),
);

test("The games' module: a game launched before it arrives opens once it has", { ...HANG_GUARD, skip: !split && 'the build keeps one module' }, () =>
  withPhone('games-module-late', async ({ page, context, app, watch }) => {
    const seen = watchGamesModule(page);
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    let pageRequestHeld;
    const pageRequestArrived = new Promise((resolve) => { pageRequestHeld = resolve; });
    // Held for the whole phone, not just the page: the service worker's install fetches the
    // module too, and once it has it cached and controls the page, it answers the page's
    // request itself. Held here, its install waits, so the page's own request is the one
    // that brings the module.
    await context.route(siteFile(GAMES_MODULE), async (route) => {
      if (!route.request().serviceWorker()) pageRequestHeld();
      await held;
      await route.continue();
    });
    await page.goto(app.url);
    await waitVisible(page, 'ChooseGame3');
    await tap(page, 'ChooseGame3');
    await waitVisible(page, 'PlayersMenuWindow');
    let timer;
    await Promise.race([
      pageRequestArrived,
      new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error("the tile's request for the games' module never reached the network")), WAIT_MS);
      }),
    ]).finally(() => clearTimeout(timer));
    await tap(page, 'Launch');
    // The loading window stands while the module is held back.
    await waitVisible(page, 'loadingWindows');
    assert.equal(await byName(page, 'textGages').count(), 0, 'the game was built without its module');
    release();
    await waitForText(page, 'textGages', /\S/);
    assert.equal(seen.earlyCalls, 0, 'a game function ran before its module');
    watch.assertClean();
  }),
);

test("The games' module: a download that fails says so and its retry opens the game once the network is back", { ...HANG_GUARD, skip: !split && 'the build keeps one module' }, () =>
  withPhone('games-module-failed', async ({ page, app, watch }) => {
    // No service worker: it would answer from its cache what the route cuts off.
    const gamesModule = siteFile(GAMES_MODULE);
    let cutOff = 0;
    let nextCut = () => {};
    await page.route(gamesModule, async (route) => {
      await route.abort('internetdisconnected');
      cutOff++;
      nextCut();
    });
    await page.goto(app.url);
    await tap(page, 'ChooseGame3');
    await waitVisible(page, 'PlayersMenuWindow');
    await tap(page, 'Launch');
    await waitVisible(page, 'textLoadingFailedFR');
    assert.equal(await page.locator('#crash').isHidden(), true, 'a download read as a crash');
    assert.equal(await byName(page, 'textGages').count(), 0);

    // Retried while still cut off, it fails again; once the network is back it opens the game.
    const cutAgain = new Promise((resolve) => { nextCut = resolve; });
    const cutBefore = cutOff;
    await tap(page, 'RetryLaunch');
    await cutAgain;
    assert.equal(cutOff, cutBefore + 1, 'the retry asked for the module again');
    await waitVisible(page, 'textLoadingFailedFR');
    await page.unroute(gamesModule);
    await tap(page, 'RetryLaunch');
    await waitForText(page, 'textGages', /\S/);
    assert.equal(await page.locator('#crash').isHidden(), true);
    // The only errors are the cut-off downloads themselves.
    assert.deepEqual(watch.problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(problem)), []);
  }, { contextOptions: { serviceWorkers: 'block' } }),
);
