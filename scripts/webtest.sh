#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests: builds the page and the tests' page with their hooks (scripts/web.sh --no-serve
# --test-page), lets the desktop window write what it shows after the tests' sequences
# (build/tests/app/browservergleich, from the normal build in build/), installs the pinned browser
# drivers and axe-core (npm ci in tests/web) and runs the tests headless in Debian's chromium
# (playwright-core) and Debian's Firefox ESR (puppeteer-core over WebDriver BiDi).
# Installs what is missing first. With --no-build the pages are taken as they are (the test command
# builds them before it starts these tests beside other stages).
set -euo pipefail
cd "$(dirname "$0")/.."
bauen=1
[ "${1:-}" = --no-build ] && bauen=0

bash scripts/install-deps.sh chromium firefox-esr fonts-liberation poppler-utils
# A node that comes with its own npm (as from NodeSource) conflicts with Debian's npm package.
. scripts/lib.sh
solar_node
command -v npm >/dev/null 2>&1 || bash scripts/install-deps.sh npm
[ $bauen -eq 1 ] && bash scripts/web.sh --no-serve --test-page
if [ ! -x build/tests/app/browservergleich ]; then
  solar_konfiguriere build >/dev/null
  solar_baue build --target browservergleich
fi
QT_QPA_PLATFORM=offscreen build/tests/app/browservergleich build/browservergleich
# The drivers come from the lockfile; they use the system's browsers and download none.
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 \
   npm ci --no-audit --no-fund --loglevel=error)
cd tests/web
# Two test files at a time: most of a browser test is waiting, for the page or for a pause the page keeps.
# A node without the option runs them one after the other.
nebeneinander=()
node --help | grep -q -- --test-concurrency && nebeneinander=(--test-concurrency=2)
CHROMIUM=$(command -v chromium) FIREFOX=$(command -v firefox-esr) node --test "${nebeneinander[@]}"
