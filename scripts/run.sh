#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and its calculator, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/lib.sh
solar_konfiguriere build
solar_baue build --target solarzelle solarzelle-cli
exec ./build/app/solarzelle
