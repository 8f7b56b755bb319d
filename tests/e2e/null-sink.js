// A PulseAudio server of the test's own, with one null sink, for a browser on a machine with no
// sound device: there Firefox never settles AudioContext.resume(), so the page's sound never
// starts. The server loads nothing but its socket and the sink, listens in a folder of its own
// and keeps its state there, so it meets no other PulseAudio server and no user's settings, as
// root or not. stop() ends it and removes the folder.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { findOnPath } from './harness.js';

export const pulseaudioPath = () => findOnPath('pulseaudio');

/** Starts the server; resolves once it says its start-up is complete, with its address for PULSE_SERVER. */
export async function startNullSink() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tdt-pulse-'));
  const socket = path.join(dir, 'native');
  const server = spawn(
    pulseaudioPath(),
    [
      '--daemonize=no',
      '-n', // no default script: no sound card, no session bus
      '--exit-idle-time=-1',
      '--use-pid-file=no',
      '--realtime=no',
      '--high-priority=no',
      '--log-target=stderr',
      '--log-level=info',
      '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`,
      '-L', 'module-null-sink',
    ],
    { env: { ...process.env, HOME: dir, XDG_CONFIG_HOME: dir, XDG_RUNTIME_DIR: dir, PULSE_RUNTIME_PATH: dir }, stdio: ['ignore', 'ignore', 'pipe'] },
  );
  let log = '';
  const started = new Promise((resolve, reject) => {
    server.stderr.setEncoding('utf8');
    server.stderr.on('data', (chunk) => {
      log += chunk;
      if (log.includes('Daemon startup complete')) resolve();
    });
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`pulseaudio exited (${code}) before it started:\n${log}`)));
  });
  const stop = async () => {
    if (server.exitCode === null && server.signalCode === null) {
      server.kill();
      await once(server, 'exit');
    }
    fs.rmSync(dir, { recursive: true, force: true });
  };
  try {
    await started;
  } catch (error) {
    await stop();
    throw error;
  }
  server.stderr.removeAllListeners('data');
  server.stderr.resume();
  return { address: `unix:${socket}`, stop };
}
