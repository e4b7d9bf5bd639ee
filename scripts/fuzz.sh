#!/usr/bin/env bash
# Builds the fuzz targets with clang, when it is installed, and runs each a few seconds over the inputs
# kept for it, so that the targets cannot rot. Exits non-zero when a target does not build, or when a kept
# input or a new one breaks it. FUZZ_SECONDS sets the time per target, FUZZ_BUILD_DIR the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets are not built"
  exit 0
fi

FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-5}
# Undefined behaviour halts the target: a report that lets it go on would pass unseen.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# target, its path in the build folder, the folder of its kept inputs, the pattern of their names there
targets=(
  "image_fuzz fuzz/image_fuzz fuzz/regressions/image *"
  "project_records_fuzz fuzz/project_records_fuzz fuzz/regressions/project_records *"
  "xml_document_fuzz common/fuzz/xml_document_fuzz common/fuzz/regressions *"
  "pe_fuzzer platform/fuzz/pe_fuzzer platform/fuzz/regressions pe-*"
  "font_fuzzer platform/fuzz/font_fuzzer platform/fuzz/regressions font-*"
  "hive_fuzzer platform/fuzz/hive_fuzzer platform/fuzz/regressions hive-*"
)

CC=clang CXX=clang++ cmake -S . -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSALY_GUI=OFF -DTESSALY_BENCH=OFF -DTESSALY_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" -DCMAKE_C_FLAGS="$sanitizers" >/dev/null
names=()
for row in "${targets[@]}"; do
  read -r name _ _ _ <<<"$row"
  names+=("$name")
done
cmake --build "$FUZZ_BUILD_DIR" -j"${FUZZ_JOBS:-$(nproc)}" --target "${names[@]}"

export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan-suppressions.txt"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=0
for row in "${targets[@]}"; do
  read -r name path inputs pattern <<<"$row"
  corpus=$(mktemp -d)
  # New inputs go into a scratch corpus; the kept ones are only read.
  if [ -d "$inputs" ]; then
    find "$inputs" -maxdepth 1 -type f -name "$pattern" ! -name README -exec cp {} "$corpus/" \;
  fi
  kept=$(find "$corpus" -type f | wc -l)
  log="$FUZZ_BUILD_DIR/$name.log"
  if "$FUZZ_BUILD_DIR/$path" -max_total_time="$FUZZ_SECONDS" -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix="$FUZZ_BUILD_DIR/$name-" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $name ran ${FUZZ_SECONDS}s from $kept kept inputs without a fault"
  else
    echo "fuzz: $name FAILED; its log ($log) ends:"
    tail -n 40 "$log"
    failed=1
  fi
  rm -rf "$corpus"
done
exit "$failed"
