// The shell's side of answering from a game row or the game screen: invitation
// replies, the offer to play again, and answers to delete requests.

#include "morvane-api/http/request.h"
#include "morvane/invitation/invitation.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

namespace {

using morvane_api::json::Json;
using morvane_api::client::Result;

}  // namespace

void Shell::reply_invitation(const std::string& game_id, invitation::Reply reply) {
    auto& s = session_;
    if (!s.own_player) return;
    // The row stops offering the invitation at once; the mark stays if the answer fails.
    if (reply != invitation::Reply::Accept) s.answered.insert(game_id);
    const std::string path =
        "/games/" + morvane_api::client::encode(game_id) + "/" + invitation::action(reply);
    auto call = client_.send<Json>(morvane_api::http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}));
    run_again(game_id, std::move(call), [this](Result<std::optional<Json>> answer) {
        if (answer)
            session_.error_toast.reset();
        else
            fail(answer.error());
        load_games();
        notify();
    });
    notify();
}

void Shell::answer_again(const invitation::Again& again, invitation::Reply reply) {
    auto& s = session_;
    if (!s.own_player) return;
    if (reply != invitation::Reply::Accept) {
        if (s.game_screen_again) s.game_screen_again(std::nullopt);
        reply_invitation(again.game, reply);
        return;
    }
    const std::string path = "/games/" + morvane_api::client::encode(again.game) + "/" + invitation::action(reply);
    auto call = client_.send<Json>(morvane_api::http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}));
    run_again(again.game, std::move(call), [this, again](Result<std::optional<Json>> answer) {
        if (answer)
            open_game(again.game, again.game_type);
        else
            fail(answer.error());
        load_games();
        notify();
    });
}

void Shell::answer_delete(const std::string& game_id, bool agree) {
    auto& s = session_;
    if (!s.own_player) return;
    // The watch knows at once: an agreed game is expected to go, a refusal is not told.
    if (agree)
        s.answered.insert(game_id);
    else
        s.deletion_watch.refused(game_id);
    s.deleting_game.reset();
    const auto done = [this](Result<std::optional<Json>> answer) {
        if (!answer) fail(answer.error());
        load_games();
        notify();
    };
    if (agree) {
        auto call = client_.send<Json>(morvane_api::http::RequestBuilder::post(client_.base() + "/games/delete")
                                           .json(types::GameRequest{game_id}));
        run_again(game_id, std::move(call), done);
    } else {
        const std::string path = "/games/" + morvane_api::client::encode(game_id) + "/delete/refuse";
        auto call = client_.send<Json>(morvane_api::http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}));
        run_again(game_id, std::move(call), done);
    }
    notify();
}

void Shell::confirm_delete(const std::string& game_id) {
    session_.deleting_game = game_id;
    notify();
}

void Shell::keep_game() {
    if (!session_.deleting_game) return;
    session_.deleting_game.reset();
    notify();
}

}  // namespace morvane::shell
