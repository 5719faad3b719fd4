// What the dashboard's rows ask of the shell beyond opening a game: the action that
// waits for a chosen name, and the update panel of a game type that needs a newer app.

#include <algorithm>

#include "morvane/shell/after_name.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

bool has_open_seat(const std::vector<types::Seat>& seats) {
    return std::ranges::any_of(seats, [](const types::Seat& s) { return std::holds_alternative<types::Seat::Open>(s.kind); });
}

bool Shell::hold_for_name(AfterName action) {
    if (!session_.name_pending) return false;
    // Nothing is sent: the seat or the game waits until the name is saved.
    session_.after_name = std::move(action);
    go_home();
    notify();
    return true;
}

void Shell::take_open(std::string game_id) {
    if (hold_for_name({AfterName::Take{game_id}})) return;
    send_take(game_id);
}

void Shell::create_game(std::string game_type, std::vector<types::Seat> seats, morvane_api::json::Json options) {
    AfterName::Create game{std::move(game_type), std::move(seats), std::move(options)};
    // Without an open seat nobody else has to see the name first.
    if (has_open_seat(game.seats) && hold_for_name({game})) return;
    send_create(game);
}

void Shell::open_update_panel() {
    session_.whats_new_shown = false;
    update_->open_update();
    notify();
}

}  // namespace morvane::shell
