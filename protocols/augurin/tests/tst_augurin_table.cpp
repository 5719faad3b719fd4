// The Augurin table on fixture positions: what a click, a double click, a drop, an
// action and a key send; the finished trick on show, put away and remembered; the
// answers to the game screen (headline, tags, details, actions, standings); replay
// captions, recent marks, the fade of new cards and the handle's own answers.

#include <QSignalSpy>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "protocols/augurin/src/lib/texts.h"

using namespace augurin;
using augurin::view::AugurinTable;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using fixture::j;
namespace protocol = morvane_kit::protocol;

namespace {

// Drives an Augurin table without a window and checks what it sends and says. A case shows a
// fixture position, acts through click, act, key, replay or play_choice, and reads the answers
// back; moves sent out are caught by a QSignalSpy on the played signal. This helper turns the
// caught moves into JSON text, and dumped puts the expected literal through the same parse and
// dump, so the two compare as strings. Sending a move empties the list of legal ones, which is why
// a second attempt in the same position sends nothing.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// "C3" the 3 of clubs, "J2" Joker 2, "F1" Pass 1.
Card card(const QString& text) {
    const auto n = static_cast<std::uint8_t>(text.mid(1).toInt());
    switch (text[0].toLatin1()) {
    case 'J': return Card::star(n);
    case 'F': return Card::fool(n);
    case 'S': return Card::numbered(Suit::Spades, n);
    case 'H': return Card::numbered(Suit::Hearts, n);
    case 'D': return Card::numbered(Suit::Diamonds, n);
    default: return Card::numbered(Suit::Clubs, n);
    }
}

QString dumped(const char* json) { return QString::fromStdString(j(json).dump()); }

// Builds each name from pointer and length, so the name needs no terminating zero.
QStringList names(const std::vector<protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size()));
    return out;
}

}  // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and row, since the expected headlines, labels and tags are
    // written in English.
    void init() { morvane_kit::text::set_language("en"); }

    // In the middle of a trick: the 3 of clubs, Pass 1 and Joker 2 are legal.
    void clicks_lift_lower_and_play_data() {
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("selected");  // empty: none
        QTest::addColumn<QString>("sent");      // empty: nothing
        // A click is written as card/count, where the count is the click's number within a fast
        // series: C3/1 is a single click and C3/2 the second half of a double click.
        QTest::newRow("a click lifts") << true << QStringList{"C3/1"} << "C3" << "";
        QTest::newRow("a second click lowers") << true << QStringList{"C3/1", "C3/1"} << "" << "";
        QTest::newRow("another card lifts instead") << true << QStringList{"C3/1", "J2/1"} << "J2" << "";
        // A double click arrives as two calls. The first lifts Pass 1, the second plays it, and
        // nothing stays lifted.
        QTest::newRow("a double click plays") << true << QStringList{"F1/1", "F1/2"} << ""
                                              << R"({"type":"play","card":{"fool":1}})";
        // With hints on, the 4 of spades is not legal here. Clicking it lifts nothing and also
        // lowers the 3 of clubs lifted before.
        QTest::newRow("a card not legal lowers") << true << QStringList{"C3/1", "S4/1"} << "" << "";
        QTest::newRow("a card not legal never plays") << true << QStringList{"S4/2"} << "" << "";
        // With show_playable off the table no longer filters by the legal moves, so the same 4 of
        // spades lifts and the 11 of hearts is sent.
        QTest::newRow("without hints any card lifts") << false << QStringList{"S4/1"} << "S4" << "";
        QTest::newRow("without hints any card plays") << false << QStringList{"H11/2"} << ""
                                                      << R"({"type":"play","card":{"suit":"hearts","rank":11}})";
        // Both cards are legal, but the first play uses up the position, so the Joker that follows
        // is ignored.
        QTest::newRow("once per position") << true << QStringList{"C3/2", "J2/2"} << ""
                                           << R"({"type":"play","card":{"suit":"clubs","rank":3}})";
    }
    void clicks_lift_lower_and_play() {
        QFETCH(bool, hints);
        QFETCH(QStringList, clicks);
        QFETCH(QString, selected);
        QFETCH(QString, sent);
        fixture::Table t;
        // Set before the position is shown, so the table judges the first click by it already.
        if (!hints) t.set_app("show_playable", false);
        t.shown("middle");
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        for (const auto& c : clicks) t->click(card(c.section('/', 0, 0)), c.section('/', 1).toInt());
        QCOMPARE(t->selected(), selected.isEmpty() ? std::nullopt : std::optional(card(selected)));
        // The leading :: reaches the helper function, which the fetched column of the same name
        // hides inside this method.
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList() : QStringList{dumped(sent.toUtf8())});
        // A sent move clears the legal moves until a new position arrives; this is the lock that
        // stops a second send.
        if (!sent.isEmpty()) QVERIFY(t->moves().empty());
    }

    // Turning hints off frees the choice of card during trick play but not the phase: while bids
    // are due, a single click lifts nothing and a double click sends nothing.
    void while_bidding_no_card_plays_even_without_hints() {
        fixture::Table t;
        t.set_app("show_playable", false);
        t.shown("start");
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        t->click(card("H5"), 1);
        QVERIFY(!t->selected());
        t->click(card("H5"), 2);
        QCOMPARE(played.size(), 0);
    }

    void a_drop_on_the_middle_row_plays_at_once_and_only_once() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        t->click(card("J2"), 2);
        t->click(card("C3"), 2);
        QCOMPARE(sent(played), QStringList{dumped(R"({"type":"play","card":{"star":2}})")});
    }

    void actions_send_their_move_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a bid") << "start" << "bid_3" << R"({"type":"bid","tricks":3})";
        QTest::newRow("a bid of none") << "start" << "bid_0" << R"({"type":"bid","tricks":0})";
        // The start position offers bids 0 to 3, so bid_4 is well formed but has no legal move
        // behind it and is dropped.
        QTest::newRow("a bid not offered") << "start" << "bid_4" << "";
        QTest::newRow("the trump") << "trump" << "trump_hearts" << R"({"type":"trump","suit":"hearts"})";
        QTest::newRow("resign") << "trump" << "resign" << R"({"type":"resign"})";
        QTest::newRow("an unknown name") << "trump" << "play" << "";
        // next_trick is an action of the table itself and not a move; with no trick held it does
        // nothing.
        QTest::newRow("next trick with none on show") << "start" << "next_trick" << "";
    }
    void actions_send_their_move() {
        QFETCH(QString, fixture);
        QFETCH(QString, action);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown(fixture);
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        const std::string name = action.toStdString();
        // Acting twice with the same name proves the lock: the expected list holds one move at
        // most.
        t->act(name);
        t->act(name);
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList() : QStringList{dumped(sent.toUtf8())});
    }

    void the_offered_actions_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("expected");
        // The bid of 25 lies above the limit of 20 and gets no button, so four moves give three
        // actions.
        QTest::newRow("bids up to 20 and resign")
            << R"([{"type":"bid","tricks":0},{"type":"bid","tricks":1},{"type":"bid","tricks":25},{"type":"resign"}])"
            << QStringList{"bid_0", "bid_1", "resign"};
        QTest::newRow("the trump suits")
            << R"([{"type":"trump","suit":"spades"},{"type":"trump","suit":"clubs"}])"
            << QStringList{"trump_spades", "trump_clubs"};
        // Cards are played by clicking them, so a legal play yields no button.
        QTest::newRow("plays are not offered") << R"([{"type":"play","card":{"star":1}}])" << QStringList{};
    }
    void the_offered_actions() {
        QFETCH(QString, moves);
        QFETCH(QStringList, expected);
        fixture::Table t;
        auto position = fixture::position("start");
        // The fixture's own moves are replaced before showing, so the buttons come from this row
        // alone.
        position.moves = j(moves.toUtf8()).get<std::vector<Json>>();
        t.shown(position);
        QCOMPARE(names(t->actions()), expected);
    }

    void action_labels_and_weights() {
        fixture::Table t;
        t.shown("trump");
        const auto actions = t->actions();
        // U+FE0E after the suit sign asks for the plain text form of the character, not the
        // coloured emoji; the expected strings must carry it too.
        QCOMPARE(actions[1].label, QString("\u2665\uFE0E"));
        QCOMPARE(actions[1].weight, protocol::Weight::Normal);
        QCOMPARE(actions.back().label, QString("Resign"));
        QCOMPARE(actions.back().weight, protocol::Weight::Quiet);
        t.shown("start");
        // Bids start at 0, so index 3 is the bid of 3.
        QCOMPARE(t->actions()[3].label, QString("3"));
        QCOMPARE(t->actions()[3].weight, protocol::Weight::Urgent);
    }

    void the_finished_trick_stays_until_put_away() {
        fixture::Table t;
        t.shown("middle");
        // The trick is held from the very first view of the position; no earlier view has to have
        // shown it being played.
        QVERIFY(t->finished().held);
        QCOMPARE(t->headline(), QString("bob takes the trick \u00b7 your turn"));
        QCOMPARE(names(t->actions()).front(), QString("next_trick"));
        // What the table waits for is the emphasised button.
        QCOMPARE(t->actions().front().weight, protocol::Weight::Main);
        // key returns whether the key was used. Escape is refused and leaves the trick on show;
        // space is taken and puts it away.
        QVERIFY(!t->key({"escape"}));
        QVERIFY(t->key({"space"}));
        QVERIFY(!t->finished().held);
        // With the trick gone there is nothing for enter to put away, so the key is left unused.
        QVERIFY(!t->key({"enter"}));
        QCOMPARE(t->headline(), QString("Your turn"));
        // The same view again does not bring it back.
        t.shown("middle");
        // The table remembers which trick was put away, so a repeated position, such as a resend,
        // does not hold it again.
        QVERIFY(!t->finished().held);
    }

    void next_trick_only_puts_the_trick_away() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        t->act("next_trick");
        QVERIFY(!t->finished().held);
        // Putting a trick away is local to the viewer and must not reach the server as a move.
        QCOMPARE(played.size(), 0);
        // A click puts it away and is judged as usual.
        fixture::Table other;
        other.shown("three");
        auto position = fixture::position("middle");
        // The memory of a trick put away is tied to the game's id, so a separate id keeps this
        // part apart from the first table's.
        position.game_id = "g-other";
        other.shown(position);
        QVERIFY(other->finished().held);
        // One click does two things here: it clears the held trick and then lifts the 3 of clubs,
        // which is legal.
        other->click(card("C3"), 1);
        QVERIFY(!other->finished().held);
        QCOMPARE(other->selected(), std::optional(card("C3")));
    }

    void a_trick_put_away_stays_away_in_the_next_table_of_the_game() {
        auto position = fixture::position("middle");
        position.game_id = "g-remembered";
        fixture::Table first;
        first.shown(position);
        QVERIFY(first->finished().held);
        // Pressing the felt is another way to put the trick away, beside space and next_trick.
        first->press_felt();
        QVERIFY(!first->finished().held);
        // A table opened later on the same desk.
        AugurinTable second(first.desk.context, first.clock);
        QVERIFY(second.show(position));
        QVERIFY(!second.finished().held);
        // Another game's key shows its trick.
        position.game_id = "g-another";
        QVERIFY(second.show(position));
        QVERIFY(second.finished().held);
    }

    void with_clears_the_finished_trick_never_shows() {
        fixture::Table t;
        // This setting turns the holding off, so the trick goes without any action by the player.
        t.set("finished_trick", "clears");
        auto position = fixture::position("middle");
        position.game_id = "g-clears";
        t.shown(position);
        QVERIFY(!t->finished().held);
        // One action remains; a held trick would have put next_trick in front of it.
        QVERIFY(t->actions().size() == 1);
    }

    void the_headline_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("expected");
        // The server sends each player the view from their seat.
        QTest::newRow("the viewer bids") << "start" << "p-ann" << "Your bid: how many tricks will you take?";
        QTest::newRow("another bids") << "start" << "p-bob" << "ann bids";
        QTest::newRow("the viewer names the trump") << "trump" << "p-ann" << "A Joker was turned: name the trump suit";
        QTest::newRow("another names the trump") << "trump" << "p-cy" << "ann names the trump suit";
        QTest::newRow("trick play") << "three" << "p-ann" << "Your turn";
        QTest::newRow("another plays") << "three" << "p-bob" << "ann to play";
        QTest::newRow("won by another") << "finished" << "p-ann" << "Won by bob";
        QTest::newRow("won by the viewer") << "finished" << "p-bob" << "You won";
        // A resignation names who left, the round and the remaining players as winners, joined in
        // seat order.
        QTest::newRow("a resignation") << "resigned" << "p-ann" << "cy resigned in round 6. ann, dee won";
    }
    void the_headline() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, expected);
        fixture::Table t;
        auto position = fixture::position(fixture, me.toStdString());
        // The fixture's state is written from one seat. Moving state's seat along with me keeps
        // the two in agreement; otherwise a view for p-bob would still be judged from the seat
        // stored in the fixture.
        if (position.me) position.state["seat"] = *position.me;
        t.shown(position);
        QCOMPARE(t->headline(), expected);
    }

    void headlines_without_a_view_and_with_a_card_lifted() {
        fixture::Table t;
        // Before any position arrives the table must still answer: the headline falls back to the
        // game's name and the other answers are empty.
        QCOMPARE(t->headline(), QString("Augurin"));
        QVERIFY(t->tags().empty() && !t->player_detail(0) && !t->standings() && t->actions().empty());
        t.shown("three");
        t->click(card("D7"), 1);
        // A lifted card changes the headline from whose turn it is to the kit's prompt to confirm
        // the play.
        QCOMPARE(t->headline(), cards::trick::confirm());
    }

    void a_game_that_ended_while_bidding() {
        fixture::Table t;
        auto position = fixture::position("start");
        // The state still says bidding while the position says over; the headline must follow the
        // latter and not ask for a bid.
        position.over = true;
        t.shown(position);
        QCOMPARE(t->headline(), QString("The game is over"));
        // A replayed step of it follows the step's own phase.
        QVERIFY(t->replay(fixture::steps()[0]));
        // The step is the one after ann's bid, so bob is next. The finished flag belongs to the
        // live position and does not cover replayed steps.
        QCOMPARE(t->headline(), QString("bob bids"));
    }

    void the_tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("bids");  // JSON, or empty to keep the fixture's
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("uneven");
        QTest::newRow("bids that do not add up") << "middle" << "" << QStringList{"Round 5 of 10", "Trump \u2666\uFE0E", "Bids 4 for 5 tricks"} << true;
        // A null stands for a bid not made and counts as nothing: 2 + 3 + 0 = 5, which equals the
        // five tricks of round 5. The tag then loses its highlighted tone.
        QTest::newRow("bids that add up") << "middle" << "[2, null, 3, 0]" << QStringList{"Round 5 of 10", "Trump \u2666\uFE0E", "Bids 5 for 5 tricks"} << false;
        // The bids tag is left out until someone has bid, so there are two tags instead of three.
        QTest::newRow("no bid yet") << "start" << "" << QStringList{"Round 3 of 10", "Trump \u2665\uFE0E"} << false;
        QTest::newRow("no trump") << "three" << "" << QStringList{"Round 4 of 12", "No trump", "Bids 4 for 4 tricks"} << false;
        QTest::newRow("not named yet") << "trump" << "" << QStringList{"Round 2 of 10", "Trump not named yet"} << false;
    }
    void the_tags() {
        QFETCH(QString, fixture);
        QFETCH(QString, bids);
        QFETCH(QStringList, texts);
        QFETCH(bool, uneven);
        fixture::Table t;
        auto position = fixture::position(fixture);
        if (!bids.isEmpty()) position.state["bids"] = j(bids.toUtf8());
        t.shown(position);
        QStringList said;
        for (const auto& tag : t->tags()) said << tag.text;
        QCOMPARE(said, texts);
        // The tone is checked just where the third tag exists; with two tags the index would run
        // past the end.
        if (texts.size() == 3)
            QCOMPARE(t->tags()[2].tone, uneven ? protocol::Tone::Good : protocol::Tone::Plain);
    }

    void a_round_of_one_says_trick() {
        fixture::Table t;
        auto position = fixture::position("middle");
        // The number of tricks follows the round, so round 1 has one trick and takes the singular.
        // The bids are left at their total of 4.
        position.state["round"] = 1;
        t.shown(position);
        QCOMPARE(t->tags()[2].text, QString("Bids 4 for 1 trick"));
    }

    void seat_details_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a bid") << "finished" << 1 << "+140 \u00b7 bid 0, took 0";
        QTest::newRow("a negative total") << "finished" << 3 << "-5 \u00b7 bid 0, took 1";
        QTest::newRow("no bid yet") << "start" << 0 << "+35 \u00b7 no bid yet";
        // The middle position has four seats, 0 to 3. Seat 4 is past the lists and reads as a
        // score of 0 without a bid, not as a failure.
        QTest::newRow("a seat past the lists") << "middle" << 4 << "0 \u00b7 no bid yet";
    }
    void seat_details() {
        QFETCH(QString, fixture);
        QFETCH(int, seat);
        QFETCH(QString, expected);
        fixture::Table t;
        t.shown(fixture);
        QCOMPARE(t->player_detail(static_cast<protocol::Seat>(seat)), std::optional(expected));
    }

    void the_standings_list_each_round() {
        fixture::Table t;
        t.shown("finished");
        const auto s = t->standings();
        QVERIFY(s);
        QCOMPARE(s->totals, (std::vector<std::int64_t>{12, 140, 33, -5}));
        QCOMPARE(s->rounds.size(), std::size_t(10));
        QCOMPARE(s->rounds[2].label, QString("Round 3"));
        // Index 2 is the third round in both lists; the standings pass on the sheet's scores
        // unchanged.
        QCOMPARE(s->rounds[2].values, t->view()->sheet[2].scores);
        QVERIFY(s->columns.empty());
    }

    void a_state_that_does_not_read() {
        fixture::Table t;
        t.shown("three");
        // A card is lifted first, to show below that a failed read lowers it.
        t->click(card("D7"), 1);
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        // The error names the field that did not read, which makes a bad state traceable from the
        // message.
        QVERIFY2(shown.error().contains("round"), qPrintable(shown.error()));
        QVERIFY(!shown.error().contains("line"));
        QCOMPARE(t->moves().size(), std::size_t(2));
        QVERIFY(!t->selected());
        // A failed show must not blank the table: round 4 of the earlier position stays, and
        // rendering below still has something to draw.
        QCOMPARE(t->view()->round, 4u);  // the last view that read
        t->render();
        QVERIFY(t->drawing().shown);
    }

    void replay_steps_and_their_captions_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("played");
        QTest::newRow("a bid") << 0 << "ann bid 0" << "";
        QTest::newRow("a Joker") << 1 << "bob: Joker" << "J1";
        QTest::newRow("the card that closed a trick") << 2 << "ann: 5\u2665\uFE0E" << "H5";
        QTest::newRow("the trump") << 3 << "dee named \u2666\uFE0E trump" << "";
        QTest::newRow("a resignation") << 4 << "cy resigned" << "";
        // Here the move does not read but the step's state does, so the step is replayed with an
        // empty caption. Step 6, used further down, is refused as a whole.
        QTest::newRow("a move that does not read") << 5 << "" << "";
    }
    void replay_steps_and_their_captions() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        QFETCH(QString, played);
        fixture::Table t;
        t.shown("middle");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[static_cast<std::size_t>(step)]));
        // The caption tells the move that led to the step, and played holds the card of that move,
        // if it was a card.
        QCOMPARE(t->caption(), caption);
        QCOMPARE(t->replayed()->played, played.isEmpty() ? std::nullopt : std::optional(card(played)));
        // Nothing takes input meanwhile.
        QVERIFY(t->actions().empty());
        // Space would put away the trick held by the live position. During a replay the key is
        // refused, which the last line confirms.
        QVERIFY(!t->key({"space"}));
        QSignalSpy sent(t.table.get(), &AugurinTable::played);
        t->click(card("C3"), 2);
        t->act("resign");
        QCOMPARE(sent.size(), 0);
        // Passing no step ends the replay. The live position comes back with its finished trick
        // still held.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("bob takes the trick \u00b7 your turn"));
    }

    void a_replayed_step_that_closed_a_trick_shows_it_marked() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[2]));
        t->render();
        const auto& trick = t->drawing().trick;
        QCOMPARE(trick.size(), std::size_t(4));
        // Ties the mark to the 5 of hearts in both directions: that card must be marked and the
        // other three must not.
        for (const auto& c : trick) QCOMPARE(c.marked, c.card == card("H5"));
    }

    void a_step_that_does_not_read_keeps_the_replay() {
        fixture::Table t;
        t.shown("middle");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[0]));
        // Replaying a step that does not read reports failure and leaves the step on show in
        // place.
        QVERIFY(!t->replay(steps[6]));
        QCOMPARE(t->caption(), QString("ann bid 0"));
    }

    void recent_marks_the_cards_played() {
        fixture::Table t;
        t.shown("middle");
        // Feeds the past steps in as a batch; the cards played in them are then found by since,
        // with the name of who played them.
        t->recent(fixture::steps());
        QVERIFY(t->since().find(card("J1")));
        QCOMPARE(t->since().find(card("J1"))->by, QString("bob"));
        QVERIFY(t->since().find(card("H5")));
        QVERIFY(!t->since().find(card("H9")));
    }

    void new_cards_fade_in_and_the_first_view_does_not() {
        fixture::Table t;
        auto position = fixture::position("three");
        t.shown(position);
        // Cards in the first view count as already there, so opening a table does not fade in a
        // whole hand.
        QVERIFY(t->settled());
        position.state["trick"].push_back(j(R"({"seat": 0, "card": {"suit": "diamonds", "rank": 7}})"));
        t.shown(position);
        QVERIFY(!t->settled());
        // The table reads the fixture's clock, so the fade is tested without waiting. After 150 ms
        // the new card is at half opacity, while the 10 of diamonds is fully opaque.
        t.clock.advance(std::chrono::milliseconds(150));
        QVERIFY(qAbs(t->appear().opacity(card("D7"), t.clock.now()) - 0.5f) < 0.01f);
        QCOMPARE(t->appear().opacity(card("D10"), t.clock.now()), 1.0f);
        t.clock.advance(std::chrono::milliseconds(200));
        // 350 ms have passed in total by now and the fade is over.
        QVERIFY(t->settled());
    }

    void without_motion_nothing_fades() {
        fixture::Table t;
        t.set_app("movement", "off");
        auto position = fixture::position("three");
        t.shown(position);
        position.state["trick"].push_back(j(R"({"seat": 0, "card": {"suit": "diamonds", "rank": 7}})"));
        t.shown(position);
        // The same added card as in the fading case, but with movement off it is settled at once.
        QVERIFY(t->settled());
    }

    void the_handle_answers() {
        kit_fixture::Desk desk;
        auto opened = view::open(desk.context);
        QVERIFY(opened->view());
        QCOMPARE(opened->headline(), QString("Augurin"));
        // No width is known until fit has been called.
        QVERIFY(!opened->wide());
        QCOMPARE(opened->caption(), QString());
        QVERIFY(opened->settled());
        QVERIFY(opened->table_look());
        // The handle around a table on the test's clock, as the game screen holds it.
        fixture::Table t;
        // The handle owns its table but borrows the desk and clock of t, so t has to be declared
        // first and outlive it.
        protocol::TableHandle handle(std::make_unique<AugurinTable>(t.desk.context, t.clock));
        auto position = fixture::position("three");
        QVERIFY(handle.show(position));
        handle.fit(1000, 700);
        QCOMPARE(handle.wide(), std::optional<float>(1000));
        handle.fit(500, 700);
        // 360 + 44 + 280 = 684 is the least width the table accepts: asked for 500 it reports 684,
        // asked for 1000 it keeps 1000.
        QCOMPARE(handle.wide(), std::optional<float>(360 + 44 + 280));
        QVERIFY(handle.ask("resign"));
        position.state["trick"].push_back(j(R"({"seat": 0, "card": {"fool": 2}})"));
        QVERIFY(handle.show(position));
        QVERIFY(!handle.settled());
        // The handle forwards settled from the table, so moving the shared clock past the fade is
        // enough.
        t.clock.advance(std::chrono::milliseconds(400));
        QVERIFY(handle.settled());
        QVERIFY(!handle.show(fixture::position("unreadable")));
        // The refused position changes nothing the player sees.
        QCOMPARE(handle.headline(), QString("Your turn"));
        QVERIFY(!handle.replay(fixture::steps()[6]));
        QVERIFY(handle.replay(fixture::steps()[3]));
        QCOMPARE(handle.caption(), QString("dee named \u2666\uFE0E trump"));
    }

    void play_choice_sends_only_a_legal_move_once() {
        fixture::Table t;
        t.shown("start");
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        // A bid of 9 is not among the legal moves. It is dropped without using up the turn, so the
        // bid of 2 still goes out; the bid of 1 is legal too but comes too late.
        t->play_choice({QString(), std::nullopt, j(R"({"type":"bid","tricks":9})")});
        t->play_choice({QString(), std::nullopt, j(R"({"type":"bid","tricks":2})")});
        t->play_choice({QString(), std::nullopt, j(R"({"type":"bid","tricks":1})")});
        QCOMPARE(sent(played), QStringList{dumped(R"({"type":"bid","tricks":2})")});
    }

    void names_of_seats() {
        fixture::Table t;
        QCOMPARE(t->name(0), QString("A player"));
        t.shown("middle");
        QCOMPARE(t->name(2), QString("cy"));
        // Seat 7 does not exist in this game of four and gets the same neutral name as a seat
        // asked for before any view.
        QCOMPARE(t->name(7), QString("A player"));
        // Names are joined in the order asked for, not in seat order.
        QCOMPARE(t->names({3, 0}), QString("dee, ann"));
    }
};

QTEST_MAIN(TestTable)
#include "tst_augurin_table.moc"
