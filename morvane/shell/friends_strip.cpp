// What the dashboard's friends strip takes from the shell: the friend entries and the
// two buttons that open the friends page.

#include "morvane/friends_strip/strip.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

void Shell::make_friends_strip() { friends_strip_ = std::make_unique<friends_strip::FriendsStrip>(*this); }

std::vector<friends::Friend> Shell::friend_list() const {
    const auto& s = session_;
    if (!s.own_player) return {};
    friends::Lists lists;
    lists.me = s.own_player->id;
    lists.friends = s.circle.friends;
    lists.active = s.games;
    lists.completed = s.other_games;
    lists.online = &s.online;
    lists.last_seen = &s.last_seen;
    lists.open_seat_of = friends::seat_finder(s.open_seats, game_types_, [this](std::string_view key) {
        return type_title(QString::fromUtf8(key.data(), qsizetype(key.size()))).toStdString();
    });
    lists.now = wall_clock_->now();
    return friends::entries(lists);
}

void Shell::invite_friends() {
    session_.invite_requested = true;
    show_friends(true);
}

}  // namespace morvane::shell
