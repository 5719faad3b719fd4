// The add-friend panel against the loopback server: the rest before a search, late
// answers, the played-with list, the relation of each row with its buttons, friend
// requests, and what a failure leaves.

#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/player_search_host.h"

using namespace player_search_host;
namespace af = morvane::add_friend;
namespace types = morvane_api::types;
using Kind = af::Relation::Kind;

namespace {

// The name has a default because the relation tests compare by id alone; tests that draw a friend
// pass a real one.
morvane::friends::Friend friend_entry(std::string id, std::string name = "Friend") {
    morvane::friends::Friend f;
    f.id = std::move(id);
    f.name = std::move(name);
    return f;
}

// Sets just the two ids the tests depend on: the player id that a relation is looked up by, and
// the request id that comes back in Relation::request or in an answer event.
types::FriendRequest request(std::string id, std::string player) {
    types::FriendRequest r;
    r.id = std::move(id);
    r.player.id = std::move(player);
    return r;
}

types::PlayerToAdd player(std::string id, std::vector<std::string> plays = {}) {
    types::PlayerToAdd p;
    p.id = std::move(id);
    // Reads p.id and not the parameter, which has been moved from by now. player("p2") is
    // therefore named "Name of p2".
    p.name = "Name of " + p.id;
    p.plays = std::move(plays);
    return p;
}

// Keys, player ids, lines and buttons of the drawn rows.
QStringList row_keys(af::AddFriend& panel) {
    // Keeps the model's order, so comparing the result with a list checks the order of the rows as
    // well as which rows are there.
    QStringList out;
    for (const auto& item : panel.rows()->items()) out << item.key;
    return out;
}

// A key that isn't drawn gives an empty map, from which every value reads as empty or false. A
// test that expects an empty value should therefore check row_keys first, or a missing row would
// pass too.
QVariantMap row_of(af::AddFriend& panel, const QString& key) {
    for (const auto& item : panel.rows()->items())
        if (item.key == key) return item.values;
    return {};
}

QStringList buttons_of(af::AddFriend& panel, const QString& key) {
    QStringList out;
    // toList returns a list of its own, which the loop keeps alive, so it doesn't matter that the
    // map from row_of is gone before the first pass.
    for (const auto& b : row_of(panel, key)["buttons"].toList()) {
        const auto m = b.toMap();
        // One string holds id, state and variant, so a single comparison covers all three: a
        // disabled primary button reads "add-friend-add-p2 (disabled) primary", an enabled one
        // "add-friend-add-p2 primary".
        out << m["elementId"].toString() + (m["disabled"].toBool() ? " (disabled)" : "") + " " + m["variant"].toString();
    }
    return out;
}

// The word false stands in here once. The "now friends" row relies on that when it makes its
// answer by replacing false with true.
const QByteArray asked_json = R"({"request":{"id":"r9","player":{"id":"p2","name":"Bo"}},"friends":false})";

}  // namespace

class AddFriendTest : public QObject {
    Q_OBJECT
private slots:
    // The expected lines below are literal English texts, so the language is fixed before the
    // first test.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // The first four columns say which lists hold p2, and the last three what must come out. Where
    // several flags are set, the row pins down which list wins: friend, then received, then sent,
    // then declined.
    void the_relation_comes_in_order_data() {
        QTest::addColumn<bool>("friends");
        QTest::addColumn<bool>("received");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("declined");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("request_id");
        QTest::addColumn<QString>("status");
        // Stranger and Declined both have an empty request id and an empty status, so the kind is
        // what tells these two rows apart.
        QTest::newRow("stranger") << false << false << false << false << int(Kind::Stranger) << "" << "";
        QTest::newRow("friend") << true << false << false << false << int(Kind::Friend) << "" << "Friend";
        QTest::newRow("asked you") << false << true << false << false << int(Kind::Received) << "in" << "Asked you";
        QTest::newRow("request sent") << false << false << true << false << int(Kind::Sent) << "out" << "Request sent";
        QTest::newRow("declined") << false << false << false << true << int(Kind::Declined) << "" << "";
        // p2 also has the requests "in" and "out" here, yet the request id must be empty: a
        // friend's relation carries no request, even when old ones are still in the lists.
        QTest::newRow("a friend in every list") << true << true << true << true << int(Kind::Friend) << "" << "Friend";
        QTest::newRow("received before sent") << false << true << true << true << int(Kind::Received) << "in" << "Asked you";
        QTest::newRow("sent before declined") << false << false << true << true << int(Kind::Sent) << "out" << "Request sent";
    }
    void the_relation_comes_in_order() {
        QFETCH(bool, friends);
        QFETCH(bool, received);
        QFETCH(bool, sent);
        QFETCH(bool, declined);
        QFETCH(int, kind);
        QFETCH(QString, request_id);
        QFETCH(QString, status);
        // p1 is in the circle in every row, so p2 must be found by id and not merely because the
        // circle isn't empty.
        std::vector<morvane::friends::Friend> circle{friend_entry("p1")};
        if (friends) circle.push_back(friend_entry("p2"));
        types::FriendRequests requests;
        // Other players' requests come first, so that a match by position would show.
        requests.received = {request("x1", "p9")};
        requests.sent = {request("x2", "p8")};
        if (received) requests.received.push_back(request("in", "p2"));
        if (sent) requests.sent.push_back(request("out", "p2"));
        // A declined entry is built around a player and gets no request id here, which is why the
        // "declined" row expects an empty one.
        if (declined) requests.declined.push_back({types::Friend{.id = "p2"}});
        const auto r = af::relation_of("p2", circle, requests);
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(QString::fromStdString(r.request), request_id);
        // Passing a player without games and no known names leaves nothing but the status in the
        // line.
        QCOMPARE(QString::fromStdString(af::second_line(r.kind, player("p2"), {})), status);
        // Ids compare exactly: another case is another player.
        QCOMPARE(int(af::relation_of("P2", circle, requests).kind), int(Kind::Stranger));
    }

    void plays_and_the_second_line_data() {
        QTest::addColumn<QStringList>("plays");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("no games, stranger") << QStringList{} << int(Kind::Stranger) << "";
        QTest::newRow("three known games") << QStringList{"chess", "go", "rummy"} << int(Kind::Stranger)
                                           << "Plays Chess, Go, Tile Rummy";
        // velthorn is missing from the known names below. It must be shown by its key and not be
        // left out, or the line would hide a game the player plays.
        QTest::newRow("an unknown game keeps its key") << QStringList{"chess", "velthorn"} << int(Kind::Declined)
                                                       << "Plays Chess, velthorn";
        // Status and games are joined by " · ". The separator shows only when both parts are
        // there: the row below has a status and no games and must end after "Asked you".
        QTest::newRow("status then games") << QStringList{"chess", "go"} << int(Kind::Sent)
                                           << "Request sent · Plays Chess, Go";
        QTest::newRow("status alone") << QStringList{} << int(Kind::Received) << "Asked you";
    }
    void plays_and_the_second_line() {
        QFETCH(QStringList, plays);
        QFETCH(int, kind);
        QFETCH(QString, line);
        // chess is listed twice on purpose: the first name has to win. If the later one did,
        // "three known games" would read "Plays Second name, Go, Tile Rummy".
        const af::Names known{{"chess", "Chess"}, {"go", "Go"}, {"rummy", "Tile Rummy"}, {"chess", "Second name"}};
        std::vector<std::string> keys;
        for (const auto& p : plays) keys.push_back(p.toStdString());
        QCOMPARE(QString::fromStdString(af::second_line(Kind(kind), player("p", keys), known)), line);
    }

    // Each entry of typed is one state of the whole input, not one key. An empty sent means that
    // no search may go out at all.
    void three_letters_in_the_rest_give_one_search_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("three letters") << QStringList{"A", "An", "Ann"} << "q=Ann";
        QTest::newRow("trimmed") << QStringList{"  Ann  "} << "q=Ann";
        // The ampersand must arrive as %26. Left bare, it would end the value of q, and the server
        // would read "an na" and a second parameter.
        QTest::newRow("space and ampersand") << QStringList{"an na&b"} << "q=an%20na%26b";
        // Two characters are enough for a search, and they go out as UTF-8: é becomes the bytes C3
        // A9, so "éa" is sent as %C3%A9a.
        QTest::newRow("accented") << QStringList{"é", "éa"} << "q=%C3%A9a";
        // é is one character but two bytes in UTF-8. A length counted in bytes would reach two and
        // search; counted in characters it stays below the limit.
        QTest::newRow("one accented letter") << QStringList{"é"} << "";
        QTest::newRow("one letter in spaces") << QStringList{"  a "} << "";
        QTest::newRow("spaces only") << QStringList{"     "} << "";
    }
    // With three edits at 0, 100 and 200 ms, the first check comes at 300 ms, just 100 after the
    // last edit. A wait counted from the first edit would have ended by then. The further 200 ms
    // bring the last edit to its full 300, and one search goes out.
    void three_letters_in_the_rest_give_one_search() {
        QFETCH(QStringList, typed);
        QFETCH(QString, sent);
        Host host;
        host.server.answer("GET", "/players/search", list({}));
        auto panel = host.add_friend();
        for (const auto& text : typed) {
            panel->edited(text);
            host.rest(100);
        }
        host.turn();
        QVERIFY(host.searches().empty());
        host.rest(200);
        if (sent.isEmpty()) {
            // There is no event to wait for when nothing should happen, so a wrongly sent search
            // is given 100 ms to reach the server before the check.
            host.turn(100);
            QVERIFY(host.searches().empty());
            QVERIFY(!panel->pending());
            return;
        }
        QTRY_COMPARE(host.searches().size(), std::size_t(1));
        // FullyEncoded compares the form that goes over the wire; the default form of a QUrl query
        // would show %20 as a space again.
        QCOMPARE(host.searches()[0].url.query(QUrl::FullyEncoded), sent);
        // A long rest with no further edit must not start the same search again.
        host.rest(1000);
        host.turn(100);
        QCOMPARE(host.searches().size(), std::size_t(1));
    }

    // The server answers "An" after 300 ms and "Ann" at once, so the answers arrive in the
    // opposite order to the searches. Taken as they arrive, they would leave p1 on screen under
    // the text "Ann".
    void a_late_answer_is_dropped() {
        Host host;
        host.server.answer_with("GET", "/players/search", [](const morvane_testing::Request& r) {
            if (r.query_value("q") == "An") return list({player_json("p1", "Old")}, 300);
            return list({player_json("p2", "New")});
        });
        auto panel = host.add_friend();
        panel->edited("An");
        host.rest();
        // The second edit waits until the first search has reached the server. Made earlier, it
        // would just restart the wait, and there would be no late answer to drop.
        QTRY_COMPARE(host.searches().size(), std::size_t(1));
        panel->edited("Ann");
        host.rest();
        QTRY_COMPARE(host.searches().size(), std::size_t(2));
        // pending belongs to the newest search: it turns false here while the answer to "An" is
        // still on its way.
        QTRY_VERIFY(!panel->pending());
        QCOMPARE(row_keys(*panel), QStringList{"p2"});
        // The older answer lands after the newer one and changes nothing.
        host.turn(400);
        QCOMPARE(row_keys(*panel), QStringList{"p2"});
        // Dropping an outdated answer is not a failure, so nothing is reported to the shell.
        QVERIFY(host.events.isEmpty());
    }

    // Walks one panel through its states: played-with rows at first, search results from two
    // characters on, the old results while a new search runs, and played-with rows again once the
    // text is too short.
    void a_short_query_lists_the_played_with_players() {
        Host host;
        host.server.answer("GET", "/players/shared",
                           list({player_json("p1", "Ann"), player_json("p2", "Bo"), player_json("p3", "Cy")}));
        // The 200 ms delay keeps the later search for "Bob" running long enough for the text to
        // change under it.
        host.server.answer("GET", "/players/search", list({player_json("p2", "Bo"), player_json("p4", "Di")}, 200));
        auto panel = host.add_friend();
        panel->view({friend_entry("p2", "Bo")}, {}, {});
        // shared() keeps all three players, the friend p2 included. Friends are left out when the
        // rows are made, so three loaded players give two rows.
        QTRY_COMPARE(panel->shared().size(), std::size_t(3));
        host.turn();
        // A friend is no played-with row; the heading shows over the rows.
        QCOMPARE(row_keys(*panel), (QStringList{"p1", "p3"}));
        QCOMPARE(panel->played_with_text(), QString("Players you have played with"));
        QVERIFY(panel->no_player_text().isEmpty());

        panel->edited("Bo");
        host.rest();
        QTRY_VERIFY(!panel->pending());
        host.turn();
        // Found by search, the friend is listed with its status and no buttons.
        QCOMPARE(row_keys(*panel), (QStringList{"p2", "p4"}));
        QCOMPARE(row_of(*panel, "p2")["line"].toString(), QString("Friend"));
        // open marks a row that can be clicked as a whole. It's set for p2 because p2 is a friend.
        QVERIFY(row_of(*panel, "p2")["open"].toBool());
        QCOMPARE(buttons_of(*panel, "p2"), QStringList{});
        QVERIFY(panel->played_with_text().isEmpty());

        // A new search keeps the old rows until it answers.
        panel->edited("Bob");
        host.turn();
        QCOMPARE(row_keys(*panel), (QStringList{"p2", "p4"}));
        QVERIFY(panel->no_player_text().isEmpty());
        // Back to one character while it runs: the results go at once, the answer is dropped.
        host.rest();
        // The search has to be running before the text is shortened, or there would be no answer
        // left to drop.
        QTRY_COMPARE(host.searches().size(), std::size_t(2));
        // Trimmed, this is one character and so below the limit of two. The spaces must not count,
        // or it would pass as three.
        panel->edited(" B ");
        host.turn();
        QVERIFY(panel->results().empty());
        QVERIFY(!panel->pending());
        QCOMPARE(row_keys(*panel), (QStringList{"p1", "p3"}));
        // Longer than the 200 ms the answer takes, so it has landed by now and must not have
        // brought the results back.
        host.turn(300);
        QVERIFY(panel->results().empty());
    }

    // Every row starts with p1 on screen from a first search, and answer picks the reply to the
    // second one. The rows column thus tells a replaced list from one that was left alone.
    void what_shows_once_a_search_ends_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("found") << QByteArray("one") << "" << QStringList{"p5"} << QStringList{};
        QTest::newRow("an empty list") << QByteArray("empty") << "No Player found" << QStringList{} << QStringList{};
        // For a search, a reply without data counts as an empty list. For a friend request the
        // same reply is a failure, "failed empty", since the answer should have held the request.
        QTest::newRow("no data") << QByteArray("none") << "No Player found" << QStringList{} << QStringList{};
        // A failure is no empty answer: the earlier rows stay and the shell shows the error.
        QTest::newRow("failed") << QByteArray("fail") << "" << QStringList{"p1"} << QStringList{"failed boom"};
        QTest::newRow("unreadable") << QByteArray("bad") << "" << QStringList{"p1"} << QStringList{"failed transport"};
    }
    void what_shows_once_a_search_ends() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, note);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, events);
        Host host;
        // answer_once covers the first search only; the reply registered below serves the second.
        host.server.answer_once("GET", "/players/search", list({player_json("p1", "Ann")}));
        // The last branch stands for "bad": valid JSON, but an object where a list is expected, so
        // it fails on reading and not on parsing.
        const Reply second = answer == "one"     ? list({player_json("p5", "Eve")})
                             : answer == "empty" ? list({})
                             : answer == "none"  ? morvane_testing::no_data()
                             : answer == "fail"  ? failure()
                                                 : morvane_testing::ok(R"({"not":"a list"})");
        host.server.answer("GET", "/players/search", second);
        auto panel = host.add_friend();
        panel->edited("An");
        host.rest();
        QTRY_COMPARE(row_keys(*panel), QStringList{"p1"});
        panel->edited("Ann");
        // Waiting: no note, whatever the list holds.
        host.turn();
        QVERIFY(panel->no_player_text().isEmpty());
        host.rest();
        QTRY_VERIFY(!panel->pending());
        host.turn();
        // A failed search leaves the note empty too: "No Player found" may be shown only when the
        // server has really answered with no players.
        QCOMPARE(panel->no_player_text(), note);
        QCOMPARE(row_keys(*panel), rows);
        QCOMPARE(host.events, events);
    }

    void one_request_per_player_and_asked_carries_the_answer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("friends");
        QTest::newRow("waiting") << asked_json << QStringList{"asked r9"} << false;
        QTest::newRow("now friends") << QByteArray(asked_json).replace("false", "true") << QStringList{"asked r9"} << true;
        QTest::newRow("no data") << QByteArray() << QStringList{"failed empty"} << false;
        QTest::newRow("refused") << QByteArray("fail") << QStringList{"failed boom"} << false;
    }
    void one_request_per_player_and_asked_carries_the_answer() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, events);
        QFETCH(bool, friends);
        Host host;
        Reply reply = answer.isEmpty() ? morvane_testing::no_data() : answer == "fail" ? failure() : morvane_testing::ok(answer);
        // The delay holds the request open while the further clicks are made and the disabled
        // button is looked at.
        reply.delay_ms = 150;
        host.server.answer("POST", "/friend-requests", reply);
        host.server.answer("GET", "/players/shared", list({player_json("p2", "Bo")}));
        auto panel = host.add_friend();
        QTRY_COMPARE(row_keys(*panel), QStringList{"p2"});
        QCOMPARE(buttons_of(*panel, "p2"), QStringList{"add-friend-add-p2 primary"});

        // Two clicks and a direct call to ask, with no turn between them, must still give one
        // POST. The direct call goes past the button, so disabling the button isn't enough to
        // ensure this.
        panel->buttonClicked("p2", "add");
        panel->buttonClicked("p2", "add");
        panel->ask("p2");
        host.turn();
        QCOMPARE(buttons_of(*panel, "p2"), QStringList{"add-friend-add-p2 (disabled) primary"});
        QTRY_COMPARE(host.events, events);
        const auto sent = host.sent("POST", "/friend-requests");
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].body, QByteArray(R"({"player_id":"p2"})"));
        // The player leaves asking() after a failure as well as after an answer; otherwise the
        // button would stay disabled for good.
        QVERIFY(panel->asking().empty());
        host.turn();
        // Add comes back even after "asked r9". The relation is read from the lists given to view,
        // and none with the new request has been handed over here.
        QCOMPARE(buttons_of(*panel, "p2"), QStringList{"add-friend-add-p2 primary"});
        if (events[0].startsWith("asked")) {
            QCOMPARE(host.asked.size(), std::size_t(1));
            QCOMPARE(host.asked[0].answer.request.player.id, std::string("p2"));
            QCOMPARE(host.asked[0].answer.friends, friends);
        } else {
            // After a failure the button can be clicked again.
            panel->buttonClicked("p2", "add");
            QTRY_COMPARE(host.sent("POST", "/friend-requests").size(), std::size_t(2));
        }
    }

    // Each of the four players stands for one case: p1 has asked, p2 was asked, p3 is declined,
    // and p4 is a stranger with an open game.
    void row_buttons_answer_and_open() {
        Host host;
        host.server.answer("GET", "/players/shared",
                           list({player_json("p1", "Ann"), player_json("p2", "Bo"), player_json("p3", "Cy"),
                                 player_json("p4", "Di", R"("open_games":["w7"])")}));
        auto panel = host.add_friend();
        types::FriendRequests requests;
        requests.received = {request("r1", "p1")};
        requests.sent = {request("r2", "p2")};
        requests.declined = {{types::Friend{.id = "p3"}}};
        // The third argument names the requests whose answer is under way. r2 is the one sent to
        // p2, so p2's Withdraw is disabled while p1's buttons stay enabled.
        panel->view({}, requests, {"r2"});
        QTRY_COMPARE(row_keys(*panel), (QStringList{"p1", "p2", "p3", "p4"}));
        // Accept before Decline; the answering request's button is disabled.
        QCOMPARE(buttons_of(*panel, "p1"), (QStringList{"add-friend-accept-p1 primary", "add-friend-decline-p1 ghost"}));
        QCOMPARE(buttons_of(*panel, "p2"), QStringList{"add-friend-withdraw-p2 (disabled) ghost"});
        // A declined player is still listed but has no buttons and, as the next check shows, no
        // status either.
        QCOMPARE(buttons_of(*panel, "p3"), QStringList{});
        QCOMPARE(row_of(*panel, "p3")["line"].toString(), QString());

        // Both clicks on p1 are reported. The panel doesn't block a second answer by itself; that
        // depends on the caller handing r1 to view as being answered.
        panel->buttonClicked("p1", "decline");
        panel->buttonClicked("p1", "accept");
        panel->buttonClicked("p2", "withdraw");  // disabled: nothing
        panel->buttonClicked("p1", "withdraw");  // not one of the row's buttons
        panel->rowClicked("p1");                 // no friend: no row click
        panel->takeClicked("p4");
        QCOMPARE(host.events, (QStringList{"answer r1 decline", "answer r1 accept", "take w7"}));

        // The same player as a friend: the row opens.
        host.events.clear();
        // r1 from p1 is still in requests, so this also checks that friendship comes before an
        // open request. As a friend, p1 drops out of the played-with rows, so it takes a search to
        // show it.
        panel->view({friend_entry("p1", "Ann")}, requests, {});
        panel->edited("Ann");
        // Registering the answer after the edit is in time, because the search isn't sent until
        // the rest has passed.
        host.server.answer("GET", "/players/search", list({player_json("p1", "Ann")}));
        host.rest();
        QTRY_COMPARE(row_keys(*panel), QStringList{"p1"});
        QTRY_VERIFY(row_of(*panel, "p1")["open"].toBool());
        panel->rowClicked("p1");
        // A friend's row has no Accept button, so this click must report nothing, although r1
        // could still be found in the lists.
        panel->buttonClicked("p1", "accept");
        QCOMPARE(host.events, QStringList{"open p1"});
    }

    // p1 comes with the details of the seat, p2 with just the id of an open game. Without details
    // there is no game to name, so p2 gets the general text.
    void an_open_seat_names_its_game() {
        Host host;
        host.server.answer(
            "GET", "/players/shared",
            list({player_json("p1", "Ann", R"("open_games":["w1"],"open_seats":[{"id":"w1","game_type":"chess","seats":2,"open_seats":1,"waiting_since":"2026-12-30T22:00:00Z","runs_out_at":"2027-01-06T22:00:00Z","started_by":"p1"}])"),
                  player_json("p2", "Bo", R"("open_games":["w2"])")}));
        auto panel = host.add_friend();
        panel->set_known({{"chess", "Chess"}}, {});
        QTRY_COMPARE(row_keys(*panel), (QStringList{"p1", "p2"}));
        QCOMPARE(row_of(*panel, "p1")["seatTitle"].toString(), QString("Open seat in Chess"));
        QCOMPARE(row_of(*panel, "p2")["seatTitle"].toString(), QString("Has an open game you can join"));
        // Taking the seat reports the id of the game, w1, and not that of the player who was
        // clicked.
        panel->takeClicked("p1");
        QCOMPARE(host.events, QStringList{"take w1"});
    }

    // Text set by the program must go through the same steps as typed text: pending at once, then
    // the full wait. The checks at 299 and 300 ms fix the exact length of that wait.
    void stage_searches_as_typing_does() {
        Host host;
        host.server.answer("GET", "/players/search", list({player_json("p1", "Ann")}));
        auto panel = host.add_friend();
        QSignalSpy set(panel.get(), &af::AddFriend::textSet);
        panel->stage("Ann");
        QCOMPARE(set.count(), 1);
        QCOMPARE(panel->text(), QString("Ann"));
        QVERIFY(panel->pending());
        host.rest(299);
        host.turn();
        QVERIFY(host.searches().empty());
        host.rest(1);
        QTRY_COMPARE(row_keys(*panel), QStringList{"p1"});
        QCOMPARE(host.searches().size(), std::size_t(1));
        // Staging the same text again is a change all the same.
        panel->stage("Ann");
        host.rest();
        QTRY_COMPARE(host.searches().size(), std::size_t(2));
    }

    // The played-with load runs without anything being typed, so its failure reaches the shell,
    // but the panel itself stays plain: no rows, no heading and no "No Player found".
    void a_failed_played_with_load_leaves_the_input_alone() {
        Host host;
        host.server.answer("GET", "/players/shared", failure());
        auto panel = host.add_friend();
        QTRY_COMPARE(host.events, QStringList{"failed boom"});
        host.turn();
        QCOMPARE(panel->rows()->count(), 0);
        QVERIFY(panel->played_with_text().isEmpty() && panel->no_player_text().isEmpty());
    }

    void a_dropped_panel_takes_no_answer() {
        Host host;
        host.server.answer("GET", "/players/search", list({player_json("p1", "Ann")}, 150));
        Reply asked = morvane_testing::ok(asked_json);
        asked.delay_ms = 150;
        host.server.answer("POST", "/friend-requests", asked);
        auto panel = host.add_friend();
        panel->edited("Ann");
        host.rest();
        panel->ask("p2");
        // The three are the played-with load, the search and the friend request. The panel is
        // destroyed once all have reached the server, while the last two are still held back by
        // their 150 ms.
        QTRY_COMPARE(host.server.requests().size(), 3);
        panel.reset();
        host.turn(400);
        QVERIFY(host.events.isEmpty());
        // A wait that had not ended sends nothing once the panel is gone.
        auto again = host.add_friend();
        again->edited("Bob");
        again.reset();
        host.rest();
        host.turn(100);
        // The one search is "Ann" from the first panel; "Bob" must not have been added to it.
        QCOMPARE(host.searches().size(), std::size_t(1));
    }

    // A page that hands its lists over again on every change would never come to rest if equal
    // lists counted as a change.
    void an_equal_hand_over_asks_no_redraw() {
        Host host;
        auto panel = host.add_friend();
        host.turn(100);
        QSignalSpy changed(panel.get(), &af::AddFriend::changed);
        types::FriendRequests requests;
        requests.sent = {request("r2", "p2")};
        panel->view({friend_entry("p1")}, requests, {"r2"});
        panel->set_known({{"chess", "Chess"}}, {});
        // wait counts only signals that come after it starts, so the change must be announced from
        // the event loop and not from within view or set_known.
        QVERIFY(changed.wait(500));
        changed.clear();
        // The lists are built anew with the same contents, so they have to be compared by value.
        panel->view({friend_entry("p1")}, requests, {"r2"});
        panel->set_known({{"chess", "Chess"}}, {});
        host.turn(60);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(AddFriendTest)
#include "tst_add_friend.moc"
