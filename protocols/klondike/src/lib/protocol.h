#pragma once

// How Klondike declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace klondike {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace klondike
