// Every game's recorded line played by keys alone, as a keyboard player plays it: the
// real table inside the real game screen, in a window, one screen for the whole line.
// The fake server stands where the world would: at the player's turn it offers the
// line's move alone; the move taken, it answers with the position that follows; the
// other seats' answers reach the screen as the live channel's hint does. Every move of
// the player's must leave once, as recorded, and the table end on the line's last
// position (shots/lines_<game>.png).

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"
#include "table_gestures.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using namespace table_gestures;
using game_screen_shell::StandInShell;

namespace {

const std::string SCENE = game_screen_fixture::game_window(1280, 900);
const std::string ME = "p-ann";

// A position of the line as the world shows it to the player: the line's move is the
// one move offered on the player's turn, and only the player to move is told any.
Json shown_to_me(Json position, const std::string& id) {
    const bool mine = position.value("current_player", Json()) == ME && !position.value("is_game_over", false);
    if (mine && position.contains("recorded_move")) position["legal_moves"] = Json::array({position["recorded_move"]});
    else if (!mine) position["legal_moves"] = Json::array();
    position.erase("recorded_move");
    position["game_id"] = id;
    position["your_turn"] = mine;
    return position;
}

bool my_move(const Json& position) {
    return position.value("current_player", Json()) == ME && position.contains("recorded_move");
}

// Where the focus stands, for a failure's message.
QString focus_name(QQuickWindow* window) {
    auto* at = window->activeFocusItem();
    if (!at) return "nothing";
    const QString key = at->property("key").toString();
    return (key.isEmpty() ? at->objectName() : key) + " (" + at->metaObject()->className() + ")";
}

// A tab stop, or the game screen's own focus holder.
bool sensible_focus(QQuickWindow* window) {
    auto* at = window->activeFocusItem();
    return at && (at->objectName() == "game-focus" || at->activeFocusOnTab());
}

}  // namespace

class GameScreenLines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    // The keys of each of the player's moves, "|" between moves in the line's order;
    // "-" for a move the table makes by itself (a roll once the turn is back).
    void the_whole_line_by_keys_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("gestures");
        const auto add = [](const char* game, const char* gestures) { QTest::newRow(game) << QString(game) << QString(gestures); };
        add("four-in-a-row", "tab *[key=cell-50003]; key Return|tab *[key=cell-50004]; key Return|tab *[key=cell-50005]; key Return|"
                             "tab *[key=cell-40002]; key Return|tab *[key=cell-30003]; key Return|tab *[key=cell-50001]; key Return|"
                             "tab *[key=cell-20004]; key Return");
        add("augurin", "tab *[elementId=bid_1]; key Return|tab *[key=Joker]; key Return; holds *[key=Joker]; key Return");
        add("backgammon", "tab *[key=point-8]; key Return; tab *[key=point-5]; key Return; tab *[key=point-6]; key Return;"
                          "tab *[key=point-5]; key Return; tab *[elementId=submit]; key Return|-|"
                          "tab *[key=point-24]; key Return; tab *[key=point-18]; key Return; tab *[key=point-18]; key Return;"
                          "tab *[key=point-13]; key Return; tab *[elementId=submit]; key Return");
        add("candlewold", "tab *[elementId=add]; key Return|tab *[key=weight-5-2]; key Return");
        add("chess", "tab *[key=e2]; key Return; tab *[key=e4]; key Return|tab *[key=g1]; key Return; tab *[key=f3]; key Return|"
                     "tab *[key=f1]; key Return; tab *[key=b5]; key Return");
        add("chinese-checkers", "tab *[key=hole-113]; key Return; tab *[key=hole-104]; key Return|tab *[key=hole-112]; key Return; tab *[key=hole-92]; key Return");
        add("crest-count", "-|tab *[elementId=split_0]; key Return|tab *[elementId=stop]; key Return|-|tab *[elementId=split_0]; key Return");
        add("draughts", "tab *[key=square-42]; key Return; tab *[key=square-35]; key Return|tab *[key=square-35]; key Return; tab *[key=square-21]; key Return|"
                        "tab *[key=square-49]; key Return; tab *[key=square-42]; key Return");
        add("furrowmead", "tab *[key=square-24]; key Return; tab *[elementId=draw]; key Return|tab *[key=square-57]; key Return; tab *[elementId=draw]; key Return");
        add("go", "tab *[key=cell-30003]; key Return; key Return|tab *[key=cell-70003]; key Return; key Return|tab *[elementId=pass]; key Return");
        add("kilnbrook", "tab *[key=fuel-coal]; key Return; tab *[elementId=buy]; key Return|tab *[elementId=done]; key Return");
        add("king", "tab *[key=4 of spades]; key Return; holds *[key=4 of spades]; key Return|"
                    "tab *[key=3 of hearts]; key Return; holds *[key=3 of hearts]; key Return");
        add("klondike", "tab *[key=card-600]; key Return|tab *[key=stock]; key Return|tab *[key=card-900]; key Return|tab *[key=card-600]; key Return");
        add("lastcard", "tab hand-11; key Return; tab *[elementId=play]; key Return|tab hand-14; key Return; tab *[elementId=play]; key Return");
        add("reversi", "tab *[key=square-19]; key Return|tab *[key=square-26]; key Return");
        add("rodizid", "tab *[elementId=throw]; key Return|tab *[key=piece-3]; key Return|tab *[elementId=throw]; key Return|"
                       "tab *[key=piece-3]; key Return");
        add("runnelby", "tab *[key=pick-pool-0-0]; key Return; tab *[key=row-0-0]; key Return|"
                        "tab *[key=pick-pool-6-0]; key Return; tab *[key=row-0-1]; key Return");
        add("saltmere", "tab *[elementId=option_0]; key Return|tab *[elementId=option_0]; key Return");
        add("sjuan", "tab *[key=7 of hearts]; key Return; tab *[elementId=lay]; key Return|tab *[key=7 of spades]; key Return; tab *[elementId=lay]; key Return");
        add("skitgubbe", "tab *[key=7 of spades]; key Return; tab *[elementId=play]; key Return|"
                         "tab *[key=9 of clubs]; key Return; tab *[elementId=play]; key Return");
        add("sudoku", "tab *[key=cell-1]; key Return; key 2|tab *[key=cell-2]; key Return; key 3|tab *[key=cell-3]; key Return; key 4");
        add("sueca", "tab *[key=7 of hearts]; key Return; tab *[elementId=play]; key Return|tab *[key=ace of diamonds]; key Return; tab *[elementId=play]; key Return");
        add("tile-rummy", "tab *[key=tile-4]; key Return; tab *[key=new-set]; ringed; key Return;"
                          "tab *[key=tile-5]; key Return; tab *[key=lay-end:0]; ringed; key Return;"
                          "tab *[key=tile-6]; key Return; tab *[key=lay-end:0]; key Return; tab *[elementId=play]; key Return|"
                          "tab *[key=tile-1]; key Return; tab *[key=new-set]; key Return;"
                          "tab *[key=tile-2]; key Return; tab *[key=lay-end:1]; key Return;"
                          "tab *[key=tile-3]; key Return; tab *[key=lay-end:1]; key Return; tab *[elementId=play]; key Return");
        add("velthorn", "tab *[key=square-0]; key Return; wait 300; key Return|tab *[key=spot-0]; key Return; wait 300; key Return|tab *[key=square-0]; key Return; wait 300; key Return|"
                        "tab *[elementId=skip]; key Return");
        add("zovivove", "tab *[key=stock]; key Return; tab *[key=pile-0]; key Return|tab *[key=stock]; key Return; tab *[key=pile-0]; key Return|"
                        "tab *[key=hand-1]; key Return; tab *[key=pile-0]; key Return|tab *[key=hand-2]; key Return; tab *[key=discard-0]; key Return");
    }
    void the_whole_line_by_keys() {
        QFETCH(QString, game);
        QFETCH(QString, gestures);
        const auto line = read_json(QString("%1/lines/%2.json").arg(WORLD_DATA, game)).get<std::vector<Json>>();
        const std::string id = "w-" + game.toStdString();
        const QStringList moves = gestures.split('|');
        std::vector<std::size_t> mine;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (my_move(line[i])) mine.push_back(i);
        QCOMPARE(moves.size(), qsizetype(mine.size()));

        Fixture fx;
        // The line stands at this position; a move taken moves it on by one, as the
        // world's does, before the screen asks for the state the move leads to.
        std::size_t at = 0;
        fx.server.answer_with("POST", "/move", [&](const morvane_testing::Request&) {
            if (at + 1 < line.size()) ++at;
            return ok(Json{{"ok", true}});
        });
        const std::string type = game.toStdString();
        fx.serve(shown_to_me(line[0], id), type);
        fx.server.answer_with("POST", "/games/state", [&](const morvane_testing::Request&) {
            return ok(shown_to_me(line[at], id));
        });
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = ME;
        shell.open_game(id, type);
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/tables/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QVERIFY(game_screen_shell::board_shown(scene.window, screen));
        const auto sequence = [&](std::size_t i) { return line[i].value("sequence", std::uint64_t{0}); };
        const auto showing = [&](std::size_t i) { return screen.state() && screen.state()->sequence == sequence(i); };

        for (qsizetype k = 0; k < moves.size(); ++k) {
            const std::size_t i = mine[std::size_t(k)];
            QTRY_VERIFY_WITH_TIMEOUT(showing(i), 15000);
            const QString keys = moves[k].trimmed();
            if (keys != "-") {
                const QString failed = play(scene.window, scene.window->contentItem(), keys);
                QVERIFY2(failed.isEmpty(), qPrintable(QString("move %1: %2").arg(k + 1).arg(failed)));
            }
            QTRY_COMPARE_WITH_TIMEOUT(fx.to("/move").size(), int(k + 1), 15000);
            const Json body = Json::parse(fx.to("/move").back().body.toStdString());
            QCOMPARE(QString::fromStdString(body["data"].dump()), QString::fromStdString(line[i]["recorded_move"].dump()));
            // The other seats answer, and the live channel tells the screen of it.
            QTRY_VERIFY_WITH_TIMEOUT(showing(at), 15000);
            if (at + 1 < line.size() && !my_move(line[at])) {
                while (at + 1 < line.size() && !my_move(line[at])) ++at;
                screen.version_check({id, sequence(at)});
            }
            QTRY_VERIFY_WITH_TIMEOUT(showing(at), 15000);
            // The focus stays on a stop, or goes back to the screen's own holder, where
            // keys reach the table (Return, M for the Moves menu); not to a scope that
            // holds nothing, once what held it went with the position.
            QTRY_VERIFY2_WITH_TIMEOUT(sensible_focus(scene.window),
                                      qPrintable(QString("move %1: the focus went to %2").arg(k + 1).arg(focus_name(scene.window))),
                                      5000);
        }
        QCOMPARE(at, line.size() - 1);
        QTest::qWait(300);
        QCOMPARE(fx.to("/move").size(), int(moves.size()));
        scene_shot::save(scene.window->grabWindow(), "lines_" + game + ".png");
        shell.close();
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(GameScreenLines)
#include "tst_game_screen_lines_window.moc"
