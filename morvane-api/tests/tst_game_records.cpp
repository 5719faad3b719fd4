// One game, the game lists, whose turn it is, and the answer to deleting a game.

#include <QtTest>

#include "morvane-api/types/deletion.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

// The names must match the first column of the tables below exactly. The Envelope entries read the
// same records wrapped in an answer with success and data.
const QMap<QString, record_text::ReadText> readers{
    {"Game", &read_text<types::Game>},
    {"Unavailable", &read_text<types::Unavailable>},
    {"GameMap", &read_text<types::GameMap>},
    {"Envelope<GameMap>", &read_text<types::Envelope<types::GameMap>>},
    {"Envelope<Game>", &read_text<types::Envelope<types::Game>>},
    {"Deleted", &read_text<types::Deleted>},
    {"Envelope<Deleted>", &read_text<types::Envelope<types::Deleted>>},
};

using record_text::columns;

// A failed read also returns text, starting with "error: ", so callers compare strings and need no
// separate error path.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// Copies the views into QStrings so that QCOMPARE can print both lists when they differ. The size
// is passed along because a string_view need not end in a null character. Order and duplicates are
// kept.
QStringList joined(const std::vector<std::string_view>& ids) {
    QStringList out;
    for (auto id : ids) out << QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    return out;
}

// True when players_on_turn() can be called on an expiring G. It has to be a template: the
// requires expression yields false for a forbidden call only when it depends on a template
// parameter, and would otherwise be a compile error.
template <class G>
constexpr bool views_of_temporary = requires(G g) { std::move(g).players_on_turn(); };

}  // namespace

// The two tables, reads and refuses, cover the accepted and the rejected JSON. The slots after
// them work on records that have been read, checking turn lookup, copying and unpacking of the
// game map.
class GameRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Rendering leaves out unset optionals, empty lists and maps, zero counts and false flags. An
    // optional that is set but empty is still printed, which makes the difference visible in the
    // expected text.
    void reads_data() {
        columns();
        QTest::newRow("only the required keys") << "Game" << QByteArray(R"({"id":"g1","game_type":"chess"})")
                                                << R"({id="g1" game_type="chess"})";
        // The first two positions are id and game_type, the only required members, so the array
        // may end there.
        QTest::newRow("array of the required two") << "Game" << QByteArray(R"(["g1","chess"])")
                                                   << R"({id="g1" game_type="chess"})";
        // Lists, maps and optionals all take null as absent. Plain strings, numbers and booleans
        // do not, and refuses_data() has rows for those.
        QTest::newRow("null gives empty or none")
            << "Game"
            << QByteArray(R"({"id":"g","game_type":"t","players":null,"winners":null,"outcomes":null,"scores":null,)"
                          R"("options":null,"on_turn":null,"turn":null,"unavailable":null,"detail":null,)"
                          R"("delete_request":null,"invitation":null,"daily_day":null})")
            << R"({id="g" game_type="t"})";
        // Several edges share this row. "Id" differs in case and is skipped; on_turn=[],
        // unavailable={} and detail="" are printed because they are set, though empty. Midnight at
        // +02:00 on 15 January becomes 22:00 UTC on the 14th. The options keep the order z, a and
        // the 2.0 stays a fraction. 18446744073709551615 is the largest u64.
        QTest::newRow("every field, any order, unknown keys skipped")
            << "Game"
            << QByteArray(R"({"daily_day":"2026-01-02","options":{"z":1,"a":2.0},"invitation":{"started_by":"p1"},)"
                          R"("delete_request":{"needed":2},"detail":"","unavailable":{},"began_open":true,)"
                          R"("ended_abandoned":true,"ended_by_claim":true,)"
                          R"("turn":{"started_at":"2026-01-01T00:00:00Z","stalls_at":"2026-01-15T00:00:00+02:00"},)"
                          R"("chat_unread":4294967295,"scores":{"p1":-3,"p2":7},"outcomes":{"p1":"won","p2":{"lost":null}},)"
                          R"("winners":["p1"],"sequence":18446744073709551615,"updated_at":-5,"created_at":1700000000,)"
                          R"("on_turn":[],"current_player":"p2","players":[{"id":"p1","name":"Ann"},["p2","Bo"]],)"
                          R"("Id":"other case","game_type":"chess","id":"g1","extra":{"deep":[1,{"x":null}]}})")
            << R"({id="g1" game_type="chess" players=[{id="p1" name="Ann"},{id="p2" name="Bo"}] current_player="p2" )"
               R"(on_turn=[] created_at=1700000000 updated_at=-5 sequence=18446744073709551615 winners=["p1"] )"
               R"(outcomes={"p1":won,"p2":lost} scores={"p1":-3,"p2":7} chat_unread=4294967295 )"
               R"(turn={started_at=2026-01-01T00:00:00Z stalls_at=2026-01-14T22:00:00Z} ended_by_claim=true )"
               R"(ended_abandoned=true began_open=true unavailable={} detail="" delete_request={needed=2} )"
               R"(invitation={started_by="p1"} options={"z":1,"a":2.0} daily_day="2026-01-02"})";
        // The array fixes the position of each of the 22 members, from id to daily_day. Members
        // holding [], {}, 0, null or false vanish from the rendering, and the repeated "a" in
        // on_turn is kept.
        QTest::newRow("all 22 as an array")
            << "Game"
            << QByteArray(R"(["g","t",[],"c",["a","a"],1,2,3,["w"],{},{"s":1},0,null,false,false,false,)"
                          R"({"code":"busy"},null,null,null,{},"d"])")
            << R"({id="g" game_type="t" current_player="c" on_turn=["a","a"] created_at=1 updated_at=2 sequence=3 )"
               R"(winners=["w"] scores={"s":1} unavailable={code="busy"} daily_day="d"})";
        // Null stands for the players list so that the fourth position, current_player, can be
        // reached. The remaining 18 members take their defaults.
        QTest::newRow("array cut after the required") << "Game" << QByteArray(R"(["g","t",null,"c"])")
                                                      << R"({id="g" game_type="t" current_player="c"})";

        // This record has no required members, so both {} and [] are complete. For a game [] is
        // refused.
        QTest::newRow("unavailable empty object") << "Unavailable" << QByteArray("{}") << "{}";
        QTest::newRow("unavailable empty array") << "Unavailable" << QByteArray("[]") << "{}";
        QTest::newRow("unavailable array") << "Unavailable" << QByteArray(R"(["gone","Try later"])")
                                           << R"({code="gone" message="Try later"})";

        // The later game replaces the earlier one under the same name, so "a" holds g2. Object and
        // array forms can be mixed within one map.
        QTest::newRow("map: later game under a repeated name")
            << "GameMap" << QByteArray(R"({"a":{"id":"g1","game_type":"t"},"b":["g3","t"],"a":{"id":"g2","game_type":"t"}})")
            << R"({"a":{id="g2" game_type="t"},"b":{id="g3" game_type="t"}})";
        QTest::newRow("map empty") << "GameMap" << QByteArray("{}") << "{}";
        // Null data leaves the data member unset and does not turn into an empty map.
        QTest::newRow("list answer with null data") << "Envelope<GameMap>" << QByteArray(R"({"success":true,"data":null})")
                                                    << "{success=true}";
        QTest::newRow("one-game answer") << "Envelope<Game>"
                                         << QByteArray(R"({"success":true,"data":{"id":"g","game_type":"t"}})")
                                         << R"({success=true data={id="g" game_type="t"}})";

        // Neither deleted nor game is required, so an empty object or array gives a record with
        // both at their defaults.
        QTest::newRow("deleted from empty object") << "Deleted" << QByteArray("{}") << "{}";
        QTest::newRow("deleted from empty array") << "Deleted" << QByteArray("[]") << "{}";
        QTest::newRow("deleted, game null") << "Deleted" << QByteArray(R"({"game":null,"deleted":true})")
                                            << "{deleted=true}";
        // In array form deleted comes first and game second. The false is the default, so only the
        // game is rendered.
        QTest::newRow("deleted with game, array") << "Deleted" << QByteArray(R"([false,{"id":"g","game_type":"t"}])")
                                                  << R"({game={id="g" game_type="t"}})";
        QTest::newRow("deleted answer null") << "Envelope<Deleted>" << QByteArray(R"({"success":true,"data":null})")
                                             << "{success=true}";
    }
    // Comparing the full text also catches a member that was filled by mistake.
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The expected column is the bare message; refuses() puts "error: " in front. Each input fails
    // as a whole and gives no partly filled record.
    void refuses_data() {
        columns();
        QTest::newRow("empty object") << "Game" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("no game type") << "Game" << QByteArray(R"({"id":"g"})") << "missing field `game_type`";
        // Missing members are reported in member order, so id is named first whenever it is
        // absent.
        QTest::newRow("no id, game type given") << "Game" << QByteArray(R"({"game_type":"t"})") << "missing field `id`";
        QTest::newRow("empty array") << "Game" << QByteArray("[]") << "invalid length 0, expected struct Game with 22 elements";
        // One element is short of the two required, yet the message names the full length of 22.
        QTest::newRow("one element") << "Game" << QByteArray(R"(["g"])") << "invalid length 1, expected struct Game with 22 elements";
        // All 22 members are valid here, so the reader finishes the record and then finds the
        // extra 1 as leftover text.
        QTest::newRow("23 elements")
            << "Game"
            << QByteArray(R"(["g","t",[],"",null,0,0,0,[],{},{},0,null,false,false,false,null,null,null,null,{},null,1])")
            << "trailing characters";
        QTest::newRow("string") << "Game" << QByteArray("\"g\"") << "invalid type: string \"g\", expected struct Game";
        QTest::newRow("null") << "Game" << QByteArray("null") << "invalid type: null, expected struct Game";
        QTest::newRow("id twice") << "Game" << QByteArray(R"({"id":"g","id":"g","game_type":"t"})") << "duplicate field `id`";
        // Duplicates are noticed by key, not by value: turn counts as seen after the first null,
        // even though it is still unset.
        QTest::newRow("turn twice, both null") << "Game" << QByteArray(R"({"id":"g","game_type":"t","turn":null,"turn":null})")
                                               << "duplicate field `turn`";
        QTest::newRow("id a number") << "Game" << QByteArray(R"({"id":5,"game_type":"t"})") << "invalid type: integer `5`, expected a string";
        // A missing current player is fine, but null is not, since this member is a plain string
        // and not an optional.
        QTest::newRow("current player null") << "Game" << QByteArray(R"({"id":"g","game_type":"t","current_player":null})")
                                             << "invalid type: null, expected a string";
        QTest::newRow("created at null") << "Game" << QByteArray(R"({"id":"g","game_type":"t","created_at":null})")
                                         << "invalid type: null, expected i64";
        QTest::newRow("created at text") << "Game" << QByteArray(R"({"id":"g","game_type":"t","created_at":"5"})")
                                         << "invalid type: string \"5\", expected i64";
        QTest::newRow("began open null") << "Game" << QByteArray(R"({"id":"g","game_type":"t","began_open":null})")
                                         << "invalid type: null, expected a boolean";
        QTest::newRow("negative unread") << "Game" << QByteArray(R"({"id":"g","game_type":"t","chat_unread":-1})")
                                         << "invalid value: integer `-1`, expected u32";
        // 4294967296 is one above the largest u32. The limit itself is accepted in the full record
        // of reads_data().
        QTest::newRow("unread over 32 bits") << "Game" << QByteArray(R"({"id":"g","game_type":"t","chat_unread":4294967296})")
                                             << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("sequence with fraction") << "Game" << QByteArray(R"({"id":"g","game_type":"t","sequence":1.5})")
                                                << "invalid type: floating point `1.5`, expected u64";
        // The sequence is unsigned, unlike created_at and updated_at, where a negative number is
        // read.
        QTest::newRow("negative sequence") << "Game" << QByteArray(R"({"id":"g","game_type":"t","sequence":-1})")
                                           << "invalid value: integer `-1`, expected u64";
        QTest::newRow("unavailable a string") << "Game" << QByteArray(R"({"id":"g","game_type":"t","unavailable":"x"})")
                                              << "invalid type: string \"x\", expected struct Unavailable";
        QTest::newRow("unknown outcome") << "Game" << QByteArray(R"({"id":"g","game_type":"t","outcomes":{"p":"tie"}})")
                                         << "unknown variant `tie`, expected one of `won`, `lost`, `drawn`";
        QTest::newRow("null seat") << "Game" << QByteArray(R"({"id":"g","game_type":"t","players":[null]})")
                                   << "invalid type: null, expected struct PlayerRef";
        // A null turn means none, but once an object is given it must carry its own required
        // members.
        QTest::newRow("bad turn") << "Game" << QByteArray(R"({"id":"g","game_type":"t","turn":{}})")
                                  << "missing field `started_at`";
        QTest::newRow("bad invitation") << "Game" << QByteArray(R"({"id":"g","game_type":"t","invitation":{"accepted":"a"}})")
                                        << "invalid type: string \"a\", expected a sequence";
        // Options may hold any names, but they must come as a map. Even an empty list is refused.
        QTest::newRow("options an array") << "Game" << QByteArray(R"({"id":"g","game_type":"t","options":[]})")
                                          << "invalid type: sequence, expected a map";
        QTest::newRow("on turn holding a number") << "Game" << QByteArray(R"({"id":"g","game_type":"t","on_turn":[1]})")
                                                  << "invalid type: integer `1`, expected a string";
        QTest::newRow("winners a string") << "Game" << QByteArray(R"({"id":"g","game_type":"t","winners":"p1"})")
                                          << "invalid type: string \"p1\", expected a sequence";
        // Scores are whole numbers that may be negative, as the -3 in reads_data() shows, but
        // never fractions.
        QTest::newRow("fractional score") << "Game" << QByteArray(R"({"id":"g","game_type":"t","scores":{"a":1.5}})")
                                          << "invalid type: floating point `1.5`, expected i64";

        // Two members make up the full array, so the third element is left over.
        QTest::newRow("unavailable too long") << "Unavailable" << QByteArray(R"(["c","m","x"])") << "trailing characters";
        QTest::newRow("unavailable number") << "Unavailable" << QByteArray("5") << "invalid type: integer `5`, expected struct Unavailable";
        QTest::newRow("unavailable null code") << "Unavailable" << QByteArray(R"({"code":null})")
                                               << "invalid type: null, expected a string";

        // One bad game fails the whole map, including the good game under "a".
        QTest::newRow("map with a null game") << "GameMap" << QByteArray(R"({"a":{"id":"g","game_type":"t"},"b":null})")
                                              << "invalid type: null, expected struct Game";
        QTest::newRow("map as a list") << "GameMap" << QByteArray("[]") << "invalid type: sequence, expected a map";

        QTest::newRow("deleted a number") << "Deleted" << QByteArray(R"({"deleted":1})") << "invalid type: integer `1`, expected a boolean";
        QTest::newRow("deleted null") << "Deleted" << QByteArray(R"({"deleted":null})") << "invalid type: null, expected a boolean";
        // The nested game is held to the same rules as one read alone, and its message is passed
        // on unchanged.
        QTest::newRow("deleted, bad game") << "Deleted" << QByteArray(R"({"game":{"id":"g"}})") << "missing field `game_type`";
        QTest::newRow("deleted too long") << "Deleted" << QByteArray("[false,null,1]") << "trailing characters";
        QTest::newRow("deleted twice") << "Deleted" << QByteArray(R"({"deleted":true,"deleted":true})") << "duplicate field `deleted`";
        QTest::newRow("deleted a string") << "Deleted" << QByteArray("\"x\"") << "invalid type: string \"x\", expected struct Deleted";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // The columns are added by hand because this table needs an input and two lists. The third
    // column holds ids that must not be on turn, which the expected list alone would not prove for
    // is_on_turn().
    void on_turn_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("on_turn");
        QTest::addColumn<QStringList>("not_on_turn");
        // Ids are compared exactly: other case or a trailing space makes a different player.
        QTest::newRow("current player only") << QByteArray(R"({"id":"g","game_type":"t","current_player":"p1"})")
                                             << QStringList{"p1"} << QStringList{"P1", "p1 ", ""};
        // A list that is present decides, even when empty. Here nobody is on turn although
        // current_player names p1.
        QTest::newRow("empty on turn wins over current player")
            << QByteArray(R"({"id":"g","game_type":"t","current_player":"p1","on_turn":[]})") << QStringList{}
            << QStringList{"p1"};
        QTest::newRow("on turn in its order, duplicates kept")
            << QByteArray(R"({"id":"g","game_type":"t","current_player":"c","on_turn":["a","b","a"]})")
            << QStringList{"a", "b", "a"} << QStringList{"c"};
        // Null leaves the list unset, and only then does current_player count.
        QTest::newRow("null on turn falls back") << QByteArray(R"({"id":"g","game_type":"t","current_player":"c","on_turn":null})")
                                                 << QStringList{"c"} << QStringList{};
        // Having a seat does not put a player on turn. With no current player the result is an
        // empty list and not one empty id, so is_on_turn("") must be false as well.
        QTest::newRow("nobody") << QByteArray(R"({"id":"g","game_type":"t","players":[{"id":"p","name":"P"}]})")
                                << QStringList{} << QStringList{"", "p"};
    }
    // Checks that players_on_turn() and is_on_turn() agree on the same game, since both have to
    // apply the same fallback. The id serves as the failure message to show which one broke.
    void on_turn() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, on_turn);
        QFETCH(QStringList, not_on_turn);
        const auto game = json::read<types::Game>(input.toStdString());
        QVERIFY(game);
        QCOMPARE(joined(game->players_on_turn()), on_turn);
        for (const auto& id : on_turn) QVERIFY2(game->is_on_turn(id.toStdString()), qPrintable(id));
        for (const auto& id : not_on_turn) QVERIFY2(!game->is_on_turn(id.toStdString()), qPrintable(id));
    }

    // players_on_turn() returns views and not copies, so its result is usable only while the game
    // lives and its ids stay unchanged.
    void on_turn_views_point_into_the_record() {
        const auto game = json::read<types::Game>(R"({"id":"g","game_type":"t","on_turn":["a"]})");
        QVERIFY(game);
        const auto ids = game->players_on_turn();
        QCOMPARE(ids.size(), 1u);
        // The casts to void pointers make QCOMPARE compare addresses. Given char pointers it would
        // compare the text, and a copied string would pass too.
        QCOMPARE(static_cast<const void*>(ids[0].data()), static_cast<const void*>((*game->on_turn)[0].data()));
        // Checked at compile time: allowing the call on an expiring game would stop the build here
        // instead of leaving views into freed strings.
        static_assert(!views_of_temporary<types::Game>, "views into a temporary game would dangle");
    }

    void copies_are_deep() {
        auto game = json::read<types::Game>(
            R"({"id":"g","game_type":"t","on_turn":["a"],"options":{"k":[1]},"players":[{"id":"p","name":"P"}]})");
        QVERIFY(game);
        // The copy must be taken before the changes below, which touch an optional list, a nested
        // JSON value and a record inside a vector. Storage shared at any of these places would
        // show in the copy.
        const types::Game copy = *game;
        (*game->on_turn)[0] = "changed";
        // The source now holds [1,2] under "k", while the copy is expected to keep [1].
        game->options["k"].push_back(2);
        game->players[0].name = "changed";
        QCOMPARE(record_text::text_of(copy),
                 std::string(R"({id="g" game_type="t" players=[{id="p" name="P"}] on_turn=["a"] options={"k":[1]}})"));
    }

    // games_of() takes the map by move and yields just the games. The names x and y are dropped,
    // and each game is known by its own id.
    void games_of_a_list_answer() {
        auto map = json::read<types::GameMap>(R"({"x":{"id":"g1","game_type":"t"},"y":{"id":"g2","game_type":"t"}})");
        QVERIFY(map);
        QStringList ids;
        for (const auto& g : types::games_of(std::move(*map))) ids << QString::fromStdString(g.id);
        // The ids are sorted because the test does not rely on the order in which the games come
        // out.
        ids.sort();
        QCOMPARE(ids, (QStringList{"g1", "g2"}));
    }
};

// No application object is created, which is enough as these tests only read text and compare
// values.
QTEST_APPLESS_MAIN(GameRecordsTest)
#include "tst_game_records.moc"
