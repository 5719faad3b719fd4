/*
 * Words the waiting time of a running game and the result of a finished one. status picks between
 * the names of the others on turn and the day count of wait_line; wait_changes_at must keep the
 * same day limits as wait_line, or a row would be redrawn at the wrong moment. outcome_pill builds
 * on outcome, after ruling out abandoned games.
 */
#include "morvane/dashboard/stall.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "morvane-kit/text/text.h"
#include "morvane/chats/chat.h"
#include "morvane/texts/app_texts.h"

namespace morvane::dashboard::stall {

std::optional<std::string> waiting_for(std::span<const std::string> names) {
    if (names.size() < 2) return std::nullopt;
    if (names.size() == 2)
        return texts::translate("stall.waiting_for_two", {{"first", names[0]}, {"second", names[1]}});
    // The first name is spoken, the rest counted: three names give "A and 2 more".
    const auto more = static_cast<std::int64_t>(names.size() - 1);
    const std::string key = morvane_kit::text::counted("stall.waiting_for_more", more);
    return texts::translate(key, {{"name", names[0]}, {"count", more}});
}

// More time asked for hides the day count, however long the turn has lasted.
std::optional<std::string> wait_line(const types::Turn& turn, bool mine, std::int64_t now) {
    if (turn.extended) return texts::translate("stall.more_time", {{"day", chat::day_in(turn.stalls_at, chat::Zone::local())}});
    const std::int64_t s = now - turn.started_at.seconds.time_since_epoch().count();
    if (s < 86400) return std::nullopt;
    return texts::translate_counted(mine ? "stall.your_turn_days" : "stall.waiting_days", s / 86400);
}

std::int64_t wait_changes_at(const types::Turn& turn, std::int64_t now) {
    if (turn.extended) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t started = turn.started_at.seconds.time_since_epoch().count();
    const std::int64_t s = now - started;
    // The next full day after `now`: 90000 s into the turn gives 90000 / 86400 + 1 = 2, so two
    // days after the start. Division rounds toward zero, so a start still ahead is handled apart
    // and gives its first full day.
    return started + (s < 0 ? 1 : s / 86400 + 1) * 86400;
}

std::optional<std::string> status(const types::Game& game, std::string_view me, bool mine, std::int64_t now) {
    if (!game.turn) return std::nullopt;
    if (!mine) {
        std::vector<std::string> names;
        for (const auto id : game.players_on_turn()) {
            if (id == me) continue;
            const auto seat = std::ranges::find(game.players, id, &types::PlayerRef::id);
            if (seat != game.players.end()) names.push_back(seat->name);
        }
        // With fewer than two names waiting_for gives nothing, and the day count below is used
        // instead.
        if (auto text = waiting_for(names)) return text;
    }
    return wait_line(*game.turn, mine, now);
}

// A draw can only come from a stored outcome; the list of winners tells just won from lost.
types::Outcome outcome(const types::Game& game, std::string_view player) {
    const auto stored = game.outcomes.find(std::string(player));
    if (stored != game.outcomes.end()) return stored->second;
    return std::ranges::find(game.winners, player) != game.winners.end() ? types::Outcome::Won : types::Outcome::Lost;
}

std::string outcome_pill(const types::Game& game, std::string_view player) {
    if (game.ended_abandoned) return texts::translate("dashboard.no_result");
    switch (outcome(game, player)) {
    case types::Outcome::Won:
        return texts::translate(game.ended_by_claim ? "stall.won_by_claim" : "dashboard.won");
    case types::Outcome::Lost:
        return texts::translate(game.ended_by_claim ? "stall.lost_by_claim" : "dashboard.lost");
    case types::Outcome::Drawn:
        break;
    }
    return texts::translate("dashboard.drawn");
}

}  // namespace morvane::dashboard::stall
