/*
 * Turns a player activity record into display blocks for the admin section: a row of tiles, then
 * charts, then one block holding two tables. The tiles show the last day of the record, the charts
 * run over all its days, and the tables list sign-up cohorts and origins. The small formatters at
 * the top shape the cohort table's cells and headings, and section() puts everything together in
 * display order.
 */
#include "morvane/admin/activity.h"

#include "morvane/admin/numbers.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin::activity {

// Formats how many of a cohort's accounts came back, as a share with the count behind it: 30 of
// 200 gives 15% followed by the count in brackets. A missing count becomes a dash, which keeps it
// distinct from a known zero, shown as 0%.
std::string kept(std::optional<std::uint64_t> count, std::uint64_t accounts) {
    if (!count) return std::string(DASH);
    // A cohort without accounts has no share to give, and dividing by zero is avoided by showing
    // the count alone.
    if (accounts == 0) return count_text(*count);
    const double share = static_cast<double>(*count) / static_cast<double>(accounts) * 100.0;
    return std::to_string(rounded(share)) + "% (" + count_text(*count) + ")";
}

// The cells follow the order of cohort_heads(): sign-ups, then days 1, 7 and 30. Change both
// together, or figures end up under the wrong heading. Each share is taken from the cohort's own
// sign-ups.
CohortRow cohort_row(const morvane_api::activity::ActivityCohort& cohort) {
    return {day(cohort.week),
            {number(count_text(cohort.signed_up)), number(kept(cohort.day_1, cohort.signed_up)),
             number(kept(cohort.day_7, cohort.signed_up)), number(kept(cohort.day_30, cohort.signed_up))}};
}

std::vector<FixedCell> cohort_heads() {
    return {head("admin.activity.signed_up"), head("admin.activity.day_1"), head("admin.activity.day_7"),
            head("admin.activity.day_30")};
}

}  // namespace morvane::admin::activity

// ---- the section

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/section_parts.h"
#include "morvane/admin/shares.h"

namespace morvane::admin::activity {

namespace {
using Day = morvane_api::activity::ActivityDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
std::string origin_label(const std::string& code) {
    // origin_name() takes a whole stats record, so one is made with only the origin code filled
    // in.
    morvane_api::stats::OriginStats o;
    o.came_from = code;
    return origin_name(o);
}
}  // namespace

Blocks section(const std::optional<morvane_api::activity::PlayerActivity>& record) {
    // The check for days must come before back() below, which needs at least one. A record without
    // days yields no blocks at all, even if it has cohorts or origins.
    if (!record || record->days.empty()) return {};
    const auto& a = *record;
    // The tiles present this entry as the current day, so the days must be ordered oldest first.
    const auto& last = a.days.back();
    // Shared by the first tile's hint, which sums it over all days, and by the sign-up chart, so
    // both draw on the same figure.
    const auto signed_up = [](const Day& d) { return d.signed_up; };

    Blocks out;
    out.push_back(parts::title("admin.activity.title"));
    const auto activity_tile = [](std::string id, std::string_view source, Tile t) {
        return SourcedTile{activity::sourced(std::move(id), source), std::move(t)};
    };
    // The tiles fill their hoverable element here as everywhere in the tile row.
    auto tiles = TilesBlock{{
        activity_tile("admin-activity-signed-up", "admin.activity.signed_up.source",
                      tile(count_text(last.signed_up), say("admin.activity.signed_up_today"),
                           counted_text("admin.activity.signed_up_today.hint", parts::sum(a.days, signed_up)))),
        activity_tile("admin-activity-daily", "admin.activity.daily.source",
                      tile(count_text(last.daily), say("admin.activity.daily"), say("admin.activity.daily.hint"))),
        activity_tile("admin-activity-weekly", "admin.activity.weekly.source",
                      tile(count_text(last.weekly), say("admin.activity.weekly"), say("admin.activity.weekly.hint"))),
        activity_tile("admin-activity-monthly", "admin.activity.monthly.source",
                      tile(count_text(last.monthly), say("admin.activity.monthly"), say("admin.activity.monthly.hint"))),
        activity_tile("admin-activity-stickiness", "admin.activity.stickiness.source",
                      tile(percent(last.stickiness), say("admin.activity.stickiness"),
                           say("admin.activity.stickiness.hint"))),
    }};
    // This relies on activity_tile having filled in sourced for each tile.
    for (auto& t : tiles.tiles) t.sourced->stretch = true;
    out.push_back(std::move(tiles));

    // The charts reuse the source texts of the matching tiles. Weekly activity has a tile but no
    // chart.
    std::vector<Chart> list;
    // day_chart() is given the title as a key but the source text already translated; the chart
    // built directly below gets both translated.
    list.push_back(parts::day_chart("admin.activity.chart.signed_up", say("admin.activity.signed_up.source"), a.days,
                                    signed_up));
    list.push_back(parts::day_chart("admin.activity.chart.daily", say("admin.activity.daily.source"), a.days,
                                    [](const Day& d) { return d.daily; }));
    list.push_back(parts::day_chart("admin.activity.chart.monthly", say("admin.activity.monthly.source"), a.days,
                                    [](const Day& d) { return d.monthly; }));
    Chart sticky{say("admin.activity.chart.stickiness"), say("admin.activity.stickiness.source"), {}, Format::Percent, true};
    // One value is added per day, in the order of a.days, which also supplies the labels shared by
    // all the charts.
    for (const auto& d : a.days) sticky.values.push_back(d.stickiness);
    list.push_back(std::move(sticky));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(a.days), DAY_PLOT)});

    TableBlock cohorts;
    cohorts.title = say("admin.activity.cohorts");
    cohorts.note = say("admin.activity.cohorts.hint");
    cohorts.first = say("admin.activity.week");
    cohorts.heads = cohort_heads();
    // Rows keep the record's order; nothing is sorted or left out here.
    for (const auto& c : a.cohorts) {
        auto row = cohort_row(c);
        cohorts.rows.push_back({std::move(row.week), std::move(row.cells)});
    }
    cohorts.sourced = admin::sourced("admin-activity-cohorts", "admin.activity.cohorts.source");

    TableBlock origins;
    origins.title = say("admin.activity.origins");
    origins.note = say("admin.activity.origins.hint");
    origins.first = say("admin.activity.source");
    // Two headings for the two cells of each row below. Retention arrives as a ready ratio and
    // only needs formatting, unlike the cohort counts, which kept() turns into shares.
    origins.heads = {head("admin.activity.signed_up"), head("admin.activity.day_7")};
    for (const auto& o : a.by_origin)
        origins.rows.push_back({origin_label(o.came_from), {number(count_text(o.signed_up)), number(percent(o.day_7_retention))}});
    // Shown in place of rows when the record lists no origins; the cohort table is given no such
    // text.
    origins.empty = say("admin.activity.origins.none");
    origins.sourced = admin::sourced("admin-activity-origins", "admin.activity.origins.source");
    // Both tables go into a single block, cohorts first, and are moved, so neither may be used
    // after this.
    out.push_back(RowBlock{{std::move(cohorts), std::move(origins)}});
    return out;
}

}  // namespace morvane::admin::activity
