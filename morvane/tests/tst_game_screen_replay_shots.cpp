// The moves log card and the replay card in offscreen windows: the log folded and
// expanded with an opened turn, its clicks; the replay of a Four in a row game at its
// first, middle and last step, its buttons; the computer opponent's decision beside
// its step; light and dark.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <fstream>
#include <sstream>

#include "game_screen_shell.h"
#include "game_screen_fixture.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"
#include "replay_fixture.h"

// Drives a game screen in an offscreen window against canned server answers, checks it by clicking
// and reading QML items, and saves pictures. Each test sets its answers on a Fixture first, then
// creates the screen, then opens a scene on it, because the screen starts asking as soon as it is
// made. From then on the tests mostly poll with the QTRY macros, since answers and drawing arrive
// through the event loop. Items are reached by object name or element id, so renaming one in the
// QML breaks these tests. The QML engine is shared between tests, while fixture, screen and window
// are made anew for each data row.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace replay_fixture;
using game_screen_shell::StandInShell;

namespace {

const std::string SCENE = game_screen_fixture::game_window(1200, 800, true);

// A file that cannot be opened is not noticed here: the text stays empty and it is the parse that
// fails.
Json fixture(const char* name) {
    std::ifstream file(std::string(FIXTURES_FOURINAROW) + "/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// Delegates are found through the item tree, where they hang.
QQuickItem* named_in(QQuickItem* item, const QString& name) {
    // Depth first, the item itself before its children, so the first match wins when a name occurs
    // twice. Hidden items are found too, which lets a test fetch an item and then check that it is
    // not visible.
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = named_in(child, name)) return found;
    return nullptr;
}
QQuickItem* find(QQuickWindow* window, const char* name) { return named_in(window->contentItem(), name); }

QQuickItem* button_in(QQuickItem* item, const QString& id) {
    // Unlike named_in, this skips a hidden item with everything below it. A null result therefore
    // also means "not shown at present", and the tests wait for a button to appear by polling this
    // search.
    if (!item->isVisible()) return nullptr;
    if (item->property("elementId").toString() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = button_in(child, id)) return found;
    return nullptr;
}
QQuickItem* button(QQuickWindow* window, const QString& id) { return button_in(window->contentItem(), id); }

void click(QQuickWindow* window, QQuickItem* item) {
    // On a null item this records the failure and returns from click only; the calling test goes
    // on to its next line.
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

// The item lies inside the window and is drawn with some width.
bool inside(QQuickWindow* window, QQuickItem* item) {
    // Null counts as not inside, so a search result can be passed straight in. In a window 1200
    // wide, an item at x 1100 with width 120 ends at 1220 and fails the check below.
    if (!item || !item->isVisible() || item->width() <= 0) return false;
    const QRectF r = item->mapRectToScene(item->boundingRect());
    return r.left() >= 0 && r.right() <= window->width() && r.top() >= 0 && r.bottom() <= window->height();
}

}  // namespace

class GameScreenReplayShots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window exists. Software rendering
        // needs no GPU, so the pictures can be taken offscreen.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    // The theme is a single shared instance that outlives a row, so it goes back to light after
    // each one; otherwise a dark row could colour the next.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void the_moves_log_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_moves_log() {
        QFETCH(bool, dark);
        Fixture fx;
        std::vector<std::string> movers{"p-ann"};
        // Eleven entries in all: p-ann once, then p-bob for even i and p-cid for odd i, five each.
        // No player follows himself, and the log is expected to end up with 8 turns.
        for (int i = 0; i < 10; ++i) movers.push_back(i % 2 ? "p-cid" : "p-bob");
        fx.server.answer("GET", REPLAY, ok(replay_of(movers)));
        // This variable belongs neither to fx nor to the test, so its value would carry over into
        // the next row. It is set just for the time the screen takes to settle, then put back to
        // zero.
        next_moves = 2;
        auto screen = settled(fx);
        next_moves = 0;
        auto scene = open_scene(*screen, dark);
        QTRY_COMPARE(Probe::turns(*screen).size(), std::size_t(8));
        auto* log = find(scene.window, "moves-log");
        QTRY_VERIFY(inside(scene.window, log));
        QTest::qWait(50);
        const QString suffix = dark ? "-dark.png" : ".png";
        scene_shot::save(scene.window->grabWindow(), "game-screen-moves-log-folded" + suffix);
        // Folded: three lines, the fold button on the last.
        QTRY_VERIFY(button(scene.window, "log-fold"));
        // The number in the label is the count of turns checked above, not the eleven entries.
        QCOMPARE(button(scene.window, "log-fold")->property("text").toString(), QString("All 8"));
        click(scene.window, button(scene.window, "log-fold"));
        QTRY_VERIFY(screen->log_shown().lines.size() == 8);
        // A turn's line opens its single moves.
        auto* line = find(scene.window, "log-turn-5");
        QTRY_VERIFY(inside(scene.window, line));
        click(scene.window, line);
        // The 5 in the line's name is the index selected_turn reports, and the opened move's name
        // starts with the same 5.
        QTRY_COMPARE(screen->selected_turn(), std::optional<std::size_t>(5));
        QTRY_VERIFY(inside(scene.window, find(scene.window, "log-move-5-1")));
        QTRY_VERIFY(inside(scene.window, find(scene.window, "log-more")));
        QTest::qWait(50);
        QCOMPARE(button(scene.window, "log-fold")->property("text").toString(), QString("Fewer"));
        // The table area starts under the card, which keeps its reserved height.
        auto* area = find(scene.window, "table-area");
        QVERIFY(area->mapToScene({0, 0}).y() >= log->mapRectToScene(log->boundingRect()).bottom());
        scene_shot::save(scene.window->grabWindow(), "game-screen-moves-log-expanded" + suffix);
        // The more line opens the replay; the card then leaves.
        click(scene.window, find(scene.window, "log-more"));
        QTRY_VERIFY(screen->replaying());
        // The pointer fetched at the start is still used here, so the card has to be hidden, not
        // destroyed, when the replay opens.
        QTRY_VERIFY(!log->isVisible());
    }

    void the_replay_card_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("file");
        // Steps count from zero and the counter from one: at 0 reads "Move 1 of 3", at 2 reads
        // "Move 3 of 3".
        QTest::newRow("first") << "replay-first" << 0 << false << "Move 1 of 3" << "game-screen-replay-first.png";
        QTest::newRow("middle") << "replay-forward" << 1 << false << "Move 2 of 3" << "game-screen-replay-middle.png";
        QTest::newRow("last") << "replay-last" << 2 << false << "Move 3 of 3" << "game-screen-replay-last.png";
        QTest::newRow("first, dark") << "replay-first" << 0 << true << "Move 1 of 3"
                                     << "game-screen-replay-first-dark.png";
        QTest::newRow("middle, dark") << "replay-forward" << 1 << true << "Move 2 of 3"
                                      << "game-screen-replay-middle-dark.png";
        QTest::newRow("last, dark") << "replay-last" << 2 << true << "Move 3 of 3"
                                    << "game-screen-replay-last-dark.png";
    }
    void the_replay_card() {
        QFETCH(QString, press);
        QFETCH(int, at);
        QFETCH(bool, dark);
        QFETCH(QString, counter);
        QFETCH(QString, file);
        Fixture fx;
        seen(fx);
        fx.server.answer("POST", STATE, ok(fixture("middle")));
        // The players are taken from the same recorded state the POST answers with, so the replay
        // and the running game agree on who plays.
        fx.server.answer("GET", "/games/g-41/replay", ok(Json{{"players", fixture("middle")["players"]},
                                                              {"steps", fixture("steps")}}));
        fx.server.answer("GET", "/games/g-41/reports", ok(Json{{"reported", Json::array()}}));
        // The screen gets pointers to the fixture's timers and clock, so fx is declared before the
        // shell and outlives it.
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = open_scene(screen, dark);
        QTRY_VERIFY(!screen.loading());
        // The chat's first page changes the bar; press once it has come.
        QTRY_VERIFY(screen.chat_loaded());
        QTest::qWait(50);
        // The bar's replay button opens the latest step of a running game.
        QTRY_VERIFY(button(scene.window, "replay"));
        click(scene.window, button(scene.window, "replay"));
        QTRY_VERIFY(screen.replaying());
        // The recorded game has three steps, so the latest is index 2.
        QCOMPARE(screen.replaying()->at, std::size_t(2));
        // The replay opens at index 2, so the forward row goes to the first step before pressing
        // forward: 2, 0, then 1. The other rows press their button straight away, and the last row
        // is expected to stay at 2.
        if (press == "replay-forward") {
            // The replay card takes the bar's place once the replay has drawn.
            QTRY_VERIFY(button(scene.window, "replay-first"));
            click(scene.window, button(scene.window, "replay-first"));
            QTRY_COMPARE(screen.replaying()->at, std::size_t(0));
        }
        QTRY_VERIFY(button(scene.window, press));
        click(scene.window, button(scene.window, press));
        QTRY_COMPARE(screen.replaying()->at, std::size_t(at));
        auto* card = find(scene.window, "replay-card");
        QTRY_VERIFY(inside(scene.window, card));
        QVERIFY(!find(scene.window, "moves-log")->isVisible());
        QCOMPARE(find(scene.window, "replay-counter")->property("text").toString(), counter);
        QVERIFY(!find(scene.window, "replay-caption")->property("text").toString().isEmpty());
        // A missing or hidden button comes back as null and fails inside; the id is passed as the
        // message to tell which one it was.
        for (const char* id : {"replay-first", "replay-back", "replay-play", "replay-forward", "replay-last", "replay-leave"})
            QVERIFY2(inside(scene.window, button(scene.window, id)), id);
        QCOMPARE(button(scene.window, "replay-leave")->property("text").toString(), QString("Back to the game"));
        QTest::qWait(80);
        scene_shot::save(scene.window->grabWindow(), file);
        // Leaving brings the bar back.
        click(scene.window, button(scene.window, "replay-leave"));
        QTRY_VERIFY(!screen.replaying());
        QTRY_VERIFY(button(scene.window, "replay"));
    }

    void the_decision_beside_its_step_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_decision_beside_its_step() {
        QFETCH(bool, dark);
        Fixture fx;
        seen(fx);
        // A changed copy of the players goes into both the state and the replay, so the second
        // player is the computer opponent in each.
        Json people = fixture("middle")["players"];
        people[1]["name"] = "Bramble";
        people[1]["computer"] = {{"strength", ""}, {"ai_opponent", true}, {"character", "bramble"}};
        Json state = fixture("middle");
        state["players"] = people;
        fx.server.answer("POST", STATE, ok(state));
        fx.server.answer("GET", "/games/g-41/replay", ok(Json{{"players", people}, {"steps", fixture("steps")}}));
        fx.server.answer("GET", "/games/g-41/reports", ok(Json{{"reported", Json::array()}}));
        // The decision is given this game's id. It is expected beside step index 1 and gone at
        // index 2.
        Json d = decision(2);
        d["game_id"] = "g-41";
        // The candidates differ on purpose in what they carry: a long score, a short one, and none
        // at all for the last.
        d["shortlist"] = Json::array({{{"move", {{"type", "drop"}, {"column", 3}}}, {"score", 0.6251}},
                                      {{"move", {{"type", "drop"}, {"column", 2}}}, {"score", 0.4}},
                                      {{"move", {{"type", "drop"}, {"column", 4}}}}});
        d["reason"] = "Stacking on the centre column blocks the diagonal Ann is building.";
        d["model"] = "reasoner-large";
        fx.server.answer("GET", "/admin/ai-opponent/games/g-41/decisions", ok(Json::array({d})));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        // The decisions are served from an admin path, so the screen is made an admin's before the
        // replay starts.
        screen.set_admin(true);
        auto scene = open_scene(screen, dark);
        QTRY_VERIFY(!screen.loading());
        // Of three steps the middle one is index 1, reached here without any button.
        screen.start_replay_at(gs::replay::middle());
        QTRY_VERIFY(screen.replaying());
        QCOMPARE(screen.replaying()->at, std::size_t(1));
        auto* panel = find(scene.window, "ai-decision");
        QTRY_VERIFY(inside(scene.window, panel));
        QTest::qWait(80);
        scene_shot::save(scene.window->grabWindow(), dark ? "game-screen-ai-decision-dark.png" : "game-screen-ai-decision.png");
        // The step after has no decision: the panel goes, and the side column with it.
        click(scene.window, button(scene.window, "replay-forward"));
        QTRY_VERIFY(!panel->isVisible());
    }

private:
    // Call this before the shell is made. It makes p-ann the player and marks the tips for this
    // game as seen, so that they do not open by themselves beside the table.
    static void seen(Fixture& fx) {
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().record({"app", "tips_seen", "four-in-a-row"}, Json(true));
    }
    // The scene gets the screen as a bare QObject pointer, so the screen must outlive the window;
    // callers declare the scene after the shell for that reason.
    scene_shot::Scene open_scene(gs::GameScreen& screen, bool dark = false, int width = 1200) {
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/window/replay.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}, {"dark", dark}});
        scene.window->setWidth(width);
        scene.window->setHeight(800);
        // Lets the event loop handle the new size before a caller measures or clicks anything.
        QTest::qWait(20);
        return scene;
    }
    QQmlEngine engine_;
};

// The Q_OBJECT class is defined in this source file, so its moc output is included below; without
// it the meta-object would be missing at link time.
QTEST_MAIN(GameScreenReplayShots)
#include "tst_game_screen_replay_shots.moc"
