#!/usr/bin/env bash
# Installs what is missing, builds the app and serves it; prints the addresses to open.
# PORT picks the port (8080 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh web
exec node tools/serve.mjs build/web/site --port "${PORT:-8080}"
