#pragma once

// How Chinese checkers declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace chinesecheckers {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace chinesecheckers
