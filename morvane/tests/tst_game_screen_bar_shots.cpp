// The finished game's bar at the common window sizes, with and without the Rules
// panel: the opponent's play-again offer shows whole beside its Accept and Decline,
// every text is drawn whole, and once the bar has settled the table stays put.

#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fit.h"

// Naming the static plugins here keeps the linker from dropping them, so the engine can resolve
// both modules.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fit;

namespace {

// Whether the item is drawn whole inside the window.
bool inside(QQuickWindow* window, QQuickItem* item) {
    // Compared in scene coordinates with half a pixel of slack for fractional layouts: in a window
    // 1120 wide a right edge at 1120.4 passes and one at 1120.6 does not. An item without width is
    // never counted as inside.
    const QRectF box = item->mapRectToScene(item->boundingRect());
    return box.width() > 0 && QRectF(0, 0, window->width(), window->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
}

}  // namespace

class GameScreenBarShots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The backend has to be chosen before the first window is created. With the software one
        // no graphics hardware is needed.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void play_again_offer_shows_whole_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("rules");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("offer");
        const std::pair<const char*, QSize> sizes[] = {{"usual", {1120, 800}},   {"taller", {1120, 860}},
                                                       {"wider", {1280, 800}},   {"smallest", smallest_window()},
                                                       {"laptop", {1032, 688}}};
        // Five sizes, each with and without the Rules panel, make ten rows. The two after the loop
        // add other languages at sizes already covered, where the same offer has a different
        // length.
        for (const auto& [name, size] : sizes)
            for (const bool rules : {false, true}) {
                QTest::addRow("%s %dx%d%s", name, size.width(), size.height(), rules ? " rules" : "")
                    << size << rules << "en" << "Bob wants to play again";
            }
        QTest::addRow("usual 1120x800 sv") << QSize(1120, 800) << false << "sv" << "Bob vill spela igen";
        QTest::addRow("laptop 1032x688 fr rules") << QSize(1032, 688) << true << "fr" << "Bob veut rejouer";
    }
    void play_again_offer_shows_whole() {
        QFETCH(QSize, size);
        QFETCH(bool, rules);
        QFETCH(QString, language);
        QFETCH(QString, offer);
        Json state = read_json(QString("%1/won.json").arg(FIXTURES_FOURINAROW));
        // The offer is filed under this id and the game opened with it; if the two differed, the
        // bar would have no offer to show. "g-1" is used only when the fixture names no id.
        const std::string id = state.value("game_id", std::string("g-1"));
        Fixture fx;
        fx.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        const std::string me = fx.serve(state, "four-in-a-row");
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = me;
        // Placed before the game is opened, so the screen can find the offer from its first
        // drawing on.
        shell.offers[id] = morvane::invitation::Again{"g-again", "four-in-a-row", "Bob"};
        shell.open_game(id, "four-in-a-row");
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        const std::string qml = game_window(size.width(), size.height());
        // The URL carries the window size, so scenes of different sizes do not share one address
        // in the common engine.
        auto scene = scene_shot::open(engine_, qml.c_str(),
                                      QString("qrc:/again/game-%1x%2.qml").arg(size.width()).arg(size.height()),
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QTRY_VERIFY(!screen.loading());
        auto* loader = scene.window->findChild<QQuickItem*>("game-board");
        QVERIFY(loader);
        // The loader exists before its content does; until the board is loaded its "item" is null,
        // and measuring it would give nothing.
        QTRY_VERIFY(qvariant_cast<QQuickItem*>(loader->property("item")));
        // The Rules panel beside the table leaves the bar less room.
        if (rules) {
            screen.panel_item(int(gs::Panel::Rules));
            QCOMPARE(screen.side_panel(), gs::Panel::Rules);
        }

        // The offer, whole, and both its answers.
        QTRY_VERIFY2(chip_shown(scene.window, offer), qPrintable(offer + " is not on the bar"));
        for (const char* answer : {"again-invitation.accept", "again-invitation.decline"}) {
            QQuickItem* button = nullptr;
            // The assignment sits inside the tried expression, so the search is repeated until it
            // succeeds and the button is then ready for the next check.
            QTRY_VERIFY2((button = shown_button(scene.window->contentItem(), answer)), answer);
            QTRY_VERIFY2(inside(scene.window, button), answer);
        }
        QStringList unfit;
        // The list is made afresh on each try, so texts that are cut only while the layout is
        // still moving do not fail the test. What is left after three seconds is printed in the
        // message.
        QTRY_VERIFY2_WITH_TIMEOUT((unfit = text_fit::unfit(scene.window, {.stubs = true, .overlaps = true})).isEmpty(),
                                  qPrintable(unfit.join('\n')), 3000);

        // Settled, the bar and the board under it stay where they are.
        const auto board_at = [&] {
            auto* board = qvariant_cast<QQuickItem*>(loader->property("item"));
            return board ? board->mapRectToScene(board->boundingRect()) : QRectF();
        };
        QRectF before;
        // Settled means two readings 200 ms apart are equal, retried for up to ten seconds. The
        // check for an empty rectangle is needed because two readings without a board would be
        // equal as well.
        QVERIFY(QTest::qWaitFor(
            [&] {
                before = board_at();
                QTest::qWait(200);
                return !before.isEmpty() && board_at() == before;
            },
            10000));
        const QImage shot = scene.window->grabWindow();
        scene_shot::save(shot, QString("again-%1x%2%3-%4.png")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(rules ? "-rules" : "")
                                   .arg(language));
        // A further pause after the picture catches a late move: the board must still be exactly
        // where it was when it counted as settled, with the offer still on the bar.
        QTest::qWait(400);
        QCOMPARE(board_at(), before);
        QVERIFY(chip_shown(scene.window, offer));
        shell.close();
    }

private:
    // Shared by all rows and destroyed after them, so each scene is gone before its engine.
    QQmlEngine engine_;
};

QTEST_MAIN(GameScreenBarShots)
#include "tst_game_screen_bar_shots.moc"
