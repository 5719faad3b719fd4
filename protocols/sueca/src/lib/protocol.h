#pragma once

// How Sueca declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace sueca {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace sueca
