/*
 * Keeps the open-seat list in step with the pages that arrive and builds the searches that fetch
 * them. received stores the search along with its page, and next_page turns that stored search and
 * the page's cursor into the following request. The with_ functions leave their input alone and
 * return a changed copy.
 */
#include "morvane-api/types/open_games_page.h"

#include <iterator>

namespace morvane_api::types::open_seats {

void received(State& state, OpenPage page, const OpenSearch& search) {
    // The cursor of the search that was sent, not the one in the page, tells a first page from a
    // later one.
    if (!search.cursor) {
        state.games = std::move(page.open_games);
    } else {
        state.games.insert(state.games.end(), std::make_move_iterator(page.open_games.begin()),
                           std::make_move_iterator(page.open_games.end()));
    }
    // Stored with its own cursor, which next_page overwrites, so the filters carry over from page
    // to page.
    state.search = search;
    state.count = page.count;
    state.next_cursor = std::move(page.next_cursor);
    state.loading = false;
}

std::optional<OpenSearch> next_page(const State& state) {
    if (!state.next_cursor) return std::nullopt;
    OpenSearch next = state.search;
    // The stored cursor fetched the page already held; the new one takes its place, and the limit
    // is set to page_size whatever the first search asked for.
    next.cursor = state.next_cursor;
    next.limit = page_size;
    return next;
}

void taken(State& state, std::string_view id) {
    const auto removed = std::erase_if(state.games, [&](const WaitingGame& g) { return g.id == id; });
    // The comparison is made before the subtraction because the count is unsigned. Count 45 with 1
    // removed gives 44; count 0 with 1 removed stays 0 instead of wrapping.
    state.count = removed >= state.count ? 0 : state.count - static_cast<std::uint32_t>(removed);
}

OpenSearch with_game_type(const OpenSearch& search, std::optional<std::string> game_type) {
    OpenSearch out = search;
    out.game_type = std::move(game_type);
    out.options = json::Json::object();
    out.players.reset();
    return out;
}

OpenSearch with_players(const OpenSearch& search, std::optional<std::uint32_t> players) {
    OpenSearch out = search;
    out.players = players;
    return out;
}

OpenSearch with_option(const OpenSearch& search, std::string_view key, std::optional<json::Json> value) {
    OpenSearch out = search;
    const std::string k(key);
    if (out.options.is_object()) {
        // Erasing first moves a changed key to the end; plain assignment would keep its old place.
        out.options.erase(k);
    } else {
        // Options that are not an object cannot take a key, so they are dropped for an empty
        // object.
        out.options = json::Json::object();
    }
    // Tests whether a value was given, not what it is: a JSON null is stored as a choice, and only
    // an empty optional leaves the key out.
    if (value) out.options[k] = std::move(*value);
    return out;
}

OpenSearch with_language(const OpenSearch& search, std::optional<std::string> language) {
    OpenSearch out = search;
    out.language = std::move(language);
    return out;
}

OpenSearch with_name(const OpenSearch& search, std::string_view name) {
    OpenSearch out = search;
    out.name = std::string(trim_white_space(name));
    return out;
}

std::string language_name(std::string_view code) {
    if (code == "en") return "English";
    if (code == "sv") return "Svenska";
    if (code == "fr") return "Fran\u00e7ais";
    if (code == "pt") return "Portugu\u00eas";
    if (code == "it") return "Italiano";
    return std::string(code);
}

std::vector<StartOption> options_offered(std::span<const StartOption> options) {
    std::vector<StartOption> out;
    for (const auto& o : options) {
        // An option with a single choice could not narrow a search.
        if (!o.house_rule && o.choices.size() >= 2) out.push_back(o);
    }
    return out;
}

}  // namespace morvane_api::types::open_seats
