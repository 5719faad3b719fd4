#pragma once

#include "morvane-kit/protocol/protocol.h"

namespace runnelby {

// The game's record: its name and version for the server, its settings, wording and
// the function that opens its table.
extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace runnelby
