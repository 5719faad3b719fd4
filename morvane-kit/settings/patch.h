#pragma once

// JSON merge patches (RFC 7396): a member set to null deletes, an object recurses,
// anything else replaces. Pure functions; member order follows the inputs.

#include <optional>
#include <string_view>

#include "morvane-api/json/reader.h"

namespace morvane_kit::settings {

using morvane_api::json::Json;

// The patch that turns before into after; nothing when they are equal (deep
// equality, member order aside).
std::optional<Json> diff(const Json& before, const Json& after);

// The patch that deletes the value: null for every leaf, objects kept with their keys.
Json removal(const Json& value);

// Applies the patch to the target.
void merge_patch(Json& target, const Json& patch);

// Folds a newer patch into an accumulated one. An object member folds into whatever
// the accumulated patch holds there, a deletion included, so applying the result keeps
// the target's other members of that object.
void add_patch(Json& accumulated, const Json& newer);

// Removes one member of an object: its last member moves into the removed member's
// place. Anything else, or a missing key, is left alone.
void remove_member(Json& object, std::string_view key);

}  // namespace morvane_kit::settings
