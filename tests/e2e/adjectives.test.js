// The adjective game (game 5), played from the home screen on a phone-sized
// headless chromium. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  byName,
  screenshot,
  tap,
  textOf,
  waitForText,
  waitForTextChange,
  waitForValue,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';

const HANG_GUARD = { timeout: 180_000 };

const ENGLISH_ADJECTIVES = [
  'Happy', 'Sad', 'Leisurely', 'Sure', 'Natural', 'Calm', 'Fast', 'Stressed', 'Drunk', 'Tired',
  'Mad', 'Impatient', 'Proud', 'In Love', 'Talkative', 'Frustrated', 'Nonchalant', 'Hungry',
  'Hard of hearing', 'Mute', 'Discreet', 'Shy', 'Blinded', 'Scum', 'Fearful', 'Exasperated',
  'Nostalgic', 'Filled', 'Affectionate', 'Paranoid', 'Confident', 'Curious', 'Relaxed', 'Dazzled',
  'Moved', 'Exhausted', 'Cold', 'Grumpy', 'Uncomfortable', 'Optimistic', 'Pessimistic', 'Sleepy',
  'Violent',
];

/** "3 joueurs" / "3 players", tolerating surrounding and non-breaking spaces. */
function countLabel(n, word) {
  return new RegExp(`^\\s*${n}\\s+${word}\\s*$`);
}

async function openHome(page, url) {
  await page.goto(url);
  await waitVisible(page, 'ChooseGame5');
}

async function openPlayersMenu(page) {
  await tap(page, 'ChooseGame5');
  await waitVisible(page, 'PlayersMenu');
}

/** Fields 1..count visible, count+1..8 hidden. */
async function expectFieldsShown(page, count) {
  for (let i = 1; i <= 8; i++) {
    if (i <= count) await waitVisible(page, String(i));
    else await waitHidden(page, String(i));
  }
}

async function setPlayerCount(page, count, word = 'joueurs', label = 'textJoueurs') {
  await byName(page, 'slider').fill(String(count));
  await waitForText(page, label, countLabel(count, word));
  await expectFieldsShown(page, count);
}

async function typeNames(page, names) {
  for (const [i, name] of names.entries()) {
    await byName(page, String(i + 1)).fill(name);
  }
}

/** Taps Launch and waits for the game screen showing `firstName`; returns the adjective. */
async function launch(page, firstName) {
  await tap(page, 'Launch');
  await waitForText(page, 'textNamePlayer', firstName);
  return waitForText(page, 'textAdverbe', /\S/);
}

/** Taps NextPlayer, waits for `name` and a new adjective; returns the adjective. */
async function nextPlayer(page, name, previousAdjective) {
  await tap(page, 'NextPlayer');
  await waitForText(page, 'textNamePlayer', name);
  return waitForTextChange(page, 'textAdverbe', previousAdjective);
}

async function waitStored(page, key, value) {
  await page.waitForFunction(
    ({ k, v }) => window.localStorage.getItem(k) === v,
    { k: key, v: value },
    { polling: 'raf' },
  ).catch(async (e) => {
    const seen = await page.evaluate((k) => window.localStorage.getItem(k), key);
    throw new Error(`localStorage[${key}] never became ${JSON.stringify(value)}; seen ${JSON.stringify(seen)}\n${e.message}`);
  });
}

test('French: roster of three, turns rotate, adjectives change, roster survives a reload, Escape and back go home', HANG_GUARD, () =>
  withPhone('adjectives-french', async ({ page, app, watch }) => {
    await openHome(page, app.url);
    await screenshot(page, 'adjectives-home');

    await openPlayersMenu(page);
    await waitForText(page, 'textJoueurs', countLabel(2, 'joueurs'));
    await expectFieldsShown(page, 2);

    await setPlayerCount(page, 3);
    const roster = ['Alice', 'Bob', 'Chloé'];
    await typeNames(page, roster);
    await screenshot(page, 'adjectives-players-menu');

    let adjective = await launch(page, 'Alice');
    await screenshot(page, 'adjectives-game');
    const seen = [adjective];
    for (const name of ['Bob', 'Chloé', 'Alice']) {
      const next = await nextPlayer(page, name, adjective);
      assert.notEqual(next.trim(), adjective.trim(), `${name} got the same adjective again`);
      adjective = next;
      seen.push(adjective);
    }
    assert.equal(new Set(seen.map((a) => a.trim())).size, seen.length, `an adjective came back too soon: ${seen.join(', ')}`);

    await page.keyboard.press('Escape');
    await waitVisible(page, 'ChooseGame5');

    await waitStored(page, 'tdt:NumberOfPlayers', 'i:3');
    await waitStored(page, 'tdt:Player1', 's:Alice');
    await waitStored(page, 'tdt:Player2', 's:Bob');
    await waitStored(page, 'tdt:Player3', 's:Chloé');

    await page.reload();
    await waitVisible(page, 'ChooseGame5');
    await openPlayersMenu(page);
    await waitForValue(page, 'slider', '3');
    await waitForText(page, 'textJoueurs', countLabel(3, 'joueurs'));
    await expectFieldsShown(page, 3);
    for (const [i, name] of roster.entries()) {
      await waitForValue(page, String(i + 1), name);
    }

    // The browser back button leaves the game for home, in the same document.
    await launch(page, 'Alice');
    await page.goBack();
    await waitVisible(page, 'ChooseGame5');
    assert.equal(new URL(page.url()).origin, new URL(app.url).origin);

    watch.assertClean();
  }),
);

test('English: the adjective shown comes from the English list', HANG_GUARD, () =>
  withPhone('adjectives-english', async ({ page, app, watch }) => {
    await openHome(page, app.url);
    await tap(page, 'SetEnglish');
    await openPlayersMenu(page);
    await waitForText(page, 'textPlayers', countLabel(2, 'players'));
    await expectFieldsShown(page, 2);
    await typeNames(page, ['Ann', 'Ben']);

    let adjective = await launch(page, 'Ann');
    const shown = [adjective];
    for (const name of ['Ben', 'Ann', 'Ben']) {
      adjective = await nextPlayer(page, name, adjective);
      shown.push(adjective);
    }
    for (const a of shown) {
      assert.notEqual(a.trim(), 'Heureux');
      assert.ok(ENGLISH_ADJECTIVES.includes(a.trim()), `not an English adjective: ${JSON.stringify(a)}`);
    }

    watch.assertClean();
  }),
);

test('Hostile names are shown literally as text and never run', HANG_GUARD, () =>
  withPhone('adjectives-hostile-names', async ({ page, app, watch }) => {
    const dialogs = [];
    page.on('dialog', (d) => {
      dialogs.push(`${d.type()}: ${d.message()}`);
      d.dismiss().catch(() => {});
    });

    // Exactly 500 code points, with emoji, ZWJ sequences and flags, ending in a letter.
    const unit = Array.from('Zoé 🎲👨‍👩‍👧🇫🇷 ');
    const long = [];
    while (long.length < 499) long.push(...unit);
    const longName = long.slice(0, 499).join('') + 'z';
    assert.equal(Array.from(longName).length, 500);

    const names = ['<b>x</b>', '<img src=x onerror=alert(1)>', longName];

    await openHome(page, app.url);
    await openPlayersMenu(page);
    await setPlayerCount(page, 3);
    await typeNames(page, names);

    let adjective = await launch(page, names[0]);
    for (let i = 0; i < names.length; i++) {
      if (i > 0) adjective = await nextPlayer(page, names[i], adjective);
      assert.equal(await textOf(page, 'textNamePlayer'), names[i]);
      const injected = await byName(page, 'textNamePlayer').evaluate((el) => el.querySelectorAll('b, img').length);
      assert.equal(injected, 0, `markup was created inside textNamePlayer for ${JSON.stringify(names[i])}`);
    }
    const strays = await page.evaluate(() => document.querySelectorAll('img[src="x"], img[onerror]').length);
    assert.equal(strays, 0, 'an <img> from a name reached the page');
    assert.deepEqual(dialogs, []);

    watch.assertClean();
  }),
);

test('Storage that throws: the game still plays', HANG_GUARD, () =>
  withPhone(
    'adjectives-storage-throws',
    async ({ page, app, watch }) => {
      // Nothing can be stored, so every visit is a first one: the windows are answered each time.
      await page.goto(app.url);
      await tap(page, 'RefuseConsent');
      await tap(page, 'FirstOpeningDone');
      await openPlayersMenu(page);
      await waitForText(page, 'textJoueurs', countLabel(2, 'joueurs'));
      await typeNames(page, ['Dana', 'Eli']);

      await tap(page, 'Launch');
      await tap(page, 'CloseTutorial');
      await waitForText(page, 'textNamePlayer', 'Dana');
      let adjective = await waitForText(page, 'textAdverbe', /\S/);
      adjective = await nextPlayer(page, 'Eli', adjective);
      adjective = await nextPlayer(page, 'Dana', adjective);

      await tap(page, 'GoHome');
      await waitVisible(page, 'ChooseGame5');

      watch.assertClean();
    },
    {
      init: (context) =>
        context.addInitScript(() => {
          const refuse = () => {
            throw new DOMException('storage refused by the test', 'SecurityError');
          };
          for (const m of ['getItem', 'setItem', 'removeItem', 'clear']) {
            Object.defineProperty(Storage.prototype, m, { value: refuse, configurable: true, writable: true });
          }
        }),
    },
  ),
);
