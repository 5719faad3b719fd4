// Renders tables offscreen and writes them as PNGs into the build tree's shots/ folder
// (kilnbrook_*.png): an auction, a build phase with its prices and cost badges, a
// firing, compact chips with one open and full company panels, a finished game, and
// each map design light and dark. Checks a few of the colours they show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KilnbrookPlugin)

using namespace kilnbrook;
using namespace kilnbrook::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Kilnbrook\n"
    "Window {\n"
    "    id: w\n"
    "    required property KilnbrookTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    KilnbrookBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "kilnbrook"};

    QImage take(fixture::Table& t, const QString& name) {
        t->render();
        return shots_.take(t.table.get(), name);
    }

    static void set_dark(fixture::Table& t, bool on) {
        Theme::instance()->set_dark(on);
        t.desk.context.globals().install(morvane_kit::settings::Theme{on});
    }

    // The window's point at a map point: the board stands 20 px in.
    static QPoint on_map(QPointF p) { return QPoint(int(20 + p.x()), int(20 + p.y())); }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void designs_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<bool>("dark");
        for (const char* design : {"plain", "blueprint", "survey"}) {
            QTest::newRow(design) << design << false;
            QTest::newRow((std::string(design) + "_dark").c_str()) << design << true;
        }
    }
    void designs() {
        QFETCH(QString, design);
        QFETCH(bool, dark);
        fixture::Table t;
        set_dark(t, dark);
        t.set("board", design.toStdString());
        t.shown("build");
        const QImage shot = take(t, QString("map_") + QTest::currentDataTag());
        const auto& map = *t->drawing().map;
        // The map's surface in an empty corner of the box, and the page around the board.
        QVERIFY2(pixels::near(shot.pixel(on_map({8, map.frame.box_height() - 8})), rgb(map.colours.surface), 6),
                 qPrintable(hex(shot.pixel(on_map({8, map.frame.box_height() - 8})))));
        QVERIFY(pixels::near(shot.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
        // Corfe can be built on: its price badge in the accent.
        const auto& corfe = map.towns[2];
        const QPoint badge = on_map(corfe.centre + QPointF(-13, -map.frame.radius - 9));
        QVERIFY2(pixels::near(shot.pixel(badge), rgb(map.colours.amber), 10), qPrintable(hex(shot.pixel(badge))));
    }

    void an_auction() {
        fixture::Table t;
        t.shown("auction");
        t->pick_furnace(7);
        take(t, "auction");
        fixture::Table b;
        b.shown("bidding");
        take(b, "bidding");
    }

    void a_firing_with_full_panels() {
        fixture::Table t;
        t.shown("fire");
        t->clickHeld(0, 3);
        t->recent({fixture::steps()[1]});
        take(t, "firing");
        QVERIFY(!t->drawing().compact);
    }

    void compact_chips() {
        fixture::Table t;
        t->fit(700, 640);
        t.shown("six");
        t->clickChip(2);
        const QImage shot = take(t, "compact");
        QVERIFY(t->drawing().compact);
        set_dark(t, true);
        t->clickChip(2);
        t->hoverChip(4, true);
        take(t, "compact_dark");
    }

    void a_finished_game() {
        fixture::Table t;
        t.shown("over");
        const QImage shot = take(t, "over");
        // Fenwick holds three houses: its top sector is the first, bob's.
        const auto& fenwick = t->drawing().map->towns[5];
        const QPoint top = on_map(fenwick.centre + QPointF(1, -t->drawing().map->frame.radius / 2));
        QVERIFY2(pixels::near(shot.pixel(top), rgb(seat_colour(1)), 24), qPrintable(hex(shot.pixel(top))));
    }
};

QTEST_MAIN(TestShots)
#include "tst_kilnbrook_shots.moc"
