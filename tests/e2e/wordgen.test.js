// The word generator (game 4), played from its home tile on a phone-sized headless chromium:
// random words from the shipped word lists, one to six at a time, new words on demand, and the
// lists kept for offline play after one visit. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  REPO_ROOT,
  byName,
  screenshot,
  tap,
  textOf,
  waitForText,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';
import { assertNoSidewaysOverflow, expectTexts, launchFromHome } from './games.js';

const HANG_GUARD = { timeout: 180_000 };
const SLOTS = 6;
const TABLE_SIZES = { 4: 336, 5: 992, 6: 2040, 7: 3145, 8: 3636, 9: 3599, 10: 3001 };
const slot = (n) => `wordText${n}`;

/** The words a draw can show from a shipped list: of each length 4 to 10, positions 1 to size - 1. */
function drawable(file) {
  const byLength = new Map();
  for (const line of fs.readFileSync(path.join(REPO_ROOT, 'Mots', file), 'utf8').split('\n')) {
    const length = [...line].length;
    if (!byLength.has(length)) byLength.set(length, []);
    byLength.get(length).push(line);
  }
  return new Set(
    Object.entries(TABLE_SIZES).flatMap(([length, size]) => (byLength.get(Number(length)) ?? []).slice(1, size)),
  );
}

/** The words in the slots 1 to count, once they all show one. */
async function wordsShown(page, count) {
  const words = [];
  for (let n = 1; n <= count; n++) words.push(await waitForText(page, slot(n), /\S/));
  return words;
}

/** The slots 1 to shown are on screen and the others hidden. */
async function expectSlots(page, shown) {
  for (let n = 1; n <= SLOTS; n++) {
    if (n <= shown) await waitVisible(page, slot(n));
    else await waitHidden(page, slot(n));
  }
}

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    file: 'liste_francais',
    texts: {
      title: 'Générateur de mots',
      GenerateRandomWordCaption: 'Nouveaux mots',
      AddWordCaption: 'Plus de mots',
      RemoveWordCaption: 'Moins de mots',
    },
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    file: 'liste_english',
    texts: {
      title: 'Word generator',
      GenerateRandomWordCaption: 'New words',
      AddWordCaption: 'More words',
      RemoveWordCaption: 'Fewer words',
    },
  },
];

for (const c of CASES) {
  test(`${c.language}: words of the ${c.language} list, one to six slots, new words on demand`, HANG_GUARD, () =>
    withPhone(`wordgen-${c.suffix}`, async ({ page, app, watch }) => {
      const words = drawable(c.file);
      await launchFromHome(page, app.url, { game: 4, english: c.english, names: ['Alice', 'Bob'] });
      await expectTexts(page, c.suffix, c.texts);
      const [first] = await wordsShown(page, 1);
      assert.ok(words.has(first), `${JSON.stringify(first)} is not a drawable word of ${c.file}`);
      await expectSlots(page, 1);

      // One more slot a tap, up to six; a seventh tap changes nothing.
      for (let shown = 2; shown <= SLOTS; shown++) {
        await tap(page, 'AddWord');
        await expectSlots(page, shown);
      }
      await tap(page, 'AddWord');
      await expectSlots(page, SLOTS);
      const before = await wordsShown(page, SLOTS);
      await screenshot(page, `wordgen-${c.suffix}-six`);

      // New words: every slot drawn again, all of them from the list.
      await tap(page, 'GenerateRandomWord');
      await page.waitForFunction(
        (previous) => previous.some((word, i) => document.querySelector(`[data-name="wordText${i + 1}"]`)?.textContent !== word),
        before,
        { polling: 'raf' },
      );
      for (const word of await wordsShown(page, SLOTS)) {
        assert.ok(words.has(word), `${JSON.stringify(word)} is not a drawable word of ${c.file}`);
      }
      await assertNoSidewaysOverflow(page);

      // One fewer a tap, down to one; the last tap changes nothing.
      for (let shown = SLOTS - 1; shown >= 1; shown--) {
        await tap(page, 'RemoveWord');
        await expectSlots(page, shown);
      }
      await tap(page, 'RemoveWord');
      await expectSlots(page, 1);

      await page.goBack();
      await waitVisible(page, 'ChooseGame4');
      watch.assertClean();
    }),
  );
}

for (const width of [320, 412]) {
  test(`At ${width} px, six words fit with their controls, each word whole on one line, the controls large enough to touch`, HANG_GUARD, () =>
    withPhone(
      `wordgen-${width}`,
      async ({ page, app, watch }) => {
        await launchFromHome(page, app.url, { game: 4, english: width === 412, names: ['Alice', 'Bob'] });
        await wordsShown(page, 1);
        for (let n = 2; n <= SLOTS; n++) await tap(page, 'AddWord');
        await expectSlots(page, SLOTS);
        await screenshot(page, `wordgen-${width}`);
        await assertNoSidewaysOverflow(page);

        for (const control of ['AddWord', 'RemoveWord', 'GenerateRandomWord']) {
          const box = await byName(page, control).boundingBox();
          assert.ok(box.width >= 44 && box.height >= 44, `${control} is ${box.width}x${box.height}px`);
          const name = await byName(page, control).evaluate((button) => button.innerText.trim());
          assert.notEqual(name, '', `${control} has no name`);
        }
        // The longest drawable words, set alone in the slot's type, fit the card's width.
        const longest = [...drawable('liste_francais'), ...drawable('liste_english')].filter((w) => [...w].length >= 9);
        const tooWide = await byName(page, slot(1)).evaluate((text, all) => {
          const card = text.parentElement;
          const style = getComputedStyle(card);
          const room = card.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
          const probe = text.cloneNode(false);
          probe.removeAttribute('data-name');
          Object.assign(probe.style, { position: 'absolute', visibility: 'hidden', whiteSpace: 'nowrap', width: 'auto' });
          card.append(probe);
          const out = [];
          for (const word of all) {
            probe.textContent = word;
            const wide = probe.getBoundingClientRect().width;
            if (wide > room) out.push(`${word} (${Math.round(wide)}px > ${Math.round(room)}px)`);
          }
          probe.remove();
          return out;
        }, longest);
        assert.deepEqual(tooWide, [], `these words break in the middle at ${width}px: ${tooWide.slice(0, 20).join(', ')}`);
        // The generate control stays on screen with six words shown.
        const action = await byName(page, 'GenerateRandomWord').boundingBox();
        assert.ok(action.y + action.height <= page.viewportSize().height, 'the new-words control is below the screen');
        watch.assertClean();
      },
      { contextOptions: { viewport: { width, height: width === 320 ? 640 : 915 } } },
    ),
  );
}

test('After one visit the word lists come from the cache: game 4 plays offline in both languages', HANG_GUARD, () =>
  withPhone('wordgen-offline', async ({ page, context, app, watch }) => {
    await page.goto(app.url);
    await waitVisible(page, 'ChooseGame4');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30_000 });
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((name) => name.startsWith('tour-de-table-')));
      return (await cache.keys()).map((request) => new URL(request.url).pathname);
    });
    for (const file of ['/Mots/liste_francais', '/Mots/liste_english']) {
      assert.ok(cached.includes(file), `${file} is not kept offline`);
    }

    await context.setOffline(true);
    for (const c of CASES) {
      await launchFromHome(page, app.url, { game: 4, english: c.english, names: ['Alice', 'Bob'] });
      const [word] = await wordsShown(page, 1);
      assert.ok(drawable(c.file).has(word), `${JSON.stringify(word)} is not a drawable word of ${c.file}`);
      assert.equal(await textOf(page, slot(1)), word);
      await tap(page, 'GoHome');
      await waitVisible(page, 'ChooseGame4');
    }
    watch.assertClean();
  }),
);
