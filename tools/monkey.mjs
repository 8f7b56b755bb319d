#!/usr/bin/env node
// Long monkey runs against the built site: random taps, typing, slides, back, Escape and
// reloads, seed after seed, stopping each seed at its first problem.
//
//   node tools/monkey.mjs [--seeds 10] [--actions 2000] [--seed N] [--language fr|en] [--headed]
//
// Runs seeds 1..N (or the one seed given) against build/web/site (or $SITE_DIR), prints per
// seed the actions done and the problems found, then a summary line. Even seeds start in
// English, odd ones in French, as in the CI set. Exit code 1 if any seed found a problem.
// Screenshots: build/screenshots/monkey-seed-N.png.

import process from 'node:process';
import { startApp } from '../tests/e2e/harness.js';
import { launchMonkeyBrowser, runMonkey } from '../tests/e2e/monkey.js';

function usage(message) {
  if (message) console.error(message);
  console.error('usage: node tools/monkey.mjs [--seeds 10] [--actions 2000] [--seed N] [--language fr|en] [--headed]');
  process.exit(2);
}

function parseArgs(argv) {
  const options = { seeds: 10, actions: 2000, seed: null, language: null, headed: false };
  const count = (flag, raw, min) => {
    const n = Number(raw);
    if (!Number.isInteger(n) || n < min) usage(`${flag} needs a whole number of at least ${min}`);
    return n;
  };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    const [flag, inline] = arg.includes('=') ? arg.split(/=(.*)/s, 2) : [arg, undefined];
    const value = () => (inline !== undefined ? inline : argv[++i]);
    switch (flag) {
      case '--seeds': options.seeds = count(flag, value(), 1); break;
      case '--actions': options.actions = count(flag, value(), 1); break;
      case '--seed': options.seed = count(flag, value(), 0); break;
      case '--language': {
        const language = value();
        if (language !== 'fr' && language !== 'en') usage('--language is fr or en');
        options.language = language;
        break;
      }
      case '--headed': options.headed = true; break;
      case '-h':
      case '--help': usage(); break;
      default: usage(`unknown option ${arg}`);
    }
  }
  return options;
}

const options = parseArgs(process.argv.slice(2));
const seeds = options.seed !== null ? [options.seed] : Array.from({ length: options.seeds }, (_, i) => i + 1);

const app = await startApp();
const browser = await launchMonkeyBrowser({ headed: options.headed });
let totalActions = 0;
let failedSeeds = 0;
let errors = 0;
try {
  for (const seed of seeds) {
    const started = Date.now();
    const result = await runMonkey({
      seed,
      actions: options.actions,
      url: app.url,
      browser,
      ...(options.language ? { language: options.language } : {}),
    });
    totalActions += result.actionsDone;
    errors += result.problems.length;
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    const verdict = result.failure ? `${result.problems.length} problem(s)` : 'no problem';
    console.log(`seed ${seed} (${result.language}): ${result.actionsDone} actions, ${verdict}, ${result.events.length} event(s), ${seconds} s`);
    for (const event of result.events) console.log(`  event ${event}`);
    if (result.failure) {
      failedSeeds++;
      console.log(result.failure.replace(/^/gm, '  '));
    }
    if (result.screenshotFile) console.log(`  screenshot ${result.screenshotFile}`);
  }
} finally {
  await browser.close().catch(() => {});
  await app.close();
}
console.log(`monkey: ${seeds.length} seed(s), ${totalActions} actions, ${errors} error(s) in ${failedSeeds} seed(s)`);
process.exit(failedSeeds > 0 ? 1 : 0);
