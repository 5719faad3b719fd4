// The shell's game lists: loading the player's games, the open games and the game
// types, applying what arrives, and what the pages derive from the lists.

#include <algorithm>

#include "morvane-api/log/logging.h"
#include "morvane-kit/settings/store.h"
#include "morvane/dashboard/same.h"
#include "morvane/deletion/deleted.h"
#include "morvane/shell/shell.h"
#include "morvane/stars/stars.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"
#include "morvane/update/whats_new.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
namespace json = morvane_api::json;
using morvane_api::client::Result;
using namespace std::chrono_literals;

constexpr std::string_view target = "morvane::shell";
// open_total is taken from the answer's own count and not from the rows, so it can exceed this
// limit.
constexpr std::size_t open_page_limit = 50;
// Reloads for hints the server has not caught up with: this many in a row, the first
// after a second, each wait twice the one before.
constexpr std::uint32_t hint_reload_limit = 5;

// Fills each part of a GamesLoad until its answer arrives, so that a part never filled reads as a
// failure and not as an empty list.
Error cancelled() { return Error(Error::Cancelled{}); }

// Reads back what name_of writes into the saved filter, so the two must keep the same words. A
// name it does not know gives nullopt, which restore_home_filter takes as no list chosen.
std::optional<ListFilter> list_of(std::string_view name) {
    static constexpr std::pair<std::string_view, ListFilter> names[] = {{"turn", ListFilter::Turn},
                                                                        {"waiting", ListFilter::Waiting},
                                                                        {"open", ListFilter::Open},
                                                                        {"alone", ListFilter::Alone},
                                                                        {"finished", ListFilter::Finished}};
    for (const auto& [n, list] : names)
        if (n == name) return list;
    return std::nullopt;
}

std::string_view name_of(ListFilter list) {
    switch (list) {
    case ListFilter::Turn: return "turn";
    case ListFilter::Waiting: return "waiting";
    case ListFilter::Open: return "open";
    case ListFilter::Alone: return "alone";
    case ListFilter::Finished: break;
    }
    return "finished";
}

// A missing member, a null and a value of another type all give nullopt. save_filters writes null
// for a filter that is not set, so it comes back as not set.
std::optional<std::string> text_member(const nlohmann::ordered_json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A list of games as the shell keeps it: read, the deleted players named, newest
// first, all on the network thread, so that the UI thread only takes it.
morvane_api::client::Call<Result<std::vector<types::Game>>> game_list(const Client& c, std::string_view path) {
    auto read = morvane_api::client::envelope_decoder<types::GameMap>();
    morvane_api::client::Decoder<std::vector<types::Game>> shaped{
        read.wants_body,
        [decode = std::move(read.decode), shown = deleted::name()](morvane_api::http::Response&& response) mutable
            -> Result<std::vector<types::Game>> {
            auto map = decode(std::move(response));
            if (!map) return std::unexpected(std::move(map.error()));
            // An envelope without a map counts as no games, not as an error; only a failed decode
            // is passed on as one.
            auto list = types::games_of(deleted::in_games(*map ? std::move(**map) : types::GameMap{}, shown));
            sort_newest_first(list);
            return list;
        }};
    return c.exchange<std::vector<types::Game>>(morvane_api::http::RequestBuilder::get(c.base() + std::string(path)),
                                                std::move(shaped));
}

}  // namespace

// The answers of one run of load_games, gathered so that games_loaded can apply them in one go.
// player_id is the account the run was started for, which games_loaded compares with the one
// signed in when the answers land.
struct Shell::GamesLoad {
    std::string player_id;
    Result<std::vector<types::Game>> active = std::unexpected(cancelled());
    Result<std::vector<types::Game>> finished = std::unexpected(cancelled());
    Result<std::vector<types::WaitingGame>> waiting = std::unexpected(cancelled());
    Result<json::TextMap<types::GameType>> catalogue = std::unexpected(cancelled());
};

// Sends four requests one after another, each from the callback of the one before. An error does
// not break the chain: it is stored like a value, and games_loaded decides what each failure
// means.
void Shell::load_games() {
    auto& s = session_;
    if (!s.own_player) return;
    // A load started elsewhere replaces a hint reload still waiting and begins a new
    // series of them.
    s.hint_timer = {};
    s.hint_reloads = 0;
    TaskContext* task = s.games_task.start();
    auto load = std::make_shared<GamesLoad>();
    load->player_id = s.own_player->id;
    const Client c = client_;
    using List = Result<std::vector<types::Game>>;
    game_list(c, "/games/active").then(task, [=, this](List active) mutable {
        load->active = std::move(active);
        game_list(c, "/games/completed").then(task, [=, this](List finished) mutable {
            load->finished = std::move(finished);
            c.get<std::vector<types::WaitingGame>>("/open-games/mine")
                .then(task, [=, this](Result<std::vector<types::WaitingGame>> waiting) mutable {
                    load->waiting = std::move(waiting);
                    c.game_types().then(task, [=, this](Result<json::TextMap<types::GameType>> catalogue) mutable {
                        load->catalogue = std::move(catalogue);
                        // Nothing is applied unless finish accepts this task, so the answers of a
                        // run it turns down are dropped whole.
                        if (!session_.games_task.finish(task)) return;
                        games_loaded(std::move(*load));
                        reload_owed(session_.games_task, &Shell::load_games);
                    });
                });
        });
    });
    // Nothing shows that a load has begun: the views hear of it once it lands.
}

// Applies one finished load in a fixed order: active, finished and waiting games, then the
// catalogue. Later steps read what earlier ones stored, and after each step that can call
// fail_load the account is checked again.
void Shell::games_loaded(GamesLoad load) {
    auto& s = session_;
    // A load started for another account never lands; nor does the rest of one whose
    // failure signed the player out.
    const auto elsewhere = [&] { return !s.own_player || s.own_player->id != load.player_id; };
    if (elsewhere()) return;
    const std::string me = load.player_id;
    // Cleared before the answers are applied, because it is read further down to decide whether
    // this load failed.
    s.load_failure.reset();

    // A list as it was is kept, so that the views see that nothing changed.
    const auto take = [&](Result<std::vector<types::Game>>& answer, std::vector<types::Game>& into) {
        if (!answer) {
            fail_load(answer.error());
            return;
        }
        if (dashboard::same(*answer, into)) return;
        into = std::move(*answer);
        ++s.games_revision;
    };
    take(load.active, s.games);
    if (elsewhere()) return notify();
    take(load.finished, s.other_games);
    if (elsewhere()) return notify();

    if (load.waiting) {
        auto& fresh = *load.waiting;
        // A game that was waiting, is gone from the fresh list and now stands among the active
        // games has begun. With A and B held, B still in fresh and A in s.games, only A gets a
        // toast; had A vanished from both, it would get none. So s.games must be new here and
        // waiting_games still old.
        for (const auto& held : s.waiting_games) {
            const auto same = [&](const auto& g) { return g.id == held.id; };
            if (std::ranges::any_of(fresh, same) || !std::ranges::any_of(s.games, same)) continue;
            s.info_toasts.push_back(texts::qtranslate("open.begun", {{"game", type_name(held.game_type).toStdString()}}));
        }
        s.waiting_games = std::move(fresh);
    } else {
        // This failure is logged without fail_load, so it does not count as a failed load below,
        // and the waiting games held so far stay.
        log::write({log::Level::warn, target, "waiting games not loaded", {{"error", errors::text(load.waiting.error())}},
                    __FILE__});
    }

    take_game_types(std::move(load.catalogue));
    if (elsewhere()) return notify();
    show_again();

    std::vector<std::string> dailies;
    for (const auto& t : game_types_)
        if (t.daily_puzzle && (t.min_players == 1 || t.max_players == 1)) dailies.push_back(t.key);
    if (!dailies.empty()) load_dailies(std::move(dailies));

    restore_home_filter();
    // Empty lists mean that the player has no games only if nothing failed, since a failed first
    // load leaves them empty too. notes_read runs first, so that the card is refreshed with its
    // effect in place.
    if (!s.load_failure && s.games.empty() && s.other_games.empty() && s.waiting_games.empty()) {
        whats_new::notes_read(*context_);
        whats_new_card_->refresh();
    }
    load_open_games();
    // scene_opened_ is set only once scene() gives something, so a load that lands before then
    // leaves open_start_scene to a later one.
    if (scene() && !std::exchange(scene_opened_, true)) open_start_scene();

    const bool failed = s.load_failure.has_value();
    if (!failed) {
        Games all;
        for (const auto& g : s.games) all.push_back(&g);
        for (const auto& g : s.other_games) all.push_back(&g);
        for (const auto& [game, ended] : s.deletion_watch.fetched(all, me, wall_clock_->now())) {
            const char* key = ended == deletion::Ended::RanOut ? "delete.ran_out" : "delete.turned_down";
            s.info_toasts.push_back(texts::qtranslate(
                key, {{"name", type_name(game->game_type).toStdString()}, {"players", opponent_name(*game, me)}}));
        }
        // settle sees the new lists first, so that after_hints goes by the hints still left after
        // this load.
        s.hints.settle(s.games, s.other_games);
        after_hints();
    } else {
        // A failed load ends the hint reloads: with the hints gone and the timer dropped, the next
        // load comes from a new hint or another caller.
        s.hints.clear();
        s.hint_reloads = 0;
        s.hint_timer = {};
    }

    log::write({log::Level::info,
                target,
                "games loaded",
                {{"active", std::uint64_t(s.games.size())},
                 {"finished", std::uint64_t(s.other_games.size())},
                 {"failed", failed}},
                __FILE__});
    badge_.forget();
    if (!failed) {
        s.games_loaded = true;
        follow_pending();
    }
    notify_fresh();
    notify();
}

// Called after a load without failure. While hints are left it sets a timer for another
// load_games, whose games_loaded comes back here, until the hints are gone or the limit is
// reached.
void Shell::after_hints() {
    auto& s = session_;
    if (s.hints.empty() || s.hint_reloads >= hint_reload_limit) {
        // Caught up, or given up until the next hint or load: the entries stay.
        if (s.hints.empty()) s.hint_reloads = 0;
        s.hint_timer = {};
        return;
    }
    // hint_reloads counts the reloads already planned in this series, so the waits are 1, 2, 4, 8
    // and 16 seconds, 31 in all; at five the test above ends the series.
    const auto wait = std::chrono::seconds(1) * (1u << s.hint_reloads);
    ++s.hint_reloads;
    s.hint_timer = timers_->once(wait, [this] {
        // load_games sets the count to zero, as it does for its other callers. Without putting it
        // back, each wait would be one second and the limit would never be reached.
        const auto reloads = session_.hint_reloads;
        load_games();
        session_.hint_reloads = reloads;
    });
}

// A new hint starts the count of reloads anew. A load begins only if none is running and the lists
// are behind; one already running deals with the hint through after_hints, if it does not fail.
void Shell::heard_sequence(const std::string& game_id, std::uint64_t sequence) {
    auto& s = session_;
    s.hints.note(game_id, sequence);
    s.hint_reloads = 0;
    if (!s.games_task.running() && s.hints.behind(s.games, s.other_games)) load_games();
}

void Shell::restore_home_filter() {
    // Only the first call reads the setting, so later loads do not undo filters chosen since.
    if (std::exchange(home_filter_restored_, true)) return;
    const auto* setting = context_->globals().get<morvane_kit::settings::Store>().device("home_filter");
    // No saved entry leaves the filters as they are, while an entry that is not an object clears
    // all three.
    if (!setting) return;
    auto& s = session_;
    if (!setting->is_object()) {
        s.list_filter.reset();
        s.type_filter.reset();
        s.friend_filter.reset();
        return;
    }
    const auto list = text_member(*setting, "list");
    s.list_filter = list ? list_of(*list) : std::nullopt;
    s.type_filter = text_member(*setting, "game_type");
    s.friend_filter = text_member(*setting, "friend");
}

void Shell::save_filters() {
    const auto& s = session_;
    const auto text = [](const std::optional<std::string>& v) {
        return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
    };
    nlohmann::ordered_json filter = nlohmann::ordered_json::object();
    filter["list"] = s.list_filter ? nlohmann::ordered_json(std::string(name_of(*s.list_filter))) : nullptr;
    filter["game_type"] = text(s.type_filter);
    filter["friend"] = text(s.friend_filter);
    context_->globals().write<morvane_kit::settings::Store>()->set_device("home_filter", std::move(filter));
}

void Shell::toggle_list_filter(ListFilter list) {
    auto& chosen = session_.list_filter;
    if (chosen == list)
        chosen.reset();
    else
        chosen = list;
    save_filters();
    notify();
}

void Shell::toggle_finished() {
    finished_expanded_ = !finished_expanded_;
    notify();
}

void Shell::escape() {
    auto& s = session_;
    s.reveal_pick = false;
    if (!s.picked_type) return;
    s.picked_type.reset();
    notify();
}

// Hands the open game screen what asked_again finds for the game it shows. If the screen shows
// something other than a game, the callback still runs, with nullopt.
void Shell::show_again() {
    auto& s = session_;
    if (!s.own_player || !s.game_screen || !s.game_screen_game || !s.game_screen_again) return;
    const auto shown = s.game_screen_game();
    const auto* game = shown ? std::get_if<notify::Target::Game>(&shown->what) : nullptr;
    s.game_screen_again(game ? invitation::asked_again(s.games, game->id, s.own_player->id) : std::nullopt);
}

// Fetches a page of open games, then the counts, and applies both with a single notify. Either may
// fail by itself, and the part that did keeps its old value.
void Shell::load_open_games() {
    TaskContext* task = session_.open_games_task.start();
    types::OpenSearch search;
    search.limit = open_page_limit;
    const Client c = client_;
    c.search_open_games(search).then(task, [=, this](Result<types::OpenPage> page) mutable {
        auto held = std::make_shared<Result<types::OpenPage>>(std::move(page));
        c.get<json::TextMap<std::uint32_t>>("/open-games/counts")
            .then(task, [=, this](Result<json::TextMap<std::uint32_t>> counts) {
                auto& s = session_;
                if (!s.open_games_task.finish(task)) return;
                if (counts) s.open_counts = std::map<std::string, std::uint32_t>(counts->begin(), counts->end());
                if (*held) {
                    s.open_seats = std::move((*held)->open_games);
                    s.open_total = (*held)->count;
                } else {
                    log::write({log::Level::warn, target, "open games not loaded",
                                {{"error", errors::text(held->error())}}, __FILE__});
                }
                notify();
                reload_owed(s.open_games_task, &Shell::load_open_games);
            });
    });
}

void Shell::load_game_types() {
    TaskContext* task = game_types_task_.start();
    client_.game_types().then(task, [this, task](Result<json::TextMap<types::GameType>> answer) {
        if (!game_types_task_.finish(task)) return;
        take_game_types(std::move(answer));
        notify();
    });
}

void Shell::take_game_types(Result<json::TextMap<types::GameType>> answer) {
    if (!answer) {
        fail_load(answer.error());
        return;
    }
    auto list = types::catalogue_list(std::move(*answer));
    // Types without a game in the app's own registry are dropped here, so the lists derived from
    // game_types_ do not offer them.
    std::erase_if(list, [](const types::GameType& t) { return !built_in(t.key); });
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a.key < b.key; });
    // Replaces the old records: pointers that find_type, picked or game_types gave out before this
    // line must not be used after it.
    game_types_ = std::move(list);
    if (std::ranges::any_of(game_types_, [](const auto& t) { return t.answer == types::Answer::Update; }))
        update_->start_needed_download();
    load_type_resources();
}

void Shell::load_stored() {
    if (!session_.own_player || !client_.has_token()) return;
    // Detached: a second start runs beside the first; the shell going ends both.
    auto* task = new TaskContext();
    task->setParent(this);
    const std::string player = session_.own_player->id;
    client_.get<types::Stored>("/players/me/stored").then(task, [this, task, player](Result<types::Stored> r) {
        // Comes before the early return, or the task would stay until the shell goes when the
        // player has changed. deleteLater and not delete, because the task's own callback is still
        // running.
        task->deleteLater();
        auto& s = session_;
        if (!s.own_player || s.own_player->id != player) return;
        // An error clears what was stored, unlike the game lists, which keep their old state.
        s.stored = r ? std::optional(std::move(*r)) : std::nullopt;
        notify();
    });
}

// ---- what the pages derive

QString Shell::type_name(std::string_view key) const {
    const auto* type = find_type(key);
    return QString::fromStdString(type ? type->name : std::string(key));
}

bool Shell::startable(std::string_view key) const {
    const auto* type = find_type(key);
    return type && session_.own_player && shell::startable(*type, *session_.own_player);
}

// The result points into the session's game lists and holds good only until a load replaces them.
Dashboard Shell::dashboard() const {
    const auto& s = session_;
    if (!s.own_player) return {};
    return shell::dashboard(s.games, s.other_games, s.own_player->id, s.type_filter, s.friend_filter);
}

std::vector<std::string_view> Shell::played() const {
    const auto& s = session_;
    return shell::played_once(s.browsed_pick, s.own_player ? &*s.own_player : nullptr, s.games, s.other_games);
}

// Goes through game_types, so a pick that does not fit the current group, or cannot be started,
// gives null while picked_type stays set.
const types::GameType* Shell::picked() const {
    const auto& s = session_;
    if (!s.picked_type) return nullptr;
    for (const auto* t : game_types())
        if (t->key == *s.picked_type && startable(t->key)) return t;
    return nullptr;
}

std::optional<std::size_t> Shell::group_size() const {
    if (!session_.group_start) return std::nullopt;
    return session_.group_start->members.size();
}

GameTypes Shell::game_types() const {
    std::vector<std::string_view> keys;
    for (const auto& t : game_types_) keys.push_back(t.key);
    const auto recent = played();
    GameTypes out;
    // find_type cannot give null here: recent_first returns only keys out of the ones passed in,
    // which come from game_types_. The same holds for card_order in card_game_types.
    for (auto key : recent_first(std::move(keys), recent))
        if (const auto* type = find_type(key); fits_group(*type, group_size())) out.push_back(type);
    return out;
}

GameTypes Shell::card_game_types() const {
    std::vector<OnCard> cards;
    for (const auto& t : game_types_) cards.push_back({t.name.empty() ? t.key : t.name, t.key, startable(t.key)});
    const auto recent = played();
    CardKind kind = CardKind::All;
    if (const auto setting = morvane_kit::settings::stored({"app", "start_card_kind"}, *context_);
        setting && setting->is_string())
        kind = card_kind(setting->get<std::string>());
    // The starred types come first, in the order they were starred, then the played ones.
    const auto starred = stars::starred_in(*context_);
    const std::vector<std::string_view> starred_keys(starred.begin(), starred.end());
    GameTypes out;
    for (auto key : card_order(cards, starred_keys, recent)) {
        const auto* type = find_type(key);
        if (fits_kind(*type, kind) && fits_group(*type, group_size())) out.push_back(type);
    }
    return out;
}

GameTypes Shell::play_alone_types() const {
    if (!session_.own_player) return {};
    return shell::play_alone_types(game_types_, *session_.own_player);
}

GameTypes Shell::open_seat_types() const {
    if (!session_.own_player) return {};
    return shell::open_seat_types(game_types_, *session_.own_player);
}

const types::Game* Shell::find_game(std::string_view id) const {
    return shell::find_game(session_.games, session_.other_games, id);
}

const types::GameType* Shell::find_type(std::string_view key) const { return shell::find_type(game_types_, key); }

}  // namespace morvane::shell
