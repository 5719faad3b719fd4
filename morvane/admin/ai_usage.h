#pragma once

// What the AI usage section shows of the language model behind the computer
// characters: token and call counts, dollars, meters, the three figure cards, the
// shares by character and by game type, the months table, the calls chart and the
// players of one period. Pure; the page turns them into rows (ai_usage.cpp).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/ai_usage_report.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/tables.h"

namespace morvane::admin::ai_usage {

// The players card's period; the page keeps one (admin.h declares the type).
std::string_view label_key(Period period);
inline constexpr Period PERIODS[] = {Period::Today, Period::ThisMonth, Period::All};

// "999", "1 k", "1.23 M", with a narrow no-break space before the unit.
std::string tokens(std::uint64_t count);
// "1 234 567" grouped in threes by narrow no-break spaces: the one place that groups.
std::string grouped(std::uint64_t count);
// "$3.50"; a negative amount keeps its sign after the "$".
std::string dollars(double amount);

struct Meter {
    float fill = 0;      // of the track, 0 to 1
    bool full = false;   // the ceiling or cap is reached: the alert colour
    bool operator==(const Meter&) const = default;
};
Meter meter(double value);

struct FigureCard {
    std::string title;
    std::string caption;  // at the title's right end; empty for none
    std::string figure;
    std::string line;
    std::optional<Meter> meter;
    std::string hint;
};
std::vector<FigureCard> figure_cards(const morvane_api::types::AIUsage& usage);

struct ShareLine {
    std::string name;
    int character = -1;  // the computer character's mark, or -1 for none
    float share = 0;     // of the month's cost, 0 to 1
    std::string cost;
    std::string calls;
    bool muted = false;  // the line for the rest
};
// Every character, by its exact key.
std::vector<ShareLine> character_lines(std::span<const morvane_api::types::AIUsageShare> shares, double month_cost);
// The first four game types, then one line for the rest.
std::vector<ShareLine> game_type_lines(std::span<const morvane_api::types::AIUsageShare> shares,
                                       std::span<const Known> known, double month_cost);

struct MonthRow {
    std::string label;  // "2026-12 so far" for the current month
    std::vector<std::string> cells;
};
std::vector<MonthRow> month_rows(const morvane_api::types::AIUsage& usage);

struct Chart {
    std::vector<float> bars;  // px of the 140 px plot, oldest first; the last one is today
    float ceiling_top = 0;    // px from the plot's top
    std::string ceiling;
    std::string first_day;    // empty without days
};
inline constexpr float PLOT_HEIGHT = 140;
Chart chart(const morvane_api::types::AIUsage& usage);

struct PlayerRow {
    std::string name;
    std::string code;
    std::vector<std::string> cells;  // calls, tokens in, tokens out, cost
    std::string cap_share;
    Meter meter;
    std::string games;
    std::string game_types;  // known names joined with ", "
};
const std::vector<morvane_api::types::AIUsagePlayer>& players_of(const morvane_api::types::AIUsage& usage, Period period);
PlayerRow player_row(const morvane_api::types::AIUsagePlayer& player, std::span<const Known> known);

}  // namespace morvane::admin::ai_usage
