#!/usr/bin/env bash
# Installs what building and testing need on Debian, skipping what is already there:
# the compilers and build tools, GoogleTest, emscripten and binaryen (which splits the games' code
# into a module of its own), Chromium for the browser tests, Firefox ESR and WebKitGTK's
# MiniBrowser with its WebDriver server for the same play-through in the other engines (with
# the X server WebKit draws in and the PulseAudio server that gives Firefox a sound sink), the
# spell checker's library and its French and British English dictionaries (the content check
# spells every text and looks every word of the definition game up), the French grammar
# checker a writer can run (tools/grammar-check.sh), and the npm packages pinned by
# package-lock.json. With --word-sources, also the dictionaries, the French thesaurus and the
# spell checker's command that tools/make_wordlists.mjs builds game 4's word lists from (the
# build itself uses the committed lists); with
# --picture-sources, what scripts/make-pictures.sh draws the home screen's pictures with.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
need_command() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_package() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' || missing+=("$1"); }

need_command g++ g++
need_command cmake cmake
need_command ninja ninja-build
need_command emcc emscripten
need_command wasm-split binaryen
need_command node nodejs
need_command npm npm
need_command chromium chromium
need_command firefox-esr firefox-esr
need_command WebKitWebDriver webkit2gtk-driver
need_command Xvfb xvfb
need_command pulseaudio pulseaudio
need_package libgtest-dev
need_package node-acorn
need_package fonts-noto-color-emoji
need_package libhunspell-dev
need_package hunspell-fr-classical
need_package hunspell-fr
need_package hunspell-en-gb
need_package wordnet-base
need_package grammalecte-cli
if [ "${1:-}" = "--word-sources" ]; then
  need_package scowl
  need_package mythes-fr
  need_command hunspell hunspell
fi
if [ "${1:-}" = "--picture-sources" ]; then
  need_package librsvg2-bin
  need_package webp
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The node packages, exactly as locked; reinstalled only when the lock file changed.
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s package-lock.json node_modules/.lock-installed; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.lock-installed
fi
