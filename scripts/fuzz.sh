#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with Clang in build/fuzz, replays every
# corpus, then (unless asked for the replay alone) runs every target in
# parallel for SECONDS seconds.
#   scripts/fuzz.sh replay     replay the corpora only
#   scripts/fuzz.sh SECONDS    replay, then fuzz each target SECONDS seconds
# A finding fails the run; its input stays in build/fuzz/findings/<target>/.
# Inputs listed in fuzz/pending.txt show faults still open: they are replayed
# and reported, but fail nothing, and they seed no fuzzing. QLX_FUZZ_BUILD_JOBS
# caps the build's parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-replay}
if [ "$mode" != replay ] && ! [[ "$mode" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh replay|SECONDS" >&2
  exit 2
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQLX_WARNINGS_AS_ERRORS=ON -DQLX_FUZZ=ON -DQLX_BUILD_TESTS=OFF -DQLX_BUILD_BENCHMARKS=OFF \
  -DQLX_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j "${QLX_FUZZ_BUILD_JOBS:-$(nproc)}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
targets=$(cd fuzz/corpus && ls)
pending=$(grep -v '^#' fuzz/pending.txt 2>/dev/null | sed '/^$/d' || true)
is_pending() { grep -qxF "$1" <<<"$pending"; }

failed=0
echo "== fuzz: replaying the corpora"
for t in $targets; do
  for input in fuzz/corpus/"$t"/*; do
    if "$build/fuzz/qlx_fuzz_$t" "$input" >"$build/replay.log" 2>&1; then
      is_pending "$input" && echo "pending input now passes (drop it from fuzz/pending.txt): $input"
    elif is_pending "$input"; then
      echo "pending (fault open): $input"
    else
      cat "$build/replay.log"
      echo "replay failed: $input" >&2
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1
[ "$mode" = replay ] && exit 0

echo "== fuzz: each target for $mode s"
pids=()
for t in $targets; do
  work="$build/work/$t"
  rm -rf "$work/seeds"
  mkdir -p "$work/seeds" "$work/corpus" "$build/findings/$t"
  for input in fuzz/corpus/"$t"/*; do is_pending "$input" || cp "$input" "$work/seeds/"; done
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  "$build/fuzz/qlx_fuzz_$t" "$work/corpus" "$work/seeds" "${dict[@]}" -max_total_time="$mode" \
    -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t/" >"$work/log" 2>&1 &
  pids+=("$t:$!")
done
for entry in "${pids[@]}"; do
  t=${entry%%:*}
  if wait "${entry#*:}"; then
    echo "$t: $(grep -m1 '^stat::number_of_executed_units' "$build/work/$t/log" | awk '{print $2}') runs, no finding"
  else
    tail -n 40 "$build/work/$t/log"
    echo "$t: finding, input in $build/findings/$t/" >&2
    failed=1
  fi
done
exit "$failed"
