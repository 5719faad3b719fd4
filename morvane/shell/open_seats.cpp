// The open-seats page's searches, and taking and withdrawing open seats.

#include <chrono>
#include <utility>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/open_answer.h"
#include "morvane/open_seats/page.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/errors.h"

namespace morvane::shell {

namespace {

using morvane_api::client::Result;
namespace seat_list = types::open_seats;

// Counted from the last change of the name: typing at 0 and 200 ms searches once, at about 500 ms.
constexpr auto name_rest = std::chrono::milliseconds(300);

// A search as the page holds it: its filters, without a page position.
types::OpenSearch filters_of(types::OpenSearch search) {
    search.cursor.reset();
    search.limit.reset();
    return search;
}

}  // namespace

void Shell::make_open_seats() {
    seats_view_ = std::make_unique<open_seats::SeatsPage>(*this);
    seats_strip_ = std::make_unique<open_seats::SeatsStrip>(*this);
}

void Shell::open_seats_page(types::OpenSearch search) { search_seats(std::move(search)); }

// Starts over from an empty page, dropping the seats and failure of the search before. The page
// keeps the bare filters, while the request sent also carries the page size.
void Shell::search_seats(types::OpenSearch search) {
    auto& s = session_;
    s.seats_page = seat_list::State{};
    // Passes a copy, since the search is moved from further down.
    s.seats_page->search = filters_of(search);
    s.seats_page->loading = true;
    s.seats_failure.reset();
    types::OpenSearch request = filters_of(std::move(search));
    request.limit = seat_list::page_size;
    fetch_seats(std::move(request));
    notify();
}

void Shell::take_seats_request() {
    // Emptied as it is read, so one request opens the page only once.
    if (auto search = std::exchange(session_.seats_request, std::nullopt)) open_seats_page(std::move(*search));
}

void Shell::close_seats() {
    // Drops whatever the slot holds, be it a running search or a name still waiting to be
    // searched.
    session_.seats_task.clear();
    session_.seats_page.reset();
    session_.seats_failure.reset();
    notify();
}

// Serves both the first page and further ones. The one slot is shared with the wait after typing a
// name.
void Shell::fetch_seats(types::OpenSearch search) {
    run(session_.seats_task, client_.search_open_games(search),
        [this, search](Result<types::OpenPage> answer) {
            auto& s = session_;
            // Without a page there is nowhere to put the answer, and its failure is not told
            // either.
            if (!s.seats_page) return;
            if (!answer) {
                s.seats_page->loading = false;
                const QString why = QString::fromStdString(errors::text(answer.error()));
                // Without seats the failure stands in their place; beside shown ones a toast tells it.
                if (!s.seats_page->games.empty()) {
                    // Reached when a further page fails, as a new search begins with no seats.
                    // Those shown stay, and with loading off again more_seats can retry.
                    s.seats_failure = why;
                    fail(answer.error());
                } else if (!signs_out(answer.error())) {
                    // An error that signs the player out leaves no text on the page.
                    s.seats_failure = why;
                }
            } else {
                s.seats_failure.reset();
                seat_list::received(*s.seats_page, std::move(*answer), search);
            }
            notify();
        });
}

void Shell::more_seats() {
    auto& page = session_.seats_page;
    // While a search is under way further calls do nothing, so the same page is not asked for
    // twice.
    if (!page || page->loading) return;
    auto next = seat_list::next_page(*page);
    // No next page means the list is complete.
    if (!next) return;
    page->loading = true;
    fetch_seats(std::move(*next));
    notify();
}

void Shell::seats_name_typed(std::string text) {
    if (!session_.seats_page) return;
    // Each change of the name takes a new number, which makes any earlier wait stale even if its
    // timer still fires.
    const std::uint64_t generation = ++seats_name_generation_;
    // The wait lives in the page's slot, so closing the page or a newer search drops it.
    TaskContext* task = session_.seats_task.start();
    task->keep(std::make_unique<morvane_kit::Timer>(timers_->once(name_rest, [this, generation, task, text] {
        // Goes on only for the latest text, and only if this wait still holds the slot, which it
        // gives up here before search_seats fills it again.
        if (generation != seats_name_generation_ || !session_.seats_task.finish(task)) return;
        if (!session_.seats_page) return;
        // Keeps the page's other filters and changes just the name, starting again from the first
        // page.
        search_seats(seat_list::with_name(session_.seats_page->search, text));
    })));
}

void Shell::send_take(const std::string& game_id) {
    if (!session_.own_player) return;
    // The id is encoded so that no character in it can alter the path.
    const std::string path = "/open-games/" + morvane_api::client::encode(game_id) + "/take";
    run_start(client_.post<types::OpenAnswer>(path, types::NoBody{}), [this, game_id](Result<types::OpenAnswer> answer) {
        auto& s = session_;
        // Taken or gone: the seat is no longer there to take.
        if (s.seats_page) seat_list::taken(*s.seats_page, game_id);
        if (!answer) {
            fail(answer.error());
            // The list held is out of date after a refusal, so it is loaded again. The page stays
            // open without the seat.
            load_open_games();
            notify();
            return;
        }
        // Three outcomes: a game to open at once, a wait for which the page stays open, or
        // neither, where both lists are reloaded and the page closes.
        if (answer->game) {
            close_seats();
            open_game(answer->game->id, answer->game->game_type);
        } else if (answer->waiting) {
            now_waiting(std::move(*answer->waiting));
        } else {
            load_games();
            load_open_games();
            close_seats();
        }
        notify();
    });
}

void Shell::withdraw_open(std::string game_id) {
    if (!session_.own_player) return;
    const std::string path = "/open-games/" + morvane_api::client::encode(game_id) + "/withdraw";
    // The answer carries nothing the shell reads, an empty one included.
    auto call = client_.send<morvane_api::json::Json>(
        morvane_api::http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}));
    run_start(std::move(call), [this](Result<std::optional<morvane_api::json::Json>> answer) {
        if (!answer) {
            fail(answer.error());
        } else {
            // The withdrawn seat is not removed by hand: both lists are loaded again. After a
            // failure they stay as they were.
            load_games();
            load_open_games();
        }
        notify();
    });
}

}  // namespace morvane::shell
