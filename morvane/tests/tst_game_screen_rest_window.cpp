// Every game's screen in a window, on its recorded game, left alone once its first
// picture is up: it draws no frame and its table redraws at most once, so an open
// game costs the machine nothing while the player thinks.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fixture.h"
#include "game_screen_games.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;

namespace {

const std::string SCENE = game_screen_fixture::game_window(1120, 860);

}  // namespace

class GameScreenRestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void a_screen_left_alone_draws_nothing_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("fixture");
        for (const auto& g : game_screen_games::EVERY_GAME)
            QTest::newRow(g.type) << g.type << QString("%1/%2.json").arg(g.folder, g.fixture);
    }
    void a_screen_left_alone_draws_nothing() {
        QFETCH(QString, game);
        QFETCH(QString, fixture);
        const Json state = read_json(fixture);
        const std::string id = state.value("game_id", std::string("g-1"));
        int frames = 0, renders = 0;
        // Motion reduced (the fixture's own): the on-turn seat's pulse, an animation the
        // screen is asked for, does not run.
        Fixture fx;
        const std::string type = game.toStdString();
        const std::string me = fx.serve(state, type);
        // A first visit: the tips open beside the table by themselves, and the table
        // is fitted to the room the side column leaves.
        fx.desk.edit().record({"app", "tips_seen", type}, Json(false));
        // The program's own timers and clock: whatever the screen starts runs for real.
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{});
        shell.me = me;
        shell.open_game(id, type);
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/rest/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QTRY_VERIFY(!screen.loading());
        auto* loader = scene.window->findChild<QQuickItem*>("game-board");
        QVERIFY(loader);
        QTRY_VERIFY(qvariant_cast<QQuickItem*>(loader->property("item")));

        connect(scene.window, &QQuickWindow::frameSwapped, scene.window, [&] { ++frames; });
        auto rendered = screen.table().on_change(this, [&] { ++renders; });
        // What the screen does as it opens (its pieces coming in) ends by itself: a
        // quarter of a second without a frame, within a generous time.
        QElapsedTimer opening;
        opening.start();
        for (;;) {
            const int before = frames;
            QTest::qWait(250);
            if (frames == before) break;
            QVERIFY2(opening.elapsed() < 20000,
                     qPrintable(QString("still drawing after 20 s: %1 frames").arg(frames)));
        }

        frames = renders = 0;
        QTest::qWait(2000);
        QVERIFY2(frames == 0, qPrintable(QString("%1 frames drawn in 2 s at rest").arg(frames)));
        QVERIFY2(renders <= 1, qPrintable(QString("the table redrew %1 times in 2 s at rest").arg(renders)));
        shell.close();
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(GameScreenRestWindow)
#include "tst_game_screen_rest_window.moc"
