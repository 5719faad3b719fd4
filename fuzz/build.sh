#!/usr/bin/env bash
# Builds the fuzz program into fuzz/build/fuzz/morvane_fuzz, a CMake build of its own
# (MORVANE_FUZZ=ON) beside the ordinary one.
#
# The code needs std::expected, which clang 14 cannot use from libstdc++ 12, so it is
# built by g++ 12 with AddressSanitizer and UndefinedBehaviorSanitizer and linked
# against clang's libFuzzer engine. g++ gives block coverage only as trace-pc calls;
# coverage_bridge.cpp turns them into libFuzzer extra counters.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
out=$here/build
if [ ! -f "$out/build.ninja" ]; then
  cmake -S "$top" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_FUZZ=ON \
    -DCMAKE_CXX_COMPILER="${CXX:-g++-12}" -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS"
fi
ninja -C "$out" morvane_fuzz -j"${FUZZ_BUILD_JOBS:-6}"
echo "built $out/fuzz/morvane_fuzz"
