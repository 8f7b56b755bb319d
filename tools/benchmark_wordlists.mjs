// Game 4 in the browser: how long the scene takes to read and bucket its word list. On the
// phone profile with the CPU slowed 4x, it times Launch to the first word painted for game 4
// and, as the baseline without a word list, Launch to the card painted for game 14, both with
// their files already fetched (the game chosen and its prefetch finished). The difference is
// what reading and bucketing the list costs in the module. Medians of 7 runs per language:
//
//   node tools/benchmark_wordlists.mjs [--site DIR]
import { chromium } from 'playwright-core';
import { startServer } from './serve.mjs';
import { PHONE, chromiumPath, returningUser } from '../tests/e2e/harness.js';

const site = process.argv.includes('--site') ? process.argv[process.argv.indexOf('--site') + 1] : 'build/web/site';
const RUNS = 7;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function launchToText(browser, url, { game, english, shown, files }) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(returningUser);
  await context.addInitScript((language) => localStorage.setItem('tdt:Language', `i:${language}`), english ? 1 : 0);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(url);
  await page.locator(`[data-name="ChooseGame${game}"]`).click();
  await page.locator('[data-name="PlayersMenuWindow"]').waitFor();
  // Every file of the game fetched before Launch, as when the names take a while to type.
  await page.waitForFunction(
    (names) => names.every((name) => performance.getEntriesByType('resource').some((e) => e.name.endsWith(name) && e.responseEnd > 0)),
    files,
  );
  const ms = await page.evaluate(
    (name) =>
      new Promise((resolve) => {
        const target = () => document.querySelector(`[data-name="${name}"]`);
        const before = target()?.textContent ?? '';
        const launch = document.querySelector('[data-name="Launch"]');
        const start = performance.now();
        const poll = () => {
          const text = target()?.textContent ?? '';
          if (text !== '' && text !== before) requestAnimationFrame(() => resolve(performance.now() - start));
          else requestAnimationFrame(poll);
        };
        launch.click();
        requestAnimationFrame(poll);
      }),
    shown,
  );
  await context.close();
  return ms;
}

const { server, url } = await startServer({ root: site, port: 0, host: '127.0.0.1' });
const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
try {
  for (const english of [false, true]) {
    const words = [];
    const baseline = [];
    for (let run = 0; run < RUNS; run++) {
      words.push(await launchToText(browser, url, { game: 4, english, shown: 'wordText1', files: ['Mots/liste_francais', 'Mots/liste_english'] }));
      baseline.push(await launchToText(browser, url, { game: 14, english, shown: 'textTOP', files: ['content/words_FR.txt', 'content/words_EN.txt'] }));
    }
    const [w, b] = [median(words), median(baseline)];
    console.log(`${english ? 'liste_english ' : 'liste_francais'}: Launch -> first word ${w.toFixed(1)} ms, ` +
      `game 14 Launch -> card ${b.toFixed(1)} ms, reading and bucketing about ${(w - b).toFixed(1)} ms (CPU 4x slower)`);
  }
} finally {
  await browser.close();
  server.close();
  server.closeAllConnections?.();
}
