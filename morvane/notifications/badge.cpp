/*
 * Counts what waits for a player, passes the total on when it changes, and builds the note for a
 * system that hides it. parts() does the counting from the lists it is given and keeps nothing.
 * Count::sync() compares the sum with the last one sent and gives it to the caller's function or
 * to a running launcher. The permission is one value for the whole process: install_permission()
 * sets it and blocked_note() reads it, with no lock between them.
 */
#include "morvane/notifications/badge.h"

#include <algorithm>

#include "morvane-api/log/log.h"
#include "morvane/notifications/launcher.h"

namespace morvane::badge {

namespace {

// A static inside a function is made on first use, so a permission can be installed even while
// other globals are still being set up. It starts out empty.
std::optional<BadgePermission>& permission() {
    static std::optional<BadgePermission> p;
    return p;
}

// A pending invitation waits for the player when someone else started it and the
// player has not accepted it yet.
bool waits_for(const morvane_api::types::Invitation& invitation, std::string_view player) {
    // Both tests are needed: the starter may not be in the accepted list, yet has nothing to
    // answer.
    return invitation.started_by != player &&
           std::find(invitation.accepted.begin(), invitation.accepted.end(), player) == invitation.accepted.end();
}

}  // namespace

Parts parts(const std::vector<const morvane_api::types::Game*>& games, std::string_view player,
            const friends::Circle& circle) {
    Parts out;
    for (const auto* game : games) {
        // Added before the checks below, so unread messages still count in finished games and in
        // games without another player.
        out.chats += game->chat_unread;
        if (!game->winners.empty() || !game->outcomes.empty()) continue;
        // False for an empty player list too, so such a game adds no turn.
        const bool someone_else =
            std::any_of(game->players.begin(), game->players.end(), [&](const auto& p) { return p.id != player; });
        if (!someone_else) continue;
        // An invitation takes the place of the turn check, so a game adds at most one: while it is
        // pending, only the missing answer counts, whoever is on turn.
        const bool waiting = game->invitation ? waits_for(*game->invitation, player) : game->is_on_turn(player);
        if (waiting) ++out.turns;
    }
    out.requests = static_cast<std::uint32_t>(circle.requests.received.size());
    for (const auto& f : circle.friends) out.friend_chats += f.chat_unread;
    for (const auto& f : circle.former) out.friend_chats += f.chat_unread;
    for (const auto& g : circle.groups) out.friend_chats += g.chat_unread;
    return out;
}

Count::Count(Send send) : send_(std::move(send)) {}

bool Count::sync(const std::optional<Parts>& parts) {
    const Parts p = parts.value_or(Parts{});
    const std::uint32_t total = p.total();
    // An empty sent_ equals no number, so the first sync goes out even at 0. Only the sum is
    // compared: going from 2 turns and 1 chat to 1 turn and 2 chats stays at 3, and is neither
    // logged nor sent.
    if (sent_ == total) return false;
    namespace log = morvane_api::log;
    if (log::enabled(log::Level::info))
        log::write({log::Level::info,
                    "morvane::shell",
                    "badge",
                    {{"count", std::uint64_t(total)},
                     {"turns", std::uint64_t(p.turns)},
                     {"chats", std::uint64_t(p.chats)},
                     {"requests", std::uint64_t(p.requests)},
                     {"friend_chats", std::uint64_t(p.friend_chats)}},
                    __FILE__});
    // Stored before the handover, so a send_ that calls sync() again with the same total is held
    // back instead of looping.
    sent_ = total;
    // launcher_started() only looks up a launcher and makes none, so a sync never starts a thread.
    if (send_) send_(total);
    else if (Launcher* launcher = launcher_started()) launcher->send(total);
    return true;
}

std::optional<std::string> label(std::uint32_t count) {
    if (count == 0) return std::nullopt;
    if (count > 99) return "99+";
    return std::to_string(count);
}

void install_permission(std::optional<BadgePermission> p) { permission() = std::move(p); }

std::optional<BlockedNote> blocked_note() {
    const auto& p = permission();
    // No permission installed counts the same as an allowed one: there is no note.
    if (!p || p->allowed) return std::nullopt;
    BlockedNote note;
    // Only the address depends on the app; the text, the button and its id keep the defaults of
    // BlockedNote.
    note.address = "x-apple.systempreferences:com.apple.Notifications-Settings.extension?id=" + p->app_id;
    return note;
}

}  // namespace morvane::badge
