// The table as the game screen drives it: taking positions (and refusing what it
// cannot read or draw), Black's seat, the headline, tags, actions and the end
// question per state, seat words and marks, the one move that may leave per position
// (two clicks for a stone), the move list, recent marks, the width, and the handle.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/go/src/lib/protocol.h"

using namespace gogame;
using namespace gogame::view;
using fixture::j;
using morvane_kit::protocol::Ask;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::KeyStroke;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Tone;
using morvane_kit::protocol::Weight;

namespace {

// Each entry of the spy is one emission, and its first argument is the Played that left the table.
// The value is dumped without indentation, so expected strings must be written as compact JSON
// with the keys in the order dump() gives them.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Works on its own copy, so the caller's position stays as it was. A merge patch goes into nested
// objects key by key: {"result":{"winner":"black"}} changes the winner and leaves the rest of the
// result alone. A null removes its key, and "{}" changes nothing.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// Replaces only the list of legal moves; the state is left alone. Since the table allows what is
// listed, this is how a test makes a move illegal without building another board.
Position with_moves(Position position, const char* moves) {
    position.moves.clear();
    for (const auto& move : j(moves)) position.moves.push_back(move);
    return position;
}

// Whether the table asked for a redraw since the spy was made.
bool redrawn(QSignalSpy& spy) {
    // Pending events run first, so a signal that arrives through the event loop is counted too.
    // The spy is not emptied: the answer covers everything since it was made, including what
    // happened before this call.
    QCoreApplication::processEvents();
    return !spy.isEmpty();
}

// x counts columns from the left and y counts rows from the top, both from 0. On the 9-line board
// x 4 is the fifth letter, E, and y 4 is row 9 - 4 = 5.
const char* E5 = R"({"type":"place","point":{"x":4,"y":4}})";

}  // namespace

// Qt Test runs each private slot as a test of its own, once per row where a slot with the same
// name plus _data exists. Tests build their own fixture::Table, so no preview, move list or seat
// carries over; the language is the one thing they share.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // The language is global, and Qt Test calls cleanup() after each test and each data row, also
    // when one fails. Without it a test that ends in Swedish or French would break the English
    // texts expected by the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void show_takes_the_view_and_the_readable_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        QCOMPARE(t->view()->size, std::uint64_t(19));
        // 361 points less 16 stones and the ko point, a pass and a resignation; the
        // two entries that are no moves are left out.
        QCOMPARE(t->moves().size(), std::size_t(361 - 16 - 1 + 2));
        // The entries that do not read are skipped without disturbing the rest, so the last
        // readable one, the resignation, ends the list.
        QCOMPARE(t->moves().back(), Move(Resign{}));
        QCOMPARE(t->position()->game_id, std::string("g-40"));
    }

    // The position is taken in parts: the new moves and the raw position replace the old ones,
    // while the view and Black's seat, which need a state that reads, stay from the position
    // before. The waiting stone is dropped as well.
    void an_unreadable_state_keeps_the_drawing_but_takes_the_moves() {
        fixture::Table t;
        t.shown("start");
        t->clicked({4, 4});
        const QString before = t->headline();
        // The result is false on failure and then carries the reason, so the same value serves for
        // the check and for the message.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `next`"));
        QCOMPARE(t->view()->komi, 6.5);  // the start's view stays
        // These are the moves of the refused position, not the 83 of the start: what may be played
        // follows the newest answer even when its state cannot be drawn.
        QCOMPARE(t->moves(), (std::vector<Move>{place(4, 4), Pass{}}));
        QCOMPARE(t->pending(), std::nullopt);
        QCOMPARE(t->black_seat(), std::optional<std::size_t>(0));
        QCOMPARE(t->position()->state.contains("next"), false);
        QVERIFY(before != t->headline());  // the preview went; the view's words stay
        QCOMPARE(t->headline(), QString("Your turn: place a stone or pass"));
    }

    // Unlike a state that does not read, a board over the limit is refused before anything is
    // replaced: view, waiting stone, moves and raw position all stay those of the start.
    void a_board_too_large_is_refused_and_nothing_changes() {
        fixture::Table t;
        t.shown("start");
        t->clicked({4, 4});
        // The events caused by showing the start and by the click are run before the spy is made.
        // Otherwise a redraw they asked for could be counted against the refused position below.
        QCoreApplication::processEvents();
        QSignalSpy redraws(t.table.get(), &GoTable::changed);
        const auto shown = t->show(fixture::position("huge"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("This board has 26 lines; at most 25 can be shown"));
        QCOMPARE(t->view()->size, std::uint64_t(9));
        QCOMPARE(t->pending(), std::optional(Point{4, 4}));
        // 81 free points on 9 lines, a pass and a resignation.
        QCOMPARE(t->moves().size(), std::size_t(83));
        QCOMPARE(t->position()->state["size"], j("9"));
        QVERIFY(!redrawn(redraws));
        // In the player's language, and the same for a replayed step.
        morvane_kit::text::set_language("sv");
        Past past{std::nullopt, 0, {"ann", "bob"}, fixture::position("huge").state, j(R"({"type":"pass"})"), true};
        QCOMPARE(t->replay(past).error(), QString("Brädet har 26 linjer; högst 25 kan visas"));
        // A step that is refused does not become the replayed one, so the table goes on showing
        // the live game.
        QVERIFY(!t->replayed());
    }

    // Black is found by the player id in the state first. With an empty id the turn tells: whoever
    // is to move has the colour in next. With White next and seat 0 to move, Black must be seat 1;
    // with White next and a turn of 5, the answer is seat 0.
    void blacks_seat_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("turn");  // -1: none, -2: as the fixture has it
        QTest::addColumn<int>("seat");  // -1: none
        QTest::newRow("by id, running") << "middle" << "{}" << -2 << 1;
        QTest::newRow("by id, finished") << "finished" << "{}" << -2 << 0;
        QTest::newRow("by id whatever the turn") << "middle" << "{}" << 0 << 1;
        QTest::newRow("by turn, black next") << "middle" << R"({"black":"","next":"black"})" << 1 << 1;
        QTest::newRow("by turn, white next") << "start" << R"({"black":"","next":"white"})" << 0 << 1;
        QTest::newRow("by turn, other seat") << "start" << R"({"black":"","next":"white"})" << 5 << 0;
        // The id matches no player and there is no turn to go by, so on a fresh table the seat
        // stays unknown.
        QTest::newRow("nobody ever") << "start" << R"({"black":"p-zed"})" << -1 << -1;
    }
    void blacks_seat() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(int, turn);
        QFETCH(int, seat);
        fixture::Table t;
        auto p = with_state(fixture::position(fixture), patch.toUtf8().constData());
        // Two cases only: -1 clears the turn and 0 or more sets it. The value -2 meets neither,
        // which leaves the fixture's own turn in place.
        if (turn == -1) p.turn.reset();
        else if (turn >= 0) p.turn = std::size_t(turn);
        QVERIFY(t->show(p));
        QCOMPARE(t->black_seat(), seat < 0 ? std::nullopt : std::optional<std::size_t>(seat));
        // The colour mark and the seat words both depend on knowing Black's seat. Until it is
        // known they are absent, not guessed.
        QCOMPARE(t->player_mark(0).has_value(), seat >= 0);
        QCOMPARE(t->player_detail(0).has_value(), seat >= 0);
    }

    // The same patch and missing turn give no seat on a fresh table, as the last row above shows.
    // Here an earlier position has already told that Black is seat 1, and that answer is kept
    // until a later one says otherwise.
    void blacks_seat_stays_when_nothing_tells() {
        fixture::Table t;
        t.shown("middle");
        auto p = with_state(fixture::position("start"), R"({"black":"p-zed"})");
        p.turn.reset();
        QVERIFY(t->show(p));
        QCOMPARE(t->black_seat(), std::optional<std::size_t>(1));
        // The flag given to side() is false for Black and true for White, so the seat that is
        // Black's gets false.
        QCOMPARE(t->player_mark(1), std::optional(morvane_kit::seat::side(false, 18)));
        QCOMPARE(t->player_mark(0), std::optional(morvane_kit::seat::side(true, 18)));
    }

    // A running game is worded by whose turn it is, a finished one by its result. The patches
    // merge into the finished fixture's result, so a row that names only the winner keeps the
    // fixture's ending by score and its margin of 5.5.
    void the_headline_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("headline");
        QTest::newRow("to move") << "start" << "p-ann" << "{}" << "Your turn: place a stone or pass";
        QTest::newRow("the other player's") << "start" << "p-bob" << "{}" << "Black to play";
        QTest::newRow("watching, white next") << "middle" << "p-cy" << "{}" << "White to play";
        QTest::newRow("passed") << "passed" << "p-ann" << "{}" << "Your turn: place a stone or pass";
        QTest::newRow("ko") << "middle" << "p-ann" << "{}" << "Your turn: place a stone or pass";
        QTest::newRow("white by score") << "finished" << "p-ann" << "{}" << "White wins by 5.5";
        QTest::newRow("black by score") << "finished" << "p-ann" << R"({"result":{"winner":"black"}})"
                                        << "Black wins by 5.5";
        // The null takes the margin out of the result, so nothing follows "by" and the expected
        // text ends in a space. An editor that trims inside strings would break this row.
        QTest::newRow("no margin") << "finished" << "p-ann" << R"({"result":{"winner":"black","margin":null}})"
                                   << "Black wins by ";
        QTest::newRow("draw") << "finished" << "p-ann" << R"({"result":{"winner":""}})" << "The game is a draw";
        QTest::newRow("black by resignation")
            << "finished" << "p-ann" << R"({"result":{"winner":"black","by":"resignation"}})"
            << "White resigned. Black wins";
        QTest::newRow("white by resignation")
            << "finished" << "p-ann" << R"({"result":{"winner":"white","by":"resignation"}})"
            << "Black resigned. White wins";
        // An empty winner means a draw only when the game ended by score. After a resignation it
        // names nobody, and the headline falls back to the general words, as it does for an ending
        // it does not know.
        QTest::newRow("resignation, nobody") << "finished" << "p-ann"
                                             << R"({"result":{"winner":"","by":"resignation"}})" << "Game over";
        QTest::newRow("another ending") << "finished" << "p-ann" << R"({"result":{"by":"time"}})" << "Game over";
        QTest::newRow("over without a result") << "finished" << "p-ann" << R"({"result":null})" << "Game over";
    }
    void the_headline() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, patch);
        QFETCH(QString, headline);
        fixture::Table t;
        auto p = with_state(fixture::position(fixture, me.toStdString()), patch.toUtf8().constData());
        // The rows for p-bob and p-cy expect the words for someone who is not to move. With the
        // flag left on they would get "Your turn" instead of the colour to play.
        p.your_turn = p.your_turn && me == "p-ann";  // the fixtures are the server's answers to Ann
        QVERIFY(t->show(p));
        QCOMPARE(t->headline(), headline);
    }

    void the_headline_before_a_position_and_while_a_stone_waits() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Go"));
        t.shown("start");
        t->clicked({3, 5});
        // The point (3, 5) is the fourth letter, D, and row 9 - 5 = 4 on the 9-line board.
        QCOMPARE(t->headline(), QString("Place the stone on D4: click or tap it again"));
        // The words are made when the headline is asked for, so a change of language shows at
        // once, without another show() and with the stone still waiting.
        morvane_kit::text::set_language("fr");
        QCOMPARE(t->headline(), QString("Poser la pierre en D4 : cliquez ou touchez-la à nouveau"));
    }

    // The expected order is komi, handicap, then the news of a pass. Komi is there in each row,
    // even when the state has none, while a handicap of 0 gives no tag.
    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("tones");
        // The tones travel through the table as plain ints, and the test converts what it gets in
        // the same way before comparing.
        const int plain = int(Tone::Plain), news = int(Tone::News);
        QTest::newRow("komi") << "start" << "{}" << "en" << QStringList{"Komi 6.5"} << QList<int>{plain};
        QTest::newRow("komi in French") << "start" << "{}" << "fr" << QStringList{"Komi 6,5"} << QList<int>{plain};
        // The whole language tag decides the decimal sign: "fr" writes 6,5 and "fr-CA" writes 6.5.
        // Cutting the tag down to its first part would break this row.
        QTest::newRow("fr-CA keeps the point") << "start" << "{}" << "fr-CA" << QStringList{"Komi 6.5"}
                                               << QList<int>{plain};
        QTest::newRow("whole komi") << "start" << R"({"komi":7})" << "en" << QStringList{"Komi 7"}
                                    << QList<int>{plain};
        // A null in the patch removes the key.
        QTest::newRow("no komi") << "start" << R"({"komi":null})" << "en" << QStringList{"Komi 0"}
                                 << QList<int>{plain};
        QTest::newRow("passed, handicap") << "passed" << "{}" << "en"
                                          << QStringList{"Komi 6.5", "Handicap 2", "The other player passed"}
                                          << QList<int>{plain, plain, news};
        QTest::newRow("Swedish handicap") << "start" << R"({"handicap":9})" << "sv"
                                          << QStringList{"Komi 6,5", "Handikapp 9"} << QList<int>{plain, plain};
        // The news is for exactly one pass in a running game. Two passes here, and one pass in a
        // finished game in the next row, both leave it out.
        QTest::newRow("two passes") << "passed" << R"({"passes":2,"handicap":0})" << "en"
                                    << QStringList{"Komi 6.5"} << QList<int>{plain};
        QTest::newRow("one pass and over") << "finished" << R"({"passes":1})" << "en" << QStringList{"Komi 6.5"}
                                           << QList<int>{plain};
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, tones);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        QVERIFY(t->show(with_state(fixture::position(fixture), patch.toUtf8().constData())));
        QStringList got;
        QList<int> kinds;
        for (const auto& tag : t->tags()) {
            got << tag.text;
            kinds << int(tag.tone);
        }
        QCOMPARE(got, texts);
        QCOMPARE(kinds, tones);
    }

    void actions_follow_the_listed_moves() {
        fixture::Table t;
        // With no position there are no listed moves, and so nothing to offer.
        QVERIFY(t->actions().empty());
        t.shown("start");
        const auto actions = t->actions();
        QCOMPARE(actions.size(), std::size_t(2));
        QCOMPARE(actions[0].label, QString("Pass"));
        QCOMPARE(actions[0].name, std::string_view("pass"));
        QCOMPARE(actions[0].weight, Weight::Normal);
        QCOMPARE(actions[1].label, QString("Resign"));
        QCOMPARE(actions[1].name, std::string_view("resign"));
        QCOMPARE(actions[1].weight, Weight::Quiet);
        t.shown(with_moves(fixture::position("start"), R"([{"type":"resign"}])"));
        QCOMPARE(t->actions().size(), std::size_t(1));
        // A list holding only a stone gives no button: stones are played on the board or from the
        // move list.
        t.shown(with_moves(fixture::position("start"), (std::string("[") + E5 + "]").c_str()));
        QVERIFY(t->actions().empty());
        // The start is shown again because the position before it offered no actions. Only with
        // Pass and Resign listed does the empty list below prove that the replay hides them.
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->actions().empty());  // nothing is played from a past position
    }

    // The question needs a running game with one pass behind it and a count in the state, because
    // the second pass ends the game and the question quotes both totals. Anything else asks
    // nothing.
    void the_end_question_comes_before_a_pass_that_ends_the_game() {
        fixture::Table t;
        QCOMPARE(t->ask("pass"), std::nullopt);
        t.shown("passed");
        QCOMPARE(t->ask("pass"), std::optional(Ask::confirm("End the Game as it stands? Black 12.5, White 13",
                                                           "Pass and end the Game", "Keep playing")));
        QCOMPARE(t->ask("resign"), std::optional(Ask::resign()));
        // A name the table does not know gets no question, so asking is harmless for any action.
        QCOMPARE(t->ask("offer_draw"), std::nullopt);
        morvane_kit::text::set_language("fr");
        QCOMPARE(t->ask("pass"),
                 std::optional(Ask::confirm("Terminer la partie telle quelle ? Noir 12,5, Blanc 13",
                                            "Passer et terminer la partie", "Continuer à jouer")));
        // It looks at the live view, also while a step is shown.
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->ask("pass").has_value());
        // No count, or not one pass: the pass goes at once.
        t.shown(with_state(fixture::position("passed"), R"({"count":null})"));
        QCOMPARE(t->ask("pass"), std::nullopt);
        t.shown(with_state(fixture::position("passed"), R"({"passes":2})"));
        QCOMPARE(t->ask("pass"), std::nullopt);
    }

    // The words are the colour followed by the captures, or by the points once the result has a
    // score. The plural is chosen by language and region: zero is singular in "fr" but plural in
    // "fr-CA".
    void seat_details_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("none captured") << "start" << "{}" << "en" << "Black · 0 captured" << "White · 0 captured";
        QTest::newRow("one and two") << "passed" << "{}" << "en" << "Black · 2 captured" << "White · 1 captured";
        QTest::newRow("French counts") << "start" << R"({"captures":{"black":0,"white":2}})" << "fr"
                                       << "Noir · 0 capturée" << "Blanc · 2 capturées";
        QTest::newRow("fr-CA zero is plural") << "start" << "{}" << "fr-CA" << "Noir · 0 capturées"
                                              << "Blanc · 0 capturées";
        QTest::newRow("Italian one") << "passed" << "{}" << "it" << "Nero · 2 catturate" << "Bianco · 1 catturata";
        QTest::newRow("final score") << "finished" << "{}" << "en" << "Black · 60.5 points" << "White · 66 points";
        // With the score gone from the result the words fall back to the captures, although the
        // game is over.
        QTest::newRow("result without score") << "finished" << R"({"result":{"score":null}})" << "en"
                                              << "Black · 2 captured" << "White · 1 captured";
        // The details are asked for by seat, not by colour, so the first seat reads as White when
        // Black sits second.
        QTest::newRow("Black in the second seat") << "middle" << "{}" << "en" << "White · 0 captured"
                                                  << "Black · 1 captured";
    }
    void seat_details() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        QVERIFY(t->show(with_state(fixture::position(fixture), patch.toUtf8().constData())));
        QCOMPARE(t->player_detail(0), std::optional(first));
        QCOMPARE(t->player_detail(1), std::optional(second));
    }

    // The first click on a legal point only sets the preview; a second click on that same point
    // sends the move. Clicking elsewhere starts over there, so a slip never costs a move.
    void a_stone_is_placed_in_two_clicks() {
        fixture::Table t;
        t.shown("start");
        QSignalSpy played(t.table.get(), &GoTable::played);
        t->clicked({4, 4});
        QCOMPARE(t->pending(), std::optional(Point{4, 4}));
        QVERIFY(played.isEmpty());
        t->clicked({2, 2});  // another legal point: the preview moves
        QCOMPARE(t->pending(), std::optional(Point{2, 2}));
        t->clicked({2, 2});
        QCoreApplication::processEvents();
        QCOMPARE(sent(played), QStringList{R"({"type":"place","point":{"x":2,"y":2}})"});
        QCOMPARE(t->pending(), std::nullopt);
        // Sending empties the legal moves. The move list and the actions are built from them, so
        // one step shuts every way to play until show() brings a new position.
        QVERIFY(t->moves().empty());
        QVERIFY(t->described_moves().empty());
        QVERIFY(t->actions().empty());
        // Nothing more leaves until the next position.
        t->clicked({4, 4});
        t->clicked({4, 4});
        t->act("pass");
        QCoreApplication::processEvents();
        QCOMPARE(played.size(), 1);
        QCOMPARE(t->pending(), std::nullopt);
    }

    // A click is checked against the listed moves, so an occupied point, the ko point and a point
    // off the board are all handled alike. Clicking (0, 0) again before the ko case gives that
    // click a preview to clear.
    void a_click_without_a_legal_stone_clears_the_preview() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &GoTable::played);
        t->clicked({0, 0});
        t->clicked({3, 3});  // a stone stands there
        QCOMPARE(t->pending(), std::nullopt);
        t->clicked({0, 0});
        t->clicked({4, 3});  // the ko point
        QCOMPARE(t->pending(), std::nullopt);
        t->clicked({40, 40});  // off the board
        // click() takes bare numbers and can therefore be given a negative one, which names no
        // point.
        t->click(-1, 2);
        QCoreApplication::processEvents();
        QVERIFY(played.isEmpty());
    }

    void nothing_leaves_when_it_is_not_the_players_turn() {
        fixture::Table t;
        t.shown("start", "p-bob");
        // An empty list is all that holds the player back here: no separate look at the turn is
        // needed for clicks, actions or choices to be dropped.
        t.shown(with_moves(fixture::position("start", "p-bob"), "[]"));
        QSignalSpy played(t.table.get(), &GoTable::played);
        t->clicked({4, 4});
        t->clicked({4, 4});
        t->act("pass");
        t->act("resign");
        // The choice itself reads as a proper move, so it is stopped only because the list does
        // not hold it.
        t->play_choice(Choice{"", std::nullopt, j(E5)});
        QCoreApplication::processEvents();
        QVERIFY(played.isEmpty());
        QCOMPARE(t->pending(), std::nullopt);
    }

    void actions_send_only_what_is_listed() {
        fixture::Table t;
        t.shown(with_moves(fixture::position("start"), R"([{"type":"resign"}])"));
        QSignalSpy played(t.table.get(), &GoTable::played);
        QSignalSpy redraws(t.table.get(), &GoTable::changed);
        t->act("pass");  // not listed
        t->act("bogus");
        // A redraw is expected although neither action sent anything.
        QVERIFY(redrawn(redraws));
        QVERIFY(played.isEmpty());
        t->act("resign");
        QCoreApplication::processEvents();
        QCOMPARE(sent(played), QStringList{R"({"type":"resign"})"});
        // A second table is needed: the first lists only a resignation and has already sent its
        // one move.
        fixture::Table other;
        other.shown("start");
        QSignalSpy passed(other.table.get(), &GoTable::played);
        other->act("pass");
        QCoreApplication::processEvents();
        QCOMPARE(sent(passed), QStringList{R"({"type":"pass"})"});
        // A pass the player chose must not be reported as one made automatically.
        QCOMPARE(passed.at(0).at(0).value<Played>().automatic, false);
    }

    // key() tells whether the table used the stroke. Escape counts as used only while a stone
    // waits, so with nothing to take back it is left for others to handle.
    void escape_takes_back_the_preview() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(!t->key(KeyStroke{"escape"}));
        t->clicked({4, 4});
        QVERIFY(!t->key(KeyStroke{"e"}));
        QCOMPARE(t->pending(), std::optional(Point{4, 4}));
        QVERIFY(t->key(KeyStroke{"escape"}));
        QCOMPARE(t->pending(), std::nullopt);
        QVERIFY(!t->key(KeyStroke{"escape"}));
        // A new position clears it too.
        t->clicked({4, 4});
        t.shown("start");
        QCOMPARE(t->pending(), std::nullopt);
    }

    // light() previews the choice pointed at in the move list. A legal stone becomes the waiting
    // stone; anything else, including no choice at all, leaves none.
    void light_data() {
        QTest::addColumn<QString>("value");  // empty: no choice
        QTest::addColumn<bool>("pending");
        QTest::newRow("legal stone") << R"({"type":"place","point":{"x":0,"y":0}})" << true;
        QTest::newRow("occupied point") << R"({"type":"place","point":{"x":3,"y":3}})" << false;
        QTest::newRow("pass") << R"({"type":"pass"})" << false;
        QTest::newRow("not a move") << R"({"type":"bogus"})" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void light() {
        QFETCH(QString, value);
        QFETCH(bool, pending);
        fixture::Table t;
        t.shown("middle");
        // The click comes first so that the rows expecting no preview show an old one being
        // cleared, not merely none being set.
        t->clicked({0, 1});
        QSignalSpy redraws(t.table.get(), &GoTable::changed);
        // An empty string is not JSON and cannot be parsed, so that row gets a null value here and
        // passes a null pointer below.
        const Choice choice{"", std::nullopt, value.isEmpty() ? Json() : j(value.toUtf8().constData())};
        t->light(value.isEmpty() ? nullptr : &choice);
        QCOMPARE(t->pending(), pending ? std::optional(Point{0, 0}) : std::nullopt);
        QVERIFY(redrawn(redraws));
    }

    void the_move_list_names_the_legal_stones() {
        fixture::Table t;
        QVERIFY(t->described_moves().empty());
        t.shown("start");
        const auto choices = t->described_moves();
        // 83 listed moves less the pass and the resignation.
        QCOMPARE(choices.size(), std::size_t(81));  // pass and resign are actions
        QCOMPARE(choices[0].label, QString("Stone on A9"));
        QCOMPARE(choices[0].detail, std::nullopt);
        // A choice carries the position's own JSON entry, which is what gets sent when it is
        // chosen.
        QCOMPARE(choices[0].value, t->position()->moves[0]);
        // The last point is x 8, y 8. Column letters skip I, as is usual in Go, so the ninth is J,
        // and the row is 9 - 8 = 1.
        QCOMPARE(choices[80].label, QString("Stone on J1"));
        morvane_kit::text::set_language("sv");
        // The stones are listed row by row from the top, so entry 40 is 4 * 9 + 4: x 4, y 4, which
        // is E5.
        QCOMPARE(t->described_moves()[40].label, QString("Sten på E5"));
        QSignalSpy played(t.table.get(), &GoTable::played);
        t->play_choice(choices[40]);
        t->play_choice(Choice{"", std::nullopt, j("42")});  // does not read: ignored
        QCoreApplication::processEvents();
        QCOMPARE(sent(played), QStringList{E5});
        // The stone just played emptied the moves. The start is shown again so that the empty list
        // below comes from the replay.
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->described_moves().empty());
    }

    void recent_marks_the_stones_placed_since_the_players_turn() {
        const auto steps = fixture::steps();
        // Builds a step from the first fixture step with its own seat, move and last point. The
        // number i is for the reader only, to keep the order of the steps in sight.
        auto at = [&](std::size_t i, const char* move, const char* point, std::optional<std::size_t> seat) {
            Past p = steps[0];
            p.seat = seat;
            p.moved = j(move);
            p.state["last"]["point"] = j(point);
            (void)i;
            return p;
        };
        const char* D4 = R"({"x":3,"y":5})";
        const char* E5p = R"({"x":4,"y":4})";
        const std::vector<Past> pasts = {
            at(0, R"({"type":"place","point":{"x":3,"y":5}})", D4, 0),
            at(1, R"({"type":"place","point":{"x":4,"y":4}})", E5p, 1),
            at(2, R"({"type":"pass"})", E5p, 0),  // no stone: no mark
            at(3, R"({"type":"place","point":{"x":3,"y":5}})", D4, 1),
            at(4, R"({"type":"place","point":{"x":0,"y":0}})", R"({"x":0,"y":0})", 7),
        };
        fixture::Table t;
        QSignalSpy redraws(t.table.get(), &GoTable::changed);
        t->recent(pasts);
        QVERIFY(redrawn(redraws));
        const auto& marks = t->since().marks();
        // Five steps leave three marks. The pass adds none, though its state still names E5 as the
        // last point, and D4 is played twice but marked once. The later stone counts, so D4 comes
        // after E5 and belongs to bob.
        QCOMPARE(marks.size(), std::size_t(3));
        QCOMPARE(marks[0].at, (Point{4, 4}));
        QCOMPARE(marks[1].at, (Point{3, 5}));
        QCOMPARE(marks[1].by, QString("bob"));
        QCOMPARE(marks[2].by, QString());  // a seat beyond the names
    }

    // The side is cell * (lines + 2) + 18, and the cell is the largest whole number that fits the
    // smaller of width and height. For 19 lines in 686: (686 - 18) / 21 is 31.8, so 31, and 31 *
    // 21 + 18 = 669. The cell is then held between a least size that depends on the lines and 64.
    void cell_sizes_data() {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("cell");
        QTest::addColumn<float>("wide");
        QTest::newRow("19 before fit") << 19ull << 1088.f << 686.f << 31.f << 669.f;
        QTest::newRow("13 before fit") << 13ull << 1088.f << 686.f << 44.f << 678.f;
        QTest::newRow("9 before fit") << 9ull << 1088.f << 686.f << 60.f << 678.f;
        QTest::newRow("9 at most 64") << 9ull << 2000.f << 2000.f << 64.f << 722.f;
        QTest::newRow("19 at least 13") << 19ull << 100.f << 100.f << 13.f << 291.f;
        QTest::newRow("19 at the bound") << 19ull << 300.f << 300.f << 13.f << 291.f;
        QTest::newRow("the smaller side") << 19ull << 2000.f << 400.f << 18.f << 396.f;
        QTest::newRow("25 lines") << 25ull << 1088.f << 686.f << 24.f << 666.f;
        QTest::newRow("25 at least 10") << 25ull << 100.f << 100.f << 10.f << 288.f;
        // On so few lines the least size is above 64, so the order of the two limits matters: the
        // upper one must be applied last.
        QTest::newRow("2 lines: the cap wins") << 2ull << 100.f << 100.f << 64.f << 274.f;
        QTest::newRow("1 line") << 1ull << 1088.f << 686.f << 64.f << 210.f;
        QTest::newRow("0 drawn as 1") << 0ull << 1088.f << 686.f << 64.f << 210.f;
    }
    void cell_sizes() {
        QFETCH(quint64, size);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, cell);
        QFETCH(float, wide);
        fixture::Table t;
        QCOMPARE(t->wide(), std::nullopt);
        // The rows of 1088 by 686 skip fit() and so test the space the table assumes before it is
        // told any.
        if (width != 1088.f) t->fit(width, height);
        auto p = fixture::position("start");
        // Only the size changes; the board rows and moves are still those of the 9-line start. The
        // layout must follow the size alone.
        p.state["size"] = size;
        const auto& board = t.shown(p);
        QCOMPARE(board.cell, cell);
        QCOMPARE(t->wide(), std::optional(wide));
        QCOMPARE(board.side(), wide);  // the render takes exactly what wide asks
        // A size of 0 is raised to 1 here as in the drawing, so that row expects one point.
        QCOMPARE(board.points.size(), std::size_t(std::max<quint64>(size, 1) * std::max<quint64>(size, 1)));
    }

    // The width belongs to the board being shown. A replayed step brings its own, and replaying
    // nothing returns to the live 19 lines and their 669.
    void wide_follows_a_replayed_board() {
        fixture::Table t;
        t.shown("middle");
        QCOMPARE(t->wide(), std::optional(669.f));
        QVERIFY(t->replay(fixture::steps()[0]));
        QCOMPARE(t->wide(), std::optional(678.f));
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->wide(), std::optional(669.f));
    }

    void the_handle_on_the_test_clock() {
        fixture::Table t;
        // The handle takes over the table, so t is empty from here on and must not be used. The
        // plain pointer stays valid as long as the handle lives and reaches render() and
        // animating().
        auto owned = std::move(t.table);
        GoTable* table = owned.get();
        morvane_kit::protocol::TableHandle handle(std::move(owned));
        QVERIFY(!handle.table_look());
        QVERIFY(handle.show(fixture::position("start")));
        QObject receiver;
        QStringList got;
        auto subscription = handle.on_played(&receiver, [&](const Played& p) {
            got << QString::fromStdString(p.value.dump());
        });
        const auto choices = handle.described_moves();
        handle.light(&choices[40]);
        QCOMPARE(handle.headline(), QString("Place the stone on E5: click or tap it again"));
        QVERIFY(handle.key(KeyStroke{"escape"}));
        QVERIFY(!handle.key(KeyStroke{"escape"}));
        QCOMPARE(handle.ask("resign"), std::optional(Ask::resign()));
        // A stone placed on the board: a glide runs, the game screen is not held back.
        auto next = fixture::position("start");
        // Row 4 gets a black stone at x 4, the one difference from the start. The listed moves are
        // unchanged, so the first is still A9, at x 0, y 0.
        next.state["board"][4] = "....b....";
        QVERIFY(handle.show(next));
        // The table is drawn by hand before the glide is asked about. It is then animating and yet
        // settled, so the two must not be treated as opposites.
        table->render();
        QVERIFY(table->animating());
        QVERIFY(handle.settled());
        const auto listed = handle.described_moves();
        handle.play_choice(listed[0]);
        handle.play_choice(listed[1]);  // nothing more from this position
        QCoreApplication::processEvents();
        QCOMPARE(got, QStringList{R"({"type":"place","point":{"x":0,"y":0}})"});
        QCOMPARE(handle.caption(), QString());
    }
};

// Supplies main() with the application object that processEvents() needs. The moc include after it
// is required because a class with Q_OBJECT is defined in a .cpp; without it the build fails.
QTEST_MAIN(TestTable)
#include "tst_go_table.moc"
