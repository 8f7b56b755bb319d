#!/usr/bin/env node
// Measures what a player feels on a phone, and what the site weighs. It prints the figures with
// their targets beside them, for information: it never judges them and never fails on them.
//
//   node tools/benchmark.mjs [--site DIR] [--out FILE] [--markdown FILE] [--runs N] [--engines LIST]
//   (npm run bench)
//
//   --site DIR       the built site folder to measure (default build/web/site), so that two
//                    builds can be compared one after the other
//   --out FILE       where the figures go as JSON (default build/benchmarks.json)
//   --markdown FILE  where the table of every figure beside its target goes, ready for the
//                    README (default: beside the JSON, build/benchmarks.md)
//   --runs N         measured runs per figure (default 11, the median is reported)
//   --engines LIST   the engines visited side by side in each round: chromium, firefox, webkit
//                    (default all three; an engine not installed is left out), or none
//
// In one headless Chromium, in the phone profile of the browser tests, with the CPU slowed 4x,
// three pages served the same way: the app, the floor (a copy of the built site whose page has
// its scripts taken out: the first screen as markup, styles and pictures alone paint it) and a
// blank page. Each visited cold (a fresh profile) and repeat (a new tab in it: for the app once
// its service worker controls the site and holds its files; for the floor, served so that the
// browser may keep its files, every file from the browser's cache):
//   - the first screen painted: first contentful paint, largest contentful paint and the moment
//     the adjective game's tile is painted (Element Timing);
//   - the first tap on that tile right after the first paint (as the browser shows the first
//     frame, without waiting for the module), and once the page takes taps, from the tap to the
//     frame showing the players menu;
//   - Launch, from the tap to the frame in which the game's card has its text;
//   - the game's back control to the home screen, a second after the card (the players read it
//     first), and the language switch there and back;
//   - the longest task after the first paint in each phase: start-up, the first tap, Launch,
//     the scene change home and the language switch.
// In each round, Chromium (at its own speed), Firefox ESR and WebKitGTK each visit the app and the
// blank page the same way, cold and repeat, each at its own speed: only Chromium can slow its
// CPU (over CDP), so each engine's figures are read against its own blank page, and its
// module's take-over against Chromium's in the same round. The module's start-up comes from the
// page's own marks and measures ('tdt:' entries); the longest task, in engines without the Long
// Tasks API, from the longest gap between two animation frames.
// Then the bytes: the first load, the whole offline cache (the service worker's list) and the
// content lists. Last, one table of every figure beside its target.
//
// Nothing evaluates in the page while it starts: an init script (benchmark-observer.mjs)
// observes the page (paint, Element Timing, largest contentful paint, long tasks, mutations and
// frames) and reports every entry with console.log('bench:' + JSON), which is read here. Every
// wait has a timeout that names what it waited for; the whole run is capped too
// (BENCH_LIMIT_MS, default 20 minutes).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { startServer } from './serve.mjs';
import { START_STEPS as STEPS, observer } from './benchmark-observer.mjs';
import { PHONE, REPO_ROOT, WAIT_MS, launchPhone, returningUser } from '../tests/e2e/harness.js';
import { firefoxMissing, launchFirefox } from '../tests/e2e/firefox.js';
import { startWebKit, webkitMissing } from '../tests/e2e/webkit.js';

const CPU_SLOWDOWN = 4;
const QUIET_MS = 300; // start-up is over once the page has been up and silent this long
const IN_GAME_MS = 1000; // a visit stays this long in the game before its back control is tapped
const LIMIT_MS = Number(process.env.BENCH_LIMIT_MS) || 1_200_000;
setTimeout(() => { console.error(`benchmark: gave up after ${LIMIT_MS} ms`); process.exit(1); }, LIMIT_MS).unref();

// The targets, printed beside the figures for information only.
const TARGET = {
  coldRatio: 1.5, // first paint and tile painted, cold, at most this many times the blank page's
  floorRatio: 1.1, // the same, at most this many times the floor's (the page without its scripts)
  repeatRatio: 1.3, // first paint and tile painted on a repeat visit, against the blank page's
  earlyTapRatio: 3, // a tap right after the first paint answered within this many blank first paints
  launchMs: 50, // Launch to the card painted, CPU slowed 4x
  longTaskMs: 50, // no task after the first paint longer than this
  firstLoadGzip: 90_000, // HTML + CSS + JS + wasm of the first load, gzip, all fourteen games
  offlineRaw: 1_000_000, // everything the service worker keeps
};

// ---- arguments -----------------------------------------------------------------------------
function parseArgs(argv) {
  const opts = { site: null, out: null, markdown: null, runs: Number(process.env.BENCH_RUNS) || 11, engines: ENGINES };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => { if (i + 1 >= argv.length) throw new Error(`missing value for ${a}`); return argv[++i]; };
    if (a === '--site') opts.site = value();
    else if (a.startsWith('--site=')) opts.site = a.slice(7);
    else if (a === '--out') opts.out = value();
    else if (a.startsWith('--out=')) opts.out = a.slice(6);
    else if (a === '--markdown') opts.markdown = value();
    else if (a.startsWith('--markdown=')) opts.markdown = a.slice(11);
    else if (a === '--runs') opts.runs = Number(value());
    else if (a.startsWith('--runs=')) opts.runs = Number(a.slice(7));
    else if (a === '--engines') opts.engines = engineList(value());
    else if (a.startsWith('--engines=')) opts.engines = engineList(a.slice(10));
    else if (a === '--help' || a === '-h') opts.help = true;
    else throw new Error(`unexpected argument: ${a}`);
  }
  if (!Number.isInteger(opts.runs) || opts.runs < 1) throw new Error('--runs wants a whole number of at least 1');
  return opts;
}

const ENGINES = ['chromium', 'firefox', 'webkit'];
function engineList(text) {
  const list = text === 'none' ? [] : text.split(',').map((name) => name.trim().toLowerCase());
  const unknown = list.filter((name) => !ENGINES.includes(name));
  if (unknown.length) throw new Error(`--engines knows ${ENGINES.join(', ')} and none, not ${unknown.join(', ')}`);
  return list;
}

// ---- helpers -------------------------------------------------------------------------------
const median = (xs) => {
  const s = xs.filter(Number.isFinite).sort((a, b) => a - b);
  if (s.length === 0) return NaN;
  const m = (s.length - 1) / 2;
  return (s[Math.floor(m)] + s[Math.ceil(m)]) / 2;
};
// Lost answers are Infinity: longer than any answer, so a median over half lost is lost too.
const medianCountingLost = (xs) => {
  const s = xs.filter((x) => !Number.isNaN(x)).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  if (s.length === 0) return NaN;
  const m = (s.length - 1) / 2;
  return s[Math.floor(m)] === s[Math.ceil(m)] ? s[Math.floor(m)] : (s[Math.floor(m)] + s[Math.ceil(m)]) / 2;
};
const maxOf = (xs) => (xs.filter(Number.isFinite).length ? Math.max(...xs.filter(Number.isFinite)) : NaN);
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(1)} ms` : x === Infinity ? 'lost' : '-');
const times = (x) => (Number.isFinite(x) ? `${x.toFixed(2)}x` : x === Infinity ? 'lost' : '-');
// The browser reports only tasks over 50 ms: a longest task of 0 is none of those.
const task = (x) => (x === 0 ? 'none' : ms(x));
const kB = (n) => `${(n / 1000).toFixed(1)} kB`;
const bytes = (n) => `${n} (${kB(n)})`;
const within = (x, limit) => (Number.isFinite(x) || x === Infinity ? (x <= limit ? 'yes' : 'no') : '-');
const sleep = (t) => new Promise((resolve) => setTimeout(resolve, t));
function table(title, head, rows) {
  const all = [head, ...rows].map((r) => r.map(String));
  const w = head.map((_, c) => Math.max(...all.map((r) => r[c].length)));
  const line = (r) => r.map((v, c) => (c === 0 ? v.padEnd(w[c]) : v.padStart(w[c]))).join('  ');
  console.log(`\n${title}\n${line(all[0])}\n${w.map((n) => '-'.repeat(n)).join('  ')}`);
  for (const r of all.slice(1)) console.log(line(r));
}
function withTimeout(promise, what) {
  let timer;
  const late = new Promise((resolve, reject) => { timer = setTimeout(() => reject(new Error(`no ${what} within ${WAIT_MS} ms`)), WAIT_MS); });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}
async function step(what, promise) {
  try { return await promise; } catch (e) { throw new Error(`benchmark: timed out or failed while ${what}\n${e.message}`); }
}

const NAMES = {
  tile: 'ChooseGame5', menu: 'PlayersMenuWindow', launch: 'Launch', loading: 'loadingWindows', card: 'textAdverbe',
  home: 'GoHome', english: 'SetEnglish', french: 'SetFrench',
};
// The phases of a visit, each from its tap to the next one's; start-up runs from the first paint.
const PHASES = ['start-up', 'first tap', 'launch', 'scene change', 'language switch'];
const EARLY_TAP_WAIT_MS = 5000; // a tap right after the first paint not answered by then is lost

// ---- one page, read through its reports ------------------------------------------------------
// What every tab gives, whatever the engine: the observer's reports as they come (`got`), the
// first report of a kind or that passes a test, a wait for one, a tap at a point, a tap on a
// control once it stands still, a wait until the page has been silent a while, and close().
function reports(notes, engine) {
  const got = [];
  let lastAt = Date.now();
  let wake = () => {};
  const add = (m) => {
    if (m.kind === 'unsupported') notes.add(`${engine} does not report '${m.type}' entries`);
    got.push(m);
    lastAt = Date.now();
    wake();
  };
  const first = (kind) => got.find(typeof kind === 'function' ? kind : (m) => m.kind === kind);
  const waitFor = async (kind, what, timeout = WAIT_MS) => {
    const deadline = Date.now() + timeout;
    while (!first(kind)) {
      if (Date.now() > deadline) throw new Error(`benchmark: no report of ${what} within ${timeout} ms`);
      await new Promise((resolve) => { wake = resolve; setTimeout(resolve, 100); });
    }
    return first(kind);
  };
  const quiet = async () => {
    const deadline = Date.now() + 3000;
    while (Date.now() - lastAt < QUIET_MS && Date.now() < deadline) await sleep(50);
  };
  return { got, add, first, waitFor, quiet };
}

// Adds tapWhenStill to a tab that can tap at a point.
function withTaps(tab, notes) {
  // Taps the control `name` once the page has said where it stands still.
  tab.tapWhenStill = async (name) => {
    const at = await step(`waiting for ${name} to stand still`, tab.waitFor(`${name}At`, name));
    if (!at.inView) notes.add(`${name} is not wholly in view; tapped at its centre anyway`);
    await tab.tap(at.x, at.y);
  };
  return tab;
}

// A Chromium tab (Playwright, over CDP), with its CPU slowed `cpuSlowdown` times.
// With `watchFirstPaint`, `firstPaint` resolves as the browser shows the page's first frame.
// The page itself learns of its first paint only once start-up lets its main thread go (after
// the module has taken the screen over), so the frames are watched from outside: a tiny
// screencast of the compositor's frames, from the blank tab to the first frame that differs.
async function chromiumTab(context, url, notes, { watchFirstPaint = false, cpuSlowdown = CPU_SLOWDOWN } = {}) {
  const page = await context.newPage();
  const r = reports(notes, 'this Chromium');
  const requests = [];
  page.on('console', (msg) => {
    const text = msg.text();
    if (text.startsWith('bench:')) r.add(JSON.parse(text.slice(6)));
    else if (msg.type() === 'warning' || msg.type() === 'error') notes.add(`console ${msg.type()}: ${text}`);
  });
  page.on('pageerror', (err) => notes.add(`page error: ${err.message}`));
  page.on('request', (req) => requests.push(req.url()));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  let firstPaint = null;
  if (watchFirstPaint) {
    // The blank tab's frame comes first, before the navigation starts.
    let blank = null, blankShown;
    const blankSeen = new Promise((resolve) => { blankShown = resolve; });
    firstPaint = new Promise((resolve) => {
      cdp.on('Page.screencastFrame', (frame) => {
        if (blank === null || frame.data === blank) {
          blank ??= frame.data;
          blankShown();
          cdp.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
          return;
        }
        cdp.send('Page.stopScreencast').catch(() => {});
        resolve();
      });
    });
    await cdp.send('Page.startScreencast', { format: 'png', maxWidth: 39, maxHeight: 84 });
    await step('waiting for the blank tab\'s frame', withTimeout(blankSeen, 'a screencast frame'));
  }
  await step(`opening ${url}`, page.goto(url, { waitUntil: 'commit' }));
  return withTaps({
    ...r, page, requests, firstPaint,
    tap: (x, y) => page.touchscreen.tap(x, y),
    close: () => page.close(),
    offlineReady: () => offlineReady(page),
  }, notes);
}

// A Firefox tab (puppeteer over WebDriver BiDi) in the phone's viewport, touch included.
async function firefoxTab(context, url, notes) {
  const page = await context.newPage();
  const r = reports(notes, 'Firefox');
  const requests = [];
  page.on('console', (msg) => {
    const text = msg.text();
    if (text.startsWith('bench:')) r.add(JSON.parse(text.slice(6)));
    else if (msg.type() === 'error') notes.add(`Firefox console error: ${text}`);
  });
  page.on('pageerror', (err) => notes.add(`Firefox page error: ${err.message}`));
  page.on('request', (req) => requests.push(req.url()));
  await page.setViewport({ width: PHONE.viewport.width, height: PHONE.viewport.height, deviceScaleFactor: PHONE.deviceScaleFactor, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(returningUser);
  await page.evaluateOnNewDocument(observer, { ...NAMES, frameGaps: true });
  await step(`opening ${url} in Firefox`, page.goto(url, { waitUntil: 'domcontentloaded' }));
  return withTaps({
    ...r, page, requests,
    tap: (x, y) => page.touchscreen.tap(x, y),
    close: () => page.close(),
    async offlineReady() {
      await step('waiting for the service worker to control the page in Firefox', page.waitForFunction(
        () => navigator.serviceWorker.controller !== null, { timeout: 30_000, polling: 50 }));
      return page.evaluate(cachedFiles);
    },
  }, notes);
}

// Runs the script in the page at `url` as soon as the navigation there has begun (the session
// does not wait for pages to load).
async function whenThere(session, url, script, args = []) {
  const started = Date.now();
  while (!(await session.execute(`if (location.href !== arguments[0]) return false; ${script} return true;`, [url, ...args]).catch(() => false))) {
    if (Date.now() - started > WAIT_MS) throw new Error(`benchmark: WebKit never showed ${url}`);
    await sleep(5);
  }
}

// A WebKit tab (MiniBrowser over W3C WebDriver, which cannot run a script before the page's
// own): the observer starts as soon as the page is there, and its reports are collected every
// REPORTS_EVERY_MS. The commands to the session go one at a time.
const REPORTS_EVERY_MS = 50;
async function webkitTab(session, url, notes) {
  const r = reports(notes, 'WebKit');
  let queue = Promise.resolve();
  const inTurn = (command) => (queue = queue.then(command, command));
  await session.navigate(url);
  await whenThere(session, url, `(${observer})(arguments[1]);`, [{ ...NAMES, frameGaps: true, collect: true }]);
  let open = true;
  const collect = async () => {
    while (open) {
      const got = await inTurn(() => session.execute('return window.tdtBenchReports ? window.tdtBenchReports.splice(0) : [];'));
      got.forEach(r.add);
      await sleep(REPORTS_EVERY_MS);
    }
  };
  // A session closed under it (a visit that failed) ends the collecting quietly.
  const collecting = collect().catch((error) => { if (open) notes.add(`WebKit: reports lost: ${error.message}`); open = false; });
  return withTaps({
    ...r, session,
    tap: (x, y) => inTurn(() => session.clickAt(x, y)),
    async close() {
      open = false;
      await collecting;
    },
    async offlineReady() {
      return inTurn(() => session.executeAsync(`const done = arguments[0];
        const look = () => (navigator.serviceWorker.controller ? (${cachedFiles})().then(done) : setTimeout(look, 50));
        look();`));
    },
  }, notes);
}

// The paints of a page that is up, and before any tap.
function paints(got) {
  const lcps = got.filter((m) => m.kind === 'lcp');
  // An element is reported again when the module re-inserts it; its first paint is what counts.
  const firstPaint = {};
  for (const m of got) if (m.kind === 'element' && !(m.id in firstPaint)) firstPaint[m.id] = m.t;
  const { h1: heading, ...parts } = firstPaint;
  return {
    pageAnswered: got.find((m) => m.kind === 'navigation')?.responseStart ?? NaN,
    fcp: got.find((m) => m.kind === 'paint' && m.name === 'first-contentful-paint')?.t ?? NaN,
    lcp: lcps.length ? lcps[lcps.length - 1].t : NaN,
    lcpOf: lcps.length ? lcps[lcps.length - 1].of : null,
    // The tile is painted once its last part is (picture, title, line).
    tile: Object.keys(parts).length ? Math.max(...Object.values(parts)) : NaN,
    tileParts: parts,
    heading: heading ?? NaN,
  };
}

// The long tasks of a visit, each with its phase and what it spent its time in.
function longTasksOf(got, firstPaint, taps, end) {
  const tasks = got.filter((m) => m.kind === 'longtask' && m.start + m.duration > firstPaint && m.start < end);
  const phase = (t) => PHASES[taps.filter((tap) => t.start >= tap).length];
  // The script that took most of a long task, from the long animation frame holding it.
  const frames = got.filter((m) => m.kind === 'frame');
  const overlap = (f, t) => Math.min(f.start + f.duration, t.start + t.duration) - Math.max(f.start, t.start);
  const spentIn = (t) => {
    const f = frames.reduce((a, x) => (overlap(x, t) > (a ? overlap(a, t) : 0) ? x : a), null);
    const top = f?.scripts.reduce((a, s) => (s.duration > (a?.duration ?? 0) ? s : a), null);
    return top && top.duration >= t.duration / 4 ? `script: ${top.what} (${top.file})` : 'rendering: style, layout and paint';
  };
  const longestOf = (list) => list.reduce((a, t) => (t.duration > (a?.duration ?? 0) ? t : a), null);
  const longest = longestOf(tasks);
  const byPhase = {};
  for (const name of PHASES) {
    const t = longestOf(tasks.filter((x) => phase(x) === name));
    byPhase[name] = { duration: t ? t.duration : 0, spentIn: t ? spentIn(t) : null };
  }
  return {
    longestTask: longest ? longest.duration : 0,
    longestTaskIn: longest ? phase(longest) : null,
    longestTaskByPhase: byPhase,
    longTasks: tasks.map((t) => ({ start: t.start, duration: t.duration, in: phase(t), spentIn: spentIn(t) })),
  };
}

// The module's start-up from its own marks and measures: when it was instantiated, when it had
// taken the page over (for a build without the marks, when the observer saw the page claimed)
// and each step (START_STEPS).
function startUpOf(got) {
  const timing = (name) => got.find((m) => m.kind === 'timing' && m.name === name);
  const claimed = got.find((m) => m.kind === 'claimed');
  return {
    instantiated: timing('instantiated')?.start ?? NaN,
    tookOver: timing('took-over')?.start ?? claimed?.t ?? NaN,
    steps: Object.fromEntries(STEPS.map((name) => [name, timing(name) ? { start: timing(name).start, duration: timing(name).duration } : null])),
  };
}

// The longest gap between two frames in each phase, for a page whose observer reported frame
// gaps (those over two frames): a task over 50 ms holds a frame back longer than 50 ms and a frame.
const FRAME_MS = 1000 / 60;
function frameGapsOf(got, firstPaint, taps, end) {
  if (!got.some((m) => m.kind === 'frames')) return {};
  const phase = (g) => PHASES[taps.filter((tap) => g.start >= tap).length];
  const gaps = got.filter((m) => m.kind === 'gap' && m.start + m.duration > firstPaint && m.start < end);
  const byPhase = Object.fromEntries(PHASES.map((name) => [name, Math.max(0, ...gaps.filter((g) => phase(g) === name).map((g) => g.duration))]));
  return { longestGap: Math.max(0, ...gaps.map((g) => g.duration)), longestGapByPhase: byPhase };
}

// One visit of the app: start-up, the first tap on the tile once the page takes taps, Launch to
// the card, the game's back control to the home screen, the language switch there and back.
async function appVisit(profile, url, notes) {
  const p = await profile.open(url);
  const up = await step('waiting for the home screen to be up', p.waitFor('up', 'the home screen up'));
  await p.quiet();
  const start = paints(p.got);
  const requestsAtUp = [...(p.requests ?? [])];
  if (!up.tap.inView) notes.add(`${NAMES.tile} is not wholly in view; tapped at its centre anyway`);
  await p.tap(up.tap.x, up.tap.y);
  const answered = async (key, what) => step(`waiting for ${what}`, p.waitFor(key, what));
  const menu = await answered('menu', `${NAMES.menu} after tapping ${NAMES.tile}`);
  await p.tapWhenStill(NAMES.launch);
  const card = await answered('card', `${NAMES.card} to have text after tapping ${NAMES.launch}`);
  // The players read their card before anyone goes home: a second in the game, whose tasks
  // (the home screen built again out of sight among them) count in the launch's phase.
  await sleep(IN_GAME_MS);
  await p.tapWhenStill(NAMES.home);
  const home = await answered('home', `${NAMES.tile} after tapping ${NAMES.home}`);
  await p.tapWhenStill(NAMES.english);
  const english = await answered('english', `the home screen in English after tapping ${NAMES.english}`);
  await p.tapWhenStill(NAMES.french);
  const french = await answered('french', `the home screen in French after tapping ${NAMES.french}`);
  const settled = await answered('settled', 'the last long tasks to be reported');
  const taps = [menu.tap, card.tap, home.tap, english.tap];
  return {
    tab: p,
    ...start,
    ...startUpOf(p.got),
    upAt: up.t,
    firstTap: menu.frame - menu.tap,
    launch: card.frame - card.tap,
    launchToLoading: card.viaFrame === null ? NaN : card.viaFrame - card.tap,
    backHome: home.frame - home.tap,
    toEnglish: english.frame - english.tap,
    toFrench: french.frame - french.tap,
    ...longTasksOf(p.got, start.fcp, taps, settled.t),
    ...frameGapsOf(p.got, start.fcp, taps, settled.t),
    requestsAtUp,
  };
}

// A fresh visit of the app with a touch tap on the tile as soon as the browser shows the first
// frame, where the floor's tile stands (the same first screen), without waiting for the module
// or for the tile to settle: the time to the players menu.
const earlyTapVisit = (tileAt) => async (profile, url, notes) => {
  const p = await profile.open(url, { watchFirstPaint: true });
  await step('waiting for the first frame shown', p.firstPaint);
  await p.tap(tileAt.x, tileAt.y);
  let menu = null;
  try { menu = await p.waitFor('menu', NAMES.menu, EARLY_TAP_WAIT_MS); } catch { /* the tap was lost */ }
  const down = await step('waiting for the tap to reach the page', p.waitFor('firstDown', 'the tap'));
  const { t: fcp } = await step('waiting for the first contentful paint to be reported', p.waitFor(
    (m) => m.kind === 'paint' && m.name === 'first-contentful-paint', 'the first contentful paint'));
  if (!menu && down.on !== NAMES.tile) notes.add(`a tap right after the first paint landed on ${down.on ?? 'nothing named'}, not on ${NAMES.tile}`);
  return {
    tab: p,
    fcp,
    answered: menu !== null,
    // Lost taps count as the longest answers of all.
    tapToMenu: menu ? menu.frame - menu.tap : Infinity,
    tapAfterPaint: down.t - fcp,
  };
};

async function staticVisit(profile, url, notes, what) {
  const p = await profile.open(url);
  const up = await step(`waiting for ${what} to be up`, p.waitFor('up', `${what} up`));
  await p.quiet();
  return { tab: p, ...paints(p.got), tileAt: up.tile };
}

const strip = ({ tab, ...figures }) => figures;

// ---- profiles: a fresh one per run, whose tabs share its storage and service worker ----------
// Chromium, with its CPU slowed `cpuSlowdown` times; with `frameGaps` the observer reports
// frame gaps too, as in the other engines.
const chromiumProfile = (browser, notes, { cpuSlowdown = CPU_SLOWDOWN, frameGaps = false } = {}) => async () => {
  const context = await browser.newContext({ ...PHONE });
  context.setDefaultTimeout(WAIT_MS);
  await context.addInitScript(returningUser);
  await context.addInitScript(observer, { ...NAMES, frameGaps });
  return {
    open: (url, options) => chromiumTab(context, url, notes, { ...options, cpuSlowdown }),
    // A repeat visit comes some time after the last: its service worker has stopped, as
    // Chromium stops an idle one, and starts again for the page (or does not need to).
    async beforeRepeat(page) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('ServiceWorker.enable');
      await cdp.send('ServiceWorker.stopAllWorkers');
      await cdp.detach();
    },
    close: () => context.close(),
  };
};

const firefoxProfile = (browser, notes) => async () => {
  const context = await browser.createBrowserContext();
  return { open: (url) => firefoxTab(context, url, notes), close: () => context.close() };
};

// A WebKit session is a fresh private profile; its first tab is the session's own window, each
// later one a new tab that replaces it. The returning player's keys are stored from a page of
// the same origin before the first visit (the server's answer for a file it does not have).
const webkitProfile = (webkit, notes) => async () => {
  const session = await webkit.openSession({ pageLoadStrategy: 'none' });
  await session.setTimeouts({ script: 30_000 });
  await session.setWindowRect({ width: 412, height: 915 });
  let tabs = 0;
  return {
    async open(url) {
      if (tabs++ === 0) {
        const storage = new URL('tdt-benchmark-storage', url).href;
        await session.navigate(storage);
        await whenThere(session, storage, `(${returningUser})();`);
      } else {
        await session.replaceTab();
      }
      return webkitTab(session, url, notes);
    },
    close: () => session.close(),
  };
};

// The service worker's cache: how many files it holds (in the page).
async function cachedFiles() {
  let n = 0;
  for (const name of await caches.keys()) n += (await (await caches.open(name)).keys()).length;
  return n;
}

// Waits until the service worker controls the page and says how many files its cache holds.
async function offlineReady(page) {
  await step('waiting for the service worker to control the page', page.waitForFunction(
    () => navigator.serviceWorker.controller !== null, null, { timeout: 30_000, polling: 50 }));
  return page.evaluate(cachedFiles);
}

// A fresh profile: the cold visit, then, once the service worker controls the site and holds
// its files, a new tab: the repeat visit. `visit` is one of the visits above.
async function appRun(newProfile, url, notes, visit) {
  const profile = await newProfile();
  try {
    const cold = await visit(profile, url, notes);
    // The visit is measured: from here on evaluating in the page changes nothing measured.
    const cached = await cold.tab.offlineReady();
    if (profile.beforeRepeat) await profile.beforeRepeat(cold.tab.page);
    await cold.tab.close();
    const repeat = await visit(profile, url, notes);
    await repeat.tab.close();
    return { cold: strip(cold), repeat: { ...strip(repeat), cachedFiles: cached } };
  } finally { await profile.close(); }
}

// The blank page or the floor: a fresh profile, then a new tab in it. With `served`, the count
// of files its server has sent, each visit says how many it asked for.
async function staticRun(newProfile, url, notes, what, served = null) {
  const profile = await newProfile();
  try {
    const counted = async () => {
      const before = served?.files;
      const visit = await staticVisit(profile, url, notes, what);
      await visit.tab.close();
      return served ? { ...strip(visit), filesServed: served.files - before } : strip(visit);
    };
    const cold = await counted();
    const repeat = await counted();
    return { cold, repeat };
  } finally { await profile.close(); }
}

// Checks that the CPU slowdown holds in a page after its navigation: the same loop, timed at
// normal speed and slowed.
async function cpuCheck(browser, url) {
  const context = await browser.newContext({ ...PHONE });
  try {
    const timeLoop = async (rate) => {
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await page.goto(url);
      const t = await page.evaluate(() => {
        const best = [];
        for (let k = 0; k < 5; k++) {
          const t0 = performance.now();
          let x = 0;
          for (let i = 0; i < 3e6; i++) x += Math.sqrt(i);
          best.push(performance.now() - t0 + (x < 0 ? 1 : 0));
        }
        return Math.min(...best);
      });
      await page.close();
      return t;
    };
    const normal = await timeLoop(1);
    const slowed = await timeLoop(CPU_SLOWDOWN);
    return { normalMs: normal, slowedMs: slowed, ratio: slowed / normal };
  } finally { await context.close(); }
}

// ---- bytes ---------------------------------------------------------------------------------
const FIRST_LOAD = ['index.html', 'boot.js', 'app.css', 'app.js', 'app.wasm'];
const AUDIO = /\.(mp3|ogg|oga|opus|wav|m4a|aac|flac|weba)$/i;
function kindOf(file) {
  if (AUDIO.test(file)) return 'audio';
  if (file.startsWith('content/')) return 'content';
  if (/\.(svg|png|jpe?g|webp|avif|gif|ico)$/i.test(file)) return 'images';
  const ext = path.extname(file).slice(1).toLowerCase();
  return { html: 'html', css: 'css', js: 'js', wasm: 'wasm', webmanifest: 'manifest', json: 'manifest' }[ext] ?? 'other';
}
function sizes(siteDir) {
  const cache = new Map();
  const measure = (file) => {
    if (!cache.has(file)) {
      const buf = fs.readFileSync(path.join(siteDir, file));
      cache.set(file, { file, bytes: buf.length, gzip: gzipSync(buf, { level: 9 }).length });
    }
    return cache.get(file);
  };
  const sum = (list) => ({ files: list.length, bytes: list.reduce((s, f) => s + f.bytes, 0), gzip: list.reduce((s, f) => s + f.gzip, 0) });

  const firstLoad = FIRST_LOAD.map(measure);

  // The offline cache is what the service worker lists; its "./" is index.html once more.
  const sw = fs.readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const list = sw.match(/const FILES = \[([\s\S]*?)\];/);
  if (!list) throw new Error(`benchmark: no FILES list in ${path.join(siteDir, 'sw.js')}`);
  const listed = [...list[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);
  const offline = listed.map((entry) => {
    const file = entry === './' ? 'index.html' : entry.replace(/^\.\//, '');
    return { ...measure(file), entry, kind: kindOf(file) };
  });
  const byKind = {};
  for (const f of offline) (byKind[f.kind] ??= []).push(f);
  const kinds = Object.fromEntries(Object.entries(byKind).map(([k, fs_]) => [k, sum(fs_)]));
  kinds.audio ??= { files: 0, bytes: 0, gzip: 0 };

  const contentDir = path.join(siteDir, 'content');
  const contentFiles = fs.existsSync(contentDir) ? fs.readdirSync(contentDir).sort().map((f) => measure(`content/${f}`)) : [];
  const notListed = contentFiles.filter((f) => !offline.some((o) => o.file === f.file)).map((f) => f.file);

  return {
    firstLoad: { files: firstLoad, total: sum(firstLoad) },
    offline: { entries: offline, byKind: kinds, total: sum(offline.filter((f) => f.kind !== 'audio')), audio: kinds.audio },
    content: { files: contentFiles, total: sum(contentFiles), notKeptOffline: notListed },
  };
}

function printSizes(s) {
  table('First load (what the home screen needs; gzip level 9 per file)', ['file', 'bytes', 'gzip'],
    [...s.firstLoad.files.map((f) => [f.file, f.bytes, f.gzip]),
      ['total', bytes(s.firstLoad.total.bytes), bytes(s.firstLoad.total.gzip)],
      ['target', '', `<= ${kB(TARGET.firstLoadGzip)} gzip: ${within(s.firstLoad.total.gzip, TARGET.firstLoadGzip)}`]]);
  const order = ['html', 'css', 'js', 'wasm', 'images', 'content', 'manifest', 'other'];
  const kinds = Object.keys(s.offline.byKind).filter((k) => k !== 'audio').sort((a, b) => order.indexOf(a) - order.indexOf(b));
  table(`Offline cache (the ${s.offline.entries.length} entries the service worker keeps; "./" is index.html again)`,
    ['kind', 'files', 'bytes', 'gzip'],
    [...kinds.map((k) => [k, s.offline.byKind[k].files, bytes(s.offline.byKind[k].bytes), bytes(s.offline.byKind[k].gzip)]),
      ['total (audio aside)', s.offline.total.files, bytes(s.offline.total.bytes), bytes(s.offline.total.gzip)],
      ['audio (the app synthesises its sounds)', s.offline.audio.files, bytes(s.offline.audio.bytes), bytes(s.offline.audio.gzip)],
      ['target', '', `<= ${kB(TARGET.offlineRaw)}: ${within(s.offline.total.bytes, TARGET.offlineRaw)}`, '']]);
  table('Content lists (fetched when their game is launched)', ['file', 'bytes', 'gzip'],
    [...s.content.files.map((f) => [f.file, f.bytes, f.gzip]),
      [`total (${s.content.total.files} files)`, bytes(s.content.total.bytes), bytes(s.content.total.gzip)]]);
  if (s.content.notKeptOffline.length) console.log(`Not kept offline: ${s.content.notKeptOffline.join(', ')}`);
}

// ---- the floor -----------------------------------------------------------------------------
// A copy of the built site whose page has every <script> taken out: the first screen as the
// page's own markup, styles, pictures and policy paint it with nothing run (a <template> stays
// inert, as in the app). Returns how many scripts went.
function makeFloor(siteDir, dir) {
  fs.cpSync(siteDir, dir, { recursive: true, dereference: true });
  const index = path.join(dir, 'index.html');
  const script = /<script\b[\s\S]*?<\/script\s*>/gi;
  const html = fs.readFileSync(index, 'utf8');
  fs.writeFileSync(index, html.replace(script, ''));
  return (html.match(script) ?? []).length;
}

// The floor is served as the app is, except that the browser may keep its files: without a
// service worker, its repeat visit then reads every file from the browser's cache, as the
// app's repeat reads them from the service worker's. Counts the files asked for.
function keptByTheBrowser(server) {
  const [handle] = server.listeners('request');
  server.removeAllListeners('request');
  const served = { files: 0 };
  server.on('request', (req, res) => {
    served.files++;
    const writeHead = res.writeHead.bind(res);
    res.writeHead = (status, headers) => writeHead(status, { ...headers, 'Cache-Control': 'max-age=3600' });
    handle(req, res);
  });
  return served;
}

// ---- the figures beside their targets ------------------------------------------------------
// Each row: the figure, what was measured, its target and whether it is met. A longest task
// meets its target when every run does ("median only" when the median does and some run not).
function targetRows(s, bytes) {
  const c = s.cold, r = s.repeat;
  const ratio = (value, base, limit, what) => ({
    measured: `${ms(value)} = ${times(value / base)} ${what} (${ms(base)})`,
    target: `<= ${limit}x`, met: within(value / base, limit),
  });
  const early = (v) => {
    const lost = v.earlyTapLost ? `; lost in ${v.earlyTapLost} of ${s.runs}` : '';
    return {
      measured: `${ms(v.earlyTap)} = ${times(v.earlyTap / v.blankFcp)} blank first paint (${ms(v.blankFcp)}); tapped ${ms(v.earlyTapAfterPaint)} after the paint${lost}`,
      target: `<= ${TARGET.earlyTapRatio}x`, met: within(v.earlyTap / v.blankFcp, TARGET.earlyTapRatio),
    };
  };
  const longest = (name) => {
    const each = [c, r].map((v) => v.longestTaskByPhase[name]);
    const medians = each.every((e) => e.median <= TARGET.longTaskMs), worst = each.every((e) => e.worst <= TARGET.longTaskMs);
    return {
      measured: `cold ${task(each[0].median)} (max ${task(each[0].worst)}), repeat ${task(each[1].median)} (max ${task(each[1].worst)})`,
      target: `<= ${TARGET.longTaskMs} ms`, met: worst ? 'yes' : medians ? 'median only' : 'no',
    };
  };
  const reference = { target: '(reference)', met: '' };
  return [
    { figure: 'cold first paint, against the blank page', ...ratio(c.appFcp, c.blankFcp, TARGET.coldRatio, 'blank') },
    { figure: 'cold first paint, against the floor', ...ratio(c.appFcp, c.floorFcp, TARGET.floorRatio, 'floor') },
    { figure: `cold tile ${NAMES.tile} painted, against the blank page`, ...ratio(c.appTile, c.blankLcp, TARGET.coldRatio, 'blank') },
    { figure: `cold tile ${NAMES.tile} painted, against the floor`, ...ratio(c.appTile, c.floorTile, TARGET.floorRatio, 'floor') },
    { figure: 'repeat first paint, against the blank page', ...ratio(r.appFcp, r.blankFcp, TARGET.repeatRatio, 'blank') },
    { figure: `repeat tile ${NAMES.tile} painted, against the blank page`, ...ratio(r.appTile, r.blankLcp, TARGET.repeatRatio, 'blank') },
    { figure: 'repeat: the page\'s first byte, app (its service worker started afresh) and blank page',
      measured: `${ms(r.appAnswered)}, ${ms(r.blankAnswered)}`, ...reference },
    { figure: 'the floor, cold: first paint and tile painted, against the blank page',
      measured: `${ms(c.floorFcp)} = ${times(c.floorFcp / c.blankFcp)}, ${ms(c.floorTile)} = ${times(c.floorTile / c.blankLcp)}`, ...reference },
    { figure: `first tap right after the first paint, cold: ${NAMES.tile} -> ${NAMES.menu}`, ...early(c) },
    { figure: `first tap right after the first paint, repeat`, ...early(r) },
    { figure: 'first tap once the page takes taps', measured: `cold ${ms(c.firstTap)}, repeat ${ms(r.firstTap)}`, ...reference },
    { figure: `Launch -> ${NAMES.card} painted, cold`, measured: ms(c.launch), target: `<= ${TARGET.launchMs} ms`, met: within(c.launch, TARGET.launchMs) },
    { figure: `Launch -> ${NAMES.card} painted, repeat`, measured: ms(r.launch), target: `<= ${TARGET.launchMs} ms`, met: within(r.launch, TARGET.launchMs) },
    ...PHASES.map((name) => ({ figure: `longest task, ${name}, median (max)`, ...longest(name) })),
    { figure: 'first load (HTML, CSS, JS, wasm), gzip', measured: kB(bytes.firstLoad.total.gzip),
      target: `<= ${kB(TARGET.firstLoadGzip)}`, met: within(bytes.firstLoad.total.gzip, TARGET.firstLoadGzip) },
  ];
}

const TABLE_NOTE = 'A longest task of none: no task over 50 ms (the only ones the browser reports); ' +
  '"median only": the median run meets the target, some run does not.';

/** A markdown table's lines: the head, its rule and a line per row, each cell escaped. */
function markdownTable(head, rows) {
  const cell = (v) => String(v).replace(/\|/g, '\\|').replace(/<=/g, '≤').replace(/->/g, '→');
  return [`| ${head.map(cell).join(' | ')} |`, `|${head.map(() => '---').join('|')}|`, ...rows.map((row) => `| ${row.map(cell).join(' | ')} |`)];
}

function markdown(conditions, rows) {
  return [conditions, '', ...markdownTable(['figure', 'measured', 'target', 'met'], rows.map((row) => [row.figure, row.measured, row.target, row.met])),
    '', TABLE_NOTE, ''].join('\n');
}

// ---- the engines side by side ------------------------------------------------------------------
// Chromium (the browser of the phone figures, here at its own speed), Firefox ESR and WebKitGTK,
// each visiting the app and the blank page the same way. An engine that is not installed is
// left out with a note.
async function startEngines(names, chromium, notes) {
  const engines = [];
  try {
    for (const name of names) {
      if (name === 'chromium') {
        engines.push({ name: 'Chromium', version: chromium.version(), newProfile: chromiumProfile(chromium, notes, { cpuSlowdown: 1, frameGaps: true }), stop: async () => {} });
      } else if (name === 'firefox') {
        if (firefoxMissing) { notes.add(`Firefox left out: ${firefoxMissing}`); continue; }
        const firefox = await launchFirefox();
        engines.push({ name: 'Firefox', version: (await firefox.browser.version()).replace(/^firefox\//, ''), newProfile: firefoxProfile(firefox.browser, notes), stop: firefox.stop });
      } else if (name === 'webkit') {
        if (webkitMissing) { notes.add(`WebKit left out: ${webkitMissing}`); continue; }
        const webkit = await startWebKit();
        engines.push({ name: 'WebKit', version: null, newProfile: webkitProfile(webkit, notes), stop: webkit.stop });
        const probe = await webkit.openSession();
        engines[engines.length - 1].version = probe.capabilities.browserVersion;
        await probe.close();
      }
    }
    return engines;
  } catch (error) {
    for (const engine of engines) await engine.stop().catch(() => {});
    throw error;
  }
}

function engineSummaries(engineRuns) {
  const out = {};
  for (const [name, list] of Object.entries(engineRuns)) {
    const each = {};
    for (const visit of ['cold', 'repeat']) {
      const app = list.map((x) => x.app[visit]), blank = list.map((x) => x.blank[visit]);
      const of = (xs, key) => median(xs.map((x) => x[key]));
      const v = {
        appAnswered: of(app, 'pageAnswered'), blankAnswered: of(blank, 'pageAnswered'),
        appFcp: of(app, 'fcp'), blankFcp: of(blank, 'fcp'),
        instantiated: of(app, 'instantiated'), tookOver: of(app, 'tookOver'),
        firstTap: of(app, 'firstTap'), launch: of(app, 'launch'),
        steps: Object.fromEntries(STEPS.map((step) => [step, {
          start: median(app.map((x) => x.steps[step]?.start ?? NaN)),
          duration: median(app.map((x) => x.steps[step]?.duration ?? NaN)),
        }])),
        longestGapMedian: of(app, 'longestGap'),
        longestGapWorst: maxOf(app.map((x) => x.longestGap)),
        longestGapByPhase: Object.fromEntries(PHASES.map((phase) => [phase, {
          median: median(app.map((x) => x.longestGapByPhase?.[phase] ?? NaN)),
          worst: maxOf(app.map((x) => x.longestGapByPhase?.[phase] ?? NaN)),
        }])),
      };
      v.ratioFcp = v.appFcp / v.blankFcp;
      // The module's start-up itself: from instantiated to took over.
      v.moduleStart = v.tookOver - v.instantiated;
      each[visit] = v;
    }
    out[name] = each;
  }
  const reference = out.Chromium;
  for (const each of Object.values(out)) {
    for (const visit of ['cold', 'repeat']) each[visit].tookOverAgainstChromium = reference ? each[visit].tookOver / reference[visit].tookOver : NaN;
  }
  return out;
}

// A gap of none: no two frames further apart than two frames.
const gap = (x) => (x === 0 ? 'none' : ms(x));
const ENGINE_TARGET = { Firefox: 1.3, WebKit: 1.5 }; // module took over, at most this many times Chromium's

function engineRows(e) {
  const names = Object.keys(e);
  const row = (label, cell) => [label, ...names.map((name) => cell(e[name], name))];
  const rows = [];
  for (const visit of ['cold', 'repeat']) {
    rows.push(
      row(`${visit}: blank page, first contentful paint`, (x) => ms(x[visit].blankFcp)),
      row(`${visit}: the page's first byte, app / blank page`, (x) => `${ms(x[visit].appAnswered)} / ${ms(x[visit].blankAnswered)}`),
      row(`${visit}: app, first contentful paint (x blank, target ${visit === 'cold' ? TARGET.coldRatio : TARGET.repeatRatio}x)`, (x) => `${ms(x[visit].appFcp)} (${times(x[visit].ratioFcp)})`),
      row(`${visit}: WebAssembly instantiated`, (x) => ms(x[visit].instantiated)),
      row(`${visit}: module took over (x Chromium's)`, (x, name) => `${ms(x[visit].tookOver)} (${times(x[visit].tookOverAgainstChromium)}${ENGINE_TARGET[name] ? `, target ${ENGINE_TARGET[name]}x` : ''})`),
      row(`${visit}: instantiated -> took over`, (x) => ms(x[visit].moduleStart)),
    );
  }
  rows.push(...STEPS.map((step) => row(`  cold, step ${step}: duration (start)`, (x) => `${ms(x.cold.steps[step].duration)} (${ms(x.cold.steps[step].start)})`)));
  rows.push(
    row('first tap once the page takes taps, cold', (x) => ms(x.cold.firstTap)),
    row(`Launch -> ${NAMES.card} painted, cold / repeat (target ${TARGET.launchMs} ms)`, (x) => `${ms(x.cold.launch)} / ${ms(x.repeat.launch)}`),
    row(`longest frame gap after the first paint, median (worst) (target ${TARGET.longTaskMs} ms and a frame)`, (x) => `${gap(x.cold.longestGapMedian)} (${gap(x.cold.longestGapWorst)})`),
    ...PHASES.map((phase) => row(`  ${phase}: median (worst)`, (x) => `${gap(x.cold.longestGapByPhase[phase].median)} (${gap(x.cold.longestGapByPhase[phase].worst)})`)),
  );
  return { head: ['', ...names], rows };
}

const ENGINES_NOTE = 'Each engine at its own speed: only Chromium can slow its CPU (over CDP), so these figures are ' +
  'compared with the same engine\'s blank page, and the module\'s take-over with Chromium\'s in the same run. ' +
  `A frame gap: the longest time between two animation frames (those over ${(2 * FRAME_MS).toFixed(1)} ms are reported; none: no longer one), ` +
  'the one measure of a long task all three engines give; WebKit\'s observer starts while the page is read, so its gaps begin there.';

function engineMarkdown(e, runs) {
  const { head, rows } = engineRows(e);
  return ['', `The engines side by side (median of ${runs}):`, '', ...markdownTable(head, rows), '', ENGINES_NOTE, ''].join('\n');
}

function printEngines(e, runs) {
  const { head, rows } = engineRows(e);
  table(`The engines side by side (ms from navigation start; median of ${runs})`, head, rows);
  console.log(ENGINES_NOTE);
}

// ---- main ----------------------------------------------------------------------------------
async function main() {
  let opts;
  try { opts = parseArgs(process.argv.slice(2)); } catch (e) { console.error(`benchmark: ${e.message}`); process.exitCode = 2; return; }
  if (opts.help) { console.log('usage: node tools/benchmark.mjs [--site DIR] [--out FILE] [--markdown FILE] [--runs N] [--engines chromium,firefox,webkit|none]'); return; }
  const defaultSite = path.join(REPO_ROOT, 'build', 'web', 'site');
  const siteDir = path.resolve(opts.site ?? defaultSite);
  const out = path.resolve(opts.out ?? path.join(REPO_ROOT, 'build', 'benchmarks.json'));
  const outMarkdown = path.resolve(opts.markdown ?? out.replace(/(\.json)?$/, '.md'));
  if (!fs.existsSync(path.join(siteDir, 'index.html'))) {
    if (siteDir !== defaultSite) throw new Error(`benchmark: no built site at ${siteDir} (missing index.html)`);
    console.log(`No site at ${siteDir}: building it (scripts/build.sh web)`);
    const built = spawnSync(path.join(REPO_ROOT, 'scripts', 'build.sh'), ['web'], { cwd: REPO_ROOT, stdio: 'inherit' });
    if (built.status !== 0) throw new Error('benchmark: scripts/build.sh web failed');
  }
  const began = Date.now();
  const runs = opts.runs;
  const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tdt-bench-'));
  const blankDir = path.join(workDir, 'blank'), floorDir = path.join(workDir, 'floor');
  fs.mkdirSync(blankDir);
  fs.writeFileSync(path.join(blankDir, 'index.html'),
    '<!doctype html>\n<html lang="fr"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Blank</title></head>' +
    '<body><h1>Tour de table</h1></body></html>\n');
  const scriptsTakenOut = makeFloor(siteDir, floorDir);
  const servers = [];
  const stops = [];
  let browser;
  try {
    const result = { date: new Date().toISOString(), node: process.version, site: siteDir, runs, cpuSlowdown: CPU_SLOWDOWN, targets: TARGET };
    result.bytes = sizes(siteDir);

    const app = await startServer({ root: siteDir, port: 0, host: '127.0.0.1' }); servers.push(app.server);
    const blank = await startServer({ root: blankDir, port: 0, host: '127.0.0.1' }); servers.push(blank.server);
    const floor = await startServer({ root: floorDir, port: 0, host: '127.0.0.1' }); servers.push(floor.server);
    const floorServed = keptByTheBrowser(floor.server);
    const launched = await launchPhone();
    browser = launched.browser;
    await launched.context.close();
    result.chromium = browser.version();
    console.log(`Site ${path.relative(process.cwd(), siteDir) || siteDir}`);
    console.log(`Chromium ${result.chromium}, phone profile ${PHONE.viewport.width}x${PHONE.viewport.height} at ${PHONE.deviceScaleFactor}x, touch; CPU slowed ${CPU_SLOWDOWN}x; median of ${runs} runs`);
    const floorHow = `The floor is the built site with the ${scriptsTakenOut} scripts taken out of its page. ` +
      'Its repeat visit is a new tab in the same profile that reads every file from the browser\'s cache ' +
      '(the floor is served with max-age, having no service worker), as the app\'s repeat reads them from its service worker. ' +
      'In Chromium the app\'s service worker is stopped before its repeat visit, as it would be a while after the last one ' +
      '(Firefox and WebKit give no way to stop it: theirs may still run).';
    console.log(floorHow);

    result.cpuCheck = await cpuCheck(browser, blank.url);
    console.log(`CPU slowdown check: a fixed loop takes ${ms(result.cpuCheck.normalMs)} at normal speed, ${ms(result.cpuCheck.slowedMs)} slowed (${times(result.cpuCheck.ratio)})`);

    const notes = new Set();
    const engines = await startEngines(opts.engines, browser, notes);
    stops.push(...engines.map((e) => e.stop));
    if (engines.length) {
      result.engines = Object.fromEntries(engines.map((e) => [e.name, e.version]));
      console.log(`Side by side, each engine at its own speed (only Chromium can slow its CPU, over CDP): ${engines.map((e) => `${e.name} ${e.version}`).join(', ')}`);
    }
    const chromium4x = chromiumProfile(browser, notes);
    const round = async () => {
      const appRound = await appRun(chromium4x, app.url, notes, appVisit);
      const floorRound = await staticRun(chromium4x, floor.url, notes, 'the floor', floorServed);
      if (!floorRound.cold.tileAt) throw new Error(`benchmark: the floor shows no ${NAMES.tile} to tap`);
      const earlyRound = await appRun(chromium4x, app.url, notes, earlyTapVisit(floorRound.cold.tileAt));
      const blankRound = await staticRun(chromium4x, blank.url, notes, 'the blank page');
      const engineRounds = {};
      for (const engine of engines) {
        engineRounds[engine.name] = {
          app: await step(`visiting the app in ${engine.name}`, appRun(engine.newProfile, app.url, notes, appVisit)),
          blank: await step(`visiting the blank page in ${engine.name}`, staticRun(engine.newProfile, blank.url, notes, 'the blank page')),
        };
      }
      return { appRound, earlyRound, floorRound, blankRound, engineRounds };
    };
    // A first round warms the browsers themselves up; it is not counted.
    await round();
    const appRuns = [], earlyRuns = [], floorRuns = [], blankRuns = [];
    const engineRuns = Object.fromEntries(engines.map((e) => [e.name, []]));
    for (let i = 0; i < runs; i++) {
      const { appRound, earlyRound, floorRound, blankRound, engineRounds } = await round();
      appRuns.push(appRound); earlyRuns.push(earlyRound); floorRuns.push(floorRound); blankRuns.push(blankRound);
      for (const engine of engines) engineRuns[engine.name].push(engineRounds[engine.name]);
      process.stdout.write(process.stdout.isTTY ? `\rruns ${i + 1}/${runs}` : `${i === 0 ? 'runs' : ''} ${i + 1}`);
    }
    process.stdout.write('\n');
    const listed = result.bytes.offline.entries.length;
    const short = appRuns.filter((x) => x.repeat.cachedFiles < listed).length;
    if (short) notes.add(`in ${short} runs the offline cache held fewer than the ${listed} listed files when the repeat visit began`);
    const askedAgain = floorRuns.filter((x) => x.repeat.filesServed > 0).length;
    if (askedAgain) notes.add(`in ${askedAgain} runs the floor's repeat visit asked the server for files again`);

    const fig = (list, visit, key) => median(list.map((x) => x[visit][key]));
    const summary = { runs };
    for (const visit of ['cold', 'repeat']) {
      const s = {
        appAnswered: fig(appRuns, visit, 'pageAnswered'), blankAnswered: fig(blankRuns, visit, 'pageAnswered'),
        appFcp: fig(appRuns, visit, 'fcp'), appLcp: fig(appRuns, visit, 'lcp'), appTile: fig(appRuns, visit, 'tile'),
        blankFcp: fig(blankRuns, visit, 'fcp'), blankLcp: fig(blankRuns, visit, 'lcp'), blankHeading: fig(blankRuns, visit, 'heading'),
        floorFcp: fig(floorRuns, visit, 'fcp'), floorLcp: fig(floorRuns, visit, 'lcp'), floorTile: fig(floorRuns, visit, 'tile'),
        firstTap: fig(appRuns, visit, 'firstTap'), launch: fig(appRuns, visit, 'launch'),
        launchToLoading: fig(appRuns, visit, 'launchToLoading'),
        backHome: fig(appRuns, visit, 'backHome'), toEnglish: fig(appRuns, visit, 'toEnglish'), toFrench: fig(appRuns, visit, 'toFrench'),
        earlyTap: medianCountingLost(earlyRuns.map((x) => x[visit].tapToMenu)),
        earlyTapLost: earlyRuns.filter((x) => !x[visit].answered).length,
        earlyTapAfterPaint: fig(earlyRuns, visit, 'tapAfterPaint'),
        longestTaskMedian: fig(appRuns, visit, 'longestTask'),
        longestTaskWorst: maxOf(appRuns.map((x) => x[visit].longestTask)),
        runsWithLongTask: appRuns.filter((x) => x[visit].longestTask > TARGET.longTaskMs).length,
      };
      s.ratioFcp = s.appFcp / s.blankFcp;
      s.ratioLcp = s.appLcp / s.blankLcp;
      s.ratioTile = s.appTile / s.blankLcp;
      s.floorRatioFcp = s.appFcp / s.floorFcp;
      s.floorRatioTile = s.appTile / s.floorTile;
      s.earlyTapRatio = s.earlyTap / s.blankFcp;
      const lcpOf = {};
      for (const x of appRuns) lcpOf[x[visit].lcpOf] = (lcpOf[x[visit].lcpOf] ?? 0) + 1;
      s.appLcpElement = lcpOf;
      const worst = appRuns.map((x) => x[visit]).reduce((a, x) => (x.longestTask > (a?.longestTask ?? -1) ? x : a), null);
      s.longestTaskWorstIn = worst?.longestTaskIn ?? null;
      // Per phase: the median and the worst of each run's longest task there, and what it was most often.
      s.longestTaskByPhase = Object.fromEntries(PHASES.map((name) => {
        const each = appRuns.map((x) => x[visit].longestTaskByPhase[name]);
        const counts = {};
        for (const e of each) if (e.spentIn) counts[e.spentIn] = (counts[e.spentIn] ?? 0) + 1;
        const usual = Object.entries(counts).sort((a, b) => b[1] - a[1])[0];
        return [name, { median: median(each.map((e) => e.duration)), worst: maxOf(each.map((e) => e.duration)), usually: usual ? usual[0] : null }];
      }));
      summary[visit] = s;
    }
    result.summary = summary;
    result.runsDetail = { app: appRuns, earlyTap: earlyRuns, floor: floorRuns, blank: blankRuns };
    const c = summary.cold, r = summary.repeat;

    table(`Home screen painted (ms from navigation start; CPU slowed ${CPU_SLOWDOWN}x; median of ${runs})`,
      ['', 'cold', 'repeat'], [
        ['app: the page\'s first byte (the service worker\'s answer on a repeat visit)', ms(c.appAnswered), ms(r.appAnswered)],
        ['blank page: its first byte', ms(c.blankAnswered), ms(r.blankAnswered)],
        ['app: first contentful paint', ms(c.appFcp), ms(r.appFcp)],
        [`app: largest contentful paint`, ms(c.appLcp), ms(r.appLcp)],
        [`app: tile ${NAMES.tile} painted (Element Timing)`, ms(c.appTile), ms(r.appTile)],
        ['floor: first contentful paint', ms(c.floorFcp), ms(r.floorFcp)],
        [`floor: tile ${NAMES.tile} painted`, ms(c.floorTile), ms(r.floorTile)],
        ['blank page: first contentful paint', ms(c.blankFcp), ms(r.blankFcp)],
        ['blank page: largest contentful paint', ms(c.blankLcp), ms(r.blankLcp)],
        ['ratio app / blank: first contentful paint', times(c.ratioFcp), times(r.ratioFcp)],
        ['ratio app / blank: largest contentful paint', times(c.ratioLcp), times(r.ratioLcp)],
        ['ratio tile painted / blank page painted', times(c.ratioTile), times(r.ratioTile)],
        ['ratio app / floor: first contentful paint', times(c.floorRatioFcp), times(r.floorRatioFcp)],
        ['ratio app / floor: tile painted', times(c.floorRatioTile), times(r.floorRatioTile)],
        ['ratio floor / blank: first contentful paint', times(c.floorFcp / c.blankFcp), times(r.floorFcp / r.blankFcp)],
        ['ratio floor / blank: tile painted', times(c.floorTile / c.blankLcp), times(r.floorTile / r.blankLcp)],
      ]);
    console.log(`The app's largest contentful paint was: ${Object.entries(c.appLcpElement).map(([k, n]) => `${k} (${n} of ${runs})`).join(', ')}`);

    table(`Taps answered (ms from the tap's pointerdown to the frame that shows the answer; CPU slowed ${CPU_SLOWDOWN}x; median of ${runs})`,
      ['', 'cold', 'repeat'], [
        [`first tap right after the first paint: ${NAMES.tile} -> ${NAMES.menu} shown`, ms(c.earlyTap), ms(r.earlyTap)],
        ['  the same, in times the blank page\'s first paint', times(c.earlyTapRatio), times(r.earlyTapRatio)],
        ['  tapped this long after the first paint', ms(c.earlyTapAfterPaint), ms(r.earlyTapAfterPaint)],
        [`  lost (no ${NAMES.menu} within ${EARLY_TAP_WAIT_MS} ms)`, `${c.earlyTapLost} of ${runs}`, `${r.earlyTapLost} of ${runs}`],
        [`first tap once the page takes taps: ${NAMES.tile} -> ${NAMES.menu} shown`, ms(c.firstTap), ms(r.firstTap)],
        [`Launch -> ${NAMES.card} painted with its text`, ms(c.launch), ms(r.launch)],
        [`  of which: Launch -> ${NAMES.loading} shown`, ms(c.launchToLoading), ms(r.launchToLoading)],
        [`scene change: ${NAMES.home} -> ${NAMES.tile} shown`, ms(c.backHome), ms(r.backHome)],
        [`language switch: ${NAMES.english} -> the home screen in English`, ms(c.toEnglish), ms(r.toEnglish)],
        [`language switch: ${NAMES.french} -> the home screen in French`, ms(c.toFrench), ms(r.toFrench)],
      ]);

    table(`Longest task after the first paint, by phase (CPU slowed ${CPU_SLOWDOWN}x; none = no task over 50 ms)`,
      ['', 'cold', 'repeat'], [
        [`longest, median of ${runs} runs`, task(c.longestTaskMedian), task(r.longestTaskMedian)],
        [`longest, worst of ${runs} runs`, task(c.longestTaskWorst), task(r.longestTaskWorst)],
        ['runs with a task over 50 ms', `${c.runsWithLongTask} of ${runs}`, `${r.runsWithLongTask} of ${runs}`],
        ...PHASES.map((name) => [`  ${name}: median (worst)`,
          `${task(c.longestTaskByPhase[name].median)} (${task(c.longestTaskByPhase[name].worst)})`,
          `${task(r.longestTaskByPhase[name].median)} (${task(r.longestTaskByPhase[name].worst)})`]),
      ]);
    console.log('Phases: start-up from the first paint to the first tap, then each from its tap to the next: ' +
      `the first tap to Launch, Launch to ${NAMES.home}, ${NAMES.home} to ${NAMES.english}, and ${NAMES.english} and ${NAMES.french}.`);
    for (const name of PHASES) {
      const usually = c.longestTaskByPhase[name].usually ?? r.longestTaskByPhase[name].usually;
      if (usually) console.log(`The ${name}'s longest task was mostly: ${usually}`);
    }

    if (engines.length) {
      result.engineSummary = engineSummaries(engineRuns);
      result.engineRunsDetail = engineRuns;
      printEngines(result.engineSummary, runs);
    }

    printSizes(result.bytes);

    // What the cold start actually fetched before the home screen was up, beside the first load.
    const fetched = [...new Set(appRuns[0].cold.requestsAtUp.map((u) => new URL(u).pathname.replace(/^\//, '') || 'index.html'))];
    result.fetchedBeforeUp = fetched;
    const extra = fetched.filter((f) => !FIRST_LOAD.includes(f));
    console.log(`\nFetched by a cold start before the home screen was up: ${fetched.length} files` +
      (extra.length ? `; beyond the first load: ${extra.join(', ')}` : ''));
    if (notes.size) { console.log('\nThe pages said:'); for (const n of notes) console.log(`  ${n}`); }
    result.notes = [...notes];

    const rows = targetRows(summary, result.bytes);
    result.targetTable = rows;
    const conditions = `\`node tools/benchmark.mjs\`, Chromium ${result.chromium}, phone profile, CPU slowed ${CPU_SLOWDOWN}x, ` +
      `medians of ${runs} runs against a blank page and the floor (the first screen without its scripts), served the same way ` +
      `(${result.date.slice(0, 10)}). ${floorHow}`;
    table(`Every figure beside its target (median of ${runs} runs)`, ['figure', 'measured', 'target', 'met'],
      rows.map((row) => [row.figure, row.measured, row.target, row.met]));
    console.log(TABLE_NOTE);

    result.durationSeconds = (Date.now() - began) / 1000;
    fs.mkdirSync(path.dirname(out), { recursive: true });
    fs.writeFileSync(out, JSON.stringify(result, null, 2) + '\n');
    fs.mkdirSync(path.dirname(outMarkdown), { recursive: true });
    fs.writeFileSync(outMarkdown, markdown(conditions, rows) + (result.engineSummary ? engineMarkdown(result.engineSummary, runs) : ''));
    const shown = (f) => path.relative(process.cwd(), f) || f;
    console.log(`\nWrote ${shown(out)} and ${shown(outMarkdown)} in ${result.durationSeconds.toFixed(0)} s`);
  } finally {
    for (const stop of stops) await stop().catch(() => {});
    if (browser) await browser.close();
    for (const s of servers) { s.close(); s.closeAllConnections?.(); }
    fs.rmSync(workDir, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e.message ?? e); process.exitCode = 1; });
