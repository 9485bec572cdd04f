#!/usr/bin/env bash
# Runs one fuzz target with libFuzzer: scripts/fuzz.sh TARGET [MINUTES]
# TARGET is a file name of tests/fuzz/targets/ without .cpp (ArchiveFile,
# BoringXml, ...); MINUTES defaults to 10. The targets are built with clang
# in build-fuzz/. New inputs that reach more code stay in
# build-fuzz/corpus/TARGET; inputs that crash, leak, time out or run out of
# memory are added to tests/data/fuzz/TARGET/, whose files CTest replays.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 ]]; then
  echo "usage: $0 TARGET [MINUTES]" >&2
  ls tests/fuzz/targets | sed 's/\.cpp$//' >&2
  exit 2
fi
target=$1
minutes=${2:-10}
if [[ ! -f tests/fuzz/targets/$target.cpp ]]; then
  echo "no fuzz target $target" >&2
  exit 2
fi

# libFuzzer comes with clang's runtime libraries.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo apt-get install -y clang libclang-rt-14-dev
fi

# The widget libraries are built too: the imports into the tool's case run
# through its command controller and program object. Only what a target
# links is compiled.
build=build-fuzz
if [[ ! -f $build/CMakeCache.txt ]]; then
  CC=clang CXX=clang++ cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKO_FUZZ=ON \
    -DVELKO_BUILD_BENCH=OFF -DVELKO_SANITIZE=OFF
elif grep -q '^VELKO_WITH_WIDGETS:BOOL=OFF' $build/CMakeCache.txt; then
  cmake $build -DVELKO_WITH_WIDGETS=ON
fi
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
cmake --build $build --target "fuzz_$target"

seeds=tests/data/fuzz/$target
work=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$seeds" "$work" "$crashes"

export QT_QPA_PLATFORM=offscreen TZ=Asia/Tokyo LANG=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
nice -n 19 "$build/bin/fuzz_$target" "$work" "$seeds" -rss_limit_mb=2048 -timeout=10 \
  -max_total_time=$((minutes * 60)) -artifact_prefix="$crashes/" -print_final_stats=1 || status=$?

# Every input that found a fault joins the replayed corpus.
found=0
for f in "$crashes"/*; do
  [[ -f $f ]] || continue
  cp -n "$f" "$seeds/"
  found=$((found + 1))
done
echo "fuzz $target: exit $status, $found faulting inputs in $crashes (copied to $seeds)"
exit $status
