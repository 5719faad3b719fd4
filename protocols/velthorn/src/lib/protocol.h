#pragma once

// How Velthorn declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace velthorn {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace velthorn
