/*
 * Turns a record of e-mail activity per day into the blocks of one admin section: tiles, day
 * charts and a card of shares per kind. The pickers sent, total, game and account each read a
 * single day, and the section hands them to parts::sum and parts::day_chart, so a tile and its
 * chart count by the same rule. The last day in the record is shown as today and the sum over the
 * whole record as 30 days, so the days must come oldest first.
 */
#include "morvane/admin/email.h"

#include "morvane/admin/numbers.h"
#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::email {

// An absent total is not the same as zero: it gives the not-recorded text and ignores
// last_30_days, while a total of 0 is still written as a count.
Tile recorded(std::optional<std::uint64_t> total, std::uint64_t last_30_days, std::string label) {
    if (!total)
        return tile(texts::translate("admin.email.not_recorded"), std::move(label),
                    texts::translate("admin.email.bounces.hint"));
    return tile(count_text(*total), std::move(label),
                texts::translate_counted("admin.email.in_30_days", morvane_kit::text::widened(last_30_days)));
}

}  // namespace morvane::admin::email

// ---- the section

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/section_parts.h"

namespace morvane::admin::email {

namespace {
using Day = morvane_api::activity::EmailDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
// A kind missing from the day's map counts as 0, so a day need not list kinds that had no mail.
std::uint64_t sent(const Day& d, std::string_view kind) {
    const auto it = d.sent.find(kind);
    return it != d.sent.end() ? it->second : 0;
}
// Adds whatever kinds the day holds, also those that neither game nor account picks, so it can
// exceed the two together.
std::uint64_t total(const Day& d) {
    std::uint64_t n = 0;
    for (const auto& [kind, count] : d.sent) n = parts::add(n, count);
    return n;
}
std::uint64_t game(const Day& d) { return parts::add(parts::add(sent(d, "game_turn"), sent(d, "game_begun")), sent(d, "game_claimed")); }
std::uint64_t account(const Day& d) { return parts::add(sent(d, "verification"), sent(d, "password_reset")); }
}  // namespace

Blocks section(const std::optional<morvane_api::activity::EmailActivity>& record) {
    // The call to days.back() below needs at least one day, so an empty list has to leave here.
    if (!record || record->days.empty()) return {};
    const auto& e = *record;
    // Serves twice: as the hint of the first tile and as the whole that the shares by kind are
    // measured against.
    const std::uint64_t month = parts::sum(e.days, total);
    const auto in_30 = [](std::uint64_t n) { return counted_text("admin.email.in_30_days", n); };

    Blocks out;
    out.push_back(parts::title("admin.email.title"));
    out.push_back(TilesBlock{{
        sourced_tile("admin-email-today", "admin.email.sent.source",
                     tile(count_text(total(e.days.back())), say("admin.email.sent_today"), in_30(month))),
        sourced_tile("admin-email-game", "admin.email.game.source",
                     tile(count_text(parts::sum(e.days, game)), say("admin.email.game"), say("admin.email.game.hint"))),
        sourced_tile("admin-email-unsubscribed", "admin.email.unsubscribed.source",
                     tile(count_text(e.unsubscribed), say("admin.email.unsubscribed"),
                          in_30(parts::sum(e.days, [](const Day& d) { return d.unsubscribed; })))),
        sourced_tile("admin-email-bounces", "admin.email.bounces.source",
                     recorded(e.bounces, parts::sum(e.days, [](const Day& d) { return d.bounced; }),
                              say("admin.email.bounces"))),
        sourced_tile("admin-email-complaints", "admin.email.complaints.source",
                     recorded(e.complaints, parts::sum(e.days, [](const Day& d) { return d.complained; }),
                              say("admin.email.complaints"))),
    }});
    std::vector<Chart> list;
    list.push_back(parts::day_chart("admin.email.chart.sent", say("admin.email.sent.source"), e.days, total));
    list.push_back(parts::day_chart("admin.email.chart.game", say("admin.email.game.source"), e.days, game));
    list.push_back(parts::day_chart("admin.email.chart.account", say("admin.email.account.source"), e.days, account));
    list.push_back(parts::day_chart("admin.email.chart.unsubscribed", say("admin.email.unsubscribed.source"), e.days,
                                    [](const Day& d) { return d.unsubscribed; }));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(e.days), DAY_PLOT)});

    std::vector<ShareRow> rows;
    // Rows follow the order of e.kinds. A kind found in the days but not in this list gets no row
    // yet still counts in month, so the shares may add up to less than one.
    for (const auto& kind : e.kinds) {
        const std::uint64_t n = parts::sum(e.days, [&](const Day& d) { return sent(d, kind); });
        // With 30 mails of a kind among 120 the share is 0.25. A month without mail gives no
        // share, as 0 / 0 would not be a number.
        const std::optional<double> share =
            month != 0 ? std::optional<double>(static_cast<double>(n) / static_cast<double>(month)) : std::nullopt;
        rows.push_back(share_row(say("admin.email.kind." + kind) + " \u00b7 " + count_text(n), share));
    }
    out.push_back(RowBlock{{ShareBlock{share_card(say("admin.email.by_kind"), std::move(rows)), std::nullopt, 600}}});
    return out;
}

}  // namespace morvane::admin::email
