#!/usr/bin/env bash
# Installs the packages, builds the programs and starts the liquefaction tool
# with its sample project (or the files named after the script).
# On a machine without a display: QT_QPA_PLATFORM=offscreen scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-run}
# Only the program it starts is built, its sources compiled in batches
# (headers parsed once per batch): the first build takes some minutes.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKO_UNITY=ON \
  -DVELKO_BUILD_TESTS=OFF -DVELKO_BUILD_BENCH=OFF
# CMAKE_BUILD_PARALLEL_LEVEL, when set, says how many jobs the build runs.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --build "$build" --target tolvaring
# Without a file named, the program opens its sample project.
sample="$build/bin/samples/sample-liquefaction.tvlq1"
if [ $# -eq 0 ] && [ -f "$sample" ]; then
  set -- "$sample"
fi
exec "$build/bin/tolvaring" "$@"
