#!/usr/bin/env bash
# Builds the envelope fuzzer into fuzz/build/fuzz_envelope, apart from the CMake build.
#
# The reader needs std::expected, which clang 14 cannot use from libstdc++ 12, so the
# code is built by g++ 12 with AddressSanitizer and UndefinedBehaviorSanitizer and
# linked against clang's libFuzzer engine. g++ gives block coverage only as
# trace-pc calls; coverage_bridge.cpp turns them into libFuzzer extra counters.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
out=$here/build
cxx=${CXX:-g++-12}
mkdir -p "$out/obj"

resource=$(clang++-14 -print-resource-dir 2>/dev/null || true)
engine=$resource/lib/linux/libclang_rt.fuzzer-x86_64.a
if [ ! -f "$engine" ]; then
  echo "libFuzzer not found (install clang-14 and libclang-rt-14-dev)" >&2
  exit 1
fi
# The engine's own trace-pc entry only reports that trace-pc is unsupported; make it
# weak so that the bridge's definition wins.
objcopy --weaken-symbol=__sanitizer_cov_trace_pc "$engine" "$out/libfuzzer.a"

common=(-std=c++23 -g -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -I"$top"
        -fsanitize=address,undefined -fno-sanitize-recover=undefined)
instrumented=("${common[@]}" -fsanitize-coverage=trace-pc,trace-cmp)

sources=(
  "$top"/morvane-api/json/*.cpp
  "$top"/morvane-api/types/players.cpp
  "$here"/fuzz_envelope.cpp
)

objects=()
pids=()
for src in "${sources[@]}"; do
  obj=$out/obj/$(basename "${src%.cpp}").o
  objects+=("$obj")
  "$cxx" "${instrumented[@]}" -c "$src" -o "$obj" &
  pids+=($!)
done
"$cxx" "${common[@]}" -O2 -c "$here/coverage_bridge.cpp" -o "$out/obj/coverage_bridge.o" &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done

"$cxx" "${common[@]}" "${objects[@]}" "$out/obj/coverage_bridge.o" "$out/libfuzzer.a" \
  -lsimdjson -lpthread -o "$out/fuzz_envelope"
echo "built $out/fuzz_envelope"
