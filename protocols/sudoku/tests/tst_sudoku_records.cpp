// Reading the puzzle and the moves in the server's wire form, and writing moves back.

#include <QTest>

#include "fixture.h"
#include "protocols/sudoku/src/lib/records.h"

using namespace sudoku;
using fixture::j;

namespace {

// The smallest readable view: one given and one entry in two cells. The unknown key "surprise"
// must be skipped and not fail the reading.
const char* MINIMAL = R"({"layout": {"rows": 1, "columns": 2, "digits": 2, "each": 1,
    "cells": [{"row": 0, "column": 0, "box": 0}, {"row": 0, "column": 1, "box": 0}], "units": [[0, 1]]},
    "givens": [1, 0], "entries": [0, 2], "surprise": true})";

}  // namespace

// Reading goes from JSON text through j() to decode_view, decode_move or legal_moves, and encode
// turns a move back into JSON. A view or a single move is read whole or not at all; only the list
// of legal moves drops what it cannot read.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_view_with_only_the_required_keys_takes_the_defaults() {
        auto view = decode_view(j(MINIMAL));
        // The message can be evaluated even when the check passes, and then there is no error to
        // read, hence the choice.
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(view->layout.cells.size(), 2u);
        QCOMPARE(view->givens, (std::vector<Digit>{1, 0}));
        QVERIFY(view->notes.empty() && view->centre.empty() && view->hinted.empty() && view->wrong.empty());
        QCOMPARE(view->difficulty, std::string());
        QCOMPARE(view->check, std::string());
        QVERIFY(!view->auto_notes);
        QCOMPARE(view->score, 0);
        QCOMPARE(view->hints, 0u);
        QCOMPARE(view->points, Points{});
        QVERIFY(!view->solution);
        // Cell 0 shows its given and cell 1, whose given is 0, shows its entry. Both show a digit,
        // so the view counts as full.
        QCOMPARE(view->shown(0), Digit(1));
        QCOMPARE(view->shown(1), Digit(2));
        QVERIFY(view->full());
    }

    void a_view_reads_every_field_of_the_fixture() {
        auto view = decode_view(fixture::position("middle").state);
        QVERIFY(view);
        QCOMPARE(view->layout.units.size(), 27u);
        QCOMPARE(view->notes_of(fixture::FOUR_SIX), (std::vector<Digit>{4, 6}));
        QCOMPARE(view->centre_of(fixture::CENTRED), (std::vector<Digit>{3, 7}));
        QVERIFY(view->is_hinted(fixture::HINTED));
        QVERIFY(view->is_wrong(fixture::WRONG));
        QCOMPARE(view->difficulty, std::string("hard"));
        QCOMPARE(view->check, std::string("live"));
        QCOMPARE(view->points, (Points{1000, -100, -60}));
        QCOMPARE(view->score, 840);
        // Lists shorter than the cells hold nothing for the cells past them.
        QVERIFY(view->notes_of(500).empty());
        // Asking for a solution digit is allowed while the view has no solution; the answer is
        // simply empty.
        QVERIFY(!view->solution_of(0));
    }

    void unreadable_views_answer_the_readers_message_data() {
        // The second column holds a piece of text the error must contain, so the tests do not
        // depend on the full wording.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("names");
        QTest::newRow("no entries") << R"({"layout": {"rows": 1, "columns": 1, "digits": 1, "each": 1,
            "cells": [{"row": 0, "column": 0, "box": 0}], "units": []}, "givens": [0]})"
                                    << "entries";
        QTest::newRow("a negative row fails the whole view")
            << R"({"layout": {"rows": 1, "columns": 1, "digits": 1, "each": 1,
            "cells": [{"row": -1, "column": 0, "box": 0}], "units": []}, "givens": [0], "entries": [0]})"
            << "-1";
        // A digit must fit in a byte. 256 has to fail, since cutting it to a byte would turn it
        // into 0, an empty cell.
        QTest::newRow("a digit above 255") << R"({"layout": {"rows": 1, "columns": 1, "digits": 1, "each": 1,
            "cells": [{"row": 0, "column": 0, "box": 0}], "units": []}, "givens": [256], "entries": [0]})"
                                           << "256";
        QTest::newRow("not an object") << R"("grid")" << "View";
    }
    void unreadable_views_answer_the_readers_message() {
        QFETCH(QString, state);
        QFETCH(QString, names);
        auto view = decode_view(j(state.toUtf8().constData()));
        QVERIFY(!view);
        QVERIFY2(QString::fromStdString(view.error()).contains(names), view.error().c_str());
        // The message must speak of the value and not of a position in the JSON text.
        QVERIFY2(!QString::fromStdString(view.error()).contains("line"), view.error().c_str());
    }

    void a_view_also_reads_as_an_array_with_its_trailing_defaults_left_out() {
        // The array form goes by position: the layout as rows, columns, digits, each, cells and
        // units, then givens, entries and notes. Whatever follows the notes takes its default.
        auto view = decode_view(j(R"([[1, 1, 1, 1, [[0, 0, 0]], [[0]]], [0], [1], [[1]]])"));
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(view->entered(0), Digit(1));
        QCOMPARE(view->notes_of(0), (std::vector<Digit>{1}));
        // Only trailing fields with a default may be left out. Givens and entries have none, so a
        // layout alone does not read.
        QVERIFY(!decode_view(j(R"([[1, 1, 1, 1, [[0, 0, 0]], [[0]]]])")));
        // A null solution is no solution.
        auto nulled = decode_view(j(R"({"layout": [1, 1, 1, 1, [[0, 0, 0]], [[0]]], "givens": [0], "entries": [0],
                                       "solution": null})"));
        QVERIFY(nulled && !nulled->solution);
    }

    void moves_read_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<int>("kind");
        QTest::addColumn<quint64>("cell");
        QTest::addColumn<int>("digit");
        QTest::newRow("place") << R"({"type": "place", "cell": 7, "digit": 4})" << true << int(Kind::Place) << 7ull << 4;
        QTest::newRow("type anywhere") << R"({"digit": 5, "cell": 12, "type": "note"})" << true << int(Kind::Note)
                                       << 12ull << 5;
        // The type decides which fields count. A stray digit is read as 0, so this move equals a
        // clear that never had one.
        QTest::newRow("clear ignores a digit") << R"({"type": "clear", "cell": 3, "digit": 9})" << true
                                               << int(Kind::Clear) << 3ull << 0;
        QTest::newRow("centre") << R"({"type": "centre", "cell": 1, "digit": 2})" << true << int(Kind::Centre) << 1ull
                                << 2;
        QTest::newRow("pair") << R"({"type": "pair", "cell": 4})" << true << int(Kind::Pair) << 4ull << 0;
        QTest::newRow("fill notes") << R"({"type": "fill_notes"})" << true << int(Kind::FillNotes) << 0ull << 0;
        QTest::newRow("hint") << R"({"type": "hint", "cell": 80})" << true << int(Kind::Hint) << 80ull << 0;
        QTest::newRow("give up with a stray cell") << R"({"type": "give_up", "cell": 3})" << true
                                                   << int(Kind::GiveUp) << 0ull << 0;
        // In an array the order is type, cell, digit, and a type that needs fewer fields may have
        // a shorter array. A place move with two elements is too short and fails.
        QTest::newRow("array form") << R"(["place", 2, 9])" << true << int(Kind::Place) << 2ull << 9;
        QTest::newRow("array without fields") << R"(["give_up"])" << true << int(Kind::GiveUp) << 0ull << 0;
        // For the rows that do not read, the last three columns are only fillers.
        QTest::newRow("digit 256") << R"({"type": "place", "cell": 7, "digit": 256})" << false << 0 << 0ull << 0;
        QTest::newRow("digit -1") << R"({"type": "note", "cell": 7, "digit": -1})" << false << 0 << 0ull << 0;
        QTest::newRow("missing digit") << R"({"type": "place", "cell": 7})" << false << 0 << 0ull << 0;
        QTest::newRow("no type") << R"({"cell": 7})" << false << 0 << 0ull << 0;
        QTest::newRow("unknown type") << R"({"type": "teleport", "cell": 7})" << false << 0 << 0ull << 0;
        QTest::newRow("type not a string") << R"({"type": 3})" << false << 0 << 0ull << 0;
        QTest::newRow("short array") << R"(["place", 2])" << false << 0 << 0ull << 0;
        QTest::newRow("a number") << "5" << false << 0 << 0ull << 0;
    }
    void moves_read() {
        QFETCH(QString, value);
        QFETCH(bool, reads);
        auto move = decode_move(j(value.toUtf8().constData()));
        QCOMPARE(move.has_value(), reads);
        // A move that did not read has no value to compare, so the test stops here.
        if (!reads) return;
        QFETCH(int, kind);
        QFETCH(quint64, cell);
        QFETCH(int, digit);
        // Compares all three fields at once, so a stray cell or digit left in the move would show.
        QCOMPARE(*move, (Move{Kind(kind), cell, Digit(digit)}));
    }

    void moves_are_written_type_first_with_only_their_fields_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("written");
        QTest::newRow("note") << int(Kind::Note) << R"({"type":"note","cell":12,"digit":5})";
        QTest::newRow("clear") << int(Kind::Clear) << R"({"type":"clear","cell":12})";
        QTest::newRow("give up") << int(Kind::GiveUp) << R"({"type":"give_up"})";
        QTest::newRow("fill notes") << int(Kind::FillNotes) << R"({"type":"fill_notes"})";
    }
    void moves_are_written_type_first_with_only_their_fields() {
        QFETCH(int, kind);
        QFETCH(QString, written);
        Move move{Kind(kind), 12, 5};
        // Fields that the kind does not use must be 0. Reading gives 0 for them, so a leftover 12
        // or 5 would make the last comparison fail though the written text is right.
        if (!move.has_digit()) move.digit = 0;
        if (!move.has_cell()) move.cell = 0;
        // Compares the exact text, so the order of the keys matters: type, then cell, then digit,
        // which is not alphabetical.
        QCOMPARE(QString::fromStdString(encode(move).dump()), written);
        // What is written reads back as the same move.
        QCOMPARE(*decode_move(encode(move)), move);
    }

    void equal_moves_are_one_entry_of_a_set() {
        QVERIFY(Move::place(7, 4) != Move::note(7, 4));
        // The stray cell is dropped on reading. Without that, the same move could fail to be found
        // in a set of legal moves.
        QCOMPARE(*decode_move(j(R"({"type": "give_up"})")), *decode_move(j(R"({"type": "give_up", "cell": 3})")));
        std::unordered_set<Move, MoveHash> set{Move::hint(5), Move::hint(5), Move::place(7, 4), Move::note(7, 4)};
        // Four moves go in and three stay: the two hints are equal, while place and note differ by
        // kind alone.
        QCOMPARE(set.size(), 3u);
    }

    void unreadable_legal_moves_are_left_out() {
        const std::vector<Json> values{j(R"({"type": "place", "cell": 1, "digit": 256})"),
                                       j(R"({"type": "hint", "cell": 1})"), j("null"), j(R"({"type": "give_up"})")};
        // The number 256 and the null are skipped without failing the list, and the readable moves
        // keep their order.
        QCOMPARE(legal_moves(values), (std::vector<Move>{Move::hint(1), Move::give_up()}));
    }
};

// Reading and writing records needs no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_sudoku_records.moc"
