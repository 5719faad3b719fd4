// The table as the game screen drives it: positions and replay steps, the one move
// that may leave per position, actions, keys, headlines, tags, seat marks and details,
// standings, width, what changed since the viewer's turn and what glides.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/rodizid/src/lib/protocol.h"

using namespace rodizid;
using namespace rodizid::view;
using fixture::j;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// Each emitted move becomes its JSON text, so a test compares whole moves, key order included. The
// `played` signal has to carry a Played as its first argument.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// The name is converted with its explicit length, because a string view need not end in a null
// byte.
QStringList names_of(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + ":" + a.label;
    return out;
}

// The position comes in by value, so the patch changes only this copy. In a JSON merge patch a
// null deletes the key: {"winner": null} removes `winner` instead of storing null there.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// The list's own order is kept, so comparing the text also checks the order; an empty list gives
// an empty string.
QString pieces(const std::vector<Piece>& list) {
    QStringList out;
    for (const auto& p : list) out << QString("%1.%2").arg(p.seat).arg(p.piece);
    return out.join(' ');
}

// Writes one change as a line a test can compare. A move lists its whole path, so "move 0.1 4,0
// 5,0" is seat 0's piece 1 going from column 4 to 5 on row 0. The last branch takes whatever is
// neither a move nor a disappearance, and tells no place.
QString change_text(const glide::Change<Piece>& change) {
    return std::visit(
        [](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            QString key = QString("%1.%2").arg(c.key.seat).arg(c.key.piece);
            if constexpr (std::is_same_v<C, glide::Moved<Piece>>) {
                QStringList path;
                for (const auto& at : c.path) path << QString("%1,%2").arg(at.x).arg(at.y);
                return "move " + key + " " + path.join(' ');
            } else if constexpr (std::is_same_v<C, glide::Gone<Piece>>) {
                return QString("gone %1 %2,%3").arg(key).arg(c.at.x).arg(c.at.y);
            } else {
                return QString("came %1").arg(key);
            }
        },
        change);
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and one with a `_data` twin once per row.
// Every test makes a new fixture table, so only the text language is shared between them.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // The language outlives a table, and Qt Test calls this after every test and row, failed ones
    // too, so the English wording expected here does not depend on the order of the tests.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // With no position yet, each query has to answer with an empty value, and render() has to cope
    // with having no view; the cell size then stays 0.
    void before_the_first_position() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Ludo"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(!t->player_mark(0));
        QVERIFY(!t->player_detail(0));
        QVERIFY(!t->standings());
        QVERIFY(!t->wide());
        t->render();
        QCOMPARE(t->board().cell, 0.0);
    }

    // In "start" the die is still to be thrown; in "middle" it has been, so the throw gives way to
    // playable pieces. The shortcut belongs to the action's name and not to the current list:
    // "throw" keeps its "t" even while it is not offered.
    void actions_follow_the_legal_moves() {
        fixture::Table t;
        t.shown("start");
        QCOMPARE(names_of(t->actions()), (QStringList{"throw:Throw", "resign:Resign"}));
        t.shown("middle");
        QCOMPARE(names_of(t->actions()), (QStringList{"resign:Resign"}));
        QCOMPARE(pieces(t->playable()), QString("0.0 0.1"));
        QCOMPARE(t->shortcut("throw"), std::optional<std::string_view>("t"));
        QVERIFY(!t->shortcut("resign"));
        QVERIFY(t->ask("resign"));
        QVERIFY(!t->ask("throw"));
        // The game screen turns the key into the action; the table takes no key itself.
        QVERIFY(!t->key({"t"}));
    }

    // A refused action or click does not use up the position's one move, so the click on piece 1
    // still goes out after three refusals. That click closes the position: the repeat, the other
    // playable piece and the resignation send nothing, and both lists are empty until the next
    // position arrives.
    void one_move_leaves_per_position() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("middle");
        t->act("throw");  // not listed now
        QVERIFY(spy.isEmpty());
        t->click(0, 2);   // Ann's piece 2 has no move
        t->click(1, 0);   // Bob's piece
        QVERIFY(spy.isEmpty());
        t->click(0, 1);
        t->click(0, 1);
        t->click(0, 0);
        t->act("resign");
        QCOMPARE(sent(spy), QStringList{R"({"type":"move","piece":1})"});
        QVERIFY(!spy.first().at(0).value<Played>().automatic);
        QVERIFY(t->actions().empty());
        QVERIFY(t->playable().empty());
        t.shown("start");
        t->act("throw");
        QCOMPARE(sent(spy).last(), QString(R"({"type":"throw"})"));
    }

    // The view and the legal moves are taken over separately. When the state cannot be read,
    // show() returns the error and the old view stays, yet the actions are those of the new
    // position: "middle" alone offered only resign, here throw is listed too.
    void an_unreadable_state_keeps_the_board_but_takes_the_moves() {
        fixture::Table t;
        t.shown("middle");
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QVERIFY(shown.error().contains("missing field `next`"));
        QVERIFY(t->view()->thrown);  // the middle view stays
        QCOMPARE(names_of(t->actions()), (QStringList{"throw:Throw", "resign:Resign"}));
    }

    // The same position reads differently for each viewer: "middle" addresses Ann as "You" but
    // names her to Bob. A viewer without a seat, such as p-eve, gets the third person as well.
    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("expected");
        QTest::newRow("your throw") << "start" << "p-ann" << "Your turn: throw the die";
        QTest::newRow("your move") << "middle" << "p-ann" << "You threw 6: move a piece";
        QTest::newRow("theirs, thrown") << "middle" << "p-bob" << "ann threw 6";
        QTest::newRow("theirs, to throw") << "start" << "p-bob" << "ann to throw";
        QTest::newRow("watching") << "knocked" << "p-eve" << "bob to throw";
        QTest::newRow("won") << "won" << "p-bob" << "ann wins";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, expected);
        fixture::Table t;
        t.shown(fixture, me.toStdString());
        QCOMPARE(t->headline(), expected);
    }

    // The patch removes the winner from a won game, which leaves a finished state with nobody to
    // name in the headline.
    void a_finished_game_without_a_winner_is_over() {
        fixture::Table t;
        auto position = with_state(fixture::position("won"), R"({"winner": null})");
        t.shown(std::move(position));
        QCOMPARE(t->headline(), QString("The game is over"));
    }

    // A resigned seat shows "Resigned" in place of its home count, while the standings still carry
    // a number for it: in "four" seat 1 has total 0. Seat 2's "Home 2/4" and its total of 2 are
    // the same count. An index beyond the four seats gets no mark.
    void tags_details_and_standings() {
        fixture::Table t;
        t.shown("middle");
        QCOMPARE(t->tags().size(), std::size_t{1});
        QCOMPARE(t->tags()[0].text, QString("Blocks"));
        QCOMPARE(*t->player_detail(0), QString("Home 1/4"));
        QCOMPARE(*t->player_detail(1), QString("Home 0/4"));
        QVERIFY(!t->player_detail(2));
        t.shown("start");
        QVERIFY(t->tags().empty());
        t.shown("four");
        QCOMPARE(*t->player_detail(1), QString("Resigned"));
        QCOMPARE(*t->player_detail(2), QString("Home 2/4"));
        const auto standings = t->standings();
        QCOMPARE(standings->totals, (std::vector<std::int64_t>{1, 0, 2, 0}));
        QCOMPARE(*standings->total_label, QString("Home"));
        QVERIFY(standings->plain);
        const auto mark = t->player_mark(1);
        QCOMPARE(mark->fill, morvane_kit::color(design::PAWN_LIGHT[1]));
        QCOMPARE(mark->border, morvane_kit::color(design::PAWN_DARK[1]));
        QVERIFY(!t->player_mark(4));
    }

    // The expected width is 11 whole-pixel cells plus 22. For 600 x 400 the height decides: (400 -
    // 22) / 11 is 34.4, cut to 34, giving 396. The tiny row stops at 25 a cell, though that is
    // wider than the room offered, and the huge one at 64. A height that is not a number leaves
    // the width to decide: (500 - 22) / 11 gives 43.
    void width_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("wide");
        QTest::newRow("at creation") << 1088.f << 686.f << 682.f;
        QTest::newRow("tall and narrow") << 300.f << 900.f << 297.f;
        QTest::newRow("huge") << 2000.f << 2000.f << 726.f;
        QTest::newRow("600 x 400") << 600.f << 400.f << 11 * 34.f + 22;
        QTest::newRow("tiny") << 100.f << 100.f << 11 * 25.f + 22;
        QTest::newRow("height no number") << 500.f << std::numeric_limits<float>::quiet_NaN() << 11 * 43.f + 22;
    }
    void width() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, wide);
        fixture::Table t;
        t.shown("start");
        t->fit(width, height);
        QCOMPARE(*t->wide(), wide);
    }

    // `step` is an index into fixture::steps(), so inserting or reordering steps there means
    // renumbering these rows.
    void replay_captions_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::newRow("threw") << 0 << "ann threw 6";
        QTest::newRow("entered") << 1 << "ann brought a piece out";
        QTest::newRow("moved") << 3 << "ann moved a piece";
        QTest::newRow("knocked") << 5 << "bob knocked a piece home";
        QTest::newRow("home") << 6 << "bob brought a piece home";
        QTest::newRow("resigned") << 7 << "ann resigned";
    }
    void replay_captions() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[std::size_t(step)]));
        QCOMPARE(t->caption(), caption);
        // The live position "start" does offer actions, so the empty lists come from the replay
        // that covers it.
        QVERIFY(t->actions().empty());
        QVERIFY(t->playable().empty());
        // Told in the third person, also for the viewer's own turn.
        QVERIFY(!t->headline().startsWith("Your turn"));
    }

    // A move of unknown type costs the step only its caption; a state that cannot be read makes
    // replay() fail. A live position arriving meanwhile is kept but not shown, and replaying
    // nullopt uncovers it: piece 1 of seat 0 then stands at 12, as in "middle".
    void replay_ends_and_keeps_the_live_view() {
        fixture::Table t;
        t.shown("start");
        auto step = fixture::steps()[1];
        step.moved = j(R"({"type": "jump"})");
        QVERIFY(t->replay(step));
        QCOMPARE(t->caption(), QString());  // the board still shows the step
        QCOMPARE(t->shown_view()->seats[0].pieces[0], 0);
        t.shown("middle");  // the live game moves on beneath
        QCOMPARE(t->shown_view()->seats[0].pieces[0], 0);
        auto bad = step;
        bad.state = j("{}");
        QVERIFY(!t->replay(bad));
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->shown_view()->seats[0].pieces[1], 12);
        QCOMPARE(t->headline(), QString("You threw 6: move a piece"));
    }

    void touched_pieces() {
        const auto steps = fixture::steps();
        QCOMPARE(pieces(touched(steps[0])), QString());      // a throw
        QCOMPARE(pieces(touched(steps[1])), QString("0.0"));
        QCOMPARE(pieces(touched(steps[5])), QString("1.0 0.0"));  // the mover, then the knocked
        QCOMPARE(pieces(touched(steps[7])), QString());      // a resignation
    }

    // Each piece keeps the mark of the last step that touched it: Ann's piece knocked
    // home by Bob carries Bob's mark.
    void since_marks_name_the_last_mover() {
        // Bob's knock in step 5 touches both 1.0 and 0.0, so it replaces the mark Ann left on 0.0
        // when she brought that piece out in step 1.
        fixture::Table t;
        t->recent(fixture::steps());
        QStringList out;
        for (const auto& mark : t->since()) out << QString("%1.%2:%3").arg(mark.at.seat).arg(mark.at.piece).arg(mark.by);
        QCOMPARE(out.join(QChar(32)), QString("0.0:bob 1.0:bob"));
    }

    // The mover's path names every square on the way, so 0.1 going four squares from 4,0 to 6,2
    // has five points and turns the corner at 6,0. The knocked piece has just two points, its
    // square and its yard spot. The mover comes before the knocked piece.
    void changes_between_views_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a move and a knock")
            << "before_knock" << "knocked" << "move 0.1 4,0 5,0 6,0 6,1 6,2 | move 1.3 6,2 9,9";
        QTest::newRow("nothing moved") << "middle" << "middle" << "";
    }
    void changes_between_views() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        const auto a = read_view(fixture::position(before).state);
        const auto b = read_view(fixture::position(after).state);
        QStringList out;
        for (const auto& c : changes(a->seats, b->seats)) out << change_text(c);
        QCOMPARE(out.join(" | "), expected);
    }

    // Ann has one piece home in "middle", so just three of her four are reported gone, each at the
    // place it stood; 0.3 is left out.
    void a_resignation_fades_the_pieces_not_home() {
        auto a = read_view(fixture::position("middle").state);
        auto b = *a;
        b.seats[0].resigned = true;
        QStringList out;
        for (const auto& c : changes(a->seats, b.seats)) out << change_text(c);
        QCOMPARE(out.join(" | "), QString("gone 0.0 1,1 | gone 0.1 6,2 | gone 0.2 2,5"));
        // A seat resigned already produces nothing.
        QVERIFY(changes(b.seats, b.seats).empty());
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included after the class, as on the next
// line.
QTEST_MAIN(TestTable)
#include "tst_rodizid_table.moc"
