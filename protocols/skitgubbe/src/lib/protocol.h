#pragma once

// How Palace declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace skitgubbe {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace skitgubbe
