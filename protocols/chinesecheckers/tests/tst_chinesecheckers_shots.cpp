// Renders star boards offscreen and writes them as PNGs into the build tree's shots/
// folder (chinesecheckers_*.png): starts with two, three and six seats, a chain of hops
// picked with its ends lit, the last move's rings with recent marks, a finished game, a
// replayed step, and the felt under each board theme and the two other designs, light
// and dark. Checks the colours the pictures show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ChineseCheckersPlugin)

using namespace chinesecheckers;
using namespace chinesecheckers::view;
using morvane_kit::ui::Theme;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.ChineseCheckers\n"
    "Window {\n"
    "    id: w\n"
    "    required property StarTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    StarBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

using pixels::hex;
using pixels::near;
using pixels::rgb;

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "chinesecheckers"};

    struct Shot {
        QImage image;
        const Board* board = nullptr;
        // A point at an offset, in pitches, from a hole's centre.
        QRgb pixel(Hole hole, double dx = 0, double dy = 0) const {
            const HoleLook* look = board->at(hole);
            if (!look) qFatal("no hole");
            return image.pixel(int(20 + 11 + look->x + dx * board->pitch), int(20 + 11 + look->y + dy * board->pitch));
        }
    };

    Shot take(fixture::Table& t, const QString& name) {
        // A room of the game screen's side panel layout, so a shot stays small.
        t->fit(560, 640);
        t->render();
        return Shot{shots_.take(t.table.get(), name), &t->board()};
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void starts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seats");
        QTest::newRow("two") << "start" << 2;
        QTest::newRow("three") << "three" << 3;
        QTest::newRow("six") << "six" << 6;
    }
    void starts() {
        QFETCH(QString, name);
        QFETCH(int, seats);
        fixture::Table t;
        t.shown(name);
        const Shot shot = take(t, "start_" + QString(QTest::currentDataTag()));
        QCOMPARE(shot.board->pitch, 41.f);
        // Ann's pegs are red and at the bottom, whatever her corner; on her turn the tip
        // peg, which cannot move, is dimmed over the cloth.
        const Hole bottom = turned({-4, 8}, (6 - t->turn()) % 6);
        const QRgb tip = shot.pixel(bottom);
        QVERIFY2(qRed(tip) > qGreen(tip) + 50 && qRed(tip) > qBlue(tip) + 50, qPrintable(hex(tip)));
        QVERIFY(shot.board->at(bottom)->y > 13 * shot.board->pitch);
        // Every seat's corner holds its colour.
        for (int s = 0; s < seats; ++s) {
            const auto& pegs = t->view()->pegs[std::size_t(s)];
            const QRgb c = shot.pixel(pegs.front());
            QVERIFY2(near(c, rgb(design::fill(std::size_t(s))), 14), qPrintable(hex(c)));
        }
        // The centre hole is a faint dot on the felt.
        QVERIFY2(!near(shot.pixel({0, 0}), rgb(0x1f5540), 4), qPrintable(hex(shot.pixel({0, 0}))));
        QVERIFY2(near(shot.pixel({0, 0}, 0.4, 0), rgb(0x1f5540), 6), qPrintable(hex(shot.pixel({0, 0}, 0.4, 0))));
    }

    void a_chain_picked_with_its_ends_lit() {
        fixture::Table t;
        t.shown("middle");
        t->clicked({-3, 5});
        const Shot shot = take(t, "picked");
        // The ends of the picked peg's chains carry the amber dot; the selection ring.
        for (const Hole h : {Hole{-1, 3}, Hole{1, 1}, Hole{1, -1}})
            QVERIFY2(near(shot.pixel(h), rgb(0xf0a13a), 16), qPrintable(hex(shot.pixel(h))));
        QVERIFY2(near(shot.pixel({-3, 5}, 0.5, 0), rgb(0xf0a13a), 40), qPrintable(hex(shot.pixel({-3, 5}, 0.5, 0))));
        // A peg that cannot move is dimmed.
        QVERIFY2(!near(shot.pixel({-4, 8}), rgb(0xd64545), 12), qPrintable(hex(shot.pixel({-4, 8}))));
    }

    void last_move_and_recent_marks() {
        fixture::Table t;
        protocol::Past past;
        past.seat = 1;
        past.names = {"Ann", "Bob"};
        past.moved = fixture::j(R"({"type":"move","from":{"q":2,"r":-5},"path":[{"q":0,"r":1}]})");
        past.state = fixture::position("middle").state;
        t->recent({past});
        t.shown("middle");
        const Shot shot = take(t, "last_move");
        // The empty start hole of the last move wears its ring.
        QVERIFY2(!near(shot.pixel({2, -5}, 0.45, 0), rgb(0x1f5540), 8), qPrintable(hex(shot.pixel({2, -5}, 0.45, 0))));
        QVERIFY2(near(shot.pixel({0, 1}), rgb(0xe8a33d), 14), qPrintable(hex(shot.pixel({0, 1}))));
    }

    void finished() {
        fixture::Table t;
        t.shown("won");
        const Shot shot = take(t, "finished");
        QVERIFY(shot.board->discs.empty());
        QVERIFY2(near(shot.pixel({4, -8}), rgb(0xd64545), 12), qPrintable(hex(shot.pixel({4, -8}))));
    }

    void replay_step() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[3]));
        t.clock.advance(std::chrono::seconds(1));
        const Shot shot = take(t, "replay");
        // The step's position: Bob's hopped peg at (0, −4); the live (−2, 4) is empty.
        QVERIFY2(near(shot.pixel({0, -4}), rgb(0xe8a33d), 14), qPrintable(hex(shot.pixel({0, -4}))));
        QVERIFY2(!near(shot.pixel({-2, 4}), rgb(0xd64545), 40), qPrintable(hex(shot.pixel({-2, 4}))));
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        for (const char* theme : {"classic", "midnight", "walnut", "casino"})
            for (bool dark : {false, true})
                QTest::addRow("felt_%s_%s", theme, dark ? "dark" : "light") << "felt" << theme << dark;
        for (const char* board : {"night", "wood"})
            for (bool dark : {false, true})
                QTest::addRow("%s_%s", board, dark ? "dark" : "light") << board << "classic" << dark;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const auto& look = t->look();
        // The cloth between holes, and the page outside the frame.
        QVERIFY2(near(shot.pixel({0, 0}, 0.5, 0), rgb(look.cloth), 10), qPrintable(hex(shot.pixel({0, 0}, 0.5, 0))));
        QVERIFY(near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_chinesecheckers_shots.moc"
