// Each game's own texts (its tutorial, tip and captions) come in a file of its own,
// texts/gameN.txt, fetched with the game's scene rather than with the first load: the home
// screen never asks for one, the game shows them in either language without a second fetch,
// and a file that never arrives or arrives damaged leaves the app sound.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { SITE_DIR, WAIT_MS, byName, siteFile, tap, textOf, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 120_000 };
const GAME = 5;
const TEXTS_FILE = `texts/game${GAME}.txt`;
const textsFile = siteFile(TEXTS_FILE);

// The file as the build packs it: a count, then each entry as its byte length and its text;
// three entries a text, its key's number, its French and its English.
function gameTexts(file) {
  const bytes = fs.readFileSync(path.join(SITE_DIR, file));
  let at = 0;
  const line = () => {
    const end = bytes.indexOf(0x0a, at);
    const text = bytes.subarray(at, end).toString('utf8');
    at = end + 1;
    return text;
  };
  const entries = [];
  for (let count = Number(line()); count > 0; count--) {
    const size = Number(line());
    entries.push(bytes.subarray(at, at + size).toString('utf8'));
    at += size + 1;
  }
  const texts = [];
  for (let i = 0; i < entries.length; i += 3) texts.push({ french: entries[i + 1], english: entries[i + 2] });
  return texts;
}

function countTextsRequests(page) {
  const seen = { requests: 0 };
  // The service worker fetches the file too, to keep it offline: only the page's own count.
  page.on('request', (request) => {
    if (!request.serviceWorker() && new URL(request.url()).pathname.endsWith(`/${TEXTS_FILE}`)) seen.requests++;
  });
  return seen;
}

async function launch(page) {
  await tap(page, `ChooseGame${GAME}`);
  await waitVisible(page, 'PlayersMenuWindow');
  await byName(page, '1').fill('Alice');
  await byName(page, '2').fill('Bob');
  await tap(page, 'Launch');
}

async function tutorialText(page) {
  await tap(page, 'ShowTutorial');
  await waitVisible(page, 'panelTutorialWindow');
  const text = await textOf(page, 'textTutorial');
  await tap(page, 'CloseTutorial');
  await waitHidden(page, 'panelTutorialWindow');
  return text;
}

test("A game's texts come with the game, and its tutorial shows in both languages with one fetch", HANG_GUARD, () =>
  withPhone('game-texts', async ({ page, app, watch }) => {
    const texts = gameTexts(TEXTS_FILE);
    const seen = countTextsRequests(page);
    await page.goto(app.url);
    await waitVisible(page, `ChooseGame${GAME}`);
    assert.equal(seen.requests, 0, "the home screen fetched a game's texts");

    await launch(page);
    await waitVisible(page, 'NextPlayer');
    const french = await tutorialText(page);
    const entry = texts.find((text) => text.french === french);
    assert.ok(entry && french.trim() !== '', `the French tutorial is not a text of ${TEXTS_FILE}: ${JSON.stringify(french)}`);

    await tap(page, 'GoHome');
    await tap(page, 'SetEnglish');
    await waitVisible(page, 'introEN');
    await launch(page);
    await waitVisible(page, 'NextPlayer');
    assert.equal(await tutorialText(page), entry.english);
    assert.equal(seen.requests, 1, "the game's texts were fetched again");
    watch.assertClean();
  }),
);

test("A game's texts that never arrive stop its download, and the retry opens it with them", HANG_GUARD, () =>
  withPhone('game-texts-unreachable', async ({ page, app, watch }) => {
    // No service worker: it would answer from its cache what the route cuts off.
    await page.route(textsFile, (route) => route.abort('internetdisconnected'));
    await page.goto(app.url);
    await launch(page);
    await waitVisible(page, 'textLoadingFailedFR');
    assert.equal(await byName(page, 'NextPlayer').count(), 0, 'the game opened without its texts');
    assert.equal(await page.locator('#crash').isHidden(), true);

    await page.unroute(textsFile);
    await tap(page, 'RetryLaunch');
    await waitVisible(page, 'NextPlayer');
    const french = gameTexts(TEXTS_FILE).map((text) => text.french);
    assert.ok(french.includes(await tutorialText(page)), 'the tutorial is not the one the file brought');
    assert.equal(await page.locator('#crash').isHidden(), true);
    // The only errors are the cut-off download itself.
    assert.deepEqual(watch.problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(problem)), []);
  }, { contextOptions: { serviceWorkers: 'block' } }),
);

test("A game's texts that arrive damaged leave the game playable and the app sound", HANG_GUARD, () =>
  withPhone('game-texts-damaged', async ({ page, app, watch }) => {
    const damageLogged = page.waitForEvent('console', {
      predicate: (message) => message.text().includes(`The texts of game ${GAME} could not be read`),
      timeout: WAIT_MS,
    });
    await page.route(textsFile, (route) =>
      route.fulfill({ status: 200, contentType: 'text/plain', body: '3\n2\nab\n' }),
    );
    await page.goto(app.url);
    await launch(page);
    await waitVisible(page, 'NextPlayer');
    const first = await textOf(page, 'textNamePlayer');
    await tap(page, 'NextPlayer');
    await page.waitForFunction((name) => document.querySelector('[data-name="textNamePlayer"]').textContent !== name, first);
    assert.equal(await tutorialText(page), '', 'a damaged file brought a text');
    await tap(page, 'GoHome');
    await waitVisible(page, `ChooseGame${GAME}`);
    assert.equal(await page.locator('#crash').isHidden(), true);
    await damageLogged;
    watch.assertClean();
  }, { contextOptions: { serviceWorkers: 'block' } }),
);
