// Coverage for libFuzzer from code built by g++. g++ only offers
// -fsanitize-coverage=trace-pc (a call at every basic block), which current libFuzzer
// no longer takes itself; here each call bumps a counter picked by the caller's address
// in libFuzzer's extra-counters section, which it reads as coverage. Comparisons
// (-fsanitize-coverage=trace-cmp) go to libFuzzer directly.
//
// The bridge itself carries no coverage calls (it would call itself).

#include <cstdint>

namespace {

constexpr std::uintptr_t counter_bits = 17;

__attribute__((section("__libfuzzer_extra_counters"), used)) std::uint8_t counters[std::uintptr_t{1} << counter_bits];

}  // namespace

extern "C" __attribute__((no_sanitize("address", "undefined"), no_sanitize_coverage)) void __sanitizer_cov_trace_pc() {
    auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    pc ^= pc >> counter_bits;
    std::uint8_t& c = counters[pc & ((std::uintptr_t{1} << counter_bits) - 1)];
    // Saturate: a count that wrapped to a small one would look like new behaviour.
    if (c != 255) ++c;
}

// g++ also traces floating-point comparisons, which libFuzzer has no use for.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
