#pragma once

// How Candlewold declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace candlewold {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace candlewold
