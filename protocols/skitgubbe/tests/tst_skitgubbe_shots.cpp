// Renders the table offscreen and writes PNGs into the build tree's shots/ folder
// (skitgubbe_*.png): the swapping phase, play with lifted cards, face-down cards to
// turn, five seats, a finished game, the viewer who lost, a watcher, each board theme,
// light and dark. Checks the felt and the chosen cards' amber in the pictures.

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

// A statically linked QML module registers itself only when its plugin is named here; without
// these lines the import statements in SCENE would not find their modules.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SkitgubbePlugin)

using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

// The board sits 20 units in from the window's edges, so board point (x, y) is picture point (20 +
// x, 20 + y). The colour checks below add that margin by hand.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Skitgubbe\n"
    "Window {\n"
    "    id: w\n"
    "    required property SkitgubbeTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    SkitgubbeBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

// Depth first through the visual children, starting with the item itself; the first match wins,
// and null means that no item carries the name.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

cards::Card card(cards::Suit suit, int rank) { return {suit, static_cast<std::uint8_t>(rank)}; }

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "skitgubbe"};

    // Sizes the table before rendering it, because the window in SCENE takes its own size from the
    // board. The returned picture is the one saved under the name, so a test can check its pixels.
    QImage take(fixture::Table& t, const QString& name, float width = 900, float height = 700) {
        t->fit(width, height);
        t->render();
        return shots_.take(t.table.get(), name);
    }

private slots:
    // Runs after each test function and each data row, also after a failed one, so a dark row
    // cannot leak its colours into the next picture.
    void cleanup() { scene_shot::GameShots::light(); }

    void the_swapping_phase() {
        fixture::Table t;
        t.shown("start");
        t->click_up(1, 1);
        const QImage image = take(t, "swap");
        // Point (50, 28) lies 30 right and 8 down from the board's corner, where bare felt is
        // expected.
        QVERIFY2(near(image.pixel(20 + 30, 20 + 8), rgb(0x1F5540)), qPrintable(hex(image.pixel(50, 28))));
    }

    void play_with_lifted_cards() {
        fixture::Table t;
        t.shown("play");
        t->recent({fixture::steps()[0]});
        t->answer(t->on_hand(card(cards::Suit::Diamonds, 8), 1));
        t->answer(t->on_hand(card(cards::Suit::Spades, 8), 1));
        t->fit(900, 700);
        t->render();
        // Opens the scene itself instead of calling take(), since the window must stay alive for
        // its items to be looked up after the grab.
        const auto scene = scene_shot::open(shots_.engine(), SCENE, "qrc:/skitgubbe_lifted.qml",
                                            {{"table", QVariant::fromValue(t.table.get())}});
        const QImage image = scene.window->grabWindow();
        scene_shot::save(image, "skitgubbe_lifted.png");
        // Each lifted card's amber border along its top edge, just right of its corner.
        int lifted = 0;
        const auto& cards = t->board().hand.cards;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].lit != morvane_kit::lit::Lit::Held) continue;
            ++lifted;
            // The position in the hand's card list is also the number in the item's object name:
            // the third card is "card-2".
            auto* item = find(scene.window->contentItem(), QStringLiteral("card-%1").arg(i));
            QVERIFY(item);
            // A fifth of the width clears the rounded corner, and half a unit down falls inside
            // the border. The wider tolerance of 40 allows for blending at such a thin line.
            const QPoint at = item->mapToScene(QPointF(0.2 * item->width(), 0.5)).toPoint();
            QVERIFY2(near(image.pixel(at), rgb(0xF0A13A), 40), qPrintable(hex(image.pixel(at))));
        }
        // Without this count the loop would pass even when no card was lifted at all.
        QCOMPARE(lifted, 2);
    }

    void face_down_cards_to_turn() {
        fixture::Table t;
        t.shown("blind");
        t->click_down(2, 1);
        take(t, "blind");
        // Checks the board's data, not the picture: a single click has marked the cell and turned
        // nothing.
        QVERIFY(t->board().cells[2].down_chosen);
    }

    void face_up_cards_in_play() {
        fixture::Table t;
        t.shown("ups");
        take(t, "ups");
    }

    void five_seats() {
        fixture::Table t;
        t.shown("five");
        take(t, "five", 1088, 760);
    }

    void a_finished_game_and_a_lost_one() {
        fixture::Table f;
        f.shown("finished");
        take(f, "finished");
        fixture::Table l;
        l.shown("lost");
        take(l, "lost");
        fixture::Table s;
        s.shown("stuck_over");
        take(s, "stuck_over");
    }

    void a_watcher_and_a_small_table() {
        fixture::Table w;
        w.shown("watch");
        take(w, "watch");
        fixture::Table small;
        small.shown("play");
        take(small, "small", 480, 520);
    }

    void each_board_theme_light_and_dark_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        for (const char* theme : {"classic", "midnight", "walnut", "casino"}) {
            // The place in this list picks the row of table_row() later, so both must keep the
            // same order: "walnut" gives 2 and is compared with row 2.
            const int i = QStringList{"classic", "midnight", "walnut", "casino"}.indexOf(theme);
            QTest::newRow(theme) << theme << i << false;
            QTest::newRow((std::string(theme) + " dark").c_str()) << theme << i << true;
        }
    }
    void each_board_theme_light_and_dark() {
        QFETCH(QString, theme);
        QFETCH(int, index);
        QFETCH(bool, dark);
        // Set before the table is rendered and the scene opened, so the whole picture is drawn in
        // one mode.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("board_theme", theme.toStdString());
        t.shown("play");
        const QImage image = take(t, QString("theme_%1_%2").arg(theme, dark ? "dark" : "light"));
        // The first colour of the theme's row is the expected felt. The table learns the theme by
        // name and the check by index, so a mix-up between the two shows here.
        const QRgb felt = rgb(morvane_kit::ui::table_row(static_cast<std::size_t>(index))[0]);
        QVERIFY2(near(image.pixel(20 + 30, 20 + 8), felt), qPrintable(hex(image.pixel(50, 28))));
    }
};

QTEST_MAIN(TestShots)
#include "tst_skitgubbe_shots.moc"
