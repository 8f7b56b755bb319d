// The monkey: a seeded random player that taps, types, slides, presses back and reloads
// anywhere in the app, as fast as the app settles, and stops at the first sign of breakage.
//
// It knows no scene by name. Each step it reads the page for the visible controls (elements
// with data-name that are buttons, role=button or form fields), so every game and window
// added later is played for free. What it does depends only on the seed and on what the page
// shows, so `node tools/monkey.mjs --seed N` replays a run, mostly: timing can still change
// its course (a pop-up that hides itself after a few seconds, a load racing a tap), so a
// failure also lists the last actions, enough to replay it by hand.
//
// A run fails on a page error (an aborted module shows as "RuntimeError: Aborted()"), a
// console error, a page crash, a request leaving the app's origin (all recorded by
// watchPage), the app's crash notice showing, a browser dialog opening (typed markup ran),
// typed markup turning into elements, the page not settling, or the app leaving its page
// while a game or a window was up. Leaving from the bare home screen is what back does
// there: it is noted as an event, and the monkey opens the app again.

import { chromium } from 'playwright-core';
import { PHONE, WAIT_MS, chromiumPath, screenshot, selectorFor, watchPage } from './harness.js';

/** Small seeded PRNG (mulberry32): the same seed always gives the same sequence. */
export function mulberry32(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A random helper over one PRNG. */
function chooser(random) {
  return {
    random,
    int: (lo, hi) => lo + Math.floor(random() * (hi - lo + 1)),
    pick: (list) => list[Math.floor(random() * list.length)],
    /** One of `list`, each as likely as `weightOf(item)` says. */
    pickWeighted(list, weightOf) {
      return this.weighted(list.map((item) => [item, weightOf(item)]));
    },
    weighted(table) {
      const total = table.reduce((sum, [, weight]) => sum + weight, 0);
      let roll = random() * total;
      for (const [value, weight] of table) {
        roll -= weight;
        if (roll < 0) return value;
      }
      return table[table.length - 1][0];
    },
  };
}

/** What the monkey types into text fields: the texts that broke or could break a name. */
export const HOSTILE_TEXTS = Object.freeze([
  '🎉👩‍👩‍👧',
  '<b>Bob</b><img src=x onerror=alert(1)>',
  'x'.repeat(1991) + 'Éloïse 🎉', // 2,000 UTF-16 units
  'a\uD800b',
  'a\u0000b',
  'Éloïse',
  '',
]);

/** How often each action comes up, out of 100. A reload is rare. */
export const ACTION_WEIGHTS = Object.freeze([
  ['tap', 43],
  ['doubleTap', 10],
  ['tapDuringLoad', 8],
  ['type', 14],
  ['slide', 8],
  ['escape', 6],
  ['back', 9],
  ['reload', 2],
]);

/**
 * The actions that make sense on what the page shows: no typing without a text field. With a
 * game or a window up, back and Escape come up twice as often (that is when they must stay in
 * the app); on the bare home screen half as often (back just leaves the app there).
 */
function applicableActions(state, somethingUp) {
  const has = (kind) => state.controls.some((c) => c.kind === kind);
  return ACTION_WEIGHTS.filter(([kind]) => {
    if (kind === 'type') return has('text');
    if (kind === 'slide') return has('range');
    if (kind === 'tap' || kind === 'doubleTap' || kind === 'tapDuringLoad') return state.controls.length > 0;
    return true;
  }).map(([kind, weight]) =>
    kind === 'back' || kind === 'escape' ? [kind, somethingUp ? weight * 2 : weight / 2] : [kind, weight],
  );
}

/** French is the default; English is stored as `tdt:Language` = `i:1`. */
export function languageForSeed(seed) {
  return seed % 2 === 0 ? 'en' : 'fr';
}

/** Launches chromium for monkey runs; each seed gets its own fresh context on it. */
export async function launchMonkeyBrowser({ headed = false } = {}) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: !headed,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// ---- page probes (run inside the page; they must not close over anything) ----

/**
 * The visible controls in document order, and whether a game or a window is up: a scene
 * other than the first one the app showed, or a visible dialog or progress bar.
 */
function probePage() {
  const app = document.getElementById('app');
  const controls = [];
  if (!app) return { controls, ready: false, scene: null, windows: [] };
  const all = app.querySelectorAll('[data-name]');
  const sameName = new Map();
  const shown = (el) =>
    el.getClientRects().length > 0 &&
    (typeof el.checkVisibility !== 'function' || el.checkVisibility({ checkVisibilityCSS: true, checkOpacity: true }));
  // A control scrolled out of view cannot be hit-tested: outside the topmost modal window it
  // is out of the player's reach.
  const modals = [...app.querySelectorAll('[aria-modal="true"]')].filter(shown);
  const topModal = modals.length > 0 ? modals[modals.length - 1] : null;
  for (const el of all) {
    const name = el.getAttribute('data-name');
    const nth = sameName.get(name) ?? 0;
    sameName.set(name, nth + 1);
    const tag = el.tagName;
    const isControl =
      tag === 'BUTTON' || tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || el.getAttribute('role') === 'button';
    if (!isControl || !shown(el)) continue;
    const type = (el.getAttribute('type') || '').toLowerCase();
    let kind = 'button';
    if (tag === 'TEXTAREA' || (tag === 'INPUT' && !['range', 'checkbox', 'radio', 'button', 'submit', 'reset', 'file', 'color'].includes(type))) {
      kind = 'text';
    } else if (tag === 'INPUT' && type === 'range') {
      kind = 'range';
    }
    const r = el.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    const inView = x >= 0 && y >= 0 && x < innerWidth && y < innerHeight;
    // Something drawn over the control's middle (a window, a loading card) takes the tap.
    if (inView) {
      const hit = document.elementFromPoint(x, y);
      if (!hit || !(hit === el || el.contains(hit))) continue;
    } else if (topModal && !topModal.contains(el)) {
      continue;
    }
    controls.push({
      name,
      nth,
      kind,
      x,
      y,
      inView,
      min: kind === 'range' ? Number(el.min || 0) : null,
      max: kind === 'range' ? Number(el.max || 100) : null,
      step: kind === 'range' ? Number(el.step) || 1 : null,
    });
  }
  const scene = app.querySelector(':scope > .scene')?.getAttribute('data-name') ?? null;
  const windows = [];
  for (const el of app.querySelectorAll('[role="dialog"], [role="alertdialog"], [role="progressbar"], [aria-modal="true"]')) {
    if (el.getClientRects().length > 0) windows.push(el.getAttribute('data-name') || el.getAttribute('role'));
  }
  return { controls, ready: scene !== null, scene, windows };
}

/**
 * Waits until the app has taken the last action in: at least two animation frames, then until
 * a frame passes without a change to the page and no window is still sliding in (at most 60
 * frames, as a loading bar moves on every frame and a spinner never stops). Then reports the
 * crash notice and stray markup.
 */
function settleAndCheck() {
  return new Promise((resolve) => {
    const app = document.getElementById('app');
    let changed = false;
    const observer = new MutationObserver(() => (changed = true));
    if (app) observer.observe(app, { subtree: true, childList: true, attributes: true, characterData: true });
    let frames = 0;
    const onFrame = () => {
      frames += 1;
      const moving = document
        .getAnimations()
        .some((a) => a.playState === 'running' && a.effect?.getComputedTiming().iterations !== Infinity);
      const quiet = !changed && !moving;
      changed = false;
      if (frames < 2 || (!quiet && frames < 60)) {
        requestAnimationFrame(onFrame);
        return;
      }
      observer.disconnect();
      const crash = document.getElementById('crash');
      resolve({
        ready: !!document.querySelector('#app > .scene') && !document.getElementById('splash'),
        crash: !!crash && !crash.hidden,
        strayMarkup: document.querySelectorAll('#app img[src="x"], #app [onerror]').length,
      });
    };
    requestAnimationFrame(onFrame);
  });
}

/** Scrolls a control into view and returns its middle, or null if it is gone. */
function bringIntoView({ sel, nth }) {
  const el = document.querySelectorAll(sel)[nth];
  if (!el) return null;
  el.scrollIntoView({ block: 'center', inline: 'center' });
  const r = el.getBoundingClientRect();
  const x = r.left + r.width / 2;
  const y = r.top + r.height / 2;
  const hit = document.elementFromPoint(x, y);
  return { x, y, covered: !hit || !(hit === el || el.contains(hit)) };
}

/** Sets a field's value exactly as given (a lone surrogate too) and fires input and change. */
function setFieldValue({ sel, nth, value }) {
  const el = document.querySelectorAll(sel)[nth];
  if (!el) return false;
  el.focus();
  el.value = value;
  el.dispatchEvent(new Event('input', { bubbles: true }));
  el.dispatchEvent(new Event('change', { bubbles: true }));
  return true;
}

// ---- the run ----

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** The page stopped answering: the run cannot go on. */
class HangError extends Error {}

/** Rejects with a hang message if `promise` takes longer than the hang guard. */
function guarded(promise, what, ms = WAIT_MS) {
  let timer;
  return Promise.race([
    promise,
    new Promise((_, reject) => {
      timer = setTimeout(() => reject(new HangError(`${what} did not finish within ${ms / 1000} s`)), ms);
    }),
  ]).finally(() => clearTimeout(timer));
}

/** A short, printable form of a typed or chosen value. */
export function showValue(value) {
  if (value === undefined || value === null) return '';
  const text = String(value);
  // JSON shows a NUL or a lone surrogate as an escape, and emoji as they are.
  const escaped = JSON.stringify(text.length > 40 ? text.slice(0, 24) : text);
  return text.length > 40 ? `${escaped.slice(0, -1)}…" (${text.length} chars)` : escaped;
}

/** One line per action: index, kind, target data-name, value, and what happened. */
export function describeAction(a) {
  const parts = [`#${a.index}`];
  if (a.where) parts.push(`@${a.where}`);
  parts.push(a.kind);
  if (a.target !== undefined) parts.push(a.target === null ? '(no control)' : a.target);
  if (a.value !== undefined) parts.push(showValue(a.value));
  if (a.then !== undefined) parts.push(`then ${a.then === null ? '(no control)' : a.then}`);
  if (a.note) parts.push(`[${a.note}]`);
  return parts.join(' ');
}

/**
 * Plays one seed from the home screen on a fresh phone context and returns
 * { seed, language, actionsDone, problems, events, failure, screenshotFile, actions }.
 * `failure` is null for a clean run, else a message with the seed, the action index, the
 * last actions and the command that replays it.
 */
export async function runMonkey({
  seed,
  actions = 150,
  language = languageForSeed(seed),
  url,
  browser,
  headed = false,
}) {
  if (!url) throw new Error('runMonkey needs the app URL');
  const ownBrowser = !browser;
  if (ownBrowser) browser = await launchMonkeyBrowser({ headed });
  const rng = chooser(mulberry32(seed));
  const appUrl = new URL(url);
  const history = [];
  const events = [];
  const problems = [];
  let failedAt = null;
  let screenshotFile = null;
  let actionsDone = 0;

  const context = await browser.newContext({ ...PHONE });
  context.setDefaultTimeout(WAIT_MS);
  if (language === 'en') {
    // English from the first load; once the player switches language, their choice stays.
    await context.addInitScript(() => {
      try {
        if (localStorage.getItem('tdt:Language') === null) localStorage.setItem('tdt:Language', 'i:1');
      } catch {
        // a page without storage (about:blank)
      }
    });
  }
  const page = await context.newPage();
  const watch = watchPage(page, url);
  page.on('dialog', (dialog) => {
    watch.problems.push(`a browser dialog opened (${dialog.type()}): ${dialog.message()}`);
    dialog.dismiss().catch(() => {});
  });
  context.on('page', (other) => {
    if (other === page) return;
    events.push(`#${actionsDone}: the app opened another tab at ${other.url() || '(blank)'}; closed it`);
    other.close().catch(() => {});
  });

  const onAppPage = () => {
    try {
      const now = new URL(page.url());
      return now.origin === appUrl.origin && now.pathname === appUrl.pathname;
    } catch {
      return false;
    }
  };

  /** Waits until the app has drawn its first scene, or shows its crash notice. */
  const waitReady = () =>
    page.waitForFunction(
      () => {
        const crash = document.getElementById('crash');
        if (crash && !crash.hidden) return true;
        return !!document.querySelector('#app > .scene') && !document.getElementById('splash');
      },
      null,
      { timeout: WAIT_MS, polling: 'raf' },
    );

  /** Taps at a control's middle, scrolling it into view first if the page would. */
  const aimAt = async (control) => {
    if (control.inView) return { x: control.x, y: control.y };
    return guarded(
      page.evaluate(bringIntoView, { sel: selectorFor(control.name), nth: control.nth }),
      'scrolling a control into view',
    );
  };

  const probe = () => guarded(page.evaluate(probePage), 'reading the page');

  // Taps go more often to controls tapped less so far (a launch button among eight name
  // fields still gets its turn), and less to text fields, which typing covers.
  const tapped = new Map();
  const pickToTap = (controls) => {
    if (controls.length === 0) return null;
    const control = rng.pickWeighted(
      controls,
      (c) => (c.kind === 'text' ? 0.3 : 1) / Math.sqrt(1 + (tapped.get(c.name) ?? 0)),
    );
    tapped.set(control.name, (tapped.get(control.name) ?? 0) + 1);
    return control;
  };

  /** Taps a control where it shows; returns what to note ('gone', 'covered') or ''. */
  const tapControl = async (control) => {
    const at = await aimAt(control);
    if (!at) return 'gone';
    await page.touchscreen.tap(at.x, at.y);
    return at.covered ? 'covered' : '';
  };

  /** Performs one action; returns its record (kind, target, value, note). */
  const act = async (kind, state, index) => {
    const record = { index, kind, where: [state.scene, ...state.windows].filter(Boolean).join('/') };
    switch (kind) {
      case 'tap': {
        const control = pickToTap(state.controls);
        record.target = control?.name ?? null;
        if (control) record.note = (await tapControl(control)) || undefined;
        break;
      }
      case 'doubleTap': {
        const control = pickToTap(state.controls);
        record.target = control?.name ?? null;
        if (!control) break;
        const gap = rng.int(30, 40);
        record.value = `${gap} ms`;
        const at = await aimAt(control);
        if (!at) {
          record.note = 'gone';
          break;
        }
        if (at.covered) record.note = 'covered';
        // The second tap lands wherever the first one led, without waiting for the app.
        const first = page.touchscreen.tap(at.x, at.y);
        await sleep(gap);
        await first;
        await page.touchscreen.tap(at.x, at.y);
        break;
      }
      case 'tapDuringLoad': {
        const control = pickToTap(state.controls);
        record.target = control?.name ?? null;
        if (!control) break;
        const firstNote = await tapControl(control);
        // Straight away, on whatever the page shows now (a launch, a window opening).
        const now = await probe();
        const second = pickToTap(now.controls);
        record.then = second?.name ?? null;
        const secondNote = second ? await tapControl(second) : '';
        record.note = [firstNote, secondNote && `then ${secondNote}`].filter(Boolean).join(', ') || undefined;
        break;
      }
      case 'type': {
        const fields = state.controls.filter((c) => c.kind === 'text');
        const field = fields.length ? rng.pick(fields) : null;
        record.target = field?.name ?? null;
        if (!field) break;
        const value = rng.pick(HOSTILE_TEXTS);
        record.value = value;
        // Half the time through the keyboard path, half set exactly as given (a lone
        // surrogate only survives the second way).
        if (rng.random() < 0.5) {
          record.note = 'fill';
          await page
            .locator(selectorFor(field.name))
            .nth(field.nth)
            .fill(value, { timeout: 3000 })
            .catch(() => (record.note = 'fill missed'));
        } else {
          record.note = 'set';
          const done = await guarded(
            page.evaluate(setFieldValue, { sel: selectorFor(field.name), nth: field.nth, value }),
            'typing into a field',
          );
          if (!done) record.note = 'set missed';
        }
        break;
      }
      case 'slide': {
        const sliders = state.controls.filter((c) => c.kind === 'range');
        const slider = sliders.length ? rng.pick(sliders) : null;
        record.target = slider?.name ?? null;
        if (!slider) break;
        const steps = Math.max(0, Math.round((slider.max - slider.min) / slider.step));
        const value = slider.min + rng.int(0, steps) * slider.step;
        record.value = String(value);
        await page
          .locator(selectorFor(slider.name))
          .nth(slider.nth)
          .fill(String(value), { timeout: 3000 })
          .catch(() => (record.note = 'missed'));
        break;
      }
      case 'escape':
        await page.keyboard.press('Escape');
        break;
      case 'back':
        // A same-page back resolves at once; one that leaves may end on about:blank.
        await page.goBack({ timeout: 3000, waitUntil: 'commit' }).catch(() => {});
        break;
      case 'reload':
        await page.reload({ waitUntil: 'load' });
        break;
      default:
        throw new Error(`unknown action ${kind}`);
    }
    return record;
  };

  const lastActions = () => history.slice(-20).map((a) => `  ${describeAction(a)}`).join('\n');

  // The first scene the app shows is its home screen: any other scene is a game.
  let startScene = null;
  const isUp = (state) =>
    state !== null && state.scene !== null && (state.windows.length > 0 || state.scene !== startScene);

  /** After an action: lets the app take it in, then looks for damage. */
  const lookForDamage = async (kind, before, index) => {
    let check = null;
    if (onAppPage()) {
      try {
        check = await guarded(page.evaluate(settleAndCheck), 'waiting for the app to settle');
      } catch (e) {
        if (e instanceof HangError) throw e;
        // The page navigated while settling (a reload): look again once it is up.
      }
    }
    if (!onAppPage()) {
      const where = page.url();
      const up = isUp(before);
      const what = before?.windows.length > 0 ? `window ${before.windows.join(', ')}` : `scene ${before?.scene}`;
      if (up) {
        watch.problems.push(`the app left its page for ${where} while ${what} was up (after ${kind})`);
      } else {
        events.push(`#${index}: ${kind} left the app for ${where}; opened it again`);
      }
      await page.goto(url, { waitUntil: 'load' });
      check = null;
    }
    if (check === null || !check.ready) {
      try {
        await waitReady();
      } catch (e) {
        watch.problems.push(`the app did not come up within ${WAIT_MS / 1000} s (after ${kind}): ${String(e.message).split('\n')[0]}`);
        return;
      }
      check = await guarded(page.evaluate(settleAndCheck), 'waiting for the app to settle');
    }
    if (check.crash) watch.problems.push('the app shows its crash notice');
    if (check.strayMarkup) watch.problems.push(`typed markup became ${check.strayMarkup} element(s) in the page`);
  };

  let current = 0;
  try {
    await page.goto(url, { waitUntil: 'load' });
    await lookForDamage('opening the app', null, 0);
    if (watch.problems.length > 0) failedAt = 0;
    startScene = (await probe()).scene;
    for (let index = 1; index <= actions && failedAt === null; index++) {
      current = index;
      const seenProblems = watch.problems.length;
      const before = await probe();
      const kind = rng.weighted(applicableActions(before, isUp(before)));
      let record;
      try {
        record = await act(kind, before, index);
      } catch (e) {
        if (e instanceof HangError) throw e;
        // A navigation in the middle of an action (a reload, back out of the app) is part
        // of the game; anything else the page says is caught by the checks below.
        record = {
          index,
          kind,
          where: [before.scene, ...before.windows].filter(Boolean).join('/'),
          note: `interrupted: ${String(e.message).split('\n')[0]}`,
        };
      }
      history.push(record);
      actionsDone = index;

      await lookForDamage(kind, before, index);
      if (watch.problems.length > seenProblems) failedAt = index;
    }
  } catch (e) {
    watch.problems.push(e instanceof HangError ? `the page hung: ${e.message}` : `the run broke: ${e.stack || e}`);
    failedAt = current;
  } finally {
    if (!page.isClosed()) {
      screenshotFile = await screenshot(page, `monkey-seed-${seed}`).catch(() => null);
    }
    await context.close().catch(() => {});
    if (ownBrowser) await browser.close().catch(() => {});
  }

  problems.push(...watch.problems);
  let failure = null;
  if (problems.length > 0) {
    failure =
      `monkey seed ${seed} (${language === 'en' ? 'English' : 'French'}) failed ` +
      (failedAt === 0 ? `while opening the app:\n` : `at action ${failedAt ?? actionsDone} of ${actions}:\n`) +
      `  ${problems.join('\n  ')}\n` +
      `last actions:\n${lastActions()}\n` +
      `replay: node tools/monkey.mjs --seed ${seed} --actions ${actions}` +
      (language !== languageForSeed(seed) ? ` --language ${language}` : '');
  }
  return { seed, language, actionsDone, problems, events, failure, screenshotFile, actions: history };
}
