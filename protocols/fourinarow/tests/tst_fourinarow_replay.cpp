// The table's words for moves: replay captions and what a replay shows, the legal
// moves described for the list of moves, and playing a chosen one.

#include <QtTest>

#include "fixture.h"

using namespace fourinarow;
using namespace fourinarow::view;
using fixture::j;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Played;

namespace {

// Checks the words a table gives to moves, for past ones as captions and for legal ones as
// labelled choices whose value can be handed back to play. step makes a past position out of the
// first fixture step by replacing its move and seat and, when given, its state. Passing such a
// step to replay covers the live position, and replay(std::nullopt) uncovers it again. In the
// other direction, described_moves supplies the choices that play_choice turns into the played
// signal.
Past step(const char* move, std::optional<std::size_t> seat, const char* state = nullptr) {
    Past past = fixture::steps()[0];
    past.moved = move ? j(move) : Json();
    past.seat = seat;
    if (state) past.state = j(state);
    return past;
}

// The detail and its slash appear only when a choice has one, so a missing landing row shows in
// the compared text.
QString described(const std::vector<Choice>& choices) {
    QStringList out;
    for (const auto& c : choices)
        out << c.label + (c.detail ? " / " + *c.detail : QString()) + " = " + QString::fromStdString(c.value.dump());
    return out.join('\n');
}

}  // namespace

class TestReplay : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, failed ones included. Some tests switch the language
    // to French or Swedish, and later ones expect English.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void captions_data() {
        QTest::addColumn<QString>("move");  // empty: null
        QTest::addColumn<int>("seat");      // -1: none
        QTest::addColumn<QString>("caption");
        // Columns count from 0 in the move and from 1 in the caption, so 3 reads as column 4.
        QTest::newRow("drop") << R"({"type":"drop","column":3})" << 0 << "ann: column 4";
        QTest::newRow("drop by the second seat") << R"({"type":"drop","column":0})" << 1 << "bob: column 1";
        QTest::newRow("resign, no mover") << R"({"type":"resign"})" << -1 << "A player resigned";
        // Seat 2 lies past ann and bob, and gives the same nameless wording as no seat at all.
        QTest::newRow("resign, mover beyond the seats") << R"({"type":"resign"})" << 2 << "A player resigned";
        QTest::newRow("no move") << "" << 0 << "";
        // A move that does not read leaves the caption empty, but the replay call itself still
        // succeeds.
        QTest::newRow("not a move") << R"({"type":"fly"})" << 0 << "";
    }
    void captions() {
        QFETCH(QString, move);
        QFETCH(int, seat);
        QFETCH(QString, caption);
        fixture::Table t;
        // Kept in a variable because step receives a bare pointer into these bytes.
        const QByteArray text = move.toUtf8();
        QVERIFY(t->replay(step(move.isEmpty() ? nullptr : text.constData(),
                               seat < 0 ? std::nullopt : std::optional<std::size_t>(seat))));
        QCOMPARE(t->caption(), caption);
    }

    void a_placement_is_named_by_its_cell() {
        fixture::Table t;
        const char* three = R"({"variant":"three","columns":3,"rows":3,"board":["...","...","x.."],"next":"o"})";
        QVERIFY(t->replay(step(R"({"type":"place","column":0,"row":2})", 0, three)));
        // The row number counts from the bottom of the step's own three rows: 3 - 2 = 1, so column
        // 0 gives A1.
        QCOMPARE(t->caption(), QString("ann: A1"));
        morvane_kit::text::set_language("fr");
        QVERIFY(t->replay(step(R"({"type":"place","column":1,"row":0})", 1, three)));
        QCOMPARE(t->caption(), QString("bob : B3"));
    }

    void the_replayed_board_stands_in_for_the_live_one() {
        fixture::Table t;
        QVERIFY(t->replay(std::nullopt));  // nothing to leave
        QVERIFY(!t->replayed());
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->show(fixture::position("middle")));
        QVERIFY(t->replay(fixture::steps()[2]));
        t->render();
        QCOMPARE(t->caption(), QString("ann: column 5"));
        QCOMPARE(t->headline(), QString("Black to play"));
        // A replayed board offers nothing to play, although the live position underneath has legal
        // moves.
        QVERIFY(t->actions().empty());
        QVERIFY(t->described_moves().empty());
        QCOMPARE(t->wide(), std::optional<float>(694));
        // A step that does not read keeps the one on screen.
        const auto failed = t->replay(step(R"({"type":"drop","column":1})", 0, R"({"variant":"four"})"));
        QVERIFY(!failed);
        // The step's state holds only a variant, so reading stops at the first field it lacks.
        QCOMPARE(failed.error(), QString("missing field `columns`"));
        QCOMPARE(t->caption(), QString("ann: column 5"));
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("Your turn: drop a disc in a column"));
        QCOMPARE(t->legal().size(), std::size_t(7));
    }

    void the_first_replayed_position_does_not_fade() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->show(fixture::position("middle")));  // arrives during the replay
        // The board counts as settled even though both a replay and a new live position have just
        // arrived.
        QVERIFY(t->settled());
    }

    void drops_are_described_with_their_landing_row() {
        fixture::Table t;
        QVERIFY(t->described_moves().empty());
        QVERIFY(t->show(fixture::position("middle")));
        // Rows are told from the bottom, so row 1 is an empty column. Column 4 is full and has no
        // entry.
        QCOMPARE(described(t->described_moves()),
                 QString("Drop in column 1 / row 1 = {\"type\":\"drop\",\"column\":0}\n"
                         "Drop in column 2 / row 2 = {\"type\":\"drop\",\"column\":1}\n"
                         "Drop in column 3 / row 4 = {\"type\":\"drop\",\"column\":2}\n"
                         "Drop in column 5 / row 2 = {\"type\":\"drop\",\"column\":4}\n"
                         "Drop in column 6 / row 2 = {\"type\":\"drop\",\"column\":5}\n"
                         "Drop in column 7 / row 1 = {\"type\":\"drop\",\"column\":6}"));
        // A legal drop into a full column has no landing row to tell.
        auto p = fixture::position("middle");
        // Only the moves are replaced. The board still has column 4 full, which leaves the label
        // without a detail.
        p.moves = {j(R"({"type":"drop","column":3})")};
        QVERIFY(t->show(p));
        QCOMPARE(described(t->described_moves()), QString("Drop in column 4 = {\"type\":\"drop\",\"column\":3}"));
        morvane_kit::text::set_language("sv");
        QVERIFY(t->show(fixture::position("start")));
        QCOMPARE(t->described_moves().front().detail, std::optional<QString>("rad 1"));
    }

    void placements_are_described_by_their_cell() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("three")));
        const auto choices = t->described_moves();
        QCOMPARE(choices.size(), std::size_t(7));  // the resignation is an action
        QCOMPARE(choices.front().label, QString("Place on B3"));
        QCOMPARE(choices.back().label, QString("Place on C1"));
        QVERIFY(!choices.back().detail);
    }

    void a_chosen_move_is_played_while_it_is_legal() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &InARowTable::played);
        QVERIFY(t->show(fixture::position("middle")));
        // Neither the number, which is no move, nor the drop into the full column reaches the
        // signal.
        t->play_choice(Choice{"", std::nullopt, j("17")});
        t->play_choice(Choice{"", std::nullopt, j(R"({"type":"drop","column":3})")});
        QCOMPARE(played.count(), 0);
        const auto choices = t->described_moves();
        t->play_choice(choices[1]);
        // This drop is legal in the position shown too, but one move has already been sent for it,
        // so the count stays at 1.
        t->play_choice(choices[2]);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.at(0).at(0).value<Played>().value, j(R"({"type":"drop","column":1})"));
    }
};

QTEST_MAIN(TestReplay)
#include "tst_fourinarow_replay.moc"
