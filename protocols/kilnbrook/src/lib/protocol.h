#pragma once

// How Kilnbrook declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace kilnbrook {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace kilnbrook
