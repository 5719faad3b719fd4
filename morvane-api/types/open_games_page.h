#pragma once

// One page of an open-seat search, and the joining of pages into the open-seat list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/open_seat_search.h"
#include "morvane-api/types/start_options.h"
#include "morvane-api/types/waiting_game.h"

namespace morvane_api::types {

struct OpenPage {
    std::vector<WaitingGame> open_games;  // in the server's order
    std::uint32_t count = 0;               // all games the search finds, over every page
    std::optional<std::string> next_cursor;  // none on the last page; opaque to the client
    bool operator==(const OpenPage&) const = default;
};

constexpr auto describe(std::type_identity<OpenPage>) {
    using R = OpenPage;
    return json::record<R>("OpenPage", json::null_as_empty("open_games", &R::open_games),
                           json::defaulted("count", &R::count),
                           json::optional_or_absent("next_cursor", &R::next_cursor));
}

namespace open_seats {

inline constexpr std::uint32_t page_size = 20;

// What the open-seat list holds between pages.
struct State {
    OpenSearch search;  // the search last run
    std::vector<WaitingGame> games;
    std::uint32_t count = 0;
    std::optional<std::string> next_cursor;
    bool loading = false;
};

// Joins a page to the list: a first page (a search without a cursor) replaces the
// games held, a next page is appended after them as it is, twice-listed games
// included. Count and cursor become the page's.
void received(State& state, OpenPage page, const OpenSearch& search);

// The search for the page after the held one; none when there is no next cursor. An
// empty cursor still asks for a next page.
std::optional<OpenSearch> next_page(const State& state);

// Drops every held game with this id and lowers the count by as many, not below 0.
void taken(State& state, std::string_view id);

// Searches derived from another when one filter changes; every other field is copied.
// A new game type drops the options and the player count, which belong to the type.
OpenSearch with_game_type(const OpenSearch& search, std::optional<std::string> game_type);
OpenSearch with_players(const OpenSearch& search, std::optional<std::uint32_t> players);
// The key leaves the options; given a value, it comes back last with that value.
OpenSearch with_option(const OpenSearch& search, std::string_view key, std::optional<json::Json> value);
OpenSearch with_language(const OpenSearch& search, std::optional<std::string> language);
OpenSearch with_name(const OpenSearch& search, std::string_view name);

// The languages a search can ask for, in the order the filter lists them.
inline constexpr std::string_view languages[] = {"en", "sv", "fr", "pt", "it"};
// A language as its own speakers name it; any other code comes back as it is.
std::string language_name(std::string_view code);

// The start options a search can filter on: no house rules, and at least two choices.
std::vector<StartOption> options_offered(std::span<const StartOption> options);

}  // namespace open_seats

}  // namespace morvane_api::types
