#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the numeric toolkit, the texts, the simulation and the calculator for 64-bit ARM Linux
# (build-arm64/, run under qemu-aarch64) and for WebAssembly (build-wasm/, run under node), runs their
# tests, and then the differential run: the calculators of x86-64, ARM64 and WebAssembly must print the same bytes for the
# track bar and for seeded typed loads (scripts/differenz.py). Installs what is missing first.
#
# The x86-64 calculator is build/cli/solarzelle-cli, brought up to date by the build tool, where build/ is
# configured (as in the test command), otherwise it is built in build-x/.
#
# Every step runs even when an earlier one failed, as far as it can; the summary lists each step with its
# time. Exits non-zero when a build, a test or the differential run failed.
set -uo pipefail
cd "$(dirname "$0")/.."
beginn=$(date +%s)

bash scripts/install-deps.sh build-essential cmake ninja-build python3 g++-aarch64-linux-gnu qemu-user \
  emscripten googletest || exit 1
. scripts/lib.sh
solar_node || exit 1
jobs=$(solar_jobs)
node=$(command -v node)
gtest_quelle=/usr/src/googletest
# The long runs stay out, as in the normal test command. The seeded comparison of the fast and the
# stepped search over 10 000 loads needs threads, which the WebAssembly build has not.
filter_arm='-SchnellsucheLang.*'
filter_wasm='-SchnellsucheLang.*:Schnellsuche.ZufaelligeLasten'
# Optimised as the normal build (-O2), without the debug information that only slows the cross builds.
optimiert='-O2 -DNDEBUG'

schritte=()
fehler=0
# Runs a step, prints and records its time and outcome.
schritt() {
  local name=$1
  shift
  echo "== cross.sh: $name"
  local t0=$(date +%s)
  "$@"
  local status=$?
  local dauer=$(($(date +%s) - t0))
  local ergebnis=ok
  if [ $status -ne 0 ]; then
    ergebnis="FAILED ($status)"
    fehler=1
  fi
  schritte+=("$(printf '%-46s %4d s  %s' "$name" "$dauer" "$ergebnis")")
  echo "== cross.sh: $name: $ergebnis in $dauer s"
  return $status
}

# GoogleTest for a cross build, built once from Debian's sources into the build folder.
googletest() {
  local build=$1
  shift
  [ -f "$build/googletest/installiert/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  "$@" cmake -S "$gtest_quelle" -B "$build/googletest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$(pwd)/$build/googletest/installiert" -DBUILD_GMOCK=OFF \
    "${gtest_optionen[@]}" &&
    cmake --build "$build/googletest/build" -j "$jobs" &&
    cmake --install "$build/googletest/build" >/dev/null
}

# Runs the test programs under the emulator side by side; each prints failures and its summary. The
# filter names the long runs to leave out.
testprogramme=(tests/numerik/test_numerik tests/text/test_text tests/simulation/test_simulation
  tests/cli/test_cli_intern tests/cli/test_cli)
testlauf() {
  local build=$1 endung=$2 filter=$3
  shift 3
  local status=0 programm pids=()
  for programm in "${testprogramme[@]}"; do
    "$@" "$build/$programm$endung" --gtest_filter="$filter" --gtest_brief=1 \
      >"$build/$(basename "$programm").log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  for programm in "${testprogramme[@]}"; do
    echo "-- $build/$(basename "$programm").log"
    grep -v '^Running main()' "$build/$(basename "$programm").log" | tail -n 40
  done
  return $status
}
# The targets of those programs, and the calculator.
testziele=("${testprogramme[@]##*/}" solarzelle-cli)

# --- 64-bit ARM Linux -------------------------------------------------------------------------------
arm_ok=0
gtest_optionen=(-DCMAKE_TOOLCHAIN_FILE="$(pwd)/scripts/toolchain-aarch64.cmake")
schritt "ARM64: GoogleTest" googletest build-arm64 &&
  schritt "ARM64: configure and build" bash -c '
    cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE="$(pwd)/scripts/toolchain-aarch64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$1" \
      -DSOLAR_BUILD_GUI=OFF -DSOLAR_BUILD_BENCH=OFF \
      -DGTest_DIR="$(pwd)/build-arm64/googletest/installiert/lib/cmake/GTest" &&
    jobs=$2 && shift 2 &&
    cmake --build build-arm64 -j "$jobs" --target "$@"' _ "$optimiert" "$jobs" "${testziele[@]}" &&
  arm_ok=1
# Under the emulator a fifth of the search test's random loads: the differential run below compares
# the calculators on many more.
[ $arm_ok -eq 1 ] && SOLAR_ZUFALLSLASTEN=2000 \
  schritt "ARM64: tests under qemu-aarch64" testlauf build-arm64 "" "$filter_arm" qemu-aarch64

# --- WebAssembly --------------------------------------------------------------------------------------
wasm_ok=0
# The page's tree and flags (solar_wasm_konfiguriere): the browser stage then builds only what the page
# adds. No processes in WebAssembly: the calculator and the tests run under node, on the real files.
gtest_optionen=(-Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions)
wasm_konfiguriere() {
  solar_wasm_konfiguriere -DSOLAR_BUILD_TESTS=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$node" \
    -DGTest_DIR="$(pwd)/build-wasm/googletest/installiert/lib/cmake/GTest" &&
    cmake --build build-wasm -j "$jobs" --target "${testziele[@]}"
}
schritt "WebAssembly: GoogleTest" googletest build-wasm emcmake &&
  schritt "WebAssembly: configure and build" wasm_konfiguriere &&
  wasm_ok=1
[ $wasm_ok -eq 1 ] && schritt "WebAssembly: tests under node" testlauf build-wasm .js "$filter_wasm" "$node"

# --- x86-64 and the differential run -----------------------------------------------------------------
# The normal build's calculator where build/ is configured, else one of its own in build-x/; either way
# the build tool decides what is out of date.
if [ -f build/build.ninja ]; then
  x86=build/cli/solarzelle-cli
  schritt "x86-64: calculator in build" cmake --build build -j "$jobs" --target solarzelle-cli || x86=""
else
  x86=build-x/cli/solarzelle-cli
  schritt "x86-64: calculator in build-x" bash -c '
    cmake -S . -B build-x -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLAR_BUILD_GUI=OFF \
      -DSOLAR_BUILD_TESTS=OFF -DSOLAR_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-x -j "$1" --target solarzelle-cli' _ "$jobs" || x86=""
fi
echo "== cross.sh: x86-64 calculator: ${x86:-none}"

rechner=()
[ -n "$x86" ] && rechner+=(--rechner "x86-64=$x86")
[ $arm_ok -eq 1 ] && rechner+=(--rechner "arm64=qemu-aarch64 build-arm64/cli/solarzelle-cli")
[ $wasm_ok -eq 1 ] && rechner+=(--rechner "wasm=$node build-wasm/cli/solarzelle-cli.js")
if [ ${#rechner[@]} -eq 6 ]; then
  schritt "differential run (x86-64, ARM64, WebAssembly)" python3 scripts/differenz.py "${rechner[@]}" \
    --verzeichnis build-x/differenz
else
  schritte+=("$(printf '%-46s %6s  %s' "differential run" "" "FAILED (a calculator is missing)")")
  fehler=1
fi

echo "== cross.sh: summary"
printf '%s\n' "${schritte[@]}"
echo "cross.sh: $([ $fehler -eq 0 ] && echo "all passed" || echo "FAILED") in $(($(date +%s) - beginn)) s"
exit $fehler
