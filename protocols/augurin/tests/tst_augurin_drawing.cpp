// What a frame of the Augurin table draws, without a window: card faces and bid marks,
// the sheet's widths and cells, where each seat and trick card sits, the fitted card
// size, the hand's fan and lights, the finished trick in the middle and the seat labels.

#include <QtTest>

#include <cmath>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/augurin/src/view/faces.h"
#include "protocols/augurin/src/view/layout.h"
#include "protocols/augurin/src/view/sheet.h"

using namespace augurin;
using namespace augurin::view;
using cards::trick::Side;
using cards::trick::Lit;
using fixture::j;

namespace {

// Checks the texts, colours and lengths of one drawn frame, partly through the plain functions
// that build faces, bid marks, offers, sheet columns and sizes, and partly through whole
// positions. The whole-position tests take a fixture, overwrite parts of its state, pass it to
// `shown` and read `drawing()`; after a click, a key or a changed setting they call `render`
// before they read again. Several lengths are divided by the card size, so one expected factor
// holds at whatever size the layout picks. A slot ending in `_data` supplies the rows for the slot
// of the same name without that ending.
Card c(Suit s, std::uint8_t r) { return Card::numbered(s, r); }

// Builds a view by hand, without a fixture, for tests that only measure. All `n` seats hold `hand`
// cards, and the viewer's own are hearts whose ranks run 1 to 13 and start again, so a hand of 25
// repeats ranks but stays within a suit.
View seated(std::size_t n, std::optional<std::int64_t> seat, std::uint32_t round, std::size_t hand) {
    View v;
    v.seat = seat;
    v.cards.assign(n, hand);
    v.round = round;
    for (std::size_t i = 0; i < hand; ++i) v.hand.push_back(c(Suit::Hearts, static_cast<std::uint8_t>(i % 13 + 1)));
    return v;
}

// The tolerance is absolute and the comparison strict, unlike `QCOMPARE` on floats, which is
// relative to the values compared. A NaN on either side makes the result false, so a broken length
// fails the check.
bool near(float a, float b, float by = 0.05f) { return std::abs(a - b) < by; }

// Finds the block of a seat drawn on top, left or right. The viewer's own seat is in none of these
// and gives null, as does an unknown seat. The pointer leads into `d`, so it must not outlive that
// drawing or a change to it.
const SeatBlock* block_of(const Drawing& d, Seat seat) {
    for (const auto& b : d.top)
        if (b.seat == seat) return &b;
    if (d.left && d.left->seat == seat) return &*d.left;
    if (d.right && d.right->seat == seat) return &*d.right;
    return nullptr;
}

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls `init` before each test function and each data row. The captions below, such
    // as "Total" and "Last trick: bob", are compared as English text and would otherwise depend on
    // the language in force.
    void init() { morvane_kit::text::set_language("en"); }

    // At a width of 60 the lengths follow as shares of it: height 84 is 1.4 times the width,
    // radius 4.8 is 0.08, corner text 14.4 is 0.24 and the centre 30 is 0.5. A changed share in
    // the face shows up here as a changed number.
    void a_numbered_face() {
        const Face f = face(c(Suit::Hearts, 10), 60);
        QCOMPARE(f.height(), 84.0f);
        QCOMPARE(f.radius(), 4.8f);
        QCOMPARE(f.corner, QString("10"));
        QCOMPARE(f.corner_size(), 14.4f);
        // U+FE0E asks for the text form of the suit sign. Without it a platform may draw a colour
        // emoji, which ignores the ink colour checked below.
        QCOMPARE(f.pip, QString("\u2665\uFE0E"));
        QCOMPARE(f.pip_size(), 12.0f);
        QCOMPARE(f.centre_size(), 30.0f);
        QCOMPARE(f.corner_top(), 3.0f);
        QVERIFY(near(f.corner_left(), 4.2f, 0.001f));
        QVERIFY(near(f.centre_top(), 30.24f, 0.001f));
        QCOMPARE(f.ink, 0xC0392Bu);
        QCOMPARE(f.paper, 0xFBF8F1u);
        QCOMPARE(f.edge, 0xB9B2A4u);
        QVERIFY(!f.trump && !f.gradient);
        // The same card becomes a trump only through the third argument; the face itself does not
        // know the trump of the round.
        QVERIFY(face(c(Suit::Hearts, 10), 60, Suit::Hearts).trump);
        QCOMPARE(face(c(Suit::Clubs, 2), 60).ink, 0x1D1B19u);
    }

    void the_jokers_and_the_pass_cards() {
        const Face joker = face(Card::star(2), 60);
        QCOMPARE(joker.corner, QString("\u2605"));
        QCOMPARE(joker.centre, QString("\u2605"));
        QVERIFY(joker.pip.isEmpty());
        QVERIFY(joker.gradient);
        QCOMPARE(joker.from, 0x24306Bu);
        QCOMPARE(joker.to, 0x0E1430u);
        QCOMPARE(joker.edge, 0x8A6508u);
        QCOMPARE(joker.ink, 0xE2B33Au);
        const Face pass = face(Card::fool(1), 60, Suit::Spades);
        QCOMPARE(pass.corner, QString("\u263E"));
        QCOMPARE(pass.centre, QString("\u263E"));
        QCOMPARE(pass.paper, 0xEBE7F3u);
        // A pass card is not marked as trump even when a trump suit is given, since it has no suit
        // to match.
        QVERIFY(!pass.trump);
        // The number of a joker is not drawn, so two different jokers yield equal faces although
        // the cards themselves differ.
        QVERIFY(face(Card::star(1), 60) == face(Card::star(7), 60));
    }

    // A mark is made when the bid equals the tricks taken, and then shows the bid alone. Otherwise
    // it shows both with an arrow: a bid of 3 with 0 taken reads "3→0". The colour depends on the
    // outcome and on the light or dark palette.
    void bid_marks() {
        const auto light = morvane_kit::ui::palette(false);
        const auto dark = morvane_kit::ui::palette(true);
        QCOMPARE(mark(3, 3, light).text, QString("3"));
        QVERIFY(mark(3, 3, light).made);
        QCOMPARE(mark(3, 3, light).colour, 0x1B7747u);
        QCOMPARE(mark(3, 3, dark).colour, 0x6FCF97u);
        QCOMPARE(mark(3, 0, light).text, QString("3\u21920"));
        QVERIFY(!mark(3, 0, light).made);
        QCOMPARE(mark(3, 0, dark).colour, 0x8D9BB0u);
        // A bid of zero with no trick taken counts as made, so zero must not be treated as a
        // missing bid.
        QVERIFY(mark(0, 0, light).made);
    }

    // An offer is the name and label for a choice among bids or trump suits. 20 is the last bid
    // tried that has one and 21 has none; playing a card and resigning give an empty result, so
    // callers must test it before use.
    void offers() {
        QCOMPARE(offer(Bid{20})->name, std::string_view("bid_20"));
        QCOMPARE(offer(Bid{20})->label, QString("20"));
        QVERIFY(!offer(Bid{21}));
        QCOMPARE(offer(Trump{Suit::Hearts})->name, std::string_view("trump_hearts"));
        QCOMPARE(offer(Trump{Suit::Hearts})->label, QString("\u2665\uFE0E"));
        QVERIFY(!offer(Play{Card::star(1)}));
        QVERIFY(!offer(Resign{}));
    }

    // The expected values follow from 46 plus the seat columns, kept within 280 in all. Each
    // column is 80 until that no longer fits: for three seats (280 - 46) / 3 = 78, for six 234 / 6
    // = 39. With no seats 46 remains, and the column must not come from a division by zero.
    void sheet_widths_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<float>("column");
        QTest::addColumn<float>("width");
        QTest::newRow("none") << 0 << 80.0f << 46.0f;
        QTest::newRow("one") << 1 << 80.0f << 126.0f;
        QTest::newRow("two") << 2 << 80.0f << 206.0f;
        QTest::newRow("three") << 3 << 78.0f << 280.0f;
        QTest::newRow("four") << 4 << 58.5f << 280.0f;
        QTest::newRow("six") << 6 << 39.0f << 280.0f;
    }
    void sheet_widths() {
        QFETCH(int, seats);
        QFETCH(float, column);
        QFETCH(float, width);
        QCOMPARE(sheet_column(static_cast<std::size_t>(seats)), column);
        QCOMPARE(sheet_width(static_cast<std::size_t>(seats)), width);
    }

    void the_sheet_cells_wide_and_narrow() {
        fixture::Table t;
        auto position = fixture::position("middle");
        position.state["cards"] = j("[1, 1]");
        position.state["totals"] = j("[0, 35]");
        // Seat 0 bid 2 and took 2, so its cell reads "2" with "+22". Seat 1 bid 0 and took 1, so
        // it reads "0→1" with "-10". Positive numbers get a plus sign, while a total of zero stays
        // a bare "0".
        position.state["sheet"] = j(R"([{"round": 1, "bids": [2, 0], "tricks": [2, 1], "scores": [22, -10]}])");
        t.shown(position);
        const Sheet& s = t->drawing().sheet;
        QVERIFY(s.wide);
        QCOMPARE(s.width, 206.0f);
        QCOMPARE(s.names, (std::vector<QString>{"ann", "bob"}));
        QCOMPARE(s.lines.size(), std::size_t(1));
        QCOMPARE(s.lines[0].round, QString("1"));
        QCOMPARE(s.lines[0].cells[0].mark.text, QString("2"));
        QVERIFY(s.lines[0].cells[0].mark.made);
        QCOMPARE(s.lines[0].cells[0].score, QString("+22"));
        QCOMPARE(s.lines[0].cells[1].mark.text, QString("0\u21921"));
        QCOMPARE(s.lines[0].cells[1].score, QString("-10"));
        QCOMPARE(s.totals, (std::vector<QString>{"0", "+35"}));
        QCOMPARE(s.total, QString("Total"));
        QCOMPARE(s.missed_text, QString("Bid 2, took 1"));
        QCOMPARE(s.made_text, QString("Made the bid"));
        // More totals than card counts: a column per total; a seat past a row's lists
        // shows a made 0 and a score of 0.
        position.state["totals"] = j("[0, 35, 7, 1]");
        t.shown(position);
        const Sheet& four = t->drawing().sheet;
        // Four columns of 58.5 each fill the 280, and the sheet is no longer wide; with two
        // columns of 80 it was.
        QVERIFY(!four.wide);
        QCOMPARE(four.width, 280.0f);
        QCOMPARE(four.lines[0].cells.size(), std::size_t(4));
        QCOMPARE(four.lines[0].cells[3].mark.text, QString("0"));
        QCOMPARE(four.lines[0].cells[3].score, QString("0"));
    }

    // Places follow from the distance to the viewer, counted modulo the number of seats. Distance
    // 0 is the bottom, 1 the left, the last one the right, and those between go on top in order;
    // with two seats the other one goes on top. For six seats seen from seat 3, seat 5 is at
    // distance 2 and becomes T0/3, while seat 2 is at distance 5 and sits on the right.
    void seat_places_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("viewer");  // -1: an onlooker
        QTest::addColumn<QString>("expected");  // per seat: B, L, R or T<index>/<count>
        QTest::newRow("two") << 2 << 0 << "B T0/1";
        QTest::newRow("three") << 3 << 0 << "B L R";
        QTest::newRow("four from seat 2") << 4 << 2 << "T0/1 R B L";
        QTest::newRow("five") << 5 << 0 << "B L T0/2 T1/2 R";
        QTest::newRow("six") << 6 << 0 << "B L T0/3 T1/3 T2/3 R";
        QTest::newRow("six from seat 3") << 6 << 3 << "T1/3 T2/3 R B L T0/3";
        QTest::newRow("an onlooker") << 4 << -1 << "B L T0/1 R";
    }
    void seat_places() {
        QFETCH(int, seats);
        QFETCH(int, viewer);
        QFETCH(QString, expected);
        // An onlooker has no seat of their own and gets the same places as a viewer at seat 0.
        const std::optional<Seat> v = viewer < 0 ? std::nullopt : std::optional<Seat>(viewer);
        QStringList got;
        for (int s = 0; s < seats; ++s) {
            const auto spot = place_of(static_cast<Seat>(s), static_cast<std::size_t>(seats), v);
            switch (spot.side) {
            case Side::Bottom: got << "B"; break;
            case Side::Left: got << "L"; break;
            case Side::Right: got << "R"; break;
            case Side::Top: got << QString("T%1/%2").arg(spot.index).arg(spot.count); break;
            }
        }
        QCOMPARE(got.join(' '), expected);
    }

    // Positions are the left and top edges of a card inside the ring, in card widths. A card is
    // 1.4 high and the bottom one starts at 1.68, which gives the ring height of 3.08; side cards
    // start halfway at 0.84. With six seats the top cards start at 1.05 and step by 1.1 to 3.25,
    // and the right card at 4.3 ends at 5.3, the ring's width.
    void trick_cards_round_the_ring_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("seat");
        QTest::addColumn<float>("left");  // in card widths
        QTest::addColumn<float>("top");
        QTest::newRow("two: the other at the top, centred") << 2 << 1 << 1.05f << 0.0f;
        QTest::newRow("three: the viewer below") << 3 << 0 << 1.05f << 1.68f;
        QTest::newRow("three: the left seat") << 3 << 1 << 0.0f << 0.84f;
        QTest::newRow("four: the right seat") << 4 << 3 << 2.1f << 0.84f;
        QTest::newRow("six: the first top seat") << 6 << 2 << 1.05f << 0.0f;
        QTest::newRow("six: the last top seat") << 6 << 4 << 3.25f << 0.0f;
        QTest::newRow("six: the right seat") << 6 << 5 << 4.3f << 0.84f;
        QTest::newRow("a seat past n sits as its modulo") << 4 << 7 << 2.1f << 0.84f;
    }
    void trick_cards_round_the_ring() {
        QFETCH(int, seats);
        QFETCH(int, seat);
        QFETCH(float, left);
        QFETCH(float, top);
        fixture::Table t;
        auto position = fixture::position("three");
        Json counts = Json::array();
        for (int i = 0; i < seats; ++i) counts.push_back(3);
        position.state["cards"] = counts;
        // Totals can add columns to the sheet by themselves, so they are emptied here and the
        // `cards` array alone carries the number of seats.
        position.state["totals"] = Json::array();
        position.state["trick"] = j(QString(R"([{"seat": %1, "card": {"star": 1}}])").arg(seat).toUtf8());
        t.shown(position);
        const auto& d = t->drawing();
        const float w = d.sizes.card;
        QCOMPARE(d.trick.size(), std::size_t(1));
        QVERIFY2(near(d.trick[0].x / w, left, 0.001f), qPrintable(QString::number(d.trick[0].x / w)));
        QVERIFY2(near(d.trick[0].y / w, top, 0.001f), qPrintable(QString::number(d.trick[0].y / w)));
        QVERIFY(near(d.ring_width / w, ring_factor(static_cast<std::size_t>(seats)), 0.001f));
        QVERIFY(near(d.ring_height / w, 3.08f, 0.001f));
    }

    void the_seats_round_the_table() {
        fixture::Table t;
        auto position = fixture::position("six");
        t.shown(position);
        const auto& d = t->drawing();
        QCOMPARE(d.top.size(), std::size_t(3));
        QCOMPARE(d.top[0].seat, Seat(2));
        QCOMPARE(d.top[2].seat, Seat(4));
        QCOMPARE(d.left->seat, Seat(1));
        QCOMPARE(d.right->seat, Seat(5));
        // Seat 3 is the middle one of the three on top, so `block_of` finds it and the pointer can
        // be followed without a null check.
        QCOMPARE(block_of(d, 3)->count, std::uint64_t(1));
        QCOMPARE(d.own.text, QString("ann"));
        // Two seats: the other alone on top, no side seats.
        position = fixture::position("six");
        position.state["cards"] = j("[2, 2]");
        position.state["totals"] = j("[0, 0]");
        t.shown(position);
        QCOMPARE(t->drawing().top.size(), std::size_t(1));
        QVERIFY(!t->drawing().left && !t->drawing().right);
    }

    void an_onlooker_sees_seat_0_below_and_no_hand() {
        fixture::Table t;
        auto position = fixture::position("middle");
        position.state.erase("seat");
        // Dropping the seat does not drop the cards: the fixture's hand belongs to seat 0 and has
        // to be emptied too for a state an onlooker could receive.
        position.state["hand"] = Json::array();
        t.shown(position);
        QCOMPARE(t->drawing().own.text, QString("ann"));
        QVERIFY(t->drawing().hand.empty());
        QCOMPARE(t->drawing().left->seat, Seat(1));
    }

    // At a width of 1088 the play area is 764, which is 324 less, 280 of it the sheet. The same
    // subtraction would give 1076 for 1400 and 176 for 500, but the rows expect 1000 and 360, so
    // they cover both bounds. A card of -1 means that no exact size is expected and only the
    // general rules are checked.
    void the_card_size_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("hand");
        QTest::addColumn<float>("play");
        QTest::addColumn<int>("fit");
        QTest::addColumn<float>("card");
        QTest::newRow("the size before fit") << 1088.0f << 686.0f << 4 << 10 << 10 << 764.0f << 10 << 89.9f;
        QTest::newRow("a large table") << 1400.0f << 900.0f << 6 << 13 << 13 << 1000.0f << 13 << 110.0f;
        QTest::newRow("a narrow table") << 500.0f << 686.0f << 4 << 10 << 10 << 360.0f << 10 << -1.0f;
        QTest::newRow("the hand wins over the round") << 1088.0f << 686.0f << 4 << 1 << 3 << 764.0f << 3 << -1.0f;
        QTest::newRow("more than 20 cards fit as 13") << 1088.0f << 686.0f << 4 << 25 << 25 << 764.0f << 13 << -1.0f;
    }
    void the_card_size() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(int, seats);
        QFETCH(int, round);
        QFETCH(int, hand);
        QFETCH(float, play);
        QFETCH(int, fit);
        QFETCH(float, card);
        const auto s = measure(seated(static_cast<std::size_t>(seats), 0, static_cast<std::uint32_t>(round),
                                      static_cast<std::size_t>(hand)),
                               width, height, 0);
        QCOMPARE(s.play, play);
        QCOMPARE(s.fit, std::size_t(fit));
        if (card > 0) QVERIFY2(near(s.card, card), qPrintable(QString::number(s.card)));
        QVERIFY(s.card >= 24 && s.card <= 110);
        // What `sized` returns for the chosen card must stay within the room. Cards of 36 or less
        // are excused, because the size may not drop below 24 even when the table is too small.
        QVERIFY(sized(s.card, s.n, s.play) <= s.room || s.card <= 36);
    }

    // The numbers hang together: six seats make a ring of 5.3 cards, 5.3 * 110 = 583. Of the play
    // width of 1000 that leaves 417, half of it 208.5, and the side is 12 less, 196.5. The top
    // strip of 630 is shared by three seats, 210 for each label.
    void the_large_table_in_full() {
        const auto s = measure(seated(6, 0, 13, 13), 1400, 900, 0);
        QCOMPARE(s.sheet, 280.0f);
        QCOMPARE(s.card, 110.0f);
        QCOMPARE(s.corner, 173.0f);
        QCOMPARE(s.top, 630.0f);
        QCOMPARE(s.top_label, 210.0f);
        QVERIFY(near(s.side, 196.5f));
        QVERIFY(near(s.ring * s.card, 583.0f));
        // At a card size of 200 the ring alone would take 5.3 * 200 = 1060, more than the play
        // width of 1000. Infinity exceeds any finite room, so such a size can never pass the
        // comparison with it.
        QVERIFY(std::isinf(sized(200, 6, 1000)));
    }

    // Ten cards at a step of 0.62 cover 1 + 9 * 0.62 = 6.58 card widths. With a card of about 89.9
    // that is 591.5 out of 764, and half of the rest is about 86.2, within 0.2 of the expected
    // first position. The -1 of the single card means that its centred position is computed in the
    // test.
    void the_hand_fans_out_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("step");  // in card widths; 0 for one card
        QTest::newRow("ten") << 10 << 86.1f << 0.62f;
        QTest::newRow("one, centred") << 1 << -1.0f << 0.0f;
    }
    void the_hand_fans_out() {
        QFETCH(int, cards);
        QFETCH(float, first);
        QFETCH(float, step);
        fixture::Table t;
        auto position = fixture::position("middle");
        position.state["round"] = 10;
        Json hand = Json::array();
        for (int i = 0; i < cards; ++i) hand.push_back(j(QString(R"({"suit": "spades", "rank": %1})").arg(i + 1).toUtf8()));
        position.state["hand"] = hand;
        t.shown(position);
        const auto& d = t->drawing();
        const float w = d.sizes.card;
        if (first >= 0) QVERIFY2(near(d.hand[0].x, first, 0.2f), qPrintable(QString::number(d.hand[0].x)));
        else QVERIFY(near(d.hand[0].x, (d.sizes.play - w) / 2, 0.01f));
        if (step > 0) QVERIFY(near((d.hand[1].x - d.hand[0].x) / w, step, 0.001f));
        QCOMPARE(d.hand_width, d.sizes.play);
        // A card is 1.4 widths high; the extra 0.14 of that height leaves space for a lifted card
        // to stand above the others.
        QVERIFY(near(d.hand_height, 1.14f * 1.4f * w, 0.01f));
    }

    // With hints off every card looks movable, also the two that are dimmed with hints on. While
    // bidding no card can be played, so all are plain, whatever the hints say.
    void the_hand_lights_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QString>("lights");  // per card in drawn order: P plain, M movable, D dimmed
        QTest::newRow("hints on") << "middle" << true << "MDDMM";
        QTest::newRow("hints off") << "middle" << false << "MMMMM";
        QTest::newRow("bidding") << "start" << true << "PPP";
    }
    void the_hand_lights() {
        QFETCH(QString, fixture);
        QFETCH(bool, hints);
        QFETCH(QString, lights);
        // `fixture` is also the string fetched above. Before `::` the language looks up only
        // namespaces, types and templates, so this still names the namespace.
        fixture::Table t;
        if (!hints) t.set_app("show_playable", false);
        t.shown(fixture);
        QString got;
        for (const auto& card : t->drawing().hand) {
            got += card.lit == Lit::Movable ? 'M' : card.lit == Lit::Dimmed ? 'D' : card.lit == Lit::Held ? 'H' : 'P';
            // Being draggable must agree with the light: a dimmed or plain card cannot be picked
            // up, a lifted one still can.
            QCOMPARE(card.draggable, card.lit == Lit::Movable || card.lit == Lit::Held);
        }
        QCOMPARE(got, lights);
    }

    void the_drawn_order_puts_jokers_first() {
        fixture::Table t;
        t.shown("middle");
        const auto& hand = t->drawing().hand;
        QVERIFY(hand.front().card == Card::star(2));
        QVERIFY(hand.back().card == Card::fool(1));
        // A lifted card stands raised.
        t->click(Card::star(2), 1);
        t->render();
        QCOMPARE(t->drawing().hand.front().lit, Lit::Held);
        QCOMPARE(t->drawing().hand.front().y, 0.0f);
        QVERIFY(t->drawing().hand[1].y > 0);
        t.set("hand_order", "lowest");
        t->render();
        QVERIFY(t->drawing().hand.front().card == Card::fool(1));
    }

    void the_finished_trick_in_the_middle() {
        fixture::Table t;
        t.shown("middle");
        // A copy, because the variable is filled again after the key press and the next `render`.
        auto trick = t->drawing().trick;
        QCOMPARE(trick.size(), std::size_t(4));
        // Seat 1 won this trick. Until the finished trick is put away its four cards are drawn in
        // the middle in place of the two cards of the current one.
        for (const auto& card : trick) QCOMPARE(card.marked, card.seat == 1);
        // Explained: the winning card, and the trump.
        for (const auto& card : trick)
            QCOMPARE(card.tip.has_value(), card.marked || card.card.suit == Suit::Diamonds);
        // The space key puts the finished trick away. The middle then shows the two cards already
        // played to the current trick, and the finished one moves to its own small display with a
        // caption.
        t->key({"space"});
        t->render();
        trick = t->drawing().trick;
        QCOMPARE(trick.size(), std::size_t(2));
        QVERIFY(trick[0].card == c(Suit::Clubs, 7));
        const auto& last = *t->drawing().last;
        QCOMPARE(last.caption, QString("Last trick: bob"));
        QCOMPARE(last.cards.size(), std::size_t(4));
        // The fourth card starts half a card width before the right edge of the small display, so
        // its position depends on both that width and the current card size.
        QCOMPARE(last.at[3].first, last.width - 0.5f * t->drawing().sizes.card);
        QVERIFY(last.at[3].second > 0);
    }

    // In "trump" the suit is still open: there is no trump to show, only the turned card, whose
    // gradient marks a joker. In "three" there is a trump without a card behind it, so the two
    // must be tested separately.
    void trumps_and_the_turned_card() {
        fixture::Table t;
        t.shown("trump");
        QVERIFY(!t->drawing().trump);
        QVERIFY(t->drawing().turned && t->drawing().turned->gradient);
        t.shown("three");
        QVERIFY(t->drawing().trump && !t->drawing().trump->card);
        t.shown("middle");
        QVERIFY(t->drawing().trump);
        // The trump here is diamonds and the hand holds none. With clubs as trump some faces
        // change, but the pass card at the end does not.
        for (const auto& card : t->drawing().hand) QCOMPARE(card.face.trump, false);
        auto position = fixture::position("middle");
        position.state["trump"] = "clubs";
        t.shown(position);
        QVERIFY(t->drawing().hand.back().face.trump == false);
        bool any = false;
        for (const auto& card : t->drawing().hand) any |= card.face.trump;
        QVERIFY(any);
        // Not the name of a suit, so no trump is drawn and the position is still shown.
        position.state["trump"] = "stars";
        t.shown(position);
        QVERIFY(!t->drawing().trump);
    }

    // Seat 1 is dealer and has the turn in all rows. The bold weight and its colour go with the
    // turn only while the game runs, so "over" drops to 400 although `turn_seat` still says 1. A
    // winner is flagged and loses the "(dealer)" suffix.
    void seat_labels_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("winners");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("won");
        QTest::newRow("the dealer to bid") << "bid" << "[]" << "bob (dealer)" << 700 << false;
        QTest::newRow("over") << "over" << "[]" << "bob (dealer)" << 400 << false;
        QTest::newRow("a winner") << "over" << "[1]" << "bob" << 400 << true;
    }
    void seat_labels() {
        QFETCH(QString, phase);
        QFETCH(QString, winners);
        QFETCH(QString, text);
        QFETCH(int, weight);
        QFETCH(bool, won);
        fixture::Table t;
        auto position = fixture::position("start");
        position.state["phase"] = phase.toStdString();
        position.state["dealer_seat"] = 1;
        position.state["turn_seat"] = 1;
        position.state["winners"] = j(winners.toUtf8());
        t.shown(position);
        const auto& label = t->drawing().left->label;
        QCOMPARE(label.text, text);
        QCOMPARE(label.weight, weight);
        QCOMPARE(label.won, won);
        QCOMPARE(label.colour, weight == 700 ? QColor("#F0A13A") : QColor("#F4F1EA"));
    }

    void the_felt_follows_the_board_theme() {
        fixture::Table t;
        t.set_app("board_theme", "walnut");
        t.shown("middle");
        QCOMPARE(t->drawing().felt, 0x6B4A2Fu);
        QCOMPARE(t->drawing().edge, 0x120A05u);
    }
};

// Runs the private slots in the order they are declared. A class with `Q_OBJECT` in a .cpp file
// needs the include of its .moc below, or its meta object is not defined and linking fails.
QTEST_MAIN(TestDrawing)
#include "tst_augurin_drawing.moc"
