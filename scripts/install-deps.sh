#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need; skips what is there.
set -euo pipefail
pkgs=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev googletest
      libbenchmark-dev libmpfr-dev libgmp-dev fonts-liberation fonts-dejavu-core xvfb xauth clang libclang-rt-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
