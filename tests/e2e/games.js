// What the game browser tests share: the content lists as the site ships them, launching a
// game from its home tile with a group's names, a first visit's tour of every screen, and the
// checks every game screen gets.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { SITE_DIR, byName, tap, waitForText, waitHidden, waitVisible } from './harness.js';

/** A content list as the site ships it: a count, then each entry as its byte length and its text. */
export function readList(name) {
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
export function assertDrawnFrom(list, shown, what) {
  for (const text of new Set(shown)) {
    const held = list.filter((entry) => entry === text).length;
    assert.ok(held > 0, `${what} not in the list: ${JSON.stringify(text)}`);
    const times = shown.filter((s) => s === text).length;
    assert.ok(times <= held, `${what} came back before the pile was spent: ${JSON.stringify(text)} in ${JSON.stringify(shown)}`);
  }
}

/** Nothing on the page sticks out sideways (the phone would scroll left and right). */
export async function assertNoSidewaysOverflow(page) {
  const [scrollWidth, width] = await page.evaluate(() => [document.scrollingElement.scrollWidth, window.innerWidth]);
  assert.ok(scrollWidth <= width, `the page is ${scrollWidth}px wide on a ${width}px screen`);
}

/** From the home screen: the game's tile, the players menu with these names, Launch. */
export async function launchFromHome(page, url, { game, english, names }) {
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

/** The games whose tiles open the players menu (the others are coming soon). */
export async function landedGames(page) {
  return page.evaluate(landedInPage);
}

/** Runs in the page: the numbers of the tiles whose game has landed (no "coming soon" tile). */
export function landedInPage() {
  return [...document.querySelectorAll('[data-name^="ChooseGame"]')]
    .filter((tile) => !tile.classList.contains('soon'))
    .map((tile) => Number(tile.dataset.name.replace('ChooseGame', '')));
}

/**
 * A first visit's tour of every screen and window, calling look(screen) on each as it stands:
 * the consent dialog, the first-launch window, the home screen, the sound panel, the warning,
 * the players menu as it opens (then filled with these names), and every landed game with its
 * tutorial open, its tip (with tip), then its own screen. plays[game], if given, is called on
 * the game's screen with look, to make the moves that show the game's other states and windows.
 */
export async function visitEveryScreen(page, url, look, { names, tip = false, plays = {} }) {
  await page.goto(url);
  await waitVisible(page, 'panelGDPR');
  await look('consent dialog');
  await tap(page, 'AcceptConsent');
  await waitVisible(page, 'panelToShowWindow');
  await look('first-launch window');
  await tap(page, 'FirstOpeningDone');
  await waitHidden(page, 'panelToShowWindow');
  await look('home');

  await tap(page, 'SoundMenu');
  await waitVisible(page, 'soundPanel');
  await look('sound panel');
  await tap(page, 'SoundMenu');
  await waitHidden(page, 'soundPanel');

  await tap(page, 'ShowWarning');
  await waitVisible(page, 'panelWarningWindow');
  await look('warning');
  await tap(page, 'CloseWarning');
  await waitHidden(page, 'panelWarningWindow');

  const games = await landedGames(page);
  assert.ok(games.length > 0, 'no game has landed');
  for (const [index, game] of games.entries()) {
    await tap(page, `ChooseGame${game}`);
    await waitVisible(page, 'PlayersMenuWindow');
    // The menu as it first opens, its fields empty; then the names.
    if (index === 0) await look('players menu');
    await byName(page, 'slider').fill(String(names.length));
    for (const [i, name] of names.entries()) await byName(page, String(i + 1)).fill(name);
    await tap(page, 'Launch');
    // The first visit of each game opens its tutorial.
    await waitVisible(page, 'panelTutorialWindow');
    await look(`game ${game}, tutorial`);
    await tap(page, 'CloseTutorial');
    await waitHidden(page, 'panelTutorialWindow');
    if (tip) {
      await waitVisible(page, 'popupConseil');
      await look(`game ${game}, tip`);
      await tap(page, 'popupConseil');
      await waitHidden(page, 'popupConseil');
    }
    await look(`game ${game}`);
    if (plays[game]) await plays[game]((screen) => look(`game ${game}, ${screen}`));
    await tap(page, 'GoHome');
    await waitVisible(page, `ChooseGame${game}`);
  }
}

/** The texts of one language show (object name + suffix), the other language's are hidden. */
export async function expectTexts(page, suffix, texts) {
  const other = suffix === 'FR' ? 'EN' : 'FR';
  for (const [name, text] of Object.entries(texts)) {
    await waitForText(page, name + suffix, text);
    await waitVisible(page, name + suffix);
    await waitHidden(page, name + other);
  }
}

/** The score board lists the players in order with these scores; the rows past them are hidden. */
export async function expectBoard(page, names, scores) {
  for (let i = 1; i <= 8; i++) {
    if (i <= names.length) {
      await waitForText(page, `textPlayers${i}`, names[i - 1]);
      await waitForText(page, `textScores${i}`, String(scores[i - 1]));
      await waitForText(page, `buttonScores${i}`, '+1');
    } else {
      for (const column of ['textPlayers', 'textScores', 'buttonScores']) await waitHidden(page, `${column}${i}`);
    }
  }
}

/**
 * The words of these lists that do not fit, whole, on one line of the card whose text is the
 * scene object named card: each word (a hyphen may end a line) set alone in the card's own
 * type, beside the card's text, against the width the card gives it.
 */
export async function wordsTooWide(page, card, lists) {
  const words = [...new Set(lists.flatMap(readList).flatMap((e) => e.split(/\s+|(?<=-)/)))];
  return byName(page, card).evaluate((text, all) => {
    const box = text.parentElement;
    const style = getComputedStyle(box);
    const room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const probe = text.cloneNode(false);
    probe.removeAttribute('data-name');
    Object.assign(probe.style, { position: 'absolute', visibility: 'hidden', whiteSpace: 'nowrap', width: 'auto' });
    box.append(probe);
    const out = [];
    for (const word of all) {
      probe.textContent = word;
      const width = probe.getBoundingClientRect().width;
      if (width > room) out.push(`${word} (${Math.round(width)}px > ${Math.round(room)}px)`);
    }
    probe.remove();
    return out;
  }, words);
}
