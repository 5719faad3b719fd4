// Renders the board offscreen and writes PNGs into the build tree's shots/ folder
// (klondike_*.png): the deal, a middle game with a run being dragged, a refused drop
// half-way back on the fake clock, the deepest stage, a won game, each card back, each
// board theme, light and dark. Checks the colours the pictures show.

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>

#include "cards/faces.h"
#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KlondikePlugin)

using namespace klondike;
using namespace klondike::view;
using namespace std::chrono_literals;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Klondike\n"
    "Window {\n"
    "    id: w\n"
    "    required property KlondikeTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    KlondikeBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

constexpr int AT = 20 + 16;  // the card area's corner in the window

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "klondike"};

    struct Shot {
        QImage image;
        float card = 0;
        // A pixel at (x, y) of the card area, in card widths.
        QRgb at(float x, float y) const { return image.pixel(int(AT + x * card), int(AT + y * card)); }
    };

    Shot take(fixture::Table& t, const QString& name) {
        t->render();
        return Shot{shots_.take(t.table.get(), name, {}, 60), t->board().card};
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void the_deal() {
        fixture::Table t;
        t.shown("start");
        const Shot shot = take(t, "deal");
        QVERIFY(std::abs(shot.image.width() - (t->board().width + 40)) <= 1);
        // Felt in the gap beside the waste.
        QVERIFY2(near(shot.at(3.1f, 0.7f), rgb(0x1F5540)), qPrintable(hex(shot.at(3.1f, 0.7f))));
        // The six of clubs, the one card a move takes, is bright paper; the seven of
        // hearts, which no move takes, lies under the felt's veil.
        const Drawn& six = *t->board().find("card-clubs-6");
        const QRgb bright = shot.at(six.x / shot.card + 0.85f, six.y / shot.card + 0.5f);
        QVERIFY2(near(bright, rgb(cards::FACE_PAPER), 12), qPrintable(hex(bright)));
        const QRgb veiled = shot.at(0.85f, 1.52f + 0.5f);
        QVERIFY2(!near(veiled, rgb(cards::FACE_PAPER), 40) && qGreen(veiled) > 120, qPrintable(hex(veiled)));
        QVERIFY(!near(shot.at(0.5f, 0.7f), rgb(cards::FACE_PAPER), 40));  // the stock's back
        QVERIFY(near(shot.image.pixel(5, 5), rgb(morvane_kit::ui::LIGHT.page)));
    }

    void a_run_being_dragged() {
        fixture::Table t;
        t.shown("middle");
        t->render();
        const auto scene = shots_.show(t.table.get(), {}, 60);
        const float w = t->board().card;
        const Drawn ten = *t->board().handle(200);
        const QPoint from(int(AT + ten.x + w / 2), int(AT + ten.y + 10));
        const QPoint to(int(AT + 4.6f * w), int(AT + 3.6f * w));
        QTest::mousePress(scene.window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(scene.window, from + (to - from) * i / 12, 10);
        QTest::qWait(60);
        QVERIFY(t->held());
        const QImage image = scene.window->grabWindow();
        scene_shot::save(image, "klondike_dragging.png");
        QTest::mouseRelease(scene.window, Qt::LeftButton, {}, to);
        QTest::qWait(20);
        // Let go over column 5, which takes no run: it glides back from where the
        // pointer left it, the grab kept.
        QVERIFY(!t->held());
        const auto& flights = t->motion().flights();
        QCOMPARE(flights.size(), 3u);
        QCOMPARE(flights[0].card, (Card{Suit::Diamonds, 10}));
        QVERIFY2(std::abs(flights[0].from.x - (ten.x + float(to.x() - from.x()))) < 1.5f, qPrintable(QString::number(flights[0].from.x)));
        QVERIFY2(std::abs(flights[0].from.y - (ten.y + float(to.y() - from.y()))) < 1.5f, qPrintable(QString::number(flights[0].from.y)));
        QCOMPARE(flights[1].from.y - flights[0].from.y, ten.run->step);
        // The run's only place, column 1, has the amber border on its exposed card.
        const Drawn jack = *t->board().find("card-clubs-11");
        bool amber = false;
        for (int dx = 0; dx < 4; ++dx)
            amber = amber || near(image.pixel(int(AT + jack.x) + dx, int(AT + jack.y + 0.7f * w)), rgb(AMBER), 40);
        QVERIFY2(amber, qPrintable(hex(image.pixel(int(AT + jack.x) + 1, int(AT + jack.y + 0.7f * w)))));
        // The run is drawn under the pointer: paper beside the grab point.
        QVERIFY2(near(image.pixel(to.x(), to.y() + 20), rgb(cards::FACE_PAPER), 16),
                 qPrintable(hex(image.pixel(to.x(), to.y() + 20))));
        // Where the run lay, column 3 shows its face-down cards and felt below them.
        const QRgb left = image.pixel(int(AT + ten.x + w / 2), int(AT + ten.y + 1.4f * w + 0.5f * w));
        QVERIFY2(near(left, rgb(0x1F5540), 12), qPrintable(hex(left)));
    }

    void a_refused_drop_half_way_back() {
        fixture::Table t;
        t.shown("middle");
        const Drawn seven = *t->board().find("card-clubs-7");
        t->lift(*seven.run, {0, 0});
        t->setOrigin(AT, AT);
        const float w = t->board().card;
        t->point({AT + 5.8f * w, AT + 4.4f * w});
        t->drop_run(*seven.run, Pile::tableau(6));
        t.clock.advance(75ms);
        const Shot shot = take(t, "drop_back");
        const auto& flying = t->board().flying;
        QCOMPARE(flying.size(), 1u);
        const auto& shown = flying.front().second;
        QVERIFY(shown.x < 5.8f * w && shown.x > seven.x);
        const QRgb middle = shot.image.pixel(int(AT + shown.x + w / 2), int(AT + shown.y + 0.7f * w));
        QVERIFY2(near(middle, rgb(cards::FACE_PAPER), 16) || qRed(middle) < 80, qPrintable(hex(middle)));
        // Its column's place shows the face-down card under it, not the seven.
        QVERIFY(!near(shot.at(3.5f, 1.52f + 0.14f * 3 + 0.7f), rgb(cards::FACE_PAPER), 30));
    }

    void the_deepest_stage() {
        fixture::Table t;
        t.shown("start");
        t->stage("deepest");
        const Shot shot = take(t, "deepest");
        const Drawn& ace = *t->board().find("card-spades-1");
        // The ace of spades ends at the bottom of the card area.
        QCOMPARE(qRound(AT + ace.y + 1.4f * shot.card), qRound(AT + 654.f));
        QVERIFY(near(shot.image.pixel(int(AT + ace.x + shot.card / 2), int(AT + ace.y + 1.2f * shot.card)),
                     rgb(cards::FACE_PAPER), 16));
    }

    void a_won_game() {
        fixture::Table t;
        t.shown("won");
        const Shot shot = take(t, "won");
        for (int s = 0; s < 4; ++s) QVERIFY(near(shot.at((3 + s) * 1.12f + 0.5f, 1.2f), rgb(cards::FACE_PAPER), 16));
        // Empty columns show their places on the felt.
        QVERIFY(!near(shot.at(0.5f, 2.2f), rgb(cards::FACE_PAPER), 40));
    }

    void each_card_back_data() {
        QTest::addColumn<QString>("back");
        for (const char* back : {"blue", "red", "green", "plain"}) QTest::newRow(back) << back;
    }
    void each_card_back() {
        QFETCH(QString, back);
        fixture::Table t;
        t.set_app("card_back", back.toStdString());
        t.shown("start");
        const Shot shot = take(t, "back_" + back);
        const auto& style = cards::back_style(t->board().stock.picture.design);
        // The back's middle holds its gradient, darker than its start and lighter than black.
        const QRgb c = shot.at(0.5f, 0.2f);
        QVERIFY2(!near(c, rgb(cards::FACE_PAPER), 40), qPrintable(hex(c)));
        QVERIFY2(std::abs(qRed(c) - qRed(rgb(style.start))) < 70 && std::abs(qBlue(c) - qBlue(rgb(style.start))) < 70,
                 qPrintable(hex(c) + " " + hex(rgb(style.start))));
    }

    void each_board_theme_light_and_dark_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<uint>("felt");
        for (bool dark : {false, true}) {
            const char* mode = dark ? "dark" : "light";
            QTest::newRow(qPrintable(QString("classic ") + mode)) << "classic" << dark << 0x1F5540u;
            QTest::newRow(qPrintable(QString("midnight ") + mode)) << "midnight" << dark << 0x1C2740u;
            QTest::newRow(qPrintable(QString("walnut ") + mode)) << "walnut" << dark << 0x6B4A2Fu;
            QTest::newRow(qPrintable(QString("casino ") + mode)) << "casino" << dark << 0x7A1F2Bu;
        }
    }
    void each_board_theme_light_and_dark() {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        QFETCH(uint, felt);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        const Shot shot = take(t, "theme_" + theme + (dark ? "_dark" : "_light"));
        QVERIFY2(near(shot.at(3.1f, 0.7f), rgb(felt)), qPrintable(hex(shot.at(3.1f, 0.7f))));
        const auto page = dark ? morvane_kit::ui::DARK.page : morvane_kit::ui::LIGHT.page;
        QVERIFY(near(shot.image.pixel(5, 5), rgb(page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_klondike_shots.moc"
