// The game chat page's parts against a fixed reading of the wall clock: the help line's
// day thresholds, "Ask for more time" from the turn's midpoint, the chat closed between
// strangers, and the header naming whom the player chats with.

#include <QTest>

#include "game_screen_fixture.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane/game_screen/chat_page.h"

using namespace game_screen_fixture;
namespace types = morvane_api::types;
namespace page = morvane::game_screen::chat_page;
using morvane_api::json::Timestamp;

// Exercises the functions behind the chat page on hand-built GameState values, then the assembled
// page through a GameScreen fed by a scripted server. Time enters as an offset from START, which
// at() turns into a Timestamp, so a row can sit exactly on a threshold. QtTest pairs a slot with
// the one of the same name ending in _data and runs it once per row. The last test sends the same
// kind of turn through JSON, so parsing, page and wording are checked together.
Q_DECLARE_METATYPE(Json)

namespace {

// Noon UTC on 1 March 2026. The JSON turn in the_page_on_the_screen spells out the same instant as
// text, so offsets made with at() fit both kinds of state.
const Timestamp START{date::sys_days{date::year{2026} / 3 / 1} + std::chrono::hours(12), 0};

// Splits the offset into whole seconds and a nanosecond rest. Because floor rounds downwards, the
// rest is never negative, even before START: minus one nanosecond becomes minus one second and
// 999,999,999 nanoseconds. Rounding towards zero would leave a negative rest, which the unsigned
// field cannot hold.
Timestamp at(std::chrono::nanoseconds after) {
    const auto s = std::chrono::floor<std::chrono::seconds>(after);
    return {START.seconds + s, std::uint32_t((after - s).count())};
}

// The day count and the stalling time are set apart from each other on purpose of the tests: the
// help line is tried with varying days while the turn still stalls after 14, and the ask button
// with a stalling time that differs from the days.
types::GameState turn_of(std::uint32_t days, std::chrono::hours stalls_after = std::chrono::hours(24 * 14)) {
    types::GameState s;
    s.your_turn = true;
    s.turn = types::Turn{START, at(stalls_after), false, false, days};
    return s;
}

types::PlayerRef person(std::string id, std::string name) {
    types::PlayerRef p;
    p.id = std::move(id);
    p.name = std::move(name);
    return p;
}
// The ai flag is what participants() goes by: a computer player without it is neither a person nor
// the AI player of the chat.
types::PlayerRef computer(std::string id, std::string name, bool ai) {
    auto p = person(std::move(id), std::move(name));
    p.computer = types::Computer{"steady", ai, types::Character::Bramble};
    return p;
}

// Takes the ids by value so that each string can be moved into its friend. Just the id is filled
// in, so closed() has nothing else to match on.
morvane::friends::Circle friends_with(std::vector<std::string> ids) {
    morvane::friends::Circle c;
    for (auto& id : ids) {
        types::Friend f;
        f.id = std::move(id);
        c.friends.push_back(std::move(f));
    }
    return c;
}

}  // namespace

class ChatPage : public QObject {
    Q_OBJECT
private slots:
    // The rows fit a threshold of half the day count in whole days, but at least one day: 14 gives
    // 7, while 0, 1 and 3 give 1. A day is 1440 minutes.
    void help_line_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<qint64>("minutes");  // since the turn started
        QTest::addColumn<int>("shown");       // the count offered, -1: no line
        QTest::newRow("14 days, a minute short of 7") << 14 << qint64(7 * 1440 - 1) << -1;
        QTest::newRow("14 days, 7 in") << 14 << qint64(7 * 1440) << 14;
        QTest::newRow("1 day, a minute short") << 1 << qint64(1439) << -1;
        QTest::newRow("1 day, 1 in") << 1 << qint64(1440) << 1;
        QTest::newRow("0 days, a minute short of 1") << 0 << qint64(1439) << -1;
        // Zero is a real count here, an optional that holds 0, which is why a missing line is
        // written as -1.
        QTest::newRow("0 days, 1 in") << 0 << qint64(1440) << 0;
        QTest::newRow("3 days, 1 in") << 3 << qint64(1440) << 3;
        // Eight days before the start is further from it than the seven-day threshold, so losing
        // the sign of the elapsed time would wrongly show the line.
        QTest::newRow("before the start") << 14 << qint64(-8 * 1440) << -1;
    }
    void help_line() {
        QFETCH(int, days);
        QFETCH(qint64, minutes);
        QFETCH(int, shown);
        const auto state = turn_of(std::uint32_t(days));
        const auto got = page::help_days(state, at(std::chrono::minutes(minutes)));
        QCOMPARE(got ? int(*got) : -1, shown);
    }

    void no_help_line_data() {
        QTest::addColumn<QString>("why");
        QTest::newRow("not the player's turn") << "turn";
        QTest::newRow("extended") << "extended";
        QTest::newRow("no turn") << "none";
    }
    void no_help_line() {
        QFETCH(QString, why);
        // Thirty days in is past both the help threshold and the midpoint, so the one condition
        // changed below is what must hold both offers back.
        auto state = turn_of(2);
        if (why == "turn") state.your_turn = false;
        if (why == "extended") state.turn->extended = true;
        // your_turn stays true here, so both functions have to cope with a missing turn
        // themselves.
        if (why == "none") state.turn.reset();
        QVERIFY(!page::help_days(state, at(std::chrono::hours(24 * 30))));
        QVERIFY(!page::ask_offered(state, at(std::chrono::hours(24 * 30))));
    }

    void ask_from_the_midpoint_data() {
        QTest::addColumn<qint64>("nanos");  // after the start; the turn stalls 10 days in
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("offered");
        // Five days in nanoseconds, 432,000,000,000,000. The qint64 comes first because the
        // product does not fit a 32-bit int.
        const qint64 middle = qint64(5) * 86400 * 1'000'000'000;
        QTest::newRow("a nanosecond short") << middle - 1 << false << false;
        QTest::newRow("at the midpoint") << middle << false << true;
        // Twice the midpoint is the very instant the turn stalls, and the offer still stands then.
        QTest::newRow("past it") << middle * 2 << false << true;
        QTest::newRow("game over") << middle * 2 << true << false;
    }
    void ask_from_the_midpoint() {
        QFETCH(qint64, nanos);
        QFETCH(bool, over);
        QFETCH(bool, offered);
        // The day count says 14 but the turn stalls after 10 days. Half of 10 is the 5 days the
        // rows use; a midpoint taken from the day count would fall at 7 and fail the middle row.
        auto state = turn_of(14, std::chrono::hours(24 * 10));
        state.is_game_over = over;
        QCOMPARE(page::ask_offered(state, at(std::chrono::nanoseconds(nanos))), offered);
    }

    // A game that began open closes its chat unless one of the viewer's friends is among the other
    // players. One is enough: Bob is a stranger in the row where Cid is a friend. p-zed is not in
    // the game, so having friends elsewhere does not help.
    void closed_between_strangers_data() {
        QTest::addColumn<bool>("began_open");
        QTest::addColumn<QStringList>("friends");
        QTest::addColumn<bool>("closed");
        QTest::newRow("not begun open, no friends") << false << QStringList{} << false;
        QTest::newRow("begun open, a friend plays") << true << QStringList{"p-cid"} << false;
        QTest::newRow("begun open, no friend plays") << true << QStringList{"p-zed"} << true;
        QTest::newRow("begun open, no friends") << true << QStringList{} << true;
        QTest::newRow("the computer's id counts too") << true << QStringList{"c-1"} << false;
        QTest::newRow("oneself is no friend") << true << QStringList{"p-ann"} << true;
    }
    void closed_between_strangers() {
        QFETCH(bool, began_open);
        QFETCH(QStringList, friends);
        QFETCH(bool, closed);
        types::GameState state;
        state.began_open = began_open;
        state.players = {person("p-ann", "Ann"), person("p-bob", "Bob"), person("p-cid", "Cid"),
                         computer("c-1", "Bramble", true)};
        std::vector<std::string> ids;
        for (const auto& f : friends) ids.push_back(f.toStdString());
        QCOMPARE(page::closed(state, "p-ann", friends_with(ids)), closed);
    }

    void participants_and_title() {
        const std::vector<types::PlayerRef> players{computer("c-0", "Robot", false), person("p-bob", "Bob"),
                                                    person("p-ann", "Ann"), computer("c-1", "Bramble", true),
                                                    person("p-cid", "Cid"), computer("c-2", "Sorrel", true)};
        // The viewer is left out, people come first in table order, and then the first AI player.
        // Robot has no AI and Sorrel is the second one, so neither is named.
        const auto who = page::participants(players, "p-ann");
        QCOMPARE(page::title_names(who), std::string("Bob, Cid, Bramble"));
        QCOMPARE(who.other_people.front()->id, std::string("p-bob"));
        QVERIFY(who.ai_player && who.ai_player->id == "c-1");
        // With Robot alone there is neither another person nor an AI player, and the title comes
        // out empty.
        QCOMPARE(page::title_names(page::participants(std::span(players).first(1), "p-ann")), std::string());
    }

    // The page as the screen gives it, on the wall clock it was handed.
    void the_page_on_the_screen_data() {
        QTest::addColumn<Json>("players");
        QTest::addColumn<bool>("began_open");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("help");
        QTest::addColumn<bool>("ask");
        const Json people = players();
        Json with_ai = Json::parse(
            R"([{"id":"p-ann","name":"Ann"},{"id":"c-1","name":"Wren","computer":{"strength":"steady","ai_opponent":true,"character":"wren"}}])");
        QTest::newRow("two people")
            << people << false << "Chat with Bob, Cid" << "face" << "" << "Need more time? Write /extend for 14 more days." << false;
        QTest::newRow("a character")
            << with_ai << false << "Chat with Wren" << "character"
            << "Wren is an AI. What you write in this chat is sent to the AI service that writes its answers."
            << "Need more time? Write /extend for 14 more days." << false;
        // Eight days in, the midpoint has passed in every row, yet the page offers the ask button
        // just here, where the closed chat leaves no place to write /extend.
        QTest::newRow("closed") << people << true << "Chat with Bob, Cid" << "face" << "" << "" << true;
    }
    void the_page_on_the_screen() {
        QFETCH(Json, players);
        QFETCH(bool, began_open);
        Fixture f;
        const Json turn{{"started_at", "2026-03-01T12:00:00Z"}, {"stalls_at", "2026-03-15T12:00:00Z"}, {"days", 14}};
        f.server.answer("POST", "/games/state",
                        ok(state(4, "p-ann", {{"players", players}, {"began_open", began_open}, {"turn", turn}})));
        f.server.answer("GET", "/games/g-1/chat", ok(Json::object()));
        // Declared before the screen, which is given its address, so it is destroyed after it.
        morvane_kit::FakeWallClock wall(at(std::chrono::hours(24 * 8)));
        gs::GameScreen screen(f.client(), FAKE_GAME, "g-1", "p-ann", {"p-bob"}, std::nullopt, f.desk.context,
                              gs::ScreenServices{&f.timers, &f.clock, &wall});
        QTRY_VERIFY(screen.state());
        const auto map = screen.chat_page();
        // QTEST compares with the current row's column of that name, so these columns need no
        // QFETCH.
        QTEST(map["title"].toString(), "title");
        QTEST(map["avatar"].toMap()["kind"].toString(), "avatar");
        QTEST(map["aiNotice"].toString(), "notice");
        QTEST(map["help"].toString(), "help");
        QTEST(map["ask"].toBool(), "ask");
        QCOMPARE(map["closed"].toBool(), began_open);
        if (map["avatar"].toMap()["kind"] == "face") QVERIFY(map["avatar"].toMap()["online"].toBool());
        // A day count of one takes the singular.
        f.server.answer("POST", "/games/state",
                        ok(state(5, "p-ann", {{"players", players}, {"turn", Json{{"started_at", "2026-03-01T12:00:00Z"},
                                                                                  {"stalls_at", "2026-03-02T12:00:00Z"},
                                                                                  {"days", 1}}}})));
        // This answer leaves began_open out, so the row that was closed shows its help line too.
        screen.fetch();
        // The earlier state, number 4, stays in place until the new one arrives, so the wait is
        // for the number.
        QTRY_COMPARE(screen.state()->sequence, std::uint64_t{5});
        QCOMPARE(screen.chat_page()["help"].toString(), QString("Need more time? Write /extend for 1 more day."));
    }
};

QTEST_MAIN(ChatPage)
#include "tst_game_screen_chat_page.moc"
