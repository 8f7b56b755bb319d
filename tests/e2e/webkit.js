// WebKit under automation: Debian's WebKitGTK MiniBrowser driven over W3C WebDriver by its
// WebKitWebDriver, in an X server of our own (Xvfb), since MiniBrowser has no headless mode.
// The WebKit play-through (webkit.test.js) and the benchmark (tools/benchmark.mjs) start it here.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { findOnPath } from './harness.js';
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

/** Why WebKit cannot run here (the Debian package to install), or false. */
export const webkitMissing = !webDriver || !miniBrowser
  ? 'WebKitGTK is not installed (Debian package webkit2gtk-driver)'
  : !xvfb ? 'Xvfb is not installed (Debian package xvfb)' : false;

/** Starts a process whose end the caller awaits; stop() ends it if it still runs. */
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

/**
 * Starts the X server and the driver; resolves with openSession(capabilities), which opens a
 * MiniBrowser session (a fresh, private profile each time) and gives its commands, and stop(),
 * which ends every session, the driver and the X server.
 */
export async function startWebKit() {
  const stops = [];
  const stop = async () => {
    for (const each of stops.splice(0)) await each().catch(() => {});
  };
  try {
    const { display, stop: stopXvfb } = await startXvfb();
    stops.unshift(stopXvfb);
    const port = await freePort();
    // The driver and the browser write their warnings (no session bus, and so on) on stderr:
    // kept, and shown only if no session could be had.
    const driver = start(webDriver, [`--port=${port}`, '--host=127.0.0.1'], { env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    driver.child.stderr.on('data', (chunk) => { log += chunk; });
    stops.unshift(driver.stop);
    const base = `http://127.0.0.1:${port}`;
    await waitForDriver(base);
    const openSession = async (capabilities = {}) => {
      const session = await newSession(base, {
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        ...capabilities,
      }).catch((error) => {
        error.message += `\nWebKitWebDriver said:\n${log}`;
        throw error;
      });
      let open = true;
      const close = async () => {
        if (!open) return;
        open = false;
        await session.close();
      };
      stops.unshift(close);
      return { ...session, close };
    };
    return { openSession, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}
