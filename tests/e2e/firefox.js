// Firefox ESR under automation: Debian's firefox-esr, headless, driven over WebDriver BiDi by
// puppeteer-core, with sound going to a null sink of our own (without a sound device Firefox
// never lets a page's sound start). The Firefox play-through (firefox.test.js) and the benchmark
// (tools/benchmark.mjs) start it here.

import puppeteer from 'puppeteer-core';
import { findOnPath } from './harness.js';
import { pulseaudioPath, startNullSink } from './null-sink.js';

const firefox = process.env.FIREFOX_PATH || findOnPath('firefox-esr');

/** Why Firefox cannot run here (the Debian package to install), or false. */
export const firefoxMissing = !firefox
  ? 'Firefox ESR is not installed (Debian package firefox-esr)'
  : !pulseaudioPath() ? 'PulseAudio is not installed (Debian package pulseaudio)' : false;

/** Launches Firefox with its null sink; resolves with the browser and stop(), which ends both. */
export async function launchFirefox() {
  const sink = await startNullSink();
  try {
    const browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: firefox,
      headless: true,
      env: { ...process.env, PULSE_SERVER: sink.address },
    });
    return {
      browser,
      async stop() {
        await browser.close().catch(() => {});
        await sink.stop();
      },
    };
  } catch (error) {
    await sink.stop();
    throw error;
  }
}
