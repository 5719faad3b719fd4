// Board designs and the two settings: the palette each stored choice draws with, the
// frame theme, what the surface paints, and the pictures on the settings page.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "protocols/rodizid/src/settings/settings.h"

using namespace rodizid;
using namespace rodizid::view;
using pixels::rgb;

namespace {

// The board is 11 cells wide, so c = 30 gives 330 x 330 pixels. The black fill matters: a pixel
// that is still black afterwards was not painted, and the tests below rely on that.
QImage surface(const design::Palette& palette, double c) {
    QImage image(int(11 * c), int(11 * c), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    design::paint_surface(painter, palette, c);
    return image;
}

}  // namespace

class TestDesign : public QObject {
    Q_OBJECT
private slots:
    void stored_choices_reach_the_next_frame_data() {
        QTest::addColumn<QString>("board");  // empty: nothing stored
        QTest::addColumn<QString>("theme");
        QTest::addColumn<uint>("square");
        QTest::addColumn<bool>("circular");
        QTest::addColumn<uint>("frame_top");
        QTest::newRow("nothing stored") << "" << "" << 0xfffaf0u << false << 0x4a301cu;
        QTest::newRow("wooden, walnut") << "wooden" << "walnut" << 0xeccf9au << false << 0x2e1c10u;
        // This design shares its square colour with the default one, so it is the circular flag
        // that tells them apart here.
        QTest::newRow("fia") << "fia" << "midnight" << 0xfffaf0u << true << 0x2b3145u;
        QTest::newRow("felt, casino") << "felt" << "casino" << 0xf4ecd6u << false << 0x26262bu;
        // An unknown stored value gives the same look as no stored value; it is not an error.
        QTest::newRow("a value of no choice") << "marble" << "" << 0xfffaf0u << false << 0x4a301cu;
    }
    void stored_choices_reach_the_next_frame() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(uint, square);
        QFETCH(bool, circular);
        QFETCH(uint, frame_top);
        fixture::Table t;
        t.shown("start");
        if (!board.isEmpty()) t.set("board", Json(board.toStdString()));
        // The board design is this game's own setting, while the frame theme is stored for the
        // whole app, hence the different setter.
        if (!theme.isEmpty()) t.set_app("board_theme", Json(theme.toStdString()));
        t->render();
        QCOMPARE(t->palette().square, square);
        QCOMPARE(t->palette().circular, circular);
        QCOMPARE(t->frame_top(), morvane_kit::color(frame_top));
        QCOMPARE(t->board().palette, t->palette());
    }

    void the_settings() {
        QCOMPARE(settings::BOARD.key, std::string_view("board"));
        QCOMPARE(settings::BOARD.choices.size(), std::size_t{4});
        // The order matters too: settings::preview picks a design by its index in this list.
        QCOMPARE(settings::BOARD.choices[2].key, std::string_view("fia"));
        fixture::Table t;
        QVERIFY(settings::highlight(t.desk.context));
        t.set("highlight_legal_moves", false);
        QVERIFY(!settings::highlight(t.desk.context));
        t.set("highlight_legal_moves", "no");
        // A stored value that is not a boolean counts as unset, so highlighting is on, its
        // default, even though the text says "no".
        QVERIFY(settings::highlight(t.desk.context));
    }

    void the_paint_list() {
        const auto list = design::paint_list(design::palette_of("classic"));
        // 40 loop squares followed by four home columns of four cells; the centre is not in the
        // list.
        QCOMPARE(list.size(), std::size_t{56});
        QCOMPARE(list[0], (design::Spot{0, 4, 0xd9483b}));
        QCOMPARE(list[1].colour, 0xfffaf0u);
        // Every tenth loop square is a start and takes its colour: blue's is at 10. Ordinary
        // squares, such as 1, take the plain square colour.
        QCOMPARE(list[10], (design::Spot{6, 0, 0x2f7dd1}));
        QCOMPARE(list[40], (design::Spot{1, 5, 0xd9483b}));
        // The columns follow the loop in colour order, so green's last cell is 40 + 3 * 4 + 3 =
        // 55.
        QCOMPARE(list[55], (design::Spot{5, 6, 0x2e9e5b}));
    }

    void arrows_and_the_centre() {
        const auto arrow = design::start_arrow(0, 30);
        // Red's start cell has its centre at (15, 135). The tip is 6.6 to the right of it and the
        // base 6.6 to the left, so the arrow points the way red moves off.
        QVERIFY(qFuzzyCompare(arrow[0].x(), 21.6) && qFuzzyCompare(arrow[0].y(), 135.0));
        QVERIFY(qFuzzyCompare(arrow[1].x(), 8.4) && qFuzzyCompare(arrow[1].y(), 140.94));
        QVERIFY(qFuzzyCompare(arrow[2].x(), 8.4) && qFuzzyCompare(arrow[2].y(), 129.06));
        const auto left = design::centre_triangle(false, 0, 30);
        QCOMPARE(left[0], QPointF(150, 150));
        // The goal cell spans 150 to 180, and each side's triangle ends in its middle, (165, 165).
        QCOMPARE(left[2], QPointF(165, 165));
        const auto star = design::centre_triangle(true, 2, 30);
        // On a round board the tip reaches 165 + 16.2 = 181.2, slightly beyond the cell's edge at
        // 180.
        QVERIFY(qFuzzyCompare(star[0].x(), 165 + 0.54 * 30));
    }

    // What the canvas paints where: the red start square with its white arrow, a loop
    // square, the centre in four colours; grain only on wood.
    void the_surface_paints() {
        const auto classic = surface(design::palette_of("classic"), 30);
        // Near the corner of the start cell, clear of the arrow, which begins at x = 8.4.
        QVERIFY(pixels::near(classic.pixel(3, 125), rgb(0xd9483b)));
        QVERIFY(pixels::near(classic.pixel(17, 135), rgb(0xffffff)));
        QVERIFY(pixels::near(classic.pixel(45, 135), rgb(0xfffaf0)));
        QVERIFY(pixels::near(classic.pixel(154, 165), rgb(0xd9483b)));  // the centre's red side
        QVERIFY(pixels::near(classic.pixel(165, 154), rgb(0x2f7dd1)));
        QVERIFY(pixels::near(classic.pixel(15, 15), qRgb(0, 0, 0)));    // a yard is not its to paint
        const auto wooden = surface(design::palette_of("wooden"), 30);
        const auto plain = [&] {
            auto palette = design::palette_of("wooden");
            // The palette is a copy that differs in nothing but the grain, so any difference
            // between the two pictures comes from the grain.
            palette.grain.reset();
            return surface(palette, 30);
        }();
        QVERIFY(wooden != plain);
        const auto fia = surface(design::palette_of("fia"), 30);
        // A circular spot leaves the square's corner unpainted.
        QVERIFY(pixels::near(fia.pixel(31, 121), qRgb(0, 0, 0)));
    }

    void previews() {
        for (std::size_t i = 0; i < 4; ++i) {
            QImage image(64, 44, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            settings::preview(painter, QRectF(0, 0, 64, 44), i);
            // Painting has to be finished before the pixels are read.
            painter.end();
            const auto& look = design::palette_of(settings::BOARD.choices[i].key);
            // The middle of the picture shows the background; the design's key is the failure
            // message, which tells the loop's rounds apart.
            QVERIFY2(pixels::near(image.pixel(32, 22), rgb(look.background[0])), settings::BOARD.choices[i].key.data());
            QVERIFY(pixels::near(image.pixel(4 + 7, 4 + 7), rgb(look.fields[0])));
            // The mirror of the probe above: 11 pixels in from the bottom right corner instead of
            // the top left. Red's field is at one end and yellow's at the other, as on the board.
            QVERIFY(pixels::near(image.pixel(46 + 7, 26 + 7), rgb(look.fields[2])));
        }
    }
};

QTEST_MAIN(TestDesign)
#include "tst_rodizid_design.moc"
