// The shell's side of the header bar, the your-turn list and the dashboard's filter
// row: what their buttons change.

#include "morvane/header/header.h"
#include "morvane/shell/shell.h"
#include "morvane/stars/stars.h"

namespace morvane::shell {

void Shell::make_header() {
    header_ = std::make_unique<header::Header>(*this);
    filter_row_ = std::make_unique<header::FilterRow>(*this);
}

// Active games come first, then finished ones, with no regard to the filters now set. The pointers
// lead into the session's lists.
Games Shell::filter_games() const {
    const auto& s = session_;
    if (!s.own_player) return {};
    Games games = mine(s.games, s.own_player->id);
    const Games finished = mine(s.other_games, s.own_player->id);
    games.insert(games.end(), finished.begin(), finished.end());
    return games;
}

const morvane_kit::Clock& Shell::steady() const { return clock_ ? *clock_ : morvane_kit::steady_clock(); }

void Shell::open_waiting(std::size_t index) {
    // The list is worked out anew at the press, so an index taken from an older, longer list may
    // lie past its end; then the list closes and no game opens.
    const auto waiting = waiting_turns();
    session_.waiting_open = false;
    if (index < waiting.size()) open_game(waiting[index]->id, waiting[index]->game_type);
    notify();
}

void Shell::see_all_waiting() {
    session_.waiting_open = false;
    go_home();
    // Assigned and not toggled, so the list stays chosen if it already was.
    session_.list_filter = ListFilter::Turn;
    save_filters();
    notify();
}

void Shell::press_outside_waiting() {
    // Notifies only if the list was open, so other presses do not trouble the views.
    if (!std::exchange(session_.waiting_open, false)) return;
    notify();
}

void Shell::show_own_profile() {
    session_.whats_new_shown = false;
    session_.profile_who = Who{Who::Kind::Own, {}};
    notify();
}

void Shell::show_whats_new() {
    go_home();
    session_.whats_new_shown = true;
    notify();
}

void Shell::check_now() { update_->check_now(); }

void Shell::set_type_filter(std::optional<std::string> key) {
    session_.type_filter = std::move(key);
    save_filters();
    notify();
}

void Shell::set_friend_filter(std::optional<std::string> player_id) {
    session_.friend_filter = std::move(player_id);
    save_filters();
    notify();
}

void Shell::clear_filters() {
    session_.list_filter.reset();
    session_.type_filter.reset();
    session_.friend_filter.reset();
    save_filters();
    notify();
}

void Shell::choose_card_kind(CardKind kind) {
    header::filters::set_start_card_kind(kind, *context_);
    // A type picked under the old kind may not belong to the new one, so the pick is dropped.
    session_.picked_type.reset();
    session_.reveal_pick = false;
    notify();
}

void Shell::choose_card_list(bool list) {
    header::filters::set_start_card_list(list, *context_);
    notify();
}

void Shell::toggle_star(std::string_view game_type) {
    const auto now = wall_clock_->now();
    // Joins the clock's whole seconds and nanoseconds into one time point: 5 seconds and
    // 250,000,000 nanoseconds become 5.25 seconds after the epoch. The cast cuts off what the
    // system clock's tick cannot hold.
    const std::chrono::system_clock::time_point at{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(now.seconds.time_since_epoch() +
                                                                          std::chrono::nanoseconds(now.nanos))};
    stars::set(game_type, !stars::is_starred_in(*context_, game_type), *context_, at);
    notify();
}

}  // namespace morvane::shell
