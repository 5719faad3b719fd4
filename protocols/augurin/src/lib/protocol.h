#pragma once

// How Augurin declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace augurin {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace augurin
