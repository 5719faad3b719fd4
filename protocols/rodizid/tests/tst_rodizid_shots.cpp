// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (rodizid_*.png): each design at the start, a game under way with the
// last-move dot and a knocked piece on its way home, the die after a throw, a finished
// game, four seats with one resigned, light and dark. Checks the colours they show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"
#include "protocols/rodizid/src/view/geometry.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_RodizidPlugin)

using namespace rodizid;
using namespace rodizid::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Rodizid\n"
    "Window {\n"
    "    id: w\n"
    "    required property RodizidTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    RodizidBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "rodizid"};

    struct Shot {
        QImage image;
        double cell = 0;
        // The window's point at (column, row) of the board, in cells from its corner.
        QPoint at(double column, double row) const { return QPoint(int(31 + column * cell), int(31 + row * cell)); }
        QRgb pixel(double column, double row) const { return image.pixel(at(column, row)); }
    };

    Shot take(fixture::Table& t, const QString& name) {
        t->fit(480, 480);
        t->render();
        return Shot{shots_.take(t.table.get(), name), t->board().cell};
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("classic") << "classic" << "classic" << false;
        QTest::newRow("wooden") << "wooden" << "walnut" << false;
        QTest::newRow("fia") << "fia" << "classic" << false;
        QTest::newRow("felt") << "felt" << "casino" << false;
        QTest::newRow("classic_dark") << "classic" << "midnight" << true;
        QTest::newRow("felt_dark") << "felt" << "classic" << true;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("start");
        const Shot shot = take(t, QString("start_") + QTest::currentDataTag());
        QCOMPARE(shot.cell, 41.0);
        const auto& palette = t->palette();
        // The loop square right of red's start, and red's start square itself.
        QVERIFY2(pixels::near(shot.pixel(1.5, 4.15), rgb(palette.square)), qPrintable(hex(shot.pixel(1.5, 4.15))));
        QVERIFY2(pixels::near(shot.pixel(0.5, 4.2), rgb(palette.colours[0]), 12), qPrintable(hex(shot.pixel(0.5, 4.2))));
        // A red pawn's head in its yard spot.
        QVERIFY2(!pixels::near(shot.pixel(1.5, 1.37), rgb(palette.tints[0]), 20), qPrintable(hex(shot.pixel(1.5, 1.37))));
        QVERIFY(pixels::near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }

    void under_way() {
        fixture::Table t;
        t->recent({fixture::steps()[5]});
        t.shown("middle");
        const Shot shot = take(t, "middle");
        // The last-move dot on yellow's start square, the die on red's die cell.
        const Cell dot = cell_of(2, 2, 0);
        QVERIFY2(!pixels::near(shot.pixel(dot.column + 0.5, dot.row + 0.5), rgb(0xe8b021), 8),
                 qPrintable(hex(shot.pixel(dot.column + 0.5, dot.row + 0.5))));
        QVERIFY2(pixels::near(shot.pixel(3.5 - 0.15, 3.5 - 0.15), rgb(0x241c36), 40) ||
                     pixels::near(shot.pixel(3.5 - 0.2, 3.5 - 0.2), rgb(0x241c36), 40),
                 "the die shows its pips");
        // The goal counter of red's home piece: white text near the goal's left.
        bool white = false;
        for (int dx = -6; dx <= 6 && !white; ++dx)
            for (int dy = -6; dy <= 6 && !white; ++dy) {
                const QPoint p = shot.at(5 + 1.0 / 6, 5.5) + QPoint(dx, dy);
                white = pixels::near(shot.image.pixel(p), qRgb(255, 255, 255), 30);
            }
        QVERIFY2(white, "the goal counter");
    }

    void a_knock_on_its_way_home() {
        fixture::Table t;
        t.shown("before_knock");
        t.shown("knocked");
        t.clock.advance(std::chrono::milliseconds(150));
        t->render();
        const Shot shot = take(t, "knock");
        QVERIFY(t->animating());
        QCOMPARE(t->board().flying.size(), std::size_t{2});
        // The knocked yellow pawn is half way between (6, 2) and its yard spot (9, 9).
        const auto& yellow = t->board().flying[1];
        QVERIFY(qAbs(yellow.x - 7.5) < 1e-3 && qAbs(yellow.y - 5.5) < 1e-3);
        QVERIFY(!pixels::near(shot.pixel(8.0, 6.0), rgb(t->palette().background[0]), 20) ||
                !pixels::near(shot.pixel(8.0, 5.8), rgb(t->palette().background[0]), 20));
    }

    void thrown_blocked_and_won() {
        fixture::Table blocked;
        blocked.shown("block");
        take(blocked, "block");
        fixture::Table t;
        t.shown("won");
        const Shot won = take(t, "won");
        // Red's four home pieces are counted in the goal, not drawn in the yard.
        QVERIFY2(pixels::near(won.pixel(1.5, 1.5), rgb(t->palette().tints[0]), 16), qPrintable(hex(won.pixel(1.5, 1.5))));
    }

    void four_seats_one_resigned() {
        Theme::instance()->set_dark(true);
        fixture::Table t;
        t.shown("four", "p-cid");
        take(t, "four_dark");
        // Bob resigned: his piece on the loop is not drawn.
        QVERIFY(!t->board().at(cell_of(1, 0, 3)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_rodizid_shots.moc"
