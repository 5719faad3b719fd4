/*
 * Turns the filters of an open-seat search into query text and compares two searches. query lays
 * out its pairs in a fixed order, skips the unset ones and encodes the rest, with the options
 * going in as one JSON text.
 */
#include "morvane-api/types/open_seat_search.h"

#include <array>
#include <utility>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/value.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/text/utf8.h"

namespace morvane_api::types {

std::string_view trim_white_space(std::string_view s) { return utf8::trimmed(s); }

namespace {

// Falls back to a dump that substitutes invalid bytes, because a plain dump would throw on them.
std::string options_text(const json::Json& options) {
    auto text = json::to_json(options);
    if (text) return std::move(*text);
    // Only text put in by the program itself can be invalid UTF-8; keep the query whole.
    return options.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

}  // namespace

std::string OpenSearch::query() const {
    // An optional that holds an empty text is still set and is written as "key=". Options count as
    // unset when empty.
    std::array<std::pair<std::string_view, std::optional<std::string>>, 7> pairs{{
        {"game_type", game_type},
        {"players", players ? std::optional(std::to_string(*players)) : std::nullopt},
        {"options", options.empty() ? std::nullopt : std::optional(options_text(options))},
        {"language", language},
        {"q", std::nullopt},
        {"limit", limit ? std::optional(std::to_string(*limit)) : std::nullopt},
        {"cursor", cursor},
    }};
    // Index 4 is the "q" pair above, so reordering the list means changing this number. It is
    // filled in here so that a blank name stays unset.
    if (const auto q = trim_white_space(name); !q.empty()) pairs[4].second = std::string(q);
    std::string out;
    for (const auto& [key, text] : pairs) {
        if (!text) continue;
        // The separator goes before each pair but the first. Type "chess", 2 players and limit 20
        // give "game_type=chess&players=2&limit=20".
        if (!out.empty()) out.push_back('&');
        out.append(key).push_back('=');
        out.append(client::encode(*text));
    }
    return out;
}

bool OpenSearch::operator==(const OpenSearch& other) const {
    // Names compare untrimmed, so "ann" and "ann " are different searches although their query
    // text is the same.
    return game_type == other.game_type && players == other.players && json::same_json(options, other.options) &&
           language == other.language && name == other.name && limit == other.limit && cursor == other.cursor;
}

}  // namespace morvane_api::types
