#pragma once

// The home shell: the root view of the main window. It holds the sign-in, the lists
// the pages show, which page is open, the background work in flight and the messages
// waiting for the player. QML gets it once, as the model of ShellView, and reads only
// its properties; every rule lives here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-api/client/call.h"
#include "morvane-api/client/client.h"
#include "morvane-api/client/error.h"
#include "morvane-api/client/live/announce.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/daily_boards.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/keep_out.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/settings_document.h"
#include "morvane-api/types/stored_items.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-api/types/yearly_switch.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/signin/sign_in.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/deletion/deletion.h"
#include "morvane/friends/circle.h"
#include "morvane/friends/entries.h"
#include "morvane/hints/hints.h"
#include "morvane/invitation/again.h"
#include "morvane/invitation/reply.h"
#include "morvane/new_game/new_game.h"
#include "morvane/notifications/badge.h"
#include "morvane/notifications/notes.h"
#include "morvane/pictures/image.h"
#include "morvane/pictures/logos.h"
#include "morvane/profile/profile.h"
#include "morvane/shell/after_name.h"
#include "morvane/shell/child_views.h"
#include "morvane/shell/lists.h"
#include "morvane/shell/routing.h"
#include "morvane/shell/scores_page.h"
#include "morvane/shell/task_slot.h"
#include "morvane/sign_in/web_passkey.h"
#include "morvane/settings_page/push.h"
#include "morvane/start/root_view.h"
#include "morvane/start/scene.h"
#include "morvane/update/update_state.h"
#include "morvane/update/update_views.h"

namespace morvane::dashboard {
class Dashboard;
}
namespace morvane::game_screen {
class GameScreen;
}
namespace morvane::header {
class Header;
class FilterRow;
}
namespace morvane::daily {
class DailyBoardView;
class HighScoresView;
}
namespace morvane::catalogue {
class Catalogue;
}
namespace morvane::open_seats {
class SeatsPage;
class SeatsStrip;
}
namespace morvane::friends_strip {
class FriendsStrip;
}
namespace morvane::profile {
class ProfilePage;
}
namespace morvane::friends {
class PageSlot;
}
namespace morvane::game_type {
class Pages;
}
namespace morvane::prompt_cards {
class PromptCards;
}
namespace morvane::settings_page {
class SettingsPage;
}

namespace morvane::shell {

namespace types = morvane_api::types;
using morvane_api::client::Client;
using morvane_api::client::Error;

// Whose profile is shown: the profile page's own kinds.
using Who = profile::Who;

// The open daily board: a game type and a day as year-month-day, and the board once
// the server answered for that day.
struct DailyPage {
    std::string game_type;
    std::string day;
    std::optional<types::DailyBoard> board;
    std::optional<QString> failure;  // why the board did not come, in the player's language
    bool operator==(const DailyPage&) const = default;
};

// The dashboard list singled out by the list filter.
enum class ListFilter : std::uint8_t { Turn, Waiting, Open, Alone, Finished };

// A paid plan as the own record tells it.
struct PaidPlan {
    std::optional<std::string> plan;
    std::optional<std::string> provider;
    morvane_api::json::Timestamp paid_until;
    bool ends = false;
    bool past_due = false;
    bool operator==(const PaidPlan&) const = default;
};

// The pull-to-refresh gesture of the dashboard.
struct Pull {
    enum class State : std::uint8_t { Idle, Ignored, Pulling, Refreshing };
    State state = State::Idle;
    float distance = 0;  // while Pulling
    bool operator==(const Pull&) const = default;
};

// One scroll event of a gesture, as the window reports it.
struct PullEvent {
    enum class Phase : std::uint8_t { Started, Moved, Ended, Cancelled };
    Phase phase = Phase::Moved;
    double dy = 0;        // pixels, or lines when `lines`
    bool lines = false;   // a line counts 16 px
    bool gesture = true;  // only gesture events pull
    bool at_top = true;   // the dashboard's scroll offset is at least -0.5 px
};

// What a game type's menu offers besides Rename, Settings and Info.
struct GameTypeMenu {
    std::string key;
    bool offers_house_rules = false;
    bool has_rules = false;
    bool operator==(const GameTypeMenu&) const = default;
};

// One toast of the window's list. Its key is its identity: "LoadFailed", "TurnToast:"
// and the note's key, or a running number for toasts nobody removes by name.
struct Toast {
    enum class Kind : std::uint8_t { Error, Warning, Info };
    QString key;
    Kind kind = Kind::Info;
    QString title;
    QString text;
    QString action_id;  // empty: no action
    QString action_label;
    bool auto_hide = true;
    std::optional<notify::Target> target;  // what a turn toast opens
};

class Shell : public RootView {
    Q_OBJECT
    Q_PROPERTY(QString page READ page NOTIFY changed)
    Q_PROPERTY(QString pageKind READ page_kind NOTIFY changed)
    Q_PROPERTY(QString pageId READ page_id NOTIFY changed)
    Q_PROPERTY(int dashboardRows READ dashboard_rows NOTIFY changed)
    Q_PROPERTY(double toastWidth READ toast_width NOTIFY changed)
    Q_PROPERTY(QVariantList players READ players NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* toasts READ toasts CONSTANT)
    Q_PROPERTY(bool askAgain READ ask_again NOTIFY changed)
    Q_PROPERTY(QVariantList whatsNew READ whats_new NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(morvane::update::UpdateScreenView* updateScreen READ update_screen CONSTANT)
    Q_PROPERTY(morvane::update::UpdateHeaderView* updateHeader READ update_header CONSTANT)
    Q_PROPERTY(morvane::update::WhatsNewCard* whatsNewCard READ whats_new_card CONSTANT)
    Q_PROPERTY(morvane::dashboard::Dashboard* dashboard READ dashboard_view CONSTANT)
    Q_PROPERTY(morvane::game_screen::GameScreen* gameScreen READ open_screen NOTIFY changed)
    Q_PROPERTY(QString windowTitle READ window_title NOTIFY changed)
    Q_MOC_INCLUDE("morvane/dashboard/dashboard.h")
    Q_MOC_INCLUDE("morvane/game_screen/game_screen.h")
    // The header bar and the dashboard's filter row.
    Q_PROPERTY(morvane::header::Header* header READ header_view CONSTANT)
    Q_PROPERTY(morvane::header::FilterRow* filterRow READ filter_row CONSTANT)
    Q_MOC_INCLUDE("morvane/header/header.h")
    // The daily board page and the high scores page.
    Q_PROPERTY(morvane::daily::DailyBoardView* dailyBoard READ daily_board_view CONSTANT)
    Q_PROPERTY(morvane::daily::HighScoresView* highScores READ high_scores_view CONSTANT)
    Q_MOC_INCLUDE("morvane/daily/pages.h")
    // The start card's tiles and rows, the all-games page and the type menus.
    Q_PROPERTY(morvane::catalogue::Catalogue* catalogue READ catalogue_view CONSTANT)
    Q_MOC_INCLUDE("morvane/catalogue/catalogue.h")
    // The open-seats page and the dashboard's strip of open seats.
    Q_PROPERTY(morvane::open_seats::SeatsPage* seatsPage READ seats_view CONSTANT)
    Q_PROPERTY(morvane::open_seats::SeatsStrip* seatsStrip READ seats_strip CONSTANT)
    Q_MOC_INCLUDE("morvane/open_seats/page.h")
    // The pages hosted as views of their own (child_views.cpp); none while closed.
    Q_PROPERTY(QObject* signInWindow READ sign_in_window_view NOTIFY changed)
    Q_PROPERTY(QObject* adminView READ admin_view NOTIFY changed)
    Q_PROPERTY(QObject* signInMethods READ sign_in_methods_view NOTIFY changed)
    Q_PROPERTY(QObject* friendsPage READ friends_page NOTIFY changed)
    // The new-game form's find-player panel, while a player is signed in.
    Q_PROPERTY(QObject* findPlayer READ find_player_view NOTIFY changed)
    // The operators' views of invite and contact requests, while an operator is signed in.
    Q_PROPERTY(QObject* inviteRequests READ invite_requests_view NOTIFY changed)
    Q_PROPERTY(QObject* contactRequests READ contact_requests_view NOTIFY changed)
    // The profile page's view, while a profile is shown (profile_page.cpp).
    Q_PROPERTY(QObject* profilePage READ profile_page NOTIFY changed)
    // The dashboard's friends strip (friends_strip/).
    Q_PROPERTY(morvane::friends_strip::FriendsStrip* friendsStrip READ friends_strip CONSTANT)
    Q_MOC_INCLUDE("morvane/friends_strip/strip.h")
    // The pages of one game type: rules, info, its own page, house rules.
    Q_PROPERTY(morvane::game_type::Pages* typePages READ type_pages CONSTANT)
    Q_MOC_INCLUDE("morvane/game_type/type_pages.h")
    // The dashboard's prompt cards: the name, the passkey offer, the game e-mails offer.
    Q_PROPERTY(morvane::prompt_cards::PromptCards* promptCards READ prompt_cards CONSTANT)
    Q_MOC_INCLUDE("morvane/prompt_cards/prompt_cards.h")
    // The settings page.
    Q_PROPERTY(morvane::settings_page::SettingsPage* settingsPage READ settings_page_view CONSTANT)
    Q_MOC_INCLUDE("morvane/settings_page/settings_page.h")
public:
    // What the shell is given besides the client and the context. Tests put their own
    // kept sign-in store, waits and timers here.
    struct Setup {
        std::optional<scene::Scene> scene;
        std::optional<std::string> scene_text;
        std::optional<scene::Scroll> scroll;
        std::optional<std::string> start_player;
        std::optional<morvane_kit::sign_in::Store> kept;  // none: sign_in::kept()
        std::chrono::milliseconds sign_in_wait{10000};
        morvane_kit::Timers* timers = nullptr;            // none: Qt's timers
        const morvane_kit::WallClock* wall_clock = nullptr;  // none: the system's clock
        const morvane_kit::Clock* clock = nullptr;           // the game screen's; none: the steady clock
        std::string feed;                            // empty: service::feed()
        morvane_api::live::Timing live_timing;       // the live channel's reconnect times
        update::Update::Timing update_timing;
        bool watches_releases = false;
        // Whether the staged scene is on screen; none: judged by the scene's kind.
        std::function<bool()> scene_test;
        // Where links leave the program, and how a saved file is shown in the file
        // manager (by its file URI); none: the browser and the desktop's file manager.
        update::Opener opener;
        std::function<void(const QString& uri)> reveal;
    };

    // Everything the signed-in player brought. Sign-out replaces it whole, so nothing
    // of one player is left for the next; its task slots go with it.
    struct Session {
        std::optional<types::Player> own_player;
        std::optional<morvane_kit::sign_in::SignIn> kept_sign_in;
        bool payments_open = false;
        bool name_pending = false;
        bool games_loaded = false;
        bool circle_loaded = false;
        bool keeping_name = false;

        // Account values of the own record.
        bool seats_computers = false;
        bool seats_ai_opponent = false;
        std::optional<std::uint32_t> ai_opponent_month_left;
        std::optional<std::string> ai_opponent_closed;
        std::optional<types::KeptOut> kept_out_of_open_seats;
        std::optional<PaidPlan> plan;  // only while paid and with a paid-until time
        std::optional<std::uint32_t> started_unfinished;
        std::optional<bool> game_emails;

        // What waits for a chosen name (taking a seat, starting a game).
        std::optional<AfterName> after_name;
        // The operators' views of invite and contact requests, once made: each gives
        // its card for the operator flag, or none.
        std::function<std::optional<QVariantMap>(bool)> invite_requests;
        std::function<std::optional<QVariantMap>(bool)> contact_requests;

        friends::Circle circle;

        std::vector<types::Game> games;
        std::vector<types::Game> other_games;
        // Grows whenever games or other_games change: a view that drew both at a
        // revision need not read them again while it stands.
        std::uint64_t games_revision = 0;
        std::vector<types::WaitingGame> waiting_games;
        std::vector<types::WaitingGame> open_seats;
        std::uint32_t open_total = 0;
        std::map<std::string, std::uint32_t> open_counts;
        std::optional<types::Stored> stored;
        std::map<std::string, std::optional<std::string>> dailies;
        std::optional<types::RunningTotal> running_total;
        hints::Hints hints;  // announced sequences the lists have not reached
        // Reloads in a row for hints the lists did not reach, and the wait before the next.
        std::uint32_t hint_reloads = 0;
        morvane_kit::Timer hint_timer;
        deletion::Watch deletion_watch;
        std::set<std::string> online;
        std::map<std::string, std::set<std::string>> here;
        std::map<std::string, morvane_api::json::Timestamp> last_seen;
        std::set<std::string> answered;
        std::vector<types::Player> picked_players;
        std::optional<QString> seated_name;

        std::optional<ListFilter> list_filter;
        std::optional<std::string> type_filter;
        std::optional<std::string> friend_filter;
        std::optional<std::string> picked_type;
        std::optional<std::string> browsed_pick;
        // Asks the next drawing to scroll the picked type's panel into view, once.
        bool reveal_pick = false;

        bool whats_new_shown = false;
        bool settings_shown = false;
        bool friends_shown = false;
        bool admin_shown = false;
        bool browsing = false;
        bool waiting_open = false;
        std::optional<Who> profile_who;
        std::optional<std::string> game_page;
        std::optional<std::string> house_rules_page;
        std::optional<std::string> rules_page;
        std::optional<std::string> info_page;
        std::optional<ScoresPage> scores_page;
        std::optional<DailyPage> daily_page;
        std::optional<types::open_seats::State> seats_page;
        // Why the open-seats page's last search did not come; none once one has.
        std::optional<QString> seats_failure;
        // A search waiting to open the open-seats page; the next settle opens it.
        std::optional<types::OpenSearch> seats_request;
        std::optional<std::string> admin_section;  // the admin view's open section
        std::unique_ptr<QObject> game_screen;
        std::vector<morvane_kit::Subscription> game_screen_subscriptions;
        // A friend chat asked for before the friends page had its view.
        std::optional<std::string> friend_chat;
        // The next drawing of the game type page focuses its own-name input.
        bool focus_own_name = false;
        Pull pull;
        // The live channel's sender, and the presence last reported on it.
        std::optional<morvane_api::live::Typist> typist;
        morvane_api::live::PresenceAnnouncer presence;
        bool offline = false;  // the live channel is down
        // The loads an arrival started stand in for those of its channel's first
        // connection; a drop before it, or that connection, ends this.
        bool arrival_loads = false;
        morvane_kit::Timer refresh_timer;
        // Set by the game screen when it opens: the game it shows, and where it takes
        // the circle and the friends online that the player may see.
        std::function<std::optional<notify::Target>()> game_screen_game;
        std::function<void(const friends::Circle&, const std::set<std::string>&)> game_screen_circle;
        // Where the game screen takes the offer to play its game again.
        std::function<void(const std::optional<invitation::Again>&)> game_screen_again;
        // Set by the friends page's view: the friend and the group whose chats are open.
        struct FriendsView {
            std::function<std::optional<std::string>()> chatting_with;
            std::function<std::optional<std::string>()> group_open;
        };
        std::optional<FriendsView> friends_view;

        std::optional<notify::Seen> seen;
        std::vector<notify::Note> turn_notes;                 // to show at the next settle
        std::map<std::string, notify::Note> turn_toasts;     // on screen, by note key
        std::map<std::string, notify::Note> desktop_notes;   // posted, by note key

        std::optional<QString> error_toast;
        std::optional<QString> start_warning;
        std::vector<QString> info_toasts;
        std::optional<QString> load_failure;
        std::optional<QString> shown_load_failure;

        TaskSlot games_task;
        TaskSlot circle_task;
        TaskSlot open_games_task;
        TaskSlot dailies_task;
        TaskSlot create_task;
        TaskSlot choose_task;
        TaskSlot seats_task;
        TaskSlot scores_task;
        TaskSlot daily_task;
        TaskSlot total_task;
        TaskSlot settings_fetch_task;
        TaskSlot settings_send_task;
        TaskSlot sign_in_task;
        TaskSlot listen_task;
        TaskSlot refusals_task;
        TaskSlot refresh_timer_task;
        std::map<std::string, TaskSlot> again_task;  // by game id

        // Raised by one when a check finds more games waiting than before; the
        // your-turn button glows once for each new value.
        std::uint32_t turn_pulse = 0;

        // ---- the new-game setup (new_game.cpp)
        std::unique_ptr<new_game::NewGame> new_game;
        std::optional<new_game::GroupStart> group_start;
        // The friend a start with them puts in the first seat, by id.
        std::optional<std::string> seat_friend;
        // The last start failed because this month's AI play is used up.
        bool ai_month_spent = false;
        TaskSlot action_task;
        // What the running total was last asked for: a type key and its options.
        std::optional<std::pair<std::string, morvane_api::json::Json>> total_key;

        // ---- what the start-up scene leaves for the setup and the pages (scenes.cpp)
        // The opponent seat's label, chosen in the first picker once there is one.
        std::optional<QString> seat_label;
        // A search for the find-player panel, and whether it seats the first player found.
        struct FinderRequest {
            std::string name;
            bool seat_first = false;
        };
        std::optional<FinderRequest> finder_request;
        // A player to seat, by label, once a picker offers them.
        std::optional<QString> sought_seat;
        // Where the friends page opens, taken by its view when it is made.
        std::optional<scene::FriendsAt> friends_at;

        // ---- the dashboard's prompt cards (offer_cards.cpp)
        // The player left the name card to choose a name on their profile page.
        bool choosing_name = false;
        // The passkey card shows; nothing in the program raises it yet.
        bool passkey_offer = false;
        bool passkey_adding = false;
        std::optional<QString> passkey_error;
        std::optional<web_passkey::Ahead> passkey_ahead;
        // ---- the hosted pages (child_views.cpp) and the social actions (social.cpp)
        ChildView admin_view;
        ChildView invite_requests_view;
        ChildView contact_requests_view;
        ChildView sign_in_methods;
        ChildView find_player;
        // The friends search of the dashboard's strip: present from 11 friends on.
        std::optional<QString> friends_search;
        // The friends page opens on its invitation form; taken by the page's view.
        bool invite_requested = false;
        // Counts show_profile's calls: the same profile shown again gets a fresh view.
        std::uint64_t profile_shown = 0;
        // ---- the profile page (profile_page.cpp): its view, and the showing it was made for
        ChildView profile_view;
        std::uint64_t profile_view_shown = 0;
        // ---- web push on this device (settings_page.cpp): unknown until a check lands
        std::optional<settings_page::PushState> push_state;
        bool push_busy = false;
        bool push_failed = false;
        // ---- the dashboard's new-game column (start_column.cpp)
        // A group waiting for the circle to hold it before its start opens, by id.
        std::optional<std::string> staged_group;

        // ---- the plan and payments, the data archive, account deletion (account.cpp)
        bool paying = false;  // one payment step at a time
        std::optional<QString> pay_message;
        std::optional<types::YearlySwitch> yearly_switch;
        // When a payment page was last opened or a yearly switch ended.
        std::optional<morvane_kit::Instant> payment_opened_at;
        bool downloading = false;
        // The account deletion card, open: the name typed so far, the last failure.
        struct Deleting {
            QString typed;
            std::optional<QString> error;
            bool busy = false;
        };
        std::optional<Deleting> deleting;
        // ---- answers from a game row (row_answers.cpp)
        // The game whose row asks to confirm its deletion; one at a time.
        std::optional<std::string> deleting_game;
    };

    Shell(Client client, morvane_kit::Context& context, Setup setup, QObject* parent = nullptr);
    ~Shell() override;

    // The main window, once open: its bounds, activation and input reach the shell.
    void set_window(QQuickWindow* window);

    // ---- start-up's calls on the root
    bool scene_ready() const override;
    void set_scene(std::optional<scene::Scene> scene) override;
    void follow_link(const app_link::Route& route) override;
    void toggle_waiting() override;
    void jump_to_longest() override;
    void set_updater(std::shared_ptr<update::Updater> updater) override;
    void watch_releases() override;

    // ---- navigation
    void go_home();
    void browse(bool all);
    void show_info(std::optional<std::string> game_type);
    void show_settings(bool show);
    void show_friends(bool show);
    void show_admin(bool show);
    void go_back();
    void refresh(std::string_view why);
    // Opens the game on the game screen, in place of any open one; a type outside the
    // registry is never opened.
    void open_game(std::string game_id, std::string_view game_type);
    void close_game();
    // Opens the game type's page (none: closes it); an open game's table leaves.
    void show_game_page(std::optional<std::string> game_type, bool focus_name = false);
    void open_friend_chat(std::string player_id);
    // Drops the game from both lists, by id.
    void remove_game(std::string_view game_id);
    // Whether the open game screen shows this game.
    bool showing_game(std::string_view game_id) const;
    // A dashboard row: opens its game while the lists still hold it.
    void row_clicked(const std::string& game_id, const std::string& game_type);
    // The games waiting for the player's move, newest wait first; the open game left out.
    // They point into the lists, which the next load replaces.
    Games waiting_turns() const;
    // The open game's type, unless a page in front covers the screen.
    std::optional<std::string> open_game_type() const;
    GameTypeMenu game_type_menu(std::string_view key) const;
    // The type's name as the player calls it: their own name, the server's, the key.
    Q_INVOKABLE QString type_title(const QString& key) const;
    // The live channel's sender: presence is reported on it from the next drawing; a
    // new one forgets what the last one was told.
    void set_typist(std::optional<morvane_api::live::Typist> typist);
    // One event of the live channel.
    void hear(const morvane_api::live::LiveEvent& event);
    // Who sits at which table; the open screen gets its game's set.
    void set_here(std::map<std::string, std::set<std::string>> here);
    // An invitation ended by someone else, told as an info toast.
    void tell_ended_invitation(const std::string& game_id, morvane_api::live::InvitationEnd end,
                               const std::optional<std::string>& by);
    game_screen::GameScreen* open_screen() const;
    QString window_title() const { return QString::fromStdString(window_title_); }
    const Pull& pull() const { return session_.pull; }

    // ---- who is signed in, and who surrounds them
    // Reads the own record (with a sign-in) and the players list; applying them is the
    // player's arrival.
    void load_players();
    void refresh_players();
    void load_circle();
    // Publishes the pictures and, with a sign-in, fetches those not yet asked for.
    void load_pictures();
    Q_INVOKABLE void choose_player(int index);

    // ---- sign-in, sign-out, the name
    void signed_in_from_window(morvane_kit::sign_in::SignIn sign_in);
    Q_INVOKABLE void sign_out();
    Q_INVOKABLE void keep_name();
    void renamed(std::string name);

    // ---- operations whose bodies later work fills in; each returns at once for now.
    // Virtual so that tests can count the calls.
    virtual void load_games();
    // The open games of others (first page) and the counts per game type.
    void load_open_games();
    void load_game_types();
    // What the service stores about the player, for the settings page; runs detached.
    void load_stored();
    // A fresh catalogue: the built-in types sorted by key; an error is a load failure.
    void take_game_types(morvane_api::client::Result<morvane_api::json::TextMap<types::GameType>> answer);
    // A game reached this sequence, as the live channel says; the lists are loaded when
    // they are behind and no load runs.
    void heard_sequence(const std::string& game_id, std::uint64_t sequence);
    // The offer to play the open game screen's game again, handed to the screen.
    void show_again();
    // Loads the daily boards of these game types (keys); later work gives it its body.
    virtual void load_dailies(std::vector<std::string> game_types);
    // Opens the start-up scene; later work gives it its body.
    virtual void open_start_scene();
    // Fetches logos, rules and change notes of the kept game types; later work gives
    // them their bodies.
    virtual void load_type_resources();
    virtual void fetch_settings();
    virtual void listen();
    virtual void enter();
    virtual void notify_fresh();
    virtual void start_staged_group();
    virtual void open_target(const notify::Target& target);
    virtual void pay(int plan_action);
    void send_settings();
    void reread_plan();
    void sync_badge();
    void pull_step(const PullEvent& event);

    // ---- what the pages derive from the lists
    // The type's name, or the key for a type not in the catalogue.
    QString type_name(std::string_view key) const;
    bool startable(std::string_view key) const;
    Dashboard dashboard() const;
    std::vector<std::string_view> played() const;
    const types::GameType* picked() const;
    // Recently played first, then in stored order; a group start keeps what fits.
    GameTypes game_types() const;
    GameTypes card_game_types() const;
    GameTypes play_alone_types() const;
    GameTypes open_seat_types() const;
    const types::Game* find_game(std::string_view id) const;
    const types::GameType* find_type(std::string_view key) const;

    // ---- the dashboard's reading and its few changes
    const Session& session() const { return session_; }
    const std::vector<types::GameType>& all_game_types() const { return game_types_; }
    const logos::Logos<ui::Image>& pictures() const { return pictures_; }
    // The three home filters, all of them, under the device's "home_filter".
    void save_filters();
    // A statistic tile: that list alone, or all lists when it already was; saved.
    void toggle_list_filter(ListFilter list);
    // The finished section shows all its games; kept while the shell lives.
    bool finished_expanded() const { return finished_expanded_; }
    void toggle_finished();
    // Escape on the dashboard: the scroll request goes, and with it the picked type.
    void escape();
    dashboard::Dashboard* dashboard_view() const { return dashboard_.get(); }

    // ---- what a chosen name holds back, and the update panel of a row
    // Taking an open seat and starting a game: while a name is needed each is put
    // aside and the shell goes home; a game without open seats starts at once.
    void take_open(std::string game_id);
    void create_game(std::string game_type, std::vector<types::Seat> seats, morvane_api::json::Json options);
    // Puts the action aside when a name is needed (replacing one held); whether it did.
    bool hold_for_name(AfterName action);
    // The requests themselves; later work gives them their bodies.
    virtual void send_take(const std::string& game_id);
    virtual void send_create(const AfterName::Create& game);
    // A row whose game type needs a newer app opens the update panel.
    void open_update_panel();

    // ---- presence, admin, language, window memory
    void set_online(std::set<std::string> online);
    void admin_refused(const Error& error);
    void sync_language();
    void remember_window();

    // ---- failures: each takes the error and leaves a message for the window
    void fail(const Error& error);
    void fail_load(const Error& error);
    void fail_start(const Error& error);
    // True when the error was a lost session, which it then handled.
    bool signs_out(const Error& error);
    // The one reset of every sign-out path.
    void forget_me();

    // ---- what the player is looking at, and the toasts
    notify::Place place() const;
    morvane_kit::ui::KeyedListModel* toasts() const { return toast_model_.get(); }
    const std::vector<Toast>& toast_list() const { return toasts_; }
    // A toast's action button, and its close control.
    Q_INVOKABLE void toast_action(const QString& key);
    Q_INVOKABLE void dismiss_toast(const QString& key);

    // ---- notifications (notifications.cpp)
    // Keeps the newest snapshot and routes its fresh notes: shown on the desktop and kept
    // in desktop_notes, or queued in turn_notes for the next toast pass. The first
    // snapshot after sign-in notifies nothing.
    void route_notes(notify::Seen now);
    // What the launcher count adds up: the player's seated games and circle; none while
    // nobody is signed in or the "badge" switch is off.
    std::optional<badge::Parts> badge_parts() const;
    // Everything the player could be told about, as the lists and the circle hold it now.
    notify::Seen snapshot() const;

    // ---- background work
    // A reload that a hint or the live channel asks for: while one of its kind runs,
    // one more follows it, however many asks came meanwhile.
    void reload(TaskSlot& slot, void (Shell::*load)()) {
        if (slot.running())
            slot.ask_again();
        else
            (this->*load)();
    }
    // Called once a load of the kind has applied its answer.
    void reload_owed(TaskSlot& slot, void (Shell::*load)()) {
        if (slot.take_again()) (this->*load)();
    }
    // Runs `call` in `slot`: the result reaches `apply` only while the task is still
    // the slot's, and the slot is empty by then.
    template <class T, class Apply>
    void run(TaskSlot& slot, morvane_api::client::Call<T> call, Apply apply, std::function<void()> on_end = {}) {
        TaskContext* context = slot.start(std::move(on_end));
        std::move(call).then(context, [this, &slot, context, apply = std::move(apply)](T result) mutable {
            if (!slot.finish(context)) return;
            apply(std::move(result));
        });
    }
    // A member of the start group: does nothing while a start is under way; `starting`
    // is set until the task ends, fails or is dropped.
    template <class T, class Apply>
    bool run_start(morvane_api::client::Call<T> call, Apply apply) {
        if (*starting_) return false;
        *starting_ = true;
        notify();
        std::weak_ptr<bool> flag = starting_;
        run(session_.create_task, std::move(call), std::move(apply), [flag] {
            if (auto f = flag.lock()) *f = false;
        });
        return true;
    }
    // An answer to one game: it replaces an earlier answer to the same game only.
    template <class T, class Apply>
    void run_again(const std::string& game_id, morvane_api::client::Call<T> call, Apply apply) {
        TaskSlot& slot = session_.again_task[game_id];
        TaskContext* context = slot.start();
        std::move(call).then(context, [this, game_id, context, apply = std::move(apply)](T result) mutable {
            auto it = session_.again_task.find(game_id);
            if (it == session_.again_task.end() || !it->second.finish(context)) return;
            session_.again_task.erase(it);
            apply(std::move(result));
        });
    }

    bool starting() const { return *starting_; }
    const Client& client() const { return client_; }
    morvane_kit::Context& context() const { return *context_; }
    morvane_kit::Timers& timers() const { return *timers_; }
    const morvane_kit::WallClock& wall_clock() const { return *wall_clock_; }
    update::Update& update() const { return *update_; }

    // ---- what QML reads
    const routing::Page& chosen_page() const { return page_; }
    QString page() const { return QString::fromStdString(page_.name); }
    QString page_kind() const;
    QString page_id() const { return QString::fromStdString(routing::element_id(page_)); }
    int dashboard_rows() const;
    double toast_width() const;
    QVariantList players() const;
    bool ask_again() const;
    QVariantList whats_new() const;
    QVariantMap words() const;
    update::UpdateScreenView* update_screen() const { return update_screen_.get(); }
    update::UpdateHeaderView* update_header() const { return update_header_.get(); }
    update::WhatsNewCard* whats_new_card() const { return whats_new_card_.get(); }

    Q_INVOKABLE void reload_players() { load_players(); }
    Q_INVOKABLE void close_whats_new();

    // ---- the new-game setup and starting a game (new_game.cpp)
    new_game::NewGame* new_game() const { return session_.new_game.get(); }
    // Holds a setup for the picked type, its pickers brought up to date.
    void ensure_new_game();
    void sync_seats();
    void toggle_pick(const std::string& key);
    void pick_from_all(const std::string& key);
    // The computer entry of the seat pickers, with the seat it fills.
    std::optional<std::pair<QString, types::Seat>> computer_seat() const;
    std::vector<std::pair<QString, types::Seat>> ai_seats(bool allowed) const;
    // Whether the picked type may seat the AI characters for this player.
    bool ai_allowed() const;
    // The open seat's label while the picked type can have one for this player.
    std::optional<QString> anyone_label() const;
    seats::RowsContext seat_context() const;
    // Pickers shown: the picked type's seats but the player's, none for a group start.
    std::size_t seats_to_fill() const;
    void tick_member(const std::string& id);
    void set_option(const std::string& key, morvane_api::json::Json value);
    void set_number(const std::string& key, QString text);
    void set_strength(const std::string& strength_key);
    void set_marked(std::size_t index);
    void pick_house_rule(const std::string& key, morvane_api::json::Json value);
    void keep_house_rule(bool always);
    void start_selected();
    void start_alone(const std::string& game_type);
    void start_with(const std::string& friend_id);
    // The "Play with anyone" button: the chosen options, or none when they fail.
    void play_with_anyone();
    void start_with_anyone(const std::string& game_type, morvane_api::json::Json options);
    // A rematch: it follows the finished game unless a seat is open, which waits for
    // takers and so follows nothing.
    void play_again(std::string game_type, std::vector<types::Seat> seats, morvane_api::json::Json options,
                    std::string follows);
    // The create request of a start, under the start guard.
    void post_create(const AfterName::Create& game, std::optional<std::string> follows);
    void seat_open_computer(const std::string& game_id, const std::string& strength);
    void now_waiting(types::WaitingGame game);

    // ---- the dashboard's new-game column (start_column.cpp)
    // Puts the shell into a start with the group's other members (none signed in:
    // nothing), replacing any held; home, with a pick that is no longer offered gone.
    void start_with_group(types::Group group);
    void cancel_group_start();
    // The reveal scroll ran: the next drawing asks for none.
    void take_reveal();
    // The high scores of the running total the picked type shows.
    void open_picked_scores();
    // The other members of a group start; none without one.
    std::optional<std::size_t> group_size() const;

    // ---- answering invitations, play-again offers and delete requests (row_answers.cpp)
    // Each runs in the game's own answer slot, so answers to two games both go out.
    void reply_invitation(const std::string& game_id, invitation::Reply reply);
    // The offer of the game screen: accepting opens the new game; declining clears the
    // offer first.
    void answer_again(const invitation::Again& again, invitation::Reply reply);
    // Agree: ask, agree or delete; else refuse or withdraw. The confirmation closes first.
    void answer_delete(const std::string& game_id, bool agree);
    // The row's confirmation, for this game only.
    void confirm_delete(const std::string& game_id);
    void keep_game();

    // ---- open seats (open_seats.cpp)
    // Opens the page on a fresh search for this one's filters.
    void open_seats_page(types::OpenSearch search);
    // A first page for these filters, in place of the page held.
    void search_seats(types::OpenSearch search);
    // The page leaves; a search still under way is dropped.
    void close_seats();
    // Sends the search; its answer is joined to the page unless a newer one replaced it.
    void fetch_seats(types::OpenSearch search);
    // "Show more": the next page, once, while none is loading.
    void more_seats();
    // The name box: one search 300 ms after the last keystroke.
    void seats_name_typed(std::string text);
    // Withdraws the player's own open game, under the start guard.
    void withdraw_open(std::string game_id);
    // Opens the page on the search waiting in `seats_request`, which it empties.
    void take_seats_request();
    open_seats::SeatsPage* seats_view() const { return seats_view_.get(); }
    open_seats::SeatsStrip* seats_strip() const { return seats_strip_.get(); }

    // The per-turn steps, run once just before each changed(), before QML reads anything.
    void settle() override;

    // ---- the header bar and the filter row (header.cpp)
    header::Header* header_view() const { return header_.get(); }
    header::FilterRow* filter_row() const { return filter_row_.get(); }
    // The player's games in play, then the finished ones, before any filter.
    Games filter_games() const;
    // The clock the header's glow reads.
    const morvane_kit::Clock& steady() const;
    // An entry of the your-turn list: the list closes and its game opens.
    void open_waiting(std::size_t index);
    // The list's last entry: home, with the your-turn section alone, saved.
    void see_all_waiting();
    // A press outside the your-turn place closes an open list.
    void press_outside_waiting();
    void show_own_profile();
    // The account menu's version row: home, with what's new in front.
    void show_whats_new();
    void check_now();
    // The filter row's choices; each is saved at once.
    void set_type_filter(std::optional<std::string> key);
    void set_friend_filter(std::optional<std::string> player_id);
    void clear_filters();
    // The start card's kind switch: stored, and the start flow's pick goes.
    void choose_card_kind(CardKind kind);
    // The start card's list and grid buttons.
    void choose_card_list(bool list);
    // A star button: the type's star set at the wall clock's time, or taken away.
    void toggle_star(std::string_view game_type);

    // ---- daily puzzles, the daily board, high scores, the running total (daily.cpp)
    // Today's puzzle of the type: the begun game opens, else it is started and opened.
    void open_daily_game(const std::string& game_type);
    // Makes sure today's puzzle exists, then reloads the lists (the automation's rows).
    void stage_daily_row(const std::string& game_type);
    bool staging_daily() const { return *staging_daily_; }
    // The board of that day, today (UTC, by the wall clock) when none is given.
    void open_daily_board(std::string game_type, std::optional<std::string> day = std::nullopt);
    // Moves the open board by days, never past today.
    void step_daily_board(std::int64_t days);
    // "Earlier day": one day back, with no lower limit.
    void earlier_daily_board();
    void close_daily_board();
    // The failed board asked for again.
    void retry_daily_board();
    std::string today() const;
    // The page of the type's high scores, on the board of these options when it has one.
    void open_scores(std::string game_type, morvane_api::json::Json options);
    // A tab: an option set's board, or the daily board at the index past the last set.
    void show_board(std::size_t index);
    void close_scores();
    // What failed asked for again: the boards' list, or the chosen board.
    void retry_scores();
    // The running total of the setup's pick: a type key and the options it would start
    // with (none while no type is picked or its options cannot be formed). Asks the
    // server only when the pair changed.
    void sync_total(const std::optional<std::string>& game_type, const std::optional<morvane_api::json::Json>& options);
    daily::DailyBoardView* daily_board_view() const { return daily_board_view_.get(); }
    daily::HighScoresView* high_scores_view() const { return high_scores_view_.get(); }
    // ---- the game type catalogue (catalogue.cpp)
    // Each starts one detached fetch per path not yet asked for (or failed before);
    // change notes only for the type whose info page is open.
    void load_logos();
    void load_rules();
    void load_changes();
    // The rules page of the type, its rules fetched when not at hand.
    void open_rules(std::string_view key);
    void open_house_rules(std::string_view key);
    catalogue::Catalogue* catalogue_view() const { return catalogue_.get(); }
    // A player's picture changed (none: the signed-in player's); the pictures reload
    // only when a known player's record changed.
    void pictured(std::optional<std::string> player_id, std::string picture);
    // What the caches hold for a type: none while asked, absent or without a path.
    std::optional<QImage> logo_of(std::string_view key) const;
    // The same for a view's QML: an empty value when there is none.
    QVariant logo_value(std::string_view key) const;
    std::optional<QString> rules_of(std::string_view key) const;
    const std::vector<types::Release>* changes_of(std::string_view key) const;
    const logos::Logos<ui::Image>& logos() const { return logos_; }
    const logos::Logos<std::string>& rules_texts() const { return rules_texts_; }
    const logos::Logos<std::vector<types::Release>>& change_notes() const { return change_notes_; }

    // ---- the start-up scene of the automation mode (scenes.cpp)
    // Whether the staged scene is on screen now, judged by its kind.
    bool scene_shown() const;
    // The failure the staged scene's page shows in place of what it could not load;
    // the scene is shown as well once it is on screen.
    std::optional<std::string> scene_failure() const;
    // The sign-in window's first stage, when the scene names one.
    std::optional<std::string> sign_in_stage() const;
    bool scene_opened() const { return scene_opened_; }

    // ---- the hosted pages (child_views.cpp)
    // Makes the views the state calls for and drops those it no longer does, in the
    // reconciler's order; run in every settle.
    void sync_views();
    void sync_sign_in_window();
    void sync_admin();
    void sync_sign_in_methods();
    void sync_friend_search();
    void sync_finder();
    void sync_request_views();
    QObject* invite_requests_view() const { return session_.invite_requests_view.view.get(); }
    QObject* contact_requests_view() const { return session_.contact_requests_view.view.get(); }
    QObject* find_player_view() const { return session_.find_player.view.get(); }
    // A view's failure: a lost session signs out without a notice, else an error toast.
    void view_failed(const Error& error);
    // A view's notice, shown as an info toast.
    void inform(const QString& text);
    // Each game type's key with the name the player knows it by, in the catalogue's order.
    std::vector<std::pair<std::string, std::string>> type_names() const;
    QObject* sign_in_window_view() const { return sign_in_window_.get(); }
    QObject* admin_view() const { return session_.admin_view.view.get(); }
    QObject* sign_in_methods_view() const { return session_.sign_in_methods.view.get(); }
    // The admin page's Back.
    Q_INVOKABLE void close_admin() { show_admin(false); }

    // ---- the friends page (friends_page.cpp)
    void sync_friends();
    QObject* friends_page() const;
    // The live channel's events and the window's activity, after the shell's own steps.
    void friends_heard(const morvane_api::live::LiveEvent& event);
    void friends_looking(bool active);
    // The page goes with the session, with every subscription.
    void drop_friends_page();

    // ---- the profile page (profile_page.cpp)
    // Keeps the page while the same showing of the same profile is wanted, else makes
    // it anew or drops it; hands it what the shell knows around it when that changed.
    void sync_profile();
    QObject* profile_page() const { return session_.profile_view.view.get(); }
    // The page's subscriptions end at once; the view goes once the window let go of it.
    void drop_profile_page();
    // The profile view held, when it was made for the profile and the showing wanted now.
    const profile::ProfilePage* current_profile_page() const;

    // ---- blocking, unfriending, the profile page (social.cpp)
    // Each sends its request detached and reloads the circle after it, whatever the answer.
    void block_player(const std::string& player_id);
    void unblock_player(const std::string& player_id);
    void remove_friend(const std::string& player_id);
    // Opens a profile (none: closes it); the own id gives the own profile.
    void show_profile(std::optional<Who> who);
    // A friend request sent from the add-friend panel: the circle holds it, and an open
    // game screen gets the new circle.
    void friend_asked(types::AskedFriend answer);
    // A player chosen in the find-player panel: offered in the seat pickers once, and
    // named for the next picker that takes them.
    void seated_player(types::Player player);

    // ---- the dashboard's friends strip (friends_strip/)
    // The circle's friends as entries, the player's own record left out.
    std::vector<friends::Friend> friend_list() const;
    friends_strip::FriendsStrip* friends_strip() const { return friends_strip_.get(); }
    // The strip's search text, kept while the field exists.
    void set_friends_search(QString text);
    // "Invite": the friends page opens on its invitation form.
    void invite_friends();
    // ---- the pages of one game type, and the app's release notes (game_type_pages.cpp)
    // The back buttons of the rules and house-rules pages.
    void close_rules();
    void close_house_rules();
    // "Rename" asked the game page's name field for the focus; taken once.
    bool own_name_focus() const { return session_.focus_own_name; }
    void own_name_focused();
    game_type::Pages* type_pages() const { return type_pages_.get(); }

    // ---- the dashboard's prompt cards (offer_cards.cpp)
    // "Choose a name": the own profile opens, where the name is changed.
    void choose_name();
    // Either answer of the game e-mails offer stores that it was answered; yes also
    // switches the e-mails on.
    void answer_emails_offer(bool yes);
    void add_passkey_from_home();
    // The offer comes back no sooner than 30 days from now.
    void passkey_not_now();
    prompt_cards::PromptCards* prompt_cards() const { return prompt_cards_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // ---- the settings page, push, game e-mails, settings sync, updates (settings_page.cpp)
    settings_page::SettingsPage* settings_page_view() const { return settings_page_.get(); }
    // The device's web push state; on the desktop it is unsupported at once.
    void check_push();
    void set_push(bool on);
    // Switched at once; the server's answer wins, a failure puts the old value back.
    void set_game_emails(bool on);
    // The app's release notes for the update page, unless a request runs.
    void fetch_app_notes();
    const std::optional<std::string>& push_key() const { return push_key_; }
    const std::optional<std::vector<types::Release>>& app_notes() const { return app_notes_; }

    // ---- the plan, the privacy section's actions, account deletion (account.cpp)
    // pay(action) above is the plan card's buttons, by plan::Action number.
    // Opens a policy page of the service's web site: "/privacy/", "/terms/" or "/safety/".
    void open_policy(std::string_view path);
    void download_data();
    void show_blocked();
    void open_delete_account();
    void close_delete_account();
    void type_delete_name(QString typed);
    void delete_account();
    // Whether a payment page link may be opened: https, a host, no user part.
    static bool payment_link(std::string_view url);

private:
    friend struct ShellProbe;

    routing::Facts facts() const;
    void read_kept_sign_in();
    void kept_read(QObject* task, std::optional<morvane_kit::sign_in::SignIn> found);
    void window_activation();
    void apply_settings();
    void tell_scene_ready(std::optional<std::string> failure = std::nullopt);
    void set_looking(bool looking);
    struct PlayersLoad;
    struct GamesLoad;
    void games_loaded(GamesLoad load);
    void restore_home_filter();
    void after_hints();
    void players_loaded(PlayersLoad load);
    void arrive(types::Player player);
    void apply_circle(friends::Circle circle, std::optional<Error> error);
    void take_account(const types::OwnPlayer& own);
    void show_toasts();
    void push_toast(Toast toast);
    void remove_toast(const QString& key);
    void publish_toasts();
    void close_new_game();
    void watch_play_again(game_screen::GameScreen& screen);
    void follow_pending();
    void subscribe(game_screen::GameScreen& screen);
    void sync_title();

    Client client_;
    morvane_kit::Context* context_;
    morvane_kit::sign_in::Store kept_;
    std::chrono::milliseconds sign_in_wait_;
    morvane_kit::Timers* timers_;
    const morvane_kit::WallClock* wall_clock_;
    const morvane_kit::Clock* clock_;
    morvane_api::live::Timing live_timing_;

    Session session_;
    std::shared_ptr<bool> starting_ = std::make_shared<bool>(false);

    // Kept across sign-outs: the catalogue, the window, updates. The players list is
    // the signed-in player's, dropped with them.
    std::vector<types::Player> known_players_;
    std::vector<types::GameType> game_types_;
    std::unique_ptr<QObject> sign_in_window_;
    std::optional<app_link::Route> route_;
    std::optional<std::string> scene_text_;
    std::optional<scene::Scroll> scroll_;
    std::optional<std::string> start_player_;
    std::function<bool()> scene_test_;
    bool scene_ready_told_ = false;
    bool window_active_ = false;
    bool compact_layout_ = false;
    std::string window_title_;  // the title last given to the window
    TaskSlot players_task_;
    TaskSlot players_refresh_task_;
    TaskSlot game_types_task_;
    bool home_filter_restored_ = false;
    bool scene_opened_ = false;
    // The launcher count: the total last sent, forgotten after each games load.
    badge::Count badge_;
    TaskSlot notes_task_;
    TaskSlot report_task_;
    TaskSlot window_task_;

    logos::Logos<ui::Image> pictures_;
    // The catalogue's assets, by the path the type names; kept across sign-outs.
    logos::Logos<ui::Image> logos_;
    logos::Logos<std::string> rules_texts_;
    logos::Logos<std::vector<types::Release>> change_notes_;
    game_screen::GameScreen* screen_of_path(std::string_view path, std::string types::GameType::*field) const;
    // Without a sign-in, choose a player once the list arrives: the one given at the
    // start, else the device's last player.
    bool choose_on_load_ = false;
    std::vector<Toast> toasts_;
    std::map<QString, morvane_kit::Timer> toast_timers_;
    std::uint64_t toast_number_ = 0;
    std::unique_ptr<morvane_kit::ui::KeyedListModel> toast_model_;

    std::unique_ptr<update::Update> update_;
    std::unique_ptr<update::UpdateScreenView> update_screen_;
    std::unique_ptr<update::UpdateHeaderView> update_header_;
    std::unique_ptr<update::WhatsNewCard> whats_new_card_;
    bool finished_expanded_ = false;

    QPointer<QQuickWindow> window_;
    // The window the event filter watches, as a plain object: the filter still sees
    // its events while ~QWindow runs, when reading window_ would cast an object that
    // is no longer a QQuickWindow.
    QObject* filtered_ = nullptr;
    routing::Page page_;
    std::vector<morvane_kit::Subscription> observers_;
    // Setups dropped while views may still draw their pickers, kept through one more
    // settle so that the views let go of them first (new_game.cpp).
    std::vector<std::unique_ptr<new_game::NewGame>> retired_new_games_;
    std::vector<std::unique_ptr<new_game::NewGame>> retiring_new_games_;
    // The setup's type and options the running total was last asked to follow.
    std::optional<std::pair<std::string, morvane_api::json::Json>> setup_total_;
    // Last: it reads the shell while it lives.
    std::unique_ptr<dashboard::Dashboard> dashboard_;

    // Counts the name box's keystrokes: only the newest pending search is sent.
    std::uint64_t seats_name_generation_ = 0;
    // Made last and gone first: they read the shell while they live.
    void make_open_seats();

    // The header bar and the filter row read the shell too.
    void make_header();
    std::unique_ptr<header::Header> header_;
    std::unique_ptr<header::FilterRow> filter_row_;

    // Set from a daily row's staging until its task ends in any way.
    std::shared_ptr<bool> staging_daily_ = std::make_shared<bool>(false);
    // The daily and high scores pages read the shell too.
    void make_score_pages();
    std::unique_ptr<daily::DailyBoardView> daily_board_view_;
    std::unique_ptr<daily::HighScoresView> high_scores_view_;
    // The catalogue's view reads the shell too.
    void make_catalogue();
    std::unique_ptr<catalogue::Catalogue> catalogue_;
    std::unique_ptr<open_seats::SeatsPage> seats_view_;
    std::unique_ptr<open_seats::SeatsStrip> seats_strip_;

    // The start-up scene (scenes.cpp): settle's readiness check, the scene's own scroll
    // on every frame until it is told shown, and the hand-overs to the new-game setup.
    void check_scene();
    void apply_scene_scroll();
    void scene_handovers();
    void hand_on_scene();
    bool screen_scene_ = false;  // the open game screen is still to take its part
    // Asks the check again while the scene is opened and not yet shown: some of what
    // it waits for (a table settling, a logo arriving) asks for no drawing of its own.
    QPointer<QTimer> scene_poll_;
    bool scroll_hooked_ = false;
    bool scroll_done_ = false;  // the frame that tells the scene shown had it

    // The sign-in window's subscription, beside sign_in_window_.
    std::vector<morvane_kit::Subscription> sign_in_window_subscriptions_;
    // The scene's sign-in stage goes to the first window made only.
    bool sign_in_stage_taken_ = false;
    // The friends strip reads the shell too.
    void make_friends_strip();
    std::unique_ptr<friends_strip::FriendsStrip> friends_strip_;
    // The friends page's slot; made with the shell.
    void make_friends_page();
    std::unique_ptr<friends::PageSlot> friends_slot_;
    // The app's release notes as last received, and whether the update page showed at
    // the last change (its opening asks for the notes). The type pages read the shell.
    void make_type_pages();
    std::optional<std::vector<types::Release>> app_notes_;
    std::unique_ptr<game_type::Pages> type_pages_;

    // The prompt cards' view reads the shell too.
    void make_prompt_cards();
    std::unique_ptr<prompt_cards::PromptCards> prompt_cards_;

    // The settings page and the update state's feed from the shell (settings_page.cpp).
    void make_settings_page();
    // The settle step's part for updates: the quiet switch, the outdated app's download,
    // the update screen's games and notes.
    void settle_updates();
    std::optional<std::string> push_key_;  // kept across sign-outs
    std::vector<QString> update_needing_;  // last handed to the update screen
    std::unique_ptr<settings_page::SettingsPage> settings_page_;

    // The plan's steps (account.cpp).
    void poll_yearly(TaskContext* task, int tries_left, std::optional<morvane_api::json::Timestamp> renews,
                     std::string player);
    void end_yearly(std::optional<types::OwnPlayer> found, std::optional<morvane_api::json::Timestamp> renews);
    void open_link(std::string_view address);
    update::Opener opener_;
    std::function<void(const QString&)> reveal_;

    // Hosted views the shell let go of, kept until the window has drawn without them
    // (child_views.cpp). Last, so that they go before everything they read.
    void retire(std::unique_ptr<QObject> view);
    void retire(ChildView& held) { retire(held.release()); }
    std::vector<std::unique_ptr<QObject>> retired_;
};

// Registers the shell's types in the QML module Morvane (made from C++ only).
void register_qml_types();

}  // namespace morvane::shell
