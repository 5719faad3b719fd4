// Trick-table geometry: seats around the table with the viewer at the bottom, fans and
// their steps, rows on touch screens, the width of a row's cards, a face-up hand beside
// its seat, the felt, the card size of a whole table and the light of each card.

#include <QTest>

#include "cards/trick.h"
#include "morvane-kit/tests/kit_fixture.h"

using cards::Card;
using cards::Suit;
using namespace cards::trick;
namespace settings = morvane_kit::settings;

namespace {

// "2B 3L 0T0/1 1R": seat, side letter, and index/count on the top side.
QString seats(const std::vector<Seated>& list) {
    QStringList out;
    for (const auto& [seat, spot] : list) {
        // The letter is picked by the side's numeric value, so the expected strings rely on
        // Bottom, Left, Top and Right being 0 to 3 in that order; reordering the enum would change
        // them.
        QString s = QString::number(seat) + QString("BLTR")[static_cast<int>(spot.side)];
        if (spot.side == Side::Top) s += QString("%1/%2").arg(spot.index).arg(spot.count);
        out << s;
    }
    // An empty list joins to an empty string, which is what the row for zero seats expects.
    return out.join(' ');
}

// Five significant digits hide float noise and drop trailing zeros: 24.4444 prints as 24.444 and
// 220.0 as 220. Expected strings have to be written in that form.
QString numbers(const std::vector<float>& list) {
    QStringList out;
    for (float v : list) out << QString::number(v, 'g', 5);
    return out.join(' ');
}

}  // namespace

// Qt Test runs a slot once for each row that its _data twin adds. QFETCH finds columns by name and
// type, so a renamed or retyped column has to change in both places.
class TestTrick : public QObject {
    Q_OBJECT
private slots:
    // The list starts with the viewer and follows the direction of play. From three seats on, the
    // next seat is on the left, the last on the right and those between share the top; with two
    // seats the other one sits at the top.
    void seats_around_the_table_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("viewer");  // -1: none
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<QString>("seats");
        QTest::newRow("none") << 0 << 0 << true << "";
        QTest::newRow("one") << 1 << 0 << true << "0B";
        QTest::newRow("two") << 2 << 1 << true << "1B 0T0/1";
        QTest::newRow("three") << 3 << 0 << true << "0B 1L 2R";
        QTest::newRow("four, viewer 2") << 4 << 2 << true << "2B 3L 0T0/1 1R";
        QTest::newRow("four, viewer 2, counter-clockwise") << 4 << 2 << false << "2B 1L 0T0/1 3R";
        QTest::newRow("five") << 5 << 0 << true << "0B 1L 2T0/2 3T1/2 4R";
        QTest::newRow("six") << 6 << 0 << true << "0B 1L 2T0/3 3T1/3 4T2/3 5R";
        QTest::newRow("six, counter-clockwise") << 6 << 0 << false << "0B 5L 4T0/3 3T1/3 2T2/3 1R";
        QTest::newRow("no viewer is seat 0") << 4 << -1 << true << "0B 1L 2T0/1 3R";
        // A viewer number beyond the seats wraps round: 4 with three seats becomes seat 1, which
        // then takes the bottom.
        QTest::newRow("a viewer past the seats") << 3 << 4 << true << "1B 2L 0R";
    }
    void seats_around_the_table() {
        QFETCH(int, n);
        QFETCH(int, viewer);
        QFETCH(bool, clockwise);
        QFETCH(QString, seats);
        const auto v = viewer < 0 ? std::nullopt : std::optional<std::size_t>(viewer);
        // The leading :: is needed because the fetched string named seats hides the helper
        // function.
        QCOMPARE(::seats(around(static_cast<std::size_t>(n), v, clockwise)), seats);
    }

    // place gives the sides around gives with four seats.
    void four_seats() {
        for (bool clockwise : {true, false})
            for (std::size_t viewer = 0; viewer < 4; ++viewer)
                for (const auto& [seat, spot] : around(4, viewer, clockwise))
                    QCOMPARE(place(seat, viewer, clockwise), spot.side);
        // Without a viewer seat 0 counts as the bottom, so seat 1 is next clockwise and sits left,
        // or right when play runs the other way.
        QCOMPARE(place(1, std::nullopt, true), Side::Left);
        QCOMPARE(place(1, std::nullopt, false), Side::Right);
    }

    // For n cards of width w in a room of a, the step is (a - w) / (n - 1), kept between 18% and
    // 62% of w. Ten cards of 80 in 300 give 220 / 9 = 24.444.
    void fans_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("a");
        QTest::addColumn<QString>("lefts");
        QTest::addColumn<float>("step");
        // The step stops at 0.62 × 50 = 31, so the fan is 50 + 2 × 31 = 112 wide and starts at
        // (400 - 112) / 2 = 144.
        QTest::newRow("three at most 62%") << 3 << 50.0f << 400.0f << "144 175 206" << 31.0f;
        QTest::newRow("ten squeezed") << 10 << 80.0f << 300.0f
                                      << "0 24.444 48.889 73.333 97.778 122.22 146.67 171.11 195.56 220" << 24.4444f;
        // An even share would be 20 / 4 = 5, so the floor of 18 applies. The fan is then 172 wide
        // in a room of 120, and it starts at 0 rather than at a negative place.
        QTest::newRow("at least 18%") << 5 << 100.0f << 120.0f << "0 18 36 54 72" << 18.0f;
        QTest::newRow("one card centred") << 1 << 50.0f << 400.0f << "175" << 50.0f;
        QTest::newRow("none") << 0 << 50.0f << 400.0f << "" << 50.0f;
    }
    void fans() {
        QFETCH(int, n);
        QFETCH(float, w);
        QFETCH(float, a);
        QFETCH(QString, lefts);
        QFETCH(float, step);
        QCOMPARE(numbers(fan(static_cast<std::size_t>(n), w, a)), lefts);
        QVERIFY(std::abs(kept_step(static_cast<std::size_t>(n), w, a) - step) < 1e-3f);
    }

    // A row of k cards overlapping at 62% is 1 + 0.62 × (k - 1) cards wide. Eleven cards need 7.2
    // widths, so 432 gives 60. The result is held between m and 72, or at m where m is the larger.
    void fitted_widths_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("width");
        QTest::newRow("grows to 72") << 2 << 40.0f << 1000.0f << 72.0f;
        QTest::newRow("fills the room") << 11 << 40.0f << 432.0f << 60.0f;
        QTest::newRow("never below m") << 13 << 40.0f << 100.0f << 40.0f;
        QTest::newRow("m above 72") << 3 << 90.0f << 1000.0f << 90.0f;
        QTest::newRow("no cards") << 0 << 40.0f << 60.0f << 60.0f;
    }
    void fitted_widths() {
        QFETCH(int, k);
        QFETCH(float, m);
        QFETCH(float, a);
        QFETCH(float, width);
        QVERIFY(std::abs(fitted_width(static_cast<std::size_t>(k), m, a) - width) < 1e-3f);
        // The row's look has to carry the same width, along with the back design passed in.
        const auto look = row_look(static_cast<std::size_t>(k), 1, m, a);
        QCOMPARE(look.back, cards::Design{1});
        QVERIFY(std::abs(look.width - width) < 1e-3f);
    }

    void touch_rows_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("a");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("kept");  // with the width kept at m
        QTest::newRow("one card") << 1 << 40.0f << 10.0f << 1 << 1;
        // Eight cards keep their 80 px and show 0.62 × 80 = 49.6 each, more than the 44.64 that is
        // enough in the next case, so one row will do.
        QTest::newRow("room for all") << 8 << 80.0f << 600.0f << 1 << 1;
        // 13 cards in 320 px: two rows of 7 cards 67.8 wide show 42; three rows of 5 cards
        // grown to 72 show 44.64. Kept at 60, no card ever shows more than 37.2: a row each.
        QTest::newRow("three rows") << 13 << 60.0f << 320.0f << 3 << 13;
        // Two or three rows still put two 40 px cards in 50 px, showing only 10 px of the lower
        // one, so the split goes on to one card a row.
        QTest::newRow("no split is enough") << 4 << 40.0f << 50.0f << 4 << 4;
    }
    void touch_rows() {
        QFETCH(int, n);
        QFETCH(float, m);
        QFETCH(float, a);
        QFETCH(int, rows);
        QFETCH(int, kept);
        // The qualified name is needed because this slot has the same name as the function under
        // test.
        QCOMPARE(cards::trick::touch_rows(static_cast<std::size_t>(n), m, a), static_cast<std::size_t>(rows));
        QCOMPARE(kept_touch_rows(static_cast<std::size_t>(n), m, a), static_cast<std::size_t>(kept));
    }

    void the_height_of_the_viewers_rows() {
        // Three rows of 5 cards at 72 px each: 72 × 1.4 × 1.14 × 3 + 26.652.
        QVERIFY(std::abs(mine_rows_tall(13, 60, 320) - (72 * 1.4f * 1.14f * 3 + 26.652f)) < 1e-2f);
        // A single card has room to grow from 40 to the cap of 72, and the height follows the
        // grown width. The 26.652 is added once, however many rows there are.
        QVERIFY(std::abs(mine_rows_tall(1, 40, 300) - (72 * 1.4f * 1.14f + 26.652f)) < 1e-2f);
        QVERIFY(std::abs(shown_wide(1, 40, 300) - 72) < 1e-3f);
    }

    // The lifted card moves towards the middle of the table: up at the bottom, down at the top,
    // right on the left side and left on the right side. The size includes the raise: 60 + 2 ×
    // 20.4 = 100.8 by 84 + 11.76 = 95.76.
    void a_face_up_hand_beside_its_seat_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("offsets");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        // s = 100: cards 60 × 84, raise 11.76; three cards, the middle one lifted.
        QTest::newRow("bottom") << 0 << "0,11.76 20.4,0 40.8,11.76" << 100.8f << 95.76f;
        QTest::newRow("top") << 2 << "0,0 20.4,11.76 40.8,0" << 100.8f << 95.76f;
        QTest::newRow("left") << 1 << "0,0 11.76,30.24 0,60.48" << 71.76f << 144.48f;
        QTest::newRow("right") << 3 << "11.76,0 0,30.24 11.76,60.48" << 71.76f << 144.48f;
    }
    void a_face_up_hand_beside_its_seat() {
        QFETCH(int, side);
        QFETCH(QString, offsets);
        QFETCH(float, width);
        QFETCH(float, height);
        // Only the Held card is lifted; Movable and Dimmed cards lie on the same line.
        const Lit kinds[] = {Lit::Movable, Lit::Held, Lit::Dimmed};
        // Room enough for the widest steps: 34% of a card in a row, 36% in a column.
        const auto got = spread(kinds, static_cast<Side>(side), 100, 1000);
        QStringList out;
        for (const auto& [x, y] : got.offsets) out << QString::number(x, 'g', 5) + "," + QString::number(y, 'g', 5);
        QCOMPARE(out.join(' '), offsets);
        QVERIFY(std::abs(got.width - width) < 1e-3f);
        QVERIFY(std::abs(got.height - height) < 1e-3f);
    }

    // With no cards the width is zero, but the height keeps a card plus its raise, 95.76 at this
    // size.
    void an_empty_spread() {
        const auto got = spread({}, Side::Bottom, 100, 300);
        QVERIFY(got.offsets.empty());
        QCOMPARE(got.width, 0.0f);
        QVERIFY(std::abs(got.height - (84 + 11.76f)) < 1e-3f);
    }

    void the_felt_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<uint>("felt");
        QTest::newRow("nothing stored") << "" << 0x1F5540u;
        QTest::newRow("classic") << "classic" << 0x1F5540u;
        QTest::newRow("midnight") << "midnight" << 0x1C2740u;
        QTest::newRow("walnut") << "walnut" << 0x6B4A2Fu;
        QTest::newRow("casino") << "casino" << 0x7A1F2Bu;
    }
    void the_felt() {
        QFETCH(QString, design);
        QFETCH(uint, felt);
        kit_fixture::Desk desk;
        desk.edit().set_player("p");
        // An empty design records nothing, so that row reads the felt of a desk without the
        // setting and gets the same colour as classic.
        if (!design.isEmpty()) desk.edit().record({"app", "board_theme"}, settings::Json(design.toStdString()));
        QCOMPARE(cards::trick::felt(desk.context), felt);
    }

    void the_card_size_of_a_table_data() {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("width");
        // The table needs 5 card widths of height: 10 cards give the estimate a / 7.45.
        QTest::newRow("the estimate fits") << 700.0f << 1000.0f << 700.0f / 7.45f;
        QTest::newRow("the estimate is capped") << 2000.0f << 2000.0f << 110.0f;
        // The estimate of 93.96 would need a height of 469.8, more than 400, so the width comes
        // down to 400 / 5 = 80.
        QTest::newRow("bisected down from the estimate") << 700.0f << 400.0f << 80.0f;
        QTest::newRow("below 36") << 700.0f << 150.0f << 30.0f;
        // A height of 10 would allow a width of only 2, so the floor of 24 is returned although
        // its table needs 120.
        QTest::newRow("nothing fits") << 700.0f << 10.0f << 24.0f;
    }
    void the_card_size_of_a_table() {
        QFETCH(float, a);
        QFETCH(float, h);
        QFETCH(float, width);
        // The callback gives the height a table needs for a card width. Being linear, it makes the
        // expected width h / 5 wherever height is the limit.
        const auto look = fitting(10, 2, a, h, [](float w) { return 5 * w; });
        QCOMPARE(look.back, cards::Design{2});
        QVERIFY2(std::abs(look.width - width) < 1e-3f, qPrintable(QString::number(look.width)));
    }

    void each_cards_light_data() {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<bool>("lifted");
        QTest::addColumn<QString>("lights");  // per card: 0 plain, 1 movable, 2 held, 4 dimmed
        QTest::newRow("not playing") << false << true << false << "0 0 0";
        QTest::newRow("hints on") << true << true << false << "1 4 1";
        QTest::newRow("hints off: every card") << true << false << false << "1 1 1";
        QTest::newRow("a lifted card") << true << true << true << "2 4 1";
        // A lifted card stays held when it is not the player's turn to play; the others are plain,
        // hints or not.
        QTest::newRow("lifted while not playing") << false << true << true << "2 0 0";
    }
    void each_cards_light() {
        QFETCH(bool, playing);
        QFETCH(bool, hints);
        QFETCH(bool, lifted);
        QFETCH(QString, lights);
        const std::vector<Card> hand{{Suit::Hearts, 2}, {Suit::Spades, 9}, {Suit::Hearts, 13}};
        // Only hearts are playable here, so the spade in the middle is the card that hints dim.
        const auto lit = held(hand, lifted ? std::optional(hand[0]) : std::nullopt, playing, hints,
                              [](const Card& c) { return c.suit == Suit::Hearts; });
        QStringList out;
        for (const auto& [card, l] : lit) out << QString::number(static_cast<int>(l));
        QCOMPARE(out.join(' '), lights);
        // Each light comes paired with its card, in the order of the hand.
        QCOMPARE(lit[1].first, hand[1]);
    }

    // With hints on and nothing playable, nothing is dimmed.
    void nothing_playable_dims_nothing() {
        // Both flags are on, so Plain here comes only from the rule rejecting every card;
        // otherwise the whole hand would be dimmed.
        const std::vector<Card> hand{{Suit::Spades, 2}, {Suit::Spades, 9}};
        for (const auto& [card, l] : held(hand, std::nullopt, true, true, [](const Card&) { return false; }))
            QCOMPARE(l, Lit::Plain);
    }

    void a_lifted_card_stands_at_the_top() {
        QCOMPARE(hand_top(Lit::Held, 100), 0.0f);
        // Tops are measured downwards, so a resting card lies lower by the raise: 14% of the 140
        // px height of a card 100 wide is 19.6.
        QVERIFY(std::abs(hand_top(Lit::Movable, 100) - 19.6f) < 1e-3f);
    }
};

QTEST_MAIN(TestTrick)
#include "tst_trick.moc"
