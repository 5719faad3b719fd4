// The table's hands on the fake clock: where a run lies when let go, what a click or a
// double click plays, drops that become moves and drops that glide back, the glides
// from one view to the next (drawn cards, turned cards, a finish one card after
// another), and the one-second limit on an unanswered drop.

#include <QtTest>

#include <chrono>

#include "fixture.h"

using namespace klondike;
using namespace klondike::view;
using namespace std::chrono_literals;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// The text of every recorded signal's first argument, in the order sent. Comparing dumped text
// checks the key order of a move as well as its values, and an empty list means that nothing left
// the table.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Replaces top-level members of a fixture's state whole, without merging inside them:
// {"foundations":{"spades":2}} drops the other suits' counts, and a "tableau" has to list its
// seven columns again. Members that are not named keep the fixture's value. Given a full state's
// dump, it lays that state over the fixture's.
Position edited(const char* name, const char* members) {
    Position position = fixture::position(name);
    const Json changes = fixture::j(members);
    for (const auto& [key, value] : changes.items()) position.state[key] = value;
    return position;
}

// Null when the card has no glide, so the tests check the result before they read it.
const cards::motion::Flight* flight_of(const Motion& motion, Card card) {
    for (const auto& flight : motion.flights())
        if (flight.card == card) return &flight;
    return nullptr;
}

// The open card of column 4 in the "middle" fixture, under handle 300. Both column 2 and column 3
// take it, so a click cannot decide between them while a drop can.
const Card SEVEN_CLUBS{Suit::Clubs, 7};

}  // namespace

// Qt Test runs the private slots as cases and feeds a slot from the one named like it with _data.
// Cases that need a table build their own, so no clock time, held run or glide carries over from
// one to the next.
class TestInput : public QObject {
    Q_OBJECT
private slots:
    // The first card's expected spot is pointer minus origin minus grab. In "plain" that is 500 -
    // 40 - 10 = 450 across and 400 - 60 - 20 = 320 down. The last row gives 30 - 40 - 5 = -15 and
    // 30 - 60 - 5 = -35: spots outside the area are kept as they are, not clamped.
    void release_spots_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QPointF>("first");
        QTest::newRow("plain") << QPointF(500, 400) << QPointF(40, 60) << QPointF(10, 20) << QPointF(450, 320);
        QTest::newRow("no offsets") << QPointF(120, 80) << QPointF(0, 0) << QPointF(0, 0) << QPointF(120, 80);
        QTest::newRow("left of the area") << QPointF(30, 30) << QPointF(40, 60) << QPointF(5, 5)
                                          << QPointF(-15, -35);
    }
    void release_spots() {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, origin);
        QFETCH(QPointF, grab);
        QFETCH(QPointF, first);
        // The closing 30 is the distance from card to card that the loop below expects; 90 and 0
        // must not show up in the spots. In "plain" the three cards lie at y 320, 350 and 380.
        const DragRun run{{{Suit::Diamonds, 10}, {Suit::Spades, 9}, {Suit::Diamonds, 8}}, Pile::tableau(3), 90, 0, 30};
        const auto spots = view::release_spots(run, {float(pointer.x()), float(pointer.y())},
                                               {float(origin.x()), float(origin.y())}, {float(grab.x()), float(grab.y())});
        QCOMPARE(spots.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(spots[i].first, run.cards[i]);
            QCOMPARE(spots[i].second, (Spot{float(first.x()), float(first.y()) + 30 * float(i), true}));
        }
    }

    // Handles count in hundreds by column, then by open card: 200 is the ten that heads column 3's
    // run and 201 the nine below it. 800 lies on a foundation and 900 on the waste. An empty text
    // in the last column means that the click must send nothing.
    void clicks_play_the_single_destination_data() {
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("sent");
        QTest::newRow("one place") << 400 << 1 << R"({"type":"move","from":"tableau-5","to":"foundation-spades","count":1})";
        QTest::newRow("one place, double") << 400 << 2 << R"({"type":"move","from":"tableau-5","to":"foundation-spades","count":1})";
        QTest::newRow("a run of three") << 200 << 1 << R"({"type":"move","from":"tableau-3","to":"tableau-1","count":3})";
        QTest::newRow("two of that run") << 201 << 1 << "";
        QTest::newRow("two columns") << 300 << 1 << "";
        // A second tap does not break a tie between two columns. It settles the choice when one of
        // the places is a foundation, as the waste rows below show.
        QTest::newRow("two columns, double") << 300 << 2 << "";
        QTest::newRow("column or foundation") << 900 << 1 << "";
        QTest::newRow("column or foundation, double") << 900 << 2 << R"({"type":"move","from":"waste","to":"foundation-hearts","count":1})";
        QTest::newRow("nowhere to go") << 2 << 2 << "";
        QTest::newRow("a foundation card") << 800 << 1 << "";
        QTest::newRow("no such handle") << 77 << 1 << "";
    }
    void clicks_play_the_single_destination() {
        QFETCH(int, handle);
        QFETCH(int, taps);
        QFETCH(QString, sent);
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        t.shown("middle");
        t->click(handle, taps);
        // The fetched column hides the helper of the same name, hence the leading colons. An empty
        // expectation becomes an empty list, because a list holding one empty text would not equal
        // "nothing sent".
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
    }

    // Follows one drop through its whole life: sent, waiting where it fell, answered by a new
    // view, gliding from the drop to its place, settled.
    void a_legal_drop_sends_once_and_glides_from_where_it_fell() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        t.shown("middle");
        t->setOrigin(40, 60);
        // A copy, because the board is drawn anew later in the case and the seven leaves its
        // column there, while the run is still needed for the second drop.
        const DragRun run = *t->board().handle(300)->run;
        t->lift(run, {10, 20});
        t->point({500, 400});
        t->drop_run(run, Pile::tableau(2));
        QCOMPARE(sent(played), QStringList{R"({"type":"move","from":"tableau-4","to":"tableau-2","count":1})"});
        QVERIFY(!t->held());
        QVERIFY(t->dropped());
        // 500 - 40 - 10 = 450 and 400 - 60 - 20 = 320: the card keeps the point at which it was
        // grabbed and is placed relative to the card area, not the window.
        QCOMPARE(t->dropped()->spots, (std::vector<Placement>{{SEVEN_CLUBS, Spot{450, 320, true}}}));
        // Until the answer the card lies where it was let go.
        t->render();
        // A waiting drop counts as animating although no time has passed. The card is drawn among
        // the flying ones and is missing from the board's resting cards, so it is never seen
        // twice.
        QVERIFY(t->animating());
        QCOMPARE(t->board().flying.front().second, (cards::motion::Shown{450, 320, 1, true}));
        QVERIFY(!t->board().find("card-clubs-7"));
        // A second drop sends nothing.
        t->drop_run(run, Pile::tableau(3));
        QCOMPARE(played.count(), 1);
        // The answer: the seven lies on the eight of hearts; it glides from the drop.
        t.clock.advance(100ms);
        QVERIFY(t->show(edited("middle", R"({"tableau":[
            {"hidden":0,"cards":[{"suit":"spades","rank":13},{"suit":"hearts","rank":12},{"suit":"clubs","rank":11}]},
            {"hidden":1,"cards":[{"suit":"hearts","rank":8},{"suit":"clubs","rank":7}]},
            {"hidden":2,"cards":[{"suit":"diamonds","rank":10},{"suit":"spades","rank":9},{"suit":"diamonds","rank":8}]},
            {"hidden":2,"cards":[{"suit":"hearts","rank":6}]},
            {"hidden":4,"cards":[{"suit":"spades","rank":3}]},
            {"hidden":5,"cards":[{"suit":"diamonds","rank":12}]},{"hidden":0}]})")));
        QVERIFY(!t->dropped());
        const auto* seven = flight_of(t->motion(), SEVEN_CLUBS);
        QVERIFY(seven);
        QCOMPARE(seven->from, (Spot{450, 320, true}));
        const auto rest = view::spots(*t->view(), Room::of(t->size()));
        // The expected end is worked out from the new view in the same room, apart from the glide
        // itself.
        QCOMPARE(seven->to, std::find_if(rest.begin(), rest.end(), [](auto& p) { return p.first == SEVEN_CLUBS; })->second);
        // The six of hearts turned up in column 4 rises from its face-down cards.
        const auto* six = flight_of(t->motion(), Card{Suit::Hearts, 6});
        QVERIFY(six);
        QVERIFY(!six->from.up && six->to.up);
        // The start comes from the old view, in which column 4 still had three face-down cards;
        // the answer has two. The 3 counts columns from zero, whereas Pile::tableau counts from
        // one.
        QCOMPARE(six->from, *top_hidden(*read_view(fixture::position("middle").state), Room::of(t->size()), 3));
        t.clock.advance(1s);
        t->render();
        QVERIFY(!t->animating());
        QVERIFY(t->settled());
        QCOMPARE(t->board().find("card-clubs-7")->y, seven->to.y);
    }

    // A refused drop sends nothing, so no answer will come to move the card: the table itself has
    // to start the glide home at once.
    void a_refused_drop_glides_back_on_the_clock() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        t.shown("middle");
        const Drawn before = *t->board().find("card-clubs-7");
        const DragRun run = *before.run;
        t->lift(run, {0, 0});
        t->point({700, 500});
        t->drop_run(run, Pile::tableau(1));  // not listed
        QCOMPARE(played.count(), 0);
        QVERIFY(!t->dropped());
        t->render();
        QVERIFY(t->animating());
        QVERIFY(!t->board().find("card-clubs-7"));
        // Reads the flying card afresh on each call, since every render moves it. With no origin
        // set and a grab of zero, its first spot is the pointer itself, (700, 500).
        const auto shown = [&] { return t->board().flying.front().second; };
        QCOMPARE(shown(), (cards::motion::Shown{700, 500, 1, true}));
        t.clock.advance(75ms);
        t->render();
        QVERIFY(shown().x < 700 && shown().x > before.x);
        QVERIFY(shown().y < 500 && shown().y > before.y);
        // 175 ms after the drop the glide must be over, while at 75 ms the card was still strictly
        // between its two ends.
        t.clock.advance(100ms);
        t->render();
        QVERIFY(!t->animating());
        QCOMPARE(t->board().find("card-clubs-7")->x, before.x);
        QCOMPARE(t->board().find("card-clubs-7")->y, before.y);
        // The moves stay: the card may still be played.
        t->click(300, 1);
        // A click still finds two columns for the seven and sends nothing. The drop on column 3
        // names one of them and is sent, so the refusal has not left the table blocked.
        QCOMPARE(played.count(), 0);
        t->drop_run(run, Pile::tableau(3));
        QCOMPARE(played.count(), 1);
    }
    // The column that a run came from is marked as its own and not as a target. Letting go there
    // is handled like a refused drop: nothing is sent and a glide starts.
    void a_run_dropped_on_its_own_column_goes_back() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        t.shown("middle");
        const DragRun run = *t->board().handle(200)->run;
        t->lift(run, {});
        t->render();
        QVERIFY(t->board().zone(Pile::tableau(3))->own);
        QVERIFY(!t->board().zone(Pile::tableau(3))->target);
        t->drop_run(run, Pile::tableau(3));
        QCOMPARE(played.count(), 0);
        QVERIFY(t->motion().running(t.clock.now()));
    }
    void with_motion_off_cards_jump() {
        fixture::Table t;
        t.set_app("movement", "off");
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        t.shown("middle");
        const DragRun run = *t->board().handle(300)->run;
        t->lift(run, {});
        t->drop_run(run, Pile::tableau(1));
        QVERIFY(t->motion().flights().empty());
        t->drop_run(run, Pile::tableau(2));
        QCOMPARE(played.count(), 1);
        // With movement off, a legal drop is sent but not kept waiting at the pointer, unlike in
        // the case with motion. The refused drop before it leaves no flight either, and the new
        // view below jumps into place.
        QVERIFY(!t->dropped());
        t->render();
        QVERIFY(!t->animating());
        t.shown("start");
        QVERIFY(t->motion().flights().empty());
        QVERIFY(!t->animating());
    }
    void a_drop_anywhere_goes_back_unless_something_moves() {
        fixture::Table t;
        t.shown("middle");
        const DragRun run = *t->board().handle(300)->run;
        t->lift(run, {});
        t->point({300, 300});
        t->drop_anywhere(run);
        QVERIFY(!t->held());
        // A copy of the motion, so that the comparison after the second drop can notice a glide
        // that was restarted or replaced.
        const Motion first = t->motion();
        QCOMPARE(first.flights().size(), 1u);
        // While that glide runs a second drop anywhere is ignored.
        t.clock.advance(50ms);
        t->point({10, 10});
        t->drop_anywhere(run);
        QCOMPARE(t->motion(), first);
        t.clock.advance(200ms);
        t->drop_anywhere(run);
        // The ignored drop did not undo the pointer's move to (10, 10), so the third drop, made
        // 250 ms after the first, starts from there.
        QCOMPARE(t->motion().flights().front().from, (Spot{10, 10, true}));
    }
    void a_drag_start_stops_the_glide_and_forgets_the_drop() {
        fixture::Table t;
        t.shown("middle");
        const DragRun run = *t->board().handle(300)->run;
        t->lift(run, {});
        t->drop_run(run, Pile::tableau(2));
        QVERIFY(t->dropped());
        // Lifting the waste's card while the seven still waits for its answer gives up the waiting
        // picture. The new run takes its place as the held one.
        t->lift(*t->board().handle(900)->run, {4, 5});
        QVERIFY(!t->dropped());
        QVERIFY(t->motion().flights().empty());
        QCOMPARE(t->held(), (std::optional<Key>{{Pile::waste(), 1}}));
    }
    void an_unanswered_drop_goes_back_after_a_second() {
        fixture::Table t;
        t.shown("middle");
        const Drawn before = *t->board().find("card-clubs-7");
        t->lift(*before.run, {});
        t->point({600, 450});
        t->drop_run(*before.run, Pile::tableau(2));
        // The limit is strict: at exactly 1000 ms the drop still waits, at 1010 ms it is given up
        // and a glide starts from where the card was let go, (600, 450).
        t.clock.advance(1000ms);
        t->render();
        QVERIFY(t->dropped());  // not yet more than a second
        t.clock.advance(10ms);
        t->render();
        QVERIFY(!t->dropped());
        const auto* back = flight_of(t->motion(), SEVEN_CLUBS);
        QVERIFY(back);
        QCOMPARE(back->from, (Spot{600, 450, true}));
        QCOMPARE(back->to.y, before.y);
        t.clock.advance(1s);
        t->render();
        QVERIFY(!t->animating());
    }

    void a_draw_turns_cards_from_the_stock() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->show(edited("start", fixture::steps()[0].state.dump().c_str())));
        const auto& flights = t->motion().flights();
        QCOMPARE(flights.size(), 3u);
        const float w = t->board().card;
        for (std::size_t k = 0; k < 3; ++k) {
            QCOMPARE(flights[k].from, STOCK_SPOT);
            // The waste starts 1.12 card widths to the right of the stock and fans by 0.3. For a
            // card 100 wide the three cards land at x 112, 142 and 172. They leave together,
            // without delay.
            QCOMPARE(flights[k].to, (Spot{1.12f * w + 0.3f * w * float(k), 0, true}));
            QCOMPARE(flights[k].delay, 0.f);
        }
    }
    void an_undo_sinks_a_turned_card_into_its_column() {
        fixture::Table t;
        const auto steps = fixture::steps();
        t.shown(edited("start", steps[1].state.dump().c_str()));
        QVERIFY(t->show(edited("start", steps[2].state.dump().c_str())));
        const auto* ten = flight_of(t->motion(), Card{Suit::Spades, 10});
        QVERIFY(ten);
        // The ten of spades was turned up by the step being undone, so it has to end face down on
        // top of column 7's hidden cards (index 6). The six of clubs leaves column 1, where x is
        // 0, for a place further right.
        QVERIFY(ten->from.up && !ten->to.up);
        QCOMPARE(ten->to, *top_hidden(*t->view(), Room::of(t->size()), 6));
        const auto* six = flight_of(t->motion(), Card{Suit::Clubs, 6});
        QVERIFY(six && six->from.x == 0 && six->to.x > 0);
    }
    void a_finish_glides_cards_one_after_another() {
        fixture::Table t;
        t.shown("finish");
        QVERIFY(t->show(fixture::position("won")));
        const auto& flights = t->motion().flights();
        QCOMPARE(flights.size(), 12u);
        // The delay grows by 0.05 with each card, so the last of the twelve waits 0.55. The order
        // of the flights is therefore the order in which the cards leave.
        for (std::size_t k = 0; k < flights.size(); ++k) QCOMPARE(flights[k].delay, 0.05f * float(k));
        // One card onto a foundation glides at once.
        fixture::Table one;
        one.shown("finish");
        // One of the twelve cards, the jack of spades, is now on its foundation; the other eleven
        // stay in the first four columns.
        QVERIFY(one->show(edited("finish", R"({"foundations":{"spades":11,"hearts":10,"diamonds":10,"clubs":10},
            "tableau":[{"hidden":0,"cards":[{"suit":"spades","rank":13},{"suit":"hearts","rank":12}]},
            {"hidden":0,"cards":[{"suit":"hearts","rank":13},{"suit":"spades","rank":12},{"suit":"hearts","rank":11}]},
            {"hidden":0,"cards":[{"suit":"diamonds","rank":13},{"suit":"clubs","rank":12},{"suit":"diamonds","rank":11}]},
            {"hidden":0,"cards":[{"suit":"clubs","rank":13},{"suit":"diamonds","rank":12},{"suit":"clubs","rank":11}]},
            {"hidden":0},{"hidden":0},{"hidden":0}]})")));
        QCOMPARE(one->motion().flights().size(), 1u);
        QCOMPARE(one->motion().flights().front().delay, 0.f);
    }
    void a_foundation_shows_the_card_under_one_in_the_air() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->show(edited("middle", R"({"foundations":{"spades":3,"hearts":1,"clubs":1},
            "tableau":[{"hidden":0,"cards":[{"suit":"spades","rank":13},{"suit":"hearts","rank":12},{"suit":"clubs","rank":11}]},
            {"hidden":1,"cards":[{"suit":"hearts","rank":8}]},
            {"hidden":2,"cards":[{"suit":"diamonds","rank":10},{"suit":"spades","rank":9},{"suit":"diamonds","rank":8}]},
            {"hidden":3,"cards":[{"suit":"clubs","rank":7}]},{"hidden":4},
            {"hidden":5,"cards":[{"suit":"diamonds","rank":12}]},{"hidden":0}]})")));
        t->render();
        // The three of spades is counted in the view already but is still in the air, so the
        // foundation shows the two below it until the glide ends.
        QCOMPARE(t->board().handle(800)->key, std::string("card-spades-2"));
        QVERIFY(!t->board().find("card-spades-3"));
        t.clock.advance(1s);
        t->render();
        QCOMPARE(t->board().handle(800)->key, std::string("card-spades-3"));
        // An ace in the air leaves its foundation's sign.
        fixture::Table ace;
        // Naming spades alone takes the other suits' counts away, so hearts starts out empty.
        // There is no card to show under its ace, and the empty place stays drawn.
        ace.shown(edited("middle", R"({"foundations":{"spades":2}})"));
        QVERIFY(ace->show(edited("middle", R"({"foundations":{"spades":2,"hearts":1},"waste":[]})")));
        ace->render();
        QVERIFY(ace->board().find("slot-foundation-hearts"));
    }
    void an_equal_view_keeps_a_running_glide() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->show(edited("start", fixture::steps()[0].state.dump().c_str())));
        const Motion running = t->motion();
        QVERIFY(!running.flights().empty());
        t.clock.advance(50ms);
        QVERIFY(t->show(edited("start", fixture::steps()[0].state.dump().c_str())));
        // Showing the same state again half-way must neither restart nor drop the glide; the view
        // may arrive more than once while cards move.
        QCOMPARE(t->motion(), running);
        QVERIFY(!t->settled());
    }
    // A step glides when an earlier one has been shown and it goes forward. The first step has
    // nothing to glide from, and a step back jumps straight to its cards.
    void a_replayed_step_glides_only_when_stepped_forward() {
        fixture::Table t;
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[0]));
        QVERIFY(t->motion().flights().empty());  // nothing replayed before
        QVERIFY(t->replay(steps[1]));
        QVERIFY(flight_of(t->motion(), Card{Suit::Clubs, 6}));
        auto back = steps[0];
        back.forward = false;
        QVERIFY(t->replay(back));
        QVERIFY(t->motion().flights().empty());
    }
};

QTEST_MAIN(TestInput)
#include "tst_klondike_input.moc"
