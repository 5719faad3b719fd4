#pragma once

// The table's named pictures: drawn art that may stand in for painted or plain pieces
// of the board. The set this program carries is empty, so every lookup misses and every
// caller draws its own fallback.

#include <optional>
#include <string_view>

#include <QImage>

namespace velthorn::art {

// The picture of that name, byte for byte; none when the set has no such picture.
std::optional<QImage> picture(std::string_view name);

}  // namespace velthorn::art
