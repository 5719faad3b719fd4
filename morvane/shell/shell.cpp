/*
 * Runs the application window from one session record: it reads the kept sign-in, loads the player
 * behind it, then that player's games and circle, and keeps the page and toasts in step.
 * Navigation calls and network answers change the session and then notify, while settle derives
 * the page, the running total, the title and the toasts from what they left. Loads run on task
 * slots, and a callback asks its slot whether its task is still the current one before it uses the
 * answer. Signing out replaces the whole session, so whatever needs its contents has to happen
 * before that.
 */
#include "morvane/shell/shell.h"

#include <algorithm>
#include <thread>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QWheelEvent>

#include "morvane-api/log/logging.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/wording.h"
#include "morvane/daily/pages.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/friends/who_am_i.h"
#include "morvane/friends/page_slot.h"
#include "morvane/friends_strip/strip.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/sign_in/sign_in_methods.h"
#include "morvane/sign_in/sign_in_window.h"
#include "morvane/game_type/type_pages.h"
#include "morvane/prompt_cards/prompt_cards.h"
#include "morvane/catalogue/catalogue.h"
#include "morvane/header/header.h"
#include "morvane/open_seats/page.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/looking.h"
#include "morvane/start/service.h"
#include "morvane/start/smoke.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"
#include "morvane/update/whats_new.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/update/screen.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
namespace sign_in = morvane_kit::sign_in;
using namespace std::chrono_literals;

constexpr std::string_view target = "morvane::shell";
// How long the window must stay still before remember_window stores its bounds; a further move or
// resize starts the wait again.
constexpr auto window_rest = 400ms;
constexpr auto toast_stay = 5s;  // how long a toast that hides by itself stays

// One fixed key, so a new load failure takes the place of the one on screen instead of adding a
// second toast.
QString load_failed_key() { return QStringLiteral("LoadFailed"); }
// Built from the note's target key, which is also the key in turn_toasts, so forget_me and
// show_toasts can find the toast again from the map alone.
QString turn_toast_key(const std::string& note_key) { return "TurnToast:" + QString::fromStdString(note_key); }

// A touchpad's scroll gesture; a wheel's notches count as three lines each.
PullEvent pull_event(const QWheelEvent& wheel) {
    PullEvent e;
    switch (wheel.phase()) {
    case Qt::ScrollBegin: e.phase = PullEvent::Phase::Started; break;
    case Qt::ScrollEnd: e.phase = PullEvent::Phase::Ended; break;
    case Qt::ScrollMomentum:
    case Qt::ScrollUpdate: e.phase = PullEvent::Phase::Moved; break;
    // A plain mouse wheel has no beginning or end, so it is marked as no gesture and the phase
    // keeps its default.
    case Qt::NoScrollPhase: e.gesture = false; break;
    }
    // The pixel distance wins when there is one. An event without it, such as a gesture's end that
    // carries no movement, takes the branch that counts in lines.
    if (!wheel.pixelDelta().isNull()) {
        e.dy = wheel.pixelDelta().y();
    } else {
        // A standard notch reports 120, so 120 becomes 3 lines and -60 from a finer wheel becomes
        // -1.5. Dividing by 120.0 keeps such part notches from being cut to zero.
        e.dy = wheel.angleDelta().y() / 120.0 * 3;
        e.lines = true;
    }
    return e;
}

QString text_of(const Error& error) { return QString::fromStdString(errors::text(error)); }

// The refusals of a start that an upgrade would lift.
bool plan_limit(const Error& error) {
    // Null for an error that did not come as a server refusal, and such an error is no plan limit.
    const auto* server = error.get<Error::Server>();
    return server && (server->code == "paid_game_type" || server->code == "free_cap_reached" ||
                      server->code == "ai_opponent_paid");
}

}  // namespace

// Uses what the setup provides and falls back to the usual kept sign-in, timers and wall clock
// where it is empty. Timers and clocks are held as bare pointers, so they must outlive the shell.
// The parts are made before the observers and the first settle, because settling already reaches
// into the update and its screen.
Shell::Shell(Client client, morvane_kit::Context& context, Setup setup, QObject* parent)
    : RootView(parent),
      client_(std::move(client)),
      context_(&context),
      kept_(setup.kept ? std::move(*setup.kept) : sign_in::kept()),
      sign_in_wait_(setup.sign_in_wait),
      timers_(setup.timers ? setup.timers : &morvane_kit::qt_timers()),
      wall_clock_(setup.wall_clock ? setup.wall_clock : &morvane_kit::wall_clock()),
      clock_(setup.clock),
      live_timing_(std::move(setup.live_timing)),
      scene_text_(std::move(setup.scene_text)),
      scroll_(setup.scroll),
      start_player_(std::move(setup.start_player)),
      scene_test_(std::move(setup.scene_test)),
      choose_on_load_(start_player_.has_value()),
      toast_model_(std::make_unique<morvane_kit::ui::KeyedListModel>()) {
    RootView::set_scene(std::move(setup.scene));
    opener_ = std::move(setup.opener);
    reveal_ = std::move(setup.reveal);

    const std::string feed = setup.feed.empty() ? service::feed() : setup.feed;
    update_ = std::make_unique<update::Update>(context, update::Update::feed_of(client_, feed),
                                               setup.watches_releases, setup.update_timing);
    // Given as a question rather than a value, since both the client's verdict and the game types
    // can change during the shell's life.
    update_->set_required(
        [this] { return client_.app_outdated() || !update::needing(game_types_, false).empty(); });
    update_screen_ = std::make_unique<update::UpdateScreenView>(*update_);
    update_header_ = std::make_unique<update::UpdateHeaderView>(*update_);
    whats_new_card_ = std::make_unique<update::WhatsNewCard>(context);
    dashboard_ = std::make_unique<dashboard::Dashboard>(*this);
    make_header();
    make_score_pages();
    make_catalogue();
    make_open_seats();
    make_friends_strip();
    make_friends_page();
    make_type_pages();
    make_prompt_cards();
    make_settings_page();
    // A change inside the update counts as a change of the shell, so whoever watches the shell
    // needs no connection to the update.
    connect(update_.get(), &ViewModel::changed, this, &ViewModel::notify);

    // Qt has no application-wide reduce-motion switch of its own: motion follows the
    // desktop's preference through the settings, which apply reads.
    morvane_kit::settings::apply(context);
    whats_new::count_current_as_seen(context);
    // Without a window nobody can be looking yet, except that a staged scene counts as looked at;
    // set_window leaves that value alone while there is a scene.
    set_looking(scene().has_value());

    // Bounds and activation are observed once the window is given (set_window).
    observers_.emplace_back(
        connect(&context.appearance(), &morvane_kit::AppearanceSource::changed, this, [this] { apply_settings(); }));
    // The observer hears about a change of any setting, so sync_language checks for itself whether
    // the language is among what changed.
    observers_.push_back(context.globals().observe<morvane_kit::settings::Store>(this, [this] {
        send_settings();
        sync_language();
    }));
    observers_.emplace_back(connect(this, &ViewModel::changed, this, [this] { sync_badge(); }));
    // The hosted pages word themselves as they settle: a changed language or setting
    // settles each of them again, without waiting for a change of its own.
    observers_.emplace_back(connect(&context, &morvane_kit::Context::invalidated, this, [this] {
        // A slot that holds no such view yields null and is passed over.
        for (auto* held : {&session_.admin_view, &session_.invite_requests_view, &session_.contact_requests_view,
                           &session_.sign_in_methods, &session_.find_player})
            if (auto* view = held->as<ViewModel>()) view->notify();
    }));

    // The client gets its language before the first request goes out; sync_language later compares
    // against this value.
    client_.set_language(morvane_kit::text::language());
    // The read starts before the first settle, so facts already finds its task running when the
    // first page is chosen.
    read_kept_sign_in();
    settle();
    notify();
}

// The window is not owned and may outlive the shell, so the filter is taken off it here. Had the
// window gone first, the destroyed connection would have set filtered_ to null.
Shell::~Shell() {
    if (filtered_) filtered_->removeEventFilter(this);
}

// Attaches the shell to a window, or to none when given null. The former window loses the event
// filter first, so that its presses and wheel events no longer reach this shell.
void Shell::set_window(QQuickWindow* window) {
    if (filtered_) filtered_->removeEventFilter(this);
    filtered_ = window;
    window_ = window;
    window_title_.clear();
    if (!window) return;
    window->installEventFilter(this);
    // A dead window takes the filter with it.
    observers_.emplace_back(connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        // The shell may have moved to another window by the time the old one dies, and the filter
        // record of the new one must then stay.
        if (filtered_ == gone) filtered_ = nullptr;
    }));
    const auto moved = [this] {
        remember_window();
        notify();  // the viewport decides the row count and the toast width
    };
    observers_.emplace_back(connect(window, &QWindow::xChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::yChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::widthChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::heightChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::activeChanged, this, [this] { window_activation(); }));
    // activeChanged tells only of later changes, so the present state has to be read once by hand.
    window_active_ = window->isActive();
    if (!scene()) set_looking(window_active_);
    notify();
}

// ---- start-up's calls

bool Shell::scene_ready() const { return !scene() || scene_ready_told_; }

void Shell::set_scene(std::optional<scene::Scene> staged) {
    RootView::set_scene(std::move(staged));
    notify();
}

void Shell::toggle_waiting() {
    // Nothing waiting: the panel stays shut.
    session_.waiting_open = !session_.waiting_open && !waiting_turns().empty();
    notify();
}

// The pointer is shared by the base view and the update: the first call copies it and the second
// moves it away, so the two cannot change places.
void Shell::set_updater(std::shared_ptr<update::Updater> updater) {
    RootView::set_updater(updater);
    update_->set_updater(std::move(updater));
}

void Shell::watch_releases() { update_->watch_releases(); }

// ---- navigation

void Shell::go_home() {
    // Home belongs to a signed-in player; without one the call leaves the pages as they are.
    if (!session_.own_player) return;
    auto& s = session_;
    s.whats_new_shown = s.settings_shown = s.friends_shown = s.admin_shown = false;
    s.profile_who.reset();
    s.game_page.reset();
    if (update_->shown()) update_->back();
    s.rules_page.reset();
    s.info_page.reset();
    s.house_rules_page.reset();
    s.browsing = false;
    s.scores_page.reset();
    // The task goes along with its page, so an answer still on its way does not fill a page that
    // was closed.
    s.scores_task.clear();
    s.daily_page.reset();
    s.daily_task.clear();
    notify();
    // The subscriptions go before the screen they listen to, so that taking the screen down is not
    // reported back to the shell. The closed pages were announced above, while the screen still
    // existed.
    s.game_screen_subscriptions.clear();
    s.game_screen.reset();
    load_games();
    notify();
}

void Shell::browse(bool all) {
    session_.whats_new_shown = false;
    session_.browsing = all;
    notify();
}

// An empty value closes the page; the changes are loaded in either case.
void Shell::show_info(std::optional<std::string> game_type) {
    session_.whats_new_shown = false;
    session_.info_page = std::move(game_type);
    load_changes();
    notify();
}

// Settings, friends and admin exclude one another: opening one clears the other two and the
// profile. Closing clears only its own flag, so a page that gave way earlier does not come back.
void Shell::show_settings(bool show) {
    session_.whats_new_shown = false;
    session_.settings_shown = show;
    if (show) {
        session_.friends_shown = session_.admin_shown = false;
        session_.profile_who.reset();
        load_stored();
        check_push();
        // The game stays loaded beneath the page, but its table is told that the player left it,
        // because the page now covers it. There may be no open screen, hence the null test.
        if (auto* screen = open_screen()) screen->table().leave();
    }
    notify();
}

void Shell::show_friends(bool show) {
    session_.whats_new_shown = false;
    session_.friends_shown = show;
    if (show) {
        session_.settings_shown = session_.admin_shown = false;
        session_.profile_who.reset();
        if (auto* screen = open_screen()) screen->table().leave();
    }
    notify();
}

void Shell::show_admin(bool show) {
    session_.whats_new_shown = false;
    session_.admin_shown = show;
    if (show) {
        session_.settings_shown = session_.friends_shown = false;
        session_.profile_who.reset();
    }
    notify();
}

// Does nothing without a player or while the games are still loading, so activating the window
// several times in a row does not pile up requests. The reason goes into the log and has no other
// effect.
void Shell::refresh(std::string_view why) {
    if (!session_.own_player || session_.games_task.running()) return;
    if (log::enabled(log::Level::info))
        log::write({log::Level::info, target, "refresh", {{"why", std::string(why)}}, __FILE__});
    load_games();
    load_circle();
}

void Shell::close_whats_new() {
    session_.whats_new_shown = false;
    notify();
}

// ---- operations filled in by later work




// ---- the player's arrival

struct Shell::PlayersLoad {
    // Whether there was a token when the load began. players_loaded goes by this rather than by
    // the client alone, whose token may be gone by then.
    bool asked_own = false;
    // Empty means the own record was not asked for, while a held error means it was asked for and
    // refused; players_loaded treats the two differently.
    std::optional<morvane_api::client::Result<types::OwnPlayer>> own;
    // Starts as a failure, so a load that was never filled cannot pass for an empty list.
    morvane_api::client::Result<std::vector<types::Player>> players = std::unexpected(Error(Error::Cancelled{}));
};

// Asks for the own record and then for the list of players, both on one task. The list is asked
// for whatever the first answer was, since its entry for the player can stand in for an own record
// that failed.
void Shell::load_players() {
    TaskContext* task = players_task_.start();
    auto load = std::make_shared<PlayersLoad>();
    load->asked_own = client_.has_token();
    if (!load->asked_own) {
        // Nobody is signed in: every request would be refused, and the device keeps no
        // players of its own, so nothing is asked and nobody is offered.
        load->players = std::vector<types::Player>{};
        // Posted rather than called at once, so the caller finishes first; choose_player can start
        // a load from within players_loaded, which would otherwise be entered again before it
        // returned. The task is the context, so the call is dropped if the task is gone.
        QMetaObject::invokeMethod(
            task,
            [this, task, load] {
                if (players_task_.finish(task)) players_loaded(std::move(*load));
            },
            Qt::QueuedConnection);
        notify();
        return;
    }
    // Both requests use this copy, so a change of client_ between them cannot mix the records of
    // two players.
    const Client client = client_;
    auto ask_players = [this, task, load, client] {
        client.players().then(task, [this, task, load](morvane_api::client::Result<std::vector<types::Player>> r) {
            if (!players_task_.finish(task)) return;
            load->players = std::move(r);
            players_loaded(std::move(*load));
        });
    };
    // This answer does not finish the task, since the second request still depends on it; only the
    // list's answer does.
    client.me().then(task, [load, ask_players](morvane_api::client::Result<types::OwnPlayer> r) {
        load->own = std::move(r);
        ask_players();
    });
    notify();
}

// Ends a load begun by load_players. A failed list does not stop the arrival, as the players known
// before stay in use. With a token, the player arrives from the own record or, failing that, from
// the list.
void Shell::players_loaded(PlayersLoad load) {
    auto& s = session_;
    // Without a sign-in the note that the player was signed out, or deleted, stays:
    // this very load is the one that sign-out started.
    if (load.asked_own || (s.load_failure != texts::qtranslate("error.signed_out") &&
                           s.load_failure != texts::qtranslate("account.delete.done")))
        s.load_failure.reset();

    if (!load.players) {
        fail_load(load.players.error());
    } else {
        auto list = std::move(*load.players);
        if (!load.asked_own) {
            if (const auto last = morvane_kit::settings::last_player(*context_)) {
                auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.id == *last; });
                if (it != list.end()) std::rotate(list.begin(), it, it + 1);
            }
        }
        known_players_ = std::move(list);
    }
    load_pictures();
    close_new_game();

    if (!load.asked_own) {
        if (std::exchange(choose_on_load_, false)) {
            const auto wanted = start_player_ ? start_player_ : morvane_kit::settings::last_player(*context_);
            auto it = std::find_if(known_players_.begin(), known_players_.end(),
                                   [&](const auto& p) { return wanted && p.id == *wanted; });
            if (it != known_players_.end()) choose_player(int(it - known_players_.begin()));
        }
        notify();
        return;
    }
    // fail_load above may have signed the player out and started a new load. The token is then
    // gone, and the own record from this load must not be used.
    if (!client_.has_token() || !load.own) {
        notify();
        return;
    }
    if (!*load.own) {
        const Error& error = load.own->error();
        // The token itself was refused, so no list entry may stand in; fail_load signs the player
        // out.
        if (error.is<Error::SignedOut>()) {
            fail_load(error);
            notify();
            return;
        }
        // The owner of the token in use: the player already here, or the kept sign-in's.
        std::optional<std::string> id = s.own_player ? std::optional(s.own_player->id)
                                        : s.kept_sign_in ? std::optional(s.kept_sign_in->player_id)
                                                         : std::nullopt;
        // With another kind of failure the player's entry in the list serves instead, so one
        // failed request does not keep them out. Without an entry there is nobody to arrive, and
        // the failure is shown.
        auto it = std::find_if(known_players_.begin(), known_players_.end(),
                               [&](const auto& p) { return id && p.id == *id; });
        if (it == known_players_.end()) {
            fail_load(error);
            notify();
            return;
        }
        log::write({log::Level::warn, target, "own record not read", {{"error", error.text()}}, __FILE__});
        // take_account is left out on this path, so the plan and the other account fields keep the
        // values they had.
        arrive(*it);
        return;
    }

    types::OwnPlayer own = std::move(**load.own);
    // Can come before arrive, because arrive clears what belonged to an earlier player but leaves
    // these account fields alone.
    take_account(own);
    std::optional<std::string> held_id;
    if (s.kept_sign_in) held_id = s.kept_sign_in->player_id;
    auto arrival = who_am_i::arrival(own, held_id, known_players_);
    std::optional<sign_in::SignIn> again;
    {
        // The block ends the write access to the store before arrive, which turns to the settings
        // again through set_player.
        auto store = context_->globals().write<morvane_kit::settings::Store>();
        again = who_am_i::settle(arrival, s.kept_sign_in ? &*s.kept_sign_in : nullptr, *store);
    }
    // A smoke run leaves the device's kept sign-in untouched. Otherwise the sign-in that settle
    // returned is stored, or else the token already held is stored under the id the server gave,
    // which need not be the id it was kept with.
    if (!smoke()) {
        if (again)
            kept_.keep(client_.base(), *again);
        else if (s.kept_sign_in)
            kept_.keep(client_.base(), sign_in::SignIn{arrival.player.id, s.kept_sign_in->token});
    }
    arrive(std::move(arrival.player));
}

void Shell::take_account(const types::OwnPlayer& own) {
    auto& s = session_;
    s.seats_computers = own.seats_computers;
    s.name_pending = own.choose_player_name;
    s.seats_ai_opponent = own.seats_ai_opponent;
    s.ai_opponent_month_left = own.ai_opponent_month_left;
    s.ai_opponent_closed = own.ai_opponent_closed;
    s.kept_out_of_open_seats = own.kept_out_of_open_seats;
    // Cleared first, so a plan that has ended disappears. A new one is set only when the account
    // is paid and also has an end date.
    s.plan.reset();
    if (own.paid && own.paid_until)
        s.plan = PaidPlan{own.plan, own.plan_provider, *own.paid_until, own.plan_ends, own.plan_past_due};
    s.payments_open = own.payments_open;
    s.started_unfinished = own.started_unfinished;
    s.game_emails = own.game_emails;
}

// Makes the player the one in the session. The same player arriving again only has their record
// replaced, with games and presence left in place, while a different player starts from cleared
// state and fresh loads.
void Shell::arrive(types::Player player) {
    auto& s = session_;
    s.kept_sign_in.reset();
    s.passkey_offer = false;  // every player load closes the passkey card
    // Once somebody has arrived, the choice of a player at start-up is settled and a later load
    // must not make it again.
    choose_on_load_ = false;
    if (s.own_player && s.own_player->id == player.id) {
        s.own_player = std::move(player);
        notify();
        return;
    }
    // Nothing of the player before stays with the one who arrives.
    s.hints.clear();
    s.answered.clear();
    s.online.clear();
    s.here.clear();
    s.last_seen.clear();
    s.seen.reset();
    // The player must be in place before the steps below: the settings are switched by this id,
    // and load_circle returns at once when there is no player.
    s.own_player = std::move(player);
    morvane_kit::settings::set_player(s.own_player->id, *context_);
    close_new_game();
    fetch_settings();
    set_online({});
    listen();
    load_games();
    load_circle();
    s.arrival_loads = true;
    enter();
    notify();
}

// Reads only the list and leaves the signed-in player alone. A failure is not shown, and the
// players known before stay.
void Shell::refresh_players() {
    TaskContext* task = players_refresh_task_.start();
    client_.players().then(task, [this, task](morvane_api::client::Result<std::vector<types::Player>> r) {
        if (!players_refresh_task_.finish(task)) return;
        if (r) {
            known_players_ = std::move(*r);
            load_pictures();
            notify();
        }
        // Reached after a failure too, so a reload that is still owed does not get lost with a
        // failed answer.
        reload_owed(players_refresh_task_, &Shell::refresh_players);
    });
}

void Shell::choose_player(int index) {
    // The sign is tested before the cast, which would turn -1 into a very large number. An index
    // from a list that has since become shorter is ignored.
    if (index < 0 || std::size_t(index) >= known_players_.size()) return;
    // A player id is no credential: the chosen player signs in for themselves.
    client_ = Client(client_).without_sign_in();
    load_players();
}

// ---- the circle

namespace {

// Collects the answers of five requests in a row, shared by their callbacks. One failure among
// them makes apply_circle leave all the new lists aside.
struct CircleLoad {
    friends::Circle circle;
    std::optional<Error> error;  // the first failure, in request order
};

// One link of the chain in load_circle: gets the path as a T, puts it in the member that field
// points to, and calls next. It calls next after a failure as well, since the task is finished
// only at the end of the chain.
template <class T, class Next>
void circle_step(const Client& client, TaskContext* task, const char* path, std::shared_ptr<CircleLoad> load,
                 T friends::Circle::* field, Next next) {
    client.get<T>(path).then(task, [load, field, next = std::move(next)](morvane_api::client::Result<T> r) mutable {
        if (r)
            load->circle.*field = std::move(*r);
        else if (!load->error)
            load->error = std::move(r.error());
        next();
    });
}

}  // namespace

void Shell::load_circle() {
    if (!session_.own_player) return;
    TaskContext* task = session_.circle_task.start();
    auto load = std::make_shared<CircleLoad>();
    const Client c = client_;
    using friends::Circle;
    // The requests run one after another. The nested callbacks copy the client, the task and the
    // load, so the whole chain uses the sign-in that was there when it began.
    circle_step(c, task, "/friends", load, &Circle::friends, [=, this] {
        circle_step(c, task, "/friends/former", load, &Circle::former, [=, this] {
            circle_step(c, task, "/groups", load, &Circle::groups, [=, this] {
                circle_step(c, task, "/blocks", load, &Circle::blocked, [=, this] {
                    circle_step(c, task, "/friend-requests", load, &Circle::requests, [=, this] {
                        // Tested once, at the end: if a newer load has taken over, the lists
                        // gathered here are dropped together rather than mixed with newer ones.
                        if (!session_.circle_task.finish(task)) return;
                        apply_circle(std::move(load->circle), std::move(load->error));
                        reload_owed(session_.circle_task, &Shell::load_circle);
                    });
                });
            });
        });
    });
}

// Replaces the circle as a whole or not at all. On failure the old lists stay and only the failure
// text is set; on success the new circle starts without one, which also clears an earlier failure.
void Shell::apply_circle(friends::Circle circle, std::optional<Error> error) {
    auto& s = session_;
    if (error) {
        log::write({log::Level::warn, target, "friends not read", {{"error", error->text()}}, __FILE__});
        // No toast: the friends page says so beside the lists it keeps.
        s.circle.failure = errors::text(*error);
        notify();
        return;
    }
    types::sort_groups(circle.groups);
    s.circle = std::move(circle);
    start_staged_group();
    s.circle_loaded = true;
    notify_fresh();
    // The game screen is told through its callback. Who may be seen online depends on the circle,
    // so the online players are filtered again with the new one.
    if (s.game_screen && s.game_screen_circle) s.game_screen_circle(s.circle, friends::visible_online(s.online, s.circle));
    notify();
}

// ---- pictures

void Shell::load_pictures() {
    // What the cache already holds is shown at once, before any request; the list is published
    // again after each answer below.
    pictures::publish(known_players_, pictures_, *context_);
    if (!client_.has_token()) return;
    std::vector<std::string> paths;
    for (const auto& p : known_players_) paths.push_back(p.picture);
    for (auto& path : pictures_.missing(paths)) {
        // Detached: a picture that arrives after a sign-out still belongs in the cache.
        client_.picture(path).then(this, [this, path](std::optional<morvane_api::client::Bytes> bytes) {
            std::optional<ui::Image> image;
            if (bytes) {
                auto png = ui::png(QByteArrayView(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())));
                if (png) image = std::move(png);
            }
            // The cache hears of a failed or unreadable picture too, with no image, so the path
            // stays accounted for.
            pictures_.fetched(path, std::move(image));
            pictures::publish(known_players_, pictures_, *context_);
            notify();
        });
    }
}

// ---- sign-in, sign-out, the name

void Shell::signed_in_from_window(sign_in::SignIn given) {
    // A sign-in needs both parts: the token for requests, and the id to recognise the player if
    // the own record cannot be read.
    if (given.token.empty() || given.player_id.empty()) return;
    if (!smoke()) kept_.keep(client_.base(), given);
    // The client must carry the token before load_players runs, since that looks for a token to
    // decide whether to ask the server at all.
    client_ = Client(client_).signed_in(given.token);
    session_.kept_sign_in = std::move(given);
    session_.load_failure.reset();
    load_players();
    notify();
}

void Shell::sign_out() {
    // The copy still carries the session; the answer and any failure are of no use.
    const Client before = client_;
    // The answer is tied to the application object and not to a session task, so the request
    // survives forget_me clearing the session just below.
    if (before.has_token())
        before.post<morvane_api::json::Json>("/sign-out", types::NoBody{})
            .then(QCoreApplication::instance(), [](morvane_api::client::Result<morvane_api::json::Json>) {});
    forget_me();
    load_players();
}

// Accepts the present name by sending it to the server unchanged. The flag turns away a second
// press while the first request is under way.
void Shell::keep_name() {
    auto& s = session_;
    if (!s.own_player || s.keeping_name) return;
    s.keeping_name = true;
    notify();
    const std::string name = s.own_player->name;
    client_.post<types::PlayerName>("/players/name", types::PlayerNameRequest{name})
        .then(this, [this](morvane_api::client::Result<types::PlayerName> r) {
            session_.keeping_name = false;
            if (r)
                renamed(std::move(r->name));
            else
                fail(r.error());
            notify();
        });
}

void Shell::renamed(std::string name) {
    auto& s = session_;
    s.name_pending = false;
    // The answer to keep_name hangs on the shell and not on the session, so the player may have
    // signed out before it came.
    if (!s.own_player) {
        notify();
        return;
    }
    s.own_player->name = name;
    // The list holds its own copy of the player, which would otherwise show the old name until the
    // next load.
    for (auto& p : known_players_)
        if (p.id == s.own_player->id) p.name = name;
    close_new_game();
    load_games();
    // Taking a seat or creating a game can be put off until the name is settled, and it resumes
    // here. The exchange empties the field first, so the action runs once even if another rename
    // follows.
    if (auto after = std::exchange(s.after_name, std::nullopt)) {
        go_home();
        if (auto* take = std::get_if<AfterName::Take>(&after->action)) {
            take_open(std::move(take->game_id));
        } else {
            auto& game = std::get<AfterName::Create>(after->action);
            create_game(std::move(game.game_type), std::move(game.seats), std::move(game.options));
        }
    }
    notify();
}

// ---- presence, admin, language, window memory

void Shell::set_online(std::set<std::string> online) {
    session_.online = std::move(online);
    notify();
}

// A refused sign-in is tried first, as it ends the session and brings its own message. If the
// player is no longer an admin, the page closes and the local flag is dropped; the toast follows
// for that and for other refusals.
void Shell::admin_refused(const Error& error) {
    if (signs_out(error)) {
        notify();
        return;
    }
    if (const auto* server = error.get<Error::Server>(); server && server->code == "not_an_admin") {
        session_.admin_shown = false;
        if (session_.own_player) session_.own_player->admin = false;
    }
    session_.error_toast = text_of(error);
    notify();
}

void Shell::sync_language() {
    const std::string now = morvane_kit::text::language();
    // This runs on a change of any setting, so without the test each of them would load the games
    // again.
    if (now == client_.language()) return;
    client_.set_language(now);
    load_games();
}

// A drag brings many of these calls. Each starts a new task in place of the last, so a steady
// two-second drag stores its bounds once, 400 ms after its final event.
void Shell::remember_window() {
    if (!window_) return;
    const QRect r = window_->geometry();
    const morvane_kit::settings::WindowBounds bounds{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    TaskContext* task = window_task_.start();
    // The task owns its timer, so a task that is replaced takes its waiting timer with it.
    task->keep(std::make_unique<morvane_kit::Timer>(timers_->once(window_rest, [this, task, bounds] {
        if (!window_task_.finish(task)) return;
        morvane_kit::settings::set_window_bounds(bounds, *context_);
    })));
}

// ---- failures

bool Shell::signs_out(const Error& error) {
    // A refusal counts only while there is a token. Several requests may be refused together, and
    // those answered after the first find no token and do not sign out again.
    if (!error.is<Error::SignedOut>() || !client_.has_token()) return false;
    forget_me();
    load_players();
    // Set after forget_me, which would have wiped it with the session. players_loaded recognises
    // this text and keeps it when the load started here ends.
    session_.load_failure = texts::qtranslate("error.signed_out");
    return true;
}

// Only leaves the text for show_toasts to pick up; notifying is up to the caller.
void Shell::fail(const Error& error) {
    if (signs_out(error)) return;
    session_.error_toast = text_of(error);
}

void Shell::fail_load(const Error& error) {
    if (signs_out(error)) return;
    session_.load_failure = text_of(error);
}

// A limit of the plan becomes a warning with an upgrade button, but only while payments are open.
// For example, free_cap_reached with payments closed ends as a plain error toast.
void Shell::fail_start(const Error& error) {
    if (session_.payments_open && plan_limit(error)) {
        session_.start_warning = text_of(error);
        return;
    }
    fail(error);
}

// Returns the shell to its signed-out state without starting a load. Notes, toasts and hosted
// views are dealt with while the session still lists them, because afterwards nothing would know
// which to withdraw.
void Shell::forget_me() {
    for (const auto& [key, note] : session_.desktop_notes) notify::withdraw(note);
    for (const auto& [key, note] : session_.turn_toasts) remove_toast(turn_toast_key(key));
    if (!smoke()) kept_.forget(client_.base());
    client_ = std::move(client_).without_sign_in();
    close_new_game();
    drop_friends_page();
    drop_profile_page();
    // The hosted views' pages go before the views do.
    for (auto* held : {&session_.admin_view, &session_.invite_requests_view, &session_.contact_requests_view,
                       &session_.sign_in_methods, &session_.find_player})
        retire(*held);
    // The tasks held in the session go with it, so late answers meant for the old player find no
    // task to finish.
    session_ = Session{};
    // The players the server offered this player are not the next person's to see.
    known_players_.clear();
    pictures::publish(known_players_, pictures_, *context_);
    // Signed-out screens follow the system's appearance and language again.
    morvane_kit::settings::set_player(std::nullopt, *context_);
    // remove_toast changes only the shell's own list; the model behind the view follows here.
    publish_toasts();
    notify();
}

// ---- the kept sign-in

void Shell::read_kept_sign_in() {
    TaskContext* task = session_.sign_in_task.start();
    if (smoke()) {
        // Answers through the event loop even with nothing to read, so the constructor that
        // started the read completes before kept_read runs.
        QMetaObject::invokeMethod(task, [this, task] { kept_read(task, std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // The read blocks, so it runs on a thread of its own; the answer comes back on
    // this thread and is dropped when the task or the shell is gone.
    struct Back {
        QPointer<Shell> shell;
        QPointer<QObject> task;
    };
    // The weak pointers are made here and examined in the posted call, both on this thread; the
    // worker only carries the shared pointer along.
    auto back = std::make_shared<Back>(Back{this, task});
    // The thread works on copies of the store, the server and the wait, since the shell may be
    // destroyed while the read is still blocked.
    std::thread([store = kept_, server = client_.base(), wait = sign_in_wait_, back]() mutable {
        auto found = store.stored_within(server, wait);
        // Posted to the application object because the shell may be gone by now; whether it still
        // exists is asked only when the call arrives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [back, found = std::move(found)]() mutable {
                if (back->shell && back->task) back->shell->kept_read(back->task, std::move(found));
            },
            Qt::QueuedConnection);
    }).detach();
}

// Takes the outcome of the read. Players are loaded either way: with a token the server is asked,
// and without a usable sign-in load_players yields its empty list.
void Shell::kept_read(QObject* task, std::optional<sign_in::SignIn> found) {
    if (!session_.sign_in_task.finish(task)) return;
    if (found && !found->token.empty() && !found->player_id.empty()) {
        client_ = std::move(client_).signed_in(found->token);
        session_.kept_sign_in = std::move(*found);
        session_.load_failure.reset();
    }
    load_players();
    notify();
}

// ---- observers

void Shell::apply_settings() {
    morvane_kit::settings::apply(*context_);
    notify();
}

void Shell::window_activation() {
    if (!window_) return;
    window_active_ = window_->isActive();
    set_looking(window_active_);
    friends_looking(window_active_);
    // Coming back to the window catches up with what may have changed meanwhile; losing activation
    // only records that nobody is looking.
    if (window_active_) {
        // The game screen marks its game read and the friends page its open chats
        // here once they exist.
        fetch_settings();
        refresh("window active");
        reread_plan();
    }
    notify();
}

// Kept among the context's globals, so other parts can ask without knowing the shell. The first
// call installs the entry and later calls change it in place.
void Shell::set_looking(bool looking) {
    auto& globals = context_->globals();
    if (!globals.find<looking::Looking>())
        globals.install(looking::Looking{looking});
    else
        globals.write<looking::Looking>()->looking = looking;
}

// ---- settling and the page

routing::Facts Shell::facts() const {
    // A snapshot of plain values, so routing::choose can pick the page without reaching into the
    // shell. place uses it again to learn whether a page covers the game.
    const auto& s = session_;
    routing::Facts f;
    f.outdated = client_.app_outdated();
    f.sign_in_window = sign_in_window_ != nullptr;
    f.signed_in = s.own_player.has_value();
    // True while the read of the kept sign-in is still going on, and false once it has finished.
    f.kept_sign_in_read = s.sign_in_task.running();
    f.token = client_.has_token();
    f.game_screen = s.game_screen != nullptr;
    f.update_shown = update_->shown();
    f.whats_new_shown = s.whats_new_shown;
    // The id is part of the name, so a player with id p7 gives profile-p7 and moving to another
    // player's profile counts as another page.
    if (s.profile_who) {
        switch (s.profile_who->kind) {
        case Who::Kind::Own: f.profile = "profile"; break;
        case Who::Kind::Preview: f.profile = "profile-preview"; break;
        case Who::Kind::Player: f.profile = "profile-" + s.profile_who->player_id; break;
        }
    }
    f.house_rules = s.house_rules_page.has_value();
    f.game_page = s.game_page;
    f.settings_shown = s.settings_shown;
    f.friends_shown = s.friends_shown;
    f.admin_shown = s.admin_shown;
    f.admin_section = s.admin_section;
    f.daily_page = s.daily_page.has_value();
    f.scores_page = s.scores_page.has_value();
    f.seats_page = s.seats_page.has_value();
    f.info_page = s.info_page.has_value();
    f.rules_page = s.rules_page.has_value();
    f.browsing = s.browsing;
    return f;
}

// Brings everything derived into line with the session. The order matters: the views are synced
// and the seats request taken before the page is chosen, since facts reads state they may set, and
// the toasts come last so that they include errors raised by the earlier steps.
void Shell::settle() {
    // An outdated app shows the update page, and no error with it.
    const bool outdated = client_.app_outdated();
    if (outdated) {
        session_.error_toast.reset();
        session_.load_failure.reset();
    }
    update_screen_->set_app_outdated(outdated);
    settle_updates();

    check_scene();

    sync_views();
    take_seats_request();
    page_ = routing::choose(facts());
    compact_layout_ = false;
    // A refresh by pulling ends once its load has.
    if (session_.pull.state == Pull::State::Refreshing && !session_.games_task.running()) session_.pull = {};
    morvane_kit::ui::set_touch(false);  // the desktop window always words for a mouse
    ensure_new_game();
    scene_handovers();
    // The running total follows the setup's pick and the options it would send, each
    // time they change.
    {
        std::optional<std::pair<std::string, morvane_api::json::Json>> setup;
        // There is a setup to total only when a type is picked and its options can be sent;
        // otherwise it stays empty.
        if (const auto* type = picked(); type && session_.new_game)
            if (auto chosen = session_.new_game->to_send()) setup.emplace(type->key, std::move(*chosen));
        // The same when both are present with equal key and options, or when both are absent. If a
        // pick was just taken back, only the old one is present, so the two differ and the total
        // is cleared.
        const bool same = setup && setup_total_
                              ? setup->first == setup_total_->first &&
                                    morvane_api::json::same_json(setup->second, setup_total_->second)
                              : !setup && !setup_total_;
        if (!same) {
            // Noted before sync_total, so a settle that follows from it finds nothing changed and
            // does not ask a second time.
            setup_total_ = setup;
            if (setup)
                sync_total(setup->first, setup->second);
            else
                sync_total(std::nullopt, std::nullopt);
        }
    }
    sync_title();
    show_toasts();
}

// ---- what the player is looking at, and the toasts

notify::Place Shell::place() const {
    const auto& s = session_;
    notify::Place here;
    // The game counts only while no page in front of it covers it.
    if (s.game_screen && s.game_screen_game && routing::choose(facts()).kind == routing::Kind::GameScreen)
        here.game = s.game_screen_game();
    here.friends_open = s.friends_view.has_value() && s.friends_shown;
    if (here.friends_open) {
        // The outer test asks whether the view offers the question at all, the inner one whether a
        // chat is open right now.
        if (s.friends_view->chatting_with)
            if (auto id = s.friends_view->chatting_with()) here.chats.push_back(notify::Target::friend_of(*id));
        if (s.friends_view->group_open)
            if (auto id = s.friends_view->group_open()) here.chats.push_back(notify::Target::friend_of(*id));
    }
    return here;
}

// Turns messages left in the session into toasts. The one-time fields are emptied as they are
// read, so settling again does not repeat them.
void Shell::show_toasts() {
    auto& s = session_;
    using texts::qtranslate;
    if (auto text = std::exchange(s.error_toast, std::nullopt))
        push_toast({.kind = Toast::Kind::Error, .text = *text});
    if (auto text = std::exchange(s.start_warning, std::nullopt))
        push_toast({.kind = Toast::Kind::Warning,
                    .text = *text,
                    .action_id = "upgrade-offer",
                    .action_label = qtranslate("plan.upgrade")});
    for (auto& text : std::exchange(s.info_toasts, {})) push_toast({.kind = Toast::Kind::Info, .text = text});

    const notify::Seen* seen = s.seen ? &*s.seen : nullptr;
    const notify::Place here = place();
    for (auto& note : std::exchange(s.turn_notes, {})) {
        // A note that is already seen, or that concerns what the player is looking at, does not
        // become a toast.
        if (notify::closed(note, seen, here)) continue;
        // Copied out because the note is moved into turn_toasts below. A newer note for the same
        // target replaces the older one there, as its toast does on screen.
        const std::string key = note.target.key();
        push_toast({.key = turn_toast_key(key),
                    .kind = Toast::Kind::Info,
                    .title = QString::fromStdString(note.title),
                    .text = QString::fromStdString(note.body),
                    .action_id = "turn-toast-open",
                    .action_label = qtranslate("your_turn.open"),
                    .target = note.target});
        s.turn_toasts.insert_or_assign(key, std::move(note));
    }

    // A load failure is a lasting state, so it is compared with what was last shown instead of
    // being emptied. An unchanged failure adds nothing, so a dismissed toast stays away; a cleared
    // one takes its toast down.
    if (s.load_failure != s.shown_load_failure) {
        remove_toast(load_failed_key());
        if (s.load_failure)
            push_toast({.key = load_failed_key(), .kind = Toast::Kind::Error, .text = *s.load_failure, .auto_hide = false});
        s.shown_load_failure = s.load_failure;
    }

    const notify::Place now_here = place();
    // Toasts already on screen are tested again, since opening the game or reading it elsewhere
    // closes them too. The toast is removed before the entry is erased, as its key comes from that
    // entry.
    for (auto it = s.turn_toasts.begin(); it != s.turn_toasts.end();) {
        if (!notify::closed(it->second, seen, now_here)) {
            ++it;
            continue;
        }
        if (log::enabled(log::Level::info))
            log::write({log::Level::info, target, "turn toast closed", {{"key", it->first}}, __FILE__});
        remove_toast(turn_toast_key(it->first));
        it = s.turn_toasts.erase(it);
    }

    // While the window is inactive an empty place is used: a game left open in the background does
    // not count as looked at, and its desktop note stays until it has been seen.
    const notify::Place looked_at = window_active_ ? place() : notify::Place{};
    for (auto it = s.desktop_notes.begin(); it != s.desktop_notes.end();) {
        if (!notify::closed(it->second, seen, looked_at)) {
            ++it;
            continue;
        }
        notify::withdraw(it->second);
        it = s.desktop_notes.erase(it);
    }
    publish_toasts();
}

void Shell::push_toast(Toast toast) {
    // Toasts without a key are numbered toast-1, toast-2 and so on, so two of them never replace
    // each other.
    if (toast.key.isEmpty()) toast.key = "toast-" + QString::number(++toast_number_);
    const QString key = toast.key;
    // The timer of a toast being replaced must go, or it would take the new toast down early. A
    // toast that does not hide by itself is left with no timer.
    toast_timers_.erase(key);
    if (toast.auto_hide)
        toast_timers_[key] = timers_->once(toast_stay, [this, key] {
            remove_toast(key);
            publish_toasts();
        });
    // A toast with the identity of one on screen takes its place.
    auto it = std::find_if(toasts_.begin(), toasts_.end(), [&](const Toast& t) { return t.key == key; });
    if (it != toasts_.end())
        *it = std::move(toast);
    else
        toasts_.push_back(std::move(toast));
}

// Leaves publishing to the caller, so several changes can reach the view in one go. An unknown key
// changes nothing.
void Shell::remove_toast(const QString& key) {
    std::erase_if(toasts_, [&](const Toast& t) { return t.key == key; });
    toast_timers_.erase(key);
}

// Hands over the whole list each time, with each row under its toast's key so that the model can
// tell the rows apart.
void Shell::publish_toasts() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> rows;
    rows.reserve(toasts_.size());
    for (const auto& t : toasts_) {
        const char* kind = t.kind == Toast::Kind::Error ? "error" : t.kind == Toast::Kind::Warning ? "warning" : "info";
        rows.push_back({t.key,
                        {{"kind", kind},
                         {"title", t.title},
                         {"text", t.text},
                         {"actionId", t.action_id},
                         {"actionLabel", t.action_label},
                         {"autoHide", t.auto_hide}}});
    }
    toast_model_->set(std::move(rows));
}

void Shell::toast_action(const QString& key) {
    auto it = std::find_if(toasts_.begin(), toasts_.end(), [&](const Toast& t) { return t.key == key; });
    // The toast may have hidden itself just before the press arrived.
    if (it == toasts_.end()) return;
    if (it->action_id == "upgrade-offer") {
        pay(0);
    } else if (it->action_id == "turn-toast-open") {
        // Copied because opening the target may change the list of toasts, after which the
        // iterator could no longer be used.
        const auto target_of = it->target;
        session_.waiting_open = false;
        if (target_of) open_target(*target_of);
        remove_toast(key);
        publish_toasts();
    }
    notify();
}

void Shell::dismiss_toast(const QString& key) {
    remove_toast(key);
    publish_toasts();
}

// Logs that the scene is ready, or why it failed, once the next frame has been swapped rather than
// at the moment of the call. A window must have been set.
void Shell::tell_scene_ready(std::optional<std::string> failure) {
    const auto tell = [failure = std::move(failure)] {
        if (!log::enabled(log::Level::info)) return;
        if (failure)
            log::write({log::Level::info, target, "scene_ready", {{"failed", *failure}}, __FILE__});
        else
            log::write({log::Level::info, target, "scene_ready", {}, __FILE__});
    };
    // The handle is known only after connect returns, yet the callback needs it to disconnect
    // itself after one frame, so both share it.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(window_, &QQuickWindow::frameSwapped, this, [once, tell] {
        QObject::disconnect(*once);
        tell();
    });
    // An idle window may not draw by itself, and without a new frame the callback would not come.
    window_->update();
}

// Only listens: the result is false in all cases, so the window goes on to handle the event as
// usual.
bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filtered_) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::BackButton)
            go_back();  // the element under the pointer still gets the press
        else if (event->type() == QEvent::Wheel && compact_layout_)
            pull_step(pull_event(*static_cast<QWheelEvent*>(event)));
    }
    return false;
}

// ---- what QML reads

QString Shell::page_kind() const {
    // Gives QML a stable text for the page's kind. The return after the switch covers a value
    // outside the listed kinds.
    switch (page_.kind) {
    case routing::Kind::Named: return "named";
    case routing::Kind::GameScreen: return "game";
    case routing::Kind::Rules: return "rules";
    case routing::Kind::SignIn: return "sign-in";
    case routing::Kind::SigningIn: return "signing-in";
    }
    return "named";
}

// Counts a missing window as height 0. It depends on the window's height, which is why set_window
// notifies on a resize.
int Shell::dashboard_rows() const { return routing::dashboard_rows(window_ ? window_->height() : 0); }

double Shell::toast_width() const { return routing::toast_width(window_ ? window_->width() : 0); }

// The index is the position in known_players_ that choose_player expects, so it holds only as long
// as that list is unchanged.
QVariantList Shell::players() const {
    QVariantList list;
    int index = 0;
    for (const auto& p : known_players_) {
        list.push_back(QVariantMap{
            {"index", index++}, {"id", QString::fromStdString(p.id)}, {"name", QString::fromStdString(p.name)}});
    }
    return list;
}

// Offered only after a failed load, and not while the kept sign-in is still being read, since a
// load follows that read anyway.
bool Shell::ask_again() const { return !session_.sign_in_task.running() && session_.load_failure.has_value(); }

QVariantList Shell::whats_new() const {
    return update::release_rows(whats_new::own(morvane_kit::text::language()));
}

// Looked up at each read instead of being stored, so a changed language shows the next time QML
// asks.
QVariantMap Shell::words() const {
    using texts::qtranslate;
    return {
        {"playersTitle", qtranslate("players.title")},
        {"playersHint", qtranslate("players.hint")},
        {"reload", qtranslate("players.reload")},
        {"signingIn", qtranslate("sign_in.reading_kept")},
        {"whatsNew", qtranslate("whats_new.page")},
        {"back", qtranslate("rules.back")},
        {"closeToast", qtranslate("toast.close")},
    };
}

void register_qml_types() {
    // The static's initialiser runs once, so calling this function again registers nothing twice.
    static const bool done = [] {
        // QML may name the type and read its properties but cannot create a Shell itself.
        qmlRegisterUncreatableType<Shell>("Morvane", 1, 0, "Shell", "made by the start-up");
        dashboard::register_qml_types();
        header::register_qml_types();
        daily::register_qml_types();
        catalogue::register_qml_types();
        open_seats::register_qml_types();
        friends_strip::register_qml_types();
        sign_in_window::register_qml_types();
        sign_in_methods::register_qml_types();
        settings_page::register_qml_types();
        return true;
    }();
    (void)done;
}

}  // namespace morvane::shell
