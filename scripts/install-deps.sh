#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests, the screenshots and the package checks need; skips
# what is there. Packages given as arguments are installed instead of that list.
#
# Installing needs root: the script uses sudo when it is not run as root. Where there is neither, it says
# so and which packages are missing, and stops.
set -euo pipefail
pkgs=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev libxkbcommon-dev qt6-wayland
      libgtest-dev libgmock-dev googletest libbenchmark-dev libmpfr-dev libgmp-dev qt6-base-private-dev
      fonts-liberation fonts-dejavu-core xvfb xauth
      clang libclang-rt-dev llvm clang-tidy
      file lintian desktop-file-utils appstream poppler-utils)
[ $# -gt 0 ] && pkgs=("$@")
# One run at a time: the test command runs stages side by side, and apt takes one caller at a time.
exec 9>"${TMPDIR:-/tmp}/solarzelle-install-deps.lock"
flock 9
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cat >&2 <<MELDUNG
install-deps.sh: these Debian packages are missing:
  ${missing[*]}
Installing them needs root, but this is user $(id -un), and sudo is not installed. Either install them
as root, with the root password:
  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'
or set up sudo once and run the command again:
  su -c 'apt-get install sudo && adduser $(id -un) sudo'   (then log out and in again)
MELDUNG
    exit 1
  fi
  sudo=(sudo)
fi
# Waits for another apt run instead of failing on its lock.
apt_optionen=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${apt_optionen[@]}" update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get "${apt_optionen[@]}" install -y --no-install-recommends "${missing[@]}"
