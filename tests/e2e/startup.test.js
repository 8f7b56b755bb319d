// The home screen comes with the page: it paints before the module is up, in the stored
// language, the module's first frame finds it as it draws it, a tap made meanwhile is not
// lost, and a page and a module of two builds never mix.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, screenshot, tap, waitHidden, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 120_000 };
// No service worker: it would answer from its cache before a route could hold a file.
const NO_WORKER = { contextOptions: { serviceWorkers: 'block' } };

/** Holds every request for the module until the returned function is called. */
async function holdModule(page) {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route('**/app.wasm', async (route) => {
    await held;
    await route.continue().catch(() => {});
  });
  return release;
}

const moduleUp = (page) => page.waitForFunction(() => document.querySelectorAll('[data-tdt]').length === 0);

// Before the module is up, the shown element of that name.
const shown = (page, name) => page.locator(`[data-name="${name}"]:visible`);
const waitShown = (page, name) => shown(page, name).waitFor({ state: 'visible' });
async function waitNoneShown(page, name) {
  await page.waitForFunction((n) => [...document.querySelectorAll(`[data-name="${n}"]`)].every((e) => e.getClientRects().length === 0), name);
}

test('A tap on a tile before the module is up opens the players menu once it is', HANG_GUARD, () =>
  withPhone(
    'startup-early-tap',
    async ({ page, app, watch }) => {
      const release = await holdModule(page);
      await page.goto(app.url, { waitUntil: 'domcontentloaded' });
      await waitShown(page, 'ChooseGame5');
      assert.ok((await page.locator('[data-tdt]').count()) > 100, 'the home screen came with the page');
      await shown(page, 'ChooseGame5').tap();
      release();
      await moduleUp(page);
      await waitVisible(page, 'PlayersMenuWindow');
      assert.equal(await page.locator('[data-name="ChooseGame5"]').count(), 1);
      watch.assertClean();
    },
    NO_WORKER,
  ),
);

test('With English stored, the first painted frame is in English', HANG_GUARD, () =>
  withPhone(
    'startup-english',
    async ({ page, app, watch }) => {
      await page.addInitScript(() => localStorage.setItem('tdt:Language', 'i:1'));
      const release = await holdModule(page);
      await page.goto(app.url, { waitUntil: 'domcontentloaded' });
      // Nothing of the module has run: this is the page as it first paints.
      await waitShown(page, 'title5EN');
      await waitNoneShown(page, 'title5FR');
      await waitShown(page, 'introEN');
      assert.ok((await page.locator('[data-tdt]').count()) > 100, 'the module has not taken over yet');
      await screenshot(page, 'startup-english-before-module');
      release();
      await moduleUp(page);
      await waitVisible(page, 'title5EN');
      await waitHidden(page, 'title5FR');
      assert.equal(await page.locator('[data-name="title5EN"]').count(), 1, 'one copy of the screen is left');
      watch.assertClean();
    },
    NO_WORKER,
  ),
);

// Changes the module's first frame made to the page, as "name: what", leaving out the styles and
// form values the page does not carry and the page's own marks it drops (data-tdt, data-en*).
async function firstFrameChanges(page, app, english) {
  if (english) await page.addInitScript(() => localStorage.setItem('tdt:Language', 'i:1'));
  const release = await holdModule(page);
  await page.goto(app.url, { waitUntil: 'domcontentloaded' });
  await page.evaluate(() => {
    window.tdtChanges = [];
    new MutationObserver((records) => window.tdtChanges.push(...records)).observe(document.getElementById('app'), {
      subtree: true, childList: true, attributes: true, characterData: true,
    });
  });
  release();
  await moduleUp(page);
  return page.evaluate(() => {
    const nameOf = (node) => (node.closest ? node : node.parentElement)?.closest('[data-name]')?.getAttribute('data-name');
    // The first frame ends by dropping the page's ids; what comes after is later frames'.
    const records = window.tdtChanges;
    const end = records.findLastIndex((r) => r.attributeName === 'data-tdt');
    return records
      .slice(0, end + 1)
      .filter((r) => !(r.attributeName === 'style' || r.attributeName === 'data-tdt' || r.attributeName?.startsWith('data-en')))
      .map((r) => `${nameOf(r.target)}: ${r.attributeName || r.type}`);
  });
}

test('In either language the module takes the page over without changing what it shows', HANG_GUARD, async () => {
  for (const english of [false, true]) {
    await withPhone(
      `startup-takeover-${english ? 'en' : 'fr'}`,
      async ({ page, app, watch }) => {
        assert.deepEqual(await firstFrameChanges(page, app, english), [], english ? 'English' : 'French');
        await waitVisible(page, english ? 'title5EN' : 'title5FR');
        const marked = await page.evaluate(() =>
          [...document.querySelectorAll('#app *')].filter((e) => [...e.attributes].some((a) => a.name.startsWith('data-en'))).length);
        assert.equal(marked, 0, 'the page keeps no English differences');
        watch.assertClean();
      },
      NO_WORKER,
    );
  }
});

test('A page of another build is not taken over: the module builds the screen itself', HANG_GUARD, () =>
  withPhone(
    'startup-stale-page',
    async ({ page, app, watch }) => {
      await page.route(app.url, async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace(/name="tdt-build" content="[^"]*"/, 'name="tdt-build" content="stale"');
        await route.fulfill({ response, body });
      });
      await page.goto(app.url);
      await moduleUp(page);
      assert.equal(await page.locator('[data-name="ChooseGame5"]').count(), 1);
      await tap(page, 'ChooseGame5');
      await waitVisible(page, 'PlayersMenuWindow');
      await byName(page, '1').fill('Alice');
      await tap(page, 'Launch');
      await waitVisible(page, 'textAdverbe');
      watch.assertClean();
    },
    NO_WORKER,
  ),
);
