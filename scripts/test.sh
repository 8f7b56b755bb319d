#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suites (ctest)
# and the browser tests (node's test runner driving Chromium, and Firefox ESR and WebKit for the
# play-through of tests/e2e/engines.js). Fails if any test fails.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1
scripts/build.sh || exit 1

status=0
ctest --test-dir build/native --output-on-failure -j "$(nproc)" || status=1
node --test --test-concurrency=4 tests/e2e/ || status=1
exit $status
