/*
 * Writes game durations as short texts and builds the admin page's games section from a record of
 * daily figures. The two duration functions come first because the section's tiles use them for
 * the medians. In the section, one picker per figure feeds both the 30-day hint of a tile and the
 * matching chart, which keeps the two in step. Today's figures come from the last day of the
 * record, so the days must be ordered oldest first.
 */
#include "morvane/admin/games.h"

#include <cmath>

#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::games {

// No median is written as a dash, which keeps it apart from a real value of 0 days.
std::string days(std::optional<double> days) {
    if (!days) return std::string(DASH);
    return texts::translate("admin.games.days", {{"value", decimal_text(*days)}});
}

std::string hours(std::optional<double> hours) {
    if (!hours) return std::string(DASH);
    const double h = *hours;
    // The unit is chosen on the unrounded value: 0.25 hours becomes 15 minutes, and exactly 1 hour
    // already goes to the next branch.
    if (h < 1) return texts::translate("admin.games.minutes", {{"value", std::to_string(rounded(h * 60.0))}});
    // 36 hours stay in hours, while 48 fall through and are divided by 24 to read as 2 days.
    if (h < 48) return texts::translate("admin.games.hours", {{"value", decimal_text(h)}});
    return texts::translate("admin.games.days", {{"value", decimal_text(h / 24.0)}});
}

}  // namespace morvane::admin::games

// ---- the section

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/section_parts.h"

namespace morvane::admin::games {

namespace {
using Day = morvane_api::activity::GameActivityDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
}  // namespace

Blocks section(const std::optional<morvane_api::activity::GameActivity>& record, std::span<const Known> known) {
    // Without a record or a single day there is no section at all, not even its title; days.back()
    // below relies on this.
    if (!record || record->days.empty()) return {};
    const auto& r = *record;
    const auto& today = r.days.back();
    // Takes any picker that reads a number from a Day and sums it over the whole record, not over
    // a counted 30 days: the text is right only while the server sends that many.
    const auto in_30 = [&](auto pick) { return counted_text("admin.games.in_30_days", parts::sum(r.days, pick)); };
    const auto started = [](const Day& d) { return d.started; };
    const auto finished = [](const Day& d) { return d.finished; };
    const auto moves = [](const Day& d) { return d.moves; };
    // The median may be absent, for which a dash stands; otherwise it is rounded to a whole number
    // of moves.
    const auto median_moves = r.lengths.median_moves ? std::to_string(rounded(*r.lengths.median_moves)) : std::string(DASH);

    Blocks out;
    out.push_back(parts::title("admin.games.title"));
    out.push_back(TilesBlock{{
        sourced_tile("admin-games-started", "admin.games.started.source",
                     tile(count_text(today.started), say("admin.games.started_today"), in_30(started))),
        sourced_tile("admin-games-finished", "admin.games.finished.source",
                     tile(count_text(today.finished), say("admin.games.finished_today"), in_30(finished))),
        sourced_tile("admin-games-moves", "admin.games.moves.source",
                     tile(count_text(today.moves), say("admin.games.moves_today"), in_30(moves))),
        sourced_tile("admin-games-length", "admin.games.length.source",
                     tile(median_moves, say("admin.games.median_moves"),
                          say("admin.games.median_days", {{"days", days(r.lengths.median_days)}}))),
        sourced_tile("admin-games-answer", "admin.games.answer.source",
                     tile(hours(r.answers.median_hours), say("admin.games.median_answer"),
                          say("admin.games.median_answer.hint"))),
    }});
    std::vector<Chart> list;
    list.push_back(parts::day_chart("admin.games.chart.started", say("admin.games.started.source"), r.days, started));
    list.push_back(parts::day_chart("admin.games.chart.finished", say("admin.games.finished.source"), r.days, finished));
    list.push_back(parts::day_chart("admin.games.chart.moves", say("admin.games.moves.source"), r.days, moves));
    // Claimed and resigned games are added into one line here, while the table below keeps them in
    // separate columns.
    list.push_back(parts::day_chart("admin.games.chart.ended_early", say("admin.games.ended_early.source"), r.days,
                                    [](const Day& d) { return parts::add(d.claimed, d.resigned); }));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(r.days), DAY_PLOT)});

    // The game types in the order the server sent them.
    TableBlock by_type;
    by_type.title = say("admin.games.by_type");
    by_type.note = say("admin.games.by_type.source");
    by_type.first = say("admin.games.game");
    // The five heads and the five cells of each row pair up by position, so a column must be added
    // or moved in both. The last head and the last cells also repeat the same 120 and true.
    by_type.heads = {head("admin.games.started"), head("admin.games.finished"), head("admin.games.claimed"),
                     head("admin.games.resigned"), FixedCell{say("admin.games.with_computer"), 120, true}};
    for (const auto& g : r.game_types)
        by_type.rows.push_back({known_or_key(known, g.game_type).name,
                                {number(count_text(g.started)), number(count_text(g.finished)),
                                 number(count_text(g.claimed)), number(count_text(g.resigned)),
                                 FixedCell{percent(g.computer_share), 120, true}}});
    out.push_back(std::move(by_type));
    return out;
}

}  // namespace morvane::admin::games
