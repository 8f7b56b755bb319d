// The longest entries of every list, on their game's real card on a small phone (360x640) and in
// landscape (844x390), in their language: the card shows each whole, never clipping its end (a
// punchline, an answer) inside a box the player cannot see scroll, and every line of it can be
// brought into sight by scrolling the page itself, clear of the bars that stay on screen. The
// tallest card of each game is reported.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { waitVisible, withPhone } from './harness.js';
import { launchFromHome, readList } from './games.js';

const HANG_GUARD = { timeout: 240_000 };
const SIZES = [
  { name: '360x640', width: 360, height: 640 },
  { name: '844x390', width: 844, height: 390 },
];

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

/**
 * How the longest entries sit in the card: the tallest's height, any that is clipped, and any
 * line that scrolling the page cannot bring into sight (under a bar kept on screen at every
 * scroll position, or past the page's end).
 */
async function measure(page, card, entries) {
  return page.locator(`[data-name="${card}"]`).evaluate((text, all) => {
    const page = document.scrollingElement;
    const hidden = (entry) => {
      const range = document.createRange();
      range.selectNodeContents(text);
      const lines = [...range.getClientRects()].filter((r) => r.width > 0.5 && r.height > 0.5).map((r) => ({ top: r.top + page.scrollTop, left: r.left, right: r.right, height: r.height }));
      const out = [];
      for (const line of lines) {
        page.scrollTop = line.top + line.height / 2 - innerHeight / 2;
        const y = line.top - page.scrollTop + line.height / 2;
        const hit = y >= 0 && y <= innerHeight ? document.elementFromPoint((line.left + line.right) / 2, y) : null;
        if (!hit || !(hit === text || text.contains(hit))) out.push(`${JSON.stringify(entry.slice(0, 40))}… has a line ${hit ? `under ${hit.closest('[data-name]')?.dataset.name ?? hit.tagName}` : 'out of reach'}`);
      }
      page.scrollTop = 0;
      return out;
    };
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
      else clipped.push(...hidden(entry));
    }
    text.textContent = original;
    return { tallest, clipped };
  }, entries);
}

for (const size of SIZES) {
  for (const language of ['FR', 'EN']) {
    test(`${size.name}, ${language}: the longest entries of every list fit their card or scroll whole into sight`, HANG_GUARD, async (t) => {
      const report = [];
      const faults = [];
      for (const { game, card, lists } of CARDS) {
        await withPhone(
          `longest-${size.name}-${game}-${language}`,
          async ({ page, app, watch }) => {
            await launchFromHome(page, app.url, { game, english: language === 'EN', names: ['Alice', 'Bob'] });
            await waitVisible(page, card);
            // Measured while the tip shows, as it does a moment after the game opens.
            await waitVisible(page, 'popupConseil');
            // The ten longest by characters, which are not always the tallest once wrapped.
            const entries = lists[language]
              .flatMap(readList)
              .sort((a, b) => [...b].length - [...a].length)
              .slice(0, 10);
            const { tallest, clipped } = await measure(page, card, entries);
            faults.push(...clipped.map((fault) => `game ${game}: ${fault}`));
            report.push(`game ${game}: tallest ${tallest.height}px, ${[...tallest.entry].length} characters`);
            watch.assertClean();
          },
          { contextOptions: { viewport: { width: size.width, height: size.height }, screen: { width: size.width, height: size.height } } },
        );
      }
      t.diagnostic(report.join('; '));
      assert.deepEqual(faults, []);
    });
  }
}
