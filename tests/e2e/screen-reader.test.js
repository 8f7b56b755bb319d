// What a screen reader hears: in every game, in French and in English, the accessibility tree
// names the current player and the card after the game moves on, and the screen's one polite
// live region says so; every control carries a name, in the page's language, and a player's
// own control names that player. In game 12 a keyboard alone plays a whole round, and the next
// voter's focus never sits on an option, let alone on the previous voter's choice.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { REPO_ROOT, byName, tap, textOf, waitForText, waitHidden, waitVisible, withPhone } from './harness.js';
import { launchFromHome } from './games.js';

const HANG_GUARD = { timeout: 600_000 };
const NAMES = ['Alice', 'Bob', 'Chloé'];

/** Spaces as a reader hears them: the build's no-break spaces, line feeds and runs are one space. */
const spoken = (text) => text.replace(/[\u00a0\u202f\s]+/g, ' ').replace(/\.\.\./g, '…').trim();

/** The entries of a text table: key -> text. */
function table(language) {
  const entries = {};
  let key = null;
  for (const line of fs.readFileSync(path.join(REPO_ROOT, 'texts', `${language}.txt`), 'utf8').split('\n')) {
    const opened = /^\[(\w+)\]$/.exec(line);
    if (opened) entries[(key = opened[1])] = [];
    else if (key && !line.startsWith('#')) entries[key].push(line);
  }
  for (const name of Object.keys(entries)) entries[name] = entries[name].join('\n').trim();
  return entries;
}
const TABLES = { fr: table('fr'), en: table('en') };

/** A text of the table with its placeholders filled, as the page shows it. */
const filled = (language, key, values) => spoken(TABLES[language][key].replace(/\{(\w+)\}/g, (_, name) => values[name]));

/** Each entry of the table that holds words of its own (not only placeholders), as a pattern. */
function patterns(language) {
  return Object.values(TABLES[language])
    .filter((text) => /\p{L}/u.test(text.replace(/\{\w+\}/g, '')))
    .map((text) => new RegExp(`^${spoken(text).replace(/[.*+?^$()|[\]\\]/g, '\\$&').replace(/\\?\{\w+\\?\}/g, '.+')}$`, 'u'));
}
const PATTERNS = { fr: patterns('fr'), en: patterns('en') };

const CONTROLS = new Set(['button', 'textbox', 'slider', 'checkbox', 'switch', 'link', 'combobox', 'spinbutton', 'radio', 'tab', 'menuitem']);

/** Every control the accessibility tree holds now, with its role and name. */
async function controls(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored && CONTROLS.has(node.role?.value)).map((node) => ({ role: node.role.value, name: node.name?.value ?? '' }));
}

/**
 * The controls on screen whose name is empty, or is a text of the other language's table and of
 * none of the page's, one line each.
 */
async function misnamed(page, language, where) {
  const other = language === 'fr' ? 'en' : 'fr';
  const found = [];
  for (const { role, name } of await controls(page)) {
    const said = spoken(name);
    if (!said) found.push(`${where}: a ${role} without a name`);
    else if (PATTERNS[other].some((p) => p.test(said)) && !PATTERNS[language].some((p) => p.test(said)))
      found.push(`${where}: the ${role} "${said}" is not in the page's language`);
  }
  return found;
}

// Each game: the controls that move it on (tapped in turn), the label of the player whose turn
// it is then (none: the game has no turns), the card's labels, and the per-player controls with
// the table text each one's name must read.
const GAMES = [
  { game: 1, next: ['buttonGagne'], player: 'nameOfActualPlayer', cards: ['textSyllables'] },
  { game: 2, next: ['StartRotation'], window: 'panelGageWindow', player: 'namePlayerGage', cards: ['themeTexte', 'lettreTexte'], designated: true },
  { game: 3, next: ['NextPlayer'], player: 'textNamePlayer', cards: ['textGages'], perPlayer: ['buttonScores', 'score_point'] },
  { game: 4, next: ['GenerateRandomWord'], cards: ['wordText1'] },
  { game: 5, next: ['NextPlayer'], player: 'textNamePlayer', cards: ['textAdverbe'] },
  { game: 6, next: ['NextPlayer'], player: 'textNamePlayer', cards: ['textPersonnage'], perPlayer: ['buttonScores', 'score_point'] },
  { game: 7, secret: true, next: ['SaveSecret', 'ReadyNextPlayer'], player: 'textPlayer', cards: ['textOwner'], perPlayer: ['secret'] },
  { game: 8, next: ['GenerateJoke'], cards: ['textJoke'], perPlayer: ['buttonScores', 'score_point'] },
  { game: 9, next: ['NextPlayer'], player: 'textNamePlayer', cards: ['textRegle'] },
  { game: 10, next: ['NextSeries'], cards: ['reglesText1', 'reglesText2'], perPlayer: ['LostALife', 'game10_lose_life'] },
  { game: 11, next: ['buttonGagne'], player: 'textNamePlayer', cards: ['textQuestion'] },
  { game: 12, next: ['buttonOption1', 'ReadyToVote'], window: 'panelPlayerWindow', player: 'namePlayer1', cards: ['definitionText'] },
  { game: 13, next: ['ShowRandomQuestion'], cards: ['questionText'] },
  { game: 14, next: ['Generate2Words'], cards: ['textTOP', 'textBOT'] },
];

/** The live regions of the screen: each one's politeness and what it says. */
const liveRegions = (page) =>
  page.evaluate(() => [...document.querySelectorAll('#app [aria-live]')].filter((e) => !e.closest('[hidden]')).map((e) => ({ live: e.getAttribute('aria-live'), text: e.textContent })));

/** The texts on screen of these objects, as spoken. */
async function shownTexts(page, names) {
  const texts = [];
  for (const name of names) {
    await waitVisible(page, name);
    texts.push(spoken(await textOf(page, name)));
  }
  return texts;
}

/**
 * The per-player controls shown whose name does not name their player, or not in the table's
 * words; a game that shows none for a player it has says so too.
 */
async function perPlayerNames(page, language, [prefix, key]) {
  const found = [];
  let checked = 0;
  for (let n = 1; n <= 8; n++) {
    const control = byName(page, `${prefix}${n}`);
    if (!(await control.isVisible())) continue;
    checked += 1;
    const name = spoken((await control.getAttribute('aria-label')) ?? (await control.textContent()) ?? '');
    const want = key ? filled(language, key, { name: NAMES[n - 1] }) : null;
    if (want ? name !== want : !name.includes(NAMES[n - 1])) found.push(`${prefix}${n} reads "${name}", not ${want ? `"${want}"` : `a name with ${NAMES[n - 1]}`}`);
  }
  // Game 7 shows the current player's field only.
  const expected = prefix === 'secret' ? 1 : NAMES.length;
  if (checked !== expected) found.push(`${checked} ${prefix} controls shown for ${expected}`);
  return found;
}

for (const language of ['fr', 'en']) {
  test(`${language}: in every game the reader hears whose turn it is and the card; every control is named in ${language}`, HANG_GUARD, () =>
    withPhone(`screen-reader-${language}`, async ({ page, app, watch }) => {
      const english = language === 'en';
      const found = [];
      await page.goto(app.url);
      await waitVisible(page, 'ChooseGame5');
      if (english) {
        await tap(page, 'SetEnglish');
        await waitVisible(page, 'introEN');
      }
      await page.waitForFunction((lang) => document.documentElement.lang === lang, language);
      found.push(...(await misnamed(page, language, 'home')));

      for (const c of GAMES) {
        const where = `game ${c.game}`;
        await tap(page, `ChooseGame${c.game}`);
        await waitVisible(page, 'PlayersMenuWindow');
        await byName(page, 'slider').fill(String(NAMES.length));
        for (const [i, name] of NAMES.entries()) await byName(page, String(i + 1)).fill(name);
        if (c.game === 1) found.push(...(await misnamed(page, language, 'players menu')));
        await tap(page, 'Launch');
        await waitVisible(page, 'GoHome');
        if (!c.designated) await waitForText(page, c.cards[0], /\S/);
        found.push(...(await misnamed(page, language, where)));
        if (c.perPlayer) found.push(...(await perPlayerNames(page, language, c.perPlayer)).map((line) => `${where}: ${line}`));

        // One polite live region, whatever the game.
        const regions = await liveRegions(page);
        assert.deepEqual(regions.map((r) => r.live), ['polite'], `${where}: the live regions ${JSON.stringify(regions)}`);
        const before = regions[0].text;

        if (c.secret) await byName(page, 'secret1').fill('Je ronfle');
        const last = c.cards[c.cards.length - 1];
        const was = await byName(page, last).textContent();
        for (const [i, control] of c.next.entries()) {
          // What a step opens on the way (a hand-over) is named in the page's language too.
          if (i > 0) {
            await waitVisible(page, control);
            found.push(...(await misnamed(page, language, `${where}, at ${control}`)));
          }
          await tap(page, control);
        }
        if (c.window) await (c.designated ? waitVisible : waitHidden)(page, c.window);
        // The turn passes to the second player, or to the one the arrow picked; a game without
        // turns shows its next card.
        if (c.player && !c.designated) await waitForText(page, c.player, NAMES[1]);
        else if (!c.player) await waitForText(page, last, (text, before) => /\S/.test(text) && text !== before, was);
        const player = c.player ? spoken(await waitForText(page, c.player, /\S/)) : null;
        const cards = await shownTexts(page, c.cards);
        const heard = [player, ...cards].filter(Boolean);

        // The tree names the player and the card; the live region's text changed to say them.
        const tree = spoken(await page.locator('#app').ariaSnapshot());
        for (const text of heard) assert.ok(tree.includes(spoken(text).slice(0, 40)), `${where}: the accessibility tree lacks "${text}":\n${tree}`);
        const said = await page.waitForFunction(
          ({ was, want }) => {
            const region = [...document.querySelectorAll('#app [aria-live]')].find((e) => !e.closest('[hidden]'));
            const text = (region?.textContent ?? '').replace(/[\u00a0\u202f\s]+/g, ' ').trim();
            return text !== was && want.every((part) => text.includes(part)) ? text : false;
          },
          { was: before, want: heard.map((text) => text.slice(0, 40)) },
        ).catch(async () => null);
        assert.ok(said, `${where}: the live region never said ${JSON.stringify(heard)}; it says ${JSON.stringify((await liveRegions(page)).map((r) => r.text))}`);
        if (c.window && c.designated) {
          // The challenge names the player the arrow picked.
          const dialog = spoken(await byName(page, c.window).ariaSnapshot());
          assert.ok(dialog.includes(player), `${where}: the challenge window does not name ${player}:\n${dialog}`);
          found.push(...(await misnamed(page, language, `${where}, challenge`)));
          await tap(page, 'buttonYes');
          await waitHidden(page, c.window);
        }
        found.push(...(await misnamed(page, language, `${where}, next`)));
        await tap(page, 'GoHome');
        await waitVisible(page, `ChooseGame${c.game}`);
      }
      assert.deepEqual(found, []);
      watch.assertClean();
    }),
  );
}

/** Presses Tab until the focus is on the scene object of that name, at most limit times. */
async function tabTo(page, name, limit = 40) {
  for (let i = 0; i < limit; i++) {
    await page.keyboard.press('Tab');
    if ((await focused(page)) === name) return;
  }
  assert.fail(`Tab never reached ${name}; the focus is on ${await focused(page)}`);
}

/** Presses the key on the focused control once it takes taps, as a person would. */
async function press(page, key) {
  await page.waitForFunction(() => !document.activeElement?.closest('.settling'));
  await page.keyboard.press(key);
}

const focused = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? document.activeElement?.tagName);
const isOption = (name) => /^buttonOption\d$/.test(name ?? '');

test('Game 12 by keyboard alone: each voter starts on a neutral focus, never on an option or the previous choice', HANG_GUARD, () =>
  withPhone('screen-reader-vote-keyboard', async ({ page, app, watch }) => {
    await launchFromHome(page, app.url, { game: 12, english: false, names: NAMES });
    await waitForText(page, 'namePlayer1', NAMES[0]);
    for (let round = 0; round < 2; round++) {
      let previous = null;
      for (let voter = 0; voter < NAMES.length; voter++) {
        const at = await focused(page);
        assert.ok(!isOption(at), `round ${round + 1}: ${NAMES[voter]} starts on the option ${at}`);
        // The voter's own option: Tab goes through them from the neutral start.
        const choice = `buttonOption${((voter + round) % 6) + 1}`;
        await tabTo(page, choice);
        await press(page, voter % 2 ? 'Space' : 'Enter');
        previous = choice;
        if (voter === NAMES.length - 1) break;
        // The hand-over takes the focus; the next voter says they have the phone.
        await waitVisible(page, 'panelPlayerWindow');
        await page.waitForFunction(() => document.querySelector('[data-name="panelPlayerWindow"]').contains(document.activeElement));
        await tabTo(page, 'ReadyToVote');
        await press(page, 'Enter');
        await waitHidden(page, 'panelPlayerWindow');
        await waitForText(page, 'namePlayer1', NAMES[voter + 1]);
        await page.waitForFunction(() => document.activeElement && document.activeElement !== document.body);
        const now = await focused(page);
        assert.ok(!isOption(now) && now !== previous, `round ${round + 1}: ${NAMES[voter + 1]} finds the focus on ${now}`);
      }
      // The result; the next round from the keyboard.
      await waitVisible(page, 'buttonNext');
      await tabTo(page, 'buttonNext');
      await press(page, 'Enter');
      await waitHidden(page, 'buttonNext');
      await waitForText(page, 'namePlayer1', NAMES[0]);
      await page.waitForFunction(() => document.activeElement && document.activeElement !== document.body);
    }
    watch.assertClean();
  }),
);
