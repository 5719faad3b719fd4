/*
 * Turns one AI usage report into finished texts, fractions and pixel heights, and these into the
 * maps and list rows the page reads. The functions in ai_usage keep no state and work only from
 * their arguments; the Admin methods at the end feed them ai_usage_, known_ and players_tab_.
 * ai_usage_look delivers the cards, tables and chart, while settle_ai_usage fills the models for
 * the tabs and the players. Both read players_tab_, so the note for an empty list and the rows
 * agree only if both are taken after the same change.
 */
#include "morvane/admin/ai_usage.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/text/fixed.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/moderation.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

// This character takes several bytes in UTF-8, so the size of a text that holds it is not its
// count of characters, and q has to decode it as UTF-8.
constexpr std::string_view NARROW = "\u202f";

// Two decimals of the exact double, a tie to the even digit, always with a point.
std::string two_decimals(double value) { return morvane_kit::text::fixed(value, 2); }

}  // namespace

namespace ai_usage {

namespace types = morvane_api::types;

// The key is more than a label: choosePlayersTab finds the period by it and settle_ai_usage builds
// the tab ids from it, so the three must stay different.
std::string_view label_key(Period period) {
    switch (period) {
    case Period::Today: return "admin.ai_usage.today";
    case Period::ThisMonth: return "admin.ai_usage.this_month_tab";
    case Period::All: return "admin.ai_usage.all";
    }
    // Reached only by a value outside the enum; it falls back to the month, as players_of does, so
    // label and rows still belong together.
    return "admin.ai_usage.this_month_tab";
}

// Thousands are cut, not rounded: 1999 gives "1 k" and 999999 gives "999 k". From a million on,
// two decimals are kept, so 1234567 gives "1.23 M".
std::string tokens(std::uint64_t n) {
    if (n < 1000) return std::to_string(n);
    if (n < 1'000'000) return std::to_string(n / 1000) + std::string(NARROW) + "k";
    return two_decimals(double(n) / 1'000'000.0) + std::string(NARROW) + "M";
}

std::string grouped(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before a digit when the digits from there to the end make whole threes. For
        // 1234567 that is at i = 1 with six left and at i = 4 with three left. The test for i > 0
        // keeps 123 from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += NARROW;
        out += digits[i];
    }
    return out;
}

std::string dollars(double amount) {
    std::string text = two_decimals(amount);
    // The sign is taken from the text already rounded, so "-3.50" becomes "$-3.50" without a
    // second formatting.
    if (!text.empty() && text[0] == '-') return "$-" + text.substr(1);
    return "$" + text;
}

Meter meter(double value) {
    // NaN has to be caught first, because std::clamp would pass it through. The full flag looks at
    // the value before clamping: 1.3 gives a fill of 1 and full, while 0.999 is not yet full, and
    // NaN gives an empty meter.
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    return {float(clamped), value >= 1.0};
}

// The cards come in a fixed order: today, the month, all time. The first two can carry a meter,
// the last has none.
std::vector<FigureCard> figure_cards(const types::AIUsage& u) {
    std::vector<FigureCard> out;
    const std::string ceiling = grouped(u.ceiling);
    FigureCard today{say("admin.ai_usage.today"),
                     say("admin.ai_usage.ceiling"),
                     grouped(u.today.calls),
                     say("admin.ai_usage.of_calls", {{"ceiling", ceiling}}),
                     std::nullopt,
                     say("admin.ai_usage.today_hint", {{"cost", dollars(u.today.cost_usd)},
                                                       {"tokens_in", tokens(u.today.tokens_in)},
                                                       {"tokens_out", tokens(u.today.tokens_out)},
                                                       {"ceiling", ceiling}})};
    // A ceiling of zero leaves the card without a meter, which also avoids dividing by zero. With
    // 250 calls and a ceiling of 1000 the meter stands at 0.25.
    if (u.ceiling != 0) today.meter = meter(double(u.today.calls) / double(u.ceiling));
    out.push_back(std::move(today));
    // The title is the month's text as the report gives it, not a translation. The meter and the
    // share in the hint both use busiest_cap_share, not the month's cost divided by cap_usd.
    out.push_back({u.month.month,
                   say("admin.ai_usage.cap"),
                   dollars(u.month.totals.cost_usd),
                   say("admin.ai_usage.month_figures",
                       {{"calls", grouped(u.month.totals.calls)}, {"players", grouped(u.month.players)}}),
                   meter(u.busiest_cap_share),
                   say("admin.ai_usage.month_hint", {{"share", percent(u.busiest_cap_share)},
                                                     {"cap", dollars(u.cap_usd)},
                                                     {"at_cap", grouped(u.month.at_cap)}})});
    // Chat is the rest after the moves, so a move share of 0.7 leaves 0.3. Without calls a move
    // share of 0 would make chat read as the whole, so it is set to zero instead.
    const bool any = u.all.calls != 0;
    out.push_back({say("admin.ai_usage.all"),
                   u.since ? say("admin.ai_usage.since", {{"day", *u.since}}) : std::string(),
                   dollars(u.all.cost_usd),
                   say("admin.ai_usage.all_figures", {{"calls", grouped(u.all.calls)}}),
                   std::nullopt,
                   say("admin.ai_usage.all_hint", {{"tokens_in", tokens(u.all.tokens_in)},
                                                   {"tokens_out", tokens(u.all.tokens_out)},
                                                   {"moves", percent(u.move_share)},
                                                   {"chat", any ? percent(1.0 - u.move_share) : percent(0.0)}})});
    return out;
}

namespace {

// Only an empty key counts as unknown here; a key that is merely unfamiliar keeps whatever name
// the caller worked out for it.
std::string unknown_or(std::string_view key, std::string named) {
    return key.empty() ? say("admin.ai_usage.unknown") : named;
}

// A month without cost gives a share of 0 instead of a division by zero. The share passes through
// meter only to be held between 0 and 1: a cost of 2 in a month of 8 gives 0.25. The cost text
// keeps the full amount.
ShareLine line(std::string name, int character, const types::AIUsageTotals& t, double month_cost) {
    const double share = month_cost > 0 ? t.cost_usd / month_cost : 0.0;
    return {std::move(name), character, meter(share).fill, dollars(t.cost_usd), grouped(t.calls), false};
}

}  // namespace

std::vector<ShareLine> character_lines(std::span<const types::AIUsageShare> shares, double month_cost) {
    // KEYS and NAMES go together by position, and that position is also the character number given
    // to the page. A new character must take the same place in both arrays, and reordering them
    // changes the numbers.
    static constexpr std::string_view KEYS[] = {"wren", "bramble", "sorrel"};
    static constexpr std::string_view NAMES[] = {"Wren", "Bramble", "Sorrel"};
    std::vector<ShareLine> out;
    for (const auto& s : shares) {
        // The match is exact, including case. A key that is not found keeps its own text as the
        // name and gets -1, which also guards the index into NAMES.
        const auto it = std::ranges::find(KEYS, s.key);
        const int character = it != std::end(KEYS) ? int(it - std::begin(KEYS)) : -1;
        out.push_back(line(unknown_or(s.key, character >= 0 ? std::string(NAMES[character]) : s.key), character, s.totals,
                           month_cost));
    }
    return out;
}

// Nothing is sorted here, so the order of the shares decides which four game types get a line of
// their own.
std::vector<ShareLine> game_type_lines(std::span<const types::AIUsageShare> shares, std::span<const Known> known,
                                       double month_cost) {
    std::vector<ShareLine> out;
    for (std::size_t i = 0; i < shares.size() && i < 4; ++i)
        out.push_back(line(unknown_or(shares[i].key, game_name(shares[i].key, known)), -1, shares[i].totals, month_cost));
    // Six shares give four lines and one for the other two; exactly four give no extra line. The
    // rest is summed first and then goes through line like any other, so its share is also
    // measured against the month's cost.
    if (shares.size() > 4) {
        types::AIUsageTotals rest;
        for (std::size_t i = 4; i < shares.size(); ++i) {
            rest.calls += shares[i].totals.calls;
            rest.tokens_in += shares[i].totals.tokens_in;
            rest.tokens_out += shares[i].totals.tokens_out;
            rest.cost_usd += shares[i].totals.cost_usd;
        }
        auto more = line(texts::translate_counted("admin.ai_usage.more", std::int64_t(shares.size() - 4)), -1, rest,
                         month_cost);
        more.muted = true;
        out.push_back(std::move(more));
    }
    return out;
}

// The current month is known by its text being equal to u.month.month. The cells must keep the
// order of monthHeads in ai_usage_look, whose first head stands over the label.
std::vector<MonthRow> month_rows(const types::AIUsage& u) {
    std::vector<MonthRow> out;
    for (const auto& m : u.months) {
        out.push_back({m.month == u.month.month ? say("admin.ai_usage.so_far", {{"month", m.month}}) : m.month,
                       {grouped(m.totals.calls), tokens(m.totals.tokens_in), tokens(m.totals.tokens_out),
                        dollars(m.totals.cost_usd), grouped(m.players), grouped(m.at_cap)}});
    }
    return out;
}

Chart chart(const types::AIUsage& u) {
    // The scale starts from the larger of the ceiling and the busiest day, so both the line and
    // the highest bar fit in the plot. With no ceiling and no calls it becomes 1, which keeps the
    // divisions below valid.
    std::uint64_t top = u.ceiling;
    for (const auto& d : u.days) top = std::max(top, d.totals.calls);
    if (top == 0) top = 1;
    // Adds a tenth of headroom. With a ceiling of 1000 and no busier day the scale is 1100: a day
    // of 550 calls gets a bar of 70 px and the ceiling line sits about 12.7 px below the top.
    // Dividing as a double matters for small values, since 11 / 10 in integers would lose the
    // headroom.
    const double scale = double(top * 11) / 10.0;
    Chart c;
    for (const auto& d : u.days) c.bars.push_back(float(d.totals.calls) * PLOT_HEIGHT / float(scale));
    c.ceiling_top = (1.0f - float(u.ceiling) / float(scale)) * PLOT_HEIGHT;
    c.ceiling = grouped(u.ceiling);
    // front() is not allowed on an empty vector, so without days the text stays empty.
    if (!u.days.empty()) c.first_day = u.days.front().day;
    return c;
}

// The result refers into the report passed in, so it must not outlive that report or be kept
// across a change to it.
const std::vector<types::AIUsagePlayer>& players_of(const types::AIUsage& u, Period period) {
    switch (period) {
    case Period::Today: return u.players.today;
    case Period::ThisMonth: return u.players.month;
    case Period::All: return u.players.all;
    }
    return u.players.month;
}

// The meter is clamped, but percent gets the share as it came. The four cells follow playerHeads
// between the player's name and the cap share; the other columns have fields of their own.
PlayerRow player_row(const types::AIUsagePlayer& p, std::span<const Known> known) {
    std::string names;
    for (const auto& key : p.game_types) {
        if (!names.empty()) names += ", ";
        names += game_name(key, known);
    }
    return {p.name,
            p.player_code,
            {grouped(p.totals.calls), tokens(p.totals.tokens_in), tokens(p.totals.tokens_out), dollars(p.totals.cost_usd)},
            percent(p.cap_share),
            meter(p.cap_share),
            grouped(p.games),
            names};
}

}  // namespace ai_usage

// ---- the page's players card

void Admin::choosePlayersTab(const QString& key) {
    // The key must be a label key, which the tab rows carry as "key", not their "id". One that
    // matches no period changes nothing and sends no notice.
    for (ai_usage::Period p : ai_usage::PERIODS) {
        if (q(ai_usage::label_key(p)) != key) continue;
        players_tab_ = p;
        notify();
    }
}

void Admin::findPlayer(const QString& code) {
    // find() takes no argument, so the code has to be stored before the call, and the notice comes
    // after it.
    finder_ = code.toStdString();
    find();
    notify();
}

QVariantMap Admin::ai_usage_look() const {
    // Without a report "shown" is the only entry, so the page must test it before reading the
    // others.
    if (!ai_usage_) return {{"shown", false}};
    const auto& u = *ai_usage_;
    QVariantList cards;
    for (const auto& c : ai_usage::figure_cards(u))
        cards.push_back(QVariantMap{{"title", q(c.title)},
                                    {"caption", q(c.caption)},
                                    {"figure", q(c.figure)},
                                    {"line", q(c.line)},
                                    {"meter", c.meter.has_value()},
                                    {"fill", c.meter ? c.meter->fill : 0.0f},
                                    {"full", c.meter && c.meter->full},
                                    {"hint", q(c.hint)}});
    const auto lines = [](const std::vector<ai_usage::ShareLine>& ls) {
        QVariantList out;
        for (const auto& l : ls)
            out.push_back(QVariantMap{{"name", q(l.name)},
                                      {"character", l.character},
                                      {"share", l.share},
                                      {"cost", q(l.cost)},
                                      {"calls", q(l.calls)},
                                      {"muted", l.muted}});
        return out;
    };
    QVariantList months;
    for (const auto& m : ai_usage::month_rows(u)) {
        QVariantList cells;
        for (const auto& c : m.cells) cells.push_back(q(c));
        months.push_back(QVariantMap{{"label", q(m.label)}, {"cells", cells}});
    }
    const auto c = ai_usage::chart(u);
    QVariantList bars;
    for (float b : c.bars) bars.push_back(b);
    // The heads are matched to the cells by position alone, so a column added or moved here needs
    // the same change in month_rows or player_row.
    const auto heads = [](std::initializer_list<const char*> keys) {
        QVariantList out;
        for (const char* k : keys) out.push_back(q(say(k)));
        return out;
    };
    return {{"shown", true},
            {"heading", q(label(say("admin.ai_usage.heading")))},
            {"lead", q(say("admin.ai_usage.lead"))},
            {"cards", cards},
            {"daysTitle", q(say("admin.ai_usage.days"))},
            {"legend", q(say("admin.ai_usage.legend", {{"ceiling", c.ceiling}}))},
            {"bars", bars},
            {"ceilingTop", c.ceiling_top},
            {"ceiling", q(c.ceiling)},
            {"firstDay", q(c.first_day)},
            {"todaySoFar", q(say("admin.today_so_far"))},
            {"monthsTitle", q(say("admin.ai_usage.months"))},
            {"monthHeads", heads({"admin.ai_usage.col.month", "admin.ai_usage.col.calls", "admin.ai_usage.col.tokens_in",
                                  "admin.ai_usage.col.tokens_out", "admin.ai_usage.col.cost", "admin.ai_usage.col.players",
                                  "admin.ai_usage.col.at_cap"})},
            {"months", months},
            {"charactersTitle", q(say("admin.ai_usage.characters"))},
            {"characters", lines(ai_usage::character_lines(u.characters, u.month.totals.cost_usd))},
            {"shareNote", q(say("admin.ai_usage.share_note"))},
            {"gameTypesTitle", q(say("admin.ai_usage.game_types"))},
            {"gameTypes", lines(ai_usage::game_type_lines(u.game_types, known_, u.month.totals.cost_usd))},
            {"playersTitle", q(say("admin.ai_usage.players"))},
            {"playerHeads", heads({"admin.ai_usage.col.player", "admin.ai_usage.col.calls", "admin.ai_usage.col.tokens_in",
                                   "admin.ai_usage.col.tokens_out", "admin.ai_usage.col.cost",
                                   "admin.ai_usage.col.cap_share", "admin.ai_usage.col.games",
                                   "admin.ai_usage.col.game_types"})},
            {"playersNone", ai_usage::players_of(u, players_tab_).empty() ? q(say("admin.ai_usage.none")) : QString()},
            {"playersNote", q(say("admin.ai_usage.players_note"))}};
}

// The tabs are filled even without a report, so the choice of period stays visible; the player
// rows then become an empty list, which clears those of an earlier report.
void Admin::settle_ai_usage() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    std::vector<Item> tabs;
    for (ai_usage::Period p : ai_usage::PERIODS) {
        const QString id = q("ai-usage-" + std::string(ai_usage::label_key(p)));
        tabs.push_back({id, {{"id", id},
                             {"key", q(ai_usage::label_key(p))},
                             {"label", q(say(ai_usage::label_key(p)))},
                             {"selected", p == players_tab_}}});
    }
    ai_tabs_.set(std::move(tabs));

    std::vector<Item> rows;
    if (ai_usage_) {
        const auto& players = ai_usage::players_of(*ai_usage_, players_tab_);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto row = ai_usage::player_row(players[i], known_);
            QVariantList cells;
            for (const auto& c : row.cells) cells.push_back(q(c));
            // The id is the place in the list, not the player. After a change of tab the same id
            // can stand for someone else, so nothing lasting should be tied to it.
            const QString id = "ai-usage-player-" + QString::number(i);
            rows.push_back({id, {{"id", id},
                                 {"reachId", "reach-" + id},
                                 {"name", q(row.name)},
                                 {"code", q(row.code)},
                                 {"cells", cells},
                                 {"capShare", q(row.cap_share)},
                                 {"fill", row.meter.fill},
                                 {"full", row.meter.full},
                                 {"games", q(row.games)},
                                 {"gameTypes", q(row.game_types)}}});
        }
    }
    ai_players_.set(std::move(rows));
}

}  // namespace morvane::admin
