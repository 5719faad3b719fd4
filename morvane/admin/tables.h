#pragma once

// The admin page's tables and headings: the label and note texts, the game-type
// records the client knows paired with the server's statistics, the number cells of
// the game-type table, and the player id match of the find field.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/types/game_statistics.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/service_statistics_records.h"
#include "morvane-kit/ui/colours.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin {

// One game type the client knows, as the admin page describes it.
struct Known {
    std::string key;
    std::string name;  // the player's own name for it, else the game type's name
    std::vector<std::pair<std::string, std::string>> rule_options;  // house rules: key, label
    bool single_player = false;
    bool beta = false;
    bool offers_computer = false;
    bool operator==(const Known&) const = default;
};

// The record of a loaded game type under the name the player sees.
Known known(const morvane_api::types::GameType& type, std::string name);

// A key the client does not know: its key as its name, no rules, no flags.
Known unknown(std::string_view key);

// A heading: the whole text in upper case by full Unicode rules (straße → STRASSE).
std::string label(std::string_view text);

// A small muted line; the text shows unchanged (AdminNote.qml).
inline std::string note(std::string_view text) { return std::string(text); }

struct Listed {
    Known known;
    const morvane_api::stats::GameTypeStats* stats = nullptr;  // borrowed from the map
};

// One pair per map entry, by lower-cased name, then key.
std::vector<Listed> listed(const morvane_api::stats::GameTypeStatsMap& stats, std::span<const Known> known);

// A number cell of the game-type table, or its started bar.
struct Cell {
    std::string text;
    bool muted = false;  // a hidden figure of a single-player game type
    std::optional<Stack> bar;
};

// The started view's seven cells, or the right-now view's four.
std::vector<Cell> cells(bool started_view, const morvane_api::types::GamesNow& now,
                        const morvane_api::types::GamesStarted& started, bool single_player,
                        const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette);

// One row of the game-type table: its element ids, the name with its pills, and cells.
struct GameTypeRow {
    std::string id;        // "admin-started-chess"
    std::string reach_id;  // "reach-admin-started-chess"
    std::string key;
    std::string name;
    std::vector<Tag> tags;
    std::vector<Cell> cells;
};
GameTypeRow game_type_row(const Listed& listed, bool started_view, const std::array<std::uint32_t, 4>& colours,
                          const morvane_kit::ui::Palette& palette);

// The width of a number cell and of the bar column.
inline constexpr float CELL_WIDTH = 104;
inline constexpr float BAR_WIDTH = 130;

// A column head over the cells of one view: its text and its column's width. The
// started view's bar column has an empty head.
struct Head {
    std::string text;
    float width = CELL_WIDTH;
    bool operator==(const Head&) const = default;
};
std::vector<Head> heads(bool started_view);

// The letters and digits of an id, upper-cased fully; everything else dropped.
std::string player_id_normal(std::string_view id);
bool same_player(std::string_view a, std::string_view b);

}  // namespace morvane::admin
