#pragma once

// The answer to the requests that put the player into a game, and one change of the
// release notes.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/waiting_game.h"

namespace morvane_api::types {

// With neither game, the pages reload their game lists.
struct OpenAnswer {
    std::string id;                      // sent with every such answer; nothing acts on it
    std::optional<WaitingGame> waiting;  // the game still waits for players
    std::optional<Game> game;            // the game has started
    bool operator==(const OpenAnswer&) const = default;
};

constexpr auto describe(std::type_identity<OpenAnswer>) {
    return json::record<OpenAnswer>("OpenAnswer", json::required("id", &OpenAnswer::id),
                                    json::optional_or_absent("waiting", &OpenAnswer::waiting),
                                    json::optional_or_absent("game", &OpenAnswer::game));
}

struct Change {
    std::string kind;  // "new", "fix", "look", "rules", "house-rule", or any other text
    std::string text;
    bool operator==(const Change&) const = default;
};

constexpr auto describe(std::type_identity<Change>) {
    return json::record<Change>("Change", json::required("kind", &Change::kind), json::with_reader(json::required("text", &Change::text), &json::read_note));
}

// Its header includes this one for Change; include it to call the reader below.
struct Release;

// The releases of notes compiled into the app, in the order written. A line "## "
// opens a release: its version runs to the first " (", its date follows, less every
// ")" at its end. A line "- [" adds to the latest release a change whose kind runs to
// the first "] " and whose text is the rest. Lines lose their trailing white space;
// every other line, a change line without "] " and one before any release is skipped.
std::vector<Release> read_release_notes(std::string_view text);

}  // namespace morvane_api::types
