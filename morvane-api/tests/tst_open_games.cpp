// Open games waiting for players, the pages of an open-seat search joined into one
// list, and the players found to add or to look at.

#include <QtTest>

#include "morvane-api/types/envelope.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/waiting_game.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;
using types::OpenPage;
using types::WaitingGame;

namespace {

// The keys are the names the rows put in their type column, so a row for a new type needs an entry
// here first. Each reader gives back one text for any input: the record written out, or "error: "
// and the message, which lets one table serve both reads() and refuses().
const QMap<QString, record_text::ReadText> readers{
    {"WaitingGame", &read_text<WaitingGame>},
    {"WaitingGames", &read_text<std::vector<WaitingGame>>},
    {"optional WaitingGame", &read_text<std::optional<WaitingGame>>},
    {"OpenPage", &read_text<OpenPage>},
    {"PlayerToAdd", &read_text<types::PlayerToAdd>},
    {"Envelope<PlayersToAdd>", &read_text<types::Envelope<std::vector<types::PlayerToAdd>>>},
    {"FoundPlayer", &read_text<types::FoundPlayer>},
};

using record_text::columns;

// Ties record_text::read_with to the table above, so both reading slots look their type up in the
// same place.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// The four keys a waiting game cannot be read without. There are no braces, so waiting() can add
// more keys behind them. Several rows replace a time in this text by its exact spelling, so a
// changed time here has to be changed in those rows too.
constexpr std::string_view required_keys =
    "\"id\":\"o1\",\"game_type\":\"chess\",\"waiting_since\":\"2026-03-01T18:30:00Z\",\"runs_out_at\":\"2026-03-04T00:00:00Z\"";

// The extra text must be bare JSON members with no leading comma. It comes after the required
// keys, so naming one of those again gives a repeated key, which the "id twice" row uses.
QByteArray waiting(std::string_view more = {}) {
    std::string s = "{" + std::string(required_keys);
    if (!more.empty()) s += "," + std::string(more);
    return QByteArray::fromStdString(s + "}");
}

// How waiting() reads back, with the closing brace left off so a row can add its own ending: "}"
// for a lone game, or "}]}" for a game inside a list inside another record. Seats, players and
// other fields left at their defaults are not written out.
const QString waiting_text =
    R"({id="o1" game_type="chess" waiting_since=2026-03-01T18:30:00Z runs_out_at=2026-03-04T00:00:00Z)";

// Only the id is set, because the list tests compare games by id alone.
WaitingGame game(std::string id) {
    WaitingGame g;
    g.id = std::move(id);
    return g;
}

// The count is given apart from the ids, since a page reports a total that may be larger than what
// it carries: pages_join() sends three games with a count of 5. A cursor of nullopt and an empty
// one are different cases.
OpenPage page(std::initializer_list<const char*> ids, std::uint32_t count, std::optional<std::string> cursor) {
    OpenPage p;
    for (auto id : ids) p.open_games.push_back(game(id));
    p.count = count;
    p.next_cursor = std::move(cursor);
    return p;
}

// Keeps order and repeats, so a comparison shows where a game was put and whether it is held
// twice.
QStringList ids(const types::open_seats::State& s) {
    QStringList out;
    for (const auto& g : s.games) out << QString::fromStdString(g.id);
    return out;
}

}  // namespace

// QtTest runs each slot once for every row that its _data slot adds. The reading slots compare
// whole records as text, the member slots compare fields, and the rest work on the open_seats
// functions that hold the joined list and change a search.
class OpenGamesTest : public QObject {
    Q_OBJECT
private slots:
    // Expected texts list fields in the record's own order, whatever the order of the input, and
    // leave out those that hold their default.
    void reads_data() {
        columns();
        QTest::newRow("required keys only") << "WaitingGame" << waiting() << waiting_text + "}";
        // These five keys take null as if they were absent. Seats, open_seats and started_by do
        // not, as the rows in refuses_data() show.
        QTest::newRow("nulls give empty or none")
            << "WaitingGame"
            << waiting(R"("options":null,"house_rules":null,"players":null,"computer_from":null,"friend":null)")
            << waiting_text + "}";
        // The keys come out of order on purpose. 4294967295 is the largest 32-bit count, midnight
        // at +01:00 becomes 23:00 UTC the day before, and the unknown created_at is skipped. The
        // first player's seat 0 is the default and so is not written, while options keep their key
        // order and 1.0 stays 1.0.
        QTest::newRow("every field")
            << "WaitingGame"
            << waiting(R"("friend":{"id":"f","name":"Flo"},"computer_from":"2026-03-02T00:00:00+01:00",)"
                       R"("players":[{"seat":0,"player_id":"p","name":"P"},{"seat":1,"open":true}],"started_by":"p",)"
                       R"("open_seats":1,"seats":4294967295,"house_rules":{"b":1,"a":[true]},"options":{"z":1.0,"y":null},)"
                       "\"created_at\":\"skipped\"")
            << R"({id="o1" game_type="chess" options={"z":1.0,"y":null} house_rules={"b":1,"a":[true]} seats=4294967295 )"
               R"(open_seats=1 waiting_since=2026-03-01T18:30:00Z runs_out_at=2026-03-04T00:00:00Z started_by="p" )"
               R"(players=[{player_id="p" name="P"},{seat=1 open=true}] computer_from=2026-03-01T23:00:00Z )"
               R"(friend={id="f" name="Flo"}})";
        // A space may stand in for the T, and times are turned into UTC: 18:30 at +01:00 is
        // 17:30Z.
        QTest::newRow("space separator and an offset")
            << "WaitingGame"
            << waiting().replace("2026-03-01T18:30:00Z", "2026-03-01 18:30:00+01:00")
            << R"({id="o1" game_type="chess" waiting_since=2026-03-01T17:30:00Z runs_out_at=2026-03-04T00:00:00Z})";
        // A record may also come as an array, matched by position. Eight elements reach just as
        // far as runs_out_at, the last required field, and the four after it take their defaults.
        QTest::newRow("eight-element array")
            << "WaitingGame"
            << QByteArray(R"(["o","t",{},null,2,1,"2026-01-01T00:00:00Z","2026-01-02T00:00:00Z"])")
            << R"({id="o" game_type="t" seats=2 open_seats=1 waiting_since=2026-01-01T00:00:00Z runs_out_at=2026-01-02T00:00:00Z})";
        // Null works by position too, for options, house rules and computer_from, and the friend
        // inside the array may itself be an array of id and name.
        QTest::newRow("twelve-element array")
            << "WaitingGame"
            << QByteArray(R"(["o","t",null,null,0,0,"2026-01-01T00:00:00Z","2026-01-02T00:00:00Z","s",[],null,["f","F"]])")
            << R"({id="o" game_type="t" waiting_since=2026-01-01T00:00:00Z runs_out_at=2026-01-02T00:00:00Z started_by="s" )"
               R"(friend={id="f" name="F"}})";
        // Both games have the same times and come in as b, a, so sorting by id would show up here.
        QTest::newRow("list keeps its order")
            << "WaitingGames"
            << QByteArray(R"([["b","t",{},{},0,0,"2026-01-01T00:00:00Z","2026-01-01T00:00:00Z"],)"
                          R"(["a","t",{},{},0,0,"2026-01-01T00:00:00Z","2026-01-01T00:00:00Z"]])")
            << R"([{id="b" game_type="t" waiting_since=2026-01-01T00:00:00Z runs_out_at=2026-01-01T00:00:00Z},)"
               R"({id="a" game_type="t" waiting_since=2026-01-01T00:00:00Z runs_out_at=2026-01-01T00:00:00Z}])";
        QTest::newRow("optional: null is none") << "optional WaitingGame" << QByteArray("null") << "none";

        // No field of a page is required, so an empty object and an empty array both give a page
        // with nothing set.
        QTest::newRow("page from {}") << "OpenPage" << QByteArray("{}") << "{}";
        QTest::newRow("page from []") << "OpenPage" << QByteArray("[]") << "{}";
        QTest::newRow("page with null games") << "OpenPage" << QByteArray(R"({"open_games":null})") << "{}";
        // The expected text ends in "}]}" because waiting_text lacks its own brace: one closes the
        // game, then come the list and the page.
        QTest::newRow("page without count")
            << "OpenPage" << QByteArray("{\"open_games\":[" + waiting() + "]}") << "{open_games=[" + waiting_text + "}]}";
        // An empty cursor is kept apart from no cursor. pages_join() depends on this, since an
        // empty cursor still leads to a next page.
        QTest::newRow("page with empty cursor") << "OpenPage" << QByteArray(R"({"count":3,"next_cursor":""})")
                                                << R"({count=3 next_cursor=""})";
        // A count without games is accepted as it stands; reading does not compare the two.
        QTest::newRow("page, null cursor") << "OpenPage" << QByteArray(R"([[],7,null])") << "{count=7}";

        QTest::newRow("player to add: id and name")
            << "PlayerToAdd" << QByteArray(R"({"id":"p","name":"Pia"})") << R"({id="p" name="Pia"})";
        QTest::newRow("player to add: all null")
            << "PlayerToAdd"
            << QByteArray(R"({"id":"p","name":"Pia","picture":null,"plays":null,"open_games":null,"open_seats":null})")
            << R"({id="p" name="Pia"})";
        QTest::newRow("player to add: two-element array") << "PlayerToAdd" << QByteArray(R"(["p","Pia"])")
                                                          << R"({id="p" name="Pia"})";
        // The array may stop after any field once id and name are there. Here it ends at plays,
        // the fourth, with a null picture before it.
        QTest::newRow("player to add: four-element array") << "PlayerToAdd" << QByteArray(R"(["p","Pia",null,["chess"]])")
                                                           << R"({id="p" name="Pia" plays=["chess"]})";
        // The keys come in reverse order, and the empty plays list is read but not written out,
        // just as if it had been absent.
        QTest::newRow("player to add: everything")
            << "PlayerToAdd"
            << QByteArray("{\"open_seats\":[" + waiting() + R"(],"open_games":["g1"],"plays":[],"picture":"pic.png","name":"Pia","id":"p"})")
            << R"({id="p" name="Pia" picture="pic.png" open_games=["g1"] open_seats=[)" + waiting_text + "}]}";
        // Inside the envelope an empty list is still data and is written as data=[], while null in
        // the next row means no data at all.
        QTest::newRow("search answer: empty list") << "Envelope<PlayersToAdd>" << QByteArray(R"({"success":true,"data":[]})")
                                                   << "{success=true data=[]}";
        QTest::newRow("search answer: null") << "Envelope<PlayersToAdd>" << QByteArray(R"({"success":true,"data":null})")
                                             << "{success=true}";

        QTest::newRow("found player: name and code") << "FoundPlayer" << QByteArray(R"({"name":"Pia","player_code":"PC1"})")
                                                     << R"({name="Pia" player_code="PC1"})";
        // Unlike the times of a waiting game, created_at is kept as plain text, so a word that is
        // no date passes unchanged.
        QTest::newRow("found player: created at not a date")
            << "FoundPlayer" << QByteArray(R"(["Pia","PC1","soon",true])")
            << R"({name="Pia" player_code="PC1" created_at="soon" picture_uploaded=true})";
    }
    // A refused input gives a text starting with "error: ", so it fails this comparison with the
    // message in view.
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // Expected messages are written without "error: ", which refuses() puts in front. The first
    // four rows add one required key at a time and show the order of the check: id, game_type,
    // waiting_since, runs_out_at. The fields between them have defaults and are passed over.
    void refuses_data() {
        columns();
        QTest::newRow("empty object") << "WaitingGame" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("only id") << "WaitingGame" << QByteArray(R"({"id":"o"})") << "missing field `game_type`";
        QTest::newRow("no times") << "WaitingGame" << QByteArray(R"({"id":"o","game_type":"t"})")
                                  << "missing field `waiting_since`";
        QTest::newRow("no run-out")
            << "WaitingGame" << QByteArray(R"({"id":"o","game_type":"t","waiting_since":"2026-01-01T00:00:00Z"})")
            << "missing field `runs_out_at`";
        // The replaced text includes its quotes, so a bare null is left. The key is then present
        // with a wrong value, which gives another message than a missing key.
        QTest::newRow("run-out null") << "WaitingGame"
                                      << waiting().replace("\"2026-03-04T00:00:00Z\"", "null")
                                      << "invalid type: null, expected an RFC 3339 formatted date and time string";
        // Without Z or an offset the text does not name one moment, so it is refused rather than
        // taken as UTC.
        QTest::newRow("no offset") << "WaitingGame" << waiting().replace("18:30:00Z", "18:30:00")
                                   << "input is not enough for unique date and time";
        // For this field and the two below, leaving the key out gives the default but null is an
        // error.
        QTest::newRow("seats null") << "WaitingGame" << waiting(R"("seats":null)") << "invalid type: null, expected u32";
        QTest::newRow("open seats null") << "WaitingGame" << waiting(R"("open_seats":null)")
                                         << "invalid type: null, expected u32";
        QTest::newRow("started by null") << "WaitingGame" << waiting(R"("started_by":null)")
                                         << "invalid type: null, expected a string";
        // One more than the largest 32-bit value, which the "every field" row accepts. It is
        // refused rather than wrapped to 0.
        QTest::newRow("seats over 32 bits") << "WaitingGame" << waiting(R"("seats":4294967296)")
                                            << "invalid value: integer `4294967296`, expected u32";
        // Options may be null or absent, but an empty array does not pass for an empty map.
        QTest::newRow("options an array") << "WaitingGame" << waiting(R"("options":[])")
                                          << "invalid type: sequence, expected a map";
        QTest::newRow("friend without name") << "WaitingGame" << waiting(R"("friend":{"id":"f"})")
                                             << "missing field `name`";
        // The second id has the same value as the first and is still refused, so the repeat itself
        // is the error.
        QTest::newRow("id twice") << "WaitingGame" << waiting("\"id\":\"o1\"") << "duplicate field `id`";
        QTest::newRow("empty array") << "WaitingGame" << QByteArray("[]")
                                     << "invalid length 0, expected struct WaitingGame with 12 elements";
        QTest::newRow("one element") << "WaitingGame" << QByteArray(R"(["o"])")
                                     << "invalid length 1, expected struct WaitingGame with 12 elements";
        // The length in the message is the position of the first required field not found, not the
        // size of the input. After two elements, options, house rules, seats and open seats take
        // their defaults, and reading stops at waiting_since, position 6 counted from 0. Six
        // elements therefore give the same message, and seven stop at runs_out_at with length 7.
        QTest::newRow("two elements") << "WaitingGame" << QByteArray(R"(["o","t"])")
                                      << "invalid length 6, expected struct WaitingGame with 12 elements";
        QTest::newRow("six elements") << "WaitingGame" << QByteArray(R"(["o","t",{},{},1,1])")
                                      << "invalid length 6, expected struct WaitingGame with 12 elements";
        QTest::newRow("seven elements") << "WaitingGame" << QByteArray(R"(["o","t",{},{},1,1,"2026-01-01T00:00:00Z"])")
                                        << "invalid length 7, expected struct WaitingGame with 12 elements";
        QTest::newRow("a number") << "WaitingGame" << QByteArray("3") << "invalid type: integer `3`, expected struct WaitingGame";
        // The first game is complete, but the list is read as a whole or not at all.
        QTest::newRow("one bad game fails the list")
            << "WaitingGames" << QByteArray("[" + waiting() + R"(,{"id":"x"}])") << "missing field `game_type`";

        QTest::newRow("page count null") << "OpenPage" << QByteArray(R"({"count":null})") << "invalid type: null, expected u32";
        QTest::newRow("page count negative") << "OpenPage" << QByteArray(R"({"count":-1})")
                                             << "invalid value: integer `-1`, expected u32";
        // Null is read as no games, but an empty object is not.
        QTest::newRow("page games an object") << "OpenPage" << QByteArray(R"({"open_games":{}})")
                                              << "invalid type: map, expected a sequence";
        // A page has three fields, so the fourth element is left over and reported as trailing
        // text, not as a wrong length.
        QTest::newRow("page too long") << "OpenPage" << QByteArray(R"([[],1,null,2])") << "trailing characters";

        QTest::newRow("player to add: no name") << "PlayerToAdd" << QByteArray(R"({"id":"p"})") << "missing field `name`";
        QTest::newRow("player to add: nothing") << "PlayerToAdd" << QByteArray(R"({"name":"n"})") << "missing field `id`";
        QTest::newRow("player to add: one element") << "PlayerToAdd" << QByteArray(R"(["p"])")
                                                    << "invalid length 1, expected struct PlayerToAdd with 6 elements";
        QTest::newRow("player to add: seven elements") << "PlayerToAdd" << QByteArray(R"(["p","n",null,[],[],[],1])")
                                                      << "trailing characters";
        QTest::newRow("player to add: plays a string") << "PlayerToAdd" << QByteArray(R"({"id":"p","name":"n","plays":"chess"})")
                                                      << "invalid type: string \"chess\", expected a sequence";
        QTest::newRow("player to add: null") << "PlayerToAdd" << QByteArray("null")
                                             << "invalid type: null, expected struct PlayerToAdd";
        // As with the list of games, one player without a name fails the whole answer, envelope
        // included.
        QTest::newRow("search answer: one bad player")
            << "Envelope<PlayersToAdd>" << QByteArray(R"({"success":true,"data":[{"id":"a","name":"A"},{"id":"b"}]})")
            << "missing field `name`";

        QTest::newRow("found player: no code") << "FoundPlayer" << QByteArray(R"({"name":"n"})") << "missing field `player_code`";
        QTest::newRow("found player: one element") << "FoundPlayer" << QByteArray(R"(["n"])")
                                                   << "invalid length 1, expected struct FoundPlayer with 4 elements";
        // The date is free text and may be left out, but null is not text.
        QTest::newRow("found player: created at null")
            << "FoundPlayer" << QByteArray(R"({"name":"n","player_code":"c","created_at":null})")
            << "invalid type: null, expected a string";
        QTest::newRow("found player: picture null")
            << "FoundPlayer" << QByteArray(R"({"name":"n","player_code":"c","picture_uploaded":null})")
            << "invalid type: null, expected a boolean";
        QTest::newRow("found player: a list") << "FoundPlayer" << QByteArray("true")
                                              << "invalid type: boolean `true`, expected struct FoundPlayer";
    }
    // The prefix is added here, so an input that is read after all cannot match, whatever text it
    // gives.
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Compares fields instead of text, because the text leaves out default values and would not
    // show a field that wrongly kept one. All twelve array elements are given, each matched with
    // the member it should reach.
    void waiting_members() {
        auto g = json::read<WaitingGame>(
            R"(["o","t",{"a":1},{"b":2},3,1,"2026-01-01T00:00:00Z","2026-01-02T00:00:00Z","s",[{"seat":2}],"2026-01-01T12:00:00Z",{"id":"f","name":"F"}])");
        // The error is asked for just when the read failed, since a successful result has none to
        // give.
        QVERIFY2(g, g ? "" : g.error().text().c_str());
        WaitingGame want;
        want.id = "o";
        want.game_type = "t";
        want.options = json::Json::parse(R"({"a":1})");
        want.house_rules = json::Json::parse(R"({"b":2})");
        want.seats = 3;
        want.open_seats = 1;
        want.waiting_since = *json::parse_timestamp("2026-01-01T00:00:00Z");
        want.runs_out_at = *json::parse_timestamp("2026-01-02T00:00:00Z");
        want.started_by = "s";
        // The input names the seat number alone, so the other members must hold their defaults.
        want.players = {types::WaitingSeat{2, "", "", false, std::nullopt}};
        want.computer_from = *json::parse_timestamp("2026-01-01T12:00:00Z");
        want.friend_ = types::OpenFriend{"f", "F"};
        QVERIFY2(*g == want, record_text::text_of(*g).c_str());
        // A copy must own its players and options. Clearing the one and changing the other in the
        // copy has to leave the first game as it was.
        WaitingGame copy = want;
        copy.players.clear();
        copy.options["a"] = 5;
        QCOMPARE(want.players.size(), 1u);
        QCOMPARE(want.options["a"].get<int>(), 1);
    }

    // Same idea as waiting_members(). The values are given in member order, so moving a member in
    // either type breaks these comparisons or changes what they check.
    void other_members() {
        auto p = json::read<types::PlayerToAdd>(R"(["p","n","pic",["chess"],["o"],[]])");
        QVERIFY(p);
        QVERIFY((*p == types::PlayerToAdd{"p", "n", "pic", {"chess"}, {"o"}, {}}));
        auto f = json::read<types::FoundPlayer>(R"(["n","c","2026-01-02",true])");
        QVERIFY(f);
        QVERIFY((*f == types::FoundPlayer{"n", "c", "2026-01-02", true}));
    }

    // Follows one list through three answers: a first page, the page after it, and a new first
    // page. The search passed to received() tells it which kind it has: first has no cursor, while
    // the one from next_page() has.
    void pages_join() {
        types::open_seats::State s;
        s.loading = true;
        types::OpenSearch first;
        first.game_type = "chess";
        // Loading was set by hand above, so the check below proves that received() turns it off.
        // The count of 5 is the total reported by the page, not the three games held.
        types::open_seats::received(s, page({"a", "b", "c"}, 5, "next"), first);
        QCOMPARE(ids(s), (QStringList{"a", "b", "c"}));
        QCOMPARE(s.count, 5u);
        QCOMPARE(s.next_cursor, std::optional<std::string>("next"));
        QVERIFY(!s.loading);

        // The next search is built from what the state kept of the last one: the same game type,
        // with the page's cursor added. The limit is 20 although the first search set none.
        auto next = types::open_seats::next_page(s);
        QVERIFY(next);
        QCOMPARE(next->cursor, std::optional<std::string>("next"));
        QCOMPARE(next->limit, std::optional<std::uint32_t>(20));
        QCOMPARE(next->game_type, std::optional<std::string>("chess"));

        // A next page comes after the held games; a game on both pages is held twice.
        types::open_seats::received(s, page({"c", "d"}, 4, std::nullopt), *next);
        QCOMPARE(ids(s), (QStringList{"a", "b", "c", "c", "d"}));
        // The count is taken from the latest page and not added up: it is 4, not 9, even though
        // five entries are held.
        QCOMPARE(s.count, 4u);
        QVERIFY(!s.next_cursor);
        // The last page had no cursor, so there is nothing more to ask for.
        QVERIFY(!types::open_seats::next_page(s));

        // A first page replaces everything held.
        types::open_seats::received(s, page({"z"}, 1, ""), first);
        QCOMPARE(ids(s), (QStringList{"z"}));
        // What counts is that a cursor is there, not that it has text, so an empty one still gives
        // a next search.
        auto again = types::open_seats::next_page(s);
        QVERIFY(again);
        QCOMPARE(again->cursor, std::optional<std::string>(""));
    }

    // Every entry with the id goes, because a game may be held twice after pages overlap. The
    // count drops by the number removed: two entries of a take it from 10 to 8.
    void seat_taken() {
        types::open_seats::State s;
        types::open_seats::received(s, page({"a", "b", "a", "c"}, 10, std::nullopt), {});
        types::open_seats::taken(s, "a");
        QCOMPARE(ids(s), (QStringList{"b", "c"}));
        QCOMPARE(s.count, 8u);
        // An id that is not held changes nothing, so hearing of the same game again does not lower
        // the count a second time.
        types::open_seats::taken(s, "missing");
        QCOMPARE(s.count, 8u);

        // Two entries go while the count says 1. It has to stop at 0, because 1 minus 2 in an
        // unsigned number would wrap to a huge total.
        s.count = 1;
        s.games = {game("x"), game("x")};
        types::open_seats::taken(s, "x");
        QVERIFY(s.games.empty());
        QCOMPARE(s.count, 0u);
    }

    void search_option_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // empty: no value
        QTest::addColumn<QString>("options");
        QTest::newRow("new key goes last") << "c" << "3" << R"({"a":1,"b":"x","c":3})";
        // An existing key is taken out and added again at the end, so changing a from 1 to 2 gives
        // b, a and not a, b.
        QTest::newRow("key again moves last") << "a" << "2" << R"({"b":"x","a":2})";
        QTest::newRow("no value removes") << "a" << "" << R"({"b":"x"})";
        QTest::newRow("missing key, no value") << "z" << "" << R"({"a":1,"b":"x"})";
        // A JSON null is stored like other values; just the absence of a value removes a key.
        QTest::newRow("null is a value") << "b" << "null" << R"({"a":1,"b":null})";
    }
    // The value column holds JSON text. An empty cell leaves v unset, while the text null is
    // parsed into a JSON null, which keeps those two cases apart.
    void search_option() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, options);
        types::OpenSearch search;
        search.options = json::Json::parse(R"({"a":1,"b":"x"})");
        search.game_type = "go";
        search.name = "Pia";
        std::optional<json::Json> v;
        if (!value.isEmpty()) v = json::Json::parse(value.toStdString());
        const auto out = types::open_seats::with_option(search, key.toStdString(), v);
        // Compared as text because the order of the keys matters here, and comparing Json values
        // could miss it.
        QCOMPARE(QString::fromStdString(out.options.dump()), options);
        QCOMPARE(out.game_type, search.game_type);
        QCOMPARE(out.name, search.name);
    }

    // Player count and options are dropped with each choice of game type, even when it is the same
    // type or none. Language, name and limit do not depend on the game and stay.
    void search_filters() {
        types::OpenSearch search;
        search.game_type = "go";
        search.players = 3;
        search.options = json::Json::parse(R"({"size":19})");
        search.language = "sv";
        search.name = "Pia";
        search.limit = 20;

        // Even the same type drops what belonged to it.
        for (const auto& type : {std::optional<std::string>("go"), std::optional<std::string>("chess"),
                                 std::optional<std::string>()}) {
            const auto out = types::open_seats::with_game_type(search, type);
            QCOMPARE(out.game_type, type);
            QVERIFY(!out.players);
            // The options must be an empty object and not null, so that later keys can be added
            // and the query can leave them out.
            QVERIFY(out.options.is_object() && out.options.empty());
            QCOMPARE(out.language, search.language);
            QCOMPARE(out.name, search.name);
            QCOMPARE(out.limit, search.limit);
        }

        // The tab and the no-break space at the ends are trimmed, while the space inside the name
        // stays and becomes %20 in the query.
        auto named = types::open_seats::with_name(search, " \t Bo Li\u00a0 ");
        QCOMPARE(named.name, std::string("Bo Li"));
        QCOMPARE(QString::fromStdString(named.query()), QString("game_type=go&players=3&options=%7B%22size%22%3A19%7D&language=sv&q=Bo%20Li&limit=20"));
        // A name of blanks alone becomes empty, and the query then has no q at all.
        named = types::open_seats::with_name(search, "   ");
        QVERIFY(named.name.empty());
        QVERIFY(!QString::fromStdString(named.query()).contains("q="));

        // Unlike with_game_type(), these change a single filter. Passing no language clears it and
        // leaves the player count alone.
        QCOMPARE(types::open_seats::with_players(search, 4).players, std::optional<std::uint32_t>(4));
        QCOMPARE(types::open_seats::with_language(search, std::nullopt).language, std::optional<std::string>());
        QCOMPARE(types::open_seats::with_language(search, std::nullopt).players, search.players);
    }

    // Codes are matched exactly and in lower case. A code that is not matched comes back
    // unchanged, so there is always something to show, except for an empty code, which stays
    // empty.
    void language_names_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en" << "English";
        QTest::newRow("sv") << "sv" << "Svenska";
        QTest::newRow("fr") << "fr" << QString::fromUtf8("Fran\u00e7ais");
        QTest::newRow("pt") << "pt" << QString::fromUtf8("Portugu\u00eas");
        QTest::newRow("it") << "it" << "Italiano";
        QTest::newRow("upper case unchanged") << "SV" << "SV";
        QTest::newRow("other unchanged") << "de" << "de";
        QTest::newRow("empty") << "" << "";
    }
    void language_names() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(types::open_seats::language_name(code.toStdString())), name);
    }

    // An option is offered when it is not a house rule and has at least two choices, since with
    // fewer there is nothing to choose. House has three choices and is dropped for its flag alone,
    // while one and none have too few. The two left keep their order, b before a.
    void options_offered() {
        const auto option = [](std::string key, int choices, bool house) {
            types::StartOption o;
            o.key = std::move(key);
            o.type = "choice";
            o.house_rule = house;
            for (int i = 0; i < choices; ++i) o.choices.push_back({json::Json(i), "c" + std::to_string(i)});
            return o;
        };
        const std::vector<types::StartOption> all{option("b", 2, false), option("one", 1, false),
                                                  option("house", 3, true), option("none", 0, false),
                                                  option("a", 3, false)};
        QStringList keys;
        for (const auto& o : types::open_seats::options_offered(all)) keys << QString::fromStdString(o.key);
        QCOMPARE(keys, (QStringList{"b", "a"}));
    }

    // The code is put in the body as given: an empty one is still sent as a key with empty text,
    // and a quote is escaped so the JSON stays whole.
    void player_code_body_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("body");
        QTest::newRow("code") << "PC-7" << R"({"player_code":"PC-7"})";
        QTest::newRow("empty") << "" << R"({"player_code":""})";
        QTest::newRow("quote escaped") << "a\"b" << "{\"player_code\":\"a\\\"b\"}";
    }
    void player_code_body() {
        QFETCH(QString, code);
        QFETCH(QString, body);
        QCOMPARE(record_text::body(types::PlayerCodeRequest{code.toStdString()}), body);
    }
};

// No application object is created, as these tests need no event loop. The .moc include below is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(OpenGamesTest)
#include "tst_open_games.moc"
