// The Content Security Policy is written once (web/content-security-policy.txt): the server
// sends it whole, and the page repeats it in its meta tag without frame-ancestors, which a
// meta tag cannot carry. The other browser tests run the app under it and fail on any console
// error, a refused script or style among them.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp } from './harness.js';

const directives = (policy) => policy.split(';').map((directive) => directive.trim()).filter(Boolean);

test('The page carries the policy the server sends, but for frame-ancestors', async () => {
  const app = await startApp();
  try {
    const response = await fetch(app.url);
    const sent = directives(response.headers.get('content-security-policy'));
    const page = await response.text();
    const meta = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
    assert.ok(meta, 'the page has its policy meta tag');
    assert.ok(sent.includes("frame-ancestors 'none'"), 'the server keeps the app out of frames');
    assert.ok(sent.includes("script-src 'self' 'wasm-unsafe-eval'"), 'the server lets the module compile');
    assert.deepEqual(directives(meta[1]), sent.filter((directive) => !directive.startsWith('frame-ancestors ')));
  } finally {
    await app.close();
  }
});
