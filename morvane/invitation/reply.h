#pragma once

// The answer to an invitation: the dashboard rows, the game screen and the shell all
// pass it around.

#include <cstdint>

namespace morvane::invitation {

enum class Reply : std::uint8_t { Accept, Decline, Withdraw };

}  // namespace morvane::invitation
