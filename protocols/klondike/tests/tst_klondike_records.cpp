// Klondike's wire form: pile texts both ways, views read whole or refused, moves read
// and written in their key order, and legal-move lists that drop what does not read.

#include <QtTest>

#include "protocols/klondike/src/lib/records.h"

using namespace klondike;

namespace {

Json j(const char* text) { return Json::parse(text); }

// Uneven on purpose of the checks below: three columns instead of seven, one without "cards", one
// with an empty list, and a null limit. The reader takes all of these, so the number of columns is
// not a condition for reading a view.
const char* VIEW = R"({"stock":14,"waste":[{"suit":"hearts","rank":12}],
  "foundations":{"spades":2,"hearts":0,"diamonds":1,"clubs":0},
  "tableau":[{"hidden":2,"cards":[{"suit":"spades","rank":13}]},{"hidden":0},{"hidden":1,"cards":[]}],
  "draw_count":3,"passes_left":null})";

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // The second column holds the form that the pile is written back in. Some spellings are read
    // but not kept: "tableau-07" and "tableau-+7" both come back as "tableau-7". Capitals, columns
    // outside 1 to 7 and any text after the number are refused.
    void piles_read_from_text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");  // empty: unreadable
        QTest::newRow("waste") << "waste" << "waste";
        QTest::newRow("column 1") << "tableau-1" << "tableau-1";
        QTest::newRow("column 7") << "tableau-7" << "tableau-7";
        QTest::newRow("leading zero") << "tableau-07" << "tableau-7";
        QTest::newRow("plus") << "tableau-+7" << "tableau-7";
        QTest::newRow("hearts") << "foundation-hearts" << "foundation-hearts";
        QTest::newRow("clubs") << "foundation-clubs" << "foundation-clubs";
        QTest::newRow("capital W") << "Waste" << "";
        QTest::newRow("capital suit") << "foundation-Spades" << "";
        QTest::newRow("column 0") << "tableau-0" << "";
        QTest::newRow("column 8") << "tableau-8" << "";
        QTest::newRow("bare prefix") << "tableau-" << "";
        QTest::newRow("lone plus") << "tableau-+" << "";
        QTest::newRow("minus") << "tableau--1" << "";
        // Twenty nines are more than an unsigned 64-bit number can hold (about 1.8e19). The text
        // has to be refused, not wrapped round into some valid column.
        QTest::newRow("past 64 bits") << "tableau-99999999999999999999" << "";
        QTest::newRow("trailing text") << "tableau-3x" << "";
        QTest::newRow("no suit") << "foundation-" << "";
        QTest::newRow("empty") << "" << "";
    }
    void piles_read_from_text() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto pile = read_pile(text.toStdString());
        if (written.isEmpty()) {
            QVERIFY(!pile);
            // The error repeats the whole text as it was given, not just the part that failed to
            // read.
            QCOMPARE(QString::fromStdString(pile.error()), "unknown pile " + text);
        } else {
            QVERIFY2(pile, qPrintable(text));
            QCOMPARE(QString::fromStdString(pile_text(*pile)), written);
            // Writing settles the spelling and reading it again must give the same pile:
            // "tableau-07" becomes column 7, then "tableau-7", then column 7 again.
            QCOMPARE(read_pile(pile_text(*pile)), pile);
        }
    }

    void a_view_reads_every_member() {
        const auto view = read_view(j(VIEW));
        // The error is asked for only when reading failed, as a view that was read has none.
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(view->stock, 14u);
        QCOMPARE(view->waste, (std::vector<Card>{{Suit::Hearts, 12}}));
        QCOMPARE(view->foundations.of(Suit::Spades), 2);
        QCOMPARE(view->foundations.of(Suit::Diamonds), 1);
        QCOMPARE(view->tableau.size(), 3u);
        QCOMPARE(view->tableau[0], (Column{2, {{Suit::Spades, 13}}}));
        // A column without "cards" reads as one with no open cards, not as an error.
        QCOMPARE(view->tableau[1], (Column{0, {}}));
        QCOMPARE(view->draw_count, 3u);
        QCOMPARE(view->passes_left, std::nullopt);
    }

    // Stock, foundations, tableau and draw count must be present, and "hidden" in each column.
    // Waste and the limit on passes may be left out, and unknown members are passed over. Numbers
    // must be whole, not negative and within range: 256 is one more than eight bits hold.
    void views_take_defaults_or_are_refused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        // The %1 stands just before the closing brace, so a row adds a member by passing text that
        // begins with a comma.
        const QString base = R"({"stock":1,"foundations":{},"tableau":[],"draw_count":1%1})";
        QTest::newRow("defaults") << base.arg("") << true;
        QTest::newRow("no passes left") << base.arg(R"(,"passes_left":0)") << true;
        QTest::newRow("unknown member") << base.arg(R"(,"hint":"x")") << true;
        QTest::newRow("no stock") << R"({"foundations":{},"tableau":[],"draw_count":1})" << false;
        QTest::newRow("no foundations") << R"({"stock":1,"tableau":[],"draw_count":1})" << false;
        QTest::newRow("no tableau") << R"({"stock":1,"foundations":{},"draw_count":1})" << false;
        QTest::newRow("no draw count") << R"({"stock":1,"foundations":{},"tableau":[]})" << false;
        QTest::newRow("member twice") << base.arg(R"(,"stock":2)") << false;
        QTest::newRow("negative stock") << R"({"stock":-1,"foundations":{},"tableau":[],"draw_count":1})" << false;
        QTest::newRow("fractional") << R"({"stock":1.5,"foundations":{},"tableau":[],"draw_count":1})" << false;
        QTest::newRow("foundation 256")
            << R"({"stock":1,"foundations":{"hearts":256},"tableau":[],"draw_count":1})" << false;
        QTest::newRow("column without hidden")
            << R"({"stock":1,"foundations":{},"tableau":[{"cards":[]}],"draw_count":1})" << false;
        QTest::newRow("bad card") << base.arg(R"(,"waste":[{"suit":"stars","rank":3}])") << false;
        QTest::newRow("a string") << R"("view")" << false;
        QTest::newRow("null") << "null" << false;
    }
    void views_take_defaults_or_are_refused() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        // From the text: a tree would already have merged a member given twice.
        const auto view = json::read<View>(text.toStdString());
        QCOMPARE(bool(view), reads);
        if (!reads) {
            QVERIFY(!view.error().message.empty());
            // The tree reader answers the same message, without a line and column.
            if (QTest::currentDataTag() != QString("member twice"))
                QCOMPARE(read_view(Json::parse(text.toStdString())).error(), view.error().message);
        } else {
            // None of the rows that read gives a waste, so this checks its default.
            QVERIFY(view->waste.empty());
        }
    }
    // Zero means that no pass is left, while an absent member means that there is no limit.
    // Folding both into 0 would change what the view says, so equality must tell them apart as
    // well.
    void passes_left_zero_is_not_no_limit() {
        const auto none = read_view(j(R"({"stock":1,"foundations":{},"tableau":[],"draw_count":1})"));
        const auto zero = read_view(j(R"({"stock":1,"foundations":{},"tableau":[],"draw_count":1,"passes_left":0})"));
        QCOMPARE(none->passes_left, std::nullopt);
        QCOMPARE(zero->passes_left, std::optional<std::uint64_t>(0));
        QVERIFY(!(*none == *zero));
    }

    // The number in each row is an index into the array of moves in the test below. A move added
    // or shifted there needs the same change here.
    void moves_are_written_type_first_and_read_back_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("wire");
        QTest::newRow("draw") << 0 << R"({"type":"draw"})";
        QTest::newRow("play") << 1 << R"({"type":"move","from":"tableau-3","to":"foundation-hearts","count":1})";
        QTest::newRow("finish") << 2 << R"({"type":"finish"})";
        QTest::newRow("undo") << 3 << R"({"type":"undo"})";
        QTest::newRow("give up") << 4 << R"({"type":"give_up"})";
    }
    void moves_are_written_type_first_and_read_back() {
        QFETCH(int, which);
        QFETCH(QString, wire);
        const Move moves[] = {Draw{}, Play{Pile::tableau(3), Pile::foundation(Suit::Hearts), 1}, Finish{}, Undo{},
                              GiveUp{}};
        const Move& move = moves[which];
        // Compares the text and not a tree, since only the text shows that "type" comes first and
        // the other keys follow in their fixed order.
        QCOMPARE(QString::fromStdString(write_move(move).dump()), wire);
        QCOMPARE(read_move(Json::parse(wire.toStdString())), move);
    }

    // Member order is free and a draw may carry members that it has no use for. The array form
    // gives type, from, to and count by position. What a play needs must be there and must read,
    // down to its piles.
    void moves_read_leniently_or_not_at_all_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::newRow("draw with a count") << R"({"count":3,"type":"draw"})" << true;
        QTest::newRow("type last") << R"({"count":2,"from":"waste","to":"tableau-2","type":"move"})" << true;
        QTest::newRow("array form") << R"(["move","waste","tableau-2",1])" << true;
        QTest::newRow("unknown type") << R"({"type":"jump"})" << false;
        QTest::newRow("type not text") << R"({"type":3})" << false;
        QTest::newRow("play without count") << R"({"type":"move","from":"waste","to":"tableau-2"})" << false;
        QTest::newRow("bad destination") << R"({"type":"move","from":"waste","to":"tableau-9","count":1})" << false;
        QTest::newRow("type twice") << R"({"type":"draw","type":"undo"})" << false;
        QTest::newRow("a string") << R"("draw")" << false;
        QTest::newRow("null") << "null" << false;
    }
    void moves_read_leniently_or_not_at_all() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        // Read from the text, because a "type" given twice has to be still visible as two members
        // to be refused.
        QCOMPARE(bool(json::read<Move>(text.toStdString())), reads);
    }
    void a_bad_pile_inside_a_move_names_the_pile() {
        const auto move = read_move(j(R"({"type":"move","from":"waste","to":"tableau-9","count":1})"));
        QVERIFY(!move);
        // Searches for the pile's own message instead of comparing the whole error, so the move
        // reader is free to put words around it.
        QVERIFY2(move.error().find("unknown pile tableau-9") != std::string::npos, move.error().c_str());
    }

    // Of the six entries the first, fourth and sixth survive. The others fall to an unknown type,
    // a missing count and an unreadable pile. One bad entry does not spoil the list, and the
    // second draw is kept, not merged with the first.
    void legal_lists_keep_what_reads_in_order() {
        const std::vector<Json> listed = {
            j(R"({"type":"draw"})"),
            j(R"({"type":"jump"})"),
            j(R"({"type":"move","from":"waste","to":"tableau-2"})"),
            j(R"({"type":"move","from":"waste","to":"tableau-2","count":1})"),
            j(R"({"type":"move","from":"waste","to":"tableau-x","count":1})"),
            j(R"({"type":"draw"})"),
        };
        const auto moves = legal_moves(listed);
        const Play play{Pile::waste(), Pile::tableau(2), 1};
        QCOMPARE(moves, (std::vector<Move>{Draw{}, play, Draw{}}));
        QVERIFY(contains(moves, play));
        // A move is found only when it matches in full: the same piles with a count of 2, or the
        // same count to column 3, is a different move.
        QVERIFY(!contains(moves, Play{Pile::waste(), Pile::tableau(2), 2}));
        QVERIFY(!contains(moves, Play{Pile::waste(), Pile::tableau(3), 1}));
        QVERIFY(!contains(moves, Undo{}));
        QVERIFY(legal_moves({}).empty());
    }
};

// Runs without a GUI application, which is enough here because the records are plain data and no
// case opens a window.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_klondike_records.moc"
