// Renders the Last Card table offscreen and writes PNGs into the build tree's shots/
// folder (lastcard_*.png): a hand with playable cards, a lifted set, the wild's
// swatches, the missed strip, the direction arrows, six seats, owed cards, an empty
// draw pile, a finished hand, a watcher, each card design, each board theme light and
// dark, and a small table. Checks the colours the pictures show.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/theme.h"

// Each test shows a fixture position on a new table, lifts cards where it needs them, and passes
// the table to take(), which sizes it, renders it in a QML window and keeps the picture under a
// name. The pixel checks then read that image at points fixed by the window's 40-pixel margin, or
// at points measured from ring_, which take() updates from the discard pile's ring. Both ring_ and
// the Theme instance outlive a single picture, so a ring check must directly follow its own
// take(), and cleanup() runs after each test.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_LastCardPlugin)

using namespace lastcard;
using namespace lastcard::view;
using fixture::j;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

// The board starts at 40, 40 in a window 80 larger than it in both directions, so 40 pixels of
// page colour show on every side. felt() and the page check in themes() depend on that margin and
// have to change along with it.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.LastCard\n"
    "Window {\n"
    "    id: w\n"
    "    required property LastCardTable table\n"
    "    width: board.width + 80; height: board.height + 80; visible: true\n"
    "    color: Theme.page\n"
    "    LastCardBoard { id: board; x: 40; y: 40; table: w.table }\n"
    "}\n";

// Applies a JSON merge patch to a fixture's state: arrays are replaced whole, and a null removes
// its key instead of storing null. Names, options and moves lie outside the state and stay as the
// fixture has them.
morvane_kit::protocol::Position changed(const char* name, const char* patch) {
    auto p = fixture::position(name);
    p.state.merge_patch(j(patch));
    return p;
}

}  // namespace

class LastCardShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "lastcard"};

    QImage take(fixture::Table& t, const QString& name, float width = 720, float height = 640) {
        t->fit(width, height);
        t->render();
        const auto scene = shots_.show(t.table.get(), {}, 80);
        QImage image = shots_.keep(scene.window, name);
        // The ring's far corner is mapped to window coordinates, margin included, so it can index
        // the picture directly. If no item has this name, ring_ keeps the value from an earlier
        // picture.
        if (auto* ring = find(scene.window->contentItem(), "in-play"))
            ring_ = ring->mapToScene(QPointF(ring->width(), ring->height()));
        return image;
    }

    // Searches depth first through the visual children, the item itself included, and returns the
    // first match or null.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (auto* child : item->childItems())
            if (auto* found = find(child, name)) return found;
        return nullptr;
    }

    // The bottom right corner of the discard pile's ring in the last picture.
    QPointF ring_;

    // The felt just inside the panel's top left corner.
    static QRgb felt(const QImage& image) { return image.pixel(40 + 6, 40 + 6); }

    // The colour at the middle of a board value's top card, in window pixels.
    static QRgb at(const QImage& image, QPointF p) { return image.pixel(p.toPoint()); }

private slots:
    // Qt Test calls this after every data row too, so a dark row of themes() does not carry over
    // into the next picture.
    void cleanup() { scene_shot::GameShots::light(); }

    void scenes_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("playing") << "playing";
        QTest::newRow("waiting") << "waiting";
        QTest::newRow("owed") << "owed";
        QTest::newRow("pass") << "pass";
        QTest::newRow("won") << "won";
        QTest::newRow("shared_win") << "shared_win";
        QTest::newRow("onlooker") << "onlooker";
    }
    void scenes() {
        QFETCH(QString, fixture);
        fixture::Table t;
        t.shown(fixture);
        const QImage image = take(t, fixture);
        QVERIFY(!image.isNull());
        QVERIFY2(near(felt(image), rgb(0x1F5540), 12), qPrintable(hex(felt(image))));
    }

    void lifted_sets_and_the_wild() {
        fixture::Table t;
        t.shown("playing");
        // Two sevens form a set that can go down together.
        t->lift(11);
        t->lift(12);
        take(t, "lifted");
        t.shown("playing");
        // The wild cannot join the sevens, so it is lifted alone. The three swatches are the
        // colours its listed moves name; plum has none.
        t->lift(15);
        const QImage image = take(t, "wild");
        QCOMPARE(t->board().piles.swatches.size(), std::size_t(3));
        Q_UNUSED(image);
    }

    // The three arrays in the patch and the list of names must have six entries each. Seat 4 is
    // out with no cards, seat 3 holds its last one.
    void missed_cards_and_six_seats() {
        fixture::Table t;
        auto six = changed("playing", R"({"hands": [7, 5, 14, 1, 0, 3], "out": [false, false, false, false, true, false],
                                          "turn_seat": 3, "direction": 1, "owed": 2,
                                          "top": {"id": 31, "colour": "teal", "kind": "skip"}, "colour": "teal"})");
        six.names = {"Ann", "Bob", "Cyd", "Dee", "Eve", "Fay"};
        // The patch changes the state alone, so the moves listed for the fixture's own turn would
        // otherwise stay beside a position where seat 3 is to play.
        six.moves.clear();
        t->recent(fixture::steps());
        t.shown(six);
        QVERIFY(!t->board().piles.missed.empty());
        take(t, "six", 900, 700);
        // The same table and position are fitted again, so this picture differs from the one
        // before in size only.
        take(t, "small", 420, 360);
    }

    void no_colour_in_play_shows_the_quarters() {
        fixture::Table t;
        t.shown(changed("playing", R"({"colour": "", "top": {"id": 31, "kind": "wild", "colour": null, "number": null}})"));
        const QImage image = take(t, "any_colour");
        // Lime in the ring's bottom right quarter, beside the card.
        const QPoint p = (ring_ - QPointF(4, 20)).toPoint();
        // The point lies 4 pixels in from the ring's right edge and 20 up from its bottom, which
        // puts it on the ring's band and clear of the card.
        QVERIFY2(near(image.pixel(p), rgb(0x8dbb2f), 16), qPrintable(hex(image.pixel(p))));
        t.shown(changed("playing", R"({"colour": "plum"})"));
        const QImage plum = take(t, "plum");
        // Measured afresh, because the second take() has updated ring_.
        const QPoint q = (ring_ - QPointF(4, 20)).toPoint();
        QVERIFY2(near(plum.pixel(q), rgb(0x8a4a9c), 16), qPrintable(hex(plum.pixel(q))));
    }

    void designs_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<uint>("back");
        QTest::newRow("classic") << "classic" << design::CLASSIC.back_fill;
        QTest::newRow("onyx") << "onyx" << design::ONYX.back_fill;
        QTest::newRow("gilded") << "gilded" << design::GILDED.back_fill;
    }
    void designs() {
        QFETCH(QString, design);
        QFETCH(uint, back);
        fixture::Table t;
        // The "board" setting picks the card design, whereas the board theme is an app setting,
        // set through set_app() in themes().
        t.set("board", design.toStdString());
        t.shown("playing");
        const QImage image = take(t, "design_" + design);
        QCOMPARE(t->palette().back_fill, back);
        Q_UNUSED(image);
    }

    void themes_data() { scene_shot::GameShots::theme_rows(); }
    void themes() {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        // The mode is set before the table is created and drawn, so the colours are worked out for
        // the right one.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("board_theme", theme.toStdString());
        t.shown("playing");
        const QImage image = take(t, QString("theme_%1_%2").arg(theme, dark ? "dark" : "light"));
        QCOMPARE(t->board().surface, morvane_kit::ui::table_row(t.desk.context)[0]);
        QVERIFY2(near(felt(image), rgb(t->board().surface), 12), qPrintable(hex(felt(image))));
        // Pixel 5, 5 falls in the 40-pixel margin, so it shows the page colour and not the felt.
        QVERIFY(near(image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(LastCardShots)
#include "tst_lastcard_shots.moc"
