#pragma once

// How Last Card declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace lastcard {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace lastcard
