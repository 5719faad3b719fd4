// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (fourinarow_*.png): the start, a game under way with its newest disc, legal
// targets, a lit move and a hover preview, a won game, a replayed step, Three in a
// row, each board design, light and dark. Checks the colours the pictures show.

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FourInARowPlugin)

using namespace fourinarow;
using morvane_kit::ui::Theme;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.FourInARow\n"
    "Window {\n"
    "    id: w\n"
    "    required property InARowTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    InARowBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

using pixels::hex;
using pixels::rgb;
bool near(QRgb a, QRgb b, int tolerance = 6) { return pixels::near(a, b, tolerance); }

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "fourinarow"};

    // The picture of the table's board, and the window's picture point of a cell's
    // centre, offset by (dx, dy) in cells.
    struct Shot {
        QImage image;
        float cell = 0;
        QPoint at(double column, double row) const {
            return QPoint(int(20 + 10 + (column + 0.5) * cell), int(20 + 10 + (row + 0.5) * cell));
        }
        QRgb pixel(double column, double row) const { return image.pixel(at(column, row)); }
    };

    Shot take(fixture::Table& t, const QString& name) {
        // The room of a side panel layout, so a shot stays small.
        t->fit(560, 480);
        t->render();
        return Shot{shots_.take(t.table.get(), name), t->board().cell};
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void start() {
        fixture::Table t;
        t.shown("start");
        const Shot shot = take(t, "start");
        QCOMPARE(shot.cell, 76.f);
        QVERIFY2(near(shot.pixel(0, 0), rgb(design::felt(0).hole)), qPrintable(hex(shot.pixel(0, 0))));
        QVERIFY(near(shot.image.pixel(5, 5), rgb(morvane_kit::ui::LIGHT.page)));
    }

    void under_way_with_marks() {
        fixture::Table t;
        t->recent(fixture::steps());
        t.shown("middle");
        const morvane_kit::protocol::Choice lit{"", std::nullopt, fixture::j(R"({"type":"drop","column":4})")};
        t->light(&lit);
        t->hover(1, 0);
        const Shot shot = take(t, "middle");
        const design::Look look = design::felt(0);
        QVERIFY(near(shot.pixel(1, 5), rgb(look.x_fill)));   // a white disc
        QVERIFY(near(shot.pixel(2, 5), rgb(look.o_fill)));   // a black disc
        QVERIFY2(!near(shot.pixel(5, 5), rgb(look.o_fill)), "the newest disc has its dot");
        QVERIFY2(!near(shot.pixel(0, 5), rgb(look.hole)), "a legal landing hole is marked");
        QVERIFY(near(shot.pixel(0, 4), rgb(look.hole)));     // above it: plain
        QVERIFY2(!near(shot.pixel(1, 4), rgb(look.hole), 20), "the hovered column shows its preview");
    }

    void won() {
        fixture::Table t;
        t.shown("won");
        const Shot shot = take(t, "won");
        // The ring stands at 0.05 to 0.11 of the cell from its edge.
        const QPoint centre = shot.at(4, 5);
        const QRgb ring = shot.image.pixel(centre.x(), int(centre.y() - shot.cell * 0.42));
        QVERIFY2(near(ring, rgb(0xf0a13a), 30), qPrintable(hex(ring)));
        QVERIFY(near(shot.pixel(4, 5), rgb(design::felt(0).x_fill)));  // no dot once won
    }

    void replayed_step() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[1]));
        const Shot shot = take(t, "replay");
        QVERIFY(near(shot.pixel(1, 5), rgb(design::felt(0).hole)));  // the live disc is not drawn
        QVERIFY2(near(shot.pixel(0, 5), rgb(design::felt(0).hole)), "no targets while replaying");
    }

    void three_in_a_row() {
        fixture::Table t;
        t.shown("three");
        const Shot shot = take(t, "three");
        QVERIFY(near(shot.pixel(0, 0), rgb(design::felt(0).x_fill)));
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("felt") << "felt" << "classic" << false;
        QTest::newRow("felt_walnut_dark") << "felt" << "walnut" << true;
        QTest::newRow("classic") << "classic" << "classic" << false;
        QTest::newRow("classic_dark") << "classic" << "classic" << true;
        QTest::newRow("wood") << "wood" << "classic" << false;
        QTest::newRow("wood_dark") << "wood" << "midnight" << true;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const design::Look look = t->look();
        QVERIFY(near(shot.pixel(6, 0), rgb(look.hole)));
        QVERIFY(near(shot.pixel(1, 5), rgb(look.x_fill)));
        QVERIFY(near(shot.pixel(4, 5), rgb(look.o_fill)));
        QVERIFY(near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_fourinarow_shots.moc"
