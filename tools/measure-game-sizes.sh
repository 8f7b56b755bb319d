#!/usr/bin/env bash
# Measures what each game's code adds to the web module: builds app.wasm once as it is, once
# with each game left out of the registry (TDT_LEAVE_OUT_GAMES, so link-time optimisation
# drops the game's code), and once with no game at all (the shared part: engine, shell,
# players, platform and the text tables). Prints a table of raw and gzip bytes.
# Usage: tools/measure-game-sizes.sh [WORK_DIR]   (default /tmp/tdt-game-sizes)
# Needs the native build's tools (scripts/build.sh native, or any earlier build).
set -euo pipefail
# A variant that fails to configure or build stops the script rather than printing zeros.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source_dir=$PWD
work=${1:-/tmp/tdt-game-sizes}
tools="$source_dir/build/native/tools"
[ -x "$tools/make_texts" ] || { echo "Build the native tools first: scripts/build.sh native" >&2; exit 1; }
export NODE_PATH=/usr/share/nodejs
mkdir -p "$work"

# One copy of the sources (committed and changed files), built once; each variant then
# configures the games to leave out and builds again, which compiles the registry and links.
tree="$work/src"
rm -rf "$tree" && mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard ':!node_modules' | tar --null -T - -cf - | tar -xf - -C "$tree"
emcmake cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTDT_NATIVE_TOOLS="$tools" >/dev/null 2>&1

# Builds the module without the games whose numbers are given; prints its raw and gzip bytes.
build_without() {
    local numbers
    numbers=$(IFS=,; echo "$*")
    cmake -S "$tree" -B "$work/build" -DTDT_LEAVE_OUT_GAMES="$numbers" >/dev/null
    cmake --build "$work/build" --target app >/dev/null
    local wasm="$work/build/site/app.wasm"
    echo "$(wc -c < "$wasm") $(gzip -9 -c "$wasm" | wc -c)"
}

sizes=$(build_without)
read -r whole_raw whole_gzip <<< "$sizes"
printf '%-28s %10s %10s\n' "part" "raw bytes" "gzip bytes"
printf '%-28s %10d %10d\n' "whole module" "$whole_raw" "$whole_gzip"
own_raw=0 own_gzip=0
for number in $(seq 1 14); do
    sizes=$(build_without "$number")
    read -r raw gzip <<< "$sizes"
    printf '%-28s %10d %10d\n' "game $number" $((whole_raw - raw)) $((whole_gzip - gzip))
    own_raw=$((own_raw + whole_raw - raw)) own_gzip=$((own_gzip + whole_gzip - gzip))
done
sizes=$(build_without $(seq 1 14))
read -r shared_raw shared_gzip <<< "$sizes"
games_raw=$((whole_raw - shared_raw)) games_gzip=$((whole_gzip - shared_gzip))
# What several games use (the draw pile, the content loader, the turn-and-card controller)
# goes only when the last of them goes.
printf '%-28s %10d %10d\n' "code games share" $((games_raw - own_raw)) $((games_gzip - own_gzip))
printf '%-28s %10d %10d\n' "all fourteen games" "$games_raw" "$games_gzip"
printf '%-28s %10d %10d\n' "shared part (no game)" "$shared_raw" "$shared_gzip"
