#!/usr/bin/env bash
# Checks the layer order and the formatting of the sources, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs every test, then runs each fuzz target
# briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests

python3 scripts/check-layers.py
find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 \
  | xargs -0 clang-format --dry-run -Werror
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_WERROR=ON >/dev/null
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j"$(nproc)"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DTAV_FUZZ=ON -DTAV_TESTS=OFF -DTAV_BENCH=OFF -DTAV_WERROR=ON >/dev/null
cmake --build build/fuzz --target fuzz_targets
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  echo "fuzzing $(basename "$target") for ${TAV_FUZZ_SECONDS:-20} s"
  "$target" -max_total_time="${TAV_FUZZ_SECONDS:-20}" -max_len=4096 -print_final_stats=0 2>&1 | tail -n 1
done
