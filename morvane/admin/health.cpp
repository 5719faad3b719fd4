/*
 * Writes error and refusal ratios as percent texts, turns single routes and game types into share
 * rows, and builds the admin page's health section. Both kinds of row go through part_of, which
 * joins name, part and whole into one label and lets rate write the percentage. The section takes
 * today's figures from the last day of the record and sums the rest over all its days, so the days
 * must come oldest first.
 */
#include "morvane/admin/health.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "morvane-kit/text/fixed.h"
#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::health {

namespace {

// Adds without wrapping round: the test subtracts b from the maximum, which cannot underflow,
// instead of adding first. With a at the maximum and b at 1 the result stays at the maximum rather
// than becoming 0.
std::uint64_t added(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// The share comes in separately because the callers get it by different means. When it is absent
// the row is flagged as having none, its text is a dash and its value 0.
ShareRow part_of(std::string name, std::uint64_t part, std::uint64_t whole, std::optional<double> share) {
    const std::string of = texts::translate("admin.health.of", {{"part", part}, {"whole", whole}});
    return share_row_written(std::move(name) + " \u00b7 " + of, share.has_value(), rate(share), share.value_or(0));
}

}  // namespace

std::string rate(std::optional<double> ratio) {
    if (!ratio) return std::string(DASH);
    const double r = *ratio;
    // One decimal would turn such a small ratio, say 0.0004, into 0.0% and hide that something
    // happened; an exact 0 is left for the last branch.
    if (r > 0 && r < 0.0005) return "<0.1%";
    if (r >= 0.0005 && r < 0.1) return morvane_kit::text::fixed(r * 100.0, 1) + "%";
    // Reached by 0, which reads 0%, and by ratios from 0.1 up, such as 0.25 for 25%.
    return std::to_string(rounded(r * 100.0)) + "%";
}

ShareRow refusal_row(const morvane_api::activity::GameTypeRefusals& row, std::span<const Known> known) {
    // The first entry with this key gives the name; a game type that is not in the list takes its
    // name from unknown, so its row still appears.
    const auto found = std::ranges::find(known, std::string_view(row.game_type), &Known::key);
    std::string name = found != known.end() ? found->name : unknown(row.game_type).name;
    // The whole is refused plus played moves: 5 refused beside 95 moves are shown as 5 out of 100.
    return part_of(std::move(name), row.refused, added(row.refused, row.moves), morvane_api::activity::refusal_rate(row));
}

ShareRow route_row(const morvane_api::activity::RouteHealth& row) {
    const std::uint64_t errors = added(row.client_errors, row.server_errors);
    std::optional<double> share;
    // A route without requests keeps an empty share, which avoids a division by zero and shows a
    // dash. With 2 client and 1 server errors in 200 requests the share is 0.015, written 1.5%.
    if (row.requests != 0) share = static_cast<double>(errors) / static_cast<double>(row.requests);
    return part_of(row.route, errors, row.requests, share);
}

}  // namespace morvane::admin::health

// ---- the section

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/section_parts.h"

namespace morvane::admin::health {

namespace {
using Day = morvane_api::activity::HealthDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
}  // namespace

Blocks section(const std::optional<morvane_api::activity::HealthActivity>& record, std::span<const Known> known) {
    // Everything below, days.back() first, counts on at least one day.
    if (!record || record->days.empty()) return {};
    const auto& h = *record;
    const auto& today = h.days.back();
    const auto in_30 = [&](auto pick) { return counted_text("admin.health.in_30_days", parts::sum(h.days, pick)); };
    const auto server = [](const Day& d) { return d.server_errors; };
    const auto client = [](const Day& d) { return d.client_errors; };
    const auto refused = [](const Day& d) { return d.refused_moves; };

    Blocks out;
    out.push_back(parts::title("admin.health.title"));
    // The first tile reads online players and connections from the record itself, as they belong
    // to no day; the other three pair today's count with the sum over the days.
    out.push_back(TilesBlock{{
        sourced_tile("admin-health-online", "admin.health.online.source",
                     tile(count_text(h.online_players), say("admin.health.online"),
                          counted_text("admin.health.connections", h.connections))),
        sourced_tile("admin-health-server-errors", "admin.health.server_errors.source",
                     tile(count_text(today.server_errors), say("admin.health.server_errors_today"), in_30(server))),
        sourced_tile("admin-health-client-errors", "admin.health.client_errors.source",
                     tile(count_text(today.client_errors), say("admin.health.client_errors_today"), in_30(client))),
        sourced_tile("admin-health-refused", "admin.health.refused.source",
                     tile(count_text(today.refused_moves), say("admin.health.refused_today"), in_30(refused))),
    }});
    std::vector<Chart> list;
    list.push_back(parts::day_chart("admin.health.chart.requests", say("admin.health.requests.source"), h.days,
                                    [](const Day& d) { return d.requests; }));
    list.push_back(parts::day_chart("admin.health.chart.server_errors", say("admin.health.server_errors.source"), h.days,
                                    server));
    list.push_back(parts::day_chart("admin.health.chart.client_errors", say("admin.health.client_errors.source"), h.days,
                                    client));
    list.push_back(parts::day_chart("admin.health.chart.refused", say("admin.health.refused.source"), h.days, refused));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(h.days), DAY_PLOT)});
    // The server ranks and picks the rows; they are shown as sent.
    out.push_back(RowBlock{{ShareBlock{share_card(say("admin.health.by_route"), route_rows(h))},
                            ShareBlock{share_card(say("admin.health.by_game_type"), refusal_rows(h, known))}}});
    return out;
}

}  // namespace morvane::admin::health
