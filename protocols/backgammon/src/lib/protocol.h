#pragma once

// How Backgammon declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace backgammon {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace backgammon
