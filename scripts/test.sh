#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests: first the robustness runs (all tests
# again with the address, undefined-behaviour and leak checks, and a bounded fuzz run), then the tests
# of the normal build, whose summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
bash scripts/sanitizer.sh
bash scripts/fuzz.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -LE long
