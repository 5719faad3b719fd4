// The libFuzzer entry: MORVANE_FUZZ_TARGET names the target (fuzz/run.sh sets it);
// each input's first byte picks one of its readers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/readers.h"

namespace {
const fuzz::Target* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepare(*argc, *argv);
    const char* name = std::getenv("MORVANE_FUZZ_TARGET");
    chosen = name ? fuzz::target(name) : nullptr;
    if (!chosen) {
        std::fprintf(stderr, "MORVANE_FUZZ_TARGET must name one of:");
        for (const auto& t : fuzz::targets()) std::fprintf(stderr, " %s", t.name.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run(*chosen, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
