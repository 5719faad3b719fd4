#include "morvane/shell/shell.h"

#include <thread>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QWheelEvent>

#include "morvane-api/log/logging.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/shell/looking.h"
#include "morvane/start/service.h"
#include "morvane/start/smoke.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"
#include "morvane/update/whats_new.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
namespace sign_in = morvane_kit::sign_in;
using namespace std::chrono_literals;

constexpr std::string_view target = "morvane::shell";
constexpr auto window_rest = 400ms;

QString text_of(const Error& error) { return QString::fromStdString(errors::text(error)); }

// The refusals of a start that an upgrade would lift.
bool plan_limit(const Error& error) {
    const auto* server = error.get<Error::Server>();
    return server && (server->code == "paid_game_type" || server->code == "free_cap_reached" ||
                      server->code == "ai_opponent_paid");
}

}  // namespace

Shell::Shell(Client client, morvane_kit::Context& context, Setup setup, QObject* parent)
    : RootView(parent),
      client_(std::move(client)),
      context_(&context),
      kept_(setup.kept ? std::move(*setup.kept) : sign_in::kept()),
      sign_in_wait_(setup.sign_in_wait),
      timers_(setup.timers ? setup.timers : &morvane_kit::qt_timers()),
      wall_clock_(setup.wall_clock ? setup.wall_clock : &morvane_kit::wall_clock()),
      scene_text_(std::move(setup.scene_text)),
      scroll_(setup.scroll),
      start_player_(std::move(setup.start_player)),
      scene_test_(std::move(setup.scene_test)) {
    RootView::set_scene(std::move(setup.scene));

    const std::string feed = setup.feed.empty() ? service::feed() : setup.feed;
    update_ = std::make_unique<update::Update>(context, update::Update::feed_of(client_, feed),
                                               setup.watches_releases, setup.update_timing);
    update_->set_required([this] { return client_.app_outdated(); });
    update_screen_ = std::make_unique<update::UpdateScreenView>(*update_);
    update_header_ = std::make_unique<update::UpdateHeaderView>(*update_);
    whats_new_card_ = std::make_unique<update::WhatsNewCard>(context);
    connect(update_.get(), &ViewModel::changed, this, &ViewModel::notify);

    // Qt has no application-wide reduce-motion switch of its own: motion follows the
    // desktop's preference through the settings, which apply reads.
    morvane_kit::settings::apply(context);
    whats_new::count_current_as_seen(context);
    set_looking(scene().has_value());

    // Bounds and activation are observed once the window is given (set_window).
    observers_.emplace_back(
        connect(&context.appearance(), &morvane_kit::AppearanceSource::changed, this, [this] { apply_settings(); }));
    observers_.push_back(context.globals().observe<morvane_kit::settings::Store>(this, [this] {
        send_settings();
        sync_language();
    }));
    observers_.emplace_back(connect(this, &ViewModel::changed, this, [this] { sync_badge(); }));

    client_.set_language(morvane_kit::text::language());
    read_kept_sign_in();
    settle();
    notify();
}

Shell::~Shell() {
    if (window_) window_->removeEventFilter(this);
}

void Shell::set_window(QQuickWindow* window) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (!window) return;
    window->installEventFilter(this);
    const auto moved = [this] {
        remember_window();
        notify();  // the viewport decides the row count and the toast width
    };
    observers_.emplace_back(connect(window, &QWindow::xChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::yChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::widthChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::heightChanged, this, moved));
    observers_.emplace_back(connect(window, &QWindow::activeChanged, this, [this] { window_activation(); }));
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

void Shell::follow_link(const app_link::Route& route) {
    route_ = route;  // replaces any link still waiting
    RootView::follow_link(route);
    notify();
}

void Shell::toggle_waiting() {
    session_.waiting_open = !session_.waiting_open;
    notify();
}

void Shell::jump_to_longest() {}

void Shell::set_updater(std::shared_ptr<update::Updater> updater) {
    RootView::set_updater(updater);
    update_->set_updater(std::move(updater));
}

void Shell::watch_releases() { update_->watch_releases(); }

// ---- navigation

void Shell::go_home() {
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
    s.scores_task.clear();
    notify();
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

void Shell::show_info(std::optional<std::string> game_type) {
    session_.whats_new_shown = false;
    session_.info_page = std::move(game_type);
    notify();
}

void Shell::show_settings(bool show) {
    session_.whats_new_shown = false;
    session_.settings_shown = show;
    if (show) session_.friends_shown = session_.admin_shown = false;
    notify();
}

void Shell::show_friends(bool show) {
    session_.whats_new_shown = false;
    session_.friends_shown = show;
    if (show) session_.settings_shown = session_.admin_shown = false;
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

void Shell::go_back() {}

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

void Shell::load_players() { notify(); }
void Shell::load_games() {}
void Shell::load_circle() {}
void Shell::fetch_settings() {}
void Shell::send_settings() {}
void Shell::reread_plan() {}
void Shell::sync_badge() {}
void Shell::pull_step(double) {}
void Shell::choose_player(int) {}

// ---- presence, admin, language, window memory

void Shell::set_online(std::set<std::string> online) {
    session_.online = std::move(online);
    notify();
}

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
    if (now == client_.language()) return;
    client_.set_language(now);
    load_games();
}

void Shell::remember_window() {
    if (!window_) return;
    const QRect r = window_->geometry();
    const morvane_kit::settings::WindowBounds bounds{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    TaskContext* task = window_task_.start();
    task->keep(std::make_unique<morvane_kit::Timer>(timers_->once(window_rest, [this, task, bounds] {
        if (!window_task_.finish(task)) return;
        morvane_kit::settings::set_window_bounds(bounds, *context_);
    })));
}

// ---- failures

bool Shell::signs_out(const Error& error) {
    if (!error.is<Error::SignedOut>() || !client_.has_token()) return false;
    forget_me();
    load_players();
    session_.load_failure = texts::qtranslate("error.signed_out");
    return true;
}

void Shell::fail(const Error& error) {
    if (signs_out(error)) return;
    session_.error_toast = text_of(error);
}

void Shell::fail_load(const Error& error) {
    if (signs_out(error)) return;
    session_.load_failure = text_of(error);
}

void Shell::fail_start(const Error& error) {
    if (session_.payments_open && plan_limit(error)) {
        session_.start_warning = text_of(error);
        return;
    }
    fail(error);
}

void Shell::forget_me() {
    // Desktop notes are withdrawn here once the shell posts them.
    if (!smoke()) kept_.forget(client_.base());
    client_ = std::move(client_).without_sign_in();
    session_ = Session{};
    notify();
}

// ---- the kept sign-in

void Shell::read_kept_sign_in() {
    TaskContext* task = session_.sign_in_task.start();
    if (smoke()) {
        QMetaObject::invokeMethod(task, [this, task] { kept_read(task, std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // The read blocks, so it runs on a thread of its own; the answer comes back on
    // this thread and is dropped when the task or the shell is gone.
    struct Back {
        QPointer<Shell> shell;
        QPointer<QObject> task;
    };
    auto back = std::make_shared<Back>(Back{this, task});
    std::thread([store = kept_, server = client_.base(), wait = sign_in_wait_, back]() mutable {
        auto found = store.stored_within(server, wait);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [back, found = std::move(found)]() mutable {
                if (back->shell && back->task) back->shell->kept_read(back->task, std::move(found));
            },
            Qt::QueuedConnection);
    }).detach();
}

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
    if (window_active_) {
        // The game screen marks its game read and the friends page its open chats
        // here once they exist.
        fetch_settings();
        refresh("window active");
        reread_plan();
    }
    notify();
}

void Shell::set_looking(bool looking) {
    auto& globals = context_->globals();
    if (!globals.find<looking::Looking>())
        globals.install(looking::Looking{looking});
    else
        globals.write<looking::Looking>()->looking = looking;
}

// ---- settling and the page

routing::Facts Shell::facts() const {
    const auto& s = session_;
    routing::Facts f;
    f.outdated = client_.app_outdated();
    f.sign_in_window = sign_in_window_ != nullptr;
    f.signed_in = s.own_player.has_value();
    f.kept_sign_in_read = s.sign_in_task.running();
    f.token = client_.has_token();
    f.game_screen = s.game_screen != nullptr;
    f.update_shown = update_->shown();
    f.whats_new_shown = s.whats_new_shown;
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

void Shell::settle() {
    // An outdated app shows the update page, and no error with it.
    const bool outdated = client_.app_outdated();
    if (outdated) {
        session_.error_toast.reset();
        session_.load_failure.reset();
    }
    update_screen_->set_app_outdated(outdated);

    if (window_ && scene() && !scene_ready_told_ && (!scene_test_ || scene_test_())) {
        scene_ready_told_ = true;
        tell_scene_ready();
    }

    page_ = routing::choose(facts());
    compact_layout_ = false;
}

void Shell::tell_scene_ready() {
    const auto tell = [] {
        if (log::enabled(log::Level::info)) log::write({log::Level::info, target, "scene_ready", {}, __FILE__});
    };
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(window_, &QQuickWindow::frameSwapped, this, [once, tell] {
        QObject::disconnect(*once);
        tell();
    });
    window_->update();
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::BackButton)
            go_back();  // the element under the pointer still gets the press
        else if (event->type() == QEvent::Wheel && compact_layout_)
            pull_step(static_cast<QWheelEvent*>(event)->angleDelta().y());
    }
    return false;
}

// ---- what QML reads

QString Shell::page_kind() const {
    switch (page_.kind) {
    case routing::Kind::Named: return "named";
    case routing::Kind::GameScreen: return "game";
    case routing::Kind::Rules: return "rules";
    case routing::Kind::SignIn: return "sign-in";
    case routing::Kind::SigningIn: return "signing-in";
    }
    return "named";
}

int Shell::dashboard_rows() const { return routing::dashboard_rows(window_ ? window_->height() : 0); }

double Shell::toast_width() const { return routing::toast_width(window_ ? window_->width() : 0); }

QVariantList Shell::players() const {
    QVariantList list;
    int index = 0;
    for (const auto& p : known_players_) {
        list.push_back(QVariantMap{{"index", index++}, {"name", QString::fromStdString(p.name)}});
    }
    return list;
}

bool Shell::ask_again() const { return !session_.sign_in_task.running() && session_.load_failure.has_value(); }

QVariantList Shell::whats_new() const {
    return update::release_rows(whats_new::own(morvane_kit::text::language()));
}

QVariantMap Shell::words() const {
    using texts::qtranslate;
    return {
        {"playersTitle", qtranslate("players.title")},
        {"playersHint", qtranslate("players.hint")},
        {"reload", qtranslate("players.reload")},
        {"signingIn", qtranslate("sign_in.reading_kept")},
        {"whatsNew", qtranslate("whats_new.page")},
        {"back", qtranslate("rules.back")},
    };
}

void register_qml_types() {
    static const bool done = [] {
        qmlRegisterUncreatableType<Shell>("Morvane", 1, 0, "Shell", "made by the start-up");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::shell
