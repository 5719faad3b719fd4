#pragma once

// How Go declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace gogame {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace gogame
