// Renders the Spite and Malice table offscreen and writes PNGs into the build tree's
// shots/ folder (zovivove_*.png): the start, building piles with jokers, a lifted card
// with its lit places, the laid-last frames, six seats, a finished game, each board
// theme, light and dark. Checks the colours the pictures show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/theme.h"

// Statically linked QML plugins must be imported by name in the executable, or the import lines in
// the scene below would not resolve.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ZovivoVePlugin)

using namespace zovivove;
using namespace zovivove::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

// The board sits 40 in from the top left and the window is 80 larger than it, leaving a margin of
// 40 on each side. felt() and the page check in themes() read pixels at places that depend on
// this.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.ZovivoVe\n"
    "Window {\n"
    "    id: w\n"
    "    required property ZovivoVeTable table\n"
    "    width: board.width + 80; height: board.height + 80; visible: true\n"
    "    color: Theme.page\n"
    "    ZovivoVeBoard { id: board; x: 40; y: 40; table: w.table }\n"
    "}\n";

}  // namespace

class ZovivoVeShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "zovivove"};

    // Fits and renders before the picture is taken, so the board in the window has the size asked
    // for. The name becomes part of the picture's name, so each call needs its own.
    QImage take(fixture::Table& t, const QString& name, float width = 720, float height = 620) {
        t->fit(width, height);
        t->render();
        return shots_.take(t.table.get(), name, {}, 80);
    }

    // The felt just inside the board's top left corner.
    static QRgb felt(const QImage& image) { return image.pixel(40 + 6, 40 + 12); }

private slots:
    // themes() changes the one shared Theme instance; without this a dark row would colour the
    // pictures taken after it.
    void cleanup() { scene_shot::GameShots::light(); }

    void scenes_data() {
        QTest::addColumn<QString>("fixture");
        // The fixture name also serves as the picture's name.
        QTest::newRow("start") << "start";
        QTest::newRow("middle") << "middle";
        QTest::newRow("six") << "six";
        QTest::newRow("finished") << "finished";
        QTest::newRow("watch") << "watch";
        QTest::newRow("resigned") << "resigned";
    }
    void scenes() {
        QFETCH(QString, fixture);
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown(fixture);
        const QImage image = take(t, fixture);
        QVERIFY(!image.isNull());
        // No board theme is set here, so the colour is a fixed one, with a tolerance of 12 for the
        // drawn pixels.
        QVERIFY2(near(felt(image), rgb(0x1F5540), 12), qPrintable(hex(felt(image))));
    }

    void a_lifted_card_with_its_places() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown("middle");
        t->click(4, Spot::hand(0), std::nullopt);
        take(t, "lifted");
        // The same lifted card again in a room of 457 by 317.6, the natural size in the table
        // tests, to show the lit places when small.
        take(t, "small", 457, 317.6f);
    }

    void the_laid_last_frames() {
        fixture::Table t;
        t.set_app("movement", "off");
        auto position = fixture::position("start");
        const auto steps = fixture::steps();
        // The start position takes its piles from the last step, so the cards the steps laid are
        // really on the board when recent() marks them. Otherwise a frame would have no matching
        // card.
        position.state["building"] = steps.back().state["building"];
        position.state["discards"] = steps.back().state["discards"];
        t.shown(position);
        t->recent(steps);
        const QImage image = take(t, "laid");
        QVERIFY(t->board().piles[1].top.laid);
    }

    void themes_data() { scene_shot::GameShots::theme_rows(); }
    void themes() {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        // Set before the table is built, so its first drawing already uses the right colours.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("movement", "off");
        t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        const QImage image = take(t, QString("theme_%1_%2").arg(theme, dark ? "dark" : "light"));
        // First the board's own felt is held against the theme's row, then the picture against the
        // board, which tells a wrong theme from a wrong drawing.
        QCOMPARE(t->board().felt, morvane_kit::ui::table_row(t.desk.context)[0]);
        QVERIFY2(near(felt(image), rgb(t->board().felt), 12), qPrintable(hex(felt(image))));
        // This pixel lies in the margin of 40, outside the board, so it shows the page colour of
        // the window.
        QVERIFY(near(image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

// As with any Q_OBJECT class in a .cpp file, the moc file must be included after it.
QTEST_MAIN(ZovivoVeShots)
#include "tst_zovivove_shots.moc"
