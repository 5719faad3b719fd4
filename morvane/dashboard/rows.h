#pragma once

// What one dashboard row shows, worked out from a game record and the lists around
// it: plain values the page lays out as they are. Pure: reads the current language
// and local time zone; `now` is Unix seconds.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/waiting_game.h"

namespace morvane::dashboard {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// The colours of the light palette by place; pills and headings name them so, and
// the kit draws each in the current appearance.
namespace colour {
inline constexpr std::size_t muted = 5, attention = 6, accent = 7, danger = 8, success = 9, ink = 4;
std::uint32_t rgb(std::size_t place);
}  // namespace colour

struct Pill {
    std::string label;
    std::uint32_t rgb = 0;
    bool operator==(const Pill&) const = default;
};

// Who is drawn over a row's logo: the first other player.
struct Opponent {
    enum class Kind : std::uint8_t { Face, Computer, Character };
    Kind kind = Kind::Face;
    std::string id;
    std::string name;
    types::Character character = types::Character::Wren;
    bool online = false;
    bool operator==(const Opponent&) const = default;
};

// What every row of a drawing shares.
struct Around {
    std::string_view me;
    std::span<const types::GameType> all;  // the built-in types, by key
    std::span<const types::Strength> known;  // computers::known of `all`
    const Json* settings = nullptr;          // the player's stored settings; null: none
    std::string_view times_style;
    std::int64_t now = 0;
    const std::set<std::string>* online = nullptr;
};

struct GameRow {
    std::string id;
    std::string game_type;
    std::string element_id;  // the list's name and the index: "turn-3"
    std::string row_id;      // "reach-game-" and the id
    std::string title;
    std::string type_name;
    std::string line2;
    std::vector<std::string> detail_parts;
    std::string line3;
    std::optional<Opponent> opponent;
    std::vector<Pill> pills;  // in drawing order, the caller's badge among them
    bool needs_update = false;
    bool playable = false;
    bool replay = false;  // finished rows of types with replays
    bool operator==(const GameRow&) const = default;
};

// What a screen reader says of a row: the game type, the title and the pills, so
// rows with the same title ("Against Bob") are told apart.
std::string spoken_name(const GameRow& row);

// Whether the server flags this built-in game type for a newer app.
bool needs_update(std::span<const types::GameType> all, std::string_view game_type);

GameRow game_row(std::string_view list, std::size_t index, const types::Game& game, const Around& around,
                 std::optional<Pill> badge);

// When the texts game_row gives for the game may next read differently as time goes
// on from `around.now`.
std::int64_t row_changes_at(const types::Game& game, const Around& around);

// The section's badge: the invitation, else the section's own word.
Pill turn_badge(const types::Game& game);
Pill waiting_badge(const types::Game& game);
// The finished list's result: no result, won or lost (either by a claim), or drawn.
Pill result_badge(const types::Game& game, std::string_view me);

// "%{count} days left" counting started days, or "Less than a day left" under a full
// day (and once run out). Seconds.
std::string left_text(std::int64_t runs_out_at, std::int64_t now);

struct OpenRow {
    std::string id;
    std::string game_type;
    std::string element_id;  // "open-" and the position
    std::string name;
    std::string status;  // awaited players · since when · how long left
    std::vector<std::string> detail_parts;
    std::string pill;
    bool withdraw = false;  // the player started it
    std::string offer;      // the computer offer's text; empty: no offer
    // (element id, strength key, label), one per strength of the type.
    struct Strength {
        std::string element_id;
        std::string key;
        std::string label;
        bool operator==(const Strength&) const = default;
    };
    std::vector<Strength> strengths;
    bool operator==(const OpenRow&) const = default;
};

OpenRow open_row(std::size_t position, const types::WaitingGame& game, const Around& around, bool computers_allowed);

}  // namespace morvane::dashboard
