#pragma once

// Figures of the operators' statistics report: what became of the games started in
// the period, the games as they stand now, computer use and one game type's weeks.
// Counts default to 0 and rates to none, so a record given as {} counts nothing.
// Rates are fractions of 1.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct GamesStarted {
    std::uint64_t started = 0;
    std::uint64_t finished = 0;
    std::uint64_t claimed = 0;
    std::uint64_t stalled = 0;
    std::uint64_t still_going = 0;
    std::optional<double> completion_rate;
    std::optional<double> drop_out_rate;
    bool operator==(const GamesStarted&) const = default;
};

struct GamesNow {
    std::uint64_t ongoing = 0;
    std::uint64_t stalled = 0;
    std::uint64_t invitations = 0;
    std::uint64_t unavailable = 0;
    bool operator==(const GamesNow&) const = default;
};

struct ComputerUse {
    std::uint64_t games = 0;
    std::optional<double> share;
    bool operator==(const ComputerUse&) const = default;
};

struct GameTypeWeek {
    std::string week;  // the label under the week's bar, used unchanged
    std::uint64_t started = 0;
    std::uint64_t dropped_out = 0;
    std::optional<double> drop_out_rate;
    bool operator==(const GameTypeWeek&) const = default;
};

constexpr auto describe(std::type_identity<GamesStarted>) {
    using R = GamesStarted;
    return json::record<R>("GamesStarted", json::defaulted("started", &R::started),
                           json::defaulted("finished", &R::finished), json::defaulted("claimed", &R::claimed),
                           json::defaulted("stalled", &R::stalled), json::defaulted("still_going", &R::still_going),
                           json::optional_or_absent("completion_rate", &R::completion_rate),
                           json::optional_or_absent("drop_out_rate", &R::drop_out_rate));
}

constexpr auto describe(std::type_identity<GamesNow>) {
    using R = GamesNow;
    return json::record<R>("GamesNow", json::defaulted("ongoing", &R::ongoing), json::defaulted("stalled", &R::stalled),
                           json::defaulted("invitations", &R::invitations),
                           json::defaulted("unavailable", &R::unavailable));
}

constexpr auto describe(std::type_identity<ComputerUse>) {
    using R = ComputerUse;
    return json::record<R>("ComputerUse", json::defaulted("games", &R::games),
                           json::optional_or_absent("share", &R::share));
}

constexpr auto describe(std::type_identity<GameTypeWeek>) {
    using R = GameTypeWeek;
    return json::record<R>("GameTypeWeek", json::required("week", &R::week), json::defaulted("started", &R::started),
                           json::defaulted("dropped_out", &R::dropped_out),
                           json::optional_or_absent("drop_out_rate", &R::drop_out_rate));
}

// One row of the report's computer use table.
struct ComputerUseRow {
    std::string label;
    ComputerUse use;
    bool operator==(const ComputerUseRow&) const = default;
};

// The table: the figure of all games first, then one row per game type in the order
// given. Nothing at all when there are no game type rows and no game was started
// with a computer, so the report can leave the table out.
std::vector<ComputerUseRow> computer_use_rows(std::string all_label, const ComputerUse& all,
                                              std::span<const ComputerUseRow> per_game_type);

}  // namespace morvane_api::types
