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
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { SCREENSHOT_DIR, WAIT_MS, findOnPath, startApp } from './harness.js';
import { pageWait, playThrough } from './engines.js';
import { newSession, waitForDriver } from './webdriver.js';

const webDriver = findOnPath('WebKitWebDriver');
const xvfb = findOnPath('Xvfb');
/** Debian keeps MiniBrowser beside the library, under the machine's triplet. */
const miniBrowser =
  process.env.MINIBROWSER_PATH ||
  fs
    .readdirSync('/usr/lib', { withFileTypes: true })
    .map((entry) => path.join('/usr/lib', entry.name, 'webkit2gtk-4.1', 'MiniBrowser'))
    .find((candidate) => fs.existsSync(candidate));
const missing = !webDriver || !miniBrowser
  ? 'WebKitGTK is not installed (Debian package webkit2gtk-driver)'
  : !xvfb ? 'Xvfb is not installed (Debian package xvfb)' : false;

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

/** Starts a process whose end the test awaits; stop() ends it if it still runs. */
function start(command, args, options) {
  const child = spawn(command, args, options);
  return {
    child,
    async stop() {
      if (child.exitCode !== null || child.signalCode !== null) return;
      child.kill();
      await once(child, 'exit');
    },
  };
}

/** An X server on a display it finds free itself, which it names once it takes connections. */
async function startXvfb() {
  const server = start(xvfb, ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let log = '';
  server.child.stderr.on('data', (chunk) => { log += chunk; });
  const display = await new Promise((resolve, reject) => {
    server.child.stdio[3].once('data', (data) => resolve(`:${String(data).trim()}`));
    server.child.once('exit', (code) => reject(new Error(`Xvfb exited (${code}):\n${log}`)));
  });
  return { display, stop: server.stop };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

test('WebKit: the app played through, first visit to offline', { skip: missing, timeout: 300_000 }, async (t) => {
  const app = await startApp();
  const stops = [app.close];
  try {
    const { display, stop } = await startXvfb();
    stops.unshift(stop);
    const port = await freePort();
    // The driver and the browser write their warnings (no session bus, and so on) on stderr:
    // kept, and shown only if no session could be had.
    const driver = start(webDriver, [`--port=${port}`, '--host=127.0.0.1'], { env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    driver.child.stderr.on('data', (chunk) => { log += chunk; });
    stops.unshift(driver.stop);
    const base = `http://127.0.0.1:${port}`;
    await waitForDriver(base);
    const session = await newSession(base, {
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    }).catch((error) => {
      error.message += `\nWebKitWebDriver said:\n${log}`;
      throw error;
    });
    stops.unshift(() => session.close());
    await session.setTimeouts({ script: WAIT_MS * 2 });
    await session.setWindowRect({ width: 412, height: 915 });
    await playThrough(t, webkitDriver(session), app, 'webkit');
  } finally {
    for (const stop of stops) await stop().catch(() => {});
  }
});
