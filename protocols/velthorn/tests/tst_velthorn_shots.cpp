// Renders tables offscreen and writes them as PNGs into the build tree's shots/ folder
// (velthorn_*.png): a small and a large map in each design and each placing mode, ring
// posts and rangers, the turn picker, marks of recent changes, a finished game, light
// and dark. Checks the colours they show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

// A QML module linked in statically has to be pulled in by name, or the `import` lines of the
// scene below would not find its types.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_VelthornPlugin)

using namespace velthorn;
using namespace velthorn::view;
using morvane_kit::ui::Theme;

namespace {

// The board sits at (20, 20) in a window 40 px larger than itself, so every pixel read from a shot
// below starts with `20 +`. `table` is a required property: the window cannot be created without
// one.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Velthorn\n"
    "Window {\n"
    "    id: w\n"
    "    required property VelthornTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    VelthornBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

// Gives "#rrggbb" without the alpha, so a failed comparison prints readable colours.
QString hex(QRgb c) { return QColor(c).name(); }

}  // namespace

// Sets up a table in a given state, has it drawn in the scene above and reads single pixels or the
// board's layout back. Each test prepares its fixture table first and calls take() last, because
// that fits, renders and captures in one go. The name of the data row doubles as the name of the
// picture, so row names have to stay distinct.
class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "velthorn"};

    // Fits before rendering, so that the layout is made for the size being captured. The default
    // of 720 by 520 is what the pixel positions in maps() are worked out from.
    QImage take(fixture::Table& t, const QString& name, float width = 720, float height = 520) {
        t->fit(width, height);
        t->render();
        return shots_.take(t.table.get(), name);
    }

private slots:
    // Qt Test runs this after every data row, so the dark row of maps() does not carry over into
    // tests that set no theme themselves.
    void cleanup() { scene_shot::GameShots::light(); }

    void maps_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dark");
        // Three designs, three modes and two fixtures make 18 rows, with names such as
        // "start_summer_painted"; the dark row after the loops is the nineteenth.
        for (const char* design : {"summer", "autumn", "winter"})
            for (const char* mode : {"painted", "fit", "turns"})
                for (const char* fixture : {"start", "large"})
                    QTest::newRow(qPrintable(QString("%1_%2_%3").arg(fixture, design, mode)))
                        << fixture << design << mode << false;
        QTest::newRow("large_summer_painted_dark") << "large" << "summer" << "painted" << true;
    }
    void maps() {
        QFETCH(QString, fixture);
        QFETCH(QString, design);
        QFETCH(QString, mode);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        // The local variable `fixture` does not get in the way here: the lookup of a name before
        // `::` skips variables and finds the namespace.
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set("hints", mode.toStdString());
        QVERIFY(t->show(fixture::position(fixture)));
        const QImage image = take(t, QTest::currentDataTag());
        // The table's own background and its bottom bar in the design's colours.
        const auto& palette = settings::palette_of(design.toStdString());
        // Reads board point (700, 8), near the top right corner, and then (300, 510), 10 px above
        // the lower edge of the 520 px high board.
        QCOMPARE(hex(image.pixel(20 + 700, 20 + 8)), QColor(morvane_kit::color(palette[0])).name());
        QCOMPARE(hex(image.pixel(20 + 300, 20 + 520 - 10)), QColor(morvane_kit::color(palette[1])).name());
    }

    void moments_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("then");
        QTest::newRow("ring_posts") << "ranger" << "fit" << "";
        QTest::newRow("ring_pending") << "ranger" << "fit" << "ring";
        QTest::newRow("turn_picker_picked") << "start" << "turns" << "pick";
        QTest::newRow("fit_hovered") << "start" << "fit" << "hover";
        QTest::newRow("painted_picked") << "start" << "painted" << "pick";
        QTest::newRow("changes") << "scored" << "fit" << "since";
        QTest::newRow("finished") << "over" << "painted" << "";
        QTest::newRow("narrow") << "large" << "fit" << "narrow";
    }
    void moments() {
        QFETCH(QString, fixture);
        QFETCH(QString, mode);
        QFETCH(QString, then);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        QVERIFY(t->show(fixture::position(fixture)));
        // One click only, here and for "pick", so the picture shows the choice waiting for its
        // second click and nothing is sent.
        if (then == "ring") t->click_ring(0);
        if (then == "pick") t->click_square(1, 0);
        if (then == "hover") t->hover(1, 0, true);
        // Steps 0 and 2 are the two that lay a tile, one by each player, so both give a mark.
        if (then == "since") t->recent({fixture::steps()[0], fixture::steps()[2]});
        // 460 by 380 is a little above the smallest size the protocol declares, 420 by 360.
        const QImage image = then == "narrow" ? take(t, QTest::currentDataTag(), 460, 380)
                                              : take(t, QTest::currentDataTag());
        QVERIFY(!image.isNull());
        if (then == "ring") {
            // The poster's ranger stands on the pending post.
            const auto& ring = t->board().rings.at(0);
            // The ring's place is relative to the board, so the scene's margin and one more pixel
            // are added before half the ring's size leads to its centre.
            QCOMPARE(hex(image.pixel(int(20 + 1 + ring.x + ring.size / 2), int(20 + 1 + ring.y + ring.size / 2))),
                     QString("#d9412f"));
        }
    }

    // Showing "theirs" right after "ranger" starts the motion. The fixture's clock is then moved
    // on by hand, so the shot catches the drop part-way without waiting. The board is read after
    // take(), which renders it for the advanced time.
    void motion_mid_way() {
        fixture::Table t;
        t.set("hints", "fit");
        QVERIFY(t->show(fixture::position("ranger")));
        QVERIFY(t->show(fixture::position("theirs")));
        t.clock.advance(std::chrono::milliseconds(210));
        const QImage image = take(t, "ranger_dropping");
        QCOMPARE(t->board().rangers.size(), std::size_t(1));
        QVERIFY(t->board().rangers[0].ripple);
    }
};

QTEST_MAIN(TestShots)
#include "tst_velthorn_shots.moc"
