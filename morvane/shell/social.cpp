// Blocking, unblocking and unfriending from the shell, and opening a profile. Each
// request runs detached: nothing stores or cancels it, several may run at once, and
// its answer reaches the shell only while the shell lives. The answer's body is of no
// use; the reloads that follow every outcome show the server's state.

#include <algorithm>

#include "morvane-api/json/value.h"
#include "morvane-api/types/friend_records.h"
#include "morvane/friends/asked.h"
#include "morvane/friends_strip/strip.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

namespace {

using morvane_api::json::Json;
namespace http = morvane_api::http;

// The circle without that friend; the other lists as they are.
friends::Circle without_friend(friends::Circle circle, const std::string& player_id) {
    std::erase_if(circle.friends, [&](const types::Friend& f) { return f.id == player_id; });
    return circle;
}

}  // namespace

void Shell::block_player(const std::string& player_id) {
    const std::string body = player_id;
    client_.send<Json>(http::RequestBuilder::post(client_.base() + "/blocks").json(types::BlockRequest{body}))
        .then(this, [this](morvane_api::client::Result<std::optional<Json>> r) {
            if (!r) fail(r.error());
            load_circle();
            load_open_games();
            notify();
        });
}

void Shell::unblock_player(const std::string& player_id) {
    const std::string body = player_id;
    client_.send<Json>(http::RequestBuilder::post(client_.base() + "/blocks/remove").json(types::BlockRequest{body}))
        .then(this, [this](morvane_api::client::Result<std::optional<Json>> r) {
            if (!r) fail(r.error());
            load_circle();
            load_open_games();
            notify();
        });
}

void Shell::remove_friend(const std::string& player_id) {
    // The dashboard's question closes at once, before the server answers.
    if (friends_strip_) friends_strip_->close_removal();
    notify();
    client_.send<Json>(http::RequestBuilder::post(client_.base() + "/friends/remove").json(types::AskFriendRequest{player_id}))
        .then(this, [this, player_id](morvane_api::client::Result<std::optional<Json>> r) {
            auto& s = session_;
            if (r) {
                s.circle = without_friend(std::exchange(s.circle, {}), player_id);
                // An open profile of that player shows again, now without the friendship.
                if (s.profile_who && s.profile_who->kind == Who::Kind::Player && s.profile_who->player_id == player_id)
                    show_profile(s.profile_who);
            } else {
                fail(r.error());
            }
            load_circle();
            notify();
        });
}

void Shell::show_profile(std::optional<Who> who) {
    auto& s = session_;
    s.whats_new_shown = false;
    if (who && who->kind == Who::Kind::Player && s.own_player && who->player_id == s.own_player->id)
        who = Who{Who::Kind::Own, {}};
    s.profile_who = std::move(who);
    ++s.profile_shown;
    if (s.profile_who)
        if (auto* screen = open_screen()) screen->table().leave();
    notify();
}

void Shell::friend_asked(types::AskedFriend answer) {
    auto& s = session_;
    friends::asked(s.circle, std::move(answer));
    if (s.game_screen && s.game_screen_circle) s.game_screen_circle(s.circle, friends::visible_online(s.online, s.circle));
    notify();
}

void Shell::seated_player(types::Player player) {
    auto& s = session_;
    s.seated_name = QString::fromStdString(player.name);
    if (std::ranges::none_of(s.picked_players, [&](const types::Player& p) { return p.id == player.id; }))
        s.picked_players.push_back(std::move(player));
    notify();
}

}  // namespace morvane::shell
