#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the reading of typed loads and the number display for a bounded time: FUZZ_SECONDS (default 30)
# on each core, at most two, as many processes side by side that share what they find.
# Needs clang with libFuzzer, which it installs where it is missing: a run that fuzzes nothing must not
# pass. Exits non-zero on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-dev llvm cmake ninja-build

. scripts/lib.sh
solar_symbolizer

build=build-fuzz
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
solar_baue "$build"

# The committed seeds stay as they are: the fuzzer grows a copy.
korpus=$(mktemp -d)
trap 'rm -rf "$korpus"' EXIT
cp tests/fuzz/corpus/* "$korpus"/
mkdir -p "$build/befunde"

"./$build/fuzz_zahleingabe" -fork="$(solar_jobs)" -max_total_time="${FUZZ_SECONDS:-30}" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build/befunde/" "$korpus"
echo "fuzz.sh: no finding"
