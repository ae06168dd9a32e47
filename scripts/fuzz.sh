#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the reading of typed loads and the number display for a bounded time (FUZZ_SECONDS, default 60).
# Needs clang with libFuzzer; without it the run is skipped. Exits non-zero on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not installed, fuzzing skipped"
  exit 0
fi

. scripts/lib.sh
solar_symbolizer

build=build-fuzz
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

# The committed seeds stay as they are: the fuzzer grows a copy.
korpus=$(mktemp -d)
trap 'rm -rf "$korpus"' EXIT
cp tests/fuzz/corpus/* "$korpus"/
mkdir -p "$build/befunde"

"./$build/fuzz_zahleingabe" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build/befunde/" "$korpus"
echo "fuzz.sh: no finding"
