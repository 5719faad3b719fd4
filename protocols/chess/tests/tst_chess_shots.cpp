// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (chess_*.png): the start, a check with the last move marked, the legal marks
// of a lifted piece, the picker open for white and for black, captured pieces beside
// the board, a finished game, a replayed step, a position that arrives while the board
// is open, each design, light and dark. Checks the colours the pictures show; a script
// error in the board fails its picture.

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
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ChessPlugin)

using namespace chess;
using morvane_kit::protocol::Position;
using morvane_kit::ui::Theme;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Chess\n"
    "Window {\n"
    "    id: w\n"
    "    required property ChessTable table\n"
    "    property var details: []\n"
    "    width: board.width + 80; height: board.height + 80 + seats.height; visible: true\n"
    "    color: Theme.page\n"
    "    Column {\n"
    "        id: seats; x: 40; y: 12; spacing: 4\n"
    "        Repeater {\n"
    "            model: w.details\n"
    "            Text { required property string modelData; text: modelData; textFormat: Text.PlainText\n"
    "                   font.family: \"DejaVu Sans\"; font.pixelSize: 18; color: Theme.ink }\n"
    "        }\n"
    "    }\n"
    "    ChessBoard { id: board; objectName: \"board\"; x: 40; y: 40 + seats.height; table: w.table }\n"
    "}\n";

using pixels::hex;
using pixels::rgb;
using pixels::near;

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "chess"};

    struct Shot {
        QImage image;
        float side = 0;
        int top = 40;
        // A point of display cell (x, y), at fractions (fx, fy) of the square.
        QRgb pixel(int x, int y, double fx = 0.5, double fy = 0.5) const {
            return image.pixel(int(40 + 17 + (x + fx) * side), int(top + 17 + (y + fy) * side));
        }
        // Whether some pixel of the square's middle half is this colour.
        bool shows(int x, int y, QRgb colour) const {
            for (double fx = 0.25; fx < 0.75; fx += 0.02)
                for (double fy = 0.25; fy < 0.75; fy += 0.02)
                    if (near(pixel(x, y, fx, fy), colour)) return true;
            return false;
        }
    };

    Shot take(fixture::Table& t, const QString& name, QStringList details = {}) {
        t->fit(560, 480);
        t->render();
        const auto scene = shots_.show(t.table.get(), {{"details", details}}, 60);
        Shot shot{shots_.keep(scene.window, name), float(t->side()), 40};
        if (auto* board = scene.root->findChild<QQuickItem*>("board")) shot.top = int(board->y());
        return shot;
    }

private slots:
    // A script error in the board (a binding, a frame step) fails the picture's test.
    void init() { QTest::failOnWarning(QRegularExpression("\\.qml:\\d+")); }
    void cleanup() { scene_shot::GameShots::light(); }

    void start() {
        fixture::Table t;
        t.shown("start");
        const Shot shot = take(t, "start");
        QCOMPARE(shot.side, 55.f);
        QVERIFY2(near(shot.pixel(0, 4), rgb(design::TOURNAMENT.light)), qPrintable(hex(shot.pixel(0, 4))));
        QVERIFY(near(shot.pixel(1, 4), rgb(design::TOURNAMENT.dark)));
        // A white piece's figurine shows white at its middle; a black one dark.
        QVERIFY2(shot.shows(3, 6, rgb(design::WHITE_PIECE)), "a white pawn on d2");
        QVERIFY2(shot.shows(3, 1, rgb(design::BLACK_PIECE)), "a black pawn on d7");
        QVERIFY(!shot.shows(3, 4, rgb(design::BLACK_PIECE)));
        QVERIFY(near(shot.image.pixel(3, 3), rgb(morvane_kit::ui::LIGHT.page)));
    }

    void check_with_the_last_move() {
        fixture::Table t;
        t.shown("check");
        const Shot shot = take(t, "check");
        QVERIFY2(near(shot.pixel(5, 6, 0.1, 0.9), rgb(design::CHECK)), qPrintable(hex(shot.pixel(5, 6, 0.1, 0.9))));
        QVERIFY(near(shot.pixel(3, 0, 0.15, 0.85), rgb(design::TOURNAMENT.last_dark)));
        QVERIFY(near(shot.pixel(7, 4, 0.15, 0.85), rgb(design::TOURNAMENT.last_dark)));
    }

    void a_lifted_piece_and_its_targets() {
        fixture::Table t;
        t.shown("castle");
        t->click("e1");
        const Shot shot = take(t, "lifted");
        // A target dot on f1, dark at its middle.
        QVERIFY2(!near(shot.pixel(5, 7), rgb(design::TOURNAMENT.light), 20), qPrintable(hex(shot.pixel(5, 7))));
        // The ghost king on g1 is gold.
        const QRgb ghost = shot.pixel(6, 7, 0.5, 0.6);
        QVERIFY2(qRed(ghost) > qBlue(ghost) + 40, qPrintable(hex(ghost)));
        // The lifted square's amber ring.
        QVERIFY2(near(shot.pixel(4, 7, 0.05, 0.5), rgb(0xf0a13a), 50), qPrintable(hex(shot.pixel(4, 7, 0.05, 0.5))));
    }

    void the_picker_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("white");
        QTest::newRow("white") << "promotion" << "move-e7e8" << 4 << true;
        QTest::newRow("black") << "black_promotion" << "move-e2e1" << 3 << false;
    }
    void the_picker() {
        QFETCH(QString, fixture);
        QFETCH(QString, move);
        QFETCH(int, x);
        QFETCH(bool, white);
        fixture::Table t;
        t.shown(fixture);
        t->stage(move.toStdString());
        const Shot shot = take(t, QString("picker_") + QTest::currentDataTag());
        const std::uint32_t fill = white ? design::TOURNAMENT.frame : design::LIGHT_PICKER;
        for (int y = 0; y < 4; ++y)
            QVERIFY2(near(shot.pixel(x, y, 0.08, 0.5), rgb(fill)), qPrintable(hex(shot.pixel(x, y, 0.08, 0.5))));
        QVERIFY(!near(shot.pixel(x, 4, 0.08, 0.5), rgb(fill)));
    }

    void captured_pieces() {
        fixture::Table t;
        t.shown("middle");
        const QStringList details{"ann: " + *t->player_detail(0), "bob: " + *t->player_detail(1)};
        const Shot shot = take(t, "captured", details);
        QVERIFY(shot.top > 40);
    }

    void finished() {
        fixture::Table t;
        t.shown("finished");
        const Shot shot = take(t, "finished");
        QVERIFY(near(shot.pixel(4, 7, 0.1, 0.9), rgb(design::CHECK)));  // mated
    }

    void replayed_step() {
        fixture::Table t;
        t.shown("check");
        QVERIFY(t->replay(fixture::steps()[1]));
        t.clock.advance(std::chrono::seconds(1));
        const Shot shot = take(t, "replay");
        QVERIFY(near(shot.pixel(5, 2, 0.1, 0.9), rgb(design::TOURNAMENT.last_dark)));  // f6
        QVERIFY2(near(shot.pixel(5, 6, 0.1, 0.9), rgb(design::TOURNAMENT.dark)), "no live check while replaying");
    }

    // A position that arrives while the board is open (a live answer, a reload) moves
    // the piece off its old square, also when it glides there.
    void a_new_position_moves_the_piece_on_an_open_board_data() {
        QTest::addColumn<bool>("moving");
        QTest::newRow("gliding") << true;
        QTest::newRow("motion_off") << false;
    }
    void a_new_position_moves_the_piece_on_an_open_board() {
        QFETCH(bool, moving);
        fixture::Table t;
        if (!moving) t.set_app("movement", "off");
        t.shown("start");
        t->fit(560, 480);
        t->render();
        const auto scene = shots_.show(t.table.get(), {}, 60);
        auto* board = scene.root->findChild<QQuickItem*>("board");
        QVERIFY(board);
        Position next = fixture::position("start");
        next.state = fixture::steps()[0].state;
        QVERIFY(t->show(next));
        QTest::qWait(20);
        t.clock.advance(std::chrono::seconds(1));
        QTRY_VERIFY(!t->animating());
        QTest::qWait(20);
        Shot shot{shots_.keep(scene.window, QString("reloaded_") + QTest::currentDataTag()), float(t->side()),
                  int(board->y())};
        QVERIFY2(shot.shows(4, 4, rgb(design::WHITE_PIECE)), "the pawn on e4");
        QVERIFY2(!shot.shows(4, 6, rgb(design::WHITE_PIECE)), "no pawn left on e2");
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("dark");
        for (const char* design : {"tournament", "wood", "marble"}) {
            QTest::newRow(design) << design << false;
            QTest::newRow((std::string(design) + "_dark").c_str()) << design << true;
        }
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t.shown("castle");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const design::Colours& colours = design::of(board.toStdString());
        // The middle of a gradient square is halfway between its two colours.
        const QRgb a = rgb(colours.dark), b = rgb(colours.dark_to);
        const QRgb middle = qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
        QVERIFY2(near(shot.pixel(1, 4, 0.5, 0.5), middle), qPrintable(hex(shot.pixel(1, 4))));
        QVERIFY(near(shot.image.pixel(40 + 8, shot.top + 8), rgb(colours.frame)));
        QVERIFY(near(shot.image.pixel(3, 3), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_chess_shots.moc"
