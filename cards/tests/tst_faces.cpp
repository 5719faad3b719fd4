// One card's look: the court letters per language, the player's back and show-playable
// choices, the card look of an area and the steps of a column, the hatch lines of the
// patterned backs, the settings lists, and what the painter puts where.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "cards/faces.h"
#include "cards/paint.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"

using cards::Suit;
namespace settings = morvane_kit::settings;

namespace {

QImage painted(const cards::Picture& picture, std::string_view letters = "en") {
    QImage image(static_cast<int>(picture.width + 40), static_cast<int>(picture.height() + 40),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    cards::paint_card(p, QPointF(20, 20), picture, letters);
    return image;
}

bool near(QColor a, std::uint32_t rgb, int within = 12) {
    const QColor b = QColor::fromRgb(rgb);
    return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
           std::abs(a.blue() - b.blue()) <= within;
}

// Pixels of the colour in the rectangle.
int count(const QImage& image, QRect r, std::uint32_t rgb, int within = 24) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += near(image.pixelColor(x, y), rgb, within) ? 1 : 0;
    return n;
}

}  // namespace

class TestFaces : public QObject {
    Q_OBJECT
private slots:
    void court_letters_follow_the_code_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ace");
        QTest::addColumn<QString>("jack");
        QTest::addColumn<QString>("queen");
        QTest::addColumn<QString>("king");
        QTest::newRow("en") << "en" << "A" << "J" << "Q" << "K";
        QTest::newRow("sv") << "sv" << "E" << "Kn" << "D" << "K";
        QTest::newRow("fr") << "fr" << "A" << "V" << "D" << "R";
        QTest::newRow("pt") << "pt" << "A" << "V" << "D" << "R";
        QTest::newRow("it") << "it" << "A" << "F" << "D" << "R";
        QTest::newRow("a region tag gets English") << "pt-BR" << "A" << "J" << "Q" << "K";
        QTest::newRow("an empty code gets English") << "" << "A" << "J" << "Q" << "K";
        QTest::newRow("capitals do not count") << "SV" << "A" << "J" << "Q" << "K";
    }
    void court_letters_follow_the_code() {
        QFETCH(QString, code);
        QFETCH(QString, ace);
        QFETCH(QString, jack);
        QFETCH(QString, queen);
        QFETCH(QString, king);
        const std::string c = code.toStdString();
        QCOMPARE(QString::fromStdString(cards::rank_letters(1, c)), ace);
        QCOMPARE(QString::fromStdString(cards::rank_letters(11, c)), jack);
        QCOMPARE(QString::fromStdString(cards::rank_letters(12, c)), queen);
        QCOMPARE(QString::fromStdString(cards::rank_letters(13, c)), king);
        QCOMPARE(QString::fromStdString(cards::rank_letters(7, c)), "7");
    }

    // Number cards and ranks below the jack show the suit large; from the jack on, the
    // letters. Ranks outside 1 to 13 are their number.
    void the_centre_text_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QString>("centre");
        const QString heart = QString::fromUtf8("\u2665\uFE0E");
        QTest::newRow("ace") << 1 << "en" << "A" << heart;
        QTest::newRow("ten") << 10 << "en" << "10" << heart;
        QTest::newRow("rank 0") << 0 << "en" << "0" << heart;
        QTest::newRow("king in sv") << 13 << "sv" << "K" << "K";
        QTest::newRow("jack in sv") << 11 << "sv" << "Kn" << "Kn";
        QTest::newRow("queen in it") << 12 << "it" << "D" << "D";
        QTest::newRow("rank 14") << 14 << "en" << "14" << "14";
    }
    void the_centre_text() {
        QFETCH(int, rank);
        QFETCH(QString, code);
        QFETCH(QString, corner);
        QFETCH(QString, centre);
        const auto r = static_cast<std::uint8_t>(rank);
        QCOMPARE(QString::fromStdString(cards::rank_letters(r, code.toStdString())), corner);
        QCOMPARE(QString::fromStdString(cards::centre_text(Suit::Hearts, r, code.toStdString())), centre);
    }

    // rank reads the player's letters at every call.
    void rank_follows_the_letters_setting() {
        settings::set_letters("sv");
        QCOMPARE(QString::fromStdString(cards::rank(11)), "Kn");
        settings::set_letters("it");
        QCOMPARE(QString::fromStdString(cards::rank(11)), "F");
        settings::set_letters(std::nullopt);
        morvane_kit::text::set_language("fr");
        QCOMPARE(QString::fromStdString(cards::rank(13)), "R");
        morvane_kit::text::set_language("en");
        QCOMPARE(QString::fromStdString(cards::rank(13)), "K");
    }

    void chosen_back_and_show_playable() {
        kit_fixture::Desk desk;
        QCOMPARE(cards::chosen(desk.context), cards::Design{0});
        QCOMPARE(cards::hinted(desk.context), true);
        desk.edit().set_player("p");
        desk.edit().record({"app", "card_back"}, settings::Json("green"));
        desk.edit().record({"app", "show_playable"}, settings::Json(false));
        QCOMPARE(cards::chosen(desk.context), cards::Design{2});
        QCOMPARE(cards::hinted(desk.context), false);
        desk.edit().record({"app", "card_back"}, settings::Json("gold"));
        QCOMPARE(cards::chosen(desk.context), cards::Design{0});
    }

    void the_look_of_an_area_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("card");
        QTest::newRow("small") << 100.0f << 100.0f << 36.0f;
        QTest::newRow("large") << 2000.0f << 2000.0f << 118.0f;
        QTest::newRow("width decides") << 772.0f << 2000.0f << 100.0f;
        QTest::newRow("height decides") << 2000.0f << 448.0f << 100.0f;
        QTest::newRow("no height number") << 772.0f << std::numeric_limits<float>::quiet_NaN() << 100.0f;
    }
    void the_look_of_an_area() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, card);
        const auto look = cards::Look::fitting(3, width, height);
        QCOMPARE(look.back, cards::Design{3});
        QVERIFY(qFuzzyCompare(look.width, card));
    }

    void column_steps_data() {
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("up");
        QTest::addColumn<float>("room");
        QTest::addColumn<float>("down_step");  // per card width
        QTest::addColumn<float>("up_step");
        QTest::newRow("no cards") << 0 << 0 << 0.0f << 0.14f << 0.42f;
        QTest::newRow("room enough") << 3 << 4 << 1000.0f << 0.14f << 0.42f;
        QTest::newRow("tiny room") << 6 << 13 << 10.0f << 0.056f << 0.32f;
        // 3 down gaps and 2 up gaps need 1.26 w; 1.008 w free shrinks both by 0.8.
        QTest::newRow("both shrink") << 3 << 3 << 240.8f << 0.112f << 0.336f;
        // Only the face-down cards give way: 0.32 w held, the rest shared by 3 gaps.
        QTest::newRow("face-down give way") << 3 << 2 << 140.0f + 0.32f * 100 + 0.3f * 100 << 0.1f << 0.32f;
    }
    void column_steps() {
        QFETCH(int, down);
        QFETCH(int, up);
        QFETCH(float, room);
        QFETCH(float, down_step);
        QFETCH(float, up_step);
        const float w = 100;
        const auto [d, u] = cards::steps(static_cast<std::size_t>(down), static_cast<std::size_t>(up), w, room);
        QVERIFY2(std::abs(d - down_step * w) < 0.01f, qPrintable(QString::number(d)));
        QVERIFY2(std::abs(u - up_step * w) < 0.01f, qPrintable(QString::number(u)));
    }

    // Three face-down cards over one face-up card leave three face-down gaps; with no
    // face-up card only two.
    void face_down_gaps_depend_on_face_up_cards() {
        const float w = 100, h = 140;
        // Room for exactly the gaps counted: a whole step per gap.
        const auto with_up = cards::steps(3, 1, w, h + 3 * 14);
        QVERIFY(std::abs(with_up.first - 14) < 0.01f);
        const auto without = cards::steps(3, 0, w, h + 2 * 14);
        QVERIFY(std::abs(without.first - 14) < 0.01f);
        const auto squeezed = cards::steps(3, 0, w, h + 14);
        QVERIFY(squeezed.first < 14);
    }

    void hatch_lines_data() {
        QTest::addColumn<float>("slope");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QLineF>("first");
        QTest::addColumn<QLineF>("second");
        // Bounds 10,20 of 40 × 60, spacing 10.
        QTest::newRow("horizontal") << 0.0f << 7 << QLineF(10, 20, 50, 20) << QLineF(10, 30, 50, 30);
        QTest::newRow("vertical") << std::numeric_limits<float>::infinity() << 7 << QLineF(10, 80, 10, 20)
                                  << QLineF(20, 80, 20, 20);
        // Shift 60 / 1.5 = 40: n = ceil((40 + 60) / 10) = 10. Leaning right, the first
        // line starts 40 left of the bounds so that it reaches their top left corner.
        QTest::newRow("rising") << 1.5f << 11 << QLineF(-30, 80, 10, 20) << QLineF(-20, 80, 20, 20);
        // Leaning left, the first line starts at the bottom left corner.
        QTest::newRow("falling") << -1.5f << 11 << QLineF(10, 80, -30, 20) << QLineF(20, 80, -20, 20);
    }
    void hatch_lines() {
        QFETCH(float, slope);
        QFETCH(int, lines);
        QFETCH(QLineF, first);
        QFETCH(QLineF, second);
        const auto got = cards::hatch_lines(QRectF(10, 20, 40, 60), 10, slope);
        QCOMPARE(static_cast<int>(got.size()), lines);
        QCOMPARE(got[0], first);
        QCOMPARE(got[1], second);
    }

    // However a family leans, its lines cover every corner of the bounds.
    void hatch_lines_cover_the_bounds_data() {
        QTest::addColumn<float>("slope");
        QTest::newRow("red rising") << 1.6f;
        QTest::newRow("red falling") << -1.6f;
        QTest::newRow("steep") << 12.0f;
        QTest::newRow("flat") << 0.2f;
    }
    void hatch_lines_cover_the_bounds() {
        QFETCH(float, slope);
        const QRectF bounds(0, 0, 88, 128);
        const auto lines = cards::hatch_lines(bounds, 16, slope);
        for (QPointF corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()}) {
            // A line lies within one spacing of the corner along the horizontal.
            bool near = false;
            for (const QLineF& l : lines) {
                const double t = (corner.y() - l.y1()) / (l.y2() - l.y1());
                const double x = l.x1() + (l.x2() - l.x1()) * t;
                near = near || std::abs(x - corner.x()) <= 16;
            }
            QVERIFY2(near, qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
        }
    }

    void hatch_lines_with_no_spacing() {
        QVERIFY(cards::hatch_lines(QRectF(0, 0, 40, 60), 0, 1.6f).empty());
        QVERIFY(cards::hatch_lines(QRectF(0, 0, 40, 60), 1e-6f, 0).empty());  // too many to see
        QCOMPARE(cards::hatch_stroke(10), 1.2f);
        QCOMPARE(cards::hatch_stroke(2), 0.5f);
    }

    // The green back: lines every 0.07 w both ways, 0.0084 w thick, white at 0.1.
    void the_green_pattern() {
        const auto& style = cards::back_style(2);
        QCOMPARE(style.decoration, cards::BackStyle::Decoration::Pattern);
        QCOMPARE(style.pattern.size(), std::size_t{2});
        QCOMPARE(style.pattern[0].slope, 0.0f);
        QVERIFY(std::isinf(style.pattern[1].slope));
        const float w = 100;
        QVERIFY(qFuzzyCompare(cards::hatch_stroke(style.pattern[0].spacing * w), 0.84f));
        QCOMPARE(cards::hatch_stroke(style.pattern[0].spacing * 20), 0.5f);
        QCOMPARE(style.pattern[0].opacity, 0.1f);
        QCOMPARE(cards::back_style(3).decoration, cards::BackStyle::Decoration::None);
        QCOMPARE(&cards::back_style(7), &cards::back_style(0));
    }

    void the_settings_lists() {
        using Kind = settings::Setting::Kind;
        QCOMPARE(std::size(cards::TRICK_SETTINGS), std::size_t{3});
        QCOMPARE(cards::TRICK_SETTINGS[0].kind, Kind::CardPictures);
        QCOMPARE(cards::TRICK_SETTINGS[0].choices, &settings::CARD_BACK);
        QVERIFY(cards::TRICK_SETTINGS[0].painter == &cards::sample);
        QCOMPARE(cards::TRICK_SETTINGS[1].kind, Kind::List);
        QCOMPARE(cards::TRICK_SETTINGS[1].choices, &settings::CARD_LETTERS);
        QCOMPARE(cards::TRICK_SETTINGS[2].kind, Kind::Switch);
        QCOMPARE(cards::TRICK_SETTINGS[2].toggle, &settings::PLAYABLE);
        QCOMPARE(std::size(cards::NUMBERED_SETTINGS), std::size_t{2});
        QCOMPARE(cards::NUMBERED_SETTINGS[0].kind, Kind::CardPictures);
        QCOMPARE(cards::NUMBERED_SETTINGS[1].toggle, &settings::PLAYABLE);
    }

    // The ace of hearts: paper, its edge, red ink in the corner and the centre.
    void a_face_in_paint() {
        const QImage image = painted(cards::face(Suit::Hearts, 1, 100));
        QVERIFY(near(image.pixelColor(20 + 80, 20 + 120), cards::FACE_PAPER, 3));
        QVERIFY(near(image.pixelColor(20 + 50, 20), cards::FACE_EDGE, 16));
        QVERIFY(count(image, QRect(20 + 4, 20 + 4, 30, 50), cards::RED_INK) > 40);    // corner index
        QVERIFY(count(image, QRect(20 + 20, 20 + 55, 60, 55), cards::RED_INK) > 300); // large heart
        QCOMPARE(count(image, QRect(20, 20, 100, 140), cards::BLACK_INK, 30), 0);
        const QImage spades = painted(cards::face(Suit::Spades, 13, 100));
        QVERIFY(count(spades, QRect(20 + 20, 20 + 55, 60, 55), cards::BLACK_INK, 30) > 100);
    }

    // The shadow falls below a card, not above it.
    void the_small_shadow() {
        const QImage image = painted(cards::face(Suit::Clubs, 5, 100));
        QVERIFY(image.pixelColor(70, 20 + 140 + 1).lightness() < 250);
        QCOMPARE(image.pixelColor(70, 20 - 3).lightness(), 255);
    }

    void backs_in_paint_data() {
        QTest::addColumn<int>("design");
        QTest::newRow("blue") << 0;
        QTest::newRow("red") << 1;
        QTest::newRow("green") << 2;
        QTest::newRow("plain") << 3;
    }
    void backs_in_paint() {
        QFETCH(int, design);
        const auto& style = cards::back_style(static_cast<cards::Design>(design));
        const QImage image = painted(cards::back(static_cast<cards::Design>(design), 100));
        QVERIFY(near(image.pixelColor(20 + 50, 20), style.border, 16));
        // The amber frame 0.06 w inside the border, half covering the gradient.
        const QColor frame = image.pixelColor(20 + 50, 20 + 7);
        QVERIFY2(frame.red() > frame.blue() + 20, qPrintable(frame.name()));
        // Near the top left the gradient is close to its start colour, near the bottom
        // right close to its end colour.
        if (design == 3) {
            QVERIFY(near(image.pixelColor(20 + 4, 20 + 4), style.start, 14));
            QVERIFY(near(image.pixelColor(20 + 96, 20 + 136), style.end, 14));
        }
    }

    // The settings view's picture of a back: 40 px wide in the middle of its tile; an
    // index above 3 draws the blue back.
    void samples_of_the_backs() {
        QImage tile(60, 80, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::white);
        QPainter p(&tile);
        cards::sample(p, QRectF(0, 0, 60, 80), 7);
        p.end();
        QVERIFY(near(tile.pixelColor(30, 12), cards::back_style(0).border, 16));  // top edge at 40 - 28
        QCOMPARE(tile.pixelColor(2, 40).lightness(), 255);                      // left of the card
        QVERIFY(tile.pixelColor(11, 40).lightness() < 200);
    }
};

QTEST_MAIN(TestFaces)
#include "tst_faces.moc"
