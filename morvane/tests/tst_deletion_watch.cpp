// Delete requests between two loads: which ended ones are told and how, what the
// watch keeps, a row's line while a request stands, closing, and deleted players.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/deletion/deleted.h"
#include "morvane/deletion/deletion.h"

using morvane::deletion::Ended;
using morvane::deletion::Watch;
using morvane_api::json::Timestamp;
using morvane_api::types::DeleteRequest;
using morvane_api::types::Game;

namespace {

// Counts from the epoch, so the small numbers in the tests matter only relative to each other: a
// request ending at 101 outlasts a load at 100.
Timestamp at(std::int64_t seconds) { return Timestamp{date::sys_seconds{std::chrono::seconds{seconds}}, 0}; }

// Each game holds the same three players in the same order. Tests rely on both: a row's line finds
// "Bo" by the id "bo", and the deleted player is picked as players[1].
Game game(const char* id, std::optional<DeleteRequest> request = std::nullopt) {
    Game g;
    g.id = id;
    g.players = {{"me", "Me"}, {"bo", "Bo"}, {"cy", "Cy"}};
    g.delete_request = std::move(request);
    return g;
}

// By default nobody has agreed and there is no end time. The fixed 2 is the same in each request;
// with two ids in agreed, the row's line reads "2 of 2 agree".
DeleteRequest request(std::string by, std::vector<std::string> agreed = {}, std::optional<Timestamp> ends = {}) {
    return DeleteRequest{std::move(by), std::move(agreed), 2, ends};
}

// Runs one load with "me" as the viewer. The watch gets pointers into games, which stay valid for
// the call only, so the ids are copied into strings before returning and the result can outlive a
// temporary list.
std::vector<std::pair<std::string, Ended>> fetch(Watch& w, const std::vector<Game>& games, std::int64_t now) {
    std::vector<const Game*> refs;
    for (const auto& g : games) refs.push_back(&g);
    std::vector<std::pair<std::string, Ended>> out;
    for (auto [g, ended] : w.fetched(refs, "me", at(now))) out.emplace_back(g->id, ended);
    return out;
}

using Told = std::vector<std::pair<std::string, Ended>>;

}  // namespace

// QFETCH and addColumn carry the request through QVariant, which needs this declaration, at global
// scope and ahead of its first use in the class.
Q_DECLARE_METATYPE(DeleteRequest)

class DeletionWatchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // A request stood at the first load on g1 and is gone at the second (at time 100).
    void an_ended_request_data() {
        QTest::addColumn<DeleteRequest>("before");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("told");  // "", "down", "out"
        QTest::newRow("started by me, no end") << request("me") << false << "down";
        QTest::newRow("agreed by me") << request("bo", {"me"}) << false << "down";
        // The end time counts as reached when it equals the load's time: at a load of 100, an end
        // of 100 has run out, while 101 in the next row is turned down.
        QTest::newRow("end time equals now") << request("me", {}, at(100)) << false << "out";
        QTest::newRow("end time later") << request("me", {}, at(101)) << false << "down";
        QTest::newRow("neither started nor agreed") << request("bo", {"cy"}) << false << "";
        QTest::newRow("refused in this run") << request("me") << true << "";
    }
    void an_ended_request() {
        QFETCH(DeleteRequest, before);
        QFETCH(bool, refused);
        QFETCH(QString, told);
        Watch w;
        // The first load has nothing before it to compare with, so it tells nothing and only
        // records g1's request.
        QCOMPARE(fetch(w, {game("g1", before), game("g2")}, 50), Told{});
        if (refused) w.refused("g1");
        Told expected;
        if (told == "down") expected = {{"g1", Ended::TurnedDown}};
        if (told == "out") expected = {{"g1", Ended::RanOut}};
        // The games come back in the opposite order, so they must be matched by id and not by
        // position. g2 never had a request and must not show up in the result.
        QCOMPARE(fetch(w, {game("g2"), game("g1")}, 100), expected);
        QVERIFY(w.requests().empty());
        QVERIFY(w.refusals().empty());  // left at the first load without a request
    }

    // One watch goes through all the steps, so each load is judged against what the previous one
    // left; reordering the steps changes what they test.
    void a_request_is_only_compared_with_the_load_before() {
        Watch w;
        fetch(w, {game("g1", request("me"))}, 0);
        // Replaced by another request: nothing told, the new one kept.
        QCOMPARE(fetch(w, {game("g1", request("bo"))}, 1), Told{});
        QCOMPARE(w.requests().at("g1").started_by, std::string("bo"));
        // The game gone from the lists: nothing told, forgotten.
        QCOMPARE(fetch(w, {}, 2), Told{});
        QVERIFY(w.requests().empty());
        // A refusal of a request still standing stays.
        fetch(w, {game("g3", request("bo"))}, 3);
        w.refused("g3");
        fetch(w, {game("g3", request("bo"))}, 4);
        QVERIFY(w.refusals().contains("g3"));
    }

    void a_row_line_while_a_request_stands() {
        using morvane::deletion::note;
        QCOMPARE(note(game("g1"), "me"), std::nullopt);
        // The viewer is among those who agreed, so the line gives the count. In the cases below
        // the viewer has not agreed, and the line names the starter instead.
        QCOMPARE(note(game("g1", request("bo", {"bo", "me"})), "me"), std::optional<std::string>("Delete asked: 2 of 2 agree"));
        QCOMPARE(note(game("g1", request("bo")), "me"), std::optional<std::string>("Bo asks to delete this game"));
        // The starter is looked for only in agreed; an unknown starter shows the id.
        QCOMPARE(note(game("g1", request("me")), "me"), std::optional<std::string>("Me asks to delete this game"));
        QCOMPARE(note(game("g1", request("zed")), "me"), std::optional<std::string>("zed asks to delete this game"));
    }

    // Only the game's own id in the second argument silences the message; an empty one, or one
    // holding another game's id, does not.
    void closing_is_told_unless_agreed() {
        QVERIFY(morvane::deletion::tells_closed("g1", {}));
        QVERIFY(morvane::deletion::tells_closed("g1", {"g2"}));
        QVERIFY(!morvane::deletion::tells_closed("g1", {"g1"}));
    }

    void deleted_players_are_named_in_the_language() {
        Game g = game("g1");
        g.players[1].deleted = true;
        morvane_api::types::GameMap games{{"x", g}};
        morvane_kit::text::set_language("fr");
        const auto named = morvane::deleted::in_games(games);
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // French set for whatever runs next.
        morvane_kit::text::set_language("en");
        const auto& players = named.at("x").players;
        QCOMPARE(players.size(), std::size_t(3));
        QCOMPARE(players[0].name, std::string("Me"));
        QCOMPARE(players[1].name, std::string("Joueur supprimé"));
        QCOMPARE(players[1].id, std::string("bo"));
        // The name follows the language at the time of the call: the same player, French above, is
        // now named in English.
        QCOMPARE(morvane::deleted::in_game(g).players[1].name, std::string("Deleted Player"));
    }
};

QTEST_MAIN(DeletionWatchTest)
#include "tst_deletion_watch.moc"
