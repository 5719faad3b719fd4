// The game catalogue: its entries, the outcome and answer values, which game types a
// player may start, and the body that asks for a computer opponent.

#include <QtTest>

#include <algorithm>

#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/outcomes.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;
using types::GameType;

namespace {

using Catalogue = json::TextMap<GameType>;

// Rows name their target type as text, and this map turns that text into the read_text
// instantiation that does the reading. A row may only use a name listed here, so a new type needs
// its entry before its first row.
const QMap<QString, record_text::ReadText> readers{
    {"GameType", &read_text<GameType>},
    {"Catalogue", &read_text<Catalogue>},
    {"Envelope<Catalogue>", &read_text<types::Envelope<Catalogue>>},
    {"Outcome", &read_text<types::Outcome>},
    {"Outcomes", &read_text<json::TextMap<types::Outcome>>},
    {"Answer", &read_text<types::Answer>},
};

using record_text::columns;

// Success and failure both come back as one string: the rendered record, or a message that begins
// with "error: ". That lets reads() and refuses() each end in a single comparison.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// The braces are left out so that entry() can add members before closing the object. Several
// refusal rows search for "min_players":2 or "max_players":2 in this text, and QByteArray::replace
// changes nothing when there is no match, so altering these numbers or their spacing would make
// those rows feed a valid record.
constexpr std::string_view minimal = R"("key":"chess","name":"Chess","description":"Kings","min_players":2,"max_players":2)";

// The comma is added only when there is something to append, as a trailing one would be bad JSON.
// entry("\"paid\":true") ends in "max_players":2,"paid":true}. The added text is not checked,
// which lets rows repeat a key or pass null on purpose.
QByteArray entry(std::string_view more = {}) {
    std::string s = "{" + std::string(minimal);
    if (!more.empty()) s += "," + std::string(more);
    return QByteArray::fromStdString(s + "}");
}

// How the members of minimal are rendered, left without the closing brace so that a row can append
// further members or just "}". It must change together with minimal.
const QString minimal_text = R"({key="chess" name="Chess" description="Kings" min_players=2 max_players=2)";

}  // namespace

// Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot without that
// ending then runs once per row. Slots without such a partner run once.
class GameCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    // The expected texts rely on two habits of the renderer: members come in a fixed order
    // whatever the input order, and empty lists, false flags and empty strings of a game type are
    // left out.
    void reads_data() {
        columns();
        QTest::newRow("required keys only") << "GameType" << entry() << minimal_text + "}";
        // In array form the position decides the member. The first five are the required ones, and
        // an array may stop right after them, giving the same record as the object above.
        QTest::newRow("five-element array") << "GameType" << QByteArray(R"(["chess","Chess","Kings",2,2])")
                                            << minimal_text + "}";
        // Null counts as absent for these three lists. Strings and booleans are stricter, as the
        // null rows in refuses_data() show.
        QTest::newRow("null lists are empty")
            << "GameType" << entry(R"("kinds":null,"start_options":null,"strengths":null)") << minimal_text + "}";
        // Keys match by case, so "Key" is unknown and no duplicate of "key". The unknown "extra"
        // may appear twice, and its nested value has to be skipped whole for reading to go on at
        // the right place.
        QTest::newRow("unknown keys skipped")
            << "GameType" << entry(R"("Key":"x","extra":{"a":[1,{"b":null}]},"extra":2)") << minimal_text + "}";
        // A kind may be a plain string or a one-key object holding null. An unfamiliar kind is
        // kept as a placeholder in its place in the list, whereas an unfamiliar outcome or answer
        // is refused.
        QTest::newRow("unknown kind reads as other")
            << "GameType" << entry(R"("kinds":["card",{"board":null},"dice","sculpture"])")
            << minimal_text + " kinds=[card,board,dice,<other>]}";
        // The keys arrive in a different order from the rendered one, and the leading space in the
        // logo must survive. The start option prints default=false, although false flags of the
        // game type itself are left out.
        QTest::newRow("every field")
            << "GameType"
            << entry(R"("answer":{"update":null},"version":"0.3.2","changes":"/c.json","rules":"r.md","logo":" /l.png",)"
                     R"("daily_puzzle":true,"scores":true,"replay":true,"paused":true,"paid":true,)"
                     R"("seats_ai_opponent":true,"strengths":[{"key":"easy","name":"Easy"}],)"
                     R"("start_options":[{"key":"clock","label":"Clock","type":"toggle","default":false}],)"
                     R"("kinds":["puzzle"])")
            << minimal_text +
                   R"( kinds=[puzzle] start_options=[{key="clock" label="Clock" type="toggle" default=false}] )"
                   R"(strengths=[{key="easy" name="Easy"}] seats_ai_opponent=true paid=true paused=true replay=true )"
                   R"(scores=true daily_puzzle=true logo=" /l.png" rules="r.md" changes="/c.json" version="0.3.2" )"
                   R"(answer=update})";
        // The positions are five required members, three lists, six booleans, four strings and the
        // answer, 19 in all. 4294967295 is the largest u32, and "play" is the default answer, so
        // it is not rendered.
        QTest::newRow("all 19 as an array")
            << "GameType"
            << QByteArray(R"(["go","Go","Stones",1,4294967295,[],[],[],false,false,false,false,false,false,"","","","1.0","play"])")
            << R"({key="go" name="Go" description="Stones" min_players=1 max_players=4294967295 version="1.0"})";
        // The sixth element, null, fills the kinds list, and the thirteen members after it take
        // their defaults.
        QTest::newRow("array ending after the required") << "GameType"
                                                         << QByteArray(R"(["go","Go","Stones",1,2,null])")
                                                         << R"({key="go" name="Go" description="Stones" min_players=1 max_players=2})";

        // A repeated key in a map replaces the earlier entry, so "a" ends up holding a2. Inside a
        // record a repeated known key is an error instead.
        QTest::newRow("catalogue keeps the later entry of a repeated key")
            << "Catalogue"
            << QByteArray(R"({"a":["a1","A","d",1,2],"b":["b","B","d",1,2],"a":["a2","A","d",1,2]})")
            << R"({"a":{key="a2" name="A" description="d" min_players=1 max_players=2},)"
               R"("b":{key="b" name="B" description="d" min_players=1 max_players=2}})";
        QTest::newRow("empty catalogue") << "Catalogue" << QByteArray("{}") << "{}";
        // Missing data and null data both render without a data member, while an empty map is kept
        // as data={}. Callers can therefore tell an empty catalogue from no catalogue.
        QTest::newRow("catalogue answer without data") << "Envelope<Catalogue>" << QByteArray(R"({"success":true})")
                                                       << "{success=true}";
        QTest::newRow("catalogue answer with null data")
            << "Envelope<Catalogue>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        QTest::newRow("catalogue answer with empty data")
            << "Envelope<Catalogue>" << QByteArray(R"({"success":true,"data":{}})") << "{success=true data={}}";

        QTest::newRow("won") << "Outcome" << QByteArray("\"won\"") << "won";
        QTest::newRow("lost") << "Outcome" << QByteArray("\"lost\"") << "lost";
        QTest::newRow("drawn") << "Outcome" << QByteArray("\"drawn\"") << "drawn";
        // The tagged form with null means the same as the bare string, and whitespace between
        // tokens is allowed.
        QTest::newRow("drawn as a one-key object") << "Outcome" << QByteArray(R"( { "drawn" : null } )") << "drawn";
        QTest::newRow("outcomes: later value of a repeated key")
            << "Outcomes" << QByteArray(R"({"p1":"won","p2":"drawn","p1":"lost"})") << R"({"p1":lost,"p2":drawn})";
        QTest::newRow("play") << "Answer" << QByteArray("\"play\"") << "play";
        QTest::newRow("update tagged") << "Answer" << QByteArray(R"({"update":null})") << "update";
    }
    // The whole rendered text is compared, so a member that turns up unexpectedly fails the row
    // just as a missing one does.
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The last column holds the message without its "error: " prefix, which refuses() adds.
    // Messages are compared exactly, including the backquotes.
    void refuses_data() {
        columns();
        QTest::newRow("empty object") << "GameType" << QByteArray("{}") << "missing field `key`";
        QTest::newRow("only optional fields") << "GameType" << QByteArray(R"({"paid":true,"kinds":[]})")
                                              << "missing field `key`";
        // Both player counts are missing, but only the first in member order is reported.
        QTest::newRow("players missing, first named")
            << "GameType" << QByteArray(R"({"key":"k","name":"n","description":"d"})") << "missing field `min_players`";
        QTest::newRow("max players missing")
            << "GameType" << QByteArray(R"({"key":"k","name":"n","description":"d","min_players":1})")
            << "missing field `max_players`";
        // The message gives the number of elements found, here 4, and the full member count of 19,
        // although five would have been enough.
        QTest::newRow("short array") << "GameType" << QByteArray(R"(["k","n","d",2])")
                                     << "invalid length 4, expected struct GameType with 19 elements";
        QTest::newRow("empty array") << "GameType" << QByteArray("[]")
                                     << "invalid length 0, expected struct GameType with 19 elements";
        // The reader stops after its 19 members, so the twentieth element is reported as leftover
        // text and not as a wrong length.
        QTest::newRow("20 elements")
            << "GameType"
            << QByteArray(R"(["k","n","d",1,2,[],[],[],false,false,false,false,false,false,"","","","","play",1])")
            << "trailing characters";
        QTest::newRow("not a record") << "GameType" << QByteArray("\"chess\"")
                                      << "invalid type: string \"chess\", expected struct GameType";
        // A whole number outside the range is an invalid value, while a fraction such as 2.5 is an
        // invalid type.
        QTest::newRow("min players negative") << "GameType" << entry().replace("\"min_players\":2", "\"min_players\":-1")
                                              << "invalid value: integer `-1`, expected u32";
        QTest::newRow("min players fraction") << "GameType" << entry().replace("\"min_players\":2", "\"min_players\":2.5")
                                              << "invalid type: floating point `2.5`, expected u32";
        // 4294967296 is one more than the largest u32, which reads_data() accepts.
        QTest::newRow("max players over 32 bits")
            << "GameType" << entry().replace("\"max_players\":2", "\"max_players\":4294967296")
            << "invalid value: integer `4294967296`, expected u32";
        // entry() already supplies the key, so this is its second appearance. Even an equal value
        // is refused.
        QTest::newRow("key twice") << "GameType" << entry("\"key\":\"chess\"") << "duplicate field `key`";
        // These members may be left out but not set to null: the default applies to an absent key
        // only.
        QTest::newRow("logo null") << "GameType" << entry(R"("logo":null)") << "invalid type: null, expected a string";
        QTest::newRow("version null") << "GameType" << entry(R"("version":null)") << "invalid type: null, expected a string";
        QTest::newRow("paused null") << "GameType" << entry(R"("paused":null)") << "invalid type: null, expected a boolean";
        QTest::newRow("answer null") << "GameType" << entry(R"("answer":null)") << "expected value";
        QTest::newRow("answer unknown") << "GameType" << entry("\"answer\":\"later\"")
                                        << "unknown variant `later`, expected `play` or `update`";
        QTest::newRow("kinds a string") << "GameType" << entry("\"kinds\":\"card\"")
                                        << "invalid type: string \"card\", expected a sequence";
        // An error inside a nested record comes through unchanged, without naming the list or the
        // element it came from.
        QTest::newRow("bad strength") << "GameType" << entry(R"("strengths":[{"key":"easy"}])")
                                      << "missing field `name`";
        QTest::newRow("bad start option") << "GameType" << entry(R"("start_options":[null])")
                                          << "invalid type: null, expected struct StartOption";
        // Entry "b" also lacks required members, but the null logo is met while reading, before
        // the check for missing members at the end of the object. No part of the catalogue is
        // returned, even though "a" is good.
        QTest::newRow("one bad entry fails the catalogue")
            << "Catalogue" << QByteArray(R"({"a":["a","A","d",1,2],"b":{"key":"b","logo":null}})")
            << "invalid type: null, expected a string";
        QTest::newRow("catalogue answer with a list")
            << "Envelope<Catalogue>" << QByteArray(R"({"success":true,"data":[]})") << "invalid type: sequence, expected a map";

        QTest::newRow("other case") << "Outcome" << QByteArray("\"Won\"")
                                    << "unknown variant `Won`, expected one of `won`, `lost`, `drawn`";
        QTest::newRow("draw") << "Outcome" << QByteArray("\"draw\"")
                              << "unknown variant `draw`, expected one of `won`, `lost`, `drawn`";
        QTest::newRow("tie") << "Outcome" << QByteArray("\"tie\"")
                             << "unknown variant `tie`, expected one of `won`, `lost`, `drawn`";
        // The tag alone carries the meaning, so the value beside it has to be null.
        QTest::newRow("tagged with a value") << "Outcome" << QByteArray(R"({"drawn":true})")
                                             << "invalid type: boolean `true`, expected unit";
        QTest::newRow("tagged without colon") << "Outcome" << QByteArray(R"({"drawn" null})") << "expected `:`";
        // The object must close after its first pair, so a second key is refused even though both
        // names are valid outcomes.
        QTest::newRow("two keys") << "Outcome" << QByteArray(R"({"won":null,"lost":null})") << "expected value";
        QTest::newRow("empty object") << "Outcome" << QByteArray("{}") << "expected value";
        QTest::newRow("null") << "Outcome" << QByteArray("null") << "expected value";
        QTest::newRow("number") << "Outcome" << QByteArray("1") << "expected value";
        QTest::newRow("answer unknown alone") << "Answer" << QByteArray("\"Play\"")
                                              << "unknown variant `Play`, expected `play` or `update`";
        QTest::newRow("answer array") << "Answer" << QByteArray(R"(["play"])") << "expected value";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Each key lands in its own member (the table above renders by key).
    void members() {
        // Neighbouring booleans alternate and the strings and player counts differ, so two
        // adjacent members swapped in the reading order would show up below.
        auto t = json::read<GameType>(
            R"(["k","n","d",1,3,["card"],[],[{"key":"s","name":"S"}],true,false,true,false,true,false,"l","r","c","v","update"])");
        // The conditional keeps error() from being called when the read succeeded.
        QVERIFY2(t, t ? "" : t.error().text().c_str());
        QCOMPARE(t->key, std::string("k"));
        QCOMPARE(t->name, std::string("n"));
        QCOMPARE(t->description, std::string("d"));
        QCOMPARE(t->min_players, 1u);
        QCOMPARE(t->max_players, 3u);
        QCOMPARE(t->kinds, std::vector<types::Kind>{types::Kind::Card});
        QVERIFY(t->start_options.empty());
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        QCOMPARE(t->strengths, (std::vector<types::Strength>{{"s", "S"}}));
        QVERIFY(t->seats_ai_opponent && !t->paid && t->paused && !t->replay && t->scores && !t->daily_puzzle);
        QCOMPARE(t->logo, std::string("l"));
        QCOMPARE(t->rules, std::string("r"));
        QCOMPARE(t->changes, std::string("c"));
        QCOMPARE(t->version, std::string("v"));
        QCOMPARE(t->answer, types::Answer::Update);
        // A copy is independent of its source.
        GameType copy = *t;
        copy.strengths.clear();
        QCOMPARE(t->strengths.size(), 1u);
    }

    // A version is beta when the part before its first dot is exactly "0". So "0." counts, while
    // "00.1", "0a.1" and " 0" do not, which shows that the text is neither parsed as a number nor
    // trimmed.
    void beta_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("beta");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("0.9") << "0.9" << true;
        QTest::newRow("0.9.1") << "0.9.1" << true;
        QTest::newRow("0.3.2") << "0.3.2" << true;
        QTest::newRow("0. (empty minor)") << "0." << true;
        QTest::newRow("00.1") << "00.1" << false;
        QTest::newRow("0a.1") << "0a.1" << false;
        QTest::newRow("1.0") << "1.0" << false;
        QTest::newRow(".5") << ".5" << false;
        QTest::newRow("10") << "10" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow(" 0 with space") << " 0" << false;
    }
    // One row checks both is_beta() and the rule built on it: a beta tester may start any version
    // in the table, another player only those that are not beta.
    void beta() {
        QFETCH(QString, version);
        QFETCH(bool, beta);
        GameType t;
        t.version = version.toStdString();
        QCOMPARE(t.is_beta(), beta);
        types::Player tester, player;
        tester.beta_tester = true;
        QVERIFY(t.startable_by(tester));
        QCOMPARE(t.startable_by(player), !beta);
    }

    // Being paused or having an Update answer does not stop a start here. With version 1.2 even a
    // player who is no beta tester may go ahead.
    void startable_ignores_other_fields() {
        GameType t;
        t.version = "1.2";
        t.paused = true;
        t.answer = types::Answer::Update;
        QVERIFY(t.startable_by(types::Player{}));
    }

    void catalogue_to_list() {
        auto c = json::read<Catalogue>(R"({"x":["go","Go","d",2,2],"y":["chess","Chess","d",2,2],"z":["go","Go 2","d",2,2]})");
        QVERIFY(c);
        // The map is moved into the call, so *c must not be read for its contents afterwards.
        auto list = types::catalogue_list(std::move(*c));
        QCOMPARE(list.size(), 3u);
        // The map's keys are dropped; each record keeps its own key, two may share one.
        std::vector<std::string> keys;
        // Joining key and name tells the two "go" records apart.
        for (const auto& t : list) keys.push_back(t.key + "/" + t.name);
        // Sorting keeps the test independent of the order in which the list is built.
        std::ranges::sort(keys);
        QCOMPARE(keys, (std::vector<std::string>{"chess/Chess", "go/Go", "go/Go 2"}));
        QVERIFY(types::catalogue_list({}).empty());
    }

    void strength_body_data() {
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain") << "hard" << R"({"strength":"hard"})";
        // An empty strength is still sent as a member, not left out.
        QTest::newRow("empty") << "" << R"({"strength":""})";
        QTest::newRow("escaped") << "a\"b\\c" << "{\"strength\":\"a\\\"b\\\\c\"}";
    }
    // The body is compared as text, so the compact form without spaces and the escaping of quotes
    // and backslashes are both fixed by the table.
    void strength_body() {
        QFETCH(QString, strength);
        QFETCH(QString, body);
        QCOMPARE(record_text::body(types::StrengthRequest{strength.toStdString()}), body);
    }
};

QTEST_APPLESS_MAIN(GameCatalogueTest)
#include "tst_game_catalogue.moc"
