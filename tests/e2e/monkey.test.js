// The monkey in CI: a few fixed seeds of random play from the home screen (two of them
// starting in English), each on fresh storage. Any crash, error, request off the app's origin
// or exit from a game fails the test with the seed, the action and the last actions; replay
// one with `node tools/monkey.mjs --seed N --actions 150`. Longer runs: tools/monkey.mjs.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp } from './harness.js';
import { launchMonkeyBrowser, runMonkey } from './monkey.js';

const SEEDS = [1, 2, 3, 4]; // even seeds start in English
const ACTIONS = 150;

test(`Monkey: seeds ${SEEDS.join(', ')}, ${ACTIONS} random actions each, break nothing`, { timeout: 600_000 }, async () => {
  const app = await startApp();
  const browser = await launchMonkeyBrowser();
  try {
    const failures = [];
    for (const seed of SEEDS) {
      const result = await runMonkey({ seed, actions: ACTIONS, url: app.url, browser });
      if (result.failure) failures.push(result.failure);
    }
    if (failures.length > 0) assert.fail(failures.join('\n\n'));
  } finally {
    await browser.close();
    await app.close();
  }
});
