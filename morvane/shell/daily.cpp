// The shell's side of daily puzzles and high scores: which dailies the player has
// begun, opening and staging today's puzzle, the daily board with its day steps, the
// high scores page with its tabs, and the running total of the setup's pick.

#include <memory>

#include "morvane-api/log/logging.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/requests.h"
#include "morvane/daily/pages.h"
#include "morvane/dashboard/daily.h"
#include "morvane/game_screen/events.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/errors.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
namespace json = morvane_api::json;
using morvane_api::client::Call;
using morvane_api::client::Result;
using Dailies = std::map<std::string, std::optional<std::string>>;

constexpr std::string_view target = "morvane::shell";

QString text_of(const Error& error) { return QString::fromStdString(errors::text(error)); }

// Today's game of the type: the one begun, else a new one.
Call<Result<std::string>> daily_game(Client client, std::string game_type) {
    // The call ends in one of three ways: the first request's error, the id of the game already
    // begun, or the outcome of start_daily. Each path hands over to `done` once, and the early
    // returns keep a begun puzzle from being started again.
    return Call<Result<std::string>>([client = std::move(client), game_type = std::move(game_type)](
                                         QObject* context, Call<Result<std::string>>::Continuation done) mutable {
        // The inner handler takes its own copies of the client and the type, because it needs both
        // for the second request once this function has returned.
        client.daily(game_type).then(context, [client, game_type, context, done = std::move(done)](
                                                  Result<types::Daily> daily) mutable {
            if (!daily) return done(std::unexpected(std::move(daily.error())));
            if (daily->game_id) return done(std::move(*daily->game_id));
            client.start_daily(game_type).then(context, [done = std::move(done)](Result<types::Game> game) mutable {
                if (!game) return done(std::unexpected(std::move(game.error())));
                done(std::move(game->id));
            });
        });
    });
}

// Asks the keys one after another from `next`; a failed key is logged and left out.
void ask_dailies(Client client, std::shared_ptr<std::vector<std::string>> keys, std::size_t next, Dailies found,
                 QObject* context, Call<Dailies>::Continuation done) {
    // The end of the chain, and also the answer for an empty list. With two keys, `next` goes 0,
    // 1, 2: two requests, then the map is handed over at 2.
    if (next == keys->size()) return done(std::move(found));
    const std::string key = (*keys)[next];
    client.daily(key).then(context, [client, keys, next, found = std::move(found), context, key,
                                     done = std::move(done)](Result<types::Daily> daily) mutable {
        // An entry without a game id means the daily was read but is not begun; a key missing from
        // the map means it could not be read.
        if (daily)
            found[key] = daily->game_id;  // by the key asked, not the answer's type
        else
            log::write({log::Level::warn, target, "daily not loaded",
                        {{"game_type", key}, {"error", errors::text(daily.error())}}, __FILE__});
        // The next request goes out only from the answer to the one before, so one request is
        // under way at a time. The key list is shared, so each step passes on a pointer instead of
        // copying the strings.
        ask_dailies(std::move(client), std::move(keys), next + 1, std::move(found), context, std::move(done));
    });
}

bool same_key(const std::optional<std::pair<std::string, json::Json>>& a,
              const std::optional<std::pair<std::string, json::Json>>& b) {
    // Two absent keys count as the same and one absent key as different, so both clearing a pick
    // and making the first one register as a change.
    if (!a || !b) return !a && !b;
    return a->first == b->first && json::same_json(a->second, b->second);
}

}  // namespace

void Shell::make_score_pages() {
    daily_board_view_ = std::make_unique<daily::DailyBoardView>(*this);
    high_scores_view_ = std::make_unique<daily::HighScoresView>(*this);
}

// Both the board's default day and the limit for stepping forward come from here, so they follow
// the same clock.
std::string Shell::today() const { return daily::today(wall_clock_->now()); }

// ---- which dailies are begun

void Shell::load_dailies(std::vector<std::string> game_types) {
    if (game_types.empty()) return;  // the old map stays
    auto keys = std::make_shared<std::vector<std::string>>(std::move(game_types));
    Call<Dailies> call([client = client_, keys](QObject* context, Call<Dailies>::Continuation done) mutable {
        ask_dailies(std::move(client), std::move(keys), 0, {}, context, std::move(done));
    });
    // The finished map replaces the old one whole. A key that failed this time is therefore gone
    // even if the earlier map had it.
    run(session_.dailies_task, std::move(call), [this](Dailies found) {
        session_.dailies = std::move(found);
        notify();
    });
}

// ---- today's puzzle

void Shell::open_daily_game(const std::string& game_type) {
    if (!session_.own_player) return;
    // The handler runs after this function has returned, when the caller's string may no longer
    // exist, so it keeps a copy.
    const std::string type = game_type;
    run_start(daily_game(client_, game_type), [this, type](Result<std::string> id) {
        if (id)
            open_game(std::move(*id), type);
        else
            fail(id.error());
        notify();
    });
}

void Shell::stage_daily_row(const std::string& game_type) {
    *staging_daily_ = true;
    // Held weakly, so the clean-up below does nothing once the shell's flag no longer exists.
    std::weak_ptr<bool> flag = staging_daily_;
    // In the start slot: a newer start drops the staging, and the flag goes with it.
    run(
        session_.create_task, daily_game(client_, game_type),
        [this](Result<std::string> id) {
            // Unlike open_daily_game, success does not open the puzzle; the games are loaded again
            // instead.
            if (id)
                load_games();
            else
                fail(id.error());
            notify();
        },
        [flag] {
            if (auto f = flag.lock()) *f = false;
        });
    notify();
}

// ---- the daily board

void Shell::open_daily_board(std::string game_type, std::optional<std::string> day) {
    auto& s = session_;
    // The day is settled once, before the request. If midnight passes while the answer is on its
    // way, it is still matched against the day that was asked for.
    const std::string shown = day ? std::move(*day) : today();
    s.daily_page = DailyPage{game_type, shown, std::nullopt};
    run(s.daily_task, client_.daily_board(game_type, shown), [this, shown](Result<types::DailyBoard> board) {
        auto& s = session_;
        if (!board) {
            // signs_out comes first in the condition, so it gets the error even if the page has
            // closed or moved to another day. The failure text is kept only for a page still on
            // the day asked for.
            if (!signs_out(board.error()) && s.daily_page && s.daily_page->day == shown)
                s.daily_page->failure = text_of(board.error());
        } else if (s.daily_page && s.daily_page->day == shown) {
            s.daily_page->board = std::move(*board);
        }
        notify();
    });
    notify();
}

void Shell::retry_daily_board() {
    const auto& page = session_.daily_page;
    if (!page || !page->failure) return;
    // The arguments are taken by value, which matters here: open_daily_board replaces the page
    // that `page` refers to. The two step methods rely on the same copies.
    open_daily_board(page->game_type, page->day);
}

void Shell::step_daily_board(std::int64_t days) {
    const auto& page = session_.daily_page;
    if (!page) return;
    const auto day = daily::step(page->day, days);
    if (!day) return;
    // Only forward steps are limited. From today, a step of 1 gives tomorrow and is ignored, while
    // a step of -1 goes through.
    if (days > 0 && *day > today()) return;
    open_daily_board(page->game_type, *day);
}

void Shell::earlier_daily_board() {
    const auto& page = session_.daily_page;
    if (!page) return;
    if (const auto day = daily::step(page->day, -1)) open_daily_board(page->game_type, *day);
}

void Shell::close_daily_board() {
    session_.daily_page.reset();
    session_.daily_task.clear();
    notify();
}

// ---- high scores

void Shell::open_scores(std::string game_type, json::Json options) {
    auto& s = session_;
    // The page starts without boards, and `wanted` stays on it so that the right tab can be picked
    // when the list arrives, or the list asked for again after a failure.
    s.scores_page = ScoresPage{.game_type = game_type, .wanted = std::move(options)};
    run(s.scores_task, client_.high_score_boards(game_type), [this](Result<std::vector<json::Json>> boards) {
        auto& s = session_;
        if (!boards) {
            if (!signs_out(boards.error()) && s.scores_page) s.scores_page->failure = text_of(boards.error());
        } else if (s.scores_page) {
            auto& page = *s.scores_page;
            // Without a match the first tab is chosen. If the wanted options equal the third of
            // three boards this becomes 2; with an empty list it stays 0, which show_board takes
            // as the daily tab.
            std::size_t chosen = 0;
            for (std::size_t i = 0; i < boards->size(); ++i)
                if (json::same_json((*boards)[i], page.wanted)) {
                    chosen = i;
                    break;
                }
            page.boards = std::move(*boards);
            page.chosen = chosen;
            // The boards must be on the page by now, since show_board checks the index against
            // them. Its request then uses the same task slot as the list did.
            show_board(chosen);
        }
        notify();
    });
    notify();
}

void Shell::show_board(std::size_t index) {
    auto& s = session_;
    if (!s.own_player || !s.scores_page) return;
    auto& page = *s.scores_page;
    // The index one past the last board stands for the daily tab. With three boards, 0 to 2 are
    // boards, 3 is daily and 4 is ignored.
    if (index > page.boards.size()) return;
    const bool daily = index == page.boards.size();
    // The request holds its options by reference, so the empty object needs a name and a lifetime
    // that lasts through the call below. A temporary in its place would not compile, as std::cref
    // refuses one.
    const json::Json none = json::Json::object();
    const types::ScoreRequest request{page.game_type, std::cref(daily ? none : page.boards[index]), daily};
    // Recorded before the request is made, so that retry_scores can ask for this same tab if it
    // fails.
    page.chosen = index;
    page.board.reset();
    page.failure.reset();
    run(s.scores_task, client_.high_score_board(request), [this](Result<types::Board> board) {
        auto& s = session_;
        if (!board) {
            if (!signs_out(board.error()) && s.scores_page) s.scores_page->failure = text_of(board.error());
        } else if (s.scores_page) {
            s.scores_page->board = std::move(*board);
        }
        notify();
    });
    notify();
}

void Shell::retry_scores() {
    auto& page = session_.scores_page;
    if (!page || !page->failure) return;
    // The list of boards came when a board was asked for; else it is the list that failed.
    if (session_.scores_task.running()) return;
    // With neither boards nor a board there is no tab to repeat, so the list is asked for again
    // with the options first wanted. Otherwise only the chosen tab is.
    if (page->boards.empty() && !page->board) {
        open_scores(page->game_type, page->wanted);
        return;
    }
    show_board(page->chosen);
}

void Shell::close_scores() {
    session_.scores_page.reset();
    session_.scores_task.clear();
    notify();
}

// ---- the running total

void Shell::sync_total(const std::optional<std::string>& game_type, const std::optional<json::Json>& options) {
    auto& s = session_;
    std::optional<std::pair<std::string, json::Json>> wanted;
    // A total is wanted only for a type found in the catalogue that keeps scores, with options
    // that form an object. In other cases `wanted` stays empty, which clears a total shown before.
    if (game_type && options && options->is_object())
        if (const auto* type = find_type(*game_type); type && type->scores) wanted.emplace(*game_type, *options);
    // An unchanged pick ends here, keeping its total or its running request, so repeated calls
    // send nothing new.
    if (same_key(wanted, s.total_key)) return;
    s.total_key = wanted;
    // The old total belongs to the previous pick, so it goes before the new one is asked for.
    s.running_total.reset();
    s.total_task.clear();
    if (wanted && s.own_player) {
        const types::ScoreRequest request{wanted->first, std::cref(wanted->second), false};
        run(s.total_task, client_.running_total(request), [this](Result<std::optional<types::RunningTotal>> total) {
            // A failed request and an answer without a total look alike: the total stays empty and
            // no error is shown.
            if (total && *total) session_.running_total = std::move(**total);
            notify();
        });
    }
    notify();
}

}  // namespace morvane::shell
