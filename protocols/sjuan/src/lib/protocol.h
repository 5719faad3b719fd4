#pragma once

// How Sjuan declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace sjuan {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace sjuan
