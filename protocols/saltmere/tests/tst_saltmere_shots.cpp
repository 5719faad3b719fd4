// Renders the table offscreen and writes PNGs into the build tree's shots/ folder
// (saltmere_*.png): each arrangement in each design, the landmark draft, a covered
// card dimmed, a finished game, light and dark. Checks the colours they show.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <map>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

// Both modules are linked in as static QML plugins, which have to be imported by name in the
// executable. Without these two lines the imports at the top of SCENE would not resolve.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SaltmerePlugin)

using namespace saltmere;
using namespace saltmere::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::rgb;

namespace {

// The window takes its size from the board plus 20 pixels on each side, so the margin of 40 must
// stay twice the board's x and y. The table is a required property, so the scene cannot be created
// without one, and the object name "board" is what the tests look the item up by.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Saltmere\n"
    "Window {\n"
    "    id: w\n"
    "    required property SaltmereTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    SaltmereBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

// The tests share shots_ but build a new fixture::Table each time. The expected felt and card
// colours come from the table's own palette, not from fixed numbers, so a new palette needs no
// edit here; a failure means that the picture and the board disagree.
class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "saltmere"};

    // The boxes index straight into the image, which holds only while one scene unit is one image
    // pixel. A name that was not handed to take() has no box, and in() then throws from at().
    struct Shot {
        QImage image;
        std::map<QString, QRect> boxes;  // named items, in the window's pixels
        // A point inside the named item, as a fraction of its size.
        QRgb in(const QString& name, double fx, double fy) const {
            const QRect& r = boxes.at(name);
            // A box at x 100 that is 80 wide gives column 148 for fx 0.6. Fractions must stay
            // below 1, because 1.0 lands one pixel past the item's last column or row.
            return image.pixel(int(r.x() + fx * r.width()), int(r.y() + fy * r.height()));
        }
    };

    // Delegates made by repeaters are visual children only, so the search walks those.
    static QQuickItem* named(QQuickItem* from, const QString& name) {
        // The search goes depth first and stops at the first match, so a name that occurs twice
        // gives the earlier item in child order. Null means that neither this item nor anything
        // below it bears the name.
        if (from->objectName() == name) return from;
        for (auto* child : from->childItems())
            if (auto* found = named(child, name)) return found;
        return nullptr;
    }

    // The table is fitted and rendered before it is shown, so the board that the tests read
    // afterwards was laid out for the width of the picture. The width and height have to be set
    // first, since render() works from them.
    Shot take(fixture::Table& t, const QString& name, float width, float height, const QStringList& items) {
        t->fit(width, height);
        t->render();
        const auto scene = shots_.show(t.table.get());
        Shot shot{shots_.keep(scene.window, name), {}};
        for (const auto& item : items) {
            auto* found = named(scene.window->contentItem(), item);
            // A misspelt or renamed item aborts the whole run here, with its name in the message,
            // instead of leaving a box out and failing later in at().
            if (!found) qFatal("no item %s", qPrintable(item));
            // The item's own rectangle starts at 0, 0 and is mapped through its parents to window
            // coordinates, then rounded to whole pixels. An edge may therefore be off by a
            // fraction of a pixel.
            shot.boxes[item] = found->mapRectToScene(QRectF(0, 0, found->width(), found->height())).toRect();
        }
        return shot;
    }

private slots:
    // The theme is one shared instance, so a dark row would colour the tests after it. QTest calls
    // this after each test function and each data row, also when a check failed and the function
    // returned early.
    void cleanup() { scene_shot::GameShots::light(); }

    void arrangements_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        // The row name is also the name of the saved picture, so it must be unique. The sizes need
        // their f suffix because QTest checks the type of a streamed value against the column's
        // type.
        QTest::newRow("harbour_wide") << "harbour" << "classic" << false << 1088.0f << 686.0f;
        QTest::newRow("harbour_narrow") << "harbour" << "walnut" << false << 640.0f << 900.0f;
        QTest::newRow("chart_wide") << "chart" << "classic" << false << 1088.0f << 686.0f;
        QTest::newRow("chart_narrow") << "chart" << "classic" << false << 640.0f << 900.0f;
        QTest::newRow("driftwood_wide") << "driftwood" << "classic" << false << 1088.0f << 686.0f;
        QTest::newRow("driftwood_narrow") << "driftwood" << "classic" << false << 640.0f << 900.0f;
        QTest::newRow("harbour_wide_dark") << "harbour" << "midnight" << true << 1088.0f << 686.0f;
        QTest::newRow("chart_narrow_dark") << "chart" << "classic" << true << 640.0f << 900.0f;
    }
    void arrangements() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        QFETCH(float, width);
        QFETCH(float, height);
        // The look is set before take() renders, so that the palette read from the board and the
        // colours in the picture belong to the same look.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("play");
        t->press("slot-3");
        const Shot shot = take(t, QTest::currentDataTag(), width, height, {"board", "layout", "towns", "side", "slot-4"});
        const Board& b = t->board();
        // The wide arrangement starts at exactly 900: the rows with 1088 must give true and those
        // with 640 false.
        QCOMPARE(b.wide, width >= 900);
        // The felt just inside the top left corner, below the rounding.
        QVERIFY2(pixels::near(shot.in("board", 0.004, 0.1), rgb(b.palette.start), 24),
                 qPrintable(hex(shot.in("board", 0.004, 0.1))));
        // The harbour court's face below its words, in the design's card colour.
        QVERIFY2(pixels::near(shot.in("slot-4", 0.6, 0.8), rgb(b.palette.card)), qPrintable(hex(shot.in("slot-4", 0.6, 0.8))));
        // QRect's right() and bottom() name the last pixel inside the box, so a strict comparison
        // accepts boxes that touch without overlapping. Wide puts the towns and the side panel in
        // one column right of the layout; narrow stacks layout, towns and side from top to bottom.
        const QRect layout = shot.boxes.at("layout"), towns = shot.boxes.at("towns"), side = shot.boxes.at("side");
        if (b.wide) {
            QVERIFY(towns.left() > layout.right() && side.left() == towns.left());
            QVERIFY(side.bottom() <= shot.boxes.at("board").bottom());
        } else {
            QVERIFY(towns.top() > layout.bottom() && side.top() > towns.bottom());
        }
        QVERIFY(side.bottom() < shot.boxes.at("board").bottom());
    }

    void a_covered_card_shows_dimmed() {
        fixture::Table t;
        t.shown("play");
        const Shot shot = take(t, "covered", 1088, 686, {"slot-2", "slot-4"});
        const std::uint32_t card = t->board().palette.card;
        // The covered ropewalk lets the felt show through; the free harbour court does not.
        QVERIFY2(pixels::near(shot.in("slot-4", 0.6, 0.8), rgb(card)), qPrintable(hex(shot.in("slot-4", 0.6, 0.8))));
        // Two conditions are needed: the colour must differ by more than the tolerance of 20, and
        // its red must be lower than the card's. A covered card that came out brighter would pass
        // the first alone.
        const QRgb covered = shot.in("slot-2", 0.6, 0.8);
        QVERIFY2(!pixels::near(covered, rgb(card), 20) && qRed(covered) < qRed(rgb(card)), qPrintable(hex(covered)));
    }

    void the_landmark_draft() {
        fixture::Table t;
        t.shown("start");
        t->press("offer-1");
        const Shot shot = take(t, "draft", 1088, 686, {"offer-0", "offer-1"});
        QVERIFY(t->board().draft);
        // The picked tile's border is cream, the others' amber.
        const auto edge = [&](const QString& name) {
            // The middle of the top row is sampled because the border runs there, clear of the
            // corners.
            const QRect r = shot.boxes.at(name);
            return shot.image.pixel(r.center().x(), r.top());
        };
        QVERIFY2(pixels::near(edge("offer-1"), rgb(CREAM), 16), qPrintable(hex(edge("offer-1"))));
        QVERIFY2(pixels::near(edge("offer-0"), rgb(AMBER), 16), qPrintable(hex(edge("offer-0"))));
    }

    void a_finished_game() {
        Theme::instance()->set_dark(true);
        fixture::Table t;
        t.shown("finished");
        take(t, "finished_dark", 1088, 686, {});
        // Nobody is on turn in a finished game.
        for (const auto& town : t->board().towns) QVERIFY(!town.on_turn);
        fixture::Table light;
        light.shown("finished", "p-bob");
        take(light, "finished", 1088, 686, {});
    }
};

// The test class is defined in a .cpp, so its generated meta-object code has to be included after
// it; without that include the program does not link.
QTEST_MAIN(TestShots)
#include "tst_saltmere_shots.moc"
