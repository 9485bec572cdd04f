#!/usr/bin/env bash
# Installs the packages, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the whole test suite, and compiles the
# fuzz targets with clang (scripts/fuzz.sh runs them) so that code only gcc
# takes is found here. CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL,
# when set, say how many jobs the build and the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
build=${BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKO_SANITIZE=ON -DVELKO_UNITY=ON
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}")

# Built, not run: no optimisation and no debug information, the sources
# compiled in batches; the instrumentation is the one the campaign uses.
fuzz=${FUZZ_BUILD_DIR:-build-fuzz-ci}
CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS_NONE= \
  -DVELKO_FUZZ=ON -DVELKO_UNITY=ON -DVELKO_BUILD_BENCH=OFF -DVELKO_SANITIZE=OFF
cmake --build "$fuzz" --target fuzz_targets
