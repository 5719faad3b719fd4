// Every game's first move played as a person plays it: the real table inside the real
// game screen, in a window, fed a fixture game by the fake server; pointer events go to
// the window at the scene position of the piece, card, tile or button (press then
// press, double click, drag), or keys to the window, and exactly the expected move
// leaves for the server, once.

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"
#include "table_gestures.h"

// Runs gestures written as short strings against a live screen and reads what reached the fake
// server. Five of the six test pairs end in played(), which takes the game, fixture, gestures and
// expected move from the data row. The sixth has its own body, since it measures the table's
// rectangle and demands that no move leaves. Both bodies keep one order: stub the replies, serve
// the fixture's state, open the screen through the shell, open the window, wait for the board,
// then call play().
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using namespace table_gestures;
using game_screen_shell::StandInShell;

namespace {

constexpr auto STATE = "/games/state";

// QML source text, not a path; both test bodies hand it to scene_shot::open() together with a URL
// that gives the text a place to resolve from.
const std::string SCENE = game_screen_fixture::game_window(1280, 900);

}  // namespace

// Qt Test pairs each slot with the slot of the same name plus _data. The slots are thin so that a
// new set of rows needs only a row function and two one-line slots, while the playing and checking
// stay in one place.
class GameScreenTables : public QObject {
    Q_OBJECT
private slots:
    // Has to run before any window is made, as Qt fixes the graphics API with the first one. The
    // software backend needs no GPU.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void a_first_move_by_pointer_leaves_once_data() { rows(); }
    // QFETCH reads from the row now running, so played() can fetch its columns although it is only
    // a helper. A failed check returns from the helper alone, which is enough because nothing
    // follows the call here.
    void a_first_move_by_pointer_leaves_once() { played(); }

    // Keys alone, as the window gets them with the screen holding the focus.
    void a_first_move_by_keys_leaves_once_data() { key_rows(); }
    void a_first_move_by_keys_leaves_once() { played(); }

    void a_moves_entry_over_the_board_data() { over_board_rows(); }
    void a_moves_entry_over_the_board() { played(); }

    // The trick and shedding tables: Tab to a card, Return lifts it, and the lifted
    // card's own button plays it; bids and contracts are the bar's buttons.
    void a_card_table_move_by_keys_leaves_once_data() { trick_key_rows(); }
    void a_card_table_move_by_keys_leaves_once() { played(); }

    // The card, tile and peg tables by keys alone: Tab to what a click would pick,
    // Return, and on to the place or the button that completes the move.
    void board_keys_data() { board_key_rows(); }
    void board_keys() { played(); }

    // The bar keeps its height through the player's turn: the tallest state a turn's
    // gestures give the bar (a staged move, a lifted card, a refused check) leaves the
    // table where it stood, at the window size a player meets most.
    void the_table_stays_put_through_a_turn_data() {
        // These columns differ from the ones columns() declares: there is no expected move, since
        // none may leave, and there is a status for the draft check instead. The order must match
        // the order in which the lambda below streams its values.
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<int>("checked");  // the status the check of a draft gets
        // Joins folder and fixture into a path, so FIXTURES_GO with "start" ends in "/start.json".
        // The status defaults to 204, a passed check, and only the refused tile rummy row gives
        // another.
        const auto row = [](const char* name, const char* game, const char* folder, const char* fixture,
                            const char* gestures, int checked = 204) {
            QTest::newRow(name) << game << QString("%1/%2.json").arg(folder, fixture) << gestures << checked;
        };
        row("furrowmead: a shape staged on the croft", "furrowmead", FIXTURES_FURROWMEAD, "start", "drag shape-2>square-60");
        row("sueca: a card lifted", "sueca", FIXTURES_SUECA, "middle", "click card-0@0.5,0.6");
        // This row and the next make the same drag from the same fixture and differ only in the
        // server's answer, 204 or 400, so both texts the bar can show after a check are measured.
        row("tile rummy: a tile laid, its check passed", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "drag tile-1>place-end:0");
        row("tile rummy: a tile laid, its check refused", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "drag tile-1>place-end:0", 400);
        row("zovivove: a hand card picked", "zovivove", FIXTURES_ZOVIVOVE, "start", "click hand-0");
        row("go: a stone shown", "go", FIXTURES_GO, "start", "click reach-cell-10003");
        row("velthorn: a tile shown on its square", "velthorn", FIXTURES_VELTHORN, "start", "click square-0");
        row("chinese checkers: a peg picked", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle", "click hole-111");
        row("runnelby: stones picked", "runnelby", FIXTURES_RUNNELBY, "middle", "click pick-pool-0-1");
        // Two lifted cards are one turn's draft: the steps are separated by a semicolon, and
        // nothing is sent until the cards are played.
        row("last card: two cards lifted", "lastcard", FIXTURES_LASTCARD, "pair",
            "click hand-11@0.05,0.7; click hand-12@0.05,0.7");
        row("kilnbrook: a furnace picked", "kilnbrook", FIXTURES_KILNBROOK, "auction", "click reach-offered-7");
        row("saltmere: a card picked", "saltmere", FIXTURES_SALTMERE, "play", "click slot-3");
        row("sjuan: a card picked", "sjuan", FIXTURES_SJUAN, "start", "click card-1-7");
        row("skitgubbe: a card lifted", "skitgubbe", FIXTURES_SKITGUBBE, "play", "click card-0@0.02,0.5");
        // The brackets narrow the match by the item's row values: a checker on place 6 that is
        // also draggable, since a name alone would fit many checkers.
        row("backgammon: a checker staged", "backgammon", FIXTURES_BACKGAMMON, "start",
            "drag checker[row.place=6][row.draggable=true]>point-5");
        row("chess: a piece picked", "chess", FIXTURES_CHESS, "start", "click piece-e2");
        row("draughts: a man picked", "draughts", FIXTURES_DRAUGHTS, "middle", "click square-46");
        row("king: a card lifted", "king", FIXTURES_KING, "play", "click handCard[lit=1]@0.02,0.5");
        row("augurin: a card lifted", "augurin", FIXTURES_AUGURIN, "middle", "click card-0@0.05,0.6");
        row("sudoku: a cell picked", "sudoku", FIXTURES_SUDOKU, "start", "click reach-cell-12");
    }
    // Measures the table, plays gestures that stop short of a completed move, lets the bar settle
    // and measures again. The two rectangles must be equal and no move may have been sent.
    void the_table_stays_put_through_a_turn() {
        QFETCH(QString, game);
        QFETCH(QString, fixture);
        QFETCH(QString, gestures);
        QFETCH(int, checked);
        Json state = read_json(fixture);
        // A fixture without a game_id plays as "g-1". The same id goes into the stubbed check path
        // and into open_game(), so the screen's request meets its reply.
        const std::string id = state.value("game_id", std::string("g-1"));
        Fixture fx;
        // A move is answered even though none is expected, so a stray one is recorded like any
        // other request and fails the check at the end.
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        // A passed check has an empty body, a refused one carries an error code and text. The
        // status is then written from the row in both cases, so the refusal answers 400 whatever
        // refused() put there.
        morvane_testing::Reply check = checked == 204 ? morvane_testing::Reply{204, {}, {}, 0}
                                                      : refused("illegal_move", "That move is not allowed here.");
        check.status = checked;
        fx.server.answer("POST", QString::fromStdString("/games/" + id + "/check"), check);
        const std::string me = fx.serve(state, game.toStdString());
        // The screen gets the fixture's timers and clock, so its own delays end when the test
        // advances the clock and not by waiting. The player has to be set on the shell before
        // open_game() is called.
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = me;
        shell.open_game(id, game.toStdString());
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/tables/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        // The scene opens at 1280 by 900 and is shrunk before the first measurement, so the resize
        // itself cannot count as movement.
        scene.window->resize(1120, 800);
        QVERIFY(game_screen_shell::board_shown(scene.window, screen));
        auto* loader = scene.window->findChild<QQuickItem*>("game-board");
        auto* area = scene.window->findChild<QQuickItem*>("table-area");
        QVERIFY(loader && area);
        // Where the table stands once the screen has settled: it stays there a while.
        const auto where = [&] {
            // Mixes two items on purpose of the measure: position and width come from the table
            // area, height from the board's loader. A bar that grows therefore shows up as a
            // changed y or a changed height.
            const QPointF top = area->mapToScene(QPointF(0, 0));
            return QRectF(top, QSizeF(area->width(), loader->height()));
        };
        QRectF before;
        // Samples the rectangle twice, 400 ms apart, and takes it as settled when both agree and
        // the height is above zero, because a board that is not laid out yet is also perfectly
        // still. After 15 seconds it goes on with the last sample.
        for (QDeadlineTimer deadline(15000);;) {
            before = where();
            QTest::qWait(400);
            if ((where() == before && before.height() > 0) || deadline.hasExpired()) break;
        }
        // play() gives back an empty string on success and otherwise a text, which becomes the
        // failure message.
        const QString failed = play(scene.window, scene.window->contentItem(), gestures);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // A draft's check comes back before the bar shows its answer.
        const QString checks = QString::fromStdString("/games/" + id + "/check");
        if (game == "tile-rummy") {
            // The screen waits a moment on the screen's clock before it asks.
            using namespace std::chrono_literals;
            // The timer must be pending before the clock moves. Advancing first would spend the
            // 300 ms with nothing armed, and a timer started afterwards would wait for a time that
            // never comes.
            QTRY_VERIFY_WITH_TIMEOUT(fx.timers.waiting() > 0, 10000);
            fx.clock.advance(300ms);
            // Gathers the requests seen so far, so that a check that never arrives fails with a
            // list of what was asked instead.
            QStringList asked;
            for (const auto& r : fx.server.requests()) asked << r.method + " " + r.path;
            QTRY_VERIFY2_WITH_TIMEOUT(fx.asked(checks) > 0, qPrintable(asked.join(", ")), 10000);
        }
        // The bar's new state and its layout settle within a few frames.
        for (QDeadlineTimer deadline(10000);;) {
            const QRectF now = where();
            QTest::qWait(500);
            if (where() == now || deadline.hasExpired()) break;
        }
        // The message prints both rectangles and the bar's headline, which tells which state of
        // the bar moved the table.
        QVERIFY2(where() == before, qPrintable(QString("the table stood at %1,%2 %3x%4, now at %5,%6 %7x%8; the bar reads \"%9\"")
                                                  .arg(before.x()).arg(before.y()).arg(before.width()).arg(before.height())
                                                  .arg(where().x()).arg(where().y()).arg(where().width()).arg(where().height())
                                                  .arg(screen.property("bar").toMap().value("headline").toString())));
        // Proves that the gestures left a draft. Had a move gone out, the bar would have been
        // measured in a state outside the player's turn.
        QVERIFY(fx.to("/move").isEmpty());
        shell.close();
    }

private:
    // Turns the row's columns into arguments and reads the fixture from disk; the overload below
    // does the work.
    void played() {
        QFETCH(QString, game);
        QFETCH(QString, fixture);
        QFETCH(QString, gestures);
        QFETCH(QString, move);
        played(game, read_json(fixture), gestures, move);
    }

    // Plays one row from start to finish: serves the state, opens the screen as the player that
    // serve() names, runs the gestures, then checks the move's content and that it was sent once.
    // The shell and the fixture are declared before the scene, so the window goes away before the
    // screen it shows.
    void played(const QString& game, const Json& state, const QString& gestures, const QString& move) {
        const std::string id = state.value("game_id", std::string("g-1"));
        Fixture fx;
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        const std::string type = game.toStdString();
        // The player to move watches.
        const std::string me = fx.serve(state, type);
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = me;
        shell.open_game(id, type);
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/tables/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        // Gestures look up items by name, so they can start only when the board has been built.
        QVERIFY(game_screen_shell::board_shown(scene.window, screen));
        // The pointer rests a while before the first gesture, as a person's does.
        QTest::qWait(700);

        const QString failed = play(scene.window, scene.window->contentItem(), gestures);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Waits for the first request, up to 15 seconds. The size is checked again 100 ms after
        // the content, because a duplicate, such as a press handled by two items, could arrive
        // just behind the first.
        QTRY_COMPARE_WITH_TIMEOUT(fx.to("/move").size(), 1, 15000);
        const Json body = Json::parse(fx.to("/move").front().body.toStdString());
        // Only the "data" part of the body is compared. Both sides pass through Json and back to
        // text, so spacing in the row does not matter, and a mismatch prints both moves. Order
        // inside arrays does count.
        QCOMPARE(QString::fromStdString(body["data"].dump()), QString::fromStdString(Json::parse(move.toStdString()).dump()));
        QTest::qWait(100);
        QCOMPARE(fx.to("/move").size(), 1);
        shell.close();
    }

    // Has to be called before the first row(), and its order must match the one row() streams in,
    // as played() fetches by name but QTest fills by position.
    static void columns() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<QString>("move");
    }
    // The move is the JSON expected under "data", written as a raw string so that its quotes need
    // no escaping.
    static void row(const char* name, const char* game, const char* folder, const char* fixture, const char* gestures,
                    const char* move) {
        QTest::newRow(name) << game << QString("%1/%2.json").arg(folder, fixture) << gestures << move;
    }

    // The Moves menu opens on M with its first move current; Return plays it. Games
    // whose moves the menu does not list are played through their tab stops.
    static void key_rows() {
        columns();
        // Return plays the first entry, here a whole turn and not a single step: 8 to 5 uses the 3
        // and 6 to 5 uses the 1.
        row("backgammon: the Moves menu", "backgammon", FIXTURES_BACKGAMMON, "start", "key M; key Return",
            R"({"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]})");
        row("chess: the Moves menu", "chess", FIXTURES_CHESS, "start", "key M; key Return",
            R"({"type":"move","from":"e2","to":"e3"})");
        // One Down moves from the first entry, e2 to e3 in the row above, to e2 to e4. Together
        // the two rows show that the arrow changes which move Return plays.
        row("chess: the second entry", "chess", FIXTURES_CHESS, "start", "key M; key Down; key Return",
            R"({"type":"move","from":"e2","to":"e4"})");
        row("draughts: the Moves menu", "draughts", FIXTURES_DRAUGHTS, "middle", "key M; key Return",
            R"({"type":"move","path":[{"row":4,"col":3},{"row":3,"col":2}]})");
        row("four in a row: the Moves menu", "four-in-a-row", FIXTURES_FOURINAROW, "start", "key M; key Return",
            R"({"type":"drop","column":0})");
        row("go: the Moves menu", "go", FIXTURES_GO, "start", "key M; key Return", R"({"type":"place","point":{"x":0,"y":0}})");
        row("reversi: the Moves menu", "reversi", FIXTURES_REVERSI, "start", "key M; key Return",
            R"({"type":"place","row":2,"column":3})");
        row("rodizid: Tab to a pawn, Return", "rodizid", FIXTURES_RODIZID, "middle", "tab reach-piece-1; key Return",
            R"({"type":"move","piece":1})");
        // Two stops make one move: the basin stop gives the colour, 0, and row-0-2 gives the row,
        // 2. Nothing leaves after the first Return, or the count of moves would be wrong.
        row("runnelby: Tab to a basin colour, then a row", "runnelby", FIXTURES_RUNNELBY, "middle",
            "tab basin-0; key Return; tab row-0-2; key Return",
            R"({"type":"take","from":"basin","colour":0,"into":"row","row":2})");
        row("sudoku: Tab to a cell, type a digit", "sudoku", FIXTURES_SUDOKU, "start", "tab reach-cell-12; key Return; key 5",
            R"({"type":"place","cell":12,"digit":5})");
        // The first Return shows the tile and the second places it, with a pause between them. The
        // number in square-0 is no coordinate: the move it leads to is x 1, y 0.
        row("velthorn: Tab to a square, Return twice", "velthorn", FIXTURES_VELTHORN, "start",
            "tab square-0; key Return; wait 300; key Return", R"({"type":"place","x":1,"y":0,"rotation":1})");
        row("saltmere: Tab to a card, then the Discard button", "saltmere", FIXTURES_SALTMERE, "play",
            "tab slot-3; key Return; tab *[elementId=discard]; key Return", R"({"type":"discard","card":"sawmill"})");
        // No gesture enters an amount, so the bid of 10 is what the screen offers by itself for
        // furnace 7 in this fixture.
        row("kilnbrook: Tab to a furnace, then Bid", "kilnbrook", FIXTURES_KILNBROOK, "auction",
            "tab reach-offered-7; key Return; tab *[elementId=bid]; key Return", R"({"type":"open","furnace":7,"bid":10})");
        row("crest count: Tab to Stop", "crest-count", FIXTURES_CRESTCOUNT, "decide", "tab *[elementId=stop]; key Return",
            R"({"type":"stop"})");
    }

    // A Moves-menu entry lying over the board: the press is the entry's alone, and the
    // column under it takes no tap of its own.
    static void over_board_rows() {
        columns();
        // The window is made tall and narrow so that the open menu lies over the board. If the
        // press also reached the column below, a second or a different move would leave, and the
        // size or content check in played() would fail.
        row("four in a row: an entry over a column", "four-in-a-row", FIXTURES_FOURINAROW, "start",
            "size 900,1300; key M; over dropdown-row3>*[row.whole=true]", R"({"type":"drop","column":3})");
    }

    static void trick_key_rows() {
        columns();
        // The card is found by being lit, not by its name, so Tab passes over cards that are not.
        // The expected move is the one the pointer row gets by dragging card-0.
        row("sueca: Tab to a card, Return, then Play", "sueca", FIXTURES_SUECA, "middle",
            "tab *[lit=1]; key Return; tab *[elementId=play]; key Return",
            R"({"type":"play","card":{"suit":"hearts","rank":1}})");
        row("skitgubbe: Tab to a card, Return, then Play", "skitgubbe", FIXTURES_SKITGUBBE, "play",
            "tab *[lit=1]; key Return; tab *[elementId=play]; key Return",
            R"({"type":"play","cards":[{"suit":"clubs","rank":9}]})");
        row("augurin: Tab to a bid", "augurin", FIXTURES_AUGURIN, "start", "tab *[elementId=bid_2]; key Return",
            R"({"type":"bid","tricks":2})");
        // The direction alone sends nothing. It is kept by the screen and leaves together with the
        // trump, as "down":true beside "hearts".
        row("king: Tab to Down, then a contract", "king", FIXTURES_KING, "choose",
            "tab *[elementId=direction_down]; key Return; tab *[elementId=choose_hearts]; key Return",
            R"({"type":"choose","trump":"hearts","down":true})");
    }

    // Their tab stops carry the element's name in `key`, not always as the item's name.
    static void board_key_rows() {
        columns();
        row("zovivove: Tab to a hand card, then a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "tab *[key=hand-0]; key Return; holds *[key=hand-0]; ringed; tab *[key=pile-1]; key Return", R"({"type":"build","from":"hand","card":1,"pile":1})");
        // The same move as the row above by other keys: the pile is reached backwards and taken
        // with Space in place of Return.
        row("zovivove: Tab to a hand card, back to a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "tab *[key=hand-0]; key Return; backtab *[key=pile-1]; key Space", R"({"type":"build","from":"hand","card":1,"pile":1})");
        row("zovivove: Tab to the stock, then a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "tab *[key=stock]; key Return; holds *[key=stock]; ringed; tab *[key=pile-2]; key Return", R"({"type":"build","from":"stock","pile":2})");
        // hole-111 stands for q -4, r 5 and hole-102 for q -4, r 4, so this is a single step and
        // the path holds one point. The pointer row with the same two holes expects the same move.
        row("chinese checkers: Tab to a peg, then a hole", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle",
            "tab *[key=hole-111]; key Return; holds *[key=hole-111]; ringed; tab *[key=hole-102]; ringed; key Return",
            R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-4,"r":4}]})");
        row("sjuan: Tab to a card, then Lay", "sjuan", FIXTURES_SJUAN, "start",
            "tab card-1-7; key Return; holds card-1-7; ringed; tab *[elementId=lay]; key Return", R"({"type":"play","card":{"suit":"hearts","rank":7}})");
        // One Return is enough because the run has a single place to go; no second stop has to be
        // chosen. The run starting at card-200 moves as three cards.
        row("klondike: Tab to a run with one place to go", "klondike", FIXTURES_KLONDIKE, "middle", "tab *[key=card-200]; ringed; key Return",
            R"({"type":"move","from":"tableau-3","to":"tableau-1","count":3})");
        row("klondike: Tab to the stock", "klondike", FIXTURES_KLONDIKE, "middle", "tab *[key=stock]; key Return",
            R"({"type":"draw"})");
        // Return only lifts a card, so two can be gathered before Play. The first one lifted
        // becomes "card" and the other goes into "then".
        row("last card: Tab to two cards, then Play", "lastcard", FIXTURES_LASTCARD, "pair",
            "tab hand-11; key Return; holds hand-11; ringed; tab hand-12; key Return; holds hand-12; ringed; tab *[elementId=play]; key Return",
            R"({"type":"play","card":11,"then":[12]})");
        // A wild card needs a colour, and choosing it completes the move, so this row has no stop
        // at Play.
        row("last card: Tab to a wild, then a colour", "lastcard", FIXTURES_LASTCARD, "pair",
            "tab hand-15; key Return; holds hand-15; tab name-colour-lime; ringed; key Return",
            R"({"type":"play","card":15,"colour":"lime"})");
        row("last card: Tab to the draw pile", "lastcard", FIXTURES_LASTCARD, "pair", "tab draw-pile; key Return",
            R"({"type":"draw"})");
        row("candlewold: Tab to a lit chip", "candlewold", FIXTURES_CANDLEWOLD, "auction", "tab reach-weight-5-2; ringed; key Return",
            R"({"type":"bid","weight":5})");
        // What matters here happens before the draw: two zoom steps, then a Tab to tile 41. Draw
        // closes the row because played() demands exactly one move. The two string pieces join
        // into one script, so the semicolon at the end of the first is needed.
        row("tile rummy: a tile behind the zoomed frame's edge pans into view", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "click *[elementId=zoom_in]; click *[elementId=zoom_in]; tab *[key=tile-41]; inview; ringed; tab *[elementId=draw];"
            "key Return",
            R"({"type":"draw"})");
        // Here the tile gets the focus first and the zoom follows, the reverse of the row above.
        // It ends in Draw for the same reason.
        row("tile rummy: a focused tile zoomed out of view takes its ring with it", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "tab *[key=tile-41]; zoom frame@0.95,0.95; framed; tab *[elementId=draw]; key Return", R"({"type":"draw"})");
        row("tile rummy: Tab to Draw", "tile-rummy", FIXTURES_TILERUMMY, "runs", "tab *[key=tile-1]; ringed; tab *[elementId=draw]; key Return",
            R"({"type":"draw"})");
    }

    static void rows() {
        columns();
        // cell-40004 fits row 4, column 4, counted from 0 at the top left: column 4 is e, and 8 -
        // 4 gives rank 4. The drag from g1 further down fits too, with cell-50005 as f3.
        row("chess: click a piece, then its square", "chess", FIXTURES_CHESS, "start", "click piece-e2; click cell-40004",
            R"({"type":"move","from":"e2","to":"e4"})");
        row("four in a row: click a column", "four-in-a-row", FIXTURES_FOURINAROW, "start", "click reach-cell-3",
            R"({"type":"drop","column":3})");
        // The checker from 6 is dragged first, yet the expected move lists 8 to 5 first. The order
        // sent is thus not the order of the drags, and it matches what the Moves menu sends for
        // the same turn.
        row("backgammon: drag two checkers, then submit", "backgammon", FIXTURES_BACKGAMMON, "start",
            "drag checker[row.place=6][row.draggable=true]>point-5; drag checker[row.place=8][row.draggable=true]>point-5;"
            "click *[elementId=submit]",
            R"({"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]})");
        row("chinese checkers: click a peg, then a hole", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle",
            "click hole-111; click hole-102", R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-4,"r":4}]})");
        // The peg is dropped straight on its last hole, but the path must also name the hole
        // between: from q -3, r 5 over q -1, r 3 to q 1, r 1.
        row("chinese checkers: drag a peg", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle", "drag hole-112>hole-71",
            R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":1,"r":1}]})");
        row("zovivove: click a hand card, then a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "click hand-0; wait 400; click pile-1", R"({"type":"build","from":"hand","card":1,"pile":1})");
        row("zovivove: drag the stock onto a pile", "zovivove", FIXTURES_ZOVIVOVE, "start", "drag stock>pile-2",
            R"({"type":"build","from":"stock","pile":2})");
        // The squares are numbered by eight to a row: 5 * 8 + 6 = 46 is row 5, column 6, and 4 * 8
        // + 7 = 39 is row 4, column 7.
        row("draughts: drag a man", "draughts", FIXTURES_DRAUGHTS, "middle", "drag square-46>square-39",
            R"({"type":"move","path":[{"row":5,"col":6},{"row":4,"col":7}]})");
        // The first click shows the stone and the second places it. The 500 ms pause keeps them
        // from counting as a double click, whose usual interval in Qt is 400 ms. The point is
        // counted from 0 while the cell name is not: 10003 leads to x 2, y 0.
        row("go: click a point twice", "go", FIXTURES_GO, "start", "click reach-cell-10003; wait 500; click reach-cell-10003",
            R"({"type":"place","point":{"x":2,"y":0}})");
        // cell-20003 reads directly as row 2, column 3, unlike the go cells above, whose numbers
        // are one higher than the point they send.
        row("reversi: click a square", "reversi", FIXTURES_REVERSI, "start", "click cell-20003",
            R"({"type":"place","row":2,"column":3})");
        row("velthorn: click a square twice", "velthorn", FIXTURES_VELTHORN, "start", "click square-0; wait 500; click square-0",
            R"({"type":"place","x":1,"y":0,"rotation":1})");
        row("candlewold: click a lit chip", "candlewold", FIXTURES_CANDLEWOLD, "auction", "click weight-5-2",
            R"({"type":"bid","weight":5})");
        // A click selects the cell, so the digit can follow at once; the row by keys needs a
        // Return in between.
        row("sudoku: click a cell, then type a digit", "sudoku", FIXTURES_SUDOKU, "start", "click reach-cell-12; key 5",
            R"({"type":"place","cell":12,"digit":5})");
        row("klondike: drag a run onto a column", "klondike", FIXTURES_KLONDIKE, "middle",
            "drag card-200@0.5,0.08>zone-tableau-1", R"({"type":"move","from":"tableau-3","to":"tableau-1","count":3})");
        // Both cards are lifted and then one is dragged, which carries the pair. Although hand-12
        // is the one held, 11 stays first in the move because it was lifted first.
        row("lastcard: lift two cards, drag them to the pile", "lastcard", FIXTURES_LASTCARD, "pair",
            "click hand-11@0.05,0.7; click hand-12@0.05,0.7; drag hand-12@0.05,0.7>in-play", R"({"type":"play","card":11,"then":[12]})");
        row("sjuan: drag a card onto its pile", "sjuan", FIXTURES_SJUAN, "start", "drag card-1-7>column-Hearts",
            R"({"type":"play","card":{"suit":"hearts","rank":7}})");
        row("kilnbrook: click a furnace, then bid", "kilnbrook", FIXTURES_KILNBROOK, "auction",
            "click reach-offered-7; click *[elementId=bid]", R"({"type":"open","furnace":7,"bid":10})");
        row("runnelby: click stones, then a row", "runnelby", FIXTURES_RUNNELBY, "middle", "click pick-pool-0-1; click row-0-2",
            R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})");
        row("saltmere: click a card, then discard", "saltmere", FIXTURES_SALTMERE, "play",
            "click slot-3; click *[elementId=discard]", R"({"type":"discard","card":"sawmill"})");
        row("sueca: drag a card to the trick", "sueca", FIXTURES_SUECA, "middle", "drag card-0@0.5,0.6>trickBox",
            R"({"type":"play","card":{"suit":"hearts","rank":1}})");
        row("augurin: drag a card to the trick", "augurin", FIXTURES_AUGURIN, "middle", "drag card-0@0.05,0.6>trickBox",
            R"({"type":"play","card":{"star":2}})");
        // This row and the two after it expect the same move from a double click and from drops on
        // two different targets, so the three ways of playing a card cannot drift apart.
        row("king: double-click a card", "king", FIXTURES_KING, "play", "double handCard[lit=1]@0.02,0.5",
            R"({"type":"play","card":{"suit":"hearts","rank":12}})");
        row("king: drag a card to the middle", "king", FIXTURES_KING, "play", "drag handCard[lit=1]@0.02,0.5>middle@0.1,0.5",
            R"({"type":"play","card":{"suit":"hearts","rank":12}})");
        row("king: drag a card onto the trick", "king", FIXTURES_KING, "play", "drag handCard[lit=1]@0.02,0.5>centre",
            R"({"type":"play","card":{"suit":"hearts","rank":12}})");
        row("skitgubbe: lift a card, drag it to the pile", "skitgubbe", FIXTURES_SKITGUBBE, "play",
            "click card-0@0.02,0.5; drag card-0@0.02,0.5>landing", R"({"type":"play","cards":[{"suit":"clubs","rank":9}]})");
        row("rodizid: click a pawn", "rodizid", FIXTURES_RODIZID, "middle", "click reach-piece-1", R"({"type":"move","piece":1})");
        row("crest count: stop", "crest-count", FIXTURES_CRESTCOUNT, "decide", "click *[elementId=stop]", R"({"type":"stop"})");
        // A play sends the whole table and not just the change: tile 1 joins the end of set 0,
        // while the set 31, 32, 33 goes along untouched. "at" holds one position for each set, in
        // the same order.
        row("tile rummy: drag a tile onto a set, then play", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "drag tile-1>place-end:0; click *[elementId=play]",
            R"({"type":"play","sets":[[41,42,43,44,1],[31,32,33]],"at":[{"col":2,"row":0},{"col":10,"row":0}]})");
        // The drop only stages the shape, as the row for this game in the other test relies on;
        // Return sends it. The crop is not picked by any gesture and comes with the draft.
        row("furrowmead: drag a shape onto the croft, then Enter", "furrowmead", FIXTURES_FURROWMEAD, "start",
            "drag shape-2>square-60; key Return",
            R"({"type":"draw","card":7,"option":1,"cells":[[3,3],[4,3],[4,4]],"crop":"barley"})");
        row("chess: drag a piece", "chess", FIXTURES_CHESS, "start", "drag piece-g1>cell-50005",
            R"({"type":"move","from":"g1","to":"f3"})");
    }

    // Shared by the rows of this class, so the QML modules are loaded once. As a member it
    // outlives the windows, which are locals of the test bodies.
    QQmlEngine engine_;
};

// Supplies main() with a GUI application and runs the class; the include below is needed because a
// Q_OBJECT class in a .cpp file has its moc output nowhere else.
QTEST_MAIN(GameScreenTables)
#include "tst_game_screen_tables.moc"
