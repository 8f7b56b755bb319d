// The home screen comes with the page: it paints before the module is up, in the stored
// language, the module's first frame finds it as it draws it, a tap on a tile made meanwhile
// opens the players menu at once and the module carries on from it, and a page and a module of
// two builds never mix.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { REPO_ROOT, byName, screenshot, tap, waitHidden, waitVisible, withPhone } from './harness.js';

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

/** The text of key in the French table, its {n} filled. */
function frenchText(key, n) {
  const table = fs.readFileSync(path.join(REPO_ROOT, 'texts', 'fr.txt'), 'utf8');
  const at = table.indexOf(`[${key}]\n`);
  return table.slice(at + key.length + 3).split('\n')[0].split('{n}').join(String(n));
}

const nameValues = (page) =>
  page.evaluate(() => [...document.querySelectorAll('[data-name="PlayersMenuWindow"] .name-field')]
    .filter((field) => field.checkVisibility()).map((field) => field.value));

// What is stored, and the count and names the menu shows for it, read with the store's rules.
const EARLY_MENUS = [
  {
    name: 'three players',
    stored: { NumberOfPlayers: 'i:3', Player1: 's:Alice', Player2: 's:<b>Bob', Player3: 's:Chloé' },
    count: 3,
    names: ['Alice', '<b>Bob', 'Chloé'],
    launchEarly: true, // Launch too is tapped before the module is up
  },
  {
    name: 'a damaged store',
    stored: { NumberOfPlayers: 'i:3 ', Player1: 'i:7', Player2: 's:Bob', Player3: 's:Chloé' },
    count: 2,
    names: ['', 'Bob'],
  },
  { name: 'a count past the lists', stored: { NumberOfPlayers: 'i:12' }, count: 8, names: Array(8).fill('') },
];

test('A tap on a tile before the module is up opens the players menu at once, and the module carries on from it', HANG_GUARD, async () => {
  for (const menu of EARLY_MENUS) {
    await withPhone(
      `startup-early-tap-${menu.name.replaceAll(' ', '-')}`,
      async ({ page, app, watch }) => {
        await page.addInitScript((stored) => {
          if (sessionStorage.getItem('stored')) return;
          sessionStorage.setItem('stored', '1');
          for (const [key, value] of Object.entries(stored)) localStorage.setItem(`tdt:${key}`, value);
        }, menu.stored);
        const release = await holdModule(page);
        await page.goto(app.url, { waitUntil: 'domcontentloaded' });
        await waitShown(page, 'ChooseGame5');
        await shown(page, 'ChooseGame5').tap();
        await waitShown(page, 'PlayersMenuWindow');
        assert.ok((await page.locator('[data-tdt]').count()) > 0, `${menu.name}: the module is not up yet`);
        assert.equal(await shown(page, 'textJoueurs').textContent(), frenchText('players_count', menu.count), menu.name);
        assert.deepEqual(await nameValues(page), menu.names, menu.name);
        await screenshot(page, `startup-early-menu-${menu.name.replaceAll(' ', '-')}`);

        // A name typed before the module is up is kept; the menu never closes on the way.
        await shown(page, '2').fill('Zoé');
        await page.evaluate(() => {
          window.tdtMenuHidden = 0;
          const window_ = document.querySelector('[data-name="PlayersMenuWindow"]');
          new MutationObserver(() => { if (window_.hidden) window.tdtMenuHidden++; })
            .observe(window_, { attributes: true, attributeFilter: ['hidden'] });
        });
        if (menu.launchEarly) {
          await shown(page, 'Launch').tap();
          release();
          // The module opens the game from the held taps, the typed name saved first.
          await waitVisible(page, 'textAdverbe');
          assert.equal(await page.evaluate(() => localStorage.getItem('tdt:Player2')), 's:Zoé');
          watch.assertClean();
          return;
        }
        release();
        await moduleUp(page);
        await page.waitForFunction(() => localStorage.getItem('tdt:Player2') === 's:Zoé');
        const names = [...menu.names];
        names[1] = 'Zoé';
        assert.deepEqual(await nameValues(page), names, menu.name);
        assert.equal(await page.evaluate(() => window.tdtMenuHidden), 0, `${menu.name}: the menu stayed open`);
        assert.equal(await page.evaluate(() => localStorage.getItem('tdt:GameChoosen')), 's:Game5');
        await tap(page, 'Launch');
        await waitVisible(page, 'textAdverbe');
        watch.assertClean();
      },
      NO_WORKER,
    );
  }
});

/** The text of key in a language's table, as the build writes it (French typography included). */
function tableText(language, key) {
  const table = fs.readFileSync(path.join(REPO_ROOT, 'texts', `${language}.txt`), 'utf8');
  const at = table.indexOf(`[${key}]\n`);
  return table.slice(at + key.length + 3).split('\n')[0];
}
const spaced = (text) => text.replace(/[\u00a0\u202f]/g, ' ');

/** The chosen game's title and description the players menu shows. */
const chosenGame = (page) =>
  page.evaluate(() => ['chosenTitle', 'chosenDescription'].map((name) =>
    [...document.querySelectorAll(`[data-name^="${name}"]`)].filter((e) => e.checkVisibility()).map((e) => e.textContent).join('|')));

test("The early players menu names the chosen game with its description, as the module's menu does, in either language", HANG_GUARD, async () => {
  for (const language of ['fr', 'en']) {
    await withPhone(
      `startup-early-menu-game-${language}`,
      async ({ page, app, watch }) => {
        if (language === 'en') await page.addInitScript(() => localStorage.setItem('tdt:Language', 'i:1'));
        const release = await holdModule(page);
        await page.goto(app.url, { waitUntil: 'domcontentloaded' });
        // The Shrink: its tile says a description of its own.
        await waitShown(page, 'ChooseGame9');
        await shown(page, 'ChooseGame9').tap();
        await waitShown(page, 'PlayersMenuWindow');
        assert.ok((await page.locator('[data-tdt]').count()) > 0, 'the module is not up yet');
        const early = await chosenGame(page);
        assert.deepEqual(early.map(spaced), [tableText(language, 'game9_title'), tableText(language, 'game9_tile_description')].map(spaced));

        // The module carries on from it without touching what it shows, and its own menu says the same.
        await page.evaluate(() => {
          window.tdtGameChanges = 0;
          const head = document.querySelector('[data-name="chosenGame"]');
          // The page's own marks (data-tdt, data-en*) go with the take-over; nothing else changes.
          const shownChange = (r) => !(r.attributeName === 'data-tdt' || r.attributeName?.startsWith('data-en'));
          new MutationObserver((records) => { window.tdtGameChanges += records.filter(shownChange).length; })
            .observe(head, { subtree: true, childList: true, characterData: true, attributes: true });
        });
        release();
        await moduleUp(page);
        await page.waitForFunction(() => localStorage.getItem('tdt:GameChoosen') === 's:Game9');
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.equal(await page.evaluate(() => window.tdtGameChanges), 0, 'the module changed the chosen game it found');
        await tap(page, 'PlayersMenuClose');
        await waitHidden(page, 'PlayersMenuWindow');
        await tap(page, 'ChooseGame9');
        await waitVisible(page, 'PlayersMenuWindow');
        assert.deepEqual(await chosenGame(page), early);
        watch.assertClean();
      },
      NO_WORKER,
    );
  }
});

test('Closing the players menu before the module is up leaves the home screen as it was', HANG_GUARD, () =>
  withPhone(
    'startup-early-close',
    async ({ page, app, watch }) => {
      const release = await holdModule(page);
      await page.goto(app.url, { waitUntil: 'domcontentloaded' });
      await shown(page, 'ChooseGame5').tap();
      await waitShown(page, 'PlayersMenuWindow');
      await shown(page, 'PlayersMenuClose').tap();
      await waitNoneShown(page, 'PlayersMenuWindow');
      release();
      await moduleUp(page);
      // Two frames: a tile tap handed to the module would have opened the menu by then.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      await waitHidden(page, 'PlayersMenuWindow');
      await tap(page, 'ChooseGame3');
      await waitVisible(page, 'PlayersMenuWindow');
      watch.assertClean();
    },
    NO_WORKER,
  ),
);

// The stored language and whether the store reads it as English (a leading zero is still the
// number; a damaged value reads as French, the default).
const STORED_LANGUAGES = [
  { stored: 'i:1', english: true },
  { stored: 'i:01', english: true },
  { stored: 'i:1 ', english: false },
  { stored: 's:1', english: false },
];

test('The first painted frame is in the stored language, read as the module reads it', HANG_GUARD, async () => {
  for (const language of STORED_LANGUAGES) {
    const [on, off] = language.english ? ['EN', 'FR'] : ['FR', 'EN'];
    await withPhone(
      `startup-language-${language.stored.replace(/[^a-z0-9]/g, '')}-${on}`,
      async ({ page, app, watch }) => {
        await page.addInitScript((stored) => localStorage.setItem('tdt:Language', stored), language.stored);
        const release = await holdModule(page);
        await page.goto(app.url, { waitUntil: 'domcontentloaded' });
        // Nothing of the module has run: this is the page as it first paints.
        await waitShown(page, `title5${on}`);
        await waitNoneShown(page, `title5${off}`);
        await waitShown(page, `intro${on}`);
        assert.ok((await page.locator('[data-tdt]').count()) > 0, 'the module has not taken over yet');
        // The parts put in place after the first paint come in that language too.
        await page.waitForFunction(() => !document.querySelector('#app template'));
        await waitShown(page, `title14${on}`);
        await waitNoneShown(page, `title14${off}`);
        if (language.stored === 'i:1') await screenshot(page, 'startup-english-before-module');
        release();
        await moduleUp(page);
        await waitVisible(page, `title5${on}`);
        await waitHidden(page, `title5${off}`);
        assert.equal(await page.locator(`[data-name="title5${on}"]`).count(), 1, 'one copy of the screen is left');
        watch.assertClean();
      },
      NO_WORKER,
    );
  }
});

// Changes the module's first frame made to the page, as "name: what", leaving out the styles and
// form values the page does not carry and the page's own marks it drops (data-tdt, data-en*).
async function firstFrameChanges(page, app, english) {
  if (english) await page.addInitScript(() => localStorage.setItem('tdt:Language', 'i:1'));
  const release = await holdModule(page);
  await page.goto(app.url, { waitUntil: 'domcontentloaded' });
  // The parts that wait in templates come in place after the first paint, before the module.
  await page.waitForFunction(() => !document.querySelector('#app template'));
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
