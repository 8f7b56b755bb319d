#!/usr/bin/env node
// Measures the built site and prints figures: payload sizes, start-up time, scene switches and
// the per-frame cost of the app on a phone-sized headless chromium. It never judges the numbers.
//
//   node tools/benchmark.mjs        (npm run bench)
//
// Writes the same figures to build/benchmarks.json. Every wait has a timeout that names what it
// was waiting for; the whole run is also capped (BENCH_LIMIT_MS, default 10 minutes).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { startServer } from './serve.mjs';
import { PHONE, REPO_ROOT, SITE_DIR, WAIT_MS, launchPhone, selectorFor } from '../tests/e2e/harness.js';

const RUNS = 7;
const TAPS = 30;
const IDLE_MS = 3000;
const LIMIT_MS = Number(process.env.BENCH_LIMIT_MS) || 600_000;
setTimeout(() => { console.error(`benchmark: gave up after ${LIMIT_MS} ms`); process.exit(1); }, LIMIT_MS).unref();

// ---- helpers -------------------------------------------------------------------------------
const median = (xs) => quantile(xs, 0.5);
function quantile(xs, q) {
  const s = [...xs].sort((a, b) => a - b);
  if (s.length === 0) return NaN;
  const i = (s.length - 1) * q, lo = Math.floor(i), hi = Math.ceil(i);
  return s[lo] + (s[hi] - s[lo]) * (i - lo);
}
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(2)} ms` : '-');
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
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

// ---- in-page probes (init script, runs before the app in every document) -------------------
// Times each rAF callback, notes the first time an element is shown, and stamps the click that
// starts a scene switch. Nothing here reaches into the app: it sees only the DOM and rAF.
function probe() {
  const b = (window.__bench = { frames: [], recording: false, clickSeen: false, marks: {} });
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((ts) => {
    const t0 = performance.now();
    try { cb(ts); } finally {
      if (b.recording) { b.frames.push({ ts, ms: performance.now() - t0, tap: b.clickSeen }); b.clickSeen = false; }
    }
  });
  addEventListener('click', () => { b.clickSeen = true; }, true);
  b.shown = (sel, needText) => {
    const el = document.querySelector(sel);
    if (!el || !el.checkVisibility()) return false;
    const r = el.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && (!needText || el.textContent.trim() !== '');
  };
  // Records marks[key] = performance.now() the first time `sel` is shown, checking on every DOM change.
  b.when = (key, sel, needText, armed = () => true) => {
    const check = () => {
      if (key in b.marks || !armed() || !b.shown(sel, needText)) return;
      b.marks[key] = performance.now();
      mo.disconnect();
    };
    const mo = new MutationObserver(check);
    mo.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    return check;
  };
  // A switch: stamp the click on `clickSel` (capture phase, before the app sees it), then `sel` shown.
  b.switch = (key, clickSel, sel, needText) => {
    delete b.marks[key + '.click']; delete b.marks[key];
    const check = b.when(key, sel, needText, () => key + '.click' in b.marks);
    addEventListener('click', (e) => {
      if (e.target.closest(clickSel)) { b.marks[key + '.click'] = performance.now(); check(); }
    }, { capture: true, once: true });
  };
  b.when('startup', '[data-name="ChooseGame5"]', false);
}

// ---- 1. payload ----------------------------------------------------------------------------
function payload() {
  const files = [];
  const walk = (dir) => {
    for (const ent of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, ent.name);
      if (ent.isDirectory()) walk(p);
      else { const buf = fs.readFileSync(p); files.push({ file: path.relative(SITE_DIR, p), bytes: buf.length, gzip: gzipSync(buf).length }); }
    }
  };
  walk(SITE_DIR);
  files.sort((a, b) => b.bytes - a.bytes);
  const group = (f) => (f.file === 'app.wasm' || f.file === 'app.js' ? f.file
    : f.file.endsWith('.css') ? 'css' : /\.(svg|png|jpe?g|webp|ico)$/.test(f.file) ? 'images' : 'other');
  const groups = {};
  for (const f of files) {
    const g = (groups[group(f)] ??= { bytes: 0, gzip: 0, files: 0 });
    g.bytes += f.bytes; g.gzip += f.gzip; g.files += 1;
  }
  groups.total = { bytes: files.reduce((s, f) => s + f.bytes, 0), gzip: files.reduce((s, f) => s + f.gzip, 0), files: files.length };
  table('Payload: every file of build/web/site', ['file', 'bytes', 'gzip'], files.map((f) => [f.file, f.bytes, f.gzip]));
  table('Payload by kind', ['kind', 'files', 'bytes', 'gzip'],
    Object.entries(groups).map(([k, g]) => [k, g.files, `${g.bytes} (${kb(g.bytes)})`, `${g.gzip} (${kb(g.gzip)})`]));
  return { files, groups };
}

// ---- 2. start-up ---------------------------------------------------------------------------
async function startup(browser, appUrl, blankUrl) {
  const once = async (url, app) => {
    const context = await browser.newContext({ ...PHONE });
    context.setDefaultTimeout(WAIT_MS);
    try {
      await context.addInitScript(probe);
      const page = await context.newPage();
      await step(`loading ${url}`, page.goto(url, { waitUntil: 'load' }));
      if (app) await step('waiting for the home tile ChooseGame5', page.waitForFunction(() => 'startup' in window.__bench.marks, null, { polling: 20 }));
      return await page.evaluate(() => {
        const nav = performance.getEntriesByType('navigation')[0];
        return { home: window.__bench.marks.startup ?? null, load: nav.loadEventEnd, dcl: nav.domContentLoadedEventEnd };
      });
    } finally { await context.close(); }
  };
  await once(appUrl, true); await once(blankUrl, false); // warm-up of the browser itself, not counted
  const app = [], blank = [];
  for (let i = 0; i < RUNS; i++) { app.push(await once(appUrl, true)); blank.push(await once(blankUrl, false)); }
  const r = {
    appHomeVisible: median(app.map((x) => x.home)), appLoadEvent: median(app.map((x) => x.load)),
    blankLoadEvent: median(blank.map((x) => x.load)), runs: { app, blank },
  };
  r.difference = r.appHomeVisible - r.blankLoadEvent;
  table(`Start-up: median of ${RUNS} fresh contexts, from navigation start`, ['', 'time'], [
    ['app: home tile ChooseGame5 visible', ms(r.appHomeVisible)], ['app: load event', ms(r.appLoadEvent)],
    ['blank page: load event', ms(r.blankLoadEvent)], ['difference (app visible - blank)', ms(r.difference)]]);
  return r;
}

// ---- 3. scene switches and 4. per-frame cost -----------------------------------------------
const sel = selectorFor;
const tapAndWait = async (page, key, clickName, name, needText) => {
  await page.evaluate(([k, c, s, t]) => window.__bench.switch(k, c, s, t), [key, sel(clickName), sel(name), needText]);
  await step(`tapping ${clickName}`, page.locator(sel(clickName)).tap());
  await step(`waiting for ${name} after ${clickName}`, page.waitForFunction((k) => k in window.__bench.marks, key, { polling: 20 }));
  return page.evaluate((k) => window.__bench.marks[k] - window.__bench.marks[k + '.click'], key);
};
async function openPlayersMenu(page) {
  await step('tapping ChooseGame5', page.locator(sel('ChooseGame5')).tap());
  await step('waiting for PlayersMenu', page.locator(sel('PlayersMenu')).waitFor({ state: 'visible' }));
}

async function sceneSwitches(page) {
  const launch = [], home = [];
  for (let i = 0; i < RUNS; i++) {
    await openPlayersMenu(page);
    launch.push(await tapAndWait(page, 'launch', 'Launch', 'textAdverbe', true));
    home.push(await tapAndWait(page, 'home', 'GoHome', 'ChooseGame5', false));
  }
  const r = { launchToGame: median(launch), goHomeToHome: median(home), runs: { launch, home } };
  table(`Scene switch: median of ${RUNS}, from the click to the scene shown`, ['', 'time'],
    [['Launch -> textAdverbe shown', ms(r.launchToGame)], ['GoHome -> ChooseGame5 shown', ms(r.goHomeToHome)]]);
  return r;
}

function frameStats(frames) {
  // Callbacks sharing a timestamp belong to one frame: add them up.
  const byTs = new Map();
  for (const f of frames) byTs.set(f.ts, (byTs.get(f.ts) ?? 0) + f.ms);
  const xs = [...byTs.values()];
  return { frames: xs.length, median: median(xs), p95: quantile(xs, 0.95), max: Math.max(...xs) };
}

async function perFrame(page) {
  await openPlayersMenu(page);
  await tapAndWait(page, 'launch', 'Launch', 'textAdverbe', true);
  const take = () => page.evaluate(() => { const b = window.__bench; const f = b.frames; b.frames = []; return f; });
  await page.evaluate(() => { const b = window.__bench; b.frames = []; b.recording = true; });
  await page.waitForTimeout(IDLE_MS);
  const idle = frameStats(await take());
  idle.perSecond = idle.frames / (IDLE_MS / 1000);
  const shown = () => page.evaluate((s) => [...document.querySelectorAll(s)].map((e) => e.textContent).join('|'),
    `${sel('textNamePlayer')}, ${sel('textAdverbe')}`);
  for (let i = 0; i < TAPS; i++) {
    const before = await shown();
    await step(`tap ${i + 1} on NextPlayer`, page.locator(sel('NextPlayer')).tap());
    await step(`waiting for the next player after tap ${i + 1}`, page.waitForFunction(
      ([s, prev]) => [...document.querySelectorAll(s)].map((e) => e.textContent).join('|') !== prev,
      [`${sel('textNamePlayer')}, ${sel('textAdverbe')}`, before], { polling: 20 }));
  }
  const tapFrames = await take();
  await page.evaluate(() => { window.__bench.recording = false; });
  await tapAndWait(page, 'home', 'GoHome', 'ChooseGame5', false);
  return { idle, tapPhase: frameStats(tapFrames), tapHandling: frameStats(tapFrames.filter((f) => f.tap)) };
}

function printFrames(label, r) {
  table(`Per-frame cost (${label}): ms of work per rAF callback (C++ step + DOM apply; timer steps 0.1 ms)`,
    ['frames', 'count', 'median', 'p95', 'max'], [
      [`idle ${IDLE_MS / 1000} s in the game (${r.idle.perSecond.toFixed(1)}/s)`, r.idle.frames, ms(r.idle.median), ms(r.idle.p95), ms(r.idle.max)],
      [`all, while tapping NextPlayer x${TAPS}`, r.tapPhase.frames, ms(r.tapPhase.median), ms(r.tapPhase.p95), ms(r.tapPhase.max)],
      ['  of which: the frame handling a tap', r.tapHandling.frames, ms(r.tapHandling.median), ms(r.tapHandling.p95), ms(r.tapHandling.max)]]);
}

// ---- main ----------------------------------------------------------------------------------
async function main() {
  if (!fs.existsSync(path.join(SITE_DIR, 'index.html'))) {
    console.log(`No site at ${SITE_DIR}: building it (scripts/build.sh web)`);
    const built = spawnSync(path.join(REPO_ROOT, 'scripts', 'build.sh'), ['web'], { cwd: REPO_ROOT, stdio: 'inherit' });
    if (built.status !== 0) throw new Error('benchmark: scripts/build.sh web failed');
  }
  const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tdt-bench-'));
  fs.writeFileSync(path.join(blankDir, 'blank.html'), '<!doctype html><html><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n');
  const servers = [];
  let browser;
  try {
    const result = { date: new Date().toISOString(), node: process.version, payload: payload() };
    const app = await startServer({ root: SITE_DIR, port: 0, host: '127.0.0.1' }); servers.push(app.server);
    const blank = await startServer({ root: blankDir, port: 0, host: '127.0.0.1' }); servers.push(blank.server);
    const launched = await launchPhone();
    browser = launched.browser;
    result.chromium = browser.version();
    console.log(`\nChromium ${result.chromium}, phone profile ${PHONE.viewport.width}x${PHONE.viewport.height}, touch`);
    result.startup = await startup(browser, app.url, `${blank.url}blank.html`);

    const { context } = launched;
    await context.addInitScript(probe);
    const page = await context.newPage();
    await step('loading the app', page.goto(app.url));
    await step('waiting for the home tile ChooseGame5', page.locator(sel('ChooseGame5')).waitFor({ state: 'visible' }));
    result.sceneSwitch = await sceneSwitches(page);
    result.frames = await perFrame(page);
    printFrames('normal CPU', result.frames);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    result.framesCpu4x = await perFrame(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    printFrames('4x slower CPU', result.framesCpu4x);

    const out = path.join(REPO_ROOT, 'build', 'benchmarks.json');
    fs.writeFileSync(out, JSON.stringify(result, null, 2) + '\n');
    console.log(`\nWrote ${path.relative(process.cwd(), out) || out}`);
  } finally {
    if (browser) await browser.close();
    for (const s of servers) { s.close(); s.closeAllConnections?.(); }
    fs.rmSync(blankDir, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e.message ?? e); process.exitCode = 1; });
