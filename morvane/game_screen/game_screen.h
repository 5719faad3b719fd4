#pragma once

// The view of one game: it hosts the game's table, loads the game's state from the
// server and keeps it current, sends the moves and claims the player makes, and tells
// its owner, as events, whatever leads away from the game. Every request runs in a
// task slot of its own: a new task in a slot drops the old one, whose result then
// never arrives, and a closed screen drops every late result with its slots.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/announce.h"
#include "morvane-api/client/live/hint.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/players.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/start_options.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane/chats/chat_room.h"
#include "morvane/friends/blocking.h"
#include "morvane/friends/circle.h"
#include "morvane/friends/report.h"
#include "morvane/game_screen/results.h"
#include "morvane/game_screen/seats.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/settings_rows.h"
#include "morvane/game_screen/bar.h"
#include "morvane/game_screen/events.h"
#include "morvane/game_screen/helpers.h"
#include "morvane/game_screen/log_card.h"
#include "morvane/game_screen/replay_card.h"
#include "morvane/game_screen/layout.h"
#include "morvane/game_screen/panel.h"
#include "morvane/invitation/again.h"
#include "morvane/invitation/reply.h"
#include "morvane/game_screen/table_bridge.h"
#include "morvane/shell/task_slot.h"

namespace morvane::game_screen {

using morvane_api::client::Client;
using morvane_api::client::Error;
using morvane_api::client::Result;
using morvane_kit::protocol::TableHandle;
using shell::TaskSlot;

// The replay view's state while it is open.
struct Replaying {
    std::vector<types::ReplayStep> steps;
    std::vector<types::PlayerRef> players;
    std::optional<std::vector<types::AIOpponentDecision>> decisions;
    TaskSlot playing;  // the play timer; empty while paused
    std::size_t at = 0;
};

// The report form's bundle for one seat.
struct ReportAfter {
    Client client;
    std::string game;
    std::string player;
    QPointer<QObject> screen;
    bool offer_block = false;

    // Opens the report form for the player on the screen, if it is still open.
    void open(const std::string& name) const;
};

// A press of the action bar that reaches the table.
struct Press {
    struct Run {
        std::string_view action;
    };
    struct Prompt {
        std::string_view action;
    };
    struct Close {};
    std::variant<Run, Prompt, Close> kind;
};

// The timers and clock a test steps; none: Qt's timers and the steady clock.
struct ScreenServices {
    morvane_kit::Timers* timers = nullptr;
    const morvane_kit::Clock* clock = nullptr;
    // The date and time the chat's help line and "Ask for more time" are read against;
    // none: the system's clock.
    const morvane_kit::WallClock* wall = nullptr;
};

class GameScreen : public morvane_kit::ViewModel {
    Q_OBJECT
    // GameScreen is the name of the view that draws it.
    QML_NAMED_ELEMENT(GameScreenModel)
    QML_UNCREATABLE("Opened by the shell")
    // Nothing was ever put on the table: the loading view shows.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error_text NOTIFY changed)
    // "%{name} played this while you were away" while a catch-up shows a missed move.
    Q_PROPERTY(QString caughtUp READ caught_up NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(morvane::game_screen::TableBridge* bridge READ bridge CONSTANT)
    // The open list of moves; null while closed.
    Q_PROPERTY(morvane_kit::dropdown::Dropdown* movesMenu READ moves_menu NOTIFY changed)
    // The sizing of the last pass: the table's room, the columns, the seat flags.
    Q_PROPERTY(QVariantMap sizes READ sizes_map NOTIFY changed)
    // The action bar: headline, rows, the claim confirmation; its lists below.
    Q_PROPERTY(QVariantMap bar READ bar_map NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* barButtons READ bar_buttons CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* barApart READ bar_apart CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* barStatus READ bar_status CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* barChips READ bar_chips CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* barAgain READ bar_again CONSTANT)
    // Where the moves menu opens, in window coordinates.
    Q_PROPERTY(QPointF movesAnchor READ moves_anchor NOTIFY changed)
    // The side panel: 0 chat, 1 rules, 2 closed.
    Q_PROPERTY(int panel READ panel_page NOTIFY changed)
    Q_PROPERTY(double panelWidth READ panel_width NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    Q_PROPERTY(QVariantMap panelWords READ panel_words NOTIFY changed)
    // The header's switcher items: id, page, label, icon, selected.
    Q_PROPERTY(QVariantList panelItems READ panel_items NOTIFY changed)
    // The same items as a list kept in place, for the header's delegates.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* panelList READ panel_list CONSTANT)
    Q_PROPERTY(bool tipsShown READ tips_shown NOTIFY changed)
    Q_PROPERTY(QVariant tips READ tips_card NOTIFY changed)
    Q_PROPERTY(bool gearOpen READ gear_open NOTIFY changed)
    // The gear's rows: the game's quick settings, and the animations row.
    Q_PROPERTY(morvane_kit::settings_view::SettingsRows* gearRows READ gear_rows CONSTANT)
    Q_PROPERTY(morvane_kit::settings_view::SettingsRows* gearMotion READ gear_motion CONSTANT)
    Q_PROPERTY(bool gearHasRows READ gear_has_rows NOTIFY changed)
    Q_PROPERTY(QVariantMap gearWords READ gear_words NOTIFY changed)
    // How high the gear's panel may grow in this window.
    Q_PROPERTY(double gearLimit READ gear_limit NOTIFY changed)
    // The seat cards, one per seat from two seats on.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* seatCards READ seat_cards CONSTANT)
    // The result banner: its title ("" while none shows) and the offers after the game.
    Q_PROPERTY(QString resultTitle READ result_title NOTIFY changed)
    Q_PROPERTY(QVariantList afterOffers READ after_offers NOTIFY changed)
    // Seconds into the celebration; negative while none runs.
    Q_PROPERTY(double celebrating READ celebrating NOTIFY changed)
    // The open report form (null while none) and the block question's layer.
    Q_PROPERTY(morvane::report::ReportForm* reportForm READ report_form NOTIFY changed)
    Q_PROPERTY(morvane::blocking::Layer* blockLayer READ block_layer CONSTANT)
    Q_PROPERTY(QVariantMap seatWords READ seat_words NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::Painting* confetti READ confetti_painting CONSTANT)
    // The replay card: counter, caption, play label, leave label; empty while closed.
    Q_PROPERTY(QVariantMap replay READ replay_map NOTIFY changed)
    // The moves log card's lines (turns and an opened turn's moves), kept in place.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* logLines READ log_lines CONSTANT)
    // The log card: shown, the more line's text.
    Q_PROPERTY(QVariantMap log READ log_map NOTIFY changed)
    // The AI decisions panel of the shown replay step; null while none is shown.
    Q_PROPERTY(QVariant decision READ decision_map NOTIFY changed)
    // The game's chat: the controller whose thread and composer the chat page draws,
    // and the page's own parts (header, notices, help line, the closed box).
    Q_PROPERTY(morvane::chat::ChatRoom* chatRoom READ chat_room CONSTANT)
    Q_PROPERTY(QVariantMap chatPage READ chat_page NOTIFY changed)
public:
    using Services = ScreenServices;

    // Opens the game's table and starts loading the game.
    GameScreen(Client client, const morvane_kit::protocol::Protocol& protocol, std::string game_id, std::string me,
               std::set<std::string> online, std::optional<morvane_api::live::Typist> typist,
               morvane_kit::Context& context, Services services = {}, QObject* parent = nullptr);
    ~GameScreen() override;

    const std::string& game_id() const { return game_id_; }
    const morvane_kit::protocol::Protocol& protocol() const { return protocol_; }
    TableHandle& table() { return *table_; }
    const std::optional<types::GameState>& state() const { return state_; }
    const std::optional<QString>& error() const { return error_; }

    // ---- loading and following the game
    // Starts a game-state load in place of any load or catch-up running.
    void fetch();
    // The Retry button of the loading view.
    Q_INVOKABLE void retry();
    // A "game" hint: loads when the game moved past what the screen shows and nothing
    // that brings a state is running. Another game's hint changes nothing.
    void version_check(const morvane_api::live::Hint::Game& hint);
    // A "draft" hint: another player's move in progress, shown on the table.
    void watch_draft(const morvane_api::live::Hint::Draft& hint);
    // Typing marks and reactions of the game's chat; another game's or chat's change nothing.
    void heard_typing(const morvane_api::live::Hint::Typing& hint);
    void reaction_hint(const morvane_api::live::Hint::Reaction& hint);

    // ---- the game's chat
    // The newest page, in place of any still on its way; nothing for a game without a chat.
    void fetch_chat();
    // The page before the first held message; nothing while one loads, on an empty chat
    // and once message 1 is held.
    Q_INVOKABLE void fetch_older_chat();
    // The composer's text, trimmed and with its codes expanded, when it may be sent.
    Q_INVOKABLE void send_chat();
    // Posts a line; dropped while another post is in flight. `input`: the composer text
    // to clear once the server took the line.
    void post_chat(std::string line, std::optional<std::string> input);
    // Posts "/extend", after the post in flight when there is one.
    Q_INVOKABLE void ask_more_time();
    // Adds (on) or takes back a reaction; the chat shows it once the server answered.
    void react(std::uint64_t sequence, std::string_view emoji, bool on);
    // Tells the server the chat is read, while it shows, has unread messages and the
    // player looks at the window.
    void mark_read();
    chat::ChatRoom* chat_room() { return &chat_; }
    const chat::Chat& chat() const { return chat_.chat(); }
    bool chat_loaded() const { return chat_loaded_; }
    const std::vector<types::ChatGame>& chat_games() const { return chat_games_; }
    QVariantMap chat_page() const;

    // ---- claiming a stalled game
    Q_INVOKABLE void ask_claim();      // "Claim win": shows the warning
    Q_INVOKABLE void keep_waiting();   // "Keep waiting"
    Q_INVOKABLE void confirm_claim();  // "Yes, claim the win"
    void claim();

    // ---- the action bar
    void clicked(const Press& press);
    // Opens the list of the table's moves under the Moves button, this wide; nothing
    // while one is open, during a replay, or when the table describes no moves.
    Q_INVOKABLE void open_moves(double anchor_width);
    morvane_kit::dropdown::Dropdown* moves_menu() const { return moves_menu_.get(); }

    // ---- values the shell fills in
    void set_opened_name(std::string name);
    void set_rules(std::optional<QString> rules);
    void set_house_rules(std::vector<types::StartOption> options);
    void set_game_type(std::optional<types::GameType> type);
    void set_logo(std::optional<QImage> logo);
    void set_strengths(std::vector<types::Strength> strengths);
    void set_startable(bool startable);
    void set_circle(friends::Circle circle);
    void set_here(std::set<std::string> here);
    void set_online(std::set<std::string> online);
    // An equal offer changes nothing and draws nothing.
    void set_again(std::optional<invitation::Again> again);
    void set_admin(bool admin);

    // ---- the moves log and the replay
    // Loads the replay and opens it on its first step, or on its latest.
    void start_replay(bool from_start);
    // Loads the replay and opens it on the step the pick chooses; the load replaces any
    // load still waiting, and its answer replaces an open replay.
    void start_replay_at(replay::Pick pick);
    // Hands the shown step to the table.
    void show_step(bool animate);
    // Starts or pauses the playback of one step a second.
    Q_INVOKABLE void toggle_play();
    // Ends the replay: the table shows the live game again.
    Q_INVOKABLE void leave_replay();
    // A step button of the replay card by its element id.
    Q_INVOKABLE void replay_press(const QString& id);
    // A moves-log line: opens or closes a turn that has single moves.
    Q_INVOKABLE void log_turn(int turn);
    Q_INVOKABLE void log_fold();
    // The more line: the replay at the first step the log covers.
    Q_INVOKABLE void log_more();
    const std::optional<Replaying>& replaying() const { return replaying_; }
    // A replay asked for and not yet answered.
    bool replay_loading() const { return replay_task_.running(); }
    // Why the last replay asked for did not start (no steps, or no answer); kept after
    // the screen has told it once, for whoever waits on the replay.
    const std::optional<QString>& replay_failure() const { return replay_failure_; }
    std::optional<std::size_t> selected_turn() const {
        return log_open_ ? std::optional(log_open_row_) : std::nullopt;
    }
    log_card::Card log_shown() const;

    // ---- what the player asks for, told to the shell
    Q_INVOKABLE void scores_clicked();
    Q_INVOKABLE void play_again_clicked();
    void again_answered(invitation::Reply reply);
    void invitation_answered(invitation::Reply reply);
    void profile_chosen(const std::string& player);
    // The player confirmed "Block %{name}?" with "Block".
    void block_confirmed(const std::string& player);

    // ---- seats, friend requests, reports, the result banner
    // Sends a friend request; nothing while one is in flight.
    Q_INVOKABLE void befriend(const QString& player);
    // A press on a seat card: opens or closes its action row, or leaves a seat's view.
    Q_INVOKABLE void seat_pressed(const QString& player);
    // A row of a seat's menu, by what it does (seats::MenuRow::Does).
    Q_INVOKABLE void seat_menu(const QString& player, int does);
    // The seat's context menu, made each time it opens; it goes once dismissed.
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* seat_dropdown(const QString& player);
    // A seat's view button: the table is shown from that seat.
    Q_INVOKABLE void view_seat_pressed(int seat);
    // The action row's Report button.
    Q_INVOKABLE void report_pressed(const QString& player);
    // The turn glow's shadows at strength p, in the accent colour.
    Q_INVOKABLE QVariant seat_glow(double p) const;
    Q_INVOKABLE double pulse_at(double progress) const { return seats::pulse(float(progress)); }
    // A frame of the celebration: the confetti follows the clock.
    Q_INVOKABLE void celebration_frame();
    // The headline's room in the bar as laid out; kept after this frame when it changes.
    Q_INVOKABLE void headline_room(double room);
    QVariantMap headline_look() const;
    Q_INVOKABLE void put_result_away();
    // The window's exposure: the turn pulse runs only while it is seen.
    Q_INVOKABLE void window_seen(bool visible);
    ReportAfter report_after(const std::string& player, bool offer_block);
    // Puts the form up in place of any open one.
    void show_report(report::ReportForm* form);
    std::optional<QString> result_shown() const;
    std::vector<seats::Card> seat_values() const;
    const std::set<std::string>& reported() const { return reported_; }
    const std::optional<std::string>& open_player() const { return open_player_; }
    bool befriending() const { return befriending_.has_value(); }
    const friends::Circle& circle() const { return circle_; }
    morvane_kit::ui::KeyedListModel* seat_cards() { return &seat_cards_; }
    QString result_title() const { return result_shown().value_or(QString()); }
    QVariantList after_offers() const;
    double celebrating() const;
    report::ReportForm* report_form() const { return report_form_; }
    blocking::Layer* block_layer() { return &block_layer_; }
    QVariantMap seat_words() const;
    morvane_kit::ui::Painting* confetti_painting() { return &confetti_; }
    void settings_link(OpenSettings section);
    // Escape: closes what is open, else offers the table the key (when the screen holds
    // the focus), else leaves the game.
    void escape(bool focused);

    // ---- layout and input, told by the view
    // The window's content size; the next pass sizes the table for it.
    Q_INVOKABLE void window_sized(double width, double height);
    // The bar's laid-out size, and its button group's width: stored only when changed.
    Q_INVOKABLE void bar_measured(double width, double height);
    Q_INVOKABLE void buttons_measured(double width);
    // The width the chips that are shown whole take beside the headline, gaps included.
    Q_INVOKABLE void chips_measured(double width);
    Q_INVOKABLE void column_measured(double x, double y, double width, double height);
    Q_INVOKABLE void moves_measured(double x, double y, double width, double height);
    // A bar button by its element id.
    Q_INVOKABLE void press(const QString& id);
    // A key on the screen; true when it was taken (the view stops it there).
    Q_INVOKABLE bool key_pressed(int key, int modifiers, const QString& text, bool focused);
    // A press on the table area, before the table has it.
    Q_INVOKABLE void table_touched();

    // ---- the side panel
    Q_INVOKABLE void panel_item(int page);
    Q_INVOKABLE void close_panel();
    void set_width(float width);
    // The edge: a left press with its click count, where the window may grow to.
    Q_INVOKABLE void edge_pressed(double x, int clicks, bool grows, double room);
    Q_INVOKABLE void edge_moved(double x, bool left_held);
    Q_INVOKABLE void edge_released();
    // A link pressed in the rules: opened only when the address is trusted.
    Q_INVOKABLE bool rules_link(const QString& address);
    Q_INVOKABLE void show_tips();
    Q_INVOKABLE void tips_got_it();
    // The game chat's unread count: the chat item's badge while the chat is not shown.
    void set_unread(std::uint32_t count);
    // Asks for a page on the next pass (the shell's open-scene coupling).
    void request_panel(Panel page);
    // A scene's move, staged on the table once the game shows (now, when it does).
    void stage_when_settled(std::string move);
    // A scene's action whose question the table asks once the game shows.
    void ask_when_shown(std::string action);

    // ---- the settings gear
    Q_INVOKABLE void toggle_gear();
    void open_gear();
    // A link of the gear's panel: closes it and asks for the game's or the app's page.
    Q_INVOKABLE void gear_link(bool app);
    // The gear's box was laid out with its bottom edge here, in window pixels.
    Q_INVOKABLE void gear_laid_out(double bottom);

    const layout::Sizes& sizes() const { return sizes_; }
    const bar::Bar& bar_contents() const { return bar_; }
    bool two_rows() const { return two_rows_; }
    Panel side_panel() const { return panel_; }
    bool has_rules() const { return rules_.has_value(); }
    // The action whose question the bar asks now, if any.
    const std::optional<std::string>& asking() const { return asking_; }

    bool loading() const { return !position_shown_; }
    QString error_text() const { return error_.value_or(QString()); }
    QString caught_up() const;
    QVariantMap words() const;
    TableBridge* bridge() { return &bridge_; }
    QVariantMap sizes_map() const;
    QVariantMap bar_map() const;
    morvane_kit::ui::KeyedListModel* bar_buttons() { return &bar_buttons_; }
    morvane_kit::ui::KeyedListModel* bar_apart() { return &bar_apart_; }
    morvane_kit::ui::KeyedListModel* bar_status() { return &bar_status_; }
    morvane_kit::ui::KeyedListModel* bar_chips() { return &bar_chips_; }
    morvane_kit::ui::KeyedListModel* bar_again() { return &bar_again_; }
    QPointF moves_anchor() const;
    int panel_page() const { return static_cast<int>(panel_); }
    double panel_width() const { return panel_width_; }
    bool dragging() const { return drag_.has_value(); }
    QVariantMap panel_words() const;
    QVariantList panel_items() const;
    morvane_kit::ui::KeyedListModel* panel_list() { return &panel_list_; }
    bool tips_shown() const { return tips_shown_; }
    QVariant tips_card() const;
    bool gear_open() const { return gear_open_; }
    morvane_kit::settings_view::SettingsRows* gear_rows() { return &gear_rows_; }
    morvane_kit::settings_view::SettingsRows* gear_motion() { return &gear_motion_; }
    bool gear_has_rows() const { return !gear_rows_.current().empty(); }
    QVariantMap gear_words() const;
    double gear_limit() const;
    // The gear's title: the player's own name for the game type, else its name.
    QString gear_title() const;
    QVariantMap replay_map() const;
    morvane_kit::ui::KeyedListModel* log_lines() { return &log_lines_; }
    QVariantMap log_map() const;
    QVariant decision_map() const;
    // The decision record of the shown replay step, when decisions were loaded.
    const types::AIOpponentDecision* shown_decision() const;

signals:
    void open_scores(const morvane::game_screen::OpenScores& event);
    void play_again(const morvane::game_screen::PlayAgain& event);
    void answer_again(const morvane::game_screen::AnswerAgain& event);
    void answer_invitation(const morvane::game_screen::AnswerInvitation& event);
    void open_profile(const morvane::game_screen::OpenProfile& event);
    void block_player(const morvane::blocking::BlockPlayer& event);
    // An information toast (after blocking from the report form).
    void info_notice(const QString& message);
    void open_settings(morvane_kit::settings::OpenSettings section);
    void leave_game(const morvane::game_screen::LeaveGame& event);
    // A failure after the first state: shown once as an error toast by the window.
    void error_notice(const QString& message);
    // The window should take this content width (an edge drag that grows the window).
    void resize_window(double width, double height);
    void befriended(const morvane::game_screen::Befriended& event);
    // The keyboard focus goes back to the screen (after a switcher item's click).
    void focus_asked();

protected:
    // The render pass: sizes the table, builds the bar, takes a pending error.
    void settle() override;

private:
    friend struct GameScreenProbe;
    friend struct ReportAfter;
    struct Walk;

    void apply(Result<types::GameState> loaded);
    void settle(types::GameState state);
    void take_staged();
    void take_asked();
    void retry_later(std::chrono::seconds delay);
    void fetch_steps(types::GameState newest);
    void walk_on(shell::TaskContext* task, std::shared_ptr<Walk> walk);
    void fetch_total(const types::GameState& state);
    void fetch_log();
    void fetch_reported();
    void replay_loaded(Result<types::Replay> loaded,
                       std::optional<std::vector<types::AIOpponentDecision>> decisions, const replay::Pick& pick);
    void go_to(replay::Moved moved);
    void play_tick();
    void rebuild_log();
    void send(morvane_kit::protocol::Played played);
    void check(morvane_kit::protocol::Json draft);
    void table_changed();
    // fetch_task's start and drop: the caught-up caption never outlives its walk.
    shell::TaskContext* start_fetch();
    void drop_fetch();
    void show_position(const types::GameState& state);
    void rebuild_bar();
    void mark_tips_seen();
    void store_panel();
    void warn(std::string_view message, const Error& error) const;
    // The chat's wiring, made once; and the names its thread and typing line know.
    void start_chat();
    void chat_names();
    void chat_changed();
    // The chat page came up: to the bottom, a fresh page, a read mark.
    void chat_opened();
    // Delivers the event after the current update.
    template <class E>
    void emit_later(void (GameScreen::*signal)(const E&), E event);

    morvane_kit::Context& context_;
    morvane_kit::Timers& timers_;
    const morvane_kit::Clock& clock_;
    const morvane_kit::WallClock& wall_;
    const morvane_kit::protocol::Protocol& protocol_;

    // Fields in the order the game screen's records give them.
    Client client_;
    std::string game_id_;
    std::string own_id_;
    std::unique_ptr<TableHandle> table_;
    std::optional<types::GameState> state_;
    std::optional<std::string> staged_;
    std::set<std::string> online_;
    std::set<std::string> here_;
    friends::Circle circle_;
    std::set<std::string> reported_;
    std::optional<std::string> asked_friend_;
    std::optional<std::pair<std::string, TaskSlot>> befriending_;
    std::string opened_name_;
    std::optional<QString> rules_;
    QString rules_shown_;  // the rules as the panel's rich text
    QString rules_plain_;  // and as plain text, for assistive technology
    std::uint32_t unread_ = 0;
    std::optional<types::GameType> game_type_;
    std::optional<QImage> logo_;
    std::vector<types::StartOption> house_rules_;
    std::vector<types::Strength> strengths_;
    std::optional<invitation::Again> again_;
    std::optional<std::tuple<QString, float, bool>> headline_;
    std::unique_ptr<morvane_kit::dropdown::Dropdown> moves_menu_;
    morvane_kit::Subscription moves_dismissed_;
    std::optional<std::string> pending_action_;
    std::optional<QString> error_;
    std::optional<QString> replay_failure_;
    TaskSlot send_task_;
    TaskSlot fetch_task_;
    TaskSlot retry_task_;
    std::optional<std::string> step_label_;
    chat::ChatRoom chat_;
    std::optional<types::RunningTotal> running_total_;
    TaskSlot total_task_;
    std::optional<Replaying> replaying_;
    TaskSlot replay_task_;
    std::vector<morvane_kit::protocol::Turn> turns_;
    TaskSlot log_task_;
    std::optional<morvane_kit::protocol::Json> shared_;
    std::optional<morvane_api::live::Typist> typist_;
    TaskSlot chat_task_;
    std::vector<types::ChatGame> chat_games_;
    TaskSlot older_task_;
    TaskSlot post_task_;
    TaskSlot typing_task_;
    TaskSlot check_task_;

    std::uint64_t latest_sequence_ = 0;
    std::uint64_t fetched_sequence_ = 0;
    std::uint32_t load_attempts_ = 0;
    bool position_shown_ = false;
    std::optional<std::uint64_t> log_sequence_;
    std::size_t log_skipped_ = 0;
    std::size_t log_first_step_ = 0;
    bool log_open_ = false;
    std::size_t log_open_row_ = 0;
    bool log_expanded_ = false;
    std::uint64_t draft_generation_ = 0;
    bool admin_ = false;
    Panel panel_ = Panel::None;
    bool chat_loaded_ = false;
    bool extend_queued_ = false;
    bool asking_claim_ = false;

    // What the other record of the screen adds.
    float panel_width_ = 260;
    bool startable_ = true;
    bool touched_ = false;
    std::optional<std::string> asking_;
    std::optional<morvane_kit::Instant> celebration_;
    // The last state settled: the celebration is decided against it, never against a
    // position a catch-up walked.
    std::optional<types::GameState> last_settled_;
    morvane_api::live::DraftAnnouncer announcer_;
    // Played, changed, draft; the last stays empty for a table that never drafts.
    morvane_kit::Subscription played_sub_;
    morvane_kit::Subscription changed_sub_;
    morvane_kit::Subscription draft_sub_;
    morvane_kit::Subscription looking_sub_;  // the window's activity: marks the chat read
    TableBridge bridge_;

    // The render pass's own state.
    float window_w_ = 0;
    float window_h_ = 0;
    std::optional<float> bar_width_;
    std::optional<float> buttons_width_;
    float chips_width_ = 0;
    float actions_height_ = 0;
    std::optional<bar::Bounds> column_bounds_;
    bar::Bounds moves_bounds_;
    layout::Sizes sizes_;
    bar::Bar bar_;
    bool two_rows_ = false;
    // The bar's width as last measured in one row, and the window and panel it was
    // measured under: whether the headline needs two rows is judged against it.
    std::optional<std::pair<std::tuple<float, float, Panel, float>, float>> one_row_width_;
    // Through the player's turn, from the first time the headline changes under the
    // same window and panel, the bar keeps the rows and the height it had then: a
    // longer headline is set smaller rather than move the table under the pointer.
    struct BarHold {
        std::tuple<float, float, Panel, float> under;
        std::optional<bool> two_rows;  // none until the headline first changes
        float height = 0;
        QString headline;
    };
    std::optional<BarHold> bar_hold_;
    float bar_height_ = 0;
    Panel pending_panel_ = Panel::None;
    std::optional<panel::Drag> drag_;
    bool tips_shown_ = false;
    bool tips_checked_ = false;
    bool gear_open_ = false;
    morvane_kit::ui::KeyedListModel bar_buttons_;
    morvane_kit::ui::KeyedListModel bar_apart_;
    morvane_kit::ui::KeyedListModel bar_status_;
    morvane_kit::ui::KeyedListModel bar_chips_;
    morvane_kit::ui::KeyedListModel bar_again_;
    morvane_kit::ui::KeyedListModel panel_list_;
    morvane_kit::ui::KeyedListModel log_lines_;
    morvane_kit::settings_view::SettingsRows gear_rows_{context_};
    morvane_kit::settings_view::SettingsRows gear_motion_{context_};
    std::optional<std::pair<bool, std::optional<QString>>> gear_shown_;  // the look the rows were made for

    // Seats, reports and the result banner.
    std::optional<std::string> open_player_;
    bool window_visible_ = true;
    morvane_kit::ui::KeyedListModel seat_cards_;
    QPointer<report::ReportForm> report_form_;
    blocking::Layer block_layer_;
    celebration::Confetti confetti_;
    void rebuild_seats();
};

}  // namespace morvane::game_screen
