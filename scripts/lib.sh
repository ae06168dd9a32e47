# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the scripts share, sourced by them (". scripts/lib.sh" from the project's root).

# Parallel test runs and analyses: the machine's cores, at most two, so that the window tests beside each
# other stay within the memory of a small CI machine.
solar_jobs() {
  local n
  n=$(nproc)
  [ "$n" -gt 2 ] && n=2
  echo "$n"
}

# Compiler jobs: one a core, but no more than the free memory holds at about 1.5 GiB a job. Not the two
# more that ninja takes by itself: on a small virtual machine they cost a quarter more time, not less.
solar_bauauftraege() {
  local n frei
  n=$(nproc)
  frei=$(awk '/^MemAvailable:/ { print int($2 / 1572864) }' /proc/meminfo)
  [ -n "$frei" ] && [ "$frei" -lt "$n" ] && n=$frei
  [ "$n" -lt 1 ] && n=1
  echo "$n"
}

# Builds a configured tree with those jobs. Further arguments go to cmake --build (--target ...).
solar_baue() {
  local baum=$1
  shift
  cmake --build "$baum" -j "$(solar_bauauftraege)" "$@"
}

# The configuration of the normal build, build/, in the tree given first. The other trees for this
# machine (build-x/, build-asan/) start from it; further cmake options are passed on.
solar_konfiguriere() {
  local baum=$1
  shift
  cmake -S . -B "$baum" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# A tree for the programs that run on this machine during a build (the calculator, the picture tool):
# build/ where that is configured, otherwise build-x/ without Qt, configured here. Prints its folder.
solar_hostbaum() {
  if [ -f build/build.ninja ]; then
    echo build
  else
    solar_konfiguriere build-x -DSOLAR_BUILD_GUI=OFF -DSOLAR_BUILD_TESTS=OFF -DSOLAR_BUILD_BENCH=OFF \
      >/dev/null || return 1
    echo build-x
  fi
}

# The long tests are chosen once, by the CTest label long (tests/CMakeLists.txt); the test runs leave
# them out. Runs the tests of a tree; further arguments go to ctest.
solar_ctest() {
  local baum=$1
  shift
  ctest --test-dir "$baum" --output-on-failure -LE long "$@"
}

# The same choice for test programs run on their own (under an emulator): prints a GoogleTest filter
# that leaves out the tests labelled long in that tree. None found means the listing failed, so that
# is an error rather than an hour of long runs.
solar_ohne_lange() {
  local namen
  namen=$(ctest --test-dir "$1" -N -L long | sed -n 's/^ *Test *#[0-9]*: //p' | paste -sd: -)
  if [ -z "$namen" ]; then
    echo "lib.sh: no test labelled long in $1" >&2
    return 1
  fi
  echo "-$namen"
}

# Stack traces of the sanitizers name file and line only through llvm-symbolizer. Debian's clang runtime
# looks for it under a fixed versioned name and warns when that is missing, so name the one of the
# installed clang.
solar_symbolizer() {
  local symbolizer=""
  command -v clang++ >/dev/null 2>&1 && symbolizer=$(clang++ -print-prog-name=llvm-symbolizer)
  case $symbolizer in /*) ;; *) symbolizer=$(command -v llvm-symbolizer || true) ;; esac
  if [ -n "$symbolizer" ] && [ -x "$symbolizer" ]; then
    export ASAN_SYMBOLIZER_PATH=$symbolizer UBSAN_SYMBOLIZER_PATH=$symbolizer LSAN_SYMBOLIZER_PATH=$symbolizer
  fi
}

# node, installed where missing. Debian's emscripten runs its JavaScript tools with it, and they find
# acorn only in Debian's folder of node modules.
solar_node() {
  command -v node >/dev/null 2>&1 || bash scripts/install-deps.sh nodejs || return 1
  export NODE_PATH=/usr/share/nodejs
}

# The one emscripten tree, build-wasm/: the page, and the calculator and tests that run in node, from the
# same objects. Wasm exceptions, which browsers and node both have; optimised for size, which is most of
# the page's start. libc++ 13 of emscripten 3.1.6 gets two C++20 pieces from wasm-kompat.h. Further
# cmake options are passed on.
solar_wasm_konfiguriere() {
  emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DSOLAR_BACKEND=web \
    -DSOLAR_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="-fwasm-exceptions -include $(pwd)/scripts/wasm-kompat.h" "$@"
}
