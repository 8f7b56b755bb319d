// The layout on every phone shape: at six screen sizes, in French and English, with eight
// players whose names are long (and, on the narrowest phone and in landscape, names without a
// space: one of 40 characters and a pasted one of 10,000), each screen and window a player
// meets (the first visit's windows, the home screen and its pop-up, the sound panel, the
// warning, the players menu, and every landed game with its tutorial, its tip, its own screen
// and its windows) is inspected for what would stop a player: a control or a text under another
// element, a text overlapping another or running out of its box, an element leaving the screen
// sideways, sideways scrolling or the page zoomed out, a word broken inside (unless it is a
// name's, wider than the whole line), a name cut where it is announced, a control under the tip
// as the screen stands and a point button under anything as the game opens, a touch target
// under 44 px, and a window still moving with reduced motion asked for. Screenshots of each
// screen in the dark and the light theme are kept in build/screenshots
// (layout-<size>-<language>[-unbroken]-<screen>-<theme>.png).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, screenshot, tap, topWindow, waitHidden, waitVisible, withPhone } from './harness.js';
import { landedGames } from './games.js';

const HANG_GUARD = { timeout: 600_000 };

const SIZES = [
  { name: '320x568', width: 320, height: 568 },
  { name: '360x640', width: 360, height: 640 },
  { name: '390x844', width: 390, height: 844 },
  { name: '412x915', width: 412, height: 915 },
  { name: '844x390', width: 844, height: 390 },
  { name: '768x1024', width: 768, height: 1024 },
];

// Eight names of 21 to 27 characters, with accents, hyphens and spaces.
const NAMES = [
  'Marie-Élodie Châteaubriand',
  'Jean-Baptiste Lefèvre',
  'Éléonore de Saint-Exupéry',
  'François-Xavier Bérégovoy',
  'Anaïs Dupont-Aignan Léger',
  'Maximilien Robespierre',
  'Bénédicte Œuvray-Kervéadou',
  'Gaëtan Müller-Strauß Junior',
];

// Names as players type or paste them without a space: the widest letter 40 times, a pasted
// text of 10,000 characters (the field keeps what its own rules keep), and the names the
// players met, among four of the long ones.
const PASTED = 'Anticonstitutionnellement'.repeat(400);
const UNBROKEN_NAMES = ['W'.repeat(40), PASTED, 'Anticonstitutionnellement', 'W'.repeat(16), ...NAMES.slice(4)];

// The runs: every size in both languages with the long names; the names without a space on the
// narrowest phone and in landscape, one language each.
const RUNS = [
  ...SIZES.flatMap((size) => [false, true].map((english) => ({ size, english, names: NAMES, tag: '' }))),
  ...[['320x568', false], ['844x390', true]].map(([name, english]) => ({
    size: SIZES.find((s) => s.name === name),
    english,
    names: UNBROKEN_NAMES,
    tag: '-unbroken',
  })),
];

// The windows a game opens in play: game 2's challenge once the arrow stops (then the screen
// with the name it designated, whole), and game 12's hand-over to the next voter, named.
const PLAY_WINDOWS = {
  2: { open: 'StartRotation', window: 'panelGageWindow', screen: 'challenge', close: 'buttonNo', after: 'designated' },
  12: { open: 'buttonOption1', window: 'panelPlayerWindow', screen: 'hand-over', close: 'ReadyToVote' },
};

const SECRET = 'Je collectionne les étiquettes de fromage depuis mes douze ans';

/** Where the turn is announced the whole name shows; elsewhere an ellipsis may shorten it. */
const WHOLE_NAMES = ['textNamePlayer', 'textPlayer', 'nameOfActualPlayer', 'namePlayer1', 'namePlayer2', 'textHandOver', 'textOwner'];

/**
 * Runs in the page: what stops a player on the screen as it stands, one line per fault. Only
 * root counts, the top window when one is open (what is behind it is not in use while it is up).
 * wholeNames: the texts that announce a name, never cut; names: the players' names, whose words
 * alone may break where wider than a line; atRest: the screen is as the game opened it, not
 * scrolled.
 */
function inspect({ root, wholeNames, names, atRest }) {
  const faults = new Set();
  // The phone's own screen: a page wider than it makes the browser zoom the whole page out, and
  // the window then measures the zoomed-out page.
  const width = screen.width;
  const height = screen.height;
  if (window.innerWidth > width + 0.5) faults.add(`the page is zoomed out (${window.innerWidth}px on ${width}px)`);
  const nameOf = (el) => {
    const named = el?.closest?.('[data-name]');
    return named ? named.dataset.name : el?.tagName?.toLowerCase() ?? '?';
  };
  const shown = (el) => {
    if (el.getClientRects().length === 0) return false;
    const style = getComputedStyle(el);
    return style.visibility !== 'hidden' && Number(style.opacity) > 0;
  };


  const controlSelector = 'button, input, select, textarea, a[href], [role="slider"], [role="checkbox"], [role="switch"]';
  const controls = [...root.querySelectorAll(controlSelector)].filter(shown);
  const texts = [];
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.parentElement;
    // A live region is read out, never seen.
    if (!node.textContent.trim() || !el || el.closest('script, style, .logic, .live-region') || !shown(el)) continue;
    texts.push(node);
  }
  // What an element shows of its content: its box, when it clips (an overflow other than visible,
  // or a containment that paints only inside it).
  const clips = (style) => style.overflowX !== 'visible' || style.overflowY !== 'visible' || /paint|strict|content/.test(style.contain);
  // The lines of a text as shown: a text its element clips (an ellipsis, a card that scrolls
  // within itself) counts as far as it shows.
  const lineRects = (node) => {
    const range = document.createRange();
    range.selectNodeContents(node);
    const el = node.parentElement;
    const clip = clips(getComputedStyle(el)) ? el.getBoundingClientRect() : null;
    const cut = (r) => {
      const left = Math.max(r.left, clip.left);
      const top = Math.max(r.top, clip.top);
      return DOMRect.fromRect({ x: left, y: top, width: Math.min(r.right, clip.right) - left, height: Math.min(r.bottom, clip.bottom) - top });
    };
    return [...range.getClientRects()].map((r) => (clip ? cut(r) : r)).filter((r) => r.width > 0.5 && r.height > 0.5);
  };

  // Sideways: the page never scrolls left and right, and nothing needed reaches past its edges.
  const page = document.scrollingElement;
  if (page.scrollWidth > width + 0.5) faults.add(`the page scrolls sideways (${page.scrollWidth}px on ${width}px)`);
  for (const el of root.querySelectorAll('.sheet')) {
    if (shown(el) && el.scrollWidth > el.clientWidth + 0.5) faults.add(`${nameOf(el)} scrolls sideways`);
  }
  const outside = (r) => r.left < -0.5 || r.right > width + 0.5;
  for (const el of controls) if (outside(el.getBoundingClientRect())) faults.add(`${nameOf(el)} leaves the screen`);
  for (const node of texts) if (lineRects(node).some(outside)) faults.add(`${nameOf(node.parentElement)}'s text leaves the screen`);
  // Nor does a text run out of its own box into what stands beside it (a word wider than its
  // place that keeps whole, a title running into the top bar's controls).
  const blockOf = (el) => {
    while (el.parentElement && getComputedStyle(el).display.startsWith('inline')) el = el.parentElement;
    return el;
  };
  for (const node of texts) {
    const box = blockOf(node.parentElement).getBoundingClientRect();
    if (lineRects(node).some((r) => r.right > box.right + 1 || r.left < box.left - 1)) faults.add(`${nameOf(node.parentElement)}'s text runs out of its box`);
  }

  // Touch targets.
  for (const el of controls) {
    const r = el.getBoundingClientRect();
    if (r.width < 43.5 || r.height < 43.5) faults.add(`${nameOf(el)} is a ${Math.round(r.width)}x${Math.round(r.height)} px target`);
  }

  // Words broken inside: two letters of one word on two lines, unless the word is wider than the
  // whole line (a name typed without a space).
  const letter = /[\p{L}\p{N}]/u;
  const lineWidth = (el) => {
    const block = blockOf(el);
    const style = getComputedStyle(block);
    return block.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  };
  for (const node of texts) {
    if (lineRects(node).length < 2) continue;
    const text = node.textContent;
    const range = document.createRange();
    const charRect = (i) => {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const rects = [...range.getClientRects()].filter((r) => r.width > 0);
      return rects.at(-1) ?? null;
    };
    const wordWidth = (start, end) => {
      let sum = 0;
      for (let i = start; i < end; i++) sum += charRect(i)?.width ?? 0;
      return sum;
    };
    let previous = null;
    for (let i = 0; i < text.length; i++) {
      const here = letter.test(text[i]) ? charRect(i) : null;
      if (here && previous && letter.test(text[i - 1]) && here.top > previous.top + previous.height / 2) {
        const start = text.slice(0, i).search(/[\p{L}\p{N}]+$/u);
        const end = i + text.slice(i).search(/[^\p{L}\p{N}]|$/u);
        const word = text.slice(start, end);
        const typed = names.some((name) => name.includes(word));
        if (!typed || wordWidth(start, end) <= lineWidth(node.parentElement) + 0.5) {
          faults.add(`${nameOf(node.parentElement)}: "${word}" broken as "${text.slice(start, i)}/${text.slice(i, end)}"`);
        }
        // The rest of a word wider than its line breaks where it must.
        i = end;
        previous = null;
        continue;
      }
      previous = here;
    }
  }

  // Texts cut: clipped with no ellipsis, and names where the turn is announced, never cut.
  for (const el of new Set(texts.map((node) => node.parentElement))) {
    const style = getComputedStyle(el);
    if (!clips(style)) continue;
    const clipped = el.scrollHeight > el.clientHeight + 1 || el.scrollWidth > el.clientWidth + 1;
    if (!clipped) continue;
    const ellipsis = style.textOverflow === 'ellipsis' && style.whiteSpace === 'nowrap';
    if (style.overflowY === 'auto' || style.overflowY === 'scroll') continue;
    if (!ellipsis || wholeNames.includes(el.dataset.name)) faults.add(`${nameOf(el)} is cut`);
  }

  // Overlaps between texts and controls that scroll together (in one layer).
  const layer = (el) => {
    for (let at = el; at && at !== document.body; at = at.parentElement) {
      const position = getComputedStyle(at).position;
      if (position === 'fixed' || position === 'sticky') return at;
    }
    return null;
  };
  // The cards count as a whole: nothing sits over a card (its texts are inside it).
  const cards = [...root.querySelectorAll('.card')].filter(shown);
  const boxes = [...controls, ...cards];
  const items = [
    ...boxes.map((el) => ({ el, rects: [el.getBoundingClientRect()] })),
    ...texts.map((node) => ({ el: node.parentElement, rects: lineRects(node) })),
  ].map((item) => ({ ...item, layer: layer(item.el) }));
  const meet = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;
  for (let i = 0; i < items.length; i++) {
    for (let j = i + 1; j < items.length; j++) {
      const [a, b] = [items[i], items[j]];
      if (a.layer !== b.layer || a.el.contains(b.el) || b.el.contains(a.el)) continue;
      if (a.rects.some((ra) => b.rects.some((rb) => meet(ra, rb)))) faults.add(`${nameOf(a.el)} overlaps ${nameOf(b.el)}`);
    }
  }

  // Covered: each control and each line of text, scrolled to the middle of the screen, takes the
  // touch itself at its centre and near its ends. What lets taps through still covers what it is
  // drawn over, so every element takes part in the test.
  const passThrough = [...document.querySelectorAll('*')].filter((el) => getComputedStyle(el).pointerEvents === 'none');
  for (const el of passThrough) el.style.pointerEvents = 'auto';
  const samples = (r) => {
    const top = Math.max(r.top, 0);
    const bottom = Math.min(r.bottom, height);
    const cy = (top + bottom) / 2;
    const cx = (r.left + r.right) / 2;
    const points = [[cx, cy], [r.left + 0.15 * r.width, cy], [r.left + 0.85 * r.width, cy]];
    if (bottom - top > 20) points.push([cx, top + 0.2 * (bottom - top)], [cx, top + 0.8 * (bottom - top)]);
    return points;
  };
  const coverOf = (el, x, y) => {
    const hit = document.elementFromPoint(x, y);
    return !hit || hit === el || el.contains(hit) || hit.contains(el) ? null : hit;
  };
  // As the screen stands: no control in sight is under the tip, and, as the game opens, no point
  // button is under anything (the primary control kept at the foot of the screen).
  for (const el of controls) {
    const r = el.getBoundingClientRect();
    if (r.bottom <= 0 || r.top >= height) continue;
    for (const [x, y] of samples(r)) {
      const hit = coverOf(el, x, y);
      if (hit?.closest('.popup')) faults.add(`${nameOf(el)} is under ${nameOf(hit)} as the screen stands`);
      else if (hit && atRest && el.matches('.score-button')) faults.add(`${nameOf(el)} is under ${nameOf(hit)} as the game opens`);
    }
  }
  const scrolls = [page, ...document.querySelectorAll('.sheet')].map((el) => [el, el.scrollTop]);
  // A text taller than the screen is read line by line: a line found covered is scrolled to the
  // middle of the screen itself before it counts.
  const covering = (el, r) => samples(r).map(([x, y]) => coverOf(el, x, y)).find(Boolean);
  for (const item of items) {
    item.el.scrollIntoView({ block: 'center', inline: 'nearest' });
    const isBox = boxes.includes(item.el);
    const rectsNow = () => (isBox ? [item.el.getBoundingClientRect()] : texts.filter((node) => node.parentElement === item.el).flatMap(lineRects));
    const rects = rectsNow();
    for (const [k, r] of rects.entries()) {
      if (r.bottom < 0 || r.top > height) continue;
      let hit = covering(item.el, r);
      if (hit && !isBox && rects.length > 1) {
        const scroller = item.el.closest('.sheet') ?? page;
        const view = scroller === page ? { top: 0, bottom: height } : scroller.getBoundingClientRect();
        scroller.scrollTop += (r.top + r.bottom) / 2 - (view.top + view.bottom) / 2;
        hit = covering(item.el, rectsNow()[k]);
        item.el.scrollIntoView({ block: 'center', inline: 'nearest' });
      }
      if (hit) faults.add(`${nameOf(item.el)} is under ${nameOf(hit)}`);
    }
  }
  for (const [el, top] of scrolls) el.scrollTop = top;
  for (const el of passThrough) el.style.pointerEvents = '';

  // Reduced motion: nothing moves once the screen is up.
  for (const animation of document.getAnimations()) {
    if (animation.playState !== 'running') continue;
    const target = animation.effect?.target;
    faults.add(`${nameOf(target)} still moves (${animation.animationName ?? animation.transitionProperty ?? 'animation'})`);
  }
  return [...faults];
}

// LAYOUT_SIZES=320x568,844x390 runs only those sizes; LAYOUT_NAMES=unbroken only the runs with
// names without a space (LAYOUT_NAMES=long the others).
const only = process.env.LAYOUT_SIZES?.split(',');
const onlyNames = process.env.LAYOUT_NAMES;
for (const { size, english, names, tag } of RUNS) {
  if ((only && !only.includes(size.name)) || (onlyNames && (onlyNames === 'unbroken') !== (tag === '-unbroken'))) continue;
  const language = english ? 'EN' : 'FR';
  const shots = `layout-${size.name}-${language}${tag}`;
  const described = names === NAMES ? '8 long names' : 'names without a space, one pasted of 10,000 characters';
  test(`${size.name}, ${english ? 'English' : 'French'}, ${described}: every screen and window lets the player see and reach everything`, HANG_GUARD, () =>
    withPhone(
      shots,
      async ({ page, app, watch }) => {
        const faults = [];
        const look = async (screen, { atRest = false } = {}) => {
          for (const fault of await page.evaluate(inspect, { root: await topWindow(page), wholeNames: WHOLE_NAMES, names, atRest })) faults.push(`${screen}: ${fault}`);
          for (const theme of ['dark', 'light']) {
            await page.emulateMedia({ colorScheme: theme });
            await screenshot(page, `${shots}-${screen}-${theme}`);
          }
        };
        /** Waits for a condition, recording a fault instead of failing when it never comes. */
        const expect = async (what, wait) => {
          try {
            await wait();
            return true;
          } catch {
            faults.push(what);
            return false;
          }
        };
        const frames = (n) => page.evaluate((count) => new Promise((done) => {
          const step = (left) => (left === 0 ? done() : requestAnimationFrame(() => step(left - 1)));
          step(count);
        }), n);

        try {
          await page.goto(app.url);
          await waitVisible(page, 'panelGDPR');
          await look('consent');
          await tap(page, 'AcceptConsent');
          await waitVisible(page, 'panelToShowWindow');
          await look('first-launch');
          await tap(page, 'FirstOpeningDone');
          await waitHidden(page, 'panelToShowWindow');
          await look('home');

          // The sound panel: a tap outside closes it and does nothing else.
          await tap(page, 'SoundMenu');
          await waitVisible(page, 'soundPanel');
          await look('sound-panel');
          await byName(page, 'ChooseGame5').scrollIntoViewIfNeeded();
          const tile = await byName(page, 'ChooseGame5').boundingBox();
          // A person's tap, once the panel has settled (what has just appeared ignores taps).
          await page.waitForFunction(() => !document.querySelector('.settling'));
          await page.touchscreen.tap(tile.x + tile.width / 2, tile.y + tile.height / 2);
          await expect('sound panel: a tap outside leaves it open', () => byName(page, 'soundPanel').waitFor({ state: 'hidden', timeout: 2000 }));
          await frames(3);
          for (const opened of ['PlayersMenuWindow', 'popupDescription']) {
            if (await byName(page, opened).isVisible()) {
              faults.push(`sound panel: the tap outside it opened ${opened}`);
              await page.keyboard.press('Escape');
              await waitHidden(page, opened);
            }
          }
          if (await byName(page, 'soundPanel').isVisible()) await page.keyboard.press('Escape');
          await waitHidden(page, 'soundPanel');

          await tap(page, 'ShowWarning');
          await waitVisible(page, 'panelWarningWindow');
          await look('warning');
          await tap(page, 'CloseWarning');
          await waitHidden(page, 'panelWarningWindow');

          // A coming-soon tile, if any game is still to come, shows its description.
          const soon = await page.evaluate(() => {
            const tile = [...document.querySelectorAll('[data-name^="ChooseGame"]')].find((el) => el.classList.contains('soon'));
            return tile ? tile.dataset.name : null;
          });
          if (soon) {
            await tap(page, soon);
            await waitVisible(page, 'popupDescription');
            await look('home-description');
          }

          const games = await landedGames(page);
          assert.ok(games.length > 0, 'no game has landed');
          for (const [index, game] of games.entries()) {
            await tap(page, `ChooseGame${game}`);
            await waitVisible(page, 'PlayersMenuWindow');
            if (index === 0) {
              await byName(page, 'slider').fill('8');
              for (const [i, name] of names.entries()) {
                const field = byName(page, String(i + 1));
                if (name !== PASTED) {
                  await field.fill(name);
                  continue;
                }
                // Pasted: the field takes what its own rules let in, and that is the name.
                await field.fill('');
                await field.focus();
                await page.keyboard.insertText(name);
                const kept = await field.inputValue();
                assert.ok(kept.length > 0 && name.startsWith(kept), `the pasted name became ${JSON.stringify(kept.slice(0, 40))}`);
              }
              await look('players-menu');
            }
            await tap(page, 'Launch');
            await waitVisible(page, 'panelTutorialWindow');
            await look(`game${game}-tutorial`);
            await tap(page, 'CloseTutorial');
            await waitHidden(page, 'panelTutorialWindow');
            await waitVisible(page, 'popupConseil');
            await look(`game${game}-tip`, { atRest: true });
            await tap(page, 'popupConseil');
            await waitHidden(page, 'popupConseil');
            await look(`game${game}`);
            if (game === 1) {
              // The song list opens at the foot of the page and scrolls into sight.
              await tap(page, 'buttonMusics');
              await waitVisible(page, 'panelMusics');
              await frames(2);
              const shown = await byName(page, 'panelMusics').evaluate((panel) => {
                const r = panel.getBoundingClientRect();
                const bar = document.querySelector('.top-bar').getBoundingClientRect().bottom;
                const visible = Math.min(r.bottom, innerHeight) - Math.max(r.top, bar);
                return { visible: Math.round(visible), wanted: Math.round(Math.min(r.height, innerHeight - bar)) };
              });
              if (shown.visible < shown.wanted - 1) faults.push(`game1: the song list opens ${shown.visible}px in sight of ${shown.wanted}px`);
              await look('game1-songs');
            }
            const played = PLAY_WINDOWS[game];
            if (played) {
              await tap(page, played.open);
              await waitVisible(page, played.window);
              await look(`game${game}-${played.screen}`);
              await tap(page, played.close);
              await waitHidden(page, played.window);
              if (played.after) await look(`game${game}-${played.after}`);
            }
            if (game === 7) {
              for (let player = 1; player <= names.length; player++) {
                await byName(page, `secret${player}`).fill(`${SECRET} (${player})`);
                await tap(page, 'SaveSecret');
                if (player === names.length) break;
                await waitVisible(page, 'handOver');
                if (player === 1) await look('game7-hand-over');
                await tap(page, 'ReadyNextPlayer');
                await waitHidden(page, 'handOver');
              }
              await waitVisible(page, 'blockPhase2');
              await waitVisible(page, 'buttonGagne');
              await look('game7-phase2');
            }
            await tap(page, 'GoHome');
            await waitVisible(page, `ChooseGame${game}`);
          }
        } catch (error) {
          // A step that cannot go on (a control out of reach) says what the screens showed until then.
          if (faults.length > 0) error.message += `\nfaults met until then:\n  ${faults.join('\n  ')}`;
          throw error;
        }

        const counts = {};
        for (const fault of faults) {
          const kind = fault.replace(/^[^:]*: /, '').match(/under|overlaps|leaves|sideways|zoomed|broken|cut|target|moves|open/)?.[0] ?? 'other';
          counts[kind] = (counts[kind] ?? 0) + 1;
        }
        if (faults.length > 0) console.log(`${shots}: ${faults.length} faults ${JSON.stringify(counts)}`);
        assert.deepEqual(faults, []);
        watch.assertClean();
      },
      {
        firstVisit: true,
        contextOptions: {
          viewport: { width: size.width, height: size.height },
          screen: { width: size.width, height: size.height },
          deviceScaleFactor: 1,
          reducedMotion: 'reduce',
        },
        init: english
          ? (context) => context.addInitScript(() => localStorage.getItem('tdt:Language') ?? localStorage.setItem('tdt:Language', 'i:1'))
          : undefined,
      },
    ),
  );
}
