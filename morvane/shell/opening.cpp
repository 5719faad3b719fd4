// Opening and closing the game screen, the back step, links and notification targets,
// the jump to the longest wait, the pull gesture, and what the window's title and the
// live channel's presence follow.

#include <algorithm>

#include <QQuickWindow>

#include "morvane-api/log/logging.h"
#include "morvane/admin/admin.h"
#include "morvane/friends/page_slot.h"
#include "morvane/dashboard/computers.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/own_names.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/games/registry.h"
#include "morvane/shell/shell.h"
#include "morvane/sign_in/sign_in_window.h"
#include "morvane/texts/app_texts.h"
#include "morvane/your_turn/queue.h"
#include "morvane-kit/settings/store.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
using game_screen::GameScreen;

constexpr std::string_view target = "morvane::shell";
constexpr float pull_needed = 64;  // px of pull that refresh on release
constexpr float line_px = 16;

}  // namespace

GameScreen* Shell::open_screen() const { return qobject_cast<GameScreen*>(session_.game_screen.get()); }

bool Shell::showing_game(std::string_view game_id) const {
    const auto* screen = open_screen();
    return screen && screen->game_id() == game_id;
}

void Shell::open_game(std::string game_id, std::string_view game_type) {
    auto& s = session_;
    s.whats_new_shown = false;
    const game_screen::GameScreen::Services services{timers_, clock_, wall_clock_};
    const auto* protocol = s.own_player ? games::find(game_type) : nullptr;
    if (!protocol) {
        // Signed out, or a type this application cannot draw: nothing else changes.
        notify();
        return;
    }
    const types::GameType* record = find_type(game_type);
    auto screen = std::make_unique<GameScreen>(client_, *protocol, std::move(game_id), s.own_player->id,
                                               friends::visible_online(s.online, s.circle), s.typist, *context_,
                                               services);
    screen->set_opened_name(record ? record->name : std::string(game_type));
    // The catalogue's caches: what has not arrived yet is handed over when it does.
    // A type without rules of its own has nothing on its way: the panel shows none
    // rather than waiting for ever.
    screen->set_rules(record && record->rules.empty() ? std::optional(QString()) : rules_of(game_type));
    screen->set_house_rules(record ? house_rules::offered(record->start_options) : std::vector<types::StartOption>{});
    screen->set_game_type(record ? std::optional(*record) : std::nullopt);
    screen->set_logo(logo_of(game_type));
    screen->set_strengths(computers::known(game_types_));
    screen->set_startable(startable(game_type));
    screen->set_circle(s.circle);

    s.game_screen_subscriptions.clear();
    subscribe(*screen);
    if (auto* old = s.game_screen.release()) old->deleteLater();
    s.game_screen = std::move(screen);
    auto* shown = open_screen();
    s.game_screen_game = [this]() -> std::optional<notify::Target> {
        const auto* screen = open_screen();
        if (!screen) return std::nullopt;
        return notify::Target::game(screen->game_id(), std::string(screen->protocol().name));
    };
    s.game_screen_circle = [this](const friends::Circle& circle, const std::set<std::string>& online) {
        if (auto* screen = open_screen()) {
            screen->set_circle(circle);
            screen->set_online(online);
        }
    };
    s.game_screen_again = [this](const std::optional<invitation::Again>& again) {
        if (auto* screen = open_screen()) screen->set_again(again);
    };
    const auto here = s.here.find(shown->game_id());
    shown->set_here(here == s.here.end() ? std::set<std::string>{} : here->second);
    show_again();
    notify();
}

void Shell::subscribe(GameScreen& screen) {
    auto& subs = session_.game_screen_subscriptions;
    const std::string type(screen.protocol().name);
    subs.emplace_back(connect(&screen, &GameScreen::open_settings, this, [this, type](game_screen::OpenSettings section) {
        if (section == game_screen::OpenSettings::App)
            show_settings(true);
        else
            show_game_page(type);
    }));
    subs.emplace_back(connect(&screen, &GameScreen::leave_game, this, [this](const game_screen::LeaveGame&) { close_game(); }));
    subs.emplace_back(connect(&screen, &GameScreen::befriended, this, [this](const game_screen::Befriended& e) {
        session_.circle = e.circle;
        notify();
    }));
    // Accepting keeps the screen: the player plays that very game. The answer itself is
    // sent by the shell's invitation replies.
    subs.emplace_back(connect(&screen, &GameScreen::answer_invitation, this, [this](const game_screen::AnswerInvitation& e) {
        reply_invitation(e.game_id, e.reply);
        if (e.reply != invitation::Reply::Accept) close_game();
    }));
    subs.emplace_back(connect(&screen, &GameScreen::answer_again, this, [this](const game_screen::AnswerAgain& e) {
        answer_again(e.again, e.reply);
    }));
    subs.emplace_back(connect(&screen, &GameScreen::error_notice, this, [this](const QString& message) {
        session_.error_toast = message;
        notify();
    }));
    subs.emplace_back(connect(&screen, &GameScreen::info_notice, this, &Shell::inform));
    // A daily game's scores are its day's board; any other game's, its type's high scores.
    subs.emplace_back(connect(&screen, &GameScreen::open_scores, this, [this](const game_screen::OpenScores& e) {
        if (e.daily)
            open_daily_board(e.game_type, *e.daily);
        else
            open_scores(e.game_type, e.options);
    }));
    // A player named on the screen: their profile, or a block once the screen asked.
    subs.emplace_back(connect(&screen, &GameScreen::open_profile, this, [this](const game_screen::OpenProfile& e) {
        show_profile(Who{Who::Kind::Player, e.player});
    }));
    subs.emplace_back(connect(&screen, &GameScreen::block_player, this,
                              [this](const blocking::BlockPlayer& e) { block_player(e.player); }));
    // The screen draws itself; what the shell follows of it is the title and presence.
    subs.emplace_back(connect(&screen, &GameScreen::changed, this, [this] { sync_title(); }));
    watch_play_again(screen);
}

void Shell::close_game() {
    auto& s = session_;
    // The screen may be the one telling us to close: it goes once its call returns.
    if (auto* old = s.game_screen.release()) old->deleteLater();
    load_games();
    notify();
}

void Shell::show_game_page(std::optional<std::string> game_type, bool focus_name) {
    auto& s = session_;
    if (game_type)
        if (auto* screen = open_screen()) screen->table().leave();
    s.game_page = std::move(game_type);
    s.focus_own_name = focus_name;
    notify();
}

void Shell::open_friend_chat(std::string player_id) {
    auto& s = session_;
    // An open page opens it at its next drawing; else the page made next takes it.
    if (!friends_slot_ || !friends_slot_->open_friend_chat(player_id)) s.friend_chat = std::move(player_id);
    show_friends(true);
}

void Shell::open_target(const notify::Target& target_of) {
    if (const auto* game = std::get_if<notify::Target::Game>(&target_of.what))
        open_game(game->id, game->game_type);
    else if (const auto* chat = std::get_if<notify::Target::Friend>(&target_of.what))
        open_friend_chat(chat->id);
    notify();
}

void Shell::remove_game(std::string_view game_id) {
    auto& s = session_;
    const auto same = [&](const types::Game& g) { return g.id == game_id; };
    if (std::erase_if(s.games, same) + std::erase_if(s.other_games, same) > 0) ++s.games_revision;
}

void Shell::row_clicked(const std::string& game_id, const std::string& game_type) {
    // The row may have gone with a reload since it was drawn.
    const auto* game = find_game(game_id);
    if (!game || game->game_type != game_type) return;
    open_game(game_id, game_type);
}

// ---- the your-turn queue

Games Shell::waiting_turns() const {
    const auto& s = session_;
    if (!s.own_player) return {};
    const std::string& me = s.own_player->id;
    std::optional<std::string> open;
    if (open_game_type())
        if (const auto* screen = open_screen()) open = screen->game_id();
    return your_turn::waiting(mine(s.games, me), me, open ? std::optional<std::string_view>(*open) : std::nullopt);
}

void Shell::jump_to_longest() {
    const auto waiting = waiting_turns();
    if (waiting.empty()) return;
    session_.waiting_open = false;
    const auto* longest = waiting.back();
    open_game(longest->id, longest->game_type);
    notify();
}

// ---- the back step

void Shell::go_back() {
    auto& s = session_;
    if (client_.app_outdated()) return;
    if (sign_in_window_) {
        if (auto* window = qobject_cast<sign_in_window::SignInWindow*>(sign_in_window_.get())) window->back();
        return;
    }
    if (!s.own_player) return;
    if (update_->shown()) {
        update_->back();
        notify();
    } else if (s.profile_who) {
        if (s.profile_who->kind == Who::Kind::Preview)
            s.profile_who = Who{Who::Kind::Own, {}};
        else
            s.profile_who.reset();
        notify();
    } else if (s.house_rules_page) {
        s.house_rules_page.reset();
        notify();
    } else if (s.game_page) {
        show_game_page(std::nullopt, false);
    } else if (s.settings_shown) {
        show_settings(false);
    } else if (s.friends_shown) {
        s.friends_shown = false;
        s.whats_new_shown = false;
        notify();
    } else if (s.admin_shown) {
        // The admin page's own Back first: a game type shown alone returns to the report.
        auto* admin_page = s.admin_view.as<admin::Admin>();
        const bool left_game = admin_page && admin_page->back();
        if (s.admin_section || left_game) {
            s.admin_section.reset();
            notify();
        } else {
            show_admin(false);
        }
    } else if (s.daily_page) {
        s.daily_page.reset();
        s.daily_task.clear();
        notify();
    } else if (s.scores_page) {
        s.scores_page.reset();
        s.scores_task.clear();
        notify();
    } else if (s.game_screen) {
        close_game();
    } else if (s.info_page) {
        show_info(std::nullopt);
    } else if (s.rules_page) {
        s.rules_page.reset();
        notify();
    } else if (s.browsing) {
        browse(false);
    }
}

// ---- links

void Shell::follow_link(const app_link::Route& route) {
    route_ = route;  // replaces any link still waiting
    RootView::follow_link(route);
    follow_pending();
}

void Shell::follow_pending() {
    auto& s = session_;
    if (!s.own_player || !s.games_loaded) return;  // the link waits for the first clean load
    const auto route = std::exchange(route_, std::nullopt);
    if (!route) return;
    using Route = app_link::Route;
    if (std::holds_alternative<Route::Friends>(route->kind)) {
        show_friends(true);
    } else if (const auto* chat = std::get_if<Route::Friend>(&route->kind)) {
        open_target(notify::Target::friend_of(chat->id));
    } else if (std::holds_alternative<Route::Profile>(route->kind)) {
        s.profile_who = Who{Who::Kind::Own, {}};
        notify();
    } else if (std::holds_alternative<Route::Settings>(route->kind)) {
        show_settings(true);
    } else if (const auto* game = std::get_if<Route::Game>(&route->kind)) {
        // Only a game of the player's own lists opens; the link's id alone opens nothing.
        const types::Game* found = nullptr;
        for (const auto* list : {&s.games, &s.other_games}) {
            for (const auto* g : mine(*list, s.own_player->id))
                if (g->id == game->id) {
                    found = g;
                    break;
                }
            if (found) break;
        }
        if (found) {
            open_target(notify::Target::game(found->id, found->game_type));
        } else {
            log::write({log::Level::info, target, "a link to a Game that is not the Player's is ignored",
                        {{"game", game->id}}, __FILE__});
            s.error_toast = texts::qtranslate("link.not_your_game", {{"name", s.own_player->name}});
            notify();
        }
    }
}

// ---- pull to refresh

void Shell::pull_step(const PullEvent& event) {
    auto& s = session_;
    if (!event.gesture) return;
    const float d = float(event.lines ? event.dy * line_px : event.dy);
    const Pull before = s.pull;
    Pull& pull = s.pull;
    bool refresh_now = false;
    using State = Pull::State;
    using Phase = PullEvent::Phase;
    if (pull.state == State::Refreshing) return;
    switch (event.phase) {
    case Phase::Started:
        pull = d >= 0 && event.at_top ? Pull{State::Pulling, d} : Pull{State::Ignored, 0};
        break;
    case Phase::Moved:
        if (pull.state == State::Pulling) pull.distance = std::max(pull.distance + d, 0.0f);
        break;
    case Phase::Ended:
        if (pull.state == State::Pulling && pull.distance + d >= pull_needed) {
            pull = {State::Refreshing, 0};
            refresh_now = true;
        } else {
            pull = {};
        }
        break;
    case Phase::Cancelled: pull = {}; break;
    }
    if (refresh_now) {
        log::write({log::Level::info, target, "refresh", {{"why", std::string("pull")}}, __FILE__});
        load_games();
    }
    if (pull != before) notify();
}

// ---- game type helpers

std::optional<std::string> Shell::open_game_type() const {
    const auto& s = session_;
    const auto* screen = open_screen();
    if (!screen) return std::nullopt;
    if (s.settings_shown || s.friends_shown || s.admin_shown || s.profile_who || update_->shown() ||
        client_.app_outdated())
        return std::nullopt;
    return std::string(screen->protocol().name);
}

GameTypeMenu Shell::game_type_menu(std::string_view key) const {
    GameTypeMenu menu{std::string(key)};
    const auto* type = find_type(key);
    if (!type) return menu;
    menu.offers_house_rules = games::find(key) != nullptr && !house_rules::offered(type->start_options).empty();
    menu.has_rules = !type->rules.empty();
    return menu;
}

QString Shell::type_title(const QString& key) const {
    const auto& store = context_->globals().get<morvane_kit::settings::Store>();
    const auto* settings = store.stored(std::span<const std::string_view>{});
    return QString::fromStdString(own_names::name(game_types_, settings ? *settings : own_names::NOTHING, key.toStdString()));
}

// ---- title and presence

void Shell::set_typist(std::optional<morvane_api::live::Typist> typist) {
    session_.typist = std::move(typist);
    session_.presence.reset();
    sync_title();
}

void Shell::sync_title() {
    auto& s = session_;
    const auto type = open_game_type();
    std::string title = "morvane";
    if (type) title = type_title(QString::fromStdString(*type)).toStdString() + " · morvane";
    // Only a change reaches the window; a new window takes the title at its first drawing.
    if (window_ && title != window_title_) {
        window_title_ = title;
        window_->setTitle(QString::fromStdString(title));
    }
    const auto* screen = open_screen();
    s.presence.on_redraw(s.typist ? &*s.typist : nullptr,
                         screen ? std::optional<std::string_view>(screen->game_id()) : std::nullopt);
}

}  // namespace morvane::shell
