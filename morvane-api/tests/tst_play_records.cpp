// Records of playing a game: its state and turn, invitations and deletion requests,
// replays, daily puzzles and running totals, refusals, start options, waiting seats,
// the open answer, release changes, and the bodies of the game requests.

#include <QtTest>

#include "morvane-api/json/value.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/invitations.h"
#include "morvane-api/types/open_answer.h"
#include "morvane-api/types/refusal.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/start_options.h"
#include "morvane-api/types/waiting_seats.h"
#include "record_text.h"

using namespace morvane_api;
using json::Json;
using record_text::body;
using record_text::read_text;

namespace {

// Each test reads small JSON texts as one of the game records and compares the result, written
// back as plain text, with an expected string. A row names its record type by a string, and
// read_as looks that name up in this table to find the read_text instance that does the reading.
// Success and failure both come back as one string, with "error: " in front of a failure, so a
// table and a short slot are enough for either case. Tests of plain functions, such as is_on_turn
// or follow_resets, read their input with json::read and call the function directly. A type name
// used in a row must have an entry here.
const QMap<QString, record_text::ReadText> readers{
    {"GameState", &read_text<types::GameState>},
    {"Envelope<GameState>", &read_text<types::Envelope<types::GameState>>},
    {"Turn", &read_text<types::Turn>},
    {"Invitation", &read_text<types::Invitation>},
    {"DeleteRequest", &read_text<types::DeleteRequest>},
    {"Already?", &read_text<std::optional<types::Already>>},
    {"Replay", &read_text<types::Replay>},
    {"Envelope<Replay>", &read_text<types::Envelope<types::Replay>>},
    {"Daily", &read_text<types::Daily>},
    {"RunningTotal", &read_text<types::RunningTotal>},
    {"Refusal", &read_text<types::Refusal>},
    {"StartOption", &read_text<types::StartOption>},
    {"StartFollow", &read_text<types::StartFollow>},
    {"WaitingSeat", &read_text<types::WaitingSeat>},
    {"OpenAnswer", &read_text<types::OpenAnswer>},
    {"Envelope<OpenAnswer>", &read_text<types::Envelope<types::OpenAnswer>>},
    {"Change", &read_text<types::Change>},
    {"Changes", &read_text<std::vector<types::Change>>},
};

using record_text::columns;

// Binds this table of readers to the shared read_with, so the slots pass just a type name and the
// bytes. The result is the record's text, or "error: " and the message when the read fails, which
// lets a slot compare once without looking at which of the two happened.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// Turns literal JSON into a raw value for the tests that need one as an argument. The text must be
// valid JSON, because Q_ASSERT is checked only in builds with asserts on.
Json parse(const QByteArray& text) {
    // The length is passed explicitly, so the view covers exactly the bytes of the array instead
    // of stopping at a zero byte.
    auto v = json::read<Json>(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    Q_ASSERT(v);
    return *v;
}

// Reads one start option for the tests of effective_value and changed_value. It has the same
// precondition as parse: the text must be a complete option with key, label and type.
types::StartOption option(const QByteArray& text) {
    auto o = json::read<types::StartOption>(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    Q_ASSERT(o);
    return *o;
}

// Nesting `depth` arrays deep inside "data".
QByteArray deep_data(int depth) {
    // The object itself is the first level, so depth - 1 arrays go inside it: a depth of 2 gives
    // {"data":[]}. The depth must be at least 2, since 1 would leave "data" without a value.
    return "{\"data\":" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + "}";
}

}  // namespace

// Qt Test runs each private slot as a test. When a slot X has a partner named X_data, that one is
// run first to build a table, and X then runs once per row. The pairing goes by name and not by
// position, so both must be renamed together; a slot without a partner runs once.
class PlayRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows for records that must be accepted. The expected text lists members in declaration order
    // and leaves out those still at their default, so a missing member in it means empty, none,
    // false, zero or whatever else the type starts with.
    void game_state_reads_data() {
        // Sets up the columns type, input and expected that the paired slot fetches. It must come
        // before the first newRow, because Qt Test needs the columns before it can take a row.
        columns();
        // The input is wrapped in QByteArray because a bare literal streamed into a row becomes a
        // QString, which would not fit the column. The state must be present but may be null, and
        // a null state is not printed.
        QTest::newRow("only the required keys, state null")
            << "GameState" << QByteArray(R"({"game_id":"g","game_type":"t","state":null})")
            << R"({game_id="g" game_type="t"})";
        // Lists, maps and optional members take null as if they were absent. Plain texts, numbers
        // and booleans do not, which is why current_player, sequence and your_turn are missing
        // from this row and appear in the refusing table.
        QTest::newRow("null gives empty or none")
            << "GameState"
            << QByteArray(R"({"game_id":"g","game_type":"t","state":null,"players":null,"winners":null,)"
                          R"("outcomes":null,"scores":null,"options":null,"legal_moves":null,"on_turn":null,)"
                          R"("daily_day":null,"turn":null,"invitation":null})")
            << R"({game_id="g" game_type="t"})";
        // Keys come in mixed order to show that order does not matter for a record. "Game_id" is
        // skipped, since keys compare with case. Inside the raw options a repeated key is allowed:
        // {"b":1,"a":2,"b":3} keeps the first place and the last value, giving {"b":3,"a":2}. The
        // stall time 10:00+01:00 becomes 09:00Z, 1.5e0 is written 1.5, and the outcome
        // {"drawn":null} reads the same as "drawn". The sequence is the top of u64 and the score
        // the bottom of i64.
        QTest::newRow("every field, member order kept, unknown keys skipped")
            << "GameState"
            << QByteArray(R"({"invitation":{"started_by":"p2","house_rules":{"z":true,"a":1}},"began_open":true,)"
                          R"("ended_abandoned":true,"ended_by_claim":true,)"
                          R"("turn":{"started_at":"2026-03-01T08:00:00Z","stalls_at":"2026-03-01T10:00:00+01:00"},)"
                          R"("legal_moves":[{"z":1,"a":[1.0,1]},"pass",null],"daily_day":"2026-03-01",)"
                          R"("options":{"b":1,"a":2,"b":3},"your_turn":true,"scores":{"p1":-9223372036854775808},)"
                          R"("outcomes":{"p1":"won","p2":{"drawn":null}},"winners":["p1"],"is_game_over":true,)"
                          R"("state":{"y":[{"k":2,"c":1}],"x":1.5e0},"sequence":18446744073709551615,)"
                          R"("on_turn":["p1"],"current_player":"p1","Game_id":"case differs",)"
                          R"("players":[{"id":"p1","name":"Ann"},["p2","Bo",{"ai_opponent":true,"character":"sorrel"}]],)"
                          R"("game_type":"chess","extra":{"deep":[[[{"x":null}]]]},"game_id":"g1"})")
            << R"({game_id="g1" game_type="chess" players=[{id="p1" name="Ann"},{id="p2" name="Bo" )"
               R"(computer={ai_opponent=true character=sorrel}}] current_player="p1" on_turn=["p1"] )"
               R"(sequence=18446744073709551615 state={"y":[{"k":2,"c":1}],"x":1.5} is_game_over=true winners=["p1"] )"
               R"(outcomes={"p1":won,"p2":drawn} scores={"p1":-9223372036854775808} your_turn=true )"
               R"(options={"b":3,"a":2} daily_day="2026-03-01" legal_moves=[{"z":1,"a":[1.0,1]},"pass",null] )"
               R"(turn={started_at=2026-03-01T08:00:00Z stalls_at=2026-03-01T09:00:00Z} ended_by_claim=true )"
               R"(ended_abandoned=true began_open=true invitation={started_by="p2" house_rules={"z":true,"a":1}}})";
        // The doubled backslash puts a JSON escape for the underscore into the text, so the key
        // must be decoded before it is matched. A state of 0 is a value and is printed, unlike a
        // null one.
        QTest::newRow("escaped key is the key")
            << "GameState" << QByteArray("{\"game\\u005fid\":\"g\",\"game_type\":\"t\",\"state\":0}")
            << R"({game_id="g" game_type="t" state=0})";
        // A record may also come as an array in declaration order. State is the seventh element
        // and the last required one, so the array may stop there and the other thirteen members
        // keep their defaults. The nulls stand for players and on_turn.
        QTest::newRow("array up to state")
            << "GameState" << QByteArray(R"(["g","t",null,"c",null,5,{"b":0,"a":0}])")
            << R"({game_id="g" game_type="t" current_player="c" sequence=5 state={"b":0,"a":0}})";
        // Fixes the position of each member: the true in seventh place is the state and the one in
        // nineteenth place is began_open, just before the invitation. Adding or moving a member in
        // GameState shifts these places and breaks this row.
        QTest::newRow("array of all twenty")
            << "GameState"
            << QByteArray(R"(["g","t",[],"",["x"],7,true,false,[],{},{},false,{},null,[],null,false,false,true,null])")
            << R"({game_id="g" game_type="t" on_turn=["x"] sequence=7 state=true began_open=true})";
        // A successful answer may carry no record. Null data is read as none and not handed to
        // GameState, which would refuse it.
        QTest::newRow("answer with null data") << "Envelope<GameState>" << QByteArray(R"({"success":true,"data":null})")
                                               << "{success=true}";
        QTest::newRow("turn: only the two times")
            << "Turn" << QByteArray(R"({"started_at":"2026-01-01T00:00:00Z","stalls_at":"2026-01-15T00:00:00Z"})")
            << "{started_at=2026-01-01T00:00:00Z stalls_at=2026-01-15T00:00:00Z}";
        // Midnight at an offset of -00:30 is half past midnight in UTC, so the stall time comes
        // out as 00:30Z. The two flags and days are left out of the array; days stays at its
        // default and is therefore not printed.
        QTest::newRow("turn: array of two keeps 14 days")
            << "Turn" << QByteArray(R"(["2026-01-01T00:00:00Z","2026-01-01T00:00:00-00:30"])")
            << "{started_at=2026-01-01T00:00:00Z stalls_at=2026-01-01T00:30:00Z}";
        // Here days is printed although it is 0, because its default is not zero. The row would
        // fail if a sent 0 were mistaken for an absent value.
        QTest::newRow("turn: all five")
            << "Turn" << QByteArray(R"(["2026-01-01T00:00:00Z","2026-01-02T00:00:00Z",true,true,0])")
            << "{started_at=2026-01-01T00:00:00Z stalls_at=2026-01-02T00:00:00Z extended=true stalled=true days=0}";
    }
    // Runs once per row of game_state_reads_data. QFETCH finds a column by its name and exact
    // type, so these variables must agree with what columns() declares.
    void game_state_reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        // If the read fails, the left side is the error text, so the failed comparison shows the
        // reader's message beside the expected record.
        QCOMPARE(read_as(type, input), expected);
    }

    // Rows for input that must be refused. The expected message stands without the "error: " that
    // the slot adds and without a line and column, which refusal_position checks. Reading stops at
    // the first problem, so a row with several of them names just one.
    void game_state_refuses_data() {
        columns();
        // The three required members without braces. A row adds its own member and the braces, so
        // what it adds is the sole reason for the refusal. Joining with this QByteArray also gives
        // the row the type its column needs.
        const QByteArray base = R"("game_id":"g","game_type":"t","state":null)";
        QTest::newRow("empty object") << "GameState" << QByteArray("{}") << "missing field `game_id`";
        // The input also lacks many optional members, but those never count as missing. Of the
        // required ones, only game_id is absent here, and the key order in the text has no effect
        // on the message.
        QTest::newRow("first missing in declaration order")
            << "GameState" << QByteArray(R"({"game_type":"t","state":1})") << "missing field `game_id`";
        // Absent and null are told apart for state: null was accepted in the reading table, while
        // leaving the key out is an error.
        QTest::newRow("no state") << "GameState" << QByteArray(R"({"game_id":"g","game_type":"t"})")
                                  << "missing field `state`";
        // A plain text falls back to its default only when the key is absent. Null is a wrong type
        // here, and the same holds for the number and the boolean in the next two rows.
        QTest::newRow("current player null") << "GameState" << "{" + base + R"(,"current_player":null})"
                                             << "invalid type: null, expected a string";
        QTest::newRow("sequence null") << "GameState" << "{" + base + R"(,"sequence":null})"
                                       << "invalid type: null, expected u64";
        QTest::newRow("your turn null") << "GameState" << "{" + base + R"(,"your_turn":null})"
                                        << "invalid type: null, expected a boolean";
        // The message depends on the reason: -1 is an integer outside the range and so an "invalid
        // value", while 1.5 in the next row is not an integer and so an "invalid type".
        QTest::newRow("sequence negative") << "GameState" << "{" + base + R"(,"sequence":-1})"
                                           << "invalid value: integer `-1`, expected u64";
        QTest::newRow("sequence fraction") << "GameState" << "{" + base + R"(,"sequence":1.5})"
                                           << "invalid type: floating point `1.5`, expected u64";
        // One above the largest u64. The message repeats the digits exactly, so the number must
        // not pass through a floating point form on its way there.
        QTest::newRow("sequence past u64") << "GameState" << "{" + base + R"(,"sequence":18446744073709551616})"
                                           << "invalid value: integer `18446744073709551616`, expected u64";
        QTest::newRow("options an array") << "GameState" << "{" + base + R"(,"options":[]})"
                                          << "invalid type: sequence, expected a map";
        QTest::newRow("unknown outcome") << "GameState" << "{" + base + R"(,"outcomes":{"p":"tied"}})"
                                         << "unknown variant `tied`, expected one of `won`, `lost`, `drawn`";
        // A score of 1.0 is refused although it is whole, because what counts is how the number is
        // written, not its value.
        QTest::newRow("score not an integer") << "GameState" << "{" + base + R"(,"scores":{"p":1.0}})"
                                              << "invalid type: floating point `1.0`, expected i64";
        QTest::newRow("player without name") << "GameState" << "{" + base + R"(,"players":[{"id":"a"}]})"
                                             << "missing field `name`";
        QTest::newRow("legal moves an object") << "GameState" << "{" + base + R"(,"legal_moves":{}})"
                                               << "invalid type: map, expected a sequence";
        QTest::newRow("on turn holds a number") << "GameState" << "{" + base + R"(,"on_turn":[1]})"
                                                << "invalid type: integer `1`, expected a string";
        QTest::newRow("bad invitation") << "GameState" << "{" + base + R"(,"invitation":{"started_by":5}})"
                                        << "invalid type: integer `5`, expected a string";
        QTest::newRow("turn without start")
            << "GameState" << "{" + base + R"(,"turn":{"stalls_at":"2026-01-01T00:00:00Z"}})"
            << "missing field `started_at`";
        // The base already holds game_id, so this is the second one. A repeated known key is
        // refused even when both values are equal, unlike repeated keys inside raw values such as
        // options.
        QTest::newRow("game id twice") << "GameState" << "{" + base + R"(,"game_id":"g"})" << "duplicate field `game_id`";
        // The number in the message is the index of the first required element that is missing,
        // and an empty array lacks game_id at index 0.
        QTest::newRow("empty array") << "GameState" << QByteArray("[]")
                                     << "invalid length 0, expected struct GameState with 20 elements";
        QTest::newRow("array of one") << "GameState" << QByteArray(R"(["g"])")
                                      << "invalid length 1, expected struct GameState with 20 elements";
        // Two elements still give "length 6": players, current_player, on_turn and sequence at
        // indexes 2 to 5 fall back to defaults, so the first gap that matters is state at index 6.
        // The array of six in the next row ends at the same gap.
        QTest::newRow("array of two names the state") << "GameState" << QByteArray(R"(["g","t"])")
                                                      << "invalid length 6, expected struct GameState with 20 elements";
        QTest::newRow("array of six") << "GameState" << QByteArray(R"(["g","t",[],"",null,0])")
                                      << "invalid length 6, expected struct GameState with 20 elements";
        // After the twentieth element the reader expects the closing bracket. A further element is
        // reported as trailing characters and not as a wrong length.
        QTest::newRow("array of twenty-one")
            << "GameState" << QByteArray(R"(["g","t",[],"",null,0,1,false,[],{},{},false,{},null,[],null,false,false,false,null,1])")
            << "trailing characters";
        QTest::newRow("null") << "GameState" << QByteArray("null") << "invalid type: null, expected struct GameState";

        // The text is a correct date that ends where the time should follow, hence the message
        // about a premature end.
        QTest::newRow("turn: date without time")
            << "Turn" << QByteArray(R"({"started_at":"2026-01-01","stalls_at":"2026-01-01T00:00:00Z"})")
            << "premature end of input";
        // Without an offset the text does not fix a moment in time. It is refused rather than
        // taken as UTC or local time.
        QTest::newRow("turn: no offset")
            << "Turn" << QByteArray(R"({"started_at":"2026-01-01T00:00:00","stalls_at":"2026-01-01T00:00:00Z"})")
            << "input is not enough for unique date and time";
        // Times are accepted as text only, so 0 is not read as a count of seconds.
        QTest::newRow("turn: time as a number") << "Turn" << QByteArray(R"({"started_at":0,"stalls_at":0})")
                                                << "invalid type: integer `0`, expected an RFC 3339 formatted date and time string";
        QTest::newRow("turn: only the stall time") << "Turn" << QByteArray(R"({"stalls_at":"2026-01-01T00:00:00Z"})")
                                                   << "missing field `started_at`";
        // The fifth element may be left out, but a null in its place is not the same as absence.
        QTest::newRow("turn: days null")
            << "Turn" << QByteArray(R"(["2026-01-01T00:00:00Z","2026-01-01T00:00:00Z",false,false,null])")
            << "invalid type: null, expected u32";
        // This is 2 to the power of 32, one above the largest u32.
        QTest::newRow("turn: days past u32")
            << "Turn" << QByteArray(R"(["2026-01-01T00:00:00Z","2026-01-01T00:00:00Z",false,false,4294967296])")
            << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("turn: empty array") << "Turn" << QByteArray("[]") << "invalid length 0, expected struct Turn with 5 elements";
        // Both times are required, so one element leaves a gap at index 1. The array of two in the
        // reading table is the shortest that is accepted.
        QTest::newRow("turn: array of one") << "Turn" << QByteArray(R"(["2026-01-01T00:00:00Z"])")
                                            << "invalid length 1, expected struct Turn with 5 elements";
        QTest::newRow("turn: array of six")
            << "Turn" << QByteArray(R"(["2026-01-01T00:00:00Z","2026-01-01T00:00:00Z",false,false,1,1])")
            << "trailing characters";
    }
    // The prefix is added here and not in the rows. A record that is accepted by mistake comes
    // back as its own text, which lacks the prefix and fails the comparison.
    void game_state_refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // What the table gets and sends back is the server's JSON: member order and the
    // integer or fraction form of every number survive a read and a write.
    void raw_values_round_trip_data() {
        // The value is JSON text that is placed into a game state as it stands, so each row must
        // be complete and valid JSON.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("written");  // empty: the value's own bytes
        // The keys z, a, m are in no sorted order, so a map that sorts its keys would fail here.
        QTest::newRow("member order") << QByteArray(R"({"z":1,"a":{"y":[],"b":null},"m":"x"})") << "";
        // 1 and 1.0 must stay apart, and -0.0 must keep both its sign and its fraction.
        QTest::newRow("fraction forms") << QByteArray(R"([1,1.0,-0.0,0.1,-2.5])") << "";
        // The number survives but its spelling may not: 1e-7 gets a two-digit exponent and 2E+3 is
        // written out as 2000.0. The .0 matters, because without it the fraction would turn into
        // an integer.
        QTest::newRow("an exponent stays a fraction, spelt the writer's way") << QByteArray(R"([1e-7,2E+3])")
                                                                              << "[1e-07,2000.0]";
        // The largest u64 and the smallest i64 in one list: the first does not fit a signed and
        // the second not an unsigned 64-bit integer, so a raw number must be able to hold both.
        QTest::newRow("integer range") << QByteArray(R"([18446744073709551615,-9223372036854775808,0])") << "";
        // The escaped letter comes back as its two UTF-8 bytes, while the newline and the quote
        // stay escaped as JSON demands. The four-byte character passes unchanged.
        QTest::newRow("texts") << QByteArray("[\"\\u00e9\\n\\\"\",\"\xF0\x9F\x8E\xB2\"]")
                               << QString::fromUtf8("[\"\xC3\xA9\\n\\\"\",\"\xF0\x9F\x8E\xB2\"]");
        QTest::newRow("scalars") << QByteArray(R"([true,false,null,""])") << "";
    }
    // Puts the same value into several raw members of one game state, reads it once and writes
    // each of them back. The last check sends it on as a move, the way a legal move taken from the
    // state would go back in a request.
    void raw_values_round_trip() {
        QFETCH(QByteArray, value);
        QFETCH(QString, written);
        // An empty column can serve as the sign for "unchanged", since no JSON value has an empty
        // text.
        if (written.isEmpty()) written = QString::fromUtf8(value);
        // Options must be a map, so only a value that starts with a brace goes there and the
        // others are replaced by {}. The check of options further down applies the same test.
        const QByteArray text = R"({"game_id":"g","game_type":"t","state":)" + value + R"(,"options":)" +
                                (value.startsWith('{') ? value : QByteArray("{}")) + R"(,"legal_moves":[)" + value + "]}";
        // The check for success must come before the members are used, since a failed read holds
        // no state to look into.
        const auto state = json::read<types::GameState>(text.toStdString());
        QVERIFY(state);
        QCOMPARE(QString::fromStdString(*json::to_json(state->state)), written);
        QCOMPARE(QString::fromStdString(*json::to_json(state->legal_moves[0])), written);
        if (value.startsWith('{')) QCOMPARE(QString::fromStdString(*json::to_json(state->options)), written);
        // None of the values in the table is an object with a "type", so move_type is empty in
        // each case and the value itself must appear unchanged under "data".
        QCOMPARE(body(types::CheckRequest::for_move(state->legal_moves[0])), "{\"move_type\":\"\",\"data\":" + written + "}");
    }

    // Cases for is_on_turn. If the state has a list of players on turn, that list alone decides;
    // otherwise the id is compared with the current player.
    void on_turn_data() {
        QTest::addColumn<QByteArray>("turn");  // "on_turn" and "current_player" members
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("expected");
        QTest::newRow("in the list") << QByteArray("\"on_turn\":[\"a\",\"b\"],\"current_player\":\"c\"") << "b" << true;
        // The current player c is not in the list, so c is not on turn even though the state names
        // it.
        QTest::newRow("a list overrides the current player")
            << QByteArray("\"on_turn\":[\"a\",\"b\"],\"current_player\":\"c\"") << "c" << false;
        // An empty list is still a list and must not fall back to the current player. This is why
        // the reader has to keep an empty list apart from an absent one.
        QTest::newRow("an empty list names nobody") << QByteArray("\"on_turn\":[],\"current_player\":\"c\"") << "c" << false;
        QTest::newRow("no list: the current player") << QByteArray("\"current_player\":\"c\"") << "c" << true;
        QTest::newRow("no list: another player") << QByteArray("\"current_player\":\"c\"") << "a" << false;
        // An empty current player means that no one is named. Without a special case the empty id
        // would equal it and count as on turn.
        QTest::newRow("nobody named, not even the empty id") << QByteArray("\"current_player\":\"\"") << "" << false;
        // Null reads as no list at all, so the current player decides again. This is the
        // counterpart of the empty list above.
        QTest::newRow("a null list is no list") << QByteArray("\"on_turn\":null,\"current_player\":\"c\"") << "c" << true;
        // The special case for the empty id covers just the current player. In a list the ids are
        // compared as they are, so an empty one matches an empty one.
        QTest::newRow("the empty id in the list") << QByteArray(R"("on_turn":[""])") << "" << true;
        QTest::newRow("case counts") << QByteArray("\"current_player\":\"c\"") << "C" << false;
        QTest::newRow("no trimming") << QByteArray(R"("on_turn":["c "])") << "c" << false;
    }
    // The row's members are pasted behind the required ones, so they must form at least one
    // complete member and have no comma at either end.
    void on_turn() {
        QFETCH(QByteArray, turn);
        QFETCH(QString, id);
        QFETCH(bool, expected);
        const QByteArray text = R"({"game_id":"g","game_type":"t","state":null,)" + turn + "}";
        auto state = json::read<types::GameState>(text.toStdString());
        QVERIFY(state);
        // The id is compared byte for byte, as the rows for case and trailing space show.
        QCOMPARE(state->is_on_turn(id.toStdString()), expected);
    }

    // Rows for invitations, deletion requests and the question of what a person already has. No
    // member of the first two is required, so an empty object or an empty array is a valid record
    // of nothing but defaults.
    void agreements_reads_data() {
        columns();
        QTest::newRow("invitation: empty object") << "Invitation" << QByteArray("{}") << "{}";
        QTest::newRow("invitation: empty array") << "Invitation" << QByteArray("[]") << "{}";
        // These five take null. The sixth member, started_by, is plain text and refuses it, as the
        // refusing table shows.
        QTest::newRow("invitation: nulls give empty or none")
            << "Invitation"
            << QByteArray(R"({"accepted":null,"house_rules":null,"started_at":null,"ends_at":null,"follows":null})")
            << "{}";
        // Noon at +02:00 becomes 10:00Z. Accepted ids and house rules keep the order in which they
        // were sent, while the members of the record are printed in declaration order. The unknown
        // key is skipped with all that is nested in it.
        QTest::newRow("invitation: every field, unknown nested key skipped")
            << "Invitation"
            << QByteArray(R"({"follows":"g0","house_rules":{"z":[1],"a":1.0},"accepted":["p2","p1"],)"
                          R"("ends_at":"2026-01-08T00:00:00Z","other":{"x":{"y":[]}},)"
                          R"("started_at":"2026-01-01T12:00:00+02:00","started_by":"p1"})")
            << R"({started_by="p1" started_at=2026-01-01T10:00:00Z ends_at=2026-01-08T00:00:00Z accepted=["p2","p1"] )"
               R"(house_rules={"z":[1],"a":1.0} follows="g0"})";
        // The array may stop after any element, since all six have a default. Here just the
        // starter and a null start time are given.
        QTest::newRow("invitation: array cut early") << "Invitation" << QByteArray(R"(["p1",null])")
                                                     << R"({started_by="p1"})";
        QTest::newRow("delete request: empty object") << "DeleteRequest" << QByteArray("{}") << "{}";
        QTest::newRow("delete request: agreed null") << "DeleteRequest" << QByteArray(R"({"agreed":null})") << "{}";
        // The largest value a u32 can hold. One more is refused below.
        QTest::newRow("delete request: top of needed")
            << "DeleteRequest" << QByteArray(R"({"needed":4294967295,"agreed":["a"],"started_by":"b"})")
            << R"({started_by="b" agreed=["a"] needed=4294967295})";
        // Gives the positions for the array form: starter, agreed ids, number needed, end time.
        QTest::newRow("delete request: array")
            << "DeleteRequest" << QByteArray(R"(["b",["a","c"],2,"2026-02-01T00:00:00Z"])")
            << R"({started_by="b" agreed=["a","c"] needed=2 ends_at=2026-02-01T00:00:00Z})";
        // The value is optional and one of two known names, and it also has a form for unknown
        // ones. The rows tell three results apart: a known name, "<other>", and none for null.
        QTest::newRow("already: account") << "Already?" << QByteArray("\"account\"") << "account";
        QTest::newRow("already: beta invite") << "Already?" << QByteArray("\"beta_invite\"") << "beta_invite";
        // An unknown name is read as "<other>" and does not fail the record. Names compare with
        // case, so "Account" is unknown.
        QTest::newRow("already: unknown text") << "Already?" << QByteArray("\"Account\"") << "<other>";
        // The leading space shows that white space is skipped before the reader decides between
        // null and a value.
        QTest::newRow("already: null") << "Already?" << QByteArray(" null") << "none";
        // The name may also be the single key of an object with null as its value. Both spellings
        // give the same result, and an unknown name is tolerated in this form too.
        QTest::newRow("already: tagged form") << "Already?" << QByteArray(R"({ "beta_invite" : null })") << "beta_invite";
        QTest::newRow("already: tagged unknown") << "Already?" << QByteArray(R"({"later":null})") << "<other>";
    }
    // The body equals that of game_state_reads. It is repeated because Qt Test takes the rows for
    // a slot from the partner of the same name.
    void agreements_reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The counterpart for input that must be refused. Each rule of the reading table has its limit
    // here, such as the number just past u32 or the element after the last one.
    void agreements_refuses_data() {
        columns();
        QTest::newRow("invitation: started by null") << "Invitation" << QByteArray(R"({"started_by":null})")
                                                     << "invalid type: null, expected a string";
        // Both lists are empty and equal, yet a known key may appear once only.
        QTest::newRow("invitation: known key twice") << "Invitation" << QByteArray(R"({"accepted":[],"accepted":[]})")
                                                     << "duplicate field `accepted`";
        QTest::newRow("invitation: house rules a list") << "Invitation" << QByteArray(R"({"house_rules":[]})")
                                                        << "invalid type: sequence, expected a map";
        QTest::newRow("invitation: accepted holds a number") << "Invitation" << QByteArray(R"({"accepted":["a",1]})")
                                                             << "invalid type: integer `1`, expected a string";
        QTest::newRow("invitation: time not RFC 3339") << "Invitation" << QByteArray(R"({"ends_at":"tomorrow"})")
                                                       << "input contains invalid characters";
        // The first six elements are valid, so what is refused is the seventh alone.
        QTest::newRow("invitation: seven elements") << "Invitation" << QByteArray(R"(["",null,null,[],{},null,1])")
                                                    << "trailing characters";
        QTest::newRow("invitation: a text") << "Invitation" << QByteArray("\"x\"")
                                            << "invalid type: string \"x\", expected struct Invitation";
        QTest::newRow("delete request: needed negative") << "DeleteRequest" << QByteArray(R"({"needed":-1})")
                                                         << "invalid value: integer `-1`, expected u32";
        QTest::newRow("delete request: needed fraction") << "DeleteRequest" << QByteArray(R"({"needed":1.5})")
                                                         << "invalid type: floating point `1.5`, expected u32";
        QTest::newRow("delete request: needed past u32") << "DeleteRequest" << QByteArray(R"({"needed":4294967296})")
                                                         << "invalid value: integer `4294967296`, expected u32";
        // Null is fine for agreed, which is a list, but not for needed, which is a plain number.
        QTest::newRow("delete request: needed null") << "DeleteRequest" << QByteArray(R"({"needed":null})")
                                                     << "invalid type: null, expected u32";
        QTest::newRow("delete request: a number") << "DeleteRequest" << QByteArray("3")
                                                  << "invalid type: integer `3`, expected struct DeleteRequest";
        // In the tagged form the value must be null. "Unit" in the message is the name for a value
        // that carries nothing.
        QTest::newRow("already: tagged with a value") << "Already?" << QByteArray(R"({"beta_invite":true})")
                                                      << "invalid type: boolean `true`, expected unit";
        QTest::newRow("already: a number") << "Already?" << QByteArray("5") << "expected value";
        // The tagged form needs exactly one key: an object without any and one with two known
        // names are both turned down.
        QTest::newRow("already: empty object") << "Already?" << QByteArray("{}") << "expected value";
        QTest::newRow("already: two keys") << "Already?" << QByteArray(R"({"account":null,"beta_invite":null})")
                                           << "expected value";
        // After the n the reader has settled on null and reports the letters that do not fit,
        // instead of trying the text as a name.
        QTest::newRow("already: not quite null") << "Already?" << QByteArray("nulx") << "expected ident";
    }
    void agreements_refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Cases for the two questions about an invitation: whether a player still has to answer it,
    // and whether it is an offer to play the finished game again. In all rows the second is true
    // only where the first is, because an offer already answered is no longer open.
    void agreement_questions_data() {
        QTest::addColumn<QByteArray>("invitation");
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("play_again");  // of the finished game "g0"
        // Player c neither made the invitation nor stands in its accepted list, so an answer is
        // awaited; b having accepted changes nothing for c. It follows g0, so it is also an offer
        // to play again.
        QTest::newRow("invited, not yet accepted") << QByteArray(R"({"started_by":"a","accepted":["b"],"follows":"g0"})")
                                                   << "c" << true << true;
        QTest::newRow("already accepted") << QByteArray(R"({"started_by":"a","accepted":["c"],"follows":"g0"})")
                                          << "c" << false << false;
        // The one who made the invitation has nothing to answer, even without being in the
        // accepted list.
        QTest::newRow("made it") << QByteArray(R"({"started_by":"c","follows":"g0"})") << "c" << false << false;
        // Still an open invitation, but it follows g9 and not g0, so it does not count as a
        // rematch of the finished game.
        QTest::newRow("follows another game") << QByteArray(R"({"started_by":"a","follows":"g9"})") << "c" << true << false;
        QTest::newRow("follows no game") << QByteArray(R"({"started_by":"a"})") << "c" << true << false;
        // "C" is not "c" and "c " is not "c", so the player counts as neither the starter nor one
        // who accepted and is still asked.
        QTest::newRow("ids compare exactly") << QByteArray(R"({"started_by":"C","accepted":["c "]})") << "c" << true << false;
    }
    void agreement_questions() {
        QFETCH(QByteArray, invitation);
        QFETCH(QString, me);
        QFETCH(bool, asked);
        QFETCH(bool, play_again);
        const auto i = json::read<types::Invitation>(invitation.toStdString());
        QVERIFY(i);
        QCOMPARE(types::awaits_answer_from(*i, me.toStdString()), asked);
        // The finished game is fixed as g0, so a row decides the result through its "follows"
        // member.
        QCOMPARE(types::is_play_again(*i, "g0", me.toStdString()), play_again);
    }

    // Three agreements are needed and two are there. Player b is among them and is not asked
    // again; c is not and is asked. Starter a is left untested.
    void deletion_question() {
        const auto d = *json::read<types::DeleteRequest>(R"({"started_by":"a","agreed":["a","b"],"needed":3})");
        QVERIFY(!types::awaits_agreement_from(d, "b"));
        QVERIFY(types::awaits_agreement_from(d, "c"));
    }

    // The replacement name comes from the caller and is used just for players marked as deleted.
    // The function returns a new list, so the record can be shown again with another replacement
    // text.
    void replay_deleted_names() {
        const auto replay = *json::read<types::Replay>(
            R"({"players":[{"id":"a","name":"Ann","deleted":true},{"id":"b","name":"Bo"}],"steps":[{"number":1}]})");
        const auto players = types::with_deleted_name(replay.players, "Deleted Player");
        // The order of the players is kept: index 0 is still Ann's entry with the name replaced,
        // and Bo at index 1 has no deleted mark and keeps his name.
        QCOMPARE(QString::fromStdString(players[0].name), "Deleted Player");
        QCOMPARE(QString::fromStdString(players[1].name), "Bo");
        QCOMPARE(QString::fromStdString(replay.players[0].name), "Ann");  // the replay keeps its own
    }

    // Rows for replays, daily puzzles, running totals and refusals. Replays and refusals have
    // defaults for all members, while daily puzzles and totals have required ones.
    void results_reads_data() {
        columns();
        QTest::newRow("replay: empty object") << "Replay" << QByteArray("{}") << "{}";
        QTest::newRow("replay: only unknown keys") << "Replay" << QByteArray(R"({"moves":[1,2],"game":{}})") << "{}";
        QTest::newRow("replay: null lists") << "Replay" << QByteArray(R"({"players":null,"steps":null})") << "{}";
        // The outer array is the replay, the next one its list of players. The steps come second
        // and may be missing.
        QTest::newRow("replay: players only, array form")
            << "Replay" << QByteArray(R"([[{"id":"a","name":"A","deleted":true}]])")
            << R"({players=[{id="a" name="A" deleted=true}]})";
        // Step 2 is listed before step 1 and stays there: the reader keeps the order sent and does
        // not sort by number. The player is given in array form, id then name.
        QTest::newRow("replay: steps in order")
            << "Replay" << QByteArray(R"({"steps":[{"number":2},{"number":1}],"players":[["b","B"]]})")
            << R"({players=[{id="b" name="B"}] steps=[{number=2},{number=1}]})";
        QTest::newRow("replay: answer without a record") << "Envelope<Replay>" << QByteArray(R"({"success":true,"data":null})")
                                                         << "{success=true}";
        QTest::newRow("daily: without game") << "Daily" << QByteArray(R"({"game_type":"sudoku","day":"2026-01-02"})")
                                             << R"({game_type="sudoku" day="2026-01-02"})";
        QTest::newRow("daily: game null") << "Daily" << QByteArray(R"({"game_type":"s","day":"d","game_id":null})")
                                          << R"({game_type="s" day="d"})";
        // The game id is the last element and optional, so two elements are enough. Null, an
        // absent key and a short array all give the same record.
        QTest::newRow("daily: array of two") << "Daily" << QByteArray(R"(["s","d"])") << R"({game_type="s" day="d"})";
        QTest::newRow("daily: array of three") << "Daily" << QByteArray(R"(["s","d","g"])")
                                               << R"({game_type="s" day="d" game_id="g"})";
        // An average of 3 is accepted for a floating point member and printed as 3.0. The reverse
        // does not hold: a fraction is refused where an integer is wanted.
        QTest::newRow("total: without board and options")
            << "RunningTotal" << QByteArray(R"({"game_type":"k","total":-5,"games":2,"average":3})")
            << R"({game_type="k" total=-5 games=2 average=3.0})";
        // Total and games are sent as 0 and therefore not printed, though both must be present.
        // Null options read as an empty map.
        QTest::newRow("total: options null, order kept otherwise")
            << "RunningTotal"
            << QByteArray(R"({"options":null,"game_type":"k","total":0,"games":0,"average":0.5,"has_board":true})")
            << R"({game_type="k" average=0.5 has_board=true})";
        // Gives the positions: game type, options, total, games, average, board. Total is the
        // largest i64 and games the largest u32, so neither may be narrowed on the way.
        QTest::newRow("total: array of six")
            << "RunningTotal" << QByteArray(R"(["k",{"z":1,"a":2},9223372036854775807,4294967295,2.5,true])")
            << R"({game_type="k" options={"z":1,"a":2} total=9223372036854775807 games=4294967295 average=2.5 has_board=true})";
        // The board flag is the last element and has a default, which makes five the shortest
        // length accepted.
        QTest::newRow("total: array of five") << "RunningTotal" << QByteArray(R"(["k",{},1,1,1])")
                                              << R"({game_type="k" total=1 games=1 average=1.0})";
        QTest::newRow("refusal: empty object") << "Refusal" << QByteArray("{}") << "{}";
        QTest::newRow("refusal: empty array") << "Refusal" << QByteArray("[]") << "{}";
        QTest::newRow("refusal: array of one text") << "Refusal" << QByteArray(R"(["too_low"])") << R"({code="too_low"})";
        // The data is kept raw because its shape differs between refusals. The nested lists, the
        // order of the keys and the 1.0 must come out as they went in.
        QTest::newRow("refusal: data kept as sent, unknown list skipped")
            << "Refusal"
            << QByteArray(R"({"other":[1,[2]],"code":"x.first_play_too_low","error":"Too low",)"
                          R"("data":{"sets":[[0,1],[4]],"opening":30,"f":1.0}})")
            << R"({code="x.first_play_too_low" error="Too low" data={"sets":[[0,1],[4]],"opening":30,"f":1.0}})";
        QTest::newRow("refusal: data null") << "Refusal" << QByteArray(R"({"data":null})") << "{}";
        // The deepest nesting that is accepted: one object and 126 arrays make 127 levels. One
        // level more is refused in the other table, so the two rows together pin the limit.
        QTest::newRow("refusal: 127 levels deep") << "Refusal" << deep_data(127) << "{data=" + QString(126, '[') + QString(126, ']') + "}";
        // Space, carriage return, newline and tab may follow the value. Anything else after it is
        // an error.
        QTest::newRow("refusal: trailing white space") << "Refusal" << QByteArray("{} \r\n\t") << "{}";
    }
    void results_reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The refusing counterpart, which also covers whole bodies that are no usable JSON: an empty
    // one, one with a second value and one nested too deeply.
    void results_refuses_data() {
        columns();
        QTest::newRow("replay: steps an object") << "Replay" << QByteArray(R"({"steps":{}})")
                                                 << "invalid type: map, expected a sequence";
        QTest::newRow("replay: bad player") << "Replay" << QByteArray(R"({"players":[{"id":"a"}]})")
                                            << "missing field `name`";
        // A replay has two members, so the third element is one too many.
        QTest::newRow("replay: three elements") << "Replay" << QByteArray("[[],[],[]]") << "trailing characters";
        QTest::newRow("daily: only game type") << "Daily" << QByteArray(R"({"game_type":"s"})") << "missing field `day`";
        QTest::newRow("daily: neither") << "Daily" << QByteArray(R"({"day":"d"})") << "missing field `game_type`";
        QTest::newRow("daily: array of one") << "Daily" << QByteArray(R"(["s"])")
                                             << "invalid length 1, expected struct Daily with 3 elements";
        QTest::newRow("daily: day null") << "Daily" << QByteArray(R"({"game_type":"s","day":null})")
                                         << "invalid type: null, expected a string";
        // Total and games are both absent. The message names total, which is declared first.
        QTest::newRow("total: no total and no games") << "RunningTotal" << QByteArray(R"({"game_type":"k","average":1})")
                                                      << "missing field `total`";
        QTest::newRow("total: games negative")
            << "RunningTotal" << QByteArray(R"({"game_type":"k","total":1,"games":-1,"average":1})")
            << "invalid value: integer `-1`, expected u32";
        QTest::newRow("total: options a list")
            << "RunningTotal" << QByteArray(R"({"game_type":"k","options":[],"total":1,"games":1,"average":1})")
            << "invalid type: sequence, expected a map";
        QTest::newRow("total: average a text")
            << "RunningTotal" << QByteArray(R"({"game_type":"k","total":1,"games":1,"average":"1"})")
            << "invalid type: string \"1\", expected f64";
        // One element gives "length 2", because the options at index 1 fall back to an empty map
        // and the first required gap is total at index 2. The array of two stops at the same
        // place.
        QTest::newRow("total: array of one") << "RunningTotal" << QByteArray(R"(["k"])")
                                             << "invalid length 2, expected struct RunningTotal with 6 elements";
        QTest::newRow("total: array of two") << "RunningTotal" << QByteArray(R"(["k",{}])")
                                             << "invalid length 2, expected struct RunningTotal with 6 elements";
        // With four elements the gap is the average at index 4. The board flag behind it has a
        // default and would not be missed.
        QTest::newRow("total: array of four") << "RunningTotal" << QByteArray(R"(["k",{},1,1])")
                                              << "invalid length 4, expected struct RunningTotal with 6 elements";
        QTest::newRow("refusal: code twice") << "Refusal" << QByteArray(R"({"code":"a","code":"a"})")
                                             << "duplicate field `code`";
        QTest::newRow("refusal: code null") << "Refusal" << QByteArray(R"({"code":null})")
                                            << "invalid type: null, expected a string";
        QTest::newRow("refusal: error an object") << "Refusal" << QByteArray(R"({"error":{}})")
                                                  << "invalid type: map, expected a string";
        QTest::newRow("refusal: four elements") << "Refusal" << QByteArray(R"(["a","b",null,1])") << "trailing characters";
        QTest::newRow("refusal: a text") << "Refusal" << QByteArray("\"no\"")
                                         << "invalid type: string \"no\", expected struct Refusal";
        // An empty body is an error of its own and not the same as an empty object, which is a
        // valid refusal.
        QTest::newRow("refusal: empty body") << "Refusal" << QByteArray("") << "EOF while parsing a value";
        // One text holds one value. The space between the two is allowed, the second brace is not.
        QTest::newRow("refusal: second value") << "Refusal" << QByteArray("{} {}") << "trailing characters";
        // One object and 127 arrays. The limit keeps deeply nested input from using up the stack.
        QTest::newRow("refusal: 128 levels deep") << "Refusal" << deep_data(128) << "recursion limit exceeded";
    }
    void results_refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    void refusal_position() {
        auto r = json::read<types::Refusal>("{\n \"code\": 1}");
        QVERIFY(!r);
        QCOMPARE(QString::fromStdString(r.error().text()), "invalid type: integer `1`, expected a string at line 2 column 10");
    }

    // The bodies are written here while the table is built, so the slot has nothing left to do but
    // compare. The expected texts pin the exact bytes, including member order and the absence of
    // white space.
    void bodies_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        const Json move = parse(R"({"type":"place","z":[1,2.0],"a":null})");
        const Json untyped = parse(R"({"from":1,"to":2})");
        const Json numbered = parse(R"({"type":3})");
        // A default-built Json is null and is written as null in the body of the row that uses it.
        static const Json null_move;
        QTest::newRow("game request") << body(types::GameRequest{"g-1"}) << R"({"game_id":"g-1"})";
        QTest::newRow("game request, empty id") << body(types::GameRequest{""}) << R"({"game_id":""})";
        // The quote and the backslash get a backslash, the newline its short form, and the control
        // character with value 1, which has no short form, the four-digit one.
        QTest::newRow("game request, escapes") << body(types::GameRequest{"a\"b\\c\n\x01"})
                                               << "{\"game_id\":\"a\\\"b\\\\c\\n\\u0001\"}";
        static const Json typed = move;
        // The type is copied to move_type but also stays in the move, so the data goes out exactly
        // as it was given, with 2.0 still a fraction.
        QTest::newRow("check: type from the move, members in order")
            << body(types::CheckRequest::for_move(typed))
            << R"({"move_type":"place","data":{"type":"place","z":[1,2.0],"a":null}})";
        static const Json plain = untyped;
        // A move without a type is still sent. The member move_type is then empty text and is not
        // left out.
        QTest::newRow("check: move without type") << body(types::CheckRequest::for_move(plain))
                                                  << R"({"move_type":"","data":{"from":1,"to":2}})";
        static const Json number_type = numbered;
        // A type that is not text is treated like a missing one: the 3 stays in the data, but it
        // is not turned into "3" for move_type.
        QTest::newRow("check: type a number") << body(types::CheckRequest::for_move(number_type))
                                              << R"({"move_type":"","data":{"type":3}})";
        // When the caller fills the request, the given move type stands as it is, here together
        // with a move that is null.
        QTest::newRow("check: filled by the caller") << body(types::CheckRequest{"draw", null_move})
                                                     << R"({"move_type":"draw","data":null})";
        // A request without content still sends an empty object and not an empty text.
        QTest::newRow("no body") << body(types::NoBody{}) << "{}";
    }
    void bodies() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // Rows for start options and the follows inside them. Raw members such as default, value and
    // when take any JSON value, so their number forms and key order must be kept.
    void start_options_reads_data() {
        columns();
        QTest::newRow("only the required keys")
            << "StartOption" << QByteArray(R"({"key":"size","label":"Size","type":"number"})")
            << R"({key="size" label="Size" type="number"})";
        // Null bounds mean no bound, and a null default is the same as none. Both lists become
        // empty.
        QTest::newRow("null lists and bounds")
            << "StartOption"
            << QByteArray(R"({"key":"k","label":"L","type":"t","choices":null,"follows":null,"min":null,"max":null,"default":null})")
            << R"({key="k" label="L" type="t"})";
        // The bounds are the ends of i64. A choice is given once as an object and once as an
        // array, and its values 1 and 2.0 keep their own number forms. "Type" differs in case from
        // the known key and is skipped, so it does not count as a second type.
        QTest::newRow("every field")
            << "StartOption"
            << QByteArray(R"({"house_rule":true,"follows":[{"option":"mode","when":"fast","default":{"b":1,"a":2}}],)"
                          R"("max":9223372036854775807,"min":-9223372036854775808,"choices":[{"value":1,"label":"One"},[2.0,"Two"]],)"
                          R"("default":1,"type":"choice","Type":"skipped","description":"How many","label":"Count","key":"n"})")
            << R"({key="n" label="Count" description="How many" type="choice" default=1 )"
               R"(choices=[{value=1 label="One"},{value=2.0 label="Two"}] min=-9223372036854775808 )"
               R"(max=9223372036854775807 follows=[{option="mode" when="fast" default={"b":1,"a":2}}] house_rule=true})";
        // Type is the fourth element and the last required one, so this is the shortest array that
        // is accepted. The empty description before it has to be given to reach that place.
        QTest::newRow("array of four") << "StartOption" << QByteArray(R"(["rule","Rule","","toggle"])")
                                       << R"({key="rule" label="Rule" type="toggle"})";
        QTest::newRow("array of ten")
            << "StartOption" << QByteArray(R"(["k","L","d","number",3,[],1,5,[],false])")
            << R"({key="k" label="L" description="d" type="number" default=3 min=1 max=5})";
        // The type is kept as text and not checked against the known kinds. An option of an
        // unknown kind is thus readable, and it is left to functions such as effective_value to
        // deal with it.
        QTest::newRow("unknown type is read") << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"slider"})")
                                              << R"({key="k" label="L" type="slider"})";
        // Both values must be present but may be null, and null is meant as a value: follows_data
        // has a follow that matches it.
        QTest::newRow("follow: null values") << "StartFollow" << QByteArray(R"({"option":"o","when":null,"default":null})")
                                             << R"({option="o"})";
        QTest::newRow("follow: array") << "StartFollow" << QByteArray(R"(["o",true,[1]])")
                                       << R"({option="o" when=true default=[1]})";
    }
    void start_options_reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The refusing counterpart. Most inputs hold the three required members and one more that is
    // wrong.
    void start_options_refuses_data() {
        columns();
        QTest::newRow("no label and no type") << "StartOption" << QByteArray(R"({"key":"k"})") << "missing field `label`";
        QTest::newRow("no type") << "StartOption" << QByteArray(R"({"key":"k","label":"L"})") << "missing field `type`";
        QTest::newRow("type twice") << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"t","type":"t"})")
                                    << "duplicate field `type`";
        QTest::newRow("description null") << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"t","description":null})")
                                          << "invalid type: null, expected a string";
        QTest::newRow("house rule null") << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"t","house_rule":null})")
                                         << "invalid type: null, expected a boolean";
        // Bounds are integers, so a fraction is refused here and not rounded.
        QTest::newRow("min with a fraction") << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"t","min":1.5})")
                                             << "invalid type: floating point `1.5`, expected i64";
        QTest::newRow("choice without label")
            << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"t","choices":[{"value":1}]})")
            << "missing field `label`";
        QTest::newRow("choices an object") << "StartOption" << QByteArray(R"({"key":"k","label":"L","type":"t","choices":{}})")
                                           << "invalid type: map, expected a sequence";
        // The type at index 3 is missing. The array of two below gives the same number, because
        // the description at index 2 has a default, while an array of one already lacks the label
        // at index 1.
        QTest::newRow("array of three") << "StartOption" << QByteArray(R"(["k","L",""])")
                                        << "invalid length 3, expected struct StartOption with 10 elements";
        QTest::newRow("array of two") << "StartOption" << QByteArray(R"(["k","L"])")
                                      << "invalid length 3, expected struct StartOption with 10 elements";
        QTest::newRow("array of one") << "StartOption" << QByteArray(R"(["k"])")
                                      << "invalid length 1, expected struct StartOption with 10 elements";
        QTest::newRow("array of eleven") << "StartOption" << QByteArray(R"(["k","L","d","number",3,[],1,5,[],false,0])")
                                         << "trailing characters";
        // An absent default is an error, though a null one was accepted in the reading table.
        QTest::newRow("follow: no default") << "StartFollow" << QByteArray(R"({"option":"o","when":1})")
                                            << "missing field `default`";
        QTest::newRow("follow: option null") << "StartFollow" << QByteArray(R"({"option":null,"when":1,"default":1})")
                                             << "invalid type: null, expected a string";
        QTest::newRow("follow: array of two") << "StartFollow" << QByteArray(R"(["o",1])")
                                              << "invalid length 2, expected struct StartFollow with 3 elements";
    }
    void start_options_refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Cases for the value that applies to an option: the stored one if it fits the option's kind,
    // otherwise the default. A stored value that does not fit is replaced and never adjusted to
    // the nearest valid one.
    void effective_value_data() {
        QTest::addColumn<QByteArray>("option");
        QTest::addColumn<QByteArray>("stored");  // empty: nothing stored
        QTest::addColumn<QString>("expected");
        const QByteArray number = R"({"key":"n","label":"N","type":"number","default":5,"min":2,"max":8})";
        const QByteArray unbounded = R"({"key":"n","label":"N","type":"number","default":5})";
        const QByteArray toggle = R"({"key":"t","label":"T","type":"toggle","default":false})";
        const QByteArray choice = R"({"key":"c","label":"C","type":"choice","default":"a",)"
                                  R"("choices":[{"value":"a","label":"A"},{"value":1,"label":"One"},{"value":{"x":1,"y":2},"label":"O"}]})";
        // Both bounds belong to the range: 2 and 8 are kept, while 1 and 9 give the default 5 and
        // not the bound they passed.
        QTest::newRow("number at its low bound") << number << QByteArray("2") << "2";
        QTest::newRow("number at its high bound") << number << QByteArray("8") << "8";
        QTest::newRow("number above") << number << QByteArray("9") << "5";
        QTest::newRow("number below") << number << QByteArray("1") << "5";
        // 3.0 lies between 2 and 8 but is written as a fraction, so it does not count as a number
        // for this option.
        QTest::newRow("number written as a fraction") << number << QByteArray("3.0") << "5";
        QTest::newRow("number as a text") << number << QByteArray("\"4\"") << "5";
        QTest::newRow("nothing stored") << number << QByteArray() << "5";
        QTest::newRow("unbounded: lowest i64") << unbounded << QByteArray("-9223372036854775808") << "-9223372036854775808";
        // Even without bounds the value must fit an i64. This one is a single step above its
        // largest value and gives the default.
        QTest::newRow("unbounded: past i64") << unbounded << QByteArray("9223372036854775808") << "5";
        QTest::newRow("toggle: a boolean") << toggle << QByteArray("true") << "true";
        // The text "true" is not a boolean and is not converted.
        QTest::newRow("toggle: a text") << toggle << QByteArray("\"true\"") << "false";
        QTest::newRow("choice: one of the values") << choice << QByteArray("1") << "1";
        // Choices are compared with the number form included, so 1.0 does not find the choice 1.
        QTest::newRow("choice: 1.0 is not 1") << choice << QByteArray("1.0") << "\"a\"";
        // Two objects are equal whatever the order of their members. The result is the stored
        // object with y first, not the choice's own with x first.
        QTest::newRow("choice: objects in any member order") << choice << QByteArray(R"({"y":2,"x":1})") << R"({"y":2,"x":1})";
        QTest::newRow("choice: no such value") << choice << QByteArray("\"b\"") << "\"a\"";
        QTest::newRow("unknown kind keeps its default")
            << QByteArray(R"({"key":"s","label":"S","type":"slider","default":[1]})") << QByteArray("[1]") << "[1]";
        // The default is used just when the stored value does not fit, so a toggle without one
        // still takes a stored true.
        QTest::newRow("toggle without a default")
            << QByteArray(R"({"key":"s","label":"S","type":"toggle"})") << QByteArray("true") << "true";
    }
    // Checks both ways to call effective_value: with the object of all chosen values, where the
    // option's key is looked up, and with a pointer to the one value. Both must give the same
    // result.
    void effective_value() {
        QFETCH(QByteArray, option);
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        // The leading :: reaches the helper at file level, because the fetched variable of the
        // same name hides it here.
        const auto o = ::option(option);
        Json chosen = Json::object();
        // When nothing is stored the key is left out altogether. Storing null instead would test
        // another case, a value that does not fit.
        if (!stored.isEmpty()) chosen[o.key] = parse(stored);
        QCOMPARE(QString::fromStdString(types::effective_value(o, chosen).dump()), expected);
        const Json value = stored.isEmpty() ? Json() : parse(stored);
        // For the pointer form, a null pointer says that nothing is stored. The value is kept in a
        // named variable so that the pointer stays valid during the call.
        QCOMPARE(QString::fromStdString(types::effective_value(o, stored.isEmpty() ? nullptr : &value).dump()), expected);
    }

    // Cases for the value that switches an option away from its default. Toggles and choices can
    // have one, numbers do not.
    void changed_value_data() {
        QTest::addColumn<QByteArray>("option");
        QTest::addColumn<QString>("expected");  // "none" when the option has no changed value
        QTest::newRow("toggle on by default") << QByteArray(R"({"key":"t","label":"T","type":"toggle","default":true})") << "false";
        QTest::newRow("toggle off by default") << QByteArray(R"({"key":"t","label":"T","type":"toggle","default":false})") << "true";
        // A default that is not a boolean counts as off, so the changed value is true.
        QTest::newRow("toggle with a text default") << QByteArray(R"({"key":"t","label":"T","type":"toggle","default":"x"})") << "true";
        // The first choice equals the default and is passed over. The second is taken, because 1.0
        // differs from 1.
        QTest::newRow("choice: first differs from default")
            << QByteArray(R"({"key":"c","label":"C","type":"choice","default":1,"choices":[{"value":1,"label":"A"},{"value":1.0,"label":"B"}]})")
            << "1.0";
        // With the default as its sole choice the option cannot be changed, so the result is empty
        // and not the default again.
        QTest::newRow("choice: only the default")
            << QByteArray(R"({"key":"c","label":"C","type":"choice","default":1,"choices":[{"value":1,"label":"A"}]})") << "none";
        QTest::newRow("number has none") << QByteArray(R"({"key":"n","label":"N","type":"number","default":1})") << "none";
    }
    void changed_value() {
        QFETCH(QByteArray, option);
        QFETCH(QString, expected);
        const auto v = types::changed_value(::option(option));
        QCOMPARE(v ? QString::fromStdString(v->dump()) : QStringLiteral("none"), expected);
    }

    // Four options, of which a, c and d are house rules and b is not. The two list functions split
    // them into three and one without overlap, and the order of the options is kept, so index 1 of
    // the rules is c.
    void option_lists() {
        const auto options = *json::read<std::vector<types::StartOption>>(
            R"([{"key":"a","label":"A","type":"toggle","house_rule":true},{"key":"b","label":"B","type":"number"},)"
            R"({"key":"c","label":"C","type":"choice","house_rule":true,"choices":[{"value":2,"label":"Two"}],"default":1},)"
            R"({"key":"d","label":"D","type":"number","house_rule":true,"default":4}])");
        const auto rules = types::house_rules(options);
        QCOMPARE(rules.size(), 3u);
        QCOMPARE(QString::fromStdString(rules[1].key), "c");
        QCOMPARE(QString::fromStdString(rules[1].choices[0].label), "Two");  // a deep copy
        QCOMPARE(types::start_options(options).size(), 1u);
        // Option a is a toggle and a house rule, so it gets a control; b is no house rule and gets
        // none.
        QVERIFY(types::has_house_rule_control(options[0]));
        QVERIFY(!types::has_house_rule_control(options[1]));
        // switched on: the changed value, or the effective one for an option without
        const Json chosen = parse(R"({"d":6})");
        // Option c has the default 1 and one choice with the value 2, so switching it on gives 2.
        // Nothing is stored for it in chosen.
        QCOMPARE(QString::fromStdString(types::switched_value(options[2], chosen).dump()), "2");
        // A number has no changed value, so d falls back to its effective one, which is the stored
        // 6 and not the default 4.
        QCOMPARE(QString::fromStdString(types::switched_value(options[3], chosen).dump()), "6");
    }

    // Cases for follow_resets, which compares two sets of chosen values and lists the options to
    // be reset because an option they follow has changed. The new value is the default of the
    // first follow that matches the chosen values, or the option's own default if none does.
    void follows_data() {
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QString>("expected");
        // The members are in another order but have the same values, so there is no change and the
        // list is empty.
        QTest::newRow("nothing changed") << QByteArray(R"({"mode":"fast","n":1})") << QByteArray(R"({"n":1,"mode":"fast"})") << "";
        // Size has a follow for "fast" and becomes 10. Time also follows mode, but just for "x",
        // so it is reset to its own default of 60.
        QTest::newRow("changed to a value a follow names")
            << QByteArray(R"({"mode":"slow"})") << QByteArray(R"({"mode":"fast"})") << "size=10 time=60";
        QTest::newRow("changed to another value: own default")
            << QByteArray(R"({"mode":"fast"})") << QByteArray(R"({"mode":"slow"})") << "size=8 time=60";
        // A key that was absent and is now set counts as changed, with the same result as a switch
        // from another value.
        QTest::newRow("newly set") << QByteArray(R"({})") << QByteArray(R"({"mode":"fast"})") << "size=10 time=60";
        // Removing a key is a change too. The follow that waits for null does not match an absent
        // value, so size gets its own 8 and not 3.
        QTest::newRow("removed: no follow matches")
            << QByteArray(R"({"mode":"fast"})") << QByteArray(R"({})") << "size=8 time=60";
        // Here mode is present with the value null. That matches the follow for null, and size
        // becomes 3.
        QTest::newRow("null is a value, not absence")
            << QByteArray(R"({"mode":"fast"})") << QByteArray(R"({"mode":null})") << "size=3 time=60";
        // The comparison includes the number form, both for finding the change and for the follow
        // on 1.0, which gives 30. Size does not follow n and is not listed.
        QTest::newRow("1 to 1.0 is a change") << QByteArray(R"({"n":1})") << QByteArray(R"({"n":1.0})") << "time=30";
        // Mode is what changed, and that is enough to reset time. The follows are then tried in
        // order against all chosen values: n is still 2, so the first one gives 45 although n
        // itself did not change.
        QTest::newRow("the first matching follow wins")
            << QByteArray(R"({"n":2,"mode":"slow"})") << QByteArray(R"({"n":2,"mode":"fast"})") << "size=10 time=45";
    }
    void follows() {
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, chosen);
        QFETCH(QString, expected);
        // Size follows mode alone; time follows both n and mode. The option "other" follows
        // nothing, so it must not turn up in any result.
        const auto options = *json::read<std::vector<types::StartOption>>(
            R"([{"key":"size","label":"S","type":"number","default":8,)"
            R"("follows":[{"option":"mode","when":"fast","default":10},{"option":"mode","when":null,"default":3}]},)"
            R"({"key":"other","label":"O","type":"toggle","default":false},)"
            R"({"key":"time","label":"T","type":"number","default":60,)"
            R"("follows":[{"option":"n","when":2,"default":45},{"option":"n","when":1.0,"default":30},{"option":"mode","when":"x","default":1}]}])");
        QStringList got;
        // The resets are joined in the order they arrive, which is the order of the options: size
        // before time. A change in that order would break the rows.
        for (const auto& r : types::follow_resets(options, parse(earlier), parse(chosen)))
            got << QString::fromStdString(std::string(r.key) + "=" + r.value.dump());
        QCOMPARE(got.join(' '), expected);
    }

    // Rows for waiting seats, the open answer and release changes. A seat has no required member,
    // an open answer needs its id, and a change needs both kind and text.
    void seats_and_answers_reads_data() {
        columns();
        QTest::newRow("seat: empty object") << "WaitingSeat" << QByteArray("{}") << "{}";
        QTest::newRow("seat: empty array") << "WaitingSeat" << QByteArray("[]") << "{}";
        QTest::newRow("seat: computer null") << "WaitingSeat" << QByteArray(R"({"computer":null})") << "{}";
        // An empty object is a value and is printed, while null in the row above means no
        // computer. The two must stay apart.
        QTest::newRow("seat: computer an empty object") << "WaitingSeat" << QByteArray(R"({"computer":{}})") << "{computer={}}";
        // The computer member is raw JSON, so a plain text is as good as an object.
        QTest::newRow("seat: computer a text") << "WaitingSeat" << QByteArray(R"({"computer":"easy"})")
                                               << R"({computer="easy"})";
        // "Open" is another key than "open" and is skipped, so it does not count as a duplicate.
        QTest::newRow("seat: top seat, case-different key skipped")
            << "WaitingSeat" << QByteArray(R"({"seat":4294967295,"Open":true,"open":true,"name":"N","player_id":"p"})")
            << R"({seat=4294967295 player_id="p" name="N" open=true})";
        QTest::newRow("seat: array of two") << "WaitingSeat" << QByteArray(R"([2,"p7"])") << R"({seat=2 player_id="p7"})";
        // Gives the positions: seat, player id, name, open, computer. Open is false here and so
        // not printed.
        QTest::newRow("seat: array of five")
            << "WaitingSeat" << QByteArray(R"([1,"p","N",false,{"strength":"hard","b":1}])")
            << R"({seat=1 player_id="p" name="N" computer={"strength":"hard","b":1}})";
        QTest::newRow("open answer: only the id") << "OpenAnswer" << QByteArray(R"({"id":"a1"})") << R"({id="a1"})";
        // Both games are optional, and null means that there is none.
        QTest::newRow("open answer: nulls") << "OpenAnswer" << QByteArray(R"({"id":"a1","waiting":null,"game":null})")
                                            << R"({id="a1"})";
        // Shows the two nested records side by side. The waiting game carries two times and a list
        // of seats, the other one here just its id and game type.
        QTest::newRow("open answer: both games")
            << "OpenAnswer"
            << QByteArray(R"({"game":{"id":"g","game_type":"go"},"id":"a","waiting":{"id":"w","game_type":"go",)"
                          R"("waiting_since":"2026-01-01T00:00:00Z","runs_out_at":"2026-01-02T00:00:00Z","players":[{"seat":1}]}})")
            << R"({id="a" waiting={id="w" game_type="go" waiting_since=2026-01-01T00:00:00Z )"
               R"(runs_out_at=2026-01-02T00:00:00Z players=[{seat=1}]} game={id="g" game_type="go"}})";
        QTest::newRow("open answer: array of one") << "OpenAnswer" << QByteArray(R"(["a"])") << R"({id="a"})";
        QTest::newRow("open answer: array of three")
            << "OpenAnswer" << QByteArray(R"(["a",null,["g","go"]])") << R"({id="a" game={id="g" game_type="go"}})";
        // A missing data member gives the same result as the null one in the game state table.
        QTest::newRow("open answer: no record") << "Envelope<OpenAnswer>" << QByteArray(R"({"success":true})")
                                                << "{success=true}";
        QTest::newRow("change") << "Change" << QByteArray(R"({"text":"Faster boards","kind":"look"})")
                                << R"({kind="look" text="Faster boards"})";
        // The first change is an array of kind and text, the second an object. Both members must
        // be present but may be empty, and the kind is free text, so a new one needs no change in
        // the reader.
        QTest::newRow("change: any kind, even empty") << "Changes" << QByteArray(R"([["","x"],{"kind":"oddity","text":""}])")
                                                      << R"([{text="x"},{kind="oddity"}])";
    }
    void seats_and_answers_reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The refusing counterpart. Its slot is the last one of the class and is paired with this
    // table by name.
    void seats_and_answers_refuses_data() {
        columns();
        QTest::newRow("seat: negative") << "WaitingSeat" << QByteArray(R"({"seat":-1})")
                                        << "invalid value: integer `-1`, expected u32";
        // A seat must be written as an integer; 2.0 is refused although its value is whole.
        QTest::newRow("seat: a fraction") << "WaitingSeat" << QByteArray(R"({"seat":2.0})")
                                          << "invalid type: floating point `2.0`, expected u32";
        QTest::newRow("seat: past u32") << "WaitingSeat" << QByteArray(R"({"seat":4294967296})")
                                        << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("seat: name null") << "WaitingSeat" << QByteArray(R"({"name":null})")
                                         << "invalid type: null, expected a string";
        QTest::newRow("seat: open twice") << "WaitingSeat" << QByteArray(R"({"open":true,"open":true})")
                                          << "duplicate field `open`";
        QTest::newRow("seat: six elements") << "WaitingSeat" << QByteArray(R"([1,"p","N",false,null,1])")
                                            << "trailing characters";
        QTest::newRow("open answer: no id") << "OpenAnswer" << QByteArray(R"({"game":{"id":"g","game_type":"go"}})")
                                            << "missing field `id`";
        QTest::newRow("open answer: id null") << "OpenAnswer" << QByteArray(R"({"id":null})")
                                              << "invalid type: null, expected a string";
        // An empty array was enough for a seat, but here the id at index 0 is required.
        QTest::newRow("open answer: empty array") << "OpenAnswer" << QByteArray("[]")
                                                  << "invalid length 0, expected struct OpenAnswer with 3 elements";
        // The first four elements would be fine by value; it is the fourth place that does not
        // exist.
        QTest::newRow("open answer: four elements") << "OpenAnswer" << QByteArray(R"(["a",null,null,null])")
                                                    << "trailing characters";
        // An error in a nested record fails the whole answer, though the game itself is optional.
        QTest::newRow("open answer: bad game") << "OpenAnswer" << QByteArray(R"({"id":"a","game":{"id":"g"}})")
                                               << "missing field `game_type`";
        // Both keys are missing and kind is named, as it is declared first.
        QTest::newRow("change: neither key") << "Change" << QByteArray("{}") << "missing field `kind`";
        QTest::newRow("change: no text") << "Change" << QByteArray(R"({"kind":"new"})") << "missing field `text`";
        QTest::newRow("change: text twice") << "Change" << QByteArray(R"({"kind":"new","text":"a","text":"a"})")
                                            << "duplicate field `text`";
        QTest::newRow("change: array of one") << "Change" << QByteArray(R"(["new"])")
                                              << "invalid length 1, expected struct Change with 2 elements";
        QTest::newRow("change: kind null") << "Change" << QByteArray(R"({"kind":null,"text":"a"})")
                                           << "invalid type: null, expected a string";
    }
    // Cases for the reader of release notes, which is plain text and not JSON. A line with "## "
    // opens a release and the "- [kind] text" lines below it are its changes; lines of another
    // form are skipped, so no input here is an error.
    void release_notes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");  // version|date|kind:text,... per release
        // Releases keep the order of the text and are not sorted. The blank line between them has
        // no meaning, since the next heading is what ends a release.
        QTest::newRow("two releases, newest first")
            << QByteArray("## 0.40.0 (2026-12-21)\n- [new] Chess clocks\n- [fix] Dice roll twice\n\n"
                          "## 0.39.0 (2026-11-02)\n- [house-rule] Stacking\n")
            << "0.40.0|2026-12-21|new:Chess clocks,fix:Dice roll twice 0.39.0|2026-11-02|house-rule:Stacking";
        // Spaces, tabs and carriage returns at the end of a line are removed first. Otherwise the
        // heading would not end in its bracket and the date would keep it.
        QTest::newRow("trailing white space and carriage returns")
            << QByteArray("## 1.0 (2026-01-01)  \r\n- [look] Darker board \t\r\n") << "1.0|2026-01-01|look:Darker board";
        // Without " (" the rest of the heading is the version, space included, and the date stays
        // empty. The last line needs no newline.
        QTest::newRow("no date") << QByteArray("## 2.0 beta\n- [new] x") << "2.0 beta||new:x";
        // All four brackets at the end are removed, not just the one that closes the date.
        QTest::newRow("every closing bracket at the end goes")
            << QByteArray("## 2.0 (soon))))\n") << "2.0|soon|";
        // The version ends at the first " (", which leaves "a) (b)" for the date; just the bracket
        // at its very end is removed.
        QTest::newRow("the first \" (\" splits") << QByteArray("## 2.0 (a) (b)\n") << "2.0|a) (b|";
        // The text may itself contain "] ", so the split has to be at the first one.
        QTest::newRow("kind up to the first \"] \"") << QByteArray("## 1\n- [a] b] c\n") << "1||a:b] c";
        // A change before the first heading has no release to belong to. The others fail on their
        // form: one # instead of two, no space after the bracket, two spaces after the dash, a
        // star for the dash, and plain text. The release itself is still listed, without changes.
        QTest::newRow("skipped lines")
            << QByteArray("- [new] before any release\n# Title\n## 1 (d)\n- [new]no space\n-  [fix] indented\n* [x] y\nplain\n")
            << "1|d|";
        // The trailing space is removed before the line is split, so "- [oddity]" no longer holds
        // "] " and is skipped. Empty brackets are fine as long as a text follows, and give an
        // empty kind.
        QTest::newRow("trimmed to no \"] \", and an empty kind")
            << QByteArray("## 1\n- [oddity] \n- [] empty kind\n") << "1||:empty kind";
        QTest::newRow("nothing") << QByteArray("") << "";
    }
    // Writes each release as version, date and changes with bars between them. The bars are always
    // there, so an empty date shows as two bars in a row and a release without changes ends in
    // one.
    void release_notes() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QStringList got;
        for (const auto& r : types::read_release_notes(text.toStdString())) {
            QStringList changes;
            for (const auto& c : r.changes) changes << QString::fromStdString(c.kind + ":" + c.text);
            got << QString::fromStdString(r.version + "|" + r.date + "|") + changes.join(',');
        }
        QCOMPARE(got.join(' '), expected);
    }

    // Fetches the rows of seats_and_answers_refuses_data, which stands before the release notes
    // tests.
    void seats_and_answers_refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }
};

// Builds a main function that runs the class without creating an application object. That is
// enough here, since nothing needs an event loop; a slot that did would call for another of Qt
// Test's main macros. The include after it brings in the code moc generates for a Q_OBJECT class
// defined in a source file.
QTEST_APPLESS_MAIN(PlayRecordsTest)
#include "tst_play_records.moc"
