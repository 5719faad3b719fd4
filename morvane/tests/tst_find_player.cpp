// The find-player panel against the loopback server: which players a seat may be
// offered, the search generations, staging a name with its first player seated, and
// a Seat click that hands the whole record on and supersedes a search under way.

#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/player_search_host.h"

using namespace player_search_host;
namespace fp = morvane::find_player;
namespace types = morvane_api::types;

namespace {

// Turns a space-separated string into player records in the same order, so "p1 p2" gives p1 named
// "Name p1" and then p2. SkipEmptyParts matters for the empty string: without it the split would
// yield one empty id and the "two empty lists" row would test a nameless player instead of no
// players.
std::vector<types::Player> players(const QString& ids) {
    std::vector<types::Player> out;
    for (const auto& id : ids.split(' ', Qt::SkipEmptyParts))
        out.push_back({.id = id.toStdString(), .name = "Name " + id.toStdString()});
    return out;
}

// Keeps the order of the rows, so comparing the result checks both who is listed and in which
// order.
QStringList row_keys(fp::FindPlayer& panel) {
    QStringList out;
    for (const auto& item : panel.rows()->items()) out << item.key;
    return out;
}

// A record with a picture, two games played, an open game and an open seat. The Seat click test
// reads these fields back, so a panel that passed on only id and name would fail there.
const QByteArray eve = player_json(
    "p5", "Eve", R"("picture":"/pictures/p5.png","plays":["chess","go"],"open_games":["w1"],"open_seats":[{"id":"w1","game_type":"chess","seats":2,"open_seats":1,"waiting_since":"2026-12-30T22:00:00Z","runs_out_at":"2027-01-06T22:00:00Z","started_by":"p5"}])");

}  // namespace

// Tests that drive a panel build their own Host, so scripted answers and the recorded searches,
// events and seated players never carry over from one data row to the next.
class FindPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void seatable_players_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("offered");
        QTest::newRow("two empty lists") << "" << "" << "";
        QTest::newRow("only the player") << "me" << "" << "";
        QTest::newRow("the player in the second list") << "p1" << "me p2" << "p1 p2";
        // p2 comes in both lists and keeps its place from the first one; the second list then adds
        // only p3 and p4, in its own order.
        QTest::newRow("in both lists: once, where the first has them") << "p1 p2" << "p3 p2 p4" << "p1 p2 p3 p4";
        // "P1" differs from "p1" by case and stays, the repeated p1 is dropped, and "me2" stays
        // because only the exact id "me" is the player.
        QTest::newRow("ids compare exactly") << "p1" << "P1 p1 me2" << "p1 P1 me2";
    }
    void seatable_players() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, offered);
        // Both lists are named locals because seatable answers with pointers to players, which are
        // read in the loop below.
        const auto a = players(first);
        const auto b = players(second);
        QStringList ids;
        for (const auto* p : fp::seatable(a, b, "me")) ids << QString::fromStdString(p->id);
        QCOMPARE(ids.join(' '), offered);
    }

    void sought_makes_a_seat_candidate_data() {
        QTest::addColumn<bool>("picture");
        QTest::newRow("with a picture") << true;
        QTest::newRow("without") << false;
    }
    void sought_makes_a_seat_candidate() {
        QFETCH(bool, picture);
        types::PlayerToAdd p{.id = "p5", .name = "Eve", .plays = {"chess"}};
        if (picture) p.picture = "/pictures/p5.png";
        const auto made = fp::sought({p});
        // A player without a picture gets an empty string here, not an unset optional. The games
        // played are not part of the expected record, although the input has one.
        const types::Player want{.id = "p5", .name = "Eve", .picture = picture ? "/pictures/p5.png" : "", .active = true};
        QCOMPARE(made, want);
    }

    // One letter starts no search. The second one does, and its wait begins anew: by the check
    // after rest(299) a total of 399 has passed since "E", yet nothing is sent until the 300 after
    // "Ev" are complete.
    void a_name_typed_letter_by_letter_sends_once() {
        Host host;
        host.server.answer("GET", "/players/search", list({eve}));
        auto panel = host.find_player();
        // The row's text names games by these entries: the keys chess and go in Eve's record
        // become "Plays Chess, Go".
        panel->set_known({{"chess", "Chess"}, {"go", "Go"}});
        panel->edited("E");
        QVERIFY(!panel->searching());
        host.rest(100);
        panel->edited("Ev");
        // Searching is already true while the panel waits for the typing to rest, before a request
        // exists.
        QVERIFY(panel->searching());
        // Each edit counts as a generation, including the single letter that searches for nothing.
        QCOMPARE(panel->generation(), std::uint64_t(2));
        host.rest(299);
        host.turn();
        QVERIFY(host.searches().empty());
        host.rest(1);
        QTRY_COMPARE(row_keys(*panel), QStringList{"p5"});
        QCOMPARE(host.searches().size(), std::size_t(1));
        QCOMPARE(host.searches()[0].query_value("q"), QString("Ev"));
        QVERIFY(!panel->searching());
        const auto row = panel->rows()->items()[0].values;
        QCOMPARE(row["elementId"].toString(), QString("seat-found-p5"));
        QCOMPARE(row["plays"].toString(), QString("Plays Chess, Go"));
    }

    void stage_seats_the_first_player_found_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("note");
        QTest::newRow("three found") << QByteArray("three") << QStringList{"seated p5"} << 3 << "";
        QTest::newRow("nobody") << QByteArray("none") << QStringList{} << 0 << "No Player found";
        // A failure is reported as an event and leaves the note empty, so it can't be mistaken for
        // a search that found nobody.
        QTest::newRow("failed") << QByteArray("fail") << QStringList{"failed boom"} << 0 << "";
    }
    void stage_seats_the_first_player_found() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, events);
        QFETCH(int, rows);
        QFETCH(QString, note);
        Host host;
        host.server.answer("GET", "/players/search",
                           answer == "three"  ? list({eve, player_json("p6", "Evan"), player_json("p7", "Evelyn")})
                           : answer == "none" ? list({})
                                              : failure());
        auto panel = host.find_player();
        QSignalSpy set(panel.get(), &fp::FindPlayer::textSet);
        panel->stage("Eve", true);
        QCOMPARE(set.count(), 1);
        QCOMPARE(panel->text(), QString("Eve"));
        // The flag is still up after staging, since there is no player to seat until the answer
        // comes.
        QVERIFY(panel->seat_first());
        host.rest();
        QTRY_VERIFY(!panel->searching());
        host.turn();
        QCOMPARE(host.searches().size(), std::size_t(1));
        QCOMPARE(host.events, events);
        QCOMPARE(panel->rows()->count(), rows);
        QCOMPARE(panel->no_player_text(), note);
        // The flag is down after each of the three outcomes, also when nobody was found or the
        // request failed.
        QVERIFY(!panel->seat_first());
        // The staged name stays in the input.
        QCOMPARE(panel->text(), QString("Eve"));
        // Guarded by the row count because seated is empty in the other two cases and index 0
        // would be out of range.
        if (rows == 3) QCOMPARE(host.seated[0].player, panel->results()[0]);
        // The flag went with that answer: a later search seats nobody.
        panel->edited("Evan");
        host.rest();
        QTRY_COMPARE(host.searches().size(), std::size_t(2));
        host.turn(100);
        // The second search gets the same scripted answer, so with three found a flag left up
        // would seat p5 again and make this 2.
        QCOMPARE(host.seated.size(), std::size_t(rows == 3 ? 1 : 0));
    }

    void a_seat_click_hands_on_the_whole_record() {
        Host host;
        // Eve is second in the list, so the click below has to find her by id; taking the first
        // result would seat p4.
        host.server.answer_once("GET", "/players/search", list({player_json("p4", "Di"), eve}));
        // Only the second search is answered with p9, so a superseded answer that still got
        // through would show as a row at the end.
        host.server.answer("GET", "/players/search", list({player_json("p9", "Late")}, 200));
        auto panel = host.find_player();
        panel->edited("Ev");
        host.rest();
        QTRY_COMPARE(row_keys(*panel), (QStringList{"p4", "p5"}));
        // A search in flight when the Seat is clicked.
        panel->edited("Eve");
        host.rest();
        // Waits until the server has the second request, so the click supersedes a search already
        // sent. The next test covers one still waiting.
        QTRY_COMPARE(host.searches().size(), std::size_t(2));
        QSignalSpy set(panel.get(), &fp::FindPlayer::textSet);
        panel->seatClicked("p5");
        QCOMPARE(set.count(), 1);
        QVERIFY(panel->text().isEmpty());
        QVERIFY(panel->results().empty());
        QVERIFY(!panel->searching());
        QCOMPARE(host.events, QStringList{"seated p5"});
        const auto& seated = host.seated[0].player;
        QCOMPARE(seated.picture, std::optional<std::string>("/pictures/p5.png"));
        QCOMPARE(seated.plays, (std::vector<std::string>{"chess", "go"}));
        QCOMPARE(seated.open_games, std::vector<std::string>{"w1"});
        QCOMPARE(seated.open_seats.size(), std::size_t(1));
        QCOMPARE(seated.open_seats[0].game_type, std::string("chess"));
        // The late answer is dropped and nothing more is sent.
        host.rest(1000);
        host.turn(400);
        QCOMPARE(panel->rows()->count(), 0);
        // Still two: clearing the text through the click starts no search of its own.
        QCOMPARE(host.searches().size(), std::size_t(2));
        QVERIFY(panel->no_player_text().isEmpty());
    }

    // Here the second edit has not rested when the click comes, so its request must never leave.
    // The row from the first search can still be clicked in the meantime, which is why p5 is
    // seated.
    void a_seat_click_before_the_rest_sends_nothing() {
        Host host;
        host.server.answer("GET", "/players/search", list({eve}));
        auto panel = host.find_player();
        panel->edited("Ev");
        host.rest();
        QTRY_COMPARE(row_keys(*panel), QStringList{"p5"});
        panel->edited("Eve");
        panel->seatClicked("p5");
        host.rest();
        host.turn(100);
        QCOMPARE(host.searches().size(), std::size_t(1));
        QCOMPARE(host.events, QStringList{"seated p5"});
    }

    void no_player_found_waits_for_the_answer_data() {
        QTest::addColumn<bool>("data");
        QTest::newRow("an empty list") << true;
        QTest::newRow("no data") << false;
    }
    // An empty list and an answer without data end in the same note. Until the answer is in, the
    // note stays empty, so the user is not told too early that nobody exists.
    void no_player_found_waits_for_the_answer() {
        QFETCH(bool, data);
        Host host;
        host.server.answer("GET", "/players/search", data ? list({}) : morvane_testing::no_data());
        auto panel = host.find_player();
        panel->edited(" Zed ");
        host.turn();
        QVERIFY(panel->no_player_text().isEmpty());
        host.rest();
        QTRY_VERIFY(!panel->searching());
        host.turn();
        QCOMPARE(panel->no_player_text(), QString("No Player found"));
        // The spaces typed around the name are not sent.
        QCOMPARE(host.searches()[0].query_value("q"), QString("Zed"));
        // One letter: no note.
        panel->edited("Z");
        host.turn();
        QVERIFY(panel->no_player_text().isEmpty());
    }
};

QTEST_MAIN(FindPlayerTest)
#include "tst_find_player.moc"
