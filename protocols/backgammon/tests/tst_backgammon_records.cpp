// The wire form: boards with their defaults and every way one fails to read, the ten
// kinds of move, checker moves, the shared turn in progress, and what is written.

#include <QtTest>

#include "morvane-kit/tests/game_fixture.h"
#include "morvane-api/json/tree.h"
#include "protocols/backgammon/src/lib/records.h"
#include "protocols/backgammon/src/lib/rules.h"

using namespace backgammon;
using game_fixture::j;

namespace {

// The smallest board that reads. The tests change one or two keys of it at a time, so a failure
// points to that key; keys left out here, such as used_moves and rounds, are the optional ones.
Json required_board() {
    return j(R"({"points":[2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2],"white_bar":0,"black_bar":0,
                 "white_born_off":0,"black_born_off":0,"dice":[6,1],"has_rolled":true,"turn_player":1,
                 "doubling_cube":1,"cube_owner":0,"pending_double":0})");
}

// Works on its own copy and adds the key or replaces its value, so calls can be nested to change
// several keys.
Json with(Json value, const char* key, Json member) {
    value[key] = std::move(member);
    return value;
}

// Also works on a copy. It is used to take away a required key.
Json without(Json value, const char* key) {
    value.erase(key);
    return value;
}

// Data rows carry their JSON as text, and the tests parse it again before reading.
QString t(const Json& value) { return QString::fromStdString(value.dump()); }

}  // namespace

// Readers return either a value or an error message, and the tests compare both exactly, so a
// change of wording in a message fails here too. Writers are checked on the dumped text, which
// fixes the order of the keys as well as their values.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_board_of_the_required_keys_takes_the_defaults() {
        const auto board = read_board(required_board());
        // The message is chosen by a condition because error() may be asked for only when there is
        // no value.
        QVERIFY2(board, board ? "" : board.error().c_str());
        QCOMPARE(board->points[0], 2);
        QCOMPARE(board->points[23], -2);
        QVERIFY(board->used_moves.empty());
        QVERIFY(board->game_phase.empty() && board->round_result.empty());
        QCOMPARE(board->winner, 0);
        QCOMPARE(board->match_length, 0u);
        QVERIFY(!board->crawford);
        QVERIFY(board->rounds.empty());
        QCOMPARE(board->opening_dice[0], 0);
        QCOMPARE(board->opening_step, OpeningStep::Done);
        // Unknown keys are skipped; null used moves are none.
        const auto extra = read_board(with(with(required_board(), "colour", "teal"), "used_moves", nullptr));
        QVERIFY(extra);
        QCOMPARE(*extra, *board);
    }

    void a_whole_board_reads_every_field() {
        Json value = required_board();
        value["used_moves"] = j("[6]");
        value["match_length"] = 5;
        value["white_match_points"] = 3;
        value["round_winner"] = 2;
        value["round_result"] = "gammon";
        value["crawford"] = true;
        // The second round names just its winner. Its result then reads as empty text and its
        // points as 0.
        value["rounds"] = j(R"([{"winner":1,"result":"single","points":1},{"winner":2}])");
        value["opening_dice"] = j("[5,2]");
        value["opening_winner"] = 1;
        // A step may come as an object with the step's name as its key and null inside; this one
        // reads as Play.
        value["opening_step"] = j(R"({"play":null})");
        const auto board = read_board(value);
        QVERIFY2(board, board ? "" : board.error().c_str());
        QCOMPARE(board->used_moves, std::vector<std::uint8_t>{6});
        QCOMPARE(board->rounds.size(), std::size_t(2));
        QCOMPARE(board->rounds[1], (RoundRecord{2, "", 0}));
        QCOMPARE(board->opening_step, OpeningStep::Play);
        QCOMPARE(board->opening_dice[1], 2);
        // With a match_length of 5 the board counts as a match.
        QVERIFY(board->crawford && board->match());
        // Any other step name reads as done.
        QCOMPARE(read_board(with(required_board(), "opening_step", "later"))->opening_step, OpeningStep::Done);
    }

    void unreadable_boards_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no points") << t(without(required_board(), "points")) << "missing field `points`";
        // The length must be exactly 24. One too few and one too many each have a row, since a
        // reader could check one side and miss the other.
        QTest::newRow("23 points") << t(with(required_board(), "points", Json(std::vector<int>(23, 0))))
                                   << "invalid length 23, expected an array of length 24";
        QTest::newRow("25 points") << t(with(required_board(), "points", Json(std::vector<int>(25, 0))))
                                   << "invalid length 25, expected an array of length 24";
        QTest::newRow("one die") << t(with(required_board(), "dice", j("[6]")))
                                 << "invalid length 1, expected an array of length 2";
        QTest::newRow("three dice") << t(with(required_board(), "dice", j("[6,1,2]")))
                                    << "invalid length 3, expected an array of length 2";
        QTest::newRow("negative bar") << t(with(required_board(), "white_bar", -1)) << "invalid value: integer `-1`, expected u32";
        // The message is about 256 and not about 7: a die is held to the range of a u8, 0 to 255,
        // and not to the faces 1 to 6.
        QTest::newRow("die of 256") << t(with(required_board(), "dice", j("[7,256]")))
                                    << "invalid value: integer `256`, expected u8";
        // Numbers are not taken for booleans, so 1 does not read as true.
        QTest::newRow("rolled as a number") << t(with(required_board(), "has_rolled", 1))
                                            << "invalid type: integer `1`, expected a boolean";
        QTest::newRow("used moves as a number") << t(with(required_board(), "used_moves", 3))
                                                << "invalid type: integer `3`, expected a sequence";
        // An unknown step name is accepted as Done, but a step that is a number is an error.
        QTest::newRow("step as a number") << t(with(required_board(), "opening_step", 2)) << "expected value";
        QTest::newRow("not a board") << t(j("7")) << "invalid type: integer `7`, expected struct Board";
    }
    void unreadable_boards() {
        QFETCH(QString, text);
        const Json value = Json::parse(text.toStdString());
        QFETCH(QString, message);
        const auto board = read_board(value);
        QVERIFY(!board);
        QCOMPARE(QString::fromStdString(board.error()), message);
    }

    void moves_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("checkers");
        QTest::addColumn<QString>("message");
        // The nine kinds that carry no checker moves. The tenth, move, has rows of its own below
        // because its list can be full, empty or missing.
        const std::pair<const char*, Kind> tags[] = {
            {"keep", Kind::Keep}, {"reroll", Kind::Reroll}, {"roll", Kind::Roll}, {"double", Kind::Double},
            {"accept", Kind::Accept}, {"decline", Kind::Decline}, {"next_round", Kind::NextRound},
            {"resign_match", Kind::ResignMatch}, {"resign", Kind::Resign}};
        for (const auto& [tag, kind] : tags)
            QTest::newRow(tag) << t(Json{{"type", tag}}) << true << int(kind) << 0 << QString();
        QTest::newRow("play") << t(j(R"({"moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}],"type":"move"})"))
                              << true << int(Kind::Move) << 2 << QString();
        // A move without a list is a pass: it reads as a play of no checkers and not as an error.
        QTest::newRow("pass") << t(j(R"({"type":"move"})")) << true << int(Kind::Move) << 0 << QString();
        // Checker moves on any kind but move are dropped, so this reads as a plain double with a
        // count of 0.
        QTest::newRow("moves on a double") << t(j(R"({"type":"double","moves":[{"from":8,"to":5,"dice":3}]})")) << true
                                           << int(Kind::Double) << 0 << QString();
        // The same move written by position: the tag first, then the list, and each checker move
        // as from, to, dice. Here 13 goes to 7 with a 6.
        QTest::newRow("array form") << t(j(R"(["move",[[13,7,6]]])")) << true << int(Kind::Move) << 1 << QString();
        QTest::newRow("no type") << t(j(R"({"moves":[]})")) << false << 0 << 0 << "missing field `type`";
        // Tags are matched by case, and the message lists the accepted ones in a fixed order.
        QTest::newRow("capital tag") << t(j(R"({"type":"Move"})")) << false << 0 << 0
                                     << "unknown variant `Move`, expected one of `keep`, `reroll`, `roll`, `move`, "
                                        "`double`, `accept`, `decline`, `next_round`, `resign_match`, `resign`";
        QTest::newRow("checker move without dice") << t(j(R"({"type":"move","moves":[{"from":8,"to":5}]})")) << false
                                                   << 0 << 0 << "missing field `dice`";
        QTest::newRow("place of 300") << t(j(R"({"type":"move","moves":[{"from":300,"to":5,"dice":3}]})")) << false << 0
                                      << 0 << "invalid value: integer `300`, expected u8";
    }
    void moves() {
        QFETCH(QString, text);
        const Json value = Json::parse(text.toStdString());
        QFETCH(bool, reads);
        QFETCH(int, kind);
        QFETCH(int, checkers);
        QFETCH(QString, message);
        const auto move = read_move(value);
        QCOMPARE(move.has_value(), reads);
        // A failed read holds no move, so the test has to stop here. The kind and count of 0 in
        // the failing rows are fillers that are not compared.
        if (!reads) {
            QCOMPARE(QString::fromStdString(move.error()), message);
            return;
        }
        QCOMPARE(int(move->kind), kind);
        QCOMPARE(int(move->moves.size()), checkers);
    }

    void moves_are_written_type_first_and_fields_in_order() {
        const Move play = Move::play({{8, 5, 3}, {6, 5, 1}});
        // Dumped text is compared, so "type" before "moves" and from, to, dice within a step are
        // part of what is checked.
        QCOMPARE(write_move(play).dump(),
                 std::string(R"({"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]})"));
        QCOMPARE(write_move(Move::of(Kind::ResignMatch)).dump(), std::string(R"({"type":"resign_match"})"));
        // A pass is written with an empty list, although reading would also accept a move without
        // one. Other kinds, like the resignation above, get no "moves" key.
        QCOMPARE(write_move(Move::play({})).dump(), std::string(R"({"type":"move","moves":[]})"));
        // Entering for black and bearing off for white use the same place numbers.
        QCOMPARE(write_checker_move({0, 3, 3}).dump(), std::string(R"({"from":0,"to":3,"dice":3})"));
        QCOMPARE(write_checker_move({2, 25, 5}).dump(), std::string(R"({"from":2,"to":25,"dice":5})"));
        QCOMPARE(*read_move(write_move(play)), play);
    }

    void moves_compare_by_kind_and_whole_play() {
        QVERIFY(Move::play({}) == Move::play({}));
        QVERIFY(Move::play({}) != Move::play({{8, 5, 3}}));
        // Both plays end on the same board, with two checkers on 5, yet they differ because the
        // order of the steps counts.
        QVERIFY(Move::play({{8, 5, 3}, {6, 5, 1}}) != Move::play({{6, 5, 1}, {8, 5, 3}}));
        QVERIFY(Move::of(Kind::Roll) != Move::of(Kind::Reroll));
    }

    void round_records_and_shared_moves_read_and_write() {
        // A round can also be read by position. The winner is its one required field, which is why
        // the record with just a result fails.
        QCOMPARE(*json::read_tree<RoundRecord>(j(R"([1,"gammon",2])")), (RoundRecord{1, "gammon", 2}));
        QVERIFY(!json::read_tree<RoundRecord>(j(R"({"result":"single"})")));
        const Shared shared{{{13, 7, 6}}};
        QCOMPARE(write_shared(shared).dump(), std::string(R"({"moves":[{"from":13,"to":7,"dice":6}]})"));
        QCOMPARE(*read_shared(write_shared(shared)), shared);
        // Here a missing list is an error, unlike in a move, where it means a pass.
        QCOMPARE(QString::fromStdString(read_shared(j("{}")).error()), QString("missing field `moves`"));
        // Text is not turned into a number, so "13" is refused as a place.
        QVERIFY(!read_shared(j(R"({"moves":[{"from":"13","to":7,"dice":6}]})")));
    }
};

// This starts the class above; its moc output follows because the class is declared in this source
// file and not in a header.
QTEST_MAIN(TestRecords)
#include "tst_backgammon_records.moc"
