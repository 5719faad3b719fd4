// The new-game setup on the shell: which type is picked, the seats and options the
// player chooses, and every start of a game: from the setup, alone, with anyone, with
// a group, as a rematch, and a computer given an open seat.

#include <algorithm>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/open_answer.h"
#include "morvane-api/types/requests.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/games/registry.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/after_name.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::shell {

namespace {

using morvane_api::client::Result;
using Json = morvane_api::json::Json;
using types::Seat;

// The computer characters are offered in this order, since ai_seats walks the array from the
// front.
constexpr types::Character characters[] = {types::Character::Wren, types::Character::Bramble,
                                           types::Character::Sorrel};

// The seats reordered for a game that gives one of them a role.
std::vector<Seat> with_role(std::string_view game_type, std::vector<Seat> seats, std::optional<std::size_t> pick) {
    if (const auto* role = games::marked(game_type, seats.size()))
        return role->seated(std::move(seats), role->chosen(pick.has_value(), pick.value_or(0), seats.size()));
    return seats;
}

}  // namespace

// ---- the setup

void Shell::close_new_game() {
    // Set aside rather than destroyed, because views may still refer to it. The next
    // ensure_new_game moves it to retiring_new_games_, and the one after that destroys it.
    if (session_.new_game) retired_new_games_.push_back(std::move(session_.new_game));
}

// Counts the seats besides the player's own, capped by the pickers that exist: a type for 4 with 5
// pickers gives 3, a type for 6 with 3 pickers gives 3. Group starts take their seats from ticked
// members, so they give 0. The check for max_players of 0 keeps the unsigned subtraction from
// wrapping round.
std::size_t Shell::seats_to_fill() const {
    const auto* type = picked();
    if (!type || session_.group_start || type->max_players == 0) return 0;
    const std::size_t pickers = session_.new_game ? session_.new_game->seats.size() : 0;
    return std::min<std::size_t>(type->max_players - 1, pickers);
}

// The steps build on each other: pickers have to exist before sync_seats fills them with rows, and
// the rows are offered before a friend is chosen in the first one. Without a picked type or a
// player an existing setup is left as it is, but retired ones still move on.
void Shell::ensure_new_game() {
    // What was dropped before the last settle has been let go by every view by now.
    retiring_new_games_ = std::exchange(retired_new_games_, {});
    auto& s = session_;
    const auto* type = picked();
    if (!type || !s.own_player) return;
    if (!s.new_game) s.new_game = std::make_unique<new_game::NewGame>(*context_, [this] { notify(); });
    auto& ng = *s.new_game;
    std::uint32_t largest = 0;
    // Sized by the largest of all game types, not the picked one, so that changing type needs no
    // new pickers as long as the list of types stays the same.
    for (const auto& t : game_types_) largest = std::max(largest, t.max_players);
    // Pickers are only ever added, so a choice stays with its seat across types.
    if (const auto wanted = new_game::picker_count(largest); ng.seats.size() < wanted)
        ng.seats.create(ng.seats.size(), wanted, {});
    ng.sync_start_options(*type);
    sync_seats();
    // Used once: the wish is dropped even when the friend is not among the people offered, so it
    // cannot override a later choice. While there are no pickers it is kept.
    if (s.seat_friend && ng.seats.size() > 0) {
        const auto context = seat_context();
        for (const auto& person : context.people)
            if (person.id == *s.seat_friend) ng.seats.picker(0)->choose_same(seats::person_row(person, context));
        s.seat_friend.reset();
    }
    ng.apply_follows();
}

void Shell::sync_seats() {
    auto* ng = session_.new_game.get();
    if (!ng) return;
    const auto context = seat_context();
    ng->seats.reoffer(context);
    // Draws at least one picker, even when there is nothing to fill, as for a one-player type
    // where seats_to_fill gives 0.
    ng->seats.draw(std::max<std::size_t>(seats_to_fill(), 1));
}

seats::RowsContext Shell::seat_context() const {
    const auto& s = session_;
    seats::RowsContext c;
    c.anyone = anyone_label();
    if (auto computer = computer_seat()) c.computer = computer->first;
    // The variant access holds because ai_seats makes nothing but AiOpponent seats, and gives an
    // empty list when they are not allowed.
    for (auto& [label, seat] : ai_seats(ai_allowed()))
        c.characters.push_back({label, std::get<Seat::AiOpponent>(seat.kind).character});
    const std::string me = s.own_player ? s.own_player->id : std::string();
    // Reads c.people by reference while add is filling it, so an id found in several lists appears
    // once, under the name from the first: known players, then picked players, then friends. A
    // friend marked not_in_app is left out even if another list has them.
    const auto left_out = [&](const std::string& id) {
        return id.empty() || id == me ||
               std::ranges::any_of(s.circle.friends, [&](const auto& f) { return f.id == id && f.not_in_app; }) ||
               std::ranges::any_of(c.people, [&](const seats::Person& p) { return p.id == id; });
    };
    const auto add = [&](const std::string& id, const std::string& name) {
        if (!left_out(id)) c.people.push_back({QString::fromStdString(name), id});
    };
    for (const auto& p : known_players_) add(p.id, p.name);
    for (const auto& p : s.picked_players) add(p.id, p.name);
    for (const auto& f : s.circle.friends) add(f.id, f.name);
    c.palette = morvane_kit::ui::palette(*context_);
    c.picture_of = [context = context_](const std::string& id) { return pictures::of(id, *context); };
    return c;
}

// The result is also the permission: start_selected accepts an open seat only while there is a
// label. Types for fewer than two players never have one.
std::optional<QString> Shell::anyone_label() const {
    const auto* type = picked();
    if (!type || type->max_players < 2 || session_.kept_out_of_open_seats) return std::nullopt;
    return texts::qtranslate("new_game.anyone");
}

std::optional<std::pair<QString, Seat>> Shell::computer_seat() const {
    const auto* type = picked();
    if (!type || !session_.seats_computers || type->max_players <= 1) return std::nullopt;
    const auto* strength = computers::strength(*type, *context_);
    if (!strength) return std::nullopt;
    // The seat carries the key of the strength that applies now, so a change through set_strength
    // shows up the next time this is called.
    return std::pair{texts::qtranslate("new_game.computer"), Seat{Seat::Computer{strength->key}}};
}

bool Shell::ai_allowed() const {
    const auto* type = picked();
    return type && type->seats_ai_opponent && session_.seats_ai_opponent;
}

std::vector<std::pair<QString, Seat>> Shell::ai_seats(bool allowed) const {
    std::vector<std::pair<QString, Seat>> out;
    if (!allowed) return out;
    for (auto c : characters) out.push_back({new_game::ai_label(c), Seat{Seat::AiOpponent{c, true}}});
    return out;
}

void Shell::toggle_pick(const std::string& key) {
    auto& s = session_;
    if (!startable(key)) return;
    if (s.picked_type == key)
        s.picked_type.reset();
    else
        s.picked_type = key;
    s.error_toast.reset();
    // Only a new pick asks to be revealed; picking the same type again clears it and leaves
    // nothing to show.
    s.reveal_pick = s.picked_type.has_value();
    notify();
}

void Shell::pick_from_all(const std::string& key) {
    auto& s = session_;
    if (!startable(key)) return;
    s.browsed_pick = key;
    s.browsing = false;
    // Unlike toggle_pick, choosing the type that is already picked keeps it picked.
    s.picked_type = key;
    s.error_toast.reset();
    s.reveal_pick = true;
    notify();
}

void Shell::tick_member(const std::string& id) {
    auto& group = session_.group_start;
    if (!group) return;
    if (!group->locked.empty() && group->locked.contains(id)) return;
    // erase returns how many entries it removed, so 0 means the member was not ticked and is added
    // now. Locked members never get this far and keep their state.
    if (!group->ticked.erase(id)) group->ticked.insert(id);
    notify();
}

void Shell::set_option(const std::string& key, Json value) {
    auto* ng = session_.new_game.get();
    if (!ng) return;
    ng->values[key] = std::move(value);
    notify();
}

void Shell::set_number(const std::string& key, QString text) {
    auto* ng = session_.new_game.get();
    if (!ng) return;
    ng->set_number(key, std::move(text));
    notify();
}

void Shell::set_strength(const std::string& strength_key) {
    const auto* type = picked();
    if (!type) return;
    // Remembered under the type's key through the context, not in the setup, so it works with no
    // setup open.
    computers::remember_strength(type->key, strength_key, *context_);
    notify();
}

void Shell::set_marked(std::size_t index) {
    auto* ng = session_.new_game.get();
    if (!ng) return;
    ng->marked_choice = index;
    notify();
}

void Shell::pick_house_rule(const std::string& key, Json value) {
    auto* ng = session_.new_game.get();
    if (!ng || !ng->game_key) return;
    const Json own = house_rules::own(ng->house_options, *ng->game_key, *context_);
    // Compared before the value is moved into house_values below. Each pick sets or clears the
    // question, so at most one is open and it belongs to the latest pick.
    if (house_rules::asks_to_keep(own, key, value))
        ng->keep_asked = key;
    else
        ng->keep_asked.reset();
    ng->house_values[key] = std::move(value);
    notify();
}

void Shell::keep_house_rule(bool always) {
    auto* ng = session_.new_game.get();
    if (!ng) return;
    // The question is closed whatever the answer. The value stays in house_values for this game
    // either way; only a yes also stores it for later games, and only if the rule and its value
    // are still there.
    const auto asked = std::exchange(ng->keep_asked, std::nullopt);
    if (!asked) return;
    const auto rule = std::ranges::find(ng->house_options, *asked, &types::StartOption::key);
    const auto value = ng->house_values.find(*asked);
    if (always && rule != ng->house_options.end() && value != ng->house_values.end() && ng->game_key)
        house_rules::keep(*rule, *value, *ng->game_key, *context_);
    notify();
}

// ---- starting

void Shell::start_selected() {
    auto& s = session_;
    auto* ng = s.new_game.get();
    if (!ng) return;
    const auto* type = picked();

    if (s.group_start) {
        if (!type || !s.own_player) return;
        const std::size_t count = s.group_start->ticked.size() + 1;
        if (count < type->min_players || count > type->max_players) return;
        std::vector<Seat> seats{Seat{Seat::Player{s.own_player->id}}};
        // Walks the members rather than the ticked ids, so seats follow the group's order after
        // the player's own.
        for (const auto& [id, name] : s.group_start->members)
            if (s.group_start->ticked.contains(id)) seats.push_back(Seat{Seat::Player{id}});
        auto options = ng->to_send();
        if (!options) {
            ng->option_error = options.error();
            s.error_toast = options.error().text;
            notify();
            return;
        }
        create_game(type->key, with_role(type->key, std::move(seats), ng->marked_choice), std::move(*options));
        return;
    }

    // Stays empty unless every check below passes, and empty is what later means incomplete. It
    // also guards the use of type at the end, since seats are filled only when a type is picked.
    std::vector<Seat> seats;
    if (s.own_player && type && type->max_players > 0) {
        // Asked again at the start itself, so a row for something that is no longer offered adds
        // no seat.
        const auto computer = computer_seat();
        const bool characters_offered = ai_allowed();
        const bool anyone = anyone_label().has_value();
        const std::string& me = s.own_player->id;
        std::vector<Seat> others;
        const std::size_t n = std::min<std::size_t>(type->max_players - 1, ng->seats.size());
        for (std::size_t i = 0; i < n; ++i) {
            const seats::SeatRow* row = ng->seats.picker(i)->chosen();
            // Empty pickers are skipped and the rest close up: with the first and third of three
            // chosen, others holds two seats.
            if (!row) continue;
            // The row's face says who it is; its label is only shown.
            switch (row->face.kind) {
                case seats::Face::Kind::Anyone:
                    if (anyone) others.push_back(Seat{Seat::Open{true}});
                    break;
                case seats::Face::Kind::Computer:
                    if (computer) others.push_back(computer->second);
                    break;
                case seats::Face::Kind::Character:
                    if (characters_offered) others.push_back(Seat{Seat::AiOpponent{row->face.character, true}});
                    break;
                case seats::Face::Kind::Person:
                    if (!row->face.player_id.empty()) others.push_back(Seat{Seat::Player{row->face.player_id}});
                    break;
            }
        }
        bool valid = true;
        std::set<std::string> seated;
        // A person may sit only once and not be the player again. Open, computer and character
        // seats are not compared by player, so they can repeat.
        for (const auto& seat : others)
            if (const auto* id = seat.player_id()) valid = valid && *id != me && seated.insert(*id).second;
        // The added one is the player: a type for at least 3 with a single other seat comes to 2,
        // so seats stays empty.
        if (valid && others.size() + 1 >= type->min_players) {
            seats.push_back(Seat{Seat::Player{me}});
            seats.insert(seats.end(), others.begin(), others.end());
            seats = with_role(type->key, std::move(seats), ng->marked_choice);
        }
    }
    // Options are checked before the seats, so when both are wrong the toast is about the option.
    auto options = ng->to_send();
    if (!options) {
        ng->option_error = options.error();
        s.error_toast = options.error().text;
        notify();
        return;
    }
    ng->option_error.reset();
    if (seats.empty()) {
        s.error_toast = texts::qtranslate("new_game.incomplete");
        notify();
        return;
    }
    create_game(type->key, std::move(seats), std::move(*options));
}

void Shell::start_alone(const std::string& game_type) {
    if (!session_.own_player) return;
    create_game(game_type, {Seat{Seat::Player{session_.own_player->id}}}, Json::object());
}

void Shell::start_with(const std::string& friend_id) {
    auto& s = session_;
    const bool known = std::ranges::any_of(s.circle.friends, [&](const auto& f) { return f.id == friend_id; });
    // Kept for ensure_new_game, which puts the friend in the first picker. An id outside the
    // friends list clears an earlier wish instead.
    s.seat_friend = known ? std::optional(friend_id) : std::nullopt;
    go_home();
}

void Shell::play_with_anyone() {
    const auto* type = picked();
    if (!type) return;
    Json options = Json::object();
    if (const auto* ng = session_.new_game.get())
        if (auto chosen = ng->to_send()) options = std::move(*chosen);
    start_with_anyone(type->key, std::move(options));
}

void Shell::start_with_anyone(const std::string& game_type, Json options) {
    const auto& s = session_;
    if (!s.own_player) return;
    const auto* type = find_type(game_type);
    // At least two seats, so there is always one to take: a minimum of 1 gives 2, a minimum of 4
    // gives the player and three open seats. An unknown type counts as 2.
    const std::size_t n = type ? std::max<std::size_t>(2, type->min_players) : 2;
    std::vector<Seat> seats{Seat{Seat::Player{s.own_player->id}}};
    seats.resize(n, Seat{Seat::Open{true}});
    create_game(game_type, std::move(seats), std::move(options));
}

void Shell::send_create(const AfterName::Create& game) { post_create(game, std::nullopt); }

void Shell::play_again(std::string game_type, std::vector<Seat> seats, Json options, std::string follows) {
    // An open game starts when its seats are taken, so it follows no earlier game.
    if (has_open_seat(seats) || follows.empty()) {
        create_game(std::move(game_type), std::move(seats), std::move(options));
        return;
    }
    post_create({std::move(game_type), std::move(seats), std::move(options)}, std::move(follows));
}

void Shell::post_create(const AfterName::Create& game, std::optional<std::string> follows) {
    // One start at a time: a second request while one is under way is dropped without a message.
    if (!session_.own_player || starting()) return;
    auto request = types::CreateGameRequest::seating(game.game_type, game.seats, game.options);
    if (follows) request.follows = *follows;
    run_start(client_.post<types::OpenAnswer>("/games", request), [this](Result<types::OpenAnswer> answer) {
        auto& s = session_;
        if (!answer) {
            const auto* server = answer.error().get<Error::Server>();
            // Set only for this one code; any other failure clears it, as success does.
            s.ai_month_spent = server && server->code == "monthly_cap_reached";
            fail_start(answer.error());
            notify();
            return;
        }
        s.ai_month_spent = false;
        // Three outcomes: a game that exists is opened, one still waiting for players is listed,
        // and an answer with neither reloads the games.
        if (answer->game) {
            s.group_start.reset();
            open_game(answer->game->id, answer->game->game_type);
        } else if (answer->waiting) {
            now_waiting(std::move(*answer->waiting));
        } else {
            load_games();
        }
        notify();
    });
}

void Shell::now_waiting(types::WaitingGame game) {
    auto& s = session_;
    // Removing an entry with the same id first keeps the game from being listed twice. The
    // comparison needs game.id, so it comes before the move.
    std::erase_if(s.waiting_games, [&](const types::WaitingGame& g) { return g.id == game.id; });
    s.waiting_games.push_back(std::move(game));
    close_new_game();
    // With no type picked, ensure_new_game does not build a new setup in place of the one just
    // closed.
    s.picked_type.reset();
    s.info_toasts.push_back(texts::qtranslate("open.waiting_started"));
    notify();
}

void Shell::seat_open_computer(const std::string& game_id, const std::string& strength) {
    if (!session_.own_player) return;
    const std::string path = "/open-games/" + morvane_api::client::encode(game_id) + "/computer";
    run_start(client_.post<types::OpenAnswer>(path, types::StrengthRequest{strength}),
              [this, game_id](Result<types::OpenAnswer> answer) {
                  auto& s = session_;
                  if (!answer) {
                      fail(answer.error());
                      notify();
                      return;
                  }
                  // The waiting entry goes even when the answer carries no game; the load that
                  // follows brings the lists up to date in both cases.
                  std::erase_if(s.waiting_games, [&](const types::WaitingGame& g) { return g.id == game_id; });
                  if (answer->game) open_game(answer->game->id, answer->game->game_type);
                  load_games();
                  notify();
              });
}

void Shell::watch_play_again(game_screen::GameScreen& screen) {
    session_.game_screen_subscriptions.emplace_back(
        connect(&screen, &game_screen::GameScreen::play_again, this, [this](const game_screen::PlayAgain& e) {
            play_again(e.game_type, e.seats, e.options, e.follows);
        }));
}

}  // namespace morvane::shell
