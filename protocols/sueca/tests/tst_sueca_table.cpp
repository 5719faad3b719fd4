// The Sueca table on fixture positions: what a click, a double click and a drop send,
// the finished trick on show and put away, the answers to the game screen (headline,
// standings, details, tags, buttons, the resign question), replay captions and recent
// marks, and the handle's own answers.

#include <QSignalSpy>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "protocols/sueca/src/lib/texts.h"

using namespace sueca;
using sueca::view::SuecaTable;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using fixture::j;
using cards::Suit;
namespace protocol = morvane_kit::protocol;

namespace {

// Gives the JSON text of every move the table has emitted, oldest first. Expected texts must go
// through j(...).dump() as well, or spacing alone would make them differ.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// The first letter picks the suit, and any letter other than S, H or D means clubs. The digits
// after it are the rank, so "H12" is the queen of hearts.
cards::Card card(const QString& text) {
    // "H1" hearts ace, "S13" king of spades.
    const Suit suit = text[0] == 'S' ? Suit::Spades : text[0] == 'H' ? Suit::Hearts : text[0] == 'D' ? Suit::Diamonds
                                                                                                   : Suit::Clubs;
    return {suit, static_cast<std::uint8_t>(text.mid(1).toInt())};
}

// Builds the move as text. The seat key is added only when a seat is given, which is the case for
// a card from the dead hand.
QString play(const char* suit, int rank, std::optional<int> seat = std::nullopt) {
    QString out = QString(R"({"type":"play","card":{"suit":"%1","rank":%2})").arg(suit).arg(rank);
    if (seat) out += QString(R"(,"seat":%1)").arg(*seat);
    return out + "}";
}

}  // namespace

// Each test builds its own table, shows a fixture position and then acts on it as the board or the
// game screen would: clicks, keys, buttons, replay. A signal spy catches the moves that are sent,
// and the rest is read back from the table's answers. The drawing is different: it changes only
// with render(), which shown() calls once, so a test that acts afterwards renders again before it
// looks at the drawing.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row.
    void init() {
        morvane_kit::text::set_language("en");
        // The term setting is global and some tests switch it on. A failed check returns before
        // such a test can switch it back, so it is reset here to keep one failure from spreading.
        morvane_kit::settings::TERMS_IN_PORTUGUESE = false;
    }

    // Clicks on the viewer's hand in the middle of a trick: hearts ace and queen are the
    // legal cards. Each click is "card/count".
    void clicks_lift_lower_and_play_data() {
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("lifted");  // empty: none
        QTest::addColumn<QString>("sent");    // empty: nothing
        QTest::newRow("a click lifts") << true << QStringList{"H1/1"} << "H1" << "";
        QTest::newRow("a second click lowers") << true << QStringList{"H1/1", "H1/1"} << "" << "";
        QTest::newRow("another card lifts instead") << true << QStringList{"H1/1", "H12/1"} << "H12" << "";
        // A count of 2 is the second press of a double click, so the full gesture arrives as count
        // 1 and then count 2. After the play nothing stays lifted.
        QTest::newRow("a double click plays") << true << QStringList{"H1/1", "H1/2"} << "" << play("hearts", 1);
        // A click on a card that cannot be played is not ignored: it puts the lifted card down
        // again.
        QTest::newRow("a dimmed card lowers") << true << QStringList{"H1/1", "S2/1"} << "" << "";
        QTest::newRow("a dimmed card never plays") << true << QStringList{"S2/1", "S2/2"} << "" << "";
        QTest::newRow("without hints any card lifts") << false << QStringList{"S2/1"} << "S2" << "";
        // With hints off, a double click sends the two of spades although only the ace and queen
        // of hearts are legal here.
        QTest::newRow("without hints any card plays") << false << QStringList{"S2/2"} << "" << play("spades", 2);
        // Both cards are legal, but the first play empties the list of moves, so the second double
        // click sends nothing.
        QTest::newRow("once per position") << true << QStringList{"H1/2", "H12/2"} << "" << play("hearts", 1);
    }
    void clicks_lift_lower_and_play() {
        QFETCH(bool, hints);
        QFETCH(QStringList, clicks);
        QFETCH(QString, lifted);
        QFETCH(QString, sent);
        fixture::Table t;
        // The setting is changed before the position is shown, so the table works with it from the
        // start.
        if (!hints) t.set_app("show_playable", false);
        t.shown("middle");
        QSignalSpy played(t.table.get(), &SuecaTable::played);
        // "H1/2" is split at the slash into the card H1 and the click count 2. No seat is passed,
        // which means the viewer's own hand.
        for (const auto& c : clicks) t->click(card(c.section('/', 0, 0)), std::nullopt, c.section('/', 1).toInt());
        QCOMPARE(t->lifted(), lifted.isEmpty() ? std::nullopt : std::optional(card(lifted)));
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList() : QStringList{QString(j(sent.toUtf8()).dump().c_str())});
        // The emptied list is what stops a second move from leaving before the next position
        // arrives.
        if (!sent.isEmpty()) QVERIFY(t->moves().empty());
    }

    void the_dead_hand_plays_with_its_seat() {
        fixture::Table t;
        t.shown("three");
        QSignalSpy played(t.table.get(), &SuecaTable::played);
        // The viewer's own cards are not to play now.
        t->click(card("H1"), std::nullopt, 2);
        QVERIFY(played.isEmpty());
        // The seat passed with the click marks the card as one from the dead hand. A single click
        // lifts it, and the headline then asks for confirmation.
        t->click(card("S12"), Seat(2), 1);
        QCOMPARE(t->lifted(), std::optional(card("S12")));
        QCOMPARE(t->headline(), cards::trick::confirm());
        t->click(card("S12"), Seat(2), 2);
        // The move carries seat 2, unlike a play from the viewer's own hand, which carries no
        // seat.
        QCOMPARE(::sent(played), QStringList{QString(j(play("spades", 12, 2).toUtf8()).dump().c_str())});
        // Without hints a dead-hand card is not usable while only the own hand may play.
        fixture::Table u;
        u.set_app("show_playable", false);
        u.shown("middle");
        u->click(card("H1"), Seat(2), 1);
        QVERIFY(!u->lifted());
    }

    void an_unreadable_state_keeps_the_drawing() {
        fixture::Table t;
        t.shown("middle");
        t->click(card("H1"), std::nullopt, 1);
        // A copy is taken, because comparing through view() alone after the next show() would
        // compare the table with itself.
        const View before = *t->view();
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("invalid length 1, expected an array of length 2"));
        QCOMPARE(*t->view(), before);
        // The old record stays, but the lifted card does not, and the legal moves below are
        // already those of the new position. A refused state is therefore not a call without
        // effect.
        QVERIFY(!t->lifted());
        QCOMPARE(t->moves(), (std::vector<Move>{Play{card("H1"), std::nullopt}}));  // the readable moves only
    }

    void the_finished_trick_stays_until_put_away_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a click on a card") << "click";
        QTest::newRow("a press on the felt") << "felt";
        QTest::newRow("the next trick button") << "button";
        QTest::newRow("space") << "space";
        QTest::newRow("enter") << "enter";
    }
    void the_finished_trick_stays_until_put_away() {
        QFETCH(QString, how);
        fixture::Table t;
        // Set before the position is shown, so that showing it holds the finished trick.
        t.set("finished_trick", "stays");
        const auto& drawn = t.shown("middle");
        QVERIFY(t->finished().held);
        // The centre shows the last trick with its winner's card (seat 1) bordered.
        QCOMPARE(drawn.trick.cards.size(), std::size_t(4));
        // The cards stand in the order they were laid, and the flag marks the winner's card, here
        // the second of four.
        QCOMPARE(drawn.flagged, (std::vector<bool>{false, true, false, false}));
        QCOMPARE(t->headline(), QString("bob takes the trick · your turn"));
        // Putting the trick away is offered first while the trick is held.
        QCOMPARE(t->actions().front().name, std::string("next_trick"));
        if (how == "click") t->click(card("H1"), std::nullopt, 1);
        else if (how == "felt") t->press_felt();
        else if (how == "button") t->act("next_trick");
        else QVERIFY(t->key({how.toStdString()}));
        // Whichever way was used, the hold must be gone. For space and enter, key() must also have
        // returned true, meaning that the key was used.
        QVERIFY(!t->finished().held);
        QVERIFY(!t->key({"space"}));  // nothing left to put away
        // A click puts the trick away and is then a click: the card is lifted.
        QCOMPARE(t->lifted().has_value(), how == "click");
        t->render();
        // The centre goes from the four cards of the finished trick to the three of the trick in
        // progress, once the table is rendered again.
        QCOMPARE(t->drawing().trick.cards.size(), std::size_t(3));
        // The same position again does not bring it back; nor does a new table.
        t->show(fixture::position("middle"));
        QVERIFY(!t->finished().held);
        // This second table shares only the context and the clock with the first. Since it does
        // not hold the trick either, the putting away is remembered outside the table object.
        SuecaTable again(t.desk.context, t.clock);
        again.show(fixture::position("middle"));
        QVERIFY(!again.finished().held);
    }

    void keys_other_than_space_and_enter_change_nothing() {
        fixture::Table t;
        t.set("finished_trick", "stays");
        t.shown("middle");
        // Key names are matched exactly, in lower case.
        QVERIFY(!t->key({"Space"}));
        QVERIFY(!t->key({"escape"}));
        // During a replay enter is not taken, and the held trick of the live game is still held
        // afterwards.
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(!t->key({"enter"}));
        QVERIFY(t->finished().held);
        // With "clears" (the default) no trick is held at all.
        fixture::Table u;
        u.shown("middle");
        QVERIFY(!u->finished().held);
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("expected");
        // An empty fixture name means no position is shown at all, and the headline falls back to
        // the game's name.
        QTest::newRow("no record") << "" << "" << "Sueca";
        QTest::newRow("your turn") << "middle" << "p-ann" << "Your turn";
        QTest::newRow("another's turn") << "middle_bob" << "p-bob" << "ann to play";
        QTest::newRow("a watcher") << "middle_watch" << "p-zed" << "ann to play";
        QTest::newRow("the holder plays the dead hand") << "three" << "p-ann" << "Your turn to play the dead hand";
        QTest::newRow("the others see the holder") << "three_bob" << "p-bob" << "ann to play the dead hand";
        // The viewer's side is addressed as "you" only when it won; bob, on the losing side, reads
        // the winners' names in the next row.
        QTest::newRow("won by the viewer's side") << "finished" << "p-ann" << "You and your partner won";
        QTest::newRow("seen by the other side") << "finished" << "p-bob" << "ann and cy won";
        QTest::newRow("resigned, the holder alone won") << "resigned" << "p-ann" << "bob resigned. ann won";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, expected);
        fixture::Table t;
        // The temporary string lives until the end of this statement, so the string_view made from
        // it is valid for the whole call.
        if (!fixture.isEmpty()) t.shown(fixture, me.toStdString());
        QCOMPARE(t->headline(), expected);
    }

    void a_game_over_without_winner_and_a_replayed_win() {
        fixture::Table t;
        Position over = fixture::position("middle");
        // The middle position has no winner. Marking it as over gives the case where the game has
        // ended and nobody can be named, and the headline must then not speak of a turn.
        over.over = true;
        QVERIFY(t->show(over));
        QCOMPARE(t->headline(), QString("Game over"));
        fixture::Table u;
        u.shown("finished");
        auto step = fixture::steps()[3];  // bob resigned, side 0 won
        QVERIFY(u->replay(step));
        // The headline follows the replayed step and not the live record. The live one reads "You
        // and your partner won" for the same viewer, while the replay names both winners.
        QCOMPARE(u->headline(), QString("bob resigned. ann and cy won"));
        QCOMPARE(u->caption(), QString("bob resigned"));
    }

    void the_dead_seat_is_named_by_its_term() {
        fixture::Table t;
        t.shown("three");  // dead seat 2: players are seats 0, 1, 3
        // The second argument is a seat. Dead seat 2 gives the name of its holder at seat 0, and
        // seat 3 gives dee, who is only the third player by number.
        QCOMPARE(t->player_name(Seat(2), 2), QString("ann"));
        QCOMPARE(t->player_name(Seat(2), 0), QString("ann"));
        QCOMPARE(t->player_name(Seat(2), 3), QString("dee"));
        // name() answers for the seat as it lies on the table, so the dead seat gets the term here
        // and not its holder's name. The term is looked up at each call, so the switch below works
        // without a new show().
        QCOMPARE(t->name(*t->view(), 2), QString("Dead hand"));
        morvane_kit::settings::TERMS_IN_PORTUGUESE = true;
        QCOMPARE(t->name(*t->view(), 2), QString("Morto"));
        morvane_kit::settings::TERMS_IN_PORTUGUESE = false;
        fixture::Table none;
        // Without a record there are no names yet, and a neutral wording stands in.
        QCOMPARE(none->player_name(std::nullopt, 1), QString("A player"));
    }

    void seat_labels_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<bool>("stacked");
        // "dee" and "dealer" with 3: 12 characters need 110 px beside each other.
        QTest::newRow("narrow") << 109.0f << true;
        QTest::newRow("just wide enough") << 110.0f << false;
    }
    void seat_labels() {
        QFETCH(float, width);
        QFETCH(bool, stacked);
        fixture::Table t;
        t.shown("middle");
        const auto label = t->label(*t->view(), 3, width);
        QCOMPARE(label.stacked, stacked);
        QVERIFY(label.text.startsWith("dee"));
        fixture::Table won;
        won.shown("finished");
        // The finished match was won by side 0, seats 0 and 2, so seat 0 is marked as a winner and
        // seat 1 is not.
        QVERIFY(won->label(*won->view(), 0, 400).won);
        QVERIFY(!won->label(*won->view(), 1, 400).won);
    }

    void standings_from_awards_and_from_hands() {
        fixture::Table t;
        t.shown("three");
        auto s = t->standings();
        QVERIFY(s);
        // Here each round is one award in game points, and the totals are the game points of both
        // sides. Rows and totals have the same unit, so the total needs no label of its own.
        QCOMPARE(s->totals, (std::vector<std::int64_t>{2, 3}));
        QCOMPARE(s->rounds.size(), std::size_t(3));
        QCOMPARE(s->rounds[0].label, QString("1."));
        QCOMPARE(s->rounds[2].values, (std::vector<std::int64_t>{0, 2}));
        QVERIFY(!s->total_label && !s->plain);
        // The holder's side has the dead seat too, but only the holder's name.
        QCOMPARE(s->columns[0].seats, (std::vector<protocol::Seat>{0, 2}));
        QCOMPARE(s->columns[0].label, QString("ann"));
        QCOMPARE(s->columns[1].label, QString("bob and dee"));
        fixture::Table f;
        f.shown("finished");
        s = f->standings();
        QCOMPARE(s->rounds.size(), std::size_t(3));
        QCOMPARE(s->rounds[1].label, QString("Hand 2"));
        // This record lists whole hands, so a row holds card points, 91 + 29 = 120, the points in
        // the pack. They do not add up to the totals, which count game points, and that is why the
        // total is labelled here.
        QCOMPARE(s->rounds[1].values, (std::vector<std::int64_t>{91, 29}));
        QCOMPARE(s->total_label, std::optional<QString>("Game points"));
        QVERIFY(s->plain);
    }

    void details_and_tags() {
        fixture::Table t;
        // Before the first position these answers are empty, so the game screen may ask for them
        // at any time.
        QVERIFY(t->tags().empty() && !t->player_detail(0) && !t->standings());
        t.shown("middle_bob", "p-bob");
        QCOMPARE(t->player_detail(0), std::optional<QString>("0 points · 0 tricks"));
        QCOMPARE(t->player_detail(3), std::optional<QString>("11 points · 1 trick"));
        // Players count from 0, so 4 is past the last of four and has no detail.
        QCOMPARE(t->player_detail(4), std::nullopt);
        const auto tags = t->tags();
        QCOMPARE(tags.size(), std::size_t(2));
        QCOMPARE(tags[0].text, QString("Hand 2"));
        // The record stores the last hand as 70 for side 0 and 50 for side 1. bob sits on side 1,
        // so the pair is turned round for him.
        QCOMPARE(tags[1].text, QString("Last hand 50 to 70"));  // bob's side first
        fixture::Table three;
        three.shown("three");
        QCOMPARE(three->player_detail(0), std::optional<QString>("30 points · 2 tricks"));  // the holder's side
        // The argument is the number of the player and not the seat. With seat 2 dead the players
        // sit at 0, 1 and 3, so player 2 is dee at seat 3, on side 1. In a game of four both
        // numbers are the same.
        QCOMPARE(three->player_detail(2), std::optional<QString>("40 points · 3 tricks"));  // dee, side 1
    }

    void buttons_and_what_they_send() {
        fixture::Table t;
        // With hints off the two of spades can be lifted although it is not legal, which the next
        // checks need.
        t.set_app("show_playable", false);
        t.shown("middle");
        QSignalSpy played(t.table.get(), &SuecaTable::played);
        QCOMPARE(t->actions().size(), std::size_t(1));
        QCOMPARE(t->actions()[0].name, std::string("resign"));
        // A lifted card that is not legal gets no play button.
        t->click(card("S2"), std::nullopt, 1);
        QCOMPARE(t->actions().size(), std::size_t(1));
        // The play action checks the lifted card against the legal moves even when called without
        // its button being offered, and sends nothing.
        t->act("play");
        QVERIFY(played.isEmpty());
        // The queen replaces the lifted two of spades. It is legal, so the play button now appears
        // in front of resign.
        t->click(card("H12"), std::nullopt, 1);
        QCOMPARE(t->actions()[0].name, std::string("play"));
        // U+FE0E after the suit sign asks for the plain text form of the character instead of an
        // emoji.
        QCOMPARE(t->actions()[0].label, QString("Play Q\u2665\uFE0E"));
        QCOMPARE(t->actions()[0].weight, protocol::Weight::Main);
        QCOMPARE(t->actions()[1].weight, protocol::Weight::Quiet);
        t->act("nothing");
        QVERIFY(played.isEmpty());
        t->act("play");
        QCOMPARE(::sent(played), QStringList{QString(j(play("hearts", 12).toUtf8()).dump().c_str())});
        t->act("resign");  // the list is empty now
        // The count is still 1: resigning is looked up in the same list of legal moves, and the
        // play has emptied it.
        QCOMPARE(played.size(), 1);
        // Resigning while a step is replayed sends nothing and is not offered.
        fixture::Table r;
        r.shown("middle");
        QSignalSpy replayed(r.table.get(), &SuecaTable::played);
        QVERIFY(r->replay(fixture::steps()[0]));
        QVERIFY(r->actions().empty());
        r->act("resign");
        QVERIFY(replayed.isEmpty());
    }

    void the_resign_question_names_a_living_partner() {
        fixture::Table t;
        // Without a record there is nobody to name and no question to ask.
        QCOMPARE(t->ask("resign"), std::nullopt);
        t.shown("middle");
        using Ask = morvane_kit::protocol::Ask;
        // ann at seat 0 plays with cy at seat 2, so both names are in the loss. When that seat is
        // the dead hand, as below, the text speaks of her alone against the other two.
        QCOMPARE(t->ask("resign"),
                 std::optional(Ask{Ask::ResignSaying{"Resign? You and cy lose and the other side wins"}}));
        QCOMPARE(t->ask("play"), std::nullopt);
        fixture::Table three;
        three.shown("three");  // ann's partner is the dead hand
        QCOMPARE(three->ask("resign"), std::optional(Ask{Ask::ResignSaying{"Resign? You lose and the other two win"}}));
    }

    void replay_captions_and_the_flagged_card() {
        fixture::Table t;
        t.shown("middle");
        t->click(card("H1"), std::nullopt, 1);
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[1]));
        // Starting a replay puts down the card that was lifted in the live game.
        QVERIFY(!t->lifted());
        QCOMPARE(t->caption(), QString("bob: 5\u2665\uFE0E"));
        t->render();
        // The step ends with two cards in the trick, and the one just played, bob's, is the last
        // and has the border.
        QCOMPARE(t->drawing().flagged, (std::vector<bool>{false, true}));
        // A step that closed a trick shows the last trick with its card bordered.
        QVERIFY(t->replay(steps[2]));
        t->render();
        QCOMPARE(t->drawing().flagged, (std::vector<bool>{false, false, false, true}));
        // An unreadable step changes nothing; no step returns to the live record.
        protocol::Past bad = steps[0];
        bad.state = j("[]");
        QVERIFY(!t->replay(bad));
        // The caption is still that of the last step that could be read, dee's two of hearts, so
        // the failed replay did not leave the table half changed.
        QCOMPARE(t->caption(), QString("dee: 2\u2665\uFE0E"));
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("Your turn"));
        // A card of the dead hand, in the card terms.
        protocol::Past dead = steps[0];
        // Only the move is replaced; the step's record stays as it was. Seat 2 in the move makes
        // the caption name the holder and say that the card came from the dead hand.
        dead.moved = j(play("clubs", 7, 2).toUtf8());
        morvane_kit::settings::TERMS_IN_PORTUGUESE = true;
        QVERIFY(t->replay(dead));
        QCOMPARE(t->caption(), QString("ann from o morto: 7\u2663\uFE0E"));
        dead.moved = j("{}");
        // The record of the step reads, so the replay succeeds although its move does not. Only
        // the caption is left empty.
        QVERIFY(t->replay(dead));
        QCOMPARE(t->caption(), QString());
    }

    void recent_marks_keep_the_later_play_of_a_card() {
        fixture::Table t;
        t.shown("middle");
        auto steps = fixture::steps();
        steps[1].moved = steps[0].moved;  // bob plays ann's card again
        t->recent(steps);
        const auto& marks = t->since().marks();
        // Four steps give two marks: the 7 of hearts played twice counts once, the 2 of hearts is
        // the other, and the resignation has no card.
        QCOMPARE(marks.size(), std::size_t(2));  // resignations mark nothing
        QCOMPARE(marks[0].at, card("H7"));
        // Of the two plays of the 7 the later one wins, so the mark names bob and not ann.
        QCOMPARE(marks[0].by, QString("bob"));
        QCOMPARE(marks[1].at, card("H2"));
    }

    void the_handle_answers_on_the_test_clock() {
        fixture::Table t;
        // The plain pointer is taken before the table moves into the handle, because the spy needs
        // the object itself. After the move t.table is no longer to be used, and the calls go
        // through the handle.
        SuecaTable* table = t.table.get();
        protocol::TableHandle handle(std::move(t.table));
        QVERIFY(handle.settled());
        QCOMPARE(handle.wide(), std::optional(1034.0f));
        handle.fit(20, 600);
        // The width asked for is kept between 34 and 1034: 20 is raised to 34, and 500 below is
        // taken as it is. Before any fit() the answer is the upper limit.
        QCOMPARE(handle.wide(), std::optional(34.0f));
        handle.fit(500, 600);
        QCOMPARE(handle.wide(), std::optional(500.0f));
        QCOMPARE(handle.caption(), QString());
        QVERIFY(handle.show(fixture::position("start")));
        // Two positions in a row are needed, since the fade comes from cards that the second one
        // adds to the first.
        QVERIFY(handle.show(fixture::position("middle")));
        QVERIFY(!handle.settled());  // the new trick cards fade in
        // Animations run on the test clock, so a second passes here without any waiting.
        t.clock.advance(std::chrono::seconds(1));
        QVERIFY(handle.settled());
        QVERIFY(handle.player_mark(0));
        QCOMPARE(handle.ask("resign").has_value(), true);
        // A chosen move leaves once, only while it is legal.
        QSignalSpy played(table, &SuecaTable::played);
        handle.play_choice({QString(), std::nullopt, j(play("hearts", 1).toUtf8())});
        // The queen was legal in this position too, but the ace has already left and emptied the
        // list, so only one move is counted.
        handle.play_choice({QString(), std::nullopt, j(play("hearts", 12).toUtf8())});
        QCOMPARE(played.size(), 1);
    }

    void card_sizes_data() {
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("card");
        // The row names give the outer size. 34 is taken off each side, and the width is then
        // capped at 1000: 1088 - 34 = 1054 becomes 1000, and 686 - 34 = 652.
        QTest::newRow("1088 by 686") << 1000.0f << 652.0f << 98.57f;
        QTest::newRow("1300 by 1000") << 1000.0f << 966.0f << 110.0f;
        QTest::newRow("800 by 600") << 766.0f << 566.0f << 82.58f;
        // 400 is less than the 416 that 36-pixel cards need, as checked below, and the size drops
        // to its lowest value, 24. Zero width gives the same 24.
        QTest::newRow("too narrow") << 400.0f << 566.0f << 24.0f;
        QTest::newRow("nothing") << 0.0f << 566.0f << 24.0f;
        // With endless height the same width of 400 gives larger cards, and the lowest size is 36
        // instead of 24, as the next row shows.
        QTest::newRow("narrow, endless height") << 400.0f << std::numeric_limits<float>::infinity() << 53.69f;
        QTest::newRow("very narrow, endless height") << 100.0f << std::numeric_limits<float>::infinity() << 36.0f;
    }
    void card_sizes() {
        QFETCH(float, w);
        QFETCH(float, h);
        QFETCH(float, card);
        // Rounded to two decimals, so that the rows can state sizes such as 98.57 without the full
        // float.
        QCOMPARE(std::round(view::sized(w, h) * 100) / 100, card);
        QCOMPARE(view::needed_width(36), 416.0f);
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_sueca_table.moc"
