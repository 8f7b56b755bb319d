#!/usr/bin/env bash
# Builds the app: `scripts/build.sh web` writes the site folder build/web/site,
# `scripts/build.sh native` the native tests and tools, no argument both.
# `scripts/build.sh debug` writes a debug site, build/web-debug/site: assertions on and C++
# function names kept, so that an abort in the browser can be traced to its function.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
what=${1:-all}

# The native build always comes first: the web build runs its tools (the page rules' writer,
# the content packer and the home pre-renderer).
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ "$what" = all ] || [ "$what" = native ]; then
  cmake --build build/native -j "$jobs"
else
  cmake --build build/native -j "$jobs" --target make_texts pack_content prerender_home page_rules
fi
tools="$PWD/build/native/tools"
# Debian's emscripten runs its optimiser under node with Debian's own modules.
export NODE_PATH=/usr/share/nodejs
if [ "$what" = all ] || [ "$what" = web ]; then
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTDT_NATIVE_TOOLS="$tools" >/dev/null
  cmake --build build/web -j "$jobs"
fi
if [ "$what" = debug ]; then
  emcmake cmake -S . -B build/web-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTDT_NATIVE_TOOLS="$tools" >/dev/null
  cmake --build build/web-debug -j "$jobs"
fi
