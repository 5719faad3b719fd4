#pragma once

// How Spite and Malice declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace zovivove {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace zovivove
