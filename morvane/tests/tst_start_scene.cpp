// Scenes written in the environment, their equality, seating an AI character, and the
// dashboard rows' swipe gesture.

#include <QtTest>

#include <cstdlib>

#include "morvane/start/scene.h"
#include "morvane/start/swipe.h"

namespace scene = morvane::scene;
namespace swipe = morvane::swipe;

// Rows hold the variants inside a plain struct: Qt's meta-types would otherwise look
// for an ordering of every alternative.
struct SceneRow {
    // An absent value stands for text that gives no scene, so one column serves both outcomes.
    std::optional<scene::Scene> value;
};
struct SwipeRow {
    swipe::Swipe value;
};
// These declarations stand at global scope, as the macro specialises a Qt template. Without them
// addColumn and QFETCH could not carry the types.
Q_DECLARE_METATYPE(SceneRow)
Q_DECLARE_METATYPE(SwipeRow)
Q_DECLARE_METATYPE(swipe::Phase)

namespace {

// Both seats hold an id, neither is an AI and both start with character 0. Each call builds a new
// list, so a test may change its copy and compare it with a fresh one.
std::vector<scene::SeatedPlayer> two_people() {
    return {{"Ann", std::string("a1"), false, 0}, {"Bo", std::string("b2"), false, 0}};
}

}  // namespace

class StartSceneTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a text with the scene it must give. S{} means the whole text is refused: a
    // bad word is not skipped to save the rest.
    void scenes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SceneRow>("scene");
        using S = SceneRow;
        QTest::newRow("settings") << "settings" << S{scene::Settings{}};
        // Blanks and line ends around the text are dropped before the kind is read.
        QTest::newRow("blanks around") << "  dashboard \n" << S{scene::Dashboard{}};
        QTest::newRow("changes") << "changes chess" << S{scene::Changes{"chess"}};
        QTest::newRow("changes without type") << "changes" << S{};
        // A kind that takes no words refuses any that follow, here "x".
        QTest::newRow("settings with more") << "settings x" << S{};
        QTest::newRow("game at, plain") << "game_at g1" << S{scene::GameAt{"g1"}};
        // The members are filled by position: the second, left out of the text, stays null,
        // "resign" is the third, and the two flags set the first and last bool. The flag before
        // "question=" shows that flags and options may be mixed.
        QTest::newRow("game at, options and flags")
            << "game_at g1 chat question=resign display_b"
            << S{scene::GameAt{"g1", std::nullopt, std::string("resign"), true, false, true}};
        QTest::newRow("game at, unknown option") << "game_at g1 colour=red" << S{};
        QTest::newRow("replay at") << "replay_at g1 3" << S{scene::ReplayAt{"g1", 3}};
        // A missing choice reads as 0, so it equals an explicit 0.
        QTest::newRow("replay at, no choice") << "replay_at g1" << S{scene::ReplayAt{"g1", 0}};
        // 256 is one more than eight bits can hold. It is refused, not wrapped round to 0.
        QTest::newRow("replay at, too large") << "replay_at g1 256" << S{};
        // The two friend options join into one pair of id and name, and "computer" sets the second
        // bool.
        QTest::newRow("new game with friend and character")
            << "new_game ludo friend=p7 friend_name=Ann character=1 computer"
            << S{scene::NewGame{"ludo", std::nullopt, std::nullopt, std::pair<std::string, std::string>{"p7", "Ann"},
                                false, true, false, false, std::uint8_t{1}}};
        // The words come in another order than the members: "seat_first" stands between the two
        // options yet lands in the first bool, and "anyone" in the third.
        QTest::newRow("new game with a search and a seat")
            << "new_game ludo find=Bo seat_first seat=Cy anyone"
            << S{scene::NewGame{"ludo", "Bo", "Cy", std::nullopt, true, false, true, false, std::nullopt}};
        // A number out of range voids the scene and does not fall back to no character.
        QTest::newRow("new game, character 3") << "new_game ludo character=3" << S{};
        // The outer braces build Friends, the inner ones the variant that holds its single place.
        QTest::newRow("friends list") << "friends" << S{scene::Friends{{scene::FriendsAt::List{}}}};
        QTest::newRow("friend chat") << "friends chat=p7" << S{scene::Friends{{scene::FriendsAt::Chat{"p7"}}}};
        // The place is one variant, so a text that names two of them cannot be represented and is
        // refused.
        QTest::newRow("friends, two places") << "friends chat=p7 shown" << S{};
        QTest::newRow("house rules changed") << "house_rules go changed" << S{scene::HouseRules{"go", true}};
        QTest::newRow("profile of a player") << "profile p7" << S{scene::Profile{std::string("p7")}};
        QTest::newRow("own profile") << "profile" << S{scene::Profile{}};
        QTest::newRow("open seats") << "open_seats type=go" << S{scene::OpenSeats{std::string("go"), std::nullopt}};
        QTest::newRow("unopened named") << "unopened_named x" << S{scene::UnopenedNamed{"x"}};
        QTest::newRow("sign-in screen") << "sign_in waiting:apple" << S{scene::SignIn{"waiting:apple"}};
        QTest::newRow("sign-in screen unknown") << "sign_in lobby" << S{};
        QTest::newRow("sign-in without a screen") << "sign_in" << S{};
        QTest::newRow("unknown kind") << "lobby" << S{};
        // Kinds are matched with their case.
        QTest::newRow("capitalised kind") << "Settings" << S{};
        QTest::newRow("empty") << "" << S{};
    }
    void scenes() {
        QFETCH(QString, text);
        QFETCH(SceneRow, scene);
        // QVERIFY compares the optional variants directly; a failure shows the row's name but not
        // the two values.
        QVERIFY(scene::scene_from(text.toStdString()) == scene.value);
    }

    // Equality looks at the alternative held and then at its members, so an absent text differs
    // from a present one.
    void scenes_differ_by_an_optional_text() {
        const scene::Scene a = scene::GameAt{"g1"};
        const scene::Scene b = scene::GameAt{"g1", std::string("n")};
        QVERIFY(a != b);
        // The wrapping makes both sides a Scene, so the variant's own comparison is the one
        // tested.
        QVERIFY(a == scene::Scene(scene::GameAt{"g1"}));
        QVERIFY(scene::Scene(scene::Settings{}) != scene::Scene(scene::Home{}));
    }

    void stage_from_the_environment() {
        ::setenv("MORVANE_SHOT", "/tmp/out/final.png", 1);
        ::setenv("MORVANE_SCENE", "scores go", 1);
        ::setenv("MORVANE_SIZE", "1280x800", 1);
        ::setenv("MORVANE_APPEARANCE", "dark", 1);
        ::setenv("MORVANE_LANGUAGE", "sv", 1);
        auto stage = scene::stage_from_environment();
        QCOMPARE(stage.shot, std::optional<std::filesystem::path>("/tmp/out/final.png"));
        QVERIFY(stage.scene == std::optional<scene::Scene>(scene::Scores{"go"}));
        QCOMPARE(stage.window_size, std::optional(scene::WindowSize{1280, 800}));
        QCOMPARE(stage.appearance, std::optional(morvane_kit::Mode::Dark));
        QCOMPARE(stage.language, std::optional<std::string>("sv"));
        ::setenv("MORVANE_SIZE", "1280x", 1);
        ::setenv("MORVANE_SCENE", "nonsense here", 1);
        ::setenv("MORVANE_APPEARANCE", "Dark", 1);
        // The environment is read anew at each call. Each of the three values changed above is
        // unreadable by itself: a size without a height, an unknown kind and a capitalised mode.
        // Each leaves its own field empty.
        stage = scene::stage_from_environment();
        QCOMPARE(stage.window_size, std::nullopt);
        QVERIFY(!stage.scene);
        QCOMPARE(stage.appearance, std::nullopt);
        // The variables belong to the whole process, so they are removed here for the last check,
        // which needs none of them set.
        for (auto name : {"MORVANE_SHOT", "MORVANE_SCENE", "MORVANE_SIZE", "MORVANE_APPEARANCE", "MORVANE_LANGUAGE"})
            ::unsetenv(name);
        QVERIFY(scene::stage_from_environment() == scene::Stage{});
    }

    // The character's number decides the name put in the seat: 1 gives Bramble here, and 2 gives
    // Sorrel in the next test.
    void wren_takes_the_first_seat_with_an_id() {
        auto players = scene::with_wren(two_people(), 1);
        QCOMPARE(QString::fromStdString(players[0].name), "Bramble");
        QCOMPARE(players[0].player_id, std::optional<std::string>(""));
        QVERIFY(players[0].ai);
        QCOMPARE(players[0].character, 1);
        QCOMPARE(players[1], two_people()[1]);
    }

    // Three inputs come back unchanged: no character asked for, an empty list, and a list where an
    // AI with an id is already seated.
    void wren_leaves_lists_alone() {
        QCOMPARE(scene::with_wren(two_people(), std::nullopt), two_people());
        QVERIFY(scene::with_wren({}, 0).empty());
        auto seated_ai = two_people();
        seated_ai[1].ai = true;
        QCOMPARE(scene::with_wren(seated_ai, 2), seated_ai);
        // An AI seat without an id does not count: the first seat with an id changes.
        std::vector<scene::SeatedPlayer> ai_without_id{{"Wren", std::nullopt, true, 0}, {"Ann", std::string("a1"), false, 0}};
        auto out = scene::with_wren(ai_without_id, 2);
        QCOMPARE(out[0], ai_without_id[0]);
        QCOMPARE(QString::fromStdString(out[1].name), "Sorrel");
    }

    // Each row is one call of step: the state before, the event, then the state after and whether
    // the swipe commits. Offsets count leftwards, so a negative dx makes them grow.
    void swipe_steps_data() {
        QTest::addColumn<SwipeRow>("from");
        QTest::addColumn<QString>("key");
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("dy");
        QTest::addColumn<swipe::Phase>("phase");
        QTest::addColumn<SwipeRow>("to");
        QTest::addColumn<bool>("committed");
        using P = swipe::Phase;
        const SwipeRow idle{swipe::Idle{}};
        const auto drag = [](float offset) { return SwipeRow{swipe::Dragging{"a", offset}}; };
        const SwipeRow open{swipe::Open{"a"}};
        QTest::newRow("leftward start") << idle << "a" << -10.f << 0.f << P::Started << drag(10) << false;
        QTest::newRow("rightward start") << idle << "a" << 10.f << 0.f << P::Started << idle << false;
        QTest::newRow("moved left") << drag(10) << "a" << -30.f << 0.f << P::Moved << drag(40) << false;
        // 40 - 100 would be -60, which is held at 0. The row stays in Dragging and does not turn
        // Idle before the gesture ends.
        QTest::newRow("moved right stops at zero") << drag(40) << "a" << 100.f << 0.f << P::Moved << drag(0) << false;
        // The key of a move is ignored: the delta goes to the row already dragged, 40 + 5 = 45,
        // and its key stays "a".
        QTest::newRow("moved on another row") << drag(40) << "b" << -5.f << 0.f << P::Moved << drag(45) << false;
        QTest::newRow("moved while idle") << idle << "a" << -5.f << 0.f << P::Moved << idle << false;
        QTest::newRow("ended short") << drag(40) << "a" << 0.f << 0.f << P::Ended << idle << false;
        QTest::newRow("ended resting open") << drag(60) << "a" << 0.f << 0.f << P::Ended << open << false;
        // The limit for resting open includes 48 itself; the drag of 40 above falls back to idle.
        QTest::newRow("ended at exactly 48") << drag(48) << "a" << 0.f << 0.f << P::Ended << open << false;
        QTest::newRow("ended far: commit") << drag(300) << "a" << 0.f << 0.f << P::Ended << idle << true;
        // The last delta is added before the limit is tested: 290 + 10 reaches exactly 300 and
        // commits.
        QTest::newRow("ended with last delta") << drag(290) << "a" << -10.f << 0.f << P::Ended << idle << true;
        QTest::newRow("ended on open") << open << "a" << -500.f << 0.f << P::Ended << open << false;
        QTest::newRow("vertical start closes") << open << "a" << 0.f << 0.5f << P::Started << idle << false;
        // A drag on the open row begins from its resting offset of 72, not from 0, so the row does
        // not jump.
        QTest::newRow("start on the open row") << open << "a" << 0.f << 0.f << P::Started << drag(72) << false;
        // 72 - 100 is below zero and is held at 0.
        QTest::newRow("start on the open row, rightward") << open << "a" << 100.f << 0.f << P::Started << drag(0) << false;
        QTest::newRow("start on another row") << open << "b" << 0.f << 0.f << P::Started << idle << false;
        // An offset of 100 would rest open if the drag ended, but a cancelled drag goes back to
        // idle.
        QTest::newRow("cancelled drag") << drag(100) << "a" << 0.f << 0.f << P::Cancelled << idle << false;
        QTest::newRow("cancelled while open") << open << "a" << 0.f << 0.f << P::Cancelled << open << false;
    }
    void swipe_steps() {
        QFETCH(SwipeRow, from);
        QFETCH(QString, key);
        QFETCH(float, dx);
        QFETCH(float, dy);
        QFETCH(swipe::Phase, phase);
        QFETCH(SwipeRow, to);
        QFETCH(bool, committed);
        const std::string k = key.toStdString();
        // 72 is the offset of an open row and 300 the one that commits. The rows above are worked
        // out with these two numbers, so changing either means changing the rows.
        const auto out = swipe::step(from.value, {k, dx, dy, 72, 300, phase});
        QVERIFY(out.swipe == to.value);
        QCOMPARE(out.committed, committed);
    }
};

QTEST_GUILESS_MAIN(StartSceneTest)
#include "tst_start_scene.moc"
