/*
 * Tells beta game types from the others, flattens the catalogue into a list and writes the
 * strength request.
 */
#include "morvane-api/types/game_type.h"

namespace morvane_api::types {

bool GameType::is_beta() const {
    const std::string_view v = version;
    // Without a "." find gives npos and substr keeps the whole text: "0.9" and "0" are beta,
    // "10.2" and "" are not.
    return v.substr(0, v.find('.')) == "0";
}

bool GameType::startable_by(const Player& player) const { return player.beta_tester || !is_beta(); }

std::vector<GameType> catalogue_list(json::TextMap<GameType> catalogue) {
    std::vector<GameType> list;
    list.reserve(catalogue.size());
    // The map is this function's own parameter, so its records can be moved out.
    for (auto& [key, type] : catalogue) list.push_back(std::move(type));
    return list;
}

void write_json(json::Writer& w, const StrengthRequest& r) {
    w.begin_object();
    json::write_field(w, "strength", r.strength);
    w.end_object();
}

}  // namespace morvane_api::types
