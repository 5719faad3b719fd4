#pragma once

// How Chess declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace chess {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace chess
