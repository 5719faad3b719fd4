// The Sjuan table on fixture positions, without a window: what a click, a double
// click and each button send, the headline, tags, buttons, details and standings, the
// gift notes, look-back captions, and the handle's own answers.

#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/sjuan/src/lib/texts.h"

using namespace sjuan;
using namespace sjuan::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

namespace {

// Unpacks what each recorded signal carried, in the order sent. Nothing sent gives an empty list,
// so comparing the whole list also catches a move sent twice.
std::vector<Json> played(const QSignalSpy& spy) {
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

// "7h", "Qs", "10c": rank then suit letter.
Card card(QString code) {
    // The last character is the suit and the rest is the rank: "10c" splits into 'c' and "10",
    // which gives the ten of clubs. Input is not checked: a letter other than s, h or d counts as
    // clubs, and a rank that is no number becomes 0. A trailing "*" must be removed before the
    // call.
    const QChar s = code.back();
    code.chop(1);
    const int rank = code == "A" ? 1 : code == "J" ? 11 : code == "Q" ? 12 : code == "K" ? 13 : code.toInt();
    const Suit suit = s == 's' ? Suit::Spades : s == 'h' ? Suit::Hearts : s == 'd' ? Suit::Diamonds : Suit::Clubs;
    return {suit, static_cast<std::uint8_t>(rank)};
}

// Expected strings are built with the same card_name the table's texts use, so these tests do not
// fix how a card is written; tst_sjuan_texts.cpp does that.
QString name(const Card& c) { return QString::fromStdString(card_name(c)); }

// Joins the tags into one string so that a single comparison covers their number, order, wording
// and tone. An alert gets a "!" in front, and no tags gives an empty string.
std::string texts(const std::vector<protocol::Tag>& tags) {
    QStringList out;
    for (const auto& tag : tags) out << QString("%1%2").arg(tag.tone == protocol::Tone::Alert ? "!" : "", tag.text);
    return out.join(" | ").toStdString();
}

}  // namespace

class SjuanTableTest : public QObject {
    Q_OBJECT
private slots:
    // The language is shared by all tables. details_and_standings() switches to French, and a
    // check failing there returns before its own switch back, which would leave the tests after it
    // with French texts.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // A failed show() is not a plain no-op: the old record stays, but the moves are replaced with
    // those of the new position and the lifted card is put down.
    void a_state_that_does_not_read_keeps_the_record_and_takes_the_moves() {
        fixture::Table t;
        t.shown("start");
        t->click(card("7h"), 1);
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `turn_seat`"));
        // These are the hand sizes of "start", which shows that the earlier record is still in
        // place.
        QCOMPARE(t->view()->hands, (std::vector<std::uint64_t>{13, 12, 13, 13}));
        // 7 and a play without its card are skipped.
        QCOMPARE(t->moves(), (std::vector<Move>{Move::play(card("7h")), Move::resign()}));
        // The card goes down even though laying it is still among the listed moves.
        QVERIFY(!t->lifted());
        // The same position fails again the second time; it is not accepted as one already seen.
        QVERIFY(!t->show(fixture::position("unreadable")).has_value());
    }

    // Clicks in order ("7h" once, "7h*" double), then what is lifted and what was sent.
    void clicks_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("lifted");  // empty: none
        QTest::addColumn<QString>("sent");    // JSON, empty: nothing
        QTest::newRow("one click lifts") << "start" << true << QStringList{"7h"} << "7h" << "";
        QTest::newRow("a second click puts it down") << "start" << true << QStringList{"7h", "7h"} << "" << "";
        QTest::newRow("another card lifts instead") << "start" << true << QStringList{"7h", "7s"} << "7s" << "";
        QTest::newRow("a double click lays") << "start" << true << QStringList{"7h*"} << ""
                                             << R"({"type":"play","card":{"suit":"hearts","rank":7}})";
        // Sending the first move empties the listed moves, so the double click on 7s finds nothing
        // to send until a new position arrives.
        QTest::newRow("only once per position") << "start" << true << QStringList{"7h*", "7s*"} << ""
                                                << R"({"type":"play","card":{"suit":"hearts","rank":7}})";
        // With hints on, only a card with a listed move can be lifted or sent. The 2c has none, so
        // even a double click just puts the 7h down.
        QTest::newRow("hints on: an unlisted card only puts down") << "start" << true << QStringList{"7h", "2c*"}
                                                                   << "" << "";
        // With hints off the table does not hold back an unlisted card on an open turn: it builds
        // the move from the card clicked and sends it.
        QTest::newRow("hints off: any card may be tried") << "start" << false << QStringList{"2c*"} << ""
                                                          << R"({"type":"play","card":{"suit":"clubs","rank":2}})";
        // The gesture is the same as for laying; the position decides whether it becomes a play or
        // a give.
        QTest::newRow("a gift by double click") << "owed" << true << QStringList{"Qs*"} << ""
                                                << R"({"type":"give","card":{"suit":"spades","rank":12}})";
        QTest::newRow("hints on, nothing fits") << "pass" << true << QStringList{"Qs"} << "" << "";
        // The listed pass is enough to make this the viewer's turn, so with hints off a card can
        // be lifted although no play is listed.
        QTest::newRow("hints off, a pass is open") << "pass" << false << QStringList{"Qs"} << "Qs" << "";
        // Resigning can be listed while another player is to move, so it must not count as a turn,
        // even with hints off.
        QTest::newRow("only resigning is no open turn") << "given" << false << QStringList{"Qs"} << "" << "";
    }
    void clicks() {
        QFETCH(QString, fixture);
        QFETCH(bool, hints);
        QFETCH(QStringList, clicks);
        QFETCH(QString, lifted);
        QFETCH(QString, sent);
        fixture::Table t;
        t.set_app("show_playable", hints);
        t.shown(fixture);
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // Each click is taken by value because the "*" is cut off before the card is read: "7h*"
        // becomes card 7h with a click count of 2.
        for (QString click : clicks) {
            const bool twice = click.endsWith('*');
            if (twice) click.chop(1);
            t->click(card(click), twice ? 2 : 1);
        }
        QCOMPARE(t->lifted(), lifted.isEmpty() ? std::nullopt : std::optional(card(lifted)));
        // The whole list is compared: a second move sent in the "only once per position" row would
        // make it two entries long and fail.
        QCOMPARE(played(spy), sent.isEmpty() ? std::vector<Json>{} : std::vector<Json>{j(sent.toUtf8().constData())});
    }

    void buttons_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("lift");  // a card clicked once first, or empty
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sent");
        QTest::newRow("lay the lifted card") << "start" << "7h" << "lay"
                                             << R"({"type":"play","card":{"suit":"hearts","rank":7}})";
        // The ids "lay" and "give" both act on the lifted card, and the position settles which
        // move is sent. Here "give" sends a play; in the "owed" row below, "lay" sends a give.
        QTest::newRow("give lays a card that can be laid") << "start" << "7h" << "give"
                                                           << R"({"type":"play","card":{"suit":"hearts","rank":7}})";
        QTest::newRow("lay gives a card owed") << "owed" << "9d" << "lay"
                                               << R"({"type":"give","card":{"suit":"diamonds","rank":9}})";
        QTest::newRow("lay with nothing lifted") << "start" << "" << "lay" << "";
        QTest::newRow("pass when listed") << "pass" << "" << "pass" << R"({"type":"pass"})";
        // A button id alone is not enough: the move must be listed in the position, otherwise
        // nothing is sent.
        QTest::newRow("pass when not listed") << "start" << "" << "pass" << "";
        QTest::newRow("stop") << "middle" << "" << "stop" << R"({"type":"stop"})";
        QTest::newRow("resign") << "start" << "" << "resign" << R"({"type":"resign"})";
        QTest::newRow("resign not listed") << "finished" << "" << "resign" << "";
        // Ids are matched with their exact capitals, so "Resign" does nothing where "resign" sends
        // a move.
        QTest::newRow("another capitalisation") << "start" << "" << "Resign" << "";
        QTest::newRow("an unknown id") << "start" << "" << "zoom_in" << "";
    }
    void buttons() {
        QFETCH(QString, fixture);
        QFETCH(QString, lift);
        QFETCH(QString, id);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown(fixture);
        if (!lift.isEmpty()) t->click(card(lift), 1);
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // Connected after the card is lifted and just before act(), since the redraw counted below
        // is the one that follows the button.
        QSignalSpy redraws(t.table.get(), &morvane_kit::ViewModel::changed);
        t->act(id.toStdString());
        QCOMPARE(played(spy), sent.isEmpty() ? std::vector<Json>{} : std::vector<Json>{j(sent.toUtf8().constData())});
        // This runs the event loop until the count is 1, so a signal that arrives after act() has
        // returned is accepted too. A redraw is expected even for an id that sends nothing.
        QTRY_COMPARE(redraws.count(), 1);  // whatever happened
        // A sent move clears the listed ones, so pressing the same button again before the next
        // position sends nothing and the count stays at 1.
        if (!sent.isEmpty()) {
            QVERIFY(t->moves().empty());
            t->act(id.toStdString());
            QCOMPARE(spy.count(), 1);
        }
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("lift");
        QTest::addColumn<QString>("headline");
        QTest::newRow("to lay") << "start" << "" << "Your turn: lay a card";
        // This wording belongs to the kit, so it is looked up instead of being written out here.
        QTest::newRow("a card lifted") << "start" << "7h" << QString::fromStdString(morvane_kit::text::kit("cards.confirm"));
        // The position offers both stopping and laying more cards; a listed stop chooses this
        // prompt over "Your turn: lay a card".
        QTest::newRow("stop and more") << "middle" << "" << "Lay out your hand or stop";
        QTest::newRow("nothing fits") << "pass" << "" << "No card fits: pass";
        QTest::newRow("the giver") << "owed" << "" << "Give Bob a card: they cannot play";
        QTest::newRow("another's turn") << "given" << "" << "Cid to play";
        QTest::newRow("a watcher, a gift owed") << "watch" << "" << "Cid gives Dee a card";
        QTest::newRow("lost") << "finished" << "" << "Bob won";
        QTest::newRow("six seats") << "six" << "" << "Dee to play";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, lift);
        QFETCH(QString, headline);
        fixture::Table t;
        t.shown(fixture);
        if (!lift.isEmpty()) t->click(card(lift), 1);
        QCOMPARE(t->headline(), headline);
    }

    void the_winner_sees_you_won_and_a_watcher_the_names() {
        fixture::Table t;
        // Before any position is shown the headline is the name of the game.
        QCOMPARE(t->headline(), QString("Sjuan"));
        auto won = fixture::position("finished");
        // The winning seat in the state is left alone. The outcome on the position is what turns
        // "Bob won" into "You won".
        won.outcome = morvane_api::types::Outcome::Won;
        t.shown(won);
        QCOMPARE(t->headline(), QString("You won"));
        fixture::Table watcher;
        auto watched = fixture::position("finished", "p-zed");
        auto state = watched.state;
        // The names follow the order of winner_seats, not the seat order: [3, 1] reads "Dee, Bob
        // won". The state is edited in a copy and then put back into the position.
        state["winner_seats"] = j("[3, 1]");
        watched.state = state;
        watcher.shown(watched);
        QCOMPARE(watcher->headline(), QString("Dee, Bob won"));
    }

    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("tags");
        QTest::newRow("laid") << "start" << "Bob laid " + name(card("7d"));
        QTest::newRow("passed and owed") << "pass" << "Dee passed and gets a card from Cid";
        // The last move was itself the gift to the viewer, so it appears once, as the alert, and
        // not a second time as a plain last-move tag.
        QTest::newRow("the gift to me, once") << "given" << "!Dee gave you " + name(card("3h"));
        QTest::newRow("six seats") << "six" << "Bob laid " + name(card("6c"));
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(QString, tags);
        fixture::Table t;
        t.shown(fixture);
        QCOMPARE(QString::fromStdString(texts(t->tags())), tags);
    }

    void the_last_move_tag_for_each_kind_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("tag");
        QTest::newRow("resign") << R"({"seat":2,"kind":"resign"})" << "Cid resigned";
        QTest::newRow("pass") << R"({"seat":2,"kind":"pass"})" << "Cid passed";
        QTest::newRow("a gift unseen") << R"({"seat":2,"kind":"give","target":3})" << "Cid gave Dee a card";
        QTest::newRow("a gift seen") << R"({"seat":2,"kind":"give","target":3,"card":{"suit":"clubs","rank":2}})"
                                     << "Cid gave Dee " + name(card("2c"));
        // A stop gets no tag, and neither does a play without its card or a give without its
        // target; each leaves the list empty instead of showing half a sentence.
        QTest::newRow("stop") << R"({"seat":2,"kind":"stop"})" << "";
        QTest::newRow("play without card") << R"({"seat":2,"kind":"play"})" << "";
        QTest::newRow("give without target") << R"({"seat":2,"kind":"give"})" << "";
        // "start" has four seats, so seat 9 has no name. The tag is still made, with a substitute
        // name.
        QTest::newRow("a name past the seats") << R"({"seat":9,"kind":"pass"})" << "Unknown player passed";
    }
    void the_last_move_tag_for_each_kind() {
        QFETCH(QString, last);
        QFETCH(QString, tag);
        fixture::Table t;
        auto position = fixture::position("start");
        // Only the last move is replaced; the rest of "start" stays, so each row differs in this
        // one field.
        position.state["last"] = j(last.toUtf8().constData());
        t.shown(position);
        // Only the gift to the viewer is an alert; every last-move tag is plain.
        QCOMPARE(QString::fromStdString(texts(t->tags())), tag);
    }

    void stop_wins_over_pass_in_the_prompt() {
        fixture::Table t;
        auto position = fixture::position("pass");
        // The fixture lists a pass and alone reads "No card fits: pass". With a stop added, both
        // are possible and the stop decides the headline.
        position.moves.push_back(j(R"({"type":"stop"})"));
        t.shown(position);
        QCOMPARE(t->headline(), QString("Lay out your hand or stop"));
    }

    void buttons_offered_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("lift");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QStringList>("ids");    // id:weight, 0 normal, 1 main, 2 quiet
        QTest::newRow("lifted and laid") << "start" << "7h" << true << QStringList{"lay:0", "resign:2"};
        QTest::newRow("lifted and given") << "owed" << "Ks" << true << QStringList{"give:0", "resign:2"};
        // Hints are off so that the 2c can be lifted at all. No listed move uses it, so no lay or
        // give button appears, only resign.
        QTest::newRow("lifted, fits nowhere") << "start" << "2c" << false << QStringList{"resign:2"};
        QTest::newRow("pass") << "pass" << "" << true << QStringList{"pass:0", "resign:2"};
        QTest::newRow("done alone") << "middle" << "" << true << QStringList{"stop:0", "resign:2"};
        // With a lay button in front, stop takes the main weight; alone, as in the row above, it
        // has the normal one.
        QTest::newRow("done after lay") << "middle" << "Jd" << true << QStringList{"lay:0", "stop:1", "resign:2"};
        QTest::newRow("over") << "finished" << "" << true << QStringList{};
    }
    void buttons_offered() {
        QFETCH(QString, fixture);
        QFETCH(QString, lift);
        QFETCH(bool, hints);
        QFETCH(QStringList, ids);
        fixture::Table t;
        t.set_app("show_playable", hints);
        t.shown(fixture);
        if (!lift.isEmpty()) t->click(card(lift), 1);
        QStringList got;
        for (const auto& action : t->actions()) {
            // Any weight other than main or quiet is written as 0, the normal one. Because the
            // list keeps the order of the buttons, the comparison below checks that as well.
            const int weight = action.weight == protocol::Weight::Main ? 1 : action.weight == protocol::Weight::Quiet ? 2 : 0;
            got << QString("%1:%2").arg(QString::fromLatin1(action.name.data(), action.name.size())).arg(weight);
        }
        QCOMPARE(got, ids);
        // The label is checked only where lay is expected first; it must name the lifted card.
        if (!lift.isEmpty() && !ids.isEmpty() && ids[0].startsWith("lay"))
            QCOMPARE(t->actions()[0].label, "Lay " + name(card(lift)));
    }

    void details_and_standings() {
        fixture::Table t;
        t.shown("six");
        QCOMPARE(t->player_detail(0), std::optional<QString>("8 cards"));
        QCOMPARE(t->player_detail(5), std::optional<QString>("Resigned"));
        QVERIFY(!t->player_detail(6));
        fixture::Table one;
        auto position = fixture::position("finished");
        position.state["hands"] = j("[1, 0, 0, 2]");
        // The list is shorter than the number of seats on purpose: seats 2 and 3 have no entry and
        // count as still playing, so seat 2 shows its card count and not "Resigned".
        position.state["out"] = j("[false, true]");
        one.shown(position);
        QCOMPARE(one->player_detail(0), std::optional<QString>("1 card"));
        // Seat 1 is marked as out and is also the winner; winning takes precedence.
        QCOMPARE(one->player_detail(1), std::optional<QString>("Won"));  // also resigned
        QCOMPARE(one->player_detail(2), std::optional<QString>("0 cards"));
        morvane_kit::text::set_language("fr");
        // The table was not shown again after the switch, so the detail is worded at the time of
        // the call. French uses the singular for none.
        QCOMPARE(one->player_detail(2), std::optional<QString>("0 carte"));
        morvane_kit::text::set_language("en");
        const auto standings = t->standings();
        QVERIFY(standings);
        // The totals are the cards left in each hand, by seat: 8 for seat 0, as in its detail
        // above, and 0 for seat 5, which resigned.
        QCOMPARE(standings->totals, (std::vector<std::int64_t>{8, 6, 7, 9, 8, 0}));
        QVERIFY(standings->rounds.empty() && standings->columns.empty());
        QVERIFY(standings->plain);
        fixture::Table empty;
        // With no position shown there are no standings, details or tags, and a name falls back to
        // the substitute.
        QVERIFY(!empty->standings());
        QVERIFY(!empty->player_detail(0));
        QVERIFY(empty->tags().empty());
        QCOMPARE(empty->name(0), QString("Unknown player"));
    }

    // A card owed from seat 0 (Ann) to seat 1 (Bob), seen from each seat.
    void gift_notes_data() {
        QTest::addColumn<int>("viewer");  // -1: a watcher
        QTest::addColumn<QStringList>("notes");  // seats 0 to 3
        QTest::newRow("the giver") << 0 << QStringList{"choose a card for Bob", "gets your card", "", ""};
        QTest::newRow("the taker") << 1 << QStringList{"", "gets a card from Ann", "", ""};
        QTest::newRow("another player") << 2 << QStringList{"", "gets a card", "", ""};
        QTest::newRow("a watcher") << -1 << QStringList{"", "gets a card", "", ""};
    }
    void gift_notes() {
        QFETCH(int, viewer);
        QFETCH(QStringList, notes);
        fixture::Table t;
        t.shown("owed");
        View record = *t->view();
        // gift_note() works from the record it is handed, so changing the seat in a copy lets one
        // fixture serve every viewer. The table's own record is not touched.
        record.seat = viewer;
        QStringList got;
        // A missing note is written as an empty string, so the lists can be compared seat by seat.
        for (std::uint64_t seat = 0; seat < 4; ++seat) got << t->gift_note(record, seat).value_or(QString());
        QCOMPARE(got, notes);
        // Seat 1 has a note in each row above; once there is a winner the same record gives none.
        record.winner_seats = {2};
        QVERIFY(!t->gift_note(record, 1));
    }

    void look_back_captions_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a play") << 0 << "Bob: " + name(card("7d"));
        QTest::newRow("a pass") << 1 << "Cid passed";
        // When a step carries no move of its own, the caption is worded from the last move in its
        // record, much like the last-move tag.
        QTest::newRow("no move: the record's last") << 3 << "Bob passed and gets a card from Cid";
        QTest::newRow("no readable move, no last") << 4 << "";
    }
    void look_back_captions() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("start");
        // The rows refer to steps by index, so the order in fixture::steps() must be kept when
        // steps are added.
        QVERIFY(t->replay(fixture::steps()[static_cast<std::size_t>(step)]));
        QCOMPARE(t->caption(), caption);
        QVERIFY(t->replayed());
    }

    void looking_back_blocks_moves_and_describes_the_step() {
        fixture::Table t;
        t.shown("start");
        t->click(card("7h"), 1);
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[2]));
        // Going back to an earlier step puts down the card lifted in the live position.
        QVERIFY(!t->lifted());
        QCOMPARE(t->headline(), QString("Ann to play"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        // In "start" both of these would send a move; while a step is on show, neither does.
        t->click(card("7h"), 2);
        t->act("resign");
        QCOMPARE(spy.count(), 0);
        // A step that does not read keeps the step on show.
        const auto bad = t->replay(steps[5]);
        // A failed replay neither ends the look back nor clears the screen: the caption is still
        // that of steps[2].
        QVERIFY(!bad);
        QCOMPARE(t->caption(), "Dee: " + name(card("6d")));
        // A new position while looking back waits for the return.
        QVERIFY(t->show(fixture::position("middle")));
        // The new position was accepted, but the headline still describes the step on show.
        QCOMPARE(t->headline(), QString("Ann to play"));
        // Replaying nothing ends the look back. The position that waited, "middle", now appears,
        // and its stop can be sent; it is the only move counted in the whole test.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("Lay out your hand or stop"));
        t->act("stop");
        QCOMPARE(spy.count(), 1);
    }

    void others_and_placed() {
        fixture::Table t;
        t.shown("six");
        // The viewer sits in seat 2. The others start with the next seat and wrap round past the
        // last: 3, 4, 5, 0, 1, with the viewer left out.
        QCOMPARE(SjuanTable::others(*t->view()), (std::vector<std::uint64_t>{3, 4, 5, 0, 1}));
        t.shown("watch");
        // A watcher has no seat to start from, so all four are listed from 0.
        QCOMPARE(SjuanTable::others(*t->view()), (std::vector<std::uint64_t>{0, 1, 2, 3}));
        t.shown("middle");
        std::vector<Card> placed;
        // Each suit runs from its high card to its low one with the seven in its place, as in 10d,
        // 7d, 6d. A seven that is itself an end appears once, as in 9c, 7c.
        for (const char* c : {"7s", "6s", "7h", "4h", "10d", "7d", "6d", "9c", "7c"}) placed.push_back(card(c));
        QCOMPARE(SjuanTable::placed(*t->view()), placed);  // the closed rows left out
    }

    void the_handle_answers_of_its_own() {
        fixture::Table t;
        auto owned = std::move(t.table);
        // The handle takes ownership two lines down. The plain pointer is kept to look at the
        // table directly and is valid only while the handle lives.
        auto* table = owned.get();
        protocol::TableHandle handle(std::move(owned));
        QVERIFY(handle.show(fixture::position("start")));
        QCOMPARE(handle.ask("resign"), std::optional(protocol::Ask::resign()));
        // Of the ids tried here only "resign" has a question to ask first; "pass" and the
        // capitalised "Resign" have none.
        QVERIFY(!handle.ask("pass"));
        QVERIFY(!handle.ask("Resign"));
        QCOMPARE(handle.caption(), QString());
        QVERIFY(handle.table_look());
        QVERIFY(!handle.key({"space"}));
        // Pairs of the width asked for and the width reported: 500 comes back unchanged, 20 is
        // raised to 32 and 1088 is lowered to 1032.
        for (const auto& [width, wide] : {std::pair{20.0f, 32.0f}, {1088.0f, 1032.0f}, {500.0f, 500.0f}}) {
            handle.fit(width, 600);
            QCOMPARE(handle.wide(), std::optional(wide));
        }
        std::vector<Json> sent;
        QObject receiver;
        // The callback writes into sent, which is declared first and therefore destroyed last,
        // after the subscription and the receiver.
        auto subscription = handle.on_played(&receiver, [&](const protocol::Played& p) { sent.push_back(p.value); });
        handle.play_choice({"", std::nullopt, j(R"({"type":"play","card":{"suit":"spades","rank":7}})")});
        QTRY_COMPARE(sent.size(), 1u);
        QVERIFY(sent[0] == j(R"({"type":"play","card":{"suit":"spades","rank":7}})"));
        QVERIFY(table->moves().empty());
        // Nothing listed any more: a second choice does not leave.
        table->play_choice({"", std::nullopt, j(R"({"type":"resign"})")});
        // Nothing is expected to arrive, so there is no condition to wait for. The event loop runs
        // for 10 ms to give a late move the chance to show up.
        QTest::qWait(10);
        QCOMPARE(sent.size(), 1u);
    }

    void recent_plays_are_marked() {
        fixture::Table t;
        t.shown("start");
        // Only cards that were laid are marked. Of all the fixture steps two count, 7d and 6d;
        // passes and steps without a readable play add nothing.
        t->recent(fixture::steps());
        QVERIFY(t->since().find(card("7d")));
        QVERIFY(t->since().find(card("6d")));
        QCOMPARE(t->since().size(), 2u);
    }
};

QTEST_MAIN(SjuanTableTest)
#include "tst_sjuan_table.moc"
