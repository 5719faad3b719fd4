#pragma once

// How Saltmere declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace saltmere {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace saltmere
