// Looking back: the past grid with its move in words and its cell marked, input
// refused meanwhile, and the live position kept up to date underneath.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace sudoku;
using namespace sudoku::view;

// Each test puts a live position into a fixture::Table with shown(), lays a past step over it with
// replay(), and then reads both layers through the same table. Steps come from fixture::steps() by
// index, where step 5 is one that does not read. Passing std::nullopt to replay() returns to the
// live position. The past grid decides the caption, the mark and what input is accepted, while
// tags and standings keep following the live one.
class TestReplay : public QObject {
    Q_OBJECT
private slots:
    // The language is set for the whole process, so the Swedish test would otherwise leak into
    // whichever test runs next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Each step is an index into fixture::steps(). Only moves about a single cell mark one: R1C7
    // is cell 6, counting from 0 along the first row.
    void captions_and_marked_cells_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("marked");  // -1: none
        QTest::newRow("place") << 0 << "7 in R1C1" << 0;
        QTest::newRow("fill notes") << 1 << "Filled in the notes" << -1;
        QTest::newRow("give up") << 2 << "Gave up" << -1;
        QTest::newRow("a move of no kind") << 3 << "" << -1;
        QTest::newRow("note") << 4 << "Note 4 in R1C7" << 6;
    }
    void captions_and_marked_cells() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        QFETCH(int, marked);
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[step]));
        QCOMPARE(t->caption(), caption);
        QCOMPARE(t->marked(), marked < 0 ? std::optional<CellIndex>() : std::optional<CellIndex>(marked));
        t->render();
        // A look may have no cell, so that is tested before the dereference; such a look must
        // never be marked.
        for (const auto& look : t->cell_looks())
            QCOMPARE(look.marked, look.cell && marked >= 0 && *look.cell == CellIndex(marked));
    }

    void captions_follow_the_language() {
        fixture::Table t;
        t.shown("middle");
        morvane_kit::text::set_language("sv");
        QVERIFY(t->replay(fixture::steps()[0]));
        QCOMPARE(t->caption(), QString("7 i R1C1"));
    }

    void looking_back_refuses_input_and_offers_nothing() {
        fixture::Table t;
        t.shown("middle");
        // Chosen before looking back, so that the end of the test can show both the cell and the
        // mode survived.
        t->select(fixture::EMPTY);
        t->toggle_notes();
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        QVERIFY(t->replay(fixture::steps()[4]));
        QVERIFY(t->actions().empty());
        QVERIFY(t->cell_moves(fixture::FOUR_SIX).empty());
        QVERIFY(t->cell_notes(fixture::FOUR_SIX).empty());
        // Three ways in, by cell, digit and action. None may send a move, and the digit must not
        // even start the refusal flash.
        t->select(fixture::RIGHT);
        t->enter_digit(5);
        t->act("hint");
        QCOMPARE(played.count(), 0);
        QVERIFY(!t->refused());
        // The words come from the past grid; the notes tag belongs to the live one.
        QCOMPARE(t->tags().size(), 1u);
        QCOMPARE(t->tags()[0].text, QString("Easy"));
        QCOMPARE(t->player_detail(0), std::optional<QString>("0 hints · 0 mistakes"));
        QCOMPARE(t->headline(), QString("Choose a digit to mark it as possible"));
        t->render();
        QVERIFY(!t->keypad_shown());
        // Back in the present: the chosen cell and the notes mode are as they were.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->selected(), std::optional<CellIndex>(fixture::EMPTY));
        QVERIFY(t->noting());
        QCOMPARE(t->caption(), QString());
    }

    void a_step_that_cannot_be_shown_keeps_the_earlier_one() {
        fixture::Table t;
        t.shown("middle");
        const auto none = t->replay(fixture::steps()[5]);  // no "givens"
        QVERIFY(!none);
        QVERIFY2(none.error().contains("givens"), qPrintable(none.error()));
        // With no earlier step to fall back on, the failed call leaves the table in the present.
        QVERIFY(!t->replayed());
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(!t->replay(fixture::steps()[5]));
        QCOMPARE(t->caption(), QString("7 in R1C1"));
    }

    void looking_back_closes_the_give_up_question() {
        fixture::Table t;
        t.shown("middle");
        t->act("give_up");
        QVERIFY(t->giving_up());
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(!t->giving_up());
    }

    void the_live_position_moves_on_underneath() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[0]));
        // Cell 0 is still empty in step 0, so reading 0 here shows that the new live position did
        // not replace the past grid.
        t.shown("middle");
        QCOMPARE(t->shown_view()->entered(0), Digit(0));  // still the past grid
        QCOMPARE(t->caption(), QString("7 in R1C1"));
        // The standings read the live position all along.
        t.shown("won");
        QVERIFY(t->standings());
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->headline(), QString("Solved"));
    }
};

QTEST_MAIN(TestReplay)
#include "tst_sudoku_replay.moc"
