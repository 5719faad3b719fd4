#pragma once

// How Crestcount declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace crestcount {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace crestcount
