// The play-through of engines.js in WebKit: Debian's WebKitGTK MiniBrowser driven over W3C
// WebDriver by its WebKitWebDriver, in an X server of the test's own (Xvfb) since MiniBrowser
// has no headless mode.
//
// WebKit's automation keeps the page's console to itself (an automated session is a private
// one, whose messages WebKit never prints), so the page is watched from inside: after each
// load a script records console errors, uncaught errors, rejections, failed loads and content
// security policy violations. What goes wrong before the load event shows by its effect: the
// first step checks that the module took the page over.

import { test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { SCREENSHOT_DIR, WAIT_MS, startApp } from './harness.js';
import { pageWait, playThrough } from './engines.js';
import { startWebKit, webkitMissing } from './webkit.js';

/** Records what the page reports from now on, in window.tdtTestProblems. */
function watchProblems() {
  if (window.tdtTestProblems) return;
  const problems = (window.tdtTestProblems = []);
  const consoleError = console.error;
  console.error = function (...args) {
    problems.push(`console error: ${args.map(String).join(' ')}`);
    return consoleError.apply(this, args);
  };
  addEventListener('error', (event) => {
    if (event.target !== window) problems.push(`failed load: ${event.target.src || event.target.href || event.target.outerHTML}`);
    else problems.push(`page error: ${event.message} (${event.filename}:${event.lineno})`);
  }, true);
  addEventListener('unhandledrejection', (event) => problems.push(`unhandled rejection: ${event.reason}`));
  document.addEventListener('securitypolicyviolation', (event) => problems.push(`content security policy: ${event.violatedDirective} ${event.blockedURI}`));
}

function takeProblems() {
  return window.tdtTestProblems ? window.tdtTestProblems.splice(0) : [];
}

/** The driver calls of engines.js over a WebDriver session. */
function webkitDriver(session) {
  const problems = [];
  const run = (fn, arg) => session.execute(`return (${fn})(arguments[0]);`, [arg ?? null]);
  const collect = async () => problems.push(...(await run(takeProblems)));
  const load = async (go) => {
    await collect();
    await go();
    await run(watchProblems);
  };
  return {
    goto: (url) => load(() => session.navigate(url)),
    reload: () => load(() => session.refresh()),
    evaluate: run,
    async waitFor(fn, arg) {
      const outcome = await session.executeAsync(
        `const done = arguments[1];
         (${pageWait(fn)})(arguments[0]).then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        [arg ?? null],
      );
      if ('error' in outcome) throw new Error(outcome.error);
      return outcome.value;
    },
    click: (selector) => session.click(selector),
    async problems() {
      await collect();
      return problems.splice(0);
    },
    async screenshot(name) {
      fs.mkdirSync(SCREENSHOT_DIR, { recursive: true });
      fs.writeFileSync(path.join(SCREENSHOT_DIR, `${name}.png`), await session.screenshot());
    },
  };
}

test('WebKit: the app played through, first visit to offline', { skip: webkitMissing, timeout: 300_000 }, async (t) => {
  const app = await startApp();
  let webkit;
  try {
    webkit = await startWebKit();
    const session = await webkit.openSession();
    await session.setTimeouts({ script: WAIT_MS * 2 });
    await session.setWindowRect({ width: 412, height: 915 });
    await playThrough(t, webkitDriver(session), app, 'webkit');
  } finally {
    if (webkit) await webkit.stop();
    await app.close();
  }
});
