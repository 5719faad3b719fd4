// The Reversi table's words: the headline for every turn and ending, each seat's
// detail line, the legal moves as choices, and past steps replayed with a caption.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace reversi;
using namespace reversi::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

// QTest keeps column values by their meta-type, so both structs are declared before the first
// addColumn or QFETCH that names them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(morvane_kit::protocol::Position)
Q_DECLARE_METATYPE(morvane_kit::protocol::Past)

namespace {

// A change to the middle position's state, as "key=JSON" pairs.
protocol::Position middle(const char* me, std::initializer_list<std::pair<const char*, const char*>> changes = {}) {
    // The values are JSON text, so a string needs its own quotes inside the C++ ones: {"next",
    // "\"l\""}. The changes are applied in the order given, on a fresh position.
    auto position = fixture::position("middle", me);
    for (const auto& [key, value] : changes) {
        // "skipped" is the one key that goes a level down, into the last move, and so needs a
        // state whose last is an object. Any other key replaces a whole top-level field of the
        // state.
        if (std::string_view(key) == "skipped") position.state["last"]["skipped"] = j(value);
        else position.state[key] = j(value);
    }
    return position;
}

// The names are fixed, so seat 0 is Ann and seat 1 is Bob, while no seat or a higher one has no
// name to find. The moved text goes in as parsed JSON without being checked as a move, which lets
// the caption rows pass moves that do not read.
protocol::Past past(std::optional<protocol::Seat> seat, const char* moved, Json state) {
    protocol::Past p;
    p.seat = seat;
    p.names = {"Ann", "Bob"};
    p.moved = j(moved);
    p.state = std::move(state);
    return p;
}

// The board and counts remain those of the middle position even where the last move does not fit
// them; the captions tested with it depend on the last move, not on the squares. "null" gives a
// state with no last move.
Json with_last(const char* last) {
    Json state = fixture::position("middle").state;
    state["last"] = j(last);
    return state;
}

}  // namespace

class ReversiReplayTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() before each test and each data row, so a language set by one test does
    // not carry over into the next.
    void init() { morvane_kit::text::set_language("en"); }

    void headlines_data() {
        QTest::addColumn<protocol::Position>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the viewer to move") << middle("p-ann") << "Your turn: lay a dark disc";
        // The skipped flag means that the side which did not move last had no answer. The turn is
        // still Ann's, so the headline names Bob as the one who passed; seen from Bob's seat the
        // same state reads "You have no move".
        QTest::newRow("the viewer again") << middle("p-ann", {{"skipped", "true"}}) << "Bob has no move: your turn again";
        QTest::newRow("the other to move") << middle("p-bob") << "Ann to play";
        QTest::newRow("the other again") << middle("p-bob", {{"skipped", "true"}}) << "You have no move: Ann plays again";
        QTest::newRow("a watcher") << middle("p-eve") << "Ann to play";
        QTest::newRow("a watcher, after a pass") << middle("p-eve", {{"skipped", "true"}}) << "Ann to play";
        // With dark in seat 1, Ann in seat 0 plays light, so both fields have to change for it to
        // stay her turn.
        QTest::newRow("light to move") << middle("p-ann", {{"dark_seat", "1"}, {"next", "\"l\""}})
                                       << "Your turn: lay a light disc";
        QTest::newRow("dark in the second seat") << middle("p-ann", {{"dark_seat", "1"}}) << "Bob to play";
        // A letter other than d counts as light, which makes it the turn of Bob in seat 1. The
        // text key is built from the letter itself, and as no text exists for x the key appears as
        // it is.
        QTest::newRow("any other colour is light") << middle("p-bob", {{"next", "\"x\""}}) << "reversi.your_turn.x";
        QTest::newRow("no last move") << middle("p-ann", {{"last", "null"}}) << "Your turn: lay a dark disc";
        QTest::newRow("a draw")
            << middle("p-ann", {{"result", "{\"winner\":\"\",\"dark\":32,\"light\":32,\"resigned\":false}"}})
            << "Drawn at 32 each";
        QTest::newRow("a win on discs") << fixture::position("finished") << "Bob wins, 44 to 20";
        // The winner's discs come first whichever colour won: 40 to 24 here for dark, and 44 to 20
        // for light in the finished position.
        QTest::newRow("dark wins on discs")
            << middle("p-bob", {{"result", "{\"winner\":\"d\",\"dark\":40,\"light\":24,\"resigned\":false}"}})
            << "Ann wins, 40 to 24";
        QTest::newRow("a win by resignation")
            << middle("p-ann", {{"result", "{\"winner\":\"l\",\"dark\":20,\"light\":44,\"resigned\":true}"}})
            << "Bob wins: the other side resigned";
        // The comparison is exact, so a capital D is not dark. The win goes to light in seat 1,
        // and light's 24 is told first although it is the lower count.
        QTest::newRow("any other winner is light")
            << middle("p-ann", {{"result", "{\"winner\":\"D\",\"dark\":40,\"light\":24,\"resigned\":false}"}})
            << "Bob wins, 24 to 40";
        // Light is to move, which is seat 1, but the list of names ends after seat 0; the headline
        // then uses a general word for the player.
        auto unnamed = middle("p-eve", {{"next", "\"l\""}});
        unnamed.names = {"Ann"};
        QTest::newRow("a seat beyond the names") << unnamed << "A player to play";
    }
    void headlines() {
        QFETCH(protocol::Position, position);
        QFETCH(QString, expected);
        fixture::Table t;
        QVERIFY(t->show(std::move(position)));
        QCOMPARE(t->headline(), expected);
    }

    void headlines_in_other_languages() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("finished")));
        // The language changes after the position was shown and the headline follows, so the words
        // are made when asked for and not stored by show(). Tags with a region, such as sv-SE,
        // find the texts of their language.
        morvane_kit::text::set_language("sv-SE");
        QCOMPARE(t->headline(), QString("Bob vinner med 44 mot 20"));
        morvane_kit::text::set_language("pt-BR");
        QCOMPARE(t->headline(), QString("Bob ganha por 44 a 20"));
    }

    void a_replay_always_tells_whose_turn_it_was() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        // After Bob's (2, 2), dark is to move: Ann's turn then, but not hers to take now.
        QVERIFY(t->replay(fixture::steps()[1]));
        QCOMPARE(t->headline(), QString("Ann to play"));
        // An empty optional ends the replay, and the live position underneath is back with the
        // viewer's own turn.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->headline(), QString("Your turn: lay a dark disc"));
    }

    void seat_details_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dark") << "en" << 0 << "[4,9]" << "Dark · 4 discs";
        QTest::newRow("light") << "en" << 1 << "[4,9]" << "Light · 9 discs";
        QTest::newRow("one disc") << "en" << 0 << "[1,9]" << "Dark · 1 disc";
        // French counts nought as singular and English as plural, so the choice of form must come
        // from the language and not from a test for one.
        QTest::newRow("French none is singular") << "fr" << 1 << "[4,0]" << "Clair · 0 pion";
        QTest::newRow("English none is plural") << "en" << 1 << "[4,0]" << "Light · 0 discs";
        QTest::newRow("Swedish") << "sv" << 1 << "[4,1]" << "Ljus · 1 bricka";
    }
    void seat_details() {
        QFETCH(QString, language);
        QFETCH(int, seat);
        QFETCH(QString, counts);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        // The bytes from toUtf8() live until the end of this whole expression, long enough for
        // middle() to parse them. Storing the pointer in a variable first would leave it dangling.
        QVERIFY(t->show(middle("p-ann", {{"counts", counts.toUtf8().constData()}})));
        QCOMPARE(t->player_detail(static_cast<protocol::Seat>(seat)), std::optional<QString>(expected));
    }

    void seat_details_need_a_board_and_one_of_two_seats() {
        fixture::Table t;
        // Before any position there is no detail at all, which is an empty optional and not an
        // empty text.
        QCOMPARE(t->player_detail(0), std::optional<QString>());
        QVERIFY(t->show(fixture::position("middle")));
        QCOMPARE(t->player_detail(2), std::optional<QString>());
        // With dark in the second seat the first one is light.
        QVERIFY(t->show(middle("p-ann", {{"dark_seat", "1"}, {"counts", "[2,6]"}})));
        QCOMPARE(t->player_detail(0), std::optional<QString>("Light · 6 discs"));
        // A replay tells the counts of its own step.
        QVERIFY(t->replay(fixture::steps()[0]));
        // The live position still has dark in the second seat, yet the first seat reads as dark
        // here: colour and counts are both taken from the replayed step.
        QCOMPARE(t->player_detail(0), std::optional<QString>("Dark · 4 discs"));
    }

    void legal_squares_become_choices_named_by_square() {
        fixture::Table t;
        auto position = fixture::position("middle");
        // Four entries give two choices: the resign is no square, and the pass does not read as a
        // move. The third has its keys in another order, which shows whether the choice hands back
        // the entry as it was received.
        position.moves = {j("{\"type\":\"place\",\"row\":2,\"column\":3}"), j("{\"type\":\"resign\"}"),
                          j("{\"row\":4,\"type\":\"place\",\"column\":5}"), j("{\"type\":\"pass\"}")};
        QVERIFY(t->show(position));
        const auto choices = t->described_moves();
        QCOMPARE(choices.size(), 2u);
        QCOMPARE(choices[0].label, QString("Disc on d3"));
        QCOMPARE(choices[0].detail, std::optional<QString>());
        QCOMPARE(choices[0].value, position.moves[0]);
        // Row 4, column 5 becomes f5: the sixth letter for the column, and the row counted from
        // one.
        QCOMPARE(choices[1].label, QString("Disc on f5"));
        // The server's own entry, as the game screen checks it against the legal moves.
        QCOMPARE(choices[1].value, position.moves[2]);

        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->described_moves().empty());
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->described_moves().size(), 2u);

        // A viewer without a seat gets no choices.
        fixture::Table watcher;
        QVERIFY(watcher->show(fixture::position("middle", "p-eve")));
        QVERIFY(watcher->described_moves().empty());
    }

    void captions_data() {
        QTest::addColumn<protocol::Past>("step");
        QTest::addColumn<QString>("caption");
        const char* place = "{\"type\":\"place\",\"row\":3,\"column\":5}";
        // A caption joins two sources: the seat and the kind of move come from the step, while the
        // number turned is the length of the flipped list in its state. Three cells in that list
        // give "turned 3".
        QTest::newRow("three turned")
            << past(0, place,
                    with_last("{\"cell\":[3,5],\"piece\":\"d\",\"flipped\":[[3,4],[3,3],[3,2]],\"skipped\":false}"))
            << "Ann laid a disc and turned 3";
        QTest::newRow("one turned")
            << past(1, place, with_last("{\"cell\":[3,5],\"piece\":\"l\",\"flipped\":[[3,4]],\"skipped\":false}"))
            << "Bob laid a disc and turned 1";
        QTest::newRow("and a pass")
            << past(1, place, with_last("{\"cell\":[3,5],\"piece\":\"l\",\"flipped\":[[3,4],[2,4]],\"skipped\":true}"))
            << "Bob laid a disc and turned 2, and moves again";
        QTest::newRow("a resignation") << past(1, "{\"type\":\"resign\"}", with_last("null")) << "Bob resigned";
        QTest::newRow("nobody's move") << past(std::nullopt, "{\"type\":\"resign\"}", with_last("null"))
                                       << "A player resigned";
        QTest::newRow("a seat beyond the names") << past(4, "{\"type\":\"resign\"}", with_last("null"))
                                                 << "A player resigned";
        QTest::newRow("a move that does not read") << past(0, "{\"type\":\"pass\"}", with_last("null")) << "";
        QTest::newRow("no move at all") << past(0, "null", with_last("null")) << "";
        // The move reads, but without a last move in the state there is no number of turned discs
        // to tell, so the caption stays empty. A resignation needs no such number and is told with
        // last null.
        QTest::newRow("a place without a last move") << past(0, place, with_last("null")) << "";
    }
    void captions() {
        QFETCH(protocol::Past, step);
        QFETCH(QString, caption);
        fixture::Table t;
        // No position is shown first: a caption needs nothing but the step, names included.
        QVERIFY(t->replay(step));
        QCOMPARE(t->caption(), caption);
    }

    void captions_count_in_the_language() {
        morvane_kit::text::set_language("it");
        fixture::Table t;
        const char* place = "{\"type\":\"place\",\"row\":3,\"column\":5}";
        // Italian changes the participle with the number, girata for one and girate for two, so
        // the whole sentence has a singular and a plural form. The second replay takes the place
        // of the first without ending it.
        QVERIFY(t->replay(past(0, place, with_last("{\"cell\":[3,5],\"piece\":\"d\",\"flipped\":[[3,4]],\"skipped\":false}"))));
        QCOMPARE(t->caption(), QString("Ann ha posato una pedina e ne ha girata 1"));
        QVERIFY(t->replay(past(0, place, with_last("{\"cell\":[3,5],\"piece\":\"d\",\"flipped\":[[3,4],[3,3]],\"skipped\":false}"))));
        QCOMPARE(t->caption(), QString("Ann ha posato una pedina e ne ha girate 2"));
    }

    void a_replay_shows_its_step_over_the_live_position() {
        fixture::Table t;
        QCOMPARE(t->caption(), QString());
        t.shown("middle");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[0]));
        t->render();
        // The addresses are compared, not the contents: shown_view() points at the replayed step's
        // own view.
        QCOMPARE(t->shown_view(), &t->replayed()->view);
        QCOMPARE(t->caption(), QString("Ann laid a disc and turned 1"));
        QCOMPARE(t->board().at(2, 3)->disc->border, 0xf0a13au);  // the ring follows the step

        // A step that does not read keeps the one on screen.
        const auto refused = t->replay(past(0, "{\"type\":\"resign\"}", j("{\"board\":[]}")));
        QVERIFY(!refused);
        QCOMPARE(refused.error(), QString("missing field `dark_seat`"));
        QCOMPARE(t->caption(), QString("Ann laid a disc and turned 1"));
        // A replayed step has the same limit on board size as a live position.
        QVERIFY(!t->replay(past(0, "{\"type\":\"resign\"}", fixture::position("huge").state)));
        QCOMPARE(t->replayed()->view, *decode_view(steps[0].state));

        // Positions keep arriving underneath; the end of the replay shows the latest.
        QVERIFY(t->show(fixture::position("start")));
        QCOMPARE(t->shown_view(), &t->replayed()->view);
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->shown_view()->board, fixture::position("start").state["board"].get<std::vector<std::string>>());
    }

    void a_replay_alone_has_a_board_and_a_width() {
        fixture::Table t;
        QVERIFY(t->replay(fixture::steps()[2]));
        // The step alone is enough to give the table its width, here that of the room it has
        // before any call to fit().
        QCOMPARE(t->wide(), std::optional<float>(682));
        QVERIFY(t->player_mark(0));
        // The names in the headline belong to the live position, and there is none, so the general
        // word stands in even though the step carries names of its own.
        QCOMPARE(t->headline(), QString("A player to play"));
    }
};

// This main makes an application object before the tests run, unlike the appless one used for the
// plain records.
QTEST_MAIN(ReversiReplayTest)
#include "tst_reversi_replay.moc"
