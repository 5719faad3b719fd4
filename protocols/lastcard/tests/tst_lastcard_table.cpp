// The Last Card table as the game screen drives it: positions in (and the ones
// refused), the headline's order of checks, the buttons, tags, standings and player
// lines, replayed steps, and the one move that leaves per position.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"

using namespace lastcard;
using namespace lastcard::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

// Drives the table through the calls a game screen makes: show() brings in a position, lift() and
// dropped() build up a set of cards, act() presses a button, and a played signal carries the
// chosen move out. The tests read the results back as headline, actions, tags and standings, and
// use a QSignalSpy to see what was sent and how often. Sending a move empties the move list, so a
// table sends nothing more until another position is shown. Ids is made a metatype so that lists
// of card ids can be columns in the data tables.
Q_DECLARE_METATYPE(lastcard::Ids)

namespace {

// Unpacks the JSON move from each recorded signal, in sending order. It does not empty the spy, so
// a later call returns the earlier moves as well.
std::vector<Json> played(const QSignalSpy& spy) {
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

// Puts all buttons on one line as name=label/weight, so a single comparison covers their order,
// wording and weight; a Draw button beside Play reads "draw=Draw/1". The name is read with its
// explicit length, so it need not end in a null character.
QString actions_line(const std::vector<protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions)
        out << QString("%1=%2/%3").arg(QString::fromUtf8(a.name.data(), qsizetype(a.name.size())), a.label).arg(int(a.weight));
    return out.join(" | ");
}

// Shows a fixture and lifts the cards in order.
void shown(fixture::Table& t, const QString& name, const Ids& lifts = {}) {
    // A failed show ends the whole run through qFatal, because QVERIFY would merely return from
    // this helper and let the test continue on the wrong position. The lifts act as clicks, so an
    // id given twice is lifted and put down again.
    const auto answer = t->show(fixture::position(name));
    if (!answer) qFatal("show: %s", qPrintable(answer.error()));
    for (const auto id : lifts) t->lift(id);
}

}  // namespace

class LastCardTableTest : public QObject {
    Q_OBJECT
private slots:
    // Before any position arrives the table must still answer every query: the game's name as
    // headline, a width of 720, empty lists, and "A player" for a seat without a name.
    void a_fresh_table() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Last Card"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(!t->standings());
        QVERIFY(!t->player_detail(0));
        QCOMPARE(t->wide(), std::optional<float>(720));
        QCOMPARE(t->caption(), QString());
        QVERIFY(!t->several());
        QCOMPARE(t->name(0), std::string("A player"));
    }

    // The width is held between 32 and 1232: fitting 10 gives 32, fitting 5000 gives 1232. The
    // height of 10 does not pull the second result down.
    void wide_keeps_to_its_range() {
        fixture::Table t;
        t->fit(10, 10);
        QCOMPARE(t->wide(), std::optional<float>(32));
        t->fit(5000, 10);
        QCOMPARE(t->wide(), std::optional<float>(1232));
    }

    // Several conditions can hold in one position, and the rows pin which one the headline
    // reports. In the "playing" fixture 11, 12 and 17 are sevens, 15 is a wild and 16 is the
    // orange draw two; the later tables use the same ids.
    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<Ids>("lifts");
        QTest::addColumn<QString>("headline");
        QTest::newRow("your turn") << "playing" << Ids{} << "Your turn: drag a card onto the pile";
        QTest::newRow("drawn before owed") << "drawn" << Ids{} << "You drew a wild: play it, or click the pile to keep it";
        QTest::newRow("owed with an answer") << "owed" << Ids{}
                                             << "Draw 2 and miss your turn, or play a draw two to pass it on";
        QTest::newRow("draw again") << "draw_again" << Ids{}
                                    << "That one does not fit: click the draw pile again, up to 2 more";
        QTest::newRow("pass before draw") << "pass" << Ids{}
                                          << "No card fits and nothing is left to draw: click the pile to pass";
        QTest::newRow("a wild lifted") << "playing" << Ids{15} << "Name the colour play goes on in";
        QTest::newRow("a seven lifted") << "playing" << Ids{11}
                                        << "Lift more cards of the same number, or drag the lifted ones onto the pile";
        // 11 is a seven and 16 a draw two, so the second lift breaks up the set and the headline
        // explains why.
        QTest::newRow("not together") << "playing" << Ids{11, 16}
                                      << "Only number cards of the same number go down together";
        QTest::newRow("another seat's turn") << "waiting" << Ids{} << "Bob to play";
        QTest::newRow("an onlooker") << "onlooker" << Ids{} << "Ann to play";
        QTest::newRow("you won") << "won" << Ids{} << "You played your last card and won";
        QTest::newRow("two winners") << "shared_win" << Ids{} << "Bob, Cyd won";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(Ids, lifts);
        QFETCH(QString, headline);
        fixture::Table t;
        shown(t, fixture, lifts);
        QCOMPARE(t->headline(), headline);
    }

    void one_at_a_time_without_the_house_rule() {
        fixture::Table t;
        auto position = fixture::position("playing");
        // This replaces the options as a whole. The text "yes" does not turn the house rule on, so
        // the refusal is worded as one card at a time and not as a matter of equal numbers.
        position.options = j(R"({"several":"yes"})");
        QVERIFY(t->show(position));
        t->lift(11);
        t->lift(16);
        QVERIFY(t->not_together());
        QCOMPARE(t->headline(), QString("Cards go down one at a time in this Game"));
    }

    // The weight is the number after the slash. Draw has weight 0 while it leads and drops to 1
    // once a Play button stands before it; Resign keeps 2 wherever it is listed.
    void actions_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<Ids>("lifts");
        QTest::addColumn<QString>("actions");
        QTest::newRow("nothing lifted") << "playing" << Ids{} << "draw=Draw/0 | resign=Resign/2";
        QTest::newRow("one card") << "playing" << Ids{16} << "play=Play orange draw two/0 | draw=Draw/1 | resign=Resign/2";
        // The label names the card lifted last, since that one ends up on top: 12, 17, 11 ends on
        // the orange 7, while 11, 17 in the row below ends on the lime 7.
        QTest::newRow("three sevens, orange last") << "playing" << Ids{12, 17, 11}
                                                 << "play=Play 3 cards, orange 7 last/0 | draw=Draw/1 | resign=Resign/2";
        QTest::newRow("two sevens") << "playing" << Ids{11, 17}
                                    << "play=Play 2 cards, lime 7 last/0 | draw=Draw/1 | resign=Resign/2";
        // A wild needs a colour first, and the colour's name is the action that sends it, so no
        // Play button is offered.
        QTest::newRow("a wild has no play button") << "playing" << Ids{15} << "draw=Draw/0 | resign=Resign/2";
        QTest::newRow("owed") << "owed" << Ids{} << "draw=Draw 2/0 | resign=Resign/2";
        QTest::newRow("draw again") << "draw_again" << Ids{} << "draw=Draw (2 more)/0 | resign=Resign/2";
        // This fixture's moves include no resign, so no such button appears: the buttons follow
        // the listed moves.
        QTest::newRow("draw and pass") << "pass" << Ids{} << "draw=Draw/0 | pass=Pass/0";
        QTest::newRow("keep") << "drawn" << Ids{} << "keep=Keep/0";
    }
    void actions() {
        QFETCH(QString, fixture);
        QFETCH(Ids, lifts);
        QFETCH(QString, actions);
        fixture::Table t;
        shown(t, fixture, lifts);
        QCOMPARE(actions_line(t->actions()), actions);
    }

    // Each id is one click. A click lifts a card, puts a lifted one down again, or replaces the
    // whole set when the card cannot join it. The last column tells whether the table reports that
    // refusal.
    void lifting_data() {
        QTest::addColumn<Ids>("clicks");
        QTest::addColumn<Ids>("lifted");
        QTest::addColumn<bool>("apart");
        QTest::newRow("a card that plays") << Ids{11} << Ids{11} << false;
        QTest::newRow("one that joins only") << Ids{17} << Ids{17} << false;
        // Card 13 occurs in no listed move, so the click leaves nothing lifted and is not reported
        // as a failed join.
        QTest::newRow("a card no play holds") << Ids{13} << Ids{} << false;
        QTest::newRow("sevens together") << Ids{11, 12} << Ids{11, 12} << false;
        // The newcomer wins: 11 goes down, 16 stays up alone, and the flag is set.
        QTest::newRow("a card that cannot join") << Ids{11, 16} << Ids{16} << true;
        QTest::newRow("put down") << Ids{11, 12, 12} << Ids{11} << false;
        // 17 goes up, 11 joins it, and the second click on 11 puts that one down, leaving 17.
        QTest::newRow("the rest no longer goes") << Ids{17, 11, 11} << Ids{17} << false;
    }
    void lifting() {
        QFETCH(Ids, clicks);
        QFETCH(Ids, lifted);
        QFETCH(bool, apart);
        fixture::Table t;
        shown(t, "playing", clicks);
        QCOMPARE(t->lifted(), lifted);
        QCOMPARE(t->not_together(), apart);
    }

    void a_double_click_lifts_once() {
        fixture::Table t;
        shown(t, "playing");
        // The second argument is the click count. The second press of a double click on the same
        // card is ignored; otherwise it would put the card straight back down.
        t->lift(11, 1);
        t->lift(11, 2);
        QCOMPARE(t->lifted(), Ids{11});
        t->lift(12, 2);  // a different card: a single click
        QCOMPARE(t->lifted(), (Ids{11, 12}));
    }

    void dragged_sets() {
        // The temporary table is gone after this statement, so the moves have to be copied, which
        // const auto does.
        const auto moves = fixture::Table().table->moves();  // empty
        QCOMPARE(dragged({}, 5, moves), Ids{5});
        fixture::Table t;
        shown(t, "playing", {11, 12});
        // Dragging a card of the lifted set takes the whole set along. 17 is not lifted but can
        // join, so it is added at the end; 16 cannot join, so it travels alone.
        QCOMPARE(dragged(t->lifted(), 12, t->moves()), (Ids{11, 12}));
        QCOMPARE(dragged(t->lifted(), 17, t->moves()), (Ids{11, 12, 17}));
        QCOMPARE(dragged(t->lifted(), 16, t->moves()), Ids{16});
    }

    void drops_wait_for_the_rest_then_send_once() {
        fixture::Table t;
        shown(t, "playing");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // 11 could be played alone, but 12 and 17 may still follow it, so the table holds the move
        // back and asks for more.
        t->dropped(11);
        QCOMPARE(spy.count(), 0);
        QVERIFY(t->drop_more());
        QCOMPARE(t->headline(), QString("Drag the other cards of this number onto the pile too, or press Play"));
        t->dropped(12);
        t->dropped(17);
        // The third seven completes the set, so the move leaves without a press on Play. The first
        // card dropped becomes "card", and the others follow in "then" in drop order.
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":11,"then":[12,17]})")});
        QVERIFY(t->moves().empty());
        QVERIFY(t->lifted().empty());
        // With the moves cleared, these presses find nothing to send, so a position yields one
        // move however often a button is pressed.
        t->act("play");
        t->act("draw");
        QCOMPARE(spy.count(), 1);
    }

    void a_card_that_plays_alone_goes_at_once() {
        fixture::Table t;
        shown(t, "playing");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // No other card can follow the draw two, so there is nothing to wait for, unlike the
        // sevens in the test above.
        t->dropped(16);
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":16})")});
    }

    void a_wild_waits_for_its_colour() {
        fixture::Table t;
        shown(t, "playing");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // The drop does not fix a colour, so the wild stays lifted and nothing is sent until one
        // is named.
        t->dropped(15);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(t->lifted(), Ids{15});
        // The optional can be dereferenced because the comparison above ends the test unless 15 is
        // lifted.
        QCOMPARE(t->named(*t->lifted_card()), (std::vector<Colour>{Colour::orange, Colour::teal, Colour::lime}));
        QVERIFY(!t->chosen("play"));
        QVERIFY(!t->chosen("plum"));  // not listed
        t->act("plum");
        QCOMPARE(spy.count(), 0);
        // The colour's name serves as the action name. Plum, which no listed move offers, was
        // ignored just before.
        t->act("teal");
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":15,"colour":"teal"})")});
    }

    // Names match exactly, so a capital letter or a trailing space makes them unknown. chosen()
    // also needs the move to be listed in the position: keep is a valid name but not on offer
    // here. ask() accepts resign and turns down play.
    void names_are_exact() {
        fixture::Table t;
        shown(t, "playing", {16});
        QVERIFY(t->chosen("play"));
        QVERIFY(!t->chosen("Play"));
        QVERIFY(!t->chosen("draw "));
        QVERIFY(!t->chosen("keep"));  // not listed
        QVERIFY(t->ask("resign"));
        QVERIFY(!t->ask("Resign"));
        QVERIFY(!t->ask("play"));
    }

    // A new position tests the lifted cards against its own moves. The sevens still go together in
    // "new_hand" and stay up, whereas "owed" offers no play that holds them, so they are put down.
    void a_new_position_keeps_what_still_joins() {
        fixture::Table t;
        shown(t, "playing", {11, 12});
        QVERIFY(t->show(fixture::position("new_hand")));
        QCOMPARE(t->lifted(), (Ids{11, 12}));
        QVERIFY(t->show(fixture::position("owed")));
        QVERIFY(t->lifted().empty());
        shown(t, "playing", {11});
        QVERIFY(t->show(fixture::position("drawn")));  // the drawn wild fits alone
        // The lifted seven gives way to the drawn wild, which the table lifts by itself.
        QCOMPARE(t->lifted(), Ids{15});
    }

    void a_state_that_does_not_read_keeps_the_table() {
        fixture::Table t;
        shown(t, "playing", {11});
        // The state fails to parse, so show() returns the error and leaves the earlier position,
        // its moves and the lifted card untouched.
        const auto answer = t->show(fixture::position("broken"));
        QVERIFY(!answer);
        QCOMPARE(answer.error(), QString("invalid type: null, expected struct Card"));
        QCOMPARE(t->lifted(), Ids{11});
        QCOMPARE(t->moves().size(), std::size_t(12));  // the unknown "shuffle" skipped
        QCOMPARE(t->view()->hand.size(), std::size_t(7));
    }

    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("the last play") << "playing" << QStringList{"Bob played orange 3"};
        QTest::newRow("a new hand") << "new_hand"
                                    << QStringList{"Hand 2 dealt · Bob went out · Cyd +3",
                                                   "The first card turned up: teal reverse · Play turns round"};
        QTest::newRow("owed") << "owed"
                              << QStringList{"Cyd played orange draw two · 2 to draw, unless a draw two answers it"};
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, tags);
        fixture::Table t;
        shown(t, fixture);
        QStringList out;
        for (const auto& tag : t->tags()) {
            out << tag.text;
            QCOMPARE(tag.tone, protocol::Tone::Plain);
        }
        QCOMPARE(out, tags);
    }

    // With totals in the state the standings show points, and the player line has a singular form:
    // seat 1 reads "1 point". Without totals they count the cards left, and a hand of one reads
    // "Last card". A seat that does not exist gives no line.
    void standings_and_details() {
        fixture::Table t;
        shown(t, "shared_win");
        auto s = t->standings();
        QVERIFY(s);
        QCOMPARE(s->totals, (std::vector<std::int64_t>{5, 1, 0}));
        QCOMPARE(s->total_label, std::optional<QString>("Points"));
        QVERIFY(s->plain);
        QCOMPARE(t->player_detail(0), std::optional<QString>("Resigned · 5 points"));
        QCOMPARE(t->player_detail(1), std::optional<QString>("Won · 1 point"));
        QCOMPARE(t->player_detail(7), std::nullopt);
        shown(t, "new_hand");  // no totals: cards left
        s = t->standings();
        QCOMPARE(s->totals, (std::vector<std::int64_t>{7, 4, 1}));
        QCOMPARE(s->total_label, std::optional<QString>("Cards left"));
        QCOMPARE(t->player_detail(2), std::optional<QString>("Last card"));
        QCOMPARE(t->player_detail(0), std::optional<QString>("7 cards"));
    }

    void a_replayed_step_takes_no_moves() {
        fixture::Table t;
        shown(t, "playing", {16});
        const auto steps = fixture::steps();
        // While a step is replayed the buttons and tags are gone and presses and drops are
        // ignored, but the position's moves and the lifted card are kept underneath.
        QVERIFY(t->replay(steps[1]));
        QCOMPARE(t->caption(), QString("Cyd had no card that fitted and drew one"));
        QCOMPARE(t->headline(), QString("Ann to play"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->act("draw");
        t->act("play");
        t->dropped(16);
        QCOMPARE(spy.count(), 0);
        // An empty step ends the replay. Card 16 is still lifted from before, so Play now sends it
        // without another click.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        t->act("play");
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":16})")});
    }

    void play_choice_sends_only_a_listed_move() {
        fixture::Table t;
        shown(t, "playing");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // No listed move plays card 13, so the choice is dropped. Draw is listed and goes out.
        t->play_choice({"", std::nullopt, j(R"({"type":"play","card":13})")});
        QCOMPARE(spy.count(), 0);
        t->play_choice({"", std::nullopt, j(R"({"type":"draw"})")});
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"draw"})")});
    }

    void missed_cards_come_from_recent_steps() {
        fixture::Table t;
        shown(t, "playing");
        // Of all the steps handed over, one leaves a missed card, which the table reports as a
        // pair with the card first.
        t->recent(fixture::steps());
        QCOMPARE(t->missed_cards().size(), std::size_t(1));
        QCOMPARE(t->missed_cards().front().first.id, 30u);
    }

    void the_handle_forwards_to_the_table() {
        fixture::Table t;
        // The handle takes over the table, so t must not be used after this line.
        protocol::TableHandle handle(std::move(t.table));
        QVERIFY(handle.show(fixture::position("playing")));
        QCOMPARE(handle.headline(), QString("Your turn: drag a card onto the pile"));
        // Declared before the subscription, so it is destroyed after it and outlives the callback
        // that writes to it.
        std::vector<Json> sent;
        auto subscription = handle.on_played(nullptr, [&](const protocol::Played& p) { sent.push_back(p.value); });
        handle.act("draw");
        // Keeps the event loop turning until the move arrives, so the test does not depend on the
        // signal being delivered at once.
        QTRY_COMPARE(sent, std::vector<Json>{j(R"({"type":"draw"})")});
    }
};

QTEST_MAIN(LastCardTableTest)
#include "tst_lastcard_table.moc"
