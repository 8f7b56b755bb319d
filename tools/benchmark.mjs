#!/usr/bin/env node
// Measures what a player feels on a phone, and what the site weighs. It prints the figures with
// their targets beside them, for information: it never judges them and never fails on them.
//
//   node tools/benchmark.mjs [--site DIR] [--out FILE] [--runs N]     (npm run bench)
//
//   --site DIR   the built site folder to measure (default build/web/site), so that two builds
//                can be compared one after the other
//   --out FILE   where the figures go as JSON (default build/benchmarks.json)
//   --runs N     measured runs per figure (default 11, the median is reported)
//
// In one headless Chromium, in the phone profile of the browser tests, with the CPU slowed 4x:
//   - the home screen painted, cold (a fresh profile: no cache, no service worker) and repeat (a
//     new tab once the service worker controls the site and holds its files), beside a blank
//     page served the same way: first contentful paint, largest contentful paint and the
//     moment the adjective game's tile is painted (Element Timing);
//   - the first tap on that tile, from the tap to the frame showing the players menu;
//   - Launch, from the tap to the frame in which the game's card has its text;
//   - the longest task after the first paint, over start-up, the first tap and the launch.
// Then the bytes: the first load, the whole offline cache (the service worker's list) and the
// content lists.
//
// Nothing evaluates in the page while it starts: an init script observes the page (paint,
// Element Timing, largest contentful paint, long tasks, mutations and frames) and reports every
// entry with console.log('bench:' + JSON), which is read here. Every wait has a timeout that
// names what it waited for; the whole run is capped too (BENCH_LIMIT_MS, default 8 minutes).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { startServer } from './serve.mjs';
import { PHONE, REPO_ROOT, WAIT_MS, launchPhone, returningUser } from '../tests/e2e/harness.js';

const CPU_SLOWDOWN = 4;
const QUIET_MS = 300; // start-up is over once the page has been up and silent this long
const LIMIT_MS = Number(process.env.BENCH_LIMIT_MS) || 480_000;
setTimeout(() => { console.error(`benchmark: gave up after ${LIMIT_MS} ms`); process.exit(1); }, LIMIT_MS).unref();

// The targets, printed beside the figures for information only.
const TARGET = {
  coldRatio: 1.5, // home tile painted, cold, at most this many times the blank page's paint
  repeatRatio: 1.3, // the same for a repeat visit
  launchMs: 50, // Launch to the card painted, CPU slowed 4x
  longTaskMs: 50, // no task after the first paint longer than this
  firstLoadGzip: 100_000, // HTML + CSS + JS + wasm of the first load, gzip
  offlineRaw: 1_000_000, // everything the service worker keeps
};

// ---- arguments -----------------------------------------------------------------------------
function parseArgs(argv) {
  const opts = { site: null, out: null, runs: Number(process.env.BENCH_RUNS) || 11 };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => { if (i + 1 >= argv.length) throw new Error(`missing value for ${a}`); return argv[++i]; };
    if (a === '--site') opts.site = value();
    else if (a.startsWith('--site=')) opts.site = a.slice(7);
    else if (a === '--out') opts.out = value();
    else if (a.startsWith('--out=')) opts.out = a.slice(6);
    else if (a === '--runs') opts.runs = Number(value());
    else if (a.startsWith('--runs=')) opts.runs = Number(a.slice(7));
    else if (a === '--help' || a === '-h') opts.help = true;
    else throw new Error(`unexpected argument: ${a}`);
  }
  if (!Number.isInteger(opts.runs) || opts.runs < 1) throw new Error('--runs wants a whole number of at least 1');
  return opts;
}

// ---- helpers -------------------------------------------------------------------------------
const median = (xs) => {
  const s = xs.filter(Number.isFinite).sort((a, b) => a - b);
  if (s.length === 0) return NaN;
  const m = (s.length - 1) / 2;
  return (s[Math.floor(m)] + s[Math.ceil(m)]) / 2;
};
const maxOf = (xs) => (xs.filter(Number.isFinite).length ? Math.max(...xs.filter(Number.isFinite)) : NaN);
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(1)} ms` : '-');
const times = (x) => (Number.isFinite(x) ? `${x.toFixed(2)}x` : '-');
const kB = (n) => `${(n / 1000).toFixed(1)} kB`;
const bytes = (n) => `${n} (${kB(n)})`;
const within = (x, limit) => (Number.isFinite(x) ? (x <= limit ? 'yes' : 'no') : '-');
const sleep = (t) => new Promise((resolve) => setTimeout(resolve, t));
function table(title, head, rows) {
  const all = [head, ...rows].map((r) => r.map(String));
  const w = head.map((_, c) => Math.max(...all.map((r) => r[c].length)));
  const line = (r) => r.map((v, c) => (c === 0 ? v.padEnd(w[c]) : v.padStart(w[c]))).join('  ');
  console.log(`\n${title}\n${line(all[0])}\n${w.map((n) => '-'.repeat(n)).join('  ')}`);
  for (const r of all.slice(1)) console.log(line(r));
}
async function step(what, promise) {
  try { return await promise; } catch (e) { throw new Error(`benchmark: timed out or failed while ${what}\n${e.message}`); }
}

// ---- the in-page observer (an init script: it runs before anything else in every page) -----
// It only watches: it marks the adjective tile's parts (and the blank page's heading) with an
// elementtiming attribute as the parser inserts them, which is before anything can paint, so
// that Element Timing reports when they are painted. Everything it learns it reports through
// the console. Times are milliseconds from the start of the navigation, like every timestamp
// of the page (event timestamps and frame times included).
function observer(names) {
  if (window.top !== window) return;
  const send = (kind, data) => console.log('bench:' + JSON.stringify({ kind, ...data }));
  const sel = (name) => `[data-name="${name}"]`;
  const nameOf = (el) => (el && el.getAttribute ? el.getAttribute('data-name') || el.id || el.localName : null);

  // Element Timing for the tile and each of its parts; the blank page has its one heading.
  const marked = `${sel(names.tile)}, ${sel(names.tile)} *, h1`;
  const mark = (el) => { if (!el.hasAttribute('elementtiming')) el.setAttribute('elementtiming', nameOf(el)); };
  const marker = new MutationObserver((records) => {
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (node.nodeType !== 1) continue;
        if (node.matches(marked)) mark(node);
        node.querySelectorAll(marked).forEach(mark);
      }
    }
    checkUp();
  });
  // The module taking the page over removes each element's data-tdt.
  marker.observe(document, { childList: true, subtree: true, attributeFilter: ['data-tdt'] });

  const observe = (type, each) => {
    try {
      new PerformanceObserver((list) => list.getEntries().forEach(each)).observe({ type, buffered: true });
    } catch (error) {
      send('unsupported', { type });
    }
  };
  observe('paint', (e) => send('paint', { name: e.name, t: e.startTime }));
  observe('largest-contentful-paint', (e) => send('lcp', { t: e.startTime, size: e.size, of: nameOf(e.element) }));
  observe('element', (e) => send('element', { id: e.identifier, t: e.renderTime || e.loadTime }));
  observe('longtask', (e) => send('longtask', { start: e.startTime, duration: e.duration }));
  // Long animation frames say which script a long task spent its time in.
  observe('long-animation-frame', (e) => send('frame', {
    start: e.startTime, duration: e.duration,
    scripts: e.scripts.map((s) => ({ what: `${s.invoker} ${s.sourceFunctionName || ''}`.trim(), file: s.sourceURL.split('/').pop(), duration: s.duration })),
  }));

  const shown = (name, needText) => {
    const el = document.querySelector(sel(name));
    if (!el || !el.checkVisibility()) return null;
    const r = el.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0 || (needText && el.textContent.trim() === '')) return null;
    return r;
  };
  // Where to tap an element: its centre, once it stops moving (the players menu rises in) and
  // takes taps (a control that has just appeared is marked settling and ignores them).
  const whenStill = (name, then) => {
    let last = '', still = 0;
    const look = () => {
      const settling = document.querySelector(sel(name))?.closest('.settling');
      const r = settling ? null : shown(name, false);
      const key = r ? `${r.x},${r.y},${r.width},${r.height}` : '';
      still = r && key === last ? still + 1 : 0;
      last = key;
      if (still >= 2) then({ x: r.x + r.width / 2, y: r.y + r.height / 2, inView: r.bottom <= innerHeight && r.top >= 0 });
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  };

  // Up: the page has loaded and, for the app, the module has taken the home screen over (no
  // element keeps the page's data-tdt) and drawn its first frame.
  let loaded = false, up = false;
  addEventListener('load', () => { loaded = true; checkUp(); });
  function checkUp() {
    if (up || !loaded || document.querySelector('[data-tdt]')) return;
    const isApp = !!document.querySelector('meta[name="tdt-build"]');
    if (isApp && !shown(names.tile, false)) return;
    up = true;
    requestAnimationFrame(() => requestAnimationFrame((frame) => {
      marker.disconnect();
      if (!isApp) { send('up', { t: frame }); return; }
      whenStill(names.tile, (at) => send('up', { t: frame, tap: at }));
    }));
  }

  // A tap answered: from the timestamp of the tap's first event (pointerdown, as the finger
  // lands) on `from` to the frame that shows `to`. The change is seen by a MutationObserver in
  // the frame that makes it; the next frame's time is when that frame has been drawn.
  // `via`, if given, is a step on the way (the loading window), timed the same way.
  const answer = (key, from, to, needText, after, via) => {
    let down = null, viaFrame = null, viaSeen = false;
    addEventListener('pointerdown', (e) => {
      if (down !== null || !e.target.closest || !e.target.closest(sel(from))) return;
      down = e.timeStamp;
      const check = () => {
        if (via && !viaSeen && shown(via, false)) {
          viaSeen = true;
          requestAnimationFrame((frame) => { viaFrame = frame; });
        }
        if (!shown(to, needText)) return;
        mo.disconnect();
        const applied = performance.now();
        requestAnimationFrame((frame) => {
          send(key, { tap: down, applied, frame, viaFrame });
          if (after) after();
        });
      };
      const mo = new MutationObserver(check);
      mo.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    }, { capture: true, passive: true });
  };
  answer('menu', names.tile, names.menu, false, () => whenStill(names.launch, (at) => send('launchAt', at)));
  answer('card', names.launch, names.card, true, () => setTimeout(() => send('settled', {}), 200), names.loading);
}

const NAMES = { tile: 'ChooseGame5', menu: 'PlayersMenuWindow', launch: 'Launch', loading: 'loadingWindows', card: 'textAdverbe' };
const PHASES = ['start-up', 'first tap', 'launch'];

// ---- one page, read through its console -----------------------------------------------------
async function openPage(context, url, notes) {
  const page = await context.newPage();
  const got = [];
  let lastAt = Date.now();
  let wake = () => {};
  const requests = [];
  page.on('console', (msg) => {
    const text = msg.text();
    if (text.startsWith('bench:')) {
      const m = JSON.parse(text.slice(6));
      if (m.kind === 'unsupported') notes.add(`this Chromium does not report '${m.type}' entries`);
      got.push(m);
      lastAt = Date.now();
      wake();
    } else if (msg.type() === 'warning' || msg.type() === 'error') {
      notes.add(`console ${msg.type()}: ${text}`);
    }
  });
  page.on('pageerror', (err) => notes.add(`page error: ${err.message}`));
  page.on('request', (req) => requests.push(req.url()));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });

  const first = (kind) => got.find((m) => m.kind === kind);
  const waitFor = async (kind, what) => {
    const deadline = Date.now() + WAIT_MS;
    while (!first(kind)) {
      if (Date.now() > deadline) throw new Error(`benchmark: no report of ${what} within ${WAIT_MS} ms`);
      await new Promise((resolve) => { wake = resolve; setTimeout(resolve, 100); });
    }
    return first(kind);
  };
  const quiet = async () => {
    const deadline = Date.now() + 3000;
    while (Date.now() - lastAt < QUIET_MS && Date.now() < deadline) await sleep(50);
  };
  await step(`opening ${url}`, page.goto(url, { waitUntil: 'commit' }));
  return { page, got, first, waitFor, quiet, requests };
}

// The paints of a page that is up, and before any tap.
function paints(got) {
  const lcps = got.filter((m) => m.kind === 'lcp');
  // An element is reported again when the module re-inserts it; its first paint is what counts.
  const firstPaint = {};
  for (const m of got) if (m.kind === 'element' && !(m.id in firstPaint)) firstPaint[m.id] = m.t;
  const { h1: heading, ...parts } = firstPaint;
  return {
    fcp: got.find((m) => m.kind === 'paint' && m.name === 'first-contentful-paint')?.t ?? NaN,
    lcp: lcps.length ? lcps[lcps.length - 1].t : NaN,
    lcpOf: lcps.length ? lcps[lcps.length - 1].of : null,
    // The tile is painted once its last part is (picture, title, line).
    tile: Object.keys(parts).length ? Math.max(...Object.values(parts)) : NaN,
    tileParts: parts,
    heading: heading ?? NaN,
  };
}

// One visit of the app: start-up, the first tap on the tile, Launch to the card.
async function appVisit(context, url, notes) {
  const p = await openPage(context, url, notes);
  const up = await step('waiting for the home screen to be up', p.waitFor('up', 'the home screen up'));
  await p.quiet();
  const start = paints(p.got);
  const requestsAtUp = [...p.requests];
  if (!up.tap.inView) notes.add(`${NAMES.tile} is not wholly in view; tapped at its centre anyway`);
  await p.page.touchscreen.tap(up.tap.x, up.tap.y);
  const menu = await step(`waiting for ${NAMES.menu} after tapping ${NAMES.tile}`, p.waitFor('menu', NAMES.menu));
  const at = await step(`waiting for ${NAMES.launch} to stand still`, p.waitFor('launchAt', NAMES.launch));
  if (!at.inView) notes.add(`${NAMES.launch} is not wholly in view; tapped at its centre anyway`);
  await p.page.touchscreen.tap(at.x, at.y);
  const card = await step(`waiting for ${NAMES.card} to have text after tapping ${NAMES.launch}`, p.waitFor('card', NAMES.card));
  await step('waiting for the last long tasks to be reported', p.waitFor('settled', 'the end of the launch'));
  // Every task still running after the first paint, up to the frame showing the card.
  const tasks = p.got.filter((m) => m.kind === 'longtask' && m.start + m.duration > start.fcp && m.start < card.frame);
  const phase = (t) => (t.start < menu.tap ? 'start-up' : t.start < card.tap ? 'first tap' : 'launch');
  // The script that took most of a long task, from the long animation frame holding it.
  const frames = p.got.filter((m) => m.kind === 'frame');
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
    page: p.page,
    ...start,
    upAt: up.t,
    firstTap: menu.frame - menu.tap,
    launch: card.frame - card.tap,
    launchToLoading: card.viaFrame === null ? NaN : card.viaFrame - card.tap,
    longestTask: longest ? longest.duration : 0,
    longestTaskIn: longest ? phase(longest) : null,
    longestTaskByPhase: byPhase,
    longTasks: tasks.map((t) => ({ start: t.start, duration: t.duration, in: phase(t), spentIn: spentIn(t) })),
    requestsAtUp,
  };
}

async function blankVisit(context, url, notes) {
  const p = await openPage(context, url, notes);
  await step('waiting for the blank page to be up', p.waitFor('up', 'the blank page up'));
  await p.quiet();
  return { page: p.page, ...paints(p.got) };
}

const strip = ({ page, ...figures }) => figures;

// A fresh profile: the cold visit, then, once the service worker controls the site and holds
// its files, a new tab: the repeat visit.
async function appRun(browser, url, notes) {
  const context = await browser.newContext({ ...PHONE });
  context.setDefaultTimeout(WAIT_MS);
  try {
    await context.addInitScript(returningUser);
    await context.addInitScript(observer, NAMES);
    const cold = await appVisit(context, url, notes);
    // The page is up and measured: from here on evaluating in it changes nothing measured.
    await step('waiting for the service worker to control the page', cold.page.waitForFunction(
      () => navigator.serviceWorker.controller !== null, null, { timeout: 30_000, polling: 50 }));
    const cached = await cold.page.evaluate(async () => {
      let n = 0;
      for (const name of await caches.keys()) n += (await (await caches.open(name)).keys()).length;
      return n;
    });
    await cold.page.close();
    const repeat = await appVisit(context, url, notes);
    await repeat.page.close();
    return { cold: strip(cold), repeat: { ...strip(repeat), cachedFiles: cached } };
  } finally { await context.close(); }
}

async function blankRun(browser, url, notes) {
  const context = await browser.newContext({ ...PHONE });
  context.setDefaultTimeout(WAIT_MS);
  try {
    await context.addInitScript(returningUser);
    await context.addInitScript(observer, NAMES);
    const cold = await blankVisit(context, url, notes);
    await cold.page.close();
    const repeat = await blankVisit(context, url, notes);
    await repeat.page.close();
    return { cold: strip(cold), repeat: strip(repeat) };
  } finally { await context.close(); }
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

// ---- main ----------------------------------------------------------------------------------
async function main() {
  let opts;
  try { opts = parseArgs(process.argv.slice(2)); } catch (e) { console.error(`benchmark: ${e.message}`); process.exitCode = 2; return; }
  if (opts.help) { console.log('usage: node tools/benchmark.mjs [--site DIR] [--out FILE] [--runs N]'); return; }
  const defaultSite = path.join(REPO_ROOT, 'build', 'web', 'site');
  const siteDir = path.resolve(opts.site ?? defaultSite);
  const out = path.resolve(opts.out ?? path.join(REPO_ROOT, 'build', 'benchmarks.json'));
  if (!fs.existsSync(path.join(siteDir, 'index.html'))) {
    if (siteDir !== defaultSite) throw new Error(`benchmark: no built site at ${siteDir} (missing index.html)`);
    console.log(`No site at ${siteDir}: building it (scripts/build.sh web)`);
    const built = spawnSync(path.join(REPO_ROOT, 'scripts', 'build.sh'), ['web'], { cwd: REPO_ROOT, stdio: 'inherit' });
    if (built.status !== 0) throw new Error('benchmark: scripts/build.sh web failed');
  }
  const began = Date.now();
  const runs = opts.runs;
  const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tdt-bench-'));
  fs.writeFileSync(path.join(blankDir, 'index.html'),
    '<!doctype html>\n<html lang="fr"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Blank</title></head>' +
    '<body><h1>Tour de table</h1></body></html>\n');
  const servers = [];
  let browser;
  try {
    const result = { date: new Date().toISOString(), node: process.version, site: siteDir, runs, cpuSlowdown: CPU_SLOWDOWN, targets: TARGET };
    result.bytes = sizes(siteDir);

    const app = await startServer({ root: siteDir, port: 0, host: '127.0.0.1' }); servers.push(app.server);
    const blank = await startServer({ root: blankDir, port: 0, host: '127.0.0.1' }); servers.push(blank.server);
    const launched = await launchPhone();
    browser = launched.browser;
    await launched.context.close();
    result.chromium = browser.version();
    console.log(`Site ${path.relative(process.cwd(), siteDir) || siteDir}`);
    console.log(`Chromium ${result.chromium}, phone profile ${PHONE.viewport.width}x${PHONE.viewport.height} at ${PHONE.deviceScaleFactor}x, touch; CPU slowed ${CPU_SLOWDOWN}x; median of ${runs} runs`);

    result.cpuCheck = await cpuCheck(browser, blank.url);
    console.log(`CPU slowdown check: a fixed loop takes ${ms(result.cpuCheck.normalMs)} at normal speed, ${ms(result.cpuCheck.slowedMs)} slowed (${times(result.cpuCheck.ratio)})`);

    const notes = new Set();
    // A first round warms the browser itself up; it is not counted.
    await appRun(browser, app.url, notes);
    await blankRun(browser, blank.url, notes);
    const appRuns = [], blankRuns = [];
    for (let i = 0; i < runs; i++) {
      appRuns.push(await appRun(browser, app.url, notes));
      blankRuns.push(await blankRun(browser, blank.url, notes));
      process.stdout.write(process.stdout.isTTY ? `\rruns ${i + 1}/${runs}` : `${i === 0 ? 'runs' : ''} ${i + 1}`);
    }
    process.stdout.write('\n');
    const listed = result.bytes.offline.entries.length;
    const short = appRuns.filter((x) => x.repeat.cachedFiles < listed).length;
    if (short) notes.add(`in ${short} runs the offline cache held fewer than the ${listed} listed files when the repeat visit began`);

    const fig = (list, visit, key) => median(list.map((r) => r[visit][key]));
    const summary = {};
    for (const visit of ['cold', 'repeat']) {
      const s = {
        appFcp: fig(appRuns, visit, 'fcp'), appLcp: fig(appRuns, visit, 'lcp'), appTile: fig(appRuns, visit, 'tile'),
        blankFcp: fig(blankRuns, visit, 'fcp'), blankLcp: fig(blankRuns, visit, 'lcp'), blankHeading: fig(blankRuns, visit, 'heading'),
        firstTap: fig(appRuns, visit, 'firstTap'), launch: fig(appRuns, visit, 'launch'),
        launchToLoading: fig(appRuns, visit, 'launchToLoading'),
        longestTaskMedian: fig(appRuns, visit, 'longestTask'),
        longestTaskWorst: maxOf(appRuns.map((r) => r[visit].longestTask)),
        runsWithLongTask: appRuns.filter((r) => r[visit].longestTask > TARGET.longTaskMs).length,
      };
      s.ratioFcp = s.appFcp / s.blankFcp;
      s.ratioLcp = s.appLcp / s.blankLcp;
      s.ratioTile = s.appTile / s.blankLcp;
      const lcpOf = {};
      for (const r of appRuns) lcpOf[r[visit].lcpOf] = (lcpOf[r[visit].lcpOf] ?? 0) + 1;
      s.appLcpElement = lcpOf;
      const worst = appRuns.map((r) => r[visit]).reduce((a, r) => (r.longestTask > (a?.longestTask ?? -1) ? r : a), null);
      s.longestTaskWorstIn = worst?.longestTaskIn ?? null;
      // Per phase: the median of each run's longest task there, and what it was most often.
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
    result.runsDetail = { app: appRuns, blank: blankRuns };
    const c = summary.cold, r = summary.repeat;

    table(`Home screen painted (ms from navigation start; CPU slowed ${CPU_SLOWDOWN}x; median of ${runs})`,
      ['', 'cold', 'repeat', 'target'], [
        ['app: first contentful paint', ms(c.appFcp), ms(r.appFcp), ''],
        [`app: largest contentful paint`, ms(c.appLcp), ms(r.appLcp), ''],
        [`app: tile ${NAMES.tile} painted (Element Timing)`, ms(c.appTile), ms(r.appTile), ''],
        ['blank page: first contentful paint', ms(c.blankFcp), ms(r.blankFcp), ''],
        ['blank page: largest contentful paint', ms(c.blankLcp), ms(r.blankLcp), ''],
        ['ratio app / blank: first contentful paint', times(c.ratioFcp), times(r.ratioFcp), ''],
        ['ratio app / blank: largest contentful paint', times(c.ratioLcp), times(r.ratioLcp), ''],
        ['ratio tile painted / blank page painted', times(c.ratioTile), times(r.ratioTile),
          `cold <= ${TARGET.coldRatio}x: ${within(c.ratioTile, TARGET.coldRatio)}, repeat <= ${TARGET.repeatRatio}x: ${within(r.ratioTile, TARGET.repeatRatio)}`],
      ]);
    console.log(`The app's largest contentful paint was: ${Object.entries(c.appLcpElement).map(([k, n]) => `${k} (${n} of ${runs})`).join(', ')}`);

    table(`Taps answered (ms from the tap's pointerdown to the frame that shows the answer; CPU slowed ${CPU_SLOWDOWN}x; median of ${runs})`,
      ['', 'cold', 'repeat', 'target'], [
        [`first tap: ${NAMES.tile} -> ${NAMES.menu} shown`, ms(c.firstTap), ms(r.firstTap), ''],
        [`Launch -> ${NAMES.card} painted with its text`, ms(c.launch), ms(r.launch),
          `<= ${TARGET.launchMs} ms: cold ${within(c.launch, TARGET.launchMs)}, repeat ${within(r.launch, TARGET.launchMs)}`],
        [`  of which: Launch -> ${NAMES.loading} shown`, ms(c.launchToLoading), ms(r.launchToLoading), ''],
      ]);

    table(`Longest task after the first paint (start-up, first tap and launch; CPU slowed ${CPU_SLOWDOWN}x; 0 = none over 50 ms)`,
      ['', 'cold', 'repeat', 'target'], [
        [`longest, median of ${runs} runs`, ms(c.longestTaskMedian), ms(r.longestTaskMedian),
          `<= ${TARGET.longTaskMs} ms: cold ${within(c.longestTaskMedian, TARGET.longTaskMs)}, repeat ${within(r.longestTaskMedian, TARGET.longTaskMs)}`],
        [`longest, worst of ${runs} runs`, ms(c.longestTaskWorst), ms(r.longestTaskWorst), ''],
        ['runs with a task over 50 ms', `${c.runsWithLongTask} of ${runs}`, `${r.runsWithLongTask} of ${runs}`, ''],
        ...PHASES.map((name) => [`  longest in the ${name} (median)`, ms(c.longestTaskByPhase[name].median), ms(r.longestTaskByPhase[name].median), '']),
      ]);
    for (const name of PHASES) {
      const usually = c.longestTaskByPhase[name].usually ?? r.longestTaskByPhase[name].usually;
      if (usually) console.log(`The ${name}'s longest task was mostly: ${usually}`);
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

    result.durationSeconds = (Date.now() - began) / 1000;
    fs.mkdirSync(path.dirname(out), { recursive: true });
    fs.writeFileSync(out, JSON.stringify(result, null, 2) + '\n');
    console.log(`\nWrote ${path.relative(process.cwd(), out) || out} in ${result.durationSeconds.toFixed(0)} s`);
  } finally {
    if (browser) await browser.close();
    for (const s of servers) { s.close(); s.closeAllConnections?.(); }
    fs.rmSync(blankDir, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e.message ?? e); process.exitCode = 1; });
