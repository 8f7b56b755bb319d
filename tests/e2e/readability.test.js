// Every text a player reads stands out from what is behind it, in the dark and the light theme:
// on every screen and window of the first visit and of every landed game, after the moves that
// show its other states (points scored, so the current player's score shows beside the others';
// a vote round, so the right answer shows; the challenge window, the song list, the secrets'
// hand-over and end, the riddle's answer), each text's colour is set against the first opaque
// colour behind it. A text under 4.5:1 (3:1 when large: 24 px, or 18.66 px bold) fails the
// test, named by its screen, theme, scene object and ratio. The axe audit
// (accessibility.test.js) stands beside this one; this one sees every state the moves reach.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, tap, topWindow, waitForText, waitHidden, waitVisible, withPhone } from './harness.js';
import { visitEveryScreen } from './games.js';

const HANG_GUARD = { timeout: 300_000 };
const NAMES = ['Ana', 'Bob', 'Cléo'];

/**
 * Runs in the page: every shown text whose contrast with its background is under the least
 * WCAG AA asks, one line each, inside root: the top window when one is open (the shade covers
 * what is behind it). The background is every background colour and gradient from the text's
 * element up to the first opaque one, composed; a gradient's worst stop decides, and a picture
 * behind a text, which no colour describes, is a fault of its own.
 */
function unreadableTexts(root) {
  const parse = (css) => {
    const m = /rgba?\(([^)]*)\)/.exec(css);
    if (!m) return null;
    const [r, g, b, a = 1] = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
    return { r, g, b, a };
  };
  const over = (top, bottom) => {
    const a = top.a + bottom.a * (1 - top.a);
    const mix = (c) => (a === 0 ? 0 : (top[c] * top.a + bottom[c] * bottom.a * (1 - top.a)) / a);
    return { r: mix('r'), g: mix('g'), b: mix('b'), a };
  };
  const luminance = ({ r, g, b }) => {
    const linear = (c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const ratio = (x, y) => {
    const [light, dark] = [luminance(x), luminance(y)].sort((p, q) => q - p);
    return (light + 0.05) / (dark + 0.05);
  };
  const css = ({ r, g, b }) => `rgb(${Math.round(r)}, ${Math.round(g)}, ${Math.round(b)})`;
  const shown = (el) => {
    if (el.getClientRects().length === 0) return false;
    const style = getComputedStyle(el);
    return style.visibility !== 'hidden' && Number(style.opacity) > 0;
  };
  const nameOf = (el) => el.closest('[data-name]')?.dataset.name ?? el.tagName.toLowerCase();

  // What is behind the element: the possible opaque colours (one, or one per gradient stop),
  // or null over a picture.
  const behind = (el) => {
    const layers = [];
    for (let at = el; at; at = at.parentElement) {
      const style = getComputedStyle(at);
      const image = style.backgroundImage;
      if (image.includes('url(')) return null;
      if (image.includes('gradient')) layers.push([...image.matchAll(/rgba?\([^)]*\)/g)].map((m) => parse(m[0])));
      const colour = parse(style.backgroundColor);
      if (colour && colour.a > 0) layers.push([colour]);
      if (layers.length > 0 && layers.at(-1).every((c) => c.a === 1)) break;
    }
    // Under it all, the canvas: white unless the page paints it.
    let under = [{ r: 255, g: 255, b: 255, a: 1 }];
    for (const layer of layers.reverse()) under = layer.flatMap((top) => under.map((bottom) => over(top, bottom)));
    return under;
  };


  const faults = new Set();
  // Checks one text: its words, drawn in the look of style (its element's, or a field's
  // placeholder, which may fade itself by its own opacity) on the element el.
  const check = (el, words, style, ownOpacity = 1) => {
    let opacity = ownOpacity;
    for (let at = el; at; at = at.parentElement) opacity *= Number(getComputedStyle(at).opacity);
    // A control that is off and shows it by fading is exempt, as WCAG has it.
    if (opacity < 1 && el.closest('[aria-disabled="true"], :disabled')) return;
    const text = parse(style.color);
    const size = parseFloat(style.fontSize);
    const large = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700);
    const least = large ? 3 : 4.5;
    const quoted = JSON.stringify(words.trim().slice(0, 30));
    const backgrounds = behind(el);
    if (!backgrounds) {
      faults.add(`${nameOf(el)} ${quoted} stands on a picture`);
      return;
    }
    for (const background of backgrounds) {
      const seen = over({ ...text, a: text.a * opacity }, background);
      const contrast = ratio(seen, background);
      if (contrast < least) {
        faults.add(`${nameOf(el)} ${quoted}: ${contrast.toFixed(2)}:1 (${css(seen)} on ${css(background)}), needs ${least}:1`);
        return;
      }
    }
  };
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.parentElement;
    if (!node.textContent.trim() || !el || el.closest('script, style, template, .logic') || !shown(el)) continue;
    check(el, node.textContent, getComputedStyle(el));
  }
  // A field shows what was typed, or its placeholder while empty.
  for (const field of root.querySelectorAll('input[type="text"], input[type="password"]')) {
    if (!shown(field)) continue;
    if (field.value) check(field, field.value, getComputedStyle(field));
    else if (field.placeholder) {
      const placeholder = getComputedStyle(field, '::placeholder');
      check(field, field.placeholder, placeholder, Number(placeholder.opacity));
    }
  }
  return [...faults];
}

/** The moves that show each game's other states and windows, from its first screen. */
const plays = (page) => ({
  // A point, so the current player's score stands beside the others'; then the song list.
  1: async (look) => {
    await tap(page, 'buttonGagne');
    await waitForText(page, 'scoresText1', '1');
    await waitForText(page, 'nameOfActualPlayer', NAMES[1]);
    await look('after a point');
    await tap(page, 'buttonMusics');
    await waitVisible(page, 'panelMusics');
    await waitForText(page, 'textMusics8', /\S/);
    await look('song list');
  },
  // The arrow's spin opens the challenge; a found word scores the player it points at.
  2: async (look) => {
    await tap(page, 'StartRotation');
    await waitVisible(page, 'panelGageWindow');
    await waitVisible(page, 'buttonYes');
    await waitForText(page, 'themeTexte', /\S/);
    await look('challenge');
    await tap(page, 'buttonYes');
    await waitHidden(page, 'panelGageWindow');
    await page.waitForFunction(() => [...document.querySelectorAll('[data-name^="scoresText"]')].some((e) => e.textContent === '1'));
    await look('after a point');
  },
  // The secrets typed with a hand-over between players, the guesses with a point, the end.
  7: async (look) => {
    for (const [i, name] of NAMES.entries()) {
      await byName(page, `secret${i + 1}`).fill(`Le secret de ${name}`);
      await tap(page, 'SaveSecret');
      if (i === NAMES.length - 1) break;
      await waitVisible(page, 'handOver');
      if (i === 0) await look('hand-over');
      await tap(page, 'ReadyNextPlayer');
      await waitHidden(page, 'handOver');
    }
    await waitVisible(page, 'buttonGagne');
    await tap(page, 'buttonGagne');
    await waitForText(page, 'scoresText1', '1');
    await waitForText(page, 'textPlayer', NAMES[1]);
    await look('guesses, after a point');
    for (let turn = 1; turn < NAMES.length; turn++) await tap(page, 'buttonPerdu');
    await waitVisible(page, 'buttonRestart');
    await look('end');
  },
  11: async (look) => {
    await tap(page, 'buttonGagne');
    await waitForText(page, 'scoresText1', '1');
    await waitForText(page, 'textNamePlayer', NAMES[1]);
    await look('after a point');
  },
  // A vote round: the hand-over between voters, then the result with the right option shown.
  12: async (look) => {
    for (let voter = 1; voter <= NAMES.length; voter++) {
      await tap(page, `buttonOption${voter}`);
      if (voter === NAMES.length) break;
      await waitVisible(page, 'panelPlayerWindow');
      if (voter === 1) await look('hand-over');
      await tap(page, 'ReadyToVote');
      await waitHidden(page, 'panelPlayerWindow');
    }
    await waitVisible(page, 'buttonNext');
    await page.waitForFunction(() => [...document.querySelectorAll('[data-name^="correctOption"]')].some((e) => e.checkVisibility()));
    await look('result');
    await tap(page, 'buttonPutVrai');
    await waitVisible(page, 'buttonPutFalse');
    await look('the other mode');
  },
  13: async (look) => {
    await tap(page, 'ShowAnswer');
    await waitVisible(page, 'reponseText');
    await look('answer shown');
  },
});

test('Every text on every screen and window reads against its background in both themes', HANG_GUARD, () =>
  withPhone(
    'readability',
    async ({ page, app, watch }) => {
      const faults = [];
      const look = async (screen) => {
        for (const theme of ['dark', 'light']) {
          await page.emulateMedia({ colorScheme: theme });
          for (const fault of await page.evaluate(unreadableTexts, await topWindow(page))) faults.push(`${screen}, ${theme} theme: ${fault}`);
        }
      };
      await visitEveryScreen(page, app.url, look, { names: NAMES, tip: true, plays: plays(page) });
      assert.deepEqual(faults, []);
      watch.assertClean();
    },
    // Windows appear in place, so each is read as it stands, not while it fades in.
    { firstVisit: true, contextOptions: { reducedMotion: 'reduce' } },
  ),
);
