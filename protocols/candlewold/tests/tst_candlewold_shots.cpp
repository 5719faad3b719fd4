// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (candlewold_*.png): an auction with lit chips, the tally sheet, the candle
// burning down, five seats, a finished game, each design, light and dark.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

// Both QML modules are static plugins. The macro refers to the plugin, so the linker keeps it;
// without that, the two Morvane imports in SCENE would not resolve at run time.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_CandlewoldPlugin)

using namespace candlewold;
using namespace candlewold::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::rgb;

namespace {

// The window is 40 larger than the board both ways and the board sits at 20,20, so a strip of page
// colour 20 wide surrounds it. designs() samples that strip. The table is a required property, so
// the scene can't be created without one.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Candlewold\n"
    "Window {\n"
    "    id: w\n"
    "    required property CandlewoldTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    CandlewoldBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

// QTEST_MAIN runs the private slots in the order they are declared. shots_ is a member, so one
// scene helper serves them all, while each test builds its own table.
class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "candlewold"};

    // Expects a table that already shows a position. It lays the board out for the given width and
    // a height of 600 and draws it before the picture is taken, so the tests read chip, candle and
    // strip geometry after this call and compare it with the returned image.
    QImage take(fixture::Table& t, const QString& name, float width = 760) {
        t->fit(width, 600);
        t->render();
        return shots_.take(t.table.get(), name);
    }
    // The window's pixel at a point of the board.
    static QRgb at(const QImage& image, QPointF p) { return image.pixel(QPoint(int(31 + p.x()), int(31 + p.y()))); }

private slots:
    // Qt Test runs this after each test function and each data row. Theme is a single shared
    // instance, so a dark row of designs() would otherwise carry over into what follows.
    void cleanup() { scene_shot::GameShots::light(); }

    void an_auction_with_lit_chips() {
        fixture::Table t;
        t.shown("auction");
        const QImage image = take(t, "auction");
        // A lit chip wears the amber border; a face-down one is dark brown.
        const Chip* lit = t->board().chip(0, 3);
        // The sample lies 1.5 in from the left edge at half height, which is on the border and
        // clear of the rounded corners and the chip's face. The message prints the colour found,
        // and the tolerance of 30 allows for edge smoothing.
        QVERIFY2(pixels::near(at(image, lit->rect.topLeft() + QPointF(1.5, lit->rect.height() / 2)), rgb(0xf0a13a), 30),
                 qPrintable(hex(at(image, lit->rect.topLeft() + QPointF(1.5, lit->rect.height() / 2)))));
        const Chip* down = t->board().chip(0, 2);
        QVERIFY(pixels::near(at(image, down->rect.topLeft() + QPointF(3, 3)), rgb(0x5d4a2e), 20));
        // The board surface of the classic theme.
        QVERIFY(pixels::near(at(image, {t->board().width - 4, t->board().height - 4}), rgb(0x1f5540), 8));
    }

    void the_candle_burns_down() {
        // A fresh table for each length, so no layout is left from the one before. Only the candle
        // count in the fixture's state changes, and the files come out as candle_8, candle_4,
        // candle_1 and candle_0.
        for (const int left : {8, 4, 1, 0}) {
            fixture::Table t;
            auto position = fixture::position("turn");
            position.state["candle"] = left;
            t.shown(std::move(position));
            const QImage image = take(t, QString("candle_%1").arg(left));
            const QRectF body = t->board().candle_body;
            // While something is left, the middle of the body must differ from the board surface,
            // which proves that wax is drawn there. At 0 there is no body to sample, so the check
            // is that the layout holds no flame.
            if (left > 0) QVERIFY(!pixels::near(at(image, body.center()), rgb(0x1f5540), 20));
            else QVERIFY(!t->board().flame);
        }
    }

    void five_seats_and_the_tally() {
        fixture::Table t;
        t.shown("five", "p-bob");
        take(t, "five", 1100);
        QCOMPARE(t->board().strips.size(), std::size_t{5});
    }

    void a_finished_game() {
        fixture::Table t;
        t.shown("over");
        take(t, "over", 1100);
        QCOMPARE(t->board().tally_title, QString("Final scoring"));
    }

    // The tag of each row becomes part of the file name, as in design_tallow_dark, so tags must
    // stay unique or one picture overwrites another.
    void designs_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("tallow") << "tallow" << "classic" << false;
        QTest::newRow("beeswax") << "beeswax" << "walnut" << false;
        QTest::newRow("bayberry") << "bayberry" << "midnight" << false;
        QTest::newRow("tallow_dark") << "tallow" << "casino" << true;
        QTest::newRow("bayberry_dark") << "bayberry" << "classic" << true;
    }
    void designs() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        // The mode is set before the table exists, so layout, palette and scene all start from the
        // same theme.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("auction");
        const QImage image = take(t, QString("design_") + QTest::currentDataTag());
        // Pixel 5,5 is in the strip around the board, so it shows the page colour of the chosen
        // mode. The next check samples near the board's bottom right corner, where the surface
        // should have the first palette colour.
        QVERIFY(pixels::near(image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
        QVERIFY(pixels::near(at(image, {t->board().width - 4, t->board().height - 4}), rgb(t->palette()[0]), 8));
    }
};

QTEST_MAIN(TestShots)
#include "tst_candlewold_shots.moc"
