#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks of .clang-tidy over the program's own code: numerik/, text/,
# simulation/, platform/core, platform/qt, plot/, app/ and cli/, with the headers they include. Not the tests, not platform/web (it
# needs the emscripten headers), not files generated into the build. The compiler's command lines come
# from a configured build folder (default build/; configured here when it has none). Fails on any
# finding; a deliberate exception is marked in the code with NOLINT and its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
build=${1:-build}

tidy=$(command -v clang-tidy || command -v clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "tidy.sh: clang-tidy is not installed (bash scripts/install-deps.sh)" >&2
  exit 1
fi
[ -f "$build/compile_commands.json" ] || solar_konfiguriere "$build" >/dev/null

wurzel=$(pwd)
ordner='(numerik|text|simulation|platform/core|platform/qt|plot|app|cli)'
mapfile -t dateien < <(python3 - "$build/compile_commands.json" "$wurzel" "$ordner" <<'PY'
import json, re, sys
befehle, wurzel, ordner = sys.argv[1:4]
muster = re.compile(re.escape(wurzel) + "/" + ordner + r"/[^/]+\.cpp$")
print("\n".join(sorted({e["file"] for e in json.load(open(befehle)) if muster.match(e["file"])})))
PY
)
if [ ${#dateien[@]} -eq 0 ]; then
  echo "tidy.sh: no source files of the program in $build/compile_commands.json" >&2
  exit 1
fi

jobs=$(solar_jobs)
beginn=$(date +%s)
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT
status=0
printf '%s\n' "${dateien[@]}" |
  xargs -P "$jobs" -n 1 "$tidy" -p "$build" --quiet --header-filter="^$wurzel/$ordner/" \
    --warnings-as-errors='*' >"$ausgabe" 2>&1 || status=$?
# Each header's findings show once per file that includes it.
befunde=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$ausgabe" | sort -u || true)
anzahl=$(printf '%s' "$befunde" | grep -c . || true)
if [ "$anzahl" -gt 0 ] || [ $status -ne 0 ]; then
  cat "$ausgabe"
  echo
  echo "tidy.sh: $anzahl findings in ${#dateien[@]} files:"
  printf '%s\n' "${befunde//$wurzel\//}"
  exit 1
fi
echo "tidy.sh: no findings in ${#dateien[@]} files ($(($(date +%s) - beginn)) s)"
