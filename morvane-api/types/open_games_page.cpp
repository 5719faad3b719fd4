#include "morvane-api/types/open_games_page.h"

#include <iterator>

namespace morvane_api::types::open_seats {

void received(State& state, OpenPage page, const OpenSearch& search) {
    if (!search.cursor) {
        state.games = std::move(page.open_games);
    } else {
        state.games.insert(state.games.end(), std::make_move_iterator(page.open_games.begin()),
                           std::make_move_iterator(page.open_games.end()));
    }
    state.search = search;
    state.count = page.count;
    state.next_cursor = std::move(page.next_cursor);
    state.loading = false;
}

std::optional<OpenSearch> next_page(const State& state) {
    if (!state.next_cursor) return std::nullopt;
    OpenSearch next = state.search;
    next.cursor = state.next_cursor;
    next.limit = page_size;
    return next;
}

void taken(State& state, std::string_view id) {
    const auto removed = std::erase_if(state.games, [&](const WaitingGame& g) { return g.id == id; });
    state.count = removed >= state.count ? 0 : state.count - static_cast<std::uint32_t>(removed);
}

}  // namespace morvane_api::types::open_seats
