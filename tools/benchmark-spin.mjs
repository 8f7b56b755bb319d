#!/usr/bin/env node
// Measures game 2's arrow on a phone: what each frame costs while the arrow spins, and whether
// the page lays anything out meanwhile. It prints the figures and never judges them.
//
//   node tools/benchmark-spin.mjs [--site DIR] [--spins N]
//
// In headless Chromium, in the browser tests' phone profile with the CPU slowed 4x, four
// players spin the arrow N times (default 5). Chromium's trace of each spin, from the tap to
// the frame in which the challenge window opens, gives every animation frame's callback (the
// engine's step and its drawing: the frame cost) and every layout, with what it laid out.

import path from 'node:path';
import { startServer } from './serve.mjs';
import { REPO_ROOT, launchPhone, returningUser, tap, waitVisible } from '../tests/e2e/harness.js';
import { launchFromHome } from '../tests/e2e/games.js';

const CPU_SLOWDOWN = 4;
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
const siteDir = path.resolve(REPO_ROOT, option('--site', 'build/web/site'));
const spins = Number(option('--spins', 5));

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};

const app = await startServer({ root: siteDir, port: 0, host: '127.0.0.1' });
const { browser, context } = await launchPhone();
try {
  await context.addInitScript(returningUser);
  const page = await context.newPage();
  await launchFromHome(page, app.url, { game: 2, english: false, names: ['Alice', 'Bob', 'Chloé', 'Dan'] });
  await waitVisible(page, 'StartRotation');
  // The game's tip comes up 2 s after the start and goes 8 s later: let it pass first.
  await waitVisible(page, 'popupConseil');
  await page.waitForFunction(() => document.querySelector('[data-name="popupConseil"]')?.hidden, null, { timeout: 20_000 });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });

  const frames = [];
  const layouts = [];
  for (let spin = 0; spin < spins; spin++) {
    await browser.startTracing(page, {
      categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.invalidationTracking'],
    });
    await tap(page, 'StartRotation');
    await waitVisible(page, 'panelGageWindow');
    const trace = JSON.parse((await browser.stopTracing()).toString('utf8'));
    const events = trace.traceEvents ?? trace;
    // The spin, with its wait, ends in the frame that opens the challenge window: the first
    // invalidation of the window's layout.
    const opening = events.find((e) => e.name === 'LayoutInvalidationTracking' && /window-shade/.test(e.args?.data?.nodeName ?? ''));
    const callbacks = events.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X' && e.dur > 0);
    const windowFrame = opening ? callbacks.filter((e) => e.ts <= opening.ts).at(-1) : null;
    const end = windowFrame ? windowFrame.ts : Infinity;
    for (const e of callbacks) if (e.ts < end) frames.push(e.dur / 1000);
    for (const e of events)
      if (e.name === 'Layout' && e.ph === 'X' && e.ts < end) {
        const roots = (e.args?.endData?.layoutRoots ?? []).map((r) => r.nodeName).join(', ') || 'unknown';
        layouts.push({ ms: e.dur / 1000, roots, objects: e.args?.beginData?.totalObjects ?? null });
      }
    await tap(page, 'buttonNo');
    await page.waitForFunction(() => document.querySelector('[data-name="panelGageWindow"]')?.hidden);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  }
  const worst = Math.max(...frames);
  console.log(`Chromium ${browser.version()}, CPU slowed ${CPU_SLOWDOWN}x, ${spins} spins, ${frames.length} frames`);
  console.log(`frame cost while spinning: p95 ${percentile(frames, 95).toFixed(2)} ms, worst ${worst.toFixed(2)} ms`);
  console.log(`layouts while spinning: ${layouts.length} (${(layouts.length / spins).toFixed(1)} a spin)`);
  const byRoot = new Map();
  for (const l of layouts) byRoot.set(l.roots, [...(byRoot.get(l.roots) ?? []), l]);
  for (const [roots, list] of byRoot) {
    const ms = list.map((l) => l.ms);
    console.log(`  rooted at ${roots}: ${list.length}, ${Math.max(...list.map((l) => l.objects ?? 0))} objects at most, p95 ${percentile(ms, 95).toFixed(2)} ms, worst ${Math.max(...ms).toFixed(2)} ms`);
  }
} finally {
  await browser.close();
  app.server.close();
}
