// Renders tables offscreen and writes them as PNGs into the build tree's shots/ folder
// (runnelby_*.png): the start, a pick with its lit rows, the round summary, the strip of
// other boards seen from another seat, a finished game, and each board design in light
// and dark. Checks the colours the pictures show where the drawing puts them.

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"

// The QML modules are linked statically, so their plugins have to be named here for the imports in
// SCENE to resolve.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_RunnelbyPlugin)

using namespace runnelby;
using namespace runnelby::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

// The window takes its size from the board plus 20 px on each side. In that margin the tests find
// the page colour, at pixel 5, 5. The table is a required property, so it must be given when the
// window is created.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Runnelby\n"
    "Window {\n"
    "    id: w\n"
    "    required property RunnelbyTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    RunnelbyBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

// The felt starts 20 px into the window and 11 px into the board.
constexpr int AT = 31;

// Pairs a picture with the scene it was drawn from, so a test can look up where something was
// placed and then read the pixel there. The scene is borrowed from the table: a Shot must not
// outlive its fixture table.
struct Shot {
    QImage image;
    const Scene* scene = nullptr;
    // Takes scene coordinates and adds the felt's offset on both axes: scene point 4, 220 is pixel
    // 35, 251.
    QRgb at(float x, float y) const { return image.pixel(int(AT + x), int(AT + y)); }
    const Square& square(const std::string& key) const {
        for (const auto& s : scene->squares)
            if (s.key == key) return s;
        // qFatal ends the program, so a mistyped key stops the run here and the function needs no
        // return behind it.
        qFatal("no square %s", key.c_str());
    }
    // Inside a square, below its rim and above anything drawn at its centre.
    QRgb fill_of(const std::string& key) const {
        const Square& s = square(key);
        return at(s.x + s.size / 2, s.y + 3);
    }
    // A spot near the left edge; at unit 40 it is scene point 4, 220. Whatever is drawn there
    // later would break the felt checks.
    QRgb felt() const { return at(0.1f * scene->unit, 5.5f * scene->unit); }
    // Whether the rectangle holds a pixel of the colour.
    bool shows(float x, float y, float w, float h, std::uint32_t colour) const {
        // Scans pixel by pixel and stops at the first match. The right and bottom edges are
        // excluded, and the tolerance of 10 allows for blended edges.
        for (int py = int(y); py < int(y + h); ++py)
            for (int px = int(x); px < int(x + w); ++px)
                if (near(image.pixel(AT + px, AT + py), rgb(colour), 10)) return true;
        return false;
    }
};

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "runnelby"};

    // The order matters: fit() sets the size, render() builds the scene from it, and then the
    // picture is taken, so that picture and scene belong together.
    Shot take(fixture::Table& t, const QString& name) {
        t->fit(800, 480);
        t->render();
        return Shot{shots_.take(t.table.get(), name), &t->scene()};
    }

private slots:
    // Runs after every test and every data row, failed ones included. The theme is one shared
    // instance that designs() switches to dark, while the other tests compare with the light page.
    void cleanup() { scene_shot::GameShots::light(); }

    void start() {
        fixture::Table t;
        t.shown("start");
        const Shot shot = take(t, "start");
        // The unit that a room of 800 by 480 gives; 0.38f * 40 in the strip test rests on it.
        QCOMPARE(shot.scene->unit, 40.f);
        QVERIFY2(near(shot.felt(), rgb(FIRST_PALETTE[8])), qPrintable(hex(shot.felt())));
        QVERIFY2(near(shot.fill_of("quay-0-4-0"), rgb(FIRST_PALETTE[2])), qPrintable(hex(shot.fill_of("quay-0-4-0"))));
        QVERIFY(near(shot.fill_of("slot-0-4-0"), rgb(FIRST_PALETTE[4])));
        QVERIFY(near(shot.image.pixel(5, 5), rgb(morvane_kit::ui::LIGHT.page)));
    }

    void a_pick_lights_its_rows() {
        fixture::Table t;
        t.shown("middle");
        // Staged before the picture is taken, since the lit rows are part of the rendered scene.
        t->stage("pool-0-1");
        const Shot shot = take(t, "pick");
        const auto& targets = shot.scene->targets;
        const auto row = std::find_if(targets.begin(), targets.end(), [](const Area& a) { return a.key == "row-0-2"; });
        QVERIFY(row != targets.end());
        // The middle of the frame's top edge, one pixel down, so that the sample falls on the line
        // itself.
        const QRgb frame = shot.at(row->frame_x + row->frame_width / 2, row->frame_y + 1);
        QVERIFY2(near(frame, rgb(AMBER), 12), qPrintable(hex(frame)));
        const auto stone = std::find_if(shot.scene->stones.begin(), shot.scene->stones.end(),
                                        [](const Stone& s) { return s.key == "pool-stone-0-1"; });
        QVERIFY(stone->ring);
        // The ring is looked for in the top 3 px of the stone, across its full width.
        QVERIFY(shot.shows(stone->x, stone->y, stone->size, 3, AMBER));
    }

    void the_round_summary() {
        fixture::Table t;
        t.shown("scored");
        const Shot shot = take(t, "summary");
        const Scene& s = *shot.scene;
        QCOMPARE(s.summary.front(), QString("Round 2"));
        // One cream pixel anywhere in the summary's box is enough.
        QVERIFY(shot.shows(s.summary_x, s.summary_y, s.summary_width, s.summary_height, CREAM));
        // The squares the tally set are rimmed white, with their points.
        QCOMPARE(shot.square("quay-0-0-3").badge, QString("+5"));
    }

    void the_strip_of_other_boards() {
        fixture::Table t;
        // All five colours in the basin, one of them many times over.
        auto p = fixture::position("middle", "p-cy");
        // Fourteen stones, for which the basin draws its stones at 0.38 of a unit, 15.2 px at unit
        // 40.
        p.state["basin"] = fixture::j("[0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4]");
        t.shown(p);
        const Shot shot = take(t, "strip");
        QCOMPARE(shot.scene->basin_stone, 0.38f * 40);
        // The viewer is p-cy, so seat 2 has the large board and the other three seats get the
        // headers of the strip.
        QCOMPARE(shot.scene->shown_seat, std::size_t(2));
        QCOMPARE(shot.scene->headers.size(), std::size_t(3));
        const Header& first = shot.scene->headers.front();
        QVERIFY(shot.shows(first.x, first.y, first.width, first.height, CREAM));
        QVERIFY(near(shot.fill_of("quay-3-0-0"), rgb(FIRST_PALETTE[4]), 12));
    }

    void a_finished_game() {
        fixture::Table t;
        t.shown("finished");
        const Shot shot = take(t, "finished");
        QCOMPARE(shot.scene->summary.front(), QString("Final score"));
        QCOMPARE(shot.scene->summary.back(), QString("Tie broken on full rows"));
    }

    // The settings page's picture of each design, side by side.
    void previews() {
        // Room for three pictures of 64 px with 8 px around them: they start at x = 8, 80 and 152,
        // and the width is 224.
        QImage image(3 * 72 + 8, 60, QImage::Format_ARGB32);
        image.fill(rgb(morvane_kit::ui::LIGHT.page));
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is saved and read.
            QPainter painter(&image);
            for (std::size_t i = 0; i < 3; ++i) settings::preview(painter, QRectF(8 + 72 * i, 8, 64, 44), i);
        }
        scene_shot::save(image, "runnelby_previews.png");
        for (std::size_t i = 0; i < 3; ++i) {
            const auto look = settings::preview_of(i);
            // The offsets below count from 2 px inside the picture's corner, so for the second
            // design from 82, 10.
            const QPoint inside(8 + 72 * int(i) + 2, 8 + 2);
            // The pool's middle, and a cell without a stone.
            const QRgb pool = image.pixel(inside + QPoint(16, 20));
            // Checks that something other than the bare ground was drawn at this spot, without
            // fixing its colour.
            QVERIFY2(!near(pool, rgb(look.fill), 12), qPrintable(hex(pool)));
            // Cells are 9 px apart and 4 px leads to the middle of one: x = 32 + 9 + 4 is the
            // second cell, and 32 + 4 on the next line the first, which holds a stone.
            QVERIFY(near(image.pixel(inside + QPoint(32 + 9 + 4, 7 + 4)), rgb(look.cells[1].fill), 12));
            QVERIFY(near(image.pixel(inside + QPoint(32 + 4, 7 + 4)), rgb(0xD9A441), 12));
            QVERIFY(near(image.pixel(inside + QPoint(45, 36)), rgb(look.fill), 12));
        }
    }

    // The tag of a row also becomes part of the picture's file name, so tags must be distinct and
    // fit for a file name.
    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("brook") << "brook" << "classic" << false;
        QTest::newRow("brook_walnut_dark") << "brook" << "walnut" << true;
        QTest::newRow("slate") << "slate" << "classic" << false;
        QTest::newRow("slate_dark") << "slate" << "casino" << true;
        QTest::newRow("sandstone") << "sandstone" << "classic" << false;
        QTest::newRow("sandstone_dark") << "sandstone" << "midnight" << true;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        // The theme and both settings are in place before the table gets its position and is
        // rendered.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        // Taken from the table itself, so the test follows the chosen design and does not repeat
        // its colours. Index 8 is the felt here too.
        const auto& p = t->palette();
        QVERIFY2(near(shot.felt(), rgb(p[8])), qPrintable(hex(shot.felt())));
        QVERIFY(near(shot.fill_of("quay-0-4-0"), rgb(p[2])));
        QVERIFY(near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_runnelby_shots.moc"
