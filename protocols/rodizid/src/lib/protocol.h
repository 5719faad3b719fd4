#pragma once

// How Ludo declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace rodizid {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace rodizid
