// Starting games from the shell against the fake server: the exact bodies of the seat
// forms, the deferred start while a name is pending, one request for two clicks, the
// plan refusals, each form of the answer, the seat pickers' offers and the validity of
// the chosen seats, the group start, the rematch and a computer given an open seat.

#include <QSignalSpy>
#include <QtTest>

#include "morvane-api/json/value.h"
#include "morvane-kit/settings/store.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;
using types::Seat;
using morvane::seats::Face;

namespace {

// The key doubles as the label, so messages name the option by its key, as in "rounds: "5" is not
// allowed". It is copied twice rather than moved, because both fields need it.
types::StartOption option(std::string key, std::string type, Json default_value, bool house_rule = false) {
    types::StartOption o;
    o.key = key;
    o.label = key;
    o.type = std::move(type);
    o.default_value = std::move(default_value);
    o.house_rule = house_rule;
    return o;
}

// "easy" comes first in the strengths and is therefore the default that appears in the request
// bodies when a test seats a computer without choosing a strength.
types::GameType type(std::string key, std::uint32_t min, std::uint32_t max) {
    types::GameType t;
    t.key = key;
    t.name = key;
    t.min_players = min;
    t.max_players = max;
    t.version = "1.0.0";
    t.strengths = {{"easy", "Easy"}, {"hard", "Hard"}};
    t.seats_ai_opponent = true;
    return t;
}

// Chess carries the options and a house rule for the tests of what is sent. Lastcard has none, so
// its bodies end in empty options, and its range of two to six gives five pickers. Sueca takes
// exactly four, with neither strengths nor an AI opponent.
std::vector<types::GameType> catalogue() {
    auto chess = type("chess", 2, 2);
    auto rounds = option("rounds", "number", 2);
    rounds.min = 1;
    rounds.max = 4;
    chess.start_options = {option("timer", "toggle", true), rounds, option("swap", "toggle", false, true)};
    auto lastcard = type("lastcard", 2, 6);
    auto sueca = type("sueca", 4, 4);
    sueca.strengths.clear();
    sueca.seats_ai_opponent = false;
    return {chess, lastcard, sueca};
}

// The form of answer in which the game begins at once. The shell opens the inner id, not the outer
// "a1". The arguments are pasted in without escaping, so they must be plain ids.
QByteArray game_answer(const char* id = "g1", const char* game_type = "chess") {
    return QByteArray(R"({"id":"a1","game":{"id":")") + id + R"(","game_type":")" + game_type + R"("}})";
}
// The form for a game that still has open seats: "waiting" stands where the other form has "game".
// The id w1 matches the entry that one test puts into the session beforehand.
const QByteArray WAITING =
    R"({"id":"a1","waiting":{"id":"w1","game_type":"lastcard","waiting_since":"2026-12-31T10:00:00Z","runs_out_at":"2027-01-07T10:00:00Z"}})";
// Names neither a game nor a waiting one, so the shell can find out what happened only by loading
// its lists again.
const QByteArray NEITHER = R"({"id":"a1"})";

// A shell signed in as p1, without a panel: the tests act on the shell and read its setup and
// session directly. The shell is declared after the fixture and so is destroyed before the server
// it talks to.
struct Desk {
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    morvane::shell::Shell::Session* s = nullptr;

    // Answers for the first loads are registered before the shell exists, and the session is
    // changed only once it has settled. Otherwise a late answer could still arrive after the
    // values set here.
    Desk() {
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        s->own_player = types::Player{.id = "p1", .name = "Ann"};
        s->seats_computers = true;
        s->seats_ai_opponent = true;
        f.desk.edit().set_player("p1");
        // Two players are called Bo and one is called Computer on purpose. Code that told people
        // apart by name would seat the wrong one or take p4 for a machine.
        ShellProbe::known_players(*shell) = {{.id = "p1", .name = "Ann"},
                                             {.id = "p2", .name = "Bo"},
                                             {.id = "p3", .name = "Bo"},
                                             {.id = "p4", .name = "Computer"}};
        ShellProbe::game_types(*shell) = catalogue();
    }
    // Works as a switch: picking the type that is already picked would drop the setup, and the
    // check at the end would fail. The setup exists only after settle().
    void pick(const std::string& key) {
        shell->toggle_pick(key);
        shell->settle();
        QVERIFY(shell->new_game());
    }
    // Chooses the row of that identity in seat i.
    bool choose(std::size_t seat, const Face& face) {
        auto* picker = shell->new_game()->seats.picker(seat);
        const auto& rows = picker->options();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].face == face) {
                picker->chooseIndex(int(i));
                // Taking a face changes what the other seats may offer, and settle() works that
                // out. The loop is left straight afterwards, because rows refers to options that
                // may just have been rebuilt.
                shell->settle();
                return true;
            }
        return false;
    }
    // The start requests; the shell's other reports are left out.
    QList<morvane_testing::Request> posts() const {
        QList<morvane_testing::Request> out;
        // Both ways to start count, a new game and a computer put into an open seat, so a test
        // that expects no request covers the two of them.
        for (const auto& r : f.server.requests())
            if (r.method == "POST" && (r.path == "/games" || r.path.startsWith("/open-games/"))) out << r;
        return out;
    }
};

QString body(const morvane_testing::Request& r) { return QString::fromUtf8(r.body); }

// The toasts on screen as "kind: text"; the lasting one of the lists' load is left out.
QStringList toasts(const morvane::shell::Shell& shell) {
    QStringList out;
    for (const auto& t : shell.toast_list()) {
        if (t.key == "LoadFailed") continue;
        const char* kind = t.kind == morvane::shell::Toast::Kind::Error     ? "error"
                           : t.kind == morvane::shell::Toast::Kind::Warning ? "warning"
                                                                            : "info";
        // An action is added in brackets, so a toast with an upgrade button reads "warning:
        // refused: paid_game_type [upgrade-offer]" and one without ends after its text.
        out << QString(kind) + ": " + t.text + (t.action_id.isEmpty() ? "" : " [" + t.action_id + "]");
    }
    return out;
}

// Writes each row by its identity instead of its label, so the two players called Bo stay apart as
// p2 and p3.
QStringList faces(const std::vector<morvane::seats::SeatRow>& rows) {
    QStringList out;
    for (const auto& r : rows) {
        switch (r.face.kind) {
            case Face::Kind::Anyone: out << "anyone"; break;
            case Face::Kind::Computer: out << "computer"; break;
            case Face::Kind::Character: out << QString::fromUtf8(types::wire_text(r.face.character).data()); break;
            case Face::Kind::Person: out << QString::fromStdString(r.face.player_id); break;
        }
    }
    return out;
}

}  // namespace

// The tests share one pattern: register the answer, act on the shell, wait for the request, then
// compare. Most bodies are compared as exact text, so an extra field or a changed order of fields
// fails as well. Where nothing may be sent, a test waits a moment and then checks that no request
// came.
class NewGameStartTest : public QObject {
    Q_OBJECT
private slots:
    // The seats decide the form. With people only, the body has a plain player_ids list; one
    // computer, character or open seat turns all of it into a seats list. The player's own seat
    // comes first in both. Pickers left empty are dropped: lastcard has five, and the first row
    // sends three players.
    void the_body_follows_the_seats_data() {
        QTest::addColumn<QStringList>("seats");  // faces: anyone, computer, wren, or a player id
        QTest::addColumn<QString>("body");
        QTest::newRow("only players")
            << QStringList{"p2", "p3"} << R"({"game_type":"lastcard","player_ids":["p1","p2","p3"],"options":{}})";
        QTest::newRow("one computer")
            << QStringList{"p2", "computer"}
            << R"({"game_type":"lastcard","seats":[{"player_id":"p1"},{"player_id":"p2"},{"computer":{"strength":"easy"}}],"options":{}})";
        QTest::newRow("two computers and a character")
            << QStringList{"computer", "computer", "bramble"}
            << R"({"game_type":"lastcard","seats":[{"player_id":"p1"},{"computer":{"strength":"easy"}},{"computer":{"strength":"easy"}},{"computer":{"ai_opponent":true,"character":"bramble"}}],"options":{}})";
        QTest::newRow("an open seat")
            << QStringList{"anyone"}
            << R"({"game_type":"lastcard","seats":[{"player_id":"p1"},{"open":true}],"options":{}})";
    }
    void the_body_follows_the_seats() {
        QFETCH(QStringList, seats);
        QFETCH(QString, body);
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer("g1", "lastcard")));
        d.pick("lastcard");
        for (int i = 0; i < seats.size(); ++i) {
            const QString& s = seats[i];
            // Words not named here are taken as player ids, so a new row with another character
            // needs its own case.
            const Face face = s == "anyone"     ? Face::anyone()
                              : s == "computer" ? Face::computer()
                              : s == "bramble"  ? Face::of(types::Character::Bramble)
                                                : Face::person(s.toStdString());
            QVERIFY2(d.choose(std::size_t(i), face), qPrintable(s));
        }
        d.shell->start_selected();
        QTRY_COMPARE(d.posts().size(), 1);
        // The leading :: is needed, because the fetched column of the same name hides the helper
        // function in this test.
        QCOMPARE(::body(d.posts()[0]), body);
        QTRY_VERIFY(d.shell->showing_game("g1"));
        QVERIFY(!d.shell->starting());
    }

    // Options and house rules travel in one object, in the catalogue's order. The typed "3" is
    // sent as a number, not as text.
    void chosen_options_and_house_rules_are_sent() {
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer()));
        d.pick("chess");
        QVERIFY(d.choose(0, Face::person("p2")));
        d.shell->set_option("timer", false);
        d.shell->set_number("rounds", "3");
        d.shell->pick_house_rule("swap", true);
        d.shell->start_selected();
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(body(d.posts()[0]),
                 QString(R"({"game_type":"chess","player_ids":["p1","p2"],"options":{"timer":false,"rounds":3,"swap":true}})"));
    }

    // The maximum is 4, so 5 is refused inside start_selected() itself, which is why the error can
    // be checked without waiting. The error names its option, and the seat already chosen stays.
    void a_refused_number_sends_nothing_and_keeps_the_setup() {
        Desk d;
        d.pick("chess");
        QVERIFY(d.choose(0, Face::person("p2")));
        d.shell->set_number("rounds", "5");
        d.shell->start_selected();
        QCOMPARE(d.s->error_toast.value_or(""), QString(R"(rounds: "5" is not allowed)"));
        QCOMPARE(d.shell->new_game()->option_error->key, std::string("rounds"));
        QCOMPARE(d.shell->new_game()->seats.picker(0)->chosen()->face, Face::person("p2"));
        // An absent request can be shown only by waiting: this gives one sent by mistake time to
        // reach the server.
        QTest::qWait(100);
        QVERIFY(d.posts().isEmpty());
        // "Play with anyone" starts without the options instead.
        d.f.server.answer("POST", "/games", data(game_answer()));
        d.shell->play_with_anyone();
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(body(d.posts()[0]), QString(R"({"game_type":"chess","seats":[{"player_id":"p1"},{"open":true}],"options":{}})"));
    }

    // Sueca needs three seats filled beside the player's own, each with someone different.
    // Different means by id: p2 and p3 share a name and still make a valid table, while p2 twice
    // or the player's own p1 does not.
    void invalid_seats_end_in_the_incomplete_notice_data() {
        QTest::addColumn<QStringList>("seats");
        QTest::addColumn<bool>("valid");
        QTest::newRow("nobody chosen") << QStringList{} << false;
        QTest::newRow("too few for the type") << QStringList{"p2"} << false;  // sueca takes four
        QTest::newRow("one player twice") << QStringList{"p2", "p2", "computer"} << false;
        QTest::newRow("the player's own seat") << QStringList{"p1", "p2", "p3"} << false;
        QTest::newRow("two players of one name") << QStringList{"p2", "p3", "p4"} << true;
    }
    void invalid_seats_end_in_the_incomplete_notice() {
        QFETCH(QStringList, seats);
        QFETCH(bool, valid);
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer("g1", "sueca")));
        d.s->seats_computers = true;
        d.pick("sueca");
        // The pickers never offer these, so they are put there as other code could.
        for (int i = 0; i < seats.size(); ++i) {
            auto* picker = d.shell->new_game()->seats.picker(std::size_t(i));
            const auto& s = seats[i];
            morvane::seats::SeatRow row{s, s == "computer" ? Face::computer() : Face::person(s.toStdString()), {}, {}};
            // The row is added to the offer first, because a choice lasts only as long as the
            // picker offers it. There is no settle() in this loop, since that would work out the
            // offers afresh and take the forced rows away.
            auto rows = picker->options();
            rows.push_back(row);
            picker->offer(rows);
            picker->choose_same(row);
        }
        d.shell->start_selected();
        if (!valid) {
            // The invalid cases all end in this same notice, which doesn't say which seat is
            // wrong.
            QCOMPARE(d.s->error_toast.value_or(""), QString("Pick a game and a different player for every seat first"));
            QTest::qWait(100);
            QVERIFY(d.posts().isEmpty());
            return;
        }
        QTRY_COMPARE(d.posts().size(), 1);
        // Seated by id: the second Bo and the player called Computer are people.
        QCOMPARE(body(d.posts()[0]), QString(R"({"game_type":"sueca","player_ids":["p1","p2","p3","p4"],"options":{}})"));
    }

    // Mark 1 is the first chosen player, p2. In a circle of four, the seat across from p1 is the
    // third, so p2 moves there and p3 moves up: p1, p2, p3, p4 becomes p1, p3, p2, p4.
    void the_partner_is_seated_across() {
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer("g1", "sueca")));
        d.pick("sueca");
        QVERIFY(d.choose(0, Face::person("p2")));
        QVERIFY(d.choose(1, Face::person("p3")));
        QVERIFY(d.choose(2, Face::person("p4")));
        d.shell->set_marked(1);
        d.shell->start_selected();
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(body(d.posts()[0]), QString(R"({"game_type":"sueca","player_ids":["p1","p3","p2","p4"],"options":{}})"));
    }

    void the_pickers_offer_each_candidate_by_identity() {
        Desk d;
        // Di (p6) is a friend who isn't in the app and is also among the picked players. She is
        // missing from the expected offer, so being listed twice does not bring her back.
        d.s->circle.friends = {{.id = "p5", .name = "Cy"}, {.id = "p6", .name = "Di"}};
        d.s->circle.friends[1].not_in_app = true;
        d.s->picked_players = {{.id = "p6", .name = "Di"}, {.id = "p7", .name = "Ed"}};
        d.pick("lastcard");
        auto& seats = d.shell->new_game()->seats;
        QCOMPARE(seats.size(), std::size_t(5));  // the largest table seats six
        // The order is fixed: the open seat, the computer, the characters, the known players
        // without p1, then the picked players and last the friends.
        const QStringList all{"anyone", "computer", "wren", "bramble", "sorrel", "p2", "p3", "p4", "p7", "p5"};
        QCOMPARE(faces(seats.picker(1)->options()), all);
        QVERIFY(d.choose(0, Face::of(types::Character::Wren)));
        QVERIFY(d.choose(2, Face::computer()));
        QVERIFY(d.choose(3, Face::person("p2")));
        // Seat 1 loses wren and p2, which other seats have taken. The computer stays on offer
        // although seat 2 has it, since any number of seats may be computers.
        QCOMPARE(faces(seats.picker(1)->options()),
                 (QStringList{"anyone", "computer", "bramble", "sorrel", "p3", "p4", "p7", "p5"}));
        // Kept out of games with strangers, and no AI: no open seat, no characters.
        d.s->kept_out_of_open_seats = types::KeptOut{};
        d.s->seats_ai_opponent = false;
        // The offers are worked out only here, so changes to the session have no effect on the
        // pickers before this call.
        d.shell->settle();
        QCOMPARE(faces(seats.picker(1)->options()), (QStringList{"computer", "p3", "p4", "p7", "p5"}));
        QVERIFY(!seats.picker(0)->chosen());  // the character went with its offer
    }

    void start_with_a_friend_puts_them_in_the_first_seat() {
        Desk d;
        d.s->circle.friends = {{.id = "p5", .name = "Cy"}};
        // The friend is named before any type is picked, so the shell has to remember them until
        // the setup exists. Cy is known only as a friend, not from the list of players.
        d.shell->start_with("p5");
        d.pick("chess");
        QCOMPARE(d.shell->new_game()->seats.picker(0)->chosen()->face, Face::person("p5"));
    }

    void a_name_pending_keeps_a_start_with_an_open_seat() {
        Desk d;
        d.f.server.answer("POST", "/games", data(WAITING));
        d.f.server.answer("POST", "/players/name", data(R"({"name":"Ann"})"));
        // While the name is pending, only a start with an open seat has to wait; a game among
        // named players goes out as usual.
        d.s->name_pending = true;
        // Without an open seat the start goes at once.
        d.f.server.answer("POST", "/games", data(game_answer()));
        d.shell->create_game("chess", {Seat{Seat::Player{"p1"}}, Seat{Seat::Player{"p2"}}}, Json::object());
        QTRY_COMPARE(d.posts().size(), 1);
        QTRY_VERIFY(!d.shell->starting());
        d.f.server.answer("POST", "/games", data(WAITING));
        d.shell->start_with_anyone("lastcard", Json{{"x", 1}});
        QTest::qWait(100);
        QCOMPARE(d.posts().size(), 1);
        // The start is kept whole, options included, until the name is settled. It then goes out
        // by itself, without another click.
        QVERIFY(d.s->after_name);
        d.shell->renamed("Ann");
        QTRY_COMPARE(d.posts().size(), 2);
        // The options go out as they were given: "x" is sent although lastcard's catalogue entry
        // has no such option.
        QCOMPARE(body(d.posts()[1]),
                 QString(R"({"game_type":"lastcard","seats":[{"player_id":"p1"},{"open":true}],"options":{"x":1}})"));
    }

    // From the first start until its answer, further starts are dropped and not queued, whichever
    // way they come: start_alone is refused just like the second start_selected. That is why there
    // is still one request once the answer is in.
    void two_clicks_send_one_request() {
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer(), 200));
        d.pick("chess");
        QVERIFY(d.choose(0, Face::computer()));
        d.shell->start_selected();
        d.shell->start_selected();
        d.shell->start_alone("chess");
        QVERIFY(d.shell->starting());
        QTRY_VERIFY(!d.shell->starting());
        QCOMPARE(d.posts().size(), 1);
        // After the answer a new start is taken at once.
        d.shell->start_alone("chess");
        QTRY_COMPARE(d.posts().size(), 2);
        // A start alone lists only the player and goes round the setup, so neither the seats
        // chosen above nor the type's two players hold it back.
        QCOMPARE(body(d.posts()[1]), QString(R"({"game_type":"chess","player_ids":["p1"],"options":{}})"));
    }

    // Three refusal codes, each with payments open and closed, make six rows.
    void plan_refusals_warn_only_while_payments_are_open_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("payments_open");
        for (const QString code : {"paid_game_type", "free_cap_reached", "ai_opponent_paid"}) {
            QTest::newRow(qPrintable(code + " open")) << code << true;
            QTest::newRow(qPrintable(code + " closed")) << code << false;
        }
    }
    void plan_refusals_warn_only_while_payments_are_open() {
        QFETCH(QString, code);
        QFETCH(bool, payments_open);
        Desk d;
        d.s->payments_open = payments_open;
        d.f.server.answer("POST", "/games", refusal(code.toUtf8()));
        d.pick("chess");
        QVERIFY(d.choose(0, Face::person("p2")));
        d.shell->start_selected();
        QTRY_COMPARE(toasts(*d.shell).size(), 1);
        const QString refused = "refused: " + code;
        // The same refusal shows in two ways: with payments open it is a warning with a button for
        // the upgrade, otherwise a plain error without one.
        QCOMPARE(toasts(*d.shell)[0], payments_open ? "warning: " + refused + " [upgrade-offer]" : "error: " + refused);
        QVERIFY(!d.shell->starting());
        QVERIFY(d.shell->new_game());  // the setup stays as it was
        QCOMPARE(d.shell->new_game()->seats.picker(0)->chosen()->face, Face::person("p2"));
    }

    void each_answer_is_applied_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a game") << game_answer("g9", "lastcard") << "opened";
        QTest::newRow("a waiting game") << WAITING << "waiting";
        QTest::newRow("neither") << NEITHER << "reloaded";
    }
    void each_answer_is_applied() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        Desk d;
        d.f.server.answer("POST", "/games", data(answer));
        // An entry of the same game is replaced, not repeated.
        d.s->waiting_games.push_back({.id = "w1", .game_type = "lastcard"});
        d.pick("lastcard");
        // Loading the lists again shows as a further request for the active games. The count is
        // taken before the start as well, because the shell already loaded them once when it was
        // made.
        const auto loads = [&] {
            int n = 0;
            for (const auto& r : d.f.server.requests()) n += r.path == "/games/active";
            return n;
        };
        const int before = loads();
        d.shell->start_with_anyone("lastcard", Json::object());
        QTRY_VERIFY(!d.shell->starting());
        QTRY_COMPARE(d.posts().size(), 1);
        if (outcome == "opened") {
            QTRY_VERIFY(d.shell->showing_game("g9"));
            // The waiting entry from before stays, since the game that was opened is a different
            // one.
            QCOMPARE(d.s->waiting_games.size(), std::size_t(1));
        } else if (outcome == "waiting") {
            QTRY_COMPARE(toasts(*d.shell),
                         QStringList{"info: Your game waits for players. It begins when every open seat is taken."});
            QCOMPARE(d.s->waiting_games.size(), std::size_t(1));
            // A game that waits ends the setup: the pick is cleared and the setup goes with it,
            // while a refused start keeps both.
            QVERIFY(!d.s->picked_type);
            QVERIFY(!d.shell->new_game());
        } else {
            QTRY_VERIFY(loads() > before);
            QVERIFY(toasts(*d.shell).isEmpty());
        }
    }

    // The smallest table the type allows is used: one seat for the player and open ones for the
    // rest, so chess has two seats and sueca four. A type the catalogue doesn't know is given two.
    void start_with_anyone_seats_as_the_type_needs_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("seats");
        QTest::newRow("two players") << "chess" << 2;
        QTest::newRow("four at least") << "sueca" << 4;
        QTest::newRow("an unknown type") << "nothing" << 2;
    }
    void start_with_anyone_seats_as_the_type_needs() {
        QFETCH(QString, type);
        QFETCH(int, seats);
        Desk d;
        d.f.server.answer("POST", "/games", data(NEITHER));
        d.shell->start_with_anyone(type.toStdString(), Json::object());
        QTRY_COMPARE(d.posts().size(), 1);
        const Json sent = Json::parse(d.posts()[0].body.toStdString());
        QCOMPARE(int(sent["seats"].size()), seats);
        // Index 0 is the player's own seat, so index 1 is the first open one.
        QCOMPARE(QString::fromStdString(sent["seats"][1].dump()), QString(R"({"open":true})"));
    }

    void a_rematch_follows_its_game_unless_a_seat_is_open_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("all seated") << false;
        QTest::newRow("an open seat") << true;
    }
    // The request begins at the game screen's signal, so a game has to be open first. If everyone
    // is seated, the body names the game it follows. With an open seat that link is left out, and
    // the seats form is used.
    void a_rematch_follows_its_game_unless_a_seat_is_open() {
        QFETCH(bool, open);
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer("g2")));
        d.shell->open_game("g1", "chess");
        auto* screen = d.shell->open_screen();
        QVERIFY(screen);
        // Holds the type, the seats, the options and the id of the game just played. The last seat
        // is added below, because it is what differs between the two rows.
        morvane::game_screen::PlayAgain again{"chess", {Seat{Seat::Player{"p1"}}}, Json{{"timer", true}}, "g1"};
        again.seats.push_back(open ? Seat{Seat::Open{true}} : Seat{Seat::Player{"p2"}});
        emit screen->play_again(again);
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(body(d.posts()[0]),
                 open ? QString(R"({"game_type":"chess","seats":[{"player_id":"p1"},{"open":true}],"options":{"timer":true}})")
                      : QString(R"({"game_type":"chess","player_ids":["p1","p2"],"options":{"timer":true},"follows":"g1"})"));
    }

    void a_computer_takes_an_open_seat() {
        Desk d;
        // The id has a space on purpose: it must be encoded as %20 in the request's path, while
        // the server here is given the plain form.
        d.f.server.answer("POST", "/open-games/w 1/computer", data(game_answer("g3", "lastcard")));
        d.s->waiting_games.push_back({.id = "w 1", .game_type = "lastcard"});
        d.shell->seat_open_computer("w 1", "hard");
        QVERIFY(d.shell->starting());
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(d.posts()[0].url.path(QUrl::FullyEncoded), QString("/open-games/w%201/computer"));
        QCOMPARE(body(d.posts()[0]), QString(R"({"strength":"hard"})"));
        QTRY_VERIFY(d.shell->showing_game("g3"));
        // The game has begun, so its entry must leave the waiting list.
        QVERIFY(d.s->waiting_games.empty());
    }

    void a_group_start_seats_the_ticked_members() {
        Desk d;
        d.f.server.answer("POST", "/games", data(game_answer("g1", "lastcard")));
        d.pick("lastcard");
        // The members, the ticked and the locked ones, in that order. Here p4 is locked without
        // being ticked, so it can't be brought into the game.
        d.s->group_start = morvane::new_game::GroupStart{{{"p2", "Bo"}, {"p3", "Bo"}, {"p4", "Cy"}}, {}, {"p4"}};
        d.shell->tick_member("p4");  // locked: stays as it is
        QVERIFY(d.s->group_start->ticked.empty());
        d.shell->start_selected();  // the player alone is too few
        QTest::qWait(50);
        QVERIFY(d.posts().isEmpty());
        d.shell->tick_member("p3");
        d.shell->tick_member("p2");
        d.shell->start_selected();
        QTRY_COMPARE(d.posts().size(), 1);
        // The members go out in the group's order, not in the order of the clicks: p3 was ticked
        // first, yet p2 comes before it.
        QCOMPARE(body(d.posts()[0]), QString(R"({"game_type":"lastcard","player_ids":["p1","p2","p3"],"options":{}})"));
    }

    void house_rule_question_and_its_answers() {
        Desk d;
        d.pick("chess");
        auto* ng = d.shell->new_game();
        d.shell->pick_house_rule("swap", true);
        QCOMPARE(ng->keep_asked.value_or(""), std::string("swap"));
        d.shell->pick_house_rule("swap", false);  // back to the player's own: no question
        QVERIFY(!ng->keep_asked);
        d.shell->pick_house_rule("swap", true);
        // A no closes the question and stores nothing, but the setup itself keeps the changed
        // value for this game.
        d.shell->keep_house_rule(false);
        QVERIFY(!ng->keep_asked);
        QVERIFY(!morvane_kit::settings::stored({"house_rules", "chess", "swap"}, d.f.desk.context));
        // The rule still stands at true after the no, so it has to go back to the player's own
        // value first; only a move away from that asks again.
        d.shell->pick_house_rule("swap", false);
        d.shell->pick_house_rule("swap", true);
        d.shell->keep_house_rule(true);
        QCOMPARE(QString::fromStdString(morvane_kit::settings::stored({"house_rules", "chess", "swap"}, d.f.desk.context)->dump()),
                 QString("true"));
        QVERIFY(morvane_api::json::same_json(ng->house_values["swap"], Json(true)));
        // Answering with nothing asked changes nothing.
        QTest::qWait(20);
        // Made after the short wait, so that notices still due from the answers above have gone
        // out and are not counted here.
        QSignalSpy redraws(d.shell.get(), &morvane::shell::Shell::changed);
        d.shell->keep_house_rule(true);
        QTest::qWait(20);
        QCOMPARE(redraws.count(), 0);
    }

    void picking_a_type() {
        Desk d;
        d.shell->toggle_pick("chess");
        QCOMPARE(d.s->picked_type.value_or(""), std::string("chess"));
        d.shell->toggle_pick("chess");
        QVERIFY(!d.s->picked_type);
        // This way of picking is no switch: doing it twice leaves the type picked, where
        // toggle_pick would have dropped it.
        d.shell->pick_from_all("chess");
        d.shell->pick_from_all("chess");
        QCOMPARE(d.s->picked_type.value_or(""), std::string("chess"));
        // A marker to show that a type which can't be started is ignored altogether: the pick
        // stays, and so does a message already on screen.
        d.s->error_toast = "kept";
        d.shell->toggle_pick("backgammon");  // not in the catalogue: not startable
        QCOMPARE(d.s->picked_type.value_or(""), std::string("chess"));
        QCOMPARE(d.s->error_toast.value_or(""), QString("kept"));
    }

    // The setup's pick and the options it would send are what the running total is
    // asked for; redrawing asks nothing again, and unpicking clears it.
    void the_running_total_follows_the_setup() {
        Desk d;
        d.f.server.answer("POST", "/running-total",
                          data(R"({"game_type":"chess","options":{},"total":7,"games":2,"average":3.5,"has_board":true})"));
        // Only chess keeps scores here, which makes lastcard the type that must not ask for a
        // total.
        for (auto& t : ShellProbe::game_types(*d.shell)) t.scores = t.key == "chess";
        const auto totals = [&] {
            int n = 0;
            for (const auto& r : d.f.server.requests()) n += r.path == "/running-total";
            return n;
        };
        d.pick("chess");
        QTRY_VERIFY(d.s->running_total.has_value());
        QCOMPARE(d.s->running_total->total, std::int64_t(7));
        const auto sent = Json::parse(d.f.server.last_request().body.toStdString());
        QCOMPARE(sent["game_type"], Json("chess"));
        // Compared with what the setup would send now, so the total is for the same options as the
        // game about to start, defaults included.
        QVERIFY(morvane_api::json::same_json(sent["options"], *d.shell->new_game()->to_send()));
        d.shell->settle();
        d.shell->settle();
        QTest::qWait(50);
        // The setup hasn't changed, so settling twice more must not repeat the question.
        QCOMPARE(totals(), 1);

        d.shell->toggle_pick("chess");
        d.shell->settle();
        // The key goes together with the total, so nothing of the dropped setup is left behind to
        // be taken for an answer to a later one.
        QVERIFY(!d.s->running_total && !d.s->total_key);
        // A type without scores asks nothing.
        d.pick("lastcard");
        QTest::qWait(50);
        QCOMPARE(totals(), 1);
    }
};

QTEST_MAIN(NewGameStartTest)
#include "tst_new_game_start.moc"
