#pragma once

// How Four in a row declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace fourinarow {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace fourinarow
