// The Last Card drawing without a window: the card width for the room, the hand's
// step, the seat row with its arrows and badges, the piles (draw outline, colour
// badge, owed note, swatches, ring, missed strip), the hand's lifts, dimming and
// carried sets, and what a past step on screen turns off.

#include <QtTest>

#include "fixture.h"

using namespace lastcard;
using namespace lastcard::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

namespace {

// Collects the moves that left the table, in the order sent. Comparing the result with a whole
// vector checks the count as well as the content, so a second move slipping out fails the test
// too.
std::vector<Json> played(const QSignalSpy& spy) {
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

// The row's ids from left to right. A test with a local variable called ids has to reach this
// helper as ::ids.
QStringList ids(const Board& b) {
    QStringList out;
    for (const auto& e : b.row) out << e.id;
    return out;
}

// The "playing" position with its state members replaced.
protocol::Position changed(const char* patch, const QString& name = "playing") {
    auto p = fixture::position(name);
    // A merge patch replaces arrays whole, merges objects member by member and removes a member
    // given as null, so {"seat": null} leaves a state without a seat. Only the state is patched:
    // the position's listed moves stay as the fixture has them.
    p.state.merge_patch(j(patch));
    return p;
}

// Needs a board with a hand, since the optional is read unchecked. The pointer goes into the
// board's own cards, so use it before the next drawing; it is null when no card has the id.
const HandCard* in_hand(const Board& b, std::uint32_t id) {
    for (const auto& c : b.hand->cards)
        if (c.card.id == id) return &c;
    return nullptr;
}

}  // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the test of the same
// name. Tests that need a table make their own, so lifts, settings and sent moves do not carry
// over from one test to another.
class LastCardBoardTest : public QObject {
    Q_OBJECT
private slots:
    // The rows expect 32 px off the width, held between 0 and 1200, and a card that is the smaller
    // of usable ÷ 11 and (height − 127) ÷ 5.4, held between 44 and 92.
    void card_width_follows_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("usable");
        QTest::addColumn<float>("card");
        // 388 ÷ 11 is 35.3 and 233 ÷ 5.4 is 43.1, both under the least width, so the card is
        // raised to 44.
        QTest::newRow("registration size") << 420.f << 360.f << 388.f << 44.f;
        // Both limits at once: 1968 px of room is cut to 1200, and 1200 ÷ 11 = 109.1 is lowered to
        // 92.
        QTest::newRow("large") << 2000.f << 1000.f << 1200.f << 92.f;
        // 20 − 32 would be negative; the usable width stops at 0 and the card still gets its least
        // width.
        QTest::newRow("narrower than the padding") << 20.f << 500.f << 0.f << 44.f;
        // 768 ÷ 11 = 69.8 is smaller than 573 ÷ 5.4 = 106.1.
        QTest::newRow("width decides") << 800.f << 700.f << 768.f << 768.f / 11;
        // 373 ÷ 5.4 = 69.1 is smaller than 1068 ÷ 11 = 97.1.
        QTest::newRow("height decides") << 1100.f << 500.f << 1068.f << 373.f / 5.4f;
    }
    void card_width_follows_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, usable);
        QFETCH(float, card);
        QCOMPARE(view::usable(width), usable);
        QVERIFY(qAbs(card_width(width, height) - card) < 0.01f);
        fixture::Table t;
        // The size is set before the position is shown, so that the board returned below is laid
        // out for it.
        t->fit(width, height);
        const Board& b = t.shown("playing");
        // The panel adds the 32 px back to the usable width: 1232 at most, and 32 even in a room
        // only 20 px wide.
        QCOMPARE(b.panel, usable + 32);
        QCOMPARE(*t->wide(), b.panel);
    }

    // With a 388 px row and 44 px cards, the step shares the 344 px left after one card among the
    // other cards, within 0.22 and 1.08 card widths.
    void hand_step_spreads_and_overlaps_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<float>("step");
        // A single card has no gaps to share the room among, so its step is 0 instead of a
        // division by zero.
        QTest::newRow("one card") << 1 << 0.f;
        QTest::newRow("two cards, at most 1.08 c") << 2 << 47.52f;
        QTest::newRow("thirty cards fill the row") << 30 << 344.f / 29;
        // 344 ÷ 59 is 5.8, raised to 9.68 so that a strip of each card stays visible. Such a hand
        // is 44 + 59 × 9.68 = 615 px wide, more than the row.
        QTest::newRow("sixty cards, at least 0.22 c") << 60 << 9.68f;
    }
    void hand_step_spreads_and_overlaps() {
        QFETCH(int, cards);
        QFETCH(float, step);
        QVERIFY(qAbs(hand_step(static_cast<std::size_t>(cards), 388, 44) - step) < 0.01f);
    }

    void the_hand_box_and_lifts() {
        fixture::Table t;
        t->fit(420, 360);
        t.shown("playing");
        t->lift(11);
        // board() returns the stored drawing, so the test draws again before it reads what the
        // lift changed.
        t->render();
        const Board& b = t->board();
        QVERIFY(b.hand);
        QCOMPARE(b.hand->caption, QString("Your hand: 7 cards"));
        // 77 px: a card of 1.5 × 44 = 66 px and 11 px of room above it for lifting.
        QCOMPARE(b.hand->height, 1.75f * 44);
        // Seven cards in 388 px: (388 − 44) ÷ 6.
        QVERIFY(qAbs(b.hand->step - 344.f / 6) > 1);  // lowered to 1.08 c
        QCOMPARE(b.hand->step, 1.08f * 44);
        // One whole card and six steps: 44 + 6 × 47.52 = 329.12 px, less than the 388 px row.
        QCOMPARE(b.hand->width, 44 + 6 * 1.08f * 44);
        const HandCard* lifted = in_hand(b, 11);
        // A lifted card sits at the top of the box, the others 11 px lower, so y falls as a card
        // rises.
        QCOMPARE(lifted->placed.y, 0.f);
        QVERIFY(lifted->ringed);
        QCOMPARE(in_hand(b, 12)->placed.y, 11.f);
        // Sorted by colour: orange first; the wild last.
        QCOMPARE(b.hand->cards.front().card.colour, std::optional(Colour::orange));
        QVERIFY(b.hand->cards.back().card.wild());
        t.set("sorting", "number");
        // Settings are read while drawing, so the new sorting shows only after this call.
        t->render();
        QCOMPARE(t->board().hand->cards.front().card.id, 14u);  // the 2
    }

    void open_cards_dim_the_rest_and_carry_their_sets() {
        fixture::Table t;
        t.shown("playing");
        // With a card lifted, open means able to join it, not merely playable alone.
        t->lift(11);
        t->render();
        const Board& b = t->board();
        // The skip and the lime 2 cannot go now: dimmed, not draggable.
        QCOMPARE(in_hand(b, 13)->opacity, 0.55f);
        QVERIFY(!in_hand(b, 13)->draggable);
        QVERIFY(!in_hand(b, 14)->pointing);
        // The teal 7 joins the lifted orange 7: its drag carries both, the joining card last.
        const HandCard* teal = in_hand(b, 12);
        QVERIFY(teal->draggable && teal->pointing);
        QCOMPARE(teal->opacity, 1.f);
        QCOMPARE(teal->carried.cards.size(), std::size_t(2));
        QCOMPARE(teal->carried.cards[0].picture.card->id, 11u);
        QCOMPARE(teal->carried.cards[1].picture.card->id, 12u);
        // The second card of a carried set is shifted by 0.28 of a card, so the set is 1.28 cards
        // wide and the card beneath keeps its edge in view.
        QCOMPARE(teal->carried.cards[1].x, 0.28f * b.card);
        QCOMPARE(teal->carried.width, b.card * 1.28f);
        // The draw two does not join the sevens: it travels alone.
        QCOMPARE(in_hand(b, 16)->carried.cards.size(), std::size_t(1));
    }

    // Dimming tells open cards from closed ones. When none is open it would grey the whole hand,
    // so the cards keep full opacity and only dragging is off.
    void nothing_open_dims_nothing() {
        fixture::Table t;
        const Board& b = t.shown("waiting");
        for (const auto& card : b.hand->cards) {
            QCOMPARE(card.opacity, 1.f);
            QVERIFY(!card.draggable);
        }
        QCOMPARE(b.hand->opacity, 1.f);
    }

    // This is the opacity of the hand as a whole, separate from the dimming of single cards. A
    // finished game alone does not make it faint, as the second position shows.
    void a_lost_hand_is_faint() {
        fixture::Table t;
        const Board& b = t.shown(changed(R"({"winner_seats": [1], "hands": [7, 0, 1]})", "waiting"));
        QCOMPARE(b.hand->opacity, 0.55f);
        const Board& won = t.shown("won");
        QCOMPARE(won.hand->opacity, 1.f);
    }

    // The seats follow the viewer's own in turn order, wrapping round: seat 2 of four sees 3, 0,
    // 1. Arrow ids count places in the row, not seats, and the last arrow is plain "order". The
    // length of hands sets the number of seats.
    void the_seat_row_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("four players, own seat 2")
            << R"({"seat": 2, "hands": [3, 4, 5, 6], "out": []})"
            << QStringList{"you-first", "order-0", "seat-3", "order-1", "seat-0", "order-2", "seat-1", "order", "you-last"};
        QTest::newRow("a watcher of three")
            << R"({"seat": null})"
            << QStringList{"order-0", "seat-0", "order-1", "seat-1", "order-2", "seat-2", "order"};
        // A negative seat must give the same row as a missing one, and not be turned into a huge
        // unsigned seat number.
        QTest::newRow("a negative seat watches") << R"({"seat": -1})"
                                                 << QStringList{"order-0", "seat-0", "order-1", "seat-1", "order-2",
                                                                "seat-2", "order"};
        // A viewer who is out loses both own tags, yet the row still starts with the seat after
        // theirs and leaves their own seat out.
        QTest::newRow("out: no own tags") << R"({"out": [true, false, false]})"
                                          << QStringList{"order-0", "seat-1", "order-1", "seat-2", "order"};
        QTest::newRow("no seats") << R"({"seat": null, "hands": []})" << QStringList{"order"};
    }
    void the_seat_row() {
        QFETCH(QString, patch);
        QFETCH(QStringList, ids);
        fixture::Table t;
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while the patch is parsed.
        QCOMPARE(::ids(t.shown(changed(patch.toUtf8().constData()))), ids);
    }

    void arrows_show_the_direction() {
        fixture::Table t;
        // One table shows both directions in turn, so the second pass also checks that arrows
        // already drawn are changed.
        for (const auto& [direction, text, tip] :
             {std::tuple{-1, "←", "Play goes the other way"}, std::tuple{1, "→", "Play goes forward"}}) {
            const auto patch = QString(R"({"direction": %1})").arg(direction).toStdString();
            for (const auto& e : t.shown(changed(patch.c_str())).row) {
                if (e.kind != RowEntry::Kind::Arrow) continue;
                QCOMPARE(e.text, QString::fromUtf8(text));
                QCOMPARE(e.tip->text, QString(tip));
            }
        }
    }

    void own_tags_mark_the_turn() {
        fixture::Table t;
        const Board& b = t.shown("playing");
        // The first entry is the viewer's own tag, because the viewer has a seat here and is not
        // out.
        QCOMPARE(b.row.front().text, QString("You"));
        QVERIFY(b.row.front().to_play);
        QVERIFY(!t.shown("waiting").row.front().to_play);
    }

    // The fan draws at most ten backs while the count stays exact. "Last card" needs exactly one
    // card: an empty hand has no badge unless the seat has won.
    void seats_show_fans_names_and_badges_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("backs");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<float>("opacity");
        QTest::newRow("fourteen cards, ten backs") << R"({"hands": [7, 14, 1]})" << 14 << 10 << "" << 1.f;
        QTest::newRow("one card") << R"({"hands": [7, 1, 1]})" << 1 << 1 << "Last card" << 1.f;
        QTest::newRow("none") << R"({"hands": [7, 0, 1]})" << 0 << 0 << "" << 1.f;
        QTest::newRow("a winner with none") << R"({"hands": [7, 0, 1], "winner_seats": [1]})" << 0 << 0 << "Won"
                                            << 1.f;
        QTest::newRow("resigned") << R"({"out": [false, true, false]})" << 4 << 4 << "Resigned" << 0.55f;
    }
    void seats_show_fans_names_and_badges() {
        QFETCH(QString, patch);
        QFETCH(int, count);
        QFETCH(int, backs);
        QFETCH(QString, badge);
        QFETCH(float, opacity);
        fixture::Table t;
        t->fit(420, 360);
        auto position = changed(patch.toUtf8().constData());
        const Board& b = t.shown(position);
        SeatLook look;
        for (const auto& e : b.row)
            if (e.seat && e.seat->seat == 1) look = *e.seat;
        QCOMPARE(look.count, std::size_t(count));
        QCOMPARE(look.backs, std::size_t(backs));
        // A seat without a badge compares as an empty string, which is how the data rows write it.
        QCOMPARE(look.badge.value_or(QString()), badge);
        QCOMPARE(look.opacity, opacity);
        QCOMPARE(look.name, QString("Bob"));
        QCOMPARE(look.back, 0.42f * 44);
        QCOMPARE(look.fan_height, 1.5f * 0.42f * 44);
        const float b_ = 0.42f * 44;
        // Each back after the first adds 0.3 of a back: ten give 18.48 + 9 × 5.544 = 68.4 px. An
        // empty fan keeps the width of one back, as backs − 1 would otherwise take some away.
        QCOMPARE(look.fan_width, backs == 0 ? b_ : b_ + 0.3f * b_ * float(backs - 1));
    }

    void the_seat_to_play_is_ringed_until_someone_wins() {
        fixture::Table t;
        const auto ringed = [](const Board& b, std::uint64_t seat) {
            for (const auto& e : b.row)
                if (e.seat && e.seat->seat == seat) return e.seat->to_play;
            // A seat that is not in the row counts as not ringed.
            return false;
        };
        QVERIFY(ringed(t.shown("waiting"), 1));
        QVERIFY(!ringed(t.shown("won"), 1));
    }

    void the_colour_badge_and_ring_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("fill");
        QTest::addColumn<bool>("quarters");
        QTest::newRow("lime") << "lime" << QString::fromUtf8("▲ lime") << 0x8dbb2fu << false;
        QTest::newRow("orange") << "orange" << QString::fromUtf8("● orange") << 0xe8822au << false;
        QTest::newRow("empty") << "" << "Any colour" << 0x1d2133u << true;
        // Colour names are matched with their case, so "Lime" is treated like no colour at all.
        QTest::newRow("unknown") << "Lime" << "Any colour" << 0x1d2133u << true;
    }
    void the_colour_badge_and_ring() {
        QFETCH(QString, colour);
        QFETCH(QString, text);
        QFETCH(uint, fill);
        QFETCH(bool, quarters);
        fixture::Table t;
        const auto patch = QString(R"({"colour": "%1"})").arg(colour).toStdString();
        const Piles& p = t.shown(changed(patch.c_str())).piles;
        QCOMPARE(p.badge_text, text);
        QCOMPARE(p.badge_fill, fill);
        // An absent ring fill stands for the ring in quarters, used when no single colour is in
        // force.
        QCOMPARE(!p.ring_fill.has_value(), quarters);
    }

    void the_piles() {
        fixture::Table t;
        t->fit(420, 360);
        const Piles& p = t.shown("playing").piles;
        QVERIFY(p.draw_offered);
        QVERIFY(p.draw_back);
        QCOMPARE(p.draw_caption, QString("40 to draw"));
        QCOMPARE(p.discard_caption, QString("9 played"));
        QCOMPARE(p.top.width, 1.2f * 44);
        QCOMPARE(p.top.card->id, 30u);
        QVERIFY(!p.top_tip);  // a number card
        QVERIFY(p.top_mark);  // three seats, the last move a play
        QCOMPARE(float(p.top_mark->size), 13.2f);
        // 0.2 × 52.8 = 10.56 px, so the 8 px minimum does not decide at this size.
        QCOMPARE(p.ring_pad, std::max(0.2f * 1.2f * 44, 8.0f));
        // The card's corner radius plus the pad, 6.336 + 10.56 = 16.896 px, which keeps the ring's
        // corners parallel to the card's.
        QCOMPARE(p.ring_radius, 0.12f * 1.2f * 44 + p.ring_pad);
        // Room for four swatches of 18.48 px and 24 px besides, 97.92 px in all. It is kept even
        // now, with no swatch on show.
        QCOMPARE(p.middle_width, 24 + 4 * 0.42f * 44);
        QVERIFY(!p.finish_offered);
        QVERIFY(!p.owed_pill);
        QVERIFY(p.swatches.empty());
    }

    void an_empty_draw_pile_still_draws() {
        fixture::Table t;
        const Piles& p = t.shown("pass").piles;
        QVERIFY(!p.draw_back);
        // Whether drawing is offered does not depend on a back being there to show: the empty pile
        // must still take the click.
        QVERIFY(p.draw_offered);
        QVERIFY(p.finish_offered);
        QVERIFY(!p.glow.empty());
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->clickDiscard();
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"pass"})")});
    }

    void the_draw_pile_draws_once() {
        fixture::Table t;
        t.shown("playing");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->clickDraw();
        // The first click already sent a move, so this one and the click on the discard pile send
        // nothing until another position is shown.
        t->clickDraw();
        t->clickDiscard();
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"draw"})")});
    }

    void the_discard_pile_keeps_a_drawn_card() {
        fixture::Table t;
        t.shown("drawn");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // The same click sends "pass" in the position of the empty draw pile: the move sent
        // depends on what the position lists.
        t->clickDiscard();
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"keep"})")});
    }

    void the_top_card_explains_itself_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::newRow("skip") << "skip" << "A skip";
        QTest::newRow("wild four") << "wild_four" << "A wild four";
    }
    void the_top_card_explains_itself() {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        fixture::Table t;
        // The patch merges into the top card, so members it does not name stay as they were.
        const auto patch = QString(R"({"top": {"id": 30, "kind": "%1"}})").arg(kind).toStdString();
        const Piles& p = t.shown(changed(patch.c_str())).piles;
        QVERIFY(p.top_tip);
        QVERIFY2(p.top_tip->text.startsWith(start), qPrintable(p.top_tip->text));
    }

    void owed_cards_are_told_until_someone_wins() {
        fixture::Table t;
        const Piles& p = t.shown(changed(R"({"owed": 2, "turn_seat": 1})")).piles;
        QCOMPARE(p.owed_pill, std::optional<QString>("+2"));
        QCOMPARE(p.owed_text, QString("Bob draws 2 or plays a draw two"));
        // The cards are still owed in this state; the winner alone takes the note away.
        QVERIFY(!t.shown(changed(R"({"owed": 2, "winner_seats": [1]})")).piles.owed_pill);
    }

    void a_lifted_wild_offers_its_colours() {
        fixture::Table t;
        t.shown("playing");
        t->lift(15);
        t->render();
        QStringList names;
        for (const auto& s : t->board().piles.swatches) names << s.name;
        // The strip shows the colours the listed moves allow for this wild, in colour order.
        QCOMPARE(names, (QStringList{"orange", "teal", "lime"}));
        // This refers into the stored board, so it is read before the next lift and drawing
        // replace the swatches.
        const Swatch& teal = t->board().piles.swatches[1];
        QCOMPARE(teal.fill, 0x1c9a8cu);
        QCOMPARE(teal.symbol, QString::fromUtf8("■"));
        QCOMPARE(teal.tip.text, QString("Name teal"));
        QCOMPARE(teal.size, 0.42f * t->board().card);
        // Another card joined: no strip.
        t->lift(11);
        t->render();
        QVERIFY(t->board().piles.swatches.empty());
    }

    void a_swatch_plays_the_wild_four_with_its_colour() {
        fixture::Table t;
        auto position = changed(R"({"hand": [{"id": 11, "colour": "orange", "kind": "number", "number": 7},
                                             {"id": 18, "kind": "wild_four"}]})");
        // The patched hand has a card the fixture's moves do not know, so the moves are replaced
        // as well. They name two colours, and the strip must show just those.
        position.moves = {j(R"({"type":"play","card":18,"colour":"teal"})"),
                          j(R"({"type":"play","card":18,"colour":"lime"})"), j(R"({"type":"draw"})")};
        t.shown(position);
        t->clickCard(18, 1);
        t->render();
        QStringList names;
        for (const auto& s : t->board().piles.swatches) names << s.name;
        QCOMPARE(names, (QStringList{"teal", "lime"}));
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // A refused colour must not use up the turn: lime still goes out after it. Teal is listed
        // too, but comes after a move has left and is dropped.
        t->nameColour("orange");  // not listed
        QVERIFY(spy.isEmpty());
        t->nameColour("lime");
        t->nameColour("teal");
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":18,"colour":"lime"})")});
    }

    void missed_cards_lie_beside_the_pile() {
        fixture::Table t;
        t->fit(420, 360);
        t.shown("playing");
        t->recent(fixture::steps());
        t->render();
        // Without this the next comparison could pass with nothing missed at all.
        QVERIFY(!t->missed_cards().empty());
        // The card on top is not repeated in the strip.
        QCOMPARE(t->board().piles.missed.size(), beneath(t->missed_cards(), 30).size());
        for (const auto& m : t->board().piles.missed) QVERIFY(m.placed.picture.card->id != 30u);
        // Covered by a newer card, the steps' cards show.
        t.shown(changed(R"({"top": {"id": 31, "colour": "orange", "kind": "number", "number": 5}})"));
        const Piles& p = t->board().piles;
        QCOMPARE(p.missed.size(), t->missed_cards().size());
        // Also guards the width below, where size() − 1 would wrap round to a huge number for an
        // empty strip.
        QVERIFY(!p.missed.empty());
        // Missed cards are 0.85 of a table card, 37.4 px, and each further one shows 0.42 of that,
        // 15.7 px.
        const float m = 0.85f * 44, s = 0.42f * m;
        QCOMPARE(p.missed_height, 1.8f * 44);
        QCOMPARE(p.missed_width, m + s * float(p.missed.size() - 1));
        // The card is centred in the strip's height: (79.2 − 56.1) ÷ 2 = 11.55 px from the top.
        QCOMPARE(p.missed.front().placed.y, (1.8f * 44 - 1.5f * m) / 2);
        QVERIFY(p.missed.front().mark);
        QVERIFY(p.missed.front().tip.text.contains("Bob") || p.missed.front().tip.text.contains("Cyd"));
    }

    void a_past_step_turns_input_off() {
        fixture::Table t;
        // Live, this position offers both the draw pile and the discard pile, so their being off
        // below is due to the replay.
        t.shown("pass");
        t->recent(fixture::steps());
        QVERIFY(t->replay(fixture::steps().front()));
        t->render();
        const Board& b = t->board();
        QVERIFY(!b.piles.draw_offered);
        QVERIFY(!b.piles.finish_offered);
        QVERIFY(b.piles.missed.empty());
        for (const auto& card : b.hand->cards) QVERIFY(!card.draggable);
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // The clicks are tried as well as the drawn flags, since input must be refused even if it
        // reaches the table.
        t->clickDraw();
        t->clickDiscard();
        QVERIFY(spy.isEmpty());
    }

    void the_design_and_theme_colour_the_table() {
        fixture::Table t;
        // Both settings are made before the position is shown, because a drawing reads them. The
        // checks then follow the design into the board, the table, the pile's picture and the
        // hand's pictures, which each hold their own palette.
        t.set("board", "onyx");
        t.set_app("board_theme", "walnut");
        const Board& b = t.shown("playing");
        QCOMPARE(b.palette, design::ONYX);
        QCOMPARE(t->palette(), design::ONYX);
        QCOMPARE(b.piles.top.palette, design::ONYX);
        QCOMPARE(b.hand->cards.front().placed.picture.palette, design::ONYX);
        QCOMPARE(b.surface, 0x6b4a2fu);
        QCOMPARE(b.edge, 0x120a05u);
    }

    void no_view_draws_nothing() {
        fixture::Table t;
        // Drawing before any position has come must work and leave an empty board and an empty
        // card list.
        t->render();
        QVERIFY(!t->board().shown);
        QVERIFY(!t->board().hand);
        QCOMPARE(t->hand_cards()->count(), 0);
        // A watcher has no hand.
        QVERIFY(!t.shown("onlooker").hand);
    }

    void hand_rows_keep_their_keys_when_a_card_lifts() {
        fixture::Table t;
        t.shown("playing");
        // A copy, not a reference: the model's items may change with the next drawing, and the
        // comparison needs the old ones.
        const auto before = t->hand_cards()->items();
        t->lift(11);
        t->render();
        const auto& after = t->hand_cards()->items();
        // The sizes are compared first, since a mismatch ends the test before the loop could read
        // past the end of before.
        QCOMPARE(after.size(), before.size());
        // The same key in the same place means that a lift changes a row instead of replacing or
        // moving it.
        for (std::size_t i = 0; i < after.size(); ++i) QCOMPARE(after[i].key, before[i].key);
    }
};

// Supplies main and runs the slots. The moc output is included after it because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(LastCardBoardTest)
#include "tst_lastcard_board.moc"
