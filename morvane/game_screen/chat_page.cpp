/*
 * Answers the chat page's questions with plain functions that keep no state of their own. The
 * results depend on the game state, the friends circle and the time passed in, so a caller can ask
 * again on each redraw. Participants feeds title_names, while help_days and ask_offered both turn
 * timestamps into nanoseconds first. Participants holds pointers into the caller's players, so
 * that list must outlive it.
 */
#include "morvane/game_screen/chat_page.h"

#include <algorithm>
#include <chrono>

namespace morvane::game_screen::chat_page {

namespace {

// Nanoseconds since the epoch; 64 bits reach far past any turn.
std::int64_t nanos(const Timestamp& t) {
    // Seconds are scaled before the fraction is added: 3 s and 5 ns give 3,000,000,005.
    return std::int64_t(t.seconds.time_since_epoch().count()) * 1'000'000'000 + std::int64_t(t.nanos);
}

}  // namespace

Participants participants(std::span<const PlayerRef> players, std::string_view me) {
    Participants who;
    for (const auto& p : players) {
        // Computers without a character, and those after the first with one, appear in neither
        // field.
        if (!p.computer) {
            if (p.id != me) who.other_people.push_back(&p);
        } else if (!who.ai_player && p.character()) {
            who.ai_player = &p;
        }
    }
    return who;
}

std::string title_names(const Participants& who) {
    std::string out;
    const auto add = [&](const std::string& name) {
        if (!out.empty()) out += ", ";
        out += name;
    };
    for (const auto* p : who.other_people) add(p->name);
    if (who.ai_player) add(who.ai_player->name);
    return out;
}

std::int64_t days_since(const Timestamp& start, const Timestamp& now) {
    // Whole days toward zero, as a duration's count truncates.
    return (nanos(now) - nanos(start)) / (std::int64_t(86'400) * 1'000'000'000);
}

std::optional<std::uint32_t> help_days(const GameState& state, const Timestamp& now) {
    if (!state.turn || !state.your_turn || state.turn->extended) return std::nullopt;
    // Integer halving: 5 days want 2 whole days, and 1 day halves to 0 and is raised to 1.
    const std::int64_t wanted = std::max<std::int64_t>(1, state.turn->days / 2);
    if (days_since(state.turn->started_at, now) < wanted) return std::nullopt;
    return state.turn->days;
}

bool closed(const GameState& state, std::string_view me, const friends::Circle& circle) {
    if (!state.began_open) return false;
    return std::ranges::none_of(state.players, [&](const PlayerRef& p) {
        return p.id != me && std::ranges::any_of(circle.friends, [&](const auto& f) { return f.id == p.id; });
    });
}

bool ask_offered(const GameState& state, const Timestamp& now) {
    if (!state.turn || !state.your_turn || state.is_game_over || state.turn->extended) return false;
    const std::int64_t start = nanos(state.turn->started_at);
    // A turn started at 08:00 that stalls at 18:00 has its middle at 13:00, and that instant
    // already counts.
    const std::int64_t middle = start + (nanos(state.turn->stalls_at) - start) / 2;
    return nanos(now) >= middle;
}

}  // namespace morvane::game_screen::chat_page
