#!/usr/bin/env bash
# Fails when a C++ source or header differs from what .clang-format asks for.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find framework outside dunmarrow fellgrave tolvaring tarvis8 tests bench \
  \( -name '*.cpp' -o -name '*.h' \) -type f 2>/dev/null | sort)
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files checked"
