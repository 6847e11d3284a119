#!/usr/bin/env bash
# Installs what is missing, builds everything in build/release (the library,
# its resource library, the tests, the benchmarks and the example) and runs the
# example translation: one import on the stand-in host, ending with the path of
# its HTML report. An argument names the example's workspace folder (a new
# temporary one without). QLX_SHELL_OPEN=1 lets the stand-in shell open the
# report for real.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)"
build/release/bin/qlx_example "$@"
