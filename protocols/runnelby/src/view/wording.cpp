/*
 * Turns the game's records into finished text in the current language. The wording is looked up by
 * key through text_now; small builders for names, colours and signed numbers feed the phrases of a
 * stone, a bonus or a take, which are then joined into whole lines. scoring_lines asks
 * summary_seats whom to name and in what order, then writes either the final bonuses or the latest
 * tallies. takes and placed_since write no text: they pick the recorded takes that a view should
 * still treat as new. No state is kept here between calls.
 */
#include "protocols/runnelby/src/view/wording.h"

#include <algorithm>
#include <climits>

#include "protocols/runnelby/src/lib/texts.h"

namespace runnelby::view {

namespace {

using morvane_kit::text::Value;

// The separator goes before every part but the first, so a single part comes back bare and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += between;
        out += parts[i];
    }
    return out;
}

constexpr std::string_view DOT = " \u00B7 ";

}  // namespace

QString text(std::string_view key, std::initializer_list<Value> values) {
    return QString::fromStdString(text_now(key, values));
}

// The seat is unsigned, so this one comparison covers every index outside the list, and an empty
// list leads to the fallback text.
std::string name(const std::vector<std::string>& names, std::uint64_t seat) {
    if (seat < names.size()) return names[seat];
    return text_now("runnelby.unknown_player");
}

std::string colour_name(std::uint64_t colour) { return text_now("runnelby.colour." + std::to_string(colour)); }

// The minus branch negates by unsigned wrap-around: -2 gives 2 and INT32_MIN gives 2147483648,
// where negating the signed value would overflow.
std::string signed_number(std::int32_t n) {
    if (n == 0) return "0";
    if (n > 0) return "+" + std::to_string(n);
    // The magnitude as unsigned 32 bits, so the most negative value prints whole.
    const std::uint32_t magnitude = 0u - static_cast<std::uint32_t>(n);
    return "\u2212" + std::to_string(magnitude);
}

std::string stone_part(const Scored& stone) {
    const std::string colour = colour_name(stone.colour);
    const std::string points = signed_number(stone.points);
    std::string head = text_now("runnelby.tally.stone", {{"colour", colour}, {"points", points}});
    std::vector<std::string> parts;
    for (const auto& [key, count] : {std::pair{"runnelby.tally.across", stone.across},
                                     std::pair{"runnelby.tally.down", stone.down}}) {
        // With 3 across and 1 down only the across phrase is added. With fewer than two both ways
        // the head stands alone, without brackets.
        if (count < 2) continue;
        const std::string number = std::to_string(count);
        parts.push_back(text_now(morvane_kit::text::counted(key, count), {{"count", number}}));
    }
    if (parts.empty()) return head;
    return head + " (" + joined(parts, ", ") + ")";
}

std::vector<std::string> stone_parts(const std::vector<Scored>& stones, std::optional<std::string> extra) {
    std::vector<std::string> out;
    // One place more than there are stones, for the extra phrase.
    out.reserve(stones.size() + 1);
    for (const auto& stone : stones) out.push_back(stone_part(stone));
    if (extra) out.push_back(std::move(*extra));
    return out;
}

std::string bonus_line(std::string_view key, std::uint64_t count, std::int32_t points) {
    const std::string number = std::to_string(count);
    const std::string sign = signed_number(points);
    return text_now(morvane_kit::text::counted(key, count), {{"count", number}, {"points", sign}});
}

std::vector<std::size_t> summary_seats(const View& view, std::optional<std::size_t> viewer) {
    const std::size_t seats = view.boards.size();
    // A missing viewer or one beyond the boards falls back to seat 0. With four boards and viewer
    // 2 the order is 2, 0, 1, 3; if seat 0 has resigned it is 2, 1, 3.
    const std::size_t own = viewer && *viewer < seats ? *viewer : 0;
    // The out list may be shorter than the boards; a seat past its end counts as still playing.
    const auto out_of = [&](std::size_t s) { return s < view.out.size() && view.out[s]; };
    std::vector<std::size_t> order;
    if (seats > 0 && !out_of(own)) order.push_back(own);
    for (std::size_t s = 0; s < seats; ++s)
        if (s != own && !out_of(s)) order.push_back(s);
    return order;
}

std::vector<std::string> scoring_lines(const View& view, const std::vector<std::string>& names,
                                       std::optional<std::size_t> viewer) {
    std::vector<std::string> lines;
    const auto seats = summary_seats(view, viewer);
    // The final score wins over the tallies: once the game is over and bonuses exist, the function
    // returns before it looks at them.
    if (view.over && !view.bonuses.empty()) {
        lines.push_back(text_now("runnelby.bonus.heading"));
        for (const std::size_t s : seats) {
            if (s >= view.bonuses.size() || s >= view.scores.size()) continue;
            const Bonus& b = view.bonuses[s];
            std::vector<std::string> parts;
            const std::string rounds = std::to_string(b.rounds);
            // The rounds part is always there, even at 0, so the joined list is never empty; the
            // three bonuses below appear only when they were earned.
            parts.push_back(text_now("runnelby.bonus.rounds", {{"points", rounds}}));
            if (b.rows > 0) parts.push_back(bonus_line("runnelby.bonus.rows", b.rows, b.row_points));
            if (b.columns > 0) parts.push_back(bonus_line("runnelby.bonus.columns", b.columns, b.column_points));
            if (b.colours > 0) parts.push_back(bonus_line("runnelby.bonus.colours", b.colours, b.colour_points));
            const std::string who = name(names, s);
            const std::string score = std::to_string(view.scores[s]);
            const std::string all = joined(parts, DOT);
            lines.push_back(text_now("runnelby.bonus.line", {{"name", who}, {"score", score}, {"parts", all}}));
        }
        if (view.tie_broken_on_rows) lines.push_back(text_now("runnelby.bonus.tie"));
        return lines;
    }
    if (view.tallies.empty()) return lines;
    const std::uint64_t round = view.tallies.front().round;
    // The heading takes its round from the first tally, whoever's it is. Round 0 selects the
    // heading without a number.
    if (round != 0) {
        const std::string number = std::to_string(round);
        lines.push_back(text_now("runnelby.round", {{"round", number}}));
    } else {
        lines.push_back(text_now("runnelby.tally.last"));
    }
    for (const std::size_t s : seats) {
        if (s >= view.tallies.size()) continue;
        const Tally& t = view.tallies[s];
        std::optional<std::string> ballast;
        // Without a loss there is no ballast phrase, whatever the list holds. The loss is kept as
        // a positive amount and shown negated: 3 reads as "−3".
        if (t.lost != 0) {
            // The token sits in the same list as the stones, so it is left out of their count and
            // gets its own phrase before them.
            const auto stones = std::count_if(t.ballast.begin(), t.ballast.end(), [](std::int32_t e) { return e != TOKEN; });
            const bool token = std::find(t.ballast.begin(), t.ballast.end(), TOKEN) != t.ballast.end();
            std::vector<std::string> what;
            if (token) what.push_back(text_now("runnelby.tally.token"));
            if (stones > 0) {
                const std::string count = std::to_string(stones);
                what.push_back(text_now(morvane_kit::text::counted("runnelby.tally.stones", stones), {{"count", count}}));
            }
            // The most negative loss has no negation in 32 bits.
            const std::string sign = t.lost == INT32_MIN ? "+2147483648" : signed_number(-t.lost);
            const std::string list = joined(what, ", ");
            ballast = text_now("runnelby.tally.ballast", {{"lost", sign}, {"what", list}});
        }
        const auto parts = stone_parts(t.stones, std::move(ballast));
        const std::string all = parts.empty() ? text_now("runnelby.tally.nothing") : joined(parts, DOT);
        const std::string who = name(names, s);
        const std::string points = signed_number(t.points);
        std::string line = text_now("runnelby.tally.line", {{"name", who}, {"points", points}, {"parts", all}});
        // When the points counted differ from the points gained, the line says so at its end,
        // since its parts then do not add up to its total.
        if (t.points != t.gained) line += std::string(DOT) + text_now("runnelby.tally.floor");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string narration(const morvane_kit::protocol::Past& past, const View& view) {
    const std::string who = past.seat ? name(past.names, *past.seat) : text_now("runnelby.unknown_player");
    const auto move = read_move(past.moved);
    if (!move) return {};
    // A resignation is told before the recorded take is looked at, because it needs none; the take
    // in the view would belong to an earlier move.
    if (std::holds_alternative<Resign>(*move)) return text_now("runnelby.replay.resigned", {{"name", who}});
    if (!view.last) return {};
    const Last& last = *view.last;
    const std::string colour = colour_name(last.colour);
    const std::string count = std::to_string(last.taken);
    std::string line;
    if (last.into == Target::Ballast || !last.row) {
        line = text_now("runnelby.replay.all_ballast", {{"name", who}, {"count", count}, {"colour", colour}});
    } else {
        // Rows count from 0 in the records and from 1 in the text, so row 2 is told as row 3.
        const std::string row = std::to_string(*last.row + 1);
        line = text_now("runnelby.replay.row", {{"name", who}, {"count", count}, {"colour", colour}, {"row", row}});
    }
    // Only for a take into a row: when everything went to the ballast, the sentence above has
    // already given the full count.
    if (last.into != Target::Ballast && last.ballast > 0) {
        const std::string over = std::to_string(last.ballast);
        line += ", " + text_now(morvane_kit::text::counted("runnelby.replay.ballast", last.ballast), {{"count", over}});
    }
    if (last.token) line += std::string(DOT) + text_now("runnelby.replay.token");
    return line;
}

std::vector<Recent> takes(const std::vector<morvane_kit::protocol::Past>& pasts) {
    std::vector<Recent> out;
    for (const auto& past : pasts) {
        auto view = read_view(past.state);
        if (!view || !view->last) continue;
        out.emplace_back(*view->last, view->round);
    }
    return out;
}

std::vector<Last> placed_since(const std::vector<Recent>& recent, bool replaying, std::optional<std::size_t> viewer,
                               const View& view) {
    std::vector<Recent> candidates;
    // The list is trusted only if its last take equals the view's own; otherwise it may belong to
    // another moment, and the view's take stands in alone. Without a recorded take there are no
    // candidates.
    if (!replaying && !recent.empty() && view.last && recent.back().first == *view.last) candidates = recent;
    else if (view.last) candidates.emplace_back(*view.last, view.round);
    std::vector<Last> out;
    for (const auto& [last, round] : candidates) {
        // Say the view is in round 3 and the list holds takes of rounds 2, 3 and 3, the second by
        // the viewer: a live game then keeps just the last one, while a replay, which looks only
        // at the view's own take, keeps that take whoever made it.
        if (round != view.round) continue;
        if (!replaying && viewer && last.seat == *viewer) continue;
        out.push_back(last);
    }
    return out;
}

}  // namespace runnelby::view
