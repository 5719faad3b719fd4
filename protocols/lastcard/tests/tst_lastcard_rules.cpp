// Last Card's questions to the legal list: which cards may start a play, whether a
// lifted set is a play or can still grow into one, which listed play it stands for,
// how a turn ends without playing, when a lift splits the set, and the hand's order.

#include <QtTest>

#include "protocols/lastcard/src/lib/rules.h"

using namespace lastcard;

// Puts short lists of legal moves, written as JSON, to the rule functions and checks which cards,
// plays and turn endings they answer with. listed_as turns the text into moves, and line() turns
// an answer back into text, so a failed row shows the move itself. The sets table asks three
// questions about the same lifted cards: whether they are a play, whether they can be part of one,
// and which move they stand for. Splitting and sorting need no move list and work on ids and cards
// alone.
Q_DECLARE_METATYPE(lastcard::Ids)
Q_DECLARE_METATYPE(std::optional<lastcard::Move>)

namespace {

// The text must be a JSON array. Entries are passed on unchecked, because leaving out the
// unreadable ones is the job of legal_moves.
std::vector<Move> listed_as(const char* text) {
    std::vector<Json> values;
    for (const auto& v : Json::parse(text)) values.push_back(v);
    return legal_moves(values);
}

// 7 alone and 7 then 12; 3 then 9 and 9 then 3; 3, 5, 9 and 5, 3, 9; a wild only with
// colours; the server's order kept.
const char* LEGAL = R"([{"type":"play","card":7},{"type":"play","card":7,"then":[12]},
    {"type":"play","card":3,"then":[9]},{"type":"play","card":9,"then":[3]},
    {"type":"play","card":30,"then":[50,90]},{"type":"play","card":50,"then":[30,90]},
    {"type":"play","card":15,"colour":"teal"},{"type":"play","card":15,"colour":"lime"},
    {"type":"draw"}])";

// "none" cannot be mistaken for a move, as an encoded move starts with a brace.
QString line(const std::optional<Move>& m) {
    if (!m) return "none";
    return QString::fromStdString(encode(*m).dump());
}

Card card(std::uint32_t id, std::optional<Colour> colour, Kind kind, std::optional<std::uint8_t> number = {}) {
    return Card{id, colour, kind, number};
}

}  // namespace

class LastCardRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Two of five entries survive, in their order: an unknown type, a bare number and a play
    // without a card are dropped, while "pass" in array form is read.
    void unreadable_entries_are_skipped_in_order() {
        const auto moves = listed_as(R"([{"type":"keep"},{"type":"shuffle"},5,{"type":"play"},["pass"]])");
        QCOMPARE(moves, (std::vector<Move>{Move::keep(), Move::pass()}));
    }

    // Only the card that opens a play counts, so 12 is absent. Cards 7 and 15 each open two listed
    // moves but appear once, at the place of their first.
    void playable_lists_first_cards_once() {
        QCOMPARE(playable(listed_as(LEGAL)), (Ids{7, 3, 9, 30, 50, 15}));
        QVERIFY(playable({}).empty());
    }

    // In these rows a set that fits also joins, but not the reverse: 12 belongs to a play without
    // being one.
    void sets_data() {
        QTest::addColumn<Ids>("ids");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("join");
        QTest::addColumn<QString>("play");
        QTest::newRow("none") << Ids{} << false << false << "none";
        QTest::newRow("7 alone") << Ids{7} << true << true << R"({"type":"play","card":7})";
        QTest::newRow("12 only joins") << Ids{12} << false << true << "none";
        QTest::newRow("12 then 7") << Ids{12, 7} << true << true << R"({"type":"play","card":7,"then":[12]})";
        // 3 with 9 is listed in both orders, and the order of lifting picks between them.
        QTest::newRow("3 then 9 ends on 9") << Ids{3, 9} << true << true << R"({"type":"play","card":3,"then":[9]})";
        QTest::newRow("9 then 3 ends on 3") << Ids{9, 3} << true << true << R"({"type":"play","card":9,"then":[3]})";
        QTest::newRow("both ends match") << Ids{30, 50, 90} << true << true
                                         << R"({"type":"play","card":30,"then":[50,90]})";
        // Lifted from 50 to 30, while the listed plays run from 30 to 90 and from 50 to 90.
        // Neither matches at both ends, so the first listed is taken.
        QTest::newRow("no end matches: first listed") << Ids{50, 90, 30} << true << true
                                                      << R"({"type":"play","card":30,"then":[50,90]})";
        QTest::newRow("first and last pick the second listed") << Ids{50, 30, 90} << true << true
                                                               << R"({"type":"play","card":50,"then":[30,90]})";
        // The card fits, yet no move is given: it is listed only with colours, and the set alone
        // does not say which.
        QTest::newRow("wild with colours") << Ids{15} << true << true << "none";
        QTest::newRow("part of a play") << Ids{50, 90} << false << true << "none";
        QTest::newRow("unknown card") << Ids{44} << false << false << "none";
        // Each card can be played by itself, but no single listed play holds both.
        QTest::newRow("cards of two plays") << Ids{7, 3} << false << false << "none";
    }
    void sets() {
        QFETCH(Ids, ids);
        QFETCH(bool, fit);
        QFETCH(bool, join);
        QFETCH(QString, play);
        const auto moves = listed_as(LEGAL);
        QCOMPARE(fits(moves, ids), fit);
        QCOMPARE(joinable(moves, ids), join);
        QCOMPARE(line(play_of(moves, ids)), play);
    }

    void the_empty_list_answers_nothing() {
        QVERIFY(!fits({}, {7}));
        QVERIFY(!joinable({}, {7}));
        QVERIFY(!play_of({}, {7}));
        QVERIFY(!finishing({}));
    }

    void ending_a_turn_data() {
        QTest::addColumn<QString>("legal");
        QTest::addColumn<QString>("finish");
        // Keep wins even though pass comes first in the list, so the choice does not follow the
        // server's order.
        QTest::newRow("keep before pass") << R"([{"type":"pass"},{"type":"keep"}])" << R"({"type":"keep"})";
        QTest::newRow("pass") << R"([{"type":"draw"},{"type":"pass"}])" << R"({"type":"pass"})";
        QTest::newRow("neither") << R"([{"type":"draw"},{"type":"play","card":1}])" << "none";
    }
    void ending_a_turn() {
        QFETCH(QString, legal);
        QFETCH(QString, finish);
        QCOMPARE(line(finishing(listed_as(legal.toUtf8().constData()))), finish);
    }

    // A lift splits the set when a card not held before arrives and an earlier one is gone: from
    // 4, 6 to 4, 9 the 6 is missing. Lifting 6 again is no split, although 4 has gone.
    void splitting_lifts_data() {
        QTest::addColumn<Ids>("before");
        QTest::addColumn<int>("card");
        QTest::addColumn<Ids>("after");
        QTest::addColumn<bool>("split");
        QTest::newRow("a new card alone after") << Ids{4, 6} << 9 << Ids{9} << true;
        QTest::newRow("one kept") << Ids{4, 6} << 9 << Ids{4, 9} << true;
        QTest::newRow("all kept") << Ids{4, 6} << 9 << Ids{4, 6, 9} << false;
        QTest::newRow("lifted again") << Ids{4, 6} << 6 << Ids{6} << false;
        QTest::newRow("nothing before") << Ids{} << 9 << Ids{9} << false;
    }
    void splitting_lifts() {
        QFETCH(Ids, before);
        QFETCH(int, card);
        QFETCH(Ids, after);
        QFETCH(bool, split);
        QCOMPARE(parted(before, std::uint32_t(card), after), split);
    }

    // By colour, orange comes first with 1, 5, 5 and skip. By number, the fives of both colours
    // come before the nine, and cards without a number follow. Cards 4 and 8 look the same and
    // stay in hand order.
    void sorting_data() {
        QTest::addColumn<bool>("by_number");
        QTest::addColumn<Ids>("order");
        QTest::newRow("by colour") << false << Ids{5, 4, 8, 2, 1, 7, 3, 6, 9};
        QTest::newRow("by number") << true << Ids{5, 4, 8, 1, 7, 2, 3, 6, 9};
    }
    void sorting() {
        QFETCH(bool, by_number);
        QFETCH(Ids, order);
        const std::vector<Card> hand = {
            card(1, Colour::teal, Kind::number, 5),   card(2, Colour::orange, Kind::skip),
            card(3, Colour::lime, Kind::draw_two),     card(4, Colour::orange, Kind::number, 5),
            card(5, Colour::orange, Kind::number, 1),  card(6, std::nullopt, Kind::wild),
            card(7, Colour::teal, Kind::number, 9),    card(8, Colour::orange, Kind::number, 5),
            card(9, std::nullopt, Kind::wild_four),
        };
        const auto out = sorted(hand, by_number);
        Ids ids;
        for (const auto& c : out) ids.push_back(c.id);
        QCOMPARE(ids, order);
        QCOMPARE(hand.front().id, 1u);  // the input keeps its order
    }
};

// The rules work on plain values, so the tests run without an application object.
QTEST_APPLESS_MAIN(LastCardRulesTest)
#include "tst_lastcard_rules.moc"
