#pragma once

// Friends as the lists of people draw them: one entry per friend, with its texts
// already translated and the facts its order needs, built afresh on every drawing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane/chats/chat.h"

namespace morvane::friends {

namespace types = morvane_api::types;
using morvane_api::json::Timestamp;

// An open game of a friend's with a seat the player can take.
struct FriendSeat {
    std::string game_id;
    std::string game_name;  // may be empty
    std::string summary;    // seat words and house-rule words joined by " · "
    std::string details;    // one line per start option; may be empty
    bool operator==(const FriendSeat&) const = default;
};

struct Friend {
    std::string id;
    std::string name;
    std::string together;  // the shared-games line
    std::string presence;  // "Online", a last-seen line, or the not-in-the-app line
    std::string chat_id;
    std::optional<FriendSeat> open_seat;
    std::uint64_t games_together = 0;  // active and completed games with both players
    std::int64_t last_played = 0;      // latest last move of those games; 0 without one
    std::uint32_t unread = 0;
    bool online = false;
    bool operator==(const Friend&) const = default;
};

// The friends page's new-group form while it is open.
struct NewGroup {
    std::set<std::string> picked;
    std::string name;
    bool creating = false;
    std::optional<std::string> problem;
};

// "Online", or when the friend was last seen, with calendar days in `zone`; empty
// when offline without a last-seen time.
std::string presence_in(bool online, const std::optional<Timestamp>& last_seen, const Timestamp& now,
                        const chat::Zone& zone);

// The summary of a waiting game's open seat; a type missing from `known` gives no
// details and words without the type's options.
FriendSeat open_seat(const types::WaitingGame& game, std::string game_name, std::span<const types::GameType> known);

// The first waiting game the friend started that still has a free seat.
const types::WaitingGame* open_game_of(std::string_view friend_id, std::span<const types::WaitingGame> open);

// The shell's open-seat lookup over its open games: the friend's first free seat,
// named by `names` (game type key to display name), or by its key when unnamed.
std::function<std::optional<FriendSeat>(std::string_view friend_id)> seat_finder(
    std::span<const types::WaitingGame> open, std::span<const types::GameType> known,
    std::function<std::string(std::string_view game_type)> names);

// What the shell holds that the entries are made of.
struct Lists {
    std::string_view me;
    std::span<const types::Friend> friends;
    std::span<const types::Game> active;     // games in play
    std::span<const types::Game> completed;  // games that ended
    const std::set<std::string>* online = nullptr;
    const std::map<std::string, Timestamp>* last_seen = nullptr;  // the shell's own
    // The friend's open seat, when the shell holds one; may be empty.
    std::function<std::optional<FriendSeat>(std::string_view friend_id)> open_seat_of;
    Timestamp now;
    chat::Zone zone = chat::Zone::local();
};

// One entry per server friend record, in the server's order; the player's own id is
// skipped.
std::vector<Friend> entries(const Lists& lists);

// The ids of the online friends, in list order.
std::vector<std::string> online_ids(std::span<const Friend> friends);
// The (id, name) pairs of the friends, in list order.
std::vector<std::pair<std::string, std::string>> named(std::span<const Friend> friends);

// The closest-friends order: online first, then the latest shared move, then the
// lower-cased name byte by byte; equal keys keep their order.
bool closer(const Friend& a, const Friend& b);
// Sorted by that order and cut to the first n.
std::vector<Friend> closest(std::vector<Friend> friends, std::size_t n);
// The dashboard's search: an empty (or blank) text gives the n closest; otherwise
// every friend whose name holds the text in any letter case, closest first.
std::vector<Friend> searched(std::vector<Friend> friends, std::string_view text, std::size_t n);

// The dashboard shows at most this many friends while nothing is searched.
inline constexpr std::size_t DASHBOARD_FRIENDS = 8;
// A new group takes at most this many picked friends.
inline constexpr std::size_t GROUP_PICKS = 7;

// Whether a new-group checkbox takes clicks: a ticked one always does.
inline bool pick_enabled(bool ticked, std::size_t picked) { return ticked || picked < GROUP_PICKS; }

}  // namespace morvane::friends
