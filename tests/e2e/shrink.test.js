// The Shrink (game 9), played from its home tile on a phone-sized headless chromium: the
// patient named on screen reads a rule the Psychologist must not see, and "Next patient" hands
// the phone to the next player with a new rule. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  SITE_DIR,
  byName,
  screenshot,
  tap,
  waitForText,
  waitForTextChange,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';

const HANG_GUARD = { timeout: 180_000 };

/** A content list as the site ships it: a count, then each entry as its byte length and its text. */
function readList(name) {
  const bytes = fs.readFileSync(path.join(SITE_DIR, 'content', `${name}.txt`));
  let at = 0;
  const line = () => {
    const end = bytes.indexOf(0x0a, at);
    const text = bytes.toString('utf8', at, end);
    at = end + 1;
    return text;
  };
  const entries = [];
  for (let count = Number(line()); entries.length < count; ) {
    const length = Number(line());
    entries.push(bytes.toString('utf8', at, at + length));
    at += length + 1;
  }
  return entries;
}

/**
 * Every card shown comes from the list, and none comes back before the pile is spent: a text
 * may show as often as the list holds it, no more.
 */
function assertDrawnFrom(list, shown, what) {
  for (const text of new Set(shown)) {
    const held = list.filter((entry) => entry === text).length;
    assert.ok(held > 0, `${what} not in the list: ${JSON.stringify(text)}`);
    const times = shown.filter((s) => s === text).length;
    assert.ok(times <= held, `${what} came back before the pile was spent: ${JSON.stringify(text)} in ${JSON.stringify(shown)}`);
  }
}

/** Nothing on the page sticks out sideways (the phone would scroll left and right). */
async function assertNoSidewaysOverflow(page) {
  const [scrollWidth, width] = await page.evaluate(() => [document.scrollingElement.scrollWidth, window.innerWidth]);
  assert.ok(scrollWidth <= width, `the page is ${scrollWidth}px wide on a ${width}px screen`);
}

/** From the home screen: the game's tile, the players menu with these names, Launch. */
async function launchFromHome(page, url, { game, english, names }) {
  await page.goto(url);
  await waitVisible(page, 'ChooseGame5');
  if (english) {
    await tap(page, 'SetEnglish');
    await waitVisible(page, 'introEN');
  }
  await tap(page, `ChooseGame${game}`);
  await waitVisible(page, 'PlayersMenuWindow');
  await byName(page, 'slider').fill(String(names.length));
  const [label, word] = english ? ['textPlayers', 'players'] : ['textJoueurs', 'joueurs'];
  await waitForText(page, label, new RegExp(`^\\s*${names.length}\\s+${word}\\s*$`));
  for (const [i, name] of names.entries()) await byName(page, String(i + 1)).fill(name);
  await tap(page, 'Launch');
}

/** The texts of one language show (object name + suffix), the other language's are hidden. */
async function expectTexts(page, suffix, texts) {
  const other = suffix === 'FR' ? 'EN' : 'FR';
  for (const [name, text] of Object.entries(texts)) {
    await waitForText(page, name + suffix, text);
    await waitVisible(page, name + suffix);
    await waitHidden(page, name + other);
  }
}

const CASES = [
  {
    language: 'French',
    english: false,
    suffix: 'FR',
    list: 'reglesFR',
    otherList: 'reglesEN',
    names: ['Alice', 'Bob', 'Chloé', 'David'],
    texts: { title: 'Le Psy', turnCaption: 'Patient', cardCaption: 'Votre règle', NextPlayerCaption: 'Patient suivant' },
    leave: (page) => page.keyboard.press('Escape'),
  },
  {
    language: 'English',
    english: true,
    suffix: 'EN',
    list: 'reglesEN',
    otherList: 'reglesFR',
    names: ['Ann', 'Ben', 'Cleo'],
    // The English title is the home tile's name, whose spelling the home screen's tests pin.
    texts: { title: /\S/, turnCaption: 'Patient', cardCaption: 'Your rule', NextPlayerCaption: 'Next patient' },
    leave: (page) => tap(page, 'GoHome'),
  },
];

for (const c of CASES) {
  test(`${c.language}, ${c.names.length} patients: each in turn, round and round, with a new rule from the ${c.language} list`, HANG_GUARD, () =>
    withPhone(`shrink-${c.suffix}`, async ({ page, app, watch }) => {
      const list = readList(c.list);
      const otherLanguage = new Set(readList(c.otherList));
      const n = c.names.length;
      await launchFromHome(page, app.url, { game: 9, english: c.english, names: c.names });

      await waitForText(page, 'textNamePlayer', c.names[0]);
      let rule = await waitForText(page, 'textRegle', /\S/);
      await expectTexts(page, c.suffix, c.texts);
      await screenshot(page, `shrink-${c.suffix}`);

      // Two full rounds: players 2, 3, …, n, 1, 2, …, each with a rule not seen yet.
      const shown = [rule];
      for (let turn = 1; turn <= 2 * n; turn++) {
        await tap(page, 'NextPlayer');
        await waitForText(page, 'textNamePlayer', c.names[turn % n]);
        rule = await waitForTextChange(page, 'textRegle', rule);
        shown.push(rule);
      }
      assertDrawnFrom(list, shown, 'rule');
      for (const r of shown) assert.ok(!otherLanguage.has(r), `a rule of the other language: ${JSON.stringify(r)}`);
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `shrink-${c.suffix}-later`);

      await c.leave(page);
      await waitVisible(page, 'ChooseGame9');
      watch.assertClean();
    }),
  );
}
