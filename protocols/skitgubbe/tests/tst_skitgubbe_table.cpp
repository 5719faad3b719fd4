// The Palace table on fixture positions: what clicks, double clicks, drops and buttons
// send in the swapping and the playing phase, the answers to the game screen (headline,
// buttons, tags, standings, details), replay captions, recent marks, bad input, and the
// handle's own answers.

#include <QSignalSpy>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "protocols/skitgubbe/src/lib/texts.h"

using namespace skitgubbe;
using skitgubbe::view::Selection;
using skitgubbe::view::SkitgubbeTable;
using morvane_kit::protocol::Played;
using fixture::j;
using cards::Suit;
namespace protocol = morvane_kit::protocol;

namespace {

// Turns each recorded signal into its move's JSON text. Tests compare these strings exactly, so
// key order and spacing count: a play has "type" before "cards" and no blanks.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// "7s" the seven of spades, "10h", "Kd".
Card card(const QString& text) {
    // The last letter is the suit and the rest the rank, so "10h" splits into "10" and hearts. Any
    // letter other than s, h or d reads as clubs, and a rank that is no number becomes 0, so a
    // typing slip in a test row is not reported here.
    const QChar s = text.back();
    const Suit suit = s == 's' ? Suit::Spades : s == 'h' ? Suit::Hearts : s == 'd' ? Suit::Diamonds : Suit::Clubs;
    const QString r = text.chopped(1);
    const int rank = r == "A" ? 1 : r == "J" ? 11 : r == "Q" ? 12 : r == "K" ? 13 : r.toInt();
    return {suit, static_cast<std::uint8_t>(rank)};
}

QString name(const Card& c) {
    const QString r = c.rank == 1 ? "A" : c.rank == 11 ? "J" : c.rank == 12 ? "Q" : c.rank == 13 ? "K" : QString::number(c.rank);
    // The suit's index picks the letter, which ties this string to the order spades, hearts,
    // diamonds, clubs. The result reads back through card().
    return r + QString("shdc")[static_cast<int>(cards::index(c.suit))];
}

// An empty list gives an empty string, which is what the rows expect when nothing is lifted.
QString names(const std::vector<Card>& list) {
    QStringList out;
    for (const auto& c : list) out << name(c);
    return out.join(' ');
}

// Builds the expected text of a play. The cards stay in the order given, so a row also states the
// order in which the table must send them.
QString play(const QStringList& list) {
    QStringList parts;
    for (const auto& text : list) {
        const Card c = card(text);
        parts << QString(R"({"suit":"%1","rank":%2})").arg(QString::fromUtf8(cards::json_name(c.suit).data())).arg(c.rank);
    }
    return QString(R"({"type":"play","cards":[%1]})").arg(parts.join(','));
}

// One "label|name|weight" string per button, with the weight as its enum number, so a single list
// comparison covers wording, action, emphasis and order.
QStringList actions(const SkitgubbeTable& t) {
    QStringList out;
    for (const auto& a : t.actions())
        out << QString("%1|%2|%3").arg(a.label, QString::fromUtf8(a.name.data(), a.name.size())).arg(static_cast<int>(a.weight));
    return out;
}

QStringList tags(const SkitgubbeTable& t) {
    QStringList out;
    for (const auto& tag : t.tags()) out << tag.text;
    return out;
}

// A step of the game made up for one case: the state, the move, who moved.
protocol::Past past(const Json& state, const Json& moved, std::optional<std::size_t> seat,
                    std::vector<std::string> names = {"ann", "bob", "cy"}) {
    // The viewer is seat 0, who is ann in the default names. A seat of 3 or more has no name in
    // that list, which the tests use for an unknown mover.
    protocol::Past p;
    p.me = 0;
    p.seat = seat;
    p.names = std::move(names);
    p.state = state;
    p.moved = moved;
    return p;
}

// Clicks "card/count" on the hand, "up:slot/count" and "down:slot/count" on the cells,
// "felt" for a press on the felt, "act:name" for a button.
void run(SkitgubbeTable& t, const QStringList& steps) {
    // Steps go through the same calls as real input, one after the other. The felt and button
    // branches skip the render at the end of the loop; card clicks are followed by one, so the
    // next click meets an up-to-date board.
    for (const auto& step : steps) {
        if (step == "felt") {
            t.press_felt();
            continue;
        }
        if (step.startsWith("act:")) {
            t.act(step.mid(4).toStdString());
            continue;
        }
        const auto parts = step.split('/');
        // A step without a count is a single click: "7s" gives 1 and "7s/2" gives 2, a double
        // click.
        const int count = parts.size() > 1 ? parts[1].toInt() : 1;
        if (parts[0].startsWith("up:")) t.click_up(parts[0].mid(3).toULongLong(), count);
        else if (parts[0].startsWith("down:")) t.click_down(parts[0].mid(5).toULongLong(), count);
        else t.answer(t.on_hand(card(parts[0]), count));
        t.render();
    }
}

}  // namespace

// Most cases load a named fixture position, attach a spy to the played signal, run a list of steps
// and compare what was sent and what stayed chosen. The spy has to be attached before the steps,
// as a signal sent earlier would be missed. Data functions hold the positions, steps and expected
// results, and the function of the same name without "_data" runs once per row.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and row, which also undoes the switch to Swedish made by one
    // of the tests; the expected texts are English.
    void init() { morvane_kit::text::set_language("en"); }

    // Play: sevens, eights and the nine are in legal plays, the five and the three not.
    void clicks_in_play_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lifted");
        QTest::addColumn<QString>("sent");  // empty: nothing
        QTest::newRow("a click lifts") << "play" << QStringList{"7s"} << "7s" << "";
        QTest::newRow("a second click lowers") << "play" << QStringList{"7s", "7s"} << "" << "";
        QTest::newRow("the same rank adds") << "play" << QStringList{"7s", "7h"} << "7s 7h" << "";
        // Lifted cards share one rank, since a play is made of one rank: clicking the nine lowers
        // the seven instead of adding to it.
        QTest::newRow("another rank replaces") << "play" << QStringList{"7s", "9c"} << "9c" << "";
        QTest::newRow("the replacing card lowers again") << "play" << QStringList{"7s", "9c", "9c"} << "" << "";
        QTest::newRow("a card in no play drops all") << "play" << QStringList{"7s", "7h", "5d"} << "" << "";
        QTest::newRow("a lifted card lowers, the other stays") << "play" << QStringList{"8s", "8h", "8s"} << "8h" << "";
        // The double-clicked card joins the lifted cards of its rank: 8s is up, 8d is
        // double-clicked, and the pair goes out in one move.
        QTest::newRow("a double click plays with the lifted rank")
            << "play" << QStringList{"8s", "8d/2"} << "" << play({"8s", "8d"});
        // The clicks come as 8s, 8h, 8d but the move goes out as 8d, 8h, 8s. The sent cards are
        // those of the matching legal move, not a list built from the clicks.
        QTest::newRow("three eights in the legal move's order")
            << "play" << QStringList{"8s", "8h", "8d/2"} << "" << play({"8d", "8h", "8s"});
        QTest::newRow("a double click alone") << "play" << QStringList{"9c/2"} << "" << play({"9c"});
        QTest::newRow("lifted of another rank stay out of a double click")
            << "play" << QStringList{"7s", "9c/2"} << "" << play({"9c"});
        // This position allows no pair of sevens, so the double click falls back to the clicked
        // card alone: 7h is sent, not the 7s lifted first.
        QTest::newRow("without the pair, the single play") << "singles" << QStringList{"7s", "7h/2"} << "" << play({"7h"});
        QTest::newRow("a double click on a card in no play") << "play" << QStringList{"5d/2"} << "" << "";
        QTest::newRow("the play button sends the legal order")
            << "play" << QStringList{"7s", "7h", "act:play"} << "" << play({"7h", "7s"});
        QTest::newRow("the felt drops the choice") << "play" << QStringList{"7s", "7h", "felt"} << "" << "";
        // Taking the pile also clears the lifted seven, although it has no part in the move.
        QTest::newRow("take") << "play" << QStringList{"7s", "act:take"} << "" << R"({"type":"take"})";
        QTest::newRow("no try in play") << "play" << QStringList{"act:try"} << "" << "";
        // A name that matches no button leaves the choice as it was, so the seven is still up.
        QTest::newRow("an unknown button") << "play" << QStringList{"7s", "act:resign"} << "7s" << "";
        // Slot 0 holds the queen of spades and slot 2 the queen of hearts. Face-up cards gather
        // and play by the same rules as hand cards, again in the legal move's order.
        QTest::newRow("a face-up card in play") << "ups" << QStringList{"up:0/1", "up:2/2"} << "" << play({"Qh", "Qs"});
        QTest::newRow("a face-up card lifts") << "ups" << QStringList{"up:2/1"} << "Qh" << "";
        // Slot 1 is in no legal play, so clicking it clears the queen lifted from slot 0, just as
        // the five does in the hand.
        QTest::newRow("a face-up card in no play") << "ups" << QStringList{"up:0/1", "up:1/1"} << "" << "";
        // With no legal moves for the viewer, neither the single nor the double click lifts or
        // sends.
        QTest::newRow("another seat's turn") << "theirs" << QStringList{"7s", "7s/2"} << "" << "";
    }
    void clicks_in_play() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, steps);
        QFETCH(QString, lifted);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown(fixture);
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        run(*t, steps);
        QCOMPARE(names(t->lifted()), lifted);
        // The leading :: reaches the helper function, because the fetched column of the same name
        // hides it here. An empty column stands for an empty list, not for a list with one empty
        // string.
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
        if (!sent.isEmpty()) {
            // Once per position: the legal moves are gone with the move.
            QVERIFY(t->moves().empty());
            // Both steps could have been legal before the move; the count must stay at 1 until a
            // new position brings new legal moves.
            run(*t, {"9c/2", "act:take"});
            QCOMPARE(played.count(), 1);
        }
    }

    // Swapping: Ann holds 4♣, K♥, 9♦ in that order; every swap is legal.
    void clicks_while_swapping_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lifted");
        QTest::addColumn<int>("selected");  // a face-up slot, or -1
        QTest::addColumn<QString>("sent");
        // The swap sends indices, not cards: K♥ is at hand index 1 and the clicked cell is slot 2.
        // Either side may be clicked first, and the second click completes and sends the swap.
        QTest::newRow("a hand card, then a face-up card") << QStringList{"Kh", "up:2"} << "" << -1
                                                           << R"({"type":"swap","hand":1,"slot":2})";
        QTest::newRow("a face-up card, then a hand card") << QStringList{"up:0", "9d"} << "" << -1
                                                           << R"({"type":"swap","hand":2,"slot":0})";
        // A swap moves a single hand card, so K♥ replaces 4♣ even though nothing is wrong with
        // either.
        QTest::newRow("a hand card lifts alone") << QStringList{"4c", "Kh"} << "Kh" << -1 << "";
        QTest::newRow("a second click drops it") << QStringList{"Kh", "Kh"} << "" << -1 << "";
        QTest::newRow("a face-up card is chosen") << QStringList{"up:1"} << "" << 1 << "";
        QTest::newRow("a second click unchooses it") << QStringList{"up:1", "up:1"} << "" << -1 << "";
        QTest::newRow("another face-up card moves the choice") << QStringList{"up:1", "up:2"} << "" << 2 << "";
        // The click count is ignored while swapping: a double click still has just one half of the
        // swap, so it lifts the card and waits for a slot.
        QTest::newRow("a double click swaps no faster") << QStringList{"Kh/2"} << "Kh" << -1 << "";
        // With slot 0 already chosen, the second half completes the swap whatever its click count:
        // 4♣ is hand index 0, so hand 0 and slot 0 are sent.
        QTest::newRow("a drop acts as a click") << QStringList{"up:0", "4c/2"} << "" << -1
                                                << R"({"type":"swap","hand":0,"slot":0})";
        QTest::newRow("ready") << QStringList{"Kh", "act:ready"} << "" << -1 << R"({"type":"ready"})";
        QTest::newRow("the felt drops both") << QStringList{"up:1", "felt"} << "" << -1 << "";
    }
    void clicks_while_swapping() {
        QFETCH(QStringList, steps);
        QFETCH(QString, lifted);
        QFETCH(int, selected);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown("start");
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        run(*t, steps);
        QCOMPARE(names(t->lifted()), lifted);
        const auto chosen = t->selection();
        // Folds the optional slot into one number so a row can state it; -1 cannot be confused
        // with slot 0, which is a real choice.
        QCOMPARE(chosen ? static_cast<int>(chosen->slot) : -1, selected);
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
    }

    void a_face_down_card_is_chosen_or_turned() {
        fixture::Table t;
        t.shown("blind");
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        QCOMPARE(t->headline(), QString("Turn one of your face-down cards"));
        // One click (a keyboard activation too) only marks it.
        run(*t, {"down:2/1"});
        // The flag tells a face-down choice from a face-up one in the same slot, as both kinds
        // share this selection.
        QCOMPARE(t->selection(), std::optional(Selection{true, 2}));
        QVERIFY(t->board().cells[2].down_chosen);
        QCOMPARE(t->headline(), QString("Double-click a card to play it, click the lifted card to lower it"));
        QCOMPARE(actions(*t), QStringList{"Turn the card|play|0"});
        // The second click on the marked card takes the mark back. It must not count as a double
        // click, or a card would be turned by accident.
        run(*t, {"down:2/1"});
        QVERIFY(!t->selection());
        QVERIFY(played.isEmpty());
        // A slot without a legal turn clears the choice.
        run(*t, {"down:0/1", "down:1/1"});
        QVERIFY(!t->selection());
        // The button turns the chosen card; a double click turns at once.
        run(*t, {"down:0/1", "act:play"});
        QCOMPARE(sent(played), QStringList{R"({"type":"turn","slot":0})"});
        // A fresh table is needed, since the turn just sent used up the first one's legal moves.
        fixture::Table d;
        d.shown("blind");
        QSignalSpy twice(d.table.get(), &SkitgubbeTable::played);
        // The second double click, on a slot that could be turned before, sends nothing: the first
        // turn has already left.
        run(*d, {"down:2/2", "down:0/2"});
        QCOMPARE(sent(twice), QStringList{R"({"type":"turn","slot":2})"});
    }

    void a_drop_plays_the_held_card_with_its_lifted_rank() {
        fixture::Table t;
        t.shown("play");
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        run(*t, {"8s", "8h", "8d"});
        // All three eights are up and the one dropped is 8h; the whole group is played, in the
        // legal move's order and not led by the carried card.
        t->dropped(card("8h"));
        QCOMPARE(sent(played), QStringList{play({"8d", "8h", "8s"})});
        // A face-up card carried from its cell plays the same way.
        fixture::Table up;
        up.shown("ups");
        QSignalSpy upped(up.table.get(), &SkitgubbeTable::played);
        // Only slot 0 is lifted. The drop adds the queen of hearts itself, so a carried card need
        // not be lifted first.
        run(*up, {"up:0/1"});
        up->dropped(card("Qh"));
        QCOMPARE(sent(upped), QStringList{play({"Qh", "Qs"})});
        // A card that no play holds sends nothing and drops the lifted cards.
        fixture::Table n;
        n.shown("play");
        QSignalSpy none(n.table.get(), &SkitgubbeTable::played);
        run(*n, {"7s"});
        n->dropped(card("5d"));
        QVERIFY(none.isEmpty());
        QVERIFY(n->lifted().empty());
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("swapping") << "start" << QStringList{} << "Swap cards between your hand and your face-up cards, then press Ready";
        QTest::newRow("ready and waiting") << "waiting" << QStringList{} << "Ready: waiting for the others to finish swapping";
        QTest::newRow("play or take") << "play" << QStringList{} << "Click cards of one rank, equal or higher, to lift them, then play, or take the pile";
        QTest::newRow("lifted") << "play" << QStringList{"7s"} << "Click more of the same rank to add them, then play";
        // Two sevens are up but no legal play holds both, so the headline returns to the general
        // advice instead of inviting a play that would be refused.
        QTest::newRow("lifted beyond any play") << "singles" << QStringList{"7s", "7h"}
                                                << "Click cards of one rank, equal or higher, to lift them, then play, or take the pile";
        QTest::newRow("again") << "again" << QStringList{} << "You turned the pile away: play again";
        QTest::newRow("try or take") << "stuck" << QStringList{} << "You cannot play: try the stock or take the pile";
        QTest::newRow("only take") << "only_take" << QStringList{} << "You cannot play: take the pile";
        QTest::newRow("another's turn") << "theirs" << QStringList{} << "bob to play";
        QTest::newRow("five seats") << "five" << QStringList{} << "eve to play";
        // The name comes from the position's own players, so a watcher reads whose turn it is like
        // anyone waiting.
        QTest::newRow("a watcher") << "watch" << QStringList{} << "dee to play";
        QTest::newRow("someone lost") << "finished" << QStringList{} << "bob is the last one holding cards";
        QTest::newRow("you lost") << "lost" << QStringList{} << "You are the last one holding cards";
        // Here nobody is the single loser, so the headline speaks of all who still hold cards
        // instead of a name.
        QTest::newRow("stuck for good") << "stuck_over" << QStringList{} << "The cards only go round: everyone still holding cards loses";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        fixture::Table t;
        t.shown(fixture);
        run(*t, steps);
        QCOMPARE(t->headline(), expected);
    }

    void buttons_and_tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("swapping") << "start" << QStringList{} << QStringList{"Ready|ready|0"}
                                  << QStringList{"Swapping", "Stock 34"};
        // Taking the pile has weight 1 as long as something else could be done, even before a card
        // is lifted and the play button exists.
        QTest::newRow("play, nothing lifted") << "play" << QStringList{} << QStringList{"Take the pile|take|1"}
                                              << QStringList{"Stock 12", "5 turned away"};
        QTest::newRow("two sevens lifted") << "play" << QStringList{"7s", "7h"}
                                           << QStringList{"Play two 7s|play|0", "Take the pile|take|1"}
                                           << QStringList{"Stock 12", "5 turned away"};
        QTest::newRow("three eights lifted") << "play" << QStringList{"8s", "8h", "8d"}
                                             << QStringList{"Play three 8s|play|0", "Take the pile|take|1"}
                                             << QStringList{"Stock 12", "5 turned away"};
        QTest::newRow("one nine") << "play" << QStringList{"9c"} << QStringList{"Play one 9|play|0", "Take the pile|take|1"}
                                  << QStringList{"Stock 12", "5 turned away"};
        // No play button appears for a choice that matches no legal move, so the button cannot
        // send a refused play.
        QTest::newRow("no play of two") << "singles" << QStringList{"7s", "7h"} << QStringList{"Take the pile|take|1"}
                                        << QStringList{"Stock 12", "5 turned away"};
        QTest::newRow("try and take") << "stuck" << QStringList{} << QStringList{"Try the stock|try|0", "Take the pile|take|1"}
                                      << QStringList{"Stock 12", "5 turned away"};
        // As the sole way on, taking the pile gets weight 0, the weight the play and try buttons
        // have elsewhere. The stock tag is gone too.
        QTest::newRow("only take") << "only_take" << QStringList{} << QStringList{"Take the pile|take|0"}
                                   << QStringList{"5 turned away"};
        QTest::newRow("over") << "finished" << QStringList{} << QStringList{} << QStringList{"20 turned away"};
    }
    void buttons_and_tags() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, tags);
        fixture::Table t;
        t.shown(fixture);
        run(*t, steps);
        QCOMPARE(::actions(*t), actions);
        QCOMPARE(::tags(*t), tags);
    }

    void swedish_play_buttons_end_their_ranks() {
        // Set before the table is made, so that the label is built in Swedish; init() sets English
        // again for the next test.
        morvane_kit::text::set_language("sv");
        fixture::Table t;
        t.shown("play");
        run(*t, {"7s", "7h"});
        QCOMPARE(t->actions().front().label, QString("Lägg två 7:or"));
    }

    void standings_and_details_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("detail");
        QTest::newRow("holding") << "play" << 1 << "5 in hand · 2 up · 2 down";
        // A seat that the view's lists do not reach counts as zeros, so asking about seat 7 must
        // neither crash nor read past the end.
        QTest::newRow("beyond the lists") << "play" << 7 << "0 in hand · 0 up · 0 down";
        // In the swapping phase the detail tells who is ready and not the card counts, as those do
        // not show what a player is waiting for.
        QTest::newRow("ready") << "start" << 1 << "Ready";
        QTest::newRow("swapping") << "start" << 0 << "Swapping";
        QTest::newRow("out in play") << "five" << 3 << "Out";
        QTest::newRow("the loser") << "finished" << 1 << "Last with cards";
        QTest::newRow("out at the end") << "finished" << 0 << "Out";
        // Without a single loser, the text goes to each seat that is not out: seat 0 gets it and
        // seat 2 below reads "Out".
        QTest::newRow("no loser: every seat not out") << "stuck_over" << 0 << "Last with cards";
        QTest::newRow("no loser: out") << "stuck_over" << 2 << "Out";
    }
    void standings_and_details() {
        QFETCH(QString, fixture);
        QFETCH(int, seat);
        QFETCH(QString, detail);
        fixture::Table t;
        t.shown(fixture);
        QCOMPARE(t->player_detail(static_cast<protocol::Seat>(seat)), std::optional(detail));
        const auto standings = t->standings();
        QVERIFY(standings);
        QCOMPARE(standings->total_label, std::optional(QString("Cards left")));
        QVERIFY(standings->plain);
        QVERIFY(standings->rounds.empty() && standings->columns.empty());
        std::vector<std::int64_t> held;
        // The expected totals come from the view's own card counts in seat order, so the check
        // holds for each fixture without numbers written by hand.
        for (const auto n : t->view()->cards) held.push_back(static_cast<std::int64_t>(n));
        QCOMPARE(standings->totals, held);
    }

    void other_seats_after_the_viewer() {
        using V = std::vector<Seat>;
        // The others come in turn order from the seat after the viewer and wrap at the end: from
        // seat 2 of 4 that is 3, 0, 1. A watcher has no seat to start after, so the list begins at
        // 0 with no one left out.
        QCOMPARE(SkitgubbeTable::others(4, 2), (V{3, 0, 1}));
        QCOMPARE(SkitgubbeTable::others(4, std::nullopt), (V{0, 1, 2, 3}));
        QCOMPARE(SkitgubbeTable::others(3, 2), (V{0, 1}));
        // No seats at all must give an empty list rather than a division by zero or an endless
        // walk around the table.
        QCOMPARE(SkitgubbeTable::others(0, 0), V{});
        QCOMPARE(SkitgubbeTable::others(1, 0), V{});
    }

    void replay_lines_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a pair") << 0 << "bob: 5\u2663\uFE0E 5\u2660\uFE0E";
        QTest::newRow("one card") << 1 << "cy: 6\u2663\uFE0E";
        QTest::newRow("turned onto the pile") << 2 << "ann turned the 7\u2666\uFE0E";
        QTest::newRow("turned and took") << 3 << "bob turned the 4\u2666\uFE0E and took the pile";
        QTest::newRow("swap") << 4 << "cy swapped a card";
        QTest::newRow("ready") << 5 << "ann is ready";
        QTest::newRow("take") << 6 << "cy took the pile";
        QTest::newRow("try") << 7 << "bob tried the stock";
        QTest::newRow("no move") << 8 << "";
    }
    void replay_lines() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("play");
        const auto steps = fixture::steps();
        // Steps are picked by the row's index, which ties the rows above to the order of
        // fixture::steps().
        QVERIFY(t->replay(steps[static_cast<std::size_t>(step)]));
        QCOMPARE(t->caption(), caption);
        // The step's own view is drawn.
        QCOMPARE(t->replayed()->view, *decode_view(steps[static_cast<std::size_t>(step)].state));
    }

    void turned_cards_are_named_from_the_step_view_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("caption");
        // The two cards differ in their "from" field: "down" marks a card that was turned, and the
        // hand card has no such field. The turn move itself names just a slot, so the card has to
        // be found in the state after it.
        const QString down = R"({"seat": 1, "card": {"suit": "clubs", "rank": 9}, "from": "down"})";
        const QString hand = R"({"seat": 1, "card": {"suit": "hearts", "rank": 3}})";
        QTest::newRow("the pile's top") << QString(R"({"turn_seat": 0, "pile": [%1]})").arg(down)
                                        << "bob turned the 9\u2663\uFE0E";
        QTest::newRow("a last pile turned away")
            << QString(R"({"turn_seat": 0, "last_pile": {"seat": 1, "cards": [%1]}})").arg(down)
            << "bob turned the 9\u2663\uFE0E";
        QTest::newRow("a last pile taken")
            << QString(R"({"turn_seat": 0, "last_pile": {"seat": 1, "taken": true, "cards": [%1]}})").arg(down)
            << "bob turned the 9\u2663\uFE0E and took the pile";
        // The pile's top came from a hand, so it is passed over and the last pile is read: it ends
        // with the turned 9♣ and was taken, which gives both halves of the caption.
        QTest::newRow("the pile from the hand, the last pile ends turned")
            << QString(R"({"turn_seat": 0, "pile": [%1], "last_pile": {"seat": 1, "taken": true, "cards": [%2]}})").arg(hand, down)
            << "bob turned the 9\u2663\uFE0E and took the pile";
        // Neither pile ends in a card turned from a cell, so the caption stays general instead of
        // naming the three of hearts.
        QTest::newRow("nothing turned shows") << QString(R"({"turn_seat": 0, "pile": [%1]})").arg(hand)
                                              << "bob turned a face-down card";
    }
    void turned_cards_are_named_from_the_step_view() {
        QFETCH(QString, state);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("play");
        // The mover is seat 1, hence "bob" in the expected captions; seat 1 also owns the cards in
        // the states above.
        QVERIFY(t->replay(past(Json::parse(state.toStdString()), j(R"({"type": "turn", "slot": 2})"), 1)));
        QCOMPARE(t->caption(), caption);
    }

    void replays_name_unknown_movers_and_keep_what_fails() {
        fixture::Table t;
        t.shown("play");
        run(*t, {"7s"});
        const Json swap = j(R"({"type": "swap", "hand": 0, "slot": 1})");
        QVERIFY(t->replay(past(j(R"({"turn_seat": 0})"), swap, std::nullopt)));
        QCOMPARE(t->caption(), QString("A player swapped a card"));
        // The seven was lifted in the live position; entering the replay lowers it, so it cannot
        // be mixed up with the past view's cards.
        QVERIFY(t->lifted().empty());
        // The three names cover seats 0 to 2, so seat 3 gets the same wording as a step with no
        // mover. The stock of 3 marks this step for the check after the failed one.
        QVERIFY(t->replay(past(j(R"({"turn_seat": 0, "stock": 3})"), swap, 3)));
        QCOMPARE(t->caption(), QString("A player swapped a card"));
        // A step whose view does not read fails; the step before stays.
        const auto failed = t->replay(past(j(R"({"stock": 1})"), swap, 1));
        QVERIFY(!failed);
        // The error names the missing field, so the reader learns what the state lacked.
        QVERIFY(failed.error().contains("turn_seat"));
        QCOMPARE(t->replayed()->view.stock, 3u);
        // A new position underneath leaves the step on screen; none ends the replay.
        QVERIFY(t->show(fixture::position("stuck")));
        QVERIFY(t->replayed());
        // An empty optional leaves the replay, which also clears its caption.
        QVERIFY(t->replay(std::nullopt));
        QVERIFY(!t->replayed());
        QCOMPARE(t->caption(), QString());
    }

    void nothing_is_sent_from_a_past_step() {
        fixture::Table t;
        t.shown("stuck");
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        // The moves try and take are legal in the position underneath, so it is the replay that
        // holds them back, not a lack of legal moves.
        run(*t, {"act:take", "act:try", "7s/2", "down:0/2"});
        t->dropped(card("7s"));
        // The direct path for a ready-made choice must be closed during a replay as well, not just
        // the clicks and buttons.
        t->play_choice({QString(), std::nullopt, j(R"({"type": "take"})")});
        QVERIFY(played.isEmpty());
        QVERIFY(t->actions().empty());
        // Underneath, the legal moves are kept for when the replay ends.
        QVERIFY(t->replay(std::nullopt));
        t->act("take");
        QCOMPARE(sent(played), QStringList{R"({"type":"take"})"});
    }

    void a_past_ending_names_the_loser_even_when_it_is_the_viewer() {
        fixture::Table t;
        t.shown("lost");
        QCOMPARE(t->headline(), QString("You are the last one holding cards"));
        // Replays the very same state as a past step with no move. The live headline says "You",
        // while the replay uses the name from the step, though seat 0 is still the viewer.
        QVERIFY(t->replay(past(t->position()->state, Json(), 0)));
        QCOMPARE(t->headline(), QString("ann is the last one holding cards"));
    }

    void recent_marks_follow_the_cards_laid() {
        fixture::Table t;
        t.shown("play");
        const auto steps = fixture::steps();
        t->recent({steps[0], steps[1], steps[2]});
        // Four marks from three steps: bob's two fives, cy's six and ann's turned seven. They run
        // from the oldest step to the newest.
        QCOMPARE(t->since().size(), 4u);
        QCOMPARE(t->since().marks()[0].at, card("5s"));
        QCOMPARE(t->since().marks()[1].at, card("5c"));
        QCOMPARE(t->since().marks()[1].by, QString("bob"));
        QCOMPARE(t->since().marks()[2].by, QString("cy"));
        QCOMPARE(t->since().marks()[3].at, card("7d"));
        // The same card laid again keeps one mark, the later mover's.
        const Json again = j(R"({"turn_seat": 0, "pile": [{"seat": 2, "card": {"suit": "spades", "rank": 5}}]})");
        t->recent({steps[0], past(again, Json(), 2)});
        // bob's step leaves 5♠ and 5♣; cy then lays 5♠ again. The old mark goes and a new one is
        // added at the end, so two remain and 5♠ is now second, under cy's name.
        QCOMPARE(t->since().size(), 2u);
        QCOMPARE(t->since().marks()[1].at, card("5s"));
        QCOMPARE(t->since().marks()[1].by, QString("cy"));
        // Steps without a mover or a readable view add nothing.
        t->recent({past(again, Json(), std::nullopt), past(j("{}"), Json(), 1)});
        QVERIFY(t->since().empty());
    }

    void an_unreadable_position_keeps_the_view_and_replaces_the_moves() {
        fixture::Table t;
        t.shown("play");
        run(*t, {"7s"});
        // The view and the legal moves are read apart from each other: the state fails and the old
        // view with its stock of 12 stays, while the new moves are taken over. The lifted seven is
        // dropped, as it was chosen against the old moves.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `turn_seat`"));
        QCOMPARE(t->view()->stock, 12u);
        QVERIFY(t->lifted().empty());
        // The entries that read, in order: the play of the seven and the take.
        QCOMPARE(t->moves().size(), 2u);
        QVERIFY(t->moves()[1].is<Take>());
    }

    void the_handle_answers_for_a_new_table() {
        fixture::Table t;
        // The plain pointer is kept because the next line moves ownership into the handle and
        // leaves t.table empty; the spy further down still needs the table's address.
        auto* table = t.table.get();
        protocol::TableHandle handle(std::move(t.table));
        // The width before any fit. Afterwards it follows the space given, but not below 32: 20
        // becomes 32, while 532 is used as it is.
        QCOMPARE(handle.wide(), std::optional(1032.0f));
        handle.fit(20, 600);
        QCOMPARE(handle.wide(), std::optional(32.0f));
        handle.fit(532, 600);
        QCOMPARE(handle.wide(), std::optional(532.0f));
        QVERIFY(handle.settled());
        QVERIFY(handle.table_look());
        QVERIFY(!handle.key({"space"}));
        QCOMPARE(handle.caption(), QString());
        // Until a position has been shown, the headline falls back to the game's name, and the
        // lists and optional answers below are empty.
        QCOMPARE(handle.headline(), QString("Palace"));
        QVERIFY(handle.actions().empty());
        QVERIFY(handle.tags().empty());
        QVERIFY(!handle.standings());
        QVERIFY(!handle.player_detail(0));
        QVERIFY(handle.player_mark(0));
        QVERIFY(!handle.ask("resign"));
        QVERIFY(!handle.ask("take"));
        // A legal choice leaves once; one that is not legal never.
        QVERIFY(handle.show(fixture::position("stuck")));
        QSignalSpy played(table, &SkitgubbeTable::played);
        // Turning slot 0 is not among the legal moves of this position and is dropped without
        // using them up. The try is legal and leaves; the take was legal too, but the try has
        // emptied the list.
        handle.play_choice({QString(), std::nullopt, j(R"({"type": "turn", "slot": 0})")});
        handle.play_choice({QString(), std::nullopt, j(R"({"type": "try"})")});
        handle.play_choice({QString(), std::nullopt, j(R"({"type": "take"})")});
        QCOMPARE(sent(played), QStringList{R"({"type":"try"})"});
    }
};

// Supplies main() with an application object for the tests. The .moc include below it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestTable)
#include "tst_skitgubbe_table.moc"
