# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts share, sourced by them (". scripts/lib.sh" from the project's root).

# Parallel jobs: the machine's cores, at most two, so that a build and the tests beside it stay within
# the memory of a small CI machine.
solar_jobs() {
  local n
  n=$(nproc)
  [ "$n" -gt 2 ] && n=2
  echo "$n"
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
