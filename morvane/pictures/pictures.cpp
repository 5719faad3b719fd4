/*
 * Keeps the map of player pictures among the context's globals, so a lookup needs only a context.
 * After changed() has altered a player's path, publish() must run before of() can give the new
 * picture, and again once an image that was missing has reached the cache.
 */
#include "morvane/pictures/pictures.h"

#include "morvane-kit/base/context.h"

namespace morvane::pictures {

ui::Image of(std::string_view player_id, const morvane_kit::Context& context) {
    const auto* pictures = context.globals().find<Pictures>();
    if (!pictures) return nullptr;
    auto it = pictures->by_player.find(std::string(player_id));
    return it == pictures->by_player.end() ? nullptr : it->second;
}

std::uint64_t generation(const morvane_kit::Context& context) {
    // Zero means no map at all; a map with generation 0 gives 1, and the first publish() gives 2.
    const auto* pictures = context.globals().find<Pictures>();
    // A map installed by hand counts as a publish too.
    return pictures ? pictures->generation + 1 : 0;
}

void publish(const std::vector<morvane_api::types::Player>& players, const logos::Logos<ui::Image>& cache,
             morvane_kit::Context& context) {
    Pictures next;
    for (const auto& player : players) {
        if (player.picture.empty()) continue;
        if (const auto* image = cache.get(player.picture)) next.by_player[player.id] = *image;
    }
    auto& globals = context.globals();
    const auto* before = globals.find<Pictures>();
    // The count carries on from the old map; a restart could make new pictures look like ones
    // already drawn.
    next.generation = (before ? before->generation : 0) + 1;
    if (!before) {
        globals.install(std::move(next));
        return;
    }
    *globals.write<Pictures>() = std::move(next);
}

bool changed(std::vector<morvane_api::types::Player>& players, std::string_view player_id, std::string_view path) {
    bool any = false;
    for (auto& player : players) {
        if (player.id != player_id) continue;
        // An empty path removes the picture; a path equal to the stored one changes nothing.
        if (path.empty() && !player.picture.empty()) {
            player.picture.clear();
            any = true;
        } else if (!path.empty() && player.picture != path) {
            player.picture = std::string(path);
            any = true;
        }
    }
    return any;
}

}  // namespace morvane::pictures
