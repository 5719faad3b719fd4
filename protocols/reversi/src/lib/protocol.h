#pragma once

// How Reversi declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace reversi {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace reversi
