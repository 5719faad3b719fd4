#pragma once

// How Checkers declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace draughts {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace draughts
