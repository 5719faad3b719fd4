#pragma once

// How Tile rummy declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace tilerummy {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace tilerummy
