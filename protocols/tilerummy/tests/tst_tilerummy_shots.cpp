// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (tilerummy_*.png): the rack sorted by number and by colour, a table of sets,
// a set the check refused, a zoomed table, each tile design, light and dark. Checks
// the colours they show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

// Draws boards in an offscreen window, saves them as pictures and checks what they show. Each test
// puts a fixture table on a named position, then changes it through settings, staging, a draft,
// marks or a check's answer. take() renders that table and has the shared GameShots draw it inside
// SCENE. Two tests sample pixels of the returned image, and the others compare the table's own
// data. The pixel sums depend on where SCENE places the board, so the two must change together.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_TileRummyPlugin)

using namespace tilerummy;
using morvane_api::json::Json;
using morvane_kit::ui::Theme;

namespace {

// The board sits 20 pixels in from the window's corner, and the window is 40 larger than the
// board, which leaves the same margin on all sides. The 20 comes back in the pixel sums below.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.TileRummy\n"
    "Window {\n"
    "    id: w\n"
    "    required property TileRummyTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    TileRummyBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "tilerummy"};

    // The table is rendered before the picture is taken, so the shot follows the state the test
    // has just set up.
    QImage take(fixture::Table& t, const QString& name) {
        t->render();
        return shots_.take(t.table.get(), name);
    }

    // The colour at the middle of a tile's inset, in window pixels.
    static QRgb inset_of(const QImage& image, const view::TileLook& tile, float rack_top) {
        // The first 20 is the board's offset in SCENE. The sample lies a fifth of the tile's size
        // in from its corner: at x 0 and size 39 that is 36 + 7.8 = 43.8, cut to pixel 43.
        const int x = int(20 + 16 + tile.x + tile.size * 0.2);
        const int y = int(20 + 16 + (tile.on_rack ? rack_top : 0) + tile.y + tile.size * 0.2);
        return image.pixel(x, y);
    }

private slots:
    // Qt Test runs this after every test function and data row. The theme is one shared instance,
    // so the dark row would otherwise darken the shots after it.
    void cleanup() { scene_shot::GameShots::light(); }

    void designs_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("dark");
        QTest::newRow("ivory_by_number") << "ivory" << "number" << false;
        QTest::newRow("wood_by_colour") << "wood" << "colour" << false;
        QTest::newRow("celadon_dark") << "celadon" << "number" << true;
    }
    void designs() {
        QFETCH(QString, design);
        QFETCH(QString, order);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set("rack_order", order.toStdString());
        t.shown("runs");
        // The name joins the row's values, as in "celadon_number_dark", so rows do not overwrite
        // each other's picture.
        const QImage image = take(t, design + "_" + order + (dark ? "_dark" : ""));
        QVERIFY(!image.isNull());
        // A table tile shows the design's inset colour.
        const auto& tiles = t->board().tiles;
        QVERIFY(!tiles.empty());
        const QRgb inset = inset_of(image, tiles.front(), 0);
        const auto palette = settings::palette_of(design.toStdString());
        // The expected colour is looked up by the design's name, so the rows need no colour
        // column. The comparison allows a small difference.
        QVERIFY2(pixels::near(inset, pixels::rgb(palette.inset)), qPrintable(pixels::hex(inset)));
    }

    void a_set_the_check_refused() {
        fixture::Table t;
        t.shown("runs");
        view::Draft next = t->draft();
        next.sets.push_back({next.rack.front()});
        next.rack.erase(next.rack.begin());
        const auto candidate = t->arrange(next);
        QVERIFY(candidate);
        // The answer carries the candidate that arrange() returned, which ties it to this draft.
        // Sets are counted from 1 in the refusal and from 0 in the verdict: 3 becomes index 2, the
        // set just laid.
        t->checked(morvane_kit::protocol::Checked{*candidate, morvane_kit::protocol::Refusal{
                                                                  "Not a set", "move.bad_set", Json::parse(R"({"sets": [3]})")}});
        QCOMPARE(t->verdict()->wrong_sets, (std::vector<std::uint64_t>{2}));
        take(t, "wrong_set");
        QVERIFY(t->board().sets.back().wrong);
    }

    void a_tile_held_left_of_a_set() {
        fixture::Table t;
        t.shown("runs");
        t->stage("joining-left-5-1");
        const QImage image = take(t, "held_left_of_a_set");
        // The hover cell, left of the nines at column 10, shows the drop fill.
        const QRgb lit = image.pixel(int(20 + 16 + 9.5 * 1.1 * 39), int(20 + 16 + 0.5 * 1.7 * 39));
        // This passes when the pixel differs from the given colour by more than the tolerance; it
        // does not say which fill is there.
        QVERIFY2(!pixels::near(lit, pixels::rgb(0x1f5540), 20), qPrintable(pixels::hex(lit)));
    }

    void a_zoomed_table() {
        fixture::Table t;
        t.shown("runs");
        t->stage("zoomed");
        take(t, "zoomed");
        QCOMPARE(t->board().tile, 2 * 39.0f);
    }

    void the_summary_of_a_match_game() {
        fixture::Table t;
        t.shown("match");
        take(t, "summary");
        QCOMPARE(t->summary_title(), QString("Game 1 of 3"));
        QCOMPARE(t->summary_rows()->count(), 2);
        QCOMPARE(t->summary_rows()->items()[0].values["gain"].toString(), QString("+25"));
        QVERIFY(t->summary_rows()->items()[0].values["won"].toBool());
        t->act("next_game");
        // The title is read after a fresh render, once next_game has put the summary away.
        t->render();
        QVERIFY(t->summary_title().isEmpty());
    }

    // Marked rack tiles: the "+ new set" stop lies in the frame's corner, over nothing.
    void marked_tiles_offer_a_new_set() {
        fixture::Table t;
        t.shown("runs");
        const int first = int(t->draft().rack.front().id);
        t->mark(first, false);
        QVERIFY(t->layable());
        take(t, "marked_new_set");
        QCOMPARE(t->new_set_label(), QString("+ new set"));
    }

    void an_empty_table_and_a_full_rack() {
        fixture::Table t;
        t.shown("start");
        take(t, "start");
        QCOMPARE(t->board().rack_caption, QString("Your rack, 14 tiles"));
    }
};

// The scene needs a window, so this main brings up a GUI application.
QTEST_MAIN(TestShots)
#include "tst_tilerummy_shots.moc"
