#!/usr/bin/env bash
# Runs the envelope fuzzer for a bounded time: fuzz/run.sh [seconds] [libFuzzer flags...]
# (default 60 s).
# FUZZ_JOBS=N runs N processes side by side (libFuzzer's fork mode).
# Inputs that grow coverage go to fuzz/corpus/; a crash, hang or broken property
# stops the run and leaves the input in fuzz/ as crash-*, timeout-*, leak-* or oom-*.
# FUZZ_VERBOSE=1 fuzz/build/fuzz_envelope FILE replays one input and prints each outcome.
# The corpus grows fast; shrink it with fuzz/build/fuzz_envelope -merge=1 NEW_DIR fuzz/corpus.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
jobs=${FUZZ_JOBS:-1}
binary=$here/build/fuzz_envelope
[ -x "$binary" ] || "$here/build.sh"
mkdir -p "$here/corpus"

args=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=4096 -max_len=8192
      -dict="$here/envelope.dict" -artifact_prefix="$here/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  args+=(-fork="$jobs")
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "$binary" "${args[@]}" "$@" "$here/corpus" "$here/seeds"
