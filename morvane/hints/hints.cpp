/*
 * Keeps the highest announced sequence per game and compares it with the two game lists. A game in
 * neither list counts as unmet in behind but is dropped by settle, so behind has to be asked first
 * if such a game matters. The free functions update presence sets by value and return the result.
 */
#include "morvane/hints/hints.h"

#include <algorithm>

namespace morvane::hints {

namespace {

using morvane_api::types::Game;

// The result points into the caller's list and lasts only as long as that does. With the id in
// both lists the active entry wins, even at a lower sequence.
const Game* listed(std::string_view id, std::span<const Game> active, std::span<const Game> finished) {
    for (auto list : {active, finished}) {
        auto it = std::ranges::find_if(list, [&](const Game& g) { return g.id == id; });
        if (it != list.end()) return &*it;
    }
    return nullptr;
}

bool unmet(std::string_view id, std::uint64_t sequence, std::span<const Game> active, std::span<const Game> finished) {
    const Game* game = listed(id, active, finished);
    return !game || game->sequence < sequence;
}

}  // namespace

void Hints::note(std::string_view game_id, std::uint64_t sequence) {
    auto it = heard_.find(game_id);
    if (it == heard_.end()) it = heard_.emplace(std::string(game_id), 0).first;
    it->second = std::max(it->second, sequence);
}

bool Hints::behind(std::span<const Game> active, std::span<const Game> finished) const {
    return std::ranges::any_of(heard_, [&](const auto& e) { return unmet(e.first, e.second, active, finished); });
}

void Hints::settle(std::span<const Game> active, std::span<const Game> finished) {
    std::erase_if(heard_, [&](const auto& e) {
        // With 7 announced, a game listed at 6 keeps its hint; at 7 the hint goes.
        const Game* game = listed(e.first, active, finished);
        return !game || game->sequence >= e.second;
    });
}

void Hints::forget(std::string_view game_id) {
    if (auto it = heard_.find(game_id); it != heard_.end()) heard_.erase(it);
}

std::set<std::string> seen(std::set<std::string> ids, const std::string& id, bool on) {
    if (on)
        ids.insert(id);
    else
        ids.erase(id);
    return ids;
}

std::map<std::string, std::set<std::string>> here_in(std::map<std::string, std::set<std::string>> here,
                                                     const std::string& game_id, const std::string& player_id,
                                                     bool is_here) {
    std::set<std::string> present;
    if (auto it = here.find(game_id); it != here.end()) {
        // The entry is taken out before the update because emplace would leave an existing one
        // unchanged.
        present = std::move(it->second);
        here.erase(it);
    }
    present = seen(std::move(present), player_id, is_here);
    if (!present.empty()) here.emplace(game_id, std::move(present));
    return here;
}

}  // namespace morvane::hints
