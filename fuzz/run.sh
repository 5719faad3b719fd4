#!/usr/bin/env bash
# Fuzzes one target for a bounded time: fuzz/run.sh <target> <minutes> [libFuzzer flags...]
# Targets: envelope, live, settings, update, cards, start, games (fuzz/readers.cpp).
#
# The run starts from fuzz/corpus/<target>/ and grows its own copy in
# fuzz/build/work/<target>/. A crash, hang or broken property stops it and leaves the
# input in fuzz/build/ as crash-*, timeout-*, leak-* or oom-*; once the fault is fixed,
# copy the input into fuzz/corpus/<target>/ so that the corpus replay keeps it fixed.
# FUZZ_JOBS=N runs N processes side by side (libFuzzer's fork mode).
# FUZZ_VERBOSE=1 MORVANE_FUZZ_TARGET=<target> fuzz/build/fuzz/morvane_fuzz FILE replays
# one input and prints each reading's outcome.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ]; then
  echo "usage: fuzz/run.sh <target> <minutes> [libFuzzer flags...]" >&2
  exit 2
fi
target=$1
minutes=$2
shift 2
jobs=${FUZZ_JOBS:-1}
binary=$here/build/fuzz/morvane_fuzz
[ -x "$binary" ] || "$here/build.sh"
work=$here/build/work/$target
mkdir -p "$work"

args=(-max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=4096 -max_len=16384
      -artifact_prefix="$here/build/$target-" -print_final_stats=1)
if [ "$target" = envelope ]; then args+=(-dict="$here/envelope.dict"); fi
if [ "$jobs" -gt 1 ]; then args+=(-fork="$jobs"); fi
export MORVANE_FUZZ_TARGET=$target
export QT_QPA_PLATFORM=offscreen

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "$binary" "${args[@]}" "$@" "$work" "$here/corpus/$target"
