/*
 * Runs one game on the screen: it loads the state, shows it on the table and sends the player's
 * moves, drafts and claims. Loads from fetch, send and claim meet in apply, which either settles
 * the state at once or first walks through the missed moves. settle is where a state becomes
 * current and where the chat, the running total and the moves log are asked for. Asynchronous work
 * sits in task slots, and an answer whose task was replaced is dropped. Sequence numbers tell
 * whether a newer step was announced during a load.
 */
#include "morvane/game_screen/game_screen.h"

#include <algorithm>

#include <QTextDocumentFragment>

#include "morvane-api/log/log.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/reports.h"
#include "morvane-api/types/requests.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/protocol/standings.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/store.h"
#include "morvane/deletion/deleted.h"
#include "morvane/game_screen/rules_view.h"
#include "morvane/pictures/marks.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::game_screen {

namespace {

namespace log = morvane_api::log;
namespace protocol = morvane_kit::protocol;
using namespace std::chrono_literals;

constexpr std::string_view TARGET = "morvane::game_screen";
constexpr auto STEP_PAUSE = 900ms;
constexpr auto DRAFT_WAIT = 250ms;

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// May be null when no settings store was set up, so the caller must check.
const morvane_kit::settings::Store* store_of(const morvane_kit::Context& context) {
    return context.globals().find<morvane_kit::settings::Store>();
}

}  // namespace

// A catch-up in progress: the positions left to show and the state it ends on.
struct GameScreen::Walk {
    std::vector<WalkItem> items;
    std::size_t next = 0;
    // Kept apart from the items, because the last state goes through settle and not just onto the
    // table.
    types::GameState newest;
};

// Opens the table, connects it and starts the first load. A service that is not given falls back
// to the kit's own timers or clocks.
GameScreen::GameScreen(Client client, const protocol::Protocol& protocol, std::string game_id, std::string me,
                       std::set<std::string> online, std::optional<morvane_api::live::Typist> typist,
                       morvane_kit::Context& context, Services services, QObject* parent)
    : morvane_kit::ViewModel(parent),
      context_(context),
      timers_(services.timers ? *services.timers : morvane_kit::qt_timers()),
      clock_(services.clock ? *services.clock : morvane_kit::steady_clock()),
      wall_(services.wall ? *services.wall : morvane_kit::wall_clock()),
      protocol_(protocol),
      client_(std::move(client)),
      game_id_(std::move(game_id)),
      own_id_(std::move(me)),
      table_(protocol.open(context)),
      online_(std::move(online)),
      opened_name_(protocol.name),
      chat_(client_, chat::ChatPlace::game(game_id_), own_id_, &context_, clock_, timers_),
      typist_(std::move(typist)),
      bridge_(*table_, QUrl(qtext(std::string(protocol.qml)))) {
    block_layer_.follow(context_);
    // The subscriptions come before the first load, so that a table change caused by showing a
    // position is already heard.
    played_sub_ = table_->on_played(this, [this](const protocol::Played& played) { send(played); });
    changed_sub_ = table_->on_change(this, [this] { table_changed(); });
    draft_sub_ = table_->on_draft(this, [this](const protocol::Draft& draft) { check(draft.value); });
    // The remembered panel is restored before the chat starts, since mark_read depends on which
    // panel is open.
    if (const auto* store = store_of(context_)) {
        panel_ = panel_from(store->device("side_panel"));
        panel_width_ = panel_width_from(store->device("side_panel_width"));
    }
    start_chat();
    bridge_.refresh();
    // The seat cards draw faces; a window that shows this screen needs their types.
    morvane::ui::register_qml_types();
    fetch();
    fetch_reported();
}

GameScreen::~GameScreen() = default;

// ---------------------------------------------------------------- loading

shell::TaskContext* GameScreen::start_fetch() {
    // The caption belongs to a catch-up in the same task slot, which a new load replaces.
    step_label_.reset();
    return fetch_task_.start();
}

// Stops a load or catch-up in progress. send and claim call it, because a state requested before
// the action could otherwise replace the one loaded after it.
void GameScreen::drop_fetch() {
    step_label_.reset();
    fetch_task_.clear();
}

void GameScreen::fetch() {
    // Remembers which step was known when the load began. settle compares it with latest_sequence_
    // to see whether a hint came in later.
    fetched_sequence_ = latest_sequence_;
    auto* task = start_fetch();
    client_.game_state(game_id_).then(task, [this, task](Result<types::GameState> loaded) {
        if (!fetch_task_.finish(task)) return;
        step_label_.reset();
        apply(std::move(loaded));
    });
}

void GameScreen::retry() {
    error_.reset();
    // Drops a retry still waiting on its timer, as this load takes its place.
    retry_task_.clear();
    fetch();
    notify();
}

// Plans another try for the first load. The task owns the timer, so clearing or restarting
// retry_task_ also cancels it.
void GameScreen::retry_later(std::chrono::seconds delay) {
    auto* task = retry_task_.start();
    task->keep(std::make_unique<morvane_kit::Timer>(timers_.once(delay, [this] {
        // The state may have arrived by another way during the wait, or a load may already be
        // running.
        if (!state_ && !fetch_task_.running()) fetch();
    })));
}

// Ignores a position the table cannot read; settle makes its own call to show and reports the
// failure.
void GameScreen::show_position(const types::GameState& state) {
    (void)table_->show(protocol::position(state, own_id_));
}

// Takes a loaded state, or the failure to load one. An error leaves the held state in place, and a
// good state ends the retries and goes on to fetch_steps or settle.
void GameScreen::apply(Result<types::GameState> loaded) {
    if (!loaded) {
        // Only a screen without a state retries on its own; with one, the player keeps the old
        // position and sees the error.
        if (!state_) {
            const auto delay = retry_delay(load_attempts_);
            // The count stops at its maximum, since wrapping to 0 would start the delays over.
            if (load_attempts_ < std::numeric_limits<std::uint32_t>::max()) ++load_attempts_;
            retry_later(delay);
        }
        error_ = qtext(errors::text(loaded.error()));
        // Puts back a position the table may have moved on from locally.
        if (state_ && !state_->invitation) show_position(*state_);
        notify();
        return;
    }
    load_attempts_ = 0;
    retry_task_.clear();
    types::GameState next = std::move(*loaded);
    // Walks through the moves when more than one step was missed. With sequence 5 held, 6 settles
    // directly and 7 walks. A first load walks too, but an invitation, an open replay, motion
    // switched off or a game that cannot be replayed settles at once.
    const bool walk = protocol_.replayable && !replaying_ && !next.invitation && morvane_kit::settings::moving(context_) &&
                      (!state_ || next.sequence > state_->sequence + 1);
    if (walk) return fetch_steps(std::move(next));
    settle(std::move(next));
}

void GameScreen::take_staged() {
    // The exchange empties staged_, so one text is staged at most once.
    if (auto text = std::exchange(staged_, std::nullopt)) table_->stage(*text);
}

// Turns a requested action into the open question if the table offers it now. A request that is
// not offered also closes the question already open. A question left from before is checked again,
// because a new position may no longer offer its action.
void GameScreen::take_asked() {
    const auto actions = table_->actions();
    const auto offered = [&](std::string_view key) {
        return std::any_of(actions.begin(), actions.end(), [&](const auto& a) { return a.name == key; });
    };
    if (auto wanted = std::exchange(pending_action_, std::nullopt))
        asking_ = offered(*wanted) ? std::optional(*wanted) : std::nullopt;
    if (asking_ && !(offered(*asking_) && table_->ask(*asking_))) asking_.reset();
}

// Keeps the move until a position is shown, and stages it at once if one already is. A second move
// given during the wait replaces the first.
void GameScreen::stage_when_settled(std::string move) {
    staged_ = std::move(move);
    if (position_shown_) take_staged();
    notify();
}

// Works like stage_when_settled, but for an action's question.
void GameScreen::ask_when_shown(std::string action) {
    pending_action_ = std::move(action);
    if (position_shown_) take_asked();
    notify();
}

// Makes a state the current one. The table is updated first, then the flags that compare the old
// state with the new, then state_ itself, and last the requests that read it.
void GameScreen::settle(types::GameState next) {
    // A draft watched from another seat belongs to the position being replaced.
    table_->watch(std::nullopt, std::nullopt);
    bool read = true;
    if (!next.invitation) {
        // An invitation has no position to show, so the table is skipped for it.
        const auto shown = table_->show(protocol::position(next, own_id_));
        if (!shown) {
            read = false;
            log::write({log::Level::error, TARGET, "state not read",
                        {{"game_id", game_id_}, {"game_type", std::string(protocol_.name)},
                         {"error", shown.error().toStdString()}},
                        __FILE__});
            error_ = shown.error();
        }
    }
    if (read) {
        position_shown_ = true;
        // A move can be staged only on a position the table has read.
        take_staged();
    }
    // Comes after show, because the actions offered depend on the position.
    take_asked();

    const bool won = std::find(next.winners.begin(), next.winners.end(), own_id_) != next.winners.end();
    // Celebrates only a win that happened while the screen was open; a game already over at its
    // first load does not count. last_settled_ is compared and not state_, because a catch-up
    // writes its steps into state_ along the way.
    if (last_settled_ && !last_settled_->is_game_over && next.is_game_over && won &&
        morvane_kit::settings::moving(context_))
        celebration_ = clock_.now();

    // The touched mark lasts while the player stays on turn, and ends with the turn, the game or
    // the start of a replay.
    if (replaying_ || next.is_game_over || next.invitation) touched_ = false;
    else touched_ = touched_ && next.is_on_turn(own_id_);

    // An open chat panel would have nothing to show for players without a chat.
    if (!types::has_chat(next.players) && panel_ == Panel::Chat) panel_ = Panel::None;

    // Must be set before the next two calls, as both read state_.
    state_ = next;
    chat_names();
    fetch_chat();
    last_settled_ = next;
    // Suppose a load began at 7 and a hint then announced 8. A loaded 7 is below 8 and the load
    // began before the hint, so one more load starts. If that also brings 7, latest_sequence_
    // falls back to 7, and the loading does not repeat forever.
    const std::uint64_t n = next.sequence;
    if (next.scores.contains(own_id_)) fetch_total(next);
    // A state settled again with the same sequence has the same moves, so the log is not loaded
    // twice.
    if (protocol_.replayable && log_sequence_ != n) {
        log_sequence_ = n;
        fetch_log();
    }
    // A newer step was announced after the load started: load once more.
    if (n < latest_sequence_ && fetched_sequence_ < latest_sequence_) fetch();
    else latest_sequence_ = n;
    bridge_.refresh();
    notify();
}

// Reacts to a hint that the game moved on. During a load or a send it only notes the number, and
// settle then decides whether to load again.
void GameScreen::version_check(const morvane_api::live::Hint::Game& hint) {
    if (hint.game_id != game_id_) return;
    // Taking the larger value keeps a late, older hint from lowering the number.
    latest_sequence_ = std::max(latest_sequence_, hint.sequence);
    if (fetch_task_.running() || send_task_.running()) return;
    if (!state_ || state_->sequence < latest_sequence_) fetch();
}

// Shows another player's draft on the table. Hints for other games, from the player's own id or
// from someone without a seat are ignored.
void GameScreen::watch_draft(const morvane_api::live::Hint::Draft& hint) {
    if (hint.game_id != game_id_ || !state_) return;
    const auto seat = protocol::seat_of(state_->players, hint.player_id);
    if (!seat || hint.player_id == own_id_) return;
    table_->watch(*seat, hint.draft);
}

// ---------------------------------------------------------------- catch-up

void GameScreen::fetch_steps(types::GameState newest) {
    // Taken before the walk, which overwrites state_ with each step; empty on the first load.
    const std::optional<std::uint64_t> seen = state_ ? std::optional(state_->sequence) : std::nullopt;
    auto* task = start_fetch();
    client_.replay(game_id_).then(task, [this, task, seen, newest = std::move(newest)](
                                            Result<types::Replay> replay) mutable {
        // Checks the task without finishing it, because the walk goes on in the same slot and
        // fetch_task_ must still count as running.
        if (fetch_task_.context() != task) return;
        auto walk = std::make_shared<Walk>();
        // Without the replay there are no items, so walk_on goes straight to the newest state.
        if (!replay) {
            warn("moves to catch up on not read", replay.error());
        } else {
            walk->items = walked(*replay, moves_log::catch_up(replay->steps, own_id_, seen, newest.sequence), newest);
        }
        // Moved only now, since building the items above still reads it.
        walk->newest = std::move(newest);
        walk_on(task, std::move(walk));
    });
}

// Shows the remaining positions, pausing after those with a caption. For captions none, A, B, the
// first two positions appear in one pass, B follows after 900 ms, and the newest state settles 900
// ms later.
void GameScreen::walk_on(shell::TaskContext* task, std::shared_ptr<Walk> walk) {
    while (walk->next < walk->items.size()) {
        auto& item = walk->items[walk->next++];
        step_label_ = item.caption;
        show_position(item.state);
        state_ = item.state;
        position_shown_ = true;
        bridge_.refresh();
        notify();
        if (item.caption) {
            // The task holds the timer, so a new load or drop_fetch ends the walk between two
            // steps.
            task->keep(std::make_unique<morvane_kit::Timer>(
                timers_.once(STEP_PAUSE, [this, task, walk] { walk_on(task, walk); })));
            return;
        }
    }
    // The slot is freed before settle, which may start another load in it.
    if (!fetch_task_.finish(task)) return;
    step_label_.reset();
    settle(std::move(walk->newest));
}

// ---------------------------------------------------------------- moves log and total

void GameScreen::fetch_total(const types::GameState& state) {
    auto* task = total_task_.start();
    // A daily puzzle's total is asked for with empty options and the daily flag, other games with
    // their own options.
    const bool daily = state.daily_day.has_value();
    const morvane_api::json::Json options = daily ? morvane_api::json::Json::object() : state.options;
    client_.post<types::RunningTotal>("/running-total", types::ScoreRequest{state.game_type, std::cref(options), daily})
        .then(task, [this, task](Result<types::RunningTotal> total) {
            if (!total_task_.finish(task)) return;
            // On a failure the total shown before stays, and no error is displayed.
            if (total) running_total_ = std::move(*total);
            notify();
        });
}

// Loads the replay and rebuilds the moves log from its recent steps. A failure goes to the log
// file and leaves the old rows in place.
void GameScreen::fetch_log() {
    auto* task = log_task_.start();
    client_.replay(game_id_).then(task, [this, task](Result<types::Replay> replay) {
        if (log_task_.context() != task) return;
        // This pass may itself return an error, so the check below covers both the request and the
        // pass.
        if (replay) replay = deleted::in_replay(std::move(*replay));
        if (!replay) {
            warn("moves log not read", replay.error());
            notify();
            return;
        }
        // The window is half-open: steps from first up to, but not including, end.
        const auto window = moves_log::window(replay->steps, own_id_);
        std::vector<protocol::Past> pasts;
        for (std::size_t i = window.first; i < window.end; ++i)
            pasts.push_back(protocol::past(replay->steps[i], replay->players, own_id_, false));
        table_->recent(pasts);
        auto rows = table_->turns(pasts);
        // Counts the turns left out, before they are cut. The comparison guards the unsigned
        // subtraction: with a limit of 10, 12 rows give 2 and 8 rows give 0.
        log_skipped_ = rows.size() > protocol::KEPT_TURNS ? rows.size() - protocol::KEPT_TURNS : 0;
        rows = protocol::kept_turns(std::move(rows));
        // An open log closes when its rows change; the same rows loaded again leave it open.
        if (rows != turns_) log_open_ = false;
        turns_ = std::move(rows);
        log_first_step_ = window.first;
        notify();
    });
}

void GameScreen::fetch_reported() {
    // Detached: it is kept in no slot, and only its continuation goes with the screen.
    client_.reported_in(game_id_).then(this, [this](Result<types::ReportedInGame> answer) {
        // These marks are an extra, so a failure passes without a message.
        if (!answer) return;
        reported_.insert(answer->reported.begin(), answer->reported.end());
        notify();
    });
}

// ---------------------------------------------------------------- moves, drafts, claims

void GameScreen::send(protocol::Played played) {
    // A load from before the move would put back the position without it.
    drop_fetch();
    fetched_sequence_ = latest_sequence_;
    // Raising the number makes a verdict on an earlier draft count as outdated, and clearing the
    // task cancels a check still waiting.
    ++draft_generation_;
    check_task_.clear();
    auto* task = send_task_.start();
    Client client = client_;
    const std::string id = game_id_;
    const std::string type = move_type(played.value);
    client.post<morvane_api::json::Json>("/move", types::MoveRequest<>{id, type, std::cref(played.value)})
        .then(task, [this, task, client, id, automatic = played.automatic](Result<morvane_api::json::Json> posted) mutable {
            // The state is loaded whether or not the move was accepted, so a refused move is also
            // replaced by the real position. Both requests share one task, which keeps send_task_
            // running until the end.
            client.game_state(id).then(task, [this, task, automatic, posted = std::move(posted)](
                                                 Result<types::GameState> loaded) mutable {
                if (!send_task_.finish(task)) return;
                // Set before apply, which puts its own error in place if the load failed too.
                if (posted || quiet_refusal(posted.error(), automatic)) error_.reset();
                else error_ = qtext(errors::text(posted.error()));
                apply(std::move(loaded));
            });
        });
}

// Waits for a pause before asking whether a draft is allowed. Each new draft restarts the task and
// with it the 250 ms timer: drafts at 0 and 100 ms lead to one request, at 350 ms.
void GameScreen::check(protocol::Json draft) {
    const std::uint64_t generation = ++draft_generation_;
    auto* task = check_task_.start();
    Client client = client_;
    task->keep(std::make_unique<morvane_kit::Timer>(
        timers_.once(DRAFT_WAIT, [this, task, client, id = game_id_, draft = std::move(draft), generation] {
            client.check_move(id, move_type(draft), draft)
                .then(task, [this, task, draft, generation](Result<std::optional<types::Refusal>> verdict) {
                    // A newer draft or a sent move has raised the number since, so this answer
                    // would describe a draft that is gone.
                    if (!verdict || draft_generation_ != generation) return;
                    if (!check_task_.finish(task)) return;
                    // Stays empty when the move is allowed: the outer result says whether the
                    // check worked, the inner optional holds the refusal.
                    std::optional<protocol::Refusal> refused;
                    if (*verdict) refused = protocol::refusal(**verdict);
                    table_->checked(protocol::Checked{draft, std::move(refused)});
                });
        })));
}

void GameScreen::ask_claim() {
    asking_claim_ = true;
    notify();
}

void GameScreen::keep_waiting() {
    asking_claim_ = false;
    notify();
}

// Closes the question first, then claims; ask_claim and keep_waiting merely open and close it.
void GameScreen::confirm_claim() {
    asking_claim_ = false;
    claim();
    notify();
}

// Follows the pattern of send: drop the running load, act, then load the state whatever the answer
// was.
void GameScreen::claim() {
    drop_fetch();
    fetched_sequence_ = latest_sequence_;
    auto* task = send_task_.start();
    Client client = client_;
    const std::string id = game_id_;
    client.act<types::Game>(id, "claim").then(task, [this, task, client, id](Result<types::Game> claimed) mutable {
        client.game_state(id).then(task, [this, task, claimed = std::move(claimed)](Result<types::GameState> loaded) mutable {
            // Finished before apply, so that a load started from there does not meet a send still
            // marked as running.
            if (!send_task_.finish(task)) return;
            if (claimed) error_.reset();
            else error_ = qtext(errors::text(claimed.error()));
            apply(std::move(loaded));
        });
    });
}

// Passes the table's shared draft on to the announcer, with null for a missing typist or draft,
// and keeps a copy for the screen.
void GameScreen::table_changed() {
    const auto shared = table_->shared();
    announcer_.on_change(typist_ ? &*typist_ : nullptr, game_id_, shared ? &*shared : nullptr);
    shared_ = shared;
    bridge_.refresh();
    notify();
}

// ---------------------------------------------------------------- the action bar

void GameScreen::clicked(const Press& press) {
    // A press during the player's turn marks the game as touched; settle takes the mark away.
    // Replays, finished games and invitations do not set it.
    if (!replaying_ && state_ && !state_->is_game_over && !state_->invitation) {
        const bool now = touched_ || state_->is_on_turn(own_id_);
        // The exchange returns the old value, so the view is told only when the mark changes.
        if (std::exchange(touched_, now) != now) notify();
    }
    // An action closes the open question before it runs, a prompt replaces the question with its
    // own, and the remaining presses just close it.
    if (const auto* run = std::get_if<Press::Run>(&press.kind)) {
        asking_.reset();
        table_->act(run->action);
    } else if (const auto* prompt = std::get_if<Press::Prompt>(&press.kind)) {
        asking_ = std::string(prompt->action);
        notify();
    } else {
        asking_.reset();
        notify();
    }
}

void GameScreen::open_moves(double anchor_width) {
    // One menu at a time, and none over a replay, where the moves on offer are not the ones shown.
    if (moves_menu_ || replaying_) return;
    const auto choices = table_->described_moves();
    if (choices.empty()) return;
    namespace dropdown = morvane_kit::dropdown;
    dropdown::Menu menu = dropdown::Menu{}.search(texts::qtranslate("moves.find")).width(300);
    // The menu's callbacks check this pointer, which turns null when the screen is destroyed.
    const QPointer<GameScreen> self(this);
    for (const auto& choice : choices) {
        dropdown::Row row(choice.label);
        if (choice.detail) row = std::move(row).detail(*choice.detail);
        row = std::move(row)
                  .on_light([self, choice](bool lit, morvane_kit::Context&) {
                      // Passing null when a row loses the light takes its move off the board
                      // again.
                      if (self) self->table_->light(lit ? &choice : nullptr);
                  })
                  .on_choose([self, choice](morvane_kit::Context&) {
                      if (self) self->table_->play_choice(choice);
                  });
        menu = std::move(menu).row(std::move(row));
    }
    moves_menu_ = std::make_unique<dropdown::Dropdown>(std::move(menu), context_, static_cast<float>(anchor_width));
    // The first move is current from the start, so that Enter plays it and the board
    // shows it without an arrow first.
    moves_menu_->light(0);
    // Dropped after the dismissing update, never inside the menu's own call.
    moves_dismissed_ = morvane_kit::Subscription(connect(
        moves_menu_.get(), &dropdown::Dropdown::dismissed, this,
        [this] {
            moves_dismissed_.reset();
            // Releasing empties moves_menu_ at once, so the next press can open a new menu, while
            // Qt deletes the old object later.
            if (auto* menu = moves_menu_.release()) menu->deleteLater();
            notify();
        },
        Qt::QueuedConnection));
    notify();
}

// ---------------------------------------------------------------- filled in by the shell

void GameScreen::set_opened_name(std::string name) {
    opened_name_ = std::move(name);
    notify();
}
void GameScreen::set_rules(std::optional<QString> rules) {
    // Keeps the rules in three forms: the source, the HTML view and the plain text taken from that
    // HTML. They are set together so that they cannot differ.
    rules_ = std::move(rules);
    rules_shown_ = rules_ ? rules::view(rules_->toStdString()) : QString();
    rules_plain_ = QTextDocumentFragment::fromHtml(rules_shown_).toPlainText();
    notify();
}
void GameScreen::set_house_rules(std::vector<types::StartOption> options) {
    house_rules_ = std::move(options);
    notify();
}
void GameScreen::set_game_type(std::optional<types::GameType> type) {
    game_type_ = std::move(type);
    notify();
}
void GameScreen::set_logo(std::optional<QImage> logo) {
    logo_ = std::move(logo);
    notify();
}
void GameScreen::set_strengths(std::vector<types::Strength> strengths) {
    strengths_ = std::move(strengths);
    notify();
}
void GameScreen::set_startable(bool startable) {
    startable_ = startable;
    notify();
}
void GameScreen::set_circle(friends::Circle circle) {
    circle_ = std::move(circle);
    notify();
}
void GameScreen::set_here(std::set<std::string> here) {
    here_ = std::move(here);
    notify();
}
void GameScreen::set_online(std::set<std::string> online) {
    online_ = std::move(online);
    notify();
}
void GameScreen::set_again(std::optional<invitation::Again> again) {
    // An unchanged offer causes no redraw.
    if (again == again_) return;
    again_ = std::move(again);
    notify();
}
void GameScreen::set_admin(bool admin) { admin_ = admin; }

// ---------------------------------------------------------------- events

template <class E>
void GameScreen::emit_later(void (GameScreen::*signal)(const E&), E event) {
    // Sends the signal from the event loop, after the current update has ended, so an owner that
    // closes the screen in response does not do so inside its own call. The event is stored by
    // value, and Qt drops the call if the screen is gone by then.
    QMetaObject::invokeMethod(
        this, [this, signal, event = std::move(event)] { (this->*signal)(event); }, Qt::QueuedConnection);
}

void GameScreen::scores_clicked() {
    if (!state_) return;
    OpenScores event{state_->game_type, state_->options, state_->daily_day};
    emit_later(&GameScreen::open_scores, std::move(event));
}

void GameScreen::play_again_clicked() {
    if (!state_) return;
    PlayAgain event{state_->game_type, {}, state_->options, game_id_};
    // The seats are copied in the order of the game's players.
    for (const auto& player : state_->players) event.seats.push_back(player.seat());
    emit_later(&GameScreen::play_again, std::move(event));
}

void GameScreen::again_answered(invitation::Reply reply) {
    if (!again_) return;
    // The offer is copied into the event, since set_again may replace or clear it before delivery.
    emit_later(&GameScreen::answer_again, AnswerAgain{*again_, reply});
}

void GameScreen::invitation_answered(invitation::Reply reply) {
    emit_later(&GameScreen::answer_invitation, AnswerInvitation{game_id_, reply});
}

void GameScreen::profile_chosen(const std::string& player) {
    emit_later(&GameScreen::open_profile, OpenProfile{player});
}

void GameScreen::block_confirmed(const std::string& player) {
    emit_later(&GameScreen::block_player, blocking::BlockPlayer{player});
}

void GameScreen::settings_link(OpenSettings section) {
    QMetaObject::invokeMethod(this, [this, section] { emit open_settings(section); }, Qt::QueuedConnection);
    notify();
}

// The free function of the same name picks one effect from what is open, and this method carries
// it out. The table gets its chance through `offer`, which passes it the key when called and
// returns whether it took it.
void GameScreen::escape(bool focused) {
    const auto offer = [this] { return table_->key(morvane_kit::protocol::KeyStroke{"escape"}); };
    switch (game_screen::escape(result_shown().has_value(), panel_ != Panel::None, replaying_.has_value(), focused,
                                offer)) {
    case Escape::PutResultAway:
        put_result_away();
        return;
    case Escape::TableTook:
        // The table has handled the key, so the screen adds nothing.
        return;
    case Escape::ClosePanel:
        close_panel();
        return;
    case Escape::LeaveReplay:
        leave_replay();
        return;
    case Escape::LeaveGame:
        // Queued, because the owner may destroy the screen when it hears this.
        emit_later(&GameScreen::leave_game, LeaveGame{});
        return;
    }
    notify();
}

// ---------------------------------------------------------------- for QML

QString GameScreen::caught_up() const {
    // Empty outside a catch-up, and during one for a step without a caption.
    if (!step_label_) return {};
    return texts::qtranslate("game.caught_up_move", {{"name", *step_label_}});
}

QVariantMap GameScreen::words() const {
    return {{"loading", texts::qtranslate("game.loading")}, {"tryAgain", texts::qtranslate("rules.try_again")}};
}

// Writes to the log without touching error_, for failures the player need not see.
void GameScreen::warn(std::string_view message, const Error& error) const {
    log::write({log::Level::warn, TARGET, message, {{"game_id", game_id_}, {"error", error.text()}}, __FILE__});
}

}  // namespace morvane::game_screen
