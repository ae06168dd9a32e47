#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds all tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them, with the leak
# check on: the window tests start, drive and close whole windows, so a leak of the program shows here.
# Leaks entirely inside system libraries (fonts, Qt's platform plugins, GLib) are suppressed by
# scripts/lsan.supp; nothing of the program's own code is.
#
#   bash scripts/sanitizer.sh           build and run
#   bash scripts/sanitizer.sh --build   only build (the test command builds while other stages run)
#   bash scripts/sanitizer.sh --run     only run the tests of the built tree
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
bauen=1
laufen=1
case "${1:-}" in
  --build) laufen=0 ;;
  --run) bauen=0 ;;
  "") ;;
  *) echo "sanitizer.sh: unknown option $1" >&2; exit 2 ;;
esac

build=build-asan
sanitizer="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# clang at -O1 with line tables only compiles a test file in a quarter of the time g++ takes at -O2 -g,
# and the reports still name file and line. The normal build stays with g++, so both compilers see
# the code.
# Each test program runs as one test, once: under the sanitizers a start of a program with its Qt
# application costs a quarter of a second, about half the run when each test starts it anew.
if [ $bauen -eq 1 ]; then
  solar_konfiguriere "$build" -DSOLAR_BUILD_BENCH=OFF -DSOLAR_TEST_JE_PROGRAMM=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$sanitizer" -DCMAKE_EXE_LINKER_FLAGS="$sanitizer"
  solar_baue "$build"
fi
[ $laufen -eq 1 ] || exit 0

solar_symbolizer

supp="$(pwd)/scripts/lsan.supp"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
# The random loads of the search test: a tenth of them, the plain run takes all.
export SOLAR_ZUFALLSLASTEN=1000
# The endurance test: the first 3 000 of its 10 000 actions per seed.
export SOLAR_DAUERAKTIONEN=3000
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
solar_ctest "$build" -j "$(solar_jobs)"
