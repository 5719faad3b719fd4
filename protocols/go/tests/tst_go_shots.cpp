// Renders boards offscreen and writes them as PNGs into the build tree's shots/ folder
// (go_*.png): empty boards of 9, 13 and 19 lines, a middle game with the newest stone,
// a ko square and a pending stone, counted territory, a finished game, a replayed step,
// each design, light and dark, and the designs' pictures in the settings. Checks the colours the pictures show.

#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"
#include "protocols/go/src/settings/settings.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_GoPlugin)

using namespace gogame;
using morvane_kit::ui::Theme;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Go\n"
    "Window {\n"
    "    id: w\n"
    "    required property GoTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    GoBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

using pixels::hex;
using pixels::near;
using pixels::rgb;

morvane_kit::protocol::Position empty_board(std::uint64_t size) {
    auto p = fixture::position("start");
    p.state["size"] = size;
    p.state["board"] = Json::array();
    return p;
}

// The colour of a black stone at 55 % over the kaya board.
QRgb over_kaya(std::uint32_t stone) {
    const auto mix = [](int a, int b) { return int(0.55 * a + 0.45 * b + 0.5); };
    const QRgb s = rgb(stone), b = rgb(0xdcb35c);
    return qRgb(mix(qRed(s), qRed(b)), mix(qGreen(s), qGreen(b)), mix(qBlue(s), qBlue(b)));
}

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "go"};

    struct Shot {
        QImage image;
        float cell = 0;
        // A pixel of point (x, y), at fractions of its cell from the cell's top left.
        QRgb pixel(int x, int y, double fx = 0.5, double fy = 0.5) const {
            return image.pixel(int(20 + 9 + (x + 1 + fx) * cell), int(20 + 9 + (y + 1 + fy) * cell));
        }
    };

    Shot take(fixture::Table& t, const QString& name) {
        // The room of a side panel layout, so a shot stays small.
        t->fit(560, 560);
        t->render();
        return Shot{shots_.take(t.table.get(), name), t->board().cell};
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void empty_boards_data() {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QPoint>("star");
        QTest::newRow("9") << 9ull << QPoint(4, 4);
        QTest::newRow("13") << 13ull << QPoint(3, 9);
        QTest::newRow("19") << 19ull << QPoint(15, 3);
    }
    void empty_boards() {
        QFETCH(quint64, size);
        QFETCH(QPoint, star);
        fixture::Table t;
        t.shown(empty_board(size));
        const Shot shot = take(t, QString("empty_%1").arg(size));
        QCOMPARE(shot.image.width(), int(t->board().side()) + 40);
        const QRgb board = shot.pixel(1, 1, 0.25, 0.25);
        QVERIFY2(near(board, rgb(0xdcb35c)), qPrintable(hex(board)));
        const QRgb dot = shot.pixel(star.x(), star.y(), 0.45, 0.45);  // off the lines, on the star
        QVERIFY2(near(dot, rgb(0x3b2f1e), 24), qPrintable(hex(dot)));
        QVERIFY(near(shot.pixel(star.x() + 1, star.y(), 0.45, 0.45), rgb(0xdcb35c)));
        // The corner's lines stop at the middle: nothing left of the first column's line.
        QVERIFY(near(shot.pixel(0, 0, 0.25, 0.5), rgb(0xdcb35c), 24));
        QVERIFY(!near(shot.pixel(0, 0, 0.75, 0.5), rgb(0xdcb35c), 24));
    }

    void middle_game() {
        fixture::Table t;
        t.shown("middle");
        t->clicked({0, 0});
        const Shot shot = take(t, "middle");
        const QRgb newest = shot.pixel(5, 3, 0.45, 0.45);
        QVERIFY2(near(newest, rgb(0xd0432f), 16), qPrintable(hex(newest)));
        QVERIFY2(near(shot.pixel(3, 3, 0.3, 0.3), rgb(0x161616), 12), qPrintable(hex(shot.pixel(3, 3, 0.3, 0.3))));
        QVERIFY2(near(shot.pixel(5, 2, 0.3, 0.3), rgb(0xf7f5ef), 12), qPrintable(hex(shot.pixel(5, 2, 0.3, 0.3))));
        const QRgb pending = shot.pixel(0, 0, 0.3, 0.3);  // White to play
        QVERIFY2(near(pending, over_kaya(0xf7f5ef), 12), qPrintable(hex(pending)));
        // Inside the ko square the board shows; its outline is red.
        QVERIFY(near(shot.pixel(4, 3, 0.4, 0.4), rgb(0xdcb35c), 24));
        bool red = false;
        for (double f = 0.26; f < 0.34; f += 0.01)
            red = red || near(shot.pixel(4, 3, f, 0.4), rgb(0xd0432f), 48);
        QVERIFY(red);
    }

    void counted_territory() {
        fixture::Table t;
        t.shown("passed");
        const Shot shot = take(t, "counted");
        QVERIFY2(near(shot.pixel(0, 0, 0.42, 0.42), rgb(0x161616), 12), qPrintable(hex(shot.pixel(0, 0, 0.42, 0.42))));
        QVERIFY2(near(shot.pixel(8, 2, 0.42, 0.42), rgb(0xf7f5ef), 12), qPrintable(hex(shot.pixel(8, 2, 0.42, 0.42))));
        QVERIFY(near(shot.pixel(4, 7, 0.25, 0.25), rgb(0xdcb35c)));
    }

    void finished() {
        fixture::Table t;
        t.shown("finished");
        const Shot shot = take(t, "finished");
        QVERIFY(near(shot.pixel(1, 1, 0.42, 0.42), rgb(0x161616), 12));
        QVERIFY(near(shot.pixel(7, 0, 0.42, 0.42), rgb(0xf7f5ef), 12));
    }

    void replay_step() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[1]));
        const Shot shot = take(t, "replay");
        QVERIFY(near(shot.pixel(2, 6, 0.3, 0.3), rgb(0xf7f5ef), 12));
        QVERIFY(near(shot.pixel(3, 3, 0.25, 0.25), rgb(0xdcb35c)));  // the live stone is not drawn
    }

    // The settings' pictures of the three designs, side by side on the light page.
    void previews() {
        QImage image(3 * 76 + 12, 68, QImage::Format_ARGB32_Premultiplied);
        image.fill(rgb(morvane_kit::ui::LIGHT.page));
        {
            QPainter p(&image);
            for (std::size_t i = 0; i < 3; ++i) settings::preview(p, QRectF(12 + 76.0 * double(i), 12, 64, 44), i);
        }
        scene_shot::save(image, "go_previews.png");
        const design::BoardLook* looks[] = {&design::KAYA, &design::SLATE, &design::PAPER};
        for (int i = 0; i < 3; ++i) {
            const int x = 12 + 76 * i + 2, y = 12 + 2;  // inside the border
            const design::BoardLook& l = *looks[i];
            QVERIFY2(near(image.pixel(x + 6, y + 5), rgb(l.board_from)), qPrintable(hex(image.pixel(x + 6, y + 5))));
            QVERIFY(near(image.pixel(x + 6, y + 20), rgb(l.line)));   // the middle line across
            QVERIFY(near(image.pixel(x + 36, y + 25), rgb(l.line)));  // a line down
            QVERIFY(near(image.pixel(x + 22, y + 22), rgb(l.black_from), 12));
            QVERIFY(near(image.pixel(x + 33, y + 8), rgb(l.white_from), 12));
        }
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("dark");
        for (const char* board : {"kaya", "slate", "paper"})
            for (bool dark : {false, true})
                QTest::addRow("%s_%s", board, dark ? "dark" : "light") << board << dark;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t->recent(fixture::steps());
        t.shown("passed");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const design::BoardLook& l = t->look();
        const int tolerance = l.board_from == l.board_to ? 8 : 28;
        QVERIFY2(near(shot.pixel(4, 7, 0.25, 0.25), rgb(l.board_from), tolerance), qPrintable(hex(shot.pixel(4, 7))));
        QVERIFY2(near(shot.pixel(2, 1, 0.3, 0.3), rgb(l.black_from), tolerance),
                 qPrintable(hex(shot.pixel(2, 1, 0.3, 0.3))));
        QVERIFY2(near(shot.pixel(6, 1, 0.3, 0.3), rgb(l.white_from), tolerance),
                 qPrintable(hex(shot.pixel(6, 1, 0.3, 0.3))));
        QVERIFY(near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_go_shots.moc"
