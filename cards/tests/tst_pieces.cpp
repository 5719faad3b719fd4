// The pieces around the trick: the viewer's cards by their light, small face-down
// hands, the trump pip, cards under the pointer, seat dots, taken cards, the trick in
// the middle, seat labels, the trump sign and the table's sentences.

#include <QTest>

#include "cards/pieces.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"

using cards::Card;
using cards::Suit;
using namespace cards::trick;
namespace settings = morvane_kit::settings;

namespace {

// The tolerance is absolute, so it also works where the expected value is 0, which a relative
// comparison cannot do. A NaN on either side gives false and fails the check.
bool close(float a, float b) { return std::abs(a - b) < 1e-4f; }

// The colour is written as 0xRRGGBB, with the opacity given separately and full by default.
QColor rgb(std::uint32_t v, double a = 1) { return morvane_kit::color(v, a); }

}  // namespace

class TestPieces : public QObject {
    Q_OBJECT
private slots:
    // Both the language and the Portuguese card terms are global, and several tests below change
    // them. Resetting them before each test and each data row keeps one case from leaking into the
    // next.
    void init() {
        morvane_kit::text::set_language("en");
        settings::TERMS_IN_PORTUGUESE = false;
    }

    // The first column is cast to Lit, so the rows depend on the order of its enumerators, from
    // plain at 0 to dimmed at 4. Only a held card has a border, only a dimmed one is backed, and
    // only movable and held cards show the pointing hand.
    void styling_by_light_data() {
        QTest::addColumn<int>("lit");
        QTest::addColumn<bool>("pointing");
        QTest::addColumn<float>("border");
        QTest::addColumn<bool>("backed");
        QTest::newRow("plain") << 0 << false << 0.0f << false;
        QTest::newRow("movable") << 1 << true << 0.0f << false;
        QTest::newRow("held") << 2 << true << 2.0f << false;
        QTest::newRow("target") << 3 << false << 0.0f << false;
        QTest::newRow("dimmed") << 4 << false << 0.0f << true;
    }
    void styling_by_light() {
        QFETCH(int, lit);
        QFETCH(bool, pointing);
        QFETCH(float, border);
        QFETCH(bool, backed);
        const auto l = static_cast<Lit>(lit);
        const Styled s = styled(l);
        QCOMPARE(s.pointing, pointing);
        QCOMPARE(s.border_width, border);
        // The border colour matters only where there is a border to draw, so it is checked for the
        // held card alone.
        if (border > 0) QCOMPARE(s.border, rgb(AMBER));
        const Backed b = cards::trick::backed(l, 0x1C2740, 50);
        QCOMPARE(b.backed, backed);
        if (backed) QCOMPARE(b, (Backed{true, rgb(0x1C2740), 4, 0.55f}));
        else QCOMPARE(b.opacity, 1.0f);
    }

    void the_ring_of_a_marked_card() {
        const MarkRing r = mark(50);
        QCOMPARE(r.width, 3.0f);
        QCOMPARE(r.colour, rgb(0xF4D03F));
        QCOMPARE(r.radius, 4.0f);
    }

    void small_face_down_hands_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("backs");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("badge");
        // w = 100: backs 60 × 84, each 9.6 along.
        QTest::newRow("none") << 0 << false << 0 << 60.0f << 84.0f << "";
        // Three backs overlap: the first takes its full 60 and the other two add 9.6 each, 60 + 2
        // × 9.6 = 79.2. Standing, the same step is added to the height instead, 84 + 19.2 = 103.2.
        QTest::newRow("three lying") << 3 << false << 3 << 79.2f << 84.0f << "3";
        QTest::newRow("three standing") << 3 << true << 3 << 60.0f << 103.2f << "3";
        // At most 13 backs are drawn, so the width stops growing at 60 + 12 × 9.6 = 175.2, while
        // the badge still gives the full count. With no cards the box keeps the size of one back
        // and has no badge.
        QTest::newRow("twenty") << 20 << false << 13 << 60.0f + 12 * 9.6f << 84.0f << "20";
    }
    void small_face_down_hands() {
        QFETCH(int, n);
        QFETCH(bool, vertical);
        QFETCH(int, backs);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QString, badge);
        const Hidden h = hidden(static_cast<std::size_t>(n), 1, vertical, 100);
        QCOMPARE(static_cast<int>(h.backs.size()), backs);
        QVERIFY(close(h.width, width));
        QVERIFY(close(h.height, height));
        QCOMPARE(h.count, badge);
        QCOMPARE(h.has_badge(), !badge.isEmpty());
        // The step between backs can be read only from the second one. It must run along one axis
        // and leave the other at exactly 0.
        if (backs > 1) {
            QCOMPARE(h.backs[1].picture, cards::back(1, 0.6f * 100));
            QVERIFY(close(vertical ? h.backs[1].y : h.backs[1].x, 9.6f));
            QCOMPARE(vertical ? h.backs[1].x : h.backs[1].y, 0.0f);
        }
    }

    // A card 50 wide is 70 tall. The backs lie 31 apart, so three of them span 50 + 2 × 31 = 112,
    // and centring that in 400 puts the first at (400 - 112) / 2 = 144 and the last at 206.
    void a_face_down_fan() {
        const HandDown h = hand_down(3, 0, 50, 400);
        QCOMPARE(h.width, 400.0f);
        QVERIFY(close(h.height, 79.8f));
        QCOMPARE(h.backs.size(), std::size_t{3});
        QVERIFY(close(h.backs[0].x, 144));
        QVERIFY(close(h.backs[2].x, 206));
        // The backs rest on the bottom edge, leaving 9.8 free above them. It is the same height as
        // the viewer's hand, where a held card uses that room.
        QVERIFY(close(h.backs[0].y, 79.8f - 70));
    }

    void the_trump_pip_data() {
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("size");
        // On the wide card the pip is 13% of the width. The same share of 30 would be only 3.9, so
        // the narrow card shows the lower limit of 6 instead.
        QTest::newRow("narrow card") << 30.0f << 6.0f;
        QTest::newRow("wide card") << 100.0f << 13.0f;
    }
    void the_trump_pip() {
        QFETCH(float, w);
        QFETCH(float, size);
        const Pip p = pip(w);
        QVERIFY(close(p.size, size));
        // The place scales with the card at every width, unlike the size, which has a lower limit.
        QVERIFY(close(p.left, 0.08f * w));
        QVERIFY(close(p.top, 0.56f * w));
        QCOMPARE(p.fill, rgb(0xD4A017));
        QCOMPARE(p.border, rgb(0x8A6508));
    }

    void trumps_carry_the_pip() {
        // Without a trump suit no card carries the pip; with one, only cards of that suit do.
        QVERIFY(!shown(Card{Suit::Hearts, 3}, std::nullopt, 60).pip);
        QVERIFY(shown(Card{Suit::Hearts, 3}, Suit::Hearts, 60).pip);
        QVERIFY(!shown(Card{Suit::Spades, 3}, Suit::Hearts, 60).pip);
        QCOMPARE(shown(Card{Suit::Spades, 3}, Suit::Hearts, 60).picture, cards::face(Suit::Spades, 3, 60));
    }

    void cards_under_the_pointer() {
        const std::vector<Card> one{{Suit::Clubs, 9}};
        QCOMPARE(carried_look(one, std::nullopt, 80).width, 80.0f);
        // With no cards the look still has the width of one card, so the width does not drop to 0
        // or below for an empty list.
        QCOMPARE(carried_look({}, std::nullopt, 80).width, 80.0f);
        const std::vector<Card> three{{Suit::Clubs, 9}, {Suit::Hearts, 1}, {Suit::Clubs, 2}};
        const Carried c = carried_look(three, Suit::Hearts, 80);
        // The cards overlap with a step of 24, 0.3 of the width: 80 + 2 × 24 = 128, and the third
        // card starts at 48. The height stays that of one card, 1.4 × 80 = 112.
        QVERIFY(close(c.width, 128));
        QVERIFY(close(c.height, 112));
        QVERIFY(close(c.cards[2].x, 48));
        QVERIFY(c.cards[1].pip && !c.cards[0].pip);
    }

    void the_seat_dot_on_a_card_data() {
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("offset");
        // The offset is -0.35 of the dot's size, 12 × 0.35 = 4.2 and 24 × 0.35 = 8.4. Being
        // negative for both top and right, it lets the dot stick out past the card's corner.
        QTest::newRow("40 wide") << 40.0f << 12.0f << -4.2f;
        QTest::newRow("100 wide") << 100.0f << 24.0f << -8.4f;
    }
    void the_seat_dot_on_a_card() {
        QFETCH(float, w);
        QFETCH(float, size);
        QFETCH(float, offset);
        const LaidBy l = laid_by(2, w);
        QVERIFY(close(static_cast<float>(l.mark.size), size));
        QVERIFY(close(l.top, offset));
        QVERIFY(close(l.right, offset));
        QCOMPARE(l.mark, morvane_kit::seat::mark(2, size));
    }

    void taken_cards() {
        const std::vector<std::pair<Card, std::size_t>> laid{{{Suit::Hearts, 1}, 2}, {{Suit::Spades, 4}, 0}};
        // The number beside each card is the seat that laid it. The cards are drawn at half the
        // given width, 40 for 80, and the dots are sized for that smaller card.
        const Taken t = taken_by("Last trick", laid, Suit::Hearts, 0xF4F1EA, 80);
        QCOMPARE(t.text, "Last trick");
        QCOMPARE(t.card_width, 40.0f);
        QCOMPARE(t.cards.size(), std::size_t{2});
        QCOMPARE(t.cards[0].picture, cards::face(Suit::Hearts, 1, 40));
        QVERIFY(t.cards[0].pip && !t.cards[1].pip);
        QCOMPARE(t.cards[0].seat, laid_by(2, 40));
        QVERIFY(t.cards[0].is_seated());
        // An empty trick gives no cards.
        QVERIFY(taken_by("x", {}, std::nullopt, 0, 80).cards.empty());

        // Here the second value of each pair is a flag and not a seat: it decides whether the card
        // gets a ring, and no seat dot is shown.
        const std::vector<std::pair<Card, bool>> flagged{{{Suit::Clubs, 7}, true}, {{Suit::Clubs, 8}, false}};
        const Taken m = taken_marked("Laid last", flagged, std::nullopt, 0xF4F1EA, 80);
        QVERIFY(m.cards[0].ringed && !m.cards[1].ringed);
        QVERIFY(!m.cards[0].is_seated());
    }

    void the_glow_follows_its_setting() {
        kit_fixture::Desk desk;
        desk.edit().set_player("p");
        // The last value is the default, so the glow is on until the player stores something else.
        static constexpr settings::Toggle glow{"glow_last_played", "settings.glow_last_played",
                                               "settings.glow_last_played.hint", "king", true};
        std::vector<morvane_kit::protocol::Past> pasts(1);
        pasts[0].seat = 1;
        pasts[0].names = {"Wren", "Bramble"};
        // The function picks the card out of each past move. One move that yields one card gives
        // the single mark counted below.
        const auto marks = morvane_kit::since::Since<Card>::from(
            pasts, [](const morvane_kit::protocol::Past&) { return std::optional(Card{Suit::Hearts, 1}); });
        QCOMPARE(glowing(marks, glow, desk.context).size(), std::size_t{1});
        desk.edit().record({"games", "king", "glow_last_played"}, settings::Json(false));
        // The marks are the same object as before. Only the stored setting has changed, so glowing
        // has to look it up at each call.
        QVERIFY(glowing(marks, glow, desk.context).empty());
    }

    void explanations() {
        QCOMPARE(explained(true, true), std::optional<QString>("Takes the trick so far. A trump."));
        QCOMPARE(explained(false, true), std::optional<QString>("A trump."));
        // With nothing to explain there is no value at all, rather than an empty text, so a caller
        // can leave the tip out.
        QCOMPARE(explained(false, false), std::nullopt);
    }

    void a_card_is_spoken_by_rank_and_suit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("portuguese");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a queen") << "en" << false << 1 << 12 << "queen of hearts";
        QTest::newRow("a number card") << "en" << false << 2 << 10 << "10 of diamonds";
        // The word order belongs to the language: Swedish names the suit before the rank, while
        // the English and Italian rows name the rank first.
        QTest::newRow("the suit first in Swedish") << "sv" << false << 0 << 1 << "spader ess";
        QTest::newRow("in Italian") << "it" << false << 3 << 11 << "fante di fiori";
        // The card terms setting overrides the text language, so an English table still says the
        // card in Portuguese.
        QTest::newRow("card terms in Portuguese") << "en" << true << 3 << 13 << "rei de paus";
    }
    void a_card_is_spoken_by_rank_and_suit() {
        QFETCH(QString, language);
        QFETCH(bool, portuguese);
        QFETCH(int, suit);
        QFETCH(int, rank);
        QFETCH(QString, spoken);
        morvane_kit::text::set_language(language.toStdString());
        settings::TERMS_IN_PORTUGUESE = portuguese;
        // suit_at is dereferenced without a check, so the column must hold an index from 0 to 3,
        // counted as spades, hearts, diamonds, clubs.
        const Card card{*cards::suit_at(std::size_t(suit)), std::uint8_t(rank)};
        // The full name is needed because the fetched column spoken hides the function.
        QCOMPARE(cards::trick::spoken(card), spoken);
        // The hand hands it to its view with the card.
        const std::vector<std::pair<Card, Lit>> entries{{card, Lit::Movable}};
        QCOMPARE(hand_marked(entries, std::nullopt, 0x1F5540, 50, 400, std::nullopt).cards[0].spoken_name(), spoken);
    }

    void the_viewers_hand() {
        const std::vector<std::pair<Card, Lit>> entries{
            {{Suit::Hearts, 2}, Lit::Movable}, {{Suit::Spades, 9}, Lit::Dimmed}, {{Suit::Hearts, 13}, Lit::Held}};
        // The last argument is the card to ring. It is the dimmed nine, which shows that the ring
        // and the light of a card are independent.
        const HandLook h = hand_marked(entries, Suit::Hearts, 0x1F5540, 50, 400, Card{Suit::Spades, 9});
        QCOMPARE(h.width, 400.0f);
        QVERIFY(close(h.height, 79.8f));
        // Three cards of width 50 in 400 are placed as in the face-down fan: a span of 112,
        // centred, starts at 144.
        QVERIFY(close(h.cards[0].placed.x, 144));
        QVERIFY(close(h.cards[0].placed.y, 9.8f));
        // A held card is raised to the top of the box, while the others lie 9.8 lower. The height
        // of 79.8 is one card of 70 plus this room, so lifting a card does not change the size of
        // the hand.
        QCOMPARE(h.cards[2].placed.y, 0.0f);
        QVERIFY(h.cards[2].styled.border_width == 2 && h.cards[1].backed.backed);
        QVERIFY(h.cards[1].ringed && !h.cards[0].ringed);
        QVERIFY(h.cards[0].placed.pip && !h.cards[1].placed.pip);
        // A dimmed card cannot be dragged; any other card carries itself, a lifted
        // card every lifted card.
        QVERIFY(h.cards[0].draggable && h.cards[2].draggable && !h.cards[1].draggable);
        // A movable card carries only itself, although another card of the hand is lifted. The
        // trump suit is passed on, so the pip is seen under the pointer too.
        QCOMPARE(h.cards[0].carried, carried_look(std::vector<Card>{{Suit::Hearts, 2}}, Suit::Hearts, 50));
    }

    void lifted_cards_are_carried_together() {
        const std::vector<std::pair<Card, Lit>> entries{
            {{Suit::Clubs, 3}, Lit::Held}, {{Suit::Spades, 3}, Lit::Movable}, {{Suit::Hearts, 3}, Lit::Held}};
        const HandLook h = hand_marked(entries, std::nullopt, 0x1F5540, 50, 400, std::nullopt);
        // The lifted cards keep the order of the hand and leave out the spade between them.
        // Dragging the last of them still carries both, with the club first.
        const std::vector<Card> lifted{{Suit::Clubs, 3}, {Suit::Hearts, 3}};
        QCOMPARE(h.cards[2].carried, carried_look(lifted, std::nullopt, 50));
        // The spade is not lifted, so dragging it takes neither of the lifted cards along.
        QCOMPARE(h.cards[1].carried.cards.size(), std::size_t{1});
    }

    // Another seat's face-up cards lie as spread lays them, small, lit like a hand.
    void a_face_up_hand() {
        const std::vector<std::pair<Card, Lit>> entries{{{Suit::Hearts, 2}, Lit::Plain}, {{Suit::Clubs, 5}, Lit::Held}};
        const HandLook h = face_up(entries, Side::Left, Suit::Clubs, 0x1F5540, 100, 1000);
        // spread must get the lights in the order of the entries, because the offsets are matched
        // to the cards by position.
        const Lit kinds[] = {Lit::Plain, Lit::Held};
        const Spread laid = spread(kinds, Side::Left, 100, 1000);
        QCOMPARE(h.width, laid.width);
        QCOMPARE(h.height, laid.height);
        // The cards are drawn at 0.6 of the given width, the same share as the small face-down
        // backs.
        QCOMPARE(h.card_width, 60.0f);
        QCOMPARE(h.cards[1].placed.x, laid.offsets[1].first);
        QCOMPARE(h.cards[1].placed.y, laid.offsets[1].second);
        QVERIFY(h.cards[1].placed.pip);
        QCOMPARE(h.cards[1].styled.border_width, 2.0f);
    }

    // Rows of at most three small cards, each pushed to the right end.
    void a_taken_trick_in_rows() {
        const std::vector<Card> five{{Suit::Spades, 1}, {Suit::Spades, 2}, {Suit::Spades, 3}, {Suit::Spades, 4},
                                     {Suit::Spades, 5}};
        const TakenIn t = taken_in("Last trick", five, 3, std::nullopt, 0xF4F1EA, 80);
        QCOMPARE(t.cards.size(), std::size_t{5});
        // Cards for a width of 80 are drawn 40 wide and 56 tall with gaps of 4. A full row takes 3
        // × 40 + 2 × 4 = 128, and the two rows 2 × 56 + 4 = 116.
        QVERIFY(close(t.width, 3 * 40 + 2 * 4));
        QVERIFY(close(t.height, 2 * 56 + 4));
        // A full row fills the box and starts at 0. The second row is only 2 × 40 + 4 = 84 wide,
        // so it starts at 128 - 84 = 44.
        QVERIFY(close(t.cards[0].x, 0));
        QVERIFY(close(t.cards[2].x, 88));
        QVERIFY(close(t.cards[3].x, 44));  // the second row's two cards end at the right
        QVERIFY(close(t.cards[4].x, 88));
        QVERIFY(close(t.cards[3].y, 60));
        QCOMPARE(t.cards[0].picture.width, 40.0f);
        const TakenIn none = taken_in("Last trick", {}, 3, std::nullopt, 0xF4F1EA, 80);
        QVERIFY(none.cards.empty());
        // Without cards the box closes up completely, with no width kept for a missing row.
        QCOMPARE(none.width, 0.0f);
    }

    // The trick box and where each seat's card lies in it.
    void the_trick_in_the_middle_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<float>("left");  // per card width
        QTest::addColumn<float>("top");
        QTest::newRow("four, bottom") << 4 << 0 << 0 << 1 << 1.05f << 1.68f;
        // The box for four seats is 3.1 card widths wide and 3.08 tall, and a card is 1.4 tall. A
        // card at the side is centred vertically, (3.08 - 1.4) / 2 = 0.84; the bottom card lies at
        // 3.08 - 1.4 = 1.68.
        QTest::newRow("four, left") << 4 << 1 << 0 << 1 << 0.0f << 0.84f;
        QTest::newRow("four, top") << 4 << 2 << 0 << 1 << 1.05f << 0.0f;
        QTest::newRow("four, right") << 4 << 3 << 0 << 1 << 2.1f << 0.84f;
        // Three seats use the same box as four, so a card on the right does not shift when a seat
        // is absent.
        QTest::newRow("three, right") << 3 << 3 << 0 << 1 << 2.1f << 0.84f;
        // Six seats: a box 5.3 wide, three top cards 1.1 apart around the middle.
        QTest::newRow("six, first top") << 6 << 2 << 0 << 3 << 1.05f << 0.0f;
        // The middle top card would start at (5.3 - 1) / 2 = 2.15. The first and last lie 1.1 to
        // either side of it, at 1.05 and 3.25.
        QTest::newRow("six, last top") << 6 << 2 << 2 << 3 << 3.25f << 0.0f;
        QTest::newRow("six, right") << 6 << 3 << 0 << 1 << 4.3f << 0.84f;
    }
    void the_trick_in_the_middle() {
        QFETCH(int, n);
        QFETCH(int, side);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(float, left);
        QFETCH(float, top);
        // The index counts the cards on one side only, and count says how many share that side;
        // the number of seats at the table is passed separately and sets the width of the box.
        const Spot spot{static_cast<std::size_t>(index), static_cast<std::size_t>(count), static_cast<Side>(side)};
        const auto [x, y] = ring_place(spot, static_cast<std::size_t>(n), 100);
        QVERIFY2(close(x, left * 100), qPrintable(QString::number(x)));
        QVERIFY(close(y, top * 100));
    }

    void the_trick_look() {
        const TrickEntry entries[] = {
            {{Suit::Hearts, 12}, {0, 1, Side::Left}, true, 1, 0.5f, std::nullopt},
            {{Suit::Spades, 2}, {0, 1, Side::Top}, false, 2, 1.0f, QString("Wren")},
        };
        const TrickLook t = ring(entries, 4, Suit::Hearts, 60, true);
        // The box is 3.1 × 60 = 186 wide and 3.08 × 60 = 184.8 tall, the same shares as in the
        // placement test.
        QVERIFY(close(t.width, 186));
        QVERIFY(close(t.height, 184.8f));
        QCOMPARE(t.cards[0].border_width, 2.0f);
        QCOMPARE(t.cards[0].opacity, 0.5f);
        QVERIFY(t.cards[0].seated);
        // The queen of hearts both leads the trick and is a trump, so its tip has two sentences.
        // It has no name to report, and therefore no glow.
        QCOMPARE(t.cards[0].tip->text, "Takes the trick so far. A trump.");
        QVERIFY(t.cards[0].glow.empty());
        // A name on the entry means the card was laid since the viewer's turn. That gives the card
        // its glow and a tip naming the player.
        QCOMPARE(t.cards[1].tip->text, "Wren did this since your turn");
        QVERIFY(!t.cards[1].glow.empty());
        QCOMPARE(t.cards[1].border_width, 0.0f);
        // The last argument switches the seat dots off for the whole trick.
        QVERIFY(!ring(entries, 4, std::nullopt, 60, false).cards[0].seated);
    }

    void trump_names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("spades") << "spades" << 0;
        QTest::newRow("hearts") << "hearts" << 1;
        QTest::newRow("diamonds") << "diamonds" << 2;
        QTest::newRow("clubs") << "clubs" << 3;
        // "none" is a value of its own, 255, and differs from unreadable text, 254. Names are
        // matched exactly, so a capital letter or an empty text gives 254 and not a suit or no
        // trump.
        QTest::newRow("none") << "none" << 255;
        QTest::newRow("capital") << "Hearts" << 254;
        QTest::newRow("empty") << "" << 254;
    }
    void trump_names() {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(static_cast<int>(Trump::code_of(Trump::named(text.toStdString()))), code);
    }

    void the_trump_sign() {
        const TrumpSign none = trump(Trump{}, 0xF4F1EA, std::nullopt, 80);
        QCOMPARE(none.caption, "No trump");
        QCOMPARE(none.glyph, QString::fromUtf8("\u2205"));
        QCOMPARE(none.glyph_colour, rgb(0x1D1B19));
        QVERIFY(!none.has_card());
        // The sizes follow from each other: the side is 0.7 × 80 = 56, the corner radius 0.18 × 56
        // = 10.08 and the glyph 0.7 × 56 = 39.2.
        QVERIFY(close(none.side, 56));
        QVERIFY(close(none.radius, 10.08f));
        QVERIFY(close(none.glyph_size, 39.2f));

        const TrumpSign hearts = trump(Trump{Suit::Hearts}, 0xF4F1EA, Card{Suit::Hearts, 5}, 80);
        QCOMPARE(hearts.caption, "Trump");
        // U+FE0E after the heart asks for the text form of the character. Without it a font may
        // draw a coloured emoji, which would ignore glyph_colour.
        QCOMPARE(hearts.glyph, QString::fromUtf8("\u2665\uFE0E"));
        QCOMPARE(hearts.glyph_colour, rgb(0xC0392B));
        // The turned-up card is drawn at half the width, 40 for 80.
        QCOMPARE(hearts.card_picture(), cards::face(Suit::Hearts, 5, 40));
        QCOMPARE(trump(Trump{Suit::Clubs}, 0, std::nullopt, 80).glyph_colour, rgb(0x1D1B19));
    }

    void seat_labels() {
        const SeatLabel plain = seat_label(1, "Bramble", QString("dealer"), false, 0xF4F1EA);
        QCOMPARE(plain.text, "Bramble (dealer)");
        QCOMPARE(plain.weight, 400);
        QCOMPARE(plain.colour, rgb(0xF4F1EA));
        QCOMPARE(plain.dot, morvane_kit::seat::mark(1, 12));
        QVERIFY(plain.shrinks && !plain.stacked && !plain.won);

        // On the seat's turn the label becomes bold and takes its own colour in place of the one
        // passed in. Without a note there are no brackets after the name.
        const SeatLabel turn = seat_label(1, "Bramble", std::nullopt, true, 0x10222E);
        QCOMPARE(turn.text, "Bramble");
        QCOMPARE(turn.weight, 700);
        QCOMPARE(turn.colour, rgb(0xF0A13A));

        const SeatLabel two = seat_label_stacked(0, "Wren", std::nullopt, false, 0xF4F1EA);
        QVERIFY(two.stacked);
        QCOMPARE(two.text, "Wren");
        // With no note the second line holds a non-breaking space instead of being empty, so the
        // line still has text to lay out.
        QCOMPARE(two.second, QString(QChar(0x00A0)));
        QCOMPARE(two.second_colour, rgb(0xF4F1EA, 0.8));
        QCOMPARE(seat_label_stacked(0, "Wren", QString("dealer"), false, 0).second, "dealer");

        const SeatLabel won = winner_label(3, "Sorrel", 0xF4F1EA);
        // A winner's label does not shrink, and its weight stays normal: the badge marks the win,
        // not bold type.
        QVERIFY(won.won && !won.shrinks);
        QCOMPARE(won.weight, 400);
        QCOMPARE(won_badge(), (Badge{"Won", rgb(0xF0A13A), rgb(0x1D1B19)}));
    }

    void cards_left_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("en none") << "en" << 0 << "0 cards left";
        QTest::newRow("en one") << "en" << 1 << "1 card left";
        QTest::newRow("en many") << "en" << 12 << "12 cards left";
        // French uses the singular for 0, where English uses the plural, so the form has to come
        // from the language's own plural rule and not from a test for 1.
        QTest::newRow("fr none") << "fr" << 0 << "0 carte restante";
        QTest::newRow("fr one") << "fr" << 1 << "1 carte restante";
        QTest::newRow("fr many") << "fr" << 2 << "2 cartes restantes";
        QTest::newRow("it one") << "it" << 1 << "1 carta rimasta";
    }
    void cards_left() {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, text);
        morvane_kit::text::set_language(language.toStdString());
        // The qualified name is needed because this test has the same name and would be found
        // first.
        QCOMPARE(cards::trick::cards_left(static_cast<std::size_t>(n)), text);
    }

    void the_dead_hand_follows_the_card_terms() {
        // Here the card terms follow the text language, since init has switched the Portuguese
        // terms off.
        QCOMPARE(dead_hand("Wren"), "Dead hand, played by Wren");
        // The Portuguese term in the English sentence.
        settings::TERMS_IN_PORTUGUESE = true;
        // Only the card term is replaced; the sentence around it stays in the text language.
        QCOMPARE(dead_hand("Wren"), "Morto, played by Wren");
    }

    void how_to_play_a_card() {
        // The text is looked up at each call, so the same function answers in Swedish once the
        // language has been changed below.
        QCOMPARE(confirm(), "Double-click a card to play it, click the lifted card to lower it");
        morvane_kit::text::set_language("sv");
        QCOMPARE(confirm(), QString::fromUtf8("Dubbelklicka på ett kort för att spela det, klicka på det lyfta kortet "
                                              "för att sänka det"));
    }
};

QTEST_MAIN(TestPieces)
#include "tst_pieces.moc"
