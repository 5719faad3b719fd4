#pragma once

// How Furrowmead declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace furrowmead {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace furrowmead
