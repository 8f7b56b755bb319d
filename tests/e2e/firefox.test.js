// The play-through of engines.js in Firefox ESR (Debian's firefox-esr, headless), driven over
// WebDriver BiDi by puppeteer-core, with sound going to a null sink of the test's own.

import { test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { SCREENSHOT_DIR, startApp } from './harness.js';
import { pageWait, playThrough } from './engines.js';
import { firefoxMissing, launchFirefox } from './firefox.js';

/** The driver calls of engines.js over puppeteer's page, recording what the page reports. */
function firefoxDriver(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error && error.stack ? error.stack : error}`));
  page.on('requestfailed', (request) => problems.push(`failed load: ${request.url()} (${request.failure()?.errorText})`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`failed load: ${response.url()} (${response.status()})`);
  });
  const inPage = (source) => new Function('arg', `return (${source})(arg);`);
  return {
    goto: (url) => page.goto(url, { waitUntil: 'load' }),
    reload: () => page.reload({ waitUntil: 'load' }),
    evaluate: (fn, arg) => page.evaluate(inPage(String(fn)), arg ?? null),
    waitFor: (fn, arg) => page.evaluate(inPage(pageWait(fn)), arg ?? null),
    async click(selector) {
      const element = await page.$(selector);
      try {
        await element.click();
      } finally {
        await element.dispose();
      }
    },
    problems: async () => problems.splice(0),
    async screenshot(name) {
      fs.mkdirSync(SCREENSHOT_DIR, { recursive: true });
      await page.screenshot({ path: path.join(SCREENSHOT_DIR, `${name}.png`) });
    },
  };
}

test('Firefox ESR: the app played through, first visit to offline', { skip: firefoxMissing, timeout: 300_000 }, async (t) => {
  const app = await startApp();
  let firefox;
  try {
    firefox = await launchFirefox();
    const page = await firefox.browser.newPage();
    await page.setViewport({ width: 390, height: 844 });
    await playThrough(t, firefoxDriver(page), app, 'firefox');
  } finally {
    if (firefox) await firefox.stop();
    await app.close();
  }
});
