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

# Reports name file and line only with llvm-symbolizer; Debian's clang runtime looks for it under a fixed
# versioned name and warns when that is missing, so name the one of the installed clang.
symbolizer=""
command -v clang++ >/dev/null 2>&1 && symbolizer=$(clang++ -print-prog-name=llvm-symbolizer)
case $symbolizer in /*) ;; *) symbolizer=$(command -v llvm-symbolizer || true) ;; esac
if [ -n "$symbolizer" ] && [ -x "$symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH=$symbolizer UBSAN_SYMBOLIZER_PATH=$symbolizer LSAN_SYMBOLIZER_PATH=$symbolizer
fi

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
