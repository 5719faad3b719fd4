// The King table as the game screen drives it: positions in (and the ones that do not
// read), the offers per phase and the up and down buttons, what a button, a click, a
// drop or a key sends, the finished trick, headlines, tags, standings, seat details,
// the settings observer and the sizes the table asks for.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"
#include "protocols/king/src/lib/protocol.h"
#include "protocols/king/src/lib/texts.h"
#include "protocols/king/src/settings/settings.h"
#include "morvane-kit/ui/settings_rows.h"
#include "morvane-kit/ui/wording.h"
#include "cards/faces.h"

using namespace king;
using namespace king::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

namespace {

// Unpacks the moves from the recorded signals, oldest first. Comparing the whole list checks
// number, order and content of the sent moves at once. A spy keeps its earlier signals, so tests
// that send twice look at back().
std::vector<Json> played(const QSignalSpy& spy) {
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

// The name is passed with its length, because a view of characters need not end in a zero. The
// order is kept, so the comparisons below also fix the order of the buttons.
QStringList ids(const std::vector<protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << QString::fromLatin1(a.name.data(), static_cast<int>(a.name.size()));
    return out;
}

// A position of the fixture with its state's fields replaced.
protocol::Position with(const char* name, const char* fields) {
    // Works on its own copy of the fixture's position. A top-level field is replaced whole, or
    // added if it is absent. Only the state changes: the list of moves stays as the fixture has
    // it, so a test that hands the turn to another seat must clear the moves itself.
    auto position = fixture::position(name);
    const Json replaced = j(fields);
    for (const auto& [key, value] : replaced.items()) position.state[key] = value;
    return position;
}

// Ranks are plain numbers: 1 is the ace and 12 the queen in the tests below.
Card card(cards::Suit suit, std::uint8_t rank) { return {suit, rank}; }
using S = cards::Suit;

}  // namespace

// Each test builds its own fixture::Table, so no position, pick or setting is carried over in the
// object. Calls with a dot go to the fixture, which feeds positions, settings and the clock; calls
// with an arrow go to the KingTable under test. What the table sends is read from a spy on its
// played signal, and what it draws from board().
class TestKingTable : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row. The expected texts below are English, so they
    // depend on it.
    void init() { morvane_kit::text::set_language("en"); }

    void protocol_record() {
        QCOMPARE(PROTOCOL.name, std::string_view("king"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.2.1"));
        QCOMPARE(PROTOCOL.min_width, 646.0f);
        QCOMPARE(PROTOCOL.min_height, 302.0f);
        QCOMPARE(PROTOCOL.seats, std::size_t(4));
        // The heading counts as one of the seven entries, so adding or moving a setting shifts the
        // indices used here and in the next test.
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(7));
        QCOMPARE(PROTOCOL.shared_settings.size(), std::size_t(3));
        // The heading stands fourth, over the hand's three settings.
        QVERIFY(PROTOCOL.settings[3].kind == morvane_kit::settings::Setting::Kind::Heading);
        QCOMPARE(PROTOCOL.settings[3].caption, std::string_view("settings.your_hand"));
        QVERIFY(PROTOCOL.settings[4].kind == morvane_kit::settings::Setting::Kind::List);
    }

    void the_settings_list_shows_its_heading_in_place() {
        fixture::Table t;
        // As the settings page words a game's rows: the game's text, else the kit's.
        const morvane_kit::ui::Translator game = [](const QString& key) { return PROTOCOL.label(key.toStdString()); };
        // Seven entries of the game and three shared ones make the ten rows. The heading keeps its
        // index 3, between the switch at 2 and the list at 4.
        const auto rows = morvane_kit::settings_view::quick(PROTOCOL.settings, PROTOCOL.shared_settings, false,
                                                            std::nullopt, game, t.desk.context);
        QCOMPARE(rows.size(), std::size_t(10));
        using Kind = morvane_kit::settings_view::Row::Kind;
        QVERIFY(rows[3].kind == Kind::Heading);
        // The heading is worded by the kit, while the row before it takes its label and hint from
        // the game's own texts. Together they cover both ways through the translator.
        QCOMPARE(rows[3].label, morvane_kit::ui::text(QStringLiteral("settings.your_hand")));
        QVERIFY(rows[2].kind == Kind::Switch && rows[4].kind == Kind::List);
        QCOMPARE(rows[2].label, QStringLiteral("Portuguese hand names"));
        QCOMPARE(rows[2].hint, QStringLiteral("Such as Homens for no kings or jacks"));
        QVERIFY(rows[2].on);
    }

    // With nothing stored, the lists stand on their first choice, the glow is off and the
    // Portuguese names are on.
    void settings_default_without_a_king_member() {
        fixture::Table t;
        const auto& c = t.desk.context;
        QCOMPARE(morvane_kit::settings::choice(king::settings::FINISHED_TRICK, c), std::size_t(0));
        QCOMPARE(morvane_kit::settings::choice(king::settings::SORTING, c), std::size_t(0));
        QCOMPARE(morvane_kit::settings::choice(king::settings::HAND_ORDER, c), std::size_t(0));
        QCOMPARE(morvane_kit::settings::choice(king::settings::TRUMPS, c), std::size_t(0));
        QVERIFY(!morvane_kit::settings::toggle(king::settings::GLOW, c));
        QVERIFY(morvane_kit::settings::toggle(king::settings::PORTUGUESE_NAMES, c));
        // A stored word that names no choice falls back to the first one, as if nothing were
        // stored.
        t.set("finished_trick", "sometimes");
        QCOMPARE(morvane_kit::settings::choice(king::settings::FINISHED_TRICK, c), std::size_t(0));
    }

    void offers_per_phase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("play") << "start" << QStringList{"resign"};
        QTest::newRow("choose, both ways") << "choose"
                                           << QStringList{"direction_up", "direction_down", "choose_auction", "resign"};
        // The best bid in this position is 3 up, as the tags below show, so the bids up begin at
        // 4. The bids down offered are 1 and 2.
        QTest::newRow("auction") << "auction"
                                 << QStringList{"bid_4", "bid_5", "bid_6", "bid_7", "bid_8", "bid_down_1", "bid_down_2",
                                                "pass", "resign"};
        QTest::newRow("answer") << "answer" << QStringList{"accept", "refuse", "ultimatum", "resign"};
        // A finished game offers nothing, not even resigning.
        QTest::newRow("over") << "over" << QStringList{};
    }
    void offers_per_phase() {
        QFETCH(QString, name);
        QFETCH(QStringList, actions);
        fixture::Table t;
        t.shown(name);
        // Compares the full list, so a button too many or in the wrong place fails as well as a
        // missing one.
        QCOMPARE(ids(t->actions()), actions);
    }

    void the_direction_buttons_turn_the_trump_choices() {
        fixture::Table t;
        t.shown("choose");
        // Both directions are open here, so none is in effect until a button picks one.
        QVERIFY(t->effective() == Direction::None);
        // The direction is a choice inside the table and not a move. It swaps the buttons for the
        // trumps of that direction and adds direction_back.
        t->act("direction_down");
        QVERIFY(t->effective() == Direction::Down);
        QCOMPARE(ids(t->actions()), (QStringList{"choose_none", "choose_spades", "choose_hearts", "choose_diamonds",
                                                 "choose_clubs", "choose_auction", "direction_back", "resign"}));
        // U+FE0E after the heart asks for the plain text form of the sign, so that it is not drawn
        // as a coloured emoji.
        QCOMPARE(t->actions()[2].label, QString::fromUtf8("\u2665\uFE0E"));
        QCOMPARE(t->headline(), QStringLiteral("Name the trump"));
        t->act("direction_back");
        QVERIFY(t->direction() == Direction::None);
        QCOMPARE(t->headline(), QStringLiteral("Play the hand up or down, or open the auction"));
        // A trump choice of neither direction is not sent while none is chosen.
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->act("choose_hearts");
        QCOMPARE(spy.count(), 0);
        t->act("direction_up");
        t->act("choose_hearts");
        // A hand played up is sent without a "down" member; only a hand played down carries
        // "down":true. The choice of hearts made before direction_up has left no trace in the spy.
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"choose","trump":"hearts"})")});
        // A new position forgets the direction.
        t.shown("choose");
        QVERIFY(t->direction() == Direction::None);
    }

    void only_one_direction_is_offered_at_once() {
        fixture::Table t;
        t.shown(with("choose", R"({})"));
        auto position = fixture::position("choose");
        // Every choice listed here goes down, so Down is in effect without a button press. There
        // is nothing to turn back to, so direction_back is not offered, and the buttons stand in
        // the order of the moves: clubs, then none.
        position.moves = {j(R"({"type":"choose","trump":"clubs","down":true})"),
                          j(R"({"type":"choose","trump":"none","down":true})"), j(R"({"type":"resign"})")};
        t.shown(position);
        QVERIFY(t->effective() == Direction::Down);
        QCOMPARE(ids(t->actions()), (QStringList{"choose_clubs", "choose_none", "resign"}));
        // No auction to open: the kept wording.
        position.moves = {j(R"({"type":"choose","trump":"clubs"})"), j(R"({"type":"choose","trump":"clubs","down":true})")};
        t.shown(position);
        QCOMPARE(t->headline(), QStringLiteral("Play the hand up or down"));
    }

    // One position takes one move. Sending bid_5 empties the legal moves, so bid_6 and pass find
    // nothing to send, and a name that is no button is ignored. The next position fills the moves
    // again, and bid_down_2 goes out.
    void a_button_sends_its_move_once() {
        fixture::Table t;
        t.shown("auction");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->act("no_such_button");
        t->act("bid_5");
        t->act("bid_6");
        t->act("pass");
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"bid","tricks":5})")});
        QVERIFY(t->legal().empty());
        QVERIFY(t->actions().empty());
        t.shown("auction");
        t->act("bid_down_2");
        QCOMPARE(played(spy).back(), j(R"({"type":"bid","tricks":2,"down":true})"));
    }

    void the_call_is_named_by_the_setting() {
        fixture::Table t;
        t.shown("answer");
        QCOMPARE(t->actions()[2].label, QStringLiteral("8 ou nulos"));
        t.set("portuguese_names", false);
        // Waits for the observer to bring the change before reading labels. A comparison straight
        // after set() could meet the old names.
        QTRY_VERIFY(!t->portuguese_names());
        QCOMPARE(t->actions()[2].label, QStringLiteral("8 or down"));
        QCOMPARE(t->headline(), QStringLiteral("Answer the bid of 5 up"));
    }

    void portuguese_names_follow_the_observer() {
        fixture::Table t;
        t.shown("play");
        // Index 1 is the hand's name, after the hand count. With the setting on it holds the
        // Portuguese name and the plain one; with it off, the plain one alone.
        QCOMPARE(t->tags()[1].text, QString::fromUtf8("Copas · No hearts"));
        t.set("portuguese_names", false);
        QTRY_COMPARE(t->tags()[1].text, QStringLiteral("No hearts"));
        t.set("portuguese_names", true);
        QTRY_COMPARE(t->tags()[1].text, QString::fromUtf8("Copas · No hearts"));
        // The observer ends with the table.
        t.table.reset();
        // There is no value left to compare. The change and the short wait give a late
        // notification the time to run, and one that still reached the destroyed table would show
        // up as a crash.
        t.set("portuguese_names", false);
        QTest::qWait(10);
    }

    void a_state_that_does_not_read_keeps_the_view() {
        fixture::Table t;
        t.shown("auction");
        // A copy, because the table might replace its view in show(). A reference would compare
        // the view with itself.
        const View before = *t->view();
        // show() returns its failure instead of throwing, and the error names the field that did
        // not read.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QVERIFY(shown.error().contains("phase"));
        QCOMPARE(*t->view(), before);
        // The position and its moves are already the new ones.
        QCOMPARE(t->legal().size(), std::size_t(2));
        QCOMPARE(t->position()->game_id, std::string("g-k8"));
    }

    void clicks_pick_and_play() {
        fixture::Table t;
        t.shown("play");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        const Card queen = card(S::Hearts, 12), three = card(S::Hearts, 3), ace = card(S::Spades, 1);
        // The second argument is the number of clicks. A single click lifts a card, moves the pick
        // to another playable card, or puts the same card down again; a double click plays.
        t->click(queen, 1);
        QCOMPARE(t->picked(), std::optional(queen));
        QCOMPARE(t->headline(), cards::trick::confirm());
        t->click(three, 1);
        QCOMPARE(t->picked(), std::optional(three));
        t->click(three, 1);
        QVERIFY(!t->picked());
        // A card no move takes only drops the pick.
        t->click(queen, 1);
        t->click(ace, 1);
        QVERIFY(!t->picked());
        // A double click does not get round the list of moves: the ace of spades is not among
        // them, so nothing is sent.
        t->click(ace, 2);
        QCOMPARE(spy.count(), 0);
        t->click(queen, 1);
        // A press on the felt beside the cards also drops the pick.
        t->press_felt();
        QVERIFY(!t->picked());
        t->click(three, 2);
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":{"suit":"hearts","rank":3}})")});
        // The three has used up this position's move, so the queen is not sent although it was
        // playable before.
        t->click(queen, 2);
        QCOMPARE(spy.count(), 1);
    }

    // Keys have no double click: Enter lifts a card, and on the lifted card plays it.
    void keys_lift_then_play() {
        fixture::Table t;
        t.shown("play");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // key_at() takes a place in the laid out hand and not a card. The place is looked up again
        // for each press, and -1 stands for a card that is not there.
        const auto at = [&](const Card& c) {
            const auto& cards = t->board().hand.cards;
            for (std::size_t i = 0; i < cards.size(); ++i)
                if (cards[i].card == c) return int(i);
            return -1;
        };
        const Card queen = card(S::Hearts, 12), three = card(S::Hearts, 3), ace = card(S::Spades, 1);
        // Makes sure that all three cards are in the hand. Otherwise the presses below would pass
        // -1, which the table ignores, and the checks that nothing was sent would prove nothing.
        QVERIFY(at(queen) >= 0 && at(three) >= 0 && at(ace) >= 0);
        t->key_at(at(queen));
        QCOMPARE(t->picked(), std::optional(queen));
        // Enter on another card moves the lift from the queen to the three, and still nothing is
        // sent.
        t->key_at(at(three));
        QCOMPARE(t->picked(), std::optional(three));
        QCOMPARE(spy.count(), 0);
        // A card no move takes is never played, lifted or not.
        t->key_at(at(ace));
        t->key_at(at(ace));
        QCOMPARE(spy.count(), 0);
        t->key_at(at(three));
        t->key_at(at(three));
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":{"suit":"hearts","rank":3}})")});
        // Places before the first card and past the last one are ignored.
        t->key_at(-1);
        t->key_at(99);
        QCOMPARE(spy.count(), 1);
    }

    void without_hints_any_card_is_picked_but_only_a_listed_one_leaves() {
        fixture::Table t;
        // With the hints off the table does not tell which cards fit, so a single click lifts even
        // the ace of spades, which it refuses in clicks_pick_and_play(). The list of moves still
        // decides on a double click: nothing is sent and the pick is dropped.
        t.set_app("show_playable", false);
        t.shown("play");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        const Card ace = card(S::Spades, 1);
        t->click(ace, 1);
        QCOMPARE(t->picked(), std::optional(ace));
        t->click(ace, 2);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!t->picked());
    }

    void a_drop_on_the_middle_row_plays() {
        fixture::Table t;
        t.shown("play");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        const Card ace = card(S::Spades, 1), eight = card(S::Hearts, 8);
        // The middle row takes one key, made from the kind of the table's own carrier, so it
        // answers to cards carried from this table.
        QVERIFY(t->middle()->keys() == QStringList{morvane_kit::drag::Carried::key_for(t->carrier()->kind())});
        morvane_kit::drag::Carried wrong(t->carrier()->kind(), QVariant::fromValue(ace), {}, {});
        // dropped() answers true for the unlisted ace as well, so its result does not tell whether
        // a move was made. The spy does.
        QVERIFY(t->middle()->dropped(&wrong, 0));
        QCOMPARE(spy.count(), 0);
        morvane_kit::drag::Carried right(t->carrier()->kind(), QVariant::fromValue(eight), {}, {});
        QVERIFY(t->centre_light()->accepts(&right, 0));
        QVERIFY(t->middle()->dropped(&right, 0));
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"play","card":{"suit":"hearts","rank":8}})")});
    }

    void play_choice_passes_the_legal_check() {
        fixture::Table t;
        t.shown("auction");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // A bid of 2 up is refused although 2 down is listed, so the direction counts when a move
        // is matched.
        t->play_choice({"", std::nullopt, j(R"({"type":"bid","tricks":2})")});
        // The short form finds its listed move, and the move is sent in the long form,
        // {"type":"bid","tricks":7}. That uses up the position, so the pass after it is dropped.
        t->play_choice({"", std::nullopt, j(R"(["bid",7])")});
        t->play_choice({"", std::nullopt, j(R"({"type":"pass"})")});
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"bid","tricks":7})")});
    }

    void a_finished_trick_stays_until_put_away() {
        fixture::Table t;
        // The setting has to be in place before the position is shown, since the trick is held at
        // that point.
        t.set("finished_trick", "stays");
        t.shown("play");
        QVERIFY(t->finished().held);
        // The button to put the trick away comes first, before the offers of the position.
        QCOMPARE(ids(t->actions()).front(), QStringLiteral("next_trick"));
        QCOMPARE(t->headline(), QStringLiteral("Cid takes the trick · your turn"));
        // The centre shows the taken trick with the winner's card flagged.
        const auto& ring = t->board().ring;
        QCOMPARE(ring.size(), std::size_t(4));
        QVERIFY(ring[0].flagged && !ring[1].flagged);
        // Key names are matched by case: "Space" is not taken, "space" is.
        QVERIFY(!t->key({"Space"}));
        QVERIFY(t->key({"space"}));
        QVERIFY(!t->finished().held);
        // With no trick held there is nothing to put away, so the key is reported as not used.
        QVERIFY(!t->key({"enter"}));
        QCOMPARE(t->headline(), QStringLiteral("Your turn"));
        // The same trick again is not held again.
        t.shown("play");
        QVERIFY(!t->finished().held);
    }

    void next_trick_only_puts_away_and_other_buttons_go_on() {
        fixture::Table t;
        t.set("finished_trick", "stays");
        t.shown("auction");
        auto position = fixture::position("auction");
        // A made-up trick in the short form: the winner's seat, then pairs of seat and card. The
        // auction was shown first without it, so it arrives as a new one.
        position.state["last_trick"] = j(R"({"winner":1,"cards":[[1,["clubs",2]]]})");
        position.state["tricks"] = j("[0,1,0,0]");
        t.shown(position);
        QVERIFY(t->finished().held);
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // Putting a trick away is the table's own business and sends nothing.
        t->act("next_trick");
        QVERIFY(!t->finished().held);
        QCOMPARE(spy.count(), 0);
        // Another winner and card are enough for a new hold, although the trick counts still read
        // [0,1,0,0].
        position.state["last_trick"] = j(R"({"winner":2,"cards":[[2,["clubs",3]]]})");
        t.shown(position);
        QVERIFY(t->finished().held);
        // Any other button does two things at once: it puts the trick away and sends its move, so
        // the player need not press twice.
        t->act("pass");
        QVERIFY(!t->finished().held);
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"pass"})")});
    }

    void the_last_trick_of_a_hand_holds_the_new_hand_face_down() {
        fixture::Table t;
        t.set("finished_trick", "stays");
        t.shown("next_hand");
        // While the old trick is held the new hand offers nothing but putting it away and
        // resigning. The button keeps its name next_trick, though its label speaks of the next
        // hand.
        QCOMPARE(ids(t->actions()), (QStringList{"next_trick", "resign"}));
        QCOMPARE(t->actions()[0].label, morvane_kit::ui::text(QStringLiteral("cards.next_hand")));
        QVERIFY(t->board().hand_down);
        QVERIFY(!t->board().last);  // no tricks taken in the new hand yet
        // The felt puts the trick away just as the button does. The render has to follow, because
        // board() shows what was last laid out.
        t->press_felt();
        t->render();
        QVERIFY(!t->board().hand_down);
        QCOMPARE(ids(t->actions()), QStringList{"resign"});
    }

    void headlines_data() {
        // A row names a fixture position, the player who looks at it, and the state fields to
        // replace. The moves stay the fixture's own, whoever is in turn.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("headline");
        QTest::newRow("your turn") << "start" << "p-ann" << "{}" << "Your turn";
        QTest::newRow("onlooker") << "start" << "p-zed" << R"({"seat":null})" << "Ann to play";
        QTest::newRow("other plays") << "start" << "p-ann" << R"({"turn_seat":2})" << "Cid to play";
        // A phase the table does not know is worded like play, so a new phase still tells whose
        // turn it is.
        QTest::newRow("unknown phase") << "start" << "p-ann" << R"({"phase":"dealing","turn_seat":1})" << "Bob to play";
        QTest::newRow("auction") << "auction" << "p-ann" << "{}" << "Bid or pass";
        QTest::newRow("auction other") << "auction" << "p-ann" << R"({"turn_seat":3})" << "Dee bids";
        QTest::newRow("answer other") << "answer" << "p-ann" << R"({"turn_seat":1})" << "Bob answers the bid";
        QTest::newRow("choose other") << "choose" << "p-ann" << R"({"turn_seat":1})"
                                      << "Bob chooses how the hand is played";
        QTest::newRow("choose down") << "choose" << "p-ann" << R"({"ultimatum":true})"
                                     << "The hand is played down: name the trump";
        QTest::newRow("trump") << "choose" << "p-ann" << R"({"phase":"trump"})" << "Name the trump";
        QTest::newRow("trump other") << "choose" << "p-ann" << R"({"phase":"trump","turn_seat":2})"
                                     << "Cid names the trump";
        QTest::newRow("ultimatum named") << "answer" << "p-ann" << R"({"phase":"ultimatum"})"
                                         << "8 ou nulos: bid 8 up or decline";
        QTest::newRow("ultimatum named other") << "answer" << "p-ann" << R"({"phase":"ultimatum","turn_seat":3})"
                                               << "Dee answers 8 ou nulos";
        QTest::newRow("you won") << "over" << "p-ann" << "{}" << "You won";
        // The viewer is addressed as "You" when the winner is the viewer alone. With seats 0 and 2
        // winning, both are named, although Ann is the one looking.
        QTest::newRow("two won") << "over" << "p-ann" << R"({"winners":[0,2]})" << "Ann, Cid won";
        QTest::newRow("no winners") << "over" << "p-ann" << R"({"winners":[]})" << "Game over";
        QTest::newRow("resigned") << "start" << "p-ann" << R"({"resigned_seat":1,"winners":[0,2,3],"hand_number":4})"
                                  << "Bob resigned in hand 4. Ann, Cid, Dee won";
        QTest::newRow("resigned, none listed") << "start" << "p-ann" << R"({"resigned_seat":1})"
                                               << "Bob resigned in hand 1.  won";
    }
    void headlines() {
        QFETCH(QString, name);
        QFETCH(QString, me);
        QFETCH(QString, fields);
        QFETCH(QString, headline);
        fixture::Table t;
        // Replaces the fields as with() does, but written out here because the position also
        // depends on the viewer.
        auto position = fixture::position(name, me.toStdString());
        const Json replaced = j(fields.toStdString().c_str());
        for (const auto& [key, value] : replaced.items()) position.state[key] = value;
        t.shown(position);
        QCOMPARE(t->headline(), headline);
    }

    void an_ended_position_says_so_whatever_the_phase() {
        fixture::Table t;
        auto position = fixture::position("start");
        // The flag on the position outranks the phase in the state: the fixture is one in play,
        // yet the headline names seat 3 as the winner.
        position.over = true;
        position.state["winners"] = j("[3]");
        t.shown(position);
        QCOMPARE(t->headline(), QStringLiteral("Dee won"));
        // A table that has not been given a position has no view. Its questions must still be
        // answered: the game's name as headline, no tags, no standings and no details.
        fixture::Table empty;
        QCOMPARE(empty->headline(), QStringLiteral("King"));
        QVERIFY(empty->tags().empty());
        QVERIFY(!empty->standings());
        QVERIFY(!empty->player_detail(0));
    }

    void tags_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("negative") << "start" << "{}" << QStringList{"Hand 1 of 10", "Vazas · No tricks"};
        QTest::newRow("best bid") << "auction" << "{}"
                                  << QStringList{"Hand 7 of 10", QString::fromUtf8("Mão positiva · Positive hand"),
                                                 "Best bid 3 up by Bob"};
        // The best bid is still in the state, but its tag belongs to the auction phase and goes
        // with it.
        QTest::newRow("best bid after the auction") << "auction" << R"({"phase":"trump"})"
                                                    << QStringList{"Hand 7 of 10",
                                                                   QString::fromUtf8("Mão positiva · Positive hand")};
        // The buyer is seat 1, and the price of 3 up comes from the fixture's best bid, which this
        // row leaves in place.
        QTest::newRow("played up") << "auction" << R"({"phase":"play","hand_number":3,"trump":"hearts","buyer_seat":1})"
                                   << QStringList{"Hand 3 of 10", QString::fromUtf8("Mão positiva · Positive hand"),
                                                  "Played up", "Bought by Bob for 3 up"};
        // Playing down replaces the hand's name instead of adding a tag. No buyer is set, so
        // nothing is said about buying.
        QTest::newRow("played down") << "auction" << R"({"phase":"play","trump":"hearts","down":true})"
                                     << QStringList{"Hand 7 of 10", "Nulos · No tricks, -75 each"};
    }
    void tags() {
        QFETCH(QString, name);
        QFETCH(QString, fields);
        QFETCH(QStringList, tags);
        fixture::Table t;
        // The temporary strings live until the end of this statement, so their characters are
        // valid while with() reads them.
        t.shown(with(name.toStdString().c_str(), fields.toStdString().c_str()));
        QStringList got;
        for (const auto& tag : t->tags()) got << tag.text;
        QCOMPARE(got, tags);
        for (const auto& tag : t->tags())
            QVERIFY(tag.tone == (tag.text == "Played up" ? protocol::Tone::Good : protocol::Tone::Plain));
    }

    void seat_details_and_labels() {
        fixture::Table t;
        t.shown("play");
        // One trick takes the singular and zero the plural. The detail is asked by seat number,
        // and 4 is past the last seat, so it gets no answer instead of reading out of range.
        QCOMPARE(t->player_detail(2), std::optional(QString::fromUtf8("This hand -20 · 1 trick")));
        QCOMPARE(t->player_detail(0), std::optional(QString::fromUtf8("This hand 0 · 0 tricks")));
        QVERIFY(!t->player_detail(4));
        QVERIFY(t->player_mark(3));
        t.shown("auction");
        // Dee deals; Cid passed; Bob bid twice in this row, the last one counts.
        auto position = with("auction", R"({"bids":[{"seat":1,"tricks":3},{"seat":2,"pass":true},{"seat":1,"tricks":5,"down":false}],"dealer_seat":2})");
        t.shown(position);
        // Refers to the view inside the table, so it holds for this position only. After the next
        // shown() the view is fetched again.
        const View& v = *t->view();
        // Seat 2 both deals and has passed, and the two words are joined with the dealer first.
        // Seat 3 has done neither, so it has no detail at all.
        QCOMPARE(t->label_detail(v, 2), std::optional(QStringLiteral("dealer, passed")));
        QCOMPARE(t->label_detail(v, 1), std::optional(QStringLiteral("5 up")));
        QVERIFY(!t->label_detail(v, 3));
        t.shown(with("auction", R"({"phase":"play","dealer_seat":2})"));
        QCOMPARE(t->label_detail(*t->view(), 2), std::optional(QStringLiteral("dealer")));
        QCOMPARE(t->label(*t->view(), 0).weight, 700);  // in turn
    }

    void standings_round_per_row() {
        fixture::Table t;
        t.shown("over");
        const auto standings = t->standings();
        QVERIFY(standings);
        // One row per hand of the game, numbered from 1, so index 2 reads "3.". The values stand
        // in seat order.
        QCOMPARE(standings->rounds.size(), std::size_t(10));
        QCOMPARE(standings->rounds[2].label, QStringLiteral("3. Damas"));
        QCOMPARE(standings->rounds[8].label, QStringLiteral("9. Nulos"));
        QCOMPARE(standings->rounds[0].values, (std::vector<std::int64_t>{-20, -40, -60, -20}));
        // The totals must equal those in the view, which come with the position.
        QCOMPARE(standings->totals, std::vector<std::int64_t>(t->view()->totals.begin(), t->view()->totals.end()));
    }

    void score_sheet_splits_and_sums() {
        fixture::Table t;
        t.shown("over");
        const Sheet sheet = t->sheet(*t->view());
        QCOMPARE(sheet.negative.size(), std::size_t(8));  // header, six hands, total
        QCOMPARE(sheet.positive.size(), std::size_t(7));  // header, carried, four hands, total
        QCOMPARE(sheet.negative[0].cells[1], QStringLiteral("Bob"));
        QCOMPARE(sheet.negative.back().cells, (std::array<QString, 4>{"-260", "-300", "-240", "-140"}));
        // The positive panel opens with the negative total, so its rows add up from there. For Ann
        // that is -260 carried, and the four positive hands bring 175, which gives the -85 below.
        QCOMPARE(sheet.positive[1].cells, sheet.negative.back().cells);
        QCOMPARE(sheet.positive[2].third, QStringLiteral("Dee dealt, Bob bought 3 up"));
        QCOMPARE(sheet.positive[3].third, QStringLiteral("Ann dealt and kept"));
        QCOMPARE(sheet.positive[4].label, QStringLiteral("9. Nulos"));
        QCOMPARE(sheet.positive[4].second, QStringLiteral("No tricks, -75 each"));
        QCOMPARE(sheet.positive[2].cells[0], QStringLiteral("+25"));
        QCOMPARE(sheet.positive.back().cells[0], QStringLiteral("-85"));
        // A positive current hand without positive rows: the carried total and the server's.
        t.shown("choose");
        const Sheet early = t->sheet(*t->view());
        // Header, carried total and total: the panel appears as soon as a positive hand begins,
        // before it has a row of its own.
        QCOMPARE(early.positive.size(), std::size_t(3));
        // A negative hand at the start: one panel with a zero total.
        t.shown("start");
        const Sheet start = t->sheet(*t->view());
        // Header and total only, and no positive panel yet.
        QCOMPARE(start.negative.size(), std::size_t(2));
        QCOMPARE(start.negative.back().cells, (std::array<QString, 4>{"0", "0", "0", "0"}));
        QVERIFY(start.positive.empty());
        // An interleaved positive row stays in its panel; an unknown rule is negative.
        t.shown(with("start", R"({"sheet":[{"hand":1,"rule":"positive","scores":[1,1,1,1]},{"hand":2,"rule":"sevens","scores":[-5,0,0,0]}]})"));
        const Sheet mixed = t->sheet(*t->view());
        // The hand's number comes from the row and not from its place in the panel, so the first
        // negative row here reads 2. An unknown rule has no text, and its key is shown in the
        // name's place.
        QCOMPARE(mixed.negative[1].label, QStringLiteral("2. king.rule.sevens"));
        QCOMPARE(mixed.positive[2].label, QString::fromUtf8("1. Mão positiva"));
    }

    void sizes_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("play");
        QTest::addColumn<float>("card");
        // The play width is the window's width less 326, kept between 320 and 1000: 646 gives 320,
        // 1088 gives 762, and 1400 would give 1074 but stops at 1000.
        QTest::newRow("smallest") << 646.0f << 302.0f << 320.0f << 36.02f;
        QTest::newRow("700x400") << 700.0f << 400.0f << 374.0f << 42.5f;
        // When the width decides, 8.8 cards fill the play width: 762 / 8.8 is 86.59. In the next
        // row 1000 / 8.8 would be 113.6, but a card grows no wider than 110.
        QTest::newRow("initial") << 1088.0f << 686.0f << 762.0f << 86.59f;
        QTest::newRow("largest") << 1400.0f << 900.0f << 1000.0f << 110.0f;
        // By width a card could be 874 / 8.8, about 99, but the height of 400 allows 53.79, and
        // the smaller one wins. At 700x400 the same height limit applies, but the width gives 42.5
        // and decides.
        QTest::newRow("height decides") << 1200.0f << 400.0f << 874.0f << 53.79f;
        QTest::newRow("too small") << 600.0f << 300.0f << 320.0f << 35.66f;
        // With no room at all the sizes stop at their lower limits, a play width of 320 and a card
        // of 24, so neither becomes zero or negative.
        QTest::newRow("nothing") << 0.0f << 0.0f << 320.0f << 24.0f;
    }
    void sizes() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, play);
        QFETCH(float, card);
        QCOMPARE(play_width(width), play);
        // 34 comes off the height before the cards are sized. The expected widths are rounded to
        // two decimals, hence the tolerance of 0.01.
        QVERIFY2(std::abs(card_width(play, height - 34) - card) < 0.01f,
                 qPrintable(QString::number(card_width(play, height - 34))));
        fixture::Table t;
        t->fit(width, height);
        // The width asked for is the play width plus the same 326, so a window below the minimum
        // still gets 646.
        QCOMPARE(*t->wide(), play + 326);
    }

    void seats_sit_round_the_viewer() {
        fixture::Table t;
        t.shown(with("start", R"({"seat":2})"));
        const auto& seats = t->board().seats;
        // Place 0 is the viewer's, and the others follow in seat order past the last seat: for
        // seat 2 the places hold 2, 3, 0, 1.
        QCOMPARE(seats[0].seat, std::size_t(2));
        QCOMPARE(seats[1].seat, std::size_t(3));
        QCOMPARE(seats[2].seat, std::size_t(0));
        QCOMPARE(seats[3].seat, std::size_t(1));
        const float c = t->board().card, p = t->board().play;
        // The label opposite the viewer may use the width between the two sides. A side label gets
        // half of what 3.1 cards leave free, less 8: with a play width of 762 and cards of 86.59
        // that is about 238.8.
        QCOMPARE(seats[2].label_width, p - 2 * t->board().side - 16);
        QCOMPARE(seats[1].label_width, (p - 3.1f * c) / 2 - 8);
    }

    void hand_lights_follow_the_legal_plays() {
        fixture::Table t;
        t.shown("play");
        int playable = 0, dimmed = 0;
        for (const auto& [c, lit] : t->board().entries) {
            if (lit == Lit::Movable) ++playable;
            if (lit == Lit::Dimmed) ++dimmed;
            // Compared both ways: every heart is movable and no other card is. With 3 movable and
            // 9 dimmed, all 12 cards of the hand are accounted for.
            QCOMPARE(lit == Lit::Movable, c.suit == S::Hearts);
        }
        QCOMPARE(playable, 3);
        QCOMPARE(dimmed, 9);
        t->click(card(S::Hearts, 12), 1);
        t->render();
        const auto& hand = t->board().hand.cards;
        const auto lifted = std::find_if(hand.begin(), hand.end(), [](const auto& h) { return h.lit == Lit::Held; });
        QVERIFY(lifted != hand.end());
        // A held card is drawn at the top of the hand area, height 0, and can still be dragged.
        // The light and the place change with the render, not with the click.
        QCOMPARE(lifted->placed.y, 0.0f);
        QVERIFY(lifted->draggable);
        // Not the viewer's turn: plain cards, none draggable.
        t.shown(with("play", R"({"turn_seat":1})"));
        auto position = with("play", R"({"turn_seat":1})");
        // with() leaves the fixture's plays in the list, so they are cleared to make a position in
        // which the viewer really has nothing to play.
        position.moves.clear();
        t.shown(position);
        for (const auto& h : t->board().hand.cards) QVERIFY(h.lit == Lit::Plain && !h.draggable);
        // Without hints every card may be played.
        t.set_app("show_playable", false);
        t.shown("play");
        for (const auto& h : t->board().hand.cards) QVERIFY(h.lit == Lit::Movable);
    }

    void trump_and_last_trick_blocks() {
        fixture::Table t;
        t.shown("play");
        QVERIFY(t->board().last);
        QCOMPARE(t->board().last->text, QStringLiteral("Last trick: Cid"));
        QVERIFY(!t->board().trump_sign);
        // "none" is a trump choice of its own and gets a sign. A hand without any trump named,
        // like the one above, gets none.
        t.shown(with("auction", R"({"phase":"play","trump":"none"})"));
        QVERIFY(t->board().trump_sign);
        QCOMPARE(int(t->board().trump), int(cards::trick::Trump::NONE));
        // A hand played down shows no trump sign, even if the state names a suit.
        t.shown(with("auction", R"({"phase":"play","trump":"hearts","down":true})"));
        QVERIFY(!t->board().trump_sign);
        // Suit words are matched by case. "Hearts" is not known, so no sign is shown and the
        // position still reads.
        t.shown(with("auction", R"({"phase":"play","trump":"Hearts"})"));
        QVERIFY(!t->board().trump_sign);
    }

    void laid_cards_fade_in_on_the_clock() {
        fixture::Table t;
        t.shown("start");
        // The first position appears at once. A fade needs an earlier position to differ from,
        // here one with an empty trick.
        QVERIFY(t->settled());
        auto next = with("start", R"({"trick":[{"seat":0,"card":{"suit":"spades","rank":1}}]})");
        t.shown(next);
        QVERIFY(!t->settled());
        QVERIFY(t->animating());
        QVERIFY(t->board().centre.cards.at(0).opacity < 0.01f);
        // The test's clock moves only when told to, so the fade does not depend on the speed of
        // the machine. Moving it redraws nothing; frame() takes the new time over.
        t.clock.advance(std::chrono::milliseconds(60));
        t->frame();
        const float half = t->board().centre.cards.at(0).opacity;
        // Wide bounds on purpose: they ask that the card is part way in after 60 ms, and leave the
        // exact curve open.
        QVERIFY2(half > 0.05f && half < 0.95f, qPrintable(QString::number(half)));
        t.clock.advance(std::chrono::seconds(1));
        t->frame();
        QCOMPARE(t->board().centre.cards.at(0).opacity, 1.0f);
        QVERIFY(t->settled() && !t->animating());
    }

    void recent_plays_glow_when_asked() {
        fixture::Table t;
        t.set("glow_last_played", true);
        t.shown("play");
        // A past move carries its seat, the names and the move itself. The card it names, the two
        // of hearts, is the second one in the centre.
        protocol::Past past;
        past.seat = 3;
        past.names = {"Ann", "Bob", "Cid", "Dee"};
        past.moved = j(R"({"type":"play","card":{"suit":"hearts","rank":2}})");
        t->recent({past});
        t->render();
        QVERIFY(t->since().find(card(S::Hearts, 2)));
        QVERIFY(!t->board().centre.cards.at(1).glow.empty());
        // The other card in the trick must stay dark, so the glow belongs to the named card and
        // not to the whole trick.
        QVERIFY(t->board().centre.cards.at(0).glow.empty());
        t.set("glow_last_played", false);
        t->render();
        QVERIFY(t->board().centre.cards.at(1).glow.empty());
    }

    void through_the_handle_a_move_leaves_once_and_the_fade_settles() {
        fixture::Table t;
        // The handle owns a KingTable of its own, built on the fixture's settings and clock. The
        // fixture's table plays no part here, but t.clock still drives the fade.
        protocol::TableHandle handle(std::make_unique<KingTable>(t.desk.context, t.clock));
        QObject receiver;
        std::vector<Json> sent;
        // The callback writes to sent by reference. The subscription is declared after it and so
        // is destroyed first.
        const auto subscription =
            handle.on_played(&receiver, [&](const protocol::Played& p) { sent.push_back(p.value); });
        QVERIFY(handle.show(fixture::position("start")));
        QVERIFY(handle.show(with("start", R"({"trick":[{"seat":3,"card":{"suit":"clubs","rank":4}}]})")));
        QVERIFY(!handle.settled());
        t.clock.advance(std::chrono::seconds(1));
        // No frame() is needed here: through the handle, asking after the clock has moved is
        // enough for the fade to count as over.
        QVERIFY(handle.settled());
        // The first play uses up the position. The second card and the resignation follow at once,
        // before the first has been delivered, and must both be dropped.
        handle.play_choice({"", std::nullopt, j(R"({"type":"play","card":{"suit":"spades","rank":1}})")});
        handle.play_choice({"", std::nullopt, j(R"({"type":"play","card":{"suit":"spades","rank":10}})")});
        handle.act("resign");
        QTRY_COMPARE(sent.size(), std::size_t(1));
        // The loop above stops at the first move. The extra wait gives a wrongly sent second one
        // the time to arrive before the list is compared.
        QTest::qWait(10);
        QCOMPARE(sent, std::vector<Json>{j(R"({"type":"play","card":{"suit":"spades","rank":1}})")});
        QCOMPARE(handle.headline(), QStringLiteral("Your turn"));
        // After sending, the headline still says whose turn it was, but no button is left until
        // the next position.
        QVERIFY(handle.actions().empty());
        QCOMPARE(*handle.wide(), 762.0f + 326);
    }

    void the_handle_asks_kings_resign_question() {
        fixture::Table t;
        const auto ask = t->ask("resign");
        QVERIFY(ask);
        // std::get throws if the question is of another kind, so the kind is checked along with
        // the wording.
        QCOMPARE(std::get<protocol::Ask::ResignSaying>(ask->kind).question,
                 QStringLiteral("Resign? You lose and the other three win"));
        // Passing needs no confirmation, so there is no question for it.
        QVERIFY(!t->ask("pass"));
    }
};

QTEST_MAIN(TestKingTable)
#include "tst_king_table.moc"
