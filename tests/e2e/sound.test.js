// Sound on a phone: browsers start an audio context only inside a touch, and making one takes
// tens of milliseconds, so the page makes it ahead, at an idle moment after start-up, and the
// first touch only resumes it. The page's Web Audio calls are watched through the browser's own
// classes, wrapped by an init script.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tap, waitVisible, withPhone } from './harness.js';

const HANG_GUARD = { timeout: 120_000 };

/** Records every audio context made, the event being handled when it was made or resumed,
 * and the buffer sources started. A context made outside an event is suspended, as a phone's
 * browser does (this headless one may let it run). */
function watchAudio() {
  const Original = window.AudioContext;
  const heard = (window.heardAudio = { contexts: [], resumedIn: [], started: [] });
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      heard.contexts.push({ context: this, madeIn: window.event ? window.event.type : null });
      if (!window.event) this.suspend();
    }
  };
  const resume = Original.prototype.resume;
  Original.prototype.resume = function () {
    heard.resumedIn.push(window.event ? window.event.type : null);
    return resume.call(this);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    heard.started.push({ loop: this.loop, seconds: this.buffer ? this.buffer.duration : 0 });
    return start.apply(this, args);
  };
}

test('The audio context is made before the first touch, outside any input, and the first tap only resumes it and starts the music', HANG_GUARD, () =>
  withPhone(
    'sound-first-touch',
    async ({ page, app, watch }) => {
      await page.goto(app.url);
      await page.waitForFunction(() => window.heardAudio.contexts[0]?.context.state === 'suspended');
      assert.deepEqual(await page.evaluate(() => window.heardAudio.contexts.map((made) => made.madeIn)), [null]);

      await tap(page, 'ChooseGame5');
      await waitVisible(page, 'PlayersMenuWindow');
      await page.waitForFunction(() => window.heardAudio.contexts[0].context.state === 'running');
      const heard = await page.evaluate(() => ({ contexts: window.heardAudio.contexts.length, resumedIn: window.heardAudio.resumedIn }));
      assert.equal(heard.contexts, 1, 'the touch made no context of its own');
      assert.equal(heard.resumedIn[0], 'touchend');
      // The music loops; its clip is made in idle moments and starts once whole.
      await page.waitForFunction(() => window.heardAudio.started.some((source) => source.loop && source.seconds > 1));
      watch.assertClean();
    },
    { init: (context) => context.addInitScript(watchAudio) },
  ),
);

test('Without Web Audio the app plays on in silence and says so once', HANG_GUARD, () =>
  withPhone(
    'sound-unavailable',
    async ({ page, app, watch }) => {
      const unavailable = /^Sound is unavailable/;
      let said = 0;
      const saidOnce = new Promise((resolve) => page.on('console', (message) => {
        if (!unavailable.test(message.text())) return;
        said += 1;
        resolve();
      }));
      await page.goto(app.url);
      await saidOnce;
      // Touches go on without sound and without another try.
      await tap(page, 'ChooseGame5');
      await waitVisible(page, 'PlayersMenuWindow');
      await tap(page, 'Launch');
      await waitVisible(page, 'NextPlayer');
      assert.equal(said, 1);
      watch.assertClean();
    },
    { init: (context) => context.addInitScript(() => { delete window.AudioContext; delete window.webkitAudioContext; }) },
  ),
);
