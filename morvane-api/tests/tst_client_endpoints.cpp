// Every endpoint method, and the front-end requests that pages make, against the
// loopback server: one row per exchange with the method and target on the wire, the
// body sent, the answer given and the value or error that comes back.

#include <QtTest>

#include <functional>

#include "client_support.h"
#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/deletion.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/open_answer.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/open_seat_search.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/payment_links.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/requests.h"
#include "morvane-api/types/settings_document.h"

using namespace morvane_api;
using namespace client_support;
using client::Call;
using client::Client;
using client::Result;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// Passes the length explicitly, because a string_view need not end in a zero byte. The bytes are
// read as UTF-8.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Takes whatever has a size(), so the lists and the maps keyed by text share it. It is the usual
// renderer where an answer without data should count as 0.
template <class T>
QString size_of(const T& list) { return QString::number(list.size()); }

// Made as an object on purpose, so that the request bodies carry "options":{}.
const json::Json no_options = json::Json::object();
// Its type is chess whatever a row asks for: starting the daily for "four in a row" still shows
// "g1 chess", which proves that the value comes from the answer and not from the request.
const QByteArray game_json = R"({"id":"g1","game_type":"chess","players":[{"id":"p1","name":"Ann"}]})";
// Holds the id "g 1" with a space. The row with a quote in its id gets this same answer, as that
// row is only about how the request body is escaped.
const QByteArray state_json = R"({"game_id":"g 1","game_type":"chess","state":{"board":[]},"your_turn":true})";
// A single decision; the row that uses it adds the brackets, since the endpoint answers with a
// list.
const QByteArray decision_json =
    R"({"game_id":"g9","sequence":4,"chosen":{"x":1},"created_at":"2026-01-02T03:04:05Z","character":"bramble"})";
// A complete game type. The row with a bad entry sends only the key instead, and then the whole
// map fails to decode.
const QByteArray game_type_json = R"({"key":"chess","name":"Chess","description":"d","min_players":2,"max_players":2})";
const QByteArray own_json = R"({"id":"me","name":"Ann","paid":true})";

// Builds one row per exchange: name, method, decoded path, target as sent, body ("-" where none is
// sent), answer, call and expected text. A call runs after this function has returned, so it must
// hold copies of the locals it uses or refer to statics.
std::vector<CallRow> rows() {
    // Left untouched, so no filter is written and the target ends in a bare question mark:
    // /open-games/search?
    types::OpenSearch none;
    // Sets all the filters that the search row expects in its query, which fixes their order
    // there: game_type, players, q, limit, cursor.
    types::OpenSearch some;
    some.game_type = "four in a row";
    some.players = 2;
    // The name goes out as q and loses its outer spaces first, so "  ann  " is sent as q=ann.
    some.name = "  ann  ";
    some.limit = 20;
    // The slash shows that the cursor is encoded like other text: c/1 becomes c%2F1.
    some.cursor = "c/1";
    // Static because the subscribe_push call uses it without capturing it, after rows() has
    // returned. It is also parsed just once, although the table is built again for each row.
    static const json::Json subscription = json::Json::parse(R"({"endpoint":"https://push/e","keys":{"p256dh":"k","auth":"a"}})");

    // Shared by the calls that answer with a game. They capture it by copy, since this local is
    // gone when they run.
    auto render_game = [](const types::Game& g) { return q(g.id) + " " + q(g.game_type); };
    return {
        // ---- game state, replay, AI decisions, older chat
        {"game_state", "POST", "/games/state", "/games/state", R"({"game_id":"g 1"})", ok(state_json),
         [](const Client& c) { return show(c.game_state("g 1"), [](const types::GameState& s) {
             // The suffix appears only when the flag is true, so the expected "your turn" proves
             // that the flag was decoded.
             return q(s.game_id) + " " + q(s.game_type) + (s.your_turn ? " your turn" : ""); }); },
         "ok g 1 chess your turn"},
        {"game_state without data", "POST", "/games/state", "/games/state", R"({"game_id":"g"})", ok(),
         [](const Client& c) { return show(c.game_state("g"), [](const auto&) { return QString(); }); },
         "Empty: the server sent an empty response"},
        {"game_state quote in the id", "POST", "/games/state", "/games/state", "{\"game_id\":\"a\\\"b\"}", ok(state_json),
         [](const Client& c) { return show(c.game_state("a\"b"), [](const auto&) { return QString(); }); }, "ok "},
        {"replay", "GET", "/games/a b/c/replay", "/games/a%20b%2Fc/replay", "-",
         ok(R"({"players":[{"id":"p","name":"P"}],"steps":[]})"),
         [](const Client& c) { return show(c.replay("a b/c"), [](const types::Replay& r) {
             // The answer has one player and an empty list of steps, so the two counts differ and
             // cannot be mixed up unnoticed.
             return size_of(r.players) + " players " + size_of(r.steps) + " steps"; }); },
         "ok 1 players 0 steps"},
        {"replay without data", "GET", "/games/g/replay", "/games/g/replay", "-", ok(),
         [](const Client& c) { return show(c.replay("g"), [](const types::Replay& r) { return size_of(r.players); }); },
         "ok 0"},
        {"AI decisions, id encoded", "GET", "/admin/ai-opponent/games/x y/z/decisions",
         "/admin/ai-opponent/games/x%20y%2Fz/decisions", "-", ok("[" + decision_json + "]"),
         [](const Client& c) { return show(c.admin_game_ai_opponent_decisions("x y/z"),
             [](const std::vector<types::AIOpponentDecision>& d) {
                 // Reading d[0] needs at least one decision in the answer. The row without data
                 // therefore asks only for the size.
                 return size_of(d) + " " + q(d[0].game_id) + " at " + QString::number(d[0].sequence); }); },
         "ok 1 g9 at 4"},
        {"AI decisions without data", "GET", "/admin/ai-opponent/games/g/decisions", "/admin/ai-opponent/games/g/decisions",
         "-", ok(), [](const Client& c) { return show(c.admin_game_ai_opponent_decisions("g"), [](const auto& d) { return size_of(d); }); },
         "ok 0"},
        {"chat_before", "GET", "/games/g/1/chat", "/games/g%2F1/chat?before=1200", "-",
         ok(R"({"read_position":7,"unread":2})"),
         [](const Client& c) { return show(c.chat_before("g/1", 1200), [](const types::ChatPage& p) {
             // The answer holds only these two numbers. The missing lists must not make the page
             // fail, and 7/2 shows that the numbers are not swapped.
             return QString::number(p.read_position) + "/" + QString::number(p.unread); }); },
         "ok 7/2"},
        {"chat_before zero", "GET", "/games/g/chat", "/games/g/chat?before=0", "-", ok(),
         [](const Client& c) { return show(c.chat_before("g", 0), [](const types::ChatPage& p) { return size_of(p.messages); }); },
         "ok 0"},
        {"chat, latest page", "GET", "/games/g/chat", "/games/g/chat", "-", ok(R"({"unread":1})"),
         [](const Client& c) { return show(c.get<types::ChatPage>(client::chat_path("g", "")),
             [](const types::ChatPage& p) { return QString::number(p.unread); }); },
         "ok 1"},

        // ---- game types, open games, dailies, players
        {"game_types", "GET", "/game-types", "/game-types", "-", ok(R"({"chess":)" + game_type_json + "}"),
         [](const Client& c) { return show(c.game_types(), [](const json::TextMap<types::GameType>& m) {
             // Takes the first entry, which needs a map that is not empty. The key and the name
             // are shown together because the key comes from the map and the name from its value.
             return q(m.begin()->first) + " " + q(m.begin()->second.name); }); },
         "ok chess Chess"},
        {"game_types null", "GET", "/game-types", "/game-types", "-", ok(),
         [](const Client& c) { return show(c.game_types(), [](const auto& m) { return size_of(m); }); }, "ok 0"},
        {"game_types, a bad entry", "GET", "/game-types", "/game-types", "-", ok(R"({"chess":{"key":"chess"}})"),
         [](const Client& c) { return show(c.game_types(), [](const auto& m) { return size_of(m); }); },
         "Transport: could not reach the server: error decoding response body for url (http://HOST/game-types)"},
        {"search_open_games, nothing set", "GET", "/open-games/search", "/open-games/search?", "-", ok(),
         [none](const Client& c) { return show(c.search_open_games(none), [](const types::OpenPage& p) {
             // A missing cursor means there is no further page, shown as "last". Without data the
             // count is 0 as well.
             return QString::number(p.count) + (p.next_cursor ? " more" : " last"); }); },
         "ok 0 last"},
        {"search_open_games", "GET", "/open-games/search",
         "/open-games/search?game_type=four%20in%20a%20row&players=2&q=ann&limit=20&cursor=c%2F1", "-",
         ok(R"({"open_games":[],"count":41,"next_cursor":"n"})"),
         [some](const Client& c) { return show(c.search_open_games(some), [](const types::OpenPage& p) {
             // The count comes from the answer and not from the length of the list: 41 is expected
             // although open_games is empty.
             return QString::number(p.count) + (p.next_cursor ? " more" : " last"); }); },
         "ok 41 more"},
        {"daily", "GET", "/game-types/four in a row/daily", "/game-types/four%20in%20a%20row/daily", "-",
         ok(R"({"game_type":"four in a row","day":"2026-03-01","game_id":"d1"})"),
         [](const Client& c) { return show(c.daily("four in a row"), [](const types::Daily& d) {
             // The game id is optional, so a daily that has no game would show "none" instead of
             // reading an absent value.
             return q(d.day) + " " + q(d.game_id.value_or("none")); }); },
         "ok 2026-03-01 d1"},
        {"daily without data", "GET", "/game-types/chess/daily", "/game-types/chess/daily", "-", ok(),
         [](const Client& c) { return show(c.daily("chess"), [](const types::Daily& d) { return "[" + q(d.day) + "]"; }); },
         "ok []"},
        {"start_daily", "POST", "/game-types/four in a row/daily", "/game-types/four%20in%20a%20row/daily", "{}", ok(game_json),
         [render_game](const Client& c) { return show(c.start_daily("four in a row"), render_game); }, "ok g1 chess"},
        {"start_daily without data", "POST", "/game-types/chess/daily", "/game-types/chess/daily", "{}", ok(),
         [render_game](const Client& c) { return show(c.start_daily("chess"), render_game); },
         "Empty: the server sent an empty response"},
        {"players", "GET", "/players", "/players", "-", ok(R"([{"id":"p1","name":"Ann"},{"id":"p2","name":"Bo"}])"),
         [](const Client& c) { return show(c.players(), [](const std::vector<types::Player>& p) {
             // Shows the second player, which proves that the list keeps the order of the answer.
             // The index needs two entries, and the refused row uses only the size.
             return size_of(p) + " " + q(p[1].name); }); },
         "ok 2 Bo"},
        {"players refused", "GET", "/players", "/players", "-", refusal("busy", "Try later", 503),
         [](const Client& c) { return show(c.players(), [](const auto& p) { return size_of(p); }); },
         "Server(busy): Try later"},

        // ---- own account and push subscriptions
        {"me", "GET", "/players/me", "/players/me", "-", ok(own_json),
         [](const Client& c) { return show(c.me(), [](const types::OwnPlayer& o) { return q(o.id) + (o.paid ? " paid" : ""); }); },
         "ok me paid"},
        {"me without data", "GET", "/players/me", "/players/me", "-", ok(),
         [](const Client& c) { return show(c.me(), [](const auto& o) { return q(o.id); }); },
         "Empty: the server sent an empty response"},
        {"me signed out", "GET", "/players/me", "/players/me", "-", refusal("signed_out", "Please sign in again", 401),
         [](const Client& c) { return show(c.me(), [](const auto& o) { return q(o.id); }); },
         "SignedOut: Please sign in again"},
        {"subscribe_push", "POST", "/push/subscriptions", "/push/subscriptions",
         R"({"endpoint":"https://push/e","keys":{"p256dh":"k","auth":"a"}})", ok(R"({"ignored":true})"),
         [](const Client& c) { return show_void(c.subscribe_push(subscription)); }, "ok"},
        {"unsubscribe_push", "DELETE", "/push/subscriptions", "/push/subscriptions",
         "{\"endpoint\":\"https://push/a\\\"b\\\\c\"}", ok(R"([1,2])"),
         [](const Client& c) { return show_void(c.unsubscribe_push("https://push/a\"b\\c")); }, "ok"},
        {"unsubscribe_push, empty endpoint", "DELETE", "/push/subscriptions", "/push/subscriptions", R"({"endpoint":""})", ok(),
         [](const Client& c) { return show_void(c.unsubscribe_push("")); }, "ok"},
        {"unsubscribe_push refused", "DELETE", "/push/subscriptions", "/push/subscriptions", R"({"endpoint":"e"})",
         refusal("unknown", "No such subscription"),
         [](const Client& c) { return show_void(c.unsubscribe_push("e")); }, "Server(unknown): No such subscription"},

        // ---- requests pages make through the front-ends
        {"players/search", "GET", "/players/search", "/players/search?q=an%20na%26b", "-",
         ok(R"([{"id":"p","name":"Anna"}])"),
         [](const Client& c) { return show(c.get<std::vector<types::PlayerToAdd>>("/players/search?q=" + client::encode("an na&b")),
             [](const auto& l) { return q(l[0].name); }); },
         "ok Anna"},
        {"players/shared", "GET", "/players/shared", "/players/shared", "-", ok(),
         [](const Client& c) { return show(c.get<std::vector<types::PlayerToAdd>>("/players/shared"), [](const auto& l) { return size_of(l); }); },
         "ok 0"},
        {"games/active", "GET", "/games/active", "/games/active", "-", ok(R"({"g1":)" + game_json + "}"),
         [](const Client& c) { return show(c.get<types::GameMap>("/games/active"), [](const auto& m) { return q(m.at("g1").id); }); },
         "ok g1"},
        {"high-score-boards, JSON objects", "GET", "/game-types/tile rummy/high-score-boards",
         "/game-types/tile%20rummy/high-score-boards", "-", ok(R"([{"b":2,"a":1},{}])"),
         [](const Client& c) { return show(c.get<std::vector<types::JsonObject>>("/game-types/" + client::encode("tile rummy") + "/high-score-boards"),
             [](const auto& l) { return size_of(l) + " " + q(l[0].value.dump()); }); },
         R"(ok 2 {"b":2,"a":1})"},
        {"high-score-boards, not objects", "GET", "/game-types/x/high-score-boards", "/game-types/x/high-score-boards", "-",
         ok("[1]"),
         [](const Client& c) { return show(c.get<std::vector<types::JsonObject>>("/game-types/x/high-score-boards"),
             [](const auto& l) { return size_of(l); }); },
         "Transport: could not reach the server: error decoding response body for url (http://HOST/game-types/x/high-score-boards)"},
        {"open-games/counts", "GET", "/open-games/counts", "/open-games/counts", "-", ok(R"({"chess":3,"go":0})"),
         [](const Client& c) { return show(c.get<json::TextMap<std::uint32_t>>("/open-games/counts"),
             [](const auto& m) { return QString::number(m.at("chess")) + "/" + QString::number(m.at("go")); }); },
         "ok 3/0"},
        {"games/completed null", "GET", "/games/completed", "/games/completed", "-", ok(),
         [](const Client& c) { return show(c.get<types::GameMap>("/games/completed"), [](const auto& m) { return size_of(m); }); },
         "ok 0"},
        {"running-total", "POST", "/running-total", "/running-total", R"({"game_type":"sudoku","options":{},"daily":true})",
         ok(R"({"game_type":"sudoku","total":12,"games":3,"average":4.0})"),
         [](const Client& c) {
             // With true the body gains "daily":true after the options.
             return show(c.post<types::RunningTotal>("/running-total", types::ScoreRequest{"sudoku", no_options, true}),
                         [](const types::RunningTotal& t) { return QString::number(t.total); }); },
         "ok 12"},
        {"running-total without data", "POST", "/running-total", "/running-total", R"({"game_type":"sudoku","options":{}})", ok(),
         [](const Client& c) {
             // With false the daily key is left out altogether, not sent as false. Unlike the
             // calls that return lists, this one treats missing data as an error.
             return show(c.post<types::RunningTotal>("/running-total", types::ScoreRequest{"sudoku", no_options, false}),
                         [](const auto& t) { return QString::number(t.total); }); },
         "Empty: the server sent an empty response"},
        {"high-score-board", "POST", "/high-score-board", "/high-score-board", R"({"game_type":"sudoku","options":{}})",
         ok(R"({"game_type":"sudoku","minimum_games":5,"rows":[]})"),
         [](const Client& c) {
             // Uses the same request type as the running total, so the body follows the same rule
             // and has no daily key.
             return show(c.post<types::Board>("/high-score-board", types::ScoreRequest{"sudoku", no_options, false}),
                         [](const types::Board& b) { return QString::number(b.minimum_games); }); },
         "ok 5"},
        {"create game, open answer", "POST", "/games", "/games", R"({"game_type":"go","player_ids":["a"],"options":{}})",
         ok(R"({"id":"o1","game":)" + game_json + "}"),
         [](const Client& c) {
             // Kept in a named local, so the list of ids lives until the request body has been
             // written. The views themselves point at a literal.
             const std::vector<std::string_view> ids{"a"};
             // The two fields given as nullopt do not appear in the body. Here send passes on an
             // optional, where get, post and act pass on the value itself, so a->id is valid only
             // because this answer has data. A game in the answer means "started".
             return show(c.send<types::OpenAnswer>(http::RequestBuilder::post(c.base() + "/games")
                                                       .json(types::CreateGameRequest{"go", ids, std::nullopt, no_options, std::nullopt})),
                         [](const std::optional<types::OpenAnswer>& a) { return q(a->id) + (a->game ? " started" : " waiting"); }); },
         "ok o1 started"},
        {"open seat, computer", "POST", "/open-games/o 1/computer", "/open-games/o%201/computer", R"({"strength":"hard"})",
         ok(R"({"id":"o 1"})"),
         [](const Client& c) {
             // The id is encoded by hand because the address is put together here: "o 1" gives
             // /open-games/o%201/computer. The answer has no game, so the same type now shows
             // "waiting".
             return show(c.send<types::OpenAnswer>(http::RequestBuilder::post(c.base() + "/open-games/" + client::encode("o 1") + "/computer")
                                                       .json(types::StrengthRequest{"hard"})),
                         [](const auto& a) { return q(a->id) + (a->game ? " started" : " waiting"); }); },
         "ok o 1 waiting"},
        {"invitation/accept", "POST", "/games/g1/invitation/accept", "/games/g1/invitation/accept", "{}", ok(game_json),
         [render_game](const Client& c) { return show(c.act<types::Game>("g1", "invitation/accept"), render_game); }, "ok g1 chess"},
        {"invitation/decline", "POST", "/games/g 2/invitation/decline", "/games/g%202/invitation/decline", "{}",
         ok(R"({"deleted":true})"),
         [](const Client& c) { return show(c.act<types::Deleted>("g 2", "invitation/decline"),
             [](const types::Deleted& d) { return QString(d.deleted ? "deleted" : "kept"); }); },
         "ok deleted"},
        {"games/delete", "POST", "/games/delete", "/games/delete", R"({"game_id":"g1"})", ok(R"({"deleted":false})"),
         [](const Client& c) { return show(c.send<types::Deleted>(http::RequestBuilder::post(c.base() + "/games/delete").json(types::GameRequest{"g1"})),
             [](const auto& d) { return QString(d->deleted ? "deleted" : "kept"); }); },
         "ok kept"},
        {"move", "POST", "/move", "/move", R"({"game_id":"g","move_type":"drop","data":{"col":3}})", ok(R"({"accepted":true})"),
         [](const Client& c) {
             // Static, so the data is parsed once and lasts beyond the call that sends it.
             static const json::Json data = json::Json::parse(R"({"col":3})");
             // The answer is read as plain JSON and written out again, so the expected text is the
             // answer's data itself.
             return show(c.send<json::Json>(http::RequestBuilder::post(c.base() + "/move").json(types::MoveRequest<>{"g", "drop", data})),
                         [](const auto& v) { return q(v->dump()); }); },
         R"(ok {"accepted":true})"},
        {"blocks/remove", "POST", "/blocks/remove", "/blocks/remove", R"({"player_id":"p9"})", ok(),
         [](const Client& c) { return show(c.send<json::Json>(http::RequestBuilder::post(c.base() + "/blocks/remove").json(types::BlockRequest{"p9"})),
             [](const auto& v) { return QString(v ? "data" : "none"); }); },
         "ok none"},
        {"payments/checkout", "POST", "/payments/checkout", "/payments/checkout", R"({"plan":"yearly"})",
         ok(R"({"url":"https://pay/x"})"),
         [](const Client& c) { return show(c.send<types::PaymentLink>(http::RequestBuilder::post(c.base() + "/payments/checkout").json(types::CheckoutAsk{"yearly"})),
             [](const auto& l) { return q(l->url); }); },
         "ok https://pay/x"},
        {"settings", "GET", "/settings", "/settings", "-", ok(R"({"document":{"theme":"dark"},"revision":3})"),
         [](const Client& c) { return show(c.send<types::Settings>(http::RequestBuilder::get(c.base() + "/settings")),
             [](const auto& s) { return QString::number(s->revision) + " " + q(s->document.dump()); }); },
         R"(ok 3 {"theme":"dark"})"},
        {"settings, PATCH", "PATCH", "/settings", "/settings", R"({"theme":"light"})", ok(R"({"revision":4})"),
         [](const Client& c) {
             // Sent as the whole body, not wrapped in a document key, so only the changed setting
             // is on the wire.
             static const json::Json patch = json::Json::parse(R"({"theme":"light"})");
             // The method is passed as text to the general constructor, where the other rows use
             // get or post. The answer has a revision but no document, and must still decode.
             return show(c.send<types::Settings>(http::RequestBuilder("PATCH", c.base() + "/settings").json(patch)),
                         [](const auto& s) { return QString::number(s->revision); }); },
         "ok 4"},
    };
}

}  // namespace

// The table covers single exchanges, while the two plain tests cover what a row cannot show: state
// the client keeps between calls, and two requests compared with each other. All of them use the
// server that init sets up.
class ClientEndpointsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;

private slots:
    // Runs before each data row too, so a row meets no answers or requests left by an earlier one.
    // The new server is built before the assignment destroys the old one.
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
    }

    void endpoints_data() { add_rows(rows()); }
    // Only the index passes through Qt's data table, as the fetched int named row. The row itself,
    // with its call, comes from a fresh rows(), so the order of that table must not depend on
    // anything that changes.
    void endpoints() {
        QFETCH(int, row);
        run_row(*server_, rows()[static_cast<std::size_t>(row)]);
    }

    // Both endpoints refuse with the same code, but only the refusal of players may raise the
    // counter. Asking for the game types first makes the check at 0 meaningful, as the later call
    // raises it to 1.
    void game_types_refusals_do_not_count_but_players_do() {
        server_->answer("GET", "/game-types", refusal("game_type_update_required", "Update"));
        server_->answer("GET", "/players", refusal("game_type_update_required", "Update"));
        const Client c = client_for(*server_);
        // Taken before the first call, so that it covers both refusals.
        auto rx = c.update_refusals();
        // Passes although the server refuses, so it shows that the call came to an end and not
        // that it succeeded.
        QVERIFY(await(c.game_types()));
        QCOMPARE(rx.value(), 0u);
        QVERIFY(await(c.players()));
        // Tries again while events are processed, because the counter may change a little after
        // the call has ended.
        QTRY_COMPARE(rx.value(), 1u);
        // A refusal over a game type must not mark the whole app as outdated.
        QVERIFY(!c.app_outdated());
    }

    // Reading and starting a daily differ only in the method. The server therefore holds two
    // answers for one path, told apart by GET and POST.
    void daily_and_start_daily_share_one_path() {
        server_->answer("GET", "/game-types/a b/daily", ok(R"({"game_type":"a b","day":"d"})"));
        server_->answer("POST", "/game-types/a b/daily", ok(game_json));
        const Client c = client_for(*server_);
        QVERIFY(await(c.daily("a b")));
        // Starts only after the first call has ended, which fixes the order of the recorded
        // requests that is checked below.
        QVERIFY(await(c.start_daily("a b")));
        // Comes before the indexed checks: QCOMPARE leaves the test when it fails, so entries 0
        // and 1 exist below.
        QCOMPARE(server_->requests().size(), 2);
        // Compares the two recorded addresses with each other, so the test holds whatever host and
        // port the server uses.
        QCOMPARE(server_->requests()[0].url, server_->requests()[1].url);
        QCOMPARE(server_->requests()[0].method, "GET");
        QCOMPARE(server_->requests()[1].method, "POST");
    }
};

// Gives the tests a core application without a GUI, as the calls and QTRY_COMPARE need an event
// loop. The moc include must follow the class, because its Q_OBJECT is in this source file.
QTEST_GUILESS_MAIN(ClientEndpointsTest)
#include "tst_client_endpoints.moc"
