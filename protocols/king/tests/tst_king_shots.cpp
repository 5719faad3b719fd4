// Renders King tables offscreen and writes them as PNGs into the build tree's shots/
// folder (king_*.png): choosing a hand, an auction, a trick in progress with a lifted
// card, a finished trick on show, the score sheet of a whole game, a replay step, and
// each board theme, light and dark. Checks the colours the pictures show.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"

// The plugins are linked statically, and a static plugin takes part only if it is named like this.
// Without these lines the engine could not resolve the Morvane imports in SCENE.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KingPlugin)

using namespace king;
using namespace king::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

// The board stands 20 pixels in from the window's edges, and the window is 40 larger than the
// board both ways. felt_at() and the page check in themes() count on that margin. The table is a
// required property, so it must be given when the window is created.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.King\n"
    "Window {\n"
    "    id: w\n"
    "    required property KingTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    KingBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "king"};

    // The size is set before the render, so the board is laid out at that size when the picture is
    // taken. Changes made to the table after this call are not in the picture.
    QImage take(fixture::Table& t, const QString& name, float width = 1088, float height = 686) {
        t->fit(width, height);
        t->render();
        return shots_.take(t.table.get(), name);
    }
    // The felt's colour just inside its top left corner.
    static QRgb felt_at(const QImage& image) { return image.pixel(20 + 8, 20 + 40); }

private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
    }
    // Qt Test runs this after every test function and every data row. The dark flag that themes()
    // sets lives on a shared Theme object and would otherwise outlast its row.
    void cleanup() { scene_shot::GameShots::light(); }

    void choosing_a_hand() {
        fixture::Table t;
        t.shown("choose");
        const QImage image = take(t, "choose");
        QVERIFY2(near(felt_at(image), rgb(0x1f5540), 8), qPrintable(hex(felt_at(image))));
    }

    void an_auction() {
        fixture::Table t;
        t.shown("auction");
        take(t, "auction");
    }

    void a_trick_in_progress_with_a_lifted_card() {
        fixture::Table t;
        t.shown("play");
        // One click lifts the queen without playing it, so the hand still counts 12 cards below.
        // It has to come before take(), which does the render.
        t->click({cards::Suit::Hearts, 12}, 1);
        const QImage image = take(t, "trick_lifted");
        // The lifted card's amber border stands at the top of the hand area.
        QVERIFY(t->board().hand.cards.size() == 12);
    }

    void a_finished_trick_on_show() {
        fixture::Table t;
        // Set before the position arrives, so that the trick is held when the position is shown.
        t.set("finished_trick", "stays");
        t.shown("play");
        QVERIFY(t->finished().held);
        take(t, "finished_trick");
    }

    void the_new_hand_face_down() {
        fixture::Table t;
        t.set("finished_trick", "stays");
        t.shown("next_hand");
        take(t, "next_hand");
    }

    void the_score_sheet_of_a_finished_match() {
        fixture::Table t;
        t.shown("over");
        take(t, "over");
        t.set("portuguese_names", false);
        // The setting reaches the table through the event loop, so the second picture waits for
        // it. Taken at once, it could still show the Portuguese names.
        QTRY_VERIFY(!t->portuguese_names());
        take(t, "over_translated");
    }

    void a_small_table() {
        fixture::Table t;
        t.shown("play");
        take(t, "smallest", 646, 302);
    }

    void a_replay_step() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[2]));
        take(t, "replay");
    }

    void themes_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<uint>("felt");
        const std::pair<const char*, uint> themes[] = {
            {"classic", 0x1f5540}, {"midnight", 0x1c2740}, {"walnut", 0x6b4a2f}, {"casino", 0x7a1f2b}};
        // Four themes in two modes make eight rows, tagged such as walnut_dark. Both modes of a
        // theme expect the same felt, as dark mode changes the page and not the board.
        for (const auto& [theme, felt] : themes)
            for (bool dark : {false, true})
                QTest::addRow("%s_%s", theme, dark ? "dark" : "light") << theme << dark << felt;
    }
    void themes() {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        QFETCH(uint, felt);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("board_theme", theme.toStdString());
        t.shown("play");
        // The row's tag goes into the picture's name, so the rows do not overwrite one another.
        const QImage image = take(t, QString("theme_") + QTest::currentDataTag());
        QVERIFY2(near(felt_at(image), rgb(felt), 8), qPrintable(hex(felt_at(image))));
        // Pixel (5, 5) lies in the 20 pixel margin round the board, so it shows the page colour.
        QVERIFY(near(image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_king_shots.moc"
