// Figures of the operators' pages: statistics of games, payments, game and health
// activity, social and stranger figures, AI usage days, settings and client use rows,
// and the invite trees.

#include <QtTest>

#include "morvane-api/types/ai_usage_days.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game_activity.h"
#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/invite_tree_records.h"
#include "morvane-api/types/money_overview.h"
#include "morvane-api/types/service_statistics_records.h"
#include "morvane-api/types/settings_and_client_use.h"
#include "morvane-api/types/social_and_stranger_activity.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

// Checks how operator figures are read from JSON and what the helpers work out from them. Each key
// here is the type name a data row gives, and its function reads a JSON text as that type and
// writes the result back as text. The rows of reads_data and refuses_data travel through this
// table, so a type needs an entry before a row can name it. Later slots skip the table and look at
// C++ members and helper functions directly.
const QMap<QString, record_text::ReadText> readers{
    {"GamesStarted", &read_text<types::GamesStarted>},
    {"GamesNow", &read_text<types::GamesNow>},
    {"ComputerUse", &read_text<types::ComputerUse>},
    {"GameTypeWeek", &read_text<types::GameTypeWeek>},
    {"PaidOverview", &read_text<types::PaidOverview>},
    {"PaidAccount", &read_text<types::PaidAccount>},
    {"Money", &read_text<activity::Money>},
    {"GameActivity", &read_text<activity::GameActivity>},
    {"Envelope<GameActivity>", &read_text<types::Envelope<activity::GameActivity>>},
    {"HealthActivity", &read_text<activity::HealthActivity>},
    {"Envelope<HealthActivity>", &read_text<types::Envelope<activity::HealthActivity>>},
    {"GameTypeRefusals", &read_text<activity::GameTypeRefusals>},
    {"SocialDay", &read_text<activity::SocialDay>},
    {"SocialDays", &read_text<std::vector<activity::SocialDay>>},
    {"StrangersNow", &read_text<activity::StrangersNow>},
    {"AIUsageDay", &read_text<types::AIUsageDay>},
    {"AIUsageDays", &read_text<std::vector<types::AIUsageDay>>},
    {"SettingUse", &read_text<activity::SettingUse>},
    {"SettingUses", &read_text<std::vector<activity::SettingUse>>},
    {"StartOptionUse", &read_text<activity::StartOptionUse>},
    {"OsInUse", &read_text<activity::OsInUse>},
    {"InviteFound", &read_text<invites::InviteFound>},
    {"Envelope<InvitesFound>", &read_text<types::Envelope<std::vector<invites::InviteFound>>>},
    {"InvitePlace", &read_text<invites::InvitePlace>},
    {"InviteGeneration", &read_text<invites::InviteGeneration>},
};

using record_text::columns;

// Success and failure both come back as text: a readable input gives the printed record, a refused
// one gives "error: " followed by the message. That lets reads and refuses share this one path and
// differ just in what they compare with.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// Leaves out status and paddle_customer_id, so rows that splice it in also show that an account
// can be read without them. It is a bare object with no surrounding brackets, because callers
// place it inside an accounts array themselves.
constexpr const char* account =
    R"({"id":"s1","name":"Ann","player_code":"PA","provider":"gift","plan":"monthly","paid_until":"2027-01-01T00:00:00Z"})";

// Builds an account for the rule tests with the four fields those rules depend on. Name, player
// code, status and paid_until keep their defaults, and leaving out the last argument means no
// Paddle customer id at all, which is different from an empty one.
types::PaidAccount paid(std::string id, std::string provider, std::string plan, std::optional<std::string> paddle = {}) {
    types::PaidAccount a;
    a.id = std::move(id);
    a.provider = std::move(provider);
    a.plan = std::move(plan);
    a.paddle_customer_id = std::move(paddle);
    return a;
}

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Renaming reads or refuses therefore means renaming its data slot
// as well.
class OperatorFiguresTest : public QObject {
    Q_OBJECT
private slots:
    // The columns have to be declared before the first newRow, and their names and types must
    // match the QFETCH calls in reads. Fields that were left out are not printed, so the expected
    // text holds just what the input set, in the record's own field order.
    void reads_data() {
        columns();
        QTest::newRow("started: {}") << "GamesStarted" << QByteArray("{}") << "{}";
        // An array may stop early: the two values fill started and finished by position, and the
        // remaining fields keep their defaults.
        QTest::newRow("started: two elements") << "GamesStarted" << QByteArray("[5,3]") << "{started=5 finished=3}";
        // Fixes the array order of the seven fields. The whole number 1 is accepted as a rate and
        // printed as 1.0, while null in the last place leaves drop_out_rate unset.
        QTest::newRow("started: every field")
            << "GamesStarted" << QByteArray(R"([10,6,1,2,1,1,null])")
            << "{started=10 finished=6 claimed=1 stalled=2 still_going=1 completion_rate=1.0}";
        // An unknown key is skipped together with its value, and a null rate counts as not given.
        // A null count is refused instead, as the "count null" row in refuses_data shows.
        QTest::newRow("started: rates, unknown key") << "GamesStarted"
                                                     << QByteArray(R"({"drop_out_rate":0.25,"x":[],"completion_rate":null})")
                                                     << "{drop_out_rate=0.25}";
        QTest::newRow("now: {}") << "GamesNow" << QByteArray("{}") << "{}";
        QTest::newRow("now: array") << "GamesNow" << QByteArray("[1,2,3,4]") << "{ongoing=1 stalled=2 invitations=3 unavailable=4}";
        QTest::newRow("computer: {}") << "ComputerUse" << QByteArray("{}") << "{}";
        QTest::newRow("computer: share null") << "ComputerUse" << QByteArray(R"({"games":4,"share":null})") << "{games=4}";
        // The week label is the one field this record insists on; counts and rate may be missing.
        QTest::newRow("week: label only") << "GameTypeWeek" << QByteArray(R"(["W 12"])") << R"({week="W 12"})";
        // 18446744073709551615 is 2^64 - 1, the top of the unsigned 64-bit range, and must come
        // through without losing digits. The rate 0 is printed as 0.0, so a rate of zero stays
        // distinct from a rate that is absent.
        QTest::newRow("week: largest count") << "GameTypeWeek"
                                             << QByteArray(R"({"week":"w","started":18446744073709551615,"drop_out_rate":0})")
                                             << R"({week="w" started=18446744073709551615 drop_out_rate=0.0})";

        QTest::newRow("paid: {}") << "PaidOverview" << QByteArray("{}") << "{}";
        QTest::newRow("paid: []") << "PaidOverview" << QByteArray("[]") << "{}";
        // Array and object forms can be mixed: the overview is an array here while the account
        // inside it is an object.
        QTest::newRow("paid: everything")
            << "PaidOverview" << QByteArray("[1,2,3,4,[" + QByteArray(account) + "]]")
            << R"({monthly=1 yearly=2 gift=3 past_due=4 accounts=[{id="s1" name="Ann" player_code="PA" provider="gift" )"
               R"(plan="monthly" paid_until=2027-01-01T00:00:00Z}]})";
        // The eighth element, the Paddle customer id, may be left off the end. The time is
        // converted to UTC: midnight at +01:00 is 23:00 on the day before, so the printed year
        // becomes 2026.
        QTest::newRow("account: seven elements")
            << "PaidAccount" << QByteArray(R"(["s","n","c","paddle","yearly","past_due","2027-01-01T00:00:00+01:00"])")
            << R"({id="s" name="n" player_code="c" provider="paddle" plan="yearly" status="past_due" )"
               R"(paid_until=2026-12-31T23:00:00Z})";
        // A null Paddle customer id reads the same as one left out, and an empty status is
        // accepted but not printed.
        QTest::newRow("account: paddle id null")
            << "PaidAccount" << QByteArray(R"(["s","n","c","p","m","","2027-01-01T00:00:00Z",null])")
            << R"({id="s" name="n" player_code="c" provider="p" plan="m" paid_until=2027-01-01T00:00:00Z})";
        QTest::newRow("money: {}") << "Money" << QByteArray("{}") << "{}";
        // The keys arrive in the reverse of the printed order, which shows that objects are
        // matched by key and that printing follows the record rather than the input.
        QTest::newRow("money: every field")
            << "Money" << QByteArray(R"({"days":[{"day":"2026-01-01"}],"referral_months_year":6,)"
                                     R"("plans":[{"plan":"monthly","provider":"paddle","players":3}],"paid_limits":true,"payments_open":true})")
            << R"({payments_open=true paid_limits=true plans=[{plan="monthly" provider="paddle" players=3}] )"
               R"(referral_months_year=6 days=[{day="2026-01-01"}]})";

        QTest::newRow("game activity: {}") << "GameActivity" << QByteArray("{}") << "{}";
        QTest::newRow("game activity: []") << "GameActivity" << QByteArray("[]") << "{}";
        QTest::newRow("game activity: empty lengths") << "GameActivity" << QByteArray(R"({"lengths":{}})") << "{}";
        // Empty arrays for days and game_types still take up their places, so [7,12.5] lands on
        // lengths. Within it, 7 is games and 12.5 is median_moves, and the missing third value
        // leaves median_days unset.
        QTest::newRow("game activity: three elements") << "GameActivity" << QByteArray("[[],[],[7,12.5]]")
                                                       << "{lengths={games=7 median_moves=12.5}}";
        // The null in [1,null,3.5] keeps its position: median_moves stays unset and 3.5 goes to
        // median_days instead of sliding forward.
        QTest::newRow("game activity: every field")
            << "GameActivity"
            << QByteArray(R"({"answers":{"median_hours":2,"answered":9},"lengths":[1,null,3.5],)"
                          R"("game_types":[{"game_type":"go","started":2}],"days":[{"day":"d","moves":4}]})")
            << R"({days=[{day="d" moves=4}] game_types=[{game_type="go" started=2}] lengths={games=1 median_days=3.5} )"
               R"(answers={answered=9 median_hours=2.0}})";
        // Null data in an envelope means no record and is not an error, although GameActivity's
        // own nested records refuse null.
        QTest::newRow("game activity: no record") << "Envelope<GameActivity>" << QByteArray(R"({"success":true,"data":null})")
                                                  << "{success=true}";

        QTest::newRow("health: {}") << "HealthActivity" << QByteArray("{}") << "{}";
        QTest::newRow("health: two numbers") << "HealthActivity" << QByteArray("[12,30]") << "{online_players=12 connections=30}";
        // Rows of one list may use different forms: an object, a short array and a full array in
        // the order game_type, refused, moves. The key game_types_x begins like a known one, yet
        // its null is skipped, so keys are matched by their whole name.
        QTest::newRow("health: refusal rows")
            << "HealthActivity" << QByteArray(R"({"game_types":[{"game_type":"go"},["chess"],["ludo",1,99]],"game_types_x":null})")
            << R"({game_types=[{game_type="go"},{game_type="chess"},{game_type="ludo" refused=1 moves=99}]})";
        // The array order is online_players, connections, days, routes, game_types. The final
        // empty list is valid and prints nothing.
        QTest::newRow("health: every list")
            << "HealthActivity"
            << QByteArray(R"([1,2,[{"day":"d","requests":5}],[{"route":"/x","server_errors":1}],[]])")
            << R"({online_players=1 connections=2 days=[{day="d" requests=5}] routes=[{route="/x" server_errors=1}]})";
        QTest::newRow("health: no record") << "Envelope<HealthActivity>" << QByteArray(R"({"success":true,"data":null})")
                                           << "{success=true}";

        QTest::newRow("social day: {}") << "SocialDay" << QByteArray("{}") << "{}";
        QTest::newRow("social day: []") << "SocialDay" << QByteArray("[]") << "{}";
        QTest::newRow("social day: date only") << "SocialDay" << QByteArray(R"(["2026-03-01"])") << R"({day="2026-03-01"})";
        // The day is kept as plain text and not checked as a date, so a reader of this record
        // can't rely on its format.
        QTest::newRow("social day: every field")
            << "SocialDay" << QByteArray(R"(["not a date",1,2,3,4,5,6,7])")
            << R"({day="not a date" friends=1 requests=2 groups=3 game_chat=4 friend_chat=5 group_chat=6 reactions=7})";
        QTest::newRow("strangers: {}") << "StrangersNow" << QByteArray("{}") << "{}";
        QTest::newRow("strangers: ages") << "StrangersNow" << QByteArray(R"({"oldest_hours":36,"median_hours":null})")
                                         << "{oldest_hours=36.0}";
        // Counts stand on both sides of the two ages in the array order. Moving a field would put
        // a fraction such as 1.5 where a count is expected, or silently swap two numbers.
        QTest::newRow("strangers: array") << "StrangersNow" << QByteArray("[3,5,1.5,0.5,2,1]")
                                          << "{waiting=3 open_seats=5 oldest_hours=1.5 median_hours=0.5 kept_out=2 claims_keep_out=1}";

        QTest::newRow("AI day: {}") << "AIUsageDay" << QByteArray("{}") << "{}";
        QTest::newRow("AI day: day and calls") << "AIUsageDay" << QByteArray(R"({"day":"2026-03-01","calls":40})")
                                               << R"({day="2026-03-01" calls=40})";
        // The totals sit beside the day in the JSON although the C++ record groups them in a
        // member of their own. Key order doesn't matter, and the unknown key is skipped with all
        // that is nested in it.
        QTest::newRow("AI day: every total, any order")
            << "AIUsageDay" << QByteArray(R"({"cost_usd":1,"tokens_out":3,"day":"d","tokens_in":2,"calls":1,"other":{"a":[]}})")
            << R"({day="d" calls=1 tokens_in=2 tokens_out=3 cost_usd=1.0})";
        // The counterpart of the row before: "totals" is just another unknown key, so its content
        // is skipped and no figure is taken from it.
        QTest::newRow("AI day: totals nested under a key are not totals")
            << "AIUsageDay" << QByteArray(R"({"day":"d","totals":{"calls":1,"tokens_in":2,"tokens_out":3,"cost_usd":4}})")
            << R"({day="d"})";
        // Skipped values still count towards the nesting limit. The outer object is one level and
        // the 126 arrays bring it to 127, which is the deepest that passes; refuses_data has the
        // row with one level more.
        QTest::newRow("AI day: extra value at the nesting limit")
            << "AIUsageDay" << QByteArray(R"({"day":"d","x":)" + QByteArray(126, '[') + QByteArray(126, ']') + "}")
            << R"({day="d"})";
        // The list keeps the input order and isn't sorted by day: "b" stays ahead of "a".
        QTest::newRow("AI days: in order") << "AIUsageDays" << QByteArray(R"([{"day":"b"},{"day":"a","calls":2}])")
                                           << R"([{day="b"},{day="a" calls=2}])";

        QTest::newRow("setting use: {}") << "SettingUse" << QByteArray("{}") << "{}";
        QTest::newRow("setting use: []") << "SettingUse" << QByteArray("[]") << "{}";
        // The value of a setting is text even when it looks like a boolean, hence "false" in
        // quotes. A bare false is refused further down.
        QTest::newRow("setting use: array") << "SettingUse" << QByteArray(R"(["app","notify_turns","false",12])")
                                            << R"({scope="app" key="notify_turns" value="false" players=12})";
        // An empty row stays in the list as a record of defaults, so the number of rows is the
        // same before and after reading.
        QTest::newRow("setting uses: unknown key in a row")
            << "SettingUses" << QByteArray(R"([{},{"scope":"chess"},{"key":"k","x":{"y":1}}])")
            << R"([{},{scope="chess"},{key="k"}])";
        QTest::newRow("start option use") << "StartOptionUse" << QByteArray(R"({"game_type":"go","option":"size","value":"9","games":3})")
                                          << R"({game_type="go" option="size" value="9" games=3})";
        QTest::newRow("os: name only") << "OsInUse" << QByteArray(R"(["linux"])") << R"({os="linux"})";
        // An empty system name is accepted. It isn't printed, so the players count is what remains
        // visible.
        QTest::newRow("os: unknown system") << "OsInUse" << QByteArray(R"({"os":"","players":2})") << "{players=2}";

        QTest::newRow("found: {}") << "InviteFound" << QByteArray("{}") << "{}";
        // The path must keep its order, A before B, and its nodes may be objects or arrays with
        // the name first.
        QTest::newRow("found: path in order")
            << "InviteFound" << QByteArray(R"({"player":{"name":"C","generation":2},"path":[{"name":"A"},["B"]]})")
            << R"({player={name="C" generation=2} path=[{name="A"},{name="B"}]})";
        // A list in an envelope follows the same rule as a single record: null data is accepted,
        // whereas a null list inside a record is an error.
        QTest::newRow("found list: none") << "Envelope<InvitesFound>" << QByteArray(R"({"success":true,"data":null})")
                                          << "{success=true}";
        QTest::newRow("place: {}") << "InvitePlace" << QByteArray("{}") << "{}";
        QTest::newRow("place: player only, array") << "InvitePlace" << QByteArray(R"([{"name":"P"}])") << R"({player={name="P"}})";
        // Positions are player, path, invited. Distinct names in the two lists would reveal them
        // being swapped.
        QTest::newRow("place: every field") << "InvitePlace" << QByteArray(R"([{"name":"P"},[{"name":"T"}],[{"name":"Q"},{"name":"R"}]])")
                                            << R"({player={name="P"} path=[{name="T"}] invited=[{name="Q"},{name="R"}]})";
        QTest::newRow("generation: {}") << "InviteGeneration" << QByteArray("{}") << "{}";
        // 4294967296 is 2^32, one more than 32 bits can hold, so the players count has to stay 64
        // bits wide. The generation beside it has just 32 bits, which refuses_data checks with the
        // same number.
        QTest::newRow("generation: large count") << "InviteGeneration" << QByteArray(R"({"generation":3,"players":4294967296})")
                                                 << "{generation=3 players=4294967296}";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        // The whole printed record is compared, so a field that is set unexpectedly fails the row
        // just as a missing one does.
        QCOMPARE(read_as(type, input), expected);
    }

    // The expected texts are the exact messages without the "error: " prefix, which refuses adds.
    // Rewording a message in the readers therefore breaks rows here.
    void refuses_data() {
        columns();
        // A negative whole number has the right type but lies outside the range, so the message
        // says "invalid value". The fraction in the next row is reported as "invalid type"
        // instead.
        QTest::newRow("started: negative") << "GamesStarted" << QByteArray(R"({"started":-1})")
                                           << "invalid value: integer `-1`, expected u64";
        QTest::newRow("started: fraction") << "GamesStarted" << QByteArray(R"({"finished":1.5})")
                                           << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("started: rate a text") << "GamesStarted" << QByteArray(R"({"completion_rate":"50%"})")
                                              << "invalid type: string \"50%\", expected f64";
        // Leaving a count out gives the default, but writing null for it is an error. Rates
        // differ: null is allowed there.
        QTest::newRow("started: count null") << "GamesStarted" << QByteArray(R"({"stalled":null})")
                                             << "invalid type: null, expected u64";
        // The two nulls stand in the rate places and are fine. The eighth value is what fails,
        // because the record has seven fields and the reader expects the array to end there.
        QTest::newRow("started: eight elements") << "GamesStarted" << QByteArray("[0,0,0,0,0,null,null,1]")
                                                 << "trailing characters";
        QTest::newRow("now: null") << "GamesNow" << QByteArray("null") << "invalid type: null, expected struct GamesNow";
        QTest::newRow("computer: five") << "ComputerUse" << QByteArray("[1,0.5,3]") << "trailing characters";
        QTest::newRow("week: no label") << "GameTypeWeek" << QByteArray(R"({"started":1})") << "missing field `week`";
        // An empty array fails because the required label has no value at position 0. PaidOverview
        // accepts [] since its fields can all be left out.
        QTest::newRow("week: []") << "GameTypeWeek" << QByteArray("[]")
                                  << "invalid length 0, expected struct GameTypeWeek with 4 elements";
        // This is 2^64, one above the largest count that reads_data accepts. It must be refused
        // rather than wrapped to 0 or rounded.
        QTest::newRow("week: one over the largest") << "GameTypeWeek" << QByteArray(R"({"week":"w","started":18446744073709551616})")
                                                    << "invalid value: integer `18446744073709551616`, expected u64";

        QTest::newRow("paid: monthly negative") << "PaidOverview" << QByteArray(R"({"monthly":-1})")
                                                << "invalid value: integer `-1`, expected u64";
        QTest::newRow("paid: monthly fraction") << "PaidOverview" << QByteArray(R"({"monthly":2.5})")
                                                << "invalid type: floating point `2.5`, expected u64";
        QTest::newRow("paid: accounts null") << "PaidOverview" << QByteArray(R"({"accounts":null})")
                                             << "invalid type: null, expected a sequence";
        // One bad entry refuses the whole overview, even with a good account before it. The second
        // account lacks several fields, and the message names the first one missing after id.
        QTest::newRow("paid: one bad account") << "PaidOverview"
                                               << QByteArray("{\"accounts\":[" + QByteArray(account) + R"(,{"id":"x"}]})")
                                               << "missing field `name`";
        // Five values are reported as length 6: the missing status at position 5 takes its
        // default, and reading stops at position 6, where paid_until is required. With two values,
        // as in the next row, it stops at once at position 2, the player code.
        QTest::newRow("account: five elements") << "PaidAccount" << QByteArray(R"(["s","n","c","p","m"])")
                                                << "invalid length 6, expected struct PaidAccount with 8 elements";
        QTest::newRow("account: two elements") << "PaidAccount" << QByteArray(R"(["s","n"])")
                                               << "invalid length 2, expected struct PaidAccount with 8 elements";
        QTest::newRow("account: no paid until")
            << "PaidAccount" << QByteArray(R"({"id":"s","name":"n","player_code":"c","provider":"p","plan":"m"})")
            << "missing field `paid_until`";
        // The month 13 has the shape of a timestamp but isn't a real month, so the message comes
        // from reading the time and not from the field's type.
        QTest::newRow("account: bad paid until") << "PaidAccount"
                                                 << QByteArray(R"(["s","n","c","p","m","","2027-13-01T00:00:00Z"])")
                                                 << "input is out of range";
        QTest::newRow("money: flag null") << "Money" << QByteArray(R"({"payments_open":null})")
                                          << "invalid type: null, expected a boolean";
        QTest::newRow("money: plans null") << "Money" << QByteArray(R"({"plans":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("money: days null") << "Money" << QByteArray(R"({"days":null})") << "invalid type: null, expected a sequence";

        // A nested record may be missing or empty but not null, and the message names the nested
        // type rather than GameActivity.
        QTest::newRow("game activity: lengths null") << "GameActivity" << QByteArray(R"({"lengths":null})")
                                                     << "invalid type: null, expected struct GameLengths";
        QTest::newRow("game activity: days null") << "GameActivity" << QByteArray(R"({"days":null})")
                                                  << "invalid type: null, expected a sequence";
        QTest::newRow("game activity: answers null") << "GameActivity" << QByteArray(R"({"answers":null})")
                                                     << "invalid type: null, expected struct TurnAnswers";
        QTest::newRow("game activity: answered fraction") << "GameActivity" << QByteArray(R"({"answers":{"answered":2.5}})")
                                                          << "invalid type: floating point `2.5`, expected u64";
        QTest::newRow("game activity: answered negative") << "GameActivity" << QByteArray(R"({"answers":[-1]})")
                                                          << "invalid value: integer `-1`, expected u64";
        QTest::newRow("game activity: games null") << "GameActivity" << QByteArray(R"({"lengths":{"games":null}})")
                                                   << "invalid type: null, expected u64";
        // A repeated key is refused even when both values are the same, so neither the first nor
        // the last wins silently.
        QTest::newRow("game activity: days twice") << "GameActivity" << QByteArray(R"({"days":[],"days":[]})")
                                                   << "duplicate field `days`";
        QTest::newRow("game activity: five elements") << "GameActivity" << QByteArray("[[],[],{},{},1]")
                                                      << "trailing characters";
        // An error deep inside a list comes out with its plain message, with no mention of the
        // list or the row it was found in.
        QTest::newRow("game activity: bad day") << "GameActivity" << QByteArray(R"({"days":[{"moves":-2}]})")
                                                << "invalid value: integer `-2`, expected u64";

        QTest::newRow("health: lists null") << "HealthActivity" << QByteArray(R"({"game_types":null})")
                                            << "invalid type: null, expected a sequence";
        QTest::newRow("health: connections negative") << "HealthActivity" << QByteArray(R"({"connections":-1})")
                                                      << "invalid value: integer `-1`, expected u64";
        QTest::newRow("health: routes twice") << "HealthActivity" << QByteArray(R"({"routes":[],"routes":[]})")
                                              << "duplicate field `routes`";
        QTest::newRow("health: six elements") << "HealthActivity" << QByteArray("[0,0,[],[],[],1]") << "trailing characters";
        QTest::newRow("refusals: game type null") << "GameTypeRefusals" << QByteArray(R"({"game_type":null})")
                                                  << "invalid type: null, expected a string";
        QTest::newRow("refusals: game type a number") << "GameTypeRefusals" << QByteArray("[5]")
                                                      << "invalid type: integer `5`, expected a string";

        QTest::newRow("social day: day null") << "SocialDay" << QByteArray(R"({"day":null})") << "invalid type: null, expected a string";
        QTest::newRow("social day: day a number") << "SocialDay" << QByteArray("[20260301]")
                                                  << "invalid type: integer `20260301`, expected a string";
        QTest::newRow("social day: ten elements") << "SocialDay" << QByteArray(R"(["d",1,2,3,4,5,6,7,8,9])")
                                                  << "trailing characters";
        // The valid empty record before it doesn't help: a null entry is neither skipped nor read
        // as a record of defaults.
        QTest::newRow("social days: a null day") << "SocialDays" << QByteArray("[{},null]")
                                                 << "invalid type: null, expected struct SocialDay";
        QTest::newRow("strangers: kept out negative") << "StrangersNow" << QByteArray(R"({"kept_out":-2})")
                                                      << "invalid value: integer `-2`, expected u64";
        QTest::newRow("strangers: kept out fraction") << "StrangersNow" << QByteArray(R"({"kept_out":1.5})")
                                                      << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("strangers: median twice") << "StrangersNow" << QByteArray(R"({"median_hours":1,"median_hours":1})")
                                                 << "duplicate field `median_hours`";

        // This record is read from an object alone, unlike SocialDay, which accepts [] as a record
        // of defaults. Even an array with a suitable first value is refused, as the next row
        // shows.
        QTest::newRow("AI day: []") << "AIUsageDay" << QByteArray("[]") << "invalid type: sequence, expected struct AIUsageDay";
        QTest::newRow("AI day: array with a date") << "AIUsageDay" << QByteArray(R"(["2026-03-01"])")
                                                   << "invalid type: sequence, expected struct AIUsageDay";
        QTest::newRow("AI day: day twice") << "AIUsageDay" << QByteArray(R"({"day":"d","day":"d"})") << "duplicate field `day`";
        QTest::newRow("AI day: day a number") << "AIUsageDay" << QByteArray(R"({"day":1})")
                                              << "invalid type: integer `1`, expected a string";
        QTest::newRow("AI day: calls fraction") << "AIUsageDay" << QByteArray(R"({"day":"d","calls":1.5})")
                                                << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("AI day: cost a text") << "AIUsageDay" << QByteArray(R"({"cost_usd":"1"})")
                                             << "invalid type: string \"1\", expected f64";
        // The repeat is noticed even with another key in between, and the rule covers the totals
        // as well as the day.
        QTest::newRow("AI day: calls twice") << "AIUsageDay" << QByteArray(R"({"calls":1,"day":"d","calls":2})")
                                             << "duplicate field `calls`";
        // Skipping an unknown key doesn't mean ignoring its syntax: the value is still parsed, and
        // the comma before the closing bracket is an error.
        QTest::newRow("AI day: malformed extra value") << "AIUsageDay" << QByteArray(R"({"day":"d","x":[1,]})")
                                                       << "trailing comma";
        // The object and 127 arrays make 128 levels, one more than the deepest input accepted in
        // reads_data. The limit holds although the value would have been thrown away.
        QTest::newRow("AI day: extra value nested too deep")
            << "AIUsageDay" << QByteArray(R"({"day":"d","x":)" + QByteArray(127, '[') + QByteArray(127, ']') + "}")
            << "recursion limit exceeded";
        // The first entry is fine without a day, so the failure comes from the fraction in the
        // second, and it refuses the entire list.
        QTest::newRow("AI days: one bad day") << "AIUsageDays" << QByteArray(R"([{"calls":1},{"calls":1.5}])")
                                              << "invalid type: floating point `1.5`, expected u64";

        QTest::newRow("setting use: value a boolean") << "SettingUse" << QByteArray(R"({"value":false})")
                                                      << "invalid type: boolean `false`, expected a string";
        QTest::newRow("setting use: players null") << "SettingUse" << QByteArray(R"({"players":null})")
                                                   << "invalid type: null, expected u64";
        QTest::newRow("setting use: five elements") << "SettingUse" << QByteArray(R"(["a","k","v",1,2])") << "trailing characters";
        QTest::newRow("setting uses: a null row") << "SettingUses" << QByteArray("[{},{},null]")
                                                  << "invalid type: null, expected struct SettingUse";
        // The way the number is written decides: 3.0 is a whole amount but counts as floating
        // point, so it can't fill a count.
        QTest::newRow("start option use: games 3.0") << "StartOptionUse" << QByteArray(R"({"games":3.0})")
                                                     << "invalid type: floating point `3.0`, expected u64";
        QTest::newRow("start option use: option twice") << "StartOptionUse" << QByteArray(R"({"option":"a","option":"b"})")
                                                        << "duplicate field `option`";
        QTest::newRow("os: three elements") << "OsInUse" << QByteArray(R"(["linux",1,2])") << "trailing characters";

        QTest::newRow("found: path null") << "InviteFound" << QByteArray(R"({"path":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("found: player null") << "InviteFound" << QByteArray(R"({"player":null})")
                                            << "invalid type: null, expected struct InviteNode";
        QTest::newRow("found: a node null") << "InviteFound" << QByteArray(R"({"path":[null]})")
                                            << "invalid type: null, expected struct InviteNode";
        QTest::newRow("found: three elements") << "InviteFound" << QByteArray("[{},[],[]]") << "trailing characters";
        QTest::newRow("place: invited null") << "InvitePlace" << QByteArray(R"({"invited":null})")
                                             << "invalid type: null, expected a sequence";
        QTest::newRow("place: path twice") << "InvitePlace" << QByteArray(R"({"path":[],"path":[]})") << "duplicate field `path`";
        // 2^32 is one above the largest 32-bit value, 4294967295. The message names u32, which
        // sets this field apart from the 64-bit counts.
        QTest::newRow("generation: over 32 bits") << "InviteGeneration" << QByteArray(R"({"generation":4294967296})")
                                                  << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("generation: players negative") << "InviteGeneration" << QByteArray("[0,-1]")
                                                      << "invalid value: integer `-1`, expected u64";
        QTest::newRow("generation: players fraction") << "InviteGeneration" << QByteArray("[0,1.5]")
                                                      << "invalid type: floating point `1.5`, expected u64";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        // The prefix is part of the comparison, so an input that is read successfully can't pass
        // by accident: its printed record doesn't begin with "error: ".
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Compares the C++ members themselves, which the printed text can't do if reading and printing
    // mix up the same two fields. The values within a record differ from one another so that a
    // swap shows. Results are dereferenced directly, so inputs added here must be readable.
    void members() {
        auto s = json::read<types::GamesStarted>("[1,2,3,4,5,0.5,0.25]");
        QVERIFY((*s == types::GamesStarted{1, 2, 3, 4, 5, 0.5, 0.25}));
        auto n = json::read<types::GamesNow>("[1,2,3,4]");
        QVERIFY((*n == types::GamesNow{1, 2, 3, 4}));
        auto w = json::read<types::GameTypeWeek>(R"(["w",1,2,0.5])");
        QVERIFY((*w == types::GameTypeWeek{"w", 1, 2, 0.5}));
        // Uses the eight-element form with a value in every place. The expected time goes through
        // parse_timestamp, so the two sides are compared as times and not as text.
        auto a = json::read<types::PaidAccount>(R"(["i","n","c","p","m","s","2027-01-01T00:00:00Z","pd"])");
        QVERIFY((*a == types::PaidAccount{"i", "n", "c", "p", "m", "s", *json::parse_timestamp("2027-01-01T00:00:00Z"), "pd"}));
        // Whole numbers given for medians arrive as floating point, 2 as 2.0, while the first
        // value of each nested array stays a count.
        auto g = json::read<activity::GameActivity>("[[],[],[1,2,3],[4,5]]");
        QVERIFY((g->lengths == activity::GameLengths{1, 2.0, 3.0}));
        QVERIFY((g->answers == activity::TurnAnswers{4, 5.0}));
        auto d = json::read<activity::SocialDay>(R"(["d",1,2,3,4,5,6,7])");
        QVERIFY((*d == activity::SocialDay{"d", 1, 2, 3, 4, 5, 6, 7}));
        auto t = json::read<activity::StrangersNow>("[1,2,3,4,5,6]");
        QVERIFY((*t == activity::StrangersNow{1, 2, 3.0, 4.0, 5, 6}));
        // Written as an object because this record refuses arrays. The inner braces on the
        // expected side are the separate member that holds the four totals.
        auto u = json::read<types::AIUsageDay>(R"({"day":"d","calls":1,"tokens_in":2,"tokens_out":3,"cost_usd":0.5})");
        QVERIFY((*u == types::AIUsageDay{"d", {1, 2, 3, 0.5}}));
        auto o = json::read<activity::StartOptionUse>(R"(["g","o","v",4])");
        QVERIFY((*o == activity::StartOptionUse{"g", "o", "v", 4}));
        auto os = json::read<activity::OsInUse>(R"(["ios",9])");
        QVERIFY((*os == activity::OsInUse{"ios", 9}));
        auto r = json::read<activity::GameTypeRefusals>(R"(["g",1,2])");
        QVERIFY((*r == activity::GameTypeRefusals{"g", 1, 2}));
        auto gen = json::read<invites::InviteGeneration>("[2,7]");
        QVERIFY((*gen == invites::InviteGeneration{2, 7}));
    }

    // The overall figure becomes the first row, followed by the game types in the order given.
    // Here one overall row and two types make three rows, and Go keeps its row despite having no
    // games.
    void computer_use_table() {
        const std::vector<types::ComputerUseRow> per_type{{"Chess", {3, 0.5}}, {"Go", {0, std::nullopt}}};
        const auto rows = types::computer_use_rows("All games", {5, 0.1}, per_type);
        QCOMPARE(rows.size(), 3u);
        QCOMPARE(rows[0].label, std::string("All games"));
        QCOMPARE(rows[1].label, std::string("Chess"));
        QCOMPARE(rows[2].label, std::string("Go"));
        // With no games overall and no game types there is nothing to show, so the table is empty
        // rather than a single row of zeros. Two games are enough to bring the overall row back,
        // even without a share.
        QVERIFY(types::computer_use_rows("All", {0, std::nullopt}, {}).empty());
        QCOMPARE(types::computer_use_rows("All", {2, std::nullopt}, {}).size(), 1u);
        // With game type rows the overall figure stays first even when it counts nothing.
        QCOMPARE(types::computer_use_rows("All", {}, per_type).front().label, std::string("All"));
    }

    void paid_listing() {
        // The plans are near misses on purpose: a capital letter in "b", a trailing space in "c".
        // The exact plan appears with both providers, in "a" and "d", to show that the provider
        // plays no part in the split.
        const std::vector<types::PaidAccount> accounts{paid("a", "paddle", "beta_year"), paid("b", "paddle", "Beta_year"),
                                                       paid("c", "gift", "beta_year "), paid("d", "gift", "beta_year"),
                                                       paid("e", "paddle", "monthly")};
        // The result holds pointers to these accounts and not copies, so the vector has to outlive
        // it and must not be resized while the lists are in use.
        const auto listed = types::listed_paid(accounts);
        const auto ids = [](const std::vector<const types::PaidAccount*>& list) {
            QStringList out;
            for (const auto* a : list) out << QString::fromStdString(a->id);
            return out;
        };
        // Only the exact plan is a free year; the lists point into the accounts given.
        QCOMPARE(ids(listed.free_years), (QStringList{"a", "d"}));
        // Accounts that aren't free years keep their original order, and the near misses end up
        // here, so no account drops out of both lists.
        QCOMPARE(ids(listed.listed), (QStringList{"b", "c", "e"}));
        // Compares addresses rather than contents: the first listed account must be the very
        // element "b" at index 1.
        QCOMPARE(listed.listed.front(), &accounts[1]);
        const std::vector<types::PaidAccount> empty;
        QVERIFY(types::listed_paid(empty).free_years.empty());
        QVERIFY(types::listed_paid(empty).listed.empty());
    }

    // Paid time can be ended from here when the provider is exactly "gift" and there is no Paddle
    // customer id. The cases change one condition at a time: an id on a gift, another provider,
    // then a different capital letter.
    void paid_row_rules() {
        QVERIFY(types::can_end_paid_time(paid("a", "gift", "m")));
        QVERIFY(!types::can_end_paid_time(paid("a", "gift", "m", "ctm_1")));
        QVERIFY(!types::can_end_paid_time(paid("a", "paddle", "m")));
        QVERIFY(!types::can_end_paid_time(paid("a", "Gift", "m")));
        // Ties the rule to the reader: a null id in the JSON has to arrive as no id, otherwise
        // this gift would count as having a Paddle customer.
        auto with_null = json::read<types::PaidAccount>(R"(["s","n","c","gift","m","","2027-01-01T00:00:00Z",null])");
        QVERIFY(types::can_end_paid_time(*with_null));

        // A new account has an empty status and isn't past due. The status must match exactly, so
        // the trailing space in the last case makes it false again.
        types::PaidAccount a;
        QVERIFY(!types::is_past_due(a));
        a.status = "past_due";
        QVERIFY(types::is_past_due(a));
        a.status = "past_due ";
        QVERIFY(!types::is_past_due(a));
    }

    void paid_players() {
        activity::Money m;
        // Rows are summed by exact provider name whatever the plan: 3 + 4 gives 7 for "paddle",
        // and the 100 under "Paddle" stays out. A provider without rows gives 0.
        m.plans = {{"monthly", "paddle", 3}, {"yearly", "paddle", 4}, {"admin_gift", "gift", 2}, {"x", "Paddle", 100}};
        QCOMPARE(activity::players_from(m, "paddle"), 7u);
        QCOMPARE(activity::players_from(m, "gift"), 2u);
        QCOMPARE(activity::players_from(m, "other"), 0u);
        // The sum stops at the largest value instead of wrapping; plain 64-bit addition of 5 would
        // give 4.
        m.plans = {{"a", "paddle", UINT64_MAX}, {"b", "paddle", 5}};
        QCOMPARE(activity::players_from(m, "paddle"), UINT64_MAX);
    }

    void refusal_rates() {
        // The rate is refused moves divided by refused plus accepted ones: 1 / (1 + 3) = 0.25.
        QCOMPARE(activity::refusal_rate({"g", 1, 3}), std::optional(0.25));
        // With nothing refused and nothing played there is no rate, which also avoids dividing by
        // zero. Five moves without a refusal do give a rate, 0.0, so callers can tell "no data"
        // from "no refusals".
        QCOMPARE(activity::refusal_rate({"g", 0, 0}), std::optional<double>());
        QCOMPARE(activity::refusal_rate({"g", 0, 5}), std::optional(0.0));
        // The total must not be formed in 64 bits: it would wrap to 2^64 - 2 and turn the rate
        // into about 1.0 instead of 0.5.
        QCOMPARE(activity::refusal_rate({"g", UINT64_MAX, UINT64_MAX}), std::optional(0.5));
    }
};

// The generated main creates no application object, so slots added here can't rely on an event
// loop. The .moc include below is needed because a class with Q_OBJECT is defined in a source file
// rather than a header.
QTEST_APPLESS_MAIN(OperatorFiguresTest)
#include "tst_operator_figures.moc"
