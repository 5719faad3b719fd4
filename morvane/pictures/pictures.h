#pragma once

// The application-wide map from player id to picture, so that any view can draw a
// face without a handle to the shell; and the shell's step that applies a changed
// picture path to its players. UI thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morvane-api/types/player.h"
#include "morvane/pictures/image.h"
#include "morvane/pictures/logos.h"

namespace morvane_kit {
class Context;
}

namespace morvane::pictures {

struct Pictures {
    static constexpr std::string_view global_name = "morvane::pictures::Pictures";
    std::unordered_map<std::string, ui::Image> by_player;
    std::uint64_t generation = 0;  // grows with each publish
};

// The player's picture; none before the first publish or without an entry.
ui::Image of(std::string_view player_id, const morvane_kit::Context& context);

// Which publish the pictures are from: a view that drew faces at one need not look
// them up again while it stands.
std::uint64_t generation(const morvane_kit::Context& context);

// Makes a new map from the players whose picture path has arrived in the cache (a
// later player with the same id wins) and puts it in place of the old one.
void publish(const std::vector<morvane_api::types::Player>& players, const logos::Logos<ui::Image>& cache,
             morvane_kit::Context& context);

// Applies a new picture path to every player with the id; whether any changed.
bool changed(std::vector<morvane_api::types::Player>& players, std::string_view player_id, std::string_view path);

}  // namespace morvane::pictures
