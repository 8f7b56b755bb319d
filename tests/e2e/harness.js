// Shared helpers for the browser tests (node:test + node:assert + playwright-core).
//
// The app steps at a fixed 60 frames per second from requestAnimationFrame and
// DOM changes show on the next frame, so every check here waits for a
// condition (Playwright auto-waiting or page.waitForFunction); none sleeps.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../tools/serve.mjs';

export const REPO_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE_DIR = path.resolve(REPO_ROOT, process.env.SITE_DIR || 'build/web/site');
export const SCREENSHOT_DIR = path.join(REPO_ROOT, 'build', 'screenshots');

/** Generous upper bound for one wait; it is a hang guard, not a speed check. */
export const WAIT_MS = Number(process.env.E2E_WAIT_MS) || 15_000;

/** Starts the static server in-process on a free loopback port. */
export async function startApp() {
  const index = path.join(SITE_DIR, 'index.html');
  if (!fs.existsSync(index)) {
    throw new Error(`No built site at ${SITE_DIR} (missing index.html). Build the web target first, or set SITE_DIR.`);
  }
  const { server, url } = await startServer({ root: SITE_DIR, port: 0, host: '127.0.0.1' });
  return {
    url,
    close: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        server.closeAllConnections?.();
      }),
  };
}

/** The executable `name` on PATH, or null. */
export function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // keep looking
    }
  }
  return null;
}

/** Debian's chromium: $CHROMIUM_PATH, else `chromium` on PATH, else /usr/bin/chromium. */
export function chromiumPath() {
  return process.env.CHROMIUM_PATH || findOnPath('chromium') || '/usr/bin/chromium';
}

export const PHONE = Object.freeze({
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/124.0.0.0 Mobile Safari/537.36',
  locale: 'fr-FR',
});

/** Launches headless chromium and a fresh phone-like context (empty storage). */
export async function launchPhone(contextOptions = {}) {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  try {
    const context = await browser.newContext({ ...PHONE, ...contextOptions });
    context.setDefaultTimeout(WAIT_MS);
    return { browser, context };
  } catch (e) {
    await browser.close();
    throw e;
  }
}

function isAllowedUrl(rawUrl, origin) {
  if (rawUrl.startsWith('data:') || rawUrl.startsWith('blob:')) return true;
  try {
    return new URL(rawUrl).origin === origin;
  } catch {
    return false;
  }
}

/**
 * Records console errors, uncaught page errors, crashes and every request
 * (from the page or its service worker) that leaves the app's origin.
 * Call assertClean() at the end of each test.
 */
export function watchPage(page, appUrl) {
  const origin = new URL(appUrl).origin;
  const problems = [];
  page.on('console', (msg) => {
    if (msg.type() === 'error') {
      const loc = msg.location();
      const where = loc && loc.url ? ` (${loc.url}:${loc.lineNumber})` : '';
      problems.push(`console error: ${msg.text()}${where}`);
    }
  });
  page.on('pageerror', (err) => problems.push(`page error: ${err && err.stack ? err.stack : err}`));
  page.on('crash', () => problems.push('page crashed'));
  page.context().on('request', (req) => {
    const u = req.url();
    if (!isAllowedUrl(u, origin)) problems.push(`off-origin request: ${req.method()} ${u}`);
  });
  return {
    problems,
    assertClean() {
      if (problems.length > 0) assert.fail(`page was not clean:\n  ${problems.join('\n  ')}`);
    },
  };
}

function cssString(value) {
  return String(value).replace(/\\/g, '\\\\').replace(/"/g, '\\"').replace(/\n/g, '\\a ');
}

/**
 * A route's URL test for one of the site's files, whatever its query (a game's files name the
 * page's build).
 */
export function siteFile(file) {
  return (url) => url.pathname.endsWith(`/${file}`);
}

/** Selector for the scene object named `name`. */
export function selectorFor(name) {
  return `[data-name="${cssString(name)}"]`;
}

/** Locator for the scene object named `name`. */
export function byName(page, name) {
  return page.locator(selectorFor(name));
}

/**
 * Taps the scene object as a person would: once it is visible and stable, and once it has
 * settled (a control that has just appeared, marked "settling", ignores taps for a moment so
 * that a double touch never acts on what the first touch revealed).
 */
export async function tap(page, name) {
  const target = byName(page, name);
  // Visible, stable and not covered by anything first: a window that closes meanwhile
  // uncovers the control, which then settles too.
  await target.tap({ trial: true });
  await target.evaluate(
    (element) =>
      new Promise((resolve) => {
        const settled = () => (element.closest('.settling') ? requestAnimationFrame(settled) : resolve());
        settled();
      }),
  );
  await target.tap();
}

/** textContent of the scene object (waits for it to exist). */
export async function textOf(page, name) {
  return (await byName(page, name).textContent()) ?? '';
}

/** Waits until the scene object is visible. */
export async function waitVisible(page, name) {
  await byName(page, name).waitFor({ state: 'visible' });
}

/** Waits until the scene object is hidden or absent. */
export async function waitHidden(page, name) {
  await byName(page, name).waitFor({ state: 'hidden' });
}

/**
 * Waits until the scene object's textContent satisfies `expected`, and returns it.
 *   string   -> exact match
 *   RegExp   -> test()
 *   function -> a predicate run in the page: (text, arg) => boolean; it must
 *               not close over test variables (pass them via `arg`).
 */
export async function waitForText(page, name, expected, arg = null, { timeout = WAIT_MS } = {}) {
  const selector = selectorFor(name);
  let mode;
  let payload;
  if (typeof expected === 'string') {
    mode = 'exact';
    payload = expected;
  } else if (expected instanceof RegExp) {
    mode = 'regexp';
    payload = [expected.source, expected.flags];
  } else if (typeof expected === 'function') {
    mode = 'function';
    payload = expected.toString();
  } else {
    throw new TypeError('waitForText: expected must be a string, RegExp or function');
  }
  if (mode === 'function') {
    // Playwright ships a page function by its source text; build one that
    // embeds the predicate's source and takes everything else as its argument.
    const pageFn = new Function('{ sel, arg }', `
      const el = document.querySelector(sel);
      if (!el) return false;
      const text = el.textContent ?? '';
      return (${payload})(text, arg) ? { text } : false;`);
    try {
      const handle = await page.waitForFunction(pageFn, { sel: selector, arg }, { timeout, polling: 'raf' });
      return (await handle.jsonValue()).text;
    } catch (e) {
      throw await waitError(page, name, `a text matching ${payload}`, e);
    }
  }
  try {
    const handle = await page.waitForFunction(
      ({ sel, mode: m, payload: p }) => {
        const el = document.querySelector(sel);
        if (!el) return false;
        const text = el.textContent ?? '';
        const ok = m === 'exact' ? text === p : new RegExp(p[0], p[1]).test(text);
        return ok ? { text } : false;
      },
      { sel: selector, mode, payload },
      { timeout, polling: 'raf' },
    );
    return (await handle.jsonValue()).text;
  } catch (e) {
    throw await waitError(page, name, mode === 'exact' ? JSON.stringify(payload) : String(expected), e);
  }
}

/** Waits until the text differs from `previous` and is not empty; returns it. */
export async function waitForTextChange(page, name, previous, options) {
  return waitForText(page, name, (text, prev) => text.trim() !== '' && text !== prev, previous, options);
}

/** Waits until an input's value equals `expected`. */
export async function waitForValue(page, name, expected, { timeout = WAIT_MS } = {}) {
  try {
    await page.waitForFunction(
      ({ sel, want }) => {
        const el = document.querySelector(sel);
        return !!el && el.value === want;
      },
      { sel: selectorFor(name), want: String(expected) },
      { timeout, polling: 'raf' },
    );
  } catch (e) {
    let seen = '(absent)';
    try {
      seen = JSON.stringify(await byName(page, name).inputValue({ timeout: 1000 }));
    } catch {
      // element missing
    }
    throw new Error(`"${name}": value never became ${JSON.stringify(String(expected))}; last seen ${seen}\n${e.message}`);
  }
}

async function waitError(page, name, wanted, cause) {
  let seen = '(absent)';
  try {
    const t = await page.evaluate((sel) => document.querySelector(sel)?.textContent ?? null, selectorFor(name));
    if (t !== null) seen = JSON.stringify(t);
  } catch {
    // page gone
  }
  return new Error(`"${name}": text never became ${wanted}; last seen ${seen}\n${cause.message}`);
}

/**
 * The window a player sees on top, judged by the page's look alone (the highest stacking order
 * of its shown dialogs, then the last in the page), or the page's body when none is open: a
 * handle the page checks take as the part of the screen that is in use.
 */
export function topWindow(page) {
  return page.evaluateHandle(() => {
    const shown = (el) => {
      if (el.getClientRects().length === 0) return false;
      const style = getComputedStyle(el);
      return style.visibility !== 'hidden' && Number(style.opacity) > 0;
    };
    const z = (el) => {
      let most = 0;
      for (let at = el; at; at = at.parentElement) most = Math.max(most, Number(getComputedStyle(at).zIndex) || 0);
      return most;
    };
    const windows = [...document.querySelectorAll('[role="dialog"]')].filter(shown);
    windows.sort((a, b) => z(a) - z(b) || (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
    return windows.at(-1) ?? document.body;
  });
}

/** Saves a screenshot to build/screenshots/<name>.png for humans to look at. */
export async function screenshot(page, name) {
  fs.mkdirSync(SCREENSHOT_DIR, { recursive: true });
  const safe = String(name).replace(/[^A-Za-z0-9._-]+/g, '_');
  const file = path.join(SCREENSHOT_DIR, `${safe}.png`);
  await page.screenshot({ path: file, fullPage: false });
  return file;
}

/** Stored by a returning user: the welcome window dismissed, the consent answered, every tutorial seen. */
export function returningUser() {
  const keys = [['tdt:FirstLaunch', 'i:1'], ['tdt:GDPR', 'i:1']];
  for (let game = 1; game <= 14; game++) keys.push([`tdt:Tutorial${game}`, 'i:1']);
  for (const [key, value] of keys) {
    try {
      if (localStorage.getItem(key) === null) localStorage.setItem(key, value);
    } catch {
      // storage refused: the test that refuses it dismisses nothing
    }
  }
}

/**
 * Runs `body({page, context, app, watch})` with a fresh server, browser and
 * phone context (empty storage), then tears everything down. The body must
 * end with watch.assertClean(). On failure a screenshot is saved as
 * build/screenshots/<name>-failure.png.
 */
export async function withPhone(name, body, { contextOptions, init, firstVisit = false } = {}) {
  const app = await startApp();
  let browser;
  let page;
  let watch;
  try {
    const launched = await launchPhone(contextOptions);
    browser = launched.browser;
    const { context } = launched;
    // Unless a test is about the first visit, the phone is a returning user's, so no welcome,
    // consent or tutorial window covers the screen.
    if (!firstVisit) await context.addInitScript(returningUser);
    if (init) await init(context);
    page = await context.newPage();
    watch = watchPage(page, app.url);
    await body({ page, context, app, watch });
  } catch (e) {
    if (page) await screenshot(page, `${name}-failure`).catch(() => {});
    // A timeout is often caused by an error the page logged: show those too.
    if (watch && watch.problems.length > 0 && e instanceof Error) {
      e.message += `\nmeanwhile the page reported:\n  ${watch.problems.join('\n  ')}`;
    }
    throw e;
  } finally {
    if (browser) await browser.close();
    await app.close();
  }
}
