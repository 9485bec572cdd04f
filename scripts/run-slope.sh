#!/usr/bin/env bash
# Installs the packages, builds the programs and starts the slope-stability
# program. On a machine without a display: QT_QPA_PLATFORM=offscreen scripts/run-slope.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target tolvaring tarvis8
exec "$build/bin/tarvis8" "$@"
