#include "morvane/admin/strangers.h"

#include "morvane/admin/counting.h"

namespace morvane::admin::strangers {

std::string counting(const std::optional<std::string>& recorded_since) {
    return counting_clause(recorded_since, "admin.strangers.counting_since", "admin.strangers.not_counted_yet");
}

std::vector<std::optional<double>> counted_from(std::span<const morvane_api::activity::StrangerDay> days,
                                                const std::optional<std::string>& recorded_since,
                                                const Picker& pick) {
    const auto start = counting_day(recorded_since);
    std::vector<std::optional<double>> values;
    values.reserve(days.size());
    for (const auto& d : days) {
        // Dates written YYYY-MM-DD order as texts.
        if (start && pick && std::string_view(d.day) >= *start) values.push_back(static_cast<double>(pick(d)));
        else values.push_back(std::nullopt);
    }
    return values;
}

}  // namespace morvane::admin::strangers

// ---- the section

#include "morvane/admin/games.h"
#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/section_parts.h"

namespace morvane::admin::strangers {

namespace {
using Day = morvane_api::activity::StrangerDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
}  // namespace

Blocks section(const std::optional<morvane_api::activity::StrangersActivity>& record) {
    // Unlike the other day sections, no days still shows the section with zeros.
    if (!record) return {};
    const auto& s = *record;
    const std::string since = counting(s.waits.recorded_since);
    const auto total = [&](auto pick) { return count_text(parts::sum(s.days, pick)); };
    const auto paired = [](const Day& d) { return d.paired; };

    Blocks out;
    out.push_back(parts::title("admin.strangers.title"));
    out.push_back(TilesBlock{{
        sourced_tile("admin-strangers-waiting", "admin.strangers.waiting.source",
                     tile(count_text(s.now.waiting), say("admin.strangers.waiting"),
                          counted_text("admin.strangers.open_seats", s.now.open_seats))),
        sourced_tile("admin-strangers-oldest", "admin.strangers.waiting.source",
                     tile(games::hours(s.now.oldest_hours), say("admin.strangers.oldest"),
                          say("admin.strangers.median_age", {{"age", games::hours(s.now.median_hours)}}))),
        sourced_tile("admin-strangers-seat", "admin.strangers.seat_taken.source",
                     tile(games::hours(s.waits.median_seat_hours), say("admin.strangers.seat_taken"), since)),
        sourced_tile("admin-strangers-paired", "admin.strangers.paired.source",
                     tile(total(paired), say("admin.strangers.paired"), say("admin.strangers.in_30_days"))),
        sourced_tile("admin-strangers-kept-out", "admin.strangers.kept_out.source",
                     tile(count_text(parts::add(s.now.kept_out, s.now.claims_keep_out)), say("admin.strangers.kept_out"),
                          say("admin.strangers.kept_out.hint",
                              {{"reported", count_text(s.now.kept_out)}, {"claims", count_text(s.now.claims_keep_out)}}))),
    }});
    std::vector<Chart> list;
    list.push_back(parts::day_chart("admin.strangers.chart.paired", say("admin.strangers.paired.source"), s.days, paired));
    list.push_back(parts::day_chart("admin.strangers.chart.befriended", say("admin.strangers.befriended.source"), s.days,
                                    [](const Day& d) { return d.befriended; }));
    Chart ran_out = parts::day_chart("admin.strangers.chart.ran_out", say("admin.strangers.ran_out.source") + " " + since,
                                     s.days, [](const Day&) { return 0; });
    // Endings count only from the day their recording began.
    ran_out.values = counted_from(s.days, s.waits.recorded_since, [](const Day& d) { return d.ran_out; });
    list.push_back(std::move(ran_out));
    list.push_back(parts::day_chart("admin.strangers.chart.reports", say("admin.strangers.reports.source"), s.days,
                                    [](const Day& d) { return d.reports; }));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(s.days), DAY_PLOT)});
    out.push_back(NoteBlock{counted_text("admin.strangers.totals", parts::sum(s.days, [](const Day& d) { return d.opened; }),
                                         {{"begun", total([](const Day& d) { return d.begun; })},
                                          {"ran_out", total([](const Day& d) { return d.ran_out; })},
                                          {"withdrawn", total([](const Day& d) { return d.withdrawn; })}}) +
                            " " + since});
    return out;
}

}  // namespace morvane::admin::strangers
