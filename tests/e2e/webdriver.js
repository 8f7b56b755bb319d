// A small W3C WebDriver client over fetch: the few commands the WebKit play-through and the
// benchmark need (https://www.w3.org/TR/webdriver2/). A command the driver refuses throws its error and message.

import { WAIT_MS } from './harness.js';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

async function send(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}

/** Waits until the driver at base answers that it is ready; it was just started, so it may not listen yet. */
export async function waitForDriver(base) {
  const end = Date.now() + WAIT_MS;
  for (;;) {
    try {
      if ((await send(base, 'GET', '/status')).ready) return;
    } catch (error) {
      if (error.cause?.code !== 'ECONNREFUSED' || Date.now() > end) throw error;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

/** Opens a session with these capabilities (alwaysMatch) and returns its commands. */
export async function newSession(base, capabilities) {
  const { sessionId, capabilities: matched } = await send(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
  const command = (method, path, body) => send(base, method, `/session/${sessionId}${path}`, body);
  return {
    /** What the driver says of the browser: browserName, browserVersion, and so on. */
    capabilities: matched,
    navigate: (url) => command('POST', '/url', { url }),
    refresh: () => command('POST', '/refresh', {}),
    setTimeouts: (timeouts) => command('POST', '/timeouts', timeouts),
    setWindowRect: (rect) => command('POST', '/window/rect', rect),
    /** Runs the body of a function with `arguments`; returns what it returns. */
    execute: (script, args = []) => command('POST', '/execute/sync', { script, args }),
    /** Runs the body of a function whose last argument is the callback that ends it. */
    executeAsync: (script, args = []) => command('POST', '/execute/async', { script, args }),
    async click(selector) {
      const element = await command('POST', '/element', { using: 'css selector', value: selector });
      await command('POST', `/element/${element[ELEMENT]}/click`, {});
    },
    /** A mouse click at a point of the viewport, as a pointer's actions. */
    async clickAt(x, y) {
      const pointer = { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ] };
      await command('POST', '/actions', { actions: [pointer] });
    },
    /** Opens a new tab in the same profile and goes on in it; the tab left behind is closed. */
    async replaceTab() {
      const { handle } = await command('POST', '/window/new', { type: 'tab' });
      await command('DELETE', '/window');
      await command('POST', '/window', { handle });
    },
    /** The window as a PNG. */
    screenshot: async () => Buffer.from(await command('GET', '/screenshot'), 'base64'),
    close: () => command('DELETE', ''),
  };
}
