// The longest entry of every list, on its game's real card at 360x640, in its language: the
// card shows it whole, never clipping its end (a punchline, an answer) inside a box the player
// cannot see scroll. The tallest card of each game is reported.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { waitVisible, withPhone } from './harness.js';
import { launchFromHome, readList } from './games.js';

const HANG_GUARD = { timeout: 240_000 };
const SMALL_PHONE = { viewport: { width: 360, height: 640 } };

// Each game with a card: the card's text and the lists it shows there, by language.
const CARDS = [
  { game: 3, card: 'textGages', lists: { FR: ['gages'], EN: ['gages'] } },
  { game: 5, card: 'textAdverbe', lists: { FR: ['adjectifsFR'], EN: ['adjectifsEN'] } },
  { game: 6, card: 'textPersonnage', lists: { FR: ['personnagesFR'], EN: ['personnagesEN'] } },
  { game: 8, card: 'textJoke', lists: { FR: ['jokesFR'], EN: ['jokesEN'] } },
  { game: 9, card: 'textRegle', lists: { FR: ['reglesFR'], EN: ['reglesEN'] } },
  { game: 11, card: 'textQuestion', lists: { FR: ['questionsFR'], EN: ['questionsEN'] } },
  { game: 12, card: 'definitionText', lists: { FR: ['definitionsFR'], EN: ['definitionsEN'] } },
  { game: 13, card: 'questionText', lists: { FR: ['devinettesFR'], EN: ['devinettesEN'] } },
  { game: 14, card: 'textTOP', lists: { FR: ['words_FR'], EN: ['words_EN'] } },
];

/** How the longest entries sit in the card: the tallest's height, and any that is clipped. */
async function measure(page, card, entries) {
  return page.locator(`[data-name="${card}"]`).evaluate((text, all) => {
    const clipping = (element) => {
      for (let at = element; at && at !== document.body; at = at.parentElement) {
        const style = getComputedStyle(at);
        const clips = ['hidden', 'clip', 'auto', 'scroll'].some((value) => style.overflowY === value);
        if (clips && at.scrollHeight > at.clientHeight + 1) return at.dataset.name || at.className;
      }
      return null;
    };
    const original = text.textContent;
    let tallest = { height: 0, entry: '' };
    const clipped = [];
    for (const entry of all) {
      text.textContent = entry;
      const height = Math.round(text.getBoundingClientRect().height);
      if (height > tallest.height) tallest = { height, entry };
      const where = clipping(text);
      if (where) clipped.push(`${JSON.stringify(entry.slice(0, 40))}… clipped by ${where}`);
    }
    text.textContent = original;
    return { tallest, clipped };
  }, entries);
}

for (const language of ['FR', 'EN']) {
  test(`${language}: the longest entries of every list fit their card at 360x640`, HANG_GUARD, async (t) => {
    const report = [];
    for (const { game, card, lists } of CARDS) {
      await withPhone(
        `longest-${game}-${language}`,
        async ({ page, app, watch }) => {
          await launchFromHome(page, app.url, { game, english: language === 'EN', names: ['Alice', 'Bob'] });
          await waitVisible(page, card);
          // The ten longest by characters, which are not always the tallest once wrapped.
          const entries = lists[language]
            .flatMap(readList)
            .sort((a, b) => [...b].length - [...a].length)
            .slice(0, 10);
          const { tallest, clipped } = await measure(page, card, entries);
          assert.deepEqual(clipped, [], `game ${game}`);
          report.push(`game ${game}: tallest ${tallest.height}px, ${[...tallest.entry].length} characters`);
          watch.assertClean();
        },
        { contextOptions: SMALL_PHONE },
      );
    }
    t.diagnostic(report.join('; '));
  });
}
