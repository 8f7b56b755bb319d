#!/usr/bin/env bash
# Builds game 4's word lists again (Mots/liste_francais, Mots/liste_english) from the
# dictionaries of Debian's packages and the frequency lists of the npm packages, installing
# them first if they are missing. Arguments go to the tool: --show 20 prints the first and
# last 20 words of each length.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --word-sources
node tools/make_wordlists.mjs "$@"
