#pragma once

#include <cstdlib>
#include <string_view>

namespace morvane {

// "MORVANE_SMOKE" exactly "1": start without counting, settings file, focus, visible
// window, link handling, notifications, updater or kept sign-in. Read afresh each time.
inline bool smoke() {
    const char* value = std::getenv("MORVANE_SMOKE");
    return value && std::string_view(value) == "1";
}

}  // namespace morvane
