// The game screen's replay and moves log: loading the replay (with the computer
// opponent's decisions for an operator), the shown step, the playback of one step a
// second, the step controls and keys, leaving, and the log card's lines.

#include <algorithm>

#include "morvane-api/log/log.h"
#include "morvane-kit/protocol/position.h"
#include "morvane/deletion/deleted.h"
#include "morvane/game_screen/ai_decisions.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::game_screen {

namespace {

namespace log = morvane_api::log;
namespace protocol = morvane_kit::protocol;
using morvane_kit::ui::KeyedListModel;
using namespace std::chrono_literals;

// The target given with this screen's log entries.
constexpr std::string_view TARGET = "morvane::game_screen";
constexpr auto PLAY_STEP = 1s;

// A seat the AI service plays: only then has the server decisions to tell.
bool ai_seat(const std::vector<types::PlayerRef>& players) {
    // A seat without a computer entry stops at the first test, so ai_opponent is read only where
    // it exists. One such seat is enough.
    return std::any_of(players.begin(), players.end(),
                       [](const types::PlayerRef& p) { return p.computer && p.computer->ai_opponent; });
}

}  // namespace

// ---------------------------------------------------------------- loading

void GameScreen::start_replay(bool from_start) {
    start_replay_at(from_start ? replay::from_start() : replay::latest());
}

// Loads in one request or two under a single task: the replay, then the decisions if they are
// wanted. Until replay_loaded succeeds, a replay already on screen stays as it is, so a failed
// load does not close it.
void GameScreen::start_replay_at(replay::Pick pick) {
    replay_failure_.reset();
    auto* task = replay_task_.start();
    // The callbacks take copies, since the second request is made inside the first one's answer.
    Client client = client_;
    const std::string id = game_id_;
    const bool admin = admin_;
    client.replay(id).then(task, [this, task, client, id, admin, pick = std::move(pick)](
                                     Result<types::Replay> loaded) mutable {
        // An answer whose task has been replaced by a newer start is dropped. The task is only
        // compared here, not finished, because the decisions request may still have to run under
        // it.
        if (replay_task_.context() != task) return;
        if (loaded) loaded = deleted::in_replay(std::move(*loaded));
        // A failed load, a viewer who is not an operator and a game without an AI seat end here,
        // with no decisions.
        if (!loaded || !admin || !ai_seat(loaded->players)) {
            if (replay_task_.finish(task)) replay_loaded(std::move(loaded), std::nullopt, pick);
            return;
        }
        client.admin_game_ai_opponent_decisions(id).then(
            task, [this, task, loaded = std::move(loaded),
                   pick = std::move(pick)](Result<std::vector<types::AIOpponentDecision>> decisions) mutable {
                if (!replay_task_.finish(task)) return;
                // A failed decisions request is logged and leaves this empty; the replay still
                // opens without them.
                std::optional<std::vector<types::AIOpponentDecision>> kept;
                if (decisions) kept = std::move(*decisions);
                else warn("the AI opponent's decisions not read", decisions.error());
                replay_loaded(std::move(loaded), std::move(kept), pick);
            });
    });
}

void GameScreen::replay_loaded(Result<types::Replay> loaded,
                               std::optional<std::vector<types::AIOpponentDecision>> decisions,
                               const replay::Pick& pick) {
    // An empty replay is treated as a failure, because replay::opening may be asked only for at
    // least one step.
    if (!loaded || loaded->steps.empty()) {
        // Both get the same text. show_step can overwrite error_, while replay_failure_ keeps the
        // load's own message until the next start_replay_at clears it.
        error_ = replay_failure_ =
            loaded ? texts::qtranslate("replay.empty") : QString::fromStdString(errors::text(loaded.error()));
        notify();
        return;
    }
    error_.reset();
    if (panel_ == Panel::Chat) panel_ = Panel::None;
    // The size has to be read before the steps are moved out of loaded below. A pick of at_most(5)
    // on 3 steps opens at index 2.
    const std::size_t at = replay::opening(pick, loaded->steps.size());
    replaying_.reset();  // with its playback
    auto& r = replaying_.emplace();
    r.steps = std::move(loaded->steps);
    r.players = std::move(loaded->players);
    r.decisions = std::move(decisions);
    r.at = at;
    // The opening step is placed without animation, whatever an earlier replay was showing.
    show_step(false);
    notify();
}

// ---------------------------------------------------------------- the shown step

void GameScreen::show_step(bool animate) {
    // Callers set at first, then call this to put that step on the table. An index outside the
    // steps returns without a redraw.
    if (!replaying_ || replaying_->at >= replaying_->steps.size()) return;
    const auto& r = *replaying_;
    const auto shown = table_->replay(protocol::past(r.steps[r.at], r.players, own_id_, animate));
    // A refused step is logged and its message shown, but at stays on it, so the controls can
    // still move on from there.
    if (!shown) {
        log::write({log::Level::error, TARGET, "replay step not read",
                    {{"game_id", game_id_}, {"game_type", std::string(protocol_.name)},
                     {"error", shown.error().toStdString()}},
                    __FILE__});
        error_ = shown.error();
    }
    // Runs after a refused step too: at has already changed, so the counter and caption must be
    // drawn again.
    bridge_.refresh();
    notify();
}

// Takes a target already brought into range by replay::moved or replay::gone. Playback is stopped
// first, or the next tick would carry on from the step just chosen.
void GameScreen::go_to(replay::Moved moved) {
    if (!replaying_) return;
    replaying_->playing.clear();
    replaying_->at = moved.at;
    show_step(moved.animate);
}

void GameScreen::toggle_play() {
    if (!replaying_) return;
    if (replaying_->playing.running()) {
        replaying_->playing.clear();
    } else {
        // The task holds the timer, so clearing playing, or dropping replaying_ as a whole, is
        // what ends the ticks.
        auto* task = replaying_->playing.start();
        task->keep(std::make_unique<morvane_kit::Timer>(timers_.every(PLAY_STEP, [this] { play_tick(); })));
    }
    notify();
}

void GameScreen::play_tick() {
    if (!replaying_) return;
    auto& r = *replaying_;
    // With 3 steps the ticks move at from 0 to 1 to 2; the next one finds 2 + 1 < 3 false and ends
    // playback. The card therefore still counts as playing for one tick after reaching the last
    // step.
    if (r.at + 1 < r.steps.size()) {
        ++r.at;
        show_step(true);
        return;
    }
    // The last step: playback ends there and shows it once more.
    r.playing.clear();
    show_step(false);
}

// The four step ids go through go_to and so stop playback; replay-play leaves the step where it
// is. An unknown id does nothing.
void GameScreen::replay_press(const QString& id) {
    if (!replaying_) return;
    const std::size_t at = replaying_->at;
    const std::size_t n = replaying_->steps.size();
    if (id == "replay-first") go_to(replay::moved(replay::Control::First, at, n));
    else if (id == "replay-back") go_to(replay::moved(replay::Control::Back, at, n));
    else if (id == "replay-forward") go_to(replay::moved(replay::Control::Forward, at, n));
    else if (id == "replay-last") go_to(replay::moved(replay::Control::Last, at, n));
    else if (id == "replay-play") toggle_play();
    else if (id == "replay-leave") leave_replay();
}

// Drops the replay before anything is redrawn, so the log and the banner see no replay again. The
// table leaves its replay first and is then given the live position; without a state, or for an
// invitation, there is none to give.
void GameScreen::leave_replay() {
    replaying_.reset();
    asking_.reset();
    (void)table_->replay(std::nullopt);
    if (state_ && !state_->invitation) (void)table_->show(protocol::position(*state_, own_id_));
    bridge_.refresh();
    notify();
}

// Null without a replay, when no decisions were kept, or when the index lies outside the steps.
const types::AIOpponentDecision* GameScreen::shown_decision() const {
    if (!replaying_ || !replaying_->decisions || replaying_->at >= replaying_->steps.size()) return nullptr;
    return ai_decisions::decision_at(*replaying_->decisions, replaying_->steps[replaying_->at]);
}

// ---------------------------------------------------------------- the log card

log_card::Card GameScreen::log_shown() const {
    return log_card::card(turns_, log_expanded_, selected_turn(), log_skipped_);
}

void GameScreen::log_turn(int turn) {
    // The sign is tested before the casts, which would turn -1 into a huge index. A turn without
    // lines has nothing to open.
    if (turn < 0 || std::size_t(turn) >= turns_.size() || turns_[std::size_t(turn)].lines.empty()) return;
    const auto next = log_card::toggled(selected_turn(), std::size_t(turn));
    log_open_ = next.has_value();
    // On closing, log_open_row_ keeps its old value; log_open_ alone records that no row is open.
    if (next) log_open_row_ = *next;
    notify();
}

void GameScreen::log_fold() {
    // Up to FOLDED turns there is nothing to fold, so the press is ignored.
    if (turns_.size() <= log_card::FOLDED) return;
    log_expanded_ = !log_expanded_;
    notify();
}

// The replay's length is unknown until it loads, so the wanted step travels as a pick and is
// settled in replay_loaded.
void GameScreen::log_more() { start_replay_at(replay::at_most(log_first_step_)); }

void GameScreen::rebuild_log() {
    std::vector<KeyedListModel::Item> items;
    // During a replay the list is emptied, in step with log_map, which hides the card then.
    if (!replaying_) {
        const auto card = log_shown();
        for (const auto& line : card.lines) {
            const auto& turn = turns_[line.turn];
            // Stays invalid when the turn has no seat, the table gives no mark, or the mark's kind
            // is None.
            QVariant mark;
            if (turn.seat)
                if (auto look = table_->player_mark(*turn.seat); look && look->kind != morvane_kit::MarkLook::Kind::None)
                    mark = QVariant::fromValue(*look);
            const QString key = QStringLiteral("log-turn-%1").arg(line.turn);
            items.push_back({key,
                             {{"id", key},
                              {"kind", "turn"},
                              {"turn", int(line.turn)},
                              {"text", turn.summary},
                              {"opacity", line.opacity},
                              {"opens", line.opens},
                              {"open", line.open},
                              {"mark", mark},
                              {"fold", line.fold ? card.fold : QString()}}});
            // Moves follow directly under their open turn: turn 3 with two lines gives log-turn-3,
            // log-move-3-0 and log-move-3-1.
            if (!line.open) continue;
            for (std::size_t j = 0; j < turn.lines.size(); ++j) {
                const QString move = QStringLiteral("log-move-%1-%2").arg(line.turn).arg(j);
                items.push_back({move, {{"id", move}, {"kind", "move"}, {"text", turn.lines[j]}}});
            }
        }
        if (!card.more.isEmpty())
            items.push_back({QStringLiteral("log-more"), {{"id", "log-more"}, {"kind", "more"}, {"text", card.more}}});
    }
    log_lines_.set(std::move(items));
}

QVariantMap GameScreen::log_map() const {
    return {{"shown", !replaying_ && !turns_.empty()}, {"title", texts::qtranslate("moves.button")}};
}

QVariantMap GameScreen::replay_map() const {
    if (!replaying_) return {};
    const auto& r = *replaying_;
    const bool playing = r.playing.running();
    QString caption;
    // The starting position has no move to describe, so the table's own start caption is used, or
    // the general words when it has none.
    if (replay::at_start(r.steps, r.at)) caption = table_->start_caption().value_or(texts::qtranslate("replay.start"));
    else caption = table_->caption();
    return {{"title", texts::qtranslate("replay.title")},
            {"counter", replay::counter(r.steps, r.at)},
            {"caption", caption},
            {"playing", playing},
            {"play", playing ? QStringLiteral("\u2016") : QStringLiteral("\u25b6")},
            {"leave", replay::leave_label(state_ ? &*state_ : nullptr)}};
}

QVariant GameScreen::decision_map() const {
    // Invalid while the layout does not show the panel. Once shown, the panel is built even for a
    // null decision.
    if (!sizes_.decision_shown) return {};
    return ai_decisions::to_map(ai_decisions::panel(shown_decision()));
}

}  // namespace morvane::game_screen
