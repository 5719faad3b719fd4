#pragma once

// Cards of shares (a title over rows of a label, a small bar and a percent), the
// computer and house-rule cards built of them, and the table of where accounts came
// from.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/game_statistics.h"
#include "morvane/admin/tables.h"

namespace morvane::admin {

struct ShareRow {
    std::string label;
    std::string text;  // at the right
    float fill = 0;    // of the bar; not clamped, the bar clips it
    bool operator==(const ShareRow&) const = default;
};

// The row of one share: its percent, or the dash and an empty bar without one.
ShareRow share_row(std::string label, std::optional<double> share);
// A row with a text of the caller's; the share is read only when present.
ShareRow share_row_written(std::string label, bool present, std::string text, double share);

struct ShareCard {
    std::string title;
    std::vector<ShareRow> rows;
};
ShareCard share_card(std::string title, std::vector<ShareRow> rows);

// The all-games row and one per listed game type that offers a computer or had games
// with one; nothing at all when there is none of either and no such game overall.
std::vector<morvane_api::types::ComputerUseRow> computer_rows(std::string all_label,
                                                              const morvane_api::stats::GameStats& service,
                                                              std::span<const Listed> listed);
ShareCard computer_card(std::span<const morvane_api::types::ComputerUseRow> rows);
// Rows labelled with the game type's own labels of its house rules.
ShareCard rule_card(const Known& known, std::span<const morvane_api::stats::HouseRuleUse> rules);

// The translated name of a known origin; any other text unchanged.
std::string origin_name(const morvane_api::stats::OriginStats& origin);
std::string still_playing(const morvane_api::stats::OriginStats& origin);

struct OriginRow {
    std::string name;
    std::string tag;  // empty: none shown
    std::string made;
    std::string still_playing;
    std::string retention;
    bool border = false;  // every row but the last
};
std::vector<OriginRow> origin_table(std::span<const morvane_api::stats::OriginStats> origins);

}  // namespace morvane::admin
