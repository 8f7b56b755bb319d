#!/usr/bin/env node
// Zero-dependency static file server for the built site.
//
//   node tools/serve.mjs <dir> [--port N] [--host H]
//
// Defaults: port from $PORT or 8080, host 0.0.0.0. Port 0 picks a free port.
// Only GET and HEAD are answered; files are served from <dir> and nothing
// outside it. Caching is left to the service worker (Cache-Control: no-cache).

import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath, pathToFileURL } from 'node:url';

/** The app's Content Security Policy, written once in web/ (one directive a line). */
export const CONTENT_SECURITY_POLICY = fs
  .readFileSync(new URL('../web/content-security-policy.txt', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => /^[a-z]/.test(line))
  .join('; ');

export const SECURITY_HEADERS = Object.freeze({
  'Content-Security-Policy': CONTENT_SECURITY_POLICY,
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
  'Cache-Control': 'no-cache',
});

const TEXT_PLAIN = 'text/plain; charset=utf-8';

export const MIME_TYPES = Object.freeze({
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.ico': 'image/x-icon',
  '.txt': TEXT_PLAIN,
  '.woff2': 'font/woff2',
  '.mp3': 'audio/mpeg',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
});

/** MIME type for a file name; files without an extension are plain text. */
export function mimeTypeFor(fileName) {
  const ext = path.extname(fileName).toLowerCase();
  if (ext === '') return TEXT_PLAIN;
  return MIME_TYPES[ext] ?? 'application/octet-stream';
}

/**
 * Maps a request URL to an absolute file path inside root, or null when the
 * path is malformed, contains NUL, or would leave root.
 */
export function resolveRequestPath(root, rawUrl) {
  let pathname = String(rawUrl ?? '/');
  const q = pathname.search(/[?#]/);
  if (q !== -1) pathname = pathname.slice(0, q);
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  // Treat backslashes as separators too, so "..\\" cannot sneak past on any OS.
  decoded = decoded.replace(/\\/g, '/');
  if (!decoded.startsWith('/')) decoded = '/' + decoded;
  const normalised = path.posix.normalize(decoded);
  if (normalised.split('/').includes('..')) return null;
  let relative = normalised.replace(/^\/+/, '');
  if (relative === '' || relative.endsWith('/')) relative += 'index.html';
  const absRoot = path.resolve(root);
  const target = path.resolve(absRoot, ...relative.split('/'));
  if (target !== absRoot && !target.startsWith(absRoot + path.sep)) return null;
  return target;
}

function send(res, status, body, extraHeaders = {}, headOnly = false) {
  const buf = Buffer.from(body, 'utf8');
  res.writeHead(status, {
    ...SECURITY_HEADERS,
    'Content-Type': TEXT_PLAIN,
    'Content-Length': buf.length,
    ...extraHeaders,
  });
  res.end(headOnly ? undefined : buf);
}

function statFile(filePath) {
  return fs.promises.stat(filePath).then(
    (st) => st,
    () => null,
  );
}

function makeHandler(root) {
  const absRoot = path.resolve(root);
  return async function handle(req, res) {
    const method = req.method ?? 'GET';
    const headOnly = method === 'HEAD';
    if (method !== 'GET' && method !== 'HEAD') {
      send(res, 405, 'Method Not Allowed\n', { Allow: 'GET, HEAD' });
      return;
    }
    let filePath = resolveRequestPath(absRoot, req.url);
    if (filePath === null) {
      send(res, 400, 'Bad Request\n', {}, headOnly);
      return;
    }
    let st = await statFile(filePath);
    if (st && st.isDirectory()) {
      filePath = path.join(filePath, 'index.html');
      st = await statFile(filePath);
    }
    if (!st || !st.isFile()) {
      send(res, 404, 'Not Found\n', {}, headOnly);
      return;
    }
    // Refuse symlinks that point outside the served folder.
    try {
      const real = await fs.promises.realpath(filePath);
      const realRoot = await fs.promises.realpath(absRoot);
      if (real !== realRoot && !real.startsWith(realRoot + path.sep)) {
        send(res, 404, 'Not Found\n', {}, headOnly);
        return;
      }
    } catch {
      send(res, 404, 'Not Found\n', {}, headOnly);
      return;
    }
    res.writeHead(200, {
      ...SECURITY_HEADERS,
      'Content-Type': mimeTypeFor(filePath),
      'Content-Length': st.size,
    });
    if (headOnly) {
      res.end();
      return;
    }
    const stream = fs.createReadStream(filePath);
    stream.on('error', () => res.destroy());
    stream.pipe(res);
  };
}

/** Non-internal IPv4 addresses of this machine, for the "open on a phone" hint. */
export function lanAddresses() {
  const out = [];
  for (const list of Object.values(os.networkInterfaces())) {
    for (const info of list ?? []) {
      const v4 = info.family === 'IPv4' || info.family === 4;
      if (v4 && !info.internal) out.push(info.address);
    }
  }
  return out;
}

/**
 * Starts the server. Resolves to {server, port, url} once listening.
 * `url` uses 127.0.0.1 when host is a wildcard or loopback address, else host.
 */
export function startServer({ root, port = 8080, host = '0.0.0.0' } = {}) {
  if (!root) return Promise.reject(new Error('startServer: root is required'));
  const absRoot = path.resolve(root);
  const handler = makeHandler(absRoot);
  const server = http.createServer((req, res) => {
    handler(req, res).catch(() => {
      if (!res.headersSent) send(res, 500, 'Internal Server Error\n');
      else res.destroy();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(Number(port), host, () => {
      server.off('error', reject);
      const actualPort = server.address().port;
      const wildcard = host === '0.0.0.0' || host === '::' || host === '';
      const urlHost = wildcard ? '127.0.0.1' : host.includes(':') ? `[${host}]` : host;
      resolve({ server, port: actualPort, url: `http://${urlHost}:${actualPort}/` });
    });
  });
}

function parseArgs(argv) {
  const opts = { root: null, port: process.env.PORT ?? '8080', host: '0.0.0.0' };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--port' || a === '-p') opts.port = argv[++i];
    else if (a.startsWith('--port=')) opts.port = a.slice(7);
    else if (a === '--host') opts.host = argv[++i];
    else if (a.startsWith('--host=')) opts.host = a.slice(7);
    else if (a === '--help' || a === '-h') opts.help = true;
    else if (opts.root === null) opts.root = a;
    else throw new Error(`unexpected argument: ${a}`);
  }
  const n = Number(opts.port);
  if (!Number.isInteger(n) || n < 0 || n > 65535) throw new Error(`bad port: ${opts.port}`);
  opts.port = n;
  if (!opts.host) throw new Error('missing value for --host');
  return opts;
}

async function main() {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`serve: ${e.message}`);
    process.exitCode = 2;
    return;
  }
  if (opts.help || !opts.root) {
    console.error('usage: node tools/serve.mjs <dir> [--port N] [--host H]');
    process.exitCode = opts.help ? 0 : 2;
    return;
  }
  const st = await statFile(opts.root);
  if (!st || !st.isDirectory()) {
    console.error(`serve: not a directory: ${opts.root}`);
    process.exitCode = 2;
    return;
  }
  let started;
  try {
    started = await startServer(opts);
  } catch (e) {
    console.error(`serve: cannot listen on ${opts.host}:${opts.port}: ${e.message}`);
    process.exitCode = 1;
    return;
  }
  const { server, port } = started;
  console.log(`Serving ${path.resolve(opts.root)}`);
  console.log(`Open: http://localhost:${port}/`);
  const wildcard = opts.host === '0.0.0.0' || opts.host === '::';
  if (wildcard) {
    for (const addr of lanAddresses()) {
      console.log(`On a phone on the same network: http://${addr}:${port}/`);
    }
  }
  let stopping = false;
  const stop = (signal) => {
    if (stopping) return;
    stopping = true;
    console.log(`\n${signal} received, stopping.`);
    server.close(() => process.exit(0));
    server.closeAllConnections?.();
    setTimeout(() => process.exit(0), 2000).unref();
  };
  process.on('SIGINT', () => stop('SIGINT'));
  process.on('SIGTERM', () => stop('SIGTERM'));
}

const invokedDirectly =
  process.argv[1] !== undefined &&
  (() => {
    try {
      return fs.realpathSync(process.argv[1]) === fs.realpathSync(fileURLToPath(import.meta.url));
    } catch {
      return pathToFileURL(process.argv[1]).href === import.meta.url;
    }
  })();

if (invokedDirectly) main();
