// The start-up scene of the automation mode: opened once, after the first games load
// has put the lists in place, and told shown ("scene_ready", once, on the frame after
// the check found it on screen).

#include <algorithm>
#include <memory>
#include <type_traits>
#include <variant>

#include <QQuickItem>

#include "morvane-api/log/logging.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane/admin/admin.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/friends/find_player.h"
#include "morvane/friends/friends_page.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/new_game/choices.h"
#include "morvane/profile/profile_page.h"
#include "morvane/shell/shell.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"
#include "morvane/update/updater.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
using namespace std::chrono_literals;

constexpr std::string_view target = "morvane::shell";
constexpr auto poll_every = 100ms;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// The step a replay scene without a choice of its own opens on.
game_screen::replay::Pick replay_step(std::uint8_t choice) {
    return choice == 0 ? game_screen::replay::middle() : game_screen::replay::at_most(choice);
}

// The side panel a game scene opens, when the first of its asks is one: a move to
// stage comes before the chat, the chat before the rules.
std::optional<game_screen::Panel> scene_panel(const scene::GameAt& g) {
    if (g.note) return std::nullopt;
    if (g.chat) return game_screen::Panel::Chat;
    if (g.display_a) return game_screen::Panel::Rules;
    return std::nullopt;
}

// The action a game scene asks the question of, when that is the first of its asks.
std::optional<std::string> scene_question(const scene::GameAt& g) {
    if (g.note || g.chat || g.display_a || g.display_b) return std::nullopt;
    return g.question;
}

std::optional<QString> opponent_label(const scene::NewGame& g) {
    if (g.anyone) return texts::qtranslate("new_game.anyone");
    if (g.character) return new_game::ai_label(static_cast<types::Character>(*g.character));
    if (g.computer) return texts::qtranslate("new_game.computer");
    return std::nullopt;
}

QQuickItem* named(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = named(child, name)) return found;
    return nullptr;
}

QQuickItem* first_flickable(QQuickItem* item) {
    if (item->inherits("QQuickFlickable")) return item;
    for (auto* child : item->childItems())
        if (auto* found = first_flickable(child)) return found;
    return nullptr;
}

}  // namespace

// ---- opening

void Shell::open_start_scene() {
    if (!scene()) return;
    const scene::Scene staged = *scene();  // the field itself stays set
    auto& s = session_;
    const auto open_found = [&](const std::string& game_id) -> game_screen::GameScreen* {
        const auto* game = find_game(game_id);
        if (!game) {
            log::write({log::Level::error, target, "scene game not found", {{"game_id", game_id}}, __FILE__});
            return nullptr;
        }
        const std::string type = game->game_type;
        open_game(game_id, type);
        return open_screen();
    };
    std::visit(
        Overloaded{
            [](const scene::Dashboard&) {},
            [&](const scene::Browse&) { browse(true); },
            [&](const scene::DailyRow& d) { stage_daily_row(d.game_type); },
            // The screen takes its part of the scene once it shows the game (hand_on_scene).
            [&](const scene::GameAt& g) { screen_scene_ = open_found(g.game_id) != nullptr; },
            [&](const scene::ReplayAt& r) { screen_scene_ = open_found(r.game_id) != nullptr; },
            [&](const scene::Changes& c) { show_info(c.game_type); },
            [&](const scene::Settings&) { show_settings(true); },
            [&](const scene::Home&) {
                go_home();
                s.whats_new_shown = true;
            },
            [&](const scene::WaitingTurns&) { s.waiting_open = true; },
            [&](const scene::NewGame& g) {
                s.picked_type = g.game_type;
                if (g.with_friend) s.seat_friend = g.with_friend->first;
                s.seat_label = opponent_label(g);
                if (g.find_name) s.finder_request = Session::FinderRequest{*g.find_name, g.seat_first};
                if (g.seat) s.sought_seat = QString::fromStdString(*g.seat);
                start_staged_group();
            },
            [&](const scene::HouseRules& h) {
                if (h.changed) context_->globals().install(house_rules::Changed{});
                open_house_rules(h.game_type);
            },
            [&](const scene::Friends& f) {
                if (const auto* chat = std::get_if<scene::FriendsAt::Chat>(&f.at.kind)) {
                    open_friend_chat(chat->friend_id);
                    return;
                }
                if (!std::holds_alternative<scene::FriendsAt::List>(f.at.kind)) s.friends_at = f.at;
                show_friends(true);
            },
            [&](const scene::Admin& a) {
                s.admin_section = a.section;
                show_admin(true);
            },
            [&](const scene::Profile& p) {
                show_profile(p.player ? profile::for_player(*p.player, s.own_player ? s.own_player->id : std::string())
                                      : Who::own());
            },
            [&](const scene::DailyBoard& d) { open_daily_board(d.game_type, d.day); },
            [&](const scene::Scores& sc) { open_scores(sc.game_type, morvane_api::json::Json::object()); },
            [&](const scene::OpenSeats& o) {
                auto search = types::open_seats::with_game_type(types::OpenSearch{}, o.game_type);
                if (o.name) search = types::open_seats::with_name(search, *o.name);
                s.seats_request = std::move(search);
            },
            [&](const scene::Outdated&) {
                client_.mark_app_outdated();
                s.offline = true;
                set_updater(std::make_shared<update::NotOut>());  // settle starts its download
            },
            [&](const scene::UpdateOffer&) {
                set_updater(std::make_shared<update::Link>(std::string(service::download_page)));
                update_->stage(update::Offer{update::Offer::Available, "9.9.9"}, update_->step(), update_->shown(),
                               update_->manual());
            },
            [&](const scene::Updating&) { update_->stage(update_->offer(), update::Download::Current{}, true, true); },
            [](const scene::Unopened&) {},
            [](const scene::UnopenedNamed&) {},
            [](const scene::SignIn&) {},
        },
        staged);
    notify();
}

// ---- the hand-overs to the new-game setup, each settle

void Shell::scene_handovers() {
    auto& s = session_;
    // The scene's own scroll decides where the page stands.
    if (scroll_) s.reveal_pick = false;
    auto* ng = s.new_game.get();
    if (s.seat_label && ng && ng->seats.size() > 0) {
        ng->seats.picker(0)->choose(*s.seat_label);
        s.seat_label.reset();
    }
    if (!picked()) return;
    // The find-player panel takes the request; without a panel it is dropped.
    if (s.finder_request) {
        if (auto* finder = qobject_cast<find_player::FindPlayer*>(find_player_view()))
            finder->stage(QString::fromStdString(s.finder_request->name), s.finder_request->seat_first);
        s.finder_request.reset();
    }
    if (s.sought_seat && ng) {
        const auto shown = ng->seats.shown(std::max<std::size_t>(seats_to_fill(), 1));
        const QString& label = *s.sought_seat;
        const auto offers = [&](const seats::SeatPicker* p) {
            return std::ranges::any_of(p->options(), [&](const seats::SeatRow& r) { return r.label == label; });
        };
        const auto holds = [&](const seats::SeatPicker* p) { return p->chosen() && p->chosen()->label == label; };
        const bool held = std::ranges::any_of(shown, holds);
        if (!shown.empty() && (held || std::ranges::all_of(shown, offers))) {
            s.sought_seat.reset();
            if (!held) {
                auto free = std::ranges::find_if(shown, [](const seats::SeatPicker* p) { return !p->has_choice(); });
                (free != shown.end() ? *free : shown.back())->choose(label);
            }
        }
    }
}

// ---- readiness

std::optional<std::string> Shell::sign_in_stage() const {
    if (!scene()) return std::nullopt;
    if (const auto* named_stage = std::get_if<scene::UnopenedNamed>(&*scene())) return named_stage->name;
    if (const auto* sign_in = std::get_if<scene::SignIn>(&*scene())) return sign_in->name;
    return std::nullopt;
}

bool Shell::scene_shown() const {
    if (!scene()) return false;
    const scene::Scene& staged = *scene();
    const auto& s = session_;
    // The signed-out scenes come first: nobody is signed in for them.
    // A device that offers nobody shows the sign-in window in the players page's place.
    if (std::holds_alternative<scene::Unopened>(staged)) {
        if (s.own_player || players_task_.running()) return false;
        if (known_players_.empty()) return sign_in_window_ != nullptr;
        return routing::choose(facts()).name == "players";
    }
    if (sign_in_stage()) return sign_in_window_ != nullptr;
    if (!scene_opened_ || !s.own_player || s.games_task.running()) return false;
    if (logos_.loading()) return false;

    auto* screen = open_screen();
    const bool game = screen != nullptr;
    const auto screen_ready = [&](const std::string& game_id) {
        return screen && screen->game_id() == game_id && !screen->loading();
    };
    return std::visit(
        Overloaded{
            [&](const scene::Dashboard&) { return !game; },
            [&](const scene::Browse&) { return !game && s.browsing; },
            [&](const scene::DailyRow&) { return !game && !staging_daily(); },
            [&](const scene::GameAt& g) {
                if (!screen_ready(g.game_id)) return false;
                if (!screen->table().settled() || screen_scene_) return false;
                const auto panel = scene_panel(g);
                if (!panel) return !scene_question(g) || screen->asking() == scene_question(g);
                if (screen->side_panel() != *panel) return false;
                return *panel == game_screen::Panel::Chat ? screen->chat_loaded() : screen->has_rules();
            },
            [&](const scene::ReplayAt& r) { return screen_ready(r.game_id) && screen->replaying().has_value(); },
            [&](const scene::Changes& c) {
                const auto* type = find_type(c.game_type);
                if (!type) return false;
                if (type->changes.empty()) return true;
                const auto* notes = change_notes_.entry(type->changes);
                return notes && !notes->asked();
            },
            [&](const scene::Settings&) { return s.settings_shown; },
            [&](const scene::Home&) { return s.whats_new_shown; },
            [&](const scene::WaitingTurns&) { return !game && s.waiting_open && !waiting_turns().empty(); },
            [&](const scene::NewGame&) {
                const auto* finder = qobject_cast<const find_player::FindPlayer*>(find_player_view());
                return !game && picked() && !s.seat_label && !s.sought_seat && !s.finder_request && finder &&
                       !finder->searching() && !finder->seat_first();
            },
            [&](const scene::HouseRules&) { return s.house_rules_page.has_value(); },
            // The hosted views answer for themselves.
            [&](const scene::Friends& f) {
                const auto* page = qobject_cast<const friends::Friends*>(friends_page());
                if (s.friends_at || !page || !page->settled() || !page->circle_failure().isEmpty() ||
                    !page->invites_failure().isEmpty())
                    return false;
                // A chat is shown once it is open, not while the page still waits to open it.
                const auto* chat = std::get_if<scene::FriendsAt::Chat>(&f.at.kind);
                return !chat || (!page->pending_open() && (page->chatting_with() == chat->friend_id ||
                                                           page->group_open() == chat->friend_id));
            },
            [&](const scene::Admin&) {
                const auto* admin = qobject_cast<const admin::Admin*>(admin_view());
                return admin && admin->stats().has_value() && !admin->loading_stats() && !admin->finding();
            },
            [&](const scene::Profile&) {
                // The view made for this showing, with its profile in and nothing under way.
                const auto* page = current_profile_page();
                return page && page->profile().has_value() && !page->applying_picture() && !page->saving();
            },
            [&](const scene::DailyBoard&) { return s.daily_page && s.daily_page->board.has_value(); },
            [&](const scene::Scores&) { return s.scores_page && s.scores_page->board.has_value(); },
            [&](const scene::OpenSeats&) {
                return !s.seats_request && s.seats_page && !s.seats_page->loading && !s.seats_failure;
            },
            [&](const scene::Outdated&) { return update_->step().is<update::Download::NotYetOut>(); },
            [&](const scene::UpdateOffer&) { return !game && update_->offer().has_value(); },
            [&](const scene::Updating&) { return update_->step().is<update::Download::Current>(); },
            [](const scene::Unopened&) { return false; },
            [](const scene::UnopenedNamed&) { return false; },
            [](const scene::SignIn&) { return false; },
        },
        staged);
}

std::optional<std::string> Shell::scene_failure() const {
    if (!scene() || !scene_opened_) return std::nullopt;
    const auto& s = session_;
    if (!s.own_player || s.games_task.running()) return std::nullopt;
    const auto text = [](const std::optional<QString>& failure) -> std::optional<std::string> {
        if (!failure) return std::nullopt;
        return failure->toStdString();
    };
    auto* screen = open_screen();
    return std::visit(
        Overloaded{
            [&](const scene::Admin&) -> std::optional<std::string> {
                const auto* admin = qobject_cast<const admin::Admin*>(admin_view());
                if (!admin || admin->loading_stats()) return std::nullopt;
                return admin->stats_failure();
            },
            [&](const scene::DailyBoard&) -> std::optional<std::string> {
                if (screen || !s.daily_page || s.daily_task.running()) return std::nullopt;
                return text(s.daily_page->failure);
            },
            [&](const scene::Scores&) -> std::optional<std::string> {
                if (screen || !s.scores_page || s.scores_task.running()) return std::nullopt;
                return text(s.scores_page->failure);
            },
            [&](const scene::Friends& f) -> std::optional<std::string> {
                const auto* page = qobject_cast<const friends::Friends*>(friends_page());
                if (s.friends_at || !page || !page->settled()) return std::nullopt;
                const QString why = page->circle_failure().isEmpty() ? page->invites_failure() : page->circle_failure();
                if (!why.isEmpty()) return why.toStdString();
                // A chat is asked for by a friend's player id or a group's id: one the
                // loaded circle does not hold never opens.
                const auto* chat = std::get_if<scene::FriendsAt::Chat>(&f.at.kind);
                if (!chat || !s.circle_loaded || s.circle_task.running()) return std::nullopt;
                const std::string& id = chat->friend_id;
                const auto& c = s.circle;
                const auto holds = [&id](const auto& list) {
                    return std::ranges::any_of(list, [&id](const auto& one) { return one.id == id; });
                };
                if (holds(c.friends) || holds(c.former) || holds(c.groups)) return std::nullopt;
                return "no friend or group has the id " + id;
            },
            [&](const scene::OpenSeats&) -> std::optional<std::string> {
                if (s.seats_request || !s.seats_page || s.seats_page->loading) return std::nullopt;
                return text(s.seats_failure);
            },
            [&](const scene::Profile&) -> std::optional<std::string> {
                const auto* page = current_profile_page();
                if (!page || page->profile()) return std::nullopt;
                return page->load_error();
            },
            // A game without steps, or whose replay did not load, says so on its screen
            // (told once there, and kept by the screen for this).
            [&](const scene::ReplayAt& r) -> std::optional<std::string> {
                if (!screen || screen->game_id() != r.game_id || screen->loading() || screen_scene_) return std::nullopt;
                // Its answer decides: a failure is only known once the load has ended.
                if (screen->replaying() || screen->replay_loading()) return std::nullopt;
                return text(screen->replay_failure());
            },
            // A question the table does not offer now is never asked: the scene says so
            // instead of showing the plain screen.
            [&](const scene::GameAt& g) -> std::optional<std::string> {
                const auto question = scene_question(g);
                if (!question || !screen || screen->game_id() != g.game_id || screen->loading() || screen_scene_)
                    return std::nullopt;
                if (!screen->table().settled() || screen->asking() == question) return std::nullopt;
                return "the game does not offer " + *question + " now";
            },
            [](const auto&) -> std::optional<std::string> { return std::nullopt; },
        },
        *scene());
}

// The game screen's part of a game scene, handed on once the screen shows its game:
// its first position may open the tips panel, and the chat asked for comes after.
void Shell::hand_on_scene() {
    auto* screen = open_screen();
    if (!screen_scene_ || !scene() || !screen || screen->loading()) return;
    if (const auto* g = std::get_if<scene::GameAt>(&*scene())) {
        if (screen->game_id() != g->game_id) return;
        // The first of the scene's asks that it carries, and only that one.
        if (const auto panel = scene_panel(*g)) {
            if (screen->side_panel() == *panel) screen_scene_ = false;
            else screen->request_panel(*panel);
            return;
        }
        screen_scene_ = false;
        if (g->note) screen->stage_when_settled(*g->note);
        else if (g->display_b) screen->open_gear();
        else if (g->question) screen->ask_when_shown(*g->question);
    } else if (const auto* r = std::get_if<scene::ReplayAt>(&*scene())) {
        if (screen->game_id() != r->game_id) return;
        screen_scene_ = false;
        screen->start_replay_at(replay_step(r->choice));
    }
}

void Shell::check_scene() {
    if (!window_ || !scene() || scene_ready_told_) return;
    hand_on_scene();
    if (scroll_ && !scroll_hooked_) {
        // Connected before the tell's own hook, so that the frame which writes
        // "scene_ready" scrolls first; from then on the page is the player's.
        scroll_hooked_ = true;
        connect(window_, &QQuickWindow::frameSwapped, this, [this] {
            if (scroll_done_) return;
            apply_scene_scroll();
            scroll_done_ = scene_ready_told_;
        });
    }
    apply_scene_scroll();
    const bool shown = scene_test_ ? scene_test_() : scene_shown();
    // A page that could not load shows its failure, and that is all the scene will show.
    const auto failure = shown || scene_test_ ? std::nullopt : scene_failure();
    if (!shown && !failure) {
        if (!scene_poll_) {
            scene_poll_ = new QTimer(this);
            scene_poll_->setInterval(poll_every);
            connect(scene_poll_, &QTimer::timeout, this, [this] { check_scene(); });
            scene_poll_->start();
        }
        return;
    }
    scene_ready_told_ = true;
    if (scene_poll_) scene_poll_->deleteLater();
    tell_scene_ready(failure);
}

void Shell::apply_scene_scroll() {
    if (!scroll_ || scroll_done_ || !window_ || page_.kind != routing::Kind::Named) return;
    auto* body = named(window_->contentItem(), QString::fromStdString(routing::element_id(page_)));
    auto* flick = body ? first_flickable(body) : nullptr;
    if (!flick) return;
    const double room = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
    const double y = scroll_->kind == scene::Scroll::Kind::Bottom ? room : std::clamp<double>(scroll_->value, 0.0, room);
    if (flick->property("contentY").toDouble() != y) flick->setProperty("contentY", y);
}

}  // namespace morvane::shell
