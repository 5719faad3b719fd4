#pragma once

// Whether the player is taken to be looking at the program: its window is the active
// one (or an automation scene runs). Pages that mark messages read ask it first.

#include <string_view>

#include "morvane-kit/base/context.h"

namespace morvane::looking {

struct Looking {
    static constexpr std::string_view global_name = "morvane::looking::Looking";
    bool looking = true;
};

// True when the value says so or was never set.
inline bool looking(const morvane_kit::Context& context) {
    const auto* value = context.globals().find<Looking>();
    return !value || value->looking;
}

}  // namespace morvane::looking
