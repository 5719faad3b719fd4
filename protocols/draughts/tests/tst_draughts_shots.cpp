// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (draughts_*.png): the start, a position with its last move and recent marks,
// must-capture rings and targets, a multi-jump half built, an open draw offer, a
// finished game, a replayed step, each design and each board theme, light and dark,
// and the board turned for the second seat. Checks the colours the pictures show.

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
Q_IMPORT_QML_PLUGIN(Morvane_Games_DraughtsPlugin)

using namespace draughts;
using morvane_kit::ui::Theme;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Draughts\n"
    "Window {\n"
    "    id: w\n"
    "    required property DraughtsTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    DraughtsBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

using pixels::hex;
using pixels::rgb;
using pixels::near;

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "draughts"};

    struct Shot {
        QImage image;
        float side = 0;
        // A point of a display square, at fractions of its side from its top left.
        QRgb pixel(int x, int y, double fx = 0.5, double fy = 0.5) const {
            return image.pixel(int(20 + 11 + (x + fx) * side), int(20 + 11 + (y + fy) * side));
        }
    };

    Shot take(fixture::Table& t, const QString& name) {
        // The room of a side panel layout, so a shot stays small.
        t->fit(560, 560);
        t->render();
        return Shot{shots_.take(t.table.get(), name), t->board().side};
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void start() {
        fixture::Table t;
        t.shown("start");
        const Shot shot = take(t, "start");
        QCOMPARE(shot.side, 67.f);
        QVERIFY2(near(shot.pixel(0, 0), rgb(0xe7d9b8)), qPrintable(hex(shot.pixel(0, 0))));
        QVERIFY2(near(shot.pixel(1, 0), rgb(0xfffaf0)), qPrintable(hex(shot.pixel(1, 0))));  // a light man
        QVERIFY2(near(shot.pixel(0, 5), rgb(0x4d453d), 20), qPrintable(hex(shot.pixel(0, 5))));  // a dark man
        // One that cannot move is dimmed over its square.
        QVERIFY2(!near(shot.pixel(0, 7), rgb(0x4d453d), 20), qPrintable(hex(shot.pixel(0, 7))));
        QVERIFY(near(shot.pixel(1, 4, 0.1, 0.1), rgb(0x1f5540)));  // an empty dark square
    }

    void last_move() {
        fixture::Table t;
        t->recent(fixture::steps());
        t.shown("middle");
        const Shot shot = take(t, "last_move");
        // The tinted start square of the last move is no longer plain green.
        QVERIFY2(!near(shot.pixel(1, 2), rgb(0x1f5540)), qPrintable(hex(shot.pixel(1, 2))));
    }

    void must_capture() {
        fixture::Table t;
        t.shown("capture");
        const Shot rings = take(t, "must_capture");
        const QRgb ring = rings.pixel(1, 6, 0.05, 0.5);
        QVERIFY2(!near(ring, rgb(0x1f5540), 20), qPrintable(hex(ring)));
        t->clicked({6, 1});
        const Shot picked = take(t, "picked");
        // The landing square's dot.
        QVERIFY2(!near(picked.pixel(3, 4), rgb(0x1f5540), 20), qPrintable(hex(picked.pixel(3, 4))));
    }

    void half_built() {
        fixture::Table t;
        t.shown("capture");
        t->clicked({6, 1});
        t->clicked({4, 3});
        const Shot shot = take(t, "half_built");
        // The picked dot on the first landing square is amber.
        QVERIFY2(near(shot.pixel(3, 4), qRgb(198, 146, 59)), qPrintable(hex(shot.pixel(3, 4))));
    }

    void draw_offer() {
        fixture::Table t;
        auto p = fixture::position("middle");
        p.state["draw_offer"] = "light";
        p.moves.push_back(fixture::j(R"({"type":"accept_draw"})"));
        t.shown(p);
        take(t, "draw_offer");
        QCOMPARE(t->tags().at(0).text, QString("Light offers a draw"));
    }

    void finished() {
        fixture::Table t;
        t.shown("finished");
        const Shot shot = take(t, "finished");
        // A light king: its disc and the amber ring.
        QVERIFY(near(shot.pixel(4, 1, 0.2, 0.5), rgb(0xfffaf0), 12));
        QVERIFY2(near(shot.pixel(4, 1, 0.5, 0.31), rgb(0xf0a13a), 40), qPrintable(hex(shot.pixel(4, 1, 0.5, 0.31))));
    }

    void replay_step() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[0]));
        const Shot shot = take(t, "replay");
        QVERIFY(near(shot.pixel(0, 3, 0.1, 0.1), rgb(0x1f5540)));  // the live man on (3,0) is not drawn
    }

    void turned() {
        fixture::Table t;
        t.shown("middle");
        const Shot plain = take(t, "unturned");
        fixture::Table other;
        other.shown("middle", "p-bob");
        const Shot shot = take(other, "turned");
        // a1's dark man at the top right; the mover's man from e5 at d4's place.
        QCOMPARE(shot.pixel(7, 0), plain.pixel(0, 7));
        QCOMPARE(shot.pixel(4, 3), plain.pixel(3, 4));
        QVERIFY(shot.pixel(0, 0) != plain.pixel(0, 0) || shot.pixel(1, 0) != plain.pixel(1, 0));
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        for (const char* board : {"tournament", "wood", "folding"})
            for (bool dark : {false, true})
                QTest::addRow("%s_%s", board, dark ? "dark" : "light") << board << "classic" << dark;
        for (const char* theme : {"midnight", "walnut", "casino"})
            for (bool dark : {false, true})
                QTest::addRow("theme_%s_%s", theme, dark ? "dark" : "light") << "tournament" << theme << dark;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("capture");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const design::Palette p = t->palette();
        QVERIFY2(near(shot.pixel(0, 0, 0.5, 0.5), rgb(p.light_from), 16), qPrintable(hex(shot.pixel(0, 0))));
        QVERIFY2(near(shot.pixel(5, 0, 0.5, 0.5), rgb(p.dark_from), 16), qPrintable(hex(shot.pixel(5, 0))));
        QVERIFY(near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_draughts_shots.moc"
