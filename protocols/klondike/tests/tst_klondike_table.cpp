// The table as the game screen drives it: positions taken (and the drawing kept when
// one does not read), the one move that may leave per position, the bar's buttons and
// tags, headline and result, replayed steps and their captions, the width it wants,
// and the "deepest" stage. The real handle answers what the game screen sees.

#include <QtTest>

#include <chrono>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/klondike/src/lib/protocol.h"

using namespace klondike;
using namespace klondike::view;
using fixture::j;
using morvane_kit::protocol::Action;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Tone;
using morvane_kit::protocol::Weight;

namespace {

// The dump of each played value is compared as text, so the expected strings in the tests fix key
// order and spacing as well as the values.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// The length is passed along with the pointer, so the conversion does not depend on a terminating
// null after the name.
QStringList names(const std::vector<Action>& actions) {
    QStringList out;
    for (const auto& action : actions) out << QString::fromUtf8(action.name.data(), int(action.name.size()));
    return out;
}

// Takes the position by value and swaps only its list of moves. The state stays that of the
// fixture, so a difference between two rows can come only from the moves.
Position with_moves(Position position, const char* moves) {
    position.moves.clear();
    for (const auto& move : j(moves)) position.moves.push_back(move);
    return position;
}

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests build their own table, so the text language is the state that could
// leak from one to the next.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also after a failed check has returned early from
    // the test body. Without it the French caption row would leave later tests reading French.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void before_the_first_position() {
        fixture::Table t;
        QVERIFY(t->tags().empty());
        QVERIFY(t->actions().empty());
        QCOMPARE(t->headline(), QString("Klondike"));
        QCOMPARE(t->result(), std::nullopt);
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->settled());
        // 7 × 92.16 + 6 × 0.12 × 92.16 + 34 at the initial 1088 × 686.
        QCOMPARE(qRound(*t->wide() * 100), qRound((654.f / 7.096f * 7.72f + 34) * 100));
        // Rendering with no position must do nothing visible, hence the board that is still not
        // shown afterwards.
        t->render();
        QVERIFY(!t->board().shown);
    }

    void show_takes_the_view_and_skips_unreadable_legal_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        QCOMPARE(t->view()->stock, 10u);
        QCOMPARE(t->view()->passes_left, std::optional<std::uint64_t>(2));
        // Twelve listed, three unreadable.
        QCOMPARE(t->legal().size(), 9u);
        // Skipping the unreadable entries keeps the order of the rest: the three-card play is
        // still at index 1 and giving up is still last.
        QCOMPARE(t->legal()[1], Move(Play{Pile::tableau(3), Pile::tableau(1), 3}));
        QCOMPARE(t->legal().back(), Move(GiveUp{}));
    }

    void an_unreadable_state_keeps_the_drawing_but_takes_the_position() {
        fixture::Table t;
        t.shown("start");
        // A copy, because the render below redraws the table's own board and the comparison needs
        // the state from before it.
        const Board before = t->board();
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `tableau`"));
        // The view is still that of "start", with 24 cards in the stock, although show reported an
        // error. The legal moves and the raw position checked further down already belong to the
        // new position, so the drawing and the moves may come from different positions.
        QCOMPARE(t->view()->stock, 24u);
        // Rendering again shows that the kept view is really drawn from, rather than the old board
        // just being left alone.
        t->render();
        QCOMPARE(t->board().cards.size(), before.cards.size());
        for (std::size_t i = 0; i < before.cards.size(); ++i) {
            QCOMPARE(t->board().cards[i].key, before.cards[i].key);
            QCOMPARE(t->board().cards[i].y, before.cards[i].y);
        }
        QCOMPARE(t->legal(), (std::vector<Move>{Draw{}}));
        QVERIFY(!t->position()->state.contains("tableau"));
    }

    void only_a_listed_move_leaves_and_only_one_per_position() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        // With no position there are no listed moves, so this is dropped without a signal.
        t->send(Draw{});  // nothing shown yet
        t.shown("middle");
        t->send(Finish{});  // not listed
        // The whole move is compared, count included: same piles, but 2 cards where 3 are listed,
        // so nothing leaves.
        t->send(Play{Pile::tableau(3), Pile::tableau(1), 2});  // listed with 3 cards only
        QCOMPARE(played.count(), 0);
        t->send(Play{Pile::tableau(3), Pile::tableau(1), 3});
        // Both this draw and the button after it arrive once the first move has left. Sending
        // empties the legal list, and only another position fills it, which is what stops a double
        // click from playing twice.
        t->send(Draw{});
        t->act("give_up");
        QCOMPARE(sent(played), QStringList{R"({"type":"move","from":"tableau-3","to":"tableau-1","count":3})"});
        QVERIFY(!played.front().at(0).value<Played>().automatic);
        QVERIFY(t->legal().empty());
        QVERIFY(t->actions().empty());
        // The next position brings moves again.
        t.shown("middle");
        t->act("undo");
        QCOMPARE(sent(played).back(), QString(R"({"type":"undo"})"));
    }

    void the_bar_and_the_tags_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("tags");
        // Shared by all rows, since the draw count tag is there whatever the moves are. Drawing
        // itself gets no button, as the second row shows.
        const QString draw = "Draw 3";
        QTest::newRow("none") << "[]" << QStringList{} << QStringList{draw};
        QTest::newRow("draw only") << R"([{"type":"draw"}])" << QStringList{} << QStringList{draw};
        // The moves are listed as give_up, undo, finish but the buttons come out as finish, undo,
        // give_up: the bar has an order of its own. A listed finish also adds a second tag.
        QTest::newRow("all three, bar order")
            << R"([{"type":"give_up"},{"type":"undo"},{"type":"finish"}])" << QStringList{"finish", "undo", "give_up"}
            << QStringList{draw, "Finish the game?"};
        QTest::newRow("undo and give up") << R"([{"type":"undo"},{"type":"give_up"}])"
                                          << QStringList{"undo", "give_up"} << QStringList{draw};
    }
    void the_bar_and_the_tags() {
        QFETCH(QString, moves);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, tags);
        fixture::Table t;
        t.shown(with_moves(fixture::position("start"), moves.toUtf8().constData()));
        QCOMPARE(names(t->actions()), actions);
        QStringList shown;
        for (const auto& tag : t->tags()) shown << tag.text;
        QCOMPARE(shown, tags);
    }
    void the_buttons_carry_their_labels_and_weights() {
        fixture::Table t;
        t.shown("finish");
        const auto actions = t->actions();
        // Compares label, name and weight together, so a button that changes its emphasis fails
        // here just as one that changes its name does.
        QCOMPARE(actions, (std::vector<Action>{{"Finish", "finish", Weight::Main},
                                                {"Undo", "undo", Weight::Normal},
                                                {"Give up", "give_up", Weight::Quiet}}));
        // The finish question comes last and stands out, while the draw count in front stays
        // plain.
        QCOMPARE(t->tags().back().tone, Tone::Alert);
        QCOMPARE(t->tags().front().tone, Tone::Plain);
        // No question before any of them.
        for (const char* name : {"finish", "undo", "give_up", "resign"}) QCOMPARE(t->ask(name), std::nullopt);
    }
    void act_sends_only_a_listed_button() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        t.shown("middle");
        t->act("finish");  // not listed here
        // Neither name is a button. Moves between piles are listed in this position, but the bare
        // word "move" names no piles, so act must not send one.
        t->act("resign");
        t->act("move");
        QCOMPARE(played.count(), 0);
        t->act("give_up");
        QCOMPARE(sent(played), QStringList{R"({"type":"give_up"})"});
    }

    // An empty string in the result column stands for no result, which the test gets by replacing
    // nullopt with an empty string.
    void headline_and_result_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("result");
        QTest::newRow("playing") << "middle" << "Klondike" << "";
        QTest::newRow("won") << "won" << "You won" << "Solved!";
        QTest::newRow("lost") << "lost" << "Game over" << "";
    }
    void headline_and_result() {
        QFETCH(QString, fixture);
        QFETCH(QString, headline);
        QFETCH(QString, result);
        fixture::Table t;
        t.shown(fixture);
        QCOMPARE(t->headline(), headline);
        QCOMPARE(t->result().value_or(QString()), result);
    }
    void a_finished_game_without_an_outcome_is_over() {
        fixture::Table t;
        auto position = fixture::position("won");
        // The state is still that of the won game; only the outcome is gone. The headline
        // therefore has to come from the outcome and not from the cards.
        position.outcome.reset();
        t.shown(position);
        QCOMPARE(t->headline(), QString("Game over"));
        QCOMPARE(t->result(), std::nullopt);
        // Someone watching sees no outcome of their own.
        fixture::Table watching;
        watching.shown("won", "p-cy");
        QCOMPARE(watching->headline(), QString("Game over"));
    }

    void the_handle_passes_only_listed_choices() {
        fixture::Table t;
        // The handle takes over the table, so the fixture's own pointer is empty from here on and
        // the table is reached through handle.view().
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        QVERIFY(handle.show(fixture::position("middle")));
        auto* table = static_cast<KlondikeTable*>(handle.view());
        QSignalSpy played(table, &KlondikeTable::played);
        handle.play_choice(Choice{"", {}, j(R"({"type":"finish"})")});
        QCOMPARE(played.count(), 0);
        handle.play_choice(Choice{"", {}, j(R"({"type":"draw"})")});
        // The same listed choice a second time. The first one used up the position, so a single
        // draw is sent.
        handle.play_choice(Choice{"", {}, j(R"({"type":"draw"})")});
        QCOMPARE(sent(played), QStringList{R"({"type":"draw"})"});
        QCOMPARE(handle.headline(), QString("Klondike"));
        QVERIFY(handle.actions().empty());
    }
    void the_handle_is_settled_once_the_cards_have_landed() {
        fixture::Table t;
        // The clock stays with the fixture when the table moves into the handle, so the test can
        // still advance it.
        auto& clock = t.clock;
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        QVERIFY(handle.show(fixture::position("start")));
        QVERIFY(handle.settled());
        // The start position with the state after the first step, which makes cards travel between
        // two views.
        auto drew = fixture::position("start");
        drew.state = fixture::steps()[0].state;
        QVERIFY(handle.show(drew));
        QVERIFY(!handle.settled());
        // Still in flight after 150 ms, landed after 150 + 60 = 210 ms. Changing the length of the
        // flight means changing these two steps.
        clock.advance(std::chrono::milliseconds(150));
        QVERIFY(!handle.settled());
        clock.advance(std::chrono::milliseconds(60));
        QVERIFY(handle.settled());
        QCOMPARE(handle.tags().front().text, QString("Draw 3"));
    }

    void replayed_steps_and_their_captions_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("drew") << 0 << "en" << "Drew from the stock";
        // Columns are worded with the number in the pile's name, so tableau-7 to tableau-1 reads
        // as column 7 to column 1.
        QTest::newRow("moved one") << 1 << "en" << "Moved 1 from column 7 to column 1";
        QTest::newRow("moved one, french") << 1 << "fr" << "1 déplacée : colonne 7 vers colonne 1";
        QTest::newRow("undid") << 2 << "en" << "Undid a move";
    }
    void replayed_steps_and_their_captions() {
        QFETCH(int, step);
        QFETCH(QString, language);
        QFETCH(QString, caption);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[step]));
        QCOMPARE(t->caption(), caption);
    }
    void captions_of_moves_the_steps_do_not_hold_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("caption");
        // FE0E after the heart is the variation selector asking for the text form of the symbol,
        // not the emoji.
        QTest::newRow("to a foundation")
            << R"({"type":"move","from":"tableau-3","to":"foundation-hearts","count":1})"
            << "Moved 1 from column 3 to the \u2665\uFE0E foundation";
        QTest::newRow("several from the waste") << R"({"type":"move","from":"waste","to":"tableau-2","count":2})"
                                                << "Moved 2 from the waste to column 2";
        QTest::newRow("finish") << R"({"type":"finish"})" << "Played every card to the foundations";
        QTest::newRow("give up") << R"({"type":"give_up"})" << "Gave up";
        // A move that cannot be read costs only the caption: the test still requires the replay
        // itself to succeed.
        QTest::newRow("unreadable") << R"({"type":"jump"})" << "";
        QTest::newRow("none") << "null" << "";
    }
    void captions_of_moves_the_steps_do_not_hold() {
        QFETCH(QString, move);
        QFETCH(QString, caption);
        fixture::Table t;
        auto past = fixture::steps()[0];
        // Only the move is replaced; the state remains the first step's, so it reads in every row.
        past.moved = j(move.toUtf8().constData());
        QVERIFY(t->replay(past));
        QCOMPARE(t->caption(), caption);
    }

    void a_replay_draws_its_step_offers_nothing_and_ends() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        // This position offers finish and its question, so their absence below is the work of the
        // replay and not of the position.
        t.shown("finish");
        QVERIFY(t->replay(fixture::steps()[1]));
        QVERIFY(t->actions().empty());
        QCOMPARE(t->tags().size(), 1u);  // the live draw count, no finish question
        t->act("finish");
        t->send(Finish{});
        QCOMPARE(played.count(), 0);
        t->render();
        // The one target is the column where the step's move ended, not a pile that the live
        // position would offer.
        QCOMPARE(t->targets(), (std::vector<Pile>{Pile::tableau(1)}));
        // The step's view: the six of clubs moved onto column 1.
        QCOMPARE(t->board().find("card-clubs-6")->handle, std::optional<int>(1));
        QVERIFY(t->board().find("card-spades-10"));  // the step's view, not the live one
        // A position that arrives meanwhile waits underneath.
        QVERIFY(t->show(fixture::position("middle")));
        t->render();
        QVERIFY(t->board().find("card-spades-10"));
        // An empty step ends the replay. The caption goes, and the next render shows the "middle"
        // position that arrived in between, with its own buttons, instead of the "finish" position
        // from before.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        t->render();
        QVERIFY(!t->board().find("card-spades-10"));
        QVERIFY(t->board().find("card-diamonds-8"));
        QCOMPARE(names(t->actions()), (QStringList{"undo", "give_up"}));
        // Ending a replay that is not running is no error.
        QVERIFY(t->replay(std::nullopt));
        QVERIFY(t->motion().flights().empty());
    }
    void an_unreadable_step_keeps_the_step_on_screen() {
        fixture::Table t;
        QVERIFY(t->replay(fixture::steps()[0]));
        auto past = fixture::steps()[1];
        past.state = j(R"({"stock":1})");
        const auto replayed = t->replay(past);
        // A step that fails to read changes nothing: view and caption both stay with the step
        // before, so they never describe different steps.
        QVERIFY(!replayed);
        QCOMPARE(replayed.error(), QString("missing field `foundations`"));
        QCOMPARE(t->replayed()->stock, 21u);
        QCOMPARE(t->caption(), QString("Drew from the stock"));
    }

    void the_card_width_follows_the_space_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("card");
        // The card is the smaller of two fits, each after 32 of margin: (686 - 32) / 7.096 = 92.16
        // by height and (1088 - 32) / 7.72 = 136.8 by width. The 7.72 is seven cards and six gaps
        // of 0.12 card.
        QTest::newRow("initial") << 1088.f << 686.f << 654.f / 7.096f;
        // By width (309.92 - 32) / 7.72 is exactly 36. The height alone would give about 22.7, so
        // the floor of 36 decides.
        QTest::newRow("least size") << 309.92f << 193.28f << 36.f;
        QTest::newRow("tiny") << 100.f << 100.f << 36.f;
        // (280 - 32) / 7.096 is about 34.9, just under the floor, so the card stays at 36.
        QTest::newRow("below the deepest column") << 600.f << 280.f << 36.f;
        QTest::newRow("wide and short") << 3000.f << 500.f << 468.f / 7.096f;
        // Height would allow about 418 and width about 384; the cap of 118 wins over both.
        QTest::newRow("wide and tall: the width cap") << 3000.f << 3000.f << 118.f;
        // Here the width decides: 568 / 7.72 is about 73.6, against about 277 by height.
        QTest::newRow("narrow") << 600.f << 2000.f << 568.f / 7.72f;
    }
    void the_card_width_follows_the_space() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, card);
        QCOMPARE(card_width(width, height), card);
        fixture::Table t;
        t->fit(width, height);
        QCOMPARE(*t->wide(), 7 * card + 6 * 0.12f * card + 34);
    }
    void the_least_size_wants_its_own_width() {
        fixture::Table t;
        t->fit(100, 100);
        // 36 × 7.72 + 34 = 311.92, compared in hundredths to stay clear of float rounding. The
        // table asks for the width its smallest card needs, even when given only 100.
        QCOMPARE(qRound(*t->wide() * 100), 31192);
        t.shown("start");
        QCOMPARE(t->board().card, 36.f);
    }

    void the_deepest_stage_shows_the_tallest_column() {
        fixture::Table t;
        t.shown("middle");
        // Neither a fixture's name nor an empty one is a stage, so the view shown before must
        // survive both calls.
        t->stage("middle");
        t->stage("");
        QCOMPARE(t->view()->stock, 10u);
        t->stage("deepest");
        QCOMPARE(*t->view(), deepest());
        const View& view = *t->view();
        QCOMPARE(view.tableau.size(), 7u);
        QCOMPARE(view.tableau[6].hidden, 6u);
        // With the six hidden cards this makes 19 in one column: a full run from king to ace, with
        // the suits changing from card to card.
        QCOMPARE(view.tableau[6].cards.size(), 13u);
        QCOMPARE(view.tableau[6].cards.front(), (Card{Suit::Spades, 13}));
        QCOMPARE(view.tableau[6].cards[1], (Card{Suit::Hearts, 12}));
        QCOMPARE(view.tableau[6].cards.back(), (Card{Suit::Spades, 1}));
        // The shorter columns keep as many hidden cards as their index and one face up: none under
        // the first, five under the sixth.
        QCOMPARE(view.tableau[0], (Column{0, {{Suit::Clubs, 13}}}));
        QCOMPARE(view.tableau[5], (Column{5, {{Suit::Diamonds, 3}}}));
        QCOMPARE(view.stock, 12u);
        // The stage appears at once without flying cards, and it leaves nothing to play although
        // "middle" had moves.
        QVERIFY(t->motion().flights().empty());
        QVERIFY(t->legal().empty() && t->actions().empty());
    }

    void the_declaration() {
        QCOMPARE(PROTOCOL.name, std::string_view("klondike"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.2"));
        QCOMPARE(PROTOCOL.seats, 1u);
        QVERIFY(PROTOCOL.replayable);
        // The smallest card fixes the least width: 36 × 7.72 + 32 = 309.92, the same figure as in
        // the card width rows.
        QCOMPARE(PROTOCOL.min_width, 309.92f);
        QCOMPARE(PROTOCOL.min_height, 193.28f);
        QCOMPARE(PROTOCOL.shared_settings.size(), 3u);
        QVERIFY(PROTOCOL.settings.empty());
        // Declared before the handle and so destroyed after it, which keeps the context alive as
        // long as the table opened from it.
        kit_fixture::Desk desk;
        auto handle = PROTOCOL.open(desk.context);
        QVERIFY(handle && qobject_cast<KlondikeTable*>(handle->view()));
        QVERIFY(handle->table_look());
    }
};

// Supplies main with a Qt application object. The moc file included below is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTable)
#include "tst_klondike_table.moc"
