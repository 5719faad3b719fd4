/*
 * Selects and orders the games that wait for the player. Both overloads of `waiting` end in the
 * pointer version, which filters first and then sorts by `waiting_since`. The games are not
 * copied, so the caller's games must outlive the result.
 */
#include "morvane/your_turn/queue.h"

#include <algorithm>

namespace morvane::your_turn {

namespace types = morvane_api::types;
using morvane_api::json::Timestamp;

Timestamp waiting_since(const types::Game& game) {
    if (game.turn) return game.turn->started_at;
    // A time outside what the clock holds counts as the epoch.
    constexpr std::int64_t limit = 253402300799;  // 9999-12-31T23:59:59Z
    if (game.updated_at < -limit || game.updated_at > limit) return Timestamp{};
    return Timestamp{date::sys_seconds{std::chrono::seconds{game.updated_at}}, 0};
}

namespace {

bool needs(const types::Game& game, std::string_view me) {
    // An open invitation decides alone: whose turn it is does not count until it is gone. The
    // player who started it is not asked to answer it.
    if (game.invitation) {
        const auto& inv = *game.invitation;
        return inv.started_by != me && std::ranges::find(inv.accepted, me) == inv.accepted.end();
    }
    return game.is_on_turn(me);
}

}  // namespace

std::vector<const types::Game*> waiting(std::span<const types::Game* const> games, std::string_view me,
                                        std::optional<std::string_view> open) {
    std::vector<const types::Game*> kept;
    for (const auto* game : games) {
        if (!game->winners.empty() || !game->outcomes.empty()) continue;
        // A game without players, or with only `me` in it, is dropped here.
        if (std::ranges::none_of(game->players, [&](const types::PlayerRef& p) { return p.id != me; })) continue;
        if (!needs(*game, me)) continue;
        if (open && *open == game->id) continue;
        kept.push_back(game);
    }
    std::ranges::stable_sort(kept, [](const types::Game* a, const types::Game* b) {
        const auto sa = waiting_since(*a), sb = waiting_since(*b);
        // Later times come first; equal times fall back to the id, so the order does not hang on
        // how the input was arranged.
        if (sa != sb) return sa > sb;
        return a->id < b->id;
    });
    return kept;
}

std::vector<const types::Game*> waiting(std::span<const types::Game> games, std::string_view me,
                                        std::optional<std::string_view> open) {
    std::vector<const types::Game*> all;
    all.reserve(games.size());
    // Takes the address of the span's own element; a loop by value would leave pointers to a dead
    // copy.
    for (const auto& game : games) all.push_back(&game);
    return waiting(std::span<const types::Game* const>(all), me, open);
}

}  // namespace morvane::your_turn
