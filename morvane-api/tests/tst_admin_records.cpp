// Figures of the operators' pages: AI opponent decisions and usage, clients and
// settings in use, game statistics, money, health, strangers, players, social and
// e-mail activity.

#include <QtTest>

#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/ai_usage_players.h"
#include "morvane-api/types/clients_and_settings_in_use.h"
#include "morvane-api/types/email_activity.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game_statistics.h"
#include "morvane-api/types/money_and_health.h"
#include "morvane-api/types/player_activity.h"
#include "morvane-api/types/social_activity.h"
#include "morvane-api/types/strangers_activity.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

const QMap<QString, record_text::ReadText> readers{
    {"AIOpponentDecision", &read_text<types::AIOpponentDecision>},
    {"Envelope<AIOpponentDecisions>", &read_text<types::Envelope<std::vector<types::AIOpponentDecision>>>},
    {"AIUsagePlayer", &read_text<types::AIUsagePlayer>},
    {"AIUsagePlayers", &read_text<std::vector<types::AIUsagePlayer>>},
    {"ClientsInUse", &read_text<types::ClientsInUse>},
    {"SettingsInUse", &read_text<types::SettingsInUse>},
    {"Envelope<SettingsInUse>", &read_text<types::Envelope<types::SettingsInUse>>},
    {"GameStats", &read_text<stats::GameStats>},
    {"GameTypeStats", &read_text<stats::GameTypeStats>},
    {"GameTypeStatsMap", &read_text<stats::GameTypeStatsMap>},
    {"HouseRuleUse", &read_text<stats::HouseRuleUse>},
    {"HouseRuleUses", &read_text<std::vector<stats::HouseRuleUse>>},
    {"ServiceWeek", &read_text<stats::ServiceWeek>},
    {"OriginStats", &read_text<stats::OriginStats>},
    {"MoneyDay", &read_text<activity::MoneyDay>},
    {"PaidPlan", &read_text<activity::PaidPlan>},
    {"HealthDay", &read_text<activity::HealthDay>},
    {"HealthDays", &read_text<std::vector<activity::HealthDay>>},
    {"StrangersActivity", &read_text<activity::StrangersActivity>},
    {"Envelope<StrangersActivity>", &read_text<types::Envelope<activity::StrangersActivity>>},
    {"optional StrangersActivity", &read_text<std::optional<activity::StrangersActivity>>},
    {"StrangerWaits", &read_text<activity::StrangerWaits>},
    {"PlayerActivity", &read_text<activity::PlayerActivity>},
    {"Envelope<PlayerActivity>", &read_text<types::Envelope<activity::PlayerActivity>>},
    {"ActivityDay", &read_text<activity::ActivityDay>},
    {"ActivityCohort", &read_text<activity::ActivityCohort>},
    {"ActivityOrigin", &read_text<activity::ActivityOrigin>},
    {"GameTypeActivity", &read_text<activity::GameTypeActivity>},
    {"GameTypeActivities", &read_text<std::vector<activity::GameTypeActivity>>},
    {"SocialActivity", &read_text<activity::SocialActivity>},
    {"Envelope<SocialActivity>", &read_text<types::Envelope<activity::SocialActivity>>},
    {"EmailActivity", &read_text<activity::EmailActivity>},
    {"Envelope<EmailActivity>", &read_text<types::Envelope<activity::EmailActivity>>},
    {"EmailDay", &read_text<activity::EmailDay>},
};

using record_text::columns;

// Shared body of the read and refused slots. The prefix is empty for input that must be read and
// "error: " for input that must fail, so the rows hold only the part that differs. It fetches from
// the row Qt Test is currently running, which is why it can be a free function.
void check(const char* prefix) {
    QFETCH(QString, type);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    // Looking up a missing label would give a null function pointer, and the call on the next line
    // would crash the run. This check turns a mistyped label into an ordinary failure that names
    // it.
    QVERIFY2(readers.contains(type), qPrintable(type));
    QCOMPARE(readers.value(type)(input.toStdString()), prefix + expected);
}

// Holds the four required keys and has no closing brace, so it is not valid JSON by itself.
// decision() adds further keys and the brace.
const char minimal_decision[] = "{\"game_id\":\"g\",\"sequence\":3,\"chosen\":\"e4\",\"created_at\":\"2026-01-01T00:00:00Z\"";

// The added text has to be empty or begin with a comma. For example ,"tokens_in":-1 gives an
// object with five keys that is faulty in one place only, so the expected message can come from
// nothing else.
QByteArray decision(const char* more) { return QByteArray(minimal_decision) + more + "}"; }

}  // namespace

// Slots come in pairs: the one ending in _data fills the table and its partner runs once for each
// row. Most partners do no more than call check with the right prefix, while the tests of chose
// and recorded_day have bodies of their own because they examine a method and not a text form.
class AdminRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // A decision has four required fields, unlike most records in this file, and mixes three kinds
    // of value: plain fields, JSON trees for the moves, and a time that is parsed.
    void decisions_read_data() {
        columns();
        // chosen is printed with quotes because it is a JSON value, while created_at has none
        // because it was parsed and is written out again as a time. The character is absent and
        // left out of the text.
        QTest::newRow("only the required four") << "AIOpponentDecision" << decision("")
                                                << R"({game_id="g" sequence=3 chosen="e4" created_at=2026-01-01T00:00:00Z})";
        // A null chosen satisfies the requirement, since the key is there. The time 02:00 at an
        // offset of +02:00 is 00:00 in UTC, so times are brought to UTC. The zero sequence is left
        // out as a default.
        QTest::newRow("chosen null") << "AIOpponentDecision"
                                     << QByteArray(R"({"game_id":"g","sequence":0,"chosen":null,"created_at":"2026-01-01T02:00:00+02:00"})")
                                     << R"({game_id="g" created_at=2026-01-01T00:00:00Z})";
        // The fraction .5 is printed with three digits as .500. chosen keeps to before from, while
        // the move in the shortlist keeps from before to, so neither tree is sorted. Both large
        // numbers are 2^64 - 1 and have to survive unrounded.
        QTest::newRow("every field, any order")
            << "AIOpponentDecision"
            << QByteArray(R"({"created_at":"2026-01-01T00:00:00.5Z","tokens_out":18446744073709551615,"tokens_in":10,)"
                          R"("model":"m-1","reason":"centre","chosen":{"to":"e4","from":"e2"},)"
                          R"("shortlist":[{"move":{"from":"e2","to":"e4"},"score":0.5},{"move":3}],)"
                          R"("character":"sorrel","sequence":18446744073709551615,"game_type":"chess","game_id":"g","x":[{}]})")
            << R"({game_id="g" game_type="chess" sequence=18446744073709551615 character=sorrel )"
               R"(shortlist=[{move={"from":"e2","to":"e4"} score=0.5},{move=3}] chosen={"to":"e4","from":"e2"} )"
               R"(reason="centre" model="m-1" tokens_in=10 tokens_out=18446744073709551615 created_at=2026-01-01T00:00:00.500Z})";
        // The names of characters are matched with their case, so "Bramble" is not bramble. An
        // unknown name gives the default character instead of an error, which keeps a decision
        // readable when the service adds a character.
        QTest::newRow("unknown character is Wren") << "AIOpponentDecision" << decision(",\"character\":\"Bramble\"")
                                                   << R"({game_id="g" sequence=3 chosen="e4" created_at=2026-01-01T00:00:00Z})";
        // Written in lower case the name is recognised, and it is printed because it is not the
        // default.
        QTest::newRow("bramble") << "AIOpponentDecision" << decision(",\"character\":\"bramble\"")
                                 << R"({game_id="g" sequence=3 character=bramble chosen="e4" created_at=2026-01-01T00:00:00Z})";
        // Gives the position of each field: the move [3,3] is sixth and the time eleventh. "wren",
        // the empty shortlist and the two empty texts are defaults and do not appear in the text.
        QTest::newRow("all eleven as an array")
            << "AIOpponentDecision" << QByteArray(R"(["g","go",7,"wren",[],[3,3],"","",1,2,"2026-01-01T00:00:00Z"])")
            << R"({game_id="g" game_type="go" sequence=7 chosen=[3,3] tokens_in=1 tokens_out=2 created_at=2026-01-01T00:00:00Z})";
        QTest::newRow("decisions answer null") << "Envelope<AIOpponentDecisions>" << QByteArray(R"({"success":true,"data":null})")
                                               << "{success=true}";
    }
    void decisions_read() { check(""); }

    // Covers missing required keys, wrong types, and the array form, which is stricter here than
    // for records whose fields have defaults.
    void decisions_refused_data() {
        columns();
        // Leaving out chosen fails, although null is accepted for it in decisions_read_data. A
        // reader must therefore keep "not sent" and "sent as null" apart.
        QTest::newRow("no chosen") << "AIOpponentDecision"
                                   << QByteArray(R"({"game_id":"g","sequence":3,"created_at":"2026-01-01T00:00:00Z"})")
                                   << "missing field `chosen`";
        // Four fields are missing, and the error names the first of them in field order.
        QTest::newRow("empty object") << "AIOpponentDecision" << QByteArray("{}") << "missing field `game_id`";
        // sequence and created_at are both missing. The error names sequence, which comes first in
        // the record, so the check has a fixed order.
        QTest::newRow("no sequence or created at") << "AIOpponentDecision" << QByteArray(R"({"game_id":"g","chosen":1})")
                                                   << "missing field `sequence`";
        QTest::newRow("no created at") << "AIOpponentDecision" << QByteArray(R"({"game_id":"g","sequence":1,"chosen":1})")
                                       << "missing field `created_at`";
        // reason may be left out but not sent as null.
        QTest::newRow("reason null") << "AIOpponentDecision" << decision(R"(,"reason":null)") << "invalid type: null, expected a string";
        // The tolerance for unknown characters covers texts only. A number is refused because it
        // is of the wrong type, before any name is compared.
        QTest::newRow("character a number") << "AIOpponentDecision" << decision(R"(,"character":1)")
                                            << "invalid type: integer `1`, expected a string";
        QTest::newRow("character null") << "AIOpponentDecision" << decision(R"(,"character":null)")
                                        << "invalid type: null, expected a string";
        QTest::newRow("tokens in negative") << "AIOpponentDecision" << decision(R"(,"tokens_in":-1)")
                                            << "invalid value: integer `-1`, expected u64";
        QTest::newRow("tokens in fraction") << "AIOpponentDecision" << decision(R"(,"tokens_in":1.5)")
                                            << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("shortlist null") << "AIOpponentDecision" << decision(R"(,"shortlist":null)")
                                        << "invalid type: null, expected a sequence";
        // The fault lies in the nested candidate, which needs a move. Its message comes through
        // unchanged, with no hint that it concerns the shortlist.
        QTest::newRow("option without move") << "AIOpponentDecision" << decision(R"(,"shortlist":[{"score":1}])")
                                             << "missing field `move`";
        // The helper already supplies game_id, so adding it once more is what makes the duplicate.
        QTest::newRow("game id twice") << "AIOpponentDecision" << decision(",\"game_id\":\"g\"") << "duplicate field `game_id`";
        // This message comes from parsing the time and not from a type check: "soon" is a text, as
        // required, but not a date.
        QTest::newRow("created at not a date") << "AIOpponentDecision"
                                               << QByteArray(R"({"game_id":"g","sequence":3,"chosen":1,"created_at":"soon"})")
                                               << "input contains invalid characters";
        // The last field is required, so an array has to reach all eleven positions. Compare
        // records such as StrangerWaits, where a short array is completed with defaults.
        QTest::newRow("empty array") << "AIOpponentDecision" << QByteArray("[]")
                                     << "invalid length 0, expected struct AIOpponentDecision with 11 elements";
        // The length in the message is the number of elements that were there, so the reader stops
        // at sequence, the third field, which is required.
        QTest::newRow("array of two") << "AIOpponentDecision" << QByteArray(R"(["g","go"])")
                                      << "invalid length 2, expected struct AIOpponentDecision with 11 elements";
        // Five elements reach past the optional character and shortlist, and reading stops at
        // chosen.
        QTest::newRow("array of five") << "AIOpponentDecision" << QByteArray(R"(["g","go",1,"wren",[]])")
                                       << "invalid length 5, expected struct AIOpponentDecision with 11 elements";
        // Just the time is missing. The null in position six is accepted as the chosen move, so
        // the failure is due to the length alone.
        QTest::newRow("array of ten") << "AIOpponentDecision" << QByteArray(R"(["g","go",1,"wren",[],null,"","",0,0])")
                                      << "invalid length 10, expected struct AIOpponentDecision with 11 elements";
        // With all eleven fields filled, one element more is reported as trailing characters and
        // not as a wrong length.
        QTest::newRow("array of twelve") << "AIOpponentDecision"
                                         << QByteArray(R"(["g","go",1,"wren",[],null,"","",0,0,"2026-01-01T00:00:00Z",0])")
                                         << "trailing characters";
        QTest::newRow("a string") << "AIOpponentDecision" << QByteArray("\"d\"")
                                  << "invalid type: string \"d\", expected struct AIOpponentDecision";
        // The first decision is complete and the second has no time. The error covers the whole
        // answer, so a caller never gets a list with the bad entry silently missing.
        QTest::newRow("one decision without created at fails the list")
            << "Envelope<AIOpponentDecisions>"
            << QByteArray(R"({"success":true,"data":[)") + decision("") + R"(,{"game_id":"g","sequence":1,"chosen":1}]})"
            << "missing field `created_at`";
    }
    void decisions_refused() { check("error: "); }

    // Sets up its own three columns, since a row here consists of two JSON values and a yes or no.
    // The rows lay down when a move counts as the chosen one.
    void chose_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("move");
        QTest::addColumn<bool>("chose");
        // The two forms of the number three differ: one is a float and the other an integer, and
        // they do not match.
        QTest::newRow("integer and float") << QByteArray("3.0") << QByteArray("3") << false;
        QTest::newRow("same integer") << QByteArray("3") << QByteArray("3") << true;
        QTest::newRow("negative integers") << QByteArray("-3") << QByteArray("-3") << true;
        // An exponent makes the number a float even without a decimal point, so 3e0 matches 3.0.
        // Together with the first row this shows that the kind of number is compared first and the
        // amount after that.
        QTest::newRow("whole float from an exponent") << QByteArray("3e0") << QByteArray("3.0") << true;
        // Members are matched by name, whatever their order, while the array inside keeps its
        // order in both values.
        QTest::newRow("objects in other orders") << QByteArray(R"({"a":1,"b":[true,null]})") << QByteArray(R"({"b":[true,null],"a":1})") << true;
        // What the smaller object contains does agree, but the comparison also needs the same
        // number of members.
        QTest::newRow("object with one more member") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1,"b":1})") << false;
        QTest::newRow("arrays in other orders") << QByteArray("[1,2]") << QByteArray("[2,1]") << false;
        // A null move can be the chosen one, so null is not treated as "nothing chosen".
        QTest::newRow("null and null") << QByteArray("null") << QByteArray("null") << true;
        QTest::newRow("null and false") << QByteArray("null") << QByteArray("false") << false;
        // Texts have to agree exactly, so a change of case makes another move.
        QTest::newRow("texts by bytes") << QByteArray("\"e4\"") << QByteArray("\"E4\"") << false;
        // The difference between 1 and 1.0 also counts deep inside arrays and objects.
        QTest::newRow("nested numbers") << QByteArray(R"([{"x":1}])") << QByteArray(R"([{"x":1.0}])") << false;
    }
    // Builds a decision with one candidate out of the two values of the row, reads it, and asks
    // whether that candidate was chosen. Both values thus pass through the same parser as in real
    // input.
    void chose() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, move);
        QFETCH(bool, chose);
        // The values are pasted in as raw JSON, so a text in a row has to bring its own quotes, as
        // "e4" does.
        const QByteArray text = R"({"game_id":"g","sequence":1,"created_at":"2026-01-01T00:00:00Z","chosen":)" + chosen +
                                R"(,"shortlist":[{"move":)" + move + "}]}";
        auto d = json::read<types::AIOpponentDecision>(text.toStdString());
        // On a failed read this ends the slot before the decision is used below, and it shows the
        // parser's message. The condition in the second argument makes sure that error() is asked
        // for only after a failure.
        QVERIFY2(d, d ? "" : d.error().text().c_str());
        QCOMPARE(d->chose(d->shortlist.at(0)), chose);
    }

    void chose_marks_every_equal_option() {
        // The moves are a, b and a again, the last one with a score. The result is true, false,
        // true: the score plays no part, and the search does not stop at the first match. Code
        // that marks candidates must be ready for more than one mark.
        auto d = json::read<types::AIOpponentDecision>(
            R"({"game_id":"g","sequence":1,"created_at":"2026-01-01T00:00:00Z","chosen":"a",)"
            R"("shortlist":[{"move":"a"},{"move":"b"},{"move":"a","score":1}]})");
        QVERIFY(d);
        QList<bool> marks;
        for (const auto& option : d->shortlist) marks << d->chose(option);
        // The extra parentheses are needed because the preprocessor would otherwise split the list
        // at its commas and see too many macro arguments.
        QCOMPARE(marks, (QList<bool>{true, false, true}));
    }

    // AIUsagePlayer embeds the usage totals, so calls, tokens and cost lie in the same object as
    // the player's own keys.
    void ai_usage_read_data() {
        columns();
        QTest::newRow("empty object") << "AIUsagePlayer" << QByteArray("{}") << "{}";
        // Own keys, totals keys and the unknown x and z alternate. The reader has to sort them
        // into three groups, and the text prints the player's fields first and the totals after
        // them. The cost of 2 becomes 2.0.
        QTest::newRow("own and totals interleaved, others dropped")
            << "AIUsagePlayer"
            << QByteArray(R"({"calls":4,"name":"Ann","tokens_in":100,"x":[{"y":null}],"player_id":"p1","cost_usd":2,)"
                          R"("game_types":["chess","go"],"tokens_out":18446744073709551615,"games":3,"player_code":"AB","cap_share":0.25,"z":{}})")
            << R"({player_id="p1" player_code="AB" name="Ann" games=3 game_types=["chess","go"] cap_share=0.25 calls=4 )"
               R"(tokens_in=100 tokens_out=18446744073709551615 cost_usd=2.0})";
        QTest::newRow("cap share an integer") << "AIUsagePlayer" << QByteArray(R"({"cap_share":1})") << "{cap_share=1.0}";
        // Each entry sets one field, the first an own field and the second a total, which shows
        // that no value carries over from one element to the next.
        QTest::newRow("list of players") << "AIUsagePlayers" << QByteArray(R"([{"name":"A"},{"calls":1}])") << R"([{name="A"},{calls=1}])";
    }
    void ai_usage_read() { check(""); }

    // The faults are spread over own fields and embedded totals, and both must give the same kind
    // of message.
    void ai_usage_refused_data() {
        columns();
        QTest::newRow("calls a float") << "AIUsagePlayer" << QByteArray(R"({"calls":2.0})")
                                       << "invalid type: floating point `2.0`, expected u64";
        QTest::newRow("calls null") << "AIUsagePlayer" << QByteArray(R"({"calls":null})") << "invalid type: null, expected u64";
        QTest::newRow("name null") << "AIUsagePlayer" << QByteArray(R"({"name":null})") << "invalid type: null, expected a string";
        // Another key stands between the two calls, so the check must remember keys for the whole
        // object and not just compare neighbours.
        QTest::newRow("calls twice") << "AIUsagePlayer" << QByteArray(R"({"calls":1,"name":"a","calls":1})") << "duplicate field `calls`";
        QTest::newRow("name twice") << "AIUsagePlayer" << QByteArray(R"({"name":"a","name":"a"})") << "duplicate field `name`";
        QTest::newRow("cost a string") << "AIUsagePlayer" << QByteArray(R"({"cost_usd":"1"})") << "invalid type: string \"1\", expected f64";
        QTest::newRow("games negative") << "AIUsagePlayer" << QByteArray(R"({"games":-2})") << "invalid value: integer `-2`, expected u64";
        QTest::newRow("game type a number") << "AIUsagePlayer" << QByteArray(R"({"game_types":["go",1]})")
                                            << "invalid type: integer `1`, expected a string";
        // The totals are embedded, so the record has no array form and a sequence is refused
        // whatever it holds.
        QTest::newRow("an array") << "AIUsagePlayer" << QByteArray(R"(["p"])") << "invalid type: sequence, expected struct AIUsagePlayer";
        // A null element is not read as an empty player, although {} right before it is.
        QTest::newRow("null in the list") << "AIUsagePlayers" << QByteArray("[{},null]") << "invalid type: null, expected struct AIUsagePlayer";
    }
    void ai_usage_refused() { check("error: "); }

    // ClientsInUse and SettingsInUse have no required fields. Both read from objects and from
    // arrays, where missing positions take defaults.
    void in_use_read_data() {
        columns();
        QTest::newRow("clients from empty object") << "ClientsInUse" << QByteArray("{}") << "{}";
        QTest::newRow("clients from empty array") << "ClientsInUse" << QByteArray("[]") << "{}";
        QTest::newRow("recorded since null") << "ClientsInUse" << QByteArray(R"({"recorded_since":null})") << "{}";
        // The kinds keep their order, and the second has a name but no count. The unknown key x is
        // skipped at the end of the object.
        QTest::newRow("clients in full")
            << "ClientsInUse"
            << QByteArray(R"({"kinds":[{"kind":"web","players":3},{"kind":"app"}],"players":5,"recorded_since":"2026-01-01T00:00:00Z","x":1})")
            << R"({recorded_since="2026-01-01T00:00:00Z" players=5 kinds=[{kind="web" players=3},{kind="app"}]})";
        // The value is a date without a time and is kept as it is. recorded_since is text, so no
        // time format is enforced.
        QTest::newRow("clients array of one") << "ClientsInUse" << QByteArray(R"(["2026-01-01"])") << R"({recorded_since="2026-01-01"})";
        QTest::newRow("settings from empty object") << "SettingsInUse" << QByteArray("{}") << "{}";
        QTest::newRow("settings from empty array") << "SettingsInUse" << QByteArray("[]") << "{}";
        QTest::newRow("settings array of one") << "SettingsInUse" << QByteArray("[40]") << "{people=40}";
        // The keys come in the reverse of the printed order, with one entry in each of the three
        // lists. Since these entries have similar fields, a list read into the wrong member would
        // show in the text.
        QTest::newRow("settings in full")
            << "SettingsInUse"
            << QByteArray(R"({"start_options":[{"game_type":"go","option":"size","value":"9","games":2}],)"
                          R"("house_rules":[{"game_type":"chess","rule":"r","players":1}],)"
                          R"("settings":[{"scope":"app","key":"theme","value":"dark","players":7}],"game_emails":3,"people":40})")
            << R"({people=40 game_emails=3 settings=[{scope="app" key="theme" value="dark" players=7}] )"
               R"(house_rules=[{game_type="chess" rule="r" players=1}] start_options=[{game_type="go" option="size" value="9" games=2}]})";
        QTest::newRow("settings answer null") << "Envelope<SettingsInUse>" << QByteArray(R"({"success":true,"data":null})")
                                              << "{success=true}";
    }
    void in_use_read() { check(""); }

    // Checks that null is confined to recorded_since: counts and lists in both records refuse it.
    void in_use_refused_data() {
        columns();
        QTest::newRow("recorded since a number") << "ClientsInUse" << QByteArray(R"({"recorded_since":1})")
                                                 << "invalid type: integer `1`, expected a string";
        QTest::newRow("players null") << "ClientsInUse" << QByteArray(R"({"players":null})") << "invalid type: null, expected u64";
        QTest::newRow("kinds null") << "ClientsInUse" << QByteArray(R"({"kinds":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("kinds twice") << "ClientsInUse" << QByteArray(R"({"kinds":[],"kinds":[]})") << "duplicate field `kinds`";
        // The first kind is valid and the second has a negative count, which fails the whole
        // record.
        QTest::newRow("second kind malformed") << "ClientsInUse" << QByteArray(R"({"kinds":[{"kind":"web"},{"players":-1}]})")
                                               << "invalid value: integer `-1`, expected u64";
        // The null in front is allowed for recorded_since. The record has three positions, so the
        // fourth element is the fault.
        QTest::newRow("clients array of four") << "ClientsInUse" << QByteArray("[null,0,[],1]") << "trailing characters";
        QTest::newRow("clients a string") << "ClientsInUse" << QByteArray("\"c\"") << "invalid type: string \"c\", expected struct ClientsInUse";
        QTest::newRow("people null") << "SettingsInUse" << QByteArray(R"({"people":null})") << "invalid type: null, expected u64";
        QTest::newRow("people fraction") << "SettingsInUse" << QByteArray(R"({"people":1.5})") << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("settings null") << "SettingsInUse" << QByteArray(R"({"settings":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("house rules null") << "SettingsInUse" << QByteArray(R"({"house_rules":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("start options null") << "SettingsInUse" << QByteArray(R"({"start_options":null})") << "invalid type: null, expected a sequence";
        // SettingsInUse has five positions: two counts and then three lists.
        QTest::newRow("settings array of six") << "SettingsInUse" << QByteArray("[0,0,[],[],[],0]") << "trailing characters";
        QTest::newRow("settings null record") << "SettingsInUse" << QByteArray("null") << "invalid type: null, expected struct SettingsInUse";
    }
    void in_use_refused() { check("error: "); }

    // Covers statistics of the service, of a game type, of a house rule, of a week and of an
    // origin. HouseRuleUse and ServiceWeek have one required field each, and the others read from
    // an empty object.
    void statistics_read_data() {
        columns();
        QTest::newRow("game stats from empty object") << "GameStats" << QByteArray("{}") << "{}";
        QTest::newRow("game stats from empty array") << "GameStats" << QByteArray("[]") << "{}";
        // The completion rate of 1 is printed as 1.0, while the started count of 4 beside it stays
        // an integer. The nested started record has a field of the same name, and the two do not
        // interfere.
        QTest::newRow("game stats in full")
            << "GameStats"
            << QByteArray(R"({"with_computer":{"games":2,"share":0.5},"started":{"started":4,"completion_rate":1},"now":{"ongoing":9},"x":[null]})")
            << "{now={ongoing=9} started={started=4 completion_rate=1.0} with_computer={games=2 share=0.5}}";
        QTest::newRow("game type stats from empty object") << "GameTypeStats" << QByteArray("{}") << "{}";
        // Here both lists accept null and read it as empty, as the lists in Stats do. The nested
        // records now and with_computer do not accept it.
        QTest::newRow("game type stats null lists") << "GameTypeStats" << QByteArray(R"({"house_rules":null,"weekly":null})") << "{}";
        QTest::newRow("game type stats in full")
            << "GameTypeStats"
            << QByteArray(R"({"weekly":[{"week":"2026-01-05","started":3}],"with_computer":{"games":1},)"
                          R"("house_rules":[{"option":"fast","games":2,"share":1}],"started":{"claimed":1},"now":{"stalled":2}})")
            << R"({now={stalled=2} started={claimed=1} house_rules=[{option="fast" games=2 share=1.0}] with_computer={games=1} )"
               R"(weekly=[{week="2026-01-05" started=3}]})";
        // The second chess entry replaces the first completely, so ongoing is 2 and not 3 or 1.
        // This is the rule for map keys; a repeated field of a record is an error.
        QTest::newRow("game type map keeps the later")
            << "GameTypeStatsMap" << QByteArray(R"({"chess":{"now":{"ongoing":1}},"go":{},"chess":{"now":{"ongoing":2}}})")
            << R"({"chess":{now={ongoing=2}},"go":{}})";
        // option is the one required key. The count takes its default and the share stays unset.
        QTest::newRow("house rule option only") << "HouseRuleUse" << QByteArray(R"({"option":"fast"})") << R"({option="fast"})";
        QTest::newRow("house rule share null") << "HouseRuleUse" << QByteArray(R"({"option":"fast","share":null})") << R"({option="fast"})";
        // A short array is enough here because the required field comes first. AIOpponentDecision,
        // with a required field at the end, cannot be shortened like this.
        QTest::newRow("house rule array of one") << "HouseRuleUse" << QByteArray(R"(["fast"])") << R"({option="fast"})";
        // The list keeps b before a, in contrast to maps, which come out ordered by key. The
        // second rule has no share, and its array just ends earlier.
        QTest::newRow("house rules in order") << "HouseRuleUses" << QByteArray(R"([["b",1,0.1],["a",2]])")
                                              << R"([{option="b" games=1 share=0.1},{option="a" games=2}])";
        QTest::newRow("week only") << "ServiceWeek" << QByteArray(R"({"week":"2026-01-05"})") << R"({week="2026-01-05"})";
        QTest::newRow("week array of one") << "ServiceWeek" << QByteArray(R"(["2026-01-05"])") << R"({week="2026-01-05"})";
        // Eight positions. The null in the seventh is left out of the text, while the 0 in the
        // eighth is printed as 0.0: for a nullable figure zero is a result, and it must not be
        // mixed up with "not known yet".
        QTest::newRow("week in full")
            << "ServiceWeek"
            << QByteArray(R"(["2026-01-05",1,2,3,0.5,4,null,0])")
            << R"({week="2026-01-05" pairs_who_played=1 games_started=2 active_players=3 games_started_per_active_player=0.5 )"
               R"(accounts_made=4 retention_after_4_weeks=0.0})";
        QTest::newRow("origin from empty object") << "OriginStats" << QByteArray("{}") << "{}";
        QTest::newRow("origin from empty array") << "OriginStats" << QByteArray("[]") << "{}";
        // still_playing_after_30_days is nullable, so its zero is printed, while a plain count
        // such as made would be left out at zero.
        QTest::newRow("origin in full")
            << "OriginStats"
            << QByteArray(R"({"retention_after_30_days":0.25,"still_playing_after_30_days":0,"made":8,"tag":"spring","came_from":"invite_link"})")
            << R"({came_from="invite_link" tag="spring" made=8 still_playing_after_30_days=0 retention_after_30_days=0.25})";
        // An origin the program does not know is kept as text, so new sources do not break the
        // page.
        QTest::newRow("origin of another source") << "OriginStats" << QByteArray(R"(["radio"])") << R"({came_from="radio"})";
    }
    void statistics_read() { check(""); }

    // The rows run through the five records in the order of statistics_read_data. For the two
    // records with a required field they also cover the empty object and the empty array, which
    // give different messages.
    void statistics_refused_data() {
        columns();
        QTest::newRow("now null") << "GameStats" << QByteArray(R"({"now":null})") << "invalid type: null, expected struct GamesNow";
        QTest::newRow("now twice") << "GameStats" << QByteArray(R"({"now":{},"now":{}})") << "duplicate field `now`";
        QTest::newRow("game stats array of four") << "GameStats" << QByteArray("[{},{},{},{}]") << "trailing characters";
        QTest::newRow("game stats null") << "GameStats" << QByteArray("null") << "invalid type: null, expected struct GameStats";
        QTest::newRow("bad nested count") << "GameStats" << QByteArray(R"({"started":{"started":-1}})")
                                          << "invalid value: integer `-1`, expected u64";
        QTest::newRow("game type now null") << "GameTypeStats" << QByteArray(R"({"now":null})") << "invalid type: null, expected struct GamesNow";
        QTest::newRow("game type with computer null") << "GameTypeStats" << QByteArray(R"({"with_computer":null})")
                                                      << "invalid type: null, expected struct ComputerUse";
        // The list may be null as a whole, but an element of it may not.
        QTest::newRow("house rule element null") << "GameTypeStats" << QByteArray(R"({"house_rules":[null]})")
                                                 << "invalid type: null, expected struct HouseRuleUse";
        // GameTypeStats has five positions, with lists in the third and fifth. The sixth element
        // fails.
        QTest::newRow("game type array of six") << "GameTypeStats" << QByteArray("[{},{},[],{},[],1]") << "trailing characters";
        QTest::newRow("game type a string") << "GameTypeStats" << QByteArray("\"t\"") << "invalid type: string \"t\", expected struct GameTypeStats";
        QTest::newRow("map member null") << "GameTypeStatsMap" << QByteArray(R"({"chess":null})") << "invalid type: null, expected struct GameTypeStats";
        // A map has no array form, not even an empty one, whereas a record does.
        QTest::newRow("map an array") << "GameTypeStatsMap" << QByteArray("[]") << "invalid type: sequence, expected a map";
        QTest::newRow("house rule empty object") << "HouseRuleUse" << QByteArray("{}") << "missing field `option`";
        // Without its required first element the array is too short. The message gives the full
        // size of 3, not the minimum of 1.
        QTest::newRow("house rule empty array") << "HouseRuleUse" << QByteArray("[]")
                                                << "invalid length 0, expected struct HouseRuleUse with 3 elements";
        QTest::newRow("house rule games 2.0") << "HouseRuleUse" << QByteArray(R"({"option":"o","games":2.0})")
                                              << "invalid type: floating point `2.0`, expected u64";
        QTest::newRow("house rule games -1") << "HouseRuleUse" << QByteArray(R"({"option":"o","games":-1})")
                                             << "invalid value: integer `-1`, expected u64";
        QTest::newRow("house rule share a string") << "HouseRuleUse" << QByteArray(R"({"option":"o","share":"1"})")
                                                   << "invalid type: string \"1\", expected f64";
        QTest::newRow("house rule array of four") << "HouseRuleUse" << QByteArray(R"(["o",0,null,0])") << "trailing characters";
        // The first element is a valid short array. The null after it is refused, and the message
        // names the struct of the element and not the list.
        QTest::newRow("house rules with a null") << "HouseRuleUses" << QByteArray(R"([["o"],null])")
                                                 << "invalid type: null, expected struct HouseRuleUse";
        QTest::newRow("week empty object") << "ServiceWeek" << QByteArray("{}") << "missing field `week`";
        // One element would be enough for a week, but the message counts all eight fields.
        QTest::newRow("week empty array") << "ServiceWeek" << QByteArray("[]")
                                          << "invalid length 0, expected struct ServiceWeek with 8 elements";
        QTest::newRow("week null") << "ServiceWeek" << QByteArray(R"({"week":null})") << "invalid type: null, expected a string";
        // The count refuses null although several figures in the same record accept it. The week
        // is given in the row, so the missing-field error cannot hide this one.
        QTest::newRow("week count null") << "ServiceWeek" << QByteArray(R"({"week":"w","games_started":null})")
                                         << "invalid type: null, expected u64";
        // Positions five, seven and eight hold null and are accepted, so the ninth element is the
        // only fault.
        QTest::newRow("week array of nine") << "ServiceWeek" << QByteArray(R"(["w",0,0,0,null,0,null,null,0])") << "trailing characters";
        QTest::newRow("origin tag null") << "OriginStats" << QByteArray(R"({"tag":null})") << "invalid type: null, expected a string";
        QTest::newRow("origin made twice") << "OriginStats" << QByteArray(R"({"made":1,"made":1})") << "duplicate field `made`";
        QTest::newRow("origin still playing negative") << "OriginStats" << QByteArray(R"({"still_playing_after_30_days":-1})")
                                                       << "invalid value: integer `-1`, expected u64";
        // Positions four and five may be null. The sixth element is one more than OriginStats has.
        QTest::newRow("origin array of six") << "OriginStats" << QByteArray(R"(["d","",0,null,null,0])") << "trailing characters";
        QTest::newRow("origin a boolean") << "OriginStats" << QByteArray("true") << "invalid type: boolean `true`, expected struct OriginStats";
    }
    void statistics_refused() { check("error: "); }

    // MoneyDay, PaidPlan and HealthDay are flat records without required fields.
    void money_and_health_read_data() {
        columns();
        QTest::newRow("money day from empty object") << "MoneyDay" << QByteArray("{}") << "{}";
        // The cost is a float field, so 3 is read as 3.0. The empty object under the unknown key x
        // is skipped.
        QTest::newRow("money day, integer cost") << "MoneyDay" << QByteArray(R"({"wren_cost_usd":3,"day":"2026-01-02","x":{}})")
                                                 << R"({day="2026-01-02" wren_cost_usd=3.0})";
        // Fixes the seven positions. The counts are numbered 1 to 5 around the cost, so two
        // exchanged fields would be noticed at once.
        QTest::newRow("money day array of seven") << "MoneyDay" << QByteArray(R"(["2026-01-02",1,0.004,2,3,4,5])")
                                                  << R"({day="2026-01-02" wren_calls=1 wren_cost_usd=0.004 new_paid=2 canceled=3 referral_months=4 gifts=5})";
        QTest::newRow("paid plan from empty object") << "PaidPlan" << QByteArray("{}") << "{}";
        QTest::newRow("paid plan") << "PaidPlan" << QByteArray(R"({"players":9,"provider":"paddle","plan":"yearly"})")
                                   << R"({plan="yearly" provider="paddle" players=9})";
        QTest::newRow("health day from empty array") << "HealthDay" << QByteArray("[]") << "{}";
        QTest::newRow("health day") << "HealthDay" << QByteArray(R"({"refused_moves":1,"server_errors":2,"client_errors":3,"requests":4,"day":"d"})")
                                    << R"({day="d" requests=4 client_errors=3 server_errors=2 refused_moves=1})";
        // Two days in array form of different length: the first gives only the day, the second
        // also the requests.
        QTest::newRow("health days in order") << "HealthDays" << QByteArray(R"([["a"],["b",1]])") << R"([{day="a"},{day="b" requests=1}])";
    }
    void money_and_health_read() { check(""); }

    void money_and_health_refused_data() {
        columns();
        QTest::newRow("calls 3.0") << "MoneyDay" << QByteArray(R"({"wren_calls":3.0})") << "invalid type: floating point `3.0`, expected u64";
        // The cost refuses null, unlike shares and medians in other records, so a day without
        // costs has to send 0 or leave the key out.
        QTest::newRow("cost null") << "MoneyDay" << QByteArray(R"({"wren_cost_usd":null})") << "invalid type: null, expected f64";
        QTest::newRow("day null") << "MoneyDay" << QByteArray(R"({"day":null})") << "invalid type: null, expected a string";
        QTest::newRow("money day array of eight") << "MoneyDay" << QByteArray(R"(["d",0,0,0,0,0,0,0])") << "trailing characters";
        QTest::newRow("money day a number") << "MoneyDay" << QByteArray("1") << "invalid type: integer `1`, expected struct MoneyDay";
        QTest::newRow("players null") << "PaidPlan" << QByteArray(R"({"players":null})") << "invalid type: null, expected u64";
        QTest::newRow("paid plan array of four") << "PaidPlan" << QByteArray(R"(["p","q",1,2])") << "trailing characters";
        QTest::newRow("paid plan null") << "PaidPlan" << QByteArray("null") << "invalid type: null, expected struct PaidPlan";
        // The two days differ, and still neither wins. A record field sent twice is refused, in
        // contrast to the map of game types.
        QTest::newRow("health day twice") << "HealthDay" << QByteArray(R"({"day":"a","day":"b"})") << "duplicate field `day`";
        QTest::newRow("requests negative") << "HealthDay" << QByteArray(R"({"requests":-4})") << "invalid value: integer `-4`, expected u64";
        QTest::newRow("health day array of six") << "HealthDay" << QByteArray(R"(["d",0,0,0,0,0])") << "trailing characters";
        QTest::newRow("health days null") << "HealthDays" << QByteArray("null") << "invalid type: null, expected a sequence";
        QTest::newRow("health day element null") << "HealthDays" << QByteArray("[{},null]") << "invalid type: null, expected struct HealthDay";
    }
    void money_and_health_refused() { check("error: "); }

    // Besides the usual forms, these rows compare two ways of saying that there is no record: a
    // null inside an Envelope, and a bare null read as an optional.
    void strangers_read_data() {
        columns();
        QTest::newRow("empty object") << "StrangersActivity" << QByteArray("{}") << "{}";
        QTest::newRow("empty array") << "StrangersActivity" << QByteArray("[]") << "{}";
        QTest::newRow("answer null") << "Envelope<StrangersActivity>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        // The optional reads null as no value, printed as none. Space, tab and line break in front
        // are skipped before the decision between null and a record is made.
        QTest::newRow("optional null") << "optional StrangersActivity" << QByteArray(" \t\nnull") << "none";
        // The unknown key x is an empty array. waits holds a text and a count, and its unset
        // medians do not appear.
        QTest::newRow("in full")
            << "StrangersActivity"
            << QByteArray(R"({"waits":{"begun":2,"recorded_since":"2026-01-01T00:00:00Z"},"days":[{"day":"d","opened":3}],)"
                          R"("now":{"waiting":4,"oldest_hours":1.5},"x":[]})")
            << R"({now={waiting=4 oldest_hours=1.5} days=[{day="d" opened=3}] waits={recorded_since="2026-01-01T00:00:00Z" begun=2}})";
        // All three nullable fields are sent as null, which gives the same result as an empty
        // object. The two counts in this record do not allow it.
        QTest::newRow("waits nulls") << "StrangerWaits" << QByteArray(R"({"recorded_since":null,"median_seat_hours":null,"median_begun_hours":null})")
                                     << "{}";
        QTest::newRow("waits, integer hours") << "StrangerWaits" << QByteArray(R"({"median_seat_hours":5})") << "{median_seat_hours=5.0}";
        // Gives the five positions, with each median right after its count. The trailing null is a
        // median that is not known.
        QTest::newRow("waits array of five") << "StrangerWaits" << QByteArray(R"(["2026-01-01",1,0.5,2,null])")
                                             << R"({recorded_since="2026-01-01" seat_taken=1 median_seat_hours=0.5 begun=2})";
    }
    void strangers_read() { check(""); }

    void strangers_refused_data() {
        columns();
        QTest::newRow("days null") << "StrangersActivity" << QByteArray(R"({"days":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("waits null") << "StrangersActivity" << QByteArray(R"({"waits":null})") << "invalid type: null, expected struct StrangerWaits";
        QTest::newRow("now null") << "StrangersActivity" << QByteArray(R"({"now":null})") << "invalid type: null, expected struct StrangersNow";
        QTest::newRow("waits twice") << "StrangersActivity" << QByteArray(R"({"waits":{},"waits":{}})") << "duplicate field `waits`";
        QTest::newRow("bad day") << "StrangersActivity" << QByteArray(R"({"days":[{"opened":-1}]})") << "invalid value: integer `-1`, expected u64";
        QTest::newRow("array of four") << "StrangersActivity" << QByteArray("[{},[],{},1]") << "trailing characters";
        QTest::newRow("a string") << "StrangersActivity" << QByteArray("\"s\"") << "invalid type: string \"s\", expected struct StrangersActivity";
        // After an n the optional reader expects the rest of null. The text ends one letter short,
        // so the message speaks of the end of the input.
        QTest::newRow("optional, a broken null") << "optional StrangersActivity" << QByteArray("nul") << "EOF while parsing a value";
        // The second letter does not fit, so this fails as a wrong word. The row guards against
        // taking any text that begins with n for null.
        QTest::newRow("optional, not null") << "optional StrangersActivity" << QByteArray("nil") << "expected ident";
        QTest::newRow("seat taken null") << "StrangerWaits" << QByteArray(R"({"seat_taken":null})") << "invalid type: null, expected u64";
        QTest::newRow("begun 5.5") << "StrangerWaits" << QByteArray(R"({"begun":5.5})") << "invalid type: floating point `5.5`, expected u64";
        QTest::newRow("recorded since a number") << "StrangerWaits" << QByteArray(R"({"recorded_since":20260101})")
                                                 << "invalid type: integer `20260101`, expected a string";
        // The nulls stand in the three positions that allow them, so the sixth element is what
        // fails.
        QTest::newRow("waits array of six") << "StrangerWaits" << QByteArray("[null,0,null,0,null,0]") << "trailing characters";
        QTest::newRow("waits a number") << "StrangerWaits" << QByteArray("0") << "invalid type: integer `0`, expected struct StrangerWaits";
    }
    void strangers_refused() { check("error: "); }

    void recorded_day_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("day");
        QTest::newRow("none") << QByteArray("{}") << "<none>";
        // The first ten characters are the date, so 2026-01-05T10:00:00Z is cut before the T.
        QTest::newRow("date-time") << QByteArray(R"({"recorded_since":"2026-01-05T10:00:00Z"})") << "2026-01-05";
        // Ten characters are just enough, which fixes the lower limit as inclusive.
        QTest::newRow("exactly a date") << QByteArray(R"({"recorded_since":"2026-01-05"})") << "2026-01-05";
        // Nine characters give no day at all instead of a shortened one.
        QTest::newRow("too short") << QByteArray(R"({"recorded_since":"2026-01-5"})") << "<none>";
        QTest::newRow("empty") << QByteArray(R"({"recorded_since":""})") << "<none>";
        // Each é takes two bytes in UTF-8, so ten of them are twenty bytes. Cutting after ten
        // bytes would return five letters. The row also shows that the content is not checked for
        // being a date.
        QTest::newRow("characters, not bytes") << QByteArray(R"({"recorded_since":"éééééééééé and on"})") << "éééééééééé";
    }
    // Reads a StrangerWaits record and calls the method on it. This does not go through check,
    // because the text form of the record would not show what recorded_day() returns.
    void recorded_day() {
        QFETCH(QByteArray, input);
        QFETCH(QString, day);
        auto waits = json::read<activity::StrangerWaits>(input.toStdString());
        QVERIFY(waits);
        const auto got = waits->recorded_day();
        // The result is turned into a QString by pointer and length, so it does not have to end in
        // a zero byte.
        QCOMPARE(got ? QString::fromUtf8(got->data(), static_cast<qsizetype>(got->size())) : QString("<none>"), day);
    }

    // Covers PlayerActivity with its three lists, the records inside them, and the rows for game
    // types. The records inside are also tried alone, so a failure points at the right level.
    void player_activity_read_data() {
        columns();
        QTest::newRow("empty object") << "PlayerActivity" << QByteArray("{}") << "{}";
        QTest::newRow("answer null") << "Envelope<PlayerActivity>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        // Two of the lists are sent empty. They read the same as lists that were not sent and are
        // missing from the text.
        QTest::newRow("days only")
            << "PlayerActivity" << QByteArray(R"({"days":[{"day":"2026-01-01","daily":5,"monthly":2}],"cohorts":[],"by_origin":[]})")
            << R"({days=[{day="2026-01-01" daily=5 monthly=2}]})";
        // Three levels of arrays: the outermost is the record, the next its three lists, and the
        // innermost the entries. In the cohort ["w",7,1,null,0] the null is left out while the
        // last 0 is printed as day_30=0.
        QTest::newRow("in full, array form")
            << "PlayerActivity"
            << QByteArray(R"([[["d",1,2,3,4,0.5]],[["w",7,1,null,0]],[["direct",5,4,1,0.25]]])")
            << R"({days=[{day="d" signed_up=1 daily=2 weekly=3 monthly=4 stickiness=0.5}] cohorts=[{week="w" signed_up=7 day_1=1 day_30=0}] )"
               R"(by_origin=[{came_from="direct" signed_up=5 old_enough=4 day_7=1 day_7_retention=0.25}]})";
        QTest::newRow("day from empty object") << "ActivityDay" << QByteArray("{}") << "{}";
        QTest::newRow("day from empty array") << "ActivityDay" << QByteArray("[]") << "{}";
        QTest::newRow("day array of two") << "ActivityDay" << QByteArray(R"(["2026-01-01",3])") << R"({day="2026-01-01" signed_up=3})";
        QTest::newRow("stickiness null") << "ActivityDay" << QByteArray(R"({"stickiness":null})") << "{}";
        QTest::newRow("stickiness integer") << "ActivityDay" << QByteArray(R"({"stickiness":1})") << "{stickiness=1.0}";
        // More daily than monthly players cannot be right, and the stickiness does not fit either,
        // yet the figures are passed on as sent. Reading does not check fields against one
        // another.
        QTest::newRow("daily above monthly kept") << "ActivityDay" << QByteArray(R"({"daily":9,"monthly":1,"stickiness":0.1})")
                                                  << "{daily=9 monthly=1 stickiness=0.1}";
        // For a cohort, zero means that nobody came back, so it has to stay visible. The next row
        // gives the contrast: null means that there is no figure.
        QTest::newRow("day 30 zero is a figure") << "ActivityCohort" << QByteArray(R"({"day_30":0})") << "{day_30=0}";
        QTest::newRow("day 30 null") << "ActivityCohort" << QByteArray(R"({"day_30":null,"week":"w"})") << R"({week="w"})";
        // day_7 is larger than old_enough and the source is an unknown word. Neither is corrected
        // or refused.
        QTest::newRow("origin of another source") << "ActivityOrigin" << QByteArray(R"({"came_from":"poster","day_7":9,"old_enough":1})")
                                                  << R"({came_from="poster" old_enough=1 day_7=9})";
        // started was sent as 0, which is the default of a plain count and does not show in the
        // text.
        QTest::newRow("game type row unchanged") << "GameTypeActivity" << QByteArray(R"({"started":0,"computer_share":0.5,"game_type":"go"})")
                                                 << R"({game_type="go" computer_share=0.5})";
        // Seven positions, of which the fourth and fifth are zero and do not show. The 1 in the
        // sixth is with_computer, and the null at the end is the unknown share. Rows stay in the
        // order b, a.
        QTest::newRow("game type rows in order")
            << "GameTypeActivities" << QByteArray(R"([["b",2,1,0,0,1,null],["a",9]])")
            << R"([{game_type="b" started=2 finished=1 with_computer=1},{game_type="a" started=9}])";
    }
    void player_activity_read() { check(""); }

    // Works from the outside in: first the activity as a whole, then days, cohorts, origins and
    // rows for game types.
    void player_activity_refused_data() {
        columns();
        QTest::newRow("days null") << "PlayerActivity" << QByteArray(R"({"days":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("cohorts a string") << "PlayerActivity" << QByteArray(R"({"cohorts":"c"})") << "invalid type: string \"c\", expected a sequence";
        QTest::newRow("null day") << "PlayerActivity" << QByteArray(R"({"days":[null]})") << "invalid type: null, expected struct ActivityDay";
        // The text "1" sits in an origin inside a list, and the error is the one that the count
        // field itself gives.
        QTest::newRow("bad origin") << "PlayerActivity" << QByteArray(R"({"by_origin":[{"day_7":"1"}]})")
                                    << "invalid type: string \"1\", expected u64";
        QTest::newRow("activity array of four") << "PlayerActivity" << QByteArray("[[],[],[],[]]") << "trailing characters";
        QTest::newRow("activity a number") << "PlayerActivity" << QByteArray("3") << "invalid type: integer `3`, expected struct PlayerActivity";
        QTest::newRow("signed up -1") << "ActivityDay" << QByteArray(R"({"signed_up":-1})") << "invalid value: integer `-1`, expected u64";
        QTest::newRow("signed up 2.5") << "ActivityDay" << QByteArray(R"({"signed_up":2.5})") << "invalid type: floating point `2.5`, expected u64";
        // 1e3 equals one thousand, but an exponent makes it a float, so a count refuses it. The
        // message repeats the number as it was written and does not turn it into 1000.
        QTest::newRow("signed up 1e3") << "ActivityDay" << QByteArray(R"({"signed_up":1e3})") << "invalid type: floating point `1e3`, expected u64";
        QTest::newRow("signed up a string") << "ActivityDay" << QByteArray(R"({"signed_up":"3"})") << "invalid type: string \"3\", expected u64";
        QTest::newRow("day a number") << "ActivityDay" << QByteArray(R"({"day":20260101})") << "invalid type: integer `20260101`, expected a string";
        QTest::newRow("stickiness a string") << "ActivityDay" << QByteArray(R"({"stickiness":"0.5"})")
                                             << "invalid type: string \"0.5\", expected f64";
        QTest::newRow("daily twice") << "ActivityDay" << QByteArray(R"({"daily":1,"daily":1})") << "duplicate field `daily`";
        // A day has six positions, with the nullable stickiness in the last. The seventh element
        // fails.
        QTest::newRow("day array of seven") << "ActivityDay" << QByteArray(R"(["d",0,0,0,0,null,0])") << "trailing characters";
        QTest::newRow("day null") << "ActivityDay" << QByteArray("null") << "invalid type: null, expected struct ActivityDay";
        // 18446744073709551616 is 2^64, one more than fits. It is still reported as an integer
        // with an invalid value, not as a float, and all its digits appear in the message.
        QTest::newRow("cohort over 64 bits") << "ActivityCohort" << QByteArray(R"({"day_1":18446744073709551616})")
                                             << "invalid value: integer `18446744073709551616`, expected u64";
        // The three figures after the count may be null, so just the sixth element is wrong.
        QTest::newRow("cohort array of six") << "ActivityCohort" << QByteArray(R"(["w",0,null,null,null,0])") << "trailing characters";
        QTest::newRow("cohort a boolean") << "ActivityCohort" << QByteArray("false") << "invalid type: boolean `false`, expected struct ActivityCohort";
        QTest::newRow("origin a string") << "ActivityOrigin" << QByteArray("\"o\"") << "invalid type: string \"o\", expected struct ActivityOrigin";
        QTest::newRow("game type row a number") << "GameTypeActivity" << QByteArray("1") << "invalid type: integer `1`, expected struct GameTypeActivity";
        // A row for a game type has seven positions, the last of them nullable. The eighth element
        // fails.
        QTest::newRow("game type row array of eight") << "GameTypeActivity" << QByteArray(R"(["g",0,0,0,0,0,null,0])") << "trailing characters";
        QTest::newRow("game type rows null") << "GameTypeActivities" << QByteArray("null") << "invalid type: null, expected a sequence";
        QTest::newRow("game type rows with a null") << "GameTypeActivities" << QByteArray("[{},null]")
                                                    << "invalid type: null, expected struct GameTypeActivity";
    }
    void player_activity_refused() { check("error: "); }

    // SocialActivity consists of a record now and a list of days, and neither is required.
    void social_read_data() {
        columns();
        QTest::newRow("empty object") << "SocialActivity" << QByteArray("{}") << "{}";
        QTest::newRow("empty array") << "SocialActivity" << QByteArray("[]") << "{}";
        // The unknown key x contains a null now. It is skipped with everything inside it, so it
        // does not trigger the refusal that a null now gets at the top level.
        QTest::newRow("days only") << "SocialActivity" << QByteArray(R"({"days":[{"day":"d","friends":2}],"x":{"now":null}})")
                                   << R"({days=[{day="d" friends=2}]})";
        // The outer array is the activity itself and its element is now. It is not a list of
        // records, and the days that would come second stay empty.
        QTest::newRow("now only, array of one") << "SocialActivity" << QByteArray(R"([{"friendships":3,"friend_share":0.5}])")
                                                << "{now={friendships=3 friend_share=0.5}}";
        QTest::newRow("answer null") << "Envelope<SocialActivity>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
    }
    void social_read() { check(""); }

    void social_refused_data() {
        columns();
        QTest::newRow("now null") << "SocialActivity" << QByteArray(R"({"now":null})") << "invalid type: null, expected struct SocialNow";
        QTest::newRow("now a number") << "SocialActivity" << QByteArray(R"({"now":1})") << "invalid type: integer `1`, expected struct SocialNow";
        QTest::newRow("days null") << "SocialActivity" << QByteArray(R"({"days":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("days a boolean") << "SocialActivity" << QByteArray(R"({"days":true})") << "invalid type: boolean `true`, expected a sequence";
        // Both lists are empty, so nothing would be lost by accepting them. The repeat is refused
        // all the same, which shows that the check does not depend on whether a value was stored.
        QTest::newRow("days twice, both empty") << "SocialActivity" << QByteArray(R"({"days":[],"days":[]})") << "duplicate field `days`";
        QTest::newRow("null day") << "SocialActivity" << QByteArray(R"({"days":[null]})") << "invalid type: null, expected struct SocialDay";
        QTest::newRow("bad now") << "SocialActivity" << QByteArray(R"({"now":{"groups":-1}})") << "invalid value: integer `-1`, expected u64";
        // The record has two positions, now and days, and the third element is too many.
        QTest::newRow("array of three") << "SocialActivity" << QByteArray("[{},[],1]") << "trailing characters";
        QTest::newRow("a string") << "SocialActivity" << QByteArray("\"s\"") << "invalid type: string \"s\", expected struct SocialActivity";
    }
    void social_refused() { check("error: "); }

    // EmailActivity keeps the kinds of e-mail as texts, and EmailDay keeps the numbers sent in a
    // map from kind to count.
    void email_read_data() {
        columns();
        QTest::newRow("empty object") << "EmailActivity" << QByteArray("{}") << "{}";
        QTest::newRow("empty array") << "EmailActivity" << QByteArray("[]") << "{}";
        QTest::newRow("bounces null") << "EmailActivity" << QByteArray(R"({"bounces":null,"complaints":null})") << "{}";
        // Bounces and complaints are nullable, so zero is printed, while null in the row above
        // leaves no trace. The plain count unsubscribed would be left out at zero.
        QTest::newRow("bounces zero is a figure") << "EmailActivity" << QByteArray(R"({"bounces":0})") << "{bounces=0}";
        // new_kind is passed through like the others, so a kind added by the service needs no
        // change here. The kinds keep the order of the list.
        QTest::newRow("in full")
            << "EmailActivity"
            << QByteArray(R"({"days":[{"day":"d","sent":{"launch":1}}],"complaints":2,"bounces":3,"unsubscribed":4,)"
                          R"("kinds":["game_turn","verification","new_kind"]})")
            << R"({kinds=["game_turn","verification","new_kind"] unsubscribed=4 bounces=3 complaints=2 days=[{day="d" sent={"launch":1}}]})";
        QTest::newRow("answer null") << "Envelope<EmailActivity>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        // verification was sent first but game_turn is printed first, because the map is ordered
        // by key.
        QTest::newRow("day with two kinds") << "EmailDay" << QByteArray(R"({"day":"d","sent":{"verification":1,"game_turn":4}})")
                                            << R"({day="d" sent={"game_turn":4,"verification":1}})";
        // The kinds are map keys, so a repeat overwrites: the count is 2, not 3, and there is no
        // duplicate error.
        QTest::newRow("sent: later count wins") << "EmailDay" << QByteArray(R"({"sent":{"game_turn":1,"game_turn":2}})")
                                                << R"({sent={"game_turn":2}})";
        // Capital letters come before small ones in byte order, and é comes last because its first
        // UTF-8 byte is larger than any ASCII letter. An order by language rules would put é
        // before game_turn.
        QTest::newRow("sent in byte order") << "EmailDay" << QByteArray(R"({"sent":{"launch":1,"game_turn":2,"Z":3,"é":4}})")
                                            << R"({sent={"Z":3,"game_turn":2,"launch":1,"é":4}})";
        QTest::newRow("day array of one") << "EmailDay" << QByteArray(R"(["2026-01-01"])") << R"({day="2026-01-01"})";
        // Gives the five positions: day, map of sent counts, and the three plain counts. The count
        // for a is 2^64 - 1, so values in the map have the full u64 range too.
        QTest::newRow("day in full") << "EmailDay" << QByteArray(R"(["d",{"a":18446744073709551615},1,2,3])")
                                     << R"({day="d" sent={"a":18446744073709551615} unsubscribed=1 bounced=2 complained=3})";
    }
    void email_read() { check(""); }

    // Shows where null is refused, and that counts inside the sent map follow the same rules as
    // count fields.
    void email_refused_data() {
        columns();
        QTest::newRow("kinds null") << "EmailActivity" << QByteArray(R"({"kinds":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("kind a number") << "EmailActivity" << QByteArray(R"({"kinds":["a",1]})") << "invalid type: integer `1`, expected a string";
        QTest::newRow("days null") << "EmailActivity" << QByteArray(R"({"days":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("null day") << "EmailActivity" << QByteArray(R"({"days":[null]})") << "invalid type: null, expected struct EmailDay";
        QTest::newRow("unsubscribed twice") << "EmailActivity" << QByteArray(R"({"unsubscribed":1,"unsubscribed":1})")
                                            << "duplicate field `unsubscribed`";
        QTest::newRow("unsubscribed null") << "EmailActivity" << QByteArray(R"({"unsubscribed":null})") << "invalid type: null, expected u64";
        // The nulls in the third and fourth positions are bounces and complaints, which allow
        // them. The sixth element is the fault.
        QTest::newRow("array of six") << "EmailActivity" << QByteArray("[[],0,null,null,[],0]") << "trailing characters";
        QTest::newRow("a number") << "EmailActivity" << QByteArray("1") << "invalid type: integer `1`, expected struct EmailActivity";
        // The error names the number but not the key a under which it stands.
        QTest::newRow("sent -1") << "EmailDay" << QByteArray(R"({"sent":{"a":-1}})") << "invalid value: integer `-1`, expected u64";
        QTest::newRow("sent member null") << "EmailDay" << QByteArray(R"({"sent":{"a":null}})") << "invalid type: null, expected u64";
        QTest::newRow("sent a string count") << "EmailDay" << QByteArray(R"({"sent":{"a":"1"}})") << "invalid type: string \"1\", expected u64";
        // A null map is refused here, whereas game_types in Stats reads null as empty. A day
        // without e-mails has to send {} or leave the key out.
        QTest::newRow("sent null") << "EmailDay" << QByteArray(R"({"sent":null})") << "invalid type: null, expected a map";
        QTest::newRow("bounced a fraction") << "EmailDay" << QByteArray(R"({"bounced":0.5})") << "invalid type: floating point `0.5`, expected u64";
        QTest::newRow("day array of six") << "EmailDay" << QByteArray(R"(["d",{},0,0,0,0])") << "trailing characters";
        QTest::newRow("day a string") << "EmailDay" << QByteArray("\"d\"") << "invalid type: string \"d\", expected struct EmailDay";
    }
    void email_refused() { check("error: "); }
};

// Runs the tests without an application object, as nothing here needs an event loop or a window.
// The include after it brings in the meta-object code for the class defined above, without which
// its slots could not be found.
QTEST_APPLESS_MAIN(AdminRecordsTest)
#include "tst_admin_records.moc"
