// The road of one move end to end, with the real Four in a row table in a window: the
// stand-in shell opens a fixture game, a click on a legal column sends one move, and
// a "game" hint pushed on the live channel loads the new state once. Also the loading
// view with an error and "Try again". Both views are kept as shots.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <fstream>
#include <sstream>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;

namespace {

constexpr auto STATE = "/games/state";

const std::string SCENE = game_screen_fixture::game_window(640, 560);

Json fixture(const char* name) {
    std::ifstream file(std::string(FIXTURES_FOURINAROW "/") + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// The middle game after Ann dropped in column 4: Bob is to move.
Json after_ann() {
    Json s = fixture("middle");
    s["sequence"] = 13;
    s["state"]["board"][4] = "..oxx..";
    s["state"]["next"] = "o";
    s["state"]["last"] = {{"column", 4}, {"row", 4}};
    s["current_player"] = "p-bob";
    s["your_turn"] = false;
    s["legal_moves"] = Json::array();
    return s;
}

// Then Bob dropped in column 4 too.
Json after_bob() {
    Json s = after_ann();
    s["sequence"] = 14;
    s["state"]["board"][3] = "..xxo..";
    s["state"]["next"] = "x";
    s["state"]["last"] = {{"column", 4}, {"row", 3}};
    s["current_player"] = "p-ann";
    s["your_turn"] = true;
    s["legal_moves"] = fixture("middle")["legal_moves"];
    return s;
}

QQuickItem* find(QQuickWindow* window, const char* name) {
    return window->findChild<QQuickItem*>(name);
}

}  // namespace

class GameScreenRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void the_loading_view_shows_the_error_and_tries_again() {
        Fixture fx;
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        QTRY_VERIFY(Probe::retry_task(screen).running());
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/road/loading.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        auto* again = find(scene.window, "game-again");
        QVERIFY(again);
        QTRY_VERIFY(again->isVisible());
        QCOMPARE(again->property("text").toString(), QString("Try again"));
        auto* error = find(scene.window, "game-error");
        QCOMPARE(error->property("text").toString(), QString("This game cannot be read right now"));
        QVERIFY(!find(scene.window, "game-headline")->isVisible());
        scene_shot::save(scene.window->grabWindow(), "game-screen-loading.png");

        QTest::mouseClick(scene.window, Qt::LeftButton, {}, again->mapToScene(again->boundingRect().center()).toPoint());
        QVERIFY(!Probe::retry_task(screen).running());
        QTRY_COMPARE(fx.asked(STATE), 2);
        QTRY_VERIFY(!Probe::fetch_task(screen).running());
        // That failure waits 4 s: the first timer went with the button.
        fx.clock.advance(2s);
        QVERIFY(!Probe::fetch_task(screen).running());
    }

    void a_click_sends_one_move_and_a_hint_loads_the_next_state_once() {
        Fixture fx;
        fx.server.answer("GET", "/games/g-41/replay", ok(Json{{"players", fixture("middle")["players"]},
                                                              {"steps", fixture("steps")}}));
        fx.server.answer("GET", "/games/g-41/reports", ok(Json{{"reported", Json::array()}}));
        fx.server.answer_once("POST", STATE, ok(fixture("middle")));
        fx.server.answer("POST", STATE, ok(after_ann()));
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        // Ann has seen the game's tips, which would otherwise open the panel in this
        // narrow window.
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().record({"app", "tips_seen", "four-in-a-row"}, Json(true));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/road/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QTRY_VERIFY(!screen.loading());
        auto* loader = find(scene.window, "game-board");
        QVERIFY(loader);
        QQuickItem* board = qvariant_cast<QQuickItem*>(loader->property("item"));
        QVERIFY(board);
        QTRY_VERIFY(board->width() > 0 && board->property("cell").toDouble() > 0);
        QCOMPARE(find(scene.window, "game-headline")->property("text").toString(), screen.table().headline());

        // The top of column 4, whose disc lands in row 4.
        const double cell = board->property("cell").toDouble();
        const QPointF top(10 + 4.5 * cell, 10 + 0.5 * cell);
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, board->mapToScene(top).toPoint());
        QTRY_COMPARE(screen.state()->sequence, 13u);
        QCOMPARE(fx.to("/move").size(), 1);
        QCOMPARE(QString(fx.to("/move").front().body),
                 QString(R"({"game_id":"g-41","move_type":"drop","data":{"type":"drop","column":4}})"));
        QCOMPARE(fx.asked(STATE), 2);
        QVERIFY(!screen.error());
        QTest::qWait(100);
        scene_shot::save(scene.window->grabWindow(), "game-screen-after-move.png");
        // A second click on the same position sends nothing.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, board->mapToScene(top).toPoint());
        QTest::qWait(50);
        QCOMPARE(fx.to("/move").size(), 1);

        // The live channel: its connection reloads once; Bob's move arrives as a hint.
        auto live = fx.client().live();
        live.listen(&shell, [&shell](morvane_api::live::LiveEvent e) { shell.hear(e); });
        QVERIFY(fx.server.wait_for_socket());
        QTRY_COMPARE(fx.asked(STATE), 3);
        QTRY_VERIFY(!Probe::fetch_task(screen).running());
        fx.server.answer("POST", STATE, ok(after_bob()));
        fx.server.push_text(R"({"type":"game","game_id":"g-41","sequence":14})");
        QTRY_COMPARE(screen.state()->sequence, 14u);
        QTest::qWait(100);
        QCOMPARE(fx.asked(STATE), 4);
        // The board takes Ann's next click again.
        QTRY_VERIFY(screen.table().headline() == find(scene.window, "game-headline")->property("text").toString());
        shell.close();
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(GameScreenRoad)
#include "tst_game_screen_road.moc"
