#!/usr/bin/env bash
# Builds the app: `scripts/build.sh web` writes the site folder build/web/site,
# `scripts/build.sh native` the native tests and tools, no argument both.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
what=${1:-all}

if [ "$what" = all ] || [ "$what" = native ]; then
  cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native -j "$jobs"
fi
if [ "$what" = all ] || [ "$what" = web ]; then
  # Debian's emscripten runs its optimiser under node with Debian's own modules.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/web -j "$jobs"
fi
