#pragma once

// How King declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace king {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace king
