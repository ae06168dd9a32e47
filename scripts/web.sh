#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition. What it does and how to call it is the text below, which --help prints
# whole: no line numbers to keep in step with the file.
set -euo pipefail
cd "$(dirname "$0")/.."

hilfe() {
  cat <<'HILFE'
The browser edition: installs what is missing, builds the page with emscripten (CMake tree in
build-wasm/, shared with the WebAssembly calculator of scripts/cross.sh), puts it into build-web/ and
serves that folder at http://127.0.0.1:8080/.

  bash scripts/web.sh              build and serve (Ctrl+C ends the server)
  bash scripts/web.sh --no-serve   build only
  bash scripts/web.sh --test-page  also build the browser tests' page (build-webtest/)

build-web/solarzelle.html is the whole program in one file: it works from any web server and when
opened from disk. build-web/index.html leads to it; served over http(s) it also installs sw.js, which
keeps the page, its manifest and icons for starts without the network. build-webtest/solarzelle_test.html
is the same program with the tests' hooks, linked from the same objects; it never goes into build-web/.
HILFE
}

dienen=1
testseite=0
for a in "$@"; do
  case "$a" in
    --no-serve) dienen=0 ;;
    --test-page) testseite=1 ;;
    -h|--help) hilfe; exit 0 ;;
    *) echo "web.sh: unknown option $a (try --help)" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh build-essential cmake ninja-build python3 emscripten fonts-liberation
. scripts/lib.sh
solar_node
# A tree the cross builds configured keeps their tests; a new one goes without, which needs no GoogleTest.
if [ -f build-wasm/CMakeCache.txt ]; then
  solar_wasm_konfiguriere >/dev/null
else
  solar_wasm_konfiguriere -DSOLAR_BUILD_TESTS=OFF >/dev/null
fi
ziele=(solarzelle)
[ $testseite -eq 1 ] && ziele+=(solarzelle_test)
solar_baue build-wasm --target "${ziele[@]}"

# The app's icons come from the project's own drawing tool, built for this machine, as scripts/cross.sh
# builds its calculator.
werkzeuge=$(solar_hostbaum)
solar_baue "$werkzeuge" --target zeichne_bilder

rm -rf build-web
mkdir -p build-web
cp build-wasm/app/solarzelle.html build-web/solarzelle.html
cp build-wasm/app/solarzelle.webmanifest build-web/solarzelle.webmanifest
"$werkzeuge/resources/tools/zeichne_bilder" --symbole build-web/symbole symbol 192 512
for g in 192 512; do mv "build-web/symbole/${g}x$g/apps/symbol.png" "build-web/symbol-$g.png"; done
rm -r build-web/symbole
# The start page's title is the program's name, owned by CMakeLists.txt (SOLAR_TITEL): read back from
# the manifest CMake wrote with it.
titel=$(python3 -c 'import html, json, sys
print(html.escape(json.load(open(sys.argv[1], encoding="utf-8"))["name"]))' build-web/solarzelle.webmanifest)
# Served over http(s) the start page installs the worker (sw.js) for starts without the network; from
# disk, or without JavaScript, it only leads on. Its one script is allowed by its hash alone.
anmelden="if (/^https?:\$/.test(location.protocol) && 'serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch(() => {});"
streuwert=$(printf '%s' "$anmelden" | python3 -c 'import sys, hashlib, base64
print(base64.b64encode(hashlib.sha256(sys.stdin.buffer.read()).digest()).decode())')
cat > build-web/index.html <<SEITE
<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>$titel</title>
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'sha256-$streuwert'; worker-src 'self'; manifest-src 'self'">
<link rel="manifest" href="solarzelle.webmanifest">
<script>$anmelden</script>
<meta http-equiv="refresh" content="0; url=solarzelle.html"></head>
<body><p><a href="solarzelle.html">$titel</a></p></body></html>
SEITE
# The worker keeps every other file of this build; its cache is named after their fingerprint.
dateien=$(cd build-web && ls | sort)
version=$(cd build-web && cat $dateien | sha256sum | cut -c1-16)
liste=$(printf "'%s', " $dateien)
sed -e "s/@VERSION@/$version/" -e "s/@DATEIEN@/${liste%, }/" platform/web/sw.js > build-web/sw.js
groesse=$(du -sb build-web | cut -f1)
echo "web.sh: build-web/ holds $(ls build-web | tr '\n' ' ')($groesse bytes)"
if [ $testseite -eq 1 ]; then
  rm -rf build-webtest
  mkdir -p build-webtest
  cp build-wasm/app/solarzelle_test.html build-webtest/solarzelle_test.html
  echo "web.sh: the tests' page is build-webtest/solarzelle_test.html"
fi

if [ $dienen -eq 1 ]; then
  echo "web.sh: serving http://127.0.0.1:8080/ (Ctrl+C ends)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web
fi
