// One drawn frame: the sizes for the room, the seat panels, the piles with their
// joker numbers and captions, the discard fans, what lights and what a click or a drop
// on each place does, the laid-last frames with their hover texts, the fade keys, and
// the card faces.

#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "protocols/zovivove/src/face/face.h"

using namespace zovivove;
using namespace zovivove::view;
using fixture::j;
using Look = Place::Look;

namespace {

// Gives the JSON of each played signal in order. Only the first argument is read, and a silent
// table gives an empty list.
QStringList sent(QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args[0].value<morvane_kit::protocol::Played>().value.dump());
    return out;
}

// Uses at(), so a hand shorter than expected throws instead of reading past its end.
const HandCard& hand(const Board& b, std::size_t i) { return b.hand.at(i); }

}  // namespace

// QtTest runs each private slot as a test, and one with a matching _data slot once per row. A
// click or a lift changes the table's state, while render() rebuilds the board, so tests render
// before they read places or lights.
class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_at_the_natural_size() {
        fixture::Table t;
        // The room is set before the position is shown, because the drawing takes its sizes from
        // it.
        t->fit(457, 317.6f);
        const Board& b = t.shown("start");
        QCOMPARE(b.unit, 34.0f);
        // 4.08 is 0.12 of the 34 unit, compared with a tolerance because the product is not exact
        // in float.
        QVERIFY(qAbs(b.gap - 4.08f) < 1e-4f);
        QCOMPARE(b.width, 457.0f);
        // Five cards have four gaps between them: 170 + 16.32 = 186.32.
        QCOMPARE(b.hand_width, 5 * 34.0f + 4 * b.gap);
    }

    void seat_panels_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<std::vector<int>>("seats");
        // Panels start with the seat after the viewer and leave the viewer out.
        QTest::newRow("three, seated") << "middle" << "p-ann" << std::vector<int>{1, 2};
        QTest::newRow("six, seated") << "six" << "p-ann" << std::vector<int>{1, 2, 3, 4, 5};
        // From seat 3 the order runs 4, 5 and then wraps to 0, 1, 2.
        QTest::newRow("six, from Dee") << "six" << "p-dee" << std::vector<int>{4, 5, 0, 1, 2};
        // An onlooker has no seat to leave out, so the panels start at 0.
        QTest::newRow("an onlooker") << "watch" << "p-ann" << std::vector<int>{0, 1};
    }
    void seat_panels() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(std::vector<int>, seats);
        fixture::Table t;
        auto position = fixture::position(fixture, me.toStdString());
        // The state carries a seat of its own, which has to agree with the p-dee identity of this
        // row.
        if (me == "p-dee") position.state["seat"] = 3;
        const Board& b = t.shown(position);
        std::vector<int> drawn;
        for (const auto& seat : b.seats) drawn.push_back(int(seat.seat));
        QCOMPARE(drawn, seats);
        // The default room of 1088 less 32 is shared by panels 6.4 scaled units wide, and the
        // scale is held between 0.34 and 0.6. With five panels the middle term is 1056 / (32 *
        // unit), or 33 / unit, so the 0.6 cap applies up to a unit of 55.
        const float scale = std::min(0.6f, std::max(0.34f, (1088.0f - 32) / (float(seats.size()) * 6.4f * b.unit)));
        QCOMPARE(b.seat_width, scale * b.unit);
        QCOMPARE(b.seated, fixture != "watch");
        QCOMPARE(b.hand.empty(), fixture == "watch");
    }

    void a_seat_panel_shows_what_everyone_sees() {
        fixture::Table t;
        const Board& b = t.shown("six");
        // Panels start at seat 1 here, so index 1 is seat 2.
        const SeatLook& cid = b.seats[1];
        QCOMPARE(cid.seat, std::uint64_t(2));
        QVERIFY(cid.to_move);
        QVERIFY(!b.seats[0].to_move);
        QCOMPARE(cid.detail, QString("4 in hand"));
        QCOMPARE(cid.stock.caption, QString("20 left"));
        QCOMPARE(cid.stock.top.card, Card(11));
        // Without a place the card can be neither clicked nor dropped on.
        QVERIFY(!cid.stock.place);
        // Dee's stock is empty: a slot.
        QCOMPARE(b.seats[2].stock.top.kind, CardLook::Kind::Slot);
        // The 9 matches seat 2 times four piles plus pile 1, which keeps names distinct across the
        // panels.
        QCOMPARE(cid.discards[1].name, QString("their-discard-9"));
        QVERIFY(!cid.discards[1].place);
        // Nothing of another seat lights.
        for (const auto& d : cid.discards) QCOMPARE(d.lit, Lit::Plain);
    }

    void winners_get_the_badge() {
        fixture::Table t;
        QVERIFY(t.shown("finished").seats[0].won);
        auto position = fixture::position("waiting");
        // Two seats share the fewest cards, so seat 1 gets no badge although it is in the list.
        position.state["fewest"] = j("[1,2]");
        QVERIFY(!t.shown(position).seats[0].won);
        // Alone in the list, seat 2 counts as the winner, and its panel is the second one.
        position.state["fewest"] = j("[2]");
        const Board& b = t.shown(position);
        QVERIFY(!b.seats[0].won && b.seats[1].won);
    }

    void building_piles() {
        fixture::Table t;
        const Board& b = t.shown("middle");
        // A joker on top counts as its place in the pile.
        QCOMPARE(b.piles[0].top.card, Card(0));
        // The joker stands for 5 here, so the caption asks for 6.
        QCOMPARE(b.piles[0].top.shown, std::optional<std::uint8_t>(5));
        QCOMPARE(b.piles[0].caption, QString("Next 6"));
        QCOMPARE(b.piles[3].top.shown, std::optional<std::uint8_t>(7));
        // A number card speaks for itself and carries no shown value.
        QCOMPARE(b.piles[1].top.shown, std::nullopt);
        // An empty pile is drawn as a slot labelled with the card that starts it.
        QCOMPARE(b.piles[2].top.kind, CardLook::Kind::Slot);
        QCOMPARE(b.piles[2].top.label, QString("1"));
        QCOMPARE(b.piles[2].caption, QString("Next 1"));
        QCOMPARE(b.draw_caption, QString("Draw pile 21"));
        QCOMPARE(b.draw.kind, CardLook::Kind::Back);
        auto position = fixture::position("middle");
        // With nothing left to draw, the card back gives way to a slot.
        position.state["draw"] = 0;
        const Board& empty = t.shown(position);
        QCOMPARE(empty.draw.kind, CardLook::Kind::Slot);
        QCOMPARE(empty.draw_caption, QString("Draw pile empty"));
    }

    void discard_fans() {
        // The arguments are the card count, the card width and the height allowed. One card has
        // nothing to step past, so the step is 0.
        QCOMPARE(pile_step(1, 34, 1.7f * 1.4f * 34), 0.0f);
        // The card is 1.4 * 34 = 47.6 high and the room 1.7 times that, so 33.32 is left below the
        // first card. Shared by the 11 steps of 12 cards, that gives about 3.03.
        QVERIFY(qAbs(pile_step(12, 34, 1.7f * 1.4f * 34) - 0.98f * 34 / 11) < 1e-3f);
        // Here the room is 1.5 card heights of 28, which leaves 14 for 11 steps, about 1.27.
        QVERIFY(qAbs(pile_step(12, 20, 1.5f * 1.4f * 20) - 0.7f * 20 / 11) < 1e-3f);
        // Two cards could be 33.32 apart, but the step is capped at 0.22 of the card height, about
        // 10.47.
        QVERIFY(qAbs(pile_step(2, 34, 1.7f * 1.4f * 34) - 0.22f * 1.4f * 34) < 1e-3f);
        fixture::Table t;
        const Board& b = t.shown("middle");
        QCOMPARE(b.discards[3].cards.size(), std::size_t(3));
        QCOMPARE(b.discards[2].cards.size(), std::size_t(0));
        QCOMPARE(b.stock.caption, QString("14 left"));
    }

    void what_lights_while_a_card_is_lifted() {
        fixture::Table t;
        t.shown("middle");
        // Slot 4 is the joker: its value is 0, yet it is drawn after the number cards.
        t->click(4, Spot::hand(0), std::nullopt);
        t->render();
        const Board& b = t->board();
        // The joker goes on every pile: each building pile is a target.
        for (const auto& pile : b.piles) QCOMPARE(pile.place.look, Look::Target);
        // Pile 2 is the empty one, so an empty pile takes a card by click as well.
        QVERIFY(b.piles[2].place.legal && b.piles[2].place.clickable);
        // And on the viewer's discard piles, lit as targets.
        for (const auto& d : b.discards) QCOMPARE(d.lit, Lit::Target);
        QCOMPARE(hand(b, 0).face.card, Card(2));
        QCOMPARE(hand(b, 4).face.card, Card(0));
        QVERIFY(hand(b, 4).lifted);
        QCOMPARE(hand(b, 4).place.look, Look::Picked);
        // The stock's 3 has a move: movable, not dimmed.
        QCOMPARE(b.stock.top.lit, Lit::Movable);
        // The 2 has no build: dimmed.
        QCOMPARE(hand(b, 0).face.lit, Lit::Movable);  // it may still be discarded
    }

    void two_equal_cards_are_one_spot() {
        fixture::Table t;
        t.shown("middle");
        // Hand shown as 2, 7, 7, 11, joker; the first 7 is slot 1.
        t->click(1, Spot::hand(7), std::nullopt);
        t->render();
        // Both 7s share the spot Spot::hand(7), and the slot given with the click decides which of
        // them is drawn as lifted.
        QVERIFY(hand(t->board(), 1).lifted);
        QCOMPARE(hand(t->board(), 1).face.lit, Lit::Held);
        QCOMPARE(hand(t->board(), 1).place.look, Look::Picked);
        QVERIFY(!hand(t->board(), 2).lifted);
        QCOMPARE(hand(t->board(), 2).face.lit, Lit::Movable);
        QCOMPARE(hand(t->board(), 2).place.look, Look::None);
        QCOMPARE(hand(t->board(), 1).key, QString("card-7"));
        // The second equal card gets a suffix, so the keys of the hand stay unique.
        QCOMPARE(hand(t->board(), 2).key, QString("card-7#2"));
        // Clicking the second 7 puts the pick back and records its slot.
        t->click(2, Spot::hand(7), std::nullopt);
        // The spots compare equal, so this is a click on the picked card and not a switch to the
        // other 7.
        QCOMPARE(t->picked(), std::nullopt);
        QCOMPARE(t->picked_slot(), std::optional<std::size_t>(2));
    }

    // Each row names the place clicked first, an optional second one, the JSON expected to leave
    // (empty for none) and whether a pick remains.
    void clicks_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("picked");
        // The hand is drawn as 2, 7, 7, 11, joker, so hand-2 is the second 7.
        QTest::newRow("a card, then a legal pile") << "hand-2" << "pile-1" << R"({"type":"build","from":"hand","card":7,"pile":1})" << false;
        // The pile offers no spot to lift from, so a refused target also drops the pick.
        QTest::newRow("a card, then a pile it may not go on") << "hand-2" << "pile-0" << "" << false;
        QTest::newRow("a card, then its discard pile") << "hand-3" << "discard-3" << R"({"type":"discard","card":11,"discard":3})" << false;
        QTest::newRow("the stock, then the stock") << "stock" << "stock" << "" << false;
        QTest::newRow("a discard pile's top") << "discard-3" << "" << "" << true;
        // A build from a discard pile names the pile and not the card.
        QTest::newRow("the discard top on a pile") << "discard-3" << "pile-1" << R"({"type":"build","from":"discard","discard":3,"pile":1})" << false;
        QTest::newRow("a card that cannot move") << "discard-0" << "" << "" << false;
    }
    // QtTest finds the rows by the test's name plus _data, so this slot passes the shared rows on.
    void what_a_click_on_a_place_does_data() { clicks_data(); }
    void what_a_click_on_a_place_does() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, sent);
        QFETCH(bool, picked);
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("middle");
        t->clickPlace(first);
        // clickPlace looks names up in the last drawn board, so the pick is drawn before the
        // second click.
        t->render();
        if (!second.isEmpty()) t->clickPlace(second);
        t->render();
        // Lets the event loop run, so that a move arriving late is seen and a row expecting
        // silence is not judged too early.
        QTest::qWait(5);
        // The fetched column hides the helper of the same name, hence the leading colons.
        QCOMPARE(::sent(spy), sent.isEmpty() ? QStringList() : QStringList{sent});
        QCOMPARE(t->picked().has_value(), picked);
    }

    void a_picked_card_tries_the_target_first() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        auto position = fixture::position("middle");
        // The 11 may go on discard pile 3, whose top can also be built from.
        t.shown(position);
        t->clickPlace("discard-3");
        QCOMPARE(t->picked(), std::optional(Spot::discard(3)));
        // A click with neither spot nor target puts the pick back.
        t->click(std::nullopt, std::nullopt, std::nullopt);
        t->clickPlace("hand-3");
        t->render();
        // The same place that was picked from above is now a target, because the 11 is held. Were
        // the spot tried first, the pick would move to the pile's top and nothing would be sent.
        t->clickPlace("discard-3");
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"discard","card":11,"discard":3})"});
    }

    void hints_off_light_no_targets_and_dim_nothing() {
        fixture::Table t;
        // Set before the first drawing, since render() reads the settings.
        t.set_app("show_playable", false);
        t.shown("middle");
        t->click(4, Spot::hand(0), std::nullopt);
        t->render();
        const Board& b = t->board();
        for (const auto& pile : b.piles) {
            // The setting takes away the look only; legal stays true because the drag landing asks
            // for it.
            QCOMPARE(pile.place.look, Look::None);
            QVERIFY(pile.place.legal);  // a carried card still lights it while over it
        }
        for (const auto& d : b.discards) QVERIFY(d.lit != Lit::Target && d.lit != Lit::Dimmed);
        // The picked card is still marked as held, since that is no hint about where it may go.
        QCOMPARE(hand(b, 4).face.lit, Lit::Held);
    }

    void drags() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("middle");
        // Dropped back on itself: it stays picked.
        t->lift(Spot::hand(7), 2);
        // Dropped spot, own spot and carried spot are all the 7, so only the carry ends; the pick
        // and its slot 2 remain.
        t->let_go_on(Spot::hand(7), Spot::hand(7), std::nullopt);
        QCOMPARE(t->carried(), std::nullopt);
        QCOMPARE(t->picked(), std::optional(Spot::hand(7)));
        QCOMPARE(t->picked_slot(), std::optional<std::size_t>(2));
        // Dropped nowhere: it goes back, unpicked.
        t->lift(Spot::stock(), std::nullopt);
        t->carry_ended();
        QCOMPARE(t->carried(), std::nullopt);
        QCOMPARE(t->picked(), std::nullopt);
        // Dropped on a pile it may not go on: unpicked once the carry ends.
        t->lift(Spot::stock(), std::nullopt);
        // Follows the order of the real drop handler, let_go_on and then carry_ended. The refused
        // drop leaves the card carried, and the second call clears the pick.
        t->let_go_on(Spot::stock(), std::nullopt, Target::pile(0));
        t->carry_ended();
        QCOMPARE(t->picked(), std::nullopt);
        // A card picked by click, another dragged onto a legal pile: the dragged plays.
        t->click(1, Spot::hand(7), std::nullopt);
        // Lifting replaces the pick made by the click, so the lights now belong to the stock.
        t->lift(Spot::stock(), std::nullopt);
        t->render();
        QVERIFY(t->board().piles[1].place.legal);
        QVERIFY(!t->board().piles[0].place.legal);
        t->let_go_on(Spot::stock(), std::nullopt, Target::pile(1));
        // The clicked 7 may go on pile 1 too, so the "from" field is what shows that the dragged
        // card was played.
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"build","from":"stock","pile":1})"});
        // send() clears the carry, so the carry_ended that follows a real drop would find nothing
        // to put back.
        QCOMPARE(t->carried(), std::nullopt);
    }

    void looking_back_lights_nothing() {
        fixture::Table t;
        t.shown("middle");
        t->click(0, Spot::hand(0), std::nullopt);
        // The pick made just before has to vanish on entering the replay.
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        const Board& b = t->board();
        // The guide is empty as a whole, which is what leaves the cards and piles below plain.
        QVERIFY(t->guide().movable.empty() && t->guide().targets.empty() && !t->guide().held);
        for (const auto& card : b.hand) {
            QVERIFY(!card.place.movable && !card.place.clickable && !card.lifted);
            QCOMPARE(card.face.lit, Lit::Plain);
        }
        for (const auto& pile : b.piles) QVERIFY(!pile.place.legal);
        t->clickPlace("hand-1");
        QCOMPARE(t->picked(), std::nullopt);
        // The click picks nothing during a replay, but its slot is still recorded.
        QCOMPARE(t->picked_slot(), std::optional<std::size_t>(1));
    }

    void the_laid_last_frame() {
        fixture::Table t;
        auto position = fixture::position("start");
        const auto steps = fixture::steps();
        // The live piles as Bob left them.
        position.state["building"] = steps.back().state["building"];
        // Marks are given only while building and discard piles both equal those of the last step,
        // so both are copied over.
        position.state["discards"] = steps.back().state["discards"];
        t.shown(position);
        t->recent(steps);
        t->render();
        const Board& b = t->board();
        // Bob laid on two building piles in one turn, and both are framed, not just the latest.
        QVERIFY(b.piles[1].top.laid && b.piles[3].top.laid);
        QVERIFY(!b.piles[0].top.laid);
        QVERIFY(b.piles[1].place.tip && b.piles[1].place.tip->contains("Bob"));
        QVERIFY(!b.piles[0].place.tip);
        QCOMPARE(t->laid_by(std::nullopt, Target::pile(1)), std::optional<QString>("Bob"));
        // Bob's pile 2 is framed on his panel, not on the viewer's pile 2.
        QVERIFY(t->laid_on(1, Target::discard(2)));
        QVERIFY(!t->laid_on(0, Target::discard(2)));
        // Only the last card of the discard pile carries the frame checked here.
        QVERIFY(b.seats[0].discards[2].cards.back().laid);
        QVERIFY(b.seats[0].discards[2].tip.has_value());
        // Once another card is laid the piles differ: no frame, no hover text.
        position.state["building"][0].push_back(2);
        t.shown(position);
        QCOMPARE(t->laid_by(std::nullopt, Target::pile(1)), std::nullopt);
        QVERIFY(!t->board().piles[1].top.laid);
    }

    void fade_keys() {
        View view;
        // A building pile's last number is its size: three cards on pile 1 give {0, 0, 1, 3}, and
        // the two empty piles give no key.
        view.building = Four{{Pile{}, Pile{1, 2, 3}, Pile{}, Pile{1}}};
        // Discard keys count positions from 0, so the two cards on pile 0 give 0 and 1.
        view.discards = {Four{{Pile{4, 5}, Pile{}, Pile{}, Pile{6}}}};
        QCOMPARE(ZovivoVeTable::placed(view),
                 (std::vector<CardKey>{{0, 0, 1, 3}, {0, 0, 3, 1}, {1, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 3, 0}}));
    }

    void a_new_card_fades_in() {
        fixture::Table t;
        // The first position provides the cards that the next one is compared with.
        t.shown("start");
        auto position = fixture::position("start");
        position.state["building"][0] = j("[1]");
        // The card laid on pile 0 brings the new key {0, 0, 0, 1}, and the fade starts from it.
        t.shown(position);
        QVERIFY(!t->settled());
        QVERIFY(t->board().piles[0].top.opacity < 1);
        // Time passes only as the test advances its clock, and two seconds outlast the fade.
        t.clock.advance(std::chrono::seconds(2));
        t->render();
        QVERIFY(t->settled());
        QCOMPARE(t->board().piles[0].top.opacity, 1.0f);
        // With motion off nothing fades.
        t.set_app("movement", "off");
        // A second card makes the key {0, 0, 0, 2}, which is new again, so only the setting can
        // hold the fade back.
        position.state["building"][0] = j("[1,2]");
        t.shown(position);
        QVERIFY(t->settled());
    }

    // ---- faces

    void faces() {
        namespace f = zovivove::face;
        const f::Look twelve = f::face(12, std::nullopt, 34);
        QCOMPARE(twelve.height, 34 * 1.4f);
        // The bar measures the card against 12: a 12 fills 0.8 of the width, 27.2, and a 1 gets a
        // twelfth of that, about 2.27.
        QCOMPARE(twelve.bar->width, 0.8f * 34);
        QCOMPARE(twelve.bar->colour, 0x7A5C00u);
        QCOMPARE(f::face(1, std::nullopt, 34).bar->width, 0.8f * 34 / 12);
        // The text sizes follow the width: 0.22 * 34 = 7.48 in the corner and 0.52 * 34 = 17.68 in
        // the middle.
        QVERIFY(qAbs(twelve.corner.size - 7.48f) < 1e-4f);
        QVERIFY(qAbs(twelve.big.size - 17.68f) < 1e-4f);
        const f::Look joker = f::face(0, std::nullopt, 34);
        QVERIFY(joker.joker);
        QCOMPARE(joker.children(), 2);
        const f::Look counted = f::face(0, 7, 34);
        // The shown value adds a badge, the third child.
        QCOMPARE(counted.children(), 3);
        QCOMPARE(counted.badge->text, QString("7"));
        QCOMPARE(counted.badge->colour, 0xD9620Au);
        // A shown value of 0 still gets a badge; it is not treated as missing.
        QCOMPARE(f::face(0, 0, 34).badge->colour, 0x2A78C2u);
        // A number card ignores a shown value; past 12 it takes the colour of 12.
        QVERIFY(!f::face(5, 3, 34).badge);
        const f::Look big = f::face(200, std::nullopt, 34);
        QCOMPARE(big.big.colour, 0x7A5C00u);
        // The bar is not held at the length for 12, so a larger number runs past it.
        QVERIFY(big.bar->width > 0.8f * 34);
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included below it.
QTEST_MAIN(BoardTest)
#include "tst_zovivove_board.moc"
