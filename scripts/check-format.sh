#!/usr/bin/env bash
# Fails, naming each file, when a C or C++ source of the repository differs from .clang-format. The
# formatter's version is pinned: another version formats some constructs differently.
# Usage: scripts/check-format.sh [--fix]   (--fix formats the files in place instead)
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${sources[@]}" | xargs -0 -P"$(nproc)" -n50 "$formatter" -i
    exit 0
fi
report=$(printf '%s\0' "${sources[@]}" | xargs -0 -P"$(nproc)" -n50 "$formatter" --dry-run 2>&1 || true)
if [ -n "$report" ]; then
    echo "$report" | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u | sed 's/^/misformatted: /'
    echo "Format them with scripts/check-format.sh --fix (clang-format 14, .clang-format)." >&2
    exit 1
fi
echo "Every C and C++ source is formatted."
