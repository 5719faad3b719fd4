/*
 * Builds two pages of blocks from loaded statistics: the report on the whole service, and the page
 * of a single game type. Both work from top to bottom, appending to one list whose order is the
 * order of the result, and hand the drawing details to shared helpers for tiles, tables, legends,
 * charts and cards. The four outcome colours come from the caller and are used by index, so their
 * order must stay the same in both pages. The two text helpers that aren't local, for counted
 * phrases and for game type names, also serve other sections.
 */
#include <algorithm>

#include "morvane/admin/admin.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/sections.h"
#include "morvane-kit/text/text.h"

namespace morvane::admin {

namespace stats = morvane_api::stats;
namespace types = morvane_api::types;

namespace {

std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

LabelBlock title(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return {label(say(key, values))};
}

// Builds both tables of the report. The started flag goes to the heads, the rows and the
// whole-service cells alike, so the columns agree: false gives the table of games as they stand
// now, true the one of games started in the period.
ReportBlock report_table(bool started, const stats::Stats& stats, std::span<const Listed> listed,
                         const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette) {
    ReportBlock table;
    table.started = started;
    table.first = say("admin.game_type");
    table.heads = heads(started);
    for (const auto& l : listed) table.rows.push_back(game_type_row(l, started, colours, palette));
    // The whole service is never single-player: none of its cells is dashed.
    table.whole.name = say("admin.whole_service");
    table.whole.cells = cells(started, stats.service.now, stats.service.started, false, colours, palette);
    return table;
}

// The weekly chart of one series: its title, the ".hint" text under it, a point a week.
template <class Series>
Chart weekly_chart(std::span<const stats::ServiceWeek> weeks, std::string_view key, Format format, Series series) {
    // The key serves twice, so a new chart needs two texts: "admin.pairs" for the title and
    // "admin.pairs.hint" for the subtitle. Values follow the order of the weeks, which the labels
    // made by week_labels follow too.
    Chart c;
    c.title = say(key);
    c.subtitle = say(std::string(key) + ".hint");
    for (const auto& w : weeks) c.values.push_back(series(w));
    c.format = format;
    return c;
}

std::vector<std::string> week_labels(std::span<const stats::ServiceWeek> weeks) {
    std::vector<std::string> out;
    for (const auto& w : weeks) out.push_back(w.week);
    return out;
}

}  // namespace

// Picks the form of the text that fits the count in the current language, then fills it in two
// passes: the caller's values during translation, the count afterwards. A text such as
// "admin.accounts.new" therefore gets its period first and its number second. The number is
// written by count_text, as plain digits.
std::string counted_text(std::string_view key, std::uint64_t count, std::initializer_list<texts::Named> values) {
    const auto n = morvane_kit::text::widened(count);
    const std::string picked = morvane_kit::text::counted_in(key, n, morvane_kit::text::language());
    return texts::fill(texts::translate(picked, values), {texts::Named("count", count_text(count))});
}

// Searches in list order, so the first entry wins if a key occurs twice. The result is a copy, and
// callers may keep it after the list is gone.
Known known_or_key(std::span<const Known> known, std::string_view key) {
    const auto it = std::ranges::find(known, key, &Known::key);
    return it != known.end() ? *it : unknown(key);
}

Blocks report(StatsPeriod period, const stats::Stats& stats, std::span<const Known> known,
              const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette) {
    const std::string in = phrase(period);
    // Joined once and used by both tables, the computer card and the rule cards, so they all
    // follow the same order of game types.
    const auto listed_types = listed(stats.game_types, known);
    const auto& service = stats.service;
    Blocks out;

    out.push_back(TilesBlock{{
        {std::nullopt, tile(count_text(service.now.ongoing), say("admin.ongoing_now"))},
        {std::nullopt, tile(count_text(service.now.stalled), say("admin.stalled_now"))},
        {std::nullopt, tile(percent(service.started.completion_rate), say("admin.completion"),
                            say("admin.completion.hint", {{"period", in}}))},
        {std::nullopt, tile(percent(service.started.drop_out_rate), say("admin.drop_out"),
                            say("admin.drop_out.hint", {{"period", in}}))},
    }});
    out.push_back(title("admin.right_now"));
    out.push_back(report_table(false, stats, listed_types, colours, palette));
    out.push_back(title("admin.started_in", {{"period", in}}));
    out.push_back(report_table(true, stats, listed_types, colours, palette));
    // Fixes what each colour index means: 0 finished, 1 claimed, 2 stalled, 3 still going. The
    // page of one game type repeats this mapping in its own legend, so change both together.
    out.push_back(LegendBlock{legend({{{"admin.finished", colours[0]},
                                       {"admin.claimed", colours[1]},
                                       {"admin.stalled", colours[2]},
                                       {"admin.still_going", colours[3]}}})});

    const auto& a = stats.accounts;
    out.push_back(title("admin.accounts"));
    out.push_back(TilesBlock{{
        {std::nullopt, tile(count_text(a.total), say("admin.accounts"),
                            counted_text("admin.accounts.new", a.new_accounts, {{"period", in}}))},
        {std::nullopt, tile(count_text(a.active_players), say("admin.active_players"),
                            say("admin.active_players.hint", {{"period", in}}))},
        {std::nullopt, tile(count_text(a.beta_invites_waiting), say("admin.invites_waiting"),
                            say("admin.invites_waiting.hint"))},
        {std::nullopt, tile(count_text(a.beta_invites_joined), say("admin.invites_joined"), in)},
    }});

    out.push_back(title("admin.origins", {{"period", in}}));
    // Without origins a note takes the table's place, so the title above never stands alone.
    if (stats.by_origin.empty()) {
        out.push_back(NoteBlock{say("admin.origins.none")});
    } else {
        OriginsBlock origins;
        origins.first = say("admin.origin");
        origins.heads = {Head{say("admin.origin.made")}, Head{say("admin.origin.still_playing")},
                         Head{say("admin.origin.retention")}};
        origins.rows = origin_table(stats.by_origin);
        origins.note = say("admin.origins.hint");
        out.push_back(std::move(origins));
    }

    out.push_back(title("admin.weekly"));
    const std::span<const stats::ServiceWeek> weeks = stats.weekly;
    const auto labels = week_labels(weeks);
    std::vector<Chart> weekly;
    // A count exists for every week, so it is wrapped as a present value. The three charts after
    // this one pass their figure on just as the week holds it.
    weekly.push_back(weekly_chart(weeks, "admin.pairs", Format::Count, [](const stats::ServiceWeek& w) {
        return std::optional<double>(static_cast<double>(w.pairs_who_played));
    }));
    weekly.push_back(weekly_chart(weeks, "admin.per_player", Format::Decimal,
                                  [](const stats::ServiceWeek& w) { return w.games_started_per_active_player; }));
    weekly.push_back(weekly_chart(weeks, "admin.retention_1", Format::Percent,
                                  [](const stats::ServiceWeek& w) { return w.retention_after_1_week; }));
    weekly.push_back(weekly_chart(weeks, "admin.retention_4", Format::Percent,
                                  [](const stats::ServiceWeek& w) { return w.retention_after_4_weeks; }));
    out.push_back(ChartsBlock{charts(std::move(weekly), labels, DAY_PLOT)});

    const auto computer = computer_rows(say("admin.with_computer.all"), service, listed_types);
    if (!computer.empty()) {
        out.push_back(title("admin.with_computer"));
        out.push_back(RowBlock{{ShareBlock{computer_card(computer)}}, true});
    }

    // Collected before the title is written, because the title appears only if at least one game
    // type has house rules to show. Game types without statistics are passed over.
    RowBlock rules{{}, true};
    for (const auto& l : listed_types)
        if (l.stats && !l.stats->house_rules.empty()) rules.items.push_back(ShareBlock{rule_card(l.known, l.stats->house_rules)});
    if (!rules.items.empty()) {
        out.push_back(title("admin.house_rule_use"));
        out.push_back(std::move(rules));
    }
    return out;
}

// Uses the same colours and helpers as the report, but leaves out what makes no sense for a game
// played alone. One flag, shared, decides that for the tiles, the legend, the figures and the
// charts.
Blocks game_type(StatsPeriod period, const Known& game, const stats::GameTypeStats& figures,
                 const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette) {
    const bool shared = !game.single_player;
    const auto& now = figures.now;
    const auto& started = figures.started;
    Blocks out;

    TilesBlock tiles;
    // Appends to tiles through a reference, so every call has to come before tiles is moved into
    // the result. A single-player game gets two of these tiles, ongoing and unavailable; other
    // games get four.
    const auto now_tile = [&](std::uint64_t n, std::string_view key) {
        tiles.tiles.push_back({std::nullopt, tile(count_text(n), say(key), say("admin.now.hint"))});
    };
    now_tile(now.ongoing, "admin.ongoing");
    if (shared) now_tile(now.stalled, "admin.stalled");
    if (shared) now_tile(now.invitations, "admin.invitations_waiting");
    now_tile(now.unavailable, "admin.unavailable");
    out.push_back(std::move(tiles));

    out.push_back(LabelBlock{label(counted_text("admin.games_started_in", started.started, {{"period", phrase(period)}}))});

    StartedBlock card;
    card.bar = stack(started, colours, palette.well, 18.0f);
    card.legend = legend({{{"admin.finished", colours[0], true},
                           {"admin.claimed", colours[1], shared},
                           {"admin.stalled", colours[2], shared},
                           {"admin.still_going", colours[3], true}}});
    // Each entry holds a value, its text key and whether to show it. All six values are worked out
    // first and the loop then filters them: a single-player game keeps finished, still going and
    // completion, and loses claimed, stalled and drop-out.
    const std::array<std::tuple<std::string, std::string_view, bool>, 6> shown = {{
        {count_text(started.finished), "admin.finished", true},
        {count_text(started.claimed), "admin.claimed", shared},
        {count_text(started.stalled), "admin.stalled", shared},
        {count_text(started.still_going), "admin.still_going", true},
        {percent(started.completion_rate), "admin.completion", true},
        {percent(started.drop_out_rate), "admin.drop_out", shared},
    }};
    for (const auto& [value, key, on] : shown)
        if (on) card.figures.push_back(tile(value, say(key)));
    out.push_back(std::move(card));

    out.push_back(title("admin.weekly"));
    std::vector<std::string> weeks;
    Chart games_started{say("admin.weekly_started"), say("admin.weekly_started.hint", {{"name", game.name}}), {},
                        Format::Count, false};
    Chart drop_out{say("admin.drop_out"), say("admin.weekly_drop_out.hint"), {}, Format::Percent, false};
    // One pass fills the labels and both series, so the value at an index belongs to the week at
    // that index. The drop-out series is filled for every game, but joins the charts only for a
    // shared one.
    for (const auto& w : figures.weekly) {
        weeks.push_back(w.week);
        games_started.values.push_back(static_cast<double>(w.started));
        drop_out.values.push_back(w.drop_out_rate);
    }
    std::vector<Chart> list{std::move(games_started)};
    if (shared) list.push_back(std::move(drop_out));
    out.push_back(ChartsBlock{charts(std::move(list), weeks, 98)});

    // Recorded games are enough to show the card, even if the game type doesn't offer the
    // computer.
    if (game.offers_computer || figures.with_computer.games != 0) {
        out.push_back(title("admin.with_computer"));
        // The card takes a span of rows, so the single row needs a name and must live until the
        // call returns.
        const types::ComputerUseRow row{game.name, figures.with_computer};
        out.push_back(RowBlock{{ShareBlock{computer_card(std::span(&row, 1))}}, true});
    }

    out.push_back(title("admin.house_rule_use"));
    // The title is already out, so an empty list gets a note here, whereas the report drops title
    // and cards together.
    if (figures.house_rules.empty())
        out.push_back(NoteBlock{say("admin.no_house_rules", {{"name", game.name}})});
    else
        out.push_back(RowBlock{{ShareBlock{rule_card(game, figures.house_rules)}}, true});
    return out;
}

}  // namespace morvane::admin
