// What the signed-in player could be told about, taken from the lists and the circle
// after each load; the notes compare it with the previous take.

#include <algorithm>

#include "morvane-kit/settings/store.h"
#include "morvane/dashboard/own_names.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::shell {

namespace {

using notify::Target;
using notify::Waiting;

// Over as soon as either list has an entry; an unfinished game has both empty.
bool finished(const types::Game& game) { return !game.winners.empty() || !game.outcomes.empty(); }

// One listed player with another id is enough. An empty list, or one holding only the player,
// gives false, so such a game never reaches the turns.
bool with_others(const types::Game& game, std::string_view me) {
    return std::ranges::any_of(game.players, [&](const types::PlayerRef& p) { return p.id != me; });
}

// Someone else asked and the player has not accepted yet.
bool asks_me(const types::Invitation& invitation, std::string_view me) {
    return invitation.started_by != me && std::ranges::find(invitation.accepted, me) == invitation.accepted.end();
}

// The title arrives as a text key and is translated here; the body must come in already
// translated, since its values differ by kind.
Waiting entry(std::string_view title_key, Target target, std::string body) {
    return {std::move(target), texts::translate(title_key), std::move(body)};
}

Target game_target(const types::Game& game) { return Target::game(game.id, game.game_type); }

}  // namespace

// Reads the session and the stored settings and changes neither.
notify::Seen Shell::snapshot() const {
    const auto& s = session_;
    notify::Seen seen;
    // Without an own id nothing below can tell the player from the others, so the take stays
    // empty.
    if (!s.own_player) return seen;
    const std::string& me = s.own_player->id;

    const auto& store = context_->globals().get<morvane_kit::settings::Store>();
    const auto* stored = store.stored(std::span<const std::string_view>{});
    // A null pointer from the store is replaced by own_names::NOTHING, so type_name has settings
    // to read in either case.
    const auto& settings = stored ? *stored : own_names::NOTHING;
    const auto type_name = [&](std::string_view key) { return own_names::name(game_types_, settings, key); };
    const auto game_body = [&](std::string_view key, const types::Game& game) {
        return texts::translate(key, {{"game", type_name(game.game_type)}, {"with", opponent_name(game, me)}});
    };

    const Games games = mine(s.games, me);
    for (const auto* game : games) {
        // This filter holds for turns only. A finished game, or one without others, still goes
        // through the loops for begun games and unread chats.
        if (finished(*game) || !with_others(*game, me)) continue;
        // While a game has an invitation, whose turn it is does not matter. A game the player
        // started and nobody has accepted is therefore no turn; it lands in pending below.
        const bool waits = game->invitation ? asks_me(*game->invitation, me) : game->is_on_turn(me);
        if (!waits) continue;
        seen.turns.insert_or_assign(game->id, entry(game->invitation ? "notify.invited.title" : "notify.turn.title",
                                                    game_target(*game), game_body("notify.turn.body", *game)));
    }
    // The entry is worded for the acceptance although the invitation is still open, so the text is
    // already there in the take made before it.
    for (const auto* game : games)
        if (game->invitation && game->invitation->started_by == me)
            seen.pending.insert_or_assign(game->id, entry("notify.accepted.title", game_target(*game),
                                                          game_body("notify.turn.body", *game)));
    // Open games share the pending map with the invitations above, under their own ids. Their text
    // names only the game, with no opponent.
    for (const auto& open : s.waiting_games)
        if (open.started_by == me)
            seen.pending.insert_or_assign(
                open.id, entry("notify.open_begun.title", Target::game(open.id, open.game_type),
                               texts::translate("notify.open_begun.body", {{"game", type_name(open.game_type)}})));
    for (const auto* game : games)
        if (!game->invitation) seen.begun.insert(game->id);

    const auto& requests = s.circle.requests;
    for (const auto& r : requests.received)
        seen.asked.insert_or_assign(r.id, entry("notify.friend.title", Target::friend_of(r.player.id),
                                                texts::translate("notify.friend.body", {{"name", r.player.name}})));
    // Sent requests are keyed by the other player's id, received ones by the request's id. The
    // player id is also what the friends set below holds, so the two can be matched.
    for (const auto& r : requests.sent)
        seen.sent.insert_or_assign(
            r.player.id, entry("notify.friend_accepted.title", Target::friend_of(r.player.id),
                               texts::translate("notify.friend_accepted.body", {{"name", r.player.name}})));
    for (const auto& f : s.circle.friends) seen.friends.insert(f.id);

    // A count of zero makes no entry, so a chat missing from the map has nothing unread. Games use
    // their own id as key, friends and groups their chat id.
    const auto unread = [&](const std::string& key, std::uint32_t count, Target target, std::string body) {
        if (count == 0) return;
        seen.unread.insert_or_assign(key, std::pair{count, entry("notify.chat.title", std::move(target), std::move(body))});
    };
    for (const auto* game : games)
        unread(game->id, game->chat_unread, game_target(*game), game_body("notify.chat.game", *game));
    for (const auto& f : s.circle.friends)
        unread(f.chat_id, f.chat_unread, Target::friend_of(f.id),
               texts::translate("notify.chat.friend", {{"name", f.name}}));
    for (const auto& g : s.circle.groups)
        unread(g.chat_id, g.chat_unread, Target::friend_of(g.id),
               texts::translate("notify.chat.group", {{"name", g.name}}));
    return seen;
}

}  // namespace morvane::shell
