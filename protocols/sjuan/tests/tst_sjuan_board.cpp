// The Sjuan table's drawing as values: the card width for the room, the suit columns
// with their edges, closed rows, gone cards and the last laid card, the other seats'
// hidden hands, the hand's marks, fades on the clock, and a press on the felt.

#include <QSignalSpy>
#include <QTest>

#include <chrono>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"

using namespace sjuan;
using namespace sjuan::view;
using Kind = PlaceLook::Kind;
using cards::trick::Lit;
using namespace std::chrono_literals;

namespace {

Card card(Suit suit, int rank) { return {suit, static_cast<std::uint8_t>(rank)}; }

// Suit index, place (0 above the seven, 1 the seven, 2 below).
const PlaceLook& at(const Board& board, int suit, int place) {
    return board.columns[static_cast<std::size_t>(suit)].places[static_cast<std::size_t>(place)];
}

}  // namespace

class SjuanBoard : public QObject {
    Q_OBJECT
private slots:
    void card_widths_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("extra");
        QTest::addColumn<float>("card");
        QTest::newRow("room to spare") << 1440.0f << 900.0f << 0.0f << 110.0f;
        QTest::newRow("the starting size") << 1088.0f << 686.0f << 0.0f << 82.417f;
        QTest::newRow("800 by 500") << 800.0f << 500.0f << 0.0f << 55.366f;
        QTest::newRow("below 36") << 800.0f << 300.0f << 0.0f << 26.279f;
        QTest::newRow("too low even for 24") << 800.0f << 250.0f << 0.0f << 24.0f;
        QTest::newRow("narrow and tall") << 400.0f << 900.0f << 0.0f << 41.818f;
    }
    void card_widths() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, extra);
        QFETCH(float, card);
        QVERIFY2(std::abs(card_width(width, height, extra) - card) < 0.002f,
                 qPrintable(QString::number(card_width(width, height, extra), 'f', 4)));
    }

    void the_budget_reserves_the_left_over_caption() {
        QCOMPARE(needed(110, 0), 841.664f);
        QVERIFY(std::abs(needed(36, CAPTION_LINE) - 356.256f) < 0.001f);
        QVERIFY(std::abs(needed(24, 0) - 250.328f) < 0.001f);
        fixture::Table t;
        t.shown("finished");
        QVERIFY(t->board().left.has_value());
        QCOMPARE(t->board().card, card_width(1088, 686, CAPTION_LINE));
        QVERIFY(t->board().card < card_width(1088, 686, 0));
    }

    void the_start_shows_the_sevens_and_the_last_card() {
        fixture::Table t;
        const Board& b = t.shown("start");
        QVERIFY(b.shown);
        // Spades, hearts and clubs: blank, the suit's slot, blank.
        for (int suit : {0, 1, 3}) {
            QCOMPARE(at(b, suit, 0).kind, Kind::Blank);
            QCOMPARE(at(b, suit, 1).kind, Kind::Slot);
            QCOMPARE(at(b, suit, 1).picture.kind, cards::Picture::Kind::Slot);
            QCOMPARE(at(b, suit, 2).kind, Kind::Blank);
        }
        QCOMPARE(at(b, 0, 1).picture.label, QString("\u2660\uFE0E"));
        const PlaceLook& seven = at(b, 2, 1);
        QCOMPARE(seven.kind, Kind::Pile);
        QCOMPARE(seven.id, QString("pile-Diamonds-7"));
        QVERIFY(seven.last);
        QCOMPARE(seven.mark, std::optional(morvane_kit::seat::mark(1, seven.mark_size)));
        QCOMPARE(seven.mark_size, std::max(0.24f * b.card, 12.0f));
        QVERIFY(seven.tip && seven.tip->text == "Laid last.");
        QCOMPARE(seven.edges, 0u);
        // Bob, Cid and Dee above, each with a hidden hand and its count.
        QCOMPARE(b.others.size(), 3u);
        QCOMPARE(b.others[0].seat, 1u);
        QCOMPARE(b.others[0].hidden.count, QString("12"));
        QCOMPARE(b.others[1].hidden.backs.size(), 13u);
        QCOMPARE(b.others[0].label.text, QString("Bob"));
        // Hints on: the four listed cards may be played, the rest are dimmed.
        QVERIFY(b.hand_drawn);
        QCOMPARE(b.hand.cards.size(), 13u);
        int movable = 0, dimmed = 0;
        for (const auto& [c, lit] : b.marks) (lit == Lit::Movable ? movable : dimmed) += 1;
        QCOMPARE(movable, 4);
        QCOMPARE(dimmed, 9);
        QVERIFY(!b.left);
    }

    void piles_show_edges_closed_rows_and_gone_cards() {
        fixture::Table t;
        const Board& b = t.shown("middle");
        // Hearts reached the king: a back, three edges above it, never the glow.
        const PlaceLook& hearts_up = at(b, 1, 0);
        QCOMPARE(hearts_up.picture.kind, cards::Picture::Kind::Back);
        QCOMPARE(hearts_up.edges, 3u);
        QCOMPARE(hearts_up.direction, -1);
        QCOMPARE(hearts_up.id, QString("pile-Hearts-13"));
        // The four of hearts is gone: drawn faint, never the last card.
        const PlaceLook& hearts_down = at(b, 1, 2);
        QCOMPARE(hearts_down.id, QString("pile-Hearts-4"));
        QCOMPARE(hearts_down.opacity, 0.4f);
        QVERIFY(!hearts_down.last);
        QCOMPARE(hearts_down.edges, 2u);
        // Diamonds 8, 9, 10 above the seven: the ten was laid last.
        const PlaceLook& diamonds_up = at(b, 2, 0);
        QCOMPARE(diamonds_up.id, QString("pile-Diamonds-10"));
        QVERIFY(diamonds_up.last);
        QCOMPARE(diamonds_up.edges, 2u);
        QCOMPARE(at(b, 2, 2).edges, 0u);  // the six alone
        // Clubs closed at the ace.
        QCOMPARE(at(b, 3, 2).picture.kind, cards::Picture::Kind::Back);
        QCOMPARE(at(b, 3, 2).edges, 3u);
    }

    void the_own_hand_by_the_state_of_the_game() {
        // Only resigning is legal: nothing playable, nothing dimmed; the given card is ringed.
        fixture::Table given;
        const Board& g = given.shown("given");
        for (const auto& [c, lit] : g.marks) QCOMPARE(lit, Lit::Plain);
        int ringed = 0;
        for (const auto& c : g.hand.cards) {
            ringed += c.ringed;
            QCOMPARE(c.ringed, c.card == card(Suit::Hearts, 3));
        }
        QCOMPARE(ringed, 1);
        QCOMPARE(g.own_note, std::nullopt);
        // Hints off on the viewer's turn: every card playable and draggable.
        fixture::Table open;
        open.set_app("show_playable", false);
        const Board& o = open.shown("pass");
        for (const auto& c : o.hand.cards) {
            QCOMPARE(c.lit, Lit::Movable);
            QVERIFY(c.draggable);
        }
        // Lost with cards left: all dimmed, none draggable, the caption below.
        fixture::Table lost;
        const Board& l = lost.shown("finished");
        for (const auto& c : l.hand.cards) {
            QCOMPARE(c.lit, Lit::Dimmed);
            QVERIFY(!c.draggable);
        }
        QCOMPARE(l.left, std::optional<QString>("3 cards left"));
        QVERIFY(l.others[0].label.won);
        // A watcher sees every seat from 0 and no hand.
        fixture::Table watcher;
        const Board& w = watcher.shown("watch");
        QVERIFY(!w.hand_drawn);
        QCOMPARE(w.others.size(), 4u);
        QCOMPARE(w.others[3].note, std::optional<QString>("gets a card"));
        QCOMPARE(w.others[2].to_play, true);
    }

    void six_seats_and_a_resigned_player() {
        fixture::Table t;
        const Board& b = t.shown("six");
        QCOMPARE(b.others.size(), 5u);
        std::vector<std::uint64_t> seats;
        for (const auto& other : b.others) seats.push_back(other.seat);
        QCOMPARE(seats, (std::vector<std::uint64_t>{3, 4, 5, 0, 1}));
        QVERIFY(b.others[0].to_play);
        QCOMPARE(b.others[2].note, std::optional<QString>("Resigned"));
        QCOMPARE(b.others[2].count, 0u);
        QVERIFY(!b.others[2].hidden.has_badge());
        QVERIFY(b.hand_drawn);
    }

    void looking_back_draws_the_step_without_glow_or_marks() {
        fixture::Table t;
        t.shown("given");
        t->recent(fixture::steps());
        t->render();
        QVERIFY(t->replay(fixture::steps()[2]));
        t->render();
        const Board& b = t->board();
        QVERIFY(at(b, 2, 2).last);  // the step laid the six of diamonds
        QVERIFY(at(b, 2, 2).glow.empty());
        for (const auto& c : b.hand.cards) QVERIFY(!c.ringed);
        for (const auto& other : b.others) QVERIFY(!other.to_play);
    }

    void recent_cards_glow() {
        fixture::Table t;
        t.shown("start");
        t->recent(fixture::steps());
        t->render();
        QVERIFY(!at(t->board(), 2, 1).glow.empty());
        QVERIFY(at(t->board(), 1, 1).glow.empty());
    }

    void new_cards_fade_in_on_the_clock() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->settled());
        t.shown("middle");
        QVERIFY(!t->settled());
        QVERIFY(t->animating());
        QVERIFY(at(t->board(), 2, 0).opacity < 0.5f);
        t.clock.advance(2s);
        t->render();
        QVERIFY(t->settled());
        QCOMPARE(at(t->board(), 2, 0).opacity, 1.0f);
        QCOMPARE(at(t->board(), 2, 1).opacity, 1.0f);  // the seven was there before
    }

    void with_motion_off_nothing_fades() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown("start");
        t.shown("middle");
        QVERIFY(t->settled());
        QCOMPARE(at(t->board(), 2, 0).opacity, 1.0f);
    }

    void a_press_on_the_felt_puts_the_card_down() {
        fixture::Table t;
        t.shown("start");
        QTest::qWait(5);  // the redraw that show asked for
        QSignalSpy redraws(t.table.get(), &morvane_kit::ViewModel::changed);
        t->press();
        QTest::qWait(5);
        QCOMPARE(redraws.count(), 0);  // nothing was lifted
        // The seven of hearts, clicked by its place in the drawn hand.
        const auto& cards = t->board().hand.cards;
        const auto seven = std::find_if(cards.begin(), cards.end(),
                                        [](const auto& c) { return c.card == card(Suit::Hearts, 7); });
        QVERIFY(seven != cards.end());
        t->clickAt(static_cast<int>(seven - cards.begin()), 1);
        QCOMPARE(t->lifted(), std::optional(card(Suit::Hearts, 7)));
        t->press();
        QVERIFY(!t->lifted());
        t->clickAt(99, 2);  // past the hand: nothing
        QVERIFY(!t->lifted());
    }
};

QTEST_MAIN(SjuanBoard)
#include "tst_sjuan_board.moc"
