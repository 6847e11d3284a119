#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole test
# suite three times: plain, under AddressSanitizer with UndefinedBehaviorSanitizer,
# and under ThreadSanitizer (the stand-ins are called from several threads; the
# suite takes seconds under it, so all of it runs); then the fuzz targets:
# corpora replayed and 30 s of fuzzing each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The platform stand-ins never reach into the library.
if grep -rnE '#include "(services|report|document|pmi|module)/' platform; then
  echo "platform/ must not include library headers" >&2
  exit 1
fi
# Each library folder includes only the folders below it.
bash scripts/check-layering.sh

jobs=$(nproc)
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DQLX_WARNINGS_AS_ERRORS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

echo "== plain build and tests"
run build/test-plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/test-asan -DCMAKE_BUILD_TYPE=Debug -DQLX_SANITIZE=address,undefined -DQLX_BUILD_BENCHMARKS=OFF
echo "== ThreadSanitizer"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  run build/test-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQLX_SANITIZE=thread -DQLX_BUILD_BENCHMARKS=OFF
echo "== fuzz targets: corpora replayed, then 30 s of fuzzing each"
bash scripts/fuzz.sh 30
