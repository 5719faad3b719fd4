/*
 * Writes dollar amounts as text and builds the blocks of the admin money section. The section
 * takes one optional record and turns its days into a title, four tiles, four day charts and a
 * card of plan shares, in that order. The cost tile totals the days, while the charts keep them
 * apart, one value a day. Nothing is stored between calls, so the result depends on the record and
 * on the texts that translation returns.
 */
#include "morvane/admin/money.h"

#include <cmath>

#include "morvane-kit/text/fixed.h"
#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::money {

std::string dollars(double amount) {
    // Tested first so that a small positive cost doesn't round to a misleading figure: 0.004 would
    // come out as "$0.00" and 0.006 as "$0.01". Exactly zero skips this and is written "$0.00".
    // NaN fails both comparisons and gets its dash from the next line.
    if (amount > 0 && amount < 0.01) return texts::translate("admin.money.under_a_cent");
    if (!std::isfinite(amount)) return std::string(DASH);
    // Always a point, whatever the process locale or the interface language.
    return "$" + morvane_kit::text::fixed(amount, 2);
}

}  // namespace morvane::admin::money

// ---- the section

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/section_parts.h"

namespace morvane::admin::money {

namespace {
using Day = morvane_api::activity::MoneyDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
}  // namespace

Blocks section(const std::optional<morvane_api::activity::Money>& record) {
    // The check for no days also protects the tile below that reads days.back(), which is
    // undefined on an empty list.
    if (!record || record->days.empty()) return {};
    const auto& m = *record;
    const std::uint64_t paying = morvane_api::activity::players_from(m, "paddle");
    const std::uint64_t gifted = morvane_api::activity::players_from(m, "gift");
    double cost = 0;
    for (const auto& d : m.days) cost += d.wren_cost_usd;

    Blocks out;
    out.push_back(parts::title("admin.money.title"));
    out.push_back(TilesBlock{{
        sourced_tile("admin-money-payments", "admin.money.payments.source",
                     tile(say(m.payments_open ? "admin.money.open" : "admin.money.off"), say("admin.money.payments"),
                          say(m.paid_limits ? "admin.money.limits_on" : "admin.money.limits_off"))),
        sourced_tile("admin-money-paid", "admin.money.plans.source",
                     tile(count_text(paying), say("admin.money.paying"), counted_text("admin.money.gifted", gifted))),
        sourced_tile("admin-money-spent", "admin.money.wren.source",
                     tile(dollars(cost), say("admin.money.wren_spent"),
                          say("admin.money.wren_today", {{"cost", dollars(m.days.back().wren_cost_usd)}}))),
        sourced_tile("admin-money-referrals", "admin.money.referral_months.source",
                     tile(count_text(m.referral_months_year), say("admin.money.referral_months"),
                          say("admin.money.referral_months.hint"))),
    }});

    std::vector<Chart> list;
    // The picker's zeros are placeholders: they give the chart its texts and one value for each
    // day, so the loop below can write by index without growing the list. A day that cost 0.0123
    // dollars becomes the point 1.23.
    Chart cents = parts::day_chart("admin.money.chart.wren_cost", say("admin.money.wren.source"), m.days,
                                   [](const Day&) { return 0; });
    // Cents as they are, not rounded here.
    for (std::size_t i = 0; i < m.days.size(); ++i) cents.values[i] = m.days[i].wren_cost_usd * 100.0;
    list.push_back(std::move(cents));
    list.push_back(parts::day_chart("admin.money.chart.wren_calls", say("admin.money.wren_calls.source"), m.days,
                                    [](const Day& d) { return d.wren_calls; }));
    list.push_back(parts::day_chart("admin.money.chart.new_paid", say("admin.money.new_paid.source"), m.days,
                                    [](const Day& d) { return d.new_paid; }));
    list.push_back(parts::day_chart("admin.money.chart.gifts", say("admin.money.gifts.source"), m.days,
                                    [](const Day& d) { return parts::add(d.referral_months, d.gifts); }));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(m.days), DAY_PLOT)});

    // The whole that each plan is measured against, capped instead of wrapping on overflow. With
    // 30 paying and 10 gifted players it is 40, so a plan of 10 players has a share of 0.25. When
    // it is 0 the rows carry no share, which avoids a division by zero.
    const std::uint64_t all = parts::add(paying, gifted);
    std::vector<ShareRow> rows;
    for (const auto& p : m.plans) {
        const std::optional<double> share =
            all > 0 ? std::optional<double>(static_cast<double>(p.players) / static_cast<double>(all)) : std::nullopt;
        rows.push_back(share_row(say("plan." + p.plan) + " \u00b7 " + count_text(p.players), share));
    }
    out.push_back(ShareBlock{share_card(say("admin.money.plans"), std::move(rows)), say("admin.money.none_paid"), 600});
    return out;
}

}  // namespace morvane::admin::money
