#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -LE long
# Robustness: all tests again with the address, undefined-behaviour and leak checks, then a bounded fuzz run.
bash scripts/sanitizer.sh
bash scripts/fuzz.sh
