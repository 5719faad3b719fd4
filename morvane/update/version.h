#pragma once

// Version numbers of the app and of the update feed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::update {

// Exactly three unsigned decimal parts joined by "."; each part is digits with at
// most one leading "+", nothing else, and fits in 64 bits.
std::optional<std::array<std::uint64_t, 3>> version_parts(std::string_view text);

// Whether a is strictly newer than b; false when either does not parse.
bool newer(std::string_view a, std::string_view b);

// The version text of the first short-version element of an update feed document,
// without surrounding white space. The document is otherwise not read.
std::optional<std::string> appcast_version(std::string_view document);

}  // namespace morvane::update
