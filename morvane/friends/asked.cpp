/*
 * Derives the friendship offer for a player from the circle's lists, and passes the server's
 * answer to a request on to those lists.
 */
#include "morvane/friends/asked.h"

#include <algorithm>

namespace morvane::friends {

namespace {

// `of` picks the id to compare, since some entries carry it directly and others inside their
// player.
template <class List>
bool has(const List& list, std::string_view id, auto of) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return of(e) == id; });
}

}  // namespace

// The first match decides, so the order matters: a blocked player who has also asked gives None,
// and requests in both directions give Accept, not Sent.
Offer offer(const Circle& circle, std::string_view me, std::string_view player) {
    if (player == me) return Offer::None;
    if (has(circle.friends, player, [](const auto& f) -> const std::string& { return f.id; })) return Offer::None;
    if (has(circle.blocked, player, [](const auto& b) -> const std::string& { return b.id; })) return Offer::None;
    if (has(circle.requests.declined, player, [](const auto& d) -> const std::string& { return d.player.id; }))
        return Offer::None;
    if (has(circle.requests.received, player, [](const auto& r) -> const std::string& { return r.player.id; }))
        return Offer::Accept;
    if (has(circle.requests.sent, player, [](const auto& r) -> const std::string& { return r.player.id; }))
        return Offer::Sent;
    return Offer::Add;
}

// Changes the received, friends and sent lists in place; the declined and blocked ones are not
// handed over.
void asked(Circle& circle, morvane_api::types::AskedFriend answer) {
    morvane_api::types::apply_asked(std::move(answer), circle.requests.received, circle.friends, circle.requests.sent);
}

}  // namespace morvane::friends
