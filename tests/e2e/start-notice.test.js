// A page whose module cannot start says so, in the player's language, instead of standing there
// dead: app.js that does not parse, WebAssembly refused (as the oldest engines refuse it under the
// page's policy), a module that never arrives. A healthy start never shows the notice, even on a
// slowed CPU, fetches the module once and times its start-up's steps on the page's timeline,
// where the benchmark reads them.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { SITE_DIR, byName, tap, waitVisible, withPhone } from './harness.js';
import { START_STEPS } from '../../tools/benchmark-observer.mjs';

const HANG_GUARD = { timeout: 120_000 };
const WORDS = JSON.parse(/id="tdt-texts">([^<]*)</.exec(fs.readFileSync(path.join(SITE_DIR, 'index.html'), 'utf8'))[1]);
const NOTICE = '#start-notice';

/** The notice's text and whether it offers a reload, once it shows. */
async function noticeShown(page) {
  const notice = page.locator(NOTICE);
  await notice.waitFor({ state: 'visible' });
  return {
    text: await notice.locator('p').textContent(),
    reload: await notice.locator('button').count(),
    focused: await page.evaluate(() => document.getElementById('start-notice').contains(document.activeElement)),
  };
}

/** Only the failures the case itself brings may reach the console. */
function onlyExpected(watch, expected) {
  const other = watch.problems.filter((problem) => !expected.test(problem));
  assert.deepEqual(other, []);
}

test('A script that does not parse shows the notice with a reload, in English when English is stored', HANG_GUARD, () =>
  withPhone('start-notice-parse', async ({ page, context, app, watch }) => {
    await context.addInitScript(() => localStorage.setItem('tdt:Language', 'i:1'));
    await page.route('**/app.js', (route) => route.fulfill({ contentType: 'text/javascript', body: 'var broken = ;' }));
    await page.goto(app.url);
    const shown = await noticeShown(page);
    assert.equal(shown.text, WORDS.startFailed[1]);
    assert.equal(shown.reload, 1);
    assert.ok(shown.focused, 'the notice takes the focus');

    // The reload control reloads: with the script mended, the app starts.
    await page.unroute('**/app.js');
    await page.locator(`${NOTICE} button`).click();
    await waitVisible(page, 'ChooseGame5');
    onlyExpected(watch, /SyntaxError|Unexpected token/);
  }),
);

test('An engine that refuses WebAssembly under the page policy is told the browser is too old', HANG_GUARD, () =>
  withPhone('start-notice-old', async ({ page, app, watch }) => {
    // What an engine that does not know 'wasm-unsafe-eval' does: it refuses every module.
    await page.route(app.url, async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers() };
      for (const name of Object.keys(headers)) headers[name] = headers[name].replace(" 'wasm-unsafe-eval'", '');
      await route.fulfill({ response, headers, body: (await response.text()).replace(" 'wasm-unsafe-eval'", '') });
    });
    await page.goto(app.url);
    const shown = await noticeShown(page);
    assert.equal(shown.text, WORDS.startTooOld[0]);
    assert.equal(shown.reload, 0, 'a reload would not help');
    onlyExpected(watch, /WebAssembly|wasm|could not start|Content Security Policy/i);
  }),
);

test('A module that never arrives shows the notice once the page has stood still a while', HANG_GUARD, () =>
  withPhone('start-notice-stall', async ({ page, app, watch }) => {
    await page.route('**/app.wasm', () => {}); // never answered
    await page.clock.install();
    await page.goto(app.url);
    await page.waitForFunction(() => document.readyState === 'complete');
    // A few seconds of waiting are a slow phone's, not a fault; well past the watchdog's wait, in
    // the page's own time, it is one.
    await page.clock.runFor(5_000);
    assert.equal(await page.locator(NOTICE).count(), 0, 'the notice came while the page could still be loading');
    await page.clock.runFor(60_000);
    const shown = await noticeShown(page);
    assert.equal(shown.text, WORDS.startFailed[0]);
    watch.assertClean();
  }),
);

test('A healthy start on a slowed CPU never shows the notice, fetches the module once and times each step', HANG_GUARD, () =>
  withPhone('start-notice-healthy', async ({ page, context, app, watch }) => {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
    let fetched = 0;
    page.on('request', (request) => {
      if (new URL(request.url()).pathname.endsWith('/app.wasm')) fetched++;
    });
    await page.goto(app.url);
    await tap(page, 'ChooseGame5');
    await waitVisible(page, 'PlayersMenuWindow');
    assert.equal(await page.locator(NOTICE).count(), 0);
    assert.equal(fetched, 1);
    assert.equal(await byName(page, 'ChooseGame5').count(), 1);
    await page.waitForFunction(() => performance.getEntriesByName('tdt:took-over').length > 0);
    const timeline = await page.evaluate(() => {
      const named = (type) => performance.getEntriesByType(type).map((entry) => entry.name).filter((name) => name.startsWith('tdt:'));
      return { marks: named('mark'), steps: named('measure') };
    });
    assert.deepEqual(timeline.marks, ['tdt:instantiated', 'tdt:took-over']);
    assert.deepEqual(timeline.steps, START_STEPS.map((step) => `tdt:${step}`));
    watch.assertClean();
  }),
);
