// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (backgammon_*.png): the opening roll, a turn with picks and lit targets, the
// ghosts of a watched move, the cube offered, the round result, a finished match, a
// replayed step, each design under each table theme, the flipped view, light and
// dark. Checks the colours the pictures show.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"
#include "protocols/backgammon/src/settings/design.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_BackgammonPlugin)

using namespace backgammon;
using namespace backgammon::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Backgammon\n"
    "Window {\n"
    "    id: w\n"
    "    required property BackgammonTable table\n"
    "    property string headline: ''\n"
    "    width: board.width + 80; height: board.height + 80 + title.height; visible: true\n"
    "    color: Theme.page\n"
    "    Text { id: title; x: 40; y: 12; text: w.headline; textFormat: Text.PlainText\n"
    "           font.family: \"DejaVu Sans\"; font.pixelSize: 18; color: Theme.ink }\n"
    "    BackgammonBoard { id: board; objectName: \"board\"; x: 40; y: 40 + title.height; table: w.table }\n"
    "}\n";

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "backgammon"};

    struct Shot {
        QImage image;
        QPointF origin;  // the board frame's corner in the picture
        QRgb at(float x, float y) const { return image.pixel(int(origin.x() + x), int(origin.y() + y)); }
        // The colour at a spot of the table's layout: a point's middle, a checker's centre.
        QRgb centre(const Rect& r) const { return at(r.x + r.w / 2, r.y + r.h / 2); }
    };

    Shot take(fixture::Table& t, const QString& name, float width = 900, float height = 640) {
        t->fit(width, height);
        t->render();
        const auto scene = shots_.show(t.table.get(), {{"headline", t->headline()}}, 80);
        Shot shot{shots_.keep(scene.window, name), {}};
        if (auto* board = scene.root->findChild<QQuickItem*>("board")) shot.origin = QPointF(board->x(), board->y());
        return shot;
    }

    static QRgb checker_at(const Shot& shot, fixture::Table& t, std::uint8_t point, std::size_t slot) {
        const auto at = t->layout().spot_at(Place::at(point), slot).value();
        const float v = CHECKER * t->scale();
        return shot.at(at.x + v / 2, at.y + v * 0.25f);
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void the_opening_roll() {
        fixture::Table t;
        t.shown("opening");
        const Shot shot = take(t, "opening");
        const auto& opening = *t->drawing().opening;
        // White's die is light, black's dark.
        const QRgb white = shot.at(opening.white.x + 4, opening.white.y + opening.white.size / 2);
        const QRgb black = shot.at(opening.black.x + 4, opening.black.y + opening.black.size / 2);
        QVERIFY2(qRed(white) > 200, qPrintable(hex(white)));
        QVERIFY2(qRed(black) < 90, qPrintable(hex(black)));
    }

    void a_turn_with_picks_and_lit_targets() {
        fixture::Table t;
        t.shown("start");
        t->drop_checker(6, 5);
        t->click_point(8);
        const Shot shot = take(t, "turn");
        // White's checkers on 24, black's on 1; the picked checker stands on 5.
        QVERIFY2(qRed(checker_at(shot, t, 24, 0)) > 200, qPrintable(hex(checker_at(shot, t, 24, 0))));
        QVERIFY2(qRed(checker_at(shot, t, 1, 0)) < 100, qPrintable(hex(checker_at(shot, t, 1, 0))));
        QVERIFY2(qRed(checker_at(shot, t, 5, 0)) > 200, qPrintable(hex(checker_at(shot, t, 5, 0))));
        // The target dot on 5, amber on the light theme.
        const PointLook& five = *t->drawing().point(5);
        QVERIFY(five.target);
        const QRgb dot = shot.at(five.rect.x + five.rect.w / 2, five.rect.y + 14 + 8);
        QVERIFY2(near(dot, rgb(morvane_kit::ui::LIGHT.amber), 40), qPrintable(hex(dot)));
    }

    void the_ghosts_of_a_watched_move() {
        fixture::Table t;
        auto p = fixture::position("start", "p-bob");
        p.your_turn = false;
        t.shown(p);
        t->watch(0, fixture::j(R"({"moves":[{"from":13,"to":10,"dice":3},{"from":10,"to":9,"dice":1}]})"));
        const Shot shot = take(t, "ghosts");
        // Drawn from black's side: white's 13 is in the bottom row.
        QVERIFY(!t->layout().in_top_row(13));
        const auto ghosts = t->drawing().on(9);
        QCOMPARE(ghosts.size(), std::size_t(1));
        QCOMPARE(ghosts[0]->opacity, 0.55f);
        const auto left = t->drawing().on(13);
        QCOMPARE(left.back()->opacity, 1.0f);  // five on 13: no room for a ghost
    }

    void the_cube_offered() {
        fixture::Table t;
        t.shown("doubled");
        const Shot shot = take(t, "doubled");
        QCOMPARE(*t->drawing().cube, QString("1"));
        const Rect box = t->layout().cube();
        const QRgb cube = shot.at(box.x + 5, box.y + box.h / 2);
        QVERIFY2(qRed(cube) > 180 && qBlue(cube) < 120, qPrintable(hex(cube)));
    }

    void the_round_result_panel_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_round_result_panel() {
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.shown("round");
        const Shot shot = take(t, QString("round_") + QTest::currentDataTag());
        QVERIFY(t->drawing().dice.empty());
        const QRgb card = shot.centre(t->layout().field());
        const auto& palette = dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT;
        // The card's surface around the middle of the field (between two lines of text).
        bool found = false;
        for (int dy = -40; dy <= 40 && !found; dy += 2)
            found = near(shot.at(t->layout().field().x + t->layout().field().w / 2 - 80,
                                 t->layout().field().y + t->layout().field().h / 2 + dy),
                         rgb(palette.surface), 6);
        QVERIFY2(found, qPrintable(hex(card)));
    }

    void a_finished_match() {
        fixture::Table t;
        t.shown("finished");
        take(t, "finished");
        QCOMPARE(t->drawing().result.back(), QString("ann won the match"));
    }

    void a_replayed_step() {
        fixture::Table t;
        t.shown("start");
        t->fit(900, 640);
        QVERIFY(t->replay(fixture::steps()[3]));
        t.clock.advance(std::chrono::seconds(1));
        const Shot shot = take(t, "replay");
        // Bob's hit sent a white checker to the bar; his play's dice show used.
        QCOMPARE(t->drawing().dice.size(), std::size_t(2));
        QVERIFY(t->drawing().dice[0].used && t->drawing().dice[0].dark);
        const auto bar = t->layout().spot_at(Place::bar(Color::White), 0).value();
        const QRgb disc = shot.at(bar.x + 41 * t->scale() / 2, bar.y + 41 * t->scale() * 0.25f);
        QVERIFY2(qRed(disc) > 200, qPrintable(hex(disc)));
        QVERIFY(t->drawing().point(1)->origin && t->drawing().point(7)->origin);
    }

    void designs_under_themes_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("theme");
        const char* themes[] = {"classic", "midnight", "walnut", "casino"};
        for (const char* board : {"tournament", "wood", "leather"})
            for (int theme = 0; theme < 4; ++theme)
                QTest::newRow((std::string(board) + "_" + themes[theme]).c_str()) << board << theme;
    }
    void designs_under_themes() {
        QFETCH(QString, board);
        QFETCH(int, theme);
        const char* themes[] = {"classic", "midnight", "walnut", "casino"};
        fixture::Table t;
        t.set("board", board.toStdString());
        t.set_app("board_theme", themes[theme]);
        t.shown("start");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag(), 700, 500);
        const auto& row = morvane_kit::ui::table_row(theme);
        const auto colours = design::of(board.toStdString(), row);
        QCOMPARE(t->design(), colours);
        // The bar between the rows, flat in the design's bar colour.
        const Rect strip = t->layout().strip_left();
        const QRgb bar = shot.at(strip.x + strip.w + 28 * t->scale(), strip.y + strip.h / 2);
        QVERIFY2(near(bar, rgb(colours.bar), 6), qPrintable(hex(bar)));
        // The tray column in the theme's rim edge.
        const Rect column = t->layout().tray_column();
        const QRgb tray = shot.at(column.x + column.w / 2, column.y + column.h / 2 - 60);
        QVERIFY2(near(tray, rgb(row[5]), 6), qPrintable(hex(tray)));
        // An odd point's triangle near its base.
        const PointLook& thirteen = *t->drawing().point(15);
        const QRgb point = shot.at(thirteen.rect.x + thirteen.rect.w / 2, thirteen.rect.y + 3);
        QVERIFY2(near(point, rgb(colours.odd_point), 6), qPrintable(hex(point)));
    }

    void the_flipped_view() {
        fixture::Table t;
        t.set("view_direction", "flipped");
        t.shown("bearoff");
        const Shot shot = take(t, "flipped");
        QVERIFY(t->flipped());
        QCOMPARE(t->layout().row(false)[0], std::uint8_t(1));
        QVERIFY(t->layout().tray_column().x < t->layout().field().x);
        // Two of white's checkers are off: two slabs in the bottom tray.
        QCOMPARE(t->drawing().trays[1].slabs, 2u);
        QCOMPARE(t->drawing().trays[1].colour, Color::White);
    }

    void black_sees_the_board_from_its_side_in_the_dark() {
        Theme::instance()->set_dark(true);
        fixture::Table t;
        auto p = fixture::position("bar", "p-bob");
        p.your_turn = false;
        t.shown(p);
        const Shot shot = take(t, "black_dark");
        QVERIFY(t->layout().from_black());
        QCOMPARE(t->layout().row(true)[0], std::uint8_t(12));
        QVERIFY(near(shot.image.pixel(3, 3), rgb(morvane_kit::ui::DARK.page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_backgammon_shots.moc"
